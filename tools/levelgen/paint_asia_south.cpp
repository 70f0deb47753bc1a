// South Asia and the islands: India, Nepal and Indonesia.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// A chhatri: a small domed kiosk on four posts.
void Chhatri(Scene& s, float cx, float base, float w, Col mat, Col dome) {
  // Every measure is a multiple of w, so a caller sets the size with one number. y grows downward,
  // so base is the foot and smaller values lie higher. The dome starts at 0.9w and rises 0.5w,
  // which puts its top at 1.4w; the finial begins at 1.35w so that it overlaps the dome and leaves
  // no gap.
  s.Fill(s.Front(mat), [&](Mask& m) {
    m.Rect(cx - w / 2, base - w * 0.1f, cx + w / 2, base);
    // The left edges fall at 0, 0.45w and 0.9w. With a post width of 0.1w the last post ends
    // exactly at cx + w / 2, flush with the base slab.
    for (int i = 0; i < 3; ++i) m.Rect(cx - w / 2 + w * 0.45f * i, base - w * 0.8f, cx - w / 2 + w * 0.45f * i + w * 0.1f, base);
    m.Rect(cx - w * 0.6f, base - w * 0.9f, cx + w * 0.6f, base - w * 0.78f);
  });
  Dome(s, cx, base - w * 0.9f, w * 0.45f, w * 0.5f, dome);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - w * 1.35f}, {cx, base - w * 1.7f}, w * 0.06f); });
}

// The scene is built from back to front, since later fills cover earlier ones. The heights above
// the platform form a chain: the body ends at base - 0.23, the drum carries on to base - 0.28, and
// the onion dome starts there. Moving one link means moving all those above it.
void TajMahal(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xF4EEE6), sand = Hex(0xC8785A);
  const float cx = 0.5f, base = G - 0.02f;
  // The mosque and its guest house in red sandstone at the sides, far.
  for (float x : {0.04f, 0.96f}) {
    // The centres at 0.04 and 0.96 with a half width of 0.08 let the buildings run from -0.04 and
    // to 1.04, past the picture's edges, so they look cut off by the frame.
    Box(s, x - 0.08f, x + 0.08f, base - 0.08f, base, s.Far(sand, 0.3f));
    for (float o : {-0.04f, 0.0f, 0.04f}) Dome(s, x + o, base - 0.08f, 0.018f, 0.022f, s.Far(marble, 0.3f));
  }
  // The platform, the four minarets, the body with its great arches, the onion dome.
  Box(s, 0.08f, 0.92f, base - 0.03f, base, marble, 0.01f);
  for (float x : {0.13f, 0.87f}) Minaret(s, x, base - 0.03f, 0.03f, 0.34f, marble, 3, false);
  Box(s, 0.25f, 0.75f, base - 0.23f, base - 0.03f, marble, 0.015f);
  s.Fill(s.Shade(marble), [&](Mask& m) {
    m.Rect(cx - 0.07f, base - 0.21f, cx + 0.07f, base - 0.03f);
    // Here y is the top edge of each panel. The dark arches that follow measure y from a point
    // near the sill, which is why their row values differ though they belong to the same two rows.
    for (float x : {0.3f, 0.7f}) for (float y : {base - 0.21f, base - 0.12f}) m.Rect(x - 0.035f, y, x + 0.035f, y + 0.075f);
  });
  s.Fill(s.Dark(marble), [&](Mask& m) {
    // The central arch peaks at base - 0.195 and is 0.05 wide on each side, inside the shaded
    // panel's 0.21 and 0.07, so a margin of 0.015 above and 0.02 at each side stays visible as its
    // frame.
    m.Poly({{cx - 0.05f, base - 0.03f}, {cx - 0.05f, base - 0.15f}, {cx - 0.02f, base - 0.185f}, {cx, base - 0.195f}, {cx + 0.02f, base - 0.185f}, {cx + 0.05f, base - 0.15f}, {cx + 0.05f, base - 0.03f}});
    for (float x : {0.3f, 0.7f})
      for (float y : {base - 0.14f, base - 0.05f}) m.Poly({{x - 0.022f, y + 0.015f}, {x - 0.022f, y - 0.04f}, {x, y - 0.058f}, {x + 0.022f, y - 0.04f}, {x + 0.022f, y + 0.015f}});
  }, 0.8f);
  for (float x : {0.29f, 0.71f}) Chhatri(s, x, base - 0.23f, 0.05f, marble, marble);
  Drum(s, cx, base - 0.23f, 0.17f, 0.05f, marble);
  // The outline swells from a half width of 0.085 at the drum to 0.12 at base - 0.34, then draws
  // in to the tip. The points mirror each other around cx, so a change on one side needs the same
  // change on the other.
  const Pts onion = Smooth({{cx - 0.085f, base - 0.28f}, {cx - 0.12f, base - 0.34f}, {cx - 0.11f, base - 0.42f}, {cx - 0.06f, base - 0.48f}, {cx - 0.015f, base - 0.51f},
                            {cx, base - 0.535f}, {cx + 0.015f, base - 0.51f}, {cx + 0.06f, base - 0.48f}, {cx + 0.11f, base - 0.42f}, {cx + 0.12f, base - 0.34f}, {cx + 0.085f, base - 0.28f}},
                           4);
  // The centre of the gradient shifts with lightX, so the bright spot follows the side the light
  // comes from.
  s.Fill(Paint::Radial({cx + s.lightX * 0.04f, base - 0.43f}, 0.16f, s.Lit(Mix(marble, Hex(0xFFF0E8), 0.5f)), s.Shade(marble)), [&](Mask& m) { m.Poly(onion); });
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) {
    // The rod starts at base - 0.53, just under the dome's tip at base - 0.535, so the two join.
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
  // The borrowed mask is filled through the canvas directly and handed back before the next step.
  // Each Borrow needs its own Release, and pool must not be used after it.
  Mask& pool = s.Borrow();
  pool.Poly({{0.47f, G + 0.03f}, {0.53f, G + 0.03f}, {0.64f, s.A + 0.01f}, {0.36f, s.A + 0.01f}});
  s.canvas.Fill(pool, Paint::Flat(s.Front(Hex(0x6A9AB8))));
  s.Release();
  s.Water(G + 0.03f, Hex(0x6A9AB8), 0.7f);
  // The Water call takes no left or right limit, so the lawns and then the paths are laid after
  // it. Together they cover everything but the pool's own strip, from 0.47 to 0.53 at the far end
  // and from 0.36 to 0.64 at the near one.
  s.Fill(s.Front(Hex(0x6AA05A)), [&](Mask& m) {
    m.Poly({{-0.05f, G + 0.03f}, {0.462f, G + 0.03f}, {0.33f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}});
    m.Poly({{0.538f, G + 0.03f}, {1.05f, G + 0.03f}, {1.05f, s.A + 0.01f}, {0.67f, s.A + 0.01f}});
  });
  s.Fill(s.Lit(Hex(0xE8D8C8)), [&](Mask& m) {
    m.Poly({{0.455f, G + 0.03f}, {0.47f, G + 0.03f}, {0.36f, s.A + 0.01f}, {0.31f, s.A + 0.01f}});
    m.Poly({{0.53f, G + 0.03f}, {0.545f, G + 0.03f}, {0.69f, s.A + 0.01f}, {0.64f, s.A + 0.01f}});
  });
  for (int i = 0; i < 6; ++i) {
    // Squaring t bunches the far trees and spreads the near ones, as perspective does. t runs from
    // 0 to 5/6: the height grows from 0.05 to about 0.26, the distance from the axis from 0.08 to
    // about 0.32, and the haze falls from 0.2 to about 0.03. Going from far to near lets each
    // closer tree overlap the one behind.
    const float t = static_cast<float>(i) / 6, y = G + 0.05f + (s.A - G) * t * t * 0.9f;
    const float h = 0.05f + 0.3f * t * t, off = 0.08f + 0.35f * t * t;
    TreeAt(s, Tree::Cypress, 0.5f - off, y, h, Hex(0x2E5A3A), 0.2f * (1 - t));
    TreeAt(s, Tree::Cypress, 0.5f + off, y, h, Hex(0x2E5A3A), 0.2f * (1 - t));
  }
}

void IndiaGate(Scene& s) {
  const float G = s.G;
  const Col sand = Hex(0xD8A878);
  // top is the reference for the whole monument, not the top of the main block: the block starts
  // at top + 0.1, and the two attic steps and the dome fill the space above it.
  const float cx = 0.5f, base = G + 0.02f, top = base - 0.5f;
  // The arch: its tall piers, the cornice, the attic steps and the shallow dome.
  Box(s, cx - 0.2f, cx + 0.2f, top + 0.1f, base, sand, 0.02f);
  // The ellipse is centred on the rectangle's upper edge and has the same half width of 0.09, so
  // the two merge into one round-headed opening whose crown is at top + 0.14. Towards the ground
  // the dark colour takes on 30 percent of the sky's, as if one looked through the arch.
  s.Fill(Paint::Vertical(top + 0.2f, s.Dark(sand), base, Mix(s.Dark(sand), s.sky2, 0.3f)), [&](Mask& m) {
    m.Rect(cx - 0.09f, top + 0.22f, cx + 0.09f, base);
    m.Ellipse(cx, top + 0.22f, 0.09f, 0.08f);
  });
  s.Fill(s.Lit(sand), [&](Mask& m) {
    m.Rect(cx - 0.21f, top + 0.1f, cx + 0.21f, top + 0.115f);
    // These two ledges stop at 0.09 from the centre, the edge of the opening, so that they do not
    // cross it.
    m.Rect(cx - 0.21f, top + 0.28f, cx - 0.09f, top + 0.29f);
    m.Rect(cx + 0.09f, top + 0.28f, cx + 0.21f, top + 0.29f);
  });
  s.Fill(s.Shade(sand), [&](Mask& m) { m.Rect(cx - 0.19f, top + 0.13f, cx + 0.19f, top + 0.16f); }, 0.6f);
  // Each step stands on the one before: this one ends at top + 0.05, the next at top + 0.02, and
  // the dome begins there.
  Box(s, cx - 0.16f, cx + 0.16f, top + 0.05f, top + 0.1f, sand, 0.015f);
  Box(s, cx - 0.12f, cx + 0.12f, top + 0.02f, top + 0.05f, sand, 0.012f);
  Dome(s, cx, top + 0.02f, 0.07f, 0.03f, sand);
  s.Glow(Hex(0xFFB870), 0.3f, [&](Mask& m) { m.Ellipse(cx, top + 0.01f, 0.05f, 0.03f, false, 0.03f); });
  // The eternal flame under the arch, the canopy behind.
  s.Glow(Hex(0xFF9A4A), 0.7f, [&](Mask& m) { m.Ellipse(cx, base - 0.02f, 0.015f, 0.025f, false, 0.01f); });
  s.Fill(s.Far(s.Front(Hex(0xC89870)), 0.3f), [&](Mask& m) { m.Rect(0.85f, G - 0.12f, 0.89f, G); m.Poly({{0.83f, G - 0.12f}, {0.91f, G - 0.12f}, {0.87f, G - 0.17f}}); });
  // The lawns, the lit fountains, the avenue.
  Lawn(s, base, Hex(0x5A8A4A));
  // The avenue widens from 0.08 at the arch to 0.56 at the bottom, which gives the depth.
  s.Fill(s.Front(Hex(0xB8A890)), [&](Mask& m) { m.Poly({{0.46f, base}, {0.54f, base}, {0.78f, s.A + 0.01f}, {0.22f, s.A + 0.01f}}); });
  for (float x : {0.16f, 0.84f}) {
    s.Water(base + 0.1f, Hex(0x2A4A7A), 0.5f, base + 0.13f);
    Spray(s, x, base + 0.1f, 0.03f, 0.06f, 0.7f);
    s.Glow(Hex(0xFFD08A), 0.3f, [&](Mask& m) { m.Ellipse(x, base + 0.1f, 0.06f, 0.05f, false, 0.04f); });
  }
  // The lamps keep 0.02 outside the avenue's edges at both ends, 0.44 against 0.46 and 0.2 against
  // 0.22. If the avenue changes, these two lines have to follow.
  Lights(s, {{0.44f, base + 0.02f}, {0.2f, s.A}}, 10, Hex(0xFFD08A), 0.003f);
  Lights(s, {{0.56f, base + 0.02f}, {0.8f, s.A}}, 10, Hex(0xFFD08A), 0.003f);
}

void HawaMahal(Scene& s) {
  const float G = s.G;
  const Col pink = Hex(0xE8907A), white = Hex(0xF6ECE4);
  const float cx = 0.5f, base = G + 0.04f;
  // Five storeys narrowing to the top, every one a row of latticed bay windows.
  const float widths[] = {0.9f, 0.86f, 0.8f, 0.5f, 0.3f};
  // y is the foot of the storey being drawn and moves up at the end of each pass. After the loop
  // it is the line on which the crown of domes stands.
  float y = base;
  for (int storey = 0; storey < 5; ++storey) {
    const float w = widths[storey], h = storey < 3 ? 0.1f : 0.085f;
    Box(s, cx - w / 2, cx + w / 2, y - h, y, pink, storey < 3 ? 0.012f : 0.008f);
    // The cast drops the fraction, so the bays get slightly wider than 0.055 to fill the storey
    // exactly. The rows have 16, 15, 14, 9 and 5 bays; for the top one, 0.3 / 0.055 is 5.45, which
    // gives 5 bays spaced 0.06 apart.
    const int n = static_cast<int>(w / 0.055f);
    for (int i = 0; i < n; ++i) {
      // Adding 0.5 centres each bay in its share of the width, and the factor 0.78 leaves a strip
      // of pink wall between neighbours.
      const float x = cx - w / 2 + w * (i + 0.5f) / n, bw = w / n * 0.78f;
      s.Fill(s.Lit(pink), [&](Mask& m) { m.Rect(x - bw / 2, y - h * 0.85f, x + bw / 2, y - h * 0.05f); });
      // The shaded strip is a fifth of the bay's width and lies on the side away from the light:
      // on the left when lightX is positive, otherwise on the right.
      s.Fill(s.Shade(pink), [&](Mask& m) { m.Rect(s.lightX > 0 ? x - bw / 2 : x + bw * 0.3f, y - h * 0.85f, s.lightX > 0 ? x - bw * 0.3f : x + bw / 2, y - h * 0.05f); }, 0.7f);
      WindowGrid(s, x - bw * 0.35f, y - h * 0.72f, x + bw * 0.35f, y - h * 0.2f, 2, 2, 0.45f, true, 0.7f);
      s.Fill(s.Lit(white), [&](Mask& m) {
        m.Rect(x - bw / 2, y - h * 0.05f, x + bw / 2, y - h * 0.01f);
        // The little roof rises to 1.08h, above the storey's own top. For h = 0.1 that is 0.108,
        // still below the next storey, which starts at 0.112.
        m.Poly(Smooth({{x - bw * 0.55f, y - h * 0.85f}, {x - bw * 0.3f, y - h * 1.0f}, {x, y - h * 1.08f}, {x + bw * 0.3f, y - h * 1.0f}, {x + bw * 0.55f, y - h * 0.85f}}, 3));
      });
      // The finial reaches 1.18h, or 0.118 for h = 0.1, so its tip is hidden where the next
      // storey's wall is painted over it and stays visible where that storey is narrower.
      s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({x, y - h * 1.08f}, {x, y - h * 1.18f}, 0.002f); });
    }
    // The extra 0.012 is the room in which the bay roofs show between two storeys. Without it the
    // next wall would cover them.
    y -= h + 0.012f;
  }
  // The crown of small domes.
  for (int i = -1; i <= 1; ++i) Dome(s, cx + i * 0.08f, y, 0.035f, 0.05f, white);
  // The street in front with a rickshaw and a market awning.
  Paving(s, base, Hex(0xC8A88A));
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Poly({{0.0f, base + 0.1f}, {0.3f, base + 0.1f}, {0.34f, base + 0.16f}, {-0.04f, base + 0.16f}}); });
  // Each stripe is 0.025 wide in a pitch of 0.05, so the accent colour beneath shows through as
  // equally wide stripes.
  s.Fill(s.Front(Hex(0xE8C030)), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Poly({{0.05f * i, base + 0.1f}, {0.05f * i + 0.025f, base + 0.1f}, {0.05f * i + 0.03f, base + 0.16f}, {0.05f * i + 0.005f, base + 0.16f}}); });
  // rx and ry anchor the whole rickshaw, with ry as the lower edge of its body. The wheels are
  // centred 0.02 below that, and the small front wheel sits ahead of the body, held by the slanted
  // line.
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
    // The blocks are 0.14 wide in steps of 0.15, which leaves a gap of 0.01. The first starts at
    // -0.05 and the last at about 1.0, so the row has no visible end.
    Box(s, x, x + 0.14f, G - 0.08f, G, s.Far(marble, 0.3f));
    WindowGrid(s, x + 0.01f, G - 0.07f, x + 0.13f, G - 0.01f, 4, 2, 0.35f, true);
  }
  for (float x : {0.08f, 0.9f}) {
    // The towers start at G - 0.08, the roof line of the blocks behind the pool, so they seem to
    // rise from them.
    Box(s, x - 0.02f, x + 0.02f, G - 0.22f, G - 0.08f, s.Far(marble, 0.3f));
    Dome(s, x, G - 0.22f, 0.025f, 0.03f, s.Far(gold, 0.3f));
  }
  // The Harmandir Sahib in the middle of the pool: gilded upper storeys, the fluted dome.
  const float cx = 0.5f, base = G + 0.05f;
  // The storeys are stacked by hand: marble to base - 0.1, gold to base - 0.22, a cornice that
  // laps over that edge, then the kiosks and the drum from base - 0.235. The drum is 0.04 high,
  // which gives the dome its foot at base - 0.275.
  Box(s, cx - 0.16f, cx + 0.16f, base - 0.1f, base, marble, 0.015f);
  WindowGrid(s, cx - 0.15f, base - 0.09f, cx + 0.15f, base - 0.01f, 5, 1, 0.45f, true);
  Box(s, cx - 0.15f, cx + 0.15f, base - 0.22f, base - 0.1f, gold, 0.015f);
  WindowGrid(s, cx - 0.14f, base - 0.2f, cx + 0.14f, base - 0.12f, 5, 1, 0.4f, true);
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Rect(cx - 0.165f, base - 0.23f, cx + 0.165f, base - 0.215f);
    // Fourteen knobs 0.024 apart span 0.312, almost the full length of the cornice on which they
    // sit.
    for (int i = 0; i < 14; ++i) m.Ellipse(cx - 0.155f + 0.024f * i, base - 0.235f, 0.008f, 0.012f);
  });
  for (float x : {cx - 0.14f, cx + 0.14f}) Chhatri(s, x, base - 0.235f, 0.04f, gold, gold);
  Drum(s, cx, base - 0.235f, 0.14f, 0.04f, gold);
  Dome(s, cx, base - 0.275f, 0.08f, 0.1f, gold, 12, s.Shade(gold), 0.015f);
  // The pool, the causeway to it, the gold in the water.
  s.Water(base, Hex(0x4A7A98), 0.75f);
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Poly({{0.48f, base + 0.01f}, {0.52f, base + 0.01f}, {0.98f, base + 0.12f}, {0.86f, base + 0.12f}}); });
  // The foot of each bar lies on the causeway's middle line, which runs from (0.5, base + 0.01) to
  // (0.92, base + 0.12). The 0.42 and 0.11 here are the differences between those ends, so they
  // depend on the causeway's corners.
  s.Fill(s.Lit(gold), [&](Mask& m) { for (int i = 0; i < 8; ++i) { const float t = (i + 0.5f) / 8; m.Rect(0.5f + 0.42f * t, base - 0.02f + 0.13f * t - 0.03f, 0.5f + 0.42f * t + 0.004f, base + 0.01f + 0.11f * t); } });
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Rect(-0.01f, s.A - 0.12f, 1.01f, s.A - 0.1f); });
  Paving(s, s.A - 0.1f, marble);
  // This figure and the next have their feet at s.A - 0.12, the upper edge of the marble kerb, so
  // they stand at the water's side.
  s.Fill(s.Front(Hex(0x3A5AA8)), [&](Mask& m) { m.Ellipse(0.2f, s.A - 0.2f, 0.015f, 0.012f); m.Rect(0.19f, s.A - 0.19f, 0.21f, s.A - 0.12f); });
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Ellipse(0.3f, s.A - 0.19f, 0.014f, 0.011f); m.Rect(0.29f, s.A - 0.18f, 0.31f, s.A - 0.12f); });
}


// ---- Nepal ----------------------------------------------------------------------------------

// Prayer flags on a line: blue, white, red, green, yellow.
void PrayerFlags(Scene& s, const Pts& line, int n) {
  // The flags are spaced by distance along the line, not by point number, so a smoothed curve with
  // uneven points still carries them evenly. The line needs at least two points whenever n is
  // above zero, because the search below starts with the segment between points 0 and 1.
  const Col flags[] = {Hex(0x2E6AC8), Hex(0xF2F2F0), Hex(0xD8342E), Hex(0x2E9A4A), Hex(0xF2C23A)};
  s.Fill(s.Dark(Hex(0x4A4A4A)), [&](Mask& m) { m.Polyline(line, 0.0015f); });
  // len[i] is the distance from the start of the line to point i, so its last entry is the full
  // length.
  std::vector<float> len{0};
  for (size_t i = 1; i < line.size(); ++i) len.push_back(len.back() + std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y));
  for (int k = 0; k < n; ++k) {
    // The half step keeps the first and last flags off the ends. With n = 22 the first one hangs
    // at 0.5 / 22 of the length and the last at 21.5 / 22.
    const float d = len.back() * (k + 0.5f) / n;
    // The search finds the first point at or beyond d, and its bound keeps i on the last point
    // even if rounding puts d past the end.
    size_t i = 1;
    while (i + 1 < len.size() && len[i] < d) ++i;
    // t is the position inside the segment, from 0 to 1. The small minimum avoids a division by
    // zero where two points coincide.
    const float t = (d - len[i - 1]) / std::max(1e-6f, len[i] - len[i - 1]);
    const P p{line[i - 1].x + (line[i].x - line[i - 1].x) * t, line[i - 1].y + (line[i].y - line[i - 1].y) * t};
    const float z = 0.012f;
    // The lower edge is shifted right by a tenth of z, so the flags lean a little instead of
    // hanging straight. The five colours repeat in order: 22 flags make four full sets and then a
    // blue and a white one.
    s.Fill(s.Front(flags[k % 5]), [&](Mask& m) { m.Poly({{p.x - z * 0.5f, p.y}, {p.x + z * 0.5f, p.y}, {p.x + z * 0.6f, p.y + z * 1.3f}, {p.x - z * 0.4f, p.y + z * 1.3f}}); });
  }
}

// The eyes of the Buddha on a stupa's square tower.
void StupaEyes(Scene& s, float cx, float y, float w) {
  // The outer corners of the eyes lie 0.54w from the centre. Stupa passes 0.24 of its own width,
  // which makes that about 0.13 of the stupa, the half width of the tower they are painted on.
  s.Fill(Hex(0x1A1A2A), [&](Mask& m) {
    for (int i = -1; i <= 1; i += 2) {
      m.Poly(Smooth({{cx + i * w * 0.38f - w * 0.16f, y}, {cx + i * w * 0.38f, y - w * 0.08f}, {cx + i * w * 0.38f + w * 0.16f, y}, {cx + i * w * 0.38f, y + w * 0.04f}}, 3));
      m.Polyline(Smooth({{cx + i * w * 0.38f - w * 0.18f, y - w * 0.1f}, {cx + i * w * 0.38f, y - w * 0.16f}, {cx + i * w * 0.38f + w * 0.18f, y - w * 0.1f}}, 3), w * 0.035f);
    }
    m.Polyline(Smooth({{cx - w * 0.04f, y + w * 0.02f}, {cx + w * 0.05f, y + w * 0.1f}, {cx - w * 0.02f, y + w * 0.16f}}, 3), w * 0.04f);
  });
  // The irises come in a second fill so that they lie on top of the dark eye shapes. Both use the
  // same centres, 0.38w to either side.
  s.Fill(Hex(0x2E5AB8), [&](Mask& m) { for (int i = -1; i <= 1; i += 2) m.Circle(cx + i * w * 0.38f, y - w * 0.02f, w * 0.04f); });
}

void Stupa(Scene& s, float cx, float base, float w, Col white, Col gold) {
  // The great white dome, the gilded square tower with the eyes, the thirteen rings, the parasol.
  for (int k = 0; k < 3; ++k) Box(s, cx - w * (0.6f - 0.06f * k), cx + w * (0.6f - 0.06f * k), base - w * 0.04f * (k + 1), base - w * 0.04f * k, white);
  // The three steps are 0.04w high each, so the dome starts 0.12w above the ground. From here up
  // all heights are multiples of w; with the spike at 0.87w above this line the whole stupa is
  // about as tall as w.
  const float domeBase = base - w * 0.12f;
  s.Fill(Paint::Radial({cx + s.lightX * w * 0.15f, domeBase - w * 0.35f}, w * 0.6f, s.Lit(white), s.Shade(white)), [&](Mask& m) { m.Poly(Arc(cx, domeBase, w * 0.46f, w * 0.3f, 0, kPi, 32)); });
  // The dome rises 0.3w but the tower starts at 0.28w, so its foot is sunk into the curve and no
  // gap shows at the corners.
  Box(s, cx - w * 0.13f, cx + w * 0.13f, domeBase - w * 0.46f, domeBase - w * 0.28f, gold, 0.004f);
  StupaEyes(s, cx, domeBase - w * 0.36f, w * 0.24f);
  s.Fill(s.Round(gold, cx - w * 0.1f, cx + w * 0.1f), [&](Mask& m) {
    for (int k = 0; k < 13; ++k) {
      // The half width shrinks from 0.1w to 0.04w over the rings. They are 0.018w high in steps of
      // 0.022w, which leaves a thin gap between them; the last one ends at 0.742w above domeBase,
      // just under the parasol at 0.75w. Another ring would run into it.
      const float ww = w * (0.1f - 0.005f * k), y = domeBase - w * 0.46f - w * 0.022f * k;
      m.Rect(cx - ww, y - w * 0.018f, cx + ww, y);
    }
  });
  s.Fill(s.Lit(gold), [&](Mask& m) {
    const float y = domeBase - w * 0.46f - w * 0.29f;
    m.Poly(Smooth({{cx - w * 0.08f, y}, {cx, y - w * 0.05f}, {cx + w * 0.08f, y}}, 3));
    m.Rect(cx - w * 0.01f, y - w * 0.12f, cx + w * 0.01f, y);
  });
  // Flags from the spire down to the ground.
  for (int i = -1; i <= 1; i += 2) PrayerFlags(s, Smooth({{cx, domeBase - w * 0.72f}, {cx + i * w * 0.35f, domeBase - w * 0.3f}, {cx + i * w * 0.8f, base + 0.01f}}, 6), 22);
}

void MountEverest(Scene& s) {
  const float G = s.G;
  // The Himalaya: Everest's dark pyramid with its plume of snow, Lhotse and Nuptse beside it.
  Range back;
  back.base = G;
  back.height = 0.42f;
  back.peaks = {{0.1f, 0.5f}, {0.28f, 0.7f}, {0.45f, 1.0f}, {0.55f, 0.8f}, {0.68f, 0.85f}, {0.88f, 0.6f}};
  back.depth = 0.35f;
  back.snow = 0.7f;
  back.rock = Hex(0x4A4E62);
  back.rough = 0.06f;
  Mountains(s, back);
  // The plume is placed by hand at the summit's level, G - 0.42, which repeats back.base and
  // back.height. It lies mostly to the right of the peak at x = 0.45, as if blown that way. If the
  // range moves, the plume has to be moved too.
  s.Fill(Hex(0xF8FAFF), [&](Mask& m) { m.Ellipse(0.54f, G - 0.42f, 0.08f, 0.015f, false, 0.03f); m.Ellipse(0.6f, G - 0.41f, 0.06f, 0.012f, false, 0.03f); }, 0.7f);
  Range front;
  front.base = G + 0.12f;
  front.height = 0.24f;
  // The tallest peaks of the near range stand at the edges of the picture, so the main summit at x
  // = 0.45 remains in view between them.
  front.peaks = {{0.05f, 0.8f}, {0.25f, 0.5f}, {0.8f, 0.6f}, {0.98f, 0.9f}};
  front.depth = 0.15f;
  front.snow = 0.45f;
  front.rock = Hex(0x5A5A6A);
  Mountains(s, front);
  // The moraine of base camp: tents, a chorten with its flags.
  Land(s, front.base, Hex(0x9A9488), Hex(0x7A7468));
  Rock(s, Smooth({{-0.05f, s.A - 0.18f}, {0.3f, s.A - 0.22f}, {0.6f, s.A - 0.2f}, {1.05f, s.A - 0.25f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 3), Hex(0x8A8478), 6);
  const Col tents[] = {Hex(0xF2A23A), Hex(0xE84A3A), Hex(0x3A8AD0), Hex(0xF2C23A), Hex(0x5AB86A)};
  for (int i = 0; i < 7; ++i) {
    // The tents are 0.12 apart, and i % 3 sets them on three slightly different levels so that the
    // row does not look ruled. The last two repeat the first two colours.
    const float x = 0.1f + 0.12f * i, y = front.base + 0.08f + 0.01f * (i % 3), z = 0.03f;
    s.Fill(s.Front(tents[i % 5]), [&](Mask& m) { m.Poly(Smooth({{x - z, y}, {x - z * 0.6f, y - z * 0.8f}, {x, y - z}, {x + z * 0.6f, y - z * 0.8f}, {x + z, y}}, 3)); });
  }
  const float cx = 0.3f, cy = s.A - 0.2f;
  // The parts build on each other: the block ends at cy - 0.06, the small dome at cy - 0.1, and
  // the spire at cy - 0.16. The two strings of flags begin at that last height.
  s.Fill(s.Front(Hex(0xE8E2D8)), [&](Mask& m) { m.Rect(cx - 0.05f, cy - 0.06f, cx + 0.05f, cy); m.Poly(Arc(cx, cy - 0.06f, 0.035f, 0.04f, 0, kPi, 16)); m.Rect(cx - 0.006f, cy - 0.16f, cx + 0.006f, cy - 0.1f); });
  for (int i = -1; i <= 1; i += 2) PrayerFlags(s, Smooth({{cx, cy - 0.16f}, {cx + i * 0.15f, cy - 0.1f}, {cx + i * 0.35f, cy + 0.02f}}, 6), 16);
}

void Boudhanath(Scene& s) {
  const float G = s.G;
  // Kathmandu's houses in a ring around the stupa, hills behind.
  Hills(s, G - 0.04f, 0.12f, 1.2f, 0.3f, Hex(0x6A8A6A), 0.6f);
  Houses(s, -0.05f, 1.05f, G + 0.02f, 0.08f, 0.14f, {Hex(0xC89A7A), Hex(0xE8DCC8), Hex(0xB8704E), Hex(0xD8C8A8)}, Hex(0x8A6A5A), 0.25f, false);
  // With w = 0.8 the lowest step is 0.96 wide and nearly fills the picture, while the flag lines
  // end 0.64 from the centre, beyond both edges. The paving begins at the same G + 0.1, so the
  // stupa stands on its far edge.
  Stupa(s, 0.5f, G + 0.1f, 0.8f, Hex(0xF4F2EC), Hex(0xE8B840));
  Paving(s, G + 0.1f, Hex(0xC8BCA8));
  // Pilgrims walking around it, prayer wheels along the wall.
  s.Fill(s.Front(Hex(0x8A3A3A)), [&](Mask& m) { for (int i = 0; i < 8; ++i) { const float x = 0.08f + 0.12f * i, y = s.A - 0.1f; m.Poly({{x - 0.012f, y}, {x + 0.012f, y}, {x + 0.008f, y - 0.05f}, {x - 0.008f, y - 0.05f}}); m.Circle(x, y - 0.058f, 0.008f); } });
  s.Fill(s.Lit(Hex(0xE8B840)), [&](Mask& m) { for (float x = -0.02f; x < 1.02f; x += 0.04f) m.Rect(x, s.A - 0.2f, x + 0.025f, s.A - 0.16f); }, 0.8f);
}

void Swayambhunath(Scene& s) {
  const float G = s.G;
  // The hill above the lit valley, the stupa on it under the moon, monkeys on the steps.
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 200; ++i) m.Circle(s.rng.Uniform(), G + s.rng.Range(0.0f, 0.1f), 0.0012f); }, 0.7f);
  const Pts hill = Smooth({{-0.05f, G + 0.12f}, {0.25f, G + 0.04f}, {0.4f, G - 0.02f}, {0.6f, G - 0.02f}, {0.75f, G + 0.04f}, {1.05f, G + 0.12f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  // The hill is painted over the valley's lights. Its crest is level between 0.4 and 0.6 and falls
  // to G + 0.12 at the sides, so the lights stay visible only beside it, above the slopes.
  s.Fill(s.Front(Hex(0x2A3A34)), [&](Mask& m) { m.Poly(hill); });
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.1f, 0.06f, 0.1f, Hex(0x1E3A2A), 0.1f);
  Stupa(s, 0.5f, G, 0.56f, Hex(0xF4F2EC), Hex(0xE8B840));
  s.Glow(Hex(0xFFD890), 0.35f, [&](Mask& m) { m.Ellipse(0.5f, G - 0.15f, 0.3f, 0.2f, false, 0.15f); });
  // The long stair down through the trees, butter lamps glowing on it.
  s.Fill(s.Front(Hex(0x6A6A6A)), [&](Mask& m) { m.Poly({{0.47f, G}, {0.53f, G}, {0.62f, s.A + 0.01f}, {0.38f, s.A + 0.01f}}); });
  // The lamps run 0.01 outside each edge of the stair and have to follow it if its corners change.
  Lights(s, {{0.46f, G + 0.02f}, {0.37f, s.A}}, 12, Hex(0xFFC060), 0.003f);
  Lights(s, {{0.54f, G + 0.02f}, {0.63f, s.A}}, 12, Hex(0xFFC060), 0.003f);
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) {
    // Both monkeys face right: the head is set to the right of the body and the tail curls up on
    // the left.
    for (float x : {0.44f, 0.58f}) { const float y = G + 0.25f; m.Ellipse(x, y, 0.012f, 0.008f); m.Circle(x + 0.01f, y - 0.01f, 0.006f); m.Polyline(Smooth({{x - 0.012f, y}, {x - 0.025f, y - 0.015f}, {x - 0.02f, y - 0.03f}}, 3), 0.002f); }
  });
}

void Annapurna(Scene& s) {
  const float G = s.G;
  Range back;
  back.base = G - 0.02f;
  back.height = 0.4f;
  back.peaks = {{0.0f, 0.45f}, {0.08f, 0.55f}, {0.17f, 0.5f}, {0.25f, 0.85f}, {0.33f, 0.68f}, {0.42f, 0.72f}, {0.52f, 0.8f}, {0.62f, 1.0f}, {0.72f, 0.78f}, {0.8f, 0.75f}, {0.95f, 0.6f}};
  back.depth = 0.35f;
  back.snow = 0.6f;
  back.rock = Hex(0x5A6078);
  back.rough = 0.08f;
  back.levels = 7;
  Mountains(s, back);
  // A lower range of dark foothills in front of the snows.
  Range front;
  // The foothills stand 0.03 lower than the snows and are painted after them, so they hide the
  // foot of the far range. No snow value is set here; it stays at what Range starts with.
  front.base = G + 0.01f;
  front.height = 0.12f;
  front.peaks = {{0.0f, 0.5f}, {0.2f, 0.8f}, {0.4f, 0.55f}, {0.6f, 0.7f}, {0.75f, 0.45f}, {1.0f, 0.6f}};
  front.depth = 0.2f;
  front.rock = Hex(0x4A6A4A);
  front.rough = 0.04f;
  Mountains(s, front);
  // Machapuchare's fishtail peak, sharp in front.
  const Pts fishtail = JaggedPath({{0.7f, G - 0.02f}, {0.8f, G - 0.3f}, {0.84f, G - 0.46f}, {0.86f, G - 0.42f}, {0.88f, G - 0.44f}, {0.92f, G - 0.3f}, {1.02f, G - 0.02f}}, 0.02f, 3, s.rng);
  s.Fill(s.Lit(Hex(0xF6F8FC)), [&](Mask& m) { m.Poly(fishtail); });
  // The lit and the shaded face part at x = 0.85, between the two tips.
  s.Fill(s.Shade(Hex(0xC8D4E8)), [&](Mask& m) { m.Poly(fishtail); m.Poly({{0.6f, G - 0.5f}, {0.85f, G - 0.5f}, {0.85f, G}, {0.6f, G}}, true); m.Rect(1.03f, G - 0.5f, 1.1f, G); }, 0.9f);
  Rims(s, fishtail, s.Lit(Hex(0xFFFFFF)), s.Shade(Hex(0xC8D4E8)), 0.02f);
  // Terraced fields of the foothills, stepping down in curves.
  const Col green = Hex(0x8AB050);
  for (int i = 0; i < 6; ++i) {
    // The square term widens the steps towards the viewer: the offsets from G are 0, 0.064, 0.156,
    // 0.276, 0.424 and 0.6.
    const float y = G + 0.05f * i + 0.014f * i * i;
    const Pts terrace = Smooth({{-0.05f, y + 0.03f}, {0.3f, y - 0.01f}, {0.6f, y + 0.02f}, {1.05f, y - 0.005f}}, 5);
    Pts band = terrace;
    // The upper edge runs from left to right, so the lower corners are added right first and then
    // left. In the other order the outline would cross itself.
    band.push_back({1.05f, y + 0.06f + 0.004f * i});
    band.push_back({-0.05f, y + 0.07f + 0.004f * i});
    s.Fill(s.Far(i % 2 ? s.Lit(green) : s.Front(Mix(green, Hex(0xB8B050), 0.5f)), 0.3f * (1 - i / 8.f)), [&](Mask& m) { m.Poly(band); });
    // The bank is drawn along the same curve as the field's upper edge, after the field so that it
    // is not covered. It thickens from 0.003 to 0.008 as the haze thins.
    s.Fill(s.Far(s.Shade(Hex(0x6A7A3A)), 0.3f * (1 - i / 8.f)), [&](Mask& m) { m.Polyline(terrace, 0.003f + 0.001f * i); }, 0.6f);
  }
  // A village house with its slate roof, and flags on the ridge.
  Box(s, 0.15f, 0.3f, s.A - 0.22f, s.A - 0.12f, Hex(0xE8DCC8), 0.015f);
  // The roof takes the wall's left and right edges and its top, s.A - 0.22, so wall and roof must
  // be changed together.
  Roof(s, 0.15f, 0.3f, s.A - 0.22f, 0.05f, Hex(0x6A6A70), RoofKind::Gable);
  WindowGrid(s, 0.16f, s.A - 0.2f, 0.29f, s.A - 0.14f, 2, 1, 0.3f);
  PrayerFlags(s, Smooth({{-0.02f, G + 0.1f}, {0.4f, G + 0.14f}, {0.9f, G + 0.08f}}, 6), 20);
}

// ---- Indonesia ------------------------------------------------------------------------------

void Borobudur(Scene& s) {
  const float G = s.G;
  // Volcanoes in the morning mist: Merapi smoking.
  Range volc;
  volc.base = G - 0.02f;
  volc.height = 0.26f;
  // The three peaks close together, with the tallest at x = 0.3, merge into a single broad cone;
  // the fourth stands apart as a second volcano.
  volc.peaks = {{0.2f, 0.7f}, {0.3f, 1.0f}, {0.4f, 0.7f}, {0.75f, 0.8f}};
  volc.depth = 0.65f;
  volc.rock = Hex(0x6A7A8A);
  volc.rough = 0.02f;
  Mountains(s, volc);
  // The spray serves as smoke here. It sits at G - 0.3, just above the summit, which is at G -
  // 0.28.
  Spray(s, 0.31f, G - 0.3f, 0.04f, 0.03f, 0.6f);
  s.Mist(G - 0.02f, 0.04f, 0.6f);
  Forest(s, Tree::Palm, -0.05f, 1.05f, G + 0.02f, 0.08f, 0.14f, Hex(0x4E7A4A), 0.4f, 2.0f);
  Land(s, G + 0.02f, Hex(0x6A9A50), Hex(0x4E7A3E));
  // The mandala of terraces: square galleries of reliefs, round terraces of bell stupas, the
  // great stupa on top.
  const Col stone = Hex(0x7A7468);
  const float cx = 0.5f, base = G + 0.08f;
  for (int t = 0; t < 5; ++t) {
    // The widths go from 0.92 down to 0.44, so every terrace steps in by 0.06 at each side. The
    // lowest comes first, each next one standing on the top of the one before.
    const float w = 0.92f - 0.12f * t, h = 0.04f;
    const float y = base - h * t;
    Box(s, cx - w / 2, cx + w / 2, y - h, y, stone, 0.012f);
    s.Fill(s.Shade(stone), [&](Mask& m) { for (float x = cx - w / 2 + 0.01f; x < cx + w / 2; x += 0.03f) m.Rect(x, y - h * 0.8f, x + 0.02f, y - h * 0.3f); }, 0.5f);
    // The battlements stand above the terrace's own top, so the next terrace, painted later, hides
    // those in the middle. What remains are the ones along the open ledges at both sides.
    s.Fill(s.Lit(stone), [&](Mask& m) { for (float x = cx - w / 2; x < cx + w / 2; x += 0.04f) { m.Rect(x, y - h - 0.012f, x + 0.016f, y - h); m.Circle(x + 0.008f, y - h - 0.014f, 0.007f); } });
  }
  // The 0.2 is the five square terraces of 0.04 each. A change in their number or height has to be
  // carried over here.
  const float top = base - 0.2f;
  for (int r = 0; r < 3; ++r) {
    const float w = 0.34f - 0.08f * r, y = top - 0.035f * r;
    s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(cx - w / 2, y - 0.02f, cx + w / 2, y); });
    // The three round terraces carry 7, 5 and 3 bells. Their widths shrink as well, from 0.34 to
    // 0.26 and 0.18, so the spacing stays close, between about 0.049 and 0.06.
    const int n = 7 - 2 * r;
    for (int i = 0; i < n; ++i) {
      const float x = cx - w / 2 + w * (i + 0.5f) / n;
      Dome(s, x, y - 0.02f, 0.018f, 0.028f, stone);
      s.Fill(s.Dark(stone), [&](Mask& m) { for (int k = 0; k < 2; ++k) m.Rect(x - 0.008f + 0.01f * k, y - 0.04f, x - 0.004f + 0.01f * k, y - 0.028f); }, 0.6f);
      s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(x - 0.003f, y - 0.06f, x + 0.003f, y - 0.045f); });
    }
  }
  // The great stupa starts three ring steps of 0.035 above top. It rises 0.07 to top - 0.175, and
  // its spire begins slightly lower, at top - 0.17, so that they overlap.
  Dome(s, cx, top - 0.105f, 0.06f, 0.07f, stone);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Poly({{cx - 0.012f, top - 0.17f}, {cx + 0.012f, top - 0.17f}, {cx + 0.004f, top - 0.24f}, {cx - 0.004f, top - 0.24f}}); });
  // A Buddha in his stupa, and jungle in front.
  const float bx = 0.16f, by = s.A - 0.1f;
  s.Fill(s.Front(stone), [&](Mask& m) { m.Ellipse(bx, by, 0.07f, 0.03f); m.Poly({{bx - 0.04f, by - 0.02f}, {bx + 0.04f, by - 0.02f}, {bx + 0.03f, by - 0.1f}, {bx - 0.03f, by - 0.1f}}); m.Circle(bx, by - 0.125f, 0.025f); });
  Forest(s, Tree::Jungle, 0.3f, 1.05f, s.A + 0.02f, 0.2f, 0.28f, Hex(0x3E6A3E), 0.0f);
}

void Prambanan(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x8A7A70);
  // The temple towers: tall, ribbed, their tiers stacked like crowns; the highest for Shiva.
  auto candi = [&](float x, float base, float w, float h, float depth) {
    // One shape serves all the towers: w scales the widths, h the heights, and depth fades the
    // stone into the distance. Everything below uses the faded colour c, so body, ribs and door
    // stay in step.
    const Col c = s.Far(stone, depth);
    Box(s, x - w * 0.55f, x + w * 0.55f, base - h * 0.15f, base, c, 0.01f);
    s.Fill(s.Body(c, base - h, base - h * 0.15f), [&](Mask& m) {
      m.Poly(Smooth({{x - w * 0.45f, base - h * 0.15f}, {x - w * 0.42f, base - h * 0.5f}, {x - w * 0.3f, base - h * 0.75f}, {x - w * 0.1f, base - h * 0.95f}, {x, base - h}, {x + w * 0.1f, base - h * 0.95f}, {x + w * 0.3f, base - h * 0.75f}, {x + w * 0.42f, base - h * 0.5f}, {x + w * 0.45f, base - h * 0.15f}}, 4));
    });
    s.Fill(s.Lit(c), [&](Mask& m) {
      for (int k = 0; k < 9; ++k) {
        // The nine bands climb from 0.2h to 0.84h while their half width falls from 0.46w to 0.1w,
        // following the taper of the body. The five knobs on each are spaced by its width, so they
        // draw closer together towards the top.
        const float y = base - h * (0.2f + 0.08f * k), ww = w * (0.46f - 0.045f * k);
        m.Rect(x - ww, y - h * 0.01f, x + ww, y);
        for (int i = -2; i <= 2; ++i) m.Rect(x + i * ww * 0.4f - w * 0.012f, y - h * 0.045f, x + i * ww * 0.4f + w * 0.012f, y - h * 0.01f);
      }
    }, 0.7f);
    s.Fill(s.Dark(c), [&](Mask& m) { m.Rect(x - w * 0.08f, base - h * 0.25f, x + w * 0.08f, base - h * 0.08f); });
  };
  // The order runs from the far towers to the near one, with less haze, a lower foot and a larger
  // size each time. The plinth of the middle tower just meets its neighbours: 0.28 + 0.088 and 0.5
  // - 0.132 are both 0.368.
  candi(0.12f, G, 0.12f, 0.3f, 0.35f);
  candi(0.88f, G, 0.12f, 0.3f, 0.35f);
  candi(0.28f, G + 0.02f, 0.16f, 0.42f, 0.15f);
  candi(0.72f, G + 0.02f, 0.16f, 0.42f, 0.15f);
  candi(0.5f, G + 0.04f, 0.24f, 0.62f, 0.0f);
  // Fallen stones of the lesser shrines, the lawn, the frangipani.
  Lawn(s, G + 0.04f, Hex(0x7AA858));
  for (int i = 0; i < 10; ++i) {
    // A stone's size grows with its distance below G, from about 0.014 to 0.02. The positions come
    // from the same random sequence as the blossoms further down, so changing the number of stones
    // also moves the blossoms.
    const float x = s.rng.Range(0.02f, 0.98f), y = G + 0.08f + s.rng.Range(0.0f, 0.2f), r = 0.012f + 0.03f * (y - G);
    Rock(s, {{x - r, y}, {x - r * 0.9f, y - r * 0.7f}, {x + r * 0.8f, y - r * 0.8f}, {x + r, y}}, stone, 0);
  }
  TreeAt(s, Tree::Round, 0.9f, s.A - 0.02f, 0.34f, Hex(0x4E8A44));
  s.Fill(s.Lit(Hex(0xF4F0E8)), [&](Mask& m) { for (int i = 0; i < 18; ++i) m.Circle(0.9f + s.rng.Range(-0.1f, 0.1f), s.A - 0.24f + s.rng.Range(-0.08f, 0.08f), 0.007f); });
}

void TanahLot(Scene& s) {
  const float G = s.G;
  // The sea temple on its rock in the surf, the sun going down behind it.
  s.Water(G, Hex(0x3A6A98), 0.55f);
  // The foot of the rock reaches G + 0.06, below the water line at G. Since it is painted after
  // the water, it seems to stand in the sea and not on the horizon.
  const Pts rock = Smooth({{0.3f, G + 0.06f}, {0.32f, G - 0.04f}, {0.38f, G - 0.12f}, {0.5f, G - 0.15f}, {0.62f, G - 0.12f}, {0.68f, G - 0.04f}, {0.7f, G + 0.06f}}, 4);
  Rock(s, rock, Hex(0x5A5048), 6);
  Forest(s, Tree::Round, 0.36f, 0.64f, G - 0.12f, 0.04f, 0.07f, Hex(0x3E6A3E), 0.1f);
  // The meru: a tower of thatched black roofs, fewer and smaller to the top.
  const Col thatch = Hex(0x3A3030), wood = Hex(0x8A5A3A);
  const float cx = 0.5f;
  float y = G - 0.14f;
  for (int t = 0; t < 5; ++t) {
    // The roofs narrow from 0.16 to 0.06. The flat top of each is half as wide as its eaves, close
    // to the width of the next wall: 0.08 on the first roof against 0.081 for the wall above it.
    const float w = 0.16f - 0.025f * t;
    s.Fill(s.Front(wood), [&](Mask& m) { m.Rect(cx - w * 0.3f, y - 0.015f, cx + w * 0.3f, y); });
    // The eaves begin at y - 0.012 while the wall reaches y - 0.015, so the roof covers the wall's
    // upper edge.
    s.Fill(s.Front(thatch), [&](Mask& m) { m.Poly({{cx - w / 2, y - 0.012f}, {cx + w / 2, y - 0.012f}, {cx + w * 0.25f, y - 0.045f}, {cx - w * 0.25f, y - 0.045f}}); });
    y -= 0.045f;
  }
  s.Fill(s.Front(thatch), [&](Mask& m) { m.Rect(cx - 0.003f, y - 0.03f, cx + 0.003f, y); });
  Box(s, 0.56f, 0.64f, G - 0.16f, G - 0.12f, wood);
  Roof(s, 0.55f, 0.65f, G - 0.16f, 0.03f, thatch, RoofKind::Hip);
  // Surf breaking around the rock, the black sand beach, a frangipani on the cliff.
  Spray(s, 0.5f, G + 0.05f, 0.25f, 0.03f, 0.75f);
  s.Fill(s.Front(Hex(0x4A4A50)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.2f}, {0.3f, s.A - 0.16f}, {0.7f, s.A - 0.2f}, {1.05f, s.A - 0.15f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  // The foam follows the edge of the beach with nearly the same points. If the beach's upper edge
  // is changed, this line has to be changed with it.
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Polyline(Smooth({{-0.05f, s.A - 0.2f}, {0.3f, s.A - 0.165f}, {0.7f, s.A - 0.205f}, {1.05f, s.A - 0.155f}}, 4), 0.006f); }, 0.8f);
  TreeAt(s, Tree::Palm, 0.1f, s.A - 0.15f, 0.4f, Hex(0x2E5A34));
  TreeAt(s, Tree::Palm, 0.9f, s.A - 0.12f, 0.34f, Hex(0x2E5A34));
}

void MountBromo(Scene& s) {
  const float G = s.G;
  // Semeru far off, puffing; the Tengger caldera's sea of sand; Bromo smoking, Batok's
  // ribbed cone in front of it.
  Range semeru;
  semeru.base = G - 0.04f;
  semeru.height = 0.3f;
  semeru.peaks = {{0.78f, 1.0f}};
  semeru.depth = 0.65f;
  semeru.rough = 0.02f;
  semeru.rock = Hex(0x6A6A80);
  Mountains(s, semeru);
  // The summit is at G - 0.34, from G - 0.04 and a height of 0.3, and the puff is placed a little
  // above it.
  Spray(s, 0.78f, G - 0.36f, 0.05f, 0.04f, 0.6f);
  s.Mist(G - 0.03f, 0.03f, 0.6f);
  Land(s, G - 0.02f, Hex(0xB8A898), Hex(0xA89888));
  const Pts bromo = Smooth({{0.02f, G + 0.06f}, {0.12f, G - 0.06f}, {0.22f, G - 0.11f}, {0.3f, G - 0.1f}, {0.36f, G - 0.12f}, {0.45f, G - 0.06f}, {0.55f, G + 0.06f}}, 4);
  Rock(s, bromo, Hex(0x8A7A70), 8);
  // The five puffs climb from G - 0.14 to G - 0.38 and drift right by 0.1. They grow from 0.05 to
  // 0.15 while the last value drops from 0.75 to 0.35, so the smoke spreads and thins as it rises.
  for (int i = 0; i < 5; ++i) Spray(s, 0.27f + 0.025f * static_cast<float>(i), G - 0.14f - 0.06f * static_cast<float>(i), 0.05f + 0.025f * static_cast<float>(i), 0.045f, 0.75f - 0.1f * static_cast<float>(i));
  // Batok is painted after Bromo and its smoke, so its cone stands in front of both where they
  // overlap.
  const Pts batok = Smooth({{0.45f, G + 0.1f}, {0.55f, G - 0.04f}, {0.62f, G - 0.13f}, {0.68f, G - 0.14f}, {0.75f, G - 0.04f}, {0.88f, G + 0.1f}}, 4);
  s.Fill(Paint::Vertical(G - 0.14f, s.Front(Hex(0x6A8A5A)), G + 0.1f, s.Front(Hex(0x5A7A4A))), [&](Mask& m) { m.Poly(batok); });
  Mask& shape = s.Borrow();
  shape.Poly(batok);
  Mask& ribs = s.Borrow();
  for (int i = 0; i < 16; ++i) {
    const float t = (i + 0.5f) / 16;
    // Each rib starts within a span of 0.04 at the summit and ends within one of 0.45 at the foot,
    // so the ribs fan out down the slope, across nearly the whole base from 0.45 to 0.88.
    ribs.Polyline(Smooth({{0.63f + 0.04f * (t - 0.5f), G - 0.13f}, {0.66f + 0.3f * (t - 0.5f), G - 0.02f}, {0.665f + 0.45f * (t - 0.5f), G + 0.1f}}, 3), 0.006f);
  }
  // The ribs are cut to the cone's outline, so that no line shows outside it. Both masks are
  // needed for this at the same time, which is why two are borrowed and two Release calls follow
  // the fill.
  ribs.Within(shape);
  s.canvas.Fill(ribs, Paint::Flat(s.Shade(Hex(0x4A6A3E))), 0.6f);
  s.Release();
  s.Release();
  // Bromo's crater: the broken lip, dark inside, where the smoke comes from.
  s.Fill(s.Dark(Hex(0x6A5A50)), [&](Mask& m) { m.Ellipse(0.28f, G - 0.1f, 0.06f, 0.012f); }, 0.8f);
  // The sea of sand, the morning's sea of mist lying over the caldera's floor round the cones.
  Land(s, G + 0.08f, Hex(0xA89A8A), Hex(0x8A7E70));
  s.Fill(s.Lit(Hex(0xF6F2F0)), [&](Mask& m) {
    // The ellipses are 0.12 apart with a radius of 0.09, so they overlap into one bank. The sine
    // shifts them by up to 0.01 up or down, without drawing on the random numbers. The bank lies
    // along G + 0.07 and softens the edge where the sand begins at G + 0.08.
    for (int i = 0; i < 10; ++i) m.Ellipse(-0.05f + 0.12f * static_cast<float>(i), G + 0.07f + 0.01f * std::sin(static_cast<float>(i) * 2.3f), 0.09f, 0.03f, false, 0.025f);
  }, 0.8f);
  s.Fill(s.Lit(Hex(0xC8BCA8)), [&](Mask& m) { m.Polyline(Smooth({{0.1f, s.A}, {0.4f, G + 0.3f}, {0.3f, G + 0.15f}, {0.45f, G + 0.1f}}, 6), 0.008f); }, 0.6f);
  // The pines stand only at the two sides, up to 0.3 and from 0.75, which leaves the view of the
  // craters open between them.
  Forest(s, Tree::Pine, -0.05f, 0.3f, s.A - 0.04f, 0.16f, 0.28f, Hex(0x2E4A3A), 0.0f);
  Forest(s, Tree::Pine, 0.75f, 1.05f, s.A - 0.03f, 0.16f, 0.28f, Hex(0x2E4A3A), 0.0f);
}

}  // namespace

// The painters above are local to this file and are reached only through the entries added here.
// Each key pairs a group of scene settings with its painter; assigning a key that is already in d
// replaces the earlier entry.
void AddAsiaSouth(Drawings& d) {
  d["taj_mahal"] = {{Time::Dawn, 0.78f, 0.2f, 0.56f, 1, 0.4f}, TajMahal};
  d["india_gate"] = {{Time::Night, 0.8f, 0.14f, 0.6f, 1, 0.2f}, IndiaGate};
  d["hawa_mahal"] = {{Time::Morning, 0.8f, 0.12f, 0.64f, 1, 0.2f}, HawaMahal};
  d["golden_temple"] = {{Time::Golden, 0.22f, 0.18f, 0.56f, 1, 0.3f}, GoldenTemple};
  d["mount_everest"] = {{Time::Morning, 0.8f, 0.12f, 0.58f, 1, 0.3f}, MountEverest};
  d["boudhanath"] = {{Time::Morning, 0.22f, 0.13f, 0.56f, 2, 0.3f}, Boudhanath};
  d["swayambhunath"] = {{Time::Night, 0.8f, 0.13f, 0.56f, 1, 0.2f}, Swayambhunath};
  d["annapurna"] = {{Time::Dawn, 0.2f, 0.3f, 0.56f, 1, 0.35f}, Annapurna};
  d["borobudur"] = {{Time::Dawn, 0.78f, 0.26f, 0.56f, 1, 0.5f}, Borobudur};
  d["prambanan"] = {{Time::Golden, 0.8f, 0.18f, 0.58f, 2, 0.3f}, Prambanan};
  // The second value, 0.5, lines up with the rock and the meru, which are centred on x = 0.5. The
  // other entries in this list have values well to one side.
  d["tanah_lot"] = {{Time::Sunset, 0.5f, 0.42f, 0.58f, 1, 0.3f}, TanahLot};
  d["mount_bromo"] = {{Time::Dawn, 0.22f, 0.24f, 0.54f, 0, 0.25f}, MountBromo};
}

}  // namespace wf::levelgen::paint
