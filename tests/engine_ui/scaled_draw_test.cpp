// Pictures drawn scaled come from one copy at the size they show (scaled once, not every
// frame), and gradient shapes from a picture with the gradient baked in: the frame looks as it
// did, and is cheap for the software renderer.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/shape_cache.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::ChannelDistance;
using wf_ui_test::Element;
using wf_ui_test::PixelAt;
using wf_ui_test::UiTest;

Pixels Picture(int w, int h, const std::vector<render::Color>& texels) {
  Pixels p = Pixels::Make(w, h);
  for (int i = 0; i < w * h; ++i) {
    const render::Color c = texels[static_cast<size_t>(i)];
    std::uint8_t* px = p.rgba.data() + static_cast<size_t>(i) * 4;
    px[0] = c.r, px[1] = c.g, px[2] = c.b, px[3] = c.a;
  }
  return p;
}

render::Color Px(const Pixels& p, int x, int y) { return PixelAt(p, x, y); }

TEST(ScalePixels, ShrinksByAreaGrowsBilinearlyAndWeighsByAlpha) {
  const render::Color red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255},
      white{255, 255, 255, 255}, clear{0, 0, 0, 0};
  struct Case {
    const char* what;
    Pixels source;
    render::RectF crop;
    int w, h;
    std::vector<render::Color> want;
  };
  const std::vector<Case> cases = {
      {"halves keep each half", Picture(4, 1, {red, red, blue, blue}), {}, 2, 1, {red, blue}},
      {"a checker shrinks to its average", Picture(2, 2, {black, white, white, black}), {}, 1, 1,
       {{128, 128, 128, 255}}},
      {"a crop is the only part taken", Picture(4, 1, {red, red, blue, blue}), {2, 0, 2, 1}, 4, 1,
       {blue, blue, blue, blue}},
      {"clear pixels do not darken colour", Picture(2, 1, {red, clear}), {}, 1, 1, {{255, 0, 0, 128}}},
      {"growing blends between neighbours", Picture(2, 1, {black, white}), {}, 4, 1,
       {black, {64, 64, 64, 255}, {191, 191, 191, 255}, white}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Pixels out = ScalePixels(c.source, c.crop, c.w, c.h);
    ASSERT_EQ(out.width, c.w);
    ASSERT_EQ(out.height, c.h);
    for (int i = 0; i < c.w * c.h; ++i)
      EXPECT_LE(ChannelDistance(Px(out, i % c.w, i / c.w), c.want[static_cast<size_t>(i)]), 1) << "pixel " << i;
  }
}

// A screen-filling picture twice the screen's size (a landmark background).
class ScaledPicture : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Four bands of colour from top to bottom, 1080 x 1920.
    Pixels big = Pixels::Make(1080, 1920);
    for (int y = 0; y < 1920; ++y)
      for (int x = 0; x < 1080; ++x) {
        std::uint8_t* p = big.At(x, y);
        p[0] = static_cast<std::uint8_t>(y * 255 / 1919);
        p[1] = static_cast<std::uint8_t>(x * 255 / 1079);
        p[2] = 90;
        p[3] = 255;
      }
    source_ = big;
    GameObject* go = Element(canvas_, "background", {0, 0}, {1080, 1920});
    image_ = go->AddComponent<Image>();
    image_->sprite = Sprite::FromPixels(std::move(big));
    image_->aspect = AspectMode::Cover;
  }
  Pixels source_;
  Image* image_ = nullptr;
};

TEST_F(ScaledPicture, IsDrawnFromOneCopyAtTheScreenSizeThatLooksLikeThePicture) {
  const Pixels frame = Shot();
  EXPECT_EQ(image_->sprite->texturesMade(), 1) << "one texture, of the screen's size, and no full-size one";
  const Pixels want = ScalePixels(source_, {}, 540, 960);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {539, 0}, {270, 480}, {10, 950}, {539, 959}})
    EXPECT_LE(ChannelDistance(Px(frame, x, y), Px(want, x, y)), 1) << x << "," << y;
  Shot();
  Shot();
  EXPECT_EQ(image_->sprite->texturesMade(), 1) << "unchanged frames make nothing new";
}

TEST_F(ScaledPicture, FollowsAResizeButNotEveryFrameOfAnAnimation) {
  Shot();
  // A size that changes every frame (a pop) draws the full picture scaled, made once.
  for (int i = 0; i < 10; ++i) {
    image_->gameObject()->transform().localScale = {1.f + 0.01f * i, 1.f + 0.01f * i, 1};
    Shot();
  }
  EXPECT_EQ(image_->sprite->texturesMade(), 2);
  // A new window size is scaled for once it holds for a second frame.
  image_->gameObject()->transform().localScale = {1, 1, 1};
  backend_->SetOutputSize(360, 640);
  Frame();
  Shot();
  const Pixels frame = Shot();
  EXPECT_EQ(image_->sprite->texturesMade(), 3);
  const Pixels want = ScalePixels(source_, {}, 360, 640);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {180, 320}, {359, 639}})
    EXPECT_LE(ChannelDistance(Px(frame, x, y), Px(want, x, y)), 1) << x << "," << y;
}

// A mask holds, pixel for pixel, the coverage of the rounded rectangle's signed distance (a
// one-pixel soft edge), worked out for every pixel; what is copied rather than worked out
// again (repeated rows, the mirrored halves, the run between two corners) must not change a
// pixel, at odd and even sizes alike.
TEST(ShapeMaskPixels, AreTheCoverageOfTheSignedDistanceEverywhere) {
  struct Case {
    int w, h;
    float radius;
  } cases[] = {{1, 1, 0},         {3, 2, 0.3f},   {10, 10, 5},    {120, 64, 20},  {64, 300, 0.5f},
               {200, 50, 0.4f},   {7, 200, 3.3f}, {101, 101, 60}, {640, 9, 4.5f}, {33, 480, 16.25f},
               {906, 1446, 56},   {2, 1, 1},      {1, 6, 0.75f},  {35, 34, 17.5f}, {300, 300, 0},
               {99, 2, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " r " + std::to_string(c.radius));
    const eng::Pixels p = eng::ui::detail::ShapeMaskPixels(c.w, c.h, c.radius);
    ASSERT_EQ(p.width, c.w);
    ASSERT_EQ(p.height, c.h);
    const float r = std::lround(std::clamp(c.radius, 0.f, std::min(c.w, c.h) / 2.f) * 4) / 4.f;
    const float hx = c.w / 2.f, hy = c.h / 2.f;
    int wrong = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const float px = std::fabs(x + 0.5f - hx) - (hx - r), py = std::fabs(y + 0.5f - hy) - (hy - r);
        const float ox = std::max(px, 0.f), oy = std::max(py, 0.f);
        const float d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(px, py), 0.f) - r;
        const auto want = static_cast<std::uint8_t>(std::lround(std::clamp(0.5f - d, 0.f, 1.f) * 255));
        const std::uint8_t* got = p.At(x, y);
        wrong += got[3] != want || got[0] != 255 || got[1] != 255 || got[2] != 255;
      }
    EXPECT_EQ(wrong, 0);
  }
}

// The cached mask (made straight as the backend's texels) draws exactly as a texture made of
// its pixels does.
TEST(ShapeMask, DrawsAsATextureOfItsPixels) {
  auto backend = render::MakeHeadlessBackend(240, 200);
  struct Case {
    int w, h;
    float radius;
  } cases[] = {{200, 150, 24}, {77, 77, 40}, {31, 180, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " r " + std::to_string(c.radius));
    auto drawn = [&](const render::Texture* t) {
      render::Mesh quad;
      quad.texture = t;
      render::AddTexturedQuad(quad, {5, 7, static_cast<float>(c.w), static_cast<float>(c.h)}, {0, 0, 1, 1},
                              render::Color{200, 60, 30, 230});
      backend->BeginFrame(render::Color{20, 90, 160, 255});
      backend->Draw(quad);
      Pixels frame = backend->ReadFrame();
      backend->EndFrame();
      return frame;
    };
    ui::detail::ClearShapeMasks();
    const render::Texture* mask = ui::detail::ShapeMask(*backend, c.w, c.h, c.radius);
    ASSERT_NE(mask, nullptr);
    const render::TexturePtr plain = backend->CreateTexture(ui::detail::ShapeMaskPixels(c.w, c.h, c.radius), true);
    EXPECT_EQ(drawn(mask).rgba, drawn(plain.get()).rgba);
  }
  ui::detail::ClearShapeMasks();
}

TEST_F(UiTest, GradientShapesLookAsTheirColoursSayAlsoWhenFaded) {
  Ui::options().clearColor = Color::White();
  GameObject* go = Element(canvas_, "pill", {0, 0}, {400, 400});
  auto* img = go->AddComponent<Image>();
  img->shape = ImageShape::RoundedRect;
  img->cornerRadius = 60;
  img->gradient = true;
  img->color = Color(1, 0, 0, 1);
  img->gradientColor = Color(0, 0, 1, 1);
  auto under = [&](const Pixels& p, Vec2 c) {
    const Vec2 s = At(c);
    return PixelAt(p, static_cast<int>(s.x), static_cast<int>(s.y));
  };
  Pixels p = Shot();
  EXPECT_EQ(eng::ui::detail::GradientShapeCount(), 1u);
  EXPECT_LE(ChannelDistance(under(p, {0, 195}), {252, 0, 3, 255}), 3);    // top: red
  EXPECT_LE(ChannelDistance(under(p, {0, -195}), {3, 0, 252, 255}), 3);   // bottom: blue
  EXPECT_LE(ChannelDistance(under(p, {0, 0}), {128, 0, 128, 255}), 3);    // half-way
  EXPECT_EQ(under(p, {198, 198}), (render::Color{255, 255, 255, 255}));  // outside the corner
  go->AddComponent<CanvasGroup>()->alpha = 0.5f;
  p = Shot();
  EXPECT_EQ(eng::ui::detail::GradientShapeCount(), 1u) << "a fade needs no new picture";
  EXPECT_LE(ChannelDistance(under(p, {0, 0}), {191, 128, 191, 255}), 3);
}

}  // namespace
