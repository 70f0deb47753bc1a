/*
 * Keeps one strategy record in the shared Strategy and stores it as JSON text in the player
 * preferences. Initiazlize must run before RecordPurchase: it replaces the record in memory with
 * the stored one, while a purchase recorded first would save over the stored text. Custom events
 * are passed on to EventHooks.
 */
#include "platform/report_helper.h"

#include <cmath>
#include <limits>

#include "content/game_data.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "engine/json/json.h"
#include "engine/services/settings.h"
#include "platform/platform_utils.h"
#include "engine/json/json_limits.h"

namespace wf {

namespace ReportHelper {

namespace {
// Index i here and in IntField must mean the same member, and the loops in ToJson and FromJson run
// to 7. A new counter needs all of these changed together.
constexpr const char* kFields[] = {"ad_fill",        "ad_impression",  "ad_complete",
                                   "ad_click",       "purchase_amount", "purchase_count",
                                   "last_purchase_level"};

// Returns a pointer into f, valid only as long as f is; i is not checked and must be 0 to 6.
int* IntField(StrategyFields& f, int i) {
  int* fields[] = {&f.ad_fill,         &f.ad_impression,  &f.ad_complete,        &f.ad_click,
                   &f.purchase_amount, &f.purchase_count, &f.last_purchase_level};
  return fields[i];
}
}  // namespace

std::string ToJson(const StrategyFields& f) {
  nlohmann::ordered_json j;
  j["version"] = f.version;
  j["upgrade"] = f.upgrade;
  // IntField needs a mutable record, hence the copy of the const argument.
  StrategyFields copy = f;
  for (int i = 0; i < 7; ++i) j[kFields[i]] = *IntField(copy, i);
  return j.dump();
}

// All or nothing: one member of the wrong type rejects the whole record, so "ad_click": 1.0 fails
// because it is not an integer. Unknown members are ignored, and "{}" gives a default record.
std::optional<StrategyFields> FromJson(const std::string& text) {
  if (!eng::JsonDepthWithin(text)) return std::nullopt;
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  StrategyFields f;
  auto readInt = [&](const char* name, int& out) {
    auto it = j.find(name);
    if (it == j.end()) return true;  // a member that is not there keeps its default
    if (!it->is_number_integer()) return false;
    auto v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
  };
  if (auto it = j.find("version"); it != j.end()) {
    if (!it->is_string()) return std::nullopt;
    f.version = it->get<std::string>();
  }
  if (!readInt("upgrade", f.upgrade)) return std::nullopt;
  for (int i = 0; i < 7; ++i)
    if (!readInt(kFields[i], *IntField(f, i))) return std::nullopt;
  return f;
}

// Parts not given stay -1, so "1.12.3" becomes {1, 12, 3, -1} and "1.2" ranks below "1.2.0".
std::optional<Version> ParseVersion(std::string_view text) {
  Version v;
  int count = 0;
  size_t pos = 0;
  while (true) {
    if (count == 4) return std::nullopt;
    size_t dot = text.find('.', pos);
    std::string_view part = text.substr(pos, dot == std::string_view::npos ? std::string_view::npos : dot - pos);
    // Nine digits at most keep the value within an int (999999999). The empty check rejects "",
    // "1..2" and "1.", where pos ends up at the end of the text and substr returns an empty part.
    if (part.empty() || part.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : part) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    v.parts[count++] = value;
    if (dot == std::string_view::npos) break;
    pos = dot + 1;
  }
  if (count < 2) return std::nullopt;
  return v;
}

int ComputeUpgrade(const std::string& stored, const std::string& running) {
  if (stored.empty()) return 0;
  auto s = ParseVersion(stored);
  auto r = ParseVersion(running);
  if (!s || !r) return 2;
  // Parts compare as numbers from the first on, so stored "1.9.0" against running "1.10.0" gives
  // 0, where a text comparison would put 1.9.0 higher.
  if (*s < *r) return 0;
  if (*s == *r) return 1;
  return 2;
}

void Initiazlize() { Initiazlize(Game::ApplicationVersion()); }

void Initiazlize(const std::string& runningVersion) {
  std::string text = CPlayerPrefs::GetString(PrefKeys::REPORT_FIELDS, "");
  // Reset first, so that missing or unreadable text leaves defaults; the empty version then makes
  // upgrade 0.
  Strategy = StrategyFields{};
  if (!text.empty()) {
    if (auto loaded = FromJson(text)) Strategy = *loaded;
  }
  // Must come before the version is overwritten, or the running version would be compared with
  // itself.
  Strategy.upgrade = ComputeUpgrade(Strategy.version, runningVersion);
  Strategy.version = runningVersion;
  Save(true);
}

void Save(bool autoSave) {
  CPlayerPrefs::SetString(PrefKeys::REPORT_FIELDS, ToJson(Strategy));
  if (autoSave) CPlayerPrefs::Save();
}

int RoundHalfToEven(double value) {
  double r = std::round(value);
  // std::round takes halves away from zero, so exact halves are redone on half the value: 2.5
  // gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
  if (std::fabs(value - std::trunc(value)) == 0.5) r = 2.0 * std::round(value / 2.0);
  // Clamped before the cast, because converting a double outside the int range is undefined.
  if (r > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (r < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(r);
}

void RecordPurchase(double price, int activeLevelOrdinal) {
  Strategy.purchase_count += 1;
  // Each price is rounded before it is added, so two purchases at 4.99 add 10, and one at 0.49
  // adds nothing.
  Strategy.purchase_amount += RoundHalfToEven(price);
  Strategy.last_purchase_level = activeLevelOrdinal;
  Save(true);
}

void SendEvent(const std::string& name) { EventHooks::SendCustomEvent(name); }
void SendEvent(const std::string& name, const EventHooks::EventParams& params) {
  EventHooks::SendCustomEvent(name, params);
}

void NewFreeHint(const std::string&, const std::string&) {}
void Quit(const std::string&) {}
void ExtraWordsCollect(const std::string&) {}
void Compliment(const std::string&, int) {}
void BalanceChange(const std::string&, int) {}
void LevelClear(const std::string&, const std::string&) {}
void CharpterClear(const std::string&, const std::string&) {}

}  // namespace ReportHelper

namespace UserBehaviorUtil {
void TrackUserBehavior(const std::string&, const std::string&, bool) { (void)PlatformUtils::IsFirstDay(); }
void TrackUserBehavior(const std::string&, const std::string&, const std::string&) {
  (void)PlatformUtils::IsFirstDay();
}
void TrackUserBehavior(const std::string&, const std::string&, const std::string&, const std::string&) {
  (void)PlatformUtils::IsFirstDay();
}
std::string GetLevelName(int chapter, int level) { return std::to_string(chapter) + "_" + std::to_string(level); }
}  // namespace UserBehaviorUtil

}  // namespace wf
