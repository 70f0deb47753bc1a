/*
 * Builds one JSON document out of layered sources and answers typed lookups from it. Load parses
 * the built-in file, merges the user file over it, writes the overrides on top and only then
 * replaces the shared document that Doc() holds. The getters find their value there through Lookup
 * and fall back to the caller's default when the key is absent or its type does not fit; Set
 * changes the same document in place.
 */
#include "engine/services/settings.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/resources.h"
#include "engine/json/json_limits.h"

namespace eng {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Starts as an empty object, so getters called before Load return their defaults.
json& Doc() {
  static json doc = json::object();
  return doc;
}

// Finds the member for a dotted key ("ads.banner_id"), or nullptr.
const json* Lookup(std::string_view key) {
  const json* node = &Doc();
  size_t start = 0;
  // A flat member with the whole key wins over a nested path.
  if (auto it = node->find(std::string(key)); it != node->end()) return &*it;
  // For "ads.banner_id" (13 characters) the parts are "ads" and "banner_id"; start then becomes 14
  // and the loop ends. The <= lets a key ending in a dot look up a last, empty part.
  while (start <= key.size()) {
    size_t dot = key.find('.', start);
    if (dot == std::string_view::npos) dot = key.size();
    std::string part(key.substr(start, dot - start));
    // The path runs through a plain value or an array, so the key counts as absent.
    if (!node->is_object()) return nullptr;
    auto it = node->find(part);
    if (it == node->end()) return nullptr;
    node = &*it;
    start = dot + 1;
  }
  return node;
}

void SetDotted(json& doc, std::string_view key, json value) {
  json* node = &doc;
  size_t start = 0;
  while (true) {
    size_t dot = key.find('.', start);
    std::string part(key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
    if (dot == std::string_view::npos) {
      (*node)[part] = std::move(value);
      return;
    }
    json& child = (*node)[part];
    // A missing member was just created as null, and both it and a plain value in the way become
    // an object: setting "a.b" while "a" is 5 drops the 5.
    if (!child.is_object()) child = json::object();
    node = &child;
    start = dot + 1;
  }
}

// Members of `over` replace those of `base`; objects merge member by member.
void Merge(json& base, const json& over) {
  for (auto it = over.begin(); it != over.end(); ++it) {
    // Only two objects merge. Arrays are replaced whole, and a null in `over` overwrites the value
    // instead of removing the member.
    if (it.value().is_object() && base.contains(it.key()) && base[it.key()].is_object())
      Merge(base[it.key()], it.value());
    else
      base[it.key()] = it.value();
  }
}

// Finds where a document stops being valid JSON; used to place errors that nlohmann reports
// without a position (a number too large for a double).
struct ErrorFinder : JsonSaxAcceptingAll {
  size_t byte = 0;
  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception&) override {
    byte = position;
    return false;
  }
};

size_t LineOf(std::string_view text, size_t byte) {
  size_t at = std::min(byte, text.size());
  size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + at, '\n'));
  // nlohmann reports the byte just past the problem; a problem at a line's end belongs to it.
  if (at > 0 && text[at - 1] == '\n' && line > 1) --line;
  return line;
}

}  // namespace

// The depth is checked before parsing, which also bounds how deep Merge can recurse over the
// result.
json Settings::ParseDocument(std::string_view text, const std::string& fileName) {
  if (!JsonDepthWithin(text, kMaxJsonDepth, /*ignoreComments=*/true))
    throw SettingsError("settings file " + fileName + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                        " levels");
  try {
    json doc = json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
    // The SettingsError thrown here passes both handlers below, since it is not a json::exception.
    if (!doc.is_object())
      throw SettingsError("settings file " + fileName + ", line 1: the document is not an object");
    return doc;
  } catch (const json::parse_error& e) {
    std::string what = e.what();
    // Drops the library's own prefix with its position, as the message already names the line.
    if (auto pos = what.find("syntax error"); pos != std::string::npos) what = what.substr(pos);
    throw SettingsError("settings file " + fileName + ", line " +
                        std::to_string(LineOf(text, static_cast<size_t>(e.byte))) +
                        ": malformed JSON (" + what + ")");
  } catch (const json::exception& e) {
    // This exception carries no byte offset, so the text is parsed a second time just to find the
    // place.
    ErrorFinder finder;
    SaxParseJson(text, &finder, /*ignoreComments=*/true);
    std::string what = e.what();
    if (auto pos = what.find("] "); pos != std::string::npos) what = what.substr(pos + 2);
    throw SettingsError("settings file " + fileName + ", line " +
                        std::to_string(LineOf(text, finder.byte)) + ": malformed JSON (" + what +
                        ")");
  }
}

void Settings::Load(const fs::path& builtInFile, const std::optional<fs::path>& userFile,
                    const std::vector<std::pair<std::string, std::string>>& overrides) {
  auto text = Files::ReadFile(builtInFile);
  if (!text) throw SettingsError("settings file " + builtInFile.string() + " cannot be read");
  json doc = ParseDocument(*text, builtInFile.string());
  if (userFile) {
    // A user file that cannot be read is skipped, but one that is malformed still throws.
    if (auto user = Files::ReadFile(*userFile)) {
      Merge(doc, ParseDocument(*user, userFile->string()));
      log::Info("settings: applied the user file " + userFile->string());
    }
  }
  for (const auto& [key, value] : overrides) {
    // 8080 becomes a number and true a boolean, while 1.2.3 is not valid JSON and stays a string,
    // as does text nested too deep. For a repeated key the last override wins.
    json v = JsonDepthWithin(value) ? json::parse(value, nullptr, false) : json(json::value_t::discarded);
    if (v.is_discarded()) v = value;
    SetDotted(doc, key, std::move(v));
  }
  // Comes last so that a throw above leaves the previously loaded settings in place.
  Doc() = std::move(doc);
}

void Settings::LoadDefault(const std::vector<std::pair<std::string, std::string>>& overrides) {
  auto builtIn = Resources::Find("settings");
  if (!builtIn)
    throw SettingsError("settings file " + (Resources::Root() / "settings.json").string() +
                        " is missing");
  Load(*builtIn, Files::DataDir() / "settings.json", overrides);
}

void Settings::Set(std::string_view key, json value) { SetDotted(Doc(), key, std::move(value)); }
void Settings::Clear() { Doc() = json::object(); }
bool Settings::Has(std::string_view key) { return Lookup(key) != nullptr; }

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
  const json* v = Lookup(key);
  if (v && v->is_string()) return v->get<std::string>();
  // A number is given as its JSON text, so 42 reads as "42"; a boolean gives the default.
  if (v && v->is_number()) return v->dump();
  return std::string(defaultValue);
}

std::int64_t Settings::GetInt(std::string_view key, std::int64_t defaultValue) {
  const json* v = Lookup(key);
  if (v && v->is_number_integer()) return v->get<std::int64_t>();
  // The fraction is cut off toward zero: 2.9 gives 2 and -2.9 gives -2.
  if (v && v->is_number_float()) return static_cast<std::int64_t>(v->get<double>());
  return defaultValue;
}

bool Settings::GetBool(std::string_view key, bool defaultValue) {
  const json* v = Lookup(key);
  if (v && v->is_boolean()) return v->get<bool>();
  // Any integer but 0 is true; a float such as 1.0 gives the default.
  if (v && v->is_number_integer()) return v->get<std::int64_t>() != 0;
  return defaultValue;
}

json Settings::Get(std::string_view key) {
  const json* v = Lookup(key);
  // Returns a copy. A stored null looks the same as an absent key here; Has tells them apart.
  return v ? *v : json();
}

// This is the live document, so a reference kept by the caller shows later Set, Load and Clear
// calls.
const json& Settings::All() { return Doc(); }

}  // namespace eng
