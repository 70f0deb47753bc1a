#include "screens/home_dialog_params.h"

#include <memory>

#include "dialogs/help_dialog_params.h"
#include "engine/core/log.h"

namespace wf {

DialogParamPtr MakeFirstRunLanguageParam() { return std::make_shared<LanguageUtilsDialogParam>(true); }

// Until the shop has its own parameter record, the shop reads "PLAY" from the base one.
DialogParamPtr MakeShopParamPlay() { return std::make_shared<DialogBaseParam>("PLAY"); }

void SendPreferLike() { eng::log::Info("SendPrefer like: no server client in this build"); }

}  // namespace wf
