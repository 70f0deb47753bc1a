#pragma once
// Turns the per-frame clock into ticks of a fixed length.
#include <functional>

#include "engine/core/game_object.h"

namespace wf {

class FrameTimer : public eng::Component {
 public:
  static constexpr float MinFrameTime = 0.01f;

  std::function<void(float frameTime)> onFrameUpdated;
  std::function<void(float deltaTime, float frameTime)> onTimeUpdated;

  void Play();
  void Stop();
  void Pause() { isPaused = true; }
  void Resume() { isPaused = false; }
  void ChangeFrameTime(float ft) { frameTime = ft; }
  void SetAliveTo(bool alive) { isAlive = alive; }
  bool IsRunning() const { return isRunning; }
  bool IsPaused() const { return isPaused; }
  float FrameTime() const { return frameTime; }
  float ElapsedTime() const { return elapsedTime; }

  // Called every frame with the engine's scaled frame time.
  virtual void Advance(float deltaTime);

  bool isRunning = false;
  bool isPaused = false;
  float frameTime = 1.0f;
  float elapsedTime = 0;
  bool isAlive = true;

 protected:
  virtual void OnFrameUpdated();
  virtual void OnTimeUpdated(float deltaTime);
  void Update() override;
  void OnDestroy() override;
};

}  // namespace wf
