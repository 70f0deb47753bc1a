/*
 * Carries a dialog through showing, hiding and closing. The public methods change isShowing and
 * call the virtual hooks, which derived dialogs extend by calling the base version, while signals
 * tell listeners such as the controller what happened. Opening animates the panel and fade;
 * closing destroys the object, so a dialog that is to return must be hidden instead.
 */
#include "dialogs/dialog.h"

#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_tweens.h"

namespace wf {

namespace tw = eng::tween;

void Dialog::Show() {
  // A dialog already showing neither restarts its animation nor signals again.
  if (isShowing) return;
  isShowing = true;
  OnShow();
  OnDialogOpened.Invoke(this);
}

void Dialog::OnShow() {
  gameObject()->SetActive(true);
  DoOpenAnimation();
}

void Dialog::DoOpenAnimation() {
  if (!mainPanel || dialogType == DialogType::ImageDialog) return;
  // A dialog hidden halfway through opening and shown again starts afresh from zero scale and
  // alpha, with no older sequence working against it.
  if (openSequence_) openSequence_->Kill();
  if (canvasGroup) canvasGroup->alpha = 0;
  mainPanel->transform().localScale = {0, 0, 1};

  openSequence_ = tw::Sequence::Create();
  // Real time: a dialog opens normally while the game is paused (time scale 0).
  openSequence_->SetUpdate(true).SetLink(eng::ObjectHandle(gameObject()));
  if (canvasGroup) openSequence_->Insert(0, eng::ui::tweens::Fade(canvasGroup, 1, kOpenFadeDuration));
  auto scale = tw::Scale(mainPanel->gameObject(), eng::Vec3{1, 1, 1}, kOpenScaleDuration);
  scale->SetEase(tw::Ease::OutBack);
  openSequence_->Insert(0, scale);
  eng::Handle<Dialog> self(this);
  openSequence_->OnComplete([self] {
    Dialog* d = self.get();
    if (!d) return;
    // Dropping the pointer is what makes openSequence() null once nothing runs.
    d->openSequence_.reset();
    if (d->dialogType == DialogType::SubmitMissingWords)
      Reg::EventDispatcher().DispatchEventWith(events::kLoadLevelInDialog, 0.5f);
  });
}

void Dialog::Hide() {
  isShowing = false;
  OnHide();
}

void Dialog::OnHide() { gameObject()->SetActive(false); }

void Dialog::Close() {
  // A hidden dialog cannot be closed this way. The flag is cleared before DoClose, so a Close
  // called from within a hook or listener returns here instead of closing twice.
  if (!isShowing) return;
  isShowing = false;
  DoClose();
  OnDialogClosed.Invoke(this);
}

void Dialog::DoClose() {
  // Destruction waits until the end of the frame, so the object can still be used by the signal
  // below and by OnDialogClosed after it.
  eng::Destroy(gameObject());
  OnDialogCompleteClosed.Invoke();
}

// The listener removes itself after one call; id 0 stands for none registered.
void Dialog::OnDialogCompleteClosedCallback() {
  if (completeClosedListener_) OnDialogCompleteClosed.RemoveListener(completeClosedListener_);
  completeClosedListener_ = 0;
}

void Dialog::SetActive(bool active) { gameObject()->SetActive(active); }

void Dialog::OnEscapeButtonClick() {
  eng::log::Error("Dialog " + gameObject()->name() + " (" + DialogTypeName(dialogType) +
                  ") has no receiver for OnEscapeButtonClick");
}

void Dialog::ApplySortingLayer() {
  if (auto* canvas = GetComponent<eng::ui::Canvas>()) canvas->sortingLayerName = sortingLayerName;
}

// The layer is set on waking too, so that a dialog drawn before its first frame already draws
// over the screen.
void Dialog::Awake() { ApplySortingLayer(); }

void Dialog::Start() {
  if (!completeClosedListener_)
    completeClosedListener_ =
        OnDialogCompleteClosed.AddListener([this] { OnDialogCompleteClosedCallback(); });
  ApplySortingLayer();
}

// Listeners are dropped with the object, so none of their captures outlive it in these signals.
void Dialog::OnDestroy() {
  if (openSequence_) openSequence_->Kill();
  openSequence_.reset();
  OnDialogOpened.RemoveAllListeners();
  OnDialogClosed.RemoveAllListeners();
  OnDialogCompleteClosed.RemoveAllListeners();
  completeClosedListener_ = 0;
}

namespace DialogUtils {

void ModifyTop(eng::GameObject* topParent) {
  if (!topParent) return;
  eng::GameObject* top = topParent->Find("Top");
  // A direct child is preferred; the deeper search is only a fallback.
  if (!top) top = topParent->FindInChildren("Top");
  if (!top) return;
  for (const char* path : {"LevelHudGroup", "CoinGroup/AddImage", "title button"}) {
    eng::GameObject* go = top->Find(path);
    if (!go) {
      // Not a direct child: look deeper, by the last name of the path.
      std::string_view p(path);
      // The last name alone is searched, so "CoinGroup/AddImage" becomes "AddImage"; a path
      // without a slash is kept whole, from position 0.
      go = top->FindInChildren(p.substr(p.rfind('/') == std::string_view::npos ? 0 : p.rfind('/') + 1));
    }
    if (go) go->SetActive(false);
  }
}

}  // namespace DialogUtils

}  // namespace wf
