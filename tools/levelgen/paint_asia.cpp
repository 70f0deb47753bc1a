// East and South-East Asia: Japan, China, South Korea, Vietnam, Thailand, Cambodia and
// Singapore.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// A torii: two pillars, the lower beam, the upturned top beam with its black cap.
void Torii(Scene& s, float cx, float base, float w, float h, Col red) {
  // y grows downwards, so base is the foot and base - h the top. Everything here is a share of w
  // and h, which lets FushimiInari draw the same gate at many scales. The black cap curls up to
  // 1.04 h, so a gate stands slightly taller than the h it is given.
  const float pw = w * 0.08f;
  s.Fill(s.Body(red, base - h, base), [&](Mask& m) {
    // The pillars lean inwards: their centres sit 0.36 w from the middle at the foot and 0.33 w at
    // the top. For the nearest gate in FushimiInari, with w = 0.82, that is about 0.295 narrowing
    // to 0.271.
    for (int side = -1; side <= 1; side += 2) m.Poly({{cx + side * w * 0.36f - pw / 2, base}, {cx + side * w * 0.36f + pw / 2, base}, {cx + side * w * 0.33f + pw / 2, base - h}, {cx + side * w * 0.33f - pw / 2, base - h}});
    m.Rect(cx - w * 0.45f, base - h * 0.78f, cx + w * 0.45f, base - h * 0.72f);
    // The four points run along the underside of the beam. Closing the polygon joins its two
    // raised ends with a straight line, so the filled shape is a shallow bowl, deepest in the
    // middle.
    m.Poly(Smooth({{cx - w * 0.58f, base - h * 1.02f}, {cx - w * 0.3f, base - h * 0.9f}, {cx + w * 0.3f, base - h * 0.9f}, {cx + w * 0.58f, base - h * 1.02f}}, 4));
    m.Rect(cx - w * 0.5f, base - h * 0.92f, cx + w * 0.5f, base - h * 0.86f);
  });
  // This has to come after the red fill, because it paints the cap and the dark cuffs at the
  // pillars' feet over red that is already there. The cuffs are 1.2 pw wide, a little more than
  // the pillars, so no red shows at their sides.
  s.Fill(s.Dark(Hex(0x2A2424)), [&](Mask& m) {
    m.Polyline(Smooth({{cx - w * 0.6f, base - h * 1.04f}, {cx - w * 0.3f, base - h * 0.935f}, {cx + w * 0.3f, base - h * 0.935f}, {cx + w * 0.6f, base - h * 1.04f}}, 4), h * 0.04f);
    for (int side = -1; side <= 1; side += 2) m.Rect(cx + side * w * 0.36f - pw * 0.6f, base - h * 0.06f, cx + side * w * 0.36f + pw * 0.6f, base);
  });
}

// A pagoda of `tiers` storeys, each with its curved roof.
void Pagoda(Scene& s, float cx, float base, float w, float h, int tiers, Col wall, Col roof) {
  // The storeys share 85% of h and the spike takes the rest. With h = 0.38 and 5 tiers, th is
  // 0.0646; the storeys end 0.323 above base and the spike reaches about 0.383. tiers must be at
  // least 1, since it is the divisor.
  const float th = h * 0.85f / static_cast<float>(tiers);
  for (int t = 0; t < tiers; ++t) {
    // Each storey loses a tenth of the ground floor's width, so the fifth has k = 0.6. From the
    // eleventh storey on k would be zero or negative, which limits how many tiers this can draw.
    const float k = 1 - 0.1f * static_cast<float>(t);
    const float y = base - th * static_cast<float>(t);
    Box(s, cx - w * 0.28f * k, cx + w * 0.28f * k, y - th * 0.6f, y, wall);
    WindowGrid(s, cx - w * 0.22f * k, y - th * 0.5f, cx + w * 0.22f * k, y - th * 0.1f, 3, 1, 0.4f, false, 0.9f);
    // The roof begins at 0.55 th while the wall reaches 0.6 th, so the two overlap and no gap
    // shows between them. Storeys are drawn from the ground up, which puts each new wall in front
    // of the roof below it.
    PagodaRoof(s, cx, y - th * 0.55f, w * k, th * 0.5f, roof, 0.35f);
  }
  s.Fill(s.Lit(Hex(0xC8A050)), [&](Mask& m) {
    // This repeats the stacking sum of the loop above and adds a twentieth of a storey. A change
    // to the storey step has to be made here too, or the spike will float above the last roof or
    // sink into it.
    const float top = base - th * static_cast<float>(tiers) - th * 0.05f;
    m.Rect(cx - w * 0.015f, top - h * 0.15f, cx + w * 0.015f, top + th * 0.2f);
    for (int r = 0; r < 5; ++r) m.Ellipse(cx, top - h * 0.02f * r, w * 0.05f, w * 0.012f);
  });
}

// Paints from back to front: the cone with its snow and ribs, mist, hills, houses, the pagoda,
// then blossom and ground. The steps on the mountain share borrowed masks, so their order decides
// what each mask still holds. Later layers hide the feet of earlier ones, so moving a call changes
// what is covered.
void MountFuji(Scene& s) {
  const float G = s.G;
  const Col rock = Hex(0x5A6A98);
  const float cx = 0.55f, top = G - 0.44f, base = G + 0.06f;
  // The cone: long concave slopes from a broad flat summit.
  auto halfWidth = [](float t) { return 0.065f + 0.62f * std::pow(t, 1.7f); };
  // t is the share of the way down from the summit, 0 at top and 1 at base. halfWidth uses the
  // same t, so the pair gives a point on the slope: at t = 0 the half width is 0.065, at 0.5 about
  // 0.256, and at 1 it is 0.685, which runs past both sides of the picture.
  auto yAt = [&](float t) { return top + (base - top) * t; };
  Pts cone;
  // The left slope is walked from foot to summit and the right slope from summit to foot. Together
  // they form one loop that doesn't cross itself, as a filled outline needs.
  for (int i = 20; i >= 0; --i) cone.push_back({cx - halfWidth(i / 20.f), yAt(i / 20.f)});
  for (int i = 0; i <= 20; ++i) cone.push_back({cx + halfWidth(i / 20.f), yAt(i / 20.f)});
  // Haze rises from 0.25 at the summit to 0.6 at the foot, so the base of the mountain fades into
  // the mist laid over it later.
  s.Fill(Paint::Vertical(top, s.Far(s.Front(rock), 0.25f), base, s.Far(s.Front(rock), 0.6f)), [&](Mask& m) { m.Poly(cone); });
  Mask& shape = s.Borrow();
  shape.Poly(cone);
  // Snow: the cap and its streaks down the gullies, ragged at the foot.
  Mask& snow = s.Borrow();
  // The cap starts 0.01 above the summit, and clipping to the cone trims the excess. Starting
  // exactly on the summit line could leave a thin edge of bare rock.
  Pts cap{{cx - halfWidth(0), top - 0.01f}, {cx + halfWidth(0), top - 0.01f}};
  const int n = 22;
  for (int i = 0; i <= n; ++i) {
    // u runs from 1 down to -1, right to left, because the cap's second point is on the right.
    // Running it the other way would make the outline cross itself.
    const float u = 1 - 2 * static_cast<float>(i) / n;
    // Odd points reach far down the slope and even ones stop short, which gives the ragged foot.
    // Near the sides the reach shrinks by up to a quarter: a draw of 0.4 becomes 0.3 at u = 1.
    // Either branch takes one number from s.rng; adding or removing draws changes the random
    // details painted later in this scene.
    const float t = (i % 2 ? s.rng.Range(0.38f, 0.5f) : s.rng.Range(0.22f, 0.28f)) * (1 - 0.25f * std::abs(u));
    // Multiplying u by halfWidth(t) keeps the point inside the cone at its own height, so the
    // points at u = 1 and u = -1 lie exactly on the slopes.
    cap.push_back({cx + u * halfWidth(t), yAt(t)});
  }
  snow.Poly(cap);
  snow.Within(shape);
  // The whole cap is painted in shade first. Two lines further on the same mask is cut down to the
  // lit side, after which the full shape of the snow is gone, so this fill can't be moved below
  // it.
  s.canvas.Fill(snow, Paint::Flat(s.Far(s.Shade(Hex(0xE8EEF8)), 0.15f)));
  Mask& lit = s.Borrow();
  // lightX multiplies the horizontal offsets, so its sign chooses which flank this area covers. It
  // reaches well past the slope and must be clipped to the cone before it is used to tint the
  // rock.
  lit.Poly({{cx + s.lightX * 0.01f, top - 0.05f}, {cx + s.lightX * 0.9f, top - 0.05f}, {cx + s.lightX * 0.9f, base}, {cx + s.lightX * 0.12f, base}});
  snow.Within(lit);
  s.canvas.Fill(snow, Paint::Flat(s.Lit(Hex(0xFAFCFF))));
  lit.Within(shape);
  s.canvas.Fill(lit, Paint::Flat(s.Lit(rock)), 0.14f);
  // Ribs of shadow down the slopes.
  snow.Clear();
  for (int i = 0; i < 9; ++i) {
    const float u = -0.8f + 0.2f * i;
    // Both ends use the same u at two depths, 0.3 and 0.95, so a rib follows the spread of the
    // slope instead of falling straight. With u = 0.2 a rib drifts outwards from the centre line
    // as halfWidth grows.
    snow.Polyline({{cx + u * halfWidth(0.3f), yAt(0.3f)}, {cx + u * halfWidth(0.95f), yAt(0.95f)}}, 0.004f);
  }
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Far(s.Shade(rock), 0.3f)), 0.35f);
  // Three masks were borrowed above, shape, snow and lit, and these three releases give them back.
  // None of the references may be used after this point.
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
  // The gap between the two rows of blossom below, from x = 0.14 to 0.36, leaves room for this
  // pagoda at 0.24. If it moves, the gap has to move with it.
  Pagoda(s, 0.24f, G + 0.2f, 0.17f, 0.38f, 5, s.pal.accent, Hex(0x5A3A34));
  Forest(s, Tree::Blossom, -0.05f, 0.14f, G + 0.28f, 0.1f, 0.16f, s.pal.accent2, 0.0f);
  Forest(s, Tree::Blossom, 0.36f, 1.08f, G + 0.29f, 0.12f, 0.18f, s.pal.accent2, 0.0f, 1.6f);
  // The ground starts at G + 0.29, level with the second row of trees and 0.01 below the first.
  // Coming after both, it covers whatever hangs below that line.
  Land(s, G + 0.29f, Hex(0x4E6A44), Hex(0x3A5238));
  TreeAt(s, Tree::Blossom, 0.85f, s.A - 0.02f, 0.4f, s.pal.accent2);
  s.Fill(s.Lit(s.pal.accent2), [&](Mask& m) { for (int i = 0; i < 10; ++i) m.Ellipse(s.rng.Uniform(), G + s.rng.Range(0.25f, 0.5f), 0.004f, 0.0025f); }, 0.8f);
  Birds(s, 0.75f, G - 0.55f, 3, 0.012f);
}

void TokyoTower(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.06f, 0.22f, 0.55f, true, 0.03f, 0.07f);
  const Col orange = Hex(0xE8602E), white = Hex(0xF2F0EA);
  // T is the tip of the antenna and B the foot, so H is the full height. Decks, bands and cut-outs
  // are given as shares of H measured up from B, so they keep their places on the tower if the
  // ground line changes.
  const float cx = 0.5f, B = G + 0.02f, T = 0.16f * s.A, H = B - T;
  // The lattice tower: four legs, the main deck, the top deck, the antenna; bands of
  // international orange and white.
  auto half = [&](float side) {
    // Lists one edge of the tower from foot to top; side mirrors it about cx. The half width falls
    // from 0.17 to 0.01 at 0.82 H, where the antenna takes over.
    return Pts{{cx + side * 0.17f, B}, {cx + side * 0.1f, B - H * 0.15f}, {cx + side * 0.055f, B - H * 0.36f}, {cx + side * 0.035f, B - H * 0.55f}, {cx + side * 0.018f, B - H * 0.72f}, {cx + side * 0.01f, B - H * 0.82f}};
  };
  Pts outline = half(-1);
  Pts right = half(1);
  // The right edge is added in reverse, from top to foot, so that the outline continues from the
  // end of the left edge. Adding it in its own order would give a crossed, bow-tie shape.
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
  Mask& tower = s.Borrow();
  tower.Poly(outline);
  // The final true cuts the shape out of the mask rather than adding it. The arch starts 0.001
  // below B so that no sliver of tower is left across its opening, and it leaves legs 0.06 wide at
  // the foot.
  tower.Poly(Smooth({{cx - 0.11f, B + 0.001f}, {cx - 0.07f, B - H * 0.12f}, {cx, B - H * 0.17f}, {cx + 0.07f, B - H * 0.12f}, {cx + 0.11f, B + 0.001f}}, 5), true);
  tower.Poly({{cx - 0.035f, B - H * 0.24f}, {cx + 0.035f, B - H * 0.24f}, {cx, B - H * 0.34f}}, true);
  // The glow is painted before the tower's own fill, so it shines behind the steel and through the
  // openings instead of washing over them.
  s.Glow(Hex(0xFF9A4A), 0.4f, [&](Mask& m) { m.Ellipse(cx, B - H * 0.4f, 0.24f, H * 0.5f, false, 0.16f); });
  s.canvas.Fill(tower, s.Body(orange, T, B));
  Mask& bands = s.Borrow();
  // Bands cover 0.07 to 0.12 of H, then repeat every 0.16, the last being 0.71 to 0.76. They are
  // drawn far wider than the tower and then cut to its outline, so no width has to be worked out
  // at each height.
  for (int i = 0; i < 5; ++i) bands.Rect(cx - 0.3f, B - H * (0.12f + 0.16f * i), cx + 0.3f, B - H * (0.07f + 0.16f * i));
  bands.Within(tower);
  s.canvas.Fill(bands, Paint::Flat(s.Front(white)));
  bands.Clear();
  // Two sets of slanting lines, 0.02 apart, cross to make the lattice. A line moves 0.4 sideways
  // as it climbs 0.88, so the starting points spread far beyond the tower to keep its upper part
  // covered too. Clipping to the tower mask removes the rest and keeps the openings clear.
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
  // The windows sit inside the two decks painted just before, with a margin on all sides that
  // leaves a white frame. The two sets of numbers have to change together.
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.065f, B - H * 0.4f, cx + 0.065f, B - H * 0.375f); m.Rect(cx - 0.025f, B - H * 0.745f, cx + 0.025f, B - H * 0.73f); });
  s.Fill(s.Front(orange), [&](Mask& m) { m.Poly({{cx - 0.008f, B - H * 0.82f}, {cx + 0.008f, B - H * 0.82f}, {cx + 0.002f, T}, {cx - 0.002f, T}}); });
  // Four white rings from 0.85 H to 0.99 H. They are a constant 0.014 wide and are not clipped, so
  // near the tip they stand out from the tapering mast.
  s.Fill(s.Front(white), [&](Mask& m) { for (int i = 0; i < 4; ++i) m.Rect(cx - 0.007f, B - H * (0.85f + 0.04f * i), cx + 0.007f, B - H * (0.87f + 0.04f * i)); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, T, 0.004f); });
  // Zojo-ji's roof and the streets in front.
  Land(s, B, Hex(0x2A2E48), Hex(0x14182C));
  PagodaRoof(s, 0.2f, B + 0.06f, 0.36f, 0.08f, Hex(0x3A3A4A), 0.3f);
  s.Fill(s.Front(Hex(0x8A3A2E)), [&](Mask& m) { m.Rect(0.07f, B + 0.06f, 0.33f, B + 0.12f); });
  Lights(s, {{-0.02f, B + 0.02f}, {1.02f, B + 0.03f}}, 30, Hex(0xFFD08A), 0.0022f);
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A + 0.02f, 0.22f, 0.32f, Hex(0x1A2A24), 0.0f);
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
  // Gates are drawn from the farthest, i = 36, to the nearest, so that nearer ones overlap those
  // behind. Counting upwards would put the distant gates in front.
  for (int i = 36; i >= 0; --i) {
    // Size and position both follow 1 / d. The nearest gate has d = 1 and full scale; at i = 36, d
    // is 12.52 and the scale about 0.08, which makes a gate roughly 0.065 wide.
    const float d = 1 + 0.32f * static_cast<float>(i);  // distance: 1 is the nearest gate
    const float scale = 1 / d;
    // The foot slides from vy towards s.A + 0.02 by the same scale that sets the size, so the feet
    // of all the gates lie on one straight line to the vanishing point. The next line does the
    // same for x, from 0.52 to 0.5.
    const float base = vy + (s.A + 0.02f - vy) * scale;
    const float cx = vx + (0.5f - vx) * scale;
    // Haze grows by 0.04 for each unit of distance. The last gate gets about 0.46, so with 37
    // gates the limit of 0.5 isn't reached; it would begin to matter at i = 40.
    Torii(s, cx, base, 0.82f * scale, 1.15f * scale, s.Far(red, std::min(0.5f, (d - 1) * 0.04f)));
  }
  // The stone path between them, lanterns and a fox guardian.
  s.Fill(s.Far(s.Front(Hex(0xA8A090)), 0.1f), [&](Mask& m) { m.Poly({{vx - 0.01f, vy}, {vx + 0.01f, vy}, {0.72f, s.A + 0.01f}, {0.28f, s.A + 0.01f}}); });
  s.Fill(s.Shade(Hex(0xA8A090)), [&](Mask& m) {
    // Squaring t crowds the joints together near the vanishing point. The first, at t = 0.05, lies
    // only 0.0025 of the way down and the last, at t = 0.96, about 0.92. The thickness grows with
    // t as well, so near joints look heavier.
    for (float t = 0.05f; t < 1; t += 0.07f) {
      const float y = vy + (s.A - vy) * t * t;
      const float half = 0.01f + 0.22f * t * t;
      m.Rect(vx + (0.5f - vx) * t * t - half, y, vx + (0.5f - vx) * t * t + half, y + 0.002f + 0.004f * t);
    }
  }, 0.5f);
  const Col stone = Hex(0xB8B0A0);
  for (float x : {0.08f, 0.92f}) {
    Box(s, x - 0.02f, x + 0.02f, s.A - 0.2f, s.A - 0.05f, stone);
    // The light fills the space between the post and the roof. The slab added two lines below
    // closes the gap from 0.22 to 0.2 above the post, so the lantern reads as one piece.
    s.Fill(s.Window(), [&](Mask& m) { m.Rect(x - 0.018f, s.A - 0.26f, x + 0.018f, s.A - 0.22f); });
    Roof(s, x - 0.03f, x + 0.03f, s.A - 0.26f, 0.03f, stone, RoofKind::Curved);
    s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(x - 0.03f, s.A - 0.22f, x + 0.03f, s.A - 0.2f); m.Rect(x - 0.035f, s.A - 0.05f, x + 0.035f, s.A); });
  }
  // The fox: sitting, a red bib.
  const float fx = 0.2f, fy = s.A - 0.04f;
  // Plinth, body, ears, snout and tail go into one mask and are filled once, so their overlaps
  // don't show as seams. The parts are offsets from fx and fy, so moving the fox means changing
  // those two values alone.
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
    // The window count is the width divided by 0.04 with the fraction dropped: 0.5 gives 12, 0.42
    // gives 10 and 0.18 gives 4. Windows therefore keep about the same size on all floors.
    WindowGrid(s, cx - w / 2 + 0.015f, y - h * 0.7f, cx + w / 2 - 0.015f, y - h * 0.25f, static_cast<int>(w / 0.04f), 1, 0.3f, false, 0.8f);
    Roof(s, cx - w / 2 - 0.02f, cx + w / 2 + 0.02f, y - h, 0.03f, roof, RoofKind::Curved, 0.01f);
    // A gable on every other storey, alternating pointed and curved.
    const float gw = w * 0.35f;
    if (i % 2 == 0) Roof(s, cx - gw / 2, cx + gw / 2, y - h - 0.005f, 0.05f, roof, RoofKind::Gable, 0.006f);
    else Roof(s, cx - gw / 2, cx + gw / 2, y - h - 0.005f, 0.04f, roof, RoofKind::Curved, 0.004f);
    s.Fill(s.Lit(white), [&](Mask& m) {
      // The white infill belongs to the pointed gables. On odd storeys the mask stays empty and
      // this fill paints nothing.
      if (i % 2 == 0) m.Tri({cx - gw * 0.35f, y - h - 0.005f}, {cx + gw * 0.35f, y - h - 0.005f}, {cx, y - h - 0.04f});
    });
    // The next wall starts 0.02 above this one, and the roof drawn at y - h covers that step. The
    // top roof after the loop adds the 0.02 back, because it has to sit directly on the last wall.
    y -= h + 0.02f;
  }
  Roof(s, cx - 0.1f, cx + 0.1f, y + 0.02f, 0.05f, roof, RoofKind::Curved, 0.01f);
  s.Fill(s.Lit(Hex(0xC8C0A8)), [&](Mask& m) { m.Ellipse(cx - 0.09f, y - 0.01f, 0.01f, 0.012f); m.Ellipse(cx + 0.09f, y - 0.01f, 0.01f, 0.012f); });
  // The smaller keeps at its sides.
  for (float side : {-1.f, 1.f}) {
    // The side keeps stand at x = 0.2 and 0.8. They are drawn after the main keep and reach 0.02
    // below its foot, so they appear to stand in front of it.
    const float x = cx + side * 0.3f;
    Box(s, x - 0.07f, x + 0.07f, base - 0.12f, base + 0.02f, white, 0.01f);
    Roof(s, x - 0.085f, x + 0.085f, base - 0.12f, 0.03f, roof, RoofKind::Curved);
    Box(s, x - 0.045f, x + 0.045f, base - 0.19f, base - 0.13f, white);
    Roof(s, x - 0.06f, x + 0.06f, base - 0.19f, 0.035f, roof, RoofKind::Curved);
  }
  // Cherry trees in bloom and the moat.
  Forest(s, Tree::Blossom, -0.08f, 1.08f, G + 0.06f, 0.1f, 0.16f, s.pal.accent2, 0.05f);
  // The water begins at the line on which the blossom trees stand, so their trunks meet the moat's
  // edge. The bank and the lawn then cover its lower part.
  s.Water(G + 0.06f, Hex(0x4A7A8A), 0.55f);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(-0.01f, s.A - 0.12f, 1.01f, s.A - 0.1f); });
  Land(s, s.A - 0.1f, Hex(0x8AAA6A), Hex(0x6A8A52));
  TreeAt(s, Tree::Blossom, 0.1f, s.A - 0.03f, 0.36f, s.pal.accent2);
  s.Fill(s.Lit(s.pal.accent2), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Ellipse(s.rng.Uniform(), G + s.rng.Range(0.1f, 0.6f), 0.004f, 0.0025f); }, 0.8f);
}

// ---- China ----------------------------------------------------------------------------------

void GreatWall(Scene& s) {
  const float G = s.G;
  // Standing on the wall at golden hour: its walkway and battlements come towards us, then it
  // climbs over the autumn ridges from watchtower to watchtower into the blue haze.
  for (int i = 0; i < 3; ++i) {
    Range r;
    // The three ranges step down by 0.04 as they come nearer, while their haze drops from 0.85 to
    // 0.68 to 0.51. Later ranges are lower, so the hazier peaks behind them remain visible.
    r.base = G + 0.02f + 0.04f * static_cast<float>(i);
    r.height = 0.16f - 0.03f * static_cast<float>(i);
    r.peaks = {{0.1f + 0.13f * i, 0.7f}, {0.35f - 0.05f * i, 1.0f}, {0.6f + 0.08f * i, 0.6f}, {0.85f - 0.04f * i, 0.9f}};
    r.depth = 0.85f - 0.17f * static_cast<float>(i);
    r.rock = Hex(0x5A7088);
    r.rough = 0.035f;
    Mountains(s, r);
  }
  s.Mist(G + 0.09f, 0.03f, 0.4f);
  const Col brick = Hex(0xC0AC88);
  // A wall along a crest: its outer face below the path, battlements on top, towers at points.
  auto wall = [&](const Pts& crest, float h, float depth) {
    Pts face = crest;
    // The crest is followed forwards for the top edge and backwards, lowered by h, for the bottom
    // edge. The test takes j's value before lowering it, so the unsigned index stops cleanly after
    // 0 and an empty crest adds nothing.
    for (size_t j = crest.size(); j-- > 0;) face.push_back({crest[j].x, crest[j].y + h});
    s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) { m.Poly(face); });
    s.Fill(s.Far(s.Lit(brick), depth), [&](Mask& m) {
      // Writing the limit as j + 1 < size avoids size() - 1, which would wrap to a huge number for
      // an empty crest.
      for (size_t j = 0; j + 1 < crest.size(); ++j) m.Line(crest[j], crest[j + 1], h * 0.25f);
    });
    s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) {
      // A block stands on every second point of the crest, so the spacing of the battlements comes
      // from how finely the caller smoothed the line. A higher smoothing count gives more blocks,
      // set closer together.
      for (size_t j = 0; j < crest.size(); j += 2) m.Rect(crest[j].x - h * 0.18f, crest[j].y - h * 0.45f, crest[j].x + h * 0.18f, crest[j].y);
    });
  };
  auto tower = [&](float x, float base, float w, float depth) {
    const float top = base - w * 0.95f;
    s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) { m.Rect(x - w / 2, top, x + w / 2, base); Crenels(m, x - w * 0.52f, x + w * 0.56f, top, w * 0.13f, 6); });
    s.Fill(s.Far(s.Side(brick, 1), depth), [&](Mask& m) {
      // The sign of lightX picks which edge of the tower gets the strip: the right one when it is
      // positive, the left one otherwise. The strip is 0.18 w wide.
      if (s.lightX > 0) m.Rect(x + w * 0.32f, top, x + w / 2, base); else m.Rect(x - w / 2, top, x - w * 0.32f, base);
    }, 0.7f);
    s.Fill(s.Far(s.Dark(brick), depth), [&](Mask& m) {
      for (int k = 0; k < 3; ++k) {
        const float cx = x - w * 0.28f + w * 0.28f * static_cast<float>(k);
        // Each opening is a rectangle with a circle of the same half width centred on its top
        // edge, which makes a round arch. The three stand 0.28 w apart around the tower's middle.
        m.Rect(cx - w * 0.07f, top + w * 0.3f, cx + w * 0.07f, top + w * 0.55f);
        m.Circle(cx, top + w * 0.3f, w * 0.07f);
      }
    });
  };
  // The far ridge and the wall along its crest, up to a tower on the summit.
  const Col autumn = Hex(0xC8783E), green = Hex(0x7A8A44);
  const Pts farRidge = Smooth({{-0.05f, G + 0.02f}, {0.12f, G - 0.05f}, {0.3f, G + 0.02f}, {0.5f, G - 0.06f}, {0.66f, G - 0.14f}, {0.82f, G - 0.04f}, {1.05f, G + 0.03f}}, 6);
  // The hill is a copy of the ridge with two lower corners added. The ridge itself must stay an
  // open line, because wall() follows it as a crest and would otherwise run along the hill's
  // bottom as well.
  Pts farHill = farRidge;
  farHill.push_back({1.05f, G + 0.2f});
  farHill.push_back({-0.05f, G + 0.2f});
  s.Fill(Paint::Vertical(G - 0.14f, s.Far(s.Front(green), 0.35f), G + 0.15f, s.Far(s.Front(autumn), 0.3f)), [&](Mask& m) { m.Poly(farHill); });
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.1f, 0.02f, 0.035f, Hex(0xB8683A), 0.4f, 1.4f);
  wall(Translate(farRidge, 0, -0.004f), 0.018f, 0.3f);
  // The towers stand 0.005 and 0.01 below the ridge points at the same x, 0.12 and 0.66, so their
  // feet sink into the crest. If a ridge point moves, its tower has to follow.
  tower(0.12f, G - 0.045f, 0.04f, 0.35f);
  tower(0.66f, G - 0.13f, 0.07f, 0.25f);
  // The near ridge, in red and gold, the wall coming down it to where we stand.
  const Pts nearRidge = Smooth({{-0.05f, G + 0.16f}, {0.12f, G + 0.1f}, {0.3f, G + 0.03f}, {0.42f, G + 0.06f}, {0.5f, G + 0.14f}, {0.58f, G + 0.22f}}, 6);
  Pts nearHill = nearRidge;
  nearHill.push_back({1.05f, G + 0.26f});
  nearHill.push_back({1.05f, s.A + 0.01f});
  nearHill.push_back({-0.05f, s.A + 0.01f});
  s.Fill(Paint::Vertical(G + 0.03f, s.Front(Hex(0xD0803A)), s.A, s.Front(Hex(0x9A4A2A))), [&](Mask& m) { m.Poly(nearHill); });
  s.Fill(s.Lit(Hex(0xE8A040)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.22f}, {0.15f, G + 0.14f}, {0.28f, G + 0.1f}, {0.2f, G + 0.24f}, {-0.05f, G + 0.32f}}, 4));
    m.Poly(Smooth({{1.05f, G + 0.3f}, {0.8f, G + 0.3f}, {0.68f, G + 0.36f}, {1.05f, G + 0.46f}}, 4));
  }, 0.6f);
  wall(Translate(nearRidge, 0, -0.006f), 0.03f, 0.08f);
  tower(0.3f, G + 0.035f, 0.11f, 0.05f);
  // Where we stand: the walkway's paving running away from us, the battlements on the right.
  const float top = G + 0.22f;
  const Pts walk = {{0.5f, top}, {0.66f, top}, {1.1f, s.A + 0.01f}, {-0.2f, s.A + 0.01f}};
  s.Fill(Paint::Vertical(top, s.Lit(Hex(0xB8A88A)), s.A, s.Front(Hex(0x9A8A70))), [&](Mask& m) { m.Poly(walk); });
  s.Fill(s.Shade(Hex(0x9A8A70)), [&](Mask& m) {
    // Multiplying t by 1.5 spaces the joints more widely towards the viewer: 0.04, 0.06, 0.09 and
    // so on up to about 0.68, eight in all. The start has to be above zero, or t would never grow
    // and the loop would not end.
    for (float t = 0.04f; t < 1; t *= 1.5f) {
      const float y = top + (s.A - top) * t;
      m.Rect(0.0f, y, 1.1f, y + 0.002f + 0.004f * t);
    }
  }, 0.35f);
  // The parapet on the left, low; the battlements on the right, high, in big calm blocks.
  s.Fill(s.Side(brick, -1), [&](Mask& m) { m.Poly({{0.5f, top}, {0.5f, top - 0.012f}, {-0.05f, s.A - 0.22f}, {-0.05f, s.A - 0.12f}}); });
  s.Fill(s.Lit(brick), [&](Mask& m) { m.Line({0.5f, top - 0.012f}, {-0.05f, s.A - 0.22f}, 0.008f); });
  // Autumn trees on the near slope below the wall.
  for (int k = 0; k < 4; ++k) {
    // The trees step to the right by 0.075, with alternate ones set 0.03 lower so the row doesn't
    // look ruled. For k = 1 this gives x = 0.105 and y = G + 0.265.
    const float x = 0.03f + 0.075f * static_cast<float>(k), y = G + 0.25f + 0.03f * static_cast<float>(k % 2) - 0.015f * static_cast<float>(k);
    TreeAt(s, Tree::Round, x, y, 0.07f + 0.01f * static_cast<float>(k % 3), k % 2 ? Hex(0xC8402A) : Hex(0xE0A030), 0.05f);
  }
  s.Fill(s.Front(brick), [&](Mask& m) { m.Poly({{0.66f, top}, {0.66f, top - 0.03f}, {1.05f, s.A - 0.55f}, {1.05f, s.A - 0.2f}, {1.1f, s.A + 0.01f}}); });
  s.Fill(s.Front(brick), [&](Mask& m) {
    for (int k = 0; k < 5; ++k) {
      // The five blocks cover half of the wall's length, with gaps as long as the blocks: t runs
      // from 0.08 to 0.18, then 0.28 to 0.38, and the last ends at 0.98.
      const float t0 = 0.08f + 0.2f * static_cast<float>(k), t1 = t0 + 0.1f;
      const float x0 = 0.66f + 0.39f * t0, x1 = 0.66f + 0.39f * t1;
      // x0, x1, y0 and y1 lie on the sloping top edge of the wall polygon drawn just before, from
      // (0.66, top - 0.03) to (1.05, s.A - 0.55). These numbers repeat that polygon's corners and
      // must change with them.
      const float y0 = top - 0.03f + (s.A - 0.55f - top + 0.03f) * t0, y1 = top - 0.03f + (s.A - 0.55f - top + 0.03f) * t1;
      const float h = 0.02f + 0.12f * t0;
      // The block's lower edge dips 0.002 into the wall to hide the seam. Its height h grows from
      // about 0.03 for the farthest block to about 0.126 for the nearest, in keeping with the
      // perspective.
      m.Poly({{x0, y0 + 0.002f}, {x1, y1 + 0.002f}, {x1, y1 - h}, {x0, y0 - h}});
    }
  });
  s.Fill(s.Lit(brick), [&](Mask& m) { m.Poly({{0.66f, top}, {0.67f, top}, {1.1f, s.A + 0.01f}, {1.04f, s.A + 0.01f}}); }, 0.8f);
  Birds(s, 0.38f, G - 0.35f, 4, 0.014f);
}

// A Chinese hall: a white marble terrace, red columns and walls, a double roof of yellow tiles.
void Hall(Scene& s, float cx, float base, float w, float h, Col roof, bool doubleRoof) {
  const Col red = Hex(0xB8302A), marble = Hex(0xECE8DE);
  Box(s, cx - w / 2, cx + w / 2, base - h * 0.42f, base, red);
  s.Fill(s.Dark(red), [&](Mask& m) {
    // The front is split into nine bays, and a dark opening takes the middle half of each, from
    // 0.25 to 0.75. With w = 0.6 a bay is about 0.067 wide and its opening 0.033. The gold headers
    // that follow use the same horizontal sums, so they stay above the openings.
    for (int i = 0; i < 9; ++i) m.Rect(cx - w / 2 + w * (i + 0.25f) / 9, base - h * 0.38f, cx - w / 2 + w * (i + 0.75f) / 9, base - h * 0.04f);
  });
  s.Fill(s.Lit(Hex(0xD8B040)), [&](Mask& m) {
    for (int i = 0; i < 9; ++i) m.Rect(cx - w / 2 + w * (i + 0.25f) / 9, base - h * 0.38f, cx - w / 2 + w * (i + 0.75f) / 9, base - h * 0.32f);
  }, 0.6f);
  s.Fill(s.Front(Hex(0x2E6A6A)), [&](Mask& m) { m.Rect(cx - w / 2, base - h * 0.46f, cx + w / 2, base - h * 0.42f); });
  PagodaRoof(s, cx, base - h * 0.45f, w * 1.22f, h * 0.3f, roof, 0.25f);
  if (doubleRoof) {
    // The upper storey is drawn after the lower roof, so its wall stands in front of the ridge.
    // The second roof starts at the top of that wall, 0.78 h, and is narrower than the first: 0.98
    // w against 1.22 w.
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
    // Terraces rise from the ground up, each narrower by a tenth of w and one th higher. For
    // ForbiddenCity, w = 0.95 gives widths of 0.95, 0.855 and 0.76, with the top surface 0.105
    // above base.
    const float ww = w * (1 - 0.1f * static_cast<float>(t)), y = base - th * static_cast<float>(t);
    Box(s, cx - ww / 2, cx + ww / 2, y - th, y, marble);
    s.Fill(s.Lit(marble), [&](Mask& m) {
      m.Rect(cx - ww / 2, y - th, cx + ww / 2, y - th + th * 0.15f);
      // The balustrade rises about 0.38 th above its terrace, so the next terrace up, drawn later,
      // hides the middle of the railing and leaves it visible at the two ends.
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
    // Haze drops from 0.7 to 0.55 to 0.4 from row to row, so the rows drawn later look nearer. The
    // starting x also moves by 0.12 per row, which keeps the roofs from lining up in columns.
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
  // The hall's foot at G - 0.1 is matched to the terraces above: three steps of 0.035 from G +
  // 0.02 bring their surface to G - 0.085, and the railing rises a little further. Changing their
  // count or height means moving the hall as well.
  Hall(s, 0.5f, G - 0.1f, 0.6f, 0.36f, gold, true);
  // The courtyard's paving, the bronze incense burner.
  Paving(s, G + 0.02f, Hex(0xD8CCB4));
  s.Fill(s.Front(Hex(0x6A5A3A)), [&](Mask& m) {
    m.Ellipse(0.2f, s.A - 0.14f, 0.05f, 0.04f);
    m.Rect(0.17f, s.A - 0.2f, 0.23f, s.A - 0.16f);
    m.Tri({0.16f, s.A - 0.2f}, {0.24f, s.A - 0.2f}, {0.2f, s.A - 0.25f});
    // The test on x sends the two legs outwards in opposite directions: the left one goes from
    // 0.17 to 0.16 and the right one from 0.23 to 0.24.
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
  // The widths of the three roofs, from the lowest up. Everything else on a storey is a share of
  // this width except the heights, which are the same for all three.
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
    // The highlight's centre is moved sideways by lightX, which makes the tiles look round. The
    // curve has no underside, so two points are added just below the eaves to close it with a
    // slight lip.
    s.Fill(Paint::Radial({cx + s.lightX * w * 0.2f, base - h - ry}, w * 0.7f, s.Lit(blue), s.Shade(blue)), [&](Mask& m) {
      Pts p = roof;
      p.push_back({cx + w * 0.5f, base - h + 0.008f});
      p.push_back({cx - w * 0.5f, base - h + 0.008f});
      m.Poly(p);
    });
    // Nine ribs start 0.12 w apart at the eaves and end 0.03 w apart near the top, so they
    // converge like the ridges of a cone.
    s.Fill(s.Shade(blue), [&](Mask& m) { for (int i = -4; i <= 4; ++i) m.Line({cx + i * w * 0.12f, base - h + 0.005f}, {cx + i * w * 0.03f, base - h - ry * 0.9f}, 0.002f); }, 0.4f);
    // The step is the wall plus three quarters of the roof, 0.1325 in all. The next drum therefore
    // starts 0.0175 below the roof's peak and covers it. After the last storey the gold finial
    // hides the remaining peak in the same way, because it is placed from this base.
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
  // The opening near the top of the tower is not cut out but painted over with a mix of the two
  // sky colours. It looks like a hole as long as the sky behind it is close to that mix.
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
    // The two outer columns lean in from the foot and meet the central shaft at G - 0.2. The water
    // drawn later starts at base, so it gives all three a clean edge at the bottom.
    m.Poly({{cx - 0.1f, base}, {cx - 0.07f, base}, {cx - 0.012f, G - 0.2f}, {cx - 0.02f, G - 0.2f}});
    m.Poly({{cx + 0.1f, base}, {cx + 0.07f, base}, {cx + 0.012f, G - 0.2f}, {cx + 0.02f, G - 0.2f}});
    m.Rect(cx - 0.012f, G - 0.55f, cx + 0.012f, base);
    m.Rect(cx - 0.004f, G - 0.78f, cx + 0.004f, G - 0.55f);
  });
  auto sphere = [&](float y, float r) {
    // The gradient's centre is moved up and towards the light by 0.4 r, so the highlight is
    // off-centre and the disc looks like a ball. The window band is painted last, so that neither
    // the ball nor its glow covers it.
    s.Fill(Paint::Radial({cx + s.lightX * r * 0.4f, y - r * 0.4f}, r * 1.4f, s.Lit(Mix(pink, Hex(0xFFFFFF), 0.3f)), s.Shade(pink)), [&](Mask& m) { m.Circle(cx, y, r); });
    s.Glow(pink, 0.3f, [&](Mask& m) { m.Ellipse(cx, y, r * 1.8f, r * 1.8f, false, r); });
    s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - r, y - r * 0.08f, cx + r, y + r * 0.08f); });
  };
  sphere(G - 0.12f, 0.06f);
  sphere(G - 0.43f, 0.045f);
  sphere(G - 0.56f, 0.018f);
  // The small spheres lie at 0.25, 0.3 and 0.35 above G. That is the free stretch of shaft between
  // the lowest big sphere, which ends at 0.18, and the middle one, which starts at 0.385.
  s.Fill(s.Front(concrete), [&](Mask& m) { for (float y : {G - 0.25f, G - 0.3f, G - 0.35f}) m.Circle(cx, y, 0.012f); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, G - 0.78f, 0.003f); });
  // The Huangpu, the Bund's lights across it, a boat.
  s.Water(base, Hex(0x2A3A6A), 0.7f);
  Land(s, s.A - 0.12f, Hex(0x3A3A50), Hex(0x22223A));
  Lights(s, {{-0.02f, s.A - 0.125f}, {1.02f, s.A - 0.125f}}, 14, Hex(0xFFD08A), 0.003f);
  BoatAt(s, Boat::Ferry, 0.6f, G + 0.18f, 0.14f, Hex(0xE8E2D4));
  Lights(s, {{0.48f, G + 0.135f}, {0.72f, G + 0.135f}}, 12, Hex(0xFF8ACA), 0.003f);
}


// ---- Thailand -------------------------------------------------------------------------------

// A Khmer-style prang: a tall rounded tower in tiers, like an ear of corn, with its spire.
void Prang(Scene& s, float cx, float base, float w, float h, Col mat, Col trim) {
  // The body ends at 0.9 h and the spire carries on to 1.05 h, so a prang stands 5% taller than h.
  // Callers that put something above it need to allow for that.
  const Pts body = Smooth({{cx - w / 2, base}, {cx - w * 0.48f, base - h * 0.35f}, {cx - w * 0.38f, base - h * 0.62f}, {cx - w * 0.22f, base - h * 0.82f}, {cx, base - h * 0.9f},
                           {cx + w * 0.22f, base - h * 0.82f}, {cx + w * 0.38f, base - h * 0.62f}, {cx + w * 0.48f, base - h * 0.35f}, {cx + w / 2, base}},
                          4);
  s.Fill(s.Round(mat, cx - w / 2, cx + w / 2), [&](Mask& m) { m.Poly(body); });
  Mask& shape = s.Borrow();
  shape.Poly(body);
  Mask& tiers = s.Borrow();
  // Eight level bands, one for every tenth of the height, and seven ribs that draw together
  // towards the top. Both are made without regard to the curved sides and then cut to the body's
  // shape, which is why the outline is kept in a mask of its own.
  for (int k = 1; k < 9; ++k) tiers.Rect(cx - w, base - h * 0.1f * k - h * 0.012f, cx + w, base - h * 0.1f * k);
  for (int k = -3; k <= 3; ++k) tiers.Line({cx + k * w * 0.14f, base}, {cx + k * w * 0.04f, base - h * 0.88f}, w * 0.02f);
  tiers.Within(shape);
  s.canvas.Fill(tiers, Paint::Flat(s.Lit(trim)), 0.7f);
  s.Release();
  s.Release();
  s.Fill(s.Lit(trim), [&](Mask& m) { m.Poly({{cx - w * 0.05f, base - h * 0.9f}, {cx + w * 0.05f, base - h * 0.9f}, {cx, base - h * 1.05f}}); });
}

// A Thai roof: steep, in overlapping tiers, with the chofa horns at the gable ends.
void ThaiRoof(Scene& s, float cx, float y, float w, float h, Col tiles, Col edge, int tiers) {
  for (int t = 0; t < tiers; ++t) {
    // Each tier is narrower by 18% of w and sits 0.3 h higher. A tier is 0.6 h tall, so it covers
    // the upper half of the one before. With w = 0.42 the three widths are 0.42, about 0.344 and
    // about 0.269.
    const float ww = w * (1 - 0.18f * t), yy = y - h * 0.3f * t;
    s.Fill(s.Front(tiles), [&](Mask& m) { m.Poly({{cx - ww / 2, yy}, {cx + ww / 2, yy}, {cx + ww * 0.22f, yy - h * 0.6f}, {cx - ww * 0.22f, yy - h * 0.6f}}); });
    // The lit half follows lightX: with a positive value the four corners span from the middle to
    // the right edge, otherwise from the left edge to the middle. Either way it stays inside the
    // tier's outline.
    s.Fill(s.Lit(tiles), [&](Mask& m) { m.Poly({{cx + (s.lightX > 0 ? 0 : -ww / 2), yy}, {cx + (s.lightX > 0 ? ww / 2 : 0), yy}, {cx + (s.lightX > 0 ? ww * 0.22f : 0), yy - h * 0.6f}, {cx + (s.lightX > 0 ? 0 : -ww * 0.22f), yy - h * 0.6f}}); }, 0.5f);
    s.Fill(s.Lit(edge), [&](Mask& m) {
      m.Line({cx - ww / 2, yy}, {cx - ww * 0.22f, yy - h * 0.6f}, 0.004f);
      m.Line({cx + ww / 2, yy}, {cx + ww * 0.22f, yy - h * 0.6f}, 0.004f);
      m.Polyline(Smooth({{cx - ww / 2, yy}, {cx - ww / 2 - 0.01f, yy - 0.015f}, {cx - ww / 2 - 0.005f, yy - 0.03f}}, 3), 0.004f);
      m.Polyline(Smooth({{cx + ww / 2, yy}, {cx + ww / 2 + 0.01f, yy - 0.015f}, {cx + ww / 2 + 0.005f, yy - 0.03f}}, 3), 0.004f);
    });
  }
  // The last tier's ridge lies at h * (0.3 * tiers + 0.3) above y, which is where this ornament
  // starts. For three tiers that is 1.2 h, and the tip reaches 1.6 h. A different tier step or
  // height above would detach it.
  s.Fill(s.Lit(edge), [&](Mask& m) { m.Polyline(Smooth({{cx - w * 0.12f, y - h * (0.3f * tiers + 0.3f)}, {cx, y - h * (0.3f * tiers + 0.45f)}, {cx + w * 0.02f, y - h * (0.3f * tiers + 0.7f)}}, 3), 0.004f); });
}

void WatArun(Scene& s) {
  const float G = s.G;
  const Col porcelain = Hex(0xE8DCCC), trim = Hex(0xE8B860);
  const float base = G - 0.02f;
  // The central prang on its terraces, four smaller prangs around it.
  for (float x : {0.14f, 0.86f}) Prang(s, x, base + 0.02f, 0.09f, 0.28f, porcelain, trim);
  for (float x : {0.28f, 0.72f}) Prang(s, x, base, 0.08f, 0.24f, porcelain, trim);
  // Three steps of 0.04 raise the platform by 0.12, and the central prang is placed at base - 0.12
  // to stand on it. Each step is 0.03 narrower on both sides.
  for (int t = 0; t < 3; ++t) Box(s, 0.32f + 0.03f * t, 0.68f - 0.03f * t, base - 0.04f * (t + 1), base - 0.04f * t, porcelain, 0.01f);
  Prang(s, 0.5f, base - 0.12f, 0.18f, 0.56f, porcelain, trim);
  s.Glow(Hex(0xFFD090), 0.5f, [&](Mask& m) { m.Ellipse(0.5f, base - 0.3f, 0.35f, 0.35f, false, 0.2f); });
  // The Chao Phraya with its reflections, a long-tail boat, the pier's lights.
  s.Water(G + 0.03f, Hex(0x2A3A6A), 0.7f);
  // The last argument ends the bank at G + 0.03, where the water begins, so the land is a thin
  // strip and the river stays visible. It also covers the feet of the outer prangs, which reach
  // 0.02 below its top edge.
  Land(s, G - 0.02f, Hex(0x3A3A4A), Hex(0x2A2A3A), G + 0.03f);
  Lights(s, {{-0.02f, G + 0.025f}, {1.02f, G + 0.025f}}, 30, Hex(0xFFD08A), 0.002f);
  BoatAt(s, Boat::Longtail, 0.3f, G + 0.2f, 0.15f, Hex(0x6A4A3A));
  s.Fill(s.Front(Hex(0x3A3A4A)), [&](Mask& m) { m.Rect(0.6f, s.A - 0.14f, 1.05f, s.A + 0.01f); for (float x = 0.62f; x < 1.05f; x += 0.05f) m.Rect(x, s.A - 0.2f, x + 0.006f, s.A - 0.14f); m.Rect(0.6f, s.A - 0.2f, 1.05f, s.A - 0.19f); });
  Lights(s, {{0.6f, s.A - 0.2f}, {1.05f, s.A - 0.2f}}, 8, Hex(0xFFB060), 0.004f);
}

// A bell-shaped chedi on its base, gold.
void Chedi(Scene& s, float cx, float base, float w, float h, Col gold) {
  // The three steps take the first 0.15 h, where the bell begins. The bell overlaps the neck,
  // which starts at 0.48 h, and the spire ends exactly at h, so h is the true total height here,
  // unlike in Prang.
  for (int k = 0; k < 3; ++k) Box(s, cx - w * (0.5f - 0.06f * k), cx + w * (0.5f - 0.06f * k), base - h * 0.05f * (k + 1), base - h * 0.05f * k, gold);
  const Pts bell = Smooth({{cx - w * 0.42f, base - h * 0.15f}, {cx - w * 0.4f, base - h * 0.3f}, {cx - w * 0.25f, base - h * 0.45f}, {cx, base - h * 0.5f}, {cx + w * 0.25f, base - h * 0.45f}, {cx + w * 0.4f, base - h * 0.3f}, {cx + w * 0.42f, base - h * 0.15f}}, 4);
  s.Fill(Paint::Radial({cx + s.lightX * w * 0.15f, base - h * 0.38f}, w * 0.55f, s.Lit(Mix(gold, Hex(0xFFFFFF), 0.3f)), s.Shade(gold)), [&](Mask& m) { m.Poly(bell); });
  s.Fill(s.Round(gold, cx - w * 0.1f, cx + w * 0.1f), [&](Mask& m) {
    m.Rect(cx - w * 0.1f, base - h * 0.58f, cx + w * 0.1f, base - h * 0.48f);
    m.Poly({{cx - w * 0.07f, base - h * 0.58f}, {cx + w * 0.07f, base - h * 0.58f}, {cx + w * 0.01f, base - h}, {cx - w * 0.01f, base - h}});
  });
  // The ten rings keep one width while the spire tapers, so they stand out more towards the tip.
  // Their thickness is a fixed 0.002 and does not shrink with h, so they look denser on a small
  // chedi.
  s.Fill(s.Shade(gold), [&](Mask& m) { for (int k = 0; k < 10; ++k) m.Rect(cx - w * 0.08f, base - h * (0.6f + 0.035f * k), cx + w * 0.08f, base - h * (0.6f + 0.035f * k) + 0.002f); }, 0.6f);
}

void GrandPalaceBangkok(Scene& s) {
  const float G = s.G;
  const Col gold = Hex(0xE8B840), orange = Hex(0xE0702E), green = Hex(0x2E8A5A), white = Hex(0xF2EEE6);
  const float base = G;
  Chedi(s, 0.22f, base - 0.04f, 0.22f, 0.56f, gold);
  Prang(s, 0.78f, base - 0.04f, 0.1f, 0.4f, Hex(0xD8C8B0), gold);
  // The temple of the Emerald Buddha: white walls, tiers of orange and green roofs.
  Box(s, 0.32f, 0.68f, base - 0.12f, base, white, 0.015f);
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float x = 0.34f; x < 0.68f; x += 0.04f) m.Rect(x, base - 0.12f, x + 0.008f, base); });
  WindowGrid(s, 0.34f, base - 0.1f, 0.66f, base - 0.03f, 6, 1, 0.35f, true);
  ThaiRoof(s, 0.5f, base - 0.12f, 0.42f, 0.14f, orange, gold, 3);
  // These green edges have to match the roof drawn by ThaiRoof: 0.042 is its tier step, 0.3 times
  // the height 0.14, and 1 - 0.18 t is its narrowing. If the call above gets other sizes, both
  // numbers need to follow.
  s.Fill(s.Front(green), [&](Mask& m) { for (int t = 0; t < 3; ++t) m.Rect(0.5f - 0.2f * (1 - 0.18f * t), base - 0.12f - 0.042f * t - 0.005f, 0.5f + 0.2f * (1 - 0.18f * t), base - 0.12f - 0.042f * t); });
  // The roof's ridge lies about 0.288 above base, so this block, from 0.2 to 0.3, sits across it
  // and gives the small chedi a solid foot at 0.3.
  Box(s, 0.47f, 0.53f, base - 0.3f, base - 0.2f, gold);
  Chedi(s, 0.5f, base - 0.3f, 0.06f, 0.18f, gold);
  // The white crenellated wall, the courtyard, a guardian giant by the gate.
  s.Fill(s.Body(white, base, base + 0.06f), [&](Mask& m) { m.Rect(-0.05f, base, 1.05f, base + 0.05f); Crenels(m, -0.05f, 1.05f, base, 0.012f, 40); });
  Paving(s, base + 0.05f, Hex(0xE0D8C8));
  const float yx = 0.12f, yy = s.A - 0.05f;
  // The figure hangs from yx and yy, the point between its feet. The body, two legs and head share
  // one colour and one mask; the gold belt, crown and staff come next so that they lie on top.
  s.Fill(s.Front(green), [&](Mask& m) { m.Rect(yx - 0.04f, yy - 0.3f, yx + 0.04f, yy - 0.12f); m.Rect(yx - 0.05f, yy - 0.12f, yx - 0.015f, yy); m.Rect(yx + 0.015f, yy - 0.12f, yx + 0.05f, yy); m.Circle(yx, yy - 0.33f, 0.03f); });
  s.Fill(s.Lit(gold), [&](Mask& m) { m.Rect(yx - 0.042f, yy - 0.2f, yx + 0.042f, yy - 0.18f); m.Poly({{yx - 0.02f, yy - 0.36f}, {yx + 0.02f, yy - 0.36f}, {yx, yy - 0.44f}}); m.Rect(yx + 0.05f, yy - 0.3f, yx + 0.058f, yy); });
  Birds(s, 0.6f, G - 0.55f, 3, 0.012f);
}

// A karst island: a tall limestone tower with sheer sides and jungle on top.
void Karst(Scene& s, float x, float w, float top, float base, float depth) {
  // The outline is roughened with numbers from s.rng, so two calls with the same arguments give
  // different rocks. Because the generator is shared, adding or reordering islands also changes
  // the ones drawn after them.
  const Pts p = JaggedPath({{x - w / 2, base}, {x - w * 0.5f, base - (base - top) * 0.5f}, {x - w * 0.42f, top + (base - top) * 0.15f}, {x - w * 0.2f, top}, {x + w * 0.15f, top + 0.01f},
                            {x + w * 0.4f, top + (base - top) * 0.1f}, {x + w * 0.5f, base - (base - top) * 0.4f}, {x + w / 2, base}},
                           0.03f, 3, s.rng);
  Rock(s, p, s.Far(Hex(0x9A9A88), depth), 6);
  s.Fill(s.Far(s.Front(Hex(0x3E7A44)), depth), [&](Mask& m) {
    for (int i = 0; i < 7; ++i) m.Ellipse(x - w * 0.35f + w * 0.12f * i, top + 0.01f + s.rng.Range(0.f, 0.02f), w * 0.1f, 0.02f);
  });
  // The bushes are scattered between 0.45 w and 0.35 w left of the centre, so they cling to the
  // left cliff, from 20% to 70% of the way down.
  s.Fill(s.Far(s.Shade(Hex(0x3E7A44)), depth), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Ellipse(x - w * 0.45f + s.rng.Range(0.f, w * 0.1f), top + (base - top) * s.rng.Range(0.2f, 0.7f), w * 0.06f, 0.015f); });
}

void PhiPhiIslands(Scene& s) {
  const float G = s.G;
  Karst(s, 0.12f, 0.2f, G - 0.14f, G, 0.55f);
  Karst(s, 0.8f, 0.36f, G - 0.42f, G, 0.15f);
  Karst(s, 0.3f, 0.26f, G - 0.32f, G, 0.2f);
  // The islands end at G, and the water starts there after they are drawn, which gives them a
  // level waterline. The shallows go over the water and the beach over the shallows, so these
  // three calls must keep their order.
  s.Water(G, Hex(0x1E9AB8), 0.45f);
  // The turquoise shallows, the white beach of the bay, long-tail boats moored.
  s.Fill(Paint::Vertical(G + 0.1f, Hex(0x3ED0D0), s.A, Hex(0x8AE8D8)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.3f}, {0.5f, G + 0.12f}, {1.05f, G + 0.2f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); }, 0.7f);
  s.Fill(s.Lit(Hex(0xF6F0E0)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.1f}, {0.4f, s.A - 0.15f}, {0.8f, s.A - 0.08f}, {1.05f, s.A - 0.12f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  BoatAt(s, Boat::Longtail, 0.5f, G + 0.3f, 0.16f, Hex(0x8A5A3A));
  BoatAt(s, Boat::Longtail, 0.72f, G + 0.4f, 0.2f, Hex(0x7A4A3A));
  BoatAt(s, Boat::Longtail, 0.22f, G + 0.2f, 0.1f, Hex(0x8A5A3A));
  TreeAt(s, Tree::Palm, 0.9f, s.A - 0.06f, 0.4f, Hex(0x3E8A44));
}

void Ayutthaya(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB8664A);
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.01f, 0.06f, 0.1f, Hex(0x5A8A4A), 0.5f);
  // The ruined prangs and chedis of Wat Chaiwatthanaram in weathered brick.
  Prang(s, 0.5f, G, 0.2f, 0.5f, brick, Hex(0xC88A6A));
  for (float x : {0.22f, 0.78f}) Prang(s, x, G + 0.01f, 0.11f, 0.3f, brick, Hex(0xC88A6A));
  for (float x : {0.08f, 0.36f, 0.64f, 0.92f}) Chedi(s, x, G + 0.02f, 0.08f, 0.2f, brick);
  s.Fill(s.Dark(brick), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Rect(s.rng.Range(0.05f, 0.95f), G - s.rng.Range(0.0f, 0.35f), s.rng.Range(0.05f, 0.95f) * 0 + s.rng.Range(0.05f, 0.95f) * 0 + 0.0f, 0.0f); }, 0.0f);
  // A row of seated Buddhas in saffron robes, and the head in the roots of a fig.
  Lawn(s, G + 0.02f, Hex(0x8AB060));
  for (int i = 0; i < 5; ++i) {
    // z is the size of one figure, and the body parts are shares of it, measured up from y. The
    // robe is filled separately after the body, as it crosses the chest on top of it.
    const float x = 0.14f + 0.08f * i, y = G + 0.16f, z = 0.07f;
    s.Fill(s.Front(Hex(0x8A7A70)), [&](Mask& m) { m.Ellipse(x, y - z * 0.2f, z * 0.45f, z * 0.22f); m.Poly({{x - z * 0.25f, y - z * 0.3f}, {x + z * 0.25f, y - z * 0.3f}, {x + z * 0.18f, y - z * 0.8f}, {x - z * 0.18f, y - z * 0.8f}}); m.Circle(x, y - z * 0.92f, z * 0.14f); });
    s.Fill(s.Front(Hex(0xF2A23A)), [&](Mask& m) { m.Poly({{x - z * 0.25f, y - z * 0.3f}, {x + z * 0.05f, y - z * 0.8f}, {x + z * 0.2f, y - z * 0.75f}, {x, y - z * 0.3f}}); });
  }
  const float hx = 0.76f, hy = s.A - 0.12f;
  s.Fill(s.Front(Hex(0x6A5A4A)), [&](Mask& m) {
    // Nine roots fan out towards the ground: they are 0.05 apart at the foot, 0.025 in the middle
    // and 0.012 at the top. They are painted before the head, so the face stays in front of them.
    for (int i = 0; i < 9; ++i) m.Polyline(Smooth({{hx - 0.2f + 0.05f * i, s.A + 0.01f}, {hx - 0.1f + 0.025f * i, hy - 0.02f}, {hx - 0.05f + 0.012f * i, hy - 0.25f}}, 4), 0.012f);
    m.Rect(hx - 0.06f, hy - 0.5f, hx + 0.02f, hy - 0.2f);
  });
  TreeAt(s, Tree::Round, hx - 0.02f, hy - 0.35f, 0.3f, Hex(0x3E7A3E));
  s.Fill(s.Front(Hex(0x9A8A80)), [&](Mask& m) { m.Ellipse(hx, hy - 0.02f, 0.045f, 0.055f); });
  s.Fill(s.Shade(Hex(0x9A8A80)), [&](Mask& m) { m.Rect(hx - 0.02f, hy - 0.03f, hx - 0.008f, hy - 0.025f); m.Rect(hx + 0.008f, hy - 0.03f, hx + 0.02f, hy - 0.025f); m.Rect(hx - 0.01f, hy + 0.015f, hx + 0.01f, hy + 0.02f); m.Ellipse(hx, hy - 0.07f, 0.04f, 0.02f); });
}

// ---- South Korea ----------------------------------------------------------------------------

// A Korean hall: stone base, red posts, painted brackets, the tiled roof with its lift.
void KoreanHall(Scene& s, float cx, float base, float w, float h, bool doubleRoof) {
  const Col stone = Hex(0xD8D0C0), red = Hex(0xB8403A), green = Hex(0x3A8A6A), tile = Hex(0x5A5E68);
  Box(s, cx - w * 0.55f, cx + w * 0.55f, base - h * 0.08f, base, stone);
  // The parts stack by shares of h: base up to 0.08, walls to 0.42, painted brackets to 0.48, with
  // the roof starting at 0.47 so that it overlaps them. A change to one level has to be carried
  // through those above it.
  Box(s, cx - w / 2, cx + w / 2, base - h * 0.42f, base - h * 0.08f, Hex(0xE8DCC4));
  // Seven posts mark six bays, since the loop includes both ends. The outer two are centred on the
  // wall's edges and so stick out by 0.012 w on each side.
  s.Fill(s.Front(red), [&](Mask& m) { for (int i = 0; i <= 6; ++i) m.Rect(cx - w / 2 + w * i / 6 - w * 0.012f, base - h * 0.42f, cx - w / 2 + w * i / 6 + w * 0.012f, base - h * 0.08f); });
  s.Fill(s.Front(green), [&](Mask& m) { m.Rect(cx - w / 2, base - h * 0.48f, cx + w / 2, base - h * 0.42f); });
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) { for (int i = 0; i < 12; ++i) m.Rect(cx - w / 2 + w * i / 12, base - h * 0.47f, cx - w / 2 + w * i / 12 + w * 0.03f, base - h * 0.43f); }, 0.7f);
  Roof(s, cx - w * 0.55f, cx + w * 0.55f, base - h * 0.47f, h * 0.3f, tile, RoofKind::Curved, w * 0.05f);
  if (doubleRoof) {
    // The upper wall is drawn over the lower roof, with its foot at 0.72 h. It is 0.7 w wide, and
    // its own roof spreads to 0.84 w so that it still overhangs.
    Box(s, cx - w * 0.35f, cx + w * 0.35f, base - h * 0.85f, base - h * 0.72f, Hex(0xE8DCC4));
    s.Fill(s.Front(green), [&](Mask& m) { m.Rect(cx - w * 0.35f, base - h * 0.88f, cx + w * 0.35f, base - h * 0.84f); });
    Roof(s, cx - w * 0.42f, cx + w * 0.42f, base - h * 0.87f, h * 0.25f, tile, RoofKind::Curved, w * 0.04f);
  }
}

void Gyeongbokgung(Scene& s) {
  const float G = s.G;
  // Bugaksan behind the palace.
  Range mtn;
  mtn.base = G - 0.05f;
  mtn.height = 0.26f;
  mtn.peaks = {{0.3f, 0.6f}, {0.55f, 1.0f}, {0.8f, 0.7f}};
  mtn.depth = 0.45f;
  mtn.rock = Hex(0x6A7A6A);
  Mountains(s, mtn);
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.04f, 0.04f, 0.07f, Hex(0x5A8A4A), 0.4f);
  KoreanHall(s, 0.5f, G + 0.02f, 0.56f, 0.44f, true);
  // The stone terraces with their balustrades, the courtyard's rough granite.
  s.Fill(s.Lit(Hex(0xE0D8C8)), [&](Mask& m) { m.Rect(0.12f, G + 0.02f, 0.88f, G + 0.05f); for (float x = 0.13f; x < 0.88f; x += 0.02f) m.Rect(x, G + 0.0f, x + 0.004f, G + 0.02f); m.Rect(0.12f, G - 0.002f, 0.88f, G + 0.004f); });
  Paving(s, G + 0.05f, Hex(0xC8C0B0));
  // Rank stones along the path, visitors in hanbok.
  s.Fill(s.Front(Hex(0xB8B0A0)), [&](Mask& m) { for (int i = 0; i < 5; ++i) { const float t = i / 5.f; m.Rect(0.3f - 0.1f * t, G + 0.1f + 0.3f * t, 0.31f - 0.1f * t + 0.01f, G + 0.08f + 0.3f * t); } });
  const Col hanbok[] = {Hex(0xE86A8A), Hex(0x5A8AD8), Hex(0xF2C23A)};
  for (int i = 0; i < 3; ++i) {
    // Each visitor stands 0.08 to the right of the one before and 0.02 lower, so the later ones
    // look nearer. Skirt, jacket and head are shares of z, stacked upwards from y.
    const float x = 0.62f + 0.08f * i, y = s.A - 0.12f + 0.02f * i, z = 0.1f;
    s.Fill(s.Front(hanbok[i]), [&](Mask& m) { m.Poly(Smooth({{x - z * 0.3f, y}, {x - z * 0.15f, y - z * 0.6f}, {x + z * 0.15f, y - z * 0.6f}, {x + z * 0.3f, y}}, 3)); });
    s.Fill(s.Front(Hex(0xF2F0EA)), [&](Mask& m) { m.Rect(x - z * 0.13f, y - z * 0.8f, x + z * 0.13f, y - z * 0.6f); });
    s.Fill(s.Front(Hex(0x2A2A2A)), [&](Mask& m) { m.Circle(x, y - z * 0.9f, z * 0.09f); });
  }
}

void NSeoulTower(Scene& s) {
  const float G = s.G;
  // Namsan's dark wooded hill, the tower on its top, the city all around.
  Skyline(s, -0.02f, 1.02f, G + 0.06f, 0.06f, 0.16f, 0.45f, true, 0.03f, 0.06f);
  const Pts hill = Smooth({{-0.05f, G + 0.1f}, {0.2f, G - 0.02f}, {0.45f, G - 0.08f}, {0.6f, G - 0.07f}, {0.85f, G + 0.02f}, {1.05f, G + 0.1f}, {1.05f, G + 0.2f}, {-0.05f, G + 0.2f}}, 4);
  s.Fill(s.Shade(Hex(0x2A4A3A)), [&](Mask& m) { m.Poly(hill); });
  Forest(s, Tree::Round, 0.1f, 0.9f, G + 0.02f, 0.04f, 0.06f, Hex(0x2A4A3A), 0.1f);
  const Col white = Hex(0xE8E8EC);
  // pod is the underside of the observation deck: the shaft ends there, the deck rises from it and
  // the mast starts 0.07 above. The foot at G - 0.06 lies a little below the hill's crest, so no
  // sky shows under the tower.
  const float cx = 0.52f, base = G - 0.06f, pod = G - 0.4f;
  s.Fill(s.Body(white, pod, base), [&](Mask& m) { m.Poly({{cx - 0.025f, base}, {cx + 0.025f, base}, {cx + 0.015f, pod}, {cx - 0.015f, pod}}); });
  s.Fill(s.Body(white, pod - 0.08f, pod), [&](Mask& m) {
    m.Poly({{cx - 0.03f, pod}, {cx + 0.03f, pod}, {cx + 0.045f, pod - 0.03f}, {cx + 0.04f, pod - 0.07f}, {cx - 0.04f, pod - 0.07f}, {cx - 0.045f, pod - 0.03f}});
  });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.042f, pod - 0.06f, cx + 0.042f, pod - 0.035f); });
  s.Fill(s.Body(white, 0.1f * s.A, pod - 0.07f), [&](Mask& m) {
    m.Poly({{cx - 0.008f, pod - 0.07f}, {cx + 0.008f, pod - 0.07f}, {cx + 0.004f, pod - 0.22f}, {cx - 0.004f, pod - 0.22f}});
    m.Rect(cx - 0.0015f, pod - 0.3f, cx + 0.0015f, pod - 0.22f);
  });
  s.Glow(Hex(0x6AA0FF), 0.55f, [&](Mask& m) { m.Ellipse(cx, pod - 0.05f, 0.1f, 0.08f, false, 0.06f); m.Poly({{cx - 0.02f, base}, {cx + 0.02f, base}, {cx + 0.01f, pod}, {cx - 0.01f, pod}}); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, pod - 0.3f, 0.003f); });
  // The lit city below, the Han river bridges.
  Land(s, G + 0.18f, Hex(0x24243A), Hex(0x14142A));
  // The lights grow with their distance below G, from a radius of about 0.0017 at the top of the
  // slope, so the near part of the city looks closer. The river painted next covers those that
  // fall beyond s.A - 0.14.
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 260; ++i) { const float y = G + 0.18f + s.rng.Range(0.0f, s.A - G - 0.18f); m.Circle(s.rng.Uniform(), y, 0.0012f + 0.003f * (y - G)); } }, 0.8f);
  s.Water(s.A - 0.14f, Hex(0x1E2A5A), 0.5f);
  Lights(s, {{-0.02f, s.A - 0.1f}, {1.02f, s.A - 0.12f}}, 30, Hex(0xFF8ACA), 0.003f);
}

void Bulguksa(Scene& s) {
  const float G = s.G;
  // The wooded mountain, maples in autumn red.
  Hills(s, G - 0.06f, 0.2f, 1.0f, 0.6f, Hex(0x7A8A4A), 0.4f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.06f, 0.06f, 0.1f, Hex(0xC8502E), 0.3f);
  // The great stone terrace with its double stairways (the bridges of Blue Clouds and White
  // Clouds), the halls on top.
  const Col stone = Hex(0xC8C0B0);
  s.Fill(s.Body(stone, G - 0.06f, G + 0.1f), [&](Mask& m) { m.Rect(-0.05f, G - 0.06f, 1.05f, G + 0.1f); });
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // An odd course number shifts the upright joints by 0.02, half their spacing. Above G the
    // number is negative and the remainder is -1, which shifts them to the left instead; with
    // joints 0.04 apart both shifts give the same pattern.
    for (float y = G - 0.05f; y < G + 0.1f; y += 0.015f) for (float x = -0.05f + (static_cast<int>((y - G) / 0.015f) % 2) * 0.02f; x < 1.05f; x += 0.04f) m.Rect(x, y, x + 0.002f, y + 0.015f);
    for (float y = G - 0.05f; y < G + 0.1f; y += 0.015f) m.Rect(-0.05f, y, 1.05f, y + 0.0015f);
  }, 0.4f);
  for (float x : {0.3f, 0.7f}) {
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Poly({{x - 0.05f, G + 0.1f}, {x + 0.05f, G + 0.1f}, {x + 0.03f, G - 0.06f}, {x - 0.03f, G - 0.06f}}); });
    // The twelve steps shrink by 0.0017 on each side as they climb, reaching a half width of about
    // 0.031. That follows the sloping sides of the stair, which narrows from 0.05 to 0.03.
    s.Fill(s.Shade(stone), [&](Mask& m) { for (int k = 0; k < 12; ++k) m.Rect(x - 0.05f + 0.0017f * k, G + 0.1f - 0.013f * k, x + 0.05f - 0.0017f * k, G + 0.1f - 0.013f * k + 0.002f); m.Ellipse(x, G + 0.1f, 0.03f, 0.03f); });
  }
  KoreanHall(s, 0.5f, G - 0.06f, 0.5f, 0.34f, false);
  KoreanHall(s, 0.12f, G - 0.06f, 0.2f, 0.2f, false);
  KoreanHall(s, 0.88f, G - 0.06f, 0.2f, 0.2f, false);
  // The path of stone and the maples framing it.
  Paving(s, G + 0.1f, Hex(0xD8D0C0));
  TreeAt(s, Tree::Round, 0.06f, s.A - 0.02f, 0.36f, Hex(0xD8482E));
  TreeAt(s, Tree::Round, 0.94f, s.A - 0.03f, 0.3f, Hex(0xE8902E));
  s.Fill(s.Lit(Hex(0xD8482E)), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Ellipse(s.rng.Uniform(), G + s.rng.Range(0.15f, 0.7f), 0.005f, 0.003f); }, 0.8f);
}

void Hallasan(Scene& s) {
  const float G = s.G;
  // The broad shield volcano of Jeju, its crater rim, snow in the gullies near the top.
  const Pts volcano = Smooth({{-0.05f, G + 0.02f}, {0.2f, G - 0.08f}, {0.35f, G - 0.2f}, {0.43f, G - 0.27f}, {0.48f, G - 0.26f}, {0.54f, G - 0.28f}, {0.6f, G - 0.26f}, {0.72f, G - 0.16f}, {0.9f, G - 0.06f}, {1.05f, G + 0.02f}}, 5);
  s.Fill(Paint::Vertical(G - 0.28f, s.Far(s.Front(Hex(0x6A7A6A)), 0.3f), G, s.Far(s.Front(Hex(0x4E7A4A)), 0.3f)), [&](Mask& m) { m.Poly(volcano); });
  Rims(s, volcano, s.Far(s.Lit(Hex(0x7A8A6A)), 0.25f), s.Far(s.Shade(Hex(0x5A6A5A)), 0.25f), 0.04f);
  Mask& shape = s.Borrow();
  shape.Poly(volcano);
  Mask& snow = s.Borrow();
  // The streaks start close together at the rim and fan out downhill: the first runs from x = 0.42
  // to 0.35 and the last from 0.62 to 0.67. The block of snow added next reaches above the summit
  // and is trimmed by the clip to the volcano's outline.
  for (int i = 0; i < 9; ++i) snow.Polyline(Jagged({0.42f + 0.025f * i, G - 0.26f}, {0.35f + 0.04f * i, G - 0.17f}, 0.1f, 3, s.rng), 0.006f);
  snow.Rect(0.42f, G - 0.3f, 0.62f, G - 0.25f);
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Lit(Hex(0xF2F6FA))), 0.85f);
  s.Release();
  s.Release();
  // Fields of rapeseed and the stone walls, tangerine trees, the sea far off.
  Land(s, G, Hex(0x7AA858), Hex(0x5A8A44));
  const Col yellow = Hex(0xF2D83A);
  for (int i = 0; i < 5; ++i) {
    // The edges of the fields spread out towards the viewer, at 0.04, 0.13, 0.28, 0.49 and 0.76
    // below G. Each field is filled right down to the bottom and the next one covers its lower
    // part, so they have to be drawn from far to near.
    const float y = G + 0.04f + 0.06f * i * (1 + i * 0.5f);
    s.Fill(s.Lit(i % 2 ? yellow : Hex(0x8AB858)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, y}, {0.4f, y - 0.01f}, {1.05f, y + 0.01f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 3)); });
    s.Fill(s.Front(Hex(0x3A3A40)), [&](Mask& m) { m.Polyline(Smooth({{-0.05f, y}, {0.4f, y - 0.01f}, {1.05f, y + 0.01f}}, 3), 0.003f + 0.001f * i); }, 0.6f);
  }
  Forest(s, Tree::Round, 0.6f, 1.05f, s.A - 0.06f, 0.14f, 0.2f, Hex(0x3E7A3E), 0.0f);
  // The fruit falls within x = 0.62 to 1.02, over the trees planted from 0.6 to 1.05 just before.
  // The two ranges belong together.
  s.Fill(s.Lit(Hex(0xF29A2E)), [&](Mask& m) { for (int i = 0; i < 24; ++i) m.Circle(0.62f + 0.4f * s.rng.Uniform(), s.A - 0.06f - s.rng.Range(0.04f, 0.16f), 0.007f); });
  // A dol hareubang, the stone grandfather of Jeju.
  const float hx = 0.2f, hy = s.A - 0.04f;
  s.Fill(s.Front(Hex(0x5A5A5A)), [&](Mask& m) { m.Poly(Smooth({{hx - 0.05f, hy}, {hx - 0.055f, hy - 0.15f}, {hx - 0.04f, hy - 0.2f}, {hx + 0.04f, hy - 0.2f}, {hx + 0.055f, hy - 0.15f}, {hx + 0.05f, hy}}, 3)); m.Ellipse(hx, hy - 0.23f, 0.045f, 0.02f); m.Rect(hx - 0.04f, hy - 0.26f, hx + 0.04f, hy - 0.22f); });
  s.Fill(s.Shade(Hex(0x5A5A5A)), [&](Mask& m) { m.Circle(hx - 0.02f, hy - 0.16f, 0.008f); m.Circle(hx + 0.02f, hy - 0.16f, 0.008f); m.Rect(hx - 0.04f, hy - 0.08f, hx + 0.04f, hy - 0.07f); });
}


// ---- Vietnam --------------------------------------------------------------------------------

void HaLongBay(Scene& s) {
  const float G = s.G;
  // Karst towers rising from the emerald bay, fading into the mist one behind another.
  const float towers[][4] = {{0.1f, 0.12f, 0.12f, 0.75f}, {0.32f, 0.1f, 0.16f, 0.7f}, {0.58f, 0.14f, 0.1f, 0.72f}, {0.86f, 0.12f, 0.14f, 0.68f},
                             {0.44f, 0.12f, 0.14f, 0.62f}, {0.2f, 0.16f, 0.2f, 0.45f}, {0.7f, 0.18f, 0.24f, 0.42f}, {0.5f, 0.2f, 0.3f, 0.3f},
                             {0.05f, 0.26f, 0.34f, 0.15f}, {0.9f, 0.3f, 0.3f, 0.1f}};
  for (const auto& t : towers) {
    Karst(s, t[0], t[1], G - t[2], G + 0.005f, t[3]);
    // A thin layer of mist follows each tower, so the early ones lie under many layers and the
    // last under one. This adds to the haze passed to Karst and separates the towers from one
    // another.
    s.Mist(G - 0.01f, 0.02f, 0.2f);
  }
  s.Water(G, Hex(0x2E8A8A), 0.55f);
  // Junks with their red ribbed sails.
  BoatAt(s, Boat::Junk, 0.55f, G + 0.16f, 0.16f, Hex(0xB8402E));
  BoatAt(s, Boat::Junk, 0.28f, G + 0.06f, 0.08f, Hex(0xB8402E));
  BoatAt(s, Boat::Junk, 0.8f, G + 0.3f, 0.22f, Hex(0xC84A2E));
  Birds(s, 0.4f, G - 0.45f, 4, 0.012f);
}

void HoiAn(Scene& s) {
  const float G = s.G;
  const Col yellow = Hex(0xE8B84A), roof = Hex(0x8A4A3A), wood = Hex(0x6A4030);
  // The old town's yellow houses along the Thu Bon, their tiled roofs, lanterns everywhere.
  float x = -0.04f;
  // The row ends when x passes the right side, not after a fixed number of houses. With widths of
  // 0.12 to 0.18 plus the gap, that takes between six and nine houses; i only chooses the wall
  // colour.
  for (int i = 0; x < 1.05f; ++i) {
    const float w = s.rng.Range(0.12f, 0.18f), h = s.rng.Range(0.14f, 0.2f);
    Box(s, x, x + w, G - h, G, i % 3 == 2 ? Hex(0xD8A040) : yellow);
    s.Fill(s.Front(wood), [&](Mask& m) { m.Rect(x + w * 0.1f, G - h * 0.4f, x + w * 0.9f, G); });
    WindowGrid(s, x + w * 0.15f, G - h * 0.9f, x + w * 0.85f, G - h * 0.55f, 3, 1, 0.4f, false, 0.9f);
    Roof(s, x, x + w, G - h, 0.04f, roof, RoofKind::Curved, 0.01f);
    // This second, lower roof hangs over the shop front. The wooden front reaches 0.4 h and the
    // eaves start at 0.42 h, just above it.
    Roof(s, x, x + w, G - h * 0.42f, 0.025f, roof, RoofKind::Curved, 0.015f);
    x += w + 0.004f;
  }
  // The Japanese covered bridge.
  const float bx = 0.72f;
  s.Fill(s.Front(Hex(0xC8603A)), [&](Mask& m) { m.Poly(Smooth({{bx - 0.14f, G + 0.05f}, {bx, G}, {bx + 0.14f, G + 0.05f}}, 5)); m.Rect(bx - 0.14f, G + 0.05f, bx + 0.14f, G + 0.07f); });
  Roof(s, bx - 0.12f, bx + 0.12f, G - 0.04f, 0.05f, roof, RoofKind::Curved, 0.01f);
  s.Fill(s.Front(Hex(0xC8603A)), [&](Mask& m) { m.Rect(bx - 0.12f, G - 0.04f, bx + 0.12f, G + 0.0f); });
  // The water starts 0.01 above the bottom of the bridge's deck and is drawn after it, so the
  // bridge seems to stand in the river.
  s.Water(G + 0.06f, Hex(0x1E2A4A), 0.55f);
  // Strings of silk lanterns, and floating candles on the river.
  const Col lanterns[] = {Hex(0xE8402E), Hex(0xF2B23A), Hex(0xD84AA8), Hex(0x4ABAE8), Hex(0xF28A2E)};
  for (int row = 0; row < 3; ++row) {
    const float y = G - 0.2f - 0.08f * row;
    const Pts line = Smooth({{-0.05f, y - 0.02f}, {0.5f, y + 0.04f}, {1.05f, y - 0.02f}}, 8);
    s.Fill(s.Dark(wood), [&](Mask& m) { m.Polyline(line, 0.0015f); });
    // Lanterns hang from every second point of the line, skipping the first two, so their number
    // depends on how finely the string is smoothed. Adding row to the colour index moves the
    // colours along by one on each string, so lanterns above one another differ.
    for (size_t i = 2; i < line.size(); i += 2) {
      const P p = line[i];
      const Col c = lanterns[(i / 2 + row) % 5];
      s.Glow(c, 0.6f, [&](Mask& m) { m.Ellipse(p.x, p.y + 0.02f, 0.03f, 0.03f, false, 0.02f); });
      s.Fill(s.Lit(c), [&](Mask& m) { m.Ellipse(p.x, p.y + 0.02f, 0.012f, 0.016f); });
    }
  }
  for (int i = 0; i < 8; ++i) {
    // The position is drawn before the mask is filled, as separate values, so x and y come from
    // s.rng in a fixed order. These candles are light alone, with no solid shape under the glow.
    const float cx = s.rng.Uniform(), cy = G + 0.1f + s.rng.Range(0.0f, 0.3f);
    s.Glow(lanterns[i % 5], 0.6f, [&](Mask& m) { m.Ellipse(cx, cy, 0.015f, 0.008f, false, 0.01f); });
  }
  BoatAt(s, Boat::Rowing, 0.3f, G + 0.3f, 0.16f, wood);
}

void OnePillarPagoda(Scene& s) {
  const float G = s.G;
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.02f, 0.1f, 0.16f, Hex(0x4E8A44), 0.35f);
  // The lotus pond, then the little temple on its one stone pillar.
  s.Water(G, Hex(0x3A7A6A), 0.6f);
  const float cx = 0.5f, base = G + 0.04f;
  const Col stone = Hex(0xB8B0A0), wood = Hex(0x8A3A2E), roof = Hex(0x6A4A3E);
  // The pillar is drawn after the water and reaches 0.05 below base, so its lower end appears to
  // stand in the pond. The bracket above it widens from 0.03 to 0.14 on each side to carry the
  // house.
  s.Fill(s.Round(stone, cx - 0.03f, cx + 0.03f), [&](Mask& m) { m.Rect(cx - 0.03f, base - 0.14f, cx + 0.03f, base + 0.05f); });
  s.Fill(s.Front(wood), [&](Mask& m) {
    m.Poly({{cx - 0.03f, base - 0.14f}, {cx - 0.14f, base - 0.18f}, {cx + 0.14f, base - 0.18f}, {cx + 0.03f, base - 0.14f}});
    for (float o : {-0.08f, 0.08f}) m.Line({cx, base - 0.13f}, {cx + o, base - 0.18f}, 0.005f);
  });
  Box(s, cx - 0.12f, cx + 0.12f, base - 0.3f, base - 0.18f, wood, 0.01f);
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) { m.Rect(cx - 0.12f, base - 0.3f, cx + 0.12f, base - 0.28f); });
  WindowGrid(s, cx - 0.1f, base - 0.27f, cx + 0.1f, base - 0.2f, 3, 1, 0.4f);
  Roof(s, cx - 0.14f, cx + 0.14f, base - 0.3f, 0.08f, roof, RoofKind::Curved, 0.03f);
  s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) {
    m.Polyline(Smooth({{cx - 0.03f, base - 0.38f}, {cx - 0.015f, base - 0.395f}, {cx, base - 0.39f}}, 2), 0.004f);
    m.Polyline(Smooth({{cx + 0.03f, base - 0.38f}, {cx + 0.015f, base - 0.395f}, {cx, base - 0.39f}}, 2), 0.004f);
    m.Circle(cx, base - 0.4f, 0.008f);
  });
  // Lotus leaves and flowers on the pond, steps down to it.
  for (int i = 0; i < 26; ++i) {
    // Leaves grow with their distance below G: z is about 0.023 for the farthest and 0.047 for the
    // nearest. Their height is 0.35 z, so they look as if they lie flat on the water.
    const float x = s.rng.Uniform(), y = G + 0.08f + s.rng.Range(0.0f, 0.6f), z = 0.02f + 0.04f * (y - G);
    // Leaves that would cover the foot of the pillar are left out. The test comes after the random
    // draws, so a skipped leaf uses up the same numbers and the leaves after it stay where they
    // were. Its flower, if it had one, is skipped too.
    if (std::abs(x - cx) < 0.06f && y < G + 0.12f) continue;
    s.Fill(s.Front(Hex(0x4E9A4A)), [&](Mask& m) { m.Ellipse(x, y, z, z * 0.35f); });
    if (i % 3 == 0) s.Fill(s.Lit(Hex(0xF2A8C0)), [&](Mask& m) { m.Poly(Smooth({{x - z * 0.3f, y - z * 0.2f}, {x - z * 0.25f, y - z * 0.6f}, {x, y - z * 0.85f}, {x + z * 0.25f, y - z * 0.6f}, {x + z * 0.3f, y - z * 0.2f}}, 3)); });
  }
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(0.4f, s.A - 0.08f, 0.6f, s.A + 0.01f); for (int k = 0; k < 3; ++k) m.Rect(0.38f - 0.02f * k, s.A - 0.06f + 0.025f * k, 0.62f + 0.02f * k, s.A - 0.055f + 0.025f * k); });
}

void GoldenBridgeDaNang(Scene& s) {
  const float G = s.G;
  // The Ba Na hills in the clouds.
  Range hills;
  hills.base = G + 0.05f;
  hills.height = 0.3f;
  hills.peaks = {{0.1f, 0.6f}, {0.35f, 0.9f}, {0.6f, 0.7f}, {0.85f, 1.0f}};
  hills.depth = 0.5f;
  hills.rock = Hex(0x4E7A5A);
  Mountains(s, hills);
  s.Mist(G - 0.05f, 0.04f, 0.55f);
  Forest(s, Tree::Jungle, -0.05f, 1.05f, G + 0.1f, 0.06f, 0.1f, Hex(0x3E7A44), 0.2f);
  Land(s, G + 0.1f, Hex(0x3E6A3E), Hex(0x2E5A34));
  // The golden walkway curving through the air, held up by two giant stone hands rising out
  // of the forest: the fingers behind the walkway, the thumbs in front of it.
  const Col gold = Hex(0xE8C050), stone = Hex(0x8A8478), moss = Hex(0x6A8A5A);
  const Pts path = Smooth({{-0.05f, G - 0.01f}, {0.2f, G - 0.03f}, {0.42f, G + 0.02f}, {0.62f, G + 0.05f}, {0.8f, G + 0.03f}, {1.05f, G - 0.03f}}, 6);
  auto deckAt = [&](float x) {
    // Finds the first stretch of the path that ends at or beyond x and interpolates between its
    // two ends. This needs the path to run from left to right. The 1e-4 floor prevents a division
    // by zero when two points share an x, and an x past the end gets the last height.
    for (size_t i = 1; i < path.size(); ++i)
      if (path[i].x >= x) return path[i - 1].y + (path[i].y - path[i - 1].y) * (x - path[i - 1].x) / std::max(1e-4f, path[i].x - path[i - 1].x);
    return path.back().y;
  };
  // z scales the palms, fingers and thumbs together. The forearms' lean and the shading widths are
  // plain numbers and don't follow it.
  const float hands[2] = {0.33f, 0.67f}, z = 1.35f;
  for (int h = 0; h < 2; ++h) {
    // The hand is hung from the deck's height at its own x, so it stays under the walkway if the
    // path is reshaped. side is -1 for the left hand and 1 for the right, and mirrors everything
    // that leans or bends.
    const float hx = hands[h], dy = deckAt(hx) + 0.012f, side = h == 0 ? -1.f : 1.f;
    // The forearm leaning out and down into the trees, then the palm under the deck.
    const Pts arm = {{hx - z * 0.065f, dy + z * 0.07f}, {hx + z * 0.065f, dy + z * 0.07f}, {hx + z * 0.075f + side * 0.14f, s.A + 0.01f}, {hx - z * 0.075f + side * 0.14f, s.A + 0.01f}};
    s.Fill(s.Round(stone, hx - 0.07f, hx + 0.07f + side * 0.1f), [&](Mask& m) { m.Poly(arm); });
    const Pts palm = Smooth({{hx - z * 0.085f, dy - z * 0.005f}, {hx + z * 0.085f, dy - z * 0.005f}, {hx + z * 0.07f, dy + z * 0.06f}, {hx + z * 0.04f, dy + z * 0.085f}, {hx - z * 0.04f, dy + z * 0.085f}, {hx - z * 0.07f, dy + z * 0.06f}}, 3);
    s.Fill(s.Round(stone, hx - 0.085f, hx + 0.085f), [&](Mask& m) { m.Poly(palm); });
    // Four fingers rising behind the walkway, a little apart, their tips bent inwards.
    for (int f = 0; f < 4; ++f) {
      // The fingers are spaced 0.04 z apart, centred on the palm. The comparison gives 1 for the
      // two middle ones, which makes them longer: about 0.115 against 0.095 at z = 1.35.
      const float fx = hx - side * (z * 0.06f - z * 0.04f * static_cast<float>(f)), len = z * 0.07f + z * 0.015f * static_cast<float>(f == 1 || f == 2);
      // The minus sign turns the tips towards the middle of the picture: to the right on the left
      // hand and to the left on the right hand.
      const float bend = -side * z * 0.012f;
      const Pts finger = Smooth({{fx - z * 0.016f, dy + z * 0.01f}, {fx - z * 0.015f + bend * 0.5f, dy - len * 0.6f}, {fx - z * 0.01f + bend, dy - len}, {fx + bend, dy - len - z * 0.01f}, {fx + z * 0.01f + bend, dy - len}, {fx + z * 0.015f + bend * 0.5f, dy - len * 0.6f}, {fx + z * 0.016f, dy + z * 0.01f}}, 3);
      s.Fill(s.Round(stone, fx - 0.016f, fx + 0.016f), [&](Mask& m) { m.Poly(finger); });
      s.Fill(s.Shade(stone), [&](Mask& m) { m.Line({fx - z * 0.012f, dy - len * 0.45f}, {fx + z * 0.012f, dy - len * 0.42f}, z * 0.0015f); }, 0.6f);
    }
    // Moss and cracks on the weathered stone.
    s.Fill(s.Front(moss), [&](Mask& m) {
      for (int i = 0; i < 18; ++i) {
        const float t = s.rng.Uniform();
        // The same t moves a patch down and outwards, so the moss follows the leaning forearm. Two
        // separate random values would scatter it beside the arm.
        m.Ellipse(hx + side * 0.12f * t + s.rng.Range(-0.05f, 0.05f), dy + 0.07f + (s.A - dy) * t, 0.012f, 0.007f);
      }
    }, 0.7f);
    s.Fill(s.Shade(stone), [&](Mask& m) { for (int i = 0; i < 3; ++i) m.Polyline(Jagged({hx + side * 0.02f * i, dy + 0.1f + 0.08f * i}, {hx + side * (0.04f + 0.03f * i), dy + 0.2f + 0.1f * i}, 0.2f, 3, s.rng), 0.0025f); }, 0.6f);
  }
  // The walkway is painted after both hands' arms, palms and fingers, and before the thumbs. That
  // order alone makes the hands seem to grip it, so the two loops over the hands can't be merged
  // into one.
  s.Fill(s.Lit(gold), [&](Mask& m) { m.Polyline(path, 0.026f); });
  s.Fill(s.Shade(gold), [&](Mask& m) { m.Polyline(Translate(path, 0, 0.014f), 0.006f); });
  s.Fill(s.Lit(Hex(0xF2E0A0)), [&](Mask& m) { m.Polyline(Translate(path, 0, -0.022f), 0.003f); for (size_t i = 0; i < path.size(); i += 2) m.Line(path[i], {path[i].x, path[i].y - 0.022f}, 0.0015f); });
  // The thumbs, in front of the walkway.
  for (int h = 0; h < 2; ++h) {
    // hx, dy and side are worked out exactly as in the first loop. They have to stay the same in
    // both places, or the thumb will come away from its palm.
    const float hx = hands[h], dy = deckAt(hx) + 0.012f, side = h == 0 ? -1.f : 1.f, tx = hx + side * z * 0.085f;
    const Pts thumb = Smooth({{tx - side * z * 0.03f, dy + z * 0.06f}, {tx + side * z * 0.005f, dy + z * 0.02f}, {tx + side * z * 0.006f, dy - z * 0.02f}, {tx - side * z * 0.004f, dy - z * 0.045f}, {tx - side * z * 0.02f, dy - z * 0.035f}, {tx - side * z * 0.018f, dy + 0.0f}, {tx - side * z * 0.05f, dy + z * 0.04f}}, 3);
    s.Fill(s.Round(stone, tx - 0.03f, tx + 0.03f), [&](Mask& m) { m.Poly(thumb); });
  }
  s.Mist(s.A - 0.2f, 0.12f, 0.45f);
  const Col people[] = {Hex(0xE84A4A), Hex(0x3A7AD0), Hex(0xF2F2F0), Hex(0xE8A02E)};
  for (int i = 0; i < 8; ++i) {
    // The people stand on points 4, 7 and so on up to 25, so the path must have at least 26
    // points. Removing control points or lowering the smoothing count can make this read past the
    // end.
    const P p = path[4 + i * 3];
    s.Fill(s.Front(people[i % 4]), [&](Mask& m) { m.Rect(p.x - 0.004f, p.y - 0.028f, p.x + 0.004f, p.y - 0.012f); m.Circle(p.x, p.y - 0.032f, 0.004f); });
  }
}

// ---- Cambodia -------------------------------------------------------------------------------

void AngkorWat(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x9A8A78);
  // The five lotus-bud towers, the galleries, the causeway; the reflecting pool with palms.
  const float base = G;
  Box(s, 0.06f, 0.94f, base - 0.08f, base, stone);
  // The arches start 0.01 inside the wall painted just before, so a margin of plain stone remains
  // around them. The upper gallery repeats the scheme, and its foot lies at the top of the lower
  // one.
  Arcade(s, 0.07f, 0.93f, base - 0.07f, base, 20, stone, 0.5f);
  Roof(s, 0.06f, 0.94f, base - 0.08f, 0.02f, Hex(0x7A6A5A), RoofKind::Hip);
  Box(s, 0.18f, 0.82f, base - 0.15f, base - 0.08f, stone);
  Arcade(s, 0.19f, 0.81f, base - 0.14f, base - 0.08f, 14, stone, 0.5f);
  for (float x : {0.2f, 0.8f}) Prang(s, x, base - 0.12f, 0.1f, 0.3f, stone, Hex(0xB8A890));
  for (float x : {0.33f, 0.67f}) Prang(s, x, base - 0.14f, 0.09f, 0.28f, stone, Hex(0xB8A890));
  // The central tower is drawn last, so it stands in front of the four others, and it is the
  // largest. Its foot lies at the top of the upper gallery, 0.15 above base.
  Prang(s, 0.5f, base - 0.15f, 0.14f, 0.42f, stone, Hex(0xB8A890));
  // The pool ends at G + 0.26, and the grass below starts at the same value. The lotus flowers are
  // scattered between G + 0.24 and G + 0.27, so they straddle this edge and have to move with it.
  s.Water(base, Hex(0x6A8AA0), 0.7f, G + 0.26f);
  s.Fill(s.Front(Hex(0x6A9A4A)), [&](Mask& m) { m.Rect(-0.05f, G + 0.26f, 1.05f, s.A + 0.01f); });
  Lawn(s, G + 0.26f, Hex(0x6A9A4A));
  for (float x : {0.08f, 0.18f, 0.86f}) TreeAt(s, Tree::Palm, x, G + 0.02f, s.rng.Range(0.22f, 0.28f), Hex(0x3E7A44));
  // Lotus flowers at the pond's edge, a monk in saffron.
  for (int i = 0; i < 20; ++i) s.Fill(s.Lit(Hex(0xF2A8C0)), [&](Mask& m) { const float x = s.rng.Uniform(), y = G + 0.24f + s.rng.Range(0.f, 0.03f); m.Poly(Smooth({{x - 0.008f, y}, {x - 0.006f, y - 0.012f}, {x, y - 0.018f}, {x + 0.006f, y - 0.012f}, {x + 0.008f, y}}, 2)); });
  s.Fill(s.Front(Hex(0xF28A2E)), [&](Mask& m) { m.Poly({{0.7f, s.A - 0.1f}, {0.76f, s.A - 0.1f}, {0.75f, s.A - 0.22f}, {0.71f, s.A - 0.22f}}); m.Circle(0.73f, s.A - 0.235f, 0.015f); });
}

void Bayon(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x8A8478);
  Forest(s, Tree::Jungle, -0.08f, 1.08f, G - 0.02f, 0.12f, 0.2f, Hex(0x4E7A44), 0.45f);
  // Towers crowded with huge calm faces, one looking out of each side.
  auto faceTower = [&](float x, float base, float w, float h, float depth) {
    // Haze is applied to the stone once, and the tower, the lit face and the dark features take
    // their colours from the result. A distant tower therefore fades as a whole.
    const Col c = s.Far(stone, depth);
    Prang(s, x, base, w, h, c, s.Far(Hex(0xA89A88), depth));
    const float fy = base - h * 0.4f, fw = w * 0.6f;
    s.Fill(s.Lit(c), [&](Mask& m) { m.Ellipse(x, fy, fw * 0.5f, fw * 0.62f); });
    s.Fill(s.Dark(c), [&](Mask& m) {
      m.Ellipse(x - fw * 0.2f, fy - fw * 0.12f, fw * 0.1f, fw * 0.03f);
      m.Ellipse(x + fw * 0.2f, fy - fw * 0.12f, fw * 0.1f, fw * 0.03f);
      m.Rect(x - fw * 0.04f, fy - fw * 0.08f, x + fw * 0.04f, fy + fw * 0.12f);
      // The middle of the mouth lies lower than its corners, since y grows downwards, which gives
      // the faces their faint smile.
      m.Polyline(Smooth({{x - fw * 0.18f, fy + fw * 0.25f}, {x, fy + fw * 0.3f}, {x + fw * 0.18f, fy + fw * 0.25f}}, 3), fw * 0.04f);
    }, 0.7f);
  };
  faceTower(0.15f, G + 0.02f, 0.16f, 0.3f, 0.3f);
  faceTower(0.85f, G + 0.02f, 0.16f, 0.3f, 0.3f);
  faceTower(0.32f, G + 0.06f, 0.2f, 0.4f, 0.1f);
  faceTower(0.68f, G + 0.06f, 0.2f, 0.4f, 0.1f);
  // The towers run from the hazy outer pair to the clear central one, each pair set lower and
  // larger than the last, so nearer ones overlap those behind. The central foot lies at G + 0.1,
  // where the terrace begins.
  faceTower(0.5f, G + 0.1f, 0.26f, 0.56f, 0.0f);
  // The terraces and galleries of the base, fallen stones in front.
  Box(s, -0.05f, 1.05f, G + 0.1f, G + 0.2f, stone);
  Arcade(s, -0.04f, 1.04f, G + 0.11f, G + 0.2f, 14, stone, 0.5f);
  Paving(s, G + 0.2f, Hex(0x9A9484));
  for (int i = 0; i < 6; ++i) {
    // y is the line on which the stone rests and r its half width. The upper corners are pulled in
    // and set at slightly different heights, so it looks like a tumbled block.
    const float x = s.rng.Range(0.05f, 0.95f), y = s.A - s.rng.Range(0.0f, 0.25f), r = s.rng.Range(0.03f, 0.06f);
    Rock(s, {{x - r, y}, {x - r * 0.9f, y - r * 0.8f}, {x + r * 0.8f, y - r * 0.9f}, {x + r, y}}, stone, 1);
  }
}

void TaProhm(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x8A8A7A);
  Forest(s, Tree::Jungle, -0.08f, 1.08f, G - 0.1f, 0.15f, 0.25f, Hex(0x3E6A3E), 0.4f);
  // The ruined gallery and its doorway, a silk-cotton tree growing over it all.
  Box(s, 0.1f, 0.9f, G - 0.16f, G + 0.08f, stone, 0.02f);
  Prang(s, 0.5f, G - 0.14f, 0.2f, 0.2f, stone, Hex(0x9A9A88));
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(0.44f, G - 0.06f, 0.56f, G + 0.08f); m.Poly({{0.44f, G - 0.06f}, {0.5f, G - 0.12f}, {0.56f, G - 0.06f}}); });
  s.Fill(s.Front(Hex(0x5A8A5A)), [&](Mask& m) { for (int i = 0; i < 40; ++i) m.Ellipse(0.1f + 0.8f * s.rng.Uniform(), G - 0.16f + 0.24f * s.rng.Uniform(), 0.012f, 0.006f); }, 0.6f);
  // The tree: a pale trunk rising from the top of the gallery to its crown high above, its
  // fat roots pouring down over the stones like wax.
  const Col bark = Hex(0xC8C0B0), leaf = Hex(0x3E6A3E);
  // tb lies 0.01 above the gallery's top edge. The trunk starts at tb + 0.01, exactly on that
  // edge, while the roots begin slightly higher and so overlap the trunk's foot.
  const float tx = 0.6f, tb = G - 0.17f;
  s.Fill(s.Far(s.Front(leaf), 0.15f), [&](Mask& m) {
    // The sine gives the clumps uneven heights without using s.rng, so the crown keeps the same
    // shape and the random sequence is left alone. It comes before the trunk, whose forked top is
    // then drawn over the leaves.
    for (int i = 0; i < 9; ++i) m.Ellipse(0.3f + 0.08f * i, G - 0.6f + 0.04f * std::sin(static_cast<float>(i) * 1.7f), 0.1f, 0.07f);
  });
  s.Fill(s.Far(s.Lit(leaf), 0.15f), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Ellipse(0.34f + 0.1f * i, G - 0.64f, 0.06f, 0.035f); }, 0.6f);
  s.Fill(s.Round(bark, tx - 0.07f, tx + 0.07f), [&](Mask& m) {
    m.Poly(Smooth({{tx - 0.07f, tb + 0.01f}, {tx - 0.05f, tb - 0.12f}, {tx - 0.035f, G - 0.45f}, {tx - 0.05f, G - 0.58f}, {tx - 0.01f, G - 0.56f}, {tx + 0.02f, G - 0.6f}, {tx + 0.04f, G - 0.56f}, {tx + 0.035f, G - 0.45f}, {tx + 0.05f, tb - 0.12f}, {tx + 0.08f, tb + 0.01f}}, 4));
  });
  for (int i = 0; i < 8; ++i) {
    // The roots start side by side across the trunk's foot. out spreads them: the first four, with
    // u below 0.45, go left and the others right, by at most 0.27 and 0.33. The random factor
    // makes the spread irregular.
    const float u = static_cast<float>(i) / 7, sx = tx - 0.06f + 0.13f * u, out = (u - 0.45f) * s.rng.Range(0.3f, 0.6f);
    const float ey = G + 0.08f - s.rng.Range(0.f, 0.03f), w = s.rng.Range(0.016f, 0.028f);
    const Pts spine = Smooth({{sx, tb - 0.01f}, {sx + out * 0.4f, tb + 0.02f}, {sx + out * 0.8f, (tb + ey) / 2}, {sx + out, ey}}, 6);
    // Outline the root: wide where it leaves the trunk, thin at the foot.
    Pts root;
    for (size_t k = 0; k < spine.size(); ++k) {
      const float t = static_cast<float>(k) / static_cast<float>(spine.size() - 1);
      // The half width shrinks from w at the trunk to 0.3 w at the foot. The left edge is laid
      // from top to bottom and the loop that follows brings the right edge back up, so the outline
      // closes without crossing. The division needs a spine of at least two points.
      root.push_back({spine[k].x - w * (1 - 0.7f * t), spine[k].y});
    }
    for (size_t k = spine.size(); k-- > 0;) {
      const float t = static_cast<float>(k) / static_cast<float>(spine.size() - 1);
      root.push_back({spine[k].x + w * (1 - 0.7f * t), spine[k].y});
    }
    s.Fill(s.Round(bark, sx + out - w, sx + out + w), [&](Mask& m) { m.Poly(root); });
  }
  // The ground starts at the gallery's foot, G + 0.08. The roots end there or up to 0.03 above, so
  // they seem to run into the earth.
  Land(s, G + 0.08f, Hex(0x6A7A58), Hex(0x4E5E44));
  for (int i = 0; i < 7; ++i) {
    const float x = s.rng.Range(0.05f, 0.95f), y = s.A - s.rng.Range(0.0f, 0.3f), r = s.rng.Range(0.03f, 0.07f);
    Rock(s, {{x - r, y}, {x - r * 0.9f, y - r * 0.7f}, {x + r * 0.8f, y - r * 0.8f}, {x + r, y}}, stone, 1);
    // The moss is placed at 0.75 r, near the top of the rock just drawn, and is painted right
    // after it. A later rock may cover it, as it would if it lay in front.
    s.Fill(s.Front(Hex(0x5A8A4A)), [&](Mask& m) { m.Ellipse(x, y - r * 0.75f, r * 0.7f, r * 0.15f); }, 0.6f);
  }
  s.Glow(Hex(0xFFF4D0), 0.15f, [&](Mask& m) { m.Poly({{0.7f, -0.05f}, {0.85f, -0.05f}, {0.5f, G + 0.1f}, {0.35f, G + 0.1f}}); });
}

void RoyalPalacePhnomPenh(Scene& s) {
  const float G = s.G;
  const Col gold = Hex(0xE8B840), yellow = Hex(0xF2D070), white = Hex(0xF2EEE6), orange = Hex(0xD8702E);
  // The Throne Hall: a spire over tiered roofs, golden in the floodlights.
  const float base = G;
  Box(s, 0.2f, 0.8f, base - 0.12f, base, white, 0.015f);
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float x = 0.22f; x < 0.8f; x += 0.05f) m.Rect(x, base - 0.12f, x + 0.01f, base); });
  WindowGrid(s, 0.22f, base - 0.1f, 0.78f, base - 0.03f, 10, 1, 0.35f, true, 0.9f);
  ThaiRoof(s, 0.5f, base - 0.12f, 0.66f, 0.14f, orange, gold, 3);
  // The main roof's ridge is about 0.288 above base, so this block from 0.24 to 0.34 stands across
  // it and carries the spire, which rises from 0.34 to 0.6.
  Box(s, 0.46f, 0.54f, base - 0.34f, base - 0.24f, yellow);
  Chedi(s, 0.5f, base - 0.34f, 0.08f, 0.26f, gold);
  for (float x : {0.08f, 0.92f}) {
    Box(s, x - 0.06f, x + 0.06f, base - 0.08f, base, white);
    ThaiRoof(s, x, base - 0.08f, 0.16f, 0.08f, orange, gold, 2);
  }
  s.Glow(Hex(0xFFD890), 0.45f, [&](Mask& m) { m.Ellipse(0.5f, base - 0.2f, 0.45f, 0.3f, false, 0.2f); });
  // The lawn, frangipani trees, a lit path, the lines of lights along the roofs.
  Lawn(s, base, Hex(0x3A5A3A));
  // The lights run along the eaves of the main roof: a width of 0.66 around 0.5 gives the ends
  // 0.17 and 0.83. The second row climbs the lower part of the spire. Both follow the sizes used
  // above and need to be moved with them.
  Lights(s, {{0.17f, base - 0.12f}, {0.83f, base - 0.12f}}, 24, Hex(0xFFF0C0), 0.0025f);
  Lights(s, {{0.5f, base - 0.5f}, {0.5f, base - 0.34f}}, 8, Hex(0xFFF0C0), 0.002f);
  s.Fill(s.Front(Hex(0xC8B8A0)), [&](Mask& m) { m.Poly({{0.46f, base}, {0.54f, base}, {0.7f, s.A + 0.01f}, {0.3f, s.A + 0.01f}}); });
  Forest(s, Tree::Round, -0.05f, 0.25f, s.A - 0.05f, 0.18f, 0.26f, Hex(0x2A4A34), 0.0f);
  Forest(s, Tree::Round, 0.75f, 1.05f, s.A - 0.05f, 0.18f, 0.26f, Hex(0x2A4A34), 0.0f);
  // A first random draw chooses the left or the right quarter of the picture, which keeps the
  // blossoms over the two groups of trees and off the path between them.
  s.Fill(s.Lit(white), [&](Mask& m) { for (int i = 0; i < 20; ++i) m.Circle(s.rng.Uniform() < 0.5f ? s.rng.Range(0.0f, 0.25f) : s.rng.Range(0.75f, 1.0f), s.A - s.rng.Range(0.15f, 0.28f), 0.006f); });
}

}  // namespace

// Adds one entry per scene to d, pairing a list of settings with the function that paints it.
// Assigning through d[key] replaces an entry that already has that key. The painters are in the
// unnamed namespace, so other source files can't call them by name. Each list starts with a time
// of day, and colours such as the dark lawns and strings of lights in the night scenes are chosen
// to suit it, so changing the time means looking at the painter as well.
void AddAsia(Drawings& d) {
  d["mount_fuji"] = {{Time::Morning, 0.82f, 0.14f, 0.58f, 1, 0.4f}, MountFuji};
  d["tokyo_tower"] = {{Time::Night, 0.2f, 0.14f, 0.64f, 1, 0.2f}, TokyoTower};
  d["fushimi_inari"] = {{Time::Morning, 0.8f, 0.1f, 0.5f, 0, 0.4f}, FushimiInari};
  d["himeji_castle"] = {{Time::Noon, 0.22f, 0.13f, 0.6f, 2, 0.2f}, HimejiCastle};
  d["great_wall"] = {{Time::Golden, 0.78f, 0.16f, 0.5f, 2, 0.45f}, GreatWall};
  d["forbidden_city"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 1, 0.3f}, ForbiddenCity};
  d["temple_of_heaven"] = {{Time::Noon, 0.22f, 0.12f, 0.62f, 2, 0.2f}, TempleOfHeaven};
  d["oriental_pearl_tower"] = {{Time::Night, 0.8f, 0.12f, 0.62f, 1, 0.2f}, OrientalPearlTower};
  d["wat_arun"] = {{Time::Night, 0.2f, 0.14f, 0.64f, 1, 0.2f}, WatArun};
  d["grand_palace_bangkok"] = {{Time::Noon, 0.8f, 0.12f, 0.6f, 2, 0.2f}, GrandPalaceBangkok};
  d["phi_phi_islands"] = {{Time::Noon, 0.22f, 0.12f, 0.56f, 2, 0.2f}, PhiPhiIslands};
  d["ayutthaya"] = {{Time::Golden, 0.8f, 0.18f, 0.58f, 2, 0.3f}, Ayutthaya};
  d["gyeongbokgung"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 2, 0.3f}, Gyeongbokgung};
  d["n_seoul_tower"] = {{Time::Night, 0.2f, 0.14f, 0.6f, 1, 0.2f}, NSeoulTower};
  d["bulguksa"] = {{Time::Golden, 0.22f, 0.16f, 0.58f, 1, 0.3f}, Bulguksa};
  d["hallasan"] = {{Time::Morning, 0.8f, 0.13f, 0.56f, 2, 0.3f}, Hallasan};
  d["ha_long_bay"] = {{Time::Morning, 0.78f, 0.15f, 0.56f, 1, 0.5f}, HaLongBay};
  d["hoi_an"] = {{Time::Night, 0.8f, 0.13f, 0.6f, 1, 0.2f}, HoiAn};
  d["one_pillar_pagoda"] = {{Time::Morning, 0.22f, 0.14f, 0.56f, 2, 0.3f}, OnePillarPagoda};
  d["golden_bridge_da_nang"] = {{Time::Morning, 0.8f, 0.13f, 0.54f, 2, 0.5f}, GoldenBridgeDaNang};
  d["angkor_wat"] = {{Time::Dawn, 0.5f, 0.34f, 0.54f, 1, 0.4f}, AngkorWat};
  d["bayon"] = {{Time::Morning, 0.8f, 0.12f, 0.5f, 1, 0.3f}, Bayon};
  d["ta_prohm"] = {{Time::Morning, 0.78f, 0.1f, 0.6f, 0, 0.4f}, TaProhm};
  d["royal_palace_phnom_penh"] = {{Time::Night, 0.8f, 0.13f, 0.62f, 1, 0.2f}, RoyalPalacePhnomPenh};
}

}  // namespace wf::levelgen::paint
