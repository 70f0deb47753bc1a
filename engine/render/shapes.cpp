#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <vector>

namespace eng::render {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

int PushVertex(Mesh& m, Vec2 p, Color c, Vec2 uv = {}) {
  m.vertices.push_back({p, c, uv});
  return static_cast<int>(m.vertices.size()) - 1;
}

void PushTriangle(Mesh& m, int a, int b, int c) {
  const int t[3] = {a, b, c};
  m.indices.insert(m.indices.end(), t, t + 3);
}

void PushQuad(Mesh& m, int a, int b, int c, int d) {
  PushTriangle(m, a, b, c);
  PushTriangle(m, a, c, d);
}

int SegmentsFor(float radius, int requested) {
  if (requested > 0) return std::min(requested, 256);
  // About one segment per 3 pixels of arc.
  return std::clamp(static_cast<int>(std::ceil(radius * kPi / 2.f / 3.f)), 2, 64);
}

// A point of a convex outline and its outward direction.
struct ContourPoint {
  Vec2 center;  // the corner's centre (the circle's centre for circles)
  Vec2 normal;
};

// The outline of a rounded rectangle, clockwise from the top-left corner's left end. Points
// sit at center + normal * (radius + offset).
// Unit directions of one quarter circle from "left" (pi) towards "up", segments + 1 of them;
// kept per segment count, since the same few counts come back every frame.
const std::vector<Vec2>& QuarterDirections(int segments) {
  thread_local std::map<int, std::vector<Vec2>> cache;
  auto& dirs = cache[segments];
  if (dirs.empty()) {
    dirs.reserve(segments + 1);
    for (int s = 0; s <= segments; ++s) {
      const float a = kPi + s * (kPi / 2.f) / segments;
      dirs.push_back({std::cos(a), std::sin(a)});
    }
  }
  return dirs;
}

// A direction turned by quarter * 90 degrees (clockwise on a y-down screen), exactly.
Vec2 Turn(Vec2 d, int quarter) {
  for (int i = 0; i < quarter; ++i) d = {-d.y, d.x};
  return d;
}

// The outline of a rounded rectangle, clockwise from the top-left corner's left end. Points
// sit at center + normal * (radius + offset).
std::vector<ContourPoint> RoundedContour(const RectF& r, float radius, int segments) {
  std::vector<ContourPoint> out;
  out.reserve(static_cast<size_t>(segments + 1) * 4);
  const Vec2 centers[4] = {{r.x + radius, r.y + radius},
                           {r.Right() - radius, r.y + radius},
                           {r.Right() - radius, r.Bottom() - radius},
                           {r.x + radius, r.Bottom() - radius}};
  const auto& dirs = QuarterDirections(segments);
  for (int corner = 0; corner < 4; ++corner)
    for (const Vec2& d : dirs) out.push_back({centers[corner], Turn(d, corner)});
  return out;
}

std::vector<ContourPoint> CircleContour(Vec2 center, int segments) {
  std::vector<ContourPoint> out;
  out.reserve(static_cast<size_t>(segments) * 4);
  const auto& dirs = QuarterDirections(segments);
  for (int q = 0; q < 4; ++q)
    for (int s = 0; s < segments; ++s) out.push_back({center, Turn(dirs[s], q)});
  return out;
}

using ColorAt = Color (*)(const void*, Vec2);

struct Painter {
  Mesh& mesh;
  ColorAt colorAt;
  const void* ctx;
  Color At(Vec2 p) const { return colorAt(ctx, p); }

  // Pushes the contour at radius + offset with the colour's alpha scaled by alpha.
  int Ring(const std::vector<ContourPoint>& c, float radius, float offset, float alpha) {
    const int first = static_cast<int>(mesh.vertices.size());
    for (const auto& p : c) {
      const Vec2 pos = p.center + p.normal * (radius + offset);
      PushVertex(mesh, pos, At(pos).Faded(alpha));
    }
    return first;
  }
  void Band(int a, int b, int n) {
    for (int i = 0; i < n; ++i) {
      const int j = (i + 1) % n;
      PushQuad(mesh, a + i, a + j, b + j, b + i);
    }
  }
  // Fills a convex ring by zigzagging between its two ends, so that every triangle is a thin
  // slab across the shape. A fan from the centre would cover the same pixels, but a software
  // rasteriser walks each triangle's bounding box, and a fan's boxes overlap many times.
  void Fill(int ring, int n) {
    int lo = 0, hi = n - 1;
    while (hi - lo >= 2) {
      PushTriangle(mesh, ring + lo, ring + lo + 1, ring + hi);
      ++lo;
      if (hi - lo >= 2) {
        PushTriangle(mesh, ring + lo, ring + hi - 1, ring + hi);
        --hi;
      }
    }
  }
};

// A filled convex outline with a soft edge of `feather` pixels centred on it.
void FillContour(Painter& p, const std::vector<ContourPoint>& c, float radius, float feather) {
  const int n = static_cast<int>(c.size());
  if (feather <= 0) {
    p.Fill(p.Ring(c, radius, 0, 1), n);
    return;
  }
  const int inner = p.Ring(c, radius, -feather / 2, 1);
  const int outer = p.Ring(c, radius, feather / 2, 0);
  p.Fill(inner, n);
  p.Band(inner, outer, n);
}

Color Flat(const void* ctx, Vec2) { return *static_cast<const Color*>(ctx); }

struct VerticalGradient {
  float top, height;
  Color from, to;
};
Color Vertical(const void* ctx, Vec2 p) {
  const auto* g = static_cast<const VerticalGradient*>(ctx);
  return Lerp(g->from, g->to, g->height > 0 ? (p.y - g->top) / g->height : 0.f);
}

Vec2 Normalised(Vec2 v) {
  const float len = std::hypot(v.x, v.y);
  return len > 0 ? Vec2{v.x / len, v.y / len} : Vec2{};
}

void RoundedRectImpl(Mesh& mesh, const RectF& rect, float radius, ColorAt colorAt, const void* ctx,
                     float feather, int segments) {
  if (rect.w <= 0 || rect.h <= 0) return;
  feather = std::max(feather, 0.f);
  radius = std::clamp(radius, 0.f, std::min(rect.w, rect.h) / 2.f);
  // The soft edge needs a little roundness to turn corners; below a pixel it does not show.
  radius = std::min(std::max(radius, feather), std::min(rect.w, rect.h) / 2.f);
  Painter p{mesh, colorAt, ctx};
  const auto contour = RoundedContour(rect, radius, SegmentsFor(radius, segments));
  FillContour(p, contour, radius, std::min(feather, radius * 2));
}

}  // namespace

void AddRect(Mesh& mesh, const RectF& r, Color color) { AddRect(mesh, r, color, color, color, color); }

void AddRect(Mesh& mesh, const RectF& r, Color tl, Color tr, Color br, Color bl) {
  if (r.w <= 0 || r.h <= 0) return;
  const int a = PushVertex(mesh, {r.x, r.y}, tl, {0, 0});
  const int b = PushVertex(mesh, {r.Right(), r.y}, tr, {1, 0});
  const int c = PushVertex(mesh, {r.Right(), r.Bottom()}, br, {1, 1});
  const int d = PushVertex(mesh, {r.x, r.Bottom()}, bl, {0, 1});
  PushQuad(mesh, a, b, c, d);
}

void AddGradientRect(Mesh& mesh, const RectF& r, Color from, Color to, GradientDirection dir) {
  if (r.w <= 0 || r.h <= 0) return;
  // Bands of one colour each, as many as there are colour steps (at most one per pixel):
  // the same picture as an interpolated quad, but flat bands are filled as plain rectangles
  // by a software rasteriser instead of being shaded pixel by pixel.
  auto delta = [](std::uint8_t a, std::uint8_t b) { return a > b ? a - b : b - a; };
  const int steps = std::max({delta(from.r, to.r), delta(from.g, to.g), delta(from.b, to.b),
                              delta(from.a, to.a)});
  const float length = dir == GradientDirection::Vertical ? r.h : r.w;
  const int bands = std::clamp(std::min(steps + 1, static_cast<int>(std::ceil(length))), 1, 256);
  if (bands == 1) {
    AddRect(mesh, r, Lerp(from, to, 0.5f));
    return;
  }
  // Band edges sit a whole number of pixels apart, so rasterisers that round a rectangle's
  // position and size separately leave no gap between two bands.
  auto edge = [&](int i) { return i == bands ? length : std::floor(length * i / bands); };
  for (int i = 0; i < bands; ++i) {
    const float a = edge(i), b = edge(i + 1);
    if (b <= a) continue;
    // The colour at the middle of the band.
    const Color c = Lerp(from, to, (a + b) / 2 / length);
    if (dir == GradientDirection::Vertical)
      AddRect(mesh, {r.x, r.y + a, r.w, b - a}, c);
    else
      AddRect(mesh, {r.x + a, r.y, b - a, r.h}, c);
  }
}

void AddRoundedRect(Mesh& mesh, const RectF& rect, float radius, Color color, float feather,
                    int segments) {
  RoundedRectImpl(mesh, rect, radius, Flat, &color, feather, segments);
}

void AddRoundedRect(Mesh& mesh, const RectF& rect, float radius, Color top, Color bottom,
                    float feather, int segments) {
  const VerticalGradient g{rect.y, rect.h, top, bottom};
  RoundedRectImpl(mesh, rect, radius, Vertical, &g, feather, segments);
}

void AddRoundedRectOutline(Mesh& mesh, const RectF& rect, float radius, float thickness,
                           Color color, float feather, int segments) {
  if (rect.w <= 0 || rect.h <= 0 || thickness <= 0) return;
  feather = std::max(feather, 0.f);
  const float half = std::min(rect.w, rect.h) / 2.f;
  thickness = std::min(thickness, half);
  radius = std::clamp(std::max(radius, feather), 0.f, half);
  const RectF inner{rect.x + thickness, rect.y + thickness, rect.w - 2 * thickness,
                    rect.h - 2 * thickness};
  if (inner.w <= 0 || inner.h <= 0) {
    AddRoundedRect(mesh, rect, radius, color, feather, segments);
    return;
  }
  const float innerRadius =
      std::min(std::max(radius - thickness, feather), std::min(inner.w, inner.h) / 2.f);
  const int segs = SegmentsFor(radius, segments);
  const auto outerC = RoundedContour(rect, radius, segs);
  const auto innerC = RoundedContour(inner, innerRadius, segs);
  const int n = static_cast<int>(outerC.size());
  Painter p{mesh, Flat, &color};
  // Thinner than the soft edges: fade the whole ring instead.
  const float f = std::min(feather, thickness / 2);
  const float alpha = feather > 0 && thickness < feather ? thickness / feather : 1.f;
  const int o0 = p.Ring(outerC, radius, f / 2, 0);
  const int o1 = p.Ring(outerC, radius, -f / 2, alpha);
  const int i1 = p.Ring(innerC, innerRadius, f / 2, alpha);
  const int i0 = p.Ring(innerC, innerRadius, -f / 2, 0);
  if (f > 0) p.Band(o0, o1, n);
  p.Band(o1, i1, n);
  if (f > 0) p.Band(i1, i0, n);
}

void AddCircle(Mesh& mesh, Vec2 center, float radius, Color color, float feather, int segments) {
  if (radius <= 0) return;
  feather = std::clamp(feather, 0.f, radius);
  Painter p{mesh, Flat, &color};
  FillContour(p, CircleContour(center, SegmentsFor(radius, segments)), radius, feather);
}

void AddRing(Mesh& mesh, Vec2 center, float radius, float thickness, Color color, float feather,
             int segments) {
  if (radius <= 0 || thickness <= 0) return;
  thickness = std::min(thickness, radius);
  feather = std::max(feather, 0.f);
  const auto c = CircleContour(center, SegmentsFor(radius, segments));
  const int n = static_cast<int>(c.size());
  Painter p{mesh, Flat, &color};
  const float f = std::min(feather, thickness / 2);
  const float alpha = feather > 0 && thickness < feather ? thickness / feather : 1.f;
  const float inner = radius - thickness;
  const int o0 = p.Ring(c, radius, f / 2, 0);
  const int o1 = p.Ring(c, radius, -f / 2, alpha);
  const int i1 = p.Ring(c, inner, f / 2, alpha);
  if (f > 0) p.Band(o0, o1, n);
  p.Band(o1, i1, n);
  if (inner - f / 2 > 0 && f > 0) {
    const int i0 = p.Ring(c, inner, -f / 2, 0);
    p.Band(i1, i0, n);
  }
}

void AddTexturedQuad(Mesh& mesh, const RectF& d, const RectF& uv, Color tint) {
  if (d.w == 0 || d.h == 0) return;
  const int a = PushVertex(mesh, {d.x, d.y}, tint, {uv.x, uv.y});
  const int b = PushVertex(mesh, {d.Right(), d.y}, tint, {uv.Right(), uv.y});
  const int c = PushVertex(mesh, {d.Right(), d.Bottom()}, tint, {uv.Right(), uv.Bottom()});
  const int e = PushVertex(mesh, {d.x, d.Bottom()}, tint, {uv.x, uv.Bottom()});
  PushQuad(mesh, a, b, c, e);
}

RectF UvRect(const RectF& crop, int tw, int th) {
  if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
  return {crop.x / tw, crop.y / th, crop.w / tw, crop.h / th};
}

void AddRotatedQuad(Mesh& mesh, Vec2 center, SizeF size, float degrees, Color color,
                    const RectF& uv) {
  const std::size_t first = mesh.vertices.size();
  AddTexturedQuad(mesh, {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height},
                  uv, color);
  mesh.Transform(Affine::About(center, degrees), first);
}

void AddPolyline(Mesh& mesh, std::span<const Vec2> input, float thickness, Color start, Color end,
                 float feather) {
  std::vector<Vec2> pts;
  pts.reserve(input.size());
  for (Vec2 p : input)
    if (pts.empty() || std::hypot(p.x - pts.back().x, p.y - pts.back().y) > 1e-4f) pts.push_back(p);
  if (pts.size() < 2 || thickness <= 0) return;
  feather = std::max(feather, 0.f);
  const std::size_t n = pts.size();

  std::vector<float> along(n, 0.f);
  for (std::size_t i = 1; i < n; ++i)
    along[i] = along[i - 1] + std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
  const float total = along.back();

  const float half = thickness / 2;
  const float f = std::min(feather, thickness);
  const float inner = std::max(half - f / 2, 0.f);
  const float outer = half + f / 2;
  // Thinner than the soft edge: fade the line instead of thinning it further.
  const float alpha = feather > 0 && thickness < feather ? thickness / feather : 1.f;

  // Four vertices per point, from the left outer edge to the right outer edge.
  const int base = static_cast<int>(mesh.vertices.size());
  for (std::size_t i = 0; i < n; ++i) {
    const Vec2 dPrev = i > 0 ? Normalised(pts[i] - pts[i - 1]) : Normalised(pts[1] - pts[0]);
    const Vec2 dNext = i + 1 < n ? Normalised(pts[i + 1] - pts[i]) : dPrev;
    const Vec2 nPrev{-dPrev.y, dPrev.x};
    const Vec2 nNext{-dNext.y, dNext.x};
    Vec2 miter = Normalised(nPrev + nNext);
    float scale = 1.f;
    if (miter == Vec2{}) {
      miter = nNext;  // a full turn back: no sensible join
    } else {
      const float cosHalf = miter.x * nNext.x + miter.y * nNext.y;
      // Long spikes at sharp turns are cut to twice the width.
      scale = std::min(1.f / std::max(cosHalf, 1e-3f), 2.f);
    }
    const Color c = Lerp(start, end, total > 0 ? along[i] / total : 0.f).Faded(alpha);
    const Color clear = c.WithAlpha(0);
    PushVertex(mesh, pts[i] + miter * (outer * scale), clear);
    PushVertex(mesh, pts[i] + miter * (inner * scale), c);
    PushVertex(mesh, pts[i] - miter * (inner * scale), c);
    PushVertex(mesh, pts[i] - miter * (outer * scale), clear);
  }
  for (std::size_t i = 0; i + 1 < n; ++i) {
    const int a = base + static_cast<int>(i) * 4;
    const int b = a + 4;
    if (f > 0) PushQuad(mesh, a, b, b + 1, a + 1);
    PushQuad(mesh, a + 1, b + 1, b + 2, a + 2);
    if (f > 0) PushQuad(mesh, a + 2, b + 2, b + 3, a + 3);
  }
}

}  // namespace eng::render
