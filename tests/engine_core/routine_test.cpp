/*
 * Steps the engine by hand and checks on which frame each kind of wait resumes, what ends a
 * routine, and how long an idle loop may sleep. The routines push entries into a vector on their
 * host component, tagged by At with the current frame number, and the tests compare that vector
 * after stepping. StartRoutine runs the body up to its first suspension straight away, so entries
 * tagged 0 appear before any step; later ones follow as Step and RunFrames advance the frames.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/core/internal.h"
#include "engine/core/log.h"
#include "tests/engine_core/recorder.h"

using namespace eng;
using enginetest::EngineTest;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;
  int counter = 0;
};

std::string At(const char* what) { return std::string(what) + "@" + std::to_string(Time::frameCount()); }

Routine Waits(Host* h) {
  h->log.push_back(At("start"));
  co_await NextFrame{};
  h->log.push_back(At("next"));
  // Awaited in the middle of a frame, this resumes at the end of that same frame, hence both
  // next@1 and eof@1.
  co_await EndOfFrame{};
  h->log.push_back(At("eof"));
  co_await WaitSeconds{0.1f};  // 5 frames of 0.02 s
  h->log.push_back(At("secs"));
  co_await WaitUntil{[h] { return h->counter >= 2; }};
  h->log.push_back(At("until"));
}

// Has no end of its own, so it runs until it is stopped or its host goes away. The increment
// precedes the wait, so starting it already adds one.
Routine Counter(Host* h) {
  for (;;) {
    ++h->counter;
    co_await NextFrame{};
  }
}

Routine Child(Host* h, int n) {
  for (int i = 0; i < n; ++i) {
    h->log.push_back(At("child"));
    co_await NextFrame{};
  }
}

Routine Parent(Host* h) {
  co_await Child(h, 2);
  h->log.push_back(At("parent"));
  Routine r = Child(h, 1);
  // Child runs to its first wait in the frame that logs "parent", giving child@2; its loop ends
  // one frame later, and the parent goes on in that frame with parent2@3.
  co_await r;
  h->log.push_back(At("parent2"));
}

}  // namespace

class RoutineTest : public EngineTest {};

TEST_F(RoutineTest, WaitsResumeOnTheExpectedFrames) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(Waits(h));
  EXPECT_EQ(h->log, (std::vector<std::string>{"start@0"}));
  Engine::RunFrames(8, kDt);
  // next and eof on frame 1; 0.1 s after t = 0.02 is t = 0.12 (frame 6); then the condition
  // holds only once the counter is set by hand.
  EXPECT_EQ(h->log, (std::vector<std::string>{"start@0", "next@1", "eof@1", "secs@6"}));
  h->counter = 2;
  Engine::Step(kDt);
  EXPECT_EQ(h->log.back(), "until@9");
}

TEST_F(RoutineTest, ScaledAndRealSecondsDifferUnderTimeScale) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  // The host is passed as a parameter because parameters are copied into the coroutine frame. A
  // capture would live in the temporary lambda, which is gone by the time the routine resumes.
  h->StartRoutine([](Host* h) -> Routine {
    co_await WaitSeconds{0.2f};
    h->log.push_back(At("scaled"));
  }(h));
  h->StartRoutine([](Host* h) -> Routine {
    co_await WaitRealSeconds{0.2f};
    h->log.push_back(At("real"));
  }(h));
  // Set after both waits have begun, so the scale must affect a wait already under way: 0.2 s
  // takes 10 frames of real time but 20 frames at 0.01 scaled seconds each.
  Time::SetTimeScale(0.5f);
  Engine::RunFrames(20, 0.02f);
  EXPECT_EQ(h->log, (std::vector<std::string>{"real@10", "scaled@20"}));
}

TEST_F(RoutineTest, ZeroWaitsNeverResumeInTheFrameTheyStarted) {
  struct Starter : Component {
    std::vector<std::string> log;
    void Update() override {
      if (Time::frameCount() != 1) return;
      StartRoutine([](Starter* s) -> Routine {
        co_await WaitSeconds{0};
        s->log.push_back(At("zero"));
        co_await WaitUntil{[] { return true; }};
        s->log.push_back(At("until"));
      }(this));
    }
  };
  auto* s = GameObject::Create("s")->AddComponent<Starter>();
  Engine::RunFrames(3, kDt);
  // Started in frame 1, the zero wait resumes in frame 2. The condition is already true there, yet
  // its wait still costs a frame and resumes in frame 3.
  EXPECT_EQ(s->log, (std::vector<std::string>{"zero@2", "until@3"}));
}

TEST_F(RoutineTest, RoutinesCanAwaitRoutines) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine(Parent(h));
  Engine::RunFrames(4, kDt);
  EXPECT_EQ(h->log, (std::vector<std::string>{"child@0", "child@1", "parent@2", "child@2",
                                              "parent2@3"}));
}

TEST_F(RoutineTest, RoutineStopsWhenItsHostIsDestroyed) {
  GameObject* go = GameObject::Create("h");
  auto* h = go->AddComponent<Host>();
  // The routine writes into its host on every frame: after the host is gone a resume would
  // write into freed memory (caught by the address sanitizer).
  h->StartRoutine(Counter(h));
  // Adds a routine that is itself suspended on a nested one, so the count of 0 below covers that
  // chain too.
  h->StartRoutine(Parent(h));
  Engine::Step(kDt);
  Destroy(go);
  Engine::RunFrames(5, kDt);
  EXPECT_EQ(detail::RunningRoutineCount(), 0);
}

TEST_F(RoutineTest, RoutineStopsWhenItsObjectIsDeactivatedAndCannotStartWhileInactive) {
  GameObject* parent = GameObject::Create("p");
  GameObject* go = GameObject::Create("h", parent);
  auto* h = go->AddComponent<Host>();
  RoutineId id = h->StartRoutine(Counter(h));
  EXPECT_TRUE(h->IsRoutineRunning(id));
  Engine::RunFrames(2, kDt);
  // One increment at the start plus one for each of the two frames.
  EXPECT_EQ(h->counter, 3);
  parent->SetActive(false);
  EXPECT_FALSE(h->IsRoutineRunning(id));
  // Deactivating the parent ended the routine rather than pausing it, so activating again does not
  // bring it back and the counter stays at 3.
  parent->SetActive(true);
  Engine::RunFrames(2, kDt);
  EXPECT_EQ(h->counter, 3);

  // Disabling only the component keeps its routines going.
  h->StartRoutine(Counter(h));
  h->SetEnabled(false);
  Engine::Step(kDt);
  // The new routine counts to 4 when started and to 5 in the step, although its component is
  // disabled.
  EXPECT_EQ(h->counter, 5);

  log::Capture cap;
  go->SetActive(false);
  // Id 0 means that nothing was started; the unchanged counter shows that the body did not run
  // even to its first wait.
  EXPECT_EQ(h->StartRoutine(Counter(h)), 0u);
  EXPECT_EQ(h->counter, 5);
  EXPECT_TRUE(cap.Contains("routine not started"));
}

TEST_F(RoutineTest, StopRoutineFromInsideItselfAndFailuresAreLogged) {
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  RoutineId self = 0;
  self = h->StartRoutine([](Host* h, RoutineId* id) -> Routine {
    // This wait lets StartRoutine return and its result reach self. Before that, *id would still
    // read 0.
    co_await NextFrame{};
    h->StopRoutine(*id);  // ends at the next suspension point
    h->log.push_back("after-stop");
    co_await NextFrame{};
    h->log.push_back("never");
  }(h, &self));
  log::Capture cap;
  h->StartRoutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("boom");
  }());
  Engine::RunFrames(3, kDt);
  EXPECT_EQ(h->log, (std::vector<std::string>{"after-stop"}));
  EXPECT_TRUE(cap.Contains("routine failed: boom"));
  EXPECT_EQ(detail::RunningRoutineCount(), 0);
}

// How long an idle loop may sleep: until the earliest routine waiting on seconds (scaled ones
// stretched by the time scale), at once for one waiting on the next frame, the poll interval for
// one waiting on a condition, and for ever with none.
TEST_F(RoutineTest, TheWorldSaysHowLongItMaySleep) {
  constexpr double kPoll = 0.1;
  EXPECT_TRUE(std::isinf(Engine::SecondsUntilRoutinesNeedAFrame(kPoll)));
  auto* h = GameObject::Create("h")->AddComponent<Host>();
  h->StartRoutine([]() -> Routine { co_await WaitSeconds{2.f}; }());
  // The estimate is in real seconds: 2 scaled seconds take 2 / 0.5 = 4 once the scale is halved
  // below.
  EXPECT_NEAR(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), 2.0, 1e-4);
  Time::SetTimeScale(0.5f);
  EXPECT_NEAR(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), 4.0, 1e-4);
  Time::SetTimeScale(0.f);  // scaled time stands still: that one never wakes
  EXPECT_TRUE(std::isinf(Engine::SecondsUntilRoutinesNeedAFrame(kPoll)));
  Time::SetTimeScale(1.f);
  h->StartRoutine([]() -> Routine { co_await WaitRealSeconds{0.5f}; }());
  EXPECT_NEAR(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), 0.5, 1e-4);
  Engine::RunFrames(10, kDt);  // 0.2 s on
  EXPECT_NEAR(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), 0.3, 1e-3);
  // The outer capture is read before the first suspension, while the lambda temporary still
  // exists; the condition holds its own copy of h for the later polls.
  h->StartRoutine([h]() -> Routine { co_await WaitUntil{[h] { return h->counter > 0; }}; }());
  EXPECT_DOUBLE_EQ(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), kPoll);
  h->StartRoutine([]() -> Routine { co_await NextFrame{}; }());
  EXPECT_EQ(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), 0.0);
  Engine::Step(kDt);
  // The NextFrame routine has finished, so the poll interval is again the shortest of 0.1, about
  // 0.28 and about 1.78.
  EXPECT_DOUBLE_EQ(Engine::SecondsUntilRoutinesNeedAFrame(kPoll), kPoll);
  Destroy(h->gameObject());
  Engine::Step(kDt);
  EXPECT_TRUE(std::isinf(Engine::SecondsUntilRoutinesNeedAFrame(kPoll)));
}
