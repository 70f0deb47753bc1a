// Australia, New Zealand, Kenya, Tanzania and South Africa.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// One shell of the Opera House: a pointed sail from its base (x0..x1 on y) up to the tip,
// its outer face lit and its hollow in shadow, tiled in fine lines.
void Shell(Scene& s, float x0, float x1, float y, P tip, bool facingLeft) {
  const Col tile = Hex(0xF6F2E8), shade = Hex(0xD8D2C4);
  const float bx = facingLeft ? x1 : x0, fx = facingLeft ? x0 : x1;
  // The back edge bows out, the front edge curves in to the tip.
  const Pts outer = Smooth({{bx, y}, {bx + (tip.x - bx) * 0.3f, y - (y - tip.y) * 0.55f}, {tip.x + (bx - tip.x) * 0.25f, tip.y + (y - tip.y) * 0.15f}, tip}, 6);
  const Pts front = Smooth({tip, {tip.x + (fx - tip.x) * 0.55f, tip.y + (y - tip.y) * 0.55f}, {fx, y}}, 6);
  Pts sail = outer;
  sail.insert(sail.end(), front.begin() + 1, front.end());
  s.Fill(s.Lit(tile), [&](Mask& m) { m.Poly(sail); });
  // The hollow under the front edge.
  Pts hollow = front;
  hollow.push_back({fx + (bx - fx) * 0.18f, y});
  hollow.push_back({tip.x + (bx - tip.x) * 0.12f + (fx - tip.x) * 0.1f, tip.y + (y - tip.y) * 0.25f});
  s.Fill(Paint::Vertical(tip.y, s.Shade(shade), y, s.Front(shade)), [&](Mask& m) { m.Poly(hollow); });
  Mask& lines = s.Borrow();
  for (int i = 1; i < 7; ++i) {
    const float t = static_cast<float>(i) / 7;
    lines.Line(tip, {bx + (fx - bx) * t * 0.8f, y}, 0.0012f);
  }
  Mask& shape = s.Borrow();
  shape.Poly(sail);
  lines.Within(shape);
  s.canvas.Fill(lines, Paint::Flat(s.Shade(tile)), 0.35f);
  s.Release();
  s.Release();
}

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
    for (int i = 0; i < 4; ++i) m.Rect(0.08f - i * 0.01f, G - 0.05f + 0.02f * i, 0.94f + i * 0.01f, G - 0.047f + 0.02f * i);
  });
  // The glass walls, then the shells: the concert hall, the theatre, the restaurant.
  s.Fill(s.Dark(Hex(0x8A6A50)), [&](Mask& m) {
    m.Rect(0.12f, G - 0.1f, 0.9f, G - 0.05f);
  });
  const float y = G - 0.05f;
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
      const float x = 0.33f + 0.028f * i, h = 0.03f + 0.012f * (i % 3);
      m.Tri({x, G - 0.004f}, {x + 0.03f, G - 0.004f}, {x + 0.03f, G - 0.004f - h});
    }
    m.Rect(0.31f, G - 0.008f, 0.5f, G);
  });
  s.Water(G, Hex(0x2A4A78), 0.7f);
  const Col steel = Hex(0x8E98A4), granite = Hex(0xC8B8A0);
  const float deck = G - 0.08f, crown = G - 0.36f, x0 = 0.14f, x1 = 0.86f;
  // The arch: top and bottom chords, and the truss between them.
  auto chord = [&](float lift, float ends) {
    Pts p;
    for (int i = 0; i <= 40; ++i) {
      const float t = static_cast<float>(i) / 40, x = x0 + (x1 - x0) * t;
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
  for (size_t i = 0; i + 1 < top.size(); ++i) {
    arch.Line(top[i], bottom[i + 1], 0.003f);
    arch.Line(bottom[i], top[i + 1], 0.003f);
    arch.Line(top[i], bottom[i], 0.0025f);
  }
  s.canvas.Fill(arch, s.Body(steel, crown, deck + 0.05f));
  s.Release();
  // Hangers down to the deck, the deck itself.
  s.Fill(s.Front(steel), [&](Mask& m) {
    for (size_t i = 4; i + 4 < bottom.size(); i += 2)
      if (bottom[i].y < deck) m.Line(bottom[i], {bottom[i].x, deck}, 0.002f);
    m.Rect(-0.05f, deck - 0.004f, 1.05f, deck + 0.018f);
  });
  // The granite pylons at either end.
  for (float px : {x0 - 0.03f, x1 + 0.03f}) {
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
    const float x = 0.05f + 0.86f * static_cast<float>(i) / 26 + s.rng.Range(-0.01f, 0.01f);
    Pts line = Jagged({x, G - 0.25f}, {x + s.rng.Range(-0.02f, 0.02f), G + 0.01f}, 0.04f, 3, s.rng);
    furrows.Polyline(line, s.rng.Range(0.003f, 0.008f));
  }
  furrows.Within(shape);
  s.canvas.Fill(furrows, Paint::Flat(s.Shade(red)), 0.55f);
  // The face turned away from the sun.
  furrows.Clear();
  furrows.Poly(rock);
  furrows.Ellipse(s.lightX > 0 ? 0.62f : 0.38f, G - 0.02f, 0.5f, 0.26f, true);
  s.canvas.Fill(furrows, Paint::Flat(s.Shade(red)), 0.5f);
  furrows.Clear();
  // Caves low on the face.
  for (int i = 0; i < 6; ++i) furrows.Ellipse(0.15f + 0.13f * i, G - s.rng.Range(0.02f, 0.06f), 0.012f, 0.007f);
  furrows.Within(shape);
  s.canvas.Fill(furrows, Paint::Flat(s.Dark(red)), 0.7f);
  s.Release();
  s.Release();
  // Red sand, spinifex and desert oaks.
  Land(s, G, Hex(0xD8804A), Hex(0xC0603A));
  s.Fill(s.Front(Hex(0xE89A5E)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G + 0.12f}, {0.4f, G + 0.09f}, {1.05f, G + 0.14f}, {1.05f, G + 0.2f}, {-0.05f, G + 0.2f}}, 4));
  }, 0.6f);
  Tufts(s, -0.02f, 1.02f, G + 0.04f, 0.02f, Hex(0x9A9A58), 0.3f);
  Tufts(s, -0.02f, 1.02f, G + 0.16f, 0.04f, Hex(0x8A9450), 0.1f);
  TreeAt(s, Tree::Poplar, 0.12f, G + 0.2f, 0.18f, Hex(0x5E6A40));
  TreeAt(s, Tree::Poplar, 0.86f, G + 0.24f, 0.22f, Hex(0x5E6A40));
  Tufts(s, -0.02f, 1.02f, G + 0.38f, 0.07f, Hex(0xA8A060), 0.0f);
  Birds(s, 0.6f, G - 0.4f, 3, 0.014f);
}

void GreatBarrierReef(Scene& s) {
  const float G = s.G;  // the water line
  // A coral cay with palms on the horizon, a yacht.
  s.Fill(s.Lit(Hex(0xF2E6C8)), [&](Mask& m) { m.Ellipse(0.7f, G, 0.16f, 0.015f); });
  TreeAt(s, Tree::Palm, 0.66f, G - 0.008f, 0.09f, Hex(0x3E8A4E));
  TreeAt(s, Tree::Palm, 0.74f, G - 0.008f, 0.07f, Hex(0x3E8A4E));
  BoatAt(s, Boat::Sail, 0.25f, G - 0.002f, 0.09f, Hex(0xF2F2F0));
  // Under the surface: clear water, deeper down darker, light falling in.
  const float surf = G + 0.015f;
  s.Fill(Paint::Vertical(G, Hex(0x7ED8E0), surf, Hex(0x5CC8D8)), [&](Mask& m) { m.Rect(-0.01f, G, 1.01f, surf); });
  s.Fill(Paint::Vertical(surf, Hex(0x2EB8CC), s.A, Hex(0x0E5A8A)), [&](Mask& m) { m.Rect(-0.01f, surf, 1.01f, s.A + 0.01f); });
  s.Fill(Hex(0xE8FAFC), [&](Mask& m) {
    for (int i = 0; i < 30; ++i) m.Ellipse(s.rng.Uniform(), surf + s.rng.Range(0.0f, 0.01f), s.rng.Range(0.02f, 0.06f), 0.0025f);
  }, 0.6f);
  s.Glow(Hex(0xC8F4FF), 0.16f, [&](Mask& m) {
    for (int i = 0; i < 6; ++i) {
      const float x = 0.1f + 0.16f * i;
      m.Poly({{x - 0.02f, surf}, {x + 0.03f, surf}, {x + 0.2f, s.A}, {x + 0.08f, s.A}});
    }
  });
  // Coral: table corals, brain corals, branches and fans in the reef's colours.
  const float floor = s.A - 0.12f;
  s.Fill(Hex(0xE8D8A8), [&](Mask& m) { m.Poly(Smooth({{-0.05f, floor + 0.04f}, {0.3f, floor}, {0.6f, floor + 0.03f}, {1.05f, floor - 0.01f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4)); });
  auto branch = [&](float x, float y, float h, Col c) {
    s.Fill(c, [&](Mask& m) {
      for (int k = 0; k < 7; ++k) {
        const float a = kPi * (0.2f + 0.6f * static_cast<float>(k) / 6);
        const P mid{x + std::cos(a) * h * 0.35f, y - std::sin(a) * h * 0.5f};
        m.Polyline({{x, y}, mid, {mid.x + std::cos(a) * h * 0.25f, mid.y - h * 0.4f}}, h * 0.07f);
        m.Circle(mid.x + std::cos(a) * h * 0.25f, mid.y - h * 0.4f, h * 0.05f);
      }
    });
  };
  auto brain = [&](float x, float y, float r, Col c) {
    s.Fill(Paint::Radial({x - r * 0.3f, y - r * 0.6f}, r * 1.3f, Mix(c, Hex(0xFFFFFF), 0.25f), Scale(c, 0.7f)), [&](Mask& m) { m.Poly(Arc(x, y, r, r * 0.8f, 0, kPi, 24)); });
    s.Fill(Scale(c, 0.65f), [&](Mask& m) {
      for (int k = 1; k < 4; ++k) m.Polyline(Arc(x, y, r * (1 - 0.22f * k), r * 0.8f * (1 - 0.22f * k), 0.2f, kPi - 0.2f, 14), r * 0.05f);
    });
  };
  auto fan = [&](float x, float y, float h, Col c) {
    s.Fill(c, [&](Mask& m) {
      m.Line({x, y}, {x, y - h * 0.3f}, h * 0.04f);
      for (int k = 0; k < 9; ++k) {
        const float a = kPi * (0.15f + 0.7f * static_cast<float>(k) / 8);
        m.Line({x, y - h * 0.25f}, {x + std::cos(a) * h * 0.5f, y - h * 0.3f - std::sin(a) * h * 0.65f}, h * 0.02f);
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
    s.Fill(body, [&](Mask& m) {
      m.Ellipse(x, y, z, z * 0.5f);
      m.Tri({x - z * 0.8f, y}, {x - z * 1.4f, y - z * 0.45f}, {x - z * 1.4f, y + z * 0.45f});
    });
    if (stripes) s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Rect(x - z * 0.1f, y - z * 0.48f, x + z * 0.12f, y + z * 0.48f); m.Rect(x + z * 0.5f, y - z * 0.3f, x + z * 0.62f, y + z * 0.3f); }, 0.95f);
    s.Fill(Hex(0x10141C), [&](Mask& m) { m.Circle(x + z * 0.6f, y - z * 0.1f, z * 0.09f); });
  };
  fish(0.3f, floor - 0.12f, 0.025f, Hex(0xF07A2A), true);
  fish(0.38f, floor - 0.1f, 0.02f, Hex(0xF07A2A), true);
  for (int i = 0; i < 9; ++i) fish(0.55f + s.rng.Range(0.f, 0.3f), G + 0.22f + s.rng.Range(0.f, 0.16f), 0.014f, Hex(0x2A6AD8), false);
  const float tx = 0.3f, ty = G + 0.3f;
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

}  // namespace

void AddAfricaOceania(Drawings& d) {
  d["sydney_opera_house"] = {{Time::Noon, 0.25f, 0.14f, 0.6f, 2, 0.2f}, SydneyOperaHouse};
  d["sydney_harbour_bridge"] = {{Time::Night, 0.8f, 0.16f, 0.62f, 1, 0.2f}, SydneyHarbourBridge};
  d["uluru"] = {{Time::Golden, 0.2f, 0.3f, 0.6f, 1, 0.3f}, Uluru};
  d["great_barrier_reef"] = {{Time::Noon, 0.8f, 0.12f, 0.42f, 2, 0.1f}, GreatBarrierReef};
}

}  // namespace wf::levelgen::paint
