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

// How many letters level `ordinal` (from 1) should have on its wheel.
int WheelSizeFor(int ordinal);
// How many answers to aim for, and the fewest a level of that wheel may have.
size_t TargetAnswers(int ordinal, int letters);
size_t MinAnswers(int letters);

// The wheel size of every level (index = ordinal - 1): the schedule above, shifted where a
// language has too few words of a length (`supply` = levels each size can give).
std::vector<int> PlanWheelSizes(int count, const std::array<int, kMaxWordLength + 1>& supply);

// Whether one word is the other with an ending added (four letters or more in common).
bool SameWordFamily(std::u16string_view a, std::u16string_view b);

// The letters of a word sorted: two levels with the same key have the same letter set.
std::u16string LetterKey(std::u16string_view letters);

// Whether some answer can be read straight around the wheel (clockwise or back).
bool ReadsAroundWheel(std::u16string_view wheel, const std::vector<std::u16string>& answers);

// Up to `count` levels, easiest first; fewer when the words run out. Deterministic.
std::vector<LevelSpec> GenerateLevels(const WordData& words, int count, std::uint32_t seed);

// Every dictionary word (2+ letters) that can be formed from the letters of some level,
// sorted. These become the extra words of the language.
std::vector<std::u16string> FormableWords(const WordData& words, const std::vector<LevelSpec>& levels);

}  // namespace wf::levelgen
