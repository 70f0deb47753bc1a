#pragma once
// Built-in resources: the files of the build's assets folder, read by a relative path with the
// extension left off ("game_data/en" finds "game_data/en" or "game_data/en.txt"; an exact name
// wins, else the first file of that stem in name order).
//
// The folder is, in order: the one set with SetRoot, $WF_ASSETS, "assets" next to the running
// executable. A path that would leave the folder (absolute, "..", backslash, NUL) is refused
// and logged.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pixels.h"
#include "engine/services/images.h"

namespace eng {

class Resources {
 public:
  static void SetRoot(const std::filesystem::path& dir);  // empty: back to the default
  static std::filesystem::path Root();

  // The file a name resolves to, or nullopt when there is none or the name is refused.
  static std::optional<std::filesystem::path> Find(std::string_view name);
  static bool Exists(std::string_view name) { return Find(name).has_value(); }
  static std::optional<std::vector<std::uint8_t>> ReadBytes(std::string_view name);
  static std::optional<std::string> ReadText(std::string_view name);
  // Decoded JPEG or PNG; nullopt (logged) when missing or not a valid image.
  // `limits`: e.g. the size it is shown at (a JPEG is then decoded at the nearest scale).
  static std::optional<Pixels> ReadImage(std::string_view name, const DecodeLimits& limits = {});
};

}  // namespace eng
