#include "scenes/scenes.h"

#include "engine/core/scene.h"
#include "scenes/play_scene.h"

namespace wf::scenes {

void RegisterScenes() { eng::SceneManager::Register(kFirstScene, BuildMainScene); }

}  // namespace wf::scenes
