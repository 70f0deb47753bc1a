/*
 * Turns pointer, text and key events into widget state, and pushes that state out to graphics,
 * rect transforms and listeners. The pressable widgets share one base, which decides whether input
 * counts and applies the tint and the press shrink; their handlers ask it before acting. Values
 * pass through a quiet setter that stores and redraws, then a notifying one that calls listeners
 * on a real change. Scrolling is split in two: drag events place the content directly, while a
 * per-frame step handles inertia, spring back and change reports. Text fields share one focus
 * slot, so focusing one first ends editing in another.
 */
#include "engine/ui/widgets.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/rtl.h"
#include "engine/ui/ui.h"

namespace eng::ui {

// ---- Selectable ----

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
  restScale_ = transform().localScale;
}

// Walks from this object up to the root, so one enabled group with interaction off blocks
// everything below it. A group that ignores its parents is still tested itself before the walk
// stops there.
bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  for (GameObject* g = gameObject(); g; g = g->parent()) {
    if (auto* cg = g->GetComponent<CanvasGroup>(); cg && cg->enabled()) {
      if (!cg->interactable) return false;
      if (cg->ignoreParentGroups) break;
    }
  }
  return true;
}

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  // A press in progress is dropped here, so the look goes back to the rest scale and a later
  // SetInteractable(true) does not start out pressed.
  if (!v) pressed_ = false;
  ApplyLook();
}

void Selectable::ApplyLook() {
  // Disabled wins over pressed for the tint, while the scale below depends on the press alone.
  Color tint = !IsInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
  if (targetGraphic) targetGraphic->SetStateTint(tint);
  if (pressedScale != 1) {
    Vec3& s = transform().localScale;
    s = pressed_ ? restScale_ * pressedScale : restScale_;
  }
}

void Selectable::OnPointerDown(PointerEventData&) {
  if (!IsInteractable()) return;
  // The rest scale is read again at each new press, as it may have changed since Awake. A second
  // press while already down must not read it, or the shrunk scale would become the rest scale and
  // the element would shrink further each time.
  if (pressedScale != 1 && !pressed_) restScale_ = transform().localScale;
  pressed_ = true;
  ApplyLook();
}

// Not gated on IsInteractable, so an element that a canvas group disabled in mid-press still gets
// released.
void Selectable::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  ApplyLook();
}

void Selectable::OnEnable() { ApplyLook(); }

void Selectable::OnDisable() {
  // Clears the press so that the element does not come back shrunk and dark when it is enabled
  // again.
  if (pressed_) {
    pressed_ = false;
    ApplyLook();
  }
}

// ---- Button ----

void Button::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

// ---- Toggle ----

void Toggle::ApplyGraphic() {
  if (graphic) graphic->SetEnabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  ApplyGraphic();
}

void Toggle::SetIsOn(bool on) {
  // Setting the present value is silent, which also stops two toggles that set each other from
  // looping. The state is stored before the listeners run, so they read the new isOn().
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  ApplyGraphic();
}

void Toggle::Start() { ApplyGraphic(); }

// ---- Slider ----

float Slider::Clamp(float v) const {
  // The bounds are ordered first because std::clamp needs lo <= hi, and a slider may run backwards
  // with minValue above maxValue.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

float Slider::normalizedValue() const {
  // An empty range would divide by zero. A reversed range works, as both signs cancel: from 10
  // down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  if (maxValue == minValue) return 0;
  return Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateVisuals();
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compares the stored results, not the argument: on a 0 to 10 slider already at 10, SetValue(15)
  // clamps to 10 and notifies nobody.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::SetNormalizedValue(float v) { SetValue(Lerp(minValue, maxValue, Clamp01(v))); }

void Slider::UpdateVisuals() {
  float n = normalizedValue();
  if (fillRect) {
    fillRect->SetAnchors({0, 0}, {n, 1});
    fillRect->SetSizeDelta({0, 0});
    fillRect->SetAnchoredPosition({0, 0});
  }
  if (handleRect) {
    // The size is read before the anchors collapse to a point and written back as the size delta,
    // so the handle keeps its size even if it was set up with stretched anchors.
    Vec2 size = handleRect->size();
    handleRect->SetAnchors({n, 0.5f}, {n, 0.5f});
    handleRect->SetSizeDelta(size);
    handleRect->SetAnchoredPosition({0, 0});
  }
}

void Slider::FromPointer(const PointerEventData& e) {
  RectTransform* rt = RectOf(gameObject());
  Rect r = rt->rect();
  // A rect without width has no position to measure and would divide by zero. Otherwise, with r.x
  // = -100 and a width of 200, a local x of 50 gives 150 / 200 = 0.75; points beyond the ends are
  // clamped by SetNormalizedValue.
  if (r.width <= 0) return;
  Vec2 local = ScreenPointToLocalPoint(*rt, e.position);
  SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) FromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) FromPointer(e);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // The limits are plain fields that can change without a setter, so the value is brought back
  // into range here, without notifying.
  value_ = Clamp(value_);
  UpdateVisuals();
}

void Slider::Start() { UpdateVisuals(); }

// ---- ScrollRect ----

RectTransform* ScrollRect::View() const { return viewport ? viewport : RectOf(gameObject()); }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  Rect r = View()->rect();
  return {r.min(), r.max()};
}

// Gives the content's box in the view's local space, so it can be compared directly with
// ViewBounds. Needs content to be set; the callers check that first.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
  Vec3 corners[4];
  content->GetWorldCorners(corners);
  const Transform& vt = View()->transform();
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (auto& c : corners) {
    Vec2 p = vt.InverseTransformPoint(c).xy();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view counts as view-sized, placed by its pivot.
  Bounds v = ViewBounds();
  Vec2 size = b.max - b.min, vsize = v.max - v.min, pivot = content->pivot();
  Vec2 center = (b.min + b.max) * 0.5f;
  if (size.x < vsize.x) {
    center.x -= (vsize.x - size.x) * (pivot.x - 0.5f);
    size.x = vsize.x;
  }
  // For example, content 300 high at 200..500 in a view of 0..500, with pivot y = 1: the centre
  // moves from 350 down by 200 * 0.5 to 250, and the box becomes 0..500. It then fits exactly, and
  // the content rests at the top.
  if (size.y < vsize.y) {
    center.y -= (vsize.y - size.y) * (pivot.y - 0.5f);
    size.y = vsize.y;
  }
  return {center - size * 0.5f, center + size * 0.5f};
}

// Returns the shift that would close the gap between content and view edges if the content first
// moved by delta; zero means within bounds. ContentBounds is never smaller than the view, so an
// axis has a gap on one side at most. A content top at 80 under a view top at 100 gives +20.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset{0, 0};
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds c = ContentBounds(), v = ViewBounds();
  c.min += delta;
  c.max += delta;
  if (horizontal) {
    if (c.min.x > v.min.x)
      offset.x = v.min.x - c.min.x;
    else if (c.max.x < v.max.x)
      offset.x = v.max.x - c.max.x;
  }
  if (vertical) {
    if (c.max.y < v.max.y)
      offset.y = v.max.y - c.max.y;
    else if (c.min.y > v.min.y)
      offset.y = v.min.y - c.min.y;
  }
  return offset;
}

// Turns a pull past the edge into a smaller visible one that grows ever more slowly and stays
// below viewSize. Pulling 100 past the edge of a 400 view gives (1 - 1 / 1.1375) * 400, about 48.
float ScrollRect::RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float a = std::fabs(overStretching);
  return (1 - 1 / (a * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

// Keeps the current coordinate on an axis that does not scroll, so callers may compute both axes
// freely.
void ScrollRect::SetContentAnchoredPosition(Vec2 p) {
  Vec2 cur = content->anchoredPosition();
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) content->SetAnchoredPosition(p);
}

// A press alone stops a running fling, before any drag begins.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content) return;
  // From the press, so the content stays under the finger (the drag threshold is not lost).
  pointerStart_ = ScreenPointToLocalPoint(*View(), e.pressPosition);
  contentStart_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content) return;
  Vec2 local = ScreenPointToLocalPoint(*View(), e.position);
  // Measured from the start of the drag rather than added up per event, so the resistance applied
  // below never builds up in the position.
  Vec2 pos = contentStart_ + (local - pointerStart_);
  Vec2 offset = CalculateOffset(pos - content->anchoredPosition());
  // This puts the content exactly at the edge. Elastic movement then gives back the damped part:
  // 100 too far becomes about 48 in a 400 view. Clamped movement stays at the edge.
  pos += offset;
  if (movementType == MovementType::Elastic) {
    Bounds v = ViewBounds();
    if (offset.x != 0) pos.x -= RubberDelta(offset.x, v.max.x - v.min.x);
    if (offset.y != 0) pos.y -= RubberDelta(offset.y, v.max.y - v.min.y);
  }
  SetContentAnchoredPosition(pos);
}

// velocity_ is left as LateUpdate measured it, and carries on as the fling.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

// Forgets the last position, so the first LateUpdate after enabling neither measures a speed from
// a stale position nor notifies.
void ScrollRect::OnEnable() { hasPrev_ = false; }

namespace {
// A critically damped spring towards `target` (smoothTime seconds to get most of the way).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  float exp = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float out = target + (change + temp) * exp;
  // True when the step reached or passed the target: it lands there with zero velocity instead of
  // swinging back.
  if ((target - current > 0) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0;
  }
  return out;
}
}  // namespace

void ScrollRect::LateUpdate() {
  if (!content) return;
  // A view scaled to nothing (a dialog's panel at the start of its open animation) has no
  // bounds to keep the content in: the content stays where it is.
  const Vec3 scale = View()->transform().lossyScale();
  if (std::fabs(scale.x) < 1e-4f || std::fabs(scale.y) < 1e-4f) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 offset = CalculateOffset({0, 0});
  if (!dragging_ && (offset != Vec2{0, 0} || velocity_ != Vec2{0, 0}) && dt > 0) {
    Engine::AskForFullRate();  // a fling or a spring back follows the finger's speed
    Vec2 pos = content->anchoredPosition();
    float* p[2] = {&pos.x, &pos.y};
    float* v[2] = {&velocity_.x, &velocity_.y};
    float off[2] = {offset.x, offset.y};
    bool axis[2] = {horizontal, vertical};
    for (int i = 0; i < 2; ++i) {
      if (!axis[i]) {
        *v[i] = 0;
        continue;
      }
      // The spring applies even without inertia. Its target is the present position plus the gap,
      // that is, the nearest position within bounds.
      if (movementType == MovementType::Elastic && off[i] != 0) {
        float speed = *v[i];
        *p[i] = SmoothDamp(*p[i], *p[i] + off[i], speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        *v[i] = speed;
      } else if (inertia) {
        *v[i] *= std::pow(decelerationRate, dt);
        if (std::fabs(*v[i]) < 1) *v[i] = 0;
        *p[i] += *v[i] * dt;
      } else {
        *v[i] = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The content has not moved yet, so the planned step is passed as the delta. Hitting an edge
      // also ends the speed on that axis.
      Vec2 o = CalculateOffset(pos - content->anchoredPosition());
      pos += o;
      if (o.x != 0) velocity_.x = 0;
      if (o.y != 0) velocity_.y = 0;
    }
    SetContentAnchoredPosition(pos);
  }
  Vec2 now = content->anchoredPosition();
  if (dragging_ && inertia && dt > 0 && hasPrev_) {
    Vec2 nv = (now - prevPosition_) / dt;
    // Blends the measured speed in over several frames, so one uneven frame does not decide the
    // fling: at 60 frames a second each one counts for about a sixth.
    velocity_ = Lerp(velocity_, nv, std::min(1.f, dt * 10));
  }
  // Compares positions rather than events, so moves made by other code are reported too.
  if (!hasPrev_ || now != prevPosition_) {
    bool notify = hasPrev_;
    prevPosition_ = now;
    hasPrev_ = true;
    if (notify) onValueChanged.Invoke(normalizedPosition());
  }
}

Vec2 ScrollRect::normalizedPosition() {
  if (!content) return {0, 0};
  Bounds c = ContentBounds(), v = ViewBounds();
  Vec2 out;
  float cs[2] = {c.max.x - c.min.x, c.max.y - c.min.y};
  float vs[2] = {v.max.x - v.min.x, v.max.y - v.min.y};
  float cm[2] = {c.min.x, c.min.y}, vm[2] = {v.min.x, v.min.y};
  float* o[2] = {&out.x, &out.y};
  for (int i = 0; i < 2; ++i) {
    // With content 1000 and view 400 the range is 600, and a content bottom 600 below the view's
    // reads 1. Without room to scroll the division is skipped, and the result is 1 or 0 by whether
    // the content's lower edge lies above the view's.
    float range = cs[i] - vs[i];
    *o[i] = range <= 0.001f ? (cm[i] > vm[i] + 0.001f ? 1.f : 0.f) : (vm[i] - cm[i]) / range;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  if (!content) return;
  Bounds c = ContentBounds(), v = ViewBounds();
  Vec2 pos = content->anchoredPosition();
  float range = (c.max.x - c.min.x) - (v.max.x - v.min.x);
  // Solves the formula of normalizedPosition for the content's lower edge and shifts by the
  // difference. An axis with nothing to scroll is left alone.
  if (horizontal && range > 0) pos.x += (v.min.x - Clamp01(n.x) * range) - c.min.x;
  range = (c.max.y - c.min.y) - (v.max.y - v.min.y);
  if (vertical && range > 0) pos.y += (v.min.y - Clamp01(n.y) * range) - c.min.y;
  SetContentAnchoredPosition(pos);
  velocity_ = {0, 0};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  Vec2 n = normalizedPosition();
  SetNormalizedPosition({n.x, y});
}

// ---- InputField ----

namespace {
Handle<InputField>& FocusedField() {
  static Handle<InputField> h;
  return h;
}

// Drops control characters except tab, and newline in multi-line fields: "a\r\nb" becomes "a\nb"
// there and "ab" in a single-line field.
std::u32string Filtered(const std::string& utf8, bool multiLine) {
  std::u32string s = render::DecodeUtf8(utf8);
  std::u32string out;
  for (char32_t c : s) {
    if (c == U'\r') continue;
    if (c == U'\n' && !multiLine) continue;
    if (c < 0x20 && c != U'\n' && c != U'\t') continue;
    out.push_back(c);
  }
  return out;
}
}  // namespace

InputField* InputField::Focused() {
  InputField* f = FocusedField().get();
  return f && f->IsActiveAndEnabled() ? f : nullptr;
}

bool InputField::isFocused() const { return Focused() == this; }

void InputField::SetText(std::string text) {
  std::u32string s = Filtered(text, lineType == LineType::MultiLine);
  // The limit is applied to decoded code points, so a cut never splits a UTF-8 sequence.
  if (characterLimit > 0 && static_cast<int>(s.size()) > characterLimit) s.resize(characterLimit);
  std::string utf8 = render::EncodeUtf8(s);
  if (utf8 == text_) {
    ShowText();
    return;
  }
  text_ = std::move(utf8);
  ShowText();
  onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  bool caret = isFocused() && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
  if (textComponent) {
    textComponent->richText = false;
    // The caret is added to the displayed string only, during the first half of each second; text_
    // never contains it.
    textComponent->text = text_ + (caret ? "|" : "");
  }
  if (placeholder) placeholder->SetEnabled(text_.empty() && !caret);
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  InputField* prev = Focused();
  if (prev == this) return;
  // The old field must let go before the slot changes hands: its DeactivateInputField returns
  // early once it no longer holds the slot, and its StopTextInput has to come before the new
  // StartTextInput.
  if (prev) prev->DeactivateInputField();
  FocusedField() = Handle<InputField>(this);
  if (render::Backend* b = Ui::backend()) b->StartTextInput();
  ShowText();
}

void InputField::DeactivateInputField() {
  // Tests the slot itself, not isFocused(), which is false for an inactive field: a field being
  // disabled must still release the focus and stop text input.
  if (FocusedField().get() != this) return;
  // Cleared first, so that ShowText draws no caret and an onEndEdit listener may move the focus
  // on.
  FocusedField() = nullptr;
  if (render::Backend* b = Ui::backend()) b->StopTextInput();
  ShowText();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(const std::string& utf8) {
  std::u32string add = Filtered(utf8, lineType == LineType::MultiLine);
  std::u32string cur = render::DecodeUtf8(text_);
  for (char32_t c : add) {
    if (characterLimit > 0 && static_cast<int>(cur.size()) >= characterLimit) break;
    cur.push_back(c);
  }
  SetText(render::EncodeUtf8(cur));
}

void InputField::OnKey(input::Key key) {
  if (key == input::Key::Backspace) {
    // Decoded first so that Backspace removes a whole code point; dropping one byte would break a
    // character such as "é", which takes two.
    std::u32string cur = render::DecodeUtf8(text_);
    if (cur.empty()) return;
    cur.pop_back();
    SetText(render::EncodeUtf8(cur));
  } else if (key == input::Key::Enter) {
    if (lineType == LineType::MultiLine)
      OnTextInput("\n");
    else
      DeactivateInputField();
  }
}

void InputField::OnPointerClick(PointerEventData&) { ActivateInputField(); }

void InputField::OnEnable() {
  Selectable::OnEnable();
  ShowText();
}

void InputField::Start() { ShowText(); }

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

void InputField::LateUpdate() {
  // Redrawn each frame while focused, as nothing else makes the caret blink.
  if (isFocused()) ShowText();
}

}  // namespace eng::ui
