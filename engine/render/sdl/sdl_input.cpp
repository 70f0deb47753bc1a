/*
 * Turns single SDL events into engine events, with mouse and finger positions both scaled to
 * drawable pixels. The mouse is pointer 0 and fingers get numbers from 1 up, held in a map from
 * touch-down to release. That stored state keeps presses and releases paired: repeated presses,
 * stray releases and unknown fingers are dropped, and losing focus ends whatever is still held.
 * SetSizes has to be called after each size change, before further pointer events are translated.
 */
#include "engine/render/sdl/sdl_input.h"

namespace eng::render::detail {

using input::Event;
using input::EventType;

// With a window 540 wide and an output of 1080, mouse x 100 becomes 200. A window size of zero
// scales by 1 instead of dividing by it.
Vec2 SdlInputTranslator::MouseToOutput(int x, int y) const {
  const float sx = window_.width > 0 ? static_cast<float>(output_.width) / window_.width : 1.f;
  const float sy = window_.height > 0 ? static_cast<float>(output_.height) / window_.height : 1.f;
  return {x * sx, y * sy};
}

// Returns -1 for an unknown finger unless create is set, which Translate does only for a touch
// going down.
int SdlInputTranslator::PointerFor(SDL_FingerID finger, bool create) {
  if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second.id;
  if (!create) return -1;
  // The smallest free number from 1 on, so ids stay small and are reused.
  int id = 1;
  // The map is ordered by SDL's finger id, not by ours, so each clash restarts the scan. With 2
  // stored before 1, the search passes 1, then 2, and settles on 3.
  for (bool taken = true; taken; ) {
    taken = false;
    for (const auto& [f, state] : fingers_)
      if (state.id == id) {
        taken = true;
        ++id;
        break;
      }
  }
  fingers_[finger] = {id, {}};
  return id;
}

void SdlInputTranslator::ReleaseAll(input::EventQueue& out) {
  // A drag cut short by losing focus ends where the pointer last was.
  if (mouseDown_) out.Push(Event::Up(lastMouse_.x, lastMouse_.y, 0));
  mouseDown_ = false;
  for (const auto& [finger, state] : fingers_) out.Push(Event::Up(state.last.x, state.last.y, state.id));
  // With the entries gone, later motion or release of these fingers finds no pointer and is
  // ignored, so no second Up follows.
  fingers_.clear();
}

void SdlInputTranslator::Translate(const SDL_Event& e, bool textInput, input::EventQueue& out) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Touches also arrive as fingers; their copies as mouse events are skipped.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 p = MouseToOutput(e.button.x, e.button.y);
      if (e.type == SDL_MOUSEBUTTONDOWN) {
        // A second press while one is held is dropped, as is a release without a press below.
        if (mouseDown_) return;
        mouseDown_ = true;
        lastMouse_ = p;
        out.Push(Event::Down(p.x, p.y, 0));
      } else {
        if (!mouseDown_) return;
        mouseDown_ = false;
        out.Push(Event::Up(p.x, p.y, 0));
      }
      return;
    }
    case SDL_MOUSEMOTION: {
      // Movement with no button held is not reported, so the engine sees drags but no hovering.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
      const Vec2 p = MouseToOutput(e.motion.x, e.motion.y);
      lastMouse_ = p;
      out.Push(Event::Move(p.x, p.y, 0));
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // SDL gives finger positions as fractions of the window, so the output size alone scales
      // them: 0.5 on a 1080 wide output is 540.
      const float x = e.tfinger.x * output_.width;
      const float y = e.tfinger.y * output_.height;
      const int id = PointerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (id < 0) return;  // a finger we never saw go down
      // Remembered so that ReleaseAll can end the touch at this spot.
      fingers_[e.tfinger.fingerId].last = {x, y};
      if (e.type == SDL_FINGERDOWN) {
        out.Push(Event::Down(x, y, id));
      } else if (e.type == SDL_FINGERMOTION) {
        out.Push(Event::Move(x, y, id));
      } else {
        out.Push(Event::Up(x, y, id));
        // Frees the number for the next finger that goes down.
        fingers_.erase(e.tfinger.fingerId);
      }
      return;
    }
    case SDL_KEYDOWN: {
      const SDL_Keycode key = e.key.keysym.sym;
      // Tested ahead of text input, so Back works while typing too; holding the key sends it once.
      if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!e.key.repeat) out.Push(Event::Of(EventType::Back));
        return;
      }
      // Letters typed here arrive separately as SDL_TEXTINPUT, so only editing keys are handled.
      // Backspace may repeat while held, Enter may not.
      if (textInput) {
        if (key == SDLK_BACKSPACE) out.Push(Event::OfKey(input::Key::Backspace));
        if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && !e.key.repeat)
          out.Push(Event::OfKey(input::Key::Enter));
        return;
      }
      if (e.key.repeat) return;
      if (key == SDLK_h) out.Push(Event::OfKey(input::Key::H));
      if (key == SDLK_s) out.Push(Event::OfKey(input::Key::S));
      if (key == SDLK_t) out.Push(Event::OfKey(input::Key::T));
      return;
    }
    case SDL_TEXTINPUT:
      if (textInput && e.text.text[0] != '\0') out.Push(Event::OfText(e.text.text));
      return;
    case SDL_WINDOWEVENT:
      // Window and app events share focused_, so when both announce the same change only the first
      // is passed on.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && !focused_) {
        focused_ = true;
        out.Push(Event::Of(EventType::FocusGained));
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && focused_) {
        focused_ = false;
        // Held pointers are released before FocusLost goes out, so the engine sees their Up events
        // first.
        ReleaseAll(out);
        out.Push(Event::Of(EventType::FocusLost));
      }
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      if (!focused_) {
        focused_ = true;
        out.Push(Event::Of(EventType::FocusGained));
      }
      return;
    case SDL_APP_WILLENTERBACKGROUND:
      if (focused_) {
        focused_ = false;
        ReleaseAll(out);
        out.Push(Event::Of(EventType::FocusLost));
      }
      return;
    case SDL_QUIT:
      out.Push(Event::Of(EventType::Quit));
      return;
    default:
      return;
  }
}

}  // namespace eng::render::detail
