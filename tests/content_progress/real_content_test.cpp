// The level state over the built-in content of every language: found words come back after a
// restart, and a stored state still fits the level it was stored for.
#include <string>

#include <gtest/gtest.h>

#include "content/game_init.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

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

INSTANTIATE_TEST_SUITE_P(Languages, RealContentTest, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"));

}  // namespace
}  // namespace wf
