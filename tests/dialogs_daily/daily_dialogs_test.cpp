// The daily puzzle through the real screens (headless, the clock fixed on 20 March 2027): the
// home button's three states, the calendar's days and picture, today played through the
// calendar, a missed day bought with diamonds or a watched video (the local ad service), the
// back key, the solved day's dialog, and the journey's state as it was after a daily and back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/currency.h"
#include "content/utils.h"
#include "core/ads_status.h"
#include "dialogs/daily/daily_picture.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "tests/dialogs_daily/daily_fixture.h"

namespace wf::scene_test {
namespace {

std::string TermOf(eng::ui::Text* t) {
  auto* loc = t ? t->GetComponent<eng::ui::LocalizedText>() : nullptr;
  return loc ? loc->term() : std::string();
}
std::string Param(eng::ui::Text* t, const std::string& name) {
  auto* loc = t ? t->GetComponent<eng::ui::LocalizedText>() : nullptr;
  if (!loc) return {};
  auto it = loc->parameters().find(name);
  return it == loc->parameters().end() ? std::string() : it->second;
}

class DailyScreens : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = TmpRoot() / ("daily_dialogs_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(world_.Prepare("en", dataDir_));
    EventHooks::SetCustomEventSink([this](const std::string& name, const std::optional<EventHooks::EventParams>&) {
      events_.push_back(name);
    });
    ASSERT_TRUE(StartAtHome());
    home_ = HomeController::instance;
    ASSERT_NE(home_, nullptr);
  }
  void TearDown() override {
    EventHooks::SetCustomEventSink(nullptr);
    world_.Stop();
    std::filesystem::remove_all(dataDir_);
  }
  static DialogController* Dialogs() { return DialogController::Instance(); }
  template <class D>
  static D* CurrentAs() {
    return Dialogs() ? dynamic_cast<D*>(Dialogs()->GetCurrentDialog()) : nullptr;
  }
  void Tap(eng::Component* c) {
    ASSERT_NE(c, nullptr);
    player_.Tap(c->gameObject());
  }
  DailyCalendarDialog* TapDailyButton() {
    player_.Tap(home_->dailyButton->gameObject());
    ScenePlayer::Seconds(0.8f);
    return CurrentAs<DailyCalendarDialog>();
  }
  // A day of March (or, from 100 on, a day number).
  void TapDay(DailyCalendarDialog* c, int day) {
    const int cell = c->CellOfDay(day < 100 ? DayOf(day) : day);
    ASSERT_GE(cell, 0) << day;
    Tap(c->cells[static_cast<size_t>(cell)].button);
    ScenePlayer::Seconds(0.4f);
  }
  int Count(const std::string& event) const { return static_cast<int>(std::count(events_.begin(), events_.end(), event)); }

  SceneWorld world_;
  ScenePlayer player_{world_};
  std::filesystem::path dataDir_;
  HomeController* home_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(DailyScreens, TheHomeButtonShowsTodaysStateAndTheStreak) {
  const int today = DayOf(kDailyDay);
  ASSERT_TRUE(home_->dailyButton->gameObject()->activeInHierarchy());
  struct Step {
    const char* what;
    std::function<void()> act;
    const char* term;
    bool dot, check;
    const char* streak;
  } const steps[] = {
      {"new", [] {}, "New puzzle!", true, false, "0"},
      {"in progress",
       [&] {
         Daily::StartDay(today, today);
         Game::levelState.FoundAnswer(0);
         Game::SaveLevelState(Game::levelState);
         Daily::LeaveDaily();
       },
       "In progress", false, false, "0"},
      {"solved (yesterday too)",
       [&] {
         Daily::MarkSolved(today - 1, today, false);
         Daily::MarkSolved(today, today, false);
       },
       "Solved!", false, true, "2"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    ScenePlayer::Seconds(0.6f);  // the button looks again twice a second
    EXPECT_EQ(TermOf(home_->dailyStateText), s.term);
    EXPECT_EQ(home_->dailyNewBadge->activeSelf(), s.dot);
    EXPECT_EQ(home_->dailySolvedMark->activeSelf(), s.check);
    EXPECT_EQ(Param(home_->dailyStreakText, "num"), s.streak);
  }
  // Midnight: a new day, new again; the run of two stays until that day ends.
  SetDailyClock(kDailyYear, kDailyMonth, kDailyDay + 1, 0);
  ScenePlayer::Seconds(0.6f);
  EXPECT_EQ(TermOf(home_->dailyStateText), "New puzzle!");
  EXPECT_EQ(Param(home_->dailyStreakText, "num"), "2");
}

TEST_F(DailyScreens, TheCalendarShowsTheMonthAndTodayIsPlayedFromIt) {
  HalfAMonth();
  DailyCalendarDialog* c = TapDailyButton();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Count("DailyOpen"), 1);
  EXPECT_EQ(c->shownYear(), kDailyYear);
  EXPECT_EQ(c->shownMonth(), kDailyMonth);
  EXPECT_EQ(TermOf(c->monthText), "Month March");
  EXPECT_EQ(Param(c->monthText, "num"), "2027");
  EXPECT_EQ(Param(c->streakText, "num"), "5");
  EXPECT_EQ(Param(c->tilesText, "x"), "15");
  EXPECT_EQ(c->picture->coveredCount(), 15) << "half the picture";
  // English weeks start on Sunday: 1 March 2027 is a Monday, the grid's second cell.
  EXPECT_EQ(c->DayOfCell(0), std::nullopt);
  EXPECT_EQ(c->DayOfCell(1), DayOf(1));
  EXPECT_EQ(TermOf(c->weekdayTexts[0]), "Weekday Sunday");
  const std::map<int, const DailyCalendarDialog::DayLook*> looks = {
      {1, &c->solvedLook}, {4, &c->missedLook}, {14, &c->boughtLook}, {20, &c->todayLook}, {21, &c->futureLook}};
  for (const auto& [d, look] : looks)
    EXPECT_EQ(c->cells[static_cast<size_t>(c->CellOfDay(DayOf(d)))].face->color, look->face) << "day " << d;
  // A solved day and a future one only say why.
  TapDay(c, 2);
  EXPECT_EQ(c->note(), "You already solved this day");
  TapDay(c, 25);
  EXPECT_EQ(c->note(), "This day has not come yet");
  // The month before: its days are gone, and the arrow back to this month.
  Tap(c->prevButton);
  EXPECT_EQ(c->shownMonth(), 2);
  EXPECT_FALSE(c->playButton->gameObject()->activeSelf());
  TapDay(c, Daily::DayNumber({2027, 2, 10}));
  EXPECT_EQ(c->note(), "This day is over");
  EXPECT_FALSE(c->offered());
  Tap(c->nextButton);
  EXPECT_EQ(c->shownMonth(), 3);

  Tap(c->playButton);
  ASSERT_TRUE(WaitForDailyBoard());
  EXPECT_EQ(*Game::levelState.gameLevel.dailyDay, DayOf(kDailyDay));
  EXPECT_EQ(Count("DailyStart"), 1);
  MainController* play = MainController::instance;
  EXPECT_EQ(TermOf(play->levelText), "Daily Puzzle");
  EXPECT_EQ(TermOf(play->titleText), "Date March");
  EXPECT_EQ(Param(play->titleText, "num"), "20");
  EXPECT_TRUE(play->dailyBadge->activeSelf());
  // The month's picture behind the board.
  int chapter = 0;
  std::string url;
  ASSERT_TRUE(Game::CurrentLandmark(chapter, url));
  EXPECT_EQ(url, Daily::PictureOfMonth(kDailyYear, kDailyMonth).url);
  EXPECT_EQ(play->lastUsedPath, url);
}

TEST_F(DailyScreens, AMissedDayIsBoughtOnceWithDiamondsOrAWatchedVideo) {
  HalfAMonth();
  CurrencyController::SetBalance(100, false);
  DailyCalendarDialog* c = TapDailyButton();
  ASSERT_NE(c, nullptr);
  TapDay(c, 4);
  ASSERT_EQ(c->offered(), DayOf(4));
  EXPECT_EQ(Param(c->buyPriceText, "num"), "60");
  EXPECT_EQ(TermOf(c->buyDateText), "Date March");
  // The back key closes the offer first, then the calendar stays.
  eng::ui::AppInput::FireBack();
  ScenePlayer::Frames(2);
  EXPECT_FALSE(c->offered());
  EXPECT_EQ(CurrentAs<DailyCalendarDialog>(), c);

  // Not enough diamonds for a second one after the first.
  CurrencyController::SetBalance(70, false);
  TapDay(c, 4);
  Tap(c->buyDiamondsButton);
  ASSERT_TRUE(WaitForDailyBoard());
  EXPECT_EQ(*Game::levelState.gameLevel.dailyDay, DayOf(4));
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_EQ(Daily::StateOf(DayOf(4), DayOf(kDailyDay)), Daily::DayState::Bought);
  EXPECT_EQ(Count("DailyMissedDayBought"), 1);

  SceneHelper::GotoHomeScene(false);
  ASSERT_TRUE(WaitForScene(SceneHelper::kHome));
  ScenePlayer::Seconds(1.0f);  // the local ad service fills a video
  home_ = HomeController::instance;
  c = TapDailyButton();
  ASSERT_NE(c, nullptr);
  TapDay(c, 4);
  EXPECT_TRUE(Daily::IsPlayingDaily()) << "a bought day is played without paying again";
  ASSERT_TRUE(WaitForDailyBoard());
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  SceneHelper::GotoHomeScene(false);
  ASSERT_TRUE(WaitForScene(SceneHelper::kHome));
  ScenePlayer::Seconds(1.0f);
  home_ = HomeController::instance;
  c = TapDailyButton();
  ASSERT_NE(c, nullptr);
  TapDay(c, 5);
  Tap(c->buyDiamondsButton);
  EXPECT_EQ(c->note(), "Not enough diamonds");
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  ASSERT_TRUE(AdsStatus::IsVideoReady()) << "the local ad service has a video";
  ASSERT_TRUE(c->buyVideoButton->gameObject()->activeInHierarchy());
  Tap(c->buyVideoButton);
  ScenePlayer::Seconds(6.0f);  // the video plays to its end and rewards
  ASSERT_TRUE(WaitForDailyBoard());
  EXPECT_EQ(*Game::levelState.gameLevel.dailyDay, DayOf(5));
  EXPECT_EQ(CurrencyController::GetBalance(), 10) << "the video paid the day, not diamonds";
  EXPECT_EQ(Count("DailyMissedDayBought"), 2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing(DialogType::FreeHintCollectDialog)) << "no free diamonds for that video";
}

TEST_F(DailyScreens, ADailyRoundTripLeavesTheJourneyAsItWas) {
  // The journey: level 3, one answer found.
  Game::SetUnlockedLevelOrdinal(3);
  home_->GoToCurrentGame();
  ASSERT_TRUE(eng::Engine::RunUntil([] { return LayoutWords::instance && LayoutWords::instance->levelShown; }, kDt, 300));
  LayoutWords::instance->CheckAnswer(Game::levelState.gameLevel.answers[0]);
  ScenePlayer::Seconds(1.5f);
  const std::string journeyKey = Game::LevelStateKey(Game::levelState);
  const std::string journeyState = CPlayerPrefs::GetString(journeyKey);
  const std::string board = BoardSnapshot();
  const int xp = Game::GetXP();
  SceneHelper::GotoHomeScene(false);
  ASSERT_TRUE(WaitForScene(SceneHelper::kHome));
  home_ = HomeController::instance;

  // Today's daily and a bought day, solved on the board: their own dialog (the diamonds paid
  // with the solve) goes home by its continue, or by the back key as a level's clear dialog does.
  Daily::UnlockMissedDayByVideo(DayOf(4), DayOf(kDailyDay));
  for (const char* exit : {"continue", "back key"}) {
    SCOPED_TRACE(exit);
    const bool viaContinue = std::string(exit) == "continue";
    const int day = viaContinue ? DayOf(kDailyDay) : DayOf(4);
    DailyCalendarDialog* c = TapDailyButton();
    ASSERT_NE(c, nullptr);
    if (viaContinue)
      Tap(c->playButton);
    else
      TapDay(c, 4);
    ASSERT_TRUE(WaitForDailyBoard());
    EXPECT_EQ(*Game::levelState.gameLevel.dailyDay, day);
    const int balance = CurrencyController::GetBalance();
    const auto answers = Game::levelState.gameLevel.answers;
    for (const auto& a : answers)
      if (!LayoutWords::instance->GameFinished) LayoutWords::instance->CheckAnswer(a);
    ASSERT_TRUE(LayoutWords::instance->GameFinished);
    EXPECT_TRUE(Daily::IsSolved(day));
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 25) << "paid with the solve";
    ASSERT_TRUE(eng::Engine::RunUntil([] { return CurrentAs<DailyClearDialog>() != nullptr; }, kDt, 600));
    auto* clear = CurrentAs<DailyClearDialog>();
    EXPECT_EQ(clear->currentParam->reward, 25);
    EXPECT_EQ(clear->currentParam->day, day);
    ScenePlayer::Seconds(1.5f);
    if (viaContinue) {
      Tap(clear->continueButton);
    } else {
      eng::ui::AppInput::FireBack();
      ScenePlayer::Frames(1);
    }
    ASSERT_TRUE(WaitForScene(SceneHelper::kHome));
    home_ = HomeController::instance;
    ScenePlayer::Seconds(0.6f);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 25) << "nothing more on the way home";
  }
  EXPECT_EQ(Count("DailySolved"), 2);
  EXPECT_EQ(TermOf(home_->dailyStateText), "Solved!");

  // The journey as it was: the same level, the same saved state, the same board.
  EXPECT_FALSE(Daily::IsPlayingDaily());
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 3);
  EXPECT_EQ(Game::GetXP(), xp);
  EXPECT_EQ(CPlayerPrefs::GetString(journeyKey), journeyState);
  HomeController::instance->GoToCurrentGame();
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] { return LayoutWords::instance && LayoutWords::instance->levelShown && !Daily::IsPlayingDaily(); }, kDt, 300));
  ScenePlayer::Seconds(0.5f);
  EXPECT_EQ(BoardSnapshot(), board);
  EXPECT_EQ(TermOf(MainController::instance->levelText), "Level {[num]}");
  EXPECT_FALSE(MainController::instance->dailyBadge->activeSelf());
}

}  // namespace
}  // namespace wf::scene_test
