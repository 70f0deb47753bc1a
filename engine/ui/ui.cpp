/*
 * Runs the interface once per frame through two engine hooks: one before the update drains the
 * backend's input events and turns them into handler calls, the other walks the canvases in the
 * render phase and draws them. Drawing and hit testing share CanvasesInOrder and the same walk
 * down the object tree, so the object drawn last is the first one hit. Frame and pointer state
 * sits in one static UiState, and the listeners for back, focus, developer keys and quit in a
 * second static. Ui::Attach comes first: without a backend, ProcessInput and RenderFrame return at
 * once.
 */
#include "engine/ui/ui.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/ui/widgets.h"

namespace eng::ui {

namespace {

// One finger or mouse, kept by pointer id. The record stays in the map after the release, so moves
// between presses still update its position.
struct PointerState {
  PointerEventData data;
  bool down = false;
};

struct UiState {
  // Borrowed, like the fonts: Detach only forgets the pointers, so the caller keeps both alive
  // while attached.
  render::Backend* backend = nullptr;
  render::FontLibrary* fonts = nullptr;
  UiOptions options;
  // Raised by each Attach. The shape cache compares it with its own copy and drops its textures
  // when they differ.
  std::uint64_t epoch = 1;
  bool attached = false;
  bool resetHookAdded = false;
  // The engine generation the two hook ids belong to; Detach removes hooks only while it still
  // matches.
  std::uint64_t generation = ~0ull;
  HookId inputHook = 0, renderHook = 0;
  std::function<void(render::Backend&)> afterDraw;
  FrameStats last;
  std::map<int, PointerState> pointers;
  Vec2 lastPointer;
  bool anyDown = false;
  // The start value far in the past makes SecondsSinceInput report about a billion seconds until
  // the first event.
  double lastInput = -1e9;  // unscaled time of the last event other than a bare pointer move
};

UiState& U() {
  static UiState s;
  return s;
}

// Registers the hooks unless they are already in place for this engine generation. Zeroed ids, as
// the reset hook and Detach leave them, make it register again.
void InstallHooks() {
  auto& u = U();
  if (u.generation == Engine::Generation() && (u.inputHook || u.renderHook)) return;
  u.generation = Engine::Generation();
  u.inputHook = Engine::AddFrameHook(Phase::BeforeUpdate, [] { Ui::ProcessInput(); });
  // drawFrames is read on each frame, so changing it through Ui::options() takes effect without
  // new hooks.
  u.renderHook = Engine::AddFrameHook(Phase::Render, [] {
    if (U().options.drawFrames) Ui::RenderFrame();
  });
}

// The component of type T on exactly this object (active and enabled), or nullptr.
template <class T>
T* OnObject(GameObject* go) {
  // Null is accepted so that callers can pass on the result of a handler search unchecked.
  if (!go || !go->activeInHierarchy()) return nullptr;
  for (auto& c : go->components())
    if (auto* t = dynamic_cast<T*>(c.get()); t && c->IsActiveAndEnabled()) return t;
  return nullptr;
}

// The local (y-up) space of an object to screen pixels.
render::Affine ToScreen(const GameObject* go) {
  const Transform& t = go->transform();
  // Mapping the origin and the ends of both unit axes gives the matrix: subtracting the origin
  // leaves each axis without the translation. An unrotated object at (10, 0) with scale 2 gives
  // the axes (2, 0) and (0, 2) and the offset (10, 0).
  Vec3 o = t.TransformPoint({0, 0, 0});
  Vec3 ex = t.TransformPoint({1, 0, 0}) - o;
  Vec3 ey = t.TransformPoint({0, 1, 0}) - o;
  render::Affine w{ex.x, ex.y, ey.x, ey.y, o.x, o.y};
  return WorldToScreenMatrix() * w;
}

// The walks stop at such a canvas because CollectCanvases lists it on its own. The two conditions
// have to agree, or a subtree would be drawn twice or not at all.
bool IsSeparateCanvas(GameObject* go) {
  auto* c = go->GetComponent<Canvas>();
  return c && c->enabled() && c->overrideSorting;
}

struct CanvasEntry {
  Canvas* canvas;
  int layer, order, seq;
};

// Collects in tree order, parents before children. A nested canvas without overrideSorting is not
// listed, as its parent's walk draws it; a disabled canvas does not count, so one below it can be
// listed as a top canvas.
void CollectCanvases(GameObject* go, bool underCanvas, std::vector<CanvasEntry>& out) {
  if (!go->activeInHierarchy()) return;
  Canvas* c = go->GetComponent<Canvas>();
  bool isCanvas = c && c->enabled();
  if (isCanvas && (!underCanvas || c->overrideSorting))
    out.push_back({c, SortingLayerIndex(c->sortingLayerName), c->sortingOrder,
                   static_cast<int>(out.size())});
  for (auto& ch : go->children()) CollectCanvases(ch.get(), underCanvas || isCanvas, out);
}

// Opacity and raycast blocking from the canvas groups above an object (exclusive).
void GroupsAbove(GameObject* go, float& alpha, bool& blocks) {
  alpha = 1;
  blocks = true;
  std::vector<CanvasGroup*> groups;
  for (GameObject* p = go->parent(); p; p = p->parent())
    if (auto* g = p->GetComponent<CanvasGroup>(); g && g->enabled()) groups.push_back(g);
  // Goes from the outermost group inwards, because a group that ignores its parents discards what
  // was gathered so far. Alphas 0.5, then 0.8 ignoring parents, then 0.5 give 0.5, 0.8 and finally
  // 0.4.
  for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
    alpha = (*it)->ignoreParentGroups ? (*it)->alpha : alpha * (*it)->alpha;
    blocks = (*it)->ignoreParentGroups ? (*it)->blocksRaycasts : blocks && (*it)->blocksRaycasts;
  }
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap.
bool Overlaps(const render::RectF& a, const render::RectF& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Disjoint rectangles give a size of zero, not a negative one: spans 0..10 and 20..30 give x0 =
// 20, x1 = 10 and width 0.
render::RectF IntersectF(const render::RectF& a, const render::RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Screen bounds of a local rectangle.
render::RectF Bounds(const render::Affine& m, const Rect& r) {
  // All four corners are mapped, since after a rotation or the y flip any of them can be the
  // outermost.
  const render::Vec2 c[4] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.width, r.y}),
                             m.Apply({r.x, r.y + r.height}), m.Apply({r.x + r.width, r.y + r.height})};
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

render::RectI ToRectI(const render::RectF& r) {
  int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
  int x1 = static_cast<int>(std::ceil(r.x + r.w)), y1 = static_cast<int>(std::ceil(r.y + r.h));
  return {x0, y0, x1 - x0, y1 - y0};
}

// Draws the object's own graphics in component order, then its children, so later siblings land on
// top. ctx.alpha and ctx.visible describe the path from the canvas down to this object, and each
// return after changing them puts the old values back for the siblings.
void DrawNode(GameObject* go, GameObject* root, DrawContext& ctx, FrameStats& stats) {
  if (!go->activeInHierarchy()) return;
  if (go != root && IsSeparateCanvas(go)) return;
  float saved = ctx.alpha;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
    ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
  if (ctx.alpha <= 0.001f) {
    ctx.alpha = saved;
    return;
  }
  bool haveMatrix = false;
  render::Affine toScreen;
  for (auto& c : go->components()) {
    auto* g = dynamic_cast<Graphic*>(c.get());
    if (!g || !g->enabled()) continue;
    // The matrix is worked out for the first enabled graphic and shared by the others, so objects
    // without graphics cost nothing here.
    if (!haveMatrix) {
      toScreen = ToScreen(go);
      haveMatrix = true;
    }
    // Only graphics that promise to stay inside their rectangle can be culled by it; others might
    // still reach into the visible area.
    if (g->DrawsWithinRect() && !Overlaps(Bounds(toScreen, RectOf(go)->rect()), ctx.visible)) {
      ++stats.graphicsCulled;
      continue;
    }
    g->Draw(ctx, toScreen);
    ++stats.graphicsDrawn;
  }
  auto* mask = go->GetComponent<RectMask>();
  // The clip is set after the object's own graphics, so a mask cuts its children and not itself.
  bool clip = mask && mask->enabled() && ctx.backend;
  render::RectF savedVisible = ctx.visible;
  if (clip) {
    render::RectF area = RectOf(go)->ScreenRect();
    ctx.visible = IntersectF(ctx.visible, area);
    if (ctx.visible.w <= 0 || ctx.visible.h <= 0) {  // nothing below can show
      ctx.visible = savedVisible;
      ctx.alpha = saved;
      return;
    }
    // Anything still batched belongs to the old clip and has to go out before the new one is set.
    // The flush before PopClip does the same for the children.
    ctx.Flush();
    ctx.backend->PushClip(ToRectI(area));
  }
  for (auto& ch : go->children()) DrawNode(ch.get(), root, ctx, stats);
  if (clip) {
    ctx.Flush();
    ctx.backend->PopClip();
  }
  ctx.visible = savedVisible;
  ctx.alpha = saved;
}

// The hit-testing twin of DrawNode: hits are appended in drawing order, topmost last. `blocked` is
// passed by value, so a group affects its own subtree and not its siblings.
void RaycastNode(GameObject* go, GameObject* root, Vec2 screen, bool blocked,
                 std::vector<GameObject*>& hits) {
  if (!go->activeInHierarchy()) return;
  // Scaled to nothing (a button before it pops in): neither it nor anything below it shows, and
  // its inverse transform does not exist.
  if (const Vec3& s = go->transform().localScale; s.x == 0 || s.y == 0) return;
  if (go != root && IsSeparateCanvas(go)) return;
  if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled())
    blocked = g->ignoreParentGroups ? !g->blocksRaycasts : (blocked || !g->blocksRaycasts);
  // A point outside the mask rules out the object itself as well as everything below it.
  if (auto* m = go->GetComponent<RectMask>(); m && m->enabled())
    if (!RectangleContainsScreenPoint(*RectOf(go), screen)) return;
  if (!blocked) {
    bool haveLocal = false;
    Vec2 local;
    for (auto& c : go->components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->enabled() || !g->raycastTarget) continue;
      if (!haveLocal) {
        // The point goes from the screen through the world into the object's local space once, for
        // all its graphics.
        local = go->transform().InverseTransformPoint(ScreenToWorldPoint(screen)).xy();
        haveLocal = true;
      }
      if (g->HitTest(local)) {
        hits.push_back(go);
        // One hit is enough, so an object with several graphics is listed once.
        break;
      }
    }
  }
  // Children are visited even when this object is blocked, since a group further down may ignore
  // its parents and take raycasts again.
  for (auto& ch : go->children()) RaycastNode(ch.get(), root, screen, blocked, hits);
}

// Masks above a separately sorted canvas still clip it.
bool ClippedAbove(GameObject* go, Vec2 screen) {
  for (GameObject* p = go->parent(); p; p = p->parent())
    if (auto* m = p->GetComponent<RectMask>(); m && m->enabled())
      if (!RectangleContainsScreenPoint(*RectOf(p), screen)) return true;
  return false;
}

// Starts a press: finds the object under the pointer, then the object that takes the press and,
// separately, the one that would take a drag.
void PointerDown(PointerState& ps, Vec2 pos) {
  auto& d = ps.data;
  int id = d.pointerId;
  // A fresh record wipes the click and drag state of the previous press; only the id is carried
  // over.
  d = PointerEventData{};
  d.pointerId = id;
  d.position = d.pressPosition = pos;
  d.eligibleForClick = true;
  ps.down = true;
  GameObject* go = Ui::RaycastTop(pos);
  d.currentObject = go;
  d.pressObject = go;
  // A press outside the focused field, or on nothing, ends its editing before the new press
  // reaches a handler.
  if (InputField* f = InputField::Focused())
    if (!go || !go->IsChildOf(f->gameObject())) f->DeactivateInputField();
  if (!go) return;
  GameObject* press = nullptr;
  if (auto* h = FindHandler<IPointerDownHandler>(go)) {
    press = dynamic_cast<Component*>(h)->gameObject();
    d.pointerPress = press;
    h->OnPointerDown(d);
  } else {
    // Without a down handler the click handler's object counts as pressed, so that PointerUp can
    // still match the click.
    press = FindHandlerObject<IPointerClickHandler>(go);
    d.pointerPress = press;
  }
  // Searched independently of the press target, so the two can differ, as with a button inside a
  // scrolling list.
  GameObject* drag = FindHandlerObject<IDragHandler>(go);
  d.pointerDrag = drag;
  if (auto* pd = OnObject<IInitializePotentialDragHandler>(drag)) pd->OnInitializePotentialDrag(d);
}

// Without a press only the position and delta are updated. During a press this decides when it
// turns into a drag and then passes the moves on.
void PointerMove(PointerState& ps, Vec2 pos) {
  auto& d = ps.data;
  d.delta = pos - d.position;
  d.position = pos;
  if (!ps.down) return;
  d.currentObject = Ui::RaycastTop(pos);
  GameObject* drag = d.pointerDrag.get();
  // Measured from the press position, not from the last event. With a threshold of 10, a press at
  // (100, 100) becomes a drag at (106, 108), exactly 10 away. Once begun, the drag lasts until the
  // release, even if the pointer comes back.
  if (drag && !d.dragging &&
      Vec2::Distance(d.pressPosition, pos) >= U().options.dragThreshold) {
    d.dragging = true;
    if (auto* h = OnObject<IBeginDragHandler>(drag)) h->OnBeginDrag(d);
    GameObject* press = d.pointerPress.get();
    // When another object takes the drag, the pressed one gets its release now and loses the
    // click, so scrolling a list by one of its buttons does not click the button. An object that
    // handles both keeps its click.
    if (press && press != drag) {
      if (auto* h = OnObject<IPointerUpHandler>(press)) h->OnPointerUp(d);
      d.eligibleForClick = false;
      d.pointerPress = nullptr;
    }
  }
  // Read again because the handlers above may have changed or destroyed the target. The move that
  // begins a drag also delivers its first OnDrag.
  drag = d.pointerDrag.get();
  if (d.dragging && drag)
    if (auto* h = OnObject<IDragHandler>(drag)) h->OnDrag(d);
}

// Ends a press in a fixed order: release, then click, then end of drag.
void PointerUp(PointerState& ps, Vec2 pos) {
  auto& d = ps.data;
  d.delta = pos - d.position;
  d.position = pos;
  GameObject* now = Ui::RaycastTop(pos);
  d.currentObject = now;
  GameObject* press = d.pointerPress.get();
  if (press)
    if (auto* h = OnObject<IPointerUpHandler>(press)) h->OnPointerUp(d);
  press = d.pointerPress.get();
  // A click needs the release to resolve to the pressed object. The handler's object is compared,
  // not the graphic hit, so pressing a button's label and releasing on its icon still clicks.
  GameObject* clickTarget = now ? FindHandlerObject<IPointerClickHandler>(now) : nullptr;
  if (press && d.eligibleForClick && clickTarget == press)
    if (auto* h = OnObject<IPointerClickHandler>(press)) h->OnPointerClick(d);
  GameObject* drag = d.pointerDrag.get();
  if (d.dragging && drag)
    if (auto* h = OnObject<IEndDragHandler>(drag)) h->OnEndDrag(d);
  // Cleared last, so the click and end-drag handlers can still see that a drag was under way.
  d.dragging = false;
  d.pointerPress = nullptr;
  d.pointerDrag = nullptr;
  ps.down = false;
}

}  // namespace

// ---- PointerEventData / Pointer ----

std::string PointerEventData::tag() const {
  GameObject* go = currentObject.get();
  return go ? go->tag() : std::string();
}

// The position of the latest event from any pointer, so it jumps between fingers when several are
// down.
Vec2 Pointer::position() { return U().lastPointer; }
bool Pointer::isDown() { return U().anyDown; }
Vec3 Pointer::worldPosition() { return ScreenToWorldPoint(U().lastPointer); }

// ---- Ui ----

void Ui::Attach(render::Backend* backend, render::FontLibrary* fonts, UiOptions options) {
  auto& u = U();
  u.backend = backend;
  u.fonts = fonts;
  u.options = options;
  ++u.epoch;
  u.attached = true;
  u.pointers.clear();
  u.anyDown = false;
  // Without a backend the screen keeps the size it already had.
  if (backend) {
    render::SizeI s = backend->OutputSize();
    Screen::SetSize(s.width, s.height);
  }
  // Added once and never removed, even by Detach, which is why the hook itself checks `attached`
  // before installing anything.
  if (!u.resetHookAdded) {
    u.resetHookAdded = true;
    Engine::AddResetHook([] {
      auto& s = U();
      s.pointers.clear();
      s.anyDown = false;
      s.inputHook = s.renderHook = 0;
      // AppInput::Reset also switches the developer keys off, so the setting is carried across the
      // reset by hand.
      bool dev = AppInput::devKeysEnabled();
      AppInput::Reset();
      AppInput::SetDevKeysEnabled(dev);
      if (s.attached) InstallHooks();
    });
  }
  InstallHooks();  // once per world: attaching again keeps the hooks in place
}

void Ui::Detach() {
  auto& u = U();
  // Ids from an earlier generation are just forgotten, not passed to the engine.
  if (u.generation == Engine::Generation()) {
    if (u.inputHook) Engine::RemoveFrameHook(u.inputHook);
    if (u.renderHook) Engine::RemoveFrameHook(u.renderHook);
  }
  u.inputHook = u.renderHook = 0;
  u.attached = false;
  u.backend = nullptr;
  u.fonts = nullptr;
  u.afterDraw = nullptr;
  u.pointers.clear();
  u.anyDown = false;
}

render::Backend* Ui::backend() { return U().backend; }
render::FontLibrary* Ui::fonts() { return U().fonts; }
UiOptions& Ui::options() { return U().options; }
std::uint64_t Ui::epoch() { return U().epoch; }

// Root canvases take the screen's size first, because the rectangles below are then worked out
// from theirs, parents before children.
void Ui::SyncLayout() {
  for (GameObject* root : SceneManager::AllRoots()) {
    for (Canvas* c : root->GetComponentsInChildren<Canvas>())
      if (c->isRootCanvas()) c->Refresh();
    SyncRectTree(root);
  }
}

std::vector<Canvas*> Ui::CanvasesInOrder() {
  std::vector<CanvasEntry> entries;
  for (GameObject* root : SceneManager::AllRoots()) CollectCanvases(root, false, entries);
  // The layer counts before the order: order 5 on "Default" still draws below order 0 on
  // "Dialogs". The sort is stable, so equal canvases keep their tree order.
  std::stable_sort(entries.begin(), entries.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
  });
  std::vector<Canvas*> out;
  for (auto& e : entries) out.push_back(e.canvas);
  return out;
}

void Ui::ProcessInput() {
  auto& u = U();
  if (!u.backend) return;
  if (u.options.pollEvents) u.backend->PollEvents();
  std::vector<input::Event> events = u.backend->Input().Drain();
  if (events.empty()) return;
  // Hit tests need current rectangles; this one sync serves the whole batch of events.
  SyncLayout();
  for (const auto& e : events) Dispatch(e);
}

void Ui::Dispatch(const input::Event& e) {
  auto& u = U();
  using input::EventType;
  // Tested before the event is handled, so anyDown still tells whether a pointer was held when the
  // move arrived.
  if (e.type != EventType::PointerMove || u.anyDown) u.lastInput = Time::unscaledTime();
  switch (e.type) {
    case EventType::PointerDown:
    case EventType::PointerMove:
    case EventType::PointerUp: {
      Vec2 pos{e.x, e.y};
      u.lastPointer = pos;
      PointerState& ps = u.pointers[e.pointer];
      ps.data.pointerId = e.pointer;
      if (e.type == EventType::PointerDown) {
        // The old press ends at its last known position, so its release and end-drag handlers run
        // before the new press begins.
        if (ps.down) PointerUp(ps, ps.data.position);  // a lost release
        PointerDown(ps, pos);
      } else if (e.type == EventType::PointerMove) {
        PointerMove(ps, pos);
      } else if (ps.down) {
        // A release without a recorded press is ignored.
        PointerUp(ps, pos);
      }
      u.anyDown = false;
      // Worked out over all pointers, since lifting one of two fingers leaves the other down.
      for (auto& [id, p] : u.pointers) u.anyDown = u.anyDown || p.down;
      break;
    }
    case EventType::Back:
      AppInput::FireBack();
      break;
    case EventType::Key:
      // Only these two keys reach a focused field as keys; its characters arrive as Text events.
      if (InputField* f = InputField::Focused();
          f && (e.key == input::Key::Backspace || e.key == input::Key::Enter)) {
        f->OnKey(e.key);
      } else if (e.key == input::Key::H || e.key == input::Key::S || e.key == input::Key::T) {
        AppInput::FireDevKey(e.key);
      }
      break;
    case EventType::Text:
      if (InputField* f = InputField::Focused()) f->OnTextInput(e.text);
      break;
    case EventType::FocusGained:
      AppInput::FireFocus(true);
      break;
    case EventType::FocusLost:
      AppInput::FireFocus(false);
      break;
    case EventType::Resize:
      Screen::SetSize(e.width, e.height);
      // Synced at once so that later events of the same batch are tested against the new layout.
      SyncLayout();
      break;
    case EventType::Quit:
      AppInput::FireQuit();
      break;
  }
}

FrameStats Ui::DrawCanvases() {
  auto& u = U();
  FrameStats stats;
  SyncLayout();
  DrawContext ctx;
  ctx.backend = u.backend;
  ctx.fonts = u.fonts;
  const render::RectF screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // The font library keeps a running total, so the frame's share is the difference taken after
  // drawing.
  std::uint64_t rasterBefore = u.fonts ? u.fonts->RasteriseCount() : 0;
  for (Canvas* c : CanvasesInOrder()) {
    GameObject* go = c->gameObject();
    float alpha;
    bool blocks;
    // DrawNode starts at the canvas and cannot see the groups above it, so their opacity is its
    // starting value. The canvas's own group is applied inside DrawNode.
    GroupsAbove(go, alpha, blocks);
    ctx.alpha = alpha;
    ctx.visible = screen;
    if (alpha <= 0.001f) continue;
    // A separately sorted canvas keeps the clipping of the masks above it.
    int pushed = 0;
    if (ctx.backend && c->overrideSorting) {
      std::vector<GameObject*> masks;
      for (GameObject* p = go->parent(); p; p = p->parent())
        if (auto* m = p->GetComponent<RectMask>(); m && m->enabled()) masks.push_back(p);
      // The list was gathered from the inside out; going backwards pushes the outermost mask
      // first, the nesting an ordinary walk would have produced.
      for (auto it = masks.rbegin(); it != masks.rend(); ++it, ++pushed) {
        render::RectF area = RectOf(*it)->ScreenRect();
        ctx.visible = IntersectF(ctx.visible, area);
        ctx.backend->PushClip(ToRectI(area));
      }
    }
    DrawNode(go, go, ctx, stats);
    // Has to come before the pops, or the last batch of this canvas would be drawn without its
    // clips.
    ctx.Flush();
    for (int i = 0; i < pushed; ++i) ctx.backend->PopClip();
  }
  ctx.Flush();
  stats.drawCalls = ctx.drawCalls;
  stats.triangles = ctx.triangles;
  stats.textRasterisations = u.fonts ? u.fonts->RasteriseCount() - rasterBefore : 0;
  u.last = stats;
  return stats;
}

void Ui::RenderFrame() {
  auto& u = U();
  if (!u.backend) return;
  // An after-draw callback rules this path out, so the callback runs on each frame while it is
  // set.
  if (u.options.skipUnchangedFrames && !u.afterDraw) {
    // Built as a list first; drawn and shown only when it differs from the frame on screen.
    u.backend->BeginRecording();
    u.backend->BeginFrame(ToRender(u.options.clearColor));
    DrawCanvases();
    const bool changed = u.backend->EndRecording();
    // Taken even when the list has changed, so that a pending request is used up by this frame
    // instead of forcing another one.
    const bool asked = u.backend->TakeRedrawRequest();
    // Set after DrawCanvases, which replaces the whole record. For a skipped frame the counts
    // still describe the list that was built.
    u.last.skipped = !changed && !asked;
    if (u.last.skipped) return;
    u.backend->ReplayRecording();
    u.backend->EndFrame();
    return;
  }
  u.backend->BeginFrame(ToRender(u.options.clearColor));
  DrawCanvases();
  // Runs before EndFrame, so what it draws lies on top of the interface.
  if (u.afterDraw) u.afterDraw(*u.backend);
  u.backend->EndFrame();
}

void Ui::SetAfterDraw(std::function<void(render::Backend&)> fn) { U().afterDraw = std::move(fn); }
const FrameStats& Ui::lastFrame() { return U().last; }
double Ui::SecondsSinceInput() { return Time::unscaledTime() - U().lastInput; }

std::vector<GameObject*> Ui::RaycastAll(Vec2 screen) {
  std::vector<GameObject*> hits;
  for (Canvas* c : CanvasesInOrder()) {
    GameObject* go = c->gameObject();
    float alpha;
    bool blocks;
    GroupsAbove(go, alpha, blocks);
    if (c->overrideSorting && ClippedAbove(go, screen)) continue;
    RaycastNode(go, go, screen, !blocks, hits);
  }
  // Hits were gathered in drawing order; reversed, the topmost comes first, as RaycastTop expects.
  std::reverse(hits.begin(), hits.end());
  return hits;
}

GameObject* Ui::RaycastTop(Vec2 screen) {
  auto hits = RaycastAll(screen);
  return hits.empty() ? nullptr : hits.front();
}

// ---- AppInput ----

namespace {
// One counter numbers all five maps, so an id belongs to a single listener and Remove needs no
// kind. Ids rise, so the maps iterate in the order of registration. An id is valid only until
// Reset, which starts the counter at 1 again.
struct Listeners {
  int next = 1;
  std::map<int, std::function<void()>> back, backTakers, quit;
  std::map<int, std::function<void(bool)>> focus;
  std::map<int, std::function<void(input::Key)>> dev;
  bool devKeys = false;
  bool focused = true;
};
Listeners& L() {
  static Listeners l;
  return l;
}
// Iterates over a copy so that listeners may add or remove others while being called. One removed
// meanwhile is skipped; one added meanwhile waits for the next event.
template <class M, class... A>
void FireAll(M& map, A... args) {
  auto copy = map;
  for (auto& [id, fn] : copy)
    if (map.count(id)) fn(args...);
}
}  // namespace

int AppInput::AddBackListener(std::function<void()> fn) {
  int id = L().next++;
  L().back[id] = std::move(fn);
  return id;
}
int AppInput::AddBackTaker(std::function<void()> fn) {
  int id = L().next++;
  L().backTakers[id] = std::move(fn);
  return id;
}
int AppInput::AddFocusListener(std::function<void(bool)> fn) {
  int id = L().next++;
  L().focus[id] = std::move(fn);
  return id;
}
int AppInput::AddDevKeyListener(std::function<void(input::Key)> fn) {
  int id = L().next++;
  L().dev[id] = std::move(fn);
  return id;
}
int AppInput::AddQuitListener(std::function<void()> fn) {
  int id = L().next++;
  L().quit[id] = std::move(fn);
  return id;
}
void AppInput::Remove(int id) {
  L().back.erase(id);
  L().backTakers.erase(id);
  L().focus.erase(id);
  L().dev.erase(id);
  L().quit.erase(id);
}
void AppInput::SetDevKeysEnabled(bool on) { L().devKeys = on; }
bool AppInput::devKeysEnabled() { return L().devKeys; }
bool AppInput::hasFocus() { return L().focused; }
void AppInput::Reset() { L() = Listeners{}; }
// The taker added last gets the event alone. With takers 3 and 7 and a listener 5, only 7 is
// called; the listeners have their turn when no taker is left.
void AppInput::FireBack() {
  if (!L().backTakers.empty()) {
    auto taker = L().backTakers.rbegin()->second;  // a copy: the taker may remove itself
    taker();
    return;
  }
  FireAll(L().back);
}
void AppInput::FireFocus(bool focused) {
  // Stored first, so hasFocus() already gives the new state inside the listeners.
  L().focused = focused;
  FireAll(L().focus, focused);
}
void AppInput::FireDevKey(input::Key key) {
  if (L().devKeys) FireAll(L().dev, key);
}
void AppInput::FireQuit() { FireAll(L().quit); }

}  // namespace eng::ui
