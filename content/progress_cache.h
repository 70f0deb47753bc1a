#pragma once
// A small cache of records in binary files (the sound options in "/go.dat"). A file starts
// with the record's magic number and format version; a file that does not decode counts as
// no record.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace wf {

namespace CacheFiles {
// The directory of cached files (the native layer's, else the persistent data directory)
// and the persistent data directory. Each is followed directly by a file name that begins
// with "/".
std::string CachedDir();
std::string PersistentDir();
// Tests and the platform layer may point the cached directory elsewhere (empty: default).
void SetCachedDir(std::string dir);

// The path to decode for `file` after the primary/fallback rule (copying the fallback into
// place when only it exists); nothing when neither exists.
std::optional<std::filesystem::path> PathToLoad(std::string_view file);
std::optional<std::string> ReadAll(const std::filesystem::path& path);
// Writes to the primary path, else to the fallback. False when both fail.
bool WriteBytes(std::string_view file, std::string_view bytes);
}  // namespace CacheFiles

// T provides: static constexpr std::uint32_t kCacheMagic, kCacheVersion;
// void EncodeFields(std::string&) const; bool DecodeFields(std::string_view) (false: broken).
template <typename T>
struct CacheUtil {
  static std::optional<T> Load(std::string_view file) {
    auto path = CacheFiles::PathToLoad(file);
    if (!path) return std::nullopt;
    auto bytes = CacheFiles::ReadAll(*path);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
  }

  static bool Save(const T& value, std::string_view file) { return CacheFiles::WriteBytes(file, Encode(value)); }

  static std::string Encode(const T& value) {
    std::string out;
    PutU32(out, T::kCacheMagic);
    PutU32(out, T::kCacheVersion);
    value.EncodeFields(out);
    return out;
  }

  static std::optional<T> Decode(std::string_view bytes) {
    if (bytes.size() < 8 || GetU32(bytes, 0) != T::kCacheMagic || GetU32(bytes, 4) != T::kCacheVersion)
      return std::nullopt;
    T value{};
    if (!value.DecodeFields(bytes.substr(8))) return std::nullopt;
    return value;
  }

  static void PutU32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
  }
  static std::uint32_t GetU32(std::string_view b, size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
    return v;
  }
};

// The sound options: the switches of the settings and pause dialogs.
struct GameOptions {
  static constexpr const char* DATA_FILE = "/go.dat";
  static constexpr std::uint32_t kCacheMagic = 0x4F474657;  // "WFGO"
  static constexpr std::uint32_t kCacheVersion = 1;

  bool soundOff = false;
  bool musicOff = false;

  // The loaded record, loaded on first use.
  static GameOptions& options();
  // The record in the file, or both switches on when there is none.
  static GameOptions LoadOptions();
  // Writes options() to the file.
  static bool Save();
  // Forgets the loaded record (tests; a later options() loads it again).
  static void ResetLoaded();

  void EncodeFields(std::string& out) const;
  bool DecodeFields(std::string_view bytes);
};

}  // namespace wf
