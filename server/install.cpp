/*
 * Connects the server client to the rest of the game: it hands GameManagerScript the server steps
 * to call and gives ServerUtils its scene check and the dialog that shows a reward.
 */
#include "server/install.h"

#include <memory>

#include "dialogs/dialog_controller.h"
#include "dialogs/reward_dialog_params.h"
#include "engine/core/log.h"
#include "screens/base/base_controller.h"
#include "screens/base/game_manager_script.h"
#include "server/server_utils.h"

namespace wf::ServerUtils {

void InstallServerClient() {
  auto& steps = GameManagerScript::Server();
  steps.DetectIPLanguage = [](std::function<void(std::optional<std::string>)> callback) {
    DetectIPLanguage(std::move(callback));
  };
  steps.Register = [] { Register(); };
  steps.DownloadGameDataIfNeeded = [] { DownloadGameDataIfNeeded(); };
  // The server's query takes a number, so focus goes out as 1 or 0.
  steps.UpdateWithServer = [](bool focus) { UpdateWithServer(focus ? 1 : 0); };
  SetSomeSceneIsLoaded([] { return BaseController::someSceneIsLoaded; });
  SetLuckyRewardShower([](int diamonds) {
    DialogController* dialogs = DialogController::Instance();
    // Without a dialog stack the reward is only logged; nothing here marks its grants as paid.
    if (!dialogs) {
      eng::log::Warning("lucky reward of " + std::to_string(diamonds) + " diamonds: no dialog stack");
      return;
    }
    auto param = std::make_shared<LuckyRewardDialogParam>();
    param->normalDiamond = diamonds;
    param->from = "home";
    dialogs->ShowDialog(DialogType::LuckyRewardDialog, DialogShow::OVER_CURRRENT, param);
  });
}

}  // namespace wf::ServerUtils
