#pragma once
// The parameters of the dictionary, language and free-hint dialogs. Whoever opens one of these
// dialogs builds its record here; the dialogs themselves live with their features (play/).
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_param.h"

namespace wf {

// A found word handed to the dictionary dialog; callers leave Definition empty and the dialog
// looks the definition up itself.
struct WordDefinition {
  std::u16string Word;
  std::u16string Definition;
};

// The dictionary dialog's parameter: the words it pages through, newest first. Open it with
// DialogType::DictionaryDialog and DialogShow::OVER_CURRRENT.
class DictionaryDialogParam : public IDialogParam {
 public:
  DictionaryDialogParam() = default;
  explicit DictionaryDialogParam(std::vector<WordDefinition> words) : Words(std::move(words)) {}
  std::vector<WordDefinition> Words;
};

// The dictionary dialog's parameter for a list of found words (Game::wordsForDict).
inline std::shared_ptr<DictionaryDialogParam> MakeDictionaryParam(const std::vector<std::u16string>& words) {
  auto param = std::make_shared<DictionaryDialogParam>();
  for (const auto& w : words) param->Words.push_back(WordDefinition{w, u""});
  return param;
}

// The language dialog's parameter: true on the first run (no close button, a play button
// that goes on to the play scene). Open it with DialogType::LanguageDialog and
// DialogShow::REPLACE_CURRENT.
class LanguageUtilsDialogParam : public IDialogParam {
 public:
  explicit LanguageUtilsDialogParam(bool firstTime = false) : isShowingForTheFirstTime(firstTime) {}
  bool isShowingForTheFirstTime = false;
  // The first run's choice is made (the dialog has closed): what comes next, handed back to
  // whoever opened it (the home screen goes to the play screen through the screen loader).
  std::function<void()> onFirstChoice;
};

// The collect dialog after a rewarded video: the diamonds it pays on every way out.
class FreeHintCollectDialogParam : public IDialogParam {
 public:
  explicit FreeHintCollectDialogParam(int bonus = 0) : DiamondsBonus(bonus) {}
  int DiamondsBonus = 0;
};

}  // namespace wf
