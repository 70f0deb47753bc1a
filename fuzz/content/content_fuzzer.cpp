// Arbitrary bytes as a downloaded GameData: parse, repair, then every catalogue lookup and
// GetLevelAt of every level. Nothing may crash, hang or read out of bounds.
#include <google/protobuf/stubs/logging.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/proto/GameData.pb.h"
#include "engine/core/log.h"

// Log output from the engine and from protobuf is switched off once before the first input, so a
// run over many broken messages stays quiet.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  eng::log::SetSink([](eng::log::Level, std::string_view) {});
  google::protobuf::SetLogHandler(nullptr);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace wf;
  DataStuff::GameData content;
  if (!content.ParseFromArray(data, static_cast<int>(size))) return 0;
  // The message is moved in, so from here on the content is read only through Game. Content that
  // is refused ends the run without a failure.
  if (!Game::UseGameData(std::move(content))) return 0;
  const int levels = Game::GetTotalLevelsOrdinal();
  const int chapters = Game::GetTotalChapters();
  for (int ordinal = 1; ordinal <= levels; ++ordinal) {
    int chapter = 0, level = 0;
    Game::GetLevelChapterAndLevel(ordinal, chapter, level);
    // Chapters and levels count from 1, and mapping the pair back must give the same ordinal. The
    // chapter is tested first, so the calls that take it never see one out of range.
    if (chapter < 1 || chapter > chapters || level < 1 || level > Game::GetLevelNumInChapters(chapter) ||
        Game::GetLevelOrdinal(chapter, level) != ordinal)
      __builtin_trap();
    const CrossGameLevel built = Game::GetLevelAt(ordinal);
    // The built index counts from 0 while ordinals count from 1: ordinal 1 has index 0 and is
    // compared with levels(0).
    if (built.index != ordinal - 1 || built.positions.size() != static_cast<size_t>(Game::gameData().levels(ordinal - 1).positions_size()))
      __builtin_trap();
    for (const auto& word : built.extraWords)
      if (word.size() < 2 || !Game::extraWords.Contains(word)) __builtin_trap();
  }
  // One past the last level, which is ordinal 1 when there are no levels, only has to return.
  Game::GetLevelAt(levels + 1);
  for (int chapter = 1; chapter <= chapters; ++chapter) {
    Game::GetLevelIndexesFromChapter(chapter);
    Game::GetCountryIndex(chapter);
    Game::GetChapterName(chapter);
  }
  // Countries count from 0, unlike the chapters above.
  for (int country = 0; country < Game::GetTotalCountries(); ++country) {
    Game::GetChapterIndexes(country);
    Game::GetLevelIndexes(country);
    Game::GetCountryName(country);
  }
  return 0;
}
