// The game and its data folder: a store that cannot be written is never thrown away, and two
// games never write one folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/services/prefs.h"

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using wf_test::Bin;
using wf_test::TempDir;
using wf_test::ReadAll;
using wf_test::Shell;

// A store with a player's progress.
void MakeStore(const fs::path& file) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  for (const char* c : {"en", "es", "tr", "ru", "pt", "ar", "fa"})
    eng::Prefs::SetInt(std::string("keyCrossMaxLevelOridnal_") + c, 1500);
  eng::Prefs::SetInt("currency_amount", 4321);
  eng::Prefs::Close();
}

// The store on a 2 MB tmpfs that is full, or mounted read-only, in a private mount namespace:
// the game runs on the values in memory, tells the player once, and leaves the file exactly as
// it was (before, a full disk or a read-only file moved the intact store aside as "unusable").
TEST(GameStore, AStoreThatCannotBeWrittenIsLeftAsItIs) {
  const fs::path dir = TempDir("store_unwritable");
  fs::create_directories(dir / "small");
  MakeStore(dir / "seed.sqlite");
  const std::string small = (dir / "small").string();
  const std::string mount = "mount -t tmpfs -o size=2m tmpfs " + small;
  if (Shell("unshare -rm sh -c '" + mount + "' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no private mount namespace here (unshare -rm)";
  struct Case {
    const char* name;
    std::string make;  // run after the store is copied in
  } const cases[] = {
      {"full disk", "dd if=/dev/zero of=" + small + "/fill bs=4k >/dev/null 2>&1"},
      {"read-only folder", "mount -o remount,ro " + small},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir / "out.txt";
    const std::string game =
        Bin().string() + " --headless --demo --frames 400 --data-dir " + small;  // the demo opens the play screen
    // Inside the namespace: copy the store in, make the folder unwritable, run the game, then
    // check that the store is byte for byte the same and nothing was moved aside.
    const int rc = Shell("unshare -rm sh -c '" + mount + " && cp " + (dir / "seed.sqlite").string() + " " + small +
                         "/prefs.sqlite && " + c.make + "; " + game + "; rc=$?; cmp " +
                         (dir / "seed.sqlite").string() + " " + small + "/prefs.sqlite || exit 8; ls " + small +
                         " | grep -q broken && exit 9; exit $rc' >" + out.string() + " 2>&1");
    const std::string text = ReadAll(out);
    EXPECT_EQ(rc, 0) << text;
    EXPECT_NE(text.find("cannot be written"), std::string::npos) << text;
    EXPECT_NE(text.find("values read"), std::string::npos) << text;
    EXPECT_NE(text.find("Tip: Progress cannot be saved"), std::string::npos) << text;
    EXPECT_EQ(text.find("unusable"), std::string::npos) << text;
  }
}

// A second game on a folder that a running game uses says so and exits at once.
TEST(GameStore, ASecondGameOnTheSameDataFolderExits) {
  const fs::path dir = TempDir("store_two_games");
  const fs::path data = dir / "data";
  fs::create_directories(data);
  pid_t first = fork();
  if (first == 0) {
    const int fd = ::open((dir / "first.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 1);
    dup2(fd, 2);
    const std::string bin = Bin().string();
    execl(bin.c_str(), bin.c_str(), "--headless", "--frames", "100000000", "--data-dir", data.c_str(), nullptr);
    _exit(127);
  }
  // Wait until the first game holds the folder.
  bool held = false;
  for (int i = 0; i < 400 && !held; ++i) {
    const int fd = ::open((data / "wordfarer.lock").c_str(), O_RDWR);
    if (fd >= 0) {
      held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
      ::close(fd);
    }
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_TRUE(held) << ReadAll(dir / "first.txt");
  const fs::path out = dir / "second.txt";
  const int rc = Shell(Bin().string() + " --headless --frames 2 --data-dir " + data.string() + " >" + out.string() +
                       " 2>&1");
  const std::string text = ReadAll(out);
  EXPECT_EQ(rc, 1) << text;
  EXPECT_NE(text.find("another Wordfarer is already running with the data folder"), std::string::npos) << text;
  ::kill(first, SIGKILL);
  int status = 0;
  ::waitpid(first, &status, 0);
  // Once the first is gone the folder is free again.
  EXPECT_EQ(Shell(Bin().string() + " --headless --frames 2 --data-dir " + data.string() + " >/dev/null 2>&1"), 0);
}

// The development switches play on a copy of the stored progress: a run with --dev that plays
// levels (here the demo, which solves them by itself) leaves the store as it was, and a normal
// start goes on where the player was.
TEST(GameStore, ADevelopmentRunChangesNothingANormalStartFinds) {
  const fs::path dir = TempDir("store_dev_copy");
  const fs::path data = dir / "data";
  fs::create_directories(data);
  ASSERT_TRUE(eng::Prefs::Open(data / "prefs.sqlite"));
  eng::Prefs::SetInt("keyCrossMaxLevelOridnal_en", 3);
  eng::Prefs::SetInt("currency_amount", 777);
  eng::Prefs::Close();
  const fs::path out = dir / "out.txt";
  ASSERT_EQ(Shell(Bin().string() + " --headless --dev --demo --lang en --frames 3000 --data-dir " + data.string() +
                  " >" + out.string() + " 2>&1"),
            0)
      << ReadAll(out);
  const std::string log = ReadAll(out);
  EXPECT_NE(log.find("nothing set in this run is kept"), std::string::npos) << log;
  EXPECT_NE(log.find("Demo: level"), std::string::npos) << "the demo solved a level";
  ASSERT_TRUE(eng::Prefs::Open(data / "prefs.sqlite"));
  EXPECT_EQ(eng::Prefs::GetInt("keyCrossMaxLevelOridnal_en", -1), 3);
  EXPECT_EQ(eng::Prefs::GetInt("currency_amount", -1), 777);
  eng::Prefs::Close();
}

}  // namespace
