/*
 * Runs the pause, settings and quit dialogs, and the replaceable platform actions for sharing and
 * quitting that they call. Both option dialogs use the same base handlers: a switch flips its flag
 * in GameOptions, saves, then redraws its looks from that flag. Reporting and tracking pass
 * through two base methods that do nothing for the pause dialog. Other buttons open a further
 * dialog through the DialogController or hand over to SceneHelper and MiscUtils. A confirmed quit
 * ends in QuitApplication, once the prompt has reported and closed.
 */
#include "dialogs/game/frame_dialogs.h"

#include <memory>
#include <utility>

#include "content/catalogue.h"
#include "content/progress.h"
#include "content/progress_cache.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/help_dialog_params.h"
#include "engine/core/log.h"
#include "engine/services/localization.h"
#include "engine/services/settings.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"

namespace wf {

// ---------------------------------------------------------------------------------------------
// Platform actions

namespace FrameActions {
namespace {
// A function-local static is built on the first call, so SetSharer works even while another source
// file's globals are being initialised. It starts empty, and empty means the default action;
// QuitterFn follows the same pattern.
Sharer& SharerFn() {
  static Sharer fn;
  return fn;
}
Quitter& QuitterFn() {
  static Quitter fn;
  return fn;
}
}  // namespace

// Returns the handler that was in place, so the caller can put it back later. Passing an empty one
// restores the logging default.
Sharer SetSharer(Sharer sharer) { return std::exchange(SharerFn(), std::move(sharer)); }

void Share(const std::string& text) {
  if (SharerFn()) return SharerFn()(text);
  eng::log::Info("share: " + text);
}

Quitter SetQuitter(Quitter quitter) { return std::exchange(QuitterFn(), std::move(quitter)); }

void QuitApplication() {
  eng::log::Info("Quitting the game");
  // An installed quitter takes the place of the main loop's quit: the return leaves before
  // FireQuit is reached.
  if (QuitterFn()) return QuitterFn()();
  eng::ui::AppInput::FireQuit();
}

}  // namespace FrameActions

namespace {

// Takes a pointer to member so that callers can name a clip without holding an AudioManager. The
// clip is read only after the instance is found; with no instance the call does nothing.
void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

// With isOff true, `on` is hidden and `off` shown, so one look of the pair is active when both are
// set. Either may be null.
void ShowOne(eng::GameObject* on, eng::GameObject* off, bool isOff) {
  if (on) on->SetActive(!isOff);
  if (off) off->SetActive(isOff);
}

DialogController* Dialogs() { return DialogController::Instance(); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pause and settings

std::string OptionsDialogBase::ShareText() {
  return eng::Settings::GetString("product_name", "Wordfarer") + "  " + MiscUtils::GetAppURL();
}

// The test for the settings dialog sits here and in Track, so the shared handlers can call both
// without asking which dialog they run in.
void OptionsDialogBase::Report(const std::string& action, const std::string& label) {
  if (IsSettings()) PlatformUtils::ReportEvent("settings", action, label);
}

void OptionsDialogBase::Track(const std::string& click) {
  if (IsSettings()) UserBehaviorUtil::TrackUserBehavior("setting", click);
}

// Reads the flags afresh, so it serves both at opening and after either switch, provided the flag
// is flipped first.
void OptionsDialogBase::ShowSwitches() {
  const GameOptions& o = GameOptions::options();
  ShowOne(musicOn, musicOff, o.musicOff);
  ShowOne(soundOn, soundOff, o.soundOff);
}

void OptionsDialogBase::SetUpOnShow() {
  PlaySound(&AudioManager::open);
  Report("open");
  ShowSwitches();
  if (userIDValue) {
    const std::string id = Game::IsRegister() ? Game::GetUserID() : std::string("Not registered");
    // The id is shown as it is; "Not registered" is a term of its own.
    const std::string shown = Game::IsRegister() ? id : eng::Localization::Translate(id);
    // With a LocalizedText on the label, the value is handed over as its parameter "num"; without
    // one it becomes the whole text.
    if (auto* loc = userIDValue->GetComponent<eng::ui::LocalizedText>())
      loc->SetParameter("num", shown);
    else
      userIDValue->text = shown;
  }
}

void OptionsDialogBase::OnMusicButtonClick() {
  PlaySound(&AudioManager::button);
  GameOptions& o = GameOptions::options();
  o.musicOff = !o.musicOff;
  // A failed save is only logged. The flag stays flipped in memory, and the looks and the music
  // below follow it.
  if (!GameOptions::Save()) eng::log::Error("The music switch could not be saved");
  ShowSwitches();
  // The flag has already been flipped, so musicOff true here means the player has just turned the
  // music off and playback stops. The report and the tracking below name the new state in the same
  // way.
  if (AudioManager* audio = AudioManager::instance()) {
    if (o.musicOff)
      audio->StopBackgroundMusic();
    else
      audio->PlayBackgroundMusic();
  }
  Report("music", o.musicOff ? "off" : "on");
  Track(o.musicOff ? "music_off" : "music_on");
}

void OptionsDialogBase::OnSoundButtonClick() {
  GameOptions& o = GameOptions::options();
  o.soundOff = !o.soundOff;
  if (!GameOptions::Save()) eng::log::Error("The sound switch could not be saved");
  ShowSwitches();
  PlaySound(&AudioManager::button);  // heard only when the sound is now on
  Report("sound", o.soundOff ? "off" : "on");
  Track(o.soundOff ? "sound_off" : "sound_on");
}

void OptionsDialogBase::OnChangeLanguageClick() {
  if (DialogController* d = Dialogs())
    d->ShowDialog(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT,
                  std::make_shared<LanguageUtilsDialogParam>(false));
}

void OptionsDialogBase::OnQuitButtonClick() {
  Report("quit");
  if (DialogController* d = Dialogs()) d->ShowDialog(DialogType::PromptQuit, DialogShow::REPLACE_CURRENT);
  Close();
  Track("quit");
}

void OptionsDialogBase::OnContactButtonClick() {
  Report("contact");
  PlaySound(&AudioManager::button);
  MiscUtils::SendEmail();
  Track("contact");
}

void OptionsDialogBase::OnShareButtonClick() {
  Report("share");
  PlaySound(&AudioManager::button);
  FrameActions::Share(ShareText());
  Track("share");
}

void OptionsDialogBase::OnReviewButtonClick() {
  Report("review");
  PlaySound(&AudioManager::button);
  Track("review");
  // Opened over this dialog, not in its place, and Close is not called here.
  if (DialogController* d = Dialogs()) d->ShowDialog(DialogType::RateUs, DialogShow::OVER_CURRRENT);
}

void OptionsDialogBase::RedirectForReview() { MiscUtils::OpenURL(MiscUtils::GetReviewURL()); }

// Refuses the escape key while a scene is loading. With no ScenesController there is nothing to
// wait for, and escape is accepted.
bool OptionsDialogBase::CanResponseEscape() {
  ScenesController* scenes = ScenesController::Instance();
  return !(scenes && scenes->IsLoading());
}

void PauseDialog::OnShow() {
  Dialog::OnShow();
  // While isInited stays true, further shows skip the opening sound and the refresh of the
  // switches and the id. The settings dialog keeps no such flag and sets itself up on each show.
  if (isInited) return;
  isInited = true;
  SetUpOnShow();
}

void PauseDialog::OnHomeButtonClick() {
  PlaySound(&AudioManager::button);
  Close();
  SceneHelper::GotoHomeScene(true);
}

void PauseDialog::OnChaptersButtonClick() {
  PlaySound(&AudioManager::button);
  Close();
  SceneHelper::GotoLevelListScene(true);
}

void PauseDialog::OnSettingButtonClick() {
  Close();
  if (DialogController* d = Dialogs()) d->ShowDialog(DialogType::Setting, DialogShow::REPLACE_CURRENT);
}

void PauseDialog::OnCloseButtonClick() {
  PlaySound(&AudioManager::close);
  Close();
}

void SettingDialog::OnShow() {
  Dialog::OnShow();
  SetUpOnShow();
}

void SettingDialog::OnMoveButtonClick() {
  Report("move");
  PlaySound(&AudioManager::button);
  Track("move");
  if (DialogController* d = Dialogs()) d->ShowDialog(DialogType::TransferCode, DialogShow::OVER_CURRRENT);
}

void SettingDialog::OnHaveCodeButtonClick() {
  Report("code");
  PlaySound(&AudioManager::button);
  Track("code");
  if (DialogController* d = Dialogs()) d->ShowDialog(DialogType::EnterTransferCode, DialogShow::OVER_CURRRENT);
}

void SettingDialog::OnCloseButtonClick() {
  Report("close");
  PlaySound(&AudioManager::close);
  Close();
  Track("close");
}

// ---------------------------------------------------------------------------------------------
// Quit prompt

void QuitDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  if (!mainPanel) return;
  // The listeners hold this handle, not a raw pointer, and look the dialog up at the moment of the
  // press. If it has gone, the press does nothing.
  eng::Handle<QuitDialog> self(this);
  auto attach = [&](const char* name, int& id, void (QuitDialog::*handler)()) {
    // FindInChildren is tried only when Find gives nothing. If there is no such object, or it has
    // no Button, the name is skipped and its id stays as it was.
    eng::GameObject* go = mainPanel->gameObject()->Find(name);
    if (!go) go = mainPanel->gameObject()->FindInChildren(name);
    auto* button = go ? go->GetComponent<eng::ui::Button>() : nullptr;
    if (!button) return;
    // A non-zero id belongs to a listener from an earlier show. Were it left in place, a prompt
    // shown twice would answer one press of yes with two reports, two closes and two quit
    // requests.
    if (id) button->onClick.RemoveListener(id);
    id = button->onClick.AddListener([self, handler] {
      if (QuitDialog* q = self.get()) (q->*handler)();
    });
  };
  attach("YesButton", yesListener_, &QuitDialog::OnYesButtonClick);
  attach("NoButton", noListener_, &QuitDialog::OnNoButtonClick);
}

void QuitDialog::OnYesButtonClick() {
  PlaySound(&AudioManager::button);
  ReportHelper::Quit("yes");
  Close();
  UserBehaviorUtil::TrackUserBehavior("quit_dialog", "yes");
  // Comes last because a replaced quitter may end the process at once; the report, the close and
  // the tracking are made before it.
  FrameActions::QuitApplication();
}

void QuitDialog::OnNoButtonClick() {
  PlaySound(&AudioManager::close);
  ReportHelper::Quit("no");
  Close();
  UserBehaviorUtil::TrackUserBehavior("quit_dialog", "no");
}

void QuitDialog::OnCloseClicked() {
  PlaySound(&AudioManager::close);
  Close();
  UserBehaviorUtil::TrackUserBehavior("quit", "close", true);
}

}  // namespace wf
