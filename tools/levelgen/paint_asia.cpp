// East and South-East Asia: Japan, China, South Korea, Vietnam, Thailand, Cambodia and
// Singapore.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// A torii: two pillars, the lower beam, the upturned top beam with its black cap.
void Torii(Scene& s, float cx, float base, float w, float h, Col red) {
  const float pw = w * 0.08f;
  s.Fill(s.Body(red, base - h, base), [&](Mask& m) {
    for (int side = -1; side <= 1; side += 2) m.Poly({{cx + side * w * 0.36f - pw / 2, base}, {cx + side * w * 0.36f + pw / 2, base}, {cx + side * w * 0.33f + pw / 2, base - h}, {cx + side * w * 0.33f - pw / 2, base - h}});
    m.Rect(cx - w * 0.45f, base - h * 0.78f, cx + w * 0.45f, base - h * 0.72f);
    m.Poly(Smooth({{cx - w * 0.58f, base - h * 1.02f}, {cx - w * 0.3f, base - h * 0.9f}, {cx + w * 0.3f, base - h * 0.9f}, {cx + w * 0.58f, base - h * 1.02f}}, 4));
    m.Rect(cx - w * 0.5f, base - h * 0.92f, cx + w * 0.5f, base - h * 0.86f);
  });
  s.Fill(s.Dark(Hex(0x2A2424)), [&](Mask& m) {
    m.Polyline(Smooth({{cx - w * 0.6f, base - h * 1.04f}, {cx - w * 0.3f, base - h * 0.935f}, {cx + w * 0.3f, base - h * 0.935f}, {cx + w * 0.6f, base - h * 1.04f}}, 4), h * 0.04f);
    for (int side = -1; side <= 1; side += 2) m.Rect(cx + side * w * 0.36f - pw * 0.6f, base - h * 0.06f, cx + side * w * 0.36f + pw * 0.6f, base);
  });
}

// A pagoda of `tiers` storeys, each with its curved roof.
void Pagoda(Scene& s, float cx, float base, float w, float h, int tiers, Col wall, Col roof) {
  const float th = h * 0.85f / static_cast<float>(tiers);
  for (int t = 0; t < tiers; ++t) {
    const float k = 1 - 0.1f * static_cast<float>(t);
    const float y = base - th * static_cast<float>(t);
    Box(s, cx - w * 0.28f * k, cx + w * 0.28f * k, y - th * 0.6f, y, wall);
    WindowGrid(s, cx - w * 0.22f * k, y - th * 0.5f, cx + w * 0.22f * k, y - th * 0.1f, 3, 1, 0.4f, false, 0.9f);
    PagodaRoof(s, cx, y - th * 0.55f, w * k, th * 0.5f, roof, 0.35f);
  }
  s.Fill(s.Lit(Hex(0xC8A050)), [&](Mask& m) {
    const float top = base - th * static_cast<float>(tiers) - th * 0.05f;
    m.Rect(cx - w * 0.015f, top - h * 0.15f, cx + w * 0.015f, top + th * 0.2f);
    for (int r = 0; r < 5; ++r) m.Ellipse(cx, top - h * 0.02f * r, w * 0.05f, w * 0.012f);
  });
}

void MountFuji(Scene& s) {
  const float G = s.G;
  const Col rock = Hex(0x5A6A98);
  const float cx = 0.55f, top = G - 0.44f, base = G + 0.06f;
  // The cone: long concave slopes from a broad flat summit.
  auto halfWidth = [](float t) { return 0.065f + 0.62f * std::pow(t, 1.7f); };
  auto yAt = [&](float t) { return top + (base - top) * t; };
  Pts cone;
  for (int i = 20; i >= 0; --i) cone.push_back({cx - halfWidth(i / 20.f), yAt(i / 20.f)});
  for (int i = 0; i <= 20; ++i) cone.push_back({cx + halfWidth(i / 20.f), yAt(i / 20.f)});
  s.Fill(Paint::Vertical(top, s.Far(s.Front(rock), 0.25f), base, s.Far(s.Front(rock), 0.6f)), [&](Mask& m) { m.Poly(cone); });
  Mask& shape = s.Borrow();
  shape.Poly(cone);
  // Snow: the cap and its streaks down the gullies, ragged at the foot.
  Mask& snow = s.Borrow();
  Pts cap{{cx - halfWidth(0), top - 0.01f}, {cx + halfWidth(0), top - 0.01f}};
  const int n = 22;
  for (int i = 0; i <= n; ++i) {
    const float u = 1 - 2 * static_cast<float>(i) / n;
    const float t = (i % 2 ? s.rng.Range(0.38f, 0.5f) : s.rng.Range(0.22f, 0.28f)) * (1 - 0.25f * std::abs(u));
    cap.push_back({cx + u * halfWidth(t), yAt(t)});
  }
  snow.Poly(cap);
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Far(s.Shade(Hex(0xE8EEF8)), 0.15f)));
  Mask& lit = s.Borrow();
  lit.Poly({{cx + s.lightX * 0.01f, top - 0.05f}, {cx + s.lightX * 0.9f, top - 0.05f}, {cx + s.lightX * 0.9f, base}, {cx + s.lightX * 0.12f, base}});
  snow.Within(lit);
  s.canvas.Fill(snow, Paint::Flat(s.Lit(Hex(0xFAFCFF))));
  lit.Within(shape);
  s.canvas.Fill(lit, Paint::Flat(s.Lit(rock)), 0.14f);
  // Ribs of shadow down the slopes.
  snow.Clear();
  for (int i = 0; i < 9; ++i) {
    const float u = -0.8f + 0.2f * i;
    snow.Polyline({{cx + u * halfWidth(0.3f), yAt(0.3f)}, {cx + u * halfWidth(0.95f), yAt(0.95f)}}, 0.004f);
  }
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Far(s.Shade(rock), 0.3f)), 0.35f);
  s.Release();
  s.Release();
  s.Release();
  // Clouds around its waist.
  s.Mist(G - 0.1f, 0.02f, 0.5f);
  // The wooded hill in front with the Chureito pagoda and cherry trees in bloom.
  Hills(s, G + 0.14f, 0.14f, 1.2f, 2.5f, Hex(0x4E7A4A), 0.1f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.16f, 0.06f, 0.1f, Hex(0x3E6A40), 0.05f);
  // The city of Fujiyoshida in the valley.
  Houses(s, 0.35f, 1.05f, G + 0.17f, 0.02f, 0.035f, {Hex(0xE8E2D8), Hex(0xD8D0C4), Hex(0xC8C0B4)}, Hex(0x5A6478), 0.3f, true, 0.6f);
  Pagoda(s, 0.24f, G + 0.2f, 0.17f, 0.38f, 5, s.pal.accent, Hex(0x5A3A34));
  Forest(s, Tree::Blossom, -0.05f, 0.14f, G + 0.28f, 0.1f, 0.16f, s.pal.accent2, 0.0f);
  Forest(s, Tree::Blossom, 0.36f, 1.08f, G + 0.3f, 0.1f, 0.18f, s.pal.accent2, 0.0f);
  Land(s, G + 0.29f, Hex(0x4E6A44), Hex(0x3A5238));
  TreeAt(s, Tree::Blossom, 0.85f, s.A - 0.02f, 0.4f, s.pal.accent2);
  s.Fill(s.Lit(s.pal.accent2), [&](Mask& m) { for (int i = 0; i < 24; ++i) m.Ellipse(s.rng.Uniform(), G + s.rng.Range(0.25f, 0.7f), 0.004f, 0.0025f); }, 0.8f);
  Birds(s, 0.75f, G - 0.55f, 3, 0.012f);
}

void TokyoTower(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.06f, 0.22f, 0.55f, true, 0.03f, 0.07f);
  const Col orange = Hex(0xE8602E), white = Hex(0xF2F0EA);
  const float cx = 0.5f, B = G + 0.02f, T = 0.16f * s.A, H = B - T;
  // The lattice tower: four legs, the main deck, the top deck, the antenna; bands of
  // international orange and white.
  auto half = [&](float side) {
    return Pts{{cx + side * 0.17f, B}, {cx + side * 0.1f, B - H * 0.15f}, {cx + side * 0.055f, B - H * 0.36f}, {cx + side * 0.035f, B - H * 0.55f}, {cx + side * 0.018f, B - H * 0.72f}, {cx + side * 0.01f, B - H * 0.82f}};
  };
  Pts outline = half(-1);
  Pts right = half(1);
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
  Mask& tower = s.Borrow();
  tower.Poly(outline);
  tower.Poly(Smooth({{cx - 0.11f, B + 0.001f}, {cx - 0.07f, B - H * 0.12f}, {cx, B - H * 0.17f}, {cx + 0.07f, B - H * 0.12f}, {cx + 0.11f, B + 0.001f}}, 5), true);
  tower.Poly({{cx - 0.035f, B - H * 0.24f}, {cx + 0.035f, B - H * 0.24f}, {cx, B - H * 0.34f}}, true);
  s.Glow(Hex(0xFF9A4A), 0.4f, [&](Mask& m) { m.Ellipse(cx, B - H * 0.4f, 0.24f, H * 0.5f, false, 0.16f); });
  s.canvas.Fill(tower, s.Body(orange, T, B));
  Mask& bands = s.Borrow();
  for (int i = 0; i < 5; ++i) bands.Rect(cx - 0.3f, B - H * (0.12f + 0.16f * i), cx + 0.3f, B - H * (0.07f + 0.16f * i));
  bands.Within(tower);
  s.canvas.Fill(bands, Paint::Flat(s.Front(white)));
  bands.Clear();
  for (float d = -1.2f; d < 1.2f; d += 0.02f) {
    bands.Line({cx + d, B}, {cx + d + 0.4f, B - 0.88f}, 0.0016f);
    bands.Line({cx + d, B}, {cx + d - 0.4f, B - 0.88f}, 0.0016f);
  }
  bands.Within(tower);
  s.canvas.Fill(bands, Paint::Flat(s.Lit(orange)), 0.5f);
  s.Release();
  s.Release();
  s.Fill(s.Lit(white), [&](Mask& m) {
    m.Rect(cx - 0.07f, B - H * 0.41f, cx + 0.07f, B - H * 0.36f);
    m.Rect(cx - 0.028f, B - H * 0.75f, cx + 0.028f, B - H * 0.72f);
  });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.065f, B - H * 0.4f, cx + 0.065f, B - H * 0.375f); m.Rect(cx - 0.025f, B - H * 0.745f, cx + 0.025f, B - H * 0.73f); });
  s.Fill(s.Front(orange), [&](Mask& m) { m.Poly({{cx - 0.008f, B - H * 0.82f}, {cx + 0.008f, B - H * 0.82f}, {cx + 0.002f, T}, {cx - 0.002f, T}}); });
  s.Fill(s.Front(white), [&](Mask& m) { for (int i = 0; i < 4; ++i) m.Rect(cx - 0.007f, B - H * (0.85f + 0.04f * i), cx + 0.007f, B - H * (0.87f + 0.04f * i)); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, T, 0.004f); });
  // Zojo-ji's roof and the streets in front.
  Land(s, B, Hex(0x2A2E48), Hex(0x14182C));
  PagodaRoof(s, 0.2f, B + 0.06f, 0.36f, 0.08f, Hex(0x3A3A4A), 0.3f);
  s.Fill(s.Front(Hex(0x8A3A2E)), [&](Mask& m) { m.Rect(0.07f, B + 0.06f, 0.33f, B + 0.12f); });
  Lights(s, {{-0.02f, B + 0.02f}, {1.02f, B + 0.03f}}, 30, Hex(0xFFD08A), 0.0022f);
  Skyline(s, -0.02f, 1.02f, s.A + 0.01f, 0.28f, 0.42f, 0.05f, true, 0.06f, 0.12f);
}

void FushimiInari(Scene& s) {
  const float G = s.G;
  const Col red = Hex(0xE0502E);
  // The cedar forest on the mountain, light falling through; the forest floor.
  Land(s, G - 0.06f, Hex(0x5E7A4E), Hex(0x3E5238));
  Forest(s, Tree::Pine, -0.05f, 1.05f, G - 0.05f, 0.2f, 0.3f, Hex(0x3E6A44), 0.4f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.05f, 0.15f, 0.24f, Hex(0x4E7A4A), 0.2f);
  // The path of gates, climbing away from us: each gate nearer and larger, in true perspective.
  const float vx = 0.52f, vy = G - 0.02f;
  for (int i = 36; i >= 0; --i) {
    const float d = 1 + 0.32f * static_cast<float>(i);  // distance: 1 is the nearest gate
    const float scale = 1 / d;
    const float base = vy + (s.A + 0.02f - vy) * scale;
    const float cx = vx + (0.5f - vx) * scale;
    Torii(s, cx, base, 0.82f * scale, 1.15f * scale, s.Far(red, std::min(0.5f, (d - 1) * 0.04f)));
  }
  // The stone path between them, lanterns and a fox guardian.
  s.Fill(s.Far(s.Front(Hex(0xA8A090)), 0.1f), [&](Mask& m) { m.Poly({{vx - 0.01f, vy}, {vx + 0.01f, vy}, {0.72f, s.A + 0.01f}, {0.28f, s.A + 0.01f}}); });
  s.Fill(s.Shade(Hex(0xA8A090)), [&](Mask& m) {
    for (float t = 0.05f; t < 1; t += 0.07f) {
      const float y = vy + (s.A - vy) * t * t;
      const float half = 0.01f + 0.22f * t * t;
      m.Rect(vx + (0.5f - vx) * t * t - half, y, vx + (0.5f - vx) * t * t + half, y + 0.002f + 0.004f * t);
    }
  }, 0.5f);
  const Col stone = Hex(0xB8B0A0);
  for (float x : {0.08f, 0.92f}) {
    Box(s, x - 0.02f, x + 0.02f, s.A - 0.2f, s.A - 0.05f, stone);
    s.Fill(s.Window(), [&](Mask& m) { m.Rect(x - 0.018f, s.A - 0.26f, x + 0.018f, s.A - 0.22f); });
    Roof(s, x - 0.03f, x + 0.03f, s.A - 0.26f, 0.03f, stone, RoofKind::Curved);
    s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(x - 0.03f, s.A - 0.22f, x + 0.03f, s.A - 0.2f); m.Rect(x - 0.035f, s.A - 0.05f, x + 0.035f, s.A); });
  }
  // The fox: sitting, a red bib.
  const float fx = 0.2f, fy = s.A - 0.04f;
  s.Fill(s.Front(Hex(0xE8E2D4)), [&](Mask& m) {
    m.Rect(fx - 0.05f, fy - 0.03f, fx + 0.05f, fy + 0.01f);
    m.Poly(Smooth({{fx - 0.03f, fy - 0.03f}, {fx - 0.035f, fy - 0.1f}, {fx - 0.01f, fy - 0.16f}, {fx + 0.02f, fy - 0.15f}, {fx + 0.035f, fy - 0.08f}, {fx + 0.03f, fy - 0.03f}}, 3));
    m.Tri({fx - 0.02f, fy - 0.15f}, {fx - 0.01f, fy - 0.19f}, {fx + 0.0f, fy - 0.155f});
    m.Tri({fx + 0.005f, fy - 0.155f}, {fx + 0.015f, fy - 0.19f}, {fx + 0.022f, fy - 0.15f});
    m.Poly({{fx - 0.01f, fy - 0.16f}, {fx - 0.045f, fy - 0.145f}, {fx - 0.01f, fy - 0.13f}});
    m.Polyline(Smooth({{fx + 0.03f, fy - 0.03f}, {fx + 0.06f, fy - 0.06f}, {fx + 0.055f, fy - 0.12f}}, 3), 0.014f);
  });
  s.Fill(s.Front(red), [&](Mask& m) { m.Poly({{fx - 0.03f, fy - 0.11f}, {fx + 0.03f, fy - 0.11f}, {fx, fy - 0.075f}}); });
}

void HimejiCastle(Scene& s) {
  const float G = s.G;
  const Col white = Hex(0xF4F2EC), roof = Hex(0x7A8494), stone = Hex(0xA8A090);
  const float cx = 0.5f, base = G - 0.1f;
  // The sloping stone base.
  s.Fill(s.Body(stone, base, G), [&](Mask& m) { m.Poly(Smooth({{0.15f, G}, {0.22f, base + 0.02f}, {0.27f, base}, {0.73f, base}, {0.78f, base + 0.02f}, {0.85f, G}}, 3)); });
  s.Fill(s.Shade(stone), [&](Mask& m) { for (float y = base + 0.012f; y < G; y += 0.012f) m.Rect(0.15f, y, 0.85f, y + 0.0015f); }, 0.5f);
  // The main keep: five storeys of white walls, each under grey roofs with gables.
  const float storeys[][2] = {{0.5f, 0.08f}, {0.42f, 0.07f}, {0.34f, 0.07f}, {0.26f, 0.065f}, {0.18f, 0.07f}};
  float y = base;
  for (int i = 0; i < 5; ++i) {
    const float w = storeys[i][0], h = storeys[i][1];
    Box(s, cx - w / 2, cx + w / 2, y - h, y, white, 0.012f);
    WindowGrid(s, cx - w / 2 + 0.015f, y - h * 0.7f, cx + w / 2 - 0.015f, y - h * 0.25f, static_cast<int>(w / 0.04f), 1, 0.3f, false, 0.8f);
    Roof(s, cx - w / 2 - 0.02f, cx + w / 2 + 0.02f, y - h, 0.03f, roof, RoofKind::Curved, 0.01f);
    // A gable on every other storey, alternating pointed and curved.
    const float gw = w * 0.35f;
    if (i % 2 == 0) Roof(s, cx - gw / 2, cx + gw / 2, y - h - 0.005f, 0.05f, roof, RoofKind::Gable, 0.006f);
    else Roof(s, cx - gw / 2, cx + gw / 2, y - h - 0.005f, 0.04f, roof, RoofKind::Curved, 0.004f);
    s.Fill(s.Lit(white), [&](Mask& m) {
      if (i % 2 == 0) m.Tri({cx - gw * 0.35f, y - h - 0.005f}, {cx + gw * 0.35f, y - h - 0.005f}, {cx, y - h - 0.04f});
    });
    y -= h + 0.02f;
  }
  Roof(s, cx - 0.1f, cx + 0.1f, y + 0.02f, 0.05f, roof, RoofKind::Curved, 0.01f);
  s.Fill(s.Lit(Hex(0xC8C0A8)), [&](Mask& m) { m.Ellipse(cx - 0.09f, y - 0.01f, 0.01f, 0.012f); m.Ellipse(cx + 0.09f, y - 0.01f, 0.01f, 0.012f); });
  // The smaller keeps at its sides.
  for (float side : {-1.f, 1.f}) {
    const float x = cx + side * 0.3f;
    Box(s, x - 0.07f, x + 0.07f, base - 0.12f, base + 0.02f, white, 0.01f);
    Roof(s, x - 0.085f, x + 0.085f, base - 0.12f, 0.03f, roof, RoofKind::Curved);
    Box(s, x - 0.045f, x + 0.045f, base - 0.19f, base - 0.13f, white);
    Roof(s, x - 0.06f, x + 0.06f, base - 0.19f, 0.035f, roof, RoofKind::Curved);
  }
  // Cherry trees in bloom and the moat.
  Forest(s, Tree::Blossom, -0.08f, 1.08f, G + 0.06f, 0.1f, 0.16f, s.pal.accent2, 0.05f);
  s.Water(G + 0.06f, Hex(0x4A7A8A), 0.55f);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(-0.01f, s.A - 0.12f, 1.01f, s.A - 0.1f); });
  Land(s, s.A - 0.1f, Hex(0x8AAA6A), Hex(0x6A8A52));
  TreeAt(s, Tree::Blossom, 0.1f, s.A - 0.03f, 0.36f, s.pal.accent2);
  s.Fill(s.Lit(s.pal.accent2), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Ellipse(s.rng.Uniform(), G + s.rng.Range(0.1f, 0.6f), 0.004f, 0.0025f); }, 0.8f);
}

// ---- China ----------------------------------------------------------------------------------

void GreatWall(Scene& s) {
  const float G = s.G;
  // Ridge after ridge into the haze.
  // Ridge after ridge, green going autumn as they come near, into the haze.
  const float bases[] = {G + 0.03f, G + 0.13f, G + 0.26f, G + 0.44f, s.A + 0.02f};
  for (int i = 0; i < 5; ++i) {
    const Col c = Mix(Hex(0x5E8A4A), Hex(0xC8843E), static_cast<float>(i) / 5.f);
    const float depth = 0.8f - 0.19f * i;
    Hills(s, bases[i], 0.1f + 0.05f * i, 1.6f + 0.4f * i, 0.7f * i + 0.3f, c, depth);
    Land(s, bases[i], s.Far(s.Front(c), depth), s.Far(s.Front(c), depth));
    Forest(s, Tree::Round, -0.05f, 1.05f, bases[i] + 0.005f, 0.015f + 0.02f * i, 0.03f + 0.03f * i, Mix(Hex(0x4E7A3E), Hex(0xC8602E), i / 5.f), depth, 1.4f);
  }
  // The wall snaking along the crests towards us, with its watchtowers.
  const Col brick = Hex(0xB8A888);
  const Pts path = Smooth({{0.95f, G - 0.03f}, {0.8f, G + 0.0f}, {0.66f, G - 0.06f}, {0.55f, G + 0.04f}, {0.42f, G + 0.02f}, {0.3f, G + 0.12f},
                           {0.2f, G + 0.2f}, {0.35f, G + 0.3f}, {0.55f, G + 0.38f}, {0.75f, G + 0.5f}, {0.85f, s.A + 0.05f}},
                          6);
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(path.size());
    const float w = 0.01f + 0.16f * t * t, depth = 0.6f * (1 - t);
    s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) {
      m.Poly({{path[i].x, path[i].y - w * 0.8f}, {path[i + 1].x, path[i + 1].y - w * 0.8f}, {path[i + 1].x, path[i + 1].y + w * 0.3f}, {path[i].x, path[i].y + w * 0.3f}});
    });
    s.Fill(s.Far(s.Shade(brick), depth), [&](Mask& m) {
      m.Poly({{path[i].x, path[i].y}, {path[i + 1].x, path[i + 1].y}, {path[i + 1].x, path[i + 1].y + w * 0.3f}, {path[i].x, path[i].y + w * 0.3f}});
      if (i % 2 == 0) m.Rect(path[i].x - w * 0.15f, path[i].y - w * 1.05f, path[i].x + w * 0.15f, path[i].y - w * 0.8f);
    });
  }
  const float towers[] = {0.06f, 0.2f, 0.34f, 0.52f, 0.7f};
  for (float t : towers) {
    const size_t k = static_cast<size_t>(t * static_cast<float>(path.size() - 1));
    const float tt = static_cast<float>(k) / static_cast<float>(path.size());
    const float w = 0.03f + 0.26f * tt * tt, depth = 0.6f * (1 - tt);
    const P p = path[k];
    s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) {
      m.Rect(p.x - w / 2, p.y - w * 1.1f, p.x + w / 2, p.y + w * 0.2f);
      Crenels(m, p.x - w / 2, p.x + w / 2, p.y - w * 1.1f, w * 0.15f, 5);
    });
    s.Fill(s.Far(s.Dark(brick), depth), [&](Mask& m) {
      for (int i = 0; i < 2; ++i) m.Rect(p.x - w * 0.3f + w * 0.4f * i, p.y - w * 0.8f, p.x - w * 0.15f + w * 0.4f * i, p.y - w * 0.5f);
    });
    s.Fill(s.Far(s.Side(brick, 1), depth), [&](Mask& m) {
      if (s.lightX > 0) m.Rect(p.x + w * 0.3f, p.y - w * 1.1f, p.x + w / 2, p.y + w * 0.2f);
      else m.Rect(p.x - w / 2, p.y - w * 1.1f, p.x - w * 0.3f, p.y + w * 0.2f);
    }, 0.6f);
  }
  s.Mist(G + 0.02f, 0.03f, 0.35f);
}

// A Chinese hall: a white marble terrace, red columns and walls, a double roof of yellow tiles.
void Hall(Scene& s, float cx, float base, float w, float h, Col roof, bool doubleRoof) {
  const Col red = Hex(0xB8302A), marble = Hex(0xECE8DE);
  Box(s, cx - w / 2, cx + w / 2, base - h * 0.42f, base, red);
  s.Fill(s.Dark(red), [&](Mask& m) {
    for (int i = 0; i < 9; ++i) m.Rect(cx - w / 2 + w * (i + 0.25f) / 9, base - h * 0.38f, cx - w / 2 + w * (i + 0.75f) / 9, base - h * 0.04f);
  });
  s.Fill(s.Lit(Hex(0xD8B040)), [&](Mask& m) {
    for (int i = 0; i < 9; ++i) m.Rect(cx - w / 2 + w * (i + 0.25f) / 9, base - h * 0.38f, cx - w / 2 + w * (i + 0.75f) / 9, base - h * 0.32f);
  }, 0.6f);
  s.Fill(s.Front(Hex(0x2E6A6A)), [&](Mask& m) { m.Rect(cx - w / 2, base - h * 0.46f, cx + w / 2, base - h * 0.42f); });
  PagodaRoof(s, cx, base - h * 0.45f, w * 1.22f, h * 0.3f, roof, 0.25f);
  if (doubleRoof) {
    Box(s, cx - w * 0.38f, cx + w * 0.38f, base - h * 0.78f, base - h * 0.68f, red);
    s.Fill(s.Front(Hex(0x2E6A6A)), [&](Mask& m) { m.Rect(cx - w * 0.38f, base - h * 0.8f, cx + w * 0.38f, base - h * 0.76f); });
    PagodaRoof(s, cx, base - h * 0.78f, w * 0.98f, h * 0.28f, roof, 0.25f);
  }
  (void)marble;
}

// Terraces of white marble with balustrades.
void Terraces(Scene& s, float cx, float base, float w, int tiers, float th) {
  const Col marble = Hex(0xECE8DE);
  for (int t = 0; t < tiers; ++t) {
    const float ww = w * (1 - 0.1f * static_cast<float>(t)), y = base - th * static_cast<float>(t);
    Box(s, cx - ww / 2, cx + ww / 2, y - th, y, marble);
    s.Fill(s.Lit(marble), [&](Mask& m) {
      m.Rect(cx - ww / 2, y - th, cx + ww / 2, y - th + th * 0.15f);
      for (float x = cx - ww / 2; x < cx + ww / 2; x += 0.015f) m.Rect(x, y - th - th * 0.35f, x + 0.004f, y - th);
      m.Rect(cx - ww / 2, y - th - th * 0.38f, cx + ww / 2, y - th - th * 0.3f);
    });
    s.Fill(s.Shade(marble), [&](Mask& m) { m.Rect(cx - ww / 2, y - th * 0.25f, cx + ww / 2, y); });
  }
}

void ForbiddenCity(Scene& s) {
  const float G = s.G;
  const Col gold = Hex(0xE8B040);
  // The roofs of the halls beyond, row behind row.
  for (int i = 0; i < 3; ++i) {
    const float y = G - 0.14f - 0.03f * i, depth = 0.7f - 0.15f * i;
    for (float x = -0.05f + 0.12f * i; x < 1.1f; x += 0.34f) {
      s.Fill(s.Far(s.Front(Hex(0xB8302A)), depth), [&](Mask& m) { m.Rect(x - 0.12f, y, x + 0.12f, y + 0.05f); });
      s.Fill(s.Far(s.Front(gold), depth), [&](Mask& m) {
        m.Poly(Smooth({{x - 0.17f, y - 0.01f}, {x - 0.14f, y + 0.005f}, {x - 0.06f, y - 0.04f}, {x + 0.06f, y - 0.04f}, {x + 0.14f, y + 0.005f}, {x + 0.17f, y - 0.01f}}, 3));
      });
    }
  }
  // The Hall of Supreme Harmony on its three terraces.
  Terraces(s, 0.5f, G + 0.02f, 0.95f, 3, 0.035f);
  Hall(s, 0.5f, G - 0.1f, 0.6f, 0.36f, gold, true);
  // The courtyard's paving, the bronze incense burner.
  Paving(s, G + 0.02f, Hex(0xD8CCB4));
  s.Fill(s.Front(Hex(0x6A5A3A)), [&](Mask& m) {
    m.Ellipse(0.2f, s.A - 0.14f, 0.05f, 0.04f);
    m.Rect(0.17f, s.A - 0.2f, 0.23f, s.A - 0.16f);
    m.Tri({0.16f, s.A - 0.2f}, {0.24f, s.A - 0.2f}, {0.2f, s.A - 0.25f});
    for (float x : {0.17f, 0.23f}) m.Line({x, s.A - 0.12f}, {x - 0.01f * (x < 0.2f ? 1 : -1), s.A - 0.08f}, 0.006f);
  });
  s.Fill(s.Lit(Hex(0x8A7A4A)), [&](Mask& m) { m.Ellipse(0.19f, s.A - 0.15f, 0.02f, 0.015f); }, 0.6f);
  Birds(s, 0.7f, G - 0.55f, 4, 0.012f);
}

void TempleOfHeaven(Scene& s) {
  const float G = s.G;
  Forest(s, Tree::Pine, -0.05f, 1.05f, G - 0.02f, 0.1f, 0.16f, Hex(0x3E6A4A), 0.5f);
  Terraces(s, 0.5f, G + 0.04f, 0.9f, 3, 0.035f);
  // The Hall of Prayer: round, three roofs of blue tiles, each a little smaller, gold on top.
  const Col blue = Hex(0x2E4E9A), red = Hex(0xB8302A);
  const float cx = 0.5f;
  float base = G - 0.07f;
  const float ws[] = {0.5f, 0.4f, 0.3f};
  for (int t = 0; t < 3; ++t) {
    const float w = ws[t], h = 0.08f;
    Drum(s, cx, base, w * 0.72f, h, red);
    s.Fill(s.Dark(red), [&](Mask& m) { for (int i = -3; i <= 3; ++i) m.Rect(cx + i * w * 0.1f - 0.006f, base - h * 0.85f, cx + i * w * 0.1f + 0.006f, base - h * 0.1f); });
    s.Fill(s.Front(Hex(0x2E8A7A)), [&](Mask& m) { m.Rect(cx - w * 0.36f, base - h - 0.012f, cx + w * 0.36f, base - h); });
    const float ry = 0.07f;
    const Pts roof = Smooth({{cx - w * 0.55f, base - h - 0.005f}, {cx - w * 0.4f, base - h - ry * 0.4f}, {cx - w * 0.2f, base - h - ry * 0.85f}, {cx, base - h - ry},
                             {cx + w * 0.2f, base - h - ry * 0.85f}, {cx + w * 0.4f, base - h - ry * 0.4f}, {cx + w * 0.55f, base - h - 0.005f}},
                            4);
    s.Fill(Paint::Radial({cx + s.lightX * w * 0.2f, base - h - ry}, w * 0.7f, s.Lit(blue), s.Shade(blue)), [&](Mask& m) {
      Pts p = roof;
      p.push_back({cx + w * 0.5f, base - h + 0.008f});
      p.push_back({cx - w * 0.5f, base - h + 0.008f});
      m.Poly(p);
    });
    s.Fill(s.Shade(blue), [&](Mask& m) { for (int i = -4; i <= 4; ++i) m.Line({cx + i * w * 0.12f, base - h + 0.005f}, {cx + i * w * 0.03f, base - h - ry * 0.9f}, 0.002f); }, 0.4f);
    base -= h + ry * 0.75f;
  }
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) {
    m.Ellipse(cx, base - 0.005f, 0.025f, 0.02f);
    m.Poly({{cx - 0.012f, base - 0.02f}, {cx + 0.012f, base - 0.02f}, {cx, base - 0.07f}});
  });
  Paving(s, G + 0.04f, Hex(0xD8D0C0));
  s.Fill(s.Shade(Hex(0xB0A898)), [&](Mask& m) { m.Poly({{0.44f, G + 0.04f}, {0.56f, G + 0.04f}, {0.7f, s.A + 0.01f}, {0.3f, s.A + 0.01f}}); }, 0.3f);
}

void OrientalPearlTower(Scene& s) {
  const float G = s.G;
  // Lujiazui: the Shanghai Tower's twist, the bottle opener, Jin Mao's tiers.
  Skyline(s, -0.02f, 1.02f, G, 0.05f, 0.18f, 0.55f, true, 0.025f, 0.06f);
  const Col glass = Hex(0x7A8AB0);
  s.Fill(s.Far(s.Front(glass), 0.3f), [&](Mask& m) {
    m.Poly(Smooth({{0.76f, G}, {0.77f, G - 0.3f}, {0.8f, G - 0.52f}, {0.83f, G - 0.56f}, {0.85f, G - 0.3f}, {0.87f, G}}, 4));
    m.Poly({{0.62f, G}, {0.7f, G}, {0.69f, G - 0.46f}, {0.63f, G - 0.46f}});
  });
  s.Fill(Mix(s.sky1, s.sky2, 0.5f), [&](Mask& m) { m.Rect(0.645f, G - 0.44f, 0.675f, G - 0.41f); });
  s.Fill(s.Far(s.Front(Hex(0x8A8070)), 0.3f), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) m.Rect(0.88f + 0.004f * i, G - 0.1f - 0.05f * i, 0.96f - 0.004f * i, G - 0.05f * i);
    m.Tri({0.9f, G - 0.4f}, {0.94f, G - 0.4f}, {0.92f, G - 0.46f});
  });
  WindowGrid(s, 0.77f, G - 0.45f, 0.86f, G - 0.02f, 4, 20, 0.3f, false, 0.5f);
  // The Pearl: three columns, the great pink spheres, the small ones, the spire.
  const float cx = 0.36f, base = G + 0.02f;
  const Col pink = Hex(0xE05A8A), concrete = Hex(0xC8C4C0);
  s.Fill(s.Body(concrete, G - 0.6f, base), [&](Mask& m) {
    m.Poly({{cx - 0.1f, base}, {cx - 0.07f, base}, {cx - 0.012f, G - 0.2f}, {cx - 0.02f, G - 0.2f}});
    m.Poly({{cx + 0.1f, base}, {cx + 0.07f, base}, {cx + 0.012f, G - 0.2f}, {cx + 0.02f, G - 0.2f}});
    m.Rect(cx - 0.012f, G - 0.55f, cx + 0.012f, base);
    m.Rect(cx - 0.004f, G - 0.78f, cx + 0.004f, G - 0.55f);
  });
  auto sphere = [&](float y, float r) {
    s.Fill(Paint::Radial({cx + s.lightX * r * 0.4f, y - r * 0.4f}, r * 1.4f, s.Lit(Mix(pink, Hex(0xFFFFFF), 0.3f)), s.Shade(pink)), [&](Mask& m) { m.Circle(cx, y, r); });
    s.Glow(pink, 0.3f, [&](Mask& m) { m.Ellipse(cx, y, r * 1.8f, r * 1.8f, false, r); });
    s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - r, y - r * 0.08f, cx + r, y + r * 0.08f); });
  };
  sphere(G - 0.12f, 0.06f);
  sphere(G - 0.43f, 0.045f);
  sphere(G - 0.56f, 0.018f);
  s.Fill(s.Front(concrete), [&](Mask& m) { for (float y : {G - 0.25f, G - 0.3f, G - 0.35f}) m.Circle(cx, y, 0.012f); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, G - 0.78f, 0.003f); });
  // The Huangpu, the Bund's lights across it, a boat.
  s.Water(base, Hex(0x2A3A6A), 0.7f);
  Land(s, s.A - 0.14f, Hex(0x3A3A50), Hex(0x22223A));
  s.Fill(s.Front(Hex(0x8A7A5A)), [&](Mask& m) {
    for (float x = -0.02f; x < 1.02f; x += 0.09f) m.Rect(x, s.A - 0.2f, x + 0.08f, s.A - 0.14f);
  });
  WindowGrid(s, -0.01f, s.A - 0.195f, 1.01f, s.A - 0.145f, 30, 2, 0.4f, true, 0.9f);
  BoatAt(s, Boat::Ferry, 0.6f, G + 0.18f, 0.14f, Hex(0xE8E2D4));
  Lights(s, {{0.48f, G + 0.135f}, {0.72f, G + 0.135f}}, 12, Hex(0xFF8ACA), 0.003f);
}

}  // namespace

void AddAsia(Drawings& d) {
  d["mount_fuji"] = {{Time::Morning, 0.82f, 0.14f, 0.58f, 1, 0.4f}, MountFuji};
  d["tokyo_tower"] = {{Time::Night, 0.2f, 0.14f, 0.64f, 1, 0.2f}, TokyoTower};
  d["fushimi_inari"] = {{Time::Morning, 0.8f, 0.1f, 0.5f, 0, 0.4f}, FushimiInari};
  d["himeji_castle"] = {{Time::Noon, 0.22f, 0.13f, 0.6f, 2, 0.2f}, HimejiCastle};
  d["great_wall"] = {{Time::Golden, 0.78f, 0.16f, 0.44f, 2, 0.5f}, GreatWall};
  d["forbidden_city"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 1, 0.3f}, ForbiddenCity};
  d["temple_of_heaven"] = {{Time::Noon, 0.22f, 0.12f, 0.62f, 2, 0.2f}, TempleOfHeaven};
  d["oriental_pearl_tower"] = {{Time::Night, 0.8f, 0.12f, 0.62f, 1, 0.2f}, OrientalPearlTower};
}

}  // namespace wf::levelgen::paint
