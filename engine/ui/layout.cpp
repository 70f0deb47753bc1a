/*
 * Turns anchors, pivots and the window size into positions and sizes. One static state holds the
 * window's size, insets, scale rule and listeners; scaleFactor() derives from it the single ratio
 * that the world, screen and local conversions share. A rect transform computes its size afresh
 * from its ancestors, while its position is stored in the Transform and corrected by Sync() when
 * the anchor reference point has moved. The setters of anchors, pivot and size therefore sync,
 * write, sync again and pass the change down to the children. Root canvases and safe areas listen
 * for screen changes and resize their rects, which starts the same chain.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/log.h"

namespace eng::ui {

namespace {

struct ScreenState {
  int width = static_cast<int>(kReferenceWidth);
  int height = static_cast<int>(kReferenceHeight);
  float insetL = 0, insetT = 0, insetR = 0, insetB = 0;
  ScaleMode mode = ScaleMode::Expand;
  float match = 0;
  int nextId = 1;
  std::map<int, std::function<void()>> listeners;
};

ScreenState& S() {
  static ScreenState s;
  return s;
}

void NotifyScreen() {
  // Copy: a listener may add or remove listeners.
  auto listeners = S().listeners;
  // The live map is asked before each call, so a listener removed earlier in this round is
  // skipped; one added during the round is first told at the next change.
  for (auto& [id, fn] : listeners)
    if (S().listeners.count(id)) fn();
}

}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

void Screen::SetSize(int width, int height) {
  // At least one pixel each way keeps the scale factor above zero, so the divisions by it and the
  // logarithms in scaleFactor() stay finite.
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == S().width && height == S().height) return;
  S().width = width;
  S().height = height;
  NotifyScreen();
}

render::RectF Screen::safeArea() {
  auto& s = S();
  // Insets that add up to more than the screen give an empty area, not a negative size.
  float w = std::max(0.f, s.width - s.insetL - s.insetR);
  float h = std::max(0.f, s.height - s.insetT - s.insetB);
  return {s.insetL, s.insetT, w, h};
}

void Screen::SetSafeAreaInsets(float left, float top, float right, float bottom) {
  auto& s = S();
  s.insetL = std::max(0.f, left);
  s.insetT = std::max(0.f, top);
  s.insetR = std::max(0.f, right);
  s.insetB = std::max(0.f, bottom);
  NotifyScreen();
}

void Screen::SetScaleMode(ScaleMode mode, float match) {
  S().mode = mode;
  S().match = Clamp01(match);
  NotifyScreen();
}

ScaleMode Screen::scaleMode() { return S().mode; }

// On a 1080 x 2400 window sx is 1 and sy is 1.25: Expand gives 1, Shrink gives 1.25, and
// MatchWidthOrHeight with match 0.5 gives 2^(0.5 * log2 1.25), about 1.118.
float Screen::scaleFactor() {
  auto& s = S();
  float sx = s.width / kReferenceWidth, sy = s.height / kReferenceHeight;
  switch (s.mode) {
    case ScaleMode::Expand:
      return std::min(sx, sy);
    case ScaleMode::Shrink:
      return std::max(sx, sy);
    case ScaleMode::ConstantPixelSize:
      return 1.f;
    case ScaleMode::MatchWidthOrHeight:
      break;
  }
  float lw = std::log2(sx), lh = std::log2(sy);
  return std::exp2(Lerp(lw, lh, s.match));
}

Vec2 Screen::canvasSize() {
  float f = scaleFactor();
  // With Expand, a 540 x 1200 window has the factor 0.5, so the canvas is 1080 x 2400 units.
  return {S().width / f, S().height / f};
}

int Screen::AddChangeListener(std::function<void()> listener) {
  int id = S().nextId++;
  S().listeners[id] = std::move(listener);
  return id;
}

void Screen::RemoveChangeListener(int id) { S().listeners.erase(id); }

void Screen::Reset() {
  auto& s = S();
  s = ScreenState{};
}

// ---- conversions ----

render::Affine WorldToScreenMatrix() {
  float f = Screen::scaleFactor();
  // The negative y scale turns y up into y down, and the offset puts the world origin at the
  // screen centre. WorldToScreenPoint() writes out the same map, so the two must change together:
  // at 1080 x 1920, world (100, 200) lands on pixel (640, 760).
  return {f, 0, 0, -f, Screen::width() * 0.5f, Screen::height() * 0.5f};
}

Vec2 WorldToScreenPoint(Vec3 world) {
  float f = Screen::scaleFactor();
  return {Screen::width() * 0.5f + world.x * f, Screen::height() * 0.5f - world.y * f};
}

Vec3 ScreenToWorldPoint(Vec2 screen) {
  float f = Screen::scaleFactor();
  return {(screen.x - Screen::width() * 0.5f) / f, (Screen::height() * 0.5f - screen.y) / f, 0};
}

Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen) {
  Vec3 world = ScreenToWorldPoint(screen);
  return rect.transform().InverseTransformPoint(world).xy();
}

Vec2 WorldPointToLocalPoint(const RectTransform& rect, Vec3 world) {
  return ScreenPointToLocalPoint(rect, WorldToScreenPoint(world));
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
  return rect.rect().Contains(ScreenPointToLocalPoint(rect, screen));
}

// ---- RectTransform ----

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject()->parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

// Recurses up through the parents on each call and stores nothing, so it is current even before
// Sync(). Without a parent rect the size is sizeDelta alone. For anchors 0 to 1 across a parent
// 1080 wide and a sizeDelta.x of -40, the width is 1040, and a pivot of 0.5 puts x at -520.
Rect RectTransform::rect() const {
  Vec2 parentSize{0, 0};
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  Vec2 size{(anchorMax_.x - anchorMin_.x) * parentSize.x + sizeDelta_.x,
            (anchorMax_.y - anchorMin_.y) * parentSize.y + sizeDelta_.y};
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference(const RectTransform* parent) const {
  if (!parent) return {0, 0};
  Rect pr = parent->rect();
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + a.x * pr.width, pr.y + a.y * pr.height};
}

// Keeps localPosition minus lastRef_ constant. If a left-anchored reference moves from -500 to
// -600 because the parent grew, a local x of -450 becomes -550 and the anchored x stays 50.
void RectTransform::Sync() {
  if (!gameObject()) return;
  RectTransform* parent = parentRect();
  Vec2 ref = AnchorReference(parent);
  if (!synced_ || parent != lastParent_) {
    // First sight or a new parent: the local position stays, the anchored position follows.
    synced_ = true;
    // Kept as an untyped pointer because it is compared and not dereferenced.
    lastParent_ = parent;
    lastRef_ = ref;
    return;
  }
  if (ref != lastRef_) {
    Vec3& lp = transform().localPosition;
    lp.x += ref.x - lastRef_.x;
    lp.y += ref.y - lastRef_.y;
    lastRef_ = ref;
  }
}

// The own position is settled first, then the subtree, because the children's reference points
// depend on this rectangle.
void RectTransform::Changed() {
  Sync();
  for (auto& child : gameObject()->children()) SyncRectTree(child.get());
}

void RectTransform::SetAnchorMin(Vec2 v) {
  // Records the reference for the old anchors before they change. Without this, a rect that was
  // never synced would take the new reference as its first and keep its local position instead of
  // its anchored one.
  Sync();
  anchorMin_ = v;
  Changed();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Changed();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Changed();
}
void RectTransform::SetPivot(Vec2 v) {
  Sync();
  // The anchored position is kept, so the rectangle itself shifts around the local origin: at
  // width 100, going from pivot 0.5 to 0 moves its left edge from -50 to 0.
  pivot_ = v;
  Changed();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Changed();
}

Vec2 RectTransform::anchoredPosition() const {
  // Although the method is const, this may move the local position, and it has to run before that
  // position is read.
  const_cast<RectTransform*>(this)->Sync();
  Vec3 lp = transform().localPosition;
  return {lp.x - lastRef_.x, lp.y - lastRef_.y};
}

// The children need no sync here, since their references depend on this rect's size and pivot and
// not on where it sits.
void RectTransform::SetAnchoredPosition(Vec2 v) {
  Sync();
  Vec3& lp = transform().localPosition;
  lp.x = lastRef_.x + v.x;
  lp.y = lastRef_.y + v.y;
}

Vec3 RectTransform::anchoredPosition3D() const {
  Vec2 a = anchoredPosition();
  return {a.x, a.y, transform().localPosition.z};
}

void RectTransform::SetAnchoredPosition3D(Vec3 v) {
  SetAnchoredPosition(v.xy());
  transform().localPosition.z = v.z;
}

void RectTransform::SetSize(Vec2 size) {
  Vec2 parentSize{0, 0};
  if (RectTransform* p = parentRect()) parentSize = p->rect().size();
  // Solves the size formula of rect() for sizeDelta: a width of 300 under anchors 0 to 1 in a
  // parent 1000 wide needs -700.
  SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * parentSize.x,
                size.y - (anchorMax_.y - anchorMin_.y) * parentSize.y});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vec2 s = this->size();
  if (axis == Axis::Horizontal)
    s.x = size;
  else
    s.y = size;
  SetSize(s);
}

// Covers the parent exactly for every pivot, because the reference point lies at the pivot's
// fraction of the parent and the rect begins the same fraction before it.
void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  SetSizeDelta({0, 0});
  SetAnchoredPosition({0, 0});
}

void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const_cast<RectTransform*>(this)->Sync();
  Rect r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0});
  out[1] = t.TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t.TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t.TransformPoint({r.x + r.width, r.y, 0});
}

render::RectF RectTransform::ScreenRect() const {
  Vec3 c[4];
  GetWorldCorners(c);
  // Starts inverted so that the first corner replaces all four bounds. All corners are needed
  // because rotation can make any of them the outermost.
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  for (auto& w : c) {
    Vec2 s = WorldToScreenPoint(w);
    x0 = std::min(x0, s.x);
    y0 = std::min(y0, s.y);
    x1 = std::max(x1, s.x);
    y1 = std::max(y1, s.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

RectTransform* RectOf(GameObject* go) {
  if (!go) return nullptr;
  if (auto* rt = go->GetComponent<RectTransform>()) return rt;
  return go->AddComponent<RectTransform>();
}

void SyncRectTree(GameObject* root) {
  if (!root) return;
  if (auto* rt = root->GetComponent<RectTransform>()) rt->Sync();
  for (auto& child : root->children()) SyncRectTree(child.get());
}

// An unknown name falls back to the layer of "Default".
int SortingLayerIndex(std::string_view name) {
  if (name == "Default") return 0;
  if (name == "Dialogs") return 1;
  if (name == "Transition") return 2;
  return 0;
}

// ---- Canvas ----

bool Canvas::isRootCanvas() const {
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (p->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() const {
  if (isRootCanvas() || overrideSorting) return const_cast<Canvas*>(this);
  // Stops at the nearest canvas above that is drawn on its own; plain nested canvases in between
  // are passed over.
  for (GameObject* p = gameObject()->parent(); p; p = p->parent())
    if (auto* c = p->GetComponent<Canvas>(); c && (c->overrideSorting || c->isRootCanvas()))
      return c;
  return const_cast<Canvas*>(this);
}

void Canvas::Refresh() {
  if (!isRootCanvas()) return;
  RectTransform* rt = RectOf(gameObject());
  Vec2 size = Screen::canvasSize();
  // Comparing first keeps the per-frame call cheap, since each setter walks the whole subtree.
  if (rt->anchorMin() != Vec2{0.5f, 0.5f} || rt->anchorMax() != Vec2{0.5f, 0.5f})
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->SetSizeDelta(size);
}

void Canvas::Awake() {
  Refresh();
  // The callback holds a handle instead of this, and does nothing once the canvas is gone.
  Handle<Canvas> self(this);
  listener_ = Screen::AddChangeListener([self] {
    if (Canvas* c = self.get()) c->Refresh();
  });
}

void Canvas::OnDestroy() {
  if (listener_ >= 0) Screen::RemoveChangeListener(listener_);
  listener_ = -1;
}

// ---- SafeArea ----

void SafeArea::Apply() {
  RectTransform* rt = RectOf(gameObject());
  render::RectF sa = Screen::safeArea();
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Screen y runs down and anchors run up, so top and bottom swap. On a screen 2400 high with
  // insets of 120 above and 60 below, the anchors' y values are 0.025 and 0.95.
  rt->SetAnchors({sa.x / w, 1 - (sa.y + sa.h) / h}, {(sa.x + sa.w) / w, 1 - sa.y / h});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
}

void SafeArea::OnEnable() {
  // Catches up with screen changes that came while the component was disabled and not listening.
  Apply();
  Handle<SafeArea> self(this);
  listener_ = Screen::AddChangeListener([self] {
    if (SafeArea* s = self.get()) s->Apply();
  });
}

void SafeArea::OnDisable() {
  if (listener_ >= 0) Screen::RemoveChangeListener(listener_);
  listener_ = -1;
}

}  // namespace eng::ui
