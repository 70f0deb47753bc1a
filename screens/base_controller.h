#pragma once
// The base of every screen's controller (home, play screen, level list, countries map).
//
// How a new screen plugs in:
//   1. Build the scene in scenes/ and register it by name in scenes::RegisterScenes():
//        eng::SceneManager::Register("Home", BuildHomeScene);
//   2. Put one controller on it, derived from BaseController, and wire DimondAnimImage,
//      effectLayer, extraWordFlyTarget (the diamond counter) and effect for the reward flight.
//   3. Override WillLoad() and DidLoad() (no base version), and where needed Initialize() /
//      Deinitialize() (call the base: they make the controller current and add / remove the
//      "AddSomeRewards" listener), Start() (call BaseController::Start first), DoAsyncAction()
//      (a routine run while the screen starts; the base waits one frame) and OnEscape() (the
//      base closes the top dialog or, with none, quits).
//   4. Change screens with SceneHelper (flow/scene_helper.h).
//
// The life of a controller: its object starts -> Initialize() (current controller, rewards
// listener) and the 5 s save routine; the screen loader then runs StartAsyncAction():
// WillLoad(), DoAsyncAction() to its end, isEscActive = true, DidLoad(), and the daily log-in
// reward check. The next change of screen calls Dispose() (listener off, back key off); the
// object goes with its scene. Whenever the application regains focus the log-in date is
// recorded and the reward check runs again.
#include "core/app_event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "flow/scenes_controller.h"

namespace wf {

class BaseController : public eng::Component, public ISceneController {
 public:
  static constexpr float kSavePeriod = 5;  // seconds between two saves of the preferences
  static constexpr int kFlightDiamonds = 5;  // diamonds shown by a reward flight, whatever it pays
  static constexpr int kLoginRewardDiamonds = 66;

  // --- scene wiring
  eng::Template DimondAnimImage;                        // one flying diamond
  eng::ui::RectTransform* effectLayer = nullptr;        // parent of the flying diamonds
  eng::ui::RectTransform* extraWordFlyTarget = nullptr; // where they land (the diamond counter)
  eng::ui::ParticleBurst* effect = nullptr;             // played when the flight ends

  // --- state
  bool isEscActive = false;
  // The daily log-in reward dialog is on the current screen's dialog stack (shown, or under
  // another dialog). It follows the dialog's life: whatever takes the dialog away (its buttons,
  // the back key, a change of screen) clears it, so that an offered reward that was not taken
  // is offered again at the next check.
  static bool isShowingRewardDialog();
  // Some screen has started in this process (the server's update waits for it).
  static inline bool someSceneIsLoaded = false;

  void Dispose() override;
  virtual void Initialize();
  virtual void Deinitialize();
  void Start() override;
  // Save(), wait 5 s, Save(), ... for the life of the object.
  virtual eng::Routine SavePrefs();
  // Writes the preference store to storage.
  virtual void Save();
  virtual bool CanPopQuitDialog() { return isEscActive; }
  void OnEscape() override;
  virtual void WillLoad() = 0;
  virtual void DidLoad() = 0;
  virtual eng::Routine DoAsyncAction();
  // Credits evt.data diamonds at once and flies five diamonds to the counter.
  virtual void AddSomeRewards(AppEventOf<int>& evt);

  // The start-up phase: WillLoad, DoAsyncAction, isEscActive, DidLoad, reward check.
  eng::Routine StartAsyncAction();
  // The daily log-in reward check.
  eng::Routine RewardInNextFrame();
  // The diamond counters run to the balance in 0.5 s ("animateCurrency").
  void ChangeDiamondAnim();

  // ISceneController
  eng::RoutineId RunStartAsyncAction() override;
  eng::Component* AsComponent() override { return this; }

  // The last reward flight's sequence (tests).
  eng::tween::SequencePtr lastRewardFlight() const { return lastFlight_; }
  int savesDone() const { return saves_; }

  void OnDestroy() override;

 private:
  void OnFocus(bool focused);
  bool initialized_ = false;
  int focusListener_ = -1;
  int saves_ = 0;
  eng::tween::SequencePtr lastFlight_;
};

}  // namespace wf
