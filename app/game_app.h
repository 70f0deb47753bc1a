#pragma once
// The game's start and main loop, behind main(): services, content, the window (or the
// headless target), the first scene, and the frames until the player quits.
#include "app/flags.h"

namespace wf {

// Runs the game; returns the process exit status (0 done, 1 a start-up failure).
int RunGame(const Flags& flags);

}  // namespace wf
