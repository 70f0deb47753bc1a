// The level state over the built-in content of every language: found words come back after a
// restart, and a stored state still fits the level it was stored for.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "content/daily.h"
#include "content/game_init.h"
#include "content/level_check.h"
#include "content/text_utils.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

std::u16string Sorted(std::u16string s) {
  std::sort(s.begin(), s.end());
  return s;
}

class RealContentTest : public testing::ProgressEnv, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealContentTest, FoundWordsComeBackAtTheNextStart) {
  const std::string lang = GetParam();
  if (!eng::Resources::Exists("game_data/" + lang)) GTEST_SKIP() << "no built-in content in " << eng::Resources::Root();
  LanguageUtils::SetSelectedLanguage(lang);
  Game::Init();
  ASSERT_EQ(Game::currentLevelOrdinal, 1);
  ASSERT_GT(Game::GetTotalLevelsOrdinal(), 30);

  // Level 30: two answers found, an extra word if the level has one, a hint.
  Game::SetUnlockedLevelOrdinal(30);
  Game::currentLevelOrdinal = 30;
  Game::LoadCurrentLevelState();
  LevelState& s = Game::levelState;
  ASSERT_GE(s.gameLevel.answers.size(), 2u);
  s.FoundAnswer(0);
  Game::SaveLevelState(s);
  s.FoundAnswer(1);
  Game::SaveLevelState(s);
  const bool hasExtra = !s.gameLevel.extraWords.empty();
  if (hasExtra) {
    s.FoundExtra(0);
    Game::SaveLevelState(s);
  }
  if (!s.IsSolved()) {
    Pair hint = s.GetLetterToReveal();
    s.RevealLetter(hint.x, hint.y);
    Game::SaveLevelState(s);
  }
  const LevelState before = s;
  const auto dict = Game::wordsForDict;

  Game::levelState = LevelState();
  Game::wordsForDict.clear();
  Game::hasGameData = false;
  eng::log::Capture log;
  Game::Init();
  EXPECT_FALSE(log.Contains("incosistent")) << log.Text();
  EXPECT_EQ(Game::currentLevelOrdinal, 30);
  EXPECT_EQ(Game::levelState.gameLevel.extraWords, before.gameLevel.extraWords) << "the same order every run";
  EXPECT_EQ(Game::levelState.shownLetters, before.shownLetters);
  EXPECT_EQ(Game::levelState.extraSolved, before.extraSolved);
  EXPECT_EQ(Game::wordsForDict.size(), dict.size());
  EXPECT_EQ(Game::levelState.GetUnleashedExtraCount(), hasExtra ? 1 : 0);
}

// Every daily puzzle of the built-in content is a level the board lays out, with a letter set of
// its own (no journey level's, no other day's), and each of its months has a built-in picture.
TEST_P(RealContentTest, TheBuiltInDailiesArePlayableAndDistinctFromTheJourney) {
  const std::string lang = GetParam();
  if (!eng::Resources::Exists("game_data/" + lang)) GTEST_SKIP() << "no built-in content in " << eng::Resources::Root();
  LanguageUtils::SetSelectedLanguage(lang);
  Game::Init();
  ASSERT_TRUE(Daily::HasDailies());
  const auto& data = Game::gameData();
  ASSERT_GE(data.dailies_size(), 366);
  std::set<std::u16string> keys;
  for (const auto& level : data.levels()) keys.insert(Sorted(TextUtils::Utf8ToUtf16(level.letters())));
  const size_t journeyKeys = keys.size();
  for (const auto& d : data.dailies()) {
    const CrossGameLevel level = Daily::GetDailyLevel(d.day());
    const std::string date = Daily::DateText(Daily::DateOfDay(d.day()));
    ASSERT_EQ(LevelBoardProblem(level), "") << lang << " " << date;
    EXPECT_GE(level.answers.size(), 8u) << date;
    EXPECT_TRUE(keys.insert(Sorted(level.letters)).second) << lang << " " << date << " repeats a letter set";
    for (const auto& a : level.answers)
      EXPECT_EQ(std::find(level.extraWords.begin(), level.extraWords.end(), a), level.extraWords.end());
    const auto picture = Daily::PictureOfMonth(Daily::DateOfDay(d.day()).year, Daily::DateOfDay(d.day()).month);
    ASSERT_FALSE(picture.url.empty()) << date;
    EXPECT_TRUE(eng::Resources::Exists(picture.url.substr(0, picture.url.find('.')))) << picture.url;
  }
  EXPECT_EQ(keys.size(), journeyKeys + static_cast<size_t>(data.dailies_size()));
}

INSTANTIATE_TEST_SUITE_P(Languages, RealContentTest, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"));

}  // namespace
}  // namespace wf
