#pragma once
// The level catalogue over Game::gameData(): level ordinals (from 1), chapter numbers (from 1,
// one per landmark over all countries), levels in a chapter (from 1), country indexes (from 0),
// and the playable level with its extra words.
//
// The chapter lookups throw std::out_of_range for a chapter that does not exist; callers only
// ask for chapters that exist.
#include <optional>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/game_level.h"

namespace wf::Game {

inline int currentLevelOrdinal = 0;

int GetTotalLevelsOrdinal();
int GetTotalCountries();
int GetTotalChapters();
void GetLevelChapterAndLevel(int levelOrdinal, int& chapter, int& level);
int GetCurrentChapter();
// Whether `chapter` is the current level's (false when no content is loaded).
bool IsCurrentChapter(int chapter);
// The current level's chapter and the file name of its landmark picture; false, with a warning
// in the log, when there is none. While a daily puzzle is played, these two and
// IsCurrentLevelLight answer with its month's picture (Daily::PlayedDayPicture).
bool CurrentLandmark(int& chapter, std::string& url);
int GetCurrentLevel();
int GetUnlockedChapter();
int GetUnlockedLevel();
int GetLevelNumInChapters(int chapter);
int GetLevelOrdinal(int chapter, int level);
int GetThisChaptersFirstLevelIndex(int chapter);
DataStuff::GameData::Landmark GetLandmark(int chapter);
std::string GetChapterName(int chapter);
std::string GetCurrentChapterName();
bool IsCurrentLevelLight();
int GetCountryIndex(int chapter);
std::string GetCountryName(int countryIndex);
std::vector<int> GetChapterIndexes(int countryIndex);
std::vector<int> GetLevelIndexes(int countryIndex);
std::vector<int> GetLevelIndexesFromChapter(int chapter);
bool DidSolve(int levelOrdinal);

// Look-ups that answer nothing instead of throwing for a chapter (or the current or unlocked
// level's chapter) that the content does not have: for the screens, which show what the content
// has every frame. The throwing forms above stay for the loading and for the callers that only
// ask for what exists.
const DataStuff::GameData::Landmark* FindLandmark(int chapter);
std::optional<std::string> FindChapterName(int chapter);
std::optional<int> FindLevelNumInChapters(int chapter);
std::optional<int> FindCurrentChapter();
std::optional<std::string> FindCurrentChapterName();
std::optional<int> FindUnlockedChapter();
// Whether the current level's landmark is light (a daily's: its month's picture); true when there is none.
bool IsCurrentLevelLightOrNone();

// The playable level of an ordinal; reads the content first if it was not read yet. An ordinal
// beyond the content logs a warning and yields the last level (index stays ordinal - 1).
CrossGameLevel GetLevelAt(int levelOrdinal);
// A level of the content made playable (its extra words searched); `number` names it in the
// log and gives the index (number - 1). The content must be read (`level` is part of it).
CrossGameLevel BuildPlayableLevel(const DataStuff::GameData::Level& level, int number);

}  // namespace wf::Game
