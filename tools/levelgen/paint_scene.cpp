/*
 * Paints the setting around a landmark and hands its drawing the colour tones that suit the hour.
 * The constructor settles the sky, sun, ambient and haze colours once from the look and the seed,
 * and the tone methods and painters then read them. PaintSky lays the background, the drawing goes
 * over it, Water copies rows already on the canvas, and Finish veils the horizon, so the order of
 * calls shows in the picture. Shapes gather in masks borrowed from a pool that works as a stack,
 * so each Borrow needs its Release. Lengths are in units of the picture's width.
 */
#include "tools/levelgen/paint_scene.h"

#include <algorithm>
#include <cmath>

namespace wf::levelgen::paint {

namespace {

constexpr float kPi = 3.14159265f;

// An S-curve from 0 to 1 that is flat at both ends: 0.25 gives 0.156 and 0.5 gives 0.5. The clamp
// lets callers pass values past 1, as Water does with depth * 1.6, and stay at the end value.
float Smooth01(float t) {
  t = std::clamp(t, 0.f, 1.f);
  return t * t * (3 - 2 * t);
}

Col Clamp(Col c) {
  return {std::clamp(c.r, 0.f, 255.f), std::clamp(c.g, 0.f, 255.f), std::clamp(c.b, 0.f, 255.f)};
}
// Tints one colour by another, channel by channel. Dividing by 255 keeps the result in range:
// white leaves the other colour as it is, black gives black.
Col Times(Col a, Col b) { return {a.r * b.r / 255, a.g * b.g / 255, a.b * b.b / 255}; }

// ColoursOf fills these by position, so a change in the order of the fields must be made in each
// of its rows too.
struct TimeColours {
  Col top, mid, low, sun, ambient;
};

TimeColours ColoursOf(Time t) {
  switch (t) {
    case Time::Dawn: return {Hex(0x8C9BDB), Hex(0xF2BFC8), Hex(0xFFE0C0), Hex(0xFFE6C8), Hex(0x9A8CC0)};
    case Time::Morning: return {Hex(0x5C9FE6), Hex(0xA9D4F2), Hex(0xF2EEDC), Hex(0xFFF2DA), Hex(0x7F9CCB)};
    case Time::Noon: return {Hex(0x2F7FD8), Hex(0x7FC0EE), Hex(0xDDEEF5), Hex(0xFFFBF0), Hex(0x6F93C8)};
    case Time::Golden: return {Hex(0x6E9BD8), Hex(0xE9CDA8), Hex(0xFFD79A), Hex(0xFFD596), Hex(0x8C82B4)};
    case Time::Sunset: return {Hex(0x5A64B4), Hex(0xE8909A), Hex(0xFFBE78), Hex(0xFFB07A), Hex(0x7C6AA6)};
    case Time::Night: return {Hex(0x080C2C), Hex(0x17265A), Hex(0x3E3F7A), Hex(0xFFD9A0), Hex(0x28326A)};
  }
  // Reached only by a value outside the enum; it keeps the function returning a colour set on
  // every path.
  return {};
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Keys match exactly, with names of two words run together, as in "SouthKorea".
const Palette& PaletteOf(const std::string& country) {
  // accent, accent2, warm, cool
  static const std::map<std::string, Palette> palettes = {
      {"USA", {Hex(0xC8393B), Hex(0x2F4F8F), Hex(0xC98A5A), Hex(0x4F86B8)}},
      {"France", {Hex(0x2E4C8C), Hex(0xD04A48), Hex(0xD9B98A), Hex(0x7A96C0)}},
      {"Italy", {Hex(0x3E8A4E), Hex(0xC8443C), Hex(0xD8925A), Hex(0x5E8FB0)}},
      {"Australia", {Hex(0xE07A2E), Hex(0x1F6FA8), Hex(0xC2552E), Hex(0x2F9AC0)}},
      {"Canada", {Hex(0xD0343A), Hex(0x2F7A58), Hex(0xB88A5A), Hex(0x4A86B0)}},
      {"UK", {Hex(0xC23A3E), Hex(0x24407E), Hex(0xA88660), Hex(0x6C88A8)}},
      {"Spain", {Hex(0xD8A623), Hex(0xC23B2C), Hex(0xD28450), Hex(0x4F8DC0)}},
      {"Germany", {Hex(0xD9A82A), Hex(0xB8352E), Hex(0xA27A56), Hex(0x6A88A6)}},
      {"Japan", {Hex(0xD8402E), Hex(0xF2A8B8), Hex(0xD8B890), Hex(0x3E5C8E)}},
      {"China", {Hex(0xC9302C), Hex(0xE8B23A), Hex(0xB8844E), Hex(0x4C7A8C)}},
      {"Egypt", {Hex(0x2F8FA8), Hex(0xD9A641), Hex(0xE0B074), Hex(0x3E86B0)}},
      {"Turkey", {Hex(0xC8312F), Hex(0x2E8A9E), Hex(0xC99A64), Hex(0x4A7FB0)}},
      {"Russia", {Hex(0xC8343A), Hex(0x2C8A5A), Hex(0xB07E58), Hex(0x5C80B0)}},
      {"Brazil", {Hex(0x2E9E5A), Hex(0xF2C230), Hex(0xC8844E), Hex(0x2A82B8)}},
      {"Mexico", {Hex(0xD8462E), Hex(0x2A9A7E), Hex(0xD6944E), Hex(0x3A9AC0)}},
      {"India", {Hex(0xF08A24), Hex(0x2E8A4E), Hex(0xE2B07A), Hex(0x4E86B0)}},
      {"Greece", {Hex(0x2C68B8), Hex(0xF2F2F0), Hex(0xE0C89C), Hex(0x2A8AC8)}},
      {"Portugal", {Hex(0x2E7A4E), Hex(0xD23C36), Hex(0xE0A060), Hex(0x3C7EB8)}},
      {"Netherlands", {Hex(0xF07E26), Hex(0xD63448), Hex(0xB06A48), Hex(0x4C84B8)}},
      {"Peru", {Hex(0xC8303A), Hex(0xE8A23A), Hex(0xB88A5C), Hex(0x4A8AB0)}},
      {"Iran", {Hex(0x2A8E9C), Hex(0xE0B040), Hex(0xD0A47A), Hex(0x3E7EB0)}},
      {"UAE", {Hex(0xC8A040), Hex(0x2E8A5E), Hex(0xE4C494), Hex(0x3A92C0)}},
      {"Morocco", {Hex(0xC2412E), Hex(0x2F6FB8), Hex(0xD88A50), Hex(0x4A86B8)}},
      {"Argentina", {Hex(0x6AAEDC), Hex(0xF2C04A), Hex(0xC0906A), Hex(0x4C8AB8)}},
      {"Thailand", {Hex(0xE0A82E), Hex(0xC8323A), Hex(0xD49A5A), Hex(0x2A9AB0)}},
      {"SouthKorea", {Hex(0xC8323E), Hex(0x2E5AA8), Hex(0xB88A62), Hex(0x4A80B0)}},
      {"Vietnam", {Hex(0xD83A2E), Hex(0xF2C23A), Hex(0xC89060), Hex(0x3A9090)}},
      {"Indonesia", {Hex(0xD0342E), Hex(0x2E9A5E), Hex(0xB88450), Hex(0x2A8EA8)}},
      {"Cambodia", {Hex(0xC8902E), Hex(0xC8343A), Hex(0xB08660), Hex(0x3E84A0)}},
      {"Nepal", {Hex(0xC8303C), Hex(0x2E5AA0), Hex(0xB08460), Hex(0x5A8CC0)}},
      {"Jordan", {Hex(0xC8463A), Hex(0x2E8A58), Hex(0xD88A62), Hex(0x4A86B0)}},
      {"SaudiArabia", {Hex(0x2E8A4E), Hex(0xD8B048), Hex(0xD8A46A), Hex(0x4A8AB8)}},
      {"Kenya", {Hex(0xC8343A), Hex(0x2E7A3E), Hex(0xC8884A), Hex(0x4A8AB0)}},
      {"Tanzania", {Hex(0x2E8A4E), Hex(0x2E86C0), Hex(0xC8864A), Hex(0x3A9AC0)}},
      {"SouthAfrica", {Hex(0xE0A82E), Hex(0x2E8A5E), Hex(0xC0804E), Hex(0x3A86B8)}},
      {"Chile", {Hex(0xC8343A), Hex(0x2E5AA8), Hex(0xC0845A), Hex(0x4A8AC0)}},
      {"Colombia", {Hex(0xF2C230), Hex(0xC8343A), Hex(0xD0885A), Hex(0x2E86B8)}},
      {"Cuba", {Hex(0x2E9AB8), Hex(0xE0604A), Hex(0xE0A46A), Hex(0x2A92C0)}},
      {"Ireland", {Hex(0x2E9A5A), Hex(0xF08A3A), Hex(0x9C8A6A), Hex(0x5A86A8)}},
      {"Norway", {Hex(0xC8343A), Hex(0x2E4A8A), Hex(0xA07A5A), Hex(0x3E6E9C)}},
      {"Sweden", {Hex(0xE8C23A), Hex(0x2E62A8), Hex(0xB8784E), Hex(0x4A80B0)}},
      {"Switzerland", {Hex(0xD0343A), Hex(0x2E7A4E), Hex(0xA88A66), Hex(0x5A8AC0)}},
      {"Austria", {Hex(0xC8343A), Hex(0xE0C46A), Hex(0xC8A070), Hex(0x5A8AB8)}},
      {"Czechia", {Hex(0xC8403A), Hex(0x2E5AA0), Hex(0xB87A52), Hex(0x5A82B0)}},
      {"Hungary", {Hex(0xC8403A), Hex(0x3A8A4E), Hex(0xD0A070), Hex(0x4A7EB0)}},
      {"Poland", {Hex(0xD0343E), Hex(0xE8E2DA), Hex(0xB0704E), Hex(0x5A82B0)}},
      {"Croatia", {Hex(0xC8343A), Hex(0x2E5AA8), Hex(0xD8946A), Hex(0x2A8AC0)}},
      {"Iceland", {Hex(0x2E5AA8), Hex(0xD0343A), Hex(0x8A8070), Hex(0x4A7EA8)}},
      {"NewZealand", {Hex(0x2E8A5A), Hex(0xC8343A), Hex(0xA8885E), Hex(0x2E7EA8)}},
      {"Singapore", {Hex(0xD0343E), Hex(0x2EA0A0), Hex(0xC8946A), Hex(0x2A86B8)}},
  };
  // An unknown country is no error: it gets this neutral set, so a misspelt key shows only in the
  // colours.
  static const Palette fallback{Hex(0xC8403A), Hex(0x2E6AA8), Hex(0xC0906A), Hex(0x4A86B8)};
  auto it = palettes.find(country);
  return it != palettes.end() ? it->second : fallback;
}

// The look gives heights as shares of the picture's height; times the aspect they become units of
// its width. With an aspect of 1.5, a horizon of 0.6 puts G at 0.9. The flag n picks the night
// colours whatever l.time says, and a sun at exactly 0.5 counts as light from the right.
Scene::Scene(Canvas& c, const Look& l, const Palette& p, std::uint64_t seed, bool n)
    : canvas(c), look(l), pal(p), rng(seed), night(n), A(c.Aspect()), G(l.horizon * c.Aspect()),
      sunX(l.sunX), sunY(l.sunY * c.Aspect()), lightX(l.sunX < 0.5f ? -1.f : 1.f) {
  const TimeColours tc = ColoursOf(n ? Time::Night : l.time);
  // A little of each picture's own in its sky, so that no two skies are the same.
  Rng tint(seed ^ 0x51ull);
  // The tint has a generator of its own, seeded from the same seed, so these draws don't move the
  // sequence of rng.
  const float warm = tint.Range(-10, 10), green = tint.Range(-6, 6);
  // Red and blue move against each other, so the sky turns warmer or cooler rather than brighter:
  // a warm of 10 adds 10 to red and takes 6 from blue. The clamp catches channels already near 0
  // or 255.
  auto shift = [&](Col col) { return Clamp({col.r + warm, col.g + green, col.b - warm * 0.6f}); };
  sky0 = shift(tc.top);
  sky1 = shift(tc.mid);
  sky2 = shift(tc.low);
  sunCol = tc.sun;
  ambient = tc.ambient;
  // Mixed from the shifted sky colours, so it must follow them; distant land then fades into the
  // sky that is really painted.
  haze = Mix(sky2, sky1, 0.25f);
}

// Hands out the next free mask, making a new one only when all are in use. The pool holds
// pointers, so a mask already lent stays where it is when the vector grows, and references from
// nested borrows remain valid.
Mask& Scene::Borrow() {
  if (used_ == pool_.size()) pool_.push_back(std::make_unique<Mask>(canvas.Width(), canvas.Height()));
  Mask& m = *pool_[used_++];
  m.Clear();
  return m;
}

// Gives back the mask borrowed last, whichever the caller has in mind, so borrows and releases
// must nest. With nothing on loan it does nothing.
void Scene::Release() {
  if (used_ > 0) pool_[--used_]->Clear();
}

// The shape may borrow masks of its own but must release them all before it returns, or the
// Release here would give back one of those instead of m.
void Scene::Fill(const Paint& p, const std::function<void(Mask&)>& shape, float opacity) {
  Mask& m = Borrow();
  shape(m);
  canvas.Fill(m, p, opacity);
  Release();
}

void Scene::Glow(Col c, float amount, const std::function<void(Mask&)>& shape) {
  Mask& m = Borrow();
  shape(m);
  canvas.Glow(m, c, amount);
  Release();
}

// ---- tones ----------------------------------------------------------------------------------

namespace {
const Col kFlood = Hex(0xFFD89A);  // floodlight
const Col kNightShade = Hex(0x1E2858);
}  // namespace

// By day the material takes the sun's tint and is raised by a tenth, which can pass 255: a white
// face under a sun with red 255 reaches about 279 in red, hence the clamp. Floodlight at night
// replaces the sun's tint; without it the face sinks towards the ambient colour.
Col Scene::Lit(Col m) const {
  if (night) return look.floodlit ? Clamp(Scale(Mix(m, kFlood, 0.35f), 0.98f)) : Mix(Scale(m, 0.3f), ambient, 0.4f);
  return Clamp(Mix(Scale(Times(m, sunCol), 1.1f), sunCol, 0.05f));
}
// The middle tone: by day 0.94 of the material, between the 1.1 of Lit and the 0.68 of Shade. The
// share of ambient grows as the faces darken, so shadows turn cool instead of merely grey.
Col Scene::Front(Col m) const {
  if (night) return look.floodlit ? Clamp(Scale(Mix(m, kFlood, 0.3f), 0.78f)) : Mix(Scale(m, 0.22f), ambient, 0.45f);
  return Clamp(Mix(Scale(m, 0.94f), ambient, 0.07f));
}
Col Scene::Shade(Col m) const {
  if (night) return look.floodlit ? Mix(Scale(m, 0.42f), kNightShade, 0.4f) : Mix(Scale(m, 0.14f), ambient, 0.5f);
  return Clamp(Mix(Scale(m, 0.68f), ambient, 0.22f));
}
// Openings ignore the floodlight, so doors and arches stay dark on a lit facade.
Col Scene::Dark(Col m) const {
  if (night) return Mix(Scale(m, 0.12f), Hex(0x0A0C22), 0.6f);
  return Clamp(Mix(Scale(m, 0.4f), Scale(ambient, 0.5f), 0.3f));
}
// Even at depth 1 a part of the colour is left, 15% by day and 25% at night, so the farthest
// shapes still stand out a little from the haze.
Col Scene::Far(Col c, float depth) const {
  depth = std::clamp(depth, 0.f, 1.f);
  if (night) return Mix(Mix(Scale(c, 0.3f), ambient, 0.5f), haze, depth * 0.75f);
  return Mix(c, haze, depth * 0.85f);
}
Col Scene::Window() const { return night ? Hex(0xFFD27E) : Mix(ambient, Hex(0x2E3A50), 0.6f); }

// The floodlight comes from below, so at night the gradient runs from the shaded tone at the top
// to the lit one at the base. By day the base is just 7% darker than the top.
Paint Scene::Body(Col m, float top, float base) const {
  if (night && look.floodlit) return Paint::Vertical(top, Shade(m), base, Lit(m));
  return Paint::Vertical(top, Front(m), base, Scale(Front(m), 0.93f));
}

Paint Scene::Round(Col m, float x0, float x1) const {
  return lightX > 0 ? Paint::Horizontal(x0, Shade(m), x1, Lit(m)) : Paint::Horizontal(x0, Lit(m), x1, Shade(m));
}

// ---- water and mist -------------------------------------------------------------------------

void Scene::Water(float y, Col water, float mirror, float yEnd) {
  // One unit is the full width w, so s turns units into pixels both ways. The shore row is kept at
  // 1 or more so that there is at least one row above it to mirror, and a negative yEnd means down
  // to the bottom edge.
  const int w = canvas.Width(), h = canvas.Height();
  const float s = static_cast<float>(w);
  const int gy = std::clamp(static_cast<int>(y * s), 1, h);
  const int ey = yEnd < 0 ? h : std::clamp(static_cast<int>(yEnd * s), gy, h);
  const Col deep = night ? Mix(Scale(water, 0.25f), Hex(0x070A22), 0.5f) : Scale(water, 0.8f);
  const Col nearTop = night ? Mix(sky2, deep, 0.45f) : Mix(water, sky2, 0.45f);
  // One draw from rng seeds a local generator, so the number of ripples has no effect on what is
  // drawn after the water.
  Rng r(rng.Next());
  const float phase = r.Range(0, 6.28f);
  std::vector<Col> row(static_cast<size_t>(w));
  for (int yy = gy; yy < ey; ++yy) {
    // Measured to the bottom of the canvas and not to yEnd, so a strip that ends early has the
    // colours of the same rows in a full sheet of water.
    const float depth = static_cast<float>(yy - gy) / static_cast<float>(std::max(1, h - gy));
    const Col base = Mix(nearTop, deep, Smooth01(depth * 1.3f));
    const int dist = yy - gy;
    // Row gy mirrors gy - 1, the next one gy - 2, and so on. With the shore at row 400, row 799
    // reaches row 0, and the rows below repeat it.
    const int src = std::max(0, gy - 1 - dist);
    // On a picture 1080 wide the sway grows from 0.6 pixels at the shore to 10.6 at the bottom,
    // and it scales with the width. Swings under one pixel are cut to 0 by the cast below, so the
    // mirror image is sharp at the waterline.
    const float amp = (0.6f + 10 * depth) * s / 1080.f;
    // The reflection weakens towards the viewer, down to a quarter of mirror from a depth of 0.625
    // on: the default 0.55 ends near 0.14.
    const float k = mirror * (1 - Smooth01(depth * 1.6f) * 0.75f);
    for (int x = 0; x < w; ++x) {
      // The inner sine shifts the phase along x, so the ripples bend instead of moving whole rows
      // sideways.
      const float wobble = std::sin(static_cast<float>(yy) * 0.55f * 1080.f / s + phase + std::sin(x * 0.01f) * 0.8f) * amp;
      const int sx = std::clamp(x + static_cast<int>(wobble), 0, w - 1);
      row[static_cast<size_t>(x)] = Mix(base, canvas.At(sx, src), k);
    }
    for (int x = 0; x < w; ++x) canvas.At(x, yy) = row[static_cast<size_t>(x)];
  }
  // Ripples: light and dark strokes, more of them near; the path of the sun or the moon.
  const float yTop = gy / s, yBot = ey / s;
  // Both masks are on loan together, so two releases follow at the end.
  Mask& light = Borrow();
  Mask& dark = Borrow();
  // Many and fine far off, few and long near, so that the water in front stays calm.
  const int strokes = static_cast<int>(90 * (yBot - yTop));
  for (int i = 0; i < strokes; ++i) {
    const float t = r.Uniform();
    // The cube crowds the strokes at the shore: a t of 0.5 lies only an eighth of the way down.
    // The same t sets length and thickness, so size follows distance.
    const float yy = yTop + (yBot - yTop) * t * t * t;
    const float len = r.Range(0.03f, 0.12f) * (0.3f + t);
    const float x = r.Range(-0.05f, 1.05f);
    const float th = (0.0012f + 0.004f * t);
    (r.Uniform() < 0.5f ? light : dark).Ellipse(x, yy, len, th);
  }
  if (look.sun) {
    for (int i = 0; i < 45; ++i) {
      const float t = r.Uniform();
      // The sun's path starts narrow under the shore, widens towards the viewer and stops at 80%
      // of the water's height.
      const float yy = yTop + (yBot - yTop) * t * t * 0.8f;
      const float spread = 0.02f + 0.12f * t;
      light.Ellipse(sunX + r.Range(-spread, spread), yy, r.Range(0.01f, 0.05f) * (0.4f + t), 0.0015f + 0.003f * t);
    }
  }
  canvas.Fill(dark, Paint::Flat(Scale(deep, 0.85f)), 0.18f);
  canvas.Fill(light, Paint::Flat(night ? Mix(sunCol, sky2, 0.3f) : Mix(sunCol, sky2, 0.2f)), night ? 0.4f : 0.38f);
  Release();
  Release();
}

// The strength falls off as a bell curve around y: 37% of amount is left at one height away and 2%
// at two, where the rows are cut off without a visible edge. A height of 0 gives an empty range of
// rows, so the division by it is never reached.
void Scene::Mist(float y, float height, float amount) {
  const int w = canvas.Width(), h = canvas.Height();
  const float s = static_cast<float>(w);
  const Col mist = night ? Mix(haze, ambient, 0.3f) : Mix(haze, Hex(0xFFFFFF), 0.35f);
  const int y0 = std::max(0, static_cast<int>((y - height * 2) * s));
  const int y1 = std::min(h, static_cast<int>((y + height * 2) * s));
  for (int yy = y0; yy < y1; ++yy) {
    const float d = ((static_cast<float>(yy) + 0.5f) / s - y) / height;
    const float a = amount * std::exp(-d * d);
    for (int x = 0; x < w; ++x) canvas.At(x, yy) = Mix(canvas.At(x, yy), mist, a);
  }
}

// ---- sky ------------------------------------------------------------------------------------

namespace {

// A poster cloud: round tops on a flat base, lit above and shaded below.
void Cloud(Scene& s, float cx, float cy, float w, Rng& r, float opacity) {
  const int n = 4 + r.Int(4);
  struct Puff {
    float x, y, rad;
  };
  std::vector<Puff> puffs;
  for (int i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    const float bell = std::sin(t * kPi);
    const float rad = w * (0.16f + 0.2f * bell) * r.Range(0.8f, 1.15f);
    // The centre lies 0.55 of the radius above cy, so each puff reaches 0.45 below it, and the cut
    // along cy gives them all one straight base.
    puffs.push_back({cx - w / 2 + w * t + r.Range(-0.01f, 0.01f), cy - rad * 0.55f, rad});
  }
  const Col lit = s.night ? Mix(s.sky1, s.sky2, 0.6f) : Mix(Hex(0xFFFFFF), s.sunCol, 0.35f);
  const Col shade = s.night ? Mix(s.sky0, s.sky1, 0.6f) : Mix(Mix(Hex(0xFFFFFF), s.ambient, 0.35f), s.sky1, 0.25f);
  Mask& body = s.Borrow();
  for (const auto& p : puffs) body.Ellipse(p.x, p.y, p.rad * 1.25f, p.rad);
  body.Rect(cx - w * 0.7f, cy, cx + w * 0.7f, cy + w, true);  // the flat base
  s.canvas.Fill(body, Paint::Flat(shade), opacity);
  Mask& top = s.Borrow();
  const float dx = -s.lightX * 0.0f;
  for (const auto& p : puffs) top.Ellipse(p.x + dx + s.lightX * p.rad * 0.15f, p.y - p.rad * 0.28f, p.rad * 1.12f, p.rad * 0.86f);
  // The lit tops are the same puffs, smaller, higher and moved towards the light. Keeping them
  // within the body stops light from spilling over its outline and leaves the shade showing along
  // the base.
  top.Within(body);
  s.canvas.Fill(top, Paint::Flat(lit), opacity);
  s.Release();
  s.Release();
}

}  // namespace

void Scene::PaintSky() {
  // The gradient: top to middle to horizon, the middle a little above halfway.
  canvas.Wash(Paint::Vertical(0, sky0, G * 0.55f, sky1));
  Mask& band = Borrow();
  // Starts a hair above the join and runs past the other three edges, so no thin line of the wash
  // shows between them.
  band.Rect(-0.1f, G * 0.55f - 0.001f, 1.1f, A + 0.1f);
  canvas.Fill(band, Paint::Vertical(G * 0.55f, sky1, G, sky2));
  Release();

  // As in Water, a single draw from rng, so the count of stars or clouds doesn't shift the random
  // numbers of the drawing that follows.
  Rng r(rng.Next());
  if (night) {
    Mask& stars = Borrow();
    Mask& bright = Borrow();
    for (int i = 0; i < 320; ++i) {
      const float x = r.Uniform(), y = r.Uniform() * G * 0.9f;
      // Thins the stars towards the horizon: the chance to drop one is its height as a share of G,
      // 0.45 halfway through the range, which leaves about 176 of the 320.
      if (r.Uniform() < y / G) continue;
      const float rad = r.Range(0.0009f, 0.0026f);
      stars.Circle(x, y, rad);
      if (r.Uniform() < 0.06f) {
        bright.Line({x - rad * 4, y}, {x + rad * 4, y}, rad * 0.7f);
        bright.Line({x, y - rad * 4}, {x, y + rad * 4}, rad * 0.7f);
      }
    }
    canvas.Fill(stars, Paint::Flat(Hex(0xFFF8E8)), 0.85f);
    canvas.Fill(bright, Paint::Flat(Hex(0xFFF8E8)), 0.6f);
    Release();
    Release();
  }

  if (look.sun) {
    const float rad = night ? 0.042f : (look.time == Time::Sunset || look.time == Time::Golden ? 0.085f : 0.065f);
    // One mask serves the glow, both rings and the disc, so it's cleared between them; otherwise
    // each step would light the earlier shapes again.
    Mask& m = Borrow();
    m.Ellipse(sunX, sunY, rad * 7, rad * 7, false, rad * 6);
    canvas.Glow(m, night ? Hex(0x6A78C0) : sunCol, night ? 0.22f : 0.4f);
    m.Clear();
    // Poster halo: two rings of light around the disc.
    m.Circle(sunX, sunY, rad * 2.1f);
    canvas.Glow(m, night ? Hex(0x8A96D0) : sunCol, night ? 0.08f : 0.16f);
    m.Clear();
    m.Circle(sunX, sunY, rad * 1.45f);
    canvas.Glow(m, night ? Hex(0x9AA6DA) : sunCol, night ? 0.1f : 0.2f);
    m.Clear();
    m.Circle(sunX, sunY, rad);
    // Cuts a smaller circle out of the moon, shifted away from the light's side, which leaves a
    // crescent open towards the middle of the picture.
    if (night) m.Circle(sunX + rad * 0.42f * lightX * -1, sunY - rad * 0.22f, rad * 0.86f, true);
    canvas.Fill(m, Paint::Flat(night ? Hex(0xF8F0D6) : Mix(Hex(0xFFFDF4), sunCol, 0.3f)));
    Release();
  }

  if (!night && look.clouds > 0) {
    const int n = look.clouds == 1 ? 2 : look.clouds == 2 ? 4 : 7;
    for (int i = 0; i < n; ++i) {
      // Each cloud gets its own slot, so they spread out instead of heaping up. The slots run from
      // -0.1 to 1.1 to let some be cut by the edge: with four clouds the first lies between -0.07
      // and 0.17.
      const float cx = (static_cast<float>(i) + r.Range(0.1f, 0.9f)) / static_cast<float>(n) * 1.2f - 0.1f;
      const float cy = r.Range(0.06f, 0.5f) * G;
      const float w = r.Range(0.16f, 0.32f) * (0.7f + cy / G * 0.6f);
      // Leaves the disc free; a cloud is dropped only when it's close both across and in height,
      // so a sky may have fewer than n.
      if (std::abs(cx - sunX) < 0.12f && std::abs(cy - sunY) < 0.08f) continue;
      Cloud(*this, cx, cy, w, r, 0.92f);
    }
    // Long thin strata low over the horizon.
    Mask& strata = Borrow();
    for (int i = 0; i < 3; ++i)
      strata.Ellipse(r.Uniform(), G * r.Range(0.7f, 0.92f), r.Range(0.15f, 0.35f), r.Range(0.004f, 0.008f));
    canvas.Fill(strata, Paint::Flat(Mix(Hex(0xFFFFFF), sunCol, 0.4f)), 0.45f);
    Release();
  } else if (night && look.clouds > 0) {
    Mask& strata = Borrow();
    for (int i = 0; i < 2 + look.clouds; ++i)
      strata.Ellipse(r.Uniform(), G * r.Range(0.3f, 0.85f), r.Range(0.12f, 0.3f), r.Range(0.005f, 0.012f));
    canvas.Fill(strata, Paint::Flat(Mix(sky1, sky2, 0.5f)), 0.5f);
    Release();
  }
}

void Scene::Finish() {
  // The mist lies over everything painted so far, the landmark too, which is why its strength is
  // kept low: a haze of 0.3 gives 0.105 at the thickest.
  if (look.haze > 0) Mist(G - 0.01f, 0.05f, look.haze * 0.35f);
}

}  // namespace wf::levelgen::paint
