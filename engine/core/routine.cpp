/*
 * Runs coroutines as routines that belong to components. StartRoutine moves the coroutine into a
 * state held by the shared scheduler and resumes it at once. The waits defined here record on that
 * state what they wait for, and the frame and end-of-frame passes resume it when that holds.
 * Ending a routine marks its state dead and detaches it from its host; the coroutine frame goes
 * only when it is not running, and CompactRoutines later drops the state.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/internal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng {
namespace detail {

struct RoutineState {
  enum class Wait { None, Frame, EndOfFrame, Scaled, Real, Until };
  RoutineId id = 0;
  Component* host = nullptr;
  // The root is the routine that was started and is the handle destroyed at the end; the leaf is
  // the innermost awaited routine, where execution goes on.
  Routine::Handle root;
  Routine::Handle leaf;
  Wait wait = Wait::None;
  double until = 0;
  std::function<bool()> condition;
  std::uint64_t frame = 0;
  std::uint64_t serial = 0;
  bool running = false;
  bool dead = false;

  static void Detach(RoutineState* st) {
    if (Component* h = st->host) {
      auto& v = h->routines_;
      v.erase(std::remove(v.begin(), v.end(), st), v.end());
      st->host = nullptr;
    }
  }
};

namespace {

struct Scheduler {
  std::vector<std::unique_ptr<RoutineState>> states;
  RoutineId nextId = 0;
  std::uint64_t serial = 0;
};

Scheduler& S() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static Scheduler* s = new Scheduler;
  return *s;
}

void DestroyFrame(RoutineState* st) {
  if (st->root) {
    auto h = st->root;
    // Cleared before the destroy, so that a destructor in the frame that stops this routine again
    // finds nothing left to destroy.
    st->root = {};
    st->leaf = {};
    h.destroy();
  }
}

void Finish(RoutineState* st) {
  st->dead = true;
  RoutineState::Detach(st);
  // A routine that stops itself is still executing in this frame; Resume destroys it once control
  // comes back at the next wait.
  if (!st->running) DestroyFrame(st);
}

void Resume(RoutineState* st) {
  // Stays None if the routine suspends on an awaiter other than those defined here; the passes
  // then leave it alone.
  st->wait = RoutineState::Wait::None;
  st->condition = nullptr;
  st->running = true;
  st->leaf.resume();
  st->running = false;
  if (st->root && st->root.done()) {
    // An error in an awaited routine is rethrown in its parent, so only one that nobody caught
    // reaches the root.
    if (auto err = st->root.promise().error) {
      try {
        std::rethrow_exception(err);
      } catch (const std::exception& e) {
        log::Error(std::string("routine failed: ") + e.what());
      } catch (...) {
        log::Error("routine failed with an unknown error");
      }
    }
    Finish(st);
  } else if (st->dead) {
    DestroyFrame(st);
  }
}

// A host marked for destruction runs no more routines (it is gone at the end of the frame).
bool HostGoing(RoutineState* st) {
  if (st->host && st->host->IsDestroying()) {
    Finish(st);
    return true;
  }
  return false;
}

RoutineState* StateOf(Routine::Handle h) {
  RoutineState* st = h.promise().state;
  if (!st) log::Error("a routine waited without being started on a component");
  return st;
}

void Suspend(Routine::Handle h, RoutineState::Wait wait) {
  if (RoutineState* st = StateOf(h)) {
    st->leaf = h;
    st->wait = wait;
    st->frame = Time::frameCount();
    st->serial = ++S().serial;
  }
}

}  // namespace

void KillRoutinesOf(Component* host) {
  // Finish erases from the host's own list, so the loop needs a copy.
  auto copy = host->routines_;
  for (RoutineState* st : copy) Finish(st);
  host->routines_.clear();
}

void KillAllRoutines() {
  auto& s = S();
  // All are marked dead before any frame is destroyed, so destructors run by the second loop find
  // none of them live.
  for (auto& st : s.states) {
    st->dead = true;
    RoutineState::Detach(st.get());
  }
  for (auto& st : s.states)
    if (!st->running) DestroyFrame(st.get());
  s.states.erase(std::remove_if(s.states.begin(), s.states.end(),
                                [](const auto& st) { return !st->running; }),
                 s.states.end());
}

void ResumeFrameRoutines() {
  auto& s = S();
  const std::uint64_t frame = Time::frameCount();
  // Routines started during the pass lie beyond n and are not visited; indexing also survives the
  // vector growing.
  const std::size_t n = s.states.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* st = s.states[i].get();
    // A wait begun in frame 10 is first looked at in frame 11, even with zero seconds or a
    // condition that already holds.
    if (st->dead || !st->root || st->running || st->frame >= frame) continue;
    if (HostGoing(st)) continue;
    bool go = false;
    switch (st->wait) {
      case RoutineState::Wait::Frame: go = true; break;
      // The small slack keeps rounding in the time sums from costing an extra frame.
      case RoutineState::Wait::Scaled: go = Time::time() >= st->until - 1e-6; break;
      case RoutineState::Wait::Real: go = Time::unscaledTime() >= st->until - 1e-6; break;
      case RoutineState::Wait::Until: go = !st->condition || st->condition(); break;
      default: break;
    }
    // The condition is foreign code and may have stopped this very routine.
    if (go && !st->dead) Resume(st);
  }
}

void ResumeEndOfFrameRoutines() {
  auto& s = S();
  // Suspend numbers the waits: if the count is 7 here, a wait begun during this pass gets 8 or
  // more and is left for the next pass.
  const std::uint64_t pass = s.serial;
  const std::size_t n = s.states.size();
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* st = s.states[i].get();
    if (st->dead || !st->root || st->running || HostGoing(st)) continue;
    if (st->wait == RoutineState::Wait::EndOfFrame && st->serial <= pass) Resume(st);
  }
}

void CompactRoutines() {
  auto& s = S();
  s.states.erase(std::remove_if(s.states.begin(), s.states.end(),
                                [](const auto& st) { return st->dead && !st->running && !st->root; }),
                 s.states.end());
}

// Gives real seconds, or infinity when nothing will wake by itself. Scaled waits are divided by
// the time scale: 2 game seconds left at scale 0.5 take 4, and at scale 0 they do not count.
double SecondsUntilRoutineWake(double poll) {
  double wait = std::numeric_limits<double>::infinity();
  for (auto& st : S().states) {
    if (st->dead || !st->root || st->running) continue;
    switch (st->wait) {
      case RoutineState::Wait::Scaled: {
        const double scale = Time::timeScale();
        if (scale > 0) wait = std::min(wait, std::max(0.0, (st->until - Time::time()) / scale));
        break;
      }
      case RoutineState::Wait::Real:
        wait = std::min(wait, std::max(0.0, st->until - Time::unscaledTime()));
        break;
      case RoutineState::Wait::Until: wait = std::min(wait, poll); break;
      case RoutineState::Wait::None: wait = std::min(wait, poll); break;  // an awaiter of its own
      default: return 0;  // the next frame, or the end of one
    }
  }
  return wait;
}

int RunningRoutineCount() {
  int n = 0;
  for (auto& st : S().states)
    if (!st->dead) ++n;
  return n;
}

}  // namespace detail

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  Handle parent = h.promise().parent;
  if (parent) {
    // The leaf moves back to the parent before it continues, so a later Resume does not touch the
    // finished child.
    if (auto* st = parent.promise().state) st->leaf = parent;
    return parent;
  }
  // With no parent, control returns to Resume, which finds the root done.
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
  child.promise().parent = parent;
  // The child shares the parent's state, so its waits suspend the whole chain.
  child.promise().state = parent.promise().state;
  if (auto* st = parent.promise().state) st->leaf = child;
  return child;
}

void NextFrame::await_suspend(Routine::Handle h) const {
  detail::Suspend(h, detail::RoutineState::Wait::Frame);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
  detail::Suspend(h, detail::RoutineState::Wait::EndOfFrame);
}
void WaitSeconds::await_suspend(Routine::Handle h) const {
  detail::Suspend(h, detail::RoutineState::Wait::Scaled);
  if (auto* st = h.promise().state) st->until = Time::time() + seconds;
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
  detail::Suspend(h, detail::RoutineState::Wait::Real);
  if (auto* st = h.promise().state) st->until = Time::unscaledTime() + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) const {
  // Takes over the heap-allocated condition, freeing it even when the routine has no state; one
  // WaitUntil serves one wait.
  std::unique_ptr<std::function<bool()>> owned(condition_);
  detail::Suspend(h, detail::RoutineState::Wait::Until);
  if (auto* st = h.promise().state) st->condition = std::move(*owned);
}

// Returns 0 if nothing was started; the coroutine is then destroyed with the parameter. A nonzero
// id may belong to a routine that already ended in its first stretch.
RoutineId Component::StartRoutine(Routine routine) {
  if (!routine.Valid() || routine.Done()) return 0;
  if (!gameObject_ || !gameObject_->activeInHierarchy() || IsDestroying()) {
    log::Warning("routine not started: object '" + (gameObject_ ? gameObject_->name() : std::string()) +
                 "' is inactive or being destroyed");
    return 0;
  }
  auto& s = detail::S();
  auto st = std::make_unique<detail::RoutineState>();
  st->id = ++s.nextId;
  st->host = this;
  st->root = routine.Release();
  st->leaf = st->root;
  st->root.promise().state = st.get();
  detail::RoutineState* raw = st.get();
  // Registered before the first resume, so that the routine can already be stopped during it.
  routines_.push_back(raw);
  s.states.push_back(std::move(st));
  RoutineId id = raw->id;
  detail::Resume(raw);
  return id;
}

void Component::StopRoutine(RoutineId id) {
  if (id == 0) return;
  for (auto* st : routines_)
    if (st->id == id) {
      detail::Finish(st);
      // Finish has changed routines_, so the loop must not go on.
      return;
    }
}

void Component::StopAllRoutines() { detail::KillRoutinesOf(this); }

bool Component::IsRoutineRunning(RoutineId id) const {
  for (auto* st : routines_)
    if (st->id == id && !st->dead) return true;
  return false;
}

}  // namespace eng
