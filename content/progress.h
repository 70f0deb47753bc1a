#pragma once
// The player's progress in the preference store: unlocked level, XP, rewards, hints, the
// extra-word bonus, runs, the user id, log-in days, prompts and ad thresholds. Every value is
// read from the store on each call, and every setter saves the store at once.
#include <string>
#include <string_view>

namespace wf::PrefKeys {

// Unlocked level ordinal per language, and the value kept from before it was per language.
inline constexpr std::string_view LEGACY_UNLOCKED_LEVEL = "keyCrossMaxLevelOridnal";
std::string UnlockedLevelKey(std::string_view lang);
std::string XPKey(std::string_view lang);
std::string LevelRewardedKey(int levelOrdinal, std::string_view lang);
std::string ChapterRewardedKey(int chapter, std::string_view lang);
// Saved state of the level with `index` (level ordinal - 1).
std::string LevelStateKey(int index, std::string_view lang);
inline constexpr std::string_view UNRECEIVED_EXTRA_WORDS = "GetAllUnreceivedExtraWordsCount";
inline constexpr std::string_view NUM_FREE_HINT_USED = "num_free_hint_used";
inline constexpr std::string_view USER_ID = "UserID";
inline constexpr std::string_view DID_RATE = "DidRate";
inline constexpr std::string_view FIRST_DATE_LOGIN = "FirstDateLogin";
inline constexpr std::string_view LAST_DATE_LOGIN = "LastDateLogin";
inline constexpr std::string_view TOTAL_DAY_LOGIN = "totalDayLogin";
inline constexpr std::string_view LAST_DAY_REWARDED = "lastDayRewarded";
inline constexpr std::string_view IP_LANGUAGE = "IPLanguage";
inline constexpr std::string_view CURRENCY_AMOUNT = "currency_amount";
inline constexpr std::string_view SELECTED_LANGUAGE = "selected_language";
inline constexpr std::string_view IS_SHOWN_LANGUAGE_DIALOG = "IsShownLanguageDialog";
inline constexpr std::string_view REPORT_FIELDS = "report_fields";
inline constexpr std::string_view CHAPTER_PROGRESS = "chapterProgress";

enum class GuideType { SwipeToFormAWord, HintTip, BottomButton, ToothLevelGuide };
const char* GuideTypeName(GuideType type);
// "is_guide_{0}_done" with the guide type's name.
std::string GetGuideKey(GuideType type);

}  // namespace wf::PrefKeys

namespace wf::Game {

// Level progress
int GetUnlockedLevelOrdinal();
int GetUnlockedLevelOrdinal(std::string_view lang);
void SetUnlockedLevelOrdinal(int maxLevelOridnal);
int GetMaxUnlockLevelForAllLanguage();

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

// Ads thresholds
bool WillShowAdFromThisLevel();
bool WillShowBannerFromThisLevel();

void SetIPLanguage(const std::string& lang);

// The development-build switch (extra keys, re-collectable rewards). Off unless set.
inline bool isDevelopmentBuild = false;

}  // namespace wf::Game
