#pragma once
// The one manager of dialogs: creates them by type, keeps them on a stack, decides what happens
// when a dialog is asked for while another one is current, shows the previous dialog again when
// the top one closes, and routes the back key to the dialog on top.
//
//   DialogController::Instance()->ShowDialog(DialogType::Shop,
//       DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, std::make_shared<ShopDialogParam>(...));
//
// Events on Reg::EventDispatcher() (names in core/events.h), payload DialogType
// (AppEventOf<DialogType>):
//   "dialogOpened"   when a dialog is pushed, and again each time a pushed dialog is shown;
//   "dialogsCleared" when the top dialog closed and no earlier dialog remains;
//   "dialogCleared"  after every close of a dialog it showed (after "dialogsCleared").
// A type without a template shows nothing and reports nothing.
#include <vector>

#include "core/component_singleton.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_param.h"
#include "dialogs/dialog_type.h"
#include "engine/core/object.h"

namespace wf {

class DialogController : public ComponentSingleton<DialogController> {
 public:
  void ShowDialog(DialogType type, DialogShow option, DialogParamPtr dialogParam = nullptr);
  void ShowDialog(Dialog* dialog, DialogShow option, DialogParamPtr dialogParam = nullptr);
  // A fresh clone (at the scene root) of the type's template, or nullptr.
  Dialog* GetDialog(DialogType type);

  // The back key: true when a dialog took it.
  bool TryCloseCurrentDialog();
  void CloseCurrentDialog();
  // Closes the current dialog when it is of that type (dialogs below are not looked at).
  void CloseDialog(DialogType type);
  bool IsDialogShowing() const;
  bool IsDialogShowing(DialogType type) const;
  // Whether a dialog of that type is on the stack, shown or hidden under another. It is off the
  // stack as soon as it goes away, whatever takes it: its own close, the back key, a dialog that
  // replaced it, the change of screen that takes the stack with it.
  bool HasDialog(DialogType type) const;
  Dialog* GetCurrentDialog() const;

  void OnOneDialogOpened(Dialog* dialog);
  void OnOneDialogClosed(Dialog* dialog);

  // The stack, bottom first (entries may be hidden, visible under the top, or destroyed).
  const std::vector<eng::Handle<Dialog>>& dialogs() const { return dialogs_; }
  // Live entries of the stack, bottom first.
  std::vector<Dialog*> LiveDialogs() const;

 private:
  static bool Alive(const eng::Handle<Dialog>& d);
  std::vector<eng::Handle<Dialog>> dialogs_;
  eng::Handle<Dialog> current_;
};

}  // namespace wf
