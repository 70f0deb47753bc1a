#pragma once
// Deployment settings: assets/settings.json, overridden key by key by a user file in the data
// directory ("settings.json"), overridden by values given on the command line.
//
// The files are JSON objects whose members are the settings (nested objects are reached with
// dotted keys: "ads.banner_id"). A file that is not valid JSON, or not an object, stops the
// start: Load throws SettingsError whose message names the file and the line.
//
// Known keys (see assets/settings.json for the values):
//   server_base_url, support_email, store_page_format ({0} is the app id), product_name, app_id,
//   app_version, ads.app_id, ads.banner_id, ads.interstitial_id, ads.rewarded_id,
//   sdk.mediation_key, sdk.analytics_key, sdk.social_app_id,
//   http.ca_file, http.connect_timeout_ms, http.timeout_ms
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json.h"
namespace eng {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Settings {
 public:
  // Reads the built-in file (a resource path or file), then the user file if it exists, then
  // applies `overrides` (key, value; the value is parsed as JSON when it is valid JSON, else
  // kept as a string). Replaces anything loaded before. Throws SettingsError.
  static void Load(const std::filesystem::path& builtInFile,
                   const std::optional<std::filesystem::path>& userFile,
                   const std::vector<std::pair<std::string, std::string>>& overrides = {});
  // Load with the defaults: Resources "settings" and Files::DataDir()/"settings.json".
  static void LoadDefault(const std::vector<std::pair<std::string, std::string>>& overrides = {});
  // Parses one settings document; throws SettingsError naming `fileName` and the line.
  static nlohmann::json ParseDocument(std::string_view text, const std::string& fileName);

  static void Set(std::string_view key, nlohmann::json value);
  static void Clear();

  static bool Has(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static std::int64_t GetInt(std::string_view key, std::int64_t defaultValue = 0);
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static nlohmann::json Get(std::string_view key);  // null when absent
  static const nlohmann::json& All();
};

}  // namespace eng
