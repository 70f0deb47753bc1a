/*
 * Keeps the sound options in memory and moves them to and from a small binary file. GameOptions
 * goes through CacheUtil for the header and through CacheFiles for the paths, which prefer the
 * cached directory and fall back to the persistent one. The first options() call loads the record;
 * changes made through its reference reach the file only when Save is called.
 */
#include "content/progress_cache.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace wf {

namespace CacheFiles {
namespace {
std::string& CachedOverride() {
  static std::string dir;
  return dir;
}
}  // namespace

std::string PersistentDir() { return eng::Files::DataDir().string(); }
std::string CachedDir() { return CachedOverride().empty() ? PersistentDir() : CachedOverride(); }
void SetCachedDir(std::string dir) { CachedOverride() = std::move(dir); }

std::optional<std::filesystem::path> PathToLoad(std::string_view file) {
  namespace fs = std::filesystem;
  const fs::path primary = CachedDir() + std::string(file);
  const fs::path fallback = PersistentDir() + std::string(file);
  std::error_code ec;
  if (fs::exists(primary, ec)) return primary;
  // With no override both directories are the same, so a missing primary file ends the search
  // here.
  if (!fs::exists(fallback, ec)) return std::nullopt;
  fs::create_directories(primary.parent_path(), ec);
  // A failure to create the directory is not final; the copy alone decides. If it fails too, the
  // fallback is read where it lies.
  ec.clear();
  fs::copy_file(fallback, primary, fs::copy_options::overwrite_existing, ec);
  if (ec) return fallback;
  return primary;
}

std::optional<std::string> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteBytes(std::string_view file, std::string_view bytes) {
  if (eng::Files::WriteFileAtomic(CachedDir() + std::string(file), bytes)) return true;
  if (eng::Files::WriteFileAtomic(PersistentDir() + std::string(file), bytes)) return true;
  eng::log::Error("could not write the cache file " + std::string(file));
  return false;
}
}  // namespace CacheFiles

namespace {
std::optional<GameOptions>& Loaded() {
  static std::optional<GameOptions> loaded;
  return loaded;
}
}  // namespace

GameOptions& GameOptions::options() {
  if (!Loaded()) Loaded() = LoadOptions();
  return *Loaded();
}

GameOptions GameOptions::LoadOptions() {
  auto loaded = CacheUtil<GameOptions>::Load(DATA_FILE);
  // Loading gives nothing both for a missing file and for a broken one; the second path lookup
  // limits the warning to a file that exists.
  if (!loaded && CacheFiles::PathToLoad(DATA_FILE))
    eng::log::Warning("the options file does not decode; using the default options");
  return loaded.value_or(GameOptions{});
}

bool GameOptions::Save() { return CacheUtil<GameOptions>::Save(options(), DATA_FILE); }

// Destroys the record, so a reference taken from options() earlier must not be used afterwards.
void GameOptions::ResetLoaded() { Loaded().reset(); }

void GameOptions::EncodeFields(std::string& out) const {
  out += static_cast<char>(soundOff ? 1 : 0);
  out += static_cast<char>(musicOff ? 1 : 0);
}

bool GameOptions::DecodeFields(std::string_view bytes) {
  // The size must match exactly and each byte must be 0 or 1, in the order EncodeFields writes
  // them. Bytes 1, 0 mean sound off and music on; a 2 rejects the record.
  if (bytes.size() != 2) return false;
  auto flag = [](char c, bool& out) {
    if (c != 0 && c != 1) return false;
    out = c == 1;
    return true;
  };
  return flag(bytes[0], soundOff) && flag(bytes[1], musicOff);
}

}  // namespace wf
