#pragma once
// A fresh scratch folder per test under the build's test-tmp folder. Each test process has its
// own folder (CTest runs tests side by side), removed when the process ends.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include <gtest/gtest.h>

namespace wf::levelgen::testing {

inline const std::filesystem::path& ProcessDir() {
  struct Dir {
    std::filesystem::path path;
    ~Dir() {
      std::error_code ec;
      std::filesystem::remove_all(path, ec);
    }
  };
  static const Dir dir{[] {
    const char* root = std::getenv("WF_TEST_TMP");
    std::filesystem::path p = root ? std::filesystem::path(root) : std::filesystem::temp_directory_path();
    return p / "levelgen_world" / std::to_string(::getpid());
  }()};
  return dir.path;
}

inline std::filesystem::path FreshDir(const std::string& name) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::filesystem::path dir = ProcessDir() / (std::string(info ? info->test_suite_name() : "suite") + "." +
                                              (info ? info->name() : "setup") + "." + name);
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace wf::levelgen::testing
