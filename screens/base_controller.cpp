/*
 * Keeps a screen's life in step with the application: it registers the controller, saves the
 * preferences on a timer, answers the back key, offers the daily reward and pays rewards out.
 * Start and the screen loader drive it from outside, while focus changes and the rewards event
 * come in as callbacks. The initialized_ flag and the focusListener_ id keep each listener from
 * being added or removed twice, so OnDestroy may follow Dispose or come without it.
 */
#include "screens/base_controller.h"

#include <memory>
#include <vector>

#include "content/currency.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/reward_dialog_params.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "engine/ui/events.h"
#include "engine/ui/widgets.h"
#include "flow/scene_helper.h"
#include "play/flight_paths.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec3;

void BaseController::Start() {
  Initialize();
  StartRoutine(SavePrefs());
  someSceneIsLoaded = true;
  eng::Handle<BaseController> self(this);
  if (focusListener_ < 0)
    focusListener_ = eng::ui::AppInput::AddFocusListener([self](bool focused) {
      if (BaseController* c = self.get()) c->OnFocus(focused);
    });
}

void BaseController::Initialize() {
  SceneHelper::ChangeController(this);
  if (!initialized_) Reg::EventDispatcher().AddEventListener(events::kAddSomeRewards, this, &BaseController::AddSomeRewards);
  initialized_ = true;
}

void BaseController::Deinitialize() {
  if (initialized_) Reg::EventDispatcher().RemoveEventListener(events::kAddSomeRewards, this, &BaseController::AddSomeRewards);
  initialized_ = false;
}

void BaseController::Dispose() {
  Deinitialize();
  isEscActive = false;
}

void BaseController::OnDestroy() {
  if (initialized_) Deinitialize();
  if (focusListener_ >= 0) eng::ui::AppInput::Remove(focusListener_);
  focusListener_ = -1;
}

eng::Routine BaseController::SavePrefs() {
  for (;;) {
    Save();
    co_await eng::WaitSeconds{kSavePeriod};
  }
}

void BaseController::Save() {
  CPlayerPrefs::Save();
  ++saves_;
}

void BaseController::OnEscape() {
  if (!CanPopQuitDialog()) return;
  DialogController* dialogs = DialogController::Instance();
  if (dialogs && dialogs->TryCloseCurrentDialog()) return;
  eng::log::Info("the back key with no dialog open: quitting");
  eng::ui::AppInput::FireQuit();
}

eng::Routine BaseController::DoAsyncAction() { co_await eng::NextFrame{}; }

eng::Routine BaseController::StartAsyncAction() {
  WillLoad();
  co_await DoAsyncAction();
  isEscActive = true;
  DidLoad();
  StartRoutine(RewardInNextFrame());
}

eng::RoutineId BaseController::RunStartAsyncAction() { return StartRoutine(StartAsyncAction()); }

bool BaseController::isShowingRewardDialog() {
  DialogController* dialogs = DialogController::Instance();
  return dialogs && dialogs->HasDialog(DialogType::LoginRewardDialog);
}

eng::Routine BaseController::RewardInNextFrame() {
  if (isShowingRewardDialog()) co_return;
  // The answer is taken before the wait, but the dialog is looked for again after it: start-up and
  // a return of focus can each have a check under way, and the first to show the dialog stops the
  // other.
  const bool canReward = Game::ShouldRewardToday();
  co_await eng::EndOfFrame{};
  if (isShowingRewardDialog() || !canReward) co_return;
  auto param = std::make_shared<LoginRewardDialogParam>();
  param->normalDiamond = kLoginRewardDiamonds;
  param->from = "home";
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::LoginRewardDialog, DialogShow::OVER_CURRRENT, param);
}

void BaseController::OnFocus(bool focused) {
  if (!focused) return;
  Game::SetLastDateLogin();
  StartRoutine(RewardInNextFrame());
}

void BaseController::ChangeDiamondAnim() { Reg::EventDispatcher().DispatchEventWith(events::kAnimateCurrency, 0.5f); }

void BaseController::AddSomeRewards(AppEventOf<int>& evt) {
  const int n = evt.data;
  // The balance changes before any animation, so leaving the screen in mid flight loses no
  // diamonds.
  CurrencyController::ChangeBalanceBy(n, false);

  auto seq = tw::Sequence::Create();
  GameObject* layer = effectLayer ? effectLayer->gameObject() : nullptr;
  const Vec3 target = extraWordFlyTarget ? extraWordFlyTarget->transform().position() : Vec3{};
  // Without a template or a layer no diamond flies, yet the callbacks below are still set for the
  // sound, the counters and the burst.
  for (int i = 0; i < kFlightDiamonds && DimondAnimImage && layer; ++i) {
    auto sub = FlyDiamond(DimondAnimImage, layer, target);
    if (!sub) break;
    seq->Join(sub);
  }
  eng::Handle<BaseController> self(this);
  // The sequence holds the callback that uses this, so a shared pointer in it would make the
  // sequence keep itself alive.
  std::weak_ptr<tw::Sequence> weak = seq;
  seq->InsertCallback(0.3f, [] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->DiamandCollect);
  });
  seq->InsertCallback(0.8f, [weak] {
    if (auto s = weak.lock()) s->SetTimeScale(1);
  });
  seq->InsertCallback(1.0f, [self] {
    if (BaseController* c = self.get()) c->ChangeDiamondAnim();
  });
  // The times above are on the sequence's own clock. At speed 5 the 0.8 mark is reached after 0.16
  // s; from there the speed is 1, so the counters start at about 0.36 s.
  seq->SetTimeScale(5);
  seq->OnComplete([self] {
    if (BaseController* c = self.get())
      if (c->effect) c->effect->Play();
  });
  seq->SetLink(eng::ObjectHandle(this));
  lastFlight_ = seq;
}

}  // namespace wf
