#pragma once
// The daily puzzle over the real scenes: a game started up to the home screen on a fixed day,
// and the moments the tests and the screenshots set up (a month half solved, today in
// progress, today solved).
#include <chrono>
#include <string>

#include "content/daily.h"
#include "content/player_prefs.h"
#include "dialogs/daily/daily_dialogs.h"
#include "dialogs/dialog_controller.h"
#include "engine/services/clock.h"
#include "screens/home_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {

// 20 March 2027, a Saturday, at noon.
inline constexpr int kDailyYear = 2027, kDailyMonth = 3, kDailyDay = 20;

inline int DayOf(int day) { return Daily::DayNumber({kDailyYear, kDailyMonth, day}); }

inline void SetDailyClock(int year = kDailyYear, int month = kDailyMonth, int day = kDailyDay, int hour = 12) {
  eng::Clock::SetNow(eng::Clock::FromLocal(year, month, day, hour));
}

inline bool WaitForDailyBoard() {
  return eng::Engine::RunUntil(
      [] {
        ScenesController* sc = ScenesController::Instance();
        return sc && !sc->IsSceneLoading && MainController::instance && LayoutWords::instance &&
               LayoutWords::instance->levelShown && Daily::IsPlayingDaily();
      },
      kDt, 300);
}

// The first run's language chooser is behind the player: the game goes straight to home.
inline bool StartAtHome() {
  LanguageUtils::SetShownLanguageDialog(1);
  SetDailyClock();
  scenes::LoadFirstScene();
  const bool home = WaitForScene(SceneHelper::kHome);
  ScenePlayer::Seconds(0.8f);
  return home;
}

// March 2027 half solved: days 1-3, 6-12 and 15-19 (15 of 31, half the picture), 14 bought,
// 4, 5 and 13 missed; the streak is the five days up to yesterday.
inline void HalfAMonth() {
  for (int d : {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 15, 16, 17, 18, 19}) Daily::MarkSolved(DayOf(d), DayOf(kDailyDay), false);
  CPlayerPrefs::SetInt(PrefKeys::DailyBoughtKey("2027-03", LanguageUtils::GetGameLanguageCode()), 1 << 13);
}

inline DailyCalendarDialog* OpenCalendar() {
  if (!HomeController::instance) return nullptr;
  HomeController::instance->OnDailyClicked();
  ScenePlayer::Seconds(0.8f);
  DialogController* dialogs = DialogController::Instance();
  return dialogs ? dynamic_cast<DailyCalendarDialog*>(dialogs->GetCurrentDialog()) : nullptr;
}

}  // namespace wf::scene_test
