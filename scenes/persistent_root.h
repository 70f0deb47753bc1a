#pragma once
// The persistent root object and the scene "Splash".
//
// The root (cloned once per process by DonotDestroyOnLoad, kept across screen changes):
//   PersistentRoot       GameManagerScript
//     ConfigController   answers the start-up broadcast
//     Audio              AudioManager (music and effects across screens)
//     ScenesController   the screen loader with the curtain and busy overlay templates
//     LeavesCanvas       the canvas the curtain is drawn on (layer "Transition")
//     TransController    the overlay transitions (the blind), default host of Timer::Schedule
// A service that answers the start-up broadcast ("OnInit", "OnStart") is added below the
// root in MakePersistentRoot with one line. The purchases and the ads (a layer below the
// screens) get their ways into the screens there: the busy overlay, the purchase's success
// dialog, the free hint's collect dialog after a video.
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakePersistentRoot(eng::GameObject* parent);
// The curtain of leaves: a full-screen panel with "TopLeft", "TopRight" (they meet in the
// middle when the curtain closes), "BottomLeft" and "BottomRight".
eng::GameObject* MakeLeaves(eng::GameObject* parent);
// The busy overlay: a dimmed screen with a row of letters that fill up one by one.
eng::GameObject* MakeLoadingPanel(eng::GameObject* parent);
// The blind between two levels: its own canvas, a container of slats.
eng::GameObject* MakeBlindTransition(eng::GameObject* parent);
// The splash screen's look (also what stays up while the first screen starts).
eng::GameObject* MakeSplashLook(eng::GameObject* parent);

// The scene builder of "Splash".
void BuildSplashScene();

}  // namespace wf::scenes
