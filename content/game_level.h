#pragma once
// The playable level: a copy of one level of the content with its extra words, built by
// Game::GetLevelAt. Letters, answers and extra words are UTF-16; every code unit is a letter.
#include <optional>
#include <string>
#include <vector>

#include "content/word_list.h"

namespace wf {

enum class LevelType { NormalType = 0, CrossType = 1 };

// Where an answer lies on the board: the cell of its first letter and the step to the next.
struct CrossPosition {
  int posX = 0;
  int posY = 0;
  int dx = 0;
  int dy = 0;
  CrossPosition() = default;
  CrossPosition(int posX_, int posY_, int dx_, int dy_) : posX(posX_), posY(posY_), dx(dx_), dy(dy_) {}
  bool operator==(const CrossPosition&) const = default;
};

struct GameLevel {
  int index = 0;  // level ordinal - 1
  std::u16string letters;
  std::vector<std::u16string> answers;
  // In discovery order: the index order of the level state's extra-word flags.
  WordList extraWords;
  // A daily puzzle: its calendar day (days since 1970-01-01; index is then -1). None for a
  // level of the journey.
  std::optional<int> dailyDay;
};

struct CrossGameLevel : GameLevel {
  std::vector<CrossPosition> positions;  // one per answer
  int numX = 0;
  int numY = 0;
};

}  // namespace wf
