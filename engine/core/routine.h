#pragma once
// Routines: C++20 coroutines hosted by a component and resumed by the main loop.
//
//   eng::Routine Blink(Lamp* lamp) {
//     for (;;) { lamp->Toggle(); co_await eng::WaitSeconds{0.5f}; }
//   }
//   component->StartRoutine(Blink(lamp));
//
// A routine runs at once up to its first wait. It ends when it returns, when its host
// component is destroyed, when the host's object is deactivated, or on StopRoutine /
// StopAllRoutines. A routine may co_await another routine (it continues when that one ends).
// Waits resumed by the frame (NextFrame, the seconds, WaitUntil) resume after the components'
// Update; EndOfFrame resumes in the end-of-frame phase. A wait never ends inside the frame
// pass in which it started: NextFrame and WaitSeconds{0} resume on a later frame.
// A host that is being destroyed (Destroy was called) resumes no more routines.
//
// A lambda used as a routine must not capture anything: its captures live in the closure,
// which is gone once the statement ends. Pass what it needs as parameters instead:
//   StartRoutine([](Host* self, int n) -> eng::Routine { ... }(this, 3));
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace eng {

class Component;
namespace detail {
struct RoutineState;
}

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    detail::RoutineState* state = nullptr;
    Handle parent;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (h_) h_.destroy();
  }

  bool Valid() const { return static_cast<bool>(h_); }
  bool Done() const { return !h_ || h_.done(); }
  Handle handle() const { return h_; }
  Handle Release() { return std::exchange(h_, {}); }

  // Awaiting another routine from a routine: runs it until it ends, then continues.
  struct Awaiter;
  struct OwningAwaiter;
  Awaiter operator co_await() & noexcept;
  // A temporary: the awaiting routine keeps it alive (it lives in the awaiting frame).
  OwningAwaiter operator co_await() && noexcept;

 private:
  Handle h_;
};

struct Routine::Awaiter {
  Handle child;
  bool await_ready() const noexcept { return !child || child.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept;
  void await_resume() const {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
  }
};
struct Routine::OwningAwaiter : Routine::Awaiter {
  Routine owned;
};
inline Routine::Awaiter Routine::operator co_await() & noexcept { return Awaiter{h_}; }
inline Routine::OwningAwaiter Routine::operator co_await() && noexcept {
  OwningAwaiter a;
  a.child = h_;
  a.owned = std::move(*this);
  return a;
}

// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the end-of-frame phase (of this frame when awaited before it).
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time (Time::time()).
struct WaitSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits the given seconds of unscaled time (Time::unscaledTime()).
struct WaitRealSeconds {
  float seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checks the condition once per frame (after Update) and resumes when it holds.
// Await it right away: the condition is handed to the scheduler when the wait starts.
//
// g++ 12 destroys a lambda temporary written inside a co_await expression twice. A lambda
// whose captures have destructors (shared_ptr, string, function) must therefore be named first:
//   auto loaded = [op] { return op->isDone; };
//   co_await eng::WaitUntil{loaded};
// Passing such a lambda as a temporary is refused at compile time.
struct WaitUntil {
  template <class F>
  WaitUntil(F&& condition) : condition_(new std::function<bool()>(std::forward<F>(condition))) {
    static_assert(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
                  "name a lambda with non-trivial captures before co_await WaitUntil{...}");
  }
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
  std::function<bool()>* condition_;
};

// Identifies one started routine on its host (0: none).
using RoutineId = std::uint64_t;

}  // namespace eng
