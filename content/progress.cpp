/*
 * Keeps the player's counters, marks and dates in the preference store and derives from them what
 * the game may do: which levels are open, what a hint costs, whether a bonus, prompt or ad is due.
 * Level, XP and reward keys are built from the current game language, so a language switch moves
 * those calls to another set of values. The plain setters store what they are given, and limits
 * such as the content's last level are applied on reading. The daily reward check depends on the
 * log-in dates having been recorded first.
 */
#include "content/progress.h"

#include <algorithm>
#include <array>
#include <climits>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"

namespace wf::Game {

namespace {

std::string Lang() { return LanguageUtils::GetGameLanguageCode(); }

void SetAndSave(std::string_view key, int value) {
  CPlayerPrefs::SetInt(key, value);
  CPlayerPrefs::Save();
}

// A stored counter plus `add`, held at the ends of int (a value edited by hand may sit there).
int Plus(int value, int add) {
  // Widened before adding, so INT_MAX plus 1 is held at INT_MAX instead of overflowing an int.
  const long long sum = static_cast<long long>(value) + add;
  return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

int RemoteInt(const char* key, int defaultValue) {
  return static_cast<int>(eng::RemoteSettings::GetInt(key, defaultValue));
}
bool RemoteBool(const char* key, bool defaultValue) { return eng::RemoteSettings::GetBool(key, defaultValue); }

constexpr std::array<int, 8> kReviewLevels{27, 58, 108, 203, 288, 388, 499, 693};

}  // namespace

int GetJourneyLevelOrdinal() {
  int value = CPlayerPrefs::GetInt(PrefKeys::UnlockedLevelKey(Lang()), 1);
  // 1 is both the default and a real first level, so a language still at 1 takes the legacy value:
  // with 40 stored there, it opens at level 40.
  if (value == 1) value = CPlayerPrefs::GetInt(PrefKeys::LEGACY_UNLOCKED_LEVEL, 1);
  // A stored value below 1 (damaged, edited by hand) reads as the first level, as one above
  // the content reads as its last.
  return std::clamp(value, 1, std::max(1, GetTotalLevelsOrdinal()));
}

int GetUnlockedLevelOrdinal() {
  // The development switch opens the first levels in this run only; the store keeps the
  // player's own progress.
  const int value = GetJourneyLevelOrdinal();
  // The content's size still limits the switch: with 600 levels, a stored 20 gives 600, not 1000.
  if (isDevelopmentBuild) return std::min(std::max(value, kDevelopmentUnlockedLevel), std::max(1, GetTotalLevelsOrdinal()));
  return value;
}

// Reads the given language's own key alone: no legacy value, development switch or upper limit
// applies, and so none applies to GetMaxUnlockLevelForAllLanguage either.
int GetUnlockedLevelOrdinal(std::string_view lang) {
  return std::max(1, CPlayerPrefs::GetInt(PrefKeys::UnlockedLevelKey(lang), 1));
}

void SetUnlockedLevelOrdinal(int maxLevelOridnal) {
  SetAndSave(PrefKeys::UnlockedLevelKey(Lang()), maxLevelOridnal);
}

int GetMaxUnlockLevelForAllLanguage() {
  int best = 1;
  for (std::string_view code : LanguageUtils::codes) best = std::max(best, GetUnlockedLevelOrdinal(code));
  return best;
}

int SolvedLevelsInChapter(int chapter) {
  if (!hasGameData || chapter < 1 || chapter > GetTotalChapters()) return 0;
  const int unlocked = GetUnlockedLevelOrdinal();
  int solved = 0;
  // The unlocked level itself is not yet solved: with 8 unlocked, a chapter of levels 5 to 9
  // counts 5, 6 and 7.
  for (int ordinal : GetLevelIndexesFromChapter(chapter)) solved += ordinal < unlocked ? 1 : 0;
  return solved;
}

int GetXP() { return GetXP(Lang()); }
int GetXP(std::string_view lang) { return CPlayerPrefs::GetInt(PrefKeys::XPKey(lang), 10); }
void SetXP(int xp) { SetAndSave(PrefKeys::XPKey(Lang()), xp); }
int GetXPValueForCurrentLevel() { return 5 * static_cast<int>(levelState.gameLevel.answers.size()); }

// Only a stored 1 counts as rewarded. The development switch hides the mark without erasing it, so
// the reward can be collected again.
bool IsLevelRewarded(int levelOrdinal) {
  if (isDevelopmentBuild) return false;
  return CPlayerPrefs::GetInt(PrefKeys::LevelRewardedKey(levelOrdinal, Lang()), 0) == 1;
}
void SetLevelRewarded(int levelOrdinal, int value) {
  SetAndSave(PrefKeys::LevelRewardedKey(levelOrdinal, Lang()), value);
}
bool IsChapterRewarded(int chapter) {
  if (isDevelopmentBuild) return false;
  return CPlayerPrefs::GetInt(PrefKeys::ChapterRewardedKey(chapter, Lang()), 0) == 1;
}
void SetChapterRewarded(int chapter, int value) {
  SetAndSave(PrefKeys::ChapterRewardedKey(chapter, Lang()), value);
}
int GetLevelReward() { return RemoteInt("LevelReward", 5); }
bool DoWeRewardLevel() { return RemoteBool("DoWeRewardLevel", true); }
int GetVideoReward() { return 50 + eng::Random::Range(0, 11); }

int GetHintCost() { return 100; }
// Whole hints the balance can buy at full price: 250 diamonds give 2. Free hints are not counted.
int GetHintHave() { return CurrencyController::GetBalance() / GetHintCost(); }
void IncreaseFreeHintsUsed() {
  SetAndSave(PrefKeys::NUM_FREE_HINT_USED, Plus(CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0), 1));
}
// Free while the used count is below the limit: with a limit of 1, the first hint costs 0, and
// after IncreaseFreeHintsUsed the next costs 100.
int GetEffectiveHintCost() {
  return CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0) < RemoteInt("max_free_hint", 1) ? 0 : GetHintCost();
}

int GetAllUnreceivedExtraWordsCount() { return CPlayerPrefs::GetInt(PrefKeys::UNRECEIVED_EXTRA_WORDS, 0); }
void SetExtraWordsCount(int count) { SetAndSave(PrefKeys::UNRECEIVED_EXTRA_WORDS, count); }
void IncreaseExtraWordsCount(int add) { SetExtraWordsCount(Plus(GetAllUnreceivedExtraWordsCount(), add)); }
// Uses the best level of all languages, so starting a new language does not lower the threshold.
// The bounds are inclusive: level 30 needs 5 words, level 31 needs 10.
int GetExtraWordThresHold() {
  const int m = GetMaxUnlockLevelForAllLanguage();
  if (m <= 30) return 5;
  if (m <= 60) return 10;
  if (m <= 100) return 20;
  return 25;
}
int GetExtraWordBonus() { return 100; }
// Takes the full thresholds out of the count and returns how many there were, paying nothing
// itself: 23 words at a threshold of 10 leave 3 and return 2.
int ReceiveExtraWords(int threshold) {
  const int count = GetAllUnreceivedExtraWordsCount();
  if (threshold <= 0) return 0;  // no bonus can be completed; keep the count
  SetExtraWordsCount(count % threshold);
  return count / threshold;
}
int CollectExtraWordBonus() {
  // Must be read before ReceiveExtraWords cuts the count down to its remainder. With 23 words and
  // a threshold of 10 this is 2, worth 200 diamonds.
  const int bonuses = GetAllUnreceivedExtraWordsCount() / std::max(1, GetExtraWordThresHold());
  if (bonuses <= 0) return 0;
  const long long wanted = static_cast<long long>(bonuses) * GetExtraWordBonus();
  const int amount = static_cast<int>(std::min<long long>(wanted, INT_MAX));
  // The count and the diamonds it pays for are one step: a stop leaves both or neither.
  eng::Prefs::Transaction step;
  ReceiveExtraWords(std::max(1, GetExtraWordThresHold()));
  CurrencyController::ChangeBalanceBy(amount, false);
  return step.CommitOrTakeBack() ? amount : 0;
}

int GetNumberOfRuns() { return CPlayerPrefs::GetInt(PrefKeys::NUMBER_OF_RUNS, 0); }
void SetNumberOfRuns(int num) { SetAndSave(PrefKeys::NUMBER_OF_RUNS, num); }
void IncreaseNumberOfRuns() { SetNumberOfRuns(Plus(GetNumberOfRuns(), 1)); }
std::string GetUserID() { return CPlayerPrefs::GetString(PrefKeys::USER_ID, ""); }
void SetUserID(const std::string& user_id) {
  CPlayerPrefs::SetString(PrefKeys::USER_ID, user_id);
  CPlayerPrefs::Save();
}
bool IsRegister() { return !GetUserID().empty(); }

void SetFirstDateLoginIfNeeded() {
  // -1 stands for "not stored", which no day from 1 to 366 can equal, so later calls keep the
  // first date.
  if (CPlayerPrefs::GetInt(PrefKeys::FIRST_DATE_LOGIN, -1) == -1)
    SetAndSave(PrefKeys::FIRST_DATE_LOGIN, eng::Clock::DayOfYear());
}
void SetLastDateLogin() {
  const int today = eng::Clock::DayOfYear();
  // Compares with the previous log-in day, so it must come before that day is overwritten below. A
  // second call on the same day adds nothing. The SetAndSave that follows also saves this total.
  if (today != CPlayerPrefs::GetInt(PrefKeys::LAST_DATE_LOGIN, -1))
    CPlayerPrefs::SetInt(PrefKeys::TOTAL_DAY_LOGIN, Plus(CPlayerPrefs::GetInt(PrefKeys::TOTAL_DAY_LOGIN, 0), 1));
  SetAndSave(PrefKeys::LAST_DATE_LOGIN, today);
}
bool ShouldRewardToday() {
  const int first = CPlayerPrefs::GetInt(PrefKeys::FIRST_DATE_LOGIN, -1);
  const int last = CPlayerPrefs::GetInt(PrefKeys::LAST_DATE_LOGIN, -1);
  // No reward while the first and last log-in days are equal, as on the first day or before either
  // is stored. SetRewardedToday then closes the rest of the day.
  return first != last && eng::Clock::DayOfYear() != CPlayerPrefs::GetInt(PrefKeys::LAST_DAY_REWARDED, -1);
}
int TotalDayLogin() { return CPlayerPrefs::GetInt(PrefKeys::TOTAL_DAY_LOGIN, 0); }
void SetRewardedToday() { SetAndSave(PrefKeys::LAST_DAY_REWARDED, eng::Clock::DayOfYear()); }

bool DidRate() { return CPlayerPrefs::GetInt(PrefKeys::DID_RATE, 0) == 1; }
void SetDidRate(bool value) { SetAndSave(PrefKeys::DID_RATE, value ? 1 : 0); }
bool PromptRested() {
  const int last = CPlayerPrefs::GetInt(PrefKeys::LAST_PROMPT_LEVEL, INT_MIN);
  // A prompt at level 20 blocks levels 20 to 29 and allows 30. A level below the last prompt's, as
  // after switching to a less advanced language, counts as rested. INT_MIN is tested first, which
  // keeps it out of the subtraction.
  return last == INT_MIN || currentLevelOrdinal < last || currentLevelOrdinal - last >= kPromptRestLevels;
}
void SetPromptShown() { SetAndSave(PrefKeys::LAST_PROMPT_LEVEL, currentLevelOrdinal); }
bool CanShowReviewAlert() {
  if (DidRate() || !PromptRested()) return false;
  // Needs an exact match: a listed level that falls within the rest period is passed over, not
  // asked about at the next level.
  return std::find(kReviewLevels.begin(), kReviewLevels.end(), currentLevelOrdinal) != kReviewLevels.end();
}
bool DoSetRatingAfterChoosing5Star() { return RemoteBool("DoSetRatingAfterChoosing5Star", false); }
bool ShouldShowPreferDialog() {
  if (isDevelopmentBuild) return false;
  // A player who rated the game, or was asked a moment ago, is not asked what they think.
  if (DidRate() || !PromptRested()) return false;
  // Draws anew on each call, so two calls at the same level can disagree; ask once and keep the
  // answer.
  return currentLevelOrdinal > 5 && eng::Random::Range(0, 10) == 0;
}

// Goes by the furthest unlocked level, not the one being played, so replaying level 3 after
// reaching the threshold still counts.
bool WillShowAdFromThisLevel() { return GetUnlockedLevelOrdinal() >= RemoteInt("WillShowAdFromThisLevel", 26); }
bool WillShowBannerFromThisLevel() {
  return GetUnlockedLevelOrdinal() >= RemoteInt("WillShowBannerFromThisLevel", 11);
}

void SetIPLanguage(const std::string& lang) {
  CPlayerPrefs::SetString(PrefKeys::IP_LANGUAGE, lang);
  CPlayerPrefs::Save();
}

}  // namespace wf::Game
