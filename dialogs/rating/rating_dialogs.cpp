/*
 * Asks the player for an opinion in three dialogs and records the outcome. In the star dialog a
 * tap sets index_, from which the painting and the reports are derived; the fifth star hands over
 * to the submit dialog, which can open the review page. The preference prompt takes one answer,
 * sends it to the server and swaps its panel for a tip whose tween sequence closes the dialog at
 * the end. Apart from the stars, the buttons do nothing once their dialog is no longer showing.
 */
#include "dialogs/rating/rating_dialogs.h"

#include <utility>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "server_client/server_utils.h"

namespace wf {

namespace tw = eng::tween;

namespace FeedbackUtils {
void Like(const std::string& levelId) { PlatformUtils::ReportEvent("feedback", levelId, "like"); }
}  // namespace FeedbackUtils

namespace {

void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

void ShowPart(eng::Component* c, bool active) {
  if (c) c->gameObject()->SetActive(active);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The star dialog

void RateUsDialog::OnShow() {
  Dialog::OnShow();
  // The stars are bound again on every show.
  for (int i = 0; i < kStars; ++i) {
    eng::ui::Button* star = stars[static_cast<std::size_t>(i)];
    if (!star) continue;
    // Dropping the listener of the last show keeps one per star; otherwise a tap would run the
    // handler once for every show so far.
    star->onClick.RemoveListener(starListeners_[static_cast<std::size_t>(i)]);
    eng::Handle<RateUsDialog> self(this);
    starListeners_[static_cast<std::size_t>(i)] = star->onClick.AddListener([self, i] {
      if (self) self->StarButtonClicked(i);
    });
  }
  // A star chosen earlier survives a new show, and the two buttons then stay as they were.
  if (index_ < 0) {
    ShowPart(submitButton, false);
    ShowPart(noThanksButton, false);
  }
  PaintStars();
}

void RateUsDialog::PaintStars() {
  // With index_ at 2 the stars 0 to 2 are yellow and 3 and 4 grey; at -1 all are grey.
  for (int i = 0; i < kStars; ++i)
    if (eng::ui::Graphic* g = starImages[static_cast<std::size_t>(i)]) g->color = i <= index_ ? yellowStar : greyStar;
}

void RateUsDialog::StarButtonClicked(int index) {
  if (index < 0 || index >= kStars) return;
  index_ = index;
  PaintStars();
  if (index == kStars - 1) {
    // DoSetRatingAfterChoosing5Star decides whether the tap alone counts as a rating; otherwise
    // DidRate waits for the submit button of the next dialog.
    if (Game::DoSetRatingAfterChoosing5Star()) Game::SetDidRate(true);
    if (DialogController* dialogs = DialogController::Instance())
      dialogs->ShowDialog(DialogType::RateUsSubmit, DialogShow::REPLACE_CURRENT);
    return;
  }
  ShowPart(submitButton, true);
  ShowPart(noThanksButton, true);
  if (container) {
    const float width = mainPanel ? mainPanel->size().x : container->size().x;
    // The height is a fixed value, not an increment, so choosing another star does not grow the
    // panel further.
    container->SetSizeDelta({width, kGrownHeight});
  }
}

void RateUsDialog::Report(const std::string& event) {
  // index_ counts from 0, so the third star is sent as 3, and closing with no star chosen is sent
  // as 0.
  ReportHelper::SendEvent(event, {{"numStars", index_ + 1}});
}

// Unlike "no thanks" and submit, closing leaves DidRate alone, so the player can be asked again.
void RateUsDialog::OnCloseClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::close);
  Close();
  Report("CloseRateUsDialog");
}

void RateUsDialog::OnNoThanksClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::button);
  Game::SetDidRate(true);
  Close();
  Report("NoThanksRateUsDialog");
}

void RateUsDialog::OnSubmitButtonClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::button);
  Close();
  PlaySound(&AudioManager::button);
  Game::SetDidRate(true);
  Report("SubmitRateUsDialog");
}

// ---------------------------------------------------------------------------------------------
// The five-star dialog

void RateUsSubmitDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  if (rate) {
    if (auto* loc = rate->GetComponent<eng::ui::LocalizedText>())
      loc->SetTerm("Rate 5 stars in Google Play");
    else
      rate->text = "Rate 5 stars in Google Play";
  }
}

void RateUsSubmitDialog::OnCloseClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::close);
  Close();
  ReportHelper::SendEvent("Close5Stars");
}

void RateUsSubmitDialog::OnNoThanksClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::button);
  Close();
  ReportHelper::SendEvent("NoThanks5Stars");
}

void RateUsSubmitDialog::OnSubmitButtonClicked() {
  if (!IsShowing()) return;
  // Saved before the review page opens, so the rating counts whatever the player does there.
  Game::SetDidRate(true);
  PlaySound(&AudioManager::button);
  Close();
  ReportHelper::SendEvent("Submit5Stars");
  MiscUtils::OpenURL(MiscUtils::GetReviewURL());
}

// ---------------------------------------------------------------------------------------------
// The preference prompt

void PreferDialog::OnShow() {
  Dialog::OnShow();
  currentParam = DialogParamAs<PreferDialogParam>(dialogParam());
  if (!currentParam) currentParam = std::make_shared<PreferDialogParam>("Main");
}

void PreferDialog::Answer(const std::string& value) {
  // One answer per dialog: the panel is gone once the tip shows.
  if (!IsShowing() || !answer_.empty()) return;
  answer_ = value;
  ServerUtils::SendPrefer(value);
  PlaySound(&AudioManager::button);
  // A like names the level only when one is loaded: at ordinal 12 it reports "12", and at 0
  // nothing.
  if (value == "like" && Game::hasGameData && Game::currentLevelOrdinal > 0)
    FeedbackUtils::Like(std::to_string(Game::currentLevelOrdinal));
  ShowTip(kThanks);
  UserBehaviorUtil::TrackUserBehavior("feedback", value);
}

void PreferDialog::OnLikeClicked() { Answer("like"); }
void PreferDialog::OnDislikeClicked() { Answer("dislike"); }

void PreferDialog::OnCloseClicked() {
  if (!IsShowing()) return;
  PlaySound(&AudioManager::close);
  Close();
  UserBehaviorUtil::TrackUserBehavior("feedback", "close");
}

void PreferDialog::ShowTip(const std::string& message) {
  // An earlier tip and its sequence go first, so its ending cannot close the dialog under the new
  // one.
  if (tweener) tweener->Kill();
  tweener.reset();
  if (tip) eng::Destroy(tip);
  tip = nullptr;
  if (mainPanel) mainPanel->gameObject()->SetActive(false);

  eng::GameObject* parent = tipContainer ? tipContainer->gameObject() : gameObject();
  tip = tipTemplate ? eng::Instantiate(tipTemplate, parent) : nullptr;
  eng::Handle<PreferDialog> self(this);
  tweener = tw::Sequence::Create();
  tweener->SetLink(eng::ObjectHandle(gameObject()));
  if (tip) {
    tip->SetActive(true);
    if (auto* loc = tip->GetComponentInChildren<eng::ui::LocalizedText>()) loc->SetTerm(message);
    if (auto* group = tip->GetComponent<eng::ui::CanvasGroup>()) {
      group->alpha = 0;
      tweener->Append(eng::ui::tweens::Fade(group, 1, kTipIn));
      tweener->AppendInterval(kTipStay);
      tweener->Append(eng::ui::tweens::Fade(group, 0, kTipOut));
    }
  }
  // A missing tip or CanvasGroup leaves the sequence empty; the interval of 0.2 + 1.0 + 0.5 = 1.7
  // seconds then keeps the automatic closing alive.
  if (tweener->Duration() <= 0) tweener->AppendInterval(kTipIn + kTipStay + kTipOut);
  tweener->OnComplete([self] {
    PreferDialog* me = self.get();
    if (!me) return;
    if (me->tip) eng::Destroy(me->tip);
    me->tip = nullptr;
    // Released before Close, so that DoClose finds no sequence to kill while this callback of it
    // is running.
    me->tweener.reset();
    me->Close();
  });
}

void PreferDialog::DoClose() {
  if (tweener) tweener->Kill();
  tweener.reset();
  Dialog::DoClose();
}

}  // namespace wf
