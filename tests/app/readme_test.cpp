// The README's commands as a new user types them: on a fresh Debian machine as root there is
// no sudo, so the commands never start with it; the scripts ask for it themselves when needed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Readme, TheQuickStartCommandsRunWithoutSudo) {
  const fs::path root = WF_SOURCE_DIR;
  std::ifstream in(root / "README.md");
  ASSERT_TRUE(in) << "no README.md in " << root;
  std::string line;
  int commands = 0;
  while (std::getline(in, line)) {
    // An indented code line of the README is a command.
    if (line.rfind("    ", 0) != 0) continue;
    const std::string cmd = line.substr(line.find_first_not_of(' '));
    EXPECT_NE(cmd.rfind("sudo ", 0), 0u) << cmd;
    if (cmd.rfind("scripts/", 0) == 0) {
      const fs::path script = root / cmd.substr(0, cmd.find(' '));
      EXPECT_EQ(::access(script.c_str(), X_OK), 0) << script;
      ++commands;
    }
  }
  EXPECT_GE(commands, 2) << "the play and test commands";
  // The scripts call sudo only through the variable that is empty for root.
  for (const char* name : {"play.sh", "test.sh", "setup.sh", "build.sh"}) {
    std::ifstream script(root / "scripts" / name);
    int n = 0;
    while (std::getline(script, line)) {
      ++n;
      EXPECT_FALSE(std::regex_search(line, std::regex(R"((^|[;&|(]\s*)sudo\s)"))) << name << ":" << n << ": " << line;
    }
  }
}

}  // namespace
