/*
 * Keeps rewards of finished levels that are not yet paid as a JSON array in the player
 * preferences. Each change reads the whole list, edits it in memory and writes it back, so nothing
 * is cached between calls. OwedForFinish only works out what a finish owes; storing it takes
 * RecordOwedReward. The clear calls strike out one part of an entry once it is settled, and
 * PayOwedRewards pays what is left, going by the rewarded marks so that a reward already marked is
 * not paid again.
 */
#include "content/owed_rewards.h"

#include <algorithm>
#include <climits>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/languages.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"

namespace wf::Game {

namespace {

using json = nlohmann::json;

constexpr const char* kUnreadableKey = "owed_rewards.unreadable";

std::string Lang() { return LanguageUtils::GetGameLanguageCode(); }

// An amount as stored: a whole number from 0 to a sane ceiling (a hand-edited record must not
// pay millions).
int Amount(const json& entry, const char* key) {
  auto it = entry.find(key);
  // A missing, fractional or non-numeric value reads as 0.
  if (it == entry.end() || !it->is_number_integer()) return 0;
  // A stored 250000 is cut to 100000, and -5 is raised to 0.
  return static_cast<int>(std::clamp<std::int64_t>(it->get<std::int64_t>(), 0, 100000));
}

// The record's entries; `readable` false when the stored text is not a record.
std::vector<OwedReward> Read(bool* readable = nullptr) {
  if (readable) *readable = true;
  const std::string text = CPlayerPrefs::GetString(kOwedRewardsKey, "");
  std::vector<OwedReward> out;
  if (text.empty()) return out;
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    if (readable) *readable = false;
    return out;
  }
  for (const json& e : doc) {
    if (!e.is_object()) continue;
    OwedReward r;
    if (auto it = e.find("lang"); it != e.end() && it->is_string()) r.lang = it->get<std::string>();
    r.level = Amount(e, "level");
    r.diamonds = Amount(e, "diamonds");
    r.chapter = Amount(e, "chapter");
    r.gift = Amount(e, "gift");
    if (r.lang.empty() || r.level < 1) continue;
    out.push_back(std::move(r));
  }
  return out;
}

// Replaces the whole record. It first reads the stored text again, because callers got only an
// empty list from an unreadable one and would overwrite it unknowingly.
void Write(const std::vector<OwedReward>& entries) {
  bool readable = true;
  Read(&readable);
  if (!readable) {
    // Never dropped: what cannot be read is kept beside for a person to look at.
    eng::log::Error("the record of owed rewards cannot be read; kept as " + std::string(kUnreadableKey));
    CPlayerPrefs::SetString(kUnreadableKey, CPlayerPrefs::GetString(kOwedRewardsKey, ""));
  }
  if (entries.empty()) {
    CPlayerPrefs::DeleteKey(kOwedRewardsKey);
    return;
  }
  json doc = json::array();
  for (const OwedReward& r : entries)
    doc.push_back({{"lang", r.lang}, {"level", r.level}, {"diamonds", r.diamonds}, {"chapter", r.chapter},
                   {"gift", r.gift}});
  CPlayerPrefs::SetString(kOwedRewardsKey, doc.dump());
}

// A gift needs both its chapter and its amount; with either at 0, only diamonds keep the entry
// alive.
bool Empty(const OwedReward& r) { return r.diamonds <= 0 && (r.chapter <= 0 || r.gift <= 0); }

}  // namespace

// A quarter of the hint cost plus a random part, in whole numbers: a cost of 100 gives 25 plus a
// draw from Range(0, 10). Each call draws anew, so the amount has to be kept in the record to stay
// the same.
int DrawChapterGift() {
  const int cost = GetHintCost();
  return cost / 4 + eng::Random::Range(0, cost / 10);
}

OwedReward OwedForFinish(int levelOrdinal) {
  OwedReward owed;
  owed.lang = Lang();
  owed.level = levelOrdinal;
  // Settled before the chapter lookup, so a level outside the content can still owe its diamonds.
  if (!IsLevelRewarded(levelOrdinal) && DoWeRewardLevel()) owed.diamonds = std::max(0, GetLevelReward());
  int chapter = 0, level = 0;
  try {
    GetLevelChapterAndLevel(levelOrdinal, chapter, level);
  } catch (const std::exception&) {
    return owed;  // a level outside the content has no chapter
  }
  if (chapter > 0 && level == GetLevelNumInChapters(chapter) && !IsChapterRewarded(chapter)) {
    owed.chapter = chapter;
    owed.gift = DrawChapterGift();
  }
  return owed;
}

std::vector<OwedReward> OwedRewards() { return Read(); }

std::optional<OwedReward> OwedRewardOf(int levelOrdinal) {
  const std::string lang = Lang();
  for (OwedReward& r : Read())
    if (r.lang == lang && r.level == levelOrdinal) return r;
  return std::nullopt;
}

// Recording an entry that owes nothing removes the old one for that language and level.
void RecordOwedReward(const OwedReward& owed) {
  std::vector<OwedReward> entries = Read();
  std::erase_if(entries, [&](const OwedReward& r) { return r.lang == owed.lang && r.level == owed.level; });
  if (!Empty(owed)) entries.push_back(owed);
  // New entries go to the back, so cutting from the front drops the oldest: at two over the limit,
  // the first two go.
  if (entries.size() > kMaxOwedRewards) entries.erase(entries.begin(), entries.end() - kMaxOwedRewards);
  Write(entries);
}

void ClearOwedLevelDiamonds(int levelOrdinal) {
  const std::string lang = Lang();
  std::vector<OwedReward> entries = Read();
  bool changed = false;
  for (OwedReward& r : entries)
    if (r.lang == lang && r.level == levelOrdinal && r.diamonds != 0) r.diamonds = 0, changed = true;
  if (!changed) return;
  std::erase_if(entries, Empty);
  Write(entries);
}

void ClearOwedGift(int chapter) {
  const std::string lang = Lang();
  std::vector<OwedReward> entries = Read();
  bool changed = false;
  for (OwedReward& r : entries)
    if (r.lang == lang && chapter > 0 && r.chapter == chapter) r.chapter = 0, r.gift = 0, changed = true;
  if (!changed) return;
  std::erase_if(entries, Empty);
  Write(entries);
}

int PayOwedRewards() {
  const std::vector<OwedReward> entries = Read();
  if (entries.empty()) return 0;
  long long paid = 0;
  // Groups the marks, the balance change and the record's removal into one step, so a save cannot
  // keep the payment yet leave the entries to be paid again.
  eng::Prefs::Transaction step;
  for (const OwedReward& r : entries) {
    // The marks are read and written under the entry's own language, as the dialogs would have.
    if (r.diamonds > 0) {
      const std::string mark = PrefKeys::LevelRewardedKey(r.level, r.lang);
      if (CPlayerPrefs::GetInt(mark, 0) != 1) {
        // Set before the next entry is looked at, so a repeated entry for the same level finds the
        // mark and adds nothing.
        CPlayerPrefs::SetInt(mark, 1);
        paid += r.diamonds;
        eng::log::Info("level " + std::to_string(r.level) + " (" + r.lang + ") was finished without its reward: " +
                       std::to_string(r.diamonds) + " diamonds paid now");
      }
    }
    if (r.chapter > 0 && r.gift > 0) {
      const std::string mark = PrefKeys::ChapterRewardedKey(r.chapter, r.lang);
      if (CPlayerPrefs::GetInt(mark, 0) != 1) {
        CPlayerPrefs::SetInt(mark, 1);
        paid += r.gift;
        eng::log::Info("chapter " + std::to_string(r.chapter) + " (" + r.lang + ") was finished without its gift: " +
                       std::to_string(r.gift) + " diamonds paid now");
      }
    }
  }
  // The sum is kept in 64 bits and capped at the largest int, here and in the return value.
  if (paid > 0) CurrencyController::ChangeBalanceBy(static_cast<int>(std::min<long long>(paid, INT_MAX)), false);
  Write({});
  if (!step.Commit())
    eng::log::Error("the owed rewards are paid in this run but not saved yet; the store writes them, as one step, "
                    "when it can");
  return static_cast<int>(std::min<long long>(paid, INT_MAX));
}

}  // namespace wf::Game
