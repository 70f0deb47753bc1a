#pragma once
// One square of the board. It shows a letter of an answer once the level state says that
// letter is shown, pops when revealed, and receives the hint spark's flight.
//
// The cell template (scene data) puts this component on its top object, together with a rect
// transform; under it an image "what" (hidden whenever the letter is set) and a sibling text
// object named "char" that displays the letter. Missing parts are looked up by name (or made,
// for the canvas group) when the cell wakes.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class LevelState;

class Cell : public eng::Component {
 public:
  LevelState* levelState = nullptr;
  int wordIndex = 0;
  int letterIndex = 0;
  eng::ui::Image* what = nullptr;
  eng::ui::Image* shadowImage = nullptr;
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::Text* charText = nullptr;  // the "char" text
  eng::tween::SequencePtr tweener;
  eng::Handle<eng::GameObject> part;  // the hint spark while it flies here
  bool isAnimating = false;
  eng::ui::RectTransform* myRectTransform = nullptr;
  eng::ui::ParticleBurst* system = nullptr;
  eng::ui::ParticleBurst* systemSphere = nullptr;

  // Seconds of the pop: up to 1.2 in 0.35 s, back to 1 in 0.2 s; sparks at 0.3 s.
  static constexpr float kPopUp = 0.35f;
  static constexpr float kPopDown = 0.2f;
  static constexpr float kParticlesAt = 0.3f;
  // The hint flight: 1 s of sequence time, run at 5x speed for its first half.
  static constexpr float kFlight = 1.0f;
  static constexpr float kFlightFastScale = 5.0f;

  // Letter (culture upper case) and visibility from the level state.
  void SetSprite();
  // The pop of a newly revealed cell; ignored while a pop runs.
  void Animate();
  void ShowParticles();
  // Flies a copy of the hint spark from where `hintParticle` is to this cell, then pops it;
  // when `gameFinished`, finishes the level on the board afterwards. `sparkTemplate` builds the
  // copy (null: an empty object is flown).
  void ShowHintAnim(eng::GameObject* hintParticle, const eng::Template& sparkTemplate, bool gameFinished);

  // Whether the "char" text is shown.
  bool IsLetterShown() const;
  // The letter the cell carries (upper case).
  std::u16string Letter() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  bool finishAfterFlight_ = false;  // the hint flying here solved the level
};

// A cell's look: its filled tile (`filled`) shows exactly while its letter (`charObject`) does.
class CellLook : public eng::Component {
 public:
  eng::GameObject* charObject = nullptr;
  eng::GameObject* filled = nullptr;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

}  // namespace wf
