/*
 * Pages through the words of the parameter, with index as the one place that says which word
 * shows. OnShow resets it and leaves the first drawing to a routine, which reads the dictionary
 * before AdjustWordUI asks for a definition. Each drawing then schedules a second step that fits
 * the scrolled content to the new text.
 */
#include "dialogs/help/dictionary_dialog.h"

#include "content/dictionary.h"
#include "content/game_data.h"
#include "content/text_utils.h"
#include "core/audio_manager.h"
#include "engine/services/localization.h"
#include "core/timer.h"
#include "engine/core/routine.h"
#include "play/decorations.h"

namespace wf {

namespace {
void Play(AudioClip AudioManager::*clip) {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->*clip);
}
}  // namespace

void DictionaryDialog::OnShow() {
  Dialog::OnShow();
  Play(&AudioManager::open);
  dialogContext = DialogParamAs<DictionaryDialogParam>(dialogParam());
  // An empty parameter stands in for a missing one; AdjustWordUI then returns at its range test
  // and draws nothing.
  if (!dialogContext) dialogContext = std::make_shared<DictionaryDialogParam>();
  index = 0;
  const int count = static_cast<int>(dialogContext->Words.size());
  const bool single = count == 1;
  if (prevButton) prevButton->gameObject()->SetActive(!single);
  if (nextButton) nextButton->gameObject()->SetActive(!single);
  if (progressGroup) progressGroup->gameObject()->SetActive(!single);
  // grown_ lets the area grow once only, however often the same dialog object is shown.
  if (single && definitionTransform && !grown_) {
    grown_ = true;
    eng::Vec2 size = definitionTransform->sizeDelta();
    definitionTransform->SetSizeDelta({size.x, size.y + kSingleWordGrowth});
  }
  if (progressGroup) progressGroup->InitDotCount(count);
  wordShown_ = false;
  // The dialog is passed as an argument, not captured: the routine keeps its parameters across
  // co_await, while captures would die with the temporary lambda.
  StartRoutine([](DictionaryDialog* self) -> eng::Routine {
    co_await eng::EndOfFrame{};
    Game::ReadDefDict();
    self->AdjustWordUI();
    self->wordShown_ = true;
  }(this));
}

void DictionaryDialog::AdjustWordUI() {
  if (!dialogContext || index < 0 || index >= static_cast<int>(dialogContext->Words.size())) return;
  const std::string word = TextUtils::Utf16ToUtf8(dialogContext->Words[static_cast<size_t>(index)].Word);
  if (titleText) titleText->text = Game::WrittenWord(word);
  if (wordText) wordText->text = eng::Localization::Translate("Definitions of {[word]}", {{"word", Game::GetBaseWord(word)}});
  if (definitionText) {
    // A word without an entry says so in the game's language.
    const std::string page = Game::GetWordDefintion(word);
    definitionText->text = page == Game::kNoDefinition ? eng::Localization::Translate(page) : page;
  }
  eng::Handle<DictionaryDialog> self(this);
  Timer::Schedule(
      0,
      [self] {
        DictionaryDialog* d = self.get();
        if (!d || !d->contentTransform) return;
        // The content is 30 units plus both texts: a 40 high heading over a 500 high page gives
        // 570.
        float h = 30;
        if (d->wordText) h += d->wordText->rectTransform()->rect().height;
        if (d->definitionText) h += d->definitionText->preferredHeight();
        const eng::Vec2 size = d->contentTransform->sizeDelta();
        d->contentTransform->SetSizeDelta({size.x, h});
        // A new word starts at the top of its page, and stopping the scroll keeps leftover
        // movement from carrying it away.
        d->contentTransform->SetAnchoredPosition({0, 0});
        if (d->scrollRect) d->scrollRect->StopMovement();
      },
      this);
  if (progressGroup && progressGroup->gameObject()->activeSelf()) progressGroup->SetIndex(index);
}

void DictionaryDialog::Step(int delta) {
  Play(&AudioManager::button);
  if (!dialogContext || dialogContext->Words.empty()) return;
  const int n = static_cast<int>(dialogContext->Words.size());
  // The remainder of a negative number is negative in C++, hence the added n: of three words, back
  // from 0 gives -1, then 2, and forward from 2 gives 0.
  index = ((index + delta) % n + n) % n;
  AdjustWordUI();
}

void DictionaryDialog::OnPrevClicked() { Step(-1); }
void DictionaryDialog::OnNextClicked() { Step(+1); }

void DictionaryDialog::OnCloseClicked() {
  Play(&AudioManager::close);
  Close();
}

}  // namespace wf
