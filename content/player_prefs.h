#pragma once
// CPlayerPrefs: the game's thin wrapper over the engine's preference store, and PrefKeys: the
// preference keys and key builders of the game. Language-dependent keys end in "_" + code.
#include <string>
#include <string_view>

namespace wf {

class CPlayerPrefs {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // The stored value when the key exists, else defaultValue.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Stored as an int: 1 for true, 0 for false. Reads true only for a stored 1.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);
};

namespace PrefKeys {

// Number of process starts.
inline constexpr std::string_view NUMBER_OF_RUNS = "NumberOfRuns";
// Application version seen at the last start.
inline constexpr std::string_view SAVED_VERSION_STR = "saved_version_str";

// Version of the built-in content of a language.
std::string LocalGameDataVersionKey(std::string_view lang);
// Version of the downloaded content of a language.
std::string DownloadedGameDataVersionKey(std::string_view lang);

// Unlocked level ordinal per language, and the value kept from before it was per language.
inline constexpr std::string_view LEGACY_UNLOCKED_LEVEL = "keyCrossMaxLevelOridnal";
std::string UnlockedLevelKey(std::string_view lang);
std::string XPKey(std::string_view lang);
std::string LevelRewardedKey(int levelOrdinal, std::string_view lang);
std::string ChapterRewardedKey(int chapter, std::string_view lang);
// Saved state of the level with `index` (level ordinal - 1).
std::string LevelStateKey(int index, std::string_view lang);
// The daily puzzle (content/daily.h): a month's solved and bought days, a day's level state,
// the longest streak.
std::string DailySolvedKey(std::string_view month, std::string_view lang);
std::string DailyBoughtKey(std::string_view month, std::string_view lang);
std::string DailyStateKey(std::string_view date, std::string_view lang);
std::string DailyBestStreakKey(std::string_view lang);
inline constexpr std::string_view UNRECEIVED_EXTRA_WORDS = "GetAllUnreceivedExtraWordsCount";
inline constexpr std::string_view NUM_FREE_HINT_USED = "num_free_hint_used";
inline constexpr std::string_view USER_ID = "UserID";
inline constexpr std::string_view DID_RATE = "DidRate";
// The level ordinal at which a clear dialog last asked for a rating or an opinion.
inline constexpr std::string_view LAST_PROMPT_LEVEL = "last_prompt_level";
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
// 1 once the player ticked "don't show again" on the free-hint dialog.
inline constexpr std::string_view NOT_SHOW_HINT_DIALOG = "is_not_show_hint_dialog";
// The purchases delivered on this install, newest last (JSON; see content/backup_prefs.h).
inline constexpr std::string_view PURCHASES_DELIVERED = "purchases_delivered";

enum class GuideType { SwipeToFormAWord, HintTip, BottomButton, ToothLevelGuide };
const char* GuideTypeName(GuideType type);
// "is_guide_{0}_done" with the guide type's name.
std::string GetGuideKey(GuideType type);

}  // namespace PrefKeys
}  // namespace wf
