#pragma once
// Image decoding (JPEG, PNG) into RGBA pixels, encoding (PNG, JPEG) and scaling.
// Input that is not a JPEG or PNG, is broken, or is larger than kMaxImageSide on a side gives
// a clear error, never a crash.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/pixels.h"

namespace eng {

class Images {
 public:
  static constexpr int kMaxImageSide = 8192;

  // Decodes; on failure returns nullopt and, when `error` is given, the reason.
  static std::optional<Pixels> Decode(const void* data, std::size_t size,
                                      std::string* error = nullptr);
  static std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes,
                                      std::string* error = nullptr) {
    return Decode(bytes.data(), bytes.size(), error);
  }
  // Reads only the header: the size of a PNG or JPEG, or nullopt.
  static std::optional<std::pair<int, int>> PeekSize(const void* data, std::size_t size);

  static std::optional<std::vector<std::uint8_t>> EncodePng(const Pixels& pixels,
                                                            std::string* error = nullptr);
  // quality 1..100
  static std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Pixels& pixels,
                                                             int quality = 90,
                                                             std::string* error = nullptr);

  // Bilinear scaling to width x height (both at least 1).
  static Pixels Scale(const Pixels& source, int width, int height);
};

}  // namespace eng
