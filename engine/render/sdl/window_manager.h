// What the window system around a window does, where SDL does not say (kept apart: the
// window system's own headers define names that clash with ours).
#pragma once

struct SDL_Window;

namespace eng::render::detail {

// True for a window on an X display that no window manager runs: no frame will ever be added
// to it. False when there is one, on other window systems, and when it cannot be told.
bool NoWindowManager(SDL_Window* window);

}  // namespace eng::render::detail
