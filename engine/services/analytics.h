#pragma once
// Analytics sink and remote key-value settings.
//
// Events are appended as one JSON object per line to "analytics.jsonl" in the data directory:
//   {"time":1700000000,"event":"level_start","params":{"level":3,"lang":"en"}}
// Remote settings are flat integers and flags by key, read from "remote_settings.json" in the
// data directory when present; every read names the default used when there is no value.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

using AnalyticsValue = std::variant<std::string, std::int64_t>;
using AnalyticsParams = std::map<std::string, AnalyticsValue>;

class Analytics {
 public:
  // Where events go; empty: "analytics.jsonl" in the data directory (the default).
  static void SetFile(const std::filesystem::path& file);
  static std::filesystem::path File();
  // Appends one event. Failures are logged and the event is dropped.
  static void LogEvent(std::string_view name, const AnalyticsParams& params = {});
  static std::uint64_t EventsWritten();
};

class RemoteSettings {
 public:
  // Reads the file (default: "remote_settings.json" in the data directory). A missing file
  // means no values; a broken one is logged and also means no values. The first read loads
  // the default file when nothing was loaded (or cleared) before.
  static void Load(const std::optional<std::filesystem::path>& file = std::nullopt);
  static void Clear();  // no values (the default file is not read)
  static void Reset();  // back to the start: the next read loads the default file
  static void SetInt(std::string_view key, std::int64_t value);  // tests, dev
  static void SetBool(std::string_view key, bool value);

  static bool Has(std::string_view key);
  static std::int64_t GetInt(std::string_view key, std::int64_t defaultValue);
  static bool GetBool(std::string_view key, bool defaultValue);
};

}  // namespace eng
