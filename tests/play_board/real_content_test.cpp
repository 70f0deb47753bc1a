// The built-in content of every language on the board: every level obeys the board's rules,
// and sample levels lay out inside the board and finish when their answers are formed.
#include <set>
#include <utility>

#include "content/game_init.h"
#include "engine/services/resources.h"
#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

// Each language code is both the test parameter and the name of its folder under game_data, so one
// body covers them all.
class BoardRealContent : public BoardTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BoardRealContent, EveryLevelLaysOutInsideTheBoardAndFinishes) {
  const std::string lang = GetParam();
  // GTEST_SKIP returns from the body, so a language without content never reaches Game::Init or
  // the level count check below.
  if (!eng::Resources::Exists("game_data/" + lang)) GTEST_SKIP() << "no built-in content in " << eng::Resources::Root();
  LanguageUtils::SetSelectedLanguage(lang);
  Game::Init();
  const int total = Game::GetTotalLevelsOrdinal();
  ASSERT_GT(total, 30);
  int broken = 0;
  for (int ordinal = 1; ordinal <= total; ++ordinal) {
    const std::string error = LayoutWords::CheckBoardRules(LevelState(Game::GetLevelAt(ordinal)));
    // The && counts a level only when it has an error, and the count goes on past the five that
    // are printed, so the check after the loop still fails on the full number.
    if (!error.empty() && ++broken <= 5) ADD_FAILURE() << lang << ": " << error;
  }
  EXPECT_EQ(broken, 0);

  const eng::ui::Rect area = eng::ui::RectOf(board_->gameObject())->rect();
  // With total above 30 these seven ordinals are distinct: 31 gives 1, 2, 3, 10, 15, 30 and 31.
  for (int ordinal : {1, 2, 3, total / 3, total / 2, total - 1, total}) {
    SCOPED_TRACE(ordinal);
    const CrossGameLevel level = Game::GetLevelAt(ordinal);
    Load(level);
    ASSERT_TRUE(board_->levelShown);
    // A set, because crossing answers share a cell: two three-letter words that cross once give
    // five positions, not six.
    std::set<std::pair<int, int>> positions;
    for (size_t i = 0; i < level.answers.size(); ++i)
      for (size_t j = 0; j < level.answers[i].size(); ++j) {
        const Pair p = Game::levelState.GetXYOfLetter(static_cast<int>(i), static_cast<int>(j));
        positions.insert({p.x, p.y});
      }
    EXPECT_EQ(board_->Cells().size(), positions.size());
    for (Cell* c : board_->Cells()) {
      const Vec2 at = c->myRectTransform->anchoredPosition();
      // Cells are square and placed by their centres, so half the width serves both axes.
      const float half = c->myRectTransform->size().x / 2;
      EXPECT_GE(at.x - half, area.x - 0.5f);
      EXPECT_LE(at.x + half, area.x + area.width + 0.5f);
      EXPECT_GE(at.y - half, area.y - 0.5f);
      EXPECT_LE(at.y + half, area.y + area.height + 0.5f);
    }
    for (const auto& a : level.answers) board_->CheckAnswer(a);
    EXPECT_TRUE(board_->GameFinished);
    // GameFinished is set before any frame runs, but the letters are checked only after a second
    // of frames.
    Seconds(1.f);
    for (Cell* c : board_->Cells()) EXPECT_TRUE(c->IsLetterShown());
    Seconds(1.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, BoardRealContent, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"));

}  // namespace
}  // namespace wf::board_test
