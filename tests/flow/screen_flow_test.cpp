// The start and the screen changes, through the real persistent root and screen loader: the
// splash screen, the first screen without a curtain, the first-run analytics, screen changes
// behind the curtain (a second change dropped, the back key ignored), the back-key chain, the
// reward flight, the log-in reward check on focus, and the busy overlay.
//
// A small screen "Home" made here stands for the home screen: a controller derived from
// BaseController, as every screen's is, with a diamond counter to fly to.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/currency.h"
#include "content/languages.h"
#include "content/player_prefs.h"
#include "content/utils.h"
#include "core/reg.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "dialogs/game/reward_dialog_params.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/clock.h"
#include "engine/ui/events.h"
#include "flow/game_manager_script.h"
#include "flow/loading_panel.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "platform/config_controller.h"
#include "scenes/persistent_root.h"
#include "screens/base_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;

// --- a small home screen -------------------------------------------------------------------

class TestHomeController : public BaseController {
 public:
  static inline TestHomeController* instance = nullptr;
  int willLoads = 0, didLoads = 0;
  void Awake() override { instance = this; }
  void OnDestroy() override {
    BaseController::OnDestroy();
    if (instance == this) instance = nullptr;
  }
  void WillLoad() override { ++willLoads; }
  void DidLoad() override { ++didLoads; }
};

// A dialog that only counts how often one was made.
class CountedDialog : public Dialog {
 public:
  static inline int made = 0;
  void Awake() override { ++made; }
};

eng::Template CountedDialogTemplate() {
  return [](GameObject* parent) {
    GameObject* root = GameObject::Create("counted dialog", parent);
    eng::ui::RectOf(root)->Stretch();
    root->AddComponent<eng::ui::Canvas>()->sortingLayerName = "Dialogs";
    root->AddComponent<CountedDialog>()->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    return root;
  };
}

void BuildTestHome() {
  GameObject* systems = GameObject::Create("Systems");
  systems->AddComponent<DialogController>();
  auto* registry = systems->AddComponent<DialogRegistry>();
  registry->baseDialogs.push_back({DialogType::Pause, CountedDialogTemplate()});
  registry->baseDialogs.push_back({DialogType::LoginRewardDialog, CountedDialogTemplate()});
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<eng::ui::Canvas>();
  GameObject* effects = GameObject::Create("effects", canvas);
  eng::ui::RectOf(effects)->Stretch();
  GameObject* counter = GameObject::Create("counter", canvas);
  eng::ui::RectOf(counter)->SetAnchoredPosition({380, 860});
  GameObject* go = GameObject::Create("HomeController", canvas);
  auto* c = go->AddComponent<TestHomeController>();
  c->effectLayer = eng::ui::RectOf(effects);
  c->extraWordFlyTarget = eng::ui::RectOf(counter);
  c->DimondAnimImage = [](GameObject* parent) {
    GameObject* d = GameObject::Create("flying diamond", parent);
    eng::ui::RectOf(d)->SetSizeDelta({80, 80});
    d->AddComponent<eng::ui::Image>()->color = eng::Color::Hex(0x3FC6F2);
    return d;
  };
}

class ScreenFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    CountedDialog::made = 0;
    previousSink_ = EventHooks::SetCustomEventSink(
        [this](const std::string& name, const std::optional<EventHooks::EventParams>& params) {
          events_.push_back(name);
          if (params) eventParams_[name] = *params;
        });
  }
  void TearDown() override {
    EventHooks::SetCustomEventSink(previousSink_);
    world_.Stop();
  }
  // Starts the game with the test's home screen (or without one: the play screen stands in).
  void Launch(bool withHome = true, bool fresh = true) {
    ASSERT_TRUE(world_.Prepare("en", dataDir_, fresh));
    eng::SceneManager::Register("Home", withHome ? eng::SceneBuilder(BuildTestHome) : eng::SceneBuilder());
    scenes::LoadFirstScene();
  }
  bool RunUntilIdle(int frames = 120) {
    return eng::Engine::RunUntil(
        [] {
          ScenesController* sc = ScenesController::Instance();
          return sc && !sc->IsSceneLoading && sc->currentController() &&
                 static_cast<BaseController*>(sc->currentController())->isEscActive;
        },
        kDt, frames);
  }
  static std::string ActiveScene() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  int Count(const std::string& event) const { return static_cast<int>(std::count(events_.begin(), events_.end(), event)); }

  std::filesystem::path dataDir_ = TmpRoot() / ("screen_flow_" + std::to_string(::getpid()));
  SceneWorld world_;
  std::vector<std::string> events_;
  std::map<std::string, EventHooks::EventParams> eventParams_;
  EventHooks::CustomEventSink previousSink_;
};

// --- the start -----------------------------------------------------------------------------

TEST_F(ScreenFlow, TheSplashScreenLeadsToTheHomeScreenWithoutACurtain) {
  Launch();
  ScenePlayer::Frames(1);
  EXPECT_EQ(ActiveScene(), "Splash");
  GameObject* indicator = nullptr;
  for (GameObject* r : eng::SceneManager::AllRoots())
    if (!indicator) indicator = r->FindInChildren("activity");
  ASSERT_NE(indicator, nullptr);
  // Hidden when the splash screen starts, shown once its first frame has ended.
  ScenePlayer::Frames(1);
  EXPECT_TRUE(indicator->activeSelf());
  // The persistent root comes 0.1 s after the end of the splash frame.
  EXPECT_EQ(DonotDestroyOnLoad::PersistentRoot(), nullptr);
  bool curtainSeen = false;
  for (int f = 0; f < 120 && !(ActiveScene() == "Home" && !ScenesController::Instance()->IsSceneLoading); ++f) {
    ScenePlayer::Frames(1);
    if (ScenesController* sc = ScenesController::Instance()) curtainSeen = curtainSeen || sc->leavesPanel();
  }
  ASSERT_NE(DonotDestroyOnLoad::PersistentRoot(), nullptr);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FALSE(curtainSeen);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_NE(TestHomeController::instance, nullptr);
  EXPECT_EQ(TestHomeController::instance->willLoads, 1);
  EXPECT_EQ(TestHomeController::instance->didLoads, 1);
  EXPECT_TRUE(BaseController::someSceneIsLoaded);
  EXPECT_EQ(ScenesController::Instance()->changesStarted(), 1);

  // The start-up steps in their order; the first run reports the system language.
  const std::vector<std::string> steps = {"first run", "social", "analytics", "broadcast", "register",
                                          "download",  "goto home", "update", "mediation", "app open"};
  EXPECT_EQ(GameManagerScript::instance->startSteps(), steps);
  EXPECT_EQ(Count("SystemLanguage"), 1);
  ASSERT_TRUE(eventParams_.count("SystemLanguage"));
  EXPECT_EQ(std::get<std::string>(eventParams_["SystemLanguage"].at("SystemLanguage")),
            LanguageUtils::GetDeviceLanguageName());
  // The broadcast reached the configuration below the start-up component.
  ASSERT_NE(ConfigController::Instance(), nullptr);
  EXPECT_TRUE(ConfigController::Instance()->IsInited());
  // The persistent root survives the change of screen.
  EXPECT_EQ(DonotDestroyOnLoad::PersistentRoot()->scene(), eng::SceneManager::PersistentScene());
}

TEST_F(ScreenFlow, LaterRunsSendNoSystemLanguageAndAskNoDetection) {
  int detections = 0;
  GameManagerScript::Server().DetectIPLanguage = [&](std::function<void(std::optional<std::string>)> done) {
    ++detections;
    done(std::string("tr"));
  };
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(detections, 1);
  EXPECT_EQ(GameManagerScript::instance->justDetectedIPLanguage, std::optional<std::string>("tr"));
  EXPECT_EQ(Count("SystemLanguage"), 1);
  EXPECT_EQ(Count("DetectedLanguage"), 1);
  EXPECT_EQ(std::get<std::string>(eventParams_["DetectedLanguage"].at("IPLanguage")), "tr");
  world_.Stop();

  events_.clear();
  Launch(true, /*fresh=*/false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(detections, 1);
  EXPECT_EQ(Count("SystemLanguage"), 0);
  EXPECT_EQ(Count("DetectedLanguage"), 0);
  EXPECT_EQ(GameManagerScript::instance->startSteps().front(), "social");
  GameManagerScript::Server() = {};
}

TEST_F(ScreenFlow, WithoutAHomeScreenThePlayScreenStandsIn) {
  Launch(/*withHome=*/false);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ActiveScene(), "Main");
  ASSERT_NE(MainController::instance, nullptr);
  EXPECT_EQ(ScenesController::Instance()->currentController(), MainController::instance);
  EXPECT_TRUE(LayoutWords::instance->levelShown);
}

// Every frame drawn from the start on is the splash screen, the curtain or a complete screen:
// never texts before their values ("Level {[num]}") or the play screen's board before its level.
TEST_F(ScreenFlow, NoFrameShowsAHalfSetUpScreen) {
  ASSERT_TRUE(world_.Prepare("en", dataDir_, true, /*draw=*/true));
  std::vector<std::string> bad;
  int drawn = 0, drawnPlay = 0;
  eng::ui::Ui::SetAfterDraw([&](eng::render::Backend&) {
    ++drawn;
    const std::string scene = ActiveScene();
    if (scene == "Splash") return;
    // Behind the closed curtain the next screen may still be setting itself up.
    if (ScenesController::Instance() && ScenesController::Instance()->leavesPanel()) return;
    std::string why;
    if (scene == "Main") {
      ++drawnPlay;
      if (!LayoutWords::instance || !LayoutWords::instance->levelShown || LayoutWords::instance->Cells().empty())
        why = "no board";
      if (!Pan::instance || Pan::instance->letters.empty()) why += " no wheel";
    }
    for (GameObject* r : eng::SceneManager::AllRoots())
      for (auto* t : r->GetComponentsInChildren<eng::ui::Text>())
        if (t->text.find("{[") != std::string::npos) why += " placeholder '" + t->text + "'";
    if (!why.empty()) bad.push_back("frame " + std::to_string(eng::Time::frameCount()) + ": " + why);
  });
  scenes::LoadFirstScene();
  ASSERT_TRUE(RunUntilIdle());
  ScenePlayer::Frames(5);
  // From the home screen on to the play screen.
  SceneHelper::GotoMainScene(true);
  ASSERT_TRUE(RunUntilIdle());
  ScenePlayer::Frames(5);
  eng::ui::Ui::SetAfterDraw(nullptr);
  EXPECT_GT(drawn, 5);
  EXPECT_GT(drawnPlay, 3);
  EXPECT_TRUE(bad.empty()) << bad.front();
}

// --- screen changes ------------------------------------------------------------------------

TEST_F(ScreenFlow, TheCurtainClosesLoadsAndOpensAndASecondChangeIsDropped) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  ScenesController* sc = ScenesController::Instance();
  TestHomeController* home = TestHomeController::instance;

  SceneHelper::GotoMainScene(true);
  EXPECT_TRUE(sc->IsSceneLoading);
  EXPECT_FALSE(home->isEscActive);  // disposed: no back key
  ASSERT_NE(sc->leavesPanel(), nullptr);
  GameObject* left = sc->topLeftImage();
  GameObject* right = sc->topRightImage();
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  ASSERT_NE(sc->bottomLeftImage(), nullptr);
  ASSERT_NE(sc->bottomRightImage(), nullptr);
  const eng::Vec3 leftOpen = left->transform().localPosition, rightOpen = right->transform().localPosition;
  const eng::Vec3 bottomLeft = sc->bottomLeftImage()->transform().localPosition;

  // A second change and the back key while the curtain closes: both dropped.
  ScenePlayer::Frames(5);
  SceneHelper::GotoLevelListScene(true);
  EXPECT_EQ(sc->changesDropped(), 1);
  eng::ui::AppInput::FireBack();
  EXPECT_EQ(sc->changesDropped(), 1);  // nobody asked for the home screen
  EXPECT_EQ(CountedDialog::made, 0);

  ScenePlayer::Seconds(ScenesController::ANIM_DURATION);
  EXPECT_NEAR(left->transform().localPosition.x, 50, 0.5f);
  EXPECT_NEAR(right->transform().localPosition.x, -50, 0.5f);
  EXPECT_EQ(sc->bottomLeftImage()->transform().localPosition, bottomLeft);
  // Loaded behind the closed curtain; it opens again after the new screen's start.
  ASSERT_TRUE(eng::Engine::RunUntil([] { return ActiveScene() == "Main" && MainController::instance; }, kDt, 60));
  eng::Handle<GameObject> panel(sc->leavesPanel());
  ASSERT_TRUE(panel);
  ASSERT_TRUE(eng::Engine::RunUntil([&] { return !sc->IsSceneLoading; }, kDt, 120));
  EXPECT_FALSE(panel);
  EXPECT_EQ(sc->leavesPanel(), nullptr);
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_EQ(sc->changesStarted(), 2);
  EXPECT_EQ(sc->currentController(), MainController::instance);
  EXPECT_TRUE(MainController::instance->isEscActive);
  (void)leftOpen;
  (void)rightOpen;
}

TEST_F(ScreenFlow, TheCurtainLeavesReturnToWhereTheyStarted) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  ScenesController* sc = ScenesController::Instance();
  SceneHelper::GotoHomeScene(true);
  GameObject* left = sc->topLeftImage();
  const eng::Vec3 open = left->transform().localPosition;
  EXPECT_EQ(sc->originalPosLeft, open);
  std::vector<float> xs;
  for (int f = 0; f < 200 && sc->IsSceneLoading; ++f) {
    ScenePlayer::Frames(1);
    if (sc->topLeftImage()) xs.push_back(sc->topLeftImage()->transform().localPosition.x);
  }
  ASSERT_FALSE(xs.empty());
  EXPECT_NEAR(*std::max_element(xs.begin(), xs.end()), 50, 0.5f);
  // On its way back: the last frame before the curtain goes is within one frame's step (a
  // 0.25 s move of about 600 units) of where the leaf started.
  EXPECT_NEAR(xs.back(), open.x, 45);
  EXPECT_EQ(sc->leavesPanel(), nullptr);
}

// --- the back key --------------------------------------------------------------------------

TEST_F(ScreenFlow, TheBackKeyClosesTheTopDialogFirstThenTheScreenActs) {
  Launch();
  int quits = 0;
  eng::ui::AppInput::AddQuitListener([&] { ++quits; });
  // During the screen's start-up phase the key does nothing.
  ASSERT_TRUE(eng::Engine::RunUntil([] { return TestHomeController::instance != nullptr; }, kDt, 120));
  eng::ui::AppInput::FireBack();
  EXPECT_EQ(quits, 0);
  ASSERT_TRUE(RunUntilIdle());

  // Home: a dialog takes the key; with none, the game quits.
  DialogController::Instance()->ShowDialog(DialogType::Pause, DialogShow::STACK);
  ASSERT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::Pause));
  eng::ui::AppInput::FireBack();
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
  EXPECT_EQ(quits, 0);
  eng::ui::AppInput::FireBack();
  EXPECT_EQ(quits, 1);

  // The play screen: a dialog first, then the home screen behind the curtain.
  SceneHelper::GotoMainScene(true);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(ActiveScene(), "Main");
  auto* registry = DialogRegistry::Instance();
  registry->Register(DialogType::Pause, CountedDialogTemplate());
  MainController::instance->OnPauseClicked();
  ASSERT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::Pause));
  const int changes = ScenesController::Instance()->changesStarted();
  eng::ui::AppInput::FireBack();
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
  EXPECT_EQ(ScenesController::Instance()->changesStarted(), changes);
  eng::ui::AppInput::FireBack();
  EXPECT_EQ(ScenesController::Instance()->changesStarted(), changes + 1);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_EQ(quits, 1);
}

// --- rewards -------------------------------------------------------------------------------

TEST_F(ScreenFlow, AnyRewardFliesFiveDiamondsAndChangesTheBalanceByItsAmount) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  TestHomeController* home = TestHomeController::instance;
  GameObject* layer = home->effectLayer->gameObject();
  int animateEvents = 0;
  float animateSeconds = 0;
  struct Listener {
    int* count;
    float* seconds;
    void On(AppEventOf<float>& e) {
      ++*count;
      *seconds = e.data;
    }
  } listener{&animateEvents, &animateSeconds};
  Reg::EventDispatcher().AddEventListener("animateCurrency", &listener, &Listener::On);

  for (int amount : {1, 500}) {
    SCOPED_TRACE(amount);
    animateEvents = 0;
    const int before = CurrencyController::GetBalance();
    int notifications = 0;
    const int id = CurrencyController::AddOnBalanceChanged([&](int, int) { ++notifications; });
    Reg::EventDispatcher().DispatchEventWith("AddSomeRewards", amount);
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount);  // at once
    EXPECT_EQ(notifications, 0);                                     // without the notification
    CurrencyController::RemoveOnBalanceChanged(id);
    EXPECT_EQ(layer->childCount(), BaseController::kFlightDiamonds);
    for (auto& d : layer->children()) EXPECT_NEAR(d->transform().localScale.x, 0.05f, 1e-6);

    // The counters are told once, while the diamonds fly (they run in half a second), and the
    // diamonds are gone when the flight ends.
    auto live = [&] {
      int n = 0;
      for (auto& d : layer->children()) n += d->IsDestroying() ? 0 : 1;
      return n;
    };
    int liveWhenTold = -1;
    for (int frame = 0; frame < 600 && live() > 0; ++frame) {
      ScenePlayer::Frames(1);
      if (animateEvents == 1 && liveWhenTold < 0) liveWhenTold = live();
    }
    EXPECT_EQ(live(), 0);
    EXPECT_EQ(animateEvents, 1);
    EXPECT_EQ(liveWhenTold, BaseController::kFlightDiamonds) << "told while they fly";
    EXPECT_FLOAT_EQ(animateSeconds, 0.5f);
    EXPECT_EQ(CurrencyController::GetBalance(), before + amount);
  }
  Reg::EventDispatcher().RemoveEventListener("animateCurrency", &listener, &Listener::On);
  // A disposed controller no longer answers.
  home->Dispose();
  const int before = CurrencyController::GetBalance();
  Reg::EventDispatcher().DispatchEventWith("AddSomeRewards", 7);
  EXPECT_EQ(CurrencyController::GetBalance(), before);
}

TEST_F(ScreenFlow, TwoFocusReturnsInOneFrameAskForTheLogInRewardOnce) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(CountedDialog::made, 0);  // the first day gives no reward
  // The player first came yesterday.
  CPlayerPrefs::SetInt(PrefKeys::FIRST_DATE_LOGIN, (eng::Clock::DayOfYear() + 364) % 365);
  CPlayerPrefs::Save();
  eng::ui::AppInput::FireFocus(false);
  eng::ui::AppInput::FireFocus(true);
  eng::ui::AppInput::FireFocus(false);
  eng::ui::AppInput::FireFocus(true);
  ScenePlayer::Frames(2);
  EXPECT_EQ(CountedDialog::made, 1);
  EXPECT_TRUE(BaseController::isShowingRewardDialog());
  auto* current = DialogController::Instance()->GetCurrentDialog();
  ASSERT_NE(current, nullptr);
  auto param = DialogParamAs<LoginRewardDialogParam>(current->dialogParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->normalDiamond, 66);
  EXPECT_EQ(param->from, "home");
  // Not asked for again while it is on the stack.
  eng::ui::AppInput::FireFocus(true);
  ScenePlayer::Frames(2);
  EXPECT_EQ(CountedDialog::made, 1);
}

TEST_F(ScreenFlow, TheSaveRoutineWritesTheStoreEveryFiveSeconds) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  TestHomeController* home = TestHomeController::instance;
  const int saves = home->savesDone();
  ScenePlayer::Seconds(10.1f);
  EXPECT_EQ(home->savesDone(), saves + 2);
}

// --- the busy overlay ----------------------------------------------------------------------

TEST_F(ScreenFlow, TheBusyOverlayIsMadeOnceAndItsLettersFillUpAndStartAgain) {
  Launch();
  ASSERT_TRUE(RunUntilIdle());
  ScenesController* sc = ScenesController::Instance();
  EXPECT_FALSE(sc->IsLoading());
  sc->ShowLoadingPanel();
  GameObject* panel = sc->loadingPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(sc->IsLoading());
  sc->HideLoadingPanel();
  EXPECT_FALSE(sc->IsLoading());
  sc->ShowLoadingPanel();
  EXPECT_EQ(sc->loadingPanel(), panel);  // the same overlay again

  // Three letters: the shown count runs 0, 1, 2, 3, then 0 again, one per timer tick.
  GameObject* holder = GameObject::Create("letters");
  auto* lp = holder->AddComponent<LoadingPanel>();
  for (int i = 0; i < 3; ++i) lp->letters.push_back(GameObject::Create("l", holder));
  lp->Restart();
  std::vector<int> shown{lp->ShownCount()};
  for (int i = 0; i < 6; ++i) {
    lp->OnFrameUpdated(0.1f);
    shown.push_back(lp->ShownCount());
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 2, 3, 0, 1}));
}

}  // namespace
}  // namespace wf::scene_test
