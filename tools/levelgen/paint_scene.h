#pragma once
// The scene a landmark is painted into, following the art direction (ART.md beside this
// file): a sky by time of day and weather, a warm light from the side of the sun and cool
// shadows, distance that fades into the haze of the horizon, water that mirrors what stands
// above it, and at night dark land, lit windows and floodlit landmarks.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tools/levelgen/paint_canvas.h"

namespace wf::levelgen::paint {

enum class Time { Dawn, Morning, Noon, Golden, Sunset, Night };

struct Look {
  Time time = Time::Morning;
  float sunX = 0.78f;     // the sun or the moon across the picture, 0 to 1
  float sunY = 0.16f;     // and its height, a share of the picture's height
  float horizon = 0.60f;  // where land meets the sky, a share of the height
  int clouds = 2;         // 0 none, 1 a few, 2 some, 3 many
  float haze = 0.3f;      // haze over the horizon, 0 to 1
  bool sun = true;        // the sun (the moon at night) shows
  bool floodlit = true;   // at night the landmark is lit from below
};

// A country's colours: two accents (flags, roofs, boats, flowers), a warm one (earth, brick)
// and a cool one (water, shade).
struct Palette {
  Col accent, accent2, warm, cool;
};
const Palette& PaletteOf(const std::string& country);

class Scene {
 public:
  Scene(Canvas& canvas, const Look& look, const Palette& palette, std::uint64_t seed, bool night);

  Canvas& canvas;
  const Look look;
  const Palette pal;
  Rng rng;
  const bool night;
  const float A;           // the picture's height in units (its width is 1)
  const float G;           // the horizon, in units from the top
  const float sunX, sunY;  // in units
  const float lightX;      // +1: the light comes from the right, -1: from the left
  Col sky0, sky1, sky2;    // the sky at the top, in the middle, at the horizon
  Col sunCol, ambient, haze;

  // A shape gathered in a cleared mask and filled.
  void Fill(const Paint& p, const std::function<void(Mask&)>& shape, float opacity = 1);
  void Fill(Col c, const std::function<void(Mask&)>& shape, float opacity = 1) {
    Fill(Paint::Flat(c), shape, opacity);
  }
  void Glow(Col c, float amount, const std::function<void(Mask&)>& shape);
  // A mask to keep (for Within); given back by Release, last first.
  Mask& Borrow();
  void Release();

  // The tones of a material: the face turned to the light, the face towards the viewer, the
  // face turned away, and openings in deep shadow. At night: floodlit or dark.
  Col Lit(Col m) const;
  Col Front(Col m) const;
  Col Shade(Col m) const;
  Col Dark(Col m) const;
  // The face on the side `side` (-1 left, +1 right) of a body: lit when it faces the light.
  Col Side(Col m, float side) const { return side * lightX > 0 ? Lit(m) : Shade(m); }
  // Aerial perspective: 0 near, 1 lost in the haze of the horizon.
  Col Far(Col c, float depth) const;
  // A window: lit at night, dark glass by day.
  Col Window() const;
  // A body from its top to its base: evenly lit by day; floodlit from below at night.
  Paint Body(Col m, float top, float base) const;
  // Across a round body from left to right: shade on the side away from the light.
  Paint Round(Col m, float x0, float x1) const;

  // Below y: water that mirrors what is painted above it (mirror: how much), with ripples
  // and the light's path on it. Paint the land and the landmark first.
  void Water(float y, Col water, float mirror = 0.55f, float yEnd = -1);
  // A band of mist, thickest at y.
  void Mist(float y, float height, float amount);

  // Called by the painter around the landmark's drawing.
  void PaintSky();
  void Finish();

 private:
  std::vector<std::unique_ptr<Mask>> pool_;
  size_t used_ = 0;
};

// One landmark's drawing: its look and its painting.
struct Drawing {
  Look look;
  std::function<void(Scene&)> paint;
};
using Drawings = std::map<std::string, Drawing>;
// The drawing of a landmark by its file stem, or nullptr.
const Drawing* DrawingFor(const std::string& file);

// The landmarks by region, each file adding its own.
void AddAmericas(Drawings& d);
void AddEurope(Drawings& d);
void AddEuropeNorth(Drawings& d);
void AddAsia(Drawings& d);
void AddAsiaSouth(Drawings& d);
void AddMiddleEast(Drawings& d);
void AddAfricaOceania(Drawings& d);

}  // namespace wf::levelgen::paint
