// Australia, New Zealand, Kenya, Tanzania and South Africa.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// One shell of the Opera House: a pointed sail from its base (x0..x1 on y) up to the tip,
// its outer face lit and its hollow in shadow, tiled in fine lines.
void Shell(Scene& s, float x0, float x1, float y, P tip, bool facingLeft) {
  const Col tile = Hex(0xF6F2E8), shade = Hex(0xD8D2C4);
  // bx is the foot of the back edge and fx the foot of the front edge. Swapping them mirrors the
  // whole sail, so the curves below need no second version: x0 = 0.5 and x1 = 0.6 give bx = 0.5
  // and fx = 0.6, or the reverse when facing left.
  const float bx = facingLeft ? x1 : x0, fx = facingLeft ? x0 : x1;
  // The back edge bows out, the front edge curves in to the tip.
  const Pts outer = Smooth({{bx, y}, {bx + (tip.x - bx) * 0.3f, y - (y - tip.y) * 0.55f}, {tip.x + (bx - tip.x) * 0.25f, tip.y + (y - tip.y) * 0.15f}, tip}, 6);
  const Pts front = Smooth({tip, {tip.x + (fx - tip.x) * 0.55f, tip.y + (y - tip.y) * 0.55f}, {fx, y}}, 6);
  Pts sail = outer;
  // The front curve starts at the tip, where the outer one ends, so its first point is skipped to
  // keep the tip from standing in the outline twice.
  sail.insert(sail.end(), front.begin() + 1, front.end());
  s.Fill(s.Lit(tile), [&](Mask& m) { m.Poly(sail); });
  // The hollow under the front edge.
  Pts hollow = front;
  // Two more points close the hollow behind the front edge: one on the base, 18 % of the way back
  // to the other foot, and one a quarter of the way down from the tip. With feet at 0.5 and 0.6
  // the first lies at 0.582.
  hollow.push_back({fx + (bx - fx) * 0.18f, y});
  hollow.push_back({tip.x + (bx - tip.x) * 0.12f + (fx - tip.x) * 0.1f, tip.y + (y - tip.y) * 0.25f});
  s.Fill(Paint::Vertical(tip.y, s.Shade(shade), y, s.Front(shade)), [&](Mask& m) { m.Poly(hollow); });
  // The tile lines are straight while the sail's edges are curved, so they are gathered in a mask
  // of their own and cut to the sail before they are painted.
  Mask& lines = s.Borrow();
  for (int i = 1; i < 7; ++i) {
    const float t = static_cast<float>(i) / 7;
    // The feet of the six lines spread over the back part of the base only: the last one ends at
    // 6/7 * 0.8, about 0.69 of the way to the front foot, which leaves the hollow side mostly free
    // of lines.
    lines.Line(tip, {bx + (fx - bx) * t * 0.8f, y}, 0.0012f);
  }
  Mask& shape = s.Borrow();
  shape.Poly(sail);
  lines.Within(shape);
  s.canvas.Fill(lines, Paint::Flat(s.Shade(tile)), 0.35f);
  // One Release for each Borrow, here two. The masks are shared scratch space of the scene, so
  // neither reference may be used after this.
  s.Release();
  s.Release();
}

// Painted from back to front, as nothing here sorts by depth: what is drawn later covers what is
// under it. City and bridge come first, then the water, the podium, the shells and at last the
// boats.
void SydneyOperaHouse(Scene& s) {
  const float G = s.G;
  // The bridge far behind and the city.
  Skyline(s, 0.66f, 1.05f, G - 0.005f, 0.03f, 0.1f, 0.7f, false, 0.02f, 0.04f);
  s.Fill(s.Far(Hex(0x6A7488), 0.7f), [&](Mask& m) {
    m.Polyline(Smooth({{-0.05f, G - 0.01f}, {0.12f, G - 0.09f}, {0.3f, G - 0.01f}}, 8), 0.006f);
    m.Rect(-0.05f, G - 0.03f, 0.34f, G - 0.024f);
    for (float x : {-0.02f, 0.3f}) m.Rect(x, G - 0.05f, x + 0.02f, G);
  });
  s.Water(G, Hex(0x2E86B8));
  // Bennelong Point: the podium and its broad steps.
  const Col granite = Hex(0xD8B8A0);
  s.Fill(s.Body(granite, G - 0.06f, G + 0.03f), [&](Mask& m) {
    m.Poly({{0.02f, G + 0.03f}, {0.98f, G + 0.03f}, {0.94f, G - 0.05f}, {0.08f, G - 0.05f}});
  });
  s.Fill(s.Lit(granite), [&](Mask& m) {
    // Each step lies 0.02 lower than the one before and sticks out 0.01 further on both sides: the
    // first spans 0.08 to 0.94, the fourth 0.05 to 0.97. That follows the slanted sides of the
    // podium.
    for (int i = 0; i < 4; ++i) m.Rect(0.08f - i * 0.01f, G - 0.05f + 0.02f * i, 0.94f + i * 0.01f, G - 0.047f + 0.02f * i);
  });
  // The glass walls, then the shells: the concert hall, the theatre, the restaurant.
  s.Fill(s.Dark(Hex(0x8A6A50)), [&](Mask& m) {
    m.Rect(0.12f, G - 0.1f, 0.9f, G - 0.05f);
  });
  // The top of the podium and the foot of the glass wall share this height. The shells stand on
  // it, so moving the podium means moving this value as well.
  const float y = G - 0.05f;
  // The tips run from right to left, from 0.9 down to 0.1, so where two shells overlap the left
  // one lies on top. Changing the order of these calls changes which sail is seen whole.
  Shell(s, 0.5f, 0.6f, y, {0.9f, y - 0.2f}, false);
  Shell(s, 0.55f, 0.72f, y, {0.86f, y - 0.33f}, false);
  Shell(s, 0.56f, 0.7f, y, {0.74f, y - 0.38f}, false);
  Shell(s, 0.48f, 0.6f, y, {0.63f, y - 0.31f}, false);
  Shell(s, 0.42f, 0.52f, y, {0.53f, y - 0.2f}, false);
  Shell(s, 0.22f, 0.3f, y, {0.46f, y - 0.28f}, false);
  Shell(s, 0.22f, 0.34f, y, {0.39f, y - 0.32f}, false);
  Shell(s, 0.2f, 0.3f, y, {0.3f, y - 0.25f}, false);
  Shell(s, 0.16f, 0.24f, y, {0.22f, y - 0.15f}, false);
  Shell(s, 0.06f, 0.12f, y, {0.16f, y - 0.12f}, false);
  Shell(s, 0.05f, 0.1f, y, {0.1f, y - 0.08f}, false);
  // Ferries and a yacht.
  BoatAt(s, Boat::Ferry, 0.25f, G + 0.14f, 0.1f, Hex(0x2E6E4E));
  BoatAt(s, Boat::Sail, 0.78f, G + 0.22f, 0.09f, Hex(0xF2F2F0));
  Birds(s, 0.45f, G - 0.55f, 3, 0.012f);
}

void SydneyHarbourBridge(Scene& s) {
  const float G = s.G;
  Skyline(s, 0.55f, 1.05f, G - 0.005f, 0.05f, 0.2f, 0.55f, true, 0.025f, 0.05f);
  // The Opera House far off beyond the bridge, lit white.
  s.Fill(s.Far(s.Lit(Hex(0xF2EEE4)), 0.2f), [&](Mask& m) {
    for (int i = 0; i < 5; ++i) {
      // The triangles are 0.03 wide and 0.028 apart, so they overlap a little and leave no gaps.
      // The height cycles through 0.03, 0.042 and 0.054 to suggest separate shells at this size.
      const float x = 0.33f + 0.028f * i, h = 0.03f + 0.012f * (i % 3);
      m.Tri({x, G - 0.004f}, {x + 0.03f, G - 0.004f}, {x + 0.03f, G - 0.004f - h});
    }
    m.Rect(0.31f, G - 0.008f, 0.5f, G);
  });
  s.Water(G, Hex(0x2A4A78), 0.7f);
  const Col steel = Hex(0x8E98A4), granite = Hex(0xC8B8A0);
  // deck and crown are heights, x0 and x1 the feet of the arch. The truss, hangers, pylons, lamps
  // and flag are placed from these four values, so the bridge can be moved or resized here.
  const float deck = G - 0.08f, crown = G - 0.36f, x0 = 0.14f, x1 = 0.86f;
  // The arch: top and bottom chords, and the truss between them.
  auto chord = [&](float lift, float ends) {
    Pts p;
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40, x = x0 + (x1 - x0) * t;
      // A parabola: 4t(1 - t) is 0 at both feet and 1 in the middle, so the curve starts at `ends`
      // and peaks at crown + lift. The top chord goes from G - 0.15 up to G - 0.36, the bottom one
      // from G - 0.04 up to G - 0.305.
      p.push_back({x, ends - (ends - crown - lift) * 4 * t * (1 - t)});
    }
    return p;
  };
  const Pts top = chord(0, deck - 0.07f), bottom = chord(0.055f, deck + 0.04f);
  Pts band = top;
  for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) band.push_back(*it);
  Mask& arch = s.Borrow();
  arch.Polyline(top, 0.008f);
  arch.Polyline(bottom, 0.01f);
  // Both chords have 41 points at the same x positions, so joining equal indices gives uprights
  // and joining neighbours gives the crossed diagonals. The loop stops one short because it reads
  // i + 1.
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    arch.Line(top[i], bottom[i + 1], 0.003f);
    arch.Line(bottom[i], top[i + 1], 0.003f);
    arch.Line(top[i], bottom[i], 0.0025f);
  }
  s.canvas.Fill(arch, s.Body(steel, crown, deck + 0.05f));
  s.Release();
  // Hangers down to the deck, the deck itself.
  s.Fill(s.Front(steel), [&](Mask& m) {
    // Hangers start four points in from each foot, at every second point. The test keeps only
    // those where the arch is above the deck; at i = 4 the bottom chord is at about G - 0.135,
    // already over the deck at G - 0.08.
    for (size_t i = 4; i + 4 < bottom.size(); i += 2)
      if (bottom[i].y < deck) m.Line(bottom[i], {bottom[i].x, deck}, 0.002f);
    m.Rect(-0.05f, deck - 0.004f, 1.05f, deck + 0.018f);
  });
  // The granite pylons at either end.
  for (float px : {x0 - 0.03f, x1 + 0.03f}) {
    // The pylons are painted after the arch on purpose: centred at 0.11 and 0.89 and 0.09 wide,
    // they cover its feet at 0.14 and 0.86, so the steel seems to end inside the stone.
    Box(s, px - 0.045f, px + 0.045f, deck - 0.16f, G + 0.01f, granite, 0.012f);
    s.Fill(s.Dark(granite), [&](Mask& m) { m.Rect(px - 0.02f, deck - 0.12f, px + 0.02f, deck - 0.05f); m.Ellipse(px, deck - 0.12f, 0.02f, 0.02f); });
    s.Fill(s.Lit(granite), [&](Mask& m) { m.Rect(px - 0.05f, deck - 0.165f, px + 0.05f, deck - 0.155f); });
  }
  // Lights along the arch and the deck, the flags on the crown.
  Lights(s, top, 44, Hex(0xFFF2D8), 0.0024f);
  Lights(s, {{-0.05f, deck + 0.005f}, {1.05f, deck + 0.005f}}, 40, Hex(0xFFD08A), 0.0022f);
  Flag(s, 0.49f, crown - 0.05f, 0.02f, {Hex(0x2A3A8A)});
  BoatAt(s, Boat::Ferry, 0.7f, G + 0.16f, 0.1f, Hex(0x2E6E4E));
}

// One outline serves three times: as the fill, as the shape the furrows and caves are cut to, and
// as the start of the shaded side. The ground is painted last, over the rock's lower edge.
void Uluru(Scene& s) {
  const float G = s.G;
  const Col red = Hex(0xC8562E);
  // Kata Tjuta far off, then the rock: long, steep-sided, rounded on top, furrowed.
  s.Fill(s.Far(s.Front(Hex(0xA85A48)), 0.75f), [&](Mask& m) {
    for (float x : {0.82f, 0.9f, 0.97f}) m.Ellipse(x, G, 0.04f, 0.035f);
  });
  const Pts rock = Smooth({{0.02f, G + 0.005f}, {0.06f, G - 0.1f}, {0.14f, G - 0.17f}, {0.3f, G - 0.2f}, {0.5f, G - 0.215f},
                           {0.66f, G - 0.2f}, {0.8f, G - 0.16f}, {0.88f, G - 0.11f}, {0.92f, G - 0.04f}, {0.95f, G + 0.005f}},
                          6);
  s.Fill(Paint::Vertical(G - 0.22f, s.Lit(red), G, s.Front(red)), [&](Mask& m) { m.Poly(rock); });
  Mask& shape = s.Borrow();
  shape.Poly(rock);
  Mask& furrows = s.Borrow();
  for (int i = 0; i < 26; ++i) {
    // The furrows are 0.86 / 26, about 0.033, apart and each is nudged by at most 0.01, so two
    // neighbours can come closer but never change places or meet at the start.
    const float x = 0.05f + 0.86f * static_cast<float>(i) / 26 + s.rng.Range(-0.01f, 0.01f);
    // A furrow starts at G - 0.25, above the highest point of the outline at G - 0.215, and ends
    // below its foot. Cutting it to the rock afterwards makes it reach the edge wherever the edge
    // happens to be.
    Pts line = Jagged({x, G - 0.25f}, {x + s.rng.Range(-0.02f, 0.02f), G + 0.01f}, 0.04f, 3, s.rng);
    furrows.Polyline(line, s.rng.Range(0.003f, 0.008f));
  }
  furrows.Within(shape);
  s.canvas.Fill(furrows, Paint::Flat(s.Shade(red)), 0.55f);
  // The face turned away from the sun.
  furrows.Clear();
  // The mask starts as the whole rock and an ellipse is taken out of it on the side the light
  // comes from: centred at 0.62 for light from the right, at 0.38 otherwise. What is left, the far
  // side, gets the shade colour.
  furrows.Poly(rock);
  furrows.Ellipse(s.lightX > 0 ? 0.62f : 0.38f, G - 0.02f, 0.5f, 0.26f, true);
  s.canvas.Fill(furrows, Paint::Flat(s.Shade(red)), 0.5f);
  furrows.Clear();
  // Caves low on the face.
  for (int i = 0; i < 6; ++i) furrows.Ellipse(0.15f + 0.13f * i, G - s.rng.Range(0.02f, 0.06f), 0.012f, 0.007f);
  // The mask was cleared after the shading, so it holds the caves alone; cutting them to the rock
  // keeps them off the sand and the sky.
  furrows.Within(shape);
  s.canvas.Fill(furrows, Paint::Flat(s.Dark(red)), 0.7f);
  s.Release();
  s.Release();
  // Red sand, spinifex and desert oaks.
  Land(s, G, Hex(0xD8804A), Hex(0xC0603A));
  s.Fill(s.Front(Hex(0xE89A5E)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.12f}, {0.4f, G + 0.09f}, {1.05f, G + 0.14f}, {1.05f, G + 0.2f}, {-0.05f, G + 0.2f}}, 4));
  }, 0.6f);
  // The rows of grass go from far to near: the size grows from 0.02 to 0.04 to 0.07 while the last
  // argument falls from 0.3 to 0.1 to 0. The trees stand between the second and the third row and
  // are painted in that order.
  Tufts(s, -0.02f, 1.02f, G + 0.04f, 0.02f, Hex(0x9A9A58), 0.3f);
  Tufts(s, -0.02f, 1.02f, G + 0.16f, 0.04f, Hex(0x8A9450), 0.1f);
  TreeAt(s, Tree::Poplar, 0.12f, G + 0.2f, 0.18f, Hex(0x5E6A40));
  TreeAt(s, Tree::Poplar, 0.86f, G + 0.24f, 0.22f, Hex(0x5E6A40));
  Tufts(s, -0.02f, 1.02f, G + 0.38f, 0.07f, Hex(0xA8A060), 0.0f);
  Birds(s, 0.6f, G - 0.4f, 3, 0.014f);
}

// The picture is split at G. What floats or stands above the water is painted first, and the water
// then covers everything that reaches below the line.
void GreatBarrierReef(Scene& s) {
  const float G = s.G;  // the water line
  // A coral cay with palms on the horizon, a yacht.
  s.Fill(s.Lit(Hex(0xF2E6C8)), [&](Mask& m) { m.Ellipse(0.7f, G, 0.16f, 0.015f); });
  TreeAt(s, Tree::Palm, 0.66f, G - 0.008f, 0.09f, Hex(0x3E8A4E));
  TreeAt(s, Tree::Palm, 0.74f, G - 0.008f, 0.07f, Hex(0x3E8A4E));
  BoatAt(s, Boat::Sail, 0.25f, G - 0.002f, 0.09f, Hex(0xF2F2F0));
  // Under the surface: clear water, deeper down darker, light falling in.
  const float surf = G + 0.015f;
  // This thin band is exactly as deep as the lower half of the cay's ellipse, 0.015, so it hides
  // that half and the island seems to lie on the surface. The rectangles run 0.01 past both sides
  // to leave no bare edge.
  s.Fill(Paint::Vertical(G, Hex(0x7ED8E0), surf, Hex(0x5CC8D8)), [&](Mask& m) { m.Rect(-0.01f, G, 1.01f, surf); });
  s.Fill(Paint::Vertical(surf, Hex(0x2EB8CC), s.A, Hex(0x0E5A8A)), [&](Mask& m) { m.Rect(-0.01f, surf, 1.01f, s.A + 0.01f); });
  s.Fill(Hex(0xE8FAFC), [&](Mask& m) {
    for (int i = 0; i < 30; ++i) m.Ellipse(s.rng.Uniform(), surf + s.rng.Range(0.0f, 0.01f), s.rng.Range(0.02f, 0.06f), 0.0025f);
  }, 0.6f);
  s.Glow(Hex(0xC8F4FF), 0.1f, [&](Mask& m) {
    for (int i = 0; i < 6; ++i) {
      const float x = 0.1f + 0.16f * i;
      // A shaft of light is 0.05 wide at the surface and 0.12 at the bottom, and leans to the
      // right. The widening and the faint glow make it read as light and not as a solid beam.
      m.Poly({{x - 0.02f, surf}, {x + 0.03f, surf}, {x + 0.2f, s.A}, {x + 0.08f, s.A}});
    }
  });
  // Coral: table corals, brain corals, branches and fans in the reef's colours.
  const float floor = s.A - 0.12f;
  // The sand reaches past the sides and the lower edge of the picture, so the smoothed corners of
  // the outline stay out of sight. The corals are placed from `floor` and move with it.
  s.Fill(Hex(0xE8D8A8), [&](Mask& m) { m.Poly(Smooth({{-0.05f, floor + 0.04f}, {0.3f, floor}, {0.6f, floor + 0.03f}, {1.05f, floor - 0.01f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  auto branch = [&](float x, float y, float h, Col c) {
    s.Fill(c, [&](Mask& m) {
      for (int k = 0; k < 7; ++k) {
        // Seven arms fan out from 36 to 144 degrees, with the middle one (k = 3) straight up. The
        // sine is subtracted because y grows downwards.
        const float a = kPi * (0.2f + 0.6f * static_cast<float>(k) / 6);
        const P mid{x + std::cos(a) * h * 0.35f, y - std::sin(a) * h * 0.5f};
        // An arm bends at `mid`: the first part follows the angle, the second rises by a fixed 0.4
        // of the height and drifts outwards less. The round knob in the next line repeats the end
        // point, so the two must change together.
        m.Polyline({{x, y}, mid, {mid.x + std::cos(a) * h * 0.25f, mid.y - h * 0.4f}}, h * 0.07f);
        m.Circle(mid.x + std::cos(a) * h * 0.25f, mid.y - h * 0.4f, h * 0.05f);
      }
    });
  };
  auto brain = [&](float x, float y, float r, Col c) {
    // Angles from 0 to pi give only the upper half of the ellipse, a dome resting flat on y. The
    // highlight is centred up and to the left, and the colour falls off to a darker tone at the
    // rim.
    s.Fill(Paint::Radial({x - r * 0.3f, y - r * 0.6f}, r * 1.3f, Mix(c, Hex(0xFFFFFF), 0.25f), Scale(c, 0.7f)), [&](Mask& m) { m.Poly(Arc(x, y, r, r * 0.8f, 0, kPi, 24)); });
    s.Fill(Scale(c, 0.65f), [&](Mask& m) {
      // Three smaller arcs, at 0.78, 0.56 and 0.34 of the dome's size, make its grooves. They
      // start and end 0.2 short of the ground angles, so they do not touch the floor.
      for (int k = 1; k < 4; ++k) m.Polyline(Arc(x, y, r * (1 - 0.22f * k), r * 0.8f * (1 - 0.22f * k), 0.2f, kPi - 0.2f, 14), r * 0.05f);
    });
  };
  auto fan = [&](float x, float y, float h, Col c) {
    s.Fill(c, [&](Mask& m) {
      m.Line({x, y}, {x, y - h * 0.3f}, h * 0.04f);
      for (int k = 0; k < 6; ++k) {
        const float a = kPi * (0.15f + 0.7f * static_cast<float>(k) / 5);
        // Six ribs start from one point on the stem and spread from 27 to 153 degrees; the arc
        // painted after them ties their upper parts together.
        m.Line({x, y - h * 0.25f}, {x + std::cos(a) * h * 0.5f, y - h * 0.3f - std::sin(a) * h * 0.65f}, h * 0.025f);
      }
      m.Polyline(Arc(x, y - h * 0.3f, h * 0.48f, h * 0.62f, 0.5f, kPi - 0.5f, 16), h * 0.02f);
    }, 0.9f);
  };
  fan(0.12f, floor + 0.02f, 0.2f, Hex(0xB04A8A));
  branch(0.3f, floor + 0.01f, 0.14f, Hex(0xF08A5A));
  brain(0.5f, floor + 0.03f, 0.08f, Hex(0xD8B04A));
  fan(0.82f, floor, 0.24f, Hex(0xE06A7A));
  branch(0.66f, floor + 0.025f, 0.12f, Hex(0xB86AD0));
  brain(0.93f, floor + 0.04f, 0.06f, Hex(0x5AB89A));
  // A table coral.
  s.Fill(Hex(0x7AB86A), [&](Mask& m) { m.Rect(0.39f, floor - 0.06f, 0.41f, floor + 0.02f); m.Ellipse(0.4f, floor - 0.07f, 0.09f, 0.015f); });
  // Clownfish and a shoal of blue tangs, a turtle.
  auto fish = [&](float x, float y, float z, Col body, bool stripes) {
    // The fish looks to the right. z is half its body length and half of that the half height;
    // tail, stripes and eye are given in parts of z, so one number scales the whole fish.
    s.Fill(body, [&](Mask& m) {
      m.Ellipse(x, y, z, z * 0.5f);
      m.Tri({x - z * 0.8f, y}, {x - z * 1.4f, y - z * 0.45f}, {x - z * 1.4f, y + z * 0.45f});
    });
    // The stripes need no cutting mask because they fit inside the body: at 0.62 z from the centre
    // the ellipse is still about 0.39 z high on either side, and the front stripe uses 0.3 z.
    if (stripes) s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Rect(x - z * 0.1f, y - z * 0.48f, x + z * 0.12f, y + z * 0.48f); m.Rect(x + z * 0.5f, y - z * 0.3f, x + z * 0.62f, y + z * 0.3f); }, 0.95f);
    s.Fill(Hex(0x10141C), [&](Mask& m) { m.Circle(x + z * 0.6f, y - z * 0.1f, z * 0.09f); });
  };
  fish(0.3f, floor - 0.12f, 0.025f, Hex(0xF07A2A), true);
  fish(0.38f, floor - 0.1f, 0.02f, Hex(0xF07A2A), true);
  for (int i = 0; i < 5; ++i) fish(0.58f + s.rng.Range(0.f, 0.25f), G + 0.22f + s.rng.Range(0.f, 0.1f), 0.016f, Hex(0x2A6AD8), false);
  const float tx = 0.3f, ty = G + 0.3f;
  // The turtle is placed from tx and ty alone. Shell, head and two flippers share one fill, so
  // their overlaps leave no seams; the lighter plates go on top in the next fill.
  s.Fill(Hex(0x6A8A4A), [&](Mask& m) {
    m.Ellipse(tx, ty, 0.07f, 0.035f);
    m.Ellipse(tx + 0.085f, ty - 0.005f, 0.022f, 0.016f);
    m.Poly({{tx + 0.02f, ty - 0.02f}, {tx + 0.06f, ty - 0.07f}, {tx + 0.08f, ty - 0.06f}, {tx + 0.04f, ty - 0.01f}});
    m.Poly({{tx - 0.02f, ty + 0.02f}, {tx - 0.05f, ty + 0.06f}, {tx - 0.065f, ty + 0.05f}, {tx - 0.04f, ty + 0.01f}});
  });
  s.Fill(Hex(0x8AA85E), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) for (int j = 0; j < 2; ++j) m.Ellipse(tx - 0.035f + 0.035f * i, ty - 0.01f + 0.018f * j, 0.014f, 0.008f);
  });
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) { for (int i = 0; i < 8; ++i) m.Circle(0.6f + 0.01f * i, G + 0.2f - 0.03f * i, 0.003f + 0.001f * i); }, 0.5f);
}


// ---- East Africa ----------------------------------------------------------------------------

// Animals of the savanna, in profile, simple and bold.
void Giraffe(Scene& s, float x, float base, float z) {
  // x is the middle of the body, base the ground under the feet and z the scale. All lengths are
  // parts of z: with z = 0.22 the top of the horn stands 1.42 * 0.22, about 0.31, above the
  // ground.
  const Col coat = Hex(0xE0A050), spots = Hex(0x8A5A2E);
  s.Fill(s.Front(coat), [&](Mask& m) {
    m.Poly({{x - z * 0.25f, base - z * 0.55f}, {x + z * 0.2f, base - z * 0.6f}, {x + z * 0.22f, base - z * 0.75f}, {x - z * 0.22f, base - z * 0.72f}});
    m.Poly({{x + z * 0.12f, base - z * 0.7f}, {x + z * 0.22f, base - z * 0.72f}, {x + z * 0.35f, base - z * 1.3f}, {x + z * 0.3f, base - z * 1.32f}});
    m.Poly({{x + z * 0.28f, base - z * 1.36f}, {x + z * 0.44f, base - z * 1.3f}, {x + z * 0.42f, base - z * 1.25f}, {x + z * 0.3f, base - z * 1.27f}});
    for (float lx : {-0.2f, -0.12f, 0.12f, 0.18f}) m.Line({x + z * lx, base - z * 0.6f}, {x + z * lx, base}, z * 0.035f);
  });
  s.Fill(s.Front(spots), [&](Mask& m) { for (int i = 0; i < 10; ++i) m.Circle(x + s.rng.Range(-0.2f, 0.25f) * z, base - z * s.rng.Range(0.58f, 1.2f), z * 0.03f); m.Line({x + z * 0.3f, base - z * 1.36f}, {x + z * 0.3f, base - z * 1.42f}, z * 0.02f); });
}

// Body, head, trunk and legs are one fill, so no edges show between them. The ear in shade and the
// pale tusk have to follow, as they lie on top of the head. The back is about 0.85 z high, which
// lets a smaller z serve for a calf.
void Elephant(Scene& s, float x, float base, float z, Col hide) {
  s.Fill(s.Front(hide), [&](Mask& m) {
    m.Ellipse(x, base - z * 0.55f, z * 0.42f, z * 0.3f);
    m.Ellipse(x + z * 0.38f, base - z * 0.62f, z * 0.18f, z * 0.2f);
    m.Polyline(Smooth({{x + z * 0.5f, base - z * 0.6f}, {x + z * 0.58f, base - z * 0.3f}, {x + z * 0.55f, base - z * 0.08f}}, 3), z * 0.07f);
    for (float lx : {-0.28f, -0.12f, 0.12f, 0.26f}) m.Rect(x + z * lx - z * 0.06f, base - z * 0.35f, x + z * lx + z * 0.06f, base);
  });
  s.Fill(s.Shade(hide), [&](Mask& m) { m.Ellipse(x + z * 0.28f, base - z * 0.6f, z * 0.14f, z * 0.2f); });
  s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) { m.Polyline(Smooth({{x + z * 0.48f, base - z * 0.48f}, {x + z * 0.6f, base - z * 0.42f}, {x + z * 0.66f, base - z * 0.5f}}, 2), z * 0.03f); });
}

void Zebra(Scene& s, float x, float base, float z) {
  s.Fill(s.Front(Hex(0xF2F0EA)), [&](Mask& m) {
    m.Ellipse(x, base - z * 0.6f, z * 0.32f, z * 0.16f);
    m.Poly({{x + z * 0.22f, base - z * 0.62f}, {x + z * 0.32f, base - z * 0.7f}, {x + z * 0.46f, base - z * 0.88f}, {x + z * 0.4f, base - z * 0.94f}, {x + z * 0.2f, base - z * 0.75f}});
    for (float lx : {-0.22f, -0.12f, 0.14f, 0.22f}) m.Line({x + z * lx, base - z * 0.5f}, {x + z * lx, base}, z * 0.05f);
  });
  // Seven stripes, 0.08 z apart, run from -0.25 z to 0.23 z along the back and lean forward by
  // 0.03 z on the way down. They stay between the ends of the body, which is 0.32 z long on either
  // side; the last line marks the neck.
  s.Fill(s.Front(Hex(0x1A1A1A)), [&](Mask& m) { for (int i = 0; i < 7; ++i) m.Line({x - z * 0.25f + z * 0.08f * i, base - z * 0.74f}, {x - z * 0.22f + z * 0.08f * i, base - z * 0.46f}, z * 0.025f); m.Line({x + z * 0.3f, base - z * 0.8f}, {x + z * 0.45f, base - z * 0.9f}, z * 0.02f); });
}

// Far things come first and small, near things last and large. The herd is painted before the
// giraffes, the elephant and the zebras, which stand lower in the picture and so seem closer.
void MaasaiMara(Scene& s) {
  const float G = s.G;
  // The plains to the horizon, an acacia, the herds of the great migration, a hot-air balloon.
  Hills(s, G, 0.03f, 1.0f, 0.4f, Hex(0xA8A070), 0.6f);
  Land(s, G, Hex(0xD8B060), Hex(0xB89048));
  Tufts(s, -0.02f, 1.02f, G + 0.05f, 0.015f, Hex(0xC8A858), 0.3f);
  TreeAt(s, Tree::Acacia, 0.3f, G + 0.04f, 0.34f, Hex(0x5A7A3E));
  TreeAt(s, Tree::Acacia, 0.85f, G + 0.02f, 0.16f, Hex(0x5A7A3E), 0.3f);
  // The size of an animal follows from its height in the picture: 0.007 at G + 0.02 and 0.011 at G
  // + 0.1. Without that link the herd would look like flat dots. Each one is just a body and a
  // head, enough at this distance.
  s.Fill(s.Far(Hex(0x3A3030), 0.3f), [&](Mask& m) { for (int i = 0; i < 90; ++i) { const float x = s.rng.Uniform(), y = G + s.rng.Range(0.02f, 0.1f), z = 0.006f + 0.05f * (y - G); m.Ellipse(x, y - z * 0.5f, z, z * 0.45f); m.Ellipse(x + z * 0.9f, y - z * 0.7f, z * 0.35f, z * 0.3f); } });
  Giraffe(s, 0.62f, G + 0.16f, 0.22f);
  Giraffe(s, 0.74f, G + 0.15f, 0.18f);
  Elephant(s, 0.18f, G + 0.3f, 0.22f, Hex(0x8A8480));
  Zebra(s, 0.7f, s.A - 0.15f, 0.16f);
  Zebra(s, 0.82f, s.A - 0.14f, 0.15f);
  const float bx = 0.7f, by = G - 0.35f;
  // The balloon's outline is mirrored about bx by hand, so a point changed on one side needs its
  // partner changed too. The bright centre of the radial colour is set off to the upper left to
  // make it look round.
  s.Fill(Paint::Radial({bx - 0.01f, by - 0.02f}, 0.06f, s.Lit(Hex(0xF2B23A)), s.Shade(Hex(0xD8502E))), [&](Mask& m) { m.Poly(Smooth({{bx - 0.015f, by + 0.04f}, {bx - 0.04f, by}, {bx - 0.03f, by - 0.03f}, {bx, by - 0.045f}, {bx + 0.03f, by - 0.03f}, {bx + 0.04f, by}, {bx + 0.015f, by + 0.04f}}, 3)); });
  // The basket hangs 0.008 below the mouth of the balloon, which is at by + 0.04, so a strip of
  // sky stays between the two.
  s.Fill(s.Front(Hex(0x6A4A34)), [&](Mask& m) { m.Rect(bx - 0.008f, by + 0.048f, bx + 0.008f, by + 0.058f); });
  Tufts(s, -0.02f, 1.02f, s.A - 0.04f, 0.08f, Hex(0xC8A050));
}

void MountKenya(Scene& s) {
  const float G = s.G;
  // The jagged crown of Batian and Nelion rising out of the mountain's broad shoulders, the
  // Lewis glacier and snow in its gullies; the Teleki valley's moorland in front with its giant
  // groundsels and lobelias, a tarn.
  Range base;
  // The range stands slightly below G, at the height where the moorland starts later on, so the
  // land covers its foot without a gap.
  base.base = G + 0.02f;
  base.height = 0.2f;
  base.peaks = {{0.05f, 0.35f}, {0.25f, 0.7f}, {0.75f, 0.75f}, {0.95f, 0.4f}};
  base.depth = 0.4f;
  base.rock = Hex(0x5A6070);
  base.rough = 0.03f;
  Mountains(s, base);
  const Col rock = Hex(0x4A4E60);
  // The crown: a cluster of spires, the twin summits highest in the middle.
  const Pts crown = JaggedPath({{0.24f, G - 0.12f}, {0.3f, G - 0.2f}, {0.34f, G - 0.24f}, {0.37f, G - 0.22f}, {0.41f, G - 0.33f}, {0.44f, G - 0.3f},
                                {0.48f, G - 0.44f}, {0.5f, G - 0.46f}, {0.52f, G - 0.4f}, {0.55f, G - 0.45f}, {0.58f, G - 0.36f}, {0.62f, G - 0.32f},
                                {0.66f, G - 0.25f}, {0.7f, G - 0.24f}, {0.76f, G - 0.14f}, {0.8f, G - 0.1f}}, 0.012f, 3, s.rng);
  // The jagged line is random, so it is made once and kept. Closing it here gives the mask to
  // which sunlit faces, clefts and snow are cut; a second call would give another edge and the
  // parts would not fit.
  Pts body = crown;
  body.push_back({0.84f, G - 0.02f});
  body.push_back({0.2f, G - 0.02f});
  Mask& shape = s.Borrow();
  shape.Poly(body);
  s.canvas.Fill(shape, Paint::Vertical(G - 0.46f, s.Front(rock), G, s.Far(s.Front(rock), 0.3f)));
  // The face on the sun's side of each spire, and dark clefts between them.
  Mask& lit = s.Borrow();
  // Each bright band starts at a spire and leans towards the light: the sign of lightX decides
  // whether it falls to the right or the left of x. The bands start above the summit at G - 0.46
  // and are cut back by the shape.
  for (float x : {0.34f, 0.41f, 0.5f, 0.55f, 0.62f, 0.7f}) lit.Poly({{x, G - 0.5f}, {x + s.lightX * 0.035f, G - 0.5f}, {x + s.lightX * 0.06f, G}, {x + s.lightX * 0.015f, G}});
  lit.Within(shape);
  s.canvas.Fill(lit, Paint::Vertical(G - 0.46f, s.Lit(rock), G, s.Far(s.Lit(rock), 0.3f)), 0.8f);
  Mask& clefts = s.Borrow();
  // The clefts lie between the spires lit above: 0.375 falls between 0.34 and 0.41, 0.6 between
  // 0.55 and 0.62. A spire that is moved needs its clefts moved as well.
  for (float x : {0.375f, 0.455f, 0.525f, 0.6f, 0.67f}) clefts.Polyline(JaggedPath({{x, G - 0.4f}, {x - 0.01f, G - 0.05f}}, 0.05f, 3, s.rng), 0.005f);
  clefts.Within(shape);
  s.canvas.Fill(clefts, Paint::Flat(s.Dark(rock)), 0.6f);
  // Snow in the gullies and the glaciers spread below the summits.
  Mask& snow = s.Borrow();
  // The snow wedges sit 0.005 to 0.01 to the right of the first four clefts and widen from 0.016
  // at the top to 0.06 at the bottom. They are painted after the clefts, so snow lies in the dark
  // lines and not under them.
  for (float x : {0.385f, 0.46f, 0.53f, 0.61f}) snow.Poly(JaggedPath({{x - 0.008f, G - 0.3f}, {x + 0.008f, G - 0.3f}, {x + 0.03f, G - 0.1f}, {x - 0.03f, G - 0.1f}}, 0.03f, 2, s.rng));
  snow.Poly(JaggedPath({{0.38f, G - 0.08f}, {0.45f, G - 0.13f}, {0.52f, G - 0.14f}, {0.6f, G - 0.12f}, {0.66f, G - 0.07f}, {0.55f, G - 0.06f}, {0.45f, G - 0.055f}}, 0.02f, 3, s.rng));
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Vertical(G - 0.3f, s.Lit(Hex(0xF4F8FC)), G, s.Front(Hex(0xDCE6F0))), 0.95f);
  // Four masks were borrowed in this picture and four are given back. The shape had to stay alive
  // until the snow was cut to it, so nothing is released earlier.
  s.Release();
  s.Release();
  s.Release();
  s.Release();
  s.Mist(G - 0.01f, 0.03f, 0.3f);
  // The moorland, a tarn, and the strange plants of the high valley.
  Land(s, G + 0.02f, Hex(0x8A9A5A), Hex(0x6A7A48));
  // The last argument ends the water at G + 0.14, which leaves the moorland in front of the tarn
  // visible. The thin strip on the next line starts at that same height and draws its near bank.
  s.Water(G + 0.08f, Hex(0x4A6A8A), 0.6f, G + 0.14f);
  s.Fill(s.Front(Hex(0x7A8A50)), [&](Mask& m) { m.Rect(-0.05f, G + 0.14f, 1.05f, G + 0.145f); });
  const Col cork = Hex(0x6A5A4A), leaf = Hex(0x6A8A5A), dead = Hex(0x8A7A5A);
  auto groundsel = [&](float x, float b, float h, int heads) {
    s.Fill(s.Front(cork), [&](Mask& m) {
      m.Poly({{x - h * 0.07f, b}, {x + h * 0.07f, b}, {x + h * 0.045f, b - h * 0.55f}, {x - h * 0.045f, b - h * 0.55f}});
      for (int k = 0; k < heads; ++k) {
        // Spreads the heads evenly about the trunk: three heads get -0.28 h, 0 and 0.28 h, two get
        // -0.14 h and 0.14 h. The second loop repeats the formula to find the branch ends, so both
        // must stay the same.
        const float dx = (static_cast<float>(k) - (static_cast<float>(heads) - 1) / 2) * h * 0.28f;
        m.Polyline(Smooth({{x, b - h * 0.5f}, {x + dx * 0.8f, b - h * 0.62f}, {x + dx, b - h * (0.86f - 0.05f * static_cast<float>(k % 2))}}, 3), h * 0.06f);
      }
    });
    for (int k = 0; k < heads; ++k) {
      const float dx = (static_cast<float>(k) - (static_cast<float>(heads) - 1) / 2) * h * 0.28f;
      // Odd heads sit 0.05 h lower than even ones, just as their branches end lower above. The
      // rosettes are painted in a loop of their own so that they cover the ends of all the
      // branches.
      const float hx = x + dx, hy = b - h * (0.86f - 0.05f * static_cast<float>(k % 2));
      // The skirt of dead leaves under the rosette, then the rosette itself.
      s.Fill(s.Shade(dead), [&](Mask& m) { m.Poly(Smooth({{hx - h * 0.04f, hy + h * 0.09f}, {hx - h * 0.055f, hy}, {hx + h * 0.055f, hy}, {hx + h * 0.04f, hy + h * 0.09f}}, 3)); });
      s.Fill(s.Front(leaf), [&](Mask& m) {
        for (int l = 0; l < 11; ++l) {
          const float a = kPi * (-0.05f + 1.1f * static_cast<float>(l) / 10.f), r = h * (0.16f + 0.03f * static_cast<float>(l % 2));
          const float ca = std::cos(a), sa = std::sin(a);
          // A leaf is a thin four-cornered blade from the heart of the rosette to its tip. Its two
          // middle corners are moved sideways, across the leaf's direction, by 0.03 h, and that
          // gives it its width.
          m.Poly({{hx, hy}, {hx + ca * r * 0.6f - sa * h * 0.03f, hy - sa * r * 0.55f - ca * h * 0.01f}, {hx + ca * r, hy - sa * r * 0.7f},
                  {hx + ca * r * 0.6f + sa * h * 0.03f, hy - sa * r * 0.55f + ca * h * 0.01f}});
        }
      });
      s.Fill(s.Lit(leaf), [&](Mask& m) { m.Ellipse(hx, hy - h * 0.03f, h * 0.06f, h * 0.03f); });
    }
  };
  auto lobelia = [&](float x, float b, float h) {
    // The tall flower is mirrored about x and goes up to b - h. Its colour is rounded across the
    // same 0.06 h on both sides as the foot, so the shading follows the column.
    s.Fill(s.Round(Hex(0x8A9A7A), x - h * 0.06f, x + h * 0.06f), [&](Mask& m) { m.Poly(Smooth({{x - h * 0.06f, b}, {x - h * 0.065f, b - h * 0.5f}, {x - h * 0.03f, b - h * 0.95f}, {x, b - h}, {x + h * 0.03f, b - h * 0.95f}, {x + h * 0.065f, b - h * 0.5f}, {x + h * 0.06f, b}}, 3)); });
    s.Fill(s.Front(leaf), [&](Mask& m) { for (int l = 0; l < 7; ++l) { const float a = kPi * (0.1f + 0.8f * static_cast<float>(l) / 6.f); m.Ellipse(x + std::cos(a) * h * 0.12f, b - std::sin(a) * h * 0.04f, h * 0.07f, h * 0.025f); } });
  };
  lobelia(0.3f, G + 0.2f, 0.12f);
  lobelia(0.72f, G + 0.22f, 0.14f);
  groundsel(0.12f, s.A - 0.06f, 0.5f, 3);
  groundsel(0.88f, s.A - 0.1f, 0.42f, 2);
  groundsel(0.6f, G + 0.2f, 0.2f, 2);
  Tufts(s, -0.02f, 1.02f, s.A - 0.02f, 0.06f, Hex(0xA8A060));
}

// The depth comes in three steps: a wide scatter of dots, a row of nine birds with legs and necks,
// and two large ones at the front. They are painted in that order, so the near birds cover the far
// ones.
void LakeNakuru(Scene& s) {
  const float G = s.G;
  // The escarpment across the lake, the lake rimmed pink with a million flamingos.
  Hills(s, G, 0.1f, 1.2f, 1.0f, Hex(0x7A8A6A), 0.6f);
  Forest(s, Tree::Acacia, -0.05f, 1.05f, G + 0.005f, 0.04f, 0.06f, Hex(0x5A7A48), 0.45f, 2.0f);
  s.Water(G + 0.01f, Hex(0x8AB0B8), 0.55f);
  const Col pink = Hex(0xF08AA0), deep = Hex(0xD8506A);
  // Bands of flamingos far away: dots of pink, thick along the shallows.
  s.Fill(s.Far(s.Front(pink), 0.3f), [&](Mask& m) {
    for (int i = 0; i < 900; ++i) {
      const float t = s.rng.Uniform();
      // Squaring t crowds the birds at the far shore: half of the draws have t below 0.5 and land
      // in the first quarter of the band. Size grows with the same t, from 0.002 to 0.012, so
      // nearer birds are larger.
      const float y = G + 0.03f + 0.25f * t * t, x = s.rng.Uniform(), z = 0.002f + 0.01f * t;
      // Dropping the dots where this wave is low leaves winding lanes of open water between the
      // flocks, so fewer than 900 are painted. The draws for the bird are already taken by then,
      // so a skipped one does not shift the next.
      if (std::sin(x * 9 + y * 20) < -0.3f) continue;
      m.Ellipse(x, y, z, z * 0.6f);
    }
  });
  // The nearest birds, wading, feeding, one flying.
  auto flamingo = [&](float x, float y, float z, bool head) {
    s.Fill(s.Front(pink), [&](Mask& m) {
      m.Ellipse(x, y - z * 0.55f, z * 0.22f, z * 0.12f);
      // With `head` the neck rises in an S to 1.08 z; without it the neck bends down to 0.2 z
      // above the water to feed. The bill further down uses the same flag and sits at the end of
      // whichever neck was drawn.
      if (head) m.Polyline(Smooth({{x + z * 0.15f, y - z * 0.6f}, {x + z * 0.25f, y - z * 0.85f}, {x + z * 0.18f, y - z * 1.0f}, {x + z * 0.24f, y - z * 1.08f}}, 3), z * 0.045f);
      else m.Polyline(Smooth({{x + z * 0.15f, y - z * 0.6f}, {x + z * 0.28f, y - z * 0.45f}, {x + z * 0.3f, y - z * 0.2f}}, 3), z * 0.045f);
    });
    s.Fill(s.Front(deep), [&](Mask& m) {
      // One leg goes straight down to y, where the bird stands; the other is bent back and stops
      // 0.2 z above it.
      m.Line({x, y - z * 0.45f}, {x, y}, z * 0.018f);
      m.Line({x - z * 0.03f, y - z * 0.45f}, {x - z * 0.08f, y - z * 0.2f}, z * 0.018f);
      m.Ellipse(x - z * 0.08f, y - z * 0.58f, z * 0.1f, z * 0.06f);
    });
    s.Fill(s.Front(Hex(0x1A1A1A)), [&](Mask& m) { m.Circle(head ? x + z * 0.27f : x + z * 0.31f, head ? y - z * 1.07f : y - z * 0.18f, z * 0.03f); });
  };
  // Birds 1, 4 and 7 feed and the other six hold their heads up. They are 0.11 apart and shifted
  // by at most 0.02, so the row looks loose but keeps its order.
  for (int i = 0; i < 9; ++i) flamingo(0.08f + 0.11f * i + s.rng.Range(-0.02f, 0.02f), G + 0.34f + s.rng.Range(0.0f, 0.08f), 0.16f + s.rng.Range(0.0f, 0.05f), i % 3 != 1);
  flamingo(0.3f, s.A - 0.1f, 0.3f, true);
  flamingo(0.72f, s.A - 0.06f, 0.34f, false);
  s.Fill(s.Front(pink), [&](Mask& m) {
    const float x = 0.7f, y = G - 0.3f, z = 0.12f;
    m.Ellipse(x, y, z * 0.22f, z * 0.08f);
    m.Line({x + z * 0.2f, y}, {x + z * 0.6f, y - z * 0.05f}, z * 0.035f);
    m.Line({x - z * 0.2f, y}, {x - z * 0.6f, y + z * 0.02f}, z * 0.02f);
    m.Poly({{x - z * 0.1f, y}, {x + z * 0.05f, y}, {x - z * 0.2f, y - z * 0.4f}});
    m.Poly({{x - z * 0.1f, y}, {x + z * 0.05f, y}, {x - z * 0.15f, y + z * 0.35f}});
  });
  // The black end of the raised wing, which peaks at about 0.676 and G - 0.348. Its numbers repeat
  // the bird's position, 0.7 and G - 0.3, because x and y above are local to the other fill; move
  // both together.
  s.Fill(s.Front(Hex(0x1A1A1A)), [&](Mask& m) { m.Poly({{0.7f - 0.012f, G - 0.3f - 0.05f}, {0.7f - 0.024f, G - 0.3f - 0.06f}, {0.7f - 0.02f, G - 0.3f - 0.04f}}); });
}

void FortJesus(Scene& s) {
  const float G = s.G;
  const Col coral = Hex(0xD8A880);
  // The water starts at the same height as the foot of the walls, so the fort, painted after it,
  // seems to rise straight from the shore.
  s.Water(G + 0.06f, Hex(0x2A8AB0), 0.5f);
  // The Portuguese fort of coral stone: angled bastions, the gate, the walls with their
  // embrasures, a flag.
  const float base = G + 0.06f, top = G - 0.16f;
  // The outline has low corners and a higher middle: the bastions end at top + 0.02, the stretch
  // from 0.22 to 0.78 at top - 0.02. The battlements, the house and the flag further down are set
  // on that upper edge.
  const Pts walls{{0.02f, base}, {0.06f, top + 0.02f}, {0.18f, top + 0.02f}, {0.22f, top - 0.02f}, {0.78f, top - 0.02f}, {0.82f, top + 0.02f}, {0.94f, top + 0.02f}, {0.98f, base}};
  s.Fill(s.Body(coral, top, base), [&](Mask& m) { m.Poly(walls); });
  Rims(s, walls, s.Lit(coral), s.Shade(coral), 0.015f);
  s.Fill(s.Shade(coral), [&](Mask& m) {
    for (float x = 0.1f; x < 0.92f; x += 0.06f) m.Rect(x, top + 0.04f, x + 0.015f, top + 0.06f);
    for (float y = top + 0.02f; y < base; y += 0.025f) m.Rect(0.03f, y, 0.97f, y + 0.0015f);
  }, 0.5f);
  // The battlements cover only the raised middle, so their ends and height repeat the wall's
  // corners at 0.22, 0.78 and top - 0.02.
  s.Fill(s.Body(coral, top - 0.04f, top), [&](Mask& m) { Crenels(m, 0.22f, 0.78f, top - 0.02f, 0.015f, 18); });
  // The gate is a rectangle with an ellipse centred on its upper edge. The ellipse's half width of
  // 0.04 is half the opening, so the two join into a smooth round arch.
  s.Fill(s.Dark(coral), [&](Mask& m) { m.Rect(0.46f, base - 0.1f, 0.54f, base); m.Ellipse(0.5f, base - 0.1f, 0.04f, 0.04f); });
  Box(s, 0.62f, 0.74f, top - 0.1f, top - 0.02f, Hex(0xE8D8C0), 0.01f);
  Roof(s, 0.62f, 0.74f, top - 0.1f, 0.03f, Hex(0xA85A3E), RoofKind::Hip);
  Flag(s, 0.3f, top - 0.16f, 0.03f, {Hex(0x1A1A1A), s.pal.accent, s.pal.accent2});
  // Baobab and the Old Town's carved doors along the shore, a dhow.
  TreeAt(s, Tree::Acacia, 0.88f, G + 0.05f, 0.12f, Hex(0x6A7A48), 0.2f);
  BoatAt(s, Boat::Dhow, 0.3f, G + 0.25f, 0.14f, Hex(0x8A6A4A));
  BoatAt(s, Boat::Dhow, 0.78f, G + 0.18f, 0.1f, Hex(0x7A5A3A));
  TreeAt(s, Tree::Palm, 0.08f, s.A - 0.04f, 0.42f, Hex(0x3E7A44));
}

void Kilimanjaro(Scene& s) {
  const float G = s.G;
  // Kibo's flat snowy crown over the savanna, clouds around its shoulders.
  const Pts mtn = Smooth({{-0.05f, G + 0.02f}, {0.15f, G - 0.08f}, {0.3f, G - 0.2f}, {0.4f, G - 0.27f}, {0.48f, G - 0.29f}, {0.62f, G - 0.29f}, {0.72f, G - 0.25f}, {0.85f, G - 0.14f}, {1.05f, G - 0.04f}, {1.05f, G + 0.03f}}, 5);
  s.Fill(Paint::Vertical(G - 0.3f, s.Far(s.Front(Hex(0x6A6A80)), 0.35f), G, s.Far(s.Front(Hex(0x5A6A5A)), 0.45f)), [&](Mask& m) { m.Poly(mtn); });
  // The outline is used again for the light and dark edges, and below as the mask for the snow.
  // Keeping it in one variable is what makes the three agree.
  Rims(s, mtn, s.Far(s.Lit(Hex(0x7A7A8A)), 0.35f), s.Far(s.Shade(Hex(0x5A5A6A)), 0.35f), 0.04f);
  Mask& shape = s.Borrow();
  shape.Poly(mtn);
  Mask& snow = s.Borrow();
  // The snow is a plain rectangle reaching above the summit, which is at G - 0.29. Cut to the
  // mountain it takes over the crown's own edge, and only its straight lower side at G - 0.255
  // remains to be broken up.
  snow.Rect(0.38f, G - 0.32f, 0.75f, G - 0.255f);
  // Nine ragged tongues hide that straight side. They end in turn at G - 0.2 and G - 0.22 and
  // spread a little on the way down, as their feet are 0.045 apart and their starts 0.04.
  for (int i = 0; i < 9; ++i) snow.Polyline(Jagged({0.4f + 0.04f * i, G - 0.26f}, {0.38f + 0.045f * i, G - 0.2f - 0.02f * (i % 2)}, 0.1f, 2, s.rng), 0.01f);
  snow.Within(shape);
  s.canvas.Fill(snow, Paint::Flat(s.Lit(Hex(0xF8FAFC))));
  s.Release();
  s.Release();
  s.Mist(G - 0.12f, 0.025f, 0.55f);
  // The savanna: acacias, an elephant family walking, tall grass.
  Land(s, G + 0.02f, Hex(0xC8A860), Hex(0xA88A48));
  Forest(s, Tree::Acacia, -0.05f, 1.05f, G + 0.04f, 0.06f, 0.1f, Hex(0x5A7A3E), 0.3f, 2.5f);
  // The elephants' feet step down from G + 0.28 to G + 0.3 as they go right, so each can be
  // painted over the one before. The third has about half the size of the others and reads as the
  // calf.
  Elephant(s, 0.35f, G + 0.28f, 0.18f, Hex(0x8A8480));
  Elephant(s, 0.56f, G + 0.29f, 0.2f, Hex(0x7A7470));
  Elephant(s, 0.72f, G + 0.3f, 0.1f, Hex(0x8A8480));
  TreeAt(s, Tree::Acacia, 0.12f, s.A - 0.1f, 0.36f, Hex(0x4E6A3A));
  Tufts(s, -0.02f, 1.02f, s.A - 0.02f, 0.09f, Hex(0xD0B060));
}

void Serengeti(Scene& s) {
  const float G = s.G;
  // The endless plain at golden hour: a kopje of granite boulders with a lion pride on it, the
  // migration's wildebeest and zebras streaming past, flat-topped acacias.
  Hills(s, G, 0.025f, 2.5f, 0.7f, Hex(0x7A8AA0), 0.7f);
  Land(s, G, Hex(0xE0BE6A), Hex(0xC8A050));
  // The distant trees are split in two groups so that the skyline stays clear between 0.3 and
  // 0.85, behind the rocks and the lions.
  Forest(s, Tree::Acacia, 0.02f, 0.3f, G + 0.005f, 0.035f, 0.05f, Hex(0x5A6A3E), 0.55f, 3.0f);
  Forest(s, Tree::Acacia, 0.85f, 1.0f, G + 0.005f, 0.03f, 0.04f, Hex(0x5A6A3E), 0.55f, 3.0f);
  // The herd: a long column of wildebeest across the plain, thinning into the distance.
  const Col gnu = Hex(0x3A3230);
  auto wildebeest = [&](Mask& m, float x, float y, float z, float dir) {
    // Adds one animal to a mask and does not paint it. That lets the whole herd go into a single
    // fill, and lets the zebras further down use the same body in another colour. dir is 1 or -1
    // and mirrors head and legs.
    m.Ellipse(x, y - z * 0.55f, z * 0.42f, z * 0.2f);
    m.Poly({{x + dir * z * 0.2f, y - z * 0.72f}, {x + dir * z * 0.55f, y - z * 0.62f}, {x + dir * z * 0.62f, y - z * 0.38f},
            {x + dir * z * 0.5f, y - z * 0.36f}, {x + dir * z * 0.3f, y - z * 0.45f}});
    m.Line({x + dir * z * 0.5f, y - z * 0.66f}, {x + dir * z * 0.62f, y - z * 0.78f}, z * 0.05f);
    for (float lx : {-0.3f, -0.18f, 0.22f, 0.32f}) m.Line({x + dir * z * lx, y - z * 0.5f}, {x + dir * z * (lx + 0.04f), y}, z * 0.06f);
  };
  s.Fill(s.Far(gnu, 0.2f), [&](Mask& m) {
    for (int i = 0; i < 170; ++i) {
      const float t = s.rng.Uniform(), x = s.rng.Range(-0.05f, 1.05f);
      // Height and size both come from t squared, so most animals are far and small: t = 0.5 gives
      // a size of about 0.025, t = 1 gives 0.059. The sine bends the column up and down by 0.02,
      // so it does not look ruled.
      const float y = G + 0.015f + 0.11f * t * t + 0.02f * std::sin(x * 5.f), z = 0.014f + 0.045f * t * t;
      wildebeest(m, x, y, z, 1);
    }
  });
  // The kopje: rounded granite boulders heaped up, the biggest on top.
  const Col granite = Hex(0xA8968A);
  const float kx = 0.6f, kb = G + 0.14f;
  auto boulder = [&](float x, float y, float rx, float ry) {
    // A boulder stands on y, rises to y - ry and is rx wide on either side. The outline is not
    // quite even, a little flatter on the right of its top, so the heap does not look like a row
    // of ellipses.
    Rock(s, Smooth({{x - rx, y}, {x - rx * 0.95f, y - ry * 0.6f}, {x - rx * 0.5f, y - ry}, {x + rx * 0.4f, y - ry * 0.98f},
                    {x + rx * 0.95f, y - ry * 0.55f}, {x + rx, y}}, 4), granite, 2);
  };
  // The lower boulders come first and the upper ones are painted over them, resting on their tops.
  // The last one stands at kb - 0.27 and is 0.1 high, so the peak of the heap is at kb - 0.37.
  boulder(kx - 0.26f, kb, 0.14f, 0.1f);
  boulder(kx + 0.25f, kb + 0.005f, 0.16f, 0.12f);
  boulder(kx - 0.02f, kb, 0.22f, 0.2f);
  boulder(kx - 0.16f, kb - 0.12f, 0.1f, 0.1f);
  boulder(kx + 0.12f, kb - 0.14f, 0.14f, 0.14f);
  boulder(kx + 0.02f, kb - 0.27f, 0.13f, 0.1f);
  // The pride: a maned lion standing on the top boulder, lionesses lying on the ledges below.
  const Col tawny = Hex(0xC88A44), mane = Hex(0x6A3A1E);
  auto lioness = [&](float x, float y, float z, float dir) {
    // Body, head, muzzle, front paws and tail lie low along y, so the animal rests. dir turns it:
    // 1 puts the head on the right, -1 on the left.
    s.Fill(s.Front(tawny), [&](Mask& m) {
      m.Ellipse(x, y - z * 0.16f, z * 0.5f, z * 0.16f);
      m.Circle(x + dir * z * 0.5f, y - z * 0.34f, z * 0.14f);
      m.Ellipse(x + dir * z * 0.64f, y - z * 0.3f, z * 0.08f, z * 0.06f);
      m.Ellipse(x + dir * z * 0.55f, y - z * 0.03f, z * 0.22f, z * 0.04f);
      m.Polyline(Smooth({{x - dir * z * 0.48f, y - z * 0.12f}, {x - dir * z * 0.75f, y - z * 0.04f}, {x - dir * z * 0.85f, y - z * 0.12f}}, 3), z * 0.04f);
    });
    s.Fill(s.Lit(tawny), [&](Mask& m) { m.Ellipse(x, y - z * 0.22f, z * 0.4f, z * 0.07f); }, 0.6f);
  };
  {
    const float x = kx + 0.03f, y = kb - 0.36f, z = 0.16f;  // the lion, facing left into the sun's side
    s.Fill(s.Front(tawny), [&](Mask& m) {
      m.Ellipse(x, y - z * 0.5f, z * 0.42f, z * 0.17f);
      for (float lx : {-0.32f, -0.2f, 0.18f, 0.3f}) m.Line({x + lx * z, y - z * 0.45f}, {x + lx * z, y}, z * 0.07f);
      m.Polyline(Smooth({{x + z * 0.4f, y - z * 0.55f}, {x + z * 0.6f, y - z * 0.4f}, {x + z * 0.62f, y - z * 0.2f}}, 3), z * 0.035f);
    });
    // The mane goes between the body and the face: it covers the neck, and the lit face in the
    // next fill covers the middle of the mane. The second circle is the tuft at the end of the
    // tail drawn above.
    s.Fill(s.Front(mane), [&](Mask& m) {
      m.Ellipse(x - z * 0.36f, y - z * 0.66f, z * 0.2f, z * 0.24f);
      m.Circle(x + z * 0.62f, y - z * 0.18f, z * 0.05f);
    });
    s.Fill(s.Lit(tawny), [&](Mask& m) {
      m.Ellipse(x - z * 0.45f, y - z * 0.66f, z * 0.11f, z * 0.12f);
      m.Ellipse(x - z * 0.55f, y - z * 0.6f, z * 0.07f, z * 0.05f);
      m.Ellipse(x, y - z * 0.6f, z * 0.35f, z * 0.06f);
    });
  }
  // Each lioness lies 0.005 below the top of a boulder so that she seems to rest on it: this one
  // at kb - 0.215 on a rock that ends at kb - 0.22. The same holds for kb - 0.275 on kb - 0.28 and
  // kb - 0.095 on kb - 0.1, so moving a boulder means moving her.
  lioness(kx - 0.17f, kb - 0.215f, 0.15f, -1);
  lioness(kx + 0.2f, kb - 0.275f, 0.13f, 1);
  lioness(kx - 0.3f, kb - 0.095f, 0.12f, -1);
  // Zebras on the near side of the rocks: white bodies with black stripes.
  for (int i = 0; i < 5; ++i) {
    // The spacing of 0.075 with a shift of at most 0.01 keeps the five in a loose row. They stand
    // at three slightly different heights, so their feet do not form a line.
    const float x = 0.04f + 0.075f * static_cast<float>(i) + s.rng.Range(-0.01f, 0.01f), y = G + 0.16f + 0.012f * static_cast<float>(i % 3), z = 0.06f;
    s.Fill(s.Lit(Hex(0xF0ECE4)), [&](Mask& m) { wildebeest(m, x, y, z, 1); });
    s.Fill(Hex(0x1A1A1A), [&](Mask& m) {
      // Five slanted lines from 0.74 z to 0.38 z above the ground lie across the borrowed
      // wildebeest body; painted after the white fill, they turn it into a zebra.
      for (int k = 0; k < 5; ++k) m.Line({x - z * 0.32f + z * 0.14f * k, y - z * 0.74f}, {x - z * 0.36f + z * 0.14f * k, y - z * 0.38f}, z * 0.04f);
    });
  }
  TreeAt(s, Tree::Acacia, 0.15f, G + 0.2f, 0.42f, Hex(0x5A7A3E));
  // The grass in front in calm bands, a few tufts along the bottom.
  s.Fill(s.Lit(Hex(0xE8C878)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.28f}, {0.4f, G + 0.25f}, {1.05f, G + 0.3f}, {1.05f, G + 0.4f}, {-0.05f, G + 0.42f}}, 4));
  }, 0.5f);
  Tufts(s, -0.02f, 1.02f, s.A - 0.01f, 0.07f, Hex(0xC8A050));
  Birds(s, 0.3f, G - 0.4f, 3, 0.016f);
}

void Ngorongoro(Scene& s) {
  const float G = s.G;
  // From the rim down into the crater: the far wall all round the horizon with cloud spilling
  // over it, the floor of grass with the pale soda lake edged pink with flamingos, the Lerai
  // acacia wood, herds and a rhino; the rim we stand on, a Maasai herder in red at its edge.
  Range rim;
  // The crater wall stands at the height where the floor begins below, so the grass joins it
  // without a gap. Its peaks are all between 0.8 and 0.95, which gives an even rim and not a row
  // of mountains.
  rim.base = G + 0.03f;
  rim.height = 0.15f;
  rim.peaks = {{0.1f, 0.82f}, {0.3f, 0.92f}, {0.5f, 0.8f}, {0.7f, 0.95f}, {0.9f, 0.85f}};
  rim.depth = 0.5f;
  rim.rock = Hex(0x4A7A5A);
  rim.rough = 0.015f;
  Mountains(s, rim);
  // Cloud pouring over the rim in a soft white band.
  s.Fill(s.Lit(Hex(0xF4F6F8)), [&](Mask& m) {
    // Nine soft ellipses, 0.14 apart and 0.18 wide, overlap into one band from edge to edge. The
    // small sine shifts them up and down so that its outline is uneven, and it does so without
    // using random draws.
    for (int i = 0; i < 9; ++i) m.Ellipse(-0.05f + 0.14f * static_cast<float>(i), G - 0.1f + 0.01f * std::sin(static_cast<float>(i) * 1.7f), 0.09f, 0.025f, false, 0.02f);
  }, 0.75f);
  s.Mist(G + 0.01f, 0.03f, 0.35f);
  // The crater floor.
  const float floor = G + 0.03f;
  Land(s, floor, Hex(0xB8B868), Hex(0x8AA050), G + 0.34f);
  s.Fill(s.Front(Hex(0x9AA858)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, floor + 0.08f}, {0.3f, floor + 0.06f}, {0.7f, floor + 0.1f}, {1.05f, floor + 0.08f}, {1.05f, floor + 0.16f}, {-0.05f, floor + 0.18f}}, 4));
  }, 0.5f);
  // Lake Magadi: pale soda water, its shore pink with flamingos.
  const float lx = 0.42f, ly = floor + 0.07f;
  // The lake is two ellipses: a pale shore 0.27 wide on either side and the water 0.22 wide on
  // top. The ring left between them is the bare soda edge.
  s.Fill(s.Lit(Hex(0xF0E8E0)), [&](Mask& m) { m.Ellipse(lx, ly, 0.27f, 0.035f); });
  s.Fill(s.Lit(Hex(0xB8D8E0)), [&](Mask& m) { m.Ellipse(lx + 0.01f, ly - 0.002f, 0.22f, 0.025f); });
  s.Fill(s.Front(Hex(0xF2A0B0)), [&](Mask& m) {
    for (int i = 0; i < 160; ++i) {
      // The angles from 0.2 to 3.0 have a positive sine, and y grows downwards, so the birds stand
      // on the near shore only. Their mean radius of 0.24 falls between the edge of the water and
      // that of the shore.
      const float a = s.rng.Range(0.2f, 3.0f), x = lx + 0.24f * std::cos(a) * s.rng.Range(0.9f, 1.05f), y = ly + 0.03f * std::sin(a) * s.rng.Range(0.9f, 1.1f);
      m.Circle(x, y, 0.0025f);
    }
  }, 0.9f);
  // The Lerai forest of yellow fever acacias on the right.
  Forest(s, Tree::Acacia, 0.72f, 1.05f, floor + 0.1f, 0.04f, 0.06f, Hex(0x5A7A3E), 0.3f, 1.2f);
  // Herds scattered over the grass: wildebeest dark, zebra light.
  s.Fill(s.Far(Hex(0x3A3430), 0.3f), [&](Mask& m) {
    for (int i = 0; i < 70; ++i) {
      // The size grows evenly with nearness: 0.008 at floor + 0.12, the far edge of the herd, and
      // 0.018 at floor + 0.2. The legs are parts of the same z, so they stay in proportion.
      const float x = s.rng.Range(0.05f, 0.7f), y = floor + s.rng.Range(0.12f, 0.2f), z = 0.008f + 0.01f * (y - floor - 0.12f) / 0.08f;
      m.Ellipse(x, y - z * 0.5f, z * 0.5f, z * 0.25f);
      m.Rect(x - z * 0.4f, y - z * 0.4f, x - z * 0.3f, y);
      m.Rect(x + z * 0.3f, y - z * 0.4f, x + z * 0.4f, y);
    }
  });
  // A black rhino and her calf in the nearer grass.
  const Col hide = Hex(0x5A5654);
  auto rhino = [&](float x, float y, float z) {
    s.Fill(s.Front(hide), [&](Mask& m) {
      m.Ellipse(x, y - z * 0.45f, z * 0.45f, z * 0.25f);
      m.Poly({{x + z * 0.35f, y - z * 0.6f}, {x + z * 0.65f, y - z * 0.42f}, {x + z * 0.62f, y - z * 0.28f}, {x + z * 0.35f, y - z * 0.3f}});
      // The front horn rises to 0.7 z, above the back at about the same height, and the second one
      // behind it is shorter. Body, head, horns and legs share one fill, so the animal is a single
      // dark shape.
      m.Tri({x + z * 0.58f, y - z * 0.45f}, {x + z * 0.68f, y - z * 0.7f}, {x + z * 0.66f, y - z * 0.42f});
      m.Tri({x + z * 0.5f, y - z * 0.52f}, {x + z * 0.54f, y - z * 0.64f}, {x + z * 0.56f, y - z * 0.5f});
      for (float lx2 : {-0.3f, -0.15f, 0.12f, 0.26f}) m.Rect(x + z * lx2 - z * 0.06f, y - z * 0.3f, x + z * lx2 + z * 0.06f, y);
    });
    s.Fill(s.Lit(hide), [&](Mask& m) { m.Ellipse(x - z * 0.05f, y - z * 0.62f, z * 0.3f, z * 0.06f); }, 0.5f);
  };
  rhino(0.56f, floor + 0.27f, 0.12f);
  rhino(0.7f, floor + 0.275f, 0.07f);
  // The rim we stand on: its edge of dark bush in big shapes, a herder, an acacia.
  const float edge = G + 0.33f;
  // The near rim is painted over the lower part of the crater floor. Its polygon runs past both
  // sides and the bottom of the picture, so only its upper edge can be seen.
  s.Fill(Paint::Vertical(edge, s.Front(Hex(0x5A7A3E)), s.A, s.Front(Hex(0x4A6A34))), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, edge}, {0.25f, edge - 0.02f}, {0.55f, edge + 0.01f}, {0.8f, edge - 0.015f}, {1.05f, edge + 0.005f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  });
  s.Fill(s.Lit(Hex(0x8AA050)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, edge + 0.06f}, {0.3f, edge + 0.04f}, {0.7f, edge + 0.08f}, {1.05f, edge + 0.07f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  }, 0.6f);
  const float hx = 0.2f, hy = edge + 0.01f, h = 0.11f;
  // The herder's sizes are parts of h: the head is centred at 0.9 h, the legs end at hy, and the
  // staff stands beside him and reaches above his head. The gap from 0.8 h to 0.3 h is filled by
  // the cloak painted next.
  s.Fill(s.Front(Hex(0x3A2A24)), [&](Mask& m) {
    m.Circle(hx, hy - h * 0.9f, h * 0.07f);
    m.Rect(hx - h * 0.04f, hy - h * 0.3f, hx - h * 0.01f, hy);
    m.Rect(hx + h * 0.01f, hy - h * 0.3f, hx + h * 0.04f, hy);
    m.Line({hx + h * 0.16f, hy - h * 1.05f}, {hx + h * 0.2f, hy}, h * 0.02f);
  });
  s.Fill(s.Front(Hex(0xC8302E)), [&](Mask& m) { m.Poly({{hx - h * 0.1f, hy - h * 0.8f}, {hx + h * 0.1f, hy - h * 0.8f}, {hx + h * 0.12f, hy - h * 0.3f}, {hx - h * 0.12f, hy - h * 0.3f}}); });
  // Four dark bands, at 0.72, 0.6, 0.48 and 0.36 of his height, fall inside the cloak and stay
  // just narrower than its lower half.
  s.Fill(s.Shade(Hex(0xC8302E)), [&](Mask& m) { for (int k = 0; k < 4; ++k) m.Rect(hx - h * 0.11f, hy - h * (0.72f - 0.12f * k), hx + h * 0.11f, hy - h * (0.7f - 0.12f * k)); }, 0.8f);
  TreeAt(s, Tree::Acacia, 0.84f, s.A - 0.2f, 0.4f, Hex(0x4E6A3A));
}

void StoneTown(Scene& s) {
  const float G = s.G;
  // The House of Wonders and the old town's white walls along the waterfront, dhows at night.
  const Col white = Hex(0xE8E2D8);
  Houses(s, -0.05f, 1.05f, G, 0.1f, 0.18f, {white, Hex(0xD8D0C4), Hex(0xC8B8A8)}, Hex(0x8A6A5A), 0.2f, false);
  // Everything of the tall house is measured from cx and base, and the water line and the lamps
  // use base too, so the waterfront stays in one piece when it is moved.
  const float cx = 0.55f, base = G;
  Box(s, cx - 0.2f, cx + 0.2f, base - 0.26f, base, white, 0.02f);
  // Three floors of 0.08 each: a ledge at base - 0.08, - 0.16 and - 0.24, with a row of slim
  // columns from each ledge down to the one below. They end under the roof edge at base - 0.26.
  s.Fill(s.Lit(white), [&](Mask& m) { for (int k = 0; k < 3; ++k) { const float y = base - 0.08f * (k + 1); m.Rect(cx - 0.2f, y, cx + 0.2f, y + 0.008f); for (float x = cx - 0.19f; x < cx + 0.2f; x += 0.04f) m.Rect(x, y, x + 0.006f, y + 0.08f); } });
  WindowGrid(s, cx - 0.19f, base - 0.25f, cx + 0.19f, base - 0.01f, 9, 3, 0.35f, false, 0.85f);
  Box(s, cx - 0.04f, cx + 0.04f, base - 0.38f, base - 0.26f, white, 0.01f);
  // The round clock face sits inside the tower, which runs from base - 0.26 to base - 0.38, and
  // has to be painted after it. Its colour is given directly, without the scene's light, so it
  // stays bright at night.
  s.Fill(Hex(0xFFF8E8), [&](Mask& m) { m.Circle(cx, base - 0.33f, 0.02f); });
  Roof(s, cx - 0.045f, cx + 0.045f, base - 0.38f, 0.03f, Hex(0x6A6A70), RoofKind::Hip);
  s.Water(base, Hex(0x1E2A5A), 0.65f);
  Lights(s, {{-0.05f, base + 0.005f}, {1.05f, base + 0.005f}}, 30, Hex(0xFFD08A), 0.0025f);
  BoatAt(s, Boat::Dhow, 0.25f, G + 0.16f, 0.14f, Hex(0x5A4A3A));
  BoatAt(s, Boat::Dhow, 0.78f, G + 0.26f, 0.18f, Hex(0x4A3A2A));
  // The lanterns repeat the x of the two dhows, 0.25 and 0.78, and hang a little above their water
  // lines; a boat that is moved has to take its light along.
  s.Glow(Hex(0xFFB060), 0.5f, [&](Mask& m) { m.Circle(0.25f, G + 0.13f, 0.006f); m.Circle(0.78f, G + 0.22f, 0.008f); });
  TreeAt(s, Tree::Palm, 0.08f, s.A - 0.05f, 0.42f, Hex(0x1E3A2A));
}


// ---- South Africa ---------------------------------------------------------------------------

void TableMountain(Scene& s) {
  const float G = s.G;
  // The flat-topped massif with its tablecloth of cloud, Devil's Peak and Lion's Head beside it.
  const Col sandstone = Hex(0x7A7A80);
  // The line between 0.2 and 0.78 rises by only 0.01, and that makes the flat top. The cloud
  // painted later lies over the same stretch.
  const Pts massif = Smooth({{-0.05f, G + 0.02f}, {0.02f, G - 0.14f}, {0.1f, G - 0.24f}, {0.16f, G - 0.3f}, {0.2f, G - 0.33f}, {0.78f, G - 0.34f}, {0.84f, G - 0.3f}, {0.9f, G - 0.2f}, {1.05f, G - 0.08f}, {1.05f, G + 0.02f}}, 3);
  s.Fill(Paint::Vertical(G - 0.34f, s.Far(s.Front(sandstone), 0.25f), G, s.Far(s.Front(Hex(0x5A6A5A)), 0.35f)), [&](Mask& m) { m.Poly(massif); });
  Mask& shape = s.Borrow();
  shape.Poly(massif);
  Mask& lines = s.Borrow();
  for (int i = 0; i < 40; ++i) {
    const float x = 0.05f + 0.9f * s.rng.Uniform();
    // Ragged cracks run down the face, the level lines in the loop after them mark the rock's
    // layers. Both go into one mask and are cut to the mountain, because they are drawn straight
    // across its slopes.
    lines.Polyline(Jagged({x, G - 0.33f}, {x + s.rng.Range(-0.02f, 0.02f), G - 0.12f}, 0.08f, 3, s.rng), 0.003f);
  }
  for (float y = G - 0.3f; y < G - 0.12f; y += 0.03f) lines.Rect(0.05f, y, 0.95f, y + 0.0015f);
  lines.Within(shape);
  s.canvas.Fill(lines, Paint::Flat(s.Far(s.Shade(sandstone), 0.25f)), 0.5f);
  s.Release();
  s.Release();
  // The tablecloth pouring over the edge.
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) {
    // A flat strip covers the table's edge from end to end; soft round puffs hang from it at
    // random depths, so the cloud ends raggedly below and evenly above.
    m.Rect(0.2f, G - 0.36f, 0.78f, G - 0.33f);
    for (int i = 0; i < 8; ++i) m.Ellipse(0.22f + 0.075f * i, G - 0.34f + s.rng.Range(0.0f, 0.04f), 0.05f, 0.03f + s.rng.Range(0.0f, 0.04f), false, 0.02f);
  }, 0.85f);
  Forest(s, Tree::Round, -0.05f, 1.05f, G, 0.03f, 0.05f, Hex(0x5A7A4A), 0.3f);
  // Cape Town at its feet, the harbour, a ship.
  Skyline(s, -0.05f, 1.05f, G + 0.04f, 0.02f, 0.08f, 0.25f, true, 0.02f, 0.05f);
  // The water starts at the city's own ground line, G + 0.04, and is painted after it, so the
  // houses stand right at the harbour.
  s.Water(G + 0.04f, Hex(0x2E6A98), 0.5f);
  BoatAt(s, Boat::Sail, 0.3f, G + 0.16f, 0.08f, Hex(0xF2F2F0));
  BoatAt(s, Boat::Ferry, 0.72f, G + 0.26f, 0.14f, Hex(0xC8403A));
  s.Fill(s.Front(Hex(0x8A8478)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.1f}, {0.4f, s.A - 0.14f}, {1.05f, s.A - 0.08f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  // Twelve narrow blooms, 0.03 apart, stand on the ledge painted just before. Each is 0.02 wide
  // and 0.05 high and leaves a gap to the next.
  s.Fill(s.Front(Hex(0xE8603A)), [&](Mask& m) { for (int i = 0; i < 12; ++i) m.Poly(Smooth({{0.05f + 0.03f * i, s.A - 0.12f}, {0.06f + 0.03f * i, s.A - 0.17f}, {0.07f + 0.03f * i, s.A - 0.12f}}, 2)); });
}

void CapeOfGoodHope(Scene& s) {
  const float G = s.G;
  // Cape Point from the cliff path: the headland rises in sheer banded sandstone out of the
  // rough ocean to the old lighthouse on its peak, then falls in crags to the very tip; white
  // rollers break below; fynbos and proteas in front, a baboon on a rock.
  s.Water(G, Hex(0x1E5A88), 0.4f);
  const Col sand = Hex(0xA8825E);
  const Pts top = JaggedPath({{0.12f, G + 0.02f}, {0.2f, G - 0.03f}, {0.28f, G - 0.02f}, {0.36f, G - 0.08f}, {0.44f, G - 0.14f}, {0.5f, G - 0.22f},
                              {0.58f, G - 0.3f}, {0.64f, G - 0.31f}, {0.72f, G - 0.24f}, {0.84f, G - 0.2f}, {1.05f, G - 0.16f}}, 0.012f, 3, s.rng);
  // The crest is random, so the copy made here is kept for the fill and for cutting light, gullies
  // and bushes to it. Two points below the water line close it into an area.
  Pts cliff = top;
  cliff.push_back({1.05f, G + 0.04f});
  cliff.push_back({0.12f, G + 0.04f});
  Strata(s, cliff, {s.Front(Hex(0xB08660)), s.Front(Hex(0xA27A58)), s.Front(Hex(0xB88C64)), s.Front(Hex(0x9A7254)), s.Front(Hex(0xAA8060)), s.Front(Hex(0x94704E))},
         G - 0.31f, G + 0.04f, 0.004f);
  // The faces turned to the morning sun on the left of each buttress, lit warm.
  Mask& shape = s.Borrow();
  shape.Poly(cliff);
  Mask& lit = s.Borrow();
  // Each buttress: its face to the light a wedge from the crest, widening to the sea; the gully
  // beside it in shade.
  Mask& gullies = s.Borrow();
  for (float x : {0.24f, 0.38f, 0.52f, 0.66f, 0.82f}) {
    // The wedge of light is 0.022 wide above the crest and 0.09 at the sea, and it grows towards
    // the left, where the sun is. Starting it above the rock and cutting it later makes it meet
    // the crest exactly.
    lit.Poly(JaggedPath({{x - 0.01f, G - 0.35f}, {x + 0.012f, G - 0.35f}, {x + 0.02f, G + 0.05f}, {x - 0.07f, G + 0.05f}}, 0.025f, 3, s.rng));
    gullies.Polyline(JaggedPath({{x + 0.016f, G - 0.33f}, {x + 0.03f, G + 0.04f}}, 0.04f, 3, s.rng), 0.008f);
  }
  // Light and gullies are cut to the cliff before either is painted, since both start above the
  // crest and end below the water line.
  lit.Within(shape);
  gullies.Within(shape);
  s.canvas.Fill(lit, Paint::Flat(s.Lit(Hex(0xD8A070))), 0.5f);
  s.canvas.Fill(gullies, Paint::Flat(s.Shade(sand)), 0.6f);
  // Only one mask goes back here. The cliff's shape is still needed to cut the bushes on top, so
  // it is released with the rest at the end.
  s.Release();
  // Fynbos over the top slopes.
  Mask& crest = s.Borrow();
  // The upper points repeat the cliff's crest from 0.44 to 1.05, and the lower ones run back
  // beneath them as a strip. Its own random jags would leave bare spots, so it is lifted by 0.004
  // and then cut to the cliff. Change the crest and these points together.
  crest.Poly(Translate(JaggedPath({{0.44f, G - 0.14f}, {0.5f, G - 0.22f}, {0.58f, G - 0.3f}, {0.64f, G - 0.31f}, {0.72f, G - 0.24f}, {0.84f, G - 0.2f}, {1.05f, G - 0.16f},
                                   {1.05f, G - 0.1f}, {0.84f, G - 0.14f}, {0.72f, G - 0.19f}, {0.64f, G - 0.26f}, {0.56f, G - 0.24f}, {0.5f, G - 0.17f}}, 0.01f, 3, s.rng), 0, -0.004f));
  crest.Within(shape);
  s.canvas.Fill(crest, Paint::Flat(s.Front(Hex(0x6A7A4A))), 0.9f);
  s.Release();
  s.Release();
  s.Release();
  // The old lighthouse on the peak, the path up to it.
  const float lx = 0.61f, ly = G - 0.305f;
  // The tower stands at 0.61 and G - 0.305, halfway between the crest's points at 0.58 and 0.64,
  // whose heights are G - 0.3 and G - 0.31.
  s.Fill(s.Round(Hex(0xF2F0EA), lx - 0.014f, lx + 0.014f), [&](Mask& m) { m.Rect(lx - 0.014f, ly - 0.07f, lx + 0.014f, ly); });
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) { m.Rect(lx - 0.018f, ly - 0.09f, lx + 0.018f, ly - 0.07f); m.Tri({lx - 0.018f, ly - 0.09f}, {lx + 0.018f, ly - 0.09f}, {lx, ly - 0.106f}); });
  s.Fill(s.Lit(Hex(0xE8D8B8)), [&](Mask& m) { m.Polyline({{lx + 0.02f, ly + 0.005f}, {0.7f, G - 0.23f}, {0.78f, G - 0.22f}, {0.9f, G - 0.18f}}, 0.003f); }, 0.8f);
  // The sea's rollers coming in, white where they break on the rocks.
  s.Fill(s.Lit(Hex(0xF2F6F8)), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) {
      // The gap between the waves widens towards the viewer: the first four lie about 0.03, 0.076,
      // 0.142 and 0.23 below G. They also get thicker with i, which gives the sea its depth.
      const float y = G + 0.03f + 0.035f * static_cast<float>(i) * (1 + 0.3f * static_cast<float>(i));
      m.Polyline(Smooth({{-0.05f, y + 0.01f}, {0.2f, y}, {0.45f, y - 0.006f}, {0.6f, y - 0.002f}}, 4), 0.003f + 0.002f * static_cast<float>(i));
    }
  }, 0.7f);
  for (int i = 0; i < 6; ++i) Spray(s, 0.15f + 0.15f * static_cast<float>(i), G + 0.04f, 0.06f, 0.015f, 0.7f);
  // The fynbos in front: proteas among the heath, a baboon on a rock.
  Land(s, G + 0.28f, Hex(0x7A8A5A), Hex(0x5A6A44));
  // This uneven edge is painted over the land's straight one, so the slope in front does not begin
  // with a ruled line.
  s.Fill(s.Front(Hex(0x5A6A44)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, G + 0.34f}, {0.3f, G + 0.28f}, {0.6f, G + 0.32f}, {1.05f, G + 0.27f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  for (int i = 0; i < 7; ++i) {
    const float x = 0.06f + 0.14f * i, y = s.A - s.rng.Range(0.05f, 0.2f), z = 0.025f + 0.01f * (i % 3);
    s.Fill(s.Front(Hex(0x4E6A3E)), [&](Mask& m) { m.Line({x, y}, {x, y + 0.08f}, 0.004f); m.Ellipse(x - 0.015f, y + 0.04f, 0.012f, 0.005f); });
    // Nine petals fan out from 18 to 162 degrees around one point, each a triangle that is 0.3 z
    // wide at its outer end. The pale centre follows in a fill of its own because it covers the
    // points where they meet.
    s.Fill(s.Lit(Hex(0xE88AA0)), [&](Mask& m) { for (int k = 0; k < 9; ++k) { const float a = kPi * (0.1f + 0.8f * k / 8.f); m.Tri({x, y}, {x + z * std::cos(a) - z * 0.15f, y - z * std::sin(a)}, {x + z * std::cos(a) + z * 0.15f, y - z * std::sin(a)}); } });
    s.Fill(s.Front(Hex(0xF2E8D0)), [&](Mask& m) { m.Ellipse(x, y - z * 0.3f, z * 0.35f, z * 0.4f); });
  }
  Rock(s, {{0.7f, s.A - 0.2f}, {0.74f, s.A - 0.28f}, {0.86f, s.A - 0.29f}, {0.9f, s.A - 0.2f}}, Hex(0x8A8478), 1);
  // The baboon's body ends at about s.A - 0.288, level with the top of the rock painted before it.
  // Moving the rock means moving all three parts here.
  s.Fill(s.Front(Hex(0x6A5A4A)), [&](Mask& m) { m.Ellipse(0.8f, s.A - 0.31f, 0.03f, 0.022f); m.Circle(0.83f, s.A - 0.34f, 0.013f); m.Polyline(Smooth({{0.77f, s.A - 0.3f}, {0.74f, s.A - 0.33f}, {0.75f, s.A - 0.36f}}, 3), 0.004f); });
}

void KrugerPark(Scene& s) {
  const float G = s.G;
  // The bushveld: a waterhole at the foot of a baobab, elephants, a giraffe, impalas.
  Hills(s, G, 0.05f, 1.2f, 0.4f, Hex(0x8A8A5A), 0.6f);
  Land(s, G, Hex(0xB8A060), Hex(0x9A8048));
  Forest(s, Tree::Acacia, -0.05f, 1.05f, G + 0.01f, 0.05f, 0.09f, Hex(0x5A7A3E), 0.4f, 2.0f);
  // The baobab: a fat trunk, stubby branches like roots in the air.
  const float bx = 0.26f, by = G + 0.22f;
  const Col bark = Hex(0x8A7A6A);
  // The trunk and its six branches are one fill, so the branches grow out of the wood without
  // seams. They spread from 27 to 153 degrees but rise little, which keeps them short and flat.
  s.Fill(s.Body(bark, by - 0.4f, by), [&](Mask& m) {
    m.Poly(Smooth({{bx - 0.08f, by}, {bx - 0.07f, by - 0.2f}, {bx - 0.05f, by - 0.32f}, {bx + 0.05f, by - 0.32f}, {bx + 0.07f, by - 0.2f}, {bx + 0.08f, by}}, 3));
    for (int k = 0; k < 6; ++k) { const float a = kPi * (0.15f + 0.7f * k / 5.f); m.Polyline(Smooth({{bx + 0.03f * std::cos(a), by - 0.3f}, {bx + 0.08f * std::cos(a), by - 0.36f - 0.02f * std::sin(a)}, {bx + 0.13f * std::cos(a), by - 0.38f - 0.03f * static_cast<float>(k % 2)}}, 3), 0.012f); }
  });
  // The tufts of leaves use the branches' angles and their reach of 0.13 again, so each sits at
  // the end of a branch. The count, the angles and the reach have to stay equal in both loops.
  s.Fill(s.Front(Hex(0x6A8A4A)), [&](Mask& m) { for (int k = 0; k < 6; ++k) { const float a = kPi * (0.15f + 0.7f * k / 5.f); m.Ellipse(bx + 0.13f * std::cos(a), by - 0.39f, 0.025f, 0.012f); } });
  // The pool ends at G + 0.32, where the near ground is painted a few lines below. The animals
  // come between the two, with the elephants' feet at the pool's far edge.
  s.Water(G + 0.24f, Hex(0x6A8A8A), 0.6f, G + 0.32f);
  Elephant(s, 0.55f, G + 0.25f, 0.22f, Hex(0x8A8278));
  Elephant(s, 0.75f, G + 0.24f, 0.14f, Hex(0x7A7268));
  Giraffe(s, 0.88f, G + 0.14f, 0.24f);
  Land(s, G + 0.32f, Hex(0xB09858), Hex(0x8A7848));
  auto impala = [&](float x, float y, float z) {
    // z scales the whole animal. Body, neck and legs are one fill; the dark horns follow as a
    // curve from the head up to 1.15 z.
    s.Fill(s.Front(Hex(0xC8884A)), [&](Mask& m) {
      m.Ellipse(x, y - z * 0.55f, z * 0.28f, z * 0.12f);
      m.Poly({{x + z * 0.2f, y - z * 0.6f}, {x + z * 0.3f, y - z * 0.62f}, {x + z * 0.38f, y - z * 0.85f}, {x + z * 0.32f, y - z * 0.87f}});
      for (float lx : {-0.2f, -0.12f, 0.14f, 0.2f}) m.Line({x + z * lx, y - z * 0.48f}, {x + z * lx, y}, z * 0.025f);
    });
    s.Fill(s.Front(Hex(0x3A2A1A)), [&](Mask& m) { m.Polyline(Smooth({{x + z * 0.34f, y - z * 0.86f}, {x + z * 0.3f, y - z * 1.05f}, {x + z * 0.36f, y - z * 1.15f}}, 3), z * 0.02f); });
  };
  // Five animals stand 0.17 apart and every second one is 0.03 higher, so they look like a loose
  // group and not a row.
  for (int i = 0; i < 5; ++i) impala(0.1f + 0.17f * i, s.A - 0.08f - 0.03f * (i % 2), 0.12f);
  Tufts(s, -0.02f, 1.02f, s.A - 0.01f, 0.06f, Hex(0xC8B060));
}

void BlydeRiverCanyon(Scene& s) {
  const float G = s.G;
  // Across the canyon from the viewpoint: the Three Rondavels, drums of banded rock under
  // round green roofs like the huts they are named after, on the rim of the far cliff; the
  // forested slopes falling to the dam's water winding in the gorge.
  Hills(s, G - 0.1f, 0.06f, 1.3f, 0.3f, Hex(0x6A8A7A), 0.7f);
  const Col rock = Hex(0xC08A5E), grass = Hex(0x6A9A48);
  // The far cliff, its grass and the three round hills all hang on this height, so the canyon's
  // edge can be raised or lowered in one place.
  const float rim = G - 0.08f;
  // The far cliff: banded walls from the rim down, forest below them.
  const Pts wall = JaggedPath({{-0.05f, rim + 0.03f}, {0.12f, rim + 0.01f}, {0.3f, rim}, {0.7f, rim + 0.005f}, {0.9f, rim + 0.02f}, {1.05f, rim + 0.04f},
                               {1.05f, G + 0.1f}, {-0.05f, G + 0.1f}}, 0.01f, 3, s.rng);
  Strata(s, wall, {s.Front(Hex(0xD8A070)), s.Shade(rock), s.Front(Hex(0xB8784E)), s.Front(Hex(0xE0B080)), s.Shade(Hex(0xA8704A))}, rim, G + 0.1f, 0.006f);
  // A thin strip of grass, thicker towards the sides, lies along the top of the cliff. Cliff and
  // strip are roughened apart from each other, and the strip's width covers the small differences.
  s.Fill(s.Front(grass), [&](Mask& m) { m.Poly(JaggedPath({{-0.05f, rim + 0.035f}, {0.3f, rim + 0.004f}, {0.7f, rim + 0.008f}, {1.05f, rim + 0.045f}, {1.05f, rim + 0.05f}, {-0.05f, rim + 0.045f}}, 0.004f, 3, s.rng)); });
  auto rondavel = [&](float x, float w, float h) {
    // The walls take up 58 % of the height and the roof the rest: for h = 0.36 that is about 0.21
    // of rock and 0.15 of green. The foot is 0.01 below the rim, so it stands in the grass.
    const float base = rim + 0.01f, roofBase = base - h * 0.58f, top = base - h;
    const Pts body = Smooth({{x - w * 0.5f, base}, {x - w * 0.4f, base - h * 0.2f}, {x - w * 0.36f, roofBase}, {x + w * 0.36f, roofBase},
                             {x + w * 0.4f, base - h * 0.2f}, {x + w * 0.5f, base}}, 4);
    Strata(s, body, {s.Front(Hex(0xE0A874)), s.Front(rock), s.Shade(Hex(0xB07850)), s.Front(Hex(0xD89868)), s.Front(Hex(0xC88A5A))}, roofBase, base, 0.003f);
    Rims(s, body, s.Lit(Hex(0xF0C090)), s.Shade(rock), w * 0.08f);
    const float rh = roofBase - top;
    const Pts roof = Smooth({{x - w * 0.42f, roofBase + 0.005f}, {x - w * 0.38f, roofBase - rh * 0.45f}, {x - w * 0.24f, roofBase - rh * 0.85f},
                             {x, top}, {x + w * 0.24f, roofBase - rh * 0.85f}, {x + w * 0.38f, roofBase - rh * 0.45f}, {x + w * 0.42f, roofBase + 0.005f}}, 4);
    // The roof is 0.42 w wide on either side and the wall under it 0.36 w, so it sticks out like a
    // thatched one. The narrow dark line after it is the shadow under the eaves and must be
    // painted last.
    s.Fill(s.Round(grass, x - w * 0.4f, x + w * 0.4f), [&](Mask& m) { m.Poly(roof); });
    s.Fill(s.Shade(Hex(0x7A5A3E)), [&](Mask& m) { m.Rect(x - w * 0.37f, roofBase - 0.002f, x + w * 0.37f, roofBase + 0.006f); }, 0.6f);
  };
  rondavel(0.24f, 0.2f, 0.3f);
  // The middle one is the tallest and widest. With centres 0.26 apart and widths of 0.2, 0.23 and
  // 0.19 there is a gap of about 0.05 on both sides, so they stay three separate hills.
  rondavel(0.5f, 0.23f, 0.36f);
  rondavel(0.76f, 0.19f, 0.28f);
  // Forest on the slopes into the gorge, then the lake winding along its floor.
  const Col forest = Hex(0x3E6A38);
  s.Fill(Paint::Vertical(G + 0.08f, s.Far(s.Front(forest), 0.2f), G + 0.26f, s.Front(forest)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.08f}, {0.5f, G + 0.1f}, {1.05f, G + 0.08f}, {1.05f, G + 0.3f}, {-0.05f, G + 0.3f}}, 3));
  });
  Forest(s, Tree::Round, -0.05f, 1.05f, G + 0.12f, 0.03f, 0.05f, Hex(0x4E7A44), 0.2f, 1.2f);
  s.Water(G + 0.22f, Hex(0x3A8A80), 0.5f, G + 0.3f);
  s.Fill(s.Front(forest), [&](Mask& m) {
    // Two tongues of forest reach over the water painted before them, the left one to 0.45 and the
    // right one to 0.62. The strip left free between them makes the straight band of water look
    // like a winding lake.
    m.Poly(Smooth({{-0.05f, G + 0.25f}, {0.3f, G + 0.23f}, {0.45f, G + 0.27f}, {0.3f, G + 0.31f}, {-0.05f, G + 0.32f}}, 4));
    m.Poly(Smooth({{1.05f, G + 0.27f}, {0.75f, G + 0.26f}, {0.62f, G + 0.3f}, {1.05f, G + 0.32f}}, 4));
  });
  // The viewpoint's rocks in front, aloes in flower.
  Rock(s, JaggedPath({{-0.05f, G + 0.3f}, {0.4f, G + 0.34f}, {0.7f, G + 0.38f}, {1.05f, G + 0.36f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 0.02f, 3, s.rng), Hex(0xA08468), 6);
  for (float x : {0.15f, 0.82f}) {
    const float y = s.A - 0.1f;
    // The leaves fan out from one foot, further to the sides than up. The three flower stalks are
    // painted after them and stand 0.02 apart in the middle, taller than the leaves.
    s.Fill(s.Front(Hex(0x5A7A5A)), [&](Mask& m) { for (int k = 0; k < 7; ++k) { const float a = kPi * (0.1f + 0.8f * k / 6.f); m.Tri({x - 0.006f, y}, {x + 0.006f, y}, {x + 0.08f * std::cos(a), y - 0.06f * std::sin(a)}); } });
    s.Fill(s.Lit(Hex(0xE8502E)), [&](Mask& m) { for (int k = 0; k < 3; ++k) { m.Rect(x - 0.02f + 0.02f * k - 0.002f, y - 0.16f, x - 0.02f + 0.02f * k + 0.002f, y - 0.05f); m.Ellipse(x - 0.02f + 0.02f * k, y - 0.16f, 0.006f, 0.02f); } });
  }
}

// ---- New Zealand ----------------------------------------------------------------------------

void MilfordSound(Scene& s) {
  const float G = s.G;
  // Mitre Peak rising sheer out of the fiord, waterfalls down the walls, mist.
  const Pts mitre = JaggedPath({{0.3f, G + 0.01f}, {0.4f, G - 0.2f}, {0.5f, G - 0.42f}, {0.55f, G - 0.48f}, {0.58f, G - 0.45f}, {0.66f, G - 0.26f}, {0.8f, G + 0.01f}}, 0.02f, 4, s.rng);
  // The peak comes first and the nearer walls on both sides after it, so they overlap its foot and
  // seem to stand in front.
  Rock(s, mitre, Hex(0x4E5A5A), 8);
  s.Fill(s.Front(Hex(0x3E6A4A)), [&](Mask& m) { m.Poly(Smooth({{0.34f, G}, {0.42f, G - 0.14f}, {0.5f, G - 0.2f}, {0.62f, G - 0.18f}, {0.72f, G - 0.08f}, {0.78f, G}}, 3)); }, 0.7f);
  s.Fill(s.Lit(Hex(0xF2F6FA)), [&](Mask& m) { m.Poly({{0.53f, G - 0.47f}, {0.56f, G - 0.485f}, {0.58f, G - 0.45f}, {0.56f, G - 0.43f}}); });
  const Pts left = JaggedPath({{-0.05f, G + 0.01f}, {-0.05f, G - 0.36f}, {0.05f, G - 0.34f}, {0.16f, G - 0.2f}, {0.3f, G + 0.01f}}, 0.02f, 4, s.rng);
  Rock(s, left, Hex(0x3E4A4A), 6);
  const Pts right = JaggedPath({{0.75f, G + 0.01f}, {0.86f, G - 0.25f}, {0.95f, G - 0.3f}, {1.05f, G - 0.32f}, {1.05f, G + 0.01f}}, 0.02f, 4, s.rng);
  Rock(s, right, Hex(0x46524E), 6);
  Forest(s, Tree::Round, -0.05f, 0.28f, G + 0.005f, 0.04f, 0.08f, Hex(0x2E5A3E), 0.2f);
  Forest(s, Tree::Round, 0.78f, 1.05f, G + 0.005f, 0.04f, 0.08f, Hex(0x2E5A3E), 0.2f);
  // The falls are painted over the rock and the forest but before the water, and they end at G, so
  // the surface closes off their feet.
  Waterfall(s, 0.86f, 0.875f, G - 0.2f, G, 0.005f);
  Waterfall(s, 0.12f, 0.13f, G - 0.26f, G, 0.004f);
  s.Mist(G - 0.22f, 0.02f, 0.45f);
  // The three rock outlines run to G + 0.01 with a rough lower edge. Painting the water only now
  // hides that edge under a clean shore line.
  s.Water(G, Hex(0x2E5A68), 0.65f);
  BoatAt(s, Boat::Ferry, 0.62f, G + 0.14f, 0.12f, Hex(0xE8E2D4));
  BoatAt(s, Boat::Canoe, 0.25f, G + 0.3f, 0.14f, Hex(0xE8602E));
}

void SkyTower(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.05f, 0.2f, 0.5f, true, 0.03f, 0.07f);
  const Col concrete = Hex(0xD8D4CC);
  // The tower hangs on these three values: cx for its middle, base for its foot and pod for the
  // height where the round deck starts. The base is also the harbour's water line.
  const float cx = 0.5f, base = G + 0.03f, pod = G - 0.44f;
  s.Fill(s.Body(concrete, pod, base), [&](Mask& m) { m.Poly({{cx - 0.035f, base}, {cx + 0.035f, base}, {cx + 0.022f, pod}, {cx - 0.022f, pod}}); });
  s.Fill(s.Lit(concrete), [&](Mask& m) { m.Poly({{cx + 0.01f, base}, {cx + 0.02f, base}, {cx + 0.012f, pod}, {cx + 0.006f, pod}}); });
  // The deck widens quickly to 0.07 on either side and narrows again above, so it looks like a
  // bowl with a lid. Its foot is a little wider than the shaft, which hides the joint.
  s.Fill(s.Body(concrete, pod - 0.1f, pod), [&](Mask& m) {
    m.Poly({{cx - 0.025f, pod}, {cx + 0.025f, pod}, {cx + 0.07f, pod - 0.025f}, {cx + 0.065f, pod - 0.06f}, {cx + 0.04f, pod - 0.08f}, {cx - 0.04f, pod - 0.08f}, {cx - 0.065f, pod - 0.06f}, {cx - 0.07f, pod - 0.025f}});
  });
  // The band of windows lies where the deck is widest; its half width of 0.066 keeps it close to
  // the outline without a mask.
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.066f, pod - 0.055f, cx + 0.066f, pod - 0.03f); });
  // The mast's tip is a share of s.A and not an offset from the tower, so its length changes when
  // pod is moved. The red lamp below repeats the height 0.1 * s.A and has to follow it.
  s.Fill(s.Body(concrete, 0.1f * s.A, pod - 0.08f), [&](Mask& m) {
    m.Rect(cx - 0.018f, pod - 0.12f, cx + 0.018f, pod - 0.08f);
    m.Poly({{cx - 0.01f, pod - 0.12f}, {cx + 0.01f, pod - 0.12f}, {cx + 0.003f, 0.1f * s.A}, {cx - 0.003f, 0.1f * s.A}});
  });
  // The coloured glow goes over the finished tower, because paint laid on later would cover it.
  // Its soft ellipse is larger than the deck and lets the light spill into the sky.
  s.Glow(Hex(0x5A7AFF), 0.6f, [&](Mask& m) { m.Poly({{cx - 0.03f, base}, {cx + 0.03f, base}, {cx + 0.02f, pod}, {cx - 0.02f, pod}}); m.Ellipse(cx, pod - 0.05f, 0.12f, 0.07f, false, 0.06f); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, 0.1f * s.A, 0.004f); });
  // The Waitemata harbour with its yachts, the bridge.
  s.Water(base, Hex(0x1E2A5A), 0.5f);
  s.Fill(s.Front(Hex(0x4A4A5A)), [&](Mask& m) { m.Polyline(Smooth({{0.55f, base + 0.04f}, {0.8f, base + 0.02f}, {1.05f, base + 0.04f}}, 5), 0.006f); for (float x = 0.6f; x < 1.05f; x += 0.08f) m.Rect(x, base + 0.03f, x + 0.005f, base + 0.06f); });
  for (int i = 0; i < 3; ++i) BoatAt(s, Boat::Sail, 0.15f + 0.3f * i, G + 0.12f + 0.03f * (i % 2), 0.06f + 0.01f * (i % 2), Hex(0xE8E2D4));
  Lights(s, {{-0.02f, base + 0.002f}, {1.02f, base + 0.002f}}, 30, Hex(0xFFD08A), 0.002f);
}

void Hobbiton(Scene& s) {
  const float G = s.G;
  // Rolling green hills and the party tree on the top of the hill; round doors dug into its
  // grassy banks, each with its garden, its fence and its chimney poking out of the turf; the
  // lake with the mill below.
  Hills(s, G - 0.04f, 0.1f, 1.3f, 0.2f, Hex(0x7AAA5A), 0.55f);
  const Pts hill = Smooth({{-0.05f, G + 0.1f}, {0.15f, G - 0.04f}, {0.42f, G - 0.1f}, {0.7f, G - 0.05f}, {1.05f, G + 0.08f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 5);
  s.Fill(Paint::Vertical(G - 0.1f, s.Lit(Hex(0x8AC060)), s.A, s.Front(Hex(0x5A9A44))), [&](Mask& m) { m.Poly(hill); });
  // The tree's foot is at G - 0.09, just under the hill's crest at about G - 0.1. Painted after
  // the hill, it stands in the grass and not behind it.
  TreeAt(s, Tree::Round, 0.44f, G - 0.09f, 0.26f, Hex(0x4E8A44));
  const Col turf = Hex(0x6AA650), earth = Hex(0x8A7A5A);
  // The door colours belong to the holes below by index, so the two tables and the loop's count of
  // 4 must be changed together.
  const Col doors[] = {Hex(0x3A7AC8), Hex(0xE8C23A), Hex(0x3E8A4E), Hex(0xC8403A)};
  // Banks cut into the slope at three levels; a hole's size grows as it comes nearer.
  const float holes[][3] = {{0.24f, G + 0.03f, 0.03f}, {0.62f, G + 0.02f, 0.032f}, {0.8f, G + 0.1f, 0.04f}, {0.34f, G + 0.17f, 0.055f}};
  for (int i = 0; i < 4; ++i) {
    // The sizes of house, garden and fence are parts of r, the third number of the row. The bank
    // is 6.6 r wide: about 0.2 for the farthest house and 0.36 for the nearest.
    const float x = holes[i][0], y = holes[i][1], r = holes[i][2];
    // The bank: a shaded face of earth and stone under a lip of turf.
    s.Fill(s.Shade(turf), [&](Mask& m) { m.Poly(Smooth({{x - r * 3.2f, y + r * 0.3f}, {x - r * 2.2f, y - r * 1.2f}, {x, y - r * 1.6f}, {x + r * 2.4f, y - r * 1.2f}, {x + r * 3.4f, y + r * 0.3f}}, 4)); });
    // The lip of turf is a crescent: its outline runs along the top to the right and comes back
    // slightly lower. It is painted over the bank's shaded face and leaves most of it visible.
    s.Fill(s.Front(turf), [&](Mask& m) { m.Poly(Smooth({{x - r * 3.4f, y - r * 0.9f}, {x - r * 1.8f, y - r * 1.75f}, {x, y - r * 1.95f}, {x + r * 2.0f, y - r * 1.75f}, {x + r * 3.6f, y - r * 0.9f}, {x + r * 2.2f, y - r * 1.45f}, {x, y - r * 1.55f}, {x - r * 2.0f, y - r * 1.45f}}, 4)); });
    // The round door in its frame, a round window beside it, the lamp on its post.
    s.Fill(s.Front(Hex(0xD8CCB0)), [&](Mask& m) { m.Circle(x, y - r * 0.5f, r * 1.15f); m.Rect(x - r * 1.15f, y - r * 0.5f, x + r * 1.15f, y + r * 0.2f); });
    // A circle with a block under it makes a round-topped door. The frame before it has the same
    // shape at 1.15 r, the door 0.95 r, so a rim of 0.2 r stays visible.
    s.Fill(s.Front(doors[i]), [&](Mask& m) { m.Circle(x, y - r * 0.5f, r * 0.95f); m.Rect(x - r * 0.95f, y - r * 0.5f, x + r * 0.95f, y + r * 0.2f); });
    // Five plank lines; the outer ones start lower, by 0.1 r for each step from the middle, so
    // their ends follow the round top of the door.
    s.Fill(s.Shade(doors[i]), [&](Mask& m) { for (int k = -2; k <= 2; ++k) m.Line({x + r * 0.35f * k, y - r * 1.35f + r * 0.1f * std::abs(k)}, {x + r * 0.35f * k, y + r * 0.2f}, r * 0.05f); }, 0.5f);
    s.Fill(s.Lit(Hex(0xE8C050)), [&](Mask& m) { m.Circle(x, y - r * 0.45f, r * 0.12f); });
    s.Fill(s.Front(Hex(0xD8CCB0)), [&](Mask& m) { m.Circle(x + r * 1.85f, y - r * 0.6f, r * 0.45f); });
    s.Fill(s.Window(), [&](Mask& m) { m.Circle(x + r * 1.85f, y - r * 0.6f, r * 0.33f); });
    s.Fill(s.Lit(Hex(0xF0E0C0)), [&](Mask& m) { m.Line({x + r * 1.85f, y - r * 0.93f}, {x + r * 1.85f, y - r * 0.27f}, r * 0.05f); m.Line({x + r * 1.52f, y - r * 0.6f}, {x + r * 2.18f, y - r * 0.6f}, r * 0.05f); });
    // The chimney in the turf above.
    s.Fill(s.Front(earth), [&](Mask& m) { m.Rect(x + r * 0.9f, y - r * 2.8f, x + r * 1.25f, y - r * 1.7f); });
    // Two puffs of smoke rise from the chimney; the second is larger and further up to the right,
    // so the smoke seems to drift.
    s.Fill(s.Lit(Hex(0xF2EEE8)), [&](Mask& m) { m.Ellipse(x + r * 1.3f, y - r * 3.3f, r * 0.4f, r * 0.25f); m.Ellipse(x + r * 1.7f, y - r * 3.8f, r * 0.5f, r * 0.3f); }, 0.5f);
    // The path to the door, the picket fence and the flowers of the garden.
    s.Fill(s.Front(Hex(0xC8B890)), [&](Mask& m) { m.Poly({{x - r * 0.6f, y + r * 0.2f}, {x + r * 0.6f, y + r * 0.2f}, {x + r * 1.2f, y + r * 1.6f}, {x - r * 0.4f, y + r * 1.6f}}); });
    s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) {
      // Six pickets stand 0.4 r apart, from 3 r to about 0.9 r left of the door. The rail after
      // them spans the same stretch, and both leave the path free.
      for (int k = 0; k < 6; ++k) m.Rect(x - r * 3.0f + r * 0.4f * k, y + r * 0.5f, x - r * 2.88f + r * 0.4f * k, y + r * 1.2f);
      m.Rect(x - r * 3.0f, y + r * 0.7f, x - r * 0.8f, y + r * 0.8f);
    });
    const Col flowers[] = {Hex(0xE86A8A), Hex(0xF2D04A), Hex(0xB86AD8)};
    s.Fill(s.Front(Hex(0x4E8A3E)), [&](Mask& m) { m.Ellipse(x + r * 2.4f, y + r * 0.6f, r * 1.0f, r * 0.45f); });
    // The remainder of k picks the colour and the row at once, so each colour keeps to its own row
    // while x moves on steadily.
    for (int k = 0; k < 9; ++k) s.Fill(s.Lit(flowers[k % 3]), [&](Mask& m) { m.Circle(x + r * (1.6f + 0.2f * k), y + r * (0.45f + 0.12f * (k % 3)), r * 0.11f); });
  }
  // The lane winding down the hill.
  s.Fill(s.Front(Hex(0xC8B890)), [&](Mask& m) { m.Polyline(Smooth({{0.55f, s.A}, {0.5f, G + 0.36f}, {0.4f, G + 0.28f}, {0.36f, G + 0.26f}}, 6), 0.022f); });
  // The lake with the mill and the arched bridge at the foot of the hill.
  s.Water(s.A - 0.18f, Hex(0x4A8AA8), 0.5f, s.A - 0.08f);
  Land(s, s.A - 0.08f, Hex(0x6AA050), Hex(0x4E8A40));
  Forest(s, Tree::Round, 0.8f, 1.08f, s.A - 0.04f, 0.14f, 0.22f, Hex(0x4E8A44), 0.0f);
}

void Aoraki(Scene& s) {
  const float G = s.G;
  // Aoraki at the head of the Hooker valley: its long summit ridge of three peaks, the east
  // face in snow cut by dark rock ribs; the valley's moraine walls leading in, the milky
  // glacier lake with its icebergs, the tussock and the boardwalk of the track in front.
  Range far;
  // The hills behind are lower and their highest peaks lie at the sides, at 0.2 and 0.8, so the
  // middle is left to the main summit.
  far.base = G - 0.02f;
  far.height = 0.2f;
  far.peaks = {{0.05f, 0.7f}, {0.2f, 0.9f}, {0.8f, 0.85f}, {0.95f, 0.7f}};
  far.depth = 0.6f;
  far.snow = 0.55f;
  far.rock = Hex(0x6A7088);
  far.rough = 0.04f;
  Mountains(s, far);
  const float base = G - 0.01f;
  // The ridge from the left shoulder over the Low and Middle Peaks to the High Peak, then the
  // steep fall to the right.
  Peak aoraki;
  // The heights of the ridge are fixed numbers and not offsets from G; only its two ends use base.
  // A different G would move the foot of the mountain but not its peaks.
  aoraki.summit = {0.58f, 0.42f};
  aoraki.ridge = {{0.04f, base}, {0.16f, 0.8f}, {0.3f, 0.65f}, {0.39f, 0.57f}, {0.43f, 0.545f}, {0.46f, 0.555f},
                  {0.51f, 0.49f}, {0.54f, 0.5f}, aoraki.summit, {0.64f, 0.52f}, {0.7f, 0.6f}, {0.76f, 0.63f},
                  {0.86f, 0.74f}, {0.97f, base}};
  // The crest runs down from the summit to this point and divides the lit face from the shaded
  // one, so its x, left of the summit at 0.58, sets how the faces share the mountain.
  aoraki.crestFoot = {0.42f, base};
  aoraki.snowLine = 0.81f;
  SnowPeak(s, aoraki);
  // The valley floor at the mountain's foot: grey moraine and the glacier's snout.
  s.Fill(s.Far(s.Front(Hex(0x8A8A84)), 0.35f), [&](Mask& m) { m.Rect(0.2f, base - 0.025f, 0.8f, G + 0.002f); });
  s.Fill(s.Far(s.Lit(Hex(0xD8E0E4)), 0.3f), [&](Mask& m) { m.Poly(Smooth({{0.3f, base - 0.02f}, {0.5f, base - 0.03f}, {0.7f, base - 0.02f}, {0.6f, base - 0.005f}, {0.4f, base - 0.005f}}, 3)); });
  s.Mist(base - 0.02f, 0.03f, 0.35f);
  // The valley's walls: moraine ridges coming in from both sides, greener near.
  const Col moraine = Hex(0x6A6A52);
  // The two walls slope in from the sides and end at 0.42 and 0.58, so the valley stays open in
  // the middle and leads the eye to the peak.
  s.Fill(Paint::Vertical(0.74f, s.Far(s.Front(moraine), 0.35f), G + 0.02f, s.Far(s.Front(moraine), 0.1f)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, 0.7f}, {0.08f, 0.74f}, {0.22f, 0.86f}, {0.34f, 0.96f}, {0.42f, G + 0.005f}, {-0.05f, G + 0.02f}}, 4));
    m.Poly(Smooth({{1.05f, 0.66f}, {0.92f, 0.72f}, {0.78f, 0.86f}, {0.66f, 0.96f}, {0.58f, G + 0.005f}, {1.05f, G + 0.02f}}, 4));
  });
  // The bright strip repeats the first five points of the left wall and returns a little lower. If
  // that wall is changed, these points have to be changed with it.
  s.Fill(s.Lit(moraine), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, 0.7f}, {0.08f, 0.74f}, {0.22f, 0.86f}, {0.34f, 0.96f}, {0.42f, G + 0.005f}, {0.3f, G}, {0.12f, 0.84f}, {-0.05f, 0.78f}}, 4));
  }, 0.55f);
  // Hooker Lake, milky with rock flour, icebergs afloat.
  s.Water(G, Hex(0x8AB4B8), 0.5f, G + 0.13f);
  const Col ice = Hex(0xEAF4F6);
  for (int i = 0; i < 6; ++i) {
    const float x = 0.16f + 0.13f * static_cast<float>(i) + s.rng.Range(-0.03f, 0.03f), y = G + 0.03f + 0.015f * static_cast<float>(i % 3);
    // Size and height use the same remainder of i, so the lowest icebergs, which are nearer, are
    // also the largest: 0.015, 0.025 and 0.035 on either side.
    const float w = 0.015f + 0.01f * static_cast<float>(i % 3);
    s.Fill(s.Lit(ice), [&](Mask& m) { m.Poly({{x - w, y}, {x - w * 0.7f, y - w * 0.5f}, {x + w * 0.2f, y - w * 0.8f}, {x + w, y}}); });
    // The shaded face shares the berg's highest point and its right foot with the white shape
    // before it, so the two meet without a gap.
    s.Fill(s.Shade(Hex(0x9AD0DA)), [&](Mask& m) { m.Poly({{x + w * 0.2f, y - w * 0.8f}, {x + w, y}, {x + w * 0.1f, y}}); });
  }
  // The moraine shore, then golden tussock in large calm shapes, the boardwalk leading in.
  const float shore = G + 0.13f;
  Land(s, shore, Hex(0x9A9484), Hex(0x8A8474), shore + 0.02f);
  Land(s, shore + 0.02f, Hex(0xC8A860), Hex(0xA88A4A));
  const Col tussock = Hex(0xD8B868);
  s.Fill(s.Lit(tussock), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, shore + 0.08f}, {0.2f, shore + 0.06f}, {0.4f, shore + 0.1f}, {0.3f, shore + 0.16f}, {-0.05f, shore + 0.2f}}, 4));
    m.Poly(Smooth({{1.05f, shore + 0.12f}, {0.75f, shore + 0.1f}, {0.6f, shore + 0.16f}, {0.8f, shore + 0.24f}, {1.05f, shore + 0.26f}}, 4));
  }, 0.7f);
  const Col wood = Hex(0x8A6A4A);
  Pts walk = Smooth({{0.5f, shore + 0.01f}, {0.46f, shore + 0.08f}, {0.56f, shore + 0.22f}, {0.44f, shore + 0.45f}, {0.5f, s.A + 0.05f}}, 8);
  s.Fill(s.Front(wood), [&](Mask& m) {
    for (size_t i = 0; i + 1 < walk.size(); ++i) {
      // t is 0 at the shore and 1 at s.A. The width grows with it from 0.006 to 0.106, which makes
      // the boards run towards the viewer.
      const float t = (walk[i].y - shore) / (s.A - shore);
      m.Line(walk[i], walk[i + 1], 0.006f + 0.1f * t);
    }
  });
  s.Fill(s.Lit(wood), [&](Mask& m) {
    for (size_t i = 0; i + 1 < walk.size(); ++i) {
      const float t = (walk[i].y - shore) / (s.A - shore);
      // The lit surface is narrower than the dark one beneath and shifted left by up to 0.01, so a
      // dark edge shows, broader on the right, like the side of the planks.
      m.Line({walk[i].x - 0.01f * t, walk[i].y}, {walk[i + 1].x - 0.01f * t, walk[i + 1].y}, 0.003f + 0.07f * t);
    }
  }, 0.6f);
  // Two walkers on the boardwalk, lupins at the side.
  for (int k = 0; k < 2; ++k) {
    // The two walkers stand 0.025 apart and the second is slightly lower. At h = 0.03 they are
    // only a few simple shapes, meant to show how large the mountain is.
    const float x = 0.47f + 0.025f * static_cast<float>(k), y = shore + 0.1f + 0.008f * static_cast<float>(k), h = 0.03f;
    s.Fill(s.Front(k ? s.pal.accent2 : s.pal.accent), [&](Mask& m) { m.Rect(x - h * 0.15f, y - h * 0.8f, x + h * 0.15f, y - h * 0.3f); m.Circle(x, y - h * 0.9f, h * 0.12f); m.Rect(x - h * 0.12f, y - h * 0.3f, x + h * 0.12f, y); });
  }
  const Col lupins[] = {Hex(0x8A5AC8), Hex(0xE86AA8), Hex(0x5A7AD8)};
  for (int i = 0; i < 14; ++i) {
    // The first seven flowers start at the left edge and run inwards to 0.23, the other seven
    // mirror them from 0.98 to 0.77. The middle stays free for the boardwalk.
    const float x = i < 7 ? 0.02f + 0.035f * static_cast<float>(i) : 0.98f - 0.035f * static_cast<float>(i - 7);
    // Multiplying by 5 and taking the remainder of 7 visits 0, 5, 3, 1, 6, 4, 2, so the flowers
    // stand at seven different heights without a visible slope and without random draws.
    const float y = s.A - 0.05f - 0.1f * static_cast<float>((i * 5) % 7) / 7.f, h = 0.1f + 0.04f * static_cast<float>(i % 3);
    s.Fill(s.Front(Hex(0x5A7A44)), [&](Mask& m) { m.Line({x, y}, {x, y - h}, 0.004f); });
    s.Fill(s.Lit(lupins[i % 3]), [&](Mask& m) { m.Poly(Smooth({{x - h * 0.12f, y - h * 0.45f}, {x - h * 0.1f, y - h * 0.85f}, {x, y - h * 1.1f}, {x + h * 0.1f, y - h * 0.85f}, {x + h * 0.12f, y - h * 0.45f}}, 3)); });
  }
}

// ---- Singapore ------------------------------------------------------------------------------

void MarinaBaySands(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.05f, 0.16f, 0.55f, true, 0.03f, 0.06f);
  const Col glass = Hex(0x9AA8C0);
  // Three towers leaning together, the ship-shaped SkyPark across their tops.
  const float base = G + 0.03f, top = G - 0.38f;
  // The towers differ only in x. Each narrows upwards from 0.11 to 0.08, with a lighter strip
  // along its right side and the windows painted last.
  for (float x : {0.3f, 0.5f, 0.7f}) {
    s.Fill(s.Body(glass, top, base), [&](Mask& m) { m.Poly({{x - 0.06f, base}, {x + 0.05f, base}, {x + 0.04f, top}, {x - 0.04f, top}}); });
    s.Fill(s.Lit(glass), [&](Mask& m) { m.Poly({{x + 0.01f, base}, {x + 0.05f, base}, {x + 0.04f, top}, {x + 0.008f, top}}); }, 0.5f);
    WindowGrid(s, x - 0.04f, top + 0.02f, x + 0.04f, base - 0.01f, 5, 24, 0.3f, false, 0.7f);
  }
  // The platform is painted after the towers and covers their tops. It runs from 0.2 to 0.86 while
  // the towers end at 0.74, so it juts out much further on the right.
  s.Fill(s.Body(glass, top - 0.04f, top), [&](Mask& m) { m.Poly(Smooth({{0.2f, top - 0.01f}, {0.25f, top - 0.04f}, {0.78f, top - 0.04f}, {0.86f, top - 0.025f}, {0.84f, top}, {0.22f, top}}, 3)); });
  s.Fill(s.Lit(Hex(0x5AC0E8)), [&](Mask& m) { m.Rect(0.26f, top - 0.042f, 0.76f, top - 0.035f); });
  s.Glow(Hex(0x6AE8FF), 0.4f, [&](Mask& m) { m.Ellipse(0.52f, top - 0.03f, 0.3f, 0.02f, false, 0.02f); });
  // The ArtScience Museum's lotus, the bay, the light show's beams.
  s.Fill(s.Lit(Hex(0xF2F0EA)), [&](Mask& m) { for (int k = 0; k < 5; ++k) { const float x = 0.1f + 0.025f * k; m.Poly(Smooth({{x - 0.015f, base + 0.02f}, {x - 0.01f, base - 0.04f - 0.01f * (k % 3)}, {x + 0.01f, base + 0.02f}}, 3)); } });
  // Five beams spread from one point at the middle tower's top to the upper edge, alternating two
  // colours. They end at -0.05, outside the picture, so their cut ends are not seen.
  for (int i = 0; i < 5; ++i) s.Glow(i % 2 ? Hex(0x6AFF9A) : Hex(0xFF6AD8), 0.18f, [&](Mask& m) { m.Poly({{0.5f, top}, {0.1f + 0.2f * i, -0.05f}, {0.13f + 0.2f * i, -0.05f}}); });
  s.Water(base, Hex(0x1E2A5A), 0.5f);
  Lights(s, {{-0.02f, base + 0.002f}, {1.02f, base + 0.002f}}, 20, Hex(0xFFD08A), 0.002f);
}

void GardensByTheBay(Scene& s) {
  const float G = s.G;
  Skyline(s, 0.6f, 1.02f, G - 0.02f, 0.1f, 0.2f, 0.55f, true, 0.03f, 0.06f);
  // The Supertrees: trunks of steel lattice, canopies lit purple and gold, the skyway between.
  const float trees[][2] = {{0.14f, 0.36f}, {0.32f, 0.46f}, {0.5f, 0.52f}, {0.68f, 0.42f}, {0.86f, 0.32f}, {0.24f, 0.28f}, {0.6f, 0.3f}};
  for (const auto& t : trees) {
    // A tree is given by its x and its height h. The trunk takes up 0.8 h and the ribs open above
    // it, so one number scales trunk, crown and lamps.
    const float x = t[0], h = t[1], base = G + 0.08f;
    s.Fill(s.Body(Hex(0x6A5A8A), base - h, base), [&](Mask& m) { m.Poly({{x - 0.02f, base}, {x + 0.02f, base}, {x + 0.008f, base - h * 0.8f}, {x - 0.008f, base - h * 0.8f}}); });
    // Seven ribs leave the trunk close together, 0.004 apart, and end 0.026 apart, which spreads
    // the crown to about 0.16. They start at 0.75 h, inside the trunk, so no gap shows.
    s.Fill(s.Front(Hex(0x8A7AAA)), [&](Mask& m) { for (int k = -3; k <= 3; ++k) m.Polyline(Smooth({{x + k * 0.004f, base - h * 0.75f}, {x + k * 0.015f, base - h * 0.88f}, {x + k * 0.026f, base - h}}, 3), 0.002f); });
    s.Glow(Hex(0xC85AE8), 0.6f, [&](Mask& m) { m.Ellipse(x, base - h, 0.07f, 0.025f, false, 0.03f); });
    s.Fill(s.Lit(Hex(0xE8A0F0)), [&](Mask& m) { m.Ellipse(x, base - h, 0.05f, 0.01f); });
    Lights(s, {{x - 0.008f, base - h * 0.8f}, {x - 0.02f, base}}, 8, Hex(0xFFB0F0), 0.002f);
  }
  // The walkway hangs between the trees at 0.32 and 0.5; its ends repeat their x. At G - 0.23 it
  // meets both below their crowns. The lamps after it follow the same curve, 0.005 higher.
  s.Fill(s.Front(Hex(0x4A4A6A)), [&](Mask& m) { m.Polyline(Smooth({{0.32f, G - 0.23f}, {0.41f, G - 0.21f}, {0.5f, G - 0.23f}}, 4), 0.005f); });
  Lights(s, Smooth({{0.32f, G - 0.235f}, {0.41f, G - 0.215f}, {0.5f, G - 0.235f}}, 4), 10, Hex(0xFFF0C0), 0.002f);
  // The domes of the conservatories, the lake.
  for (float x : {0.2f, 0.75f}) s.Fill(s.Far(s.Lit(Hex(0x8AA8C8)), 0.2f), [&](Mask& m) { m.Poly(Arc(x, G + 0.1f, 0.12f, 0.06f, 0, kPi, 24)); });
  s.Water(G + 0.1f, Hex(0x1E2A5A), 0.7f);
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A - 0.02f, 0.14f, 0.22f, Hex(0x1E3A2A), 0.0f);
}

void Merlion(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G - 0.02f, 0.08f, 0.3f, 0.5f, false, 0.03f, 0.07f);
  s.Water(G, Hex(0x2A7AA8), 0.5f);
  const Col white = Hex(0xF2F0EA);
  const float x = 0.42f, base = G + 0.06f;
  // The plinth, the fish body with its scales, the lion's head and mane, the jet of water.
  Box(s, x - 0.14f, x + 0.14f, base - 0.04f, base + 0.02f, Hex(0xB8B0A0), 0.015f);
  // The body and the tail fin at its left are two outlines in one fill, so they join without a
  // line. The lower edge is at base - 0.04, the top of the plinth.
  s.Fill(s.Body(white, base - 0.3f, base - 0.04f), [&](Mask& m) {
    m.Poly(Smooth({{x - 0.08f, base - 0.04f}, {x - 0.1f, base - 0.1f}, {x - 0.06f, base - 0.2f}, {x + 0.02f, base - 0.26f}, {x + 0.09f, base - 0.24f}, {x + 0.1f, base - 0.14f}, {x + 0.06f, base - 0.04f}}, 4));
    m.Poly(Smooth({{x - 0.1f, base - 0.06f}, {x - 0.16f, base - 0.1f}, {x - 0.18f, base - 0.04f}, {x - 0.12f, base - 0.04f}}, 3));
  });
  // Twenty scales in four rows of five: i % 5 gives the column and i / 5, a whole-number division,
  // the row. The angles from pi to twice pi draw the lower half of each ellipse, which gives
  // hanging curves.
  s.Fill(s.Shade(white), [&](Mask& m) { for (int i = 0; i < 20; ++i) m.Polyline(Arc(x - 0.05f + 0.025f * (i % 5), base - 0.06f - 0.035f * (i / 5), 0.012f, 0.008f, kPi, 2 * kPi, 6), 0.0015f); }, 0.6f);
  // The head has its own centre, placed from the body. Mane, eye, mouth and water jet are measured
  // from it, so it can be moved without taking them apart.
  const float hx = x + 0.07f, hy = base - 0.3f;
  s.Fill(s.Body(white, hy - 0.08f, hy + 0.06f), [&](Mask& m) {
    m.Poly(Smooth({{hx - 0.06f, hy + 0.06f}, {hx - 0.08f, hy - 0.02f}, {hx - 0.04f, hy - 0.08f}, {hx + 0.04f, hy - 0.06f}, {hx + 0.07f, hy}, {hx + 0.06f, hy + 0.05f}}, 4));
  });
  s.Fill(s.Shade(white), [&](Mask& m) { for (int i = 0; i < 8; ++i) m.Polyline(Smooth({{hx - 0.06f + 0.012f * i, hy - 0.07f}, {hx - 0.07f + 0.012f * i, hy}, {hx - 0.06f + 0.012f * i, hy + 0.05f}}, 3), 0.003f); }, 0.5f);
  s.Fill(s.Dark(white), [&](Mask& m) { m.Circle(hx + 0.03f, hy - 0.03f, 0.006f); m.Ellipse(hx + 0.065f, hy + 0.01f, 0.012f, 0.008f); });
  // The jet starts at the mouth, rises a little and falls in an arc to base + 0.05. The spray on
  // the next line is set at the same end point and has to move with it.
  s.Fill(s.Lit(Hex(0xE8F6FF)), [&](Mask& m) { m.Polyline(Smooth({{hx + 0.07f, hy + 0.01f}, {hx + 0.2f, hy - 0.02f}, {hx + 0.32f, hy + 0.08f}, {hx + 0.38f, base + 0.05f}}, 6), 0.012f); });
  Spray(s, hx + 0.38f, base + 0.05f, 0.05f, 0.02f, 0.7f);
  // The promenade, a bumboat on the river.
  s.Fill(s.Front(Hex(0xB8B0A0)), [&](Mask& m) { m.Rect(-0.02f, s.A - 0.14f, 1.02f, s.A + 0.01f); });
  Paving(s, s.A - 0.14f, Hex(0xC8C0B0));
  BoatAt(s, Boat::Motor, 0.8f, G + 0.25f, 0.12f, Hex(0xC8403A));
}

void SingaporeFlyer(Scene& s) {
  const float G = s.G;
  Skyline(s, 0.5f, 1.02f, G - 0.02f, 0.1f, 0.3f, 0.5f, false, 0.03f, 0.07f);
  // The great wheel: its rim, the spokes, the capsules, on its legs.
  const float cx = 0.38f, cy = G - 0.3f, r = 0.3f;
  const Col steel = Hex(0xE8ECF2);
  s.Fill(s.Front(steel), [&](Mask& m) {
    m.Polyline(Arc(cx, cy, r, r, 0, 2 * kPi, 80), 0.006f);
    m.Polyline(Arc(cx, cy, r * 0.96f, r * 0.96f, 0, 2 * kPi, 80), 0.003f);
    // The spokes divide the circle into 28 equal angles of about 12.9 degrees and end at the inner
    // rim, 0.96 r.
    for (int i = 0; i < 28; ++i) { const float a = 2 * kPi * i / 28; m.Line({cx, cy}, {cx + r * 0.96f * std::cos(a), cy - r * 0.96f * std::sin(a)}, 0.0012f); }
    m.Circle(cx, cy, 0.012f);
    m.Line({cx, cy}, {cx - 0.12f, G + 0.04f}, 0.01f);
    m.Line({cx, cy}, {cx + 0.12f, G + 0.04f}, 0.01f);
  });
  for (int i = 0; i < 28; ++i) {
    // The capsules use the same 28 angles as the spokes, so each hangs at the end of one. At 1.04
    // r they sit just outside the rim; a new count has to be set in both loops.
    const float a = 2 * kPi * i / 28;
    const P p{cx + r * 1.04f * std::cos(a), cy - r * 1.04f * std::sin(a)};
    s.Fill(s.Lit(Hex(0xC8E0F0)), [&](Mask& m) { m.Ellipse(p.x, p.y, 0.014f, 0.009f); });
  }
  // The terminal building, the bay, the Helix bridge's curves.
  Box(s, 0.15f, 0.62f, G - 0.02f, G + 0.04f, Hex(0xD8D4CC), 0.01f);
  // The water is painted after the building, whose lower edge and the feet of the wheel's legs are
  // at the same G + 0.04, so they all end at the shore.
  s.Water(G + 0.04f, Hex(0x2A7AA8), 0.5f);
  s.Fill(s.Front(steel), [&](Mask& m) {
    // Two sine curves half a wave apart cross again and again and look like a twisted pair. They
    // swing 0.02 about G + 0.2, with the bridge's deck painted over them at G + 0.215.
    for (int k = 0; k < 2; ++k) { Pts helix; for (int i = 0; i <= 40; ++i) { const float t = i / 40.f; helix.push_back({-0.05f + 1.1f * t, G + 0.2f + 0.02f * std::sin(t * 24 + k * kPi)}); } m.Polyline(helix, 0.003f); }
    m.Rect(-0.05f, G + 0.215f, 1.05f, G + 0.225f);
  });
  Lawn(s, s.A - 0.12f, Hex(0x6AA858));
  Forest(s, Tree::Palm, -0.05f, 1.05f, s.A - 0.05f, 0.16f, 0.22f, Hex(0x3E7A44), 0.0f, 2.0f);
}

}  // namespace

// The only way in to the drawings above, which are private to this file: one that is not entered
// here is never used. The key must equal the landmark's file name exactly, as DrawingFor looks it
// up by that; a name that is not found gets the plain town.
void AddAfricaOceania(Drawings& d) {
  // Each entry holds the scene's look first and then the function that paints it. The look goes to
  // the scene before the function runs, so heights taken from the scene inside a drawing should be
  // checked again when its row is changed. A key entered twice keeps the later entry.
  d["sydney_opera_house"] = {{Time::Noon, 0.25f, 0.14f, 0.6f, 2, 0.2f}, SydneyOperaHouse};
  d["sydney_harbour_bridge"] = {{Time::Night, 0.8f, 0.16f, 0.62f, 1, 0.2f}, SydneyHarbourBridge};
  d["uluru"] = {{Time::Golden, 0.2f, 0.3f, 0.6f, 1, 0.3f}, Uluru};
  d["great_barrier_reef"] = {{Time::Noon, 0.8f, 0.12f, 0.42f, 2, 0.1f}, GreatBarrierReef};
  d["maasai_mara"] = {{Time::Golden, 0.22f, 0.22f, 0.56f, 1, 0.4f}, MaasaiMara};
  d["mount_kenya"] = {{Time::Morning, 0.8f, 0.13f, 0.56f, 2, 0.3f}, MountKenya};
  d["lake_nakuru"] = {{Time::Morning, 0.22f, 0.15f, 0.5f, 1, 0.4f}, LakeNakuru};
  d["fort_jesus"] = {{Time::Noon, 0.8f, 0.12f, 0.58f, 2, 0.2f}, FortJesus};
  d["kilimanjaro"] = {{Time::Golden, 0.2f, 0.18f, 0.56f, 1, 0.4f}, Kilimanjaro};
  d["serengeti"] = {{Time::Golden, 0.8f, 0.2f, 0.56f, 2, 0.4f}, Serengeti};
  d["ngorongoro"] = {{Time::Morning, 0.22f, 0.14f, 0.5f, 2, 0.4f}, Ngorongoro};
  d["stone_town"] = {{Time::Night, 0.8f, 0.13f, 0.6f, 1, 0.2f}, StoneTown};
  d["table_mountain"] = {{Time::Morning, 0.8f, 0.13f, 0.58f, 1, 0.3f}, TableMountain};
  d["cape_of_good_hope"] = {{Time::Morning, 0.22f, 0.14f, 0.52f, 2, 0.3f}, CapeOfGoodHope};
  d["kruger_park"] = {{Time::Golden, 0.8f, 0.2f, 0.5f, 1, 0.4f}, KrugerPark};
  d["blyde_river_canyon"] = {{Time::Morning, 0.8f, 0.13f, 0.54f, 2, 0.4f}, BlydeRiverCanyon};
  d["milford_sound"] = {{Time::Morning, 0.8f, 0.12f, 0.58f, 2, 0.4f}, MilfordSound};
  d["sky_tower"] = {{Time::Night, 0.22f, 0.13f, 0.62f, 1, 0.2f}, SkyTower};
  d["hobbiton"] = {{Time::Golden, 0.8f, 0.16f, 0.5f, 2, 0.3f}, Hobbiton};
  d["aoraki"] = {{Time::Morning, 0.22f, 0.12f, 0.56f, 1, 0.3f}, Aoraki};
  d["marina_bay_sands"] = {{Time::Night, 0.8f, 0.12f, 0.62f, 1, 0.2f}, MarinaBaySands};
  d["gardens_by_the_bay"] = {{Time::Night, 0.22f, 0.13f, 0.6f, 1, 0.2f}, GardensByTheBay};
  d["merlion"] = {{Time::Morning, 0.22f, 0.13f, 0.58f, 2, 0.3f}, Merlion};
  d["singapore_flyer"] = {{Time::Noon, 0.8f, 0.12f, 0.6f, 2, 0.2f}, SingaporeFlyer};
}

}  // namespace wf::levelgen::paint
