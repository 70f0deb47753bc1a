// The first painter of the landmark pictures, kept for the landmarks that the new one does not
// draw yet: a silhouette on the horizon under a large sky. Its own small kit, apart from the
// new one's.
#include "tools/levelgen/paint_legacy.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/services/images.h"

namespace wf::levelgen::legacy {


// Paints one landmark picture in software, from a country and a landmark to finished RGBA pixels.
// PaintLandmark seeds a Scene from their names and hands it to the motif that MotifFor finds; the
// motif draws coverage into the Scene's six masks and sets colours and flags. Then PaintLandmark
// lays sky, sun or moon, stars or clouds, the masks, the ground and the light over each other in a
// fixed order. Masks, horizon and random generator are the shared state between the two halves, so
// the motif has to finish before its colours are read.
struct Col {
  float r = 0, g = 0, b = 0;
};
// Blends channel by channel: t = 0 gives a, t = 1 gives b. There is no clamp, so a t outside 0 to
// 1 runs past the two colours; the callers here pass products of mask coverage and fixed shares,
// which stay inside.
Col Mix(Col a, Col b, float t);

// Small deterministic generator (splitmix64), the same numbers on every platform.
class Rng {
 public:
  // The state starts at the seed itself, so equal seeds give equal sequences, and a copied
  // generator continues on its own from the same point.
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  // Advances the state, so the position of a call in the drawing code matters: adding one draw
  // early in a motif changes the numbers that every later draw of that scene gets.
  std::uint64_t Next();
  float Uniform();  // [0, 1)
  // Takes one number from the sequence even when a equals b. Since Uniform stays below 1, the
  // result starts at a and normally stays short of b.
  float Range(float a, float b) { return a + (b - a) * Uniform(); }

 private:
  // The whole state of the generator; nothing else is kept between calls.
  std::uint64_t s_;
};
// Turns a name into a seed. PaintLandmark passes it the country id and the file stem joined by a
// slash, so two countries may use the same stem and still get different skies.
std::uint64_t HashName(const std::string& s);

// A point in picture widths, not pixels and not a share of the height: x runs from 0 to 1 across
// the picture, and y uses the same unit and grows downwards. In a picture of 240 by 360 the bottom
// edge is therefore y = 1.5, and a circle stays round whatever the format.
struct P {
  float x, y;
};
using Pts = std::vector<P>;

// A layer of coverage without colour, one float from 0 to 1 for each pixel. Shapes are either
// added or, with `cut`, erased. A cut affects just what this mask holds at that moment, so holes
// must be cut after the body they belong to and before anything that is to remain inside them.
class Mask {
 public:
  // Starts fully empty. The cast to size_t comes before the multiplication, so that a large
  // picture does not overflow an int.
  Mask(int w, int h) : w_(w), h_(h), a_(static_cast<size_t>(w) * h, 0.f) {}
  int Width() const { return w_; }
  int Height() const { return h_; }
  // Takes pixel positions and checks no bounds: x must lie in 0 to Width() - 1 and y in 0 to
  // Height() - 1.
  float At(int x, int y) const { return a_[static_cast<size_t>(y) * w_ + x]; }
  // Tells whether a pixel was ever changed, not whether coverage is left: a cut counts as a touch
  // as well, and a shape that lies wholly outside the picture does not.
  bool Empty() const { return !touched_; }

  // Fills the closed outline; the last point is joined to the first, so callers don't repeat it.
  // Points may lie outside the picture, and many motifs start at -0.02 and end at 1.02 so that no
  // soft edge shows at the border.
  void Poly(const Pts& pts, bool cut = false);
  // Goes through Poly, so its edges are anti-aliased at fractions of a pixel too, and a bar
  // thinner than a pixel comes out faint instead of vanishing.
  void Rect(float x0, float y0, float x1, float y1, bool cut = false);
  // The three corners may be given in either turning direction, because Poly fills by winding
  // number different from zero.
  void Tri(P a, P b, P c, bool cut = false) { Poly({a, b, c}, cut); }
  // feather: width of the soft edge in picture units (0: one pixel).
  void Ellipse(float cx, float cy, float rx, float ry, bool cut = false, float feather = 0);
  // Radii are in picture widths in both directions, which is what keeps it round in a portrait
  // format.
  void Circle(float cx, float cy, float r, bool cut = false) { Ellipse(cx, cy, r, r, cut); }
  // A bar with square ends exactly at a and b. Two points in the same place draw nothing.
  void Line(P a, P b, float width, bool cut = false);
  // Draws each stretch as its own Line, with no special joint, so tight bends need points that lie
  // close together.
  void Polyline(const Pts& pts, float width, bool cut = false);

 private:
  // The single place where coverage changes, for adding and cutting alike; Poly and Ellipse both
  // end here, one pixel at a time.
  void Apply(int x, int y, float c, bool cut);
  int w_, h_;
  std::vector<float> a_;
  // Set by the first pixel that Apply changes and never reset, so a mask that was filled and then
  // cut bare still counts as touched.
  bool touched_ = false;
};

// Points along an ellipse from angle a0 to a1 (radians, counter-clockwise, y grows down).
Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n);
// Turns a whole outline about a pivot. As y grows downwards, a positive angle leans an upright
// shape to the right: with 0.07 rad a point 0.4 above the pivot moves about 0.028 to the right.
Pts Rotate(Pts pts, P pivot, float radians);

// Picks the pair of colours in GroundColours. Water does more than that: it also switches on the
// mirror image below the horizon in PaintLandmark, where the other kinds get a band of haze.
enum class Ground { Water, Grass, Sand, Snow, Stone };

// One picture being drawn. Layers are composited in this order: far, shape, acc, acc2, then
// the ground below the horizon (water mirrors what is above), then front, then glow (added).
struct Scene {
  // The horizon is worked out from `aspect`, so `aspect` has to stay declared before `G`: members
  // are initialised in the order of their declaration. A picture of 240 by 360 has aspect 1.5 and
  // G = 0.78, which is 52 percent of the way down.
  Scene(int w, int h, bool night, std::uint64_t seed)
      : far(w, h), shape(w, h), acc(w, h), acc2(w, h), front(w, h), glow(w, h),
        night(night), rng(seed), aspect(static_cast<float>(h) / static_cast<float>(w)),
        G(0.52f * aspect) {}
  // The ground pass paints over all that far, shape, acc and acc2 hold below the horizon. What is
  // to be seen on the ground or on the water itself must go into front or glow; the other layers
  // can dip below G without harm, and do so to leave no gap at the foot.
  Mask far, shape, acc, acc2, front, glow;
  bool night;
  // Used by the motif alone. The sky draws from a second generator, so a change in a motif's use
  // of random numbers does not move sun, clouds or stars.
  Rng rng;
  float aspect;  // height in units
  float G;       // the horizon

  // Set by the landmark's drawing.
  Ground ground = Ground::Grass;
  // Read by day only. At night the acc layer takes a warm light colour in a lit scene and glowCol
  // in any other, because windows and lamps are drawn into it.
  Col accCol{248, 248, 244};
  // Kept at night, but darkened by 35 percent. Motifs use this layer for parts that must not turn
  // into light after dark, such as snow.
  Col acc2Col{90, 140, 210};
  // Only the sign of r is tested, so a motif that sets a colour of its own replaces the whole
  // marker.
  Col frontCol{-1, -1, -1};  // negative: a darker shade of the ground
  // Colours the glow layer by day and by night, and in a night scene without `lit` also the acc
  // layer. A motif that changes it for mist or smoke changes its window light along with it.
  Col glowCol{255, 210, 140};
  Col tint{0, 0, 0};
  // At 0 the tint is not used at all. The far layer takes on part of it too by day, since its
  // colour is mixed from the tinted silhouette.
  float tintAmount = 0;  // mixes the silhouette towards tint
  // Has no effect by day. At night it also decides the accent colour and keeps the tint at full
  // strength instead of darkening it.
  bool lit = false;      // at night the silhouette is floodlit rather than dark
  // Matters by day only, since the night sky has stars in the place of clouds.
  bool clouds = true;
};

using Motif = std::function<void(Scene&)>;
// The drawing of a landmark by its file stem; an unknown stem gets a generic skyline.
const Motif& MotifFor(const std::string& file);




namespace {

constexpr float kPi = 3.14159265f;

// ---- shared pieces --------------------------------------------------------------------------

void Dome(Mask& m, float cx, float base, float rx, float ry, bool cut = false) {
  // The arc runs from the right end over the top to the left end, 29 points, and the polygon
  // closes along the base line. It is therefore the upper half alone, and `base` is its flat
  // underside, not the centre of a full ellipse that would reach below.
  m.Poly(Arc(cx, base, rx, ry, 0, kPi, 28), cut);
}

// An onion dome standing on `base`, r wide at its belly, with a short spike.
void Bulb(Mask& m, float cx, float base, float r) {
  // The outline narrows to 0.55 r at the foot, is widest at 0.8 r above it and comes to a point at
  // 2.1 r. With r = 0.1 that is a dome 0.11 wide at the foot, 0.2 at the belly and 0.21 high.
  m.Poly({{cx - 0.55f * r, base},
          {cx - 0.95f * r, base - 0.45f * r},
          {cx - 1.0f * r, base - 0.8f * r},
          {cx - 0.8f * r, base - 1.25f * r},
          {cx - 0.35f * r, base - 1.65f * r},
          {cx, base - 2.1f * r},
          {cx + 0.35f * r, base - 1.65f * r},
          {cx + 0.8f * r, base - 1.25f * r},
          {cx + 1.0f * r, base - 0.8f * r},
          {cx + 0.95f * r, base - 0.45f * r},
          {cx + 0.55f * r, base}});
  // Starts inside the tip, at 2.0 r, so that no gap opens between dome and spike, and ends at 2.5
  // r. Callers that place something above a bulb have to count from there.
  m.Line({cx, base - 2.0f * r}, {cx, base - 2.5f * r}, 0.004f);
}

// `w` is the full width at the foot, unlike the radii that Dome and Bulb take.
void Cone(Mask& m, float cx, float base, float w, float h) {
  m.Tri({cx - w / 2, base}, {cx + w / 2, base}, {cx, base - h});
}

// A square or round tower with a pointed roof.
void Tower(Mask& m, float cx, float base, float w, float h, float roofH, float roofW = 0) {
  // `h` is the height of the shaft alone; the roof comes on top of it, so the tower ends at h +
  // roofH.
  m.Rect(cx - w / 2, base - h, cx + w / 2, base);
  // A roof height of 0 leaves a flat top. Without a roof width the cone is 15 percent wider than
  // the shaft, which gives the eaves. It starts 0.002 inside the shaft, because two soft edges
  // that merely touch would let the sky shine through as a pale seam.
  if (roofH > 0) Cone(m, cx, base - h + 0.002f, roofW > 0 ? roofW : w * 1.15f, roofH);
}

// Shaft, two balconies at about 0.6 and 0.85 of its height, and a pointed cap. The cap depends on
// the width, not on the height: with w = 0.02 it adds 0.064 to h.
void Minaret(Mask& m, float cx, float base, float w, float h) {
  m.Rect(cx - w / 2, base - h, cx + w / 2, base);
  m.Rect(cx - w * 0.85f, base - h * 0.62f, cx + w * 0.85f, base - h * 0.6f);
  m.Rect(cx - w * 0.8f, base - h * 0.86f, cx + w * 0.8f, base - h * 0.84f);
  Cone(m, cx, base - h + 0.001f, w * 1.1f, w * 3.2f);
}

// Each column stands in the middle of its own share of the width, so the outer ones keep half a
// gap from x0 and x1. Six columns from 0.23 to 0.77 stand 0.09 apart, the first at 0.275.
void Columns(Mask& m, float x0, float x1, float base, float h, int n, float w) {
  for (int i = 0; i < n; ++i) {
    float cx = x0 + (x1 - x0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    m.Rect(cx - w / 2, base - h, cx + w / 2, base);
    // The capital lies within the height h and is 1.4 times as wide as the shaft. The spacing has
    // to be larger than that, or the capitals run together into a beam.
    m.Rect(cx - w * 0.7f, base - h, cx + w * 0.7f, base - h + 0.006f);
  }
}

// `h` is the full height of the opening, the round top included: the straight part ends half a
// width below it. Use h of at least w / 2, since the rectangle would otherwise be turned upside
// down. The extra 0.001 at the foot removes the half-covered row that a cut ending exactly on the
// base would leave.
void ArchCut(Mask& m, float cx, float base, float w, float h) {
  m.Rect(cx - w / 2, base - h + w / 2, cx + w / 2, base + 0.001f, true);
  m.Ellipse(cx, base - h + w / 2, w / 2, w / 2, true);
}

// Straight sides up to 0.6 of the height, then two slanted steps on each side to the point, so a
// small opening still reads as pointed and not as round.
void PointedArchCut(Mask& m, float cx, float base, float w, float h) {
  m.Poly({{cx - w / 2, base + 0.001f},
          {cx - w / 2, base - h * 0.6f},
          {cx - w * 0.3f, base - h * 0.88f},
          {cx, base - h},
          {cx + w * 0.3f, base - h * 0.88f},
          {cx + w / 2, base - h * 0.6f},
          {cx + w / 2, base + 0.001f}},
         true);
}

// Teeth take 55 percent of each step and begin at x0, so the row ends in a gap before x1. They
// reach 0.001 into the wall below to hide the seam.
void Crenels(Mask& m, float x0, float x1, float y, float h, int n) {
  float step = (x1 - x0) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) m.Rect(x0 + step * i, y - h, x0 + step * (i + 0.55f), y + 0.001f);
}

// Small lit windows at night (a grid with some dark).
void Windows(Scene& s, float x0, float y0, float x1, float y1, int nx, int ny, float p = 0.55f) {
  // Returns before any random number is drawn. The same landmark therefore runs through different
  // numbers by day and by night, and heights that are chosen after a call to Windows differ
  // between the two.
  if (!s.night) return;
  // Each window fills the part from 0.25 to 0.7 of its cell in both directions, so 45 percent of
  // the width. The light goes into acc, whichever mask the building itself was drawn into.
  float sw = (x1 - x0) / nx, sh = (y1 - y0) / ny;
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i)
      if (s.rng.Uniform() < p)
        s.acc.Rect(x0 + sw * (i + 0.25f), y0 + sh * (j + 0.25f), x0 + sw * (i + 0.7f),
                   y0 + sh * (j + 0.7f));
}

// A run of plain buildings; lit windows at night.
void Skyline(Scene& s, Mask& m, float x0, float x1, float base, float hmin, float hmax,
             bool windows) {
  // Buildings are placed until one starts beyond x1, so the last can stick out by up to 0.08. The
  // step is at least the width of a building, 0.035, so the loop ends.
  float x = x0;
  while (x < x1) {
    float w = s.rng.Range(0.035f, 0.08f);
    float h = s.rng.Range(hmin, hmax);
    m.Rect(x, base - h, x + w, base);
    // About three buildings in ten get a mast 0.03 high and a tenth as wide as the house. It
    // stands on top of hmax, which matters when something is placed just above a skyline.
    if (s.rng.Uniform() < 0.3f) m.Rect(x + w * 0.45f, base - h - 0.03f, x + w * 0.55f, base - h);
    // The number of windows follows the size, with at least two each way: a house 0.065 wide gets
    // int(0.065 / 0.012) = 5 columns. The window area is inset by 0.01 at the top and at the
    // bottom, so a lit skyline wants houses higher than 0.02.
    if (windows) Windows(s, x + 0.004f, base - h + 0.01f, x + w - 0.004f, base - 0.01f,
                         std::max(2, static_cast<int>(w / 0.012f)),
                         std::max(2, static_cast<int>(h / 0.014f)), 0.4f);
    x += w + s.rng.Range(0.0f, 0.012f);
  }
}

// A line of rounded tree crowns.
void Trees(Scene& s, Mask& m, float x0, float x1, float base, float size) {
  // The step depends on `size`, so that has to be above 0 for the loop to end. Steps of 0.7 to 1.2
  // sizes against crowns up to two sizes wide let neighbours overlap in uneven clumps.
  for (float x = x0; x < x1; x += size * s.rng.Range(0.7f, 1.2f)) {
    float r = size * s.rng.Range(0.6f, 1.0f);
    // A crown rises to 1.7 r above the base and dips 0.1 r below it. With size 0.05 the line is at
    // most 0.085 high.
    m.Ellipse(x, base - r * 0.8f, r, r * 0.9f);
  }
  // A solid strip under the crowns closes the gaps between them near the ground. It reaches one
  // size beyond both ends, so a row that should stop at a given x needs to end a little earlier.
  m.Rect(x0 - size, base - size * 0.4f, x1 + size, base + 0.002f);
}

void Pines(Scene& s, Mask& m, float x0, float x1, float base, float h) {
  for (float x = x0; x < x1; x += h * s.rng.Range(0.18f, 0.32f)) {
    float hh = h * s.rng.Range(0.6f, 1.0f);
    m.Tri({x - hh * 0.22f, base}, {x + hh * 0.22f, base}, {x, base - hh});
  }
}

void Palm(Mask& m, float x, float base, float h, float lean) {
  Pts trunk;
  // The lean grows with t squared, so the trunk leaves the ground upright and bends towards the
  // top. With lean 0.04 the middle of the trunk has moved 0.01 and the crown 0.04.
  for (int i = 0; i <= 8; ++i) {
    float t = static_cast<float>(i) / 8;
    trunk.push_back({x + lean * t * t, base - h * t});
  }
  m.Polyline(trunk, 0.008f);
  P top{x + lean, base - h};
  // Seven fronds fan out over the upper half, from 18 to 162 degrees.
  for (int k = 0; k < 7; ++k) {
    float a = kPi * (0.1f + 0.8f * static_cast<float>(k) / 6);
    Pts frond;
    for (int i = 0; i <= 6; ++i) {
      float t = static_cast<float>(i) / 6;
      // The frond first rises with t and then falls with t squared. The middle one climbs to about
      // 0.045 h near t = 0.45 and ends 0.02 h below the crown, which makes the tips droop.
      frond.push_back({top.x + std::cos(a) * h * 0.38f * t,
                       top.y - std::sin(a) * h * 0.2f * t + h * 0.22f * t * t});
    }
    m.Polyline(frond, 0.007f);
  }
}

// A ridge from x0 to x1 whose height follows a few sines; filled down to base.
void Ridge(Scene& s, Mask& m, float base, float height, float rough, int peaks) {
  // Three phases are drawn even when `rough` is 0, so changing the roughness does not shift the
  // random numbers that follow.
  float ph[3] = {s.rng.Range(0, 6.28f), s.rng.Range(0, 6.28f), s.rng.Range(0, 6.28f)};
  Pts p{{-0.02f, base + 0.01f}};
  for (int i = 0; i <= 60; ++i) {
    float x = static_cast<float>(i) / 60;
    // `peaks` counts half waves: 2 gives one full wave across the picture, and the random phase
    // decides where its crest lies.
    float y = std::sin(x * kPi * peaks + ph[0]) * 0.5f + 0.5f;
    // Both parts lie between 0 and 1, and so does their mix as long as `rough` does. Two faster
    // waves give the small bumps.
    y = y * (1 - rough) + rough * (0.5f + 0.25f * std::sin(x * 23 + ph[1]) +
                                   0.25f * std::sin(x * 41 + ph[2]));
    // The lowest point of the ridge is 0.35 of the height, so a ridge never sinks to the base and
    // the far layer stays closed along the horizon.
    p.push_back({x, base - height * (0.35f + 0.65f * y)});
  }
  // The outline goes beyond both picture edges and 0.01 below the base. The foot of a ridge that
  // stands on the horizon is hidden by the ground.
  p.push_back({1.02f, base + 0.01f});
  m.Poly(p);
}

// Mountain peaks with snow on top (snow goes into the accent layer by day).
void Peak(Scene& s, Mask& m, float cx, float base, float w, float h, bool snow) {
  // A fixed, slightly lopsided outline: the left shoulder is 0.7 h high at 0.2 w from the summit,
  // the right one 0.6 h at 0.25 w. `w` is the full width at the base.
  Pts p{{cx - w / 2, base}, {cx - w * 0.2f, base - h * 0.7f}, {cx - w * 0.06f, base - h * 0.95f},
        {cx, base - h}, {cx + w * 0.08f, base - h * 0.93f}, {cx + w * 0.25f, base - h * 0.6f},
        {cx + w / 2, base}};
  m.Poly(p);
  if (snow) {
    // At night acc is the colour of lamps and windows, so a snow cap in it would shine like a lit
    // house. acc2 is only darkened after dark and keeps the snow looking like snow. Both layers
    // lie above shape, so a cap also covers whatever stands in front of the mountain there.
    Mask& sm = s.night ? s.acc2 : s.acc;
    // Uses the summit points of the body, so the cap sits flush on the ridge, and returns below in
    // a zigzag between 0.72 and 0.8 h. Change the outline of the mountain and this one together.
    sm.Poly({{cx - w * 0.13f, base - h * 0.78f}, {cx - w * 0.06f, base - h * 0.95f},
             {cx, base - h}, {cx + w * 0.08f, base - h * 0.93f}, {cx + w * 0.16f, base - h * 0.74f},
             {cx + w * 0.06f, base - h * 0.8f}, {cx, base - h * 0.72f},
             {cx - w * 0.05f, base - h * 0.8f}});
  }
}

// `w` is the full width here, halved for Dome, and the hill starts 0.002 below the base to leave
// no seam at the ground.
void Hill(Mask& m, float cx, float base, float w, float h) { Dome(m, cx, base + 0.002f, w / 2, h); }

// A long palace front: body, windows cut in rows, a pediment and end pavilions.
void Palace(Scene& s, Mask& m, float x0, float x1, float base, float h, int rows, bool dome) {
  // Draws the body and its raised parts first and the windows last, because by day the windows are
  // holes and would be filled again by any later rectangle.
  m.Rect(x0, base - h, x1, base);
  float cx = (x0 + x1) / 2;
  // The end pavilions are 0.09 wide and 0.02 higher than the body, and they stick out 0.01 on each
  // side. The front therefore runs from x0 - 0.01 to x1 + 0.01.
  m.Rect(x0 - 0.01f, base - h - 0.02f, x0 + 0.08f, base);
  m.Rect(x1 - 0.08f, base - h - 0.02f, x1 + 0.01f, base);
  m.Rect(cx - 0.08f, base - h - 0.03f, cx + 0.08f, base);
  // The gable ends 0.07 above the body. A dome, if asked for, starts inside it at 0.06 and ends at
  // 0.11: with h = 0.2 the whole front is 0.31 high.
  m.Tri({cx - 0.085f, base - h - 0.03f}, {cx + 0.085f, base - h - 0.03f}, {cx, base - h - 0.07f});
  if (dome) Dome(m, cx, base - h - 0.06f, 0.04f, 0.05f);
  Crenels(m, x0, x1, base - h, 0.008f, 40);
  // One window for each 0.03 of the front, rounded down: a front 0.8 wide has 26.
  int nx = static_cast<int>((x1 - x0) / 0.03f);
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < nx; ++i) {
      float wx = x0 + 0.015f + (x1 - x0 - 0.03f) * (static_cast<float>(i) + 0.5f) / nx;
      // Rows share the height less 0.035. With h = 0.2 and three rows they start 0.18, 0.125 and
      // 0.07 above the base.
      float wy = base - h + 0.02f + (h - 0.035f) * static_cast<float>(j) / rows;
      // By day the window is cut out and shows what lies behind the palace. At night it is put
      // into acc, which the painter colours as light; that works for a palace drawn into far as
      // well.
      if (s.night)
        s.acc.Rect(wx - 0.006f, wy, wx + 0.006f, wy + 0.018f);
      else
        m.Rect(wx - 0.005f, wy, wx + 0.005f, wy + 0.016f, true);
    }
}

// A Thai or Khmer style stupa: stepped base, bell and a long spire.
void Chedi(Mask& m, float cx, float base, float r, float h) {
  // Two steps, a bell and a spire, each starting a little inside the part below it. With h = 0.48
  // the bell ends at 0.43 h = 0.206 and the spire runs from 0.192 up to 0.48. `r` sets the width
  // alone, so h and r can be changed separately.
  m.Rect(cx - r * 1.3f, base - h * 0.08f, cx + r * 1.3f, base);
  m.Rect(cx - r * 1.1f, base - h * 0.14f, cx + r * 1.1f, base);
  Dome(m, cx, base - h * 0.13f, r, h * 0.3f);
  m.Tri({cx - r * 0.35f, base - h * 0.4f}, {cx + r * 0.35f, base - h * 0.4f}, {cx, base - h});
}

void PagodaRoof(Mask& m, float cx, float y, float w, float h) {
  // The tips lie furthest out but 0.7 h above the eaves, which gives the upturned corners. `y` is
  // the line of the eaves and `w` the width from tip to tip.
  m.Poly({{cx - w / 2, y - h * 0.7f}, {cx - w * 0.4f, y}, {cx + w * 0.4f, y},
          {cx + w / 2, y - h * 0.7f}, {cx + w * 0.3f, y - h}, {cx - w * 0.3f, y - h}});
}

void Pagoda(Mask& m, float cx, float base, float w, float h, int tiers) {
  // The extra 0.6 of a tier is the mast on top. Five tiers in a height of 0.24 are 0.24 / 5.6 =
  // 0.043 high each.
  float th = h / (tiers + 0.6f);
  for (int i = 0; i < tiers; ++i) {
    float y = base - th * i;
    // Each storey loses 13 percent of the lowest width. The ninth would come out negative, so
    // `tiers` can be 8 at most.
    float tw = w * (1 - 0.13f * i);
    m.Rect(cx - tw * 0.3f, y - th * 0.6f, cx + tw * 0.3f, y);
    // The roof starts at 0.55 of the storey and is half a storey high, so it reaches 0.05 into the
    // next one and the stack has no gaps.
    PagodaRoof(m, cx, y - th * 0.55f, tw, th * 0.5f);
  }
  m.Rect(cx - 0.003f, base - h, cx + 0.003f, base - th * tiers);
}

// All measures are multiplied by `sc`, so a mill can be set further away by a smaller value. With
// sc = 1.5 the hub is 0.285 above the base and the sails reach 0.24 from it, so an upright sail
// would end at 0.525.
void Windmill(Mask& m, float cx, float base, float sc, float angle) {
  m.Poly({{cx - 0.05f * sc, base}, {cx + 0.05f * sc, base}, {cx + 0.03f * sc, base - 0.18f * sc},
          {cx - 0.03f * sc, base - 0.18f * sc}});
  Dome(m, cx, base - 0.178f * sc, 0.034f * sc, 0.03f * sc);
  P hub{cx, base - 0.19f * sc};
  for (int k = 0; k < 4; ++k) {
    float a = angle + kPi / 2 * k;
    P tip{hub.x + std::cos(a) * 0.16f * sc, hub.y + std::sin(a) * 0.16f * sc};
    m.Line(hub, tip, 0.006f * sc);
    // The vector at right angles to the arm. The cloth lies on one side of the arm only, from a
    // quarter of its length to the tip, which makes the four sails look as if they turn one way.
    P n{-std::sin(a) * 0.022f * sc, std::cos(a) * 0.022f * sc};
    P a0{hub.x + std::cos(a) * 0.04f * sc, hub.y + std::sin(a) * 0.04f * sc};
    m.Poly({a0, tip, {tip.x + n.x, tip.y + n.y}, {a0.x + n.x, a0.y + n.y}});
  }
}

// `h` is the height of the posts. The top beam bends up at its ends to 1.1 h and is 1.1 w wide,
// wider than the posts, which stand 0.36 w from the centre.
void Torii(Mask& m, float cx, float base, float w, float h) {
  float pw = w * 0.07f;
  m.Rect(cx - w * 0.36f - pw / 2, base - h, cx - w * 0.36f + pw / 2, base);
  m.Rect(cx + w * 0.36f - pw / 2, base - h, cx + w * 0.36f + pw / 2, base);
  m.Rect(cx - w * 0.45f, base - h * 0.8f, cx + w * 0.45f, base - h * 0.72f);
  m.Poly({{cx - w * 0.55f, base - h * 1.1f}, {cx - w * 0.48f, base - h * 0.95f},
          {cx + w * 0.48f, base - h * 0.95f}, {cx + w * 0.55f, base - h * 1.1f},
          {cx + w * 0.4f, base - h * 1.02f}, {cx - w * 0.4f, base - h * 1.02f}});
}

// A needle tower: tapering shaft, pods, antenna.
void Needle(Mask& m, float cx, float base, float shaftW, float h, float podY, float podR,
            float antenna) {
  // The shaft tapers to 36 percent of its width at the foot.
  m.Poly({{cx - shaftW / 2, base}, {cx + shaftW / 2, base}, {cx + shaftW * 0.18f, base - h},
          {cx - shaftW * 0.18f, base - h}});
  // `podY` is measured up from the base, like h. A radius of 0 means no pod, for towers that draw
  // their own.
  if (podR > 0) m.Ellipse(cx, base - podY, podR, podR * 0.45f);
  // The mast starts 0.01 inside the shaft, so the whole tower is h + antenna high.
  m.Rect(cx - 0.003f, base - h - antenna, cx + 0.003f, base - h + 0.01f);
}

void Lights(Scene& s, const Pts& pts) {
  // Nothing is drawn by day, so the posts that carry the lamps have to be drawn by the caller.
  if (!s.night) return;
  for (const auto& p : pts) {
    // A small hard dot in acc with a softer spot in glow over it. In a scene without `lit` both
    // take glowCol at night.
    s.acc.Circle(p.x, p.y, 0.0035f);
    s.glow.Ellipse(p.x, p.y, 0.009f, 0.009f, false, 0.008f);
  }
}

// Parabolic points from a to b with the middle raised by `rise` (negative sags).
Pts Curve(P a, P b, float rise, int n = 24) {
  Pts out;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    // The factor 4 t (1 - t) is 0 at both ends and 1 in the middle, so the curve leaves the
    // straight line between a and b by exactly `rise` at its centre. n steps give n + 1 points;
    // two curves with the same n can be joined point by point.
    out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - rise * 4 * t * (1 - t)});
  }
  return out;
}

// A sail that leans to the right: the outline climbs with t squared to its tip at 0.8 of the width
// and then drops straight to the right foot. Halfway through, at t = 0.5, it has covered 0.2 of
// the width and 57 percent of the height. `inset` makes the same shape smaller, for an inner sail
// that leaves a rim.
void Sails(Mask& m, float x0, float x1, float base, float h, float inset) {
  Pts p{{x0 + inset, base}};
  for (int i = 0; i <= 12; ++i) {
    float t = static_cast<float>(i) / 12;
    p.push_back({x0 + inset + (x1 - x0) * 0.8f * t * t, base - (h - inset * 2) * std::pow(std::sin(t * kPi / 2), 1.6f)});
  }
  p.push_back({x1 - inset, base});
  m.Poly(p);
}

// An observation wheel on an A-frame: rim, spokes and cabins (lit at night).
void BigWheel(Scene& s, Mask& m, float cx, float cy, float r, int spokes, float base) {
  m.Ellipse(cx, cy, r, r);
  // Turns the disc into a ring 0.008 wide. This also erases all that the mask already holds inside
  // the rim, so the wheel goes before its surroundings, and spokes, hub and legs have to follow
  // this line.
  m.Ellipse(cx, cy, r - 0.008f, r - 0.008f, true);
  for (int i = 0; i < spokes; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(spokes);
    P rim{cx + std::cos(a) * r, cy + std::sin(a) * r};
    m.Line({cx, cy}, rim, 0.0025f);
    // The cabins hang 0.008 below the end of their spoke, not outwards along it, so they stay
    // upright all the way round.
    m.Ellipse(rim.x, rim.y + 0.008f, 0.009f, 0.008f);
    if (s.night) s.acc.Circle(rim.x, rim.y, 0.004f);
  }
  m.Circle(cx, cy, 0.012f);
  // The two legs end on `base`, which the caller gives apart from the centre. The wheel hangs free
  // of the ground only if cy + r is above it.
  m.Line({cx, cy}, {cx - r * 0.55f, base}, 0.008f);
  m.Line({cx, cy}, {cx + r * 0.55f, base}, 0.008f);
}

// A waterfall: white water down a cliff face, mist at its foot.
void Fall(Scene& s, float x0, float x1, float top, float bottom) {
  // The water widens by 0.01 on each side towards the foot.
  s.acc.Poly({{x0, top}, {x1, top}, {x1 + 0.01f, bottom}, {x0 - 0.01f, bottom}});
  s.glow.Ellipse((x0 + x1) / 2, bottom, (x1 - x0) * 1.4f, 0.03f, false, 0.03f);
  // Takes over glowCol for the whole scene. At night that also keeps the water white, because acc
  // then takes this colour unless the scene is lit. A motif that wants another glow colour has to
  // set it after the last fall.
  s.glowCol = {250, 252, 255};
}

// A castle: a wall with crenels and towers with pointed or flat, crenellated tops.
void Castle(Mask& m, float x0, float x1, float base, float h, int towers, bool pointed) {
  m.Rect(x0, base - h, x1, base);
  // One tooth for each 0.022 of wall, rounded down: a wall 0.6 long gets 27.
  Crenels(m, x0, x1, base - h, 0.012f, static_cast<int>((x1 - x0) / 0.022f));
  for (int i = 0; i < towers; ++i) {
    // The first and last tower stand centred on the ends of the wall and so stick out by half
    // their width, 0.025. The lower bound of 1 avoids a division by zero when there is a single
    // tower, which then stands at x0.
    float cx = x0 + (x1 - x0) * static_cast<float>(i) / static_cast<float>(std::max(1, towers - 1));
    // Even towers are 1.8 times as high as the wall and odd ones 1.45 times, so the skyline
    // alternates. `h` is the wall alone; with 0.12 the tallest tower is 0.216, before its roof.
    float th = h * (i % 2 ? 1.45f : 1.8f);
    float w = 0.05f;
    m.Rect(cx - w / 2, base - th, cx + w / 2, base);
    if (pointed) Cone(m, cx, base - th + 0.002f, w * 1.3f, 0.07f);
    else Crenels(m, cx - w * 0.6f, cx + w * 0.6f, base - th, 0.012f, 4);
  }
  // The gate is cut last, because with an odd number of towers the middle one stands in its way
  // and has to be opened too.
  ArchCut(m, (x0 + x1) / 2, base, 0.04f, h * 0.6f);
}

// A church: nave, a gable and one or two spires.
void Church(Mask& m, float cx, float base, float w, float h, float spireH, int spires) {
  // `h` is the height of the nave, and the gable adds 0.35 of the width.
  m.Rect(cx - w / 2, base - h, cx + w / 2, base);
  m.Tri({cx - w / 2, base - h + 0.002f}, {cx + w / 2, base - h + 0.002f}, {cx, base - h - w * 0.35f});
  for (int i = 0; i < spires; ++i) {
    // One spire stands in the middle, two stand 0.3 w to either side. With 0 the loop does nothing
    // and a plain hall with a gable remains.
    float x = spires == 1 ? cx : cx + (i ? 0.3f : -0.3f) * w;
    float tw = w * 0.18f;
    m.Rect(x - tw / 2, base - h - spireH * 0.45f, x + tw / 2, base);
    // The spire height counts from the top of the nave: 45 percent of it is tower and the rest is
    // the pointed roof.
    m.Tri({x - tw * 0.6f, base - h - spireH * 0.45f + 0.002f}, {x + tw * 0.6f, base - h - spireH * 0.45f + 0.002f},
          {x, base - h - spireH});
  }
  PointedArchCut(m, cx, base, w * 0.12f, h * 0.45f);
}

// A stepped temple mountain: terraces narrowing upwards, with a small top.
void SteppedTemple(Mask& m, float cx, float base, float w, float h, int steps) {
  // Divides by one step more than it draws and so leaves one step height free above for the
  // caller's own top. Three steps in 0.12 are 0.03 each and end at 0.09.
  float sh = h / static_cast<float>(steps + 1);
  for (int i = 0; i < steps; ++i) {
    // The width shrinks evenly towards a quarter of w without reaching it: with three steps the
    // terraces are 1, 0.75 and 0.5 of the width.
    float tw = w * (1 - 0.75f * static_cast<float>(i) / static_cast<float>(steps));
    m.Rect(cx - tw / 2, base - sh * (i + 1), cx + tw / 2, base - sh * i + 0.001f);
  }
}

// Tall rounded limestone rocks (karsts) or sandstone towers.
void Karsts(Scene& s, Mask& m, float x0, float x1, float base, float hmin, float hmax, float width) {
  // `width` must be above 0, since it sets the step. Rocks stand 0.7 to 1.3 widths apart and are
  // 0.8 to 1.4 widths wide, so some merge and others leave a channel of water between them.
  for (float x = x0; x < x1; x += width * s.rng.Range(0.7f, 1.3f)) {
    float h = s.rng.Range(hmin, hmax);
    // This is half the width of the rock, as the outline runs from x - w to x + w.
    float w = width * s.rng.Range(0.4f, 0.7f);
    m.Poly({{x - w, base + 0.003f}, {x - w * 0.8f, base - h * 0.6f}, {x - w * 0.45f, base - h * 0.95f},
            {x, base - h}, {x + w * 0.5f, base - h * 0.9f}, {x + w * 0.85f, base - h * 0.5f},
            {x + w, base + 0.003f}});
  }
}

// The northern lights: soft green curtains in the night sky.
void Aurora(Scene& s, float y, float amp) {
  // Two bands, the second 0.06 lower, each with a random phase of its own.
  for (int band = 0; band < 2; ++band) {
    float ph = s.rng.Range(0, 6.28f);
    for (int i = 0; i <= 40; ++i) {
      float x = static_cast<float>(i) / 40;
      float cy = y + band * 0.06f + std::sin(x * 5 + ph) * amp;
      // Soft ellipses every 0.025 with a radius of 0.05 overlap so far that they melt into one
      // curtain instead of a row of spots.
      s.glow.Ellipse(x, cy, 0.05f, 0.09f, false, 0.05f);
    }
  }
  // Replaces glowCol for the whole scene, and with it the colour of lit windows at night unless
  // the scene is floodlit.
  s.glowCol = {110, 255, 170};
}

// A stone bridge on round arches from x0 to x1.
void ArchBridge(Mask& m, float x0, float x1, float deck, float base, int arches) {
  // Starts from a solid wall and takes the arches out of it. What is left between two openings is
  // a pier of 28 percent of the span.
  m.Rect(x0, deck, x1, base + 0.003f);
  float w = (x1 - x0) / static_cast<float>(arches);
  // Cuts from 0.004 below the base, just deeper than the wall reaches, so that no thin line stays
  // across the foot of the arch. The opening takes 0.8 of the height; the rest carries the road.
  for (int i = 0; i < arches; ++i) ArchCut(m, x0 + w * (i + 0.5f), base + 0.004f, w * 0.72f, (base - deck) * 0.8f);
}

// A row of gabled houses of varying height.
void Gables(Scene& s, Mask& m, float x0, float x1, float base, float hmin, float hmax) {
  for (float x = x0; x < x1;) {
    float w = s.rng.Range(0.04f, 0.07f);
    float h = s.rng.Range(hmin, hmax);
    m.Rect(x, base - h, x + w, base);
    // The roof height follows the width of the house, 0.6 w, so it adds up to 0.042 to hmax. The
    // roof overhangs by 0.002 at each side and reaches 0.001 into the wall.
    m.Tri({x - 0.002f, base - h + 0.001f}, {x + w + 0.002f, base - h + 0.001f}, {x + w / 2, base - h - w * 0.6f});
    // Draws random numbers at night only, so from the second house on the row has other widths and
    // heights by night than by day.
    Windows(s, x + 0.006f, base - h + 0.01f, x + w - 0.006f, base - 0.01f, 2, 3, 0.6f);
    x += w + 0.004f;
  }
}

// An umbrella-shaped acacia.
void Acacia(Mask& m, float x, float base, float h) {
  // Trunk, one side branch and two flat crowns. The crown is 0.84 h wide but only 0.18 h high,
  // which is what sets it apart from the round trees.
  m.Line({x, base}, {x + h * 0.05f, base - h * 0.7f}, 0.006f);
  m.Line({x + h * 0.03f, base - h * 0.5f}, {x - h * 0.2f, base - h * 0.8f}, 0.004f);
  m.Ellipse(x + h * 0.02f, base - h * 0.85f, h * 0.42f, h * 0.09f);
  m.Ellipse(x - h * 0.2f, base - h * 0.82f, h * 0.2f, h * 0.06f);
}

// A flat-topped mountain with steep sides.
void Mesa(Mask& m, float x0, float x1, float base, float h) {
  // x0 and x1 mark the steep shoulders. The slopes below run 0.08 further to the left and 0.1 to
  // the right, so the whole foot is 0.18 wider than the given range.
  m.Poly({{x0 - 0.08f, base + 0.003f}, {x0, base - h * 0.7f}, {x0 + 0.03f, base - h}, {x1 - 0.03f, base - h * 0.98f},
          {x1, base - h * 0.72f}, {x1 + 0.1f, base + 0.003f}});
}

// A lighthouse: tapering tower, lamp house and its beam at night.
void Lighthouse(Scene& s, Mask& m, float cx, float base, float h) {
  m.Poly({{cx - 0.03f, base}, {cx + 0.03f, base}, {cx + 0.018f, base - h}, {cx - 0.018f, base - h}});
  m.Rect(cx - 0.024f, base - h - 0.035f, cx + 0.024f, base - h);
  Dome(m, cx, base - h - 0.034f, 0.024f, 0.02f);
  // The lamp window and the glow are drawn by day as well. Their colours come from accCol and
  // glowCol, which the calling motif sets.
  s.acc.Rect(cx - 0.016f, base - h - 0.03f, cx + 0.016f, base - h - 0.006f);
  s.glow.Ellipse(cx, base - h - 0.018f, 0.08f, 0.05f, false, 0.06f);
}

// A heap of boulders or a rocky cape reaching into the sea.
void Headland(Mask& m, float x0, float x1, float base, float h, bool fromLeft) {
  // With `fromLeft` the land is high from the left edge to x0 and falls to a low point at x1;
  // otherwise the picture is mirrored and the high side is at x1. In both cases it reaches 0.03
  // further than the given end at the waterline.
  if (fromLeft)
    m.Poly({{-0.02f, base + 0.003f}, {-0.02f, base - h}, {x0, base - h * 1.05f}, {x1 - 0.08f, base - h * 0.7f},
            {x1, base - h * 0.2f}, {x1 + 0.03f, base + 0.003f}});
  else
    m.Poly({{1.02f, base + 0.003f}, {1.02f, base - h}, {x1, base - h * 1.05f}, {x0 + 0.08f, base - h * 0.7f},
            {x0, base - h * 0.2f}, {x0 - 0.03f, base + 0.003f}});
}

// A bell-shaped stupa on a square base with a golden spire of rings.
void Stupa(Scene& s, Mask& m, float cx, float base, float r) {
  // All measures hang on r: the dome ends at 1.19 r, the box on it at 1.55 r and the spire at 2.5
  // r. A motif that adds eyes or flags must place them by the same factors.
  m.Rect(cx - r * 1.6f, base - r * 0.25f, cx + r * 1.6f, base);
  m.Rect(cx - r * 1.3f, base - r * 0.45f, cx + r * 1.3f, base);
  Dome(m, cx, base - r * 0.44f, r, r * 0.75f);
  m.Rect(cx - r * 0.3f, base - r * 1.55f, cx + r * 0.3f, base - r * 1.15f);
  s.acc2.Tri({cx - r * 0.28f, base - r * 1.55f}, {cx + r * 0.28f, base - r * 1.55f}, {cx, base - r * 2.5f});
  // Sets the second accent to gold for the scene. A motif that draws something else into acc2 gets
  // that gold too, unless it sets the colour again afterwards.
  s.acc2Col = {232, 180, 70};
}

// ---- the landmarks --------------------------------------------------------------------------

std::map<std::string, Motif> MakeMotifs() {
  // Each entry is a function without captured state that works only on the Scene it gets, so one
  // map serves all pictures. Colours may be set before or after the shapes, since they are read
  // when the motif has returned; cuts, in contrast, depend on the order of the calls.
  std::map<std::string, Motif> m;

  m["statue_of_liberty"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.09f, false);
    auto& k = s.shape;
    // The island reaches 0.005 below the horizon, so no line of sky can show between it and the
    // water. Many motifs below do the same with 0.003 or 0.005.
    k.Poly({{0.28f, G + 0.005f}, {0.72f, G + 0.005f}, {0.67f, G - 0.03f}, {0.33f, G - 0.03f}});
    k.Poly({{0.43f, G - 0.03f}, {0.57f, G - 0.03f}, {0.55f, G - 0.16f}, {0.45f, G - 0.16f}});
    k.Poly({{0.455f, G - 0.16f}, {0.545f, G - 0.16f}, {0.53f, G - 0.31f}, {0.52f, G - 0.36f},
            {0.48f, G - 0.36f}, {0.47f, G - 0.31f}});
    k.Circle(0.5f, G - 0.38f, 0.022f);
    // Seven rays, 0.32 rad apart, around straight up. -pi / 2 points upwards because y grows
    // downwards; the outermost rays stand 0.96 rad, or 55 degrees, from the vertical.
    for (int i = -3; i <= 3; ++i) {
      float a = -kPi / 2 + i * 0.32f;
      k.Line({0.5f, G - 0.39f}, {0.5f + std::cos(a) * 0.045f, G - 0.39f + std::sin(a) * 0.045f},
             0.006f);
    }
    k.Line({0.525f, G - 0.34f}, {0.565f, G - 0.48f}, 0.02f);
    k.Poly({{0.55f, G - 0.48f}, {0.58f, G - 0.48f}, {0.575f, G - 0.5f}, {0.555f, G - 0.5f}});
    k.Rect(0.44f, G - 0.31f, 0.47f, G - 0.25f);
    // The flame is yellow by day through accCol and at night through glowCol, as this scene is not
    // lit; that is why both are set to much the same colour.
    s.accCol = {255, 206, 96};
    s.acc.Ellipse(0.565f, G - 0.515f, 0.011f, 0.018f);
    s.glow.Ellipse(0.565f, G - 0.515f, 0.05f, 0.05f, false, 0.045f);
    s.glowCol = {255, 214, 120};
  };

  m["golden_gate_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.02f, G, 0.5f, 0.11f);
    Hill(s.far, 1.0f, G, 0.6f, 0.08f);
    // With 0.75 the red takes over most of the silhouette. By day under the first sky the dark
    // blue (44, 68, 109) becomes about (158, 71, 63).
    s.tint = {196, 72, 48};
    s.tintAmount = 0.75f;
    auto& k = s.shape;
    for (float x : {0.24f, 0.76f}) {
      k.Rect(x - 0.034f, G - 0.46f, x - 0.018f, G);
      k.Rect(x + 0.018f, G - 0.46f, x + 0.034f, G);
      // Cross beams between the two legs of each tower. The lowest sits above the road, which
      // follows at 0.1 to 0.082.
      for (float y : {0.44f, 0.36f, 0.27f, 0.18f}) k.Rect(x - 0.03f, G - y, x + 0.03f, G - y + 0.014f);
    }
    k.Rect(-0.01f, G - 0.1f, 1.01f, G - 0.082f);
    // Sags by 0.33 from towers at 0.45, so the lowest point is 0.12 above the water and stays just
    // over the road at 0.1. A deeper sag would run the cable through the deck.
    Pts cable = Curve({0.24f, G - 0.45f}, {0.76f, G - 0.45f}, -0.33f);
    k.Polyline(cable, 0.006f);
    // One hanger for each of the 25 points of the curve, down to the middle of the deck.
    for (const auto& p : cable) k.Line(p, {p.x, G - 0.09f}, 0.0025f);
    // The side cables begin outside the picture, at -0.1 and 1.1, so that they cross its edge in
    // the middle of their curve instead of ending there.
    Pts left = Curve({-0.1f, G - 0.13f}, {0.24f, G - 0.45f}, -0.08f, 12);
    Pts right = Curve({0.76f, G - 0.45f}, {1.1f, G - 0.13f}, -0.08f, 12);
    k.Polyline(left, 0.006f);
    k.Polyline(right, 0.006f);
    for (const auto& p : left) k.Line(p, {p.x, G - 0.09f}, 0.0025f);
    for (const auto& p : right) k.Line(p, {p.x, G - 0.09f}, 0.0025f);
  };

  m["grand_canyon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.tint = {180, 92, 58};
    s.tintAmount = 0.65f;
    // Two stepped rims in two layers: the far one stays between 0.23 and 0.28, the near one drops
    // to 0.1, so the far wall shows through the gaps of the near wall.
    s.far.Poly({{-0.01f, G}, {-0.01f, G - 0.26f}, {0.2f, G - 0.26f}, {0.23f, G - 0.23f},
                {0.55f, G - 0.23f}, {0.58f, G - 0.28f}, {0.85f, G - 0.28f}, {0.88f, G - 0.25f},
                {1.01f, G - 0.25f}, {1.01f, G}});
    s.shape.Poly({{-0.01f, G}, {-0.01f, G - 0.19f}, {0.12f, G - 0.19f}, {0.16f, G - 0.12f},
                  {0.3f, G - 0.12f}, {0.34f, G - 0.21f}, {0.46f, G - 0.22f}, {0.5f, G - 0.14f},
                  {0.62f, G - 0.14f}, {0.66f, G - 0.25f}, {0.8f, G - 0.25f}, {0.84f, G - 0.1f},
                  {1.01f, G - 0.1f}, {1.01f, G}});
    s.accCol = {236, 170, 120};
    // Both bands of light rock lie below 0.1, the lowest part of the near rim, so they cross the
    // whole width without ever lying on the sky.
    for (float y : {0.05f, 0.08f}) s.acc.Rect(-0.01f, G - y, 1.01f, G - y + 0.006f);
    // The near edge of the plateau lies below the horizon and would be painted over in shape;
    // hence front and a colour of its own.
    s.front.Poly({{-0.01f, G + 0.3f}, {0.3f, G + 0.18f}, {0.6f, G + 0.22f}, {1.01f, G + 0.12f},
                  {1.01f, G + 0.5f}, {-0.01f, G + 0.5f}});
    s.frontCol = {214, 150, 104};
  };

  m["empire_state_building"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.2f, true);
    auto& k = s.shape;
    // Boxes that narrow upwards, each starting 0.01 inside the one below so that no seam of sky
    // shows between them.
    k.Rect(0.39f, G - 0.3f, 0.61f, G);
    k.Rect(0.42f, G - 0.4f, 0.58f, G - 0.29f);
    k.Rect(0.455f, G - 0.47f, 0.545f, G - 0.39f);
    k.Rect(0.475f, G - 0.52f, 0.525f, G - 0.46f);
    k.Poly({{0.485f, G - 0.52f}, {0.515f, G - 0.52f}, {0.503f, G - 0.6f}, {0.497f, G - 0.6f}});
    k.Rect(0.4985f, G - 0.66f, 0.5015f, G - 0.59f);
    // The window grids cover the two lowest blocks and are inset from the walls. The upper steps
    // stay dark and get the glow at the top instead.
    Windows(s, 0.395f, G - 0.29f, 0.605f, G - 0.01f, 12, 18, 0.5f);
    Windows(s, 0.425f, G - 0.39f, 0.575f, G - 0.3f, 8, 6, 0.6f);
    s.glow.Ellipse(0.5f, G - 0.54f, 0.02f, 0.03f, false, 0.02f);
  };

  m["eiffel_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    // Lit at night: the tower takes a warm floodlight colour and the sparks in acc a pale yellow.
    s.lit = true;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.05f, false);
    Pts left, right;
    // Half the width of the tower at the height share t. The power 2.4 makes the legs swing out:
    // 0.21 at the foot, 0.048 halfway up and 0.01 at the top.
    auto hw = [](float t) { return 0.2f * std::pow(1 - t, 2.4f) + 0.01f; };
    for (int i = 0; i <= 30; ++i) {
      float t = static_cast<float>(i) / 30;
      left.push_back({0.5f - hw(t), G - t * 0.6f});
      right.push_back({0.5f + hw(t), G - t * 0.6f});
    }
    // Up the left side and down the right, so the points form one closed outline; without the
    // reversed order the two sides would cross.
    Pts outline = left;
    outline.insert(outline.end(), right.rbegin(), right.rend());
    auto& k = s.shape;
    k.Poly(outline);
    // The arch between the legs ends at 0.09, below the first platform at 0.11. It must be cut
    // before the platforms are drawn, as they would lose their middle otherwise.
    k.Ellipse(0.5f, G + 0.01f, 0.11f, 0.1f, true);
    // The platform is as wide as the tower at its own height, plus a rim: t = 0.2 stands for 0.2 *
    // 0.6 = 0.12, the height of this bar. The second one pairs t = 0.48 with 0.288 in the same
    // way.
    k.Rect(0.5f - hw(0.2f) - 0.015f, G - 0.125f, 0.5f + hw(0.2f) + 0.015f, G - 0.11f);
    k.Rect(0.5f - hw(0.48f) - 0.01f, G - 0.295f, 0.5f + hw(0.48f) + 0.01f, G - 0.285f);
    // Opens the space between the first and the second platform. It stops at 0.15 and 0.27 and so
    // touches neither of them.
    k.Tri({0.5f - hw(0.27f) + 0.02f, G - 0.15f}, {0.5f + hw(0.27f) - 0.02f, G - 0.15f},
          {0.5f, G - 0.27f}, true);
    k.Rect(0.497f, G - 0.67f, 0.503f, G - 0.58f);
    if (s.night) {
      for (int i = 0; i < 90; ++i) {
        // A random height first and then a random place within 90 percent of the width there, so
        // no spark falls outside the tower.
        float t = s.rng.Uniform() * 0.95f;
        float x = 0.5f + (s.rng.Uniform() * 2 - 1) * hw(t) * 0.9f;
        s.acc.Circle(x, G - t * 0.6f, 0.0022f);
      }
      s.glow.Ellipse(0.5f, G - 0.3f, 0.2f, 0.35f, false, 0.2f);
      s.glow.Ellipse(0.5f, G - 0.64f, 0.03f, 0.03f, false, 0.03f);
    }
  };

  m["louvre"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    // The palace goes into far, so the glass pyramid in shape stands in front of it. Its windows
    // at night still shine from acc.
    Palace(s, s.far, -0.02f, 1.02f, G, 0.11f, 2, false);
    auto& k = s.shape;
    k.Tri({0.27f, G}, {0.73f, G}, {0.5f, G - 0.25f});
    k.Tri({0.06f, G}, {0.18f, G}, {0.12f, G - 0.065f});
    k.Tri({0.82f, G}, {0.94f, G}, {0.88f, G - 0.065f});
    s.accCol = {196, 222, 240};
    // Two sets of lines for the panes: from the tip down to the base, and level ones. The level
    // line at t is 0.23 t wide to each side and 0.25 t below the tip, the same slope as the edges
    // of the pyramid, so it ends exactly on them.
    for (int i = 1; i < 8; ++i) {
      float t = static_cast<float>(i) / 8;
      s.acc.Line({0.5f, G - 0.25f}, {0.27f + 0.46f * t, G}, 0.002f);
      s.acc.Line({0.5f - 0.23f * t, G - 0.25f + 0.25f * t}, {0.5f + 0.23f * t, G - 0.25f + 0.25f * t}, 0.002f);
    }
  };

  m["arc_de_triomphe"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    // The trees leave the middle free, so that the sky and not a dark row shows through the main
    // arch.
    Trees(s, s.far, -0.02f, 0.3f, G, 0.04f);
    Trees(s, s.far, 0.7f, 1.02f, G, 0.04f);
    auto& k = s.shape;
    k.Rect(0.29f, G - 0.36f, 0.71f, G);
    k.Rect(0.28f, G - 0.4f, 0.72f, G - 0.355f);
    k.Rect(0.285f, G - 0.3f, 0.715f, G - 0.29f);
    // The three passages are cut after the cornices. The main one ends at 0.27 and keeps clear of
    // the band at 0.29.
    ArchCut(k, 0.5f, G, 0.15f, 0.27f);
    ArchCut(k, 0.345f, G, 0.04f, 0.12f);
    ArchCut(k, 0.655f, G, 0.04f, 0.12f);
    s.accCol = {236, 226, 206};
    s.acc.Rect(0.28f, G - 0.335f, 0.72f, G - 0.33f);
  };

  m["mont_saint_michel"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    Hill(k, 0.5f, G, 0.56f, 0.13f);
    k.Rect(0.23f, G - 0.05f, 0.77f, G);
    Crenels(k, 0.23f, 0.77f, G - 0.05f, 0.01f, 22);
    for (int i = 0; i < 10; ++i) {
      float x = 0.3f + 0.04f * i;
      // Lets the houses follow the hill. The sine is 0 at its feet, x = 0.22 and 0.78, and 1 in
      // the middle, where h = 0.06 + 0.07 = 0.13 equals the height of the hill. Moving the hill
      // means changing 0.22 and 0.56 here as well.
      float h = 0.06f + 0.07f * std::sin(kPi * (x - 0.22f) / 0.56f);
      k.Rect(x, G - h - 0.03f, x + 0.035f, G);
      k.Tri({x - 0.003f, G - h - 0.03f}, {x + 0.038f, G - h - 0.03f}, {x + 0.0175f, G - h - 0.055f});
    }
    k.Rect(0.44f, G - 0.23f, 0.56f, G - 0.1f);
    k.Rect(0.475f, G - 0.29f, 0.525f, G - 0.2f);
    // The spire counts from the roof of the church at 0.29 up to 0.42, and the thin mast ends at
    // 0.46.
    k.Tri({0.475f, G - 0.29f}, {0.525f, G - 0.29f}, {0.5f, G - 0.42f});
    k.Rect(0.4985f, G - 0.46f, 0.5015f, G - 0.41f);
    Windows(s, 0.3f, G - 0.2f, 0.7f, G - 0.06f, 16, 6, 0.3f);
  };

  m["colosseum"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.tint = {206, 150, 104};
    s.tintAmount = 0.6f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.035f);
    auto& k = s.shape;
    // The outer wall is whole at 0.3 on the left and breaks down in steps on the right, to 0.17 at
    // the edge.
    k.Poly({{0.12f, G}, {0.88f, G}, {0.88f, G - 0.17f}, {0.78f, G - 0.2f}, {0.72f, G - 0.26f},
            {0.6f, G - 0.3f}, {0.12f, G - 0.3f}});
    for (int row = 0; row < 3; ++row) {
      float base = G - 0.012f - row * 0.085f;
      for (int i = 0; i < 10; ++i) {
        float cx = 0.16f + 0.076f * i;
        // The top row stops where the wall has crumbled: at 0.616 an arch still fits, the next at
        // 0.692 would stand in the broken part.
        if (row == 2 && cx > 0.66f) continue;
        ArchCut(k, cx, base, 0.036f, 0.062f);
      }
    }
    // Small square openings under the rim. Cutting where nothing stands has no effect, so the row
    // may run on past the break.
    for (int i = 0; i < 10; ++i) k.Rect(0.14f + 0.06f * i, G - 0.295f, 0.165f + 0.06f * i, G - 0.285f, true);
  };

  m["leaning_tower_of_pisa"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.tint = {236, 226, 208};
    s.tintAmount = 0.5f;
    auto& f = s.far;
    f.Rect(0.0f, G - 0.1f, 0.34f, G);
    f.Tri({0.0f, G - 0.1f}, {0.34f, G - 0.1f}, {0.17f, G - 0.14f});
    Dome(f, 0.2f, G - 0.12f, 0.05f, 0.05f);
    Dome(f, 0.86f, G - 0.05f, 0.09f, 0.08f);
    f.Rect(0.76f, G - 0.05f, 0.96f, G);
    // All parts are built upright and then turned about this one point at the foot, so they lean
    // together as one tower.
    const P pivot{0.52f, G};
    const float lean = 0.07f;
    for (int tier = 0; tier < 7; ++tier) {
      // The tiers are 0.055 apart but 0.05 high; the gap of 0.005 between them draws the dark and
      // light rings of the galleries.
      float y0 = G - tier * 0.055f, y1 = y0 - 0.05f;
      float w = tier == 0 ? 0.07f : 0.064f;
      s.shape.Poly(Rotate({{0.52f - w, y0}, {0.52f + w, y0}, {0.52f + w, y1}, {0.52f - w, y1}}, pivot, lean));
      // Seven narrow slits in each tier leave the columns standing between them. They are turned
      // by the same angle and cut from the tier that was just drawn.
      for (int c = -3; c <= 3; ++c) {
        float cx = 0.52f + c * 0.018f;
        s.shape.Poly(Rotate({{cx - 0.005f, y0 - 0.012f}, {cx + 0.005f, y0 - 0.012f},
                             {cx + 0.005f, y1 + 0.004f}, {cx - 0.005f, y1 + 0.004f}}, pivot, lean), true);
      }
    }
    // The belfry starts above the seven tiers, at 7 * 0.055 = 0.385. It is narrower than they are
    // and ends at 0.435, where the lean has moved it about 0.03 to the right.
    float y = G - 7 * 0.055f;
    s.shape.Poly(Rotate({{0.475f, y + 0.002f}, {0.565f, y + 0.002f}, {0.565f, y - 0.05f}, {0.475f, y - 0.05f}}, pivot, lean));
  };

  m["rialto_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    auto& f = s.far;
    // Fourteen houses, each a little narrower than the step, so a thin line of sky parts them.
    for (float x = -0.02f; x < 1.02f; x += 0.075f) {
      float h = s.rng.Range(0.1f, 0.2f);
      f.Rect(x, G - h, x + 0.072f, G);
      Windows(s, x + 0.006f, G - h + 0.01f, x + 0.066f, G - 0.05f, 4, 5, 0.45f);
    }
    Tower(f, 0.86f, G, 0.04f, 0.3f, 0.06f);
    auto& k = s.shape;
    // The road rises by 0.08 in the middle, from 0.1 to 0.18. Two points below the waterline close
    // the outline into a solid bridge.
    Pts top = Curve({0.12f, G - 0.1f}, {0.88f, G - 0.1f}, 0.08f);
    Pts body = top;
    body.push_back({0.9f, G + 0.005f});
    body.push_back({0.1f, G + 0.005f});
    k.Poly(body);
    // The single arch reaches 0.11 and leaves 0.07 of stone above it at the centre. It has to come
    // before the portico and the shops, which are added afterwards.
    k.Ellipse(0.5f, G + 0.01f, 0.25f, 0.12f, true);
    k.Rect(0.43f, G - 0.26f, 0.57f, G - 0.17f);
    k.Tri({0.42f, G - 0.26f}, {0.58f, G - 0.26f}, {0.5f, G - 0.31f});
    ArchCut(k, 0.5f, G - 0.17f, 0.05f, 0.07f);
    // Shops in mirrored pairs that climb towards the middle: each pair stands 0.055 further in and
    // 0.02 higher than the one before.
    for (int i = 0; i < 4; ++i) {
      float x0 = 0.2f + i * 0.055f, x1 = 0.8f - i * 0.055f;
      float h0 = 0.16f + i * 0.02f;
      k.Rect(x0, G - h0 - 0.025f, x0 + 0.05f, G - h0 + 0.02f);
      k.Rect(x1 - 0.05f, G - h0 - 0.025f, x1, G - h0 + 0.02f);
      ArchCut(k, x0 + 0.025f, G - h0 + 0.02f, 0.025f, 0.035f);
      ArchCut(k, x1 - 0.025f, G - h0 + 0.02f, 0.025f, 0.035f);
    }
    // The boat floats on the water below the horizon, so it goes into front. No frontCol is set,
    // which gives a darker shade of the water.
    s.front.Poly({{0.15f, G + 0.18f}, {0.2f, G + 0.2f}, {0.5f, G + 0.205f}, {0.55f, G + 0.17f},
                  {0.5f, G + 0.19f}, {0.2f, G + 0.19f}});
    s.front.Line({0.45f, G + 0.19f}, {0.48f, G + 0.12f}, 0.004f);
  };

  m["florence_cathedral"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {178, 96, 72};
    s.tintAmount = 0.4f;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.07f, false);
    // The hills start 0.05 above the horizon, so they rise behind the roofs of the skyline in the
    // same layer.
    Ridge(s, s.far, G - 0.05f, 0.06f, 0.3f, 2);
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.15f, 0.82f, G);
    k.Rect(0.4f, G - 0.22f, 0.66f, G - 0.14f);
    // The dome begins 0.005 inside its drum and ends at 0.385; the lantern starts at 0.38 for the
    // same reason.
    Dome(k, 0.53f, G - 0.215f, 0.125f, 0.17f);
    k.Rect(0.515f, G - 0.42f, 0.545f, G - 0.38f);
    Cone(k, 0.53f, G - 0.418f, 0.036f, 0.04f);
    // A roof height of 0 gives the flat top of the bell tower; the wider slab that follows is its
    // cornice.
    Tower(k, 0.17f, G, 0.06f, 0.41f, 0.0f);
    k.Rect(0.135f, G - 0.42f, 0.205f, G - 0.405f);
    for (int i = 0; i < 3; ++i) ArchCut(k, 0.17f, G - 0.26f - i * 0.04f, 0.022f, 0.03f);
    s.accCol = {246, 236, 220};
    // The values are shares of a half turn, so the three ribs start at 63, 108 and 153 degrees
    // along the dome and meet at its top.
    for (float a : {0.35f, 0.6f, 0.85f}) {
      float x = 0.53f + 0.125f * std::cos(kPi * a);
      s.acc.Line({x, G - 0.215f - 0.17f * std::sin(kPi * a) * 0.15f}, {0.53f, G - 0.38f}, 0.003f);
    }
  };

  m["sydney_opera_house"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.accCol = {250, 248, 240};
    auto& k = s.shape;
    k.Rect(0.1f, G - 0.06f, 0.92f, G + 0.005f);
    struct Sail {
      float x0, x1, h;
    };
    // Each sail is drawn twice: dark in shape, and again in acc with an inset of 0.006, white by
    // day. The rim that stays uncovered separates sails that overlap.
    for (Sail sl : {Sail{0.14f, 0.36f, 0.2f}, Sail{0.26f, 0.5f, 0.26f}, Sail{0.4f, 0.6f, 0.2f},
                    Sail{0.55f, 0.78f, 0.24f}, Sail{0.68f, 0.88f, 0.17f}}) {
      Sails(k, sl.x0, sl.x1, G - 0.055f, sl.h, 0);
      Sails(s.acc, sl.x0, sl.x1, G - 0.06f, sl.h, 0.006f);
    }
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.06f, false);
  };

  m["sydney_harbour_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.16f, true);
    auto& k = s.shape;
    // The outer curve peaks at 0.12 + 0.26 = 0.38 and the inner at 0.3. Both have 25 points, which
    // is what allows the struts to join inner[i] with outer[i].
    Pts outer = Curve({0.1f, G - 0.12f}, {0.9f, G - 0.12f}, 0.26f);
    Pts inner = Curve({0.15f, G - 0.12f}, {0.85f, G - 0.12f}, 0.18f);
    Pts band = outer;
    // The inner curve is added backwards, so the outline runs over the arch and back beneath it
    // and encloses just the band between them.
    band.insert(band.end(), inner.rbegin(), inner.rend());
    k.Poly(band);
    for (size_t i = 0; i < inner.size(); i += 2) k.Line(inner[i], outer[i], 0.003f);
    k.Rect(-0.01f, G - 0.13f, 1.01f, G - 0.11f);
    for (size_t i = 3; i + 3 < inner.size(); ++i)
      if (inner[i].y < G - 0.13f) k.Line(inner[i], {inner[i].x, G - 0.12f}, 0.002f);
    k.Rect(0.04f, G - 0.24f, 0.13f, G);
    k.Rect(0.87f, G - 0.24f, 0.96f, G);
    // Lamps follow the outer edge of the arch at every second point, where the struts end.
    Pts lamps;
    for (size_t i = 0; i < outer.size(); i += 2) lamps.push_back(outer[i]);
    Lights(s, lamps);
  };

  m["uluru"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.tint = {196, 88, 48};
    s.tintAmount = 0.75f;
    s.clouds = false;
    s.shape.Poly({{0.06f, G + 0.005f}, {0.1f, G - 0.08f}, {0.16f, G - 0.14f}, {0.26f, G - 0.165f},
                  {0.5f, G - 0.175f}, {0.72f, G - 0.17f}, {0.84f, G - 0.13f}, {0.9f, G - 0.07f},
                  {0.94f, G + 0.005f}});
    // Grooves down the face. A cut in shape lets the far layer and the sky show, so they come out
    // light by day and not as dark cracks.
    for (float x : {0.3f, 0.45f, 0.62f, 0.76f}) s.shape.Line({x, G - 0.16f}, {x + 0.02f, G}, 0.006f, true);
    for (int i = 0; i < 14; ++i) {
      float x = s.rng.Uniform();
      // Bushes on the plain lie 0.03 to 0.08 below the horizon and therefore belong in front.
      s.front.Ellipse(x, G + 0.03f + s.rng.Uniform() * 0.05f, 0.03f, 0.012f);
    }
    s.frontCol = {150, 140, 80};
  };

  m["great_barrier_reef"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    // The island is a flat ellipse around the horizon: its upper half shows, its lower half is
    // covered by the water. The palms start inside it.
    k.Ellipse(0.55f, G, 0.2f, 0.025f);
    Palm(k, 0.5f, G - 0.015f, 0.14f, -0.03f);
    Palm(k, 0.58f, G - 0.015f, 0.11f, 0.03f);
    Palm(k, 0.64f, G - 0.01f, 0.08f, 0.02f);
    s.far.Ellipse(0.12f, G, 0.12f, 0.012f);
    // Turquoise shallows on the water come from soft ellipses in front, in a colour far from the
    // default dark shade.
    s.frontCol = {92, 206, 204};
    for (int i = 0; i < 9; ++i)
      s.front.Ellipse(s.rng.Uniform(), G + 0.05f + s.rng.Uniform() * 0.25f, s.rng.Range(0.06f, 0.14f),
                      s.rng.Range(0.012f, 0.03f), false, 0.03f);
    s.accCol = {248, 240, 214};
    s.acc.Ellipse(0.55f, G - 0.003f, 0.17f, 0.008f);
  };

  m["cn_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.2f, true);
    auto& k = s.shape;
    // The shaft ends at 0.45, the pod sits at 0.4 and the mast reaches 0.65. The lamp at 0.64
    // below marks its tip and has to move with these numbers.
    Needle(k, 0.5f, G, 0.07f, 0.45f, 0.4f, 0.055f, 0.2f);
    k.Rect(0.455f, G - 0.42f, 0.545f, G - 0.385f);
    k.Ellipse(0.5f, G - 0.47f, 0.02f, 0.01f);
    Dome(k, 0.7f, G, 0.09f, 0.05f);
    if (s.night) {
      s.acc.Rect(0.448f, G - 0.405f, 0.552f, G - 0.398f);
      s.glow.Ellipse(0.5f, G - 0.4f, 0.1f, 0.05f, false, 0.08f);
      Lights(s, {{0.5f, G - 0.64f}});
    }
  };

  m["niagara_falls"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    // The cliff is 0.12 high, and both the trees and the skyline use its edge as their base, not
    // the horizon.
    k.Rect(-0.01f, G - 0.12f, 1.01f, G);
    Trees(s, k, -0.02f, 1.02f, G - 0.12f, 0.03f);
    Skyline(s, s.far, 0.0f, 0.4f, G - 0.12f, 0.04f, 0.12f, false);
    s.accCol = {236, 246, 250};
    s.acc.Poly({{0.15f, G - 0.125f}, {0.85f, G - 0.125f}, {0.88f, G + 0.003f}, {0.12f, G + 0.003f}});
    for (int i = 0; i < 26; ++i) {
      float x = 0.16f + 0.027f * i;
      // Takes thin lines out of the water in acc, so that the dark cliff in shape shows through as
      // streaks.
      s.acc.Line({x, G - 0.11f}, {x + 0.004f, G}, 0.003f, true);
    }
    s.glowCol = {255, 255, 255};
    // Six soft spots along the foot, 0.12 apart and 0.1 in radius, merge into one bank of mist.
    for (int i = 0; i < 6; ++i) s.glow.Ellipse(0.2f + 0.12f * i, G + 0.01f, 0.1f, 0.05f, false, 0.06f);
  };

  m["lake_louise"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // Three snow mountains in far. The trees stand left and right in shape and leave 0.3 to 0.72
    // open, where the lake reflects the middle peak.
    Peak(s, s.far, 0.5f, G, 0.7f, 0.38f, true);
    Peak(s, s.far, 0.15f, G, 0.5f, 0.28f, true);
    Peak(s, s.far, 0.88f, G, 0.5f, 0.3f, true);
    Pines(s, s.shape, -0.02f, 0.3f, G + 0.005f, 0.16f);
    Pines(s, s.shape, 0.72f, 1.02f, G + 0.005f, 0.16f);
    // A low bank under the trees, so that no water shows between the trunks.
    s.shape.Rect(-0.02f, G - 0.02f, 0.3f, G + 0.005f);
    s.shape.Rect(0.72f, G - 0.02f, 1.02f, G + 0.005f);
  };

  m["chateau_frontenac"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {130, 80, 70};
    s.tintAmount = 0.35f;
    auto& k = s.shape;
    k.Poly({{0.0f, G}, {0.0f, G - 0.08f}, {0.85f, G - 0.08f}, {1.0f, G - 0.02f}, {1.0f, G}});
    k.Rect(0.25f, G - 0.2f, 0.75f, G - 0.07f);
    k.Poly({{0.24f, G - 0.2f}, {0.76f, G - 0.2f}, {0.72f, G - 0.25f}, {0.28f, G - 0.25f}});
    // The roof width is given here and below, as the default of 1.15 shaft widths would differ
    // from these steep roofs.
    Tower(k, 0.5f, G - 0.2f, 0.1f, 0.16f, 0.11f, 0.12f);
    for (float x : {0.25f, 0.36f, 0.64f, 0.75f}) Tower(k, x, G - 0.07f, 0.04f, 0.2f, 0.07f, 0.05f);
    Windows(s, 0.26f, G - 0.19f, 0.74f, G - 0.09f, 18, 4, 0.5f);
    // By day the windows are holes in the wall; at night the call above has already placed lights
    // instead. Doing both would punch sky into the lit front.
    if (!s.night)
      for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 14; ++i)
          k.Rect(0.28f + i * 0.032f, G - 0.18f + j * 0.03f, 0.29f + i * 0.032f, G - 0.165f + j * 0.03f, true);
  };

  m["big_ben"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    auto& k = s.shape;
    k.Rect(0.3f, G - 0.16f, 1.02f, G);
    for (int i = 0; i < 18; ++i) k.Tri({0.31f + i * 0.04f, G - 0.16f}, {0.325f + i * 0.04f, G - 0.16f}, {0.3175f + i * 0.04f, G - 0.2f});
    Tower(k, 0.92f, G, 0.08f, 0.3f, 0.06f, 0.09f);
    // The clock tower is built of overlapping boxes up to 0.53 and a spire from there to 0.66. Its
    // head, from 0.39 to 0.49, is wider than the shaft and carries the dial at 0.44.
    k.Rect(0.2f, G - 0.4f, 0.3f, G);
    k.Rect(0.19f, G - 0.49f, 0.31f, G - 0.39f);
    k.Rect(0.2f, G - 0.53f, 0.3f, G - 0.485f);
    k.Tri({0.195f, G - 0.53f}, {0.305f, G - 0.53f}, {0.25f, G - 0.66f});
    k.Rect(0.248f, G - 0.7f, 0.252f, G - 0.65f);
    s.accCol = {250, 246, 226};
    s.acc.Circle(0.25f, G - 0.44f, 0.038f);
    // The hands need a second layer: acc2 lies above acc, so they stay visible on the face at day
    // and night. The long one points up and the short one right.
    s.acc2Col = {70, 56, 44};
    s.acc2.Line({0.25f, G - 0.44f}, {0.25f, G - 0.468f}, 0.004f);
    s.acc2.Line({0.25f, G - 0.44f}, {0.268f, G - 0.44f}, 0.004f);
    Windows(s, 0.32f, G - 0.14f, 0.86f, G - 0.02f, 24, 4, 0.5f);
    if (s.night) s.glow.Ellipse(0.25f, G - 0.44f, 0.08f, 0.08f, false, 0.07f);
  };

  m["tower_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.04f, 0.14f, false);
    auto& k = s.shape;
    // Both towers come from one pass: a body, two corner turrets, a steep roof, and openings for
    // the road and for a window.
    for (float x : {0.3f, 0.7f}) {
      k.Rect(x - 0.055f, G - 0.36f, x + 0.055f, G);
      for (float dx : {-0.05f, 0.05f}) {
        k.Rect(x + dx - 0.012f, G - 0.42f, x + dx + 0.012f, G - 0.35f);
        Cone(k, x + dx, G - 0.418f, 0.03f, 0.04f);
      }
      Cone(k, x, G - 0.358f, 0.07f, 0.09f);
      // The passage stands on the road at 0.12, not on the water. Its top at 0.26 ends just above
      // the foot of the small window at 0.25.
      PointedArchCut(k, x, G - 0.12f, 0.05f, 0.14f);
      PointedArchCut(k, x, G - 0.25f, 0.02f, 0.06f);
    }
    k.Rect(0.355f, G - 0.33f, 0.645f, G - 0.31f);
    k.Rect(0.355f, G - 0.295f, 0.645f, G - 0.28f);
    k.Rect(-0.01f, G - 0.12f, 1.01f, G - 0.1f);
    k.Polyline(Curve({0.355f, G - 0.3f}, {-0.02f, G - 0.12f}, 0.04f, 12), 0.008f);
    k.Polyline(Curve({0.645f, G - 0.3f}, {1.02f, G - 0.12f}, 0.04f, 12), 0.008f);
    s.accCol = {140, 190, 225};
    s.acc.Rect(0.355f, G - 0.326f, 0.645f, G - 0.32f);
  };

  m["stonehenge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Hill(s.far, 0.2f, G, 0.9f, 0.06f);
    Hill(s.far, 0.85f, G, 0.8f, 0.05f);
    auto& k = s.shape;
    float xs[] = {0.14f, 0.23f, 0.34f, 0.43f, 0.55f, 0.64f, 0.76f, 0.85f};
    for (int i = 0; i < 8; ++i) {
      // The stones with index 2 and 3 are 0.17 high and carry the tall lintel at 0.17 to 0.2. The
      // others alternate between 0.12 and 0.14, and their lintels begin at 0.125.
      float h = (i == 2 || i == 3) ? 0.17f : 0.12f + 0.02f * (i % 2);
      float x = xs[i];
      k.Poly({{x - 0.028f, G + 0.003f}, {x + 0.028f, G + 0.003f}, {x + 0.024f, G - h}, {x - 0.022f, G - h - 0.004f}});
    }
    k.Rect(0.105f, G - 0.15f, 0.26f, G - 0.125f);
    k.Rect(0.3f, G - 0.2f, 0.47f, G - 0.17f);
    k.Rect(0.6f, G - 0.15f, 0.79f, G - 0.125f);
    k.Poly({{0.88f, G + 0.003f}, {0.98f, G - 0.02f}, {0.99f, G - 0.005f}, {0.9f, G + 0.01f}});
    // A fallen stone: 0.35 rad, about 20 degrees, tilts it to the right around its lower right
    // corner.
    k.Poly(Rotate({{0.47f, G + 0.003f}, {0.52f, G + 0.003f}, {0.52f, G - 0.1f}, {0.47f, G - 0.1f}}, {0.52f, G}, 0.35f));
  };

  m["edinburgh_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.06f, false);
    auto& k = s.shape;
    k.Poly({{0.02f, G}, {0.12f, G - 0.08f}, {0.2f, G - 0.11f}, {0.3f, G - 0.15f}, {0.75f, G - 0.16f},
            {0.86f, G - 0.1f}, {0.95f, G - 0.04f}, {0.98f, G}});
    // The walls start inside the rock outline, so that their foot follows the uneven top of the
    // crag without gaps. The towers in turn start inside the walls.
    k.Rect(0.22f, G - 0.22f, 0.8f, G - 0.12f);
    Crenels(k, 0.22f, 0.8f, G - 0.22f, 0.015f, 18);
    k.Rect(0.3f, G - 0.3f, 0.42f, G - 0.2f);
    Crenels(k, 0.3f, 0.42f, G - 0.3f, 0.015f, 5);
    k.Rect(0.58f, G - 0.34f, 0.7f, G - 0.2f);
    k.Tri({0.57f, G - 0.34f}, {0.71f, G - 0.34f}, {0.64f, G - 0.38f});
    Tower(k, 0.5f, G - 0.2f, 0.03f, 0.13f, 0.04f, 0.04f);
    Windows(s, 0.23f, G - 0.2f, 0.79f, G - 0.13f, 20, 3, 0.4f);
  };

  m["sagrada_familia"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {196, 160, 120};
    s.tintAmount = 0.35f;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.08f, false);
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.18f, 0.78f, G);
    struct Sp {
      float x, h, w;
    };
    // x, height and width of the spires, rising towards the centre. Heights count from the
    // horizon, not from the top of the nave.
    for (Sp sp : {Sp{0.27f, 0.38f, 0.045f}, Sp{0.34f, 0.44f, 0.048f}, Sp{0.42f, 0.48f, 0.05f},
                  Sp{0.5f, 0.58f, 0.07f}, Sp{0.58f, 0.48f, 0.05f}, Sp{0.66f, 0.44f, 0.048f},
                  Sp{0.73f, 0.38f, 0.045f}}) {
      k.Poly({{sp.x - sp.w / 2, G - 0.17f}, {sp.x + sp.w / 2, G - 0.17f}, {sp.x + sp.w * 0.12f, G - sp.h},
              {sp.x - sp.w * 0.12f, G - sp.h}});
      k.Ellipse(sp.x, G - sp.h - 0.008f, sp.w * 0.18f, 0.012f);
      // Five slits are spread over the part above 0.2. For the tallest spire they are (0.58 -
      // 0.22) / 5 = 0.072 apart, for the lowest 0.032.
      for (int i = 0; i < 5; ++i)
        k.Rect(sp.x - 0.003f, G - 0.2f - i * (sp.h - 0.22f) / 5, sp.x + 0.003f, G - 0.19f - i * (sp.h - 0.22f) / 5, true);
    }
    k.Line({0.85f, G}, {0.85f, G - 0.5f}, 0.006f);
    k.Line({0.72f, G - 0.49f}, {0.95f, G - 0.49f}, 0.005f);
    k.Line({0.85f, G - 0.53f}, {0.74f, G - 0.49f}, 0.002f);
    for (int i = 0; i < 6; ++i) PointedArchCut(k, 0.28f + 0.088f * i, G, 0.03f, 0.09f);
  };

  m["alhambra"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.lit = true;
    Peak(s, s.far, 0.3f, G - 0.02f, 0.8f, 0.22f, true);
    Peak(s, s.far, 0.8f, G - 0.02f, 0.7f, 0.18f, true);
    auto& k = s.shape;
    k.Rect(0.08f, G - 0.13f, 0.92f, G - 0.04f);
    Crenels(k, 0.08f, 0.92f, G - 0.13f, 0.012f, 30);
    for (float x : {0.12f, 0.3f, 0.52f, 0.7f, 0.86f}) {
      // The comparison is exact because both sides are the same literal. If the position of the
      // tall tower changes in the list, it has to change here too.
      float h = x == 0.52f ? 0.26f : 0.19f;
      k.Rect(x - 0.035f, G - h, x + 0.035f, G - 0.05f);
      Crenels(k, x - 0.035f, x + 0.035f, G - h, 0.012f, 4);
      for (int i = 0; i < 2; ++i) PointedArchCut(k, x - 0.012f + 0.024f * i, G - h + 0.06f, 0.01f, 0.025f);
    }
    // The walls end 0.04 above the horizon; this strip in the far layer closes the space beneath
    // them.
    s.far.Rect(-0.01f, G - 0.05f, 1.01f, G);
    // The trees in front start below the horizon and reach up over the foot of the hill, as front
    // lies above all building layers.
    Trees(s, s.front, -0.02f, 1.02f, G + 0.03f, 0.035f);
    s.frontCol = {70, 110, 70};
    if (s.night) s.glow.Ellipse(0.5f, G - 0.12f, 0.5f, 0.1f, false, 0.1f);
  };

  m["royal_palace_of_madrid"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {230, 222, 206};
    s.tintAmount = 0.5f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.03f);
    // Three rows of windows in 0.2 put the lowest at 0.07 to 0.054 above the ground, clear of the
    // plinth of 0.03 that follows and would fill them.
    Palace(s, s.shape, 0.1f, 0.9f, G, 0.2f, 3, true);
    s.shape.Rect(0.06f, G - 0.03f, 0.94f, G);
  };

  m["plaza_de_espana"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {190, 110, 80};
    s.tintAmount = 0.45f;
    auto& k = s.shape;
    k.Rect(0.0f, G - 0.1f, 1.0f, G);
    // Twenty arches 0.05 apart, the first centred at 0.025, fill the width from edge to edge.
    for (int i = 0; i < 20; ++i) ArchCut(k, 0.025f + 0.05f * i, G, 0.03f, 0.06f);
    k.Rect(0.35f, G - 0.15f, 0.65f, G - 0.09f);
    for (float x : {0.12f, 0.88f}) {
      k.Rect(x - 0.04f, G - 0.34f, x + 0.04f, G);
      k.Rect(x - 0.03f, G - 0.41f, x + 0.03f, G - 0.33f);
      k.Rect(x - 0.02f, G - 0.46f, x + 0.02f, G - 0.4f);
      Dome(k, x, G - 0.458f, 0.018f, 0.025f);
      k.Rect(x - 0.002f, G - 0.51f, x + 0.002f, G - 0.48f);
      ArchCut(k, x, G - 0.35f, 0.02f, 0.04f);
    }
    s.accCol = {240, 200, 110};
    // The curve is used as a filled outline: the straight line from its end back to its start is
    // the underside, so it becomes a low humped bridge over the canal.
    s.front.Poly(Curve({0.2f, G + 0.05f}, {0.8f, G + 0.05f}, 0.04f));
    s.frontCol = {180, 120, 90};
  };

  m["brandenburg_gate"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.035f);
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.04f, 0.78f, G);
    // Six columns from 0.04 to 0.24; the beam above starts at 0.235, so the capitals disappear
    // into it.
    Columns(k, 0.23f, 0.77f, G - 0.04f, 0.2f, 6, 0.03f);
    k.Rect(0.21f, G - 0.3f, 0.79f, G - 0.235f);
    k.Rect(0.38f, G - 0.34f, 0.62f, G - 0.295f);
    k.Rect(0.44f, G - 0.375f, 0.56f, G - 0.34f);
    k.Ellipse(0.47f, G - 0.39f, 0.02f, 0.014f);
    k.Ellipse(0.53f, G - 0.39f, 0.02f, 0.014f);
    k.Rect(0.497f, G - 0.42f, 0.503f, G - 0.37f);
    k.Ellipse(0.5f, G - 0.42f, 0.012f, 0.006f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.18f, 0.35f, 0.2f, false, 0.15f);
  };

  m["neuschwanstein_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Peak(s, s.far, 0.25f, G, 0.8f, 0.34f, true);
    Peak(s, s.far, 0.8f, G, 0.7f, 0.28f, true);
    auto& k = s.shape;
    Hill(k, 0.5f, G, 0.7f, 0.1f);
    k.Rect(0.32f, G - 0.26f, 0.62f, G - 0.08f);
    k.Tri({0.31f, G - 0.26f}, {0.63f, G - 0.26f}, {0.47f, G - 0.31f});
    Tower(k, 0.6f, G - 0.08f, 0.06f, 0.32f, 0.1f, 0.07f);
    Tower(k, 0.35f, G - 0.08f, 0.04f, 0.24f, 0.07f, 0.05f);
    Tower(k, 0.7f, G - 0.06f, 0.035f, 0.16f, 0.06f, 0.045f);
    Tower(k, 0.27f, G - 0.06f, 0.03f, 0.13f, 0.05f, 0.04f);
    Tower(k, 0.47f, G - 0.26f, 0.02f, 0.06f, 0.04f, 0.028f);
    // These windows are cut at night as well and show the mountains behind the walls.
    for (int j = 0; j < 3; ++j)
      for (int i = 0; i < 8; ++i)
        k.Rect(0.34f + i * 0.033f, G - 0.24f + j * 0.05f, 0.35f + i * 0.033f, G - 0.22f + j * 0.05f, true);
    // The trees rise from 0.03 below the horizon to at most 0.07 above it and hide the foot of the
    // castle hill.
    Pines(s, s.front, -0.02f, 1.02f, G + 0.03f, 0.1f);
    s.frontCol = {70, 110, 80};
  };

  m["cologne_cathedral"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.08f, false);
    auto& k = s.shape;
    k.Rect(0.2f, G - 0.2f, 0.82f, G);
    k.Tri({0.45f, G - 0.2f}, {0.82f, G - 0.2f}, {0.63f, G - 0.26f});
    for (float x : {0.33f, 0.47f}) {
      k.Rect(x - 0.05f, G - 0.34f, x + 0.05f, G);
      // The spires take up almost half the height, from 0.338 to 0.6, and overlap their towers by
      // 0.002.
      k.Tri({x - 0.05f, G - 0.338f}, {x + 0.05f, G - 0.338f}, {x, G - 0.6f});
      for (float dx : {-0.045f, 0.045f}) Cone(k, x + dx, G - 0.33f, 0.014f, 0.07f);
      for (int i = 0; i < 3; ++i) PointedArchCut(k, x, G - 0.04f - i * 0.1f, 0.03f, 0.08f);
    }
    for (int i = 0; i < 6; ++i) Cone(k, 0.56f + i * 0.045f, G - 0.198f, 0.012f, 0.06f);
    for (int i = 0; i < 6; ++i) PointedArchCut(k, 0.56f + i * 0.045f, G - 0.04f, 0.02f, 0.1f);
    // The railway bridge lies on the river in front of the church, so it is in front, with four
    // low arches of 0.25 each that together span the picture.
    s.front.Rect(-0.01f, G + 0.06f, 1.01f, G + 0.075f);
    for (int i = 0; i < 4; ++i) s.front.Polyline(Curve({0.25f * i, G + 0.06f}, {0.25f * (i + 1), G + 0.06f}, 0.05f, 10), 0.006f);
  };

  m["berlin_tv_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.04f, 0.12f, false);
    auto& k = s.shape;
    k.Poly({{0.48f, G}, {0.52f, G}, {0.508f, G - 0.36f}, {0.492f, G - 0.36f}});
    k.Circle(0.5f, G - 0.38f, 0.055f);
    k.Rect(0.49f, G - 0.44f, 0.51f, G - 0.41f);
    k.Rect(0.496f, G - 0.62f, 0.504f, G - 0.43f);
    k.Rect(0.38f, G - 0.05f, 0.62f, G);
    s.accCol = {236, 236, 240};
    // Light bands on the antenna, 0.025 long at every 0.05, leave equal dark ones between them.
    for (int i = 0; i < 3; ++i) s.acc.Rect(0.4965f, G - 0.6f + i * 0.05f, 0.5035f, G - 0.575f + i * 0.05f);
    s.acc.Rect(0.445f, G - 0.39f, 0.555f, G - 0.382f);
  };

  m["mount_fuji"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.clouds = false;
    // The flanks follow t to the power 1.6, flat at the foot and steeper towards the top. The
    // right one is the mirror image, 1.1 - 0.5 t, and the summit between them is a flat edge from
    // 0.44 to 0.56.
    Pts fuji{{-0.1f, G + 0.005f}};
    for (int i = 0; i <= 20; ++i) {
      float t = static_cast<float>(i) / 20;
      fuji.push_back({-0.1f + 0.5f * t, G - 0.36f * std::pow(t, 1.6f)});
    }
    fuji.push_back({0.44f, G - 0.375f});
    fuji.push_back({0.56f, G - 0.375f});
    for (int i = 20; i >= 0; --i) {
      float t = static_cast<float>(i) / 20;
      fuji.push_back({1.1f - 0.5f * t, G - 0.36f * std::pow(t, 1.6f)});
    }
    fuji.push_back({1.1f, G + 0.005f});
    s.far.Poly(fuji);
    // As in Peak: by day snow is an accent, at night it has to avoid the layer that carries the
    // lights.
    Mask& snow = s.night ? s.acc2 : s.acc;
    snow.Poly({{0.33f, G - 0.25f}, {0.4f, G - 0.36f}, {0.44f, G - 0.375f}, {0.56f, G - 0.375f},
               {0.6f, G - 0.36f}, {0.67f, G - 0.25f}, {0.62f, G - 0.27f}, {0.58f, G - 0.23f},
               {0.54f, G - 0.28f}, {0.5f, G - 0.24f}, {0.46f, G - 0.29f}, {0.41f, G - 0.24f},
               {0.37f, G - 0.27f}});
    Hill(s.shape, 0.12f, G, 0.4f, 0.06f);
    // Five tiers in 0.24 are about 0.043 high each. The pagoda starts at 0.04, inside the hill of
    // 0.06, since its base would hang over the slope otherwise.
    Pagoda(s.shape, 0.16f, G - 0.04f, 0.12f, 0.24f, 5);
    s.frontCol = {244, 180, 196};
    for (int i = 0; i < 16; ++i)
      s.front.Ellipse(0.62f + s.rng.Uniform() * 0.4f, G - 0.05f - s.rng.Uniform() * 0.12f, 0.03f, 0.025f);
    s.front.Line({0.8f, G + 0.01f}, {0.76f, G - 0.1f}, 0.01f);
  };

  m["tokyo_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    s.tint = {250, 120, 60};
    s.tintAmount = 0.55f;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.16f, true);
    // Half the width at the height share t: 0.138 at the foot, 0.054 in the middle and 0.008 at
    // the top. The outline turns t into 0.55 t of height.
    auto hw = [](float t) { return 0.13f * std::pow(1 - t, 1.5f) + 0.008f; };
    Pts out;
    for (int i = 0; i <= 20; ++i) out.push_back({0.5f - hw(i / 20.f), G - 0.55f * i / 20.f});
    for (int i = 20; i >= 0; --i) out.push_back({0.5f + hw(i / 20.f), G - 0.55f * i / 20.f});
    auto& k = s.shape;
    k.Poly(out);
    k.Ellipse(0.5f, G + 0.01f, 0.07f, 0.07f, true);
    // The decks use the tower's width at their own height: t = 0.3 is 0.165, the middle of this
    // bar, and t = 0.6 is 0.33.
    k.Rect(0.5f - hw(0.3f) - 0.015f, G - 0.18f, 0.5f + hw(0.3f) + 0.015f, G - 0.15f);
    k.Rect(0.5f - hw(0.6f) - 0.01f, G - 0.345f, 0.5f + hw(0.6f) + 0.01f, G - 0.325f);
    k.Rect(0.497f, G - 0.64f, 0.503f, G - 0.54f);
    // Slanted cuts stand for the lattice. They stop at t = 0.27, or 0.1485, just below the first
    // deck at 0.15, which therefore stays whole.
    for (int i = 1; i < 9; ++i) {
      float t0 = 0.03f * i, t1 = t0 + 0.03f;
      k.Line({0.5f - hw(t0), G - 0.55f * t0}, {0.5f + hw(t1), G - 0.55f * t1}, 0.002f, true);
    }
    if (s.night) s.glow.Ellipse(0.5f, G - 0.28f, 0.16f, 0.32f, false, 0.16f);
  };

  m["fushimi_inari"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.accCol = {220, 76, 44};
    Trees(s, s.far, -0.02f, 1.02f, G - 0.02f, 0.05f);
    Trees(s, s.shape, -0.02f, 0.2f, G, 0.06f);
    Trees(s, s.shape, 0.8f, 1.02f, G, 0.06f);
    // Six gates around one centre, each 0.16 wider and 0.02 lower than the next smaller one, give
    // the look into a tunnel. They share one mask and one colour, so the order of drawing makes no
    // difference.
    for (int i = 5; i >= 0; --i) {
      float sc = 0.22f + 0.16f * i;
      Torii(s.acc, 0.5f, G + 0.02f * i, sc, sc * 0.75f);
    }
  };

  m["himeji_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.04f);
    auto& k = s.shape;
    k.Poly({{0.22f, G}, {0.78f, G}, {0.72f, G - 0.08f}, {0.28f, G - 0.08f}});
    s.accCol = {246, 244, 238};
    float y = G - 0.08f;
    float w = 0.44f;
    // White walls in acc and dark roofs in shape. Each storey starts 0.02 above the last wall and
    // is 0.84 times as wide, so five storeys narrow from 0.44 to about 0.22.
    for (int i = 0; i < 5; ++i) {
      float th = 0.06f - i * 0.004f;
      s.acc.Rect(0.5f - w * 0.4f, y - th, 0.5f + w * 0.4f, y);
      PagodaRoof(k, 0.5f, y - th + 0.004f, w, 0.03f);
      // Every second storey carries a gable that rises above its roof; as the walls lie in a
      // higher layer, the next storey covers its middle part.
      if (i % 2 == 1) k.Tri({0.5f - 0.06f, y - th - 0.015f}, {0.5f + 0.06f, y - th - 0.015f}, {0.5f, y - th - 0.05f});
      y -= th + 0.02f;
      w *= 0.84f;
    }
    s.acc.Rect(0.37f, G - 0.2f, 0.44f, G - 0.1f);
  };

  m["great_wall"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Ridge(s, s.far, G, 0.26f, 0.2f, 3);
    Ridge(s, s.shape, G, 0.12f, 0.15f, 2);
    s.tint = {70, 120, 80};
    s.tintAmount = 0.55f;
    s.accCol = {226, 206, 170};
    Pts path;
    for (int i = 0; i <= 40; ++i) {
      float x = static_cast<float>(i) / 40;
      // Two waves of different length give the wall its course. It is stored as points because the
      // battlements and the towers stand on the same line.
      path.push_back({x, G - 0.2f + 0.1f * std::sin(x * 5.5f + 0.6f) + 0.03f * std::sin(x * 13)});
    }
    s.acc.Polyline(path, 0.018f);
    for (size_t i = 0; i < path.size(); i += 2) s.acc.Rect(path[i].x - 0.004f, path[i].y - 0.018f, path[i].x + 0.004f, path[i].y);
    // Watchtowers at fixed points of the path. With 41 points, index 6, 19 and 33 mean x = 0.15,
    // 0.475 and 0.825; fewer points would need other numbers.
    for (size_t i : {size_t{6}, size_t{19}, size_t{33}}) {
      P p = path[i];
      s.acc.Rect(p.x - 0.03f, p.y - 0.07f, p.x + 0.03f, p.y + 0.01f);
      s.acc.Poly({{p.x - 0.035f, p.y - 0.07f}, {p.x + 0.035f, p.y - 0.07f}, {p.x + 0.02f, p.y - 0.09f}, {p.x - 0.02f, p.y - 0.09f}});
    }
  };

  m["forbidden_city"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {170, 48, 36};
    s.tintAmount = 0.6f;
    s.accCol = {236, 186, 70};
    auto& k = s.shape;
    s.far.Rect(0.1f, G - 0.06f, 0.9f, G);
    s.far.Rect(0.16f, G - 0.1f, 0.84f, G - 0.055f);
    k.Rect(0.24f, G - 0.22f, 0.76f, G - 0.09f);
    // Eleven gaps leave the red columns standing between them. They stop at 0.1, the top of the
    // terrace behind, so its edge looks like the floor of the hall.
    for (int i = 0; i < 11; ++i) k.Rect(0.26f + i * 0.045f, G - 0.2f, 0.285f + i * 0.045f, G - 0.1f, true);
    // Golden roofs in acc over the dark hall. The second roof starts 0.08 higher and is narrower,
    // with a strip of wall between the two.
    PagodaRoof(s.acc, 0.5f, G - 0.21f, 0.66f, 0.06f);
    s.acc.Rect(0.28f, G - 0.3f, 0.72f, G - 0.26f);
    PagodaRoof(s.acc, 0.5f, G - 0.29f, 0.56f, 0.07f);
    s.acc.Rect(0.32f, G - 0.365f, 0.68f, G - 0.355f);
  };

  m["temple_of_heaven"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {36, 74, 140};
    s.tintAmount = 0.6f;
    s.accCol = {244, 240, 230};
    for (int i = 0; i < 3; ++i) s.acc.Rect(0.25f + i * 0.04f, G - 0.02f - i * 0.02f, 0.75f - i * 0.04f, G - i * 0.02f);
    auto& k = s.shape;
    float y = G - 0.06f;
    // Three storeys, each with a red wall of 0.05 in acc2 and a blue roof of 0.05 in shape. y
    // climbs by 0.1 for each, so the golden tip starts at 0.36.
    for (int i = 0; i < 3; ++i) {
      float w = 0.36f - i * 0.08f;
      s.acc2.Rect(0.5f - w * 0.38f, y - 0.05f, 0.5f + w * 0.38f, y);
      s.acc2Col = {170, 50, 40};
      k.Poly({{0.5f - w / 2, y - 0.05f}, {0.5f + w / 2, y - 0.05f}, {0.5f + w * 0.3f, y - 0.1f}, {0.5f - w * 0.3f, y - 0.1f}});
      y -= 0.1f;
    }
    k.Ellipse(0.5f, y - 0.01f, 0.02f, 0.02f);
    k.Rect(0.497f, y - 0.06f, 0.503f, y);
  };

  m["oriental_pearl_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // The same pink as accCol below. At night this one colours the spheres, by day the other.
    s.glowCol = {250, 120, 190};
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.24f, true);
    auto& k = s.shape;
    k.Rect(0.465f, G - 0.42f, 0.48f, G);
    k.Rect(0.52f, G - 0.42f, 0.535f, G);
    k.Line({0.38f, G}, {0.47f, G - 0.18f}, 0.012f);
    k.Line({0.62f, G}, {0.53f, G - 0.18f}, 0.012f);
    k.Circle(0.5f, G - 0.16f, 0.065f);
    k.Circle(0.5f, G - 0.38f, 0.045f);
    k.Circle(0.5f, G - 0.47f, 0.018f);
    k.Rect(0.495f, G - 0.64f, 0.505f, G - 0.4f);
    s.accCol = {250, 120, 190};
    if (s.night) {
      s.acc.Ellipse(0.5f, G - 0.16f, 0.05f, 0.05f);
      s.acc.Ellipse(0.5f, G - 0.38f, 0.032f, 0.032f);
      s.glow.Ellipse(0.5f, G - 0.28f, 0.14f, 0.25f, false, 0.12f);
    } else {
      // By day just a small soft highlight, up and to the left of the centre of the lower sphere,
      // to make it look round.
      s.acc.Ellipse(0.48f, G - 0.18f, 0.02f, 0.02f, false, 0.02f);
    }
  };

  m["pyramids_of_giza"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {200, 150, 96};
    s.tintAmount = 0.55f;
    s.accCol = {246, 214, 160};
    s.far.Tri({0.58f, G}, {0.98f, G}, {0.78f, G - 0.2f});
    s.far.Tri({0.0f, G}, {0.22f, G}, {0.11f, G - 0.1f});
    s.shape.Tri({0.2f, G}, {0.74f, G}, {0.47f, G - 0.3f});
    // The sunlit side shares the tip and the right corner with the pyramid below it; the edge
    // between the two faces meets the ground at 0.54.
    s.acc.Tri({0.47f, G - 0.3f}, {0.54f, G}, {0.74f, G});
    s.frontCol = {120, 86, 60};
    // Small animals on the sand, 0.06 below the horizon, so body, neck and legs are all in front.
    for (float x : {0.12f, 0.18f, 0.24f}) {
      s.front.Ellipse(x, G + 0.06f, 0.02f, 0.01f);
      s.front.Line({x + 0.016f, G + 0.055f}, {x + 0.028f, G + 0.035f}, 0.005f);
      s.front.Line({x - 0.01f, G + 0.06f}, {x - 0.01f, G + 0.085f}, 0.003f);
      s.front.Line({x + 0.01f, G + 0.06f}, {x + 0.01f, G + 0.085f}, 0.003f);
    }
  };

  m["great_sphinx"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {196, 150, 100};
    s.tintAmount = 0.5f;
    s.far.Tri({0.5f, G}, {1.02f, G}, {0.78f, G - 0.28f});
    s.shape.Poly({{0.1f, G}, {0.1f, G - 0.03f}, {0.28f, G - 0.04f}, {0.3f, G - 0.13f},
                  {0.29f, G - 0.16f}, {0.28f, G - 0.22f}, {0.31f, G - 0.27f}, {0.37f, G - 0.28f},
                  {0.41f, G - 0.24f}, {0.4f, G - 0.17f}, {0.44f, G - 0.15f}, {0.62f, G - 0.13f},
                  {0.8f, G - 0.11f}, {0.86f, G - 0.07f}, {0.88f, G}});
    s.shape.Rect(0.29f, G - 0.19f, 0.315f, G - 0.15f);
    s.accCol = {236, 200, 150};
    // The bright face is its own patch in acc. It stays within the outline of the head, which
    // leaves a dark rim for the headdress.
    s.acc.Poly({{0.31f, G - 0.25f}, {0.36f, G - 0.255f}, {0.37f, G - 0.2f}, {0.33f, G - 0.17f}, {0.31f, G - 0.2f}});
  };

  m["karnak_temple"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.lit = true;
    auto& k = s.shape;
    k.Poly({{0.1f, G}, {0.14f, G}, {0.133f, G - 0.42f}, {0.12f, G - 0.45f}, {0.107f, G - 0.42f}});
    for (int i = 0; i < 6; ++i) {
      float x = 0.25f + i * 0.11f;
      // The column with index 4 is a stump of 0.2; the others alternate between 0.32 and 0.29. The
      // flared capital adds 0.04, so the first lintel at 0.36 rests exactly on the two tall ones
      // beneath it.
      float h = i == 4 ? 0.2f : 0.32f - (i % 2) * 0.03f;
      k.Rect(x - 0.03f, G - h, x + 0.03f, G);
      k.Poly({{x - 0.03f, G - h}, {x + 0.03f, G - h}, {x + 0.045f, G - h - 0.04f}, {x - 0.045f, G - h - 0.04f}});
      // Thin level cuts of 0.003 every 0.06 mark the drums of the shaft.
      for (int j = 0; j < 4; ++j) k.Rect(x - 0.03f, G - 0.06f - j * 0.06f, x + 0.03f, G - 0.057f - j * 0.06f, true);
    }
    k.Rect(0.2f, G - 0.385f, 0.52f, G - 0.36f);
    k.Rect(0.6f, G - 0.36f, 0.86f, G - 0.335f);
    if (s.night) s.glow.Ellipse(0.55f, G - 0.15f, 0.45f, 0.2f, false, 0.15f);
  };

  m["abu_simbel"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {190, 120, 80};
    s.tintAmount = 0.45f;
    s.far.Poly({{-0.01f, G}, {-0.01f, G - 0.2f}, {0.14f, G - 0.24f}, {0.86f, G - 0.26f}, {1.01f, G - 0.22f}, {1.01f, G}});
    s.shape.Poly({{0.1f, G}, {0.15f, G - 0.31f}, {0.85f, G - 0.31f}, {0.9f, G}});
    // The doorway is cut from the cliff in shape. The seated figures keep away from it: the inner
    // two are centred at 0.37 and 0.63.
    s.shape.Rect(0.47f, G - 0.12f, 0.53f, G, true);
    s.accCol = {238, 196, 146};
    for (float x : {0.22f, 0.37f, 0.63f, 0.78f}) {
      s.acc.Poly({{x - 0.03f, G - 0.28f}, {x + 0.03f, G - 0.28f}, {x + 0.035f, G - 0.22f}, {x - 0.035f, G - 0.22f}});
      s.acc.Circle(x, G - 0.245f, 0.022f);
      s.acc.Rect(x - 0.045f, G - 0.22f, x + 0.045f, G - 0.1f);
      // Two separate legs below the body leave a dark gap between them, since the rock behind lies
      // in another layer.
      s.acc.Rect(x - 0.04f, G - 0.1f, x - 0.015f, G);
      s.acc.Rect(x + 0.015f, G - 0.1f, x + 0.04f, G);
    }
  };

  m["hagia_sophia"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {190, 120, 110};
    s.tintAmount = 0.4f;
    auto& k = s.shape;
    k.Rect(0.26f, G - 0.14f, 0.74f, G);
    k.Rect(0.34f, G - 0.2f, 0.66f, G - 0.13f);
    Dome(k, 0.5f, G - 0.195f, 0.13f, 0.1f);
    Dome(k, 0.32f, G - 0.135f, 0.07f, 0.05f);
    Dome(k, 0.68f, G - 0.135f, 0.07f, 0.05f);
    k.Rect(0.498f, G - 0.33f, 0.502f, G - 0.29f);
    for (float x : {0.2f, 0.27f, 0.73f, 0.8f}) Minaret(k, x, G, 0.018f, 0.38f);
    // A ring of twelve small openings, 0.018 apart, at the foot of the main dome.
    for (int i = 0; i < 12; ++i) ArchCut(k, 0.4f + i * 0.018f, G - 0.205f, 0.008f, 0.02f);
  };

  m["blue_mosque"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    s.tint = {120, 150, 210};
    s.tintAmount = 0.25f;
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.1f, 0.78f, G);
    Dome(k, 0.5f, G - 0.17f, 0.11f, 0.09f);
    k.Rect(0.38f, G - 0.175f, 0.62f, G - 0.09f);
    for (float x : {0.34f, 0.66f}) Dome(k, x, G - 0.1f, 0.06f, 0.045f);
    for (float x : {0.27f, 0.42f, 0.58f, 0.73f}) Dome(k, x, G - 0.09f, 0.03f, 0.025f);
    k.Rect(0.498f, G - 0.3f, 0.502f, G - 0.25f);
    // Six minarets in mirrored pairs that grow towards the dome, from 0.36 to 0.44. The pointed
    // cap adds 3.2 widths, about 0.05.
    for (auto [x, h] : {std::pair{0.12f, 0.36f}, std::pair{0.2f, 0.4f}, std::pair{0.28f, 0.44f},
                        std::pair{0.72f, 0.44f}, std::pair{0.8f, 0.4f}, std::pair{0.88f, 0.36f}})
      Minaret(k, x, G, 0.016f, h);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.15f, 0.45f, 0.2f, false, 0.15f);
  };

  m["cappadocia"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {200, 150, 120};
    s.tintAmount = 0.5f;
    Ridge(s, s.far, G, 0.1f, 0.3f, 3);
    auto& k = s.shape;
    // Position, width and height of a rock chimney. The cap on it is wider than its neck: 0.32 w
    // to each side against 0.15 w.
    struct Ch {
      float x, w, h;
    };
    for (Ch c : {Ch{0.12f, 0.07f, 0.2f}, Ch{0.24f, 0.06f, 0.26f}, Ch{0.36f, 0.08f, 0.16f},
                 Ch{0.62f, 0.07f, 0.24f}, Ch{0.75f, 0.06f, 0.18f}, Ch{0.88f, 0.08f, 0.22f}}) {
      k.Poly({{c.x - c.w / 2, G}, {c.x + c.w / 2, G}, {c.x + c.w * 0.15f, G - c.h}, {c.x - c.w * 0.15f, G - c.h}});
      k.Ellipse(c.x, G - c.h, c.w * 0.32f, c.w * 0.18f);
      k.Rect(c.x - 0.005f, G - c.h * 0.4f, c.x + 0.005f, G - c.h * 0.3f, true);
    }
    s.accCol = {236, 110, 70};
    s.acc2Col = {250, 200, 90};
    // A balloon: y is its height above the horizon, not a picture coordinate, and `second` picks
    // the other colour layer.
    struct B {
      float x, y, r;
      bool second;
    };
    for (B b : {B{0.2f, 0.42f, 0.04f, false}, B{0.44f, 0.3f, 0.05f, true}, B{0.7f, 0.4f, 0.035f, false},
                B{0.58f, 0.58f, 0.025f, true}, B{0.84f, 0.52f, 0.03f, false}, B{0.32f, 0.62f, 0.022f, true}}) {
      Mask& bm = b.second ? s.acc2 : s.acc;
      float y = G - b.y;
      bm.Ellipse(b.x, y, b.r, b.r * 1.1f);
      // The lower half tapers to the basket. The triangle starts inside the ellipse, at 0.4 r
      // below its centre, where it is still almost as wide as the balloon.
      bm.Tri({b.x - b.r * 0.9f, y + b.r * 0.4f}, {b.x + b.r * 0.9f, y + b.r * 0.4f}, {b.x, y + b.r * 1.5f});
      // The basket hangs where the triangle ends, at 1.5 r, and is drawn in shape so that it stays
      // dark under either colour.
      s.shape.Rect(b.x - b.r * 0.2f, y + b.r * 1.5f, b.x + b.r * 0.2f, y + b.r * 1.8f);
    }
  };

  m["galata_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& f = s.far;
    Hill(f, 0.5f, G, 1.2f, 0.1f);
    Skyline(s, f, 0.0f, 1.0f, G - 0.03f, 0.03f, 0.07f, false);
    auto& k = s.shape;
    Hill(k, 0.5f, G, 0.8f, 0.06f);
    // Shaft, gallery and upper storey overlap by 0.005 each. The cone starts at 0.418 inside the
    // last box, and its tip at 0.538 takes in the foot of the mast.
    k.Rect(0.44f, G - 0.36f, 0.56f, G - 0.04f);
    k.Rect(0.43f, G - 0.39f, 0.57f, G - 0.355f);
    k.Rect(0.445f, G - 0.42f, 0.555f, G - 0.385f);
    Cone(k, 0.5f, G - 0.418f, 0.125f, 0.12f);
    k.Rect(0.498f, G - 0.57f, 0.502f, G - 0.53f);
    for (int j = 0; j < 3; ++j) ArchCut(k, 0.5f, G - 0.1f - j * 0.08f, 0.014f, 0.035f);
    for (int i = 0; i < 5; ++i) ArchCut(k, 0.455f + i * 0.0225f, G - 0.39f, 0.008f, 0.02f);
    Windows(s, 0.0f, G - 0.09f, 1.0f, G - 0.04f, 40, 2, 0.3f);
  };

  m["saint_basils_cathedral"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {160, 64, 52};
    s.tintAmount = 0.5f;
    s.accCol = {228, 88, 72};
    s.acc2Col = {60, 150, 110};
    auto& k = s.shape;
    k.Rect(0.2f, G - 0.12f, 0.8f, G);
    k.Rect(0.46f, G - 0.38f, 0.54f, G - 0.1f);
    k.Tri({0.455f, G - 0.378f}, {0.545f, G - 0.378f}, {0.5f, G - 0.52f});
    Bulb(s.acc, 0.5f, G - 0.52f, 0.018f);
    // `top` is the height of the drum on which the dome sits, and `green` sends the dome to acc2
    // instead of acc so that neighbours differ in colour.
    struct D {
      float x, top, r;
      bool green;
    };
    for (D d : {D{0.25f, 0.2f, 0.035f, true}, D{0.36f, 0.28f, 0.04f, false}, D{0.64f, 0.28f, 0.04f, true},
                D{0.75f, 0.2f, 0.035f, false}, D{0.43f, 0.2f, 0.03f, true}, D{0.57f, 0.2f, 0.03f, false}}) {
      k.Rect(d.x - d.r * 0.65f, G - d.top, d.x + d.r * 0.65f, G - 0.1f);
      // A bulb adds 2.5 r above its drum: the two at 0.28 with r = 0.04 end at 0.38, level with
      // the foot of the central tent roof.
      Bulb(d.green ? s.acc2 : s.acc, d.x, G - d.top, d.r);
    }
    for (int i = 0; i < 10; ++i) ArchCut(k, 0.24f + i * 0.058f, G, 0.022f, 0.05f);
  };

  m["moscow_kremlin"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    s.tint = {200, 80, 60};
    s.tintAmount = 0.6f;
    s.accCol = {236, 190, 90};
    // The scene is lit, so walls and windows shine warm at night, and this red only reaches the
    // glow around the stars on the towers.
    s.glowCol = {255, 120, 100};
    for (float x : {0.35f, 0.45f, 0.58f}) {
      s.far.Rect(x - 0.035f, G - 0.2f, x + 0.035f, G - 0.08f);
      Bulb(s.acc, x, G - 0.2f, 0.025f);
    }
    auto& k = s.shape;
    k.Rect(-0.01f, G - 0.09f, 1.01f, G);
    // The merlons are placed by hand, fifty at a step of 0.02, which covers the full width.
    for (int i = 0; i < 50; ++i) k.Rect(i * 0.02f, G - 0.105f, i * 0.02f + 0.011f, G - 0.088f);
    for (auto [x, h] : {std::pair{0.12f, 0.22f}, std::pair{0.72f, 0.34f}, std::pair{0.92f, 0.2f}}) {
      k.Rect(x - 0.04f, G - h, x + 0.04f, G);
      k.Rect(x - 0.03f, G - h - 0.06f, x + 0.03f, G - h + 0.002f);
      // The tent roof runs from h + 0.058 to h + 0.18, and the star sits 0.01 above its tip.
      k.Tri({x - 0.032f, G - h - 0.058f}, {x + 0.032f, G - h - 0.058f}, {x, G - h - 0.18f});
      s.acc.Circle(x, G - h - 0.19f, 0.008f);
      if (s.night) s.glow.Ellipse(x, G - h - 0.19f, 0.03f, 0.03f, false, 0.025f);
    }
    s.acc.Circle(0.72f, G - 0.3f, 0.016f);
  };

  m["winter_palace"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {96, 150, 118};
    s.tintAmount = 0.6f;
    s.accCol = {244, 240, 226};
    // Raised by 0.01 above the water. The strip drawn after the columns closes that gap as the
    // embankment.
    Palace(s, s.shape, 0.04f, 0.96f, G - 0.01f, 0.18f, 2, false);
    // White columns in acc in front of the green walls, 0.038 apart; the second row further up
    // stands for the figures on the roof.
    for (int i = 0; i < 24; ++i) s.acc.Rect(0.055f + i * 0.038f, G - 0.19f, 0.06f + i * 0.038f, G - 0.02f);
    for (int i = 0; i < 20; ++i) s.acc.Rect(0.06f + i * 0.045f, G - 0.215f, 0.07f + i * 0.045f, G - 0.195f);
    s.shape.Rect(0.0f, G - 0.012f, 1.0f, G + 0.003f);
  };

  m["lake_baikal"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Snow;
    Peak(s, s.far, 0.2f, G, 0.7f, 0.22f, true);
    Peak(s, s.far, 0.65f, G, 0.9f, 0.26f, true);
    auto& k = s.shape;
    k.Poly({{0.56f, G + 0.005f}, {0.58f, G - 0.08f}, {0.62f, G - 0.11f}, {0.66f, G - 0.1f}, {0.7f, G - 0.05f}, {0.72f, G + 0.005f}});
    k.Poly({{0.7f, G + 0.005f}, {0.72f, G - 0.06f}, {0.75f, G - 0.07f}, {0.78f, G + 0.005f}});
    // The trees use the top of the rock as their ground, 0.09 above the ice.
    Pines(s, k, 0.58f, 0.7f, G - 0.09f, 0.05f);
    s.frontCol = {200, 222, 240};
    for (int i = 0; i < 6; ++i) s.front.Line({s.rng.Uniform(), G + 0.05f + s.rng.Uniform() * 0.3f}, {s.rng.Uniform(), G + 0.05f + s.rng.Uniform() * 0.3f}, 0.002f);
  };

  m["christ_the_redeemer"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.far.Poly(Arc(0.88f, G + 0.005f, 0.07f, 0.2f, 0, kPi, 20));
    Hill(s.far, 0.7f, G, 0.4f, 0.05f);
    auto& k = s.shape;
    // The mountain is highest between 0.44 and 0.56, where the pedestal starts 0.01 inside it.
    k.Poly({{0.0f, G + 0.005f}, {0.0f, G - 0.08f}, {0.3f, G - 0.13f}, {0.44f, G - 0.2f},
            {0.56f, G - 0.2f}, {0.66f, G - 0.14f}, {0.8f, G - 0.06f}, {1.0f, G + 0.005f}});
    k.Rect(0.485f, G - 0.24f, 0.515f, G - 0.19f);
    k.Poly({{0.482f, G - 0.24f}, {0.518f, G - 0.24f}, {0.51f, G - 0.42f}, {0.49f, G - 0.42f}});
    // The arms are one flat piece 0.18 wide, thicker in the middle, so that they join the body
    // without a step.
    k.Poly({{0.41f, G - 0.405f}, {0.59f, G - 0.405f}, {0.59f, G - 0.392f}, {0.52f, G - 0.385f}, {0.48f, G - 0.385f}, {0.41f, G - 0.392f}});
    k.Circle(0.5f, G - 0.432f, 0.011f);
    s.accCol = {240, 238, 230};
    s.acc.Poly({{0.486f, G - 0.24f}, {0.496f, G - 0.24f}, {0.494f, G - 0.41f}, {0.491f, G - 0.41f}});
  };

  m["sugarloaf_mountain"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    Pts loaf = Arc(0.66f, G + 0.005f, 0.13f, 0.36f, 0, kPi, 30);
    // A half ellipse much higher than wide, tilted a little to the left by the negative angle.
    k.Poly(Rotate(loaf, {0.66f, G}, -0.08f));
    Hill(k, 0.34f, G, 0.3f, 0.15f);
    Hill(k, 0.05f, G, 0.3f, 0.06f);
    // The ends of the cable car line: a is the top of the hill in the middle, 0.15 high, and b
    // lies near the top of the tilted rock. They have to follow if either of the two is moved.
    P a{0.34f, G - 0.15f}, b{0.62f, G - 0.355f};
    k.Polyline(Curve(a, b, -0.02f, 12), 0.002f);
    s.acc.Rect(0.47f, G - 0.27f, 0.49f, G - 0.255f);
    Pts lamps;
    for (int i = 0; i < 20; ++i) lamps.push_back({0.02f + i * 0.05f, G - 0.004f});
    Lights(s, lamps);
    if (!s.night) s.acc.Rect(0.47f, G - 0.27f, 0.49f, G - 0.255f);
    s.accCol = {230, 80, 60};
  };

  m["iguazu_falls"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {50, 110, 70};
    s.tintAmount = 0.5f;
    auto& k = s.shape;
    k.Rect(-0.01f, G - 0.2f, 1.01f, G - 0.12f);
    k.Rect(-0.01f, G - 0.08f, 1.01f, G);
    Trees(s, k, -0.02f, 1.02f, G - 0.2f, 0.035f);
    Trees(s, s.front, -0.02f, 0.25f, G + 0.06f, 0.06f);
    s.frontCol = {50, 100, 60};
    s.accCol = {238, 246, 250};
    for (float x : {0.08f, 0.3f, 0.55f, 0.78f}) {
      float w = 0.1f + 0.04f * std::sin(x * 10);
      // Three steps of the fall, each shifted further to the right and overlapping the one above
      // by 0.005, so that the water looks like one cascade.
      s.acc.Rect(x, G - 0.205f, x + w, G - 0.12f);
      s.acc.Rect(x + 0.02f, G - 0.125f, x + w + 0.02f, G - 0.08f);
      s.acc.Rect(x + 0.03f, G - 0.085f, x + w + 0.03f, G + 0.003f);
      // The dark streaks run through all three steps in one line and so tie them together.
      for (float sx = x + 0.006f; sx < x + w + 0.03f; sx += 0.014f) s.acc.Line({sx, G - 0.2f}, {sx + 0.01f, G}, 0.002f, true);
    }
    s.glowCol = {255, 255, 255};
    for (int i = 0; i < 5; ++i) s.glow.Ellipse(0.15f + 0.2f * i, G - 0.02f, 0.1f, 0.04f, false, 0.05f);
  };

  m["amazon_rainforest"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {40, 96, 56};
    s.tintAmount = 0.6f;
    Trees(s, s.far, -0.02f, 1.02f, G - 0.03f, 0.05f);
    auto& k = s.shape;
    // Two blocks of forest leave the river open between 0.4 and 0.62.
    Trees(s, k, -0.02f, 0.4f, G, 0.06f);
    Trees(s, k, 0.62f, 1.02f, G, 0.06f);
    // Two single giants rise to about 0.35, well above the canopy, whose crowns end near 0.1.
    for (float x : {0.15f, 0.8f}) {
      k.Line({x, G - 0.05f}, {x, G - 0.3f}, 0.01f);
      k.Ellipse(x, G - 0.31f, 0.09f, 0.035f);
      k.Ellipse(x - 0.05f, G - 0.28f, 0.05f, 0.025f);
    }
  };

  m["chichen_itza"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.tint = {190, 170, 130};
    s.tintAmount = 0.45f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.035f);
    auto& k = s.shape;
    // Nine terraces of 0.028 end at 0.252. The temple starts at 0.25, and the stairs in acc run up
    // to the same 0.252.
    for (int i = 0; i < 9; ++i) {
      float w = 0.32f - i * 0.022f;
      k.Rect(0.5f - w, G - 0.028f * (i + 1), 0.5f + w, G - 0.028f * i + 0.001f);
    }
    k.Rect(0.43f, G - 0.33f, 0.57f, G - 0.25f);
    k.Rect(0.42f, G - 0.34f, 0.58f, G - 0.325f);
    k.Rect(0.48f, G - 0.31f, 0.52f, G - 0.25f, true);
    s.accCol = {224, 212, 180};
    s.acc.Poly({{0.46f, G}, {0.54f, G}, {0.525f, G - 0.252f}, {0.475f, G - 0.252f}});
    // Thirty cuts of 0.0084 divide the 0.252 of the stairway into even steps and let the terraces
    // behind show through.
    for (int i = 0; i < 30; ++i) s.acc.Rect(0.46f, G - 0.0084f * (i + 1), 0.54f, G - 0.0084f * (i + 1) + 0.002f, true);
  };

  m["angel_of_independence"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.2f, true);
    auto& k = s.shape;
    k.Rect(0.38f, G - 0.03f, 0.62f, G);
    k.Rect(0.42f, G - 0.09f, 0.58f, G - 0.03f);
    k.Rect(0.44f, G - 0.12f, 0.56f, G - 0.09f);
    k.Rect(0.485f, G - 0.44f, 0.515f, G - 0.12f);
    k.Rect(0.475f, G - 0.455f, 0.525f, G - 0.435f);
    // Six rings around the column, wider than the shaft and 0.05 apart.
    for (int i = 0; i < 6; ++i) k.Rect(0.48f, G - 0.16f - i * 0.05f, 0.52f, G - 0.152f - i * 0.05f);
    s.accCol = {246, 200, 80};
    s.acc.Poly({{0.492f, G - 0.455f}, {0.508f, G - 0.455f}, {0.506f, G - 0.52f}, {0.494f, G - 0.52f}});
    s.acc.Circle(0.5f, G - 0.53f, 0.008f);
    // The two wings are mirror images that start at the shoulder, 0.5 above the ground, and end
    // higher and further out.
    s.acc.Poly({{0.5f, G - 0.5f}, {0.46f, G - 0.56f}, {0.47f, G - 0.5f}});
    s.acc.Poly({{0.5f, G - 0.5f}, {0.54f, G - 0.56f}, {0.53f, G - 0.5f}});
    s.acc.Line({0.505f, G - 0.51f}, {0.52f, G - 0.57f}, 0.004f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.52f, 0.06f, 0.06f, false, 0.05f);
  };

  m["palace_of_fine_arts"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {236, 230, 218};
    s.tintAmount = 0.55f;
    s.accCol = {226, 156, 60};
    Trees(s, s.far, -0.02f, 1.02f, G, 0.03f);
    auto& k = s.shape;
    k.Rect(0.2f, G - 0.18f, 0.8f, G);
    k.Rect(0.35f, G - 0.24f, 0.65f, G - 0.17f);
    // The domes go into acc for their orange tiles; they begin 0.005 inside the white walls, so
    // the colour change has no gap.
    Dome(s.acc, 0.5f, G - 0.235f, 0.12f, 0.12f);
    s.acc.Rect(0.485f, G - 0.39f, 0.515f, G - 0.35f);
    Dome(s.acc, 0.5f, G - 0.39f, 0.015f, 0.02f);
    for (float x : {0.28f, 0.72f}) Dome(s.acc, x, G - 0.178f, 0.05f, 0.05f);
    for (int i = 0; i < 7; ++i) ArchCut(k, 0.26f + i * 0.08f, G, 0.03f, 0.09f);
  };

  m["tulum"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {160, 150, 130};
    s.tintAmount = 0.4f;
    auto& k = s.shape;
    k.Poly({{-0.01f, G + 0.005f}, {-0.01f, G - 0.12f}, {0.6f, G - 0.13f}, {0.66f, G - 0.08f}, {0.7f, G - 0.03f}, {0.74f, G + 0.005f}});
    k.Rect(0.24f, G - 0.24f, 0.46f, G - 0.12f);
    k.Rect(0.22f, G - 0.26f, 0.48f, G - 0.235f);
    for (float x : {0.29f, 0.35f, 0.41f}) k.Rect(x - 0.012f, G - 0.2f, x + 0.012f, G - 0.12f, true);
    Palm(k, 0.1f, G - 0.12f, 0.2f, 0.03f);
    Palm(k, 0.56f, G - 0.13f, 0.16f, 0.04f);
    // A band of turquoise sea in front; it begins 0.02 below the horizon and leaves a darker strip
    // of water at the foot of the cliff.
    s.frontCol = {80, 200, 200};
    s.front.Rect(-0.01f, G + 0.02f, 1.01f, G + 0.12f);
  };

  m["taj_mahal"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {250, 248, 244};
    // With 0.9 hardly anything of the dark silhouette remains by day, so the building is almost
    // white. At night the tint itself is darkened to a quarter and the building turns grey.
    s.tintAmount = 0.9f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.03f);
    auto& k = s.shape;
    k.Rect(0.16f, G - 0.025f, 0.84f, G);
    k.Rect(0.32f, G - 0.2f, 0.68f, G - 0.02f);
    k.Rect(0.44f, G - 0.23f, 0.56f, G - 0.2f);
    k.Rect(0.42f, G - 0.24f, 0.58f, G - 0.2f);
    // With r = 0.085 the dome ends at 0.235 + 0.179 = 0.414 above the ground and its spike at
    // 0.448, above the minarets.
    Bulb(k, 0.5f, G - 0.235f, 0.085f);
    for (float x : {0.36f, 0.64f}) {
      k.Rect(x - 0.02f, G - 0.25f, x + 0.02f, G - 0.2f);
      Dome(k, x, G - 0.248f, 0.024f, 0.03f);
    }
    PointedArchCut(k, 0.5f, G - 0.03f, 0.07f, 0.14f);
    for (float x : {0.37f, 0.63f}) {
      PointedArchCut(k, x, G - 0.03f, 0.035f, 0.06f);
      PointedArchCut(k, x, G - 0.11f, 0.035f, 0.06f);
    }
    for (float x : {0.2f, 0.8f}) Minaret(k, x, G - 0.02f, 0.02f, 0.34f);
    s.frontCol = {100, 150, 90};
    // Two lawns leave a channel from 0.44 to 0.56 open. The ground is water, so the mirror image
    // of the dome stays visible between them.
    s.front.Rect(-0.01f, G + 0.003f, 0.44f, G + 0.05f);
    s.front.Rect(0.56f, G + 0.003f, 1.01f, G + 0.05f);
  };

  m["india_gate"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.035f);
    auto& k = s.shape;
    // The blocks overlap by 0.005, and each cornice is wider than the wall below it.
    k.Rect(0.34f, G - 0.38f, 0.66f, G);
    k.Rect(0.32f, G - 0.41f, 0.68f, G - 0.375f);
    k.Rect(0.37f, G - 0.45f, 0.63f, G - 0.405f);
    k.Rect(0.42f, G - 0.48f, 0.58f, G - 0.445f);
    Dome(k, 0.5f, G - 0.478f, 0.05f, 0.02f);
    ArchCut(k, 0.5f, G, 0.13f, 0.27f);
    s.acc.Ellipse(0.5f, G + 0.02f, 0.01f, 0.02f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.25f, 0.3f, 0.3f, false, 0.2f);
  };

  m["hawa_mahal"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {222, 128, 112};
    s.tintAmount = 0.7f;
    s.accCol = {250, 214, 196};
    auto& k = s.shape;
    for (int i = 0; i < 6; ++i) {
      float w = 0.36f - i * 0.05f, y0 = G - 0.065f * i;
      k.Rect(0.5f - w, y0 - 0.066f, 0.5f + w, y0 + 0.001f);
      // The number of niches follows the width of the storey, so that they stay about the same
      // distance apart while the front narrows: 10 for w = 0.31, where the storey is 0.62 wide.
      int n = static_cast<int>(w / 0.03f);
      for (int j = 0; j < n; ++j) {
        float x = 0.5f - w + (2 * w) * (j + 0.5f) / n;
        s.acc.Rect(x - 0.008f, y0 - 0.05f, x + 0.008f, y0 - 0.015f);
        s.acc.Ellipse(x, y0 - 0.05f, 0.008f, 0.008f);
        Dome(k, x, y0 - 0.064f, 0.014f, 0.014f);
      }
    }
  };

  m["golden_temple"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {226, 176, 64};
    s.tintAmount = 0.85f;
    // A low bank across the whole far side, with a palace front over it, closes the view behind
    // the temple.
    s.far.Rect(-0.01f, G - 0.08f, 1.01f, G);
    Palace(s, s.far, 0.0f, 1.0f, G, 0.08f, 2, false);
    auto& k = s.shape;
    k.Rect(0.36f, G - 0.14f, 0.64f, G);
    k.Rect(0.4f, G - 0.2f, 0.6f, G - 0.135f);
    Bulb(k, 0.5f, G - 0.2f, 0.07f);
    for (float x : {0.37f, 0.63f}) {
      k.Rect(x - 0.015f, G - 0.18f, x + 0.015f, G - 0.135f);
      Dome(k, x, G - 0.178f, 0.02f, 0.03f);
    }
    for (int i = 0; i < 6; ++i) ArchCut(k, 0.39f + i * 0.044f, G - 0.01f, 0.02f, 0.06f);
    s.shape.Rect(0.0f, G - 0.02f, 0.36f, G - 0.005f);
  };

  m["parthenon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {232, 218, 194};
    s.tintAmount = 0.4f;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.05f, false);
    auto& k = s.shape;
    k.Poly({{-0.01f, G}, {0.08f, G - 0.06f}, {0.2f, G - 0.12f}, {0.82f, G - 0.12f}, {0.92f, G - 0.07f}, {1.01f, G - 0.02f}, {1.01f, G}});
    k.Rect(0.2f, G - 0.15f, 0.8f, G - 0.11f);
    // Eight columns from 0.15 to 0.31; the beam starts at 0.305 and takes in their tops.
    Columns(k, 0.21f, 0.79f, G - 0.15f, 0.16f, 8, 0.034f);
    k.Rect(0.2f, G - 0.34f, 0.8f, G - 0.305f);
    // The gable is left unfinished on the right side, as a ruin: it ends at 0.6 instead of running
    // on to 0.8.
    k.Poly({{0.2f, G - 0.34f}, {0.6f, G - 0.34f}, {0.5f, G - 0.39f}, {0.35f, G - 0.372f}});
  };

  m["santorini"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {130, 100, 90};
    s.tintAmount = 0.4f;
    s.accCol = {250, 250, 248};
    s.acc2Col = {40, 100, 200};
    auto& k = s.shape;
    k.Poly({{-0.01f, G + 0.005f}, {-0.01f, G - 0.3f}, {0.25f, G - 0.28f}, {0.5f, G - 0.2f}, {0.75f, G - 0.08f}, {0.85f, G + 0.005f}});
    for (int i = 0; i < 26; ++i) {
      float x = s.rng.Range(0.0f, 0.7f);
      // The upper limit for the houses falls to the right like the cliff: at x = 0.375 it is 0.3 -
      // 0.11 = 0.19 above the water. The house is then placed somewhere in the upper 70 percent
      // below that line.
      float top = G - 0.3f + (x / 0.75f) * 0.22f;
      float y = top + s.rng.Range(0.0f, G - top) * 0.7f;
      s.acc.Rect(x, y, x + 0.035f, y + 0.025f);
      // Every fifth house gets a blue dome. As acc2 lies above acc, a dome also stays visible
      // where another house overlaps it.
      if (i % 5 == 0) Dome(s.acc2, x + 0.0175f, y + 0.001f, 0.014f, 0.016f);
    }
    Windows(s, 0.0f, G - 0.28f, 0.7f, G - 0.02f, 20, 8, 0.2f);
  };

  m["meteora"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Ridge(s, s.far, G, 0.12f, 0.3f, 2);
    auto& k = s.shape;
    struct R {
      float x, w, h;
    };
    // The outline goes up the left side in seven uneven steps, over a rounded top and down the
    // right side. The small random shifts make the walls rough without changing the width.
    for (R r : {R{0.18f, 0.16f, 0.34f}, R{0.42f, 0.2f, 0.26f}, R{0.7f, 0.18f, 0.38f}, R{0.92f, 0.14f, 0.22f}}) {
      Pts p{{r.x - r.w * 0.62f, G + 0.005f}};
      for (int i = 1; i < 8; ++i)
        p.push_back({r.x - r.w / 2 + s.rng.Range(-0.012f, 0.012f), G - r.h * i / 8.f});
      // From pi to 0 the arc runs left to right over the top, which continues the left side; the
      // other way round the outline would cross itself.
      Pts top = Arc(r.x, G - r.h, r.w / 2, r.w * 0.28f, kPi, 0, 10);
      p.insert(p.end(), top.begin(), top.end());
      for (int i = 7; i >= 1; --i)
        p.push_back({r.x + r.w / 2 + s.rng.Range(-0.012f, 0.012f), G - r.h * i / 8.f});
      p.push_back({r.x + r.w * 0.62f, G + 0.005f});
      k.Poly(p);
      for (int i = 0; i < 3; ++i) {
        float x = r.x + s.rng.Range(-0.3f, 0.3f) * r.w;
        // Cracks stop at 10 percent from the top and the foot, so they don't break the outline.
        k.Line({x, G - r.h * 0.9f}, {x + 0.005f, G - r.h * 0.1f}, 0.003f, true);
      }
    }
    s.accCol = {236, 226, 210};
    s.acc2Col = {190, 80, 60};
    s.acc.Rect(0.65f, G - 0.42f, 0.74f, G - 0.38f);
    s.acc2.Poly({{0.645f, G - 0.42f}, {0.745f, G - 0.42f}, {0.72f, G - 0.44f}, {0.67f, G - 0.44f}});
    s.acc.Rect(0.14f, G - 0.37f, 0.2f, G - 0.34f);
    s.acc2.Poly({{0.135f, G - 0.37f}, {0.205f, G - 0.37f}, {0.17f, G - 0.39f}});
  };

  m["temple_of_poseidon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    auto& k = s.shape;
    s.far.Poly({{0.0f, G + 0.005f}, {0.0f, G - 0.12f}, {0.7f, G - 0.12f}, {0.85f, G - 0.05f}, {0.95f, G + 0.005f}});
    k.Rect(0.14f, G - 0.15f, 0.74f, G - 0.12f);
    // Heights of the eight columns; 0.12 and 0.07 are the broken ones. The whole ones end at 0.15
    // + 0.2 = 0.35 and reach into the beam at 0.345.
    float hs[] = {0.2f, 0.2f, 0.2f, 0.12f, 0.2f, 0.2f, 0.07f, 0.2f};
    for (int i = 0; i < 8; ++i) {
      float x = 0.17f + i * 0.077f;
      k.Rect(x - 0.015f, G - 0.15f - hs[i], x + 0.015f, G - 0.15f);
    }
    k.Rect(0.15f, G - 0.375f, 0.42f, G - 0.345f);
    if (s.night) s.glow.Ellipse(0.44f, G - 0.25f, 0.35f, 0.15f, false, 0.12f);
  };

  m["belem_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {230, 216, 186};
    s.tintAmount = 0.55f;
    auto& k = s.shape;
    k.Rect(0.3f, G - 0.12f, 0.7f, G + 0.005f);
    Crenels(k, 0.3f, 0.7f, G - 0.12f, 0.015f, 12);
    k.Rect(0.4f, G - 0.42f, 0.6f, G - 0.11f);
    Crenels(k, 0.4f, 0.6f, G - 0.42f, 0.015f, 6);
    for (float x : {0.3f, 0.7f, 0.4f, 0.6f}) {
      // The outer two turrets stand on the bastion and the inner two on the tower. The test relies
      // on the literals being the same as in the list above.
      float y = (x == 0.3f || x == 0.7f) ? G - 0.12f : G - 0.42f;
      k.Rect(x - 0.014f, y - 0.04f, x + 0.014f, y);
      Dome(k, x, y - 0.04f, 0.016f, 0.02f);
    }
    for (int i = 0; i < 3; ++i) ArchCut(k, 0.5f, G - 0.14f - i * 0.085f, 0.04f, 0.05f);
    k.Rect(0.45f, G - 0.3f, 0.55f, G - 0.285f);
  };

  m["pena_palace"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.tint = {186, 86, 72};
    s.tintAmount = 0.55f;
    s.accCol = {236, 192, 84};
    Trees(s, s.far, -0.02f, 1.02f, G - 0.02f, 0.05f);
    auto& k = s.shape;
    Hill(k, 0.5f, G, 1.1f, 0.12f);
    k.Rect(0.28f, G - 0.26f, 0.6f, G - 0.1f);
    Crenels(k, 0.28f, 0.6f, G - 0.26f, 0.014f, 10);
    // The yellow wing is drawn into acc and the red one into shape, so the yellow tower stands in
    // front where the two meet.
    s.acc.Rect(0.6f, G - 0.36f, 0.7f, G - 0.1f);
    Crenels(s.acc, 0.6f, 0.7f, G - 0.36f, 0.014f, 4);
    s.acc.Rect(0.62f, G - 0.42f, 0.68f, G - 0.36f);
    Dome(s.acc, 0.65f, G - 0.42f, 0.035f, 0.045f);
    Tower(k, 0.3f, G - 0.26f, 0.04f, 0.06f, 0.0f);
    Dome(k, 0.3f, G - 0.32f, 0.025f, 0.035f);
    for (int i = 0; i < 5; ++i) ArchCut(k, 0.32f + i * 0.06f, G - 0.12f, 0.025f, 0.06f);
  };

  m["jeronimos_monastery"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    auto& k = s.shape;
    k.Rect(0.04f, G - 0.14f, 0.96f, G);
    // A row of pinnacles 0.041 apart along the roof edge, each starting 0.002 inside the wall.
    for (int i = 0; i < 22; ++i) Cone(k, 0.06f + i * 0.041f, G - 0.138f, 0.01f, 0.03f);
    for (int i = 0; i < 20; ++i) PointedArchCut(k, 0.07f + i * 0.045f, G - 0.02f, 0.022f, 0.07f);
    k.Rect(0.66f, G - 0.34f, 0.76f, G);
    k.Rect(0.68f, G - 0.4f, 0.74f, G - 0.33f);
    Dome(k, 0.71f, G - 0.4f, 0.035f, 0.05f);
    k.Rect(0.708f, G - 0.48f, 0.712f, G - 0.44f);
    ArchCut(k, 0.71f, G - 0.2f, 0.03f, 0.08f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.1f, 0.5f, 0.12f, false, 0.12f);
  };

  m["dom_luis_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.accCol = {240, 200, 150};
    auto& k = s.shape;
    k.Poly({{-0.01f, G + 0.005f}, {-0.01f, G - 0.33f}, {0.1f, G - 0.31f}, {0.14f, G - 0.1f}, {0.16f, G + 0.005f}});
    k.Poly({{1.01f, G + 0.005f}, {1.01f, G - 0.33f}, {0.9f, G - 0.31f}, {0.86f, G - 0.1f}, {0.84f, G + 0.005f}});
    // Two curves between the same heights: the outer rises to 0.3 and the inner to 0.26. Their
    // difference is the thickness of the arch, 0.04 at the crown.
    Pts outer = Curve({0.14f, G}, {0.86f, G}, 0.3f);
    Pts inner = Curve({0.17f, G}, {0.83f, G}, 0.26f);
    Pts band = outer;
    band.insert(band.end(), inner.rbegin(), inner.rend());
    k.Poly(band);
    for (size_t i = 1; i < inner.size(); i += 2) k.Line(inner[i], outer[i], 0.003f);
    k.Rect(0.0f, G - 0.315f, 1.0f, G - 0.3f);
    for (float x : {0.2f, 0.27f, 0.73f, 0.8f}) {
      // The height of the outer curve at x, the same formula as in Curve with t = (x - 0.14) /
      // 0.72. For x = 0.27 this gives 0.3 * 0.59 = 0.178, so the pillar stops on the arch.
      float y = G - 0.3f * 4 * ((x - 0.14f) / 0.72f) * (1 - (x - 0.14f) / 0.72f);
      k.Rect(x - 0.006f, G - 0.31f, x + 0.006f, y);
    }
    k.Rect(0.14f, G - 0.06f, 0.86f, G - 0.05f);
    for (int i = 0; i < 10; ++i) {
      // The height of a house on the left bank is used for its counterpart on the right bank too,
      // so one random number serves both.
      float y = G - 0.32f - s.rng.Range(0.0f, 0.06f);
      s.acc.Rect(i * 0.01f, y, i * 0.01f + 0.009f, G - 0.31f);
      s.acc.Rect(0.91f + i * 0.01f, y, 0.92f + i * 0.01f, G - 0.31f);
    }
  };

  m["kinderdijk_windmills"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // Distance is made by scale and layer: the two small mills of 0.6 and 0.7 are in far, the
    // others in shape.
    Windmill(s.far, 0.15f, G, 0.6f, 0.3f);
    Windmill(s.far, 0.85f, G, 0.7f, 0.1f);
    Windmill(s.shape, 0.62f, G, 1.5f, 0.6f);
    Windmill(s.shape, 0.3f, G, 1.0f, 0.2f);
    s.shape.Rect(-0.01f, G - 0.01f, 1.01f, G + 0.003f);
    s.frontCol = {90, 130, 70};
    for (int i = 0; i < 40; ++i) {
      float x = s.rng.Uniform();
      s.front.Line({x, G + 0.12f}, {x + s.rng.Range(-0.01f, 0.01f), G + 0.12f - s.rng.Range(0.02f, 0.06f)}, 0.003f);
    }
    s.front.Rect(-0.01f, G + 0.118f, 1.01f, G + 0.2f);
  };

  m["keukenhof"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.accCol = {232, 70, 80};
    s.acc2Col = {248, 204, 70};
    Trees(s, s.far, -0.02f, 1.02f, G, 0.03f);
    Windmill(s.shape, 0.7f, G, 1.3f, 0.4f);
    s.shape.Rect(0.6f, G - 0.02f, 0.8f, G + 0.003f);
    s.frontCol = {200, 120, 200};
    for (int i = 0; i < 6; ++i) {
      float y0 = G + 0.005f + 0.012f * i * (i + 1) / 2, y1 = G + 0.005f + 0.012f * (i + 1) * (i + 2) / 2 - 0.004f;
      Mask& m2 = i % 3 == 0 ? s.front : (i % 3 == 1 ? s.acc : s.acc2);
      (void)m2;
      Mask& band = i % 3 == 0 ? s.front : s.front;
      (void)band;
      float cx = 0.5f;
      Pts p{{cx - 0.5f - i * 0.2f, y1}, {cx + 0.5f + i * 0.2f, y1}, {cx + 0.5f + i * 0.2f, y0}, {cx - 0.5f - i * 0.2f, y0}};
      if (i % 3 == 0) s.front.Poly(p);
    }
    for (int i = 0; i < 120; ++i) {
      float x = s.rng.Uniform(), y = G + 0.01f + s.rng.Uniform() * 0.3f;
      float r = 0.004f + (y - G) * 0.03f;
      (i % 2 ? s.front : s.front).Ellipse(x, y, r, r * 1.2f);
    }
  };

  m["amsterdam_canals"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    float x = -0.01f;
    int n = 0;
    while (x < 1.0f) {
      float w = s.rng.Range(0.07f, 0.1f);
      float h = s.rng.Range(0.18f, 0.28f);
      k.Rect(x, G - h, x + w, G);
      // The counter runs through three kinds of gable in turn: pointed, stepped and round.
      switch (n++ % 3) {
        case 0: k.Tri({x, G - h}, {x + w, G - h}, {x + w / 2, G - h - 0.06f}); break;
        case 1:
          // Three slabs, each 0.15 w narrower at both sides and 0.02 higher than the last.
          for (int st = 0; st < 3; ++st) k.Rect(x + w * 0.15f * st, G - h - 0.02f * (st + 1), x + w - w * 0.15f * st, G - h - 0.02f * st);
          break;
        default: Dome(k, x + w / 2, G - h, w * 0.35f, 0.045f); break;
      }
      // Windows works at night and the cuts below it by day, so a house gets lit panes or dark
      // openings but not both.
      Windows(s, x + 0.01f, G - h + 0.02f, x + w - 0.01f, G - 0.03f, 3, 5, 0.6f);
      if (!s.night)
        for (int j = 0; j < 4; ++j)
          for (int i = 0; i < 3; ++i)
            k.Rect(x + 0.012f + i * (w - 0.02f) / 3, G - h + 0.03f + j * 0.045f, x + 0.02f + i * (w - 0.02f) / 3, G - h + 0.05f + j * 0.045f, true);
      x += w + 0.003f;
    }
    Pts arch = Curve({0.25f, G + 0.005f}, {0.75f, G + 0.005f}, 0.1f);
    Pts deck = arch;
    deck.push_back({0.75f, G - 0.11f});
    deck.push_back({0.25f, G - 0.11f});
    s.front.Poly({{0.2f, G - 0.11f}, {0.8f, G - 0.11f}, {0.8f, G + 0.02f}, {0.2f, G + 0.02f}});
    // Opens the near bridge. The cut reaches 0.07 above the horizon and leaves a deck of 0.04
    // above it.
    s.front.Ellipse(0.5f, G + 0.02f, 0.2f, 0.09f, true);
    s.frontCol = {70, 60, 60};
    Pts lamps;
    for (int i = 0; i <= 14; ++i) {
      float a = kPi * i / 14;
      // The lamps follow the arch with radii 0.005 larger than those of the opening, which puts
      // them on the stone just outside its edge.
      lamps.push_back({0.5f + 0.205f * std::cos(a), G + 0.02f - 0.095f * std::sin(a)});
    }
    if (s.night)
      for (const auto& p : lamps) s.glow.Ellipse(p.x, p.y, 0.012f, 0.012f, false, 0.01f);
  };

  m["rijksmuseum"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {176, 84, 62};
    s.tintAmount = 0.55f;
    auto& k = s.shape;
    k.Rect(0.08f, G - 0.2f, 0.92f, G);
    k.Poly({{0.07f, G - 0.2f}, {0.93f, G - 0.2f}, {0.88f, G - 0.26f}, {0.12f, G - 0.26f}});
    for (float x : {0.4f, 0.6f}) {
      k.Rect(x - 0.045f, G - 0.34f, x + 0.045f, G);
      // The roof of each tower is a single outline that narrows first gently and then steeply to
      // 0.47.
      k.Poly({{x - 0.05f, G - 0.34f}, {x + 0.05f, G - 0.34f}, {x + 0.02f, G - 0.42f}, {x, G - 0.47f}, {x - 0.02f, G - 0.42f}});
    }
    for (float x : {0.45f, 0.5f, 0.55f}) ArchCut(k, x, G, 0.03f, 0.08f);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 20; ++i) {
        float wx = 0.1f + i * 0.041f;
        // Leaves out the windows where the two towers and the entrance stand, between 0.34 and
        // 0.66.
        if (wx > 0.34f && wx < 0.66f) continue;
        k.Rect(wx, G - 0.17f + j * 0.08f, wx + 0.014f, G - 0.12f + j * 0.08f, true);
      }
  };

  m["machu_picchu"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Peak(s, s.far, 0.25f, G, 0.7f, 0.3f, false);
    Peak(s, s.far, 0.9f, G, 0.6f, 0.26f, false);
    auto& k = s.shape;
    s.tint = {60, 110, 70};
    s.tintAmount = 0.5f;
    k.Poly({{0.46f, G + 0.005f}, {0.56f, G - 0.26f}, {0.61f, G - 0.38f}, {0.66f, G - 0.41f},
            {0.71f, G - 0.36f}, {0.76f, G - 0.22f}, {0.86f, G - 0.08f}, {0.96f, G + 0.005f}});
    k.Poly({{-0.01f, G + 0.005f}, {-0.01f, G - 0.12f}, {0.2f, G - 0.13f}, {0.5f, G - 0.1f}, {0.62f, G + 0.005f}});
    s.accCol = {216, 206, 186};
    // Terraces that step down by 0.018 and grow shorter on the right, so the slope seems to fall
    // away.
    for (int i = 0; i < 6; ++i) s.acc.Rect(0.03f + i * 0.01f, G - 0.12f + i * 0.018f, 0.5f - i * 0.02f, G - 0.114f + i * 0.018f);
    for (int i = 0; i < 9; ++i) {
      float x = 0.1f + i * 0.04f;
      s.acc.Rect(x, G - 0.16f, x + 0.03f, G - 0.125f);
      s.acc2.Tri({x - 0.004f, G - 0.16f}, {x + 0.034f, G - 0.16f}, {x + 0.015f, G - 0.18f});
    }
    s.acc2Col = {120, 100, 80};
    s.glowCol = {255, 255, 255};
    // A flat soft band of white at the foot of the peak stands for the mist in the valley.
    s.glow.Ellipse(0.75f, G - 0.1f, 0.25f, 0.04f, false, 0.05f);
  };

  m["rainbow_mountain"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    Peak(s, s.far, 0.2f, G, 0.8f, 0.3f, true);
    Peak(s, s.far, 0.85f, G, 0.7f, 0.26f, true);
    s.tint = {196, 90, 80};
    s.tintAmount = 0.7f;
    s.accCol = {110, 176, 160};
    s.acc2Col = {232, 180, 90};
    // A bell curve on a base of 0.05: the crest at x = 0.55 is 0.3 high, and 0.25 to either side
    // it has dropped to about 0.14.
    auto ridge = [](float x) { return 0.25f * std::exp(-std::pow((x - 0.55f) / 0.25f, 2.f)) + 0.05f; };
    Pts all{{-0.01f, G + 0.005f}};
    for (int i = 0; i <= 40; ++i) all.push_back({i / 40.f, G - ridge(i / 40.f)});
    all.push_back({1.01f, G + 0.005f});
    s.shape.Poly(all);
    for (int b = 0; b < 6; ++b) {
      Pts band;
      // The stripes repeat the ridge line moved down, so they run parallel to it. Each is 0.018
      // thick and 0.035 lower than the last; where a stripe falls below the horizon the ground
      // covers it.
      float o0 = 0.025f + b * 0.035f, o1 = o0 + 0.018f;
      for (int i = 0; i <= 40; ++i) band.push_back({i / 40.f, G - ridge(i / 40.f) + o0});
      for (int i = 40; i >= 0; --i) band.push_back({i / 40.f, G - ridge(i / 40.f) + o1});
      (b % 2 ? s.acc : s.acc2).Poly(band);
    }
  };

  m["lake_titicaca"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Peak(s, s.far, 0.3f, G, 0.6f, 0.2f, true);
    Peak(s, s.far, 0.7f, G, 0.7f, 0.24f, true);
    s.shape.Ellipse(0.2f, G, 0.18f, 0.03f);
    s.shape.Ellipse(0.8f, G, 0.15f, 0.025f);
    s.frontCol = {196, 170, 100};
    // x, waterline and scale of two reed boats. The nearer one lies lower in the picture and is
    // 1.4 times as large.
    for (auto [x, y, sc] : {std::tuple{0.35f, G + 0.1f, 1.0f}, std::tuple{0.7f, G + 0.2f, 1.4f}}) {
      s.front.Poly({{x - 0.12f * sc, y - 0.04f * sc}, {x - 0.08f * sc, y}, {x + 0.08f * sc, y},
                    {x + 0.12f * sc, y - 0.04f * sc}, {x + 0.07f * sc, y - 0.012f * sc}, {x - 0.07f * sc, y - 0.012f * sc}});
      s.front.Line({x, y - 0.01f}, {x, y - 0.12f * sc}, 0.004f);
      s.front.Tri({x + 0.003f, y - 0.11f * sc}, {x + 0.05f * sc, y - 0.03f * sc}, {x + 0.003f, y - 0.03f * sc});
    }
  };

  m["cusco_cathedral"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    Peak(s, s.far, 0.2f, G, 0.8f, 0.22f, false);
    Peak(s, s.far, 0.8f, G, 0.8f, 0.2f, false);
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.18f, 0.78f, G);
    k.Poly({{0.4f, G - 0.18f}, {0.6f, G - 0.18f}, {0.56f, G - 0.26f}, {0.5f, G - 0.29f}, {0.44f, G - 0.26f}});
    for (float x : {0.3f, 0.7f}) {
      k.Rect(x - 0.05f, G - 0.3f, x + 0.05f, G);
      // Two towers of stacked blocks; the belfry opening is cut from the upper one before the
      // small dome closes the top.
      k.Rect(x - 0.045f, G - 0.38f, x + 0.045f, G - 0.295f);
      ArchCut(k, x, G - 0.31f, 0.03f, 0.06f);
      Dome(k, x, G - 0.378f, 0.03f, 0.04f);
      k.Rect(x - 0.002f, G - 0.45f, x + 0.002f, G - 0.41f);
    }
    ArchCut(k, 0.5f, G, 0.06f, 0.12f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.2f, 0.4f, 0.2f, false, 0.15f);
  };

  m["azadi_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {232, 226, 214};
    s.tintAmount = 0.5f;
    Peak(s, s.far, 0.25f, G, 0.9f, 0.2f, true);
    Peak(s, s.far, 0.8f, G, 0.8f, 0.18f, true);
    auto& k = s.shape;
    Pts outline{{0.28f, G}};
    // The sides follow t to the power 0.6, so they swing in quickly at the foot and then rise
    // almost straight: halfway up, 0.106 of the 0.16 is already done.
    for (int i = 0; i <= 16; ++i) {
      float t = i / 16.f;
      outline.push_back({0.28f + 0.16f * std::pow(t, 0.6f), G - 0.38f * t});
    }
    for (int i = 16; i >= 0; --i) {
      float t = i / 16.f;
      outline.push_back({0.72f - 0.16f * std::pow(t, 0.6f), G - 0.38f * t});
    }
    k.Poly(outline);
    k.Rect(0.43f, G - 0.45f, 0.57f, G - 0.37f);
    // The great opening is cut after the body and the block on top, and ends at 0.23, well below
    // that block at 0.37.
    k.Poly({{0.4f, G + 0.001f}, {0.6f, G + 0.001f}, {0.585f, G - 0.12f}, {0.54f, G - 0.2f},
            {0.5f, G - 0.23f}, {0.46f, G - 0.2f}, {0.415f, G - 0.12f}}, true);
    for (int i = 0; i < 4; ++i) k.Rect(0.45f + i * 0.03f, G - 0.43f, 0.46f + i * 0.03f, G - 0.4f, true);
    s.accCol = {120, 180, 210};
  };

  m["naqsh_e_jahan_square"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {206, 180, 140};
    s.tintAmount = 0.45f;
    s.accCol = {70, 176, 196};
    auto& k = s.shape;
    k.Rect(-0.01f, G - 0.09f, 1.01f, G);
    // Two storeys of 25 arches, 0.04 apart. The lower row ends at 0.04 and the upper starts at
    // 0.048, which leaves the floor between them.
    for (int i = 0; i < 25; ++i) {
      PointedArchCut(k, 0.02f + i * 0.04f, G - 0.005f, 0.022f, 0.035f);
      PointedArchCut(k, 0.02f + i * 0.04f, G - 0.048f, 0.022f, 0.035f);
    }
    k.Rect(0.36f, G - 0.22f, 0.52f, G);
    PointedArchCut(k, 0.44f, G - 0.02f, 0.08f, 0.16f);
    // The tiled dome is an accent in front; the drum below it belongs to shape and reaches 0.005
    // into its foot.
    Bulb(s.acc, 0.64f, G - 0.16f, 0.08f);
    k.Rect(0.58f, G - 0.165f, 0.7f, G - 0.09f);
    for (float x : {0.37f, 0.51f}) Minaret(s.acc, x, G - 0.2f, 0.016f, 0.2f);
  };

  m["persepolis"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {190, 150, 110};
    s.tintAmount = 0.5f;
    Ridge(s, s.far, G, 0.22f, 0.25f, 2);
    auto& k = s.shape;
    k.Rect(0.05f, G - 0.04f, 0.95f, G);
    float hs[] = {0.3f, 0.22f, 0.34f, 0.1f, 0.32f, 0.28f};
    for (int i = 0; i < 6; ++i) {
      float x = 0.45f + i * 0.08f;
      if (x > 0.9f) break;
      k.Rect(x - 0.01f, G - 0.04f - hs[i], x + 0.01f, G - 0.04f);
      // Only columns above 0.25 have a capital; the broken ones at 0.22 and 0.1 stay bare.
      if (hs[i] > 0.25f) k.Rect(x - 0.025f, G - 0.06f - hs[i], x + 0.025f, G - 0.04f - hs[i]);
    }
    k.Rect(0.1f, G - 0.3f, 0.17f, G - 0.04f);
    k.Rect(0.27f, G - 0.3f, 0.34f, G - 0.04f);
    k.Rect(0.09f, G - 0.32f, 0.18f, G - 0.295f);
    k.Rect(0.26f, G - 0.32f, 0.35f, G - 0.295f);
  };

  m["milad_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Peak(s, s.far, 0.3f, G, 1.0f, 0.2f, true);
    Peak(s, s.far, 0.85f, G, 0.8f, 0.17f, true);
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.04f, 0.12f, true);
    auto& k = s.shape;
    // The radius of 0 switches off the round pod of Needle, as this tower has an angular one.
    Needle(k, 0.5f, G, 0.08f, 0.42f, 0.0f, 0.0f, 0.18f);
    // Eight steps around a full turn give an octagon; the ninth point falls on the first.
    Pts pod = Arc(0.5f, G - 0.38f, 0.075f, 0.045f, 0, 2 * kPi, 8);
    k.Poly(pod);
    k.Rect(0.45f, G - 0.43f, 0.55f, G - 0.41f);
    k.Rect(0.47f, G - 0.09f, 0.53f, G);
    if (s.night) {
      s.acc.Rect(0.43f, G - 0.39f, 0.57f, G - 0.375f);
      s.glow.Ellipse(0.5f, G - 0.38f, 0.12f, 0.06f, false, 0.08f);
      Lights(s, {{0.5f, G - 0.6f}});
    }
  };

  m["burj_khalifa"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.2f, true);
    auto& k = s.shape;
    float w = 0.065f;
    // Eight sections of 0.07, each 0.78 times as wide as the last. The right side is only 0.8 of
    // the left, so the setbacks look uneven, as if they wound around the tower.
    for (int i = 0; i < 8; ++i) {
      float y0 = G - i * 0.07f, y1 = y0 - 0.072f;
      k.Rect(0.5f - w, y1, 0.5f + w * 0.8f, y0);
      w *= 0.78f;
    }
    // The needle starts inside the last section and ends at 0.72. For the tip to be in the picture
    // G must be at least 0.72, so the height has to be about 1.39 times the width.
    k.Poly({{0.495f, G - 0.55f}, {0.505f, G - 0.55f}, {0.5f, G - 0.72f}});
    Windows(s, 0.44f, G - 0.5f, 0.55f, G - 0.02f, 6, 40, 0.5f);
    if (s.night) {
      s.glow.Ellipse(0.5f, G - 0.35f, 0.08f, 0.4f, false, 0.08f);
      Lights(s, {{0.5f, G - 0.71f}});
    }
  };

  m["burj_al_arab"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.accCol = {250, 250, 248};
    auto& k = s.shape;
    k.Ellipse(0.52f, G, 0.14f, 0.015f);
    Pts sail{{0.6f, G - 0.02f}, {0.6f, G - 0.5f}};
    // The curved edge of the sail: it swings out to the left as it comes down from the mast at
    // 0.6. Halfway down it is at about 0.47.
    for (int i = 0; i <= 16; ++i) {
      float t = i / 16.f;
      sail.push_back({0.6f - 0.2f * std::sin(t * kPi * 0.5f) * (1 - t * 0.3f) - 0.02f * t, G - 0.5f + 0.48f * t});
    }
    k.Poly(sail);
    Pts inner{{0.59f, G - 0.06f}, {0.59f, G - 0.45f}};
    // The same curve, smaller and 0.01 further in, fills the sail with a bright accent and leaves
    // a dark frame.
    for (int i = 0; i <= 16; ++i) {
      float t = i / 16.f;
      inner.push_back({0.59f - 0.17f * std::sin(t * kPi * 0.5f) * (1 - t * 0.3f), G - 0.45f + 0.39f * t});
    }
    s.acc.Poly(inner);
    k.Rect(0.6f, G - 0.56f, 0.607f, G - 0.02f);
    k.Ellipse(0.63f, G - 0.4f, 0.035f, 0.006f);
    k.Line({0.6f, G - 0.45f}, {0.38f, G - 0.03f}, 0.008f);
  };

  m["sheikh_zayed_mosque"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {252, 250, 246};
    s.tintAmount = 0.9f;
    s.accCol = {226, 190, 100};
    auto& k = s.shape;
    k.Rect(0.14f, G - 0.1f, 0.86f, G);
    k.Rect(0.38f, G - 0.16f, 0.62f, G - 0.09f);
    // Three sizes of dome: with r = 0.085 the main one ends at 0.16 + 2.5 * 0.085 = 0.373, spike
    // included.
    Bulb(k, 0.5f, G - 0.16f, 0.085f);
    for (float x : {0.26f, 0.74f}) Bulb(k, x, G - 0.1f, 0.04f);
    for (int i = 0; i < 7; ++i) Bulb(k, 0.2f + i * 0.1f, G - 0.099f, 0.017f);
    for (float x : {0.12f, 0.88f}) Minaret(k, x, G, 0.022f, 0.4f);
    for (int i = 0; i < 16; ++i) PointedArchCut(k, 0.16f + i * 0.045f, G - 0.01f, 0.02f, 0.06f);
    s.acc.Circle(0.5f, G - 0.36f, 0.006f);
  };

  m["dubai_frame"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.2f, true);
    s.tint = {226, 176, 70};
    s.tintAmount = 0.85f;
    auto& k = s.shape;
    k.Rect(0.32f, G - 0.5f, 0.68f, G);
    // The frame is what this cut leaves: legs and top of 0.05. The skyline is a layer of its own,
    // so it stays visible through the opening.
    k.Rect(0.37f, G - 0.45f, 0.63f, G + 0.01f, true);
    for (int i = 0; i < 12; ++i) k.Rect(0.33f, G - 0.44f + i * 0.035f, 0.36f, G - 0.43f + i * 0.035f, true);
    for (int i = 0; i < 12; ++i) k.Rect(0.64f, G - 0.44f + i * 0.035f, 0.67f, G - 0.43f + i * 0.035f, true);
    s.acc.Rect(0.37f, G - 0.48f, 0.63f, G - 0.47f);
  };

  m["hassan_ii_mosque"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    s.tint = {240, 230, 210};
    s.tintAmount = 0.3f;
    auto& k = s.shape;
    k.Rect(0.1f, G - 0.1f, 0.8f, G);
    k.Poly({{0.08f, G - 0.1f}, {0.6f, G - 0.1f}, {0.55f, G - 0.14f}, {0.13f, G - 0.14f}});
    for (int i = 0; i < 14; ++i) ArchCut(k, 0.13f + i * 0.046f, G - 0.005f, 0.022f, 0.06f);
    // The minaret is built of boxes up to 0.62 with a small dome on it; the green bands in acc run
    // across its front.
    k.Rect(0.64f, G - 0.56f, 0.74f, G - 0.05f);
    k.Rect(0.665f, G - 0.62f, 0.715f, G - 0.555f);
    Dome(k, 0.69f, G - 0.62f, 0.02f, 0.02f);
    k.Rect(0.688f, G - 0.68f, 0.692f, G - 0.63f);
    s.accCol = {90, 170, 120};
    for (int i = 0; i < 6; ++i) s.acc.Rect(0.655f, G - 0.52f + i * 0.07f, 0.725f, G - 0.49f + i * 0.07f);
    if (s.night) {
      s.glowCol = {150, 255, 170};
      // A beam of light from the top of the minaret to the left edge of the picture, drawn as a
      // line in the glow layer and only at night.
      s.glow.Line({0.69f, G - 0.66f}, {0.0f, G - 0.86f}, 0.004f);
    }
  };

  m["koutoubia_mosque"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.tint = {196, 112, 80};
    s.tintAmount = 0.55f;
    Peak(s, s.far, 0.25f, G, 0.9f, 0.18f, true);
    Peak(s, s.far, 0.8f, G, 0.8f, 0.16f, true);
    auto& k = s.shape;
    k.Rect(0.44f, G - 0.42f, 0.56f, G);
    Crenels(k, 0.44f, 0.56f, G - 0.42f, 0.012f, 5);
    k.Rect(0.475f, G - 0.5f, 0.525f, G - 0.42f);
    Dome(k, 0.5f, G - 0.5f, 0.018f, 0.02f);
    k.Rect(0.498f, G - 0.56f, 0.502f, G - 0.51f);
    for (int j = 0; j < 4; ++j) PointedArchCut(k, 0.5f, G - 0.08f - j * 0.08f, 0.025f, 0.045f);
    // The low prayer hall is added after the arches of the tower, and its top at 0.08 meets the
    // foot of the lowest one.
    k.Rect(0.18f, G - 0.08f, 0.82f, G);
    Palm(k, 0.12f, G, 0.2f, -0.03f);
    Palm(k, 0.86f, G, 0.22f, 0.03f);
    Palm(k, 0.74f, G, 0.16f, 0.02f);
  };

  m["chefchaouen"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Peak(s, s.far, 0.3f, G, 1.0f, 0.36f, false);
    Peak(s, s.far, 0.85f, G, 0.7f, 0.3f, false);
    s.accCol = {86, 140, 214};
    s.acc2Col = {236, 240, 248};
    for (int i = 0; i < 40; ++i) {
      float x = s.rng.Uniform() * 0.95f;
      // The town climbs a hill whose top is at x = 0.45: 0.22 high there and 0.3 lower for each
      // unit of distance, so 0.085 at the left edge.
      float yTop = G - 0.22f + std::abs(x - 0.45f) * 0.3f;
      float y = yTop + s.rng.Uniform() * (G - yTop);
      float w = s.rng.Range(0.04f, 0.07f);
      ((i % 4 == 0) ? s.acc2 : s.acc).Rect(x, y - 0.035f, x + w, G);
      s.shape.Rect(x + 0.01f, y - 0.025f, x + 0.018f, y - 0.012f);
    }
    Minaret(s.acc2, 0.5f, G - 0.1f, 0.025f, 0.2f);
  };

  m["merzouga_dunes"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    s.tint = {220, 128, 60};
    s.tintAmount = 0.7f;
    Ridge(s, s.far, G, 0.14f, 0.1f, 2);
    Pts dune{{-0.01f, G + 0.005f}};
    for (int i = 0; i <= 40; ++i) {
      float x = i / 40.f;
      // Two bell-shaped dunes on a base of 0.02. The large one is 0.14 + 0.02 = 0.16 high at x =
      // 0.4, and that is where the bright face below has its tip.
      float y = 0.14f * std::exp(-std::pow((x - 0.4f) / 0.2f, 2.f)) + 0.06f * std::exp(-std::pow((x - 0.85f) / 0.12f, 2.f)) + 0.02f;
      dune.push_back({x, G - y});
    }
    dune.push_back({1.01f, G + 0.005f});
    s.shape.Poly(dune);
    s.accCol = {246, 184, 110};
    s.acc.Poly({{0.4f, G - 0.16f}, {0.7f, G}, {0.4f, G}, {0.3f, G - 0.06f}});
    s.frontCol = {120, 70, 40};
    for (int i = 0; i < 4; ++i) {
      float x = 0.18f + i * 0.05f, y = G - 0.09f + i * 0.025f;
      s.shape.Ellipse(x, y - 0.025f, 0.014f, 0.009f);
      s.shape.Line({x + 0.012f, y - 0.028f}, {x + 0.02f, y - 0.042f}, 0.004f);
      s.shape.Line({x - 0.008f, y - 0.02f}, {x - 0.008f, y}, 0.003f);
      s.shape.Line({x + 0.008f, y - 0.02f}, {x + 0.008f, y}, 0.003f);
    }
  };

  m["obelisk_of_buenos_aires"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    s.tint = {250, 250, 250};
    s.tintAmount = 0.3f;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.22f, true);
    auto& k = s.shape;
    k.Poly({{0.465f, G}, {0.535f, G}, {0.518f, G - 0.52f}, {0.5f, G - 0.56f}, {0.482f, G - 0.52f}});
    k.Rect(0.494f, G - 0.16f, 0.506f, G - 0.13f, true);
    Pts lamps;
    // Two rows of lamps, from 0.05 to 0.41 and from 0.59 to 0.95, keep the space around the
    // obelisk dark.
    for (int i = 0; i < 10; ++i) {
      lamps.push_back({0.05f + i * 0.04f, G - 0.01f});
      lamps.push_back({0.59f + i * 0.04f, G - 0.01f});
    }
    Lights(s, lamps);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.3f, 0.1f, 0.3f, false, 0.1f);
  };

  m["perito_moreno_glacier"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Peak(s, s.far, 0.2f, G, 0.8f, 0.34f, true);
    Peak(s, s.far, 0.7f, G, 0.9f, 0.3f, true);
    s.accCol = {214, 234, 248};
    s.acc2Col = {150, 196, 230};
    Pts ice{{-0.01f, G + 0.005f}};
    // The edge of the ice is ragged by up to 0.025 and rises by 0.03 to the right: 0.11 to 0.135
    // at the left, 0.14 to 0.165 at the right.
    for (int i = 0; i <= 50; ++i) ice.push_back({i / 50.f, G - 0.11f - 0.025f * s.rng.Uniform() - 0.03f * (i / 50.f)});
    ice.push_back({1.01f, G + 0.005f});
    s.acc.Poly(ice);
    for (int i = 0; i < 30; ++i) {
      float x = s.rng.Uniform();
      // Blue cracks in acc2, above the white ice in acc, with a slight random lean.
      s.acc2.Line({x, G - 0.1f}, {x + s.rng.Range(-0.01f, 0.01f), G}, 0.004f);
    }
    s.frontCol = {226, 240, 250};
    s.front.Poly({{0.3f, G + 0.06f}, {0.33f, G + 0.04f}, {0.36f, G + 0.05f}, {0.38f, G + 0.06f}});
    s.front.Poly({{0.7f, G + 0.12f}, {0.73f, G + 0.095f}, {0.77f, G + 0.1f}, {0.79f, G + 0.12f}});
  };

  m["mount_fitz_roy"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.12f, 0.3f, 3);
    auto& k = s.shape;
    k.Poly({{0.05f, G + 0.005f}, {0.2f, G - 0.16f}, {0.3f, G - 0.22f}, {0.36f, G - 0.36f},
            {0.4f, G - 0.3f}, {0.44f, G - 0.38f}, {0.5f, G - 0.47f}, {0.55f, G - 0.38f},
            {0.6f, G - 0.42f}, {0.64f, G - 0.3f}, {0.7f, G - 0.33f}, {0.76f, G - 0.2f},
            {0.9f, G - 0.1f}, {0.98f, G + 0.005f}});
    Mask& snow = s.night ? s.acc2 : s.acc;
    // The patches use the summits of the outline, such as 0.5 at 0.47 high, so that they fit its
    // ridge; both lists have to be changed together.
    snow.Poly({{0.46f, G - 0.42f}, {0.5f, G - 0.47f}, {0.54f, G - 0.4f}, {0.5f, G - 0.41f}});
    snow.Poly({{0.34f, G - 0.33f}, {0.36f, G - 0.36f}, {0.385f, G - 0.32f}});
    snow.Poly({{0.58f, G - 0.39f}, {0.6f, G - 0.42f}, {0.625f, G - 0.36f}});
    snow.Poly({{0.2f, G - 0.16f}, {0.3f, G - 0.22f}, {0.33f, G - 0.2f}, {0.25f, G - 0.17f}, {0.22f, G - 0.14f}});
    s.tint = {120, 110, 130};
    s.tintAmount = 0.3f;
  };

  m["casa_rosada"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {226, 142, 150};
    s.tintAmount = 0.65f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.035f);
    Palace(s, s.shape, 0.1f, 0.9f, G, 0.18f, 2, false);
    // The gateway is cut after Palace has drawn its middle block, which would otherwise fill it.
    ArchCut(s.shape, 0.5f, G, 0.06f, 0.12f);
    s.shape.Rect(0.498f, G - 0.4f, 0.502f, G - 0.25f);
    s.accCol = {120, 190, 236};
    s.acc.Rect(0.502f, G - 0.4f, 0.56f, G - 0.37f);
    Palm(s.front, 0.06f, G + 0.02f, 0.22f, 0.02f);
    Palm(s.front, 0.94f, G + 0.02f, 0.2f, -0.02f);
    s.frontCol = {80, 110, 70};
  };

  m["wat_arun"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    // One temple tower in any size: four steps, a curved body and a spire, 0.52 sc high in all.
    // The side towers with 0.45 end at 0.234 and the middle one at 0.52 above the platform.
    auto prang = [&](float cx, float base, float sc) {
      auto& k = s.shape;
      for (int i = 0; i < 4; ++i) {
        float w = (0.16f - i * 0.03f) * sc;
        k.Rect(cx - w, base - (i + 1) * 0.04f * sc, cx + w, base - i * 0.04f * sc + 0.001f);
      }
      Pts p{{cx - 0.06f * sc, base - 0.16f * sc}};
      for (int i = 0; i <= 12; ++i) {
        float t = i / 12.f;
        // The body keeps its width at first and then closes quickly, as t is squared: at the top
        // 15 percent is left.
        p.push_back({cx - 0.06f * sc * (1 - t * t * 0.85f), base - 0.16f * sc - 0.26f * sc * t});
      }
      for (int i = 12; i >= 0; --i) {
        float t = i / 12.f;
        p.push_back({cx + 0.06f * sc * (1 - t * t * 0.85f), base - 0.16f * sc - 0.26f * sc * t});
      }
      k.Poly(p);
      k.Tri({cx - 0.01f * sc, base - 0.42f * sc}, {cx + 0.01f * sc, base - 0.42f * sc}, {cx, base - 0.52f * sc});
      for (int i = 0; i < 5; ++i) k.Rect(cx - 0.06f * sc, base - 0.2f * sc - i * 0.045f * sc, cx + 0.06f * sc, base - 0.196f * sc - i * 0.045f * sc, true);
    };
    s.shape.Rect(0.02f, G - 0.03f, 0.98f, G + 0.003f);
    prang(0.15f, G - 0.02f, 0.45f);
    prang(0.85f, G - 0.02f, 0.45f);
    prang(0.5f, G - 0.02f, 1.0f);
    if (s.night) s.glow.Ellipse(0.5f, G - 0.2f, 0.45f, 0.3f, false, 0.2f);
  };

  m["grand_palace_bangkok"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.tint = {180, 60, 50};
    s.tintAmount = 0.45f;
    s.accCol = {236, 188, 70};
    auto& k = s.shape;
    k.Rect(0.35f, G - 0.12f, 0.95f, G);
    // Three roofs, each 0.06 narrower to either side and 0.05 higher than the last. They are 0.07
    // high, so they overlap.
    for (int i = 0; i < 3; ++i) {
      float w = 0.3f - i * 0.06f, y = G - 0.12f - i * 0.05f;
      k.Poly({{0.65f - w, y + 0.01f}, {0.65f + w, y + 0.01f}, {0.65f + w * 0.6f, y - 0.06f}, {0.65f - w * 0.6f, y - 0.06f}});
      // Short lines from the ends of the eaves, upwards and out, for the curved finials.
      k.Line({0.65f - w, y + 0.01f}, {0.65f - w - 0.015f, y - 0.02f}, 0.004f);
      k.Line({0.65f + w, y + 0.01f}, {0.65f + w + 0.015f, y - 0.02f}, 0.004f);
    }
    k.Tri({0.62f, G - 0.28f}, {0.68f, G - 0.28f}, {0.65f, G - 0.44f});
    Chedi(s.acc, 0.18f, G, 0.08f, 0.48f);
    for (int i = 0; i < 8; ++i) ArchCut(k, 0.39f + i * 0.07f, G, 0.03f, 0.08f);
  };

  m["phi_phi_islands"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.tint = {70, 110, 90};
    s.tintAmount = 0.5f;
    auto& k = s.shape;
    k.Poly({{-0.01f, G + 0.005f}, {-0.01f, G - 0.36f}, {0.08f, G - 0.38f}, {0.16f, G - 0.3f},
            {0.2f, G - 0.12f}, {0.26f, G - 0.04f}, {0.3f, G + 0.005f}});
    k.Poly({{0.66f, G + 0.005f}, {0.7f, G - 0.16f}, {0.76f, G - 0.3f}, {0.86f, G - 0.33f},
            {0.95f, G - 0.26f}, {1.01f, G - 0.2f}, {1.01f, G + 0.005f}});
    s.far.Poly({{0.3f, G + 0.005f}, {0.36f, G - 0.14f}, {0.45f, G - 0.17f}, {0.52f, G - 0.12f}, {0.58f, G + 0.005f}});
    s.frontCol = {90, 70, 50};
    s.front.Poly({{0.4f, G + 0.12f}, {0.44f, G + 0.14f}, {0.64f, G + 0.14f}, {0.68f, G + 0.1f}, {0.62f, G + 0.125f}, {0.45f, G + 0.125f}});
    s.front.Rect(0.6f, G + 0.09f, 0.62f, G + 0.125f);
    s.accCol = {240, 226, 190};
    s.acc.Ellipse(0.22f, G, 0.06f, 0.008f);
  };

  m["ayutthaya"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.tint = {160, 84, 60};
    s.tintAmount = 0.55f;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.04f);
    // One shape in four sizes, the largest in the middle; r and h shrink by nearly the same share,
    // so the proportions hold.
    Chedi(s.shape, 0.5f, G, 0.09f, 0.48f);
    Chedi(s.shape, 0.27f, G, 0.065f, 0.36f);
    Chedi(s.shape, 0.73f, G, 0.065f, 0.36f);
    Chedi(s.shape, 0.1f, G, 0.04f, 0.2f);
    Chedi(s.shape, 0.9f, G, 0.04f, 0.22f);
    s.shape.Rect(0.0f, G - 0.02f, 1.0f, G + 0.003f);
    for (int i = 0; i < 12; ++i) s.shape.Rect(0.03f + i * 0.08f, G - 0.05f, 0.05f + i * 0.08f, G, false);
  };

  // ---- South Korea, Vietnam, Indonesia, Cambodia, Nepal --------------------------------------

  m["gyeongbokgung"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Ridge(s, s.far, G, 0.2f, 0.3f, 2);
    auto& k = s.shape;
    k.Rect(0.2f, G - 0.12f, 0.8f, G);
    // The tips of the wide roof reach 0.39 to each side of the centre, beyond the wall that ends
    // at 0.3 from it.
    PagodaRoof(k, 0.5f, G - 0.115f, 0.78f, 0.07f);
    k.Rect(0.28f, G - 0.21f, 0.72f, G - 0.16f);
    PagodaRoof(k, 0.5f, G - 0.2f, 0.6f, 0.06f);
    Columns(s.acc, 0.24f, 0.76f, G, 0.1f, 12, 0.008f);
    s.accCol = {190, 60, 50};
    s.tint = {60, 70, 80};
    s.tintAmount = 0.3f;
  };

  m["n_seoul_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.1f, true);
    Hill(s.shape, 0.5f, G, 0.9f, 0.12f);
    Pines(s, s.shape, 0.1f, 0.9f, G - 0.03f, 0.06f);
    // The tower stands at 0.11 on a hill of 0.12, so its foot is hidden. The pod is 0.24 above
    // that, which gives the 0.35 used for the three lamps; the mast ends at 0.53, just over the
    // top lamp.
    Needle(s.shape, 0.5f, G - 0.11f, 0.05f, 0.3f, 0.24f, 0.06f, 0.12f);
    Lights(s, {{0.47f, G - 0.35f}, {0.5f, G - 0.35f}, {0.53f, G - 0.35f}, {0.5f, G - 0.52f}});
  };

  m["bulguksa"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Ridge(s, s.far, G, 0.22f, 0.2f, 1);
    Trees(s, s.far, -0.02f, 1.02f, G, 0.05f);
    auto& k = s.shape;
    k.Rect(0.15f, G - 0.1f, 0.85f, G);
    // Arched openings in the terrace wall, cut before the temple is set on it.
    for (int i = 0; i < 5; ++i) ArchCut(k, 0.25f + i * 0.125f, G, 0.05f, 0.07f);
    k.Rect(0.3f, G - 0.18f, 0.7f, G - 0.1f);
    PagodaRoof(k, 0.5f, G - 0.175f, 0.56f, 0.08f);
    Pagoda(k, 0.2f, G - 0.1f, 0.08f, 0.16f, 3);
    s.tint = {120, 60, 40};
    s.tintAmount = 0.35f;
  };

  m["hallasan"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.shape.Poly({{-0.02f, G + 0.003f}, {0.2f, G - 0.1f}, {0.38f, G - 0.2f}, {0.44f, G - 0.22f}, {0.56f, G - 0.22f},
                  {0.62f, G - 0.2f}, {0.8f, G - 0.1f}, {1.02f, G - 0.02f}, {1.02f, G + 0.003f}});
    // A thin line of blue in the dip between the two highest points is the crater lake.
    s.acc.Ellipse(0.5f, G - 0.215f, 0.05f, 0.008f);
    s.accCol = {120, 170, 200};
    Trees(s, s.front, -0.02f, 0.3f, G + 0.01f, 0.03f);
    s.tint = {70, 110, 80};
    s.tintAmount = 0.5f;
  };

  m["ha_long_bay"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // Two rows of rocks: lower and closer together in far, higher and more widely spaced in shape,
    // with the boat in front of them.
    Karsts(s, s.far, -0.05f, 1.05f, G, 0.08f, 0.16f, 0.09f);
    Karsts(s, s.shape, 0.05f, 0.95f, G, 0.14f, 0.3f, 0.16f);
    s.shape.Poly({{0.4f, G - 0.01f}, {0.52f, G - 0.01f}, {0.5f, G + 0.003f}, {0.42f, G + 0.003f}});
    s.shape.Tri({0.44f, G - 0.012f}, {0.5f, G - 0.012f}, {0.46f, G - 0.07f});
    s.tint = {50, 90, 80};
    s.tintAmount = 0.45f;
  };

  m["hoi_an"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.06f, 0.12f);
    auto& k = s.shape;
    k.Rect(0.3f, G - 0.04f, 0.7f, G - 0.025f);
    Dome(k, 0.5f, G - 0.035f, 0.2f, 0.04f);
    k.Rect(0.42f, G - 0.14f, 0.58f, G - 0.07f);
    PagodaRoof(k, 0.5f, G - 0.135f, 0.22f, 0.05f);
    for (int i = 0; i < 9; ++i) {
      // Lanterns hang on a line about 0.2 above the water, and the sine moves them up and down by
      // 0.02.
      float x = 0.08f + i * 0.105f, y = G - 0.2f + 0.02f * std::sin(i * 1.3f);
      s.acc.Ellipse(x, y, 0.012f, 0.016f);
      s.glow.Ellipse(x, y, 0.04f, 0.04f, false, 0.035f);
    }
    s.glowCol = {255, 170, 80};
  };

  m["one_pillar_pagoda"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.06f);
    auto& k = s.shape;
    k.Rect(0.49f, G - 0.12f, 0.51f, G);
    // A slab on a single pillar carries the pavilion. The parts start exactly where the ones
    // before them end, and the roof takes in the top of the wall by 0.005.
    k.Rect(0.42f, G - 0.13f, 0.58f, G - 0.12f);
    k.Rect(0.44f, G - 0.2f, 0.56f, G - 0.13f);
    PagodaRoof(k, 0.5f, G - 0.195f, 0.22f, 0.06f);
    s.tint = {140, 60, 40};
    s.tintAmount = 0.4f;
  };

  m["golden_bridge_da_nang"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Ridge(s, s.far, G, 0.28f, 0.3f, 2);
    Pts deck = Curve({-0.05f, G - 0.2f}, {1.05f, G - 0.16f}, 0.06f);
    // The walkway is an accent and so lies above the stone hands, which are in shape. It begins
    // and ends outside the picture.
    s.acc.Polyline(deck, 0.02f);
    s.accCol = {236, 190, 80};
    auto& k = s.shape;
    for (float x : {0.2f, 0.62f}) {
      k.Poly({{x - 0.05f, G + 0.003f}, {x - 0.03f, G - 0.16f}, {x, G - 0.2f}, {x + 0.05f, G - 0.18f},
              {x + 0.07f, G + 0.003f}});
      k.Ellipse(x + 0.03f, G - 0.18f, 0.035f, 0.02f);
    }
    s.tint = {110, 110, 100};
    s.tintAmount = 0.5f;
    s.clouds = true;
  };

  m["borobudur"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Peak(s, s.far, 0.2f, G, 0.5f, 0.26f, false);
    Trees(s, s.far, -0.02f, 1.02f, G, 0.04f);
    // Six terraces of 0.2 / 7 = 0.029 end at 0.171, so the large stupa at 0.17 stands on the top
    // one.
    SteppedTemple(s.shape, 0.5f, G, 0.8f, 0.2f, 6);
    for (int i = 0; i < 7; ++i) Chedi(s.shape, 0.26f + i * 0.08f, G - 0.165f, 0.015f, 0.05f);
    Chedi(s.shape, 0.5f, G - 0.17f, 0.04f, 0.12f);
    s.tint = {110, 100, 90};
    s.tintAmount = 0.5f;
  };

  m["prambanan"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    // Seven slabs, each narrower by about 12 percent of the foot width, then a small tip that adds
    // a tenth of the height. The slabs overlap by 0.001.
    auto spire = [&](float cx, float w, float h) {
      for (int i = 0; i < 7; ++i) {
        float t = static_cast<float>(i) / 7;
        float tw = w * (1 - t * 0.85f);
        s.shape.Rect(cx - tw / 2, G - h * (t + 1.0f / 7), cx + tw / 2, G - h * t + 0.001f);
      }
      s.shape.Tri({cx - w * 0.1f, G - h}, {cx + w * 0.1f, G - h}, {cx, G - h * 1.1f});
    };
    spire(0.5f, 0.16f, 0.42f);
    spire(0.27f, 0.11f, 0.3f);
    spire(0.73f, 0.11f, 0.3f);
    spire(0.1f, 0.07f, 0.18f);
    spire(0.9f, 0.07f, 0.18f);
    s.tint = {90, 80, 70};
    s.tintAmount = 0.55f;
  };

  m["tanah_lot"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    k.Poly({{0.3f, G + 0.003f}, {0.33f, G - 0.1f}, {0.4f, G - 0.14f}, {0.6f, G - 0.14f}, {0.66f, G - 0.1f},
            {0.7f, G + 0.003f}});
    // The shrines stand at 0.13 on a rock that is 0.14 high, so their feet are hidden.
    Pagoda(k, 0.45f, G - 0.13f, 0.1f, 0.2f, 5);
    Pagoda(k, 0.58f, G - 0.13f, 0.07f, 0.13f, 3);
    Palm(s.far, 0.15f, G, 0.18f, 0.04f);
    Palm(s.far, 0.85f, G, 0.15f, -0.03f);
    s.tint = {70, 50, 40};
    s.tintAmount = 0.5f;
  };

  m["mount_bromo"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    Ridge(s, s.far, G, 0.18f, 0.3f, 3);
    auto& k = s.shape;
    k.Poly({{0.15f, G + 0.003f}, {0.32f, G - 0.16f}, {0.4f, G - 0.2f}, {0.46f, G - 0.17f}, {0.52f, G - 0.2f},
            {0.62f, G - 0.15f}, {0.8f, G + 0.003f}});
    Peak(s, k, 0.78f, G, 0.3f, 0.3f, false);
    // A soft cloud over the dip in the crater rim. It is drawn at day and night, and the colour
    // set next makes it pale.
    s.glow.Ellipse(0.46f, G - 0.24f, 0.08f, 0.06f, false, 0.06f);
    s.glowCol = {250, 245, 240};
    s.tint = {90, 80, 80};
    s.tintAmount = 0.5f;
  };

  m["angkor_wat"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.04f);
    auto& k = s.shape;
    k.Rect(0.1f, G - 0.06f, 0.9f, G);
    k.Rect(0.2f, G - 0.1f, 0.8f, G);
    // `h` counts from the horizon, although the tower is only drawn from 0.09 upwards, where it
    // rises out of the gallery of 0.1. The sides stay nearly upright to half the height and then
    // curve in.
    auto tower = [&](float cx, float h, float w) {
      k.Poly({{cx - w / 2, G - 0.09f}, {cx - w * 0.45f, G - h * 0.5f}, {cx - w * 0.3f, G - h * 0.85f},
              {cx, G - h}, {cx + w * 0.3f, G - h * 0.85f}, {cx + w * 0.45f, G - h * 0.5f}, {cx + w / 2, G - 0.09f}});
    };
    tower(0.5f, 0.4f, 0.11f);
    tower(0.34f, 0.28f, 0.08f);
    tower(0.66f, 0.28f, 0.08f);
    tower(0.2f, 0.22f, 0.07f);
    tower(0.8f, 0.22f, 0.07f);
    s.tint = {60, 50, 50};
    s.tintAmount = 0.4f;
  };

  m["bayon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.06f);
    auto& k = s.shape;
    // Three steps in 0.12 are 0.03 each and end at 0.09. The towers start at 0.08 and are thereby
    // rooted in the top terrace.
    SteppedTemple(k, 0.5f, G, 0.8f, 0.12f, 3);
    for (float x : {0.22f, 0.36f, 0.5f, 0.64f, 0.78f}) {
      // The middle tower is higher; the test matches the literal in the list exactly.
      float h = x == 0.5f ? 0.34f : 0.24f;
      k.Rect(x - 0.045f, G - h, x + 0.045f, G - 0.08f);
      Dome(k, x, G - h, 0.045f, 0.05f);
      s.acc.Ellipse(x - 0.015f, G - h + 0.04f, 0.01f, 0.004f);
      s.acc.Ellipse(x + 0.015f, G - h + 0.04f, 0.01f, 0.004f);
      s.acc.Rect(x - 0.02f, G - h + 0.07f, x + 0.02f, G - h + 0.075f);
    }
    s.accCol = {70, 60, 50};
    s.tint = {120, 110, 90};
    s.tintAmount = 0.5f;
  };

  m["ta_prohm"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    auto& k = s.shape;
    k.Rect(0.25f, G - 0.2f, 0.75f, G);
    ArchCut(k, 0.5f, G, 0.12f, 0.15f);
    Dome(k, 0.5f, G - 0.2f, 0.12f, 0.08f);
    for (float x : {0.2f, 0.8f}) {
      s.far.Rect(x - 0.02f, G - 0.46f, x + 0.02f, G);
      for (int c = 0; c < 5; ++c)
        s.far.Ellipse(x + s.rng.Range(-0.12f, 0.12f), G - 0.46f - s.rng.Range(0.0f, 0.08f), 0.07f, 0.05f);
      // Five roots fan out from almost one point at 0.22 to a spread of 0.16 at the ground, over
      // the temple wall in the same layer.
      for (int r = -2; r <= 2; ++r) k.Line({x + r * 0.01f, G - 0.22f}, {x + r * 0.04f, G + 0.002f}, 0.008f);
    }
    s.tint = {90, 100, 80};
    s.tintAmount = 0.45f;
  };

  m["royal_palace_phnom_penh"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    auto& k = s.shape;
    k.Rect(0.2f, G - 0.1f, 0.8f, G);
    // Three roofs stacked 0.05 apart, each 0.16 narrower; the spire starts inside the top one.
    for (int i = 0; i < 3; ++i) PagodaRoof(k, 0.5f, G - 0.1f - i * 0.05f, 0.7f - i * 0.16f, 0.06f);
    k.Tri({0.47f, G - 0.24f}, {0.53f, G - 0.24f}, {0.5f, G - 0.42f});
    Chedi(s.far, 0.12f, G, 0.03f, 0.2f);
    Chedi(s.far, 0.88f, G, 0.03f, 0.2f);
  };

  m["mount_everest"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Snow;
    Ridge(s, s.far, G, 0.22f, 0.5f, 4);
    // Three peaks in one mask merge into one massif. Their snow caps lie in a layer of their own
    // above it.
    Peak(s, s.shape, 0.55f, G, 0.7f, 0.46f, true);
    Peak(s, s.shape, 0.2f, G, 0.4f, 0.3f, true);
    Peak(s, s.shape, 0.85f, G, 0.35f, 0.26f, true);
    s.glow.Ellipse(0.62f, G - 0.45f, 0.1f, 0.02f, false, 0.04f);
    s.glowCol = {255, 255, 255};
    s.tint = {90, 100, 130};
    s.tintAmount = 0.45f;
  };

  m["boudhanath"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.05f, 0.1f);
    // With r = 0.17 the box with the eyes reaches from 0.196 to 0.264 and the spire to 0.425. The
    // eyes at 0.235 and the flag lines from 0.42 are placed to match, so they have to move with r.
    Stupa(s, s.shape, 0.5f, G, 0.17f);
    s.acc.Ellipse(0.47f, G - 0.235f, 0.012f, 0.005f);
    s.acc.Ellipse(0.53f, G - 0.235f, 0.012f, 0.005f);
    s.accCol = {40, 60, 110};
    for (int i = 0; i < 10; ++i) {
      float t = static_cast<float>(i) / 9;
      // Ten lines from the tip of the spire down to both sides. They share acc2 with the spire and
      // so take its gold.
      s.acc2.Line({0.5f, G - 0.42f}, {0.05f + 0.9f * t, G - 0.12f}, 0.002f);
    }
    s.tint = {240, 240, 235};
    s.tintAmount = 0.6f;
  };

  m["swayambhunath"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Hill(s.shape, 0.5f, G, 1.1f, 0.16f);
    // The stupa stands at 0.14 on a hill of 0.16. With r = 0.1 its spire ends at 0.14 + 0.25 =
    // 0.39.
    Stupa(s, s.shape, 0.5f, G - 0.14f, 0.1f);
    Pines(s, s.far, -0.02f, 1.02f, G, 0.08f);
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.05f, true);
    s.glow.Ellipse(0.5f, G - 0.32f, 0.05f, 0.06f, false, 0.05f);
    s.glowCol = {255, 200, 110};
  };

  m["annapurna"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Peak(s, s.far, 0.3f, G, 0.8f, 0.38f, true);
    Peak(s, s.far, 0.78f, G, 0.6f, 0.3f, true);
    Ridge(s, s.shape, G, 0.12f, 0.4f, 3);
    for (int i = 0; i < 5; ++i) s.acc2.Rect(0.0f, G - 0.02f - i * 0.022f, 1.0f, G - 0.017f - i * 0.022f);
    s.acc2Col = {120, 170, 90};
    s.tint = {60, 90, 70};
    s.tintAmount = 0.5f;
  };

  // ---- Jordan, Saudi Arabia, Kenya, Tanzania, South Africa -----------------------------------

  m["petra"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    auto& k = s.shape;
    k.Rect(-0.02f, G - 0.6f, 1.02f, G + 0.003f);
    // The gorge is a gap in a wall of rock that fills the picture. The facade is drawn into acc
    // inside this gap and leaves a small dark edge of sky beside it.
    k.Rect(0.26f, G - 0.44f, 0.74f, G, true);
    s.acc.Rect(0.28f, G - 0.42f, 0.72f, G);
    s.acc.Tri({0.27f, G - 0.24f}, {0.73f, G - 0.24f}, {0.5f, G - 0.3f});
    // Columns and the upper storey use acc2, the layer above the facade, because in the same layer
    // they would melt into it.
    Columns(s.acc2, 0.3f, 0.7f, G, 0.2f, 6, 0.018f);
    s.acc2.Rect(0.46f, G - 0.42f, 0.54f, G - 0.3f);
    Dome(s.acc2, 0.5f, G - 0.42f, 0.04f, 0.03f);
    s.accCol = {232, 160, 120};
    s.acc2Col = {176, 96, 70};
    s.tint = {150, 80, 60};
    s.tintAmount = 0.8f;
  };

  m["wadi_rum"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    Karsts(s, s.far, -0.05f, 1.05f, G, 0.1f, 0.18f, 0.14f);
    // The two table rocks leave the middle open; their slopes reach 0.08 to 0.1 beyond the given
    // ends.
    Mesa(s.shape, 0.6f, 0.95f, G, 0.28f);
    Mesa(s.shape, 0.05f, 0.25f, G, 0.2f);
    s.tint = {190, 90, 60};
    s.tintAmount = 0.7f;
  };

  m["jerash"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    Hill(s.far, 0.3f, G, 0.8f, 0.1f);
    auto& k = s.shape;
    for (int i = 0; i < 12; ++i) {
      float t = static_cast<float>(i) / 11;
      // The columns are higher towards the middle: 0.2 at both ends and close to 0.3 at the
      // centre, as in a row that curves around a square.
      float x = 0.08f + 0.84f * t, h = 0.2f + 0.1f * std::sin(t * kPi);
      // One column is missing, to show a ruin; the place in the row stays empty.
      if (i == 4) continue;
      k.Rect(x - 0.012f, G - h, x + 0.012f, G);
      k.Rect(x - 0.018f, G - h - 0.01f, x + 0.018f, G - h);
    }
    k.Rect(0.08f, G - 0.31f, 0.5f, G - 0.29f);
    ArchBridge(s.far, 0.7f, 0.98f, G - 0.16f, G, 3);
    s.tint = {200, 170, 120};
    s.tintAmount = 0.6f;
  };

  m["dead_sea"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.clouds = false;
    Ridge(s, s.far, G, 0.12f, 0.2f, 2);
    // Flat white patches along the waterline for the salt. Their lower half is hidden by the
    // water.
    for (int i = 0; i < 6; ++i) s.acc.Ellipse(0.1f + i * 0.17f, G - 0.004f, 0.05f, 0.006f);
    s.accCol = {250, 248, 236};
    s.shape.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.08f}, {0.15f, G - 0.05f}, {0.3f, G + 0.003f}});
    s.tint = {170, 130, 110};
    s.tintAmount = 0.5f;
  };

  m["kingdom_centre"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.12f, true);
    auto& k = s.shape;
    k.Poly({{0.38f, G}, {0.62f, G}, {0.6f, G - 0.36f}, {0.56f, G - 0.5f}, {0.5f, G - 0.54f}, {0.44f, G - 0.5f},
            {0.4f, G - 0.36f}});
    // The opening at the top is cut first, then the bridge is drawn across its lower edge, and the
    // light in acc fills it a little lower than the cut.
    k.Poly({{0.45f, G - 0.38f}, {0.55f, G - 0.38f}, {0.53f, G - 0.48f}, {0.5f, G - 0.5f}, {0.47f, G - 0.48f}}, true);
    k.Rect(0.44f, G - 0.385f, 0.56f, G - 0.37f);
    s.acc.Poly({{0.45f, G - 0.38f}, {0.55f, G - 0.38f}, {0.53f, G - 0.47f}, {0.5f, G - 0.49f}, {0.47f, G - 0.47f}});
    s.glow.Ellipse(0.5f, G - 0.43f, 0.08f, 0.08f, false, 0.06f);
    s.glowCol = {120, 160, 255};
    Windows(s, 0.41f, G - 0.34f, 0.59f, G - 0.02f, 10, 20, 0.5f);
  };

  m["hegra"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    auto& k = s.shape;
    k.Poly({{0.2f, G + 0.003f}, {0.22f, G - 0.3f}, {0.3f, G - 0.36f}, {0.5f, G - 0.38f}, {0.7f, G - 0.35f},
            {0.78f, G - 0.28f}, {0.82f, G + 0.003f}});
    s.acc.Rect(0.4f, G - 0.26f, 0.6f, G);
    // A zigzag of three points along one base line gives the stepped crown of the tomb.
    s.acc.Poly({{0.38f, G - 0.26f}, {0.42f, G - 0.3f}, {0.46f, G - 0.26f}, {0.5f, G - 0.3f}, {0.54f, G - 0.26f},
                {0.58f, G - 0.3f}, {0.62f, G - 0.26f}});
    s.acc2.Rect(0.47f, G - 0.14f, 0.53f, G);
    s.accCol = {222, 170, 120};
    s.acc2Col = {90, 50, 40};
    s.tint = {170, 100, 60};
    s.tintAmount = 0.75f;
  };

  m["edge_of_the_world"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    auto& k = s.shape;
    k.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.3f}, {0.3f, G - 0.32f}, {0.5f, G - 0.28f}, {0.56f, G - 0.18f},
            {0.62f, G - 0.05f}, {0.7f, G + 0.003f}});
    Mesa(s.far, 0.72f, 0.96f, G, 0.2f);
    s.tint = {180, 120, 80};
    s.tintAmount = 0.6f;
  };

  m["masmak_fort"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    s.clouds = false;
    Palm(s.far, 0.08f, G, 0.22f, 0.03f);
    Palm(s.far, 0.92f, G, 0.2f, -0.03f);
    auto& k = s.shape;
    k.Rect(0.22f, G - 0.16f, 0.78f, G);
    for (float x : {0.24f, 0.76f}) {
      // The corner towers lean inwards, 0.12 wide at the foot and 0.09 at the top, and are higher
      // than the wall between them.
      k.Poly({{x - 0.06f, G}, {x + 0.06f, G}, {x + 0.045f, G - 0.28f}, {x - 0.045f, G - 0.28f}});
      Crenels(k, x - 0.05f, x + 0.05f, G - 0.28f, 0.015f, 5);
    }
    Crenels(k, 0.3f, 0.7f, G - 0.16f, 0.015f, 14);
    k.Rect(0.46f, G - 0.1f, 0.54f, G, true);
    s.tint = {200, 150, 100};
    s.tintAmount = 0.75f;
  };

  m["maasai_mara"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    Ridge(s, s.far, G, 0.06f, 0.2f, 2);
    Acacia(s.shape, 0.3f, G, 0.28f);
    Acacia(s.shape, 0.78f, G, 0.2f);
    auto& k = s.shape;
    // Two long-necked animals: the neck rises from 0.07 to 0.18, twice as far as the body is off
    // the ground.
    for (float x : {0.52f, 0.6f}) {
      k.Ellipse(x, G - 0.06f, 0.03f, 0.02f);
      k.Line({x + 0.02f, G - 0.07f}, {x + 0.05f, G - 0.18f}, 0.008f);
      k.Ellipse(x + 0.055f, G - 0.185f, 0.012f, 0.007f);
      k.Line({x - 0.02f, G - 0.05f}, {x - 0.02f, G}, 0.005f);
      k.Line({x + 0.015f, G - 0.05f}, {x + 0.015f, G}, 0.005f);
    }
    s.tint = {80, 50, 30};
    s.tintAmount = 0.5f;
  };

  m["mount_kenya"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    auto& k = s.shape;
    k.Poly({{-0.02f, G + 0.003f}, {0.3f, G - 0.16f}, {0.42f, G - 0.3f}, {0.46f, G - 0.4f}, {0.49f, G - 0.34f},
            {0.53f, G - 0.42f}, {0.57f, G - 0.3f}, {0.7f, G - 0.18f}, {1.02f, G + 0.003f}});
    // The snow takes both summits and the saddle between them from the outline above and closes
    // with a nearly level lower edge.
    s.acc.Poly({{0.43f, G - 0.3f}, {0.46f, G - 0.4f}, {0.49f, G - 0.34f}, {0.53f, G - 0.42f}, {0.56f, G - 0.31f},
                {0.5f, G - 0.3f}});
    s.accCol = {250, 252, 255};
    Acacia(s.far, 0.12f, G, 0.14f);
    s.tint = {60, 80, 90};
    s.tintAmount = 0.5f;
  };

  m["lake_nakuru"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.1f, 0.3f, 2);
    for (int i = 0; i < 30; ++i) {
      // Thirty birds 0.032 apart; a random shift of up to 0.01 keeps them from standing in line
      // without letting them change places.
      float x = 0.03f + i * 0.032f + s.rng.Range(-0.01f, 0.01f);
      float y = G - 0.005f + s.rng.Range(-0.004f, 0.004f);
      s.acc.Ellipse(x, y - 0.03f, 0.009f, 0.006f);
      s.acc.Line({x, y - 0.03f}, {x, y}, 0.002f);
      s.acc.Line({x + 0.006f, y - 0.032f}, {x + 0.01f, y - 0.05f}, 0.002f);
    }
    s.accCol = {240, 130, 150};
    Acacia(s.shape, 0.85f, G, 0.2f);
    s.tint = {60, 60, 50};
    s.tintAmount = 0.4f;
  };

  m["fort_jesus"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    k.Poly({{0.12f, G + 0.003f}, {0.16f, G - 0.18f}, {0.84f, G - 0.18f}, {0.88f, G + 0.003f}});
    // The bastions are broader and higher than the wall and hide its slanted ends.
    for (float x : {0.16f, 0.84f}) k.Poly({{x - 0.08f, G + 0.003f}, {x - 0.05f, G - 0.22f}, {x + 0.05f, G - 0.22f}, {x + 0.08f, G + 0.003f}});
    Crenels(k, 0.2f, 0.8f, G - 0.18f, 0.012f, 18);
    Palm(s.far, 0.5f, G - 0.18f, 0.14f, 0.02f);
    s.tint = {200, 160, 110};
    s.tintAmount = 0.7f;
  };

  m["kilimanjaro"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    auto& k = s.shape;
    k.Poly({{-0.02f, G + 0.003f}, {0.25f, G - 0.14f}, {0.42f, G - 0.26f}, {0.6f, G - 0.27f}, {0.78f, G - 0.16f},
            {1.02f, G - 0.02f}, {1.02f, G + 0.003f}});
    // The upper edge follows the flat summit; the lower one moves up and down between 0.225 and
    // 0.24, like tongues of ice.
    s.acc.Poly({{0.38f, G - 0.235f}, {0.42f, G - 0.26f}, {0.6f, G - 0.27f}, {0.66f, G - 0.235f}, {0.56f, G - 0.24f},
                {0.5f, G - 0.225f}, {0.44f, G - 0.24f}});
    s.accCol = {250, 252, 255};
    // The trees stand in front, with their feet just below the horizon, so they look close against
    // the distant mountain.
    Acacia(s.front, 0.2f, G + 0.02f, 0.16f);
    Acacia(s.front, 0.75f, G + 0.015f, 0.12f);
    s.tint = {90, 90, 110};
    s.tintAmount = 0.5f;
  };

  m["serengeti"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Acacia(s.far, 0.85f, G, 0.12f);
    Acacia(s.shape, 0.18f, G, 0.24f);
    auto& k = s.shape;
    for (int i = 0; i < 7; ++i) {
      // Seven grazing animals in a row, 0.07 apart, each of a body, two legs and a head.
      float x = 0.35f + i * 0.07f, y = G - 0.002f;
      k.Ellipse(x, y - 0.035f, 0.025f, 0.013f);
      k.Line({x - 0.015f, y - 0.03f}, {x - 0.015f, y}, 0.004f);
      k.Line({x + 0.015f, y - 0.03f}, {x + 0.015f, y}, 0.004f);
      k.Ellipse(x + 0.028f, y - 0.045f, 0.009f, 0.007f);
    }
    s.tint = {70, 50, 40};
    s.tintAmount = 0.5f;
  };

  m["ngorongoro"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    // The far rim of the crater; the near rim is the low piece in shape on the left, and the lake
    // lies between them.
    s.far.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.18f}, {0.2f, G - 0.2f}, {0.5f, G - 0.19f}, {0.8f, G - 0.21f},
                {1.02f, G - 0.17f}, {1.02f, G + 0.003f}});
    s.acc.Ellipse(0.6f, G - 0.02f, 0.16f, 0.015f);
    s.accCol = {150, 190, 210};
    s.shape.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.08f}, {0.2f, G - 0.05f}, {0.3f, G + 0.003f}});
    Acacia(s.shape, 0.12f, G - 0.06f, 0.12f);
    s.tint = {50, 80, 60};
    s.tintAmount = 0.5f;
  };

  m["stone_town"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.05f, 0.1f);
    auto& k = s.shape;
    k.Rect(0.15f, G - 0.16f, 0.85f, G);
    Windows(s, 0.16f, G - 0.15f, 0.84f, G - 0.01f, 20, 5, 0.6f);
    Minaret(k, 0.7f, G - 0.16f, 0.03f, 0.16f);
    Tower(k, 0.3f, G - 0.16f, 0.06f, 0.1f, 0.0f);
    // A small sail on the left, drawn down to just above the waterline.
    k.Tri({0.05f, G - 0.005f}, {0.12f, G - 0.005f}, {0.08f, G - 0.09f});
  };

  m["table_mountain"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Mesa(s.shape, 0.18f, 0.78f, G, 0.26f);
    s.shape.Poly({{0.78f, G - 0.19f}, {0.88f, G - 0.26f}, {0.93f, G - 0.22f}, {1.02f, G - 0.1f}, {1.02f, G + 0.003f}, {0.8f, G + 0.003f}});
    // The cloud lies on the flat top: the plateau is at 0.26 to 0.255, and this strip runs from
    // 0.255 to 0.275.
    s.acc.Rect(0.22f, G - 0.275f, 0.74f, G - 0.255f);
    s.accCol = {250, 250, 252};
    Skyline(s, s.far, 0.05f, 0.9f, G, 0.01f, 0.04f, false);
    s.tint = {80, 90, 110};
    s.tintAmount = 0.45f;
  };

  m["cape_of_good_hope"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Headland(s.shape, 0.3f, 0.75f, G, 0.22f, true);
    // At x = 0.35 the slope of the cape is about 0.22 high, which is the base given here. Moving
    // the lighthouse along the cape means recomputing it.
    Lighthouse(s, s.shape, 0.35f, G - 0.22f, 0.08f);
    s.accCol = {255, 236, 170};
    s.glowCol = {255, 236, 170};
    s.tint = {70, 80, 70};
    s.tintAmount = 0.45f;
  };

  m["kruger_park"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.03f);
    auto& k = s.shape;
    // An elephant.
    k.Ellipse(0.5f, G - 0.1f, 0.1f, 0.065f);
    // Head and body are overlapping ellipses; the ear in acc is what keeps the two apart.
    k.Ellipse(0.6f, G - 0.12f, 0.045f, 0.045f);
    k.Polyline({{0.63f, G - 0.11f}, {0.66f, G - 0.06f}, {0.65f, G - 0.02f}}, 0.014f);
    for (float x : {0.43f, 0.47f, 0.53f, 0.57f}) k.Rect(x - 0.012f, G - 0.06f, x + 0.012f, G);
    s.acc.Ellipse(0.585f, G - 0.125f, 0.03f, 0.04f);
    s.accCol = {110, 100, 96};
    Acacia(s.shape, 0.15f, G, 0.2f);
    s.tint = {80, 76, 70};
    s.tintAmount = 0.45f;
  };

  m["blyde_river_canyon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    auto& k = s.shape;
    for (float x : {0.34f, 0.5f, 0.66f}) {
      k.Poly({{x - 0.06f, G + 0.003f}, {x - 0.055f, G - 0.14f}, {x - 0.04f, G - 0.2f}, {x - 0.02f, G - 0.24f},
              {x + 0.02f, G - 0.25f}, {x + 0.04f, G - 0.21f}, {x + 0.06f, G + 0.003f}});
      // Trees on the rock towers in acc2 make a green cap, as the shape layer has the brown tint.
      Trees(s, s.acc2, x - 0.04f, x + 0.04f, G - 0.24f, 0.012f);
    }
    s.acc2Col = {90, 130, 70};
    Ridge(s, s.far, G, 0.14f, 0.2f, 2);
    s.tint = {170, 110, 70};
    s.tintAmount = 0.6f;
  };

  // ---- Chile, Colombia, Cuba, Ireland, Norway ------------------------------------------------

  m["easter_island_moai"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.far.Rect(-0.02f, G - 0.01f, 1.02f, G + 0.003f);
    auto& k = s.shape;
    k.Rect(0.1f, G - 0.03f, 0.9f, G + 0.003f);
    for (int i = 0; i < 5; ++i) {
      float x = 0.2f + i * 0.15f, h = 0.24f + 0.02f * (i % 2);
      // The outline is uneven on the left side, where the nose and chin stand out, so the figures
      // look to the left.
      k.Poly({{x - 0.04f, G - 0.03f}, {x + 0.04f, G - 0.03f}, {x + 0.035f, G - h * 0.6f}, {x + 0.03f, G - h},
              {x - 0.035f, G - h}, {x - 0.045f, G - h * 0.75f}, {x - 0.035f, G - h * 0.55f}});
      s.acc.Rect(x - 0.03f, G - h + 0.02f, x + 0.03f, G - h + 0.03f);
    }
    s.accCol = {60, 50, 50};
    s.tint = {90, 80, 70};
    s.tintAmount = 0.5f;
  };

  m["torres_del_paine"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.14f, 0.4f, 3);
    auto& k = s.shape;
    // Position and height of the three towers. They start at 0.1, inside the shared foot of 0.14
    // that is drawn after them.
    const std::pair<float, float> items[] = {{0.38f, 0.42f}, {0.5f, 0.48f}, {0.62f, 0.4f}};
    for (auto [x, h] : items) {
      k.Poly({{x - 0.06f, G - 0.1f}, {x - 0.04f, G - h * 0.8f}, {x - 0.015f, G - h}, {x + 0.02f, G - h * 0.98f},
              {x + 0.045f, G - h * 0.75f}, {x + 0.06f, G - 0.1f}});
    }
    k.Poly({{0.2f, G + 0.003f}, {0.3f, G - 0.14f}, {0.7f, G - 0.14f}, {0.82f, G + 0.003f}});
    s.tint = {70, 80, 100};
    s.tintAmount = 0.5f;
  };

  m["atacama_desert"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Sand;
    for (int i = 0; i < 60; ++i) {
      float t = static_cast<float>(i) / 59;
      // A band of soft light through the sky. Its height is a share of the horizon and moves
      // between 0.25 G and 0.45 G, so it keeps its place in any format.
      s.glow.Ellipse(0.1f + 0.8f * t, G * (0.25f + 0.2f * std::sin(t * 3.0f)), 0.04f, 0.03f, false, 0.04f);
    }
    s.glowCol = {180, 170, 230};
    Ridge(s, s.shape, G, 0.12f, 0.2f, 2);
    Peak(s, s.shape, 0.7f, G, 0.4f, 0.22f, false);
  };

  m["valparaiso"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.5f, G, 1.3f, 0.3f);
    // Four rows of houses, each 0.06 higher and 0.08 shorter at both ends, so the town climbs the
    // hill to a point.
    for (int row = 0; row < 4; ++row) {
      float base = G - row * 0.06f;
      float half = 0.5f - row * 0.08f;
      for (float x = 0.5f - half; x < 0.5f + half; x += 0.055f) {
        float h = s.rng.Range(0.04f, 0.07f);
        s.shape.Rect(x, base - h, x + 0.045f, base);
        // The coloured front goes into one of the accent layers, by row, and leaves a rim of 0.005
        // of the dark house around it.
        Mask& m = row % 2 ? s.acc : s.acc2;
        m.Rect(x + 0.005f, base - h + 0.005f, x + 0.04f, base - 0.005f);
      }
    }
    s.accCol = {236, 120, 90};
    s.acc2Col = {90, 170, 200};
    s.tint = {200, 190, 170};
    s.tintAmount = 0.4f;
  };

  m["cartagena_walls"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G - 0.08f, 0.04f, 0.1f);
    auto& k = s.shape;
    k.Rect(-0.02f, G - 0.09f, 1.02f, G + 0.003f);
    Crenels(k, -0.02f, 1.02f, G - 0.09f, 0.012f, 40);
    // The tower and the dome stand on the wall at 0.09, and the houses behind begin at 0.08, so
    // their feet are covered.
    Tower(k, 0.7f, G - 0.09f, 0.07f, 0.18f, 0.05f);
    Dome(k, 0.3f, G - 0.09f, 0.06f, 0.08f);
    k.Rect(0.297f, G - 0.2f, 0.303f, G - 0.16f);
    s.acc.Rect(0.4f, G - 0.16f, 0.5f, G - 0.1f);
    s.accCol = {240, 200, 90};
    s.tint = {210, 180, 140};
    s.tintAmount = 0.6f;
  };

  m["las_lajas"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    s.far.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.45f}, {0.3f, G - 0.42f}, {0.3f, G + 0.003f}});
    s.far.Poly({{0.7f, G + 0.003f}, {0.7f, G - 0.4f}, {1.02f, G - 0.44f}, {1.02f, G + 0.003f}});
    // The bridge closes the gorge between the rock walls, whose edges at 0.3 and 0.7 it overlaps
    // by 0.02. Its deck at 0.16 is the ground of the church.
    ArchBridge(s.shape, 0.28f, 0.72f, G - 0.16f, G, 2);
    Church(s.shape, 0.5f, G - 0.16f, 0.2f, 0.14f, 0.2f, 2);
    s.tint = {200, 190, 180};
    s.tintAmount = 0.55f;
  };

  m["cocora_valley"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Ridge(s, s.far, G, 0.2f, 0.3f, 2);
    for (float x : {0.15f, 0.3f, 0.52f, 0.7f, 0.88f}) {
      // The palms are far higher than Palm would suit, so they are made of one thin line and six
      // short fronds.
      float h = s.rng.Range(0.36f, 0.5f);
      s.shape.Line({x, G}, {x + 0.005f, G - h}, 0.006f);
      for (int k = 0; k < 6; ++k) {
        float a = kPi * (0.1f + 0.8f * static_cast<float>(k) / 5);
        s.shape.Line({x + 0.005f, G - h}, {x + std::cos(a) * 0.05f, G - h - std::sin(a) * 0.02f + 0.02f}, 0.005f);
      }
    }
    s.tint = {60, 100, 70};
    s.tintAmount = 0.5f;
  };

  m["monserrate"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.03f, 0.09f, true);
    Peak(s, s.shape, 0.5f, G, 0.8f, 0.36f, false);
    // The church starts at 0.34, a little inside the summit at 0.36. The accent leaves a rim of
    // 0.01 around its front.
    s.shape.Rect(0.46f, G - 0.42f, 0.54f, G - 0.34f);
    s.shape.Tri({0.49f, G - 0.42f}, {0.51f, G - 0.42f}, {0.5f, G - 0.48f});
    s.acc.Rect(0.47f, G - 0.41f, 0.53f, G - 0.35f);
    s.glow.Ellipse(0.5f, G - 0.4f, 0.07f, 0.07f, false, 0.06f);
    s.glowCol = {255, 220, 150};
  };

  m["el_capitolio"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Palm(s.far, 0.08f, G, 0.2f, 0.03f);
    Palm(s.far, 0.92f, G, 0.22f, -0.03f);
    auto& k = s.shape;
    k.Rect(0.12f, G - 0.1f, 0.88f, G);
    // The portico has six columns from 0.1 to 0.2, under a beam that starts at 0.19.
    Columns(k, 0.38f, 0.62f, G - 0.1f, 0.1f, 6, 0.014f);
    k.Rect(0.38f, G - 0.22f, 0.62f, G - 0.19f);
    k.Rect(0.43f, G - 0.3f, 0.57f, G - 0.22f);
    Dome(k, 0.5f, G - 0.3f, 0.07f, 0.1f);
    k.Rect(0.496f, G - 0.44f, 0.504f, G - 0.39f);
    s.tint = {220, 210, 190};
    s.tintAmount = 0.5f;
  };

  m["malecon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G - 0.03f, 0.05f, 0.14f);
    s.shape.Rect(-0.02f, G - 0.035f, 1.02f, G + 0.003f);
    Pts lamps;
    for (int i = 0; i < 8; ++i) {
      float x = 0.06f + i * 0.125f;
      // The post is there at any time of day, while Lights adds the lamp on its top at 0.1 only at
      // night.
      s.shape.Rect(x - 0.002f, G - 0.1f, x + 0.002f, G - 0.035f);
      lamps.push_back({x, G - 0.1f});
    }
    Lights(s, lamps);
  };

  m["morro_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Headland(s.shape, 0.15f, 0.65f, G, 0.1f, true);
    // The headland is about 0.1 high here and is the ground for both the fort and the lighthouse.
    Castle(s.shape, 0.08f, 0.45f, G - 0.1f, 0.06f, 3, false);
    Lighthouse(s, s.shape, 0.55f, G - 0.1f, 0.16f);
    s.accCol = {255, 240, 190};
    s.tint = {190, 160, 120};
    s.tintAmount = 0.6f;
  };

  m["vinales_valley"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    // Broad low rocks in far: with a width of 0.2 they are 0.16 to 0.28 wide, much more massive
    // than those of the sea bay.
    Karsts(s, s.far, -0.05f, 1.05f, G, 0.12f, 0.22f, 0.2f);
    Palm(s.shape, 0.2f, G, 0.22f, 0.03f);
    Palm(s.shape, 0.32f, G, 0.17f, -0.02f);
    Palm(s.shape, 0.8f, G, 0.2f, -0.03f);
    s.shape.Rect(0.5f, G - 0.04f, 0.62f, G);
    s.shape.Tri({0.49f, G - 0.039f}, {0.63f, G - 0.039f}, {0.56f, G - 0.08f});
    s.tint = {50, 90, 60};
    s.tintAmount = 0.5f;
  };

  m["cliffs_of_moher"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    k.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.3f}, {0.2f, G - 0.28f}, {0.24f, G - 0.1f}, {0.3f, G + 0.003f}});
    k.Poly({{0.35f, G + 0.003f}, {0.38f, G - 0.2f}, {0.6f, G - 0.22f}, {0.64f, G + 0.003f}});
    k.Poly({{0.7f, G + 0.003f}, {0.72f, G - 0.14f}, {1.02f, G - 0.16f}, {1.02f, G + 0.003f}});
    // Three strips of grass, each lying across the upper edge of one cliff and ending at the same
    // x as its top.
    s.acc.Rect(-0.02f, G - 0.31f, 0.2f, G - 0.285f);
    s.acc.Rect(0.38f, G - 0.225f, 0.6f, G - 0.205f);
    s.acc.Rect(0.72f, G - 0.165f, 1.02f, G - 0.145f);
    s.accCol = {120, 180, 90};
    Tower(s.acc, 0.1f, G - 0.3f, 0.02f, 0.04f, 0);
    s.tint = {60, 60, 70};
    s.tintAmount = 0.5f;
  };

  m["rock_of_cashel"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    auto& k = s.shape;
    Hill(k, 0.5f, G, 0.8f, 0.1f);
    Castle(k, 0.3f, 0.62f, G - 0.09f, 0.12f, 2, false);
    Tower(k, 0.72f, G - 0.08f, 0.035f, 0.22f, 0.04f);
    // Without spires the function draws only the nave and its gable.
    Church(k, 0.46f, G - 0.09f, 0.2f, 0.1f, 0.0f, 0);
    s.tint = {100, 100, 100};
    s.tintAmount = 0.4f;
  };

  m["hapenny_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.08f, 0.16f);
    // The deck and the rail are the same curve 0.04 apart, so the bridge keeps an even height
    // along its arch.
    Pts arc = Curve({0.1f, G - 0.02f}, {0.9f, G - 0.02f}, 0.1f);
    s.shape.Polyline(arc, 0.012f);
    Pts rail = Curve({0.1f, G - 0.06f}, {0.9f, G - 0.06f}, 0.1f);
    s.shape.Polyline(rail, 0.004f);
    Pts lamps;
    // From 25 points the lamps take 2, 7, 12, 17 and 22: five lamps, evenly spaced and symmetrical
    // about the middle.
    for (size_t i = 2; i < rail.size(); i += 5) {
      s.shape.Line(rail[i], {rail[i].x, rail[i].y - 0.05f}, 0.003f);
      lamps.push_back({rail[i].x, rail[i].y - 0.055f});
    }
    Lights(s, lamps);
  };

  m["blarney_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Trees(s, s.far, -0.02f, 1.02f, G, 0.06f);
    auto& k = s.shape;
    k.Rect(0.38f, G - 0.36f, 0.58f, G);
    Crenels(k, 0.38f, 0.58f, G - 0.36f, 0.016f, 6);
    // The lower wing joins the keep at 0.58 without overlap; as both have the same vertical edge,
    // the join stays hidden.
    k.Rect(0.58f, G - 0.26f, 0.66f, G);
    Crenels(k, 0.58f, 0.66f, G - 0.26f, 0.014f, 3);
    for (int j = 0; j < 4; ++j) k.Rect(0.46f, G - 0.3f + j * 0.07f, 0.48f, G - 0.27f + j * 0.07f, true);
    s.tint = {110, 110, 100};
    s.tintAmount = 0.45f;
  };

  m["geirangerfjord"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    // The two walls of the fjord slope towards each other and leave the water open from 0.36 to
    // 0.62, where the far mountain and the ship are.
    k.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.46f}, {0.15f, G - 0.4f}, {0.3f, G - 0.15f}, {0.36f, G + 0.003f}});
    k.Poly({{1.02f, G + 0.003f}, {1.02f, G - 0.44f}, {0.85f, G - 0.42f}, {0.7f, G - 0.16f}, {0.62f, G + 0.003f}});
    s.far.Poly({{0.2f, G + 0.003f}, {0.5f, G - 0.3f}, {0.8f, G + 0.003f}});
    Fall(s, 0.16f, 0.175f, G - 0.38f, G - 0.02f);
    s.shape.Poly({{0.45f, G - 0.005f}, {0.56f, G - 0.005f}, {0.55f, G + 0.003f}, {0.46f, G + 0.003f}});
    s.accCol = {245, 250, 255};
    s.tint = {50, 80, 70};
    s.tintAmount = 0.5f;
  };

  m["preikestolen"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.25f, 0.3f, 2);
    // The plateau juts out: its edge is at 0.52 above, while the rock face below has drawn back to
    // 0.42.
    s.shape.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.38f}, {0.52f, G - 0.38f}, {0.5f, G - 0.3f},
                  {0.42f, G - 0.28f}, {0.4f, G + 0.003f}});
    s.shape.Circle(0.3f, G - 0.395f, 0.006f);
    s.shape.Rect(0.298f, G - 0.39f, 0.302f, G - 0.375f);
    s.tint = {90, 90, 90};
    s.tintAmount = 0.45f;
  };

  m["bryggen"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.26f, 0.3f, 2);
    const Col cols[] = {{200, 60, 50}, {230, 190, 80}, {240, 236, 220}, {200, 110, 60}};
    for (int i = 0; i < 10; ++i) {
      float x = 0.02f + i * 0.098f, h = 0.12f + 0.02f * (i % 3);
      // Houses change between the two accent layers, so neighbours have different colours although
      // each layer has just one.
      Mask& m = i % 2 ? s.acc : s.acc2;
      m.Rect(x, G - h, x + 0.09f, G);
      m.Tri({x, G - h + 0.001f}, {x + 0.09f, G - h + 0.001f}, {x + 0.045f, G - h - 0.06f});
      s.shape.Rect(x + 0.03f, G - h + 0.02f, x + 0.06f, G - h + 0.05f);
    }
    s.accCol = cols[0];
    s.acc2Col = cols[1];
    s.tint = {60, 50, 40};
    s.tintAmount = 0.4f;
  };

  m["lofoten"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // The height is given as a share of G, so the light stays in the upper sky whatever the
    // format.
    Aurora(s, G * 0.35f, 0.05f);
    Peak(s, s.shape, 0.3f, G, 0.6f, 0.34f, true);
    Peak(s, s.shape, 0.75f, G, 0.5f, 0.28f, true);
    for (int i = 0; i < 6; ++i) {
      float x = 0.1f + i * 0.13f;
      s.shape.Rect(x, G - 0.03f, x + 0.05f, G + 0.003f);
      s.shape.Tri({x - 0.003f, G - 0.029f}, {x + 0.053f, G - 0.029f}, {x + 0.025f, G - 0.05f});
      s.acc.Rect(x + 0.015f, G - 0.022f, x + 0.03f, G - 0.01f);
    }
  };

  // ---- Sweden, Switzerland, Austria, Czechia, Hungary ----------------------------------------

  m["stockholm_city_hall"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    k.Rect(0.15f, G - 0.12f, 0.7f, G);
    k.Rect(0.62f, G - 0.42f, 0.72f, G);
    // The tower grows from 0.42 in steps: a wider gallery, a lantern, and the golden top in acc.
    k.Rect(0.61f, G - 0.44f, 0.73f, G - 0.42f);
    k.Rect(0.645f, G - 0.5f, 0.695f, G - 0.44f);
    s.acc.Rect(0.66f, G - 0.56f, 0.68f, G - 0.5f);
    s.acc.Circle(0.67f, G - 0.57f, 0.012f);
    s.accCol = {230, 190, 80};
    for (int i = 0; i < 8; ++i) ArchCut(k, 0.2f + i * 0.055f, G, 0.03f, 0.05f);
    s.tint = {160, 70, 50};
    s.tintAmount = 0.6f;
  };

  m["gamla_stan"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.shape, -0.02f, 1.02f, G, 0.08f, 0.16f);
    // The house fronts are between 0.08 and 0.16 high, so the towers start at 0.14 and mostly come
    // out from behind the roofs.
    Tower(s.shape, 0.3f, G - 0.14f, 0.04f, 0.12f, 0.14f);
    Tower(s.shape, 0.72f, G - 0.14f, 0.035f, 0.08f, 0.11f);
  };

  m["turning_torso"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.02f, 0.06f, false);
    for (int i = 0; i < 9; ++i) {
      float y = G - i * 0.055f;
      // The sideways shift of each floor follows a sine, and its upper edge moves 1.3 times as far
      // as its lower one. That and a gap of 0.003 between the floors make the tower seem to turn.
      float off = 0.02f * std::sin(i * 0.7f);
      s.shape.Poly({{0.45f + off, y}, {0.56f + off, y}, {0.55f + off * 1.3f, y - 0.052f}, {0.46f + off * 1.3f, y - 0.052f}});
    }
    s.shape.Line({0.5f, G}, {0.5f, G - 0.5f}, 0.004f);
    s.tint = {170, 180, 190};
    s.tintAmount = 0.5f;
  };

  m["abisko"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Snow;
    Aurora(s, G * 0.3f, 0.08f);
    Ridge(s, s.shape, G, 0.16f, 0.2f, 2);
    Pines(s, s.front, -0.02f, 0.35f, G + 0.02f, 0.08f);
  };

  m["matterhorn"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Snow;
    Ridge(s, s.far, G, 0.18f, 0.4f, 3);
    auto& k = s.shape;
    // The steep outline leans to the right at the top: the summit is at 0.5, followed by a short
    // ridge at 0.53. The snow uses both points.
    k.Poly({{0.1f, G + 0.003f}, {0.36f, G - 0.24f}, {0.44f, G - 0.42f}, {0.5f, G - 0.52f}, {0.53f, G - 0.5f},
            {0.6f, G - 0.36f}, {0.7f, G - 0.26f}, {0.95f, G + 0.003f}});
    s.acc.Poly({{0.42f, G - 0.38f}, {0.5f, G - 0.52f}, {0.53f, G - 0.5f}, {0.58f, G - 0.39f}, {0.52f, G - 0.42f},
                {0.47f, G - 0.37f}});
    s.accCol = {252, 252, 255};
    Pines(s, s.front, -0.02f, 0.3f, G + 0.02f, 0.07f);
    s.tint = {80, 90, 110};
    s.tintAmount = 0.45f;
  };

  m["chillon_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.3f, 0.3f, 2);
    auto& k = s.shape;
    Castle(k, 0.25f, 0.75f, G, 0.12f, 4, true);
    k.Rect(0.46f, G - 0.3f, 0.54f, G);
    Cone(k, 0.5f, G - 0.298f, 0.1f, 0.08f);
    s.tint = {190, 180, 170};
    s.tintAmount = 0.5f;
  };

  m["chapel_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.06f, 0.12f);
    auto& k = s.shape;
    // Two slanted strips, the walkway and its roof, share an edge and rise towards the water tower
    // at the right.
    k.Poly({{-0.02f, G - 0.04f}, {0.6f, G - 0.07f}, {0.6f, G - 0.05f}, {-0.02f, G - 0.02f}});
    k.Poly({{-0.02f, G - 0.04f}, {0.6f, G - 0.07f}, {0.6f, G - 0.09f}, {-0.02f, G - 0.07f}});
    k.Poly({{0.58f, G}, {0.7f, G}, {0.69f, G - 0.2f}, {0.59f, G - 0.2f}});
    k.Poly({{0.585f, G - 0.2f}, {0.695f, G - 0.2f}, {0.64f, G - 0.27f}});
    Pts lamps;
    for (int i = 0; i < 6; ++i) lamps.push_back({0.05f + i * 0.1f, G - 0.045f - i * 0.005f});
    Lights(s, lamps);
  };

  m["jungfraujoch"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Snow;
    Peak(s, s.far, 0.2f, G, 0.6f, 0.34f, true);
    Peak(s, s.far, 0.82f, G, 0.5f, 0.3f, true);
    auto& k = s.shape;
    k.Poly({{0.3f, G + 0.003f}, {0.45f, G - 0.26f}, {0.55f, G - 0.27f}, {0.7f, G + 0.003f}});
    // The observatory starts at 0.26, inside the ridge of 0.26 to 0.27, and its dome closes the
    // top.
    k.Rect(0.48f, G - 0.34f, 0.52f, G - 0.26f);
    Dome(k, 0.5f, G - 0.34f, 0.03f, 0.03f);
    s.tint = {70, 80, 110};
    s.tintAmount = 0.5f;
  };

  m["schonbrunn_palace"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Palace(s, s.shape, 0.08f, 0.92f, G, 0.14f, 3, false);
    s.far.Rect(0.45f, G - 0.28f, 0.55f, G - 0.2f);
    // The colonnade on the hill is in far and begins above the palace roof of 0.14, so it looks
    // like a building further back.
    Columns(s.far, 0.3f, 0.7f, G - 0.18f, 0.06f, 8, 0.008f);
    s.far.Rect(0.3f, G - 0.25f, 0.7f, G - 0.235f);
    s.tint = {230, 190, 90};
    s.tintAmount = 0.7f;
  };

  m["st_stephens_cathedral"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.06f, 0.1f);
    auto& k = s.shape;
    k.Rect(0.3f, G - 0.16f, 0.75f, G);
    k.Tri({0.3f, G - 0.158f}, {0.75f, G - 0.158f}, {0.52f, G - 0.26f});
    Tower(k, 0.32f, G - 0.16f, 0.07f, 0.14f, 0.22f);
    Tower(k, 0.74f, G - 0.16f, 0.05f, 0.05f, 0.06f);
    // Slanted coloured lines across the steep roof for its tile pattern, between 0.17 and 0.23.
    for (int i = 0; i < 6; ++i) s.acc.Line({0.36f + i * 0.05f, G - 0.17f}, {0.41f + i * 0.05f, G - 0.23f}, 0.006f);
    s.accCol = {80, 140, 110};
    s.tint = {120, 110, 90};
    s.tintAmount = 0.45f;
  };

  m["hallstatt"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Peak(s, s.far, 0.3f, G, 0.9f, 0.42f, true);
    Peak(s, s.far, 0.85f, G, 0.6f, 0.36f, false);
    // The shore houses run from 0.05 to about 0.7, and the church tower rises from among them at
    // 0.07.
    Gables(s, s.shape, 0.05f, 0.7f, G, 0.05f, 0.09f);
    Tower(s.shape, 0.42f, G - 0.07f, 0.03f, 0.1f, 0.1f);
    s.tint = {220, 210, 190};
    s.tintAmount = 0.4f;
  };

  m["wiener_riesenrad"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;  // the wheel's red frame under its lamps
    Trees(s, s.far, -0.02f, 1.02f, G, 0.05f);
    BigWheel(s, s.shape, 0.5f, G - 0.25f, 0.2f, 15, G);
  };

  m["charles_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    // The castle stands on the far bank 0.1 above the river. The bridge in shape passes in front
    // of it with its deck at 0.08.
    Castle(s.far, 0.55f, 0.95f, G - 0.1f, 0.08f, 3, true);
    Tower(s.far, 0.8f, G - 0.17f, 0.04f, 0.1f, 0.1f);
    ArchBridge(s.shape, -0.02f, 0.8f, G - 0.08f, G, 6);
    Tower(s.shape, 0.86f, G, 0.09f, 0.22f, 0.1f);
  };

  m["prague_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Hill(s.far, 0.5f, G, 1.2f, 0.1f);
    Palace(s, s.shape, 0.1f, 0.9f, G - 0.06f, 0.1f, 2, false);
    auto& k = s.shape;
    // The two slim towers of the cathedral begin at 0.16, the top of the palace: its base of 0.06
    // plus its height of 0.1.
    Tower(k, 0.45f, G - 0.16f, 0.035f, 0.14f, 0.16f);
    Tower(k, 0.55f, G - 0.16f, 0.035f, 0.14f, 0.16f);
    Tower(k, 0.62f, G - 0.16f, 0.05f, 0.1f, 0.05f);
    s.tint = {150, 140, 130};
    s.tintAmount = 0.4f;
  };

  m["prague_astronomical_clock"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.08f, 0.14f);
    auto& k = s.shape;
    k.Rect(0.38f, G - 0.46f, 0.62f, G);
    k.Poly({{0.37f, G - 0.46f}, {0.63f, G - 0.46f}, {0.6f, G - 0.5f}, {0.4f, G - 0.5f}});
    for (float x : {0.4f, 0.6f}) Cone(k, x, G - 0.5f, 0.02f, 0.05f);
    Cone(k, 0.5f, G - 0.5f, 0.1f, 0.08f);
    s.acc.Circle(0.5f, G - 0.24f, 0.075f);
    s.acc2.Circle(0.5f, G - 0.24f, 0.05f);
    // Turns the disc into a ring 0.005 wide, through which the blue face in acc shows. The hand
    // has to follow this cut or it would be erased.
    s.acc2.Circle(0.5f, G - 0.24f, 0.045f, true);
    s.acc2.Line({0.5f, G - 0.24f}, {0.53f, G - 0.28f}, 0.004f);
    s.accCol = {70, 110, 170};
    s.acc2Col = {230, 190, 90};
    s.tint = {90, 80, 80};
    s.tintAmount = 0.45f;
  };

  m["cesky_krumlov"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.5f, G, 1.2f, 0.14f);
    Gables(s, s.shape, -0.02f, 1.02f, G, 0.04f, 0.08f);
    auto& k = s.shape;
    // The round tower rises through the houses from the ground to 0.36; the painted band in acc is
    // narrower and leaves its edges dark.
    k.Rect(0.28f, G - 0.36f, 0.34f, G);
    k.Ellipse(0.31f, G - 0.36f, 0.035f, 0.015f);
    k.Rect(0.3f, G - 0.42f, 0.32f, G - 0.36f);
    Dome(k, 0.31f, G - 0.42f, 0.018f, 0.03f);
    s.acc.Rect(0.29f, G - 0.33f, 0.33f, G - 0.26f);
    s.accCol = {220, 140, 120};
    s.tint = {200, 150, 120};
    s.tintAmount = 0.5f;
  };

  m["hungarian_parliament"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.lit = true;
    auto& k = s.shape;
    k.Rect(0.05f, G - 0.1f, 0.95f, G);
    // Fourteen small spires along the roof, 0.065 apart, with the dome and its needle in the
    // middle up to 0.4.
    for (int i = 0; i < 14; ++i) Cone(k, 0.08f + i * 0.065f, G - 0.098f, 0.02f, 0.05f);
    k.Rect(0.42f, G - 0.2f, 0.58f, G - 0.09f);
    Dome(k, 0.5f, G - 0.2f, 0.08f, 0.12f);
    k.Tri({0.49f, G - 0.31f}, {0.51f, G - 0.31f}, {0.5f, G - 0.4f});
    for (float x : {0.25f, 0.75f}) Tower(k, x, G - 0.1f, 0.03f, 0.06f, 0.1f);
  };

  m["fishermans_bastion"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    auto& k = s.shape;
    k.Rect(0.05f, G - 0.12f, 0.95f, G);
    for (int i = 0; i < 9; ++i) ArchCut(k, 0.12f + i * 0.095f, G - 0.02f, 0.05f, 0.08f);
    // The turrets are arranged around the main tower in the middle, which is drawn after them and
    // is higher.
    for (float x : {0.15f, 0.35f, 0.65f, 0.85f}) {
      k.Rect(x - 0.03f, G - 0.2f, x + 0.03f, G - 0.12f);
      Cone(k, x, G - 0.198f, 0.07f, 0.1f);
    }
    k.Rect(0.45f, G - 0.28f, 0.55f, G - 0.12f);
    Cone(k, 0.5f, G - 0.278f, 0.11f, 0.14f);
    s.tint = {230, 225, 210};
    s.tintAmount = 0.6f;
  };

  m["chain_bridge"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.8f, G, 0.7f, 0.14f);
    auto& k = s.shape;
    for (float x : {0.3f, 0.7f}) {
      k.Rect(x - 0.05f, G - 0.26f, x + 0.05f, G);
      // The gateway starts at 0.06, inside the deck that runs from 0.055 to 0.07 and is drawn
      // afterwards, so the road passes through it unbroken.
      ArchCut(k, x, G - 0.06f, 0.05f, 0.14f);
      k.Rect(x - 0.055f, G - 0.27f, x + 0.055f, G - 0.255f);
    }
    k.Rect(-0.02f, G - 0.07f, 1.02f, G - 0.055f);
    // The chain hangs from 0.24 down to 0.1 in the middle, 0.03 above the deck.
    Pts chain = Curve({0.3f, G - 0.24f}, {0.7f, G - 0.24f}, -0.14f);
    k.Polyline(chain, 0.006f);
    k.Polyline(Curve({-0.05f, G - 0.1f}, {0.3f, G - 0.24f}, -0.05f, 10), 0.006f);
    k.Polyline(Curve({0.7f, G - 0.24f}, {1.05f, G - 0.1f}, -0.05f, 10), 0.006f);
    s.tint = {120, 120, 110};
    s.tintAmount = 0.4f;
  };

  m["lake_balaton"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.25f, G, 0.6f, 0.08f);
    Hill(s.far, 0.75f, G, 0.7f, 0.1f);
    const std::pair<float, float> items[] = {{0.3f, 0.18f}, {0.55f, 0.22f}, {0.75f, 0.15f}};
    for (auto [x, h] : items) {
      // Hull and main sail are dark, and the foresail in acc is light and 0.8 times as high, on
      // the other side of the mast.
      s.shape.Poly({{x - 0.035f, G - 0.005f}, {x + 0.04f, G - 0.005f}, {x + 0.03f, G + 0.003f}, {x - 0.03f, G + 0.003f}});
      s.shape.Tri({x - 0.025f, G - 0.01f}, {x + 0.005f, G - 0.01f}, {x, G - h});
      s.acc.Tri({x + 0.008f, G - 0.01f}, {x + 0.035f, G - 0.01f}, {x + 0.008f, G - h * 0.8f});
    }
    s.accCol = {250, 250, 245};
    s.tint = {60, 80, 100};
    s.tintAmount = 0.4f;
  };

  // ---- Poland, Croatia, Iceland, New Zealand, Singapore --------------------------------------

  m["wawel_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.shape, 0.5f, G, 1.0f, 0.08f);
    Castle(s.shape, 0.2f, 0.8f, G - 0.07f, 0.1f, 4, true);
    // A golden dome on the wall top at 0.17, which is the base of the castle at 0.07 plus the wall
    // of 0.1.
    Dome(s.acc, 0.52f, G - 0.17f, 0.03f, 0.04f);
    s.accCol = {230, 190, 80};
    s.tint = {190, 140, 110};
    s.tintAmount = 0.5f;
  };

  m["malbork_castle"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    k.Rect(0.1f, G - 0.12f, 0.9f, G);
    // Six gabled blocks, 0.15 apart, stand out from the long wall behind them and reach 0.27.
    for (int i = 0; i < 6; ++i) {
      float x = 0.12f + i * 0.15f;
      k.Rect(x - 0.035f, G - 0.2f, x + 0.035f, G);
      k.Tri({x - 0.04f, G - 0.198f}, {x + 0.04f, G - 0.198f}, {x, G - 0.27f});
    }
    Tower(k, 0.45f, G - 0.2f, 0.05f, 0.14f, 0.04f);
    s.tint = {160, 70, 50};
    s.tintAmount = 0.65f;
  };

  m["palace_of_culture"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.04f, 0.14f, true);
    auto& k = s.shape;
    // All the blocks stand on the ground instead of on each other, so changing the height of one
    // can't open a gap.
    k.Rect(0.25f, G - 0.12f, 0.75f, G);
    k.Rect(0.35f, G - 0.24f, 0.65f, G);
    k.Rect(0.41f, G - 0.36f, 0.59f, G);
    k.Rect(0.45f, G - 0.44f, 0.55f, G);
    k.Tri({0.47f, G - 0.44f}, {0.53f, G - 0.44f}, {0.5f, G - 0.56f});
  };

  m["morskie_oko"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Peak(s, s.shape, 0.35f, G, 0.7f, 0.36f, true);
    Peak(s, s.shape, 0.72f, G, 0.5f, 0.3f, true);
    Pines(s, s.far, -0.02f, 1.02f, G, 0.06f);
    s.tint = {60, 70, 80};
    s.tintAmount = 0.5f;
  };

  m["dubrovnik_walls"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Hill(s.far, 0.5f, G, 1.4f, 0.22f);
    auto& k = s.shape;
    k.Rect(-0.02f, G - 0.1f, 1.02f, G + 0.003f);
    Crenels(k, -0.02f, 1.02f, G - 0.1f, 0.012f, 40);
    // The houses behind the wall are drawn into acc for their red roofs and start at the top of
    // the wall.
    Gables(s, s.acc, 0.05f, 0.95f, G - 0.1f, 0.03f, 0.07f);
    s.accCol = {220, 110, 70};
    k.Ellipse(0.82f, G - 0.12f, 0.06f, 0.05f);
    k.Rect(0.76f, G - 0.16f, 0.88f, G - 0.1f);
    Tower(k, 0.4f, G - 0.1f, 0.03f, 0.1f, 0.04f);
    s.tint = {220, 200, 170};
    s.tintAmount = 0.6f;
  };

  m["plitvice_lakes"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Trees(s, s.far, -0.02f, 1.02f, G - 0.2f, 0.05f);
    auto& k = s.shape;
    k.Rect(-0.02f, G - 0.2f, 1.02f, G - 0.12f);
    k.Rect(0.0f, G - 0.12f, 0.35f, G);
    k.Rect(0.65f, G - 0.12f, 1.0f, G);
    // The falls are 0.02 wide and share one colour; each call sets the same white for the mist.
    for (float x : {0.18f, 0.32f, 0.48f, 0.62f, 0.8f}) Fall(s, x, x + 0.02f, G - 0.19f, G - 0.01f);
    s.accCol = {235, 250, 255};
    s.tint = {40, 90, 70};
    s.tintAmount = 0.55f;
  };

  m["diocletians_palace"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    s.lit = true;
    auto& k = s.shape;
    k.Rect(0.05f, G - 0.16f, 0.95f, G);
    // The tower is added after these ten arches and stands above the wall, so its own openings are
    // cut separately.
    for (int i = 0; i < 10; ++i) ArchCut(k, 0.1f + i * 0.09f, G - 0.02f, 0.05f, 0.1f);
    Tower(k, 0.5f, G - 0.16f, 0.07f, 0.22f, 0.08f);
    for (int j = 0; j < 3; ++j) ArchCut(k, 0.5f, G - 0.2f - j * 0.06f, 0.03f, 0.04f);
    Palm(s.far, 0.15f, G, 0.22f, 0.02f);
  };

  m["zlatni_rat"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Ridge(s, s.far, G, 0.14f, 0.3f, 2);
    // The spit of sand is a flat lens along the waterline; what lies below the horizon is covered,
    // and the pines stand on its left half.
    s.acc.Poly({{0.2f, G - 0.004f}, {0.5f, G - 0.012f}, {0.82f, G + 0.004f}, {0.5f, G + 0.003f}});
    s.accCol = {245, 230, 190};
    Pines(s, s.shape, 0.35f, 0.55f, G - 0.01f, 0.06f);
    s.tint = {40, 80, 60};
    s.tintAmount = 0.5f;
  };

  m["hallgrimskirkja"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Stone;
    Gables(s, s.far, -0.02f, 1.02f, G, 0.04f, 0.08f);
    auto& k = s.shape;
    for (int i = 0; i < 6; ++i) {
      float off = 0.02f + i * 0.03f;
      float h = 0.08f + i * 0.06f;
      k.Rect(0.5f - off - 0.03f, G - h, 0.5f - off, G);
      k.Rect(0.5f + off, G - h, 0.5f + off + 0.03f, G);
    }
    k.Rect(0.47f, G - 0.5f, 0.53f, G);
    k.Tri({0.47f, G - 0.5f}, {0.53f, G - 0.5f}, {0.5f, G - 0.56f});
    k.Rect(0.497f, G - 0.6f, 0.503f, G - 0.55f);
    s.tint = {220, 220, 215};
    s.tintAmount = 0.6f;
  };

  m["skogafoss"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    auto& k = s.shape;
    // The cliff has a gap from 0.4 to 0.56, closed at the top by a narrow lip. The water fills
    // exactly this gap and starts at the lower edge of the lip.
    k.Rect(-0.02f, G - 0.36f, 0.4f, G + 0.003f);
    k.Rect(0.56f, G - 0.36f, 1.02f, G + 0.003f);
    k.Rect(0.4f, G - 0.36f, 0.56f, G - 0.34f);
    Fall(s, 0.4f, 0.56f, G - 0.34f, G);
    s.accCol = {248, 252, 255};
    // The grass runs across the whole upper edge of the cliff, over the head of the fall as well.
    s.acc2.Rect(-0.02f, G - 0.37f, 1.02f, G - 0.355f);
    s.acc2Col = {110, 160, 90};
    s.tint = {50, 60, 60};
    s.tintAmount = 0.5f;
  };

  m["kirkjufell"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Aurora(s, G * 0.28f, 0.06f);
    s.shape.Poly({{0.35f, G + 0.003f}, {0.48f, G - 0.18f}, {0.58f, G - 0.3f}, {0.62f, G - 0.31f}, {0.7f, G - 0.2f},
                  {0.9f, G + 0.003f}});
    s.shape.Rect(-0.02f, G - 0.02f, 0.3f, G + 0.003f);
  };

  m["jokulsarlon"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    s.far.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.12f}, {0.5f, G - 0.16f}, {1.02f, G - 0.1f}, {1.02f, G + 0.003f}});
    const std::tuple<float, float, float> items[] = {{0.15f, 0.12f, 0.06f}, {0.42f, 0.18f, 0.09f}, {0.7f, 0.1f, 0.05f}, {0.88f, 0.08f, 0.07f}};
    for (auto [x, w, h] : items) {
      // x, width and height describe an iceberg with its crest right of the middle. The second
      // outline covers the side from the crest to the right foot in a darker blue.
      s.acc.Poly({{x - w / 2, G + 0.002f}, {x - w * 0.3f, G - h}, {x + w * 0.1f, G - h * 1.1f}, {x + w / 2, G + 0.002f}});
      s.acc2.Poly({{x + w * 0.1f, G - h * 1.1f}, {x + w / 2, G + 0.002f}, {x + w * 0.15f, G + 0.002f}});
    }
    s.accCol = {200, 230, 250};
    s.acc2Col = {130, 190, 230};
    s.tint = {200, 210, 220};
    s.tintAmount = 0.5f;
  };

  m["milford_sound"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    auto& k = s.shape;
    // The main peak stands free in the middle of the picture, with a second wall on the left. The
    // far ridge closes the valley behind them.
    k.Poly({{0.35f, G + 0.003f}, {0.5f, G - 0.3f}, {0.58f, G - 0.44f}, {0.64f, G - 0.4f}, {0.8f, G - 0.12f},
            {0.9f, G + 0.003f}});
    k.Poly({{-0.02f, G + 0.003f}, {-0.02f, G - 0.3f}, {0.12f, G - 0.24f}, {0.3f, G + 0.003f}});
    Ridge(s, s.far, G, 0.2f, 0.3f, 2);
    s.tint = {40, 70, 60};
    s.tintAmount = 0.5f;
  };

  m["sky_tower"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.16f, true);
    // The pod is centred at 0.3; the lit band in acc and the glow use the same height.
    Needle(s.shape, 0.5f, G, 0.06f, 0.36f, 0.3f, 0.045f, 0.16f);
    s.shape.Ellipse(0.5f, G - 0.36f, 0.03f, 0.015f);
    s.acc.Ellipse(0.5f, G - 0.3f, 0.04f, 0.008f);
    s.glow.Ellipse(0.5f, G - 0.3f, 0.1f, 0.05f, false, 0.06f);
    s.glowCol = {140, 120, 255};
  };

  m["hobbiton"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Grass;
    Hill(s.far, 0.7f, G, 0.9f, 0.12f);
    Hill(s.shape, 0.35f, G, 0.8f, 0.16f);
    // A round top and a rectangle make the frame of the door. The green door in acc2 has the same
    // form, 0.01 smaller, so that an even frame remains.
    s.acc.Circle(0.32f, G - 0.06f, 0.035f);
    s.acc.Rect(0.285f, G - 0.06f, 0.355f, G);
    s.acc2.Circle(0.32f, G - 0.055f, 0.025f);
    s.acc2.Rect(0.295f, G - 0.055f, 0.345f, G);
    s.accCol = {250, 236, 200};
    s.acc2Col = {60, 120, 60};
    Trees(s, s.shape, 0.6f, 0.72f, G - 0.12f, 0.05f);
    s.tint = {70, 120, 60};
    s.tintAmount = 0.6f;
  };

  m["aoraki"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Peak(s, s.shape, 0.58f, G, 0.8f, 0.44f, true);
    Peak(s, s.far, 0.2f, G, 0.5f, 0.28f, true);
    for (int i = 0; i < 20; ++i) {
      float x = 0.02f + i * 0.05f;
      s.front.Line({x, G + 0.03f}, {x, G + 0.01f}, 0.004f);
      s.acc2.Ellipse(x, G + 0.005f, 0.006f, 0.015f);
    }
    s.acc2Col = {160, 120, 200};
    s.tint = {80, 100, 120};
    s.tintAmount = 0.45f;
  };

  m["marina_bay_sands"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.06f, 0.2f, true);
    auto& k = s.shape;
    for (float x : {0.32f, 0.5f, 0.68f}) {
      k.Poly({{x - 0.05f, G}, {x + 0.04f, G}, {x + 0.035f, G - 0.3f}, {x - 0.035f, G - 0.3f}});
      // Each tower gets its own grid, inset from the slanted walls so that no light falls beside
      // them.
      Windows(s, x - 0.03f, G - 0.28f, x + 0.03f, G - 0.02f, 4, 14, 0.6f);
    }
    // The deck lies on all three towers at 0.3 and extends beyond them on both sides, a little
    // further on the right.
    k.Poly({{0.22f, G - 0.3f}, {0.8f, G - 0.3f}, {0.83f, G - 0.33f}, {0.24f, G - 0.32f}});
    s.acc.Rect(0.25f, G - 0.32f, 0.78f, G - 0.31f);
  };

  m["gardens_by_the_bay"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.04f, 0.1f, true);
    auto& k = s.shape;
    const std::pair<float, float> items[] = {{0.18f, 0.22f}, {0.36f, 0.3f}, {0.52f, 0.36f}, {0.68f, 0.28f}, {0.84f, 0.2f}};
    // Position and height of the trees. The trunk ends at h, the crown opens 0.05 above it, and
    // light and glow sit just under its rim.
    for (auto [x, h] : items) {
      k.Poly({{x - 0.012f, G}, {x + 0.012f, G}, {x + 0.006f, G - h}, {x - 0.006f, G - h}});
      k.Poly({{x - 0.006f, G - h}, {x + 0.006f, G - h}, {x + 0.055f, G - h - 0.05f}, {x - 0.055f, G - h - 0.05f}});
      s.acc.Ellipse(x, G - h - 0.045f, 0.05f, 0.008f);
      s.glow.Ellipse(x, G - h - 0.03f, 0.07f, 0.05f, false, 0.05f);
    }
    s.glowCol = {200, 90, 220};
  };

  m["merlion"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    Skyline(s, s.far, 0.0f, 1.0f, G, 0.05f, 0.22f, false);
    auto& k = s.shape;
    k.Rect(0.35f, G - 0.06f, 0.65f, G + 0.003f);
    k.Poly({{0.44f, G - 0.06f}, {0.56f, G - 0.06f}, {0.55f, G - 0.2f}, {0.5f, G - 0.24f}, {0.44f, G - 0.22f}});
    k.Ellipse(0.5f, G - 0.27f, 0.05f, 0.05f);
    k.Ellipse(0.45f, G - 0.24f, 0.03f, 0.02f);
    // The jet starts at the mouth and falls to the water on the left; raising the middle by 0.06
    // gives it the curve of thrown water.
    s.acc.Polyline(Curve({0.42f, G - 0.25f}, {0.22f, G - 0.02f}, 0.06f, 12), 0.01f);
    s.accCol = {230, 245, 255};
    s.tint = {230, 230, 225};
    s.tintAmount = 0.6f;
  };

  m["singapore_flyer"] = [](Scene& s) {
    const float G = s.G;
    s.ground = Ground::Water;
    // The skyline begins at 0.55, so the left side stays open behind the wheel.
    Skyline(s, s.far, 0.55f, 1.0f, G, 0.06f, 0.2f, false);
    // With its centre at 0.28 and a radius of 0.24 the rim stays 0.04 above the ground. The base
    // building comes after it, since the wheel clears its own inside.
    BigWheel(s, s.shape, 0.38f, G - 0.28f, 0.24f, 28, G);
    s.shape.Rect(0.2f, G - 0.03f, 0.56f, G);
    s.tint = {150, 160, 180};
    s.tintAmount = 0.5f;
  };

  return m;
}

}  // namespace

// Takes the file stem as it is, with no change of case or spelling. The reference stays valid for
// the rest of the program, because both the map and the fallback are static.
const Motif& MotifFor(const std::string& file) {
  // Built on the first call and then kept; C++ makes sure this happens once even if several
  // threads ask at the same time.
  static const std::map<std::string, Motif> motifs = MakeMotifs();
  // The fallback for stems without an entry: a lit skyline with one tower in the middle. A new
  // landmark therefore gives a usable picture before it has a motif.
  static const Motif generic = [](Scene& s) {
    Skyline(s, s.far, 0.0f, 1.0f, s.G, 0.04f, 0.12f, true);
    Tower(s.shape, 0.5f, s.G, 0.1f, 0.3f, 0.1f);
  };
  auto it = motifs.find(file);
  return it != motifs.end() ? it->second : generic;
}




// Works on floats without rounding, so many layers can be blended over each other; rounding to
// bytes happens once, at the very end of PaintLandmark.
Col Mix(Col a, Col b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::uint64_t Rng::Next() {
  // The state grows by a fixed odd step and wraps around; the three lines after it only scramble a
  // copy. The arithmetic is unsigned 64 bit, where overflow is defined, so the result doesn't
  // depend on the platform.
  std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 24 bits and divides by 2 to the power 24. A float holds 24 bits exactly, so the
// largest result is 16777215 / 16777216 and rounding can't produce 1.
float Rng::Uniform() { return static_cast<float>(Next() >> 40) / 16777216.0f; }

std::uint64_t HashName(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  // Each byte is mixed in and then multiplied through, so the order of the letters counts. Reading
  // them as unsigned gives the same seed whether or not char is signed, which matters for letters
  // beyond ASCII.
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

void Mask::Apply(int x, int y, float c, bool cut) {
  // Skips pixels without coverage, so that they neither cost a write nor mark the mask as touched.
  if (c <= 0) return;
  c = std::min(c, 1.0f);
  float& a = a_[static_cast<size_t>(y) * w_ + x];
  // Adding joins two coverages like independent layers: 0.5 on 0.5 gives 0.75, and the sum can't
  // pass 1. That is also why parts that merely touch show a faint seam, and why the pieces above
  // overlap by 0.001 or more. Cutting multiplies by what is left: 0.8 with a cut of 0.5 becomes
  // 0.4.
  a = cut ? a * (1 - c) : a + c - a * c;
  touched_ = true;
}

void Mask::Poly(const Pts& pts, bool cut) {
  // Fewer than three points enclose no area.
  if (pts.size() < 3) return;
  // Both axes are scaled by the width, which turns picture widths into pixels.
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
  // The bounding box is clipped to the picture, so the loops below never leave the mask even if
  // the outline does.
  const int x0 = std::max(0, static_cast<int>(std::floor(minx)));
  const int x1 = std::min(w_ - 1, static_cast<int>(std::floor(maxx)));
  const int y0 = std::max(0, static_cast<int>(std::floor(miny)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::floor(maxy)));
  // The outline lies wholly outside the picture.
  if (x0 > x1 || y0 > y1) return;
  // Coverage of one pixel row, collected over all sub-lines before it goes to Apply. Applying each
  // sub-line on its own would join them as separate layers, and a fully covered pixel would not
  // reach 1.
  std::vector<float> row(static_cast<size_t>(x1 - x0 + 1));
  struct Cross {
    float x;
    int dir;
  };
  std::vector<Cross> xs;
  // Adds the stretch from xa to xb of one sub-line, each pixel by the part that it covers. A
  // stretch from 2.25 to 4.5 gives pixel 2 a share of 0.75, pixel 3 a full one and pixel 4 a half,
  // each times the weight.
  auto span = [&](float xa, float xb, float weight) {
    xa = std::max(xa, static_cast<float>(x0));
    // The right limit is x1 + 1 because pixel x1 extends up to that edge.
    xb = std::min(xb, static_cast<float>(x1 + 1));
    if (xb <= xa) return;
    for (int ix = static_cast<int>(xa); ix <= static_cast<int>(xb) && ix <= x1; ++ix) {
      float ov = std::min(xb, ix + 1.0f) - std::max(xa, static_cast<float>(ix));
      if (ov > 0) row[static_cast<size_t>(ix - x0)] += ov * weight;
    }
  };
  // Sub-lines for each pixel row: sideways the coverage is exact, while level edges come in steps
  // of a quarter.
  constexpr int kSub = 4;
  for (int y = y0; y <= y1; ++y) {
    std::fill(row.begin(), row.end(), 0.f);
    for (int sub = 0; sub < kSub; ++sub) {
      // The sub-lines lie at 0.125, 0.375, 0.625 and 0.875 of the row, evenly around its middle.
      const float sy = static_cast<float>(y) + (static_cast<float>(sub) + 0.5f) / kSub;
      xs.clear();
      for (size_t i = 0; i < px.size(); ++i) {
        const P& a = px[i];
        const P& b = px[(i + 1) % px.size()];
        // An edge counts from its upper end up to but not including its lower end. A corner shared
        // by two edges is therefore met once and not twice, and level edges never match, which
        // also keeps the division below from being by zero.
        if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) {
          float t = (sy - a.y) / (b.y - a.y);
          xs.push_back({a.x + t * (b.x - a.x), b.y > a.y ? 1 : -1});
        }
      }
      // The spans can be read off only from left to right.
      std::sort(xs.begin(), xs.end(), [](const Cross& l, const Cross& r) { return l.x < r.x; });
      int winding = 0;
      float start = 0;
      for (const auto& c : xs) {
        int before = winding;
        winding += c.dir;
        // A span opens when the winding number leaves 0 and closes when it comes back to it. Parts
        // of an outline that overlap in the same direction thus stay filled, and the direction of
        // the whole outline doesn't matter.
        if (before == 0 && winding != 0) start = c.x;
        if (before != 0 && winding == 0) span(start, c.x, 1.0f / kSub);
      }
    }
    for (int x = x0; x <= x1; ++x) Apply(x, y, row[static_cast<size_t>(x - x0)], cut);
  }
}

void Mask::Rect(float x0, float y0, float x1, float y1, bool cut) {
  // The corners may be given in swapped order; the outline then runs the other way and fills the
  // same area.
  Poly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, cut);
}

void Mask::Ellipse(float cx, float cy, float rx, float ry, bool cut, float feather) {
  // An ellipse without extent has no inside, and the radii are divisors below.
  if (rx <= 0 || ry <= 0) return;
  const float s = static_cast<float>(w_);
  // The soft edge is at least one pixel wide, which is the normal anti-aliasing when no feather is
  // asked for.
  const float fpx = std::max(1.0f, feather * s);
  // The area to visit is widened by the whole feather, although the edge reaches only about half
  // of it outwards, so the fade isn't cut off.
  const int x0 = std::max(0, static_cast<int>(std::floor((cx - rx - feather) * s)));
  const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil((cx + rx + feather) * s)));
  const int y0 = std::max(0, static_cast<int>(std::floor((cy - ry - feather) * s)));
  const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil((cy + ry + feather) * s)));
  const float rmin = std::min(rx, ry) * s;
  for (int y = y0; y <= y1; ++y) {
    const float dy = ((static_cast<float>(y) + 0.5f) / s - cy) / ry;
    for (int x = x0; x <= x1; ++x) {
      const float dx = ((static_cast<float>(x) + 0.5f) / s - cx) / rx;
      // Distance from the centre in radii: 1 on the outline itself.
      const float d = std::sqrt(dx * dx + dy * dy);
      float inside = (1 - d) * rmin;  // pixels inside the edge (approximately)
      // The outline has coverage 0.5, and the edge fades to both sides of it. For a glow of radius
      // 0.05 with feather 0.045 the centre gets 1.11 + 0.5, clamped to 1, while a point half a
      // feather outside gets 0.
      float c = std::clamp(inside / fpx + 0.5f, 0.f, 1.f);
      // Smooths the fade at both ends, so that a glow shows no visible rim. Sharp shapes keep the
      // straight ramp.
      if (feather > 0) c = c * c * (3 - 2 * c);
      Apply(x, y, c, cut);
    }
  }
}

void Mask::Line(P a, P b, float width, bool cut) {
  float dx = b.x - a.x, dy = b.y - a.y;
  float len = std::sqrt(dx * dx + dy * dy);
  // Points in the same place give no direction, and the next line would divide by zero.
  if (len <= 0) return;
  // Half the width at right angles to the line; the four corners lie on both sides of a and b.
  float nx = -dy / len * width / 2, ny = dx / len * width / 2;
  Poly({{a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}, {a.x - nx, a.y - ny}},
       cut);
}

void Mask::Polyline(const Pts& pts, float width, bool cut) {
  // The condition i + 1 < size also covers an empty list, where size - 1 would wrap around to a
  // huge number.
  for (size_t i = 0; i + 1 < pts.size(); ++i) Line(pts[i], pts[i + 1], width, cut);
}

// Gives n + 1 points with both ends included, so n must be at least 1. The sine is subtracted
// because y grows downwards: angles from 0 to pi therefore lie above cy.
Pts Arc(float cx, float cy, float rx, float ry, float a0, float a1, int n) {
  Pts out;
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({cx + rx * std::cos(a), cy - ry * std::sin(a)});
  }
  return out;
}

Pts Rotate(Pts pts, P pivot, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  // The outline was passed by value, so the caller's points stay as they are. Both old coordinates
  // are read before p is overwritten, as each new one needs both.
  for (auto& p : pts) {
    float x = p.x - pivot.x, y = p.y - pivot.y;
    p = {pivot.x + x * c - y * s, pivot.y + x * s + y * c};
  }
  return pts;
}

namespace {

// Three colours from the top of the picture down to the horizon. The same colours are used again
// for the silhouettes, the haze and the night ground, so a new palette changes far more than the
// sky.
struct Sky {
  Col top, mid, horizon;
};

// The index is taken modulo 6 in PaintLandmark, so a row added here is used only if that number
// grows with it.
const Sky kDaySkies[] = {
    {{70, 140, 220}, {140, 195, 240}, {236, 232, 218}},   // clear blue
    {{96, 112, 196}, {226, 156, 170}, {255, 208, 156}},   // warm evening
    {{72, 168, 200}, {168, 220, 226}, {246, 240, 220}},   // morning teal
    {{110, 160, 215}, {238, 202, 156}, {255, 226, 176}},  // golden hour
    {{126, 128, 208}, {198, 172, 222}, {250, 218, 204}},  // lavender dawn
    {{60, 150, 212}, {168, 212, 232}, {248, 228, 186}},   // hot and dry
};
// Four rows, matched by the modulo 4 in PaintLandmark.
const Sky kNightSkies[] = {
    {{8, 12, 40}, {24, 36, 86}, {70, 62, 122}},     // navy
    {{14, 8, 40}, {48, 30, 92}, {118, 72, 124}},    // violet
    {{5, 20, 42}, {14, 50, 82}, {48, 92, 122}},     // deep teal
    {{12, 10, 30}, {44, 26, 70}, {140, 84, 112}},   // late dusk
};

// Colours at the horizon and at the bottom edge of the picture.
struct GroundCols {
  Col top, bottom;
};
GroundCols GroundColours(Ground g, bool night) {
  if (night) {
    switch (g) {
      case Ground::Water: return {{40, 48, 92}, {12, 16, 38}};
      case Ground::Snow: return {{70, 80, 110}, {28, 34, 58}};
      // Grass, sand and stone share one dark colour at night; only water and snow remain
      // recognisable.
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
  // Reached only for a value outside the enum. It also gives every path through the function a
  // return value.
  return {{180, 180, 180}, {140, 140, 140}};
}

float Smooth(float t) {
  // Clamps first, so callers may pass values beyond 1 and get the end colour, as the sky does
  // below the horizon.
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

// Where the landmark sits among all landmarks (palettes go round in this order).
int GlobalIndex(const LandmarkInfo& l) {
  // Counts through all countries in the order of World(). Landmarks that follow each other there
  // get different palettes, and inserting one shifts the palettes of all that come after it.
  int i = 0;
  for (const auto& c : World())
    for (const auto& x : c.landmarks) {
      // The stem alone isn't enough, since two countries may use the same one.
      if (x.file == l.file && x.country == l.country) return i;
      ++i;
    }
  // For a landmark that World() doesn't contain. The hash gives a steady number from 0 to 100, so
  // even this one keeps its palette from run to run.
  return static_cast<int>(HashName(l.country + "/" + l.file) % 101);
}

}  // namespace

// Runs in passes that each build on the one before: motif, sky, sun or moon, stars or clouds,
// silhouettes, ground, then front and glow. The mirror image in the water reads the finished upper
// half, so nothing above the horizon may be added later if it should be reflected. Works in floats
// throughout and returns opaque pixels of exactly the size asked for; a size of 0 or less throws.
eng::Pixels PaintLandmark(const CountryInfo& country, const LandmarkInfo& landmark, int width,
                          int height) {
  if (width <= 0 || height <= 0) throw std::runtime_error("picture size must be positive");
  const bool night = landmark.lightType == 2;
  // Paint at half size when the picture is big; the smooth upscale softens the edges nicely.
  const int pw = width >= 400 ? width / 2 : width;
  // Tests the width, not the height, so both sides are halved together and the format is kept. 480
  // by 720 is painted as 240 by 360.
  const int ph = width >= 400 ? height / 2 : height;
  // Depends on names alone and not on size or light, so the day and the night version of a
  // landmark start from the same seed.
  const std::uint64_t seed = HashName(country.id + "/" + landmark.file);
  Scene s(pw, ph, night, seed);
  // From here on the masks are complete and the scene's colours are final.
  MotifFor(landmark.file)(s);

  const int index = GlobalIndex(landmark);
  // The numbers 4 and 6 are the lengths of the two tables.
  const Sky sky = night ? kNightSkies[index % 4] : kDaySkies[index % 6];
  const float fw = static_cast<float>(pw);
  const float G = s.G;
  // A second sequence from the same seed, changed so that it doesn't repeat the motif's numbers.
  // Sun and clouds stay in place when a motif is edited.
  Rng rng(seed ^ 0x5bd1e995ull);

  std::vector<Col> img(static_cast<size_t>(pw) * ph);
  // Returns a reference, so that the passes below can change a pixel in place.
  auto px = [&](int x, int y) -> Col& { return img[static_cast<size_t>(y) * pw + x]; };

  // Sky: top to mid to horizon.
  for (int y = 0; y < ph; ++y) {
    // Height as a share of the way to the horizon: 0 at the top, 1 at G. In a picture of 240 by
    // 360, row 187 is where it reaches 1; the rows below keep the horizon colour until the ground
    // covers them.
    float v = (static_cast<float>(y) + 0.5f) / fw / G;
    // Both branches give the middle colour at 0.55, so there is no edge where they meet. Smooth
    // flattens the change on both sides of it.
    Col c = v < 0.55f ? Mix(sky.top, sky.mid, Smooth(v / 0.55f))
                      : Mix(sky.mid, sky.horizon, Smooth((v - 0.55f) / 0.45f));
    for (int x = 0; x < pw; ++x) px(x, y) = c;
  }

  // Sun or moon with a wide soft glow.
  const float bodyX = rng.Range(0.18f, 0.82f);
  // A share of G, so the sun stays in the sky in any format, between about a fifth and half of the
  // way down.
  const float bodyY = rng.Range(0.22f, 0.48f) * G;
  const float bodyR = night ? rng.Range(0.035f, 0.05f) : rng.Range(0.05f, 0.075f);
  {
    Mask glow(pw, ph), body(pw, ph);
    // A very wide feather: the light is full up to about 3 radii from the centre and fades out at
    // about 9.
    glow.Ellipse(bodyX, bodyY, bodyR * 6, bodyR * 6, false, bodyR * 5.5f);
    body.Circle(bodyX, bodyY, bodyR);
    // Cuts a second disc out of the moon, a little smaller and shifted up and to the right. What
    // is left is a crescent open to that side.
    if (night) body.Circle(bodyX + bodyR * 0.45f, bodyY - bodyR * 0.25f, bodyR * 0.9f, true);
    Col glowCol = night ? Col{120, 130, 190} : Col{255, 244, 214};
    Col bodyCol = night ? Col{246, 240, 214} : Col{255, 250, 232};
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) {
        Col& c = px(x, y);
        // The glow is laid first, then the body over it, so the disc keeps its own colour.
        c = Mix(c, glowCol, glow.At(x, y) * (night ? 0.25f : 0.45f));
        c = Mix(c, bodyCol, body.At(x, y) * (night ? 1.0f : 0.9f));
      }
  }

  if (night) {
    // Stars, thinning towards the horizon.
    Mask stars(pw, ph);
    // 260 tries, not 260 stars: the test below rejects more of them the lower they are, so on
    // average somewhat more than half remain.
    for (int i = 0; i < 260; ++i) {
      float x = rng.Uniform();
      float y = rng.Uniform() * G * 0.85f;
      // The chance of being dropped equals the height share y / G: near the top hardly any star is
      // lost, at 0.85 G about 85 percent are.
      if (rng.Uniform() < y / G) continue;
      float r = rng.Range(0.0012f, 0.0032f);
      stars.Ellipse(x, y, r, r);
    }
    for (int y = 0; y < ph; ++y)
      for (int x = 0; x < pw; ++x) px(x, y) = Mix(px(x, y), {255, 250, 235}, stars.At(x, y) * 0.9f);
  } else if (s.clouds) {
    Mask clouds(pw, ph);
    // Three to five clouds, as Uniform stays below 1 and the product is cut to 0, 1 or 2.
    int n = 3 + static_cast<int>(rng.Uniform() * 3);
    for (int i = 0; i < n; ++i) {
      float cx = rng.Uniform(), cy = rng.Range(0.12f, 0.62f) * G;
      float w = rng.Range(0.10f, 0.22f);
      // Each cloud is five soft, flat ellipses strewn around one centre. They overlap in one mask,
      // so the cloud is denser in the middle than at its ends.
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
  // Replaces the colour before the tint is mixed in, so a tinted landmark keeps a part of its own
  // colour under the floodlights.
  if (night && s.lit) sil = {232, 176, 104};
  // At night the tint of an unlit landmark is reduced to a quarter of its brightness first. The
  // red bridge tint (196, 72, 48) becomes (49, 18, 12), which still gives a hint of red without
  // glowing in the dark.
  if (s.tintAmount > 0) sil = Mix(sil, night && !s.lit ? Mix(s.tint, {0, 0, 0}, 0.75f) : s.tint, s.tintAmount);
  // Uses the silhouette colour after the tint, so this has to follow it. The far layer is mostly
  // horizon colour by day and therefore looks hazy and distant.
  const Col farCol = night ? Mix(sky.horizon, Col{20, 22, 44}, 0.55f) : Mix(sky.horizon, sil, 0.38f);
  // Here the night replaces the motif's accent by light: warm for a floodlit scene, glowCol for
  // the rest.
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
    // 0 at the horizon, 1 from 0.4 G upwards. Tall landmarks therefore show their full colour at
    // the top and get darker towards the ground.
    const float shade = std::clamp((G - v) / (0.6f * G), 0.f, 1.f);  // 1 at the top
    // At the foot the colour is mixed with 18 percent of black, or 30 on an unlit night.
    const Col silRow = Mix(Mix(sil, {0, 0, 0}, night && !s.lit ? 0.3f : 0.18f), sil, shade);
    for (int x = 0; x < pw; ++x) {
      Col& c = px(x, y);
      // The order of these four lines is the order of depth: each layer covers the ones before it
      // by its coverage. Swapping two of them would put hands behind the clock face or walls in
      // front of their windows.
      c = Mix(c, farCol, s.far.At(x, y));
      c = Mix(c, silRow, s.shape.At(x, y));
      c = Mix(c, accCol, s.acc.At(x, y));
      c = Mix(c, acc2Col, s.acc2.At(x, y));
    }
  }

  // Ground below the horizon; water mirrors the sky and the landmark.
  const int gy = std::clamp(static_cast<int>(G * fw), 0, ph);
  for (int y = gy; y < ph; ++y) {
    // Runs from just above 0 at the horizon to just below 1 at the bottom. The loop body only runs
    // if there is at least one row, so the divisor isn't 0.
    const float depth = (static_cast<float>(y - gy) + 0.5f) / static_cast<float>(ph - gy);
    const Col base = Mix(gc.top, gc.bottom, Smooth(depth));
    for (int x = 0; x < pw; ++x) {
      Col c = base;
      if (s.ground == Ground::Water) {
        // Mirrors about the horizon: the first row of water shows the last row above it, the
        // second the one before that. With gy = 187 and y = 200 it reads row 173, which is
        // finished and not touched by this loop.
        int my = 2 * gy - y - 1;
        // A sideways shift in pixels that grows towards the viewer. It is cut to a whole number
        // and stays below 2, so rows near the horizon are not moved and lower ones by at most one
        // pixel.
        float ripple = std::sin(static_cast<float>(y) * 0.9f) * 1.5f * (0.3f + depth);
        int mx = std::clamp(x + static_cast<int>(ripple), 0, pw - 1);
        // The test covers very low pictures, where the mirrored row could lie above the top. The
        // reflection fades from 42 percent at the horizon to about 8 at the bottom.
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
      // Comes after the ground, so front may reach below the horizon, and after the mirror, so it
      // isn't reflected in the water.
      c = Mix(c, frontCol, s.front.At(x, y));
      // Even at full coverage the glow shifts a pixel by 55 percent at night and 45 by day, so the
      // picture beneath always shows through.
      float g = s.glow.At(x, y) * (night ? 0.55f : 0.45f);
      c = {c.r + (s.glowCol.r - c.r) * g, c.g + (s.glowCol.g - c.g) * g,
           c.b + (s.glowCol.b - c.b) * g};
    }

  eng::Pixels small = eng::Pixels::Make(pw, ph);
  for (int y = 0; y < ph; ++y)
    for (int x = 0; x < pw; ++x) {
      const Col& c = px(x, y);
      std::uint8_t* o = small.At(x, y);
      // Adding 0.5 before the cut to an integer rounds to the nearest value: 200.6 becomes 201.
      // The clamp comes first, because converting a float outside 0 to 255 to a byte isn't
      // defined.
      o[0] = static_cast<std::uint8_t>(std::clamp(c.r + 0.5f, 0.f, 255.f));
      o[1] = static_cast<std::uint8_t>(std::clamp(c.g + 0.5f, 0.f, 255.f));
      o[2] = static_cast<std::uint8_t>(std::clamp(c.b + 0.5f, 0.f, 255.f));
      o[3] = 255;
    }
  // Small pictures were painted at full size and need no scaling. The others are brought to
  // exactly the size asked for, odd widths and heights included.
  if (pw == width && ph == height) return small;
  return eng::Images::Scale(small, width, height);
}


}  // namespace wf::levelgen::legacy
