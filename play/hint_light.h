#pragma once
// The idle glow of the hint button. Idle seconds are counted every frame; once the wait is
// reached on a level above 5 the button glows, rises and wobbles for a second, and the next
// wait is 5 s longer (10 s, then 15 s, then 20 s ...). Any reset (a level laid out, a new answer
// or extra word, a hint) starts the count again from the plain wait. On levels 1-5 nothing
// glows.
//
// Sits on the hint button; lightImage is the glow (transparent while idle). When it starts it
// fills the board's resetHintIdle hook.
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"

namespace wf {

class HintLight : public eng::Component {
 public:
  static constexpr float kGrowth = 5;     // added to the wait after each glow
  static constexpr float kStep = 0.2f;    // one step of the glow and of the wobble
  static constexpr float kRise = 12;      // units the button rises
  static constexpr float kRiseTime = 0.5f;

  float currentTime = 0;
  eng::ui::Image* lightImage = nullptr;
  float waitTime = 10;
  float addTime = 0;
  eng::tween::SequencePtr tweener;

  void ResetCurrentTime();
  // Glows now (also used by the per-frame step).
  void PlayLight();
  int glowCount() const { return glowCount_; }
  bool IsGlowing() const;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopLight();
  eng::Vec3 restPosition_;
  eng::Vec3 restAngles_;
  bool haveRest_ = false;
  int glowCount_ = 0;
};

}  // namespace wf
