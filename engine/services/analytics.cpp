/*
 * Appends game events to a file as JSON lines and answers typed lookups in an in-memory table of
 * remote settings. Both halves keep their state in function-local statics, created on first use
 * and shared by the whole process. An event is stamped by Clock, serialized and written with its
 * own open, write and close, so no descriptor stays open between events. Settings lookups and
 * setters go through Loaded(), which reads the default file once unless Load() or Clear() ran
 * before.
 */
#include "engine/services/analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/json/json_limits.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

fs::path& EventFile() {
  static fs::path file;
  return file;
}
std::uint64_t& Written() {
  static std::uint64_t n = 0;
  return n;
}

struct Remote {
  // The transparent comparator lets the getters search with a string_view without building a
  // std::string.
  std::map<std::string, json, std::less<>> values;
  bool loaded = false;  // the first read loads the default file when nobody loaded one
};
Remote& R() {
  static Remote r;
  return r;
}

}  // namespace

void Analytics::SetFile(const fs::path& file) { EventFile() = file; }

fs::path Analytics::File() {
  return EventFile().empty() ? Files::DataDir() / "analytics.jsonl" : EventFile();
}

void Analytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  json line = json::object();
  line["time"] = Clock::UnixSeconds();
  line["event"] = std::string(name);
  json p = json::object();
  for (const auto& [k, v] : params) {
    if (const auto* s = std::get_if<std::string>(&v))
      p[k] = *s;
    else
      p[k] = std::get<std::int64_t>(v);
  }
  line["params"] = std::move(p);
  // Invalid UTF-8 in a value is replaced rather than failing the whole event.
  std::string text = line.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
  fs::path file = File();
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) {
    log::Warning("analytics: cannot open " + file.string() + ": " + std::strerror(errno));
    return;
  }
  // One write with O_APPEND keeps lines whole.
  ssize_t n = ::write(fd, text.data(), text.size());
  // A short count is treated like an error, so Written() counts only lines that went out in full.
  if (n != static_cast<ssize_t>(text.size()))
    log::Warning("analytics: cannot write " + file.string());
  else
    ++Written();
  ::close(fd);
}

std::uint64_t Analytics::EventsWritten() { return Written(); }

namespace {
Remote& Loaded() {
  if (!R().loaded) RemoteSettings::Load();
  return R();
}
}  // namespace

void RemoteSettings::Load(const std::optional<fs::path>& file) {
  R().values.clear();
  // Set before the file is touched, so a missing or broken file is tried once and not again on
  // each lookup.
  R().loaded = true;
  fs::path path = file ? *file : Files::DataDir() / "remote_settings.json";
  auto text = Files::ReadFile(path);
  if (!text) return;
  // Text nested too deeply becomes a discarded value, which is also what parse() returns for bad
  // syntax with exceptions off, so one test covers both.
  json doc = JsonDepthWithin(*text) ? json::parse(*text, nullptr, false) : json(json::value_t::discarded);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Warning("remote settings: " + path.string() + " is not a JSON object; using defaults");
    return;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) R().values[it.key()] = it.value();
}

void RemoteSettings::Clear() {
  R().values.clear();
  R().loaded = true;
}
void RemoteSettings::Reset() {
  R().values.clear();
  R().loaded = false;
}
void RemoteSettings::SetInt(std::string_view key, std::int64_t value) {
  Loaded().values[std::string(key)] = value;
}
void RemoteSettings::SetBool(std::string_view key, bool value) {
  Loaded().values[std::string(key)] = value;
}

bool RemoteSettings::Has(std::string_view key) { return Loaded().values.count(key) > 0; }

// Converts what the file happens to hold: 2.9 gives 2, true gives 1 and the string "42" gives 42.
// Arrays, objects and null give the default.
std::int64_t RemoteSettings::GetInt(std::string_view key, std::int64_t defaultValue) {
  auto it = Loaded().values.find(key);
  if (it == R().values.end()) return defaultValue;
  const json& v = it->second;
  if (v.is_number_integer()) return v.get<std::int64_t>();
  if (v.is_number_float()) return static_cast<std::int64_t>(v.get<double>());
  if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    char* end = nullptr;
    errno = 0;
    long long n = std::strtoll(s.c_str(), &end, 10);
    // The whole string must be a number. "12x" stops at the 'x' and an out-of-range number sets
    // errno, so both end at the default.
    if (!s.empty() && end && *end == '\0' && errno == 0) return n;
  }
  return defaultValue;
}

bool RemoteSettings::GetBool(std::string_view key, bool defaultValue) {
  auto it = Loaded().values.find(key);
  if (it == R().values.end()) return defaultValue;
  const json& v = it->second;
  if (v.is_boolean()) return v.get<bool>();
  // A nonzero integer counts as true. A float gets the default here, although GetInt() would
  // convert it.
  if (v.is_number_integer()) return v.get<std::int64_t>() != 0;
  if (v.is_string()) {
    const std::string& s = v.get_ref<const std::string&>();
    if (s == "true" || s == "True" || s == "1") return true;
    if (s == "false" || s == "False" || s == "0") return false;
  }
  return defaultValue;
}

}  // namespace eng
