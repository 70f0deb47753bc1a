#pragma once
// Layout of the interface: rect transforms, canvases scaled from the portrait reference, the
// screen (size, safe area, resize notification) and the conversions between world, screen
// and canvas-local coordinates.
//
// Coordinates:
//   world         the space game objects live in; one unit is one canvas unit, origin at the
//                 centre of the screen, y up. Root canvases sit at the world origin.
//   screen        window pixels (the drawable pixels pointer events use), origin top left,
//                 y down.
//   canvas-local  the local space of a rect transform (y up, origin at its pivot).
//
// The canvas scale follows the window: by default (ScaleMode::Expand) the 1080 x 1920 reference
// always fits the window whole, so on a phone taller than 9:16 the width is matched (1080
// units across, more than 1920 units high) and on a wider window the height is matched.
// ScaleMode::MatchWidthOrHeight blends the two logarithmically by `match` (0: width, 1: height).
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/types.h"

namespace eng::ui {

// A rectangle in a y-up local space: (x, y) is the lower-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr bool Contains(Vec2 p) const {
    return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height;
  }
};

enum class ScaleMode { Expand, MatchWidthOrHeight, Shrink, ConstantPixelSize };

inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;

// The window as the interface sees it. Sizes are kept here (set by Ui from the backend and its
// resize events, or by tests).
class Screen {
 public:
  static int width();
  static int height();
  // Changes the screen size; the canvases follow and the change listeners are told.
  static void SetSize(int width, int height);

  // The part of the screen not covered by notches or system bars, in screen pixels (top-left
  // origin). The full window unless insets were set.
  static render::RectF safeArea();
  static void SetSafeAreaInsets(float left, float top, float right, float bottom);

  static void SetScaleMode(ScaleMode mode, float match = 0);
  static ScaleMode scaleMode();
  // Screen pixels per canvas unit.
  static float scaleFactor();
  // The size of a root canvas in canvas units.
  static Vec2 canvasSize();

  // Told after the size or the safe area changed. Returns an id for RemoveChangeListener.
  static int AddChangeListener(std::function<void()> listener);
  static void RemoveChangeListener(int id);

  // Back to 1080 x 1920, no insets, Expand, no listeners.
  static void Reset();
};

// The main camera: an orthographic view of the world onto the screen.
Vec2 WorldToScreenPoint(Vec3 world);
Vec3 ScreenToWorldPoint(Vec2 screen);  // z = 0
// The world -> screen map as an affine transform (y flipped).
render::Affine WorldToScreenMatrix();

class RectTransform;
// A screen point in the local space of a rect transform (what a canvas distance is measured in
// when the rect is a canvas).
Vec2 ScreenPointToLocalPoint(const RectTransform& rect, Vec2 screen);
// A world point in the local space of a rect transform (via the screen, as a camera would).
Vec2 WorldPointToLocalPoint(const RectTransform& rect, Vec3 world);
// Whether a screen point falls inside the rectangle of a rect transform.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);

// Position, size, anchors and pivot of an interface element within its parent's rectangle.
// The object's Transform keeps the truth for the position (local position, scale, rotation);
// the anchored position is the pivot's offset from the anchor reference point, and stays the
// same when the parent's rectangle changes size.
class RectTransform : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);

  Vec2 anchoredPosition() const;
  void SetAnchoredPosition(Vec2 v);
  Vec3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(Vec3 v);

  // The rectangle in local space (origin at the pivot).
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  // Sets sizeDelta so that the rectangle has this size under the current anchors.
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Stretches over the whole parent (anchors 0..1, no size delta, at the anchor centre).
  void Stretch();

  // The corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vec3 out[4]) const;
  // The rectangle's bounds on the screen in pixels (axis-aligned).
  render::RectF ScreenRect() const;

  // The parent's rect transform (nullptr at the top of a tree).
  RectTransform* parentRect() const;
  // Keeps the anchored position after the parent's rectangle or the anchors changed.
  void Sync();

  void Awake() override { Sync(); }

 private:
  Vec2 AnchorReference(const RectTransform* parent) const;
  void Changed();  // after a change of the own rectangle: children follow

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 lastRef_;
  const void* lastParent_ = nullptr;
  bool synced_ = false;
};

// The rect transform of an object, added when missing.
RectTransform* RectOf(GameObject* go);
// Syncs every rect transform of the subtree, parents first.
void SyncRectTree(GameObject* root);

// Drawing layers, in drawing order: "Default", "Dialogs", "Transition".
int SortingLayerIndex(std::string_view name);

// A root of drawing. A root canvas (no canvas above it) covers the screen: its rect is the
// canvas size and it sits at the world origin. A canvas below another one draws with its
// parent unless overrideSorting is set, in which case it is drawn in its own order.
class Canvas : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  bool overrideSorting = false;

  bool isRootCanvas() const;
  // Root: the canvas's rect follows the canvas size (called on screen changes and each frame).
  void Refresh();
  // The canvas this component draws with (itself when root or overriding).
  Canvas* rootCanvas() const;

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = -1;
};

// Fits its rect transform to the screen's safe area (under a root canvas).
class SafeArea : public Component {
 public:
  void Apply();
  void OnEnable() override;
  void OnDisable() override;

 private:
  int listener_ = -1;
};

}  // namespace eng::ui
