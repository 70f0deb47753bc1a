#pragma once
// Parameters of the daily log-in reward dialog (asked for by the screen controllers) and of the
// lucky reward dialog (asked for by the server update with the granted amount).
#include <string>
#include <vector>

#include "dialogs/dialog_param.h"

namespace wf {

class LoginRewardDialogParam : public IDialogParam {
 public:
  int normalDiamond = 0;
  std::string from;
};

class LuckyRewardDialogParam : public IDialogParam {
 public:
  int normalDiamond = 0;
  std::string from;
  // Words the player sent that are in the game now: the dialog thanks them for these.
  std::vector<std::string> words;
};

}  // namespace wf
