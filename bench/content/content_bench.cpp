// Reading the content and building levels, on the English and Arabic built-in content of the
// build (the assets folder next to the executable or $WF_ASSETS; Arabic has the largest word
// list). Without it, a stand-in content is made from the system word list so that the
// figures can still be compared.
//
// Pairs to compare in one run (lang 0 = en, 1 = ar):
//   BM_GetLevelAt/lang/letters  against  BM_GetLevelAtLiteral/lang/letters  (BM_FindExtraWords:
//                                the fast search alone, on the same levels)
//   BM_ReadGameData/lang        against  BM_ParseGameData/lang   (same bytes; the extra-word
//                                index is built at the first level: BM_ReadGameDataAndFirstLevel;
//                                ReadGameData parses onto an arena: BM_ParseGameDataOnArena)
// BM_IndexMemory/lang reports the extra-word index's bytes against its words' bytes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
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
  std::string code;   // language
  std::string bytes;  // the serialized content
  bool standIn = false;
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

std::filesystem::path BenchDir() {
  static const std::filesystem::path dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("wf-content-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(d);
    eng::Files::SetDataDir(d / "data");
    eng::Prefs::Open(d / "prefs.sqlite");
    return d;
  }();
  return dir;
}

// Makes `code` the content language and its content the current one (read once per switch).
World& TheWorld(const std::string& code) {
  static std::map<std::string, World> worlds;
  static std::string current;
  BenchDir();
  auto [it, fresh] = worlds.try_emplace(code);
  World& w = it->second;
  if (fresh) {
    w.code = code;
    if (auto bytes = eng::Resources::ReadBytes("game_data/" + code)) {
      w.bytes.assign(bytes->begin(), bytes->end());
    } else {
      // Without the built content: English words from the system list, under this code.
      w.standIn = true;
      w.bytes = MakeStandIn();
      const auto assets = BenchDir() / "assets";
      std::filesystem::create_directories(assets / "game_data");
      std::ofstream(assets / "game_data" / code, std::ios::binary) << w.bytes;
      eng::Resources::SetRoot(assets);
    }
  }
  if (current != code) {
    Game::SetContentLanguageOverride(code);
    Game::ReadGameData();
    current = code;
  }
  if (fresh) {
    for (auto& word : Game::extraWords.Words()) w.wordSet.insert(std::move(word));
    for (int ordinal = 1; ordinal <= Game::GetTotalLevelsOrdinal(); ++ordinal) {
      const size_t n = TextUtils::Utf8ToUtf16(Game::gameData().levels(ordinal - 1).letters()).size();
      if (n < 64) w.ordinalsByLetters[n].push_back(ordinal);
    }
  }
  return w;
}

const char* const kLanguages[] = {"en", "ar"};
const std::string& LanguageOf(const benchmark::State& state) {
  static const std::string codes[] = {kLanguages[0], kLanguages[1]};
  return codes[state.range(0)];
}

const std::vector<int>& Ordinals(benchmark::State& state) {
  World& w = TheWorld(LanguageOf(state));
  const auto& list = w.ordinalsByLetters[state.range(1)];
  if (list.empty()) state.SkipWithError("no level with that many letters");
  state.SetLabel(w.standIn ? "stand-in content" : w.code + " built-in content");
  return list;
}

// The level built as GetLevelAt does, with the literal search in place of the fast one.
CrossGameLevel LiteralLevelAt(int ordinal, const std::unordered_set<std::u16string>& words) {
  const auto& level = Game::gameData().levels(ordinal - 1);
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

// Args: language (0 en, 1 ar), letters. Arabic wheels stop at 8 letters.
void LevelArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lang", "letters"})->Args({0, 7})->Args({0, 9})->Args({1, 7})->Args({1, 8});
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
BENCHMARK(BM_GetLevelAt)->Apply(LevelArgs)->Unit(benchmark::kMicrosecond);

void BM_GetLevelAtLiteral(benchmark::State& state) {
  const auto& ordinals = Ordinals(state);
  if (ordinals.empty()) return;
  const auto& words = TheWorld(LanguageOf(state)).wordSet;
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(LiteralLevelAt(ordinals[i], words));
    i = (i + 1) % ordinals.size();
  }
}
BENCHMARK(BM_GetLevelAtLiteral)->Apply(LevelArgs)->Unit(benchmark::kMicrosecond);

// The extra-word search alone (what GetLevelAt adds to reading the level), on the same levels.
void BM_FindExtraWords(benchmark::State& state) {
  const auto& ordinals = Ordinals(state);
  if (ordinals.empty()) return;
  std::vector<CrossGameLevel> levels;
  for (int ordinal : ordinals) levels.push_back(Game::GetLevelAt(ordinal));
  size_t i = 0, found = 0;
  for (auto _ : state) {
    auto words = FindExtraWords(levels[i].letters, Game::extraWords, levels[i].answers);
    found += words.size();
    benchmark::DoNotOptimize(words);
    i = (i + 1) % levels.size();
  }
  state.counters["words_per_level"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindExtraWords)->Apply(LevelArgs)->Unit(benchmark::kMicrosecond);

// Untrusted content: a level of many letters (15, the most the letter-count search takes; then
// every letter of the alphabet and more) against the whole English word set. The search is
// bounded by its letter and step limits.
void BM_ExtraWordsManyLetters(benchmark::State& state) {
  TheWorld("en");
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
BENCHMARK(BM_ExtraWordsManyLetters)->Arg(15)->Arg(30)->Arg(64)->Unit(benchmark::kMillisecond);

void BM_ParseGameData(benchmark::State& state) {
  const std::string& bytes = TheWorld(LanguageOf(state)).bytes;
  for (auto _ : state) {
    DataStuff::GameData data;
    benchmark::DoNotOptimize(data.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseGameData)->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same parse onto an arena with the block sizes ReadGameData uses (what ReadGameData's own
// parse costs, without the file read and the repair).
void BM_ParseGameDataOnArena(benchmark::State& state) {
  const std::string& bytes = TheWorld(LanguageOf(state)).bytes;
  google::protobuf::ArenaOptions options;
  options.start_block_size = 64 << 10;
  options.max_block_size = 1 << 20;
  for (auto _ : state) {
    google::protobuf::Arena arena(options);
    auto* data = google::protobuf::Arena::CreateMessage<DataStuff::GameData>(&arena);
    benchmark::DoNotOptimize(data->ParseFromArray(bytes.data(), static_cast<int>(bytes.size())));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ParseGameDataOnArena)->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ReadGameData(benchmark::State& state) {
  const std::string& bytes = TheWorld(LanguageOf(state)).bytes;
  for (auto _ : state) benchmark::DoNotOptimize(Game::ReadGameData());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadGameData)->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What the first level costs after a read: ReadGameData, then the first GetLevelAt, which
// builds the extra-word index (compare with BM_ParseGameData too).
void BM_ReadGameDataAndFirstLevel(benchmark::State& state) {
  TheWorld(LanguageOf(state));
  for (auto _ : state) {
    Game::ReadGameData();
    benchmark::DoNotOptimize(Game::GetLevelAt(1));
  }
}
BENCHMARK(BM_ReadGameDataAndFirstLevel)->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The part of ReadGameData that is ours: the extra-word index of the content as read.
void BM_BuildExtraWordIndex(benchmark::State& state) {
  TheWorld(LanguageOf(state));
  for (auto _ : state) {
    Game::CreateAllExtras();
    benchmark::DoNotOptimize(Game::extraWords.size());
  }
  state.counters["words"] = static_cast<double>(Game::extraWords.size());
}
BENCHMARK(BM_BuildExtraWordIndex)->ArgName("lang")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The extra-word index's memory against the bytes of its words (UTF-8 as in the file, and
// UTF-16 as the game compares them); "previous_layout" is what the same words took in the
// earlier layout (sorted UTF-16 buffer, 8 bytes of span per word, 10 bytes per tree node).
void BM_IndexMemory(benchmark::State& state) {
  TheWorld(LanguageOf(state));
  // The set as a search leaves it (the content read again, then one level built); the tree
  // that the word list below asks for is counted on its own.
  Game::ReadGameData();
  Game::GetLevelAt(1);
  const ExtraWordSet& set = Game::extraWords;
  const double indexBytes = static_cast<double>(set.MemoryBytes());
  double utf8 = 0, utf16 = 0;
  for (const auto& w : set.Words()) {
    utf16 += 2.0 * static_cast<double>(w.size());
    utf8 += static_cast<double>(TextUtils::Utf16ToUtf8(w).size());
  }
  const double nodes = static_cast<double>(set.NodeCount());
  for (auto _ : state) benchmark::DoNotOptimize(set.MemoryBytes());
  state.counters["words"] = static_cast<double>(set.size());
  state.counters["nodes"] = nodes;
  state.counters["alphabet"] = static_cast<double>(set.Alphabet().size());
  state.counters["index_bytes"] = indexBytes;
  state.counters["with_tree_bytes"] = static_cast<double>(set.MemoryBytes());
  state.counters["word_bytes_utf8"] = utf8;
  state.counters["word_bytes_utf16"] = utf16;
  state.counters["per_utf8_byte"] = indexBytes / utf8;
  state.counters["previous_layout"] = utf16 + 8.0 * static_cast<double>(set.size()) + 10.0 * nodes;
}
BENCHMARK(BM_IndexMemory)->ArgName("lang")->Arg(0)->Arg(1)->Iterations(1);

}  // namespace
