#include "engine/ui/shape_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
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
  if (c.epoch != Ui::epoch() || c.backend != &backend) {
    c.entries.clear();
    c.gradients.clear();
    c.gradientPixels = 0;
    c.epoch = Ui::epoch();
    c.backend = &backend;
  }
}

std::uint32_t Pack(render::Color c) {
  return static_cast<std::uint32_t>(c.r) << 24 | static_cast<std::uint32_t>(c.g) << 16 |
         static_cast<std::uint32_t>(c.b) << 8 | c.a;
}

// A coverage in 0..255 rounded to nearest as lround does (halves away from zero): exact for
// the non-negative values here, and much cheaper than the library call per pixel.
inline std::uint8_t Round255(float v) { return static_cast<std::uint8_t>(static_cast<double>(v) + 0.5); }

Pixels Rasterise(int w, int h, float r) {
  Pixels p = Pixels::Make(w, h);
  const float hx = w / 2.f, hy = h / 2.f;
  // The coverage of one pixel: the signed distance to the rounded rectangle's edge (negative
  // inside), with a one-pixel soft edge.
  auto coverage = [&](int x, float py) {
    const float px = std::fabs(x + 0.5f - hx) - (hx - r);
    const float ox = std::max(px, 0.f), oy = std::max(py, 0.f);
    const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(px, py), 0.f) - r;
    return Round255(std::clamp(0.5f - d, 0.f, 1.f) * 255);
  };
  // Rows beside the corners (py <= 0) all look alike once the radius reaches half a pixel:
  // inside the straight edges every pixel is covered whatever py is, and across them py does
  // not enter the distance. One such row is worked out and copied.
  const std::uint8_t* straight = nullptr;
  for (int y = 0; y < h; ++y) {
    const float py = std::fabs(y + 0.5f - hy) - (hy - r);
    std::uint8_t* row = p.At(0, y);
    if (straight && py <= 0 && r >= 0.5f) {
      std::copy(straight, straight + static_cast<std::size_t>(w) * 4, row);
      continue;
    }
    for (int x = 0; x < w; ++x) {
      std::uint8_t* c = row + static_cast<std::size_t>(x) * 4;
      c[0] = c[1] = c[2] = 255;
      c[3] = coverage(x, py);
    }
    if (py <= 0 && r >= 0.5f) straight = row;
  }
  return p;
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
  e.texture = backend.CreateTexture(Rasterise(w, h, std::get<2>(key) / 4.f), true);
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
  Pixels p = Rasterise(w, h, quarter / 4.f);
  const int steps = vertical ? h : w;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const float t = ((vertical ? y : x) + 0.5f) / static_cast<float>(steps);
      std::uint8_t* px = p.At(x, y);
      auto mix = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * t;
      };
      px[0] = Round255(mix(from.r, to.r));
      px[1] = Round255(mix(from.g, to.g));
      px[2] = Round255(mix(from.b, to.b));
      px[3] = Round255(px[3] * mix(from.a, to.a) / 255.f);
    }
  }
  Entry e;
  e.texture = backend.CreateTexture(p, true);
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
