#pragma once
// The play scene "Main": the landmark picture with its overlay, the top bar (pause, level and
// chapter, diamond counter), the board on its panel, the compliments and tips over it, the
// preview pill, the wheel with its letter boxes and the four buttons around it (shuffle,
// extra words, dictionary, hint with its price), the flying diamonds and the dialog stack.
// Laid out for the 1080 x 1920 portrait canvas (y up, origin at the centre).
#include "engine/core/game_object.h"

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
// The "+100" label of a collected extra-word bonus.
eng::GameObject* MakeExtraWordBonusLabel(eng::GameObject* parent);

}  // namespace wf::scenes
