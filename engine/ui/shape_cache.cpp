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
};

Cache& C() {
  static Cache c;
  return c;
}

Pixels Rasterise(int w, int h, float r) {
  Pixels p = Pixels::Make(w, h);
  const float hx = w / 2.f, hy = h / 2.f;
  for (int y = 0; y < h; ++y) {
    const float py = std::fabs(y + 0.5f - hy) - (hy - r);
    for (int x = 0; x < w; ++x) {
      const float px = std::fabs(x + 0.5f - hx) - (hx - r);
      // Signed distance to the rounded rectangle's edge (negative inside).
      const float ox = std::max(px, 0.f), oy = std::max(py, 0.f);
      const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(px, py), 0.f) - r;
      const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
      std::uint8_t* c = p.At(x, y);
      c[0] = c[1] = c[2] = 255;
      c[3] = static_cast<std::uint8_t>(std::lround(coverage * 255));
    }
  }
  return p;
}

}  // namespace

const render::Texture* ShapeMask(render::Backend& backend, int w, int h, float radius) {
  if (w < 1 || h < 1) return nullptr;
  Cache& c = C();
  if (c.epoch != Ui::epoch() || c.backend != &backend) {
    c.entries.clear();
    c.epoch = Ui::epoch();
    c.backend = &backend;
  }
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

std::size_t ShapeMaskCount() { return C().entries.size(); }

void ClearShapeMasks() { C().entries.clear(); }

}  // namespace eng::ui::detail
