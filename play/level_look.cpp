/*
 * Applies the light or dark look of the current level to images and texts, and fits a picture to
 * its image. BGSetter and TextColorSetter ask LevelIsLight once at Start, so SetBG and SetColor
 * must be called again when the look changes.
 */
#include "play/level_look.h"

#include <algorithm>
#include <exception>
#include <string>

#include "content/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"

namespace wf {

// hasGameData is tested first, so the level is not queried without content.
bool LevelIsLight() { return !Game::hasGameData || Game::IsCurrentLevelLightOrNone(); }

void BGSetter::Apply(eng::ui::Image* target, const Look& look) {
  if (!target) return;
  // All four fields are overwritten, so a look without a sprite clears the previous picture.
  target->color = look.color;
  target->gradient = look.gradient;
  target->gradientColor = look.gradientColor;
  target->sprite = look.sprite;
}

void BGSetter::SetBG() {
  if (!isDynamic) return;
  Apply(image ? image : GetComponent<eng::ui::Image>(), LevelIsLight() ? light : dark);
}

void TextColorSetter::SetColor() {
  if (!isDynamic) return;
  eng::ui::Text* target = text ? text : GetComponent<eng::ui::Text>();
  if (!target) return;
  const bool light = LevelIsLight();
  target->color = (light != reverse) ? black : white;
  // Texts drawn here have no outline or shadow effect to drop on dark levels.
}

eng::ui::Rect SetMainBG::Crop(eng::Vec2 image, eng::Vec2 sprite) {
  if (image.x <= 0 || image.y <= 0) return {0, 0, sprite.x, sprite.y};
  // The largest scale at which the image still fits inside the sprite: image 100x200 and sprite
  // 400x400 give s = 2, a 200x400 crop at offset (100, 0).
  const float s = std::min(sprite.y / image.y, sprite.x / image.x);
  const float cw = std::min(sprite.x, image.x * s);
  const float ch = std::min(sprite.y, image.y * s);
  return {std::max(0.f, (sprite.x - cw) / 2), std::max(0.f, (sprite.y - ch) / 2), cw, ch};
}

void SetMainBG::Start() {
  // `self` is a parameter, not a capture: the coroutine keeps its parameters across the wait,
  // whereas the lambda object is gone by then.
  StartRoutine([](SetMainBG* self) -> eng::Routine {
    co_await eng::NextFrame{};
    auto* image = self->GetComponent<eng::ui::Image>();
    if (!image || !self->bg) co_return;
    const eng::Vec2 size = eng::ui::RectOf(self->gameObject())->size();
    eng::log::Info("width " + std::to_string(static_cast<int>(size.x)) + " height " +
                   std::to_string(static_cast<int>(size.y)));
    // Cover: the sprite's centre crop with the image's aspect.
    image->sprite = self->bg;
    image->aspect = eng::ui::AspectMode::Cover;
  }(this));
}

}  // namespace wf
