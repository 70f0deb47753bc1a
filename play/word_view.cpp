/*
 * Plays a word's cells as one timed sequence that ends by asking the board for a compliment, and
 * refreshes their sprites.
 */
#include "play/word_view.h"

#include "play/cell.h"
#include "play/layout_words.h"

namespace wf {

namespace tw = eng::tween;

eng::tween::SequencePtr WordView::ShowWordWithAnimation() {
  auto seq = tw::Sequence::Create();
  const float gap = cells.empty() ? kShowDuration : kShowDuration / static_cast<float>(cells.size());
  for (Cell* cell : cells) {
    eng::Handle<Cell> h(cell);
    // A handle, so that a cell gone before its turn is skipped.
    seq->AppendCallback([h] {
      if (Cell* c = h.get()) c->Animate();
    });
    seq->AppendInterval(gap);
  }
  // An empty word still waits the full 0.5 s.
  if (cells.empty()) seq->AppendInterval(gap);
  if (LayoutWords* board = LayoutWords::instance) seq->SetLink(board->gameObject());
  seq->OnComplete([] {
    if (LayoutWords* board = LayoutWords::instance) board->ShowCompliment();
  });
  return seq;
}

void WordView::setCells() {
  for (Cell* cell : cells)
    if (cell) cell->SetSprite();
}

}  // namespace wf
