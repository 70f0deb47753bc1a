/*
 * Runs the offer of a hint in return for a rewarded video, from the tap on the button to the
 * payment of diamonds. The tap leads to the explanatory dialog until a stored preference switches
 * it off, and after that straight to the video. The dialog's watch button takes the same last
 * steps as the direct path: send the hide event, then show a video if one is ready. The collect
 * dialog pays through an event and does not touch the diamond balance itself.
 */
#include "dialogs/help/free_hint.h"

#include "content/player_prefs.h"
#include "core/ads_status.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/help_sounds.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"

namespace wf {

namespace FreeHint {

namespace {
void ShowVideoIfReady() {
  // Readiness is asked again at the moment of showing, because the video may have gone since the
  // button or the dialog appeared.
  if (IsVideoReady()) AdsStatus::ShowVideo();
}
}  // namespace

bool IsVideoReady() { return AdsStatus::IsVideoReady(); }
bool IsNotShowHintDialog() { return CPlayerPrefs::GetInt(PrefKeys::NOT_SHOW_HINT_DIALOG, 0) != 0; }
void SetNotShowHintDialog() { CPlayerPrefs::SetInt(PrefKeys::NOT_SHOW_HINT_DIALOG, 1); }

}  // namespace FreeHint

void FreeHintButton::OnFreeHintButtonClick() {
  if (!FreeHint::IsNotShowHintDialog()) {
    // The tap ends here even without a dialog controller, so on this path nothing is reported and
    // no video starts.
    if (DialogController* d = DialogController::Instance())
      d->ShowDialog(DialogType::FreeHintDialog, DialogShow::REPLACE_CURRENT);
    return;
  }
  ReportHelper::NewFreeHint("click_hint_ad");
  Reg::EventDispatcher().DispatchEvent(events::kHideFreeHint);
  FreeHint::ShowVideoIfReady();
}

void FreeHintDialog::OnShow() {
  Dialog::OnShow();
  ReportHelper::NewFreeHint("open");
  PlayNamedClip(&AudioManager::open);
  // Listeners are added on the first show only; a second set would make one tap run the handler
  // twice.
  if (connected_ || !panel) return;
  connected_ = true;
  eng::GameObject* bg = panel->Find("BgImage");
  if (!bg) return;
  eng::Handle<FreeHintDialog> self(this);
  if (eng::GameObject* watch = bg->FindInChildren("WatchVideoButton"))
    if (auto* b = watch->GetComponent<eng::ui::Button>())
      b->onClick.AddListener([self] {
        if (FreeHintDialog* d = self.get()) d->OnWatchButtonClick();
      });
  if (eng::GameObject* close = bg->FindInChildren("CloseButton"))
    if (auto* b = close->GetComponent<eng::ui::Button>())
      b->onClick.AddListener([self] {
        if (FreeHintDialog* d = self.get()) d->OnCloseButtonClick();
      });
}

void FreeHintDialog::OnCheckClick() {
  if (reminderCheckImage) reminderCheckImage->SetActive(!reminderCheckImage->activeSelf());
}

void FreeHintDialog::OnWatchButtonClick() {
  ReportHelper::NewFreeHint("watch");
  PlayNamedClip(&AudioManager::button);
  Close();
  Reg::EventDispatcher().DispatchEvent(events::kHideFreeHint);
  // The tick counts only on this way out: closing the dialog with the box ticked leaves the
  // preference unset.
  if (reminderCheckImage && reminderCheckImage->activeSelf()) FreeHint::SetNotShowHintDialog();
  FreeHint::ShowVideoIfReady();
}

void FreeHintDialog::OnCloseButtonClick() {
  ReportHelper::NewFreeHint("close");
  PlayNamedClip(&AudioManager::close);
  Close();
}

void FreeHintCollectDialog::OnShow() {
  Dialog::OnShow();
  currentParam = DialogParamAs<FreeHintCollectDialogParam>(dialogParam());
  if (!currentParam) currentParam = std::make_shared<FreeHintCollectDialogParam>();
  if (initCountText) {
    // A bonus of 25 reads "+25", and the fallback record reads "+0".
    std::string text(1, '+');
    text += std::to_string(currentParam->DiamondsBonus);
    initCountText->text = text;
  }
  if (connected_ || !mainPanel) return;
  connected_ = true;
  if (eng::GameObject* collect = mainPanel->gameObject()->FindInChildren("CollectButton"))
    if (auto* b = collect->GetComponent<eng::ui::Button>()) {
      eng::Handle<FreeHintCollectDialog> self(this);
      b->onClick.AddListener([self] {
        if (FreeHintCollectDialog* d = self.get()) d->OnCollectButtonClick();
      });
    }
}

void FreeHintCollectDialog::CollectAndClose() {
  // Paid once, however many ways out are pressed in the same frame.
  if (!paid_ && currentParam) {
    // Set before the event goes out, so a listener that leads back here cannot cause a second
    // payment.
    paid_ = true;
    Reg::EventDispatcher().DispatchEventWith(events::kAddSomeRewards, currentParam->DiamondsBonus);
  }
  Close();
}

}  // namespace wf
