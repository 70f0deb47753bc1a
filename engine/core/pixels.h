#pragma once
// A block of decoded pixels: what image decoding yields, what sprites are made from and what
// a screenshot writes. Rows top to bottom, 4 bytes per pixel in R, G, B, A order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  bool Empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
  const std::uint8_t* At(int x, int y) const {
    return rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  static Pixels Make(int w, int h) {
    Pixels p;
    p.width = w;
    p.height = h;
    p.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return p;
  }
};

}  // namespace eng
