// Landmark pictures: one picture painted, painted and encoded, and the whole set written with
// one and with two threads (the builder's default), side by side in one run.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/services/images.h"
#include "tools/levelgen/checks.h"
#include "tools/levelgen/paint.h"
#include "tools/levelgen/world.h"

namespace {

using namespace wf::levelgen;

void BM_PaintLandmark(benchmark::State& state) {
  const auto& c = World()[0];
  const auto& l = c.landmarks[0];
  for (auto _ : state) benchmark::DoNotOptimize(PaintLandmark(c, l, kPictureWidth, kPictureHeight));
}
BENCHMARK(BM_PaintLandmark)->Unit(benchmark::kMillisecond);

void BM_PaintAndEncodeJpeg(benchmark::State& state) {
  const auto& c = World()[1];
  const auto& l = c.landmarks[0];
  for (auto _ : state) {
    auto px = PaintLandmark(c, l, kPictureWidth, kPictureHeight);
    benchmark::DoNotOptimize(eng::Images::EncodeJpeg(px, 88));
  }
}
BENCHMARK(BM_PaintAndEncodeJpeg)->Unit(benchmark::kMillisecond);

// Every picture of the journey with previews and built-in copies; the goal is well under 30 s
// on two cores.
void BM_WriteAllPictures(benchmark::State& state) {
  const auto dir = std::filesystem::temp_directory_path() / "wordfarer-world-bench";
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    WritePictures(dir.string(), static_cast<int>(state.range(0)));
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_WriteAllPictures)->Arg(1)->Arg(2)->Iterations(1)->Repetitions(3)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
