#pragma once
// One letter box of the wheel: the letter, its highlight while selected and the burst played
// when the level is finished.
//
// The box template (built by the scene) is an object tagged "Letter" whose own graphic is the
// raycast target, with the images `what` and `circle` and a text child named "char".
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphics.h"

namespace wf {

// Whether the current level has the light look (also when no content is loaded).
bool WheelLevelIsLight();

class Letter;

// Where the `i`-th of `n` letter boxes stands around the wheel's centre: the first at the top,
// the others on round, on an ellipse of radii `rx` and `ry`.
eng::Vec2 WheelSpot(int i, int n, float rx, float ry);

// A letter box of the wheel: a copy of `box` under `centre`, showing `value`, upright, `size`
// on each side, at `pos` from the centre. Null when the copy could not be made.
Letter* PlaceLetterBox(const eng::Template& box, eng::GameObject* centre, char16_t value, eng::Vec2 pos, float size);

class Letter : public eng::Component {
 public:
  // --- scene wiring
  eng::ui::Image* what = nullptr;    // background hidden once the letter is set
  eng::ui::Image* circle = nullptr;  // highlight while selected
  eng::ui::ParticleBurst* explodeSystem = nullptr;
  eng::ui::Text* charText = nullptr;  // the "char" text (found by name when not wired)

  // --- state
  char16_t value = 0;
  eng::Color originalColor = eng::Color::Black();
  bool isSelected = false;

  // Shows the letter, upper-cased in the culture of the game language (nothing when value is 0).
  void SetSprite();
  void SetIsSelected(bool selected);
  void SetSpriteWithWhite();
  void Explode();

  // The letter colour follows the look of the level (black on light levels, white on dark).
  void Awake() override;

 private:
  eng::ui::Text* CharText();
};

}  // namespace wf
