#pragma once
// The game server operator's decisions on the words players sent, as the server exports them
// (wordfarer-server export-decisions) into decisions/<code>.tsv beside the reviewed lists:
//   word<TAB>missing|difficult<TAB>day decided      ('#' starts a comment)
// A missing word is a word of the language from then on: an extra word wherever a wheel
// spells it, and an answer where it meets the answer rules (a frequent word, not blocked).
// A difficult word is never an answer again, and stays an extra word.
#include <map>
#include <set>
#include <string>

#include "tools/levelgen/words.h"

namespace wf::levelgen {

struct AcceptedWords {
  std::map<std::u16string, std::u16string> missing;  // as the wheel spells it -> as written
  std::set<std::u16string> difficult;
};

// "" when no folder is set.
std::string DecisionsPath(const LanguageInfo& lang, const InputPaths& paths);
// The decisions of a language; none when its file is not there. Throws std::runtime_error
// naming the folder when it is not there, and file:line for a malformed line, a word the
// language cannot spell or one listed twice.
AcceptedWords LoadAcceptedWords(const std::string& path, const LanguageInfo& lang);

}  // namespace wf::levelgen
