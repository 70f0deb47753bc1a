#pragma once
// The main loop's clock. Stepped by Engine::Step; tests drive it with fixed deltas.
#include <cstdint>

namespace eng {

class Time {
 public:
  static float deltaTime();          // scaled seconds of the current frame
  static float unscaledDeltaTime();  // real seconds of the current frame
  static float timeScale();
  static void SetTimeScale(float scale);  // negative values are taken as 0
  static double time();          // scaled seconds since the start of the world
  static double unscaledTime();  // real seconds since the start of the world
  static std::uint64_t frameCount();
  // The fixed step of FixedUpdate (0.02 s unless changed; values <= 0 are refused).
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float step);  // frames started so far (1 during the first frame)
};

}  // namespace eng
