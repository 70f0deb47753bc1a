#include "tools/levelgen/dict.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include "content/spelling.h"
#include "content/text_utils.h"
#include "engine/json/json.h"
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace wf::levelgen {
namespace {

// Binary mode keeps the bytes as they are on disk. WordNet's index refers to its data files by
// byte offset, so a newline conversion here would shift those positions.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read dictionary source " + path);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string Gunzip(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read dictionary source " + path);
  std::string out;
  std::array<char, 1 << 16> buf{};
  int n;
  while ((n = gzread(f, buf.data(), static_cast<unsigned>(buf.size()))) > 0) out.append(buf.data(), n);
  // gzread gives 0 at the end and a negative number on an error, but a truncated stream can also
  // end with 0, so the stream's own error state is checked as well. The message is copied into a
  // string before gzclose, because it belongs to the open stream.
  int err = 0;
  const char* msg = gzerror(f, &err);
  std::string why = (n < 0 || (err != Z_OK && err != Z_STREAM_END)) ? std::string(msg) : "";
  gzclose(f);
  if (!why.empty()) throw std::runtime_error("dictionary source " + path + " is not valid gzip: " + why);
  return out;
}

// Lower case as the language writes it: the game's own rules (Turkish I is ı, İ is i).
std::string Lower(std::string_view s, std::string_view lang = "en") {
  return TextUtils::Utf16ToUtf8(Spelling::Lower(TextUtils::Utf8ToUtf16(s), lang));
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

// Splits on spaces alone, so a tab stays inside its field. Runs of spaces give no empty fields,
// which lets the callers count fields by position.
std::vector<std::string> SplitWs(std::string_view line) {
  std::vector<std::string> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) out.emplace_back(line.substr(i, j - i));
    i = j;
  }
  return out;
}

std::string Trim(std::string_view s) {
  size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\n' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\n' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

std::string Underscores(std::string s) {
  std::replace(s.begin(), s.end(), '_', ' ');
  return s;
}

// ---------------------------------------------------------------- English (WordNet)

constexpr int kMaxSensesPerGroup = 4;
// Limits the synonyms of one sense, while the constant above limits the senses of one part of
// speech.
constexpr int kMaxSynonyms = 5;

// English dictionary that holds the four WordNet parts of speech side by side. A word can be found
// in several of them, each with its own base form, and then gets one group for each.
class WordNet final : public Dictionary {
 public:
  explicit WordNet(const std::string& dir) {
    static const std::array<std::pair<const char*, const char*>, 4> kPos = {
        {{"noun", "n"}, {"verb", "v"}, {"adj", "adj"}, {"adv", "adv"}}};
    // The order of kPos fixes the meaning of the positions in pos_: BaseForm picks its rules by
    // the same number (0 noun, 1 verb, 2 adjective, 3 adverb), and the groups of an entry come out
    // in this order.
    for (size_t p = 0; p < kPos.size(); ++p) {
      Pos& pos = pos_[p];
      pos.label = kPos[p].second;
      pos.data = ReadFile(dir + "/data." + kPos[p].first);
      LoadIndex(dir + "/index." + kPos[p].first, pos);
      LoadExceptions(dir + "/" + kPos[p].first + ".exc", pos);
    }
  }

  std::optional<DataStuff::DictData::WordDef> Lookup(const std::string& word) const override {
    std::string w = Lower(word);
    std::vector<DictGroup> groups;
    std::string base;
    for (size_t p = 0; p < pos_.size(); ++p) {
      // BaseForm returns either an empty string or a key of this part's index, which is why the
      // at() below cannot fail.
      std::string b = BaseForm(w, p);
      if (b.empty()) continue;
      DictGroup g;
      g.label = pos_[p].label;
      const auto& offsets = pos_[p].index.at(b);
      // The limit counts the senses kept, not the offsets tried. If ReadSynset rejects the first
      // two of six synsets, the remaining four can still fill the group.
      for (size_t k = 0; k < offsets.size() && static_cast<int>(g.senses.size()) < kMaxSensesPerGroup; ++k) {
        if (auto sense = ReadSynset(pos_[p], offsets[k], b)) g.senses.push_back(std::move(*sense));
      }
      if (g.senses.empty()) continue;
      // The entry has one base word for all groups: that of the first part of speech that kept a
      // sense. A part whose senses were all rejected has been skipped by now and has no say in it.
      if (base.empty()) base = b;
      groups.push_back(std::move(g));
    }
    if (groups.empty()) return std::nullopt;
    DataStuff::DictData::WordDef def;
    def.set_word(word);
    def.set_baseword(Underscores(base));
    def.set_definition(DefinitionJson(groups));
    return def;
  }

 private:
  // The index maps a lemma, with underscores for spaces, to byte offsets into data, in the order
  // of the index line. The exceptions map an irregular form to its possible base forms.
  struct Pos {
    std::string label;
    std::string data;
    std::unordered_map<std::string, std::vector<std::uint64_t>> index;
    std::unordered_map<std::string, std::vector<std::string>> exceptions;
  };

  static void LoadIndex(const std::string& path, Pos& pos) {
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == ' ') continue;  // licence header
      auto f = SplitWs(line);
      // lemma pos synset_cnt p_cnt [ptr...] sense_cnt tagsense_cnt offsets...
      if (f.size() < 6) throw std::runtime_error("malformed line in " + path + ": " + line);
      int synsets = std::stoi(f[2]);
      int pointers = std::stoi(f[3]);
      // Four fixed fields, the pointer symbols and two more counts come before the offsets. With 3
      // pointers the first offset is field 4 + 3 + 2 = 9, so 2 synsets need a line of at least 11
      // fields. The check below keeps the reading loop inside the line.
      size_t first = 4 + static_cast<size_t>(pointers) + 2;
      if (synsets <= 0 || first + synsets > f.size())
        throw std::runtime_error("malformed line in " + path + ": " + line);
      auto& offsets = pos.index[f[0]];
      // The offsets are zero-padded decimal numbers; stoull reads them in base 10, so 00001740 is
      // 1740 and not octal.
      for (int i = 0; i < synsets; ++i) offsets.push_back(std::stoull(f[first + i]));
    }
    if (pos.index.empty()) throw std::runtime_error("no entries in " + path);
  }

  static void LoadExceptions(const std::string& path, Pos& pos) {
    std::istringstream in(ReadFile(path));
    std::string line;
    while (std::getline(in, line)) {
      auto f = SplitWs(line);
      // A usable line has the inflected form and at least one base form. Unlike in the index,
      // shorter lines are skipped without an error, and a file without exceptions is accepted.
      if (f.size() < 2) continue;
      for (size_t i = 1; i < f.size(); ++i) pos.exceptions[f[0]].push_back(f[i]);
    }
  }

  // WordNet's morphology: the word itself, its exception list, then the detachment rules.
  std::string BaseForm(const std::string& w, size_t p) const {
    const Pos& pos = pos_[p];
    if (pos.index.count(w)) return w;
    // An exception counts only if its base form is in the index of this same part of speech;
    // otherwise the search goes on to the rules.
    if (auto it = pos.exceptions.find(w); it != pos.exceptions.end()) {
      for (const auto& b : it->second)
        if (pos.index.count(b)) return b;
    }
    // The rules are tried from the top and the first result found in the index wins. For "boxes"
    // the first rule gives "boxe"; if that is not indexed, "xes" gives "box".
    static const std::vector<std::pair<std::string, std::string>> kNoun = {
        {"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"},
        {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
    static const std::vector<std::pair<std::string, std::string>> kVerb = {
        {"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"},
        {"ed", ""}, {"ing", "e"}, {"ing", ""}};
    static const std::vector<std::pair<std::string, std::string>> kAdj = {
        {"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}};
    const auto& rules = p == 0 ? kNoun : p == 1 ? kVerb : p == 2 ? kAdj : kAdj;
    // Adverbs have no detachment rules, so they are found as written or through their exception
    // list.
    if (p == 3) return "";
    for (const auto& [suffix, ending] : rules) {
      // At least two bytes must remain in front of the suffix: "is" is not cut to "i", but "cats"
      // may become "cat".
      if (w.size() > suffix.size() + 1 && EndsWith(w, suffix)) {
        std::string b = w.substr(0, w.size() - suffix.size()) + ending;
        if (pos.index.count(b)) return b;
      }
    }
    return "";
  }

  // Reads the one data line that starts at the offset. The result is empty when the offset or the
  // line is unusable, when the synset spells the base word with a capital, or when the gloss has
  // no definition; Lookup then moves on to the next offset.
  static std::optional<DictSense> ReadSynset(const Pos& pos, std::uint64_t offset,
                                             const std::string& base) {
    if (offset >= pos.data.size()) return std::nullopt;
    size_t end = pos.data.find('\n', offset);
    std::string_view line(pos.data.data() + offset,
                          (end == std::string::npos ? pos.data.size() : end) - offset);
    size_t bar = line.find(" | ");
    if (bar == std::string_view::npos) return std::nullopt;
    auto fields = SplitWs(line.substr(0, bar));
    if (fields.size() < 4) return std::nullopt;
    DictSense sense;
    // The word count is hexadecimal, so "0a" means 10 words. Each word is followed by a number of
    // its own, hence the step of two: the words are fields 4, 6, 8 and so on.
    int count = static_cast<int>(std::stoul(fields[3], nullptr, 16));
    for (int i = 0; i < count && 4 + 2 * i < static_cast<int>(fields.size()); ++i) {
      std::string w = fields[4 + 2 * i];
      if (auto paren = w.find('('); paren != std::string::npos) w.resize(paren);  // adj markers
      // The comparison comes before Underscores is applied, because base is an index key and still
      // has its underscores.
      if (Lower(w) == base) {
        // A capitalised form is a name (Ate the goddess, Mark the evangelist): players
        // form common words, so such senses are left out.
        if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') return std::nullopt;
        // The base word is not listed as its own synonym.
        continue;
      }
      // This goes on instead of leaving the loop: the base word may stand later in the synset, and
      // its capital letter must still be able to reject the sense.
      if (static_cast<int>(sense.synonyms.size()) >= kMaxSynonyms) continue;
      w = Underscores(w);
      if (std::find(sense.synonyms.begin(), sense.synonyms.end(), w) == sense.synonyms.end())
        sense.synonyms.push_back(w);
    }
    // The gloss: definitions and "quoted examples", separated by "; ".
    std::string gloss = Trim(line.substr(bar + 3));
    std::vector<std::string> defs;
    size_t i = 0;
    while (i < gloss.size()) {
      size_t j = gloss.find("; ", i);
      std::string part = Trim(gloss.substr(i, j == std::string::npos ? std::string::npos : j - i));
      i = j == std::string::npos ? gloss.size() : j + 2;
      if (part.empty()) continue;
      if (part.front() == '"') {
        // Keeps the first example alone. The text ends at the closing quote, so a source named
        // after it is dropped; without a closing quote the rest of the part is taken.
        if (sense.example.empty()) {
          size_t close = part.find('"', 1);
          sense.example = part.substr(1, close == std::string::npos ? std::string::npos : close - 1);
        }
      } else if (sense.example.empty()) {
        // Definitions are collected up to the first example. A quotation that itself contains "; "
        // is split by this loop, and its later pieces must not end up among the definitions.
        defs.push_back(part);
      }
    }
    if (defs.empty()) return std::nullopt;
    for (size_t k = 0; k < defs.size(); ++k) sense.definition += (k ? "; " : "") + defs[k];
    return sense;
  }

  std::array<Pos, 4> pos_;
};

// ---------------------------------------------------------------- Spanish (FreeDict)

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Reads a number written in base 64 digits, the most significant first and without padding. "BA"
// is 1 * 64 + 0 = 64 and "Cd" is 2 * 64 + 29 = 157. An empty string gives 0.
std::uint64_t DictdNumber(const std::string& s, const std::string& path) {
  std::uint64_t v = 0;
  for (char c : s) {
    int d = Base64Value(c);
    if (d < 0) throw std::runtime_error("malformed number '" + s + "' in " + path);
    v = v * 64 + static_cast<std::uint64_t>(d);
  }
  return v;
}

// Arabic head words carry vowel marks (harakat, shadda, dagger alif) and tatweel; the
// letters the player forms have none.
std::string StripArabicMarks(const std::string& s) {
  std::string out;
  out.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The marks share the lead byte D9 with ordinary letters such as م (D9 85), so the second byte
    // decides. For a mark both bytes are left out, which keeps the result valid UTF-8.
    if ((c == 0xD9) && i + 1 < s.size()) {
      unsigned char d = static_cast<unsigned char>(s[i + 1]);
      // U+064B..U+0652 (harakat, shadda, sukun), U+0670 (dagger alif), U+0640 (tatweel).
      if ((d >= 0x8B && d <= 0x92) || d == 0xB0 || d == 0x80) {
        ++i;
        continue;
      }
    }
    out += static_cast<char>(c);
  }
  return out;
}

// D8 and D9 are the lead bytes of U+0600 to U+067F. One such character is enough, so a head word
// that mixes scripts counts as Arabic.
bool HasArabicLetter(std::string_view s) {
  for (size_t i = 0; i + 1 < s.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == 0xD8 || c == 0xD9) return true;
  }
  return false;
}

// Where a form of the language comes from: each rule replaces an ending by the endings of
// the forms a head word may have.
using InflectionRules = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The order inside a table matters, since ByEndings returns the first form that is a head word. A
// suffix may appear more than once: "niñas" is tried as "niña" through "s", then as "niño" through
// "as". Suffix lengths are in bytes, so "ó" counts as two.
const InflectionRules& RulesFor(const std::string& lang) {
  static const InflectionRules kSpanish = {
      {"ces", {"z"}}, {"es", {"", "e"}}, {"s", {""}}, {"as", {"o"}}, {"a", {"o"}},
      {"ando", {"ar"}}, {"iendo", {"er", "ir"}}, {"ado", {"ar"}}, {"ada", {"ar"}},
      {"ados", {"ar"}}, {"ido", {"er", "ir"}}, {"ida", {"er", "ir"}}, {"idos", {"er", "ir"}},
      {"amos", {"ar"}}, {"emos", {"er"}}, {"imos", {"ir"}}, {"áis", {"ar"}}, {"éis", {"er"}},
      {"aba", {"ar"}}, {"aban", {"ar"}}, {"ía", {"er", "ir"}}, {"ían", {"er", "ir"}},
      {"ó", {"ar"}}, {"ió", {"er", "ir"}}, {"é", {"ar"}}, {"í", {"er", "ir"}},
      {"an", {"ar"}}, {"en", {"er", "ir"}}, {"as", {"ar"}}, {"es", {"er", "ir"}},
      {"a", {"ar"}}, {"e", {"er", "ir", "ar"}}, {"o", {"ar", "er", "ir"}},
      {"ará", {"ar"}}, {"erá", {"er"}}, {"irá", {"ir"}}, {"ar", {""}}, {"er", {""}}};
  // The nasal plurals stand before the plain "es" and "s", so "leões" is tried as "leão" first.
  static const InflectionRules kPortuguese = {
      {"ões", {"ão"}}, {"ães", {"ão"}}, {"ais", {"al"}}, {"éis", {"el"}}, {"is", {"il"}},
      {"ns", {"m"}}, {"es", {"", "e"}}, {"s", {""}}, {"as", {"o"}}, {"a", {"o"}},
      {"ando", {"ar"}}, {"endo", {"er"}}, {"indo", {"ir"}}, {"ado", {"ar"}}, {"ada", {"ar"}},
      {"ados", {"ar"}}, {"adas", {"ar"}}, {"ido", {"er", "ir"}}, {"ida", {"er", "ir"}},
      {"idos", {"er", "ir"}}, {"amos", {"ar"}}, {"emos", {"er"}}, {"imos", {"ir"}},
      {"ava", {"ar"}}, {"avam", {"ar"}}, {"ia", {"er", "ir"}}, {"iam", {"er", "ir"}},
      {"ou", {"ar"}}, {"eu", {"er"}}, {"iu", {"ir"}}, {"ei", {"ar"}}, {"am", {"ar"}},
      {"em", {"er", "ir"}}, {"a", {"ar"}}, {"e", {"er", "ir", "ar"}}, {"o", {"ar", "er", "ir"}},
      {"ará", {"ar"}}, {"erá", {"er"}}, {"irá", {"ir"}}, {"ar", {""}}, {"er", {""}}};
  // Turkish words are built by suffixes: one or two are taken off (the longest first), then
  // the bare stem or its infinitive (-mak, -mek) is looked up.
  static const InflectionRules kTurkish = {
      {"ları", {""}}, {"leri", {""}}, {"lar", {""}}, {"ler", {""}}, {"dan", {""}},
      {"den", {""}}, {"tan", {""}}, {"ten", {""}}, {"nın", {""}}, {"nin", {""}},
      {"nun", {""}}, {"nün", {""}}, {"yor", {""}}, {"mış", {""}}, {"miş", {""}},
      {"muş", {""}}, {"müş", {""}}, {"acak", {""}}, {"ecek", {""}}, {"dı", {""}},
      {"di", {""}}, {"du", {""}}, {"dü", {""}}, {"tı", {""}}, {"ti", {""}}, {"da", {""}},
      {"de", {""}}, {"ta", {""}}, {"te", {""}}, {"ın", {""}}, {"in", {""}}, {"un", {""}},
      {"ün", {""}}, {"sı", {""}}, {"si", {""}}, {"su", {""}}, {"sü", {""}}, {"ya", {""}},
      {"ye", {""}}, {"yı", {""}}, {"yi", {""}}, {"ı", {""}}, {"i", {""}}, {"u", {""}},
      {"ü", {""}}, {"a", {""}}, {"e", {""}}, {"ar", {""}}, {"er", {""}}, {"ır", {""}},
      {"ir", {""}}};
  // Arabic: the article and the joined conjunctions and prepositions in front, the common
  // plural, dual and feminine endings and joined pronouns at the end.
  static const InflectionRules kArabic = {
      {"ات", {"ة", ""}}, {"ون", {""}}, {"ين", {""}}, {"ان", {""}}, {"ها", {""}},
      {"هم", {""}}, {"ة", {""}}, {"ه", {""}}, {"ي", {""}}, {"ك", {""}}};
  // An unlisted language gets an empty table, and ByEndings then has nothing to loop over.
  static const InflectionRules kNone;
  if (lang == "es") return kSpanish;
  if (lang == "pt") return kPortuguese;
  if (lang == "tr") return kTurkish;
  if (lang == "ar") return kArabic;
  return kNone;
}

class FreeDict final : public Dictionary {
 public:
  FreeDict(const std::string& stem, std::string lang, std::string label)
      : lang_(std::move(lang)), label_(std::move(label)) {
    const std::string indexPath = stem + ".index";
    const std::string dictPath = stem + ".dict.dz";
    std::string text = Gunzip(dictPath);
    std::istringstream in(ReadFile(indexPath));
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
      if (t1 == std::string::npos || t2 == std::string::npos)
        throw std::runtime_error("malformed line in " + indexPath + ": " + line);
      std::string head = line.substr(0, t1);
      if (head.rfind("00database", 0) == 0) continue;
      if (lang_ == "ar" && !HasArabicLetter(head)) continue;  // the index also lists English words
      std::uint64_t off = DictdNumber(line.substr(t1 + 1, t2 - t1 - 1), indexPath);
      std::uint64_t len = DictdNumber(line.substr(t2 + 1), indexPath);
      if (off + len > text.size()) throw std::runtime_error("entry out of range in " + indexPath + ": " + line);
      std::vector<std::string> translations;
      std::istringstream body(text.substr(off, len));
      std::string l;
      bool first = true;
      while (std::getline(body, l)) {
        if (first) {  // the head word and its pronunciation
          first = false;
          continue;
        }
        l = Trim(l);
        size_t dot = l.find(". ");
        if (dot != std::string::npos && dot <= 3 && std::all_of(l.begin(), l.begin() + dot, ::isdigit))
          l = Trim(l.substr(dot + 2));
        if (!l.empty() && std::find(translations.begin(), translations.end(), l) == translations.end())
          translations.push_back(l);
      }
      if (translations.empty()) continue;
      // An entry whose every translation is written with capitals is a name (Spanish roma is
      // also Rome): a common word that shares its letters takes its stem's entry instead.
      const bool name = std::all_of(translations.begin(), translations.end(), [&](const std::string& tr) {
        bool capitals = !tr.empty();
        for (size_t i = 0; i < tr.size(); ++i)
          if ((i == 0 || tr[i - 1] == ' ') && !(tr[i] >= 'A' && tr[i] <= 'Z')) capitals = false;
        return capitals;
      });
      if (lang_ == "ar") {
        head = StripArabicMarks(head);
        // Translations start with a capital letter ("Rescuers"): lower case reads better.
        for (auto& tr : translations)
          if (tr.size() >= 2 && tr[0] >= 'A' && tr[0] <= 'Z' && tr[1] >= 'a' && tr[1] <= 'z') tr[0] = static_cast<char>(tr[0] + 32);
      }
      auto& slot = entries_[Key(head)];
      if (slot.head.empty()) slot.head = head;
      slot.name = (slot.translations.empty() || slot.name) && name;
      for (auto& tr : translations) slot.translations.push_back(std::move(tr));
    }
    if (entries_.empty()) throw std::runtime_error("no entries in " + indexPath);
  }

  std::optional<DataStuff::DictData::WordDef> Lookup(const std::string& word) const override {
    return Make(word, Find(Key(word)));
  }

  // The word's own entry, else its stems': the dictionary stems a word list makes the word of
  // know which head word it is a form of, so no rule guesses one that merely shares letters
  // (Turkish sana is no form of sanmak, Spanish esto none of estar). Names are passed over.
  std::optional<DataStuff::DictData::WordDef> LookupByStems(const std::string& word,
                                                            const std::vector<std::string>& stems) const override {
    // Arabic's translations all start with a capital, so names cannot be told: there a word
    // that the word list makes of a stem takes the stem's entry first (كانت is a form of كان,
    // and its own entry is Kant).
    if (lang_ == "ar") {
      for (const auto& stem : stems)
        if (const Entry* e = Get(Key(stem))) return Make(word, e);
      return Make(word, Get(Key(word)));
    }
    auto common = [&](const std::string& w) -> const Entry* {
      const Entry* e = Get(Key(w));
      return e && !e->name ? e : nullptr;
    };
    if (const Entry* e = common(word)) return Make(word, e);
    for (const auto& stem : stems)
      if (const Entry* e = common(stem)) return Make(word, e);
    return std::nullopt;
  }

 private:
  struct Entry {
    std::string head;
    std::vector<std::string> translations;
    bool name = false;  // every translation a name
  };

  std::optional<DataStuff::DictData::WordDef> Make(const std::string& word, const Entry* e) const {
    if (!e) return std::nullopt;
    DictGroup g;
    g.label = label_;
    for (const auto& tr : e->translations) {
      if (static_cast<int>(g.senses.size()) >= 6) break;
      g.senses.push_back({tr, "", {}});
    }
    DataStuff::DictData::WordDef def;
    def.set_word(word);
    def.set_baseword(e->head);
    def.set_definition(DefinitionJson({g}));
    return def;
  }

  // The pointer leads into entries_, which is filled in the constructor and not changed
  // afterwards, so it stays valid as long as the dictionary lives.
  const Entry* Get(const std::string& w) const {
    auto it = entries_.find(w);
    return it == entries_.end() ? nullptr : &it->second;
  }

  // Lower case as the language writes it (Turkish dotted and dotless i), Arabic without marks.
  std::string Key(const std::string& w) const {
    if (lang_ == "ar") return StripArabicMarks(w);
    return Lower(w, lang_);
  }


  // The word itself, then what the language's common inflections come from.
  const Entry* Find(const std::string& w) const {
    if (auto* e = Get(w)) return e;
    if (lang_ == "ar") {
      // The article and joined particles in front (وال, بال, لل, ال, و, ب, ل, ف), then endings.
      static const char* kFront[] = {"وال", "بال", "فال", "كال", "لل", "ال", "و", "ف", "ب", "ل"};
      std::vector<std::string> stems{w};
      for (const char* f : kFront) {
        // Each particle is cut from the full word, not from another stem. More than four bytes
        // must remain, which means three Arabic letters: "والكتاب" has 14 bytes, loses 6 and
        // leaves "كتاب".
        const std::string front = f;
        if (w.size() > front.size() + 4 && w.compare(0, front.size(), front) == 0) stems.push_back(w.substr(front.size()));
      }
      // The uncut word comes first and is tried with all its endings before a particle is taken
      // off, so a word that merely begins with one of these letters is preferred as it stands.
      for (const auto& stem : stems) {
        if (auto* e = Get(stem)) return e;
        if (auto* e = ByEndings(stem)) return e;
      }
      return nullptr;
    }
    if (auto* e = ByEndings(w)) return e;
    if (lang_ == "tr") {
      // Two suffixes, or a verb: the stem with its infinitive ending.
      for (const auto& [suffix, endings] : RulesFor(lang_)) {
        if (w.size() <= suffix.size() + 2 || !EndsWith(w, suffix)) continue;
        // One suffix is removed here and ByEndings removes the second: "kitaplardan" becomes
        // "kitaplar" and then "kitap".
        const std::string stem = w.substr(0, w.size() - suffix.size());
        if (auto* e = ByEndings(stem)) return e;
      }
    }
    return nullptr;
  }

  const Entry* ByEndings(const std::string& w) const {
    const bool turkish = lang_ == "tr";
    auto verb = [&](const std::string& stem) -> const Entry* {
      if (!turkish) return nullptr;
      if (auto* e = Get(stem + "mak")) return e;
      return Get(stem + "mek");
    };
    // Covers a bare verb stem, such as "gel" for "gelmek". In other languages the helper finds
    // nothing.
    if (auto* e = verb(w)) return e;
    for (const auto& [suffix, endings] : RulesFor(lang_)) {
      if (w.size() <= suffix.size() + 1 || !EndsWith(w, suffix)) continue;
      std::string stem = w.substr(0, w.size() - suffix.size());
      // A Turkish stem needs at least three bytes, because so many one-letter and two-letter
      // suffixes would otherwise reduce unrelated words to the same short stem.
      if (turkish && stem.size() < 3) continue;
      for (const auto& ending : endings) {
        // The endings are tried in their listed order: "comido" gives "comer" first and "comir"
        // only if that is not a head word.
        if (auto* e = Get(stem + ending)) return e;
        if (auto* e = verb(stem + ending)) return e;
      }
    }
    return nullptr;
  }

  std::string lang_, label_;
  std::map<std::string, Entry> entries_;
};

// ---------------------------------------------------------------- Russian (FreeDict, reversed)

// FreeDict has no Russian–English dictionary, but its English–Russian one read the other way
// round gives each Russian word the English head words it translates. Only a translation that
// is one Russian word makes an entry (a translation "в течение" says nothing of "течение"), and
// only an English head that can stand as a gloss: a few words at most, no abbreviation, no
// name. The most frequent English heads come first.
class ReversedFreeDict final : public Dictionary {
 public:
  static constexpr int kMaxHeadWords = 3;
  static constexpr size_t kMaxSenses = 5;

  ReversedFreeDict(const std::string& stem, const std::string& englishFrequency, std::string lang,
                   std::string label)
      : lang_(std::move(lang)), label_(std::move(label)) {
    std::unordered_map<std::string, size_t> rank;
    if (!englishFrequency.empty()) {
      std::istringstream in(ReadFile(englishFrequency));
      std::string w;
      while (std::getline(in, w)) {
        w = Lower(Trim(w));
        if (!w.empty()) rank.emplace(w, rank.size());
      }
    }
    const std::string indexPath = stem + ".index";
    const std::string dictPath = stem + ".dict.dz";
    std::string text = Gunzip(dictPath);
    std::istringstream in(ReadFile(indexPath));
    std::string line;
    size_t order = 0;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
      if (t1 == std::string::npos || t2 == std::string::npos)
        throw std::runtime_error("malformed line in " + indexPath + ": " + line);
      if (line.rfind("00database", 0) == 0) continue;
      std::uint64_t off = DictdNumber(line.substr(t1 + 1, t2 - t1 - 1), indexPath);
      std::uint64_t len = DictdNumber(line.substr(t2 + 1), indexPath);
      if (off + len > text.size()) throw std::runtime_error("entry out of range in " + indexPath + ": " + line);
      std::istringstream body(text.substr(off, len));
      std::string l;
      if (!std::getline(body, l)) continue;
      // The first line is the head word as written, then its pronunciation: "air force /ɛərfɔːs/".
      const std::string english = Gloss(l.substr(0, l.find(" /")));
      if (english.empty()) continue;
      const size_t englishRank = Rank(english, rank);
      int line = 0;
      while (std::getline(body, l)) {
        bool firstTranslation = true;
        ++line;
        l = Trim(l);
        size_t dot = l.find(". ");
        if (dot != std::string::npos && dot >= 1 && dot <= 3 && std::all_of(l.begin(), l.begin() + dot, ::isdigit))
          l = Trim(l.substr(dot + 2));
        size_t i = 0;
        while (i < l.size()) {
          size_t j = l.find_first_of(",;", i);
          std::string word = Trim(l.substr(i, j == std::string::npos ? std::string::npos : j - i));
          i = j == std::string::npos ? l.size() : j + 1;
          // The last translation of a line may end with a full stop ("usulünde, tarzında.").
          if (!word.empty() && word.back() == '.' && i == l.size()) word.pop_back();
          // A usage label in front ("(müz.) la", "(çoğ.) lives) hayat") is no part of it.
          if (lang_ != "ru" && !word.empty() && word.front() == '(') word = Trim(word.substr(word.rfind(')') + 1));
          const bool first = std::exchange(firstTranslation, false);
          if (!OneWord(TextUtils::Utf8ToUtf16(word))) continue;
          Entry& e = entries_[word];
          // The large dictionaries give a common English word many loose translations (full:
          // dolu, ..., kalın): an English head whose first sense the word opens comes first,
          // then one of whose other senses it opens.
          const int loose = lang_ == "ru" ? 0 : !first ? 2 : line > 1 ? 1 : 0;
          if (std::none_of(e.senses.begin(), e.senses.end(), [&](const Sense& s) { return s.english == english; }))
            e.senses.push_back({loose, englishRank, order++, english});
        }
      }
    }
    if (entries_.empty()) throw std::runtime_error("no entries in " + indexPath);
    for (auto& [word, e] : entries_) {
      std::sort(e.senses.begin(), e.senses.end(),
                [](const Sense& a, const Sense& b) {
                  return std::tie(a.loose, a.rank, a.order) < std::tie(b.loose, b.rank, b.order);
                });
      if (e.senses.size() > kMaxSenses) e.senses.resize(kMaxSenses);
      // ёж and еж are one word on the wheel: the key folds them, the entry keeps its spelling.
      folded_.emplace(Spelling::WheelFormUtf8(word, lang_), word);
    }
  }

  std::optional<DataStuff::DictData::WordDef> Lookup(const std::string& word) const override {
    return Make(word, Find(word));
  }

  // The word's own entry, else a stem's (the head words the word list makes it a form of).
  std::optional<DataStuff::DictData::WordDef> LookupByStems(const std::string& word,
                                                            const std::vector<std::string>& stems) const override {
    if (auto e = Find(word)) return Make(word, e);
    for (const auto& stem : stems) {
      // A Turkish verbal noun among the stems (olma of olması, olmadım) stands for its verb,
      // which the word list has too: the dictionary gives the verb's senses under olmak.
      if (lang_ == "tr" && (EndsWith(stem, "ma") || EndsWith(stem, "me")))
        if (auto e = Find(stem + "k")) return Make(word, e);
      // A verb root of the word list (al of alıyorlar, aldınız) is often a noun too (al, red):
      // a form with a tense ending after the root is the verb's.
      if (lang_ == "tr" && TurkishTenseAfter(word, stem))
        for (const char* inf : {"mak", "mek"})
          if (auto e = Find(stem + inf)) return Make(word, e);
      if (auto e = Find(stem)) return Make(word, e);
    }
    return std::nullopt;
  }

 private:
  struct Sense {
    int loose;     // 0: the word opens the head's first sense, 1: another sense, 2: neither
    size_t rank;   // of the English head word: frequent ones first
    size_t order;  // then the dictionary's own order
    std::string english;
  };
  struct Entry {
    std::vector<Sense> senses;
  };
  using Entries = std::map<std::string, Entry>;

  // A translation that is one word of the language in lower case: no phrase, no hyphenated
  // compound, no name (Бог, Афины, Ankara), no English word (Turkish has no q, w or x).
  bool OneWord(const std::u16string& w) const {
    if (w.size() < 2) return false;
    auto letter = [&](char16_t c) {
      if (lang_ == "ru") return (c >= u'а' && c <= u'я') || c == u'ё';
      if (c >= u'a' && c <= u'z') return lang_ != "tr" || (c != u'q' && c != u'w' && c != u'x');
      if (lang_ == "tr") return std::u16string_view(u"çğıöşüâîû").find(c) != std::u16string_view::npos;
      if (lang_ == "pt") return std::u16string_view(u"çáâãàéêíóôõúü").find(c) != std::u16string_view::npos;
      return false;
    };
    return std::all_of(w.begin(), w.end(), letter);
  }

  // The English head as a gloss, or "" where it is none: more than a few words, an abbreviation
  // (ABC, e.g.), or a name of more than one word, every one capitalised (Don Juan, Great Britain).
  // A single capitalised word is a gloss (April, English).
  static std::string Gloss(std::string head) {
    // FreeDict writes the hyphen as U+2010, which fonts may lack.
    for (size_t p; (p = head.find("\u2010")) != std::string::npos;) head.replace(p, 3, "-");
    head = Trim(head);
    // Two heads in one ("meantime , meanwhile") and affixes ("with-") are no gloss either.
    if (head.empty() || head.find_first_of(".,") != std::string::npos || head.front() == '-' || head.back() == '-')
      return "";
    auto words = SplitWs(head);
    if (words.empty() || static_cast<int>(words.size()) > kMaxHeadWords) return "";
    size_t upper = 0, lower = 0;
    for (char c : head) upper += c >= 'A' && c <= 'Z', lower += c >= 'a' && c <= 'z';
    if (upper >= 2 && lower == 0) return "";
    if (words.size() > 1 && std::all_of(words.begin(), words.end(), [](const std::string& w) { return w[0] >= 'A' && w[0] <= 'Z'; }))
      return "";
    return head;
  }

  // Frequent single words first, then phrases by their rarest word, then the words the
  // frequency list does not have.
  static size_t Rank(const std::string& english, const std::unordered_map<std::string, size_t>& rank) {
    const size_t unknown = rank.size() * 2 + 1;
    auto words = SplitWs(english);
    size_t worst = 0;
    for (const auto& w : words) {
      auto it = rank.find(Lower(w));
      worst = std::max(worst, it == rank.end() ? unknown : it->second);
    }
    return words.size() == 1 ? worst : (worst == unknown ? unknown * 2 : rank.size() + worst);
  }

  // Whether the word is the root followed by a tense or mood ending that only verbs take.
  static bool TurkishTenseAfter(const std::string& word, const std::string& root) {
    if (word.size() <= root.size() || word.compare(0, root.size(), root) != 0) return false;
    const std::string_view rest(word.data() + root.size(), word.size() - root.size());
    static const char* kEndings[] = {"ıyor", "iyor", "uyor", "üyor", "yor", "dı", "di", "du", "dü", "tı",
                                     "ti", "tu", "tü", "mış", "miş", "muş", "müş", "acak", "ecek",
                                     "yacak", "yecek", "malı", "meli", "maz", "mez", "madı", "medi"};
    return std::any_of(std::begin(kEndings), std::end(kEndings), [&](const char* e) { return rest.starts_with(e); });
  }

  // The word's own entry (as written, then as the wheel spells it).
  const Entries::value_type* Find(const std::string& word) const {
    const std::string w = Lower(word, lang_);
    if (auto it = entries_.find(w); it != entries_.end()) return &*it;
    if (auto it = folded_.find(Spelling::WheelFormUtf8(w, lang_)); it != folded_.end()) return &*entries_.find(it->second);
    return nullptr;
  }

  std::optional<DataStuff::DictData::WordDef> Make(const std::string& word, const Entries::value_type* e) const {
    if (!e) return std::nullopt;
    DictGroup g;
    g.label = label_;
    for (const auto& s : e->second.senses) g.senses.push_back({s.english, "", {}});
    DataStuff::DictData::WordDef def;
    def.set_word(word);
    def.set_baseword(e->first);
    def.set_definition(DefinitionJson({g}));
    return def;
  }

  std::string lang_, label_;
  Entries entries_;
  std::map<std::string, std::string> folded_;  // wheel form -> the first entry written so
};

// ---------------------------------------------------------------- own entry, else reversed

// A language's own dictionary into English, and where it has no entry for a word, FreeDict's
// English one into the language read the other way round. The two are never mixed: a word the
// own dictionary knows keeps just that entry.
class WithReversed final : public Dictionary {
 public:
  WithReversed(std::unique_ptr<Dictionary> own, std::unique_ptr<Dictionary> reversed)
      : own_(std::move(own)), reversed_(std::move(reversed)) {}

  std::optional<DataStuff::DictData::WordDef> Lookup(const std::string& word) const override {
    if (auto def = own_->Lookup(word)) return def;
    return reversed_->Lookup(word);
  }
  std::optional<DataStuff::DictData::WordDef> LookupByStems(const std::string& word,
                                                            const std::vector<std::string>& stems) const override {
    return LookupHeadWord(word, stems, false);
  }
  // A head word of the word list is a word of its own: it takes no other head word's reversed
  // entry (Turkish ama, "but", is no form of am).
  std::optional<DataStuff::DictData::WordDef> LookupHeadWord(const std::string& word, const std::vector<std::string>& stems,
                                                             bool headWord) const override {
    if (auto def = own_->LookupByStems(word, stems)) return def;
    return reversed_->LookupByStems(word, headWord ? std::vector<std::string>{} : stems);
  }

 private:
  std::unique_ptr<Dictionary> own_, reversed_;
};

}  // namespace

std::string DefinitionJson(const std::vector<DictGroup>& groups) {
  nlohmann::json top = nlohmann::json::array();
  for (const auto& g : groups) {
    nlohmann::json senses = nlohmann::json::array();
    for (const auto& s : g.senses) {
      // Three items are added for each sense, even when the example or the synonyms are empty. The
      // list is flat, so a reader can tell the items apart by position alone.
      senses.push_back(s.definition);
      senses.push_back(s.example);
      senses.push_back(s.synonyms);
    }
    top.push_back(nlohmann::json::array({g.label, senses}));
  }
  return top.dump();
}

std::unique_ptr<Dictionary> Dictionary::Load(const std::string& lang, const DictionarySources& sources, bool reversed) {
  if (lang == "en") return std::make_unique<WordNet>(sources.wordnetDir);
  // The senses are English translations, and their label says so.
  auto withReversed = [&](const std::string& ownStem, const std::string& reversedStem, const char* label) -> std::unique_ptr<Dictionary> {
    auto own = std::make_unique<FreeDict>(ownStem, lang, label);
    if (!reversed || reversedStem.empty()) return own;
    return std::make_unique<WithReversed>(std::move(own), std::make_unique<ReversedFreeDict>(reversedStem, sources.englishFrequency, lang, label));
  };
  if (lang == "es") return std::make_unique<FreeDict>(sources.freedictSpaEng, "es", "traducción al inglés");
  if (lang == "pt") return withReversed(sources.freedictPorEng, sources.freedictEngPor, "tradução em inglês");
  if (lang == "tr") return withReversed(sources.freedictTurEng, sources.freedictEngTur, "İngilizce çevirisi");
  if (lang == "ar") return std::make_unique<FreeDict>(sources.freedictAraEng, "ar", "الترجمة الإنجليزية");
  if (lang == "ru")
    return std::make_unique<ReversedFreeDict>(sources.freedictEngRus, sources.englishFrequency, "ru",
                                              "перевод на английский");
  return nullptr;
}

DataStuff::DictData BuildDictionary(const std::string& lang, const std::vector<std::string>& words,
                                    std::string* report, const DictionarySources& sources,
                                    const std::function<std::string(const std::string&)>& written,
                                    const std::function<std::vector<std::string>(const std::string&)>& stems,
                                    const std::function<bool(const std::string&)>& headWord) {
  DataStuff::DictData data;
  data.set_lang(lang);
  auto dict = Dictionary::Load(lang, sources);
  if (!dict) return data;
  std::set<std::string> seen;
  size_t found = 0, asked = 0;
  for (const auto& w : words) {
    if (!seen.insert(w).second) continue;
    ++asked;
    const std::string spelt = written ? written(w) : w;
    if (auto def = stems ? dict->LookupHeadWord(spelt, stems(w), headWord && headWord(w)) : dict->Lookup(spelt)) {
      ++found;
      def->set_word(w);
      *data.add_worddefs() = std::move(*def);
    }
  }
  if (report) {
    std::ostringstream r;
    r << lang << " dictionary: " << found << " of " << asked << " words have an entry ("
      << (asked ? 100.0 * static_cast<double>(found) / static_cast<double>(asked) : 0.0) << " %)";
    *report = r.str();
  }
  return data;
}

}  // namespace wf::levelgen
