#pragma once
// Small decorative components: a breathing light, a floating motion and a row of page dots.
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

// Fades its image to 0.1 and back (0.8 s each way) for ever, starting delayTime after enable.
class LightBreathing : public eng::Component {
 public:
  float delayTime = 0;
  eng::ui::Image* image = nullptr;  // on the same object when not wired
  eng::tween::SequencePtr seq;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  eng::tween::SequencePtr pendingStart_;
};

// Bobs up and down by scale x curve(time) around where it started, at each physics step.
class Floating : public eng::Component {
 public:
  std::function<float(float)> animationCurve;  // time -> offset
  float scale = 1;
  bool isRunning = false;
  float startTime = 0;
  float time = 0;
  eng::Vec3 originPosition;

  void Run();
  void Stop();
  void Start() override;
  void FixedUpdate() override;

 private:
  bool haveOrigin_ = false;
};

// A row of up to 12 dots with one current dot.
class ProgressDotGroup : public eng::Component {
 public:
  eng::Template dot;  // builds one dot (an Image)
  eng::ui::SpritePtr currentDot, normalDot;
  eng::Color currentColor = eng::Color::Hex(0x3A7BD5), normalColor = eng::Color::Hex(0xC5CED9);
  float space = 48;
  std::vector<eng::ui::Image*> dots;
  int currentIndex = -1;

  void InitDotCount(int n);
  void SetIndex(int i);

 private:
  void Look(eng::ui::Image* img, bool current);
};

}  // namespace wf
