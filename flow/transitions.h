#pragma once
// Overlay transitions that cover a change inside one screen. The blind: a row of tall slats
// that turn from edge-on to face-on to hide the screen, and back to show it again. The play
// screen moves from one level to the next behind it:
//
//   TransitionBase* t = TransController::Instance()->OnTransition(TransitionType::Blind);
//   t->OnEnterCallback = [](TransitionBase* t) { /* lay the next level out */ t->OnExit(); };
//   t->OnExitCallback = [](TransitionBase* t) { t->DestroySelf(); };
//
// TransController is also the default host of Timer::Schedule.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/component_singleton.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

enum class TransitionType : std::int32_t { Blind = 0 };

class TransitionBase : public eng::Component {
 public:
  std::function<void(TransitionBase*)> OnEnterCallback;
  std::function<void(TransitionBase*)> OnExitCallback;
  eng::tween::SequencePtr tweener;

  virtual void Initialize() {}
  // Closing over the screen / opening again.
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
  virtual void OnEnterComplete();
  virtual void OnExitComplete();

  void KillTween();
  void DestroySelf();
  void SetActive(bool active);

  // Its canvas draws on the layer "Transition", over the screen and its dialogs.
  void Start() override;
  void OnDestroy() override;
};

class BlindTransition : public TransitionBase {
 public:
  static constexpr float kSlatTurn = 0.5f;     // seconds of one slat's turn
  static constexpr float kSlatStagger = 0.02f;  // between the starts of two slats
  static constexpr float kExtraLength = 800;    // added to the container's diagonal

  // --- scene wiring
  eng::ui::RectTransform* container = nullptr;  // nullptr: the overlay's own rectangle
  float cellSize = 200;
  float rotation = 0;  // degrees, the whole row turned in the screen plane
  eng::Template cellTemplate;  // one slat (its Image is found on the clone)

  std::vector<eng::ui::Image*> cellList;

  void Initialize() override;
  void OnEnter() override;
  void OnExit() override;
  void OnExitComplete() override;

  // The number of slats for a container of that size.
  static int SlatCount(eng::Vec2 containerSize, float cellSize);
  // Closing or opening with n slats lasts this long.
  static float Duration(int n) { return kSlatTurn + static_cast<float>(n - 1) * kSlatStagger; }

  // A slat turned about its vertical axis is drawn as narrow as its turn makes it.
  void LateUpdate() override;
};

class TransController : public ComponentSingleton<TransController> {
 public:
  struct Pair {
    TransitionType type = TransitionType::Blind;
    eng::Template transition;  // builds an object carrying a TransitionBase
  };
  std::vector<Pair> transitions;

  // A fresh transition of that type at the scene root, initialised and closing; nullptr when
  // the type has no entry.
  TransitionBase* OnTransition(TransitionType type);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace wf
