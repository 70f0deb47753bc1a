/*
 * Finds the puzzle and picture of a calendar day or month, tells what the player has done with
 * each day, and carries out starting, solving and buying a day. Days travel as consecutive day
 * numbers; dates are needed to find a month's preference key and the bit in its mask. Puzzle
 * lookups try the content in use, then a cached copy of the built-in file. Solving and buying
 * write their marks and any balance change within one preference transaction. A started day lives
 * in Game::levelState, whose dailyDay tells a daily from the journey.
 */
#include "content/daily.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/level_check.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"

namespace wf::Daily {

namespace {

using Level = DataStuff::GameData::Level;

std::string Lang() { return LanguageUtils::GetGameLanguageCode(); }

// Day 1 is bit 0 and day 31 is bit 30, so the sign bit of the stored int stays clear.
std::uint32_t DayBit(int day) { return std::uint32_t{1} << (DateOfDay(day).day - 1); }

std::uint32_t SolvedMask(int year, int month) {
  return static_cast<std::uint32_t>(CPlayerPrefs::GetInt(PrefKeys::DailySolvedKey(MonthText(year, month), Lang()), 0));
}
std::uint32_t BoughtMask(int year, int month) {
  return static_cast<std::uint32_t>(CPlayerPrefs::GetInt(PrefKeys::DailyBoughtKey(MonthText(year, month), Lang()), 0));
}

// The dailies of the built-in file, read when the content in use (a downloaded copy) carries
// none or lacks a date: only its dailies and month pictures are kept.
struct BuiltInDailies {
  std::string lang;
  std::string root;
  std::unique_ptr<DataStuff::GameData> data;
};
BuiltInDailies& BuiltIn() {
  static BuiltInDailies b;
  return b;
}

const DataStuff::GameData* BuiltInData() {
  BuiltInDailies& b = BuiltIn();
  const std::string lang = Game::ContentLanguage();
  const std::string root = eng::Resources::Root().string();
  if (b.data && b.lang == lang && b.root == root) return b.data.get();
  b.lang = lang;
  b.root = root;
  // Stored before the file is read, so a missing or unparsable file leaves an empty GameData that
  // is kept until the language or root changes; the result is therefore never null. Replacing it
  // destroys the old data and any level pointers into it.
  b.data = std::make_unique<DataStuff::GameData>();
  auto bytes = eng::Resources::ReadBytes(Game::GetResourceGameDataFileName(lang));
  DataStuff::GameData whole;
  if (bytes && whole.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
    b.data->mutable_dailies()->Swap(whole.mutable_dailies());
    b.data->mutable_dailymonths()->Swap(whole.mutable_dailymonths());
  }
  return b.data.get();
}

bool Playable(const Level& level, int day) {
  std::vector<std::u16string> answers;
  std::vector<CrossPosition> positions;
  for (const auto& a : level.answers()) answers.push_back(TextUtils::Utf8ToUtf16(a));
  for (const auto& p : level.positions()) positions.emplace_back(p.posx(), p.posy(), p.dx(), p.dy());
  const std::string problem = LevelBoardProblem(1, answers, positions, level.numx(), level.numy(),
                                                TextUtils::Utf8ToUtf16(level.letters()).size());
  if (problem.empty()) return true;
  eng::log::Warning("the daily puzzle of " + DateText(DateOfDay(day)) + " cannot be shown (" + problem + ")");
  return false;
}

// The daily of exactly `day` in `data`, when it is there and can be shown.
const Level* Exact(const DataStuff::GameData& data, int day) {
  const int n = data.dailies_size();
  if (n == 0) return nullptr;
  // The builder writes consecutive days: look where the day should be first.
  const long long guess = static_cast<long long>(day) - data.dailies(0).day();
  int found = -1;
  // With a first day of 100, day 103 is expected at index 3. The entry's own day must confirm
  // this, since a gap would shift the later entries.
  if (guess >= 0 && guess < n && data.dailies(static_cast<int>(guess)).day() == day) {
    found = static_cast<int>(guess);
  } else {
    for (int i = 0; i < n && found < 0; ++i)
      if (data.dailies(i).day() == day) found = i;
  }
  if (found < 0 || !data.dailies(found).has_level()) return nullptr;
  const Level& level = data.dailies(found).level();
  // A date that is present but cannot be shown counts as absent, which sends LevelOfDay on to its
  // next source.
  return Playable(level, day) ? &level : nullptr;
}

// Past the dates of `data`: its dailies again, in turn from its first date.
const Level* InTurn(const DataStuff::GameData& data, int day) {
  const long long n = data.dailies_size();
  if (n == 0) return nullptr;
  const long long first = data.dailies(0).day();
  // The second modulo keeps the index in 0..n-1 before the first date too: with 5 puzzles from day
  // 100, day 107 gives 2 and day 98 gives -2, then 3.
  const long long start = (((static_cast<long long>(day) - first) % n) + n) % n;
  for (long long k = 0; k < n; ++k) {
    const auto& daily = data.dailies(static_cast<int>((start + k) % n));
    if (daily.has_level() && Playable(daily.level(), day)) return &daily.level();
  }
  return nullptr;
}

const DataStuff::GameData& Content() {
  if (!Game::hasGameData) Game::ReadGameData();
  return Game::gameData();
}

void Send(const std::string& name, EventHooks::EventParams params) {
  params.emplace("lang", Lang());
  EventHooks::SendCustomEvent(name, params);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// The calendar

std::string MonthText(int year, int month) {
  // The text is part of the preference keys, so another format would no longer find the marks
  // already stored.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%04d-%02d", year, month);
  return buf;
}

int Today() {
  const eng::Clock::Date d = eng::Clock::LocalDate();
  return DayNumber(CalendarDate{d.year, d.month, d.day});
}

CalendarDate AddMonths(CalendarDate date, int months) {
  const int index = date.year * 12 + (date.month - 1) + months;
  CalendarDate out;
  // Division truncates toward zero, so a negative index is lowered by 11 first to round down: -1
  // gives year -1, month 12.
  out.year = index >= 0 ? index / 12 : (index - 11) / 12;
  out.month = index - out.year * 12 + 1;
  out.day = std::min(date.day, DaysInMonth(out.year, out.month));
  return out;
}

// ---------------------------------------------------------------------------------------
// The puzzles

bool HasDailies() {
  if (Content().dailies_size() > 0) return true;
  return BuiltInData()->dailies_size() > 0;
}

// Both sources are asked for the exact date before either repeats a puzzle, so the built-in puzzle
// of the date wins over a recycled one from the content. The pointer is good only while the data
// it leads into stays loaded.
const Level* LevelOfDay(int day) {
  const DataStuff::GameData& content = Content();
  if (const Level* level = Exact(content, day)) return level;
  const DataStuff::GameData* builtIn = BuiltInData();
  if (const Level* level = Exact(*builtIn, day)) return level;
  if (const Level* level = InTurn(content, day)) return level;
  return InTurn(*builtIn, day);
}

CrossGameLevel GetDailyLevel(int day) {
  const Level* level = LevelOfDay(day);
  CrossGameLevel out;
  if (level) out = Game::BuildPlayableLevel(*level, 0);
  // Set after the build, which replaces out as a whole, and also when there is no puzzle: even an
  // empty level is marked as a daily.
  out.index = -1;
  out.dailyDay = day;
  return out;
}

MonthPicture PictureOfMonth(int year, int month) {
  auto find = [&](const DataStuff::GameData& data) -> const DataStuff::GameData::DailyMonth* {
    for (const auto& m : data.dailymonths())
      if (m.year() == year && m.month() == month && !m.url().empty()) return &m;
    return nullptr;
  };
  const DataStuff::GameData& content = Content();
  const auto* m = find(content);
  if (!m) m = find(*BuiltInData());
  if (m) return MonthPicture{m->url(), m->lighttype(), m->shortname()};
  const long long index = static_cast<long long>(year) * 12 + (month - 1);
  // Consecutive months take consecutive entries: with 5 pictures, January 2027 (index 24324) gets
  // entry 4 and February entry 0.
  auto inTurn = [index](long long n) { return static_cast<int>(((index % n) + n) % n); };
  // A month the content names no picture for: the months' pictures it names (built in) in
  // turn, else its landmarks in turn.
  for (const DataStuff::GameData* data : {&content, BuiltInData()})
    if (data->dailymonths_size() > 0) {
      // Only the entry whose turn it is gets looked at; without a url, the next source is tried,
      // not the next entry.
      const auto& any = data->dailymonths(inTurn(data->dailymonths_size()));
      if (!any.url().empty()) return MonthPicture{any.url(), any.lighttype(), any.shortname()};
    }
  std::vector<const DataStuff::GameData::Landmark*> landmarks;
  for (const auto& country : content.countries())
    for (const auto& landmark : country.landmarks()) landmarks.push_back(&landmark);
  if (landmarks.empty()) return {};
  const auto* l = landmarks[static_cast<size_t>(inTurn(static_cast<long long>(landmarks.size())))];
  return MonthPicture{l->url(), l->lighttype(), l->shortname()};
}

bool PlayedDayPicture(int& chapter, std::string& url, int& lightType) {
  // Testing hasGameData here keeps this lookup from starting a read of the game data through
  // PictureOfMonth.
  if (!IsPlayingDaily() || !Game::hasGameData) return false;
  const CalendarDate d = DateOfDay(*Game::levelState.gameLevel.dailyDay);
  const MonthPicture p = PictureOfMonth(d.year, d.month);
  if (p.url.empty()) return false;
  url = p.url;
  lightType = p.lightType;
  chapter = 0;
  int counter = 0;
  for (const auto& country : Game::gameData().countries())
    for (const auto& landmark : country.landmarks()) {
      ++counter;
      // Chapters count from 1 across the countries: after a country with 2 landmarks, the next
      // one's first is chapter 3. The first match wins.
      if (chapter == 0 && landmark.url() == p.url) chapter = counter;
    }
  return true;
}

// ---------------------------------------------------------------------------------------
// The player's days

bool IsSolved(int day) {
  const CalendarDate d = DateOfDay(day);
  return (SolvedMask(d.year, d.month) & DayBit(day)) != 0;
}

bool IsBought(int day) {
  const CalendarDate d = DateOfDay(day);
  return (BoughtMask(d.year, d.month) & DayBit(day)) != 0;
}

// The order of the tests matters. Solved comes first so that a solved day stays solved when the
// clock is moved back before it; Bought comes before the month test so that a bought day outlives
// its month. With today 1 February, an untouched 31 January is already Gone.
DayState StateOf(int day, int today) {
  if (IsSolved(day)) return DayState::Solved;
  if (day > today) return DayState::Future;
  if (day == today) return DayState::Today;
  if (IsBought(day)) return DayState::Bought;
  const CalendarDate d = DateOfDay(day), t = DateOfDay(today);
  if (d.year == t.year && d.month == t.month) return DayState::Missed;
  return DayState::Gone;
}

bool CanPlay(int day, int today) {
  const DayState s = StateOf(day, today);
  return s == DayState::Today || s == DayState::Bought;
}

int SolvedInMonth(int year, int month) {
  // Only the month's own days count (a stored mask may carry stray high bits).
  std::uint32_t mask = SolvedMask(year, month) & ((std::uint32_t{1} << DaysInMonth(year, month)) - 1);
  int n = 0;
  // Each step clears the lowest set bit, so binary 1011 becomes 1010, 1000, 0 and gives 3.
  for (; mask; mask &= mask - 1) ++n;
  return n;
}

int TilesForSolvedDays(int solvedDays, int daysInMonth) {
  if (solvedDays <= 0 || daysInMonth <= 0) return 0;
  // Every solved day uncovers at least one tile; a short month uncovers some in pairs so that
  // all its days make the whole picture.
  const int byShare = solvedDays * kTiles / daysInMonth;
  // In a 28-day month 13 solved days give 13 tiles and 14 give 15, so that 28 reach 30. In a
  // 31-day month the share of 30 days is only 29, so the day count takes over.
  return std::min(kTiles, std::max(solvedDays, byShare));
}

int TilesUncovered(int year, int month) { return TilesForSolvedDays(SolvedInMonth(year, month), DaysInMonth(year, month)); }

std::vector<int> TileOrder(int year, int month) {
  std::vector<int> order(kTiles);
  for (int i = 0; i < kTiles; ++i) order[static_cast<size_t>(i)] = i;
  // A small fixed generator (the same order on every device and build).
  std::uint32_t state = static_cast<std::uint32_t>(year * 12 + month) * 2654435761u + 12345u;
  // Swaps each place, from the last down, with one at or below it, so the result stays a
  // permutation. Changing the generator's constants would reorder the tiles of months already
  // under way.
  for (int i = kTiles - 1; i > 0; --i) {
    state = state * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so higher ones pick the place.
    const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
    std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(j)]);
  }
  return order;
}

int Streak(int today) {
  int day = IsSolved(today) ? today : today - 1;
  int run = 0;
  // One month's marks at a time.
  while (true) {
    const CalendarDate d = DateOfDay(day);
    const std::uint32_t mask = SolvedMask(d.year, d.month);
    int k = d.day;
    // With just 28 February to 3 March solved and today 3 March, the first pass counts 3 and
    // reaches k = 0; the next starts at 28 February, counts 1 and stops at 27.
    while (k >= 1 && (mask & (std::uint32_t{1} << (k - 1)))) {
      ++run;
      --k;
    }
    if (k >= 1) return run;
    day -= d.day;  // the last day of the month before
  }
}

int BestStreak() { return CPlayerPrefs::GetInt(PrefKeys::DailyBestStreakKey(Lang()), 0); }

std::vector<Month> Gallery(int today, int limit) {
  std::vector<Month> out;
  const CalendarDate t = DateOfDay(today);
  for (int k = 0; k < limit; ++k) {
    const CalendarDate m = AddMonths(CalendarDate{t.year, t.month, 1}, -k);
    if (TilesUncovered(m.year, m.month) >= kTiles) out.push_back({m.year, m.month});
  }
  return out;
}

TodayState GetTodayState(int today) {
  if (IsSolved(today)) return TodayState::Solved;
  const std::string text =
      CPlayerPrefs::GetString(PrefKeys::DailyStateKey(DateText(DateOfDay(today)), Lang()), "");
  if (text.empty()) return TodayState::New;
  auto stored = ParseStoredLevelState(text);
  if (!stored) return TodayState::New;
  // A stored state alone does not mean started: a letter must be shown or an extra word solved.
  const bool started =
      std::find(stored->extraSolved.begin(), stored->extraSolved.end(), true) != stored->extraSolved.end() ||
      std::any_of(stored->shownLetters.begin(), stored->shownLetters.end(),
                  [](const std::vector<bool>& w) { return std::find(w.begin(), w.end(), true) != w.end(); });
  return started ? TodayState::InProgress : TodayState::New;
}

// ---------------------------------------------------------------------------------------
// Tunable numbers

int Reward() { return static_cast<int>(eng::RemoteSettings::GetInt("DailyReward", 25)); }
int MissedDayPrice() { return static_cast<int>(eng::RemoteSettings::GetInt("DailyMissedDayPrice", 60)); }

// ---------------------------------------------------------------------------------------
// Moves

void StartDay(int day, int today) {
  // The daily level goes in first, with its dailyDay, so that saved progress is then applied to
  // this puzzle.
  Game::levelState = LevelState(GetDailyLevel(day));
  Game::wordsForDict.clear();
  Game::UpdateLevelStateWithSavedObject(Game::levelState);
  Send("DailyStart", {{"date", DateText(DateOfDay(day))}, {"today", day == today ? 1 : 0}});
}

int MarkSolved(int day, int today, bool dispatchEvent) {
  if (IsSolved(day)) return 0;
  const CalendarDate d = DateOfDay(day);
  const std::string lang = Lang();
  const int reward = std::max(0, Reward());
  // Read before the mark is written; afterwards the count would already include this day.
  const int tilesBefore = TilesUncovered(d.year, d.month);
  int streak = 0;
  {
    eng::Prefs::Transaction step;
    CPlayerPrefs::SetInt(PrefKeys::DailySolvedKey(MonthText(d.year, d.month), lang),
                         static_cast<int>(SolvedMask(d.year, d.month) | DayBit(day)));
    CPlayerPrefs::DeleteKey(PrefKeys::DailyStateKey(DateText(d), lang));
    // Needs the mark written above to be visible inside the open step. The run is counted back
    // from today, not from the day solved: with the 10th and 12th solved, solving the 11th on the
    // 12th gives 3 (the 9th being unsolved).
    streak = Streak(today);
    if (streak > BestStreak()) CPlayerPrefs::SetInt(PrefKeys::DailyBestStreakKey(lang), streak);
    // With dispatchEvent false, telling the handlers is left to the caller, through
    // RaiseBalanceChanged once the step is saved.
    if (reward > 0) CurrencyController::ChangeBalanceBy(reward, dispatchEvent);
    if (!step.Commit()) eng::log::Warning("the solved daily puzzle could not be saved yet; it is kept and saved with the next write");
  }
  lastSolve = Solve{day, reward, tilesBefore, streak};
  Send("DailySolved", {{"date", DateText(d)}, {"streak", streak}, {"reward", reward}});
  return reward;
}

BuyResult BuyMissedDay(int day, int today) {
  if (StateOf(day, today) != DayState::Missed) return BuyResult::NotMissed;
  const int price = std::max(0, MissedDayPrice());
  // Has to come before the change: ChangeBalanceBy stops at 0, so a balance of 40 would otherwise
  // buy a day priced 60.
  if (CurrencyController::GetBalance() < price) return BuyResult::TooFewDiamonds;
  const CalendarDate d = DateOfDay(day);
  bool saved = false;
  {
    eng::Prefs::Transaction step;
    CurrencyController::ChangeBalanceBy(-price, true);
    CPlayerPrefs::SetInt(PrefKeys::DailyBoughtKey(MonthText(d.year, d.month), Lang()),
                         static_cast<int>(BoughtMask(d.year, d.month) | DayBit(day)));
    saved = step.Commit();
  }
  Send("DailyMissedDayBought", {{"date", DateText(d)}, {"payment", std::string("diamonds")}, {"price", price}});
  return saved ? BuyResult::Bought : BuyResult::NotSaved;
}

BuyResult UnlockMissedDayByVideo(int day, int today) {
  if (StateOf(day, today) != DayState::Missed) return BuyResult::NotMissed;
  const CalendarDate d = DateOfDay(day);
  bool saved = false;
  {
    eng::Prefs::Transaction step;
    // The same mask as for diamonds, so StateOf and CanPlay treat both kinds of unlocked day
    // alike.
    CPlayerPrefs::SetInt(PrefKeys::DailyBoughtKey(MonthText(d.year, d.month), Lang()),
                         static_cast<int>(BoughtMask(d.year, d.month) | DayBit(day)));
    saved = step.Commit();
  }
  Send("DailyMissedDayBought", {{"date", DateText(d)}, {"payment", std::string("video")}, {"price", 0}});
  return saved ? BuyResult::Bought : BuyResult::NotSaved;
}

void ReportOpened(int today, const std::string& from) {
  Send("DailyOpen", {{"date", DateText(DateOfDay(today))}, {"streak", Streak(today)}, {"from", from}});
}

void LeaveDaily() {
  if (IsPlayingDaily()) Game::LoadCurrentLevelState();
}

bool IsPlayingDaily() { return Game::levelState.gameLevel.dailyDay.has_value(); }

// With the data gone, the next lookup reads the file again even for the same language and root;
// level pointers taken from it before become invalid.
void ForgetBuiltInDailies() { BuiltIn() = BuiltInDailies{}; }

}  // namespace wf::Daily
