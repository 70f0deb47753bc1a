// Rect transforms, canvas scaling, the conversions between world, screen and canvas space, and
// the screen's safe area and resizes.
#include <cmath>

#include "engine/ui/layout.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::Element;
using wf_ui_test::UiTest;

constexpr float kEps = 1e-3f;

void ExpectNear(Vec2 a, Vec2 b, float eps = kEps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

TEST(CanvasScale, FollowsTheWindowFromThePortraitReference) {
  struct Case {
    int w, h;
    ScaleMode mode;
    float match;
    float scale;
    Vec2 canvas;
  };
  const Case cases[] = {
      {1080, 1920, ScaleMode::Expand, 0, 1.f, {1080, 1920}},
      {540, 960, ScaleMode::Expand, 0, 0.5f, {1080, 1920}},
      {1080, 2400, ScaleMode::Expand, 0, 1.f, {1080, 2400}},          // tall phone: width matched
      {1920, 1080, ScaleMode::Expand, 0, 0.5625f, {3413.333f, 1920}},  // wide window: height
      {1080, 2400, ScaleMode::MatchWidthOrHeight, 1, 1.25f, {864, 1920}},
      {1080, 2400, ScaleMode::MatchWidthOrHeight, 0, 1.f, {1080, 2400}},
      {1080, 2400, ScaleMode::Shrink, 0, 1.25f, {864, 1920}},
  };
  for (const Case& c : cases) {
    Screen::Reset();
    Screen::SetScaleMode(c.mode, c.match);
    Screen::SetSize(c.w, c.h);
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    EXPECT_NEAR(Screen::scaleFactor(), c.scale, kEps);
    ExpectNear(Screen::canvasSize(), c.canvas, 0.01f);
  }
  Screen::Reset();
}

// Opens a world at the given size and returns the canvas point under a pointer at the given
// fraction of the window.
class CanvasMapping : public UiTest {
 protected:
  void SetUp() override {}
};

TEST_F(CanvasMapping, APointerMapsToTheSameCanvasPointAtHalfAndFullSize) {
  const Vec2 fractions[] = {{0.5f, 0.5f}, {0, 0}, {1, 1}, {0.25f, 0.8f}, {0.9f, 0.1f}};
  Vec2 half[5], full[5];
  Open(540, 960);
  Frame();
  auto* canvasRect = RectOf(canvas_);
  ExpectNear(canvasRect->size(), {1080, 1920});
  for (int i = 0; i < 5; ++i)
    half[i] = ScreenPointToLocalPoint(*canvasRect, {fractions[i].x * 540, fractions[i].y * 960});
  Open(1080, 1920);
  Frame();
  canvasRect = RectOf(canvas_);
  for (int i = 0; i < 5; ++i)
    full[i] = ScreenPointToLocalPoint(*canvasRect, {fractions[i].x * 1080, fractions[i].y * 1920});
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    ExpectNear(half[i], full[i]);
  }
  ExpectNear(full[0], {0, 0});
  ExpectNear(full[1], {-540, 960});  // top left of the window: y up in the canvas
  ExpectNear(full[2], {540, -960});
}

TEST_F(CanvasMapping, WorldScreenAndLocalConversionsRoundTripThroughRotatedScaledParents) {
  Open(540, 960);
  GameObject* a = Element(canvas_, "a", {100, -200}, {300, 300});
  a->transform().localEulerAngles.z = 30;
  a->transform().localScale = {1.5f, 0.5f, 1};
  GameObject* b = Element(a, "b", {40, 10}, {50, 50});
  Frame();
  Vec3 world = b->transform().position();
  Vec2 screen = WorldToScreenPoint(world);
  Vec3 back = ScreenToWorldPoint(screen);
  EXPECT_NEAR(back.x, world.x, kEps);
  EXPECT_NEAR(back.y, world.y, kEps);
  // b's pivot is at b's local origin, and at (40, 10) in a's local space.
  ExpectNear(ScreenPointToLocalPoint(*RectOf(b), screen), {0, 0});
  ExpectNear(ScreenPointToLocalPoint(*RectOf(a), screen), {40, 10});
  ExpectNear(WorldPointToLocalPoint(*RectOf(canvas_), world), world.xy());
}

class RectLayout : public UiTest {};

TEST_F(RectLayout, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
  GameObject* parent = Element(canvas_, "parent", {0, 0}, {400, 200});
  GameObject* corner = Element(parent, "corner", {0, 0}, {50, 20});
  auto* rt = RectOf(corner);
  rt->SetAnchors({0, 1}, {0, 1});  // top left of the parent
  rt->SetPivot({0, 1});
  rt->SetAnchoredPosition({10, -5});
  Vec3 c[4];
  rt->GetWorldCorners(c);
  // Parent spans x -200..200, y -100..100; the child's top-left corner is 10 in and 5 down.
  EXPECT_NEAR(c[1].x, -190, kEps);
  EXPECT_NEAR(c[1].y, 95, kEps);
  EXPECT_NEAR(c[3].x, -140, kEps);
  EXPECT_NEAR(c[3].y, 75, kEps);

  GameObject* fill = Element(parent, "fill", {0, 0}, {0, 0});
  auto* frt = RectOf(fill);
  frt->SetAnchors({0, 0}, {1, 1});
  frt->SetSizeDelta({-20, -20});
  ExpectNear(frt->size(), {380, 180});

  // The parent grows: the corner keeps its anchored position (it follows the top-left corner),
  // the stretched child grows with it.
  RectOf(parent)->SetSizeDelta({600, 400});
  ExpectNear(rt->anchoredPosition(), {10, -5});
  rt->GetWorldCorners(c);
  EXPECT_NEAR(c[1].x, -290, kEps);
  EXPECT_NEAR(c[1].y, 195, kEps);
  ExpectNear(frt->size(), {580, 380});

  // Moving the transform moves the anchored position with it; the 3-D form carries z.
  corner->transform().localPosition.x += 7;
  ExpectNear(rt->anchoredPosition(), {17, -5});
  rt->SetAnchoredPosition3D({1, 2, 3});
  EXPECT_EQ(rt->anchoredPosition3D(), (Vec3{1, 2, 3}));
  rt->SetSize({80, 30});
  ExpectNear(rt->size(), {80, 30});
}

TEST_F(RectLayout, ReparentingWithoutKeepingWorldPositionThenSettingTheAnchoredPosition) {
  GameObject* board = Element(canvas_, "board", {100, 100}, {500, 500});
  GameObject* cell = Element(canvas_, "cell", {300, 300}, {10, 10});
  cell->SetParent(board, false);
  auto* rt = RectOf(cell);
  rt->SetSizeDelta({64, 64});
  rt->SetAnchoredPosition({-50, 25});
  Vec3 w = cell->transform().position();
  EXPECT_NEAR(w.x, 50, kEps);
  EXPECT_NEAR(w.y, 125, kEps);
}

TEST_F(RectLayout, ResizeEventsResizeTheCanvasMoveTheSafeAreaAndTellListeners) {
  int told = 0;
  int id = Screen::AddChangeListener([&] { ++told; });
  GameObject* safe = Element(canvas_, "safe", {0, 0}, {0, 0});
  safe->AddComponent<SafeArea>();
  Frame();
  ExpectNear(RectOf(safe)->size(), {1080, 1920});
  EXPECT_EQ(Screen::safeArea(), (render::RectF{0, 0, 540, 960}));

  Push(input::Event::OfResize(540, 1200));
  Frame();
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 1200);
  EXPECT_EQ(told, 1);
  ExpectNear(RectOf(canvas_)->size(), {1080, 2400});

  Screen::SetSafeAreaInsets(0, 60, 0, 30);  // a notch and a home bar, in pixels
  EXPECT_EQ(told, 2);
  EXPECT_EQ(Screen::safeArea(), (render::RectF{0, 60, 540, 1110}));
  ExpectNear(RectOf(safe)->size(), {1080, 2220});
  Vec3 c[4];
  RectOf(safe)->GetWorldCorners(c);
  EXPECT_NEAR(c[1].y, 1200 - 120, 0.01f);  // top edge 120 canvas units below the screen top
  EXPECT_NEAR(c[0].y, -1200 + 60, 0.01f);
  Screen::RemoveChangeListener(id);
}

}  // namespace
