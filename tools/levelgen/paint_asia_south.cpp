// South Asia and the islands: India, Nepal and Indonesia.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// A chhatri: a small domed kiosk on four posts.
void Chhatri(Scene& s, float cx, float base, float w, Col mat, Col dome) {
  s.Fill(s.Front(mat), [&](Mask& m) {
    m.Rect(cx - w / 2, base - w * 0.1f, cx + w / 2, base);
    for (int i = 0; i < 3; ++i) m.Rect(cx - w / 2 + w * 0.45f * i, base - w * 0.8f, cx - w / 2 + w * 0.45f * i + w * 0.1f, base);
    m.Rect(cx - w * 0.6f, base - w * 0.9f, cx + w * 0.6f, base - w * 0.78f);
  });
  Dome(s, cx, base - w * 0.9f, w * 0.45f, w * 0.5f, dome);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - w * 1.35f}, {cx, base - w * 1.7f}, w * 0.06f); });
}

void TajMahal(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xF4EEE6), sand = Hex(0xC8785A);
  const float cx = 0.5f, base = G - 0.02f;
  // The mosque and its guest house in red sandstone at the sides, far.
  for (float x : {0.04f, 0.96f}) {
    Box(s, x - 0.08f, x + 0.08f, base - 0.08f, base, s.Far(sand, 0.3f));
    for (float o : {-0.04f, 0.0f, 0.04f}) Dome(s, x + o, base - 0.08f, 0.018f, 0.022f, s.Far(marble, 0.3f));
  }
  // The platform, the four minarets, the body with its great arches, the onion dome.
  Box(s, 0.08f, 0.92f, base - 0.03f, base, marble, 0.01f);
  for (float x : {0.13f, 0.87f}) Minaret(s, x, base - 0.03f, 0.03f, 0.34f, marble, 3, false);
  Box(s, 0.25f, 0.75f, base - 0.23f, base - 0.03f, marble, 0.015f);
  s.Fill(s.Shade(marble), [&](Mask& m) {
    m.Rect(cx - 0.07f, base - 0.21f, cx + 0.07f, base - 0.03f);
    for (float x : {0.3f, 0.7f}) for (float y : {base - 0.21f, base - 0.12f}) m.Rect(x - 0.035f, y, x + 0.035f, y + 0.075f);
  });
  s.Fill(s.Dark(marble), [&](Mask& m) {
    m.Poly({{cx - 0.05f, base - 0.03f}, {cx - 0.05f, base - 0.15f}, {cx - 0.02f, base - 0.185f}, {cx, base - 0.195f}, {cx + 0.02f, base - 0.185f}, {cx + 0.05f, base - 0.15f}, {cx + 0.05f, base - 0.03f}});
    for (float x : {0.3f, 0.7f})
      for (float y : {base - 0.14f, base - 0.05f}) m.Poly({{x - 0.022f, y + 0.015f}, {x - 0.022f, y - 0.04f}, {x, y - 0.058f}, {x + 0.022f, y - 0.04f}, {x + 0.022f, y + 0.015f}});
  }, 0.8f);
  for (float x : {0.29f, 0.71f}) Chhatri(s, x, base - 0.23f, 0.05f, marble, marble);
  Drum(s, cx, base - 0.23f, 0.17f, 0.05f, marble);
  const Pts onion = Smooth({{cx - 0.085f, base - 0.28f}, {cx - 0.12f, base - 0.34f}, {cx - 0.11f, base - 0.42f}, {cx - 0.06f, base - 0.48f}, {cx - 0.015f, base - 0.51f},
                            {cx, base - 0.535f}, {cx + 0.015f, base - 0.51f}, {cx + 0.06f, base - 0.48f}, {cx + 0.11f, base - 0.42f}, {cx + 0.12f, base - 0.34f}, {cx + 0.085f, base - 0.28f}},
                           4);
  s.Fill(Paint::Radial({cx + s.lightX * 0.04f, base - 0.43f}, 0.16f, s.Lit(Mix(marble, Hex(0xFFF0E8), 0.5f)), s.Shade(marble)), [&](Mask& m) { m.Poly(onion); });
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) {
    m.Line({cx, base - 0.53f}, {cx, base - 0.6f}, 0.004f);
    m.Circle(cx, base - 0.56f, 0.006f);
    m.Poly(Smooth({{cx - 0.008f, base - 0.6f}, {cx, base - 0.615f}, {cx + 0.008f, base - 0.6f}}, 2));
  });
  // The gardens: the long pool mirroring it, cypresses on both sides, paths.
  Paving(s, base, Hex(0xC88A6A), 0.5f, G + 0.06f);
  s.Fill(s.Front(Hex(0x6AA05A)), [&](Mask& m) {
    m.Poly({{-0.05f, G + 0.04f}, {0.44f, G + 0.03f}, {0.3f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}});
    m.Poly({{0.56f, G + 0.03f}, {1.05f, G + 0.04f}, {1.05f, s.A + 0.01f}, {0.7f, s.A + 0.01f}});
  });
  Mask& pool = s.Borrow();
  pool.Poly({{0.47f, G + 0.03f}, {0.53f, G + 0.03f}, {0.64f, s.A + 0.01f}, {0.36f, s.A + 0.01f}});
  s.canvas.Fill(pool, Paint::Flat(s.Front(Hex(0x6A9AB8))));
  s.Release();
  s.Water(G + 0.03f, Hex(0x6A9AB8), 0.7f);
  s.Fill(s.Front(Hex(0x6AA05A)), [&](Mask& m) {
    m.Poly({{-0.05f, G + 0.03f}, {0.462f, G + 0.03f}, {0.33f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}});
    m.Poly({{0.538f, G + 0.03f}, {1.05f, G + 0.03f}, {1.05f, s.A + 0.01f}, {0.67f, s.A + 0.01f}});
  });
  s.Fill(s.Lit(Hex(0xE8D8C8)), [&](Mask& m) {
    m.Poly({{0.455f, G + 0.03f}, {0.47f, G + 0.03f}, {0.36f, s.A + 0.01f}, {0.31f, s.A + 0.01f}});
    m.Poly({{0.53f, G + 0.03f}, {0.545f, G + 0.03f}, {0.69f, s.A + 0.01f}, {0.64f, s.A + 0.01f}});
  });
  for (int i = 0; i < 6; ++i) {
    const float t = static_cast<float>(i) / 6, y = G + 0.05f + (s.A - G) * t * t * 0.9f;
    const float h = 0.05f + 0.3f * t * t, off = 0.08f + 0.35f * t * t;
    TreeAt(s, Tree::Cypress, 0.5f - off, y, h, Hex(0x2E5A3A), 0.2f * (1 - t));
    TreeAt(s, Tree::Cypress, 0.5f + off, y, h, Hex(0x2E5A3A), 0.2f * (1 - t));
  }
}

void IndiaGate(Scene& s) {
  const float G = s.G;
  const Col sand = Hex(0xD8A878);
  const float cx = 0.5f, base = G + 0.02f, top = base - 0.5f;
  // The arch: its tall piers, the cornice, the attic steps and the shallow dome.
  Box(s, cx - 0.2f, cx + 0.2f, top + 0.1f, base, sand, 0.02f);
  s.Fill(Paint::Vertical(top + 0.2f, s.Dark(sand), base, Mix(s.Dark(sand), s.sky2, 0.3f)), [&](Mask& m) {
    m.Rect(cx - 0.09f, top + 0.22f, cx + 0.09f, base);
    m.Ellipse(cx, top + 0.22f, 0.09f, 0.08f);
  });
  s.Fill(s.Lit(sand), [&](Mask& m) {
    m.Rect(cx - 0.21f, top + 0.1f, cx + 0.21f, top + 0.115f);
    m.Rect(cx - 0.21f, top + 0.28f, cx - 0.09f, top + 0.29f);
    m.Rect(cx + 0.09f, top + 0.28f, cx + 0.21f, top + 0.29f);
  });
  s.Fill(s.Shade(sand), [&](Mask& m) { m.Rect(cx - 0.19f, top + 0.13f, cx + 0.19f, top + 0.16f); }, 0.6f);
  Box(s, cx - 0.16f, cx + 0.16f, top + 0.05f, top + 0.1f, sand, 0.015f);
  Box(s, cx - 0.12f, cx + 0.12f, top + 0.02f, top + 0.05f, sand, 0.012f);
  Dome(s, cx, top + 0.02f, 0.07f, 0.03f, sand);
  s.Glow(Hex(0xFFB870), 0.3f, [&](Mask& m) { m.Ellipse(cx, top + 0.01f, 0.05f, 0.03f, false, 0.03f); });
  // The eternal flame under the arch, the canopy behind.
  s.Glow(Hex(0xFF9A4A), 0.7f, [&](Mask& m) { m.Ellipse(cx, base - 0.02f, 0.015f, 0.025f, false, 0.01f); });
  s.Fill(s.Far(s.Front(Hex(0xC89870)), 0.3f), [&](Mask& m) { m.Rect(0.85f, G - 0.12f, 0.89f, G); m.Poly({{0.83f, G - 0.12f}, {0.91f, G - 0.12f}, {0.87f, G - 0.17f}}); });
  // The lawns, the lit fountains, the avenue.
  Lawn(s, base, Hex(0x5A8A4A));
  s.Fill(s.Front(Hex(0xB8A890)), [&](Mask& m) { m.Poly({{0.46f, base}, {0.54f, base}, {0.78f, s.A + 0.01f}, {0.22f, s.A + 0.01f}}); });
  for (float x : {0.16f, 0.84f}) {
    s.Water(base + 0.1f, Hex(0x2A4A7A), 0.5f, base + 0.13f);
    Spray(s, x, base + 0.1f, 0.03f, 0.06f, 0.7f);
    s.Glow(Hex(0xFFD08A), 0.3f, [&](Mask& m) { m.Ellipse(x, base + 0.1f, 0.06f, 0.05f, false, 0.04f); });
  }
  Lights(s, {{0.44f, base + 0.02f}, {0.2f, s.A}}, 10, Hex(0xFFD08A), 0.003f);
  Lights(s, {{0.56f, base + 0.02f}, {0.8f, s.A}}, 10, Hex(0xFFD08A), 0.003f);
}

void HawaMahal(Scene& s) {
  const float G = s.G;
  const Col pink = Hex(0xE8907A), white = Hex(0xF6ECE4);
  const float cx = 0.5f, base = G + 0.04f;
  // Five storeys narrowing to the top, every one a row of latticed bay windows.
  const float widths[] = {0.9f, 0.86f, 0.8f, 0.5f, 0.3f};
  float y = base;
  for (int storey = 0; storey < 5; ++storey) {
    const float w = widths[storey], h = storey < 3 ? 0.1f : 0.085f;
    Box(s, cx - w / 2, cx + w / 2, y - h, y, pink, storey < 3 ? 0.012f : 0.008f);
    const int n = static_cast<int>(w / 0.055f);
    for (int i = 0; i < n; ++i) {
      const float x = cx - w / 2 + w * (i + 0.5f) / n, bw = w / n * 0.78f;
      s.Fill(s.Lit(pink), [&](Mask& m) { m.Rect(x - bw / 2, y - h * 0.85f, x + bw / 2, y - h * 0.05f); });
      s.Fill(s.Shade(pink), [&](Mask& m) { m.Rect(s.lightX > 0 ? x - bw / 2 : x + bw * 0.3f, y - h * 0.85f, s.lightX > 0 ? x - bw * 0.3f : x + bw / 2, y - h * 0.05f); }, 0.7f);
      WindowGrid(s, x - bw * 0.35f, y - h * 0.72f, x + bw * 0.35f, y - h * 0.2f, 2, 2, 0.45f, true, 0.7f);
      s.Fill(s.Lit(white), [&](Mask& m) {
        m.Rect(x - bw / 2, y - h * 0.05f, x + bw / 2, y - h * 0.01f);
        m.Poly(Smooth({{x - bw * 0.55f, y - h * 0.85f}, {x - bw * 0.3f, y - h * 1.0f}, {x, y - h * 1.08f}, {x + bw * 0.3f, y - h * 1.0f}, {x + bw * 0.55f, y - h * 0.85f}}, 3));
      });
      s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({x, y - h * 1.08f}, {x, y - h * 1.18f}, 0.002f); });
    }
    y -= h + 0.012f;
  }
  // The crown of small domes.
  for (int i = -1; i <= 1; ++i) Dome(s, cx + i * 0.08f, y, 0.035f, 0.05f, white);
  // The street in front with a rickshaw and a market awning.
  Paving(s, base, Hex(0xC8A88A));
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Poly({{0.0f, base + 0.1f}, {0.3f, base + 0.1f}, {0.34f, base + 0.16f}, {-0.04f, base + 0.16f}}); });
  s.Fill(s.Front(Hex(0xE8C030)), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Poly({{0.05f * i, base + 0.1f}, {0.05f * i + 0.025f, base + 0.1f}, {0.05f * i + 0.03f, base + 0.16f}, {0.05f * i + 0.005f, base + 0.16f}}); });
  const float rx = 0.72f, ry = s.A - 0.12f;
  s.Fill(s.Front(Hex(0x2E7A5A)), [&](Mask& m) { m.Poly(Smooth({{rx - 0.08f, ry}, {rx - 0.08f, ry - 0.1f}, {rx + 0.02f, ry - 0.12f}, {rx + 0.06f, ry - 0.05f}, {rx + 0.06f, ry}}, 3)); });
  s.Fill(s.Front(Hex(0xE8C030)), [&](Mask& m) { m.Rect(rx - 0.08f, ry - 0.04f, rx + 0.06f, ry); });
  s.Fill(s.Dark(Hex(0x2A2A2A)), [&](Mask& m) { m.Circle(rx - 0.06f, ry + 0.02f, 0.022f); m.Circle(rx + 0.04f, ry + 0.02f, 0.022f); m.Circle(rx + 0.1f, ry + 0.02f, 0.015f); m.Line({rx + 0.06f, ry - 0.02f}, {rx + 0.1f, ry + 0.02f}, 0.004f); });
}

void GoldenTemple(Scene& s) {
  const float G = s.G;
  const Col gold = Hex(0xE8B040), marble = Hex(0xF2EEE6);
  // The white buildings around the pool, far.
  for (float x = -0.05f; x < 1.05f; x += 0.15f) {
    Box(s, x, x + 0.14f, G - 0.08f, G, s.Far(marble, 0.3f));
    WindowGrid(s, x + 0.01f, G - 0.07f, x + 0.13f, G - 0.01f, 4, 2, 0.35f, true);
  }
  for (float x : {0.08f, 0.9f}) {
    Box(s, x - 0.02f, x + 0.02f, G - 0.22f, G - 0.08f, s.Far(marble, 0.3f));
    Dome(s, x, G - 0.22f, 0.025f, 0.03f, s.Far(gold, 0.3f));
  }
  // The Harmandir Sahib in the middle of the pool: gilded upper storeys, the fluted dome.
  const float cx = 0.5f, base = G + 0.05f;
  Box(s, cx - 0.16f, cx + 0.16f, base - 0.1f, base, marble, 0.015f);
  WindowGrid(s, cx - 0.15f, base - 0.09f, cx + 0.15f, base - 0.01f, 5, 1, 0.45f, true);
  Box(s, cx - 0.15f, cx + 0.15f, base - 0.22f, base - 0.1f, gold, 0.015f);
  WindowGrid(s, cx - 0.14f, base - 0.2f, cx + 0.14f, base - 0.12f, 5, 1, 0.4f, true);
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Rect(cx - 0.165f, base - 0.23f, cx + 0.165f, base - 0.215f);
    for (int i = 0; i < 14; ++i) m.Ellipse(cx - 0.155f + 0.024f * i, base - 0.235f, 0.008f, 0.012f);
  });
  for (float x : {cx - 0.14f, cx + 0.14f}) Chhatri(s, x, base - 0.235f, 0.04f, gold, gold);
  Drum(s, cx, base - 0.235f, 0.14f, 0.04f, gold);
  Dome(s, cx, base - 0.275f, 0.08f, 0.1f, gold, 12, s.Shade(gold), 0.015f);
  // The pool, the causeway to it, the gold in the water.
  s.Water(base, Hex(0x4A7A98), 0.75f);
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Poly({{0.48f, base + 0.01f}, {0.52f, base + 0.01f}, {0.98f, base + 0.12f}, {0.86f, base + 0.12f}}); });
  s.Fill(s.Lit(gold), [&](Mask& m) { for (int i = 0; i < 8; ++i) { const float t = (i + 0.5f) / 8; m.Rect(0.5f + 0.42f * t, base - 0.02f + 0.13f * t - 0.03f, 0.5f + 0.42f * t + 0.004f, base + 0.01f + 0.11f * t); } });
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Rect(-0.01f, s.A - 0.12f, 1.01f, s.A - 0.1f); });
  Paving(s, s.A - 0.1f, marble);
  s.Fill(s.Front(Hex(0x3A5AA8)), [&](Mask& m) { m.Ellipse(0.2f, s.A - 0.2f, 0.015f, 0.012f); m.Rect(0.19f, s.A - 0.19f, 0.21f, s.A - 0.12f); });
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Ellipse(0.3f, s.A - 0.19f, 0.014f, 0.011f); m.Rect(0.29f, s.A - 0.18f, 0.31f, s.A - 0.12f); });
}

}  // namespace

void AddAsiaSouth(Drawings& d) {
  d["taj_mahal"] = {{Time::Dawn, 0.78f, 0.2f, 0.56f, 1, 0.4f}, TajMahal};
  d["india_gate"] = {{Time::Night, 0.8f, 0.14f, 0.6f, 1, 0.2f}, IndiaGate};
  d["hawa_mahal"] = {{Time::Morning, 0.8f, 0.12f, 0.64f, 1, 0.2f}, HawaMahal};
  d["golden_temple"] = {{Time::Golden, 0.22f, 0.18f, 0.56f, 1, 0.3f}, GoldenTemple};
}

}  // namespace wf::levelgen::paint
