// Screenshots of the daily puzzle in a real window (run it under xvfb-run): the home screen's
// daily button new, in progress and solved; the calendar with half of its month's picture
// uncovered, and with the offer of a missed day; a daily puzzle in play; the solved day's
// dialog; the gallery. In English, Arabic and Russian, portrait and landscape.
// Usage: daily_shots [OUT_DIR] [--headless] [--only NAME]
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/dialogs_daily/daily_fixture.h"
#include "tests/play_scene/shot_program.h"

using namespace wf;
using namespace wf::scene_test;

namespace {

// Filled by main before the first shot; Take reads the name filter and the output folder from it.
ShotArgs args;

enum class Moment { HomeNew, HomeInProgress, HomeSolved, Calendar, Offer, Playing, Solved, Gallery };

struct DailyShot {
  std::string name;
  std::string lang;
  Moment moment;
  bool landscape = false;
};

// Describes one picture as a Shot: its setup brings the game to the wanted moment, its ready check
// passes on whether that worked, and TakeShot does the rest. A shot left out by the name filter
// returns true, so it does not count as failed.
bool Take(const DailyShot& ds) {
  if (!args.Wanted(ds.name)) return true;
  Shot shot{.lang = ds.lang,
            .data = TmpRoot() / ("daily_shots_" + ds.name),
            .file = args.out / ("daily_" + ds.name + ".png"),
            .playScreen = false};
  if (ds.landscape) std::swap(shot.width, shot.height);
  // Shared by reference between the two lambdas below, so it has to live until TakeShot returns.
  // It starts false: a setup that stops early leaves the shot not ready.
  bool ok = false;
  shot.setup = [&](ScenePlayer& player) {
    ok = StartAtHome();
    if (!ok) return;
    const int today = DayOf(kDailyDay);
    switch (ds.moment) {
      case Moment::HomeNew:
        break;
      case Moment::HomeInProgress:
        // One answer is marked as found and saved while the day is still in play; leaving it then
        // puts the home screen in front of a begun but unsolved day.
        Daily::StartDay(today, today);
        Game::levelState.FoundAnswer(0);
        Game::SaveLevelState(Game::levelState);
        Daily::LeaveDaily();
        break;
      case Moment::HomeSolved:
      case Moment::Solved:
        HalfAMonth();
        // For Solved the day stays open here, because its answers are played through the board
        // further down and the dialog comes from that.
        if (ds.moment == Moment::HomeSolved) Daily::MarkSolved(today, today, false);
        break;
      case Moment::Calendar:
      case Moment::Offer:
      case Moment::Gallery:
        HalfAMonth();
        break;
      case Moment::Playing:
        break;
    }
    ScenePlayer::Seconds(0.7f);  // the daily button looks again
    if (ds.moment == Moment::Calendar || ds.moment == Moment::Offer || ds.moment == Moment::Gallery) {
      DailyCalendarDialog* calendar = OpenCalendar();
      ok = calendar != nullptr;
      if (ok && ds.moment == Moment::Offer) {
        // The cell has to be looked up by day, as its index depends on where the month starts in
        // the grid.
        player.Tap(calendar->cells[static_cast<size_t>(calendar->CellOfDay(DayOf(13)))].button->gameObject());
        ScenePlayer::Seconds(0.5f);
        ok = calendar->offered().has_value();
      }
      // The days are marked after the calendar has opened but before the gallery is, so the
      // gallery is built with them. 2027 is no leap year, so 28 days complete the month.
      if (ok && ds.moment == Moment::Gallery) {
        // February whole: the gallery holds it.
        for (int d = 1; d <= 28; ++d) Daily::MarkSolved(Daily::DayNumber({2027, 2, d}), today, false);
        player.Tap(calendar->galleryButton->gameObject());
        ScenePlayer::Seconds(0.8f);
      }
    }
    if (ds.moment == Moment::Playing || ds.moment == Moment::Solved) {
      HomeController::instance->GoToDaily(today);
      ok = WaitForDailyBoard();
      ScenePlayer::Seconds(0.8f);
      if (ok && ds.moment == Moment::Playing) TwoWordsAndAHint(player);
      if (ok && ds.moment == Moment::Solved) {
        // A copy, so the loop does not depend on the level state that CheckAnswer works on.
        const auto answers = Game::levelState.gameLevel.answers;
        for (const auto& a : answers) {
          if (LayoutWords::instance->GameFinished) break;
          LayoutWords::instance->CheckAnswer(a);
        }
        ScenePlayer::Seconds(4.5f);
        DialogController* dialogs = DialogController::Instance();
        ok = dialogs && dynamic_cast<DailyClearDialog*>(dialogs->GetCurrentDialog()) != nullptr;
      }
    }
  };
  shot.ready = [&] { return ok; };
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv);
  eng::log::SetMinLevel(eng::log::Level::Warning);
  std::vector<DailyShot> shots;
  // Five moments in two orientations and three in portrait give 13 shots a language, 39 in total.
  for (const char* lang : {"en", "ar", "ru"}) {
    for (bool landscape : {false, true}) {
      const std::string l = std::string(lang) + (landscape ? "_landscape" : "");
      shots.push_back({"home_new_" + l, lang, Moment::HomeNew, landscape});
      shots.push_back({"home_in_progress_" + l, lang, Moment::HomeInProgress, landscape});
      shots.push_back({"home_solved_" + l, lang, Moment::HomeSolved, landscape});
      shots.push_back({"calendar_" + l, lang, Moment::Calendar, landscape});
      shots.push_back({"playing_" + l, lang, Moment::Playing, landscape});
    }
    shots.push_back({"offer_" + std::string(lang), lang, Moment::Offer, false});
    shots.push_back({"solved_" + std::string(lang), lang, Moment::Solved, false});
    shots.push_back({"gallery_" + std::string(lang), lang, Moment::Gallery, false});
  }
  int failed = 0;
  // A failed shot does not stop the run; the remaining ones are still taken and the exit code
  // reports the failure at the end.
  for (const DailyShot& s : shots) failed += Take(s) ? 0 : 1;
  return failed == 0 ? 0 : 1;
}
