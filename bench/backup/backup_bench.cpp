// The journey's backup of a player at level 2,000 in three languages (English, Spanish,
// Turkish), made from the real content: every level before it solved and rewarded with half of
// its extra words found and paid (the shape of each state from the level's own answers and
// extra words), the level itself begun, the chapters' gifts taken, ten purchases. Measured: its
// size (packed, as sent and stored, and as JSON), and the work of each frame of a backup as the
// game spreads it (the once-a-run listings, the one-frame read of the store, a frame of parsing,
// a language written, a piece packed), the server's reading of it, and the merge of a restore.
//
//   build/bin/backup_bench [--benchmark_repetitions=5]
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>

#include "content/backup/snapshot.h"
#include "content/backup_prefs.h"
#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"

namespace {

using namespace wf;

constexpr int kLevel = 2000;
const char* const kLangs[] = {"en", "es", "tr"};

// The store of such a player, written once per run into a real SQLite file.
struct Journey {
  std::filesystem::path dir;
  bool ok = false;
  Journey() {
    const char* assets = std::getenv("WF_ASSETS");
    std::filesystem::path root = assets && *assets ? assets : std::filesystem::path(WF_BIN_DIR) / "assets";
    if (!std::filesystem::exists(root / "game_data/en")) return;
    eng::Resources::SetRoot(root);
    dir = std::filesystem::temp_directory_path() / ("wf-bench-backup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    eng::Files::SetDataDir(dir);
    eng::Prefs::Open(dir / "prefs.sqlite");
    std::mt19937 dice(2000);
    eng::Prefs::Transaction tx;
    for (const char* lang : kLangs) {
      Game::SetContentLanguageOverride(lang);
      Game::ReadGameData();
      const int last = std::min(kLevel, Game::GetTotalLevelsOrdinal());
      eng::Prefs::SetInt(PrefKeys::UnlockedLevelKey(lang), last);
      eng::Prefs::SetInt(PrefKeys::XPKey(lang), 10 + 30 * last);
      for (int n = 1; n <= last; ++n) {
        const CrossGameLevel level = Game::GetLevelAt(n);
        StoredLevelState s;
        for (std::size_t e = 0; e < level.extraWords.size(); ++e) {
          const bool found = dice() % 2 == 0;
          s.extraSolved.push_back(found);
          s.gotCoinsAlreadyExtras.push_back(found && n < last);
        }
        for (const auto& a : level.answers) {
          s.shownLetters.emplace_back(a.size(), false);
          if (n == last) s.shownLetters.back()[0] = true;  // the level in progress
        }
        eng::Prefs::SetString(PrefKeys::LevelStateKey(n - 1, lang), s.ToJson());
        if (n < last) eng::Prefs::SetInt(PrefKeys::LevelRewardedKey(n, lang), 1);
      }
      int chapter = 0, inChapter = 0;
      Game::GetLevelChapterAndLevel(last, chapter, inChapter);
      for (int c = 1; c < chapter; ++c) eng::Prefs::SetInt(PrefKeys::ChapterRewardedKey(c, lang), 1);
    }
    Game::SetContentLanguageOverride("");
    eng::Prefs::SetInt(PrefKeys::CURRENCY_AMOUNT, 48210);
    ok = tx.Commit();
    for (int i = 0; i < 10; ++i)
      BackupPrefs::RecordDeliveredPurchase("sandbox-" + std::to_string(i), "gems_1002", 1200, 1'790'000'000 + i);
  }
  ~Journey() {
    eng::Prefs::Close();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }
};

Journey& TheJourney() {
  static Journey j;
  return j;
}

backup::Snapshot Snapshot() {
  backup::Snapshot s = BackupPrefs::Read();
  s.version = 812;
  s.made = 1'790'000'000;
  s.appVersion = "1.0.0";
  return s;
}

#define NEEDS_CONTENT(state)                                         \
  if (!TheJourney().ok) {                                            \
    state.SkipWithError("no built-in content (set WF_ASSETS)");      \
    return;                                                          \
  }

// The whole backup written and packed at once, with its size as counters.
void BM_Pack(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const backup::Snapshot s = Snapshot();
  std::string packed;
  for (auto _ : state) {
    packed = backup::Pack(s);
    benchmark::DoNotOptimize(packed.data());
  }
  state.counters["packed_bytes"] = static_cast<double>(packed.size());
  state.counters["json_bytes"] = static_cast<double>(backup::ToJson(s).size());
  state.counters["levels"] = static_cast<double>(s.langs.at("en").levels.size() + s.langs.at("es").levels.size() +
                                                 s.langs.at("tr").levels.size());
}
BENCHMARK(BM_Pack)->Unit(benchmark::kMillisecond);

// The parts of the once-a-run reading of the store's listings (each a frame of its own): the
// store opened afresh for every round, so that each listing is read from the file.
void BM_WarmUpPart(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const int part = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    eng::Prefs::Open(TheJourney().dir / "prefs.sqlite");
    state.ResumeTiming();
    BackupPrefs::WarmUp(part);
  }
}
// The largest parts: the level states and the rewards of the numbers beginning with 10 (10,
// 100-109, 1000-1099), and the chapters' beginning with 1.
BENCHMARK(BM_WarmUpPart)->ArgName("part")->Arg(11)->Arg(121)->Arg(220 + 11)->Iterations(20)->Unit(benchmark::kMillisecond);

// The one frame that reads: the install's values and every journey's stored texts (listings in
// memory, as after the warm-up).
void BM_ReadStoredInOneFrame(benchmark::State& state) {
  NEEDS_CONTENT(state);
  for (int part = 0; part < BackupPrefs::kWarmUpParts; ++part) BackupPrefs::WarmUp(part);
  for (auto _ : state) {
    backup::Snapshot install = BackupPrefs::ReadInstall();
    auto stored = BackupPrefs::ReadStored();
    benchmark::DoNotOptimize(stored.size());
    benchmark::DoNotOptimize(install.balance);
  }
}
BENCHMARK(BM_ReadStoredInOneFrame)->Unit(benchmark::kMillisecond);

// One frame of parsing: 150 level states (the first backup of a run; later ones parse only the
// states that changed).
void BM_ParseAFramesStates(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const auto stored = BackupPrefs::ReadStored();
  const auto& states = stored.at("en").states;
  std::size_t at = 0;
  for (auto _ : state) {
    for (int i = 0; i < 150; ++i, at = (at + 1) % states.size())
      benchmark::DoNotOptimize(BackupPrefs::MarksOf(states[at].first, states[at].second));
  }
}
BENCHMARK(BM_ParseAFramesStates)->Unit(benchmark::kMillisecond);

// One frame of writing: a language's 2,000 levels as JSON.
void BM_WriteOneLanguage(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const backup::Snapshot s = Snapshot();
  for (auto _ : state) benchmark::DoNotOptimize(backup::JourneyJson(s.langs.at("en")).size());
}
BENCHMARK(BM_WriteOneLanguage)->Unit(benchmark::kMillisecond);

// One frame of packing: 64 KiB of the backup's text.
void BM_PackAFramesPiece(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const std::string text = backup::ToJson(Snapshot());
  std::unique_ptr<backup::Packer> packer;
  for (auto _ : state) {
    state.PauseTiming();
    if (!packer) packer = std::make_unique<backup::Packer>(text);
    state.ResumeTiming();
    if (packer->Step(64 * 1024)) packer.reset();
  }
}
BENCHMARK(BM_PackAFramesPiece)->Iterations(200)->Unit(benchmark::kMillisecond);

// What the server does with each backup it takes: unpack, read and check it.
void BM_ServerReadsTheBackup(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const std::string packed = backup::Pack(Snapshot());
  for (auto _ : state) {
    benchmark::DoNotOptimize(backup::Checksum(packed));
    auto s = backup::Unpack(packed);
    benchmark::DoNotOptimize(s->balance);
  }
}
BENCHMARK(BM_ServerReadsTheBackup)->Unit(benchmark::kMillisecond);

// A restore onto an install with its own journey (the same one: every level on both sides).
void BM_MergeOfARestore(benchmark::State& state) {
  NEEDS_CONTENT(state);
  const backup::Snapshot s = Snapshot();
  for (auto _ : state) benchmark::DoNotOptimize(backup::Merge(s, s, {10, 1'790'000'000}).balance);
}
BENCHMARK(BM_MergeOfARestore)->Unit(benchmark::kMillisecond);

}  // namespace
