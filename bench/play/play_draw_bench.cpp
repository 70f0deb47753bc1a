// One frame of the real play scene WITH drawing, by the headless software renderer at 540 x 960,
// on levels of the English built-in content: the first level of a light chapter and of a dark
// one, idle and during a drag (the finger moves between two wheel boxes every frame, so the
// selection, the line and the preview change). Goal: a drawn frame under 3 ms.
//
//   BM_DrawnFrame/<light|dark>/<idle|drag>    the whole frame (input, update, tweens, drawing)
//   BM_UndrawnFrame/<light|dark>/drag         the same frame without drawing, side by side, so
//                                             that the difference is what drawing costs
//   BM_DrawOnly/<light|dark>                  Ui::DrawCanvases of the unchanged screen alone
//   BM_BlindHalfClosed/<draw_only|frame>      the blind between two levels frozen half closed
//                                             (16 slats on the 1080 x 1920 canvas, 0.4 s into
//                                             its 0.8 s closing): drawing alone, and a whole frame
//   .../uncached                              the same with UiOptions::drawCaches off (every
//                                             picture scaled and every gradient tinted each
//                                             frame, as before those caches), side by side
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "flow/transitions.h"
#include "tests/play_scene/scene_fixture.h"

namespace {

using namespace wf;
using namespace wf::scene_test;

int FirstLevelOf(bool light) {
  for (int chapter = 1; chapter <= Game::GetTotalChapters(); ++chapter)
    if ((Game::GetLandmark(chapter).lighttype() == 2) != light) return Game::GetLevelOrdinal(chapter, 1);
  return 1;
}

struct Screen {
  SceneWorld world;
  bool ok = false;
  Screen(bool light, bool draw, bool caches = true) {
    ok = world.Start("en", TmpRoot() / ("play_draw_bench_" + std::to_string(::getpid())), true, draw);
    if (!ok) return;
    eng::ui::Ui::options().drawCaches = caches;
    const int ordinal = FirstLevelOf(light);
    Game::SetUnlockedLevelOrdinal(ordinal);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(120);  // every entrance animation over
  }
  ~Screen() { world.Stop(); }
};

void Frames(benchmark::State& state, bool light, bool draw, bool drag, bool caches = true) {
  Screen screen(light, draw, caches);
  if (!screen.ok) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  ScenePlayer player(screen.world);
  const eng::Vec2 a = player.BoxScreen(0), b = player.BoxScreen(1);
  if (drag) {
    player.Down(a, 2);
    player.Move(b, 2);
  }
  auto& input = screen.world.backend()->Input();
  bool toA = true;
  for (auto _ : state) {
    if (drag) {
      const eng::Vec2 p = toA ? a : b;
      toA = !toA;
      input.Push(eng::input::Event::Move(p.x, p.y));
    }
    eng::Engine::Step(kDt);
  }
  if (drag && !Pan::instance->isDragging) state.SkipWithError("the drag ended");
  if (draw) {
    state.counters["triangles"] = static_cast<double>(eng::ui::Ui::lastFrame().triangles);
    state.counters["draws"] = static_cast<double>(eng::ui::Ui::lastFrame().drawCalls);
  }
  if (drag) player.Up(a);
}

void BM_DrawOnly(benchmark::State& state, bool light, bool caches) {
  Screen screen(light, false, caches);
  if (!screen.ok) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  auto* backend = screen.world.backend();
  for (auto _ : state) {
    backend->BeginFrame({0, 0, 0, 255});
    eng::ui::Ui::DrawCanvases();
    backend->EndFrame();
  }
}

#define WF_FRAME_BENCH(name, ...)                                                               \
  BENCHMARK_CAPTURE(BM_Frames, name, __VA_ARGS__)                                               \
      ->Name(#name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)

void BM_Frames(benchmark::State& state, bool light, bool draw, bool drag, bool caches) {
  Frames(state, light, draw, drag, caches);
}
WF_FRAME_BENCH(BM_DrawnFrame/light/idle, true, true, false, true);
WF_FRAME_BENCH(BM_DrawnFrame/light/idle/uncached, true, true, false, false);
WF_FRAME_BENCH(BM_DrawnFrame/light/drag, true, true, true, true);
WF_FRAME_BENCH(BM_DrawnFrame/light/drag/uncached, true, true, true, false);
WF_FRAME_BENCH(BM_DrawnFrame/dark/idle, false, true, false, true);
WF_FRAME_BENCH(BM_DrawnFrame/dark/idle/uncached, false, true, false, false);
WF_FRAME_BENCH(BM_DrawnFrame/dark/drag, false, true, true, true);
WF_FRAME_BENCH(BM_DrawnFrame/dark/drag/uncached, false, true, true, false);
WF_FRAME_BENCH(BM_UndrawnFrame/light/drag, true, false, true, true);
WF_FRAME_BENCH(BM_UndrawnFrame/dark/drag, false, false, true, true);
#define WF_DRAW_ONLY(name, ...)                                                                 \
  BENCHMARK_CAPTURE(BM_DrawOnly, name, __VA_ARGS__)                                             \
      ->Name(#name)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)
WF_DRAW_ONLY(BM_DrawOnly/light, true, true);
WF_DRAW_ONLY(BM_DrawOnly/light/uncached, true, false);
WF_DRAW_ONLY(BM_DrawOnly/dark, false, true);
WF_DRAW_ONLY(BM_DrawOnly/dark/uncached, false, false);

void BM_BlindHalfClosed(benchmark::State& state, bool drawOnly) {
  Screen screen(true, !drawOnly);
  if (!screen.ok || !TransController::Instance()) {
    state.SkipWithError("the play scene (or its transitions) did not start");
    return;
  }
  TransitionBase* blind = TransController::Instance()->OnTransition(TransitionType::Blind);
  if (!blind) {
    state.SkipWithError("no blind");
    return;
  }
  ScenePlayer::Seconds(0.4f);
  eng::Time::SetTimeScale(0);  // frozen half closed
  auto* backend = screen.world.backend();
  if (const char* shot = std::getenv("WF_BENCH_SHOT")) {  // to look at: WF_BENCH_SHOT=blind.png
    backend->BeginFrame({0, 0, 0, 255});
    eng::ui::Ui::DrawCanvases();
    backend->SaveFramePng(shot);
    backend->EndFrame();
  }
  for (auto _ : state) {
    if (drawOnly) {
      backend->BeginFrame({0, 0, 0, 255});
      eng::ui::Ui::DrawCanvases();
      backend->EndFrame();
    } else {
      eng::Engine::Step(kDt);
    }
  }
  eng::Time::SetTimeScale(1);
  state.counters["slats"] = static_cast<double>(static_cast<BlindTransition*>(blind)->cellList.size());
}
BENCHMARK_CAPTURE(BM_BlindHalfClosed, draw_only, true)->Name("BM_BlindHalfClosed/draw_only")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_BlindHalfClosed, frame, false)->Name("BM_BlindHalfClosed/frame")
    ->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
