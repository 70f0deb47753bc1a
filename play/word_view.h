#pragma once
// The cells of one answer on the board, in letter order. Where two answers cross, both views
// hold the same cell.
#include <vector>

#include "engine/tween/tween.h"

namespace wf {

class Cell;
class LevelState;

class WordView {
 public:
  LevelState* levelState = nullptr;
  std::vector<Cell*> cells;
  int index = 0;  // index of the first answer equal to this word
  bool isVertical = false;

  // Total time of the pops before the compliment is asked for, whatever the length.
  static constexpr float kShowDuration = 0.5f;

  // Pops the cells one after another (cell k at k * 0.5 / n s) and asks the board for a
  // compliment 0.5 s after the start.
  eng::tween::SequencePtr ShowWordWithAnimation();
  // SetSprite on every cell.
  void setCells();
};

}  // namespace wf
