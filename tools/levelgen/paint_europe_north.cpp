// Northern, central and eastern Europe: Russia, Norway, Sweden, Iceland, Switzerland,
// Austria, Czechia, Hungary and Poland.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// Snow over the ground from y down, with soft drifts.
void Snow(Scene& s, float y, float yEnd = -1) {
  // yEnd goes to Land as it stands, and the drifts below do not read it: they lie 0.02 to 0.4
  // under y. Each call in these scenes leaves it at its default of -1.
  Land(s, y, Hex(0xF4F8FC), Hex(0xDCE6F2), yEnd);
  // The six drifts gather in one mask and take a single fill at 0.35. Each is 0.01 high against a
  // half-width of 0.1 to 0.3, which is what makes it read as a lying drift and not as a mound.
  s.Fill(s.Shade(Hex(0xDCE6F2)), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) m.Ellipse(s.rng.Uniform(), y + s.rng.Range(0.02f, 0.4f), s.rng.Range(0.1f, 0.3f), 0.01f);
  }, 0.35f);
}

// Heights are measured upwards from base, and y grows downwards, so a larger subtracted number is
// higher up. Parts are painted back to front: body, side chapels, middle tower, then the snow,
// which starts at base and runs along the foot of the walls.
void SaintBasilsCathedral(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB84A3A), white = Hex(0xF2EEE6), gold = Hex(0xE0B850);
  const float base = G;
  // The body: red brick with white bands, porches and arcades.
  Box(s, 0.14f, 0.86f, base - 0.14f, base, brick, 0.015f);
  // The three bands sit 0.05 apart, and the first starts exactly on the top edge of the body at
  // base - 0.14, so it doubles as a cornice. Moving the body's top means moving that first value
  // too.
  s.Fill(s.Lit(white), [&](Mask& m) {
    for (float y : {base - 0.14f, base - 0.09f, base - 0.04f}) m.Rect(0.14f, y, 0.86f, y + 0.006f);
  });
  Arcade(s, 0.16f, 0.84f, base - 0.085f, base, 12, brick, 0.5f);
  // Drums under the domes: the central tent tower and eight chapels around it.
  struct Chapel {
    // x is the centre line and w the full width, so a drum runs from x - w / 2 to x + w / 2. top
    // is a y value, smaller for a taller chapel, and r is the dome's size, kept apart from w so
    // that domes can bulge over their drums.
    float x, top, w, r;
    // The two dome colours, handed to Onion in this order.
    Col a, b;
    int stripes;
    // Passed straight to Onion. The table uses both signs so that neighbouring domes do not all
    // turn the same way, and one entry has 0.
    float twist;
  };
  // The order of the rows is the order of painting, so a later chapel covers an earlier one where
  // they touch: the dome at 0.33 reaches 0.385 and the one at 0.42 starts at 0.38, and the second
  // wins.
  const Chapel chapels[] = {
      {0.2f, base - 0.24f, 0.07f, 0.045f, Hex(0x2E8A5A), Hex(0xE8C040), 10, 2.0f},
      {0.8f, base - 0.26f, 0.07f, 0.045f, Hex(0x2E5AB8), Hex(0xF2F2F0), 10, -2.2f},
      {0.33f, base - 0.31f, 0.08f, 0.055f, Hex(0xC8342E), Hex(0x2E8A5A), 12, 2.6f},
      {0.67f, base - 0.33f, 0.08f, 0.055f, Hex(0xE8C040), Hex(0x2E8A5A), 8, 0.0f},
      {0.42f, base - 0.22f, 0.06f, 0.04f, Hex(0x3A7AC8), Hex(0xE8C040), 10, -1.8f},
      {0.58f, base - 0.23f, 0.06f, 0.04f, Hex(0xC8342E), Hex(0xF2F2F0), 10, 2.2f},
  };
  for (const Chapel& c : chapels) {
    // The drum ends at base - 0.13, which is 0.01 below the top of the body at base - 0.14. That
    // overlap keeps a gap from opening between the two.
    Box(s, c.x - c.w / 2, c.x + c.w / 2, c.top, base - 0.13f, Hex(0xE8D8C0), 0.008f);
    s.Fill(s.Front(brick), [&](Mask& m) {
      // Upper brick band, 0.02 high. The pale strip left between it and the next band is where the
      // windows go.
      m.Rect(c.x - c.w / 2, c.top + 0.02f, c.x + c.w / 2, c.top + 0.04f);
      // The lower band runs from 0.07 under the drum's top to its foot, so top has to stay above
      // base - 0.2 for the band to have any height. The lowest chapel, at base - 0.22, still keeps
      // a band of 0.02.
      m.Rect(c.x - c.w / 2, c.top + 0.07f, c.x + c.w / 2, base - 0.13f);
    });
    // The windows lie between 0.045 and 0.068 under the top, inside the pale strip that the bands
    // leave from 0.04 to 0.07. Shifting a band means shifting these two numbers as well.
    WindowGrid(s, c.x - c.w / 2 + 0.01f, c.top + 0.045f, c.x + c.w / 2 - 0.01f, c.top + 0.068f, 2, 1, 0.4f, true);
    // The dome starts 0.004 below the drum's top edge, so the two overlap and no sky shows through
    // the joint.
    Onion(s, c.x, c.top + 0.004f, c.r, c.a, c.b, c.stripes, c.twist);
  }
  // The tent tower in the middle, tallest, with its small gold dome.
  const float cx = 0.5f;
  // Painted after the chapels, because its sides at 0.44 and 0.56 cut 0.01 into the drums centred
  // on 0.42 and 0.58. Drawn earlier, the tower would look as if it stood behind them.
  Box(s, cx - 0.06f, cx + 0.06f, base - 0.36f, base - 0.13f, Hex(0xE8D8C0), 0.012f);
  s.Fill(s.Front(brick), [&](Mask& m) { m.Rect(cx - 0.06f, base - 0.3f, cx + 0.06f, base - 0.2f); });
  WindowGrid(s, cx - 0.05f, base - 0.35f, cx + 0.05f, base - 0.31f, 3, 1, 0.4f, true);
  // The tent's triangle rises 0.22, from base - 0.36 to base - 0.58. The shading range begins at
  // base - 0.6, slightly above the tip.
  s.Fill(s.Body(brick, base - 0.6f, base - 0.36f), [&](Mask& m) { m.Tri({cx - 0.05f, base - 0.36f}, {cx + 0.05f, base - 0.36f}, {cx, base - 0.58f}); });
  s.Fill(s.Lit(white), [&](Mask& m) {
    for (int k = 0; k < 6; ++k) {
      // Row k sits 0.02 + 0.035k above the tent's foot, and w shrinks with the same share of the
      // 0.22 height as the tent does. For k = 0 that gives about 0.041, for k = 5 about 0.005, so
      // the rows narrow along with the sloping sides.
      const float y = base - 0.38f - 0.035f * k, w = 0.045f * (1 - (0.02f + 0.035f * k) / 0.22f);
      // Five dots per row at steps of 0.4w, so the outermost are 0.8w from the centre. In the
      // lowest row that is about 0.033, against a half-width of about 0.045 for the tent at that
      // height.
      for (int i = -2; i <= 2; ++i) m.Ellipse(cx + i * w * 0.4f, y, 0.004f, 0.006f);
    }
  });
  // The dome sits 0.01 below the tent's tip and so swallows the point. Giving the same gold twice
  // leaves no second colour to tell apart.
  Onion(s, cx, base - 0.57f, 0.022f, gold, gold);
  // Red Square under snow; a snowy fir by the wall.
  Snow(s, base);
  // The trampled strip is 0.1 wide at the wall and 0.7 wide in front, and the spreading sides give
  // the square its depth. It has to follow Snow, which would otherwise cover it.
  s.Fill(s.Shade(Hex(0xD8DEE8)), [&](Mask& m) { m.Poly({{0.45f, base}, {0.55f, base}, {0.85f, s.A + 0.01f}, {0.15f, s.A + 0.01f}}); }, 0.3f);
  TreeAt(s, Tree::Pine, 0.06f, s.A - 0.05f, 0.34f, Hex(0x2E5A44));
  // The flakes come last so that they fall in front of the cathedral and the tree alike. x uses
  // the random value as it is, while y is scaled by s.A, because the two axes do not share a
  // range.
  s.Fill(Hex(0xF8FAFC), [&](Mask& m) { for (int i = 0; i < 60; ++i) m.Circle(s.rng.Uniform(), s.rng.Uniform() * s.A, 0.002f); }, 0.7f);
}

// The wall's top edge, wall, is the reference for nearly everything here. The buildings behind it
// stop at that height, and the wall, painted after them, continues downwards from the same line,
// so the order of the two groups matters.
void MoscowKremlin(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB8443A), green = Hex(0x3A7A5A), gold = Hex(0xE8C050), white = Hex(0xF2EEE6);
  // Cathedrals behind the wall: gold domes, Ivan the Great's white bell tower.
  const float wall = G - 0.05f;
  Box(s, 0.62f, 0.7f, wall - 0.38f, wall, white, 0.01f);
  // Three openings 0.1 apart, each a rectangle with an ellipse centred on its top edge. The
  // ellipse has the rectangle's half-width, 0.015, so its upper half becomes a round arch. The
  // same construction serves for gates and windows throughout these scenes.
  for (int k = 0; k < 3; ++k) s.Fill(s.Dark(white), [&](Mask& m) { m.Rect(0.645f, wall - 0.1f - 0.1f * k, 0.675f, wall - 0.06f - 0.1f * k); m.Ellipse(0.66f, wall - 0.1f - 0.1f * k, 0.015f, 0.012f); });
  // The dome's foot is the top of the bell tower at wall - 0.38; the two values have to move
  // together.
  Onion(s, 0.66f, wall - 0.38f, 0.03f, gold, gold);
  // The third of these churches, at 0.92, stands directly behind the right-hand corner tower,
  // which is painted later and hides much of it.
  for (float x : {0.76f, 0.84f, 0.92f}) {
    Box(s, x - 0.025f, x + 0.025f, wall - 0.14f, wall, white);
    Onion(s, x, wall - 0.14f, 0.022f, gold, gold);
  }
  Box(s, 0.36f, 0.58f, wall - 0.1f, wall, Hex(0xE8D8A0), 0.01f);
  WindowGrid(s, 0.37f, wall - 0.09f, 0.57f, wall - 0.02f, 10, 2, 0.3f, false, 0.9f);
  Roof(s, 0.36f, 0.58f, wall - 0.1f, 0.03f, green, RoofKind::Hip);
  // The wall with its swallow-tail merlons and the Spasskaya tower.
  s.Fill(s.Body(brick, wall - 0.02f, G + 0.04f), [&](Mask& m) {
    // Wall and merlons share one mask and one fill, so the shading runs through both without a
    // seam. The wall reaches from -0.05 to 1.05 to leave no bare edge at either side.
    m.Rect(-0.05f, wall, 1.05f, G + 0.04f);
    // A merlon is 0.02 wide at a pitch of 0.03, which leaves gaps of 0.01. Its middle point is
    // 0.01 lower than the two corners, which cuts the swallow-tail notch, and its foot dips 0.001
    // into the wall so that no hairline shows.
    for (float x = -0.05f; x < 1.05f; x += 0.03f) m.Poly({{x, wall + 0.001f}, {x + 0.02f, wall + 0.001f}, {x + 0.02f, wall - 0.022f}, {x + 0.01f, wall - 0.012f}, {x, wall - 0.022f}});
  });
  for (float tx : {0.08f, 0.92f}) {
    Box(s, tx - 0.03f, tx + 0.03f, wall - 0.12f, G + 0.04f, brick, 0.01f);
    // The roof is 0.003 wider than the tower on each side, for a small eave.
    s.Fill(s.Body(green, wall - 0.2f, wall - 0.12f), [&](Mask& m) { m.Tri({tx - 0.033f, wall - 0.12f}, {tx + 0.033f, wall - 0.12f}, {tx, wall - 0.22f}); });
  }
  const float cx = 0.24f;
  // The gate tower is stacked from separate boxes, each starting where the previous one ends: wall
  // - 0.18, then wall - 0.32, then wall - 0.4, with the green roof on top. Changing one height
  // means shifting all the parts above it.
  Box(s, cx - 0.06f, cx + 0.06f, wall - 0.18f, G + 0.04f, brick, 0.012f);
  s.Fill(s.Dark(brick), [&](Mask& m) { m.Rect(cx - 0.025f, G - 0.02f, cx + 0.025f, G + 0.04f); m.Ellipse(cx, G - 0.02f, 0.025f, 0.02f); });
  // The upper band lies on the joint at wall - 0.18 where the tower steps in, and both bands stand
  // out 0.005 beyond the lower box.
  s.Fill(s.Lit(white), [&](Mask& m) { for (float y : {wall - 0.1f, wall - 0.18f}) m.Rect(cx - 0.065f, y, cx + 0.065f, y + 0.008f); });
  Box(s, cx - 0.045f, cx + 0.045f, wall - 0.32f, wall - 0.18f, brick, 0.01f);
  s.Fill(Hex(0x2A3A70), [&](Mask& m) { m.Circle(cx, wall - 0.25f, 0.03f); });
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Polyline(Arc(cx, wall - 0.25f, 0.03f, 0.03f, 0, 2 * kPi, 24), 0.004f);
    // The upright hand is 0.022 long, inside the face's radius of 0.03. The next line draws the
    // shorter hand, 0.016 to the right and 0.004 down, so the clock reads a little past three.
    m.Line({cx, wall - 0.25f}, {cx, wall - 0.272f}, 0.003f);
    m.Line({cx, wall - 0.25f}, {cx + 0.016f, wall - 0.246f}, 0.003f);
  });
  Box(s, cx - 0.03f, cx + 0.03f, wall - 0.4f, wall - 0.32f, white, 0.008f);
  s.Fill(s.Body(green, wall - 0.56f, wall - 0.4f), [&](Mask& m) { m.Tri({cx - 0.035f, wall - 0.4f}, {cx + 0.035f, wall - 0.4f}, {cx, wall - 0.56f}); });
  // The red star on top, glowing.
  s.Glow(Hex(0xFF5A5A), 0.6f, [&](Mask& m) { m.Circle(cx, wall - 0.58f, 0.03f); });
  s.Fill(Hex(0xFF4A4A), [&](Mask& m) {
    Pts star;
    // Ten points, 36 degrees apart, alternate between radius 0.017 and 0.007, which gives five
    // tips and five notches. The walk starts at 90 degrees and the sine is subtracted because y
    // grows downwards, so the first point, at wall - 0.597, is a tip pointing up.
    for (int i = 0; i < 10; ++i) {
      const float a = kPi / 2 + i * kPi / 5, r = i % 2 ? 0.007f : 0.017f;
      star.push_back({cx + r * std::cos(a), wall - 0.58f - r * std::sin(a)});
    }
    m.Poly(star);
  });
  // The Moskva in front, with the embankment's lamps.
  s.Water(G + 0.04f, Hex(0x2A3A6A), 0.65f);
  // The string of lamps runs 0.005 above the water's edge at G + 0.04 and is painted after the
  // water, so the river cannot cover it.
  Lights(s, {{-0.05f, G + 0.035f}, {1.05f, G + 0.035f}}, 24, Hex(0xFFD08A), 0.0022f);
}

// The palace is measured from base and top, while the column in the square is measured from G. The
// square starts at base, so it must be laid after the front and before the column that stands on
// it.
void WinterPalace(Scene& s) {
  const float G = s.G;
  const Col mint = Hex(0x8ACBB0), white = Hex(0xF4F2EC), gold = Hex(0xE0B850);
  const float base = G - 0.04f, top = base - 0.24f;
  // The long baroque front: two orders of white columns on mint green, statues on the roof.
  Box(s, -0.05f, 1.05f, top, base, mint);
  WindowGrid(s, -0.04f, top + 0.03f, 1.04f, base - 0.02f, 30, 2, 0.32f, true);
  s.Fill(s.Lit(white), [&](Mask& m) {
    // The columns stand 0.036 apart and are 0.008 wide. The upper order ends at base - 0.12 and
    // the lower begins at base - 0.11; the band drawn after the loop covers the break between
    // them.
    for (float x = -0.04f; x < 1.05f; x += 0.036f) {
      m.Rect(x - 0.004f, top + 0.02f, x + 0.004f, base - 0.12f);
      m.Rect(x - 0.004f, base - 0.11f, x + 0.004f, base);
    }
    m.Rect(-0.05f, base - 0.122f, 1.05f, base - 0.11f);
    m.Rect(-0.05f, top, 1.05f, top + 0.015f);
    // The statues keep the columns' pitch of 0.036 but start at -0.03 where the columns start at
    // -0.04, so each one stands 0.01 to the right of a column. If one pitch is altered, the two
    // rows drift apart along the front.
    for (float x = -0.03f; x < 1.05f; x += 0.036f) {
      m.Rect(x - 0.004f, top - 0.035f, x + 0.004f, top);
      // The head has a radius of 0.005 and is centred 0.005 above the body's top, so the two just
      // touch.
      m.Circle(x, top - 0.04f, 0.005f);
    }
  });
  // The pitch of 0.072 is twice that of the statues, with the same starting point, so a gold
  // ornament falls on every second statue.
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float x = -0.03f; x < 1.05f; x += 0.072f) m.Ellipse(x, top - 0.02f, 0.008f, 0.01f); }, 0.7f);
  Arcade(s, 0.38f, 0.62f, base - 0.1f, base, 3, mint, 0.6f);
  // Palace Square: the Alexander Column with its angel, the paving.
  Paving(s, base, Hex(0xD0CCC4));
  const float cx = 0.72f;
  // The column's foot is at G + 0.12, lower in the picture than the palace's base at G - 0.04,
  // which places it in front. It narrows from a half-width of 0.022 to 0.016 over a height of
  // 0.54.
  s.Fill(s.Round(Hex(0xC88A6A), cx - 0.02f, cx + 0.02f), [&](Mask& m) {
    m.Poly({{cx - 0.022f, G + 0.12f}, {cx + 0.022f, G + 0.12f}, {cx + 0.016f, G - 0.42f}, {cx - 0.016f, G - 0.42f}});
  });
  Box(s, cx - 0.05f, cx + 0.05f, G + 0.12f, G + 0.2f, Hex(0xB0A898), 0.012f);
  // The gilded panel leaves a margin of 0.01 at the sides and 0.02 above and below on the
  // pedestal, which is why it has to be painted after it.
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
  // The base is the same line at which the lake begins, and the water is painted after the range,
  // so the two meet without a strip between them.
  r.base = G;
  r.height = 0.16f;
  // Each pair is a position along x and a share of the height, so the peak at 0.7 with share 1.0
  // is the tallest and the one at 0.1 the lowest.
  r.peaks = {{0.1f, 0.6f}, {0.3f, 0.9f}, {0.5f, 0.7f}, {0.7f, 1.0f}, {0.9f, 0.75f}};
  r.depth = 0.55f;
  r.snow = 0.55f;
  r.rock = Hex(0x6A7A9A);
  Mountains(s, r);
  // The frozen lake: clear blue ice with white cracks, mirroring the sky.
  s.Water(G, Hex(0x4AA8D0), 0.35f);
  Mask& cracks = s.Borrow();
  // All nine cracks go into the one borrowed mask, which is then filled once.
  for (int i = 0; i < 9; ++i) {
    // y0 places the crack on the ice, 0.02 to 0.5 below the far shore. x0 is its middle; with ends
    // 0.3 to either side, a crack can run out of the picture, which is harmless.
    const float y0 = G + s.rng.Range(0.02f, 0.5f), x0 = s.rng.Uniform();
    Pts line = JaggedPath({{x0 - 0.3f, y0}, {x0, y0 + s.rng.Range(-0.05f, 0.05f)}, {x0 + 0.3f, y0 + s.rng.Range(-0.05f, 0.05f)}}, 0.06f, 3, s.rng);
    // The thickness grows with the distance from the far shore: about 0.0016 at y0 = G + 0.02 and
    // 0.003 at G + 0.5. Nearer cracks therefore look wider.
    cracks.Polyline(line, 0.0015f + 0.003f * (y0 - G));
  }
  s.canvas.Fill(cracks, Paint::Flat(Hex(0xF4FAFF)), 0.75f);
  // Pairs with the Borrow above the loop. It has to come after the fill, since the mask is still
  // being read there.
  s.Release();
  // Hummocks of turquoise ice pushed up.
  const Col ice = Hex(0x7AD0E0);
  for (int i = 0; i < 6; ++i) {
    // Both the position down the picture and the size z grow with i: the first hummock is at G +
    // 0.08 with z = 0.03, the last at G + 0.48 with z = 0.205. Counting upwards thus paints from
    // far to near, and near ice overlaps far ice.
    const float x = s.rng.Range(0.05f, 0.95f), y = G + 0.08f + 0.08f * i, z = 0.03f + 0.035f * i;
    // The outline is given in multiples of z, so the shape scales as a whole: 2z wide at the foot
    // and 1.6z high at its tallest point.
    const Pts shard{{x - z, y}, {x - z * 0.5f, y - z * 0.9f}, {x - z * 0.1f, y - z * 1.6f}, {x + z * 0.3f, y - z * 0.8f}, {x + z * 0.8f, y - z * 1.2f}, {x + z, y}};
    s.Fill(Paint::Vertical(y - z * 1.6f, s.Lit(Mix(ice, Hex(0xFFFFFF), 0.4f)), y, s.Front(ice)), [&](Mask& m) { m.Poly(shard); });
    // The shaded facet reuses two corners of the outline, the tip at x - 0.1z and the notch at x +
    // 0.3z. If the shard's shape changes, these have to follow or the shade will spill over its
    // edge.
    s.Fill(s.Shade(ice), [&](Mask& m) { m.Poly({{x - z * 0.1f, y - z * 1.6f}, {x + z * 0.3f, y - z * 0.8f}, {x + z * 0.2f, y}, {x - z * 0.15f, y}}); }, 0.6f);
    // A flat patch of snow, wider than the shard by 0.3z on each side, hides the straight cut
    // along its foot.
    s.Fill(Hex(0xF8FCFF), [&](Mask& m) { m.Ellipse(x, y, z * 1.3f, z * 0.15f); });
  }
  Snow(s, s.A - 0.06f);
}


// ---- Norway ---------------------------------------------------------------------------------

// A fjord wall: a steep mountainside dropping into the water, streaked with falls.
Pts FjordWall(Scene& s, float x0, float x1, float top, float base, bool left) {
  // The high end is at x0 for a left wall and at x1 for a right one; the other branch mirrors the
  // points. For x0 = -0.05, x1 = 0.42, top = G - 0.42 and base = G + 0.01, the slope passes
  // (0.185, G - 0.4) and breaks at about (0.326, G - 0.248) before it drops to the water.
  Pts p = left ? Pts{{x0, base}, {x0, top}, {x0 + (x1 - x0) * 0.5f, top + 0.02f}, {x1 - (x1 - x0) * 0.2f, top + (base - top) * 0.4f}, {x1, base}}
               : Pts{{x0, base}, {x0 + (x1 - x0) * 0.2f, top + (base - top) * 0.4f}, {x0 + (x1 - x0) * 0.5f, top + 0.02f}, {x1, top}, {x1, base}};
  // The roughening draws from the scene's random numbers, so adding or removing a wall shifts the
  // random details of what is painted after it.
  return JaggedPath(p, 0.025f, 4, s.rng);
}

// The layers go from far to near: peaks, walls, green slopes, falls, farm, then the water and the
// boats. The water comes late on purpose, because it trims the feet of the walls.
void Geirangerfjord(Scene& s) {
  const float G = s.G;
  // Snowy peaks at the head of the fjord, then the walls closing in, the Seven Sisters falling.
  Range far;
  far.base = G - 0.04f;
  far.height = 0.18f;
  far.peaks = {{0.3f, 0.7f}, {0.5f, 1.0f}, {0.7f, 0.8f}};
  far.depth = 0.55f;
  far.snow = 0.5f;
  Mountains(s, far);
  // The walls reach down to G + 0.01, slightly below the waterline at G. The water painted later
  // covers that excess, so their roughened lower edge never shows as a gap.
  const Pts left = FjordWall(s, -0.05f, 0.42f, G - 0.42f, G + 0.01f, true);
  const Pts right = FjordWall(s, 0.55f, 1.05f, G - 0.48f, G + 0.01f, false);
  Rock(s, left, Hex(0x4E5A5A), 8);
  Rock(s, right, Hex(0x505C58), 8);
  // The grassy lower slopes are drawn over the rock at 0.7, and they end at G + 0.01 like the
  // walls, for the same reason.
  s.Fill(s.Front(Hex(0x4E7A4A)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, G - 0.1f}, {0.2f, G - 0.14f}, {0.38f, G - 0.02f}, {0.42f, G + 0.01f}, {-0.05f, G + 0.01f}}, 3)); m.Poly(Smooth({{0.58f, G + 0.01f}, {0.62f, G - 0.08f}, {0.8f, G - 0.16f}, {1.05f, G - 0.12f}, {1.05f, G + 0.01f}}, 3)); }, 0.7f);
  // The Seven Sisters: thin ribbons of water wavering down the wall.
  s.Fill(s.Lit(Hex(0xF4F8FC)), [&](Mask& m) {
    for (int i = 0; i < 7; ++i) {
      // The seven falls stand 0.028 apart, from 0.68 to 0.848, on the right-hand wall. i % 3
      // lowers their starting points in turn by 0, 0.012 and 0.024, so that the tops do not form a
      // straight line.
      const float x = 0.68f + 0.028f * i;
      m.Polyline(JaggedPath({{x, G - 0.32f + 0.012f * (i % 3)}, {x - 0.01f, G - 0.15f}, {x - 0.005f, G - 0.01f}}, 0.03f, 3, s.rng), 0.004f);
    }
  }, 0.9f);
  // The x values are those of the falls' lower ends: each ribbon finishes 0.005 to the left of its
  // start, and 0.68 - 0.005 gives the 0.675 used here. The number of sprays and the pitch have to
  // match the loop above.
  for (int i = 0; i < 7; ++i) Spray(s, 0.675f + 0.028f * i, G - 0.01f, 0.012f, 0.006f, 0.5f);
  // A farm on a ledge, the fjord's deep green water, a cruise ship, a kayak.
  Box(s, 0.12f, 0.17f, G - 0.18f, G - 0.14f, s.pal.accent, 0.005f);
  Roof(s, 0.12f, 0.17f, G - 0.18f, 0.02f, Hex(0x5A6A4A), RoofKind::Gable);
  s.Water(G, Hex(0x2E5A5A), 0.7f);
  BoatAt(s, Boat::Ferry, 0.48f, G + 0.1f, 0.16f, Hex(0xF2F2F0));
  BoatAt(s, Boat::Canoe, 0.3f, G + 0.3f, 0.14f, Hex(0xE8C23A));
}

// The view looks down, so the rock begins below G and runs to the lower edge. The water is laid
// first, and then the far wall and the rock are painted over it, leaving the fjord visible between
// them.
void Preikestolen(Scene& s) {
  const float G = s.G;
  // The Pulpit Rock: a square table of granite 600 metres over the Lysefjord.
  Range hills;
  hills.base = G + 0.02f;
  hills.height = 0.16f;
  hills.peaks = {{0.2f, 0.8f}, {0.5f, 0.6f}, {0.8f, 1.0f}};
  hills.depth = 0.55f;
  hills.rock = Hex(0x6A7A7A);
  Mountains(s, hills);
  s.Water(G + 0.02f, Hex(0x3A6A7A), 0.55f);
  // This wall is taken down to s.A + 0.01 and not to the waterline, since it continues past the
  // viewer.
  const Pts farWall = FjordWall(s, 0.62f, 1.05f, G - 0.2f, s.A + 0.01f, false);
  Rock(s, farWall, Hex(0x5A6662), 6);
  // The rock: flat top, sheer front face split by the crack, the crowds at its edge.
  const Col granite = Hex(0x8A8A84);
  const Pts top{{-0.05f, G + 0.05f}, {0.48f, G + 0.02f}, {0.56f, G + 0.06f}, {0.1f, G + 0.1f}};
  s.Fill(s.Lit(granite), [&](Mask& m) { m.Poly(top); });
  // The face shares the front edge of the flat top, from (0.1, G + 0.1) to (0.56, G + 0.06). The
  // face is roughened while the top is straight, and painting the face second lets its edge decide
  // the line.
  const Pts face = JaggedPath({{0.1f, G + 0.1f}, {0.56f, G + 0.06f}, {0.54f, G + 0.4f}, {0.5f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}, {-0.05f, G + 0.12f}}, 0.015f, 3, s.rng);
  s.Fill(Paint::Vertical(G + 0.06f, s.Front(granite), s.A, s.Shade(granite)), [&](Mask& m) { m.Poly(face); });
  // Eight cracks start 0.05 apart between 0.12 and 0.47, inside the face, and lean 0.02 to the
  // left on their way down.
  s.Fill(s.Shade(granite), [&](Mask& m) { for (int i = 0; i < 8; ++i) m.Polyline(Jagged({0.12f + 0.05f * i, G + 0.1f}, {0.1f + 0.05f * i, s.A}, 0.06f, 3, s.rng), 0.003f); }, 0.5f);
  s.Fill(s.Dark(granite), [&](Mask& m) { m.Polyline(Jagged({0.4f, G + 0.035f}, {0.48f, G + 0.06f}, 0.2f, 3, s.rng), 0.003f); });
  const Col jackets[] = {Hex(0xE84A4A), Hex(0x3A7AD0), Hex(0xF2C23A), Hex(0x5AB86A)};
  // The figures climb with the edge they stand on: 0.04 to the right and 0.005 up for each step,
  // from G + 0.065 to G + 0.03. With four jackets for eight people, each colour appears twice.
  for (int i = 0; i < 8; ++i) {
    const float x = 0.12f + 0.04f * i, y = G + 0.065f - 0.005f * i;
    // A figure is built upwards from its feet at y: legs for 0.006, the body up to 0.018, then the
    // head just above it.
    s.Fill(s.Front(jackets[i % 4]), [&](Mask& m) { m.Rect(x - 0.004f, y - 0.018f, x + 0.004f, y - 0.006f); m.Circle(x, y - 0.022f, 0.0035f); m.Rect(x - 0.003f, y - 0.006f, x + 0.003f, y); });
  }
  // The trail's rocks and birches in front.
  Rock(s, JaggedPath({{0.5f, s.A + 0.01f}, {0.62f, s.A - 0.16f}, {0.85f, s.A - 0.2f}, {1.05f, s.A - 0.14f}, {1.05f, s.A + 0.01f}}, 0.03f, 3, s.rng), Hex(0x7A7A72), 4);
  // The tree stands at s.A - 0.16, on the rocks just painted, so it has to come after them.
  TreeAt(s, Tree::Round, 0.86f, s.A - 0.16f, 0.26f, Hex(0x6A9A4A));
}

// The hill and the pale town behind come first, then the row of gabled houses from left to right,
// then the quay, which covers the line where the houses meet the ground.
void Bryggen(Scene& s) {
  const float G = s.G;
  // Mount Floyen behind Bergen, then the Hanseatic wharf: tall wooden gables in ochre and red.
  Hills(s, G - 0.16f, 0.2f, 0.9f, 0.5f, Hex(0x4E7A4A), 0.45f);
  Houses(s, -0.05f, 1.05f, G - 0.14f, 0.04f, 0.07f, {Hex(0xF2EEE4), Hex(0xE8DCC4)}, Hex(0x6A6A70), 0.45f, true);
  const Col colours[] = {Hex(0xC8403A), Hex(0xE8B84A), Hex(0xF2EEE4), Hex(0xD86A3A), Hex(0xE8D8A0), Hex(0xB8503E), Hex(0xF0C870)};
  float x = -0.04f;
  // The loop is steered by x and not by i, which serves to pick the colour. Widths of 0.1 to 0.13
  // plus a gap of 0.002 need between 9 and 11 houses to pass 1.05, so the colour index has to wrap
  // around its seven entries.
  for (int i = 0; x < 1.05f; ++i) {
    const float w = s.rng.Range(0.1f, 0.13f), h = s.rng.Range(0.2f, 0.26f);
    const Col c = colours[i % 7];
    Box(s, x, x + w, G - h, G, c);
    s.Fill(s.Shade(c), [&](Mask& m) { for (float xx = x + 0.008f; xx < x + w; xx += 0.012f) m.Rect(xx, G - h, xx + 0.0015f, G); }, 0.5f);
    // The gable is three quarters as high as the house is wide, so a house of 0.12 gets 0.09. It
    // overhangs 0.004 on each side and starts 0.002 below the wall's top to close the joint.
    s.Fill(s.Front(c), [&](Mask& m) { m.Tri({x - 0.004f, G - h + 0.002f}, {x + w + 0.004f, G - h + 0.002f}, {x + w / 2, G - h - w * 0.75f}); });
    // The same three points as the gable, but as an open line: the two slopes get a white edge and
    // the eaves do not.
    s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) { m.Polyline({{x - 0.004f, G - h + 0.002f}, {x + w / 2, G - h - w * 0.75f}, {x + w + 0.004f, G - h + 0.002f}}, 0.003f); });
    // Windows and door are placed as shares of the house's own w and h, so they fit whatever size
    // was drawn. The windows end at 0.3h and the door reaches up to 0.22h, which keeps them clear
    // of each other.
    WindowGrid(s, x + w * 0.15f, G - h * 0.9f, x + w * 0.85f, G - h * 0.3f, 3, 3, 0.35f, false);
    s.Fill(s.Dark(c), [&](Mask& m) { m.Rect(x + w * 0.4f, G - h * 0.22f, x + w * 0.6f, G); });
    // The gap of 0.002 leaves a sliver between neighbours, which separates houses whose colours
    // are close.
    x += w + 0.002f;
  }
  // The quay, the harbour, an old sailing ship.
  s.Fill(s.Front(Hex(0x6A6A6A)), [&](Mask& m) { m.Rect(-0.05f, G, 1.05f, G + 0.025f); });
  s.Water(G + 0.025f, Hex(0x2E5A78), 0.65f);
  const float sx = 0.55f, sy = G + 0.2f;
  // The hull is wider at deck level than at the waterline. The masts stand on the deck at sy -
  // 0.04 and reach sy - 0.3; their three offsets are repeated for the sails on the next line and
  // have to stay the same in both.
  s.Fill(s.Front(Hex(0x3A2A24)), [&](Mask& m) { m.Poly({{sx - 0.2f, sy - 0.04f}, {sx + 0.22f, sy - 0.04f}, {sx + 0.16f, sy}, {sx - 0.16f, sy}}); for (float mx : {-0.1f, 0.02f, 0.12f}) m.Line({sx + mx, sy - 0.04f}, {sx + mx, sy - 0.3f}, 0.004f); });
  // Each mast carries three sails, 0.06 high at a pitch of 0.07. The lower edge shrinks from a
  // half-width of 0.045 to 0.039 and 0.033 going up, and the highest sail ends at sy - 0.28, just
  // under the masthead.
  s.Fill(s.Lit(Hex(0xF2ECDC)), [&](Mask& m) { for (float mx : {-0.1f, 0.02f, 0.12f}) for (int k = 0; k < 3; ++k) m.Poly({{sx + mx - 0.045f + 0.006f * k, sy - 0.08f - 0.07f * k}, {sx + mx + 0.045f - 0.006f * k, sy - 0.08f - 0.07f * k}, {sx + mx + 0.04f - 0.006f * k, sy - 0.14f - 0.07f * k}, {sx + mx - 0.04f + 0.006f * k, sy - 0.14f - 0.07f * k}}); });
}

// The northern lights are painted before the peaks, so that the mountains cut into them and the
// glow stays in the sky.
void Lofoten(Scene& s) {
  const float G = s.G;
  // Under the northern lights: jagged peaks out of the sea, red fishermen's cabins on stilts.
  Aurora(s, G * 0.35f, 0.12f, Hex(0x4AFF9A), Hex(0x8A6AFF));
  Range peaks;
  peaks.base = G;
  peaks.height = 0.36f;
  peaks.peaks = {{0.08f, 0.6f}, {0.25f, 1.0f}, {0.38f, 0.55f}, {0.55f, 0.85f}, {0.72f, 0.5f}, {0.9f, 0.7f}};
  peaks.depth = 0.3f;
  peaks.snow = 0.5f;
  peaks.rock = Hex(0x3A4A5A);
  // A roughness is set here to give a broken skyline; several other scenes leave this field at its
  // default.
  peaks.rough = 0.07f;
  Mountains(s, peaks);
  s.Water(G, Hex(0x1E3A5A), 0.75f);
  // The rorbuer: red cabins on wooden piles at the water's edge, a yellow one, lit windows.
  for (int i = 0; i < 6; ++i) {
    // The cabins are 0.1 wide and 0.15 apart, which leaves gaps of 0.05. i % 2 sets every second
    // one 0.008 lower, so the row does not look ruled.
    const float x = 0.08f + 0.15f * i, base = G + 0.1f + 0.008f * (i % 2), w = 0.1f;
    const Col c = i == 3 ? Hex(0xE8B84A) : Hex(0xB8302A);
    // Four piles at a pitch of 0.026 fill the stretch from x + 0.01 to x + 0.093, which stays
    // under the 0.1 width of the cabin. They hang from base, so they follow the cabin's small
    // shift in height.
    s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { for (int k = 0; k < 4; ++k) m.Rect(x + 0.01f + 0.026f * k, base, x + 0.015f + 0.026f * k, base + 0.05f); });
    Box(s, x, x + w, base - 0.06f, base, c);
    Roof(s, x, x + w, base - 0.06f, 0.04f, Hex(0x3A4A3A), RoofKind::Gable);
    WindowGrid(s, x + 0.01f, base - 0.05f, x + w - 0.01f, base - 0.01f, 3, 1, 0.4f, false, 0.9f);
  }
  // The jetty is painted after the cabins and crosses in front of them, tying the separate huts
  // together at their feet.
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Rect(-0.05f, G + 0.1f, 1.05f, G + 0.11f); });
  // Racks of drying cod on the rocks in front.
  Rock(s, JaggedPath({{-0.05f, s.A - 0.12f}, {0.4f, s.A - 0.16f}, {0.7f, s.A - 0.12f}, {1.05f, s.A - 0.15f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 0.02f, 3, s.rng), Hex(0x3A3A44), 4);
  s.Fill(s.Front(Hex(0x4A3A30)), [&](Mask& m) {
    // A rack has two legs that lean inwards by 0.08 and a pole across them. At the pole's height
    // the legs are at about x + 0.065 and x + 0.235, so the pole, from x + 0.06 to x + 0.24,
    // reaches slightly past both.
    for (float x : {0.15f, 0.55f}) { m.Line({x, s.A - 0.14f}, {x + 0.08f, s.A - 0.3f}, 0.005f); m.Line({x + 0.3f, s.A - 0.14f}, {x + 0.22f, s.A - 0.3f}, 0.005f); m.Line({x + 0.06f, s.A - 0.27f}, {x + 0.24f, s.A - 0.27f}, 0.004f); }
  });
  // Eight fish hang 0.022 apart between the legs. Their centres lie at s.A - 0.24 and their
  // half-height is 0.025, so they end just below the pole at s.A - 0.27. The two x values are
  // those of the racks.
  s.Fill(s.Front(Hex(0x8A7A6A)), [&](Mask& m) { for (float x : {0.15f, 0.55f}) for (int k = 0; k < 8; ++k) m.Ellipse(x + 0.07f + 0.022f * k, s.A - 0.24f, 0.006f, 0.025f); });
}

// ---- Sweden ---------------------------------------------------------------------------------

void StockholmCityHall(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xA8503A);
  s.Water(G, Hex(0x3A6A98), 0.6f);
  // The red brick hall on the water, its tall square tower with the three gold crowns.
  const float base = G, cx = 0.72f;
  Box(s, 0.1f, 0.68f, base - 0.14f, base, brick, 0.015f);
  Arcade(s, 0.12f, 0.66f, base - 0.07f, base, 9, brick, 0.55f);
  WindowGrid(s, 0.12f, base - 0.13f, 0.66f, base - 0.08f, 14, 1, 0.3f, true);
  Roof(s, 0.1f, 0.68f, base - 0.14f, 0.04f, Hex(0x5A8A7A), RoofKind::Hip);
  Box(s, cx - 0.055f, cx + 0.055f, base - 0.46f, base, brick, 0.015f);
  WindowGrid(s, cx - 0.04f, base - 0.44f, cx + 0.04f, base - 0.2f, 2, 6, 0.15f, true);
  // The cornice overlaps the top of the shaft at base - 0.46 and meets the next storey at base -
  // 0.47, so it hides the joint between them.
  s.Fill(s.Lit(Hex(0xE8DCC4)), [&](Mask& m) { m.Rect(cx - 0.06f, base - 0.47f, cx + 0.06f, base - 0.455f); });
  Box(s, cx - 0.04f, cx + 0.04f, base - 0.52f, base - 0.47f, Hex(0x5A8A7A), 0.008f);
  s.Fill(s.Front(Hex(0x5A8A7A)), [&](Mask& m) { m.Poly(Smooth({{cx - 0.04f, base - 0.52f}, {cx - 0.025f, base - 0.56f}, {cx, base - 0.6f}, {cx + 0.025f, base - 0.56f}, {cx + 0.04f, base - 0.52f}}, 3)); m.Rect(cx - 0.004f, base - 0.64f, cx + 0.004f, base - 0.6f); });
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) {
    for (int k = 0; k < 3; ++k) {
      // The crowns are stacked at a pitch of 0.02, and each is at most 0.012 high, which leaves
      // clear sky between them.
      const float y = base - 0.66f - 0.02f * k, w = 0.012f;
      // The upper edge runs through three points, the middle one at 0.012 and the outer ones at
      // 0.008, with dips to 0.004 in between. That zigzag is what makes the shape read as a crown
      // at this size.
      m.Poly({{cx - w, y}, {cx + w, y}, {cx + w, y - 0.008f}, {cx + w * 0.5f, y - 0.004f}, {cx, y - 0.012f}, {cx - w * 0.5f, y - 0.004f}, {cx - w, y - 0.008f}});
    }
  });
  Box(s, 0.04f, 0.12f, base - 0.1f, base, brick);
  Dome(s, 0.08f, base - 0.1f, 0.035f, 0.04f, Hex(0x5A8A7A), 0, {}, 0.012f);
  // Riddarholmen's spire far off, a ferry, the lake's gulls.
  s.Fill(s.Far(s.Front(Hex(0x5A6A7A)), 0.5f), [&](Mask& m) { m.Rect(0.3f, G - 0.2f, 0.32f, G - 0.14f); m.Tri({0.3f, G - 0.2f}, {0.32f, G - 0.2f}, {0.31f, G - 0.3f}); });
  BoatAt(s, Boat::Ferry, 0.35f, G + 0.16f, 0.14f, Hex(0xF2F2F0));
  Birds(s, 0.4f, G - 0.5f, 5, 0.012f);
}

void GamlaStan(Scene& s) {
  const float G = s.G;
  // Stortorget at night: the tall narrow houses in ochre, red and green, lamp light on the cobbles.
  const Col colours[] = {Hex(0xD8702E), Hex(0xE8C040), Hex(0xB8302A), Hex(0x8AA86A), Hex(0xE8B0A0), Hex(0xC8A060)};
  float x = -0.04f;
  // As on a street of uneven plots, x decides when to stop. Widths of 0.12 to 0.16 plus 0.003 give
  // 7 to 9 houses, more than the six colours, hence the wrap-around.
  for (int i = 0; x < 1.05f; ++i) {
    const float w = s.rng.Range(0.12f, 0.16f), h = s.rng.Range(0.3f, 0.4f);
    const Col c = colours[i % 6];
    Box(s, x, x + w, G - h, G + 0.02f, c);
    // The stepped gable is three stacked rectangles with a common foot. Step k is drawn in by
    // 0.12w on each side per step and reaches 0.18w(k + 1) above the wall. For w = 0.15 the widths
    // are 0.15, 0.114 and 0.078 and the heights 0.027, 0.054 and 0.081.
    s.Fill(s.Body(c, G - h - w * 0.6f, G - h), [&](Mask& m) { for (int k = 0; k < 3; ++k) m.Rect(x + w * 0.12f * k, G - h - w * 0.18f * (k + 1), x + w - w * 0.12f * k, G - h + 0.001f); });
    WindowGrid(s, x + w * 0.1f, G - h + 0.02f, x + w * 0.9f, G - 0.04f, 3, 5, 0.3f, false, 0.8f);
    // Door and house both end at G + 0.02, where the paving begins. The paving is laid later, so
    // the three have to agree on that line.
    s.Fill(s.Dark(c), [&](Mask& m) { m.Rect(x + w * 0.38f, G - 0.04f, x + w * 0.62f, G + 0.02f); });
    x += w + 0.003f;
  }
  // The cobbled square, the well, lanterns, snow beginning.
  Paving(s, G + 0.02f, Hex(0x5A5468));
  // A wide, flat glow lies over the cobbles and must follow the paving to be seen.
  s.Glow(Hex(0xFFC880), 0.35f, [&](Mask& m) { m.Ellipse(0.5f, G + 0.1f, 0.6f, 0.12f, false, 0.1f); });
  const float wx = 0.5f, wy = G + 0.2f;
  // The well is assembled upwards from wy: basin, rim, pillar, and a cap at the top.
  s.Fill(s.Front(Hex(0x6A6470)), [&](Mask& m) { m.Rect(wx - 0.06f, wy - 0.08f, wx + 0.06f, wy); m.Rect(wx - 0.07f, wy - 0.09f, wx + 0.07f, wy - 0.08f); m.Rect(wx - 0.01f, wy - 0.2f, wx + 0.01f, wy - 0.09f); m.Ellipse(wx, wy - 0.2f, 0.03f, 0.015f); });
  for (float lx : {0.15f, 0.85f}) {
    s.Fill(s.Dark(Hex(0x2A2A2A)), [&](Mask& m) { m.Rect(lx - 0.004f, G + 0.05f, lx + 0.004f, G + 0.3f); });
    s.Glow(Hex(0xFFD08A), 0.8f, [&](Mask& m) { m.Ellipse(lx, G + 0.05f, 0.02f, 0.022f, false, 0.012f); });
  }
  // Falling snow is the last layer, so it passes in front of the lamps and the houses. Scaling y
  // by s.A spreads the flakes over the full range of heights.
  s.Fill(Hex(0xF8FAFC), [&](Mask& m) { for (int i = 0; i < 80; ++i) m.Circle(s.rng.Uniform(), s.rng.Uniform() * s.A, 0.0018f); }, 0.7f);
}

// The tower's twist is imitated with flat shapes: each block is shifted sideways and its two
// visible faces change their share of the width as the angle a grows with height.
void TurningTorso(Scene& s) {
  const float G = s.G;
  s.Water(G + 0.04f, Hex(0x3A6A98), 0.55f);
  // The Oresund bridge far off, then the twisting tower: nine cubes turning as it rises.
  s.Fill(s.Far(s.Front(Hex(0x8A90A0)), 0.6f), [&](Mask& m) {
    m.Rect(0.55f, G + 0.02f, 1.05f, G + 0.026f);
    for (float x : {0.7f, 0.9f}) { m.Rect(x, G - 0.08f, x + 0.006f, G + 0.02f); m.Line({x + 0.003f, G - 0.08f}, {x - 0.08f, G + 0.02f}, 0.001f); m.Line({x + 0.003f, G - 0.08f}, {x + 0.08f, G + 0.02f}, 0.001f); }
  });
  Skyline(s, -0.02f, 0.4f, G + 0.04f, 0.03f, 0.08f, 0.45f, false, 0.03f, 0.05f);
  const Col white = Hex(0xF2F4F6), glass = Hex(0x7A8AA0);
  const float cx = 0.5f, base = G + 0.04f, h = 0.72f;
  const int cubes = 9;
  for (int i = 0; i < cubes; ++i) {
    // Nine blocks share the height of 0.72, 0.08 each. The 0.006 added to the upper edge opens a
    // slit between blocks, so the first runs from base to base - 0.074.
    const float a = 0.1f * i, y1 = base - h * i / cubes, y0 = base - h * (i + 1) / cubes + 0.006f;
    // The sideways shift goes from about -0.028 at the lowest block through 0 at i = 4 to about
    // +0.028 at the highest. The spine further down repeats this formula, and the two have to be
    // changed together.
    const float w = 0.17f, shift = 0.05f * std::sin(a * 1.5f - 0.6f);
    // wl and wr are the parts left and right of the axis and add up to w, so the turning alters
    // the balance but never the width. The left part falls from 0.136 at i = 0 to about 0.12 at i
    // = 8.
    const float wl = w * (0.5f + 0.3f * std::cos(a)), wr = w - wl;
    s.Fill(s.Front(glass), [&](Mask& m) { m.Rect(cx + shift - wl, y0, cx + shift + wr, y1); });
    // The bright face narrows with the cosine of the angle, from 0.0595 to about 0.041, as if it
    // turned away from the viewer.
    s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(cx + shift - wl, y0, cx + shift - wl + w * 0.35f * std::cos(a), y1); });
    // The window strips start at 0.4w, and the bright face is at most 0.35w wide, so the two never
    // overlap. Four strips divide the block's height, each filling 0.4 of its quarter.
    s.Fill(s.Window(), [&](Mask& m) { for (int k = 0; k < 4; ++k) m.Rect(cx + shift - wl + w * 0.4f, y0 + (y1 - y0) * (k + 0.2f) / 4, cx + shift + wr - 0.005f, y0 + (y1 - y0) * (k + 0.6f) / 4); }, 0.6f);
  }
  // The steel spine on one side, gulls, the harbour promenade.
  s.Fill(s.Lit(Hex(0xD8DCE4)), [&](Mask& m) { Pts spine; for (int i = 0; i <= cubes; ++i) { const float a = 0.1f * i; spine.push_back({cx + 0.05f * std::sin(a * 1.5f - 0.6f) + 0.1f, base - h * i / cubes}); } m.Polyline(spine, 0.006f); });
  s.Fill(s.Front(Hex(0xB8B0A0)), [&](Mask& m) { m.Rect(-0.02f, s.A - 0.1f, 1.02f, s.A + 0.01f); });
  Paving(s, s.A - 0.1f, Hex(0xC8C0B0));
  Birds(s, 0.3f, G - 0.5f, 4, 0.012f);
  BoatAt(s, Boat::Sail, 0.78f, G + 0.2f, 0.09f, Hex(0xF2F2F0));
}

// The snow is laid from the horizon down, and the lake is then painted into it as a strip with an
// end of its own, so there is snow on both shores. The birches, the cabin and the tracks belong to
// the near shore.
void Abisko(Scene& s) {
  const float G = s.G;
  // The aurora over the Lapporten pass and the frozen lake.
  Aurora(s, G * 0.3f, 0.14f, Hex(0x4AFF9A), Hex(0x4AD0FF));
  Aurora(s, G * 0.55f, 0.08f, Hex(0x8AFF6A), Hex(0xC86AFF));
  Range lap;
  lap.base = G;
  lap.height = 0.2f;
  // The low values between 0.45 and 0.55, flanked by 0.95 and 1.0, form the broad dip of the pass.
  // The small roughness set below keeps its outline smooth.
  lap.peaks = {{0.1f, 0.5f}, {0.3f, 0.95f}, {0.45f, 0.4f}, {0.5f, 0.35f}, {0.55f, 0.4f}, {0.7f, 1.0f}, {0.9f, 0.55f}};
  lap.depth = 0.35f;
  lap.snow = 0.6f;
  lap.rock = Hex(0x3A4A5A);
  lap.rough = 0.02f;
  Mountains(s, lap);
  Snow(s, G);
  // The fourth argument stops the lake at G + 0.2; without it the water would take the place of
  // the near shore as well.
  s.Water(G + 0.04f, Hex(0x2A3A5A), 0.55f, G + 0.2f);
  // Birches bent under snow, a red cabin with a lit window, a sled's tracks.
  for (int i = 0; i < 8; ++i) {
    // The height depends on where the tree stands: a birch at G + 0.22 is about 0.11 high, one at
    // G + 0.52 about 0.31. Position and size together give the depth.
    const float x = s.rng.Uniform(), base = G + 0.22f + s.rng.Range(0.0f, 0.3f), h = 0.1f + 0.2f * (base - G - 0.2f) / 0.3f;
    s.Fill(s.Front(Hex(0xE8E4DC)), [&](Mask& m) { m.Polyline(Smooth({{x, base}, {x + 0.01f, base - h * 0.5f}, {x - 0.005f, base - h}}, 3), 0.005f + 0.006f * h); });
    // Dark marks at 0.2, 0.4, 0.6 and 0.8 of the trunk's height, which tell the bark from plain
    // snow-white sticks.
    s.Fill(s.Front(Hex(0x2A2A30)), [&](Mask& m) { for (int k = 0; k < 4; ++k) m.Rect(x - 0.003f, base - h * (0.2f + 0.2f * k), x + 0.004f, base - h * (0.2f + 0.2f * k) + 0.003f); });
  }
  Box(s, 0.62f, 0.76f, s.A - 0.22f, s.A - 0.14f, Hex(0xB8302A), 0.01f);
  Roof(s, 0.61f, 0.77f, s.A - 0.22f, 0.05f, Hex(0xF2F4F8), RoofKind::Gable);
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(0.66f, s.A - 0.2f, 0.69f, s.A - 0.17f); });
  // The light falls on the snow just below the cabin's foot at s.A - 0.14, and its centre at 0.675
  // is the middle of the window, so the glow seems to come from it.
  s.Glow(Hex(0xFFC870), 0.4f, [&](Mask& m) { m.Ellipse(0.675f, s.A - 0.12f, 0.06f, 0.02f, false, 0.02f); });
  // The two runners' tracks are 0.03 apart in front and close in on each other towards the cabin,
  // which lets them recede over the snow.
  s.Fill(s.Shade(Hex(0xC8D4E8)), [&](Mask& m) { m.Polyline(Smooth({{0.2f, s.A}, {0.4f, s.A - 0.08f}, {0.6f, s.A - 0.13f}}, 4), 0.004f); m.Polyline(Smooth({{0.23f, s.A}, {0.42f, s.A - 0.075f}, {0.6f, s.A - 0.125f}}, 4), 0.004f); }, 0.6f);
}

// ---- Switzerland ----------------------------------------------------------------------------

void Matterhorn(Scene& s) {
  const float G = s.G;
  // The horn: its crooked summit leaning east, the north face in shadow, snow on its ledges.
  Range sides;
  sides.base = G;
  sides.height = 0.16f;
  // Two peaks stand at each side and nothing between 0.25 and 0.78, where the horn goes. Their
  // shares stay at 0.8 or less, so they do not compete with it.
  sides.peaks = {{0.08f, 0.7f}, {0.25f, 0.4f}, {0.78f, 0.5f}, {0.95f, 0.8f}};
  sides.depth = 0.55f;
  sides.snow = 0.6f;
  Mountains(s, sides);
  // The Hornli ridge runs long on the left, the north face drops steep and hollow on the
  // right, the summit hooks over to the left.
  const Pts horn = JaggedPath({{0.12f, G + 0.02f}, {0.26f, G - 0.1f}, {0.38f, G - 0.26f}, {0.46f, G - 0.42f}, {0.5f, G - 0.5f}, {0.53f, G - 0.52f}, {0.56f, G - 0.5f},
                               {0.58f, G - 0.44f}, {0.61f, G - 0.3f}, {0.66f, G - 0.2f}, {0.76f, G - 0.1f}, {0.9f, G + 0.02f}},
                              0.012f, 4, s.rng);
  const Col rock = Hex(0x5A5A66);
  s.Fill(Paint::Vertical(G - 0.5f, s.Lit(Mix(rock, Hex(0xF0B898), 0.35f)), G, s.Front(rock)), [&](Mask& m) { m.Poly(horn); });
  // This mask keeps the horn's outline as the stencil for the two clips below and is never filled
  // itself.
  Mask& shape = s.Borrow();
  shape.Poly(horn);
  Mask& shade = s.Borrow();
  // The polygon's left side runs down the summit line near x = 0.53, and the rest goes far past
  // the mountain. The exact outer edge does not matter, because the clip on the next line trims
  // it.
  shade.Poly({{0.53f, G - 0.54f}, {0.52f, G - 0.3f}, {0.56f, G + 0.05f}, {1.0f, G + 0.05f}, {1.0f, G - 0.55f}});
  shade.Within(shape);
  s.canvas.Fill(shade, Paint::Flat(s.Shade(rock)), 0.85f);
  Mask& snow = s.Borrow();
  for (int i = 0; i < 22; ++i) {
    // Both the spread and the length of the snow patches grow on the way down. The first may lie
    // 0.024 to either side of 0.52, the last about 0.125, so they follow the widening mountain and
    // few are lost to the clip.
    const float y = G - 0.45f + 0.021f * i, x = 0.52f + s.rng.Range(-0.12f, 0.12f) * (0.2f + 0.04f * i);
    snow.Ellipse(x, y, 0.02f + 0.003f * i, 0.004f);
  }
  snow.Polyline(Jagged({0.55f, G - 0.5f}, {0.36f, G - 0.2f}, 0.08f, 4, s.rng), 0.006f);
  // The clip has to come after the last shape is added and before the fill. A patch added later
  // would hang in the sky beside the ridge.
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Lit(Hex(0xF6F8FC))), 0.9f);
  // Three masks were borrowed, so three releases follow. They wait until here because the outline
  // is needed for both clips.
  s.Release();
  s.Release();
  s.Release();
  // The Riffelsee mirrors it; meadow flowers and an old larch in front.
  Land(s, G, Hex(0x7A9A6A), Hex(0x5A7A50), G + 0.06f);
  // The lake is a strip from G + 0.06 to G + 0.24. The meadow behind ends where it begins and the
  // lawn in front starts where it ends, so the three share their borders.
  s.Water(G + 0.06f, Hex(0x3A5A7A), 0.75f, G + 0.24f);
  Lawn(s, G + 0.24f, Hex(0x7AA858));
  // The flowers begin 0.02 below the lawn's edge, which keeps them out of the water.
  s.Fill(s.Lit(Hex(0xF2F2F0)), [&](Mask& m) { for (int i = 0; i < 50; ++i) m.Circle(s.rng.Uniform(), G + 0.26f + s.rng.Range(0.0f, 0.4f), 0.004f); });
  s.Fill(s.Lit(Hex(0x8A6AD8)), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Circle(s.rng.Uniform(), G + 0.3f + s.rng.Range(0.0f, 0.4f), 0.005f); });
  TreeAt(s, Tree::Pine, 0.1f, s.A - 0.02f, 0.44f, Hex(0x4E6A3A));
}

// The castle's base is 0.1 below the horizon line G, so it stands out in the lake. For that reason
// the water has to be painted before the rock and the walls.
void ChillonCastle(Scene& s) {
  const float G = s.G;
  // Lake Geneva, the Alps of Savoy across it, the castle on its rock at the water's edge.
  Range alps;
  alps.base = G;
  alps.height = 0.22f;
  alps.peaks = {{0.1f, 0.6f}, {0.3f, 1.0f}, {0.55f, 0.7f}, {0.8f, 0.9f}};
  alps.depth = 0.6f;
  alps.snow = 0.45f;
  Mountains(s, alps);
  s.Water(G, Hex(0x3A7A9A), 0.6f);
  const Col stone = Hex(0xD8CCB4), roof = Hex(0xA8503A);
  const float base = G + 0.1f;
  // The rock's top at base - 0.03 is higher than the foot of the walls at base - 0.02. The walls,
  // painted second, thus sit slightly into the rock and leave no gap.
  Rock(s, Smooth({{0.1f, base + 0.02f}, {0.15f, base - 0.03f}, {0.85f, base - 0.03f}, {0.9f, base + 0.02f}}, 3), Hex(0x8A8478), 3);
  Box(s, 0.14f, 0.86f, base - 0.14f, base - 0.02f, stone, 0.015f);
  WindowGrid(s, 0.16f, base - 0.12f, 0.84f, base - 0.05f, 12, 1, 0.2f, true);
  // The two roofs leave 0.4 to 0.55 free, the stretch in which the keep, from 0.42 to 0.54, rises
  // through.
  Roof(s, 0.14f, 0.4f, base - 0.14f, 0.06f, roof, RoofKind::Hip);
  Roof(s, 0.55f, 0.86f, base - 0.14f, 0.06f, roof, RoofKind::Hip);
  Box(s, 0.42f, 0.54f, base - 0.34f, base - 0.02f, stone, 0.015f);
  s.Fill(s.Body(stone, base - 0.37f, base - 0.34f), [&](Mask& m) { Crenels(m, 0.42f, 0.54f, base - 0.34f, 0.012f, 5); });
  Roof(s, 0.42f, 0.54f, base - 0.36f, 0.08f, roof, RoofKind::Hip);
  for (float tx : {0.16f, 0.3f, 0.68f, 0.84f}) Turret(s, tx, base - 0.1f, 0.035f, 0.1f, stone, roof, 0.08f);
  Flag(s, 0.48f, base - 0.54f, 0.025f, {s.pal.accent});
  // Two crossing bars, both centred on (0.518, base - 0.525), make the white cross. It has to
  // follow the flag, and it moves with it only if all eight values are changed.
  s.Fill(s.Lit(Hex(0xF2F2F0)), [&](Mask& m) { m.Rect(0.513f, base - 0.534f, 0.523f, base - 0.516f); m.Rect(0.508f, base - 0.529f, 0.528f, base - 0.521f); });
  BoatAt(s, Boat::Ferry, 0.75f, G + 0.28f, 0.15f, Hex(0xF2F2F0));
  Forest(s, Tree::Round, -0.05f, 0.1f, base + 0.02f, 0.08f, 0.14f, Hex(0x4E7A44), 0.1f);
  BoatAt(s, Boat::Sail, 0.2f, G + 0.34f, 0.1f, Hex(0xF2F2F0));
}

// The bridge is a broken line of four points, and the loop paints each span with its own wall,
// roof, piles, flowers and lamps. The tower comes afterwards and stands at one of the bends.
void ChapelBridge(Scene& s) {
  const float G = s.G;
  // Lucerne at night: the covered wooden bridge zigzagging across the Reuss, the Water Tower.
  Hills(s, G - 0.12f, 0.14f, 1.0f, 0.6f, Hex(0x2A3A4A), 0.3f);
  Houses(s, -0.05f, 1.05f, G - 0.03f, 0.08f, 0.14f, {Hex(0xE8DCC4), Hex(0xD8B890), Hex(0xC8A878), Hex(0xF2EEE4)}, Hex(0x6A4A3A), 0.25f, true, 0.7f);
  s.Water(G - 0.02f, Hex(0x1E2A4A), 0.7f);
  const Col wood = Hex(0x8A5A3A), roof = Hex(0xA85A3A);
  const Pts bridge = {{-0.05f, G + 0.3f}, {0.3f, G + 0.12f}, {0.55f, G + 0.18f}, {1.05f, G + 0.04f}};
  // Writing i + 1 < size avoids a subtraction on an unsigned size, which would wrap around for an
  // empty list. Four points give three spans.
  for (size_t i = 0; i + 1 < bridge.size(); ++i) {
    const P a = bridge[i], b = bridge[i + 1];
    // The wall is the line from a to b raised by 0.05, and the roof on the next line is another
    // 0.03 on top. As only y is offset, the sides stay upright however steeply the span slopes.
    s.Fill(s.Front(wood), [&](Mask& m) { m.Poly({{a.x, a.y}, {b.x, b.y}, {b.x, b.y - 0.05f}, {a.x, a.y - 0.05f}}); });
    s.Fill(s.Front(roof), [&](Mask& m) { m.Poly({{a.x, a.y - 0.05f}, {b.x, b.y - 0.05f}, {b.x, b.y - 0.08f}, {a.x, a.y - 0.08f}}); });
    // The ten piles stand at t = 0.05, 0.15 and so on to 0.95. The half step keeps them off the
    // ends, so two spans never put a pile on the same bend.
    s.Fill(s.Dark(wood), [&](Mask& m) { for (int k = 0; k < 10; ++k) { const float t = (k + 0.5f) / 10; m.Line({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t + 0.06f}, 0.003f); } });
    s.Fill(s.Lit(Hex(0xE84A8A)), [&](Mask& m) { for (int k = 0; k < 16; ++k) { const float t = (k + 0.5f) / 16; m.Circle(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t - 0.004f, 0.004f); } });
    Lights(s, {{a.x, a.y - 0.03f}, {b.x, b.y - 0.03f}}, 10, Hex(0xFFD08A), 0.0025f);
  }
  // The octagonal Water Tower in the river.
  const float tx = 0.55f, ty = G + 0.18f;
  // The tower stands on the bridge's third point, (0.55, G + 0.18), and hides the bend there. Its
  // centre is written separately, so moving the bend means moving the tower too.
  s.Fill(s.Round(Hex(0x9A8A78), tx - 0.05f, tx + 0.05f), [&](Mask& m) { m.Rect(tx - 0.05f, ty - 0.28f, tx + 0.05f, ty + 0.06f); });
  WindowGrid(s, tx - 0.03f, ty - 0.24f, tx + 0.03f, ty - 0.06f, 1, 3, 0.3f, true, 0.9f);
  s.Fill(s.Body(roof, ty - 0.38f, ty - 0.28f), [&](Mask& m) { m.Tri({tx - 0.06f, ty - 0.28f}, {tx + 0.06f, ty - 0.28f}, {tx, ty - 0.38f}); });
  s.Glow(Hex(0xFFD090), 0.35f, [&](Mask& m) { m.Ellipse(tx, ty - 0.15f, 0.15f, 0.2f, false, 0.1f); });
  // A swan: the neck starts at 0.27, inside the body, which reaches to 0.28, so the two join.
  s.Fill(s.Front(Hex(0xF2F2F0)), [&](Mask& m) { m.Ellipse(0.25f, G + 0.4f, 0.03f, 0.012f); m.Polyline(Smooth({{0.27f, G + 0.4f}, {0.29f, G + 0.37f}, {0.285f, G + 0.35f}}, 3), 0.004f); });
}

// The painting goes from the far range through the two peaks, the saddle and the observatory to
// the glacier and the climbers. Each nearer layer covers the lower edge of the one behind it, so
// the order cannot be changed freely.
void Jungfraujoch(Scene& s) {
  const float G = s.G;
  // From the Aletsch glacier up to the saddle between the Jungfrau (left) and the Monch: the
  // Sphinx observatory's dome on its rock in the gap, the glacier flowing down towards us with
  // the dark stripes of its moraines curving along it.
  Range far;
  far.base = G - 0.12f;
  far.height = 0.12f;
  far.peaks = {{0.35f, 0.8f}, {0.5f, 1.0f}, {0.65f, 0.85f}};
  far.depth = 0.6f;
  far.snow = 0.7f;
  far.rock = Hex(0x5A6478);
  Mountains(s, far);
  Peak jungfrau;
  // The summit has to be set before the ridge, because the ridge list on the next line reads it.
  // In the other order the crest would run through whatever the field held before.
  jungfrau.summit = {0.2f, 0.4f};
  // The upper points have fixed heights while the last follows G. The slope keeps falling only as
  // long as G - 0.1 is larger than 0.74, the height of the point before it; the other peak has the
  // same tie at its first two points.
  jungfrau.ridge = {{-0.08f, 0.66f}, {0.08f, 0.5f}, jungfrau.summit, {0.26f, 0.44f}, {0.36f, 0.58f}, {0.46f, 0.74f}, {0.56f, G - 0.1f}};
  jungfrau.crestFoot = {0.3f, G - 0.1f};
  jungfrau.snowLine = G - 0.13f;
  jungfrau.ribs = 6;
  jungfrau.rock = Hex(0x4A4E5E);
  SnowPeak(s, jungfrau);
  Peak monch;
  monch.summit = {0.8f, 0.52f};
  // This ridge starts at its foot at 0.5, while the other ends at 0.56. Being painted second, this
  // peak passes in front where they cross.
  monch.ridge = {{0.5f, G - 0.1f}, {0.6f, 0.74f}, {0.7f, 0.6f}, {0.76f, 0.54f}, monch.summit, {0.88f, 0.55f}, {1.08f, 0.7f}};
  monch.crestFoot = {0.72f, G - 0.1f};
  monch.snowLine = G - 0.12f;
  monch.ribs = 5;
  monch.rock = Hex(0x4E4A52);
  SnowPeak(s, monch);
  // The saddle's snow field, then the Sphinx: a dark rock tooth with the observatory on it.
  const Col snow = Hex(0xF4F8FC);
  // The snow field fills the gap between the peaks' feet at G - 0.1 and reaches down to G + 0.02,
  // past the upper edge of the glacier, so the two overlap.
  s.Fill(Paint::Vertical(G - 0.12f, s.Lit(snow), G, s.Front(Hex(0xE4ECF4))), [&](Mask& m) {
    m.Poly(Smooth({{0.2f, G - 0.06f}, {0.4f, G - 0.12f}, {0.55f, G - 0.13f}, {0.72f, G - 0.11f}, {0.9f, G - 0.05f}, {0.9f, G + 0.02f}, {0.2f, G + 0.02f}}, 4));
  });
  const float rx = 0.53f, rt = G - 0.27f;
  // The rock's top is at rt, and its foot at G - 0.1 stands within the snow field painted just
  // before.
  const Pts tooth = JaggedPath({{rx - 0.1f, G - 0.1f}, {rx - 0.05f, G - 0.19f}, {rx - 0.025f, rt}, {rx + 0.03f, rt + 0.005f},
                                {rx + 0.06f, G - 0.18f}, {rx + 0.12f, G - 0.1f}}, 0.03f, 3, s.rng);
  Rock(s, tooth, Hex(0x3E4250), 4);
  const Col steel = Hex(0xD8DCE2);
  // The building goes 0.01 below the rock's top, because the roughened summit is not level and
  // would otherwise leave daylight under the walls.
  Box(s, rx - 0.035f, rx + 0.04f, rt - 0.05f, rt + 0.01f, steel, 0.01f);
  s.Fill(s.Front(Hex(0x5A6070)), [&](Mask& m) { m.Rect(rx - 0.05f, rt - 0.052f, rx + 0.055f, rt - 0.044f); });
  WindowGrid(s, rx - 0.03f, rt - 0.04f, rx + 0.035f, rt, 4, 2, 0.45f);
  Dome(s, rx + 0.002f, rt - 0.052f, 0.03f, 0.032f, steel);
  // The mast starts at rt - 0.084, which is the dome's foot at rt - 0.052 less its height of
  // 0.032.
  s.Fill(s.Lit(Hex(0xB8BCC4)), [&](Mask& m) { m.Line({rx + 0.002f, rt - 0.084f}, {rx + 0.002f, rt - 0.1f}, 0.002f); });
  // The lower station at the rock's foot: a glazed block on the ridge.
  Box(s, rx + 0.07f, rx + 0.17f, G - 0.14f, G - 0.1f, Hex(0x9AA4B0), 0.008f);
  WindowGrid(s, rx + 0.075f, G - 0.135f, rx + 0.165f, G - 0.105f, 6, 1, 0.5f);
  Flag(s, rx + 0.12f, G - 0.2f, 0.028f, {s.pal.accent});
  // Both bars of the cross are centred on (rx + 0.13, G - 0.1875), over the flag painted just
  // before.
  s.Fill(s.Lit(Hex(0xF4F4F4)), [&](Mask& m) { m.Rect(rx + 0.126f, G - 0.19f, rx + 0.134f, G - 0.185f); m.Rect(rx + 0.1285f, G - 0.195f, rx + 0.1315f, G - 0.18f); });
  // The glacier: a wide white stream from the saddle towards us, curving, its moraines dark.
  const float gl = G - 0.04f;
  // The outline begins narrow at the saddle and spreads past both sides of the picture in front.
  // The broadening carries the impression that the ice flows towards the viewer.
  s.Fill(Paint::Vertical(gl, s.Lit(snow), s.A, s.Front(Hex(0xDCE6F0))), [&](Mask& m) {
    m.Poly(Smooth({{0.15f, gl}, {0.5f, gl - 0.02f}, {0.85f, gl}, {1.02f, G + 0.15f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}, {-0.02f, G + 0.2f}}, 5));
  });
  // The rock walls that bound it on both sides.
  Rock(s, Smooth({{-0.05f, G - 0.02f}, {0.05f, G - 0.05f}, {0.16f, G - 0.01f}, {0.1f, G + 0.08f}, {0.02f, G + 0.2f}, {-0.05f, G + 0.26f}}, 3), Hex(0x5A5660), 3);
  // The two rock walls are painted over the glacier, so they cut its edges instead of being
  // covered by them.
  Rock(s, Smooth({{0.84f, G - 0.01f}, {0.95f, G - 0.05f}, {1.05f, G - 0.04f}, {1.05f, G + 0.2f}, {0.98f, G + 0.12f}, {0.9f, G + 0.04f}}, 3), Hex(0x5A5660), 3);
  // Moraine stripes: bands that start near the saddle and sweep down and round to the left.
  const Col moraine = Hex(0x5A5458);
  // The glacier's surface in long soft bands of blue shade along its flow.
  s.Fill(s.Shade(Hex(0xC8D8EC)), [&](Mask& m) {
    for (int i = 0; i < 4; ++i) {
      const float k = static_cast<float>(i);
      // Both the width and the spacing of the bands increase with k: the widths go from 0.02 to
      // 0.11, and the lower ends lie at -0.1, 0.2, 0.5 and 0.8. The weight of 0.35 keeps them as a
      // tint.
      m.Polyline(Smooth({{0.3f + 0.1f * k, gl + 0.02f}, {0.4f + 0.14f * k, G + 0.12f}, {0.36f + 0.16f * k, G + 0.3f}, {-0.1f + 0.3f * k, s.A + 0.02f}}, 8), 0.02f + 0.03f * k);
    }
  }, 0.35f);
  // A stroke has one thickness throughout, so each moraine is built as a polygon: a smooth middle
  // line, widened to both sides by an amount that grows from w0 to w1.
  for (int i = 0; i < 3; ++i) {
    const float k = static_cast<float>(i);
    // w0 and w1 are half-widths. The first stripe is therefore 0.006 wide at the saddle and 0.028
    // in front, and the later ones end wider by 0.008 each.
    const float x0 = 0.44f + 0.07f * k, w0 = 0.003f, w1 = 0.014f + 0.004f * k;
    Pts mid = Smooth({{x0, gl + 0.01f}, {x0 + 0.07f + 0.02f * k, G + 0.1f}, {x0 + 0.04f + 0.06f * k, G + 0.28f}, {x0 - 0.32f + 0.2f * k, s.A + 0.02f}}, 10);
    Pts band;
    for (size_t j = 0; j < mid.size(); ++j) {
      // t runs from 0 at the first point to 1 at the last. The divisor is the size less one, so
      // the middle line needs at least two points.
      const float t = static_cast<float>(j) / static_cast<float>(mid.size() - 1);
      band.push_back({mid[j].x - (w0 + (w1 - w0) * t), mid[j].y});
    }
    // The way back along the right side, from the last point to the first, closes the ring without
    // crossing it. The decrement sits in the condition because j is unsigned and a test for j >= 0
    // would always hold.
    for (size_t j = mid.size(); j-- > 0;) {
      const float t = static_cast<float>(j) / static_cast<float>(mid.size() - 1);
      band.push_back({mid[j].x + (w0 + (w1 - w0) * t), mid[j].y});
    }
    s.Fill(s.Front(moraine), [&](Mask& m) { m.Poly(band); }, 0.8f);
  }
  // Crevasses near the walls, and a rope of climbers on the snow.
  s.Fill(s.Shade(Hex(0xA8C0DC)), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) {
      const float y = G + 0.03f + 0.025f * static_cast<float>(i);
      // Six cracks step down and to the right, following the line of the rock wall beside them.
      m.Polyline(Smooth({{0.72f + 0.01f * i, y}, {0.8f + 0.015f * i, y - 0.006f}, {0.88f + 0.02f * i, y + 0.004f}}, 3), 0.003f);
    }
  }, 0.7f);
  const Col jackets[] = {Hex(0xE84A4A), Hex(0xF2C23A), Hex(0x3A7AD0)};
  for (int i = 0; i < 3; ++i) {
    // The climbers stand 0.045 apart, each 0.012 lower than the last.
    const float x = 0.56f + 0.045f * static_cast<float>(i), y = G + 0.1f + 0.012f * static_cast<float>(i);
    s.Fill(s.Front(jackets[i]), [&](Mask& m) { m.Rect(x - 0.006f, y - 0.03f, x + 0.006f, y - 0.012f); m.Circle(x, y - 0.035f, 0.005f); m.Rect(x - 0.005f, y - 0.012f, x + 0.005f, y); });
  }
  // The rope is tied at y - 0.015 of each climber: G + 0.085, G + 0.097 and G + 0.109. These are
  // written out as numbers, so a change to the loop above has to be carried over here.
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Polyline({{0.56f, G + 0.085f}, {0.605f, G + 0.097f}, {0.65f, G + 0.109f}}, 0.0015f); });
}


// ---- Austria --------------------------------------------------------------------------------

void SchonbrunnPalace(Scene& s) {
  const float G = s.G;
  const Col yellow = Hex(0xF2CC6A), white = Hex(0xF4F0E6), green = Hex(0x5A8A6A);
  // The Gloriette on its hill behind, then the long Schonbrunn-yellow palace front.
  Hills(s, G - 0.12f, 0.08f, 0.8f, 1.2f, Hex(0x6A9A5A), 0.5f);
  // The pavilion on the hill is drawn in a hazed colour to push it back. Its columns span G - 0.2
  // to G - 0.16, under the lintel that ends at G - 0.2.
  s.Fill(s.Far(s.Front(white), 0.45f), [&](Mask& m) { m.Rect(0.3f, G - 0.24f, 0.7f, G - 0.2f); for (float x = 0.32f; x < 0.7f; x += 0.03f) m.Rect(x, G - 0.2f, x + 0.012f, G - 0.16f); m.Rect(0.46f, G - 0.27f, 0.54f, G - 0.24f); });
  const float base = G + 0.02f, top = G - 0.16f;
  Box(s, -0.05f, 1.05f, top, base, yellow);
  WindowGrid(s, -0.04f, top + 0.03f, 1.04f, base - 0.02f, 28, 3, 0.32f, true);
  s.Fill(s.Lit(white), [&](Mask& m) {
    m.Rect(-0.05f, top, 1.05f, top + 0.01f);
    for (float x = -0.03f; x < 1.05f; x += 0.038f) m.Rect(x - 0.002f, top + 0.01f, x + 0.002f, base);
    m.Rect(-0.05f, base - 0.06f, 1.05f, base - 0.055f);
  });
  // The middle block rises 0.04 above the wings and shares their base.
  Box(s, 0.36f, 0.64f, top - 0.04f, base, yellow, 0.015f);
  Colonnade(s, 0.38f, 0.62f, base - 0.06f, 0.1f, 6, 0.014f, white);
  Roof(s, 0.36f, 0.64f, top - 0.04f, 0.05f, green, RoofKind::Mansard);
  Roof(s, -0.05f, 1.05f, top, 0.03f, green, RoofKind::Flat, 0.0f);
  // The figures stand with their feet at top - 0.03, the height of the wings' roof, and their
  // heads just above.
  s.Fill(s.Lit(white), [&](Mask& m) { for (float x = 0.0f; x < 1.0f; x += 0.06f) { m.Rect(x - 0.003f, top - 0.04f, x + 0.003f, top - 0.03f); m.Circle(x, top - 0.045f, 0.005f); } });
  // The parterre: patterned flower beds, gravel paths, the Neptune fountain's pool.
  Lawn(s, base, Hex(0x6AA858));
  // The main path widens from 0.06 at the palace to 0.4 in front. The cross paths lie at a
  // quarter, half and three quarters of the way down and thicken from 0.01 to 0.018, so they seem
  // to come nearer.
  s.Fill(s.Lit(Hex(0xE8DCC4)), [&](Mask& m) { m.Poly({{0.47f, base}, {0.53f, base}, {0.7f, s.A + 0.01f}, {0.3f, s.A + 0.01f}}); for (int k = 1; k < 4; ++k) { const float y = base + (s.A - base) * 0.25f * k; m.Rect(-0.05f, y, 1.05f, y + 0.006f + 0.004f * k); } });
  // The beds lie at 0.12 and 0.37 of the way down, between the cross paths, and are mirrored left
  // and right of the main path.
  s.Fill(s.Front(Hex(0xE84A5A)), [&](Mask& m) { for (int k = 0; k < 2; ++k) { const float y = base + (s.A - base) * (0.12f + 0.25f * k); m.Polyline(Smooth({{0.05f, y}, {0.15f, y - 0.02f}, {0.25f, y}, {0.35f, y - 0.02f}}, 4), 0.006f + 0.004f * k); m.Polyline(Smooth({{0.65f, y}, {0.75f, y - 0.02f}, {0.85f, y}, {0.95f, y - 0.02f}}, 4), 0.006f + 0.004f * k); } });
  s.Water(base + 0.06f, Hex(0x5A8AB8), 0.5f, base + 0.1f);
  Spray(s, 0.5f, base + 0.06f, 0.04f, 0.04f, 0.6f);
}

// The roof is used twice, once as a filled shape and once as the stencil for its tile pattern, so
// its mask stays borrowed until the pattern is done.
void StStephensCathedral(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xB8AC98);
  Houses(s, -0.05f, 1.05f, G, 0.12f, 0.18f, {Hex(0xF2E8D0), Hex(0xE8D8B0), Hex(0xF2F0E6), Hex(0xE8C8A0)}, Hex(0x8A6A5A), 0.25f, false);
  // The steep roof with its zigzag tiles and eagles, the tall south tower, the Giant's Door.
  const float base = G + 0.02f;
  Box(s, 0.24f, 0.86f, base - 0.16f, base, stone, 0.015f);
  WindowGrid(s, 0.26f, base - 0.14f, 0.84f, base - 0.03f, 8, 1, 0.4f, true);
  // The ridge is drawn in by 0.04 at both ends, which tilts the gables and makes the roof look
  // steep.
  const Pts roof{{0.24f, base - 0.16f}, {0.86f, base - 0.16f}, {0.82f, base - 0.36f}, {0.28f, base - 0.36f}};
  Mask& roofMask = s.Borrow();
  roofMask.Poly(roof);
  s.canvas.Fill(roofMask, Paint::Flat(s.Front(Hex(0x2E6A5A))));
  Mask& zig = s.Borrow();
  for (int r = 0; r < 6; ++r) {
    const float y = base - 0.18f - 0.03f * r;
    Pts line;
    // Each line has 25 points at steps of 0.025, and the odd ones are raised by 0.015. With rows
    // 0.03 apart, a zigzag fills half of the space to the next.
    for (int i = 0; i <= 24; ++i) line.push_back({0.24f + 0.025f * i, y + (i % 2 ? -0.015f : 0.0f)});
    zig.Polyline(line, 0.007f);
  }
  // The zigzags are straight-sided as a block while the roof narrows upwards, so the clip cuts
  // them to its slanting ends.
  zig.Within(roofMask);
  s.canvas.Fill(zig, Paint::Flat(s.Lit(Hex(0xE8C040))), 0.9f);
  zig.Clear();
  zig.Poly({{0.4f, base - 0.3f}, {0.7f, base - 0.3f}, {0.68f, base - 0.2f}, {0.42f, base - 0.2f}});
  zig.Within(roofMask);
  s.canvas.Fill(zig, Paint::Flat(s.Front(Hex(0xF2EEE4))), 0.0f);
  // Returns the two masks; the outline has to be kept until the last clip against it is over.
  s.Release();
  s.Release();
  s.Fill(s.Front(Hex(0x1A1A1A)), [&](Mask& m) { m.Ellipse(0.55f, base - 0.26f, 0.04f, 0.025f); m.Poly({{0.55f, base - 0.26f}, {0.5f, base - 0.29f}, {0.53f, base - 0.25f}}); m.Poly({{0.55f, base - 0.26f}, {0.6f, base - 0.29f}, {0.57f, base - 0.25f}}); }, 0.6f);
  const float tx = 0.2f, tw = 0.11f;
  // The outline goes up the right side and down the left, and each point has its mirror about tx.
  // The half-width falls from 0.5tw through 0.36tw and 0.12tw to the tip, and both halves have to
  // be edited alike.
  const Pts tower{{tx - tw / 2, base}, {tx + tw / 2, base}, {tx + tw / 2, base - 0.3f}, {tx + tw * 0.36f, base - 0.45f}, {tx + tw * 0.12f, base - 0.7f}, {tx, base - 0.76f}, {tx - tw * 0.12f, base - 0.7f}, {tx - tw * 0.36f, base - 0.45f}, {tx - tw / 2, base - 0.3f}};
  s.Fill(s.Body(stone, base - 0.76f, base), [&](Mask& m) { m.Poly(tower); });
  // The edge highlights take the same point list as the fill, so they follow any change to the
  // tower's shape.
  Rims(s, tower, s.Lit(stone), s.Shade(stone), 0.012f);
  // Three pointed windows 0.1 apart stand in the straight shaft, and above them ten small openings
  // climb the spire from base - 0.34 to base - 0.655.
  s.Fill(s.Dark(stone), [&](Mask& m) { for (int k = 0; k < 3; ++k) m.Poly({{tx - 0.012f, base - 0.06f - 0.1f * k}, {tx - 0.012f, base - 0.12f - 0.1f * k}, {tx, base - 0.14f - 0.1f * k}, {tx + 0.012f, base - 0.12f - 0.1f * k}, {tx + 0.012f, base - 0.06f - 0.1f * k}}); for (int k = 0; k < 10; ++k) m.Ellipse(tx, base - 0.34f - 0.035f * k, 0.004f, 0.01f); });
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(0.5f, base - 0.1f, 0.6f, base); m.Ellipse(0.55f, base - 0.1f, 0.05f, 0.04f); });
  Paving(s, base, Hex(0xC8C0B0));
  // The wheels reach y + 0.02, and the horse's hooves on the next line do too. Both use s.A - 0.1
  // for y, so the carriage and horse share one ground line.
  s.Fill(s.Front(Hex(0x2A2A2A)), [&](Mask& m) { const float x = 0.72f, y = s.A - 0.1f; m.Rect(x - 0.1f, y - 0.08f, x + 0.04f, y - 0.02f); m.Circle(x - 0.08f, y, 0.02f); m.Circle(x + 0.02f, y, 0.02f); });
  s.Fill(s.Front(Hex(0x8A5A3A)), [&](Mask& m) { const float x = 0.84f, y = s.A - 0.1f; m.Ellipse(x, y - 0.06f, 0.05f, 0.025f); m.Poly({{x + 0.04f, y - 0.07f}, {x + 0.06f, y - 0.12f}, {x + 0.08f, y - 0.11f}, {x + 0.06f, y - 0.06f}}); for (float lx : {-0.03f, -0.01f, 0.02f, 0.04f}) m.Line({x + lx, y - 0.04f}, {x + lx, y + 0.02f}, 0.005f); });
}

// The mountains take up much more height than in most lakeside scenes, with a share of snow of
// just 0.15, so the village looks small beneath bare walls.
void Hallstatt(Scene& s) {
  const float G = s.G;
  // The Dachstein's walls over the lake, the village on its narrow shore, the white spire.
  Range mtn;
  mtn.base = G;
  mtn.height = 0.44f;
  mtn.peaks = {{0.05f, 0.7f}, {0.3f, 1.0f}, {0.55f, 0.6f}, {0.8f, 0.85f}, {0.98f, 0.7f}};
  mtn.depth = 0.25f;
  mtn.snow = 0.15f;
  mtn.rock = Hex(0x5A6A5A);
  Mountains(s, mtn);
  Forest(s, Tree::Pine, -0.05f, 1.05f, G - 0.04f, 0.06f, 0.1f, Hex(0x2E5A3E), 0.2f);
  // Houses stacked at the water's edge, the Protestant church with its needle spire.
  Houses(s, 0.05f, 0.95f, G - 0.02f, 0.06f, 0.1f, {Hex(0xF2EEE4), Hex(0xE8D8B0), Hex(0xD8A878), Hex(0xE8C8A0), Hex(0xC8D8C0)}, Hex(0x6A4A3A), 0.1f, true, 0.9f);
  Houses(s, 0.1f, 0.85f, G - 0.08f, 0.05f, 0.08f, {Hex(0xE8D8B0), Hex(0xF2EEE4), Hex(0xD8C8A0)}, Hex(0x6A4A3A), 0.15f, true, 0.9f);
  // The church tower is painted after the houses and stands free above their roofs, with the spire
  // on top of its upper edge at G - 0.3.
  Box(s, 0.32f, 0.38f, G - 0.3f, G - 0.05f, Hex(0xF2F0EA), 0.008f);
  Cone(s, 0.35f, G - 0.3f, 0.05f, 0.16f, Hex(0x5A6A7A));
  s.Fill(s.Dark(Hex(0xF2F0EA)), [&](Mask& m) { m.Rect(0.34f, G - 0.26f, 0.36f, G - 0.22f); });
  s.Water(G, Hex(0x3A6A7A), 0.75f);
  // A swan and a traditional boat on the still lake.
  BoatAt(s, Boat::Rowing, 0.65f, G + 0.2f, 0.14f, Hex(0x6A4A3A));
  s.Fill(s.Lit(Hex(0xF8F8F4)), [&](Mask& m) { m.Ellipse(0.3f, G + 0.34f, 0.04f, 0.015f); m.Polyline(Smooth({{0.33f, G + 0.33f}, {0.345f, G + 0.3f}, {0.34f, G + 0.28f}}, 3), 0.006f); });
  // The beak is attached where the neck ends, at (0.34, G + 0.28), and so is painted after the
  // swan.
  s.Fill(s.Front(Hex(0xE8902E)), [&](Mask& m) { m.Tri({0.34f, G + 0.278f}, {0.355f, G + 0.282f}, {0.34f, G + 0.286f}); });
}

void WienerRiesenrad(Scene& s) {
  const float G = s.G;
  // The Prater's giant wheel at night: its spoked rim, the red cabins, the lights.
  Forest(s, Tree::Round, -0.05f, 1.05f, G, 0.1f, 0.16f, Hex(0x1E3A2A), 0.3f);
  // The hub is 0.3 above G and the radius is 0.3 as well, so the rim just touches the height G.
  const float cx = 0.5f, cy = G - 0.3f, r = 0.3f;
  const Col steel = Hex(0x8A8A9A);
  s.Fill(s.Front(steel), [&](Mask& m) {
    m.Polyline(Arc(cx, cy, r, r, 0, 2 * kPi, 80), 0.006f);
    m.Polyline(Arc(cx, cy, r * 0.92f, r * 0.92f, 0, 2 * kPi, 80), 0.004f);
    // Sixty short struts, one every 6 degrees, join the inner rim at 0.92r to the outer one. The
    // sine is subtracted because y grows downwards.
    for (int i = 0; i < 60; ++i) { const float a = 2 * kPi * i / 60; m.Line({cx + r * 0.92f * std::cos(a), cy - r * 0.92f * std::sin(a)}, {cx + r * std::cos(a), cy - r * std::sin(a)}, 0.0012f); }
    // Thirty spokes, one every 12 degrees, end at the inner rim, so each meets every second strut.
    for (int i = 0; i < 30; ++i) { const float a = 2 * kPi * i / 30; m.Line({cx, cy}, {cx + r * 0.92f * std::cos(a), cy - r * 0.92f * std::sin(a)}, 0.0015f); }
    m.Circle(cx, cy, 0.015f);
    // The supports begin at the hub and spread out to G + 0.04, the line at which the ground is
    // laid afterwards.
    m.Poly({{cx - 0.01f, cy}, {cx + 0.01f, cy}, {cx + 0.16f, G + 0.04f}, {cx + 0.13f, G + 0.04f}});
    m.Poly({{cx - 0.01f, cy}, {cx + 0.01f, cy}, {cx - 0.13f, G + 0.04f}, {cx - 0.16f, G + 0.04f}});
  });
  Lights(s, Arc(cx, cy, r, r, 0, 2 * kPi, 80), 60, Hex(0xFFE0A0), 0.0022f);
  for (int i = 0; i < 15; ++i) {
    const float a = 2 * kPi * i / 15;
    // p is the point of the rim from which the cabin hangs. The cabin is drawn straight down from
    // it with no use of the angle, so it stays upright all the way round. The lowest, i = 11 at
    // 264 degrees, ends near G + 0.038, just above the ground.
    const P p{cx + r * std::cos(a), cy - r * std::sin(a)};
    s.Fill(s.Front(Hex(0xC8302A)), [&](Mask& m) { m.Rect(p.x - 0.022f, p.y + 0.01f, p.x + 0.022f, p.y + 0.04f); m.Rect(p.x - 0.024f, p.y + 0.006f, p.x + 0.024f, p.y + 0.012f); });
    s.Fill(s.Window(), [&](Mask& m) { m.Rect(p.x - 0.018f, p.y + 0.015f, p.x + 0.018f, p.y + 0.03f); });
  }
  // The fairground below: stalls, a carousel's glow, paths.
  Land(s, G + 0.04f, Hex(0x2A2A40), Hex(0x16162A));
  // The coloured glows have to follow the ground, which would cover them.
  s.Glow(Hex(0xFF9AD8), 0.4f, [&](Mask& m) { m.Ellipse(0.18f, G + 0.1f, 0.1f, 0.05f, false, 0.05f); });
  s.Glow(Hex(0x9AD8FF), 0.35f, [&](Mask& m) { m.Ellipse(0.82f, G + 0.12f, 0.1f, 0.06f, false, 0.05f); });
  Lights(s, {{-0.05f, G + 0.2f}, {1.05f, G + 0.18f}}, 30, Hex(0xFFD08A), 0.0025f);
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A - 0.02f, 0.14f, 0.22f, Hex(0x14241C), 0.0f);
}

// ---- Czechia --------------------------------------------------------------------------------

// Prague's skyline: spires and domes in dark green copper over the red roofs.
void PragueRoofs(Scene& s, float base, float depth) {
  // depth goes both to the houses and to the hazed colour of the spires, so one number sets how
  // far away the town looks. The night view passes 0.2 and the town below the castle passes 0.
  Houses(s, -0.05f, 1.05f, base, 0.06f, 0.12f, {Hex(0xF2E8D0), Hex(0xE8D0A8), Hex(0xF2EEE4), Hex(0xE8C8A0), Hex(0xD8E0D0)}, Hex(0xC8583A), depth, true, 0.8f);
  for (float x : {0.12f, 0.38f, 0.8f}) {
    // The spires stop at base - 0.08 and do not reach the ground, relying on the row of houses to
    // stand beneath them.
    s.Fill(s.Far(s.Front(Hex(0x4E8A6A)), depth), [&](Mask& m) { m.Rect(x - 0.012f, base - 0.18f, x + 0.012f, base - 0.08f); m.Tri({x - 0.014f, base - 0.18f}, {x + 0.014f, base - 0.18f}, {x, base - 0.26f}); });
  }
}

void CharlesBridge(Scene& s) {
  const float G = s.G;
  // Prague Castle and St Vitus on the hill beyond, the stone bridge with its statues and towers.
  Hills(s, G - 0.12f, 0.12f, 0.9f, 0.8f, Hex(0x2A3A44), 0.3f);
  const Col stone = Hex(0xB8A890);
  Box(s, 0.1f, 0.9f, G - 0.24f, G - 0.16f, stone);
  WindowGrid(s, 0.11f, G - 0.23f, 0.89f, G - 0.17f, 30, 2, 0.35f, false, 0.85f);
  // The twin towers come before the nave, whose walls then cover part of their lower ends.
  for (float x : {0.5f, 0.56f}) {
    Box(s, x - 0.012f, x + 0.012f, G - 0.38f, G - 0.2f, stone);
    Cone(s, x, G - 0.38f, 0.03f, 0.1f, Hex(0x3A5A4A));
  }
  Box(s, 0.44f, 0.6f, G - 0.3f, G - 0.22f, stone);
  Roof(s, 0.44f, 0.6f, G - 0.3f, 0.04f, Hex(0x3A5A4A), RoofKind::Gable);
  s.Glow(Hex(0xFFD090), 0.4f, [&](Mask& m) { m.Ellipse(0.5f, G - 0.25f, 0.4f, 0.12f, false, 0.1f); });
  PragueRoofs(s, G - 0.02f, 0.2f);
  s.Water(G, Hex(0x1E2A4A), 0.7f);
  // The bridge: arches low over the Vltava, baroque statues on its parapets, the Old Town tower.
  ArchSpan(s, -0.05f, 1.05f, G + 0.08f, G + 0.18f, 5, stone, 0.015f);
  s.Fill(s.Front(Hex(0x2A2A30)), [&](Mask& m) {
    // Nine statues stand 0.11 apart on the line G + 0.08, the upper edge of the bridge. Each has a
    // plinth of 0.02, a tapering body and a head that touches it.
    for (int i = 0; i < 9; ++i) {
      const float x = 0.05f + 0.11f * i, y = G + 0.08f;
      m.Rect(x - 0.008f, y - 0.02f, x + 0.008f, y);
      m.Poly({{x - 0.006f, y - 0.02f}, {x + 0.006f, y - 0.02f}, {x + 0.004f, y - 0.055f}, {x - 0.004f, y - 0.055f}});
      m.Circle(x, y - 0.06f, 0.005f);
    }
  });
  Lights(s, {{-0.05f, G + 0.07f}, {1.05f, G + 0.07f}}, 18, Hex(0xFFD08A), 0.0028f);
  const float tx = 0.9f;
  // The tower comes last and hides the statue at 0.93. Its foot at G + 0.18 is the lower edge of
  // the bridge.
  Box(s, tx - 0.06f, tx + 0.06f, G - 0.1f, G + 0.18f, stone, 0.012f);
  s.Fill(s.Body(Hex(0x3A4A4A), G - 0.22f, G - 0.1f), [&](Mask& m) { m.Poly({{tx - 0.065f, G - 0.1f}, {tx + 0.065f, G - 0.1f}, {tx + 0.03f, G - 0.2f}, {tx, G - 0.24f}, {tx - 0.03f, G - 0.2f}}); });
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(tx - 0.025f, G + 0.08f, tx + 0.025f, G + 0.18f); m.Ellipse(tx, G + 0.08f, 0.025f, 0.025f); });
}

void PragueCastle(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xD8CCB4);
  // The long castle front on its hill, St Vitus's Gothic spires rising from within.
  Hills(s, G + 0.02f, 0.08f, 0.8f, 0.3f, Hex(0x5A8A4A), 0.2f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.04f, 0.05f, 0.08f, Hex(0x4E7A44), 0.15f);
  // The castle is measured from base, while the town and the river below are measured from G, so
  // the two halves of the picture can be shifted against each other.
  const float base = G - 0.02f;
  Box(s, 0.02f, 0.98f, base - 0.12f, base, stone, 0.015f);
  WindowGrid(s, 0.03f, base - 0.11f, 0.97f, base - 0.02f, 28, 3, 0.3f);
  Roof(s, 0.02f, 0.98f, base - 0.12f, 0.03f, Hex(0x5A7A6A), RoofKind::Hip);
  const float cx = 0.56f;
  // The cathedral's walls end at base - 0.12, the upper edge of the castle's front, so it seems to
  // rise from inside the walls. It has to be painted after the front's roof.
  Box(s, cx - 0.18f, cx + 0.14f, base - 0.26f, base - 0.12f, Hex(0x8A8478), 0.012f);
  Roof(s, cx - 0.18f, cx + 0.14f, base - 0.26f, 0.05f, Hex(0x3A5A4A), RoofKind::Gable);
  WindowGrid(s, cx - 0.17f, base - 0.25f, cx + 0.13f, base - 0.14f, 6, 1, 0.4f, true);
  for (float x : {cx - 0.2f, cx - 0.14f}) {
    Box(s, x - 0.025f, x + 0.025f, base - 0.42f, base - 0.12f, Hex(0x8A8478), 0.008f);
    // The spire's base is 0.06 against a tower width of 0.05, which gives it a slight overhang.
    Cone(s, x, base - 0.42f, 0.06f, 0.16f, Hex(0x3A5A4A));
  }
  Box(s, cx + 0.1f, cx + 0.17f, base - 0.4f, base - 0.12f, Hex(0x8A8478), 0.01f);
  Onion(s, cx + 0.135f, base - 0.4f, 0.03f, Hex(0x3A6A5A), Hex(0x3A6A5A));
  // The town below: red roofs, spires, and the Vltava with its bridges.
  PragueRoofs(s, G + 0.2f, 0.0f);
  s.Water(G + 0.2f, Hex(0x3A6A8A), 0.5f, G + 0.3f);
  // The bridge fits into the river's strip and shares its lower edge at G + 0.3, where the lawn
  // then begins.
  ArchSpan(s, -0.05f, 1.05f, G + 0.26f, G + 0.3f, 7, Hex(0xB8A890), 0.01f);
  Lawn(s, G + 0.3f, Hex(0x6A9A50));
  // The two dark groups of trees frame the view and leave the middle, from 0.2 to 0.82, open.
  Forest(s, Tree::Round, -0.05f, 0.2f, s.A - 0.02f, 0.2f, 0.3f, Hex(0x3E6A3A), 0.0f);
  Forest(s, Tree::Round, 0.82f, 1.05f, s.A - 0.02f, 0.2f, 0.3f, Hex(0x3E6A3A), 0.0f);
}

// The tower stands close to the viewer: its foot is tied to s.A while the two dials are tied to G.
// The dials are built up as discs painted on top of one another, so the order of the fills is what
// leaves the rings visible.
void PragueAstronomicalClock(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x9A8E80), gold = Hex(0xE0B850), blue = Hex(0x2E5AA8);
  // The Old Town Hall tower: the astronomical dial with its zodiac ring, the calendar below.
  const float cx = 0.5f, base = s.A - 0.1f;
  Box(s, cx - 0.22f, cx + 0.22f, G - 0.52f, base, stone, 0.02f);
  s.Fill(s.Body(Hex(0x3A4A4A), G - 0.72f, G - 0.52f), [&](Mask& m) { m.Poly({{cx - 0.24f, G - 0.52f}, {cx + 0.24f, G - 0.52f}, {cx + 0.1f, G - 0.62f}, {cx, G - 0.74f}, {cx - 0.1f, G - 0.62f}}); });
  for (float x : {cx - 0.22f, cx + 0.22f}) Turret(s, x, G - 0.52f, 0.04f, 0.04f, stone, Hex(0x3A4A4A), 0.08f);
  const float dy = G - 0.22f, r = 0.17f;
  // The square frame reaches 0.2 from the centre against the dial's 0.17, leaving a border of 0.03
  // at the narrowest points.
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Rect(cx - 0.2f, dy - 0.2f, cx + 0.2f, dy + 0.2f); });
  s.Fill(s.Front(blue), [&](Mask& m) { m.Circle(cx, dy, r); });
  s.Fill(s.Front(Hex(0xC8783A)), [&](Mask& m) { m.Rect(cx - r, dy + r * 0.35f, cx + r, dy + r); }, 0.0f);
  Mask& lower = s.Borrow();
  lower.Circle(cx, dy, r);
  // The last argument makes this rectangle cut away instead of add. What remains of the disc is
  // the part lower than dy + 0.3r, which is filled dark as the night side of the dial.
  lower.Rect(cx - r, dy - r, cx + r, dy + r * 0.3f, true);
  s.canvas.Fill(lower, Paint::Flat(s.Front(Hex(0x3A2A2A))));
  s.Release();
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Polyline(Arc(cx, dy, r, r, 0, 2 * kPi, 60), 0.006f);
    // The smaller ring is centred 0.2r above the dial's centre with a radius of 0.6r, so it spans
    // from 0.8r above to 0.4r below. Being off centre is what sets it apart from the hour ring.
    m.Polyline(Arc(cx, dy - r * 0.2f, r * 0.6f, r * 0.6f, 0, 2 * kPi, 48), 0.005f);
    // Twenty-four marks, one every 15 degrees, cover the outer 0.12 of the radius.
    for (int i = 0; i < 24; ++i) { const float a = 2 * kPi * i / 24; m.Line({cx + r * 0.88f * std::cos(a), dy - r * 0.88f * std::sin(a)}, {cx + r * std::cos(a), dy - r * std::sin(a)}, 0.003f); }
    m.Line({cx, dy}, {cx + r * 0.8f, dy - r * 0.4f}, 0.004f);
    // The disc sits at the end of the hand just drawn and repeats its end point, so the pair have
    // to be moved together.
    m.Circle(cx + r * 0.8f, dy - r * 0.4f, 0.012f);
    m.Line({cx, dy}, {cx - r * 0.3f, dy - r * 0.85f}, 0.004f);
  });
  s.Fill(s.Lit(Hex(0xF2E8C0)), [&](Mask& m) { m.Circle(cx - r * 0.35f, dy - r * 0.9f, 0.012f); });
  // The windows where the apostles pass, the figures beside the dial, the calendar dial.
  s.Fill(s.Dark(stone), [&](Mask& m) { for (float x : {cx - 0.05f, cx + 0.05f}) { m.Rect(x - 0.025f, G - 0.5f, x + 0.025f, G - 0.42f); m.Ellipse(x, G - 0.5f, 0.025f, 0.02f); } });
  s.Fill(s.Front(Hex(0xE8E2D8)), [&](Mask& m) { for (float x : {cx - 0.2f, cx + 0.2f}) { m.Rect(x - 0.012f, dy - 0.1f, x + 0.012f, dy + 0.02f); m.Circle(x, dy - 0.115f, 0.01f); } });
  const float cy2 = G + 0.16f;
  // The gold disc of 0.13 is covered by a pale one of 0.115, and the 0.015 left over is the rim.
  s.Fill(s.Lit(gold), [&](Mask& m) { m.Circle(cx, cy2, 0.13f); });
  s.Fill(s.Front(Hex(0xE8DCC0)), [&](Mask& m) { m.Circle(cx, cy2, 0.115f); });
  // Twelve medallions, one every 30 degrees, on a circle of 0.085. With a radius of 0.016 they
  // reach 0.101 and stay inside the pale disc.
  s.Fill(s.Front(blue), [&](Mask& m) { for (int i = 0; i < 12; ++i) { const float a = 2 * kPi * i / 12; m.Circle(cx + 0.085f * std::cos(a), cy2 - 0.085f * std::sin(a), 0.016f); } m.Circle(cx, cy2, 0.035f); });
  s.Fill(s.Lit(gold), [&](Mask& m) { m.Circle(cx, cy2, 0.02f); });
  Paving(s, base, Hex(0x8A8478));
  // The onlookers are cut off at s.A, so they read as standing between the viewer and the tower.
  s.Fill(s.Front(Hex(0x3A3A48)), [&](Mask& m) { for (int i = 0; i < 8; ++i) { const float x = 0.08f + 0.12f * i; m.Rect(x - 0.01f, s.A - 0.06f, x + 0.01f, s.A); m.Circle(x, s.A - 0.068f, 0.009f); } });
}

void CeskyKrumlov(Scene& s) {
  const float G = s.G;
  // The painted castle tower over the bend of the Vltava, the town's red roofs in the loop.
  Hills(s, G - 0.08f, 0.12f, 1.0f, 0.3f, Hex(0x5A8A4A), 0.5f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.08f, 0.06f, 0.1f, Hex(0x4E7A44), 0.45f);
  const Col pink = Hex(0xE8B8A8), yellow = Hex(0xF2D890), green = Hex(0x4E8A6A);
  const Pts crag = JaggedPath({{0.55f, G + 0.1f}, {0.6f, G - 0.08f}, {0.8f, G - 0.1f}, {0.95f, G - 0.06f}, {1.05f, G + 0.1f}}, 0.03f, 3, s.rng);
  // The crest alone is roughened. The two lower corners are added to a copy afterwards, right one
  // first because the crest ends on the right, so the sides and the bottom stay straight.
  Pts cr = crag;
  cr.push_back({1.05f, G + 0.2f});
  cr.push_back({0.55f, G + 0.2f});
  Rock(s, cr, Hex(0x8A8478), 5);
  Box(s, 0.64f, 1.05f, G - 0.18f, G - 0.08f, pink, 0.012f);
  WindowGrid(s, 0.65f, G - 0.17f, 1.04f, G - 0.1f, 12, 2, 0.3f);
  Roof(s, 0.64f, 1.05f, G - 0.18f, 0.04f, Hex(0xB85A3A), RoofKind::Hip);
  const float tx = 0.7f, tw = 0.08f;
  // The drum rises 0.26 from G - 0.08 to G - 0.34; the gallery, its ledge and the dome are set on
  // it by their own heights and have to follow if it changes.
  Drum(s, tx, G - 0.08f, tw, 0.26f, pink);
  s.Fill(s.Front(yellow), [&](Mask& m) { m.Rect(tx - tw / 2, G - 0.28f, tx + tw / 2, G - 0.2f); });
  Arcade(s, tx - tw / 2, tx + tw / 2, G - 0.36f, G - 0.3f, 3, yellow, 0.55f);
  s.Fill(s.Front(green), [&](Mask& m) { m.Rect(tx - tw * 0.55f, G - 0.3f, tx + tw * 0.55f, G - 0.29f); });
  Onion(s, tx, G - 0.36f, 0.035f, green, green);
  // The painted stonework is a grid of six by four small blocks. The last column ends 0.077 from
  // the tower's left side, inside the width of 0.08.
  s.Fill(s.Shade(pink), [&](Mask& m) { for (int i = 0; i < 6; ++i) for (int j = 0; j < 4; ++j) m.Rect(tx - tw / 2 + 0.006f + 0.013f * i, G - 0.19f + 0.025f * j, tx - tw / 2 + 0.012f + 0.013f * i, G - 0.18f + 0.025f * j); }, 0.5f);
  // The old town in the river's loop: red roofs, the church of St Vitus.
  Houses(s, -0.05f, 0.6f, G + 0.1f, 0.06f, 0.1f, {Hex(0xF2E8D0), Hex(0xE8D0A8), Hex(0xF2EEE4), Hex(0xE8C8A0)}, Hex(0xC8583A), 0.1f, true, 0.9f);
  Box(s, 0.2f, 0.26f, G - 0.14f, G + 0.04f, Hex(0xF2EEE4), 0.008f);
  s.Fill(s.Body(Hex(0x3A4A4A), G - 0.26f, G - 0.14f), [&](Mask& m) { m.Poly({{0.195f, G - 0.14f}, {0.265f, G - 0.14f}, {0.23f, G - 0.26f}}); });
  // The nearer row of houses comes down to G + 0.22, which hides the straight lower edge of the
  // crag at G + 0.2. The river then starts at the same line.
  Houses(s, -0.05f, 1.05f, G + 0.22f, 0.06f, 0.1f, {Hex(0xE8D0A8), Hex(0xF2EEE4), Hex(0xE8C8A0), Hex(0xD8E0D0)}, Hex(0xB8503A), 0.0f, true, 0.9f);
  s.Water(G + 0.22f, Hex(0x4A7A8A), 0.55f, G + 0.36f);
  BoatAt(s, Boat::Canoe, 0.4f, G + 0.32f, 0.12f, Hex(0xE8C23A));
  Lawn(s, G + 0.36f, Hex(0x7AA05A));
  TreeAt(s, Tree::Round, 0.1f, s.A - 0.02f, 0.3f, Hex(0x3E6A3A));
}

// ---- Hungary --------------------------------------------------------------------------------

void HungarianParliament(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE8DCC4), red = Hex(0xB8503E);
  // The Gothic Revival front along the Danube: the red dome, spires and pinnacles, lit gold.
  const float base = G, top = G - 0.16f;
  Box(s, -0.05f, 1.05f, top, base, stone);
  WindowGrid(s, -0.04f, top + 0.02f, 1.04f, base - 0.02f, 32, 3, 0.3f, true, 0.85f);
  s.Fill(s.Lit(stone), [&](Mask& m) { for (float x = -0.04f; x < 1.05f; x += 0.03f) m.Rect(x - 0.002f, top, x + 0.002f, base); });
  Roof(s, -0.05f, 1.05f, top, 0.05f, red, RoofKind::Hip);
  // The turrets stand at 0, 0.14 and so on to 0.98. Those at 0.42 and 0.56 are partly covered by
  // the central block, which spans 0.42 to 0.58.
  for (float x = 0.0f; x < 1.05f; x += 0.14f) {
    Box(s, x - 0.018f, x + 0.018f, top - 0.1f, top + 0.02f, stone);
    Cone(s, x, top - 0.1f, 0.04f, 0.08f, red);
  }
  const float cx = 0.5f;
  Box(s, cx - 0.08f, cx + 0.08f, top - 0.12f, top + 0.02f, stone, 0.01f);
  // The drum is 0.08 high and ends at top - 0.2, where the dome begins. The dome's half-width of
  // 0.07 against the drum's 0.06 makes the overhang.
  Drum(s, cx, top - 0.12f, 0.12f, 0.08f, stone);
  WindowGrid(s, cx - 0.05f, top - 0.19f, cx + 0.05f, top - 0.13f, 4, 1, 0.4f, true, 0.9f);
  const Pts dome = Smooth({{cx - 0.07f, top - 0.2f}, {cx - 0.065f, top - 0.27f}, {cx - 0.035f, top - 0.33f}, {cx, top - 0.35f}, {cx + 0.035f, top - 0.33f}, {cx + 0.065f, top - 0.27f}, {cx + 0.07f, top - 0.2f}}, 4);
  // The centre of the highlight is moved by lightX, so the bright spot follows the scene's light.
  s.Fill(Paint::Radial({cx + s.lightX * 0.02f, top - 0.3f}, 0.1f, s.Lit(red), s.Shade(red)), [&](Mask& m) { m.Poly(dome); });
  // Seven ribs start 0.02 apart at the foot, close up to 0.012 at two thirds of the height and
  // meet at the tip. The converging lines make the flat dome look round.
  s.Fill(s.Lit(stone), [&](Mask& m) { for (int i = -3; i <= 3; ++i) m.Polyline(Smooth({{cx + i * 0.02f, top - 0.2f}, {cx + i * 0.012f, top - 0.3f}, {cx, top - 0.35f}}, 3), 0.003f); });
  s.Fill(s.Body(stone, top - 0.5f, top - 0.34f), [&](Mask& m) { m.Poly({{cx - 0.01f, top - 0.34f}, {cx + 0.01f, top - 0.34f}, {cx, top - 0.5f}}); });
  for (float x : {cx - 0.1f, cx + 0.1f}) {
    Box(s, x - 0.012f, x + 0.012f, top - 0.22f, top - 0.1f, stone);
    Cone(s, x, top - 0.22f, 0.028f, 0.1f, stone);
  }
  s.Glow(Hex(0xFFD890), 0.3f, [&](Mask& m) { m.Ellipse(cx, top - 0.05f, 0.6f, 0.2f, false, 0.15f); });
  // The Danube mirrors it, a river cruise, the embankment's lamps.
  s.Water(base, Hex(0x1E2A4A), 0.75f);
  Lights(s, {{-0.05f, base + 0.002f}, {1.05f, base + 0.002f}}, 40, Hex(0xFFD08A), 0.0022f);
  BoatAt(s, Boat::Ferry, 0.65f, G + 0.22f, 0.16f, Hex(0xE8E2D4));
}

void FishermansBastion(Scene& s) {
  const float G = s.G;
  const Col white = Hex(0xF4F0E6);
  // Pest far across the Danube with the Parliament's dome and spires, then, on the terrace
  // in front, the bastion's fairy-tale towers.
  Skyline(s, -0.02f, 1.02f, G + 0.01f, 0.015f, 0.035f, 0.7f, false, 0.02f, 0.04f);
  // The two hazed colours are worked out once, because several fills below need exactly the same
  // tone to look like one distant building.
  const Col parl = s.Far(s.Front(Hex(0xE8DCC4)), 0.35f), parlRoof = s.Far(s.Front(Hex(0xB8503E)), 0.35f);
  const float px = 0.89f;
  s.Fill(parl, [&](Mask& m) {
    m.Rect(px - 0.17f, G - 0.045f, px + 0.2f, G + 0.01f);
    // Nine small gables 0.028 wide at a pitch of 0.042 run from px - 0.165 to px + 0.199, just
    // inside the ends of the block beneath.
    for (int i = 0; i < 9; ++i) m.Tri({px - 0.165f + 0.042f * i, G - 0.045f}, {px - 0.137f + 0.042f * i, G - 0.045f}, {px - 0.151f + 0.042f * i, G - 0.075f});
    m.Rect(px - 0.032f, G - 0.09f, px + 0.032f, G - 0.045f);
  });
  WindowGrid(s, px - 0.16f, G - 0.04f, px + 0.19f, G + 0.0f, 14, 2, 0.35f, true, 0.6f);
  s.Fill(parlRoof, [&](Mask& m) { m.Ellipse(px, G - 0.09f, 0.04f, 0.045f); m.Rect(px - 0.042f, G - 0.09f, px + 0.042f, G - 0.084f); });
  // The spire begins at G - 0.13, a little below the dome's top at G - 0.135, so it grows out of
  // the dome.
  s.Fill(parl, [&](Mask& m) { m.Tri({px - 0.01f, G - 0.13f}, {px + 0.01f, G - 0.13f}, {px, G - 0.19f}); m.Rect(px - 0.007f, G - 0.136f, px + 0.007f, G - 0.125f); });
  s.Water(G + 0.01f, Hex(0x4A7A98), 0.45f, G + 0.22f);
  const float base = G + 0.32f;
  // The arcade along the terrace, then the conical towers like tents of the Magyar tribes.
  Arcade(s, -0.05f, 1.05f, base - 0.1f, base + 0.02f, 9, white, 0.6f);
  s.Fill(s.Body(white, base - 0.12f, base - 0.1f), [&](Mask& m) { m.Rect(-0.05f, base - 0.115f, 1.05f, base - 0.1f); });
  // Each row holds the centre, the width and the height above base. The height is a distance and
  // not a y value, so larger means taller.
  const float towers[][3] = {{0.17f, 0.1f, 0.3f}, {0.4f, 0.11f, 0.36f}, {0.62f, 0.13f, 0.44f}};
  for (const auto& t : towers) {
    // The drum starts at base - 0.1 on top of the arcade, hence the 0.1 taken off its height. The
    // first tower is 0.2 high and ends at base - 0.3, which is where its cone is placed.
    Drum(s, t[0], base - 0.1f, t[1], t[2] - 0.1f, white);
    Arcade(s, t[0] - t[1] / 2, t[0] + t[1] / 2, base - t[2] + 0.05f, base - t[2] + 0.12f, 2, white, 0.6f);
    Cone(s, t[0], base - t[2], t[1] * 1.3f, t[1] * 1.6f, Hex(0xA8AEBE));
    // The rings lie at a quarter, half and three quarters of the cone. Their half-width, 0.65 of
    // the tower's width less k / 4, is the cone's own taper, since half of 1.3 is 0.65. With a
    // width of 0.1 the middle ring is 0.065 long.
    s.Fill(s.Shade(Hex(0xA8AEBE)), [&](Mask& m) { for (int k = 1; k < 4; ++k) m.Rect(t[0] - t[1] * 0.65f * (1 - k / 4.f), base - t[2] - t[1] * 1.6f * k / 4, t[0] + t[1] * 0.65f * (1 - k / 4.f), base - t[2] - t[1] * 1.6f * k / 4 + 0.003f); }, 0.6f);
  }
  // Matthias Church's patterned roof and spire behind, on the left.
  Box(s, 0.0f, 0.1f, base - 0.5f, base - 0.1f, Hex(0xE8DCC4), 0.01f);
  s.Fill(s.Body(Hex(0x6A8A5A), base - 0.64f, base - 0.5f), [&](Mask& m) { m.Tri({-0.005f, base - 0.5f}, {0.105f, base - 0.5f}, {0.05f, base - 0.66f}); });
  // The stripes get shorter by 0.008 at each end per row, to stay within the sloping sides of the
  // roof.
  s.Fill(s.Lit(Hex(0xE8C040)), [&](Mask& m) { for (int k = 0; k < 4; ++k) m.Rect(0.02f + 0.008f * k, base - 0.52f - 0.03f * k, 0.08f - 0.008f * k, base - 0.515f - 0.03f * k); });
  Paving(s, base + 0.02f, Hex(0xD8D0C0));
  s.Fill(s.Front(Hex(0x5A5A5A)), [&](Mask& m) { const float x = 0.5f, y = s.A - 0.1f; m.Rect(x - 0.06f, y - 0.02f, x + 0.06f, y); m.Rect(x - 0.02f, y - 0.1f, x + 0.02f, y - 0.02f); m.Ellipse(x, y - 0.16f, 0.04f, 0.03f); m.Circle(x + 0.02f, y - 0.2f, 0.014f); });
}

// The chains and the deck are painted first and the stone towers over them, so the points where
// the chains meet at the towers are hidden. The distant castle uses hazed colours.
void ChainBridge(Scene& s) {
  const float G = s.G;
  // Buda Castle on its hill behind, then the suspension bridge's stone arches and iron chains.
  Hills(s, G - 0.06f, 0.14f, 0.8f, 1.0f, Hex(0x6A8A5A), 0.45f);
  Box(s, 0.2f, 0.8f, G - 0.2f, G - 0.12f, s.Far(Hex(0xD8CCB4), 0.4f));
  Drum(s, 0.5f, G - 0.2f, 0.08f, 0.05f, s.Far(Hex(0xD8CCB4), 0.4f));
  Dome(s, 0.5f, G - 0.25f, 0.045f, 0.06f, s.Far(Hex(0x4E8A6A), 0.4f));
  s.Water(G, Hex(0x3A6A8A), 0.6f);
  const Col stone = Hex(0xC8B898), iron = Hex(0x5A5A62);
  // The chains: sweeping down from each tower, the deck hung below.
  const float deck = G + 0.04f;
  s.Fill(s.Front(iron), [&](Mask& m) {
    m.Rect(-0.05f, deck, 1.05f, deck + 0.02f);
    m.Polyline(Smooth({{-0.05f, deck - 0.02f}, {0.1f, deck - 0.04f}, {0.2f, deck - 0.28f}}, 5), 0.01f);
    // The main chain hangs from deck - 0.28 at both towers to deck - 0.02 in the middle. The
    // hangers below work out this curve for themselves, so these heights appear twice.
    m.Polyline(Smooth({{0.2f, deck - 0.28f}, {0.5f, deck - 0.02f}, {0.8f, deck - 0.28f}}, 8), 0.012f);
    m.Polyline(Smooth({{0.8f, deck - 0.28f}, {0.9f, deck - 0.04f}, {1.05f, deck - 0.02f}}, 5), 0.01f);
    // t goes from 0 at the left tower to 1 at the right, and the square of 2t - 1 is 1 at the
    // towers and 0 in the middle. At x = 0.35, t is 0.25 and the hanger ends at deck - 0.085. The
    // first and last are covered by the towers.
    for (float x = 0.24f; x < 0.78f; x += 0.025f) { const float t = (x - 0.2f) / 0.6f; m.Line({x, deck}, {x, deck - 0.02f - 0.26f * (2 * t - 1) * (2 * t - 1)}, 0.0015f); }
  });
  for (float tx : {0.2f, 0.8f}) {
    Box(s, tx - 0.07f, tx + 0.07f, deck - 0.32f, G + 0.12f, stone, 0.015f);
    s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(tx - 0.035f, deck - 0.16f, tx + 0.035f, deck); m.Ellipse(tx, deck - 0.16f, 0.035f, 0.04f); });
    // Three upright strips, 0.01 wide and 0.05 apart, lie between tx - 0.06 and tx + 0.05, above
    // the arch.
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(tx - 0.075f, deck - 0.33f, tx + 0.075f, deck - 0.315f); for (int k = 0; k < 3; ++k) m.Rect(tx - 0.06f + 0.05f * k, deck - 0.3f, tx - 0.05f + 0.05f * k, deck - 0.2f); });
  }
  // A lion guarding the bridgehead, the tram on the embankment.
  const float lx = 0.12f, ly = s.A - 0.1f;
  Box(s, lx - 0.1f, lx + 0.1f, ly - 0.04f, ly + 0.02f, stone, 0.01f);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Ellipse(lx, ly - 0.08f, 0.08f, 0.035f); m.Circle(lx + 0.07f, ly - 0.11f, 0.035f); m.Rect(lx - 0.07f, ly - 0.08f, lx + 0.09f, ly - 0.04f); });
  s.Fill(s.Shade(stone), [&](Mask& m) { m.Circle(lx + 0.075f, ly - 0.11f, 0.028f); }, 0.5f);
  s.Fill(s.Front(Hex(0xE8C23A)), [&](Mask& m) { m.Rect(0.5f, s.A - 0.16f, 0.9f, s.A - 0.08f); });
  // Six windows of 0.04 at a pitch of 0.06 end at 0.86, inside the tram, which ends at 0.9.
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Rect(0.52f + 0.06f * i, s.A - 0.15f, 0.56f + 0.06f * i, s.A - 0.12f); });
}

void LakeBalaton(Scene& s) {
  const float G = s.G;
  // The Tihany peninsula across the milky-green lake: the abbey's twin baroque towers on the
  // crest, its long wing beside, the village's red roofs down the slope among the trees.
  Hills(s, G, 0.06f, 0.8f, 0.5f, Hex(0x6A8A5A), 0.65f, 0.6f, 1.05f);
  const Col green = Hex(0x5E8A4E), wall = Hex(0xF0E6CC), roof = Hex(0xB85A3E), helm = Hex(0x4A5A4E);
  // The hill falls to G + 0.005 on the right, slightly under the waterline, and the lake painted
  // later trims that edge.
  const Pts hill = Smooth({{-0.05f, G - 0.06f}, {0.12f, G - 0.1f}, {0.32f, G - 0.13f}, {0.5f, G - 0.12f}, {0.66f, G - 0.06f}, {0.8f, G + 0.005f}, {-0.05f, G + 0.005f}}, 4);
  s.Fill(Paint::Vertical(G - 0.13f, s.Far(s.Lit(green), 0.2f), G, s.Far(s.Front(green), 0.2f)), [&](Mask& m) { m.Poly(hill); });
  const float base = G - 0.12f;
  // The monastery's long wing, then the church front and its two towers.
  Box(s, 0.4f, 0.62f, base - 0.05f, base + 0.02f, s.Far(wall, 0.15f), 0.01f);
  WindowGrid(s, 0.41f, base - 0.045f, 0.61f, base + 0.01f, 9, 2, 0.35f);
  Roof(s, 0.4f, 0.62f, base - 0.05f, 0.025f, s.Far(roof, 0.15f), RoofKind::Hip);
  // The church front covers the left end of the long wing, which meets it at 0.4.
  Box(s, 0.27f, 0.4f, base - 0.1f, base + 0.02f, s.Far(wall, 0.15f), 0.01f);
  Pediment(s, 0.29f, 0.38f, base - 0.1f, 0.03f, s.Far(wall, 0.15f));
  s.Fill(s.Dark(wall), [&](Mask& m) { m.Rect(0.325f, base - 0.03f, 0.345f, base + 0.02f); m.Circle(0.335f, base - 0.03f, 0.01f); });
  WindowGrid(s, 0.3f, base - 0.085f, 0.37f, base - 0.045f, 2, 1, 0.35f, true);
  // The towers stand at the edges of the church front and are 0.05 to either side of 0.335, which
  // is also the middle of the door and the pediment. Shifting the church means shifting all of
  // them.
  for (float x : {0.285f, 0.385f}) {
    Box(s, x - 0.022f, x + 0.022f, base - 0.2f, base + 0.02f, s.Far(wall, 0.15f), 0.006f);
    WindowGrid(s, x - 0.014f, base - 0.19f, x + 0.014f, base - 0.12f, 1, 2, 0.4f, true);
    s.Fill(s.Front(Hex(0xE8D8A8)), [&](Mask& m) { m.Rect(x - 0.024f, base - 0.205f, x + 0.024f, base - 0.198f); m.Rect(x - 0.024f, base - 0.11f, x + 0.024f, base - 0.104f); });
    // The baroque helmet: a bulb, a waist, a lantern and a cross.
    Onion(s, x, base - 0.2f, 0.026f, s.Far(helm, 0.1f), s.Far(helm, 0.1f));
    s.Fill(s.Front(helm), [&](Mask& m) { m.Rect(x - 0.006f, base - 0.285f, x + 0.006f, base - 0.245f); m.Ellipse(x, base - 0.29f, 0.01f, 0.008f); });
    s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({x, base - 0.3f}, {x, base - 0.33f}, 0.002f); m.Line({x - 0.007f, base - 0.32f}, {x + 0.007f, base - 0.32f}, 0.002f); });
  }
  // The village down the slope, and trees.
  Forest(s, Tree::Round, -0.05f, 0.26f, base + 0.03f, 0.04f, 0.07f, Hex(0x4E7A44), 0.15f);
  Forest(s, Tree::Round, 0.62f, 0.72f, G - 0.04f, 0.03f, 0.05f, Hex(0x4E7A44), 0.15f);
  // The houses are tiny to suit the distance, and the roof colour is among the wall colours, so a
  // few look entirely red.
  Houses(s, 0.02f, 0.7f, G - 0.005f, 0.018f, 0.026f, {Hex(0xF2EEE4), Hex(0xF0E2C0), Hex(0xF2EEE4), roof}, roof, 0.15f, true, 1.2f);
  Forest(s, Tree::Round, -0.05f, 0.72f, G + 0.002f, 0.02f, 0.035f, Hex(0x4E7A44), 0.1f, 1.6f);
  // The lake comes after the hill, trees and houses because they all end close to G, and its edge
  // gives them a common, straight shore.
  s.Water(G, Hex(0x6AAAA8), 0.55f);
  // i % 3 picks one of three rows: G + 0.08, 0.13 or 0.18, with sizes 0.06, 0.08 and 0.1. Boats
  // further down the picture are thus larger. The third has the yellow sail.
  for (int i = 0; i < 6; ++i) BoatAt(s, Boat::Sail, 0.1f + 0.16f * i, G + 0.08f + 0.05f * (i % 3), 0.06f + 0.02f * (i % 3), i == 2 ? Hex(0xE8C23A) : Hex(0xF2F2F0));
  // The pier with its lamps, the reeds in front.
  s.Fill(s.Front(Hex(0x8A6A4A)), [&](Mask& m) { m.Poly({{0.55f, s.A - 0.22f}, {0.6f, s.A - 0.22f}, {0.9f, s.A + 0.01f}, {0.6f, s.A + 0.01f}}); for (int i = 0; i < 5; ++i) { const float t = i / 5.f; m.Rect(0.57f + 0.2f * t, s.A - 0.22f + 0.22f * t - 0.08f, 0.575f + 0.2f * t, s.A - 0.22f + 0.22f * t); } });
  Tufts(s, -0.02f, 0.5f, s.A - 0.02f, 0.18f, Hex(0x9A9A58));
  // This second row of reeds starts lower, is taller and darker, and is painted last, so it reads
  // as the nearest.
  Tufts(s, -0.02f, 0.4f, s.A + 0.02f, 0.22f, Hex(0x8A8A4A));
}

// ---- Poland ---------------------------------------------------------------------------------

void WawelCastle(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE8DCC4), brick = Hex(0xB86A4E), gold = Hex(0xE0B850);
  // The hill over the Vistula, the brick walls, the cathedral's gold chapel dome and towers.
  const Pts hill = Smooth({{-0.05f, G + 0.12f}, {0.1f, G + 0.02f}, {0.4f, G - 0.02f}, {0.8f, G}, {1.05f, G + 0.1f}, {1.05f, G + 0.2f}, {-0.05f, G + 0.2f}}, 3);
  Rock(s, hill, Hex(0x8A8478), 5);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.1f, 0.05f, 0.08f, Hex(0x4E7A44), 0.15f);
  const float base = G + 0.02f;
  // Wall and battlements are filled together, and the shading range starts at base - 0.1, so it
  // includes the merlons above the wall at base - 0.08.
  s.Fill(s.Body(brick, base - 0.1f, base), [&](Mask& m) { m.Rect(0.05f, base - 0.08f, 0.95f, base); Crenels(m, 0.05f, 0.95f, base - 0.08f, 0.01f, 40); });
  // The palace and the cathedral both stand on base - 0.08, the top of the brick wall, and not on
  // the hill itself.
  Box(s, 0.56f, 0.9f, base - 0.2f, base - 0.08f, stone, 0.015f);
  WindowGrid(s, 0.57f, base - 0.19f, 0.89f, base - 0.1f, 10, 2, 0.3f);
  Roof(s, 0.56f, 0.9f, base - 0.2f, 0.05f, brick, RoofKind::Hip);
  Box(s, 0.2f, 0.46f, base - 0.22f, base - 0.08f, stone, 0.015f);
  Roof(s, 0.2f, 0.46f, base - 0.22f, 0.05f, Hex(0x4E7A6A), RoofKind::Gable);
  Box(s, 0.18f, 0.24f, base - 0.34f, base - 0.08f, stone, 0.008f);
  Onion(s, 0.21f, base - 0.34f, 0.03f, Hex(0x4E7A6A), Hex(0x4E7A6A));
  Drum(s, 0.38f, base - 0.22f, 0.07f, 0.04f, stone);
  // The dome sits on the drum, which starts at base - 0.22 and is 0.04 high, hence base - 0.26.
  Dome(s, 0.38f, base - 0.26f, 0.038f, 0.05f, gold, 8, s.Shade(gold), 0.012f);
  Box(s, 0.46f, 0.52f, base - 0.3f, base - 0.08f, brick, 0.008f);
  Cone(s, 0.49f, base - 0.3f, 0.07f, 0.08f, Hex(0x4E7A6A));
  // The Vistula, the Smok dragon's statue on the bank, breathing fire.
  s.Water(G + 0.2f, Hex(0x3A6A8A), 0.5f);
  const float dx = 0.8f, dy = s.A - 0.1f;
  // The dragon is put together from overlapping shapes in one mask, so body, tail, neck, head and
  // wing come out as a single silhouette. All are placed relative to dx and dy, with the feet
  // ending at dy.
  s.Fill(s.Front(Hex(0x3A4A3A)), [&](Mask& m) {
    m.Ellipse(dx, dy - 0.06f, 0.07f, 0.04f);
    m.Polyline(Smooth({{dx - 0.06f, dy - 0.06f}, {dx - 0.12f, dy - 0.04f}, {dx - 0.16f, dy - 0.08f}}, 3), 0.012f);
    m.Polyline(Smooth({{dx + 0.05f, dy - 0.08f}, {dx + 0.08f, dy - 0.16f}, {dx + 0.12f, dy - 0.2f}}, 3), 0.02f);
    m.Ellipse(dx + 0.13f, dy - 0.21f, 0.03f, 0.018f);
    m.Poly({{dx - 0.01f, dy - 0.09f}, {dx + 0.03f, dy - 0.16f}, {dx + 0.04f, dy - 0.08f}});
    for (float lx : {-0.04f, 0.04f}) m.Rect(dx + lx - 0.01f, dy - 0.04f, dx + lx + 0.01f, dy);
  });
  // The fire begins at dx + 0.15, just inside the muzzle, which ends at dx + 0.16.
  s.Glow(Hex(0xFF8A3A), 0.6f, [&](Mask& m) { m.Ellipse(dx + 0.2f, dy - 0.24f, 0.05f, 0.025f, false, 0.025f); });
  // The plinth's upper edge is dy, exactly under the feet. It is painted after the dragon and so
  // must not reach any higher.
  Rock(s, {{dx - 0.12f, s.A + 0.01f}, {dx - 0.1f, dy}, {dx + 0.1f, dy}, {dx + 0.12f, s.A + 0.01f}}, Hex(0x7A7A6A), 1);
}

void MalborkCastle(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xA8503A);
  // The Teutonic fortress of red brick on the Nogat: steep roofs, the tall tower, the walls.
  const float base = G;
  Box(s, 0.05f, 0.95f, base - 0.12f, base, brick, 0.015f);
  s.Fill(s.Body(brick, base - 0.14f, base - 0.12f), [&](Mask& m) { Crenels(m, 0.05f, 0.95f, base - 0.12f, 0.012f, 36); });
  WindowGrid(s, 0.06f, base - 0.1f, 0.94f, base - 0.03f, 18, 1, 0.2f, true);
  // The upper hall stands on the lower wall's top at base - 0.12 and is painted after the
  // battlements, hiding those in front of which it rises.
  Box(s, 0.3f, 0.75f, base - 0.28f, base - 0.12f, brick, 0.015f);
  WindowGrid(s, 0.31f, base - 0.26f, 0.74f, base - 0.15f, 10, 2, 0.25f, true);
  s.Fill(s.Front(Hex(0xE8DCC4)), [&](Mask& m) { for (float x = 0.32f; x < 0.74f; x += 0.045f) m.Rect(x, base - 0.28f, x + 0.004f, base - 0.12f); }, 0.6f);
  Roof(s, 0.3f, 0.75f, base - 0.28f, 0.12f, Hex(0x8A3A2E), RoofKind::Gable);
  // Painted after the great roof, so the tower passes in front of it. Its foot at base - 0.12 is
  // the same as the hall's.
  Box(s, 0.62f, 0.7f, base - 0.48f, base - 0.12f, brick, 0.012f);
  Roof(s, 0.62f, 0.7f, base - 0.48f, 0.08f, Hex(0x8A3A2E), RoofKind::Hip);
  WindowGrid(s, 0.63f, base - 0.46f, 0.69f, base - 0.3f, 2, 4, 0.2f, true);
  for (float tx : {0.08f, 0.22f, 0.85f}) Turret(s, tx, base - 0.1f, 0.05f, 0.14f, brick, Hex(0x8A3A2E), 0.1f);
  // The river Nogat mirroring the red walls, a wooden footbridge.
  s.Water(base, Hex(0x4A6A7A), 0.7f);
  s.Fill(s.Front(Hex(0x6A4A3A)), [&](Mask& m) { m.Polyline(Smooth({{-0.05f, G + 0.28f}, {0.5f, G + 0.24f}, {1.05f, G + 0.28f}}, 6), 0.012f); for (float x = 0.0f; x < 1.0f; x += 0.1f) m.Rect(x, G + 0.26f, x + 0.006f, G + 0.36f); });
  Tufts(s, -0.02f, 1.02f, s.A - 0.01f, 0.1f, Hex(0x8A9A50));
}

// The tower grows in a loop: y holds the top reached so far and moves up by the height of each
// tier, so a new tier needs just a new row in the table.
void PalaceOfCulture(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.1f, 0.3f, 0.5f, true, 0.03f, 0.07f);
  const Col stone = Hex(0xD8CCB0);
  const float cx = 0.5f, base = G + 0.04f;
  // The wedding-cake tower: stepped tiers with their pinnacles, the spire, floodlit.
  const float tiers[][2] = {{0.6f, 0.12f}, {0.4f, 0.08f}, {0.24f, 0.16f}, {0.17f, 0.12f}, {0.12f, 0.08f}, {0.08f, 0.06f}};
  // After the loop y has climbed by the sum of the heights, 0.62, and the spire, the light and the
  // glow below are placed from there.
  float y = base;
  for (const auto& t : tiers) {
    Box(s, cx - t[0] / 2, cx + t[0] / 2, y - t[1], y, stone, 0.015f);
    // The number of windows follows the tier's size, and the casts drop any fraction: a tier of
    // 0.17 by 0.12 gets 8 columns, from 8.5, and 8 rows. A tier narrower than 0.02 or lower than
    // 0.015 would come to zero.
    WindowGrid(s, cx - t[0] / 2 + 0.01f, y - t[1] + 0.01f, cx + t[0] / 2 - 0.01f, y - 0.01f, static_cast<int>(t[0] / 0.02f), static_cast<int>(t[1] / 0.015f), 0.3f, false, 0.7f);
    // The pinnacles stand on both corners and rise 0.05 above the tier. Since the next tier is
    // always narrower, they keep a place of their own beside it.
    s.Fill(s.Lit(stone), [&](Mask& m) { for (float x : {cx - t[0] / 2, cx + t[0] / 2}) { m.Rect(x - 0.006f, y - t[1] - 0.03f, x + 0.006f, y - t[1]); m.Tri({x - 0.008f, y - t[1] - 0.03f}, {x + 0.008f, y - t[1] - 0.03f}, {x, y - t[1] - 0.05f}); } });
    // Has to come last in the loop, because the three steps above count from the tier's foot.
    y -= t[1];
  }
  s.Fill(s.Body(stone, y - 0.2f, y), [&](Mask& m) { m.Poly({{cx - 0.02f, y}, {cx + 0.02f, y}, {cx + 0.004f, y - 0.18f}, {cx - 0.004f, y - 0.18f}}); });
  s.Fill(s.Window(), [&](Mask& m) { m.Circle(cx, y - 0.03f, 0.012f); });
  s.Glow(Hex(0xC86AFF), 0.35f, [&](Mask& m) { m.Ellipse(cx, y + 0.1f, 0.2f, 0.3f, false, 0.15f); });
  // Parade Square before it, the lights of cars.
  Land(s, base, Hex(0x2A2A44), Hex(0x16162A));
  s.Glow(Hex(0xFFC880), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, base + 0.08f}, {0.5f, base + 0.05f}, {1.05f, base + 0.08f}}, 5), 0.005f); });
  // Dark trees along the lower edge, painted last, set off the lit square behind them.
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A - 0.02f, 0.14f, 0.22f, Hex(0x14241C), 0.0f);
}

void MorskieOko(Scene& s) {
  const float G = s.G;
  // The lake under the Tatra's granite walls, Mieguszowiecki's peaks, the spruce forest.
  Range tatra;
  tatra.base = G;
  tatra.height = 0.42f;
  tatra.peaks = {{0.06f, 0.6f}, {0.22f, 0.85f}, {0.4f, 0.7f}, {0.55f, 1.0f}, {0.72f, 0.8f}, {0.92f, 0.65f}};
  tatra.depth = 0.2f;
  tatra.snow = 0.25f;
  tatra.rock = Hex(0x6A6A78);
  tatra.rough = 0.06f;
  Mountains(s, tatra);
  // The two groups of spruces leave the shore open from 0.4 to 0.65, below the tallest peak at
  // 0.55. Their feet are just under the waterline, and the lake covers them.
  Forest(s, Tree::Pine, -0.05f, 0.4f, G + 0.005f, 0.06f, 0.12f, Hex(0x2E5A3E), 0.15f);
  Forest(s, Tree::Pine, 0.65f, 1.05f, G + 0.005f, 0.06f, 0.12f, Hex(0x2E5A3E), 0.15f);
  s.Water(G, Hex(0x2E6A7A), 0.72f);
  // The shore's granite boulders, the mountain hut's roof, the path.
  for (int i = 0; i < 7; ++i) {
    const float x = s.rng.Range(0.0f, 1.0f), y = s.A - s.rng.Range(0.0f, 0.18f), r = s.rng.Range(0.04f, 0.09f);
    // The boulder's outline is given in multiples of r: 2r wide and r high, with its highest point
    // left of the middle.
    Rock(s, {{x - r, y}, {x - r * 0.9f, y - r * 0.6f}, {x - r * 0.3f, y - r}, {x + r * 0.5f, y - r * 0.85f}, {x + r, y}}, Hex(0x8A8A84), 1);
  }
  Forest(s, Tree::Pine, 0.82f, 1.08f, s.A - 0.1f, 0.3f, 0.42f, Hex(0x26483A), 0.0f);
}

// ---- Iceland --------------------------------------------------------------------------------

void Hallgrimskirkja(Scene& s) {
  const float G = s.G;
  const Col concrete = Hex(0xE0DCD4);
  // Reykjavik's coloured roofs, then the church: stepped basalt-column wings rising to the tower.
  Houses(s, -0.05f, 1.05f, G + 0.04f, 0.05f, 0.08f, {Hex(0xE84A4A), Hex(0x3A7AD0), Hex(0xF2C23A), Hex(0xF2F2F0), Hex(0x5AB86A)}, Hex(0x5A5A6A), 0.2f, true);
  const float cx = 0.5f, base = G + 0.02f;
  // Counts down so that the outermost, lowest columns are painted first. For i = 5 a column stands
  // 0.2 from the centre and is 0.1 high; for i = 0 it is 0.025 away and 0.45 high.
  for (int i = 5; i >= 0; --i) {
    // The offset step of 0.035 equals the width of a column, so the columns stand side by side
    // without gaps.
    const float off = 0.025f + 0.035f * i, h = 0.1f + 0.07f * (5 - i);
    for (int side = -1; side <= 1; side += 2) {
      const float x0 = cx + side * off, x1 = cx + side * (off + 0.035f);
      // On the left side x0 is larger than x1, so the ends are put in order before use. Each
      // column gets its own rounding, which makes the basalt-like ribs visible.
      s.Fill(s.Round(concrete, std::min(x0, x1), std::max(x0, x1)), [&](Mask& m) { m.Rect(std::min(x0, x1), base - h, std::max(x0, x1), base); });
    }
  }
  // The tower's half-width of 0.03 overlaps the innermost columns, which start 0.025 from the
  // centre, and covers their inner edges.
  Box(s, cx - 0.03f, cx + 0.03f, base - 0.6f, base, concrete, 0.01f);
  s.Fill(s.Body(concrete, base - 0.68f, base - 0.6f), [&](Mask& m) { m.Tri({cx - 0.03f, base - 0.6f}, {cx + 0.03f, base - 0.6f}, {cx, base - 0.68f}); });
  s.Fill(s.Front(concrete), [&](Mask& m) { m.Rect(cx - 0.003f, base - 0.74f, cx + 0.003f, base - 0.68f); m.Rect(cx - 0.012f, base - 0.72f, cx + 0.012f, base - 0.714f); });
  s.Fill(s.Dark(concrete), [&](Mask& m) { m.Rect(cx - 0.012f, base - 0.5f, cx + 0.012f, base - 0.44f); m.Circle(cx, base - 0.53f, 0.012f); m.Rect(cx - 0.02f, base - 0.08f, cx + 0.02f, base); });
  // The square and the statue of Leif Erikson in front.
  Paving(s, base, Hex(0xB8B4AC));
  const float lx = 0.5f, ly = s.A - 0.12f;
  Box(s, lx - 0.04f, lx + 0.04f, ly - 0.14f, ly, Hex(0x8A8A8A), 0.01f);
  // The figure starts at ly - 0.14, the top of its plinth.
  s.Fill(s.Front(Hex(0x4E6A5E)), [&](Mask& m) { m.Rect(lx - 0.015f, ly - 0.26f, lx + 0.015f, ly - 0.14f); m.Circle(lx, ly - 0.275f, 0.014f); m.Line({lx + 0.02f, ly - 0.24f}, {lx + 0.03f, ly - 0.34f}, 0.004f); });
  Birds(s, 0.3f, G - 0.55f, 4, 0.012f);
}

void Skogafoss(Scene& s) {
  const float G = s.G;
  // The broad curtain of water off the old sea cliff into its dark recess, the cliff's slopes in
  // bright moss, the rainbow in the spray, the stairs climbing beside; the river running out
  // over black gravel towards us.
  const float lip = G - 0.5f, foot = G - 0.02f;
  const Col moss = Hex(0x6AA83E), basalt = Hex(0x343834);
  // The cliff's top is level between 0.4 and 0.6, where the water goes over, and sinks to both
  // sides. Its roughness is small, so the fall's straight upper edge still fits it.
  const Pts cliff = JaggedPath({{-0.05f, lip + 0.05f}, {0.15f, lip + 0.03f}, {0.3f, lip + 0.005f}, {0.4f, lip}, {0.6f, lip}, {0.7f, lip + 0.01f},
                                {0.85f, lip + 0.04f}, {1.05f, lip + 0.07f}, {1.05f, foot + 0.02f}, {-0.05f, foot + 0.02f}}, 0.006f, 3, s.rng);
  s.Fill(Paint::Vertical(lip, s.Lit(moss), foot, s.Front(Hex(0x4A8A34))), [&](Mask& m) { m.Poly(cliff); });
  // Ledges along the slope, a little darker, and the lit grass along the top.
  s.Fill(s.Shade(moss), [&](Mask& m) {
    for (int i = 0; i < 5; ++i) {
      // The five ledges lie 0.08 apart, from lip + 0.1 to lip + 0.42, above the cliff's foot at
      // lip + 0.48.
      const float y = lip + 0.1f + 0.08f * static_cast<float>(i);
      m.Polyline(JaggedPath({{-0.05f, y + 0.01f}, {0.3f, y}, {0.7f, y + 0.005f}, {1.05f, y + 0.015f}}, 0.01f, 4, s.rng), 0.012f);
    }
  }, 0.3f);
  // The line follows points of the cliff's own edge and is moved down by 0.006, so the bright
  // grass lies on the slope and not in the sky.
  s.Fill(s.Lit(Hex(0x9ACC5A)), [&](Mask& m) { m.Polyline(Translate(JaggedPath({{-0.05f, lip + 0.05f}, {0.3f, lip + 0.005f}, {0.7f, lip + 0.01f}, {1.05f, lip + 0.07f}}, 0.004f, 3, s.rng), 0, 0.006f), 0.01f); }, 0.7f);
  // The recess the water has cut: dark wet rock with moss on its ledges.
  const Pts recess = Smooth({{0.3f, foot + 0.01f}, {0.31f, lip + 0.12f}, {0.36f, lip + 0.01f}, {0.64f, lip + 0.01f}, {0.69f, lip + 0.12f}, {0.7f, foot + 0.01f}}, 4);
  s.Fill(Paint::Vertical(lip, s.Shade(basalt), foot, s.Front(basalt)), [&](Mask& m) { m.Poly(recess); });
  s.Fill(s.Front(moss), [&](Mask& m) {
    for (int i = 0; i < 5; ++i) {
      const float y = lip + 0.08f + 0.085f * static_cast<float>(i) + s.rng.Range(-0.02f, 0.02f);
      m.Ellipse(0.335f + s.rng.Range(-0.01f, 0.01f), y, s.rng.Range(0.012f, 0.025f), 0.006f);
      m.Ellipse(0.665f + s.rng.Range(-0.01f, 0.01f), y + 0.04f, s.rng.Range(0.012f, 0.025f), 0.006f);
    }
  }, 0.6f);
  // The stairs zigzagging up the slope to the right, and the cliff's grassy top.
  s.Fill(s.Lit(Hex(0xB8AE98)), [&](Mask& m) {
    Pts z;
    // Even steps turn at 0.78 and odd ones at 0.85, with a drift of 0.005 to the right each time,
    // and each flight rises 0.05. The path goes from (0.78, foot) to (0.855, foot - 0.05) and on
    // to (0.82, foot - 0.4).
    for (int k = 0; k <= 8; ++k) z.push_back({(k % 2 ? 0.85f : 0.78f) + 0.005f * static_cast<float>(k), foot - 0.05f * static_cast<float>(k)});
    m.Polyline(z, 0.003f);
  }, 0.6f);
  // The fall fills the level stretch of the lip and is painted after the recess, so the dark rock
  // shows on both sides of it.
  Waterfall(s, 0.4f, 0.6f, lip, foot, 0.025f, 0.01f);
  Spray(s, 0.5f, foot, 0.22f, 0.08f, 0.7f);
  // The rainbow in the spray, the sun behind us.
  const Col bow[] = {Hex(0xE84A4A), Hex(0xF2A23A), Hex(0xF2E24A), Hex(0x6AC86A), Hex(0x4A8AE8), Hex(0x8A5AD0)};
  // The radius shrinks by 0.008 for each colour, which is also the thickness of a band, so the six
  // bands lie edge to edge with red outermost.
  for (int i = 0; i < 6; ++i)
    s.Fill(bow[i], [&](Mask& m) { m.Polyline(Arc(0.5f, foot + 0.06f, 0.26f - 0.008f * static_cast<float>(i), 0.2f - 0.008f * static_cast<float>(i), 0.25f, kPi - 0.25f, 30), 0.008f); }, 0.4f);
  // The pool, then the river running towards us between green flats, black gravel on its banks.
  s.Water(foot + 0.02f, Hex(0x6A9AA8), 0.45f);
  const Pts river = Smooth({{0.3f, foot + 0.07f}, {0.7f, foot + 0.07f}, {0.64f, G + 0.2f}, {0.8f, s.A + 0.01f}, {0.1f, s.A + 0.01f}, {0.34f, G + 0.2f}}, 4);
  // The gravel is laid over everything below the pool and the river is then cut out of it, so the
  // water painted earlier shows through. The order is water first, gravel second.
  s.Fill(Paint::Vertical(foot, s.Front(Hex(0x3A3A3E)), s.A, s.Front(Hex(0x4A4A4E))), [&](Mask& m) {
    m.Rect(-0.05f, foot + 0.05f, 1.05f, s.A + 0.01f);
    m.Poly(river, true);
  });
  s.Fill(Paint::Vertical(foot, s.Lit(Hex(0x7AB04A)), s.A, s.Front(Hex(0x5A9A40))), [&](Mask& m) {
    m.Rect(-0.05f, foot + 0.065f, 1.05f, s.A + 0.01f);
    // The same river shape, but 0.03 to 0.04 wider on each side. Cutting the wider shape out of
    // the grass leaves a strip of the gravel showing along both banks. If the river's course
    // changes, both outlines have to change.
    m.Poly(Smooth({{0.27f, foot + 0.07f}, {0.73f, foot + 0.07f}, {0.67f, G + 0.2f}, {0.84f, s.A + 0.01f}, {0.06f, s.A + 0.01f}, {0.31f, G + 0.2f}}, 4), true);
  });
  // A hiker in red by the pool, for the size of it.
  const float hx = 0.27f, hy = foot + 0.06f;
  // The hiker is less than 0.04 high against a fall of 0.48, and that contrast is what gives the
  // scale.
  s.Fill(s.Front(Hex(0xE84A3A)), [&](Mask& m) { m.Rect(hx - 0.006f, hy - 0.028f, hx + 0.006f, hy - 0.01f); m.Circle(hx, hy - 0.033f, 0.005f); });
  s.Fill(s.Front(Hex(0x2A2A30)), [&](Mask& m) { m.Rect(hx - 0.005f, hy - 0.01f, hx + 0.005f, hy); });
  Birds(s, 0.7f, lip - 0.12f, 4, 0.012f);
}

void Kirkjufell(Scene& s) {
  const float G = s.G;
  // The arrowhead mountain under the aurora, Kirkjufellsfoss's falls in front, snow.
  Aurora(s, G * 0.28f, 0.12f, Hex(0x5AFF9A), Hex(0x6ACAFF));
  const Pts mtn = Smooth({{0.25f, G + 0.01f}, {0.38f, G - 0.16f}, {0.5f, G - 0.32f}, {0.56f, G - 0.37f}, {0.6f, G - 0.34f}, {0.7f, G - 0.2f}, {0.86f, G - 0.04f}, {0.95f, G + 0.01f}}, 4);
  s.Fill(s.Front(Hex(0x2A3244)), [&](Mask& m) { m.Poly(mtn); });
  // The mountain's outline is kept as a stencil for the snow lines, which are drawn from 0.2 to
  // 0.95 without regard to its slopes.
  Mask& shape = s.Borrow();
  shape.Poly(mtn);
  Mask& bands = s.Borrow();
  // Its layers of lava lie flat, picked out by the snow on their ledges.
  for (int i = 0; i < 7; ++i) bands.Polyline(Smooth({{0.2f, G - 0.03f - 0.045f * i}, {0.5f, G - 0.035f - 0.045f * i + 0.004f * std::sin(static_cast<float>(i))}, {0.95f, G - 0.025f - 0.045f * i}}, 4), 0.004f + 0.0015f * static_cast<float>(i % 3));
  // Cuts the lines back to the mountain. It has to happen before the fill, or they would cross the
  // sky.
  bands.Within(shape);
  s.canvas.Fill(bands, Paint::Flat(Hex(0xA8B4D0)), 0.6f);
  s.Release();
  s.Release();
  // The far water is a strip that ends at G + 0.12, where the snowy near ground begins.
  s.Water(G + 0.01f, Hex(0x1E2A4A), 0.6f, G + 0.12f);
  // Kirkjufellsfoss in front: the stream comes over two ledges of dark rock between snowy
  // banks, in two falls side by side and then one below.
  Land(s, G + 0.12f, Hex(0xD8E4F2), Hex(0xB8C8E0));
  const Col basalt = Hex(0x34384A);
  // l1 is the upper ledge and l2 the lower. Rocks, falls and snow are all placed from these two,
  // so the whole cascade can be shifted through them.
  const float l1 = G + 0.22f, l2 = G + 0.31f;
  Rock(s, JaggedPath({{0.05f, l1 + 0.035f}, {0.08f, l1}, {0.62f, l1 - 0.01f}, {0.7f, l1 + 0.03f}, {0.72f, l2 + 0.01f}, {0.02f, l2 + 0.01f}}, 0.015f, 3, s.rng), basalt, 4);
  s.Fill(Paint::Vertical(l1 - 0.05f, s.Front(Hex(0x3A5070)), l1, s.Lit(Hex(0x6A88A8))), [&](Mask& m) { m.Poly(Smooth({{0.16f, l1 - 0.002f}, {0.3f, l1 - 0.04f}, {0.6f, l1 - 0.06f}, {0.95f, l1 - 0.05f}, {0.8f, l1 - 0.01f}, {0.56f, l1 + 0.002f}}, 4)); });
  // Both upper falls run from the first ledge to the second. The lower rock is painted afterwards,
  // and its rough upper edge overlaps their feet.
  Waterfall(s, 0.2f, 0.3f, l1, l2, 0.01f);
  Waterfall(s, 0.4f, 0.53f, l1 - 0.004f, l2, 0.015f);
  Rock(s, JaggedPath({{0.0f, l2 + 0.03f}, {0.04f, l2}, {0.66f, l2 + 0.005f}, {0.72f, l2 + 0.04f}, {0.72f, l2 + 0.1f}, {0.0f, l2 + 0.1f}}, 0.012f, 3, s.rng), basalt, 3);
  // The single lower fall comes after the rock it runs over and ends at l2 + 0.09, just above the
  // pool that starts at l2 + 0.1.
  Waterfall(s, 0.26f, 0.48f, l2 + 0.003f, l2 + 0.09f, 0.02f);
  s.Fill(s.Lit(Hex(0xF2F6FC)), [&](Mask& m) {
    m.Poly(Smooth({{0.0f, l1 + 0.03f}, {0.06f, l1 - 0.005f}, {0.14f, l1 + 0.01f}, {0.12f, l1 + 0.03f}}, 3));
    m.Poly(Smooth({{0.6f, l1 + 0.005f}, {0.68f, l1 - 0.008f}, {0.76f, l1 + 0.02f}, {0.7f, l1 + 0.04f}}, 3));
  }, 0.9f);
  s.Water(l2 + 0.1f, Hex(0x2A3A5A), 0.5f);
  Rock(s, JaggedPath({{0.6f, s.A + 0.01f}, {0.66f, s.A - 0.12f}, {0.85f, s.A - 0.15f}, {1.05f, s.A - 0.1f}, {1.05f, s.A + 0.01f}}, 0.03f, 3, s.rng), Hex(0x3A3A44), 3);
}

void Jokulsarlon(Scene& s) {
  const float G = s.G;
  // The glacier's tongue coming down to the lagoon, icebergs of blue and white adrift.
  Range ice;
  ice.base = G - 0.02f;
  ice.height = 0.2f;
  ice.peaks = {{0.1f, 0.5f}, {0.35f, 0.9f}, {0.6f, 0.7f}, {0.85f, 1.0f}};
  ice.depth = 0.5f;
  ice.snow = 0.55f;
  ice.rock = Hex(0x5A6070);
  Mountains(s, ice);
  // The glacier's tongue is painted over the mountains and ends at G, where the lagoon begins.
  s.Fill(Paint::Vertical(G - 0.1f, s.Lit(Hex(0xF2F8FC)), G, s.Front(Hex(0xB8D8E8))), [&](Mask& m) { m.Poly(JaggedPath({{0.2f, G}, {0.3f, G - 0.08f}, {0.5f, G - 0.12f}, {0.7f, G - 0.08f}, {0.8f, G}}, 0.05f, 4, s.rng)); });
  s.Water(G, Hex(0x3A6A8A), 0.5f);
  // x is the middle of the iceberg and y its waterline; w and h are the full width and the height
  // above the water. The outline is roughened with the scene's random numbers, so no two bergs
  // have quite the same shape.
  auto berg = [&](float x, float y, float w, float h, Col c) {
    const Pts p = JaggedPath({{x - w / 2, y}, {x - w * 0.35f, y - h * 0.7f}, {x - w * 0.1f, y - h}, {x + w * 0.15f, y - h * 0.85f}, {x + w * 0.4f, y - h * 0.5f}, {x + w / 2, y}}, 0.04f, 3, s.rng);
    s.Fill(Paint::Vertical(y - h, s.Lit(Mix(c, Hex(0xFFFFFF), 0.5f)), y, s.Front(c)), [&](Mask& m) { m.Poly(p); });
    Rims(s, p, s.Lit(Hex(0xFFFFFF)), s.Shade(Mix(c, Hex(0x2A5A9A), 0.3f)), w * 0.08f);
    // The part under water is 0.3 of the visible height, narrowing from 0.9w to 0.7w, and is
    // painted at half weight so that the lagoon shows through.
    s.Fill(s.Front(Mix(c, Hex(0x2A5A9A), 0.2f)), [&](Mask& m) { m.Poly({{x - w * 0.45f, y}, {x + w * 0.45f, y}, {x + w * 0.35f, y + h * 0.3f}, {x - w * 0.35f, y + h * 0.3f}}); }, 0.5f);
  };
  berg(0.2f, G + 0.08f, 0.16f, 0.08f, Hex(0x9AD0E8));
  berg(0.55f, G + 0.06f, 0.12f, 0.06f, Hex(0xE8F4FC));
  berg(0.82f, G + 0.12f, 0.2f, 0.1f, Hex(0x7AC0E0));
  // The largest berg is also the lowest in the picture, so it is painted last, in front of the
  // others.
  berg(0.4f, G + 0.25f, 0.3f, 0.16f, Hex(0x6AB8E0));
  // The black sand beach with ice jewels, a seal's head in the water.
  Land(s, s.A - 0.14f, Hex(0x3A3A40), Hex(0x1E1E24));
  for (int i = 0; i < 12; ++i) {
    // Pieces of ice lie at most 0.12 above s.A, while the beach begins at 0.14, so none has its
    // foot in the water.
    const float x = s.rng.Uniform(), y = s.A - s.rng.Range(0.0f, 0.12f), r = s.rng.Range(0.01f, 0.03f);
    s.Fill(s.Lit(Hex(0xE8F6FC)), [&](Mask& m) { m.Poly({{x - r, y}, {x - r * 0.5f, y - r}, {x + r * 0.6f, y - r * 0.8f}, {x + r, y}}); });
  }
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Ellipse(0.7f, G + 0.32f, 0.015f, 0.012f); });
}

}  // namespace

// Each entry ties a name to a group of settings and the function that paints the scene. The
// painters live in the unnamed namespace, so they can be reached from outside solely through this
// table; a new scene stays unused until it has a line here.
void AddEuropeNorth(Drawings& d) {
  d["saint_basils_cathedral"] = {{Time::Morning, 0.8f, 0.13f, 0.62f, 2, 0.3f}, SaintBasilsCathedral};
  d["moscow_kremlin"] = {{Time::Night, 0.82f, 0.14f, 0.6f, 1, 0.2f}, MoscowKremlin};
  d["winter_palace"] = {{Time::Morning, 0.22f, 0.15f, 0.6f, 2, 0.2f}, WinterPalace};
  d["lake_baikal"] = {{Time::Noon, 0.75f, 0.13f, 0.5f, 1, 0.3f}, LakeBaikal};
  d["geirangerfjord"] = {{Time::Morning, 0.8f, 0.12f, 0.58f, 2, 0.4f}, Geirangerfjord};
  d["preikestolen"] = {{Time::Morning, 0.22f, 0.14f, 0.5f, 2, 0.4f}, Preikestolen};
  d["bryggen"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 2, 0.3f}, Bryggen};
  // The two flags at the end are given for three scenes, this one, abisko and kirkjufell, which
  // are the ones that paint an aurora. The other entries leave them at their defaults.
  d["lofoten"] = {{Time::Night, 0.8f, 0.16f, 0.6f, 0, 0.2f, true, false}, Lofoten};
  d["stockholm_city_hall"] = {{Time::Golden, 0.22f, 0.18f, 0.6f, 2, 0.3f}, StockholmCityHall};
  d["gamla_stan"] = {{Time::Night, 0.8f, 0.12f, 0.56f, 1, 0.2f}, GamlaStan};
  d["turning_torso"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 2, 0.3f}, TurningTorso};
  d["abisko"] = {{Time::Night, 0.85f, 0.1f, 0.6f, 0, 0.2f, false, false}, Abisko};
  d["matterhorn"] = {{Time::Dawn, 0.22f, 0.24f, 0.56f, 0, 0.3f}, Matterhorn};
  d["chillon_castle"] = {{Time::Morning, 0.8f, 0.13f, 0.52f, 2, 0.4f}, ChillonCastle};
  d["chapel_bridge"] = {{Time::Night, 0.2f, 0.13f, 0.54f, 1, 0.2f}, ChapelBridge};
  d["jungfraujoch"] = {{Time::Noon, 0.8f, 0.12f, 0.58f, 1, 0.15f}, Jungfraujoch};
  d["schonbrunn_palace"] = {{Time::Morning, 0.8f, 0.14f, 0.56f, 2, 0.3f}, SchonbrunnPalace};
  d["st_stephens_cathedral"] = {{Time::Noon, 0.8f, 0.12f, 0.62f, 2, 0.2f}, StStephensCathedral};
  d["hallstatt"] = {{Time::Morning, 0.8f, 0.12f, 0.58f, 2, 0.4f}, Hallstatt};
  d["wiener_riesenrad"] = {{Time::Night, 0.82f, 0.12f, 0.62f, 1, 0.2f}, WienerRiesenrad};
  d["charles_bridge"] = {{Time::Night, 0.2f, 0.12f, 0.6f, 1, 0.2f}, CharlesBridge};
  d["prague_castle"] = {{Time::Golden, 0.8f, 0.18f, 0.5f, 2, 0.3f}, PragueCastle};
  d["prague_astronomical_clock"] = {{Time::Morning, 0.8f, 0.08f, 0.6f, 1, 0.2f}, PragueAstronomicalClock};
  d["cesky_krumlov"] = {{Time::Morning, 0.22f, 0.14f, 0.52f, 2, 0.4f}, CeskyKrumlov};
  d["hungarian_parliament"] = {{Time::Night, 0.8f, 0.13f, 0.6f, 1, 0.2f}, HungarianParliament};
  d["fishermans_bastion"] = {{Time::Golden, 0.8f, 0.18f, 0.56f, 2, 0.3f}, FishermansBastion};
  d["chain_bridge"] = {{Time::Morning, 0.22f, 0.13f, 0.58f, 2, 0.3f}, ChainBridge};
  d["lake_balaton"] = {{Time::Noon, 0.8f, 0.12f, 0.5f, 2, 0.3f}, LakeBalaton};
  d["wawel_castle"] = {{Time::Morning, 0.22f, 0.13f, 0.52f, 2, 0.3f}, WawelCastle};
  d["malbork_castle"] = {{Time::Golden, 0.8f, 0.16f, 0.58f, 1, 0.3f}, MalborkCastle};
  d["palace_of_culture"] = {{Time::Night, 0.8f, 0.12f, 0.62f, 1, 0.2f}, PalaceOfCulture};
  d["morskie_oko"] = {{Time::Morning, 0.8f, 0.12f, 0.58f, 1, 0.3f}, MorskieOko};
  d["hallgrimskirkja"] = {{Time::Morning, 0.8f, 0.13f, 0.62f, 2, 0.3f}, Hallgrimskirkja};
  d["skogafoss"] = {{Time::Morning, 0.8f, 0.1f, 0.62f, 2, 0.3f}, Skogafoss};
  d["kirkjufell"] = {{Time::Night, 0.85f, 0.1f, 0.56f, 0, 0.2f, false, false}, Kirkjufell};
  d["jokulsarlon"] = {{Time::Morning, 0.22f, 0.13f, 0.5f, 2, 0.3f}, Jokulsarlon};
}

}  // namespace wf::levelgen::paint
