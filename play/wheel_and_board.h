#pragma once
// Joins the wheel and the board of one play screen: the wheel hands the board the words its
// drags form and tells it when a drag begins and ends, and starts no drag once the board's
// level is solved; the board bursts the wheel's letter boxes when it is. Both hold handles: a
// piece that goes away leaves the other unjoined, never dangling.
namespace wf {

class LayoutWords;
class Pan;

void JoinWheelAndBoard(Pan& wheel, LayoutWords& board);

}  // namespace wf
