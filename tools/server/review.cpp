/*
 * Lets an operator decide on the words players reported and follows the accepted ones into the
 * published content. RunReviewCommand parses the flags, opens the store and hands over to the
 * function for the command. Reports and decisions are read into maps under the same (kind,
 * language, key) triple, so a report with no decision under its triple counts as open. Words the
 * operator names pass through ReadNamedWords first, and one bad word stops the command before a
 * decision is written. An accepted word waits until RecordPublishedDecisions finds that the
 * content of a new version fulfils it.
 */
#include "tools/server/review.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "content/spelling.h"
#include "content/text_utils.h"
#include "tools/server/server.h"

namespace wfs {
namespace fs = std::filesystem;

namespace {

// Ceilings for what is read into memory: 64 MiB for a served content file, 4 MiB for one of the
// builder's lists. KnownWords treats a file over its ceiling like an absent one, so the hints get
// fewer but the review still runs.
constexpr std::uintmax_t kMaxServedContentBytes = 64u << 20;
constexpr std::uintmax_t kMaxListBytes = 4u << 20;
// Also bounds the work on a bad word file: ReadNamedWords stops reading lines once it holds more
// than five times this many errors.
constexpr std::size_t kMaxErrorsShown = 20;

std::int64_t Now() { return static_cast<std::int64_t>(std::time(nullptr)); }

// The UTC day, so the output does not depend on the server's time zone; 86400 gives 1970-01-02.
// Zero or less means the time was never set and shows as "-".
std::string Day(std::int64_t t) {
  if (t <= 0) return "-";
  std::time_t tt = static_cast<std::time_t>(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// The kinds as the reports store them ("extra": sent from the missing-words dialog) and as
// the operator names them.
std::string KindName(const std::string& kind) { return kind == "extra" ? "missing" : kind; }

std::string LanguageName(const std::string& lang) {
  static const std::map<std::string, std::string> names = {
      {"en", "English"}, {"es", "Spanish"}, {"tr", "Turkish"}, {"ru", "Russian"},
      {"pt", "Portuguese"}, {"ar", "Arabic"}, {"fa", "Persian"}};
  auto it = names.find(lang);
  return it == names.end() ? lang : it->second;
}

bool IsGameLanguage(const std::string& lang) {
  const auto& all = GameLanguages();
  return std::find(all.begin(), all.end(), lang) != all.end();
}

// At most `limit` bytes of a file; false (with `why`) for a folder, an unreadable file or one
// that holds more. Reads rather than asks the size, so that a device or a pipe is bounded too.
bool ReadBounded(const fs::path& path, std::uintmax_t limit, std::string& out, std::string& why) {
  // With an error code the check does not throw. A path that does not exist is no folder, so it
  // falls through to the open below, which reports it.
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    why = "is a folder, not a file";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot be read";
    return false;
  }
  out.clear();
  std::vector<char> buf(64 * 1024);
  while (in) {
    in.read(buf.data(), static_cast<std::streamsize>(buf.size()));
    // The last read usually comes up short and sets the fail state, so gcount and not the buffer
    // size says how much to keep.
    out.append(buf.data(), static_cast<std::size_t>(in.gcount()));
    // Checked after each 64 KiB piece, so at most one piece more than the limit is held. A file of
    // exactly `limit` bytes passes.
    if (out.size() > limit) {
      why = "is larger than " + std::to_string(limit / 1024) + " KiB";
      out.clear();
      return false;
    }
  }
  // Only bad() means a read error here; the fail state is also set by an ordinary end of file.
  if (in.bad()) {
    why = "cannot be read";
    return false;
  }
  return true;
}

// Strips the carriage return too, so that files with Windows line ends read the same. A string of
// blanks only gives an empty one.
std::string Trim(std::string_view s) {
  std::size_t a = 0, b = s.size();
  while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r')) ++a;
  while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
  return std::string(s.substr(a, b - a));
}

// One word an operator wrote, checked and normalised; false with `why`.
bool NormaliseNamed(const std::string& lang, const std::string& raw, NamedWord& out, std::string& why) {
  // This check comes first because the conversion to UTF-16 below needs valid text.
  if (!IsText(raw)) {
    why = "is not UTF-8 text";
    return false;
  }
  // Words from the command line arrive untrimmed, so a quoted argument with a blank at either end
  // is refused here as well; lines of a file have been trimmed before.
  if (raw.find_first_of(" \t") != std::string::npos) {
    why = "is more than one word (one word a line)";
    return false;
  }
  const std::u16string word = wf::TextUtils::Utf8ToUtf16(raw);
  // The key is what reports, decisions and content are compared by; the written form is for
  // people. Both length limits below count UTF-16 units of the key and not bytes: five Cyrillic
  // letters count as 5, though they take 10 bytes in UTF-8.
  const std::u16string key = wf::Spelling::WheelForm(word, lang);
  if (key.empty()) {
    why = "cannot be spelled with the letters of " + LanguageName(lang) + " (" + lang + ")";
    return false;
  }
  if (key.size() < kMinWordLetters) {
    why = "is shorter than " + std::to_string(kMinWordLetters) + " letters";
    return false;
  }
  if (key.size() > kMaxWheelLetters) {
    why = "is longer than the widest wheel (" + std::to_string(kMaxWheelLetters) + " letters)";
    return false;
  }
  out.key = wf::TextUtils::Utf16ToUtf8(key);
  out.written = wf::TextUtils::Utf16ToUtf8(wf::Spelling::WrittenForm(word, lang));
  if (out.written.empty()) out.written = out.key;
  return true;
}

// Shows an operator's input in an error message, at most 60 bytes of it, with "..." when it was
// cut. Input that is no text is shown byte by byte, so 0xE9 becomes \xe9; a backslash is escaped
// too, so that one in the input cannot be taken for the start of such an escape.
std::string Quoted(std::string_view s) {
  if (!IsText(s)) {
    // Bytes that are no text are shown as bytes.
    static const char* hex = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < 60; ++i) {
      const auto c = static_cast<unsigned char>(s[i]);
      if (c >= 0x20 && c < 0x7F && c != '\\') {
        out += static_cast<char>(c);
      } else {
        out += "\\x";
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
    return out + (s.size() > 60 ? "...\"" : "\"");
  }
  std::string shown(s.substr(0, 60));
  // Cut on a character boundary.
  while (!shown.empty() && shown.size() < s.size() && (static_cast<unsigned char>(shown.back()) & 0xC0) == 0x80)
    shown.pop_back();
  // The loop above took off the trailing continuation bytes; this drops the lead byte they
  // belonged to, so no partial character is left. A multi-byte character that ended exactly at the
  // cut goes too: of 31 two-byte letters (62 bytes), 60 bytes are taken, then one continuation
  // byte and one lead byte go, which leaves 29 letters.
  if (!shown.empty() && shown.size() < s.size() && static_cast<unsigned char>(shown.back()) >= 0xC0) shown.pop_back();
  return "\"" + ForReport(shown) + (shown.size() < s.size() ? "...\"" : "\"");
}

// What the language's word lists already say of a word: the served content (an answer, an
// extra word) and the content builder's reviewed lists, when their folder is named.
class KnownWords {
 public:
  // Nothing here is fatal. Content that is absent, too large or does not parse leaves haveContent
  // false, which Review mentions in its heading, and a list that cannot be read adds no entries.
  KnownWords(const std::string& root, const std::string& listsDir, const std::string& lang) {
    std::string bytes, why;
    DataStuff::GameData data;
    const fs::path served = fs::path(root) / "game_data" / (lang + ".txt");
    if (fs::exists(served) && ReadBounded(served, kMaxServedContentBytes, bytes, why) && data.ParseFromString(bytes)) {
      haveContent = true;
      for (const auto& l : data.levels())
        for (const auto& a : l.answers()) answers_.insert(a);
      for (const auto& d : data.dailies())
        for (const auto& a : d.level().answers()) answers_.insert(a);
      for (const auto& w : data.extrawords()) extras_.insert(w);
    }
    if (listsDir.empty()) return;
    // The order matters: Read keeps the first entry for a key, so a word on both the offensive and
    // the allowed list shows as offensive.
    Read(fs::path(listsDir) / "offensive" / (lang + ".tsv"), "offensive", lang);
    Read(fs::path(listsDir) / "not_answers" / (lang + ".tsv"), "not-answer", lang);
    Read(fs::path(listsDir) / "allowed" / (lang + ".tsv"), "allowed", lang);
  }
  // The served content wins over the lists, and an answer over an extra word, so a listed word
  // that is already an answer shows only as "answer".
  std::string Of(const std::string& key) const {
    if (answers_.count(key)) return "answer";
    if (extras_.count(key)) return "extra";
    if (auto it = listed_.find(key); it != listed_.end()) return it->second;
    return "-";
  }
  bool InAnswers(const std::string& key) const { return answers_.count(key) > 0; }
  bool haveContent = false;

 private:
  // word<TAB>kind<TAB>note lines; '#' starts a comment. What does not read is left out: the
  // column is a hint to the operator, the builder checks its lists itself.
  void Read(const fs::path& file, const std::string& list, const std::string& lang) {
    std::string text, why;
    if (!fs::exists(file) || !ReadBounded(file, kMaxListBytes, text, why)) return;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#' || !IsText(line)) continue;
      const auto tab = line.find('\t');
      const std::string word = line.substr(0, tab);
      // The text between the first and second tab. For "cat<TAB>slang<TAB>note" the tabs are at 3
      // and 9, so 9 - 3 - 1 = 5 characters are taken from position 4. Without a second tab the
      // length comes out huge and substr stops at the end of the line.
      std::string kind = tab == std::string::npos ? "" : line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
      // WordKey is also what ReportMap hands to the store, so a list entry and a report of the
      // same word meet under one key.
      const std::string key = WordKey(lang, Trim(word));
      if (key.empty()) continue;
      kind = Trim(kind).substr(0, 20);
      listed_.emplace(key, list + (kind.empty() ? "" : ":" + ForReport(kind)));
    }
  }
  std::unordered_set<std::string> answers_, extras_;
  std::unordered_map<std::string, std::string> listed_;
};

using Key = std::tuple<std::string, std::string, std::string>;  // kind, lang, key

// The Key is built from copies of the strings before emplace moves the decision, so the order of
// the two arguments does no harm. Pointers into the map stay valid for as long as it lives, which
// Review relies on.
std::map<Key, WordDecision> DecisionMap(Store& store, const std::optional<std::string>& lang) {
  std::map<Key, WordDecision> out;
  for (auto& d : store.Decisions(lang)) out.emplace(Key{d.kind, d.lang, d.key}, std::move(d));
  return out;
}

std::map<Key, ReportedWord> ReportMap(Store& store, const std::optional<std::string>& lang) {
  // Has to come before the rows are read, since the key is what joins a report with its decision.
  // Rows whose key is empty are set aside by the callers: Review counts them as unspellable and
  // ReviewStatsText skips them.
  store.FillWordKeys(WordKey);
  std::map<Key, ReportedWord> out;
  for (auto& r : store.ReportedWords(lang)) out.emplace(Key{r.kind, r.lang, r.key}, std::move(r));
  return out;
}

// The whole string must be a number within lo to hi: "", "12x", "+5" and a value that overflows
// are all refused. `out` may already hold a number outside the range when this returns false, so
// use it only on true.
bool ParseCount(const std::string& s, std::int64_t lo, std::int64_t hi, std::int64_t& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && !s.empty() && out >= lo && out <= hi;
}

// The flags the word commands share.
struct WordArgs {
  // Without --difficult or --missing a command is about missing words, which are stored as
  // "extra".
  std::string lang, kind = "extra", file, listsDir;
  std::vector<std::string> words;
  bool decided = false;
  std::int64_t limit = 100;
};

// Starts after args[0], the command itself. `review` selects the grammar: --decided, --lists and
// --limit belong to the review, bare words and --file to the commands that change decisions. Of
// --difficult and --missing the last one given counts.
WordArgs ParseWordArgs(const std::vector<std::string>& args, bool review) {
  WordArgs a;
  for (std::size_t k = 1; k < args.size(); ++k) {
    const std::string& s = args[k];
    // Takes the next argument and moves k past it, so the loop does not read the value as a flag.
    // `s` still refers to the flag, which the error names.
    auto value = [&]() -> std::string {
      if (k + 1 >= args.size()) throw std::invalid_argument(s + " needs a value");
      return args[++k];
    };
    if (s == "--lang") a.lang = value();
    else if (s == "--difficult") a.kind = "difficult";
    else if (s == "--missing") a.kind = "extra";
    else if (!review && s == "--file") {
      if (!a.file.empty()) throw std::invalid_argument("--file is given once");
      a.file = value();
    } else if (review && s == "--decided") a.decided = true;
    else if (review && s == "--lists") a.listsDir = value();
    else if (review && s == "--limit") {
      if (!ParseCount(value(), 1, 1000000, a.limit)) throw std::invalid_argument("--limit needs a number from 1");
    } else if (!review && !s.starts_with("-")) a.words.push_back(s);
    else throw std::invalid_argument("unknown option " + ForReport(s.substr(0, 60)));
  }
  if (!a.lang.empty() && !IsGameLanguage(a.lang))
    throw std::invalid_argument("--lang must be one of en es tr ru pt ar fa, not " + ForReport(a.lang.substr(0, 16)));
  // Only the review may run over all languages. A decision needs one, because the language
  // determines the key a word is spelled to.
  if (!review && a.lang.empty()) throw std::invalid_argument(args[0] + " needs --lang CODE");
  if (!review && a.words.empty() && a.file.empty())
    throw std::invalid_argument(args[0] + " needs words or --file FILE");
  return a;
}

void PrintErrors(const std::vector<std::string>& errors) {
  for (std::size_t i = 0; i < errors.size() && i < kMaxErrorsShown; ++i)
    std::cerr << "wordfarer-server: " << errors[i] << "\n";
  if (errors.size() > kMaxErrorsShown)
    std::cerr << "wordfarer-server: ... and " << errors.size() - kMaxErrorsShown << " more\n";
}

// The first `most` words, then the total if there are more: 15 words give 12 of them and "(15 in
// all)".
std::string Join(const std::vector<std::string>& words, std::size_t most = 12) {
  std::string out;
  for (std::size_t i = 0; i < words.size() && i < most; ++i) out += (i ? ", " : "") + ForReport(words[i]);
  if (words.size() > most) out += ", ... (" + std::to_string(words.size()) + " in all)";
  return out;
}

// Prints tab-separated tables, one per language in the order of GameLanguages: the decisions made
// with --decided, otherwise the open reports with hints from KnownWords. A language with nothing
// to show is left out, and the result is 0 even if that is all of them.
int Review(const WordArgs& a, Store& store, const std::string& root) {
  std::optional<std::string> lang;
  if (!a.lang.empty()) lang = a.lang;
  const auto reports = ReportMap(store, lang);
  const auto decisions = DecisionMap(store, lang);
  const std::string kindName = KindName(a.kind);
  for (const auto& code : GameLanguages()) {
    if (lang && *lang != code) continue;
    if (a.decided) {
      std::vector<const WordDecision*> rows;
      for (const auto& [k, d] : decisions)
        if (d.kind == a.kind && d.lang == code) rows.push_back(&d);
      if (rows.empty()) continue;
      std::sort(rows.begin(), rows.end(), [](auto* x, auto* y) {
        // The decision times are swapped between the two sides and the keys are not, so the newest
        // decision comes first and decisions of the same second go by key.
        return std::tie(y->decidedAt, x->key) < std::tie(x->decidedAt, y->key);
      });
      std::cout << "# " << kindName << " words of " << code << " decided: " << rows.size() << "\n";
      std::cout << "lang\tkind\tdecision\tdecided\tpublished\tinstalls\tfirst\tword\n";
      for (const auto* d : rows) {
        // A word can be decided without any player having sent it, so there may be no report; the
        // row then shows 0 installs and "-" for the first day.
        auto r = reports.find(Key{d->kind, d->lang, d->key});
        std::cout << code << "\t" << kindName << "\t" << d->decision << "\t" << Day(d->decidedAt) << "\t"
                  << (d->publishedVersion > 0 ? "v" + std::to_string(d->publishedVersion) + " " + Day(d->publishedAt)
                                              : std::string(d->decision == "accepted" ? "waiting" : "-"))
                  << "\t" << (r == reports.end() ? 0 : r->second.installs) << "\t"
                  << (r == reports.end() ? "-" : Day(r->second.firstAt)) << "\t" << ForReport(d->written) << "\n";
      }
      continue;
    }
    std::vector<const ReportedWord*> open;
    std::int64_t unspellable = 0, accepted = 0, rejected = 0;
    for (const auto& [k, r] : reports) {
      if (r.kind != a.kind || r.lang != code) continue;
      // Counts reports and not words, unlike the other totals in the heading.
      if (r.key.empty()) unspellable += r.reports;
      else if (!decisions.count(k)) open.push_back(&r);
    }
    for (const auto& [k, d] : decisions)
      if (d.kind == a.kind && d.lang == code) (d.decision == "accepted" ? accepted : rejected)++;
    if (open.empty() && !unspellable && !accepted && !rejected) continue;
    // Most installs first; of as many, the longest waiting.
    std::sort(open.begin(), open.end(), [](auto* x, auto* y) {
      // The negated counts sort downwards: 5 installs become -5 and come before 3. Among equal
      // installs the number of reports decides before the waiting time does, and the key settles
      // what is still equal.
      return std::make_tuple(-x->installs, -x->reports, x->firstAt, x->key) <
             std::make_tuple(-y->installs, -y->reports, y->firstAt, y->key);
    });
    // Built only once the language is known to have something to show, as it may read and parse
    // the whole served content.
    const KnownWords known(root, a.listsDir, code);
    std::cout << "# " << kindName << " words of " << code << ": " << open.size() << " open, " << accepted
              << " accepted, " << rejected << " rejected";
    if (unspellable) std::cout << "; " << unspellable << " reports the alphabet cannot spell left out";
    if (!known.haveContent) std::cout << "; no served content to compare with";
    std::cout << "\n";
    if (open.empty()) continue;
    std::cout << "lang\tkind\tinstalls\treports\tfirst\tlast\tknown\tword\n";
    std::int64_t shown = 0;
    for (const auto* r : open) {
      // Compares before counting up, so exactly `limit` rows are printed. With 130 open words and
      // a limit of 100, the 101st pass prints "30 more" and stops.
      if (shown++ == a.limit) {
        std::cout << "# ... " << open.size() - static_cast<std::size_t>(a.limit) << " more (--limit N)\n";
        break;
      }
      // The sample is tidied for display only; the lookup in `known` goes by the key, which also
      // stands in when the sample has no written form.
      std::string written = wf::TextUtils::Utf16ToUtf8(
          wf::Spelling::WrittenForm(wf::TextUtils::Utf8ToUtf16(r->sample), code));
      if (written.empty()) written = r->key;
      std::cout << code << "\t" << kindName << "\t" << r->installs << "\t" << r->reports << "\t" << Day(r->firstAt)
                << "\t" << Day(r->lastAt) << "\t" << known.Of(r->key) << "\t" << ForReport(written) << "\n";
    }
  }
  return 0;
}

// Records one decision for all the named words, or for none if any of them is refused, and then
// returns 1. Words that already carry the same decision are reported but not written again.
int Decide(const WordArgs& a, const std::string& decision, Store& store) {
  std::vector<NamedWord> named;
  std::vector<std::string> errors;
  if (!ReadNamedWords(a.lang, a.words, a.file, named, errors)) {
    PrintErrors(errors);
    std::cerr << "wordfarer-server: nothing was " << decision << "\n";
    return 1;
  }
  const auto reports = ReportMap(store, a.lang);
  const auto decisions = DecisionMap(store, a.lang);
  std::vector<WordDecision> fresh;
  std::vector<std::string> changed, unchanged, unreported;
  for (const auto& w : named) {
    const Key k{a.kind, a.lang, w.key};
    // A word with the opposite decision is not skipped: it goes into the batch, so rejecting an
    // accepted word needs no undo first.
    if (auto d = decisions.find(k); d != decisions.end() && d->second.decision == decision) {
      unchanged.push_back(w.written);
      continue;
    }
    WordDecision d;
    d.kind = a.kind;
    d.lang = a.lang;
    d.key = w.key;
    d.written = w.written;
    d.decision = decision;
    fresh.push_back(d);
    changed.push_back(w.written);
    // Only a notice for the operator, who may have mistyped; the decision is recorded all the
    // same.
    if (!reports.count(k)) unreported.push_back(w.written);
  }
  if (!fresh.empty()) store.Decide(fresh, Now());
  const std::string kindName = KindName(a.kind);
  std::cout << a.lang << ": " << fresh.size() << " " << kindName << " word" << (fresh.size() == 1 ? "" : "s") << " "
            << decision << (changed.empty() ? "" : " (" + Join(changed) + ")") << "\n";
  if (!unchanged.empty()) std::cout << a.lang << ": already " << decision << ": " << Join(unchanged) << "\n";
  if (!unreported.empty()) std::cout << a.lang << ": no player sent " << Join(unreported) << "\n";
  if (decision == "accepted" && !fresh.empty())
    std::cout << "next: export-decisions, rebuild the content with it, publish\n";
  return 0;
}

// Takes back the decisions on the named words as one batch. Each word without a decision is
// collected as an error first, so the operator sees them together and the store is not asked to
// undo a part.
int UndoWords(const WordArgs& a, Store& store) {
  std::vector<NamedWord> named;
  std::vector<std::string> errors;
  if (!ReadNamedWords(a.lang, a.words, a.file, named, errors)) {
    PrintErrors(errors);
    std::cerr << "wordfarer-server: nothing was undone\n";
    return 1;
  }
  const auto decisions = DecisionMap(store, a.lang);
  std::vector<WordDecision> words;
  for (const auto& w : named) {
    if (!decisions.count(Key{a.kind, a.lang, w.key}))
      errors.push_back(Quoted(w.written) + ": no decision on this " + KindName(a.kind) + " word of " + a.lang);
    WordDecision d;
    d.kind = a.kind;
    d.lang = a.lang;
    d.key = w.key;
    words.push_back(d);
  }
  // The store is called only when there are no errors. If `errors` is still empty inside the
  // block, it was the store that refused the batch.
  if (!errors.empty() || !store.Undo(words, Now())) {
    if (errors.empty()) errors.push_back("another operator changed these decisions meanwhile; try again");
    PrintErrors(errors);
    std::cerr << "wordfarer-server: nothing was undone\n";
    return 1;
  }
  // Read again because the map from before the undo is out of date. A word no longer in it is open
  // again; one that is still there shows the decision that now holds.
  const auto after = DecisionMap(store, a.lang);
  for (const auto& w : named) {
    auto d = after.find(Key{a.kind, a.lang, w.key});
    std::cout << a.lang << ": decision on " << ForReport(w.written) << " undone, now "
              << (d == after.end() ? "open" : d->second.decision) << "\n";
  }
  return 0;
}

}  // namespace

// The order here is the order of the reviews, exports and statistics. A new language also needs
// its name in LanguageName and its code in the --lang message of ParseWordArgs, which are written
// out by hand.
const std::vector<std::string>& GameLanguages() {
  static const std::vector<std::string> all = {"en", "es", "tr", "ru", "pt", "ar", "fa"};
  return all;
}

bool ReadNamedWords(const std::string& lang, const std::vector<std::string>& words, const std::string& file,
                    std::vector<NamedWord>& out, std::vector<std::string>& errors) {
  // Both results are emptied first, so callers may pass used vectors. On return either `errors` is
  // empty and `out` holds at least one word, or `out` is empty.
  out.clear();
  errors.clear();
  std::set<std::string> seen;
  auto take = [&](const std::string& raw, const std::string& where) {
    NamedWord w;
    std::string why;
    if (!NormaliseNamed(lang, raw, w, why)) {
      errors.push_back(where + Quoted(raw) + " " + why);
      return;
    }
    // Words are told apart by key, across the command line and the file together. Of two spellings
    // with the same key the first is kept, with its written form, and the second is dropped
    // without an error.
    if (seen.insert(w.key).second) out.push_back(std::move(w));
  };
  // Too many arguments give one error instead of one for each word. The file is still read, so its
  // faults show in the same run.
  if (words.size() > kMaxWordFileWords)
    errors.push_back("more than " + std::to_string(kMaxWordFileWords) + " words at once");
  else
    for (const auto& w : words) take(w, "");
  if (!file.empty()) {
    std::string text, why;
    const std::string name = ForReport(file.substr(0, 200));
    if (!ReadBounded(file, kMaxWordFileBytes, text, why)) {
      errors.push_back(name + " " + why);
    } else {
      std::size_t lineNo = 0, count = 0, start = 0;
      while (start < text.size() && errors.size() <= kMaxErrorsShown * 5) {
        std::size_t end = text.find('\n', start);
        // The last line may lack its newline. When the text does end with one, `start` reaches the
        // size and no empty line is added.
        if (end == std::string::npos) end = text.size();
        const std::string_view raw(text.data() + start, end - start);
        start = end + 1;
        const std::string where = name + ":" + std::to_string(++lineNo) + ": ";
        // Measured before trimming, so blanks and a carriage return count towards the length.
        if (raw.size() > kMaxWordLineBytes) {
          errors.push_back(where + "a line longer than " + std::to_string(kMaxWordLineBytes) + " bytes");
          continue;
        }
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') continue;
        // Counts each line that holds a word, repeated and refused ones included, but not blank
        // lines or comments. Words from the command line have their own count.
        if (++count > kMaxWordFileWords) {
          errors.push_back(name + ": more than " + std::to_string(kMaxWordFileWords) + " words");
          break;
        }
        take(line, where);
      }
    }
  }
  // Reached for instance by a file of comments only, which would otherwise pass as a success with
  // nothing to do.
  if (out.empty() && errors.empty()) errors.push_back("no words given");
  if (!errors.empty()) out.clear();
  return errors.empty();
}

// Compares the accepted, still unpublished decisions of a language with the content of `version`
// and records those it fulfils. The others are only logged; they stay unpublished and are looked
// at again on the next call.
void RecordPublishedDecisions(Store& store, const std::string& lang, const DataStuff::GameData& data,
                              std::int64_t version, std::int64_t thanksDiamonds, std::int64_t now,
                              const std::function<void(const std::string&)>& log) {
  std::unordered_set<std::string> answers, words;
  for (const auto& l : data.levels())
    for (const auto& w : l.answers()) answers.insert(w);
  for (const auto& d : data.dailies())
    for (const auto& w : d.level().answers()) answers.insert(w);
  for (const auto& w : data.extrawords()) words.insert(w);
  std::vector<WordDecision> carried;
  std::vector<std::string> carriedWords, missing;
  for (const auto& d : store.Decisions(lang)) {
    if (d.decision != "accepted" || d.publishedVersion > 0) continue;
    // A missing word is fulfilled when the content has it as an extra word or as an answer. A
    // difficult word is fulfilled by its absence: as long as one level or daily still has it as an
    // answer, it is not recorded.
    const bool in = d.kind == "extra" ? (words.count(d.key) || answers.count(d.key)) : !answers.count(d.key);
    if (in) {
      carried.push_back(d);
      carriedWords.push_back(d.written);
    } else {
      missing.push_back(d.written);
    }
  }
  if (!carried.empty()) {
    const std::int64_t thanked = store.RecordPublished(lang, carried, version, thanksDiamonds, now);
    log(lang + ": " + std::to_string(carried.size()) + " accepted word" + (carried.size() == 1 ? "" : "s") +
        " published in version " + std::to_string(version) + " (" + Join(carriedWords) + "), " +
        std::to_string(thanked) + " player" + (thanked == 1 ? "" : "s") + " thanked");
  }
  if (!missing.empty())
    log(lang + ": accepted but not in this content yet: " + Join(missing) +
        " (export-decisions, rebuild the content with them, publish)");
}

// Writes one file for each game language and returns the number of accepted words in them. A
// language without any still gets a file with just the heading, which replaces earlier rows whose
// decisions no longer stand.
std::size_t ExportDecisions(Store& store, const std::string& dir, const std::function<void(const std::string&)>& log) {
  const auto decisions = store.Decisions(std::nullopt);
  fs::create_directories(dir);
  std::size_t total = 0;
  for (const auto& code : GameLanguages()) {
    std::vector<std::tuple<std::string, std::string, std::string>> rows;  // kind, key, line
    for (const auto& d : decisions) {
      if (d.lang != code || d.decision != "accepted") continue;
      rows.emplace_back(d.kind, d.key, d.written + "\t" + KindName(d.kind) + "\t" + Day(d.decidedAt));
    }
    // Sorts by kind and then key, so "difficult" comes before "extra", and the same decisions give
    // the same file whatever order the store returns them in.
    std::sort(rows.begin(), rows.end());
    std::string text =
        "# The words players sent that the operator accepted, for the content builder\n"
        "# (written by wordfarer-server export-decisions; edit the decisions there, not here).\n"
        "# One word a line: word<TAB>missing|difficult<TAB>day decided. missing: an extra word\n"
        "# wherever a wheel spells it, and an answer where it meets the answer rules;\n"
        "# difficult: never an answer again (still an extra word).\n";
    std::size_t missingWords = 0;
    for (const auto& [kind, key, line] : rows) {
      text += line + "\n";
      missingWords += kind == "extra";
    }
    const fs::path target = fs::path(dir) / (code + ".tsv");
    // Written beside the target and renamed over it, so a reader finds either the old list or the
    // complete new one. If a write fails, the target keeps its old content, but languages earlier
    // in the loop have already been replaced.
    fs::path tmp = target;
    tmp += ".tmp";
    {
      std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
      out << text;
      // Buffered output may fail only when it is flushed, so this has to come before the check.
      // The block closes the file before the rename.
      out.flush();
      if (!out) throw std::runtime_error("cannot write " + tmp.string());
    }
    fs::rename(tmp, target);
    total += rows.size();
    log(code + ": " + std::to_string(missingWords) + " missing, " + std::to_string(rows.size() - missingWords) +
        " difficult -> " + target.string());
  }
  return total;
}

// Builds the table of open, accepted and rejected words by language and kind, with the time words
// took from first report to publication. Pairs with no words get no line.
std::string ReviewStatsText(Store& store) {
  const auto reports = ReportMap(store, std::nullopt);
  const auto decisions = DecisionMap(store, std::nullopt);
  struct Row {
    // `waiting` is a part of `accepted`: the words accepted but not yet published.
    std::int64_t open = 0, accepted = 0, rejected = 0, waiting = 0;
    std::vector<double> days;  // first report to publication
  };
  std::map<std::pair<std::string, std::string>, Row> rows;  // (lang, kind)
  for (const auto& [k, r] : reports) {
    if (r.key.empty() || decisions.count(k)) continue;
    ++rows[{r.lang, r.kind}].open;
  }
  for (const auto& [k, d] : decisions) {
    Row& row = rows[{d.lang, d.kind}];
    if (d.decision != "accepted") {
      ++row.rejected;
      continue;
    }
    ++row.accepted;
    if (d.publishedVersion <= 0) {
      ++row.waiting;
      continue;
    }
    // Words that no player sent have no first report and add no time. One published before its
    // first report counts as 0 days, not as a negative number.
    if (auto r = reports.find(k); r != reports.end() && r->second.firstAt > 0)
      row.days.push_back(static_cast<double>(std::max<std::int64_t>(0, d.publishedAt - r->second.firstAt)) / 86400.0);
  }
  std::ostringstream out;
  out << "review\tkind\topen\taccepted\trejected\twaiting for a publish\tdays from report to publication (median, "
         "longest)\n";
  auto dayText = [](double d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", d);
    return std::string(buf);
  };
  for (const auto& code : GameLanguages())
    for (const char* kind : {"extra", "difficult"}) {
      auto it = rows.find({code, kind});
      if (it == rows.end()) continue;
      Row& r = it->second;
      out << code << "\t" << KindName(kind) << "\t" << r.open << "\t" << r.accepted << "\t" << r.rejected << "\t"
          << r.waiting << "\t";
      if (r.days.empty()) {
        out << "-\n";
        continue;
      }
      std::sort(r.days.begin(), r.days.end());
      const std::size_t n = r.days.size();
      // With an even count the median is the mean of the middle two: for 1, 2, 6 and 9 days, (2 +
      // 6) / 2, printed as "4.0, 9.0 (4 words)". The vector is sorted just above, so back() is the
      // longest.
      const double median = n % 2 ? r.days[n / 2] : (r.days[n / 2 - 1] + r.days[n / 2]) / 2;
      out << dayText(median) << ", " << dayText(r.days.back()) << " (" << n << " words)\n";
    }
  return out.str();
}

// Returns 0 on success and 1 when named words were refused or an undo failed; wrong usage is
// thrown as std::invalid_argument. `args` must hold at least the command, or at() throws.
int RunReviewCommand(const std::vector<std::string>& args, const std::string& storeUrl, const std::string& root) {
  const std::string& cmd = args.at(0);
  if (cmd == "export-decisions") {
    if (args.size() != 2 || args[1].starts_with("-")) throw std::invalid_argument("export-decisions DIR");
    auto store = OpenStore(storeUrl, 1);
    const std::size_t n = ExportDecisions(*store, args[1], [](const std::string& line) { std::cout << line << "\n"; });
    std::cout << n << " accepted word" << (n == 1 ? "" : "s") << " exported\n";
    return 0;
  }
  const bool review = cmd == "review";
  // Parsed before the store is opened, so a mistyped flag is reported without a connection. A
  // command that is not "review" is parsed by the rules for accept, reject and undo, and an
  // unknown name is refused only at the end.
  const WordArgs a = ParseWordArgs(args, review);
  auto store = OpenStore(storeUrl, 1);
  if (review) return Review(a, *store, root);
  if (cmd == "accept") return Decide(a, "accepted", *store);
  if (cmd == "reject") return Decide(a, "rejected", *store);
  if (cmd == "undo") return UndoWords(a, *store);
  throw std::invalid_argument("unknown command " + cmd);
}

}  // namespace wfs
