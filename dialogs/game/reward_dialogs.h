#pragma once
// The two dialogs that give free diamonds: the daily log-in reward (opened by the screen
// controllers once a day) and the lucky reward (opened when the game server grants diamonds).
// Neither pays by itself: both send "AddSomeRewards" and the current screen controller credits
// the diamonds with its flight. Both buttons of each dialog give the reward (the close button is
// no refusal); the back key closes either without it, and a log-in reward closed that way (or
// swept away with its screen) is offered again at the screens' next daily check.
#include <memory>

#include "dialogs/dialog.h"
#include "dialogs/game/reward_dialog_params.h"
#include "engine/ui/graphics.h"

namespace wf {

class LoginRewardDialog : public Dialog {
 public:
  // --- set in the template
  eng::ui::Text* initCountText = nullptr;  // the amount, through its parameter "num"

  std::shared_ptr<LoginRewardDialogParam> currentParam;
  int rewardNum = 0;

  void Reward();
  void OnClaimButtonClick();
  void OnCloseButtonClick();
  void closeAndCleanUp();

 protected:
  void OnShow() override;

 private:
  bool rewarded_ = false;
};

// With words in its parameter the lucky reward is a thank-you: its title and message thank the
// player for the words they sent, which are in the game now.
class LuckyRewardDialog : public Dialog {
 public:
  eng::ui::Text* initCountText = nullptr;
  eng::ui::Text* titleText = nullptr;    // "Lucky Reward", or "Thank you!"
  eng::ui::Text* messageText = nullptr;  // what the diamonds are for

  std::shared_ptr<LuckyRewardDialogParam> currentParam;
  int rewardNum = 0;

  void Reward();
  void OnClaimButtonClick();
  void OnCloseButtonClick();
  void closeAndCleanUp();

 protected:
  void OnShow() override;

 private:
  bool rewarded_ = false;
};

}  // namespace wf
