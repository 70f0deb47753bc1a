// The level list and the countries map, headless and without drawing, on the English built-in
// content (x1) and on the same journey ten times over (x10: ten times the countries, chapters
// and levels). Goal: one frame during a fling under 0.3 ms, not growing with the journey.
//
//   BM_ListFling/N   one frame while the list flies (a fling of 4,000 units/s, thrown again
//                    the other way whenever it slows down): rows re-filled and placed, the
//                    unfolded chapter's buttons moved, the scroll view's inertia
//   BM_MapFling/N    the same on the map (every country panel exists; the view culls them)
//   BM_OpenList/N, BM_OpenMap/N   the scene "Level" from its load to its first interactive
//                    frame (built, laid out, the start-up phase done), frames stepped at once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/progress.h"
#include "engine/services/settings.h"
#include "screens/countries_controller.h"
#include "screens/level_list_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace {

using namespace wf;
using namespace wf::scene_test;

DataStuff::GameData Journey(int times) {
  Game::SetContentLanguageOverride("en");
  static const DataStuff::GameData english = Game::ReadGameData();
  DataStuff::GameData data = english;
  for (int t = 1; t < times; ++t) {
    for (const auto& country : english.countries()) *data.add_countries() = country;
    for (const auto& level : english.levels()) *data.add_levels() = level;
  }
  return data;
}

BaseController* LevelController() {
  if (LevelListController::Instance) return LevelListController::Instance;
  return CountriesController::Instance;
}

struct World {
  SceneWorld world;
  bool ok = false;
  World(const std::string& kind, int times) {
    ok = world.Prepare("en", TmpRoot() / ("screens_bench_" + std::to_string(::getpid())));
    if (!ok) return;
    eng::Settings::Set("level_scene", kind);
    ok = Game::UseGameData(Journey(times));
    // Well into the journey: chapter 40 of the first pass, a few levels in.
    Game::SetUnlockedLevelOrdinal(Game::GetThisChaptersFirstLevelIndex(40) + 3);
    Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
  }
  ~World() {
    world.Stop();
    Game::SetContentLanguageOverride("");
  }
  // Loads "Level" and steps frames until it answers the player.
  static bool Open() {
    eng::SceneManager::LoadSceneAsync("Level");
    return eng::Engine::RunUntil(
        [] {
          BaseController* c = LevelController();
          return c && c->isEscActive;
        },
        kDt, 60);
  }
};

eng::ui::ScrollRect* ScrollOf() {
  if (LevelListController::Instance) return LevelListController::Instance->scrollRect;
  return CountriesController::Instance ? CountriesController::Instance->scrollRect : nullptr;
}

void Fling(benchmark::State& state, const std::string& kind) {
  World w(kind, static_cast<int>(state.range(0)));
  if (!w.ok || !World::Open()) {
    state.SkipWithError("the level scene did not open");
    return;
  }
  ScenePlayer::Frames(40);
  eng::ui::ScrollRect* scroll = ScrollOf();
  eng::ui::RectTransform* content = scroll->content;
  float direction = 1;
  for (auto _ : state) {
    if (std::abs(scroll->velocity().y) < 300) {
      const float y = content->anchoredPosition().y;
      const float end = content->rect().height - eng::ui::RectOf(scroll->gameObject())->rect().height;
      if (y > end - 3000) direction = -1;
      if (y < 3000) direction = 1;
      scroll->SetVelocity({0, 4000 * direction});
    }
    eng::Engine::Step(kDt);
  }
  state.counters["content_height"] = content->rect().height;
  if (auto* list = LevelListController::Instance) {
    state.counters["rows"] = static_cast<double>(list->chapterItems.size());
    state.counters["buttons_made"] = list->levelButtonsMade();
  } else if (auto* map = CountriesController::Instance) {
    state.counters["panels"] = static_cast<double>(map->countryItems.size());
  }
}

void BM_ListFling(benchmark::State& state) { Fling(state, "list"); }
void BM_MapFling(benchmark::State& state) { Fling(state, "map"); }

void Open(benchmark::State& state, const std::string& kind) {
  World w(kind, static_cast<int>(state.range(0)));
  if (!w.ok) {
    state.SkipWithError("no content");
    return;
  }
  for (auto _ : state) {
    if (!World::Open()) {
      state.SkipWithError("the level scene did not open");
      return;
    }
    state.PauseTiming();
    // Leave it for an empty scene so the next load starts from nothing.
    eng::SceneManager::Register("Empty", [] {});
    eng::SceneManager::LoadSceneAsync("Empty");
    ScenePlayer::Frames(2);
    state.ResumeTiming();
  }
}

void BM_OpenList(benchmark::State& state) { Open(state, "list"); }
void BM_OpenMap(benchmark::State& state) { Open(state, "map"); }

}  // namespace

BENCHMARK(BM_ListFling)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapFling)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenList)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_OpenMap)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(20);
