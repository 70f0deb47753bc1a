#pragma once
// A fresh scratch folder per test under the build's test-tmp folder.
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace wf::levelgen::testing {

inline std::filesystem::path FreshDir(const std::string& name) {
  const char* root = std::getenv("WF_TEST_TMP");
  std::filesystem::path dir = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir /= "levelgen_world";
  dir /= std::string(info ? info->test_suite_name() : "suite") + "." + (info ? info->name() : "test") + "." + name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace wf::levelgen::testing
