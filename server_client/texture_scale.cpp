#include "server_client/texture_scale.h"

#include <algorithm>
#include <cmath>

namespace wf::TextureScale {
namespace {

struct Colour {
  float r, g, b, a;
};

Colour Lerp(const Colour& x, const Colour& y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

// The colour of column x of source row `row` (rows counted from the bottom).
Colour At(const eng::Pixels& src, int row, int x) {
  const std::uint8_t* p = src.At(x, src.height - 1 - row);
  return {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
}

}  // namespace

void Bilinear(eng::Pixels& dest, const eng::Pixels& src, int newWidth, int newHeight) {
  if (src.Empty() || newWidth < 1 || newHeight < 1 ||
      src.rgba.size() < static_cast<size_t>(src.width) * src.height * 4) {
    dest = eng::Pixels{};
    return;
  }
  if (&dest == &src) {  // scaling a picture in place: read from a copy
    const eng::Pixels copy = src;
    Bilinear(dest, copy, newWidth, newHeight);
    return;
  }
  const int w = src.width, h = src.height;
  ratioX = static_cast<float>(w - 1) / newWidth;
  ratioY = static_cast<float>(h - 1) / newHeight;
  // A picture one pixel wide or high has no second column or row to blend with; its weight
  // is 0 then, so the same pixel stands in for it.
  const int nextCol = w > 1 ? 1 : 0;

  // Each output row reads two source rows straight from the picture's bytes and is written at
  // once, so nothing the size of the picture is held besides the picture itself (a float copy of
  // a 1080 x 1920 landmark would be 33 MB).
  dest = eng::Pixels::Make(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int fy = static_cast<int>(std::floor(y * ratioY));
    const int row1 = fy;
    const int row2 = std::min(fy + 1, h - 1);
    const float ty = y * ratioY - fy;
    std::uint8_t* out = dest.At(0, newHeight - 1 - y);
    for (int x = 0; x < newWidth; ++x, out += 4) {
      const int fx = static_cast<int>(std::floor(x * ratioX));
      const float tx = x * ratioX - fx;
      const Colour top = Lerp(At(src, row1, fx), At(src, row1, fx + nextCol), tx);
      const Colour bottom = Lerp(At(src, row2, fx), At(src, row2, fx + nextCol), tx);
      const Colour c = Lerp(top, bottom, ty);
      out[0] = ToByte(c.r);
      out[1] = ToByte(c.g);
      out[2] = ToByte(c.b);
      out[3] = ToByte(c.a);
    }
  }
}

}  // namespace wf::TextureScale
