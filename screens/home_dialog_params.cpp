#include "screens/home_dialog_params.h"

#include <memory>

#include "dialogs/help/help_dialog_params.h"
#include "dialogs/shop/shop_dialog_param.h"
#include "server_client/server_utils.h"

namespace wf {

DialogParamPtr MakeFirstRunLanguageParam() { return std::make_shared<LanguageUtilsDialogParam>(true); }

DialogParamPtr MakeShopParamPlay() { return ShopDialogParam::Play(); }

void SendPreferLike() { ServerUtils::SendPrefer("like"); }

}  // namespace wf
