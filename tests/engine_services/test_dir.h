#pragma once
// A fresh, empty folder per test under $WF_TEST_TMP (or the system's temporary folder).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace wf_test {

// A fresh, empty folder for the running test, named PREFIX<suite>-<test>TAG.
inline std::filesystem::path TestDir(const std::string& prefix, const std::string& tag = "") {
  const char* base = std::getenv("WF_TEST_TMP");
  std::filesystem::path root = base && *base ? base : std::filesystem::temp_directory_path();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = prefix + (info ? info->test_suite_name() : "x") + "-" + (info ? info->name() : "x") + tag;
  for (char& c : name)
    if (c == '/') c = '_';
  std::filesystem::path dir = root / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::filesystem::path FreshDir(const std::string& tag = "") { return TestDir("services-", tag); }

inline void WriteText(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  FILE* f = std::fopen(p.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

}  // namespace wf_test
