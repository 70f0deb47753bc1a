#pragma once
// The daily puzzle: one level for each calendar day, carried by the content beside the
// journey (GameData.dailies), played on the player's local calendar day.
//
// What the player has done is kept per language in the preference store, by date, so that a
// clock moved back or forward, or a flight to another time zone, only changes which day is
// "today": a solved day stays solved and is paid once.
//
//   "DailySolved <yyyy-mm>_<lang>"   int: the solved days of that month, bit d-1 for day d
//   "DailyBought <yyyy-mm>_<lang>"   int: the missed days that were bought (diamonds or a video)
//   "DailyState <yyyy-mm-dd>_<lang>" the day's level state while it is being played (the
//                                    journey's stored form); dropped when the day is solved
//   "DailyBestStreak_<lang>"         int: the longest run of solved days so far
//
// Today's puzzle is free. A missed day (an earlier day of today's month, not solved) can be
// bought for diamonds or one rewarded video; a bought day stays playable until it is solved,
// also after its month has ended. Each solved day pays Reward() diamonds and uncovers tiles of
// its month's picture (kTiles in all); a month whose picture is whole goes into the gallery.
// The streak is the run of solved days that ends today (or yesterday, while today is open).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/calendar.h"
#include "content/game_level.h"
#include "content/proto/GameData.pb.h"

namespace wf {
namespace Daily {

// --- the calendar (content/calendar.h)

using Calendar::DateOfDay;
using Calendar::DateText;
using Calendar::DayNumber;
using Calendar::DaysInMonth;
// "2027-01".
std::string MonthText(int year, int month);
// The player's local calendar day now (the engine clock in the local time zone).
int Today();
// The same day of the month `months` later (or earlier), clamped to that month's length.
CalendarDate AddMonths(CalendarDate date, int months);

// --- the puzzles

// Whether any daily puzzle is at hand (the content's, or the built-in file's under a
// downloaded copy that has none).
bool HasDailies();
// The puzzle of `day`: the content's own for that date; else the built-in file's (under a
// downloaded copy that lacks the date); else, past the dates the content carries, its puzzles
// taken again in turn. nullptr when there is none at all.
const DataStuff::GameData::Level* LevelOfDay(int day);
// The playable level of `day` (with its extra words), marked as that day's daily.
CrossGameLevel GetDailyLevel(int day);

// The month's picture: the content's choice for the month; for a month it names none, its
// months' pictures in turn (built-in pictures), else its landmarks in turn.
struct MonthPicture {
  std::string url;
  int lightType = 0;
  std::string shortName;
};
MonthPicture PictureOfMonth(int year, int month);
// The picture of the daily being played (Game::levelState's day) and the chapter whose
// landmark it is (0 when it is none of the journey's): false when no daily is being played or
// its month has no picture. The journey's "current landmark" lookups answer with it while a
// daily is played, so that the play screen shows the month's picture in its look.
bool PlayedDayPicture(int& chapter, std::string& url, int& lightType);

// --- the player's days

inline constexpr int kTiles = 30;

enum class DayState {
  Future,    // after today
  Today,     // today, not solved yet
  Solved,
  Missed,    // before today in today's month, neither solved nor bought: can be bought
  Bought,    // bought and not solved yet: playable
  Gone,      // before today's month, neither solved nor bought
};
DayState StateOf(int day, int today);
bool IsSolved(int day);
bool IsBought(int day);
// Today, or a bought day, and not solved.
bool CanPlay(int day, int today);

// Solved days of a month, and how many of its tiles they uncover: every solved day at least
// one, 30 for a whole month (a 31-day month is whole with any 30 of its days).
int SolvedInMonth(int year, int month);
int TilesForSolvedDays(int solvedDays, int daysInMonth);
int TilesUncovered(int year, int month);
// The order in which a month's tiles are uncovered (a fixed shuffle of 0..kTiles-1 per month).
std::vector<int> TileOrder(int year, int month);

// The run of solved days that ends today, or yesterday while today is not solved.
int Streak(int today);
int BestStreak();

// The months whose picture is whole, newest first; at most `limit` months back from today's.
struct Month {
  int year = 0;
  int month = 0;
  bool operator==(const Month&) const = default;
};
std::vector<Month> Gallery(int today, int limit = 120);

// What the home button shows for today.
enum class TodayState { New, InProgress, Solved };
TodayState GetTodayState(int today);

// --- tunable numbers (remote settings, with these defaults)

// Diamonds for a solved daily (remote "DailyReward", 25).
int Reward();
// Diamonds for a missed day (remote "DailyMissedDayPrice", 60).
int MissedDayPrice();

// --- moves; each is saved as one step (a kill leaves all of it or none)

// The outcome of the last day solved in this run (for the solved day's dialog).
struct Solve {
  int day = 0;
  int reward = 0;       // the diamonds it paid
  int tilesBefore = 0;  // its month's tiles before it
  int streak = 0;
};
inline std::optional<Solve> lastSolve;

// Makes `day`'s puzzle the current level state (Game::levelState, restored from its stored
// state), for the play screen. Sends "DailyStart". The journey's stored state and
// Game::currentLevelOrdinal are not touched.
void StartDay(int day, int today);

// The day is solved: its mark, its diamonds (ChangeBalanceBy, `dispatchEvent` as given) and
// the dropping of its stored state, in one step. Nothing (0) when the day was solved before.
// Sends "DailySolved". Returns the diamonds paid.
int MarkSolved(int day, int today, bool dispatchEvent);

enum class BuyResult { Bought, NotMissed, TooFewDiamonds, NotSaved };
// A missed day for MissedDayPrice() diamonds: the price and the mark in one step.
BuyResult BuyMissedDay(int day, int today);
// A missed day for a watched video (the video's reward is the day): the mark alone.
BuyResult UnlockMissedDayByVideo(int day, int today);

// The calendar was opened (from "home" or "play"): sends "DailyOpen".
void ReportOpened(int today, const std::string& from);

// The journey's current level state again (Game::LoadCurrentLevelState) after a daily.
void LeaveDaily();

// Whether the current level state is a daily's.
bool IsPlayingDaily();

// Test hook: forget the built-in dailies read for a downloaded copy without any.
void ForgetBuiltInDailies();

}  // namespace Daily
}  // namespace wf
