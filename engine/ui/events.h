#pragma once
// Pointer events to interface elements and the application-wide input listeners.
//
// Each frame the UI drains the backend's input queue and dispatches:
//   - pointer down: to the top-most raycast target under the pointer; the first component on it
//     or above it that handles pointer-down receives OnPointerDown (the object under the pointer
//     and its tag are in the event);
//   - pointer move while down: drag (after a small threshold) to the first drag handler found
//     from the pressed object upwards, with begin / drag / end;
//   - pointer up: OnPointerUp to the object that took the press, then OnPointerClick when the
//     pointer is still over it and no drag happened;
//   - Back, the development keys H, S and T, focus gained / lost and Quit to the listeners of
//     AppInput.
#include <functional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/input.h"

namespace eng::ui {

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       // screen pixels
  Vec2 pressPosition;  // where the press started
  Vec2 delta;          // since the previous event of this pointer
  bool dragging = false;
  bool eligibleForClick = false;
  Handle<GameObject> currentObject;  // the raycast target under the pointer now
  Handle<GameObject> pressObject;    // the raycast target under the pointer at the press
  Handle<GameObject> pointerPress;   // the object whose handler took the press
  Handle<GameObject> pointerDrag;    // the object whose handler takes the drag
  bool used = false;

  // The tag of the object under the pointer ("" when there is none).
  std::string tag() const;
  void Use() { used = true; }
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& e) = 0;
};
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Told at the press when this object would take a drag (a scroll view stops its inertia).
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& e) = 0;
};
class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& e) = 0;
};
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& e) = 0;
};
class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& e) = 0;
};

// The first active, enabled component of type T on the object or above it (nullptr if none).
template <class T>
T* FindHandler(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent()) {
    if (!g->activeInHierarchy()) continue;
    for (auto& c : g->components())
      if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled()) return t;
  }
  return nullptr;
}
template <class T>
GameObject* FindHandlerObject(GameObject* go) {
  T* t = FindHandler<T>(go);
  return t ? dynamic_cast<Component*>(t)->gameObject() : nullptr;
}

// The pointer as a polled device (for per-frame steps such as a drag on the letter wheel).
class Pointer {
 public:
  static Vec2 position();  // screen pixels of the last pointer event
  static bool isDown();
  static Vec3 worldPosition();  // position() in world units, z = 0
};

// Application-wide input listeners. Each Add returns an id for Remove.
class AppInput {
 public:
  static int AddBackListener(std::function<void()> fn);
  // A taker gets the back key alone: while any is registered, the latest one gets it and no
  // back listener hears it (for an overlay over every screen and dialog, such as the store's
  // purchase sheet). Removed with Remove, like a listener.
  static int AddBackTaker(std::function<void()> fn);
  static int AddFocusListener(std::function<void(bool focused)> fn);
  // H, S and T, only while development keys are on.
  static int AddDevKeyListener(std::function<void(input::Key key)> fn);
  static int AddQuitListener(std::function<void()> fn);
  static void Remove(int id);
  static void SetDevKeysEnabled(bool on);
  static bool devKeysEnabled();
  static bool hasFocus();
  static void Reset();  // no listeners, focus on, development keys off

  // Used by the dispatcher.
  static void FireBack();
  static void FireFocus(bool focused);
  static void FireDevKey(input::Key key);
  static void FireQuit();
};

}  // namespace eng::ui
