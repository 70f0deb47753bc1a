#pragma once
// The shop's parameter: where the shop was opened. The game opens it with Play from every
// place (the diamond counters, the home screen's shop button, the hint button).
#include <memory>
#include <string>
#include <utility>

#include "dialogs/dialog_param.h"

namespace wf {

class ShopDialogParam : public IDialogParam {
 public:
  ShopDialogParam() = default;
  explicit ShopDialogParam(std::string source) : Source(std::move(source)) {}
  std::string Source;

  static std::shared_ptr<ShopDialogParam> Null() { return std::make_shared<ShopDialogParam>("null"); }
  static std::shared_ptr<ShopDialogParam> Home() { return std::make_shared<ShopDialogParam>("home"); }
  static std::shared_ptr<ShopDialogParam> Play() { return std::make_shared<ShopDialogParam>("play"); }
  static std::shared_ptr<ShopDialogParam> Remove() { return std::make_shared<ShopDialogParam>("remove"); }
  static std::shared_ptr<ShopDialogParam> Hint() { return std::make_shared<ShopDialogParam>("hint"); }
  static std::shared_ptr<ShopDialogParam> Daily() { return std::make_shared<ShopDialogParam>("daily"); }
  static std::shared_ptr<ShopDialogParam> TimeLimited() { return std::make_shared<ShopDialogParam>("timeLimited"); }
  static std::shared_ptr<ShopDialogParam> Revive() { return std::make_shared<ShopDialogParam>("revive"); }
  static std::shared_ptr<ShopDialogParam> TimeLimitedPass() {
    return std::make_shared<ShopDialogParam>("timeLimitedPass");
  }
};

}  // namespace wf
