#pragma once
// The hint's price pill below the hint button: a diamond beside the price, or the word for a
// free hint alone on a wider pill (the word needs the room, and a diamond beside it would say
// nothing). It follows the price text's term (the board sets "Free" or "num") every frame.
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class PricePill : public eng::Component {
 public:
  eng::ui::Text* price = nullptr;  // with a LocalizedText
  eng::GameObject* diamond = nullptr;
  eng::ui::RectTransform* pill = nullptr;
  eng::ui::RectTransform* shadow = nullptr;
  static constexpr float kPricedWidth = 132, kFreeWidth = 176, kHeight = 52;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

}  // namespace wf
