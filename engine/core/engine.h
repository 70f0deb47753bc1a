#pragma once
// The main loop. One frame (Engine::Step):
//   1. the clock advances (scaled delta = real delta * time scale);
//   2. hooks of Phase::BeforeUpdate (input events, network pump);
//   3. Start of components that have not started and are active and enabled, then FixedUpdate
//      once per fixed step of scaled time covered by the frame (at most 50 steps a frame);
//   4. Update of every active, enabled, started component;
//   5. routines waiting for the next frame, seconds or a condition resume;
//   6. hooks of Phase::AfterUpdate (tweens);
//   7. LateUpdate of components, then hooks of Phase::LateUpdate;
//   8. hooks of Phase::Render;
//   9. routines waiting for the end of the frame resume, then hooks of Phase::EndOfFrame;
//  10. destruction of what was destroyed during the frame, then a pending scene load.
#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"

namespace eng {

enum class Phase { BeforeUpdate, AfterUpdate, LateUpdate, Render, EndOfFrame };

using HookId = std::uint64_t;

class Engine {
 public:
  // Runs one frame with `realDelta` seconds of real time.
  static void Step(float realDelta);
  // Fixed-step driver: n frames of dt seconds each.
  static void RunFrames(int n, float dt);
  // Runs frames of dt until the condition holds (checked after each frame) or maxFrames ran;
  // returns whether it held.
  static bool RunUntil(const std::function<bool()>& condition, float dt, int maxFrames);
  static bool InFrame();
  // How long the world may sleep before one of its routines needs a frame: 0 when one waits
  // for the next frame (or the end of one), the time until the earliest one waiting on seconds,
  // `poll` when one waits on a condition (checked once a frame), infinity when none waits.
  static double SecondsUntilRoutinesNeedAFrame(double poll);
  // Motion that wants to be smooth rather than cheap, outside tweens and routines (a fling, a
  // burst of particles): asked during a frame, a real-time loop runs the next one at its full
  // rate (the loop of a window runs ambient motion at a lower one). Cleared as a frame begins.
  static void AskForFullRate();
  static bool FullRateAsked();
  // The next frame has work waiting: components made since the last frame's starts (their
  // Start runs then), a scene to load.
  static bool HasWorkForNextFrame();

  // Hooks run in the order added within their phase. They are cleared by Reset.
  static HookId AddFrameHook(Phase phase, std::function<void()> hook);
  static void RemoveFrameHook(HookId id);
  // Called by Reset after the world was cleared; kept across resets (for modules that keep
  // their own state, such as the tween manager).
  static void AddResetHook(std::function<void()> hook);
  // Counts resets; modules compare it to know whether their frame hooks are still installed.
  static std::uint64_t Generation();

  // A fresh world: destroys every object (with OnDisable/OnDestroy), stops routines, forgets
  // scene registrations, frame hooks and pending loads, resets the clock and time scale.
  static void Reset();
};

}  // namespace eng
