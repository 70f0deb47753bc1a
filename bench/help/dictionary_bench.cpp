// Opening the dictionary the first time in English: the dictionary file is read and the first
// page shown. Goal: under 30 ms, or no frame held longer than that.
//
//   BM_OpenDictionaryFirstTime  the real play scene (headless, drawing off) with three words
//                               found: the dictionary button's action, then frames until the
//                               dialog has shown its first word and laid its page out; the
//                               loaded dictionary is forgotten before each run. Counters: the
//                               longest frame of the opening (ms).
//   BM_ReadDefDict              reading the English file alone (Game::ReadDefDict)
//   BM_ParseOnly                parsing the same bytes as a DictData, nothing else (reference)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "content/dictionary.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/dictionary_dialog.h"
#include "engine/services/resources.h"
#include "tests/play_scene/scene_fixture.h"

namespace {

using namespace wf;
using namespace wf::scene_test;
using Clock = std::chrono::steady_clock;

struct Screen {
  SceneWorld world;
  bool ok = false;
  Screen() {
    ok = world.Start("en", TmpRoot() / ("help_bench_" + std::to_string(::getpid())));
    if (!ok) return;
    int ordinal = 10;
    while (Game::GetLevelAt(ordinal).answers.size() < 4) ++ordinal;
    Game::SetUnlockedLevelOrdinal(ordinal);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    for (int i = 0; i < 3; ++i) Game::levelState.FoundAnswer(i);
    MainController::instance->SetGame();
    ScenePlayer::Frames(10);
  }
  ~Screen() { world.Stop(); }
};

void BM_OpenDictionaryFirstTime(benchmark::State& state) {
  Screen screen;
  if (!screen.ok) {
    state.SkipWithError("the play scene did not start");
    return;
  }
  double longest = 0;
  for (auto _ : state) {
    Game::dictDef.clear();
    const auto start = Clock::now();
    LayoutWords::instance->OnDictionaryClicked();
    auto* d = dynamic_cast<DictionaryDialog*>(DialogController::Instance()->GetCurrentDialog());
    if (!d) {
      state.SkipWithError("no dictionary dialog");
      return;
    }
    // Frames until the first word is shown, and the one that lays its page out.
    for (int extra = 0; extra < 2;) {
      const auto f0 = Clock::now();
      ScenePlayer::Frames(1);
      longest = std::max(longest, std::chrono::duration<double, std::milli>(Clock::now() - f0).count());
      if (d->wordShown()) ++extra;
    }
    const auto end = Clock::now();
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    d->Close();
    ScenePlayer::Frames(1);
  }
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_OpenDictionaryFirstTime)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ReadDefDict(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    state.PauseTiming();
    Game::dictDef.clear();
    state.ResumeTiming();
    Game::ReadDefDict();
    benchmark::DoNotOptimize(Game::dictDef.size());
  }
}
BENCHMARK(BM_ReadDefDict)->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_ParseOnly(benchmark::State& state) {
  auto bytes = eng::Resources::ReadBytes("game_data/en_dict_def");
  if (!bytes) {
    state.SkipWithError("no English dictionary");
    return;
  }
  for (auto _ : state) {
    DataStuff::DictData data;
    benchmark::DoNotOptimize(data.ParseFromArray(bytes->data(), static_cast<int>(bytes->size())));
  }
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
