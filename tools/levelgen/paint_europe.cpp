// Western and southern Europe: France, Italy, the United Kingdom, Ireland, Spain, Portugal,
// Germany, the Netherlands, Greece and Croatia.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// Paris roofs: pale stone fronts under grey-blue mansards with chimneys.
void ParisRoofs(Scene& s, float x0, float x1, float base, float hmin, float hmax, float depth) {
  // Y grows downward here, so base is the foot of the row and base - h the eaves of a block. Wall
  // and roof colours both pass through s.Far with the caller's depth, so a block's front and its
  // mansard recede by the same amount.
  const Col stone = Hex(0xE6D6B8), zinc = Hex(0x7C8AA0);
  // The loop header has no step because each block moves x on by its own random width at the end
  // of the body. The width is at least 0.06, so the loop ends, and the last block may run past x1.
  // Callers pass 1.05 as x1, which keeps that ragged end outside the 0 to 1 picture width.
  for (float x = x0; x < x1;) {
    // Width is drawn before height. Both come from the scene's generator, so adding, removing or
    // swapping a draw here changes every random value taken later in the same scene.
    const float w = s.rng.Range(0.06f, 0.11f), h = s.rng.Range(hmin, hmax);
    // The wall runs 0.003 below base, so a hairline gap can't open between it and whatever is
    // painted from base downward.
    s.Fill(s.Far(s.Front(stone), depth), [&](Mask& m) { m.Rect(x, base - h, x + w, base + 0.003f); });
    s.Fill(s.Far(s.Front(zinc), depth), [&](Mask& m) {
      // The eaves overhang the wall by 0.002 on each side, and the upper edge, 0.022 higher, is
      // drawn in by 0.01 from each wall. On the narrowest block, 0.06 wide, that leaves a flat top
      // of 0.04.
      m.Poly({{x - 0.002f, base - h}, {x + w + 0.002f, base - h}, {x + w - 0.01f, base - h - 0.022f}, {x + 0.01f, base - h - 0.022f}});
      // The two chimneys start at 25% and 70% of the width. For a block 0.08 wide that is x + 0.02
      // and x + 0.056. Their feet at 0.015 above the eaves are inside the roof shape, and they
      // stand 0.01 clear of its 0.022 top.
      for (int c = 0; c < 2; ++c) m.Rect(x + w * (0.25f + 0.45f * c), base - h - 0.032f, x + w * (0.25f + 0.45f * c) + 0.007f, base - h - 0.015f);
    });
    // Window counts follow the block's size. A width of 0.06 gives 3 columns and 0.11 gives 6; a
    // height of 0.03 gives 1 row and 0.06 gives 2. The std::max keeps at least one row when a
    // caller asks for blocks lower than 0.022.
    WindowGrid(s, x + 0.006f, base - h + 0.01f, x + w - 0.006f, base - 0.008f, static_cast<int>(w / 0.017f),
               std::max(1, static_cast<int>(h / 0.022f)), 0.35f, false, 0.6f);
    x += w;
  }
}

// Painted from back to front: roofs, beams, halo, the iron silhouette with its texture, then the
// ground, trees, river and boat, which cover the tower's feet. All tower measures are fractions of
// H counted up from B, so the tower rescales when G or the tip T moves, while its half widths are
// fixed numbers around cx.
void EiffelTower(Scene& s) {
  const float G = s.G;
  ParisRoofs(s, -0.05f, 1.05f, G - 0.01f, 0.03f, 0.06f, 0.55f);
  // Search beams from the top.
  const float cx = 0.5f, B = G - 0.04f, T = 0.2f * s.A, H = B - T;
  // Both beams start just under the tip and leave the picture at x = -0.2 and 1.2, one rising and
  // one sinking slightly. They come before the tower is filled, so the iron covers the point where
  // they meet.
  s.Glow(Hex(0xFFF0C8), 0.12f, [&](Mask& m) {
    m.Poly({{cx, T + 0.01f}, {-0.2f, T - 0.22f}, {-0.2f, T - 0.12f}});
    m.Poly({{cx, T + 0.01f}, {1.2f, T + 0.05f}, {1.2f, T + 0.15f}});
  });
  const Col iron = Hex(0xB8782E);
  // The outline: four legs seen as two, the great arch, the platforms, the spire.
  auto half = [&](float side) {
    // The points climb from the foot to 93% of the height, while the half width shrinks from 0.16
    // to 0.008. The side factor mirrors them about cx: -1 gives the left edge and 1 the right one.
    return Pts{{cx + side * 0.16f, B},          {cx + side * 0.115f, B - H * 0.1f}, {cx + side * 0.08f, B - H * 0.19f},
               {cx + side * 0.052f, B - H * 0.32f}, {cx + side * 0.04f, B - H * 0.39f}, {cx + side * 0.024f, B - H * 0.6f},
               {cx + side * 0.013f, B - H * 0.85f}, {cx + side * 0.008f, B - H * 0.93f}};
  };
  Pts outline = half(-1);
  Pts right = half(1);
  // The left edge runs upward, so the right one is appended backwards, from top to foot. That
  // gives one closed ring; appended in its own order, the outline would jump from the top to the
  // opposite foot and cross itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) outline.push_back(*it);
  Mask& tower = s.Borrow();
  tower.Poly(outline);
  // The great arch and the openings between the legs.
  tower.Poly(Smooth({{cx - 0.1f, B + 0.001f}, {cx - 0.085f, B - H * 0.07f}, {cx - 0.05f, B - H * 0.125f}, {cx, B - H * 0.14f},
                     {cx + 0.05f, B - H * 0.125f}, {cx + 0.085f, B - H * 0.07f}, {cx + 0.1f, B + 0.001f}},
                    5),
             true);
  // The final true takes the shape out of the mask instead of adding it. The openings therefore
  // have to be cut before the tower is filled, and the roofs and the halo painted earlier show
  // through them.
  tower.Poly({{cx - 0.032f, B - H * 0.2f}, {cx + 0.032f, B - H * 0.2f}, {cx + 0.018f, B - H * 0.31f}, {cx, B - H * 0.33f},
              {cx - 0.018f, B - H * 0.31f}},
             true);
  // This slit runs from 41% to 56% of the height and is at most 0.014 to either side of cx. The
  // tower is still more than 0.024 to either side there, so an iron rim remains all round the
  // opening.
  tower.Poly({{cx - 0.014f, B - H * 0.41f}, {cx + 0.014f, B - H * 0.41f}, {cx, B - H * 0.56f}}, true);
  // The halo is laid down before the iron is filled, so it lights the sky around the tower and the
  // openings without washing out the metal. It is more than twice as strong at night.
  s.Glow(Hex(0xFFC870), s.night ? 0.45f : 0.2f, [&](Mask& m) { m.Ellipse(cx, B - H * 0.4f, 0.22f, H * 0.55f, false, 0.15f); });
  s.canvas.Fill(tower, s.Body(iron, T, B));
  // The lattice: a cross-hatch of lighter struts inside the legs.
  Mask& lattice = s.Borrow();
  // Each strut shifts 0.4 sideways while it climbs 0.88. The start points therefore reach far
  // beyond both feet: the upper part of the tower is crossed by struts that begin well outside it.
  for (float d = -1.2f; d < 1.2f; d += 0.018f) {
    lattice.Line({cx + d, B}, {cx + d + 0.4f, B - 0.4f * 2.2f}, 0.0018f);
    lattice.Line({cx + d, B}, {cx + d - 0.4f, B - 0.4f * 2.2f}, 0.0018f);
  }
  // Clipping has to come before the fill. The struts span the whole picture, and without this step
  // the cross-hatch would cover the sky and roofs too.
  lattice.Within(tower);
  s.canvas.Fill(lattice, Paint::Flat(s.Lit(iron)), 0.55f);
  // The lit side of each leg.
  Mask& side = s.Borrow();
  // The sign of s.lightX chooses the left or right edge here, because half multiplies its offsets
  // by whatever it is given.
  Pts litEdge = half(s.lightX);
  Pts inner;
  // The inner edge pulls each point 28% of the way towards cx. An edge point 0.16 from the centre
  // gets a partner at 0.1152, so the lit band is broad at the feet and thins out with the tower.
  for (const P& p : litEdge) inner.push_back({cx + (p.x - cx) * 0.72f, p.y});
  Pts band = litEdge;
  // As with the outline, the second edge is added in reverse so that the band closes without
  // crossing itself. The band also spans the cut openings, which is why it is clipped to the tower
  // before filling.
  for (auto it = inner.rbegin(); it != inner.rend(); ++it) band.push_back(*it);
  side.Poly(band);
  side.Within(tower);
  s.canvas.Fill(side, Paint::Flat(s.Lit(iron)), 0.6f);
  s.Release();
  s.Release();
  s.Release();
  // Platforms and the top.
  s.Fill(s.Lit(iron), [&](Mask& m) {
    // The platforms are wider than the legs behind them, so they stand out as ledges. The lowest
    // reaches 0.092 from the centre where the leg edge is about 0.08, and the next reaches 0.05
    // where it is about 0.04.
    m.Rect(cx - 0.092f, B - H * 0.195f, cx + 0.092f, B - H * 0.178f);
    m.Rect(cx - 0.05f, B - H * 0.395f, cx + 0.05f, B - H * 0.382f);
    m.Rect(cx - 0.016f, B - H * 0.935f, cx + 0.016f, B - H * 0.905f);
    // The mast starts inside the top platform and ends at B - H, which is exactly T, the tip
    // height that the beams were aimed from.
    m.Rect(cx - 0.004f, B - H * 1.0f, cx + 0.004f, B - H * 0.93f);
  });
  s.Fill(s.Window(), [&](Mask& m) {
    // The row of lit windows lies between 0.182 and 0.192 of H, inside the lowest platform's band
    // of 0.178 to 0.195. If that platform moves, these fractions have to move with it.
    for (int i = 0; i < 9; ++i) m.Rect(cx - 0.085f + 0.019f * i, B - H * 0.192f, cx - 0.08f + 0.019f * i, B - H * 0.182f);
  });
  // Sparkles running over the iron.
  if (s.night) {
    Mask& sp = s.Borrow();
    for (int i = 0; i < 140; ++i) {
      const float y = B - H * s.rng.Uniform() * 0.95f;
      const float t = (B - y) / H;
      // The sideways spread shrinks with the square of the height, roughly following the curve of
      // the legs: 0.17 at the foot, 0.05 halfway up and about 0.01 near the top.
      const float w = 0.16f * (1 - t) * (1 - t) + 0.01f;
      const float x = cx + s.rng.Range(-w, w);
      sp.Circle(x, y, s.rng.Range(0.0012f, 0.0025f));
    }
    sp.Within(tower);
    s.canvas.Fill(sp, Paint::Flat(Hex(0xFFFFF4)), 0.9f);
    s.Release();
  }
  s.Release();
  // The Seine below the Trocadero, its quay and a bateau-mouche.
  Land(s, G - 0.012f, Hex(0x4A4E6A), Hex(0x3A3E58), G + 0.04f);
  // The two groups of trees leave x from 0.3 to 0.7 open. The feet stand at 0.34 and 0.66, so the
  // trees frame the tower and don't hide its legs.
  Forest(s, Tree::Round, -0.05f, 0.3f, G + 0.01f, 0.05f, 0.07f, Hex(0x3A5A3A), 0.2f);
  Forest(s, Tree::Round, 0.7f, 1.05f, G + 0.01f, 0.05f, 0.07f, Hex(0x3A5A3A), 0.2f);
  s.Water(G + 0.04f, Hex(0x3A5A8A), 0.6f);
  BoatAt(s, Boat::Ferry, 0.3f, G + 0.12f, 0.1f, Hex(0xD8D8D0));
  Lights(s, {{-0.02f, G + 0.036f}, {1.02f, G + 0.036f}}, 30, Hex(0xFFD08A), 0.0018f);
}

// The palace is painted first, then the courtyard, then the pyramid in front of it. The water and
// the paving come last, each covering the lower part of what was laid before. The pyramid's frame
// is drawn as full lines and trimmed to the glass afterwards.
void Louvre(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE4D3B4), slate = Hex(0x6E7A90);
  // The palace: a long front with pavilions and mansards all across.
  const float top = G - 0.17f;
  Box(s, -0.05f, 1.05f, top, G, stone);
  WindowGrid(s, -0.04f, top + 0.02f, 1.04f, G - 0.02f, 36, 3, 0.35f, true);
  s.Fill(s.Front(slate), [&](Mask& m) { m.Poly({{-0.05f, top}, {1.05f, top}, {1.05f, top - 0.035f}, {-0.05f, top - 0.035f}}); });
  // The three pavilions repeat the front's stone 0.03 higher, and each has its own roof, windows
  // and columns. They are painted over the long wall, so they read as parts that step forward.
  for (float px : {0.08f, 0.5f, 0.92f}) {
    Box(s, px - 0.07f, px + 0.07f, top - 0.03f, G, stone);
    Roof(s, px - 0.07f, px + 0.07f, top - 0.03f, 0.08f, slate, RoofKind::Mansard);
    WindowGrid(s, px - 0.06f, top, px + 0.06f, G - 0.02f, 4, 3, 0.35f, true);
    Colonnade(s, px - 0.05f, px + 0.05f, top + 0.07f, 0.06f, 4, 0.008f, stone);
  }
  s.Fill(s.Dark(slate), [&](Mask& m) {
    for (float x = -0.04f; x < 1.04f; x += 0.03f) m.Rect(x, top - 0.03f, x + 0.01f, top - 0.012f);
  }, 0.5f);
  // The courtyard: pale paving, then the basins that mirror the pyramid.
  Land(s, G, Hex(0xE8E0D0), Hex(0xD2C8B4), G + 0.06f);
  // The glass pyramid.
  const float cx = 0.5f, base = G + 0.045f, w = 0.56f, h = 0.34f;
  const Col glass = Hex(0x9CB8D0);
  // The corner f makes the pyramid appear turned: it is 0.0448 right of the centre and 0.012 below
  // the base line. The left face is therefore the wider one, about 0.325 across against 0.235 for
  // the right.
  const P apex{cx, base - h}, l{cx - w / 2, base}, r{cx + w / 2, base}, f{cx + w * 0.08f, base + 0.012f};
  const bool litRight = s.lightX > 0;
  s.Fill(Paint::Vertical(base - h, s.Shade(glass), base, s.Front(glass)), [&](Mask& m) { m.Poly({l, f, apex}); });
  // The right face is painted as if it were lit, with the glass lightened towards white at the
  // apex. The next fill corrects it when the light doesn't come from the right.
  s.Fill(Paint::Vertical(base - h, s.Lit(Mix(glass, Hex(0xFFFFFF), 0.3f)), base, s.Front(glass)), [&](Mask& m) { m.Poly({f, r, apex}); });
  if (!litRight) s.Fill(s.Shade(glass), [&](Mask& m) { m.Poly({f, r, apex}); }, 0.4f);
  // The diamond mesh of the frame.
  Mask& mesh = s.Borrow();
  // The faces mask holds the outline of the glass that the mesh is trimmed to. Both masks stay
  // borrowed until the mesh has been filled, and the two releases below pair with the two borrows.
  Mask& faces = s.Borrow();
  faces.Poly({l, r, apex});
  // This flat triangle adds the strip between the base line and the front corner. Without it the
  // mesh would stop at the line from l to r and leave the lowest edge of the glass bare.
  faces.Poly({l, f, r});
  for (int i = 1; i < 18; ++i) {
    const float t = static_cast<float>(i) / 18;
    // A line joins a point on the left edge to the point the same share along the base from f to
    // r; the next line mirrors it from the right edge. At i = 9 both shares are one half, so the
    // line runs from (0.36, base - 0.17) to about (0.66, base + 0.006). The two sets cross and
    // form the diamonds.
    mesh.Line({l.x + (apex.x - l.x) * t, l.y + (apex.y - l.y) * t}, {f.x + (r.x - f.x) * t, f.y + (r.y - f.y) * t}, 0.0016f);
    mesh.Line({r.x + (apex.x - r.x) * t, r.y + (apex.y - r.y) * t}, {f.x + (l.x - f.x) * t, f.y + (l.y - f.y) * t}, 0.0016f);
    mesh.Line({l.x + (f.x - l.x) * t, l.y + (f.y - l.y) * t}, {l.x + (f.x - l.x) * t + (apex.x - l.x) * (1 - t) * 0.0f, apex.y + (l.y - apex.y) * 0.0f}, 0.0f);
  }
  // The front ridge is almost twice as thick as the mesh lines, so the edge between the two faces
  // stays visible under the pattern.
  mesh.Line(f, apex, 0.003f);
  mesh.Within(faces);
  s.canvas.Fill(mesh, Paint::Flat(s.Shade(Hex(0x4E5A6A))), 0.7f);
  s.Release();
  s.Release();
  // The sky in the glass.
  s.Glow(Hex(0xFFFFFF), 0.25f, [&](Mask& m) {
    // The bright patch has to stay on the right face. At half height that face runs from about
    // 0.04w to 0.25w right of the centre, and the patch keeps within those limits.
    m.Poly({{cx + w * 0.12f, base - h * 0.55f}, {cx + w * 0.22f, base - h * 0.3f}, {cx + w * 0.18f, base - h * 0.28f}, {cx + w * 0.09f, base - h * 0.5f}});
  });
  // The water begins at G + 0.06, the same line where the paving above was told to end, so the two
  // meet without a gap.
  s.Water(G + 0.06f, Hex(0x5A8AB8), 0.65f);
  // The basins' stone rims and fountain jets.
  s.Fill(s.Lit(Hex(0xE8E0D0)), [&](Mask& m) {
    m.Rect(-0.02f, G + 0.06f, 1.02f, G + 0.066f);
    m.Rect(0.47f, G + 0.066f, 0.53f, s.A + 0.01f);
  });
  // This second paving is laid over the lower part of the water and so ends the basins at G + 0.3.
  Paving(s, G + 0.3f, Hex(0xE2D8C6));
  for (float x : {0.2f, 0.8f}) Spray(s, x, G + 0.1f, 0.02f, 0.04f, 0.6f);
}

// Built from back to front: the distant roofs and trees, the block with its openings and ornament,
// then the place with its avenue and lamps. Nearly every measure on the monument is an offset from
// top, x0 or x1, but the main arch, the flag and the piers use fixed x values centred on 0.5.
void ArcDeTriomphe(Scene& s) {
  const float G = s.G;
  ParisRoofs(s, -0.05f, 1.05f, G - 0.02f, 0.04f, 0.07f, 0.6f);
  // The chestnuts of the avenue on both sides.
  Forest(s, Tree::Round, -0.08f, 0.2f, G + 0.01f, 0.09f, 0.13f, Hex(0x6A8A4A), 0.25f);
  Forest(s, Tree::Round, 0.8f, 1.08f, G + 0.01f, 0.09f, 0.13f, Hex(0x6A8A4A), 0.25f);
  const Col stone = Hex(0xE2D2B0);
  const float x0 = 0.2f, x1 = 0.8f, top = G - 0.5f, base = G + 0.02f;
  // The block, its side face, the great arch and the side arch.
  Box(s, x0, x1, top + 0.09f, base, stone, 0.035f);
  Mask& arch = s.Borrow();
  // The opening is a rectangle with a half-round head of radius 0.1 centred on its upper edge. The
  // crown is therefore at top + 0.15, which is where the gradient below starts.
  arch.Rect(0.4f, top + 0.25f, 0.6f, base + 0.01f);
  arch.Ellipse(0.5f, top + 0.25f, 0.1f, 0.1f);
  // The opening is painted over the stone, not cut out of it, so the scene behind doesn't show.
  // Mixing some of the sky colour in towards the ground suggests daylight coming through.
  s.canvas.Fill(arch, Paint::Vertical(top + 0.15f, s.Dark(stone), base, Mix(s.Dark(stone), s.sky2, 0.4f)));
  s.Release();
  // The side face lies on the side the light comes from. It is 0.035 wide, the same number as the
  // last argument of the Box call above; change both together or the small side arch, centred at
  // 0.0175, drifts off its wall.
  const float sideX = s.lightX > 0 ? x1 : x0 - 0.035f;
  s.Fill(s.Shade(stone), [&](Mask& m) {
    m.Rect(sideX + 0.009f, top + 0.3f, sideX + 0.026f, base);
    m.Ellipse(sideX + 0.0175f, top + 0.3f, 0.0085f, 0.012f);
  });
  // A flag hangs in the arch.
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Rect(0.47f, top + 0.17f, 0.49f, top + 0.3f); });
  s.Fill(s.Front(Hex(0xF4F2EC)), [&](Mask& m) { m.Rect(0.49f, top + 0.17f, 0.51f, top + 0.3f); });
  s.Fill(s.Front(s.pal.accent2), [&](Mask& m) { m.Rect(0.51f, top + 0.17f, 0.53f, top + 0.3f); });
  // The relief groups on the piers, the frieze, the cornice and the attic.
  for (float px : {0.3f, 0.7f}) {
    s.Fill(s.Shade(stone), [&](Mask& m) { m.Rect(px - 0.06f, top + 0.3f, px + 0.06f, top + 0.44f); });
    s.Fill(s.Lit(stone), [&](Mask& m) {
      for (int k = 0; k < 4; ++k) {
        // Four figures stand 0.027 apart, from px - 0.04 to px + 0.041, which centres the group on
        // its pier. Each is a head with a body that widens towards the feet.
        const float fx = px - 0.04f + 0.027f * k;
        m.Ellipse(fx, top + 0.33f, 0.008f, 0.01f);
        m.Poly({{fx - 0.011f, top + 0.44f}, {fx + 0.011f, top + 0.44f}, {fx + 0.007f, top + 0.34f}, {fx - 0.007f, top + 0.34f}});
      }
      m.Poly(Smooth({{px - 0.05f, top + 0.32f}, {px, top + 0.305f}, {px + 0.05f, top + 0.31f}}, 3));
    });
  }
  // The cornice also closes a gap: the main block starts at top + 0.09 and the attic ends at top +
  // 0.085. The band from 0.085 to 0.1 covers the strip between them.
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(x0 - 0.008f, top + 0.085f, x1 + 0.008f, top + 0.1f); });
  s.Fill(s.Shade(stone), [&](Mask& m) { m.Rect(x0, top + 0.1f, x1, top + 0.125f); });
  Box(s, x0 + 0.004f, x1 - 0.004f, top, top + 0.085f, stone, 0.03f);
  s.Fill(s.Shade(stone), [&](Mask& m) {
    for (int i = 0; i < 10; ++i) {
      // The shields run from 0.235 to 0.766 in steps of 0.059, which leaves nearly equal margins
      // at both ends of the attic.
      const float sx = x0 + 0.035f + 0.059f * i;
      m.Ellipse(sx, top + 0.045f, 0.012f, 0.016f);
    }
  });
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(x0 - 0.004f, top - 0.008f, x1 + 0.004f, top + 0.004f); });
  // The paving of the place, the avenue's lamps.
  Paving(s, base, Hex(0xD8CCB8));
  s.Fill(s.Shade(Hex(0xB8AC98)), [&](Mask& m) {
    m.Poly({{0.46f, base}, {0.54f, base}, {0.9f, s.A + 0.01f}, {0.1f, s.A + 0.01f}});
  }, 0.3f);
  for (int side = -1; side <= 1; side += 2)
    for (int i = 0; i < 3; ++i) {
      // t is how far down the foreground a lamp stands: 0.15, 0.45 and 0.75. The distance from the
      // centre grows with its square, giving about 0.16, 0.22 and 0.35. The avenue's edge at the
      // same depths is about 0.09, 0.20 and 0.31 from the centre, so the lamps stay beside the
      // road.
      const float t = 0.15f + 0.3f * i, x = 0.5f + side * (0.1f + 0.35f * t * t + 0.05f), y = base + (s.A - base) * t;
      // Nearer lamps are taller: 0.09, 0.15 and 0.21. The post's thickness and the lantern's size
      // grow with the same t, so each lamp keeps believable proportions.
      const float h = 0.06f + 0.2f * t;
      s.Fill(s.Dark(Hex(0x3A3A40)), [&](Mask& m) {
        m.Line({x, y}, {x, y - h}, 0.003f + 0.004f * t);
        m.Ellipse(x, y - h, 0.006f + 0.008f * t, 0.009f + 0.012f * t);
      });
    }
  Birds(s, 0.3f, top - 0.12f, 5, 0.012f);
}

// The mount is stacked from the rock upward, every storey given as a height above G. The parts
// share edges or overlap slightly, so moving one level means moving those that stand on it. Water
// and sand come last and cover the foot.
void MontSaintMichel(Scene& s) {
  const float G = s.G;
  const Col rock = Hex(0x9A9284), stone = Hex(0xCEC4AE), roofs = Hex(0x5E6878);
  const float cx = 0.52f;
  // The mount: a steep granite cone, wooded on the north side.
  const Pts mount = Smooth({{0.16f, G}, {0.27f, G - 0.06f}, {0.35f, G - 0.14f}, {0.41f, G - 0.25f}, {0.46f, G - 0.33f},
                            {0.58f, G - 0.34f}, {0.64f, G - 0.26f}, {0.71f, G - 0.15f}, {0.79f, G - 0.06f}, {0.88f, G}},
                           4);
  Rock(s, mount, rock, 8);
  Forest(s, Tree::Round, 0.64f, 0.84f, G - 0.02f, 0.05f, 0.09f, Hex(0x5A7A4A), 0.15f);
  // The village climbing the south side, under the abbey.
  Houses(s, 0.24f, 0.5f, G - 0.03f, 0.03f, 0.05f, {stone, Hex(0xD6CCB6), Hex(0xBCB29E)}, roofs, 0.05f, true, 0.8f);
  Houses(s, 0.31f, 0.48f, G - 0.09f, 0.03f, 0.05f, {Hex(0xD6CCB6), stone}, roofs, 0.05f, true, 0.8f);
  Houses(s, 0.37f, 0.47f, G - 0.15f, 0.03f, 0.05f, {stone, Hex(0xC8BEA8)}, roofs, 0.05f, true, 0.8f);
  // The abbey: lodgings, the Merveille's buttressed walls, the church, its tower and spire.
  Box(s, 0.41f, 0.6f, G - 0.3f, G - 0.17f, stone, 0.015f);
  WindowGrid(s, 0.42f, G - 0.29f, 0.59f, G - 0.2f, 8, 2, 0.25f, true);
  Box(s, 0.58f, 0.69f, G - 0.33f, G - 0.13f, stone, 0.02f);
  // Five buttresses 0.024 apart run from 0.584 to 0.687, just inside the walls at 0.58 and 0.69,
  // and share the wall's top and foot.
  s.Fill(s.Shade(stone), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Rect(0.584f + 0.024f * i, G - 0.33f, 0.591f + 0.024f * i, G - 0.13f); });
  WindowGrid(s, 0.59f, G - 0.31f, 0.68f, G - 0.2f, 4, 3, 0.2f, true);
  Box(s, 0.43f, 0.63f, G - 0.4f, G - 0.3f, stone, 0.015f);
  Roof(s, 0.43f, 0.63f, G - 0.4f, 0.045f, roofs, RoofKind::Gable, 0.004f);
  WindowGrid(s, 0.44f, G - 0.385f, 0.62f, G - 0.32f, 6, 1, 0.3f, true);
  // The tower's foot at G - 0.39 is 0.01 below the church's eaves at G - 0.4, so it rises out of
  // the building and the roof line shows no gap.
  Box(s, cx - 0.025f, cx + 0.025f, G - 0.49f, G - 0.39f, stone, 0.01f);
  WindowGrid(s, cx - 0.02f, G - 0.48f, cx + 0.02f, G - 0.43f, 2, 1, 0.4f, true);
  Cone(s, cx, G - 0.49f, 0.042f, 0.17f, roofs);
  s.Fill(s.Lit(Hex(0xE8C060)), [&](Mask& m) {
    // The gilded figure starts at G - 0.66, the tip of the spire: its base is at 0.49 and it is
    // 0.17 high. It has to be raised or lowered with the spire.
    m.Line({cx, G - 0.66f}, {cx, G - 0.685f}, 0.0025f);
    m.Ellipse(cx, G - 0.694f, 0.0035f, 0.006f);
    m.Line({cx - 0.004f, G - 0.7f}, {cx + 0.009f, G - 0.714f}, 0.0014f);
  });
  // The ramparts at the foot, with round towers.
  s.Fill(s.Body(stone, G - 0.04f, G), [&](Mask& m) {
    // The rampart runs 0.002 below the water line, and the water painted from G afterwards covers
    // the excess, so the wall meets the bay without a seam. The round towers use the same trick.
    m.Rect(0.17f, G - 0.03f, 0.62f, G + 0.002f);
    Crenels(m, 0.17f, 0.62f, G - 0.03f, 0.007f, 30);
  });
  for (float tx : {0.18f, 0.3f, 0.44f, 0.6f}) Turret(s, tx, G + 0.002f, 0.028f, 0.05f, stone, roofs, 0.02f, true);
  // The bay at high water, then the wet sand with its channels.
  s.Water(G, Hex(0x8AA4B8), 0.65f);
  // The sand is laid over the water at 0.8 strength, so some of the bay shines through and it
  // looks wet.
  s.Fill(s.Far(s.Front(Hex(0xC8B89A)), 0.15f), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.3f}, {0.3f, G + 0.26f}, {0.6f, G + 0.31f}, {1.05f, G + 0.27f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  }, 0.8f);
  s.Fill(s.Far(s.Shade(Hex(0xC8B89A)), 0.1f), [&](Mask& m) {
    m.Polyline(Smooth({{0.2f, s.A}, {0.35f, G + 0.45f}, {0.5f, G + 0.36f}, {0.75f, G + 0.33f}}, 5), 0.02f);
  }, 0.5f);
  s.Mist(G + 0.01f, 0.02f, 0.35f);
  Birds(s, 0.25f, G - 0.45f, 4, 0.011f);
}

// ---- Italy ----------------------------------------------------------------------------------

// A stone pine: a tall bare trunk under a flat, wide crown.
void StonePine(Scene& s, float x, float base, float h, float depth) {
  // The whole tree is measured in fractions of h, so one number scales it. The depth fades trunk
  // and crown alike, and 0 is what the foreground trees use.
  const Col trunk = s.Far(s.Shade(Hex(0x7A5A44)), depth);
  s.Fill(trunk, [&](Mask& m) {
    m.Polyline(Smooth({{x, base}, {x + h * 0.05f, base - h * 0.4f}, {x - h * 0.03f, base - h * 0.75f}}, 4), h * 0.045f);
    m.Line({x - h * 0.02f, base - h * 0.62f}, {x + h * 0.18f, base - h * 0.78f}, h * 0.025f);
  });
  const Col green = Hex(0x4E6E3E);
  Mask& crown = s.Borrow();
  // The four ellipses go into one mask, so where they overlap the crown is still filled once and
  // shows no inner edges. Together they reach from 0.44h left of the trunk to 0.5h right of it,
  // and up to 1.01h.
  crown.Ellipse(x, base - h * 0.85f, h * 0.42f, h * 0.12f);
  crown.Ellipse(x - h * 0.22f, base - h * 0.8f, h * 0.22f, h * 0.09f);
  crown.Ellipse(x + h * 0.25f, base - h * 0.82f, h * 0.25f, h * 0.1f);
  crown.Ellipse(x + h * 0.05f, base - h * 0.93f, h * 0.25f, h * 0.08f);
  s.canvas.Fill(crown, Paint::Flat(s.Far(s.Shade(green), depth)));
  Mask& top = s.Borrow();
  // The rectangle keeps the part of the crown above 0.88h once it has been clipped. That strip is
  // painted in the brighter tone over the shaded crown, so the tree has a light top and a dark
  // underside.
  top.Rect(x - h, base - h * 1.2f, x + h, base - h * 0.88f);
  top.Within(crown);
  s.canvas.Fill(top, Paint::Flat(s.Far(s.Front(green), depth)));
  s.Release();
  s.Release();
}

// The ring inside is painted first, then the outer wall bay by bay, and last the rough edge,
// ground and trees. The wall's ruined left side comes from wallTop alone: each bay asks it for a
// height and then draws just the storeys that fit.
void Colosseum(Scene& s) {
  const float G = s.G;
  const Col trav = Hex(0xE2BE8A);
  const float cx = 0.5f, rx = 0.52f, base = G;
  const float tiers[] = {0.085f, 0.075f, 0.075f, 0.07f};
  // This is the sum of the four tiers: 0.085 + 0.075 + 0.075 + 0.07. Keep the two in step, because
  // wallTop measures from it while the bays count up tier by tier, and a mismatch would drop the
  // top storey or leave bare wall above it.
  const float total = 0.305f;
  // How far up the outer wall stands at x: whole on the right, broken in steps on the left.
  auto wallTop = [&](float x) {
    // The result is a y value, so a larger number means a lower wall. From right to left the wall
    // stands 0.305, 0.235, 0.155 and 0.075 high.
    if (x > 0.32f) return base - total;
    if (x > 0.24f) return base - total + 0.07f;
    if (x > 0.15f) return base - total + 0.15f;
    return base - total + 0.23f;
  };
  // The inner ring shows where the outer one is gone.
  s.Fill(s.Body(Mix(trav, Hex(0xB89A72), 0.4f), base - 0.25f, base), [&](Mask& m) {
    m.Poly(Smooth({{cx - rx * 0.98f, base}, {cx - rx * 0.9f, base - 0.18f}, {cx - rx * 0.5f, base - 0.23f}, {cx, base - 0.24f}, {cx + 0.2f, base - 0.24f}, {cx + 0.2f, base}}, 4));
  });
  Arcade(s, cx - rx * 0.95f, cx - 0.05f, base - 0.2f, base - 0.1f, 9, Mix(trav, Hex(0xB89A72), 0.4f), 0.55f);
  // The outer wall, arch by arch: narrower towards the sides as the oval turns away.
  const int n = 21;
  for (int i = 0; i < n; ++i) {
    // The bays take equal angles on a half circle, running from the left end to the right. Through
    // the cosine the first bay comes out about 0.006 wide and the middle one about 0.078, which
    // gives the impression of a wall curving away.
    const float a0 = kPi * (1 - static_cast<float>(i) / n), a1 = kPi * (1 - static_cast<float>(i + 1) / n);
    const float xa = cx + rx * std::cos(a0), xb = cx + rx * std::cos(a1);
    const float mid = (xa + xb) / 2;
    // The sine lifts the middle of the wall by up to 0.012 and the ends by almost nothing, so the
    // rim bulges gently as an oval seen from the front would.
    const float top = wallTop(mid) - 0.012f * std::sin((a0 + a1) / 2);
    const float facing = std::cos((a0 + a1) / 2);  // -1 left .. 1 right
    // The product with s.lightX is positive for bays on the light's side. Bays turned clearly to
    // the light are lit, those turned well away are shaded, and a broad band in between keeps the
    // plain front tone.
    const Col face = facing * s.lightX > 0.2f ? s.Lit(trav) : facing * s.lightX < -0.5f ? s.Shade(trav) : s.Front(trav);
    s.Fill(face, [&](Mask& m) { m.Rect(xa, top, xb + 0.001f, base); });
    float y = base;
    for (int t = 0; t < 4; ++t) {
      const float ty = y - tiers[t];
      // A storey is drawn when it fits whole under the broken top; the 0.001 absorbs rounding. On
      // the lowest step the wall is at most about 0.084 high and the first tier needs 0.085, so
      // the bay stays blank. On the next step, at about 0.164, two tiers fit.
      if (ty < top - 0.001f) break;
      const float w = (xb - xa) * 0.62f, ah = tiers[t] * (t == 3 ? 0.35f : 0.75f);
      s.Fill(s.Dark(trav), [&](Mask& m) {
        if (t == 3) {
          m.Rect(mid - w * 0.25f, ty + tiers[t] * 0.35f, mid + w * 0.25f, ty + tiers[t] * 0.35f + ah);
        } else {
          // The arch is a rectangle topped by a circle of radius w / 2, placed so that its crown
          // is ah above the storey's floor. The sill is lifted by 0.006 to leave a line of stone
          // beneath it.
          m.Rect(mid - w / 2, y - ah + w / 2, mid + w / 2, y - 0.006f);
          m.Ellipse(mid, y - ah + w / 2, w / 2, w / 2);
        }
      });
      // Half columns and the cornice of each storey.
      s.Fill(s.Lit(trav), [&](Mask& m) {
        // Each bay draws a half column at its left edge and the cornice across its top. The next
        // bay does the same at its own left edge, so neighbouring bays share a column.
        m.Rect(xa - 0.0015f, ty + 0.006f, xa + 0.0025f, y);
        m.Rect(xa, ty, xb + 0.001f, ty + 0.007f);
      }, 0.8f);
      y = ty;
    }
  }
  // The broken edge is rough.
  s.Fill(s.Shade(trav), [&](Mask& m) {
    // The rough line goes through the same x steps as wallTop, 0.15, 0.24 and 0.32, at nearly the
    // same heights. Altering the steps in one place without the other would leave the ragged edge
    // floating off the wall.
    m.Polyline(JaggedPath({{cx - rx, base - 0.07f}, {0.15f, base - 0.08f}, {0.15f, base - 0.155f}, {0.24f, base - 0.16f}, {0.24f, base - 0.235f}, {0.32f, base - 0.24f}, {0.32f, base - total}}, 0.05f, 2, s.rng), 0.006f);
  });
  // Stone pines and the sunlit grass before it.
  Land(s, base, Hex(0xC8B890), Hex(0xA89870));
  Lawn(s, base + 0.08f, Hex(0x8AA060), 0.5f);
  StonePine(s, 0.06f, base + 0.14f, 0.36f, 0.0f);
  StonePine(s, 0.95f, base + 0.12f, 0.3f, 0.0f);
  Birds(s, 0.65f, G - 0.48f, 4, 0.012f);
}

// The cathedral comes first and the tower over it. The tower is a stack of slabs whose centres
// slide to the right as they rise, so floors stay level while the sides slant: it is sheared and
// not turned.
void LeaningTowerOfPisa(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xF2EEE4), grey = Hex(0xB8B4AA);
  // The cathedral behind: nave, striped front, the dome over the crossing.
  const float dx = 0.55f;
  Box(s, dx, 1.05f, G - 0.16f, G, marble, 0.02f);
  s.Fill(s.Front(grey), [&](Mask& m) {
    for (int i = 0; i < 8; ++i) m.Rect(dx, G - 0.16f + 0.02f * i, 1.05f, G - 0.15f + 0.02f * i);
  }, 0.35f);
  Arcade(s, dx + 0.01f, 1.04f, G - 0.1f, G - 0.02f, 9, marble, 0.5f);
  Roof(s, dx, 1.05f, G - 0.16f, 0.04f, Hex(0xC07A56), RoofKind::Gable);
  Drum(s, 0.83f, G - 0.19f, 0.12f, 0.05f, marble);
  Dome(s, 0.83f, G - 0.24f, 0.065f, 0.06f, Hex(0xC0A89A), 0, {}, 0.02f);
  // The tower: eight storeys of galleries, leaning.
  const float cx = 0.34f, base = G + 0.01f, w = 0.17f, h = 0.6f, lean = 0.1f;
  // This gives the centre of the tower at a share t of its height. It moves 0.1 to the right and
  // 0.6 up over the full height, so at(0.94), where the roof sits, is x = 0.434 and 0.564 above
  // the base.
  auto at = [&](float t) { return P{cx + lean * t, base - h * t}; };
  for (int storey = 0; storey < 8; ++storey) {
    // The ground storey takes the first 0.16 of the height, the six galleries 0.1 each up to 0.76,
    // and the bell chamber the rest up to 0.94. Each storey starts where the one below ended, so
    // the slabs touch.
    const float t0 = storey == 0 ? 0 : 0.16f + 0.1f * static_cast<float>(storey - 1);
    const float t1 = storey == 0 ? 0.16f : storey == 7 ? 0.94f : t0 + 0.1f;
    // The bell chamber is 72% as wide as the storeys below. The shadow's upper edge, at 0.36 of w
    // from the centre, is half of that width and depends on it.
    const float ww = storey == 7 ? w * 0.72f : w;
    const P a = at(t0), b = at(t1);
    const Pts body{{a.x - ww / 2, a.y}, {a.x + ww / 2, a.y}, {b.x + ww / 2, b.y}, {b.x - ww / 2, b.y}};
    s.Fill(s.Round(marble, a.x - ww / 2, a.x + ww / 2), [&](Mask& m) { m.Poly(body); });
    // Galleries: a row of small arches between columns.
    const int n = storey == 0 ? 5 : 7;
    Mask& holes = s.Borrow();
    for (int k = 0; k < n; ++k) {
      const float u = (static_cast<float>(k) + 0.5f) / n;
      // The openings are spread by equal angles round a cylinder. With seven of them, the offsets
      // on one side are 0, about 0.22, 0.39 and 0.49, so the gaps shrink from 0.22 to 0.10 towards
      // the edge.
      const float off = std::sin((u - 0.5f) * kPi) * 0.5f;  // round: bunched at the sides
      const P c{a.x + (b.x - a.x) * 0.5f + off * ww * 0.92f, (a.y + b.y) / 2};
      // The cosine narrows the openings as they turn away from the viewer. The added 0.002 keeps
      // the outermost ones from vanishing.
      const float aw = ww / n * 0.55f * std::cos((u - 0.5f) * kPi) + 0.002f, ah = (a.y - b.y) * 0.62f;
      if (storey == 0) {
        holes.Rect(c.x - aw / 2, c.y - ah * 0.2f, c.x + aw / 2, c.y + ah * 0.45f);
        holes.Ellipse(c.x, c.y - ah * 0.2f, aw / 2, aw / 2);
      } else {
        holes.Rect(c.x - aw / 2, c.y - ah / 2 + aw / 2, c.x + aw / 2, c.y + ah / 2);
        holes.Ellipse(c.x, c.y - ah / 2 + aw / 2, aw / 2, aw / 2);
      }
    }
    s.canvas.Fill(holes, Paint::Flat(s.Shade(grey)));
    s.Release();
    // The pale ledge sits across the joint with the next storey and sticks out 0.004 on each side.
    // The storey above is painted later and covers the part of the ledge that rises into it.
    s.Fill(s.Lit(marble), [&](Mask& m) { m.Poly({{b.x - ww / 2 - 0.004f, b.y + 0.006f}, {b.x + ww / 2 + 0.004f, b.y + 0.006f}, {b.x + ww / 2 + 0.004f, b.y - 0.002f}, {b.x - ww / 2 - 0.004f, b.y - 0.002f}}); });
  }
  // The shadow down the side away from the light.
  Mask& shade = s.Borrow();
  const P top = at(0.94f);
  // The sign is the opposite of the light's, so the strip falls on the dark side whichever way the
  // sun stands.
  const float sx = s.lightX > 0 ? -1.f : 1.f;
  // The strip leans with the tower because its upper corners are taken from the axis at 0.94. It
  // is a thin coat at 0.4, so the openings beneath stay visible.
  shade.Poly({{cx + sx * w / 2, base}, {cx + sx * w * 0.25f, base}, {top.x + sx * w * 0.18f, top.y}, {top.x + sx * w * 0.36f, top.y}});
  s.canvas.Fill(shade, Paint::Flat(s.Shade(marble)), 0.4f);
  s.Release();
  const P roof = at(0.94f);
  s.Fill(s.Front(Hex(0xC08A6A)), [&](Mask& m) { m.Ellipse(roof.x, roof.y, w * 0.3f, 0.012f); });
  // The lawn of the Field of Miracles, and its path.
  Lawn(s, G, Hex(0x8CBC5A), 0.4f);
  s.Fill(s.Lit(Hex(0xEAE2D0)), [&](Mask& m) { m.Poly({{0.25f, G + 0.015f}, {0.45f, G + 0.015f}, {0.8f, s.A + 0.01f}, {0.15f, s.A + 0.01f}}); });
  Forest(s, Tree::Cypress, 0.0f, 0.12f, G + 0.005f, 0.08f, 0.12f, Hex(0x3E6A3E), 0.3f);
}

// The houses come first, then the bridge body, shops and portico, then the water, and last the
// lamps, poles and gondolas that stand in front of it. Heights on the bridge are measured from
// springY, where the arch meets the canal.
void RialtoBridge(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE6DCC8), warm = Hex(0xD8A070), rose = Hex(0xC88A7A);
  // Palazzi down both banks, lit windows.
  auto palazzi = [&](float x0, float x1, float base, float depth) {
    const Col cols[] = {warm, rose, Hex(0xE4C8A0), Hex(0xB87A60)};
    int k = 0;
    // The step advances k, which cycles the four colours, while x moves on in the body by the
    // random width. Adjoining houses therefore differ in colour.
    for (float x = x0; x < x1; ++k) {
      const float w = s.rng.Range(0.07f, 0.12f), h = s.rng.Range(0.12f, 0.2f);
      Box(s, x, x + w, base - h, base, s.Far(cols[k % 4], depth));
      WindowGrid(s, x + 0.008f, base - h + 0.015f, x + w - 0.008f, base - 0.02f, std::max(2, static_cast<int>(w / 0.022f)), 4, 0.4f, true, 0.7f);
      s.Fill(s.Front(s.Far(stone, depth)), [&](Mask& m) { m.Rect(x - 0.003f, base - h - 0.008f, x + w + 0.003f, base - h); });
      x += w;
    }
  };
  palazzi(-0.05f, 0.3f, G + 0.02f, 0.2f);
  palazzi(0.7f, 1.05f, G + 0.02f, 0.2f);
  palazzi(0.25f, 0.75f, G - 0.02f, 0.5f);
  // The bridge: one stone arch carrying two rows of shops and the portico at the top.
  const float cx = 0.5f, springY = G + 0.03f;
  const Pts deck = Smooth({{-0.02f, springY - 0.07f}, {0.2f, springY - 0.13f}, {cx, springY - 0.2f}, {0.8f, springY - 0.13f}, {1.02f, springY - 0.07f}}, 6);
  // The deck curve is used twice: here it is closed downward into the body of the bridge, and
  // later it is drawn as the parapet line. A change of shape therefore reaches both.
  Pts body = deck;
  body.push_back({1.02f, springY + 0.02f});
  body.push_back({-0.02f, springY + 0.02f});
  Mask& bridge = s.Borrow();
  bridge.Poly(body);
  // The arch is cut out of the mask before filling, so the houses already painted behind the
  // bridge show through it.
  bridge.Poly(Smooth({{0.06f, springY + 0.03f}, {0.18f, springY - 0.05f}, {cx, springY - 0.1f}, {0.82f, springY - 0.05f}, {0.94f, springY + 0.03f}}, 6), true);
  s.canvas.Fill(bridge, s.Body(stone, springY - 0.2f, springY));
  s.Release();
  // The shops: two arcades climbing the slopes.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 6; ++i) {
      const float x = cx + side * (0.08f + 0.055f * i);
      const float y = springY - 0.2f + 0.012f * (i + 1) * (i + 1) * 0.35f + 0.01f * i;
      s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(x - 0.025f, y - 0.055f, x + 0.025f, y + 0.01f); });
      s.Fill(s.Window(), [&](Mask& m) {
        m.Rect(x - 0.012f, y - 0.038f, x + 0.012f, y + 0.004f);
        m.Ellipse(x, y - 0.038f, 0.012f, 0.012f);
      });
      Roof(s, x - 0.026f, x + 0.026f, y - 0.055f, 0.012f, Hex(0xB8785A), RoofKind::Flat, 0.002f);
    }
  }
  // The portico at the crown.
  Box(s, cx - 0.06f, cx + 0.06f, springY - 0.31f, springY - 0.19f, stone);
  Pediment(s, cx - 0.07f, cx + 0.07f, springY - 0.31f, 0.05f, stone);
  s.Fill(s.Window(), [&](Mask& m) {
    m.Rect(cx - 0.03f, springY - 0.27f, cx + 0.03f, springY - 0.19f);
    m.Ellipse(cx, springY - 0.27f, 0.03f, 0.03f);
  });
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Polyline(deck, 0.008f); });
  // The Grand Canal, its lamps and gondolas.
  s.Water(springY + 0.02f, Hex(0x2E5A70), 0.7f);
  // The lamp line repeats the deck's shape by hand, 0.005 higher, with its ends drawn in from
  // -0.02 and 1.02 to 0.02 and 0.98. It isn't derived from deck, so it needs editing whenever the
  // curve changes.
  Lights(s, {{0.02f, springY - 0.075f}, {0.2f, springY - 0.135f}, {cx, springY - 0.205f}, {0.8f, springY - 0.135f}, {0.98f, springY - 0.075f}}, 11, Hex(0xFFC070), 0.0035f);
  for (float x : {0.08f, 0.9f}) {
    s.Fill(s.Dark(Hex(0x6A4A3A)), [&](Mask& m) { m.Rect(x - 0.004f, springY + 0.02f, x + 0.004f, springY + 0.2f); });
    s.Fill(s.Lit(Hex(0x4A6AB8)), [&](Mask& m) { m.Rect(x - 0.004f, springY + 0.06f, x + 0.004f, springY + 0.08f); });
  }
  BoatAt(s, Boat::Gondola, 0.3f, springY + 0.2f, 0.16f, Hex(0x202024));
  BoatAt(s, Boat::Gondola, 0.74f, springY + 0.12f, 0.11f, Hex(0x202024));
}

// Works from the hills forward: the nave, the drum and dome stacked on it, the bell tower, then
// two rows of town roofs that hide the foot of the church. The drum, dome, ribs and lantern share
// the centre cx.
void FlorenceCathedral(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xF0ECE0), green = Hex(0x5E8A6E), pink = Hex(0xD8A0A0), terra = Hex(0xC8683E);
  // Tuscan hills with cypresses.
  Hills(s, G - 0.04f, 0.12f, 1.3f, 0.4f, Hex(0x8AA070), 0.6f);
  Forest(s, Tree::Cypress, 0.05f, 0.3f, G - 0.1f, 0.03f, 0.05f, Hex(0x3E5A3A), 0.55f, 2.5f);
  Forest(s, Tree::Cypress, 0.75f, 0.95f, G - 0.09f, 0.03f, 0.05f, Hex(0x3E5A3A), 0.55f, 2.5f);
  const float cx = 0.56f;
  // The nave and transepts in striped marble.
  Box(s, 0.3f, 0.82f, G - 0.16f, G, marble, 0.02f);
  s.Fill(s.Front(green), [&](Mask& m) {
    // The green stripes repeat every 0.04. The pink panels further down use the same pitch but
    // start 0.02 later, so a panel falls between each pair of stripes.
    for (float x = 0.31f; x < 0.82f; x += 0.04f) m.Rect(x, G - 0.16f, x + 0.006f, G);
    m.Rect(0.3f, G - 0.1f, 0.82f, G - 0.094f);
    m.Rect(0.3f, G - 0.16f, 0.82f, G - 0.154f);
  });
  s.Fill(s.Front(pink), [&](Mask& m) { for (float x = 0.33f; x < 0.82f; x += 0.04f) m.Rect(x, G - 0.14f, x + 0.012f, G - 0.11f); });
  WindowGrid(s, 0.32f, G - 0.09f, 0.8f, G - 0.02f, 10, 1, 0.3f, true);
  Roof(s, 0.3f, 0.82f, G - 0.16f, 0.035f, terra, RoofKind::Gable, 0.005f);
  // The drum with its round windows, then Brunelleschi's dome: red tiles, white ribs, lantern.
  Box(s, cx - 0.15f, cx + 0.15f, G - 0.26f, G - 0.17f, marble, 0.015f);
  s.Fill(s.Front(green), [&](Mask& m) {
    m.Rect(cx - 0.15f, G - 0.26f, cx + 0.15f, G - 0.252f);
    // Five ribs, 0.075 apart, mark the corners and divisions of the drum. The round windows are
    // shifted by about half a step, to -0.112, so one sits in the middle of each panel.
    for (int i = 0; i < 5; ++i) m.Rect(cx - 0.15f + 0.075f * i - 0.003f, G - 0.26f, cx - 0.15f + 0.075f * i + 0.003f, G - 0.17f);
  });
  s.Fill(s.Dark(marble), [&](Mask& m) { for (int i = 0; i < 4; ++i) m.Circle(cx - 0.112f + 0.075f * i, G - 0.215f, 0.014f); });
  // The curve starts at the drum's upper corners, 0.15 either side at G - 0.26, and flattens at G
  // - 0.5, where the lantern stands. Those three parts have to agree on these numbers.
  const Pts dome = Smooth({{cx - 0.15f, G - 0.26f}, {cx - 0.145f, G - 0.34f}, {cx - 0.11f, G - 0.43f}, {cx - 0.05f, G - 0.49f},
                           {cx - 0.025f, G - 0.5f}, {cx + 0.025f, G - 0.5f}, {cx + 0.05f, G - 0.49f}, {cx + 0.11f, G - 0.43f},
                           {cx + 0.145f, G - 0.34f}, {cx + 0.15f, G - 0.26f}},
                          4);
  s.Fill(Paint::Radial({cx + s.lightX * 0.06f, G - 0.42f}, 0.22f, s.Lit(terra), s.Shade(terra)), [&](Mask& m) { m.Poly(dome); });
  s.Fill(s.Lit(marble), [&](Mask& m) {
    for (float off : {-0.1f, 0.0f, 0.1f}) {
      // A single formula draws all three ribs. For an offset of 0.1 the rib leaves the drum at
      // 0.145 and closes to 0.03 at the top, following the dome's outline just inside it; for 0 it
      // is a straight line up the middle.
      m.Polyline(Smooth({{cx + off * 1.45f, G - 0.26f}, {cx + off * 1.3f, G - 0.36f}, {cx + off * 0.85f, G - 0.45f}, {cx + off * 0.3f, G - 0.5f}}, 4), 0.008f);
    }
    m.Rect(cx - 0.152f, G - 0.268f, cx + 0.152f, G - 0.258f);
  });
  s.Fill(s.Dark(terra), [&](Mask& m) {
    // The small openings climb in three rows and move inward with the dome, at 0.05, 0.04 and 0.03
    // from the centre.
    for (int r = 1; r < 4; ++r) for (float off : {-0.05f, 0.05f}) m.Circle(cx + off * (1.2f - r * 0.2f), G - 0.28f - 0.055f * r, 0.005f);
  }, 0.6f);
  // The lantern is 0.045 high, so its top is at G - 0.545, the foot of the cone. The cone adds
  // 0.05 and reaches G - 0.595, and the gilded ball at 0.6 covers its tip.
  Drum(s, cx, G - 0.5f, 0.04f, 0.045f, marble);
  Cone(s, cx, G - 0.545f, 0.032f, 0.05f, marble);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Circle(cx, G - 0.6f, 0.008f); m.Line({cx, G - 0.6f}, {cx, G - 0.63f}, 0.003f); });
  // Giotto's bell tower on the left.
  const float tx = 0.2f, tw = 0.09f, top = G - 0.56f;
  Box(s, tx - tw / 2, tx + tw / 2, top, G, marble, 0.014f);
  s.Fill(s.Front(green), [&](Mask& m) {
    m.Rect(tx - tw / 2, top, tx - tw / 2 + 0.008f, G);
    m.Rect(tx + tw / 2 - 0.008f, top, tx + tw / 2, G);
    for (int i = 0; i < 6; ++i) m.Rect(tx - tw / 2, G - 0.09f * i - 0.006f, tx + tw / 2, G - 0.09f * i);
  });
  s.Fill(s.Front(pink), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Rect(tx - tw / 2 + 0.01f, G - 0.09f * i - 0.03f, tx + tw / 2 - 0.01f, G - 0.09f * i - 0.018f); });
  // The column count works out as 2 for i = 0 and 3 for the others. Since i counts downward from
  // the top, it is the highest storey that gets fewer, broader windows.
  for (int i = 0; i < 3; ++i) WindowGrid(s, tx - tw / 2 + 0.012f, top + 0.02f + 0.1f * i, tx + tw / 2 - 0.012f, top + 0.09f + 0.1f * i, 2 - (i == 0 ? 1 : 0) + 1, 1, 0.45f, true);
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Rect(tx - tw / 2 - 0.008f, top - 0.012f, tx + tw / 2 + 0.008f, top); });
  // Terracotta roofs of the city in front.
  Houses(s, -0.05f, 1.05f, G + 0.08f, 0.05f, 0.09f, {Hex(0xE8CFA0), Hex(0xD8B48A), Hex(0xE6C8A4), Hex(0xCCA078)}, terra, 0.1f, true, 0.4f);
  // The nearer row of houses is painted after the farther one, stands lower and has slightly
  // larger houses, which makes the town come towards the viewer.
  Houses(s, -0.05f, 1.05f, G + 0.16f, 0.06f, 0.1f, {Hex(0xE0C090), Hex(0xD0A47A), Hex(0xE8D2AA), Hex(0xD8B890)}, Hex(0xB85A36), 0.0f, true, 0.45f);
  Land(s, G + 0.16f, Hex(0x9A7A5A), Hex(0x7A5E48));
  Forest(s, Tree::Cypress, -0.05f, 0.2f, s.A - 0.02f, 0.3f, 0.42f, Hex(0x2E4A34), 0.0f, 2.0f);
}


// ---- United Kingdom -------------------------------------------------------------------------

// A Gothic pinnacle: a thin shaft with a spike.
void Pinnacle(Mask& m, float x, float base, float w, float h) {
  // It adds to a mask and doesn't paint, so a caller can put a whole row of pinnacles into one
  // fill. The shaft takes 70% of the height.
  m.Rect(x - w / 2, base - h * 0.7f, x + w / 2, base);
  // The spike takes the remaining 30% and is 1.4 times as wide as the shaft, so it overhangs a
  // little at its foot.
  m.Tri({x - w * 0.7f, base - h * 0.7f}, {x + w * 0.7f, base - h * 0.7f}, {x, base - h});
}

// The wheel and the long palace front are painted before the clock tower, and the river and bridge
// after it. Everything architectural is measured up from base, which is also the water line, so
// the buildings rise straight out of the river.
void BigBen(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xD8C49A);
  // The London Eye far behind.
  s.Fill(s.Far(Hex(0xA8B0C8), 0.6f), [&](Mask& m) {
    m.Polyline(Arc(0.88f, G - 0.1f, 0.09f, 0.09f, 0, 2 * kPi, 40), 0.003f);
    // The spokes are 30 degrees apart. The sine is subtracted because y grows downward, the same
    // convention as on the clock dial below.
    for (int i = 0; i < 12; ++i) m.Line({0.88f, G - 0.1f}, {0.88f + 0.09f * std::cos(i * kPi / 6), G - 0.1f - 0.09f * std::sin(i * kPi / 6)}, 0.001f);
  });
  // The Palace of Westminster: a long Gothic front of pinnacles, the Victoria Tower at its end.
  const float base = G + 0.02f;
  Box(s, 0.38f, 1.05f, base - 0.13f, base, stone);
  WindowGrid(s, 0.39f, base - 0.12f, 1.04f, base - 0.02f, 30, 4, 0.3f, true, 0.75f);
  s.Fill(s.Lit(stone), [&](Mask& m) {
    for (float x = 0.39f; x < 1.05f; x += 0.022f) Pinnacle(m, x, base - 0.13f, 0.005f, 0.035f);
    // These thin mullions use the same pitch of 0.022 as the pinnacles but start 0.01 further
    // right, so they fall nearly midway between them.
    for (float x = 0.4f; x < 1.05f; x += 0.022f) m.Rect(x - 0.0015f, base - 0.13f, x + 0.0015f, base);
  });
  Box(s, 0.88f, 1.0f, base - 0.34f, base - 0.13f, stone, 0.01f);
  WindowGrid(s, 0.89f, base - 0.33f, 0.99f, base - 0.15f, 3, 5, 0.3f, true);
  s.Fill(s.Lit(stone), [&](Mask& m) { for (float x : {0.885f, 0.995f}) Pinnacle(m, x, base - 0.34f, 0.01f, 0.05f); });
  // The clock tower.
  const float cx = 0.32f, w = 0.1f;
  Box(s, cx - w / 2, cx + w / 2, base - 0.46f, base, stone, 0.015f);
  s.Fill(s.Shade(stone), [&](Mask& m) {
    // The ribs divide the shaft into quarters. The edges themselves, i = 0 and 4, are left out
    // because the wall's outline is already there.
    for (int i = 1; i < 4; ++i) m.Rect(cx - w / 2 + w * i / 4 - 0.002f, base - 0.46f, cx - w / 2 + w * i / 4 + 0.002f, base);
  });
  WindowGrid(s, cx - w / 2 + 0.01f, base - 0.44f, cx + w / 2 - 0.01f, base - 0.02f, 3, 10, 0.25f, true, 0.5f);
  // The clock stage: a wider block with the lit face.
  Box(s, cx - 0.065f, cx + 0.065f, base - 0.58f, base - 0.46f, stone, 0.015f);
  // The halo goes down before the dial so that it spreads around the clock and doesn't bleach the
  // face and hands.
  s.Glow(Hex(0xFFF0C0), s.night ? 0.7f : 0.2f, [&](Mask& m) { m.Circle(cx, base - 0.52f, 0.07f); });
  s.Fill(s.Lit(Hex(0xD8B060)), [&](Mask& m) { m.Circle(cx, base - 0.52f, 0.05f); });
  // The face has a radius of 0.043 on a gold disc of 0.05, which leaves a rim of 0.007. Its colour
  // is given directly and not through s.Lit or s.Front, so the night choice is painted exactly as
  // written.
  s.Fill(s.night ? Hex(0xFFF6DA) : Hex(0xF4EEDC), [&](Mask& m) { m.Circle(cx, base - 0.52f, 0.043f); });
  s.Fill(Hex(0x2A2A30), [&](Mask& m) {
    for (int i = 0; i < 12; ++i) {
      const float a = i * kPi / 6;
      // The twelve marks reach from 0.035 to 0.041 from the centre, inside the face's radius of
      // 0.043, so they don't touch the gold rim.
      m.Line({cx + 0.035f * std::cos(a), base - 0.52f - 0.035f * std::sin(a)}, {cx + 0.041f * std::cos(a), base - 0.52f - 0.041f * std::sin(a)}, 0.003f);
    }
    m.Line({cx, base - 0.52f}, {cx + 0.004f, base - 0.55f}, 0.004f);
    m.Line({cx, base - 0.52f}, {cx + 0.028f, base - 0.515f}, 0.003f);
  });
  // The belfry, the spire roof, the pinnacles and the cross.
  Box(s, cx - 0.055f, cx + 0.055f, base - 0.64f, base - 0.58f, stone, 0.012f);
  s.Fill(s.Window(), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) {
      const float x = cx - 0.03f + 0.03f * i;
      m.Poly({{x - 0.008f, base - 0.585f}, {x - 0.008f, base - 0.62f}, {x, base - 0.632f}, {x + 0.008f, base - 0.62f}, {x + 0.008f, base - 0.585f}});
    }
  });
  // The stages stack by shared edges: the shaft ends at 0.46 above base, the clock block at 0.58,
  // the belfry at 0.64 and this roof at 0.78, where the cross begins. Changing one height means
  // shifting all above it.
  s.Fill(s.Body(Hex(0x6A7488), base - 0.78f, base - 0.64f), [&](Mask& m) { m.Tri({cx - 0.05f, base - 0.64f}, {cx + 0.05f, base - 0.64f}, {cx, base - 0.78f}); });
  s.Fill(s.Lit(Hex(0xD8B060)), [&](Mask& m) {
    for (float x : {cx - 0.055f, cx + 0.055f}) Pinnacle(m, x, base - 0.64f, 0.008f, 0.05f);
    for (float x : {cx - 0.025f, cx + 0.025f}) Pinnacle(m, x, base - 0.66f, 0.006f, 0.035f);
    m.Line({cx, base - 0.78f}, {cx, base - 0.82f}, 0.003f);
    m.Line({cx - 0.007f, base - 0.805f}, {cx + 0.007f, base - 0.805f}, 0.0025f);
  });
  // Westminster Bridge and the Thames.
  s.Water(base, Hex(0x2E4A6E), 0.45f);
  // The bridge follows the water because it stands in front of it. The lamps just after it run
  // 0.005 above its deck line at base + 0.05.
  ArchSpan(s, -0.05f, 0.28f, base + 0.05f, base + 0.1f, 3, Hex(0x5A8A6A), 0.015f);
  Lights(s, {{-0.05f, base + 0.045f}, {0.28f, base + 0.045f}}, 9, Hex(0xFFD08A), 0.003f);
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Rect(0.08f, base + 0.02f, 0.16f, base + 0.05f); });
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 5; ++i) m.Rect(0.085f + 0.015f * i, base + 0.024f, 0.094f + 0.015f * i, base + 0.03f); });
}

// The far city and the river are painted first, so the bridge stands over the water. The chains
// and the walkways come before the two towers, which then cover the ends of both.
void TowerBridge(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xD8CCB4), blue = Hex(0x5A8AC0), slate = Hex(0x5E6A7E);
  // The Shard and the City behind.
  Skyline(s, 0.6f, 1.05f, G, 0.03f, 0.12f, 0.65f, false, 0.02f, 0.05f);
  s.Fill(s.Far(s.Lit(Hex(0xA8C0D8)), 0.55f), [&](Mask& m) { m.Tri({0.74f, G}, {0.84f, G}, {0.8f, G - 0.34f}); });
  // The shaded sliver shares the apex at 0.8 with the lit triangle and covers a strip along its
  // right side, giving the glass tower a second face.
  s.Fill(s.Far(s.Shade(Hex(0xA8C0D8)), 0.55f), [&](Mask& m) { m.Tri({0.8f, G - 0.34f}, {0.84f, G}, {0.81f, G}); });
  s.Water(G, Hex(0x5A7E98), 0.55f);
  const float deck = G - 0.07f;
  // The bascules and the side spans hung from blue chains.
  s.Fill(s.Front(blue), [&](Mask& m) {
    m.Rect(-0.05f, deck, 1.05f, deck + 0.02f);
    // Each chain ends at x = 0.2 or 0.8, inside the tower that is 0.13 wide around 0.22 or 0.78.
    // The towers are painted later and hide the loose ends.
    m.Polyline(Smooth({{-0.05f, deck - 0.02f}, {0.08f, deck - 0.015f}, {0.2f, deck - 0.2f}}, 5), 0.01f);
    m.Polyline(Smooth({{0.8f, deck - 0.2f}, {0.92f, deck - 0.015f}, {1.05f, deck - 0.02f}}, 5), 0.01f);
  });
  s.Fill(s.Lit(Hex(0xF2F2F0)), [&](Mask& m) { m.Rect(-0.05f, deck + 0.003f, 1.05f, deck + 0.007f); });
  // The high walkways between the towers.
  s.Fill(s.Front(blue), [&](Mask& m) {
    // The walkway spans 0.28 to 0.72, while the towers' inner walls are at 0.285 and 0.715. That
    // leaves an overlap of 0.005 on each side to close the joint.
    m.Rect(0.28f, deck - 0.33f, 0.72f, deck - 0.29f);
    for (float x = 0.28f; x < 0.72f; x += 0.022f) m.Line({x, deck - 0.33f}, {x + 0.011f, deck - 0.29f}, 0.002f);
  });
  s.Fill(s.Lit(Hex(0xE8EEF4)), [&](Mask& m) { m.Rect(0.28f, deck - 0.335f, 0.72f, deck - 0.33f); m.Rect(0.28f, deck - 0.292f, 0.72f, deck - 0.288f); });
  // The two towers: stone, four corner turrets each, pointed slate roofs.
  for (float tx : {0.22f, 0.78f}) {
    const float w = 0.13f, top = deck - 0.36f;
    Box(s, tx - w / 2, tx + w / 2, top, G + 0.03f, stone, 0.015f);
    s.Fill(s.Dark(stone), [&](Mask& m) {
      m.Rect(tx - 0.025f, deck - 0.25f, tx + 0.025f, deck - 0.04f);
      m.Poly({{tx - 0.025f, deck - 0.25f}, {tx, deck - 0.29f}, {tx + 0.025f, deck - 0.25f}});
    });
    WindowGrid(s, tx - w / 2 + 0.01f, top + 0.02f, tx + w / 2 - 0.01f, top + 0.08f, 3, 2, 0.35f, true);
    // The turrets straddle the tower's outer edges: each is centred on a corner, with half of it
    // projecting.
    for (float off : {-w / 2, w / 2}) {
      Box(s, tx + off - 0.012f, tx + off + 0.012f, top - 0.04f, top + 0.06f, stone);
      Cone(s, tx + off, top - 0.04f, 0.03f, 0.06f, slate);
    }
    // The roof is 0.1 high, so its tip is at top - 0.1, and the gilded rod on the next line starts
    // there.
    Roof(s, tx - w / 2 + 0.01f, tx + w / 2 - 0.01f, top, 0.1f, slate, RoofKind::Hip);
    s.Fill(s.Lit(Hex(0xE0C060)), [&](Mask& m) { m.Line({tx, top - 0.1f}, {tx, top - 0.14f}, 0.003f); });
    // The pier's footing is wider than the tower by 0.01 on each side and reaches to G + 0.03,
    // below the water line, so the tower appears to stand in the river.
    s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(tx - w / 2 - 0.01f, G - 0.005f, tx + w / 2 + 0.01f, G + 0.03f); });
  }
  BoatAt(s, Boat::Ferry, 0.5f, G + 0.1f, 0.12f, Hex(0xE8E2D4));
  Birds(s, 0.45f, G - 0.6f, 4, 0.012f);
}

// Stones are placed on a flattened ellipse and painted from the back to the front, with the two
// taller inner groups slipped in halfway. One value, the sine of a stone's angle, gives its
// painting order, its height on the ground and its size.
void Stonehenge(Scene& s) {
  const float G = s.G;
  const Col sarsen = Hex(0xA8A498);
  Hills(s, G, 0.03f, 1.1f, 0.2f, Hex(0x8AA868), 0.5f);
  Lawn(s, G, Hex(0x8CB060));
  // The circle in perspective: the far stones first, smaller.
  const float cx = 0.5f, cy = G + 0.05f, rx = 0.4f, ry = 0.07f;
  struct Stone {
    float a;  // place on the ring
    bool lintel, fallen;
  };
  std::vector<Stone> ring;
  // Sixteen stones stand 22.5 degrees apart. Numbers 3, 8 and 13 have no lintel, and number 11 has
  // fallen. The shift of 0.1 keeps mirrored stones from having equal sines, which would leave
  // their order in the sort undefined.
  for (int i = 0; i < 16; ++i) ring.push_back({kPi * 2 * static_cast<float>(i) / 16 + 0.1f, i % 5 != 3, i == 11});
  // A larger sine means farther back, so those stones come first. The order matters for more than
  // overlap: each outline takes random values as it is drawn, so another order would also give the
  // stones other shapes.
  std::sort(ring.begin(), ring.end(), [](const Stone& a, const Stone& b) { return std::sin(a.a) > std::sin(b.a); });
  auto upright = [&](float x, float base, float h, float w) {
    // The outline is roughened with the scene's generator, so no two stones are alike. The right
    // shoulder is 2% higher than the left, which keeps the top from looking level.
    const Pts p = JaggedPath({{x - w / 2, base}, {x - w * 0.45f, base - h}, {x + w * 0.45f, base - h * 1.02f}, {x + w / 2, base}}, 0.03f, 2, s.rng);
    Rock(s, p, sarsen, 2);
  };
  auto inner = [&](float x, float base, float h) {
    upright(x - 0.03f, base, h, 0.045f);
    upright(x + 0.03f, base, h, 0.045f);
    // The lintel's underside lies about at the height of the two uprights, and it reaches beyond
    // both of them on the outside.
    Rock(s, {{x - 0.06f, base - h - 0.035f}, {x + 0.06f, base - h - 0.03f}, {x + 0.058f, base - h + 0.004f}, {x - 0.058f, base - h}}, sarsen, 1);
  };
  bool innerDone = false;
  for (const Stone& st : ring) {
    const float depth = std::sin(st.a);  // 1 at the back
    // The list goes from back to front, so the first negative sine marks the middle of the ring.
    // The inner stones are painted at that moment, over the back half and under the front half.
    // Eight of the sixteen stones have a negative sine, so this point is reached, and the flag
    // makes it happen once.
    if (depth < 0 && !innerDone) {
      inner(0.36f, cy - 0.01f, 0.2f);
      inner(0.62f, cy - 0.005f, 0.22f);
      innerDone = true;
    }
    // Stones at the back stand higher in the picture: with ry = 0.07 the base ranges from about G
    // - 0.02 at the back to G + 0.12 in front.
    const float x = cx + rx * std::cos(st.a), base = cy - ry * depth;
    // The scale runs from about 0.75 at the back to 1.25 at the front, so a front stone is drawn
    // nearly 1.7 times as tall as a rear one.
    const float k = 1 - 0.25f * depth;
    if (st.fallen) {
      // A fallen stone is a low block on the ground. The continue skips the upright and also the
      // lintel, whatever the stone's lintel flag says.
      Rock(s, {{x - 0.06f * k, base}, {x - 0.055f * k, base - 0.03f * k}, {x + 0.06f * k, base - 0.035f * k}, {x + 0.065f * k, base}}, sarsen, 1);
      continue;
    }
    upright(x, base, 0.14f * k, 0.05f * k);
    if (st.lintel)
      Rock(s, {{x - 0.045f * k, base - 0.165f * k}, {x + 0.06f * k, base - 0.16f * k}, {x + 0.06f * k, base - 0.137f * k}, {x - 0.045f * k, base - 0.14f * k}}, sarsen, 1);
  }
  // The low sun between the stones lights the grass.
  Tufts(s, -0.02f, 1.02f, s.A - 0.05f, 0.05f, Hex(0x7A9A50));
  Birds(s, 0.3f, G - 0.35f, 5, 0.013f);
}

// The crag carries everything: the castle's measures hang from top, which is set by hand to the
// height of the rock's upper ledge. The lawn, trees, houses and street are then laid over the foot
// of the cliff.
void EdinburghCastle(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x9A968C), rock = Hex(0x6E6A62);
  // Castle Rock: basalt cliffs rising from the gardens.
  const Pts crag = JaggedPath({{0.02f, G + 0.02f}, {0.1f, G - 0.1f}, {0.2f, G - 0.2f}, {0.35f, G - 0.26f}, {0.6f, G - 0.27f}, {0.78f, G - 0.22f},
                               {0.9f, G - 0.12f}, {0.98f, G + 0.02f}},
                              0.03f, 3, s.rng);
  Rock(s, crag, rock, 10);
  Forest(s, Tree::Round, 0.55f, 0.98f, G - 0.06f, 0.05f, 0.09f, Hex(0x5A7A48), 0.1f);
  // The castle along the top: the Half Moon Battery, the palace, the great hall, walls.
  const float top = G - 0.26f;
  s.Fill(s.Body(stone, top - 0.08f, top + 0.06f), [&](Mask& m) {
    m.Poly(Smooth({{0.55f, top + 0.07f}, {0.56f, top - 0.02f}, {0.62f, top - 0.05f}, {0.7f, top - 0.04f}, {0.74f, top + 0.06f}}, 4));
    m.Rect(0.18f, top - 0.01f, 0.58f, top + 0.05f);
    Crenels(m, 0.18f, 0.58f, top - 0.01f, 0.01f, 24);
  });
  Box(s, 0.4f, 0.58f, top - 0.14f, top - 0.01f, stone, 0.015f);
  WindowGrid(s, 0.41f, top - 0.13f, 0.57f, top - 0.03f, 6, 3, 0.3f);
  Roof(s, 0.4f, 0.58f, top - 0.14f, 0.04f, Hex(0x5A6272), RoofKind::Gable);
  Box(s, 0.22f, 0.38f, top - 0.1f, top - 0.01f, stone, 0.012f);
  WindowGrid(s, 0.23f, top - 0.09f, 0.37f, top - 0.03f, 5, 2, 0.3f, true);
  Roof(s, 0.22f, 0.38f, top - 0.1f, 0.03f, Hex(0x5A6272), RoofKind::Gable);
  Turret(s, 0.56f, top - 0.12f, 0.03f, 0.06f, stone, Hex(0x5A6272), 0.04f);
  Turret(s, 0.2f, top - 0.02f, 0.035f, 0.08f, stone, Hex(0x5A6272), 0.0f, true);
  Box(s, 0.6f, 0.7f, top - 0.12f, top - 0.04f, stone, 0.012f);
  Roof(s, 0.6f, 0.7f, top - 0.12f, 0.03f, Hex(0x5A6272), RoofKind::Hip);
  Flag(s, 0.66f, top - 0.25f, 0.025f, {s.pal.accent2});
  s.Fill(s.Lit(Hex(0xF2F2F0)), [&](Mask& m) {
    // The two strokes cross to make a saltire. They are placed by hand over the flag drawn just
    // before, so its position and these coordinates belong together.
    m.Line({0.661f, top - 0.25f}, {0.696f, top - 0.228f}, 0.003f);
    m.Line({0.661f, top - 0.228f}, {0.696f, top - 0.25f}, 0.003f);
  });
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(0.659f, top - 0.25f, 0.662f, top - 0.12f); });
  // Princes Street Gardens and the old town's spires below.
  Lawn(s, G + 0.02f, Hex(0x7EA860));
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.06f, 0.08f, 0.13f, Hex(0x4E7A40), 0.0f);
  Houses(s, -0.05f, 1.05f, s.A - 0.12f, 0.06f, 0.1f, {Hex(0x8A7E70), Hex(0x9A8E7E), Hex(0x7A7064)}, Hex(0x4E5462), 0.0f, true);
  // The ground starts at the same line the houses stand on, and it is painted after them so that
  // it trims their feet.
  Land(s, s.A - 0.12f, Hex(0x6A645A), Hex(0x5A544C));
  Birds(s, 0.75f, G - 0.5f, 4, 0.012f);
}

// ---- Spain ----------------------------------------------------------------------------------

// A Gaudi spire: tapering, pierced in rows, crowned with a coloured finial.
void GaudiSpire(Scene& s, float cx, float base, float w, float h, Col stone, Col tip) {
  // The outline is nearly straight for the first half, then curves in to a point at base - h.
  // Every part of the spire, including the finial, is a fraction of w or h, so callers can use it
  // for small and large towers.
  const Pts body = Smooth({{cx - w / 2, base}, {cx - w * 0.46f, base - h * 0.5f}, {cx - w * 0.3f, base - h * 0.85f}, {cx, base - h},
                           {cx + w * 0.3f, base - h * 0.85f}, {cx + w * 0.46f, base - h * 0.5f}, {cx + w / 2, base}},
                          4);
  s.Fill(s.Round(stone, cx - w / 2, cx + w / 2), [&](Mask& m) { m.Poly(body); });
  Mask& holes = s.Borrow();
  for (int r = 0; r < 12; ++r) {
    const float y = base - h * (0.1f + 0.06f * r);
    // The rows of openings go from 10% to 76% of the height, while their spread shrinks from 0.42
    // to 0.145 of the width, keeping them within the narrowing body.
    const float ww = w * (0.42f - 0.025f * r);
    for (int k = -1; k <= 1; ++k) holes.Ellipse(cx + k * ww * 0.5f, y, w * 0.04f, h * 0.012f);
  }
  Mask& shape = s.Borrow();
  shape.Poly(body);
  // Openings that would cross the curved edge are trimmed to the body. The shape mask is needed
  // because the body's fill above didn't keep one.
  holes.Within(shape);
  s.canvas.Fill(holes, Paint::Flat(s.Dark(stone)), 0.8f);
  s.Release();
  s.Release();
  // The finial: a cluster of coloured balls on a stalk.
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(cx - w * 0.06f, base - h - w * 0.6f, cx + w * 0.06f, base - h + 0.002f); });
  s.Fill(s.Lit(tip), [&](Mask& m) {
    m.Circle(cx, base - h - w * 0.65f, w * 0.2f);
    for (int k = 0; k < 4; ++k) m.Circle(cx + w * 0.2f * std::cos(k * kPi / 2), base - h - w * 0.65f - w * 0.2f * std::sin(k * kPi / 2), w * 0.09f);
  });
  s.Fill(s.Lit(Hex(0xF2F2F0)), [&](Mask& m) { m.Circle(cx, base - h - w * 0.65f, w * 0.08f); });
}

// Cranes come first, then the three tall towers at the back, the mass of the nave, the four front
// towers and the portal. Each layer covers the feet of the one behind, so the towers' base values
// needn't match any ground line.
void SagradaFamilia(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xC8AE8A), newStone = Hex(0xDCD2C2);
  // The building cranes, part of its look for a century.
  const Col yellow = Hex(0xE8B830);
  for (float cx : {0.18f, 0.86f}) {
    s.Fill(s.Front(yellow), [&](Mask& m) {
      // Each crane is built around its own mast: the jib reaches 0.2 to the left and 0.1 to the
      // right, and two stays run down to it from the mast head at G - 0.7.
      m.Rect(cx - 0.008f, G - 0.62f, cx + 0.008f, G);
      m.Rect(cx - 0.2f, G - 0.64f, cx + 0.1f, G - 0.625f);
      for (float y = G - 0.62f; y < G; y += 0.02f) m.Line({cx - 0.008f, y}, {cx + 0.008f, y + 0.02f}, 0.0015f);
      m.Line({cx, G - 0.7f}, {cx - 0.2f, G - 0.64f}, 0.0015f);
      m.Line({cx, G - 0.7f}, {cx + 0.1f, G - 0.64f}, 0.0015f);
      m.Rect(cx - 0.004f, G - 0.7f, cx + 0.004f, G - 0.64f);
    });
  }
  // The central tower of Jesus, the tower of Mary, the evangelists.
  GaudiSpire(s, 0.5f, G - 0.25f, 0.1f, 0.47f, newStone, Hex(0xF2F2F0));
  // The cross is centred on the finial of the middle spire. That spire starts at 0.25, is 0.47
  // high, and its ball is 0.065 above the tip, which gives G - 0.785. A change in its size has to
  // be carried over here.
  s.Fill(s.Lit(Hex(0xF4F4F0)), [&](Mask& m) { m.Rect(0.497f, G - 0.81f, 0.503f, G - 0.76f); m.Rect(0.485f, G - 0.795f, 0.515f, G - 0.789f); });
  GaudiSpire(s, 0.38f, G - 0.22f, 0.07f, 0.34f, newStone, Hex(0xE8D8A0));
  GaudiSpire(s, 0.62f, G - 0.22f, 0.07f, 0.34f, newStone, Hex(0xE8D8A0));
  // The nave between.
  s.Fill(s.Body(stone, G - 0.28f, G), [&](Mask& m) {
    // The nave's outline rises to G - 0.3 in the middle, above the feet of the three rear towers
    // at G - 0.25 and G - 0.22, so they seem to grow out of the roof.
    m.Poly(Smooth({{0.24f, G}, {0.25f, G - 0.2f}, {0.35f, G - 0.26f}, {0.5f, G - 0.3f}, {0.65f, G - 0.26f}, {0.75f, G - 0.2f}, {0.76f, G}}, 4));
  });
  // The four bell towers of the Nativity front, warm old stone.
  const Col tips[] = {Hex(0xC8402E), Hex(0xE0A82E), Hex(0x4E9A5E), Hex(0xC8402E)};
  const float xs[] = {0.27f, 0.4f, 0.6f, 0.73f}, hs[] = {0.42f, 0.5f, 0.5f, 0.42f};
  // The outer pair is 0.42 high and the inner pair 0.5, and all four stand on one line, so the
  // front steps up towards the middle.
  for (int i = 0; i < 4; ++i) GaudiSpire(s, xs[i], G - 0.05f, 0.085f, hs[i], stone, tips[i]);
  // The portal: stone that seems to melt, and the cypress of life.
  s.Fill(s.Body(stone, G - 0.2f, G), [&](Mask& m) { m.Rect(0.3f, G - 0.16f, 0.7f, G); });
  s.Fill(s.Dark(stone), [&](Mask& m) {
    for (float x : {0.38f, 0.5f, 0.62f}) {
      m.Rect(x - 0.03f, G - 0.1f, x + 0.03f, G);
      m.Ellipse(x, G - 0.1f, 0.03f, 0.04f);
    }
  });
  s.Fill(s.Shade(stone), [&](Mask& m) {
    for (int i = 0; i < 40; ++i) m.Ellipse(0.3f + 0.4f * s.rng.Uniform(), G - 0.16f + s.rng.Range(0.f, 0.05f), 0.006f, 0.012f);
  }, 0.6f);
  s.Fill(s.Front(Hex(0x4E8A5E)), [&](Mask& m) { m.Poly(Smooth({{0.49f, G - 0.16f}, {0.485f, G - 0.2f}, {0.5f, G - 0.26f}, {0.515f, G - 0.2f}, {0.51f, G - 0.16f}}, 4)); });
  // Palms and the square before it.
  Paving(s, G, Hex(0xD8CCB8));
  for (float x : {0.08f, 0.92f}) TreeAt(s, Tree::Palm, x, G + 0.14f, 0.3f, Hex(0x4E8A4A));
  Forest(s, Tree::Round, 0.15f, 0.85f, G + 0.04f, 0.05f, 0.07f, Hex(0x6A9A4A), 0.1f);
}

// The distance is laid down in bands: the mountains, mist, the wooded hill, the fortress, and then
// the near houses. The fortress hangs from two lines, top and foot, which the walls, towers and
// windows share.
void Alhambra(Scene& s) {
  const float G = s.G;
  // From the Albaicin at night: the Sierra Nevada's snow in the moonlight, and across the valley
  // the long red fortress on the wooded Sabika hill, floodlit: the Alcazaba's square towers on
  // the left, the great Comares tower, the palace of Charles V, the walls running on; the white
  // houses of the Albaicin below us.
  Range sierra;
  sierra.base = G - 0.2f;
  sierra.height = 0.2f;
  sierra.peaks = {{0.12f, 0.5f}, {0.32f, 0.85f}, {0.55f, 0.7f}, {0.76f, 1.0f}, {0.93f, 0.7f}};
  sierra.depth = 0.3f;
  sierra.snow = 0.55f;
  sierra.rock = Hex(0x9A9AB8);
  Mountains(s, sierra);
  s.Mist(G - 0.2f, 0.03f, 0.25f);
  // The hill of the Sabika with its woods.
  const Pts hill = Smooth({{-0.05f, G + 0.04f}, {0.05f, G - 0.1f}, {0.3f, G - 0.13f}, {0.7f, G - 0.12f}, {0.95f, G - 0.08f}, {1.05f, G + 0.02f}, {1.05f, G + 0.1f}, {-0.05f, G + 0.1f}}, 4);
  s.Fill(Paint::Vertical(G - 0.13f, s.Front(Hex(0x3E5A3E)), G + 0.1f, s.Shade(Hex(0x2E4A34))), [&](Mask& m) { m.Poly(hill); });
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.04f, 0.03f, 0.05f, Hex(0x2E4A34), 0.2f, 1.5f);
  const Col wall = Hex(0xC87A52);
  // The foot of the wall is set a little below the crest of the hill, at G - 0.11 against G -
  // 0.13, so the wall is rooted in the wood and doesn't balance on its edge.
  const float top = G - 0.24f, foot = G - 0.11f;
  // The walls and towers of the Alcazaba and the palaces, floodlit.
  s.Fill(s.Body(wall, top - 0.04f, foot), [&](Mask& m) {
    m.Poly({{0.04f, top + 0.02f}, {0.96f, top + 0.04f}, {0.97f, foot + 0.01f}, {0.03f, foot}});
    Crenels(m, 0.04f, 0.96f, top + 0.02f, 0.01f, 40);
  });
  // Each entry is a centre, a width and a height above top. The tallest, {0.39, 0.11, 0.15},
  // covers x from 0.335 to 0.445. Its wall starts at top - 0.13, because the loop leaves the upper
  // 0.02 for the crenels.
  const float towers[][3] = {{0.07f, 0.08f, 0.1f}, {0.15f, 0.06f, 0.07f}, {0.24f, 0.06f, 0.08f}, {0.39f, 0.11f, 0.15f}, {0.64f, 0.06f, 0.07f}, {0.78f, 0.05f, 0.06f}, {0.9f, 0.06f, 0.07f}};
  for (const auto& t : towers) {
    Box(s, t[0] - t[1] / 2, t[0] + t[1] / 2, top - t[2] + 0.02f, foot, wall, 0.012f);
    // The crenels sit on the same line, top - t[2] + 0.02, where the tower's box begins. The
    // colour range reaches higher so that it takes in the teeth as well.
    s.Fill(s.Body(wall, top - t[2], top), [&](Mask& m) { Crenels(m, t[0] - t[1] / 2, t[0] + t[1] / 2, top - t[2] + 0.02f, 0.008f, 5); });
    WindowGrid(s, t[0] - t[1] / 2 + 0.01f, top - t[2] + 0.04f, t[0] + t[1] / 2 - 0.01f, top - t[2] + 0.07f, 2, 1, 0.3f, true, 0.9f);
  }
  // The palace of Charles V's square bulk, the Nasrid palaces' roofs beside it.
  Box(s, 0.47f, 0.6f, top - 0.05f, top + 0.06f, Hex(0xD8B890), 0.01f);
  WindowGrid(s, 0.48f, top - 0.04f, 0.59f, top + 0.05f, 5, 2, 0.3f);
  Roof(s, 0.25f, 0.34f, top + 0.03f, 0.025f, Hex(0xA85E42), RoofKind::Hip);
  WindowGrid(s, 0.05f, top + 0.06f, 0.95f, foot - 0.015f, 32, 1, 0.25f, true, 0.6f);
  // The cypresses are rooted 0.02 below the wall's foot and painted after it, so they break up the
  // straight lower edge of the fortress.
  Forest(s, Tree::Cypress, 0.0f, 1.0f, foot + 0.02f, 0.06f, 0.1f, Hex(0x2E4A34), 0.2f, 3.0f);
  // The Albaicin: white houses down the hill in front, lit windows.
  Houses(s, -0.05f, 1.05f, G + 0.14f, 0.04f, 0.06f, {Hex(0xF2EEE6), Hex(0xECE4D8), Hex(0xF6F0E8)}, Hex(0xB86A4A), 0.1f, true, 0.45f);
  Houses(s, -0.05f, 1.05f, G + 0.22f, 0.05f, 0.07f, {Hex(0xF2EEE6), Hex(0xE8E0D2)}, Hex(0xA85E42), 0.0f, true, 0.45f);
  Land(s, G + 0.22f, Hex(0x3A3A50), Hex(0x1A1A2E));
  Forest(s, Tree::Cypress, 0.05f, 0.2f, s.A - 0.02f, 0.3f, 0.4f, Hex(0x1E3A2A), 0.0f, 2.0f);
}

// The front is a flat box that gets its relief from painted layers: the base course, windows, then
// pale pilasters and cornices. The central bay is drawn over all of this, and the balustrade after
// that.
void RoyalPalaceOfMadrid(Scene& s) {
  const float G = s.G;
  const Col granite = Hex(0xEDE6D8), stone = Hex(0xD8CCB4);
  const float base = G, top = G - 0.26f;
  // The long front: a rusticated base, two storeys of columns, the balustrade and statues.
  Box(s, 0.02f, 0.98f, top, base, granite, 0.03f);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(0.02f, base - 0.07f, 0.98f, base); });
  s.Fill(s.Shade(stone), [&](Mask& m) { for (float y = base - 0.065f; y < base; y += 0.012f) m.Rect(0.02f, y, 0.98f, y + 0.0015f); });
  WindowGrid(s, 0.03f, base - 0.065f, 0.97f, base - 0.01f, 20, 1, 0.3f, true);
  WindowGrid(s, 0.03f, top + 0.04f, 0.97f, base - 0.08f, 20, 3, 0.3f);
  s.Fill(s.Lit(granite), [&](Mask& m) {
    // Twenty-one pilasters at a pitch of 0.048 run from 0.02 to 0.98 and divide the front into
    // twenty bays, the same number as the window columns. Change the two counts together.
    for (int i = 0; i <= 20; ++i) m.Rect(0.02f + 0.048f * i - 0.004f, top + 0.03f, 0.02f + 0.048f * i + 0.004f, base - 0.07f);
    m.Rect(0.01f, top + 0.02f, 0.99f, top + 0.035f);
    m.Rect(0.01f, base - 0.075f, 0.99f, base - 0.068f);
  });
  // The central bay steps forward with its pediment-less attic and the clock.
  Box(s, 0.38f, 0.62f, top - 0.05f, base, granite, 0.02f);
  WindowGrid(s, 0.39f, top + 0.04f, 0.61f, base - 0.08f, 5, 3, 0.3f);
  Colonnade(s, 0.39f, 0.61f, base - 0.075f, 0.15f, 6, 0.012f, granite);
  s.Fill(s.Front(stone), [&](Mask& m) { m.Circle(0.5f, top - 0.02f, 0.022f); });
  s.Fill(s.Lit(Hex(0xF8F6F0)), [&](Mask& m) { m.Circle(0.5f, top - 0.02f, 0.016f); });
  // Balustrade and statues along the roof.
  s.Fill(s.Lit(granite), [&](Mask& m) {
    m.Rect(0.02f, top - 0.018f, 0.98f, top - 0.012f);
    // The balusters fill the space between the roof line and the rail at 0.012 above it. They are
    // half as wide as their pitch, so bars and gaps are equal.
    for (float x = 0.03f; x < 0.98f; x += 0.008f) m.Rect(x, top - 0.012f, x + 0.004f, top);
    for (float x = 0.04f; x < 0.98f; x += 0.048f) {
      // The statues stand on top of the rail, at top - 0.018, and repeat at 0.048, the pitch of
      // the pilasters below.
      m.Rect(x - 0.004f, top - 0.045f, x + 0.004f, top - 0.018f);
      m.Circle(x, top - 0.05f, 0.005f);
    }
  });
  // The Plaza de la Armeria: pale paving and its railings.
  Paving(s, base, Hex(0xE0D6C4));
  s.Fill(s.Dark(Hex(0x3A3A40)), [&](Mask& m) {
    m.Rect(-0.02f, base + 0.05f, 1.02f, base + 0.054f);
    for (float x = -0.02f; x < 1.02f; x += 0.012f) m.Rect(x, base + 0.03f, x + 0.002f, base + 0.055f);
    for (float x = 0.05f; x < 1.0f; x += 0.15f) { m.Rect(x - 0.004f, base + 0.01f, x + 0.004f, base + 0.06f); m.Circle(x, base + 0.008f, 0.007f); }
  }, 0.8f);
  Flag(s, 0.5f, top - 0.14f, 0.03f, {s.pal.accent2, s.pal.accent, s.pal.accent, s.pal.accent2});
  Birds(s, 0.25f, top - 0.25f, 4, 0.012f);
}

// The curve of the building is suggested by a wall whose top is higher in the middle than at the
// sides. The pavilion and towers stand over it, and the canal, bridge and boats lie in front.
void PlazaDeEspana(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xC87450), cream = Hex(0xEEDCB8), tile = Hex(0x3A78C0);
  // The half-circle building, seen from its middle: wings running off to both sides.
  const float base = G - 0.02f;
  s.Fill(s.Body(brick, base - 0.2f, base), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, base - 0.15f}, {0.2f, base - 0.19f}, {0.5f, base - 0.2f}, {0.8f, base - 0.19f}, {1.05f, base - 0.15f}, {1.05f, base}, {-0.05f, base}}, 6));
  });
  Arcade(s, -0.05f, 1.05f, base - 0.08f, base, 26, brick, 0.6f);
  // The windows use the same 26 divisions as the arcade below, over almost the same width, so
  // upper and lower openings line up closely.
  WindowGrid(s, -0.04f, base - 0.18f, 1.04f, base - 0.1f, 26, 2, 0.3f, true);
  s.Fill(s.Lit(cream), [&](Mask& m) { m.Rect(-0.05f, base - 0.09f, 1.05f, base - 0.082f); });
  // The central pavilion and the two towers.
  Box(s, 0.4f, 0.6f, base - 0.27f, base, brick, 0.02f);
  Arcade(s, 0.41f, 0.59f, base - 0.12f, base, 3, cream, 0.7f);
  Roof(s, 0.4f, 0.6f, base - 0.27f, 0.03f, Hex(0x4A8A6E), RoofKind::Hip);
  for (float tx : {0.09f, 0.91f}) {
    const float w = 0.08f;
    Box(s, tx - w / 2, tx + w / 2, base - 0.42f, base, brick, 0.015f);
    s.Fill(s.Lit(cream), [&](Mask& m) {
      // The four cream bands are 0.1 apart, from 0.1 to 0.4 above the base, which marks the
      // storeys of a tower 0.42 high.
      for (int i = 0; i < 4; ++i) m.Rect(tx - w / 2 - 0.004f, base - 0.1f * (i + 1), tx + w / 2 + 0.004f, base - 0.1f * (i + 1) + 0.006f);
    });
    WindowGrid(s, tx - w / 2 + 0.012f, base - 0.4f, tx + w / 2 - 0.012f, base - 0.1f, 2, 4, 0.3f, true);
    // Above the shaft each tower stacks a lantern from 0.42 to 0.5, a smaller block to 0.55 and a
    // dome on that. Each part starts where the one below ended.
    Box(s, tx - 0.028f, tx + 0.028f, base - 0.5f, base - 0.42f, cream, 0.01f);
    Arcade(s, tx - 0.028f, tx + 0.028f, base - 0.5f, base - 0.43f, 2, cream, 0.6f);
    Box(s, tx - 0.02f, tx + 0.02f, base - 0.55f, base - 0.5f, brick);
    Dome(s, tx, base - 0.55f, 0.022f, 0.03f, Hex(0x4A8A6E), 0, {}, 0.012f);
  }
  // The canal with its tiled bridges and rowing boats; tiles along the banks.
  Paving(s, base, Hex(0xE0C8A4), 0.5f, G + 0.06f);
  s.Fill(s.Front(tile), [&](Mask& m) {
    for (float x = -0.05f; x < 1.05f; x += 0.06f) m.Rect(x, G + 0.045f, x + 0.04f, G + 0.06f);
  });
  s.Water(G + 0.06f, Hex(0x4A8A9A), 0.55f);
  const Pts bridge = Smooth({{0.3f, G + 0.11f}, {0.5f, G + 0.06f}, {0.7f, G + 0.11f}}, 6);
  s.Fill(s.Front(brick), [&](Mask& m) {
    // The curve is copied because it is needed again for the parapet; the copy gets two lower
    // corners to close it into a solid shape.
    Pts p = bridge;
    p.push_back({0.7f, G + 0.14f});
    p.push_back({0.3f, G + 0.14f});
    m.Poly(p);
  });
  // The arch is painted dark on the bridge and not cut from it, so the water behind isn't visible
  // through it.
  s.Fill(s.Dark(brick), [&](Mask& m) { m.Ellipse(0.5f, G + 0.14f, 0.07f, 0.05f); });
  s.Fill(s.Lit(cream), [&](Mask& m) { m.Polyline(bridge, 0.006f); });
  // The tiles follow the bridge by a sine that is 0 at x = 0.3 and 0.7 and 1 at 0.5. Their top
  // goes from G + 0.09 at the ends to G + 0.04 in the middle, about 0.02 above the bridge's curve.
  s.Fill(s.Front(tile), [&](Mask& m) { for (float x = 0.32f; x < 0.7f; x += 0.02f) m.Rect(x, G + 0.09f - 0.05f * std::sin((x - 0.3f) / 0.4f * kPi), x + 0.012f, G + 0.1f - 0.05f * std::sin((x - 0.3f) / 0.4f * kPi)); });
  BoatAt(s, Boat::Rowing, 0.2f, G + 0.22f, 0.1f, s.pal.accent2);
  BoatAt(s, Boat::Rowing, 0.78f, G + 0.3f, 0.12f, Hex(0x3A7AC0));
  Paving(s, s.A - 0.1f, Hex(0xE0C8A4));
}

// ---- Germany --------------------------------------------------------------------------------

void BrandenburgGate(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G - 0.01f, 0.04f, 0.1f, 0.6f, true, 0.03f, 0.06f);
  // The TV tower far off.
  s.Fill(s.Far(Hex(0x8A90A8), 0.5f), [&](Mask& m) {
    m.Rect(0.855f, G - 0.35f, 0.861f, G);
    m.Circle(0.858f, G - 0.3f, 0.016f);
    m.Rect(0.856f, G - 0.42f, 0.86f, G - 0.32f);
  });
  s.Glow(Hex(0xFF5A5A), 0.7f, [&](Mask& m) { m.Circle(0.858f, G - 0.42f, 0.003f); });
  const Col sand = Hex(0xE2CC9E);
  const float base = G + 0.02f, x0 = 0.1f, x1 = 0.9f;
  // The wings, then six pairs of Doric columns under the entablature and the attic.
  Box(s, x0 - 0.08f, x0 + 0.02f, base - 0.18f, base, sand, 0.0f);
  Box(s, x1 - 0.02f, x1 + 0.08f, base - 0.18f, base, sand, 0.0f);
  Pediment(s, x0 - 0.085f, x0 + 0.025f, base - 0.18f, 0.04f, sand);
  Pediment(s, x1 - 0.025f, x1 + 0.085f, base - 0.18f, 0.04f, sand);
  Colonnade(s, x0, x1, base, 0.26f, 12, 0.035f, sand);
  // The entablature's underside is exactly the column height, so the two must change together. It
  // projects 0.02 beyond the colonnade at both ends.
  s.Fill(s.Body(sand, base - 0.34f, base - 0.26f), [&](Mask& m) { m.Rect(x0 - 0.02f, base - 0.33f, x1 + 0.02f, base - 0.26f); });
  s.Fill(s.Shade(sand), [&](Mask& m) {
    for (int i = 0; i < 24; ++i) m.Rect(x0 + 0.033f * i, base - 0.3f, x0 + 0.033f * i + 0.012f, base - 0.275f);
  });
  s.Fill(s.Lit(sand), [&](Mask& m) { m.Rect(x0 - 0.025f, base - 0.335f, x1 + 0.025f, base - 0.325f); });
  // The stepped attic and the Quadriga: four horses and the chariot of Victory.
  s.Fill(s.Body(sand, base - 0.4f, base - 0.33f), [&](Mask& m) {
    m.Rect(0.32f, base - 0.37f, 0.68f, base - 0.33f);
    m.Rect(0.4f, base - 0.39f, 0.6f, base - 0.37f);
  });
  const Col bronze = Hex(0x5E8A72);
  s.Fill(s.Front(bronze), [&](Mask& m) {
    // This is the top of the attic, and the whole group is measured up from it, so it moves as one
    // piece.
    const float y = base - 0.39f;
    for (int i = 0; i < 4; ++i) {
      // The horses stand 0.045 apart with bodies 0.036 long, so they stay separate. They reach
      // from 0.43 to 0.565, almost centred on the chariot at 0.5.
      const float hx = 0.43f + 0.045f * i;
      m.Ellipse(hx, y - 0.025f, 0.018f, 0.01f);
      m.Poly({{hx + 0.012f, y - 0.03f}, {hx + 0.022f, y - 0.055f}, {hx + 0.03f, y - 0.05f}, {hx + 0.02f, y - 0.025f}});
      m.Line({hx - 0.01f, y - 0.02f}, {hx - 0.012f, y}, 0.004f);
      m.Line({hx + 0.01f, y - 0.02f}, {hx + 0.016f, y - 0.002f}, 0.004f);
    }
    m.Rect(0.47f, y - 0.05f, 0.53f, y - 0.02f);
    m.Poly({{0.495f, y - 0.05f}, {0.505f, y - 0.05f}, {0.508f, y - 0.1f}, {0.492f, y - 0.1f}});
    m.Circle(0.5f, y - 0.105f, 0.007f);
    m.Line({0.5f, y - 0.1f}, {0.53f, y - 0.14f}, 0.003f);
    m.Poly({{0.5f, y - 0.085f}, {0.46f, y - 0.11f}, {0.47f, y - 0.08f}});
    m.Poly({{0.5f, y - 0.085f}, {0.54f, y - 0.11f}, {0.53f, y - 0.08f}});
  });
  // The gilded disc sits at the end of the staff, which finishes at (0.53, base - 0.53). It is
  // filled separately because the rest of the group is a single bronze shape.
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Circle(0.532f, base - 0.535f, 0.008f); });
  // Pariser Platz before it.
  Paving(s, base, Hex(0x8A8A9A));
  s.Glow(Hex(0xFFD89A), 0.25f, [&](Mask& m) { m.Ellipse(0.5f, base + 0.02f, 0.5f, 0.06f, false, 0.05f); });
}

// The order goes from the mountains to the near pines. The castle stands on base, just around the
// crest of the crag, and its parts overlap so that the painting order decides which one stands in
// front.
void NeuschwansteinCastle(Scene& s) {
  const float G = s.G;
  // The Alps behind, the wooded gorge below.
  Range alps;
  alps.base = G;
  alps.height = 0.3f;
  alps.peaks = {{0.1f, 0.6f}, {0.3f, 0.9f}, {0.5f, 0.55f}, {0.72f, 1.0f}, {0.92f, 0.7f}};
  alps.depth = 0.6f;
  alps.snow = 0.35f;
  alps.rock = Hex(0x7A8498);
  Mountains(s, alps);
  Hills(s, G + 0.04f, 0.12f, 1.4f, 0.5f, Hex(0x4E7A4A), 0.3f);
  const Col white = Hex(0xF0ECE4), roof = Hex(0x4E6A98);
  // The rock it stands on, with forest.
  const Pts crag = JaggedPath({{0.12f, G + 0.1f}, {0.25f, G - 0.02f}, {0.4f, G - 0.06f}, {0.7f, G - 0.05f}, {0.85f, G + 0.02f}, {0.95f, G + 0.1f}}, 0.03f, 3, s.rng);
  // The jagged crest is copied and closed with two corners at G + 0.16. Closing it afterwards
  // keeps the underside straight, since the roughening touches the crest line alone.
  Pts rockShape = crag;
  rockShape.push_back({0.95f, G + 0.16f});
  rockShape.push_back({0.12f, G + 0.16f});
  Rock(s, rockShape, Hex(0x9A948A), 5);
  // The castle: the palace block, the tall keep, turrets with slender pointed roofs.
  const float base = G - 0.05f;
  Box(s, 0.46f, 0.72f, base - 0.28f, base, white, 0.02f);
  WindowGrid(s, 0.47f, base - 0.26f, 0.71f, base - 0.03f, 7, 5, 0.3f, true);
  Roof(s, 0.46f, 0.72f, base - 0.28f, 0.08f, roof, RoofKind::Gable);
  Box(s, 0.26f, 0.46f, base - 0.14f, base, white, 0.015f);
  WindowGrid(s, 0.27f, base - 0.13f, 0.45f, base - 0.03f, 6, 2, 0.3f, true);
  Roof(s, 0.26f, 0.46f, base - 0.14f, 0.05f, roof, RoofKind::Gable);
  // The keep's foot at base - 0.12 is below the eaves of the lower wing at 0.14, so it seems to
  // rise from behind that roof although it is painted after it.
  Box(s, 0.35f, 0.43f, base - 0.38f, base - 0.12f, white, 0.015f);
  WindowGrid(s, 0.36f, base - 0.36f, 0.42f, base - 0.15f, 2, 4, 0.3f, true);
  Roof(s, 0.35f, 0.43f, base - 0.38f, 0.06f, roof, RoofKind::Hip);
  Turret(s, 0.73f, base, 0.05f, 0.34f, white, roof, 0.13f);
  // This turret starts at the palace block's eaves and not on the ground. With 0.12 of shaft and
  // 0.11 of roof it ends 0.51 above base, higher than the corner turret's 0.47.
  Turret(s, 0.58f, base - 0.28f, 0.035f, 0.12f, white, roof, 0.11f);
  Turret(s, 0.44f, base - 0.3f, 0.03f, 0.1f, white, roof, 0.09f);
  Turret(s, 0.25f, base, 0.04f, 0.18f, white, roof, 0.09f);
  Turret(s, 0.2f, base + 0.02f, 0.03f, 0.1f, white, roof, 0.06f);
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { for (float x : {0.73f, 0.58f, 0.44f}) m.Line({x, base - 0.47f + (x < 0.7f ? 0.0f : 0.0f)}, {x, base - 0.5f}, 0.002f); });
  // Forest in front, and the Alpsee far down.
  Forest(s, Tree::Pine, -0.05f, 1.05f, G + 0.17f, 0.08f, 0.16f, Hex(0x2E5A3E), 0.1f);
  s.Water(G + 0.18f, Hex(0x3A7A98), 0.3f);
  TreeAt(s, Tree::Pine, 0.06f, s.A - 0.02f, 0.46f, Hex(0x26483A));
  TreeAt(s, Tree::Pine, 0.94f, s.A - 0.01f, 0.4f, Hex(0x26483A));
}

// The nave is painted before the two spires, so they stand in front of it. Each spire is one
// polygon that is then shaded, pierced and edged; the height fractions used for these layers
// follow the same taper. The river bank and the bridge cover the foreground.
void CologneCathedral(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x7A7670);
  Skyline(s, -0.02f, 1.02f, G, 0.03f, 0.08f, 0.6f, false, 0.03f, 0.06f);
  // The twin spires: tall, tapering, laced with tracery; the nave and the choir behind.
  const float base = G;
  s.Fill(s.Body(stone, base - 0.2f, base), [&](Mask& m) { m.Rect(0.48f, base - 0.18f, 0.95f, base); });
  Roof(s, 0.48f, 0.95f, base - 0.18f, 0.06f, Hex(0x4E5460), RoofKind::Gable);
  s.Fill(s.Lit(stone), [&](Mask& m) { for (float x = 0.5f; x < 0.95f; x += 0.025f) Pinnacle(m, x, base - 0.17f, 0.006f, 0.05f); });
  WindowGrid(s, 0.5f, base - 0.16f, 0.93f, base - 0.02f, 9, 1, 0.35f, true);
  for (float tx : {0.28f, 0.47f}) {
    const float w = 0.13f;
    // The tower keeps its full width up to 0.32, then narrows in two slopes to the tip at 0.76.
    // The points run up the right side and down the left, mirrored about tx.
    const Pts spire{{tx - w / 2, base}, {tx + w / 2, base}, {tx + w / 2, base - 0.32f}, {tx + w * 0.36f, base - 0.45f}, {tx + w * 0.15f, base - 0.7f},
                    {tx, base - 0.76f}, {tx - w * 0.15f, base - 0.7f}, {tx - w * 0.36f, base - 0.45f}, {tx - w / 2, base - 0.32f}};
    s.Fill(s.Body(stone, base - 0.76f, base), [&](Mask& m) { m.Poly(spire); });
    s.Fill(s.Side(stone, 1), [&](Mask& m) {
      // A second mask is borrowed inside the fill callback and released before the callback
      // returns, so the borrow and its release stay paired within each pass.
      Mask& sh = s.Borrow();
      sh.Poly(spire);
      m.Poly(spire);
      // What stays is the strip of the spire on the light's side. With light from the right,
      // everything up to tx + 0.02 is cut away. Otherwise this call adds a block on the left, the
      // next one removes all beyond tx - 0.02, and the clip to sh trims the block back to the
      // spire.
      m.Rect(tx - 1, base - 1, s.lightX > 0 ? tx + 0.02f : tx - 0.02f, base + 0.01f, s.lightX > 0);
      if (s.lightX <= 0) m.Rect(tx - 0.02f, base - 1, tx + 1, base + 0.01f, true);
      m.Within(sh);
      s.Release();
    }, 0.6f);
    // Tracery: tall pointed windows and lacework up the spire.
    s.Fill(s.Dark(stone), [&](Mask& m) {
      for (int k = 0; k < 3; ++k)
        for (int i = -1; i <= 1; ++i) {
          const float x = tx + i * w * 0.28f, y = base - 0.04f - 0.1f * k;
          m.Poly({{x - 0.01f, y}, {x - 0.01f, y - 0.06f}, {x, y - 0.075f}, {x + 0.01f, y - 0.06f}, {x + 0.01f, y}});
        }
      for (int k = 0; k < 12; ++k) {
        // Twelve rows of small openings climb from 0.34 to about 0.69. Their spread falls from
        // 0.34 to about 0.1 of the tower's width, which keeps them inside the narrowing spire.
        const float y = base - 0.34f - 0.032f * k, ww = w * (0.34f - 0.022f * k);
        for (int i = -1; i <= 1; ++i) m.Ellipse(tx + i * ww * 0.5f, y, 0.004f, 0.01f);
      }
    });
    s.Fill(s.Lit(stone), [&](Mask& m) {
      for (int k = 0; k < 10; ++k) {
        // The pinnacles follow the spire's two edges. In the tenth row the offset is 0.15w, the
        // same as the half width given in the outline near that height.
        const float y = base - 0.34f - 0.038f * k, ww = w * (0.42f - 0.03f * k);
        Pinnacle(m, tx - ww, y, 0.005f, 0.025f);
        Pinnacle(m, tx + ww, y, 0.005f, 0.025f);
      }
      m.Circle(tx, base - 0.765f, 0.006f);
    });
  }
  // The Rhine and the Hohenzollern Bridge's three arches.
  s.Water(G + 0.04f, Hex(0x4A6E8A), 0.55f);
  Land(s, G, Hex(0x8A8478), Hex(0x7A7468), G + 0.04f);
  const Col steel = Hex(0x7A8A8A);
  s.Fill(s.Front(steel), [&](Mask& m) {
    m.Rect(-0.05f, G + 0.1f, 1.05f, G + 0.115f);
    for (int a = 0; a < 3; ++a) {
      // Each arch starts where the last ended, 0.37 further on, so three of them span -0.05 to
      // 1.06. The piers drawn below use the same step and stand at these joints.
      const float x0 = -0.05f + 0.37f * a, x1 = x0 + 0.37f;
      const Pts arc = Smooth({{x0, G + 0.1f}, {(x0 + x1) / 2, G + 0.02f}, {x1, G + 0.1f}}, 8);
      m.Polyline(arc, 0.008f);
      // The hangers drop from the arch to the deck line. The first and last points are skipped
      // because they already lie on the deck and would give lines of no length.
      for (size_t i = 1; i + 1 < arc.size(); ++i) m.Line(arc[i], {arc[i].x, G + 0.1f}, 0.002f);
    }
  });
  for (int p = 0; p < 4; ++p) s.Fill(s.Front(Hex(0x9A9084)), [&](Mask& m) { m.Rect(-0.06f + 0.37f * p, G + 0.09f, -0.03f + 0.37f * p, G + 0.15f); });
  BoatAt(s, Boat::Ferry, 0.7f, G + 0.25f, 0.14f, Hex(0xE8E2D4));
}

void BerlinTvTower(Scene& s) {
  const float G = s.G;
  // The Fernsehturm over the Spree: the tapering concrete shaft, the steel sphere with its band
  // of windows, the red and white antenna; at its foot the Berlin Cathedral's green dome, the
  // Marienkirche's spire and the Rotes Rathaus's brick tower; the river in front with a boat.
  Skyline(s, -0.02f, 1.02f, G - 0.01f, 0.04f, 0.1f, 0.55f, true, 0.04f, 0.08f);
  const Col concrete = Hex(0xDCD8D0), steel = Hex(0xB8C0CC), brick = Hex(0xA8543E), copper = Hex(0x6AA88E);
  // The whole tower is placed from the centre of the sphere; the shaft below, the neck and the
  // antenna above are all offsets from it, so moving the sphere moves the antenna too.
  const float cx = 0.58f, base = G - 0.01f, sphere = G - 0.5f, r = 0.075f;
  s.Fill(s.Round(concrete, cx - 0.04f, cx + 0.04f), [&](Mask& m) {
    // The shaft narrows from 0.042 to 0.018 either side and runs up to the centre of the sphere.
    // The sphere is painted next and covers the upper end.
    m.Poly({{cx - 0.042f, base}, {cx + 0.042f, base}, {cx + 0.018f, sphere}, {cx - 0.018f, sphere}});
  });
  // The bright centre of the gradient is shifted up and towards the light, which makes the flat
  // disc look round.
  s.Fill(Paint::Radial({cx + s.lightX * 0.03f, sphere - 0.035f}, 0.11f, s.Lit(Hex(0xF4F6FA)), s.Shade(steel)), [&](Mask& m) { m.Circle(cx, sphere, r); });
  s.Fill(s.Shade(steel), [&](Mask& m) {
    for (int i = -3; i <= 3; ++i) m.Polyline(Arc(cx, sphere, r * std::cos(static_cast<float>(i) * 0.22f), r, kPi / 2 - 1.5f, kPi / 2 + 1.5f, 16), 0.0016f);
    // The cosine shortens the horizontal lines away from the middle, so their ends stay close to
    // the edge of the sphere: half of 0.075 wide in the middle row, about 0.070 one row out and
    // 0.057 two rows out, all measured from the centre.
    for (int j = -2; j <= 2; ++j) m.Rect(cx - r * std::cos(static_cast<float>(j) * 0.35f), sphere + static_cast<float>(j) * 0.025f, cx + r * std::cos(static_cast<float>(j) * 0.35f), sphere + static_cast<float>(j) * 0.025f + 0.0016f);
  }, 0.4f);
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - r - 0.001f, sphere - 0.004f, cx + r + 0.001f, sphere + 0.012f); });
  s.Glow(Hex(0xFFFFFF), 0.6f, [&](Mask& m) {
    m.Rect(cx + s.lightX * 0.034f - 0.002f, sphere - 0.04f, cx + s.lightX * 0.034f + 0.002f, sphere - 0.006f);
    m.Rect(cx + s.lightX * 0.034f - 0.013f, sphere - 0.027f, cx + s.lightX * 0.034f + 0.013f, sphere - 0.023f);
  });
  // The neck ends 0.005 below the top of the sphere, so it overlaps the steel and no sky shows
  // between them.
  s.Fill(s.Round(concrete, cx - 0.013f, cx + 0.013f), [&](Mask& m) { m.Rect(cx - 0.011f, sphere - 0.15f, cx + 0.011f, sphere - r + 0.005f); });
  for (int i = 0; i < 6; ++i)
    s.Fill(s.Front(i % 2 ? Hex(0xF2F2F0) : Hex(0xC8343A)), [&](Mask& m) { m.Rect(cx - 0.006f, sphere - 0.15f - 0.022f * static_cast<float>(i + 1), cx + 0.006f, sphere - 0.15f - 0.022f * static_cast<float>(i)); });
  // The thin mast starts 0.002 below the top of the six striped bands. These are 0.022 each and
  // end at sphere - 0.282.
  s.Fill(s.Front(Hex(0xF2F2F0)), [&](Mask& m) { m.Rect(cx - 0.002f, sphere - 0.34f, cx + 0.002f, sphere - 0.28f); });
  // The Rotes Rathaus on the right: red brick with arcades and its square clock tower.
  const float rb = G;
  Box(s, 0.72f, 1.05f, rb - 0.1f, rb, brick, 0.01f);
  WindowGrid(s, 0.73f, rb - 0.09f, 1.04f, rb - 0.01f, 8, 3, 0.34f, true);
  Box(s, 0.82f, 0.9f, rb - 0.24f, rb - 0.1f, brick, 0.01f);
  WindowGrid(s, 0.83f, rb - 0.2f, 0.89f, rb - 0.11f, 2, 3, 0.4f, true);
  s.Fill(s.Lit(Hex(0xF2F0E8)), [&](Mask& m) { m.Circle(0.86f, rb - 0.215f, 0.012f); });
  s.Fill(s.Front(Hex(0x4A5A5A)), [&](Mask& m) { m.Poly({{0.815f, rb - 0.24f}, {0.905f, rb - 0.24f}, {0.86f, rb - 0.28f}}); });
  Flag(s, 0.86f, rb - 0.33f, 0.02f, {Hex(0x2A2A2A), Hex(0xC8343A), Hex(0xE8C23A)});
  // The Marienkirche's tall green spire behind the left bank.
  Box(s, 0.3f, 0.36f, rb - 0.2f, rb, brick, 0.008f);
  Cone(s, 0.33f, rb - 0.2f, 0.05f, 0.14f, copper);
  // The Berlin Cathedral on the left bank: its stone body and green dome with the lantern.
  const Col stone = Hex(0xC8BCA8);
  Box(s, -0.05f, 0.26f, rb - 0.14f, rb, stone, 0.012f);
  WindowGrid(s, -0.04f, rb - 0.12f, 0.25f, rb - 0.02f, 7, 2, 0.36f, true);
  Drum(s, 0.1f, rb - 0.13f, 0.14f, 0.05f, stone);
  // The dome begins at rb - 0.18, the top of a drum that stands at 0.13 and is 0.05 high. Its
  // radius of 0.085 is larger than the drum's half width of 0.07, so it overhangs.
  Dome(s, 0.1f, rb - 0.18f, 0.085f, 0.1f, copper, 8, Hex(0x4A8A70), 0.02f);
  for (float tx : {-0.03f, 0.23f}) {
    Box(s, tx - 0.03f, tx + 0.03f, rb - 0.2f, rb - 0.14f, stone);
    Dome(s, tx, rb - 0.2f, 0.03f, 0.035f, copper);
  }
  // The Spree in front, its quay, a tour boat.
  s.Fill(s.Front(Hex(0x8A8680)), [&](Mask& m) { m.Rect(-0.05f, G, 1.05f, G + 0.02f); });
  s.Water(G + 0.02f, Hex(0x4A7A98), 0.55f);
  BoatAt(s, Boat::Ferry, 0.38f, G + 0.1f, 0.18f, Hex(0xF2F2F0));
  Birds(s, 0.3f, G - 0.62f, 3, 0.012f);
}


// ---- Greece ---------------------------------------------------------------------------------

// A Doric temple front: stylobate, columns, entablature with triglyphs, a pediment (whole or
// broken). `n` columns from x0 to x1.
void DoricTemple(Scene& s, float x0, float x1, float base, float h, int n, Col marble, bool pediment, bool ruined) {
  // Columns take 55% of the space allotted to each. Eight of them across 0.76, as in the
  // Parthenon, come out 0.052 wide.
  const float colW = (x1 - x0) / static_cast<float>(n) * 0.55f;
  Colonnade(s, x0, x1, base, h, n, colW, marble);
  // Flutes catching the light.
  s.Fill(s.Shade(marble), [&](Mask& m) {
    for (int i = 0; i < n; ++i) {
      // Each column is centred in its share of the front, at (i + 0.5) / n. The flutes rely on
      // Colonnade spacing its columns in the same way.
      const float cx = x0 + (x1 - x0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
      // Three thin lines mark the flutes. They draw together slightly towards the top, from 0.22
      // to 0.18 of the column width, to suggest a tapering shaft.
      for (int k = -1; k <= 1; ++k) m.Line({cx + k * colW * 0.22f, base - 0.004f}, {cx + k * colW * 0.18f, base - h}, 0.0012f);
    }
  }, 0.35f);
  const float top = base - h;
  s.Fill(s.Body(marble, top - 0.05f, top), [&](Mask& m) {
    // The ruined outline keeps both ends near full height and dips to 0.03 at x1 - 0.3. These
    // offsets are fixed numbers, so on a front less than 0.45 wide the points would change places
    // and the outline would fold over itself.
    if (ruined) m.Poly({{x0 - 0.01f, top}, {x1 + 0.01f, top}, {x1 + 0.01f, top - 0.045f}, {x1 - 0.2f, top - 0.05f}, {x1 - 0.3f, top - 0.03f}, {x0 + 0.15f, top - 0.035f}, {x0 - 0.01f, top - 0.05f}});
    else m.Rect(x0 - 0.01f, top - 0.05f, x1 + 0.01f, top);
  });
  s.Fill(s.Shade(marble), [&](Mask& m) {
    for (float x = x0; x < x1; x += (x1 - x0) / (n * 2)) m.Rect(x, top - 0.03f, x + 0.006f, top - 0.012f);
    m.Rect(x0 - 0.01f, top - 0.012f, x1 + 0.01f, top - 0.008f);
  }, 0.7f);
  // The pediment rests on the entablature, 0.05 above the columns, and is lower for a ruin. The
  // two flags are separate: a temple can be ruined and have a pediment, or be ruined without one.
  if (pediment) Pediment(s, x0 - 0.015f, x1 + 0.015f, top - 0.05f, ruined ? 0.05f : 0.08f, marble);
}

void Parthenon(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xE8D6B0);
  // Athens far below, Lycabettus hill.
  Hills(s, G + 0.06f, 0.08f, 1.0f, 1.2f, Hex(0xA8A088), 0.7f);
  Houses(s, -0.05f, 1.05f, G + 0.08f, 0.015f, 0.03f, {Hex(0xF2ECE0), Hex(0xE8E0D0)}, Hex(0xC89A7A), 0.6f, false);
  // The Acropolis rock with its walls.
  const Pts rock = JaggedPath({{-0.05f, G + 0.2f}, {0.06f, G + 0.06f}, {0.12f, G - 0.0f}, {0.88f, G - 0.01f}, {0.95f, G + 0.06f}, {1.05f, G + 0.2f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 0.02f, 3, s.rng);
  Rock(s, rock, Hex(0xB8A080), 8);
  // The wall's upper edge at G - 0.02 is also the base that the temple is given, so the building
  // stands on the wall's top.
  s.Fill(s.Body(Hex(0xC8B088), G - 0.02f, G + 0.06f), [&](Mask& m) { m.Poly({{0.1f, G + 0.06f}, {0.12f, G - 0.01f}, {0.88f, G - 0.02f}, {0.9f, G + 0.05f}}); });
  // The temple: eight columns across the front, the ruined pediment.
  DoricTemple(s, 0.12f, 0.88f, G - 0.02f, 0.26f, 8, marble, true, true);
  // Olive trees and the path up.
  Forest(s, Tree::Round, -0.05f, 0.3f, s.A - 0.15f, 0.1f, 0.16f, Hex(0x7A8A5A), 0.05f);
  Forest(s, Tree::Round, 0.72f, 1.05f, s.A - 0.14f, 0.1f, 0.16f, Hex(0x7A8A5A), 0.05f);
  Flag(s, 0.93f, G - 0.24f, 0.025f, {s.pal.accent, s.pal.accent2, s.pal.accent, s.pal.accent2, s.pal.accent});
  Birds(s, 0.3f, G - 0.5f, 3, 0.012f);
}

// The sea and the layered cliff come first, then rows of houses from the top of the cliff
// downward, so the nearer, lower ones overlap those above. The church, the bell tower and the
// flowered wall are painted over them.
void Santorini(Scene& s) {
  const float G = s.G;
  const Col white = Hex(0xF8F6F2), blue = Hex(0x2E62B8);
  // The caldera: the sea, the far island, the cliff on the right dropping to it.
  s.Fill(s.Far(s.Front(Hex(0x8A7A6A)), 0.6f), [&](Mask& m) { m.Poly(Smooth({{-0.05f, G}, {0.1f, G - 0.04f}, {0.4f, G - 0.05f}, {0.55f, G}}, 4)); });
  s.Water(G, Hex(0x1E5AA0), 0.4f);
  const Pts cliff = Smooth({{0.3f, s.A + 0.01f}, {0.35f, G + 0.2f}, {0.42f, G - 0.05f}, {0.55f, G - 0.2f}, {0.75f, G - 0.26f}, {1.05f, G - 0.28f}, {1.05f, s.A + 0.01f}}, 4);
  Rock(s, cliff, Hex(0x9A6A5A), 8);
  Strata(s, cliff, {s.Front(Hex(0xA87A64)), s.Front(Hex(0x8A5A4A)), s.Front(Hex(0xB88A6A)), s.Front(Hex(0x7A4E42))}, G - 0.1f, s.A, 0.01f);
  // Oia: white cubes stepping down the cliff, blue domes, the bell tower, a windmill.
  Mask& cliffMask = s.Borrow();
  cliffMask.Poly(cliff);
  for (int row = 0; row < 7; ++row) {
    const float y = G - 0.22f + 0.07f * row;
    for (int i = 0; i < 8; ++i) {
      // Odd rows are shifted by 0.03 so houses don't stand in columns. Each row also starts 0.018
      // further left, because the cliff reaches further left lower down.
      const float x = 0.5f + 0.065f * i + (row % 2) * 0.03f + s.rng.Range(-0.01f, 0.01f) - 0.06f * row * 0.3f;
      // This exit comes before the size is drawn, so a house beyond the right edge uses up one
      // random value and not the rest.
      if (x > 1.05f) continue;
      const float w = s.rng.Range(0.04f, 0.06f), h = s.rng.Range(0.035f, 0.05f);
      const float yy = y + s.rng.Range(-0.01f, 0.01f);
      // From the third row on, houses too far left are dropped, since they would stand over the
      // sea. In the last row the limit is 0.5, while its first house is at about 0.39. The check
      // follows the size draws, so dropping a house doesn't save those random values.
      if (row > 1 && x < 0.38f + row * 0.02f) continue;
      s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(x, yy - h, x + w, yy); });
      // The fifth of the front on the side away from the light is shaded, which gives the white
      // cube a corner.
      s.Fill(s.Shade(white), [&](Mask& m) { if (s.lightX > 0) m.Rect(x, yy - h, x + w * 0.2f, yy); else m.Rect(x + w * 0.8f, yy - h, x + w, yy); });
      s.Fill(s.Window(), [&](Mask& m) { m.Rect(x + w * 0.3f, yy - h * 0.6f, x + w * 0.45f, yy - h * 0.2f); }, 0.8f);
      // About one house in four gets a blue dome, 0.76 as wide as the house and centred on its
      // roof. The random value is taken for each house that gets this far, with or without a dome.
      if (s.rng.Uniform() < 0.25f) Dome(s, x + w / 2, yy - h, w * 0.38f, w * 0.4f, blue);
    }
  }
  s.Release();
  // The bell tower and the church with the famous blue dome in front.
  const float bx = 0.62f, by = G - 0.02f;
  Box(s, bx - 0.08f, bx + 0.08f, by - 0.07f, by + 0.02f, white, 0.01f);
  Drum(s, bx, by - 0.07f, 0.08f, 0.025f, white);
  // The church's block, drum and dome are stacked: the drum stands at 0.07 and is 0.025 high,
  // which puts the dome's foot at 0.095 above by.
  Dome(s, bx, by - 0.095f, 0.05f, 0.06f, blue, 0, {}, 0.012f);
  s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(0.77f, by - 0.15f, 0.83f, by + 0.02f); });
  s.Fill(s.Dark(blue), [&](Mask& m) { for (int i = 0; i < 2; ++i) { m.Rect(0.782f + 0.022f * i, by - 0.13f, 0.796f + 0.022f * i, by - 0.09f); m.Ellipse(0.789f + 0.022f * i, by - 0.13f, 0.007f, 0.007f); } });
  s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(0.775f, by - 0.16f, 0.825f, by - 0.15f); m.Tri({0.79f, by - 0.16f}, {0.81f, by - 0.16f}, {0.8f, by - 0.19f}); });
  s.Fill(s.Front(Hex(0x2A2A2A)), [&](Mask& m) { m.Line({0.8f, by - 0.19f}, {0.8f, by - 0.21f}, 0.002f); m.Line({0.792f, by - 0.203f}, {0.808f, by - 0.203f}, 0.002f); });
  // Bougainvillea over a wall in the corner.
  s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(0.6f, s.A - 0.12f, 1.02f, s.A + 0.01f); });
  s.Fill(s.Front(Hex(0xD83A8A)), [&](Mask& m) { for (int i = 0; i < 50; ++i) m.Circle(0.62f + 0.4f * s.rng.Uniform(), s.A - 0.12f + s.rng.Range(-0.06f, 0.03f), s.rng.Range(0.006f, 0.014f)); });
  BoatAt(s, Boat::Sail, 0.2f, G + 0.16f, 0.08f, Hex(0xF2F2F0));
}

// The three rocks are drawn from far to near, with depth falling from 0.45 to 0.2. The monasteries
// are then placed by height on the two that carry them, and mist, trees and ground cover the feet
// of the rocks.
void Meteora(Scene& s) {
  const float G = s.G;
  const Col sandstone = Hex(0x9A8A7A);
  // The plain of Thessaly far away, hazy.
  Hills(s, G + 0.04f, 0.04f, 1.2f, 0.8f, Hex(0x8AA07A), 0.75f);
  // The pillars of rock, far to near, the monasteries on the highest.
  auto pillar = [&](float x, float w, float top, float base, float depth) {
    // The outline is given in shares of the width and starts 30% below the top before closing in,
    // so pillars of any size have steep sides and a narrow, uneven summit.
    const Pts p = JaggedPath({{x - w / 2, base}, {x - w * 0.48f, top + (base - top) * 0.3f}, {x - w * 0.35f, top + 0.02f}, {x - w * 0.1f, top}, {x + w * 0.2f, top + 0.005f}, {x + w * 0.42f, top + 0.03f}, {x + w * 0.5f, base}}, 0.02f, 3, s.rng);
    Rock(s, p, s.Far(sandstone, depth), 7);
    return p;
  };
  pillar(0.12f, 0.2f, G - 0.2f, G + 0.1f, 0.45f);
  pillar(0.85f, 0.26f, G - 0.26f, G + 0.1f, 0.4f);
  pillar(0.5f, 0.36f, G - 0.38f, G + 0.15f, 0.2f);
  // Varlaam on the middle rock: walls, red roofs, the church dome.
  const Col wall = Hex(0xE0D4C0), roof = Hex(0xB85A3E);
  // This repeats the top passed for the middle rock, and the walls reach 0.01 below it to sit in
  // the stone. Changing the rock's height means changing this too.
  const float top = G - 0.38f;
  Box(s, 0.38f, 0.6f, top - 0.06f, top + 0.01f, wall, 0.01f);
  WindowGrid(s, 0.39f, top - 0.05f, 0.59f, top - 0.01f, 8, 1, 0.35f);
  Roof(s, 0.37f, 0.61f, top - 0.06f, 0.03f, roof, RoofKind::Hip);
  Box(s, 0.44f, 0.52f, top - 0.12f, top - 0.06f, wall);
  Roof(s, 0.44f, 0.52f, top - 0.12f, 0.025f, roof, RoofKind::Gable);
  Drum(s, 0.56f, top - 0.09f, 0.035f, 0.03f, wall);
  Dome(s, 0.56f, top - 0.09f, 0.022f, 0.025f, roof);
  // Roussanou on the right rock, smaller.
  Box(s, 0.78f, 0.92f, G - 0.31f, G - 0.25f, s.Far(wall, 0.3f), 0.008f);
  Roof(s, 0.77f, 0.93f, G - 0.31f, 0.025f, s.Far(roof, 0.3f), RoofKind::Hip);
  // The valley: trees, mist around the feet of the rocks.
  s.Mist(G + 0.06f, 0.03f, 0.6f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.2f, 0.06f, 0.12f, Hex(0x5A8A4A), 0.15f);
  Land(s, G + 0.19f, Hex(0x6A9A50), Hex(0x4E7A3E));
  Forest(s, Tree::Cypress, 0.0f, 0.25f, s.A - 0.02f, 0.2f, 0.3f, Hex(0x3E6A3E), 0.0f, 2.0f);
  Birds(s, 0.3f, G - 0.5f, 3, 0.013f);
}

// The sea lies behind the headland, and the temple stands on the headland's level part at G -
// 0.16, the same base that is passed to DoricTemple.
void TempleOfPoseidon(Scene& s) {
  const float G = s.G;
  s.Water(G, Hex(0x1E3A6A), 0.6f);
  // Cape Sounion: the headland, the temple's columns standing on it in the moonlight.
  const Pts cape = Smooth({{-0.05f, G - 0.12f}, {0.25f, G - 0.16f}, {0.6f, G - 0.16f}, {0.8f, G - 0.1f}, {0.95f, G + 0.02f}, {1.0f, G + 0.1f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  Rock(s, cape, Hex(0x5A5A68), 8);
  const Col marble = Hex(0xE8E2D8);
  // The flags ask for no pediment but for a ruined entablature, so the columns carry a broken beam
  // against the open sky.
  DoricTemple(s, 0.12f, 0.7f, G - 0.16f, 0.24f, 6, marble, false, true);
  s.Fill(s.Body(marble, G - 0.4f, G - 0.16f), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) {
      const float x = 0.2f + 0.15f * i;
      m.Rect(x - 0.016f, G - 0.34f, x + 0.016f, G - 0.16f);
    }
  });
  s.Glow(Hex(0xFFD8A0), 0.3f, [&](Mask& m) { m.Ellipse(0.41f, G - 0.28f, 0.35f, 0.16f, false, 0.1f); });
  Tufts(s, -0.02f, 1.02f, s.A - 0.2f, 0.05f, Hex(0x3A4A3A));
}

// ---- Portugal -------------------------------------------------------------------------------

void BelemTower(Scene& s) {
  const float G = s.G;
  const Col lime = Hex(0xF0E6D0);
  // The Tagus, the 25 de Abril bridge far up river.
  s.Fill(s.Far(s.Front(Hex(0xB8483A)), 0.6f), [&](Mask& m) {
    m.Rect(-0.05f, G - 0.05f, 0.45f, G - 0.044f);
    for (float x : {0.05f, 0.3f}) m.Rect(x, G - 0.13f, x + 0.01f, G);
    // The cable peaks at x = 0.055 and 0.305, G - 0.13, which are the tops of the two pylons. It
    // sags to 0.01 above the road between them.
    m.Polyline(Smooth({{-0.05f, G - 0.06f}, {0.055f, G - 0.13f}, {0.18f, G - 0.06f}, {0.305f, G - 0.13f}, {0.45f, G - 0.06f}}, 4), 0.002f);
  });
  s.Water(G, Hex(0x4A7AA0), 0.55f);
  const float cx = 0.5f, base = G + 0.04f;
  // The bastion: a broad polygon with its little domed watchtowers and crenels of shields.
  Box(s, cx - 0.25f, cx + 0.25f, base - 0.12f, base, lime, 0.02f);
  s.Fill(s.Dark(lime), [&](Mask& m) { for (int i = 0; i < 8; ++i) m.Rect(cx - 0.22f + 0.06f * i, base - 0.09f, cx - 0.2f + 0.06f * i, base - 0.05f); });
  s.Fill(s.Lit(lime), [&](Mask& m) {
    // Sixteen merlons, each a small block with a round head, start 0.005 inside the bastion's left
    // edge. The wider gap between their starts, 0.0325 against a block of 0.02, keeps them apart.
    for (int i = 0; i < 16; ++i) { const float x = cx - 0.245f + 0.0325f * i; m.Rect(x, base - 0.135f, x + 0.02f, base - 0.12f); m.Circle(x + 0.01f, base - 0.135f, 0.01f); }
  });
  for (float x : {cx - 0.24f, cx + 0.24f}) {
    // The drum stands on the bastion's top and is 0.04 high, so the dome that follows starts at
    // base - 0.16. The turrets on the tower use the same pairing, with 0.44 and 0.05 giving 0.49.
    Drum(s, x, base - 0.12f, 0.035f, 0.04f, lime);
    Dome(s, x, base - 0.16f, 0.022f, 0.028f, lime, 6, s.Shade(lime));
  }
  // The tower: four storeys, the loggia, balconies, the terrace turrets.
  const float tw = 0.18f;
  Box(s, cx - tw / 2, cx + tw / 2, base - 0.46f, base - 0.12f, lime, 0.02f);
  s.Fill(s.Dark(lime), [&](Mask& m) {
    for (int k = 0; k < 3; ++k) {
      const float y = base - 0.16f - 0.1f * k;
      m.Rect(cx - 0.02f, y - 0.05f, cx + 0.02f, y);
      m.Ellipse(cx, y - 0.05f, 0.02f, 0.015f);
    }
  });
  Arcade(s, cx - tw / 2 + 0.01f, cx + tw / 2 - 0.01f, base - 0.4f, base - 0.34f, 5, lime, 0.6f);
  s.Fill(s.Lit(lime), [&](Mask& m) {
    m.Rect(cx - tw / 2 - 0.01f, base - 0.34f, cx + tw / 2 + 0.01f, base - 0.33f);
    for (int i = 0; i < 8; ++i) { const float x = cx - tw / 2 + 0.02f * i + 0.005f; m.Rect(x, base - 0.48f, x + 0.014f, base - 0.46f); m.Circle(x + 0.007f, base - 0.48f, 0.007f); }
  });
  for (float x : {cx - tw / 2, cx + tw / 2}) {
    Drum(s, x, base - 0.44f, 0.03f, 0.05f, lime);
    Dome(s, x, base - 0.49f, 0.018f, 0.024f, lime, 6, s.Shade(lime));
  }
  // The armillary sphere's cross of the Order of Christ on the parapet.
  s.Fill(s.Front(s.pal.accent2), [&](Mask& m) { m.Rect(cx - 0.02f, base - 0.22f, cx + 0.02f, base - 0.21f); m.Rect(cx - 0.005f, base - 0.235f, cx + 0.005f, base - 0.195f); });
  BoatAt(s, Boat::Sail, 0.18f, G + 0.2f, 0.09f, Hex(0xF2F2F0));
  Birds(s, 0.75f, G - 0.45f, 4, 0.013f);
}

// Each wing is a plain coloured box with crenels, and the towers are stacks of round parts. All of
// them stand on base, and the forest and mist painted afterwards soften the lower edge.
void PenaPalace(Scene& s) {
  const float G = s.G;
  // The Sintra hills, wooded, and the sea far off.
  Hills(s, G + 0.02f, 0.1f, 1.0f, 0.3f, Hex(0x5E8A5A), 0.5f);
  const Pts hill = Smooth({{-0.05f, G + 0.2f}, {0.2f, G + 0.02f}, {0.4f, G - 0.06f}, {0.7f, G - 0.05f}, {0.9f, G + 0.06f}, {1.05f, G + 0.2f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  Rock(s, hill, Hex(0x7A7A6A), 5);
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.06f, 0.06f, 0.12f, Hex(0x3E7A44), 0.1f);
  const Col yellow = Hex(0xF2C23A), red = Hex(0xC8483A), grey = Hex(0xB8B0A8), blue = Hex(0x6A8AC8);
  const float base = G - 0.05f;
  // The red block and its crenels, the yellow clock tower, the Moorish domes, the grey walls.
  Box(s, 0.2f, 0.44f, base - 0.14f, base, red, 0.015f);
  s.Fill(s.Body(red, base - 0.16f, base - 0.14f), [&](Mask& m) { Crenels(m, 0.2f, 0.44f, base - 0.14f, 0.012f, 10); });
  WindowGrid(s, 0.22f, base - 0.12f, 0.42f, base - 0.02f, 5, 2, 0.3f, true);
  Box(s, 0.44f, 0.7f, base - 0.18f, base, yellow, 0.015f);
  WindowGrid(s, 0.46f, base - 0.16f, 0.68f, base - 0.02f, 5, 3, 0.3f, true);
  s.Fill(s.Body(yellow, base - 0.2f, base - 0.18f), [&](Mask& m) { Crenels(m, 0.44f, 0.7f, base - 0.18f, 0.012f, 11); });
  // The roof height of 0 leaves this tower flat, because a drum and a dome are set on it instead.
  // It starts at 0.18 and is 0.16 high, so the drum begins at 0.34 and the dome, after 0.03 more,
  // at 0.37.
  Turret(s, 0.62f, base - 0.18f, 0.07f, 0.16f, yellow, red, 0.0f);
  Drum(s, 0.62f, base - 0.34f, 0.055f, 0.03f, blue);
  Dome(s, 0.62f, base - 0.37f, 0.04f, 0.06f, red, 8, s.Lit(yellow));
  s.Fill(s.Front(Hex(0xF2F2F0)), [&](Mask& m) { m.Circle(0.62f, base - 0.27f, 0.015f); });
  // The grey tower works the same way: its height of 0.1 above base - 0.14 gives the foot of its
  // dome at 0.24.
  Turret(s, 0.3f, base - 0.14f, 0.06f, 0.1f, grey, grey, 0.0f, true);
  Dome(s, 0.3f, base - 0.24f, 0.035f, 0.045f, grey);
  Box(s, 0.7f, 0.85f, base - 0.1f, base, grey, 0.012f);
  Arcade(s, 0.71f, 0.84f, base - 0.08f, base, 4, grey, 0.55f);
  Turret(s, 0.85f, base, 0.04f, 0.14f, grey, grey, 0.0f, true);
  // Mist drifting through the forest, a cross on the far hilltop.
  s.Mist(G + 0.08f, 0.03f, 0.5f);
  Forest(s, Tree::Pine, -0.05f, 1.05f, s.A + 0.02f, 0.25f, 0.4f, Hex(0x2E5A3A), 0.0f);
}

// The front is one long wall, with the portal block and the church tower painted over it. The
// garden, its pool and the lit trees follow. Two warm glows are laid at the foot of the wall and
// around the fountain.
void JeronimosMonastery(Scene& s) {
  const float G = s.G;
  const Col lime = Hex(0xF0E2C4);
  const float base = G, top = G - 0.2f;
  // The long front of pinnacled bays, the south portal, the church tower's dome.
  Box(s, -0.05f, 1.05f, top, base, lime);
  WindowGrid(s, -0.04f, top + 0.03f, 1.04f, base - 0.02f, 24, 2, 0.3f, true, 0.8f);
  s.Fill(s.Lit(lime), [&](Mask& m) {
    // Each step draws a buttress over the full height of the wall with a pointed top above it. The
    // pitch of 0.045 is independent of the window count, so the two patterns aren't tied to each
    // other.
    for (float x = -0.04f; x < 1.05f; x += 0.045f) {
      m.Rect(x - 0.003f, top, x + 0.003f, base);
      m.Tri({x - 0.006f, top}, {x + 0.006f, top}, {x, top - 0.03f});
    }
    m.Rect(-0.05f, top, 1.05f, top + 0.01f);
  });
  Box(s, 0.6f, 0.75f, top - 0.1f, base, lime, 0.015f);
  s.Fill(s.Dark(lime), [&](Mask& m) { m.Rect(0.65f, base - 0.1f, 0.7f, base); m.Ellipse(0.675f, base - 0.1f, 0.025f, 0.03f); });
  s.Fill(s.Lit(lime), [&](Mask& m) {
    for (int i = 0; i < 24; ++i) m.Ellipse(0.61f + 0.13f * s.rng.Uniform(), top - 0.08f + 0.2f * s.rng.Uniform(), 0.004f, 0.007f);
    for (float x : {0.6f, 0.75f}) m.Tri({x - 0.01f, top - 0.1f}, {x + 0.01f, top - 0.1f}, {x, top - 0.16f});
  });
  Box(s, 0.82f, 0.92f, top - 0.18f, base, lime, 0.012f);
  Dome(s, 0.87f, top - 0.18f, 0.05f, 0.07f, lime, 0, {}, 0.015f);
  s.Glow(Hex(0xFFD090), 0.35f, [&](Mask& m) { m.Ellipse(0.5f, base, 0.6f, 0.15f, false, 0.1f); });
  // The Praca do Imperio gardens, fountain lit.
  Lawn(s, base, Hex(0x4A7A4A));
  // The last argument ends the water at base + 0.18, which leaves the pool as a band across the
  // lawn. It has to come after the lawn, which would otherwise cover it.
  s.Water(base + 0.12f, Hex(0x2A4A7A), 0.55f, base + 0.18f);
  Spray(s, 0.5f, base + 0.12f, 0.05f, 0.08f, 0.7f);
  s.Glow(Hex(0xFFD08A), 0.35f, [&](Mask& m) { m.Ellipse(0.5f, base + 0.12f, 0.1f, 0.06f, false, 0.05f); });
  Forest(s, Tree::Round, -0.05f, 0.3f, s.A - 0.05f, 0.18f, 0.26f, Hex(0x2A4A34), 0.0f);
  Forest(s, Tree::Round, 0.72f, 1.05f, s.A - 0.05f, 0.18f, 0.26f, Hex(0x2A4A34), 0.0f);
  Lights(s, {{0.3f, s.A - 0.08f}, {0.7f, s.A - 0.08f}}, 5, Hex(0xFFD08A), 0.004f);
}

void DomLuisBridge(Scene& s) {
  const float G = s.G;
  // Gaia's port lodges on the far bank up the hill.
  Houses(s, -0.05f, 1.05f, G - 0.08f, 0.04f, 0.07f, {Hex(0xE8DCC8), Hex(0xD8C8A8), Hex(0xF2ECE0)}, Hex(0xB85A3E), 0.45f, true, 0.5f);
  Hills(s, G - 0.08f, 0.05f, 1.0f, 0.5f, Hex(0x6A8A5A), 0.5f);
  // The iron arch: one great span, the upper deck on top, the lower deck hung beneath.
  const Col iron = Hex(0x5A5A62);
  const float x0 = 0.05f, x1 = 0.95f, springY = G + 0.08f, crown = G - 0.28f;
  auto arch = [&](float lift) {
    Pts p;
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40;
      // This is a parabola over t: the factor 4t(1 - t) is 0 at both ends and 1 in the middle.
      // With no lift the curve starts at springY, has done three quarters of the rise at t = 0.25
      // and reaches crown at t = 0.5.
      p.push_back({x0 + (x1 - x0) * t, springY - (springY - crown - lift) * 4 * t * (1 - t)});
    }
    return p;
  };
  const Pts top = arch(0), bottom = arch(-0.05f);
  s.Fill(s.Front(iron), [&](Mask& m) {
    m.Polyline(top, 0.008f);
    m.Polyline(bottom, 0.008f);
    // The braces cross between the curves, from each point to the next one on the other curve.
    // This works because both have 41 points at the same values of t; the loop stops one early
    // since it looks ahead.
    for (size_t i = 0; i + 1 < top.size(); ++i) { m.Line(top[i], bottom[i + 1], 0.002f); m.Line(bottom[i], top[i + 1], 0.002f); }
    m.Rect(-0.05f, crown - 0.01f, 1.05f, crown + 0.01f);
    for (size_t i = 0; i < top.size(); i += 4) m.Line({top[i].x, crown}, top[i], 0.003f);
    m.Rect(0.25f, G + 0.02f, 0.75f, G + 0.034f);
    // The x position is turned back into t, and the arch formula is written out again with the
    // 0.05 of the second curve. These hangers therefore depend on the same numbers as arch(-0.05)
    // and must be kept in step with it.
    for (float x = 0.27f; x < 0.74f; x += 0.04f) m.Line({x, G + 0.02f}, {x, springY - (springY - crown + 0.05f) * 4 * ((x - x0) / (x1 - x0)) * (1 - (x - x0) / (x1 - x0))}, 0.002f);
  });
  for (float x : {0.03f, 0.97f}) Box(s, x - 0.03f, x + 0.03f, crown - 0.01f, springY + 0.04f, Hex(0x9A9084), 0.01f);
  s.Water(springY + 0.02f, Hex(0x3A6A7A), 0.2f);
  // The Ribeira: tall houses in colours on the quay, rabelo boats with wine barrels.
  Houses(s, -0.05f, 1.05f, s.A - 0.2f, 0.05f, 0.075f, {Hex(0xE8B040), Hex(0xC8483A), Hex(0x3A7AB0), Hex(0xE8E0D0), Hex(0x5AA87A), Hex(0xE88A5A)}, Hex(0xA85238), 0.4f, false);
  Land(s, s.A - 0.2f, Hex(0xA8A090), Hex(0x8A8478));
  for (float x : {0.25f, 0.7f}) {
    BoatAt(s, Boat::Dhow, x, G + 0.26f, 0.12f, Hex(0x5A3A2A));
    s.Fill(s.Front(Hex(0x7A5A3A)), [&](Mask& m) { for (int i = 0; i < 3; ++i) m.Ellipse(x - 0.04f + 0.03f * i, G + 0.24f, 0.012f, 0.01f); });
  }
}

// ---- The Netherlands ------------------------------------------------------------------------

void Windmill(Scene& s, float x, float base, float h, float angle, float depth) {
  // A thatched octagonal polder mill: brick foot, three faces of reed thatch, the rounded cap,
  // the tail pole with its winding wheel reaching the ground, and four lattice sails.
  const Col thatch = Hex(0x5A5048), brick = Hex(0x8A4A3A), wood = Hex(0xEAE4D6), stock = Hex(0x3A3634);
  // Everything scales with h. The body is a tapering shape 0.7h high, with a half width of 0.2h at
  // the foot and half that at the top.
  const float bw = h * 0.2f, tw = h * 0.1f, top = base - h * 0.7f;
  // The tail pole behind, on the side away from the light.
  const float tail = -s.lightX;
  s.Fill(s.Far(s.Shade(Hex(0x6A5A4A)), depth), [&](Mask& m) {
    // The minimum widths matter for small mills. At h = 0.05 the scaled pole would be 0.0009
    // thick, and the limit of 0.0012 keeps it visible; at h = 0.38 the scaled value of about 0.007
    // is used.
    m.Line({x, top - h * 0.04f}, {x + tail * h * 0.42f, base}, std::max(0.0012f, h * 0.018f));
    m.Line({x + tail * h * 0.1f, top + h * 0.1f}, {x + tail * h * 0.38f, base - h * 0.05f}, std::max(0.001f, h * 0.01f));
  });
  s.Fill(s.Far(s.Front(Hex(0x6A5A4A)), depth), [&](Mask& m) {
    m.Ellipse(x + tail * h * 0.4f, base - h * 0.05f, h * 0.05f, h * 0.05f);
    m.Ellipse(x + tail * h * 0.4f, base - h * 0.05f, h * 0.035f, h * 0.035f, true);
  });
  // The body's three faces: the one away from the light, the front, the lit one.
  const Pts whole = {{x - bw, base}, {x + bw, base}, {x + tw, top}, {x - tw, top}};
  // The whole body is filled in the front tone first, and the two side faces are painted over its
  // outer parts. What is left uncovered, 0.45 of the half width either side of the middle, becomes
  // the front face.
  s.Fill(s.Far(s.Front(thatch), depth), [&](Mask& m) { m.Poly(whole); });
  s.Fill(s.Far(s.Side(thatch, -1), depth), [&](Mask& m) { m.Poly({{x - bw, base}, {x - bw * 0.45f, base}, {x - tw * 0.45f, top}, {x - tw, top}}); });
  s.Fill(s.Far(s.Side(thatch, 1), depth), [&](Mask& m) { m.Poly({{x + bw * 0.45f, base}, {x + bw, base}, {x + tw, top}, {x + tw * 0.45f, top}}); });
  s.Fill(s.Far(s.Front(brick), depth), [&](Mask& m) { m.Rect(x - bw * 1.04f, base - h * 0.08f, x + bw * 1.04f, base); });
  s.Fill(s.Far(s.Window(), depth), [&](Mask& m) {
    m.Rect(x - h * 0.03f, base - h * 0.075f, x + h * 0.03f, base);
    m.Rect(x - h * 0.025f, base - h * 0.42f, x + h * 0.025f, base - h * 0.36f);
  });
  s.Fill(s.Far(s.Lit(Hex(0xF2F0EA)), depth), [&](Mask& m) {
    m.Rect(x - h * 0.035f, base - h * 0.43f, x + h * 0.035f, base - h * 0.42f);
    m.Rect(x - h * 0.035f, base - h * 0.36f, x + h * 0.035f, base - h * 0.35f);
  });
  // The cap: a thatched bonnet on the top.
  s.Fill(s.Far(s.Front(Hex(0x4A4440)), depth), [&](Mask& m) {
    m.Poly(Smooth({{x - tw * 1.35f, top + h * 0.01f}, {x - tw * 1.1f, top - h * 0.07f}, {x, top - h * 0.11f}, {x + tw * 1.1f, top - h * 0.07f}, {x + tw * 1.35f, top + h * 0.01f}}, 3));
  });
  // The sails: a stock through the hub, a lattice of laths on one side of each arm.
  const P hub{x, top - h * 0.06f};
  const float lw = std::max(0.0011f, h * 0.009f);
  Mask& fill = s.Borrow();
  Mask& lattice = s.Borrow();
  for (int k = 0; k < 4; ++k) {
    const float a = angle + static_cast<float>(k) * kPi / 2, c = std::cos(a), sn = std::sin(a);
    // The arm's direction has a negated sine because y grows downward, so a larger angle turns the
    // sails anticlockwise on the picture. The side vector is perpendicular to the arm and sets
    // which side the cloth is on.
    const P dir{c, -sn}, side{sn, c};
    // The helper converts a place on the sail, along the arm and across it, into picture
    // coordinates. Both are shares of h, so the code below can lay out one upright sail and use it
    // for all four.
    auto at = [&](float along, float across) { return P{hub.x + dir.x * along * h + side.x * across * h, hub.y + dir.y * along * h + side.y * across * h}; };
    const float r0 = 0.16f, r1 = 0.78f, w = 0.14f;
    fill.Poly({at(r0, 0), at(r1, 0), at(r1, w), at(r0, w)});
    lattice.Line(at(r0, w), at(r1, w), lw);
    lattice.Line(at(r0, w * 0.5f), at(r1, w * 0.5f), lw * 0.8f);
    lattice.Line(at(r1, 0), at(r1, w), lw);
    // The laths start at 0.16 and step by 0.055, which gives twelve, the last at about 0.765. The
    // outer end at 0.78 has its own line above.
    for (float t = r0; t <= r1 + 1e-3f; t += 0.055f) lattice.Line(at(t, 0), at(t, w), lw * 0.8f);
  }
  // The cloth is a faint coat at 0.28 and the lattice is painted over it at full strength, so what
  // stands behind the mill stays visible through the sails.
  s.canvas.Fill(fill, Paint::Flat(s.Far(s.Lit(wood), depth)), 0.28f);
  s.canvas.Fill(lattice, Paint::Flat(s.Far(s.Lit(wood), depth)));
  s.Release();
  s.Release();
  s.Fill(s.Far(s.Front(stock), depth), [&](Mask& m) {
    for (int k = 0; k < 2; ++k) {
      const float a = angle + static_cast<float>(k) * kPi / 2, c = std::cos(a), sn = std::sin(a);
      // Two lines are enough for four arms, since each passes through the hub to both sides. They
      // reach 0.8h while the hub is 0.76h above the ground, so an angle that points an arm
      // straight down would take its tip slightly below base.
      m.Line({hub.x - c * h * 0.8f, hub.y + sn * h * 0.8f}, {hub.x + c * h * 0.8f, hub.y - sn * h * 0.8f}, std::max(0.0014f, h * 0.016f));
    }
    m.Circle(hub.x, hub.y, h * 0.025f);
  });
}

// The two distant mills are painted before the water, and the banks then cover the water except
// for the canal. The near row is added after the banks, so those mills stand on solid ground.
void KinderdijkWindmills(Scene& s) {
  const float G = s.G;
  // The polder at morning: the straight canal running away to the horizon, the row of thatched
  // mills along its far bank and two across it, all mirrored in the still water, reeds in front.
  Forest(s, Tree::Poplar, 0.62f, 1.05f, G, 0.03f, 0.05f, Hex(0x5A8A4A), 0.6f, 2.0f);
  Land(s, G, Hex(0x8AB060), Hex(0x7AA050), G + 0.04f);
  // The canal: from a point on the horizon, widening to fill the lower left.
  const float vx = 0.4f;
  const Pts canal = {{vx - 0.015f, G}, {vx + 0.015f, G}, {0.62f, s.A + 0.01f}, {-0.4f, s.A + 0.01f}};
  // x, base below the horizon, height: two across the water, then the row along the near bank.
  const float mills[][3] = {{0.2f, 0.004f, 0.07f}, {0.08f, 0.01f, 0.1f}, {0.48f, 0.004f, 0.08f}, {0.55f, 0.014f, 0.12f},
                            {0.65f, 0.032f, 0.2f}, {0.8f, 0.075f, 0.38f}};
  auto drawMills = [&]() {
    for (int i = 2; i < 6; ++i) {
      // The haze is worked out from the size: a mill 0.08 high gets about 0.47, one 0.2 high gets
      // 0.28, and the largest, at 0.38, would fall just below 0 and is held there.
      const float d = std::max(0.f, 0.6f - mills[i][2] * 1.6f);
      // The sail angles repeat in steps of 0.12, so neighbours aren't in the same position. They
      // range from 0.78 to 1.02, which keeps every arm away from straight down.
      Windmill(s, mills[i][0], G + mills[i][1], mills[i][2], 0.78f + 0.12f * static_cast<float>(i % 3), d);
    }
  };
  for (int i = 0; i < 2; ++i) Windmill(s, mills[i][0], G + mills[i][1], mills[i][2], 0.5f + 0.3f * static_cast<float>(i), 0.5f);
  s.Water(G + 0.001f, Hex(0x5A8AA8), 0.65f);
  // The banks over the water, except the canal.
  Mask& water = s.Borrow();
  water.Poly(canal);
  s.Fill(Paint::Vertical(G, s.Lit(Hex(0x8AB060)), s.A, s.Front(Hex(0x6A9A4A))), [&](Mask& m) {
    m.Rect(-0.05f, G, 1.05f, s.A + 0.01f);
    // The canal is taken out of the bank's shape, so the water painted earlier stays visible there
    // and nowhere else below G.
    m.Poly(canal, true);
  });
  s.Release();
  // The row of mills on the near bank, over the land.
  drawMills();
  Tufts(s, 0.9f, 1.05f, G + 0.2f, 0.06f, Hex(0x8A9A50));
  Tufts(s, -0.05f, 0.1f, s.A - 0.02f, 0.08f, Hex(0x9A9A58));
  Birds(s, 0.3f, G - 0.45f, 5, 0.012f);
}

// A simple perspective rule lays out the stripes from one point on the horizon, and the near
// flowers use the same rule backwards to find which stripe they stand in. The vanishing point, the
// 0.17 pitch and the factor 5 therefore appear twice and have to agree.
void Keukenhof(Scene& s) {
  const float G = s.G;
  Forest(s, Tree::Round, -0.05f, 1.05f, G, 0.06f, 0.1f, Hex(0x6A9A4A), 0.5f);
  Windmill(s, 0.78f, G + 0.01f, 0.28f, 0.5f, 0.25f);
  // Stripes of tulips running away to the horizon, colour by colour.
  const Col tulips[] = {Hex(0xE83A3A), Hex(0xF2C23A), Hex(0xE86AA8), Hex(0x9A4AC8), Hex(0xF28A2E), Hex(0xF4F0E8), Hex(0xD8304A)};
  const float vx = 0.45f;
  for (int i = -6; i <= 6; ++i) {
    // Adding 14, a multiple of 7, keeps the index from going negative and doesn't change the
    // colour. For i = -6 it gives 8 % 7 = 1.
    const Col c = tulips[(i + 14) % 7];
    const float a = static_cast<float>(i) * 0.17f, b = a + 0.15f;
    s.Fill(Paint::Vertical(G, s.Far(s.Front(c), 0.4f), s.A, s.Lit(c)), [&](Mask& m) {
      // A stripe's offset from vx is 0.05a on the horizon and 5a at the bottom, a hundredfold
      // spread. Stripes are 0.15 wide at a pitch of 0.17, so a thin gap runs between neighbours.
      m.Poly({{vx + a * 0.05f, G}, {vx + b * 0.05f, G}, {vx + b * 5, s.A + 0.01f}, {vx + a * 5, s.A + 0.01f}});
    });
  }
  // The flowers near at hand: cups on stalks.
  for (int i = 0; i < 60; ++i) {
    // The position is drawn first, because the size depends on it: z rises from 0.012 for the
    // farthest flower of this band to 0.032 for the nearest.
    const float x = s.rng.Uniform(), y = s.A - s.rng.Range(0.0f, 0.18f), z = 0.012f + 0.02f * (y - (s.A - 0.18f)) / 0.18f;
    // This undoes the stripe perspective and returns the value a for the flower's place. The lower
    // limit of 0.01 protects the division if y comes close to the horizon.
    const float rel = (x - vx) / std::max(0.01f, (y - G) * 5 / (s.A - G));
    // The floor is needed for the left half, where a plain cast would round towards 0. A value of
    // -0.1 gives stripe -1, index 13 and colour 6, the same as the stripe loop; 0.4 gives stripe 2
    // and colour 2.
    const int k = static_cast<int>(std::floor(rel / 0.17f)) + 14;
    const Col c = tulips[((k % 7) + 7) % 7];
    s.Fill(s.Front(Hex(0x3E7A3A)), [&](Mask& m) { m.Line({x, y}, {x, y - z * 2}, z * 0.2f); });
    s.Fill(s.Lit(c), [&](Mask& m) { m.Poly(Smooth({{x - z * 0.5f, y - z * 2.9f}, {x - z * 0.45f, y - z * 2.1f}, {x, y - z * 1.9f}, {x + z * 0.45f, y - z * 2.1f}, {x + z * 0.5f, y - z * 2.9f}, {x, y - z * 2.5f}}, 3)); });
  }
  Birds(s, 0.3f, G - 0.5f, 3, 0.012f);
}

// A tall narrow canal house with its gable (bell, step or neck) and a hoisting beam.
void CanalHouse(Scene& s, float x, float w, float base, float h, Col brick, int gable) {
  // The gable's shape is scaled by w and the wall by h, so a taller house doesn't get a stretched
  // gable. With all gables counted, the total height is at most h + 0.72w.
  s.Fill(s.Body(brick, base - h, base), [&](Mask& m) { m.Rect(x, base - h, x + w, base); });
  const float cx = x + w / 2, top = base - h;
  s.Fill(s.Body(brick, top - w * 0.7f, top), [&](Mask& m) {
    // 0 selects the bell shape, 1 the steps, and any other value the neck. The four steps are
    // drawn as stacked bars, each 0.12w narrower on both sides and 0.18w higher, so the last is
    // 0.28w wide. The curved one is smoothed, while the neck keeps its corners.
    if (gable == 0) m.Poly(Smooth({{x, top}, {x + w * 0.1f, top - w * 0.25f}, {x + w * 0.25f, top - w * 0.45f}, {cx, top - w * 0.7f}, {x + w * 0.75f, top - w * 0.45f}, {x + w * 0.9f, top - w * 0.25f}, {x + w, top}}, 3));
    else if (gable == 1) for (int k = 0; k < 4; ++k) m.Rect(x + w * 0.12f * k, top - w * 0.18f * (k + 1), x + w - w * 0.12f * k, top + 0.001f);
    else m.Poly({{x, top}, {x + w * 0.2f, top - w * 0.15f}, {x + w * 0.3f, top - w * 0.6f}, {x + w * 0.7f, top - w * 0.6f}, {x + w * 0.8f, top - w * 0.15f}, {x + w, top}});
  });
  s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) { m.Rect(x + w * 0.02f, top - 0.002f, x + w * 0.98f, top + 0.004f); });
  // There are two windows per floor, and the floors follow the height: 0.22 gives 4 and 0.32 gives
  // 7. At least two rows are drawn for a very low house.
  WindowGrid(s, x + w * 0.1f, top + 0.01f, x + w * 0.9f, base - 0.01f, 2, std::max(2, static_cast<int>(h / 0.045f)), 0.4f, false, 0.75f);
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Line({cx, top - w * 0.3f}, {cx, top - w * 0.45f}, w * 0.04f); m.Line({cx, top - w * 0.45f}, {cx + w * 0.15f, top - w * 0.45f}, w * 0.04f); });
}

void AmsterdamCanals(Scene& s) {
  const float G = s.G;
  const Col bricks[] = {Hex(0x8A4A3A), Hex(0x5A3A34), Hex(0xA86A4A), Hex(0x3A3A48), Hex(0xC8B8A0), Hex(0x7A3A34)};
  // Houses along the far quay, gable after gable; the canal mirroring their lights.
  float x = -0.04f;
  // The index advances in the loop header and x in the body, by the random width plus a gap of
  // 0.003. Colours repeat after six houses and gables after three, so a given brick colour comes
  // back with the same gable.
  for (int i = 0; x < 1.05f; ++i) {
    const float w = s.rng.Range(0.09f, 0.13f), h = s.rng.Range(0.22f, 0.32f);
    CanalHouse(s, x, w, G - 0.02f, h, bricks[i % 6], i % 3);
    x += w + 0.003f;
  }
  Forest(s, Tree::Round, -0.05f, 1.05f, G - 0.01f, 0.08f, 0.12f, Hex(0x2A3A30), 0.2f, 2.0f);
  s.Fill(s.Front(Hex(0x4A4A58)), [&](Mask& m) { m.Rect(-0.05f, G - 0.02f, 1.05f, G); });
  s.Water(G, Hex(0x2A3A5A), 0.75f);
  // The bridge in front: a low arch with strings of lights, bicycles along the rail.
  const Pts arch = Smooth({{-0.05f, G + 0.24f}, {0.5f, G + 0.17f}, {1.05f, G + 0.24f}}, 8);
  s.Fill(s.Front(Hex(0x5A4A42)), [&](Mask& m) {
    // The deck curve is copied and closed along the bottom of the scene, so the bridge fills the
    // whole foreground. The dark ellipse that follows is painted on it as the opening.
    Pts p = arch;
    p.push_back({1.05f, s.A + 0.01f});
    p.push_back({-0.05f, s.A + 0.01f});
    m.Poly(p);
  });
  s.Fill(s.Dark(Hex(0x5A4A42)), [&](Mask& m) { m.Ellipse(0.5f, s.A + 0.02f, 0.3f, 0.2f); });
  Lights(s, Smooth({{0.25f, G + 0.245f}, {0.5f, G + 0.21f}, {0.75f, G + 0.245f}}, 6), 18, Hex(0xFFD08A), 0.003f);
  s.Fill(s.Front(Hex(0x2A2A30)), [&](Mask& m) {
    for (float bx : {0.1f, 0.2f, 0.82f}) {
      const float by = G + 0.2f + 0.03f * std::abs(bx - 0.5f);
      m.Polyline(Arc(bx, by, 0.018f, 0.018f, 0, 2 * kPi, 16), 0.0025f);
      m.Polyline(Arc(bx + 0.05f, by, 0.018f, 0.018f, 0, 2 * kPi, 16), 0.0025f);
      // The frame joins the two wheel centres, 0.05 apart, through a raised bar, and the short
      // line after it is the saddle post. The wheels' radius of 0.018 leaves space between them.
      m.Polyline({{bx, by}, {bx + 0.02f, by - 0.025f}, {bx + 0.045f, by - 0.025f}, {bx + 0.05f, by}}, 0.0025f);
      m.Line({bx + 0.02f, by - 0.025f}, {bx + 0.018f, by - 0.035f}, 0.0025f);
    }
  });
  BoatAt(s, Boat::Motor, 0.3f, G + 0.12f, 0.1f, Hex(0x3A5A4A));
}

// The long front and its roof come first; the two towers and the gabled middle part are painted
// over them. The pond is limited to G + 0.2, exactly where the lawn starts.
void Rijksmuseum(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB8583E), stone = Hex(0xE8DCC4), slate = Hex(0x4E5866);
  const float base = G;
  // The long red front, the two towers over the passage, the steep slate roofs.
  Box(s, 0.0f, 1.0f, base - 0.2f, base, brick, 0.015f);
  WindowGrid(s, 0.02f, base - 0.18f, 0.98f, base - 0.02f, 22, 3, 0.3f, true);
  s.Fill(s.Lit(stone), [&](Mask& m) { for (float y : {base - 0.2f, base - 0.13f, base - 0.07f}) m.Rect(0.0f, y, 1.0f, y + 0.006f); });
  Roof(s, 0.0f, 1.0f, base - 0.2f, 0.07f, slate, RoofKind::Hip);
  for (float tx : {0.36f, 0.64f}) {
    Box(s, tx - 0.06f, tx + 0.06f, base - 0.42f, base, brick, 0.015f);
    WindowGrid(s, tx - 0.05f, base - 0.4f, tx + 0.05f, base - 0.22f, 3, 3, 0.3f, true);
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(tx - 0.065f, base - 0.3f, tx + 0.065f, base - 0.292f); });
    Roof(s, tx - 0.065f, tx + 0.065f, base - 0.42f, 0.14f, slate, RoofKind::Hip);
    // The rod starts at base - 0.56, the tip of a roof that stands on 0.42 and is 0.14 high.
    s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({tx, base - 0.56f}, {tx, base - 0.6f}, 0.003f); });
  }
  Box(s, 0.42f, 0.58f, base - 0.26f, base, brick);
  s.Fill(s.Dark(brick), [&](Mask& m) {
    for (float x : {0.46f, 0.54f}) { m.Rect(x - 0.025f, base - 0.09f, x + 0.025f, base); m.Ellipse(x, base - 0.09f, 0.025f, 0.03f); }
  });
  Pediment(s, 0.42f, 0.58f, base - 0.26f, 0.05f, brick);
  // The pond in front, the lawn, a canal boat of tulips.
  s.Water(base, Hex(0x4A7A98), 0.65f, G + 0.2f);
  Lawn(s, G + 0.2f, Hex(0x7AAA5A));
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { for (int i = 0; i < 40; ++i) m.Ellipse(s.rng.Range(0.05f, 0.95f), G + s.rng.Range(0.22f, 0.28f), 0.006f, 0.009f); });
  Forest(s, Tree::Round, -0.05f, 0.2f, s.A - 0.04f, 0.2f, 0.3f, Hex(0x4E8A44), 0.0f);
  Forest(s, Tree::Round, 0.8f, 1.05f, s.A - 0.04f, 0.2f, 0.3f, Hex(0x4E8A44), 0.0f);
}


// ---- Ireland --------------------------------------------------------------------------------

void CliffsOfMoher(Scene& s) {
  const float G = s.G;
  // Looking south along the coast in the evening: headland after headland of sheer dark
  // flagstone, their sea faces lit gold by the low sun, green on top, foam at their feet;
  // O'Brien's Tower on the nearest, the sea stack standing off it, the Atlantic to the west.
  s.Water(G, Hex(0x2E5A78), 0.45f);
  const Col stone = Hex(0x6A625A), grass = Hex(0x6AA84A);
  struct Head { float tip, top, base, depth; };
  // Towards the viewer the tips move left from 0.78 to 0.3, the cliffs get higher and the depth
  // falls from 0.75 to 0.05. The rows have to stay in this order, because the loop paints them as
  // listed.
  const Head heads[] = {{0.78f, G - 0.03f, G + 0.003f, 0.75f}, {0.7f, G - 0.07f, G + 0.01f, 0.55f}, {0.6f, G - 0.13f, G + 0.025f, 0.38f},
                        {0.47f, G - 0.21f, G + 0.05f, 0.2f}, {0.3f, G - 0.32f, G + 0.1f, 0.05f}};
  for (int i = 0; i < 5; ++i) {
    const Head& h = heads[i];
    // The top edge is a tenth of the cliff's height higher at the left side of the picture than
    // near the tip, so the headlands slope down towards the sea.
    const float tilt = (h.base - h.top) * 0.1f;
    const Pts cliff = JaggedPath({{-0.05f, h.top - tilt}, {h.tip - 0.03f, h.top}, {h.tip, h.top + 0.004f}, {h.tip + 0.012f, h.top + (h.base - h.top) * 0.5f},
                                  {h.tip + 0.005f, h.base}, {-0.05f, h.base}}, 0.008f, 4, s.rng);
    Strata(s, cliff, {s.Far(s.Shade(stone), h.depth), s.Far(s.Front(Hex(0x7A7068)), h.depth), s.Far(s.Shade(Hex(0x4E4A46)), h.depth),
                      s.Far(s.Front(Hex(0x726860)), h.depth), s.Far(s.Shade(Hex(0x56504A)), h.depth), s.Far(s.Front(Hex(0x6E665E)), h.depth)},
           h.top, h.base, 0.002f);
    // The sea face near the tip, turned to the setting sun.
    Mask& shape = s.Borrow();
    shape.Poly(cliff);
    Mask& face = s.Borrow();
    // The sunlit face gets broader as the headlands come closer: 0.065 for the farthest and 0.135
    // for the nearest.
    const float fw = 0.04f + 0.1f * (1 - h.depth);
    face.Poly({{h.tip - fw, h.top - 0.01f}, {h.tip + 0.03f, h.top - 0.01f}, {h.tip + 0.03f, h.base + 0.01f}, {h.tip - fw * 0.6f, h.base + 0.01f}});
    // The lit patch is a loose four-sided shape that reaches past the tip, so it must be clipped
    // to the jagged cliff or it would glow over the sea.
    face.Within(shape);
    s.canvas.Fill(face, Paint::Flat(s.Far(Mix(s.Lit(Hex(0xB08A60)), s.sunCol, 0.15f), h.depth)), 0.55f);
    s.Release();
    s.Release();
    s.Fill(s.Far(s.Lit(grass), h.depth), [&](Mask& m) {
      m.Poly({{-0.05f, h.top - tilt - 0.006f}, {h.tip - 0.03f, h.top - 0.006f}, {h.tip + 0.002f, h.top + 0.002f}, {h.tip - 0.03f, h.top + 0.006f}, {-0.05f, h.top - tilt + 0.008f}});
    });
    // The foam at the foot grows from 0.04 to 0.068 in half width as the depth falls, in line with
    // the size of the headlands.
    s.Fill(s.Far(Hex(0xF4F6F8), h.depth), [&](Mask& m) { m.Ellipse(h.tip + 0.02f, h.base, 0.03f + 0.04f * (1 - h.depth), 0.004f + 0.006f * (1 - h.depth)); }, 0.7f);
  }
  // The sea stack off the nearer headland, green cap, foam.
  Rock(s, JaggedPath({{0.6f, G + 0.06f}, {0.605f, G - 0.14f}, {0.645f, G - 0.15f}, {0.655f, G + 0.06f}}, 0.02f, 3, s.rng), Hex(0x5A5650), 3);
  s.Fill(s.Lit(grass), [&](Mask& m) { m.Ellipse(0.627f, G - 0.148f, 0.024f, 0.005f); });
  s.Fill(Hex(0xF4F6F8), [&](Mask& m) { m.Ellipse(0.63f, G + 0.06f, 0.05f, 0.006f); }, 0.7f);
  // O'Brien's Tower on the nearest headland's top.
  const float tx = 0.18f, ty = G - 0.34f;
  s.Fill(s.Round(Hex(0x8A8478), tx - 0.022f, tx + 0.022f), [&](Mask& m) { m.Rect(tx - 0.022f, ty - 0.07f, tx + 0.022f, ty + 0.01f); Crenels(m, tx - 0.025f, tx + 0.025f, ty - 0.07f, 0.01f, 4); });
  s.Fill(s.Dark(Hex(0x8A8478)), [&](Mask& m) { m.Rect(tx - 0.005f, ty - 0.05f, tx + 0.005f, ty - 0.035f); });
  Birds(s, 0.55f, G - 0.3f, 5, 0.012f);
  // The wet green clifftop we stand on, its flagstone wall, wildflowers.
  const float near = G + 0.26f;
  s.Fill(Paint::Vertical(near, s.Lit(grass), s.A, s.Front(Hex(0x5A9A40))), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, near - 0.02f}, {0.4f, near}, {0.8f, near + 0.04f}, {1.05f, near + 0.08f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  });
  s.Fill(s.Front(Hex(0x7A7468)), [&](Mask& m) {
    for (int i = 0; i < 12; ++i) {
      // Twelve stones are spread over 1.06 and sink by 0.06 towards the right, along with the
      // clifftop. Each is 0.085 wide at a pitch of about 0.096, which leaves a narrow joint, and
      // odd ones are 0.008 taller.
      const float t = static_cast<float>(i) / 11.f, x = -0.02f + 1.06f * t, y = near + 0.03f + 0.06f * t;
      m.Rect(x, y - 0.028f - 0.008f * static_cast<float>(i % 2), x + 0.085f, y);
    }
  });
  s.Fill(s.Lit(Hex(0x9A9488)), [&](Mask& m) {
    for (int i = 0; i < 12; ++i) {
      const float t = static_cast<float>(i) / 11.f, x = -0.02f + 1.06f * t, y = near + 0.03f + 0.06f * t;
      // The pale caps repeat the same positions and heights and cover the upper 0.006 of each
      // stone. Both loops have to be changed together, or the caps will slide off.
      m.Rect(x, y - 0.028f - 0.008f * static_cast<float>(i % 2), x + 0.085f, y - 0.022f - 0.008f * static_cast<float>(i % 2));
    }
  });
  s.Fill(s.Lit(Hex(0xF2D83A)), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Circle(s.rng.Uniform(), s.A - s.rng.Range(0.0f, 0.12f), 0.004f); });
}

// The smoothed outcrop carries the cathedral, tower and castle at base, and the lawn laid from G +
// 0.12 hides its lower edge, which is closed at G + 0.14. Graves and sheep are scattered on the
// grass last.
void RockOfCashel(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xA8A090);
  Hills(s, G, 0.04f, 1.2f, 0.5f, Hex(0x7AA85A), 0.5f);
  // The limestone outcrop and its ruins: the round tower, the roofless cathedral, the castle.
  const Pts rock = Smooth({{0.05f, G + 0.08f}, {0.15f, G - 0.02f}, {0.4f, G - 0.06f}, {0.7f, G - 0.05f}, {0.9f, G + 0.02f}, {0.98f, G + 0.1f}}, 4);
  Pts rr = rock;
  rr.push_back({0.98f, G + 0.14f});
  rr.push_back({0.05f, G + 0.14f});
  Rock(s, rr, Hex(0x8A887A), 6);
  const float base = G - 0.05f;
  Box(s, 0.28f, 0.66f, base - 0.16f, base, stone, 0.015f);
  // Two separate triangles stand on the wall, leaving the middle open. Without a roof between them
  // they read as gable ends of a ruin, and the tower painted later fills the gap.
  s.Fill(s.Body(stone, base - 0.28f, base - 0.16f), [&](Mask& m) { m.Tri({0.28f, base - 0.16f}, {0.44f, base - 0.16f}, {0.36f, base - 0.26f}); m.Tri({0.5f, base - 0.16f}, {0.66f, base - 0.16f}, {0.58f, base - 0.27f}); });
  s.Fill(s.Dark(stone), [&](Mask& m) {
    for (int i = 0; i < 4; ++i) m.Poly({{0.31f + 0.09f * i, base - 0.02f}, {0.31f + 0.09f * i, base - 0.1f}, {0.33f + 0.09f * i, base - 0.13f}, {0.35f + 0.09f * i, base - 0.1f}, {0.35f + 0.09f * i, base - 0.02f}});
    m.Poly({{0.34f, base - 0.18f}, {0.34f, base - 0.21f}, {0.36f, base - 0.23f}, {0.38f, base - 0.21f}, {0.38f, base - 0.18f}});
  });
  Box(s, 0.46f, 0.54f, base - 0.3f, base - 0.12f, stone, 0.01f);
  s.Fill(s.Body(stone, base - 0.33f, base - 0.3f), [&](Mask& m) { Crenels(m, 0.46f, 0.54f, base - 0.3f, 0.012f, 4); });
  Turret(s, 0.76f, base + 0.02f, 0.045f, 0.34f, stone, Hex(0x7A7468), 0.06f);
  Box(s, 0.66f, 0.74f, base - 0.12f, base, stone, 0.01f);
  Roof(s, 0.66f, 0.74f, base - 0.12f, 0.06f, Hex(0x6A6A70), RoofKind::Gable);
  // Gravestones and Celtic crosses, sheep on the green slopes below.
  Lawn(s, G + 0.12f, Hex(0x7AB050));
  s.Fill(s.Front(stone), [&](Mask& m) {
    for (int i = 0; i < 8; ++i) {
      const float x = 0.1f + 0.1f * i, y = G + 0.16f + 0.01f * (i % 3), z = 0.04f;
      m.Rect(x - z * 0.12f, y - z, x + z * 0.12f, y);
      m.Rect(x - z * 0.35f, y - z * 0.8f, x + z * 0.35f, y - z * 0.65f);
    }
  });
  // The ring has to match the crosses above: it uses the same x and y, and its centre 0.029 up is
  // the middle of the crossbar, which runs from 0.65 to 0.8 of the 0.04 height.
  s.Fill(s.Shade(stone), [&](Mask& m) { for (int i = 0; i < 8; ++i) { const float x = 0.1f + 0.1f * i, y = G + 0.16f + 0.01f * (i % 3); m.Polyline(Arc(x, y - 0.029f, 0.012f, 0.012f, 0, 2 * kPi, 12), 0.003f); } });
  for (int i = 0; i < 6; ++i) {
    // A sheep's size grows with y, so those lower on the slope are larger. Position and size are
    // drawn outside the fills, because the body, head and legs all need the same values.
    const float x = s.rng.Range(0.05f, 0.95f), y = s.A - s.rng.Range(0.05f, 0.3f), z = 0.04f + 0.04f * (y - G - 0.2f);
    s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) { m.Ellipse(x, y - z * 0.5f, z * 0.6f, z * 0.4f); });
    s.Fill(Hex(0x2A2A2A), [&](Mask& m) { m.Ellipse(x + z * 0.6f, y - z * 0.55f, z * 0.2f, z * 0.15f); m.Rect(x - z * 0.35f, y - z * 0.2f, x - z * 0.27f, y); m.Rect(x + z * 0.25f, y - z * 0.2f, x + z * 0.33f, y); });
  }
}

void HapennyBridge(Scene& s) {
  const float G = s.G;
  // Dublin's quays at night: Georgian fronts, the Liffey, the cast-iron footbridge's white arch.
  const std::vector<Col> bricks{Hex(0x8A4A3A), Hex(0x6A3A34), Hex(0xA86A4A), Hex(0xC8B8A0), Hex(0x3A5A7A), Hex(0x7A3A34)};
  Houses(s, -0.05f, 1.05f, G - 0.02f, 0.14f, 0.22f, bricks, Hex(0x3A3A48), 0.2f, false);
  s.Fill(s.Front(Hex(0x4A4A58)), [&](Mask& m) { m.Rect(-0.05f, G - 0.02f, 1.05f, G + 0.01f); });
  Lights(s, {{-0.05f, G - 0.03f}, {1.05f, G - 0.03f}}, 14, Hex(0xFFD08A), 0.004f);
  s.Water(G + 0.01f, Hex(0x1E2A4A), 0.75f);
  const Col iron = Hex(0xF2F0EA);
  const Pts deck = Smooth({{-0.05f, G + 0.12f}, {0.5f, G + 0.02f}, {1.05f, G + 0.12f}}, 8);
  s.Fill(s.Lit(iron), [&](Mask& m) {
    m.Polyline(deck, 0.01f);
    // The handrail is the deck curve moved up by 0.04, so it can't drift from the deck. The posts
    // below it use the same 0.04.
    m.Polyline(Translate(deck, 0, -0.04f), 0.004f);
    for (size_t i = 0; i < deck.size(); i += 2) m.Line(deck[i], {deck[i].x, deck[i].y - 0.04f}, 0.002f);
    const Pts arch = Smooth({{0.02f, G + 0.2f}, {0.5f, G + 0.04f}, {0.98f, G + 0.2f}}, 8);
    m.Polyline(arch, 0.008f);
    // The bars go from the arch to the deck's height at the same index. This needs both curves to
    // have the same number of points: each is smoothed from three points with the same setting,
    // and that has to stay so.
    for (size_t i = 1; i + 1 < arch.size(); ++i) m.Line(arch[i], {arch[i].x, arch[i].y - (arch[i].y - deck[i].y)}, 0.0015f);
  });
  // The three lamps on their arches over the bridge.
  for (float x : {0.3f, 0.5f, 0.7f}) {
    const float y = G + 0.02f + 0.1f * std::pow(std::abs(x - 0.5f) / 0.55f, 2.f) * 4;
    s.Fill(s.Lit(iron), [&](Mask& m) { m.Polyline(Arc(x, y - 0.04f, 0.03f, 0.03f, 0, kPi, 10), 0.003f); m.Line({x, y - 0.04f}, {x, y - 0.07f}, 0.003f); });
    s.Glow(Hex(0xFFE0A0), 0.7f, [&](Mask& m) { m.Ellipse(x, y - 0.075f, 0.015f, 0.015f, false, 0.01f); });
  }
  s.Fill(s.Front(Hex(0x3A3A48)), [&](Mask& m) { m.Rect(-0.05f, s.A - 0.1f, 1.05f, s.A + 0.01f); });
  Lights(s, {{-0.05f, s.A - 0.1f}, {1.05f, s.A - 0.1f}}, 10, Hex(0xFFD08A), 0.005f);
}

// The forest lies behind the keep, and the rock, lawn and flowering bushes lie over its foot. The
// keep's details are offsets from cx, top and base, so it can be moved as a whole.
void BlarneyCastle(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0x8A8680);
  Forest(s, Tree::Round, -0.08f, 1.08f, G - 0.02f, 0.1f, 0.16f, Hex(0x4E8A44), 0.4f);
  // The keep: tall, square, grey, with its machicolated battlements where the stone is kissed.
  const float cx = 0.48f, base = G + 0.06f, top = G - 0.44f;
  Box(s, cx - 0.14f, cx + 0.14f, top, base, stone, 0.03f);
  Box(s, cx + 0.14f, cx + 0.24f, top + 0.12f, base, stone, 0.02f);
  WindowGrid(s, cx - 0.12f, top + 0.06f, cx + 0.12f, base - 0.08f, 3, 5, 0.18f, true);
  s.Fill(s.Body(stone, top - 0.06f, top + 0.03f), [&](Mask& m) {
    // The battlements are 0.02 wider than the wall on both sides. The dark slots added next sit
    // along the lower part of this overhang, like gaps between its supports.
    m.Rect(cx - 0.16f, top - 0.02f, cx + 0.16f, top + 0.03f);
    Crenels(m, cx - 0.16f, cx + 0.16f, top - 0.02f, 0.025f, 8);
  });
  s.Fill(s.Dark(stone), [&](Mask& m) { for (int i = 0; i < 9; ++i) m.Rect(cx - 0.15f + 0.035f * i, top + 0.01f, cx - 0.14f + 0.035f * i, top + 0.03f); });
  s.Fill(s.Front(Hex(0x5A8A44)), [&](Mask& m) { for (int i = 0; i < 40; ++i) m.Ellipse(cx - 0.14f + 0.38f * s.rng.Uniform(), base - s.rng.Range(0.0f, 0.35f), 0.012f, 0.008f); }, 0.7f);
  Rock(s, Smooth({{0.2f, base + 0.02f}, {0.3f, base - 0.04f}, {0.7f, base - 0.03f}, {0.8f, base + 0.03f}}, 3), Hex(0x7A7A6A), 3);
  // The gardens: lawn, rhododendrons in bloom.
  Lawn(s, base + 0.02f, Hex(0x6AAE4A));
  for (float x : {0.1f, 0.88f}) {
    TreeAt(s, Tree::Round, x, s.A - 0.06f, 0.22f, Hex(0x3E7A3E));
    s.Fill(s.Lit(Hex(0xE86AA8)), [&](Mask& m) { for (int i = 0; i < 16; ++i) m.Circle(x + s.rng.Range(-0.08f, 0.08f), s.A - 0.18f + s.rng.Range(-0.05f, 0.05f), 0.01f); });
  }
  Birds(s, 0.3f, top - 0.1f, 4, 0.012f);
}

// ---- Croatia --------------------------------------------------------------------------------

void DubrovnikWalls(Scene& s) {
  const float G = s.G;
  s.Water(G, Hex(0x1E7AB0), 0.45f);
  // Mount Srd behind, the old town's orange roofs inside the great walls, the forts.
  Hills(s, G - 0.18f, 0.12f, 1.0f, 0.3f, Hex(0x8A9A7A), 0.55f);
  const Col stone = Hex(0xD8CCB4), roof = Hex(0xD86A3A);
  const Pts walls{{0.05f, G + 0.02f}, {0.08f, G - 0.12f}, {0.3f, G - 0.16f}, {0.7f, G - 0.16f}, {0.92f, G - 0.12f}, {0.96f, G + 0.02f}};
  Rock(s, {{0.0f, G + 0.02f}, {0.06f, G - 0.04f}, {0.94f, G - 0.04f}, {1.0f, G + 0.02f}}, Hex(0x8A8478), 3);
  // Each further row stands 0.03 higher and is 0.02 shorter at both ends, so the roofs pile up
  // into a mound between the walls.
  for (int row = 0; row < 4; ++row) Houses(s, 0.1f + 0.02f * row, 0.9f - 0.02f * row, G - 0.06f - 0.03f * row, 0.03f, 0.05f, {Hex(0xE8DCC4), Hex(0xD8C8B0), Hex(0xF2E8D4)}, roof, 0.1f, true, 0.4f);
  Box(s, 0.46f, 0.52f, G - 0.3f, G - 0.14f, stone, 0.008f);
  Dome(s, 0.49f, G - 0.3f, 0.028f, 0.035f, Hex(0x8AA07A));
  s.Fill(s.Body(stone, G - 0.17f, G + 0.02f), [&](Mask& m) {
    m.Poly({{0.05f, G + 0.02f}, {0.08f, G - 0.1f}, {0.1f, G - 0.12f}, {0.1f, G + 0.02f}});
    m.Poly({{0.96f, G + 0.02f}, {0.92f, G - 0.1f}, {0.9f, G - 0.12f}, {0.9f, G + 0.02f}});
    // The front wall starts at G - 0.04, above the lowest row of houses' base line at G - 0.06 by
    // none and below it by 0.02, so the houses' feet stay just clear of it.
    m.Rect(0.05f, G - 0.04f, 0.96f, G + 0.02f);
    Crenels(m, 0.05f, 0.96f, G - 0.04f, 0.01f, 50);
  });
  Turret(s, 0.18f, G - 0.04f, 0.09f, 0.16f, stone, stone, 0.0f, true);
  Turret(s, 0.84f, G - 0.04f, 0.08f, 0.12f, stone, stone, 0.0f, true);
  // The harbour boats, the Adriatic's blue, a yacht out at sea.
  BoatAt(s, Boat::Sail, 0.3f, G + 0.12f, 0.08f, Hex(0xF2F2F0));
  BoatAt(s, Boat::Motor, 0.7f, G + 0.2f, 0.12f, Hex(0xF2F2F0));
  s.Fill(s.Front(Hex(0x8A8478)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.15f}, {0.3f, s.A - 0.12f}, {0.5f, s.A - 0.05f}, {0.55f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 3)); });
  TreeAt(s, Tree::Cypress, 0.08f, s.A - 0.12f, 0.4f, Hex(0x2E5A3A));
  s.Fill(s.Front(Hex(0xE83A8A)), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Circle(s.rng.Range(0.12f, 0.45f), s.A - s.rng.Range(0.05f, 0.14f), 0.008f); });
}

// The lakes are stacked bands, painted from the highest to the lowest, and each step adds its
// mossy rim, falls and trees at the lower edge of its own lake. The walkway and fish belong to the
// last lake and come at the end.
void PlitviceLakes(Scene& s) {
  const float G = s.G;
  // Terraced lakes of turquoise water spilling over mossy travertine in many falls, forest all
  // round, the wooden walkway across.
  Forest(s, Tree::Round, -0.08f, 1.08f, G - 0.2f, 0.08f, 0.14f, Hex(0x4E8A44), 0.45f);
  const Col lake = Hex(0x3ABAB0);
  const float levels[] = {G - 0.2f, G - 0.06f, G + 0.1f, G + 0.28f};
  for (int i = 0; i < 4; ++i) {
    // A lake ends where the next begins, and the last one runs to just past s.A. The same test
    // guards the lookup, since levels[4] doesn't exist.
    const float top = levels[i], bottom = i + 1 < 4 ? levels[i + 1] : s.A + 0.01f;
    s.Fill(Paint::Vertical(top, s.Lit(Mix(lake, Hex(0xFFFFFF), 0.2f)), bottom, s.Front(lake)), [&](Mask& m) { m.Rect(-0.05f, top, 1.05f, bottom); });
    if (i + 1 < 4) {
      s.Fill(s.Front(Hex(0x6A8A4A)), [&](Mask& m) { m.Poly(JaggedPath({{-0.05f, bottom - 0.02f}, {0.3f, bottom - 0.03f}, {0.7f, bottom - 0.02f}, {1.05f, bottom - 0.03f}, {1.05f, bottom + 0.01f}, {-0.05f, bottom + 0.01f}}, 0.02f, 3, s.rng)); });
      // Lower rims get more falls: 6, 8 and then 10. Each draws its position before its width, and
      // falls may overlap.
      for (int k = 0; k < 6 + i * 2; ++k) {
        const float x = s.rng.Range(0.02f, 0.95f), w = s.rng.Range(0.015f, 0.05f);
        Waterfall(s, x, x + w, bottom - 0.025f, bottom + 0.02f + 0.02f * i, 0.004f);
      }
      // The trees at the sides grow and lose haze from step to step: the depth goes 0.3, 0.22,
      // 0.14, while the sizes rise, which brings the lower terraces closer.
      Forest(s, Tree::Round, -0.05f, 0.2f, bottom - 0.02f, 0.05f + 0.03f * i, 0.08f + 0.04f * i, Hex(0x3E7A3E), 0.3f - 0.08f * i);
      Forest(s, Tree::Round, 0.8f, 1.05f, bottom - 0.02f, 0.05f + 0.03f * i, 0.08f + 0.04f * i, Hex(0x3E7A3E), 0.3f - 0.08f * i);
    }
  }
  // The big falls on the left, the boardwalk across the last lake, a trout in the clear water.
  Waterfall(s, 0.12f, 0.16f, G - 0.36f, G - 0.06f, 0.01f);
  const Col wood = Hex(0x9A7A5A);
  const Pts walk = Smooth({{-0.05f, G + 0.4f}, {0.3f, G + 0.36f}, {0.6f, G + 0.42f}, {1.05f, G + 0.38f}}, 5);
  s.Fill(s.Lit(wood), [&](Mask& m) { m.Polyline(walk, 0.03f); });
  // The cross lines mark planks at each point of the smoothed path, and every third point also
  // gets a post down into the water. More smoothing would therefore also mean more planks and
  // posts.
  s.Fill(s.Shade(wood), [&](Mask& m) { for (size_t i = 0; i < walk.size(); ++i) m.Line({walk[i].x, walk[i].y - 0.012f}, {walk[i].x, walk[i].y + 0.012f}, 0.0015f); for (size_t i = 0; i < walk.size(); i += 3) m.Rect(walk[i].x - 0.002f, walk[i].y, walk[i].x + 0.002f, walk[i].y + 0.05f); });
  s.Fill(s.Shade(Hex(0x5A8A8A)), [&](Mask& m) { m.Ellipse(0.7f, s.A - 0.12f, 0.05f, 0.012f); m.Tri({0.65f, s.A - 0.12f}, {0.62f, s.A - 0.135f}, {0.62f, s.A - 0.105f}); });
}

// The bell tower is painted before the arcade, whose beam and columns stand in front of it. The
// columns, capitals and beam share the level base - 0.24, and the warm glow is laid over them
// before the paving.
void DiocletiansPalace(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE8DCC4);
  // The Peristyle at night: the arcade on its columns, the cathedral's bell tower, the sphinx.
  Box(s, 0.56f, 0.7f, G - 0.56f, G - 0.12f, stone, 0.015f);
  // Four pairs of openings climb the bell tower in steps of 0.1, and each storey is 0.004 narrower
  // on both sides, which makes the tower seem to taper.
  for (int k = 0; k < 4; ++k) Arcade(s, 0.57f + 0.004f * k, 0.69f - 0.004f * k, G - 0.24f - 0.1f * k, G - 0.16f - 0.1f * k, 2, stone, 0.6f);
  Cone(s, 0.63f, G - 0.56f, 0.1f, 0.12f, stone);
  const float base = G + 0.04f;
  s.Fill(s.Body(stone, base - 0.4f, base), [&](Mask& m) { m.Rect(-0.05f, base - 0.32f, 0.56f, base - 0.24f); });
  for (int i = 0; i < 6; ++i) {
    const float x = 0.02f + 0.1f * i;
    s.Fill(s.Round(Hex(0xD8A890), x - 0.018f, x + 0.018f), [&](Mask& m) { m.Rect(x - 0.018f, base - 0.24f, x + 0.018f, base); });
    // Each capital is wider than its column by 0.008 on both sides and sits at the column's top,
    // overlapping the lower edge of the beam.
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(x - 0.026f, base - 0.255f, x + 0.026f, base - 0.24f); });
  }
  s.Fill(s.Dark(stone), [&](Mask& m) { for (int i = 0; i < 5; ++i) { const float x = 0.07f + 0.1f * i; m.Rect(x - 0.03f, base - 0.2f, x + 0.03f, base); m.Ellipse(x, base - 0.2f, 0.03f, 0.03f); } }, 0.0f);
  s.Fill(s.Front(Hex(0x5A4A4A)), [&](Mask& m) { for (int i = 0; i < 5; ++i) { const float x = 0.07f + 0.1f * i; m.Ellipse(x, base - 0.22f, 0.04f, 0.025f); } }, 0.0f);
  s.Glow(Hex(0xFFD090), 0.45f, [&](Mask& m) { m.Ellipse(0.35f, base - 0.15f, 0.45f, 0.25f, false, 0.18f); });
  // The cafe on the steps: cushions, candles, the stone paving.
  Paving(s, base, Hex(0x8A8070));
  s.Fill(s.Front(Hex(0xC8403A)), [&](Mask& m) { for (int i = 0; i < 7; ++i) m.Rect(0.05f + 0.13f * i, base + 0.05f, 0.12f + 0.13f * i, base + 0.07f); });
  for (int i = 0; i < 12; ++i) s.Glow(Hex(0xFFC060), 0.6f, [&](Mask& m) { m.Circle(s.rng.Range(0.05f, 0.95f), base + s.rng.Range(0.08f, 0.3f), 0.006f); });
  const float sx = 0.8f, sy = base + 0.02f;
  s.Fill(s.Front(Hex(0x2A2A2A)), [&](Mask& m) { m.Rect(sx - 0.06f, sy - 0.04f, sx + 0.06f, sy); m.Ellipse(sx - 0.02f, sy - 0.05f, 0.05f, 0.015f); m.Poly({{sx + 0.02f, sy - 0.05f}, {sx + 0.06f, sy - 0.05f}, {sx + 0.06f, sy - 0.1f}, {sx + 0.03f, sy - 0.1f}}); });
}

// The water is built in layers: the sea, a tint that turns to turquoise towards the viewer, and a
// pale shallow zone around the beach. The spit lies over these, with trees and sunshades placed
// along its length by one running value.
void ZlatniRat(Scene& s) {
  const float G = s.G;
  // Seen from the hill above: the horn of white pebbles curving out into the turquoise sea,
  // pines along its spine, the island of Hvar across the channel.
  Range hvar;
  hvar.base = G - 0.12f;
  hvar.height = 0.1f;
  hvar.peaks = {{0.2f, 0.6f}, {0.5f, 1.0f}, {0.8f, 0.7f}};
  hvar.depth = 0.65f;
  hvar.rock = Hex(0x6A8A7A);
  hvar.rough = 0.02f;
  Mountains(s, hvar);
  // The sea starts at the same line as the far island's base, so the island stands directly on the
  // horizon.
  s.Water(G - 0.12f, Hex(0x1E6AA8), 0.3f);
  s.Fill(Paint::Vertical(G - 0.12f, Hex(0x2E7AB8), s.A, Hex(0x3AC8D0)), [&](Mask& m) { m.Rect(-0.01f, G - 0.1f, 1.01f, s.A + 0.01f); }, 0.6f);
  // The spit: wide at the shore below, narrowing to a point that bends with the current.
  const Pts spit = Smooth({{0.25f, s.A + 0.01f}, {0.3f, G + 0.3f}, {0.38f, G + 0.12f}, {0.5f, G}, {0.64f, G - 0.06f}, {0.72f, G - 0.07f}, {0.66f, G - 0.03f}, {0.56f, G + 0.06f}, {0.5f, G + 0.2f}, {0.52f, G + 0.4f}, {0.62f, s.A + 0.01f}}, 6);
  // The shallows follow the outline of the spit a little further out and are painted first, so a
  // rim of light water remains visible around the pebbles.
  s.Fill(Paint::Radial({0.45f, G + 0.1f}, 0.35f, Hex(0x7AE0D8), Hex(0x3ACAD0)), [&](Mask& m) { m.Poly(Smooth({{0.18f, s.A}, {0.24f, G + 0.3f}, {0.34f, G + 0.08f}, {0.5f, G - 0.04f}, {0.68f, G - 0.1f}, {0.78f, G - 0.08f}, {0.7f, G}, {0.6f, G + 0.1f}, {0.58f, G + 0.4f}, {0.7f, s.A}}, 6)); }, 0.8f);
  s.Fill(Paint::Vertical(G - 0.07f, s.Lit(Hex(0xF6F0E2)), s.A, s.Front(Hex(0xE8DCC4))), [&](Mask& m) { m.Poly(spit); });
  // The white line is the spit's own outline moved slightly to the right and down, so the surf
  // follows any change to its shape.
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Polyline(Translate(spit, 0.006f, 0.004f), 0.003f); }, 0.7f);
  // Pines down the middle of the horn, and sunshades and bathers on its beach.
  for (int i = 0; i < 10; ++i) {
    const float t = (i + 0.5f) / 10;
    // The trees go up the middle of the horn from (0.41, G + 0.285) to (0.59, G + 0.015). Their
    // size falls from about 0.107 to 0.053 on the way, as they get farther from the viewer.
    const float x = 0.4f + 0.2f * t, y = G + 0.3f - 0.3f * t;
    TreeAt(s, Tree::Round, x + s.rng.Range(-0.02f, 0.02f), y, 0.05f + 0.06f * (1 - t), Hex(0x3E6A3E));
  }
  const Col shades[] = {Hex(0xE84A4A), Hex(0xF2C23A), Hex(0x3A8AD0), Hex(0x5AB86A)};
  for (int i = 0; i < 10; ++i) {
    // The value t runs from the near end of the beach to the far one. It sets both coordinates,
    // with a small sideways scatter, and the sunshades shrink with 1.5 - t, to a third of their
    // size over the full length.
    const float t = s.rng.Uniform(), x = 0.33f + 0.3f * t + s.rng.Range(-0.02f, 0.02f), y = G + 0.34f - 0.32f * t;
    s.Fill(s.Front(shades[i % 4]), [&](Mask& m) { m.Ellipse(x, y, 0.012f * (1.5f - t), 0.005f * (1.5f - t)); m.Line({x, y}, {x, y + 0.01f}, 0.001f); });
  }
  // The hillside's pines framing the view from above.
  TreeAt(s, Tree::Pine, 0.06f, s.A + 0.02f, 0.5f, Hex(0x2E5A3A));
  TreeAt(s, Tree::Pine, 0.95f, s.A + 0.04f, 0.44f, Hex(0x2E5A3A));
  BoatAt(s, Boat::Sail, 0.82f, G + 0.1f, 0.07f, Hex(0xF2F2F0));
}

}  // namespace

// Each entry pairs a group of scene settings with the function that paints it, under a text key.
// The painters are in an unnamed namespace, so other source files can reach them just through the
// table filled here; a new painter needs its own line to be used. EiffelTower and BigBen test
// s.night and are both entered with Time::Night.
void AddEurope(Drawings& d) {
  d["eiffel_tower"] = {{Time::Night, 0.2f, 0.13f, 0.64f, 1, 0.2f}, EiffelTower};
  d["louvre"] = {{Time::Morning, 0.25f, 0.15f, 0.56f, 2, 0.2f}, Louvre};
  d["arc_de_triomphe"] = {{Time::Golden, 0.82f, 0.2f, 0.6f, 2, 0.3f}, ArcDeTriomphe};
  d["mont_saint_michel"] = {{Time::Dawn, 0.75f, 0.3f, 0.62f, 1, 0.5f}, MontSaintMichel};
  d["colosseum"] = {{Time::Golden, 0.8f, 0.16f, 0.6f, 2, 0.3f}, Colosseum};
  d["leaning_tower_of_pisa"] = {{Time::Noon, 0.82f, 0.12f, 0.62f, 2, 0.2f}, LeaningTowerOfPisa};
  d["rialto_bridge"] = {{Time::Night, 0.8f, 0.14f, 0.58f, 1, 0.2f}, RialtoBridge};
  d["florence_cathedral"] = {{Time::Golden, 0.2f, 0.16f, 0.6f, 1, 0.4f}, FlorenceCathedral};
  d["big_ben"] = {{Time::Night, 0.75f, 0.13f, 0.62f, 1, 0.2f}, BigBen};
  d["tower_bridge"] = {{Time::Morning, 0.8f, 0.16f, 0.6f, 2, 0.3f}, TowerBridge};
  d["stonehenge"] = {{Time::Golden, 0.52f, 0.46f, 0.56f, 2, 0.4f}, Stonehenge};
  d["edinburgh_castle"] = {{Time::Morning, 0.22f, 0.14f, 0.56f, 3, 0.3f}, EdinburghCastle};
  d["sagrada_familia"] = {{Time::Noon, 0.82f, 0.12f, 0.64f, 1, 0.2f}, SagradaFamilia};
  d["alhambra"] = {{Time::Night, 0.8f, 0.14f, 0.58f, 1, 0.2f}, Alhambra};
  d["royal_palace_of_madrid"] = {{Time::Morning, 0.2f, 0.15f, 0.6f, 2, 0.2f}, RoyalPalaceOfMadrid};
  d["plaza_de_espana"] = {{Time::Noon, 0.78f, 0.13f, 0.58f, 2, 0.2f}, PlazaDeEspana};
  d["brandenburg_gate"] = {{Time::Night, 0.2f, 0.14f, 0.62f, 1, 0.2f}, BrandenburgGate};
  d["neuschwanstein_castle"] = {{Time::Morning, 0.8f, 0.13f, 0.54f, 2, 0.4f}, NeuschwansteinCastle};
  d["cologne_cathedral"] = {{Time::Golden, 0.82f, 0.18f, 0.62f, 2, 0.3f}, CologneCathedral};
  d["berlin_tv_tower"] = {{Time::Noon, 0.2f, 0.14f, 0.64f, 2, 0.2f}, BerlinTvTower};
  d["parthenon"] = {{Time::Golden, 0.8f, 0.18f, 0.56f, 1, 0.3f}, Parthenon};
  d["santorini"] = {{Time::Noon, 0.2f, 0.12f, 0.5f, 1, 0.2f}, Santorini};
  d["meteora"] = {{Time::Morning, 0.8f, 0.13f, 0.6f, 2, 0.4f}, Meteora};
  d["temple_of_poseidon"] = {{Time::Night, 0.78f, 0.14f, 0.62f, 1, 0.2f}, TempleOfPoseidon};
  d["belem_tower"] = {{Time::Morning, 0.22f, 0.14f, 0.58f, 2, 0.3f}, BelemTower};
  d["pena_palace"] = {{Time::Morning, 0.8f, 0.14f, 0.56f, 2, 0.4f}, PenaPalace};
  d["jeronimos_monastery"] = {{Time::Night, 0.2f, 0.14f, 0.62f, 1, 0.2f}, JeronimosMonastery};
  d["dom_luis_bridge"] = {{Time::Golden, 0.8f, 0.16f, 0.56f, 2, 0.3f}, DomLuisBridge};
  d["kinderdijk_windmills"] = {{Time::Morning, 0.25f, 0.16f, 0.58f, 2, 0.35f}, KinderdijkWindmills};
  d["keukenhof"] = {{Time::Noon, 0.78f, 0.12f, 0.56f, 2, 0.3f}, Keukenhof};
  d["amsterdam_canals"] = {{Time::Night, 0.78f, 0.14f, 0.58f, 1, 0.2f}, AmsterdamCanals};
  d["rijksmuseum"] = {{Time::Morning, 0.8f, 0.14f, 0.6f, 2, 0.2f}, Rijksmuseum};
  d["cliffs_of_moher"] = {{Time::Golden, 0.82f, 0.3f, 0.5f, 2, 0.4f}, CliffsOfMoher};
  d["rock_of_cashel"] = {{Time::Morning, 0.8f, 0.14f, 0.56f, 3, 0.4f}, RockOfCashel};
  d["hapenny_bridge"] = {{Time::Night, 0.8f, 0.13f, 0.54f, 1, 0.2f}, HapennyBridge};
  d["blarney_castle"] = {{Time::Morning, 0.22f, 0.14f, 0.58f, 3, 0.3f}, BlarneyCastle};
  d["dubrovnik_walls"] = {{Time::Noon, 0.2f, 0.12f, 0.56f, 1, 0.2f}, DubrovnikWalls};
  d["plitvice_lakes"] = {{Time::Morning, 0.8f, 0.12f, 0.5f, 2, 0.4f}, PlitviceLakes};
  d["diocletians_palace"] = {{Time::Night, 0.2f, 0.13f, 0.6f, 1, 0.2f}, DiocletiansPalace};
  d["zlatni_rat"] = {{Time::Noon, 0.8f, 0.12f, 0.46f, 2, 0.3f}, ZlatniRat};
}

}  // namespace wf::levelgen::paint
