/*
 * Answers settings lookups by top-level key from one of two sources. OnInit fills the local map
 * from a resource once, and GetTrigger falls back on that map when the remote text is absent,
 * empty, nested too deep or malformed. The sources are not merged: a remote object that lacks the
 * key yields nullopt even if the local map has it.
 */
#include "platform/config_controller.h"

#include <cstdint>

#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/json/json_limits.h"
#include "engine/services/resources.h"
#include "platform/platform_utils.h"

namespace wf {

void ConfigController::OnInit() {
  // inited_ is set even when the document is missing or bad, so a second call neither reads again
  // nor adds the listener twice.
  if (inited_) return;
  Reg::EventDispatcher().AddEventListener(events::kClaimNewbieGiftPack, this, &ConfigController::OnNewbieGiftPackClaimed);
  listening_ = true;
  auto text = eng::Resources::ReadText(kLocalDocument);
  if (!text) {
    eng::log::Error(std::string("the settings document ") + kLocalDocument + " is missing");
    inited_ = true;
    return;
  }
  if (!LoadLocal(*text)) eng::log::Error(std::string("the settings document ") + kLocalDocument + " is not a JSON object");
  inited_ = true;
}

void ConfigController::OnDestroy() {
  if (!listening_) return;
  Reg::EventDispatcher().RemoveEventListener(events::kClaimNewbieGiftPack, this, &ConfigController::OnNewbieGiftPackClaimed);
  listening_ = false;
}

void ConfigController::OnNewbieGiftPackClaimed(AppEventOf<int>& e) {
  newbieGiftPacksClaimed_ += 1;
  eng::log::Info("newbie gift pack claimed: " + std::to_string(e.data));
}

bool ConfigController::LoadLocal(std::string_view documentText) {
  // Parsed member by member in document order, so that a repeated key keeps its last value.
  if (!eng::JsonDepthWithin(documentText)) {
    eng::log::Warning("configuration: the document is nested too deep; ignored");
    return false;
  }
  nlohmann::ordered_json doc = nlohmann::ordered_json::parse(documentText, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return false;
  // Assigns into the existing map, so a second load replaces repeated keys and leaves the others
  // in place.
  for (auto it = doc.begin(); it != doc.end(); ++it) local_[it.key()] = nlohmann::json(it.value());
  return true;
}

std::optional<nlohmann::json> ConfigController::GetTrigger(std::string_view key) const {
  // Fetched and parsed anew on each lookup, so a changed remote document counts from the next
  // call, at the price of a parse.
  std::optional<std::string> remote = PlatformUtils::getConfigString();
  if (remote && !remote->empty() && eng::JsonDepthWithin(*remote)) {
    nlohmann::json doc = nlohmann::json::parse(*remote, nullptr, false);
    if (!doc.is_discarded()) {
      // Valid JSON that is not an object, such as [], ends the lookup here without trying the
      // local map.
      if (!doc.is_object()) return std::nullopt;
      auto it = doc.find(std::string(key));
      if (it == doc.end()) return std::nullopt;
      return *it;
    }
  }
  auto it = local_.find(key);
  if (it == local_.end()) return std::nullopt;
  return it->second;
}

int ConfigController::ReadInt(const nlohmann::json* value) {
  if (value == nullptr || !value->is_number()) return 0;
  if (value->is_number_integer()) {
    long long v = value->get<long long>();
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int>(v);
  }
  double d = value->get<double>();
  if (!(d < 2147483647.0)) return d > 0 ? INT32_MAX : 0;  // too large, or not a number
  if (d < -2147483648.0) return INT32_MIN;
  // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  return static_cast<int>(d);
}

int ConfigController::GetWatchAdBonus(const std::optional<nlohmann::json>& level) {
  if (!level) return 25;
  if (!level->is_object()) return 0;
  auto it = level->find("watch_ad_bonus");
  return it == level->end() ? 0 : ReadInt(&*it);
}

}  // namespace wf
