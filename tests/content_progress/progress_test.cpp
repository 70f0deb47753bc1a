/*
 * Checks the player's saved progress and its rules: balance, hints, unlocked levels, extra words,
 * login days, prompts, remote settings, and the cached sound and music options. Tests act through
 * the static setters and read back through the getters or the stored keys themselves. Writing a
 * key directly skips the setters, which is how old, damaged or extreme values get into the store.
 * Preferences, clock, random numbers and remote settings are shared by the whole process, so the
 * fixture resets them around each test. Game's development switch is not part of that reset, and
 * the tests that turn it on turn it off again.
 */
#include <climits>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "content/currency.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/utils.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

using testing::ProgressEnv;

class ProgressTest : public ProgressEnv {};

TEST_F(ProgressTest, NewPlayerStartsWithTheDefaults) {
  InstallContent(100);
  EXPECT_EQ(CurrencyController::GetBalance(), 600);
  EXPECT_EQ(CurrencyController::GetCurrencyAmount(), -10);  // the reports' default
  EXPECT_EQ(Game::GetXP(), 10);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 1);
  // Follows from the balance: 600 at 100 a hint pays for 6. The free hint a new player also has is
  // not counted, or this would be 7.
  EXPECT_EQ(Game::GetHintHave(), 6);
  EXPECT_EQ(Game::GetNumberOfRuns(), 0);
  EXPECT_FALSE(Game::IsRegister());
  EXPECT_FALSE(Game::DidRate());
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 0);
}

// The keys are written out as literals, odd spelling included, because players' stores already
// hold them. A renamed key would compile and run, yet leave the old progress unread.
TEST_F(ProgressTest, KeysAreTheStoredNames) {
  LanguageUtils::SetSelectedLanguage("tr");
  InstallContent(100);
  Game::SetUnlockedLevelOrdinal(7);
  Game::SetXP(55);
  Game::SetLevelRewarded(12, 1);
  Game::SetChapterRewarded(3, 1);
  Game::IncreaseExtraWordsCount(4);
  Game::IncreaseFreeHintsUsed();
  Game::SetUserID("u-1");
  Game::SetDidRate(true);
  Game::SetIPLanguage("ru");
  CurrencyController::SetBalance(750, false);
  EXPECT_EQ(CPlayerPrefs::GetInt("keyCrossMaxLevelOridnal_tr", -1), 7);
  EXPECT_EQ(CPlayerPrefs::GetInt("XP_tr", -1), 55);
  EXPECT_EQ(CPlayerPrefs::GetInt("crossLevelRewarded 12_tr", -1), 1);
  EXPECT_EQ(CPlayerPrefs::GetInt("crossChapterRewarded 3_tr", -1), 1);
  // From here the keys carry no language suffix although Turkish is selected: extra words, free
  // hints, user id, rating and balance are shared by all languages.
  EXPECT_EQ(CPlayerPrefs::GetInt("GetAllUnreceivedExtraWordsCount", -1), 4);
  EXPECT_EQ(CPlayerPrefs::GetInt("num_free_hint_used", -1), 1);
  EXPECT_EQ(CPlayerPrefs::GetString("UserID", ""), "u-1");
  EXPECT_EQ(CPlayerPrefs::GetInt("DidRate", -1), 1);
  EXPECT_EQ(CPlayerPrefs::GetString("IPLanguage", ""), "ru");
  EXPECT_EQ(CPlayerPrefs::GetInt("currency_amount", -1), 750);
  EXPECT_EQ(PrefKeys::LevelStateKey(4, "tr"), "LevelState cross4_tr");
  EXPECT_EQ(PrefKeys::GetGuideKey(PrefKeys::GuideType::HintTip), "is_guide_HintTip_done");
  EXPECT_TRUE(Game::IsLevelRewarded(12));
  EXPECT_FALSE(Game::IsLevelRewarded(13));
  EXPECT_TRUE(Game::IsChapterRewarded(3));
  // Progress is per language: English has none of it.
  LanguageUtils::SetSelectedLanguage("en");
  EXPECT_EQ(Game::GetXP(), 10);
  EXPECT_FALSE(Game::IsLevelRewarded(12));
  // Naming the language reads its progress without switching to it; English is still selected
  // here.
  EXPECT_EQ(Game::GetXP("tr"), 55);
}

// An unlocked level stored without a language suffix stands in for every language that has no key
// of its own. Once Turkish stores 60, its own key wins, while English goes on reading 57 from the
// old one.
TEST_F(ProgressTest, LegacyUnlockedKeyAppliesUntilTheLanguageHasItsOwn) {
  InstallContent(100);
  CPlayerPrefs::SetInt("keyCrossMaxLevelOridnal", 57);
  for (const char* lang : {"en", "tr", "fa"}) {
    LanguageUtils::SetSelectedLanguage(lang);
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 57) << lang;
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(lang), 1) << "the per-language read has no fallback";
  }
  LanguageUtils::SetSelectedLanguage("tr");
  Game::SetUnlockedLevelOrdinal(60);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 60);
  LanguageUtils::SetSelectedLanguage("en");
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 57);
}

TEST_F(ProgressTest, UnlockedOrdinalIsCappedAtTheContent) {
  InstallContent(40);
  struct Case {
    // The plain read is limited to 1 through the content's 40 levels, while the read for a named
    // language has just the lower limit. Stored 500 therefore reads as 40 and 500, and stored -7
    // as 1 and 1.
    int stored, read, readForLanguage;
  } const cases[] = {{500, 40, 500}, {INT_MAX, 40, INT_MAX}, {41, 40, 41}, {40, 40, 40}, {2, 2, 2},
                     {0, 1, 1},     {-1, 1, 1},           {-7, 1, 1},   {INT_MIN, 1, 1}};
  for (const Case& c : cases) {
    Game::SetUnlockedLevelOrdinal(c.stored);
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), c.read) << "stored " << c.stored;
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal("en"), c.readForLanguage) << "stored " << c.stored;
    // The best level over all languages is not cut to the content either: with 500 stored for
    // English it is 500.
    EXPECT_EQ(Game::GetMaxUnlockLevelForAllLanguage(), std::max(1, c.readForLanguage)) << "stored " << c.stored;
  }
  Game::SetUnlockedLevelOrdinal(500);
  // Removes the English key so that the old unsuffixed one applies. It passes through the same
  // cap: 99 reads as 40.
  CPlayerPrefs::DeleteAll();
  CPlayerPrefs::SetInt("keyCrossMaxLevelOridnal", 99);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 40);
}

// One balance change with its expected result and report. The action is the new balance as text
// and the label is the change. The two limits label differently: at the floor the label keeps the
// requested amount, at the top it is what was really added, so 2147483640 + 10 gives 7.
struct BalanceCase {
  int start;
  int change;
  int stored;
  bool reported;
  std::string action;
  std::string label;
};

TEST_F(ProgressTest, ChangeBalanceByClampsAndReports) {
  const std::vector<BalanceCase> cases{
      {30, -50, 0, true, "0", "-50"},                      // floored: the requested value is reported
      {2147483640, 10, INT_MAX, true, "2147483647", "7"},  // clamped at the largest int
      {INT_MAX, 5, INT_MAX, true, "2147483647", "0"},
      {0, -1, 0, true, "0", "-1"},
      {50, -50, 0, true, "0", "-50"},
      {600, 25, 625, true, "625", "25"},
      {600, INT_MIN, 0, true, "0", std::to_string(INT_MIN)},
      {100, 0, 100, false, "", ""},  // nothing happens
  };
  for (const BalanceCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
    // Set silently and before the observer and handler are in place, so what they collect comes
    // from the change under test alone.
    CurrencyController::SetBalance(c.start, false);
    std::vector<std::tuple<std::string, std::string, std::string>> reports;
    auto previous = EventHooks::SetReportObserver(
        [&](const std::string& a, const std::string& b, const std::string& l) { reports.emplace_back(a, b, l); });
    std::vector<std::pair<int, int>> events;
    int id = CurrencyController::AddOnBalanceChanged([&](int o, int n) {
      // Handlers run after the new balance is saved.
      EXPECT_EQ(CurrencyController::GetBalance(), n);
      events.emplace_back(o, n);
    });
    CurrencyController::ChangeBalanceBy(c.change, true);
    // The handler and the observer capture this pass's local vectors by reference, so both must be
    // detached before the vectors go out of scope.
    CurrencyController::RemoveOnBalanceChanged(id);
    EventHooks::SetReportObserver(previous);
    EXPECT_EQ(CurrencyController::GetBalance(), c.stored);
    if (c.reported) {
      ASSERT_EQ(reports.size(), 1u);
      EXPECT_EQ(reports[0], std::make_tuple(std::string("currency"), c.action, c.label));
      ASSERT_EQ(events.size(), 1u);
      // The event carries the balance actually stored, not the raw sum: 30 - 50 arrives as 30 and
      // 0.
      EXPECT_EQ(events[0], std::make_pair(c.start, c.stored));
    } else {
      EXPECT_TRUE(reports.empty());
      EXPECT_TRUE(events.empty());
    }
  }
}

TEST_F(ProgressTest, ADamagedNegativeStoredBalanceIsRepairedByTheNextChange) {
  // Written straight to the store because SetBalance ignores negative values and could not create
  // this state.
  CPlayerPrefs::SetInt("currency_amount", -40);
  // From a negative start even INT_MAX can be added in full: -40 + 2147483647 is 2147483607. The
  // next case gives -40 + 10 = -30, which is floored to 0.
  CurrencyController::ChangeBalanceBy(INT_MAX, false);
  EXPECT_EQ(CurrencyController::GetBalance(), INT_MAX - 40);
  CPlayerPrefs::SetInt("currency_amount", -40);
  CurrencyController::ChangeBalanceBy(10, false);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
  CPlayerPrefs::SetInt("currency_amount", -40);
  CurrencyController::ChangeBalanceBy(-10, false);
  EXPECT_EQ(CurrencyController::GetBalance(), 0);
}

TEST_F(ProgressTest, BalanceEventsOnlyWhenAskedAndNeverForANegativeSet) {
  std::vector<std::pair<int, int>> events;
  int id = CurrencyController::AddOnBalanceChanged([&](int o, int n) { events.emplace_back(o, n); });
  CurrencyController::ChangeBalanceBy(10, false);
  CurrencyController::SetBalance(700, false);
  EXPECT_TRUE(events.empty());
  // A negative set is dropped whole, with no event and the 700 kept. ChangeBalanceBy differs: it
  // floors a negative result at 0.
  CurrencyController::SetBalance(-5, true);
  EXPECT_EQ(CurrencyController::GetBalance(), 700);
  EXPECT_TRUE(events.empty());
  CurrencyController::SetBalance(0, true);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::make_pair(700, 0));
  CurrencyController::RemoveOnBalanceChanged(id);
  CurrencyController::SetBalance(5, true);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_EQ(CurrencyController::OnBalanceChangedCount(), 0);
}

TEST_F(ProgressTest, HintCosts) {
  EXPECT_EQ(Game::GetHintCost(), 100);
  // One hint is free by default, so the effective cost is 0 until it is used, then the full 100.
  EXPECT_EQ(Game::GetEffectiveHintCost(), 0);
  Game::IncreaseFreeHintsUsed();
  EXPECT_EQ(Game::GetEffectiveHintCost(), 100);
  // The remote limit counts hints already used. With one used, a limit of 3 makes hints free
  // again, and two more uses bring the price back.
  eng::RemoteSettings::SetInt("max_free_hint", 3);
  EXPECT_EQ(Game::GetEffectiveHintCost(), 0);
  Game::IncreaseFreeHintsUsed();
  Game::IncreaseFreeHintsUsed();
  EXPECT_EQ(Game::GetEffectiveHintCost(), 100);
  // Affordable hints are rounded down to whole ones: 99 / 100 gives 0 and 1050 / 100 gives 10.
  CurrencyController::SetBalance(99, false);
  EXPECT_EQ(Game::GetHintHave(), 0);
  CurrencyController::SetBalance(1050, false);
  EXPECT_EQ(Game::GetHintHave(), 10);
}

TEST_F(ProgressTest, ExtraWordThresholdFollowsTheBestLanguage) {
  InstallContent(300);
  struct Case {
    const char* lang;
    int unlocked;
    int threshold;
  };
  // The cases sit on both sides of each step: 5 words up to level 30, 10 up to 60, 20 up to 100,
  // then 25.
  const std::vector<Case> cases{{"en", 30, 5},  {"en", 31, 10}, {"en", 60, 10}, {"en", 61, 20},
                                {"en", 100, 20}, {"en", 101, 25}, {"fa", 31, 10}, {"ar", 101, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.unlocked));
    // Needed between cases because the best language decides. With English still at 101, the
    // Persian case at 31 would give 25 instead of 10.
    CPlayerPrefs::DeleteAll();
    // Another language at a low level does not lower the threshold.
    CPlayerPrefs::SetInt("keyCrossMaxLevelOridnal_es", 2);
    CPlayerPrefs::SetInt(std::string("keyCrossMaxLevelOridnal_") + c.lang, c.unlocked);
    EXPECT_EQ(Game::GetExtraWordThresHold(), c.threshold);
  }
  CPlayerPrefs::DeleteAll();
  EXPECT_EQ(Game::GetMaxUnlockLevelForAllLanguage(), 1);
}

// Words are exchanged in whole groups and the rest is kept. From 12, groups of 5 give 2 and leave
// 2; a second call gives 0 and keeps those 2; adding 3 makes 5, which gives 1 and leaves 0.
TEST_F(ProgressTest, ReceiveExtraWordsKeepsTheRemainder) {
  Game::SetExtraWordsCount(12);
  EXPECT_EQ(Game::ReceiveExtraWords(5), 2);
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 2);
  EXPECT_EQ(Game::ReceiveExtraWords(5), 0);
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 2);
  Game::IncreaseExtraWordsCount(3);
  EXPECT_EQ(Game::ReceiveExtraWords(5), 1);
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 0);
  EXPECT_EQ(Game::GetExtraWordBonus(), 100);
}

TEST_F(ProgressTest, LoginRewardFromTheSecondDay) {
  eng::Clock::SetNow(eng::Clock::FromLocal(2026, 5, 1));
  Game::SetFirstDateLoginIfNeeded();
  Game::SetLastDateLogin();
  EXPECT_FALSE(Game::ShouldRewardToday()) << "first day of play";
  EXPECT_EQ(Game::TotalDayLogin(), 1);
  // The total grows when the stored login day changes, so repeated starts on one day count once.
  Game::SetLastDateLogin();  // a return on the same day
  EXPECT_EQ(Game::TotalDayLogin(), 1);

  eng::Clock::SetNow(eng::Clock::FromLocal(2026, 5, 2));
  Game::SetFirstDateLoginIfNeeded();  // keeps the first day
  Game::SetLastDateLogin();
  // The second call must not overwrite the first day, since the first day of play is the one
  // without a reward.
  EXPECT_EQ(CPlayerPrefs::GetInt("FirstDateLogin", 0), eng::Clock::DayOfYear() - 1);
  EXPECT_TRUE(Game::ShouldRewardToday());
  Game::SetRewardedToday();
  EXPECT_FALSE(Game::ShouldRewardToday());
  EXPECT_EQ(Game::TotalDayLogin(), 2);
}

TEST_F(ProgressTest, LoginDaysAcrossTheYearBoundary) {
  eng::Clock::SetNow(eng::Clock::FromLocal(2026, 12, 31));
  Game::SetFirstDateLoginIfNeeded();
  Game::SetLastDateLogin();
  // Days are stored as day-of-year numbers without the year. The step from 365 to 1 must still
  // count as a new day, so the test for a new day is a difference, not a larger number.
  EXPECT_EQ(CPlayerPrefs::GetInt("LastDateLogin", 0), 365);
  eng::Clock::SetNow(eng::Clock::FromLocal(2027, 1, 1));
  Game::SetLastDateLogin();
  EXPECT_EQ(Game::TotalDayLogin(), 2) << "31 December and 1 January are different days";
  EXPECT_TRUE(Game::ShouldRewardToday());
  Game::SetRewardedToday();
  // Exactly one year later, on the same day of the year: taken as the same day.
  eng::Clock::SetNow(eng::Clock::FromLocal(2028, 1, 1));
  Game::SetLastDateLogin();
  EXPECT_EQ(Game::TotalDayLogin(), 2);
  EXPECT_FALSE(Game::ShouldRewardToday());
  // A leap year's last day (366) differs from day 1 again.
  eng::Clock::SetNow(eng::Clock::FromLocal(2028, 12, 31));
  Game::SetLastDateLogin();
  EXPECT_EQ(CPlayerPrefs::GetInt("LastDateLogin", 0), 366);
  EXPECT_EQ(Game::TotalDayLogin(), 3);
}

TEST_F(ProgressTest, ReviewAndPreferPrompts) {
  // The review prompt belongs to exact levels, not ranges: 27 shows it, while its neighbours 26
  // and 28 below do not.
  for (int level : {27, 58, 108, 203, 288, 388, 499, 693}) {
    Game::currentLevelOrdinal = level;
    EXPECT_TRUE(Game::CanShowReviewAlert()) << level;
  }
  for (int level : {1, 26, 28, 694}) {
    Game::currentLevelOrdinal = level;
    EXPECT_FALSE(Game::CanShowReviewAlert()) << level;
  }
  Game::currentLevelOrdinal = 27;
  Game::SetDidRate(true);
  EXPECT_FALSE(Game::CanShowReviewAlert());
  // A player who rated is asked for no opinion either.
  Game::currentLevelOrdinal = 6;
  // The dialog is drawn at random, so a single false would prove little: at one in ten it turns up
  // nine times out of ten anyway.
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(Game::ShouldShowPreferDialog());
  // Cleared again, otherwise the rating would block the dialog in the draws below and hide the
  // effect of the level.
  Game::SetDidRate(false);

  // One chance in ten, never at level 5 or below.
  eng::Random::Seed(7);
  Game::currentLevelOrdinal = 5;
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(Game::ShouldShowPreferDialog());
  Game::currentLevelOrdinal = 6;
  int shown = 0;
  for (int i = 0; i < 2000; ++i) shown += Game::ShouldShowPreferDialog() ? 1 : 0;
  // 2000 draws at one in ten average 200 with a standard deviation of about 13, so these bounds
  // lie about six deviations out. They catch a wrong chance without depending on the exact random
  // sequence.
  EXPECT_GT(shown, 120);
  EXPECT_LT(shown, 280);
  EXPECT_FALSE(Game::DoSetRatingAfterChoosing5Star());
  eng::RemoteSettings::SetBool("DoSetRatingAfterChoosing5Star", true);
  EXPECT_TRUE(Game::DoSetRatingAfterChoosing5Star());
}

TEST_F(ProgressTest, RemoteSettingsAndTheirDefaults) {
  InstallContent(100);
  EXPECT_EQ(Game::GetLevelReward(), 5);
  EXPECT_TRUE(Game::DoWeRewardLevel());
  // Ads and banners follow the unlocked level, each with its own starting point. By default 25
  // shows a banner but no ad, and 26 shows both.
  Game::SetUnlockedLevelOrdinal(25);
  EXPECT_FALSE(Game::WillShowAdFromThisLevel());
  EXPECT_TRUE(Game::WillShowBannerFromThisLevel());
  Game::SetUnlockedLevelOrdinal(10);
  EXPECT_FALSE(Game::WillShowBannerFromThisLevel());
  Game::SetUnlockedLevelOrdinal(26);
  EXPECT_TRUE(Game::WillShowAdFromThisLevel());
  eng::RemoteSettings::SetInt("LevelReward", 9);
  eng::RemoteSettings::SetBool("DoWeRewardLevel", false);
  // Moves the start of ads past the unlocked 26, so the answer that was true above turns false.
  eng::RemoteSettings::SetInt("WillShowAdFromThisLevel", 40);
  EXPECT_EQ(Game::GetLevelReward(), 9);
  EXPECT_FALSE(Game::DoWeRewardLevel());
  EXPECT_FALSE(Game::WillShowAdFromThisLevel());
}

TEST_F(ProgressTest, VideoRewardIsFiftyToSixty) {
  eng::Random::Seed(3);
  // The range check alone would pass for a range that is too narrow; seeing both ends shows that
  // 50 and 60 are both included.
  bool seen50 = false, seen60 = false;
  for (int i = 0; i < 2000; ++i) {
    int r = Game::GetVideoReward();
    ASSERT_GE(r, 50);
    ASSERT_LE(r, 60);
    seen50 |= r == 50;
    seen60 |= r == 60;
  }
  EXPECT_TRUE(seen50 && seen60);
}

TEST_F(ProgressTest, DevelopmentBuildRewardsAgain) {
  Game::SetLevelRewarded(3, 1);
  Game::SetChapterRewarded(1, 1);
  Game::isDevelopmentBuild = true;
  EXPECT_FALSE(Game::IsLevelRewarded(3));
  EXPECT_FALSE(Game::IsChapterRewarded(1));
  // The switch hides the stored rewards without erasing them, so level 3 counts as rewarded again
  // below. It must be off before the test ends, or later tests would inherit it.
  Game::isDevelopmentBuild = false;
  EXPECT_TRUE(Game::IsLevelRewarded(3));
}

// Counters a hand edit left at the largest int stay there instead of overflowing.
TEST_F(ProgressTest, CountersAtTheLargestIntStayThere) {
  CPlayerPrefs::SetInt(PrefKeys::NUM_FREE_HINT_USED, INT_MAX);
  CPlayerPrefs::SetInt(PrefKeys::NUMBER_OF_RUNS, INT_MAX);
  // One below the limit, so adding 5 would pass it: the counter must stop at INT_MAX, neither
  // wrapping nor refusing the whole addition.
  CPlayerPrefs::SetInt(PrefKeys::UNRECEIVED_EXTRA_WORDS, INT_MAX - 1);
  CPlayerPrefs::SetInt(PrefKeys::TOTAL_DAY_LOGIN, INT_MAX);
  // Makes the last login yesterday, so SetLastDateLogin tries to raise the full total. With
  // today's number stored it would leave the total alone and the limit would go untested.
  CPlayerPrefs::SetInt(PrefKeys::LAST_DATE_LOGIN, eng::Clock::DayOfYear() - 1);
  Game::IncreaseFreeHintsUsed();
  Game::IncreaseNumberOfRuns();
  Game::IncreaseExtraWordsCount(5);
  Game::SetLastDateLogin();
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0), INT_MAX);
  EXPECT_EQ(Game::GetNumberOfRuns(), INT_MAX);
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), INT_MAX);
  EXPECT_EQ(Game::TotalDayLogin(), INT_MAX);
}

// The development switch opens levels for its run only: the stored progress is the player's.
TEST_F(ProgressTest, TheDevelopmentUnlockStaysInMemory) {
  // More levels than the 1000 the switch opens, so the content cap does not interfere. Stored 5
  // then reads as 1000, while stored 1200 keeps its higher value.
  InstallContent(1500);
  for (int stored : {5, 1200}) {
    SCOPED_TRACE(stored);
    Game::SetUnlockedLevelOrdinal(stored);
    Game::isDevelopmentBuild = true;
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), std::max(stored, 1000));
    Game::isDevelopmentBuild = false;
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), stored);
  }
}

TEST_F(ProgressTest, SettersAreDurableAtOnce) {
  // Every setter has saved by the time it returns: a second connection sees the values.
  CurrencyController::ChangeBalanceBy(-100, false);
  Game::SetXP(77);
  Game::IncreaseNumberOfRuns();
  eng::Prefs::Close();
  eng::Prefs::Open(PrefsFile());
  // The stored result of the default 600 minus 100.
  EXPECT_EQ(CurrencyController::GetBalance(), 500);
  EXPECT_EQ(Game::GetXP(), 77);
  EXPECT_EQ(Game::GetNumberOfRuns(), 1);
}

// ---- The options cache ----

class GameOptionsTest : public ProgressEnv {};

TEST_F(GameOptionsTest, NoFileGivesBothSwitchesOnAndSaveRoundTrips) {
  EXPECT_FALSE(GameOptions::options().soundOff);
  EXPECT_FALSE(GameOptions::options().musicOff);
  // Reading the options must not create the file; that is left to Save.
  EXPECT_FALSE(std::filesystem::exists(Dir() / "go.dat"));
  GameOptions::options().musicOff = true;
  ASSERT_TRUE(GameOptions::Save());
  EXPECT_TRUE(std::filesystem::exists(Dir() / "go.dat"));
  // Drops the copy in memory so the next access loads the file. Without this the checks would see
  // the value set above even if Save had written nothing.
  GameOptions::ResetLoaded();
  EXPECT_TRUE(GameOptions::options().musicOff);
  EXPECT_FALSE(GameOptions::options().soundOff);
}

TEST_F(GameOptionsTest, AFileThatDoesNotDecodeIsNoRecord) {
  GameOptions on;
  on.soundOff = true;
  on.musicOff = true;
  const std::string good = CacheUtil<GameOptions>::Encode(on);
  // Each copy gets one wrong byte, in the magic at 0, the version at 4 or a flag at 8, so each
  // check in the decoder is tested by itself. The list below adds empty, foreign, cut short and
  // one byte too long.
  std::string badMagic = good, badVersion = good, badFlag = good;
  badMagic[0] = 'X';
  badVersion[4] = 9;
  badFlag[8] = 7;
  const std::vector<std::string> broken{"", "garbage", good.substr(0, 9), good + "x", badMagic, badVersion, badFlag};
  for (const std::string& bytes : broken) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    ASSERT_TRUE(eng::Files::WriteData("go.dat", bytes));
    EXPECT_FALSE(CacheUtil<GameOptions>::Load(GameOptions::DATA_FILE).has_value());
    // The valid record has both switches off, so a loader that kept part of a broken one would
    // show up as true here.
    GameOptions loaded = GameOptions::LoadOptions();
    EXPECT_FALSE(loaded.soundOff);
    EXPECT_FALSE(loaded.musicOff);
  }
  // The same path with the intact bytes loads, which shows that the bytes caused the failures
  // above.
  ASSERT_TRUE(eng::Files::WriteData("go.dat", good));
  auto loaded = CacheUtil<GameOptions>::Load(GameOptions::DATA_FILE);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(loaded->soundOff && loaded->musicOff);
}

TEST_F(GameOptionsTest, FallbackFileIsCopiedToTheCachedDirectory) {
  const auto cached = Dir() / "cache";
  GameOptions on;
  on.soundOff = true;
  // Written while no cached directory is set, so the file lands in the data folder and serves as
  // the fallback.
  ASSERT_TRUE(eng::Files::WriteData("go.dat", CacheUtil<GameOptions>::Encode(on)));
  CacheFiles::SetCachedDir(cached.string());
  auto loaded = CacheUtil<GameOptions>::Load("/go.dat");
  ASSERT_TRUE(loaded.has_value());
  EXPECT_TRUE(loaded->soundOff);
  EXPECT_TRUE(std::filesystem::exists(cached / "go.dat"));
  // Saving goes to the cached directory.
  on.soundOff = false;
  on.musicOff = true;
  ASSERT_TRUE(CacheUtil<GameOptions>::Save(on, "/go.dat"));
  loaded = CacheUtil<GameOptions>::Load("/go.dat");
  ASSERT_TRUE(loaded.has_value());
  // The old file in the data folder still has music on, so true here shows that the cached copy is
  // the one read first.
  EXPECT_TRUE(loaded->musicOff);
}

}  // namespace
}  // namespace wf
