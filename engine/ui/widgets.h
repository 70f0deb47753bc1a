#pragma once
// Interactive elements: buttons, toggles, sliders, scroll views and input fields.
#include <functional>
#include <map>
#include <string>

#include "engine/ui/events.h"
#include "engine/ui/graphics.h"

namespace eng::ui {

// A list of callbacks. AddListener returns an id for RemoveListener; listeners added or
// removed during Invoke take effect from the next Invoke.
template <class... Args>
class Signal {
 public:
  int AddListener(std::function<void(Args...)> fn) {
    int id = next_++;
    listeners_[id] = std::move(fn);
    return id;
  }
  void RemoveListener(int id) { listeners_.erase(id); }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }
  void Invoke(Args... args) {
    auto copy = listeners_;
    for (auto& [id, fn] : copy)
      if (listeners_.count(id)) fn(args...);
  }

 private:
  std::map<int, std::function<void(Args...)>> listeners_;
  int next_ = 1;
};

// The base of pressable elements: interactable state and the pressed / disabled look on a
// target graphic (a colour tint, and optionally a slight shrink while pressed).
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  Graphic* targetGraphic = nullptr;
  Color normalColor = Color::White();
  Color pressedColor = Color(0.8f, 0.8f, 0.8f, 1);
  Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
  float pressedScale = 1;  // e.g. 0.95 for a press-in look

  bool interactable() const { return interactable_; }
  void SetInteractable(bool v);
  // Interactable and not inside a canvas group that turns interaction off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;
  void OnEnable() override;
  void OnDisable() override;
  void Awake() override;

 protected:
  void ApplyLook();
  bool interactable_ = true;
  bool pressed_ = false;
  Vec3 restScale_{1, 1, 1};
};

class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<> onClick;
  void OnPointerClick(PointerEventData& e) override;
};

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Graphic* graphic = nullptr;  // shown while on (e.g. a check mark)
  Signal<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void Start() override;  // fields wired after AddComponent take effect

 private:
  void ApplyGraphic();
  bool isOn_ = false;
};

// Left to right. `fillRect` stretches from the left to the value; `handleRect` sits at it.
class Slider : public Selectable, public IDragHandler {
 public:
  RectTransform* fillRect = nullptr;
  RectTransform* handleRect = nullptr;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;
  Signal<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEnable() override;
  void Start() override;

 private:
  void FromPointer(const PointerEventData& e);
  void UpdateVisuals();
  float Clamp(float v) const;
  float value_ = 0;
};

// A view onto a larger content: dragging moves the content, with inertia after release, and
// the content is held within the view (clamped, or pulled back elastically). The content
// position may be set by code at any time (content->SetAnchoredPosition or its transform); it
// stays where it was put as long as it is within bounds.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  RectTransform* content = nullptr;
  RectTransform* viewport = nullptr;  // nullptr: this object's rect
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second
  Signal<Vec2> onValueChanged;      // normalised position

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {0, 0}; }
  bool isDragging() const { return dragging_; }
  // 0..1 on each axis; (0, 0) is bottom left (so a vertical list at its top reads y = 1).
  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 v);
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v);

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void LateUpdate() override;
  void OnEnable() override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  RectTransform* View() const;
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentAnchoredPosition(Vec2 p);
  static float RubberDelta(float overStretching, float viewSize);

  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 prevPosition_;
  bool hasPrev_ = false;
};

// Text typed through the platform's text input. Focus by clicking it; a click elsewhere, or
// Enter on a single-line field, ends editing.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class LineType { SingleLine, MultiLine };

  Text* textComponent = nullptr;
  Graphic* placeholder = nullptr;  // shown while the text is empty
  int characterLimit = 0;          // in letters (code points); 0: no limit
  LineType lineType = LineType::SingleLine;
  Signal<const std::string&> onValueChanged;
  Signal<const std::string&> onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(std::string text);  // applies the limit and the line type
  bool isFocused() const;
  void ActivateInputField();
  void DeactivateInputField();
  static InputField* Focused();

  // From the dispatcher while focused.
  void OnTextInput(const std::string& utf8);
  void OnKey(input::Key key);

  void OnPointerClick(PointerEventData& e) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void ShowText();
  std::string text_;
};

}  // namespace eng::ui
