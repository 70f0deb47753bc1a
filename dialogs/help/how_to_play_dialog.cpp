/*
 * Fades the help panel in when it is shown and, on the close button, reports the event, plays a
 * sound and closes.
 */
#include "dialogs/help/how_to_play_dialog.h"

#include "dialogs/help/help_sounds.h"
#include "engine/core/scene.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"

namespace wf {

void HowToPlayDialog::OnShow() {
  Dialog::OnShow();
  if (eng::ui::CanvasGroup* group = fadeGroup ? fadeGroup : canvasGroup) {
    // The fade starts from zero on each show, so a panel shown again does not keep the full
    // opacity of last time.
    group->alpha = 0;
    auto fade = eng::ui::tweens::Fade(group, 1, duration);
    fade->SetUpdate(true).SetLink(eng::ObjectHandle(gameObject()));
  }
  PlayNamedClip(&AudioManager::open);
}

void HowToPlayDialog::OnCloseButtonClick() {
  PlatformUtils::ReportEvent("HowToPlayDialog", "close", "");
  PlayNamedClip(&AudioManager::close);
  Close();
  UserBehaviorUtil::TrackUserBehavior("setting", "close", false);
}

bool HowToPlayDialog::CanResponseEscape() { return !eng::SceneManager::IsLoading(); }

}  // namespace wf
