#pragma once
// What the tests of the game executable share: where the built game is, a fresh folder of a
// test, a whole file read back, and a shell command's exit status.
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace wf_test {

// The game executable of the build ($WF_BIN/wordfarer).
inline std::filesystem::path Bin() {
  const char* bin = std::getenv("WF_BIN");
  return std::filesystem::path(bin ? bin : "bin") / "wordfarer";
}

// An empty folder `name` under $WF_TEST_TMP (or /tmp).
inline std::filesystem::path TempDir(const std::string& name) {
  const char* base = std::getenv("WF_TEST_TMP");
  std::filesystem::path dir = std::filesystem::path(base ? base : "/tmp") / name;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The exit status of `cmd` run by the shell (-1 when it did not exit).
inline int Shell(const std::string& cmd) {
  const int st = std::system(cmd.c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

}  // namespace wf_test
