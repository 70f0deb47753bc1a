// The backup read from a real preference store and written back into one.
#include "content/backup_prefs.h"

#include <gtest/gtest.h>

#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress_cache.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "tests/engine_services/test_dir.h"

namespace wf {
namespace {

using eng::Prefs;

// Checks how BackupPrefs turns a preference store into a backup snapshot and back, against a real
// database file in the test's own folder. A test fills the store key by key or through
// BackupPrefs::Write, then compares what BackupPrefs::Read returns or which keys are left. Write
// works inside a transaction that the caller opens and commits, while the switches go through a
// separate ApplySwitches call. Prefs and GameOptions are process-wide, so set-up and tear-down
// reset them around each test.
class BackupStore : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = wf_test::TestDir("backup-");
    eng::Files::SetDataDir(dir_);
    CacheFiles::SetCachedDir("");
    GameOptions::ResetLoaded();
    ASSERT_TRUE(Prefs::Open(dir_ / "prefs.sqlite"));
  }
  void TearDown() override {
    Prefs::Close();
    GameOptions::ResetLoaded();
    eng::Files::SetDataDir({});
  }
  std::filesystem::path dir_;
};

// The parameters run extra, paid, shown, while the struct is filled as extra, shown, paid. Extra
// and paid have the same type, so swapping them at a call would compile and only show up as wrong
// flags.
std::string State(std::vector<bool> extra, std::vector<bool> paid, std::vector<std::vector<bool>> shown) {
  StoredLevelState s{std::move(extra), std::move(shown), std::move(paid)};
  return s.ToJson();
}

TEST_F(BackupStore, TheSnapshotHoldsTheJourneyAsStored) {
  Prefs::SetInt("keyCrossMaxLevelOridnal_en", 57);
  Prefs::SetInt("XP_en", 400);
  for (int n = 1; n <= 56; ++n) Prefs::SetInt("crossLevelRewarded " + std::to_string(n) + "_en", 1);
  Prefs::SetInt("crossLevelRewarded 60_en", 0);  // not taken
  Prefs::SetInt("crossChapterRewarded 2_en", 1);
  Prefs::SetString("LevelState cross3_en", State({false, true}, {false, true}, {{false, false, false}, {false, false}}));
  // This text has no list of paid flags at all, so the reader has to supply one as long as
  // extraSolved: one found word gives one false.
  Prefs::SetString("LevelState cross56_en", R"({"extraSolved":[true],"shownLetters":[[true,false]]})");
  Prefs::SetString("LevelState cross10_en", "{broken");
  Prefs::SetString("LevelState cross11_en", State({false}, {false}, {{false}}));  // nothing in it
  Prefs::SetInt("crossLevelRewarded 1_es", 1);
  Prefs::SetInt("crossLevelRewarded 1_xx", 1);  // no language of the game
  Prefs::SetInt("currency_amount", 1234);
  Prefs::SetInt("GetAllUnreceivedExtraWordsCount", 3);
  Prefs::SetInt("FirstDateLogin", 12);
  Prefs::SetInt("lastDayRewarded", 40);
  Prefs::SetInt("is_guide_HintTip_done", 1);
  GameOptions::options().soundOff = true;
  BackupPrefs::RecordDeliveredPurchase("sandbox-1", "gems_1002", 100, 1767225000);
  BackupPrefs::WriteMoved({1, 900, 2});

  const backup::Snapshot s = BackupPrefs::Read();
  ASSERT_EQ(s.langs.size(), 2u);
  const backup::Journey& en = s.langs.at("en");
  EXPECT_EQ(en.unlocked, 57);
  EXPECT_EQ(en.xp, 400);
  // Sixty has a reward key too, but with the value 0. The count of 56 shows that the value
  // decides, not whether the key exists.
  EXPECT_EQ(en.rewardedLevels.size(), 56u);
  EXPECT_EQ(en.rewardedLevels.back(), 56);
  EXPECT_EQ(en.rewardedChapters, std::vector<int>{2});
  ASSERT_EQ(en.levels.size(), 2u) << "the broken and the empty state are nothing to keep";
  EXPECT_EQ(en.levels[0].index, 3);
  EXPECT_EQ(en.levels[1].index, 56);
  EXPECT_EQ(en.levels[1].paid, std::vector<bool>{false}) << "no paid flags stored: none paid";
  EXPECT_EQ(s.langs.at("es").rewardedLevels, std::vector<int>{1});
  EXPECT_EQ(s.balance, 1234);
  EXPECT_EQ(s.extraWords, 3);
  EXPECT_EQ(s.login.first, 12);
  EXPECT_EQ(s.login.rewarded, 40);
  // The stored key is is_guide_HintTip_done; the snapshot carries just the name between the prefix
  // and the suffix.
  EXPECT_EQ(s.guides, std::vector<std::string>{"HintTip"});
  EXPECT_TRUE(s.soundOff);
  ASSERT_EQ(s.purchases.size(), 1u);
  EXPECT_EQ(s.purchases[0].diamonds, 100);
  EXPECT_EQ(s.moved, (backup::Moved{1, 900, 2}));
}

TEST_F(BackupStore, AWrittenSnapshotReadsBackAndWritesNothingOfItsOwnChoosing) {
  backup::Snapshot s;
  s.balance = 2000;
  s.freeHintsUsed = 1;
  s.guides = {"Bogus", "ToothLevelGuide"};
  s.musicOff = true;
  s.purchases = {{"sandbox-7", "gems_1002", 100, 5}};
  backup::Journey en;
  en.unlocked = 9;
  en.xp = 55;
  en.rewardedLevels = {1, 2, 3};
  backup::LevelMarks m;
  m.index = 8;
  m.extraSolved = {true, false};
  m.paid = {true, false};
  m.shown = {{true, false, true}};
  en.levels = {m};
  s.langs["en"] = en;
  s.langs["xx"] = en;
  {
    Prefs::Transaction tx;
    BackupPrefs::Write(s);
    EXPECT_TRUE(tx.Commit());
  }
  EXPECT_TRUE(BackupPrefs::ApplySwitches(s));
  // Closing the store and resetting the loaded options makes the read below start from the file,
  // so a value that stayed in memory without being written would be noticed.
  Prefs::Close();
  GameOptions::ResetLoaded();
  ASSERT_TRUE(Prefs::Open(dir_ / "prefs.sqlite"));
  const backup::Snapshot back = BackupPrefs::Read();
  EXPECT_EQ(back.langs.size(), 1u) << "a language the game does not know is not written";
  EXPECT_EQ(back.langs.at("en"), en);
  // The exact text is compared because it is the stored format: a change in field names, field
  // order or spacing would fail here even if it still read back.
  EXPECT_EQ(Prefs::GetString("LevelState cross8_en"),
            R"({"extraSolved":[true,false],"shownLetters":[[true,false,true]],"gotCoinsAlreadyExtras":[true,false]})");
  EXPECT_EQ(back.guides, std::vector<std::string>{"ToothLevelGuide"}) << "only the game's own guides become keys";
  // The empty prefix matches all keys, so this also catches the unknown guide's name under a key
  // that Read would not look at.
  for (const std::string& key : Prefs::KeysWithPrefix(""))
    EXPECT_EQ(key.find("Bogus"), std::string::npos) << key;
  EXPECT_EQ(back.balance, 2000);
  EXPECT_EQ(back.freeHintsUsed, 1);
  EXPECT_TRUE(back.musicOff);
  EXPECT_EQ(back.purchases, s.purchases);
}

// The restore writes inside its caller's step: given up, it leaves the store as it was.
TEST_F(BackupStore, AWriteIsPartOfItsCallersStep) {
  Prefs::SetInt("currency_amount", 700);
  backup::Snapshot s;
  s.balance = 5000;
  s.langs["en"].unlocked = 40;
  {
    Prefs::Transaction tx;
    BackupPrefs::Write(s);
    // Inside the open transaction the new balance is already visible. The scope then ends without
    // Commit, which rolls the write back to 700 and also removes the unlocked-level key that had
    // not existed before.
    EXPECT_EQ(Prefs::GetInt("currency_amount"), 5000);
  }
  EXPECT_EQ(Prefs::GetInt("currency_amount"), 700);
  EXPECT_FALSE(Prefs::HasKey("keyCrossMaxLevelOridnal_en"));
}

TEST_F(BackupStore, DeliveredPurchasesKeepTheNewest) {
  for (int i = 1; i <= 60; ++i) BackupPrefs::RecordDeliveredPurchase("sandbox-" + std::to_string(i), "gems_1002", 100, i);
  const auto list = BackupPrefs::Read().purchases;
  ASSERT_EQ(list.size(), backup::kMaxPurchases);
  // Sixty purchases go in and the oldest kept is number 11, so 60 - 11 + 1 = 50 remain. The ten
  // oldest were dropped and the list still runs from old to new.
  EXPECT_EQ(list.front().tx, "sandbox-11");
  EXPECT_EQ(list.back().tx, "sandbox-60");
}

}  // namespace
}  // namespace wf
