/*
 * Checks the compliment layer, where Show copies a template under the layer and the copy then
 * animates, announces a reward if it has one, and removes itself. Lifetimes are compared with each
 * other instead of with fixed times, by counting the copies still alive frame by frame. Action and
 * diamonds are set on the item after Show and before the next frame. The last tests destroy the
 * canvas mid-animation and expect no tween to remain.
 */
#include <algorithm>

#include "core/reg.h"
#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

using Compliments = BoardTest;
using Type = Compliment::ComplimentType;

// Copies live under the container when one is set, otherwise directly under the layer. A child
// already marked for destruction is left out, since it can stay in the list for a while after it
// has ended.
int LiveCopies(Compliment* c) {
  int n = 0;
  GameObject* parent = c->container ? c->container->gameObject() : c->gameObject();
  for (auto& ch : parent->children())
    if (!ch->IsDestroying()) ++n;
  return n;
}

// Each kind shows while its animation runs and then removes itself; the bursts (with their
// corner stars) stay up longer than the pops.
TEST_F(Compliments, EachKindLivesForItsAnimationThenRemovesItself) {
  struct Case {
    Type type;
    bool burst;
  } cases[] = {{Type::Yes, false}, {Type::Great, false}, {Type::Awesome, true}, {Type::Amazing, true}, {Type::MakeIt, true}};
  // Starting values that the first measured pop and burst replace.
  float longestPop = 0, shortestBurst = 1e9f;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    compliment_->Show(c.type);
    ASSERT_TRUE(compliment_->item);
    EXPECT_EQ(compliment_->item->type, c.type);
    EXPECT_EQ(LiveCopies(compliment_), 1);
    Seconds(0.5f);
    EXPECT_EQ(LiveCopies(compliment_), 1) << "up while it animates";
    // The half second already stepped is added back. A timeout gives 0.5 - 1 = -0.5, which the
    // next assertion rejects.
    const float lived = 0.5f + SecondsUntil([&] { return LiveCopies(compliment_) == 0; });
    ASSERT_GT(lived, 0.5f) << "it removes itself";
    if (c.burst)
      shortestBurst = std::min(shortestBurst, lived);
    else
      longestPop = std::max(longestPop, lived);
    // LiveCopies ignores a copy as soon as it is marked, so one more frame lets the removal
    // complete before the item handle is expected to be empty.
    Frames(1);
    EXPECT_FALSE(compliment_->item);
  }
  // Compares the extremes, so every pop must end before the shortest burst does.
  EXPECT_LT(longestPop, shortestBurst);
}

TEST_F(Compliments, ABurstMirrorsOneCornerIntoFourAndRisesAsItFades) {
  GameObject* go = GameObject::Create("awesome", canvas_);
  auto* item = go->AddComponent<Awesome>();
  auto part = [go](const char* name) {
    GameObject* p = GameObject::Create(name, go);
    eng::ui::RectOf(p);
    return p;
  };
  // The fixture's templates carry no images, so this test wires the parts by hand and calls Show
  // on the item directly, without the layer.
  item->complimentImage = part("text");
  item->backgroundImage = part("bg")->AddComponent<eng::ui::Image>();
  item->leftUpImage = part("lu");
  item->leftDownImage = part("ld");
  item->rightUpImage = part("ru");
  item->rightDownImage = part("rd");
  item->Show();
  EXPECT_EQ(item->complimentImage->transform().localScale, Vec3(0, 0, 1));
  Seconds(1.0f);
  EXPECT_NEAR(item->leftUpImage->transform().localScale.x, 1.2f, 1e-3);
  // One corner picture serves all four places through the sign of its scale: down flips y, right
  // flips x, and right-down flips both. Here the size is 1.2 with those signs kept.
  EXPECT_NEAR(item->leftDownImage->transform().localScale.y, -1.2f, 1e-3);
  EXPECT_NEAR(item->rightUpImage->transform().localScale.x, -1.2f, 1e-3);
  EXPECT_NEAR(item->rightDownImage->transform().localScale.y, -1.2f, 1e-3);
  EXPECT_NEAR(item->complimentImage->transform().localScale.x, 1, 1e-3);
  EXPECT_NEAR(item->canvasGroup->alpha, 1, 1e-3);
  Seconds(1.0f);
  EXPECT_NEAR(eng::ui::RectOf(go)->anchoredPosition().y, 250, 1e-2);
  EXPECT_NEAR(item->canvasGroup->alpha, 0, 1e-3);
  // The corners shrink from 1.2 back to 1 during the fade, and the flipped x must stay negative or
  // the picture would turn over on the way.
  EXPECT_NEAR(item->rightDownImage->transform().localScale.x, -1, 0.05) << "back to the mirror of 1";
}

TEST_F(Compliments, ARewardIsAnnouncedOnTheBusOnlyWhenItHasDiamonds) {
  struct Listener : eng::Component {
    // Keeps each announcement instead of a flag, so a reward sent twice shows up as two entries.
    std::vector<std::pair<std::string, int>> got;
    void On(AppEventOf<std::string, int>& e) { got.emplace_back(e.first, e.second); }
  };
  GameObject* lgo = GameObject::Create("listener");
  auto* listener = lgo->AddComponent<Listener>();
  Reg::EventDispatcher().AddEventListener("addDiamondsAction", listener, &Listener::On);
  // Once, while the compliment shows (not at its show, not after it has gone).
  struct Case {
    Type type;
    int diamonds;
  } cases[] = {{Type::Yes, 5}, {Type::Awesome, 7}, {Type::MakeIt, 9}, {Type::Great, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    listener->got.clear();
    compliment_->Show(c.type);
    // Set after Show but before the first frame, so the item has to read these when it announces,
    // not when it is created.
    compliment_->item->action = "compliment";
    compliment_->item->diamonds = c.diamonds;
    Frames(1);
    EXPECT_TRUE(listener->got.empty());
    bool upWhenAnnounced = false;
    SecondsUntil([&] {
      // Great has no diamonds and announces nothing; stopping once its copy is gone avoids
      // stepping to the ten-second limit.
      if (listener->got.empty()) return LiveCopies(compliment_) == 0;
      upWhenAnnounced = LiveCopies(compliment_) == 1;
      return true;
    });
    // Runs past the end of the compliment, so a late second announcement would still be caught by
    // the size check.
    Seconds(3.f);
    if (c.diamonds > 0) {
      ASSERT_EQ(listener->got.size(), 1u);
      EXPECT_EQ(listener->got[0], std::make_pair(std::string("compliment"), c.diamonds));
      EXPECT_TRUE(upWhenAnnounced);
    } else {
      EXPECT_TRUE(listener->got.empty());
    }
  }
  // Taken off while the listener still exists, so the dispatcher is not left with a pointer to it
  // after TearDown.
  Reg::EventDispatcher().RemoveEventListener("addDiamondsAction", listener, &Listener::On);
}

TEST_F(Compliments, OverlapsAreAllowedAndAMissingTemplateDoesNothing) {
  compliment_->Show(Type::Yes);
  Seconds(0.5f);
  compliment_->Show(Type::Great);
  EXPECT_EQ(LiveCopies(compliment_), 2);
  EXPECT_EQ(compliment_->item->type, Type::Great);
  // By now Yes has had 1.7 s and is gone, while Great has had 1.2 s and is still up.
  Seconds(1.2f);
  EXPECT_EQ(LiveCopies(compliment_), 1) << "the first ends on its own time";

  // The fixture adds templates in type order, so the first entry is Yes.
  compliment_->compliments.erase(compliment_->compliments.begin());  // no Yes any more
  // Great must be gone as well, or the zero copies expected below would not hold.
  Seconds(1.f);
  const int before = TotalCompliments();
  compliment_->Show(Type::Yes);
  EXPECT_EQ(TotalCompliments(), before);
  EXPECT_EQ(LiveCopies(compliment_), 0);
}

TEST_F(Compliments, DestroyingThePlayScreenMidAnimationStopsCleanly) {
  compliment_->Show(Type::Awesome);
  compliment_->Show(Type::Yes);
  Seconds(0.4f);
  eng::Destroy(canvas_);
  // Destruction completes in a frame, and both static instances must be cleared by then. From here
  // on the fixture's pointers into the canvas may not be used.
  Frames(1);
  EXPECT_EQ(Compliment::instance, nullptr);
  EXPECT_EQ(LayoutWords::instance, nullptr);
  Seconds(3.f);
  EXPECT_EQ(eng::tween::Manager::ActiveCount(), 0);
}

TEST_F(Compliments, TheBoardGoingAwayMidFlightLeavesNothingBehind) {
  Load(CatLevel());
  board_->CheckAnswer(u"cat");
  // Leaves several animations running at once when the canvas goes: CAT's pops, the spark on its
  // way to COW's O, and the shake and tip from the repeated word.
  board_->ShowHint();
  board_->CheckAnswer(u"cat");  // a shake on the board
  Frames(3);
  eng::Destroy(canvas_);
  Seconds(3.f);
  EXPECT_EQ(eng::tween::Manager::ActiveCount(), 0);
}

}  // namespace
}  // namespace wf::board_test
