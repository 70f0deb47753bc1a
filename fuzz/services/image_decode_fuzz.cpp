#include <cstddef>
#include <cstdint>

#include "engine/services/images.h"

// SDL keeps its error text in a buffer made once per thread and never freed.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto px = eng::Images::Decode(data, size, &error);
  if (px) {
    // A decoded image is whole and within bounds.
    if (px->width <= 0 || px->height <= 0 || px->width > eng::Images::kMaxImageSide ||
        px->height > eng::Images::kMaxImageSide ||
        px->rgba.size() != static_cast<std::size_t>(px->width) * px->height * 4)
      __builtin_trap();
    eng::Images::Scale(*px, 7, 5);
  }
  return 0;
}
