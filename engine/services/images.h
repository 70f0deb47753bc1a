#pragma once
// Image decoding (JPEG, PNG) into RGBA pixels, encoding (PNG, JPEG) and scaling.
//
// A picture is decoded within limits (DecodeLimits): its header is read first, and a picture
// whose sides or pixel count are outside them is refused before anything of its size is
// allocated; the JPEG decoder's working memory is bounded, and a decode that runs past its time
// is stopped. Input that is not a JPEG or PNG, or is broken, truncated or outside the limits,
// gives a clear error, never a crash or a hang. A JPEG can be decoded at the size it is shown
// (its 1/8 to 8/8 scales), which costs a fraction of the full picture's time and memory.
//
//   eng::DecodeLimits limits = eng::Images::OutsideLimits();  // a picture from a server
//   limits.fitWidth = 540, limits.fitHeight = 960;            // the window it covers
//   std::string error;
//   auto pixels = eng::Images::Decode(bytes.data(), bytes.size(), &error, limits);
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/pixels.h"

namespace eng {

// The longest side any picture may have.
inline constexpr int kMaxImageSide = 8192;

struct DecodeLimits {
  int maxSide = kMaxImageSide;  // a longer side is refused from the header
  // The decoded picture's width x height at most; 0: maxSide x maxSide. A JPEG larger than this
  // is decoded at the largest of its scales that fits; a PNG is refused.
  std::int64_t maxPixels = 0;
  // The JPEG decoder's working memory at most (a progressive picture keeps all of its
  // coefficients); 0: no bound beyond the pixel count.
  std::size_t maxMemory = 0;
  // Seconds the decode may take; 0: no bound.
  double maxSeconds = 0;
  // The size the picture is shown at, covered: a JPEG is decoded at the smallest of its scales
  // (1/8 to 8/8) whose both sides reach these. 0: full size.
  int fitWidth = 0;
  int fitHeight = 0;
};

class Images {
 public:
  static constexpr int kMaxImageSide = eng::kMaxImageSide;

  // The limits for a picture that comes from outside (a server): 8192 on a side, 16 million
  // pixels decoded (64 MB), 64 MiB of working memory, 5 seconds.
  static DecodeLimits OutsideLimits();

  // Decodes; on failure returns nullopt and, when `error` is given, the reason.
  static std::optional<Pixels> Decode(const void* data, std::size_t size, std::string* error = nullptr,
                                      const DecodeLimits& limits = {});
  static std::optional<Pixels> Decode(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr,
                                      const DecodeLimits& limits = {}) {
    return Decode(bytes.data(), bytes.size(), error, limits);
  }
  // Reads only the header: the size of a PNG or JPEG, or nullopt.
  static std::optional<std::pair<int, int>> PeekSize(const void* data, std::size_t size);

  static std::optional<std::vector<std::uint8_t>> EncodePng(const Pixels& pixels,
                                                            std::string* error = nullptr);
  // quality 1..100
  static std::optional<std::vector<std::uint8_t>> EncodeJpeg(const Pixels& pixels,
                                                             int quality = 90,
                                                             std::string* error = nullptr);

  // Bilinear scaling to width x height (both at least 1), sampling at pixel centres, in fixed
  // point.
  static Pixels Scale(const Pixels& source, int width, int height);
};

}  // namespace eng
