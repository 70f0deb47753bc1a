/*
 * Shows the count of extra words not yet rewarded against a threshold and pays the bonus once it
 * is reached. UpdateView decides collectable and the amount shown, dresses the gift, slider and
 * button to match, and rebuilds the rows from the level state. OnCollectClicked relies on that
 * decision: it has Game pay, reports the amount, sends it on with the gift as starting point, and
 * closes. Below the threshold the same button merely closes.
 */
#include "dialogs/help/extra_word_bonus_dialog.h"

#include <algorithm>
#include <cmath>

#include "content/game_data.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/help/help_sounds.h"
#include "engine/core/log.h"
#include "engine/ui/localized_text.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "play/word_grid.h"

namespace wf {

namespace {

void SetLocalized(eng::ui::Text* text, const std::string& term) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>())
    loc->SetTerm(term);
  else
    text->text = eng::Localization::Translate(term);
}

// With a LocalizedText the value only fills the "num" parameter, so the words around it stay;
// without one the value is the whole text.
void SetNum(eng::ui::Text* text, const std::string& value) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>())
    loc->SetParameter("num", value);
  else
    text->text = value;
}

}  // namespace

void ExtraWordItem::SetWord(const std::u16string& word, bool paid) {
  if (wordText) {
    SetNum(wordText, TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(word)));
    // Items without changeAlignment keep the alignment their template gave them.
    if (changeAlignment)
      wordText->alignment = LanguageUtils::IsRightToLeft() ? eng::render::TextAlign::Right : eng::render::TextAlign::Left;
  }
  // The coin marks a word that has not been paid for yet.
  if (coin) coin->SetActive(!paid);
}

void ExtraWordBonusDialog::OnShow() {
  Dialog::OnShow();
  // A later OnShow of the same object stops here, so the sound and the report do not repeat and
  // the view stays as first built.
  if (isInited) return;
  isInited = true;
  PlayNamedClip(&AudioManager::open);
  PlatformUtils::ReportEvent("extra_panel", "open", "");
  UpdateView();
}

void ExtraWordBonusDialog::UpdateView() {
  const int count = Game::GetAllUnreceivedExtraWordsCount();
  // At least 1, because the count is divided by it below.
  threshold = std::max(1, Game::GetExtraWordThresHold());
  bonusCount = 100;
  collectable = count >= threshold;
  SetNum(countLabel, std::to_string(count) + "/" + std::to_string(threshold));
  if (collectable) {
    SetLocalized(youWillGet, "Collect your reward");
    if (gift) {
      gift->color = giftActive.color;
      gift->sprite = giftActive.sprite;
    }
    if (progressSlider) progressSlider->SetValueWithoutNotify(1);
    // Only full thresholds count: with a threshold of 10, a count of 25 shows 100 * 2 = 200. Below
    // the threshold the figure is the 100 that a first full one brings.
    bonus_ = bonusCount * (count / threshold);
  } else {
    SetLocalized(youWillGet, "You will get");
    if (gift) {
      gift->color = giftInActive.color;
      gift->sprite = giftInActive.sprite;
    }
    if (progressSlider) progressSlider->SetValueWithoutNotify(static_cast<float>(count) / static_cast<float>(threshold));
    bonus_ = bonusCount;
  }
  std::string plus(1, '+');
  plus += VersionUtils::GetLocalizedNumber(std::to_string(bonus_));
  SetNum(bonusTextNumber, plus);
  SetLocalized(collectButtonLabel, collectable ? "Collect" : "Close");

  // A nonzero collectListener_ means the button is already connected; without the test, another
  // UpdateView would make one click run OnCollectClicked twice.
  if (collectButton && !collectListener_) collectListener_ = collectButton->onClick.AddListener([this] { OnCollectClicked(); });

  // The rows: the found extra words of the level, in its order.
  if (!extraWordsContainerRectTransform) return;
  eng::GameObject* container = extraWordsContainerRectTransform->gameObject();
  // Items() returns a list of its own, so taking rows out of the container does not disturb this
  // loop. Each row is detached before it is destroyed, so the container is free of it when the new
  // rows are placed.
  for (ExtraWordItem* old : Items()) {
    old->gameObject()->SetParent(nullptr, false);
    eng::Destroy(old->gameObject());
  }
  if (!itemTemplate) return;
  const LevelState& state = Game::levelState;
  const auto& extras = state.gameLevel.extraWords;
  WordGrid grid(extraWordsContainerRectTransform, itemSize);
  // The words and their solved flags belong together by index, and the shorter list ends the loop.
  for (size_t i = 0; i < extras.size() && i < state.extraSolved.size(); ++i) {
    if (!state.extraSolved[i]) continue;
    eng::GameObject* row = eng::Instantiate(itemTemplate, container);
    auto* item = row ? row->GetComponent<ExtraWordItem>() : nullptr;
    // A copy without an ExtraWordItem is destroyed before it reaches the grid, so it takes up no
    // place there.
    if (!item) {
      if (row) eng::Destroy(row);
      continue;
    }
    // A word without an entry in the paid list counts as unpaid and shows its coin.
    const bool paid = i < state.gotCoinsAlreadyExtras.size() && state.gotCoinsAlreadyExtras[i];
    item->SetWord(Game::WrittenWord(extras[i]), paid);
    grid.Place(row);
  }
  // A container stretched across keeps its width; its height follows the rows when it is not
  // stretched vertically.
  grid.FitHeight();
  if (emptyNote) emptyNote->SetActive(Items().empty());
}

std::vector<ExtraWordItem*> ExtraWordBonusDialog::Items() const {
  std::vector<ExtraWordItem*> out;
  if (!extraWordsContainerRectTransform) return out;
  // Rows already on their way out are skipped, so the list holds only those that stay.
  for (const auto& child : extraWordsContainerRectTransform->gameObject()->children())
    if (auto* item = child->GetComponent<ExtraWordItem>(); item && !child->IsDestroying()) out.push_back(item);
  return out;
}

void ExtraWordBonusDialog::OnCollectClicked() {
  PlayNamedClip(&AudioManager::close);
  if (collectable && !collected_) {
    // The count and the diamonds are saved together before anything is shown; the play screen
    // flies what was paid from the gift to its counter.
    const int paid = Game::CollectExtraWordBonus();
    // Set only when something was paid: a second click then cannot collect again, while a failed
    // save does not use up the reward.
    collected_ = paid > 0;
    if (paid > 0) {
      ReportHelper::ExtraWordsCollect("yes");
      ReportHelper::BalanceChange("bonus_reward", paid);
      eng::ui::RectTransform* from = gift ? eng::ui::RectOf(gift->gameObject()) : nullptr;
      Reg::EventDispatcher().DispatchEvent(AppEventOf<int, eng::ui::RectTransform*>(events::kAddExtraWordBonus, paid, from));
    } else {
      eng::log::Error("The extra-word bonus could not be saved; the count stays as it was");
    }
  }
  Close();
}

void ExtraWordBonusDialog::OnGiftClicked() {
  // Below the threshold a tap on the gift does nothing, whereas the collect button would close the
  // dialog.
  if (collectable) OnCollectClicked();
}

void ExtraWordBonusDialog::OnCloseClicked() {
  PlayNamedClip(&AudioManager::close);
  PlatformUtils::ReportEvent("extra_panel", "close", "");
  ReportHelper::ExtraWordsCollect("no");
  Close();
}

// The listener holds a plain pointer to this dialog, so it must be gone before the dialog is. Both
// DoClose and OnDestroy call this; the zeroed id makes the second call harmless.
void ExtraWordBonusDialog::RemoveButtonListeners() {
  if (collectButton && collectListener_) collectButton->onClick.RemoveListener(collectListener_);
  collectListener_ = 0;
}

void ExtraWordBonusDialog::DoClose() {
  RemoveButtonListeners();
  Dialog::DoClose();
}

void ExtraWordBonusDialog::OnDestroy() {
  RemoveButtonListeners();
  Dialog::OnDestroy();
}

}  // namespace wf
