// Draws the UI showcase scene and writes it as a PNG, headless or in a window:
//   ui_showcase [--window] [--size WxH] [--frames N] out.png
// With --window the window stays open until it is closed (or N frames when --frames is given).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "tests/engine_ui/showcase.h"
#include "tests/engine_ui/ui_fixture.h"

int main(int argc, char** argv) {
  using namespace eng;
  bool window = false;
  int width = 540, height = 960, frames = -1;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--window") {
      window = true;
    } else if (a == "--size" && i + 1 < argc) {
      if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2 || width < 1 || height < 1) {
        std::fprintf(stderr, "bad --size\n");
        return 2;
      }
    } else if (a == "--frames" && i + 1 < argc) {
      frames = std::atoi(argv[++i]);
    } else if (!a.empty() && a[0] != '-' && out.empty()) {
      out = a;
    } else {
      std::fprintf(stderr, "usage: ui_showcase [--window] [--size WxH] [--frames N] out.png\n");
      return 2;
    }
  }
  auto backend = window ? render::MakeSdlBackend(width, height, "Wordfarer UI showcase")
                        : render::MakeHeadlessBackend(width, height);
  if (!backend) return 1;
  render::FontLibrary fonts(wf_ui_test::FontsDir());
  ui::UiOptions options;
  bool quit = false;
  ui::Ui::Attach(backend.get(), &fonts, options);
  ui::AppInput::AddQuitListener([&] { quit = true; });
  ui::AppInput::AddBackListener([&] { quit = true; });
  wf_ui_test::BuildShowcase();
  bool saved = out.empty();
  ui::Ui::SetAfterDraw([&](render::Backend& b) {
    if (!saved && Time::frameCount() >= 6) saved = b.SaveFramePng(out) || true;
  });
  int n = frames >= 0 ? frames : (window ? 1 << 30 : 6);
  for (int i = 0; i < n && !quit; ++i) Engine::Step(1.f / 60);
  ui::Ui::Detach();
  return 0;
}
