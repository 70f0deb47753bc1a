#pragma once
// Free hints for a rewarded video: the play screen's button (shown only while a video is
// ready), the dialog that explains the offer the first times, and the collect dialog after
// the video.
//
// The rewarded video belongs to the ads layer. Until it is there, AdsStatus::IsVideoReady()
// answers false (the play screen keeps the button hidden and a tap only reports and sends
// "hideFreeHint"); the ads layer sets AdsStatus (the video's readiness and its show), and a
// video watched to the end opens FreeHintCollectDialog (REPLACE_CURRENT) with the reward.

#include "dialogs/dialog.h"
#include "dialogs/help/help_dialog_params.h"
#include "engine/ui/widgets.h"

namespace wf {

namespace FreeHint {
// AdsStatus::IsVideoReady().
bool IsVideoReady();
// "is_not_show_hint_dialog": 1 once the player ticked the dialog's box.
bool IsNotShowHintDialog();
void SetNotShowHintDialog();
}  // namespace FreeHint

// The free-hint button of the play screen (MainController::freeHintButton, which the screen
// shows exactly while a video is ready); its click is the screen's OnFreeHintButtonClick.
class FreeHintButton : public eng::Component {
 public:
  // The explanatory dialog (REPLACE_CURRENT) until the player asked not to see it again;
  // then "click_hint_ad", "hideFreeHint" and the video when one is ready.
  static void OnFreeHintButtonClick();
};

// Template wiring: panel (the main panel holding "BgImage" with "WatchVideoButton" and
// "CloseButton"), reminderCheckImage (the tick), titleText; the check box calls OnCheckClick.
class FreeHintDialog : public Dialog {
 public:
  eng::GameObject* reminderCheckImage = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::GameObject* panel = nullptr;

  void OnWatchButtonClick();
  void OnCloseButtonClick();
  void OnCheckClick();

 protected:
  void OnShow() override;

 private:
  bool connected_ = false;
};

// Every way out (the collect button, the close button, the back key) sends "AddSomeRewards"
// with the bonus and closes; the screen controller flies the diamonds in.
class FreeHintCollectDialog : public Dialog {
 public:
  std::shared_ptr<FreeHintCollectDialogParam> currentParam;
  eng::ui::Text* initCountText = nullptr;

  void OnCollectButtonClick() { CollectAndClose(); }
  void OnCloseButtonClick() { CollectAndClose(); }
  void OnEscapeButtonClick() override { CollectAndClose(); }

 protected:
  void OnShow() override;

 private:
  void CollectAndClose();
  bool connected_ = false;
  bool paid_ = false;
};

}  // namespace wf
