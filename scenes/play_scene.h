#pragma once
// The play scene "Main": the landmark picture with its overlay, the top bar (pause, level and
// chapter, diamond counter), the board on its panel, the compliments and tips over it, the
// preview pill, the wheel with its letter boxes and the four buttons around it (shuffle,
// extra words, dictionary, hint with its price), the flying diamonds and the dialog stack.
// Laid out for the 1080 x 1920 portrait canvas (y up, origin at the centre).
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf::scenes {

// Builds the play scene's objects into the active scene: the scene builders of "Main" and
// "Main Landscape" (board and wheel side by side).
void BuildMainScene();
void BuildMainLandscapeScene();
void BuildPlayScene(bool landscape);

// The templates of the scene, each a fresh copy under `parent`.
eng::GameObject* MakeCell(eng::GameObject* parent);
eng::GameObject* MakeLetterBox(eng::GameObject* parent);
eng::GameObject* MakeHintSpark(eng::GameObject* parent);
eng::GameObject* MakeFlyingDiamond(eng::GameObject* parent);

// A board cell's look: the filled tile shows exactly while its letter does.
class CellLook : public eng::Component {
 public:
  eng::GameObject* charObject = nullptr;
  eng::GameObject* filled = nullptr;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

// Keeps its rectangle as large as another one (plus `grow`): the wheel's shadow follows the
// wheel background, which the wheel sizes for each level.
class FollowSize : public eng::Component {
 public:
  eng::ui::RectTransform* target = nullptr;
  eng::Vec2 grow;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

// The hint's price pill: a diamond beside the price, or the word for a free hint alone on a
// wider pill (the word needs the room, and a diamond beside it would say nothing).
class PricePill : public eng::Component {
 public:
  eng::ui::Text* price = nullptr;
  eng::GameObject* diamond = nullptr;
  eng::ui::RectTransform* pill = nullptr;
  eng::ui::RectTransform* shadow = nullptr;
  static constexpr float kPricedWidth = 132, kFreeWidth = 176, kHeight = 52;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

}  // namespace wf::scenes
