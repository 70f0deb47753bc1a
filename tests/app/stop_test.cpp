// The game process and the ways it is stopped or cut off: signals, a closed log pipe, and a
// screenshot that cannot be written.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/app/game_process.h"

namespace {

namespace fs = std::filesystem;
using wf_test::Bin;
using wf_test::TempDir;
using wf_test::ReadAll;
using wf_test::Shell;
using namespace std::chrono_literals;

// A child running the game with `args`; its standard error goes to `errFile` (or, when
// errFd >= 0, to that descriptor).
pid_t Spawn(const std::vector<std::string>& args, const fs::path& errFile, int errFd = -1) {
  pid_t pid = fork();
  if (pid != 0) return pid;
  int fd = errFd >= 0 ? errFd : ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, 2);
    dup2(fd, 1);
  }
  std::vector<char*> argv;
  std::string bin = Bin().string();
  argv.push_back(bin.data());
  std::vector<std::string> copy = args;
  for (auto& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  execv(bin.c_str(), argv.data());
  _exit(127);
}

// Waits for the child; false when it has not ended within `limit` (it is killed then).
bool WaitEnd(pid_t pid, int& status, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return false;
}

// Waits until the log shows that frames are running (the first screen is up).
bool WaitUp(const fs::path& log, pid_t pid) {
  for (int i = 0; i < 1000; ++i) {
    if (ReadAll(log).find("sound:") != std::string::npos) {
      std::this_thread::sleep_for(300ms);  // into the frames
      return true;
    }
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return false;
    std::this_thread::sleep_for(20ms);
  }
  return false;
}

// Ctrl+C and SIGTERM end an endless run through its normal exit: status 0, the store closed,
// a log line that says why. (A generous limit: a stop that works takes a few hundredths.)
TEST(GameStop, InterruptAndTerminateEndTheRunCleanly) {
  for (int sig : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sig);
    fs::path dir = TempDir("stop_signal_" + std::to_string(sig));
    const fs::path log = dir / "log.txt";
    pid_t pid = Spawn({"--headless", "--data-dir", (dir / "data").string()}, log);
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(WaitUp(log, pid)) << ReadAll(log);
    kill(pid, sig);
    int status = 0;
    ASSERT_TRUE(WaitEnd(pid, status, 10s)) << "still running after the signal\n" << ReadAll(log);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(log);
    EXPECT_NE(ReadAll(log).find("stopped by signal " + std::to_string(sig)), std::string::npos) << ReadAll(log);
    // The store was closed: its write-ahead log was folded back in.
    EXPECT_TRUE(fs::exists(dir / "data" / "prefs.sqlite"));
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.sqlite-wal") && fs::file_size(dir / "data" / "prefs.sqlite-wal") > 0);
  }
}

// A log pipe whose reader has gone does not kill the game: it runs its frames and ends well.
TEST(GameStop, ClosedLogPipeIsNotFatal) {
  fs::path dir = TempDir("stop_closed_pipe");
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  close(fds[0]);  // nobody reads
  pid_t pid = Spawn({"--headless", "--frames", "20", "--data-dir", (dir / "data").string()}, {}, fds[1]);
  close(fds[1]);
  int status = 0;
  ASSERT_TRUE(WaitEnd(pid, status, 60s));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A screenshot that cannot be written whole is a failure (exit 1 with the reason), and
// nothing but the file itself is ever created.
TEST(GameScreenshot, EveryFailedWriteIsReported) {
  fs::path dir = TempDir("shot_fail");
  const std::string base = Bin().string() + " --headless --frames 2 --data-dir " + (dir / "data").string();
  struct Case {
    std::string target, why;
  };
  const std::vector<Case> cases = {
      {"/dev/full", "No space left on device"},
      {"/proc/version", ""},
      {(dir / "no" / "such" / "folder" / "x.png").string(), "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const fs::path out = dir / "out.txt";
    EXPECT_EQ(Shell(base + " --screenshot " + c.target + " >" + out.string() + " 2>&1"), 1);
    const std::string text = ReadAll(out);
    EXPECT_NE(text.find("could not write the screenshot " + c.target), std::string::npos) << text;
    EXPECT_NE(text.find(c.why), std::string::npos) << text;
  }
  EXPECT_FALSE(fs::exists(dir / "no"));
  EXPECT_NE(ReadAll("/proc/version").find("Linux"), std::string::npos);

  // A good path still works.
  EXPECT_EQ(Shell(base + " --screenshot " + (dir / "ok.png").string() + " 2>/dev/null"), 0);
  EXPECT_GT(fs::file_size(dir / "ok.png"), 1000u);
}

// A disk that fills while the picture is written: a 16 KB tmpfs in a private mount namespace.
// A new file is not left behind, and a file that was there (an earlier screenshot) keeps its
// bytes: the picture goes to a temporary file that is renamed over it only once it is whole.
TEST(GameScreenshot, FullDiskIsAFailureAndLeavesNoFileOrTheOldOne) {
  fs::path dir = TempDir("shot_full_disk");
  fs::create_directories(dir / "small");
  const std::string mount = "mount -t tmpfs -o size=16k tmpfs " + (dir / "small").string();
  if (Shell("unshare -rm sh -c '" + mount + "' >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "no private mount namespace here (unshare -rm)";
  const std::string shot = (dir / "small" / "x.png").string();
  const std::string game = Bin().string() + " --headless --frames 2 --data-dir " + (dir / "data").string() +
                           " --screenshot " + shot;
  struct Case {
    const char* name;
    std::string before;  // shell commands run in the namespace before the game
    std::string after;   // a test that exits 9 when the outcome is wrong
  } const cases[] = {
      {"a new file", "true", "test -e " + shot + " && exit 9"},
      {"over an earlier one", "printf earlier > " + shot,
       "test \"$(cat " + shot + ")\" = earlier || exit 9; test $(ls " + (dir / "small").string() + " | wc -l) = 1 || exit 8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path out = dir / "out.txt";
    // Inside the namespace: run the game, then look at what it left.
    const int rc = Shell("unshare -rm sh -c '" + mount + " && " + c.before + " && " + game + "; rc=$?; " + c.after +
                         "; exit $rc' >" + out.string() + " 2>&1");
    const std::string text = ReadAll(out);
    EXPECT_EQ(rc, 1) << text;
    EXPECT_NE(text.find("No space left on device"), std::string::npos) << text;
  }
}

// The data folder holds the game's own files: a screenshot aimed at the store (or anywhere in
// the folder, however the path is spelt) is refused before the game runs, and the store keeps
// the player's progress.
TEST(GameScreenshot, NeverInsideTheDataFolder) {
  fs::path dir = TempDir("shot_data");
  const fs::path data = dir / "data";
  ASSERT_EQ(Shell(Bin().string() + " --headless --frames 30 --data-dir " + data.string() + " 2>/dev/null"), 0);
  ASSERT_TRUE(fs::exists(data / "prefs.sqlite"));
  const std::string store = ReadAll(data / "prefs.sqlite");
  fs::create_directories(dir / "elsewhere");
  fs::create_directory_symlink(data, dir / "link");
  const std::vector<fs::path> targets = {data / "prefs.sqlite", dir / "elsewhere" / ".." / "data" / "prefs.sqlite",
                                         dir / "link" / "prefs.sqlite", data / "shot.png"};
  for (const fs::path& target : targets) {
    SCOPED_TRACE(target.string());
    const fs::path out = dir / "out.txt";
    EXPECT_EQ(Shell(Bin().string() + " --headless --frames 2 --data-dir " + data.string() + " --screenshot " +
                    target.string() + " >" + out.string() + " 2>&1"),
              1);
    const std::string text = ReadAll(out);
    EXPECT_NE(text.find("will not write the screenshot " + target.string() + ": it is inside the data folder"),
              std::string::npos)
        << text;
  }
  EXPECT_EQ(ReadAll(data / "prefs.sqlite"), store);
  EXPECT_FALSE(fs::exists(data / "shot.png"));
  // Beside the folder is fine.
  EXPECT_EQ(Shell(Bin().string() + " --headless --frames 2 --data-dir " + data.string() + " --screenshot " +
                  (dir / "shot.png").string() + " 2>/dev/null"),
            0);
  EXPECT_GT(fs::file_size(dir / "shot.png"), 1000u);
}

}  // namespace
