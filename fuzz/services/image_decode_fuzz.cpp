// The decode path of a picture from outside, as the game runs it on its decoding thread: the
// limits for pictures from outside (sides, pixels, the decoder's memory, the time) and, by the
// input's length, no size to fit, the size of a phone's screen, or the smallest scale.
#include <cstddef>
#include <cstdint>

#include "engine/services/images.h"

// SDL keeps its error text in a buffer made once per thread and never freed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  eng::DecodeLimits limits = eng::Images::OutsideLimits();
  switch (size % 3) {
    case 1: limits.fitWidth = 1080, limits.fitHeight = 1920; break;
    case 2: limits.fitWidth = 1, limits.fitHeight = 1; break;
    default: break;
  }
  std::string error;
  auto px = eng::Images::Decode(data, size, &error, limits);
  if (px) {
    // A decoded image is whole and within its limits.
    if (px->width <= 0 || px->height <= 0 || px->width > limits.maxSide || px->height > limits.maxSide ||
        static_cast<std::int64_t>(px->width) * px->height > limits.maxPixels ||
        px->rgba.size() != static_cast<std::size_t>(px->width) * px->height * 4)
      __builtin_trap();
    eng::Images::Scale(*px, 7, 5);
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  return 0;
}
