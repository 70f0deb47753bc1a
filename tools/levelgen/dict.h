#pragma once
// Word definitions for the dictionary dialog, built from open dictionaries:
//   English: WordNet (wordnet-base), head words through WordNet's own morphology
//            (exception lists, then the suffix rules), senses grouped by part of speech.
//   Spanish, Portuguese, Turkish, Arabic: FreeDict's dictionaries into English
//            (dict-freedict-spa-eng, -por-eng, -tur-eng, -ara-eng): the senses are the English
//            translations, head words through a small set of the language's inflection rules
//            (Arabic head words without their vowel marks).
//   Russian: FreeDict's English–Russian dictionary (dict-freedict-eng-rus) read the other way
//            round: the senses are the English head words a Russian word translates.
//   Turkish and Portuguese also read dict-freedict-eng-tur and -eng-por
//            the same way for the words their own dictionary has no entry for.
// Persian has no dictionary.
//
// Note for the level step: the FreeDict sources are small (Turkish about 1,000 head words,
// Spanish 4,500, Portuguese 10,000), so the share of answers with an entry depends on the
// level step preferring answers for which Dictionary::HasEntry is true (load the Dictionary
// once per language and ask it).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/proto/DictData.pb.h"

namespace wf::levelgen {

// Where the dictionary sources live; tests may point these at fixtures.
struct DictionarySources {
  std::string wordnetDir = "/usr/share/wordnet";
  // FreeDict stems (.index and .dict.dz beside each other).
  std::string freedictSpaEng = "/usr/share/dictd/freedict-spa-eng";
  std::string freedictPorEng = "/usr/share/dictd/freedict-por-eng";
  std::string freedictTurEng = "/usr/share/dictd/freedict-tur-eng";
  std::string freedictAraEng = "/usr/share/dictd/freedict-ara-eng";
  std::string freedictEngRus = "/usr/share/dictd/freedict-eng-rus";
  // English into the language, read the other way round where its own dictionary has no
  // entry ("" for none).
  std::string freedictEngTur = "/usr/share/dictd/freedict-eng-tur";
  std::string freedictEngPor = "/usr/share/dictd/freedict-eng-por";
  // English words, most frequent first, one a line: the order of the reversed senses
  // (empty: the dictionary's own order).
  std::string englishFrequency;
};

class Dictionary {
 public:
  virtual ~Dictionary() = default;
  // Loads the sources of a language; nullptr for a language without a dictionary.
  // Missing or malformed source files throw std::runtime_error naming the file.
  // `reversed`: whether Turkish and Portuguese fall back on the English
  // dictionary into the language, read the other way round, for the words their own lacks.
  static std::unique_ptr<Dictionary> Load(const std::string& lang,
                                          const DictionarySources& sources = {}, bool reversed = true);
  static bool Supports(const std::string& lang) {
    return lang == "en" || lang == "es" || lang == "pt" || lang == "tr" || lang == "ar" || lang == "ru";
  }

  // The entry of a word exactly as the player forms it (any letter case; UTF-8).
  virtual std::optional<DataStuff::DictData::WordDef> Lookup(const std::string& word) const = 0;
  bool HasEntry(const std::string& word) const { return Lookup(word).has_value(); }
  // The entry of a word whose dictionary stems (the words of a word list it is a form of) are
  // known: the word's own entry or a stem's, never a guess by endings. Without a stem list of
  // its own, a dictionary looks the word up as Lookup does.
  virtual std::optional<DataStuff::DictData::WordDef> LookupByStems(const std::string& word,
                                                                    const std::vector<std::string>& stems) const {
    (void)stems;
    return Lookup(word);
  }
  // The same, knowing whether the word is a head word of the word list itself (a word of its
  // own, whose letters a form of another head word may share).
  virtual std::optional<DataStuff::DictData::WordDef> LookupHeadWord(const std::string& word,
                                                                     const std::vector<std::string>& stems,
                                                                     bool headWord) const {
    (void)headWord;
    return LookupByStems(word, stems);
  }
};

// The DictData of a language over the given words (answers and extra words, as the wheel
// spells them: the entries' keys). `written`, when given, tells how a word is written (más
// for mas): the entry is looked up by that. Entries keep the order of `words`; words without
// an entry are left out. `report`, when given, receives one line with the coverage.
// `stems`, when given, names a word's dictionary stems (written): entries are then looked up
// through them (Dictionary::LookupHeadWord); `headWord` tells the words that are head words of
// the word list themselves.
DataStuff::DictData BuildDictionary(const std::string& lang, const std::vector<std::string>& words,
                                    std::string* report = nullptr,
                                    const DictionarySources& sources = {},
                                    const std::function<std::string(const std::string&)>& written = {},
                                    const std::function<std::vector<std::string>(const std::string&)>& stems = {},
                                    const std::function<bool(const std::string&)>& headWord = {});

// A definition text in the JSON form the game reads: an array of groups, each
// [label, [definition, example, [synonyms...], definition, example, [...], ...]].
struct DictSense {
  std::string definition;
  std::string example;
  std::vector<std::string> synonyms;
};
struct DictGroup {
  std::string label;
  std::vector<DictSense> senses;
};
std::string DefinitionJson(const std::vector<DictGroup>& groups);

}  // namespace wf::levelgen
