// Reading the content and building levels, on the English built-in content of the build
// (the assets folder next to the executable or $WF_ASSETS). Without it, a stand-in content
// is made from the system word list so that the figures can still be compared.
//
// Pairs to compare in one run:
//   BM_GetLevelAt/N            against  BM_GetLevelAtLiteral/N   (N letters: 7 and 9)
//   BM_ReadGameData            against  BM_ParseGameData         (same bytes)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_set>

#include "content/catalogue.h"
#include "content/extra_words.h"
#include "content/game_data.h"
#include "content/text_utils.h"
#include "engine/services/files.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"

namespace {

using namespace wf;

struct World {
  std::string bytes;  // the serialized English content
  bool standIn = false;
  std::filesystem::path dir;
  std::unordered_set<std::u16string> wordSet;  // the extra-word set for the literal search
  std::vector<int> ordinalsByLetters[64];      // level ordinals by letter count
};

// A stand-in content: the system word list as extra words, levels made from its 7- and
// 9-letter words (letters in a scrambled order).
std::string MakeStandIn() {
  std::ifstream in("/usr/share/dict/american-english");
  std::vector<std::string> words;
  for (std::string w; std::getline(in, w);)
    if (w.size() >= 2 && w.size() <= 9 && std::all_of(w.begin(), w.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
      words.push_back(w);
  DataStuff::GameData data;
  data.set_version(1);
  for (const auto& w : words) data.add_extrawords(w);
  int picked = 0;
  for (size_t i = 0; i < words.size(); i += 37) {
    const std::string& w = words[i];
    if (w.size() != 7 && w.size() != 9) continue;
    auto* level = data.add_levels();
    std::string letters = w;
    std::rotate(letters.begin(), letters.begin() + 3, letters.end());
    level->set_letters(letters);
    level->add_answers(w);
    level->set_numx(static_cast<int>(w.size()));
    level->set_numy(1);
    auto* p = level->add_positions();
    p->set_dx(1);
    ++picked;
  }
  auto* landmark = data.add_countries()->add_landmarks();
  landmark->set_numlevelperchapter(picked);
  return data.SerializeAsString();
}

World& TheWorld() {
  static World world = [] {
    World w;
    w.dir = std::filesystem::temp_directory_path() / ("wf-content-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(w.dir);
    eng::Files::SetDataDir(w.dir / "data");
    eng::Prefs::Open(w.dir / "prefs.sqlite");
    Game::SetContentLanguageOverride("en");
    if (auto bytes = eng::Resources::ReadBytes("game_data/en")) {
      w.bytes.assign(bytes->begin(), bytes->end());
    } else {
      w.standIn = true;
      w.bytes = MakeStandIn();
      std::filesystem::create_directories(w.dir / "assets" / "game_data");
      std::ofstream(w.dir / "assets" / "game_data" / "en", std::ios::binary) << w.bytes;
      eng::Resources::SetRoot(w.dir / "assets");
    }
    Game::ReadGameData();
    for (size_t i = 0; i < Game::extraWords.size(); ++i) w.wordSet.emplace(Game::extraWords.At(i));
    for (int ordinal = 1; ordinal <= Game::GetTotalLevelsOrdinal(); ++ordinal) {
      const size_t n = TextUtils::Utf8ToUtf16(Game::gameData.levels(ordinal - 1).letters()).size();
      if (n < 64) w.ordinalsByLetters[n].push_back(ordinal);
    }
    return w;
  }();
  return world;
}

const std::vector<int>& Ordinals(benchmark::State& state) {
  World& w = TheWorld();
  const auto& list = w.ordinalsByLetters[state.range(0)];
  if (list.empty()) state.SkipWithError("no level with that many letters");
  state.SetLabel(w.standIn ? "stand-in content" : "built-in English content");
  return list;
}

// The level built as GetLevelAt does, with the literal search in place of the fast one.
CrossGameLevel LiteralLevelAt(int ordinal, const std::unordered_set<std::u16string>& words) {
  const auto& level = Game::gameData.levels(ordinal - 1);
  CrossGameLevel out;
  out.index = ordinal - 1;
  out.letters = TextUtils::Utf8ToUtf16(level.letters());
  for (const auto& a : level.answers()) out.answers.push_back(TextUtils::Utf8ToUtf16(a));
  out.extraWords = FindExtraWordsLiteral(out.letters, words, out.answers);
  for (const auto& p : level.positions()) out.positions.emplace_back(p.posx(), p.posy(), p.dx(), p.dy());
  out.numX = level.numx();
  out.numY = level.numy();
  return out;
}

void BM_GetLevelAt(benchmark::State& state) {
  const auto& ordinals = Ordinals(state);
  if (ordinals.empty()) return;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Game::GetLevelAt(ordinals[i]));
    i = (i + 1) % ordinals.size();
  }
}
BENCHMARK(BM_GetLevelAt)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

void BM_GetLevelAtLiteral(benchmark::State& state) {
  const auto& ordinals = Ordinals(state);
  if (ordinals.empty()) return;
  const auto& words = TheWorld().wordSet;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LiteralLevelAt(ordinals[i], words));
    i = (i + 1) % ordinals.size();
  }
}
BENCHMARK(BM_GetLevelAtLiteral)->Arg(7)->Arg(9)->Unit(benchmark::kMicrosecond);

// Untrusted content: a level of many letters (here every letter of the alphabet and more)
// against the whole word set. The search is bounded by its letter and step limits.
void BM_ExtraWordsManyLetters(benchmark::State& state) {
  TheWorld();
  std::u16string letters;
  for (int i = 0; i < state.range(0); ++i) letters.push_back(static_cast<char16_t>(u'a' + (i * 7) % 26));
  bool truncated = false;
  size_t found = 0;
  for (auto _ : state) {
    auto words = FindExtraWords(letters, Game::extraWords, {}, &truncated);
    found = words.size();
    benchmark::DoNotOptimize(words);
  }
  state.counters["words"] = static_cast<double>(found);
  state.counters["truncated"] = truncated ? 1 : 0;
}
BENCHMARK(BM_ExtraWordsManyLetters)->Arg(30)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_ParseGameData(benchmark::State& state) {
  const std::string& bytes = TheWorld().bytes;
  for (auto _ : state) {
    DataStuff::GameData data;
    benchmark::DoNotOptimize(data.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseGameData)->Unit(benchmark::kMillisecond);

void BM_ReadGameData(benchmark::State& state) {
  const std::string& bytes = TheWorld().bytes;
  for (auto _ : state) benchmark::DoNotOptimize(Game::ReadGameData());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGameData)->Unit(benchmark::kMillisecond);

}  // namespace
