#pragma once
// The light and dark look of the play screen: the images and texts that follow whether the
// current level is light or dark, and the landmark picture cropped to its image.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

// Whether the current level has the light look (light when there is no content to ask).
bool LevelIsLight();

// An image that follows the level's look: `light` on light levels, `dark` on dark ones.
class BGSetter : public eng::Component {
 public:
  // A drawn look: a colour, an optional gradient, an optional picture.
  struct Look {
    eng::Color color = eng::Color::White();
    bool gradient = false;
    eng::Color gradientColor = eng::Color::White();
    eng::ui::SpritePtr sprite;
  };
  Look light, dark;
  bool isDynamic = true;
  eng::ui::Image* image = nullptr;  // nullptr: the Image on the same object

  void SetBG();
  void Start() override { SetBG(); }
  // Shows a look on an image.
  static void Apply(eng::ui::Image* target, const Look& look);
};

// A text that follows the level's look: `black` on light levels and `white` on dark ones
// (the other way round with `reverse`, which also drops the outline and shadow on dark levels).
class TextColorSetter : public eng::Component {
 public:
  eng::Color black = eng::Color::Hex(0x323A4D);
  eng::Color white = eng::Color::White();
  eng::Color green = eng::Color::Hex(0x2EB872);
  bool isDynamic = true;
  bool reverse = false;
  eng::ui::Text* text = nullptr;  // nullptr: the Text on the same object

  void SetColor();
  void Start() override { SetColor(); }
};

// An image that shows its sprite cropped to the image's aspect, one frame after it starts.
class SetMainBG : public eng::Component {
 public:
  eng::ui::SpritePtr bg;
  void Start() override;
  // The crop of a sprite of size (W, H) for an image of size (w, h): offset and size.
  static eng::ui::Rect Crop(eng::Vec2 image, eng::Vec2 sprite);
};

}  // namespace wf
