/*
 * Turns level ordinals into chapters and back by walking the loaded countries and their landmarks
 * in order, counting each landmark as a chapter and adding up the level counts. Nothing is cached
 * here, so a lookup walks gameData() afresh. SpotOfChapter and ChapterOfLevel report a miss as an
 * empty result, which the public Find functions pass on; FindChapter and GetLevelChapterAndLevel
 * throw instead. The current-level functions start from currentLevelOrdinal, some of them after
 * asking Daily for a picture. GetLevelAt picks a level by ordinal and BuildPlayableLevel makes it
 * playable.
 */
#include "content/catalogue.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "content/daily.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "engine/core/log.h"

namespace wf::Game {

namespace {

[[noreturn]] void NoSuchChapter() { throw std::out_of_range("no such chapter"); }

// The defaults are the "not found" answer, and a null landmark is what callers test. The pointer
// leads into the loaded content and owns nothing.
struct ChapterSpot {
  int countryIndex = -1;
  const DataStuff::GameData::Landmark* landmark = nullptr;
  int levelsBefore = 0;  // levels of the chapters before it
};

// Walks the countries and their landmarks in order; the landmark numbered `chapter` (from 1),
// or a spot without a landmark.
ChapterSpot SpotOfChapter(int chapter) {
  int counter = 0;
  int before = 0;
  for (int ci = 0; ci < gameData().countries_size(); ++ci) {
    for (const auto& landmark : gameData().countries(ci).landmarks()) {
      // The match is tested before this landmark's levels are added, so levelsBefore leaves out
      // the chapter's own. Counting starts at 1, so chapter 0 or a negative one matches nothing.
      if (++counter == chapter) return {ci, &landmark, before};
      before += landmark.numlevelperchapter();
    }
  }
  return {};
}

ChapterSpot FindChapter(int chapter) {
  const ChapterSpot spot = SpotOfChapter(chapter);
  if (!spot.landmark) NoSuchChapter();
  return spot;
}

// The chapter of a level ordinal, or 0 when the content has no such level.
int ChapterOfLevel(int levelOrdinal) {
  long long before = 0;
  int c = 0;
  for (const auto& country : gameData().countries()) {
    for (const auto& landmark : country.landmarks()) {
      ++c;
      before += landmark.numlevelperchapter();
      // The first chapter whose running total reaches the ordinal holds it: with chapters of 10
      // and 15 levels, ordinal 10 gives chapter 1 and ordinal 11 chapter 2.
      if (before >= levelOrdinal) return c;
    }
  }
  return 0;
}

}  // namespace

int GetTotalLevelsOrdinal() { return gameData().levels_size(); }

int GetTotalCountries() { return gameData().countries_size(); }

int GetTotalChapters() {
  // Without this check the walk would be asked for ordinal 0, and would answer chapter 1 or throw
  // when there are no landmarks.
  if (GetTotalLevelsOrdinal() == 0) return 0;
  int chapter = 0, level = 0;
  GetLevelChapterAndLevel(GetTotalLevelsOrdinal(), chapter, level);
  return chapter;
}

// Both results come from one walk. With chapters of 10 and 15 levels, ordinal 12 passes the first
// (end 10), stops in the second (end 25) and gives chapter 2, level 12 - 10 = 2. When it throws,
// chapter and level keep the values they came with.
void GetLevelChapterAndLevel(int levelOrdinal, int& chapter, int& level) {
  // One walk over the chapters: end = levels up to and including chapter c.
  long long before = 0;
  int c = 0;
  for (const auto& country : gameData().countries()) {
    for (const auto& landmark : country.landmarks()) {
      ++c;
      const long long end = before + landmark.numlevelperchapter();
      if (end < levelOrdinal) {
        before = end;
        continue;
      }
      chapter = c;
      level = static_cast<int>(levelOrdinal - before);
      return;
    }
  }
  NoSuchChapter();
}

int GetCurrentChapter() {
  int chapter = 0, level = 0;
  GetLevelChapterAndLevel(currentLevelOrdinal, chapter, level);
  return chapter;
}

bool IsCurrentChapter(int chapter) {
  int pictureChapter = 0, lightType = 0;
  std::string pictureUrl;
  // While a daily puzzle is played its picture alone decides, and a picture chapter of 0 matches
  // nothing, not even an argument of 0.
  if (Daily::PlayedDayPicture(pictureChapter, pictureUrl, lightType)) return pictureChapter != 0 && chapter == pictureChapter;
  const std::optional<int> current = FindCurrentChapter();
  return current && *current == chapter;
}

bool CurrentLandmark(int& chapter, std::string& url) {
  int lightType = 0;
  if (Daily::PlayedDayPicture(chapter, url, lightType)) return true;
  // Uses the look-ups that do not throw, so content without the current level ends in the warning
  // and false rather than an exception.
  const std::optional<int> current = FindCurrentChapter();
  const DataStuff::GameData::Landmark* landmark = current ? FindLandmark(*current) : nullptr;
  if (!landmark) {
    eng::log::Warning("No landmark for the current level: no such chapter");
    return false;
  }
  chapter = *current;
  url = landmark->url();
  return true;
}

int GetCurrentLevel() {
  int chapter = 0, level = 0;
  GetLevelChapterAndLevel(currentLevelOrdinal, chapter, level);
  return level;
}

int GetUnlockedChapter() {
  int chapter = 0, level = 0;
  GetLevelChapterAndLevel(GetUnlockedLevelOrdinal(), chapter, level);
  return chapter;
}

int GetUnlockedLevel() {
  int chapter = 0, level = 0;
  GetLevelChapterAndLevel(GetUnlockedLevelOrdinal(), chapter, level);
  return level;
}

int GetLevelNumInChapters(int chapter) { return FindChapter(chapter).landmark->numlevelperchapter(); }

// Adds the levels up to the end of the previous chapter: with chapters of 10, 15 and 20 levels,
// chapter 3, level 4 gives 4 + 10 + 15 = 29. Only the previous chapter has to exist, so the number
// just after the last chapter still gets an answer. The level is not checked against the chapter's
// size.
int GetLevelOrdinal(int chapter, int level) {
  if (chapter <= 1) return level;
  const ChapterSpot previous = FindChapter(chapter - 1);
  return level + previous.levelsBefore + previous.landmark->numlevelperchapter();
}

int GetThisChaptersFirstLevelIndex(int chapter) { return GetLevelOrdinal(chapter, 1); }

// Hands out a copy, unlike FindLandmark, whose pointer leads into the loaded content.
DataStuff::GameData::Landmark GetLandmark(int chapter) { return *FindChapter(chapter).landmark; }

std::string GetChapterName(int chapter) { return FindChapter(chapter).landmark->shortname(); }

std::string GetCurrentChapterName() { return GetChapterName(GetCurrentChapter()); }

bool IsCurrentLevelLight() {
  int chapter = 0, lightType = 0;
  std::string url;
  if (Daily::PlayedDayPicture(chapter, url, lightType)) return lightType != 2;
  // Light type 2 is the only one that counts as not light. This path throws when the current level
  // has no chapter; IsCurrentLevelLightOrNone answers true there.
  return FindChapter(GetCurrentChapter()).landmark->lighttype() != 2;
}

int GetCountryIndex(int chapter) { return FindChapter(chapter).countryIndex; }

const DataStuff::GameData::Landmark* FindLandmark(int chapter) { return SpotOfChapter(chapter).landmark; }

std::optional<std::string> FindChapterName(int chapter) {
  if (const auto* landmark = FindLandmark(chapter)) return landmark->shortname();
  return std::nullopt;
}

std::optional<int> FindLevelNumInChapters(int chapter) {
  if (const auto* landmark = FindLandmark(chapter)) return landmark->numlevelperchapter();
  return std::nullopt;
}

// Translates ChapterOfLevel's 0 into an empty optional, so callers cannot mistake it for a chapter
// number.
std::optional<int> FindCurrentChapter() {
  const int chapter = ChapterOfLevel(currentLevelOrdinal);
  if (chapter == 0) return std::nullopt;
  return chapter;
}

std::optional<std::string> FindCurrentChapterName() {
  const std::optional<int> chapter = FindCurrentChapter();
  return chapter ? FindChapterName(*chapter) : std::nullopt;
}

std::optional<int> FindUnlockedChapter() {
  const int chapter = ChapterOfLevel(GetUnlockedLevelOrdinal());
  if (chapter == 0) return std::nullopt;
  return chapter;
}

bool IsCurrentLevelLightOrNone() {
  int pictureChapter = 0, lightType = 0;
  std::string url;
  if (Daily::PlayedDayPicture(pictureChapter, url, lightType)) return lightType != 2;
  const std::optional<int> chapter = FindCurrentChapter();
  const DataStuff::GameData::Landmark* landmark = chapter ? FindLandmark(*chapter) : nullptr;
  return !landmark || landmark->lighttype() != 2;
}

std::string GetCountryName(int countryIndex) {
  if (countryIndex < 0 || countryIndex >= gameData().countries_size()) throw std::out_of_range("no such country");
  return gameData().countries(countryIndex).name();
}

// Chapter numbers run on across countries: if country 0 has 3 landmarks and country 1 has 2, index
// 1 gives 4 and 5.
std::vector<int> GetChapterIndexes(int countryIndex) {
  if (countryIndex < 0 || countryIndex >= gameData().countries_size()) throw std::out_of_range("no such country");
  int first = 0;
  for (int ci = 0; ci < countryIndex; ++ci) first += gameData().countries(ci).landmarks_size();
  std::vector<int> out;
  const int count = gameData().countries(countryIndex).landmarks_size();
  out.reserve(static_cast<size_t>(count));
  for (int k = 1; k <= count; ++k) out.push_back(first + k);
  return out;
}

// The results are level ordinals from 1, not array indexes. If the countries before hold 25 levels
// and this one has two landmarks of 5, the list runs from 26 to 35.
std::vector<int> GetLevelIndexes(int countryIndex) {
  if (countryIndex < 0 || countryIndex >= gameData().countries_size()) throw std::out_of_range("no such country");
  int before = 0;
  for (int ci = 0; ci < countryIndex; ++ci)
    for (const auto& landmark : gameData().countries(ci).landmarks()) before += landmark.numlevelperchapter();
  std::vector<int> out;
  for (const auto& landmark : gameData().countries(countryIndex).landmarks()) {
    for (int k = 1; k <= landmark.numlevelperchapter(); ++k) out.push_back(before + k);
    before += landmark.numlevelperchapter();
  }
  return out;
}

std::vector<int> GetLevelIndexesFromChapter(int chapter) {
  const ChapterSpot spot = FindChapter(chapter);
  std::vector<int> out;
  const int count = spot.landmark->numlevelperchapter();
  // A negative count cast to size_t would ask for an enormous reservation; clamped to 0, it gives
  // an empty list, as the loop does not run either.
  out.reserve(static_cast<size_t>(std::max(count, 0)));
  for (int k = 1; k <= count; ++k) out.push_back(spot.levelsBefore + k);
  return out;
}

// Goes by the unlocked ordinal alone and includes it: with 7 unlocked, 7 gives true and 8 false.
bool DidSolve(int levelOrdinal) { return levelOrdinal <= GetUnlockedLevelOrdinal(); }

CrossGameLevel GetLevelAt(int levelOrdinal) {
  if (!hasGameData) ReadGameData();
  CrossGameLevel out;
  // Subtracting 1 from INT_MIN would overflow, which is undefined for a signed int, so that value
  // is kept as it is.
  out.index = levelOrdinal == INT_MIN ? INT_MIN : levelOrdinal - 1;
  const int count = gameData().levels_size();
  if (count == 0) {
    eng::log::Warning("levelOrdinal is more than total level for this language");
    return out;
  }
  // i is clamped to a level that exists while out.index keeps what was asked for. With 100 levels,
  // ordinal 105 builds level 100 (i = 99) but returns index 104.
  int i = out.index;
  if (i >= count) {
    eng::log::Warning("levelOrdinal is more than total level for this language");
    i = count - 1;
  } else if (i < 0) {
    eng::log::Warning("levelOrdinal " + std::to_string(levelOrdinal) + " is below 1; using the first level");
    i = 0;
  }
  CrossGameLevel built = BuildPlayableLevel(gameData().levels(i), i + 1);
  built.index = out.index;
  return built;
}

CrossGameLevel BuildPlayableLevel(const DataStuff::GameData::Level& level, int number) {
  CrossGameLevel out;
  out.index = number - 1;
  out.letters = TextUtils::Utf8ToUtf16(level.letters());
  out.answers.reserve(static_cast<size_t>(level.answers_size()));
  for (const auto& a : level.answers()) out.answers.push_back(TextUtils::Utf8ToUtf16(a));
  bool truncated = false;
  // Letters and answers must be filled in before this search, which takes both. The bare
  // extraWords argument comes from outside this function; it is not the out.extraWords being
  // assigned. A truncated search is only logged, and the level keeps the words it got.
  out.extraWords = FindExtraWords(out.letters, extraWords, out.answers, &truncated);
  if (truncated)
    eng::log::Warning("level " + std::to_string(number) + " has too many letters to search all its extra words");
  out.positions.reserve(static_cast<size_t>(level.positions_size()));
  for (const auto& p : level.positions()) out.positions.emplace_back(p.posx(), p.posy(), p.dx(), p.dy());
  out.numX = level.numx();
  out.numY = level.numy();
  return out;
}

}  // namespace wf::Game
