/*
 * Feeds arbitrary bytes to the settings parser; a SettingsError is a normal result, any other
 * exception ends the run.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/services/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    eng::Settings::ParseDocument(text, "fuzz.json");
  } catch (const eng::SettingsError&) {
    // the expected answer to a broken document
  }
  return 0;
}
