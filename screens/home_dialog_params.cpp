/*
 * Builds the language chooser's and the shop's parameters as plain DialogParamPtr and passes on
 * the preference report, so callers need neither the concrete dialog headers nor the server
 * client's.
 */
#include "screens/home_dialog_params.h"

#include <memory>
#include <utility>

#include "dialogs/help/help_dialog_params.h"
#include "dialogs/shop/shop_dialog_param.h"
#include "server_client/server_utils.h"

namespace wf {

DialogParamPtr MakeFirstRunLanguageParam(std::function<void()> then) {
  auto param = std::make_shared<LanguageUtilsDialogParam>(true);
  param->onFirstChoice = std::move(then);
  return param;
}

DialogParamPtr MakeShopParamPlay() { return ShopDialogParam::Play(); }

void SendPreferLike() { ServerUtils::SendPrefer("like"); }

}  // namespace wf
