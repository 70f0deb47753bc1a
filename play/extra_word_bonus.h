#pragma once
// The extra-word bonus on its way to the diamond counter: a label with the diamonds it pays
// ("+100"). The play screen makes one from its template for every bonus collected.
#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"

namespace wf {

class ExtraWordBonus : public eng::Component {
 public:
  eng::ui::Text* counterLabel = nullptr;  // shows "+" and the value
  int value = 0;

  void SetValue(int diamonds);
};

}  // namespace wf
