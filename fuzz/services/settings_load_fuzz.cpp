// The whole load path of the settings: the built-in file, a user file holding the input, and
// the input again as a flag's value, then every kind of read; plus the remote settings file.
// (Parsing alone missed a crash in the merge of a deeply nested user file.)
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/services/analytics.h"
#include "engine/services/settings.h"

namespace {
std::filesystem::path Dir() {
  static const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("wf-fuzz-settings-" + std::to_string(::getpid()));
  return dir;
}
void Write(const std::filesystem::path& p, const char* data, std::size_t size) {
  std::ofstream(p, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::filesystem::create_directories(Dir());
  const char builtIn[] = R"({"server_base_url": "https://x.example", "ads": {"app_id": "A"}, "http": {"connect_timeout_ms": 5}})";
  Write(Dir() / "settings.json", builtIn, sizeof builtIn - 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const char* text = reinterpret_cast<const char*>(data);
  Write(Dir() / "user.json", text, size);
  try {
    eng::Settings::Load(Dir() / "settings.json", Dir() / "user.json", {{"ads.extra", std::string(text, size)}});
    (void)eng::Settings::GetString("ads.app_id");
    (void)eng::Settings::GetInt("http.connect_timeout_ms", 0);
    (void)eng::Settings::Has("ads.extra.a");
  } catch (const eng::SettingsError&) {
    // the expected answer to a broken document
  }
  eng::Settings::Clear();
  eng::RemoteSettings::Load(Dir() / "user.json");
  (void)eng::RemoteSettings::GetInt("max_free_hint", 1);
  (void)eng::RemoteSettings::GetBool("DoWeRewardLevel", true);
  return 0;
}
