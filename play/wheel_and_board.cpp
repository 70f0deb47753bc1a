/*
 * Fills the callback slots of the wheel and the board with lambdas that look their target up
 * through a handle on every call, so neither side owns the other.
 */
#include "play/wheel_and_board.h"

#include <string>
#include <vector>

#include "play/layout_words.h"
#include "play/letter.h"
#include "play/pan.h"

namespace wf {

void JoinWheelAndBoard(Pan& wheel, LayoutWords& board) {
  eng::Handle<LayoutWords> toBoard(&board);
  // A board that is gone counts as not finished.
  wheel.links.levelFinished = [toBoard] { return toBoard && toBoard->GameFinished; };
  wheel.links.dragBegan = [toBoard] {
    if (LayoutWords* b = toBoard.get()) b->OnOperationBegan();
  };
  wheel.links.dragEnded = [toBoard] {
    if (LayoutWords* b = toBoard.get()) b->OnOperationEnded();
  };
  wheel.links.submit = [toBoard](const std::u16string& word) {
    if (LayoutWords* b = toBoard.get()) b->CheckAnswer(word);
  };
  eng::Handle<Pan> toWheel(&wheel);
  board.links.wheelLetters = [toWheel] {
    std::vector<eng::GameObject*> out;
    // Without a wheel the list stays empty, and null letters are left out.
    if (Pan* w = toWheel.get())
      for (Letter* l : w->letters)
        if (l) out.push_back(l->gameObject());
    return out;
  };
}

}  // namespace wf
