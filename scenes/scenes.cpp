#include "scenes/scenes.h"

#include "engine/core/scene.h"

namespace wf::scenes {

void RegisterScenes() {
  // The play scene; filled in by its own builder.
  eng::SceneManager::Register(kFirstScene, [] {});
}

}  // namespace wf::scenes
