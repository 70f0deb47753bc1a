// Scroll views, input fields, toggles and sliders driven by injected pointer and text events.
#include <string>
#include <vector>

#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::Element;
using wf_ui_test::Label;
using wf_ui_test::MakeButton;
using wf_ui_test::Panel;
using wf_ui_test::UiTest;

// A vertical list: a 600 x 800 view at the canvas centre with a 600 x 3000 content anchored at
// its top; the content's anchored y is how far the list is scrolled.
class ScrollView : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* view = Panel(canvas_, "view", {0, 0}, {600, 800}, Color::Hex(0xFFFFFF), 30)->gameObject();
    view->AddComponent<RectMask>();
    scroll = view->AddComponent<ScrollRect>();
    GameObject* c = Element(view, "content", {0, 0}, {600, 3000});
    content = RectOf(c);
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < 10; ++i) {
      auto* item = RectOf(MakeButton(c, "item" + std::to_string(i), {0, 0}, {500, 240},
                                     Color::Hex(0xDDE6FF), &clicks[i])->gameObject());
      item->SetAnchors({0.5f, 1}, {0.5f, 1});  // rows hang from the top of the content
      item->SetAnchoredPosition({0, -150.f - 300.f * i});
    }
    scroll->content = content;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->onValueChanged.AddListener([this](Vec2) { ++changes; });
    Frame();
  }

  // A drag by `dy` canvas units in `steps` moves (positive: finger moves up).
  void Drag(Vec2 from, float dy, int steps = 8, bool release = true) {
    Vec2 p = At(from);
    Push(input::Event::Down(p.x, p.y));
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Vec2 q = At({from.x, from.y + dy * i / steps});
      Push(input::Event::Move(q.x, q.y));
      Frame();
    }
    if (release) {
      Vec2 q = At({from.x, from.y + dy});
      Push(input::Event::Up(q.x, q.y));
      Frame();
    }
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  int clicks[10] = {};
  int changes = 0;
};

TEST_F(ScrollView, ADragMovesTheContentAndClampsAtBothEnds) {
  scroll->inertia = false;
  Drag({0, -200}, 400);
  EXPECT_NEAR(content->anchoredPosition().y, 400, 0.5f);
  EXPECT_GT(changes, 0);
  EXPECT_EQ(clicks[1], 0);  // the press turned into a drag: no click on the item under it
  Drag({0, 0}, -1000);      // past the top
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  Drag({0, -300}, 5000, 10);  // past the bottom: 3000 - 800 is as far as it goes
  EXPECT_NEAR(content->anchoredPosition().y, 2200, 0.01f);
  EXPECT_NEAR(scroll->normalizedPosition().y, 0, 1e-3f);
}

TEST_F(ScrollView, APositionSetByCodeIsKeptAndOutOfRangeOnesAreClamped) {
  content->SetAnchoredPosition({0, 1234});
  Frame(30);
  EXPECT_NEAR(content->anchoredPosition().y, 1234, 1e-3f);
  EXPECT_EQ(changes, 1);  // told once about the move
  EXPECT_NEAR(scroll->normalizedPosition().y, 1 - 1234.f / 2200, 1e-3f);
  scroll->SetVerticalNormalizedPosition(1);
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
  content->SetAnchoredPosition({0, 9000});
  Frame();
  EXPECT_NEAR(content->anchoredPosition().y, 2200, 0.01f);
}

// A list in a panel that pops open from nothing (scale 0 up to 1) stays at its top.
TEST_F(ScrollView, AListScaledFromNothingStaysAtItsTop) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  GameObject* view = scroll->gameObject();
  for (float s : {0.f, 0.f, 0.3f, 0.8f, 1.1f, 1.f}) {
    view->transform().localScale = {s, s, 1};
    Frame();
  }
  Frame(60);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
}

TEST_F(ScrollView, InertiaCarriesTheContentOnAndSlowsToAStop) {
  Drag({0, -300}, 300, 3);
  float released = content->anchoredPosition().y;
  EXPECT_GT(scroll->velocity().y, 0);
  Frame(10);
  float later = content->anchoredPosition().y;
  EXPECT_GT(later, released + 1);
  Frame(600);
  EXPECT_EQ(scroll->velocity().y, 0);
  float stopped = content->anchoredPosition().y;
  Frame(10);
  EXPECT_EQ(content->anchoredPosition().y, stopped);
  EXPECT_LE(stopped, 2200.01f);
}

TEST_F(ScrollView, ElasticContentIsPulledBackAfterAnOverDrag) {
  scroll->movementType = ScrollRect::MovementType::Elastic;
  scroll->inertia = false;
  Drag({0, 0}, -400, 8, false);
  float stretched = content->anchoredPosition().y;
  EXPECT_LT(stretched, 0);      // it gives a little
  EXPECT_GT(stretched, -400);   // but less than the finger moved
  Vec2 q = At({0, -400});
  Push(input::Event::Up(q.x, q.y));
  Frame(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5f);
}

TEST_F(ScrollView, ClippedItemsOutsideTheViewTakeNoClicks) {
  // The view spans y -400..400 and the content's top is at 400: item i is centred at
  // 250 - 300 i, so items 0 to 2 show and item 3 (-770..-530) is cut off.
  Click({0, 250});
  EXPECT_EQ(clicks[0], 1);
  Click({0, -350});
  EXPECT_EQ(clicks[2], 1);
  Click({0, -650});
  EXPECT_EQ(clicks[3], 0);
  content->SetAnchoredPosition({0, 300});  // scrolled: item 3 is now at -350
  Frame();
  Click({0, -350});
  EXPECT_EQ(clicks[3], 1);
  // Drawing skips the rows out of sight: item i is now centred at 550 - 300 i, so only items
  // 1 to 3 meet the view (-400..400).
  Shot();
  EXPECT_EQ(Ui::lastFrame().graphicsCulled, 7u);
  EXPECT_EQ(Ui::lastFrame().graphicsDrawn, 1u + 3u);  // the view and items 1 to 3
}

class Fields : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    auto* box = Panel(canvas_, "field", {0, 300}, {700, 200}, Color::Hex(0xF0F0F0), 20)->gameObject();
    field = box->AddComponent<InputField>();
    field->textComponent = Label(box, "text", {0, 0}, {660, 180}, "");
    field->textComponent->raycastTarget = false;
    auto* hint = Label(box, "placeholder", {0, 0}, {660, 180}, "Type a word", 40, Color(0, 0, 0, 0.4f));
    hint->raycastTarget = false;
    field->placeholder = hint;
    field->onValueChanged.AddListener([this](const std::string& s) { values.push_back(s); });
    field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
    Frame();
  }
  void Type(const std::string& s) {
    Push(input::Event::OfText(s));
    Frame();
  }
  InputField* field = nullptr;
  std::vector<std::string> values, ended;
};

TEST_F(Fields, AClickFocusesTheFieldAndTypedTextArrives) {
  Type("ignored");  // not focused yet
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(field->placeholder->enabled());
  Click({0, 300});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(backend_->TextInputActive());
  Type("ab");
  Type("Жİ");
  EXPECT_EQ(field->text(), "abЖİ");
  EXPECT_EQ(values, (std::vector<std::string>{"ab", "abЖİ"}));
  EXPECT_FALSE(field->placeholder->enabled());
  Push(input::Event::OfKey(input::Key::Backspace));  // a whole letter, not a byte
  Frame();
  EXPECT_EQ(field->text(), "abЖ");
  Push(input::Event::OfKey(input::Key::Enter));  // single line: ends editing
  Frame();
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(backend_->TextInputActive());
  EXPECT_EQ(ended, (std::vector<std::string>{"abЖ"}));
  EXPECT_EQ(field->textComponent->text, "abЖ");
}

TEST_F(Fields, LimitAndLineTypeShapeWhatIsTaken) {
  field->characterLimit = 5;
  Click({0, 300});
  Type("Привет, мир");
  EXPECT_EQ(field->text(), "Приве");
  field->SetText("");
  field->characterLimit = 0;
  Type("one\ntwo");  // single line: the break is dropped
  EXPECT_EQ(field->text(), "onetwo");
  field->lineType = InputField::LineType::MultiLine;
  Push(input::Event::OfKey(input::Key::Enter));
  Type("three");
  EXPECT_EQ(field->text(), "onetwo\nthree");
  EXPECT_TRUE(field->isFocused());
  Click({0, -600});  // a press elsewhere ends editing
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended.back(), "onetwo\nthree");
}

class Controls : public UiTest {};

TEST_F(Controls, ToggleFlipsOnClickAndShowsItsMark) {
  auto* bg = Panel(canvas_, "toggle", {0, 0}, {120, 120}, Color::White(), 20)->gameObject();
  auto* toggle = bg->AddComponent<Toggle>();
  toggle->graphic = Panel(bg, "check", {0, 0}, {80, 80}, Color::Hex(0x22AA55), 12);
  toggle->graphic->raycastTarget = false;
  std::vector<bool> seen;
  toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
  Frame();
  EXPECT_FALSE(toggle->graphic->enabled());
  Click({0, 0});
  Click({0, 0});
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  toggle->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(toggle->graphic->enabled());
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(Controls, SliderFollowsThePressAndDragAndMovesItsFillAndHandle) {
  auto* track = Panel(canvas_, "slider", {0, 0}, {800, 40}, Color::Hex(0xDDDDDD), 20)->gameObject();
  auto* slider = track->AddComponent<Slider>();
  auto* fill = Panel(track, "fill", {0, 0}, {0, 0}, Color::Hex(0x3388FF), 20);
  fill->raycastTarget = false;
  auto* handle = Panel(track, "handle", {0, 0}, {60, 60}, Color::White(), 30);
  slider->fillRect = fill->rectTransform();
  slider->handleRect = handle->rectTransform();
  slider->minValue = 0;
  slider->maxValue = 10;
  slider->wholeNumbers = true;
  std::vector<float> values;
  slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  Frame();
  Vec2 p = At({-200, 0});  // a quarter of the way
  Push(input::Event::Down(p.x, p.y));
  Frame();
  EXPECT_EQ(slider->value(), 3);  // 2.5 rounds to a whole number
  for (float x : {0.f, 200.f, 1000.f}) {
    Vec2 q = At({x, 0});
    Push(input::Event::Move(q.x, q.y));
    Frame();
  }
  Vec2 q = At({1000, 0});
  Push(input::Event::Up(q.x, q.y));
  Frame();
  EXPECT_EQ(slider->value(), 10);  // clamped at the end
  EXPECT_EQ(values, (std::vector<float>{3, 5, 8, 10}));
  EXPECT_NEAR(fill->rectTransform()->size().x, 800, 0.01f);
  EXPECT_NEAR(handle->gameObject()->transform().position().x, 400, 0.01f);
}

}  // namespace
