#pragma once
// The dialogs of the game's frame:
//   PauseDialog   (from the play screen): music and sound switches, the player's id, home,
//                 level list, settings, language, quit, support mail, share, rate, close;
//   SettingDialog (from the home screen and from pause): the same without the navigation, and
//                 the move of the journey to another phone ("Move to another phone", "I have a
//                 code": dialogs/game/transfer_dialogs.h);
//   QuitDialog    (from the quit buttons of the other two): yes quits, no and close return.
// The switches live in GameOptions (saved at once, obeyed at once by the audio manager).
#include <functional>
#include <string>

#include "dialogs/dialog.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"

namespace wf {

// Platform actions of the frame dialogs that a desktop has no native form of. Tests and the
// platform layer replace them; the defaults are the desktop's.
namespace FrameActions {
// The platform's share sheet with `text` (desktop: the text is logged).
using Sharer = std::function<void(const std::string& text)>;
Sharer SetSharer(Sharer sharer);
void Share(const std::string& text);
// Ends the application (default: the main loop's quit, after which the game shuts down as on
// a window close; every change is already saved).
using Quitter = std::function<void()>;
Quitter SetQuitter(Quitter quitter);
void QuitApplication();
}  // namespace FrameActions

// What the pause and settings dialogs share.
class OptionsDialogBase : public Dialog {
 public:
  // --- set in the template
  eng::GameObject* musicImage = nullptr;  // the two switches
  eng::GameObject* soundImage = nullptr;
  eng::GameObject* musicOn = nullptr;  // their looks (one of each pair shows)
  eng::GameObject* musicOff = nullptr;
  eng::GameObject* soundOn = nullptr;
  eng::GameObject* soundOff = nullptr;
  eng::ui::Text* userIDValue = nullptr;

  void OnMusicButtonClick();
  void OnSoundButtonClick();
  void OnChangeLanguageClick();
  void OnQuitButtonClick();
  void OnContactButtonClick();
  void OnShareButtonClick();
  void OnReviewButtonClick();
  void RedirectForReview();
  virtual void OnCloseButtonClick() = 0;
  bool CanResponseEscape() override;

  // The share text: the product name, two spaces, the store page address.
  static std::string ShareText();

 protected:
  // True for the settings dialog: it reports its buttons to the native layer and the user
  // records.
  virtual bool IsSettings() const = 0;
  void SetUpOnShow();
  void ShowSwitches();
  void Report(const std::string& action, const std::string& label = "");
  void Track(const std::string& click);
};

class PauseDialog : public OptionsDialogBase {
 public:
  bool isInited = false;

  void OnHomeButtonClick();
  void OnChaptersButtonClick();
  void OnSettingButtonClick();
  void OnCloseButtonClick() override;

 protected:
  void OnShow() override;
  bool IsSettings() const override { return false; }
};

class SettingDialog : public OptionsDialogBase {
 public:
  void OnCloseButtonClick() override;
  // Open the transfer dialogs over this one.
  void OnMoveButtonClick();
  void OnHaveCodeButtonClick();

 protected:
  void OnShow() override;
  bool IsSettings() const override { return true; }
};

class QuitDialog : public Dialog {
 public:
  void OnYesButtonClick();
  void OnNoButtonClick();
  void OnCloseClicked();

 protected:
  void OnShow() override;

 private:
  int yesListener_ = 0;
  int noListener_ = 0;
};

}  // namespace wf
