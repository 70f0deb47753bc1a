#pragma once
// The base component of every dialog. A dialog is a clone of a template: its root object
// carries the Dialog (or a derived class), usually a Canvas, a CanvasGroup that fades the whole
// dialog and a main panel that scales up when it opens.
//
//   Show()  -> isShowing, OnShow() (activate + open animation), then OnDialogOpened(this)
//   Hide()  -> not showing, OnHide() (deactivate); it may be shown again
//   Close() -> not showing, DoClose() (destroy at the end of the frame, OnDialogCompleteClosed),
//              then OnDialogClosed(this). A closed dialog is never shown again.
//
// The open animation runs on unscaled time, so dialogs open while the game's time scale is 0.
#include <functional>
#include <string>

#include "dialogs/dialog_param.h"
#include "dialogs/dialog_type.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"

namespace wf {

class Dialog : public eng::Component {
 public:
  using DialogType = wf::DialogType;

  // Length of the open animation's fade and of its panel scale.
  static constexpr float kOpenFadeDuration = 0.15f;
  static constexpr float kOpenScaleDuration = 0.5f;

  // --- set in the template
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::RectTransform* mainPanel = nullptr;  // none: no open animation
  std::string sortingLayerName = "Dialogs";
  float duration = 0.35f;  // fade length concrete dialogs use for their own panels

  // --- set on creation
  DialogType dialogType = DialogType::PromptQuit;

  // Callbacks; each may have several listeners, called in the order they were added.
  eng::ui::Signal<Dialog*> OnDialogOpened;  // after every show
  eng::ui::Signal<Dialog*> OnDialogClosed;  // after every close
  eng::ui::Signal<> OnDialogCompleteClosed;  // from DoClose, once the object is marked

  const DialogParamPtr& dialogParam() const { return dialogParam_; }
  void SetDialogParam(DialogParamPtr param) { dialogParam_ = std::move(param); }

  void Show();
  void Hide();
  void Close();
  void SetActive(bool active);
  bool IsShowing() const { return isShowing; }

  // True when the back key may close the dialog (for types whose reaction is Ask).
  virtual bool CanResponseEscape() { return true; }
  // True while the back key must leave the dialog where it is, whatever its type's reaction (a
  // choice the player has to make): the key is taken and nothing closes.
  virtual bool HoldsBackKey() { return false; }
  // The back key for types whose reaction is Forward. A dialog of such a type provides its own;
  // this one only reports the missing handler.
  virtual void OnEscapeButtonClick();

  // The open animation now running (null when none runs).
  const eng::tween::SequencePtr& openSequence() const { return openSequence_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Public so that the controller (and tests) may read it; changed only by Show/Hide/Close and
  // by the stack rules.
  bool isShowing = false;

 protected:
  friend class DialogController;
  virtual void OnShow();
  virtual void DoOpenAnimation();
  virtual void OnHide();
  virtual void DoClose();
  virtual void OnDialogCompleteClosedCallback();

 private:
  void ApplySortingLayer();
  DialogParamPtr dialogParam_;
  eng::tween::SequencePtr openSequence_;
  int completeClosedListener_ = 0;
};

// Helpers of dialogs that carry a copy of the screen's top bar.
namespace DialogUtils {
// Under topParent, in its child "Top": deactivates "LevelHudGroup", "AddImage" under
// "CoinGroup", and "title button" (the diamond counter stays).
void ModifyTop(eng::GameObject* topParent);
}  // namespace DialogUtils

}  // namespace wf
