/*
 * Starts a small waiting coroutine on the given or default host, so the host's lifetime bounds the
 * delayed task.
 */
#include "core/timer.h"

#include "engine/core/log.h"

namespace wf {
namespace {

// Never freed, so it stays usable while other statics are destroyed at exit.
eng::Handle<eng::Component>& DefaultHostHandle() {
  static eng::Handle<eng::Component>* h = new eng::Handle<eng::Component>;
  return *h;
}

// Parameters are taken by value because the coroutine outlives the Schedule call.
eng::Routine Wait(float delay, std::function<void()> task) {
  co_await eng::WaitSeconds{delay};
  task();
}

}  // namespace

void Timer::Schedule(float delay, std::function<void()> task, eng::Component* host) {
  if (!host) host = DefaultHost();
  if (!host) {
    eng::log::Error("Timer.Schedule: no host component and no default host; the task is dropped");
    return;
  }
  if (!task) return;
  host->StartRoutine(Wait(delay, std::move(task)));
}

void Timer::SetDefaultHost(eng::Component* host) { DefaultHostHandle() = eng::Handle<eng::Component>(host); }

eng::Component* Timer::DefaultHost() { return DefaultHostHandle().get(); }

}  // namespace wf
