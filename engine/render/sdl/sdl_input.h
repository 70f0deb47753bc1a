#pragma once
// SDL events to engine input events. Kept apart from the window so tests can feed it
// hand-made SDL events.
#include <SDL.h>

#include <map>

#include "engine/render/input.h"
#include "engine/render/types.h"

namespace eng::render::detail {

class SdlInputTranslator {
 public:
  // Window size in screen units and drawable size in pixels (they differ on high-density
  // screens); pointer positions are turned into drawable pixels.
  void SetSizes(SizeI window, SizeI output) {
    window_ = window;
    output_ = output;
  }
  // Appends the engine events (none, one or more) for one SDL event.
  void Translate(const SDL_Event& e, bool textInput, input::EventQueue& out);

 private:
  Vec2 MouseToOutput(int x, int y) const;
  int PointerFor(SDL_FingerID finger, bool create);
  void ReleaseAll(input::EventQueue& out);

  struct Finger {
    int id = 0;
    Vec2 last;
  };

  SizeI window_{1, 1}, output_{1, 1};
  bool mouseDown_ = false;
  Vec2 lastMouse_;
  bool focused_ = true;
  std::map<SDL_FingerID, Finger> fingers_;
};

}  // namespace eng::render::detail
