#pragma once
// Small effect components that the screen layouts put on interface elements: pop-in, slide-in
// bounces from the left or right, a repeating attention bounce, scaling along a curve,
// spinning, a breathing opacity, mirroring for right-to-left languages, the right-to-left form
// of a fixed text, fitting a panel into the usable part of the screen, and following another
// element's size. Fields marked
// "layout" are set by the screen that places the component; the rest have their defaults.
#include <functional>

#include "core/app_event.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

// Invisible when created; from startScale it grows to 1.1 x scaleValue after delayTime and
// settles to scaleValue (defaults: hidden 0.4 s, 1.1 in 0.2 s, 1 in 0.3 s).
class PopAnim : public eng::Component {
 public:
  float duration = 0.2f;
  float delayTime = 0.4f;
  float startScale = 0;  // layout
  float scaleValue = 1;
  void Awake() override;
  void Start() override;
};

// Slides its element in from the left with an overshoot: from originX - length to
// originX + distance (0.5 x delayTime, out-quart), originX - distance / 3 (0.25 x, in-out-cubic)
// and originX (0.25 x, in-quad). Dismiss slides it out to originX - length over delayTime.
// A new Show or Dismiss does not stop one that still runs.
class BounceLeftAnim : public eng::Component {
 public:
  float length = 190;
  float distance = 30;
  float delayTime = 0.4f;
  float originX = 0;  // the anchored x when created
  bool showOnStart = false;  // layout: slide in when the object starts
  void Awake() override;
  void Start() override {
    if (showOnStart) Show();
  }
  virtual void Show();
  virtual void Dismiss(std::function<void()> callback = nullptr);

 protected:
  eng::ui::RectTransform* rect() const;
  // `sign` 1 from the left, -1 from the right.
  eng::tween::SequencePtr ShowFrom(float sign);
  eng::tween::SequencePtr DismissTo(float sign, std::function<void()> callback);
};

// The mirror image: in from the right. It keeps its running sequence and stops it where it is
// (without completing it or calling its callback) when Show or Dismiss is called again.
class BounceRightAnim : public BounceLeftAnim {
 public:
  eng::tween::SequencePtr seq;
  void Show() override;
  void Dismiss(std::function<void()> callback = nullptr) override;
};

// Two seconds after it starts, bounces its object's scale for ever (1.15, 0.9, 1.05, 0.98, 1
// in 0.65 s), pausing `interval` seconds between bounces; nothing when the object is gone by
// then.
class BounceScaleAnim : public eng::Component {
 public:
  static constexpr float kFirstDelay = 2;
  float interval = 2;
  bool isDestroyed = false;
  void Start() override;
  void OnDestroy() override;
  eng::tween::SequencePtr running() const { return seq_; }
  // Bounces started in the process (tests).
  static int bouncesStarted() { return started_; }

 private:
  eng::tween::SequencePtr seq_;
  static inline int started_ = 0;
};

// While running, its own object's scale is (scale x v, scale x v, 1) with v the curve at the
// running time (which starts at startTime).
class ScaleAnimate2D : public eng::Component {
 public:
  eng::Transform* targetTransform = nullptr;  // layout; looked up when created, not scaled
  eng::tween::EaseCurve animationCurve;       // layout
  float scale = 1;
  bool isRunning = false;
  float startTime = 0;  // layout, seconds
  float time = 0;       // the running time
  void Awake() override;
  void Run();
  void Stop() { isRunning = false; }
  void Update() override;
};

// While running, turns its target about one axis at `speed` degrees per second.
class RotateAnimate : public eng::Component {
 public:
  enum class Axis { X = 0, Y = 1, Z = 2 };
  eng::Transform* targetTransform = nullptr;  // layout; nullptr: its own
  Axis axis = Axis::Z;
  float speed = 45;
  bool isRunning = false;
  void Run() { isRunning = true; }
  void Stop() { isRunning = false; }
  void Update() override;
};

// Spins for ever about the axis out of the screen: -75 degrees per second (clockwise).
class Rotate : public eng::Component {
 public:
  eng::Transform* myTransform = nullptr;  // layout; nullptr: its own
  float speed = -75;
  void Update() override;
};

// While running, sweeps an opacity between minAlpha and maxAlpha at `speed` per second, turning
// at each end.
class AlphaAnimate : public eng::Component {
 public:
  float minAlpha = 0;
  float maxAlpha = 1;
  float speed = 1;
  bool isRunning = false;
  void Run() { isRunning = true; }
  void Stop() { isRunning = false; }
  void Update() override;
  virtual float GetAlphaValue() = 0;
  virtual void SetAlphaValue(float alpha) = 0;
};

// The breathing opacity of an image's colour (red, green and blue kept).
class ImageAlphaAnimate : public AlphaAnimate {
 public:
  eng::ui::Image* targetImage = nullptr;  // layout; nullptr: its own
  float GetAlphaValue() override;
  void SetAlphaValue(float alpha) override;

 private:
  eng::ui::Image* image();
};

// Mirrors its object horizontally when the game language reads right to left.
class XScaler : public eng::Component {
 public:
  void Start() override;
};

// Replaces a fixed text by its right-to-left display form when it starts.
class fixer : public eng::Component {
 public:
  eng::ui::Text* t = nullptr;  // layout
  void Start() override;
};

// Keeps a panel inside the usable part of the screen: the safe area with the banner's height
// taken off its bottom, checked every frame.
class ChangeTopPosForIPhoneX : public eng::Component {
 public:
  eng::ui::RectTransform* panel = nullptr;  // layout; nullptr: its own rectangle
  int type = 2;
  eng::ui::Rect lastSafeArea;
  // The usable screen rectangle in pixels, y up from the bottom of the screen.
  static eng::ui::Rect GetMySafeArea();
  void Update() override;
  void Start() override { Update(); }
};

// Keeps its rectangle as large as another one (plus `grow`), every frame: a shadow that follows
// the panel it lies under when the panel is sized again.
class FollowSize : public eng::Component {
 public:
  eng::ui::RectTransform* target = nullptr;  // layout
  eng::Vec2 grow;                            // layout
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

}  // namespace wf
