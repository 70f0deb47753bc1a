#pragma once
// The parameter of the preference prompt ("do you like the game?"): where it was asked from.
#include <string>
#include <utility>

#include "dialogs/dialog_param.h"

namespace wf {

class PreferDialogParam : public IDialogParam {
 public:
  PreferDialogParam() = default;
  explicit PreferDialogParam(std::string source) : Source(std::move(source)) {}
  std::string Source;

  // The sources the prompt knows; the game asks from the play screen with "Main".
  static PreferDialogParam normal() { return PreferDialogParam("normal"); }
  static PreferDialogParam daily() { return PreferDialogParam("daily"); }
  static PreferDialogParam timeLimited() { return PreferDialogParam("timeLimited"); }
};

}  // namespace wf
