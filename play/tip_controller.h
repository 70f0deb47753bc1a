#pragma once
// Short tips over the board ("You already found this word", ...). A tip is a localisation
// term: the player sees its translation, or the term itself where there is none.
#include <string>

#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

class TipController : public eng::Component {
 public:
  // The tip layer of the play screen; null when there is none (tips are then only logged).
  static TipController* instance;

  eng::GameObject* tipContainer = nullptr;  // null: this object
  // Builds one tip; its top object (or a child) carries the Text that shows the message.
  // Null: a plain rounded panel with a text is drawn.
  eng::Template tipTemplate;
  eng::tween::SequencePtr tweener;
  eng::Handle<eng::GameObject> tip;  // the tip on screen

  // A tip fades in, stays, fades out and goes: 1.7 s on screen.
  static constexpr float kFadeIn = 0.2f;
  static constexpr float kHold = 1.0f;
  static constexpr float kFadeOut = 0.5f;

  // Logs the term and shows its translation for 1.7 s (replacing a tip on screen).
  static void ShowTip(std::string term);
  // Takes the tip on screen away at once (a new level starts).
  void HideTip();
  // The last term shown, and how many tips were asked for since the start (for the tests).
  static const std::string& LastTip();
  static int TipCount();
  static void ResetHistory();

  // Told once per run when the preference store cannot save (it runs in memory, or a change
  // could not be written and waits to be tried again).
  static constexpr const char* kCannotSaveTip = "Progress cannot be saved";
  void Update() override;

  TipController();
  ~TipController() override;

 private:
  void Present(const std::string& term);
};

}  // namespace wf
