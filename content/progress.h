#pragma once
// The player's progress in the preference store: unlocked level, XP, rewards, hints, the
// extra-word bonus, runs, the user id, log-in days, prompts and ad thresholds. Every value is
// read from the store on each call, and every setter saves the store at once.
#include <string>
#include <string_view>

#include "content/player_prefs.h"

namespace wf::Game {

// Level progress
// The furthest level the player has opened: the journey's next level. Raised to
// kDevelopmentUnlockedLevel under the development switch (in memory only).
int GetUnlockedLevelOrdinal();
// The same as stored, without the development switch: where the player's journey is.
int GetJourneyLevelOrdinal();
int GetUnlockedLevelOrdinal(std::string_view lang);
void SetUnlockedLevelOrdinal(int maxLevelOridnal);
int GetMaxUnlockLevelForAllLanguage();
// The levels of a chapter the player has solved (those below the unlocked level); 0 for a
// chapter the content does not have.
int SolvedLevelsInChapter(int chapter);

// Experience
int GetXP();
int GetXP(std::string_view lang);
void SetXP(int xp);
int GetXPValueForCurrentLevel();

// Rewards
bool IsLevelRewarded(int levelOrdinal);
void SetLevelRewarded(int levelOrdinal, int value);
bool IsChapterRewarded(int chapter);
void SetChapterRewarded(int chapter, int value);
int GetLevelReward();
bool DoWeRewardLevel();
int GetVideoReward();

// Hints
int GetHintCost();
int GetHintHave();
void IncreaseFreeHintsUsed();
int GetEffectiveHintCost();

// Extra-word bonus
int GetAllUnreceivedExtraWordsCount();
void SetExtraWordsCount(int count);
void IncreaseExtraWordsCount(int add);
int GetExtraWordThresHold();
int GetExtraWordBonus();
int ReceiveExtraWords(int threshold);
// Pays the bonuses the count holds (100 per full threshold), keeping the rest of the count, as
// one step of the store with the diamonds; the balance event is not raised (a flight shows
// them). Returns the diamonds paid: 0 when no bonus is complete or the step could not be saved
// (then nothing of it is kept).
int CollectExtraWordBonus();

// Runs and user
int GetNumberOfRuns();
void SetNumberOfRuns(int num);
void IncreaseNumberOfRuns();
std::string GetUserID();
void SetUserID(const std::string& user_id);
bool IsRegister();

int TotalDayLogin();

// Log-in days (day of the year, 1-366, from the engine clock)
void SetFirstDateLoginIfNeeded();
void SetLastDateLogin();
bool ShouldRewardToday();
void SetRewardedToday();

// Rating and preference prompts
bool DidRate();
void SetDidRate(bool value);
bool CanShowReviewAlert();
bool DoSetRatingAfterChoosing5Star();
bool ShouldShowPreferDialog();
// The clear dialogs' prompts (rating, opinion) rest this many levels after one was shown.
inline constexpr int kPromptRestLevels = 10;
bool PromptRested();
// A prompt was shown at the current level.
void SetPromptShown();

// Ads thresholds
bool WillShowAdFromThisLevel();
bool WillShowBannerFromThisLevel();

void SetIPLanguage(const std::string& lang);

// The development-build switch (extra keys, re-collectable rewards). Off unless set.
inline bool isDevelopmentBuild = false;
// With the development switch every level up to this one is open (in memory only).
inline constexpr int kDevelopmentUnlockedLevel = 1000;

}  // namespace wf::Game
