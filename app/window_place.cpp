/*
 * Keeps the window rectangle as a small JSON object in the data folder. Loading checks size,
 * syntax, types and ranges, and one bad field drops the whole place; saving and loading share the
 * file name and the smallest side.
 */
#include "app/window_place.h"

#include <string>

#include "engine/core/log.h"
#include "engine/json/json.h"
#include "engine/services/files.h"

namespace wf {
namespace {

constexpr const char* kFile = "window.json";
constexpr std::size_t kMaxBytes = 4096;
// Sizes a window can sensibly have (screen coordinates); positions may be negative (a display
// left of the main one) but not absurd.
constexpr int kMinSide = 100, kMaxSide = 16384, kMaxOffset = 65536;

}  // namespace

std::optional<eng::render::RectI> LoadWindowPlace() {
  // No file is a normal case, so it gets no warning.
  if (!eng::Files::DataExists(kFile)) return std::nullopt;
  const auto text = eng::Files::ReadData(kFile);
  if (!text || text->size() > kMaxBytes) {
    eng::log::Warning(std::string("window: ") + kFile + " cannot be read or is too large; opening at the default place");
    return std::nullopt;
  }
  // With exceptions off, malformed text gives a value that is not an object, so every number()
  // call below returns none.
  const nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  auto number = [&](const char* key, int lo, int hi) -> std::optional<int> {
    if (!j.is_object() || !j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
    // Read wide so that the range check precedes the narrowing: 4294967396 would wrap to 100 as an
    // int, but here it exceeds the limit.
    const auto v = j[key].get<long long>();
    if (v < lo || v > hi) return std::nullopt;
    return static_cast<int>(v);
  };
  const auto x = number("x", -kMaxOffset, kMaxOffset), y = number("y", -kMaxOffset, kMaxOffset);
  const auto w = number("width", kMinSide, kMaxSide), h = number("height", kMinSide, kMaxSide);
  if (!x || !y || !w || !h) {
    eng::log::Warning(std::string("window: ") + kFile + " is not a window place; opening at the default place");
    return std::nullopt;
  }
  return eng::render::RectI{*x, *y, *w, *h};
}

void SaveWindowPlace(const eng::render::RectI& r) {
  // Loading would refuse so small a side, so the earlier file stays: 540 x 99 is not written.
  if (r.w < kMinSide || r.h < kMinSide) return;
  const nlohmann::json j = {{"x", r.x}, {"y", r.y}, {"width", r.w}, {"height", r.h}};
  if (!eng::Files::WriteData(kFile, j.dump() + "\n")) eng::log::Warning("window: its place could not be saved");
}

}  // namespace wf
