// The daily puzzle played by the bot through the real input path, in every language: from the
// home screen the daily button, today's play button in the calendar, every answer dragged over
// the wheel's letter boxes, the solved day's continue back home; then the clock moves on to the
// next day, three days running. Each day pays 25 diamonds once, the streak grows to three, and
// the journey stays where it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <string>

#include "content/currency.h"
#include "content/daily.h"
#include "content/player_prefs.h"
#include "content/text_utils.h"
#include "flow/game_manager_script.h"
#include "tests/dialogs_daily/daily_fixture.h"

namespace wf::scene_test {
namespace {

class DailyPlayThrough : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { world_.Stop(); }
  SceneWorld world_;
};

TEST_P(DailyPlayThrough, ThreeDaysRunningThroughTheWheel) {
  const std::string lang = GetParam();
  const auto dataDir = TmpRoot() / ("daily_bot_" + lang + "_" + std::to_string(::getpid()));
  ASSERT_TRUE(world_.Prepare(lang, dataDir));
  ASSERT_TRUE(StartAtHome());
  ASSERT_TRUE(Daily::HasDailies());
  const int balance = CurrencyController::GetBalance();
  const std::string journeyKey = PrefKeys::LevelStateKey(0, lang);

  auto* bot = eng::GameObject::Create("daily bot", DonotDestroyOnLoad::PersistentRoot())->AddComponent<scenes::PlayBot>();
  bot->playsDaily = true;
  bot->autoAdvance = false;
  std::set<std::u16string> wheels;
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const int today = Daily::Today();
    EXPECT_EQ(today, DayOf(kDailyDay) + k);
    const bool done = eng::Engine::RunUntil(
        [&] {
          if (Daily::IsPlayingDaily()) wheels.insert(Game::levelState.gameLevel.letters);
          eng::Scene* s = eng::SceneManager::GetActiveScene();
          return bot->stuck || (bot->dailiesContinued == k + 1 && s && s->name() == SceneHelper::kHome);
        },
        kDt, 40000);
    ASSERT_TRUE(done) << "day " << k + 1 << " not finished";
    ASSERT_FALSE(bot->stuck);
    EXPECT_TRUE(Daily::IsSolved(today));
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 25 * (k + 1)) << "each day paid once";
    EXPECT_EQ(Daily::Streak(today), k + 1);
    // The next morning.
    eng::Clock::Advance(std::chrono::hours(24));
    ScenePlayer::Seconds(0.6f);
  }
  EXPECT_EQ(wheels.size(), 3u) << "three days, three puzzles";
  size_t answers = 0;
  for (int k = 0; k < 3; ++k) {
    const CrossGameLevel level = Daily::GetDailyLevel(DayOf(kDailyDay) + k);
    EXPECT_TRUE(wheels.count(level.letters)) << "the day's own puzzle";
    answers += level.answers.size();
  }
  // Every answer through the wheel (a crossing may fill a last one by itself).
  EXPECT_GE(static_cast<size_t>(bot->wordsPlayed), answers - 3);
  EXPECT_LE(static_cast<size_t>(bot->wordsPlayed), answers);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 1) << "the journey where it was";
  EXPECT_FALSE(CPlayerPrefs::HasKey(journeyKey));
  EXPECT_EQ(bot->dailiesContinued, 3);
  eng::Destroy(bot->gameObject());
  std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyPlayThrough, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf::scene_test
