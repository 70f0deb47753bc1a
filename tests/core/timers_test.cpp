/*
 * Checks FrameTimer, which cuts elapsed time into fixed steps, and Timer::Schedule, which runs a
 * task later on a host component. FrameTimer is driven directly through Advance in the table test
 * and by the engine clock once it sits on a scene object. Scheduled tasks depend on their host, so
 * the tests also deactivate and destroy it. The default host is static state, which is why the
 * fixture clears it after each test.
 */
#include <gtest/gtest.h>

#include "core/frame_timer.h"
#include "core/timer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace wf;

namespace {

struct Counts {
  int frames = 0, times = 0;
  float lastFrameTime = 0;
};

// The callbacks hold c by reference, so the Counts must still exist whenever the timer advances.
void Wire(FrameTimer& t, Counts& c) {
  t.onFrameUpdated = [&c](float ft) {
    ++c.frames;
    c.lastFrameTime = ft;
  };
  t.onTimeUpdated = [&c](float, float) { ++c.times; };
}

class TimersTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::Reset(); }
  void TearDown() override {
    Timer::SetDefaultHost(nullptr);
    eng::Engine::Reset();
  }
};

}  // namespace

TEST_F(TimersTest, FrameTimerCountsFixedSteps) {
  struct Case {
    const char* name;
    float frameTime;
    float dt;
    int frames, times;
    // Runs after Play and before Advance, to put the running timer into the state under test; null
    // leaves it running.
    void (*prepare)(FrameTimer&);
  } cases[] = {
      {"quarter steps in a long frame", 0.25f, 1.0f, 4, 1, nullptr},
      {"zero frame time uses the minimum step", 0.f, 0.05f, 5, 1, nullptr},
      {"paused", 0.25f, 1.0f, 0, 0, [](FrameTimer& t) { t.Pause(); }},
      {"stopped", 0.25f, 1.0f, 0, 0, [](FrameTimer& t) { t.Stop(); }},
      {"not alive", 0.25f, 1.0f, 0, 0, [](FrameTimer& t) { t.SetAliveTo(false); }},
      {"zero delta", 0.25f, 0.f, 0, 0, nullptr},
      {"negative delta", 0.25f, -1.f, 0, 0, nullptr},
      {"resumed", 0.5f, 1.0f, 2, 1, [](FrameTimer& t) { t.Pause(); t.Resume(); }},
  };
  for (const auto& c : cases) {
    FrameTimer t;
    Counts n;
    Wire(t, n);
    t.ChangeFrameTime(c.frameTime);
    t.Play();
    if (c.prepare) c.prepare(t);
    // One Advance may fire several frame callbacks but a single time callback: 1.0 s at 0.25 s per
    // frame gives 4 frames and 1 time update.
    t.Advance(c.dt);
    EXPECT_EQ(n.frames, c.frames) << c.name;
    EXPECT_EQ(n.times, c.times) << c.name;
  }
}

TEST_F(TimersTest, FrameTimerOnASceneObjectFollowsTheEngineClock) {
  eng::GameObject* go = eng::GameObject::Create("loading");
  auto* t = go->AddComponent<FrameTimer>();
  EXPECT_FALSE(t->IsRunning());
  Counts n;
  Wire(*t, n);
  t->ChangeFrameTime(0.25f);
  t->Play();
  eng::Engine::Step(1.0f);
  EXPECT_EQ(n.frames, 4);
  EXPECT_EQ(n.times, 1);
  EXPECT_FLOAT_EQ(n.lastFrameTime, 0.25f);

  // Paused keeps the elapsed time; Play starts again from zero.
  eng::Engine::Step(0.1f);
  t->Pause();
  eng::Engine::Step(1.0f);
  EXPECT_NEAR(t->ElapsedTime(), 0.1f, 1e-6);
  t->Resume();
  // The 0.1 s kept through the pause plus 0.15 s reaches the 0.25 s frame time, which gives the
  // fifth frame.
  eng::Engine::Step(0.15f);
  EXPECT_EQ(n.frames, 5);
  eng::Engine::Step(0.1f);
  t->Play();
  EXPECT_FLOAT_EQ(t->ElapsedTime(), 0);

  eng::Destroy(go);
  // Steps once more with the timer's object marked for destruction, so the end-of-frame clean-up
  // runs while the timer was playing.
  eng::Engine::Step(0.1f);
}

TEST_F(TimersTest, DestroyingTheTimerObjectClearsItsCallbacks) {
  eng::GameObject* go = eng::GameObject::Create("loading");
  auto* t = go->AddComponent<FrameTimer>();
  Counts n;
  Wire(*t, n);
  // Watches the timer's callbacks as the object goes (after the timer's own clean-up).
  struct Watch : eng::Component {
    bool* cleared;
    FrameTimer* t;
    void OnDestroy() override { *cleared = !t->onFrameUpdated && !t->onTimeUpdated; }
  };
  bool cleared = false;
  // Must be added after the timer: the check relies on the timer's own OnDestroy having run first.
  auto* w = go->AddComponent<Watch>();
  w->cleared = &cleared;
  w->t = t;
  eng::Destroy(go);
  EXPECT_TRUE(static_cast<bool>(t->onFrameUpdated));  // still set until the end of the frame
  eng::Engine::Step(0.1f);
  EXPECT_TRUE(cleared);
}

TEST_F(TimersTest, ScheduleRunsLaterOnItsHostAndNeverAfterTheHostIsGone) {
  struct Host : eng::Component {};
  eng::GameObject* go = eng::GameObject::Create("host");
  auto* host = go->AddComponent<Host>();
  std::vector<std::string> ran;
  Timer::Schedule(0, [&] { ran.push_back("zero"); }, host);
  EXPECT_TRUE(ran.empty());  // never inside the call
  Timer::Schedule(0.1f, [&] { ran.push_back("tenth"); }, host);
  eng::Engine::Step(0.02f);
  EXPECT_EQ(ran, (std::vector<std::string>{"zero"}));
  eng::Engine::RunFrames(4, 0.02f);  // t = 0.1
  EXPECT_EQ(ran, (std::vector<std::string>{"zero", "tenth"}));

  // Scaled time: with the game paused nothing fires.
  eng::Time::SetTimeScale(0);
  // Ten frames at scale 0 add nothing to the delay. Afterwards three frames of 0.02 s give 0.06 s,
  // enough for the 0.05 s task.
  Timer::Schedule(0.05f, [&] { ran.push_back("paused"); }, host);
  eng::Engine::RunFrames(10, 0.02f);
  EXPECT_EQ(ran.size(), 2u);
  eng::Time::SetTimeScale(1);
  eng::Engine::RunFrames(3, 0.02f);
  EXPECT_EQ(ran.back(), "paused");

  // Deactivated or destroyed hosts drop their tasks.
  Timer::Schedule(0.02f, [&] { ran.push_back("deactivated"); }, host);
  go->SetActive(false);
  // Switching the host on again does not bring the dropped task back.
  go->SetActive(true);
  Timer::Schedule(0.02f, [&] { ran.push_back("destroyed"); }, host);
  eng::Destroy(go);
  eng::Engine::RunFrames(5, 0.02f);
  // Still the three entries from before: zero, tenth and paused.
  EXPECT_EQ(ran.size(), 3u);
}

TEST_F(TimersTest, ScheduleUsesTheDefaultHostAndFailsClearlyWithoutOne) {
  std::vector<std::string> ran;
  {
    eng::log::Capture cap;
    Timer::Schedule(0, [&] { ran.push_back("lost"); });
    EXPECT_TRUE(cap.Contains("no default host"));
  }
  struct Trans : eng::Component {
    void Awake() override { Timer::SetDefaultHost(this); }
  };
  eng::GameObject* go = eng::GameObject::Create("trans");
  go->AddComponent<Trans>();
  Timer::Schedule(0, [&] { ran.push_back("default"); });
  eng::Engine::Step(0.02f);
  EXPECT_EQ(ran, (std::vector<std::string>{"default"}));
  eng::Destroy(go);
  eng::Engine::Step(0.02f);
  // The default host does not outlive its component, so a destroyed host is not left behind as a
  // stale pointer.
  EXPECT_EQ(Timer::DefaultHost(), nullptr);
}
