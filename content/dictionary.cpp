/*
 * Reads a language's dictionary file once and answers lookups by word from it. ReadDefDict parses
 * the file and keeps it as a DefDict in dictDef. GetBaseWord and GetWordDefintion only look there,
 * for the game language, and load nothing, so ReadDefDict has to run before them. FormatDefinition
 * turns a found entry's definition, a JSON text, into the numbered page.
 */
#include "content/dictionary.h"

#include <chrono>
#include <filesystem>
#include <utility>

#include "content/game_data.h"
#include "content/languages.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/resources.h"

namespace wf {

DefDict::DefDict(DataStuff::DictData data) : data_(std::move(data)) {
  index_.reserve(static_cast<size_t>(data_.worddefs_size()));
  // The keys are views, so they are taken from data_ and not from the moved-from parameter; the
  // words in data_ must not change afterwards.
  for (int i = 0; i < data_.worddefs_size(); ++i) index_[data_.worddefs(i).word()] = i;
}

const DataStuff::DictData::WordDef* DefDict::Find(std::string_view word) const {
  auto it = index_.find(word);
  return it == index_.end() ? nullptr : &data_.worddefs(it->second);
}

namespace Game {

namespace {

std::string DictFileName(std::string_view lang) { return "game_data/" + std::string(lang) + "_dict_def"; }

const DefDict* GameDict() {
  auto it = dictDef.find(LanguageUtils::GetGameLanguageCode());
  return it == dictDef.end() ? nullptr : it->second.get();
}

}  // namespace

bool HasDictionaryFile(std::string_view lang) {
  return LanguageUtils::IsSupportedCode(lang) && eng::Resources::Exists(DictFileName(lang));
}

void ReadDefDict() {
  if (!LanguageUtils::DoesSupportDictionary()) return;
  ReadDefDict(LanguageUtils::GetGameLanguageCode());
}

bool ReadDefDict(const std::string& lang) {
  if (dictDef.count(lang)) return true;
  if (!LanguageUtils::IsSupportedCode(lang)) return false;
  const auto start = std::chrono::steady_clock::now();
  const std::string name = DictFileName(lang);
  auto path = eng::Resources::Find(name);
  if (!path) {
    eng::log::Warning("No dictionary file " + name);
    return false;
  }
  std::error_code ec;
  const auto size = std::filesystem::file_size(*path, ec);
  // Tested on the size on disk so that an oversized file is not brought into memory; the limit
  // also keeps the cast to int below in range.
  if (ec || size > kMaxDictFileBytes) {
    eng::log::Error("The dictionary file " + path->string() + " is too large or unreadable; not read");
    return false;
  }
  auto bytes = eng::Resources::ReadBytes(name);
  DataStuff::DictData data;
  if (!bytes || !data.ParseFromArray(bytes->data(), static_cast<int>(bytes->size()))) {
    eng::log::Error("The dictionary file " + path->string() + " is not a valid DictData file");
    return false;
  }
  // Only a parsed file gets an entry, which is why the count test at the top can mean loaded.
  dictDef[lang] = std::make_unique<DefDict>(std::move(data));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  eng::log::Info("it took " + std::to_string(static_cast<long long>(ms)) + " for the fast read");
  return true;
}

std::string GetBaseWord(const std::string& word) {
  const DefDict* dict = GameDict();
  const auto* entry = dict ? dict->Find(word) : nullptr;
  return entry ? entry->baseword() : WrittenWord(word);
}

std::string GetWordDefintion(const std::string& word) {
  const DefDict* dict = GameDict();
  const auto* entry = dict ? dict->Find(word) : nullptr;
  if (!entry) return kNoDefinition;
  // An entry whose definition cannot be parsed gives an empty page here, not kNoDefinition.
  return FormatDefinition(entry->definition());
}

namespace {
// A sentence ends with one mark: a full stop unless it has its own (?, !, ., …).
std::string Sentence(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  // The ellipsis takes three bytes in UTF-8, so looking at the last char alone would not find it.
  const bool ended = !text.empty() && (text.back() == '.' || text.back() == '?' || text.back() == '!' ||
                                      (text.size() >= 3 && text.compare(text.size() - 3, 3, "\xE2\x80\xA6") == 0));
  return ended ? text : text + ".";
}
}  // namespace

std::string FormatDefinition(std::string_view definitionJson) {
  using nlohmann::json;
  bool tooDeep = false;
  json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t, json&) {
    // The flag stays set and is tested after the parse, because refusing a value here only drops
    // it and could leave a shallower text that looks valid. The expected form nests four arrays at
    // most, well within the limit.
    if (depth > kMaxDefinitionDepth) tooDeep = true;
    return !tooDeep;
  };
  json doc = json::parse(definitionJson.begin(), definitionJson.end(), limit, /*allow_exceptions=*/false);
  if (tooDeep || doc.is_discarded() || !doc.is_array()) return {};
  std::string result;
  int n = 1;
  for (const json& group : doc) {
    if (!group.is_array() || group.empty() || !group[0].is_string()) continue;
    const std::string& label = group[0].get_ref<const std::string&>();
    for (size_t g = 1; g < group.size(); ++g) {
      const json& senses = group[g];
      if (!senses.is_array()) continue;
      // Triples lie flat in the array: definition at k, example at k + 1, synonyms at k + 2. The
      // last may be cut short, hence the bounds tests below.
      for (size_t k = 0; k < senses.size(); k += 3) {
        // Skipped before n is raised, so the numbers shown have no gap.
        if (!senses[k].is_string()) continue;
        std::string line = std::to_string(n) + ". (" + label + ") " + senses[k].get_ref<const std::string&>() +
                           " <color=#00000084>";
        if (k + 1 < senses.size() && senses[k + 1].is_string() && !senses[k + 1].get_ref<const std::string&>().empty())
          line += "\"" + Sentence(senses[k + 1].get_ref<const std::string&>()) + "\"";
        if (k + 2 < senses.size() && senses[k + 2].is_array() && !senses[k + 2].empty()) {
          std::string joined;
          for (const json& s : senses[k + 2]) {
            if (!s.is_string()) continue;
            if (!joined.empty()) joined += ", ";
            joined += s.get_ref<const std::string&>();
          }
          // A list without strings would otherwise print the heading followed by a lone full stop.
          if (!joined.empty()) line += "  Synonyms: " + Sentence(joined);
        }
        line += "</color>";
        result += line + "\n\n";
        ++n;
      }
    }
  }
  return result;
}

}  // namespace Game
}  // namespace wf
