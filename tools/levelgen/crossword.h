#pragma once
// Lays a level's answers out as a small connected crossword.
//
// Rules of a layout: every answer runs across or down; where two answers share a cell they
// carry the same letter there; every letter cell that belongs to one answer only has no
// neighbour across its direction (no two parallel answers side by side, so every run of
// letters on the board is exactly one answer); the cells just before and after an answer
// are empty (no two answers on one line touch end to end); every answer after the first
// crosses one already laid, so the whole board is connected.
#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace wf::levelgen {

// Random numbers drawn the same way with every standard library (the engine is fixed by the
// standard, the distributions are not), so the content does not depend on the toolchain.
inline double UnitRandom(std::mt19937& rng) { return static_cast<double>(rng() >> 8) / 16777216.0; }
template <class It>
void ShuffleSame(It first, It last, std::mt19937& rng) {
  for (auto n = last - first; n > 1; --n)
    std::iter_swap(first + (n - 1), first + static_cast<decltype(n)>(rng() % static_cast<std::uint32_t>(n)));
}

struct Placement {
  int x = 0;
  int y = 0;
  bool vertical = false;
};

struct Crossword {
  std::vector<std::u16string> words;  // in the order they were laid
  std::vector<Placement> places;      // one per word, grid from (0, 0)
  int numX = 0;
  int numY = 0;
  int crossings = 0;   // cells shared by two answers
  int cells = 0;       // letter cells
  double Span() const;  // size of the board needed (lower: bigger cells); see crossword.cpp
  double Fill() const { return numX > 0 && numY > 0 ? static_cast<double>(cells) / (numX * numY) : 0.0; }
};

struct CrosswordLimits {
  int maxX = 10;
  int maxY = 8;
};

// Tries `attempts` orders of the candidates (the first candidate is always laid first, across)
// and returns the best layout of at most `target` words. Deterministic for a given rng state.
Crossword BuildCrossword(const std::vector<std::u16string>& candidates, size_t target,
                         const CrosswordLimits& limits, std::mt19937& rng, int attempts);

// Checks a layout against the rules above; returns an empty string when it is sound, else
// what is wrong. Used by the tests and by the builder before it writes a level.
std::string CheckCrossword(const std::vector<std::u16string>& words,
                           const std::vector<Placement>& places, int numX, int numY);

// The board as text: one line per row, '.' for an empty cell.
std::string RenderCrossword(const std::vector<std::u16string>& words,
                            const std::vector<Placement>& places, int numX, int numY);

}  // namespace wf::levelgen
