#pragma once
// The small drawing kit behind the landmark pictures: coverage masks with anti-aliased
// polygons and ellipses, in picture units (the width is 1, the height width * h / w), and the
// scene a landmark is drawn into.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace wf::levelgen::paint {

struct Col {
  float r = 0, g = 0, b = 0;
};
Col Mix(Col a, Col b, float t);

// Small deterministic generator (splitmix64), the same numbers on every platform.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t Next();
  float Uniform();  // [0, 1)
  float Range(float a, float b) { return a + (b - a) * Uniform(); }

 private:
  std::uint64_t s_;
};
std::uint64_t HashName(const std::string& s);

struct P {
  float x, y;
};
using Pts = std::vector<P>;

class Mask {
 public:
  Mask(int w, int h) : w_(w), h_(h), a_(static_cast<size_t>(w) * h, 0.f) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  float At(int x, int y) const { return a_[static_cast<size_t>(y) * w_ + x]; }
  bool Empty() const { return !touched_; }

  void Poly(const Pts& pts, bool cut = false);
  void Rect(float x0, float y0, float x1, float y1, bool cut = false);
  void Tri(P a, P b, P c, bool cut = false) { Poly({a, b, c}, cut); }
  // feather: width of the soft edge in picture units (0: one pixel).
  void Ellipse(float cx, float cy, float rx, float ry, bool cut = false, float feather = 0);
  void Circle(float cx, float cy, float r, bool cut = false) { Ellipse(cx, cy, r, r, cut); }
  void Line(P a, P b, float width, bool cut = false);
  void Polyline(const Pts& pts, float width, bool cut = false);

 private:
  void Apply(int x, int y, float c, bool cut);
  int w_, h_;
  std::vector<float> a_;
  bool touched_ = false;
};

// Points along an ellipse from angle a0 to a1 (radians, counter-clockwise, y grows down).
Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n);
Pts Rotate(Pts pts, P pivot, float radians);

enum class Ground { Water, Grass, Sand, Snow, Stone };

// One picture being drawn. Layers are composited in this order: far, shape, acc, acc2, then
// the ground below the horizon (water mirrors what is above), then front, then glow (added).
struct Scene {
  Scene(int w, int h, bool night, std::uint64_t seed)
      : far(w, h), shape(w, h), acc(w, h), acc2(w, h), front(w, h), glow(w, h),
        night(night), rng(seed), aspect(static_cast<float>(h) / static_cast<float>(w)),
        G(0.52f * aspect) {}
  Mask far, shape, acc, acc2, front, glow;
  bool night;
  Rng rng;
  float aspect;  // height in units
  float G;       // the horizon

  // Set by the landmark's drawing.
  Ground ground = Ground::Grass;
  Col accCol{248, 248, 244};
  Col acc2Col{90, 140, 210};
  Col frontCol{-1, -1, -1};  // negative: a darker shade of the ground
  Col glowCol{255, 210, 140};
  Col tint{0, 0, 0};
  float tintAmount = 0;  // mixes the silhouette towards tint
  bool lit = false;      // at night the silhouette is floodlit rather than dark
  bool clouds = true;
};

using Motif = std::function<void(Scene&)>;
// The drawing of a landmark by its file stem; an unknown stem gets a generic skyline.
const Motif& MotifFor(const std::string& file);

}  // namespace wf::levelgen::paint
