/*
 * Paints the scenery of a level picture, from ground, peaks, water and trees to boats, buildings
 * and bridges, onto the canvas of a shared Scene. The functions here build shapes as point lists
 * or mask primitives, take light, front, shade and dark tones of a material from the Scene, and
 * fill from back to front, so later fills cover earlier ones. y grows downwards: a shape stands on
 * its base and rises to base - h. Masks come from s.Borrow() and go back through s.Release(),
 * which names no mask, so calls must pair up and the latest borrowed goes back first. Random draws
 * share s.rng, so adding, dropping or reordering a draw changes what is painted afterwards.
 */
#include "tools/levelgen/paint_kit.h"

#include <algorithm>
#include <cmath>

namespace wf::levelgen::paint {

namespace {

}  // namespace

// Takes the points by value, so the caller's outline stays as it was and the shifted copy can be
// cut straight out of a mask.
Pts Translate(Pts pts, float dx, float dy) {
  for (auto& p : pts) p = {p.x + dx, p.y + dy};
  return pts;
}

// ---- land -----------------------------------------------------------------------------------

void Rims(Scene& s, const Pts& outline, Col lit, Col shade, float d) {
  // One mask serves both rims in turn. Filling the outline and then cutting out a slightly shifted
  // copy leaves a strip about d wide along the edges the copy moved away from.
  Mask& rim = s.Borrow();
  rim.Poly(outline);
  // The shift down by half of d keeps upward-facing edges in the lit strip as well, not just one
  // flank.
  rim.Poly(Translate(outline, s.lightX * d, d * 0.5f), true);
  s.canvas.Fill(rim, Paint::Flat(lit));
  // Without this the first strip would still be in the mask and be painted over in the shade
  // colour.
  rim.Clear();
  rim.Poly(outline);
  rim.Poly(Translate(outline, -s.lightX * d * 0.8f, 0), true);
  s.canvas.Fill(rim, Paint::Flat(shade), 0.8f);
  s.Release();
}


// Ground from y down to yEnd, in a vertical gradient. A negative yEnd means down to just past the
// bottom of the picture, and the sides also overshoot by 0.01 so that no background shows at the
// border. Lawn and Paving lay this first and put their pattern on top.
void Land(Scene& s, float y, Col top, Col bottom, float yEnd) {
  const float end = yEnd < 0 ? s.A + 0.01f : yEnd;
  // By day haze is mixed into the top colour alone, since the top edge is the far one. By night
  // both ends are darkened and pulled towards the ambient colour, the far end more strongly.
  Col t = s.night ? Mix(Scale(top, 0.22f), s.ambient, 0.45f) : Mix(top, s.haze, 0.18f);
  Col b = s.night ? Mix(Scale(bottom, 0.16f), s.ambient, 0.35f) : bottom;
  s.Fill(Paint::Vertical(y, t, end, b), [&](Mask& m) { m.Rect(-0.01f, y, 1.01f, end); });
}

// Mown stripes in perspective over a Land gradient, fanning out from vx on the far edge. The end
// is worked out before calling Land, so the stripes and the ground stop at the same y.
void Lawn(Scene& s, float y, Col green, float vx, float yEnd) {
  const float end = yEnd < 0 ? s.A + 0.01f : yEnd;
  Land(s, y, s.Lit(green), s.Front(green), end);
  Mask& m = s.Borrow();
  // Steps of two leave a gap as wide as each stripe, and the ground colour shows there as the
  // lighter stripe.
  for (int i = -12; i <= 12; i += 2) {
    const float a = vx + static_cast<float>(i) * 0.09f, b = vx + static_cast<float>(i + 1) * 0.09f;
    // The spread at the near edge grows with the depth of the lawn. A lawn 0.5 deep gives k = 3,
    // so a stripe 0.09 * 0.05 = 0.0045 wide at the top is 0.27 wide at the bottom.
    const float k = (end - y) * 6;
    m.Poly({{vx + (a - vx) * 0.05f, y}, {vx + (b - vx) * 0.05f, y}, {vx + (b - vx) * k, end}, {vx + (a - vx) * k, end}});
  }
  s.canvas.Fill(m, Paint::Flat(s.Shade(green)), s.night ? 0.1f : 0.16f);
  s.Release();
}

// Joints of a paved floor over a Land gradient: lines running away towards vx, and cross joints
// that draw closer together with distance.
void Paving(Scene& s, float y, Col stone, float vx, float yEnd) {
  const float end = yEnd < 0 ? s.A + 0.01f : yEnd;
  Land(s, y, s.Lit(stone), s.Front(stone), end);
  Mask& m = s.Borrow();
  for (int i = -14; i <= 14; ++i) {
    // Joints stand 0.005 apart at the far edge and 0.07 * k apart at the near one. For a floor 0.5
    // deep k is 3.5, which makes 0.245.
    const float k = (end - y) * 7;
    m.Line({vx + static_cast<float>(i) * 0.005f, y}, {vx + static_cast<float>(i) * 0.07f * k, end}, 0.0015f);
  }
  // Multiplying t instead of adding to it gives the foreshortening: joints fall at 0.02, 0.029,
  // 0.042 and so on, 11 in all before t reaches 1. They also thicken towards the viewer.
  for (float t = 0.02f; t < 1; t *= 1.45f) m.Rect(-0.01f, y + (end - y) * t, 1.01f, y + (end - y) * t + 0.001f + 0.002f * t);
  s.canvas.Fill(m, Paint::Flat(s.Shade(stone)), 0.3f);
  s.Release();
}

// Scatters clumps of grass blades from x0 to x1 along y. Blades alternate between two masks, so
// the whole strip takes two fills, with the lighter blades over the darker ones. h must be above
// zero, because the step to the next clump is a share of h and the loop would otherwise not
// advance.
void Tufts(Scene& s, float x0, float x1, float y, float h, Col c, float depth) {
  const Col a = s.Far(s.Shade(c), depth), b = s.Far(s.Front(c), depth);
  Mask& dark = s.Borrow();
  Mask& light = s.Borrow();
  for (float x = x0; x < x1; x += h * s.rng.Range(0.25f, 0.6f)) {
    const int blades = 4 + s.rng.Int(4);
    const float hh = h * s.rng.Range(0.6f, 1.1f);
    for (int k = 0; k < blades; ++k) {
      // The lean is a share of the clump's own height, so short and tall clumps splay at similar
      // angles.
      const float lean = s.rng.Range(-0.6f, 0.6f) * hh;
      (k % 2 ? dark : light).Poly({{x - hh * 0.04f, y}, {x + hh * 0.04f, y}, {x + lean, y - hh * s.rng.Range(0.6f, 1.f)}});
    }
  }
  s.canvas.Fill(dark, Paint::Flat(a));
  s.canvas.Fill(light, Paint::Flat(b));
  s.Release();
  s.Release();
}

void Mountains(Scene& s, const Range& r) {
  if (r.peaks.empty()) return;
  // The ridge through the control points, rough between them; where each control point lands.
  Pts ctrl{{r.x0, r.base - r.height * 0.1f}};
  // A peak's y is a share of the range's height, not a picture position: with base 0.6 and height
  // 0.3, a y of 0.8 puts the summit at 0.36.
  for (const P& p : r.peaks) ctrl.push_back({p.x, r.base - r.height * p.y});
  ctrl.push_back({r.x1, r.base - r.height * 0.1f});
  Pts ridge;
  // at[i] is the index in ridge of control point i, and the lit faces rely on it to walk the rough
  // line between two control points. It ends up with one entry for each point in ctrl.
  std::vector<size_t> at;
  for (size_t i = 0; i + 1 < ctrl.size(); ++i) {
    Pts part = Jagged(ctrl[i], ctrl[i + 1], r.rough, r.levels, s.rng);
    if (i == 0) {
      at.push_back(0);
      ridge.insert(ridge.end(), part.begin(), part.end());
    } else {
      // Each part starts on the point where the previous one ended, so its first point is skipped.
      // With parts of 9 points, at becomes 0, 8, 16.
      ridge.insert(ridge.end(), part.begin() + 1, part.end());
    }
    at.push_back(ridge.size() - 1);
  }
  Pts body = ridge;
  // The closing corners lie slightly below the base so that no gap opens against whatever stands
  // there.
  body.push_back({r.x1, r.base + 0.005f});
  body.push_back({r.x0, r.base + 0.005f});

  const Col front = s.Far(s.Front(r.rock), r.depth);
  const Col lit = s.Far(s.Lit(r.rock), r.depth);
  const Col shade = s.Far(s.Shade(r.rock), r.depth);
  Mask& mtn = s.Borrow();
  mtn.Poly(body);
  // The whole body gets the shade tones first, so the parts no lit face covers are already the
  // dark side.
  s.canvas.Fill(mtn, Paint::Vertical(r.base - r.height, shade, r.base, Mix(shade, front, 0.5f)));

  // Each summit's face towards the light, from its crest down to the next saddle.
  Mask& litFaces = s.Borrow();
  for (size_t i = 1; i + 1 < ctrl.size(); ++i) {
    // Smaller y is higher. Equal heights pass the test, so both ends of a level stretch count as
    // summits.
    const bool summit = ctrl[i].y <= ctrl[i - 1].y && ctrl[i].y <= ctrl[i + 1].y;
    if (!summit) continue;
    const size_t k = at[i];
    const int dir = s.lightX > 0 ? 1 : -1;
    // The face reaches to the next control point on the light's side, whichever way that lies.
    const size_t end = dir > 0 ? at[i + 1] : at[i - 1];
    Pts face;
    // Stopping on equality, with the end point pushed separately, works in both directions.
    // Walking left can end at index 0, and the unsigned j is never decremented past it.
    for (size_t j = k; j != end; j = dir > 0 ? j + 1 : j - 1) face.push_back(ridge[j]);
    face.push_back(ridge[end]);
    face.push_back({ridge[end].x, r.base + 0.005f});
    // The crest line: from the summit down, leaning a little away from the light.
    const float foot = ctrl[i].x - s.lightX * (r.base - ctrl[i].y) * 0.25f;
    // Runs from the foot up to the summit, the point where the face began, so the polygon closes
    // along the crest.
    Pts crest = Jagged({foot, r.base + 0.005f}, ridge[k], r.rough * 1.5f, 4, s.rng);
    face.insert(face.end(), crest.begin(), crest.end());
    litFaces.Poly(face);
  }
  // The crest is roughened at random and may stray outside the body, hence the clip. The clipped
  // mask stays borrowed because the snow uses it again below.
  litFaces.Within(mtn);
  s.canvas.Fill(litFaces, Paint::Vertical(r.base - r.height, lit, r.base, Mix(lit, front, 0.6f)));

  // Gullies: a few dark strokes down the faces.
  Mask& gullies = s.Borrow();
  for (size_t i = 1; i + 1 < ctrl.size(); ++i) {
    const float h = r.base - ctrl[i].y;
    for (int g = 0; g < 3; ++g) {
      // Up to 0.24 of the peak's height to either side of the summit. Strokes that start or end
      // outside the mountain are cut off by the clip after the loop.
      const float x = ctrl[i].x + s.rng.Range(-0.12f, 0.12f) * h * 2;
      const float y0 = ctrl[i].y + h * s.rng.Range(0.15f, 0.4f);
      Pts line = Jagged({x, y0}, {x + s.rng.Range(-0.03f, 0.03f), y0 + h * s.rng.Range(0.2f, 0.45f)}, 0.15f, 3, s.rng);
      gullies.Polyline(line, 0.0035f);
    }
  }
  gullies.Within(mtn);
  s.canvas.Fill(gullies, Paint::Flat(shade), 0.55f);

  if (r.snow > 0) {
    Mask& snow = s.Borrow();
    for (size_t i = 1; i + 1 < ctrl.size(); ++i) {
      const float h = r.base - ctrl[i].y;
      // Peaks lower than 45 percent of the range's height stay bare, as do their shoulders unless
      // a neighbour's snow reaches over.
      if (h < r.height * 0.45f) continue;
      const float line = ctrl[i].y + h * r.snow;
      // A ragged edge with tongues running down the gullies.
      Pts edge;
      const float half = h * 0.9f;
      const int n = 9;
      for (int k = 0; k <= n; ++k) {
        const float x = ctrl[i].x - half + 2 * half * static_cast<float>(k) / n;
        // Odd points hang 7 to 21 percent of the peak's height below the line, and even ones stay
        // within 3.5 percent of it, which makes the tongues.
        const float down = (k % 2 ? s.rng.Range(0.2f, 0.6f) : s.rng.Range(-0.1f, 0.1f)) * h * 0.35f;
        edge.push_back({x, line + down});
      }
      Pts shape{{ctrl[i].x - half, ctrl[i].y - 0.05f}, {ctrl[i].x + half, ctrl[i].y - 0.05f}};
      // The top corners run left to right, so the edge is added right to left. In the other order
      // the outline would cross itself.
      for (auto it = edge.rbegin(); it != edge.rend(); ++it) shape.push_back(*it);
      snow.Poly(shape);
    }
    snow.Within(mtn);
    const Col white = Hex(0xF6F8FC);
    // All the snow is painted in shade first. The next clip narrows the same mask to the lit faces
    // for the bright coat, so the two fills can't be swapped.
    s.canvas.Fill(snow, Paint::Flat(s.Far(s.Shade(Hex(0xE4ECF8)), r.depth * 0.8f)));
    snow.Within(litFaces);
    s.canvas.Fill(snow, Paint::Flat(s.Far(s.Lit(white), r.depth * 0.8f)));
    s.Release();
  }
  s.Release();
  s.Release();
  s.Release();
}

// A single large snow mountain whose ridge is given in picture coordinates. Rock is painted first,
// then a snow mask with rock ribs cut out of it, then the light on the part of that snow beyond
// the crest. A ridge of fewer than two points draws nothing.
void SnowPeak(Scene& s, const Peak& p) {
  if (p.ridge.size() < 2) return;
  float base = 0;
  // The lowest ridge point, the one with the largest y, serves as the foot of the mountain.
  for (const P& q : p.ridge) base = std::max(base, q.y);
  const float x0 = p.ridge.front().x, x1 = p.ridge.back().x, top = p.summit.y;
  Pts body = JaggedPath(p.ridge, p.rough, 4, s.rng);
  body.push_back({x1, base + 0.01f});
  body.push_back({x0, base + 0.01f});
  Mask& mtn = s.Borrow();
  mtn.Poly(body);
  s.canvas.Fill(mtn, Paint::Vertical(top, s.Far(s.Shade(p.rock), p.depth), base, s.Far(s.Front(p.rock), p.depth + 0.2f)));
  // Snow down to a ragged line; the rock shows below it and in buttresses from the ridge.
  Pts line = JaggedPath({{x0, p.snowLine + 0.02f}, {x0 + (x1 - x0) * 0.3f, p.snowLine - 0.03f},
                         {x0 + (x1 - x0) * 0.5f, p.snowLine + 0.02f}, {x0 + (x1 - x0) * 0.75f, p.snowLine - 0.03f},
                         {x1, p.snowLine + 0.01f}},
                        0.05f, 4, s.rng);
  // The snow area deliberately overshoots the ridge and both sides by 0.05. Clipping to the
  // mountain then gives it the exact jagged outline.
  Pts snowBody = {{x0 - 0.05f, top - 0.05f}, {x1 + 0.05f, top - 0.05f}, {x1 + 0.05f, line.back().y}};
  for (auto it = line.rbegin(); it != line.rend(); ++it) snowBody.push_back(*it);
  snowBody.push_back({x0 - 0.05f, line.front().y});
  Mask& snowy = s.Borrow();
  snowy.Poly(snowBody);
  const float span = x1 - x0;
  for (int i = 0; i < p.ribs; ++i) {
    // Ribs sit in the middle of equal cells over the central 76 percent of the span, plus a small
    // jitter. Four ribs land near 0.215, 0.405, 0.595 and 0.785 of the width.
    const float x = x0 + span * (0.12f + 0.76f * (static_cast<float>(i) + 0.5f) / static_cast<float>(p.ribs)) +
                    s.rng.Range(-0.012f, 0.012f);
    // Where the ridge passes over x, and a little below it.
    float y0 = base;
    for (size_t k = 0; k + 1 < p.ridge.size(); ++k) {
      const P a = p.ridge[k], b = p.ridge[k + 1];
      // Interpolates the unroughened ridge at x. The b.x > a.x test keeps a vertical segment from
      // dividing by zero, and where no segment spans x the height stays at the base.
      if (x >= a.x && x <= b.x && b.x > a.x) y0 = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    }
    y0 += 0.03f;
    // Running 10 percent past the snow line lets a rib join the bare rock below. The minimum of
    // 0.05 covers ribs that start near or under that line. The lean points away from the summit on
    // both sides.
    const float len = std::max(0.05f, (p.snowLine - y0) * 1.1f), lean = (x - p.summit.x) * 0.3f;
    // Widths cycle through 0.01, 0.018 and 0.026 so that neighbouring ribs differ.
    const float w = 0.01f + 0.008f * static_cast<float>(i % 3);
    Pts left = JaggedPath({{x, y0}, {x + lean * 0.5f - w, y0 + len * 0.5f}, {x + lean - w * 1.8f, y0 + len}}, 0.06f, 3, s.rng);
    Pts right = JaggedPath({{x + lean + w * 1.8f, y0 + len}, {x + lean * 0.5f + w, y0 + len * 0.5f}, {x + 0.002f, y0}}, 0.06f, 3, s.rng);
    // Left goes down and right comes back up, so together they make one closed outline, which is
    // then cut out of the snow.
    left.insert(left.end(), right.begin(), right.end());
    snowy.Poly(left, true);
  }
  snowy.Within(mtn);
  s.canvas.Fill(snowy, Paint::Vertical(top, s.Far(Mix(s.Shade(p.snow), Hex(0xB8C8E8), 0.3f), p.depth * 0.7f), p.snowLine,
                                       s.Far(s.Shade(p.snow), p.depth + 0.15f)));
  // The face towards the light: from the crest to the light's side.
  Pts face = JaggedPath({p.summit, {p.summit.x + (p.crestFoot.x - p.summit.x) * 0.5f, (p.summit.y + p.crestFoot.y) * 0.5f}, p.crestFoot},
                        0.02f, 4, s.rng);
  // The face is closed by a box that overshoots on the light's side and above the summit. Clipping
  // to the snow mask trims it, which also keeps the rock ribs unlit.
  const float side = s.lightX > 0 ? x1 + 0.05f : x0 - 0.05f;
  face.push_back({side, p.crestFoot.y});
  face.push_back({side, top - 0.05f});
  face.push_back({p.summit.x, top - 0.05f});
  Mask& lit = s.Borrow();
  lit.Poly(face);
  lit.Within(snowy);
  s.canvas.Fill(lit, Paint::Vertical(top, Mix(s.Lit(p.snow), s.sunCol, 0.12f), p.snowLine, s.Far(s.Lit(Hex(0xF0ECE4)), p.depth + 0.1f)));
  s.Release();
  s.Release();
  s.Release();
}

// A rolling hill band filled down to just under base, with its crest sampled at 49 points. The
// waves depend on the absolute x, so changing x0 or x1 cuts a different stretch instead of
// stretching the same hills.
void Hills(Scene& s, float base, float height, float waves, float phase, Col c, float depth, float x0, float x1) {
  Pts p{{x0, base + 0.01f}};
  const int n = 48;
  for (int i = 0; i <= n; ++i) {
    const float x = x0 + (x1 - x0) * static_cast<float>(i) / n;
    // The two sines add at most 0.45 either way to 0.55, so the crest stays between 0.1 and 1.0 of
    // height above the base. The 2.3 ratio keeps the second wave from repeating in step with the
    // first.
    const float y = 0.55f + 0.3f * std::sin(x * kPi * waves + phase) + 0.15f * std::sin(x * kPi * waves * 2.3f + phase * 1.7f);
    p.push_back({x, base - height * y});
  }
  p.push_back({x1, base + 0.01f});
  const Col top = s.Far(s.Lit(c), depth), bottom = s.Far(s.Front(c), depth);
  s.Fill(Paint::Vertical(base - height, top, base, bottom), [&](Mask& m) { m.Poly(p); });
}

// Fills an outline as stone, adds rims through Rims and then optional cracks. The bounding box
// measured first sets the gradient, the rim width and the area where cracks start, so the outline
// must not be empty.
void Rock(Scene& s, const Pts& outline, Col mat, int cracks) {
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
  for (const P& p : outline) {
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    left = std::min(left, p.x), right = std::max(right, p.x);
  }
  s.Fill(s.Body(mat, top, bottom), [&](Mask& m) { m.Poly(outline); });
  // The rim is 6 percent of the width, so 0.018 for a rock 0.3 wide, and small stones still get at
  // least 0.006.
  const float d = std::max(0.006f, (right - left) * 0.06f);
  Rims(s, outline, s.Lit(mat), s.Shade(mat), d);
  if (cracks > 0) {
    Mask& c = s.Borrow();
    for (int i = 0; i < cracks; ++i) {
      const float x = s.rng.Range(left + (right - left) * 0.1f, right - (right - left) * 0.1f);
      const float y0 = top + (bottom - top) * s.rng.Range(0.1f, 0.5f);
      Pts line = Jagged({x, y0}, {x + s.rng.Range(-0.02f, 0.02f), y0 + (bottom - top) * s.rng.Range(0.2f, 0.5f)}, 0.12f, 3,
                        s.rng);
      c.Polyline(line, 0.003f);
    }
    Mask& shape = s.Borrow();
    shape.Poly(outline);
    // Cracks are placed within the bounding box, which is larger than most outlines, so they have
    // to be clipped to the real shape.
    c.Within(shape);
    s.canvas.Fill(c, Paint::Flat(s.Shade(mat)), 0.6f);
    s.Release();
    s.Release();
  }
}

// Splits y0 to y1 into equal wavy layers, one for each colour, and shows them only inside the
// outline. It paints no ground of its own: parts of the outline that no layer reaches keep what
// was there before.
void Strata(Scene& s, const Pts& outline, const std::vector<Col>& bands, float y0, float y1, float wave) {
  if (bands.empty()) return;
  Mask& shape = s.Borrow();
  shape.Poly(outline);
  // Drawn once for the whole stack, because neighbouring layers must agree on the wave along their
  // shared edge.
  const float ph = s.rng.Range(0, 6.28f);
  for (size_t i = 0; i < bands.size(); ++i) {
    const float a = y0 + (y1 - y0) * static_cast<float>(i) / static_cast<float>(bands.size());
    const float b = y0 + (y1 - y0) * static_cast<float>(i + 1) / static_cast<float>(bands.size());
    Pts band;
    for (int k = 0; k <= 30; ++k) {
      const float x = -0.05f + 1.1f * static_cast<float>(k) / 30;
      band.push_back({x, a + wave * std::sin(x * 9 + ph + static_cast<float>(i))});
    }
    for (int k = 30; k >= 0; --k) {
      const float x = -0.05f + 1.1f * static_cast<float>(k) / 30;
      // The lower edge of layer i uses phase i + 1, the same curve as the upper edge of the next
      // layer, so they fit together. The extra 0.001 overlaps them and hides the seam.
      band.push_back({x, b + wave * std::sin(x * 9 + ph + static_cast<float>(i + 1)) + 0.001f});
    }
    // Borrowed and released within each pass while shape stays on loan beneath it, so this release
    // must come before the one for shape.
    Mask& m = s.Borrow();
    m.Poly(band);
    m.Within(shape);
    s.canvas.Fill(m, Paint::Flat(bands[i]));
    s.Release();
  }
  s.Release();
}

// A sheet of water from the top edge x0 to x1, widening by spread on each side at the foot. The
// streaks, the bright lip and finally the Spray go over it, so the mist hides the hard lower edge.
void Waterfall(Scene& s, float x0, float x1, float top, float bottom, float spread, float curl) {
  const Col white = s.night ? Hex(0x9AA6C8) : Mix(Hex(0xFFFFFF), s.sky1, 0.12f);
  const Col blue = s.night ? Hex(0x4A5888) : Mix(Hex(0xFFFFFF), s.pal.cool, 0.45f);
  const Col deep = s.night ? Hex(0x2A3460) : Mix(s.pal.cool, Hex(0xFFFFFF), 0.2f);
  // The sheet, slightly wider at the foot.
  Pts sheet{{x0, top}, {x1, top}, {x1 + spread, bottom}, {x0 - spread, bottom}};
  s.Fill(Paint::Vertical(top, blue, bottom, white), [&](Mask& m) { m.Poly(sheet); });
  // Streaks in two tones, following the fall.
  Mask& streaks = s.Borrow();
  Mask& darks = s.Borrow();
  // About one streak for each 0.006 of width, so a fall 0.1 wide gets 16, and never fewer than
  // six.
  const int n = std::max(6, static_cast<int>((x1 - x0) / 0.006f));
  for (int i = 0; i < n; ++i) {
    // The jitter stays within the streak's own slot, so streaks keep their order and none cross.
    const float t = (static_cast<float>(i) + s.rng.Range(0.2f, 0.8f)) / static_cast<float>(n);
    const float xa = x0 + (x1 - x0) * t;
    // The same fraction t applied to the widened foot makes the streaks fan out with the sheet.
    const float xb = x0 - spread + (x1 - x0 + 2 * spread) * t;
    const float w = s.rng.Range(0.002f, 0.006f);
    const float y0 = top + (bottom - top) * s.rng.Range(0.0f, 0.3f);
    Pts line{{xa, y0}};
    // With a curl the streak starts half of curl above the top edge, as if the water came over the
    // brink.
    if (curl > 0) line.insert(line.begin(), {xa, top - curl * 0.5f});
    line.push_back({xa + (xb - xa) * 0.5f, (y0 + bottom) / 2});
    line.push_back({xb, bottom});
    (i % 3 == 0 ? darks : streaks).Polyline(line, w);
  }
  s.canvas.Fill(darks, Paint::Flat(deep), 0.55f);
  s.canvas.Fill(streaks, Paint::Flat(white), 0.85f);
  s.Release();
  s.Release();
  // The lip catches the light.
  s.Fill(white, [&](Mask& m) { m.Ellipse((x0 + x1) / 2, top, (x1 - x0) / 2 + 0.004f, 0.006f); });
  Spray(s, (x0 + x1) / 2, bottom, (x1 - x0) / 2 + spread + 0.05f, 0.04f, 0.85f);
}

// Mist from nine overlapping soft ellipses, painted at opacity amount. All go into one mask, so
// they share a single fill.
void Spray(Scene& s, float cx, float cy, float rx, float ry, float amount) {
  const Col white = s.night ? Hex(0x8A96BA) : Mix(Hex(0xFFFFFF), s.sky2, 0.15f);
  Mask& m = s.Borrow();
  for (int i = 0; i < 9; ++i) {
    const float x = cx + s.rng.Range(-rx, rx) * 0.8f;
    // Puffs may rise by the full ry but sink by only 0.3 of it, which keeps the mist mostly above
    // the point of impact.
    const float y = cy + s.rng.Range(-ry, ry * 0.3f);
    // Sized from the larger of the two radii, so a wide and low spray still gets big puffs: 0.24
    // to 0.48 of that radius.
    const float r = s.rng.Range(0.4f, 0.8f) * std::max(rx, ry) * 0.6f;
    m.Ellipse(x, y, r, r * 0.6f, false, r * 0.6f);
  }
  s.canvas.Fill(m, Paint::Flat(white), amount);
  s.Release();
}

// ---- plants ---------------------------------------------------------------------------------

void TreeAt(Scene& s, Tree kind, float x, float base, float h, Col c, float depth) {
  // The tree stands on base at x, and the measures below are shares of h, so a tree scales as a
  // whole. Crowns go down in shade and then get lighter patches shifted by s.lightX. depth fades
  // the tones towards the distance.
  const Col front = s.Far(s.Front(c), depth), lit = s.Far(s.Lit(c), depth), shade = s.Far(s.Shade(c), depth);
  const Col trunk = s.Far(s.Shade(Hex(0x6A4A34)), depth);
  const float L = s.lightX;
  switch (kind) {
    case Tree::Round:
    case Tree::Blossom:
    case Tree::Jungle: {
      const float r = h * (kind == Tree::Jungle ? 0.42f : 0.36f);
      // The trunk ends inside the crown, whose later fill covers its top.
      s.Fill(trunk, [&](Mask& m) { m.Poly({{x - h * 0.03f, base}, {x + h * 0.03f, base}, {x + h * 0.015f, base - h * 0.6f}, {x - h * 0.015f, base - h * 0.6f}}); });
      Mask& crown = s.Borrow();
      // Puts the crown's centre one radius below the full height, so the tree ends up close to h
      // tall for either radius.
      const float cy = base - h + r;
      crown.Ellipse(x, cy, r, r * 0.95f);
      crown.Ellipse(x - r * 0.55f, cy + r * 0.3f, r * 0.65f, r * 0.6f);
      crown.Ellipse(x + r * 0.55f, cy + r * 0.3f, r * 0.65f, r * 0.6f);
      s.canvas.Fill(crown, Paint::Flat(shade));
      Mask& light = s.Borrow();
      light.Ellipse(x + L * r * 0.25f, cy - r * 0.2f, r * 0.8f, r * 0.7f);
      light.Ellipse(x + L * r * 0.7f, cy + r * 0.2f, r * 0.4f, r * 0.38f);
      light.Within(crown);
      s.canvas.Fill(light, Paint::Flat(kind == Tree::Blossom ? Mix(lit, Hex(0xFFFFFF), 0.25f) : front));
      // The light mask is reused for a smaller, brighter patch. The crown has to stay borrowed
      // until that one is clipped too.
      light.Clear();
      light.Ellipse(x + L * r * 0.45f, cy - r * 0.4f, r * 0.4f, r * 0.32f);
      light.Within(crown);
      s.canvas.Fill(light, Paint::Flat(lit));
      s.Release();
      s.Release();
      break;
    }
    case Tree::Pine: {
      const int tiers = 4;
      Mask& tree = s.Borrow();
      Mask& side = s.Borrow();
      for (int t = 0; t < tiers; ++t) {
        // Tiers start at 0.12, 0.34, 0.56 and 0.78 of h, and each rises 0.38 h, so each overlaps
        // the next. The tip of the last one reaches 1.16 h, a little above the nominal height.
        const float ty = base - h * (0.12f + 0.22f * static_cast<float>(t));
        const float w = h * (0.34f - 0.07f * static_cast<float>(t));
        const float top = ty - h * 0.38f;
        tree.Poly({{x - w, ty}, {x - w * 0.3f, ty - h * 0.04f}, {x, top}, {x + w * 0.3f, ty - h * 0.04f}, {x + w, ty}});
        side.Poly({{x, ty}, {x + L * w, ty}, {x + L * w * 0.3f, ty - h * 0.04f}, {x, top}});
      }
      tree.Rect(x - h * 0.025f, base - h * 0.14f, x + h * 0.025f, base);
      s.canvas.Fill(tree, Paint::Flat(shade));
      // side holds the half of each tier towards the light, and the clip keeps its edges from
      // showing outside the silhouette.
      side.Within(tree);
      s.canvas.Fill(side, Paint::Flat(front));
      s.Release();
      s.Release();
      break;
    }
    case Tree::Palm: {
      Pts trunkPts;
      const float lean = h * 0.18f * (s.rng.Uniform() < 0.5f ? -1 : 1);
      for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10;
        // Squaring t leaves the foot upright and puts most of the bend near the top.
        trunkPts.push_back({x + lean * t * t, base - h * t});
      }
      s.Fill(trunk, [&](Mask& m) {
        for (size_t i = 0; i + 1 < trunkPts.size(); ++i)
          m.Line(trunkPts[i], trunkPts[i + 1], h * (0.05f - 0.025f * static_cast<float>(i) / 10));
      });
      const P top = trunkPts.back();
      Mask& fronds = s.Borrow();
      Mask& litFronds = s.Borrow();
      for (int k = 0; k < 9; ++k) {
        // Nine fronds from -18 to 198 degrees, so the outermost ones start slightly below the
        // horizontal.
        const float a = kPi * (-0.1f + 1.2f * static_cast<float>(k) / 8);
        const float len = h * s.rng.Range(0.38f, 0.5f);
        Pts spine;
        for (int i = 0; i <= 8; ++i) {
          const float t = static_cast<float>(i) / 8;
          // A straight rise plus a quadratic fall. For the upright middle frond the tip ends at
          // 0.5 - 0.45 = 0.05 of its length above the trunk, after arching higher on the way.
          spine.push_back({top.x + std::cos(a) * len * t, top.y - std::sin(a) * len * 0.5f * t + len * 0.45f * t * t});
        }
        Pts leaf;
        for (size_t i = 0; i < spine.size(); ++i) {
          const float t = static_cast<float>(i) / 8;
          // The sine makes the leaf narrow at both ends and widest halfway. The upper edge is
          // thicker than the lower one, and 0.001 keeps the ends from vanishing.
          const float wdt = h * 0.05f * std::sin(t * kPi) + 0.001f;
          leaf.push_back({spine[i].x, spine[i].y - wdt});
        }
        // Comes back along the lower edge to close the leaf. Testing before the decrement lets the
        // unsigned index reach 0 and stop.
        for (size_t i = spine.size(); i-- > 0;) {
          const float t = static_cast<float>(i) / 8;
          const float wdt = h * 0.03f * std::sin(t * kPi);
          leaf.push_back({spine[i].x, spine[i].y + wdt});
        }
        (std::cos(a) * L > 0 ? litFronds : fronds).Poly(leaf);
      }
      s.canvas.Fill(fronds, Paint::Flat(shade));
      s.canvas.Fill(litFronds, Paint::Flat(front));
      s.Release();
      s.Release();
      break;
    }
    case Tree::Cypress:
    case Tree::Poplar: {
      const float w = h * (kind == Tree::Cypress ? 0.11f : 0.17f);
      Pts shape = Smooth({{x, base - h}, {x + w * 0.7f, base - h * 0.7f}, {x + w, base - h * 0.35f}, {x + w * 0.6f, base - h * 0.04f},
                          {x, base}, {x - w * 0.6f, base - h * 0.04f}, {x - w, base - h * 0.35f}, {x - w * 0.7f, base - h * 0.7f},
                          {x, base - h}},
                         4);
      s.Fill(shade, [&](Mask& m) { m.Poly(shape); });
      Mask& side = s.Borrow();
      side.Poly(shape);
      // Cuts away the side turned from the light and a tenth of w beyond the axis, so the lit part
      // is a bit less than half.
      side.Rect(L > 0 ? x - w * 2 : x - w * 0.1f, base - h * 1.1f, L > 0 ? x + w * 0.1f : x + w * 2, base + 0.01f, true);
      s.canvas.Fill(side, Paint::Flat(front));
      s.Release();
      break;
    }
    case Tree::Acacia: {
      s.Fill(trunk, [&](Mask& m) {
        m.Line({x, base}, {x, base - h * 0.45f}, h * 0.04f);
        m.Line({x, base - h * 0.45f}, {x - h * 0.22f, base - h * 0.78f}, h * 0.025f);
        m.Line({x, base - h * 0.45f}, {x + h * 0.25f, base - h * 0.8f}, h * 0.025f);
        m.Line({x, base - h * 0.55f}, {x + h * 0.05f, base - h * 0.82f}, h * 0.02f);
      });
      Mask& crown = s.Borrow();
      crown.Ellipse(x, base - h * 0.86f, h * 0.6f, h * 0.1f);
      crown.Ellipse(x - h * 0.25f, base - h * 0.9f, h * 0.3f, h * 0.09f);
      crown.Ellipse(x + h * 0.28f, base - h * 0.88f, h * 0.3f, h * 0.08f);
      s.canvas.Fill(crown, Paint::Flat(shade));
      Mask& top = s.Borrow();
      // A box with its lower edge at 0.9 h, clipped to the crown, lights just the upper layer of
      // the flat canopy.
      top.Rect(x - h, base - h * 1.2f, x + h, base - h * 0.9f);
      top.Within(crown);
      s.canvas.Fill(top, Paint::Flat(front));
      s.Release();
      s.Release();
      break;
    }
  }
}

// A row of trees from left to right, later ones overlapping earlier ones. hmin and spacing must be
// above zero, since the advance is a product of both and the loop would otherwise stall.
void Forest(Scene& s, Tree kind, float x0, float x1, float base, float hmin, float hmax, Col c, float depth,
            float spacing) {
  // Narrow kinds stand closer. A pine 0.1 high at spacing 1 moves x on by 0.021 to 0.039, while a
  // round tree moves it by roughly twice that.
  const float step = (kind == Tree::Pine || kind == Tree::Cypress || kind == Tree::Poplar ? 0.3f : 0.55f) * spacing;
  for (float x = x0; x < x1;) {
    const float h = s.rng.Range(hmin, hmax);
    TreeAt(s, kind, x, base + s.rng.Range(0.f, 0.004f), h, c, depth);
    x += h * step * s.rng.Range(0.7f, 1.3f);
  }
}

// ---- water, air -----------------------------------------------------------------------------

void BoatAt(Scene& s, Boat kind, float x, float y, float size, Col c) {
  // x is the middle of the boat and y the waterline the hull sits on. Offsets are multiples of
  // size, and the parts are filled from hull to details, so the order of the fills matters.
  const Col hull = s.Front(c), dark = s.Dark(c), sail = s.Lit(Hex(0xF4F0E6));
  const float z = size;
  switch (kind) {
    case Boat::Sail:
      s.Fill(hull, [&](Mask& m) { m.Poly({{x - z * 0.5f, y - z * 0.12f}, {x + z * 0.5f, y - z * 0.12f}, {x + z * 0.36f, y}, {x - z * 0.38f, y}}); });
      s.Fill(dark, [&](Mask& m) { m.Line({x, y - z * 0.12f}, {x, y - z * 1.1f}, z * 0.025f); });
      s.Fill(sail, [&](Mask& m) {
        m.Tri({x + z * 0.03f, y - z * 1.05f}, {x + z * 0.03f, y - z * 0.2f}, {x + z * 0.45f, y - z * 0.2f});
        m.Tri({x - z * 0.03f, y - z * 0.9f}, {x - z * 0.03f, y - z * 0.22f}, {x - z * 0.34f, y - z * 0.22f});
      });
      break;
    case Boat::Gondola:
      s.Fill(dark, [&](Mask& m) {
        m.Poly(Smooth({{x - z * 0.7f, y - z * 0.2f}, {x - z * 0.45f, y - z * 0.02f}, {x + z * 0.4f, y - z * 0.02f}, {x + z * 0.68f, y - z * 0.24f}}, 4));
        m.Rect(x - z * 0.5f, y - z * 0.07f, x + z * 0.45f, y);
        m.Line({x + z * 0.2f, y - z * 0.1f}, {x + z * 0.05f, y - z * 0.75f}, z * 0.02f);
        m.Ellipse(x + z * 0.22f, y - z * 0.42f, z * 0.045f, z * 0.045f);
        m.Rect(x + z * 0.19f, y - z * 0.38f, x + z * 0.25f, y - z * 0.1f);
      });
      break;
    case Boat::Motor:
    case Boat::Ferry:
      s.Fill(hull, [&](Mask& m) { m.Poly({{x - z * 0.6f, y - z * 0.16f}, {x + z * 0.6f, y - z * 0.16f}, {x + z * 0.45f, y}, {x - z * 0.5f, y}}); });
      s.Fill(sail, [&](Mask& m) {
        m.Rect(x - z * 0.35f, y - z * 0.34f, x + z * 0.3f, y - z * 0.16f);
        if (kind == Boat::Ferry) m.Rect(x - z * 0.25f, y - z * 0.48f, x + z * 0.18f, y - z * 0.34f);
      });
      s.Fill(s.Window(), [&](Mask& m) {
        // Five windows 0.06 z wide at steps of 0.12 z run from -0.3 z to 0.24 z, which fits inside
        // the cabin drawn just before.
        for (int i = 0; i < 5; ++i) m.Rect(x - z * 0.3f + z * 0.12f * i, y - z * 0.3f, x - z * 0.24f + z * 0.12f * i, y - z * 0.22f);
      });
      break;
    case Boat::Canoe:
    case Boat::Rowing:
      s.Fill(hull, [&](Mask& m) { m.Poly(Smooth({{x - z * 0.6f, y - z * 0.1f}, {x, y + z * 0.01f}, {x + z * 0.6f, y - z * 0.1f}}, 6)); m.Rect(x - z * 0.5f, y - z * 0.08f, x + z * 0.5f, y - z * 0.02f); });
      s.Fill(dark, [&](Mask& m) {
        m.Ellipse(x - z * 0.1f, y - z * 0.2f, z * 0.05f, z * 0.09f);
        m.Line({x - z * 0.35f, y + z * 0.05f}, {x + z * 0.05f, y - z * 0.25f}, z * 0.02f);
      });
      break;
    case Boat::Junk:
      s.Fill(dark, [&](Mask& m) { m.Poly({{x - z * 0.55f, y - z * 0.22f}, {x + z * 0.55f, y - z * 0.18f}, {x + z * 0.4f, y}, {x - z * 0.4f, y}}); });
      s.Fill(s.Front(c), [&](Mask& m) {
        for (int k = 0; k < 2; ++k) {
          // Two masts: the first at -0.2 z with a sail 0.95 z high, the second at 0.22 z and 0.7 z
          // high. The battens below repeat these two formulas, so a change here has to be made
          // there as well.
          const float mx = x - z * 0.2f + z * 0.42f * k, hh = z * (k ? 0.7f : 0.95f);
          m.Poly(Smooth({{mx - z * 0.02f, y - z * 0.22f}, {mx - z * 0.3f, y - z * 0.25f - hh * 0.5f}, {mx - z * 0.2f, y - z * 0.22f - hh}, {mx + z * 0.05f, y - z * 0.22f - hh}}, 4));
        }
      });
      s.Fill(Scale(s.Dark(c), 0.8f), [&](Mask& m) {
        for (int k = 0; k < 2; ++k)
          for (int r = 1; r < 5; ++r) {
            const float mx = x - z * 0.2f + z * 0.42f * k, hh = z * (k ? 0.7f : 0.95f);
            // Battens at one to four fifths of the sail's height, leaving its top and bottom edges
            // free.
            const float yy = y - z * 0.22f - hh * r / 5.f;
            m.Line({mx - z * 0.28f, yy}, {mx + z * 0.02f, yy}, z * 0.01f);
          }
      });
      break;
    case Boat::Dhow:
      s.Fill(hull, [&](Mask& m) { m.Poly({{x - z * 0.6f, y - z * 0.2f}, {x + z * 0.5f, y - z * 0.14f}, {x + z * 0.35f, y}, {x - z * 0.45f, y}}); });
      s.Fill(sail, [&](Mask& m) { m.Poly({{x - z * 0.5f, y - z * 0.3f}, {x + z * 0.35f, y - z * 1.2f}, {x + z * 0.2f, y - z * 0.24f}}); });
      break;
    case Boat::Longtail:
      s.Fill(hull, [&](Mask& m) {
        m.Poly(Smooth({{x - z * 0.7f, y - z * 0.35f}, {x - z * 0.5f, y - z * 0.05f}, {x + z * 0.4f, y - z * 0.03f}, {x + z * 0.6f, y - z * 0.14f}}, 5));
        m.Rect(x - z * 0.5f, y - z * 0.1f, x + z * 0.5f, y);
      });
      s.Fill(s.Lit(s.pal.accent), [&](Mask& m) { m.Rect(x - z * 0.2f, y - z * 0.3f, x + z * 0.3f, y - z * 0.26f); m.Rect(x - z * 0.18f, y - z * 0.26f, x - z * 0.16f, y - z * 0.08f); m.Rect(x + z * 0.26f, y - z * 0.26f, x + z * 0.28f, y - z * 0.08f); });
      // This colour doesn't go through the scene's lighting, so it is the same by day and by
      // night.
      s.Fill(Hex(0xE05A8A), [&](Mask& m) { m.Ellipse(x - z * 0.68f, y - z * 0.36f, z * 0.05f, z * 0.03f); });
      break;
  }
}

// Scatters n birds around x, y, each made of two curved strokes that meet at the body. They go
// into a single mask and share one fill.
void Birds(Scene& s, float x, float y, int n, float size) {
  const Col c = s.night ? Hex(0x30385C) : Mix(s.sky0, Hex(0x20283C), 0.6f);
  s.Fill(c, [&](Mask& m) {
    for (int i = 0; i < n; ++i) {
      const float bx = x + s.rng.Range(-0.12f, 0.12f), by = y + s.rng.Range(-0.05f, 0.05f);
      // flap sets how far the wing tips stand above the body, while the bend halfway along stays
      // at 0.25 z, so some birds look raised and others nearly level.
      const float z = size * s.rng.Range(0.6f, 1.2f), flap = s.rng.Range(0.2f, 0.6f);
      m.Polyline(Smooth({{bx - z, by - z * flap}, {bx - z * 0.45f, by - z * 0.25f}, {bx, by}}, 3), z * 0.16f);
      m.Polyline(Smooth({{bx, by}, {bx + z * 0.45f, by - z * 0.25f}, {bx + z, by - z * flap}}, 3), z * 0.16f);
    }
  });
}

// Three curtains of light, each half of amp lower than the one before and fainter: strengths 0.42,
// 0.34 and 0.26. The middle one takes colour b, the outer two a.
void Aurora(Scene& s, float y, float amp, Col a, Col b) {
  for (int band = 0; band < 3; ++band) {
    Mask& m = s.Borrow();
    const float ph = s.rng.Range(0, 6.28f), yy = y + band * amp * 0.5f;
    for (int i = 0; i < 70; ++i) {
      const float x = -0.05f + 1.1f * static_cast<float>(i) / 70;
      const float cy = yy + std::sin(x * 5 + ph) * amp * 0.6f + std::sin(x * 13 + ph) * amp * 0.15f;
      // The soft ellipses are 0.024 wide and about 0.016 apart, so they merge into one curtain.
      // The random heights give it the streaky edge.
      m.Ellipse(x, cy, 0.012f, amp * s.rng.Range(0.7f, 1.4f), false, 0.02f);
    }
    s.canvas.Glow(m, band == 1 ? b : a, 0.42f - band * 0.08f);
    s.Release();
  }
}

// ---- buildings ------------------------------------------------------------------------------

void Skyline(Scene& s, float x0, float x1, float base, float hmin, float hmax, float depth, bool windows, float wmin,
             float wmax) {
  // Bodies, lit sides and windows are collected in three masks for the whole row and filled at the
  // end in that order, so a row costs three fills however many buildings it has. wmin must be
  // above zero for the loop to advance reliably.
  const Col mat = s.night ? Hex(0x3A4470) : Mix(s.ambient, Hex(0x8090A8), 0.5f);
  const Col body = s.Far(s.Front(mat), depth), side = s.Far(s.Lit(mat), depth);
  Mask& bm = s.Borrow();
  Mask& sm = s.Borrow();
  Mask& wm = s.Borrow();
  for (float x = x0; x < x1;) {
    const float w = s.rng.Range(wmin, wmax), h = s.rng.Range(hmin, hmax);
    bm.Rect(x, base - h, x + w, base + 0.002f);
    // A quarter of the buildings get a narrower block on the roof and, on a separate draw, 15
    // percent get a thin mast. Both may occur together.
    if (s.rng.Uniform() < 0.25f) bm.Rect(x + w * 0.2f, base - h - h * 0.12f, x + w * 0.8f, base - h);
    if (s.rng.Uniform() < 0.15f) bm.Rect(x + w * 0.47f, base - h - h * 0.3f, x + w * 0.53f, base - h);
    const float sw = w * 0.22f;
    if (s.lightX > 0) sm.Rect(x + w - sw, base - h, x + w, base);
    else sm.Rect(x, base - h, x + sw, base);
    // By day, rows at depth 0.5 or more go without windows. By night depth makes no difference.
    if (windows && (s.night || depth < 0.5f)) {
      // The grid follows the size of the building, with at least two each way: 0.05 by 0.1 gives 4
      // columns and 7 rows.
      const int nx = std::max(2, static_cast<int>(w / 0.011f)), ny = std::max(2, static_cast<int>(h / 0.014f));
      for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
          if (s.rng.Uniform() < (s.night ? 0.45f : 0.8f)) {
            const float wx = x + w * (static_cast<float>(i) + 0.3f) / nx, wy = base - h + h * (static_cast<float>(j) + 0.3f) / ny;
            wm.Rect(wx, wy, wx + w / nx * 0.45f, wy + h / ny * 0.45f);
          }
    }
    x += w + s.rng.Range(0.f, 0.006f);
  }
  s.canvas.Fill(bm, Paint::Flat(body));
  sm.Within(bm);
  s.canvas.Fill(sm, Paint::Flat(side));
  wm.Within(bm);
  s.canvas.Fill(wm, Paint::Flat(s.night ? s.Window() : Mix(body, s.ambient, 0.35f)), s.night ? 0.9f : 0.5f);
  s.Release();
  s.Release();
  s.Release();
}

// A closed row of houses, each painted completely before the next, so a later wall covers the
// eaves of the one to its left. Gaps are at most 0.003.
void Houses(Scene& s, float x0, float x1, float base, float hmin, float hmax, const std::vector<Col>& walls, Col roof,
            float depth, bool gables, float pitch) {
  // Starts at a random colour and then goes through the list in order, so neighbours differ when
  // the list does. The max keeps the modulo from dividing by zero when walls is empty, in which
  // case the palette's warm colour is used.
  size_t k = s.rng.Next() % std::max<size_t>(1, walls.size());
  for (float x = x0; x < x1;) {
    const float w = s.rng.Range(0.045f, 0.075f), h = s.rng.Range(hmin, hmax);
    const Col wall = walls.empty() ? s.pal.warm : walls[k++ % walls.size()];
    const float top = base - h;
    s.Fill(Paint::Flat(s.Far(s.Front(wall), depth)), [&](Mask& m) { m.Rect(x, top, x + w, base + 0.002f); });
    s.Fill(Paint::Flat(s.Far(s.Shade(wall), depth)), [&](Mask& m) {
      if (s.lightX > 0) m.Rect(x, top, x + w * 0.12f, base);
      else m.Rect(x + w * 0.88f, top, x + w, base);
    });
    // A gable roof takes its height from the width of the house, a flat one gets a low band, and
    // pitch scales either.
    const float rh = (gables ? w * s.rng.Range(0.45f, 0.7f) : w * 0.12f) * pitch;
    s.Fill(Paint::Flat(s.Far(s.Front(roof), depth)), [&](Mask& m) {
      if (gables) m.Tri({x - 0.003f, top + 0.002f}, {x + w + 0.003f, top + 0.002f}, {x + w / 2, top - rh});
      else m.Rect(x - 0.002f, top - rh, x + w + 0.002f, top + 0.002f);
    });
    // Windows, two or three across.
    const int nx = w > 0.06f ? 3 : 2, ny = std::max(1, static_cast<int>(h / 0.03f));
    // WindowGrid takes no depth, so the windows keep their full tone even where walls and roof are
    // faded.
    WindowGrid(s, x + w * 0.1f, top + h * 0.08f, x + w * 0.9f, base - h * 0.1f, nx, ny, 0.45f, false, 0.6f);
    x += w + s.rng.Range(0.f, 0.003f);
  }
}

// Centres one window in each cell of an nx by ny grid. By night each window is lit with
// probability lit, and lit and dark ones are gathered in separate masks. By day all of them go
// into the first mask.
void WindowGrid(Scene& s, float x0, float y0, float x1, float y1, int nx, int ny, float fill, bool arched, float lit) {
  const float cw = (x1 - x0) / static_cast<float>(nx), ch = (y1 - y0) / static_cast<float>(ny);
  // fill is a share of the cell's area, so each side takes its root. A fill of 0.45 gives 67
  // percent of the cell's width and, with the 1.15 stretch, 77 percent of its height.
  const float ww = cw * std::sqrt(fill), wh = ch * std::sqrt(fill) * 1.15f;
  Mask& on = s.Borrow();
  Mask& off = s.Borrow();
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const float cx = x0 + cw * (static_cast<float>(i) + 0.5f), cy = y0 + ch * (static_cast<float>(j) + 0.5f);
      // By day the test stops at the first half and draws no random number, so the same scene uses
      // a different random sequence by day and by night from here on.
      Mask& m = !s.night || s.rng.Uniform() < lit ? on : off;
      // For an arch the rectangle starts half a width lower and an ellipse closes the top, so the
      // total height stays wh.
      m.Rect(cx - ww / 2, cy - wh / 2 + (arched ? ww / 2 : 0), cx + ww / 2, cy + wh / 2);
      if (arched) m.Ellipse(cx, cy - wh / 2 + ww / 2, ww / 2, ww / 2);
    }
  s.canvas.Fill(on, Paint::Flat(s.Window()));
  s.canvas.Fill(off, Paint::Flat(Hex(0x101426)), 0.7f);
  s.Release();
  s.Release();
}

// A front face plus, when side is above zero, a narrow lit face on the light's side. Its upper
// edge falls by 0.3 of side to suggest perspective, while the foot stays level.
void Box(Scene& s, float x0, float x1, float top, float base, Col mat, float side) {
  s.Fill(s.Body(mat, top, base), [&](Mask& m) { m.Rect(x0, top, x1, base); });
  if (side > 0) {
    const bool right = s.lightX > 0;
    s.Fill(s.Lit(mat), [&](Mask& m) {
      if (right) m.Poly({{x1, top}, {x1 + side, top + side * 0.3f}, {x1 + side, base}, {x1, base}});
      else m.Poly({{x0 - side, top + side * 0.3f}, {x0, top}, {x0, base}, {x0 - side, base}});
    });
  }
}

// A half ellipse standing on base, shaded radially around a point shifted towards the light, with
// optional ribs and a lantern on top. Zero for ribs or lantern leaves that part out.
void Dome(Scene& s, float cx, float base, float rx, float ry, Col mat, int ribs, Col rib, float lantern) {
  const Pts shell = Arc(cx, base, rx, ry, 0, kPi, 40);
  s.Fill(Paint::Radial({cx + s.lightX * rx * 0.35f, base - ry * 0.7f}, std::max(rx, ry) * 1.35f, s.Lit(mat), s.Shade(mat)),
         [&](Mask& m) { m.Poly(shell); });
  if (ribs > 0) {
    Mask& rm = s.Borrow();
    // The outlines at -90 and 90 degrees are skipped because they coincide with the edge of the
    // dome. With ribs = 6 the lines stand at -60, -30, 0, 30 and 60 degrees.
    for (int i = 1; i < ribs; ++i) {
      const float phi = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(ribs);
      Pts line;
      for (int k = 0; k <= 16; ++k) {
        const float lat = kPi / 2 * static_cast<float>(k) / 16;
        // A meridian of a half sphere seen from the front: the sine of phi spaces the ribs closer
        // towards the sides, and the cosine of lat brings them together at the top.
        line.push_back({cx + rx * std::sin(phi) * std::cos(lat), base - ry * std::sin(lat)});
      }
      rm.Polyline(line, rx * 0.045f);
    }
    s.canvas.Fill(rm, Paint::Flat(s.night ? s.Front(rib) : rib), 0.9f);
    s.Release();
  }
  if (lantern > 0) {
    // The drum is sunk by a tenth of lantern because the dome falls away from its highest point.
    // The cone starts slightly below the top of the drum, so no gap shows between them.
    Drum(s, cx, base - ry + lantern * 0.1f, lantern * 0.45f, lantern * 0.7f, mat);
    Cone(s, cx, base - ry - lantern * 0.55f, lantern * 0.55f, lantern * 0.6f, mat);
    s.Fill(s.Lit(Hex(0xE8C060)), [&](Mask& m) {
      m.Line({cx, base - ry - lantern * 1.1f}, {cx, base - ry - lantern * 1.5f}, lantern * 0.06f);
      m.Circle(cx, base - ry - lantern * 1.35f, lantern * 0.07f);
    });
  }
}

// An upright cylinder seen from the side: a plain rectangle whose roundness comes entirely from
// the horizontal shading of s.Round.
void Drum(Scene& s, float cx, float base, float w, float h, Col mat) {
  s.Fill(s.Round(mat, cx - w / 2, cx + w / 2), [&](Mask& m) { m.Rect(cx - w / 2, base - h, cx + w / 2, base); });
}

// The whole triangle in the front tone, then a lit one from the axis towards the light. Its width
// is scaled by s.lightX, so at 1 or -1 it covers exactly half.
void Cone(Scene& s, float cx, float base, float w, float h, Col mat) {
  s.Fill(s.Front(mat), [&](Mask& m) { m.Tri({cx - w / 2, base}, {cx + w / 2, base}, {cx, base - h}); });
  s.Fill(s.Lit(mat), [&](Mask& m) { m.Tri({cx, base}, {cx + s.lightX * w / 2, base}, {cx, base - h}); });
}

// Two visible faces that meet at a front corner. turn moves that corner: 0.5 centres it, 0 and 1
// put it 0.3 w to the left or right, which makes one face narrower.
void Pyramid(Scene& s, float cx, float base, float w, float h, Col mat, float turn) {
  const P left{cx - w / 2, base}, right{cx + w / 2, base}, apex{cx, base - h};
  // The corner lies slightly below the base line, since it is nearer to the viewer than the other
  // two.
  const P front{cx + (turn - 0.5f) * w * 0.6f, base + w * 0.04f};
  const bool litRight = s.lightX > 0;
  s.Fill(litRight ? s.Shade(mat) : s.Lit(mat), [&](Mask& m) { m.Poly({left, front, apex}); });
  s.Fill(litRight ? s.Lit(mat) : s.Shade(mat), [&](Mask& m) { m.Poly({front, right, apex}); });
}

// A row of n columns centred in equal cells in front of a dark hall, standing on three steps. The
// columns come last and cover the top step at their feet.
void Colonnade(Scene& s, float x0, float x1, float base, float h, int n, float colW, Col mat) {
  // The dark behind the columns, the steps, then each column rounded.
  s.Fill(s.Dark(mat), [&](Mask& m) { m.Rect(x0, base - h, x1, base); }, 0.85f);
  for (int i = 0; i < 3; ++i) {
    const float inset = 0.008f * static_cast<float>(2 - i);
    // i = 0 is the lowest and widest step, from 0.008 to 0.016 below base. The last one ends at
    // base itself and reaches 0.008 up into the hall.
    s.Fill(i % 2 ? s.Front(mat) : s.Lit(mat), [&](Mask& m) { m.Rect(x0 - inset - 0.004f, base + 0.008f * (2 - i) - 0.008f, x1 + inset + 0.004f, base + 0.008f * (2 - i)); });
  }
  for (int i = 0; i < n; ++i) {
    const float cx = x0 + (x1 - x0) * (static_cast<float>(i) + 0.5f) / static_cast<float>(n);
    s.Fill(s.Round(mat, cx - colW / 2, cx + colW / 2), [&](Mask& m) {
      // The shaft narrows to 84 percent of its width at the top, and the lighter strip drawn after
      // it hides the joint with whatever lies above.
      m.Poly({{cx - colW / 2, base}, {cx + colW / 2, base}, {cx + colW * 0.42f, base - h}, {cx - colW * 0.42f, base - h}});
    });
    s.Fill(s.Lit(mat), [&](Mask& m) { m.Rect(cx - colW * 0.62f, base - h - 0.006f, cx + colW * 0.62f, base - h + 0.002f); });
  }
}

// A wall with n dark openings, each taking the share open of its cell and 82 percent of the wall's
// height. spring matters for pointed arches alone.
void Arcade(Scene& s, float x0, float x1, float top, float base, int n, Col mat, float open, bool pointed, float spring) {
  s.Fill(s.Body(mat, top, base), [&](Mask& m) { m.Rect(x0, top, x1, base); });
  const float cell = (x1 - x0) / static_cast<float>(n), w = cell * open;
  const float h = (base - top) * 0.82f;
  Mask& holes = s.Borrow();
  for (int i = 0; i < n; ++i) {
    const float cx = x0 + cell * (static_cast<float>(i) + 0.5f);
    // With spring at 0.6 the sides go straight up to 0.6 h, the shoulders lie at 0.84 h and the
    // point at h. Above about 0.71 the shoulders would rise past the point.
    const float springY = base - h * spring;
    if (pointed) {
      holes.Poly({{cx - w / 2, base}, {cx - w / 2, springY}, {cx - w * 0.3f, springY - (base - springY) * 0.5f * 0.8f},
                  {cx, base - h}, {cx + w * 0.3f, springY - (base - springY) * 0.5f * 0.8f}, {cx + w / 2, springY}, {cx + w / 2, base}});
    } else {
      // The rectangle ends at the centre of the circle that closes the arch, so the opening is
      // exactly h high.
      holes.Rect(cx - w / 2, base - h + w / 2, cx + w / 2, base);
      holes.Ellipse(cx, base - h + w / 2, w / 2, w / 2);
    }
  }
  s.canvas.Fill(holes, Paint::Flat(s.Dark(mat)));
  s.Release();
}

// A lit triangle with a smaller shaded one inside, which reads as a recessed field with a raised
// border. The border scales with h, so x1 - x0 must be well above h for the inner triangle to keep
// its width.
void Pediment(Scene& s, float x0, float x1, float y, float h, Col mat) {
  const float cx = (x0 + x1) / 2;
  s.Fill(s.Lit(mat), [&](Mask& m) { m.Tri({x0, y}, {x1, y}, {cx, y - h}); });
  const float in = h * 0.22f;
  s.Fill(s.Shade(mat), [&](Mask& m) { m.Tri({x0 + in * 2.5f, y - in * 0.5f}, {x1 - in * 2.5f, y - in * 0.5f}, {cx, y - h + in}); });
}

// Only adds to the caller's mask, so the battlement takes the same fill as the wall it stands on.
// Each tooth takes 55 percent of its step, so the row ends with a gap, and the 0.001 below y joins
// it to the wall.
void Crenels(Mask& m, float x0, float x1, float y, float h, int n) {
  const float step = (x1 - x0) / static_cast<float>(n);
  for (int i = 0; i < n; ++i) m.Rect(x0 + step * static_cast<float>(i), y - h, x0 + step * (static_cast<float>(i) + 0.55f), y + 0.001f);
}

// Builds the outline for the chosen kind between the eaves at y and the ridge at y - h, then
// shades it the same way for all kinds: front tone, lit half, dark line along the eaves. over
// widens the eaves beyond the walls on both sides.
void Roof(Scene& s, float x0, float x1, float y, float h, Col c, RoofKind kind, float over) {
  const float cx = (x0 + x1) / 2;
  Pts shape;
  switch (kind) {
    case RoofKind::Gable: shape = {{x0 - over, y}, {x1 + over, y}, {cx, y - h}}; break;
    case RoofKind::Hip: shape = {{x0 - over, y}, {x1 + over, y}, {x1 - (x1 - x0) * 0.2f, y - h}, {x0 + (x1 - x0) * 0.2f, y - h}}; break;
    case RoofKind::Mansard:
      // Rises steeply to 0.85 h and then flattens. The top edge is x1 - x0 - h long, so the
      // building has to be wider than the roof is high.
      shape = {{x0 - over, y}, {x1 + over, y}, {x1 - h * 0.25f, y - h * 0.85f}, {x1 - h * 0.5f, y - h}, {x0 + h * 0.5f, y - h}, {x0 + h * 0.25f, y - h * 0.85f}};
      break;
    case RoofKind::Curved: {
      const float w = x1 - x0;
      shape = Smooth({{x0 - over - w * 0.06f, y - h * 0.35f}, {x0 - over + w * 0.05f, y - h * 0.05f}, {x0 + w * 0.18f, y - h * 0.45f},
                      {x0 + w * 0.3f, y - h}, {x1 - w * 0.3f, y - h}, {x1 - w * 0.18f, y - h * 0.45f}, {x1 + over - w * 0.05f, y - h * 0.05f},
                      {x1 + over + w * 0.06f, y - h * 0.35f}},
                     4);
      // The curve covers the upper side and the upturned corners. The two eaves points are added
      // after smoothing, so the underside stays straight.
      shape.push_back({x1 + over, y});
      shape.insert(shape.begin(), {x0 - over, y});
      break;
    }
    case RoofKind::Flat: shape = {{x0 - over, y}, {x1 + over, y}, {x1 + over, y - h}, {x0 - over, y - h}}; break;
  }
  s.Fill(s.Front(c), [&](Mask& m) { m.Poly(shape); });
  Mask& half = s.Borrow();
  half.Poly(shape);
  // Cuts off the half away from the light. The rectangle reaches a full unit outwards, enough to
  // take in any usual overhang.
  if (s.lightX > 0) half.Rect(x0 - 1, y - h - 0.1f, cx, y + 0.01f, true);
  else half.Rect(cx, y - h - 0.1f, x1 + 1, y + 0.01f, true);
  s.canvas.Fill(half, Paint::Flat(s.Lit(c)), 0.7f);
  half.Clear();
  // The eaves line is 0.006 thick, or a fifth of the height on low roofs: 0.004 for h = 0.02.
  half.Rect(x0 - over, y - std::min(0.006f, h * 0.2f), x1 + over, y);
  s.canvas.Fill(half, Paint::Flat(s.Dark(c)), 0.6f);
  s.Release();
}

// A Drum with an optional crenellated parapet, an optional Cone roof and one arched window. The
// roof follows the parapet, so it covers the parapet where both are asked for. roofH of zero
// leaves a flat top.
void Turret(Scene& s, float cx, float base, float w, float h, Col wall, Col roof, float roofH, bool crenels) {
  Drum(s, cx, base, w, h, wall);
  if (crenels) {
    s.Fill(s.Round(wall, cx - w * 0.6f, cx + w * 0.6f), [&](Mask& m) {
      m.Rect(cx - w * 0.6f, base - h - 0.004f, cx + w * 0.6f, base - h + 0.012f);
      Crenels(m, cx - w * 0.6f, cx + w * 0.6f, base - h - 0.004f, 0.01f, 4);
    });
  }
  // The cone is wider than the wall, which makes the eaves, and starts 0.002 below the wall's top
  // to close the seam.
  if (roofH > 0) Cone(s, cx, base - h + 0.002f, w * 1.25f, roofH, roof);
  WindowGrid(s, cx - w * 0.2f, base - h * 0.7f, cx + w * 0.2f, base - h * 0.45f, 1, 1, 0.5f, true);
}

// A bulb 2.2 r high with optional twisted stripes, then shading and a finial. The shape mask stays
// borrowed until the highlight is done, because both the stripes and the highlight are clipped to
// it.
void Onion(Scene& s, float cx, float base, float r, Col a, Col b, int stripes, float twist) {
  const Pts bulb = Smooth({{cx - 0.5f * r, base}, {cx - 0.95f * r, base - 0.5f * r}, {cx - 0.95f * r, base - 0.95f * r},
                           {cx - 0.55f * r, base - 1.45f * r}, {cx - 0.15f * r, base - 1.85f * r}, {cx, base - 2.2f * r},
                           {cx + 0.15f * r, base - 1.85f * r}, {cx + 0.55f * r, base - 1.45f * r}, {cx + 0.95f * r, base - 0.95f * r},
                           {cx + 0.95f * r, base - 0.5f * r}, {cx + 0.5f * r, base}},
                          4);
  Mask& shape = s.Borrow();
  shape.Poly(bulb);
  s.canvas.Fill(shape, Paint::Flat(s.Front(a)));
  if (stripes > 0) {
    Mask& st = s.Borrow();
    // Only the even bands are painted in b, and the odd ones let a show through. With stripes = 8
    // that makes four painted bands.
    for (int k = 0; k < stripes; k += 2) {
      Pts band;
      const int n = 14;
      for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;  // 0 at the base, 1 at the tip
        const float y = base - 2.2f * r * t;
        const float phi = -kPi / 2 + kPi * static_cast<float>(k) / stripes + twist * t;
        // phi is the angle around the bulb, from -90 to 90 degrees across the front, and twist
        // shifts it more the higher up it goes. Clamping folds whatever turns past the side onto
        // the edge. The radius 1.1 r exceeds the bulb's, so bands reach its outline before the
        // clip.
        band.push_back({cx + 1.1f * r * std::sin(std::clamp(phi, -kPi / 2, kPi / 2)), y});
      }
      for (int i = n; i >= 0; --i) {
        const float t = static_cast<float>(i) / n;
        const float y = base - 2.2f * r * t;
        const float phi = -kPi / 2 + kPi * static_cast<float>(k + 1) / stripes + twist * t;
        band.push_back({cx + 1.1f * r * std::sin(std::clamp(phi, -kPi / 2, kPi / 2)), y});
      }
      st.Poly(band);
    }
    st.Within(shape);
    s.canvas.Fill(st, Paint::Flat(s.Front(b)));
    s.Release();
  }
  // Round shading: a dark side and a highlight.
  Mask& shadow = s.Borrow();
  shadow.Poly(bulb);
  // Cutting out an ellipse shifted towards the light leaves a dark crescent on the far side.
  shadow.Ellipse(cx + s.lightX * r * 0.35f, base - r * 1.05f, r * 0.95f, r * 1.3f, true);
  s.canvas.Fill(shadow, Paint::Flat(s.Dark(a)), 0.45f);
  shadow.Clear();
  shadow.Ellipse(cx + s.lightX * r * 0.45f, base - r * 1.15f, r * 0.16f, r * 0.4f, false, r * 0.1f);
  shadow.Within(shape);
  s.canvas.Glow(shadow, Hex(0xFFFFFF), s.night ? 0.15f : 0.35f);
  s.Release();
  s.Release();
  s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) {
    m.Line({cx, base - 2.1f * r}, {cx, base - 2.75f * r}, r * 0.08f);
    m.Line({cx - r * 0.18f, base - 2.5f * r}, {cx + r * 0.18f, base - 2.5f * r}, r * 0.06f);
  });
}

// A shaft tapering to 84 percent of its width, with balconies in the upper part and either a tall
// pointed cap or a small Dome on top.
void Minaret(Scene& s, float cx, float base, float w, float h, Col mat, int balconies, bool pencil) {
  s.Fill(s.Round(mat, cx - w / 2, cx + w / 2), [&](Mask& m) {
    m.Poly({{cx - w / 2, base}, {cx + w / 2, base}, {cx + w * 0.42f, base - h}, {cx - w * 0.42f, base - h}});
  });
  for (int b = 0; b < balconies; ++b) {
    // Balconies are spread evenly between 0.55 and 0.95 of the height without touching either end:
    // two of them stand at about 0.68 and 0.82.
    const float y = base - h * (0.55f + 0.4f * static_cast<float>(b + 1) / static_cast<float>(balconies + 1));
    s.Fill(s.Lit(mat), [&](Mask& m) { m.Rect(cx - w * 0.8f, y - w * 0.18f, cx + w * 0.8f, y); });
    s.Fill(s.Shade(mat), [&](Mask& m) { m.Poly({{cx - w * 0.8f, y}, {cx + w * 0.8f, y}, {cx + w * 0.45f, y + w * 0.5f}, {cx - w * 0.45f, y + w * 0.5f}}); });
  }
  if (pencil) {
    Cone(s, cx, base - h + 0.001f, w * 0.95f, w * 3.4f, Mix(mat, Hex(0x5A6E88), 0.55f));
    // The spike starts below the tip of the cone, at 3.3 w against 3.4 w, so the two overlap.
    s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - h - w * 3.3f}, {cx, base - h - w * 4.2f}, w * 0.1f); });
  } else {
    Dome(s, cx, base - h, w * 0.5f, w * 0.6f, mat);
    s.Fill(s.Lit(Hex(0xE0B850)), [&](Mask& m) { m.Line({cx, base - h - w * 0.55f}, {cx, base - h - w * 1.3f}, w * 0.1f); });
  }
}

// One roof tier with hollow slopes and raised corners. curl sets how far the corners lift: the
// outermost points stand 1.3 * curl * h above the eaves. The light is applied by cutting away the
// far half, as in Roof.
void PagodaRoof(Scene& s, float cx, float y, float w, float h, Col c, float curl) {
  const Pts shape = Smooth({{cx - w / 2 - w * 0.06f, y - h * curl * 1.3f}, {cx - w / 2 + w * 0.05f, y}, {cx - w * 0.22f, y - h * 0.55f},
                            {cx, y - h}, {cx + w * 0.22f, y - h * 0.55f}, {cx + w / 2 - w * 0.05f, y}, {cx + w / 2 + w * 0.06f, y - h * curl * 1.3f}},
                           4);
  s.Fill(s.Front(c), [&](Mask& m) { m.Poly(shape); });
  Mask& half = s.Borrow();
  half.Poly(shape);
  if (s.lightX > 0) half.Rect(cx - w, y - h * 2, cx, y + 0.01f, true);
  else half.Rect(cx, y - h * 2, cx + w, y + 0.01f, true);
  s.canvas.Fill(half, Paint::Flat(s.Lit(c)), 0.6f);
  half.Clear();
  // A dark strip hanging below y forms the underside, so the tier takes up 0.14 h more than its
  // nominal height.
  half.Poly({{cx - w / 2 + w * 0.05f, y}, {cx + w / 2 - w * 0.05f, y}, {cx + w / 2 - w * 0.08f, y + h * 0.14f}, {cx - w / 2 + w * 0.08f, y + h * 0.14f}});
  s.canvas.Fill(half, Paint::Flat(s.Dark(c)));
  s.Release();
}

// A pole 2.2 h long from top down, with the cloth to its right, 1.5 h wide and split evenly among
// the stripes. An empty list leaves the bare pole.
void Flag(Scene& s, float x, float top, float h, const std::vector<Col>& stripes, bool vertical) {
  s.Fill(s.Shade(Hex(0x8A8A90)), [&](Mask& m) { m.Line({x, top}, {x, top + h * 2.2f}, h * 0.06f); });
  const float w = h * 1.5f;
  for (size_t i = 0; i < stripes.size(); ++i) {
    // Stripe i ends on the same fraction, and so on the same wave height, where stripe i + 1
    // begins, so the cloth stays closed.
    const float a = static_cast<float>(i) / static_cast<float>(stripes.size());
    const float b = static_cast<float>(i + 1) / static_cast<float>(stripes.size());
    s.Fill(s.Front(stripes[i]), [&](Mask& m) {
      Pts p;
      if (vertical) p = {{x + w * a, top + h * 0.05f * std::sin(a * 6)}, {x + w * b, top + h * 0.05f * std::sin(b * 6)},
                         {x + w * b, top + h + h * 0.05f * std::sin(b * 6)}, {x + w * a, top + h + h * 0.05f * std::sin(a * 6)}};
      else p = {{x, top + h * a}, {x + w, top + h * a + h * 0.08f}, {x + w, top + h * b + h * 0.08f}, {x, top + h * b}};
      m.Poly(p);
    });
  }
}

// Spreads n lamps evenly along a path by length, not by point, so closely set points don't bunch
// them. Does nothing by day, for a path of fewer than two points, or for n below one.
void Lights(Scene& s, const Pts& path, int n, Col c, float r) {
  if (!s.night || path.size() < 2 || n < 1) return;
  // len[i] is the distance along the path up to point i.
  std::vector<float> len{0};
  for (size_t i = 1; i < path.size(); ++i)
    len.push_back(len.back() + std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y));
  Mask& dots = s.Borrow();
  Mask& halo = s.Borrow();
  for (int k = 0; k < n; ++k) {
    // Lamps sit in the middle of n equal lengths. With segments 3 and 1 long and n = 2 the
    // distances are 1 and 3, and the second falls exactly on the corner.
    const float d = len.back() * (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
    size_t i = 1;
    while (i + 1 < len.size() && len[i] < d) ++i;
    // The minimum divisor covers two points in the same place, where the segment has no length.
    const float t = (d - len[i - 1]) / std::max(1e-6f, len[i] - len[i - 1]);
    const P p{path[i - 1].x + (path[i].x - path[i - 1].x) * t, path[i - 1].y + (path[i].y - path[i - 1].y) * t};
    dots.Circle(p.x, p.y, r);
    halo.Ellipse(p.x, p.y, r * 3, r * 3, false, r * 2.5f);
  }
  // The halo goes first, so the bright lamp cores stay crisp on top of it.
  s.canvas.Glow(halo, c, 0.22f);
  s.canvas.Fill(dots, Paint::Flat(Mix(c, Hex(0xFFFFFF), 0.5f)));
  s.Release();
  s.Release();
}

// Works from back to front: hangers, cable, deck, truss, and the towers last. One mask is reused
// for all of them, so each fill must be followed by Clear before the next part. towers needs to be
// in order from left to right, and an empty list draws nothing.
void Suspension(Scene& s, const std::vector<float>& towers, float deckY, float towerTop, float towerW, Col steel,
                float x0, float x1, float sag) {
  if (towers.empty()) return;
  const Col body = s.Front(steel), lit = s.Lit(steel), dark = s.Shade(steel);
  // Main cables: down to the anchors at the ends, sagging between the towers.
  Pts cable{{x0, deckY - 0.01f}};
  for (size_t i = 0; i < towers.size(); ++i) {
    const float t = towers[i];
    if (i > 0) {
      const float a = towers[i - 1];
      for (int k = 1; k < 24; ++k) {
        const float u = static_cast<float>(k) / 24;
        // A parabola that is 0 at both towers and 1 halfway. With sag 1 the cable comes down to
        // 0.012 above the deck. With towerTop 0.3, deckY 0.512 and sag 0.5 its middle hangs at
        // 0.4.
        const float dip = 4 * u * (1 - u);
        cable.push_back({a + (t - a) * u, towerTop + (deckY - 0.012f - towerTop) * dip * sag});
      }
    }
    cable.push_back({t, towerTop + 0.004f});
  }
  cable.push_back({x1, deckY - 0.01f});
  Mask& m = s.Borrow();
  // Suspenders from the cable to the deck.
  for (size_t i = 0; i + 1 < cable.size(); ++i) {
    const P a = cable[i], b = cable[i + 1];
    // One hanger for each 0.012 of horizontal distance, and at least one for each piece of cable.
    // k stops before the end of the piece, so the shared point isn't drawn twice.
    const int n = std::max(1, static_cast<int>(std::abs(b.x - a.x) / 0.012f));
    for (int k = 0; k < n; ++k) {
      const float u = static_cast<float>(k) / static_cast<float>(n);
      const P p{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
      // Skips hangers where the cable has all but reached the deck.
      if (p.y < deckY - 0.004f) m.Line(p, {p.x, deckY}, 0.0012f);
    }
  }
  s.canvas.Fill(m, Paint::Flat(body), 0.8f);
  m.Clear();
  m.Polyline(cable, 0.005f);
  s.canvas.Fill(m, Paint::Flat(body));
  m.Clear();
  // The deck and its truss.
  m.Rect(x0, deckY - 0.004f, x1, deckY + 0.016f);
  s.canvas.Fill(m, Paint::Flat(body));
  m.Clear();
  for (float x = x0; x < x1; x += 0.012f) {
    m.Line({x, deckY + 0.004f}, {x + 0.006f, deckY + 0.015f}, 0.0015f);
    m.Line({x + 0.006f, deckY + 0.015f}, {x + 0.012f, deckY + 0.004f}, 0.0015f);
  }
  s.canvas.Fill(m, Paint::Flat(dark));
  m.Clear();
  m.Rect(x0, deckY - 0.004f, x1, deckY - 0.001f);
  s.canvas.Fill(m, Paint::Flat(lit));
  m.Clear();
  // Towers: two legs with portal beams, the inner faces shaded.
  for (float t : towers) {
    // The towers reach 0.05 below the deck line, and h includes that part.
    const float leg = towerW * 0.28f, h = deckY + 0.05f - towerTop;
    for (int side = -1; side <= 1; side += 2) {
      const float lx = t + side * (towerW / 2 - leg / 2);
      m.Poly({{lx - leg / 2, towerTop}, {lx + leg / 2, towerTop}, {lx + leg * 0.6f, deckY + 0.05f}, {lx - leg * 0.6f, deckY + 0.05f}});
    }
    for (int k = 0; k < 4; ++k) {
      // Beams at 2, 26, 50 and 74 percent of the tower's height, each 5 percent thick.
      const float y = towerTop + h * (0.02f + 0.24f * static_cast<float>(k));
      m.Rect(t - towerW / 2, y, t + towerW / 2, y + h * 0.05f);
    }
    s.canvas.Fill(m, Paint::Flat(body));
    m.Clear();
    // The light falls on the outer edge of the leg on the light's side, 0.35 of a leg wide.
    m.Rect(s.lightX > 0 ? t + towerW / 2 - leg * 0.35f : t - towerW / 2, towerTop, s.lightX > 0 ? t + towerW / 2 : t - towerW / 2 + leg * 0.35f, deckY + 0.05f);
    s.canvas.Fill(m, Paint::Flat(lit));
    m.Clear();
  }
  s.Release();
}

// A solid wall from the deck to base with equal arches painted dark over it and a lit parapet band
// along the top. The arches aren't transparent: they show the material's dark tone, not the scene
// behind.
void ArchSpan(Scene& s, float x0, float x1, float deckY, float base, int arches, Col mat, float deckH) {
  s.Fill(s.Body(mat, deckY, base), [&](Mask& m) { m.Rect(x0, deckY, x1, base); });
  const float span = (x1 - x0) / static_cast<float>(arches);
  Mask& holes = s.Borrow();
  for (int i = 0; i < arches; ++i) {
    const float cx = x0 + span * (static_cast<float>(i) + 0.5f), rx = span * 0.4f;
    // Keeps at least deckH of wall above the crown. A bridge 0.6 long with three arches has rx =
    // 0.08, and with 0.05 of free height ry becomes 0.0475, a flattened arch.
    const float ry = std::min(rx, base - deckY - deckH) * 0.95f;
    holes.Ellipse(cx, base, rx, ry);
  }
  s.canvas.Fill(holes, Paint::Flat(s.Dark(mat)));
  s.Release();
  s.Fill(s.Lit(mat), [&](Mask& m) { m.Rect(x0 - 0.004f, deckY - deckH * 0.3f, x1 + 0.004f, deckY + deckH * 0.3f); });
}

}  // namespace wf::levelgen::paint
