/*
 * Brings the program up in two stages. DonotDestroyOnLoad clones the persistent root from its
 * template, and the GameManagerScript on that root initialises the content in Awake, then works
 * through a fixed list of steps in Start, noting each in steps_. Awake has to come first, because
 * an error it stores in startupError makes Start return at once. The server's part consists of
 * optional functions in one shared struct, tested before each call. Listeners and late answers
 * reach the component through handles, so they do nothing to it once it is gone.
 */
#include "flow/game_manager_script.h"

#include <exception>
#include <string>
#include <utility>

#include "content/game_data.h"
#include "content/game_init.h"
#include "content/languages.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/files.h"
#include "engine/services/localization.h"
#include "engine/services/settings.h"
#include "engine/ui/events.h"
#include "engine/ui/ui.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "platform/report_helper.h"

namespace wf {

using eng::GameObject;

// An inactive object ends the walk for its whole subtree. OnStart may change the tree while the
// walk runs: components are visited by index with the size read again on each pass, so one added
// on the way is still called, and children are copied into handles first, so one destroyed by a
// sibling is skipped instead of leaving a broken iterator.
void BroadcastStart(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return;
  for (std::size_t i = 0; i < object->components().size(); ++i)
    if (auto* r = dynamic_cast<IStartReceiver*>(object->components()[i].get())) r->OnStart();
  std::vector<eng::Handle<GameObject>> kids;
  for (auto& ch : object->children()) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.get()) BroadcastStart(g);
}

// --- GameManagerScript ---------------------------------------------------------------------

GameManagerScript::ServerSteps& GameManagerScript::Server() {
  // Created on the first call and kept for the whole process, so steps can be installed before a
  // GameManagerScript exists and outlast it.
  static ServerSteps steps;
  return steps;
}

void GameManagerScript::Awake() {
  instance = this;
  // The error is static and would otherwise carry over from an earlier instance and block Start.
  startupError.clear();
  try {
    Game::Init();
  } catch (const ContentError& e) {
    // Returning here leaves the three listener ids at -1, so OnDestroy has nothing to remove, and
    // the stored message keeps Start from running on missing content.
    startupError = e.what();
    eng::log::Error(startupError);
    eng::ui::AppInput::FireQuit();
    return;
  }
  eng::Localization::SetLanguage(LanguageUtils::GetLanguageForTranslation());
  ReportHelper::Initiazlize();

  // The listeners capture a handle instead of `this`, so a call that comes after the component has
  // gone finds null and does nothing.
  eng::Handle<GameManagerScript> self(this);
  backListener_ = eng::ui::AppInput::AddBackListener([self] {
    if (GameManagerScript* g = self.get()) g->OnEscape();
  });
  focusListener_ = eng::ui::AppInput::AddFocusListener([self](bool focused) {
    if (GameManagerScript* g = self.get()) g->OnFocus(focused);
  });
  devListener_ = eng::ui::AppInput::AddDevKeyListener([self](eng::input::Key key) {
    if (GameManagerScript* g = self.get()) g->OnDevKey(static_cast<int>(key));
  });
}

void GameManagerScript::Start() {
  if (!startupError.empty()) return;
  steps_.clear();
  ServerSteps& server = Server();
  auto skipped = [](const char* what) { eng::log::Debug(std::string(what) + ": no server client in this build"); };

  // 1. The first run after installation.
  if (Game::firstRunFlag) {
    // Cleared before the work below, so another Start in the same process does not repeat the
    // first-run steps.
    Game::firstRunFlag = false;
    steps_.push_back("first run");
    const std::string systemLanguage = LanguageUtils::GetDeviceLanguageName();
    ReportHelper::SendEvent("SystemLanguage", {{"SystemLanguage", systemLanguage}});
    if (server.DetectIPLanguage) {
      eng::Handle<GameManagerScript> self(this);
      // The answer may come after this component has gone. The code is then not stored, but the
      // event is still sent, because systemLanguage is captured by value. A missing code is
      // reported as the text "null".
      server.DetectIPLanguage([self, systemLanguage](std::optional<std::string> code) {
        if (GameManagerScript* g = self.get()) g->justDetectedIPLanguage = code;
        ReportHelper::SendEvent("DetectedLanguage",
                                {{"SystemLanguage", systemLanguage}, {"IPLanguage", code ? *code : std::string("null")}});
      });
    } else {
      skipped("DetectIPLanguage");
    }
  }
  // 2, 3. The social SDK and the analytics SDK's dependency check: not on a desktop.
  steps_.push_back("social");
  eng::log::Debug("social SDK: not on this platform (app id " + eng::Settings::GetString("sdk.social_app_id") + ")");
  steps_.push_back("analytics");
  eng::log::Info("analytics dependencies: nothing to check on this platform");
  // 4. The start-up broadcast to this object and everything below it.
  steps_.push_back("broadcast");
  // Two separate passes: the init call returns before the first OnStart, so a receiver's OnStart
  // can build on what others did in OnInit.
  eng::BroadcastInit(gameObject());
  BroadcastStart(gameObject());
  // 5, 6. Registration and the content version check.
  if (!Game::IsRegister()) {
    steps_.push_back("register");
    if (server.Register) server.Register(); else skipped("Register");
  }
  steps_.push_back("download");
  if (server.DownloadGameDataIfNeeded) server.DownloadGameDataIfNeeded(); else skipped("DownloadGameDataIfNeeded");
  // 7. From the splash screen to the home screen, without curtain, once this frame has ended.
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  // Only a start from the splash screen moves on to the home screen; a start in another scene
  // stays there.
  if (active && active->name() == SceneHelper::kSplash) {
    steps_.push_back("goto home");
    eng::log::Info("going from splash to home scene");
    // The component is passed as an argument, not captured: a coroutine keeps its parameters in
    // its own frame, while the captures of this temporary lambda would be gone after the first
    // suspension. Since the routine waits for the end of the frame, the steps below are done
    // before the screen change begins.
    StartRoutine([](GameManagerScript* /*self*/) -> eng::Routine {
      co_await eng::EndOfFrame{};
      SceneHelper::GotoHomeScene(false);
    }(this));
  }
  // 8. The server update.
  steps_.push_back("update");
  if (server.UpdateWithServer) server.UpdateWithServer(true); else skipped("UpdateWithServer");
  // 9, 10. The ads mediation SDK and the app-open event; neither may stop the start.
  steps_.push_back("mediation");
  try {
    // Logs only whether a key is set, not the key itself.
    eng::log::Debug("ads mediation: not on this platform (key " +
                    std::string(eng::Settings::GetString("sdk.mediation_key").empty() ? "unset" : "set") + ")");
  } catch (const std::exception& e) {
    eng::log::Warning(std::string("ads mediation start failed: ") + e.what());
  }
  steps_.push_back("app open");
  try {
    // The mobile analytics service that sends the standard app-open event is absent here.
    eng::log::Debug("app-open event: no mobile analytics service on this platform");
  } catch (const std::exception& e) {
    eng::log::Warning(std::string("app-open event failed: ") + e.what());
  }
}

void GameManagerScript::OnDestroy() {
  if (backListener_ >= 0) eng::ui::AppInput::Remove(backListener_);
  if (focusListener_ >= 0) eng::ui::AppInput::Remove(focusListener_);
  if (devListener_ >= 0) eng::ui::AppInput::Remove(devListener_);
  // With the ids back at -1, a second call removes nothing.
  backListener_ = focusListener_ = devListener_ = -1;
  // A newer instance may already have put itself here in its Awake; it must not be cleared by the
  // older one leaving.
  if (instance == this) instance = nullptr;
}

void GameManagerScript::OnEscape() {
  ScenesController* sc = ScenesController::Instance();
  // During a change the loader has no settled controller to receive the key. With no loader at
  // all, the call below does nothing.
  if (sc && sc->IsSceneLoading) return;
  SceneHelper::OnEscape();
}

void GameManagerScript::OnFocus(bool focused) {
  // Runs for losing the focus too, with false. An empty step is passed over without the log line
  // that Start writes.
  if (Server().UpdateWithServer) Server().UpdateWithServer(focused);
}

void GameManagerScript::OnDevKey(int key) {
  if (key != static_cast<int>(eng::input::Key::T)) return;
  eng::log::Info("taking screenshot");
  // Without a render backend the key press is logged but no picture is written.
  if (eng::render::Backend* b = eng::ui::Ui::backend()) b->SaveFramePng(eng::Files::DataDir() / "screenshot.png");
}

void GameManagerScript::SetStatusBar(int newStyle) {
  // The style begins at 1, so a first request for 1 returns here; a request for 3 is stored and
  // logged, and a second 3 returns again.
  if (newStyle == style) return;
  style = newStyle;
  eng::log::Info("Setting statusBarStyle " + std::to_string(newStyle));
  // A desktop has no status bar to style.
}

// --- DonotDestroyOnLoad --------------------------------------------------------------------

namespace {
eng::Handle<GameObject>& RootHandle() {
  // Deliberately never deleted: no destructor runs for the handle at process exit, so it stays
  // valid while other static objects are torn down.
  static eng::Handle<GameObject>* h = new eng::Handle<GameObject>;
  return *h;
}
}  // namespace

GameObject* DonotDestroyOnLoad::PersistentRoot() { return RootHandle().get(); }

void DonotDestroyOnLoad::Awake() {
  // A second copy, for instance from loading the scene again, removes its own object and makes no
  // second root. Its OnDestroy leaves `instance` alone, since that points to the first one.
  if (instance && instance != this) {
    eng::Destroy(gameObject());
    return;
  }
  instance = this;
  eng::DontDestroyOnLoad(gameObject());
  eng::Scene* active = eng::SceneManager::GetActiveScene();
  if (active && active->name() == SceneHelper::kSplash) {
    eng::log::Info("creating game object after frame");
    // On the splash screen the root is made later, so the splash picture can be drawn before the
    // work of creating the root and starting the game.
    StartRoutine(CreateAfterFrame(this));
  } else {
    eng::log::Info("creating game in same frame");
    CreateRoot();
  }
}

void DonotDestroyOnLoad::OnDestroy() {
  if (instance == this) instance = nullptr;
}

eng::Routine DonotDestroyOnLoad::CreateAfterFrame(DonotDestroyOnLoad* /*self*/) {
  co_await eng::EndOfFrame{};
  co_await eng::WaitSeconds{0.1f};
  CreateRoot();
}

void DonotDestroyOnLoad::CreateRoot() {
  if (!persistentRootTemplate) {
    // The root handle stays empty in this case, so PersistentRoot() returns null.
    eng::log::Error("no persistent root template: the game cannot start");
    return;
  }
  GameObject* root = eng::Instantiate(persistentRootTemplate, nullptr);
  if (root) eng::DontDestroyOnLoad(root);
  RootHandle() = eng::Handle<GameObject>(root);
}

// --- SpalshController ----------------------------------------------------------------------

void SpalshController::Start() {
  if (activityIndicator) activityIndicator->SetActive(false);
  StartRoutine([](SpalshController* self) -> eng::Routine {
    co_await eng::EndOfFrame{};
    if (self->activityIndicator) self->activityIndicator->SetActive(true);
  }(this));
}

}  // namespace wf
