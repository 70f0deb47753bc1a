#pragma once
// CPlayerPrefs: the game's thin wrapper over the engine's preference store, and PrefKeys: the
// preference keys and key builders of the game. Language-dependent keys end in "_" + code.
#include <string>
#include <string_view>

namespace wf {

class CPlayerPrefs {
 public:
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  // The stored value when the key exists, else defaultValue.
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});

  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);

  // Stored as an int: 1 for true, 0 for false. Reads true only for a stored 1.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static void SetBool(std::string_view key, bool value);
};

namespace PrefKeys {

// Number of process starts.
inline constexpr std::string_view NUMBER_OF_RUNS = "NumberOfRuns";
// Application version seen at the last start.
inline constexpr std::string_view SAVED_VERSION_STR = "saved_version_str";

// Version of the built-in content of a language.
std::string LocalGameDataVersionKey(std::string_view lang);
// Version of the downloaded content of a language.
std::string DownloadedGameDataVersionKey(std::string_view lang);

}  // namespace PrefKeys
}  // namespace wf
