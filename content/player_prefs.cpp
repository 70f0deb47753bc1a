/*
 * Passes the game's preference reads and writes on to the engine's store, and builds the key texts
 * for values kept per language, level, month or day. The setters here do not call Save, so a
 * caller that wants its change saved at once follows with Save, as SetAndSave in
 * content/progress.cpp does. A key's text is the only link to what is stored: change one character
 * of a builder and values saved earlier read as absent.
 */
#include "content/player_prefs.h"

#include "engine/services/prefs.h"

namespace wf {

bool CPlayerPrefs::HasKey(std::string_view key) { return eng::Prefs::HasKey(key); }
void CPlayerPrefs::DeleteKey(std::string_view key) { eng::Prefs::DeleteKey(key); }
void CPlayerPrefs::DeleteAll() { eng::Prefs::DeleteAll(); }
void CPlayerPrefs::Save() { eng::Prefs::Save(); }

int CPlayerPrefs::GetInt(std::string_view key, int defaultValue) { return eng::Prefs::GetInt(key, defaultValue); }
float CPlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  return eng::Prefs::GetFloat(key, defaultValue);
}
std::string CPlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  return eng::Prefs::GetString(key, defaultValue);
}

void CPlayerPrefs::SetInt(std::string_view key, int value) { eng::Prefs::SetInt(key, value); }
void CPlayerPrefs::SetFloat(std::string_view key, float value) { eng::Prefs::SetFloat(key, value); }
void CPlayerPrefs::SetString(std::string_view key, std::string_view value) { eng::Prefs::SetString(key, value); }

// The default serves only an absent key: a stored 0 or 2 reads false even when defaultValue is
// true.
bool CPlayerPrefs::GetBool(std::string_view key, bool defaultValue) {
  return eng::Prefs::HasKey(key) ? eng::Prefs::GetInt(key, 0) == 1 : defaultValue;
}
void CPlayerPrefs::SetBool(std::string_view key, bool value) { eng::Prefs::SetInt(key, value ? 1 : 0); }

namespace PrefKeys {

std::string LocalGameDataVersionKey(std::string_view lang) {
  return "LocalGameDataVersion_" + std::string(lang);
}
std::string DownloadedGameDataVersionKey(std::string_view lang) {
  return "DownloadedGameDataVersion_" + std::string(lang);
}

// The legacy key is the prefix, so "en" gives "keyCrossMaxLevelOridnal_en" and the legacy value
// stays untouched beside it.
std::string UnlockedLevelKey(std::string_view lang) {
  return std::string(LEGACY_UNLOCKED_LEVEL) + "_" + std::string(lang);
}
std::string XPKey(std::string_view lang) { return "XP_" + std::string(lang); }
std::string LevelRewardedKey(int levelOrdinal, std::string_view lang) {
  return "crossLevelRewarded " + std::to_string(levelOrdinal) + "_" + std::string(lang);
}
std::string ChapterRewardedKey(int chapter, std::string_view lang) {
  return "crossChapterRewarded " + std::to_string(chapter) + "_" + std::string(lang);
}
// Takes the index, where LevelRewardedKey takes the ordinal: level 12 in "en" is "LevelState
// cross11_en" here but "crossLevelRewarded 12_en" there.
std::string LevelStateKey(int index, std::string_view lang) {
  return "LevelState cross" + std::to_string(index) + "_" + std::string(lang);
}
std::string DailySolvedKey(std::string_view month, std::string_view lang) {
  return "DailySolved " + std::string(month) + "_" + std::string(lang);
}
std::string DailyBoughtKey(std::string_view month, std::string_view lang) {
  return "DailyBought " + std::string(month) + "_" + std::string(lang);
}
std::string DailyStateKey(std::string_view date, std::string_view lang) {
  return "DailyState " + std::string(date) + "_" + std::string(lang);
}
std::string DailyBestStreakKey(std::string_view lang) { return "DailyBestStreak_" + std::string(lang); }
const char* GuideTypeName(GuideType type) {
  switch (type) {
    case GuideType::SwipeToFormAWord: return "SwipeToFormAWord";
    case GuideType::HintTip: return "HintTip";
    case GuideType::BottomButton: return "BottomButton";
    case GuideType::ToothLevelGuide: return "ToothLevelGuide";
  }
  // Reached only by a value outside the enumerators, such as one cast from an int.
  return "";
}
// The names from GuideTypeName become part of stored keys, so renaming one there makes a finished
// guide read as not done.
std::string GetGuideKey(GuideType type) { return std::string("is_guide_") + GuideTypeName(type) + "_done"; }

}  // namespace PrefKeys
}  // namespace wf
