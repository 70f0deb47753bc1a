#pragma once
// The language chooser, and two small text components that follow the game language.
//
// LanguageDialog shows the seven languages (the device's first, then English, then the rest in
// their usual order) with the current one ticked. On the first run (LanguageUtilsDialogParam
// with isShowingForTheFirstTime) it has a play button instead of a close button, cannot be
// closed otherwise, and hands the choice back (the parameter's onFirstChoice: the home screen
// goes on to the play screen through the screen loader). Choosing another language switches at once:
// the interface texts are translated again, the content, unlocked level and level state of the
// new language are read (each language keeps its own saved level state, so coming back to a
// language finds its level as it was left), and the bus event below tells the screens (the play
// screen sets its level up again).
//
// ChangeGameLanguage sends events::kGameLanguageChanged (core/events.h), record
// AppEventOf<std::string, std::string> (first = the old code, second = the new code), once the
// new language's content and progress are loaded. Screens that show
// language-dependent content listen to it and refresh:
//   bus.AddEventListener(events::kGameLanguageChanged, this, &HomeController::OnLanguageChanged);
//   void HomeController::OnLanguageChanged(wf::AppEventOf<std::string, std::string>& e);
//
// Template wiring: languagePanel (holds the buttons "0" ... "6", each with "content" ->
// "Text" and "tick"), closeButton, playButton, innerBg, and the button looks.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "dialogs/dialog.h"
#include "dialogs/help/help_dialog_params.h"
#include "engine/ui/widgets.h"

namespace wf {

// Switches the game to `lang` (one of the seven codes) now: selected language, translations,
// content and progress of that language, the language event (the play screen's level follows it)
// and the "LanguageChanged" analytics event. Returns false (and keeps the old language) when the
// language's built-in content cannot be used, or when it is already the game language.
bool ChangeGameLanguage(const std::string& lang);

class LanguageDialog : public Dialog {
 public:
  // A look of a language button.
  struct ButtonLook {
    eng::Color color = eng::Color::White();
    eng::Color textColor = eng::Color::Black();
  };
  static constexpr float kInnerGrowth = 100;

  std::array<std::string, 7> langsOrder;
  bool isInited = false;
  ButtonLook languageButtonNormal, languageButtonSelected;
  std::string enFont = "NotoSans";
  std::shared_ptr<LanguageUtilsDialogParam> currentParam;
  eng::ui::Button* closeButton = nullptr;
  eng::ui::Button* playButton = nullptr;
  eng::ui::RectTransform* innerBg = nullptr;
  eng::GameObject* languagePanel = nullptr;

  // Tests: replaces the parameter's onFirstChoice when set.
  static inline std::function<void()> goToPlayScene;

  LanguageDialog();
  // The button order for a device language: equal codes are equal, the device's first, then
  // "en", the others in their order in `current`.
  static std::array<std::string, 7> SortedOrder(const std::array<std::string, 7>& current, const std::string& device);
  void SetUI();
  void OnCloseButtonClick();
  // A language button (named by its position) or the play button.
  void OnLanguageChoosen(eng::GameObject* button);
  bool firstTime() const { return currentParam && currentParam->isShowingForTheFirstTime; }
  // On the first run the player has to choose: the back key neither closes the dialog nor
  // quits the game. Later it closes the dialog as usual.
  bool HoldsBackKey() override;

 protected:
  void OnShow() override;
};

// A text set from a term once its object starts, with the game language's font.
class MyLocalize : public eng::Component {
 public:
  std::string term;
  eng::Color color = eng::Color::Black();
  eng::ui::Text* text = nullptr;  // the Text on the same object when unset

  void Start() override;
  void UpdateText(const std::string& value);

 private:
  eng::ui::Text* Target();
};

// Bold text in right-to-left languages, normal otherwise (checked every frame).
class RemoveBold : public eng::Component {
 public:
  eng::ui::Text* text = nullptr;
  void Update() override;
};

}  // namespace wf
