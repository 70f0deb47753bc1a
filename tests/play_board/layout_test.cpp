#include <cmath>

#include "play/move_anims.h"
#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

TEST(BoardGrid, FitsTheLimitingSideAndCentresTheOther) {
  struct Case {
    const char* what;
    float w, h;
    int nx, ny;
    float size;
  };
  const Case cases[] = {
      {"wide and flat: width limits", 1000, 400, 10, 2, 1000 / (0.8f * 10 + 0.2f)},
      {"tall and narrow: height limits", 400, 1000, 2, 10, 1000 / (0.8f * 10 + 0.2f)},
      {"one column: the width term is W", 300, 2000, 1, 5, 300},
      {"one column, height limits", 500, 1000, 1, 5, 1000 / (0.8f * 5 + 0.2f)},
      {"one row", 2000, 300, 5, 1, 300},
      {"square", 900, 900, 3, 3, 900 / 2.6f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto g = LayoutWords::ComputeGrid(c.w, c.h, c.nx, c.ny);
    EXPECT_NEAR(g.size, c.size, 1e-3);
    EXPECT_NEAR(g.step, 0.8f * c.size, 1e-3);
    // Centred on the pivot: the first and last centres are symmetric.
    EXPECT_NEAR(g.x0 + g.step * (c.nx - 1), -g.x0, 1e-3);
    EXPECT_NEAR(g.y0 - g.step * (c.ny - 1), -g.y0, 1e-3);
    if (c.nx == 1) {
      EXPECT_EQ(g.x0, 0);
    }
    if (c.ny == 1) {
      EXPECT_EQ(g.y0, 0);
    }
    // The whole grid never leaves the board, and fills it along one side.
    const float spanX = g.size + g.step * (c.nx - 1), spanY = g.size + g.step * (c.ny - 1);
    EXPECT_LE(spanX, c.w + 1e-2);
    EXPECT_LE(spanY, c.h + 1e-2);
    EXPECT_TRUE(std::abs(spanX - c.w) < 1e-2 || std::abs(spanY - c.h) < 1e-2);
  }
}

using BoardLayout = BoardTest;

TEST_F(BoardLayout, CrossingAnswersShareOneCellPlacedOnTheGrid) {
  Load(CatLevel());
  ASSERT_TRUE(board_->levelShown);
  ASSERT_EQ(board_->wordViews.size(), 3u);
  EXPECT_EQ(LetterChildren(), 7);
  const auto& v = board_->wordViews;
  EXPECT_EQ(v[0].cells[0], v[1].cells[0]) << "C of CAT is C of COW";
  EXPECT_EQ(v[0].cells[2], v[2].cells[0]) << "T of CAT is T of TOE";
  EXPECT_NE(v[0].cells[1], v[1].cells[1]);
  EXPECT_FALSE(v[0].isVertical);
  EXPECT_TRUE(v[1].isVertical);
  // A crossing cell keeps the indexes of the last word laid through it.
  EXPECT_EQ(v[0].cells[0]->wordIndex, 1);
  EXPECT_EQ(v[0].cells[0]->letterIndex, 0);
  EXPECT_EQ(v[0].cells[2]->wordIndex, 2);

  const auto g = LayoutWords::ComputeGrid(900, 700, 3, 3);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      Cell* cell = v[i].cells[j];
      const Pair xy = Game::levelState.GetXYOfLetter(i, j);
      auto* rt = cell->myRectTransform;
      EXPECT_NEAR(rt->anchoredPosition().x, g.x0 + g.step * xy.x, 1e-3);
      EXPECT_NEAR(rt->anchoredPosition().y, g.y0 - g.step * xy.y, 1e-3);
      EXPECT_NEAR(rt->size().x, g.size, 1e-3);
      EXPECT_EQ(cell->gameObject()->parent(), board_->gameObject());
      EXPECT_FALSE(cell->IsLetterShown());
      EXPECT_FALSE(cell->what->gameObject()->activeSelf());
    }
}

TEST_F(BoardLayout, RightToLeftAnswersRunLeftwards) {
  // Arabic content lays its across answers from the right: dx = -1.
  Load(Level(0, {u"abc", u"cd"}, {{2, 0, -1, 0}, {0, 0, 0, 1}}, {}, 3, 2));
  ASSERT_TRUE(board_->levelShown);
  const auto& v = board_->wordViews;
  EXPECT_GT(v[0].cells[0]->myRectTransform->anchoredPosition().x, v[0].cells[2]->myRectTransform->anchoredPosition().x);
  EXPECT_EQ(v[0].cells[2], v[1].cells[0]) << "the last letter of ABC is the first of CD";
  EXPECT_FALSE(v[0].isVertical);
  EXPECT_EQ(LetterChildren(), 4);
}

TEST_F(BoardLayout, LayingOutAgainLeavesOneSetOfCells) {
  Load(CatLevel());
  Load(CatLevel());
  Frames(1);
  EXPECT_EQ(LetterChildren(), 7);
  EXPECT_EQ(board_->gameObject()->childCount(), 7);
  // A level of another shape replaces them too.
  Load(Level(1, {u"ab", u"bc"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}, {}, 2, 2));
  Frames(1);
  EXPECT_EQ(board_->gameObject()->childCount(), 3);
}

TEST_F(BoardLayout, AResumedLevelShowsItsSavedLettersInUpperCase) {
  CrossGameLevel level = CatLevel();
  Game::currentLevelOrdinal = 1;
  LevelState s(level);
  s.FoundAnswer(2);       // TOE (shows CAT's T)
  s.RevealLetter(1, 1);   // the O of COW by a hint
  Game::SaveLevelState(s);
  Load(level, /*restoreSaved=*/true);
  const auto& v = board_->wordViews;
  EXPECT_TRUE(v[2].cells[0]->IsLetterShown());
  EXPECT_TRUE(v[2].cells[2]->IsLetterShown());
  EXPECT_TRUE(v[0].cells[2]->IsLetterShown());
  EXPECT_TRUE(v[1].cells[1]->IsLetterShown());
  EXPECT_FALSE(v[1].cells[0]->IsLetterShown());
  EXPECT_FALSE(v[1].cells[2]->IsLetterShown());
  EXPECT_EQ(v[1].cells[1]->charText->text, "O");
  EXPECT_EQ(v[2].cells[2]->charText->text, "E");
  EXPECT_EQ(v[1].cells[1]->gameObject()->transform().localScale, Vec3(1, 1, 1)) << "no pop on resume";
}

TEST_F(BoardLayout, TurkishCellsUseTheDottedCapitalI) {
  LanguageUtils::SetDeviceLanguageSource([] { return std::string("Turkish"); });
  CrossGameLevel level = Level(0, {u"il"}, {{0, 0, 1, 0}}, {}, 2, 1);
  Load(level);
  Game::levelState.FoundAnswer(0);
  board_->wordViews[0].setCells();
  EXPECT_EQ(board_->wordViews[0].cells[0]->charText->text, "\u0130");
  EXPECT_EQ(board_->wordViews[0].cells[1]->charText->text, "L");
}

// Content that breaks the board's rules stops the layout with an error and shows nothing.
TEST_F(BoardLayout, ContentThatBreaksTheRulesIsNotShownAndSkipped) {
  struct Case {
    const char* what;
    CrossGameLevel level;
    const char* logged;
  };
  CrossGameLevel noPositions = CatLevel();
  noPositions.positions.clear();
  CrossGameLevel noGrid = CatLevel();
  noGrid.numX = 0;
  CrossGameLevel noLetters = CatLevel();
  noLetters.letters.clear();
  CrossGameLevel wideGrid = CatLevel();
  wideGrid.numX = 21;  // one past the largest side a phone board shows
  CrossGameLevel hugeGrid = CatLevel();
  hugeGrid.numX = 2000000000;
  hugeGrid.numY = 2000000000;
  const Case cases[] = {
      {"a letter outside the grid", Level(0, {u"cat", u"cow"}, {{0, 0, 1, 0}, {0, 1, 0, 1}}, {}, 3, 3), "outside the 3x3 grid"},
      {"a start outside the grid", Level(0, {u"cat"}, {{-1, 0, 1, 0}}, {}, 3, 3), "outside the 3x3 grid"},
      {"answers that disagree at a crossing", Level(0, {u"cat", u"dog"}, {{0, 0, 1, 0}, {0, 0, 0, 1}}, {}, 3, 3),
       "answers disagree at (0, 0)"},
      {"no crossword positions", noPositions, "is not a crossword"},
      {"no grid", noGrid, "is not a crossword"},
      {"a grid no board could show", hugeGrid, "too large to show"},
      {"a leftward answer running off the grid", Level(0, {u"cat"}, {{1, 0, -1, 0}}, {}, 3, 3), "lies at (-1, 0)"},
      {"a standing step", Level(0, {u"cat"}, {{0, 0, 0, 0}}, {}, 3, 3), "is not a crossword"},
      {"no answers", Level(0, {}, {}, {}, 3, 3), "has no answers"},
      {"no letters on the wheel", noLetters, "no letters on its wheel"},
      {"a grid wider than a phone board", wideGrid, "too large to show"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game::SetUnlockedLevelOrdinal(1);
    Load(CatLevel());  // a good level first: its cells must go
    ASSERT_EQ(LetterChildren(), 7);
    eng::log::Capture log;
    Load(c.level);
    EXPECT_FALSE(board_->levelShown);
    EXPECT_EQ(LetterChildren(), 0);
    EXPECT_TRUE(board_->wordViews.empty());
    EXPECT_TRUE(log.Contains("error: The board cannot lay out")) << log.Text();
    EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    // Nothing can be played or paid on the level that is not shown.
    const int balance = CurrencyController::GetBalance();
    board_->CheckAnswer(u"cat");
    board_->ShowHint();
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_FALSE(board_->GameFinished);
    // The player goes on to the next level, which stays open.
    Frames(2);
    EXPECT_TRUE(log.Contains("Level 1 cannot be shown; going on to level 2")) << log.Text();
    EXPECT_EQ(Game::currentLevelOrdinal, 2);
    EXPECT_TRUE(board_->levelShown);
    EXPECT_GE(Game::GetUnlockedLevelOrdinal(), 2);
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
  }
}

TEST(Shake, SwingsTwiceAndComesBack) {
  // sin(t / time * pi * cycle * 2) * size
  struct Case {
    float t, expected;
  } cases[] = {{0, 0}, {0.0375f, 10}, {0.075f, 0}, {0.1125f, -10}, {0.1875f, 10}, {0.3f, 0}};
  for (auto c : cases) EXPECT_NEAR(MoveAnims::Offset(c.t, 2, 0.3f, 10), c.expected, 1e-3) << c.t;
}

TEST_F(BoardLayout, ShakesMoveAlongTheirAxisAndRestoreThePosition) {
  GameObject* a = GameObject::Create("a", canvas_);
  GameObject* b = GameObject::Create("b", canvas_);
  a->transform().localPosition = Vec3(5, 7, 0);
  b->transform().localPosition = Vec3(5, 7, 0);
  board_->StartRoutine(MoveAnims::tilting(a, 2, 0.3f, 10));
  board_->StartRoutine(MoveAnims::VerticalTilting(b, 2, 0.3f, 10));
  float maxX = 0, maxY = 0;
  for (int i = 0; i < 12; ++i) {
    Frames(1);
    EXPECT_EQ(a->transform().localPosition.y, 7);
    EXPECT_EQ(b->transform().localPosition.x, 5);
    maxX = std::max(maxX, std::abs(a->transform().localPosition.x - 5));
    maxY = std::max(maxY, std::abs(b->transform().localPosition.y - 7));
  }
  EXPECT_GT(maxX, 8);
  EXPECT_LE(maxX, 10 + 1e-3);
  EXPECT_GT(maxY, 8);
  Frames(20);
  EXPECT_EQ(a->transform().localPosition, Vec3(5, 7, 0));
  EXPECT_EQ(b->transform().localPosition, Vec3(5, 7, 0));
  // A shake that starts while another one still swings the target comes back to the same
  // resting place, not to where the first one had pushed it.
  board_->StartRoutine(MoveAnims::tilting(a, 2, 0.3f, 10));
  Frames(3);
  ASSERT_NE(a->transform().localPosition.x, 5);
  board_->StartRoutine(MoveAnims::tilting(a, 2, 0.3f, 10));
  board_->StartRoutine(MoveAnims::VerticalTilting(a, 2, 0.3f, 10));
  Frames(40);
  EXPECT_EQ(a->transform().localPosition, Vec3(5, 7, 0));
  // A shake started later on, from a new place, rests there.
  a->transform().localPosition = Vec3(1, 2, 0);
  board_->StartRoutine(MoveAnims::VerticalTilting(a, 2, 0.3f, 10));
  Frames(40);
  EXPECT_EQ(a->transform().localPosition, Vec3(1, 2, 0));
  // A target destroyed in the middle is left alone: its shake ends at once, while a shake of
  // another target started with it runs on and rests where it began.
  b->transform().localPosition = Vec3(5, 7, 0);
  const eng::RoutineId onA = board_->StartRoutine(MoveAnims::tilting(a, 2, 0.3f, 10));
  const eng::RoutineId onB = board_->StartRoutine(MoveAnims::tilting(b, 2, 0.3f, 10));
  Frames(3);
  eng::Destroy(a);
  Frames(2);
  EXPECT_FALSE(board_->IsRoutineRunning(onA)) << "the shake of a destroyed target stops";
  EXPECT_TRUE(board_->IsRoutineRunning(onB));
  EXPECT_NE(b->transform().localPosition.x, 5) << "the other one still swings";
  Frames(30);
  EXPECT_FALSE(board_->IsRoutineRunning(onB));
  EXPECT_EQ(b->transform().localPosition, Vec3(5, 7, 0));
}

}  // namespace
}  // namespace wf::board_test
