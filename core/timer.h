#pragma once
// One-shot delayed calls on a host component's routine.
#include <functional>

#include "engine/core/game_object.h"

namespace wf {

class Timer {
 public:
  // Runs `task` once after `delay` seconds of scaled game time, never inside this call (with
  // delay 0 on a later frame). The wait runs on `host`, or on the default host when host is
  // null; it is dropped if the host is destroyed or deactivated first. Without any host the
  // call logs an error and the task is dropped.
  static void Schedule(float delay, std::function<void()> task, eng::Component* host = nullptr);

  // The host used when none is given (the screen transition controller registers itself).
  static void SetDefaultHost(eng::Component* host);
  static eng::Component* DefaultHost();
};

}  // namespace wf
