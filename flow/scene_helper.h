#pragma once
// Shortcuts for changing screens, used all over the game. Scene names: "Splash", "Home",
// "Main" (the play screen), "Level" (the level list or the countries map).
#include <string>

namespace wf {

class ISceneController;

namespace SceneHelper {

inline constexpr const char* kSplash = "Splash";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kMain = "Main";
inline constexpr const char* kMainLandscape = "Main Landscape";
inline constexpr const char* kLevel = "Level";

// The home screen; while the game has no scene "Home" registered, the play screen stands in
// (logged once), so a start always ends on a playable screen.
void GotoHomeScene(bool hasTransition);
// The play screen: "Main Landscape" when the window is wider than tall, else "Main".
void GotoMainScene(bool hasTransition);
const char* MainSceneForWindow();
void GotoLevelListScene(bool hasTransition);
// ScenesController::Instance()->LoadScene (nothing without a screen loader).
void LoadScene(const std::string& sceneName, bool hasTransition);
// The back key to the current controller, if any.
void OnEscape();
// Called by every controller's Initialize: it becomes the current controller.
void ChangeController(ISceneController* controller);
int GetCurrentActiveLevelOrdinal();
// "Chapter: " + chapter + "level: " + level (no separator before "level: ").
std::string GetCurrentActiveLevelId();

}  // namespace SceneHelper
}  // namespace wf
