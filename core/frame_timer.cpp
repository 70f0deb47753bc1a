/*
 * Collects frame time while alive, running and not paused, and reports each full step through
 * onFrameUpdated, then the frame's own delta once through onTimeUpdated.
 */
#include "core/frame_timer.h"

#include <algorithm>

#include "engine/core/time.h"

namespace wf {

void FrameTimer::Play() {
  elapsedTime = 0;
  isRunning = true;
  isPaused = false;
}

void FrameTimer::Stop() {
  isRunning = false;
  isPaused = false;
}

void FrameTimer::Advance(float deltaTime) {
  if (!isAlive) return;
  if (!isRunning || !(deltaTime > 0) || isPaused) return;
  elapsedTime += deltaTime;
  // The minimum keeps the loop finite when frameTime is 0 or negative.
  const float step = std::max(MinFrameTime, frameTime);
  // The remainder carries over: 0.4 stored plus 1.2 with a 0.5 step gives three ticks and leaves
  // 0.1.
  while (elapsedTime >= step) {
    elapsedTime -= step;
    OnFrameUpdated();
  }
  OnTimeUpdated(deltaTime);
}

void FrameTimer::OnFrameUpdated() {
  if (onFrameUpdated) onFrameUpdated(frameTime);
}

void FrameTimer::OnTimeUpdated(float deltaTime) {
  if (onTimeUpdated) onTimeUpdated(deltaTime, frameTime);
}

void FrameTimer::Update() { Advance(eng::Time::deltaTime()); }

void FrameTimer::OnDestroy() {
  onFrameUpdated = nullptr;
  onTimeUpdated = nullptr;
}

}  // namespace wf
