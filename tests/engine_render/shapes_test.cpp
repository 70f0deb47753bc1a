// Shapes drawn headless land where they should: sampled pixels inside, outside and on the
// soft edges.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine_render/helpers.h"

namespace {

using namespace eng::render;
using wf_test::ChannelDistance;
using wf_test::PixelAt;

// The channels differ from one another and from the shape colours below, so a pixel exactly equal
// to this shows background and no trace of a shape.
constexpr Color kBack = Color::Rgb(10, 20, 30);

// googletest builds a new fixture for each test, so no test sees another's backend. The frame is
// 200 by 200, which keeps valid sample coordinates between 0 and 199.
class RenderShapes : public ::testing::Test {
 protected:
  std::unique_ptr<Backend> backend = MakeHeadlessBackend(200, 200);

  // Each call clears to kBack first, so a mesh is judged alone even when one test draws several.
  // The pixels are copied out between Draw and EndFrame, while the frame is still open.
  eng::Pixels Frame(const Mesh& m) {
    backend->BeginFrame(kBack);
    backend->Draw(m);
    eng::Pixels f = backend->ReadFrame();
    backend->EndFrame();
    return f;
  }
};

TEST_F(RenderShapes, FilledShapesCoverTheirInsideOnly) {
  const Color c = Color::Rgb(250, 120, 0);
  // The points sit close to the edges on purpose. The rect starts at x = 20 and is 100 wide, so
  // 119 is its last painted column and 120 is already background. The quad of 80 by 10 turned by
  // 90 degrees reaches from y = 60 to 140 but only from x = 95 to 105. The ring is sampled about
  // 45 from its centre, so 50 is its outer radius and the thickness of 10 goes inwards.
  const struct {
    const char* name;
    void (*add)(Mesh&, Color);
    std::vector<std::pair<int, int>> inside, outside;
  } cases[] = {
      {"rect", [](Mesh& m, Color k) { AddRect(m, {20, 30, 100, 50}, k); },
       {{20, 30}, {119, 79}, {70, 55}}, {{19, 30}, {120, 55}, {70, 80}, {70, 29}}},
      {"rounded rect", [](Mesh& m, Color k) { AddRoundedRect(m, {20, 30, 100, 60}, 20, k); },
       {{70, 60}, {21, 60}, {118, 60}, {70, 31}, {70, 88}, {30, 40}},
       {{21, 31}, {118, 31}, {21, 88}, {118, 88}, {18, 60}, {70, 92}}},
      {"circle", [](Mesh& m, Color k) { AddCircle(m, {100, 100}, 40, k); },
       {{100, 100}, {62, 100}, {137, 100}, {100, 62}, {100, 137}, {125, 125}},
       {{58, 100}, {142, 100}, {100, 142}, {131, 131}, {70, 70}}},
      {"rotated quad", [](Mesh& m, Color k) { AddRotatedQuad(m, {100, 100}, {80, 10}, 90, k); },
       {{100, 65}, {100, 135}, {97, 100}}, {{70, 100}, {130, 100}, {100, 145}}},
      {"ring", [](Mesh& m, Color k) { AddRing(m, {100, 100}, 50, 10, k); },
       {{55, 100}, {145, 100}, {100, 145}}, {{100, 100}, {70, 100}, {100, 157}}},
      {"outline", [](Mesh& m, Color k) { AddRoundedRectOutline(m, {20, 20, 160, 100}, 16, 6, k); },
       {{100, 22}, {22, 70}, {177, 70}, {100, 117}}, {{100, 70}, {40, 40}, {100, 30}, {21, 21}}},
  };
  for (const auto& t : cases) {
    Mesh m;
    t.add(m, c);
    const eng::Pixels f = Frame(m);
    // Inside points may be off by 2 in a channel for rounding, while outside points must match
    // exactly, so even a faint fringe there fails.
    for (auto [x, y] : t.inside)
      EXPECT_LE(ChannelDistance(PixelAt(f, x, y), c), 2) << t.name << " at " << x << "," << y;
    for (auto [x, y] : t.outside)
      EXPECT_EQ(PixelAt(f, x, y), kBack) << t.name << " at " << x << "," << y;
  }
}

TEST_F(RenderShapes, RoundEdgesAreSoftenedOverAboutAPixel) {
  Mesh m;
  AddCircle(m, {100, 100}, 60, Color::White(), 2.f);
  const eng::Pixels f = Frame(m);
  // Along a horizontal line through the centre: full inside, blends at the rim, background out.
  std::vector<int> row;
  // The rim is at x = 100 + 60 = 160, so these eleven pixels start well inside the circle and end
  // well outside it.
  for (int x = 155; x <= 165; ++x) row.push_back(PixelAt(f, x, 100).r);
  EXPECT_EQ(row.front(), 255);
  EXPECT_EQ(row.back(), kBack.r);
  int between = 0;
  for (size_t i = 1; i < row.size(); ++i) {
    EXPECT_LE(row[i], row[i - 1]) << "the edge must fall off steadily";
    // Counts the blended pixels, those with red from 21 to 244. The margins of 10 keep
    // near-background and near-white rounding out of the count.
    between += row[i] > kBack.r + 10 && row[i] < 245;
  }
  // At least one blended pixel rules out a hard edge, and at most four keeps the edge from turning
  // into a blur.
  EXPECT_GE(between, 1);
  EXPECT_LE(between, 4);
}

TEST_F(RenderShapes, GradientsRunFromOneColourToTheOther) {
  const Color from = Color::Rgb(0, 0, 0), to = Color::Rgb(200, 100, 250);
  for (GradientDirection dir : {GradientDirection::Vertical, GradientDirection::Horizontal}) {
    Mesh m;
    AddGradientRect(m, {0, 0, 200, 200}, from, to, dir);
    const eng::Pixels f = Frame(m);
    // Samples along the gradient's own axis, through the middle of the other one, so the same
    // checks serve both directions.
    auto at = [&](int i) {
      return dir == GradientDirection::Vertical ? PixelAt(f, 100, i) : PixelAt(f, i, 100);
    };
    // Pixel 0 is sampled half a pixel into the rect, where blue, the steepest channel, has already
    // moved by about 250 / 200 / 2 = 0.6. The tolerance takes in that and rounding.
    EXPECT_LE(ChannelDistance(at(0), from), 3);
    EXPECT_LE(ChannelDistance(at(199), to), 3);
    EXPECT_LE(ChannelDistance(at(100), Lerp(from, to, 0.5f)), 4);
    for (int i = 1; i < 200; ++i) EXPECT_GE(at(i).r, at(i - 1).r);
    // Across the gradient the colour does not change.
    const Color across = dir == GradientDirection::Vertical ? PixelAt(f, 10, 50) : PixelAt(f, 50, 10);
    EXPECT_LE(ChannelDistance(across, at(50)), 1);
  }

  // At a fractional place and size: no row or column inside is left unpainted.
  for (GradientDirection dir : {GradientDirection::Vertical, GradientDirection::Horizontal}) {
    Mesh m;
    // The rect covers x from 3.3 to 193.75 and y from 2.6 to 190.3, so rows and columns 4 to 187
    // lie wholly inside it. A gap between strips of the gradient would show there as kBack.
    AddGradientRect(m, {3.3f, 2.6f, 190.45f, 187.7f}, Color::Rgb(0, 200, 0), Color::Rgb(0, 180, 13), dir);
    const eng::Pixels f = Frame(m);
    for (int i = 4; i < 188; ++i) {
      EXPECT_NE(PixelAt(f, 100, i), kBack) << "row " << i;
      EXPECT_NE(PixelAt(f, i, 100), kBack) << "column " << i;
    }
  }

  Mesh panel;
  AddRoundedRect(panel, {20, 20, 160, 160}, 30, Color::Rgb(255, 0, 0), Color::Rgb(0, 0, 255));
  const eng::Pixels f = Frame(panel);
  // Row 25 is about 3% of the way down the panel and row 175 about 97%, so the first colour
  // belongs at the top and the second at the bottom.
  EXPECT_GT(PixelAt(f, 100, 25).r, 220);
  EXPECT_GT(PixelAt(f, 100, 175).b, 220);
}

TEST_F(RenderShapes, TranslucentQuadsBlendOnceEvenOnTheirDiagonal) {
  Mesh m;
  AddRect(m, {10, 10, 100, 100}, Color{255, 255, 255, 128});
  AddRoundedRect(m, {120, 10, 70, 70}, 10, Color{255, 255, 255, 128});
  const eng::Pixels f = Frame(m);
  const Color centre = PixelAt(f, 60, 30);
  // Source-over by hand: (255 * 128 + 10 * 127) / 255 = 132 in whole numbers.
  EXPECT_NEAR(centre.r, (255 * 128 + kBack.r * 127) / 255, 2);
  // The rect is a square starting at (10, 10), so the points (i, i) follow its diagonal, where two
  // triangles would share an edge.
  for (int i = 10; i < 110; i += 7) EXPECT_LE(ChannelDistance(PixelAt(f, i, i), centre), 1) << i;
  // Fan triangles meet at the centre and along many seams; a second blend would add ~60.
  const Color panel = PixelAt(f, 155, 45);
  EXPECT_LE(ChannelDistance(panel, centre), 3);
  // Follows the panel's diagonal from its corner at (120, 10). It starts 5 pixels in, because the
  // corner itself is rounded away.
  for (int i = 125; i < 185; i += 5) EXPECT_LE(ChannelDistance(PixelAt(f, i, i - 110), panel), 1) << i;
  for (int y = 15; y < 75; y += 3) EXPECT_LE(ChannelDistance(PixelAt(f, 155, y), panel), 1) << y;
}

TEST_F(RenderShapes, TexturedQuadsCropAndTint) {
  auto tex = backend->CreateTexture(wf_test::FourColours(), false);
  Mesh m;
  // The mesh holds a plain pointer, so `tex` has to stay alive until Frame has drawn the mesh.
  m.texture = tex.get();
  // The bottom-left texel (blue) alone, stretched, at half strength of green and red.
  AddTexturedQuad(m, {20, 20, 40, 40}, UvRect({0, 1, 1, 1}, 2, 2), Color::White());
  AddTexturedQuad(m, {100, 20, 40, 40}, UvRect({1, 1, 1, 1}, 2, 2), Color::Rgb(255, 128, 255));
  AddTexturedQuad(m, {20, 100, 40, 40}, {0, 0, 1, 1}, Color::White().WithAlpha(0));
  const eng::Pixels f = Frame(m);
  EXPECT_EQ(PixelAt(f, 40, 40), Color::Rgb(0, 0, 255));
  // The tint multiplies channel by channel: yellow (255, 255, 0) times (255, 128, 255) gives (255,
  // 128, 0).
  EXPECT_LE(ChannelDistance(PixelAt(f, 120, 40), Color::Rgb(255, 128, 0)), 1);  // yellow tinted
  EXPECT_EQ(PixelAt(f, 40, 120), kBack);  // fully transparent tint
}

TEST_F(RenderShapes, PolylineRunsFromStartColourToEndColour) {
  const Vec2 pts[] = {{20, 100}, {100, 100}, {100, 180}, {100, 180}};  // a repeated point is harmless
  Mesh m;
  AddPolyline(m, pts, 12, Color::Rgb(255, 0, 0), Color::Rgb(0, 0, 255));
  const eng::Pixels f = Frame(m);
  EXPECT_GT(PixelAt(f, 24, 100).r, 230);
  EXPECT_GT(PixelAt(f, 100, 176).b, 230);
  // The corner is 80 along a path of 160, so both colours stand at half, about 128. Were the
  // repeated last point counted as a step of its own, the corner would be a third of the way and
  // red about 170.
  const Color corner = PixelAt(f, 100, 100);
  EXPECT_NEAR(corner.r, 128, 12);
  EXPECT_NEAR(corner.b, 128, 12);
  EXPECT_EQ(PixelAt(f, 60, 90), kBack);   // beyond half the thickness
  EXPECT_GT(PixelAt(f, 60, 96).r, 100);  // within it
  EXPECT_EQ(PixelAt(f, 110, 110), kBack);

  Mesh nothing;
  // One point, or two equal ones, give no segment with a direction, so the mesh must stay empty.
  AddPolyline(nothing, std::span<const Vec2>(pts, 1), 12, Color::White(), Color::White());
  const Vec2 same[] = {{5, 5}, {5, 5}};
  AddPolyline(nothing, same, 12, Color::White(), Color::White());
  EXPECT_TRUE(nothing.Empty());
}

TEST_F(RenderShapes, DegenerateInputsDrawNothing) {
  Mesh m;
  // One zero or negative measure is enough for a shape to add nothing: width, radius, ring
  // thickness or outline thickness.
  AddRect(m, {10, 10, 0, 20}, Color::White());
  AddRoundedRect(m, {10, 10, -5, 20}, 4, Color::White());
  AddCircle(m, {10, 10}, 0, Color::White());
  AddRing(m, {10, 10}, 10, 0, Color::White());
  AddRoundedRectOutline(m, {10, 10, 20, 20}, 4, 0, Color::White());
  EXPECT_TRUE(m.Empty());
  // A radius larger than the rectangle is clamped to a pill.
  AddRoundedRect(m, {10, 10, 100, 20}, 500, Color::White());
  const eng::Pixels f = Frame(m);
  EXPECT_EQ(PixelAt(f, 60, 20), Color::White());
  // With the radius clamped to half the height, 10, the corner's arc is centred on (20, 20). This
  // pixel is about 12 away from there, so it is background.
  EXPECT_EQ(PixelAt(f, 11, 11), kBack);
}

TEST(RenderAffine, RotationAndPivot) {
  // The point is (10, 0) from the pivot. A quarter turn makes that (0, 10), and adding the pivot
  // back gives (10, 20).
  const Affine r = Affine::About({10, 10}, 90);
  const Vec2 p = r.Apply({20, 10});
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.y, 20, 1e-4);  // clockwise on a y-down screen
  // The right-hand transform applies first: (1, 1) scales to (2, 3) and then moves to (7, 3). The
  // other order would give (12, 3).
  const Affine s = Affine::Translate(5, 0) * Affine::Scale(2, 3);
  EXPECT_EQ(s.Apply({1, 1}), (Vec2{7, 3}));
  // The leading # is optional, and six digits without alpha mean opaque.
  EXPECT_EQ(Color::Parse("#FF000080"), (Color{255, 0, 0, 128}));
  EXPECT_EQ(Color::Parse("00ff00"), (Color{0, 255, 0, 255}));
  EXPECT_FALSE(Color::Parse("#GG0000").has_value());
  EXPECT_FALSE(Color::Parse("#FFF").has_value());
}

}  // namespace
