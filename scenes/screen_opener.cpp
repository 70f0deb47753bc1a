/*
 * Carries the --open request from its text to the wanted screen. ParseScreenToOpen reads the text,
 * OpenScreenAfterStart keeps the result in one static slot, and AddScreenOpenerIfWanted puts a
 * component on the persistent root that checks in each update how far the game has come, gives it
 * the next push and destroys its own object once the screen is up. The request must be stored
 * before the root is built, or no opener is added.
 */
#include "scenes/screen_opener.h"

#include <algorithm>
#include <charconv>

#include "content/catalogue.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "dialogs/dialog_type.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "play/layout_words.h"
#include "screens/play_controller.h"

namespace wf::scenes {
namespace {

std::optional<ScreenToOpen>& Wanted() {
  static std::optional<ScreenToOpen> wanted;
  return wanted;
}

// The scene's name is not enough: the loader must also have finished and have a current
// controller, or the opener would act on a scene that is still starting.
bool SceneIsUp(const char* name) {
  const eng::Scene* scene = eng::SceneManager::GetActiveScene();
  const ScenesController* loader = ScenesController::Instance();
  return scene && scene->name() == name && loader && !loader->IsSceneLoading && loader->currentController();
}

class ScreenOpener : public eng::Component {
 public:
  ScreenToOpen screen;

  void Update() override {
    switch (screen.kind) {
      case ScreenToOpen::Kind::Chooser:
        if (SceneIsUp("Home") && Dialogs() && Dialogs()->IsDialogShowing(DialogType::LanguageDialog)) Finish();
        return;
      case ScreenToOpen::Kind::Home:
        if (!SceneIsUp("Home")) return;
        // A first run's language chooser comes at the end of the home screen's first frame: it
        // is closed without an answer (so nothing is stored).
        if (++homeFrames_ < 3) return;
        if (Dialogs() && Dialogs()->IsDialogShowing(DialogType::LanguageDialog)) {
          Dialogs()->CloseDialog(DialogType::LanguageDialog);
          return;
        }
        // homeFrames_ stays at 3 or more, so after the chooser is closed this is tried again in
        // each update until no dialog is showing.
        if (!Dialogs() || !Dialogs()->IsDialogShowing()) Finish();
        return;
      case ScreenToOpen::Kind::Level:
      case ScreenToOpen::Kind::Pause:
        // The flag makes the request for the level happen once, while later updates wait for the
        // play scene. A number too high is held to the last level: with 500 levels, 900 gives 500.
        if (!askedForLevel_) {
          if (!SceneIsUp("Home")) return;
          // This run plays the level; the stored progress stays as it is.
          Game::currentLevelOrdinal = std::clamp(screen.level, 1, std::max(Game::GetTotalLevelsOrdinal(), 1));
          Game::LoadCurrentLevelState();
          SceneHelper::GotoMainScene(false);
          askedForLevel_ = true;
          return;
        }
        if (!SceneIsUp("Main") || !LayoutWords::instance || !LayoutWords::instance->levelShown) return;
        if (screen.kind == ScreenToOpen::Kind::Level) {
          Finish();
        } else if (Dialogs() && Dialogs()->IsDialogShowing(DialogType::Pause)) {
          Finish();
        } else if (!pausePressed_) {
          // The press only asks for the dialog. The opener finishes in a later update, when the
          // branch above sees the dialog showing.
          if (MainController* main = MainController::instance) main->OnPauseClicked();
          pausePressed_ = true;
        }
        return;
    }
  }

 private:
  const char* ScreenName() const {
    switch (screen.kind) {
      case ScreenToOpen::Kind::Home: return "home";
      case ScreenToOpen::Kind::Chooser: return "chooser";
      case ScreenToOpen::Kind::Level: return "level";
      case ScreenToOpen::Kind::Pause: break;
    }
    return "pause";
  }
  void Finish() {
    eng::log::Info("--open: the screen is up (" + std::string(ScreenName()) + ")");
    eng::Destroy(gameObject());
  }
  static DialogController* Dialogs() { return DialogController::Instance(); }
  bool askedForLevel_ = false;
  bool pausePressed_ = false;
  int homeFrames_ = 0;
};

}  // namespace

std::optional<ScreenToOpen> ParseScreenToOpen(const std::string& text) {
  ScreenToOpen s;
  if (text == "home") return s;
  if (text == "chooser") {
    s.kind = ScreenToOpen::Kind::Chooser;
    return s;
  }
  const auto colon = text.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const std::string what = text.substr(0, colon);
  if (what == "level")
    s.kind = ScreenToOpen::Kind::Level;
  else if (what == "pause")
    s.kind = ScreenToOpen::Kind::Pause;
  else
    return std::nullopt;
  const char* begin = text.data() + colon + 1;
  const char* end = text.data() + text.size();
  // The number must use up the whole rest of the text: "level:12" gives 12, while "level:12x"
  // stops at the x, "level:" has no digits and a number too large for an int reports an error, so
  // these give none.
  auto [p, ec] = std::from_chars(begin, end, s.level);
  if (ec != std::errc() || p != end || begin == end || s.level < 1) return std::nullopt;
  return s;
}

void OpenScreenAfterStart(const ScreenToOpen& screen) {
  Wanted() = screen;
  if (screen.kind == ScreenToOpen::Kind::Chooser &&
      (LanguageUtils::IsShownLanguageDialog() || Game::GetMaxUnlockLevelForAllLanguage() > 1))
    eng::log::Warning("--open chooser: the language chooser shows only on a first run (a fresh data folder)");
}

void AddScreenOpenerIfWanted(eng::GameObject* persistentRoot) {
  // The lookup by name keeps a second call on the same root from adding another opener.
  if (!persistentRoot || !Wanted() || persistentRoot->Find("Screen opener")) return;
  eng::GameObject* go = eng::GameObject::Create("Screen opener", persistentRoot);
  go->AddComponent<ScreenOpener>()->screen = *Wanted();
}

}  // namespace wf::scenes
