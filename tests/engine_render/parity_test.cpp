// The same frame drawn in a real window (under a virtual X server) and headless must look the
// same: texts are laid out by the same code, shapes differ at most by rasteriser rounding.
// Registered to run under xvfb-run; skipped without a display.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/engine_render/helpers.h"
#include "tests/engine_services/required_part.h"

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
  // A window drawing in software draws as the headless target does, to the pixel.
  if (window->Name() == "sdl:software") {
    EXPECT_EQ(total, 0);
  }
}

// The environment variable set for one scope.
struct ScopedEnv {
  std::string name, old;
  bool had = false;
  ScopedEnv(const char* n, const char* value) : name(n) {
    if (const char* v = std::getenv(n)) old = v, had = true;
    setenv(n, value, 1);
  }
  ~ScopedEnv() {
    if (had)
      setenv(name.c_str(), old.c_str(), 1);
    else
      unsetenv(name.c_str());
  }
};

// A software window shows what its frames draw, when only the regions that changed are drawn
// and copied on: its surface equals each frame drawn whole headless.
TEST(WindowParity, ASoftwareWindowShowsEachFrameThroughTheRegionsThatChanged) {
  if (!std::getenv("DISPLAY")) WF_SKIP_MISSING_PART("no display");
  ScopedEnv software("WF_RENDERER", "software");
  auto window = MakeSdlBackend(200, 240, "Wordfarer regions");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Name(), "sdl:software");
  if (window->OutputSize() != SizeI{200, 240}) GTEST_SKIP() << "the window manager changed the size";
  SDL_Window* sdl = nullptr;
  for (Uint32 id = 1; id < 1000 && !sdl; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id); w && std::string(SDL_GetWindowTitle(w)) == "Wordfarer regions") sdl = w;
  ASSERT_NE(sdl, nullptr);
  auto whole = MakeHeadlessBackend(200, 240);
  wf_test::AnimatedScreen a(*window), b(*whole);
  for (int t : {0, 1, 2, 2, 3, 4, 5, 6}) {
    SCOPED_TRACE(t);
    window->PollEvents();
    window->BeginRecording();
    a.Draw(*window, t);
    if (window->EndRecording() || window->TakeRedrawRequest()) {
      window->ReplayRecording();
      window->EndFrame();
    }
    b.Draw(*whole, t);
    const eng::Pixels want = whole->ReadFrame();
    whole->EndFrame();
    SDL_Surface* shown = SDL_GetWindowSurface(sdl);
    ASSERT_NE(shown, nullptr);
    eng::Pixels got = eng::Pixels::Make(shown->w, shown->h);
    ASSERT_EQ(SDL_ConvertPixels(shown->w, shown->h, shown->format->format, shown->pixels, shown->pitch,
                                SDL_PIXELFORMAT_RGBA32, got.rgba.data(), shown->w * 4),
              0);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    int differ = 0;
    for (int y = 0; y < got.height; ++y)
      for (int x = 0; x < got.width; ++x) {
        const auto p = wf_test::PixelAt(got, x, y), q = wf_test::PixelAt(want, x, y);
        differ += p.r != q.r || p.g != q.g || p.b != q.b;
      }
    EXPECT_EQ(differ, 0);
  }
}

}  // namespace
