// The content builder's costly steps on the real word data: loading a language's words
// (the Arabic dictionary's affix expansion is the largest), laying out one board, and
// generating levels.
#include <benchmark/benchmark.h>

#include <map>
#include <random>

#include "tools/levelgen/crossword.h"
#include "tools/levelgen/levels.h"
#include "tools/levelgen/words.h"

namespace wf::levelgen {
namespace {

InputPaths Paths() {
  InputPaths p;
  p.nodeModules = WF_LEVELGEN_NODE_MODULES;
  return p;
}

// Loads a language on its first request and keeps it for the life of the process. The returned
// reference stays good when other languages are added, because a std::map never moves its
// elements.
const WordData& Words(const std::string& lang) {
  static std::map<std::string, WordData> cache;
  auto it = cache.find(lang);
  if (it == cache.end()) it = cache.emplace(lang, LoadWords(Language(lang), Paths())).first;
  return it->second;
}

// Calls LoadWords directly instead of Words(), whose cache would leave nothing to measure after
// the first pass. Freeing the previous data falls inside the timed loop too.
void BM_LoadWords(benchmark::State& state, const char* lang) {
  for (auto _ : state) {
    WordData d = LoadWords(Language(lang), Paths());
    benchmark::DoNotOptimize(d.valid.size());
  }
}
BENCHMARK_CAPTURE(BM_LoadWords, en, "en")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWords, ru, "ru")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadWords, ar, "ar")->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuildCrossword(benchmark::State& state) {
  const std::vector<std::u16string> words = {u"planets", u"planet", u"plants", u"plane", u"plant", u"panel",
                                             u"plate",   u"spent",  u"least",  u"leap",  u"tape",  u"pant",
                                             u"nest",    u"net",    u"ten",    u"ant",   u"eat",   u"sea"};
  CrosswordLimits limits;
  limits.maxX = 9;
  limits.maxY = 7;
  // Seeded outside the loop with a constant, so each call of the benchmark starts from the same
  // generator state.
  std::mt19937 rng(1);
  for (auto _ : state) {
    Crossword c = BuildCrossword(words, 12, limits, rng, 20);
    benchmark::DoNotOptimize(c.cells);
  }
}
BENCHMARK(BM_BuildCrossword)->Unit(benchmark::kMicrosecond);

void BM_GenerateLevels(benchmark::State& state) {
  // Fetched before the loop, so loading stays out of the timing.
  const WordData& en = Words("en");
  for (auto _ : state) {
    auto levels = GenerateLevels(en, static_cast<int>(state.range(0)), 5);
    benchmark::DoNotOptimize(levels.size());
  }
  // Counts requested levels, not levels.size(): 3 iterations at 200 report 600 items, making the
  // rates for 200 and 2000 comparable.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_GenerateLevels)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wf::levelgen
