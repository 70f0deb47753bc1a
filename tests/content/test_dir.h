#pragma once
// A fresh, private folder for the running test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace wf::testing {

// $WF_TEST_TMP, or the system's temporary folder when it is unset or empty.
inline std::filesystem::path TestTmpRoot() {
  const char* env = std::getenv("WF_TEST_TMP");
  return env && *env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
}

// <root>/<area>/<Suite.Test>-<pid>, emptied and created; '/' in parameterised names becomes '_'.
inline std::filesystem::path FreshTestDir(const std::string& area) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "." + info->name();
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = TestTmpRoot() / area / (name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace wf::testing
