#include "engine/services/prefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "test_dir.h"

namespace {
namespace fs = std::filesystem;
using eng::Prefs;

class PrefsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wf_test::FreshDir();
    file_ = dir_ / "prefs.sqlite";
    ASSERT_TRUE(Prefs::Open(file_));
  }
  void TearDown() override { Prefs::Close(); }
  fs::path dir_, file_;
};

TEST_F(PrefsStore, GetsReturnDefaultsForAbsentKeys) {
  EXPECT_FALSE(Prefs::HasKey("currency_amount"));
  EXPECT_EQ(Prefs::GetInt("currency_amount", 600), 600);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_EQ(Prefs::GetString("UserID", "none"), "none");
}

TEST_F(PrefsStore, ValuesSurviveReopenWithTheirTypes) {
  Prefs::SetInt("keyCrossMaxLevelOridnal_en", 42);
  Prefs::SetInt("negative", -7);
  Prefs::SetFloat("volume", 0.3f);
  Prefs::SetString("LevelState cross0_en", R"({"found":["CAT"]})");
  Prefs::SetString("empty", "");
  Prefs::SetString("crossLevelRewarded 3_fa", "متن فارسی");
  Prefs::SetString(std::string("nul\0inside", 10), std::string("a\0b", 3));
  Prefs::Save();
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("keyCrossMaxLevelOridnal_en", 1), 42);
  EXPECT_EQ(Prefs::GetInt("negative", 0), -7);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("volume", 0), 0.3f);
  EXPECT_EQ(Prefs::GetString("LevelState cross0_en"), R"({"found":["CAT"]})");
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "default"), "");
  EXPECT_EQ(Prefs::GetString("crossLevelRewarded 3_fa"), "متن فارسی");
  EXPECT_EQ(Prefs::GetString(std::string("nul\0inside", 10)), std::string("a\0b", 3));
  EXPECT_FALSE(Prefs::HasKey("nul"));
}

TEST_F(PrefsStore, OneKeyHoldsOneTypedValue) {
  Prefs::SetInt("k", 5);
  Prefs::SetString("k", "five");
  EXPECT_EQ(Prefs::GetString("k"), "five");
  EXPECT_EQ(Prefs::GetInt("k", -1), -1) << "a string is not read as an int";
  Prefs::SetFloat("k", 2.5f);
  EXPECT_EQ(Prefs::GetString("k", "d"), "d");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("k"), 2.5f);
  EXPECT_EQ(Prefs::GetInt("k", -1), -1) << "a float is not truncated to an int";
  Prefs::SetInt("k", 3);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("k"), 3.0f) << "an int reads as a float";
  // The same holds for what is read back from the file.
  Prefs::SetString("k2", "two");
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_EQ(Prefs::GetInt("k", -1), 3);
  EXPECT_EQ(Prefs::GetString("k", "d"), "d");
  EXPECT_EQ(Prefs::GetInt("k2", -1), -1);
  EXPECT_EQ(Prefs::GetString("k2"), "two");
}

TEST_F(PrefsStore, DeleteKeyAndDeleteAll) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  Prefs::DeleteKey("a");
  Prefs::DeleteKey("never-there");
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("b"), 2);
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("b"));
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file_));
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsStore, KeysWithQuotesAndSqlAreJustKeys) {
  const std::string key = "x'); DROP TABLE prefs; --";
  Prefs::SetInt(key, 9);
  Prefs::SetInt("other", 1);
  EXPECT_EQ(Prefs::GetInt(key), 9);
  EXPECT_EQ(Prefs::GetInt("other"), 1);
}

TEST(PrefsDefault, OpensInTheDataDirectoryOnFirstUse) {
  fs::path dir = wf_test::FreshDir() / "data";
  eng::Files::SetDataDir(dir);
  Prefs::Close();
  Prefs::SetInt("NumberOfRuns", 1);  // no explicit Open
  EXPECT_EQ(Prefs::Path(), dir / "prefs.sqlite");
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite"));
  Prefs::Close();
  eng::Files::SetDataDir({});
}

// A store that is not a database, or a damaged one, is moved aside (never overwritten) and a
// fresh store starts.
TEST(PrefsBroken, UnusableFileIsMovedAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  const Case cases[] = {
      {"text", [](const fs::path& f) { wf_test::WriteText(f, "this is not a database\n"); }},
      {"random-bytes",
       [](const fs::path& f) {
         std::string junk(8192, '\0');
         for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919) ^ 0x5a);
         wf_test::WriteText(f, junk);
       }},
      {"damaged-pages",
       [](const fs::path& f) {
         ASSERT_TRUE(Prefs::Open(f));
         for (int i = 0; i < 2000; ++i)
           Prefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
         Prefs::Close();
         // Keep the header, overwrite the pages after it.
         std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
         io.seekp(4096 + 100);
         std::string garbage(60000, '\xA5');
         io.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = wf_test::FreshDir(std::string("-") + c.name);
    fs::path file = dir / "prefs.sqlite";
    c.make(file);
    std::string before;
    if (fs::is_regular_file(file)) before = *eng::Files::ReadFile(file);
    eng::log::Capture logs;
    EXPECT_TRUE(Prefs::Open(file));
    EXPECT_TRUE(logs.Contains("is unusable")) << logs.Text();
    EXPECT_TRUE(logs.Contains("prefs.sqlite.broken-1")) << logs.Text();
    ASSERT_TRUE(fs::exists(dir / "prefs.sqlite.broken-1"));
    if (!before.empty()) {
      EXPECT_EQ(*eng::Files::ReadFile(dir / "prefs.sqlite.broken-1"), before);
    }
    EXPECT_FALSE(Prefs::HasKey("key1"));
    Prefs::SetInt("fresh", 1);
    EXPECT_EQ(Prefs::GetInt("fresh"), 1);
    Prefs::Close();
  }
}

// A damaged store is moved aside, and what can still be read of it goes into the fresh store.
TEST(PrefsBroken, WhatCanStillBeReadOfADamagedStoreIsSalvaged) {
  fs::path dir = wf_test::FreshDir();
  fs::path file = dir / "prefs.sqlite";
  ASSERT_TRUE(Prefs::Open(file));
  {
    Prefs::Transaction tx;
    for (int i = 0; i < 3000; ++i) Prefs::SetString("key" + std::to_string(10000 + i), std::string(60, 'a' + i % 26));
    ASSERT_TRUE(tx.Commit());
  }
  Prefs::Close();
  // Damage the last pages only.
  const auto size = fs::file_size(file);
  {
    std::fstream io(file, std::ios::in | std::ios::out | std::ios::binary);
    io.seekp(static_cast<std::streamoff>(size - 3 * 4096));
    std::string garbage(3 * 4096, '\xA5');
    io.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
  }
  eng::log::Capture logs;
  EXPECT_TRUE(Prefs::Open(file));
  ASSERT_TRUE(logs.Contains("is unusable")) << logs.Text();
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite.broken-1"));
  int salvaged = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::string v = Prefs::GetString("key" + std::to_string(10000 + i), "");
    if (v.empty()) continue;
    EXPECT_EQ(v, std::string(60, 'a' + i % 26));
    ++salvaged;
  }
  EXPECT_GT(salvaged, 100) << logs.Text();
  EXPECT_TRUE(logs.Contains("fresh store with the " + std::to_string(salvaged) + " values")) << logs.Text();
  Prefs::Close();
  ASSERT_TRUE(Prefs::Open(file));
  EXPECT_EQ(Prefs::GetString("key10000", ""), std::string(60, 'a')) << "the salvage is on disk";
  Prefs::Close();
}

// A store that is fine but cannot be written is never moved aside: the run works on its values
// in memory and says that progress cannot be saved.
TEST(PrefsBroken, StoreThatCannotBeWrittenIsLeftAloneAndItsValuesRead) {
  struct Case {
    const char* name;
    bool hasValues;
    std::function<bool(const fs::path&)> make;  // false: the case cannot be made here
  };
  // (A read-only file and a full disk are played through the game in tests/app: they need a
  // private mount, as root writes a read-only file anyway.)
  const Case cases[] = {
      {"directory", false, [](const fs::path& f) { return fs::create_directories(f / "inside"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path dir = wf_test::FreshDir(std::string("-") + c.name);
    fs::path file = dir / "prefs.sqlite";
    if (c.hasValues) {
      ASSERT_TRUE(Prefs::Open(file));
      Prefs::SetInt("keyCrossMaxLevelOridnal_en", 1500);
      Prefs::SetString("LevelState cross0_en", "{}");
      Prefs::Close();
    }
    ASSERT_TRUE(c.make(file));
    std::string before;
    if (fs::is_regular_file(file)) before = *eng::Files::ReadFile(file);
    eng::log::Capture logs;
    EXPECT_FALSE(Prefs::Open(file));
    EXPECT_FALSE(Prefs::IsPersistent());
    EXPECT_TRUE(logs.Contains("cannot be written")) << logs.Text();
    EXPECT_TRUE(logs.Contains("progress cannot be saved")) << logs.Text();
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.broken-1"));
    if (c.hasValues) {
      EXPECT_EQ(Prefs::GetInt("keyCrossMaxLevelOridnal_en"), 1500);
      EXPECT_EQ(Prefs::GetString("LevelState cross0_en"), "{}");
    }
    Prefs::SetInt("this run", 1);
    EXPECT_EQ(Prefs::GetInt("this run"), 1);
    Prefs::Close();
    if (!before.empty()) {
      EXPECT_EQ(*eng::Files::ReadFile(file), before) << "left as it was";
    }
  }
}

TEST(PrefsBroken, AnEarlierMovedAsideFileIsNotOverwritten) {
  fs::path dir = wf_test::FreshDir();
  fs::path file = dir / "prefs.sqlite";
  wf_test::WriteText(dir / "prefs.sqlite.broken-1", "first");
  wf_test::WriteText(file, "second");
  eng::log::Capture logs;
  Prefs::Open(file);
  Prefs::Close();
  EXPECT_EQ(*eng::Files::ReadFile(dir / "prefs.sqlite.broken-1"), "first");
  EXPECT_EQ(*eng::Files::ReadFile(dir / "prefs.sqlite.broken-2"), "second");
}

TEST(PrefsBroken, EmptyFileIsAValidEmptyStore) {
  fs::path dir = wf_test::FreshDir();
  wf_test::WriteText(dir / "prefs.sqlite", "");
  eng::log::Capture logs;
  EXPECT_TRUE(Prefs::Open(dir / "prefs.sqlite"));
  EXPECT_FALSE(logs.Contains("unusable"));
  EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.broken-1"));
  Prefs::Close();
}

TEST(PrefsBroken, StoreThatCannotBeMadeFallsBackToMemoryAndSaysSo) {
  fs::path dir = wf_test::FreshDir();
  wf_test::WriteText(dir / "not-a-folder", "x");  // a file where the store's folder should be
  eng::log::Capture logs;
  EXPECT_FALSE(Prefs::Open(dir / "not-a-folder" / "prefs.sqlite"));
  EXPECT_TRUE(logs.Contains("in memory")) << logs.Text();
  Prefs::SetInt("still", 1);
  EXPECT_EQ(Prefs::GetInt("still"), 1);
  Prefs::Close();
  EXPECT_EQ(*eng::Files::ReadFile(dir / "not-a-folder"), "x");
}

TEST(PrefsBroken, StoreLockedByAnotherProcessIsLeftAlone) {
  fs::path dir = wf_test::FreshDir();
  fs::path file = dir / "prefs.sqlite";
  ASSERT_TRUE(Prefs::Open(file));
  Prefs::SetInt("currency_amount", 777);
  Prefs::Close();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; "
                         "UPDATE prefs SET value = value WHERE key = 'currency_amount';",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    eng::log::Capture logs;
    EXPECT_FALSE(Prefs::Open(file));
    EXPECT_TRUE(logs.Contains("in use by another process")) << logs.Text();
    EXPECT_FALSE(fs::exists(dir / "prefs.sqlite.broken-1")) << "a locked store is not broken";
    EXPECT_FALSE(Prefs::IsPersistent());
    Prefs::Close();
  }
  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  ASSERT_TRUE(Prefs::Open(file));
  EXPECT_EQ(Prefs::GetInt("currency_amount"), 777);
  Prefs::Close();
}

// A child process writes and saves values, reporting each save through a pipe, and is killed
// with SIGKILL mid-stream. Every value whose save was reported must be there afterwards. Three
// rounds on the same file also reopen a store that was killed with a live write-ahead log.
TEST(PrefsDurability, EverySavedValueSurvivesSigkill) {
  fs::path dir = wf_test::FreshDir();
  fs::path file = dir / "prefs.sqlite";
  Prefs::Close();
  int next = 0;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const int start = next;
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      Prefs::Open(file);
      for (int i = start;; ++i) {
        Prefs::SetInt("int " + std::to_string(i), i * 3);
        Prefs::SetString("str " + std::to_string(i), "value " + std::to_string(i));
        Prefs::Save();
        if (::write(fds[1], &i, sizeof i) != sizeof i) ::_exit(3);
      }
    }
    ::close(fds[1]);
    // Kill after a different number of saves each round, right after reading a report.
    const int killAfter = 150 + round * 170;
    int last = -1;
    for (int got = 0; got < killAfter; ++got) {
      int i;
      ASSERT_EQ(::read(fds[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
      last = i;
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Reports that were already in the pipe are saves that happened too.
    int i;
    while (::read(fds[0], &i, sizeof i) == static_cast<ssize_t>(sizeof i)) last = i;
    ::close(fds[0]);

    eng::log::Capture logs;
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_FALSE(logs.Contains("unusable")) << logs.Text();
    for (int k = 0; k <= last; ++k) {
      ASSERT_EQ(Prefs::GetInt("int " + std::to_string(k), -1), k * 3) << "key " << k;
      ASSERT_EQ(Prefs::GetString("str " + std::to_string(k)), "value " + std::to_string(k));
    }
    Prefs::Close();
    next = last + 1;
  }
}

}  // namespace

namespace {
namespace fs = std::filesystem;
using eng::Prefs;

class PrefsStep : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = wf_test::FreshDir() / "prefs.sqlite";
    ASSERT_TRUE(Prefs::Open(file_));
    Prefs::SetInt("diamonds", 100);
    Prefs::SetString("paid", "no");
  }
  void TearDown() override {
    Prefs::SetWriteHookForTests({});
    Prefs::Close();
  }
  void Reopen() {
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(file_));
  }
  fs::path file_;
};

TEST_F(PrefsStep, CommittedStepIsSavedWhole) {
  {
    Prefs::Transaction tx;
    EXPECT_TRUE(Prefs::InTransaction());
    Prefs::SetInt("diamonds", 90);
    Prefs::SetString("paid", "yes");
    EXPECT_EQ(Prefs::GetInt("diamonds"), 90) << "the step's own values are seen inside it";
    EXPECT_TRUE(tx.Commit());
    EXPECT_TRUE(tx.Commit()) << "a second call gives the first result";
  }
  EXPECT_FALSE(Prefs::InTransaction());
  Reopen();
  EXPECT_EQ(Prefs::GetInt("diamonds"), 90);
  EXPECT_EQ(Prefs::GetString("paid"), "yes");
}

// A step left without Commit(), or one that an inner step gave up, leaves neither the disk nor
// the getters changed.
TEST_F(PrefsStep, AbandonedStepsChangeNothing) {
  struct Case {
    const char* name;
    std::function<bool()> run;  // returns what the outermost Commit() said (false if none)
  };
  const Case cases[] = {
      {"no commit",
       [] {
         Prefs::Transaction tx;
         Prefs::SetInt("diamonds", 1);
         Prefs::SetString("paid", "yes");
         return false;
       }},
      {"inner abandoned",
       [] {
         Prefs::Transaction outer;
         Prefs::SetInt("diamonds", 1);
         {
           Prefs::Transaction inner;
           Prefs::SetString("paid", "yes");
         }
         return outer.Commit();
       }},
      {"outer abandoned after inner commit",
       [] {
         Prefs::Transaction outer;
         {
           Prefs::Transaction inner;
           Prefs::SetInt("diamonds", 1);
           Prefs::DeleteKey("paid");
           EXPECT_TRUE(inner.Commit());
         }
         EXPECT_TRUE(Prefs::InTransaction());
         return false;
       }},
      {"delete all abandoned",
       [] {
         Prefs::Transaction tx;
         Prefs::DeleteAll();
         return false;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.run());
    EXPECT_FALSE(Prefs::InTransaction());
    EXPECT_EQ(Prefs::GetInt("diamonds"), 100);
    EXPECT_EQ(Prefs::GetString("paid"), "no");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("diamonds"), 100);
    EXPECT_EQ(Prefs::GetString("paid"), "no");
  }
}

// The value of `key` on disk, read by a connection of its own.
int OnDisk(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr);
  sqlite3_bind_text(st, 1, key, -1, SQLITE_TRANSIENT);
  int v = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return v;
}

// Another process holds the write lock: a single write and a step of two both fail and say so;
// the run keeps what it set (the disk keeps the old values) and writes it, the step still as
// one, at the next write once the lock is gone.
TEST_F(PrefsStep, ChangesThatCannotBeWrittenAreKeptAndWrittenLater) {
  int failures = 0;
  Prefs::SetWriteFailedHandler([&] { ++failures; });
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::log::Capture logs;
  Prefs::SetInt("level", 7);
  EXPECT_EQ(failures, 1);
  {
    Prefs::Transaction tx;
    Prefs::SetInt("diamonds", 1);
    Prefs::SetString("paid", "yes");
    EXPECT_FALSE(tx.Commit());
  }
  EXPECT_EQ(failures, 2);
  EXPECT_TRUE(logs.Contains("preference store")) << logs.Text();
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(Prefs::GetInt("level"), 7);
  EXPECT_EQ(Prefs::GetInt("diamonds"), 1);
  EXPECT_EQ(Prefs::GetString("paid"), "yes");
  Prefs::Save();  // still locked: still unsaved
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(OnDisk(file_, "diamonds"), 100);
  EXPECT_EQ(OnDisk(file_, "level"), -1);
  Prefs::SetInt("other", 3);  // the next write takes the unsaved ones with it
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(OnDisk(file_, "diamonds"), 1);
  EXPECT_EQ(OnDisk(file_, "level"), 7);
  Prefs::SetWriteFailedHandler({});
  Reopen();
  EXPECT_EQ(Prefs::GetInt("level"), 7);
  EXPECT_EQ(Prefs::GetInt("diamonds"), 1);
  EXPECT_EQ(Prefs::GetString("paid"), "yes");
  EXPECT_EQ(Prefs::GetInt("other"), 3);
}

// While another process holds the lock, writes do not wait for it: they are kept, the lock is
// logged once (not at every write), and the main loop writes them within a second of real time
// once the lock is free, with no further change needed.
TEST_F(PrefsStep, ChangesWaitingForALockAreWrittenByTheFramesOnceItIsFree) {
  eng::Engine::Reset();
  Prefs::InstallRetryOnFrames();
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  eng::log::Capture logs;
  for (int i = 1; i <= 20; ++i) Prefs::SetInt("level", i);
  {
    Prefs::Transaction tx;
    Prefs::SetInt("diamonds", 1);
    EXPECT_FALSE(tx.Commit());
  }
  eng::Engine::RunFrames(120, 1.f / 60);  // two seconds with the lock held: tried, still locked
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  std::size_t said = 0;
  for (std::size_t at = logs.Text().find("write lock"); at != std::string::npos;
       at = logs.Text().find("write lock", at + 1))
    ++said;
  EXPECT_EQ(said, 1u) << logs.Text();
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(OnDisk(file_, "level"), -1);
  eng::Engine::RunFrames(61, 1.f / 60);
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(OnDisk(file_, "level"), 20);
  EXPECT_EQ(OnDisk(file_, "diamonds"), 1);
  EXPECT_TRUE(logs.Contains("the write lock is free again")) << logs.Text();
  eng::Engine::Reset();
}

// A step that is made again later when it fails (a reward that stays owed) is taken back when
// it cannot be written: the run sees the values from before it, nothing of it reaches the disk
// later, and changes left unsaved before it are still written.
TEST_F(PrefsStep, AStepTakenBackWhenItCannotBeWrittenLeavesNothingOfIt) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetInt("level", 7);  // unsaved, kept
  {
    Prefs::Transaction tx;
    Prefs::SetInt("diamonds", 150);
    Prefs::SetString("paid", "yes");
    EXPECT_FALSE(tx.CommitOrTakeBack());
    EXPECT_FALSE(tx.CommitOrTakeBack()) << "a second call gives the first answer";
  }
  EXPECT_EQ(Prefs::GetInt("diamonds"), 100);
  EXPECT_EQ(Prefs::GetString("paid"), "no");
  EXPECT_EQ(Prefs::GetInt("level"), 7);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  Prefs::Save();
  EXPECT_FALSE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(OnDisk(file_, "level"), 7);
  EXPECT_EQ(OnDisk(file_, "diamonds"), 100);
  {
    Prefs::Transaction tx;
    Prefs::SetInt("diamonds", 150);
    EXPECT_TRUE(tx.CommitOrTakeBack());
  }
  EXPECT_EQ(OnDisk(file_, "diamonds"), 150);
}

// The listing sees what the run sees: the disk, the open step's writes and deletes, and the
// changes that could not be written yet; and the values it read are the stored ones.
TEST_F(PrefsStep, KeysWithAPrefixAreWhatTheRunSees) {
  Prefs::SetString("LevelState cross1_en", "one");
  Prefs::SetString("LevelState cross10_en", "ten");
  Prefs::SetString("LevelState cross2_es", "dos");
  Prefs::SetInt("LevelState crost", 1);  // just past the prefix
  Reopen();
  using Keys = std::vector<std::string>;
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
            (Keys{"LevelState cross10_en", "LevelState cross1_en", "LevelState cross2_es"}));
  EXPECT_EQ(Prefs::GetString("LevelState cross10_en"), "ten");
  EXPECT_EQ(Prefs::KeysWithPrefix("nothing"), Keys{});
  EXPECT_EQ(Prefs::KeysWithPrefix("").size(), 6u) << "diamonds, paid, three states and the one past them";
  {
    Prefs::Transaction tx;
    Prefs::SetString("LevelState cross3_en", "three");
    Prefs::DeleteKey("LevelState cross1_en");
    EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
              (Keys{"LevelState cross10_en", "LevelState cross2_es", "LevelState cross3_en"}));
  }
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
            (Keys{"LevelState cross10_en", "LevelState cross1_en", "LevelState cross2_es"}))
      << "the abandoned step is gone from the listing too";
  {
    Prefs::Transaction tx;  // listed before: the step's writes join the listing, and leave it
    Prefs::SetString("LevelState cross7_en", "seven");
    EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross").size(), 4u);
  }
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross").size(), 3u);
  EXPECT_FALSE(Prefs::HasKey("LevelState cross7_en"));
  // Once listed, the listing follows every write (and answers the gets under it from memory).
  Prefs::SetString("LevelState cross5_en", "five");
  Prefs::DeleteKey("LevelState cross10_en");
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
            (Keys{"LevelState cross1_en", "LevelState cross2_es", "LevelState cross5_en"}));
  EXPECT_EQ(Prefs::GetString("LevelState cross10_en", "gone"), "gone");
  EXPECT_EQ(Prefs::GetString("LevelState cross5_en"), "five");
  Reopen();
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
            (Keys{"LevelState cross1_en", "LevelState cross2_es", "LevelState cross5_en"}))
      << "what the listing followed is what is on disk";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  Prefs::SetString("LevelState cross4_en", "four");  // cannot be written: kept unsaved
  Prefs::DeleteKey("LevelState cross2_es");
  EXPECT_TRUE(Prefs::HasUnsavedChanges());
  EXPECT_EQ(Prefs::KeysWithPrefix("LevelState cross"),
            (Keys{"LevelState cross1_en", "LevelState cross4_en", "LevelState cross5_en"}));
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
}

// A child runs one step of three writes and stops itself at each point of it in turn (after
// each write, at the commit, after the commit); the parent kills it there with SIGKILL and
// finds all three values or none.
TEST_F(PrefsStep, KillAtAnyPointLeavesAllOrNothing) {
  Prefs::SetInt("third", 0);
  Prefs::Close();
  const int points = 5;  // after diamonds, after paid, after third, at commit, after commit
  for (int stopAt = 1; stopAt <= points; ++stopAt) {
    SCOPED_TRACE(stopAt);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      Prefs::Open(file_);
      int calls = 0;
      Prefs::SetWriteHookForTests([&](std::string_view) {
        if (++calls == stopAt) ::raise(SIGSTOP);
      });
      {
        Prefs::Transaction tx;
        Prefs::SetInt("diamonds", Prefs::GetInt("diamonds") - 10);
        Prefs::SetString("paid", "yes " + std::to_string(stopAt));
        Prefs::SetInt("third", stopAt);
        if (!tx.Commit()) ::_exit(3);
      }
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the child ended before its stop";
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(Prefs::Open(file_));
    const bool committed = stopAt == points;
    const int third = Prefs::GetInt("third");
    if (committed) {
      EXPECT_EQ(third, stopAt);
      EXPECT_EQ(Prefs::GetString("paid"), "yes " + std::to_string(stopAt));
      EXPECT_EQ(Prefs::GetInt("diamonds"), 90);
    } else {
      EXPECT_EQ(third, 0);
      EXPECT_EQ(Prefs::GetString("paid"), "no");
      EXPECT_EQ(Prefs::GetInt("diamonds"), 100);
    }
    Prefs::Close();
  }
}

}  // namespace

namespace {
namespace fs = std::filesystem;
using eng::Prefs;

// Values another tool (or a hand edit) left in the store: integers wider than int read clamped,
// numbers stored as text read as numbers, anything else as the default.
TEST(PrefsValues, WideIntegersClampAndNumbersStoredAsTextRead) {
  fs::path file = wf_test::FreshDir() / "prefs.sqlite";
  ASSERT_TRUE(Prefs::Open(file));
  Prefs::SetInt("made", 1);
  Prefs::Close();
  struct Case {
    const char* sqlValue;
    int asInt;
    float asFloat;
  } const cases[] = {
      {"4294967301", INT_MAX, 4294967301.0f},  // 2^32 + 5, not 5
      {"-1099511627776", INT_MIN, -1099511627776.0f},
      {"2147483647", INT_MAX, 2147483647.0f},
      {"'6'", 6, 6.0f},
      {"'+7'", 7, 7.0f},
      {"'-12'", -12, -12.0f},
      {"'99999999999999999999'", INT_MAX, 1e20f},
      {"'0.25'", -1, 0.25f},
      {"' 6'", -1, -1.0f},
      {"'6x'", -1, -1.0f},
      {"''", -1, -1.0f},
      {"'nan'", -1, -1.0f},
      {"2.5", -1, 2.5f},
  };
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::string sql = "INSERT INTO prefs (key, value) VALUES ('k";
    sql += std::to_string(i);
    sql += "', ";
    sql += cases[i].sqlValue;
    sql += ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
  ASSERT_TRUE(Prefs::Open(file));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].sqlValue);
    std::string key = "k";
    key += std::to_string(i);
    EXPECT_EQ(Prefs::GetInt(key, -1), cases[i].asInt);
    EXPECT_FLOAT_EQ(Prefs::GetFloat(key, -1.0f), cases[i].asFloat);
  }
  Prefs::Close();
}

}  // namespace
