// One frame of the wheel during a drag (7 letters, a board of 10 answers), headless without
// drawing: the finger moves every frame and passes over the boxes, so letters are added and
// undone, the preview is refreshed and the line is rebuilt and smoothed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "tests/play_wheel/wheel_scene.h"

namespace {

using eng::Vec2;

struct World {
  std::unique_ptr<eng::render::Backend> backend;
  std::unique_ptr<eng::render::FontLibrary> fonts;
  wf_wheel_test::WheelScene scene;

  World() {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Sound::Init(false);
    eng::Prefs::Open(wf_wheel_test::ScratchDir() / "bench_prefs.sqlite");
    wf::LanguageUtils::SetSelectedLanguage("en");
    wf::Game::currentLevelOrdinal = 40;
    backend = eng::render::MakeHeadlessBackend(1080, 1920);
    fonts = std::make_unique<eng::render::FontLibrary>(wf_wheel_test::AssetsDir() / "fonts");
    eng::ui::UiOptions options;
    options.drawFrames = false;
    options.pollEvents = false;
    eng::ui::Ui::Attach(backend.get(), fonts.get(), options);
    scene.Build();
    scene.Load(wf_wheel_test::MakeLevel(
        u"stained", {u"stained", u"instead", u"sated", u"stand", u"tides", u"dents", u"satin", u"stein",
                     u"aides", u"ideas"}));
  }
  ~World() {
    eng::ui::Ui::Detach();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Prefs::Close();
  }
  void Push(eng::input::Event e) { backend->Input().Push(std::move(e)); }
  Vec2 Screen(Vec2 world) { return eng::ui::WorldToScreenPoint({world.x, world.y, 0}); }
};

void BM_WheelDragFrame(benchmark::State& state) {
  World w;
  wf::Pan* pan = w.scene.pan_;
  // The finger path: over every box and back, 12 steps between two boxes.
  std::vector<Vec2> path;
  const int n = static_cast<int>(pan->letterPoses.size());
  for (int i = 0; i + 1 < n; ++i)
    for (int s = 0; s < 12; ++s)
      path.push_back(eng::Lerp(pan->letterPoses[static_cast<std::size_t>(i)],
                               pan->letterPoses[static_cast<std::size_t>(i + 1)], static_cast<float>(s) / 12));
  for (int i = static_cast<int>(path.size()) - 1; i >= 0; --i) path.push_back(path[static_cast<std::size_t>(i)]);
  const Vec2 start = w.Screen(pan->letterPoses[0]);
  w.Push(eng::input::Event::Down(start.x, start.y));
  eng::Engine::Step(1.f / 60);
  std::size_t k = 0;
  for (auto _ : state) {
    const Vec2 p = w.Screen(path[k]);
    k = (k + 1) % path.size();
    w.Push(eng::input::Event::Move(p.x, p.y));
    eng::Engine::Step(1.f / 60);
    benchmark::DoNotOptimize(pan->currentIndexes.data());
  }
  if (!pan->isDragging) state.SkipWithError("the drag ended");
}
BENCHMARK(BM_WheelDragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
