// Northern, central and eastern Europe: Russia, Norway, Sweden, Iceland, Switzerland,
// Austria, Czechia, Hungary and Poland.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// Snow over the ground from y down, with soft drifts.
void Snow(Scene& s, float y, float yEnd = -1) {
  Land(s, y, Hex(0xF4F8FC), Hex(0xDCE6F2), yEnd);
  s.Fill(s.Shade(Hex(0xDCE6F2)), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) m.Ellipse(s.rng.Uniform(), y + s.rng.Range(0.02f, 0.4f), s.rng.Range(0.1f, 0.3f), 0.01f);
  }, 0.35f);
}

void SaintBasilsCathedral(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB84A3A), white = Hex(0xF2EEE6), gold = Hex(0xE0B850);
  const float base = G;
  // The body: red brick with white bands, porches and arcades.
  Box(s, 0.14f, 0.86f, base - 0.14f, base, brick, 0.015f);
  s.Fill(s.Lit(white), [&](Mask& m) {
    for (float y : {base - 0.14f, base - 0.09f, base - 0.04f}) m.Rect(0.14f, y, 0.86f, y + 0.006f);
  });
  Arcade(s, 0.16f, 0.84f, base - 0.085f, base, 12, brick, 0.5f);
  // Drums under the domes: the central tent tower and eight chapels around it.
  struct Chapel {
    float x, top, w, r;
    Col a, b;
    int stripes;
    float twist;
  };
  const Chapel chapels[] = {
      {0.2f, base - 0.24f, 0.07f, 0.045f, Hex(0x2E8A5A), Hex(0xE8C040), 10, 2.0f},
      {0.8f, base - 0.26f, 0.07f, 0.045f, Hex(0x2E5AB8), Hex(0xF2F2F0), 10, -2.2f},
      {0.33f, base - 0.31f, 0.08f, 0.055f, Hex(0xC8342E), Hex(0x2E8A5A), 12, 2.6f},
      {0.67f, base - 0.33f, 0.08f, 0.055f, Hex(0xE8C040), Hex(0x2E8A5A), 8, 0.0f},
      {0.42f, base - 0.22f, 0.06f, 0.04f, Hex(0x3A7AC8), Hex(0xE8C040), 10, -1.8f},
      {0.58f, base - 0.23f, 0.06f, 0.04f, Hex(0xC8342E), Hex(0xF2F2F0), 10, 2.2f},
  };
  for (const Chapel& c : chapels) {
    Box(s, c.x - c.w / 2, c.x + c.w / 2, c.top, base - 0.13f, Hex(0xE8D8C0), 0.008f);
    s.Fill(s.Front(brick), [&](Mask& m) {
      m.Rect(c.x - c.w / 2, c.top + 0.02f, c.x + c.w / 2, c.top + 0.04f);
      m.Rect(c.x - c.w / 2, c.top + 0.07f, c.x + c.w / 2, base - 0.13f);
    });
    WindowGrid(s, c.x - c.w / 2 + 0.01f, c.top + 0.045f, c.x + c.w / 2 - 0.01f, c.top + 0.068f, 2, 1, 0.4f, true);
    Onion(s, c.x, c.top + 0.004f, c.r, c.a, c.b, c.stripes, c.twist);
  }
  // The tent tower in the middle, tallest, with its small gold dome.
  const float cx = 0.5f;
  Box(s, cx - 0.06f, cx + 0.06f, base - 0.36f, base - 0.13f, Hex(0xE8D8C0), 0.012f);
  s.Fill(s.Front(brick), [&](Mask& m) { m.Rect(cx - 0.06f, base - 0.3f, cx + 0.06f, base - 0.2f); });
  WindowGrid(s, cx - 0.05f, base - 0.35f, cx + 0.05f, base - 0.31f, 3, 1, 0.4f, true);
  s.Fill(s.Body(brick, base - 0.6f, base - 0.36f), [&](Mask& m) { m.Tri({cx - 0.05f, base - 0.36f}, {cx + 0.05f, base - 0.36f}, {cx, base - 0.58f}); });
  s.Fill(s.Lit(white), [&](Mask& m) {
    for (int k = 0; k < 6; ++k) {
      const float y = base - 0.38f - 0.035f * k, w = 0.045f * (1 - (0.02f + 0.035f * k) / 0.22f);
      for (int i = -2; i <= 2; ++i) m.Ellipse(cx + i * w * 0.4f, y, 0.004f, 0.006f);
    }
  });
  Onion(s, cx, base - 0.57f, 0.022f, gold, gold);
  // Red Square under snow; a snowy fir by the wall.
  Snow(s, base);
  s.Fill(s.Shade(Hex(0xD8DEE8)), [&](Mask& m) { m.Poly({{0.45f, base}, {0.55f, base}, {0.85f, s.A + 0.01f}, {0.15f, s.A + 0.01f}}); }, 0.3f);
  TreeAt(s, Tree::Pine, 0.06f, s.A - 0.05f, 0.34f, Hex(0x2E5A44));
  s.Fill(Hex(0xF8FAFC), [&](Mask& m) { for (int i = 0; i < 60; ++i) m.Circle(s.rng.Uniform(), s.rng.Uniform() * s.A, 0.002f); }, 0.7f);
}

void MoscowKremlin(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB8443A), green = Hex(0x3A7A5A), gold = Hex(0xE8C050), white = Hex(0xF2EEE6);
  // Cathedrals behind the wall: gold domes, Ivan the Great's white bell tower.
  const float wall = G - 0.05f;
  Box(s, 0.62f, 0.7f, wall - 0.38f, wall, white, 0.01f);
  for (int k = 0; k < 3; ++k) s.Fill(s.Dark(white), [&](Mask& m) { m.Rect(0.645f, wall - 0.1f - 0.1f * k, 0.675f, wall - 0.06f - 0.1f * k); m.Ellipse(0.66f, wall - 0.1f - 0.1f * k, 0.015f, 0.012f); });
  Onion(s, 0.66f, wall - 0.38f, 0.03f, gold, gold);
  for (float x : {0.76f, 0.84f, 0.92f}) {
    Box(s, x - 0.025f, x + 0.025f, wall - 0.14f, wall, white);
    Onion(s, x, wall - 0.14f, 0.022f, gold, gold);
  }
  Box(s, 0.36f, 0.58f, wall - 0.1f, wall, Hex(0xE8D8A0), 0.01f);
  WindowGrid(s, 0.37f, wall - 0.09f, 0.57f, wall - 0.02f, 10, 2, 0.3f, false, 0.9f);
  Roof(s, 0.36f, 0.58f, wall - 0.1f, 0.03f, green, RoofKind::Hip);
  // The wall with its swallow-tail merlons and the Spasskaya tower.
  s.Fill(s.Body(brick, wall - 0.02f, G + 0.04f), [&](Mask& m) {
    m.Rect(-0.05f, wall, 1.05f, G + 0.04f);
    for (float x = -0.05f; x < 1.05f; x += 0.03f) m.Poly({{x, wall + 0.001f}, {x + 0.02f, wall + 0.001f}, {x + 0.02f, wall - 0.022f}, {x + 0.01f, wall - 0.012f}, {x, wall - 0.022f}});
  });
  for (float tx : {0.08f, 0.92f}) {
    Box(s, tx - 0.03f, tx + 0.03f, wall - 0.12f, G + 0.04f, brick, 0.01f);
    s.Fill(s.Body(green, wall - 0.2f, wall - 0.12f), [&](Mask& m) { m.Tri({tx - 0.033f, wall - 0.12f}, {tx + 0.033f, wall - 0.12f}, {tx, wall - 0.22f}); });
  }
  const float cx = 0.24f;
  Box(s, cx - 0.06f, cx + 0.06f, wall - 0.18f, G + 0.04f, brick, 0.012f);
  s.Fill(s.Dark(brick), [&](Mask& m) { m.Rect(cx - 0.025f, G - 0.02f, cx + 0.025f, G + 0.04f); m.Ellipse(cx, G - 0.02f, 0.025f, 0.02f); });
  s.Fill(s.Lit(white), [&](Mask& m) { for (float y : {wall - 0.1f, wall - 0.18f}) m.Rect(cx - 0.065f, y, cx + 0.065f, y + 0.008f); });
  Box(s, cx - 0.045f, cx + 0.045f, wall - 0.32f, wall - 0.18f, brick, 0.01f);
  s.Fill(Hex(0x2A3A70), [&](Mask& m) { m.Circle(cx, wall - 0.25f, 0.03f); });
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Polyline(Arc(cx, wall - 0.25f, 0.03f, 0.03f, 0, 2 * kPi, 24), 0.004f);
    m.Line({cx, wall - 0.25f}, {cx, wall - 0.272f}, 0.003f);
    m.Line({cx, wall - 0.25f}, {cx + 0.016f, wall - 0.246f}, 0.003f);
  });
  Box(s, cx - 0.03f, cx + 0.03f, wall - 0.4f, wall - 0.32f, white, 0.008f);
  s.Fill(s.Body(green, wall - 0.56f, wall - 0.4f), [&](Mask& m) { m.Tri({cx - 0.035f, wall - 0.4f}, {cx + 0.035f, wall - 0.4f}, {cx, wall - 0.56f}); });
  // The red star on top, glowing.
  s.Glow(Hex(0xFF5A5A), 0.6f, [&](Mask& m) { m.Circle(cx, wall - 0.58f, 0.03f); });
  s.Fill(Hex(0xFF4A4A), [&](Mask& m) {
    Pts star;
    for (int i = 0; i < 10; ++i) {
      const float a = kPi / 2 + i * kPi / 5, r = i % 2 ? 0.007f : 0.017f;
      star.push_back({cx + r * std::cos(a), wall - 0.58f - r * std::sin(a)});
    }
    m.Poly(star);
  });
  // The Moskva in front, with the embankment's lamps.
  s.Water(G + 0.04f, Hex(0x2A3A6A), 0.65f);
  Lights(s, {{-0.05f, G + 0.035f}, {1.05f, G + 0.035f}}, 24, Hex(0xFFD08A), 0.0022f);
}

void WinterPalace(Scene& s) {
  const float G = s.G;
  const Col mint = Hex(0x8ACBB0), white = Hex(0xF4F2EC), gold = Hex(0xE0B850);
  const float base = G - 0.04f, top = base - 0.24f;
  // The long baroque front: two orders of white columns on mint green, statues on the roof.
  Box(s, -0.05f, 1.05f, top, base, mint);
  WindowGrid(s, -0.04f, top + 0.03f, 1.04f, base - 0.02f, 30, 2, 0.32f, true);
  s.Fill(s.Lit(white), [&](Mask& m) {
    for (float x = -0.04f; x < 1.05f; x += 0.036f) {
      m.Rect(x - 0.004f, top + 0.02f, x + 0.004f, base - 0.12f);
      m.Rect(x - 0.004f, base - 0.11f, x + 0.004f, base);
    }
    m.Rect(-0.05f, base - 0.122f, 1.05f, base - 0.11f);
    m.Rect(-0.05f, top, 1.05f, top + 0.015f);
    for (float x = -0.03f; x < 1.05f; x += 0.036f) {
      m.Rect(x - 0.004f, top - 0.035f, x + 0.004f, top);
      m.Circle(x, top - 0.04f, 0.005f);
    }
  });
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float x = -0.03f; x < 1.05f; x += 0.072f) m.Ellipse(x, top - 0.02f, 0.008f, 0.01f); }, 0.7f);
  Arcade(s, 0.38f, 0.62f, base - 0.1f, base, 3, mint, 0.6f);
  // Palace Square: the Alexander Column with its angel, the paving.
  Paving(s, base, Hex(0xD0CCC4));
  const float cx = 0.72f;
  s.Fill(s.Round(Hex(0xC88A6A), cx - 0.02f, cx + 0.02f), [&](Mask& m) {
    m.Poly({{cx - 0.022f, G + 0.12f}, {cx + 0.022f, G + 0.12f}, {cx + 0.016f, G - 0.42f}, {cx - 0.016f, G - 0.42f}});
  });
  Box(s, cx - 0.05f, cx + 0.05f, G + 0.12f, G + 0.2f, Hex(0xB0A898), 0.012f);
  s.Fill(s.Lit(Hex(0xC8B060)), [&](Mask& m) { m.Rect(cx - 0.04f, G + 0.14f, cx + 0.04f, G + 0.18f); });
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) {
    m.Rect(cx - 0.025f, G - 0.44f, cx + 0.025f, G - 0.42f);
    m.Poly({{cx - 0.006f, G - 0.44f}, {cx + 0.006f, G - 0.44f}, {cx + 0.004f, G - 0.49f}, {cx - 0.004f, G - 0.49f}});
    m.Circle(cx, G - 0.497f, 0.006f);
    m.Line({cx + 0.003f, G - 0.47f}, {cx + 0.004f, G - 0.53f}, 0.002f);
    m.Line({cx - 0.018f, G - 0.54f}, {cx + 0.018f, G - 0.54f}, 0.002f);
    m.Poly({{cx - 0.004f, G - 0.48f}, {cx - 0.018f, G - 0.5f}, {cx - 0.012f, G - 0.47f}});
  });
  Birds(s, 0.3f, top - 0.2f, 4, 0.012f);
}

void LakeBaikal(Scene& s) {
  const float G = s.G;
  // The far shore's snowy mountains.
  Range r;
  r.base = G;
  r.height = 0.16f;
  r.peaks = {{0.1f, 0.6f}, {0.3f, 0.9f}, {0.5f, 0.7f}, {0.7f, 1.0f}, {0.9f, 0.75f}};
  r.depth = 0.55f;
  r.snow = 0.55f;
  r.rock = Hex(0x6A7A9A);
  Mountains(s, r);
  // The frozen lake: clear blue ice with white cracks, mirroring the sky.
  s.Water(G, Hex(0x4AA8D0), 0.35f);
  Mask& cracks = s.Borrow();
  for (int i = 0; i < 16; ++i) {
    const float y0 = G + s.rng.Range(0.02f, 0.7f), x0 = s.rng.Uniform();
    Pts line = JaggedPath({{x0 - 0.3f, y0}, {x0, y0 + s.rng.Range(-0.05f, 0.05f)}, {x0 + 0.3f, y0 + s.rng.Range(-0.05f, 0.05f)}}, 0.08f, 4, s.rng);
    cracks.Polyline(line, 0.0015f + 0.004f * (y0 - G));
  }
  s.canvas.Fill(cracks, Paint::Flat(Hex(0xF4FAFF)), 0.75f);
  s.Release();
  // Hummocks of turquoise ice pushed up.
  const Col ice = Hex(0x7AD0E0);
  for (int i = 0; i < 6; ++i) {
    const float x = s.rng.Range(0.05f, 0.95f), y = G + 0.08f + 0.08f * i, z = 0.03f + 0.035f * i;
    const Pts shard{{x - z, y}, {x - z * 0.5f, y - z * 0.9f}, {x - z * 0.1f, y - z * 1.6f}, {x + z * 0.3f, y - z * 0.8f}, {x + z * 0.8f, y - z * 1.2f}, {x + z, y}};
    s.Fill(Paint::Vertical(y - z * 1.6f, s.Lit(Mix(ice, Hex(0xFFFFFF), 0.4f)), y, s.Front(ice)), [&](Mask& m) { m.Poly(shard); });
    s.Fill(s.Shade(ice), [&](Mask& m) { m.Poly({{x - z * 0.1f, y - z * 1.6f}, {x + z * 0.3f, y - z * 0.8f}, {x + z * 0.2f, y}, {x - z * 0.15f, y}}); }, 0.6f);
    s.Fill(Hex(0xF8FCFF), [&](Mask& m) { m.Ellipse(x, y, z * 1.3f, z * 0.15f); });
  }
  Snow(s, s.A - 0.06f);
}

}  // namespace

void AddEuropeNorth(Drawings& d) {
  d["saint_basils_cathedral"] = {{Time::Morning, 0.8f, 0.13f, 0.62f, 2, 0.3f}, SaintBasilsCathedral};
  d["moscow_kremlin"] = {{Time::Night, 0.82f, 0.14f, 0.6f, 1, 0.2f}, MoscowKremlin};
  d["winter_palace"] = {{Time::Morning, 0.22f, 0.15f, 0.6f, 2, 0.2f}, WinterPalace};
  d["lake_baikal"] = {{Time::Noon, 0.75f, 0.13f, 0.5f, 1, 0.3f}, LakeBaikal};
}

}  // namespace wf::levelgen::paint
