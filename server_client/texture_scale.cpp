#include "server_client/texture_scale.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace wf::TextureScale {
namespace {

// Where output column (or row) i samples: source index f = floor(i * (n - 1) / out) and the
// weight of f + 1 out of 256, from the exact fraction.
struct Step {
  int f;
  std::uint32_t w;
};
std::vector<Step> Steps(int n, int out) {
  std::vector<Step> steps(static_cast<std::size_t>(out));
  for (int i = 0; i < out; ++i) {
    const std::int64_t num = static_cast<std::int64_t>(i) * (n - 1);
    const std::int64_t f = num / out;
    const std::int64_t rest = num % out;
    steps[static_cast<std::size_t>(i)] = {static_cast<int>(f), static_cast<std::uint32_t>((rest * 256 + out / 2) / out)};
  }
  return steps;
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
  const std::vector<Step> xs = Steps(w, newWidth);
  const std::vector<Step> ys = Steps(h, newHeight);
  // A picture one pixel wide or high has no second column or row to blend with; its weight
  // is 0 then, so the same pixel stands in for it.
  const int nextCol = w > 1 ? 1 : 0;

  // Each output row reads two source rows straight from the picture's bytes and is written at
  // once, so nothing the size of the picture is held besides the picture itself.
  dest = eng::Pixels::Make(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const Step& sy = ys[static_cast<std::size_t>(y)];
    // Rows counted from the bottom of the picture.
    const std::uint8_t* row1 = src.At(0, h - 1 - sy.f);
    const std::uint8_t* row2 = src.At(0, h - 1 - std::min(sy.f + 1, h - 1));
    const std::uint32_t ty = sy.w, uy = 256 - ty;
    std::uint8_t* out = dest.At(0, newHeight - 1 - y);
    for (int x = 0; x < newWidth; ++x, out += 4) {
      const Step& sx = xs[static_cast<std::size_t>(x)];
      const std::uint32_t tx = sx.w, ux = 256 - tx;
      const std::uint8_t* a = row1 + static_cast<std::size_t>(sx.f) * 4;
      const std::uint8_t* b = a + nextCol * 4;
      const std::uint8_t* c = row2 + static_cast<std::size_t>(sx.f) * 4;
      const std::uint8_t* d = c + nextCol * 4;
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t top = a[k] * ux + b[k] * tx;
        const std::uint32_t bottom = c[k] * ux + d[k] * tx;
        out[k] = static_cast<std::uint8_t>((top * uy + bottom * ty + 32768) >> 16);
      }
    }
  }
}

}  // namespace wf::TextureScale
