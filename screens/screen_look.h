#pragma once
// The looks that the list screens swap on their elements: a colour or gradient for an image
// and, optionally, an icon-font glyph shown on it. The scene data fill them in.
#include <string>

#include "engine/core/math.h"
#include "engine/ui/graphics.h"

namespace wf {

struct ScreenSprite {
  eng::Color color = eng::Color::White();
  eng::Color gradientColor = eng::Color::White();
  bool gradient = false;
  std::string glyph;  // shown by the glyph text given to Apply, if any
  eng::Color glyphColor = eng::Color::White();

  // Puts this look on `image` (and the glyph on `glyphText`); either may be null.
  void Apply(eng::ui::Image* image, eng::ui::Text* glyphText = nullptr) const {
    if (image) {
      image->color = color;
      image->gradient = gradient;
      image->gradientColor = gradientColor;
    }
    if (glyphText) {
      if (glyphText->text != glyph) glyphText->text = glyph;
      glyphText->color = glyphColor;
    }
  }
};

}  // namespace wf
