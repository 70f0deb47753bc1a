// The effect components on plain interface elements, frames stepped with a fixed delta.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "content/languages.h"
#include "core/ads_status.h"
#include "core/ui_effects.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/rtl.h"
#include "engine/services/prefs.h"
#include "engine/ui/layout.h"
#include "flow/transitions.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;
using eng::Vec3;

class UiEffects : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::ui::Screen::SetSize(540, 960);
    // The process id keeps test processes that run side by side from sharing one preferences file.
    // Clearing the directory first covers an id that was used before.
    const auto dir = TmpRoot() / ("ui_effects_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.sqlite");
    canvas_ = GameObject::Create("Canvas");
    canvas_->AddComponent<eng::ui::Canvas>();
    // The default host of delayed calls, as on the persistent root.
    GameObject::Create("TransController")->AddComponent<TransController>();
  }
  void TearDown() override {
    // The banner test stores a lambda that refers to a local variable, so it must go before any
    // panel can ask for the height again.
    AdsStatus::bannerHeight = nullptr;
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Prefs::Close();
  }
  GameObject* Element(const std::string& name, eng::Vec2 pos = {0, 0}) {
    GameObject* go = GameObject::Create(name, canvas_);
    auto* rt = eng::ui::RectOf(go);
    rt->SetSizeDelta({200, 100});
    rt->SetAnchoredPosition(pos);
    return go;
  }
  static void Frames(int n) { eng::Engine::RunFrames(n, kDt); }
  // Rounds because the division can land just under a whole number, and a plain cast would then
  // lose a frame.
  static void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kDt))); }
  GameObject* canvas_ = nullptr;
};

TEST_F(UiEffects, PopInFromHalfSizeGrowsPastOneAndSettles) {
  GameObject* go = Element("pop");
  auto* pop = go->AddComponent<PopAnim>();
  EXPECT_EQ(go->transform().localScale.x, 0);  // invisible when created
  // Set after the component was added; the value is taken up in the first frame, not at creation.
  pop->startScale = 0.5f;
  Frames(1);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0.5f);
  // With the frame before it this makes about 0.37 s, still inside the delay.
  Seconds(0.35f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 0.5f);  // until the 0.4 s delay ends
  float peak = 0;
  // These 40 frames run past the end of the animation. The peak is collected on the way because
  // the overshoot lasts only a moment.
  for (int f = 0; f < 40; ++f) {
    Frames(1);
    peak = std::max(peak, go->transform().localScale.x);
  }
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(go->transform().localScale.x, 1);
  EXPECT_FLOAT_EQ(go->transform().localScale.z, 1);
}

TEST_F(UiEffects, SlideInFromTheLeftOvershootsAndSettles) {
  GameObject* go = Element("left", {100, 0});
  auto* anim = go->AddComponent<BounceLeftAnim>();
  auto* rt = eng::ui::RectOf(go);
  // The resting place is taken from the element's position when the component is added, so the
  // element must be placed first.
  EXPECT_FLOAT_EQ(anim->originX, 100);
  anim->Show();
  // Show puts the element 190 to the left of its resting place: 100 - 190 = -90.
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100 - 190);  // at once
  Seconds(0.2f);
  Frames(1);
  EXPECT_NEAR(rt->anchoredPosition().x, 130, 1.5f);  // 30 to the right of its place
  Seconds(0.1f);
  EXPECT_NEAR(rt->anchoredPosition().x, 90, 1.5f);  // 10 to the left
  // A little longer than the last leg needs, so the position is exact and no tolerance is
  // required.
  Seconds(0.12f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100);
  bool called = false;
  anim->Dismiss([&] { called = true; });
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 100 - 190);
  EXPECT_TRUE(called);
}

TEST_F(UiEffects, ADismissDuringTheSlideInFromTheRightLeavesFromWhereItIs) {
  GameObject* go = Element("right", {0, 0});
  auto* anim = go->AddComponent<BounceRightAnim>();
  auto* rt = eng::ui::RectOf(go);
  anim->Show();
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 190);
  Seconds(0.1f);
  const float mid = rt->anchoredPosition().x;
  // The slide runs from 190 past the resting place to about -30. A value strictly between the two
  // shows that it is still under way.
  ASSERT_GT(mid, -30);
  ASSERT_LT(mid, 190);
  // Dismiss may put another sequence into anim->seq, so the old one is held here to be asked about
  // afterwards.
  auto show = anim->seq;
  anim->Dismiss();
  EXPECT_FALSE(show->IsActive());  // stopped where it was
  Frames(1);
  const float next = rt->anchoredPosition().x;
  EXPECT_GT(next, mid);  // straight out to the right, no more overshoot to the left
  // A small step shows that the way out continues from the current position instead of restarting
  // elsewhere.
  EXPECT_LT(next - mid, 40);
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 190);
  // The show was stopped, not completed; completing it would have put the element at its resting
  // place.
  EXPECT_FALSE(show->IsComplete());
}

TEST_F(UiEffects, BreathingGoesBetweenItsBoundsAtItsSpeed) {
  GameObject* go = Element("breath");
  auto* img = go->AddComponent<eng::ui::Image>();
  // The colour channels differ from one another and from the alpha, so a change to the wrong one
  // shows up below.
  img->color = eng::Color(0.2f, 0.4f, 0.6f, 0.3f);
  auto* a = go->AddComponent<ImageAlphaAnimate>();
  a->minAlpha = 0.3f;
  a->maxAlpha = 0.8f;
  // At speed 1 the range of 0.5 takes half a second one way: 0.55 after 0.25 s, 0.8 after 0.5 s,
  // and back at 0.3 after 1 s.
  a->speed = 1;
  Frames(3);
  EXPECT_FLOAT_EQ(img->color.a, 0.3f);  // not running yet
  a->Run();
  Seconds(0.25f);
  EXPECT_NEAR(img->color.a, 0.55f, 0.02f);
  Seconds(0.25f);
  EXPECT_NEAR(img->color.a, 0.8f, 0.02f);
  Seconds(0.5f);
  EXPECT_NEAR(img->color.a, 0.3f, 0.02f);
  EXPECT_FLOAT_EQ(img->color.r, 0.2f);
  EXPECT_FLOAT_EQ(img->color.b, 0.6f);
}

TEST_F(UiEffects, ABannerMovesTheFittedPanelsBottomUpInTheNextFrame) {
  GameObject* go = Element("panel");
  auto* fit = go->AddComponent<ChangeTopPosForIPhoneX>();
  Frames(1);
  auto* rt = eng::ui::RectOf(go);
  EXPECT_FLOAT_EQ(rt->anchorMin().y, 0);
  EXPECT_FLOAT_EQ(rt->anchorMax().y, 1);
  float banner = 100;
  AdsStatus::bannerHeight = [&] { return banner; };
  Frames(1);
  // Anchors are fractions of the screen height: a banner of 100 on 960 lifts the bottom to about
  // 0.104 and leaves a safe height of 860.
  EXPECT_FLOAT_EQ(rt->anchorMin().y, 100.f / 960);
  EXPECT_FLOAT_EQ(rt->anchorMax().y, 1);
  EXPECT_FLOAT_EQ(fit->lastSafeArea.y, 100);
  EXPECT_FLOAT_EQ(fit->lastSafeArea.height, 860);
  // A notch at the top comes off the other end.
  eng::ui::Screen::SetSafeAreaInsets(0, 48, 0, 0);
  Frames(1);
  // An inset of 48 is a twentieth of the height, so the top anchor drops to 0.95 while the banner
  // keeps its share at the bottom.
  EXPECT_FLOAT_EQ(rt->anchorMax().y, 1 - 48.f / 960);
  EXPECT_FLOAT_EQ(rt->anchorMin().y, 100.f / 960);
}

TEST_F(UiEffects, AnAttentionBounceStartsAfterTwoSecondsUnlessItsObjectIsGone) {
  // The counter is shared by all instances and keeps running, so the test compares against this
  // starting value.
  const int started = BounceScaleAnim::bouncesStarted();
  GameObject* kept = Element("kept");
  auto* bounce = kept->AddComponent<BounceScaleAnim>();
  GameObject* gone = Element("gone");
  gone->AddComponent<BounceScaleAnim>();
  Frames(1);
  Seconds(1);
  eng::Destroy(gone);
  // One frame, 1 s and 0.95 s add up to just under the two seconds, so no bounce may be running
  // yet.
  Seconds(0.95f);
  EXPECT_EQ(bounce->running(), nullptr);
  EXPECT_FLOAT_EQ(kept->transform().localScale.x, 1);
  ASSERT_TRUE(eng::Engine::RunUntil([&] { return bounce->running() != nullptr; }, kDt, 10));
  EXPECT_EQ(BounceScaleAnim::bouncesStarted(), started + 1);  // the destroyed one never bounced
  // Peaks of 1.15 every 0.65 s of bounce plus the 2 s pause: two within the next 5 s.
  int peaks = 0;
  float low = 1;
  // The scale stays above 1.14 for several frames, so a peak is counted only on the frame that
  // crosses the limit.
  bool above = false;
  for (int f = 0; f < 300; ++f) {
    Frames(1);
    const float x = kept->transform().localScale.x;
    low = std::min(low, x);
    if (!above && x > 1.14f) ++peaks;
    above = x > 1.14f;
  }
  // Peaks are 2.65 s apart. A third would come 5.3 s after the first, beyond the 300 frames
  // watched.
  EXPECT_EQ(peaks, 2);
  EXPECT_NEAR(low, 0.9f, 0.01f);
}

TEST_F(UiEffects, CurveScalingSpinningAndMirroring) {
  GameObject* go = Element("curve");
  auto* s = go->AddComponent<ScaleAnimate2D>();
  s->animationCurve = [](float t) { return 1 + t; };
  s->scale = 2;
  s->startTime = 0.5f;
  s->Run();
  Seconds(0.5f);
  // After 0.5 s the curve is read at 0.5 + 0.5 = 1, giving 2 * (1 + 1) = 4.
  EXPECT_NEAR(go->transform().localScale.x, 2 * (1 + 1.0f), 0.01f);
  EXPECT_FLOAT_EQ(go->transform().localScale.z, 1);
  s->Stop();
  Seconds(0.5f);
  // Stop freezes the scale where it is and does not put the old one back.
  EXPECT_NEAR(go->transform().localScale.x, 4, 0.01f);

  GameObject* spin = Element("spin");
  auto* r = spin->AddComponent<RotateAnimate>();
  r->axis = RotateAnimate::Axis::Y;
  Frames(10);
  EXPECT_FLOAT_EQ(spin->transform().localEulerAngles.y, 0);
  r->Run();
  Seconds(1);
  // No speed is set here, so this also fixes the default of 45 degrees a second.
  EXPECT_NEAR(spin->transform().localEulerAngles.y, 45, 0.01f);
  EXPECT_FLOAT_EQ(spin->transform().localEulerAngles.z, 0);

  GameObject* wheel = Element("wheel");
  wheel->AddComponent<Rotate>();
  Seconds(2);
  // This component turns without a Run call, at 75 degrees a second.
  EXPECT_NEAR(wheel->transform().localEulerAngles.z, -150, 0.05f);  // clockwise

  for (const char* lang : {"en", "ar", "fa"}) {
    LanguageUtils::SetSelectedLanguage(lang);
    GameObject* arrow = Element("arrow");
    arrow->transform().localScale = {0.8f, 0.8f, 1};
    arrow->AddComponent<XScaler>();
    Frames(1);
    // The right-to-left languages flip only the sign of x. Starting from 0.8 shows that the size
    // is kept and not replaced by -1.
    EXPECT_FLOAT_EQ(arrow->transform().localScale.x, std::string(lang) == "en" ? 0.8f : -0.8f) << lang;
    EXPECT_FLOAT_EQ(arrow->transform().localScale.y, 0.8f);
  }
}

TEST_F(UiEffects, AFixedArabicTextIsShownInDisplayForm) {
  GameObject* go = Element("text");
  auto* t = go->AddComponent<eng::ui::Text>();
  t->text = "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85";  // "salam"
  go->AddComponent<fixer>()->t = t;
  Frames(1);
  EXPECT_EQ(t->text, eng::render::ShapeForDisplay("\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85"));
  EXPECT_NE(t->text, "\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85");
  // The text is already in display form, so shaping must be off; otherwise drawing would shape it
  // a second time.
  EXPECT_FALSE(t->shapeRtl);
}

}  // namespace
}  // namespace wf::scene_test
