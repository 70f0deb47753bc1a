/*
 * Checks the tween engine by moving its clock in fixed steps and reading back what the tweens left
 * behind. The fixture gives its tests an object `go`; a test builds tweens or a Sequence on it,
 * advances time through Engine::Step or Engine::RunFrames, then looks at transforms, callback
 * counters and the IsActive and IsComplete flags. Expected values follow from frames times step:
 * 25 frames of 0.02 s make 0.5 s. Callbacks capture test locals by reference, so those locals must
 * stay alive while frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"
#include "tests/engine_core/recorder.h"

using namespace eng;
using namespace eng::tween;
using enginetest::EngineTest;

class TweenTest : public EngineTest {
 protected:
  // Made anew by SetUp for each test, as gtest builds a fresh fixture every time; the fixture
  // itself never deletes it.
  GameObject* go = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    go = GameObject::Create("target");
  }
};

TEST(EaseTest, CurvesStartAtZeroEndAtOneAndHaveTheirShape) {
  // Walks the enum by number, which needs its values to run without gaps from 0 to InOutFlash. An
  // ease placed after InOutFlash would not be covered here.
  for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
    auto e = static_cast<Ease>(i);
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << EaseName(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << EaseName(e);
    EXPECT_EQ(EaseFromName(EaseName(e)), e);
  }
  // Points worked out by hand from each formula. InOutCubic at 0.75 is 1 - (2 * 0.25)^3 / 2 =
  // 0.9375, and InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125.
  struct Case {
    Ease ease;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::InQuart, 0.5f, 0.0625f}, {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InOutQuart, 0.25f, 0.03125f}, {Ease::InOutSine, 0.5f, 0.5f},
  };
  for (const auto& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5) << EaseName(c.ease);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);  // overshoots
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);   // pulls back first
  EXPECT_EQ(EaseFromName("out-back"), Ease::OutBack);
  EXPECT_EQ(EaseFromName("in_out_cubic"), Ease::InOutCubic);
  EXPECT_FALSE(EaseFromName("wobbly").has_value());
  EXPECT_NEAR(Evaluate(Ease::InQuad, 2.f), 1, 1e-6);  // clamped
}

TEST_F(TweenTest, MoveReachesItsEndAndCompletesOnce) {
  int done = 0;
  LocalMove(go, {100, 0, 0}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] { ++done; });
  // 25 frames of 0.02 s are half of the one-second move, so a linear ease stands at 50.
  Engine::RunFrames(25, 0.02f);
  EXPECT_NEAR(go->transform().localPosition.x, 50, 1e-3);
  Engine::RunFrames(25, 0.02f);
  EXPECT_NEAR(go->transform().localPosition.x, 100, 1e-4);
  EXPECT_EQ(done, 1);
  // Frames past the end show that completion is not reported again and that the manager has let go
  // of the tween.
  Engine::RunFrames(5, 0.02f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(Manager::ActiveCount(), 0);
}

TEST_F(TweenTest, SequenceSpedUpUntilHalfASecondOfItsOwnClockFinishesAfterPointSixSeconds) {
  auto seq = Sequence::Create();
  bool done = false;
  // The callback changes the speed of the sequence that is running it. The first half takes 0.5 /
  // 5 = 0.1 s and the rest runs at normal speed for 0.5 s, which gives the 0.6 s total.
  seq->Append(LocalMove(go, {0, 100, 0}, 1.0f)->SetEase(Ease::Linear))
      .InsertCallback(0.5f, [&] { seq->SetTimeScale(1); })
      .OnComplete([&] { done = true; });
  seq->SetTimeScale(5);
  Engine::RunFrames(5, 0.02f);  // 0.1 s of real time: 0.5 s of its own
  EXPECT_NEAR(go->transform().localPosition.y, 50, 1e-3);
  EXPECT_FLOAT_EQ(seq->timeScale(), 1);
  Engine::RunFrames(24, 0.02f);  // 0.58 s
  EXPECT_FALSE(done);
  EXPECT_LT(go->transform().localPosition.y, 100);
  Engine::Step(0.02f);  // 0.6 s
  EXPECT_TRUE(done);
  EXPECT_NEAR(go->transform().localPosition.y, 100, 1e-4);
}

TEST_F(TweenTest, ChainedTweensStartFromWhereThePreviousOneEnded) {
  // A pop: up to 1.2 in 0.35 s, back to 1 in 0.2 s, with a call at 0.3 s.
  std::vector<float> scaleAtCall;
  auto seq = Sequence::Create();
  seq->Append(Scale(go, 1.2f, 0.35f)->SetEase(Ease::Linear))
      .Append(Scale(go, 1.0f, 0.2f)->SetEase(Ease::Linear))
      .InsertCallback(0.3f, [&] { scaleAtCall.push_back(go->transform().localScale.x); });
  EXPECT_FLOAT_EQ(seq->Duration(), 0.55f);
  Engine::RunFrames(20, 0.02f);  // 0.4 s
  ASSERT_EQ(scaleAtCall.size(), 1u);
  // The call must see the scale for 0.3 s, about 1.1714, so the tween is brought up to that moment
  // before the callback runs.
  EXPECT_NEAR(scaleAtCall[0], 1.0f + 0.2f * 0.3f / 0.35f, 1e-4);
  // At 0.4 s the second tween is 0.05 s into its 0.2 s. Starting from 1.2 it stands at 1.15; a
  // start value taken when the sequence was built would have been 1 and given no movement.
  EXPECT_NEAR(go->transform().localScale.x, 1.2f - 0.2f * 0.05f / 0.2f, 1e-4);
  Engine::RunFrames(10, 0.02f);
  EXPECT_NEAR(go->transform().localScale.x, 1.0f, 1e-5);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_TRUE(seq->IsComplete());
}

TEST_F(TweenTest, JoinInsertIntervalsAndCallbacksPlaceEntriesOnTheTimeline) {
  GameObject* other = GameObject::Create("other");
  std::vector<std::string> calls;
  auto seq = Sequence::Create();
  // Append places an entry at the current end and Join starts it together with the entry appended
  // last. The shorter joined move does not pull the end back, so the callback lands at 0.3. Insert
  // takes an absolute time and stretches the duration to 0.5 + 0.1 = 0.6.
  seq->AppendInterval(0.1f)
      .Append(LocalMoveX(go, 10, 0.2f))  // 0.1 .. 0.3
      .Join(LocalMoveX(other, 10, 0.1f))  // 0.1 .. 0.2
      .AppendCallback([&] { calls.push_back("end-of-move"); })  // 0.3
      .Insert(0.5f, LocalMoveY(go, 5, 0.1f))  // 0.5 .. 0.6
      .InsertCallback(0.0f, [&] { calls.push_back("start"); });
  EXPECT_NEAR(seq->Duration(), 0.6f, 1e-6);
  Engine::Step(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"start"}));
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);
  // The joined move ended at 0.2 while the longer one is still under way. No ease was set on it,
  // so its x is checked only to lie between the ends.
  Engine::RunFrames(10, 0.02f);  // 0.22
  EXPECT_FLOAT_EQ(other->transform().localPosition.x, 10);
  EXPECT_GT(go->transform().localPosition.x, 0);
  EXPECT_LT(go->transform().localPosition.x, 10);
  Engine::RunFrames(5, 0.02f);  // 0.32
  EXPECT_EQ(calls, (std::vector<std::string>{"start", "end-of-move"}));
  EXPECT_FLOAT_EQ(go->transform().localPosition.y, 0);
  Engine::RunFrames(15, 0.02f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.y, 5);
}

TEST_F(TweenTest, LoopsRestartAndEndlessLoopsKeepGoing) {
  int ticks = 0, done = 0;
  auto seq = Sequence::Create();
  // One cycle lasts 0.1 s, and the callback at time 0 belongs to the cycle, so it fires once in
  // each of the three. OnComplete belongs to the whole and fires once.
  seq->Append(LocalMoveX(go, 10, 0.1f)->SetEase(Ease::Linear))
      .InsertCallback(0, [&] { ++ticks; })
      .SetLoops(3)
      .OnComplete([&] { ++done; });
  Engine::RunFrames(5, 0.05f);  // 0.25 s: third cycle half way
  EXPECT_EQ(ticks, 3);
  EXPECT_NEAR(go->transform().localPosition.x, 5, 1e-3);
  Engine::RunFrames(5, 0.05f);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);

  float value = 0;
  // The start value must be kept across cycles. Read again at each restart it would be 1 from the
  // second cycle on, and the value would stay at 1 instead of passing 0.5.
  auto endless = Float([&] { return value; }, [&](float v) { value = v; }, 1, 0.1f);
  endless->SetEase(Ease::Linear).SetLoops(-1);
  Engine::RunFrames(100, 0.0125f);  // 12.5 cycles
  EXPECT_TRUE(endless->IsActive());
  EXPECT_NEAR(value, 0.5f, 1e-3);

  // Yoyo: there and back again.
  float yo = 0;
  auto back = Float([&] { return yo; }, [&](float v) { yo = v; }, 10, 0.1f);
  // Each direction counts as one loop, so two loops are one trip up and one back. At 0.15 s the
  // value is half way down, at 5, and it ends where it began.
  back->SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Engine::RunFrames(3, 0.05f);
  EXPECT_NEAR(yo, 5, 1e-3);
  Engine::RunFrames(2, 0.05f);
  EXPECT_NEAR(yo, 0, 1e-4);
  EXPECT_TRUE(back->IsComplete());
}

TEST_F(TweenTest, KillStopsWithOrWithoutCompleting) {
  int done = 0;
  auto a = LocalMoveX(go, 10, 1.0f);
  a->SetEase(Ease::Linear).OnComplete([&] { ++done; });
  Engine::RunFrames(5, 0.1f);
  // A plain Kill leaves the target where the last frame put it, here half way, and does not call
  // OnComplete.
  a->Kill();
  Engine::RunFrames(10, 0.1f);
  EXPECT_NEAR(go->transform().localPosition.x, 5, 1e-4);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(a->IsActive());

  auto seq = Sequence::Create();
  seq->Append(LocalMoveY(go, 8, 1.0f)).Append(Scale(go, 3.f, 1.0f)).OnComplete([&] { ++done; });
  Engine::Step(0.1f);
  // Kill(true) jumps to the end of the whole sequence. The scale had not even started after 0.1 s,
  // yet it must reach 3, and OnComplete fires.
  seq->Kill(true);
  EXPECT_EQ(done, 1);
  EXPECT_FLOAT_EQ(go->transform().localPosition.y, 8);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 3);
  seq->Kill(true);  // already over
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, TweenAndSequenceStopWhenTheirTargetIsDestroyed) {
  GameObject* doomed = GameObject::Create("doomed");
  int done = 0;
  auto seq = Sequence::Create();
  // Only the joined scale uses `doomed`, but losing that target while its entry is still running
  // stops the whole sequence, including the move on `go`, without completing it.
  seq->Append(LocalMoveX(go, 10, 0.5f)).Join(Scale(doomed, 2.f, 1.0f)).OnComplete([&] { ++done; });
  auto single = LocalMoveX(doomed, 10, 1.0f);
  Engine::RunFrames(2, 0.1f);
  Destroy(doomed);
  // The setters would write into the freed object (the address sanitizer catches that).
  Engine::RunFrames(20, 0.1f);
  EXPECT_FALSE(seq->IsActive());
  EXPECT_FALSE(seq->IsComplete());
  EXPECT_FALSE(single->IsActive());
  EXPECT_EQ(done, 0);

  // A linked sequence of callbacks stops with its link.
  GameObject* owner = GameObject::Create("owner");
  int calls = 0;
  auto cbs = Sequence::Create();
  cbs->AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetLink(Handle<GameObject>(owner));
  Destroy(owner);
  Engine::RunFrames(10, 0.1f);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(cbs->IsActive());

  // A delayed call on real time, and one linked to an owner that goes away.
  Time::SetTimeScale(0);
  GameObject* owner2 = GameObject::Create("owner2");
  // The last argument puts the call on real time, so it fires after 4 * 0.05 = 0.2 s although the
  // time scale is 0. The amounts 10 and 100 tell the two calls apart: a total of 110 would mean
  // the linked one ran too.
  DelayedCall(0.2f, [&] { calls += 10; }, true);
  DelayedCall(0.2f, [&] { calls += 100; }, true)->SetLink(Handle<GameObject>(owner2));
  Destroy(owner2);
  Engine::RunFrames(4, 0.05f);
  EXPECT_EQ(calls, 10);
}

TEST_F(TweenTest, NestedTweensWhoseTargetsDieAfterTheyEndDoNotStopTheSequence) {
  // Each flying piece is destroyed when its own part ends; the whole still completes.
  int done = 0;
  auto main = Sequence::Create();
  for (int i = 0; i < 3; ++i) {
    GameObject* piece = GameObject::Create("piece");
    auto part = Sequence::Create();
    // `piece` is captured by value because the loop variable is gone by the time the part ends.
    // The parts last 0.2, 0.3 and 0.4 s, so each object dies while the main sequence is still
    // running.
    part->Append(LocalMoveX(piece, 10, 0.2f + 0.1f * i)).OnComplete([piece] { Destroy(piece); });
    main->Insert(0, part);
  }
  // The interval starts after the longest part, at 0.4 s, so the whole ends at 0.6 s, which is 12
  // frames of 0.05 s.
  main->AppendInterval(0.2f).OnComplete([&] { ++done; });
  Engine::RunFrames(12, 0.05f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTheTimeScaleAndPausingHolds) {
  Time::SetTimeScale(0);
  auto scaled = LocalMoveX(go, 10, 0.5f);
  GameObject* ui = GameObject::Create("ui");
  auto unscaled = LocalMoveX(ui, 10, 0.5f);
  // Moves this tween to the unscaled clock, so it finishes its 0.5 s while the other stands still
  // at time scale 0.
  unscaled->SetUpdate(true);
  Engine::RunFrames(10, 0.05f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);
  EXPECT_FLOAT_EQ(ui->transform().localPosition.x, 10);
  Time::SetTimeScale(1);
  // With the time scale back at 1, only the pause holds the tween through the next full second;
  // Play then lets it run from its start.
  scaled->Pause();
  Engine::RunFrames(20, 0.05f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);
  scaled->Play();
  Engine::RunFrames(20, 0.05f);
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 10);
}

TEST_F(TweenTest, PathRunsAlongStraightSegmentsAtEvenSpeed) {
  go->transform().localPosition = {0, 0, 0};
  // The object's own position is the first point, giving segments of 30 and 10 units. Even speed
  // means 100 units a second and the corner at 0.3 s; equal time for each segment would put it at
  // 0.2 s.
  auto p = Path(go, {{30, 0, 0}, {30, 10, 0}}, 0.4f);  // 40 units long
  p->SetEase(Ease::Linear);
  Engine::RunFrames(3, 0.1f);  // 30 units along
  EXPECT_NEAR(go->transform().position().x, 30, 1e-3);
  EXPECT_NEAR(go->transform().position().y, 0, 1e-3);
  Engine::Step(0.05f);  // 35 units
  EXPECT_NEAR(go->transform().position().y, 5, 1e-3);
  Engine::Step(0.1f);
  EXPECT_NEAR(go->transform().position().y, 10, 1e-4);
  EXPECT_FALSE(p->IsActive());
}

TEST_F(TweenTest, RelativeRotationAndBounceChainsUseLiveStartValues) {
  go->transform().localEulerAngles = {0, 0, 30};
  LocalRotate(go, {0, 0, -360}, 0.75f)->SetEase(Ease::OutCubic).SetRelative();
  Engine::RunFrames(10, 0.1f);
  // 30 + (-360) = -330: the angle is kept as written and not wrapped back to 30.
  EXPECT_NEAR(go->transform().localEulerAngles.z, -330, 1e-3);

  // A tween created inside a frame starts on the next frame with the value it finds then.
  struct Starter : Component {
    void Update() override {
      // The number 12 counts on exactly ten frames having run above; changing that RunFrames call
      // means changing it here too.
      if (Time::frameCount() == 12) Scale(gameObject(), 2.f, 0.1f)->SetEase(Ease::Linear);
    }
  };
  go->AddComponent<Starter>();
  Engine::Step(0.05f);  // frame 11: Start
  Engine::Step(0.05f);  // frame 12: created
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
  go->transform().localScale = {1.5f, 1.5f, 1.5f};
  Engine::Step(0.05f);
  // Half way from the 1.5 found at the start to 2 is 1.75. A start value taken at creation would
  // have been 1 and given 1.5.
  EXPECT_NEAR(go->transform().localScale.x, 1.75f, 1e-4);
}

TEST_F(TweenTest, CallbacksMayKillEverythingOrStartNewTweens) {
  GameObject* other = GameObject::Create("other");
  int later = 0;
  auto first = Sequence::Create();
  first->AppendInterval(0.05f).AppendCallback([&] {
    // Kills the running sequence as well as `second`. The tween created right after it is not
    // affected and must still complete.
    Manager::KillAll();
    LocalMoveX(other, 10, 0.1f)->OnComplete([&] { ++later; });
  });
  auto second = LocalMoveX(go, 10, 1.0f);
  Engine::RunFrames(2, 0.05f);
  EXPECT_FALSE(second->IsActive());
  EXPECT_FALSE(first->IsComplete());  // killed from inside its own callback
  Engine::RunFrames(3, 0.05f);
  EXPECT_EQ(later, 1);
  // Exactly 0 shows that the kill took effect within the same frame, before `second` wrote its
  // first value.
  EXPECT_FLOAT_EQ(go->transform().localPosition.x, 0);
}

// What the tweens tell a loop that would rather sleep: which of them change something now
// (ambient or not), and for how long they all stay quiet. A loop that sleeps that long misses
// no callback and no change.
TEST_F(TweenTest, ActivitySaysWhatMovesAndHowLongAllStayQuiet) {
  float bounce = 0;
  int bounces = 0;
  auto ambient = Sequence::Create();
  // A cycle is 0.2 s of movement and 2 s of rest. Being endless makes it ambient, and it is quiet
  // only while in the interval.
  ambient->Append(Float([&] { return bounce; }, [&](float v) { bounce = v; }, 1, 0.2f))
      .AppendInterval(2)
      .InsertCallback(0, [&] { ++bounces; })
      .SetLoops(-1);
  Engine::RunFrames(1, 0.1f);  // half way up
  Manager::Activity a = Manager::CurrentActivity();
  EXPECT_TRUE(a.ambient);
  EXPECT_FALSE(a.foreground);
  EXPECT_EQ(a.quietFor, 0);
  Engine::RunFrames(3, 0.1f);  // 0.4 s into the cycle: in its interval, 1.8 s of it left
  a = Manager::CurrentActivity();
  EXPECT_FALSE(a.ambient);
  EXPECT_NEAR(a.quietFor, 1.8, 1e-4);

  // A call 1 s from now is quiet until then, and not ambient.
  int called = 0;
  DelayedCall(1, [&] { ++called; });
  Engine::RunFrames(1, 0.1f);
  a = Manager::CurrentActivity();
  EXPECT_FALSE(a.foreground);
  // The shortest wait wins: the call is 0.9 s away, while the ambient sequence has 1.7 s of its
  // interval left.
  EXPECT_NEAR(a.quietFor, 0.9, 1e-4);
  // A move the player caused is not ambient; paused or frozen tweens are left out.
  auto move = LocalMoveX(go, 10, 0.5f);
  auto paused = LocalMoveY(go, 10, 0.5f);
  paused->Pause();
  Engine::RunFrames(2, 0.05f);
  a = Manager::CurrentActivity();
  EXPECT_TRUE(a.foreground);
  EXPECT_EQ(a.quietFor, 0);
  Engine::RunFrames(10, 0.05f);
  a = Manager::CurrentActivity();
  EXPECT_FALSE(a.foreground);
  // The move has ended and the paused one does not count. The call has waited 0.7 of its 1 s, and
  // the next bounce is 1.1 s away.
  EXPECT_NEAR(a.quietFor, 0.3, 1e-3);  // the delayed call

  // Sleeping through the quiet stretches gives the same callbacks as small steps throughout.
  int beforeBounces = bounces, beforeCalls = called;
  double slept = 0;
  while (slept < 9.0) {
    const double quiet = Manager::CurrentActivity().quietFor;
    // At least 1/60 s, so the loop gets on when quietFor is 0, and otherwise no longer than the
    // quiet stretch or the time left of the 9 s.
    const float dt = static_cast<float>(std::max(1.0 / 60, std::min(quiet, 9.0 - slept)));
    Engine::RunFrames(1, dt);
    slept += dt;
  }
  EXPECT_EQ(called - beforeCalls, 1);
  // The loop starts 1.1 s into the first cycle and ends near 10.1 s, so it passes the cycle starts
  // at 2.2, 4.4, 6.6 and 8.8 s.
  EXPECT_EQ(bounces - beforeBounces, 4);  // every 2.2 s
}
