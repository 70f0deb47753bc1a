#pragma once
// The scenes of the journey around the play screen: "Home" and "Level" (the countries map or
// the level list, as the setting "level_scene" says: "map", the default, or "list"), and the
// templates they clone. Laid out for the 1080 x 1920 portrait canvas.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"

namespace wf::scenes {

void BuildHomeScene();
// The "Level" scene with the screen the settings choose.
void BuildLevelScene();
void BuildLevelListScene();
void BuildCountriesScene();
// "map" or "list".
std::string LevelSceneKind();

// Templates.
eng::GameObject* MakeChapterRow(eng::GameObject* parent);
eng::GameObject* MakeLevelButton(eng::GameObject* parent);
eng::GameObject* MakeListTip(eng::GameObject* parent);
eng::GameObject* MakeCountryPanel(eng::GameObject* parent);
eng::GameObject* MakeLandmarkTile(eng::GameObject* parent);
eng::GameObject* MakeLevelCircle(eng::GameObject* parent);
eng::GameObject* MakeMapLetter(eng::GameObject* parent);

}  // namespace wf::scenes
