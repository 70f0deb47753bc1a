#pragma once
// Shared pieces of the landmark pictures: terrain, water's companions, plants, and the parts
// buildings are made of. Every piece takes its measures (and a seed from the scene) from the
// landmark that uses it, so that no two landmarks get the same mountain, tree line or dome.
#include <vector>

#include "tools/levelgen/paint_scene.h"

namespace wf::levelgen::paint {

constexpr float kPi = 3.14159265f;

// The points moved by dx, dy.
Pts Translate(Pts pts, float dx, float dy);

// ---- land -----------------------------------------------------------------------------------

// Ground from y down to yEnd (or the bottom), top colour to bottom colour, fading at night.
void Land(Scene& s, float y, Col top, Col bottom, float yEnd = -1);

// Ground seen in perspective from y down: stripes of mown grass, or paving in lines that run
// to a point on the horizon at vx.
void Lawn(Scene& s, float y, Col green, float vx = 0.5f, float yEnd = -1);
void Paving(Scene& s, float y, Col stone, float vx = 0.5f, float yEnd = -1);
// Tufts of grass or reeds along y, from x0 to x1.
void Tufts(Scene& s, float x0, float x1, float y, float h, Col c, float depth = 0);

// A mountain range: a ridge through the peaks (x, height above base as a share of `height`),
// roughened, its faces split into lit and shaded by the light, snow above `snowLine` (a share
// of the height from the top; 0: none), fading with `depth`.
struct Range {
  float base = 0, height = 0.2f;
  std::vector<P> peaks;  // x, share of height (0 to 1)
  float depth = 0.5f;
  Col rock = Hex(0x7A8AA0);
  float snow = 0;
  float rough = 0.05f;
  float x0 = -0.05f, x1 = 1.05f;
  int levels = 6;
};
void Mountains(Scene& s, const Range& r);

// One snow mountain drawn large: the ridge through `ridge` (left foot to right foot, the
// summit among them), rock below a ragged snow line near `snowLine` (a y), snow above cut by
// `ribs` dark rock buttresses running down from the ridge, and the face on the light's side of
// the crest (from the summit down to `crestFoot`) lit warm.
struct Peak {
  Pts ridge;
  P summit{0.5f, 0.4f};
  P crestFoot{0.45f, 1.0f};
  float snowLine = 0.8f;
  int ribs = 8;
  float rough = 0.018f;
  float depth = 0.15f;
  Col rock = Hex(0x4A5064);
  Col snow = Hex(0xF4F8FC);
};
void SnowPeak(Scene& s, const Peak& p);

// Rolling hills: a smooth line of `waves` humps, filled below; `phase` moves them.
void Hills(Scene& s, float base, float height, float waves, float phase, Col c, float depth = 0, float x0 = -0.05f,
           float x1 = 1.05f);

// The rim of a shape on the side the light comes from (lit) and on the side away (shade),
// d wide.
void Rims(Scene& s, const Pts& outline, Col lit, Col shade, float d);

// A rock: the outline filled in the material, its faces towards the light picked out and its
// cracks drawn. The outline should run left to right along the top.
void Rock(Scene& s, const Pts& outline, Col mat, int cracks = 6);

// Bands of colour across a shape (canyon walls, rainbow mountains, cliffs): band i covers
// y0 + (y1 - y0) * i / n, with a wave.
void Strata(Scene& s, const Pts& outline, const std::vector<Col>& bands, float y0, float y1, float wave = 0.01f);

// A waterfall from the lip (top) down to the pool (bottom), x0 to x1 at the lip, spreading by
// `spread` at the foot, in streaks, with spray at the foot.
void Waterfall(Scene& s, float x0, float x1, float top, float bottom, float spread = 0.02f, float curl = 0.f);

// A soft cloud of spray or steam.
void Spray(Scene& s, float cx, float cy, float rx, float ry, float amount);

// ---- plants ---------------------------------------------------------------------------------

enum class Tree { Round, Pine, Palm, Cypress, Blossom, Acacia, Jungle, Poplar };
void TreeAt(Scene& s, Tree kind, float x, float base, float h, Col c, float depth = 0);
// A line of trees from x0 to x1, heights from hmin to hmax.
void Forest(Scene& s, Tree kind, float x0, float x1, float base, float hmin, float hmax, Col c, float depth = 0,
            float spacing = 1);

// ---- water, air -----------------------------------------------------------------------------

enum class Boat { Sail, Gondola, Motor, Canoe, Junk, Dhow, Longtail, Ferry, Rowing };
void BoatAt(Scene& s, Boat kind, float x, float y, float size, Col c);
void Birds(Scene& s, float x, float y, int n, float size);
void Aurora(Scene& s, float y, float amp, Col a, Col b);

// ---- buildings ------------------------------------------------------------------------------

// A run of plain buildings, windows lit at night.
void Skyline(Scene& s, float x0, float x1, float base, float hmin, float hmax, float depth, bool windows = true,
             float wmin = 0.03f, float wmax = 0.07f);
// A row of gabled houses in the given colours (roof colour last), as in an old town.
void Houses(Scene& s, float x0, float x1, float base, float hmin, float hmax, const std::vector<Col>& walls, Col roof,
            float depth = 0, bool gables = true, float pitch = 1);
// Windows in a grid over a rectangle; `fill`: the share of the cell each takes.
void WindowGrid(Scene& s, float x0, float y0, float x1, float y1, int nx, int ny, float fill = 0.5f, bool arched = false,
                float lit = 0.8f);
// A block seen from the front, with a strip of its side on the shaded side.
void Box(Scene& s, float x0, float x1, float top, float base, Col mat, float side = 0);
// A dome: its shell shaded round, ribs, and the lantern on top (lantern 0: none).
void Dome(Scene& s, float cx, float base, float rx, float ry, Col mat, int ribs = 0, Col rib = {}, float lantern = 0);
// A round body standing on `base`.
void Drum(Scene& s, float cx, float base, float w, float h, Col mat);
// A cone or spire with its shaded half.
void Cone(Scene& s, float cx, float base, float w, float h, Col mat);
// A four-sided pyramid seen at an angle: a lit face and a shaded face.
void Pyramid(Scene& s, float cx, float base, float w, float h, Col mat, float turn = 0.25f);
// Columns from x0 to x1 on a stylobate, with their shadows between.
void Colonnade(Scene& s, float x0, float x1, float base, float h, int n, float colW, Col mat);
// A wall with a row of arched openings.
void Arcade(Scene& s, float x0, float x1, float top, float base, int n, Col mat, float open = 0.6f, bool pointed = false,
            float spring = 0.5f);
// A triangular gable over x0..x1 at y.
void Pediment(Scene& s, float x0, float x1, float y, float h, Col mat);
// Battlements along y.
void Crenels(Mask& m, float x0, float x1, float y, float h, int n);
enum class RoofKind { Gable, Hip, Mansard, Curved, Flat };
void Roof(Scene& s, float x0, float x1, float y, float h, Col c, RoofKind kind = RoofKind::Gable, float overhang = 0.01f);
// A round tower with a pointed roof, as on a castle.
void Turret(Scene& s, float cx, float base, float w, float h, Col wall, Col roof, float roofH, bool crenels = false);
// An onion dome on `base`, r wide, in stripes of two colours turned by `twist`.
void Onion(Scene& s, float cx, float base, float r, Col a, Col b, int stripes = 0, float twist = 0);
void Minaret(Scene& s, float cx, float base, float w, float h, Col mat, int balconies = 2, bool pencil = true);
// Tiered roofs of an East Asian building or pagoda.
void PagodaRoof(Scene& s, float cx, float y, float w, float h, Col c, float curl = 0.3f);
void Flag(Scene& s, float x, float top, float h, const std::vector<Col>& stripes, bool vertical = false);
// Lights along a path (at night only).
void Lights(Scene& s, const Pts& path, int n, Col c, float r = 0.003f);
// A suspension bridge: towers at the xs, deck at deckY, cables sagging between.
void Suspension(Scene& s, const std::vector<float>& towers, float deckY, float towerTop, float towerW, Col steel,
                float x0 = -0.05f, float x1 = 1.05f, float sag = 0.8f);
// Stone arches carrying a deck from x0 to x1.
void ArchSpan(Scene& s, float x0, float x1, float deckY, float base, int arches, Col mat, float deckH = 0.02f);

}  // namespace wf::levelgen::paint
