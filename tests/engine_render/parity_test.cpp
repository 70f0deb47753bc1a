// The same frame drawn in a real window (under a virtual X server) and headless must look the
// same: texts are laid out by the same code, shapes differ at most by rasteriser rounding.
// Registered to run under xvfb-run; skipped without a display.
#include <gtest/gtest.h>

#include "tests/engine_services/required_part.h"

#include <cstdio>
#include <cstdlib>

#include "tests/engine_render/helpers.h"

namespace {

using namespace eng::render;

eng::Pixels Draw(Backend& backend) {
  FontLibrary fonts(wf_test::FontsDir());
  TextTexture texts[6];
  auto picture = backend.CreateTexture(wf_test::FourColours(), false);
  // Two frames: the second is the one compared (a window's first frame may be special).
  eng::Pixels frame;
  for (int i = 0; i < 2; ++i) {
    backend.PollEvents();
    wf_test::DrawShowcase(backend, fonts, texts, picture.get());
    frame = backend.ReadFrame();
    backend.EndFrame();
  }
  EXPECT_EQ(fonts.RasteriseCount(), 6u);  // the second frame reused every text
  return frame;
}

TEST(WindowParity, WindowAndHeadlessFramesMatch) {
  if (!std::getenv("DISPLAY")) WF_SKIP_MISSING_PART("no display");
  auto window = MakeSdlBackend(360, 640, "Wordfarer parity");
  ASSERT_NE(window, nullptr);
  ASSERT_FALSE(window->Headless());
  if (window->OutputSize() != SizeI{360, 640}) GTEST_SKIP() << "the window manager changed the size";
  auto headless = MakeHeadlessBackend(360, 640);
  ASSERT_NE(headless, nullptr);

  const eng::Pixels a = Draw(*window);
  const eng::Pixels b = Draw(*headless);
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  SavePng(a, wf_test::ScratchDir() / "parity-window.png");
  SavePng(b, wf_test::ScratchDir() / "parity-headless.png");

  // Where they differ, for a person to look at: brighter is more different.
  eng::Pixels diff = eng::Pixels::Make(a.width, a.height);
  long total = 0;
  int worst = 0, over8 = 0, over32 = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const int d = wf_test::ChannelDistance(wf_test::PixelAt(a, x, y), wf_test::PixelAt(b, x, y));
      total += d;
      auto* px = diff.At(x, y);
      px[0] = px[1] = px[2] = static_cast<std::uint8_t>(std::min(255, d * 4));
      px[3] = 255;
      worst = std::max(worst, d);
      over8 += d > 8;
      over32 += d > 32;
    }
  SavePng(diff, wf_test::ScratchDir() / "parity-difference.png");
  const int n = a.width * a.height;
  // The software rasteriser places triangle edges to half a pixel, a GPU to a fraction of
  // one: a pixel counts as matching when the other frame has a close colour within one pixel.
  int shifted = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int best = 255;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int xx = x + dx, yy = y + dy;
          if (xx < 0 || yy < 0 || xx >= a.width || yy >= a.height) continue;
          best = std::min(best, wf_test::ChannelDistance(wf_test::PixelAt(a, x, y),
                                                         wf_test::PixelAt(b, xx, yy)));
        }
      shifted += best > 8;
    }
  const double mean = static_cast<double>(total) / n;
  std::printf("parity on %s: mean channel difference %.3f, worst %d, pixels off by more than 8: "
              "%.3f%%, by more than 32: %.3f%%, with no close pixel within one pixel: %.3f%%\n",
              window->Name().c_str(), mean, worst, 100.0 * over8 / n, 100.0 * over32 / n,
              100.0 * shifted / n);
  EXPECT_LT(mean, 2.0);
  EXPECT_LT(100.0 * over8 / n, 3.0);
  EXPECT_LT(100.0 * shifted / n, 1.0);
}

}  // namespace
