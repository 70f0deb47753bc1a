#pragma once
// The levels of one language: letters on the wheel, answers and their crossword.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/levelgen/crossword.h"
#include "tools/levelgen/words.h"

namespace wf::levelgen {

struct LevelSpec {
  std::u16string letters;               // wheel order
  std::vector<std::u16string> answers;  // board order
  std::vector<Placement> places;        // one per answer
  int numX = 0;
  int numY = 0;
  int crossings = 0;
  int cells = 0;
};

// The most levels one word may be an answer of, as a share of the levels: kept below the
// release check's 5 %, so that no filler word sits on every twentieth board.
constexpr double kMaxAnswerShare = 0.04;
// The first levels teach the game (WordData::gentleLevels, 100): their answers are among the
// most frequent words.
constexpr int kGentleRank = 1500;

// How many letters level `ordinal` (from 1) should have on its wheel.
int WheelSizeFor(int ordinal);
// How many answers to aim for, and the fewest a level of that wheel may have.
size_t TargetAnswers(int ordinal, int letters);
size_t MinAnswers(int letters);

// The wheel size of every level (index = ordinal - 1): the schedule above, shifted where a
// language has too few words of a length (`supply` = levels each size can give). The first
// kScheduledLevels keep the schedule (a size smaller where words lack).
constexpr int kScheduledLevels = 600;
std::vector<int> PlanWheelSizes(int count, const std::array<int, kMaxWordLength + 1>& supply);

// Whether one word is the other with an ending added (four letters or more in common).
bool SameWordFamily(std::u16string_view a, std::u16string_view b);

// The letters of a word sorted: two levels with the same key have the same letter set.
std::u16string LetterKey(std::u16string_view letters);

// Whether some answer can be read straight around the wheel (clockwise or back).
bool ReadsAroundWheel(std::u16string_view wheel, const std::vector<std::u16string>& answers);

// The daily puzzles: larger than the journey's level of the same period (day k beside level
// k + 1): a wider wheel, or as wide a wheel with more answers.
inline constexpr int kDailyMinLetters = 7;
inline constexpr size_t kDailyFewestAnswers = 8;
inline constexpr size_t kDailyMostAnswers = 14;
// Made-up wheels: the most common words of one letter fewer, each with one of the language's
// most used letters.
inline constexpr size_t kDailyBasesPerSize = 700;
inline constexpr size_t kDailyLetterChoices = 12;
struct DailySize {
  int letters = 8;
  size_t target = 12;
  size_t fewest = kDailyFewestAnswers;       // on a wheel of `letters`
  size_t fewestWider = kDailyFewestAnswers;  // on one letter more
};
DailySize DailySizeBeside(int journeyLetters, size_t journeyAnswers);
// Whether a daily of `letters` and `answers` is larger than a journey level of the other two.
inline bool LargerThan(size_t letters, size_t answers, size_t journeyLetters, size_t journeyAnswers) {
  return letters > journeyLetters || (letters == journeyLetters && answers > journeyAnswers);
}

struct DailyLevels {
  int count = 0;                  // how many to make
  std::vector<LevelSpec> levels;  // made: day k beside journey level k + 1 (or the last one)
};

// Up to `count` levels, easiest first; fewer when the words run out. Then, when `dailies` is
// given, up to dailies->count daily puzzles from the bases the journey left, by the same word
// rules. Deterministic; the journey is the same with or without the dailies.
std::vector<LevelSpec> GenerateLevels(const WordData& words, int count, std::uint32_t seed,
                                      DailyLevels* dailies = nullptr);

// Every dictionary word (2+ letters) that can be formed from the letters of some level,
// sorted. These become the extra words of the language.
std::vector<std::u16string> FormableWords(const WordData& words, const std::vector<LevelSpec>& levels);

}  // namespace wf::levelgen
