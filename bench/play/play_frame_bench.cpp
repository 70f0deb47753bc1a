// One frame of the real play scene during a drag, headless and without drawing (the frame's
// input, layout, updates, tweens and the wheel's step with its line and preview), on a level
// of the English built-in content with 7 letters and a board of 10 answers (the nearest such
// level when none has exactly that). Goal: median under 0.3 ms.
//
//   BM_DragFrame        the finger moves between two boxes every frame (a letter is added,
//                       then taken back: the selection, the line and the preview change)
//   BM_IdleFrame        the same screen with nothing touched, side by side
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/play_scene/scene_fixture.h"

namespace {

using namespace wf;
using namespace wf::scene_test;

// The level nearest to 7 letters and 10 answers.
int PickLevel() {
  int best = 1, bestScore = 1 << 30;
  const int total = Game::GetTotalLevelsOrdinal();
  for (int o = 1; o <= total; ++o) {
    const CrossGameLevel level = Game::GetLevelAt(o);
    const int score = std::abs(static_cast<int>(level.letters.size()) - 7) * 100 +
                      std::abs(static_cast<int>(level.answers.size()) - 10);
    if (score < bestScore) {
      best = o;
      bestScore = score;
      if (score == 0) break;
    }
  }
  return best;
}

struct Screen {
  SceneWorld world;
  bool ok = false;
  Screen() {
    ok = world.Start("en", TmpRoot() / ("play_bench_" + std::to_string(::getpid())));
    if (!ok) return;
    const int ordinal = PickLevel();
    Game::SetUnlockedLevelOrdinal(ordinal);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(10);
  }
  ~Screen() { world.Stop(); }
};

void Describe(benchmark::State& state) {
  state.counters["letters"] = static_cast<double>(Game::levelState.gameLevel.letters.size());
  state.counters["answers"] = static_cast<double>(Game::levelState.gameLevel.answers.size());
}

void BM_DragFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.ok) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  ScenePlayer player(screen.world);
  const eng::Vec2 a = player.BoxScreen(0), b = player.BoxScreen(1);
  player.Down(a, 2);
  player.Move(b, 2);
  auto& input = screen.world.backend()->Input();
  bool toA = true;
  for (auto _ : state) {
    const eng::Vec2 p = toA ? a : b;
    toA = !toA;
    input.Push(eng::input::Event::Move(p.x, p.y));
    eng::Engine::Step(kDt);
  }
  if (!Pan::instance->isDragging) state.SkipWithError("the drag ended");
  Describe(state);
  player.Up(a);
}
BENCHMARK(BM_DragFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_IdleFrame(benchmark::State& state) {
  Screen screen;
  if (!screen.ok) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  for (auto _ : state) eng::Engine::Step(kDt);
  Describe(state);
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
