// Pointer events to the top-most raycast target, drags, canvas groups, drawing layers, and the
// application-wide keys and focus events.
#include <string>
#include <vector>

#include "engine/ui/events.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::Element;
using wf_ui_test::MakeButton;
using wf_ui_test::Panel;
using wf_ui_test::UiTest;

// Records the pointer events it gets, with the tag under the pointer.
class Recorder : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  std::vector<std::string> log;
  void OnPointerDown(PointerEventData& e) override { log.push_back("down:" + e.tag()); }
  void OnPointerUp(PointerEventData& e) override { log.push_back("up:" + e.tag()); }
};

class PointerEvents : public UiTest {};

TEST_F(PointerEvents, AClickReachesTheTopMostTargetAndNotTheOneUnderIt) {
  int under = 0, over = 0;
  MakeButton(canvas_, "under", {0, 0}, {400, 400}, Color::Hex(0x3366FF), &under);
  MakeButton(canvas_, "over", {100, 0}, {200, 200}, Color::Hex(0xFF6633), &over);
  Click({100, 0});
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  Click({-150, 0});  // only the lower one is there
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
  // Moving the lower one last among its siblings puts it on top.
  canvas_->Find("under")->SetAsLastSibling();
  Click({100, 0});
  EXPECT_EQ(under, 2);
  EXPECT_EQ(over, 1);
}

TEST_F(PointerEvents, LayersAndSortOrderDecideWhichCanvasIsOnTop) {
  int base = 0, dialog = 0, curtain = 0;
  // Created in the reverse order of their layers: the layer wins, not the creation order.
  GameObject* transition = MakeCanvas("transition", "Transition");
  GameObject* dialogs = MakeCanvas("dialogs", "Dialogs");
  MakeButton(canvas_, "base", {0, 0}, {300, 300}, Color::White(), &base);
  MakeButton(dialogs, "dialog", {0, 0}, {300, 300}, Color::White(), &dialog);
  auto* curtainButton = MakeButton(transition, "curtain", {0, 0}, {300, 300}, Color::White(), &curtain);
  Click({0, 0});
  EXPECT_EQ(curtain, 1);
  curtainButton->gameObject()->SetActive(false);
  Click({0, 0});
  EXPECT_EQ(dialog, 1);
  // A higher sort order within the same layer goes over.
  GameObject* higher = MakeCanvas("higher", "Default", 5);
  int top = 0;
  MakeButton(higher, "top", {0, 0}, {300, 300}, Color::White(), &top);
  dialogs->SetActive(false);
  Click({0, 0});
  EXPECT_EQ(top, 1);
  EXPECT_EQ(base, 0);
}

TEST_F(PointerEvents, AnInvisibleGroupBlocksOnlyWhileItBlocksRaycasts) {
  int below = 0, cover = 0;
  MakeButton(canvas_, "below", {0, 0}, {300, 300}, Color::White(), &below);
  GameObject* overlay = Element(canvas_, "overlay", {0, 0}, {1080, 1920});
  auto* group = overlay->AddComponent<CanvasGroup>();
  MakeButton(overlay, "cover", {0, 0}, {600, 600}, Color::Black(), &cover);

  struct Case {
    float alpha;
    bool blocks;
    int below, cover;  // expected totals after the click
  };
  const Case cases[] = {
      {0, false, 1, 0},  // faded out and not blocking: the click goes through
      {0, true, 1, 1},   // invisible but blocking: the cover still takes it
      {1, false, 2, 1},  // visible but not blocking: through again
  };
  for (const Case& c : cases) {
    group->alpha = c.alpha;
    group->blocksRaycasts = c.blocks;
    Click({0, 0});
    EXPECT_EQ(below, c.below) << c.alpha << " " << c.blocks;
    EXPECT_EQ(cover, c.cover) << c.alpha << " " << c.blocks;
  }
}

TEST_F(PointerEvents, DownAndUpBubbleToTheHandlerWithTheTagOfTheObjectUnderThePointer) {
  auto* pan = Panel(canvas_, "pan", {0, -400}, {800, 800}, Color::Hex(0xEEEEEE))->gameObject();
  pan->SetTag("Pan");
  auto* rec = pan->AddComponent<Recorder>();
  auto* letter = Panel(pan, "letter", {0, 200}, {140, 140}, Color::White())->gameObject();
  letter->SetTag("Letter");
  auto* label = Element(letter, "char", {0, 0}, {100, 100});
  label->AddComponent<Text>()->raycastTarget = false;  // the letter box takes the hit

  Click({0, -200});
  Click({300, -700});
  EXPECT_EQ(rec->log, (std::vector<std::string>{"down:Letter", "up:Letter", "down:Pan", "up:Pan"}));
  EXPECT_EQ(Pointer::position(), At({300, -700}));
  EXPECT_FALSE(Pointer::isDown());
  Vec3 w = Pointer::worldPosition();
  EXPECT_NEAR(w.x, 300, 0.01f);
  EXPECT_NEAR(w.y, -700, 0.01f);
}

TEST_F(PointerEvents, InactiveDisabledAndNonInteractableTargetsTakeNoClick) {
  int clicks = 0;
  auto* b = MakeButton(canvas_, "b", {0, 0}, {300, 300}, Color::White(), &clicks);
  b->SetInteractable(false);
  Click({0, 0});
  b->SetInteractable(true);
  b->gameObject()->GetComponent<Image>()->raycastTarget = false;
  Click({0, 0});
  b->gameObject()->GetComponent<Image>()->raycastTarget = true;
  b->gameObject()->SetActive(false);
  Click({0, 0});
  EXPECT_EQ(clicks, 0);
  b->gameObject()->SetActive(true);
  Click({0, 0});
  EXPECT_EQ(clicks, 1);
  // A release away from the button is no click; nor is a press that became a drag.
  Vec2 p = At({0, 0}), away = At({400, 400});
  Push(input::Event::Down(p.x, p.y));
  Push(input::Event::Up(away.x, away.y));
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEvents, AButtonScaledToNothingTakesNoClickAndLetsTheOneUnderItHaveIt) {
  int under = 0, hidden = 0;
  MakeButton(canvas_, "under", {0, 0}, {400, 400}, Color::Hex(0x3366FF), &under);
  auto* popping = MakeButton(canvas_, "popping", {100, 0}, {200, 200}, Color::Hex(0xFF6633), &hidden);
  for (Vec3 scale : {Vec3{0, 0, 1}, Vec3{0, 1, 1}, Vec3{1, 0, 1}}) {
    popping->transform().localScale = scale;
    Click({100, 0});
  }
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(under, 3);
  popping->transform().localScale = {1, 1, 1};  // popped in
  Click({100, 0});
  EXPECT_EQ(hidden, 1);
}

TEST_F(PointerEvents, APressedButtonShowsThePressedLookUntilReleased) {
  auto* b = MakeButton(canvas_, "b", {0, 0}, {300, 300}, Color::White(), nullptr);
  Vec2 p = At({0, 0});
  Push(input::Event::Down(p.x, p.y));
  Frame();
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(b->targetGraphic->stateTint(), b->pressedColor);
  EXPECT_TRUE(Pointer::isDown());
  Push(input::Event::Up(p.x, p.y));
  Frame();
  EXPECT_FALSE(b->isPressed());
  EXPECT_EQ(b->targetGraphic->stateTint(), b->normalColor);
}

TEST_F(PointerEvents, BackKeyFocusAndDevelopmentKeysReachTheirListeners) {
  int back = 0;
  std::vector<bool> focus;
  std::vector<input::Key> keys;
  AppInput::AddBackListener([&] { ++back; });
  AppInput::AddFocusListener([&](bool f) { focus.push_back(f); });
  int dev = AppInput::AddDevKeyListener([&](input::Key k) { keys.push_back(k); });

  Push(input::Event::Of(input::EventType::Back));
  Push(input::Event::Of(input::EventType::FocusLost));
  Push(input::Event::Of(input::EventType::FocusGained));
  Push(input::Event::OfKey(input::Key::H));  // development keys are off
  Frame();
  EXPECT_EQ(back, 1);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_TRUE(AppInput::hasFocus());
  EXPECT_TRUE(keys.empty());

  AppInput::SetDevKeysEnabled(true);
  Push(input::Event::OfKey(input::Key::H));
  Push(input::Event::OfKey(input::Key::S));
  Push(input::Event::OfKey(input::Key::T));
  Frame();
  EXPECT_EQ(keys, (std::vector<input::Key>{input::Key::H, input::Key::S, input::Key::T}));
  AppInput::Remove(dev);
  Push(input::Event::OfKey(input::Key::H));
  Frame();
  EXPECT_EQ(keys.size(), 3u);
  AppInput::SetDevKeysEnabled(false);
}

// An overlay that takes the back key has it alone, the latest one first; once it lets go, the
// key reaches the one before it, and then the listeners again.
TEST_F(PointerEvents, BackKeyTakersHaveTheKeyAloneLatestFirst) {
  std::vector<std::string> heard;
  AppInput::AddBackListener([&] { heard.push_back("listener"); });
  const int first = AppInput::AddBackTaker([&] { heard.push_back("first"); });
  int second = -1;
  second = AppInput::AddBackTaker([&] {
    heard.push_back("second");
    AppInput::Remove(second);  // a sheet that closes on the key
  });
  for (int i = 0; i < 3; ++i) {
    Push(input::Event::Of(input::EventType::Back));
    Frame();
  }
  AppInput::Remove(first);
  Push(input::Event::Of(input::EventType::Back));
  Frame();
  EXPECT_EQ(heard, (std::vector<std::string>{"second", "first", "first", "listener"}));
}

TEST_F(PointerEvents, OneSetOfFrameHooksSurvivesAttachingAgainAndAWorldReset) {
  UiOptions options;
  options.drawFrames = true;
  Ui::Attach(backend_.get(), fonts_.get(), options);
  Ui::Attach(backend_.get(), fonts_.get(), options);
  int drawn = 0;
  Ui::SetAfterDraw([&](render::Backend&) { ++drawn; });
  Frame();
  EXPECT_EQ(drawn, 1);
  // A fresh world: the hooks come back by themselves and input flows again.
  Engine::Reset();
  canvas_ = MakeCanvas("Canvas");
  int clicks = 0;
  MakeButton(canvas_, "b", {0, 0}, {300, 300}, Color::White(), &clicks);
  Click({0, 0});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(drawn, 2);
  Ui::SetAfterDraw(nullptr);
}

}  // namespace
