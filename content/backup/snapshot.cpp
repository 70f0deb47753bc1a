/*
 * Turns a player's progress into a compact backup and back, and merges a backup with the progress
 * on the device. On the way out, ToJson writes the text, Packer deflates it in steps, and Checksum
 * and ToBase64 work on the packed bytes. On the way in, Unpack inflates under a size limit and
 * hands the text to FromJson, which checks size and nesting before Read builds the Snapshot. The
 * reading helpers throw at the first bad value, so a caller gets a whole Snapshot or a reason.
 * Merge relies on the ascending order of levels, rewards and guides that the reader ensures.
 */
#include "content/backup/snapshot.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cctype>
#include <climits>
#include <cstdio>
#include <set>

#include "engine/json/json.h"
#include "engine/json/json_limits.h"

namespace wf::backup {

namespace {

using json = nlohmann::json;

// Limits of a snapshot from outside. The game has a few thousand levels per language; an
// ordinal far beyond that is nobody's progress.
constexpr int kMaxOrdinal = 100000;
// A list over its limit makes the reader refuse the whole backup instead of cutting it short. The
// writers do not check these limits, so content that outgrows one gives a backup that cannot be
// read back.
constexpr std::size_t kMaxLanguages = 16;
constexpr std::size_t kMaxLevels = 20000;
constexpr std::size_t kMaxRanges = 10000;
constexpr std::size_t kMaxExtraWords = 1024;
constexpr std::size_t kMaxAnswers = 64;
constexpr std::size_t kMaxLetters = 64;
constexpr std::size_t kMaxGuides = 16;
constexpr std::size_t kMaxIdBytes = 64;
// The deepest values written are the entries of a level or range: document, langs, language, list,
// entry, which makes five.
constexpr int kMaxDepth = 6;

// The first flag is the first character: true, false, true gives "101".
std::string Bits(const std::vector<bool>& flags) {
  std::string out(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) out[i] = '1';
  return out;
}

// Many flags (a level's extra words): their count, ":" and hex digits, four flags a digit, the
// first flag in a digit's highest bit ("10:a40" is 1010 0100 00).
std::string HexFlags(const std::vector<bool>& flags) {
  static const char hex[] = "0123456789abcdef";
  std::string out = std::to_string(flags.size()) + ":";
  for (std::size_t i = 0; i < flags.size(); i += 4) {
    int digit = 0;
    // Past the last flag zeros are shifted in, so a last group of two flags still makes a whole
    // digit. ReadHexFlags refuses a 1 in those places.
    for (std::size_t k = 0; k < 4; ++k) digit = digit * 2 + (i + k < flags.size() && flags[i + k] ? 1 : 0);
    out += hex[digit];
  }
  return out;
}

// One group of bits per answer, joined by dots: answers of two and three letters may give
// "10.001". ReadJourney splits at the same dots.
std::string ShownBits(const std::vector<std::vector<bool>>& shown) {
  std::string out;
  for (std::size_t w = 0; w < shown.size(); ++w) {
    if (w) out += '.';
    out += Bits(shown[w]);
  }
  return out;
}

// Thrown while reading; caught in FromJson and turned into `why`.
struct Bad {
  std::string why;
};

// Being noreturn, it lets the helpers use a value right after the check without an else branch.
[[noreturn]] void Fail(std::string why) { throw Bad{std::move(why)}; }

// The reference points into the parsed document and is good only as long as that lives. A missing
// member is an error, while members nobody asks for are ignored.
const json& Member(const json& o, const char* name) {
  auto it = o.find(name);
  if (it == o.end()) Fail(std::string("no \"") + name + "\"");
  return *it;
}

// Numbers written with a fraction or exponent, even 1.0, are parsed as floating point and refused.
// Both bounds are inclusive.
std::int64_t Int(const json& v, const char* what, std::int64_t lo, std::int64_t hi) {
  if (!v.is_number_integer()) Fail(std::string(what) + " is not a whole number");
  std::int64_t n = 0;
  if (v.is_number_unsigned()) {
    // Checked before the conversion: 2^63 would otherwise turn into a negative number and be
    // compared with the bounds as such.
    if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) Fail(std::string(what) + " is out of range");
    n = static_cast<std::int64_t>(v.get<std::uint64_t>());
  } else {
    n = v.get<std::int64_t>();
  }
  if (n < lo || n > hi) Fail(std::string(what) + " is out of range");
  return n;
}
// The cast cannot lose anything, because both bounds are ints and Int has already applied them.
int Int32(const json& o, const char* name, int lo, int hi = INT_MAX) {
  return static_cast<int>(Int(Member(o, name), name, lo, hi));
}
bool Bool(const json& o, const char* name) {
  const json& v = Member(o, name);
  if (!v.is_boolean()) Fail(std::string(name) + " is not true or false");
  return v.get<bool>();
}
// Allows printable ASCII only. The loop takes unsigned chars, so that bytes of 0x80 and up count
// as too high and not as negative. The result refers into the document; callers that keep it copy
// it.
const std::string& Text(const json& v, const char* what, std::size_t maxBytes) {
  if (!v.is_string()) Fail(std::string(what) + " is not text");
  const auto& s = v.get_ref<const std::string&>();
  if (s.size() > maxBytes) Fail(std::string(what) + " is too long");
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e) Fail(std::string(what) + " holds a character it may not");
  return s;
}
const json& Object(const json& v, const char* what) {
  if (!v.is_object()) Fail(std::string(what) + " is not an object");
  return v;
}
const json& Array(const json& v, const char* what, std::size_t maxItems) {
  if (!v.is_array()) Fail(std::string(what) + " is not a list");
  if (v.size() > maxItems) Fail(std::string(what) + " has too many entries");
  return v;
}

// The reverse of HexFlags. "10:a40" has count 10 and needs (10 + 3) / 4 = 3 digits; a (1010) sets
// flags 0 and 2, 4 (0100) sets flag 5, and 0 sets none.
std::vector<bool> ReadHexFlags(const std::string& s, const char* what, std::size_t maxFlags) {
  const auto colon = s.find(':');
  std::size_t count = 0;
  // Without a colon the range to parse is empty, so from_chars reports an error. The number must
  // also end exactly at the colon, which refuses "10x:a40".
  auto [end, ec] = std::from_chars(s.data(), s.data() + (colon == std::string::npos ? 0 : colon), count);
  if (colon == std::string::npos || ec != std::errc() || end != s.data() + colon || colon == 0)
    Fail(std::string(what) + " is not a count and hex digits");
  // Must come before the rounding up and the allocation below: a huge count could overflow the
  // first and exhaust memory in the second.
  if (count > maxFlags) Fail(std::string(what) + " is too long");
  const std::string_view digits(s.data() + colon + 1, s.size() - colon - 1);
  if (digits.size() != (count + 3) / 4) Fail(std::string(what) + " has the wrong number of digits");
  std::vector<bool> out(count);
  for (std::size_t d = 0; d < digits.size(); ++d) {
    const char c = digits[d];
    // Only lower-case digits are taken, the form HexFlags writes.
    const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) Fail(std::string(what) + " is not a count and hex digits");
    for (std::size_t k = 0; k < 4; ++k) {
      // Highest bit first. With a count of 10 the third digit carries flags 8 and 9 in its upper
      // two bits, and the lower two must be 0, so a set of flags has one digit form only.
      const bool set = (v >> (3 - k)) & 1;
      if (d * 4 + k < count)
        out[d * 4 + k] = set;
      else if (set)
        Fail(std::string(what) + " has flags past its count");
    }
  }
  return out;
}

std::vector<bool> ReadBits(const std::string& s, const char* what, std::size_t maxBits) {
  if (s.size() > maxBits) Fail(std::string(what) + " is too long");
  std::vector<bool> out(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '0' && s[i] != '1') Fail(std::string(what) + " is not made of 0 and 1");
    out[i] = s[i] == '1';
  }
  return out;
}

// Expands [[1,3],[7,7]] to 1, 2, 3, 7. The result is strictly ascending, as SortedUnion and
// ToRanges need it.
std::vector<int> ReadRanges(const json& v, const char* what) {
  std::vector<int> out;
  int last = 0;
  for (const json& r : Array(v, what, kMaxRanges)) {
    if (!r.is_array() || r.size() != 2) Fail(std::string(what) + " holds something other than [from, to]");
    const int from = static_cast<int>(Int(r[0], what, 1, kMaxOrdinal));
    const int to = static_cast<int>(Int(r[1], what, from, kMaxOrdinal));
    // `last` starts at 0 and ordinals at 1, so the first range passes. Overlapping ranges fail;
    // touching ones such as [1,3],[4,5] are accepted.
    if (from <= last) Fail(std::string(what) + " is not in ascending order");
    if (out.size() + static_cast<std::size_t>(to - from + 1) > static_cast<std::size_t>(kMaxOrdinal))
      Fail(std::string(what) + " has too many entries");
    for (int n = from; n <= to; ++n) out.push_back(n);
    last = to;
  }
  return out;
}

// Needs an ascending list without duplicates, or ReadRanges will refuse the result.
json RangesJson(const std::vector<int>& sorted) {
  json out = json::array();
  for (const auto& [from, to] : ToRanges(sorted)) out.push_back({from, to});
  return out;
}

Journey ReadJourney(const json& j) {
  Object(j, "a language");
  Journey out;
  out.unlocked = Int32(j, "unlocked", 1, kMaxOrdinal);
  out.xp = Int32(j, "xp", 0);
  out.rewardedLevels = ReadRanges(Member(j, "rewarded_levels"), "rewarded_levels");
  out.rewardedChapters = ReadRanges(Member(j, "rewarded_chapters"), "rewarded_chapters");
  // Starts at -1 because level indexes begin at 0, unlike the ordinals in the ranges.
  int last = -1;
  for (const json& l : Array(Member(j, "levels"), "levels", kMaxLevels)) {
    if (!l.is_array() || l.size() != 4) Fail("a level is not [index, found, paid, shown]");
    LevelMarks m;
    m.index = static_cast<int>(Int(l[0], "a level's index", 0, kMaxOrdinal - 1));
    if (m.index <= last) Fail("levels are not in ascending order");
    last = m.index;
    // The limit serves for both text length and flag count: 1024 flags take "1024:" and 256
    // digits, 261 characters, well within it.
    m.extraSolved = ReadHexFlags(Text(l[1], "found extra words", kMaxExtraWords), "found extra words", kMaxExtraWords);
    const std::string& paid = Text(l[2], "paid extra words", kMaxExtraWords);
    // "=" is the short form JourneyJson writes when each found word has been paid and no other; it
    // is resolved here, so the rest of the code sees two full lists.
    m.paid = paid == "=" ? m.extraSolved : ReadHexFlags(paid, "paid extra words", kMaxExtraWords);
    if (m.paid.size() != m.extraSolved.size()) Fail("a level's paid and found extra words differ in number");
    const std::string& shown = Text(l[3], "shown letters", kMaxAnswers * (kMaxLetters + 1));
    // Empty text means no answers. Splitting it would give one answer without letters instead.
    if (!shown.empty()) {
      std::size_t start = 0;
      // For "10.001" the first pass takes "10" up to the dot at 2, the second starts at 3, finds
      // no dot, takes "001" and stops.
      while (true) {
        const std::size_t dot = shown.find('.', start);
        const std::size_t end = dot == std::string::npos ? shown.size() : dot;
        // Tested before adding, so 64 answers pass and a 65th is refused.
        if (m.shown.size() == kMaxAnswers) Fail("a level has too many answers");
        m.shown.push_back(ReadBits(shown.substr(start, end - start), "shown letters", kMaxLetters));
        if (dot == std::string::npos) break;
        start = dot + 1;
      }
    }
    out.levels.push_back(std::move(m));
  }
  return out;
}

// Two to eight letters a to z: "en" passes, "EN" and "pt-br" do not.
bool ValidLanguage(const std::string& code) {
  if (code.size() < 2 || code.size() > 8) return false;
  return std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

Snapshot Read(const json& doc) {
  Object(doc, "the backup");
  // Read before the other members, so that a backup of another format is refused for its format
  // and not for some member that differs.
  const std::int64_t format = Int(Member(doc, "format"), "format", 1, INT32_MAX);
  if (format != kFormat) Fail("made by a newer version of the game (format " + std::to_string(format) + ")");
  Snapshot s;
  s.version = Int(Member(doc, "version"), "version", 0, INT64_MAX);
  s.made = Int(Member(doc, "made"), "made", 0, INT64_MAX);
  s.appVersion = Text(Member(doc, "app_version"), "app_version", kMaxIdBytes);
  s.balance = Int32(doc, "balance", 0);
  s.extraWords = Int32(doc, "extra_words", 0);
  s.freeHintsUsed = Int32(doc, "free_hints_used", 0);
  s.chapterProgress = Int32(doc, "chapter_progress", 0);
  const json& login = Object(Member(doc, "login"), "login");
  // Days of the year, with -1 for none, which is how Merge tests them.
  s.login.first = Int32(login, "first", -1, 366);
  s.login.last = Int32(login, "last", -1, 366);
  s.login.days = Int32(login, "days", 0);
  s.login.rewarded = Int32(login, "rewarded", -1, 366);
  s.didRate = Bool(doc, "did_rate");
  // The set drops duplicates and puts the names in order, which SortedUnion needs when guides are
  // merged.
  std::set<std::string> guides;
  for (const json& g : Array(Member(doc, "guides"), "guides", kMaxGuides)) {
    const std::string& name = Text(g, "a guide", 32);
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
      Fail("a guide's name is not a name");
    guides.insert(name);
  }
  s.guides.assign(guides.begin(), guides.end());
  s.hintDialogOff = Bool(doc, "hint_dialog_off");
  s.musicOff = Bool(doc, "music_off");
  s.soundOff = Bool(doc, "sound_off");
  for (const json& p : Array(Member(doc, "purchases"), "purchases", kMaxPurchases)) {
    Object(p, "a purchase");
    Purchase one;
    one.tx = Text(Member(p, "tx"), "a purchase's tx", kMaxIdBytes);
    one.product = Text(Member(p, "product"), "a purchase's product", kMaxIdBytes);
    one.diamonds = Int32(p, "diamonds", 0);
    one.at = Int(Member(p, "at"), "a purchase's time", 0, INT64_MAX);
    s.purchases.push_back(std::move(one));
  }
  const json& moved = Object(Member(doc, "moved"), "moved");
  s.moved.count = Int(Member(moved, "count"), "moved count", 0, INT64_MAX);
  s.moved.balance = Int(Member(moved, "balance"), "moved balance", 0, INT64_MAX);
  s.moved.extraWords = Int(Member(moved, "extra_words"), "moved extra words", 0, INT64_MAX);
  const json& langs = Object(Member(doc, "langs"), "langs");
  if (langs.size() > kMaxLanguages) Fail("too many languages");
  for (const auto& [code, journey] : langs.items()) {
    // The name comes from outside and has no length limit, so the reason quotes only its first 16
    // bytes.
    if (!ValidLanguage(code)) Fail("\"" + code.substr(0, 16) + "\" is not a language code");
    s.langs.emplace(code, ReadJourney(journey));
  }
  return s;
}

// Both lists must be ascending. An entry in both appears once: 1, 2, 5 and 2, 3 give 1, 2, 3, 5.
template <typename T>
std::vector<T> SortedUnion(const std::vector<T>& a, const std::vector<T>& b) {
  std::vector<T> out;
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
  return out;
}

// The result has the length of `a`; flags that only `b` has are dropped.
std::vector<bool> Or(const std::vector<bool>& a, const std::vector<bool>& b) {
  std::vector<bool> out = a;
  for (std::size_t i = 0; i < out.size() && i < b.size(); ++i) out[i] = out[i] || b[i];
  return out;
}

// Tells whether flags at the same place mean the same word or letter, judged by counts alone.
// `paid` needs no test of its own, as ReadJourney makes it as long as `extraSolved`.
bool SameShape(const LevelMarks& a, const LevelMarks& b) {
  if (a.extraSolved.size() != b.extraSolved.size() || a.shown.size() != b.shown.size()) return false;
  for (std::size_t w = 0; w < a.shown.size(); ++w)
    if (a.shown[w].size() != b.shown[w].size()) return false;
  return true;
}

// Walks two lists in ascending index order side by side. Levels 1, 4 and 2, 4 give 1, 2, 4, with
// the two 4s combined. Out of order input would leave duplicates or a result that ReadJourney
// refuses.
std::vector<LevelMarks> MergeLevels(const std::vector<LevelMarks>& winner, const std::vector<LevelMarks>& other) {
  std::vector<LevelMarks> out;
  out.reserve(std::max(winner.size(), other.size()));
  std::size_t i = 0, k = 0;
  while (i < winner.size() || k < other.size()) {
    // The end tests come first in both conditions, so that neither list is indexed past its end.
    if (k == other.size() || (i < winner.size() && winner[i].index < other[k].index)) {
      out.push_back(winner[i++]);
    } else if (i == winner.size() || other[k].index < winner[i].index) {
      out.push_back(other[k++]);
    } else {
      LevelMarks m = winner[i];
      // Content may have changed between the two (a download): then the winner's stands.
      if (SameShape(m, other[k])) {
        // Only the found and paid words are joined. The shown letters stay the winner's, since `m`
        // began as its copy.
        m.extraSolved = Or(m.extraSolved, other[k].extraSolved);
        m.paid = Or(m.paid, other[k].paid);
      }
      out.push_back(std::move(m));
      ++i, ++k;
    }
  }
  return out;
}

// The journey that has unlocked more wins, and on a tie the device's own. The winner decides the
// unlocked level and the shown letters; rewards and paid words are joined, so that what was
// granted on either side stays marked.
Journey MergeJourney(const Journey& own, const Journey& backup) {
  const bool ownWins = own.unlocked >= backup.unlocked;
  const Journey& winner = ownWins ? own : backup;
  const Journey& other = ownWins ? backup : own;
  Journey out;
  out.unlocked = winner.unlocked;
  out.xp = std::max(own.xp, backup.xp);
  out.rewardedLevels = SortedUnion(own.rewardedLevels, backup.rewardedLevels);
  out.rewardedChapters = SortedUnion(own.rewardedChapters, backup.rewardedChapters);
  out.levels = MergeLevels(winner.levels, other.levels);
  return out;
}

// The sum is made in 64 bits, so two large ints stop at INT_MAX instead of wrapping to a negative
// balance.
int ClampedSum(std::int64_t a, std::int64_t b) {
  return static_cast<int>(std::clamp<std::int64_t>(a + b, 0, INT_MAX));
}

}  // namespace

// A level whose flags are all false counts as empty even when its lists have entries.
bool LevelMarks::Empty() const {
  auto none = [](const std::vector<bool>& v) { return std::find(v.begin(), v.end(), true) == v.end(); };
  if (!none(extraSolved) || !none(paid)) return false;
  return std::all_of(shown.begin(), shown.end(), none);
}

// Extends the last range while numbers follow on: 1, 2, 3, 7 gives (1,3), (7,7). A repeated number
// would open a second range at the same place.
std::vector<std::pair<int, int>> ToRanges(const std::vector<int>& sorted) {
  std::vector<std::pair<int, int>> out;
  for (int n : sorted) {
    if (!out.empty() && out.back().second + 1 == n)
      out.back().second = n;
    else
      out.emplace_back(n, n);
  }
  return out;
}

// The text of one language on its own, which ToJson can paste in. A caller may thus keep the
// pieces of languages that have not changed and write only the others anew.
std::string JourneyJson(const Journey& j) {
  json levels = json::array();
  for (const LevelMarks& m : j.levels)
    levels.push_back({m.index, HexFlags(m.extraSolved), m.paid == m.extraSolved ? std::string("=") : HexFlags(m.paid),
                      ShownBits(m.shown)});
  json doc = {{"unlocked", j.unlocked},
              {"xp", j.xp},
              {"rewarded_levels", RangesJson(j.rewardedLevels)},
              {"rewarded_chapters", RangesJson(j.rewardedChapters)},
              {"levels", std::move(levels)}};
  return doc.dump();
}

// The languages come from `journeys`, not from `s.langs`. Each piece is pasted unparsed, so it
// must be one complete JSON object, as JourneyJson makes it.
std::string ToJson(const Snapshot& s, const std::map<std::string, std::string>& journeys) {
  json purchases = json::array();
  for (const Purchase& p : s.purchases)
    purchases.push_back({{"tx", p.tx}, {"product", p.product}, {"diamonds", p.diamonds}, {"at", p.at}});
  json doc = {{"format", kFormat},
              {"version", s.version},
              {"made", s.made},
              {"app_version", s.appVersion},
              {"balance", s.balance},
              {"extra_words", s.extraWords},
              {"free_hints_used", s.freeHintsUsed},
              {"chapter_progress", s.chapterProgress},
              {"login", {{"first", s.login.first}, {"last", s.login.last}, {"days", s.login.days}, {"rewarded", s.login.rewarded}}},
              {"did_rate", s.didRate},
              {"guides", s.guides},
              {"hint_dialog_off", s.hintDialogOff},
              {"music_off", s.musicOff},
              {"sound_off", s.soundOff},
              {"purchases", std::move(purchases)},
              {"moved", {{"count", s.moved.count}, {"balance", s.moved.balance}, {"extra_words", s.moved.extraWords}}}};
  // The languages last, each as it was written.
  std::string out = doc.dump();
  // Takes off the closing brace to go on writing in the same object; "}}" at the end closes both
  // langs and the document.
  out.pop_back();
  std::size_t size = out.size() + 16;
  // The 4 covers two quotes, a colon and a comma per language; the 16 above covers the 12
  // characters around them all.
  for (const auto& [code, piece] : journeys) size += code.size() + piece.size() + 4;
  out.reserve(size);
  out += ",\"langs\":{";
  bool first = true;
  for (const auto& [code, piece] : journeys) {
    if (!first) out += ',';
    first = false;
    out += json(code).dump();
    out += ':';
    out += piece;
  }
  out += "}}";
  return out;
}

std::string ToJson(const Snapshot& s) {
  std::map<std::string, std::string> journeys;
  for (const auto& [code, j] : s.langs) journeys.emplace(code, JourneyJson(j));
  return ToJson(s, journeys);
}

// `why` may be null and is written only on failure. Size and nesting are tested on the raw text,
// before the parser spends memory on it. Only Bad is caught here; other exceptions pass through to
// the caller.
std::optional<Snapshot> FromJson(std::string_view text, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<Snapshot> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (text.size() > kMaxTextBytes) return fail("the backup is larger than " + std::to_string(kMaxTextBytes) + " bytes");
  if (!eng::JsonDepthWithin(text, kMaxDepth)) return fail("the backup is nested too deep");
  json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) return fail("the backup is not JSON");
  try {
    return Read(doc);
  } catch (const Bad& bad) {
    return fail("the backup is not readable: " + bad.why);
  }
}

struct Packer::Impl {
  std::string text;
  std::size_t at = 0;
  // zlib's state keeps a pointer back to this struct, so it must not move after deflateInit.
  // Living behind Packer's unique_ptr, it keeps its address.
  z_stream z{};
  bool started = false, finished = false, failed = false;
  std::string out;
  // deflateEnd may only follow a deflateInit that worked, hence `started`.
  ~Impl() {
    if (started) deflateEnd(&z);
  }
};

Packer::Packer(std::string text) : impl_(std::make_unique<Impl>()) {
  impl_->text = std::move(text);
  // The default level: the last few percent of size that the best level finds cost it many
  // times the work on a backup's long runs of alike flags.
  impl_->started = deflateInit(&impl_->z, Z_DEFAULT_COMPRESSION) == Z_OK;
  impl_->failed = !impl_->started;
}

// Defined here, where Impl is a complete type, as unique_ptr needs to delete it.
Packer::~Packer() = default;

// Packs up to `bytes` more of the text, so that a caller can spread the work. True means there is
// nothing left to do, after a failure too; Take then returns an empty string.
bool Packer::Step(std::size_t bytes) {
  Impl& p = *impl_;
  if (p.finished || p.failed) return true;
  const std::size_t take = std::min(bytes, p.text.size() - p.at);
  p.z.next_in = reinterpret_cast<Bytef*>(p.text.data() + p.at);
  p.z.avail_in = static_cast<uInt>(take);
  p.at += take;
  // The call that takes the last of the text must also finish the stream. For an empty text that
  // is the first call.
  const int flush = p.at == p.text.size() ? Z_FINISH : Z_NO_FLUSH;
  char buffer[64 * 1024];
  int rc = Z_OK;
  // A full buffer may mean that more output is waiting, so deflate is called again. When
  // finishing, the loop goes on until the end of the stream is written.
  do {
    p.z.next_out = reinterpret_cast<Bytef*>(buffer);
    p.z.avail_out = sizeof buffer;
    rc = deflate(&p.z, flush);
    // Only this result is a failure. Z_BUF_ERROR just says that no progress was possible, and the
    // loop condition deals with it.
    if (rc == Z_STREAM_ERROR) {
      p.failed = true;
      return true;
    }
    p.out.append(buffer, sizeof buffer - p.z.avail_out);
  } while (p.z.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
  p.finished = rc == Z_STREAM_END;
  return p.finished;
}

// Moves the bytes out, so take them once, after Step has returned true.
std::string Packer::Take() {
  if (!impl_->finished || impl_->failed) return {};
  return std::move(impl_->out);
}

// Packs in a single step; an empty result means that packing failed.
std::string Pack(const Snapshot& s) {
  Packer p(ToJson(s));
  p.Step(SIZE_MAX);
  return p.Take();
}

std::optional<Snapshot> Unpack(std::string_view packed, std::string* why) {
  auto fail = [&](std::string reason) -> std::optional<Snapshot> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  if (packed.size() > kMaxPackedBytes) return fail("the backup is larger than " + std::to_string(kMaxPackedBytes) + " bytes");
  // Unpacked in pieces, so that a small stream that unpacks to a huge text stops at the limit.
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return fail("cannot unpack the backup");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  std::string text;
  char buffer[64 * 1024];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    rc = inflate(&z, Z_NO_FLUSH);
    const std::size_t got = sizeof buffer - z.avail_out;
    // Tested before the append, so the text never grows past the limit; at most one buffer of 64
    // KiB is unpacked in excess.
    if (text.size() + got > kMaxTextBytes) {
      inflateEnd(&z);
      return fail("the backup unpacks to more than " + std::to_string(kMaxTextBytes) + " bytes");
    }
    text.append(buffer, got);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;  // the stream ended early
  }
  // Both parts are needed: the first refuses a stream cut short, the second one with extra bytes
  // after its end.
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return fail("the backup is not a whole packed stream");
  return FromJson(text, why);
}

std::string Checksum(std::string_view packed) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // crc32 takes at most 4 GiB at a time; a backup is far smaller.
  crc = crc32(crc, reinterpret_cast<const Bytef*>(packed.data()), static_cast<uInt>(packed.size()));
  char hex[9];
  // Padded to eight lower-case digits, so the length never varies: no bytes at all give
  // "00000000". The ninth char of the buffer is the terminator.
  std::snprintf(hex, sizeof hex, "%08lx", static_cast<unsigned long>(crc & 0xffffffffUL));
  return hex;
}

namespace {
constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  // Three bytes become four characters of six bits each. "Ma" has n = 2: v is 4d 61 00, characters
  // 0 to 2 are "TWE", and the fourth becomes "=", giving "TWE=".
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t v = 0;
    for (std::size_t k = 0; k < 3; ++k)
      v = (v << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k) out.push_back(k <= n ? kBase64[(v >> (18 - 6 * k)) & 63] : '=');
  }
  return out;
}

// Takes only padded text whose length is a multiple of 4; spaces and line breaks are refused.
// Empty text gives empty bytes, not a failure.
std::optional<std::string> FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    std::uint32_t v = 0;
    int pad = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding is allowed only as the third or fourth character of the last group. The shift
      // below still happens, so that the real digits end up in their usual places.
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      const int d = Base64Value(c);
      // The second test refuses a digit after padding, as in "TQ=A".
      if (d < 0 || pad > 0) return std::nullopt;
      v = (v << 6) | static_cast<std::uint32_t>(d);
    }
    // Each "=" stands for one byte fewer: "TWE=" has one, so two bytes come out, "Ma".
    for (int k = 0; k < 3 - pad; ++k) out.push_back(static_cast<char>((v >> (16 - 8 * k)) & 0xff));
  }
  return out;
}

// A language still at level 1 has no progress to show and is left out.
Summary Summarise(const Snapshot& s) {
  Summary out;
  for (const auto& [code, j] : s.langs)
    if (j.unlocked > 1) out.levels[code] = j.unlocked;
  out.balance = s.balance;
  out.extraWords = s.extraWords;
  return out;
}

// Adds to the backup only what the device has above the start balance, so the starting gift is not
// counted twice. With 50 above it and 300 in the backup the sum is 350. The outer max keeps the
// result from falling below the device's own balance.
int MergedBalance(int own, int backup) {
  return std::max(std::max(own, 0), ClampedSum(std::max(backup, 0), std::max(own - kStartBalance, 0)));
}

// Begins as a copy of `own`, so what is not set below stays the device's: version, time made, app
// version, moved totals and the last login day. Balance and extra words are sums, so merging the
// same backup again would add them again.
Snapshot Merge(const Snapshot& own, const Snapshot& backup, const MergeClock& clock) {
  Snapshot out = own;
  out.langs.clear();
  for (const auto& [code, j] : own.langs) {
    auto it = backup.langs.find(code);
    out.langs[code] = it == backup.langs.end() ? j : MergeJourney(j, it->second);
  }
  for (const auto& [code, j] : backup.langs)
    if (!own.langs.count(code)) out.langs[code] = j;

  out.balance = MergedBalance(own.balance, backup.balance);
  out.extraWords = ClampedSum(own.extraWords, backup.extraWords);
  out.freeHintsUsed = std::max(own.freeHintsUsed, backup.freeHintsUsed);
  out.chapterProgress = std::max(own.chapterProgress, backup.chapterProgress);
  if (backup.login.first != -1) out.login.first = backup.login.first;
  out.login.days = std::max(own.login.days, backup.login.days);
  // Days of the year carry no year: the backup's reward counts for today only when the backup
  // was made within the last day.
  const bool backupTookToday = clock.today != -1 && backup.login.rewarded == clock.today &&
                               clock.now - backup.made < 24 * 3600 && backup.made <= clock.now + 3600;
  // A backup made two hours ago with today's reward taken marks it as taken here, so it is not
  // given twice; one made 30 hours ago changes nothing. Up to an hour in the future is accepted,
  // for clocks that differ.
  if (backupTookToday) out.login.rewarded = clock.today;
  // These can only go from false to true in a merge, while music and sound below simply follow the
  // backup.
  out.didRate = own.didRate || backup.didRate;
  out.guides = SortedUnion(own.guides, backup.guides);
  out.hintDialogOff = own.hintDialogOff || backup.hintDialogOff;
  out.musicOff = backup.musicOff;
  out.soundOff = backup.soundOff;
  // The backup's purchases go first and equal ones are added once. As the sort is stable, those
  // with the same time keep this order.
  std::vector<Purchase> purchases = backup.purchases;
  for (const Purchase& p : own.purchases)
    if (std::find(purchases.begin(), purchases.end(), p) == purchases.end()) purchases.push_back(p);
  std::stable_sort(purchases.begin(), purchases.end(), [](const Purchase& a, const Purchase& b) { return a.at < b.at; });
  // The list is in ascending time, so cutting from the front drops the oldest. This also keeps it
  // within the count that Read accepts.
  if (purchases.size() > kMaxPurchases)
    purchases.erase(purchases.begin(), purchases.end() - static_cast<std::ptrdiff_t>(kMaxPurchases));
  out.purchases = std::move(purchases);
  return out;
}

}  // namespace wf::backup
