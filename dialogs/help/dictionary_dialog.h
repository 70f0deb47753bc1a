#pragma once
// The dictionary dialog: pages through the found words it was opened with (a
// DictionaryDialogParam, newest first) and shows for each its head word and its numbered senses
// in a scrolling area. The dictionary of the game language is read the first time the dialog
// opens in that language, at the end of the frame in which it was shown.
//
// Template wiring: titleText (the word), wordText ("Definitions of <head word>" in the game's language),
// definitionText (the page; rich text), contentTransform (the scrolled content, pivot at its
// top), definitionTransform (the visible area around the page; 160 units taller when there is
// only one word), scrollRect, prevButton, nextButton, progressGroup (the page dots) and a close
// button that calls OnCloseClicked.
#include <memory>

#include "dialogs/dialog.h"
#include "dialogs/help/help_dialog_params.h"
#include "engine/ui/widgets.h"

namespace wf {

class ProgressDotGroup;

class DictionaryDialog : public Dialog {
 public:
  static constexpr float kSingleWordGrowth = 160;

  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* wordText = nullptr;
  eng::ui::Text* definitionText = nullptr;
  eng::ui::RectTransform* contentTransform = nullptr;
  eng::ui::RectTransform* definitionTransform = nullptr;
  eng::ui::ScrollRect* scrollRect = nullptr;
  eng::ui::Button* prevButton = nullptr;
  eng::ui::Button* nextButton = nullptr;
  ProgressDotGroup* progressGroup = nullptr;

  std::shared_ptr<DictionaryDialogParam> dialogContext;
  int index = 0;  // the word shown

  // Shows the word at `index`.
  void AdjustWordUI();
  void OnPrevClicked();
  void OnNextClicked();
  void OnCloseClicked();

  // Whether the first word has been shown (the dictionary was read at the end of the frame
  // the dialog opened in).
  bool wordShown() const { return wordShown_; }

 protected:
  void OnShow() override;

 private:
  void Step(int delta);
  bool grown_ = false;
  bool wordShown_ = false;
};

}  // namespace wf
