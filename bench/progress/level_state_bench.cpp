// Saving the level state after a found word: the compact JSON of a 10-answer level plus the
// write to the preference store (a real SQLite file), as answer checking does it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/languages.h"
#include "content/level_state.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"

namespace {

wf::CrossGameLevel TenAnswerLevel() {
  wf::CrossGameLevel level;
  level.index = 41;
  level.letters = u"strange";
  const char16_t* words[] = {u"strange", u"garnets", u"angers", u"ranges", u"grants",
                             u"stage",   u"agent",   u"rage",   u"tear",   u"ant"};
  for (int i = 0; i < 10; ++i) {
    level.answers.emplace_back(words[i]);
    // Rows and columns laid out so that some answers cross.
    if (i % 2 == 0)
      level.positions.emplace_back(0, i, 1, 0);
    else
      level.positions.emplace_back(i, 0, 0, 1);
  }
  for (int i = 0; i < 24; ++i) level.extraWords.push_back(u"extra" + std::u16string(1, static_cast<char16_t>(u'a' + i)));
  level.numX = 10;
  level.numY = 10;
  return level;
}

class StoreFixture : public benchmark::Fixture {
 public:
  void SetUp(const benchmark::State&) override {
    dir_ = std::filesystem::temp_directory_path() / ("wf-bench-progress-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    eng::Files::SetDataDir(dir_);
    eng::Prefs::Open(dir_ / "prefs.sqlite");
    wf::LanguageUtils::SetDeviceLanguageSource([] { return std::string("English"); });
  }
  void TearDown(const benchmark::State&) override {
    eng::Prefs::Close();
    std::filesystem::remove_all(dir_);
  }

 private:
  std::filesystem::path dir_;
};

BENCHMARK_DEFINE_F(StoreFixture, SaveLevelState10Answers)(benchmark::State& state) {
  wf::LevelState s(TenAnswerLevel());
  s.FoundAnswer(0);
  s.FoundAnswer(3);
  s.FoundExtra(2);
  int k = 0;
  for (auto _ : state) {
    // A new letter each round, so every save writes a changed value.
    s.shownLetters[5][k % 5] = !s.shownLetters[5][k % 5];
    ++k;
    wf::Game::SaveLevelState(s);
  }
}
BENCHMARK_REGISTER_F(StoreFixture, SaveLevelState10Answers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The JSON form alone, for comparison with the full save.
static void LevelStateToJson10Answers(benchmark::State& state) {
  wf::LevelState s(TenAnswerLevel());
  s.FoundAnswer(0);
  for (auto _ : state) benchmark::DoNotOptimize(s.ToJson());
}
BENCHMARK(LevelStateToJson10Answers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
