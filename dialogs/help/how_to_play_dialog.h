#pragma once
// How to play: a short illustrated explanation of the game. It fades in over the dialog's
// duration after the usual opening; the close button (wired by the template to
// OnCloseButtonClick) reports and closes it.
#include "dialogs/dialog.h"

namespace wf {

class HowToPlayDialog : public Dialog {
 public:
  eng::ui::CanvasGroup* fadeGroup = nullptr;  // the panel's own fade (the dialog's when unset)

  void OnCloseButtonClick();
  // The back key closes it unless a scene is loading.
  bool CanResponseEscape() override;

 protected:
  void OnShow() override;
};

}  // namespace wf
