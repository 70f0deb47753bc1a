#pragma once
// The release checks of the words: what players meet on the boards of every language, read
// from the built content files and measured against the inputs (the frequency lists, the
// blocklist and the reviewed lists). Each goal that is missed is a fault; the figures of
// every language come out as a table.
#include <string>
#include <vector>

#include "tools/levelgen/words.h"

namespace wf::levelgen {

// The goals.
constexpr int kMinLevels = 2500;         // every language
constexpr int kMinEnglishLevels = 5000;  // English
constexpr double kMinFrequentShare = 85;       // % of answers among the 3,000 most frequent words
constexpr double kMinFrequentShareFirst = 90;  // the same over the first 1,000 levels
constexpr double kMinReachableShare = 80;      // % of those words (3-9 letters) a player can meet
constexpr double kMaxAnswerLevelShare = 5;     // % of the levels one word may be an answer of

struct LanguageFigures {
  std::string lang;
  int levels = 0;
  double frequentShare = 0;       // answers among the 3,000 most frequent words, %
  double frequentShareFirst = 0;  // the same over the first 1,000 levels, %
  double reachableShare = 0;      // of the 3,000 most frequent words of 3-9 letters, % that can
                                  // be an answer or an extra word of some level
  std::string mostRepeated;       // the answer of the most levels, as written
  double mostRepeatedShare = 0;   // % of the levels it is an answer of
  std::vector<int> medianWheel;   // per 500 levels
  std::vector<int> medianAnswers; // per 500 levels
  int firstWheelOver5 = 0;        // the first level with more than five letters
  std::vector<std::string> faults;
};

// Checks one language's content file (GameData) against its inputs.
LanguageFigures CheckLanguageWords(const std::string& gameDataPath, const LanguageInfo& lang,
                                   const InputPaths& inputs);

// Every language of <contentOut>/assets/game_data; prints the table and every fault.
// Returns the number of faults.
int RunWordChecks(const std::string& contentOutDir, const InputPaths& inputs);

// The table of figures (Markdown).
std::string FiguresTable(const std::vector<LanguageFigures>& figures);

// For the reviewers of the lists: every distinct answer of a language's content file (journey
// and daily puzzles) as written, in the order players meet them, one a line:
//   word<TAB>first level ("-" when only a daily has it)<TAB>levels<TAB>daily puzzles<TAB>rank
// where rank is the word's place in the frequency list ("-" when it has none). With `extras`,
// the extra words that are no answer instead, most frequent first: word<TAB>rank.
std::string WordListing(const std::string& gameDataPath, const LanguageInfo& lang, const InputPaths& inputs,
                        bool extras);

}  // namespace wf::levelgen
