#pragma once
// The board's rules for a level: what a level must be for the play screen to lay it out. The
// board checks each level it is given; a downloaded content copy is checked whole with the same
// rules before it is preferred to the built-in one.
#include <string>
#include <string_view>
#include <vector>

#include "content/game_level.h"
#include "content/proto/GameData.pb.h"

namespace wf {

// The largest grid the board shows: at most 20 cells a side and 400 cells in all. A board of
// 20 x 20 cells fills the play screen's board area (about 900 canvas units wide on the 1080-unit
// reference) with cells of 45 units, the smallest whose letter still reads on a phone; the
// content's levels stay far below it (about 11 x 8).
inline constexpr int kMaxGridSide = 20;
inline constexpr long long kMaxGridCells = 400;

// Why the board cannot lay out the level numbered `number` (1-based, for the message); empty
// when it can. The rules: some answers, letters on the wheel, a grid within the caps, one
// position per answer, every answer's letters stepping on inside the grid, and answers that
// agree where they cross.
std::string LevelBoardProblem(int number, const std::vector<std::u16string>& answers,
                              const std::vector<CrossPosition>& positions, int numX, int numY,
                              std::size_t letterCount);
std::string LevelBoardProblem(const CrossGameLevel& level);

// The most letters a wheel holds: its boxes (125 units on a circle of 280) stay apart and each
// keeps a selection radius a finger can hit up to ten; the content's wheels have at most nine.
inline constexpr std::size_t kMaxWheelLetters = 10;

// Why the player could never finish the level numbered `number` even on a board that lays it
// out; empty when every answer can be found. The rules: one to kMaxWheelLetters letters on the
// wheel, each answer spelt with the wheel's letters, no letter more often than the wheel has it
// (an answer in capitals on a wheel in small letters cannot be formed), and no answer twice (the
// second could never be found). The presentation scenes swap the wheel's letters, so the board
// itself does not ask this; content copies are checked with it.
std::string LevelPlayProblem(int number, const std::vector<std::u16string>& answers, std::u16string_view letters);

// The first level of a content copy that the board would refuse or that could not be finished,
// with why (empty when every level can be played).
std::string FirstUnplayableLevel(const DataStuff::GameData& data);

}  // namespace wf
