// North Africa and the Middle East: Egypt, Morocco, Turkey, Jordan, Saudi Arabia, the
// United Arab Emirates and Iran.
#include <algorithm>
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// Dunes: overlapping soft crests, each with its sunlit and its shaded slope.
void Dunes(Scene& s, float base, float height, int n, Col sand, float depth) {
  // Coordinates run from 0 to 1 across the picture and from 0 at the top to s.A at the bottom, so
  // going up means subtracting from y. The dunes are laid one after another, a later one covering
  // part of an earlier one. A dune takes four draws from s.rng (place, width, height, crest), so a
  // change in n or in the number of draws shifts the random values that anything painted
  // afterwards receives.
  for (int i = 0; i < n; ++i) {
    const float cx = s.rng.Range(-0.1f, 1.1f), w = s.rng.Range(0.3f, 0.6f), h = height * s.rng.Range(0.6f, 1.0f);
    const float crest = cx + s.rng.Range(-0.08f, 0.08f);
    // The two feet sit 0.01 below base, so a Land laid afterwards at the same base hides them, as
    // PyramidsOfGiza does at G + 0.2. For the foreground dunes base is s.A + 0.02, which puts the
    // feet beyond the lower edge of the picture.
    const Pts dune = Smooth({{cx - w, base + 0.01f}, {cx - w * 0.5f, base - h * 0.5f}, {crest, base - h}, {cx + w * 0.55f, base - h * 0.4f}, {cx + w, base + 0.01f}}, 6);
    s.Fill(s.Far(s.Front(sand), depth), [&](Mask& m) { m.Poly(dune); });
    Mask& side = s.Borrow();
    side.Poly(dune);
    // The mask starts as the whole dune, and the sunlit part is then cut out of it, so what stays
    // is the slope away from the light. The cut reaches 0.05 above the crest and 0.1 past the
    // foot, so no sliver of the bright side is left. Its lower corner lies 0.3 of w beyond the
    // crest, which makes the edge of the shadow slant down the face.
    if (s.lightX > 0) side.Poly({{crest, base - h - 0.05f}, {cx + w + 0.1f, base - h - 0.05f}, {cx + w + 0.1f, base + 0.02f}, {crest + w * 0.3f, base + 0.02f}}, true);
    else side.Poly({{cx - w - 0.1f, base - h - 0.05f}, {crest, base - h - 0.05f}, {crest - w * 0.3f, base + 0.02f}, {cx - w - 0.1f, base + 0.02f}}, true);
    s.canvas.Fill(side, Paint::Flat(s.Far(s.Shade(sand), depth)), 0.7f);
    // The mask goes back within the same pass of the loop. `side` must not be used after this
    // point, and an early exit added above would have to release it as well.
    s.Release();
  }
}

// A camel and its rider, walking.
void Camel(Scene& s, float x, float base, float z, Col c) {
  // z is roughly the height of the animal's head, and the other measures are fractions of it. The
  // rider reaches higher, to 1.18 + 0.06 = 1.24 z, so z = 0.09 needs about 0.112 of free space
  // above base. The neck and head lie on the +x side and there is no argument to turn them, so the
  // camel walks to the right.
  const Col body = s.Shade(c);
  s.Fill(body, [&](Mask& m) {
    m.Ellipse(x, base - z * 0.62f, z * 0.36f, z * 0.16f);
    m.Ellipse(x - z * 0.05f, base - z * 0.75f, z * 0.15f, z * 0.12f);
    m.Polyline(Smooth({{x + z * 0.3f, base - z * 0.65f}, {x + z * 0.45f, base - z * 0.85f}, {x + z * 0.52f, base - z * 0.95f}}, 3), z * 0.08f);
    m.Ellipse(x + z * 0.56f, base - z * 0.96f, z * 0.08f, z * 0.05f);
    // The legs start at 0.55 z, inside the body, whose ellipse reaches down to 0.62 - 0.16 = 0.46
    // z. Since they share one mask with the body, neck and rider, the overlaps leave no seams and
    // the whole group is one silhouette.
    for (float lx : {-0.25f, -0.15f, 0.18f, 0.28f}) m.Line({x + z * lx, base - z * 0.55f}, {x + z * lx + z * 0.03f, base}, z * 0.05f);
    m.Poly({{x - z * 0.12f, base - z * 0.85f}, {x + z * 0.02f, base - z * 0.85f}, {x, base - z * 1.12f}, {x - z * 0.1f, base - z * 1.12f}});
    m.Circle(x - z * 0.05f, base - z * 1.18f, z * 0.06f);
  });
  // The saddle cloth is a second fill because it has its own colour, and it has to follow the
  // silhouette or the body would cover it.
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Rect(x - z * 0.2f, base - z * 0.82f, x + z * 0.1f, base - z * 0.75f); });
}

// The picture is built from back to front: the skyline, the small and middle pyramids, the large
// one, then the sand and the caravan. Nothing sorts the shapes by distance, so the order of the
// calls decides what hides what.
void PyramidsOfGiza(Scene& s) {
  const float G = s.G;
  const Col lime = Hex(0xE0BC86);
  Skyline(s, 0.75f, 1.05f, G, 0.01f, 0.03f, 0.8f, false, 0.02f, 0.04f);
  // Menkaure with its queens, Khafre with its cap of casing, Khufu nearest.
  Pyramid(s, 0.84f, G, 0.24f, 0.15f, lime, 0.55f);
  // The three small pyramids step right by 0.05, which is also their width, so they stand foot to
  // foot at 0.97, 1.02 and 1.07. The last ones run out of the frame.
  for (int i = 0; i < 3; ++i) Pyramid(s, 0.97f + 0.05f * i, G + 0.005f, 0.05f, 0.03f, lime, 0.5f);
  Pyramid(s, 0.58f, G + 0.01f, 0.48f, 0.36f, lime, 0.6f);
  // The cap repeats the numbers of the Pyramid call above it. That pyramid has half its width,
  // 0.24, over a height of 0.36, a slope of 2 to 3, and the cap has 0.05 over 0.075, the same
  // slope. If the pyramid is moved or resized, these three points must follow or the cap will
  // stick out at the sides.
  s.Fill(s.Lit(Hex(0xF2E2C0)), [&](Mask& m) { m.Tri({0.58f - 0.05f, G + 0.01f - 0.36f + 0.075f}, {0.58f + 0.05f, G + 0.01f - 0.36f + 0.075f}, {0.58f, G + 0.01f - 0.36f}); });
  Pyramid(s, 0.26f, G + 0.04f, 0.56f, 0.38f, lime, 0.65f);
  // Courses of stone catching the light.
  s.Fill(s.Shade(lime), [&](Mask& m) {
    // The courses are worked out again from the large pyramid's own figures: centre 0.26, foot G +
    // 0.04, height 0.38, half width 0.28. At k = 12 the line lies 0.19 above the foot and reaches
    // 0.14 to either side. k = 0 and k = 24 are left out, being the ground line and the tip, where
    // the width is zero.
    for (int k = 1; k < 24; ++k) {
      const float y = G + 0.04f - 0.38f * k / 24;
      const float half = 0.28f * (1 - static_cast<float>(k) / 24);
      m.Rect(0.26f - half, y, 0.26f + half, y + 0.0012f);
    }
  }, 0.35f);
  // The desert and a caravan.
  Land(s, G + 0.03f, Hex(0xE8C088), Hex(0xD8A868));
  Dunes(s, G + 0.2f, 0.06f, 4, Hex(0xE8BC80), 0.1f);
  Land(s, G + 0.2f, Hex(0xE4B478), Hex(0xD09A5E));
  // The camels' feet, from G + 0.16 to G + 0.175, fall in the band of the dunes just painted,
  // whose crests stand 0.036 to 0.06 above G + 0.2. They have to come after those dunes and the
  // sand in front of them, and before the foreground dunes that close the picture.
  Camel(s, 0.58f, G + 0.16f, 0.09f, Hex(0x8A6A4A));
  Camel(s, 0.7f, G + 0.17f, 0.085f, Hex(0x8A6A4A));
  Camel(s, 0.8f, G + 0.175f, 0.08f, Hex(0x8A6A4A));
  Dunes(s, s.A + 0.02f, 0.12f, 3, Hex(0xE0B070), 0.0f);
  Birds(s, 0.4f, G - 0.5f, 3, 0.012f);
}

// The body, paws and headdress hang on y, the ground line under the lion, and the features of the
// head hang on hx and hy. Moving y moves the whole figure together. The pyramid and the enclosure
// are placed from G and stay where they are.
void GreatSphinx(Scene& s) {
  const float G = s.G;
  const Col lime = Hex(0xD8B07A);
  Pyramid(s, 0.7f, G - 0.03f, 0.6f, 0.42f, Hex(0xE0BC86), 0.4f);
  // The casing keeps just inside the pyramid's edges: 0.1 below the tip the pyramid is 0.3 / 0.42
  // x 0.1 = 0.071 wide to either side, and the cap takes 0.07. The tip, G - 0.45, is the pyramid's
  // foot G - 0.03 less its height 0.42.
  s.Fill(s.Lit(Hex(0xF2E2C0)), [&](Mask& m) { m.Tri({0.7f - 0.07f, G - 0.03f - 0.42f + 0.1f}, {0.7f + 0.07f, G - 0.03f - 0.42f + 0.1f}, {0.7f, G - 0.45f}); });
  // The enclosure it was carved from.
  s.Fill(s.Shade(Hex(0xC8A06E)), [&](Mask& m) { m.Rect(-0.05f, G - 0.02f, 1.05f, G + 0.04f); });
  // The body: a lion lying with its paws stretched out; the head in its striped headdress.
  const float y = G + 0.05f;
  // The outline starts at the haunch on the left, rises to the shoulders at x = 0.55 and drops to
  // the low forelegs, which end at 0.98. The high point is where the head is set on, so hx = 0.6
  // depends on it.
  const Pts body = Smooth({{0.02f, y}, {0.04f, y - 0.09f}, {0.14f, y - 0.12f}, {0.4f, y - 0.13f}, {0.55f, y - 0.15f}, {0.62f, y - 0.13f},
                           {0.66f, y - 0.06f}, {0.95f, y - 0.045f}, {0.98f, y}},
                          4);
  Rock(s, body, lime, 4);
  // Five thin bands, 0.02 apart, stand for the weathered layers of the rock. They stop at 0.62,
  // where the paws begin, because the paws get a lighter front of their own afterwards.
  s.Fill(s.Shade(lime), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Rect(0.05f, y - 0.11f + 0.02f * i, 0.62f, y - 0.105f + 0.02f * i); }, 0.4f);
  s.Fill(s.Front(lime), [&](Mask& m) { m.Rect(0.62f, y - 0.045f, 0.97f, y); });
  s.Fill(s.Shade(lime), [&](Mask& m) { m.Rect(0.62f, y - 0.012f, 0.97f, y); m.Rect(0.78f, y - 0.045f, 0.79f, y); });
  // hy is the middle of the head. The headdress reaches 0.1 below it, to y - 0.1, while the
  // shoulders rise to y - 0.15, so the head sinks into the body and no gap can show at the neck.
  const float hx = 0.6f, hy = y - 0.2f;
  const Pts nemes{{hx - 0.07f, hy + 0.1f}, {hx - 0.06f, hy - 0.05f}, {hx - 0.02f, hy - 0.1f}, {hx + 0.04f, hy - 0.1f},
                  {hx + 0.075f, hy - 0.05f}, {hx + 0.085f, hy + 0.1f}};
  s.Fill(s.Body(lime, hy - 0.1f, hy + 0.1f), [&](Mask& m) { m.Poly(nemes); });
  // The stripes hang on both sides of the face and leave hx - 0.035 to hx + 0.05 free. The face
  // drawn next spans hx - 0.03 to hx + 0.045, so a wider face would begin to cover them.
  s.Fill(s.Shade(lime), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Rect(hx - 0.068f + 0.001f * i, hy - 0.02f + 0.02f * i, hx - 0.035f, hy - 0.012f + 0.02f * i); for (int i = 0; i < 6; ++i) m.Rect(hx + 0.05f, hy - 0.02f + 0.02f * i, hx + 0.083f, hy - 0.012f + 0.02f * i); });
  s.Fill(s.Lit(lime), [&](Mask& m) { m.Poly(Smooth({{hx - 0.03f, hy - 0.06f}, {hx + 0.045f, hy - 0.06f}, {hx + 0.045f, hy + 0.03f}, {hx + 0.01f, hy + 0.07f}, {hx - 0.03f, hy + 0.03f}}, 3)); });
  // Eyes, nose and mouth are centred on about hx + 0.007, the middle of the face, and not on hx
  // itself. Shift them together with the face outline.
  s.Fill(s.Dark(lime), [&](Mask& m) {
    m.Ellipse(hx - 0.012f, hy - 0.02f, 0.008f, 0.004f);
    m.Ellipse(hx + 0.025f, hy - 0.02f, 0.008f, 0.004f);
    m.Rect(hx - 0.002f, hy - 0.01f, hx + 0.012f, hy + 0.012f);
    m.Rect(hx - 0.008f, hy + 0.03f, hx + 0.02f, hy + 0.036f);
  }, 0.7f);
  // The sand starts exactly at y, so the straight lower edges of the body and the paws meet it
  // without a gap. It has to come after them.
  Land(s, y, Hex(0xE0B880), Hex(0xCCA068));
  Dunes(s, s.A + 0.02f, 0.14f, 3, Hex(0xE0B478), 0.0f);
  Tufts(s, 0.0f, 0.3f, s.A - 0.1f, 0.03f, Hex(0x9A9A60));
  Birds(s, 0.3f, G - 0.45f, 3, 0.012f);
}

// A column with a papyrus capital, carved with bands of signs.
void PapyrusColumn(Scene& s, float cx, float base, float w, float h, Col stone) {
  // h is the height of the shaft alone. The capital adds another 0.95 w, so a column stands h +
  // 0.95 w tall, and whoever lays a beam on it must allow for that. With w = 0.07 and h = 0.5 the
  // top is 0.5665 above base.
  s.Fill(s.Round(stone, cx - w / 2, cx + w / 2), [&](Mask& m) {
    m.Rect(cx - w / 2, base - h, cx + w / 2, base);
    m.Poly(Smooth({{cx - w / 2, base - h}, {cx - w * 0.85f, base - h - w * 0.5f}, {cx - w * 0.8f, base - h - w * 0.75f}, {cx + w * 0.8f, base - h - w * 0.75f}, {cx + w * 0.85f, base - h - w * 0.5f}, {cx + w / 2, base - h}}, 3));
    m.Rect(cx - w * 0.45f, base - h - w * 0.95f, cx + w * 0.45f, base - h - w * 0.75f);
  });
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // The bands climb from 0.1 h to 0.82 h in steps of 0.12 h and so stay clear of the capital.
    // The four signs under a band scale in width with w, but their height is a fixed 0.012, so on
    // a very short column they would run into the band below.
    for (int k = 0; k < 7; ++k) {
      const float y = base - h * (0.1f + 0.12f * k);
      m.Rect(cx - w / 2, y, cx + w / 2, y + 0.003f);
      for (int g = 0; g < 4; ++g) m.Rect(cx - w * 0.35f + w * 0.2f * g, y + 0.008f, cx - w * 0.28f + w * 0.2f * g, y + 0.02f);
    }
  }, 0.55f);
}

void KarnakTemple(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xD8B482);
  // An obelisk and a pylon behind.
  s.Fill(s.Body(stone, G - 0.5f, G), [&](Mask& m) {
    // The shaft narrows to the width of the small pyramid on top, 0.81 to 0.85. Both go into one
    // mask and share one shading from top to foot, so the joint does not show.
    m.Poly({{0.8f, G}, {0.86f, G}, {0.85f, G - 0.46f}, {0.81f, G - 0.46f}});
    m.Tri({0.81f, G - 0.46f}, {0.85f, G - 0.46f}, {0.83f, G - 0.5f});
  });
  s.Fill(s.Shade(stone), [&](Mask& m) { for (int k = 0; k < 14; ++k) m.Rect(0.822f, G - 0.44f + 0.03f * k, 0.838f, G - 0.43f + 0.03f * k); }, 0.5f);
  s.Fill(s.Far(s.Front(stone), 0.3f), [&](Mask& m) { m.Poly({{0.52f, G}, {0.56f, G - 0.2f}, {0.76f, G - 0.2f}, {0.8f, G}}); });
  // The hypostyle hall: columns in rows, the lintels across them.
  const float rows[][3] = {{0.35f, 0.03f, 0.08f}, {0.2f, 0.02f, 0.11f}};
  // A row holds the column height, the offset and the size. The offset does three jobs: it shifts
  // the row sideways, raises its foot above G and, times 8, sets how far it fades. The first row
  // stands at G - 0.03 with a depth of 0.24, the second at G - 0.02 with 0.16.
  for (const auto& r : rows) {
    for (int i = 0; i < 6; ++i) PapyrusColumn(s, 0.06f + 0.09f * i + r[1], G - r[1], r[2] * 0.5f, r[0], s.Far(stone, r[1] * 8));
    // The lintel has to follow the columns. Their width is half of r[2], so a capital ends 0.95 x
    // 0.5 = 0.475 r[2] above its shaft, and the beam starts at 0.5 r[2]. For the first row that is
    // 0.038 against 0.04.
    s.Fill(s.Body(stone, G - r[0] - 0.07f, G - r[0]), [&](Mask& m) { m.Rect(0.0f, G - r[1] - r[0] - r[2] * 0.55f - 0.03f, 0.58f, G - r[1] - r[0] - r[2] * 0.5f); });
  }
  // The nearest row is painted last, full in colour and with its feet at G + 0.08, where the
  // paving later begins. Its columns therefore cover the fainter rows behind.
  for (int i = 0; i < 4; ++i) PapyrusColumn(s, 0.1f + 0.13f * i, G + 0.08f, 0.07f, 0.5f, stone);
  // The underside of this beam is 0.065 above the shafts and the capitals end at 0.95 x 0.07 =
  // 0.0665, so the beam overlaps them by a hair. A change to the width or height in the line above
  // has to be carried over here.
  s.Fill(s.Body(stone, G - 0.5f, G - 0.44f), [&](Mask& m) { m.Rect(-0.02f, G + 0.08f - 0.5f - 0.07f - 0.05f, 0.55f, G + 0.08f - 0.5f - 0.065f); });
  // The avenue of ram-headed sphinxes.
  for (int i = 0; i < 5; ++i) {
    const float x = 0.65f + 0.07f * i, z = 0.04f + 0.012f * i, b = G + 0.03f + 0.04f * i;
    s.Fill(s.Front(stone), [&](Mask& m) {
      m.Rect(x - z, b - z * 0.3f, x + z, b);
      m.Ellipse(x, b - z * 0.5f, z * 0.8f, z * 0.3f);
      m.Ellipse(x - z * 0.7f, b - z * 0.8f, z * 0.25f, z * 0.3f);
    });
    s.Fill(s.Shade(stone), [&](Mask& m) { m.Circle(x - z * 0.75f, b - z * 0.75f, z * 0.15f); });
  }
  Paving(s, G + 0.08f, Hex(0xC8A070));
  s.Glow(Hex(0xFFC880), 0.35f, [&](Mask& m) { m.Ellipse(0.3f, G, 0.4f, 0.3f, false, 0.2f); });
}

// A seated colossus of Ramesses cut from the cliff: the double crown over the striped
// headdress, the beard, hands on the knees, the throne. `broken`: the head and chest lie at
// his feet.
void Colossus(Scene& s, float x, float base, float z, Col rock, bool broken) {
  // The whole statue scales with z and stands on base. The throne is 0.56 z high, the shoulders
  // are at 0.74 z and the crown ends at 1.2 z. With the 0.34 used by AbuSimbel a whole king is
  // 0.408 tall. Parts are painted from back to front, so later ones lie on the lap or the chest.
  const Col face = s.Front(rock), lit = s.Lit(rock), shade = s.Shade(rock);
  // The throne behind, its sides showing at the edges; between the shins a small queen
  // stands against it, and others beside the feet.
  s.Fill(shade, [&](Mask& m) { m.Rect(x - z * 0.33f, base - z * 0.56f, x + z * 0.33f, base); });
  s.Fill(Mix(face, shade, 0.5f), [&](Mask& m) {
    m.Rect(x - z * 0.33f, base - z * 0.56f, x - z * 0.29f, base);
    m.Rect(x + z * 0.29f, base - z * 0.56f, x + z * 0.33f, base);
  });
  // One small standing figure, h being its nominal height and fx its middle. It stands on the same
  // base as the king, and its head ends at 0.95 h. The wig comes last and covers the top of the
  // body and most of the head.
  auto figure = [&](float fx, float h) {
    s.Fill(face, [&](Mask& m) {
      m.Poly({{fx - h * 0.09f, base}, {fx + h * 0.09f, base}, {fx + h * 0.07f, base - h * 0.7f}, {fx - h * 0.07f, base - h * 0.7f}});
      m.Ellipse(fx, base - h * 0.82f, h * 0.1f, h * 0.13f);
    });
    s.Fill(lit, [&](Mask& m) { m.Rect(fx + s.lightX * h * 0.02f, base - h * 0.66f, fx + s.lightX * h * 0.07f, base - h * 0.05f); }, 0.7f);
    s.Fill(Mix(face, shade, 0.4f), [&](Mask& m) { m.Poly({{fx - h * 0.12f, base - h * 0.72f}, {fx + h * 0.12f, base - h * 0.72f}, {fx + h * 0.08f, base - h * 0.95f}, {fx - h * 0.08f, base - h * 0.95f}}); });
  };
  // The middle figure must be painted before the shins and fit between them. The shins stand at
  // 0.145 z from the axis and are at most 0.095 z wide to either side, leaving 0.05 z free, while
  // the figure's wig takes 0.12 x 0.3 = 0.036 z. The other two stand at 0.36 z, just outside the
  // throne's edge at 0.33 z.
  figure(x, z * 0.3f);
  figure(x - z * 0.36f, z * 0.26f);
  figure(x + z * 0.36f, z * 0.26f);
  // The lap under the kilt's front, and the two shins: round knees, calves tapering to the
  // ankles, feet side by side at the foot, the hands flat on the knees.
  s.Fill(face, [&](Mask& m) {
    m.Poly({{x - z * 0.28f, base - z * 0.56f}, {x + z * 0.28f, base - z * 0.56f}, {x + z * 0.27f, base - z * 0.46f}, {x - z * 0.27f, base - z * 0.46f}});
  });
  // k is -1 for the left leg and +1 for the right. Both have the same shape around their own
  // middle c, so a change to one applies to the other too.
  for (int k = -1; k <= 1; k += 2) {
    const float c = x + static_cast<float>(k) * z * 0.145f;
    const Pts shin = Smooth({{c - z * 0.05f, base - z * 0.06f}, {c - z * 0.075f, base - z * 0.3f}, {c - z * 0.095f, base - z * 0.44f},
                             {c - z * 0.06f, base - z * 0.52f}, {c + z * 0.06f, base - z * 0.52f}, {c + z * 0.095f, base - z * 0.44f},
                             {c + z * 0.075f, base - z * 0.3f}, {c + z * 0.05f, base - z * 0.06f}}, 4);
    // The shading spans 0.11 z to either side, a little more than the calf's 0.095 z, so the
    // outline does not reach the very ends of the gradient.
    s.Fill(s.Round(rock, c - z * 0.11f, c + z * 0.11f), [&](Mask& m) { m.Poly(shin); });
    s.Fill(face, [&](Mask& m) {
      m.Poly(Smooth({{c - z * 0.07f, base}, {c - z * 0.075f, base - z * 0.05f}, {c - z * 0.05f, base - z * 0.08f}, {c + z * 0.05f, base - z * 0.08f},
                     {c + z * 0.075f, base - z * 0.05f}, {c + z * 0.07f, base}}, 3));
    });
    s.Fill(lit, [&](Mask& m) {
      m.Ellipse(c, base - z * 0.5f, z * 0.085f, z * 0.03f);
      m.Rect(c - z * 0.065f, base - z * 0.015f, c + z * 0.065f, base - z * 0.005f);
    });
  }
  s.Fill(lit, [&](Mask& m) { m.Rect(x - z * 0.28f, base - z * 0.565f, x + z * 0.28f, base - z * 0.545f); });
  // The broken king keeps the throne, the legs and the small figures. His waist ends in a ragged
  // edge between 0.5 z and 0.66 z, the fallen block lies by his left side as we see it, and the
  // early return leaves out the torso, the head and the crown. Anything added further down will be
  // missing on him.
  if (broken) {
    s.Fill(face, [&](Mask& m) {
      m.Poly({{x - z * 0.28f, base - z * 0.5f}, {x + z * 0.28f, base - z * 0.5f}, {x + z * 0.22f, base - z * 0.62f}, {x - z * 0.1f, base - z * 0.58f}, {x - z * 0.25f, base - z * 0.66f}});
    });
    Rock(s, Smooth({{x - z * 0.5f, base}, {x - z * 0.45f, base - z * 0.14f}, {x - z * 0.3f, base - z * 0.2f}, {x - z * 0.15f, base - z * 0.12f}, {x - z * 0.1f, base}}, 3), rock, 2);
    return;
  }
  // Torso, arms down to the knees, the headdress, the face and the crown.
  s.Fill(face, [&](Mask& m) {
    m.Poly({{x - z * 0.22f, base - z * 0.54f}, {x + z * 0.22f, base - z * 0.54f}, {x + z * 0.3f, base - z * 0.74f}, {x - z * 0.3f, base - z * 0.74f}});
  });
  // The arms: from the shoulders down and in, the hands flat on the knees.
  for (int k = -1; k <= 1; k += 2) {
    const float d = static_cast<float>(k);
    // The product is positive when the arm is on the side the light comes from. That arm keeps the
    // full front colour and the other is mixed halfway into the shade, which separates it from the
    // chest.
    s.Fill(k * s.lightX > 0 ? face : Mix(face, shade, 0.5f), [&](Mask& m) {
      m.Poly({{x + d * z * 0.3f, base - z * 0.74f}, {x + d * z * 0.2f, base - z * 0.72f}, {x + d * z * 0.1f, base - z * 0.52f}, {x + d * z * 0.24f, base - z * 0.52f}});
    });
    s.Fill(lit, [&](Mask& m) { m.Ellipse(x + d * z * 0.17f, base - z * 0.525f, z * 0.075f, z * 0.025f); });
  }
  // The shadow the headdress casts on the chest.
  s.Fill(shade, [&](Mask& m) {
    // This shadow begins at 0.72 z, the height where the headdress ends, and narrows down to 0.66
    // z. It is laid before the headdress, so it shows just below its edge.
    m.Poly({{x - z * 0.2f, base - z * 0.72f}, {x + z * 0.2f, base - z * 0.72f}, {x + z * 0.12f, base - z * 0.66f}, {x - z * 0.12f, base - z * 0.66f}});
  }, 0.6f);
  s.Fill(s.Body(rock, base - z * 1.0f, base - z * 0.7f), [&](Mask& m) {
    m.Poly(Smooth({{x - z * 0.2f, base - z * 0.72f}, {x - z * 0.2f, base - z * 0.86f}, {x - z * 0.13f, base - z * 0.98f}, {x + z * 0.13f, base - z * 0.98f}, {x + z * 0.2f, base - z * 0.86f}, {x + z * 0.2f, base - z * 0.72f}}, 3));
  });
  s.Fill(shade, [&](Mask& m) {
    // Five stripes on either side run from 0.72 z up to 0.92 z. They keep to 0.12 z and beyond
    // from the axis, so the face, which is 0.1 z wide to either side, is left free.
    for (int k = 0; k < 5; ++k) {
      m.Rect(x - z * 0.2f, base - z * (0.74f + 0.045f * k), x - z * 0.12f, base - z * (0.72f + 0.045f * k));
      m.Rect(x + z * 0.12f, base - z * (0.74f + 0.045f * k), x + z * 0.2f, base - z * (0.72f + 0.045f * k));
    }
  }, 0.7f);
  s.Fill(lit, [&](Mask& m) { m.Poly(Smooth({{x - z * 0.1f, base - z * 0.94f}, {x + z * 0.1f, base - z * 0.94f}, {x + z * 0.09f, base - z * 0.8f}, {x, base - z * 0.74f}, {x - z * 0.09f, base - z * 0.8f}}, 3)); });
  s.Fill(face, [&](Mask& m) { m.Rect(x - z * 0.025f, base - z * 0.75f, x + z * 0.025f, base - z * 0.66f); });
  s.Fill(s.Dark(rock), [&](Mask& m) {
    m.Rect(x - z * 0.065f, base - z * 0.88f, x - z * 0.025f, base - z * 0.87f);
    m.Rect(x + z * 0.025f, base - z * 0.88f, x + z * 0.065f, base - z * 0.87f);
    m.Rect(x - z * 0.03f, base - z * 0.79f, x + z * 0.03f, base - z * 0.785f);
  }, 0.7f);
  // The crown comes last and sits over the headdress, which ends at 0.98 z while the crown begins
  // at 0.96 z. Its lower and upper parts overlap between 1.06 z and 1.08 z in one mask, so they
  // read as one piece.
  s.Fill(s.Body(rock, base - z * 1.2f, base - z * 0.95f), [&](Mask& m) {
    m.Poly({{x - z * 0.12f, base - z * 0.96f}, {x + z * 0.12f, base - z * 0.96f}, {x + z * 0.08f, base - z * 1.08f}, {x - z * 0.08f, base - z * 1.08f}});
    m.Poly(Smooth({{x - z * 0.06f, base - z * 1.06f}, {x - z * 0.05f, base - z * 1.16f}, {x, base - z * 1.2f}, {x + z * 0.05f, base - z * 1.16f}, {x + z * 0.06f, base - z * 1.06f}}, 3));
  });
}

// The layers go from the hill to the recessed facade, the frieze, the door and the niche, then the
// statues and at last the ground and the water. The ground starts at G and the statues' feet are
// at G - 0.005, so the terrace meets them without covering them.
void AbuSimbel(Scene& s) {
  const float G = s.G;
  const Col rock = Hex(0xDCA872);
  // The sandstone hill and the facade cut into it.
  const Pts hill = Smooth({{-0.05f, G - 0.36f}, {0.2f, G - 0.44f}, {0.5f, G - 0.46f}, {0.8f, G - 0.43f}, {1.05f, G - 0.36f}, {1.05f, G + 0.05f}, {-0.05f, G + 0.05f}}, 3);
  Rock(s, hill, Hex(0xC8945E), 5);
  // The facade sits back in shadow so that the four kings stand out of it.
  s.Fill(Mix(s.Front(rock), s.Shade(rock), 0.55f), [&](Mask& m) { m.Poly({{0.02f, G}, {0.05f, G - 0.4f}, {0.95f, G - 0.4f}, {0.98f, G}}); });
  s.Fill(s.Shade(rock), [&](Mask& m) { m.Poly({{0.02f, G}, {0.05f, G - 0.4f}, {0.08f, G - 0.4f}, {0.06f, G}}); m.Poly({{0.98f, G}, {0.95f, G - 0.4f}, {0.92f, G - 0.4f}, {0.94f, G}}); });
  // The frieze of baboons along the top, and Ra in his niche over the door.
  s.Fill(s.Lit(rock), [&](Mask& m) {
    m.Rect(0.05f, G - 0.405f, 0.95f, G - 0.39f);
    for (int i = 0; i < 24; ++i) m.Ellipse(0.07f + 0.036f * i, G - 0.38f, 0.011f, 0.009f);
  });
  // The door and the niche are dark holes in one mask. The small figure in the next line is
  // painted into the niche, so it has to come after them.
  s.Fill(s.Dark(rock), [&](Mask& m) { m.Rect(0.455f, G - 0.13f, 0.545f, G); m.Rect(0.47f, G - 0.28f, 0.53f, G - 0.18f); });
  s.Fill(s.Front(rock), [&](Mask& m) { m.Rect(0.485f, G - 0.265f, 0.515f, G - 0.18f); m.Circle(0.5f, G - 0.275f, 0.012f); });
  const float z = 0.34f;
  // The two kings of a pair stand 0.19 apart, but a throne is 0.66 x 0.34 = 0.224 wide, so the
  // king painted later overlaps the edge of his neighbour. The second king from the left is the
  // broken one. The crowns end at G - 0.413, slightly above the facade's top at G - 0.4.
  Colossus(s, 0.16f, G - 0.005f, z, rock, false);
  Colossus(s, 0.35f, G - 0.005f, z, rock, true);
  Colossus(s, 0.65f, G - 0.005f, z, rock, false);
  Colossus(s, 0.84f, G - 0.005f, z, rock, false);
  // The terrace, then Lake Nasser.
  Land(s, G, Hex(0xE0B880), Hex(0xD4A870), G + 0.05f);
  s.Water(G + 0.05f, Hex(0x2E8AA8), 0.5f);
  BoatAt(s, Boat::Dhow, 0.75f, G + 0.2f, 0.1f, Hex(0xE8E2D4));
}

// ---- Turkey ---------------------------------------------------------------------------------

// A mosque: the central dome over cascading half domes and small domes, pencil minarets.
void Mosque(Scene& s, float cx, float base, float w, float domeR, Col wall, Col lead, int minarets, float minH) {
  // w sets the width of the hall and the places of the small domes, while domeR sets the heights
  // and the dome group. The hall is 0.7 domeR high, the drum starts at 0.75, the great dome at
  // 1.3, and the finial ends at 2.15 domeR. Two calls with the same domeR are therefore equally
  // tall below the minarets, whatever their w.
  Box(s, cx - w / 2, cx + w / 2, base - domeR * 0.7f, base, wall);
  // There is one column of windows for every full 0.035 of width: w = 0.5 gives 14. The cast cuts
  // off the rest, and a hall narrower than 0.035 would ask for none.
  WindowGrid(s, cx - w / 2 + 0.01f, base - domeR * 0.6f, cx + w / 2 - 0.01f, base - 0.01f, static_cast<int>(w / 0.035f), 2, 0.3f, true, 0.9f);
  for (float off : {-w * 0.4f, -w * 0.25f, w * 0.25f, w * 0.4f}) Dome(s, cx + off, base - domeR * 0.7f, domeR * 0.22f, domeR * 0.2f, lead);
  for (float off : {-domeR * 0.7f, domeR * 0.7f}) {
    Box(s, cx + off - domeR * 0.35f, cx + off + domeR * 0.35f, base - domeR * 1.05f, base - domeR * 0.7f, wall);
    Dome(s, cx + off, base - domeR * 1.05f, domeR * 0.42f, domeR * 0.32f, lead);
  }
  Drum(s, cx, base - domeR * 0.75f, domeR * 1.5f, domeR * 0.55f, wall);
  WindowGrid(s, cx - domeR * 0.7f, base - domeR * 1.25f, cx + domeR * 0.7f, base - domeR * 0.85f, 9, 1, 0.4f, true, 0.95f);
  Dome(s, cx, base - domeR * 1.3f, domeR * 0.8f, domeR * 0.62f, lead, 0, {}, 0);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - domeR * 1.9f}, {cx, base - domeR * 2.15f}, 0.003f); m.Circle(cx, base - domeR * 2.05f, 0.005f); });
  // The places come in pairs, left and right: beside the hall, then 0.1 outside it, then within
  // its width. An even number of minarets therefore gives a symmetrical mosque. There are six
  // entries, so `minarets` must not be greater than 6 or the loop below reads past the end.
  const float mx[] = {-w / 2 - 0.02f, w / 2 + 0.02f, -w / 2 - 0.1f, w / 2 + 0.1f, -w * 0.3f, w * 0.3f};
  // From the third minaret on the foot is 0.02 lower and the height is 0.95 of minH. With minH =
  // 0.46 the first two are 0.46 tall and the others 0.437.
  for (int i = 0; i < minarets; ++i) Minaret(s, cx + mx[i], base + (i >= 2 ? 0.02f : 0.0f), 0.022f, minH * (i >= 2 ? 0.95f : 1.0f), wall, i >= 4 ? 2 : 3);
}

// The church is a stack whose heights are written out one by one above base: the hall to 0.16, the
// block to 0.28, the drum to 0.33, the dome to 0.43, and the finial from there. Changing one
// storey means moving those above it, and their windows too.
void HagiaSophia(Scene& s) {
  const float G = s.G;
  const Col wall = Hex(0xD89A7A), lead = Hex(0x8A9AA8);
  const float cx = 0.5f, base = G;
  // The buttresses and the mass of the church, half domes stepping up to the great dome.
  Box(s, 0.15f, 0.85f, base - 0.16f, base, wall, 0.02f);
  WindowGrid(s, 0.17f, base - 0.14f, 0.83f, base - 0.03f, 14, 2, 0.3f, true);
  for (float x : {0.2f, 0.32f, 0.68f, 0.8f}) Box(s, x - 0.035f, x + 0.035f, base - 0.24f, base, wall, 0.01f);
  for (float off : {-0.16f, 0.16f}) Dome(s, cx + off, base - 0.2f, 0.1f, 0.07f, lead);
  Box(s, cx - 0.16f, cx + 0.16f, base - 0.28f, base - 0.16f, wall, 0.015f);
  Drum(s, cx, base - 0.28f, 0.28f, 0.05f, wall);
  WindowGrid(s, cx - 0.13f, base - 0.325f, cx + 0.13f, base - 0.29f, 16, 1, 0.35f, true);
  Dome(s, cx, base - 0.33f, 0.15f, 0.1f, lead, 14, s.Shade(lead), 0);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - 0.43f}, {cx, base - 0.47f}, 0.003f); m.Circle(cx, base - 0.46f, 0.005f); });
  // The four minarets: two stout of stone, two slim.
  Minaret(s, 0.1f, base + 0.01f, 0.035f, 0.44f, Hex(0xE8D8C4), 2);
  Minaret(s, 0.9f, base + 0.01f, 0.035f, 0.44f, Hex(0xE8D8C4), 2);
  Minaret(s, 0.2f, base, 0.026f, 0.38f, wall, 1);
  Minaret(s, 0.8f, base, 0.026f, 0.38f, wall, 1);
  // Sultanahmet's gardens, the fountain and the tulips.
  Lawn(s, base, Hex(0x7AAE5A));
  s.Fill(s.Lit(Hex(0xE8E2D8)), [&](Mask& m) { m.Ellipse(0.5f, base + 0.1f, 0.16f, 0.03f); });
  s.Water(base + 0.095f, Hex(0x4A9AC0), 0.4f, base + 0.12f);
  Spray(s, 0.5f, base + 0.08f, 0.03f, 0.05f, 0.7f);
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) {
    // Forty flowers are scattered over the lawn between 0.18 and 0.3 below base. They take eighty
    // draws from s.rng, so another number of flowers changes what any later random choice in this
    // picture turns out to be.
    for (int i = 0; i < 40; ++i) m.Ellipse(s.rng.Uniform(), base + s.rng.Range(0.18f, 0.3f), 0.006f, 0.009f);
  });
  Forest(s, Tree::Round, -0.05f, 0.15f, s.A - 0.1f, 0.2f, 0.3f, Hex(0x4E7A40), 0.0f);
  Birds(s, 0.7f, G - 0.6f, 5, 0.012f);
}

void BlueMosque(Scene& s) {
  const float G = s.G;
  // Six minarets use up the whole list of places in Mosque. With w = 0.5 they stand 0.27, 0.35 and
  // 0.15 from the middle on either side. The finial ends at 2.15 x 0.2 = 0.43 above G, below the
  // 0.46 of the tallest minarets.
  Mosque(s, 0.5f, G, 0.5f, 0.2f, Hex(0xD8D0C0), Hex(0x7A8AA8), 6, 0.46f);
  // The courtyard, the fountains' light, the gardens at night.
  Paving(s, G, Hex(0x6A6A80));
  s.Glow(Hex(0xFFD898), 0.25f, [&](Mask& m) { m.Ellipse(0.5f, G, 0.45f, 0.08f, false, 0.06f); });
  s.Water(G + 0.1f, Hex(0x2A3A6A), 0.6f, G + 0.2f);
  Spray(s, 0.5f, G + 0.1f, 0.05f, 0.08f, 0.5f);
  Lights(s, {{0.05f, G + 0.21f}, {0.95f, G + 0.21f}}, 12, Hex(0xFFD08A), 0.003f);
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A - 0.02f, 0.18f, 0.26f, Hex(0x1E3A2A), 0.0f);
  Birds(s, 0.25f, G - 0.55f, 3, 0.012f);
}

void Cappadocia(Scene& s) {
  const float G = s.G;
  const Col tuff = Hex(0xE8C8A0);
  // Balloons over the valley at dawn, far to near.
  const Col colours[] = {Hex(0xE84A4A), Hex(0xF2B23A), Hex(0x3A8AD0), Hex(0x5AB86A), Hex(0xD05AA8), Hex(0xF08A3A), Hex(0x7A5AD0)};
  // Fourteen balloons go twice through the seven colours. The depth drawn for a balloon, 0 near
  // and 1 far, decides its size, how high it may rise and how much its colours fade, so the three
  // agree with one another.
  for (int i = 0; i < 14; ++i) {
    const float depth = s.rng.Range(0.0f, 1.0f);
    // The squared term makes most balloons small. Depth 0 gives 0.085, depth 0.5 gives 0.04 and
    // depth 1 gives 0.025, so the size is nearly down to its minimum well before the greatest
    // depth.
    const float z = 0.025f + 0.06f * (1 - depth) * (1 - depth);
    // No balloon comes lower than 0.08 above G at its middle. A near one may rise up to 0.5 x 0.4
    // = 0.2 higher and a far one up to 0.5, which leaves the upper sky to the small ones.
    const float x = s.rng.Range(0.05f, 0.95f), y = G - 0.08f - s.rng.Range(0.0f, 0.5f) * (0.4f + depth * 0.6f);
    const Col c = s.Far(colours[i % 7], depth * 0.6f);
    // The bright centre of the gradient is moved by 0.3 z towards the light and upwards, so the
    // balloon looks round and is lit from the same side as the rest of the picture.
    s.Fill(Paint::Radial({x + s.lightX * z * 0.3f, y - z * 0.3f}, z * 1.5f, s.Lit(c), s.Shade(c)), [&](Mask& m) {
      m.Poly(Smooth({{x - z * 0.35f, y + z * 0.9f}, {x - z, y}, {x - z * 0.8f, y - z * 0.7f}, {x, y - z}, {x + z * 0.8f, y - z * 0.7f}, {x + z, y}, {x + z * 0.35f, y + z * 0.9f}}, 4));
    });
    s.Fill(s.Far(s.Lit(Hex(0xF2F2F0)), depth * 0.6f), [&](Mask& m) {
      // The three stripes stand 0.5 z apart at the top and 0.2 z apart at the bottom, so they run
      // together towards the mouth as seams on a balloon do. They stay within the height of the
      // envelope, from 0.9 z above the middle to 0.85 z below.
      for (int k = -1; k <= 1; ++k) m.Poly({{x + k * z * 0.5f - z * 0.08f, y - z * 0.9f}, {x + k * z * 0.5f + z * 0.08f, y - z * 0.9f}, {x + k * z * 0.2f + z * 0.04f, y + z * 0.85f}, {x + k * z * 0.2f - z * 0.04f, y + z * 0.85f}});
    }, 0.45f);
    s.Fill(s.Far(Hex(0x6A4A34), depth * 0.6f), [&](Mask& m) { m.Rect(x - z * 0.15f, y + z * 1.05f, x + z * 0.15f, y + z * 1.3f); m.Line({x - z * 0.3f, y + z * 0.85f}, {x - z * 0.12f, y + z * 1.05f}, z * 0.03f); m.Line({x + z * 0.3f, y + z * 0.85f}, {x + z * 0.12f, y + z * 1.05f}, z * 0.03f); });
  }
  // The plateau, then the fairy chimneys: cones of soft rock under their dark caps.
  Hills(s, G, 0.06f, 1.5f, 0.4f, Hex(0xD8B08A), 0.6f);
  // w is half the width at the foot, 0.3 of the height, so a chimney 0.26 high is 0.156 wide
  // there. The cap is painted after the cone and overlaps its top at 0.95 h. The window keeps its
  // full darkness at any depth, and just the rock and the cap fade.
  auto chimney = [&](float x, float base, float h, float depth) {
    const float w = h * 0.3f;
    Rock(s, Smooth({{x - w, base}, {x - w * 0.45f, base - h * 0.5f}, {x - w * 0.2f, base - h * 0.95f}, {x + w * 0.2f, base - h * 0.95f}, {x + w * 0.45f, base - h * 0.5f}, {x + w, base}}, 4), s.Far(tuff, depth), 3);
    s.Fill(s.Far(s.Front(Hex(0x7A6050)), depth), [&](Mask& m) { m.Ellipse(x, base - h * 0.97f, w * 0.45f, h * 0.07f); m.Rect(x - w * 0.3f, base - h * 0.97f, x + w * 0.3f, base - h * 0.92f); });
    s.Fill(s.Dark(tuff), [&](Mask& m) { m.Rect(x - w * 0.12f, base - h * 0.45f, x + w * 0.05f, base - h * 0.35f); m.Ellipse(x - w * 0.035f, base - h * 0.45f, w * 0.085f, w * 0.08f); }, 0.8f);
  };
  // The chimneys come in three rows, far to near, with depth 0.4, 0.15 and 0. The feet of a row
  // lie 0.01 below the top of the Land that follows, here G + 0.06 against G + 0.05, so the ground
  // covers their flat lower edges. The order of chimneys and Land must be kept for that.
  for (int i = 0; i < 7; ++i) chimney(0.06f + 0.15f * i + s.rng.Range(-0.03f, 0.03f), G + 0.06f, s.rng.Range(0.1f, 0.16f), 0.4f);
  Land(s, G + 0.05f, Hex(0xD8B08A), Hex(0xC89A70));
  for (int i = 0; i < 5; ++i) chimney(0.1f + 0.2f * i + s.rng.Range(-0.04f, 0.04f), G + 0.2f, s.rng.Range(0.18f, 0.26f), 0.15f);
  Land(s, G + 0.19f, Hex(0xD4A880), Hex(0xB88A64));
  // The two nearest are placed by hand at the sides with their feet below the frame, so the valley
  // between them stays open.
  chimney(0.15f, s.A + 0.02f, 0.45f, 0.0f);
  chimney(0.88f, s.A + 0.04f, 0.38f, 0.0f);
  Forest(s, Tree::Poplar, 0.3f, 0.7f, G + 0.21f, 0.07f, 0.1f, Hex(0x7A9A4A), 0.1f);
}

void GalataTower(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xC8B8A0), roof = Hex(0x5A6A80);
  // The Golden Horn and the old city across it, a mosque on the skyline.
  Mosque(s, 0.2f, G - 0.12f, 0.14f, 0.05f, Hex(0xB8B0A8), Hex(0x8A94A8), 4, 0.13f);
  // The hills start 0.02 below the mosque's foot and are painted after it, so the mosque seems to
  // stand behind the ridge. The water follows in turn and begins at the hills' own base line.
  Hills(s, G - 0.1f, 0.03f, 1.0f, 0.5f, Hex(0x9AA0A0), 0.6f);
  s.Water(G - 0.1f, Hex(0x3A7AA0), 0.4f, G - 0.04f);
  // Beyoglu's houses piled up the hill, the tower above them.
  Houses(s, -0.05f, 1.05f, G + 0.02f, 0.06f, 0.12f, {Hex(0xE8C8A0), Hex(0xD89A7A), Hex(0xE8DCC8), Hex(0xC8A07A), Hex(0xB8C8C0)}, Hex(0xB86A4A), 0.15f, true, 0.5f);
  const float cx = 0.55f, base = G - 0.02f;
  // The tower is stacked by numbers above base: the shaft to 0.42, the arched gallery to 0.5, the
  // cone to 0.64 and the finial to 0.68. The gallery is 0.01 wider than the shaft on either side,
  // and the cone another 0.01, so each part overhangs the one below.
  Drum(s, cx, base, 0.12f, 0.42f, stone);
  // Ten joints lie from 0.04 to 0.4 above base, which keeps them below the gallery at 0.42. A
  // taller shaft would need more of them.
  s.Fill(s.Shade(stone), [&](Mask& m) { for (int k = 0; k < 10; ++k) m.Rect(cx - 0.06f, base - 0.04f * (k + 1), cx + 0.06f, base - 0.04f * (k + 1) + 0.002f); }, 0.4f);
  WindowGrid(s, cx - 0.04f, base - 0.36f, cx + 0.04f, base - 0.1f, 2, 6, 0.2f, true);
  // The gallery of arches and the cone.
  s.Fill(s.Round(stone, cx - 0.07f, cx + 0.07f), [&](Mask& m) { m.Rect(cx - 0.07f, base - 0.5f, cx + 0.07f, base - 0.42f); });
  s.Fill(s.Dark(stone), [&](Mask& m) {
    for (int i = 0; i < 5; ++i) {
      const float x = cx - 0.05f + 0.025f * i;
      m.Rect(x - 0.008f, base - 0.47f, x + 0.008f, base - 0.435f);
      m.Ellipse(x, base - 0.47f, 0.008f, 0.008f);
    }
  });
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(cx - 0.078f, base - 0.43f, cx + 0.078f, base - 0.42f); });
  Cone(s, cx, base - 0.5f, 0.16f, 0.14f, roof);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - 0.64f}, {cx, base - 0.68f}, 0.003f); });
  // This second row of houses is painted after the tower and stands lower down the picture, at G +
  // 0.16, so it belongs to the near side of the street.
  Houses(s, -0.05f, 1.05f, G + 0.16f, 0.08f, 0.14f, {Hex(0xE8C8A0), Hex(0xD89A7A), Hex(0xE8DCC8), Hex(0xC0A080)}, Hex(0xA85A3E), 0.0f, true, 0.5f);
  Land(s, G + 0.16f, Hex(0x9A7A62), Hex(0x7A5E4E));
  TreeAt(s, Tree::Cypress, 0.08f, s.A - 0.02f, 0.42f, Hex(0x2E4A34));
  Birds(s, 0.35f, G - 0.5f, 6, 0.014f);
}


// ---- Iran -----------------------------------------------------------------------------------

// A pointed Persian arch (the shape of an iwan) cut as a polygon.
Pts PersianArch(float cx, float base, float w, float h) {
  // The outline goes from the left foot over the point to the right foot, and the polygon closes
  // along the floor. w is the full width and h the height to the point. The sides stand upright to
  // 0.6 h, so an arch 0.3 high starts to curve in at 0.18. Callers use it both for filling and for
  // cutting an opening.
  return Smooth({{cx - w / 2, base}, {cx - w / 2, base - h * 0.6f}, {cx - w * 0.38f, base - h * 0.85f}, {cx, base - h}, {cx + w * 0.38f, base - h * 0.85f},
                 {cx + w / 2, base - h * 0.6f}, {cx + w / 2, base}},
                3);
}

// The tower is made of one mask with the arch cut out, and the shaded flank and the ribs are
// clipped to that mask. The opening therefore shows the mountains and skyline painted first, and
// neither the shade nor the ribs can spill over the edges.
void AzadiTower(Scene& s) {
  const float G = s.G;
  // The Alborz behind Tehran, dark under their snow, so that the white tower stands out.
  Range alborz;
  alborz.base = G - 0.02f;
  alborz.height = 0.24f;
  alborz.peaks = {{0.08f, 0.6f}, {0.26f, 0.85f}, {0.5f, 0.7f}, {0.76f, 1.0f}, {0.95f, 0.75f}};
  alborz.depth = 0.35f;
  alborz.snow = 0.35f;
  alborz.rock = Hex(0x5A4E66);
  Mountains(s, alborz);
  Skyline(s, -0.02f, 1.02f, G, 0.02f, 0.07f, 0.45f, false, 0.02f, 0.05f);
  // The tower: four legs flaring out at the foot, the concave sides sweeping up to a narrow
  // neck, then widening a little to the crowned head: an inverted Y of white marble.
  const Col marble = Hex(0xF4EEE2);
  // The body hangs between base and top, 0.6 apart, and the neck lies 0.14 below the top. The
  // lower points are measured from base and those of the head from top, so changing the height
  // stretches just the stretch between them.
  const float cx = 0.5f, base = G + 0.04f, top = G - 0.56f, neck = top + 0.14f;
  // The points on the right repeat those on the left with the sign of the x offset turned, in
  // reverse order. Change them in pairs, and carry a change to the lower ones over to the flank,
  // which repeats them.
  const Pts body = Smooth({{cx - 0.32f, base}, {cx - 0.24f, base - 0.06f}, {cx - 0.15f, base - 0.18f}, {cx - 0.085f, base - 0.34f},
                           {cx - 0.055f, neck}, {cx - 0.07f, top + 0.05f}, {cx - 0.075f, top + 0.02f}, {cx - 0.04f, top - 0.005f},
                           {cx, top - 0.012f}, {cx + 0.04f, top - 0.005f}, {cx + 0.075f, top + 0.02f}, {cx + 0.07f, top + 0.05f},
                           {cx + 0.055f, neck}, {cx + 0.085f, base - 0.34f}, {cx + 0.15f, base - 0.18f}, {cx + 0.24f, base - 0.06f},
                           {cx + 0.32f, base}},
                          4);
  Mask& tower = s.Borrow();
  tower.Poly(body);
  // The arch is cut out of the mask. It starts 0.001 below the tower's foot so that the cut goes
  // right through the lower edge and leaves no thin line of marble across the opening.
  tower.Poly(PersianArch(cx, base + 0.001f, 0.22f, 0.3f), true);
  s.canvas.Fill(tower, s.Round(marble, cx - 0.32f, cx + 0.32f));
  // The turned side faces: the legs' inner and outer flanks, away from the light in shade.
  Mask& flank = s.Borrow();
  // The flank's outer points coincide with the tower's own outline when lightX is +1 or -1, since
  // they are the same offsets multiplied by it. `away` picks the side opposite the light.
  const float away = -s.lightX;
  flank.Poly(Smooth({{cx + away * 0.32f, base}, {cx + away * 0.24f, base - 0.06f}, {cx + away * 0.15f, base - 0.18f}, {cx + away * 0.085f, base - 0.34f},
                     {cx + away * 0.055f, neck}, {cx + away * 0.045f, neck}, {cx + away * 0.06f, base - 0.34f}, {cx + away * 0.1f, base - 0.2f},
                     {cx + away * 0.2f, base}}, 4));
  flank.Within(tower);
  s.canvas.Fill(flank, Paint::Flat(s.Shade(marble)), 0.5f);
  // The lattice of its ribs: two families of curves crossing in diamonds.
  Mask& ribs = s.Borrow();
  // Thirteen values of k give two curves each, one leaning left and one leaning right, and their
  // crossings make the diamonds. At the neck the outermost curves lie 6 x 0.012 + 0.03 = 0.102
  // from the middle, but the neck is 0.055 wide to either side. The clip to the tower trims them,
  // and also keeps them out of the arch.
  for (int i = -6; i <= 6; ++i) {
    const float k = static_cast<float>(i);
    ribs.Polyline(Smooth({{cx + k * 0.05f, base}, {cx + k * 0.03f - 0.03f, base - 0.18f}, {cx + k * 0.012f - 0.03f, neck}}, 4), 0.0022f);
    ribs.Polyline(Smooth({{cx + k * 0.05f, base}, {cx + k * 0.03f + 0.03f, base - 0.18f}, {cx + k * 0.012f + 0.03f, neck}}, 4), 0.0022f);
  }
  ribs.Within(tower);
  s.canvas.Fill(ribs, Paint::Flat(s.Shade(marble)), 0.45f);
  // The three masks are given back together, once the last one has been filled. The flank and the
  // ribs are both clipped against `tower`, so it must stay borrowed until then.
  s.Release();
  s.Release();
  s.Release();
  // The arch's inner vault in shadow, its rim, and the small arches of the head.
  s.Fill(Paint::Vertical(base - 0.3f, s.Dark(marble), base, s.Shade(marble)), [&](Mask& m) {
    // A band is left between the outer arch, which matches the hole in the tower, and a smaller
    // one 0.12 wide and 0.2 high. At 0.4 opacity the background still shows through it, so it
    // reads as the depth of the vault and not as a wall.
    m.Poly(PersianArch(cx, base + 0.001f, 0.22f, 0.3f));
    m.Poly(PersianArch(cx, base + 0.001f, 0.12f, 0.2f), true);
  }, 0.4f);
  s.Fill(s.Dark(marble), [&](Mask& m) {
    m.Poly(PersianArch(cx, top + 0.11f, 0.05f, 0.07f));
    for (int i = -1; i <= 1; i += 2) m.Poly(PersianArch(cx + static_cast<float>(i) * 0.042f, top + 0.12f, 0.02f, 0.035f));
  }, 0.85f);
  s.Fill(s.Lit(Hex(0x3AA8B8)), [&](Mask& m) { m.Rect(cx - 0.062f, top + 0.025f, cx + 0.062f, top + 0.036f); });
  // Azadi Square: the paved oval, lawns, the long pool with its fountains.
  Lawn(s, base, Hex(0x7AA85A));
  Paving(s, base, Hex(0xD8CCB8), 0.5f);
  s.Fill(s.Front(Hex(0x7AA85A)), [&](Mask& m) {
    // The two lawns narrow the paving towards the tower: at the front they leave 0 to 1 free and
    // at the back 0.3 to 0.7. Their points mirror each other about x = 0.5.
    m.Poly({{-0.05f, base + 0.04f}, {0.3f, base + 0.04f}, {0.0f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}});
    m.Poly({{1.05f, base + 0.04f}, {0.7f, base + 0.04f}, {1.0f, s.A + 0.01f}, {1.05f, s.A + 0.01f}});
  });
  s.Water(base + 0.05f, Hex(0x3A8AC0), 0.6f, base + 0.12f);
  // These two kerbs edge the pool exactly. The upper one ends at base + 0.05, where the water
  // begins, and the lower one starts at base + 0.12, where it ends. Move them together with the
  // Water call above.
  s.Fill(s.Front(Hex(0xD8CCB8)), [&](Mask& m) {
    m.Rect(-0.05f, base + 0.035f, 1.05f, base + 0.05f);
    m.Rect(-0.05f, base + 0.12f, 1.05f, base + 0.13f);
  });
  for (float x : {0.2f, 0.36f, 0.5f, 0.64f, 0.8f}) Spray(s, x, base + 0.07f, 0.015f, 0.05f, 0.7f);
  Flag(s, 0.1f, base - 0.15f, 0.045f, {Hex(0x2E9A4E), Hex(0xF4F4F4), Hex(0xD0343A)});
  Birds(s, 0.3f, G - 0.62f, 4, 0.012f);
}

// Persian tiles: a field of turquoise and cobalt with little stars of gold.
void Tiles(Scene& s, const Pts& area, Col a, Col b) {
  // The area is filled first, and its mask is then kept to clip the dots. Both masks are released
  // at the end, so a caller that holds no mask itself gets the scene back as it was.
  Mask& shape = s.Borrow();
  shape.Poly(area);
  s.canvas.Fill(shape, Paint::Flat(s.Front(a)));
  Mask& pattern = s.Borrow();
  // The dots are laid on one grid over the whole picture and then cut to the area, so the shape
  // needs no fitting of its own. Odd rows move by half a step, 0.009, which staggers them. Above
  // the top edge y is negative and the remainder is -1, which moves the row left and staggers it
  // just as well.
  for (float y = -0.1f; y < s.A; y += 0.018f)
    for (float x = 0; x < 1; x += 0.018f) pattern.Circle(x + (static_cast<int>(y / 0.018f) % 2) * 0.009f, y, 0.004f);
  pattern.Within(shape);
  s.canvas.Fill(pattern, Paint::Flat(s.Front(b)), 0.8f);
  s.Release();
  s.Release();
}

void NaqshEJahanSquare(Scene& s) {
  const float G = s.G;
  const Col turq = Hex(0x2E9AB0), cobalt = Hex(0x2E4EA8), sand = Hex(0xD8C09A);
  // The Shah Mosque: the great portal, its minarets, the blue dome behind.
  const float cx = 0.5f, base = G - 0.02f;
  // The drum ends at 0.26 + 0.06 = 0.32 above base, where the dome starts. The dome swells to 0.12
  // on either side of x = 0.62 while the drum has 0.1, which gives the bulging outline. Both come
  // before the portal, which hides their left part up to x = 0.64.
  Drum(s, 0.62f, base - 0.26f, 0.2f, 0.06f, turq);
  const Pts dome = Smooth({{0.52f, base - 0.32f}, {0.5f, base - 0.39f}, {0.54f, base - 0.46f}, {0.62f, base - 0.5f}, {0.7f, base - 0.46f}, {0.74f, base - 0.39f}, {0.72f, base - 0.32f}}, 4);
  s.Fill(Paint::Radial({0.62f + s.lightX * 0.04f, base - 0.44f}, 0.15f, s.Lit(turq), s.Shade(cobalt)), [&](Mask& m) { m.Poly(dome); });
  s.Fill(s.Lit(Hex(0xE8D8A0)), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Polyline(Arc(0.62f, base - 0.32f, 0.1f - 0.02f * i + 0.0f, 0.17f, kPi * 0.15f, kPi * 0.85f, 16), 0.0015f); }, 0.35f);
  Box(s, cx - 0.14f, cx + 0.14f, base - 0.34f, base, sand, 0.015f);
  // The tiled arch is 0.2 wide and 0.3 high, and the dark opening painted over it is 0.14 by 0.22.
  // What stays visible is a tiled frame, 0.03 wide at the sides and 0.08 high at the top.
  Tiles(s, PersianArch(cx, base, 0.2f, 0.3f), turq, Hex(0xE8D8A0));
  s.Fill(s.Dark(cobalt), [&](Mask& m) { m.Poly(PersianArch(cx, base, 0.14f, 0.22f)); });
  s.Fill(s.Front(turq), [&](Mask& m) { m.Rect(cx - 0.14f, base - 0.34f, cx + 0.14f, base - 0.31f); });
  // The minarets stand on the portal. Their feet are at 0.33 and the portal ends at 0.34, so they
  // sink in by 0.01 and no gap can open between them.
  for (float x : {cx - 0.11f, cx + 0.11f}) Minaret(s, x, base - 0.33f, 0.025f, 0.2f, turq, 1, false);
  // The arcades around the square, two storeys of pointed arches.
  for (int side = -1; side <= 1; side += 2) {
    // The arcades butt against the portal, whose half width of 0.14 is repeated here, and run out
    // of the frame at the other end.
    const float x0 = side < 0 ? -0.05f : cx + 0.14f, x1 = side < 0 ? cx - 0.14f : 1.05f;
    Box(s, x0, x1, base - 0.12f, base, sand);
    s.Fill(s.Dark(sand), [&](Mask& m) {
      // The bays are 0.04 wide and the arches 0.022. The lower storey reaches from 0.005 to 0.05
      // above base and the upper one from 0.065 to 0.11, inside the wall's 0.12. The loop stops
      // short of x1 so that the last arch does not touch the end.
      for (float x = x0 + 0.02f; x < x1 - 0.01f; x += 0.04f) {
        m.Poly(PersianArch(x + 0.01f, base - 0.065f, 0.022f, 0.045f));
        m.Poly(PersianArch(x + 0.01f, base - 0.005f, 0.022f, 0.045f));
      }
    });
  }
  // The long pool, its fountains, the lawns and a horse carriage.
  Lawn(s, base, Hex(0x7AA85A));
  // The pool widens from 0.12 at the far end to 0.4 at the lower edge, which gives the depth of
  // the square.
  Mask& pool = s.Borrow();
  pool.Poly({{0.44f, base + 0.02f}, {0.56f, base + 0.02f}, {0.7f, s.A + 0.01f}, {0.3f, s.A + 0.01f}});
  s.canvas.Fill(pool, Paint::Flat(s.Front(Hex(0x4A8AB8))));
  s.Release();
  s.Water(base + 0.02f, Hex(0x4A8AB8), 0.6f);
  // The lawns repeat the slanting edges of the pool, so they cut the water painted before them
  // down to the pool's shape. A change to the pool's corners has to be made in these two polygons
  // as well.
  s.Fill(s.Front(Hex(0x7AA85A)), [&](Mask& m) {
    m.Poly({{-0.05f, base + 0.02f}, {0.44f, base + 0.02f}, {0.3f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}});
    m.Poly({{0.56f, base + 0.02f}, {1.05f, base + 0.02f}, {1.05f, s.A + 0.01f}, {0.7f, s.A + 0.01f}});
  });
  // The distance between the fountains grows with the square of i, while their size grows evenly,
  // so they seem to stand in a line coming towards us. The last one is at base + 0.05 + 0.216 and
  // is four times as large as the first.
  for (int i = 0; i < 4; ++i) Spray(s, 0.5f, base + 0.05f + 0.08f * i * i * 0.3f, 0.01f + 0.01f * i, 0.02f + 0.02f * i, 0.6f);
  Forest(s, Tree::Round, -0.05f, 0.25f, s.A - 0.1f, 0.12f, 0.2f, Hex(0x4E8A44), 0.0f);
  Forest(s, Tree::Round, 0.75f, 1.05f, s.A - 0.1f, 0.12f, 0.2f, Hex(0x4E8A44), 0.0f);
}

void Persepolis(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xC8A888);
  // The Mountain of Mercy behind.
  Range hill;
  hill.base = G;
  hill.height = 0.22f;
  hill.peaks = {{0.2f, 0.6f}, {0.5f, 1.0f}, {0.8f, 0.7f}};
  hill.depth = 0.4f;
  hill.rock = Hex(0x9A7A6A);
  Mountains(s, hill);
  // The terrace, the tall columns of the Apadana still standing behind with their capitals of
  // two bulls back to back, and in front the Gate of All Nations: its two great piers, each
  // carved with a winged bull with a bearded, crowned man's head.
  Box(s, -0.05f, 1.05f, G - 0.02f, G + 0.05f, stone);
  s.Fill(s.Shade(stone), [&](Mask& m) { for (float x = -0.05f; x < 1.05f; x += 0.05f) m.Rect(x, G - 0.02f, x + 0.002f, G + 0.05f); m.Rect(-0.05f, G + 0.015f, 1.05f, G + 0.018f); }, 0.5f);
  // The entries are place and height. Most columns stand to nearly full height, and the two of 0.3
  // and 0.22 are broken stumps. The column at 0.5 stands behind the right pier of the gate, which
  // covers 0.43 to 0.55, and shows just above it.
  const float cols[][2] = {{0.06f, 0.44f}, {0.14f, 0.3f}, {0.5f, 0.5f}, {0.8f, 0.46f}, {0.88f, 0.22f}, {0.95f, 0.46f}};
  for (const auto& c : cols) {
    const float x = c[0], h = c[1], top = G - 0.02f - h;
    s.Fill(s.Round(stone, x - 0.012f, x + 0.012f), [&](Mask& m) { m.Rect(x - 0.011f, top, x + 0.011f, G - 0.02f); });
    s.Fill(s.Shade(stone), [&](Mask& m) { for (int k = -1; k <= 1; ++k) m.Line({x + static_cast<float>(k) * 0.005f, G - 0.02f}, {x + static_cast<float>(k) * 0.005f, top}, 0.0012f); }, 0.5f);
    // A stump has lost its top, so it gets no capital. The limit of 0.35 lies between the tallest
    // stump, 0.3, and the lowest whole column, 0.44.
    if (h < 0.35f) continue;
    // The capital: the foreparts of two kneeling bulls, back to back, a head at either end.
    s.Fill(s.Front(stone), [&](Mask& m) {
      m.Rect(x - 0.016f, top - 0.02f, x + 0.016f, top);
      m.Rect(x - 0.045f, top - 0.05f, x + 0.045f, top - 0.02f);
      // d turns the horizontal offsets around, so one set of numbers draws both the left and the
      // right animal, looking away from each other.
      for (int d = -1; d <= 1; d += 2) {
        const float hx = x + static_cast<float>(d) * 0.05f;
        m.Ellipse(hx, top - 0.045f, 0.014f, 0.011f);
        m.Line({hx, top - 0.05f}, {hx + static_cast<float>(d) * 0.006f, top - 0.065f}, 0.003f);
        m.Line({hx - static_cast<float>(d) * 0.012f, top - 0.025f}, {hx - static_cast<float>(d) * 0.006f, top - 0.005f}, 0.005f);
      }
    });
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(x - 0.045f, top - 0.052f, x + 0.045f, top - 0.046f); }, 0.7f);
  }
  const float gx = 0.36f;
  const float pierTop = G - 0.36f;
  // The piers span 0.17 to 0.29 and 0.43 to 0.55. The two slim columns stand between them at 0.325
  // and 0.395 and rise 0.04 higher than the piers.
  for (float off : {-0.13f, 0.13f}) Box(s, gx + off - 0.06f, gx + off + 0.06f, pierTop, G - 0.02f, stone, 0.012f);
  // The two columns of the gate between the piers.
  for (float off : {-0.035f, 0.035f}) s.Fill(s.Round(stone, gx + off - 0.01f, gx + off + 0.01f), [&](Mask& m) { m.Rect(gx + off - 0.009f, G - 0.4f, gx + off + 0.009f, G - 0.02f); });
  for (int d = -1; d <= 1; d += 2) {
    // `face` equals d and multiplies the forward offsets, so the bull on the left pier looks left
    // and the one on the right pier looks right. y is the line on which the hooves stand, 0.03
    // above the foot of the pier.
    const float px = gx + static_cast<float>(d) * 0.13f, y = G - 0.05f, face = static_cast<float>(d);
    // The bull in profile, facing out of the gate: body, four legs, the great wing rising
    // behind in rows of feathers, the man's head with its beard and tall crown.
    s.Fill(s.Shade(stone), [&](Mask& m) {
      m.Ellipse(px - face * 0.005f, y - 0.09f, 0.05f, 0.035f);
      for (float lx : {-0.04f, -0.025f, 0.02f, 0.035f}) m.Rect(px + face * lx - 0.006f, y - 0.07f, px + face * lx + 0.006f, y);
      m.Poly({{px - face * 0.045f, y - 0.1f}, {px - face * 0.04f, y - 0.26f}, {px + face * 0.0f, y - 0.24f}, {px + face * 0.03f, y - 0.12f}});
      m.Ellipse(px + face * 0.04f, y - 0.15f, 0.016f, 0.02f);
      m.Poly({{px + face * 0.028f, y - 0.14f}, {px + face * 0.056f, y - 0.14f}, {px + face * 0.05f, y - 0.1f}, {px + face * 0.032f, y - 0.1f}});
      m.Rect(px + face * 0.04f - 0.014f, y - 0.2f, px + face * 0.04f + 0.014f, y - 0.165f);
    }, 0.9f);
    s.Fill(s.Lit(stone), [&](Mask& m) {
      // t runs from 0 to 1 across the wing and moves both ends of a feather forward. The first
      // goes from 0.043 to 0.04 behind the bull's middle, the last from 0.008 to 0.002, so the six
      // lines fan out within the wing's outline.
      for (int k = 0; k < 6; ++k) {
        const float t = static_cast<float>(k) / 5.f;
        m.Line({px - face * (0.043f - 0.035f * t), y - 0.11f - 0.01f * t}, {px - face * (0.04f - 0.038f * t), y - 0.25f + 0.012f * t}, 0.0022f);
      }
      for (int k = 0; k < 3; ++k) m.Rect(px + face * 0.03f, y - 0.135f + 0.01f * static_cast<float>(k), px + face * 0.052f, y - 0.132f + 0.01f * static_cast<float>(k));
    }, 0.6f);
  }
  // The Apadana stairway's reliefs: a file of bearers.
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // Sixteen figures, 0.058 apart, run from x = 0.05 to 0.92. Their heads and bodies lie between
    // G + 0.01 and G + 0.045, within the terrace front that ends at G + 0.05, and the ground is
    // laid after them.
    for (int i = 0; i < 16; ++i) {
      const float x = 0.05f + 0.058f * i;
      m.Rect(x - 0.006f, G + 0.02f, x + 0.006f, G + 0.045f);
      m.Circle(x, G + 0.016f, 0.006f);
    }
  }, 0.6f);
  Land(s, G + 0.05f, Hex(0xD8B890), Hex(0xC8A478));
  Tufts(s, -0.02f, 1.02f, s.A - 0.12f, 0.04f, Hex(0x9A9A60));
  Birds(s, 0.6f, G - 0.5f, 3, 0.013f);
}

void MiladTower(Scene& s) {
  const float G = s.G;
  Range alborz;
  alborz.base = G - 0.02f;
  alborz.height = 0.18f;
  alborz.peaks = {{0.15f, 0.7f}, {0.4f, 1.0f}, {0.7f, 0.8f}, {0.92f, 0.6f}};
  alborz.depth = 0.5f;
  alborz.snow = 0.4f;
  alborz.rock = Hex(0x6A6A8A);
  Mountains(s, alborz);
  Skyline(s, -0.02f, 1.02f, G, 0.04f, 0.12f, 0.45f, true, 0.03f, 0.06f);
  const Col concrete = Hex(0xC8C4C0);
  // The head hangs on G, but the tip of the mast is a tenth of the picture's height from the top.
  // A taller picture therefore gets a longer mast and the same shaft. The mast starts at head -
  // 0.12, so the tip must stay above that line.
  const float cx = 0.5f, base = G + 0.04f, head = G - 0.45f, top = 0.1f * s.A;
  // The shaft, the many-storeyed head with its glass, the mast.
  s.Fill(s.Body(concrete, head, base), [&](Mask& m) {
    m.Poly({{cx - 0.06f, base}, {cx + 0.06f, base}, {cx + 0.022f, head}, {cx - 0.022f, head}});
    m.Poly({{cx - 0.1f, base}, {cx - 0.06f, base - 0.05f}, {cx - 0.05f, base}});
    m.Poly({{cx + 0.1f, base}, {cx + 0.06f, base - 0.05f}, {cx + 0.05f, base}});
  });
  // The outline starts 0.02 below `head`, overlapping the top of the shaft, and ends 0.12 above
  // it, where the mast takes over. The windows in the next lines lie within it, between 0.01 and
  // 0.1 above `head`.
  const Pts pod = Smooth({{cx - 0.03f, head + 0.02f}, {cx - 0.09f, head - 0.02f}, {cx - 0.1f, head - 0.07f}, {cx - 0.06f, head - 0.11f}, {cx, head - 0.12f}, {cx + 0.06f, head - 0.11f}, {cx + 0.1f, head - 0.07f}, {cx + 0.09f, head - 0.02f}, {cx + 0.03f, head + 0.02f}}, 4);
  s.Fill(s.Round(concrete, cx - 0.1f, cx + 0.1f), [&](Mask& m) { m.Poly(pod); });
  WindowGrid(s, cx - 0.085f, head - 0.1f, cx + 0.085f, head - 0.01f, 12, 5, 0.5f, false, 0.9f);
  s.Fill(s.Body(concrete, top, head), [&](Mask& m) { m.Poly({{cx - 0.01f, head - 0.12f}, {cx + 0.01f, head - 0.12f}, {cx + 0.003f, top}, {cx - 0.003f, top}}); });
  s.Glow(Hex(0x6AD0FF), 0.5f, [&](Mask& m) { m.Ellipse(cx, head - 0.06f, 0.15f, 0.1f, false, 0.08f); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, top, 0.004f); });
  // The city's lights spreading out below, highways glowing.
  Land(s, base, Hex(0x2A2A44), Hex(0x14142A));
  // The lights are spread evenly over the plain, and their radius grows with the distance below
  // base, so those near the lower edge look closer. They take 600 draws from s.rng.
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 300; ++i) { const float y = base + s.rng.Range(0.0f, s.A - base); m.Circle(s.rng.Uniform(), y, 0.0012f + 0.003f * (y - base)); } }, 0.8f);
  // Both roads end at the same point, 0.05 below base in the middle, which serves as the vanishing
  // point under the tower.
  s.Glow(Hex(0xFFB060), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, s.A - 0.1f}, {0.3f, base + 0.15f}, {0.5f, base + 0.05f}}, 5), 0.006f); m.Polyline(Smooth({{1.05f, s.A - 0.2f}, {0.7f, base + 0.12f}, {0.5f, base + 0.05f}}, 5), 0.005f); });
}

// ---- United Arab Emirates -------------------------------------------------------------------

void BurjKhalifa(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.08f, 0.26f, 0.5f, true, 0.03f, 0.07f);
  const Col glass = Hex(0x9AA8C0);
  // The spire's tip is tied to the picture's height and the foot to G, so the tower stretches to
  // fill a taller format. The tiers share the space between base and top + 0.12, and the spire
  // takes the last 0.12.
  const float cx = 0.5f, base = G + 0.04f, top = 0.06f * s.A;
  // Setbacks spiralling up: each tier narrower, wings falling away one by one.
  const int tiers = 14;
  // u0 and u1 are the shares of the climb at which a tier begins and ends. The end of one is the
  // beginning of the next, so the tiers join whatever number is set in `tiers`.
  for (int t = 0; t < tiers; ++t) {
    const float u0 = static_cast<float>(t) / tiers, u1 = static_cast<float>(t + 1) / tiers;
    // The power of 0.9 makes the lower tiers a little taller. The first one takes (1/14)^0.9,
    // about 9 percent of the climb, and the last about 6.5 percent.
    const float y0 = base - (base - top - 0.12f) * std::pow(u0, 0.9f), y1 = base - (base - top - 0.12f) * std::pow(u1, 0.9f);
    // The width falls from 0.2 at the foot to 0.042 in the last tier. The tiers shift in turn to
    // the left, to the right and not at all, by a twentieth of their width, and this makes the
    // setbacks seem to wind round the tower.
    const float w = 0.2f * (1 - 0.85f * u0), side = (t % 3 == 0) ? -1.f : (t % 3 == 1 ? 1.f : 0.f);
    // The tier reaches 0.001 below its own lower line into the tier beneath, which keeps a
    // hairline of sky from showing in the joint.
    s.Fill(s.Body(glass, y1, y0), [&](Mask& m) { m.Rect(cx - w / 2 + side * w * 0.05f, y1, cx + w / 2 + side * w * 0.05f, y0 + 0.001f); });
    s.Fill(s.Lit(glass), [&](Mask& m) { m.Rect(cx - w * 0.1f, y1, cx + w * 0.08f, y0 + 0.001f); }, 0.5f);
    // There is about one window for every 0.01 of width and height. The lower limit of 2 keeps
    // narrow or flat tiers from ending up with a single row or none.
    WindowGrid(s, cx - w / 2 + 0.004f, y1 + 0.002f, cx + w / 2 - 0.004f, y0 - 0.002f, std::max(2, static_cast<int>(w / 0.01f)), std::max(2, static_cast<int>((y0 - y1) / 0.01f)), 0.3f, false, 0.55f);
  }
  // The spire starts at top + 0.125, 0.005 below the upper end of the last tier, and so overlaps
  // it.
  s.Fill(s.Body(glass, top, top + 0.12f), [&](Mask& m) { m.Poly({{cx - 0.012f, top + 0.125f}, {cx + 0.012f, top + 0.125f}, {cx + 0.002f, top}, {cx - 0.002f, top}}); });
  s.Glow(Hex(0xFFFFFF), 0.7f, [&](Mask& m) { m.Circle(cx, top, 0.004f); });
  // The Dubai Fountain dancing on its lake.
  s.Water(base, Hex(0x1E2A5A), 0.7f);
  for (int i = 0; i < 9; ++i) {
    // The squared sine cannot be negative, so the jets are between 0.06 and 0.16 high, and their
    // heights vary across the lake without using s.rng. The spray in the last line of the loop
    // sits at the tip of its jet.
    const float x = 0.15f + 0.0875f * i, h = 0.06f + 0.1f * std::sin(i * 0.9f + 1) * std::sin(i * 0.9f + 1);
    s.Glow(Hex(0xC8E8FF), 0.6f, [&](Mask& m) { m.Poly({{x - 0.006f, base + 0.06f}, {x + 0.006f, base + 0.06f}, {x + 0.002f, base + 0.06f - h}, {x - 0.002f, base + 0.06f - h}}); });
    Spray(s, x, base + 0.06f - h, 0.015f, 0.015f, 0.5f);
  }
  Spray(s, 0.5f, base + 0.07f, 0.4f, 0.02f, 0.5f);
  Lights(s, {{-0.02f, base + 0.002f}, {1.02f, base + 0.002f}}, 30, Hex(0xFFD08A), 0.0022f);
}

// The sea is laid first, then the island, the sail and its steel, and at last the beach in front.
// Apart from the beach, the palm and the parasol, the hotel's parts hang on cx, base and top.
void BurjAlArab(Scene& s) {
  const float G = s.G;
  s.Water(G, Hex(0x2A9AC8), 0.45f);
  // The sail on its island: the spine of the mast, the white fabric between, the helipad.
  const float cx = 0.56f, base = G + 0.03f, top = G - 0.6f;
  s.Fill(s.Front(Hex(0xE8DCC8)), [&](Mask& m) { m.Ellipse(cx, base + 0.01f, 0.2f, 0.025f); });
  // The left side bulges out to cx - 0.11 and then leans in towards the tip at cx + 0.04, while
  // the right side stays nearly upright. The steel mast painted later follows that right side, so
  // the two outlines belong together.
  const Pts sail = Smooth({{cx - 0.1f, base}, {cx - 0.11f, base - 0.3f}, {cx - 0.06f, top + 0.12f}, {cx + 0.04f, top}, {cx + 0.06f, base - 0.3f}, {cx + 0.07f, base}}, 5);
  s.Fill(Paint::Horizontal(cx - 0.11f, s.Lit(Hex(0xFFFFFF)), cx + 0.07f, s.Shade(Hex(0xE8ECF2))), [&](Mask& m) { m.Poly(sail); });
  // The seams shorten as they climb, because both ends move inwards with i. For i = 6 a line runs
  // from cx - 0.082 to cx + 0.03, halfway up, with its right end 0.02 lower.
  s.Fill(s.Shade(Hex(0xC8D0DC)), [&](Mask& m) { for (int i = 1; i < 12; ++i) { const float y = base - (base - top) * i / 12.f; m.Line({cx - 0.1f + 0.003f * i, y}, {cx + 0.06f - 0.005f * i, y + 0.02f}, 0.0015f); } }, 0.5f);
  const Col steel = Hex(0xD8DCE4);
  s.Fill(s.Front(steel), [&](Mask& m) {
    m.Polyline(Smooth({{cx + 0.07f, base}, {cx + 0.075f, base - 0.3f}, {cx + 0.06f, top + 0.05f}, {cx + 0.045f, top - 0.02f}}, 5), 0.012f);
    m.Line({cx + 0.045f, top - 0.02f}, {cx + 0.05f, top - 0.06f}, 0.004f);
    m.Polyline(Smooth({{cx + 0.1f, base}, {cx + 0.11f, base - 0.25f}, {cx + 0.08f, base - 0.45f}}, 4), 0.006f);
  });
  s.Fill(s.Front(steel), [&](Mask& m) { m.Ellipse(cx + 0.12f, base - 0.4f, 0.04f, 0.006f); m.Line({cx + 0.08f, base - 0.4f}, {cx + 0.12f, base - 0.4f}, 0.004f); });
  // Jumeirah Beach in front, a palm, a dhow.
  s.Fill(s.Lit(Hex(0xF4E8D0)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, G + 0.3f}, {0.4f, G + 0.26f}, {0.7f, G + 0.32f}, {1.05f, G + 0.28f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  // The foam repeats the points of the beach's upper edge, in places 0.005 lower, so that it lies
  // on the sand's rim. If the shoreline is changed, these points must change with it.
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Polyline(Smooth({{-0.05f, G + 0.3f}, {0.4f, G + 0.265f}, {0.7f, G + 0.325f}, {1.05f, G + 0.285f}}, 4), 0.006f); }, 0.8f);
  TreeAt(s, Tree::Palm, 0.12f, s.A - 0.06f, 0.42f, Hex(0x3E7A44));
  BoatAt(s, Boat::Dhow, 0.25f, G + 0.12f, 0.08f, Hex(0xA87A4A));
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Poly(Smooth({{0.7f, s.A - 0.1f}, {0.78f, s.A - 0.16f}, {0.86f, s.A - 0.1f}}, 3)); m.Line({0.78f, s.A - 0.16f}, {0.78f, s.A - 0.02f}, 0.003f); });
}

void SheikhZayedMosque(Scene& s) {
  const float G = s.G;
  const Col white = Hex(0xF6F4F0), gold = Hex(0xE0B850);
  const float base = G;
  // The white hall under its cluster of domes, four tall minarets, the arcade along the pool.
  Box(s, 0.12f, 0.88f, base - 0.12f, base, white, 0.015f);
  // The step of 0.08 gives nine small domes, from 0.16 to 0.8. They stand at the height of the
  // hall's roof, as the drums of the larger domes do, and since these come later they cover the
  // small ones behind them.
  for (float x = 0.16f; x < 0.86f; x += 0.08f) Dome(s, x, base - 0.12f, 0.03f, 0.035f, white, 0, {}, 0.006f);
  for (float x : {0.3f, 0.7f}) {
    Drum(s, x, base - 0.12f, 0.1f, 0.04f, white);
    Onion(s, x, base - 0.16f, 0.05f, white, white);
  }
  // The drum's height of 0.08 on top of the hall's 0.12 gives the 0.2 at which the great dome
  // starts. The side domes follow the same sum, 0.12 + 0.04 = 0.16.
  Drum(s, 0.5f, base - 0.12f, 0.2f, 0.08f, white);
  WindowGrid(s, 0.42f, base - 0.19f, 0.58f, base - 0.14f, 8, 1, 0.4f, true);
  Onion(s, 0.5f, base - 0.2f, 0.1f, white, white);
  for (float x : {0.06f, 0.94f}) Minaret(s, x, base + 0.01f, 0.035f, 0.5f, white, 3, false);
  s.Fill(s.Lit(gold), [&](Mask& m) { m.Rect(0.12f, base - 0.125f, 0.88f, base - 0.118f); });
  // The arcade is a separate low building in front of the hall, from 0.05 above base to 0.03
  // below. It covers the hall's foot and the lower ends of the minarets, and the pool starts at
  // its lower edge.
  Box(s, -0.05f, 1.05f, base - 0.05f, base + 0.03f, white);
  s.Fill(s.Dark(Hex(0x8AA0C0)), [&](Mask& m) { for (float x = -0.04f; x < 1.05f; x += 0.04f) m.Poly(PersianArch(x + 0.02f, base + 0.028f, 0.026f, 0.07f)); }, 0.6f);
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float x = -0.02f; x < 1.05f; x += 0.04f) m.Rect(x - 0.003f, base - 0.05f, x + 0.003f, base + 0.03f); }, 0.6f);
  // The long pool of dark blue tiles that mirrors it all.
  s.Water(base + 0.03f, Hex(0x2A4A8A), 0.8f);
  s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(-0.01f, s.A - 0.12f, 1.01f, s.A + 0.01f); });
  s.Fill(s.Front(Hex(0x8A9A7A)), [&](Mask& m) { for (float x = 0.05f; x < 1.0f; x += 0.12f) m.Ellipse(x, s.A - 0.06f, 0.03f, 0.02f); });
}

void DubaiFrame(Scene& s) {
  const float G = s.G;
  // The old city, Deira, seen through the frame; the new towers at its sides.
  Skyline(s, -0.02f, 1.02f, G, 0.04f, 0.2f, 0.5f, false, 0.03f, 0.06f);
  const Col gold = Hex(0xE8B850);
  // x0 and x1 are the outer edges of the frame and w is the width of a leg, so the opening spans
  // 0.30 to 0.70. The bridge, its windows and the old houses are placed from these values.
  const float x0 = 0.22f, x1 = 0.78f, top = G - 0.6f, base = G + 0.04f, w = 0.08f;
  // The two towers and the bridge across the top, clad in gold patterns.
  for (float x : {x0, x1 - w}) {
    s.Fill(s.Round(gold, x, x + w), [&](Mask& m) { m.Rect(x, top, x + w, base); });
    s.Fill(s.Shade(gold), [&](Mask& m) {
      // Four dots fit across a leg, 0.01, 0.03, 0.05 and 0.07 from its left edge. The limit of x +
      // w - 0.005 leaves out a dot that would sit on the right edge.
      for (float y = top + 0.02f; y < base; y += 0.03f) for (float xx = x + 0.01f; xx < x + w - 0.005f; xx += 0.02f) m.Circle(xx, y, 0.005f);
    }, 0.4f);
  }
  // The bridge covers the full width, including the tops of both legs, and so hides their dots and
  // joins them into one frame. It has to come after the legs. The windows next to it keep to the
  // opening between them.
  s.Fill(s.Body(gold, top - 0.01f, top + 0.07f), [&](Mask& m) { m.Rect(x0, top, x1, top + 0.07f); });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(x0 + w, top + 0.015f, x1 - w, top + 0.055f); });
  s.Fill(s.Lit(Hex(0xF2E0A0)), [&](Mask& m) { m.Rect(x0, top, x1, top + 0.006f); });
  // The old town inside the frame: wind towers and a mosque, below it Zabeel park.
  for (int i = 0; i < 6; ++i) {
    // Six houses fit between the legs: the first starts at 0.32 and the last ends at 0.645 + 0.04
    // = 0.685, before the right leg at 0.70. A seventh would overlap the frame.
    const float x = x0 + w + 0.02f + 0.065f * i;
    Box(s, x, x + 0.04f, G - 0.06f, G, s.Far(Hex(0xD8C8A8), 0.3f));
    s.Fill(s.Far(s.Front(Hex(0xC8B890)), 0.3f), [&](Mask& m) { m.Rect(x + 0.01f, G - 0.1f, x + 0.03f, G - 0.06f); });
  }
  Lawn(s, base, Hex(0x6AA858));
  Forest(s, Tree::Palm, -0.05f, 0.2f, s.A - 0.1f, 0.2f, 0.3f, Hex(0x3E7A44), 0.0f, 1.5f);
  Forest(s, Tree::Palm, 0.82f, 1.05f, s.A - 0.1f, 0.2f, 0.3f, Hex(0x3E7A44), 0.0f, 1.5f);
  s.Water(base + 0.12f, Hex(0x3A8AB0), 0.5f, base + 0.2f);
}


// ---- Morocco --------------------------------------------------------------------------------

// A Maghreb minaret: a square shaft with panels of blind arches, a band of tiles near the top,
// crenels, the lantern and its golden balls.
void SquareMinaret(Scene& s, float cx, float base, float w, float h, Col stone, Col tile) {
  // h reaches to the top of the shaft, and the lantern and its finial add 1.2 w. With the 0.12 and
  // 0.62 used by HassanIIMosque the whole tower is 0.764 tall. Widths and ornaments follow w, and
  // the heights on the shaft follow h.
  Box(s, cx - w / 2, cx + w / 2, base - h, base, stone, w * 0.15f);
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // The panels start at 0.25, 0.47 and 0.69 of h and are 0.14 h high, so the uppermost ends at
    // 0.83 h, below the tile band that begins at 0.86 h. A fourth would run into the band.
    for (int k = 0; k < 3; ++k) {
      const float y = base - h * (0.25f + 0.22f * k);
      m.Poly(PersianArch(cx, y, w * 0.5f, h * 0.14f));
      for (int i = -1; i <= 1; i += 2) m.Rect(cx + i * w * 0.32f - w * 0.04f, y - h * 0.12f, cx + i * w * 0.32f + w * 0.04f, y);
    }
  }, 0.6f);
  s.Fill(s.Front(tile), [&](Mask& m) { m.Rect(cx - w / 2, base - h * 0.93f, cx + w / 2, base - h * 0.86f); });
  s.Fill(s.Body(stone, base - h - w * 0.2f, base - h), [&](Mask& m) { Crenels(m, cx - w / 2, cx + w / 2, base - h, w * 0.12f, 5); });
  Box(s, cx - w * 0.22f, cx + w * 0.22f, base - h - w * 0.55f, base - h, stone, w * 0.05f);
  s.Fill(s.Front(tile), [&](Mask& m) { m.Rect(cx - w * 0.22f, base - h - w * 0.3f, cx + w * 0.22f, base - h - w * 0.22f); });
  // The dome sits on the lantern at 0.55 w above the shaft and is 0.15 w high, which is why the
  // finial starts at 0.7 w.
  Dome(s, cx, base - h - w * 0.55f, w * 0.18f, w * 0.15f, tile);
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) {
    m.Line({cx, base - h - w * 0.7f}, {cx, base - h - w * 1.2f}, w * 0.03f);
    // The balls get smaller as they climb, with radii of 0.06, 0.048 and 0.036 w, their middles
    // 0.12 w apart.
    for (int i = 0; i < 3; ++i) m.Circle(cx, base - h - w * (0.78f + 0.12f * i), w * (0.06f - 0.012f * i));
  });
}

void HassanIIMosque(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE8DCC8), green = Hex(0x2E8A6A);
  // The Atlantic, rolling in on the rocks.
  s.Water(G, Hex(0x1E3A6A), 0.55f);
  const float base = G + 0.02f;
  // The prayer hall on the sea, its green roofs, then the great minaret.
  Box(s, 0.3f, 1.05f, base - 0.1f, base + 0.04f, stone);
  Arcade(s, 0.32f, 1.04f, base - 0.08f, base + 0.03f, 12, stone, 0.55f, true);
  Roof(s, 0.3f, 1.05f, base - 0.1f, 0.04f, green, RoofKind::Hip);
  // The tower's foot is at base + 0.04, so the shaft ends at base - 0.58 and the little dome at
  // about base - 0.664. The beam painted next starts at base - 0.66 and depends on this height, on
  // the width and on the x of 0.26.
  SquareMinaret(s, 0.26f, base + 0.04f, 0.12f, 0.62f, stone, green);
  // The laser pointing to Mecca from the top.
  s.Glow(Hex(0x6AFF9A), 0.5f, [&](Mask& m) { m.Line({0.26f, base - 0.66f}, {1.1f, base - 0.8f}, 0.003f); });
  s.Glow(Hex(0xFFD8A0), 0.3f, [&](Mask& m) { m.Ellipse(0.26f, base - 0.3f, 0.15f, 0.35f, false, 0.12f); });
  // The esplanade's lamps, the waves breaking white on the rocks.
  Rock(s, Smooth({{-0.05f, G + 0.12f}, {0.2f, G + 0.08f}, {0.4f, G + 0.12f}, {0.45f, G + 0.2f}, {-0.05f, G + 0.22f}}, 3), Hex(0x4A4A5A), 3);
  Spray(s, 0.35f, G + 0.08f, 0.12f, 0.03f, 0.6f);
  Spray(s, 0.1f, G + 0.1f, 0.08f, 0.02f, 0.5f);
  Lights(s, {{0.3f, base + 0.045f}, {1.05f, base + 0.045f}}, 18, Hex(0xFFD08A), 0.0025f);
}

void KoutoubiaMosque(Scene& s) {
  const float G = s.G;
  // The Atlas with snow far behind Marrakesh.
  Range atlas;
  atlas.base = G - 0.02f;
  atlas.height = 0.14f;
  atlas.peaks = {{0.1f, 0.6f}, {0.35f, 1.0f}, {0.6f, 0.7f}, {0.85f, 0.9f}};
  atlas.depth = 0.65f;
  atlas.snow = 0.5f;
  atlas.rock = Hex(0x9A8AA0);
  Mountains(s, atlas);
  const Col stone = Hex(0xD8946A), green = Hex(0x2E8A6A);
  const float base = G + 0.04f;
  Box(s, 0.45f, 1.05f, base - 0.08f, base, stone);
  Roof(s, 0.45f, 1.05f, base - 0.08f, 0.025f, green, RoofKind::Hip);
  SquareMinaret(s, 0.38f, base, 0.13f, 0.52f, stone, green);
  // Palms of the gardens and the rose walls before them.
  for (float x : {0.08f, 0.16f, 0.62f, 0.76f, 0.9f}) TreeAt(s, Tree::Palm, x, base + 0.02f, s.rng.Range(0.22f, 0.3f), Hex(0x4E8A44));
  // The wall is painted after the palms, whose feet at base + 0.02 lie behind it, so they appear
  // to grow on its far side. The paving then starts at the wall's lower edge.
  s.Fill(s.Body(stone, base, base + 0.06f), [&](Mask& m) { m.Rect(-0.05f, base, 1.05f, base + 0.05f); Crenels(m, -0.05f, 1.05f, base, 0.01f, 50); });
  Paving(s, base + 0.05f, Hex(0xD8B890));
  // A horse carriage, and orange trees in the corners.
  const float cx = 0.7f, cy = s.A - 0.16f;
  s.Fill(s.Front(Hex(0x2E5A3A)), [&](Mask& m) { m.Rect(cx - 0.05f, cy - 0.07f, cx + 0.05f, cy); m.Rect(cx - 0.06f, cy - 0.09f, cx + 0.06f, cy - 0.07f); });
  s.Fill(s.Dark(Hex(0x3A3A3A)), [&](Mask& m) { m.Polyline(Arc(cx - 0.03f, cy + 0.01f, 0.03f, 0.03f, 0, 2 * kPi, 16), 0.003f); m.Polyline(Arc(cx + 0.04f, cy + 0.01f, 0.025f, 0.025f, 0, 2 * kPi, 16), 0.003f); });
  s.Fill(s.Front(Hex(0x8A6A4A)), [&](Mask& m) {
    m.Ellipse(cx + 0.14f, cy - 0.04f, 0.05f, 0.025f);
    m.Poly({{cx + 0.18f, cy - 0.05f}, {cx + 0.2f, cy - 0.1f}, {cx + 0.22f, cy - 0.09f}, {cx + 0.2f, cy - 0.04f}});
    for (float lx : {0.1f, 0.12f, 0.16f, 0.18f}) m.Line({cx + lx, cy - 0.03f}, {cx + lx, cy + 0.03f}, 0.005f);
  });
  for (float x : {0.08f, 0.92f}) {
    TreeAt(s, Tree::Round, x, s.A - 0.02f, 0.28f, Hex(0x3E7A3E));
    // The oranges are scattered up to 0.08 sideways and 0.06 up and down around the middle of the
    // crown, and they follow the tree so as to lie on its leaves. The two trees take forty draws
    // from s.rng.
    s.Fill(s.Lit(Hex(0xF29A2E)), [&](Mask& m) { for (int i = 0; i < 10; ++i) m.Circle(x + s.rng.Range(-0.08f, 0.08f), s.A - 0.2f + s.rng.Range(-0.06f, 0.06f), 0.008f); });
  }
}

void Chefchaouen(Scene& s) {
  const float G = s.G;
  // The Rif behind the town.
  Range rif;
  rif.base = G - 0.1f;
  rif.height = 0.2f;
  rif.peaks = {{0.2f, 0.7f}, {0.5f, 1.0f}, {0.8f, 0.6f}};
  rif.depth = 0.55f;
  rif.rock = Hex(0x8A8A7A);
  Mountains(s, rif);
  // A lane of blue-washed houses climbing to us: walls on both sides rising high, stairs up
  // the middle, the lane bending out of sight at the top.
  const Col blue = Hex(0x5A9AD8), pale = Hex(0xA8D0F2), deep = Hex(0x2E62B0), white = Hex(0xF2F6FA);
  // This is the far end of the lane. The floor, the steps and the walls use one rule, with t going
  // from 0 here to 1 at the lower edge: half the width is 0.08 + 0.52 t, and y goes evenly from vy
  // to s.A. The numbers are repeated in each place and must stay equal for the walls to stand on
  // the floor.
  const float vx = 0.5f, vy = G - 0.12f;
  // The far end: houses stacked up the hill.
  Houses(s, 0.32f, 0.68f, vy + 0.02f, 0.05f, 0.09f, {pale, blue, white}, Hex(0xC8C0B8), 0.2f, false);
  // The lane's floor: blue stairs.
  s.Fill(Paint::Vertical(vy, s.Far(s.Lit(pale), 0.2f), s.A, s.Lit(pale)), [&](Mask& m) { m.Poly({{vx - 0.08f, vy}, {vx + 0.08f, vy}, {vx + 0.6f, s.A + 0.01f}, {vx - 0.6f, s.A + 0.01f}}); });
  for (int k = 0; k < 11; ++k) {
    // The power of 1.5 crowds the steps at the far end. The second step lies at t = 0.027, the
    // sixth at 0.31 and the last at 0.87, and the light edge and the shadow below it grow thicker
    // along the way.
    const float t = std::pow(static_cast<float>(k) / 11, 1.5f), y = vy + (s.A - vy) * t;
    const float half = 0.08f + 0.52f * t;
    s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(vx - half, y - 0.003f - 0.004f * t, vx + half, y); }, 0.7f);
    s.Fill(s.Shade(blue), [&](Mask& m) { m.Rect(vx - half, y, vx + half, y + 0.004f + 0.01f * t); }, 0.3f);
  }
  // The walls: from the far end out to the frame, each house a little taller and brighter.
  for (int side = -1; side <= 1; side += 2) {
    // The houses go from the far end towards us, so a near one covers the edge of the one behind
    // it. The end of one, t1, is the start of the next, t0, which leaves no gap along the lane.
    for (int i = 0; i < 7; ++i) {
      const float t0 = std::pow(static_cast<float>(i) / 7, 1.4f), t1 = std::pow(static_cast<float>(i + 1) / 7, 1.4f);
      // These three helpers turn t into the lane's edge, the floor and the height of the wall. The
      // height grows from 0.12 to 1.62, far more than the floor drops, so the nearest walls rise
      // beyond the top of the picture.
      auto edgeX = [&](float t) { return vx + side * (0.08f + 0.52f * t); };
      auto floorY = [&](float t) { return vy + (s.A - vy) * t; };
      auto height = [&](float t) { return 0.12f + 1.5f * t; };
      const float xa = edgeX(t0), xb = edgeX(t1), outer = side < 0 ? -0.05f : 1.05f;
      // The wall colour goes through three blues in turn. The face along the lane is in shade when
      // its house stands on the side the light comes from, since that face looks away from the
      // light, and the opposite wall is lit.
      const Col wall = i % 3 == 0 ? pale : i % 3 == 1 ? blue : Mix(blue, deep, 0.3f);
      // The face along the lane, then the front of the house beyond it.
      s.Fill(side * s.lightX > 0 ? s.Shade(wall) : s.Lit(wall), [&](Mask& m) {
        m.Poly({{xa, floorY(t0)}, {xb, floorY(t1)}, {xb, floorY(t1) - height(t1)}, {xa, floorY(t0) - height(t0)}});
      });
      // The strip from the lane's edge to the frame stands for the front of the house behind the
      // corner. It is 0.03 to 0.05 high at the roof line, and the nearer houses cover much of it.
      s.Fill(s.Front(wall), [&](Mask& m) { m.Poly({{xa, floorY(t0) - height(t0)}, {outer, floorY(t0) - height(t0) - 0.02f}, {outer, floorY(t0) - height(t0) + 0.03f}, {xa, floorY(t0) - height(t0) + 0.03f}}); });
      s.Fill(s.Lit(white), [&](Mask& m) { m.Line({xa, floorY(t0) - height(t0)}, {xb, floorY(t1) - height(t1)}, 0.004f + 0.006f * t1); });
      // A door and a window with its pot of geraniums on each face.
      const float mx = (xa + xb) / 2, my = (floorY(t0) + floorY(t1)) / 2, z = 0.012f + 0.05f * t1;
      s.Fill(s.Front(deep), [&](Mask& m) {
        m.Rect(mx - z * 0.45f, my - z * 2.2f, mx + z * 0.45f, my);
        m.Ellipse(mx, my - z * 2.2f, z * 0.45f, z * 0.3f);
        m.Rect(mx - z * 0.35f, my - z * 4.2f, mx + z * 0.35f, my - z * 3.4f);
      });
      s.Fill(s.Front(Hex(0xC87A3A)), [&](Mask& m) { m.Rect(mx - z * 0.4f, my - z * 3.4f, mx + z * 0.4f, my - z * 3.1f); });
      s.Fill(s.Lit(s.pal.accent), [&](Mask& m) { for (int k = -1; k <= 1; ++k) m.Circle(mx + k * z * 0.25f, my - z * 3.5f, z * 0.15f); });
    }
  }
  // Flower pots on the steps, a cat.
  s.Fill(s.Front(Hex(0xE8A040)), [&](Mask& m) { for (float x : {0.2f, 0.26f, 0.78f}) m.Rect(x - 0.02f, s.A - 0.12f, x + 0.02f, s.A - 0.08f); });
  s.Fill(s.Front(Hex(0x3E8A3E)), [&](Mask& m) { for (float x : {0.2f, 0.26f, 0.78f}) m.Ellipse(x, s.A - 0.13f, 0.03f, 0.02f); });
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { for (float x : {0.2f, 0.26f, 0.78f}) for (int i = 0; i < 3; ++i) m.Circle(x - 0.015f + 0.015f * i, s.A - 0.145f, 0.006f); });
  s.Fill(s.Front(Hex(0xD8883A)), [&](Mask& m) { m.Ellipse(0.6f, s.A - 0.2f, 0.025f, 0.012f); m.Circle(0.625f, s.A - 0.215f, 0.01f); m.Tri({0.62f, s.A - 0.222f}, {0.625f, s.A - 0.235f}, {0.63f, s.A - 0.222f}); m.Polyline({{0.575f, s.A - 0.2f}, {0.56f, s.A - 0.22f}}, 0.003f); });
}

void MerzougaDunes(Scene& s) {
  const float G = s.G;
  const Col sand = Hex(0xE8904A);
  Dunes(s, G, 0.12f, 5, Hex(0xE8A46A), 0.5f);
  // The great dune with the caravan on its crest.
  const Pts dune = Smooth({{-0.05f, G + 0.25f}, {0.2f, G + 0.05f}, {0.45f, G - 0.12f}, {0.58f, G - 0.15f}, {0.8f, G + 0.0f}, {1.05f, G + 0.18f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 6);
  s.Fill(Paint::Vertical(G - 0.15f, s.Lit(sand), s.A, s.Front(sand)), [&](Mask& m) { m.Poly(dune); });
  Mask& side = s.Borrow();
  side.Poly(dune);
  side.Poly({{-0.1f, G - 0.3f}, {0.56f, G - 0.3f}, {0.5f, G + 0.2f}, {0.3f, s.A + 0.1f}, {-0.1f, s.A + 0.1f}}, s.lightX < 0);
  if (s.lightX < 0) side.Poly({{0.56f, G - 0.3f}, {1.1f, G - 0.3f}, {1.1f, s.A + 0.1f}, {0.3f, s.A + 0.1f}, {0.5f, G + 0.2f}}, true);
  s.canvas.Fill(side, Paint::Flat(s.Shade(sand)), 0.75f);
  s.Release();
  // Ripples of wind on the sand.
  s.Fill(s.Shade(sand), [&](Mask& m) {
    for (int i = 0; i < 18; ++i) {
      const float y = G + 0.12f + 0.035f * i;
      m.Polyline(Smooth({{-0.05f, y}, {0.3f, y - 0.02f}, {0.6f, y + 0.01f}, {1.05f, y - 0.01f}}, 5), 0.002f);
    }
  }, 0.35f);
  // The camels' feet rise by 0.005 from one to the next up to the third, then sink by 0.02: G -
  // 0.1, G - 0.105, G - 0.11, G - 0.08, G - 0.06. The numbers are set by hand against the great
  // dune's outline and do not follow it if it changes.
  for (int i = 0; i < 5; ++i) Camel(s, 0.3f + 0.07f * i, G - 0.1f + (i > 2 ? 0.02f * (i - 2) : -0.005f * i), 0.07f, Hex(0x5A3A2A));
  // Footprints down the slope.
  s.Fill(s.Shade(sand), [&](Mask& m) { for (int i = 0; i < 14; ++i) m.Ellipse(0.4f - 0.015f * i + (i % 2) * 0.01f, G - 0.08f + 0.035f * i, 0.004f + 0.0006f * i, 0.002f + 0.0004f * i); }, 0.6f);
}


// ---- Jordan ---------------------------------------------------------------------------------

void Petra(Scene& s) {
  // No open sky is painted here: the Land that follows starts at 0 and covers the whole height, so
  // any chink between the facade and the gorge walls shows rock.
  const Col rose = Hex(0xD8886A), shade = Hex(0x8A4A3A);
  // The Siq: the narrow gorge's walls close in on both sides, the Treasury glowing at its end.
  Land(s, 0.0f, Hex(0xE8A080), Hex(0xC8785A));
  const float cx = 0.5f, base = s.G + 0.04f, top = s.G - 0.56f;
  const Col facade = Hex(0xE8A882);
  // The Treasury cut into the cliff: two storeys of columns, the tholos with its urn.
  Box(s, cx - 0.28f, cx + 0.28f, top + 0.3f, base, facade);
  // The facade is stacked from both ends. The lower storey is measured upwards from base and the
  // upper one downwards from top, the two lines being 0.6 apart. The six columns stand 0.22 high,
  // and the lower pediment rests at 0.24.
  Colonnade(s, cx - 0.26f, cx + 0.26f, base, 0.22f, 6, 0.035f, facade);
  Pediment(s, cx - 0.15f, cx + 0.15f, base - 0.24f, 0.07f, facade);
  s.Fill(s.Dark(facade), [&](Mask& m) { m.Rect(cx - 0.05f, base - 0.16f, cx + 0.05f, base); });
  s.Fill(s.Body(facade, top, top + 0.3f), [&](Mask& m) {
    m.Rect(cx - 0.28f, top + 0.06f, cx - 0.13f, top + 0.3f);
    m.Rect(cx + 0.13f, top + 0.06f, cx + 0.28f, top + 0.3f);
    m.Rect(cx - 0.07f, top + 0.06f, cx + 0.07f, top + 0.3f);
  });
  // The round temple stands on top + 0.28 and is 0.2 high, so it ends at top + 0.08. That is the
  // line where its curved roof springs, and the three columns in front stand on the same foot.
  Drum(s, cx, top + 0.28f, 0.14f, 0.2f, facade);
  Colonnade(s, cx - 0.06f, cx + 0.06f, top + 0.28f, 0.18f, 3, 0.02f, facade);
  s.Fill(s.Lit(facade), [&](Mask& m) { m.Poly(Arc(cx, top + 0.08f, 0.07f, 0.04f, 0, kPi, 16)); m.Rect(cx - 0.012f, top - 0.02f, cx + 0.012f, top + 0.05f); m.Ellipse(cx, top - 0.025f, 0.018f, 0.02f); });
  for (float x : {cx - 0.2f, cx + 0.2f}) {
    Colonnade(s, x - 0.06f, x + 0.06f, top + 0.3f, 0.2f, 2, 0.025f, facade);
    // The peak of each triangle lies on the side towards the middle, at x + 0.08 on the left and x
    // - 0.08 on the right. The pair therefore reads as one pediment split open around the round
    // temple.
    s.Fill(s.Body(facade, top, top + 0.1f), [&](Mask& m) { m.Tri({x - 0.08f, top + 0.1f}, {x + 0.08f, top + 0.1f}, {x + (x < cx ? 0.08f : -0.08f), top + 0.02f}); });
  }
  // The walls of the Siq, dark and close, banded with the rock's colours.
  for (int side = -1; side <= 1; side += 2) {
    const float e = cx + side * 0.3f;
    // The outline is roughened with s.rng and kept in `wall`, because the fill, the strata and the
    // rims must all follow the same edge. Making the path again for one of them would give a
    // different line.
    const Pts wall = JaggedPath({{e, -0.05f}, {e + side * 0.02f, s.G - 0.3f}, {e - side * 0.02f, s.G}, {e + side * 0.05f, s.G + 0.3f}, {cx + side * 0.42f, s.A + 0.01f}, {cx + side * 0.9f, s.A + 0.01f}, {cx + side * 0.9f, -0.05f}}, 0.03f, 4, s.rng);
    s.Fill(Paint::Vertical(0, s.Shade(shade), s.A, s.Front(shade)), [&](Mask& m) { m.Poly(wall); });
    Strata(s, wall, {s.Shade(rose), s.Shade(shade), s.Front(Hex(0xB86A5A)), s.Shade(Hex(0xC8785A)), s.Shade(shade)}, 0.0f, s.A, 0.05f);
    Rims(s, wall, s.Lit(Hex(0xF0A884)), s.Dark(shade), 0.012f);
  }
  // The sandy floor of the gorge and a camel resting.
  s.Fill(s.Lit(Hex(0xE8B890)), [&](Mask& m) { m.Poly({{cx - 0.3f, base}, {cx + 0.3f, base}, {cx + 0.42f, s.A + 0.01f}, {cx - 0.42f, s.A + 0.01f}}); });
  Camel(s, cx + 0.15f, s.A - 0.12f, 0.16f, Hex(0x8A6A4A));
}

// The mountains are painted from the faintest to the strongest, the tallest one last and in the
// middle. Their feet are at G + 0.02 and the desert floor starts at G, so it covers them.
void WadiRum(Scene& s) {
  const float G = s.G;
  const Col red = Hex(0xD8704A);
  // Sandstone mountains rising sheer from the red sand, eroded like melting wax.
  auto jebel = [&](float x0, float x1, float top, float depth) {
    // The path depends on where the mountain begins and ends and on its top, with a steep left
    // side that reaches 0.6 of the height within 0.02. It is stored once, so that the layers drawn
    // over the rock fit the random edge.
    const Pts p = JaggedPath({{x0, G + 0.02f}, {x0 + 0.02f, G - (G - top) * 0.6f}, {x0 + (x1 - x0) * 0.25f, top + 0.01f}, {x0 + (x1 - x0) * 0.6f, top}, {x1 - 0.03f, top + 0.03f}, {x1, G + 0.02f}}, 0.025f, 4, s.rng);
    Rock(s, p, s.Far(Hex(0xC8684A), depth), 10);
    Strata(s, p, {s.Far(s.Front(Hex(0xE0A07A)), depth), s.Far(s.Front(Hex(0xC8684A)), depth), s.Far(s.Shade(Hex(0xB85A3E)), depth)}, top, G, 0.006f);
  };
  jebel(-0.05f, 0.35f, G - 0.22f, 0.5f);
  jebel(0.6f, 1.05f, G - 0.26f, 0.45f);
  jebel(0.25f, 0.72f, G - 0.36f, 0.15f);
  // The desert floor, a Bedouin camp's tents, camels and a jeep's tracks.
  Land(s, G, Hex(0xE8905A), Hex(0xD0703E));
  Dunes(s, G + 0.2f, 0.05f, 3, Hex(0xE8985E), 0.1f);
  Land(s, G + 0.2f, Hex(0xE08850), Hex(0xC06838));
  const Col tent = Hex(0x3A2E2A);
  for (float x : {0.15f, 0.27f}) s.Fill(s.Front(tent), [&](Mask& m) { m.Poly({{x - 0.06f, G + 0.1f}, {x + 0.06f, G + 0.1f}, {x + 0.05f, G + 0.07f}, {x, G + 0.055f}, {x - 0.05f, G + 0.07f}}); });
  s.Fill(s.Front(Hex(0xE8E0D0)), [&](Mask& m) { m.Rect(0.12f, G + 0.085f, 0.3f, G + 0.1f); }, 0.5f);
  Camel(s, 0.7f, G + 0.28f, 0.12f, Hex(0x9A6A4A));
  Camel(s, 0.82f, G + 0.3f, 0.11f, Hex(0x8A5A3A));
  // The two wheel tracks are 0.02 apart at the far end and 0.04 at the lower edge, which makes
  // them come towards us.
  s.Fill(s.Shade(red), [&](Mask& m) { m.Polyline(Smooth({{0.45f, G + 0.05f}, {0.4f, G + 0.2f}, {0.55f, G + 0.35f}, {0.5f, s.A}}, 5), 0.006f); m.Polyline(Smooth({{0.47f, G + 0.05f}, {0.43f, G + 0.2f}, {0.58f, G + 0.35f}, {0.54f, s.A}}, 5), 0.006f); }, 0.5f);
}

void Jerash(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE0CCA8);
  Hills(s, G, 0.08f, 1.0f, 0.4f, Hex(0xA8A070), 0.6f);
  Houses(s, -0.05f, 1.05f, G + 0.005f, 0.015f, 0.03f, {Hex(0xE8E0D0), Hex(0xD8D0C0)}, Hex(0xD8D0C0), 0.7f, false);
  Land(s, G + 0.005f, Hex(0xC8B890), Hex(0xB8A880));
  // The Cardo: its two rows of columns running away north from the plaza to the hills.
  const P vp{0.74f, G + 0.01f};
  // The left row runs from x = 0.72 to 0.62 and the right one stays at 0.8. These two ends are
  // also the limits of the gap left in the oval's ring further down, so the street appears to open
  // into the plaza. The columns grow and darken with t.
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < 14; ++i) {
      // The power of 1.6 packs the columns closely at the far end: the eighth, halfway through the
      // count, has covered a third of the way. i ends at 13, so t stops near 0.89.
      const float t = std::pow(static_cast<float>(i) / 14.f, 1.6f);
      const float x = vp.x + (side ? 0.06f : -0.02f) + ((side ? 0.8f : 0.62f) - vp.x - (side ? 0.06f : -0.02f)) * t;
      const float y = vp.y + (G + 0.06f - vp.y) * t, h = 0.02f + 0.07f * t, w = 0.004f + 0.007f * t;
      s.Fill(s.Far(s.Front(stone), 0.4f * (1 - t)), [&](Mask& m) { m.Rect(x - w / 2, y - h, x + w / 2, y); });
    }
  // The Oval Plaza seen from the slope above it: the ring of Ionic columns round the paving
  // of concentric ellipses, open to the south towards us, a gap for the Cardo at the back.
  const float cx = 0.5f, cy = G + 0.15f, rx = 0.47f, ry = 0.12f;
  s.Fill(Paint::Vertical(cy - ry, s.Lit(Hex(0xE4D4B4)), cy + ry, s.Front(Hex(0xD8C8A4))), [&](Mask& m) { m.Ellipse(cx, cy, rx, ry); });
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // Seven rings divide the floor into eight equal steps. Both radii are scaled by the same
    // share, so the rings keep the flattened shape of the floor's edge.
    for (int k = 1; k < 8; ++k) m.Polyline(Arc(cx, cy, rx * static_cast<float>(k) / 8.f, ry * static_cast<float>(k) / 8.f, 0, 2 * kPi, 60), 0.0015f);
  }, 0.45f);
  // The foot of a column, with t telling how near it is: 0 at the back of the oval and 1 at the
  // front. Height and width are worked out from t when the column is painted.
  struct Col1 { float x, y, t; };
  std::vector<Col1> cols;
  const int n = 44;
  for (int i = 0; i < n; ++i) {
    // y grows downwards, so a positive sine is the near side of the ring. The feet lie on the edge
    // of the ellipse, and t turns the sine into a range of 0 to 1.
    const float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
    const float x = cx + rx * std::cos(a), y = cy + ry * std::sin(a), t = (std::sin(a) + 1) / 2;
    // Seven of the 44 columns fall within 0.2 of the middle at the front and are left out. The
    // test on t keeps those at the back, which have the same x.
    if (t > 0.85f && std::abs(x - cx) < 0.2f) continue;            // the south opening
    // The limits are x = 0.62 and 0.8, the ends of the two rows of the street. Three columns fall
    // between them, so 34 are left standing.
    if (t < 0.2f && x > cx + 0.12f && x < cx + 0.3f) continue;     // the Cardo
    cols.push_back({x, y, t});
  }
  // Sorting by the foot puts the far columns first, so the near and taller ones cover them. In the
  // order of the angle, the columns at the back would be painted over those at the front.
  std::sort(cols.begin(), cols.end(), [](const Col1& a, const Col1& b) { return a.y < b.y; });
  // The entablature runs along the column tops of the back of the ring.
  Pts beam;
  // The angles from pi to 2 pi are the back half of the ring. 41 points make 40 short pieces,
  // enough for the curve to look smooth.
  for (int i = 0; i <= 40; ++i) {
    const float a = kPi + kPi * static_cast<float>(i) / 40.f;
    const float x = cx + rx * std::cos(a), y = cy + ry * std::sin(a), t = (std::sin(a) + 1) / 2;
    // The height 0.12 + 0.14 t is the same as that of the columns below. The two must be changed
    // together, or the beam will float above the capitals or cut through the shafts.
    beam.push_back({x, y - (0.12f + 0.14f * t) - 0.004f});
  }
  for (const Col1& c : cols) {
    const float h = 0.12f + 0.14f * c.t, w = 0.012f + 0.013f * c.t;
    s.Fill(s.Round(stone, c.x - w / 2, c.x + w / 2), [&](Mask& m) { m.Poly({{c.x - w / 2, c.y}, {c.x + w / 2, c.y}, {c.x + w * 0.42f, c.y - h}, {c.x - w * 0.42f, c.y - h}}); });
    s.Fill(s.Lit(stone), [&](Mask& m) {
      m.Rect(c.x - w * 0.8f, c.y - h - w * 0.25f, c.x + w * 0.8f, c.y - h);
      m.Circle(c.x - w * 0.75f, c.y - h - w * 0.1f, w * 0.22f);
      m.Circle(c.x + w * 0.75f, c.y - h - w * 0.1f, w * 0.22f);
      m.Rect(c.x - w * 0.65f, c.y - w * 0.2f, c.x + w * 0.65f, c.y);
    });
  }
  // The beam comes after all the columns yet does not cross the near ones. A column top lies at cy
  // - 0.19 + 0.05 times the sine of its angle, which is above cy - 0.19 for the back half and
  // below it for the front.
  s.Fill(s.Front(stone), [&](Mask& m) { m.Polyline(beam, 0.012f); });
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Polyline(Translate(beam, 0, -0.005f), 0.003f); });
  // The slope we look from: grass and tumbled column drums, a fallen capital.
  const float near = cy + ry + 0.03f;
  s.Fill(Paint::Vertical(near, s.Lit(Hex(0xB8A870)), s.A, s.Front(Hex(0x9A8A5A))), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, near + 0.02f}, {0.3f, near}, {0.7f, near + 0.01f}, {1.05f, near - 0.01f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  });
  for (int k = 0; k < 3; ++k) {
    // Three drums lie 0.09 apart, the middle one 0.03 lower. With a radius of 0.045 they just
    // touch sideways, and the ellipse on top shows the upper face of the stone.
    const float x = 0.62f + 0.09f * static_cast<float>(k), y = s.A - 0.2f + 0.03f * static_cast<float>(k % 2), r = 0.045f;
    s.Fill(s.Round(stone, x - r, x + r), [&](Mask& m) { m.Rect(x - r, y - r * 0.9f, x + r, y); });
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Ellipse(x, y - r * 0.9f, r, r * 0.3f); });
  }
  Forest(s, Tree::Round, -0.05f, 0.18f, s.A - 0.04f, 0.16f, 0.24f, Hex(0x7A8A5A), 0.0f);
}

void DeadSea(Scene& s) {
  const float G = s.G;
  // The mountains of Moab across the water in a pink haze, the still turquoise sea, lumps of
  // white salt standing in the shallows, a bather afloat, and the salt-crusted shore.
  Range moab;
  moab.base = G + 0.005f;
  moab.height = 0.15f;
  moab.peaks = {{0.0f, 0.5f}, {0.12f, 0.75f}, {0.25f, 0.6f}, {0.42f, 0.85f}, {0.55f, 0.65f}, {0.7f, 1.0f}, {0.86f, 0.7f}, {1.0f, 0.8f}};
  moab.levels = 5;
  moab.depth = 0.4f;
  moab.rock = Hex(0xC8886A);
  moab.rough = 0.04f;
  Mountains(s, moab);
  s.Water(G, Hex(0x3AA8B0), 0.6f);
  const Col salt = Hex(0xF4F2EC);
  // Salt mushrooms: pillars grown up out of the shallows, white caps over them, mirrored.
  const float shrooms[][3] = {{0.7f, G + 0.16f, 0.11f}, {0.86f, G + 0.12f, 0.07f}, {0.58f, G + 0.1f, 0.05f}};
  // The entries are place, waterline and size. The reflection is painted first, below the
  // waterline, then the stem and the cap. The stem reaches up to 0.62 z and the cap starts at 0.6
  // z, so they overlap.
  for (const auto& m3 : shrooms) {
    const float x = m3[0], y = m3[1], z = m3[2];
    s.Fill(s.Far(Mix(salt, Hex(0x3AA8B0), 0.5f), 0.1f), [&](Mask& m) { m.Rect(x - z * 0.2f, y, x + z * 0.2f, y + z * 0.5f); m.Ellipse(x, y + z * 0.55f, z * 0.5f, z * 0.08f); }, 0.6f);
    s.Fill(s.Round(Hex(0xE8E2D4), x - z * 0.22f, x + z * 0.22f), [&](Mask& m) { m.Poly(Smooth({{x - z * 0.22f, y}, {x - z * 0.16f, y - z * 0.4f}, {x - z * 0.2f, y - z * 0.62f}, {x + z * 0.2f, y - z * 0.62f}, {x + z * 0.16f, y - z * 0.4f}, {x + z * 0.22f, y}}, 3)); });
    const Pts cap = Smooth({{x - z * 0.5f, y - z * 0.6f}, {x - z * 0.42f, y - z * 0.8f}, {x - z * 0.15f, y - z * 0.92f}, {x + z * 0.2f, y - z * 0.9f}, {x + z * 0.45f, y - z * 0.78f}, {x + z * 0.52f, y - z * 0.6f}}, 4);
    s.Fill(s.Round(salt, x - z * 0.5f, x + z * 0.5f), [&](Mask& m) { m.Poly(cap); });
    Rims(s, cap, s.Lit(Hex(0xFFFFFF)), s.Shade(salt), z * 0.05f);
    s.Fill(s.Lit(Hex(0xFFFFFF)), [&](Mask& m) { m.Ellipse(x, y, z * 0.3f, z * 0.04f); });
  }
  // Salt lumps: bumpy white mounds with their bright rims at the waterline and their
  // reflections; the nearer the bigger.
  const float lumps[][3] = {{0.12f, 0.05f, 0.6f}, {0.3f, 0.035f, 0.7f}, {0.78f, 0.06f, 0.55f}, {0.62f, 0.1f, 0.4f}, {0.2f, 0.16f, 0.2f}, {0.86f, 0.2f, 0.1f}};
  for (const auto& l : lumps) {
    // The size follows from how far the lump lies below the horizon: 0.035 gives a half width of
    // 0.034 and 0.2 gives 0.1. The fading in l[2] is set by hand and falls as l[1] rises, so a
    // moved lump needs a new value there.
    const float x = l[0], y = G + l[1], depth = l[2], w = 0.02f + 0.4f * (y - G), h = w * 0.55f;
    const Col c = s.Far(salt, depth);
    s.Fill(s.Far(Mix(salt, Hex(0x5AB4B4), 0.6f), depth), [&](Mask& m) { m.Ellipse(x, y + h * 0.3f, w * 1.05f, h * 0.3f); });
    Pts top;
    for (int k = 0; k <= 8; ++k) {
      // The bumps come from a sine of u and x and not from s.rng. A lump thus has the same shape
      // whatever is painted before it, and changes its shape when its x is changed.
      const float u = static_cast<float>(k) / 8, bump = 0.25f * std::sin(u * 17 + x * 31);
      // The arch of the first sine is multiplied by 0.55 to 1.05, and a tenth of h is added, so
      // the surface lies between 0.1 h at the ends and at most 1.15 h. The factor stays positive,
      // so no bump can dip below the waterline.
      top.push_back({x - w + 2 * w * u, y - h * (std::sin(u * kPi) * (0.8f + bump) + 0.1f)});
    }
    // These two points bring the outline down to the water at both ends and close it along a flat
    // foot. The white line painted at y afterwards covers that edge.
    top.push_back({x + w, y});
    top.push_back({x - w, y});
    const Pts lump = Smooth(top, 3);
    s.Fill(s.Round(c, x - w, x + w), [&](Mask& m) { m.Poly(lump); });
    Rims(s, lump, s.Lit(c), s.Shade(c), w * 0.12f);
    s.Fill(s.Lit(Hex(0xFFFFFF)), [&](Mask& m) { m.Ellipse(x, y, w * 1.1f, h * 0.12f); });
  }
  // A bather lying back in the water with a newspaper.
  const float bx = 0.48f, by = G + 0.12f;
  s.Fill(s.Front(Hex(0xC8906A)), [&](Mask& m) { m.Ellipse(bx, by, 0.055f, 0.009f); m.Circle(bx - 0.06f, by - 0.008f, 0.011f); m.Line({bx + 0.05f, by}, {bx + 0.08f, by - 0.006f}, 0.006f); });
  s.Fill(s.Lit(Hex(0xF2F0EA)), [&](Mask& m) { m.Poly({{bx - 0.045f, by - 0.034f}, {bx - 0.01f, by - 0.03f}, {bx - 0.012f, by - 0.008f}, {bx - 0.043f, by - 0.01f}}); });
  s.Fill(s.Front(Hex(0x9A9A9A)), [&](Mask& m) { for (int i = 0; i < 3; ++i) m.Rect(bx - 0.04f, by - 0.028f + 0.006f * i, bx - 0.016f, by - 0.026f + 0.006f * i); });
  s.Fill(s.Lit(Hex(0xE8F6F4)), [&](Mask& m) { m.Ellipse(bx, by + 0.006f, 0.08f, 0.006f); }, 0.5f);
  // The shore: a shelf of salt crust, cracked into plates, a shallow pool in it.
  const float shore = G + 0.3f;
  const Pts edge = Smooth({{-0.05f, shore + 0.03f}, {0.25f, shore}, {0.55f, shore + 0.025f}, {0.8f, shore - 0.005f}, {1.05f, shore + 0.02f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  s.Fill(Paint::Vertical(shore, s.Lit(salt), s.A, s.Front(Hex(0xE2DCCE))), [&](Mask& m) { m.Poly(edge); });
  Rims(s, edge, s.Lit(Hex(0xFFFFFF)), s.Shade(salt), 0.006f);
  Mask& cracks = s.Borrow();
  for (int r = 0; r < 5; ++r) {
    // The rows lie further apart as they come nearer: 0.06, 0.151, 0.284, 0.459 and 0.676 below
    // the shore line. The cracks get thicker with r, and the count of cross cracks rises from 4 to
    // 8, which makes 30 in all.
    const float y = shore + 0.06f + 0.07f * static_cast<float>(r) * (1 + 0.3f * static_cast<float>(r));
    cracks.Polyline(JaggedPath({{-0.05f, y}, {0.5f, y + 0.01f}, {1.05f, y - 0.005f}}, 0.01f, 3, s.rng), 0.0015f + 0.0008f * static_cast<float>(r));
    for (int k = 0; k < 4 + r; ++k) {
      const float x = s.rng.Range(0.f, 1.f);
      cracks.Line({x, y}, {x + s.rng.Range(-0.03f, 0.03f), y + 0.05f + 0.02f * static_cast<float>(r)}, 0.0015f + 0.0008f * static_cast<float>(r));
    }
  }
  // A second mask takes the shape of the shore so that the cracks can be clipped to it. Its upper
  // edge is wavy, and the cracks are drawn from one side of the frame to the other without regard
  // to it.
  Mask& crust = s.Borrow();
  crust.Poly(edge);
  cracks.Within(crust);
  s.canvas.Fill(cracks, Paint::Flat(s.Shade(Hex(0xD8D2C4))), 0.3f);
  s.Release();
  s.Release();
  s.Fill(Paint::Vertical(shore + 0.1f, s.Front(Hex(0x7AC8C4)), shore + 0.16f, s.Front(Hex(0x9AD8D0))), [&](Mask& m) { m.Poly(Smooth({{0.58f, shore + 0.12f}, {0.8f, shore + 0.1f}, {0.98f, shore + 0.13f}, {0.86f, shore + 0.16f}, {0.62f, shore + 0.15f}}, 4)); });
}

// ---- Saudi Arabia ---------------------------------------------------------------------------

void KingdomCentre(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.04f, 0.14f, 0.5f, true, 0.03f, 0.07f);
  const Col glass = Hex(0x8A98B0);
  // The top lies at 0.18 of the picture's height while the foot follows G, so the tower stretches
  // with the format. The opening, the bridge and the glow are measured from top and keep their
  // size.
  const float cx = 0.5f, base = G + 0.04f, top = 0.18f * s.A;
  // The tower tapering to the parabolic opening at its top, and the sky bridge across it.
  const Pts outline = Smooth({{cx - 0.13f, base}, {cx - 0.12f, G - 0.3f}, {cx - 0.09f, top + 0.16f}, {cx - 0.05f, top}, {cx + 0.05f, top}, {cx + 0.09f, top + 0.16f}, {cx + 0.12f, G - 0.3f}, {cx + 0.13f, base}}, 4);
  Mask& tower = s.Borrow();
  tower.Poly(outline);
  // The opening is cut from the mask, so the sky and skyline show through it. It begins 0.03 below
  // the top, which leaves a strip of the tower closed above it, and comes to a point at top +
  // 0.38.
  tower.Poly(Smooth({{cx - 0.075f, top + 0.3f}, {cx - 0.07f, top + 0.14f}, {cx - 0.04f, top + 0.03f}, {cx + 0.04f, top + 0.03f}, {cx + 0.07f, top + 0.14f}, {cx + 0.075f, top + 0.3f}, {cx, top + 0.38f}}, 4), true);
  s.canvas.Fill(tower, s.Round(glass, cx - 0.13f, cx + 0.13f));
  Mask& win = s.Borrow();
  // The window strips run across the full width and are then clipped to the tower, opening
  // included. That is why the tower's mask must still be borrowed here, and why both are released
  // only after this fill.
  for (float y = top; y < base; y += 0.012f) win.Rect(cx - 0.13f, y, cx + 0.13f, y + 0.004f);
  win.Within(tower);
  s.canvas.Fill(win, Paint::Flat(s.Window()), 0.6f);
  s.Release();
  s.Release();
  s.Glow(Hex(0x7A5AFF), 0.6f, [&](Mask& m) {
    // The glow follows the points of the opening but leaves out its lower tip, so the line stays
    // open at the bottom. Keep it in step with the cut above.
    m.Polyline(Smooth({{cx - 0.075f, top + 0.3f}, {cx - 0.07f, top + 0.14f}, {cx - 0.04f, top + 0.03f}, {cx + 0.04f, top + 0.03f}, {cx + 0.07f, top + 0.14f}, {cx + 0.075f, top + 0.3f}}, 4), 0.006f);
  });
  // The bridge reaches 0.075 to either side while the opening at that height is about 0.07 wide to
  // either side, so its ends rest on the tower.
  s.Fill(s.Lit(Hex(0xC8D0E0)), [&](Mask& m) { m.Rect(cx - 0.075f, top + 0.12f, cx + 0.075f, top + 0.135f); });
  // Olaya's streets below.
  Land(s, base, Hex(0x2A2A44), Hex(0x16162A));
  s.Glow(Hex(0xFFC080), 0.55f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, base + 0.1f}, {0.5f, base + 0.06f}, {1.05f, base + 0.12f}}, 5), 0.005f); });
  s.Glow(Hex(0xFF6A5A), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, base + 0.12f}, {0.5f, base + 0.08f}, {1.05f, base + 0.14f}}, 5), 0.004f); });
  Forest(s, Tree::Palm, -0.05f, 1.05f, s.A - 0.05f, 0.22f, 0.3f, Hex(0x1E3A2A), 0.0f, 1.6f);
}

void Hegra(Scene& s) {
  const float G = s.G;
  const Col sandstone = Hex(0xD89A6A);
  // Qasr al-Farid: the lone rock with the tomb cut into it, stepped crown and columns.
  const Pts rock = JaggedPath({{0.18f, G + 0.04f}, {0.2f, G - 0.3f}, {0.3f, G - 0.44f}, {0.5f, G - 0.47f}, {0.7f, G - 0.42f}, {0.8f, G - 0.3f}, {0.84f, G + 0.04f}}, 0.02f, 4, s.rng);
  // The rock is painted with a rough random outline and the tomb is set into it with straight
  // edges. The facade, 0.32 to 0.7, stays well inside the rock, which spans 0.18 to 0.84 at its
  // foot.
  Rock(s, rock, sandstone, 8);
  const Col face = Hex(0xE8B084);
  const float x0 = 0.32f, x1 = 0.7f, base = G + 0.02f, top = G - 0.36f;
  Box(s, x0, x1, top, base, face, 0.0f);
  // The crow-step crown, the cornice, the pilasters and the doorway with its pediment.
  s.Fill(s.Body(face, top - 0.06f, top), [&](Mask& m) {
    // Five steps on either side climb outwards from 0.012 to 0.06, the heights mirrored by
    // counting from x0 on one side and from x1 on the other. The middle between 0.42 and 0.6 stays
    // open. The shading of this fill spans the same 0.06, so a higher crown needs a wider
    // gradient.
    for (int side = 0; side < 2; ++side) for (int k = 0; k < 5; ++k) {
      const float w = 0.02f, xx = side == 0 ? x0 + w * k : x1 - w * (k + 1);
      m.Rect(xx, top - 0.012f * (5 - k), xx + w, top);
    }
  });
  s.Fill(s.Lit(face), [&](Mask& m) { m.Rect(x0 - 0.01f, top, x1 + 0.01f, top + 0.02f); m.Rect(x0 - 0.005f, top + 0.07f, x1 + 0.005f, top + 0.085f); });
  // The left edges are chosen with the pilaster's own width of 0.02 in mind, so the four stand
  // symmetrically around 0.51. The doorway and its pediment share that middle.
  for (float x : {x0 + 0.01f, x1 - 0.03f, x0 + 0.12f, x1 - 0.14f}) s.Fill(s.Round(face, x, x + 0.02f), [&](Mask& m) { m.Rect(x, top + 0.085f, x + 0.02f, base); });
  s.Fill(s.Dark(face), [&](Mask& m) { m.Rect(0.47f, base - 0.14f, 0.55f, base); });
  Pediment(s, 0.45f, 0.57f, base - 0.15f, 0.03f, face);
  s.Fill(s.Front(face), [&](Mask& m) { m.Ellipse(0.51f, base - 0.2f, 0.02f, 0.015f); });
  // The desert around, scrub and a distant outcrop.
  Land(s, G + 0.02f, Hex(0xE8B888), Hex(0xD09A68));
  Rock(s, JaggedPath({{0.82f, G + 0.04f}, {0.88f, G - 0.08f}, {0.98f, G - 0.1f}, {1.05f, G + 0.04f}}, 0.05f, 3, s.rng), s.Far(sandstone, 0.3f), 3);
  Tufts(s, -0.02f, 1.02f, s.A - 0.2f, 0.04f, Hex(0x9A9A58));
  TreeAt(s, Tree::Acacia, 0.12f, s.A - 0.1f, 0.22f, Hex(0x6A7A48));
}

void EdgeOfTheWorld(Scene& s) {
  const float G = s.G;
  // The Tuwaiq escarpment at golden hour, seen across from a lower shoulder: promontory after
  // promontory breaks off sheer, their tips lit orange by the low sun, the faces towards us in
  // shadow, fading into the haze; someone stands on the nearest tip; the plain lies far below.
  s.Fill(Paint::Vertical(G, s.Far(Hex(0xC8A890), 0.8f), s.A, s.Front(Hex(0xB08A68))), [&](Mask& m) { m.Rect(-0.05f, G, 1.05f, s.A + 0.01f); });
  // The dry river bed is laid on the plain before the cliffs, so the promontories cover any part
  // of it that lies behind them.
  s.Fill(s.Far(s.Shade(Hex(0xB08A68)), 0.4f), [&](Mask& m) {
    m.Polyline(Smooth({{-0.05f, G + 0.3f}, {0.15f, G + 0.34f}, {0.3f, G + 0.42f}, {0.2f, G + 0.55f}, {0.4f, s.A + 0.02f}}, 6), 0.004f);
  }, 0.6f);
  const Col lime = Hex(0xD89A62);
  // One promontory: the x of its free end, the y of its flat top and of its foot, and how far it
  // fades into the haze. It runs from the tip to the right, out of the frame.
  struct Prom { float tip, top, base, depth; };
  const Prom proms[] = {{0.06f, G - 0.005f, G + 0.06f, 0.75f}, {0.2f, G - 0.02f, G + 0.13f, 0.55f}, {0.34f, G - 0.04f, G + 0.24f, 0.35f}, {0.5f, G - 0.08f, G + 0.42f, 0.1f}};
  // The list goes from far to near, with the depth falling from 0.75 to 0.1, and a later cliff
  // covers the one before. The whole cliff, with its light, gullies, scree and top, is finished
  // before the next begins.
  for (int k = 0; k < 4; ++k) {
    const Prom& p = proms[k];
    const float hgt = p.base - p.top;
    Pts face = JaggedPath({{p.tip + 0.01f, p.top}, {p.tip - 0.01f, p.top + hgt * 0.3f}, {p.tip + 0.005f, p.top + hgt * 0.6f}, {p.tip - 0.07f, p.base}}, 0.02f, 3, s.rng);
    face.push_back({1.05f, p.base});
    // The ridge is written from right to left on purpose. The face goes down the tip and along the
    // foot to x = 1.05, and the ridge then leads back to the tip, so the joined points form one
    // closed loop. Turned around, the outline would cross itself.
    const Pts ridge = JaggedPath({{1.05f, p.top - 0.02f}, {p.tip + 0.25f, p.top - 0.012f}, {p.tip + 0.04f, p.top - 0.006f}}, 0.03f, 4, s.rng);
    face.insert(face.end(), ridge.begin(), ridge.end());
    // The face towards us, in the shadow, in its bands of limestone.
    Strata(s, face, {s.Far(s.Shade(Hex(0xC89070)), p.depth), s.Far(s.Shade(Hex(0xB07A60)), p.depth), s.Far(s.Shade(Hex(0xD0A07A)), p.depth),
                     s.Far(s.Shade(Hex(0xA87058)), p.depth), s.Far(s.Shade(Hex(0xC08868)), p.depth)}, p.top, p.base, 0.002f);
    // The tip turned to the sun: a lit wedge from the top down.
    Mask& shape = s.Borrow();
    shape.Poly(face);
    Mask& lit = s.Borrow();
    // The sunlit part is wider on the nearer cliffs: 0.075 at a depth of 0.75 and 0.14 at 0.1.
    const float fw = 0.05f + 0.1f * (1 - p.depth);
    lit.Poly(JaggedPath({{p.tip - 0.05f, p.top - 0.02f}, {p.tip + fw, p.top - 0.02f}, {p.tip + fw * 0.7f, p.top + hgt * 0.5f}, {p.tip + fw * 0.9f, p.base + 0.01f}, {p.tip - 0.05f, p.base + 0.01f}}, 0.02f, 3, s.rng));
    // The lit wedge starts 0.05 outside the tip and overshoots the top and the foot, so that the
    // clip to the cliff's outline gives it the same rough edge.
    lit.Within(shape);
    s.canvas.Fill(lit, Paint::Vertical(p.top, s.Far(Mix(s.Lit(lime), s.sunCol, 0.2f), p.depth), p.base, s.Far(s.Lit(Hex(0xC88858)), p.depth)));
    // Gullies down the shaded face.
    Mask& gul = s.Borrow();
    for (int g = 0; g < 3 + k; ++g) {
      // The gullies start to the right of the lit part and lie in the shade. The range must stay
      // positive, so a tip placed further right than about 0.95 - fw would need another limit. For
      // the nearest cliff it is 0.95 - 0.5 - 0.14 = 0.31.
      const float x = p.tip + fw + 0.03f + s.rng.Range(0, 0.95f - p.tip - fw), w = 0.004f + 0.008f * (1 - p.depth);
      const float y0 = p.top + hgt * s.rng.Range(0.0f, 0.15f), y1 = p.base - hgt * s.rng.Range(0.15f, 0.3f);
      gul.Poly({{x - w * 2, y0}, {x + w * 1.5f, y0}, {x + w * 0.3f, y0 + (y1 - y0) * 0.4f}, {x, y1}});
    }
    gul.Within(shape);
    s.canvas.Fill(gul, Paint::Flat(s.Far(s.Dark(lime), p.depth)), 0.3f);
    // Three masks were borrowed for this cliff and three are given back, after both the light and
    // the gullies have been clipped against `shape`. The count has to match on each pass of the
    // loop.
    s.Release();
    s.Release();
    s.Release();
    // The scree apron at the foot, and the flat top catching the light.
    s.Fill(s.Far(s.Front(Hex(0xB88A68)), p.depth), [&](Mask& m) {
      // The scree overlaps the foot of the face up to a fifth of its height and ends 0.003 below
      // it, which hides the straight lower edge.
      m.Poly(Smooth({{p.tip - 0.08f, p.base + 0.003f}, {p.tip - 0.02f, p.base - hgt * 0.15f}, {p.tip + 0.12f, p.base - hgt * 0.2f}, {1.05f, p.base - hgt * 0.16f}, {1.05f, p.base + 0.003f}}, 4));
    });
    s.Fill(s.Far(s.Lit(Hex(0xF0D2A4)), p.depth), [&](Mask& m) { m.Poly({{p.tip + 0.01f, p.top + 0.001f}, {p.tip + 0.03f, p.top - 0.006f}, {1.05f, p.top - 0.02f}, {1.05f, p.top - 0.012f}}); });
  }
  // Someone standing at the very tip, looking out over the plain.
  const Prom& n = proms[3];
  // The figure stands just in from the edge of the last promontory in the list, which is the
  // nearest one. h is its height: the head ends at about 1.01 h, and the raised arm points
  // outwards, to the left.
  const float x = n.tip + 0.035f, y = n.top - 0.004f, h = 0.045f;
  s.Fill(s.Front(Hex(0x2A2A3A)), [&](Mask& m) {
    m.Rect(x - h * 0.12f, y - h * 0.75f, x + h * 0.12f, y);
    m.Circle(x, y - h * 0.88f, h * 0.13f);
    m.Line({x - h * 0.1f, y - h * 0.6f}, {x - h * 0.45f, y - h * 0.95f}, h * 0.08f);
  });
  // The mist is laid after the cliffs and the figure, around the horizon, so it softens the far
  // promontories, whose tops lie close to G.
  s.Mist(G + 0.02f, 0.04f, 0.3f);
  Birds(s, 0.35f, G - 0.2f, 3, 0.016f);
}

void MasmakFort(Scene& s) {
  const float G = s.G;
  const Col mud = Hex(0xC8986A);
  Skyline(s, 0.7f, 1.05f, G - 0.02f, 0.1f, 0.26f, 0.6f, false, 0.03f, 0.06f);
  // The mud-brick fort: tapering walls with their triangle crenels, the four towers, the gate.
  const float base = G + 0.04f, top = G - 0.2f;
  // The wall leans in by 0.02 on either side. The towers are painted later and stand at 0.14 and
  // 0.86, covering the slanting corners.
  s.Fill(s.Body(mud, top, base), [&](Mask& m) { m.Poly({{0.12f, base}, {0.88f, base}, {0.86f, top}, {0.14f, top}}); });
  // The triangles start 0.001 below the top of the wall, which keeps a thin line of background
  // from showing between them and the wall.
  s.Fill(s.Lit(mud), [&](Mask& m) { for (float x = 0.15f; x < 0.86f; x += 0.035f) m.Tri({x, top + 0.001f}, {x + 0.025f, top + 0.001f}, {x + 0.0125f, top - 0.025f}); });
  s.Fill(s.Dark(mud), [&](Mask& m) { for (float x = 0.2f; x < 0.82f; x += 0.07f) m.Tri({x, top + 0.04f}, {x + 0.02f, top + 0.04f}, {x + 0.01f, top + 0.02f}); });
  for (float tx : {0.14f, 0.36f, 0.64f, 0.86f}) {
    // Comparing floats for equality works here because tx takes its values from the same literals
    // in the list above. A corner tower moved in the list has to be moved in this test too, or it
    // falls back to the lower height.
    const bool tall = tx == 0.14f || tx == 0.86f;
    const float h = tall ? 0.34f : 0.28f, w = 0.1f;
    s.Fill(s.Round(mud, tx - w / 2, tx + w / 2), [&](Mask& m) { m.Poly({{tx - w / 2, base}, {tx + w / 2, base}, {tx + w * 0.4f, base - h}, {tx - w * 0.4f, base - h}}); });
    s.Fill(s.Lit(mud), [&](Mask& m) { for (int k = 0; k < 3; ++k) m.Tri({tx - w * 0.4f + w * 0.28f * k, base - h + 0.001f}, {tx - w * 0.4f + w * 0.28f * (k + 1), base - h + 0.001f}, {tx - w * 0.4f + w * 0.28f * (k + 0.5f), base - h - 0.025f}); });
    s.Fill(s.Dark(mud), [&](Mask& m) { m.Rect(tx - 0.008f, base - h + 0.06f, tx + 0.008f, base - h + 0.09f); });
  }
  const Col wood = Hex(0x6A4A34);
  s.Fill(s.Front(wood), [&](Mask& m) { m.Rect(0.45f, base - 0.12f, 0.55f, base); });
  // The sixteen studs form a grid with steps of 0.025, from 0.462 to 0.537 across and from 0.1 to
  // 0.025 above base, within the door's 0.45 to 0.55 and its height of 0.12.
  s.Fill(s.Lit(Hex(0xC8A060)), [&](Mask& m) { for (int i = 0; i < 4; ++i) for (int j = 0; j < 4; ++j) m.Circle(0.462f + 0.025f * i, base - 0.1f + 0.025f * j, 0.003f); });
  // The square in front, palms in their planters.
  Paving(s, base, Hex(0xD8C8A8));
  for (float x : {0.06f, 0.94f}) TreeAt(s, Tree::Palm, x, s.A - 0.1f, 0.34f, Hex(0x4E7A44));
}

}  // namespace

// The painters above are private to this file, so an entry here is what makes one reachable. The
// entry pairs the settings of the scene with the function that paints it, and the key must match
// the name the landmark is looked up by.
void AddMiddleEast(Drawings& d) {
  // The settings belong to the painter, not just to the key. BlueMosque, MiladTower and
  // KingdomCentre, for instance, lay nearly black ground and put glowing lights on it, and are
  // entered with Time::Night. Changing the hour of such an entry means going over the fixed
  // colours in its function as well.
  d["pyramids_of_giza"] = {{Time::Golden, 0.85f, 0.2f, 0.58f, 1, 0.4f}, PyramidsOfGiza};
  d["great_sphinx"] = {{Time::Morning, 0.2f, 0.14f, 0.56f, 1, 0.3f}, GreatSphinx};
  d["karnak_temple"] = {{Time::Night, 0.78f, 0.14f, 0.64f, 0, 0.2f}, KarnakTemple};
  d["abu_simbel"] = {{Time::Morning, 0.78f, 0.13f, 0.62f, 1, 0.2f}, AbuSimbel};
  d["hagia_sophia"] = {{Time::Golden, 0.8f, 0.17f, 0.62f, 2, 0.3f}, HagiaSophia};
  d["blue_mosque"] = {{Time::Night, 0.22f, 0.14f, 0.6f, 1, 0.2f}, BlueMosque};
  d["cappadocia"] = {{Time::Dawn, 0.75f, 0.3f, 0.56f, 0, 0.4f}, Cappadocia};
  d["galata_tower"] = {{Time::Morning, 0.2f, 0.14f, 0.56f, 2, 0.3f}, GalataTower};
  d["azadi_tower"] = {{Time::Noon, 0.2f, 0.14f, 0.6f, 1, 0.15f}, AzadiTower};
  d["naqsh_e_jahan_square"] = {{Time::Morning, 0.22f, 0.13f, 0.56f, 1, 0.2f}, NaqshEJahanSquare};
  d["persepolis"] = {{Time::Golden, 0.8f, 0.2f, 0.58f, 1, 0.3f}, Persepolis};
  d["milad_tower"] = {{Time::Night, 0.22f, 0.14f, 0.62f, 1, 0.2f}, MiladTower};
  d["burj_khalifa"] = {{Time::Night, 0.8f, 0.12f, 0.64f, 1, 0.2f}, BurjKhalifa};
  d["burj_al_arab"] = {{Time::Noon, 0.2f, 0.12f, 0.56f, 1, 0.2f}, BurjAlArab};
  d["sheikh_zayed_mosque"] = {{Time::Golden, 0.8f, 0.16f, 0.58f, 1, 0.3f}, SheikhZayedMosque};
  d["dubai_frame"] = {{Time::Noon, 0.8f, 0.12f, 0.62f, 1, 0.3f}, DubaiFrame};
  d["hassan_ii_mosque"] = {{Time::Night, 0.8f, 0.13f, 0.64f, 1, 0.2f}, HassanIIMosque};
  d["koutoubia_mosque"] = {{Time::Golden, 0.8f, 0.16f, 0.6f, 1, 0.3f}, KoutoubiaMosque};
  d["chefchaouen"] = {{Time::Morning, 0.8f, 0.12f, 0.5f, 2, 0.3f}, Chefchaouen};
  d["merzouga_dunes"] = {{Time::Golden, 0.22f, 0.26f, 0.56f, 0, 0.4f}, MerzougaDunes};
  d["petra"] = {{Time::Morning, 0.5f, 0.05f, 0.6f, 0, 0.2f, false}, Petra};
  d["wadi_rum"] = {{Time::Golden, 0.8f, 0.2f, 0.56f, 1, 0.3f}, WadiRum};
  d["jerash"] = {{Time::Golden, 0.2f, 0.2f, 0.5f, 1, 0.3f}, Jerash};
  d["dead_sea"] = {{Time::Golden, 0.22f, 0.22f, 0.5f, 0, 0.35f}, DeadSea};
  d["kingdom_centre"] = {{Time::Night, 0.8f, 0.13f, 0.62f, 1, 0.2f}, KingdomCentre};
  d["hegra"] = {{Time::Golden, 0.2f, 0.2f, 0.58f, 1, 0.3f}, Hegra};
  d["edge_of_the_world"] = {{Time::Golden, 0.16f, 0.3f, 0.56f, 1, 0.35f}, EdgeOfTheWorld};
  d["masmak_fort"] = {{Time::Noon, 0.8f, 0.12f, 0.6f, 1, 0.2f}, MasmakFort};
}

}  // namespace wf::levelgen::paint
