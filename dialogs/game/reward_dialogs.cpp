#include "dialogs/game/reward_dialogs.h"

#include <string>

#include "content/languages.h"
#include "content/progress.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"
#include "engine/ui/localized_text.h"
#include "platform/platform_utils.h"
#include "server_client/server_utils.h"

namespace wf {

namespace {

// Takes a pointer to member, so callers can name a clip without having the manager; with no
// manager nothing plays.
void PlaySound(const AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}

// A localized text gets the value as its "num" parameter and so keeps its wording; a plain text is
// replaced whole.
void ShowAmount(eng::ui::Text* text, const std::string& value) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>())
    loc->SetParameter("num", value);
  else
    text->text = value;
}

void SetTerm(eng::ui::Text* text, const std::string& term, eng::LocalizationParams params = {}) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>()) {
    loc->SetParameters(std::move(params));
    loc->SetTerm(term);
  } else {
    text->text = eng::Localization::Translate(term, params);
  }
}

void SendRewards(int diamonds) { Reg::EventDispatcher().DispatchEventWith(events::kAddSomeRewards, diamonds); }

}  // namespace

// --- log-in reward ------------------------------------------------------------------------------

void LoginRewardDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  currentParam = DialogParamAs<LoginRewardDialogParam>(dialogParam());
  // The amount follows the hint price, whatever the parameter says.
  const int cost = Game::GetHintCost();
  // Integer division throughout: a hint cost of 100 gives 25 plus a random extra from Range(0,
  // 10), and a cost below 4 gives 0.
  rewardNum = cost / 4 + eng::Random::Range(0, cost / 10);
  ShowAmount(initCountText, std::string("+").append(std::to_string(rewardNum)));
  PlatformUtils::recordLoginRewardShown();
}

void LoginRewardDialog::Reward() {
  if (rewarded_) return;  // both buttons in one frame
  rewarded_ = true;
  // The day's mark and the diamonds (credited by the screen's controller as the event arrives)
  // are saved as one step.
  eng::Prefs::Transaction tx;
  // Both calls must stay between opening tx and Commit, or the mark and the diamonds could be
  // saved separately.
  Game::SetRewardedToday();
  SendRewards(rewardNum);
  if (!tx.Commit()) eng::log::Error("The log-in reward could not be saved; it is offered again");
}

void LoginRewardDialog::OnClaimButtonClick() {
  Reward();
  closeAndCleanUp();
}

void LoginRewardDialog::OnCloseButtonClick() {
  PlaySound(&AudioManager::close);
  Reward();
  closeAndCleanUp();
}

// Closing takes the dialog off the stack, which is what the screens' daily check asks.
void LoginRewardDialog::closeAndCleanUp() { Close(); }

// --- lucky reward -------------------------------------------------------------------------------

void LuckyRewardDialog::OnShow() {
  Dialog::OnShow();
  PlaySound(&AudioManager::open);
  currentParam = DialogParamAs<LuckyRewardDialogParam>(dialogParam());
  if (!currentParam) {
    // Nothing to give: the dialog goes away without paying anything.
    eng::log::Error("LuckyRewardDialog shown without its LuckyRewardDialogParam");
    rewardNum = 0;
    rewarded_ = true;
    Close();
    return;
  }
  rewardNum = currentParam->normalDiamond;
  ShowAmount(initCountText, std::to_string(rewardNum));
  const auto& words = currentParam->words;
  SetTerm(titleText, words.empty() ? "Lucky Reward" : "Thank you!");
  if (words.empty()) {
    SetTerm(messageText, "You got free diamonds!");
  } else {
    // Arabic and Persian list with their own comma.
    const std::string comma = LanguageUtils::IsRightToLeft() ? "\u060C " : ", ";
    std::string list;
    for (const auto& w : words) list += (list.empty() ? "" : comma) + w;
    SetTerm(messageText, words.size() == 1 ? "Your word {[word]} is in the game now" : "Your words {[word]} are in the game now",
            {{"word", list}});
  }
  PlatformUtils::recordLoginRewardShown();
}

void LuckyRewardDialog::Reward() {
  if (rewarded_) return;
  rewarded_ = true;
  // The grants' paid mark and their diamonds (credited as the event arrives) are saved as one
  // step; the claim goes to the server once that step is saved. Closed without a reward (the
  // back key), the grants stay and are offered again.
  eng::Prefs::Transaction tx;
  ServerUtils::MarkShownGrantsPaid();
  SendRewards(rewardNum);
  if (!tx.Commit()) {
    eng::log::Error("The lucky reward could not be saved; it is offered again");
    return;
  }
  ServerUtils::CoinsClaimed();
}

void LuckyRewardDialog::OnClaimButtonClick() {
  // Reward still uses this object's fields after Close, so the dialog must outlive that call;
  // Destroy, for one, only takes effect at the end of the frame.
  Close();
  Reward();
}

void LuckyRewardDialog::OnCloseButtonClick() {
  PlaySound(&AudioManager::close);
  Close();
  Reward();
}

void LuckyRewardDialog::closeAndCleanUp() { Close(); }

}  // namespace wf
