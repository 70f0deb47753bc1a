#pragma once
// The screen loader: one screen (engine scene) at a time, each change covered by a curtain of
// leaves when asked for, control handed to the new screen's controller once it has loaded,
// and the busy overlay shown during purchases. It lives on the persistent root object.
//
//   SceneHelper::GotoMainScene(true);     // from anywhere: see scene_helper.h
//
// A change: the outgoing controller is disposed (no more back key, no listeners), the curtain
// closes (its "TopLeft" and "TopRight" leaves meet in the middle in 0.25 s), the scene loads,
// the new controller's start-up phase runs to its end, then the curtain opens again and is
// destroyed. A change asked for while one runs is dropped; so is the back key.
//
// How a screen plugs in (see also screens/base_controller.h):
//   1. a builder in scenes/ builds its objects; register it by name with
//      eng::SceneManager::Register("Home", BuildHomeScene) in scenes::RegisterScenes();
//   2. the screen's controller derives from BaseController, which makes itself the current
//      controller when its object starts (ChangeSceneController) and answers the loader
//      through ISceneController.
#include <memory>
#include <string>

#include "core/component_singleton.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"

namespace wf {

// What the screen loader asks of a screen's controller (BaseController implements it).
class ISceneController {
 public:
  virtual ~ISceneController() = default;
  // The screen is being left: listeners off, the back key no longer answered.
  virtual void Dispose() = 0;
  // Starts the screen's start-up phase as a routine hosted by the controller; its id.
  virtual eng::RoutineId RunStartAsyncAction() = 0;
  // The back key.
  virtual void OnEscape() = 0;
  // The controller as a component (for handles and routines).
  virtual eng::Component* AsComponent() = 0;
};

class ScenesController : public ComponentSingleton<ScenesController> {
 public:
  static constexpr float ANIM_DURATION = 0.25f;
  // Wait between the end of the new screen's start-up and the curtain opening.
  static constexpr float kOpenDelay = 0.1f;
  // Frames for which a screen changed without curtain may keep the old screen's last frame up
  // while it starts.
  static constexpr int kMaxHeldFrames = 30;

  // --- scene wiring
  eng::Template leavesTemplate;   // the curtain: children "TopLeft", "TopRight", "BottomLeft", "BottomRight"
  eng::Template loadingTemplate;  // the busy overlay
  eng::GameObject* leavesCanvas = nullptr;  // nullptr: the sibling named "LeavesCanvas"

  // --- state
  bool IsSceneLoading = false;
  eng::Vec3 originalPosLeft, originalPosRight;

  // Changes the screen (dropped while another change runs).
  void LoadScene(const std::string& sceneName, bool hasTransition);

  // The busy overlay: created at the scene root on first use, then shown again.
  void ShowLoadingPanel();
  void HideLoadingPanel();
  bool IsLoading() const;

  void ChangeSceneController(ISceneController* controller);
  ISceneController* GetSceneController() const;
  ISceneController* currentController() const { return GetSceneController(); }

  // The current curtain and its leaves (nullptr when no curtain is up), the busy overlay.
  eng::GameObject* leavesPanel() const { return leavesPanel_.get(); }
  eng::GameObject* topLeftImage() const { return topLeft_.get(); }
  eng::GameObject* topRightImage() const { return topRight_.get(); }
  eng::GameObject* bottomLeftImage() const { return bottomLeft_.get(); }
  eng::GameObject* bottomRightImage() const { return bottomRight_.get(); }
  eng::GameObject* loadingPanel() const { return loadingPanel_.get(); }

  // Counters for tests and the log: changes started, changes dropped.
  int changesStarted() const { return changesStarted_; }
  int changesDropped() const { return changesDropped_; }

 private:
  static eng::Routine Loading(ScenesController* self, std::string sceneName, bool curtain);
  void FinishLoading(bool curtain);

  eng::Handle<eng::Component> current_;
  eng::Handle<eng::GameObject> leavesPanel_, topLeft_, topRight_, bottomLeft_, bottomRight_;
  eng::Handle<eng::GameObject> loadingPanel_;
  int changesStarted_ = 0;
  int changesDropped_ = 0;
};

}  // namespace wf
