#include "app/server_install.h"

#include <memory>

#include "content/catalogue.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/reward_dialog_params.h"
#include "engine/core/log.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "play/tip_controller.h"
#include "screens/base_controller.h"
#include "screens/play_controller.h"
#include "server_client/backup_client.h"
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

// The journey's backup goes out after a level (and on the way to the background, below).
void OnLevelCleared(AppEventOf<int>&) { BackupClient::BackupSoon(); }

// A restore was written: the running game reads its journey again at once (nothing of the old
// one in memory may be saved over it), and its music follows the switch that came with it.
void ReloadJourney() {
  Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  Game::LoadCurrentLevelState();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayOrPauseMusic();
}

// The player closed the dialog that said the journey is here: home, to the journey.
void OnJourneyRestored(AppEvent&) { SceneHelper::GotoHomeScene(true); }

// A restore cut short in an earlier run, finished at this start: home shows the journey.
void ResumeRestore() {
  if (!BackupClient::HasPendingRestore()) return;
  BackupClient::ResumePendingRestore([](BackupClient::RestoreResult r) {
    if (r == BackupClient::RestoreResult::Restored) SceneHelper::GotoHomeScene(true);
  });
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
  bus.RemoveEventListener(events::kLevelCleared, &OnLevelCleared);
  bus.AddEventListener(events::kLevelCleared, &OnLevelCleared);
  bus.RemoveEventListener(events::kJourneyRestored, &OnJourneyRestored);
  bus.AddEventListener(events::kJourneyRestored, &OnJourneyRestored);
  steps.UpdateWithServer = [](bool focus) {
    UpdateWithServer(focus ? 1 : 0);
    if (!focus) BackupClient::BackupSoon();
  };
  BackupClient::SetRestoredHandler(ReloadJourney);
  BackupClient::SetMovedHandler([](int diamonds) {
    eng::log::Info("the journey moved to another phone; " + std::to_string(diamonds) + " diamonds went with it");
    TipController::ShowTip("Your diamonds moved to your other phone.");
  });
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
  // Grants received by an earlier run and not collected; votes it could not send.
  ShowPendingGrants();
  SendPendingVotes();
  ResumeRestore();
}

}  // namespace wf::ServerUtils
