#pragma once
// The grid of a list of words in a container: as many columns of `itemSize` as fit the
// container's width, centred, filled from the start edge (the right in right-to-left
// languages), line after line from the top.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/layout.h"

namespace wf {

class WordGrid {
 public:
  WordGrid(eng::ui::RectTransform* container, eng::Vec2 itemSize);
  // Puts `item` in the next place.
  void Place(eng::GameObject* item);
  // A container not stretched vertically takes the height of the lines placed.
  void FitHeight();

 private:
  eng::ui::RectTransform* container_;
  eng::Vec2 itemSize_;
  float width_;
  int columns_;
  bool rtl_;
  int count_ = 0;
};

}  // namespace wf
