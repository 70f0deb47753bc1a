// Diamond flights that show credited diamonds, the animated counter and its compact format, and
// the small decorations.
#include <cmath>
#include <string>
#include <vector>

#include "content/currency.h"
#include "engine/services/clock.h"
#include "engine/ui/localized_text.h"
#include "play/add_dimonds_ani.h"
#include "play/animate_text.h"
#include "play/decorations.h"
#include "tests/play_wheel/wheel_fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using wf_wheel_test::Element;

class RewardsTest : public wf_wheel_test::WheelTest {
 protected:
  void SetUp() override {
    WheelTest::SetUp();
    eng::Random::Seed(11);
    eng::BuildScope scope;
    canvasObject_ = eng::GameObject::Create("Canvas");
    canvasObject_->AddComponent<eng::ui::Canvas>();
    eng::GameObject::Create("audio", canvasObject_)->AddComponent<wf::AudioManager>();
    eng::GameObject* counter = Element(canvasObject_, "counter", {300, 850}, {200, 80});
    coins_ = counter->AddComponent<wf::CoinGroup>();
    counter->AddComponent<eng::ui::Text>();
    layer_ = Element(canvasObject_, "effects", {0, 0}, {1080, 1920});
    eng::GameObject* aniObject = Element(canvasObject_, "coin", {0, 0}, {10, 10});
    ani_ = aniObject->AddComponent<wf::AddDimondsAni>();
    ani_->coinGroup = coins_;
    ani_->effectLayer = eng::ui::RectOf(layer_);
    ani_->InitRadius = 200;
    auto diamond = [](eng::GameObject* parent) {
      eng::GameObject* go = Element(parent, "diamond", {0, 0}, {60, 60});
      go->AddComponent<eng::ui::Image>()->color = eng::Color::Hex(0x4FC3F7);
      return go;
    };
    ani_->DimondAnimImage = diamond;
    ani_->coinPre = diamond;
    burst_ = Element(counter, "burst", {0, 0}, {10, 10})->AddComponent<eng::ui::ParticleBurst>();
    burst_->gameObject()->SetActive(false);
    ani_->effect = burst_;
  }

  int Diamonds(eng::GameObject* parent) const {
    int n = 0;
    for (const auto& c : parent->children())
      if (c->name() == "diamond" && !c->IsDestroying()) ++n;
    return n;
  }

  wf::CoinGroup* coins_ = nullptr;
  wf::AddDimondsAni* ani_ = nullptr;
  eng::GameObject* layer_ = nullptr;
  eng::ui::ParticleBurst* burst_ = nullptr;
};

TEST(CounterFormat, CompactFormWithKMAndB) {
  const std::pair<long long, const char*> table[] = {
      {0, "0"},           {600, "600"},       {99999, "99999"},       {100000, "100K"},
      {100001, "100K+"},  {250000, "250K+"},  {999999, "999K+"},      {1000000, "1M"},
      {1000001, "1M+"},   {2500000, "2M+"},   {999999999, "999M+"},   {1000000000, "1B"},
      {1000000001, "1B+"}, {2147483647, "2B+"}, {-5, "-5"},
  };
  for (const auto& [v, text] : table) EXPECT_EQ(wf::AnimateText::FormatAmount(v), text) << v;
}

TEST_F(RewardsTest, CounterCountsThroughTheValuesAndColoursByThePrice) {
  auto* label = coins_->GetComponent<eng::ui::Text>();
  coins_->Init(40);
  EXPECT_EQ(label->text, "40");
  EXPECT_EQ(label->color, wf::CoinGroup::red);  // below the hint price
  coins_->SetAmount(340, true);
  std::vector<int> seen;
  for (int i = 0; i < 30; ++i) {
    Frame();
    if (seen.empty() || seen.back() != coins_->curAmount) seen.push_back(coins_->curAmount);
  }
  EXPECT_EQ(coins_->curAmount, 340);
  EXPECT_EQ(label->text, "340");
  EXPECT_GT(seen.size(), 5u);  // intermediate values were shown
  for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]);
  EXPECT_EQ(label->color, wf::CoinGroup::normal);  // light level

  // Without animation it jumps; the same value again just shows it.
  coins_->SetAmount(250000, false);
  EXPECT_EQ(label->text, "250K+");
  coins_->UpdateAmount(12);
  EXPECT_EQ(label->text, "12");
  coins_->SetAmount(250000, true);  // equal to the target: shown at once
  EXPECT_EQ(label->text, "250K+");
  // SetAmountDur counts in the given time and ignores an unchanged target.
  coins_->SetAmountDur(260000, 1.0f);
  Frame(30);
  EXPECT_LT(coins_->curAmount, 260000);
  EXPECT_GT(coins_->curAmount, 250000);
  Frame(35);
  EXPECT_EQ(coins_->curAmount, 260000);

  // The value is also the "num" parameter of a localised label.
  auto* localized = coins_->gameObject()->AddComponent<eng::ui::LocalizedText>();
  coins_->Init(1000000);
  EXPECT_EQ(localized->parameters().at("num"), "1M");
}

// A flight shows diamonds that are already credited: it changes no balance, and the counter
// counts up to the balance when the diamonds arrive.
TEST_F(RewardsTest, FlightShowsTheCreditedDiamondsAndTheCounterFollowsOnArrival) {
  wf::CurrencyController::SetBalance(600, false);
  coins_->Init(600);
  wf::CurrencyController::ChangeBalanceBy(3, false);  // credited by the caller first
  int callbacks = 0;
  const Vec3 start{0, -400, 0}, dest{300, 850, 0};
  ani_->GetCoinAnimation(3, [&] { ++callbacks; }, dest, start, 99);
  EXPECT_EQ(ani_->willAddDiamonds, 3);
  EXPECT_EQ(Diamonds(layer_), 3);
  // The flights take 0.56 to 0.96 s of real time: the counter waits for them.
  Frame(32);  // 0.53 s
  EXPECT_EQ(coins_->curAmount, 600);
  EXPECT_EQ(callbacks, 0);
  Frame(28);  // 1.0 s
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 603) << "the flight pays nothing itself";
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(ani_->willAddDiamonds, 0);
  EXPECT_EQ(eng::Sound::LastEffect(), "diamond");
  EXPECT_TRUE(burst_->gameObject()->activeSelf());
  Frame();
  EXPECT_EQ(Diamonds(layer_), 0);  // every diamond is gone
  Frame(30);
  EXPECT_EQ(coins_->curAmount, 603);  // the counter caught up
  ani_->AddDiamond();
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 603);

  // No diamonds: the callback still runs.
  ani_->GetCoinAnimation(0, [&] { ++callbacks; }, dest, start);
  Frame(15);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 603);
}

TEST_F(RewardsTest, AFlightCutShortLeavesTheBalanceAndNoDiamonds) {
  wf::CurrencyController::SetBalance(52, false);
  int callbacks = 0;
  ani_->GetCoinAnimation(2, [&] { ++callbacks; }, {300, 850, 0}, {0, -400, 0});
  Frame(10);
  eng::Destroy(ani_->gameObject());
  Frame(90);
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 52);
  EXPECT_EQ(callbacks, 0);  // the screen it belonged to is gone
  EXPECT_EQ(Diamonds(layer_), 0);  // no stopped diamond is left in the effect layer
}

TEST_F(RewardsTest, SpreadShowsThreePerDiamondUpToThirtyAndTheCounterFollows) {
  EXPECT_EQ(wf::AddDimondsAni::CreatShownCount(20, -1), 30);
  EXPECT_EQ(wf::AddDimondsAni::CreatShownCount(4, -1), 12);
  EXPECT_EQ(wf::AddDimondsAni::CreatShownCount(4, 5), 5);
  EXPECT_EQ(wf::AddDimondsAni::CreatShownCount(0, -1), 0);
  EXPECT_EQ(wf::AddDimondsAni::CreatShownCount(5, 0), 0);

  wf::CurrencyController::SetBalance(100, false);
  coins_->Init(100);
  ani_->Creat(0, nullptr, {300, 850, 0}, -1);
  EXPECT_EQ(Diamonds(ani_->gameObject()), 0);
  Frame(200);
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 100);

  wf::CurrencyController::ChangeBalanceBy(4, false);
  ani_->Creat(4, nullptr, {300, 850, 0}, -1);
  EXPECT_EQ(Diamonds(ani_->gameObject()), 12);
  Frame(60);  // spread: around this object, within the radius
  for (const auto& c : ani_->gameObject()->children()) {
    if (c->name() != "diamond") continue;
    EXPECT_LE(std::fabs(c->transform().position().x), 200.5f);
    EXPECT_LE(std::fabs(c->transform().position().y), 200.5f);
  }
  EXPECT_EQ(coins_->curAmount, 100);
  Frame(90);  // 2.5 s: arrived
  Frame(30);
  EXPECT_EQ(coins_->curAmount, 104);
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 104);
  Frame(60);
  EXPECT_EQ(wf::CurrencyController::GetBalance(), 104);
  EXPECT_EQ(Diamonds(ani_->gameObject()) + Diamonds(canvasObject_), 0);
}

TEST_F(RewardsTest, PageDotsAreCentredAndOneIsCurrent) {
  eng::GameObject* row = Element(canvasObject_, "dots", {0, 0}, {600, 40});
  auto* group = row->AddComponent<wf::ProgressDotGroup>();
  group->dot = [](eng::GameObject* parent) { return Element(parent, "dot", {0, 0}, {20, 20}); };
  const std::pair<int, std::vector<float>> cases[] = {
      {1, {0}}, {2, {-24, 24}}, {3, {-48, 0, 48}}, {4, {-72, -24, 24, 72}},
  };
  for (const auto& [n, xs] : cases) {
    group->InitDotCount(n);
    ASSERT_EQ(group->dots.size(), xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
      EXPECT_FLOAT_EQ(eng::ui::RectOf(group->dots[i]->gameObject())->anchoredPosition().x, xs[i]) << n << " " << i;
  }
  group->InitDotCount(40);
  EXPECT_EQ(group->dots.size(), 12u);
  Frame();
  EXPECT_EQ(row->childCount(), 12);  // the earlier dots are gone
  group->SetIndex(2);
  EXPECT_EQ(group->dots[2]->color, group->currentColor);
  group->SetIndex(5);
  EXPECT_EQ(group->dots[2]->color, group->normalColor);
  EXPECT_EQ(group->dots[5]->color, group->currentColor);
  group->SetIndex(99);  // no such dot: the old one is released, nothing else
  EXPECT_EQ(group->dots[5]->color, group->normalColor);
}

TEST_F(RewardsTest, BreathingLightLoopsAfterItsDelayAndPausesWhenDisabled) {
  eng::GameObject* glow = Element(canvasObject_, "glow", {0, 0}, {100, 100});
  auto* image = glow->AddComponent<eng::ui::Image>();
  auto* breathing = glow->AddComponent<wf::LightBreathing>();
  breathing->delayTime = 0.5f;
  glow->SetActive(false);
  glow->SetActive(true);  // enabled with the delay set
  Frame(24);              // 0.4 s: still waiting
  EXPECT_FLOAT_EQ(image->color.a, 1);
  Frame(54);  // 0.5 s delay + 0.8 s: at the bottom of the breath
  EXPECT_NEAR(image->color.a, 0.1f, 0.08f);
  Frame(48);  // back up
  EXPECT_NEAR(image->color.a, 1.f, 0.08f);
  Frame(48);  // and down again: it loops
  EXPECT_NEAR(image->color.a, 0.1f, 0.08f);
  glow->SetActive(false);
  const float held = image->color.a;
  Frame(30);
  EXPECT_FLOAT_EQ(image->color.a, held);
}

TEST_F(RewardsTest, FloatingBobsAroundItsStartWhileRunning) {
  eng::GameObject* go = Element(canvasObject_, "float", {100, 200}, {10, 10});
  auto* f = go->AddComponent<wf::Floating>();
  f->animationCurve = [](float t) { return std::sin(t * eng::kPi); };
  f->scale = 20;
  Frame();
  const Vec3 origin = go->transform().position();
  f->Run();
  Frame(30);  // 0.5 s: at the top
  EXPECT_NEAR(go->transform().position().y, origin.y + 20, 1.0f);
  EXPECT_FLOAT_EQ(go->transform().position().x, origin.x);
  f->Stop();
  const float y = go->transform().position().y;
  Frame(10);
  EXPECT_FLOAT_EQ(go->transform().position().y, y);
}

}  // namespace
