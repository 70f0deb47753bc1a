#include "engine/ui/shape_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

#include "engine/ui/ui.h"

namespace eng::ui::detail {

namespace {

constexpr std::size_t kLimit = 512;

struct Entry {
  render::TexturePtr texture;
  std::uint64_t lastUse = 0;
};

struct Cache {
  std::uint64_t epoch = 0;
  const render::Backend* backend = nullptr;
  std::uint64_t clock = 0;
  std::map<std::tuple<int, int, int>, Entry> entries;  // w, h, radius in 1/4 pixels
  // w, h, radius in 1/4 pixels, the two colours, vertical
  std::map<std::tuple<int, int, int, std::uint32_t, std::uint32_t, bool>, Entry> gradients;
  std::size_t gradientPixels = 0;
};

// Baked gradients at most this many pixels together (a few screens' worth).
constexpr std::size_t kGradientPixelBudget = 1u << 21;

Cache& C() {
  static Cache c;
  return c;
}

void Refresh(Cache& c, render::Backend& backend) {
  // Textures belong to the backend that made them. The epoch is compared as well as the address
  // because a new backend may be created where the old one was.
  if (c.epoch != Ui::epoch() || c.backend != &backend) {
    c.entries.clear();
    c.gradients.clear();
    c.gradientPixels = 0;
    c.epoch = Ui::epoch();
    c.backend = &backend;
  }
}

std::uint32_t Pack(render::Color c) {
  // Each channel is widened before the shift, so distinct colours get distinct keys and red does
  // not shift into a sign bit.
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// A coverage in 0..255 rounded to nearest as lround does (halves away from zero): exact for
// the non-negative values here, and much cheaper than the library call per pixel.
inline std::uint8_t Round255(float v) { return static_cast<std::uint8_t>(static_cast<double>(v) + 0.5); }

// The coverage (0..255) of each pixel of a w x h rounded rectangle of radius r: the signed
// distance to its edge (negative inside), with a one-pixel soft edge. One byte a pixel, row
// after row.
std::unique_ptr<std::uint8_t[]> Coverage(int w, int h, float r) {
  const std::size_t width = static_cast<std::size_t>(w);
  auto alpha = std::make_unique_for_overwrite<std::uint8_t[]>(width * static_cast<std::size_t>(h));
  const float hx = w / 2.f, hy = h / 2.f;
  auto coverage = [&](float px, float py) {
    const float ox = std::max(px, 0.f), oy = std::max(py, 0.f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(px, py), 0.f) - r;
    return Round255(std::clamp(0.5f - d, 0.f, 1.f) * 255);
  };
  // Most pixels need not be worked out one by one; what is copied is equal bit for bit:
  // - the shape is symmetric about both centre lines, and |x + 0.5 - w/2| is exact in floats,
  //   so the right half of a row mirrors its left half and the lower rows the upper ones;
  // - rows beside the corners (py <= 0) all look alike once the radius reaches half a pixel:
  //   inside the straight edges every pixel is covered whatever py is, and across them py does
  //   not enter the distance;
  // - in a row through the corners (py > 0), the pixels between them (px <= 0) are all at the
  //   distance py - r.
  const std::uint8_t* straight = nullptr;
  const int upper = (h + 1) / 2, left = (w + 1) / 2;
  for (int y = 0; y < upper; ++y) {
    const float py = std::fabs(y + 0.5f - hy) - (hy - r);
    std::uint8_t* row = alpha.get() + static_cast<std::size_t>(y) * width;
    if (straight && py <= 0 && r >= 0.5f) {
      std::memcpy(row, straight, width);
      continue;
    }
    int middle = -1;  // the coverage between the corners, once worked out
    for (int x = 0; x < left; ++x) {
      const float px = std::fabs(x + 0.5f - hx) - (hx - r);
      std::uint8_t c;
      if (px <= 0 && py > 0) {
        if (middle < 0) middle = coverage(px, py);
        c = static_cast<std::uint8_t>(middle);
      } else {
        c = coverage(px, py);
      }
      row[x] = row[w - 1 - x] = c;
    }
    if (py <= 0 && r >= 0.5f) straight = row;
  }
  for (int y = upper; y < h; ++y)
    std::memcpy(alpha.get() + static_cast<std::size_t>(y) * width,
                alpha.get() + static_cast<std::size_t>(h - 1 - y) * width, width);
  return alpha;
}

Pixels Rasterise(int w, int h, float r) {
  const auto alpha = Coverage(w, h, r);
  Pixels p = Pixels::Make(w, h);
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::uint8_t* out = p.rgba.data();
  for (std::size_t i = 0; i < n; ++i, out += 4) {
    out[0] = out[1] = out[2] = 255;
    out[3] = alpha[i];
  }
  return p;
}

// The mask as the backend's texels (white, the coverage in alpha), without a picture between.
std::unique_ptr<std::uint32_t[]> MaskTexels(int w, int h, float r) {
  const auto alpha = Coverage(w, h, r);
  const std::size_t n = static_cast<std::size_t>(w) * h;
  auto texels = std::make_unique_for_overwrite<std::uint32_t[]>(n);
  for (std::size_t i = 0; i < n; ++i) texels[i] = static_cast<std::uint32_t>(alpha[i]) << 24 | 0x00FFFFFFu;
  return texels;
}

}  // namespace

const render::Texture* ShapeMask(render::Backend& backend, int w, int h, float radius) {
  if (w < 1 || h < 1) return nullptr;
  Cache& c = C();
  Refresh(c, backend);
  radius = std::clamp(radius, 0.f, std::min(w, h) / 2.f);
  auto key = std::make_tuple(w, h, static_cast<int>(std::lround(radius * 4)));
  ++c.clock;
  if (auto it = c.entries.find(key); it != c.entries.end()) {
    it->second.lastUse = c.clock;
    return it->second.texture.get();
  }
  if (c.entries.size() >= kLimit) {
    auto oldest = std::min_element(c.entries.begin(), c.entries.end(), [](auto& a, auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    c.entries.erase(oldest);
  }
  Entry e;
  e.texture = backend.CreateTextureFromTexels(MaskTexels(w, h, std::get<2>(key) / 4.f), w, h, true);
  e.lastUse = c.clock;
  const render::Texture* t = e.texture.get();
  c.entries.emplace(key, std::move(e));
  return t;
}

const render::Texture* GradientShape(render::Backend& backend, int w, int h, float radius,
                                     render::Color from, render::Color to, bool vertical) {
  if (w < 1 || h < 1) return nullptr;
  const std::size_t pixels = static_cast<std::size_t>(w) * h;
  if (pixels > kGradientPixelBudget / 2) return nullptr;
  Cache& c = C();
  Refresh(c, backend);
  radius = std::clamp(radius, 0.f, std::min(w, h) / 2.f);
  const int quarter = static_cast<int>(std::lround(radius * 4));
  auto key = std::make_tuple(w, h, quarter, Pack(from), Pack(to), vertical);
  ++c.clock;
  if (auto it = c.gradients.find(key); it != c.gradients.end()) {
    it->second.lastUse = c.clock;
    return it->second.texture.get();
  }
  while (!c.gradients.empty() && c.gradientPixels + pixels > kGradientPixelBudget) {
    auto oldest = std::min_element(c.gradients.begin(), c.gradients.end(), [](auto& a, auto& b) {
      return a.second.lastUse < b.second.lastUse;
    });
    c.gradientPixels -= static_cast<std::size_t>(std::get<0>(oldest->first)) * std::get<1>(oldest->first);
    c.gradients.erase(oldest);
  }
  // The mask's coverage times the colour the gradient has at each pixel's centre (as a
  // rasteriser interpolates it between the quad's edges).
  const auto alpha = Coverage(w, h, quarter / 4.f);
  auto texels = std::make_unique_for_overwrite<std::uint32_t[]>(pixels);
  const int steps = vertical ? h : w;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float t = ((vertical ? y : x) + 0.5f) / static_cast<float>(steps);
      auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
      };
      const std::size_t i = static_cast<std::size_t>(y) * w + x;
      texels[i] = static_cast<std::uint32_t>(Round255(alpha[i] * mix(from.a, to.a) / 255.f)) << 24 |
                  static_cast<std::uint32_t>(Round255(mix(from.r, to.r))) << 16 |
                  static_cast<std::uint32_t>(Round255(mix(from.g, to.g))) << 8 | Round255(mix(from.b, to.b));
    }
  }
  Entry e;
  e.texture = backend.CreateTextureFromTexels(std::move(texels), w, h, true);
  e.lastUse = c.clock;
  const render::Texture* t = e.texture.get();
  if (!t) return nullptr;
  c.gradientPixels += pixels;
  c.gradients.emplace(key, std::move(e));
  return t;
}

Pixels ShapeMaskPixels(int w, int h, float radius) {
  if (w < 1 || h < 1) return {};
  radius = std::clamp(radius, 0.f, std::min(w, h) / 2.f);
  return Rasterise(w, h, static_cast<float>(std::lround(radius * 4)) / 4.f);
}

std::size_t ShapeMaskCount() { return C().entries.size(); }
std::size_t GradientShapeCount() { return C().gradients.size(); }

void ClearShapeMasks() {
  C().entries.clear();
  C().gradients.clear();
  C().gradientPixels = 0;
}

}  // namespace eng::ui::detail
