/*
 * Copies a player's progress between the preference store and a backup::Snapshot. On the way out,
 * ReadStored gathers the numbers and raw level texts of the supported languages, Parse turns one
 * language's share into a Journey, and Read joins the languages that show progress to what
 * ReadInstall found. On the way back, Write puts a merged snapshot into the store, while
 * ApplySwitches handles music and sound, which live in GameOptions. The purchase list and the
 * moved totals are small JSON texts, checked for size and depth before they are parsed.
 */
#include "content/backup_prefs.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "content/currency.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress_cache.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/json/json_limits.h"
#include "engine/services/prefs.h"

namespace wf::BackupPrefs {

namespace {

using json = nlohmann::json;
using eng::Prefs;

// These texts must match the start of the keys that PrefKeys builds: WriteJourney writes through
// PrefKeys, but NumberedKeys finds the same entries by these prefixes.
constexpr std::string_view kLevelRewarded = "crossLevelRewarded ";
constexpr std::string_view kChapterRewarded = "crossChapterRewarded ";
constexpr std::string_view kLevelState = "LevelState cross";
constexpr PrefKeys::GuideType kGuides[] = {PrefKeys::GuideType::SwipeToFormAWord, PrefKeys::GuideType::HintTip,
                                           PrefKeys::GuideType::BottomButton,
                                           PrefKeys::GuideType::ToothLevelGuide};

// "<prefix><number>_<lang>" split; false for any other key.
bool SplitKey(std::string_view key, std::string_view prefix, int& number, std::string_view& lang) {
  if (key.substr(0, prefix.size()) != prefix) return false;
  key.remove_prefix(prefix.size());
  const auto underscore = key.find('_');
  if (underscore == std::string_view::npos || underscore == 0) return false;
  // The number has to fill everything up to the underscore: "12_en" gives 12 and "en", while
  // "12x_en" stops at the x and is refused.
  auto [end, ec] = std::from_chars(key.data(), key.data() + underscore, number);
  if (ec != std::errc() || end != key.data() + underscore || number < 0) return false;
  // A view into the caller's key, so it must be copied before that key is moved or changed.
  lang = key.substr(underscore + 1);
  return true;
}

// Every key of `prefix`, by language, with its number; each language's in ascending order.
// The listings of a prefix by the number's first two characters (its first digit, then a digit
// or the "_" after a one-digit number): 110 listings a prefix, each small enough for a frame.
constexpr int kPartsPerPrefix = 110;
// Part 62 is 5 * 11 + 7 and lists numbers beginning with "57"; part 65 is 5 * 11 + 10 and lists
// "5_", the number 5 alone. A key matches one part at most, so no key is gathered twice.
std::string PartPrefix(std::string_view prefix, int part) {
  std::string out(prefix);
  out += static_cast<char>('0' + part / 11);
  out += part % 11 == 10 ? '_' : static_cast<char>('0' + part % 11);
  return out;
}

std::map<std::string, std::vector<std::pair<int, std::string>>> NumberedKeys(std::string_view prefix) {
  std::map<std::string, std::vector<std::pair<int, std::string>>> out;
  for (int part = 0; part < kPartsPerPrefix; ++part)
    for (std::string& key : Prefs::KeysWithPrefix(PartPrefix(prefix, part))) {
      int n = 0;
      std::string_view lang;
      if (SplitKey(key, prefix, n, lang) && LanguageUtils::IsSupportedCode(lang))
        out[std::string(lang)].emplace_back(n, std::move(key));
    }
  // The parts deliver 10 before 2, because they go by leading characters; sorting the pairs puts
  // the numbers in the ascending order that a Journey's lists require.
  for (auto& [lang, keys] : out) std::sort(keys.begin(), keys.end());
  return out;
}

}  // namespace

// Gives nothing when the text does not parse or its flags disagree in length; Parse then skips the
// level and WriteJourney treats the stored text as replaceable.
std::optional<backup::LevelMarks> MarksOf(int index, const std::string& text) {
  auto stored = ParseStoredLevelState(text);
  if (!stored) return std::nullopt;
  backup::LevelMarks m;
  m.index = index;
  m.extraSolved = std::move(stored->extraSolved);
  m.paid = std::move(stored->gotCoinsAlreadyExtras);
  m.shown = std::move(stored->shownLetters);
  // A state whose paid flags do not match its extra words is discarded by the game when it
  // loads it: nothing to keep.
  if (m.paid.size() != m.extraSolved.size()) return std::nullopt;
  return m;
}

namespace {

// The reverse of MarksOf. The index is not part of the text, it lives only in the key.
std::string StoredText(const backup::LevelMarks& m) {
  StoredLevelState s;
  s.extraSolved = m.extraSolved;
  s.shownLetters = m.shown;
  s.gotCoinsAlreadyExtras = m.paid;
  return s.ToJson();
}

// A language whose own value is missing or 1 takes the older key that is shared by all languages.
// With 1 under "en" and 30 under the shared key, the result is 30. Zero and negative values become
// 1.
int RawUnlocked(std::string_view lang) {
  int value = Prefs::GetInt(PrefKeys::UnlockedLevelKey(lang), 1);
  if (value == 1) value = Prefs::GetInt(PrefKeys::LEGACY_UNLOCKED_LEVEL, 1);
  return std::max(value, 1);
}

// A missing key is written even when the value equals the default, so after a restore the key
// exists; a key that already holds the value is left alone.
void SetIntIfDifferent(std::string_view key, int value, int defaultValue) {
  if (!Prefs::HasKey(key) || Prefs::GetInt(key, defaultValue) != value) Prefs::SetInt(key, value);
}

std::vector<backup::Purchase> ReadPurchases() {
  std::vector<backup::Purchase> out;
  const std::string text = Prefs::GetString(PrefKeys::PURCHASES_DELIVERED);
  if (text.empty() || text.size() > 64 * 1024 || !eng::JsonDepthWithin(text, 3)) return out;
  // With exceptions turned off, a broken text yields a discarded value, which is not an array, so
  // the list comes back empty.
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_array()) return out;
  for (const json& p : doc) {
    if (!p.is_object()) continue;
    auto tx = p.find("tx"), product = p.find("product"), diamonds = p.find("diamonds"), at = p.find("at");
    // One malformed entry is passed over without losing the others. RecordDeliveredPurchase writes
    // back what was read here, so such an entry is gone after the next purchase.
    if (tx == p.end() || product == p.end() || diamonds == p.end() || at == p.end() || !tx->is_string() ||
        !product->is_string() || !diamonds->is_number_integer() || !at->is_number_integer())
      continue;
    out.push_back({tx->get<std::string>(), product->get<std::string>(),
                   static_cast<int>(std::clamp<std::int64_t>(diamonds->get<std::int64_t>(), 0, INT32_MAX)),
                   std::max<std::int64_t>(at->get<std::int64_t>(), 0)});
  }
  return out;
}

void WritePurchases(const std::vector<backup::Purchase>& list) {
  json doc = json::array();
  for (const auto& p : list) doc.push_back({{"tx", p.tx}, {"product", p.product}, {"diamonds", p.diamonds}, {"at", p.at}});
  const std::string text = doc.dump();
  if (Prefs::GetString(PrefKeys::PURCHASES_DELIVERED) != text) Prefs::SetString(PrefKeys::PURCHASES_DELIVERED, text);
}

// Only adds to or replaces what the journey names: rewards are set to 1 and never cleared, and a
// level missing from the journey keeps its stored state.
void WriteJourney(std::string_view lang, const backup::Journey& j) {
  // Compared with the effective level, including the shared older key, so a language that already
  // reads as 30 through that key gets no write for 30.
  if (j.unlocked != RawUnlocked(lang)) Prefs::SetInt(PrefKeys::UnlockedLevelKey(lang), j.unlocked);
  SetIntIfDifferent(PrefKeys::XPKey(lang), j.xp, 10);
  for (int n : j.rewardedLevels) {
    const std::string key = PrefKeys::LevelRewardedKey(n, lang);
    if (Prefs::GetInt(key, 0) != 1) Prefs::SetInt(key, 1);
  }
  for (int c : j.rewardedChapters) {
    const std::string key = PrefKeys::ChapterRewardedKey(c, lang);
    if (Prefs::GetInt(key, 0) != 1) Prefs::SetInt(key, 1);
  }
  for (const backup::LevelMarks& m : j.levels) {
    const std::string key = PrefKeys::LevelStateKey(m.index, lang);
    const std::string now = Prefs::GetString(key);
    // States are compared as flags, not as text, so a mere difference in spelling causes no write.
    // A stored text that MarksOf refuses is overwritten, even by empty marks; with nothing stored,
    // empty marks are not worth a key.
    if (!now.empty()) {
      auto current = MarksOf(m.index, now);
      if (current && *current == m) continue;
    } else if (m.Empty()) {
      continue;
    }
    Prefs::SetString(key, StoredText(m));
  }
}

}  // namespace

// Level texts are kept raw here, so that the costlier parsing can be done separately, one language
// at a time, through Parse.
std::map<std::string, StoredJourney> ReadStored() {
  std::map<std::string, StoredJourney> out;
  for (std::string_view code : LanguageUtils::codes) {
    StoredJourney& j = out[std::string(code)];
    j.unlocked = RawUnlocked(code);
    j.xp = Prefs::GetInt(PrefKeys::XPKey(code), 10);
  }
  // Level ordinals and chapter numbers start at 1, so a key numbered 0 is ignored; level states
  // below are numbered by index, where 0 is the first level.
  for (auto& [lang, keys] : NumberedKeys(kLevelRewarded))
    for (const auto& [n, key] : keys)
      if (n >= 1 && Prefs::GetInt(key, 0) == 1) out[lang].rewardedLevels.push_back(n);
  for (auto& [lang, keys] : NumberedKeys(kChapterRewarded))
    for (const auto& [c, key] : keys)
      if (c >= 1 && Prefs::GetInt(key, 0) == 1) out[lang].rewardedChapters.push_back(c);
  for (auto& [lang, keys] : NumberedKeys(kLevelState))
    for (const auto& [i, key] : keys) out[lang].states.emplace_back(i, Prefs::GetString(key));
  return out;
}

// Keeps the ascending order of the states and drops unreadable and empty ones, since an empty
// state means the same as none.
backup::Journey Parse(const StoredJourney& stored) {
  backup::Journey j;
  j.unlocked = stored.unlocked;
  j.xp = stored.xp;
  j.rewardedLevels = stored.rewardedLevels;
  j.rewardedChapters = stored.rewardedChapters;
  for (const auto& [i, text] : stored.states) {
    auto marks = MarksOf(i, text);
    if (marks && !marks->Empty()) j.levels.push_back(std::move(*marks));
  }
  return j;
}

// Asks for one of the listings that NumberedKeys will need and drops the result, so a caller can
// spread them over frames. Part 172 is 172 / 110 = 1, the level rewards, with remainder 62, the
// numbers beginning with "57". Parts outside the range do nothing.
void WarmUp(int part) {
  const std::string_view prefixes[] = {kLevelState, kLevelRewarded, kChapterRewarded};
  static_assert(kWarmUpParts == 3 * kPartsPerPrefix);
  if (part < 0 || part >= kWarmUpParts) return;
  Prefs::KeysWithPrefix(PartPrefix(prefixes[part / kPartsPerPrefix], part % kPartsPerPrefix));
}

// Reads all languages to return one, so use ReadStored when several are wanted. An unknown
// language gives a fresh journey: level 1 and 10 XP.
backup::Journey ReadJourney(std::string_view lang) {
  auto all = ReadStored();
  auto it = all.find(std::string(lang));
  return it == all.end() ? backup::Journey{} : Parse(it->second);
}

// The comparisons repeat the defaults of Journey, level 1 and 10 XP; if those change, this must
// change with them, or untouched languages would enter every backup.
bool HasProgress(const backup::Journey& j) {
  return j.unlocked > 1 || j.xp != 10 || !j.rewardedLevels.empty() || !j.rewardedChapters.empty() ||
         !j.levels.empty();
}

// Leaves languages, version, time and app version at their defaults for the caller to fill.
// Negative counters are raised to 0, and days are held between -1, meaning none, and 366.
backup::Snapshot ReadInstall() {
  backup::Snapshot s;
  s.balance = std::max(0, Prefs::GetInt(PrefKeys::CURRENCY_AMOUNT, CurrencyController::kStartBalance));
  s.extraWords = std::max(0, Prefs::GetInt(PrefKeys::UNRECEIVED_EXTRA_WORDS, 0));
  s.freeHintsUsed = std::max(0, Prefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0));
  s.chapterProgress = std::max(0, Prefs::GetInt(PrefKeys::CHAPTER_PROGRESS, 0));
  auto day = [](std::string_view key) { return std::clamp(Prefs::GetInt(key, -1), -1, 366); };
  s.login.first = day(PrefKeys::FIRST_DATE_LOGIN);
  s.login.last = day(PrefKeys::LAST_DATE_LOGIN);
  s.login.days = std::max(0, Prefs::GetInt(PrefKeys::TOTAL_DAY_LOGIN, 0));
  s.login.rewarded = day(PrefKeys::LAST_DAY_REWARDED);
  s.didRate = Prefs::GetInt(PrefKeys::DID_RATE, 0) == 1;
  for (PrefKeys::GuideType g : kGuides)
    if (CPlayerPrefs::GetBool(PrefKeys::GetGuideKey(g), false)) s.guides.push_back(PrefKeys::GuideTypeName(g));
  // Write looks names up with a binary search, which needs this order.
  std::sort(s.guides.begin(), s.guides.end());
  s.hintDialogOff = Prefs::GetInt(PrefKeys::NOT_SHOW_HINT_DIALOG, 0) != 0;
  s.musicOff = GameOptions::options().musicOff;
  s.soundOff = GameOptions::options().soundOff;
  s.purchases = ReadPurchases();
  s.moved = ReadMoved();
  return s;
}

backup::Snapshot Read() {
  backup::Snapshot s = ReadInstall();
  for (const auto& [code, stored] : ReadStored()) {
    backup::Journey j = Parse(stored);
    if (HasProgress(j)) s.langs.emplace(code, std::move(j));
  }
  return s;
}

// All store changes sit between the transaction's start and its Commit, so a new write belongs
// before that last line. Music and sound are left to ApplySwitches, and the moved totals to
// WriteMoved.
void Write(const backup::Snapshot& merged) {
  Prefs::Transaction tx;
  for (const auto& [code, journey] : merged.langs)
    if (LanguageUtils::IsSupportedCode(code)) WriteJourney(code, journey);  // a language the game knows
  SetIntIfDifferent(PrefKeys::CURRENCY_AMOUNT, merged.balance, CurrencyController::kStartBalance);
  SetIntIfDifferent(PrefKeys::UNRECEIVED_EXTRA_WORDS, merged.extraWords, 0);
  SetIntIfDifferent(PrefKeys::NUM_FREE_HINT_USED, merged.freeHintsUsed, 0);
  SetIntIfDifferent(PrefKeys::CHAPTER_PROGRESS, merged.chapterProgress, 0);
  SetIntIfDifferent(PrefKeys::FIRST_DATE_LOGIN, merged.login.first, -1);
  SetIntIfDifferent(PrefKeys::TOTAL_DAY_LOGIN, merged.login.days, 0);
  SetIntIfDifferent(PrefKeys::LAST_DAY_REWARDED, merged.login.rewarded, -1);
  // This flag, the guides and the hint dialog are only ever switched on; false in the snapshot
  // leaves the stored value as it is.
  if (merged.didRate) SetIntIfDifferent(PrefKeys::DID_RATE, 1, 0);
  for (PrefKeys::GuideType g : kGuides)
    if (std::binary_search(merged.guides.begin(), merged.guides.end(), std::string(PrefKeys::GuideTypeName(g))) &&
        !CPlayerPrefs::GetBool(PrefKeys::GetGuideKey(g), false))
      CPlayerPrefs::SetBool(PrefKeys::GetGuideKey(g), true);
  if (merged.hintDialogOff) SetIntIfDifferent(PrefKeys::NOT_SHOW_HINT_DIALOG, 1, 0);
  WritePurchases(merged.purchases);
  tx.Commit();
}

// True also when nothing had to change. The options in memory are changed before saving, so a
// false result means the save failed, not that the old switches still apply.
bool ApplySwitches(const backup::Snapshot& merged) {
  GameOptions& o = GameOptions::options();
  if (o.musicOff == merged.musicOff && o.soundOff == merged.soundOff) return true;
  o.musicOff = merged.musicOff;
  o.soundOff = merged.soundOff;
  return GameOptions::Save();
}

backup::Moved ReadMoved() {
  backup::Moved m;
  const std::string text = Prefs::GetString(kMovedKey);
  if (text.empty() || text.size() > 1024 || !eng::JsonDepthWithin(text, 2)) return m;
  json doc = json::parse(text, nullptr, false);
  if (!doc.is_object()) return m;
  // Each total stands alone: a missing, non-integer or negative one reads as 0 and the others are
  // kept.
  auto read = [&](const char* name) -> std::int64_t {
    auto it = doc.find(name);
    return it != doc.end() && it->is_number_integer() ? std::max<std::int64_t>(it->get<std::int64_t>(), 0) : 0;
  };
  m.count = read("count");
  m.balance = read("balance");
  m.extraWords = read("extra_words");
  return m;
}

// Replaces the stored totals, so pass sums and not the latest step: with count 2 and balance 300
// stored, a further 100 is written as 3 and 400.
void WriteMoved(const backup::Moved& moved) {
  Prefs::SetString(kMovedKey, json{{"count", moved.count}, {"balance", moved.balance}, {"extra_words", moved.extraWords}}.dump());
}

// Only keeps the record; the balance is not touched here.
void RecordDeliveredPurchase(const std::string& tx, const std::string& product, int diamonds, std::int64_t at) {
  std::vector<backup::Purchase> list = ReadPurchases();
  list.push_back({tx.substr(0, 64), product.substr(0, 64), std::max(diamonds, 0), at});
  // New entries go to the end, so the oldest are cut from the front: of 51 entries the first goes
  // and 50 stay.
  if (list.size() > backup::kMaxPurchases)
    list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(backup::kMaxPurchases));
  WritePurchases(list);
}

}  // namespace wf::BackupPrefs
