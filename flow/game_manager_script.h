#pragma once
// The start-up component on the persistent root object, and the persistent root itself.
//
// Launch: the scene "Splash" has a SpalshController and a DonotDestroyOnLoad. The first
// DonotDestroyOnLoad clones the persistent root template (after the splash frame has ended)
// and keeps it for the whole process. The root carries GameManagerScript, ScenesController
// and, below the GameManagerScript, the components that answer the start-up broadcast
// (eng::IInitReceiver::OnInit, then IStartReceiver::OnStart). A new service joins the
// broadcast by being added below the root in the template (scenes/persistent_root.cpp).
//
// GameManagerScript, when created: Game::Init, the interface language, the analytics record.
// When it starts (first frame): on the first run the "SystemLanguage" event and the
// language detection; the social and analytics SDKs (absent on a desktop: a log line); the
// "OnInit" and "OnStart" broadcast; registration, content check; from the splash screen the
// home screen without curtain; the server update; the ads mediation; the app-open event.
// Afterwards: focus changes start the server update; the back key goes to the current
// screen's controller unless a screen change runs; in development builds T saves a screenshot.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace wf {

// The second start-up call ("OnStart"), after "OnInit".
class IStartReceiver {
 public:
  virtual ~IStartReceiver() = default;
  virtual void OnStart() = 0;
};
// Calls OnStart on every IStartReceiver of the object and its active subtree, parents first.
void BroadcastStart(eng::GameObject* object);

class GameManagerScript : public eng::Component {
 public:
  static inline GameManagerScript* instance = nullptr;
  // The last status-bar style asked for.
  static inline int style = 1;

  // The screens visited ("Home", "Main", "Level"), pushed by the controllers.
  std::vector<std::string> sceneStack;
  // The language the server derived from the address on the first run (read and cleared by
  // the play screen).
  std::optional<std::string> justDetectedIPLanguage;

  // The server client's start-up steps. Each one is empty until the server client installs it;
  // an empty step is skipped with a log line. They run in parallel with the screen change.
  struct ServerSteps {
    // Asks the server for the language of the device's address; the callback gets the code
    // (or nothing).
    std::function<void(std::function<void(std::optional<std::string>)>)> DetectIPLanguage;
    std::function<void()> Register;
    std::function<void()> DownloadGameDataIfNeeded;
    std::function<void(bool focus)> UpdateWithServer;
  };
  static ServerSteps& Server();

  // The start-up could not read the game's content: the message (the game then quits with an
  // error); empty when the start went well.
  static inline std::string startupError;

  // The back key (ignored while a screen change runs).
  void OnEscape();
  // Passes the style to the platform's status bar when it changes (1 light levels and home,
  // 3 dark levels and the countries map).
  static void SetStatusBar(int newStyle);

  // What the last start did, in order (tests and the log): "first run", "social",
  // "analytics", "broadcast", "register", "download", "goto home", "update", "mediation",
  // "app open".
  const std::vector<std::string>& startSteps() const { return steps_; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnFocus(bool focused);
  void OnDevKey(int key);
  std::vector<std::string> steps_;
  int backListener_ = -1, focusListener_ = -1, devListener_ = -1;
};

// Marks its own object persistent and makes the persistent root (once per process).
class DonotDestroyOnLoad : public eng::Component {
 public:
  static inline DonotDestroyOnLoad* instance = nullptr;
  // The template of the persistent root object (set once by the scene registration).
  static inline eng::Template persistentRootTemplate;
  // The clone, once made.
  static eng::GameObject* PersistentRoot();

  void Awake() override;
  void OnDestroy() override;

 private:
  static eng::Routine CreateAfterFrame(DonotDestroyOnLoad* self);
  static void CreateRoot();
};

// The splash screen: hides its busy indicator at start and shows it once the first frame ended.
class SpalshController : public eng::Component {
 public:
  eng::GameObject* activityIndicator = nullptr;
  void Start() override;
};

}  // namespace wf
