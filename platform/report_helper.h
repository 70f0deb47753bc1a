#pragma once
// Analytics: the strategy record (the player's monetisation profile, kept under
// "report_fields"), the custom events sent to the analytics service, and the event hooks
// that carry the game's names for its moments but send nothing.
#include <optional>
#include <string>
#include <string_view>

#include "content/utils.h"

namespace wf {

namespace ReportHelper {

struct StrategyFields {
  std::string version;
  int upgrade = 0;
  int ad_fill = 0;
  int ad_impression = 0;
  int ad_complete = 0;
  int ad_click = 0;
  int purchase_amount = 0;
  int purchase_count = 0;
  int last_purchase_level = 0;
  bool operator==(const StrategyFields&) const = default;
};

inline StrategyFields Strategy;

// Loads the record, computes `upgrade` against the running version, stores that version and
// saves. The running version is Game::ApplicationVersion() unless given.
void Initiazlize();
void Initiazlize(const std::string& runningVersion);
// Writes the record under "report_fields"; autoSave also flushes the store.
void Save(bool autoSave);

// The compact JSON form (members in field order) and its reading; nothing when the text is
// not the record.
std::string ToJson(const StrategyFields& fields);
std::optional<StrategyFields> FromJson(const std::string& text);

// A dotted version major.minor[.build[.revision]]; nothing when it is not one.
struct Version {
  int parts[4] = {-1, -1, -1, -1};
  auto operator<=>(const Version&) const = default;
};
std::optional<Version> ParseVersion(std::string_view text);
// 0: stored empty or lower than running, 1: equal, 2: higher or either unparsable.
int ComputeUpgrade(const std::string& stored, const std::string& running);

// Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
int RoundHalfToEven(double value);
// A completed purchase: count + 1, amount + rounded price, the active level; saved.
void RecordPurchase(double price, int activeLevelOrdinal);

// Custom events (to the analytics service).
void SendEvent(const std::string& name);
void SendEvent(const std::string& name, const EventHooks::EventParams& params);

// Hooks with no effect.
void NewFreeHint(const std::string& action, const std::string& label = "");
void Quit(const std::string& action);
void ExtraWordsCollect(const std::string& action);
void Compliment(const std::string& action, int diamonds);
void BalanceChange(const std::string& source, int amount);
void LevelClear(const std::string& action, const std::string& label = "");
void CharpterClear(const std::string& action, const std::string& label = "");

}  // namespace ReportHelper

namespace UserBehaviorUtil {
// Consults PlatformUtils::IsFirstDay() and sends nothing.
void TrackUserBehavior(const std::string& page, const std::string& click, bool withLevel = false);
void TrackUserBehavior(const std::string& page, const std::string& click, const std::string& level);
void TrackUserBehavior(const std::string& page, const std::string& click, const std::string& level,
                       const std::string& mode);
// chapter + "_" + level
std::string GetLevelName(int chapter, int level);
}  // namespace UserBehaviorUtil

}  // namespace wf
