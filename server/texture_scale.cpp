/*
 * Resizes an RGBA picture with bilinear blending. The source is copied into a float array with its
 * rows flipped to bottom-up, sampled into a second array, and flipped back while being rounded to
 * bytes. Both arrays are shared between calls, so two calls must not overlap.
 */
#include "server/texture_scale.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wf::TextureScale {
namespace {

struct Colour {
  float r, g, b, a;
};

Colour Lerp(const Colour& x, const Colour& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Working arrays, kept for the next call. Rows bottom-up.
std::vector<Colour> source;
std::vector<Colour> output;

// Clamps before rounding, so the cast to a byte cannot wrap; 127.5 becomes 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

}  // namespace

void Bilinear(eng::Pixels& dest, const eng::Pixels& src, int newWidth, int newHeight) {
  // A buffer shorter than width x height x 4 bytes would be read past its end, so it gives an
  // empty picture too.
  if (src.Empty() || newWidth < 1 || newHeight < 1 ||
      src.rgba.size() < static_cast<size_t>(src.width) * src.height * 4) {
    dest = eng::Pixels{};
    return;
  }
  const int w = src.width, h = src.height;
  source.resize(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* row = src.At(0, h - 1 - y);  // bottom row first
    Colour* out = source.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x, row += 4) out[x] = {float(row[0]), float(row[1]), float(row[2]), float(row[3])};
  }
  output.resize(static_cast<size_t>(newWidth) * newHeight);

  // Dividing by the new size keeps the sampled column below w - 1, so its right neighbour exists.
  // From 4 to 2 columns the ratio is 1.5: x = 1 samples 1.5, half of column 1 and half of column
  // 2.
  ratioX = static_cast<float>(w - 1) / newWidth;
  ratioY = static_cast<float>(h - 1) / newHeight;
  // A picture one pixel wide or high has no second column or row to blend with; its weight
  // is 0 then, so the same pixel stands in for it.
  const int nextCol = w > 1 ? 1 : 0;
  for (int y = 0; y < newHeight; ++y) {
    const int fy = static_cast<int>(std::floor(y * ratioY));
    const size_t row1 = static_cast<size_t>(fy) * w;
    const size_t row2 = static_cast<size_t>(std::min(fy + 1, h - 1)) * w;
    const float ty = y * ratioY - fy;
    for (int x = 0; x < newWidth; ++x) {
      const int fx = static_cast<int>(std::floor(x * ratioX));
      const float tx = x * ratioX - fx;
      const Colour top = Lerp(source[row1 + fx], source[row1 + fx + nextCol], tx);
      const Colour bottom = Lerp(source[row2 + fx], source[row2 + fx + nextCol], tx);
      output[static_cast<size_t>(y) * newWidth + x] = Lerp(top, bottom, ty);
    }
  }

  // The source is no longer read from here on, so `dest` and `src` may be the same picture.
  dest = eng::Pixels::Make(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    std::uint8_t* row = dest.At(0, newHeight - 1 - y);
    const Colour* in = output.data() + static_cast<size_t>(y) * newWidth;
    for (int x = 0; x < newWidth; ++x, row += 4) {
      row[0] = ToByte(in[x].r);
      row[1] = ToByte(in[x].g);
      row[2] = ToByte(in[x].b);
      row[3] = ToByte(in[x].a);
    }
  }
}

}  // namespace wf::TextureScale
