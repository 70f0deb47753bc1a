/*
 * Binds each scene name to the function that builds it, hands over the persistent root's template
 * and brings up the first scene; registration has to come before loading, which goes by name.
 */
#include "scenes/scenes.h"

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/ui/ui.h"
#include "flow/game_manager_script.h"
#include "scenes/persistent_root.h"
#include "scenes/play_scene.h"
#include "scenes/screens_scenes.h"
#include "scenes/slider_scenes.h"

namespace wf::scenes {

void RegisterScenes() {
  DonotDestroyOnLoad::persistentRootTemplate = MakePersistentRoot;
  eng::SceneManager::Register("Splash", BuildSplashScene);
  eng::SceneManager::Register("Main", BuildMainScene);
  eng::SceneManager::Register("Main Landscape", BuildMainLandscapeScene);
  eng::SceneManager::Register("Slider Scene", BuildSliderScene);
  eng::SceneManager::Register("Slider Scene2", BuildSliderScene2);
  eng::SceneManager::Register("Home", BuildHomeScene);
  eng::SceneManager::Register("Level", BuildLevelScene);
}

void LoadFirstScene() {
  eng::SceneManager::LoadSceneAsync(kFirstScene);
  bool& draw = eng::ui::Ui::options().drawFrames;
  const bool wasDrawing = draw;
  // The load is asynchronous, so a step is needed to build the scene. The option goes back to its
  // earlier value, not to true, so a caller with drawing off keeps it off.
  draw = false;
  eng::Engine::Step(0);
  draw = wasDrawing;
}

}  // namespace wf::scenes
