#pragma once
// The help parts of the play screen that live in the scene itself: the swipe guide's hand
// (with its GuideController) over the wheel, and the glow of the hint button.
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace wf {
class GuideController;
class HintLight;
}  // namespace wf

namespace wf::scenes {

// The guide controller and the swipe guide with its hand, drawn over `wheel` (add it after the
// letter boxes' parent so that the hand is drawn over them).
GuideController* AddGuides(eng::GameObject* wheel);
// The glow ring and the HintLight on the hint button (`diameter` of its face).
HintLight* AddHintLight(eng::GameObject* hintButton, float diameter);
// The free-hint (rewarded video) button at `pos` under `parent`, hidden; the play screen's
// controller shows it while a video is ready.
eng::GameObject* AddFreeHintButton(eng::GameObject* parent, eng::Vec2 pos);

}  // namespace wf::scenes
