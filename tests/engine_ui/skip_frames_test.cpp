// Frames that look as the last one drawn are not drawn again (the real-time loop's idle
// screen), and every kind of change is still drawn, the same as without skipping.
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::Element;
using wf_ui_test::Label;
using wf_ui_test::Panel;
using wf_ui_test::UiTest;

class SkippedFrames : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Ui::options().clearColor = Color::White();
    panel_ = Panel(canvas_, "panel", {0, 300}, {500, 300}, Color(0.2f, 0.5f, 0.9f, 1), 40);
    GameObject* box = Element(canvas_, "masked", {0, -300}, {300, 300});
    box->AddComponent<RectMask>();
    masked_ = Panel(box, "inside", {100, 0}, {400, 200}, Color(0.9f, 0.3f, 0.1f, 1));
    label_ = Label(canvas_, "label", {0, 0}, {800, 120}, "Level 1");
    Pixels pic = Pixels::Make(8, 8);
    for (auto& b : pic.rgba) b = 200;
    picture_ = Element(canvas_, "picture", {-300, -700}, {16, 16})  // 8 x 8 pixels: one texel each
                   ->AddComponent<Image>();
    picture_->sprite = Sprite::FromPixels(pic);
  }

  // One frame through the skipping path; returns whether it was drawn. `frame`: what the
  // target shows afterwards.
  bool Step(Pixels& frame) {
    Ui::options().skipUnchangedFrames = true;
    Ui::RenderFrame();
    frame = backend_->ReadFrame();
    return !Ui::lastFrame().skipped;
  }
  // What the same screen looks like drawn directly.
  Pixels Direct() {
    Ui::options().skipUnchangedFrames = false;
    Pixels p = Shot();
    return p;
  }

  Image* panel_ = nullptr;
  Image* masked_ = nullptr;
  Text* label_ = nullptr;
  Image* picture_ = nullptr;
};

TEST_F(SkippedFrames, AnUnchangedScreenIsNotDrawnAgainAndEveryChangeIs) {
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"a colour", [&] { panel_->color = Color(0.1f, 0.8f, 0.3f, 1); }},
      {"a position", [&] { RectOf(panel_->gameObject())->SetAnchoredPosition({40, 320}); }},
      {"a text", [&] { label_->text = "Level 2"; }},
      {"what a mask lets through", [&] { RectOf(masked_->gameObject())->SetAnchoredPosition({-60, 0}); }},
      {"a picture's pixels", [&] {
         Pixels other = Pixels::Make(8, 8);
         for (auto& b : other.rgba) b = 90;
         picture_->sprite->Texture(*backend_);
         backend_->UpdateTexture(const_cast<render::Texture&>(*picture_->sprite->Texture(*backend_)), other);
       }},
      {"an element hidden", [&] { label_->gameObject()->SetActive(false); }},
  };
  Pixels shown;
  EXPECT_TRUE(Step(shown)) << "the first frame is drawn";
  EXPECT_EQ(shown.rgba, Direct().rgba);
  Step(shown);  // the direct draw above is not what the skipping path last drew
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Step(shown)) << "an unchanged frame is skipped";
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    change();
    EXPECT_TRUE(Step(shown));
    const Pixels direct = Direct();
    EXPECT_EQ(shown.rgba, direct.rgba) << "the replayed frame looks as one drawn directly";
    Step(shown);
    EXPECT_FALSE(Step(shown));
    EXPECT_EQ(shown.rgba, direct.rgba) << "a skipped frame leaves the last one showing";
  }
}

TEST_F(SkippedFrames, AFrameForAScreenshotIsAlwaysDrawn) {
  Pixels shown;
  Step(shown);
  int hooks = 0;
  Ui::SetAfterDraw([&](render::Backend&) { ++hooks; });
  Step(shown);
  Step(shown);
  Ui::SetAfterDraw(nullptr);
  EXPECT_EQ(hooks, 2);
}

}  // namespace
