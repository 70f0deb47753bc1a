/*
 * Turns outlines into per-pixel coverage and blends colour through that coverage into a float
 * picture. Mask methods add or cut shapes one after another, so order matters and coverage builds
 * up until Clear; Fill and Glow then read the mask's touched box, and a RowPaint supplies Fill and
 * Wash with the colour of each pixel. Both axes are scaled by the picture width, which keeps
 * circles round. The path helpers build point lists for the polygon and line methods, and the
 * rough ones draw from a caller's generator, so the sequence of calls decides the result.
 */
#include "tools/levelgen/paint_canvas.h"

#include <algorithm>
#include <cmath>

namespace wf::levelgen::paint {

// t is not clamped here, so callers keep it within 0 to 1; from 0 to 200 at t = 0.25 gives 50.
Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Col Scale(Col c, float k) { return {c.r * k, c.g * k, c.b * k}; }
// The weights add up to 1, so a grey keeps its own level: (100, 100, 100) gives about 100.
float Luma(Col c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// The state only steps by a fixed odd number and relies on unsigned wrap-around; the shifts and
// multiplies scramble a copy of it. Changing any constant changes everything drawn from a given
// seed.
std::uint64_t Rng::Next() {
  std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2^24. The largest result is
// 16777215/16777216, so rounding cannot reach 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

std::uint64_t HashName(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended, so the hash does not
  // depend on whether plain char is signed.
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// ---- masks ----------------------------------------------------------------------------------

void Mask::Clear() {
  if (Empty()) return;
  for (int y = y0_; y <= y1_; ++y)
    std::fill(a_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * w_ + x0_),
              a_.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y) * w_ + x1_ + 1), 0.f);
  // This inverted box is the empty state: Empty tests it, and loops over it do nothing.
  x0_ = y0_ = 1;
  x1_ = y1_ = 0;
}

void Mask::Touch(int x0, int y0, int x1, int y1) {
  // An empty mask takes the new box as it is. Merging with the inverted placeholder would stretch
  // a box of columns 10 to 20 to 1 to 20.
  if (Empty()) {
    x0_ = x0, y0_ = y0, x1_ = x1, y1_ = y1;
    return;
  }
  x0_ = std::min(x0_, x0), y0_ = std::min(y0_, y0);
  x1_ = std::max(x1_, x1), y1_ = std::max(y1_, y1);
}

// Adding is a union and cutting a product, so results stay within 0 to 1. With 0.5 already there,
// adding 0.5 gives 0.75 and cutting 0.5 gives 0.25. The coordinates are not checked; callers clip
// them first.
void Mask::Apply(int x, int y, float c, bool cut) {
  if (c <= 0) return;
  c = std::min(c, 1.0f);
  float& a = a_[static_cast<size_t>(y) * w_ + x];
  a = cut ? a * (1 - c) : a + c - a * c;
}

// Scanline fill with an implied closing edge and the non-zero winding rule, so point direction
// does not matter. Each pixel row is sampled on four lines; along each line the horizontal
// coverage is computed as exact fractions.
void Mask::Poly(const Pts& pts, bool cut) {
  if (pts.size() < 3) return;
  const float s = static_cast<float>(w_);
  Pts px;
  px.reserve(pts.size());
  float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
  for (const auto& p : pts) {
    px.push_back({p.x * s, p.y * s});
    minx = std::min(minx, p.x * s);
    maxx = std::max(maxx, p.x * s);
    miny = std::min(miny, p.y * s);
    maxy = std::max(maxy, p.y * s);
  }
  int x0 = std::max(0, static_cast<int>(std::floor(minx)));
  int x1 = std::min(w_ - 1, static_cast<int>(std::floor(maxx)));
  int y0 = std::max(0, static_cast<int>(std::floor(miny)));
  int y1 = std::min(h_ - 1, static_cast<int>(std::floor(maxy)));
  if (cut && !Empty()) {  // nothing to cut outside what is there
    x0 = std::max(x0, x0_), x1 = std::min(x1, x1_);
    y0 = std::max(y0, y0_), y1 = std::min(y1, y1_);
  }
  // Must come before Touch, or a shape wholly outside the picture would record an inverted box.
  if (x0 > x1 || y0 > y1) return;
  if (cut && Empty()) return;
  if (!cut) Touch(x0, y0, x1, y1);
  std::vector<float> row(static_cast<size_t>(x1 - x0 + 1));
  struct Cross {
    float x;
    int dir;
  };
  std::vector<Cross> xs;
  // Adds the stretch xa to xb to the row, with part pixels at both ends. From 2.25 to 5.5 at
  // weight 0.25, pixel 2 gets 0.1875, pixels 3 and 4 get 0.25 and pixel 5 gets 0.125.
  auto span = [&](float xa, float xb, float weight) {
    xa = std::max(xa, static_cast<float>(x0));
    xb = std::min(xb, static_cast<float>(x1 + 1));
    if (xb <= xa) return;
    // xb may equal x1 + 1, one past the row buffer; holding ib at x1 gives the last pixel its full
    // share instead.
    const int ia = static_cast<int>(xa), ib = std::min(static_cast<int>(xb), x1);
    if (ia == ib) {
      row[static_cast<size_t>(ia - x0)] += (xb - xa) * weight;
      return;
    }
    row[static_cast<size_t>(ia - x0)] += (static_cast<float>(ia + 1) - xa) * weight;
    for (int ix = ia + 1; ix < ib; ++ix) row[static_cast<size_t>(ix - x0)] += weight;
    if (ib <= x1) row[static_cast<size_t>(ib - x0)] += std::max(0.f, xb - static_cast<float>(ib)) * weight;
  };
  constexpr int kSub = 4;
  for (int y = y0; y <= y1; ++y) {
    std::fill(row.begin(), row.end(), 0.f);
    for (int sub = 0; sub < kSub; ++sub) {
      const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSub;
      xs.clear();
      for (size_t i = 0; i < px.size(); ++i) {
        const P& a = px[i];
        const P& b = px[(i + 1) % px.size()];
        // Each edge includes its upper end and excludes its lower one, so a corner lying on the
        // sample line is not counted twice where an outline passes through. Horizontal edges never
        // match, which also keeps the division below from being by zero.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
          float t = (sy - a.y) / (b.y - a.y);
          xs.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
        }
      }
      std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
      int winding = 0;
      float start = 0;
      for (const auto& c : xs) {
        int before = winding;
        winding += c.dir;
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) span(start, c.x, 1.0f / kSub);
      }
    }
    // The four samples are summed before Apply is called, because Apply does not add linearly:
    // four separate quarters would give about 0.68 instead of 1.
    for (int x = x0; x <= x1; ++x) Apply(x, y, row[static_cast<size_t>(x - x0)], cut);
  }
}

void Mask::Rect(float x0, float y0, float x1, float y1, bool cut) {
  Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut);
}

void Mask::Ellipse(float cx, float cy, float rx, float ry, bool cut, float feather) {
  if (rx <= 0 || ry <= 0) return;
  const float s = static_cast<float>(w_);
  const float fpx = std::max(1.0f, feather * s);
  int x0 = std::max(0, static_cast<int>(std::floor((cx - rx - feather) * s)));
  int x1 = std::min(w_ - 1, static_cast<int>(std::ceil((cx + rx + feather) * s)));
  int y0 = std::max(0, static_cast<int>(std::floor((cy - ry - feather) * s)));
  int y1 = std::min(h_ - 1, static_cast<int>(std::ceil((cy + ry + feather) * s)));
  if (cut) {
    if (Empty()) return;
    x0 = std::max(x0, x0_), x1 = std::min(x1, x1_);
    y0 = std::max(y0, y0_), y1 = std::min(y1, y1_);
  }
  if (x0 > x1 || y0 > y1) return;
  if (!cut) Touch(x0, y0, x1, y1);
  // Turns the normalised distance back into pixels. This is exact for a circle; on a stretched
  // ellipse the soft edge gets wider towards the long ends.
  const float rmin = std::min(rx, ry) * s;
  for (int y = y0; y <= y1; ++y) {
    const float dy = ((static_cast<float>(y) + 0.5f) / s - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const float dx = ((static_cast<float>(x) + 0.5f) / s - cx) / rx;
      const float d = std::sqrt(dx * dx + dy * dy);
      float inside = (1 - d) * rmin;  // pixels inside the edge (approximately)
      // The ramp is centred on the outline: 0.5 on it, full half an edge width inside, nothing
      // half a width outside.
      float c = std::clamp(inside / fpx + 0.5f, 0.f, 1.f);
      if (feather > 0) c = c * c * (3 - 2 * c);
      Apply(x, y, c, cut);
    }
  }
}

void Mask::Line(P a, P b, float width, bool cut) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  // Half the width to either side, at right angles to the line. The ends are cut square at a and
  // b, with nothing added beyond them.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
       cut);
}

void Mask::Polyline(const Pts& pts, float width, bool cut) {
  // Writing i + 1 < size() avoids unsigned wrap on an empty list. Segments are applied one by one,
  // so coverage combines where they overlap at a bend.
  for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1], width, cut);
}

// The other mask must cover the same pixel coordinates. The touched box is not shrunk, so Empty
// can still be false when no coverage is left.
void Mask::Within(const Mask& other) {
  if (Empty()) return;
  for (int y = y0_; y <= y1_; ++y)
    for (int x = x0_; x <= x1_; ++x) a_[static_cast<size_t>(y) * w_ + x] *= other.At(x, y);
}

void Mask::FadeDown(float y0, float y1) {
  if (Empty()) return;
  const float s = static_cast<float>(w_);
  for (int y = y0_; y <= y1_; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / s;
    // With y0 = 0.2 and y1 = 0.6, a row at 0.3 gives 0.75, which the smoothing below turns into
    // about 0.84. If y1 is not below y0, the ramp becomes a hard step at y0.
    float k = y1 > y0 ? std::clamp((y1 - v) / (y1 - y0), 0.f, 1.f) : (v < y0 ? 1.f : 0.f);
    k = k * k * (3 - 2 * k);
    if (k >= 1) continue;
    for (int x = x0_; x <= x1_; ++x) a_[static_cast<size_t>(y) * w_ + x] *= k;
  }
}

// ---- paths ----------------------------------------------------------------------------------

Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
  Pts out;
  // n counts the pieces, so n + 1 points come out, both ends included; n must be at least 1 for
  // the division.
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return out;
}

// As y grows down, a positive angle turns the points clockwise on screen, the opposite sense to
// the angles of Arc.
Pts Rotate(Pts pts, P pivot, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  for (auto& p : pts) {
    float x = p.x - pivot.x, y = p.y - pivot.y;
    p = {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
  }
  return pts;
}

Pts Smooth(const Pts& pts, int per) {
  if (pts.size() < 3 || per < 1) return pts;
  Pts out;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // The end points stand in for the missing neighbours, so the first and last pieces need no
    // special case.
    const P p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1];
    const P p3 = pts[std::min(i + 2, pts.size() - 1)];
    // Each piece starts exactly on its own point and stops short of the next, which the following
    // piece supplies; the last point is added after the loop. Four points with per = 6 give 19.
    for (int k = 0; k < per; ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(per), t2 = t * t, t3 = t2 * t;
      auto f = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      out.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  out.push_back(pts.back());
  return out;
}

Pts Jagged(P a, P b, float rough, int levels, Rng& rng) {
  Pts pts{a, b};
  // Based on the whole distance from a to b, not on each piece: a length of 0.4 with rough 0.1
  // allows 0.04, then 0.02, then 0.01.
  float amp = rough * std::hypot(b.x - a.x, b.y - a.y);
  for (int l = 0; l < levels; ++l) {
    Pts next;
    next.reserve(pts.size() * 2);
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const P p = pts[i], q = pts[i + 1];
      const float dx = q.x - p.x, dy = q.y - p.y, len = std::hypot(dx, dy);
      // Drawn before the length test, so a piece of zero length uses up a number although it gains
      // no midpoint.
      const float off = rng.Range(-amp, amp);
      next.push_back(p);
      if (len > 0) next.push_back({(p.x + q.x) / 2 - dy / len * off, (p.y + q.y) / 2 + dx / len * off});
    }
    next.push_back(pts.back());
    pts.swap(next);
    amp *= 0.5f;
  }
  return pts;
}

Pts JaggedPath(const Pts& pts, float rough, int levels, Rng& rng) {
  if (pts.size() < 2) return pts;
  Pts out;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    Pts part = Jagged(pts[i], pts[i + 1], rough, levels, rng);
    // Later parts drop their first point, which is the last point of the part before.
    out.insert(out.end(), part.begin() + (i == 0 ? 0 : 1), part.end());
  }
  return out;
}

// ---- canvas ---------------------------------------------------------------------------------

Canvas::Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w) * h) {}

namespace {

// Evaluates a paint along a row: the colour at pixel x of row y.
struct RowPaint {
  // Held by reference, so the paint must outlive this object.
  const Paint& p;
  float s;  // pixels per unit
  float t0 = 0, dt = 0;  // Linear: t at x = 0 and per pixel
  float fy = 0;          // Radial: the row's offset from the centre, in units, squared
  RowPaint(const Paint& paint, float scale, int y) : p(paint), s(scale) {
    const float v = (static_cast<float>(y) + 0.5f) / s;
    if (p.kind == Paint::Kind::Linear) {
      const float dx = p.p1.x - p.p0.x, dy = p.p1.y - p.p0.y, len2 = dx * dx + dy * dy;
      // t is the pixel centre projected onto the line from p0 to p1, and it grows by a fixed dt
      // per column. When the two points coincide, t stays 0 and the row takes colour a.
      if (len2 > 0) {
        t0 = ((0.5f / s - p.p0.x) * dx + (v - p.p0.y) * dy) / len2;
        dt = dx / s / len2;
      }
    } else if (p.kind == Paint::Kind::Radial) {
      fy = (v - p.p0.y) * (v - p.p0.y);
    }
  }
  Col At(int x) const {
    switch (p.kind) {
      case Paint::Kind::Flat: return p.a;
      case Paint::Kind::Linear: return Mix(p.a, p.b, std::clamp(t0 + dt * static_cast<float>(x), 0.f, 1.f));
      case Paint::Kind::Radial: {
        const float u = (static_cast<float>(x) + 0.5f) / s - p.p0.x;
        // A radius of zero or less gives the outer colour everywhere.
        const float r = p.p1.x > 0 ? std::sqrt(u * u + fy) / p.p1.x : 1.f;
        return Mix(p.a, p.b, std::clamp(r, 0.f, 1.f));
      }
    }
    return p.a;
  }
};

}  // namespace

// The mask's box indexes the canvas directly, so both must have the same size. Where coverage
// times opacity reaches 1, the paint replaces the pixel outright.
void Canvas::Fill(const Mask& m, const Paint& p, float opacity) {
  if (m.Empty() || opacity <= 0) return;
  const float s = static_cast<float>(w_);
  for (int y = m.Y0(); y <= m.Y1(); ++y) {
    const RowPaint rp(p, s, y);
    for (int x = m.X0(); x <= m.X1(); ++x) {
      const float a = m.At(x, y) * opacity;
      if (a <= 0) continue;
      Col& c = At(x, y);
      c = a >= 1 ? rp.At(x) : Mix(c, rp.At(x), a);
    }
  }
}

// Works on a 0 to 255 scale: a channel at 100 under a glow of 255 at strength 0.5 becomes 177.5. A
// black glow changes nothing.
void Canvas::Glow(const Mask& m, Col g, float amount) {
  if (m.Empty() || amount <= 0) return;
  for (int y = m.Y0(); y <= m.Y1(); ++y)
    for (int x = m.X0(); x <= m.X1(); ++x) {
      const float a = m.At(x, y) * amount;
      if (a <= 0) continue;
      Col& c = At(x, y);
      // Screen: 1 - (1 - c)(1 - g a)
      c = {255 - (255 - c.r) * (1 - g.r / 255 * a), 255 - (255 - c.g) * (1 - g.g / 255 * a),
           255 - (255 - c.b) * (1 - g.b / 255 * a)};
    }
}

void Canvas::Wash(const Paint& p, float opacity) {
  const float s = static_cast<float>(w_);
  for (int y = 0; y < h_; ++y) {
    const RowPaint rp(p, s, y);
    for (int x = 0; x < w_; ++x) {
      Col& c = At(x, y);
      c = opacity >= 1 ? rp.At(x) : Mix(c, rp.At(x), opacity);
    }
  }
}

}  // namespace wf::levelgen::paint
