// Landmark pictures: sky, sun or moon and stars, clouds, the landmark's layers and the ground,
// painted at half resolution and scaled up smoothly. Same landmark, same bytes.
#include "tools/levelgen/paint.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/json/json.h"
#include "engine/services/images.h"
#include "tools/levelgen/paint_canvas.h"

namespace wf::levelgen {

namespace paint {

// Linear blend: t = 0 gives a, t = 1 gives b, and 100 to 200 at 0.25 gives 125. t is not clamped,
// so callers keep it within 0 to 1.
Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// SplitMix64: the state moves by a fixed step and the output is a scrambled copy of it. It is
// integer arithmetic throughout, so a seed gives the same sequence on every platform.
std::uint64_t Rng::Next() {
  std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits, which a float holds exactly, and divides by 2 to the 24th. The result can
// be 0 but never 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

// Xor then multiply for each byte, in the manner of FNV-1a. Picture seeds come from this, so any
// change to it alters the pictures, and std::hash would not promise equal values across libraries.
// Reading bytes as unsigned keeps non-ASCII names independent of the platform's char.
std::uint64_t HashName(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Adds or removes coverage c while keeping the pixel within 0 to 1: adding 0.5 twice gives 0.75,
// and cutting 0.5 from 0.5 leaves 0.25. x and y are not checked here, so callers clamp them to the
// mask first.
void Mask::Apply(int x, int y, float c, bool cut) {
  if (c <= 0) return;
  c = std::min(c, 1.0f);
  float& a = a_[static_cast<size_t>(y) * w_ + x];
  a = cut ? a * (1 - c) : a + c - a * c;
  touched_ = true;
}

// Fills a polygon, closing it from the last point to the first. Each pixel row is sampled on a few
// scan lines; coverage along a line is exact, and its share of the row is added up before the mask
// is touched.
void Mask::Poly(const Pts& pts, bool cut) {
  if (pts.size() < 3) return;
  // Both axes are scaled by the width, so a shape keeps its proportions on a mask of any height; y
  // therefore runs from 0 to h_ / w_.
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
  const int x0 = std::max(0, static_cast<int>(std::floor(minx)));
  const int x1 = std::min(w_ - 1, static_cast<int>(std::floor(maxx)));
  const int y0 = std::max(0, static_cast<int>(std::floor(miny)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::floor(maxy)));
  if (x0 > x1 || y0 > y1) return;
  std::vector<float> row(static_cast<size_t>(x1 - x0 + 1));
  struct Cross {
    float x;
    int dir;
  };
  std::vector<Cross> xs;
  // Adds one filled stretch to the row by overlap. From 2.25 to 4.5 at weight 0.25, pixel 2 gets
  // 0.1875, pixel 3 gets 0.25 and pixel 4 gets 0.125. xb may equal x1 + 1, so the ix <= x1 test is
  // what keeps the index inside row.
  auto span = [&](float xa, float xb, float weight) {
    xa = std::max(xa, static_cast<float>(x0));
    xb = std::min(xb, static_cast<float>(x1 + 1));
    if (xb <= xa) return;
    for (int ix = static_cast<int>(xa); ix <= static_cast<int>(xb) && ix <= x1; ++ix) {
      float ov = std::min(xb, ix + 1.0f) - std::max(xa, static_cast<float>(ix));
      if (ov > 0) row[static_cast<size_t>(ix - x0)] += ov * weight;
    }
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
        // One end counts and the other does not, so a corner lying exactly on the scan line is not
        // counted twice as the outline passes through. Level edges never match, which also keeps
        // the division below from being by zero.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
          float t = (sy - a.y) / (b.y - a.y);
          xs.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
        }
      }
      std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
      // Non-zero winding: a stretch opens when the count leaves 0 and closes when it returns, so
      // parts that overlap in the same direction stay filled. The outline is closed, so the count
      // ends each line at 0.
      int winding = 0;
      float start = 0;
      for (const auto& c : xs) {
        int before = winding;
        winding += c.dir;
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) span(start, c.x, 1.0f / kSub);
      }
    }
    // Applied once per row, after all scan lines are summed. Applying each quarter by itself would
    // blend them as separate layers and leave a fully covered pixel at about 0.68 instead of 1.
    for (int x = x0; x <= x1; ++x) Apply(x, y, row[static_cast<size_t>(x - x0)], cut);
  }
}

void Mask::Rect(float x0, float y0, float x1, float y1, bool cut) {
  Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut);
}

void Mask::Ellipse(float cx, float cy, float rx, float ry, bool cut, float feather) {
  if (rx <= 0 || ry <= 0) return;
  const float s = static_cast<float>(w_);
  // Width of the soft edge in pixels, centred on the outline: half lies inside and half outside.
  // Without a feather it is one pixel, which serves as plain smoothing.
  const float fpx = std::max(1.0f, feather * s);
  const int x0 = std::max(0, static_cast<int>(std::floor((cx - rx - feather) * s)));
  const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil((cx + rx + feather) * s)));
  const int y0 = std::max(0, static_cast<int>(std::floor((cy - ry - feather) * s)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil((cy + ry + feather) * s)));
  const float rmin = std::min(rx, ry) * s;
  for (int y = y0; y <= y1; ++y) {
    const float dy = ((static_cast<float>(y) + 0.5f) / s - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const float dx = ((static_cast<float>(x) + 0.5f) / s - cx) / rx;
      const float d = std::sqrt(dx * dx + dy * dy);
      // d is 1 on the outline, so coverage there is 0.5. Scaling by the smaller radius is exact
      // for a circle; on a long ellipse the edge comes out softer along the long axis.
      float inside = (1 - d) * rmin;  // pixels inside the edge (approximately)
      float c = std::clamp(inside / fpx + 0.5f, 0.f, 1.f);
      if (feather > 0) c = c * c * (3 - 2 * c);
      Apply(x, y, c, cut);
    }
  }
}

// Draws a four-cornered strip with half the width on each side and square ends. Two equal points
// have no direction to offset from, so they draw nothing.
void Mask::Line(P a, P b, float width, bool cut) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return;
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
       cut);
}

// Draws each segment separately and does not close the path. Writing the test as i + 1 < size
// keeps an empty list from wrapping round.
void Mask::Polyline(const Pts& pts, float width, bool cut) {
  for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1], width, cut);
}

// Returns n + 1 points with both ends included; n must be at least 1 because it is the divisor. y
// grows downwards, hence the minus: an angle of pi / 2 is the top, and rising angles run
// anticlockwise on screen.
Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
  Pts out;
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return out;
}

// With y growing downwards a positive angle turns clockwise on screen: a point to the right of the
// pivot, turned by pi / 2, ends up below it.
Pts Rotate(Pts pts, P pivot, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  for (auto& p : pts) {
    float x = p.x - pivot.x, y = p.y - pivot.y;
    p = {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
  }
  return pts;
}

namespace {

struct Sky {
  Col top, mid, horizon;
};

// PaintLandmark picks from this list with index % 6, so the divisor must follow the number of
// entries; the night list goes with index % 4.
const Sky kDaySkies[] = {
    {{70, 140, 220}, {140, 195, 240}, {236, 232, 218}},   // clear blue
    {{96, 112, 196}, {226, 156, 170}, {255, 208, 156}},   // warm evening
    {{72, 168, 200}, {168, 220, 226}, {246, 240, 220}},   // morning teal
    {{110, 160, 215}, {238, 202, 156}, {255, 226, 176}},  // golden hour
    {{126, 128, 208}, {198, 172, 222}, {250, 218, 204}},  // lavender dawn
    {{60, 150, 212}, {168, 212, 232}, {248, 228, 186}},   // hot and dry
};
const Sky kNightSkies[] = {
    {{8, 12, 40}, {24, 36, 86}, {70, 62, 122}},     // navy
    {{14, 8, 40}, {48, 30, 92}, {118, 72, 124}},    // violet
    {{5, 20, 42}, {14, 50, 82}, {48, 92, 122}},     // deep teal
    {{12, 10, 30}, {44, 26, 70}, {140, 84, 112}},   // late dusk
};

struct GroundCols {
  Col top, bottom;
};
// At night grass, sand and stone share the default pair. The grey at the end is reached by day
// only for a value outside the listed cases.
GroundCols GroundColours(Ground g, bool night) {
  if (night) {
    switch (g) {
      case Ground::Water: return {{40, 48, 92}, {12, 16, 38}};
      case Ground::Snow: return {{70, 80, 110}, {28, 34, 58}};
      default: return {{34, 34, 56}, {12, 12, 26}};
    }
  }
  switch (g) {
    case Ground::Water: return {{120, 178, 210}, {74, 132, 182}};
    case Ground::Grass: return {{168, 204, 128}, {112, 162, 102}};
    case Ground::Sand: return {{240, 212, 160}, {214, 176, 122}};
    case Ground::Snow: return {{238, 243, 250}, {196, 212, 234}};
    case Ground::Stone: return {{214, 206, 196}, {170, 164, 160}};
  }
  return {{180, 180, 180}, {140, 140, 140}};
}

// Eases in and out: 0.25 becomes about 0.16 and 0.5 stays 0.5. The slope is 0 at both ends, so
// neighbouring colour bands meet without a visible line. Input outside 0 to 1 is clamped, and
// callers rely on that.
float Smooth(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Where the landmark sits among all landmarks (palettes go round in this order).
int GlobalIndex(const LandmarkInfo& l) {
  // Counts through the countries in World() order, so inserting a landmark shifts the palette of
  // all that follow it.
  int i = 0;
  for (const auto& c : World())
    for (const auto& x : c.landmarks) {
      if (x.file == l.file && x.country == l.country) return i;
      ++i;
    }
  // A landmark not found in World() still gets a fixed index, from 0 to 100, taken from its name.
  return static_cast<int>(HashName(l.country + "/" + l.file) % 101);
}

}  // namespace

}  // namespace paint

using namespace paint;

// Paints from back to front, each layer mixed over the result so far: sky, sun or moon, stars or
// clouds, landmark, ground, foreground, glow. The order matters beyond overlap, since water reads
// back the rows already painted above it.
eng::Pixels PaintLandmark(const CountryInfo& country, const LandmarkInfo& landmark, int width,
                          int height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
  const bool night = landmark.lightType == 2;
  // Paint at half size when the picture is big; the smooth upscale softens the edges nicely.
  const int pw = width >= 400 ? width / 2 : width;
  // Tests the width, like the line above, so that both sides are halved together. Odd sizes round
  // down, and the final scaling restores the exact size asked for.
  const int ph = width >= 400 ? height / 2 : height;
  const std::uint64_t seed = HashName(country.id + "/" + landmark.file);
  Scene s(pw, ph, night, seed);
  // The motif draws into the scene, and everything below reads the scene's masks and settings, so
  // it has to run first.
  MotifFor(landmark.file)(s);

  const int index = GlobalIndex(landmark);
  const Sky sky = night ? kNightSkies[index % 4] : kDaySkies[index % 6];
  const float fw = static_cast<float>(pw);
  const float G = s.G;
  // Altering the seed gives the sky its own sequence, apart from one started with the plain seed
  // handed to the scene.
  Rng rng(seed ^ 0x5bd1e995ull);

  std::vector<Col> img(static_cast<size_t>(pw) * ph);
  auto px = [&](int x, int y) -> Col& { return img[static_cast<size_t>(y) * pw + x]; };

  // Sky: top to mid to horizon.
  for (int y = 0; y < ph; ++y) {
    // 0 at the top and 1 at the horizon, as G is the horizon's height in picture widths. Rows
    // below it exceed 1, which Smooth clamps to the horizon colour until the ground covers them.
    float v = (static_cast<float>(y) + 0.5f) / fw / G;
    Col c = v < 0.55f ? Mix(sky.top, sky.mid, Smooth(v / 0.55f))
                      : Mix(sky.mid, sky.horizon, Smooth((v - 0.55f) / 0.45f));
    for (int x = 0; x < pw; ++x) px(x, y) = c;
  }

  // Sun or moon with a wide soft glow.
  const float bodyX = rng.Range(0.18f, 0.82f);
  const float bodyY = rng.Range(0.22f, 0.48f) * G;
  const float bodyR = night ? rng.Range(0.035f, 0.05f) : rng.Range(0.05f, 0.075f);
  {
    Mask glow(pw, ph), body(pw, ph);
    // The feather is nearly as wide as the radius: the glow is full out to 3.25 bodyR and fades to
    // nothing at 8.75 bodyR.
    glow.Ellipse(bodyX, bodyY, bodyR * 6, bodyR * 6, false, bodyR * 5.5f);
    body.Circle(bodyX, bodyY, bodyR);
    // Cutting a slightly smaller disc, shifted right and up, leaves a crescent on the lower left.
    if (night) body.Circle(bodyX + bodyR * 0.45f, bodyY - bodyR * 0.25f, bodyR * 0.9f, true);
    Col glowCol = night ? Col{120, 130, 190} : Col{255, 244, 214};
    Col bodyCol = night ? Col{246, 240, 214} : Col{255, 250, 232};
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) {
        Col& c = px(x, y);
        c = Mix(c, glowCol, glow.At(x, y) * (night ? 0.25f : 0.45f));
        c = Mix(c, bodyCol, body.At(x, y) * (night ? 1.0f : 0.9f));
      }
  }

  if (night) {
    // Stars, thinning towards the horizon.
    Mask stars(pw, ph);
    for (int i = 0; i < 260; ++i) {
      float x = rng.Uniform();
      float y = rng.Uniform() * G * 0.85f;
      // The chance of dropping a star equals its depth in the sky: none at the top, 85% at the
      // lowest height drawn. About 150 of the 260 tries remain on average.
      if (rng.Uniform() < y / G) continue;
      float r = rng.Range(0.0012f, 0.0032f);
      stars.Ellipse(x, y, r, r);
    }
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) px(x, y) = Mix(px(x, y), {255, 250, 235}, stars.At(x, y) * 0.9f);
  } else if (s.clouds) {
    Mask clouds(pw, ph);
    // Uniform stays below 1, so this gives 3, 4 or 5 clouds, each made of five overlapping puffs.
    int n = 3 + static_cast<int>(rng.Uniform() * 3);
    for (int i = 0; i < n; ++i) {
      // Declared one after the other, so the draws happen in a fixed order; as arguments of a
      // single call their order would be up to the compiler.
      float cx = rng.Uniform(), cy = rng.Range(0.12f, 0.62f) * G;
      float w = rng.Range(0.10f, 0.22f);
      for (int k = 0; k < 5; ++k) {
        float ox = rng.Range(-w, w), oy = rng.Range(-0.015f, 0.01f);
        float r = rng.Range(0.03f, 0.06f);
        clouds.Ellipse(cx + ox, cy + oy, r * 1.6f, r, false, 0.02f);
      }
    }
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x)
        px(x, y) = Mix(px(x, y), {255, 255, 255}, clouds.At(x, y) * 0.55f);
  }

  // The landmark's layers. Silhouettes are shaded top to bottom.
  Col sil = night ? Col{14, 16, 34} : Mix(sky.top, Col{34, 40, 66}, 0.72f);
  if (night && s.lit) sil = {232, 176, 104};
  // The tint comes after the lit colour, so it also colours lit landmarks. On an unlit one at
  // night it is first darkened to a quarter: 200 becomes 50.
  if (s.tintAmount > 0) sil = Mix(sil, night && !s.lit ? Mix(s.tint, {0, 0, 0}, 0.75f) : s.tint, s.tintAmount);
  const Col farCol = night ? Mix(sky.horizon, Col{20, 22, 44}, 0.55f) : Mix(sky.horizon, sil, 0.38f);
  const Col accCol = night ? (s.lit ? Col{255, 232, 176} : s.glowCol) : s.accCol;
  const Col acc2Col = night ? Mix(s.acc2Col, {0, 0, 0}, 0.35f) : s.acc2Col;
  GroundCols gc = GroundColours(s.ground, night);
  if (night) {
    // Night land and water take the colour of the sky's glow.
    gc.top = Mix(gc.top, sky.horizon, 0.35f);
    gc.bottom = Mix(gc.bottom, sky.mid, 0.3f);
  }
  for (int y = 0; y < ph; ++y) {
    const float v = (static_cast<float>(y) + 0.5f) / fw;
    // Stays 1 down to 0.4 G and falls to 0 at the horizon, so the silhouette is darkest at its
    // foot.
    const float shade = std::clamp((G - v) / (0.6f * G), 0.f, 1.f);  // 1 at the top
    const Col silRow = Mix(Mix(sil, {0, 0, 0}, night && !s.lit ? 0.3f : 0.18f), sil, shade);
    for (int x = 0; x < pw; ++x) {
      Col& c = px(x, y);
      c = Mix(c, farCol, s.far.At(x, y));
      c = Mix(c, silRow, s.shape.At(x, y));
      c = Mix(c, accCol, s.acc.At(x, y));
      c = Mix(c, acc2Col, s.acc2.At(x, y));
    }
  }

  // Ground below the horizon; water mirrors the sky and the landmark.
  const int gy = std::clamp(static_cast<int>(G * fw), 0, ph);
  for (int y = gy; y < ph; ++y) {
    const float depth = (static_cast<float>(y - gy) + 0.5f) / static_cast<float>(ph - gy);
    const Col base = Mix(gc.top, gc.bottom, Smooth(depth));
    for (int x = 0; x < pw; ++x) {
      Col c = base;
      if (s.ground == Ground::Water) {
        // Mirrors around the horizon: row gy reads gy - 1, and gy + 10 reads gy - 11. The source
        // always lies above gy, so it is never a row this loop has changed. Where the water is
        // deeper than the sky, my is negative and the plain colour stays.
        int my = 2 * gy - y - 1;
        // The sway is cut to whole pixels: near the horizon it stays under 1 and shifts nothing,
        // while beyond a depth of about 0.37 a row can move one pixel sideways.
        float ripple = std::sin(static_cast<float>(y) * 0.9f) * 1.5f * (0.3f + depth);
        int mx = std::clamp(x + static_cast<int>(ripple), 0, pw - 1);
        if (my >= 0) c = Mix(base, px(mx, my), 0.42f * (1 - depth * 0.8f));
      } else {
        // A faint haze where the land meets the sky.
        c = Mix(c, sky.horizon, 0.35f * (1 - Smooth(depth * 5)));
      }
      px(x, y) = c;
    }
  }

  // Foreground and light.
  const Col frontCol = s.frontCol.r >= 0 ? (night ? Mix(s.frontCol, {0, 0, 0}, 0.6f) : s.frontCol)
                                         : Mix(gc.top, {0, 0, 0}, night ? 0.5f : 0.3f);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      Col& c = px(x, y);
      c = Mix(c, frontCol, s.front.At(x, y));
      // The glow comes last, so it lights the foreground and ground as well as the landmark.
      float g = s.glow.At(x, y) * (night ? 0.55f : 0.45f);
      c = {c.r + (s.glowCol.r - c.r) * g, c.g + (s.glowCol.g - c.g) * g,
           c.b + (s.glowCol.b - c.b) * g};
    }

  eng::Pixels small = eng::Pixels::Make(pw, ph);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      const Col& c = px(x, y);
      std::uint8_t* o = small.At(x, y);
      // Adding 0.5 makes the cast round to nearest, and the clamp must come first because
      // converting an out-of-range float is undefined.
      o[0] = static_cast<std::uint8_t>(std::clamp(c.r + 0.5f, 0.f, 255.f));
      o[1] = static_cast<std::uint8_t>(std::clamp(c.g + 0.5f, 0.f, 255.f));
      o[2] = static_cast<std::uint8_t>(std::clamp(c.b + 0.5f, 0.f, 255.f));
      o[3] = 255;
    }
  if (pw == width && ph == height) return small;
  return eng::Images::Scale(small, width, height);
}

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a write that fails only at that point, as on a
  // full disk, is still reported.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The built-in copy of a landmark picture: the url up to its first "." plus ".txt".
std::string BuiltinName(const std::string& url) { return url.substr(0, url.find('.')) + ".txt"; }

}  // namespace

// Paints all landmarks with a pool of workers, then writes the country order. The first error is
// kept and thrown again on the calling thread once the workers have stopped.
void WritePictures(const std::string& outDir, int threads) {
  const fs::path out(outDir);
  const fs::path statics = out / "server" / "statics";
  const auto& world = World();
  struct Job {
    const CountryInfo* country;
    const LandmarkInfo* landmark;
    bool builtin;
  };
  // Filled before the workers start and only read after that, so it needs no lock. The jobs hold
  // pointers into world, which must stay unchanged until they are done.
  std::vector<Job> jobs;
  for (size_t c = 0; c < world.size(); ++c)
    for (const auto& l : world[c].landmarks)
      jobs.push_back({&world[c], &l, c < static_cast<size_t>(kBuiltinCountries)});

  std::atomic<size_t> next{0};
  std::mutex failMutex;
  std::exception_ptr failure;
  auto work = [&] {
    for (;;) {
      // Each index is handed out once, so no two workers paint the same landmark.
      size_t i = next.fetch_add(1);
      if (i >= jobs.size()) return;
      try {
        const Job& job = jobs[i];
        eng::Pixels pixels = PaintLandmark(*job.country, *job.landmark, kPictureWidth, kPictureHeight);
        std::string error;
        auto jpeg = eng::Images::EncodeJpeg(pixels, 88, &error);
        if (!jpeg) throw std::runtime_error("cannot encode " + job.landmark->file + ": " + error);
        auto png = eng::Images::EncodePng(eng::Images::Scale(pixels, 225, 400), &error);
        if (!png) throw std::runtime_error("cannot encode " + job.landmark->file + ": " + error);
        const std::string url = job.landmark->url();
        WriteFile(statics / url, *jpeg);
        // Swaps only the last extension, whereas BuiltinName cuts at the first dot: a.b.jpg gives
        // a.b.png here and a.txt there.
        WriteFile(statics / (url.substr(0, url.rfind('.')) + ".png"), *png);
        if (job.builtin) WriteFile(out / "assets" / BuiltinName(url), *jpeg);
      } catch (...) {
        // Nothing may escape a thread, as that would end the program. Moving next to the end stops
        // the others from taking new jobs, though those already under way finish.
        std::lock_guard<std::mutex> lock(failMutex);
        if (!failure) failure = std::current_exception();
        next = jobs.size();
        return;
      }
    }
  };
  const int n = std::clamp(threads, 1, 64);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: n = 4 creates three threads, and n = 1 none.
  for (int t = 1; t < n; ++t) pool.emplace_back(work);
  work();
  // After the joins no worker is running, so failure can be read without the lock.
  for (auto& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);

  // Reached only when every picture was written, so a failed run does not write a new order file.
  nlohmann::json order = nlohmann::json::array();
  for (const auto& c : world) order.push_back(c.id);
  const std::string text = order.dump() + "\n";
  WriteFile(statics / "countries" / "order.json", std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace wf::levelgen
