#pragma once
// Tunable settings looked up by top-level key: from the remote settings document when the
// native side supplies one, else from the local document "Configs/Global" (a built-in
// resource). Callers use their own default when a key is absent.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/app_event.h"
#include "core/component_singleton.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"

namespace wf {

class ConfigController : public ComponentSingleton<ConfigController>, public eng::IInitReceiver {
 public:
  static constexpr const char* kLocalDocument = "Configs/Global";

  // Fills the local map from "Configs/Global" (once per run).
  void OnInit() override;
  // Fills the local map from a document text; later members with the same key overwrite.
  // False when the text is not a JSON object.
  bool LoadLocal(std::string_view documentText);

  // The value for key, or nullopt when absent.
  std::optional<nlohmann::json> GetTrigger(std::string_view key) const;
  std::optional<nlohmann::json> GetServerTrigger(std::string_view key) const { return GetTrigger(key); }

  // Listener of "claimNewbieGiftPack" (added at OnInit, removed at destruction). Nothing in
  // the game sends it yet; the claimed count is kept for whoever offers the pack.
  void OnNewbieGiftPackClaimed(AppEventOf<int>& e);
  int newbieGiftPacksClaimed() const { return newbieGiftPacksClaimed_; }
  void OnDestroy() override;

  bool IsInited() const { return inited_; }
  const std::map<std::string, nlohmann::json, std::less<>>& LocalMap() const { return local_; }

  // The level clear dialog's watch-ad bonus: 25 when "level" is absent, the member
  // "watch_ad_bonus" read as an integer otherwise (0 when missing).
  static int GetWatchAdBonus(const std::optional<nlohmann::json>& level);
  // An absent value read as an integer gives 0.
  static int ReadInt(const nlohmann::json* value);

 private:
  bool inited_ = false;
  bool listening_ = false;
  int newbieGiftPacksClaimed_ = 0;
  std::map<std::string, nlohmann::json, std::less<>> local_;
};

}  // namespace wf
