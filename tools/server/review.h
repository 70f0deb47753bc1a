#pragma once
// The operator's review of the words players send: missing words (a word the game did not
// take) and difficult words (an answer found too hard). Reports are grouped by the word as
// the language's wheel spells it, the key the content builder also reads its lists by
// (Spelling::WheelForm: "MÁS", "más" and "mas" are one word); the operator accepts or rejects
// words, each decision kept with its time and undoable. Accepted words are exported in the
// form the content builder reads (tools/levelgen/decisions/<code>.tsv): a missing word becomes
// an extra word wherever a wheel spells it, a difficult word is never an answer again. When a
// publish serves content that carries a decision, the decision is marked published and every
// player who sent that missing word is thanked with a small grant naming it.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/proto/GameData.pb.h"
#include "tools/server/store.h"

namespace wfs {

// The game's languages, in the order the reports list them.
const std::vector<std::string>& GameLanguages();

// What an operator may name: a word list file of at most this much, this many words and
// lines of this length; a word of kMinWordLetters to kMaxWheelLetters letters (no wheel is
// wider, so a longer word could never be found).
inline constexpr std::uintmax_t kMaxWordFileBytes = 1u << 20;
inline constexpr std::size_t kMaxWordFileWords = 10000;
inline constexpr std::size_t kMaxWordLineBytes = 256;
inline constexpr std::size_t kMinWordLetters = 2;
inline constexpr std::size_t kMaxWheelLetters = 9;

// One word an operator named, read as the content builder reads the language.
struct NamedWord {
  std::string key;      // as the wheel spells it
  std::string written;  // as the game writes it out
};

// Reads the words of `lang` named on the command line (`words`) and in `file` (one word a
// line; blank lines and '#' comments skipped), each checked and normalised; repeats are taken
// once. On any fault nothing is returned and `errors` names every bad word and line (escaped
// for the terminal).
bool ReadNamedWords(const std::string& lang, const std::vector<std::string>& words, const std::string& file,
                    std::vector<NamedWord>& out, std::vector<std::string>& errors);

// After a publish serves `data` as `version` of `lang`: the accepted decisions not yet
// published that this content carries (a missing word among its words, a difficult word in
// no answer) are marked published, and their reporters thanked with `thanksDiamonds` each.
// Lines for the operator go to `log`.
void RecordPublishedDecisions(Store& store, const std::string& lang, const DataStuff::GameData& data,
                              std::int64_t version, std::int64_t thanksDiamonds, std::int64_t now,
                              const std::function<void(const std::string&)>& log);

// Writes <dir>/<code>.tsv for every game language: the decisions accepted, in the builder's
// format. Returns the number of words written.
std::size_t ExportDecisions(Store& store, const std::string& dir, const std::function<void(const std::string&)>& log);

// The review queue per language for `stats`: open, accepted, rejected, waiting for a publish,
// and the time from a word's first report to its publication.
std::string ReviewStatsText(Store& store);

// review, accept, reject, undo, export-decisions: `args` from the command on. Returns the exit
// status; throws std::invalid_argument for a wrong flag.
int RunReviewCommand(const std::vector<std::string>& args, const std::string& storeUrl, const std::string& root);

}  // namespace wfs
