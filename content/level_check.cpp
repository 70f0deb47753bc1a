/*
 * Vets a level in two independent stages and reports the first problem as a message, an empty
 * string meaning none. The board stage walks each answer cell by cell over a scratch grid, so
 * answers that leave the grid or clash at a crossing come out. The play stage spends a copy of the
 * wheel's letters on each answer and looks for repeated answers. A whole content copy runs level
 * by level through both, the board stage first, and stops at the first message.
 */
#include "content/level_check.h"

#include <sstream>

#include "content/text_utils.h"

namespace wf {

// Later checks lean on earlier ones: the loop reads positions[i] without a test because the counts
// were compared, and the grid is sized only once both sides are known to be positive and capped.
std::string LevelBoardProblem(int number, const std::vector<std::u16string>& answers,
                              const std::vector<CrossPosition>& positions, int numX, int numY,
                              std::size_t letterCount) {
  std::ostringstream err;
  if (answers.empty()) {
    err << "level " << number << " has no answers";
    return err.str();
  }
  if (letterCount == 0) {
    err << "level " << number << " has no letters on its wheel";
    return err.str();
  }
  if (numX <= 0 || numY <= 0 || positions.size() != answers.size()) {
    err << "level " << number << " is not a crossword: grid " << numX << "x" << numY << ", " << positions.size()
        << " positions for " << answers.size() << " answers";
    return err.str();
  }
  // Refused before anything is allocated for it (content files, downloaded ones too).
  if (numX > kMaxGridSide || numY > kMaxGridSide || static_cast<long long>(numX) * numY > kMaxGridCells) {
    err << "level " << number << " has a grid of " << numX << "x" << numY << ", too large to show";
    return err.str();
  }
  // Zero marks a cell that no letter has reached yet.
  std::vector<char16_t> grid(static_cast<size_t>(numX) * static_cast<size_t>(numY), 0);
  for (size_t i = 0; i < answers.size(); ++i) {
    const std::u16string& word = answers[i];
    const CrossPosition& p = positions[i];
    // Right-to-left content steps with dx = -1; a word whose letters do not move on is no
    // crossword entry.
    const bool standing = p.dx == 0 && p.dy == 0 && word.size() > 1;
    if (word.empty() || standing) {
      err << "level " << number << " is not a crossword: answer " << i << " \"" << TextUtils::Utf16ToUtf8(word)
          << "\" steps (" << p.dx << ", " << p.dy << ")";
      return err.str();
    }
    for (size_t j = 0; j < word.size(); ++j) {
      // Worked out in 64 bits, since positions and steps may be any int and the range test must
      // see the true cell. With posX 5 and dx -1, a three-letter word takes x 5, 4 and 3.
      const long long x = static_cast<long long>(p.posX) + static_cast<long long>(j) * p.dx;
      const long long y = static_cast<long long>(p.posY) + static_cast<long long>(j) * p.dy;
      if (x < 0 || y < 0 || x >= numX || y >= numY) {
        err << "level " << number << ": letter " << j << " of answer " << i << " \"" << TextUtils::Utf16ToUtf8(word)
            << "\" lies at (" << x << ", " << y << "), outside the " << numX << "x" << numY << " grid";
        return err.str();
      }
      // Cells are stored row by row: in a grid 11 wide, (3, 2) is slot 2 * 11 + 3 = 25.
      char16_t& slot = grid[static_cast<size_t>(y) * static_cast<size_t>(numX) + static_cast<size_t>(x)];
      if (slot != 0 && slot != word[j]) {
        err << "level " << number << ": answers disagree at (" << x << ", " << y << "): \""
            << TextUtils::Utf16ToUtf8(std::u16string(1, slot)) << "\" and \""
            << TextUtils::Utf16ToUtf8(std::u16string(1, word[j])) << "\" of \"" << TextUtils::Utf16ToUtf8(word) << "\"";
        return err.str();
      }
      slot = word[j];
    }
  }
  return {};
}

std::string LevelBoardProblem(const CrossGameLevel& level) {
  // level.index counts from 0, the number in the message from 1.
  return LevelBoardProblem(level.index + 1, level.answers, level.positions, level.numX, level.numY,
                           level.letters.size());
}

std::string LevelPlayProblem(int number, const std::vector<std::u16string>& answers, std::u16string_view letters) {
  std::ostringstream err;
  if (letters.empty()) {
    err << "level " << number << " has no letters on its wheel";
    return err.str();
  }
  if (letters.size() > kMaxWheelLetters) {
    err << "level " << number << " has " << letters.size() << " letters on its wheel, more than the "
        << kMaxWheelLetters << " a wheel holds";
    return err.str();
  }
  for (size_t i = 0; i < answers.size(); ++i) {
    // Each letter box is used once in a word.
    std::u16string left(letters);
    // Each answer spends its own copy, so answers do not compete for letters. On the wheel "aet",
    // "tea" uses up the copy, while "teat" fails at its second t.
    for (char16_t ch : answers[i]) {
      const size_t at = left.find(ch);
      if (at == std::u16string::npos) {
        err << "level " << number << ": answer " << i << " \"" << TextUtils::Utf16ToUtf8(answers[i]) << "\" needs \""
            << TextUtils::Utf16ToUtf8(std::u16string_view(&ch, 1)) << "\" more often than the wheel \""
            << TextUtils::Utf16ToUtf8(letters) << "\" has it";
        return err.str();
      }
      left.erase(at, 1);
    }
    // Comparing with earlier answers only names the pair with the lower index first.
    for (size_t j = 0; j < i; ++j) {
      if (answers[j] == answers[i]) {
        err << "level " << number << ": answer \"" << TextUtils::Utf16ToUtf8(answers[i]) << "\" stands twice (" << j
            << " and " << i << "); the second could never be found";
        return err.str();
      }
    }
  }
  return {};
}

std::string FirstUnplayableLevel(const DataStuff::GameData& data) {
  std::vector<std::u16string> answers;
  std::vector<CrossPosition> positions;
  for (int i = 0; i < data.levels_size(); ++i) {
    const auto& level = data.levels(i);
    answers.clear();
    positions.clear();
    for (const auto& a : level.answers()) answers.push_back(TextUtils::Utf8ToUtf16(a));
    for (const auto& p : level.positions()) positions.emplace_back(p.posx(), p.posy(), p.dx(), p.dy());
    // Converted before counting, so letters.size() is in UTF-16 units and not UTF-8 bytes: a
    // Cyrillic letter counts as 1 rather than 2.
    const std::u16string letters = TextUtils::Utf8ToUtf16(level.letters());
    std::string problem = LevelBoardProblem(i + 1, answers, positions, level.numx(), level.numy(), letters.size());
    // Asked only when the board accepts the level, so a board problem is the one reported.
    if (problem.empty()) problem = LevelPlayProblem(i + 1, answers, letters);
    if (!problem.empty()) return problem;
  }
  return {};
}

}  // namespace wf
