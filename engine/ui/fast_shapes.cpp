/*
 * Builds rounded rectangles and circles as a closed contour of points with outward normals and
 * appends their triangles to the caller's mesh. Both entry points end in FillContour, which pulls
 * the contour inwards by half the feather, fills that with slabs and joins it to a second contour
 * pushed outwards by the same half, where alpha is 0. Contours must be convex, because XRange
 * keeps a single x interval per height.
 */
#include "engine/ui/fast_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math.h"

namespace eng::ui::detail {

namespace {

using render::Color;
using render::Mesh;
using render::Vec2;

struct ContourPoint {
  Vec2 pos, normal;
};

// The soft edge reaches past the bounds, so the position is clamped: with y 10 and height 20, a
// point at 30.5 gives 1.025 and takes the end colour.
Color ColorAt(const Fill& f, Vec2 p, float alpha = 1.f) {
  float t = 0;
  if (f.from != f.to) {
    if (f.direction == render::GradientDirection::Vertical)
      t = f.bounds.h > 0 ? (p.y - f.bounds.y) / f.bounds.h : 0;
    else
      t = f.bounds.w > 0 ? (p.x - f.bounds.x) / f.bounds.w : 0;
  }
  Color c = render::Lerp(f.from, f.to, Clamp01(t));
  if (alpha < 1.f) c = c.Faded(alpha);
  return c;
}

int Push(Mesh& m, Vec2 p, Color c) {
  m.vertices.push_back({p, c, {0, 0}});
  return static_cast<int>(m.vertices.size()) - 1;
}

void Tri(Mesh& m, int a, int b, int c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

// The x range of a convex polygon at height y.
bool XRange(const std::vector<Vec2>& poly, float y, float& x0, float& x1) {
  // The range starts inverted, so a height that meets no edge leaves x1 below x0 and the result is
  // false.
  x0 = 1e30f;
  x1 = -1e30f;
  const std::size_t n = poly.size();
  for (std::size_t i = 0; i < n; ++i) {
    Vec2 a = poly[i], b = poly[(i + 1) % n];
    float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
    if (y < lo - 1e-4f || y > hi + 1e-4f) continue;
    float x;
    // A level edge would divide by zero below; both its ends count instead.
    if (hi - lo < 1e-6f) {
      x0 = std::min({x0, a.x, b.x});
      x1 = std::max({x1, a.x, b.x});
      continue;
    }
    x = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
    x0 = std::min(x0, x);
    x1 = std::max(x1, x);
  }
  return x1 >= x0;
}

// The inside of a convex polygon as trapezoids between the heights of its corners.
void FillSlabs(Mesh& m, const std::vector<Vec2>& poly, const Fill& fill) {
  std::vector<float> ys;
  ys.reserve(poly.size());
  for (auto& p : poly) ys.push_back(p.y);
  std::sort(ys.begin(), ys.end());
  std::vector<float> levels;
  // Corners nearly level with the last height kept are merged: 10, 10.03 and 10.2 leave 10 and
  // 10.2, which avoids sliver slabs.
  for (float y : ys)
    if (levels.empty() || y - levels.back() > 0.05f) levels.push_back(y);
  for (std::size_t i = 0; i + 1 < levels.size(); ++i) {
    float ya = levels[i], yb = levels[i + 1];
    float a0, a1, b0, b1;
    if (!XRange(poly, ya, a0, a1) || !XRange(poly, yb, b0, b1)) continue;
    int tl = Push(m, {a0, ya}, ColorAt(fill, {a0, ya}));
    int tr = Push(m, {a1, ya}, ColorAt(fill, {a1, ya}));
    int br = Push(m, {b1, yb}, ColorAt(fill, {b1, yb}));
    int bl = Push(m, {b0, yb}, ColorAt(fill, {b0, yb}));
    Tri(m, tl, tr, br);
    Tri(m, tl, br, bl);
  }
}

void FillContour(Mesh& m, const std::vector<ContourPoint>& contour, const Fill& fill, float feather) {
  std::vector<Vec2> inner;
  inner.reserve(contour.size());
  float h = feather / 2;
  for (auto& c : contour) inner.push_back(c.pos - c.normal * h);
  FillSlabs(m, inner, fill);
  if (feather <= 0) return;
  const std::size_t n = contour.size();
  int first = static_cast<int>(m.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    // Vertices go in as inner, outer pairs, so pair i starts at first + 2i; the modulo below joins
    // the last pair to the first.
    Vec2 in = inner[i], out = contour[i].pos + contour[i].normal * h;
    Push(m, in, ColorAt(fill, in));
    Push(m, out, ColorAt(fill, out, 0.f));
  }
  for (std::size_t i = 0; i < n; ++i) {
    int a = first + static_cast<int>(i) * 2, b = first + static_cast<int>((i + 1) % n) * 2;
    Tri(m, a, b, b + 1);
    Tri(m, a, b + 1, a + 1);
  }
}

int SegmentsFor(float radius) {
  // Radius 10 has a quarter arc of 15.7 pixels, which at 3 pixels a segment rounds up to 6.
  return std::clamp(static_cast<int>(std::ceil(radius * kPi / 2.f / 3.f)), 1, 64);
}

}  // namespace

void SlabRoundedRect(Mesh& mesh, const render::RectF& r, float radius, const Fill& fill,
                     float feather) {
  if (r.w <= 0 || r.h <= 0) return;
  float half = std::min(r.w, r.h) / 2;
  // A corner is at least as round as the feather is wide, so pulling it inwards cannot carry it
  // past its centre; the lower limit itself stops at half the short side to keep the clamp's range
  // valid.
  radius = std::clamp(radius, std::min(feather, half), half);
  int segs = SegmentsFor(radius);
  std::vector<ContourPoint> contour;
  contour.reserve(static_cast<std::size_t>(segs + 1) * 4);
  const Vec2 centers[4] = {{r.x + radius, r.y + radius},
                           {r.x + r.w - radius, r.y + radius},
                           {r.x + r.w - radius, r.y + r.h - radius},
                           {r.x + radius, r.y + r.h - radius}};
  for (int corner = 0; corner < 4; ++corner) {
    float start = kPi + corner * kPi / 2;  // left, up, right, down (y down)
    // Both ends of the arc are included, since the straight sides run from one corner's last point
    // to the next one's first.
    for (int s = 0; s <= segs; ++s) {
      float a = start + s * (kPi / 2) / segs;
      Vec2 n{std::cos(a), std::sin(a)};
      contour.push_back({centers[corner] + n * radius, n});
    }
  }
  FillContour(mesh, contour, fill, std::min(feather, radius * 2));
}

void SlabCircle(Mesh& mesh, Vec2 center, float radius, const Fill& fill, float feather) {
  if (radius <= 0) return;
  // A multiple of four puts points exactly at the left, top, right and bottom.
  int n = SegmentsFor(radius) * 4;
  std::vector<ContourPoint> contour;
  contour.reserve(n);
  for (int i = 0; i < n; ++i) {
    float a = kPi + i * 2 * kPi / n;
    Vec2 d{std::cos(a), std::sin(a)};
    contour.push_back({center + d * radius, d});
  }
  FillContour(mesh, contour, fill, std::min(feather, radius));
}

}  // namespace eng::ui::detail
