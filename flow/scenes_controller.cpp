/*
 * Changes screens one at a time, guarded by IsSceneLoading. LoadScene lets go of the outgoing
 * controller and starts Loading, either directly or once the curtain has closed. Loading waits for
 * the scene and then for the new controller's start-up; without a curtain it clears the flag
 * itself, otherwise FinishLoading opens the curtain and clears it. The busy overlay is handled
 * separately and does not touch that flag.
 */
#include "flow/scenes_controller.h"

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;

void ScenesController::LoadScene(const std::string& sceneName, bool hasTransition) {
  // A request made during a change is counted and forgotten, not queued. The test comes before
  // Dispose so that such a request cannot disturb the change under way.
  if (IsSceneLoading) {
    ++changesDropped_;
    return;
  }
  if (ISceneController* c = GetSceneController()) c->Dispose();
  // From here the back key finds no controller until the new screen's one registers through
  // ChangeSceneController.
  current_ = {};
  IsSceneLoading = true;
  ++changesStarted_;

  if (!hasTransition || !leavesTemplate) {
    StartRoutine(Loading(this, sceneName, false));
    return;
  }

  GameObject* parent = leavesCanvas;
  if (!parent && gameObject()->parent()) parent = gameObject()->parent()->Find("LeavesCanvas");
  GameObject* panel = eng::Instantiate(leavesTemplate, parent);
  leavesPanel_ = eng::Handle<GameObject>(panel);
  topLeft_ = eng::Handle<GameObject>(panel ? panel->FindInChildren("TopLeft") : nullptr);
  topRight_ = eng::Handle<GameObject>(panel ? panel->FindInChildren("TopRight") : nullptr);
  bottomLeft_ = eng::Handle<GameObject>(panel ? panel->FindInChildren("BottomLeft") : nullptr);
  bottomRight_ = eng::Handle<GameObject>(panel ? panel->FindInChildren("BottomRight") : nullptr);
  GameObject* left = topLeft_.get();
  GameObject* right = topRight_.get();
  // Both top leaves are needed for the animation. The flag is already set here, so the plain
  // change must still be started: it is what clears the flag again.
  if (!left || !right) {
    eng::log::Error("the curtain has no TopLeft / TopRight leaves: changing screens without it");
    if (panel) eng::Destroy(panel);
    leavesPanel_ = {};
    StartRoutine(Loading(this, sceneName, false));
    return;
  }
  // Remembered so that FinishLoading can send the leaves back to where the template placed them.
  originalPosLeft = left->transform().localPosition;
  originalPosRight = right->transform().localPosition;

  auto seq = tw::Sequence::Create();
  seq->Append(tw::LocalMove(left, eng::Vec3{50, 0, 0}, ANIM_DURATION));
  seq->Join(tw::LocalMove(right, eng::Vec3{-50, 0, 0}, ANIM_DURATION));
  eng::Handle<ScenesController> self(this);
  seq->OnComplete([self, sceneName] {
    if (ScenesController* s = self.get()) s->StartRoutine(Loading(s, sceneName, true));
  });
}

// A static coroutine that takes the name by value: its frame then owns the text across the waits,
// when the caller's string may be gone.
eng::Routine ScenesController::Loading(ScenesController* self, std::string sceneName, bool curtain) {
  std::shared_ptr<eng::AsyncOperation> op = eng::SceneManager::LoadSceneAsync(sceneName);
  auto loaded = [op] { return op->isDone; };
  co_await eng::WaitUntil{loaded};
  // Without a curtain the last frame of the old screen stays up while the new screen starts,
  // so that the player never sees it half set up (texts before their values, an empty board).
  bool held = false;
  // Drawing is held back only if it was on, so a setting switched off elsewhere is not switched on
  // at the end.
  if (!curtain && !op->failed && eng::ui::Ui::options().drawFrames) {
    eng::ui::Ui::options().drawFrames = false;
    held = true;
  }
  if (op->failed) {
    eng::log::Error("the screen " + sceneName + " could not be loaded");
  } else if (ISceneController* c = self->GetSceneController()) {
    // The new screen's start-up phase, on its own controller, to its end.
    eng::Handle<eng::Component> host(c->AsComponent());
    const eng::RoutineId id = c->RunStartAsyncAction();
    // A start-up that takes long (waiting on the network) shows itself after kMaxHeldFrames.
    int frames = 0;
    bool* holding = &held;
    auto started = [host, id, &frames, holding] {
      // The 31st check is the first with a count above 30 and turns drawing on again. `holding`
      // points to `held` in the coroutine's frame, so the line after the wait knows it has been
      // done.
      if (*holding && ++frames > kMaxHeldFrames) {
        eng::ui::Ui::options().drawFrames = true;
        *holding = false;
      }
      // An id of 0 counts as no routine to wait for.
      return !host.get() || id == 0 || !host.get()->IsRoutineRunning(id);
    };
    co_await eng::WaitUntil{started};
  } else {
    eng::log::Warning("the screen " + sceneName + " has no controller");
  }
  if (held) eng::ui::Ui::options().drawFrames = true;
  // Reached after a failed load as well, so the next change can be asked for. With a curtain, a
  // failed load still goes on to open it.
  if (!curtain) {
    self->IsSceneLoading = false;
    co_return;
  }
  co_await eng::WaitSeconds{kOpenDelay};
  self->FinishLoading(true);
}

void ScenesController::FinishLoading(bool /*curtain*/) {
  GameObject* left = topLeft_.get();
  GameObject* right = topRight_.get();
  eng::Handle<ScenesController> self(this);
  // On the curtain path this is what clears IsSceneLoading, so both ways out below must lead to
  // it; otherwise later changes would be dropped.
  auto done = [self] {
    ScenesController* s = self.get();
    if (!s) return;
    if (GameObject* p = s->leavesPanel_.get()) eng::Destroy(p);
    s->leavesPanel_ = {};
    s->topLeft_ = s->topRight_ = s->bottomLeft_ = s->bottomRight_ = {};
    s->IsSceneLoading = false;
  };
  if (!left || !right) {
    done();
    return;
  }
  auto seq = tw::Sequence::Create();
  seq->Append(tw::LocalMove(left, originalPosLeft, ANIM_DURATION));
  seq->Join(tw::LocalMove(right, originalPosRight, ANIM_DURATION));
  seq->OnComplete(done);
}

void ScenesController::ShowLoadingPanel() {
  // The overlay is hidden, not destroyed, and used again; activating it also restarts its letters
  // if it carries a LoadingPanel. It is cloned anew only when the handle is empty.
  if (GameObject* p = loadingPanel_.get()) {
    p->SetActive(true);
    return;
  }
  if (!loadingTemplate) return;
  GameObject* p = eng::Instantiate(loadingTemplate, nullptr);
  if (p) eng::DontDestroyOnLoad(p);
  loadingPanel_ = eng::Handle<GameObject>(p);
}

void ScenesController::HideLoadingPanel() {
  if (GameObject* p = loadingPanel_.get()) p->SetActive(false);
}

bool ScenesController::IsLoading() const {
  GameObject* p = loadingPanel_.get();
  return p && p->activeSelf();
}

void ScenesController::ChangeSceneController(ISceneController* controller) {
  current_ = eng::Handle<eng::Component>(controller ? controller->AsComponent() : nullptr);
}

ISceneController* ScenesController::GetSceneController() const {
  // Casts sideways from the component to the interface. An empty handle gives null, as does a
  // component that is not a controller.
  return dynamic_cast<ISceneController*>(current_.get());
}

}  // namespace wf
