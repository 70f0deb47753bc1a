// The Americas: the United States, Canada, Mexico, Cuba, Colombia, Brazil, Peru, Chile and
// Argentina.
#include <cmath>

#include "tools/levelgen/paint_kit.h"

namespace wf::levelgen::paint {

namespace {

// Works back to front: each call paints over what earlier calls left, so the harbour comes before
// the island, the island before the pedestal and the pedestal before the statue. Heights are
// subtracted from G because y grows downward, so G - 0.29 lies above G - 0.1. The other painters
// here follow the same two rules.
void StatueOfLiberty(Scene& s) {
  const float G = s.G;
  // Manhattan far across the harbour.
  Skyline(s, 0.0f, 0.34f, G, 0.03f, 0.12f, 0.7f, true, 0.02f, 0.045f);
  // The skyline stops at 0.34 and starts again at 0.7, so open sky stays behind the pedestal,
  // which spans 0.4 to 0.6, and the statue above it. Widening either half brings buildings up
  // against the figure.
  Skyline(s, 0.7f, 1.0f, G, 0.02f, 0.08f, 0.75f, true, 0.02f, 0.05f);
  s.Water(G, Hex(0x4F86B8));
  // Liberty Island and the star fort.
  const Col granite = Hex(0xB8B0A2), copper = Hex(0x79BBA6);
  // The ellipse is centred at G + 0.01 with a half height of 0.03, so it spans G - 0.02 to G +
  // 0.04 and straddles the waterline. It has to follow the Water call, or the sea would cover its
  // lower part.
  s.Fill(s.Far(s.Front(Hex(0x6FA05A)), 0.1f), [&](Mask& m) { m.Ellipse(0.5f, G + 0.01f, 0.42f, 0.03f); });
  Forest(s, Tree::Round, 0.12f, 0.3f, G - 0.005f, 0.03f, 0.05f, Hex(0x5E9A50), 0.15f);
  Forest(s, Tree::Round, 0.7f, 0.88f, G - 0.005f, 0.03f, 0.05f, Hex(0x5E9A50), 0.15f);
  s.Fill(s.Body(granite, G - 0.05f, G), [&](Mask& m) {
    m.Poly({{0.26f, G}, {0.32f, G - 0.035f}, {0.4f, G - 0.04f}, {0.43f, G - 0.055f}, {0.57f, G - 0.055f}, {0.6f, G - 0.04f},
            {0.68f, G - 0.035f}, {0.74f, G}});
  });
  // The pedestal: a stepped base, the shaft with its loggias, the cornice.
  const float cx = 0.5f;
  // The pedestal is a stack whose numbers must agree: this box ends at G - 0.1 where the shaft
  // begins, the cornice overlaps the shaft's top by 0.005, and the last box runs from G - 0.262 to
  // G - 0.29. The statue's foot, y0, is that same G - 0.29, so a taller pedestal needs y0 moved
  // with it.
  Box(s, cx - 0.1f, cx + 0.1f, G - 0.1f, G - 0.05f, granite, 0.02f);
  Box(s, cx - 0.075f, cx + 0.075f, G - 0.25f, G - 0.1f, granite, 0.016f);
  Box(s, cx - 0.088f, cx + 0.088f, G - 0.262f, G - 0.245f, granite, 0.016f);
  Box(s, cx - 0.06f, cx + 0.06f, G - 0.29f, G - 0.262f, granite, 0.012f);
  s.Fill(s.Dark(granite), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) m.Rect(cx - 0.045f + 0.032f * i, G - 0.2f, cx - 0.027f + 0.032f * i, G - 0.16f);
  });
  // The statue: robe, raised arm with the torch, the tablet, the crown of rays.
  const float y0 = G - 0.29f;
  // The outline is listed once and kept, because the body fill and the shadow strip both need
  // exactly the same edge. It starts at the left foot, climbs to the shoulders at y0 - 0.3 and
  // comes down the right side; the closing edge is the hem on the pedestal.
  const Pts robe = Smooth({{cx - 0.055f, y0}, {cx - 0.062f, y0 - 0.06f}, {cx - 0.058f, y0 - 0.14f}, {cx - 0.05f, y0 - 0.22f},
                           {cx - 0.04f, y0 - 0.285f}, {cx - 0.014f, y0 - 0.3f}, {cx + 0.016f, y0 - 0.3f}, {cx + 0.042f, y0 - 0.28f},
                           {cx + 0.058f, y0 - 0.2f}, {cx + 0.056f, y0 - 0.12f}, {cx + 0.062f, y0 - 0.05f}, {cx + 0.058f, y0}},
                          4);
  s.Fill(s.Body(copper, y0 - 0.3f, y0), [&](Mask& m) { m.Poly(robe); });
  // The shaded side is the robe with everything left of cx + 0.012 cut away; the final true on
  // Rect makes it remove instead of add. The second mask, holding the whole robe, keeps the result
  // inside the outline. It is borrowed inside the callback and so must be released before the
  // callback ends.
  s.Fill(s.Side(copper, 1), [&](Mask& m) {
    Mask& body = s.Borrow();
    body.Poly(robe);
    m.Poly(robe);
    m.Rect(cx - 0.2f, y0 - 0.4f, cx + 0.012f, y0 + 0.01f, true);
    m.Within(body);
    s.Release();
  });
  s.Fill(s.Dark(copper), [&](Mask& m) {
    for (int i = 0; i < 6; ++i) {
      // Six folds spaced 0.016 apart run from cx - 0.04 to cx + 0.04, evenly about the middle.
      // They reach up to y0 - 0.21, short of the shoulders, which leaves room for the sash drawn
      // next.
      const float x = cx - 0.04f + 0.016f * i;
      m.Polyline(Smooth({{x, y0 - 0.005f}, {x + 0.006f, y0 - 0.08f}, {x - 0.004f, y0 - 0.16f}, {x + 0.002f, y0 - 0.21f}}, 4), 0.003f);
    }
    m.Polyline(Smooth({{cx - 0.05f, y0 - 0.2f}, {cx, y0 - 0.17f}, {cx + 0.05f, y0 - 0.22f}}, 4), 0.0035f);
  }, 0.5f);
  // Raised right arm and torch (on the viewer's left).
  s.Fill(s.Side(copper, -1), [&](Mask& m) {
    // The arm, hand, cup and flame are separate shapes stacked by hand: the arm ends near y0 -
    // 0.42, the hand runs to y0 - 0.445, the cup to y0 - 0.458 and the flame starts at y0 - 0.46.
    // Moving the arm alone would leave the torch floating, so shift all of them and the glow
    // together.
    m.Poly(Smooth({{cx - 0.042f, y0 - 0.27f}, {cx - 0.05f, y0 - 0.34f}, {cx - 0.062f, y0 - 0.42f}, {cx - 0.05f, y0 - 0.425f},
                   {cx - 0.036f, y0 - 0.35f}, {cx - 0.022f, y0 - 0.285f}},
                  3));
  });
  s.Fill(s.Front(copper), [&](Mask& m) {
    m.Poly({{cx - 0.062f, y0 - 0.42f}, {cx - 0.05f, y0 - 0.42f}, {cx - 0.052f, y0 - 0.445f}, {cx - 0.064f, y0 - 0.445f}});
    m.Poly({{cx - 0.072f, y0 - 0.445f}, {cx - 0.043f, y0 - 0.445f}, {cx - 0.048f, y0 - 0.458f}, {cx - 0.067f, y0 - 0.458f}});
  });
  const Col gold = Hex(0xF2C14E);
  // The glow goes on before the flame, so the flame keeps its hard edge on top of the halo.
  // Strength doubles from 0.4 to 0.8 when the scene is a night one.
  s.Glow(Hex(0xFFE2A0), s.night ? 0.8f : 0.4f, [&](Mask& m) { m.Ellipse(cx - 0.058f, y0 - 0.485f, 0.03f, 0.035f, false, 0.02f); });
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Poly(Smooth({{cx - 0.07f, y0 - 0.46f}, {cx - 0.074f, y0 - 0.48f}, {cx - 0.062f, y0 - 0.5f}, {cx - 0.058f, y0 - 0.515f},
                   {cx - 0.05f, y0 - 0.49f}, {cx - 0.046f, y0 - 0.46f}},
                  3));
  });
  // The tablet in the left arm.
  s.Fill(s.Lit(copper), [&](Mask& m) {
    m.Poly({{cx + 0.03f, y0 - 0.235f}, {cx + 0.052f, y0 - 0.245f}, {cx + 0.078f, y0 - 0.13f}, {cx + 0.056f, y0 - 0.12f}});
  });
  s.Fill(s.Shade(copper), [&](Mask& m) {
    m.Poly({{cx + 0.056f, y0 - 0.12f}, {cx + 0.078f, y0 - 0.13f}, {cx + 0.078f, y0 - 0.124f}, {cx + 0.058f, y0 - 0.114f}});
  });
  // Head and crown.
  s.Fill(s.Front(copper), [&](Mask& m) {
    m.Ellipse(cx, y0 - 0.318f, 0.017f, 0.021f);
    m.Rect(cx - 0.009f, y0 - 0.31f, cx + 0.009f, y0 - 0.295f);
  });
  s.Fill(s.Side(copper, 1), [&](Mask& m) { m.Ellipse(cx + 0.006f, y0 - 0.318f, 0.01f, 0.018f); });
  s.Fill(s.Lit(copper), [&](Mask& m) {
    m.Rect(cx - 0.019f, y0 - 0.336f, cx + 0.019f, y0 - 0.328f);
    for (int i = 0; i < 7; ++i) {
      // Seven rays fan out around straight up, 0.32 radians apart. For i = 3 the angle is a
      // quarter turn and the tip stands at y0 - 0.366; for i = 0 it is 0.96 radians to the right
      // of that, giving a tip near cx + 0.037, y0 - 0.352, and i = 6 mirrors it. The sine is
      // subtracted because up is a smaller y.
      const float a = kPi / 2 + (static_cast<float>(i) - 3) * 0.32f;
      const P base{cx + std::cos(a) * 0.012f, y0 - 0.334f - std::sin(a) * 0.006f};
      const P tip{cx + std::cos(a) * 0.045f, y0 - 0.334f - std::sin(a) * 0.032f};
      // Each ray is a triangle with a fixed base 0.006 wide, laid level whatever the ray's angle,
      // so the outer rays look slimmer than the middle one.
      m.Tri({base.x - 0.003f, base.y}, {base.x + 0.003f, base.y}, tip);
    }
  });
  // A ferry and gulls.
  BoatAt(s, Boat::Ferry, 0.22f, G + 0.2f, 0.12f, Hex(0xE8E2D4));
  Birds(s, 0.78f, G - 0.5f, 4, 0.012f);
}

// The order of the two Mist calls makes the depth: the first is laid down before the bridge and
// stays behind it, the second comes after and drifts across the feet of the towers. Merging them
// would lose one of the two effects.
void GoldenGateBridge(Scene& s) {
  const float G = s.G;
  // The Marin headlands behind, the city far on the right.
  Hills(s, G, 0.16f, 1.6f, 0.6f, Hex(0x9A9A6A), 0.55f);
  Hills(s, G, 0.09f, 2.3f, 2.1f, Hex(0x7E8C58), 0.3f, -0.05f, 0.55f);
  Skyline(s, 0.78f, 1.02f, G, 0.015f, 0.05f, 0.6f, false, 0.015f, 0.03f);
  s.Water(G, Hex(0x3E7EA8));
  const Col orange = Hex(0xC4412E);
  // Fog rolling in under the deck.
  s.Mist(G - 0.02f, 0.03f, 0.75f);
  // The tower positions 0.24 and 0.84 and the top G - 0.52 appear again in the loop below, which
  // adds the recesses and caps by the same numbers. Change them in both places, or the trim will
  // stand beside the towers.
  Suspension(s, {0.24f, 0.84f}, G - 0.07f, G - 0.52f, 0.075f, orange, -0.05f, 1.05f, 0.92f);
  // The towers' art deco recesses.
  for (float t : {0.24f, 0.84f}) {
    s.Fill(s.Shade(orange), [&](Mask& m) {
      // Stepping side from -1 to 1 by 2 visits just the two legs. For the tower at 0.24 the
      // recesses fall at 0.209 to 0.217 and 0.263 to 0.271.
      for (int side = -1; side <= 1; side += 2) {
        const float lx = t + side * 0.027f;
        m.Rect(lx - 0.004f, G - 0.5f, lx + 0.004f, G - 0.02f);
      }
    });
    // The cap is 0.08 wide and sits on G - 0.52, the tower top given to Suspension, rising 0.015
    // above it.
    s.Fill(s.Lit(orange), [&](Mask& m) { m.Rect(t - 0.04f, G - 0.535f, t + 0.04f, G - 0.52f); });
  }
  s.Mist(G + 0.01f, 0.025f, 0.6f);
  BoatAt(s, Boat::Sail, 0.58f, G + 0.12f, 0.07f, Hex(0xF2F2F0));
  Birds(s, 0.52f, G - 0.62f, 3, 0.012f);
}

// A butte or temple of the canyon: tiers of cliff and slope, different on each side, banded,
// the side away from the light in shadow.
void Butte(Scene& s, float x0, float x1, float base, float top, float depth, const std::vector<Col>& bands, int tiers) {
  const float h = base - top, w = x1 - x0;
  // Walks one flank from the base corner up to the top, moving inward by dir. A tier can move
  // inward by at most 0.11 of w, so with the four tiers used at most the two flanks take up to
  // 0.88 of the width and cannot cross. Five tiers could take more than all of it and fold the
  // outline.
  auto side = [&](float from, float dir) {
    Pts p;
    float x = from, y = base;
    p.push_back({x, y});
    for (int t = 0; t < tiers; ++t) {
      const float rise = h / static_cast<float>(tiers);
      // The cliff gets 45 to 70 percent of the tier's rise and the slope the remainder, so each
      // tier climbs exactly rise and both flanks end level at top. With h = 0.12 and three tiers,
      // rise is 0.04 and the cliff between 0.018 and 0.028.
      const float cliff = rise * s.rng.Range(0.45f, 0.7f);
      x += dir * w * s.rng.Range(0.005f, 0.02f);
      y -= cliff;
      p.push_back({x, y});
      x += dir * w * s.rng.Range(0.04f, 0.09f);
      y -= rise - cliff;
      p.push_back({x, y});
    }
    return p;
  };
  // The flanks come from two separate walks through s.rng, the left one first, which is why the
  // butte is not symmetrical. A draw added inside the lambda also shifts the numbers that later
  // shapes get.
  Pts left = side(x0, 1), right = side(x1, -1);
  Pts p = left;
  // A cap, slightly rounded, between the two tops.
  const float capL = left.back().x, capR = right.back().x;
  p.push_back({capL + (capR - capL) * 0.3f, top - h * 0.02f});
  p.push_back({capL + (capR - capL) * 0.7f, top - h * 0.01f});
  // The right flank was built from the ground up, so it is added in reverse. The outline then goes
  // up the left, over the cap and down the right, and closes along the base; added in its own
  // order it would cross itself.
  for (auto it = right.rbegin(); it != right.rend(); ++it) p.push_back(*it);
  // Only the combined outline is roughened; left and right keep their smooth corners and are used
  // again for the shadow. The small mismatch does not show, because the shadow is cut to the
  // roughened shape.
  p = JaggedPath(p, 0.04f, 3, s.rng);
  std::vector<Col> toned;
  // Haze is mixed into the colours once, before Strata lays them in bands, so one depth value
  // governs the whole butte and its shadow.
  for (const Col& c : bands) toned.push_back(s.Far(s.Front(c), depth));
  Strata(s, p, toned, top, base, 0.003f);
  // Shadow: the side away from the light and the foot of each cliff.
  Mask& shape = s.Borrow();
  shape.Poly(p);
  Mask& shade = s.Borrow();
  // A positive lightX puts the light on the right, so the left flank is the dark one. The rest of
  // the block works from away alone and needs no second test of the side.
  const Pts& away = s.lightX > 0 ? left : right;
  const float mid = (capL + capR) / 2;
  // The face turned from the light: a band along that side's steps, as wide as a third of
  // the butte.
  const float inward = (mid > away.front().x ? 1.f : -1.f) * w * 0.3f;
  Pts sh;
  for (const P& q : away) sh.push_back({q.x - inward * 0.3f, q.y});
  sh.push_back({away.back().x + inward, top - 0.01f});
  // The way back down runs along the same flank shifted inward, so the inner edge of the shadow
  // repeats the steps of the cliffs instead of cutting straight across them.
  for (auto it = away.rbegin(); it != away.rend(); ++it) sh.push_back({it->x + inward, it->y});
  shade.Poly(sh);
  shade.Within(shape);
  s.canvas.Fill(shade, Paint::Flat(s.Far(s.Dark(bands[bands.size() / 2]), depth * 0.9f)), 0.3f);
  s.Release();
  s.Release();
}

// Order carries the depth: rim, three rows of buttes, gorge and river, near slopes, the two big
// temples, and last the ledge in the corner. Most shapes draw on s.rng, so moving or adding one
// also changes the outline of those painted after it.
void GrandCanyon(Scene& s) {
  const float G = s.G;
  const std::vector<Col> rock{Hex(0xF0DDB4), Hex(0xE2A070), Hex(0xC9683F), Hex(0xB8543A), Hex(0xD89664), Hex(0xAE4C38),
                              Hex(0xC87A52)};
  // The North Rim, a long level line in the haze; then row after row of temples and buttes,
  // nearer and warmer, each casting its shade; deep down in the middle, the inner gorge and
  // the Colorado.
  s.Fill(s.Far(s.Front(Hex(0xB08A90)), 0.9f), [&](Mask& m) {
    m.Poly(JaggedPath({{-0.05f, G + 0.01f}, {0.3f, G - 0.002f}, {0.7f, G + 0.004f}, {1.05f, G - 0.004f}, {1.05f, G + 0.06f}, {-0.05f, G + 0.06f}}, 0.008f, 3, s.rng));
  });
  struct Row { float base, hmin, hmax, depth; int n, tiers; };
  // Rows go from far to near. Each next one stands lower in the picture, is taller and has less
  // haze, from 0.8 down to 0.5, while the count drops from six to four so that nearer buttes are
  // wider.
  const Row rows[] = {{G + 0.05f, 0.04f, 0.07f, 0.8f, 6, 2}, {G + 0.11f, 0.06f, 0.11f, 0.65f, 5, 2}, {G + 0.19f, 0.09f, 0.15f, 0.5f, 4, 3}};
  for (const Row& r : rows) {
    for (int i = 0; i < r.n; ++i) {
      // The span from -0.05 to 1.05 is shared out among the row, then jittered by up to 0.03. For
      // six buttes w is about 0.183, and each is drawn 1.3 w wide, from x0 - 0.2 w to x0 + 1.1 w.
      // The extra width makes neighbours overlap by about 0.055 before the jitter.
      const float w = 1.1f / static_cast<float>(r.n), x0 = -0.05f + w * static_cast<float>(i) + s.rng.Range(-0.03f, 0.03f);
      Butte(s, x0 - w * 0.2f, x0 + w * 1.1f, r.base + s.rng.Range(0.f, 0.015f), r.base - s.rng.Range(r.hmin, r.hmax), r.depth, rock, r.tiers);
    }
  }
  // The inner gorge, dark, and the river's glint at its bottom.
  s.Fill(s.Far(s.Shade(Hex(0x7A3E34)), 0.35f), [&](Mask& m) {
    m.Poly(Smooth({{0.18f, G + 0.2f}, {0.4f, G + 0.19f}, {0.62f, G + 0.2f}, {0.84f, G + 0.21f}, {0.74f, G + 0.29f}, {0.5f, G + 0.3f}, {0.3f, G + 0.29f}}, 4));
  });
  // The river has to follow the gorge fill, since it lies wholly inside that dark shape and would
  // vanish under it.
  s.Fill(s.Far(s.Lit(Hex(0x6AB0A0)), 0.3f), [&](Mask& m) {
    m.Polyline(Smooth({{0.24f, G + 0.255f}, {0.4f, G + 0.265f}, {0.56f, G + 0.25f}, {0.76f, G + 0.26f}}, 6), 0.007f);
  });
  // The slopes below, falling to the gorge in broken talus.
  s.Fill(Paint::Vertical(G + 0.28f, s.Far(s.Front(Hex(0xB86A48)), 0.3f), s.A, s.Front(Hex(0x9A5A40))), [&](Mask& m) {
    // The same seven corner points are used here, roughened, and in the Strata call below,
    // unroughened. Edit both lists together, or the layers will no longer lie on the slope they
    // belong to.
    m.Poly(JaggedPath({{-0.05f, G + 0.24f}, {0.2f, G + 0.3f}, {0.5f, G + 0.31f}, {0.8f, G + 0.3f}, {1.05f, G + 0.26f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 0.01f, 3, s.rng));
  });
  Strata(s, {{-0.05f, G + 0.24f}, {0.2f, G + 0.3f}, {0.5f, G + 0.31f}, {0.8f, G + 0.3f}, {1.05f, G + 0.26f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}},
         {s.Far(s.Front(Hex(0xB86A48)), 0.3f), s.Far(s.Front(Hex(0xA85E42)), 0.25f), s.Front(Hex(0xB0704E)), s.Front(Hex(0x9A5A40))}, G + 0.3f, s.A, 0.01f);
  // Brahma and Zoroaster temples nearer, on either side of the gorge.
  Butte(s, -0.12f, 0.34f, G + 0.36f, G + 0.02f, 0.3f, rock, 3);
  // Four tiers is the largest number given to Butte in this scene. These two are painted after the
  // gorge and hide its ends: the gorge spans 0.18 to 0.84, while they cover up to 0.34 on the left
  // and from 0.62 on the right.
  Butte(s, 0.62f, 1.15f, G + 0.4f, G - 0.02f, 0.25f, rock, 4);
  // The rim where we stand: a ledge in the corner with a juniper.
  const Pts ledge = JaggedPath({{-0.02f, G + 0.56f}, {0.16f, G + 0.55f}, {0.3f, G + 0.6f}, {0.42f, G + 0.72f}, {0.5f, s.A + 0.01f}, {-0.02f, s.A + 0.01f}}, 0.03f, 3, s.rng);
  // The ledge outline is made once and passed to both Rock and Strata. Building it again for the
  // second call would draw new random numbers and give a different edge.
  Rock(s, ledge, Hex(0xD4A474), 5);
  Strata(s, ledge, {s.Front(Hex(0xE2BA88)), s.Front(Hex(0xC89468)), s.Shade(Hex(0xC08860))}, G + 0.58f, s.A, 0.004f);
  TreeAt(s, Tree::Pine, 0.1f, G + 0.57f, 0.2f, Hex(0x4E6A40));
  TreeAt(s, Tree::Round, 0.26f, G + 0.58f, 0.06f, Hex(0x7A8A50));
  Birds(s, 0.6f, G - 0.4f, 2, 0.014f);
}

void EmpireStateBuilding(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.08f, 0.22f, 0.6f, true, 0.03f, 0.07f);
  const Col stone = Hex(0xB8B4A8);
  const float cx = 0.5f;
  // The setbacks of the tower, then the shaft, the crown and the mast.
  struct Tier {
    float w, top;
  };
  // Widths shrink and tops rise from entry to entry, and the loop depends on that order: it starts
  // each tier at the top of the one before. The last top, G - 0.63, is where the crown starts, so
  // the two must be changed together.
  const Tier tiers[] = {{0.36f, G - 0.1f}, {0.3f, G - 0.14f}, {0.21f, G - 0.55f}, {0.17f, G - 0.59f}, {0.13f, G - 0.63f}};
  float base = G;
  for (const Tier& t : tiers) {
    // Each tier reaches 0.002 below its base, over the tier beneath, so that no hairline of sky
    // shows at the joint.
    Box(s, cx - t.w / 2, cx + t.w / 2, t.top, base + 0.002f, stone, 0.02f);
    // Window counts follow from the tier's size, so panes stay about the same size on every
    // setback. The third tier, 0.21 wide and 0.41 high, gets 17 columns and 37 rows, since the
    // casts drop the fraction. A tier lower than 0.011 would get zero rows.
    WindowGrid(s, cx - t.w / 2 + 0.006f, t.top + 0.008f, cx + t.w / 2 - 0.006f, base - 0.004f,
               static_cast<int>(t.w / 0.012f), static_cast<int>((base - t.top) / 0.011f), 0.3f, false, 0.55f);
    base = t.top;
  }
  // Piers running up the shaft.
  s.Fill(s.Lit(stone), [&](Mask& m) {
    // Nine piers at steps of 0.025 run from cx - 0.1 to cx + 0.1, just inside the third tier,
    // whose half width is 0.105. Their ends, G - 0.55 and G - 0.14, are that tier's top and
    // bottom.
    for (int i = 0; i <= 8; ++i) {
      const float x = cx - 0.1f + 0.025f * i;
      m.Rect(x - 0.0018f, G - 0.55f, x + 0.0018f, G - 0.14f);
    }
  });
  // The crown: stepped, lit from inside at night.
  const float top = G - 0.63f;
  const Col glow = Hex(0xFFE6A8);
  s.Glow(glow, 0.6f, [&](Mask& m) { m.Ellipse(cx, top - 0.06f, 0.09f, 0.1f, false, 0.07f); });
  for (int i = 0; i < 4; ++i) {
    // Each of the four steps is 0.02 narrower and 0.02 higher than the last: widths 0.1, 0.08,
    // 0.06 and 0.04. Together they end at top - 0.08, the foot of the mast below.
    const float w = 0.1f - 0.02f * i, y = top - 0.02f * i;
    s.Fill(Paint::Vertical(y - 0.02f, s.Lit(Hex(0xF6EED8)), y, s.Front(Hex(0xE8D8B0))), [&](Mask& m) { m.Rect(cx - w / 2, y - 0.02f, cx + w / 2, y + 0.001f); });
    s.Fill(s.Dark(stone), [&](Mask& m) {
      for (int k = 0; k < 5 - i; ++k) {
        // Slits sit at the middle of equal shares of the step. Width and count shrink together,
        // 0.1 over 5 down to 0.04 over 2, so the spacing stays 0.02 on every step and the slits
        // form neat vertical rows, shifted by half a space from step to step.
        const float x = cx - w / 2 + w * (k + 0.5f) / (5 - i);
        m.Rect(x - 0.002f, y - 0.017f, x + 0.002f, y - 0.004f);
      }
    }, 0.6f);
  }
  // The mast is built in three lengths that meet end to end at top - 0.14 and top - 0.2, and its
  // tip at top - 0.29 is where the red light is placed afterwards.
  s.Fill(s.Lit(Hex(0xF0E8D8)), [&](Mask& m) {
    m.Poly({{cx - 0.02f, top - 0.08f}, {cx + 0.02f, top - 0.08f}, {cx + 0.012f, top - 0.14f}, {cx - 0.012f, top - 0.14f}});
    m.Rect(cx - 0.007f, top - 0.2f, cx + 0.007f, top - 0.14f);
    m.Line({cx, top - 0.2f}, {cx, top - 0.29f}, 0.004f);
  });
  s.Glow(Hex(0xFF5A5A), 0.8f, [&](Mask& m) { m.Circle(cx, top - 0.29f, 0.004f); });
  // Nearer towers in front, darker.
  Skyline(s, -0.02f, 0.3f, G + 0.03f, 0.12f, 0.26f, 0.2f, true, 0.05f, 0.1f);
  // The two near skylines leave 0.3 to 0.72 free, so the foot of the tower, 0.32 to 0.68, stays in
  // view. The Land call that follows starts at their base line and gives them ground to stand on.
  Skyline(s, 0.72f, 1.02f, G + 0.03f, 0.1f, 0.28f, 0.2f, true, 0.05f, 0.1f);
  Land(s, G + 0.03f, Hex(0x3A4060), Hex(0x1A1E34));
  // The avenue below: streaks of car lights.
  s.Glow(Hex(0xFFC880), 0.5f, [&](Mask& m) { m.Rect(-0.01f, G + 0.035f, 1.01f, G + 0.039f); });
  s.Glow(Hex(0xFF7A5A), 0.45f, [&](Mask& m) { m.Rect(-0.01f, G + 0.045f, 1.01f, G + 0.048f); });
}


// ---- Canada ---------------------------------------------------------------------------------

void CnTower(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.05f, 0.2f, 0.55f, true, 0.025f, 0.06f);
  // The Rogers Centre's dome by its foot.
  s.Fill(s.Far(s.Front(Hex(0x9AA0B0)), 0.3f), [&](Mask& m) { m.Poly(Arc(0.74f, G + 0.005f, 0.13f, 0.07f, 0, kPi, 30)); });
  s.Fill(s.Far(s.Lit(Hex(0xA8B0C0)), 0.3f), [&](Mask& m) {
    // The arcs keep the dome's height but lose width, from 0.109 for i = 1 to 0.026 for i = 5.
    // They therefore spread at the foot and come together at the crown like the ribs of a shell.
    for (int i = 1; i < 6; ++i) m.Polyline(Arc(0.74f, G + 0.005f, 0.13f * (1 - 0.16f * i) + 0.0f, 0.07f, 0.1f, kPi - 0.1f, 16), 0.002f);
  }, 0.5f);
  // Most of the tower is measured from pod, but the antenna's tip is a tenth of s.A and does not
  // follow G. The last antenna piece takes up whatever is left between the two, so top has to stay
  // above pod - 0.3.
  const float cx = 0.42f, base = G + 0.01f, pod = G - 0.46f, top = 0.1f * s.A;
  const Col concrete = Hex(0xC8C4BC);
  // The shaft: three legs seen as a tapering column with its ribs.
  s.Fill(s.Body(concrete, pod, base), [&](Mask& m) {
    m.Poly({{cx - 0.05f, base}, {cx + 0.05f, base}, {cx + 0.016f, pod}, {cx - 0.016f, pod}});
  });
  s.Fill(s.Lit(concrete), [&](Mask& m) { m.Poly({{cx + 0.005f, base}, {cx + 0.03f, base}, {cx + 0.01f, pod}, {cx + 0.003f, pod}}); });
  s.Fill(s.Shade(concrete), [&](Mask& m) { m.Poly({{cx - 0.03f, base}, {cx - 0.012f, base}, {cx - 0.004f, pod}, {cx - 0.01f, pod}}); });
  // Coloured light up the shaft at night.
  s.Glow(Hex(0xE0406A), s.night ? 0.55f : 0.0f, [&](Mask& m) { m.Poly({{cx - 0.02f, base}, {cx + 0.02f, base}, {cx + 0.006f, pod}, {cx - 0.006f, pod}}); });
  // The main pod: the ring of windows and the decks.
  s.Fill(s.Body(concrete, pod - 0.05f, pod + 0.03f), [&](Mask& m) {
    m.Poly({{cx - 0.04f, pod + 0.03f}, {cx + 0.04f, pod + 0.03f}, {cx + 0.075f, pod}, {cx + 0.075f, pod - 0.025f}, {cx + 0.05f, pod - 0.05f},
            {cx - 0.05f, pod - 0.05f}, {cx - 0.075f, pod - 0.025f}, {cx - 0.075f, pod}});
  });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.072f, pod - 0.022f, cx + 0.072f, pod - 0.008f); });
  // Fifteen thin bars at steps of 0.01 divide the window strip. They use the strip's own upper and
  // lower edge, pod - 0.022 and pod - 0.008, so a change to the ring's height has to be made in
  // both fills.
  s.Fill(s.Dark(concrete), [&](Mask& m) { for (int i = 0; i < 15; ++i) m.Rect(cx - 0.07f + 0.01f * i, pod - 0.022f, cx - 0.068f + 0.01f * i, pod - 0.008f); });
  // The upper pod and the antenna.
  s.Fill(s.Body(concrete, top, pod), [&](Mask& m) {
    // The upper part is a chain of pieces sharing their ends: pod - 0.05 to pod - 0.16, the small
    // pod around pod - 0.17, then on to pod - 0.3 and top. They go into one mask, so the overlaps
    // are painted once and leave no darker seams.
    m.Poly({{cx - 0.013f, pod - 0.05f}, {cx + 0.013f, pod - 0.05f}, {cx + 0.008f, pod - 0.16f}, {cx - 0.008f, pod - 0.16f}});
    m.Ellipse(cx, pod - 0.17f, 0.022f, 0.012f);
    m.Poly({{cx - 0.007f, pod - 0.17f}, {cx + 0.007f, pod - 0.17f}, {cx + 0.004f, pod - 0.3f}, {cx - 0.004f, pod - 0.3f}});
    m.Poly({{cx - 0.003f, pod - 0.3f}, {cx + 0.003f, pod - 0.3f}, {cx + 0.0012f, top}, {cx - 0.0012f, top}});
  });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.02f, pod - 0.173f, cx + 0.02f, pod - 0.167f); });
  s.Glow(Hex(0xFF4A4A), 0.9f, [&](Mask& m) { m.Circle(cx, top + 0.003f, 0.003f); m.Circle(cx, pod - 0.25f, 0.0025f); });
  // By day the strength is 0, so the purple halo around the pod belongs to night scenes only, like
  // the red light up the shaft.
  s.Glow(Hex(0xC86AFF), s.night ? 0.5f : 0.0f, [&](Mask& m) { m.Ellipse(cx, pod - 0.01f, 0.1f, 0.04f, false, 0.05f); });
  // Lake Ontario, the islands' shore in front.
  s.Water(base, Hex(0x2A4A78), 0.7f);
  s.Fill(s.Shade(Hex(0x2A3050)), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, s.A - 0.12f}, {0.3f, s.A - 0.15f}, {0.6f, s.A - 0.13f}, {1.05f, s.A - 0.16f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4));
  });
  Forest(s, Tree::Round, -0.05f, 1.05f, s.A - 0.12f, 0.03f, 0.06f, Hex(0x2A3A40), 0.0f);
}

void NiagaraFalls(Scene& s) {
  const float G = s.G;
  // The river above the falls, far back, and the town with the Skylon on the far bank.
  Skyline(s, 0.62f, 1.02f, G - 0.19f, 0.02f, 0.06f, 0.7f, false, 0.02f, 0.04f);
  s.Fill(s.Far(s.Front(Hex(0x9A9A9A)), 0.6f), [&](Mask& m) {
    m.Rect(0.8f, G - 0.33f, 0.806f, G - 0.19f);
    m.Ellipse(0.803f, G - 0.33f, 0.018f, 0.01f);
  });
  Forest(s, Tree::Round, -0.05f, 0.62f, G - 0.185f, 0.03f, 0.05f, Hex(0x5E8A4A), 0.55f);
  s.Fill(s.Far(s.Front(Hex(0x6AA8B0)), 0.4f), [&](Mask& m) { m.Rect(-0.05f, G - 0.19f, 1.05f, G - 0.15f); });
  // The horseshoe: the crest bends back in the middle; the water falls in streaks.
  const Pts crest = Smooth({{0.0f, G - 0.13f}, {0.2f, G - 0.145f}, {0.45f, G - 0.165f}, {0.7f, G - 0.15f}, {0.92f, G - 0.12f}}, 6);
  // The crest runs from left to right, so the lower right corner is added before the lower left
  // one to close the sheet of water without crossing. The foot at G + 0.01 is also where the river
  // is painted from later.
  Pts face = crest;
  face.push_back({0.92f, G + 0.01f});
  face.push_back({0.0f, G + 0.01f});
  const Col green = Hex(0x6ABFA8);
  s.Fill(Paint::Vertical(G - 0.17f, s.Front(green), G, s.Lit(Hex(0xE2F2F0))), [&](Mask& m) { m.Poly(face); });
  Mask& streaks = s.Borrow();
  for (int i = 0; i < 70; ++i) {
    const float t = s.rng.Uniform();
    // Scaling by size - 1 keeps the index inside crest even if t reaches 1. The streak then starts
    // at a real point of the curve, so the lines follow the bend of the horseshoe.
    const size_t k = static_cast<size_t>(t * static_cast<float>(crest.size() - 1));
    const P c = crest[k];
    streaks.Line({c.x, c.y + 0.005f}, {c.x + s.rng.Range(-0.005f, 0.005f), G}, s.rng.Range(0.002f, 0.006f));
  }
  Mask& faceMask = s.Borrow();
  faceMask.Poly(face);
  // Streaks lean by up to 0.005 and are up to 0.006 thick, so some would stick out past the ends
  // of the falls. Clipping them to the face first means the white goes on the water alone.
  streaks.Within(faceMask);
  s.canvas.Fill(streaks, Paint::Flat(Hex(0xFFFFFF)), 0.8f);
  // Dark rock at the ends of the crest.
  s.Fill(s.Shade(Hex(0x6A6A5A)), [&](Mask& m) {
    m.Poly({{-0.05f, G - 0.14f}, {0.02f, G - 0.13f}, {0.04f, G + 0.02f}, {-0.05f, G + 0.02f}});
  });
  // Two releases for streaks and faceMask. The rock fill just above runs while both are still
  // held, which works because s.Fill supplies its callback with a mask of its own.
  s.Release();
  s.Release();
  // The bright lip is drawn after the streaks and the rock, so it stays an unbroken line along the
  // top of the water.
  s.Fill(s.Lit(Hex(0xE8F6F4)), [&](Mask& m) { m.Polyline(crest, 0.008f); });
  // The mist that rises from the foot, and the rainbow in it.
  for (int i = 0; i < 3; ++i) Spray(s, 0.5f + s.rng.Range(-0.1f, 0.1f), G - 0.01f - 0.06f * i, 0.22f, 0.05f, 0.45f - 0.12f * i);
  const Col bow[] = {Hex(0xE84A4A), Hex(0xF2A23A), Hex(0xF2E24A), Hex(0x6AC86A), Hex(0x4A8AE8), Hex(0x8A5AD0)};
  // Each colour lies 0.008 inside the one before, and the stroke is 0.008 wide, so the bands touch
  // without a gap or a real overlap. Red is outermost with radii 0.3 and 0.28, violet innermost
  // with 0.26 and 0.24. Low strength lets the falls show through.
  for (int i = 0; i < 6; ++i)
    s.Fill(bow[i], [&](Mask& m) { m.Polyline(Arc(0.42f, G + 0.05f, 0.3f - 0.008f * i, 0.28f - 0.008f * i, 0.35f, kPi - 0.35f, 30), 0.008f); }, 0.3f);
  // The gorge's green cliffs, the river below, the boat in the spray.
  s.Fill(s.Front(Hex(0x4E7A4A)), [&](Mask& m) {
    m.Poly(Smooth({{0.88f, G - 0.14f}, {0.95f, G - 0.18f}, {1.05f, G - 0.2f}, {1.05f, G + 0.12f}, {0.9f, G + 0.08f}, {0.86f, G + 0.01f}}, 3));
  });
  Forest(s, Tree::Round, 0.9f, 1.05f, G - 0.16f, 0.04f, 0.07f, Hex(0x4E8A44), 0.1f);
  s.Water(G + 0.01f, Hex(0x3E8A98), 0.45f);
  Spray(s, 0.45f, G + 0.03f, 0.4f, 0.03f, 0.6f);
  BoatAt(s, Boat::Ferry, 0.45f, G + 0.14f, 0.13f, Hex(0x2E5AA8));
  // The row of seven figures is set by hand at x 0.38 to 0.5 for the ferry placed at 0.45. They do
  // not depend on BoatAt, so moving the boat means moving them too.
  s.Fill(s.Lit(Hex(0x3A6AD0)), [&](Mask& m) { for (int i = 0; i < 7; ++i) m.Ellipse(0.38f + 0.02f * i, G + 0.082f, 0.006f, 0.01f); });
  // A maple in the corner.
  TreeAt(s, Tree::Round, 0.05f, s.A - 0.05f, 0.3f, s.pal.accent);
  Birds(s, 0.3f, G - 0.42f, 3, 0.012f);
}

void LakeLouise(Scene& s) {
  const float G = s.G;
  // Mount Victoria and its glacier at the head of the lake.
  Range far;
  far.base = G;
  far.height = 0.38f;
  // Peaks are pairs, a position across the picture and a share of height. The tallest is the one
  // with 1.0 at 0.55.
  far.peaks = {{0.15f, 0.45f}, {0.3f, 0.7f}, {0.45f, 0.85f}, {0.55f, 1.0f}, {0.68f, 0.8f}, {0.85f, 0.6f}};
  far.depth = 0.55f;
  far.rock = Hex(0x7A8298);
  far.snow = 0.45f;
  Mountains(s, far);
  s.Fill(s.Far(s.Lit(Hex(0xF4F8FC)), 0.45f), [&](Mask& m) {
    // The first point is repeated at the end so that the closing edge is part of the list and gets
    // roughened like the others.
    m.Poly(JaggedPath({{0.42f, G - 0.2f}, {0.5f, G - 0.24f}, {0.6f, G - 0.22f}, {0.64f, G - 0.14f}, {0.58f, G - 0.08f}, {0.47f, G - 0.09f}, {0.42f, G - 0.2f}}, 0.06f, 3, s.rng));
  }, 0.8f);
  // The wooded slopes closing in from both sides.
  Range left;
  left.base = G;
  left.height = 0.34f;
  left.peaks = {{0.05f, 1.0f}, {0.2f, 0.7f}, {0.34f, 0.2f}};
  left.x1 = 0.42f;
  left.depth = 0.25f;
  left.rock = Hex(0x5A6A5A);
  Mountains(s, left);
  // Copies base, height, depth and rock so that both slopes match, then replaces the peaks and the
  // limits that belong to the left. Changes made to left after this line do not reach right.
  Range right = left;
  right.peaks = {{0.62f, 0.2f}, {0.8f, 0.75f}, {0.96f, 1.0f}};
  right.x0 = 0.55f;
  right.x1 = 1.05f;
  Mountains(s, right);
  Forest(s, Tree::Pine, -0.04f, 0.36f, G + 0.005f, 0.06f, 0.12f, Hex(0x2E5A44), 0.15f);
  Forest(s, Tree::Pine, 0.62f, 1.04f, G + 0.005f, 0.06f, 0.12f, Hex(0x2E5A44), 0.15f);
  // The turquoise lake and its canoes; the shore's stones in front.
  s.Water(G, Hex(0x3FB8B4), 0.62f);
  // The canoe nearer the viewer is placed lower and drawn larger, 0.12 against 0.09, which is how
  // distance on the lake is shown.
  BoatAt(s, Boat::Canoe, 0.38f, G + 0.14f, 0.09f, s.pal.accent);
  BoatAt(s, Boat::Canoe, 0.62f, G + 0.24f, 0.12f, s.pal.accent);
  Rock(s, Smooth({{-0.05f, s.A - 0.06f}, {0.1f, s.A - 0.1f}, {0.22f, s.A - 0.07f}, {0.3f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 3), Hex(0x9A9488), 3);
  Rock(s, Smooth({{0.75f, s.A + 0.01f}, {0.85f, s.A - 0.08f}, {1.05f, s.A - 0.1f}, {1.05f, s.A + 0.01f}}, 3), Hex(0x8A8478), 3);
  TreeAt(s, Tree::Pine, 0.94f, s.A - 0.08f, 0.4f, Hex(0x2A4E3C));
}

void ChateauFrontenac(Scene& s) {
  const float G = s.G;
  const Col brick = Hex(0xB06A4E), copper = Hex(0x6FAE98), stone = Hex(0xC8B8A0);
  // The far shore of the St Lawrence.
  Hills(s, G + 0.06f, 0.05f, 1.2f, 0.3f, Hex(0x7A9A70), 0.65f);
  // Cap Diamant: the cliff, autumn trees on it.
  const Pts cliff = Smooth({{-0.05f, G - 0.02f}, {0.3f, G - 0.03f}, {0.7f, G - 0.02f}, {0.85f, G + 0.02f}, {0.95f, G + 0.12f}, {1.05f, G + 0.16f}, {1.05f, G + 0.2f}, {-0.05f, G + 0.2f}}, 3);
  Rock(s, cliff, Hex(0x8A8070), 6);
  Forest(s, Tree::Round, 0.6f, 1.05f, G + 0.12f, 0.05f, 0.08f, Hex(0xD8782E), 0.05f);
  Forest(s, Tree::Round, -0.05f, 0.3f, G + 0.12f, 0.05f, 0.09f, Hex(0xC8402E), 0.05f);
  // The chateau: the wings, the great central tower, turrets, steep copper roofs, dormers.
  const float base = G - 0.03f;
  // The two wings leave exactly 0.4 to 0.58 open, the width of the central tower at cx = 0.49 with
  // half width 0.09. Shifting cx or the tower's width needs the inner ends of the wings and the
  // turret list adjusted as well.
  Box(s, 0.08f, 0.4f, base - 0.17f, base, brick, 0.015f);
  Roof(s, 0.08f, 0.4f, base - 0.17f, 0.07f, copper, RoofKind::Hip);
  Box(s, 0.58f, 0.9f, base - 0.2f, base, brick, 0.015f);
  Roof(s, 0.58f, 0.9f, base - 0.2f, 0.08f, copper, RoofKind::Hip);
  WindowGrid(s, 0.09f, base - 0.16f, 0.39f, base - 0.01f, 12, 5, 0.3f);
  WindowGrid(s, 0.59f, base - 0.19f, 0.89f, base - 0.01f, 12, 6, 0.3f);
  const float cx = 0.49f;
  Box(s, cx - 0.09f, cx + 0.09f, base - 0.38f, base, brick, 0.02f);
  WindowGrid(s, cx - 0.08f, base - 0.37f, cx + 0.08f, base - 0.01f, 6, 11, 0.3f);
  // The roof starts at base - 0.38 and is 0.16 high, so it ends at base - 0.54. The three dormers,
  // from base - 0.4 to base - 0.49, are placed to lie on its face, and the mast starts at base -
  // 0.52 so that it overlaps the ridge.
  Roof(s, cx - 0.1f, cx + 0.1f, base - 0.38f, 0.16f, copper, RoofKind::Hip, 0.006f);
  s.Fill(s.Front(brick), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) m.Rect(cx - 0.05f + 0.04f * i, base - 0.46f, cx - 0.03f + 0.04f * i, base - 0.4f);
  });
  s.Fill(s.Front(copper), [&](Mask& m) {
    for (int i = 0; i < 3; ++i) m.Tri({cx - 0.056f + 0.04f * i, base - 0.46f}, {cx - 0.024f + 0.04f * i, base - 0.46f}, {cx - 0.04f + 0.04f * i, base - 0.49f});
    m.Rect(cx - 0.003f, base - 0.58f, cx + 0.003f, base - 0.52f);
  });
  // One turret stands at each end of both wings, using the same x values as the wing boxes. They
  // come after the walls and roofs and so cover the corners where those meet.
  for (float tx : {0.08f, 0.4f, 0.58f, 0.9f}) Turret(s, tx, base, 0.05f, 0.22f, brick, copper, 0.12f);
  // The two smaller turrets start at base - 0.2, not at the ground, and sit on the tower's corners
  // like bartizans.
  Turret(s, cx - 0.1f, base - 0.2f, 0.04f, 0.12f, brick, copper, 0.09f);
  Turret(s, cx + 0.1f, base - 0.2f, 0.04f, 0.12f, brick, copper, 0.09f);
  // Dufferin Terrace: the boardwalk and its gazebos along the cliff top.
  s.Fill(s.Front(stone), [&](Mask& m) { m.Rect(-0.05f, base, 1.05f, base + 0.02f); });
  for (float gx : {0.15f, 0.42f, 0.7f}) {
    s.Fill(s.Front(Hex(0x3E6E5A)), [&](Mask& m) {
      // The gazebos stand on base, the upper edge of the boardwalk, and are painted after it and
      // the chateau so that they appear in front. The paler fill that follows leaves a thin frame
      // of the green showing as posts.
      m.Rect(gx - 0.025f, base - 0.03f, gx + 0.025f, base);
      m.Tri({gx - 0.035f, base - 0.03f}, {gx + 0.035f, base - 0.03f}, {gx, base - 0.065f});
    });
    s.Fill(s.Lit(Hex(0xF2EEE4)), [&](Mask& m) { m.Rect(gx - 0.02f, base - 0.027f, gx + 0.02f, base - 0.004f); }, 0.7f);
  }
  // The river begins at G + 0.2, the lower edge of the cliff outline, so rock and water meet
  // without a gap.
  s.Water(G + 0.2f, Hex(0x4A7AA0), 0.5f);
  BoatAt(s, Boat::Ferry, 0.62f, G + 0.32f, 0.13f, Hex(0xE8E2D4));
}


// ---- Brazil ---------------------------------------------------------------------------------

// A granite dome rising from the sea, as the morros of Rio: steep, rounded, with a wooded foot.
void Morro(Scene& s, float x0, float x1, float base, float h, float lean, Col rock, float depth) {
  // lean moves the summit sideways as a share of the width: for x0 = 0.62, x1 = 0.82 and lean =
  // 0.05 the top is at 0.62 + 0.2 * 0.55 = 0.73. Values between about -0.23 and 0.36 keep the
  // outline's points in order from left to right; beyond that it would fold over itself.
  const float w = x1 - x0;
  const Pts p = Smooth({{x0, base}, {x0 + w * 0.12f, base - h * 0.5f}, {x0 + w * (0.35f + lean), base - h * 0.97f}, {x0 + w * (0.5f + lean), base - h},
                        {x0 + w * (0.7f + lean * 0.5f), base - h * 0.85f}, {x0 + w * 0.88f, base - h * 0.4f}, {x1, base}},
                       5);
  s.Fill(Paint::Vertical(base - h, s.Far(s.Lit(rock), depth), base, s.Far(s.Front(rock), depth)), [&](Mask& m) { m.Poly(p); });
  Mask& shape = s.Borrow();
  shape.Poly(p);
  Mask& side = s.Borrow();
  side.Poly(p);
  const float split = x0 + w * (0.5f + lean);
  // The half towards the light is cut away from a copy of the dome, split at the summit, and what
  // remains is shaded. The cut runs 0.1 past the dome above and to the side, so no rim of shadow
  // is left on the lit half.
  if (s.lightX > 0) side.Rect(split, base - h - 0.1f, x1 + 0.1f, base + 0.01f, true);
  else side.Rect(x0 - 0.1f, base - h - 0.1f, split, base + 0.01f, true);
  s.canvas.Fill(side, Paint::Flat(s.Far(s.Shade(rock), depth)), 0.5f);
  // The shadow is already on the canvas, so the mask can be emptied and used again for the trees.
  // Without Clear the woods would be painted over the whole shaded half as well.
  side.Clear();
  // Eight overlapping clumps are scattered over the lowest 30 percent of the height. They spill
  // over the edges freely, and the clip to shape brings them back inside the dome.
  for (int i = 0; i < 8; ++i) side.Ellipse(x0 + w * s.rng.Uniform(), base - h * s.rng.Range(0.0f, 0.3f), w * 0.2f, h * 0.12f);
  side.Within(shape);
  s.canvas.Fill(side, Paint::Flat(s.Far(s.Front(Hex(0x3E7A44)), depth)));
  s.Release();
  s.Release();
}

void ChristTheRedeemer(Scene& s) {
  const float G = s.G;
  // The bay far below: Sugarloaf, the city along the beach, the sea.
  s.Water(G + 0.05f, Hex(0x2E8AB8), 0.4f);
  Morro(s, 0.62f, 0.82f, G + 0.06f, 0.09f, 0.05f, Hex(0x8A8A7A), 0.5f);
  // The second, smaller dome overlaps the foot of the first and has a little more haze, 0.55
  // against 0.5.
  Morro(s, 0.74f, 0.84f, G + 0.06f, 0.05f, 0.0f, Hex(0x8A8A7A), 0.55f);
  Skyline(s, -0.05f, 0.6f, G + 0.06f, 0.01f, 0.035f, 0.5f, false, 0.01f, 0.025f);
  // Corcovado: the peak rising steep from the forest.
  const Pts peak = Smooth({{-0.05f, G + 0.2f}, {0.15f, G + 0.05f}, {0.32f, G - 0.12f}, {0.42f, G - 0.22f}, {0.58f, G - 0.22f}, {0.68f, G - 0.1f}, {0.85f, G + 0.08f}, {1.05f, G + 0.2f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  Rock(s, peak, Hex(0x6A6E60), 6);
  Forest(s, Tree::Jungle, -0.05f, 0.35f, G + 0.22f, 0.08f, 0.14f, Hex(0x3E7A40), 0.1f);
  Forest(s, Tree::Jungle, 0.65f, 1.05f, G + 0.22f, 0.08f, 0.14f, Hex(0x3E7A40), 0.1f);
  Land(s, G + 0.2f, Hex(0x3E6A3A), Hex(0x2E5230));
  // The statue: arms out wide, the robe falling straight, on its plinth.
  const Col soap = Hex(0xE8E2D6);
  const float cx = 0.5f, base = G - 0.24f, top = base - 0.44f;
  // The plinth ends at base + 0.02, which is G - 0.22, the height of the flat top of the peak
  // between 0.42 and 0.58. Change the peak's top and base has to follow, or the statue will float
  // or sink.
  Box(s, cx - 0.045f, cx + 0.045f, base - 0.04f, base + 0.02f, soap, 0.01f);
  const Pts robe = Smooth({{cx - 0.05f, base - 0.04f}, {cx - 0.045f, top + 0.22f}, {cx - 0.04f, top + 0.09f}, {cx - 0.02f, top + 0.06f}, {cx + 0.02f, top + 0.06f}, {cx + 0.04f, top + 0.09f}, {cx + 0.045f, top + 0.22f}, {cx + 0.05f, base - 0.04f}}, 4);
  // Robe, arms and head share a single fill, so the shading runs over the whole figure and no
  // seams show where the arms meet the robe. The outlines may overlap freely inside one mask.
  s.Fill(s.Body(soap, top, base), [&](Mask& m) {
    m.Poly(robe);
    // The arms and the hanging sleeves.
    m.Poly({{cx - 0.03f, top + 0.07f}, {cx - 0.3f, top + 0.075f}, {cx - 0.31f, top + 0.095f}, {cx - 0.25f, top + 0.11f}, {cx - 0.1f, top + 0.12f}, {cx - 0.04f, top + 0.15f}});
    // This arm mirrors the one above point for point around cx, giving a span of 0.62. Keep the
    // two lists the same apart from the sign.
    m.Poly({{cx + 0.03f, top + 0.07f}, {cx + 0.3f, top + 0.075f}, {cx + 0.31f, top + 0.095f}, {cx + 0.25f, top + 0.11f}, {cx + 0.1f, top + 0.12f}, {cx + 0.04f, top + 0.15f}});
    m.Ellipse(cx, top + 0.035f, 0.018f, 0.024f);
  });
  s.Fill(s.Side(soap, 1), [&](Mask& m) {
    m.Poly(Smooth({{cx + 0.005f, base - 0.04f}, {cx + 0.01f, top + 0.2f}, {cx + 0.015f, top + 0.08f}, {cx + 0.04f, top + 0.09f}, {cx + 0.045f, top + 0.22f}, {cx + 0.05f, base - 0.04f}}, 3));
  }, 0.8f);
  s.Fill(s.Shade(soap), [&](Mask& m) {
    m.Line({cx - 0.29f, top + 0.095f}, {cx - 0.05f, top + 0.105f}, 0.006f);
    m.Line({cx + 0.29f, top + 0.095f}, {cx + 0.05f, top + 0.105f}, 0.006f);
    // The folds start 0.015 apart at the chest and end 0.02 apart near the plinth, so they spread
    // slightly as the robe falls.
    for (int i = -1; i <= 1; ++i) m.Line({cx + 0.015f * i, top + 0.2f}, {cx + 0.02f * i, base - 0.05f}, 0.003f);
  }, 0.6f);
  // Clouds drifting below the summit, birds.
  s.Mist(G - 0.15f, 0.02f, 0.45f);
  Birds(s, 0.25f, top + 0.02f, 4, 0.013f);
}

void SugarloafMountain(Scene& s) {
  const float G = s.G;
  // Rio at night: the granite dome of the Sugarloaf rising sheer from Guanabara Bay, its face
  // catching the moon, Urca's hill beside it, the cable cars lit on their two spans; Christ on
  // Corcovado far off in his floodlight; Botafogo's lights along the shore in front.
  Range corcovado;
  corcovado.base = G;
  corcovado.height = 0.2f;
  corcovado.peaks = {{0.04f, 0.6f}, {0.14f, 1.0f}, {0.3f, 0.55f}};
  corcovado.depth = 0.55f;
  corcovado.rock = Hex(0x3A4A50);
  corcovado.x1 = 0.45f;
  Mountains(s, corcovado);
  // The tiny statue is placed by the range above it: the peak at 0.14 has the full height of 0.2,
  // so its top is at G - 0.2, where the figure's foot stands. Moving that peak means moving the
  // statue and its glow.
  s.Fill(Hex(0xF4F0E8), [&](Mask& m) { m.Rect(0.137f, G - 0.235f, 0.143f, G - 0.2f); m.Rect(0.126f, G - 0.228f, 0.154f, G - 0.223f); m.Circle(0.14f, G - 0.238f, 0.004f); }, 0.9f);
  s.Glow(Hex(0xFFF0D0), 0.4f, [&](Mask& m) { m.Ellipse(0.14f, G - 0.22f, 0.03f, 0.035f, false, 0.02f); });
  s.Water(G, Hex(0x22406A), 0.7f);
  // The Sugarloaf: a tall round-topped dome, steep on every side.
  const Col granite = Hex(0x6A7080);
  const float x0 = 0.38f, x1 = 0.86f, w = x1 - x0, base = G + 0.005f, h = 0.46f;
  // The points are shares of width and height measured from the left foot, with the summit at 0.44
  // of the width. The same share is used for the upper cable station, and the first four points
  // are repeated in the sheen below.
  const Pts dome = Smooth({{x0, base}, {x0 + w * 0.03f, base - h * 0.3f}, {x0 + w * 0.1f, base - h * 0.68f}, {x0 + w * 0.26f, base - h * 0.94f},
                           {x0 + w * 0.44f, base - h}, {x0 + w * 0.62f, base - h * 0.93f}, {x0 + w * 0.8f, base - h * 0.68f},
                           {x0 + w * 0.92f, base - h * 0.34f}, {x1, base}}, 6);
  Mask& shape = s.Borrow();
  shape.Poly(dome);
  s.canvas.Fill(shape, Paint::Vertical(base - h, s.Front(granite), base, s.Shade(granite)));
  // The moonlit side and the streaks down the bare granite.
  Mask& sheen = s.Borrow();
  // The left edge retraces the dome's first four points, then turns back down inside the face at
  // about 0.3 of the width. The clip to shape takes care of small differences caused by the
  // separate smoothing.
  sheen.Poly(Smooth({{x0, base}, {x0 + w * 0.03f, base - h * 0.3f}, {x0 + w * 0.1f, base - h * 0.68f}, {x0 + w * 0.26f, base - h * 0.94f},
                     {x0 + w * 0.4f, base - h}, {x0 + w * 0.32f, base - h * 0.6f}, {x0 + w * 0.3f, base}}, 5));
  sheen.Within(shape);
  s.canvas.Fill(sheen, Paint::Vertical(base - h, Hex(0x8A96B8), base, Hex(0x3A4460)), 0.55f);
  Mask& streaks = s.Borrow();
  for (int i = 0; i < 9; ++i) {
    const float x = x0 + w * (0.12f + 0.09f * static_cast<float>(i));
    // Streaks start highest in the middle: for i = 4 the factor is 0.95, for i = 0 and i = 8 it
    // falls to 0.7, following the round top. Their lower ends drift away from 0.45 of the width,
    // by about 0.05 w at i = 0, so they fan out downhill.
    streaks.Polyline(JaggedPath({{x, base - h * (0.95f - 0.25f * std::abs(static_cast<float>(i) - 4) / 4)}, {x + (x - x0 - w * 0.45f) * 0.15f, base - h * 0.15f}}, 0.04f, 3, s.rng), 0.004f);
  }
  streaks.Within(shape);
  s.canvas.Fill(streaks, Paint::Flat(Hex(0x2A3040)), 0.5f);
  // Forest round its foot.
  streaks.Clear();
  // The streaks mask, emptied just above, now holds the trees. That is possible because the
  // streaks were painted before the Clear, and it saves borrowing a fourth mask.
  for (int i = 0; i < 14; ++i) streaks.Ellipse(x0 + w * s.rng.Uniform(), base - h * s.rng.Range(0.0f, 0.22f), w * 0.12f, h * 0.07f);
  streaks.Within(shape);
  s.canvas.Fill(streaks, Paint::Flat(Hex(0x1A2A24)), 0.9f);
  // Three releases match shape, sheen and streaks. All three are held up to here because shape is
  // the clip for every layer on the dome.
  s.Release();
  s.Release();
  s.Release();
  // Urca's lower hill in front on the left, wooded.
  const Pts urca = Smooth({{0.02f, base + 0.01f}, {0.08f, G - 0.1f}, {0.2f, G - 0.16f}, {0.32f, G - 0.14f}, {0.42f, G - 0.06f}, {0.48f, base + 0.01f}}, 5);
  s.Fill(Paint::Vertical(G - 0.16f, Hex(0x2A3A3A), G, Hex(0x16201E)), [&](Mask& m) { m.Poly(urca); });
  // The cable car: shore to Urca, Urca to the summit, stations and cars lit.
  const P shore{-0.05f, G - 0.01f}, mid{0.22f, G - 0.165f}, summit{x0 + w * 0.44f, base - h - 0.005f};
  // The lower cable of the second span is the upper one shifted down by 0.005. The points mid and
  // summit also place the cars, the station glow and the lights, so changing either moves them all
  // except the car on the first span.
  s.Fill(Hex(0x9AA0B0), [&](Mask& m) {
    m.Line(shore, mid, 0.0015f);
    m.Line(mid, summit, 0.0015f);
    m.Line({mid.x, mid.y + 0.005f}, {summit.x, summit.y + 0.005f}, 0.0012f);
  }, 0.8f);
  for (float t : {0.3f, 0.68f}) {
    // The car's place is found by sliding along the straight line from mid to summit. At t = 0.3
    // that gives x = 0.22 + 0.371 * 0.3, about 0.33; the cabin is then hung 0.018 below the cable
    // by a short line.
    const P p{mid.x + (summit.x - mid.x) * t, mid.y + (summit.y - mid.y) * t};
    s.Fill(Hex(0xFFE8B0), [&](Mask& m) { m.Ellipse(p.x, p.y + 0.018f, 0.014f, 0.01f); m.Line(p, {p.x, p.y + 0.01f}, 0.0015f); });
  }
  // This car is set by its own numbers, about 0.009 under the cable at x = 0.07, and does not
  // follow the shore or mid points.
  s.Fill(Hex(0xFFE8B0), [&](Mask& m) { m.Ellipse(0.07f, G - 0.07f, 0.012f, 0.008f); });
  s.Glow(Hex(0xFFE0A0), 0.5f, [&](Mask& m) { m.Ellipse(summit.x, summit.y, 0.03f, 0.015f, false, 0.01f); m.Ellipse(mid.x, mid.y, 0.02f, 0.012f, false, 0.01f); });
  Lights(s, {{summit.x - 0.03f, summit.y + 0.004f}, {summit.x + 0.03f, summit.y + 0.004f}}, 6, Hex(0xFFD08A), 0.002f);
  // Botafogo's beach and lit city along the shore in front, boats at anchor.
  Skyline(s, -0.05f, 1.05f, s.A - 0.12f, 0.06f, 0.16f, 0.1f, false, 0.05f, 0.1f);
  Land(s, s.A - 0.12f, Hex(0x3A3A50), Hex(0x22222E));
  Lights(s, {{-0.05f, s.A - 0.125f}, {1.05f, s.A - 0.125f}}, 18, Hex(0xFFC870), 0.003f);
  s.Fill(s.Lit(Hex(0xE8D8B0)), [&](Mask& m) { m.Poly({{-0.05f, s.A - 0.17f}, {1.05f, s.A - 0.16f}, {1.05f, s.A - 0.12f}, {-0.05f, s.A - 0.12f}}); }, 0.35f);
  BoatAt(s, Boat::Sail, 0.84f, G + 0.14f, 0.08f, Hex(0xE8E2D4));
  s.Fill(Hex(0xFFD08A), [&](Mask& m) { m.Circle(0.3f, G + 0.1f, 0.003f); m.Circle(0.62f, G + 0.2f, 0.003f); });
}

void IguazuFalls(Scene& s) {
  const float G = s.G;
  // The jungle on the plateau above, then the great curve of falls in two tiers.
  Forest(s, Tree::Jungle, -0.05f, 1.05f, G - 0.2f, 0.06f, 0.1f, Hex(0x3E7A40), 0.45f);
  s.Fill(s.Far(s.Front(Hex(0x3E6A3A)), 0.3f), [&](Mask& m) { m.Rect(-0.05f, G - 0.2f, 1.05f, G + 0.05f); });
  const float tops[] = {G - 0.2f, G - 0.19f, G - 0.205f, G - 0.195f, G - 0.2f, G - 0.19f, G - 0.2f};
  for (int i = 0; i < 7; ++i) {
    // Falls start every 0.15 and are 0.1 to 0.13 wide, so a gap of 0.02 to 0.05 is left before the
    // next. The strip of jungle added from x1 fills it, its edge perhaps running under the next
    // fall. There must be one entry in tops for each pass.
    const float x0 = -0.02f + 0.15f * i, x1 = x0 + 0.1f + s.rng.Range(0.0f, 0.03f);
    Waterfall(s, x0, x1, tops[i], G - 0.08f, 0.01f);
    Forest(s, Tree::Jungle, x1, x1 + 0.05f, G - 0.08f, 0.05f, 0.09f, Hex(0x4E8A44), 0.25f);
  }
  // The ledge is painted after the upper falls and covers their feet at G - 0.08. The lower falls
  // start at that same height and come after it, so they appear to pour over its edge.
  s.Fill(s.Far(s.Front(Hex(0x4A6A3A)), 0.15f), [&](Mask& m) { m.Rect(-0.05f, G - 0.09f, 1.05f, G - 0.05f); });
  for (int i = 0; i < 5; ++i) {
    // Five wider falls at steps of 0.2, each 0.13 wide, go from 0.05 to 0.98 and leave bare rock
    // between them.
    const float x0 = 0.05f + 0.2f * i, x1 = x0 + 0.13f;
    Waterfall(s, x0, x1, G - 0.08f, G + 0.06f, 0.02f);
  }
  // Spray rising from the gorge, a rainbow in it.
  Spray(s, 0.5f, G + 0.04f, 0.5f, 0.05f, 0.7f);
  const Col bow[] = {Hex(0xE84A4A), Hex(0xF2A23A), Hex(0xF2E24A), Hex(0x6AC86A), Hex(0x4A8AE8), Hex(0x8A5AD0)};
  // As at Niagara, the step between colours equals the stroke width of 0.008, so the bands lie
  // edge to edge. The river is painted after the bow.
  for (int i = 0; i < 6; ++i)
    s.Fill(bow[i], [&](Mask& m) { m.Polyline(Arc(0.55f, G + 0.12f, 0.34f - 0.008f * i, 0.26f - 0.008f * i, 0.3f, kPi - 0.3f, 30), 0.008f); }, 0.3f);
  s.Water(G + 0.06f, Hex(0x6A8A6A), 0.4f);
  // A walkway out over the river, jungle framing the corners.
  s.Fill(s.Front(Hex(0x6A5A4A)), [&](Mask& m) {
    m.Rect(-0.05f, G + 0.2f, 0.5f, G + 0.215f);
    // Posts go every 0.1 from -0.04 while x stays under 0.5, the end of the deck, which gives six.
    // They start at the deck's lower edge.
    for (float x = -0.04f; x < 0.5f; x += 0.1f) m.Rect(x, G + 0.215f, x + 0.006f, G + 0.3f);
    m.Rect(-0.05f, G + 0.185f, 0.5f, G + 0.19f);
  });
  TreeAt(s, Tree::Palm, 0.08f, s.A - 0.02f, 0.45f, Hex(0x2E6A3A));
  Forest(s, Tree::Jungle, 0.7f, 1.08f, s.A + 0.02f, 0.2f, 0.32f, Hex(0x2E5A34), 0.0f);
}

void AmazonRainforest(Scene& s) {
  const float G = s.G;
  // The canopy all the way to the horizon, the river winding through it, mist rising.
  for (int i = 0; i < 5; ++i) {
    // The square of i spaces the rows like perspective: the bases lie at G + 0.05, 0.10, 0.25,
    // 0.50 and 0.85. Haze falls by 0.18 a row, from 0.8 to 0.08, while the trees get taller, so
    // the rows must be painted in this order.
    const float base = G + 0.05f + 0.1f * i * i * 0.5f, depth = 0.8f - 0.18f * i;
    Forest(s, Tree::Jungle, -0.08f, 1.08f, base, 0.05f + 0.04f * i, 0.09f + 0.06f * i, Mix(Hex(0x3E8A44), Hex(0x5A9A3A), i * 0.2f), depth, 0.9f);
    // The ground under each row hides the feet of the trees behind. It has the same haze as its
    // row and reaches 0.2 down, where the taller trees of the next row take over.
    Land(s, base - 0.005f, s.Far(Hex(0x2E5A30), depth), s.Far(Hex(0x2E5A30), depth), base + 0.2f);
    // The nearest row gets no mist, so the foreground stays crisp.
    if (i < 4) s.Mist(base - 0.02f, 0.012f, 0.35f);
  }
  // The river: a brown-gold ribbon in curves, widening as it comes near.
  Pts bank{{0.46f, G + 0.05f}};
  const Pts path = Smooth({{0.5f, G + 0.05f}, {0.62f, G + 0.1f}, {0.4f, G + 0.18f}, {0.3f, G + 0.3f}, {0.55f, G + 0.45f}, {0.6f, s.A + 0.05f}}, 6);
  Mask& river = s.Borrow();
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(path.size());
    // The ribbon is built from short segments whose width grows with the square of t: 0.01 at the
    // horizon, 0.085 halfway and just over 0.3 at the near end.
    river.Line(path[i], path[i + 1], 0.01f + 0.3f * t * t);
    // A disc as wide as the segment goes on each joint, filling the wedge that opens on the outer
    // side of a bend between two straight pieces. All of it lands in one mask and is painted once,
    // so the overlaps do not show.
    river.Circle(path[i].x, path[i].y, (0.01f + 0.3f * t * t) / 2);
  }
  s.canvas.Fill(river, Paint::Vertical(G, s.Far(s.Lit(Hex(0xC8A86A)), 0.4f), s.A, s.Front(Hex(0x9A7A4A))));
  s.Release();
  BoatAt(s, Boat::Canoe, 0.5f, G + 0.42f, 0.1f, Hex(0x8A5A3A));
  // Macaws flying across.
  for (int i = 0; i < 3; ++i) {
    const float x = 0.25f + 0.2f * i, y = G - 0.3f + 0.05f * i, z = 0.03f;
    // Only the middle bird is blue, the others red. Body, tail and raised wing are all multiples
    // of z, so a single number resizes the bird.
    s.Fill(i == 1 ? Hex(0x2E7AD0) : Hex(0xD8342E), [&](Mask& m) {
      m.Ellipse(x, y, z, z * 0.3f);
      m.Poly({{x - z * 0.6f, y}, {x - z * 1.8f, y + z * 0.2f}, {x - z * 0.6f, y + z * 0.15f}});
      m.Poly({{x - z * 0.2f, y - z * 0.1f}, {x + z * 0.2f, y - z * 1.2f}, {x + z * 0.4f, y - z * 0.1f}});
    });
    s.Fill(Hex(0xF2C23A), [&](Mask& m) { m.Poly({{x - z * 0.1f, y - z * 0.1f}, {x + z * 0.12f, y - z * 0.6f}, {x + z * 0.25f, y - z * 0.1f}}); });
  }
  TreeAt(s, Tree::Palm, 0.92f, s.A + 0.02f, 0.5f, Hex(0x2E6A34));
}

// ---- Mexico ---------------------------------------------------------------------------------

// A stepped pyramid with its stair up the middle and the temple on top.
void StepPyramid(Scene& s, float cx, float base, float w, float h, int steps, Col stone, float templeW) {
  // steps must be at least 1, as it divides the height. The terraces fill h exactly, and the stair
  // and temple rely on base - h being the top platform.
  const float th = h / static_cast<float>(steps);
  for (int i = 0; i < steps; ++i) {
    // Terraces narrow in equal amounts to a little over 0.3 of the width. At Chichen Itza, with w
    // = 0.82 and nine steps, the lowest is 0.82 wide and the highest 0.82 * (1 - 0.7 * 8 / 9),
    // about 0.31.
    const float ww = w * (1 - 0.7f * static_cast<float>(i) / static_cast<float>(steps)), y = base - th * static_cast<float>(i);
    Box(s, cx - ww / 2, cx + ww / 2, y - th, y + 0.001f, stone, 0.0f);
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(cx - ww / 2, y - th, cx + ww / 2, y - th + th * 0.2f); });
    s.Fill(s.Shade(stone), [&](Mask& m) {
      // The dark strip, 8 percent of the terrace's width, goes on the side away from the light:
      // the left one when lightX is positive.
      if (s.lightX > 0) m.Rect(cx - ww / 2, y - th, cx - ww / 2 + ww * 0.08f, y);
      else m.Rect(cx + ww / 2 - ww * 0.08f, y - th, cx + ww / 2, y);
    }, 0.6f);
  }
  const float sw = w * 0.14f;
  // The stair is a trapezoid 0.28 w wide at the ground and 30 percent narrower at the top, so it
  // seems to recede. It is painted over the finished terraces.
  s.Fill(s.Front(stone), [&](Mask& m) { m.Poly({{cx - sw, base}, {cx + sw, base}, {cx + sw * 0.7f, base - h}, {cx - sw * 0.7f, base - h}}); });
  // Treads every 0.008 and the two side walls share one mask at half strength, so that the places
  // where they cross do not come out darker.
  s.Fill(s.Shade(stone), [&](Mask& m) { for (float y = base - 0.006f; y > base - h; y -= 0.008f) m.Rect(cx - sw, y, cx + sw, y + 0.0025f); m.Rect(cx - sw * 1.05f, base - h, cx - sw * 0.9f, base); m.Rect(cx + sw * 0.9f, base - h, cx + sw * 1.05f, base); }, 0.5f);
  // A templeW of 0 or less leaves the top platform bare. Otherwise the height, doorways and roof
  // slab are all shares of templeW; the slab is a tenth wider than the walls.
  if (templeW > 0) {
    Box(s, cx - templeW / 2, cx + templeW / 2, base - h - templeW * 0.55f, base - h, stone, 0.01f);
    s.Fill(s.Dark(stone), [&](Mask& m) { for (int i = -1; i <= 1; ++i) m.Rect(cx + i * templeW * 0.28f - templeW * 0.08f, base - h - templeW * 0.4f, cx + i * templeW * 0.28f + templeW * 0.08f, base - h); });
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(cx - templeW * 0.55f, base - h - templeW * 0.6f, cx + templeW * 0.55f, base - h - templeW * 0.52f); });
  }
}

void ChichenItza(Scene& s) {
  const float G = s.G;
  Forest(s, Tree::Jungle, -0.08f, 1.08f, G, 0.05f, 0.09f, Hex(0x4E8A44), 0.5f);
  // The pyramid's base, G + 0.02, is where the Lawn call starts, so the grass meets its lowest
  // terrace. Keep the two equal.
  StepPyramid(s, 0.5f, G + 0.02f, 0.82f, 0.38f, 9, Hex(0xD8C8A8), 0.16f);
  // The serpent's head at the foot of the stair.
  s.Fill(s.Front(Hex(0xC8B898)), [&](Mask& m) { for (float x : {0.43f, 0.57f}) { m.Ellipse(x, G + 0.01f, 0.025f, 0.015f); m.Rect(x - 0.02f, G + 0.005f, x + 0.02f, G + 0.02f); } });
  s.Fill(s.Dark(Hex(0xC8B898)), [&](Mask& m) { for (float x : {0.43f, 0.57f}) m.Rect(x - 0.015f, G + 0.012f, x + 0.015f, G + 0.016f); });
  Lawn(s, G + 0.02f, Hex(0x8AB85A));
  Forest(s, Tree::Jungle, -0.1f, 0.18f, s.A - 0.04f, 0.2f, 0.3f, Hex(0x3E7A3E), 0.0f);
  Forest(s, Tree::Jungle, 0.85f, 1.1f, s.A - 0.03f, 0.2f, 0.3f, Hex(0x3E7A3E), 0.0f);
  Birds(s, 0.7f, G - 0.55f, 3, 0.013f);
}

void AngelOfIndependence(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.1f, 0.3f, 0.5f, true, 0.04f, 0.08f);
  // The foot of the monument is tied to base, but the column's top, the capital and the angel are
  // tied to G. Changing the 0.04 stretches the column and leaves the figure where it is.
  const float cx = 0.5f, base = G + 0.04f;
  const Col stone = Hex(0xD8D0C0), gold = Hex(0xE8C050);
  // The monument: stepped base with statues, the column, the gold angel on top.
  Box(s, cx - 0.16f, cx + 0.16f, base - 0.05f, base, stone, 0.015f);
  Box(s, cx - 0.1f, cx + 0.1f, base - 0.12f, base - 0.05f, stone, 0.012f);
  s.Fill(s.Front(Hex(0x4E5A50)), [&](Mask& m) {
    for (float x : {cx - 0.13f, cx + 0.13f}) { m.Rect(x - 0.012f, base - 0.1f, x + 0.012f, base - 0.05f); m.Circle(x, base - 0.105f, 0.01f); }
  });
  // The shaft narrows from a half width of 0.028 to 0.02 between the upper plinth at base - 0.12
  // and the capital at G - 0.45, whose box closes its top.
  s.Fill(s.Round(stone, cx - 0.025f, cx + 0.025f), [&](Mask& m) { m.Poly({{cx - 0.028f, base - 0.12f}, {cx + 0.028f, base - 0.12f}, {cx + 0.02f, G - 0.45f}, {cx - 0.02f, G - 0.45f}}); });
  s.Fill(s.Lit(gold), [&](Mask& m) { for (float y : {base - 0.2f, G - 0.15f, G - 0.3f}) m.Rect(cx - 0.03f, y, cx + 0.03f, y + 0.01f); });
  Box(s, cx - 0.035f, cx + 0.035f, G - 0.49f, G - 0.45f, stone);
  s.Glow(Hex(0xFFE0A0), 0.6f, [&](Mask& m) { m.Ellipse(cx, G - 0.56f, 0.08f, 0.07f, false, 0.05f); });
  s.Fill(s.Lit(gold), [&](Mask& m) {
    m.Poly({{cx - 0.008f, G - 0.49f}, {cx + 0.008f, G - 0.49f}, {cx + 0.006f, G - 0.56f}, {cx - 0.006f, G - 0.56f}});
    m.Circle(cx, G - 0.57f, 0.008f);
    // The wings are two mirrored shapes starting at the same point on the body, cx and G - 0.55.
    // They share the fill of the body, so the join is invisible.
    m.Poly(Smooth({{cx, G - 0.55f}, {cx - 0.05f, G - 0.59f}, {cx - 0.07f, G - 0.63f}, {cx - 0.03f, G - 0.58f}}, 3));
    m.Poly(Smooth({{cx, G - 0.55f}, {cx + 0.05f, G - 0.59f}, {cx + 0.07f, G - 0.63f}, {cx + 0.03f, G - 0.58f}}, 3));
    m.Line({cx + 0.005f, G - 0.56f}, {cx + 0.03f, G - 0.6f}, 0.004f);
    m.Circle(cx + 0.032f, G - 0.605f, 0.008f);
  });
  // The Reforma: the roundabout, trails of car lights, the palms.
  Land(s, base, Hex(0x3A3A50), Hex(0x1A1A2A));
  // The middle points lie lower than the ends, so the trails bend towards the viewer as if passing
  // round the monument. They follow Land, which would otherwise cover them.
  s.Glow(Hex(0xFFC880), 0.55f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, base + 0.06f}, {0.5f, base + 0.1f}, {1.05f, base + 0.06f}}, 6), 0.006f); });
  s.Glow(Hex(0xFF6A5A), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{-0.05f, base + 0.08f}, {0.5f, base + 0.13f}, {1.05f, base + 0.08f}}, 6), 0.005f); });
  s.Glow(Hex(0xFFC880), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{0.3f, s.A}, {0.45f, base + 0.2f}, {0.5f, base + 0.13f}}, 5), 0.007f); });
  for (float x : {0.08f, 0.92f}) TreeAt(s, Tree::Palm, x, s.A - 0.06f, 0.38f, Hex(0x2E4A3A));
}

void PalaceOfFineArts(Scene& s) {
  const float G = s.G;
  const Col marble = Hex(0xF2EEE4), orange = Hex(0xE8902E), yellow = Hex(0xF2C23A);
  Skyline(s, 0.7f, 1.05f, G - 0.02f, 0.1f, 0.3f, 0.65f, false, 0.04f, 0.07f);
  const float cx = 0.5f, base = G;
  // The white front with its arches and sculpture, then the domes in their tiles.
  Box(s, 0.12f, 0.88f, base - 0.16f, base, marble, 0.015f);
  Arcade(s, 0.14f, 0.86f, base - 0.12f, base, 7, marble, 0.55f);
  // Forty small ornaments are dropped at random along a single height, base - 0.145, inside the
  // front. They are close enough to merge in places and read as carved relief, not as separate
  // dots.
  s.Fill(s.Shade(marble), [&](Mask& m) { for (int i = 0; i < 40; ++i) m.Ellipse(0.13f + 0.74f * s.rng.Uniform(), base - 0.145f, 0.004f, 0.007f); }, 0.5f);
  Box(s, 0.22f, 0.78f, base - 0.24f, base - 0.16f, marble, 0.012f);
  WindowGrid(s, 0.24f, base - 0.23f, 0.76f, base - 0.18f, 8, 1, 0.35f, true);
  for (float x : {0.25f, 0.75f}) {
    Box(s, x - 0.04f, x + 0.04f, base - 0.32f, base - 0.24f, marble);
    Dome(s, x, base - 0.32f, 0.04f, 0.05f, orange, 8, s.Lit(yellow), 0.012f);
  }
  // The drum stands on the upper storey at base - 0.24 and is 0.06 high, so the dome starts at
  // base - 0.3. The eagle's height, base - 0.5, is written out separately and does not follow the
  // dome.
  Drum(s, cx, base - 0.24f, 0.22f, 0.06f, marble);
  Dome(s, cx, base - 0.3f, 0.12f, 0.14f, orange, 12, s.Lit(yellow), 0.02f);
  s.Fill(s.Lit(yellow), [&](Mask& m) { m.Rect(cx - 0.12f, base - 0.31f, cx + 0.12f, base - 0.298f); });
  // The eagle on the lantern.
  s.Fill(s.Front(Hex(0x3A3A3A)), [&](Mask& m) {
    m.Ellipse(cx, base - 0.5f, 0.012f, 0.008f);
    m.Poly({{cx, base - 0.5f}, {cx - 0.03f, base - 0.525f}, {cx - 0.012f, base - 0.5f}});
    m.Poly({{cx, base - 0.5f}, {cx + 0.03f, base - 0.525f}, {cx + 0.012f, base - 0.5f}});
  });
  // The Alameda gardens, the fountain and its pool.
  Paving(s, base, Hex(0xD8D0C0), 0.5f, G + 0.08f);
  // The foreground is laid in strips that meet: paving to G + 0.08, water to G + 0.2, the stone
  // rim to G + 0.21, then grass. Moving one edge means moving the next strip's start as well.
  s.Water(G + 0.08f, Hex(0x4A8AAA), 0.5f, G + 0.2f);
  s.Fill(s.Lit(marble), [&](Mask& m) { m.Rect(-0.01f, G + 0.2f, 1.01f, G + 0.21f); });
  Lawn(s, G + 0.21f, Hex(0x7AAA5A));
  Forest(s, Tree::Round, -0.05f, 0.25f, s.A - 0.05f, 0.16f, 0.26f, Hex(0x4E8A44), 0.0f);
  Forest(s, Tree::Round, 0.78f, 1.05f, s.A - 0.05f, 0.16f, 0.26f, Hex(0x4E8A44), 0.0f);
  s.Fill(s.Front(Hex(0xE0508A)), [&](Mask& m) { for (int i = 0; i < 30; ++i) m.Circle(s.rng.Range(0.25f, 0.75f), G + s.rng.Range(0.24f, 0.3f), 0.005f); });
}

void Tulum(Scene& s) {
  const float G = s.G;
  // The Caribbean: turquoise near the shore, deep blue out to sea.
  s.Water(G, Hex(0x1E8AC0), 0.35f);
  // The paler water is a second layer at 0.8 over the sea, so the deep colour still comes through
  // and the edge of the shallows is not hard.
  s.Fill(Paint::Vertical(G + 0.1f, Hex(0x3ACCD0), G + 0.3f, Hex(0x7AE0D8)), [&](Mask& m) {
    m.Poly(Smooth({{0.3f, s.A}, {0.35f, G + 0.2f}, {0.5f, G + 0.1f}, {0.75f, G + 0.08f}, {1.05f, G + 0.1f}, {1.05f, s.A + 0.01f}}, 4));
  }, 0.8f);
  // The cliff and El Castillo of Tulum on it, among palms.
  const Pts cliff = Smooth({{-0.05f, G - 0.08f}, {0.3f, G - 0.1f}, {0.52f, G - 0.08f}, {0.6f, G}, {0.62f, G + 0.12f}, {0.5f, G + 0.3f}, {0.42f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 4);
  Rock(s, cliff, Hex(0xC8B890), 6);
  Forest(s, Tree::Round, -0.05f, 0.55f, G - 0.08f, 0.04f, 0.07f, Hex(0x5A9A4A), 0.05f);
  const Col stone = Hex(0xD8CCB0);
  const float cx = 0.32f, base = G - 0.09f;
  // The temple's storeys meet at base - 0.08, and the stair below climbs exactly that far. The
  // doorways stop at base - 0.09, just above the landing.
  Box(s, cx - 0.16f, cx + 0.16f, base - 0.08f, base, stone, 0.015f);
  Box(s, cx - 0.08f, cx + 0.08f, base - 0.17f, base - 0.08f, stone, 0.012f);
  s.Fill(s.Dark(stone), [&](Mask& m) {
    for (int i = -1; i <= 1; ++i) m.Rect(cx + i * 0.045f - 0.014f, base - 0.15f, cx + i * 0.045f + 0.014f, base - 0.09f);
  });
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(cx - 0.09f, base - 0.178f, cx + 0.09f, base - 0.17f); m.Rect(cx - 0.17f, base - 0.085f, cx + 0.17f, base - 0.078f); });
  s.Fill(s.Shade(stone), [&](Mask& m) { m.Poly({{cx - 0.04f, base}, {cx + 0.04f, base}, {cx + 0.03f, base - 0.08f}, {cx - 0.03f, base - 0.08f}}); for (float y = base - 0.006f; y > base - 0.08f; y -= 0.008f) m.Rect(cx - 0.04f, y, cx + 0.04f, y + 0.002f); }, 0.6f);
  for (float x : {0.1f, 0.55f, 0.62f}) TreeAt(s, Tree::Palm, x, G - 0.07f, 0.2f, Hex(0x3E8A44));
  // The beach below the cliff and its surf.
  s.Fill(s.Lit(Hex(0xF4ECD8)), [&](Mask& m) { m.Poly(Smooth({{0.42f, s.A + 0.01f}, {0.5f, G + 0.3f}, {0.62f, G + 0.14f}, {0.8f, G + 0.3f}, {0.7f, s.A + 0.01f}}, 4)); });
  // The surf follows the seaward edge of the beach outline in the fill above, through nearly the
  // same points. Reshape one and the other has to be redrawn.
  s.Fill(Hex(0xFFFFFF), [&](Mask& m) { m.Polyline(Smooth({{0.64f, G + 0.15f}, {0.8f, G + 0.3f}, {0.72f, s.A}}, 5), 0.006f); }, 0.8f);
  TreeAt(s, Tree::Palm, 0.9f, s.A - 0.02f, 0.45f, Hex(0x2E7A3E));
  BoatAt(s, Boat::Sail, 0.82f, G + 0.05f, 0.07f, Hex(0xF2F2F0));
}


// ---- Peru -----------------------------------------------------------------------------------

// A llama standing, in profile.
void Llama(Scene& s, float x, float base, float z, Col wool) {
  // base is the ground under the feet and z the scale: legs reach up to 0.45 z, the ear to 1.2 z,
  // so z = 0.2 gives an animal 0.24 high. The head is on the right. Neck and body overlap within
  // one mask and blend into a single outline.
  s.Fill(s.Front(wool), [&](Mask& m) {
    m.Ellipse(x, base - z * 0.55f, z * 0.3f, z * 0.16f);
    m.Poly({{x + z * 0.2f, base - z * 0.6f}, {x + z * 0.3f, base - z * 0.62f}, {x + z * 0.33f, base - z * 1.05f}, {x + z * 0.25f, base - z * 1.05f}});
    m.Ellipse(x + z * 0.33f, base - z * 1.07f, z * 0.1f, z * 0.055f);
    m.Tri({x + z * 0.26f, base - z * 1.1f}, {x + z * 0.29f, base - z * 1.2f}, {x + z * 0.31f, base - z * 1.1f});
    for (float lx : {-0.2f, -0.1f, 0.12f, 0.2f}) m.Line({x + z * lx, base - z * 0.45f}, {x + z * lx, base}, z * 0.05f);
  });
  // The collar's place is given in the same shares of z as the neck, around 0.8 z up, so it stays
  // on the neck at any size.
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Rect(x + z * 0.24f, base - z * 0.8f, x + z * 0.34f, base - z * 0.74f); });
}

void MachuPicchu(Scene& s) {
  const float G = s.G;
  // The peaks around: far ones blue in the haze, clouds caught between them.
  Range far;
  far.base = G - 0.02f;
  far.height = 0.3f;
  far.peaks = {{0.05f, 0.8f}, {0.25f, 0.45f}, {0.82f, 0.65f}, {0.98f, 1.0f}};
  far.depth = 0.7f;
  far.rock = Hex(0x5A7A6A);
  Mountains(s, far);
  // Starts at far.base, so the hazy ground follows the range if its base is changed. It must come
  // before Huayna Picchu, which stands in front of both.
  Land(s, far.base, s.Far(Hex(0x4E7A52), 0.6f), s.Far(Hex(0x4E7A52), 0.4f));
  s.Mist(G - 0.06f, 0.025f, 0.4f);
  // Huayna Picchu: the steep green horn behind the ruins, terraces on its flank.
  const Pts huayna = Smooth({{0.3f, G + 0.08f}, {0.42f, G - 0.14f}, {0.5f, G - 0.34f}, {0.57f, G - 0.44f}, {0.62f, G - 0.43f}, {0.68f, G - 0.3f}, {0.76f, G - 0.1f}, {0.9f, G + 0.08f}}, 5);
  s.Fill(Paint::Vertical(G - 0.44f, s.Far(s.Front(Hex(0x4E7A4A)), 0.15f), G, s.Far(s.Front(Hex(0x3E6A3E)), 0.25f)), [&](Mask& m) { m.Poly(huayna); });
  Rims(s, huayna, s.Far(s.Lit(Hex(0x6A9A50)), 0.15f), s.Far(s.Shade(Hex(0x3E6A3E)), 0.15f), 0.035f);
  Mask& peak = s.Borrow();
  peak.Poly(huayna);
  Mask& rock = s.Borrow();
  // The cracks spread apart going down, from 0.025 between starts to 0.04 between ends. Some run
  // past the mountain's edge, so the mask is clipped to the peak before it is painted.
  for (int i = 0; i < 7; ++i) rock.Polyline(Jagged({0.5f + 0.025f * i, G - 0.38f + 0.02f * i}, {0.45f + 0.04f * i, G + 0.02f}, 0.08f, 3, s.rng), 0.004f);
  for (int k = 0; k < 5; ++k) rock.Rect(0.6f, G - 0.36f + 0.012f * k, 0.64f, G - 0.355f + 0.012f * k);
  rock.Within(peak);
  s.canvas.Fill(rock, Paint::Flat(s.Far(s.Shade(Hex(0x5A6A5A)), 0.2f)), 0.5f);
  s.Release();
  s.Release();
  // The saddle: the great plaza's lawn, then the granite houses and temples around it.
  const Col granite = Hex(0xBEB6A6), green = Hex(0x7AAA58), thatch = Hex(0xA88A5A);
  Lawn(s, G + 0.06f, green, 0.6f, G + 0.2f);
  // Each row holds a height and the start and end of its houses in x. Heights increase down the
  // list, so nearer rows are painted later and overlap those behind.
  const float rows[][3] = {{G + 0.08f, 0.3f, 0.95f}, {G + 0.12f, 0.05f, 0.5f}, {G + 0.16f, 0.55f, 1.0f}, {G + 0.2f, 0.02f, 0.4f}};
  for (const auto& r : rows) {
    // The loop has no step of its own; x moves on at the end of the body by the house's width plus
    // a gap. The width is at least 0.04, so it always ends. The last house starts before r[2] but
    // may reach past it.
    for (float x = r[1]; x < r[2];) {
      const float w = s.rng.Range(0.04f, 0.07f), h = s.rng.Range(0.025f, 0.04f), y = r[0] + s.rng.Range(-0.005f, 0.005f);
      Box(s, x, x + w, y - h, y, granite, 0.008f);
      s.Fill(s.Shade(granite), [&](Mask& m) { for (float yy = y - h + 0.006f; yy < y; yy += 0.008f) m.Rect(x, yy, x + w, yy + 0.001f); }, 0.5f);
      // About a third of the houses have thatch; the others are left roofless with just a stone
      // gable, as in a ruin. The draw is made for each house, so changing the share also changes
      // the houses that follow.
      if (s.rng.Uniform() < 0.35f) {
        Roof(s, x, x + w, y - h, h * 0.9f, thatch, RoofKind::Gable, 0.003f);
      } else {
        s.Fill(s.Body(granite, y - h - w * 0.4f, y - h), [&](Mask& m) { m.Tri({x, y - h + 0.001f}, {x + w, y - h + 0.001f}, {x + w / 2, y - h - w * 0.35f}); });
      }
      // The doorway narrows from 0.24 of the width at the foot to 0.16 at the lintel, the leaning
      // jambs of Inca building.
      s.Fill(s.Dark(granite), [&](Mask& m) { m.Poly({{x + w * 0.38f, y}, {x + w * 0.62f, y}, {x + w * 0.58f, y - h * 0.7f}, {x + w * 0.42f, y - h * 0.7f}}); }, 0.85f);
      x += w + s.rng.Range(0.005f, 0.02f);
    }
  }
  // Terraces stepping down the mountain on the left, and the slope falling to the river.
  Land(s, G + 0.2f, Hex(0x4E7A44), Hex(0x3E6A3A));
  for (int t = 0; t < 10; ++t) {
    // Ten terraces step down and back: the first ends at x = 0.55 on G + 0.22, the last at 0.28 on
    // G + 0.535. The grass of 0.025 and the wall of 0.01 add up to the step of 0.035, so they
    // stack without gaps.
    const float y = G + 0.22f + 0.035f * t, x1 = 0.55f - 0.03f * t;
    s.Fill(s.Lit(green), [&](Mask& m) { m.Rect(-0.05f, y - 0.025f, x1, y); });
    s.Fill(s.Shade(granite), [&](Mask& m) { m.Rect(-0.05f, y, x1, y + 0.01f); });
  }
  // The slope is painted after the terraces and hides their right ends, which would otherwise stop
  // in mid-air.
  const Pts slope = Smooth({{0.55f, G + 0.22f}, {0.75f, G + 0.26f}, {1.05f, G + 0.28f}, {1.05f, s.A + 0.01f}, {0.25f, s.A + 0.01f}}, 3);
  s.Fill(s.Front(Hex(0x4E7A44)), [&](Mask& m) { m.Poly(slope); });
  Forest(s, Tree::Jungle, 0.6f, 1.05f, G + 0.3f, 0.06f, 0.1f, Hex(0x3E6A3A), 0.05f);
  Llama(s, 0.7f, s.A - 0.08f, 0.2f, Hex(0xEEE6D6));
  Llama(s, 0.86f, s.A - 0.1f, 0.14f, Hex(0x8A6A4A));
}

void RainbowMountain(Scene& s) {
  const float G = s.G;
  // Ausangate's snow behind.
  Range snow;
  snow.base = G - 0.08f;
  snow.height = 0.2f;
  snow.peaks = {{0.2f, 0.6f}, {0.45f, 1.0f}, {0.62f, 0.8f}, {0.85f, 0.55f}};
  snow.depth = 0.55f;
  snow.snow = 0.7f;
  snow.rock = Hex(0x7A7A8A);
  Mountains(s, snow);
  // The striped ridge: bands of red, ochre, turquoise, lavender, rose.
  const std::vector<Col> bands{Hex(0xC8443A), Hex(0xE88A4A), Hex(0xF2C46A), Hex(0x6AC0A8), Hex(0xB88AC0), Hex(0xE8A08A), Hex(0xC85A48), Hex(0xE0B070), Hex(0x5AA89A)};
  const Pts ridge = Smooth({{-0.05f, G + 0.05f}, {0.15f, G - 0.08f}, {0.38f, G - 0.2f}, {0.55f, G - 0.22f}, {0.75f, G - 0.12f}, {1.05f, G - 0.02f}, {1.05f, G + 0.3f}, {-0.05f, G + 0.3f}}, 5);
  Mask& shape = s.Borrow();
  shape.Poly(ridge);
  for (size_t i = 0; i < bands.size(); ++i) {
    // Offsets run from -0.24 to 0.32 in steps of 0.07, and each band is 0.07 thick, so one begins
    // where the last ends. More colours would add bands at the bottom, beyond the ridge, unless
    // the step is made smaller.
    const float off = -0.24f + 0.07f * i;
    Pts band;
    for (int k = 0; k <= 30; ++k) {
      const float x = -0.05f + 1.1f * k / 30;
      // The upper edge bends with a sine wave and rises towards the middle. At x = 0.5 the wave
      // adds 0.068 and the hump takes off 0.12, so the first band's top is at G - 0.24 - 0.052,
      // about G - 0.292.
      band.push_back({x, G + off + 0.1f * std::sin(x * 3.2f + 0.8f) - 0.12f * (1 - std::abs(x - 0.5f) * 2)});
    }
    for (int k = 30; k >= 0; --k) {
      const float x = -0.05f + 1.1f * k / 30;
      // The same curve again, 0.07 lower and walked from right to left, so that the points make a
      // closed strip. The formula must match the one above or the bands would overlap or part.
      band.push_back({x, G + off + 0.07f + 0.1f * std::sin(x * 3.2f + 0.8f) - 0.12f * (1 - std::abs(x - 0.5f) * 2)});
    }
    // A fresh mask for each band is borrowed and released within the pass while shape stays held
    // as the clip. Only one extra mask is in use at a time, however many bands there are.
    Mask& m = s.Borrow();
    m.Poly(band);
    m.Within(shape);
    s.canvas.Fill(m, Paint::Flat(s.Front(bands[i])));
    s.Release();
  }
  Mask& side = s.Borrow();
  side.Poly(ridge);
  side.Rect(s.lightX > 0 ? -0.1f : 0.5f, G - 0.4f, s.lightX > 0 ? 0.5f : 1.1f, G + 0.4f, true);
  s.canvas.Fill(side, Paint::Flat(s.Shade(Hex(0x8A5A5A))), 0.3f);
  s.Release();
  s.Release();
  // The trail and the valley's grass, llamas.
  Land(s, G + 0.28f, Hex(0x9A8A5A), Hex(0x7A7048));
  // The trail starts at G, up on the ridge, and runs on into the foreground. It follows Land so
  // that the ground does not cut it in two.
  s.Fill(s.Lit(Hex(0xC8B890)), [&](Mask& m) { m.Polyline(Smooth({{0.6f, G + 0.0f}, {0.5f, G + 0.15f}, {0.62f, G + 0.3f}, {0.45f, s.A}}, 6), 0.012f); });
  Tufts(s, -0.02f, 1.02f, s.A - 0.15f, 0.05f, Hex(0xB8A860));
  Llama(s, 0.2f, s.A - 0.08f, 0.15f, Hex(0xF2EEE4));
  Llama(s, 0.82f, s.A - 0.05f, 0.17f, Hex(0x9A7A5A));
}

void LakeTiticaca(Scene& s) {
  const float G = s.G;
  // The Cordillera Real far over the lake.
  Range r;
  r.base = G;
  r.height = 0.12f;
  r.peaks = {{0.1f, 0.5f}, {0.3f, 0.9f}, {0.55f, 0.6f}, {0.75f, 1.0f}, {0.95f, 0.7f}};
  r.depth = 0.65f;
  r.snow = 0.6f;
  Mountains(s, r);
  s.Water(G, Hex(0x1E5AA8), 0.5f);
  // A floating island of reeds: the huts, the watchtower, the reed boats with puma heads.
  const Col reed = Hex(0xD8C070);
  s.Fill(s.Front(reed), [&](Mask& m) { m.Ellipse(0.45f, G + 0.14f, 0.42f, 0.05f); });
  // The reed island gets its thickness from a second, darker ellipse centred 0.02 lower, with a
  // strip joining the two at their widest, 0.03 to 0.87. The huts come later and stand on top.
  s.Fill(s.Shade(reed), [&](Mask& m) { m.Ellipse(0.45f, G + 0.16f, 0.42f, 0.03f); m.Rect(0.03f, G + 0.14f, 0.87f, G + 0.16f); });
  for (float x : {0.18f, 0.34f, 0.6f}) {
    s.Fill(s.Body(reed, G + 0.02f, G + 0.12f), [&](Mask& m) { m.Poly(Smooth({{x - 0.06f, G + 0.13f}, {x - 0.06f, G + 0.07f}, {x, G + 0.03f}, {x + 0.06f, G + 0.07f}, {x + 0.06f, G + 0.13f}}, 3)); });
    // Nine reed lines are 0.012 apart at the ground and 0.004 apart at the top, so they lean
    // together towards the ridge of the hut. The doorway is painted over them.
    s.Fill(s.Shade(reed), [&](Mask& m) { for (int k = -4; k <= 4; ++k) m.Line({x + k * 0.012f, G + 0.13f}, {x + k * 0.004f, G + 0.035f}, 0.0015f); }, 0.5f);
    s.Fill(s.Dark(reed), [&](Mask& m) { m.Rect(x - 0.012f, G + 0.1f, x + 0.012f, G + 0.13f); });
  }
  s.Fill(s.Front(reed), [&](Mask& m) {
    m.Rect(0.76f, G - 0.02f, 0.78f, G + 0.13f);
    m.Rect(0.82f, G - 0.02f, 0.84f, G + 0.13f);
    m.Poly(Smooth({{0.74f, G - 0.02f}, {0.8f, G - 0.08f}, {0.86f, G - 0.02f}}, 3));
  });
  s.Fill(s.Front(s.pal.accent), [&](Mask& m) { m.Rect(0.2f, G + 0.125f, 0.24f, G + 0.132f); m.Rect(0.56f, G + 0.125f, 0.6f, G + 0.132f); });
  // x is the middle of the boat, y its waterline and z roughly half its length. Both ends of the
  // hull curl upwards, and the head sits on the right one; calling it with a larger y and z puts a
  // boat nearer.
  auto boat = [&](float x, float y, float z) {
    s.Fill(s.Front(reed), [&](Mask& m) {
      m.Poly(Smooth({{x - z, y - z * 0.35f}, {x - z * 0.7f, y}, {x + z * 0.6f, y}, {x + z * 0.95f, y - z * 0.5f}, {x + z * 0.8f, y - z * 0.55f}, {x + z * 0.5f, y - z * 0.15f}, {x - z * 0.5f, y - z * 0.15f}, {x - z * 0.85f, y - z * 0.5f}}, 3));
      m.Ellipse(x + z * 0.95f, y - z * 0.6f, z * 0.12f, z * 0.09f);
      m.Poly({{x - z * 0.2f, y - z * 0.15f}, {x + z * 0.1f, y - z * 0.15f}, {x - z * 0.05f, y - z * 0.5f}});
    });
    s.Fill(s.Shade(reed), [&](Mask& m) { for (int k = 0; k < 5; ++k) m.Line({x - z * 0.6f + z * 0.25f * k, y - z * 0.02f}, {x - z * 0.55f + z * 0.25f * k, y - z * 0.14f}, z * 0.02f); });
  };
  boat(0.3f, G + 0.3f, 0.16f);
  boat(0.78f, G + 0.42f, 0.2f);
  Tufts(s, -0.02f, 0.25f, s.A - 0.02f, 0.1f, Hex(0x8AA050));
}

void CuscoCathedral(Scene& s) {
  const float G = s.G;
  // The hills around the valley sparkle with the lights of houses.
  Hills(s, G - 0.1f, 0.14f, 1.2f, 0.5f, Hex(0x3A3A5A), 0.3f);
  // The lights of the houses are scattered over the whole width between G - 0.12 and G - 0.02. The
  // cathedral is painted afterwards and hides those behind it, so no check of their place is
  // needed.
  s.Fill(s.Window(), [&](Mask& m) { for (int i = 0; i < 120; ++i) m.Circle(s.rng.Uniform(), G - 0.12f + s.rng.Range(0.0f, 0.1f), 0.0015f); }, 0.8f);
  const Col stone = Hex(0xB8A890);
  const float base = G + 0.02f;
  // The cathedral front: the broad nave, the central portal, two bell towers with their domes.
  Box(s, 0.12f, 0.88f, base - 0.2f, base, stone, 0.015f);
  Box(s, 0.35f, 0.65f, base - 0.26f, base, stone, 0.015f);
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(0.46f, base - 0.12f, 0.54f, base); m.Ellipse(0.5f, base - 0.12f, 0.04f, 0.04f); });
  Colonnade(s, 0.37f, 0.63f, base - 0.13f, 0.11f, 4, 0.014f, stone);
  Pediment(s, 0.38f, 0.62f, base - 0.26f, 0.04f, stone);
  WindowGrid(s, 0.14f, base - 0.18f, 0.34f, base - 0.04f, 3, 2, 0.3f, true, 0.9f);
  WindowGrid(s, 0.66f, base - 0.18f, 0.86f, base - 0.04f, 3, 2, 0.3f, true, 0.9f);
  for (float tx : {0.22f, 0.78f}) {
    // The towers stand on the nave's top, base - 0.2, and end at base - 0.4. The cornice adds
    // 0.01, and both the dome and the corner pinnacles start from base - 0.41.
    Box(s, tx - 0.07f, tx + 0.07f, base - 0.4f, base - 0.2f, stone, 0.014f);
    Arcade(s, tx - 0.06f, tx + 0.06f, base - 0.38f, base - 0.28f, 2, stone, 0.6f);
    s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(tx - 0.075f, base - 0.41f, tx + 0.075f, base - 0.4f); m.Rect(tx - 0.075f, base - 0.28f, tx + 0.075f, base - 0.27f); });
    Dome(s, tx, base - 0.41f, 0.05f, 0.05f, stone, 0, {}, 0.015f);
    s.Fill(s.Lit(stone), [&](Mask& m) { for (float off : {-0.065f, 0.065f}) { m.Rect(tx + off - 0.005f, base - 0.44f, tx + off + 0.005f, base - 0.41f); m.Circle(tx + off, base - 0.445f, 0.006f); } });
  }
  // The Plaza de Armas: the fountain, lamps, the Inca wall's fitted stones in the corner.
  Paving(s, base, Hex(0x5A5468));
  s.Glow(Hex(0xFFD090), 0.3f, [&](Mask& m) { m.Ellipse(0.5f, base, 0.5f, 0.1f, false, 0.08f); });
  Spray(s, 0.5f, base + 0.14f, 0.04f, 0.06f, 0.6f);
  // The basin covers the foot of the spray painted just before it, so the water seems to rise from
  // inside.
  s.Fill(s.Front(Hex(0x8A8478)), [&](Mask& m) { m.Ellipse(0.5f, base + 0.16f, 0.1f, 0.02f); });
  for (float x : {0.12f, 0.32f, 0.68f, 0.88f}) {
    // Post and light share the height base + 0.05, which puts the glow at the tip of the post.
    s.Fill(s.Dark(Hex(0x3A3A3A)), [&](Mask& m) { m.Rect(x - 0.003f, base + 0.05f, x + 0.003f, base + 0.15f); });
    s.Glow(Hex(0xFFD08A), 0.7f, [&](Mask& m) { m.Ellipse(x, base + 0.05f, 0.012f, 0.012f, false, 0.008f); });
  }
  const Col inca = Hex(0x7A7468);
  for (int i = 0; i < 14; ++i) {
    const float x = s.rng.Range(-0.02f, 0.35f), y = s.A - s.rng.Range(0.0f, 0.2f), r = s.rng.Range(0.03f, 0.05f);
    // Each stone is five points scaled by its radius r, wide at the bottom and blunt on top. Later
    // stones overlap earlier ones, which gives the close, uneven joints; the order of drawing is
    // random, not by height.
    Rock(s, {{x - r, y + r * 0.6f}, {x - r * 0.8f, y - r * 0.5f}, {x, y - r * 0.7f}, {x + r * 0.9f, y - r * 0.4f}, {x + r, y + r * 0.6f}}, inca, 0);
  }
}


// ---- Argentina ------------------------------------------------------------------------------

void ObeliskOfBuenosAires(Scene& s) {
  const float G = s.G;
  Skyline(s, -0.02f, 1.02f, G, 0.08f, 0.24f, 0.45f, true, 0.04f, 0.08f);
  const Col white = Hex(0xF2EEE6);
  const float cx = 0.5f, base = G + 0.05f, top = G - 0.52f;
  s.Glow(Hex(0xFFE8C0), 0.3f, [&](Mask& m) { m.Ellipse(cx, G - 0.2f, 0.12f, 0.4f, false, 0.1f); });
  // The sides narrow from 0.04 to 0.026 at top + 0.04, then close in a short pyramid. The window
  // is placed at top + 0.05, just under the point where the slope changes.
  s.Fill(s.Round(white, cx - 0.04f, cx + 0.04f), [&](Mask& m) { m.Poly({{cx - 0.04f, base}, {cx + 0.04f, base}, {cx + 0.026f, top + 0.04f}, {cx, top}, {cx - 0.026f, top + 0.04f}}); });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(cx - 0.005f, top + 0.05f, cx + 0.005f, top + 0.065f); });
  // The widest avenue: lanes of light both ways, the roundabout around the obelisk.
  Land(s, base, Hex(0x2E2E44), Hex(0x16162A));
  s.Fill(s.Front(Hex(0x3A4A3A)), [&](Mask& m) { m.Ellipse(cx, base + 0.01f, 0.14f, 0.025f); });
  for (int i = 0; i < 3; ++i) {
    // The offset pushes each lane further out, more strongly near the viewer. At the last point
    // the lanes are 0.15 + 2.5 * off from the middle: 0.25 for the first, 0.7 for the third, which
    // has left the picture by then. Lanes also thicken from 0.004 to 0.008.
    const float off = 0.04f + 0.09f * i;
    s.Glow(i % 2 ? Hex(0xFF6A5A) : Hex(0xFFD090), 0.55f, [&](Mask& m) {
      m.Polyline(Smooth({{cx - 0.06f - off * 0.2f, base + 0.02f}, {cx - 0.1f - off, base + 0.2f}, {cx - 0.15f - off * 2.5f, s.A + 0.01f}}, 4), 0.004f + 0.002f * i);
      m.Polyline(Smooth({{cx + 0.06f + off * 0.2f, base + 0.02f}, {cx + 0.1f + off, base + 0.2f}, {cx + 0.15f + off * 2.5f, s.A + 0.01f}}, 4), 0.004f + 0.002f * i);
    });
  }
  Forest(s, Tree::Round, -0.05f, 0.15f, s.A - 0.15f, 0.2f, 0.28f, Hex(0x1E3A2A), 0.0f);
  Forest(s, Tree::Round, 0.85f, 1.05f, s.A - 0.15f, 0.2f, 0.28f, Hex(0x1E3A2A), 0.0f);
}

void PeritoMorenoGlacier(Scene& s) {
  const float G = s.G;
  Range andes;
  andes.base = G - 0.1f;
  andes.height = 0.22f;
  andes.peaks = {{0.15f, 0.7f}, {0.35f, 1.0f}, {0.6f, 0.8f}, {0.85f, 0.9f}};
  andes.depth = 0.5f;
  andes.snow = 0.6f;
  andes.rock = Hex(0x6A7488);
  Mountains(s, andes);
  // The ice field running down from the mountains, then the glacier's front wall.
  s.Fill(Paint::Vertical(G - 0.12f, s.Lit(Hex(0xF4F8FC)), G - 0.04f, s.Front(Hex(0xC8E0F0))), [&](Mask& m) {
    m.Poly(Smooth({{-0.05f, G - 0.04f}, {0.2f, G - 0.09f}, {0.4f, G - 0.14f}, {0.6f, G - 0.12f}, {0.85f, G - 0.08f}, {1.05f, G - 0.05f}, {1.05f, G}, {-0.05f, G}}, 4));
  });
  const Pts front = JaggedPath({{-0.05f, G - 0.04f}, {0.2f, G - 0.06f}, {0.4f, G - 0.05f}, {0.6f, G - 0.065f}, {0.8f, G - 0.05f}, {1.05f, G - 0.045f}}, 0.06f, 5, s.rng);
  // The wall is the roughened top edge plus two lower corners, right before left to match its
  // direction. Fill and crack mask both use this one list, and its foot at G + 0.1 is where the
  // lake begins.
  Pts wall = front;
  wall.push_back({1.05f, G + 0.1f});
  wall.push_back({-0.05f, G + 0.1f});
  const Col ice = Hex(0x8ACCE8);
  s.Fill(Paint::Vertical(G - 0.07f, s.Lit(Hex(0xE8F6FC)), G + 0.1f, s.Front(ice)), [&](Mask& m) { m.Poly(wall); });
  Mask& shape = s.Borrow();
  shape.Poly(wall);
  Mask& cracks = s.Borrow();
  for (int i = 0; i < 40; ++i) {
    const float x = s.rng.Uniform();
    // Cracks go from near the top edge to the waterline with a lean of up to 0.02. Since the edge
    // is uneven, some start above it, and the clip to shape removes the part in the sky.
    cracks.Polyline(Jagged({x, G - 0.05f}, {x + s.rng.Range(-0.02f, 0.02f), G + 0.1f}, 0.1f, 3, s.rng), s.rng.Range(0.002f, 0.007f));
  }
  cracks.Within(shape);
  s.canvas.Fill(cracks, Paint::Flat(s.Shade(Hex(0x4A8AC0))), 0.55f);
  s.Release();
  s.Release();
  // Lago Argentino: milky turquoise, icebergs adrift.
  s.Water(G + 0.1f, Hex(0x6AAAB8), 0.4f);
  for (int i = 0; i < 7; ++i) {
    // Bergs go from far to near: the first lies at G + 0.14 with a half width of 0.015, the
    // seventh at G + 0.5 with 0.075. Only the place across the lake is random.
    const float x = s.rng.Range(0.05f, 0.95f), y = G + 0.14f + 0.06f * i, z = 0.015f + 0.01f * i;
    s.Fill(s.Lit(Hex(0xE8F6FC)), [&](Mask& m) { m.Poly({{x - z, y}, {x - z * 0.6f, y - z * 0.8f}, {x + z * 0.3f, y - z}, {x + z, y}}); });
    // The blue facet reuses the peak and the right corner of the white shape, so its edges
    // coincide with the berg's outline.
    s.Fill(s.Front(ice), [&](Mask& m) { m.Poly({{x + z * 0.3f, y - z}, {x + z, y}, {x + z * 0.2f, y}}); });
  }
  // The walkways on the hill in front.
  s.Fill(s.Front(Hex(0x5A6A4A)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, s.A - 0.2f}, {0.3f, s.A - 0.15f}, {0.6f, s.A - 0.1f}, {1.05f, s.A - 0.08f}, {1.05f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 3)); });
  // Each rail post is lowered by 0.1 * x, because the path itself falls by about 0.1 across the
  // picture. At x = 0 a post spans s.A - 0.17 to s.A - 0.13, at x = 1 it spans s.A - 0.07 to s.A -
  // 0.03.
  s.Fill(s.Front(Hex(0x6A5040)), [&](Mask& m) { m.Polyline(Smooth({{-0.05f, s.A - 0.16f}, {0.4f, s.A - 0.12f}, {1.05f, s.A - 0.06f}}, 4), 0.01f); for (float x = 0.0f; x < 1.0f; x += 0.05f) m.Rect(x, s.A - 0.17f + 0.1f * x, x + 0.004f, s.A - 0.13f + 0.1f * x); });
  Forest(s, Tree::Pine, 0.7f, 1.05f, s.A - 0.07f, 0.12f, 0.2f, Hex(0x3E5A3A), 0.0f);
}

void MountFitzRoy(Scene& s) {
  const float G = s.G;
  // The granite spires, pink with the first light, the glacier at their feet.
  const Col granite = Hex(0x8A7A80);
  Range back;
  back.base = G - 0.05f;
  back.height = 0.2f;
  back.peaks = {{0.1f, 0.5f}, {0.9f, 0.6f}};
  back.depth = 0.6f;
  back.snow = 0.5f;
  Mountains(s, back);
  // w is half the spire's width and top its tip. The steps on the two flanks are at different
  // heights, so it does not look mirrored. The roughened outline is kept in p, because the fill
  // and the Rims call must follow the same edge.
  auto spire = [&](float x, float w, float top, float base) {
    const Pts p = JaggedPath({{x - w, base}, {x - w * 0.6f, base - (base - top) * 0.5f}, {x - w * 0.15f, top + 0.01f}, {x, top}, {x + w * 0.2f, top + 0.015f}, {x + w * 0.7f, base - (base - top) * 0.45f}, {x + w, base}}, 0.03f, 3, s.rng);
    s.Fill(Paint::Vertical(top, s.Lit(Mix(granite, Hex(0xF0A090), 0.4f)), base, s.Front(granite)), [&](Mask& m) { m.Poly(p); });
    Rims(s, p, s.Lit(Mix(granite, Hex(0xFFB8A0), 0.5f)), s.Shade(granite), w * 0.25f);
  };
  spire(0.28f, 0.07f, G - 0.3f, G - 0.02f);
  spire(0.74f, 0.06f, G - 0.28f, G - 0.02f);
  spire(0.62f, 0.05f, G - 0.34f, G - 0.02f);
  // The main peak comes last and overlaps the feet of its neighbours. The snowfield painted next,
  // between 0.2 and 0.82, hides the line where the spires end.
  spire(0.47f, 0.11f, G - 0.48f, G - 0.01f);
  s.Fill(s.Lit(Hex(0xF2F6FA)), [&](Mask& m) { m.Poly(JaggedPath({{0.2f, G + 0.03f}, {0.32f, G - 0.025f}, {0.5f, G - 0.035f}, {0.66f, G - 0.02f}, {0.82f, G + 0.03f}}, 0.04f, 3, s.rng)); });
  s.Fill(s.Front(Hex(0x8A8478)), [&](Mask& m) { m.Poly(Smooth({{-0.05f, G + 0.03f}, {0.2f, G + 0.0f}, {0.35f, G + 0.03f}, {0.6f, G + 0.01f}, {0.85f, G + 0.02f}, {1.05f, G - 0.01f}, {1.05f, G + 0.04f}, {-0.05f, G + 0.04f}}, 3)); });
  // Laguna de los Tres, the moraine, the steppe's tussock grass.
  s.Water(G + 0.03f, Hex(0x4A9AB0), 0.6f, G + 0.14f);
  // The lake is bounded at G + 0.14 and the ground starts there; the two numbers have to stay
  // equal to avoid a strip of something else between them.
  Land(s, G + 0.14f, Hex(0x9A8A6A), Hex(0x7A6A52));
  Tufts(s, -0.02f, 1.02f, G + 0.2f, 0.03f, Hex(0xB8A860), 0.2f);
  Tufts(s, -0.02f, 1.02f, s.A - 0.1f, 0.07f, Hex(0xC8B468));
  Rock(s, {{0.05f, s.A + 0.01f}, {0.1f, s.A - 0.1f}, {0.25f, s.A - 0.12f}, {0.32f, s.A + 0.01f}}, Hex(0x8A8478), 3);
}

void CasaRosada(Scene& s) {
  const float G = s.G;
  const Col pink = Hex(0xE8A0A0), white = Hex(0xF4F0EA);
  // The pink palace across the Plaza de Mayo: three storeys of arched windows with white trim
  // and balconies, corner pavilions, and in the middle the great arched portal rising through
  // the storeys under its balustrade and flag.
  Skyline(s, -0.02f, 1.02f, G - 0.26f, 0.02f, 0.08f, 0.55f, false, 0.04f, 0.08f);
  const float base = G, top = G - 0.28f;
  // Nearly all the front is measured from top and base, so the trim, pavilions and portal follow a
  // change of height. The order matters too: pavilions and portal are painted as full-height
  // blocks over the long front and need windows of their own.
  Box(s, 0.04f, 0.96f, top, base, pink, 0.02f);
  Arcade(s, 0.05f, 0.95f, base - 0.08f, base, 14, pink, 0.55f);
  WindowGrid(s, 0.05f, top + 0.03f, 0.95f, base - 0.1f, 14, 3, 0.34f, true);
  s.Fill(s.Lit(white), [&](Mask& m) {
    m.Rect(0.04f, top, 0.96f, top + 0.014f);
    for (int k = 1; k <= 2; ++k) m.Rect(0.04f, top + 0.065f * static_cast<float>(k) + 0.005f, 0.96f, top + 0.065f * static_cast<float>(k) + 0.011f);
    m.Rect(0.04f, base - 0.09f, 0.96f, base - 0.082f);
    // The step of 0.0643 is 0.9 / 14, the width of one bay of the fourteen arches and windows
    // above. Change the number of bays and the step has to be worked out again, or the pilasters
    // will run across the windows.
    for (float x = 0.04f; x < 0.97f; x += 0.0643f) m.Rect(x - 0.004f, top, x + 0.004f, base);
  });
  // Balustrades along the roof line.
  s.Fill(s.Front(white), [&](Mask& m) {
    m.Rect(0.04f, top - 0.02f, 0.96f, top - 0.014f);
    // Balusters 0.005 wide go every 0.012 under the rail and end on the wall's top edge. The
    // portal repeats the same pattern higher up.
    for (float x = 0.045f; x < 0.96f; x += 0.012f) m.Rect(x, top - 0.014f, x + 0.005f, top);
  });
  // The corner pavilions, a storey higher under mansard roofs.
  for (float cx : {0.12f, 0.88f}) {
    // A pavilion starts from the ground, not from the roof line, and covers the end of the front
    // with its arches. Its windows therefore run down to base - 0.1, but it has no arcade.
    Box(s, cx - 0.08f, cx + 0.08f, top - 0.07f, base, pink, 0.012f);
    WindowGrid(s, cx - 0.07f, top - 0.06f, cx + 0.07f, base - 0.1f, 2, 4, 0.36f, true);
    Roof(s, cx - 0.085f, cx + 0.085f, top - 0.07f, 0.06f, Hex(0x5A6470), RoofKind::Mansard);
  }
  // The great portal: a tall arch through the storeys, paired columns, balustrade, flag.
  const float px = 0.5f, pw = 0.2f;
  Box(s, px - pw / 2, px + pw / 2, top - 0.09f, base, pink, 0.014f);
  s.Fill(s.Dark(pink), [&](Mask& m) {
    // The opening is a rectangle with an ellipse centred on its top edge, so the arch peaks at
    // base - 0.22. The white moulding below is an arc with the same centre and slightly larger
    // radii, 0.052 and 0.058.
    m.Rect(px - 0.045f, base - 0.17f, px + 0.045f, base);
    m.Ellipse(px, base - 0.17f, 0.045f, 0.05f);
  });
  s.Fill(s.Lit(white), [&](Mask& m) {
    m.Polyline(Arc(px, base - 0.17f, 0.052f, 0.058f, 0, kPi, 24), 0.008f);
    for (float dx : {-0.085f, -0.068f, 0.068f, 0.085f}) m.Rect(px + dx - 0.005f, top - 0.06f, px + dx + 0.005f, base);
    m.Rect(px - pw / 2 - 0.005f, top - 0.09f, px + pw / 2 + 0.005f, top - 0.078f);
  });
  WindowGrid(s, px - 0.04f, top - 0.06f, px + 0.04f, top + 0.04f, 2, 1, 0.45f, true);
  s.Fill(s.Front(white), [&](Mask& m) {
    m.Rect(px - pw / 2, top - 0.115f, px + pw / 2, top - 0.108f);
    // This balustrade rests on top - 0.09, the roof of the portal box, and takes its ends from pw,
    // so it widens along with the portal.
    for (float x = px - pw / 2 + 0.004f; x < px + pw / 2; x += 0.012f) m.Rect(x, top - 0.108f, x + 0.005f, top - 0.09f);
  });
  Flag(s, px, top - 0.26f, 0.045f, {s.pal.accent, Hex(0xF2F2F0), s.pal.accent});
  // Plaza de Mayo: paving, the white Pyramid of May to one side, palms at the edges.
  Paving(s, base, Hex(0xD8CCB8));
  const float mx = 0.24f, my = base + 0.2f;
  s.Fill(s.Lit(white), [&](Mask& m) { m.Rect(mx - 0.035f, my - 0.02f, mx + 0.035f, my + 0.015f); m.Poly({{mx - 0.022f, my - 0.02f}, {mx + 0.022f, my - 0.02f}, {mx + 0.013f, my - 0.19f}, {mx - 0.013f, my - 0.19f}}); });
  // The shaded face shares the right edge of the monument's shaft and starts just right of its
  // middle. Both lists have to be changed together.
  s.Fill(s.Shade(white), [&](Mask& m) { m.Poly({{mx + 0.004f, my - 0.02f}, {mx + 0.022f, my - 0.02f}, {mx + 0.013f, my - 0.19f}, {mx + 0.003f, my - 0.19f}}); });
  s.Fill(s.Front(Hex(0x5A6A7A)), [&](Mask& m) { m.Rect(mx - 0.007f, my - 0.225f, mx + 0.007f, my - 0.19f); m.Circle(mx, my - 0.232f, 0.009f); });
  for (float x : {0.04f, 0.96f}) TreeAt(s, Tree::Palm, x, base + 0.2f, 0.36f, Hex(0x4E8A44));
  Birds(s, 0.3f, top - 0.2f, 5, 0.012f);
}


// ---- Chile ----------------------------------------------------------------------------------

// A moai: the long head with its heavy brow, long ears and nose, the pukao on some.
void Moai(Scene& s, float x, float base, float h, bool hat, float depth) {
  const Col tuff = s.Far(Hex(0x6A625A), depth);
  // Width is tied to height, so a statue of 0.4 is 0.128 wide and all features keep their
  // proportions. Everything is placed from base upwards, and depth only mixes haze into the
  // colour.
  const float w = h * 0.32f;
  s.Fill(s.Body(tuff, base - h, base), [&](Mask& m) {
    m.Poly(Smooth({{x - w * 0.5f, base}, {x - w * 0.55f, base - h * 0.45f}, {x - w * 0.5f, base - h * 0.8f}, {x - w * 0.42f, base - h}, {x + w * 0.42f, base - h}, {x + w * 0.5f, base - h * 0.8f}, {x + w * 0.55f, base - h * 0.45f}, {x + w * 0.5f, base}}, 3));
  });
  s.Fill(s.Shade(tuff), [&](Mask& m) {
    // Brow, nose, mouth and ears go into one mask at 0.7, so the nose can run into the brow
    // without a darker patch where they meet.
    m.Rect(x - w * 0.42f, base - h * 0.82f, x + w * 0.42f, base - h * 0.74f);
    m.Poly({{x - w * 0.05f, base - h * 0.75f}, {x + w * 0.12f, base - h * 0.75f}, {x + w * 0.18f, base - h * 0.5f}, {x - w * 0.08f, base - h * 0.5f}});
    m.Rect(x - w * 0.25f, base - h * 0.42f, x + w * 0.25f, base - h * 0.39f);
    m.Rect(x - w * 0.5f, base - h * 0.85f, x - w * 0.38f, base - h * 0.45f);
    m.Rect(x + w * 0.38f, base - h * 0.85f, x + w * 0.5f, base - h * 0.45f);
  }, 0.7f);
  // A lit strip down the side facing the light: the right one when lightX is positive, otherwise
  // the left. Its straight edge falls inside the head for most of its length, which gives the face
  // a flat cheek.
  s.Fill(s.Lit(tuff), [&](Mask& m) { m.Rect(s.lightX > 0 ? x + w * 0.25f : x - w * 0.5f, base - h * 0.95f, s.lightX > 0 ? x + w * 0.5f : x - w * 0.25f, base - h * 0.1f); }, 0.4f);
  if (hat) s.Fill(s.Far(s.Front(Hex(0xA8503A)), depth), [&](Mask& m) { m.Ellipse(x, base - h - w * 0.18f, w * 0.45f, w * 0.22f); });
}

void EasterIslandMoai(Scene& s) {
  const float G = s.G;
  s.Water(G, Hex(0x2A6AA8), 0.45f);
  // The ahu by the sea: a row of moai with their backs to the ocean.
  Land(s, G + 0.03f, Hex(0x7AA060), Hex(0x5A8A44));
  // The platform's top, G + 0.05, is the base given to each statue in the row, and its foot, G +
  // 0.09, is where the lawn starts.
  Box(s, 0.05f, 0.95f, G + 0.05f, G + 0.09f, Hex(0x7A7268));
  const float xs[] = {0.14f, 0.27f, 0.4f, 0.53f, 0.66f, 0.79f, 0.9f};
  // The sine of i gives heights that vary between 0.23 and 0.29 without using s.rng, so the row is
  // the same whatever was drawn before. Statue 1 is about 0.29 high, statue 4 about 0.275, and
  // just these two wear the topknot.
  for (int i = 0; i < 7; ++i) Moai(s, xs[i], G + 0.05f, 0.26f + 0.03f * std::sin(i * 1.7f), i == 1 || i == 4, 0.1f);
  Lawn(s, G + 0.09f, Hex(0x8AB060));
  Moai(s, 0.22f, s.A - 0.04f, 0.4f, false, 0.0f);
  Tufts(s, -0.02f, 1.02f, s.A - 0.01f, 0.06f, Hex(0xA8B060));
  Birds(s, 0.7f, G - 0.4f, 3, 0.013f);
}

void TorresDelPaine(Scene& s) {
  const float G = s.G;
  // Sunrise at the towers: three granite spires side by side on their dark massif, glowing
  // orange on the side of the sun, a glacier hanging below them, the turquoise lake at the
  // foot of the grey moraine; the guanacos on the steppe in front.
  Range back;
  back.base = G - 0.02f;
  back.height = 0.2f;
  back.peaks = {{0.08f, 0.6f}, {0.88f, 0.7f}};
  back.depth = 0.6f;
  back.snow = 0.5f;
  Mountains(s, back);
  const Col dark = Hex(0x3E3A44), granite = Hex(0x9A8A8A), glow = Hex(0xF09A6A);
  // The massif the towers stand on.
  const float shoulder = G - 0.2f;
  // The middle of the massif is nearly level around shoulder - 0.02 from 0.34 to 0.7. The towers,
  // standing between 0.345 and 0.678, are painted over it, so their feet are set into the rock
  // instead of balancing on its edge.
  const Pts massif = JaggedPath({{0.0f, G + 0.01f}, {0.12f, G - 0.08f}, {0.22f, G - 0.2f}, {0.29f, shoulder - 0.08f}, {0.34f, shoulder - 0.02f}, {0.7f, shoulder - 0.03f},
                                 {0.76f, shoulder - 0.07f}, {0.84f, G - 0.14f}, {1.0f, G + 0.01f}}, 0.025f, 4, s.rng);
  s.Fill(Paint::Vertical(shoulder, s.Shade(dark), G, s.Front(dark)), [&](Mask& m) { m.Poly(massif); });
  // The three towers: tall, square-shouldered, close together; Sur the tallest on the left.
  const float towers[][3] = {{0.405f, 0.12f, G - 0.55f}, {0.52f, 0.11f, G - 0.5f}, {0.628f, 0.1f, G - 0.45f}};
  for (const auto& t : towers) {
    // The table holds full widths, and w is half of one. The first tower spans 0.345 to 0.465 and
    // the second 0.465 to 0.575, so they stand shoulder to shoulder; widening one means moving its
    // neighbours.
    const float x = t[0], w = t[1] / 2, top = t[2];
    const Pts tower = JaggedPath({{x - w, shoulder + 0.02f}, {x - w * 0.95f, top + (shoulder - top) * 0.5f}, {x - w * 0.7f, top + 0.04f}, {x - w * 0.3f, top + 0.005f},
                                  {x + w * 0.2f, top}, {x + w * 0.6f, top + 0.03f}, {x + w * 0.9f, top + (shoulder - top) * 0.45f}, {x + w, shoulder + 0.02f}}, 0.012f, 3, s.rng);
    s.Fill(Paint::Vertical(top, s.Front(granite), shoulder, s.Shade(granite)), [&](Mask& m) { m.Poly(tower); });
    // The face to the rising sun glows.
    Mask& shape = s.Borrow();
    shape.Poly(tower);
    Mask& lit = s.Borrow();
    const float side = s.lightX;
    // The strip reaches from near the tower's middle to 0.2 w beyond the edge on the light's side.
    // lightX is used as a factor here, not just for its sign, so its size also sets the width of
    // the strip, and at 0 the strip would shrink to nothing.
    lit.Poly({{x + side * w * 1.2f, top - 0.02f}, {x - side * w * 0.1f, top - 0.02f}, {x + side * w * 0.05f, shoulder + 0.03f}, {x + side * w * 1.2f, shoulder + 0.03f}});
    lit.Within(shape);
    // The glow fades downwards into an even mix with the granite, so the light seems to catch the
    // tops first.
    s.canvas.Fill(lit, Paint::Vertical(top, s.Lit(glow), shoulder, s.Front(Mix(glow, granite, 0.5f))));
    // Vertical cracks down the granite.
    Mask& cracks = s.Borrow();
    for (int k = 0; k < 3; ++k) {
      // Cracks are placed at x - 0.6 w, x and x + 0.6 w. They start 0.03 below the top and are
      // clipped, because the roughened flanks may pass inside the outer two.
      const float cx = x - w * 0.6f + w * 0.6f * static_cast<float>(k);
      cracks.Polyline(JaggedPath({{cx, top + 0.03f}, {cx + 0.003f, shoulder}}, 0.04f, 3, s.rng), 0.0025f);
    }
    cracks.Within(shape);
    s.canvas.Fill(cracks, Paint::Flat(s.Shade(dark)), 0.5f);
    // Shape, lit and cracks are borrowed anew for each tower, so all three have to go back before
    // the next pass.
    s.Release();
    s.Release();
    s.Release();
  }
  // The glacier hanging on the massif under the towers.
  s.Fill(Paint::Vertical(shoulder, s.Lit(Hex(0xF2F6FA)), G, s.Front(Hex(0xD0DCE8))), [&](Mask& m) {
    // The hanging ice is painted after the towers and covers the line where they meet the massif;
    // its upper edge lies around shoulder + 0.03, their feet at shoulder + 0.02.
    m.Poly(JaggedPath({{0.36f, shoulder + 0.03f}, {0.52f, shoulder + 0.02f}, {0.66f, shoulder + 0.04f}, {0.6f, G - 0.1f}, {0.53f, G - 0.05f}, {0.46f, G - 0.09f}}, 0.02f, 3, s.rng));
  });
  // The lake, then the grey moraine of boulders on both sides.
  s.Water(G, Hex(0x4AB0A8), 0.6f, G + 0.1f);
  const Col moraine = Hex(0x8A8682);
  s.Fill(Paint::Vertical(G - 0.05f, s.Front(moraine), G + 0.2f, s.Shade(moraine)), [&](Mask& m) {
    // The two banks come after the lake and cover both its ends, leaving water between about 0.32
    // and 0.7. The steppe painted later starts at G + 0.1 and covers the lower part of them.
    m.Poly(Smooth({{-0.05f, G - 0.08f}, {0.1f, G - 0.05f}, {0.25f, G + 0.02f}, {0.32f, G + 0.1f}, {0.2f, G + 0.14f}, {-0.05f, G + 0.16f}}, 4));
    m.Poly(Smooth({{1.05f, G - 0.06f}, {0.9f, G - 0.03f}, {0.76f, G + 0.04f}, {0.7f, G + 0.1f}, {0.85f, G + 0.14f}, {1.05f, G + 0.15f}}, 4));
  });
  s.Fill(s.Lit(moraine), [&](Mask& m) {
    for (int i = 0; i < 16; ++i) {
      // Even boulders go to the left bank and odd ones to the right, eight each, so chance cannot
      // empty one side. The x ranges stop at 0.24 and 0.78 to keep them off the open water.
      const bool left = i % 2 == 0;
      const float x = left ? s.rng.Range(0.0f, 0.24f) : s.rng.Range(0.78f, 1.0f), y = G + s.rng.Range(-0.02f, 0.12f), r = s.rng.Range(0.008f, 0.018f);
      m.Ellipse(x, y, r, r * 0.6f);
    }
  }, 0.7f);
  // The Patagonian steppe, guanacos, a wind-bent tree.
  Land(s, G + 0.1f, Hex(0xA8A070), Hex(0x8A8458));
  Tufts(s, -0.02f, 1.02f, G + 0.18f, 0.03f, Hex(0xC8B870), 0.2f);
  for (float x : {0.62f, 0.72f}) {
    const float y = s.A - 0.14f, z = 0.12f;
    s.Fill(s.Front(Hex(0xC88A5A)), [&](Mask& m) {
      // Built like Llama, with feet on y and all sizes in shares of z, but with a slimmer body,
      // neck and legs and no ears or collar.
      m.Ellipse(x, y - z * 0.55f, z * 0.3f, z * 0.14f);
      m.Poly({{x + z * 0.2f, y - z * 0.6f}, {x + z * 0.3f, y - z * 0.62f}, {x + z * 0.34f, y - z * 1.0f}, {x + z * 0.27f, y - z * 1.0f}});
      m.Ellipse(x + z * 0.33f, y - z * 1.02f, z * 0.08f, z * 0.045f);
      for (float lx : {-0.2f, -0.1f, 0.12f, 0.2f}) m.Line({x + z * lx, y - z * 0.45f}, {x + z * lx, y}, z * 0.04f);
    });
    s.Fill(s.Front(Hex(0xF2EEE4)), [&](Mask& m) { m.Ellipse(x, y - z * 0.48f, z * 0.25f, z * 0.06f); });
  }
  s.Fill(s.Shade(Hex(0x5A4A3A)), [&](Mask& m) { m.Polyline(Smooth({{0.18f, s.A}, {0.16f, s.A - 0.16f}, {0.24f, s.A - 0.26f}, {0.4f, s.A - 0.3f}}, 4), 0.012f); });
  s.Fill(s.Front(Hex(0x4E6A3E)), [&](Mask& m) { m.Ellipse(0.34f, s.A - 0.31f, 0.12f, 0.03f); m.Ellipse(0.26f, s.A - 0.27f, 0.07f, 0.025f); });
}

void AtacamaDesert(Scene& s) {
  const float G = s.G;
  // The clearest skies on earth: the Milky Way's arch rising over Licancabur's cone, the dishes
  // of the observatory on the plateau, a lagoon on the salt flat mirroring it all.
  Mask& band = s.Borrow();
  Mask& core = s.Borrow();
  Mask& dust = s.Borrow();
  // Centre and radii of one large ellipse, used for the band, its bright core, the dust lane and
  // the stars. Changing them here moves the whole arch together.
  const float ax = 0.45f, ay = G + 0.02f, arx = 0.62f, ary = 0.86f;
  for (int i = 0; i <= 200; ++i) {
    const float t = static_cast<float>(i) / 200.f, a = 0.15f + (kPi - 0.3f) * t;
    // The two sines multiplied together lie between -1 and 1, so the half width of the band
    // wanders between 0.02 and 0.12. The 201 soft discs overlap closely enough to read as one
    // cloud.
    const float x = ax + arx * std::cos(a), y = ay - ary * std::sin(a), w = 0.07f + 0.05f * std::sin(t * 9.f) * std::sin(t * 3.f);
    band.Ellipse(x, y, w, w, false, 0.07f);
    // The bright core covers t from 0.12 to 0.4. The angle starts on the right, so this is the
    // lower right part of the arch, from about x = 1.0 to 0.62.
    if (t > 0.12f && t < 0.4f) core.Ellipse(x, y, 0.05f, 0.05f, false, 0.05f);
    dust.Ellipse(x + 0.012f * std::sin(t * 17.f), y + 0.01f, 0.012f + 0.008f * std::sin(t * 11.f), 0.012f, false, 0.012f);
  }
  s.canvas.Glow(band, Hex(0x9A90D8), 0.3f);
  s.canvas.Glow(core, Hex(0xE8C8A0), 0.3f);
  // The dust lane goes on after both glows, as it has to darken them; painted first it would be
  // washed out.
  s.canvas.Fill(dust, Paint::Flat(Hex(0x141430)), 0.35f);
  s.Release();
  s.Release();
  s.Release();
  s.Fill(Hex(0xFFF8F0), [&](Mask& m) {
    for (int i = 0; i < 700; ++i) {
      const float a = 0.15f + (kPi - 0.3f) * s.rng.Uniform(), r = s.rng.Range(-0.08f, 0.08f);
      // The same angle and radius offset feed both coordinates, so a star always lies within 0.08
      // of the arch's line. Being painted before the mountains, stars can never show in front of
      // them.
      m.Circle(ax + (arx + r) * std::cos(a), ay - (ary + r) * std::sin(a), s.rng.Range(0.0006f, 0.0018f));
    }
  }, 0.85f);
  // The Andes' far line, Licancabur's perfect cone and Juriques's broken one beside it.
  Range andes;
  andes.base = G;
  andes.height = 0.1f;
  andes.peaks = {{0.1f, 0.5f}, {0.3f, 0.7f}, {0.9f, 0.6f}};
  andes.depth = 0.35f;
  andes.snow = 0.25f;
  Mountains(s, andes);
  const Col lava = Hex(0x4A3A4E);
  s.Fill(Paint::Vertical(G - 0.3f, s.Front(lava), G, s.Shade(lava)), [&](Mask& m) {
    m.Poly(Smooth({{0.68f, G + 0.005f}, {0.76f, G - 0.1f}, {0.8f, G - 0.16f}, {0.86f, G - 0.17f}, {0.92f, G - 0.12f}, {1.05f, G + 0.005f}}, 3));
  });
  const Pts cone = {{0.2f, G + 0.005f}, {0.5f, G - 0.28f}, {0.56f, G - 0.3f}, {0.62f, G - 0.28f}, {0.92f, G + 0.005f}};
  s.Fill(Paint::Vertical(G - 0.3f, s.Front(lava), G, s.Shade(lava)), [&](Mask& m) { m.Poly(Smooth(cone, 3)); });
  // The lit flank is fixed on the left and uses the cone's first two corners. It does not consult
  // lightX, so moving the light leaves it in place.
  s.Fill(s.Lit(lava), [&](Mask& m) { m.Poly({{0.2f, G + 0.005f}, {0.5f, G - 0.28f}, {0.53f, G - 0.29f}, {0.42f, G + 0.005f}}); }, 0.5f);
  s.Fill(Hex(0x8A88B0), [&](Mask& m) { m.Poly(JaggedPath({{0.5f, G - 0.28f}, {0.56f, G - 0.3f}, {0.62f, G - 0.28f}, {0.6f, G - 0.26f}, {0.56f, G - 0.27f}, {0.52f, G - 0.255f}}, 0.02f, 2, s.rng)); }, 0.6f);
  // The salt flat, and the observatory's dishes standing on it, turned to the sky.
  Land(s, G, Hex(0xE8E2D8), Hex(0xC8C4BC));
  // White dishes in the starlight: painted in their own moonlit tones, whatever the night.
  const Col dishLit = Hex(0xB8B8D0), dishShade = Hex(0x6A6A8A);
  for (int i = 0; i < 5; ++i) {
    // Odd dishes stand 0.012 lower and are 0.012 larger, which sets them in two staggered lines at
    // x from 0.08 to 0.38.
    const float x = 0.08f + 0.075f * static_cast<float>(i), y = G + 0.045f + 0.012f * static_cast<float>(i % 2), z = 0.06f + 0.012f * static_cast<float>(i % 2);
    s.Fill(dishShade, [&](Mask& m) {
      m.Rect(x - z * 0.08f, y - z * 0.55f, x + z * 0.08f, y);
      m.Rect(x - z * 0.25f, y - z * 0.1f, x + z * 0.25f, y);
    });
    // The bowl is the lower half of an ellipse turned by half a radian around its own centre, and
    // the feed arm starts from that same centre. Changing 0.8 z in one place alone would pull them
    // apart.
    s.Fill(dishLit, [&](Mask& m) { m.Poly(Rotate(Arc(x, y - z * 0.8f, z * 0.5f, z * 0.22f, kPi, 2 * kPi, 16), {x, y - z * 0.8f}, -0.5f)); });
    s.Fill(dishLit, [&](Mask& m) { m.Line({x, y - z * 0.8f}, {x + z * 0.1f, y - z * 1.05f}, z * 0.04f); }, 0.7f);
  }
  s.Fill(s.Shade(Hex(0xC8C4BC)), [&](Mask& m) {
    for (int i = 0; i < 12; ++i) {
      // Lines on the salt spread out towards the viewer: the first lies at G + 0.12, the second at
      // G + 0.174, and the gap grows with each step. Their thickness goes from 0.002 to 0.0086 to
      // match.
      const float y = G + 0.12f + 0.05f * static_cast<float>(i) * (1 + static_cast<float>(i) * 0.08f);
      m.Polyline(JaggedPath({{-0.05f, y}, {0.5f, y + s.rng.Range(-0.01f, 0.01f)}, {1.05f, y}}, 0.02f, 3, s.rng), 0.002f + 0.0006f * static_cast<float>(i));
    }
  }, 0.35f);
  // The lagoon is painted last and covers the salt lines between G + 0.07 and G + 0.16. The dishes
  // end at G + 0.057, just above its far edge.
  s.Water(G + 0.07f, Hex(0x2A2A5A), 0.75f, G + 0.16f);
}

void Valparaiso(Scene& s) {
  const float G = s.G;
  // Houses in every colour piled up the cerros, funiculars climbing, the harbour below.
  const std::vector<Col> colours{Hex(0xE84A4A), Hex(0xF2C23A), Hex(0x3A8AD0), Hex(0x5AB86A), Hex(0xE88A2E), Hex(0xC85AB8), Hex(0x4ABAC8), Hex(0xF2EEE4)};
  const Pts hill = Smooth({{-0.05f, G - 0.25f}, {0.3f, G - 0.3f}, {0.6f, G - 0.26f}, {1.05f, G - 0.32f}, {1.05f, G + 0.1f}, {-0.05f, G + 0.1f}}, 4);
  s.Fill(s.Far(s.Front(Hex(0x8A7A5A)), 0.3f), [&](Mask& m) { m.Poly(hill); });
  for (int row = 0; row < 5; ++row) {
    const float y = G - 0.24f + 0.05f * row;
    // Rows go down the hill from G - 0.24 to G - 0.04, each overlapping the one behind and with
    // less haze, 0.3 to 0.14. The start shifts left by 0.02 a row so that houses do not line up in
    // columns.
    Houses(s, -0.05f - 0.02f * row, 1.05f, y, 0.035f, 0.06f, colours, Hex(0x8A6A5A), 0.3f - 0.04f * row, false);
  }
  // A funicular car on its track.
  s.Fill(s.Front(Hex(0x5A5A5A)), [&](Mask& m) { m.Line({0.66f, G + 0.08f}, {0.58f, G - 0.22f}, 0.006f); });
  // The car is a slanted box: its top is 0.015 left of its bottom over a height of 0.06, close to
  // the slope of the track, which goes 0.08 left over 0.3.
  s.Fill(s.Front(Hex(0xF2C23A)), [&](Mask& m) { m.Poly({{0.6f, G - 0.08f}, {0.66f, G - 0.08f}, {0.645f, G - 0.14f}, {0.585f, G - 0.14f}}); });
  s.Fill(s.Window(), [&](Mask& m) { m.Rect(0.6f, G - 0.13f, 0.64f, G - 0.1f); });
  s.Water(G + 0.1f, Hex(0x2E6A98), 0.5f);
  BoatAt(s, Boat::Ferry, 0.3f, G + 0.24f, 0.16f, Hex(0x3A3A4A));
  BoatAt(s, Boat::Sail, 0.8f, G + 0.2f, 0.08f, Hex(0xF2F2F0));
  // The quay in front with a painted wall of street art.
  s.Fill(s.Front(Hex(0x8A8478)), [&](Mask& m) { m.Rect(-0.02f, s.A - 0.1f, 1.02f, s.A + 0.01f); });
  s.Fill(s.Front(Hex(0x3A6AC8)), [&](Mask& m) { m.Rect(-0.02f, s.A - 0.2f, 0.3f, s.A - 0.1f); });
  s.Fill(s.Front(Hex(0xF2C23A)), [&](Mask& m) { m.Circle(0.12f, s.A - 0.15f, 0.04f); });
}

// ---- Colombia -------------------------------------------------------------------------------

void CartagenaWalls(Scene& s) {
  const float G = s.G;
  // The old city's balconied houses in bright colours, the cathedral's dome, behind the wall.
  const std::vector<Col> colours{Hex(0xF2C23A), Hex(0xE86A4A), Hex(0x4AB8C8), Hex(0xE88AB0), Hex(0x8AC86A), Hex(0xF2A23A)};
  Houses(s, -0.05f, 1.05f, G - 0.06f, 0.1f, 0.16f, colours, Hex(0xC8704A), 0.15f, false);
  Box(s, 0.4f, 0.5f, G - 0.32f, G - 0.1f, Hex(0xE8D8B0), 0.01f);
  Dome(s, 0.45f, G - 0.32f, 0.045f, 0.05f, Hex(0xC8A060), 0, {}, 0.015f);
  // The wall: sloped coral stone, the watchtower (garita) at the angle of the bastion.
  const Col stone = Hex(0xC8B08A);
  s.Fill(s.Body(stone, G - 0.08f, G + 0.1f), [&](Mask& m) { m.Poly({{-0.05f, G + 0.1f}, {1.05f, G + 0.1f}, {1.05f, G - 0.06f}, {-0.05f, G - 0.06f}}); });
  s.Fill(s.Shade(stone), [&](Mask& m) { for (float y = G - 0.05f; y < G + 0.1f; y += 0.02f) m.Rect(-0.05f, y, 1.05f, y + 0.0015f); }, 0.5f);
  // The parapet spans G - 0.08 to G - 0.06 and closes the gap above the wall fill, which stops at
  // G - 0.06. Its upper edge is also gy, the floor of the watchtower.
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(-0.05f, G - 0.08f, 1.05f, G - 0.06f); });
  const float gx = 0.72f, gy = G - 0.08f;
  // The watchtower is wider at the top, 0.04 against 0.035, so it leans outwards. The dome starts
  // at its upper edge, gy - 0.1.
  s.Fill(s.Round(stone, gx - 0.04f, gx + 0.04f), [&](Mask& m) { m.Poly({{gx - 0.035f, gy}, {gx + 0.035f, gy}, {gx + 0.04f, gy - 0.1f}, {gx - 0.04f, gy - 0.1f}}); });
  Dome(s, gx, gy - 0.1f, 0.045f, 0.04f, stone, 0, {}, 0.01f);
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Rect(gx - 0.006f, gy - 0.08f, gx + 0.006f, gy - 0.05f); });
  // The sea breaking on the rocks, a palenquera selling fruit.
  Rock(s, JaggedPath({{-0.05f, G + 0.1f}, {0.5f, G + 0.12f}, {1.05f, G + 0.1f}, {1.05f, G + 0.16f}, {-0.05f, G + 0.16f}}, 0.04f, 3, s.rng), Hex(0x6A6A60), 4);
  s.Water(G + 0.16f, Hex(0x2A8AB8), 0.45f);
  // The figure is stacked upwards from py: skirt to py - 0.12, torso to py - 0.2, then head,
  // basket and fruit. The order of the fills puts the basket over the head and the fruit over the
  // basket.
  const float px = 0.3f, py = s.A - 0.06f;
  s.Fill(s.Front(Hex(0xF2C23A)), [&](Mask& m) { m.Poly(Smooth({{px - 0.06f, py}, {px - 0.04f, py - 0.12f}, {px + 0.04f, py - 0.12f}, {px + 0.06f, py}}, 3)); });
  s.Fill(s.Front(Hex(0x3A6AD0)), [&](Mask& m) { m.Rect(px - 0.035f, py - 0.2f, px + 0.035f, py - 0.12f); });
  s.Fill(s.Front(Hex(0x5A3A2A)), [&](Mask& m) { m.Circle(px, py - 0.23f, 0.025f); });
  s.Fill(s.Front(Hex(0xE84A3A)), [&](Mask& m) { m.Ellipse(px, py - 0.27f, 0.06f, 0.02f); });
  s.Fill(s.Lit(Hex(0xF2A23A)), [&](Mask& m) { for (int i = 0; i < 6; ++i) m.Circle(px - 0.04f + 0.016f * i, py - 0.29f, 0.01f); });
}

void LasLajas(Scene& s) {
  const float G = s.G;
  // The gorge's far depths behind the bridge.
  Land(s, G - 0.1f, Hex(0x3E5A3E), Hex(0x2A3E2E));
  // The Gothic sanctuary built across the gorge on a bridge, the river far below.
  const Pts left = JaggedPath({{-0.05f, -0.05f}, {0.25f, G - 0.3f}, {0.28f, G}, {0.32f, G + 0.3f}, {0.35f, s.A + 0.01f}, {-0.05f, s.A + 0.01f}}, 0.02f, 4, s.rng);
  const Pts right = JaggedPath({{1.05f, -0.05f}, {0.78f, G - 0.26f}, {0.74f, G}, {0.7f, G + 0.3f}, {0.66f, s.A + 0.01f}, {1.05f, s.A + 0.01f}}, 0.02f, 4, s.rng);
  Rock(s, left, Hex(0x5A6A4A), 8);
  Rock(s, right, Hex(0x5A6A4A), 8);
  Forest(s, Tree::Jungle, -0.05f, 0.25f, G - 0.3f, 0.06f, 0.1f, Hex(0x3E6A3E), 0.1f);
  Forest(s, Tree::Jungle, 0.78f, 1.05f, G - 0.26f, 0.06f, 0.1f, Hex(0x3E6A3E), 0.1f);
  const Col stone = Hex(0xE0D8CC), grey = Hex(0x8A8480);
  // The bridge: two tall arches on a pier in the river.
  Mask& bridge = s.Borrow();
  bridge.Poly({{0.27f, G + 0.04f}, {0.73f, G + 0.04f}, {0.69f, s.A + 0.01f}, {0.31f, s.A + 0.01f}});
  // The openings are cut from the solid block, so the block has to be drawn first. Each is a
  // rectangle 0.13 wide with an ellipse of half width 0.065 rounding its top; the rectangles go
  // 0.01 past the block's foot so that no sliver is left. A pier from 0.47 to 0.53 remains.
  bridge.Rect(0.34f, G + 0.14f, 0.47f, s.A + 0.02f, true);
  bridge.Ellipse(0.405f, G + 0.14f, 0.065f, 0.06f, true);
  bridge.Rect(0.53f, G + 0.14f, 0.66f, s.A + 0.02f, true);
  bridge.Ellipse(0.595f, G + 0.14f, 0.065f, 0.06f, true);
  s.canvas.Fill(bridge, s.Body(grey, G + 0.04f, s.A));
  s.Release();
  s.Fill(s.Lit(stone), [&](Mask& m) { m.Rect(0.27f, G + 0.035f, 0.73f, G + 0.05f); for (float x = 0.28f; x < 0.72f; x += 0.015f) m.Rect(x, G + 0.02f, x + 0.004f, G + 0.035f); });
  // The church: grey and white stone, the tall spire, the rose window, pinnacles.
  Box(s, 0.32f, 0.68f, G - 0.16f, G + 0.04f, stone, 0.015f);
  s.Fill(s.Front(grey), [&](Mask& m) { for (int i = 0; i < 7; ++i) m.Rect(0.32f, G - 0.16f + 0.03f * i, 0.68f, G - 0.15f + 0.03f * i); }, 0.5f);
  Box(s, 0.45f, 0.55f, G - 0.34f, G - 0.12f, stone, 0.01f);
  // The cone starts at the tower's top, G - 0.34, and is 0.2 high. Its tip at G - 0.54 is where
  // the cross begins.
  Cone(s, 0.5f, G - 0.34f, 0.08f, 0.2f, grey);
  s.Fill(s.Dark(stone), [&](Mask& m) { m.Circle(0.5f, G - 0.2f, 0.025f); m.Poly({{0.48f, G + 0.04f}, {0.48f, G - 0.04f}, {0.5f, G - 0.07f}, {0.52f, G - 0.04f}, {0.52f, G + 0.04f}}); });
  s.Fill(s.Lit(stone), [&](Mask& m) {
    // The pinnacles stand on G - 0.16, the top of the nave wall, two on either side of the central
    // tower at equal distances from 0.5.
    for (float x : {0.34f, 0.4f, 0.6f, 0.66f}) { m.Rect(x - 0.006f, G - 0.22f, x + 0.006f, G - 0.16f); m.Tri({x - 0.01f, G - 0.22f}, {x + 0.01f, G - 0.22f}, {x, G - 0.27f}); }
  });
  s.Fill(s.Lit(Hex(0xE0C060)), [&](Mask& m) { m.Line({0.5f, G - 0.54f}, {0.5f, G - 0.58f}, 0.003f); m.Line({0.49f, G - 0.565f}, {0.51f, G - 0.565f}, 0.003f); });
  s.Fill(s.Front(Hex(0x6A9AA0)), [&](Mask& m) { m.Polyline(Smooth({{0.36f, s.A}, {0.45f, s.A - 0.1f}, {0.55f, s.A - 0.2f}, {0.64f, s.A - 0.32f}}, 4), 0.03f); });
  Waterfall(s, 0.3f, 0.31f, G - 0.05f, G + 0.25f, 0.004f);
}

void CocoraValley(Scene& s) {
  const float G = s.G;
  // The tallest palms in the world standing on green hills, in drifting cloud.
  Range hills;
  hills.base = G;
  hills.height = 0.24f;
  hills.peaks = {{0.1f, 0.7f}, {0.4f, 1.0f}, {0.7f, 0.8f}, {0.95f, 0.9f}};
  hills.depth = 0.6f;
  hills.rock = Hex(0x4E7A4A);
  hills.rough = 0.02f;
  Mountains(s, hills);
  s.Mist(G - 0.1f, 0.04f, 0.6f);
  Hills(s, G + 0.08f, 0.18f, 1.1f, 0.8f, Hex(0x7AB060), 0.2f);
  Land(s, G + 0.08f, Hex(0x7AAE58), Hex(0x5A8E44));
  // depth does two jobs: it hazes the colours and thins the trunk, which is 0.011 wide at depth
  // 0.5 and 0.016 at 0. The crown's centre is the trunk's last point, x - 0.005 and base - h, so
  // both have to change together.
  auto waxPalm = [&](float x, float base, float h, float depth) {
    const Col trunk = s.Far(Hex(0xD8D0C0), depth);
    s.Fill(s.Round(trunk, x - 0.005f, x + 0.005f), [&](Mask& m) { m.Polyline(Smooth({{x, base}, {x + 0.01f, base - h * 0.5f}, {x - 0.005f, base - h}}, 4), 0.006f + 0.01f * (1 - depth)); });
    const P top{x - 0.005f, base - h};
    s.Fill(s.Far(s.Front(Hex(0x3E7A44)), depth), [&](Mask& m) {
      for (int k = 0; k < 8; ++k) {
        // Eight fronds are spread from 9 degrees to 171 degrees. Each one first rises, then its
        // tip ends 0.3 len below the crown, so the outer ones arch and droop.
        const float a = kPi * (0.05f + 0.9f * k / 7.f), len = h * 0.18f;
        m.Polyline(Smooth({top, {top.x + std::cos(a) * len * 0.6f, top.y - std::sin(a) * len * 0.4f}, {top.x + std::cos(a) * len, top.y + len * 0.3f}}, 3), h * 0.012f + 0.002f);
      }
    });
  };
  for (int i = 0; i < 12; ++i) waxPalm(s.rng.Range(0.05f, 0.95f), G + s.rng.Range(0.0f, 0.08f), s.rng.Range(0.2f, 0.3f), 0.5f);
  // The middle group has fixed places 0.16 apart with a jitter of 0.03, so two palms are never
  // closer than 0.1. The far group above is placed wholly at random, where crowding does no harm.
  for (int i = 0; i < 6; ++i) waxPalm(0.1f + 0.16f * i + s.rng.Range(-0.03f, 0.03f), G + 0.14f + s.rng.Range(0.0f, 0.08f), s.rng.Range(0.4f, 0.55f), 0.15f);
  s.Mist(G + 0.02f, 0.03f, 0.4f);
  // One tall palm comes after the last Mist, so it stands clear in front of the cloud while the
  // others fade into it.
  waxPalm(0.85f, s.A - 0.02f, 0.8f, 0.0f);
  Tufts(s, -0.02f, 1.02f, s.A - 0.01f, 0.06f, Hex(0x8AB860));
}

void Monserrate(Scene& s) {
  const float G = s.G;
  // The mountain over Bogota in the blue of the night: its forested ridges catching the
  // moonlight, the white church floodlit on the summit, Guadalupe's statue on the next peak, the
  // trail of lights and the red cable car; the city's towers and streets of lights below.
  const Pts mtn = Smooth({{-0.05f, G + 0.05f}, {0.12f, G - 0.12f}, {0.3f, G - 0.3f}, {0.42f, G - 0.42f}, {0.47f, G - 0.45f}, {0.53f, G - 0.44f},
                          {0.62f, G - 0.34f}, {0.7f, G - 0.32f}, {0.8f, G - 0.38f}, {0.86f, G - 0.37f}, {0.95f, G - 0.28f}, {1.05f, G - 0.2f},
                          {1.05f, G + 0.1f}, {-0.05f, G + 0.1f}}, 4);
  const Col forest = Hex(0x2A4A40);
  s.Fill(Paint::Vertical(G - 0.45f, s.Front(forest), G, s.Shade(forest)), [&](Mask& m) { m.Poly(mtn); });
  // Ridges and gullies down the slopes, picked out by the moon.
  s.Fill(Mix(s.Front(forest), Hex(0x8A9AC0), 0.25f), [&](Mask& m) {
    for (int i = 0; i < 7; ++i) {
      const float x = 0.1f + 0.13f * static_cast<float>(i), top = G - 0.42f + std::abs(x - 0.5f) * 0.5f;
      // Lower ends move away from x = 0.5 by 0.4 of the distance, so the ridges fan out from below
      // the summit. At x = 0.1 the foot lies 0.16 further left.
      m.Polyline(JaggedPath({{x, top}, {x + (x - 0.5f) * 0.4f, G + 0.02f}}, 0.06f, 3, s.rng), 0.006f);
    }
  }, 0.45f);
  // Guadalupe's statue on the right-hand peak.
  s.Fill(Hex(0xE8E4F0), [&](Mask& m) { m.Rect(0.829f, G - 0.41f, 0.837f, G - 0.375f); m.Circle(0.833f, G - 0.415f, 0.005f); }, 0.8f);
  s.Glow(Hex(0xC8D0FF), 0.3f, [&](Mask& m) { m.Ellipse(0.833f, G - 0.395f, 0.03f, 0.03f, false, 0.02f); });
  // The church on the summit: white walls, two towers with domes, floodlit.
  const Col white = Hex(0xF2EEE6);
  const float cx = 0.5f, base = G - 0.44f;
  Box(s, cx - 0.06f, cx + 0.06f, base - 0.06f, base, white, 0.01f);
  Roof(s, cx - 0.06f, cx + 0.06f, base - 0.06f, 0.03f, Hex(0xB86A4A), RoofKind::Gable);
  for (float x : {cx - 0.05f, cx + 0.05f}) {
    // The bell towers start inside the nave's wall, at base - 0.04, and come after the roof, so
    // they cover its two ends.
    Box(s, x - 0.018f, x + 0.018f, base - 0.12f, base - 0.04f, white, 0.005f);
    Dome(s, x, base - 0.12f, 0.015f, 0.02f, white);
  }
  s.Glow(Hex(0xFFE8B0), 0.6f, [&](Mask& m) { m.Ellipse(cx, base - 0.05f, 0.12f, 0.08f, false, 0.06f); });
  // The pilgrims' trail zigzagging up in lights, the cable car's line with its red cabin.
  Pts trail;
  // Odd points lie 0.05 further left, which makes the zigzag, and the whole path drifts left by
  // 0.006 a step as it climbs. It goes from 0.62, G + 0.02 to about 0.516, G - 0.385, and one more
  // point then joins it to the church.
  for (int k = 0; k <= 9; ++k) trail.push_back({0.62f - 0.05f * static_cast<float>(k % 2) - 0.006f * static_cast<float>(k), G + 0.02f - 0.045f * static_cast<float>(k)});
  trail.push_back({cx + 0.04f, base + 0.01f});
  Lights(s, trail, 40, Hex(0xFFD08A), 0.0022f);
  s.Fill(Hex(0x9AA0B0), [&](Mask& m) { m.Line({0.26f, G + 0.04f}, {cx - 0.05f, base + 0.01f}, 0.0014f); }, 0.8f);
  // The cabin is set by hand just below the cable at x 0.34 to 0.362, and its window lies inside
  // it. Neither follows the cable if its ends are moved.
  s.Fill(Hex(0xE0483A), [&](Mask& m) { m.Rect(0.34f, G - 0.16f, 0.362f, G - 0.142f); });
  s.Fill(Hex(0xFFE0A0), [&](Mask& m) { m.Rect(0.343f, G - 0.157f, 0.359f, G - 0.15f); });
  // Bogota: towers with lit windows, the Colpatria lit in colour, and streets of lights.
  Skyline(s, -0.02f, 1.02f, G + 0.08f, 0.04f, 0.14f, 0.1f, true, 0.04f, 0.08f);
  const float tx = 0.2f, tb = G + 0.08f;
  s.Fill(Paint::Vertical(tb - 0.22f, Hex(0xC84A98), tb, Hex(0x3A4AA8)), [&](Mask& m) { m.Rect(tx - 0.02f, tb - 0.22f, tx + 0.02f, tb); });
  // Eleven dark lines at steps of 0.018 mark the floors. The last ends 0.202 below the roof,
  // within the tower's 0.22.
  s.Fill(Hex(0x1A1A30), [&](Mask& m) { for (int k = 1; k < 12; ++k) m.Rect(tx - 0.02f, tb - 0.22f + 0.018f * static_cast<float>(k), tx + 0.02f, tb - 0.22f + 0.018f * static_cast<float>(k) + 0.004f); }, 0.6f);
  s.Glow(Hex(0xC86AE8), 0.15f, [&](Mask& m) { m.Ellipse(tx, tb - 0.11f, 0.05f, 0.13f, false, 0.04f); });
  Land(s, G + 0.08f, Hex(0x24243A), Hex(0x14142A));
  Mask& streets = s.Borrow();
  for (int i = 0; i < 7; ++i) {
    // The rows of street lights are set apart by growing steps: 0, 0.012, 0.036, 0.072 and so on
    // to 0.252 below G + 0.09. Spacing along a row grows from 0.012 to 0.036 and the dots get
    // larger, so the grid seems to come nearer.
    const float y = G + 0.09f + 0.012f * static_cast<float>(i) * static_cast<float>(i + 1) * 0.5f;
    for (float x = -0.02f; x < 1.02f; x += 0.012f + 0.004f * static_cast<float>(i)) streets.Circle(x + s.rng.Range(-0.003f, 0.003f), y, 0.0014f + 0.0003f * static_cast<float>(i));
  }
  s.canvas.Fill(streets, Paint::Flat(Hex(0xFFC878)), 0.8f);
  s.Release();
}

// ---- Cuba -----------------------------------------------------------------------------------

// A classic American car of the fifties, in a bright colour.
void ClassicCar(Scene& s, float x, float y, float z, Col c) {
  // z is roughly the car's length and y the height it is placed by; the wheels reach 0.03 z below
  // y. The rectangle along the bottom squares off the smoothed body, so that the sills look
  // straight.
  s.Fill(s.Front(c), [&](Mask& m) {
    m.Poly(Smooth({{x - z * 0.5f, y - z * 0.08f}, {x - z * 0.48f, y - z * 0.2f}, {x - z * 0.25f, y - z * 0.22f}, {x - z * 0.15f, y - z * 0.35f}, {x + z * 0.15f, y - z * 0.35f}, {x + z * 0.25f, y - z * 0.22f}, {x + z * 0.5f, y - z * 0.18f}, {x + z * 0.52f, y - z * 0.08f}}, 3));
    m.Rect(x - z * 0.5f, y - z * 0.12f, x + z * 0.52f, y - z * 0.05f);
  });
  s.Fill(s.Lit(Hex(0xE8F0F8)), [&](Mask& m) { m.Poly({{x - z * 0.12f, y - z * 0.33f}, {x + z * 0.12f, y - z * 0.33f}, {x + z * 0.2f, y - z * 0.23f}, {x - z * 0.2f, y - z * 0.23f}}); m.Rect(x - z * 0.52f, y - z * 0.1f, x + z * 0.54f, y - z * 0.085f); });
  // Tyres use a plain colour and come last, covering the lower edge of the body.
  s.Fill(Hex(0x1A1A1A), [&](Mask& m) { m.Circle(x - z * 0.3f, y - z * 0.05f, z * 0.08f); m.Circle(x + z * 0.32f, y - z * 0.05f, z * 0.08f); });
}

void ElCapitolio(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xE8E2D4);
  const float base = G, cx = 0.5f;
  // The long front with its portico and steps, the great dome on the tall drum.
  Box(s, 0.04f, 0.96f, base - 0.14f, base, stone, 0.015f);
  WindowGrid(s, 0.05f, base - 0.12f, 0.95f, base - 0.02f, 18, 2, 0.3f, true);
  // The columns stand on base - 0.02 and are 0.14 high, so they end at base - 0.16, where the
  // pediment rests. Both are centred on cx, the pediment 0.02 wider on each side.
  Colonnade(s, cx - 0.16f, cx + 0.16f, base - 0.02f, 0.14f, 8, 0.02f, stone);
  Pediment(s, cx - 0.18f, cx + 0.18f, base - 0.16f, 0.06f, stone);
  // Each step is 0.02 wider on both sides and 0.01 lower than the last, and light and darker tones
  // alternate to part them. Six steps reach base + 0.06, exactly where the paving starts.
  for (int k = 0; k < 6; ++k) s.Fill(k % 2 ? s.Front(stone) : s.Lit(stone), [&](Mask& m) { m.Rect(cx - 0.2f - 0.02f * k, base + 0.01f * k, cx + 0.2f + 0.02f * k, base + 0.01f * (k + 1)); });
  Box(s, cx - 0.12f, cx + 0.12f, base - 0.24f, base - 0.14f, stone, 0.01f);
  // The drum goes from base - 0.24 up by 0.1, so the dome is set at base - 0.34. The small columns
  // are painted in front of the drum and stop 0.01 short of the dome.
  Drum(s, cx, base - 0.24f, 0.16f, 0.1f, stone);
  Colonnade(s, cx - 0.08f, cx + 0.08f, base - 0.25f, 0.08f, 8, 0.01f, stone);
  Dome(s, cx, base - 0.34f, 0.085f, 0.12f, stone, 12, s.Shade(stone), 0.025f);
  // The Paseo del Prado: palms, the classic cars in candy colours.
  Paving(s, base + 0.06f, Hex(0xD8D0C0));
  for (float x : {0.06f, 0.2f, 0.8f, 0.94f}) TreeAt(s, Tree::Palm, x, base + 0.1f, 0.3f, Hex(0x4E8A44));
  ClassicCar(s, 0.3f, s.A - 0.12f, 0.3f, Hex(0xE84A7A));
  ClassicCar(s, 0.74f, s.A - 0.06f, 0.34f, Hex(0x4ABAD8));
}

void Malecon(Scene& s) {
  const float G = s.G;
  // The sea wall curving along the bay at night, the city's old facades lit, waves over the wall.
  const std::vector<Col> colours{Hex(0xE8A0A0), Hex(0xE8D08A), Hex(0x8AC8D8), Hex(0xA8D8A0), Hex(0xF2EEE4)};
  Houses(s, 0.3f, 1.05f, G - 0.02f, 0.1f, 0.18f, colours, Hex(0x8A7A6A), 0.2f, false);
  s.Water(G, Hex(0x1E2A5A), 0.6f);
  const Pts wall = Smooth({{0.3f, G - 0.01f}, {0.4f, G + 0.05f}, {0.5f, G + 0.15f}, {0.62f, G + 0.32f}, {0.75f, s.A + 0.01f}}, 6);
  // The road is the wall's curve closed by the two right-hand corners, so the asphalt always meets
  // the wall whatever its bend.
  Pts road = wall;
  road.push_back({1.05f, s.A + 0.01f});
  road.push_back({1.05f, G - 0.01f});
  s.Fill(s.Front(Hex(0x5A5A6A)), [&](Mask& m) { m.Poly(road); });
  // Each piece of the wall is drawn thicker than the last, from 0.006 at the far end to almost
  // 0.046 near the viewer. It follows the road fill, so the wall covers the road's edge.
  s.Fill(s.Lit(Hex(0xD8D0C0)), [&](Mask& m) { for (size_t i = 0; i + 1 < wall.size(); ++i) { const float t = static_cast<float>(i) / wall.size(); m.Line(wall[i], wall[i + 1], 0.006f + 0.04f * t); } });
  Spray(s, 0.55f, G + 0.18f, 0.1f, 0.05f, 0.6f);
  Lights(s, {{0.35f, G + 0.01f}, {0.55f, G + 0.15f}, {0.8f, s.A}}, 12, Hex(0xFFD08A), 0.004f);
  s.Glow(Hex(0xFFC080), 0.5f, [&](Mask& m) { m.Polyline(Smooth({{0.45f, G + 0.05f}, {0.62f, G + 0.25f}, {0.9f, s.A}}, 4), 0.008f); });
  // The Morro's lighthouse far across the bay, its beam.
  s.Fill(s.Front(Hex(0x3A3A4A)), [&](Mask& m) { m.Rect(0.05f, G - 0.02f, 0.2f, G + 0.005f); m.Rect(0.14f, G - 0.1f, 0.155f, G - 0.02f); });
  // The beam is a triangle with its point at the lantern, 0.148 and G - 0.1, widening until it
  // leaves the picture on the left.
  s.Glow(Hex(0xFFF0C0), 0.25f, [&](Mask& m) { m.Poly({{0.148f, G - 0.1f}, {-0.1f, G - 0.2f}, {-0.1f, G - 0.15f}}); });
  ClassicCar(s, 0.88f, G + 0.3f, 0.2f, Hex(0xE84A4A));
}

void MorroCastle(Scene& s) {
  const float G = s.G;
  const Col stone = Hex(0xC8B898);
  s.Water(G, Hex(0x2A7AB0), 0.45f);
  // The fortress on the rocky point: stepped bastions, the lighthouse, the flag.
  const Pts rock = JaggedPath({{0.05f, G + 0.05f}, {0.15f, G - 0.04f}, {0.6f, G - 0.06f}, {0.85f, G - 0.02f}, {0.95f, G + 0.05f}}, 0.03f, 3, s.rng);
  Pts rr = rock;
  // Two lower corners close the rough top edge into a solid shape, right one first because the
  // edge runs from left to right.
  rr.push_back({0.95f, G + 0.1f});
  rr.push_back({0.05f, G + 0.1f});
  Rock(s, rr, Hex(0x8A8070), 5);
  for (int t = 0; t < 3; ++t) {
    // Each bastion is 0.07 high and starts where the last one ended, shifting in by 0.08 on the
    // left and 0.05 on the right. The third ends at G - 0.27, which is the foot of the lighthouse,
    // ly.
    const float x0 = 0.12f + 0.08f * t, x1 = 0.88f - 0.05f * t, y = G - 0.06f - 0.07f * t;
    s.Fill(s.Body(stone, y - 0.07f, y), [&](Mask& m) { m.Poly({{x0, y}, {x1, y}, {x1 - 0.02f, y - 0.07f}, {x0 + 0.02f, y - 0.07f}}); });
    s.Fill(s.Shade(stone), [&](Mask& m) { for (float x = x0 + 0.04f; x < x1 - 0.04f; x += 0.07f) m.Rect(x, y - 0.05f, x + 0.015f, y - 0.035f); }, 0.6f);
  }
  const float lx = 0.68f, ly = G - 0.27f;
  s.Fill(s.Round(stone, lx - 0.025f, lx + 0.025f), [&](Mask& m) { m.Poly({{lx - 0.025f, ly}, {lx + 0.025f, ly}, {lx + 0.018f, ly - 0.22f}, {lx - 0.018f, ly - 0.22f}}); });
  s.Fill(s.Front(Hex(0x5A5A5A)), [&](Mask& m) { m.Rect(lx - 0.024f, ly - 0.26f, lx + 0.024f, ly - 0.22f); m.Tri({lx - 0.024f, ly - 0.26f}, {lx + 0.024f, ly - 0.26f}, {lx, ly - 0.29f}); });
  s.Fill(s.Lit(Hex(0xFFF0C0)), [&](Mask& m) { m.Rect(lx - 0.016f, ly - 0.255f, lx + 0.016f, ly - 0.228f); });
  Flag(s, 0.3f, G - 0.36f, 0.03f, {s.pal.accent, Hex(0xF2F2F0), s.pal.accent, Hex(0xF2F2F0), s.pal.accent});
  // The triangle is laid over the flag's hoist side from the same corner, 0.3 and G - 0.36, and
  // must come after the Flag call. Move both together.
  s.Fill(s.Front(s.pal.accent2), [&](Mask& m) { m.Tri({0.3f, G - 0.36f}, {0.3f, G - 0.33f}, {0.325f, G - 0.345f}); });
  Spray(s, 0.5f, G + 0.06f, 0.4f, 0.02f, 0.6f);
  BoatAt(s, Boat::Sail, 0.2f, G + 0.25f, 0.1f, Hex(0xF2F2F0));
  TreeAt(s, Tree::Palm, 0.9f, s.A - 0.05f, 0.4f, Hex(0x3E7A44));
}

void VinalesValley(Scene& s) {
  const float G = s.G;
  // The mogotes: round-shouldered limestone hills, jungle-clad, over the red fields.
  for (int i = 0; i < 5; ++i) {
    // Hills are set 0.2 apart but vary in width from 0.18 to 0.28, so some overlap and others
    // leave a small gap. Haze drops by 0.05 from one to the next, which tells overlapping hills
    // apart.
    const float x = 0.1f + 0.2f * i, w = s.rng.Range(0.18f, 0.28f), h = s.rng.Range(0.16f, 0.26f), depth = 0.55f - 0.05f * i;
    const Pts p = Smooth({{x - w / 2, G}, {x - w * 0.48f, G - h * 0.6f}, {x - w * 0.3f, G - h}, {x + w * 0.3f, G - h * 0.98f}, {x + w * 0.48f, G - h * 0.6f}, {x + w / 2, G}}, 4);
    s.Fill(Paint::Vertical(G - h, s.Far(s.Front(Hex(0x4E7A4A)), depth), G, s.Far(s.Front(Hex(0x3E6A3E)), depth)), [&](Mask& m) { m.Poly(p); });
    Rims(s, p, s.Far(s.Lit(Hex(0x6A9A50)), depth), s.Far(s.Shade(Hex(0x3E6A3E)), depth), 0.02f);
  }
  s.Mist(G - 0.01f, 0.02f, 0.5f);
  // Red earth furrowed for tobacco, the drying barn with its palm-thatch roof, a farmer and ox.
  const Col earth = Hex(0xB8583A);
  Land(s, G, Hex(0x7AA050), Hex(0x5A8A44), G + 0.06f);
  s.Fill(Paint::Vertical(G + 0.06f, s.Front(earth), s.A, s.Lit(earth)), [&](Mask& m) { m.Rect(-0.01f, G + 0.06f, 1.01f, s.A + 0.01f); });
  // The furrows meet towards the horizon: 0.01 apart at the field's far edge, 0.15 apart at the
  // near one. The outer lines end well outside the picture, which keeps the near corners filled.
  s.Fill(s.Shade(earth), [&](Mask& m) { for (int i = -10; i <= 10; ++i) m.Line({0.5f + i * 0.01f, G + 0.06f}, {0.5f + i * 0.15f, s.A}, 0.003f); }, 0.5f);
  // Squaring t crowds the plants towards the far edge, and their size grows with t itself. At t =
  // 0.5 a plant lies at G + 0.08 plus 0.225 of the distance to s.A, with a half width of 0.015.
  s.Fill(s.Front(Hex(0x5A9A4A)), [&](Mask& m) { for (int i = 0; i < 80; ++i) { const float t = s.rng.Uniform(), y = G + 0.08f + (s.A - G) * t * t * 0.9f; m.Ellipse(s.rng.Uniform(), y, 0.005f + 0.02f * t, 0.003f + 0.01f * t); } });
  const float bx = 0.7f, by = G + 0.12f;
  s.Fill(s.Front(Hex(0x8A6A4A)), [&](Mask& m) { m.Rect(bx - 0.1f, by - 0.06f, bx + 0.1f, by); });
  // The thatch overhangs the walls by 0.02 on each side and starts 0.01 below their top, so no gap
  // shows under the eaves.
  s.Fill(s.Front(Hex(0xC8A860)), [&](Mask& m) { m.Poly({{bx - 0.12f, by - 0.05f}, {bx + 0.12f, by - 0.05f}, {bx, by - 0.14f}}); });
  TreeAt(s, Tree::Palm, 0.15f, G + 0.1f, 0.24f, Hex(0x3E7A44));
  TreeAt(s, Tree::Palm, 0.9f, s.A - 0.04f, 0.46f, Hex(0x2E6A3A));
}

}  // namespace

// The one way in from outside, since all the painters sit in the unnamed namespace. Each entry
// pairs a scene's settings with its painter. Keys are the painter's name in lower case with
// underscores and have to be unique, because a second assignment to a key replaces the first. A
// new painter is not reachable until it is listed here.
void AddAmericas(Drawings& d) {
  d["statue_of_liberty"] = {{Time::Morning, 0.8f, 0.15f, 0.62f, 2, 0.3f}, StatueOfLiberty};
  d["golden_gate_bridge"] = {{Time::Golden, 0.7f, 0.3f, 0.62f, 1, 0.4f}, GoldenGateBridge};
  d["grand_canyon"] = {{Time::Golden, 0.22f, 0.14f, 0.44f, 2, 0.4f}, GrandCanyon};
  d["empire_state_building"] = {{Time::Night, 0.78f, 0.14f, 0.66f, 1, 0.2f}, EmpireStateBuilding};
  d["cn_tower"] = {{Time::Night, 0.78f, 0.2f, 0.64f, 1, 0.2f}, CnTower};
  d["niagara_falls"] = {{Time::Morning, 0.8f, 0.14f, 0.6f, 2, 0.3f}, NiagaraFalls};
  d["lake_louise"] = {{Time::Morning, 0.25f, 0.12f, 0.56f, 2, 0.3f}, LakeLouise};
  d["chateau_frontenac"] = {{Time::Golden, 0.82f, 0.16f, 0.56f, 2, 0.3f}, ChateauFrontenac};
  d["christ_the_redeemer"] = {{Time::Morning, 0.8f, 0.14f, 0.6f, 2, 0.3f}, ChristTheRedeemer};
  d["sugarloaf_mountain"] = {{Time::Night, 0.2f, 0.16f, 0.66f, 1, 0.2f}, SugarloafMountain};
  d["iguazu_falls"] = {{Time::Morning, 0.78f, 0.12f, 0.56f, 2, 0.3f}, IguazuFalls};
  d["amazon_rainforest"] = {{Time::Morning, 0.25f, 0.15f, 0.46f, 2, 0.5f}, AmazonRainforest};
  d["chichen_itza"] = {{Time::Noon, 0.8f, 0.12f, 0.62f, 2, 0.2f}, ChichenItza};
  d["angel_of_independence"] = {{Time::Night, 0.22f, 0.14f, 0.62f, 1, 0.2f}, AngelOfIndependence};
  d["palace_of_fine_arts"] = {{Time::Morning, 0.22f, 0.14f, 0.58f, 2, 0.3f}, PalaceOfFineArts};
  d["tulum"] = {{Time::Noon, 0.8f, 0.12f, 0.52f, 2, 0.2f}, Tulum};
  d["machu_picchu"] = {{Time::Morning, 0.8f, 0.12f, 0.52f, 2, 0.4f}, MachuPicchu};
  d["rainbow_mountain"] = {{Time::Noon, 0.22f, 0.12f, 0.52f, 2, 0.3f}, RainbowMountain};
  d["lake_titicaca"] = {{Time::Noon, 0.78f, 0.12f, 0.5f, 2, 0.3f}, LakeTiticaca};
  d["cusco_cathedral"] = {{Time::Night, 0.8f, 0.13f, 0.62f, 1, 0.2f}, CuscoCathedral};
  d["obelisk_of_buenos_aires"] = {{Time::Night, 0.78f, 0.14f, 0.62f, 1, 0.2f}, ObeliskOfBuenosAires};
  d["perito_moreno_glacier"] = {{Time::Morning, 0.8f, 0.13f, 0.56f, 2, 0.3f}, PeritoMorenoGlacier};
  d["mount_fitz_roy"] = {{Time::Dawn, 0.22f, 0.22f, 0.58f, 1, 0.4f}, MountFitzRoy};
  d["casa_rosada"] = {{Time::Morning, 0.22f, 0.14f, 0.6f, 2, 0.2f}, CasaRosada};
  d["easter_island_moai"] = {{Time::Golden, 0.22f, 0.24f, 0.56f, 1, 0.3f}, EasterIslandMoai};
  d["torres_del_paine"] = {{Time::Dawn, 0.8f, 0.24f, 0.56f, 1, 0.4f}, TorresDelPaine};
  // The only entry that gives eight settings; the others stop at six and leave the last two at
  // their defaults.
  d["atacama_desert"] = {{Time::Night, 0.15f, 0.12f, 0.64f, 0, 0.2f, true, false}, AtacamaDesert};
  d["valparaiso"] = {{Time::Morning, 0.8f, 0.12f, 0.56f, 2, 0.3f}, Valparaiso};
  d["cartagena_walls"] = {{Time::Golden, 0.8f, 0.16f, 0.58f, 1, 0.3f}, CartagenaWalls};
  d["las_lajas"] = {{Time::Morning, 0.5f, 0.06f, 0.56f, 1, 0.3f}, LasLajas};
  d["cocora_valley"] = {{Time::Morning, 0.8f, 0.12f, 0.5f, 2, 0.5f}, CocoraValley};
  d["monserrate"] = {{Time::Night, 0.8f, 0.13f, 0.56f, 1, 0.2f}, Monserrate};
  d["el_capitolio"] = {{Time::Noon, 0.22f, 0.12f, 0.6f, 2, 0.2f}, ElCapitolio};
  d["malecon"] = {{Time::Night, 0.8f, 0.14f, 0.56f, 1, 0.2f}, Malecon};
  d["morro_castle"] = {{Time::Golden, 0.2f, 0.2f, 0.58f, 2, 0.3f}, MorroCastle};
  d["vinales_valley"] = {{Time::Morning, 0.8f, 0.13f, 0.52f, 2, 0.5f}, VinalesValley};
}

}  // namespace wf::levelgen::paint
