#pragma once
// Puts one language's content together (levels, extra words, countries and landmarks) and
// writes the whole content folder.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "content/calendar.h"
#include "content/proto/GameData.pb.h"
#include "tools/levelgen/levels.h"
#include "tools/levelgen/words.h"

namespace wf::levelgen {

// One chapter's place in the journey, as the builder needs it.
struct ChapterSlot {
  std::string countryName;  // in the language
  std::string url;
  int lightType = 0;
  std::string name;       // English name (carried, not shown)
  std::string shortName;  // in the language
};
struct CountrySlot {
  std::string name;
  std::vector<ChapterSlot> landmarks;
};

// The countries and landmarks in travel order, named in the language (from the world table).
std::vector<CountrySlot> JourneyFor(const std::string& lang);

// Levels per chapter: about 8 in the first chapters, growing to about 20; later chapters
// take more when the landmarks would otherwise not hold `minLevels`.
std::vector<int> ChapterSizes(size_t chapters, int minLevels);

struct LanguageResult {
  std::string lang;
  DataStuff::GameData data;
  std::vector<LevelSpec> levels;
  std::vector<LevelSpec> dailies;  // every daily made (the server's copy may carry more)
  std::string serverBytes;         // the server's content file when it differs from the built-in one
  size_t commonWords = 0;
  size_t validWords = 0;
  size_t blockedWords = 0;     // kept out of answers and extra words
  size_t blockedFrequent = 0;  // of those, in the frequency list (would-be answers)
  size_t allowedAnswers = 0;   // on the allow list as possible answers
  size_t allowedExtras = 0;    // on the allow list as extra words only
  size_t top3000Answers = 0;  // answers among the 3,000 most frequent words
  std::set<std::u16string> top3000Set;  // those answers
  std::vector<std::string> blockedSample;
  std::string dictReport;
  std::string dictBytes;  // serialized DictData (en, es), else empty
  double seconds = 0;
};

// The cores this process may run on (its affinity mask, which a container or `taskset` may
// make smaller than the machine), at least 1.
int UsableCores();

struct BuildOptions {
  std::string outDir;
  InputPaths inputs;
  std::vector<std::string> langs;  // empty: all seven
  int minLevels = 0;               // 0: each language's own number (LanguageInfo::levels)
  int version = 1;
  int threads = 2;
  bool pictures = true;
  bool dictionaries = true;
  std::uint32_t seed = 20261222;
  // Daily puzzles: one a day from dailyFrom, dailyDays of them in the built-in content and
  // serverDailyDays (0: as many) in the server's copy.
  int dailyFrom = Calendar::DayNumber({2027, 1, 1});
  int dailyDays = 731;
  int serverDailyDays = 0;
};

// The daily puzzles of the days [fromDay, fromDay + days) (as many as `dailies` holds), and a
// landmark picture of `pictures` (in turn) for each month they touch.
void AddDailies(DataStuff::GameData& data, const std::vector<LevelSpec>& dailies, int fromDay, int days,
                const std::vector<ChapterSlot>& pictures, bool rightToLeft);
// The landmarks whose pictures are built into the game (those of the first countries).
std::vector<ChapterSlot> BuiltInPictures(const std::vector<CountrySlot>& journey);

// Builds one language (no files written).
LanguageResult BuildLanguage(const std::string& lang, const BuildOptions& options);

// The GameData of a language from its levels and journey: the levels are cut to whole chapters.
DataStuff::GameData AssembleGameData(const std::vector<LevelSpec>& levels,
                                     const std::vector<std::u16string>& extraWords,
                                     const std::vector<CountrySlot>& journey,
                                     const std::vector<int>& sizes, int version,
                                     bool rightToLeft = false);

// The whole build: every language, the pictures, versions.json; written into a temporary
// folder that replaces outDir only when everything succeeded. Returns the per-language
// results (for the report). Throws std::runtime_error on failure.
std::vector<LanguageResult> BuildAll(const BuildOptions& options);

std::string Report(const std::vector<LanguageResult>& results);
// A level's board as text, one line per row ('.' for an empty cell).
std::string RenderLevel(const DataStuff::GameData::Level& level);
// Some levels of a language as text boards.
std::string SampleBoards(const LanguageResult& result, const std::vector<int>& ordinals);

// The versions of the inputs: npm packages from their package.json, Debian packages from
// dpkg's status file.
std::string VersionsJson(const InputPaths& inputs, int version,
                         const std::string& dpkgStatus = "/var/lib/dpkg/status");

}  // namespace wf::levelgen
