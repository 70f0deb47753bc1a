// The showcase scene drawn in a real window (under a virtual X server) and headless must give
// the same picture within a small tolerance. Registered to run under xvfb-run; skipped
// without a display.
#include <gtest/gtest.h>

#include "tests/engine_services/required_part.h"

#include <cstdio>
#include <cstdlib>

#include "tests/engine_ui/showcase.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;

Pixels DrawShowcase(render::Backend& backend) {
  Engine::Reset();
  Screen::Reset();
  render::FontLibrary fonts(wf_ui_test::FontsDir());
  UiOptions options;
  options.drawFrames = false;
  Ui::Attach(&backend, &fonts, options);
  wf_ui_test::BuildShowcase();
  Pixels frame;
  for (int i = 0; i < 6; ++i) {
    Engine::Step(1.f / 60);
    // The last two frames are drawn; the second is the one compared (a window's first frame
    // may be special).
    if (i < 4) continue;
    backend.BeginFrame(ToRender(options.clearColor));
    Ui::DrawCanvases();
    frame = backend.ReadFrame();
    backend.EndFrame();
  }
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 0u);  // the second drawn frame reused them
  Ui::Detach();
  Engine::Reset();
  return frame;
}

TEST(UiWindowParity, TheShowcaseLooksTheSameInAWindowAndHeadless) {
  if (!std::getenv("DISPLAY")) WF_SKIP_MISSING_PART("no display");
  auto window = render::MakeSdlBackend(540, 960, "Wordfarer UI parity");
  ASSERT_NE(window, nullptr);
  if (window->OutputSize() != render::SizeI{540, 960}) GTEST_SKIP() << "the window manager changed the size";
  auto headless = render::MakeHeadlessBackend(540, 960);
  ASSERT_NE(headless, nullptr);

  const Pixels a = DrawShowcase(*window);
  const Pixels b = DrawShowcase(*headless);
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  render::SavePng(a, wf_ui_test::ScratchDir() / "showcase-window.png");
  render::SavePng(b, wf_ui_test::ScratchDir() / "showcase-headless-parity.png");

  long total = 0;
  int worst = 0, over8 = 0, shifted = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const int d = wf_ui_test::ChannelDistance(wf_ui_test::PixelAt(a, x, y), wf_ui_test::PixelAt(b, x, y));
      total += d;
      worst = std::max(worst, d);
      over8 += d > 8;
      // Edges may land a pixel apart between the two rasterisers.
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= a.width || yy >= a.height) continue;
          best = std::min(best, wf_ui_test::ChannelDistance(wf_ui_test::PixelAt(a, x, y),
                                                            wf_ui_test::PixelAt(b, xx, yy)));
        }
      shifted += best > 8;
    }
  const int n = a.width * a.height;
  const double mean = static_cast<double>(total) / n;
  std::printf("ui parity on %s: mean channel difference %.3f, worst %d, pixels off by more than "
              "8: %.3f%%, with no close pixel within one pixel: %.3f%%\n",
              window->Name().c_str(), mean, worst, 100.0 * over8 / n, 100.0 * shifted / n);
  EXPECT_LT(mean, 2.0);
  EXPECT_LT(100.0 * over8 / n, 3.0);
  EXPECT_LT(100.0 * shifted / n, 1.0);
}

}  // namespace
