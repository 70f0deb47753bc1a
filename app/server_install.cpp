#include "app/server_install.h"

#include <memory>

#include "content/utils.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/reward_dialog_params.h"
#include "engine/core/log.h"
#include "flow/game_manager_script.h"
#include "flow/scenes_controller.h"
#include "screens/base_controller.h"
#include "screens/play_controller.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf::ServerUtils {

namespace {
// A new game language may have newer content on the server than the one just read.
// The content of the new language is read now: a thank-you that waited for it may show.
void OnGameLanguageChanged(AppEventOf<std::string, std::string>&) {
  DownloadGameDataIfNeeded();
  ShowPendingGrants();
}
}  // namespace

void InstallServerClient() {
  auto& bus = Reg::EventDispatcher();
  bus.RemoveEventListener(events::kGameLanguageChanged, &OnGameLanguageChanged);
  bus.AddEventListener(events::kGameLanguageChanged, &OnGameLanguageChanged);
  auto& steps = GameManagerScript::Server();
  steps.DetectIPLanguage = [](std::function<void(std::optional<std::string>)> callback) {
    DetectIPLanguage(std::move(callback));
  };
  steps.Register = [] { Register(); };
  steps.DownloadGameDataIfNeeded = [] { DownloadGameDataIfNeeded(); };
  steps.UpdateWithServer = [](bool focus) { UpdateWithServer(focus ? 1 : 0); };
  auto& images = MainController::Landmarks();
  images.IsAlreadyDownloaded = [](int chapter) { return IsAlreadyDownloaded(chapter); };
  images.LoadDownloaded = [](const std::string& url, int width, int height, PictureDone done) {
    LoadDownloadedPicture(url, width, height, std::move(done));
  };
  images.DownloadImageIfNeeded = [](int chapter) { DownloadImageIfNeeded(chapter); };
  images.SaveThumbnail = [](int chapter, const eng::Pixels& picture) { saveThumbnail(picture, chapter); };
  images.DownloadNextLandmarkIfNeeded = [] { DownloadNextLandmarkIfNeeded(); };
  SetSomeSceneIsLoaded([] { return BaseController::someSceneIsLoaded; });
  // The lucky reward opens on a screen that has settled (a dialog shown on a screen being left
  // would go with it), and never over another one.
  SetScreenSettled([] {
    DialogController* dialogs = DialogController::Instance();
    if (!dialogs || dialogs->gameObject()->IsDestroying() || !BaseController::someSceneIsLoaded) return false;
    if (ScenesController* scenes = ScenesController::Instance(); scenes && scenes->IsSceneLoading) return false;
    return !dialogs->IsDialogShowing(DialogType::LuckyRewardDialog);
  });
  SetLuckyRewardShower([](const LuckyReward& reward) {
    DialogController* dialogs = DialogController::Instance();
    if (!dialogs) {
      eng::log::Warning("lucky reward of " + std::to_string(reward.diamonds) + " diamonds: no dialog stack");
      return;
    }
    auto param = std::make_shared<LuckyRewardDialogParam>();
    param->normalDiamond = reward.diamonds;
    param->from = "home";
    param->words = reward.words;
    dialogs->ShowDialog(DialogType::LuckyRewardDialog, DialogShow::OVER_CURRRENT, param);
  });
  // Grants received by an earlier run and not collected.
  ShowPendingGrants();
}

}  // namespace wf::ServerUtils
