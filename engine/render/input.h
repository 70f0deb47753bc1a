#pragma once
// Input events as the engine sees them: pointers in window pixels (the drawable pixels the
// frame is drawn in), the back key, development keys, focus, text input and resizes.
// The window backend fills an EventQueue from the platform; tests push events themselves.
// The UI drains the queue once per frame.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

namespace eng::input {

enum class EventType {
  PointerDown,
  PointerMove,  // only while the pointer is down (a drag)
  PointerUp,
  Back,         // Escape or the Android back key
  Key,          // see Key below
  Text,         // committed text from the text input (UTF-8), while text input is on
  FocusGained,
  FocusLost,
  Resize,       // width/height: the new drawable size in pixels
  Quit,         // the window was closed
};

enum class Key {
  None,
  H,  // development keys (only sent while text input is off)
  S,
  T,
  Backspace,  // editing keys (sent while text input is on)
  Enter,
};

const char* EventTypeName(EventType type);

struct Event {
  EventType type = EventType::PointerMove;
  int pointer = 0;  // 0: the mouse; 1, 2, ...: fingers
  float x = 0, y = 0;
  Key key = Key::None;
  std::string text;
  int width = 0, height = 0;

  static Event Of(EventType type) {
    Event e;
    e.type = type;
    return e;
  }
  static Event Pointer(EventType type, float x, float y, int pointer) {
    Event e = Of(type);
    e.x = x;
    e.y = y;
    e.pointer = pointer;
    return e;
  }
  static Event Down(float x, float y, int pointer = 0) { return Pointer(EventType::PointerDown, x, y, pointer); }
  static Event Move(float x, float y, int pointer = 0) { return Pointer(EventType::PointerMove, x, y, pointer); }
  static Event Up(float x, float y, int pointer = 0) { return Pointer(EventType::PointerUp, x, y, pointer); }
  static Event OfKey(Key key) {
    Event e = Of(EventType::Key);
    e.key = key;
    return e;
  }
  static Event OfText(std::string text) {
    Event e = Of(EventType::Text);
    e.text = std::move(text);
    return e;
  }
  static Event OfResize(int width, int height) {
    Event e = Of(EventType::Resize);
    e.width = width;
    e.height = height;
    return e;
  }
};

// First in, first out.
class EventQueue {
 public:
  void Push(Event e) { events_.push_back(std::move(e)); }
  // Everything queued so far, oldest first; the queue is left empty.
  std::vector<Event> Drain();
  bool Empty() const { return events_.empty(); }
  std::size_t Size() const { return events_.size(); }
  void Clear() { events_.clear(); }

 private:
  std::deque<Event> events_;
};

}  // namespace eng::input
