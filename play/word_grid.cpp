/*
 * Derives each place from a running count, so items must be placed in reading order and FitHeight
 * called after the last.
 */
#include "play/word_grid.h"

#include <algorithm>
#include <cmath>

#include "content/languages.h"

namespace wf {

// The width is read once, here; a container narrower than one item still gets one column.
WordGrid::WordGrid(eng::ui::RectTransform* container, eng::Vec2 itemSize)
    : container_(container),
      itemSize_(itemSize),
      width_(container->rect().width),
      columns_(std::max(1, static_cast<int>(std::floor(width_ / itemSize.x)))),
      rtl_(LanguageUtils::IsRightToLeft()) {}

void WordGrid::Place(eng::GameObject* item) {
  const int col = count_ % columns_, line = count_ / columns_;
  // Width 1000 and items of 300 give 3 columns and x0 = -500 + 150 + 50 = -300.
  const float x0 = -width_ / 2 + itemSize_.x / 2 + (width_ - itemSize_.x * static_cast<float>(columns_)) / 2;
  const float x = x0 + itemSize_.x * static_cast<float>(rtl_ ? columns_ - 1 - col : col);
  auto* rt = eng::ui::RectOf(item);
  rt->SetAnchors({0.5f, 1}, {0.5f, 1});
  rt->SetPivot({0.5f, 1});
  rt->SetAnchoredPosition({x, -itemSize_.y * static_cast<float>(line)});
  ++count_;
}

void WordGrid::FitHeight() {
  // Rounds up: 7 items in 3 columns take 3 lines.
  const int lines = (count_ + columns_ - 1) / columns_;
  const eng::Vec2 size = container_->sizeDelta();
  if (container_->anchorMin().y == container_->anchorMax().y)
    container_->SetSizeDelta({size.x, std::max(itemSize_.y * static_cast<float>(lines), 1.f)});
}

}  // namespace wf
