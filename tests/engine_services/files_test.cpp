/*
 * Exercises file storage against real folders: where the data directory lies, which relative names
 * are accepted, and that a write either replaces a file whole or leaves it alone. The data
 * directory is a process-wide setting, so the tests that set it clear it again with an empty path.
 * Failures are provoked with real obstacles, such as a file standing where a folder is needed, and
 * then checked through the return value, the log or the error text.
 */
#include "engine/services/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/log.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::Files;

// Sets an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string at once, because the pointer from getenv may stop
    // being valid when the environment is changed.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null value means that the variable is unset for the scope.
    if (value)
      ::setenv(name, value, 1);
    else
      ::unsetenv(name);
  }
  ~EnvVar() {
    if (old_)
      ::setenv(name_, old_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  // The pointer is kept, not the text, so the name must outlive the object; string literals do.
  const char* name_;
  // Empty when the variable did not exist, which is different from existing with an empty value:
  // the destructor unsets it in the first case and restores it in the second.
  std::optional<std::string> old_;
};

TEST(DataFiles, DataDirectoryFollowsTheEnvironmentAndIsCreated) {
  fs::path root = wf_test::FreshDir();
  // Drops any directory set earlier, so that the environment decides.
  Files::SetDataDir({});
  {
    // setenv copies the value, so the temporary path may go away after this statement.
    EnvVar xdg("XDG_DATA_HOME", (root / "xdg").c_str());
    EXPECT_EQ(Files::DataDir(), root / "xdg" / "wordfarer");
    EXPECT_TRUE(fs::is_directory(root / "xdg" / "wordfarer"));
  }
  {
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar home("HOME", (root / "home").c_str());
    EXPECT_EQ(Files::DataDir(), root / "home" / ".local" / "share" / "wordfarer");
  }
  {
    // A relative XDG_DATA_HOME is passed over as if it were unset, and HOME decides.
    EnvVar xdg("XDG_DATA_HOME", "relative/not/allowed");
    EnvVar home("HOME", (root / "home").c_str());
    EXPECT_EQ(Files::DefaultDataDir(), root / "home" / ".local" / "share" / "wordfarer");
  }
  Files::SetDataDir(root / "flag");
  EXPECT_EQ(Files::DataDir(), root / "flag");
  EXPECT_TRUE(fs::is_directory(root / "flag"));
  Files::SetDataDir({});
}

TEST(DataFiles, SafeRelativeNames) {
  struct Case {
    std::string name;
    bool safe;
  };
  // Dots are refused where they form a whole path component, so "..data" passes and "a/./b" does
  // not. The explicit length of 8 keeps the NUL inside the last name; without it the string would
  // end at "nul".
  const Case cases[] = {
      {"game_data_en.txt", true},
      {"thumbnails/landmarks_paris_eiffel.png", true},
      {"a/b/c", true},
      {"..data", true},
      {"", false},
      {"/etc/passwd", false},
      {"..", false},
      {"../outside", false},
      {"thumbnails/../../outside", false},
      {"a/./b", false},
      {"a//b", false},
      {"trailing/", false},
      {"back\\slash", false},
      {std::string("nul\0byte", 8), false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Files::IsSafeRelativePath(c.name), c.safe) << '"' << c.name << '"';
}

TEST(DataFiles, WriteReadReplaceAndRefuse) {
  fs::path dir = wf_test::FreshDir();
  Files::SetDataDir(dir);
  // The length of 7 carries the bytes past the NUL, so a write that stopped at the NUL would show
  // in the comparison below.
  ASSERT_TRUE(Files::WriteData("thumbnails/x.png", std::string("\x89PNG\0..", 7)));
  EXPECT_TRUE(Files::DataExists("thumbnails/x.png"));
  EXPECT_EQ(*Files::ReadData("thumbnails/x.png"), std::string("\x89PNG\0..", 7));
  ASSERT_TRUE(Files::WriteData("thumbnails/x.png", "new"));
  EXPECT_EQ(*Files::ReadData("thumbnails/x.png"), "new");
  // No temporary files are left behind.
  int entries = 0;
  for (auto& e : fs::directory_iterator(dir / "thumbnails")) {
    (void)e;
    ++entries;
  }
  EXPECT_EQ(entries, 1);
  EXPECT_FALSE(Files::ReadData("missing").has_value());
  EXPECT_TRUE(Files::RemoveData("thumbnails/x.png"));
  EXPECT_FALSE(Files::DataExists("thumbnails/x.png"));

  eng::log::Capture logs;
  EXPECT_FALSE(Files::WriteData("../escape.txt", "x"));
  // The name would have landed beside the data directory, so that is where to look for it.
  EXPECT_FALSE(fs::exists(dir.parent_path() / "escape.txt"));
  // Joining an absolute path to a folder with std::filesystem drops the folder, so such a name has
  // to be refused before it is joined.
  EXPECT_FALSE(Files::ReadData("/etc/hostname").has_value());
  EXPECT_TRUE(logs.Contains("refused")) << logs.Text();
  Files::SetDataDir({});
}

TEST(DataFiles, FailedWriteKeepsTheOldFile) {
  fs::path dir = wf_test::FreshDir();
  ASSERT_TRUE(Files::WriteFileAtomic(dir / "kept.txt", "old"));
  // The target's folder cannot be made: a file stands where it should be.
  wf_test::WriteText(dir / "blocker", "x");
  eng::log::Capture logs;
  EXPECT_FALSE(Files::WriteFileAtomic(dir / "blocker" / "f.txt", "new"));
  EXPECT_TRUE(logs.Contains("cannot write"));
  // Renaming over a folder fails; the folder and the old file stay as they were.
  fs::create_directories(dir / "adir");
  EXPECT_FALSE(Files::WriteFileAtomic(dir / "adir", "new"));
  EXPECT_TRUE(fs::is_directory(dir / "adir"));
  EXPECT_EQ(*Files::ReadFile(dir / "kept.txt"), "old");
}

}  // namespace

namespace {

// Inside a folder, however the path is spelt; a folder whose name merely starts the same is not.
TEST(DataFiles, WhatLiesInsideAFolder) {
  const fs::path root = wf_test::TestDir("inside");
  fs::create_directories(root / "data" / "sub");
  fs::create_directories(root / "data2");
  fs::create_directory_symlink(root / "data", root / "link");
  // The cases cover a path whose last folders do not exist yet, the folder itself, a symlink to
  // it, ".." steps in both directions, and "data2", which shares the first letters of "data".
  struct Case {
    fs::path path;
    bool inside;
  } const cases[] = {
      {root / "data" / "prefs.sqlite", true},     {root / "data" / "sub" / "new" / "x.png", true},
      {root / "data", true},                      {root / "link" / "prefs.sqlite", true},
      {root / "data2" / ".." / "data" / "a", true}, {root / "data2" / "prefs.sqlite", false},
      {root / "data" / ".." / "x.png", false},     {root / "x.png", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Files::IsInside(c.path, root / "data/"), c.inside) << c.path;
}

// A replacement that cannot be written whole leaves the file as it was and no temporary file.
TEST(DataFiles, ReplaceFileIsWholeOrNothing) {
  const fs::path root = wf_test::TestDir("replace");
  const fs::path file = root / "shot.png";
  std::string error;
  ASSERT_TRUE(Files::ReplaceFile(file, "first", &error)) << error;
  ASSERT_TRUE(Files::ReplaceFile(file, "second", &error)) << error;
  EXPECT_EQ(*Files::ReadFile(file), "second");
  // The missing parent folder is reported and not created, unlike the "thumbnails" folder that
  // WriteData makes above.
  EXPECT_FALSE(Files::ReplaceFile(root / "no" / "x.png", "x", &error));
  EXPECT_EQ(error, "No such file or directory");
  EXPECT_FALSE(fs::exists(root / "no"));
  // On Linux each write to /dev/full fails with ENOSPC, which gives a full disk without filling
  // one.
  EXPECT_FALSE(Files::ReplaceFile("/dev/full", "x", &error)) << "a device is written in place";
  EXPECT_EQ(error, "No space left on device");
  int files = 0;
  // A temporary file left by a failed replacement would raise the count above one.
  for (const auto& e : fs::directory_iterator(root)) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
}

}  // namespace
