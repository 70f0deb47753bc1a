// The daily puzzle's model: the calendar, the player's day under a moved clock and another
// time zone, the puzzles of the content, the payments as single steps, tiles, streak, gallery.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/currency.h"
#include "content/daily.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

using Daily::DayState;

// Runs the daily puzzle's rules against a clock that the tests move, a temporary preference store
// and puzzles made here. Days are whole numbers counted from 1970-01-01, and most calls take both
// the day in question and today, so a test can ask about any pair. A typical test installs the
// content, sets the clock, then solves or buys days and checks the day's state, the balance and
// the reported events. The kill tests repeat a payment in a child process that is stopped at
// successive writes, to show that a half-made payment never stays in the store.
constexpr int kJan1 = 20819;  // 2027-01-01

// Dailies for `count` days from `firstDay`: the "tea" level, told apart by its carried index
// (the day it was made for).
void AddDailies(DataStuff::GameData& data, int firstDay, int count) {
  // The level is built once in a separate container and copied into each daily, so the journey's
  // levels in data are not touched.
  DataStuff::GameData levels;
  testing::AddTeaLevels(levels, 1);
  for (int k = 0; k < count; ++k) {
    auto* daily = data.add_dailies();
    daily->set_day(firstDay + k);
    *daily->mutable_level() = levels.levels(0);
    daily->mutable_level()->set_index(firstDay + k);
  }
}

class DailyTest : public testing::ProgressEnv {
 protected:
  // The empty assets folder and the call that forgets built-in dailies belong together: without
  // the second, dailies read by an earlier test could still answer. The offset is fixed at zero so
  // that local dates do not depend on the machine.
  void SetUp() override {
    ProgressEnv::SetUp();
    eng::Clock::SetUtcOffset(std::chrono::hours(0));
    // No built-in content: the dailies are the test's own.
    std::filesystem::create_directories(Dir() / "no-assets");
    eng::Resources::SetRoot(Dir() / "no-assets");
    Daily::ForgetBuiltInDailies();
    events_.clear();
    EventHooks::SetCustomEventSink([this](const std::string& name, const std::optional<EventHooks::EventParams>& p) {
      // An event sent without parameters is recorded with an empty set, so tests can read params
      // without checking for it first.
      events_.push_back({name, p.value_or(EventHooks::EventParams{})});
    });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // gone.
    EventHooks::SetCustomEventSink(nullptr);
    eng::Resources::SetRoot({});
    Daily::ForgetBuiltInDailies();
    ProgressEnv::TearDown();
  }

  // The journey of 20 small levels and dailies for January and February 2027.
  static void InstallWithDailies() {
    // January and February 2027 have 31 + 28 = 59 days, so 59 dailies cover both months exactly,
    // one per day.
    InstallContent(20);
    AddDailies(Game::gameData(), kJan1, 59);
  }
  static void At(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
    // The local time is turned into a moment with the offset in force now. A test that needs
    // another time zone sets the offset first; changing it afterwards moves the local date but not
    // the moment.
    eng::Clock::SetNow(eng::Clock::FromLocal(year, month, day, hour, minute, second));
  }
  static int Day(int year, int month, int day) { return Daily::DayNumber({year, month, day}); }

  struct Event {
    std::string name;
    EventHooks::EventParams params;
  };
  std::vector<Event> events_;
};

// ---------------------------------------------------------------------------------------
// The calendar

TEST_F(DailyTest, CalendarArithmetic) {
  // The dates sit around the edges: day zero and the day before it, which must be -1, both sides
  // of a leap day, the leap year 2000, and March 2100, after a February without a leap day.
  struct Case {
    CalendarDate date;
    int day;
  } const cases[] = {{{1970, 1, 1}, 0},      {{2027, 1, 1}, kJan1},     {{2024, 2, 29}, 19782},
                     {{2024, 3, 1}, 19783},  {{2000, 2, 29}, 11016},    {{1969, 12, 31}, -1},
                     {{2100, 3, 1}, 47541},  {{2027, 12, 31}, kJan1 + 364}};
  for (const Case& c : cases) {
    EXPECT_EQ(Daily::DayNumber(c.date), c.day) << Daily::DateText(c.date);
    EXPECT_EQ(Daily::DateOfDay(c.day), c.date) << c.day;
  }
  // Going from day number to date and back must give the same number. The range runs from 1967 to
  // past 2130, so it crosses negative days and both century years.
  for (int day = -800; day < 60000; day += 7) ASSERT_EQ(Daily::DayNumber(Daily::DateOfDay(day)), day);
  EXPECT_EQ(Daily::DaysInMonth(2027, 2), 28);
  EXPECT_EQ(Daily::DaysInMonth(2028, 2), 29);
  // A year divisible by 100 is a leap year only if 400 divides it too, so 2100 has 28 days in
  // February and 2000 has 29.
  EXPECT_EQ(Daily::DaysInMonth(2100, 2), 28);
  EXPECT_EQ(Daily::DaysInMonth(2000, 2), 29);
  EXPECT_EQ(Daily::DaysInMonth(2027, 4), 30);
  EXPECT_EQ(Daily::DaysInMonth(2027, 12), 31);
  EXPECT_EQ(Daily::DateText({2027, 3, 5}), "2027-03-05");
  EXPECT_EQ(Calendar::ParseDate("2028-02-29"), (CalendarDate{2028, 2, 29}));
  // Both the shape and the calendar are checked: 29 February in a common year, month 13 and month
  // 0 are refused, and so are a one-digit month and slashes.
  for (const char* bad : {"2027-02-29", "2027-13-01", "2027-1-01", "27-01-01x", "2027/01/01", "2027-00-10"})
    EXPECT_FALSE(Calendar::ParseDate(bad).has_value()) << bad;
  // February has no 31st, so the day is cut to the last one of the target month instead of running
  // into March.
  EXPECT_EQ(Daily::AddMonths({2027, 1, 31}, 1), (CalendarDate{2027, 2, 28}));
  EXPECT_EQ(Daily::AddMonths({2027, 1, 15}, -1), (CalendarDate{2026, 12, 15}));
  EXPECT_EQ(Daily::AddMonths({2027, 3, 1}, -14), (CalendarDate{2026, 1, 1}));
}

// ---------------------------------------------------------------------------------------
// The player's day

TEST_F(DailyTest, TheDayTurnsAtLocalMidnight) {
  InstallWithDailies();
  At(2027, 1, 10, 23, 59, 59);
  const int jan10 = Day(2027, 1, 10);
  EXPECT_EQ(Daily::Today(), jan10);
  EXPECT_EQ(Daily::StateOf(jan10, Daily::Today()), DayState::Today);
  // One second moves the clock from 23:59:59 to midnight, which changes the state of both days at
  // once.
  eng::Clock::Advance(std::chrono::seconds(1));
  EXPECT_EQ(Daily::Today(), jan10 + 1);
  EXPECT_EQ(Daily::StateOf(jan10, Daily::Today()), DayState::Missed) << "yesterday, not played";
  EXPECT_EQ(Daily::StateOf(jan10 + 1, Daily::Today()), DayState::Today);
  EXPECT_EQ(Daily::StateOf(jan10 + 2, Daily::Today()), DayState::Future);
  // Midnight of the month: last month's days are gone, not missed.
  At(2027, 2, 1, 0, 0, 0);
  EXPECT_EQ(Daily::StateOf(Day(2027, 1, 31), Daily::Today()), DayState::Gone);
  // 31 January is just yesterday here, yet it cannot be played: a missed day can be bought within
  // its own month, and an unbought one is closed once the month ends.
  EXPECT_FALSE(Daily::CanPlay(Day(2027, 1, 31), Daily::Today()));
}

TEST_F(DailyTest, AClockMovedBackOrForwardNeverPaysTwiceNorLosesTheSolvedDay) {
  InstallWithDailies();
  CurrencyController::SetBalance(100, false);
  At(2027, 1, 20);
  const int jan20 = Daily::Today();
  // The return value is the number of diamonds paid, 25 for a first solve. Later calls for the
  // same day return 0, which is how a caller can tell that nothing was added.
  EXPECT_EQ(Daily::MarkSolved(jan20, Daily::Today(), false), 25);
  EXPECT_EQ(CurrencyController::GetBalance(), 125);
  struct Move {
    const char* what;
    int year, month, day;
  } const moves[] = {{"back three days", 2027, 1, 17}, {"forward a week", 2027, 1, 27},
                     {"back a year", 2026, 1, 20},     {"back to the day", 2027, 1, 20}};
  for (const Move& m : moves) {
    SCOPED_TRACE(m.what);
    At(m.year, m.month, m.day);
    EXPECT_TRUE(Daily::IsSolved(jan20));
    // With the clock moved back, day 20 lies ahead of today, and back on the day it is today
    // again. Solved has to win over both comparisons with the date, or the day would open for a
    // second reward.
    EXPECT_EQ(Daily::StateOf(jan20, Daily::Today()), DayState::Solved) << "never future, never today again";
    EXPECT_FALSE(Daily::CanPlay(jan20, Daily::Today()));
    EXPECT_EQ(Daily::MarkSolved(jan20, Daily::Today(), false), 0);
    EXPECT_EQ(CurrencyController::GetBalance(), 125) << "paid once";
  }
  // Moved forward, the days in between are missed days of the month, and today is free.
  At(2027, 1, 27);
  EXPECT_EQ(Daily::StateOf(jan20 + 1, Daily::Today()), DayState::Missed);
  EXPECT_TRUE(Daily::CanPlay(Daily::Today(), Daily::Today()));
}

TEST_F(DailyTest, ATimeZoneChangeMovesTodayAndKeepsTheDays) {
  InstallWithDailies();
  // 22:30 on 14 January in London; the solved day stays solved wherever the player lands.
  eng::Clock::SetUtcOffset(std::chrono::hours(0));
  At(2027, 1, 14, 22, 30);
  const int jan14 = Day(2027, 1, 14);
  ASSERT_EQ(Daily::Today(), jan14);
  Daily::MarkSolved(jan14, Daily::Today(), false);
  const int balance = CurrencyController::GetBalance();
  // The moment stays 22:30 UTC; nine hours more make it 07:30 on the 15th. Today moves on by one
  // day although no time has passed.
  eng::Clock::SetUtcOffset(std::chrono::hours(9));  // Tokyo: already 15 January
  EXPECT_EQ(Daily::Today(), jan14 + 1);
  EXPECT_EQ(Daily::StateOf(jan14, Daily::Today()), DayState::Solved);
  EXPECT_EQ(Daily::StateOf(jan14 + 1, Daily::Today()), DayState::Today);
  EXPECT_EQ(Daily::Streak(Daily::Today()), 1) << "today still open: the run up to yesterday counts";
  // Ten hours behind UTC the same moment is 12:30 on the 14th, so today goes back to the solved
  // day. It must neither open nor pay again.
  eng::Clock::SetUtcOffset(std::chrono::hours(-10));  // Honolulu: still 14 January, noon
  EXPECT_EQ(Daily::Today(), jan14);
  EXPECT_EQ(Daily::StateOf(jan14, Daily::Today()), DayState::Solved);
  EXPECT_EQ(Daily::MarkSolved(jan14, Daily::Today(), false), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), balance);
}

// ---------------------------------------------------------------------------------------
// Missed days

TEST_F(DailyTest, AMissedDayIsBoughtOnceAndOnlyAMissedDay) {
  InstallWithDailies();
  At(2027, 2, 15);
  const int today = Daily::Today();
  // This solve comes before the balance is set, because its reward would otherwise change the
  // amounts checked below.
  Daily::MarkSolved(Day(2027, 2, 3), today, false);
  // At 60 diamonds a day, 130 pays for two missed days and leaves 10, too few for a third.
  CurrencyController::SetBalance(130, false);
  struct Case {
    const char* what;
    int day;
    Daily::BuyResult result;
  } const refused[] = {{"today is free", today, Daily::BuyResult::NotMissed},
                       {"a future day", today + 1, Daily::BuyResult::NotMissed},
                       {"a solved day", Day(2027, 2, 3), Daily::BuyResult::NotMissed},
                       {"last month", Day(2027, 1, 30), Daily::BuyResult::NotMissed}};
  // Both ways of opening a day must refuse the same days, and the balance check after the loop
  // shows that a refusal costs nothing.
  for (const Case& c : refused) {
    EXPECT_EQ(Daily::BuyMissedDay(c.day, today), c.result) << c.what;
    EXPECT_EQ(Daily::UnlockMissedDayByVideo(c.day, today), c.result) << c.what;
  }
  EXPECT_EQ(CurrencyController::GetBalance(), 130);

  const int feb10 = Day(2027, 2, 10);
  EXPECT_EQ(Daily::BuyMissedDay(feb10, today), Daily::BuyResult::Bought);
  EXPECT_EQ(CurrencyController::GetBalance(), 70);
  EXPECT_EQ(Daily::StateOf(feb10, today), DayState::Bought);
  EXPECT_TRUE(Daily::CanPlay(feb10, today));
  // Once bought, the day is no longer in the missed state, so the second purchase stops before any
  // diamonds are taken.
  EXPECT_EQ(Daily::BuyMissedDay(feb10, today), Daily::BuyResult::NotMissed) << "bought once";
  EXPECT_EQ(CurrencyController::GetBalance(), 70);

  EXPECT_EQ(Daily::BuyMissedDay(Day(2027, 2, 11), today), Daily::BuyResult::Bought);
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_EQ(Daily::BuyMissedDay(Day(2027, 2, 12), today), Daily::BuyResult::TooFewDiamonds);
  EXPECT_EQ(CurrencyController::GetBalance(), 10);
  EXPECT_EQ(Daily::UnlockMissedDayByVideo(Day(2027, 2, 12), today), Daily::BuyResult::Bought);
  EXPECT_EQ(CurrencyController::GetBalance(), 10) << "a video costs no diamonds";

  // A bought day stays playable after its month; an unbought one is gone.
  At(2027, 3, 2);
  EXPECT_EQ(Daily::StateOf(feb10, Daily::Today()), DayState::Bought);
  EXPECT_EQ(Daily::StateOf(Day(2027, 2, 13), Daily::Today()), DayState::Gone);
  // Solving the bought day pays as any day.
  EXPECT_EQ(Daily::MarkSolved(feb10, Daily::Today(), false), 25);
  EXPECT_EQ(Daily::StateOf(feb10, Daily::Today()), DayState::Solved);

  // Collects the purchase events as "date payment price". Three entries from all the calls above
  // show that refused attempts report nothing and that a video is reported with price 0.
  std::vector<std::string> bought;
  for (const Event& e : events_)
    if (e.name == "DailyMissedDayBought")
      bought.push_back(std::get<std::string>(e.params.at("date")) + " " +
                       std::get<std::string>(e.params.at("payment")) + " " +
                       std::to_string(std::get<int>(e.params.at("price"))));
  EXPECT_EQ(bought, (std::vector<std::string>{"2027-02-10 diamonds 60", "2027-02-11 diamonds 60",
                                              "2027-02-12 video 0"}));
}

// ---------------------------------------------------------------------------------------
// Kills: each payment is one step

class DailyKillTest : public DailyTest {
 protected:
  // What the store says about one day, taken as a whole. Comparing all four values together is
  // what reveals a half-made step, such as diamonds added without the day being marked solved.
  struct Saved {
    int balance = 0;
    bool solved = false;
    bool bought = false;
    bool stateKept = false;
    bool operator==(const Saved&) const = default;
  };
  Saved Read(int day) {
    Saved s;
    s.balance = CurrencyController::GetBalance();
    s.solved = Daily::IsSolved(day);
    s.bought = Daily::IsBought(day);
    s.stateKept = CPlayerPrefs::HasKey(PrefKeys::DailyStateKey(Daily::DateText(Daily::DateOfDay(day)), "en"));
    return s;
  }
  // Runs `move` in a child stopped after write 1, 2, ... and killed there; the store must read
  // as `before` or `after` every time, then the move run again in this process must leave
  // `after` (so a kill never makes it pay or charge twice).
  void KillAtEveryWrite(int day, const std::function<void()>& prepare, const std::function<void()>& move,
                        const Saved& before, const Saved& after, int minPoints) {
    int points = 0;
    // Each round stops the child one write later than the round before. The loop ends when the
    // move finishes with fewer writes than stopAt; 40 is just an upper limit.
    for (int stopAt = 1; stopAt < 40; ++stopAt) {
      SCOPED_TRACE(stopAt);
      prepare();
      // The store is closed before the fork and opened again in the child, because an open SQLite
      // connection must not be carried into a forked process.
      eng::Prefs::Close();
      pid_t pid = ::fork();
      if (pid == 0) {
        eng::Prefs::Open(PrefsFile());
        int calls = 0;
        // The hook counts writes and stops the process at the chosen one. The child stays frozen
        // in the middle of the move until the parent kills it, so no cleanup code can run.
        eng::Prefs::SetWriteHookForTests([&](std::string_view) {
          if (++calls == stopAt) ::raise(SIGSTOP);
        });
        move();
        ::_exit(calls >= stopAt ? 0 : 7);
      }
      int status = 0;
      // WUNTRACED makes waitpid return for a stopped child as well as a finished one. Without it
      // the parent would wait forever on the stopped process.
      ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
      const bool stopped = WIFSTOPPED(status);
      // The child is killed and then waited for, so it is gone, and its file locks with it, before
      // the parent opens the store.
      if (stopped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
      }
      eng::Prefs::Open(PrefsFile());
      const Saved now = Read(day);
      // Exit code 7 means the move ran to its end before reaching the chosen write. No more
      // stopping points are left, and the store must show the finished result.
      if (!stopped) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "the child failed";
        EXPECT_EQ(now, after);
        break;
      }
      ++points;
      EXPECT_TRUE(now == before || now == after)
          << "balance " << now.balance << " solved " << now.solved << " bought " << now.bought << " state "
          << now.stateKept;
      move();  // the next start does it again
      EXPECT_EQ(Read(day), after) << "done once in all";
    }
    // Guards against an empty success: if the hook were never called, the first round would finish
    // normally and no kill would have been tried.
    EXPECT_GE(points, minPoints);
  }
};

TEST_F(DailyKillTest, ASolvedDayIsPaidOnceAcrossAKill) {
  InstallWithDailies();
  At(2027, 1, 9);
  const int day = Daily::Today();
  auto prepare = [&] {
    // Each round starts from an empty store, since the round before left the day solved and the
    // move would then do nothing.
    eng::Prefs::DeleteAll();
    CurrencyController::SetBalance(200, false);
    // An unfinished state is stored for the day, so that removing it is part of the step under
    // test along with the mark and the reward.
    CPlayerPrefs::SetString(PrefKeys::DailyStateKey("2027-01-09", "en"), "{\"extraSolved\":[]}");
  };
  // Three things change between the two results: the balance from 200 to 225, the solved mark, and
  // the stored state, which goes away. At least three stopping points are expected.
  KillAtEveryWrite(day, prepare, [&] { Daily::MarkSolved(day, Daily::Today(), false); },
                   {200, false, false, true}, {225, true, false, false}, 3);
}

TEST_F(DailyKillTest, AMissedDayIsBoughtOnceAcrossAKill) {
  InstallWithDailies();
  At(2027, 1, 9);
  // Four days before 9 January is the 5th, in the same month, so the day counts as missed and can
  // be bought.
  const int day = Daily::Today() - 4;
  auto prepare = [&] {
    eng::Prefs::DeleteAll();
    CurrencyController::SetBalance(200, false);
  };
  // The balance goes from 200 to 140 and the bought mark appears: two changes, so at least two
  // stopping points.
  KillAtEveryWrite(day, prepare, [&] { Daily::BuyMissedDay(day, Daily::Today()); }, {200, false, false, false},
                   {140, false, true, false}, 2);
}

// ---------------------------------------------------------------------------------------
// Tiles, streak, gallery

TEST_F(DailyTest, EverySolvedDayUncoversATileAndAWholeMonthThePicture) {
  // The picture has 30 tiles whatever the month's length. In a 28-day month 14 days give 14 * 30 /
  // 28 = 15, and 27 days give 28.9, cut to 28. In a 31-day month each day gives one tile, the
  // picture is whole after 30 days, and the last adds none.
  struct Case {
    int solved, days, tiles;
  } const cases[] = {{0, 30, 0},  {1, 30, 1},  {15, 30, 15}, {30, 30, 30}, {1, 31, 1},   {29, 31, 29},
                     {30, 31, 30}, {31, 31, 30}, {1, 28, 1},   {14, 28, 15}, {27, 28, 28}, {28, 28, 30},
                     {29, 29, 30}, {28, 29, 28}};
  for (const Case& c : cases)
    EXPECT_EQ(Daily::TilesForSolvedDays(c.solved, c.days), c.tiles) << c.solved << " of " << c.days;
  for (int days : {28, 29, 30, 31})
    for (int s = 1; s < days; ++s)
      ASSERT_TRUE(Daily::TilesForSolvedDays(s + 1, days) > Daily::TilesForSolvedDays(s, days) ||
                  Daily::TilesForSolvedDays(s, days) == Daily::kTiles)
          << "each day adds a tile until the picture is whole (" << s << " of " << days << ")";

  const std::vector<int> order = Daily::TileOrder(2027, 3);
  std::set<int> tiles(order.begin(), order.end());
  // As many different values as there are tiles, with 0 the lowest and kTiles - 1 the highest,
  // leaves no room for a gap: each tile is in the order.
  EXPECT_EQ(tiles.size(), static_cast<size_t>(Daily::kTiles));
  EXPECT_EQ(*tiles.begin(), 0);
  EXPECT_EQ(*tiles.rbegin(), Daily::kTiles - 1);
  EXPECT_EQ(Daily::TileOrder(2027, 3), order) << "the same order every time";
  EXPECT_NE(Daily::TileOrder(2027, 4), order) << "each month its own";
}

TEST_F(DailyTest, TheStreakRunsAcrossMonthsAndTheGalleryHoldsWholeMonths) {
  InstallWithDailies();
  At(2027, 3, 2);
  const int today = Daily::Today();
  // All of February, 1 March; not 31 January.
  for (int d = Day(2027, 2, 1); d <= Day(2027, 3, 1); ++d) Daily::MarkSolved(d, today, false);
  Daily::MarkSolved(Day(2027, 1, 29), today, false);
  Daily::MarkSolved(Day(2027, 1, 30), today, false);
  // February's 28 days and 1 March make 29. The unsolved 31 January cuts off the two January days
  // solved before it.
  EXPECT_EQ(Daily::Streak(today), 29) << "today open: up to yesterday";
  Daily::MarkSolved(today, today, false);
  EXPECT_EQ(Daily::Streak(today), 30);
  EXPECT_EQ(Daily::BestStreak(), 30);
  // Two days later, yesterday is unsolved as well. An open today is forgiven, but an open
  // yesterday ends the run.
  EXPECT_EQ(Daily::Streak(today + 2), 0) << "a day left out ends the run";
  EXPECT_EQ(Daily::SolvedInMonth(2027, 2), 28);
  EXPECT_EQ(Daily::TilesUncovered(2027, 2), Daily::kTiles);
  EXPECT_EQ(Daily::TilesUncovered(2027, 1), 2);
  // January has two solved days and March two, so February alone is complete and listed.
  EXPECT_EQ(Daily::Gallery(today), (std::vector<Daily::Month>{{2027, 2}}));
  // Per language: Spanish has none of it.
  LanguageUtils::SetSelectedLanguage("es");
  EXPECT_EQ(Daily::Streak(today), 0);
  EXPECT_TRUE(Daily::Gallery(today).empty());
}

// ---------------------------------------------------------------------------------------
// The puzzles of the content

TEST_F(DailyTest, EachDayHasItsPuzzleAndDaysPastTheContentTakeThemInTurn) {
  InstallWithDailies();
  ASSERT_TRUE(Daily::HasDailies());
  // Past the end the 59 puzzles repeat in order: day 59 takes the first again and day 60 the
  // second. The day before the first takes the last, so the wrap also works for negative
  // distances.
  struct Case {
    int day, madeFor;
  } const cases[] = {{kJan1, kJan1}, {kJan1 + 40, kJan1 + 40}, {kJan1 + 58, kJan1 + 58},
                     {kJan1 + 59, kJan1}, {kJan1 + 60, kJan1 + 1}, {kJan1 - 1, kJan1 + 58}};
  for (const Case& c : cases) {
    const auto* level = Daily::LevelOfDay(c.day);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->index(), c.madeFor) << Daily::DateText(Daily::DateOfDay(c.day));
  }
  // A daily the board would refuse is passed over for the next one.
  Game::gameData().mutable_dailies(10)->mutable_level()->set_numx(0);
  // The capture has to exist before the lookup, because the message about the skipped puzzle is
  // logged during that call.
  eng::log::Capture log;
  EXPECT_EQ(Daily::LevelOfDay(kJan1 + 10)->index(), kJan1 + 11);
  EXPECT_TRUE(log.Contains("cannot be shown")) << log.Text();

  const CrossGameLevel level = Daily::GetDailyLevel(kJan1 + 3);
  EXPECT_EQ(level.dailyDay, kJan1 + 3);
  // The source level carries its day as index, but the level handed to the game has -1 and names
  // its day in dailyDay, so it cannot be taken for a level of the journey.
  EXPECT_EQ(level.index, -1);
  EXPECT_EQ(level.answers, (std::vector<std::u16string>{u"tea", u"eat"}));
  EXPECT_EQ(level.numX, 3);
}

TEST_F(DailyTest, OldContentWithoutDailiesStillLoadsAndABuiltInFileFillsIn) {
  // A content file of before the dailies: the journey as ever, no daily puzzle.
  const auto dir = Dir() / "assets";
  std::filesystem::create_directories(dir / "game_data");
  Daily::ForgetBuiltInDailies();
  eng::Resources::SetRoot(dir);
  DataStuff::GameData old;
  old.set_version(1);
  testing::AddTeaLevels(old, 120);
  auto* landmark = old.add_countries()->add_landmarks();
  landmark->set_numlevelperchapter(120);
  landmark->set_url("countries/T/finals/tower.jpg");
  landmark->set_shortname("Tower");
  // The stream is a temporary that is closed at the end of the statement, so the file is complete
  // before anything reads it.
  auto writeBuiltIn = [&](const DataStuff::GameData& data) {
    std::ofstream(dir / "game_data" / "en", std::ios::binary) << data.SerializeAsString();
  };
  writeBuiltIn(old);
  // Clearing the flag makes ReadGameData load the file just written instead of keeping content
  // already in memory.
  Game::hasGameData = false;
  Game::ReadGameData();
  EXPECT_EQ(Game::GetTotalLevelsOrdinal(), 120);
  EXPECT_FALSE(Daily::HasDailies());
  // Without dailies the lookup returns null rather than some level, so callers have to check it or
  // ask HasDailies first.
  EXPECT_EQ(Daily::LevelOfDay(kJan1), nullptr);
  EXPECT_EQ(Daily::PictureOfMonth(2027, 1).url, "countries/T/finals/tower.jpg") << "a landmark of the journey";

  // A newer built-in file carries dailies; a downloaded copy without them plays the built-in's.
  DataStuff::GameData withDailies = old;
  AddDailies(withDailies, kJan1, 30);
  auto* month = withDailies.add_dailymonths();
  month->set_year(2027), month->set_month(1), month->set_url("countries/T/finals/bridge.jpg");
  writeBuiltIn(withDailies);
  // The built-in file has changed on disk. The earlier result, that it holds no dailies, must be
  // dropped for the new file to be read.
  Daily::ForgetBuiltInDailies();
  ASSERT_TRUE(Game::UseGameData(old));  // as if a downloaded copy without dailies were in use
  EXPECT_TRUE(Daily::HasDailies());
  ASSERT_NE(Daily::LevelOfDay(kJan1 + 5), nullptr);
  EXPECT_EQ(Daily::LevelOfDay(kJan1 + 5)->index(), kJan1 + 5);
  // A picture set for the month takes precedence over the landmark that was used while no month
  // was listed.
  EXPECT_EQ(Daily::PictureOfMonth(2027, 1).url, "countries/T/finals/bridge.jpg");
}

// ---------------------------------------------------------------------------------------
// Playing a day

TEST_F(DailyTest, ADayIsPlayedOnItsOwnStateAndTheJourneyIsLeftAsItWas) {
  InstallWithDailies();
  At(2027, 1, 5);
  const int today = Daily::Today();
  // The journey: level 7 with one answer found.
  Game::SetUnlockedLevelOrdinal(7);
  Game::currentLevelOrdinal = 7;
  Game::LoadCurrentLevelState();
  Game::levelState.FoundAnswer(0);
  Game::SaveLevelState(Game::levelState);
  // The journey's key and exact stored text are kept, so the end of the test can show that playing
  // a daily did not rewrite them.
  const std::string journeyKey = Game::LevelStateKey(Game::levelState);
  const std::string journeyText = CPlayerPrefs::GetString(journeyKey);
  EXPECT_EQ(Daily::GetTodayState(today), Daily::TodayState::New);

  Daily::StartDay(today, today);
  EXPECT_TRUE(Daily::IsPlayingDaily());
  // Saving goes through the same Game calls as in the journey; the key decides where it lands.
  // Here it is built from the date and the language, so the state is separate per day and per
  // language.
  EXPECT_EQ(Game::LevelStateKey(Game::levelState), "DailyState 2027-01-05_en");
  EXPECT_FALSE(Game::levelState.IsSolved(0)) << "the day's own state, not the journey's";
  Game::levelState.FoundAnswer(1);
  Game::SaveLevelState(Game::levelState);
  EXPECT_EQ(Daily::GetTodayState(today), Daily::TodayState::InProgress);
  EXPECT_EQ(Game::levelState.GetSolvedWordsForDifficultWordsDialog(), (std::vector<std::u16string>{u"eat"}))
      << "a daily is not a level behind the journey: only its found answers";

  // Left and started again (a kill in between): the found answer is back.
  Daily::LeaveDaily();
  EXPECT_FALSE(Daily::IsPlayingDaily());
  // LeaveDaily has to put back both the level number and the level's state. If the daily's state
  // stayed in Game::levelState, the next save could write it over the journey's.
  EXPECT_EQ(Game::currentLevelOrdinal, 7);
  EXPECT_TRUE(Game::levelState.IsSolved(0)) << "the journey's level as it was";
  Daily::StartDay(today, today);
  // StartDay reads the day's stored state, so the second answer is still found although the
  // journey's state was loaded in between.
  EXPECT_TRUE(Game::levelState.IsSolved(1));
  Daily::MarkSolved(today, today, false);
  EXPECT_EQ(Daily::GetTodayState(today), Daily::TodayState::Solved);
  EXPECT_FALSE(CPlayerPrefs::HasKey("DailyState 2027-01-05_en")) << "a solved day keeps no state";
  Daily::LeaveDaily();

  EXPECT_EQ(CPlayerPrefs::GetString(journeyKey), journeyText);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 7);
  EXPECT_EQ(Game::GetXP(), 10);
  EXPECT_FALSE(Game::IsLevelRewarded(7));

  std::vector<std::string> names;
  for (const Event& e : events_) names.push_back(e.name);
  // Each StartDay reports a start, also when the day is continued. Leaving, and the journey's own
  // play, report nothing to this sink.
  EXPECT_EQ(names, (std::vector<std::string>{"DailyStart", "DailyStart", "DailySolved"}));
  const auto& solved = events_.back().params;
  EXPECT_EQ(std::get<std::string>(solved.at("date")), "2027-01-05");
  EXPECT_EQ(std::get<std::string>(solved.at("lang")), "en");
  EXPECT_EQ(std::get<int>(solved.at("reward")), 25);
  EXPECT_EQ(std::get<int>(solved.at("streak")), 1);
}

}  // namespace
}  // namespace wf
