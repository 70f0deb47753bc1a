// The swipe guide and the hint light on the real play scene, with frames stepped by the test:
// when the hand shows up, which boxes it passes over, when it goes; when the hint button glows.
#include <cmath>
#include <vector>

#include "content/player_prefs.h"
#include "content/utils.h"
#include "play/guide.h"
#include "play/hint_light.h"
#include "play/letter.h"
#include "play/pan.h"
#include "tests/dialogs_help/help_fixture.h"

namespace wf::help_test {
namespace {

constexpr float kDt = scene_test::kDt;

class GuideScene : public HelpScene {
 protected:
  static SwipeToFormAWord* Swipe() {
    return GuideController::instance ? dynamic_cast<SwipeToFormAWord*>(GuideController::instance->guides.at(0))
                                     : nullptr;
  }
  static bool HandShown() {
    SwipeToFormAWord* s = Swipe();
    return s && s->content->activeInHierarchy() && s->hand->activeInHierarchy();
  }
  // Seconds until the hand shows, stepping at most `limit` seconds (-1 when it does not).
  static float UntilHand(float limit) {
    for (float t = 0; t <= limit; t += kDt) {
      if (HandShown()) return t;
      ScenePlayer::Frames(1);
      elapsed += kDt;
    }
    return -1;
  }
  // The wheel box the hand's fingertip is over (within a third of the box size), or -1.
  static int BoxUnderHand() {
    const Vec3 p = Swipe()->hand->transform().position();
    for (size_t i = 0; i < Pan::instance->letters.size(); ++i) {
      const Vec3 b = Pan::instance->letters[i]->transform().position();
      const float size = eng::ui::RectOf(Pan::instance->letters[i]->gameObject())->rect().width;
      if (std::hypot(p.x - b.x, p.y - b.y) < size / 3) return static_cast<int>(i);
    }
    return -1;
  }
  // The boxes the hand passes over while it is shown, in order (each stay once), stepping
  // until the guide's content is hidden or `limit` seconds passed; `passes` counts the times
  // the hand appeared.
  static std::vector<int> Follow(float limit, int& passes) {
    std::vector<int> seen;
    passes = 0;
    bool shown = false;
    for (float t = 0; t <= limit && Swipe()->content->activeSelf(); t += kDt) {
      const bool now = HandShown();
      if (now && !shown) ++passes;
      shown = now;
      if (now) {
        const int box = BoxUnderHand();
        if (box >= 0 && (seen.empty() || seen.back() != box)) seen.push_back(box);
      }
      ScenePlayer::Frames(1);
      elapsed += kDt;
    }
    return seen;
  }
  using Vec3 = eng::Vec3;
  // Seconds stepped by the helpers above since the level opened.
  static inline float elapsed = 0;
};

using eng::Vec3;

TEST_F(GuideScene, LevelOneShowsTheShortestAnswerTwiceThenAgainWhenIdle) {
  ASSERT_TRUE(Start("en", "guide_l1"));
  ASSERT_EQ(Game::currentLevelOrdinal, 1);
  elapsed = 0;
  ASSERT_NE(Swipe(), nullptr);
  EXPECT_FALSE(Guide::IsDone(Guide::GuideType::SwipeToFormAWord));
  // The hand shows up 1 s after the level opened (plus the 0.15 s before a pass).
  const float first = UntilHand(3);
  EXPECT_NEAR(first, 1.15f, 0.1f);
  const std::u16string word = GuideController::GetGuideWord(Game::levelState, false);
  EXPECT_EQ(Swipe()->currentWord, word);
  std::vector<int> expected;
  for (Letter* l : Pan::instance->GetLetterBoxesWithWord(word))
    expected.push_back(static_cast<int>(std::find(Pan::instance->letters.begin(), Pan::instance->letters.end(), l) -
                                        Pan::instance->letters.begin()));
  ASSERT_EQ(expected.size(), word.size());
  // Two passes over the word's boxes, in order, with a pause between; then the guide is done.
  int passes = 0;
  std::vector<int> seen = Follow(8, passes);
  EXPECT_EQ(passes, 2);
  std::vector<int> twice = expected;
  twice.insert(twice.end(), expected.begin(), expected.end());
  EXPECT_EQ(seen, twice);
  EXPECT_FALSE(Swipe()->content->activeSelf());
  EXPECT_TRUE(Guide::IsDone(Guide::GuideType::SwipeToFormAWord));
  // Left alone, it starts again 6 s after the last start.
  const float again = UntilHand(6);
  EXPECT_NEAR(elapsed, 7.15f, 0.1f);
  EXPECT_GT(again, 0);
  EXPECT_EQ(Swipe()->currentWord, word);
}

TEST_F(GuideScene, FirstPressHidesTheHandAndARelease) {
  ASSERT_TRUE(Start("en", "guide_touch"));
  GoTo(2);
  ASSERT_GT(UntilHand(3), 0);
  ScenePlayer::Seconds(0.3f);
  // A press on a letter hides it at once.
  player.Down(player.BoxScreen(0));
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(Swipe()->content->activeSelf());
  ScenePlayer::Seconds(3);
  EXPECT_FALSE(HandShown()) << "nothing shows while the finger is down";
  // Lifting the finger on level 2 brings it back 1 s later.
  player.Up(player.BoxScreen(0));
  EXPECT_NEAR(UntilHand(3), 1.15f, 0.1f);
}

TEST_F(GuideScene, LevelFourWaitsTenSecondsAndLevelSixNever) {
  ASSERT_TRUE(Start("en", "guide_l4"));
  GoTo(4);
  EXPECT_NEAR(UntilHand(12), 10.15f, 0.1f);
  ScenePlayer::Seconds(0.3f);
  ASSERT_TRUE(HandShown());
  // A level set up under a running demonstration ends it (without counting it as done).
  GoTo(6);
  EXPECT_FALSE(HandShown());
  EXPECT_FALSE(Guide::IsDone(Guide::GuideType::SwipeToFormAWord));
  EXPECT_LT(UntilHand(25), 0);
}

// A word found while the hand shows it (the hint's letters can complete it, no drag needed)
// ends the demonstration at once; the next one shows another word.
TEST_F(GuideScene, AWordFoundByHintsEndsItsDemonstration) {
  ASSERT_TRUE(Start("en", "guide_hint"));
  ASSERT_GT(UntilHand(3), 0);
  const std::u16string word = Swipe()->currentWord;
  const auto& answers = Game::levelState.gameLevel.answers;
  const int index = static_cast<int>(std::find(answers.begin(), answers.end(), word) - answers.begin());
  eng::GameObject* hint = LayoutWords::instance->part->parent();
  for (int taps = 0; taps < 20 && !Game::levelState.IsSolved(index); ++taps) {
    ASSERT_TRUE(Swipe()->content->activeSelf()) << "the hand went before its word was found";
    player.Tap(hint);
    ScenePlayer::Frames(1);
  }
  ASSERT_TRUE(Game::levelState.IsSolved(index));
  ScenePlayer::Frames(1);
  EXPECT_FALSE(Swipe()->content->activeSelf());
  EXPECT_FALSE(HandShown());
  EXPECT_TRUE(Swipe()->currentWord.empty());
  if (UntilHand(7) > 0) {
    EXPECT_NE(Swipe()->currentWord, word);
  }
}

// A shuffle under a running pass: the hand goes while the boxes move, then passes over the
// word's boxes where they stand after it.
TEST_F(GuideScene, AShuffleStopsThePassAndTheNextFollowsTheNewPlaces) {
  ASSERT_TRUE(Start("en", "guide_shuffle"));
  MyUtils::SetShuffleSeed(7);
  ASSERT_GT(UntilHand(3), 0);
  ScenePlayer::Seconds(0.2f);
  std::vector<Vec3> before;
  for (Letter* l : Pan::instance->letters) before.push_back(l->transform().position());
  Pan::instance->ShuffleTouched();
  bool shownWhileShuffling = false;
  for (int i = 0; i < 200 && Pan::instance->isShuffling; ++i) {
    ScenePlayer::Frames(1);
    shownWhileShuffling = shownWhileShuffling || HandShown();
  }
  MyUtils::SetShuffleSeed(std::nullopt);
  EXPECT_FALSE(shownWhileShuffling);
  bool moved = false;
  for (size_t i = 0; i < before.size(); ++i) {
    const Vec3 now = Pan::instance->letters[i]->transform().position();
    moved = moved || std::hypot(now.x - before[i].x, now.y - before[i].y) > 1;
  }
  ASSERT_TRUE(moved) << "the seed left every box where it was";
  std::vector<int> expected;
  for (Letter* l : Pan::instance->GetLetterBoxesWithWord(Swipe()->currentWord))
    expected.push_back(static_cast<int>(std::find(Pan::instance->letters.begin(), Pan::instance->letters.end(), l) -
                                        Pan::instance->letters.begin()));
  int passes = 0;
  std::vector<int> seen = Follow(8, passes);
  EXPECT_EQ(passes, 2);
  std::vector<int> twice = expected;
  twice.insert(twice.end(), expected.begin(), expected.end());
  EXPECT_EQ(seen, twice);
}

// Equal lengths: the first in character order; solved answers are passed over.
TEST(GuideWord, ShortestUnsolvedInCharacterOrder) {
  CrossGameLevel level;
  level.answers = {u"tea", u"eat", u"at", u"ate", u"ta"};
  LevelState state(level);
  EXPECT_EQ(GuideController::GetGuideWord(state, false), u"at");
  state.FoundAnswer(2);
  EXPECT_EQ(GuideController::GetGuideWord(state, false), u"ta");
  state.FoundAnswer(4);
  EXPECT_EQ(GuideController::GetGuideWord(state, false), u"ate");
  EXPECT_EQ(GuideController::GetGuideWord(state, true), u"");
  for (int i : {0, 1, 3}) state.FoundAnswer(i);
  EXPECT_EQ(GuideController::GetGuideWord(state, false), u"");
}

TEST(PathTiming, PointsAndSegments) {
  PathCalculator path;
  path.Reset(10, {Vec3{0, 0, 0}, Vec3{30, 0, 0}, Vec3{30, 40, 0}});
  EXPECT_FLOAT_EQ(path.duration, 7);
  EXPECT_EQ(path.costTime, (std::vector<float>{0, 3, 7}));
  struct Case {
    float time;
    std::vector<Vec3> points;
    int segment;
  };
  const Case cases[] = {
      {0, {Vec3{0, 0, 0}, Vec3{0, 0, 0}}, 0},
      {1.5f, {Vec3{0, 0, 0}, Vec3{15, 0, 0}}, 0},
      {3, {Vec3{0, 0, 0}, Vec3{30, 0, 0}}, 0},
      {5, {Vec3{0, 0, 0}, Vec3{30, 0, 0}, Vec3{30, 20, 0}}, 1},
      {9, {Vec3{0, 0, 0}, Vec3{30, 0, 0}, Vec3{30, 40, 0}}, 2},
  };
  for (const Case& c : cases) {
    int segment = -1;
    const auto points = path.CalculatePath(c.time, [&](int i) { segment = i; });
    ASSERT_EQ(points.size(), c.points.size()) << c.time;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(points[i].x, c.points[i].x, 1e-4) << c.time;
      EXPECT_NEAR(points[i].y, c.points[i].y, 1e-4) << c.time;
    }
    EXPECT_EQ(segment, c.segment) << c.time;
  }
  EXPECT_FALSE(path.isFinished(6.9f));
  EXPECT_TRUE(path.isFinished(7));
  PathCalculator empty;
  empty.Reset(3, {});
  EXPECT_EQ(empty.duration, 0);
  EXPECT_TRUE(empty.isFinished(0));
}

// --- hint light

class HintLightScene : public HelpScene {
 protected:
  static HintLight* Light() { return LayoutWords::instance->part->parent()->GetComponent<HintLight>(); }
  // Seconds until the next glow starts (-1 within the limit).
  static float UntilGlow(float limit) {
    const int before = Light()->glowCount();
    for (float t = 0; t <= limit; t += kDt) {
      if (Light()->glowCount() > before) return t;
      ScenePlayer::Frames(1);
    }
    return -1;
  }
};

TEST_F(HintLightScene, GlowsAfterTheIdleTimeEachTimeLaterAndAResetStartsOver) {
  ASSERT_TRUE(Start("en", "hint_light"));
  GoTo(LevelWithAnswers(8, 4));
  ASSERT_NE(Light(), nullptr);
  EXPECT_NEAR(UntilGlow(12), 10, 0.1f);
  EXPECT_TRUE(Light()->IsGlowing());
  ScenePlayer::Seconds(1.1f);
  EXPECT_FALSE(Light()->IsGlowing()) << "one glow lasts a second";
  EXPECT_NEAR(UntilGlow(20), 15 - 1.1f, 0.1f);
  // A found answer starts the count again from the plain wait.
  ScenePlayer::Seconds(4);
  FindAnswers(1);  // the swipe and 1.2 s after it
  EXPECT_NEAR(UntilGlow(12), 10 - 1.2f, 0.3f);
  // So does a hint from the button.
  ScenePlayer::Seconds(6);
  player.Tap(LayoutWords::instance->part->parent());
  EXPECT_NEAR(UntilGlow(12), 10, 0.1f);
}

TEST_F(HintLightScene, NeverOnLevelFive) {
  ASSERT_TRUE(Start("en", "hint_light_5"));
  GoTo(5);
  EXPECT_LT(UntilGlow(40), 0);
}

}  // namespace
}  // namespace wf::help_test
