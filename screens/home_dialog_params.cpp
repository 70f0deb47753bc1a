#include "screens/home_dialog_params.h"

#include <memory>

#include "dialogs/help_dialog_params.h"
#include "server/server_utils.h"

namespace wf {

DialogParamPtr MakeFirstRunLanguageParam() { return std::make_shared<LanguageUtilsDialogParam>(true); }

// Until the shop has its own parameter record, the shop reads "PLAY" from the base one.
DialogParamPtr MakeShopParamPlay() { return std::make_shared<DialogBaseParam>("PLAY"); }

void SendPreferLike() { ServerUtils::SendPrefer("like"); }

}  // namespace wf
