#pragma once
// The word definitions of the dictionary dialog: the built-in DictData file of a language
// ("game_data/<code>_dict_def"), read once per process the first time it is needed, and the
// page of numbered senses shown for a word.
//
// A definition text is a JSON array of groups; a group is [label, senses, senses, ...] where
// each senses array holds triples (definition, example, [synonyms]). The page of a word:
//   1. (n) a domestic animal <color=#00000084>"the dog barked."  Synonyms: hound,canine.</color>
// one such line per sense followed by an empty line, numbered on across the groups.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "content/proto/DictData.pb.h"

namespace wf {

// The loaded dictionary of one language: the file's entries and an index by word (a later
// entry with the same word replaces an earlier one).
class DefDict {
 public:
  explicit DefDict(DataStuff::DictData data);
  // The entry of a word (exact, case-sensitive), or nullptr.
  const DataStuff::DictData::WordDef* Find(std::string_view word) const;
  size_t size() const { return index_.size(); }

 private:
  DataStuff::DictData data_;
  std::unordered_map<std::string_view, int> index_;  // views into data_'s words
};

namespace Game {

// Language code -> its loaded dictionary. A language's entry is made when its file is read
// and stays for the rest of the process.
inline std::map<std::string, std::unique_ptr<DefDict>, std::less<>> dictDef;

// The message shown for a word the dictionary does not have: a localisation term, which the
// dialog shows in the game language (its English text spelt right).
inline constexpr const char* kNoDefinition = "Sorry, we don't have a defintion for this word";
// The largest dictionary file read, and the deepest definition text parsed.
inline constexpr size_t kMaxDictFileBytes = 64u << 20;
inline constexpr int kMaxDefinitionDepth = 8;

// Loads the dictionary of the game language when the language has one and it is not loaded.
void ReadDefDict();
// Loads the dictionary file of `lang` when there is one and it is not loaded yet; returns
// whether the language's dictionary is loaded afterwards. A missing, too large or unparsable
// file is logged and leaves nothing loaded (a later call tries again).
bool ReadDefDict(const std::string& lang);
// Whether a built-in dictionary file exists for the language.
bool HasDictionaryFile(std::string_view lang);

// The head word of the word's entry in the game language's dictionary, or the word itself
// as it is written (Game::WrittenWord) when there is none (UTF-8).
std::string GetBaseWord(const std::string& word);
// The definition page of the word, or kNoDefinition when the dictionary has no entry.
std::string GetWordDefintion(const std::string& word);
// The page made from one definition text. Groups, senses or fields that do not have the
// expected form are left out (a sense needs its definition as a string; a missing example
// or synonym list counts as empty); text that is not JSON, or nests deeper than
// kMaxDefinitionDepth, gives an empty page.
std::string FormatDefinition(std::string_view definitionJson);

}  // namespace Game
}  // namespace wf
