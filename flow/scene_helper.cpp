/*
 * Turns requests for a screen into calls on the one ScenesController. The Goto functions choose a
 * scene name and pass it to LoadScene; the back key and the change of controller go to the same
 * object. While no ScenesController exists, LoadScene logs an error and the other two do nothing.
 */
#include "flow/scene_helper.h"

#include <string>

#include "content/catalogue.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/layout.h"
#include "flow/scenes_controller.h"

namespace wf::SceneHelper {

void GotoHomeScene(bool hasTransition) {
  // The play screen stands in only if "Main" itself is registered; with neither scene registered,
  // "Home" is still requested.
  if (!eng::SceneManager::IsRegistered(kHome) && eng::SceneManager::IsRegistered(kMain)) {
    static bool told = false;
    if (!told) eng::log::Info("no home screen in this build: the play screen stands in for it");
    told = true;
    GotoMainScene(hasTransition);
    return;
  }
  LoadScene(kHome, hasTransition);
}

const char* MainSceneForWindow() {
  // Measured on each call: 1280 by 720 is wide, while a square 800 by 800 window is not and gets
  // "Main". A later resize does not change the screen by itself.
  const bool wide = eng::ui::Screen::width() > eng::ui::Screen::height();
  return wide && eng::SceneManager::IsRegistered(kMainLandscape) ? kMainLandscape : kMain;
}

void GotoMainScene(bool hasTransition) { LoadScene(MainSceneForWindow(), hasTransition); }

void GotoLevelListScene(bool hasTransition) { LoadScene(kLevel, hasTransition); }

void LoadScene(const std::string& sceneName, bool hasTransition) {
  if (ScenesController* sc = ScenesController::Instance()) {
    sc->LoadScene(sceneName, hasTransition);
  } else {
    eng::log::Error("LoadScene " + sceneName + ": there is no screen loader");
  }
}

void OnEscape() {
  ScenesController* sc = ScenesController::Instance();
  if (!sc) return;
  if (ISceneController* c = sc->currentController()) c->OnEscape();
}

void ChangeController(ISceneController* controller) {
  if (ScenesController* sc = ScenesController::Instance()) sc->ChangeSceneController(controller);
}

int GetCurrentActiveLevelOrdinal() { return Game::currentLevelOrdinal; }

std::string GetCurrentActiveLevelId() {
  return "Chapter: " + std::to_string(Game::GetCurrentChapter()) + "level: " + std::to_string(Game::GetCurrentLevel());
}

}  // namespace wf::SceneHelper
