/*
 * Gives event types their names and hands all queued input over in one batch, so the consumer
 * works on its own list while later events wait for the next drain.
 */
#include "engine/render/input.h"

namespace eng::input {

const char* EventTypeName(EventType type) {
  switch (type) {
    case EventType::PointerDown: return "PointerDown";
    case EventType::PointerMove: return "PointerMove";
    case EventType::PointerUp: return "PointerUp";
    case EventType::Back: return "Back";
    case EventType::Key: return "Key";
    case EventType::Text: return "Text";
    case EventType::FocusGained: return "FocusGained";
    case EventType::FocusLost: return "FocusLost";
    case EventType::Resize: return "Resize";
    case EventType::Quit: return "Quit";
  }
  return "?";
}

std::vector<Event> EventQueue::Drain() {
  // Moving spares a copy of each event's text; the emptied shells left in the deque are then
  // cleared.
  std::vector<Event> out(std::make_move_iterator(events_.begin()),
                         std::make_move_iterator(events_.end()));
  events_.clear();
  return out;
}

}  // namespace eng::input
