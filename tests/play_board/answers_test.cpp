/*
 * Drives the crossword board through whole frames of play and checks what the player and the
 * preference store end up with. Released words go in through CheckAnswer and hints through
 * ShowHint; the tests then read the global Game state, the stored copy, the last sound, the tips
 * and the cell transforms. Checks made straight after a call cover what happens at once, while
 * those after Frames, Seconds or SecondsUntil cover the animations. Load must come before a word
 * or hint, because it sets the global level state and lays out the board. The three suites are
 * aliases of one fixture.
 */
#include <cmath>

#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

using Answers = BoardTest;

TEST_F(Answers, ANewAnswerIsSavedAtOncePopsItsCellsThenAsksForACompliment) {
  CrossGameLevel level = CatLevel();
  Load(level);
  board_->CheckAnswer(u"cat");
  EXPECT_TRUE(Stored(level).IsSolved(0)) << "saved before the animations";
  // CAT's T and TOE's first letter are the same cell at (2,0), so solving word 0 must also mark
  // letter 0 of word 2 in the stored state.
  EXPECT_TRUE(Stored(level).shownLetters[2][0]) << "with the crossing T of TOE";
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_1");
  // No frame has run yet, so a compliment counted here would have been created inside CheckAnswer
  // instead of after the pops.
  EXPECT_EQ(TotalCompliments(), 0);
  Frames(1);
  const auto& cells = board_->wordViews[0].cells;
  EXPECT_TRUE(cells[0]->isAnimating);
  EXPECT_TRUE(cells[0]->IsLetterShown());
  // The cells pop one after another, and the compliment comes once the last one has.
  ASSERT_GE(SecondsUntil([&] { return cells.back()->isAnimating; }), 0);
  EXPECT_EQ(TotalCompliments(), 0);
  // SecondsUntil tests its condition before stepping and returns -1 on timeout. Zero is therefore
  // a valid result, and comparing with >= 0 fails on the timeout alone.
  ASSERT_GE(SecondsUntil([&] { return TotalCompliments() > 0; }), 0);
  EXPECT_EQ(TotalCompliments(), 1);
  EXPECT_EQ(Shown()[0], 1) << "the first answer earns Yes";
  ASSERT_GE(SecondsUntil([&] { return !cells.back()->isAnimating; }), 0);
  for (Cell* c : cells) {
    EXPECT_FALSE(c->isAnimating);
    EXPECT_TRUE(c->IsLetterShown());
    EXPECT_NEAR(c->gameObject()->transform().localScale.x, 1, 1e-4);
  }
  // COW shares just its C with CAT. Its O must stay hidden, or finding one word would give away
  // another.
  EXPECT_FALSE(board_->wordViews[1].cells[1]->IsLetterShown());
  // The second answer plays the next clip of the scale.
  board_->CheckAnswer(u"cow");
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_2");
}

TEST_F(Answers, TheWordPopTakesAsLongWhateverItsLength) {
  // The words lie on rows 0 and 2 with an empty row between, so they share no cell and each pop is
  // timed on its own.
  CrossGameLevel level = Level(0, {u"cat", u"elephant"}, {{0, 0, 1, 0}, {0, 2, 1, 0}}, {}, 8, 3);
  float took[2] = {};
  int k = 0;
  for (const char16_t* word : {u"cat", u"elephant"}) {
    SCOPED_TRACE(std::string(word[0] == u'c' ? "cat" : "elephant"));
    Load(level);
    // The count of compliments in a row survives Load, because the board object stays the same.
    // Clearing it gives both words the same start, so neither compliment is skipped.
    board_->consecutiveComplementShown = 0;
    const int before = TotalCompliments();
    board_->CheckAnswer(word);
    // The compliment follows the last cell's pop, so the time until a new one appears measures the
    // whole word.
    took[k++] = SecondsUntil([&] { return TotalCompliments() > before; });
  }
  // Rejects both a timeout (-1) and a compliment that came with no frame in between; otherwise two
  // timeouts would compare as equal.
  ASSERT_GT(took[0], 0);
  // Times are whole frames, so the two may differ by one through rounding. One and a half frames,
  // 0.025 s, allows that and fails at two.
  EXPECT_NEAR(took[1], took[0], 1.5f * kDt) << "eight letters pop in the time of three";
}

TEST_F(Answers, ACrossingCellPopsOnceWhenBothItsWordsAreFound) {
  Load(CatLevel());
  board_->CheckAnswer(u"cat");
  Frames(2);
  // The C at (0,0) belongs to both CAT and COW. Two frames in, its pop from CAT is still running
  // when COW asks for another.
  Cell* shared = board_->wordViews[0].cells[0];
  ASSERT_TRUE(shared->isAnimating);
  // Keeps the handle of the running pop, so that a restart shows up as a different tween even if
  // the scale looks much the same.
  auto pop = shared->tweener;
  board_->CheckAnswer(u"cow");
  Frames(2);
  EXPECT_EQ(shared->tweener, pop) << "a second pop while the first runs is ignored";
  Seconds(1.5f);
  // Had a second pop begun from a half-swollen cell, the scale could settle away from 1.
  EXPECT_NEAR(shared->gameObject()->transform().localScale.x, 1, 1e-4);
}

TEST_F(Answers, TheSameAnswerAgainIsTippedAndShownAlongTheWord) {
  Load(CatLevel());
  board_->CheckAnswer(u"cat");
  board_->CheckAnswer(u"cow");
  // The first pops must be over before the rest position and scale are read, or the later
  // comparisons would start from a moving cell.
  Seconds(1.5f);
  struct Case {
    const char16_t* word;
    int index;
    bool vertical;
  } cases[] = {{u"cat", 0, false}, {u"cow", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const int effects = eng::Sound::EffectsPlayed();
    const int tips = TipController::TipCount();
    // The middle letters, A of CAT and O of COW, belong to one word each, so nothing but the
    // repeated word moves them.
    Cell* cell = board_->wordViews[c.index].cells[1];
    const Vec3 rest = cell->gameObject()->transform().localPosition;
    board_->CheckAnswer(c.word);
    EXPECT_EQ(TipController::TipCount(), tips + 1);
    EXPECT_EQ(TipController::LastTip(), "You already found this word");
    // Peaks over twenty frames, a third of a second. One sample could catch the shake as it passes
    // through its rest position.
    float along = 0, across = 0, swell = 1;
    for (int i = 0; i < 20; ++i) {
      Frames(1);
      const Vec3 p = cell->gameObject()->transform().localPosition;
      along = std::max(along, std::abs(c.vertical ? p.y - rest.y : p.x - rest.x));
      across = std::max(across, std::abs(c.vertical ? p.x - rest.x : p.y - rest.y));
      swell = std::max(swell, cell->gameObject()->transform().localScale.x);
    }
    EXPECT_GT(along, 5);
    // Exact zero, not a tolerance: the shake must leave the other axis alone. CAT moves in x and
    // COW in y.
    EXPECT_EQ(across, 0);
    EXPECT_GT(swell, 1.1f) << "its cells swell: the word shows where it is";
    Seconds(0.5f);
    // Also exact. A shake that ended slightly off would push the word further from its grid place
    // with each repeat.
    EXPECT_EQ(cell->gameObject()->transform().localPosition, rest);
    EXPECT_FLOAT_EQ(cell->gameObject()->transform().localScale.x, 1.f);
    EXPECT_EQ(eng::Sound::EffectsPlayed(), effects) << "no score sound";
  }
}

TEST_F(Answers, ExtraWordsCountOnceThenShakeTheExtraWordButton) {
  CrossGameLevel level = CatLevel();
  Load(level);
  const int stored = Game::GetAllUnreceivedExtraWordsCount();
  board_->CheckAnswer(u"ate");
  // ATE is the second of CatLevel's extra words, hence index 1.
  EXPECT_TRUE(Stored(level).extraSolved[1]);
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), stored + 1);
  EXPECT_EQ(eng::Sound::LastEffect(), AudioManager::instance()->extraWord);
  EXPECT_EQ(TipController::TipCount(), 0);

  GameObject* button = board_->extraWord;
  const Vec3 rest = button->transform().localPosition;
  board_->CheckAnswer(u"ate");
  EXPECT_EQ(TipController::LastTip(), "You already found this extra word");
  // The count of words awaiting their reward must not grow on a repeat, or the same word could be
  // released over and over for diamonds.
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), stored + 1);
  float dy = 0;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    dy = std::max(dy, std::abs(button->transform().localPosition.y - rest.y));
    // Checked in each frame: the button shakes up and down, with no sideways drift.
    EXPECT_EQ(button->transform().localPosition.x, rest.x);
  }
  EXPECT_GT(dy, 5);
  Seconds(0.5f);
  EXPECT_EQ(button->transform().localPosition, rest);
  EXPECT_EQ(TotalCompliments(), 0);
}

TEST_F(Answers, AWrongWordPlaysTheErrorAndChangesNothing) {
  CrossGameLevel level = CatLevel();
  Load(level);
  // The JSON covers the state as a whole, so a change to letters, extra words or paid marks would
  // show in one comparison.
  const std::string before = Game::levelState.ToJson();
  // Uses CAT's letters in an order found in neither list; "tac" would not do, since it is an extra
  // word of this level.
  board_->CheckAnswer(u"tca");
  EXPECT_EQ(eng::Sound::LastEffect(), "error");
  EXPECT_EQ(Game::levelState.ToJson(), before);
  EXPECT_EQ(TipController::TipCount(), 0);
  // Answers are matched exactly, case included.
  board_->CheckAnswer(u"CAT");
  EXPECT_FALSE(Game::levelState.IsSolved(0));
}

TEST_F(Answers, ShortReleasesAskForASwipeOrLongerWords) {
  // CAT across, AT down from CAT's A; "ta" is an extra word.
  struct Case {
    const char* what;
    // Counted from one, while Level takes an index from zero; hence the minus one where the level
    // is built.
    int ordinal;
    std::vector<std::u16string> words;
    int tips;
    std::string lastTip;
  };
  const Case cases[] = {
      {"level 2: the second one-letter release", 2, {u"c", u"c"}, 1, "Please swipe the letters"},
      {"level 2: a third counts again from one", 2, {u"c", u"c", u"c"}, 1, "Please swipe the letters"},
      {"level 4: not on the second", 4, {u"c", u"c"}, 0, ""},
      {"level 4: on the third", 4, {u"c", u"c", u"c"}, 1, "Please swipe the letters"},
      {"another word in between resets", 2, {u"c", u"ca", u"c"}, 0, ""},
      {"two two-letter releases", 5, {u"ca", u"ca"}, 1, "Min_Length_3_Tip"},
      {"a two-letter answer counts too", 5, {u"at", u"ca"}, 1, "Min_Length_3_Tip"},
      {"a two-letter extra word counts too", 5, {u"ta", u"ca"}, 1, "Min_Length_3_Tip"},
      {"a longer word in between resets", 5, {u"ca", u"cat", u"ca"}, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(Level(c.ordinal - 1, {u"cat", u"at"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}, {u"ta"}, 3, 2));
    // Both counters start each case at zero, so releases left over from the case before cannot
    // bring a tip forward. With {c, c, c} on level 2 the second release tips and restarts the
    // count, and the third leaves it at one: one tip in all.
    board_->cntOneLetterDetected = 0;
    board_->cntTwoLetterDetected = 0;
    // Clears the last tip too, since the cases without a tip expect an empty text.
    TipController::ResetHistory();
    const int effects = eng::Sound::EffectsPlayed();
    for (const auto& w : c.words) board_->CheckAnswer(w);
    EXPECT_EQ(TipController::TipCount(), c.tips);
    EXPECT_EQ(TipController::LastTip(), c.lastTip);
    // Selects the two cases made of just two one-letter releases. The others contain answers,
    // extra words or longer words, which may have sounds of their own.
    if (c.words.size() == 2 && c.words[0] == u"c") {
      EXPECT_EQ(eng::Sound::EffectsPlayed(), effects) << "short words are silent";
    }
  }
}

TEST_F(Answers, TipsShowTheirTranslationOverTheBoardForAMoment) {
  Load(CatLevel());
  board_->CheckAnswer(u"cat");
  // The repeat is what raises the tip; the first CAT is a plain new answer.
  board_->CheckAnswer(u"cat");
  auto* tips = TipController::instance;
  ASSERT_NE(tips, nullptr);
  ASSERT_TRUE(tips->tip);
  auto* text = tips->tip->GetComponentInChildren<eng::ui::Text>(true);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text, eng::Localization::Translate("You already found this word"));
  // It fades in, is held, fades out and goes: the opacity of each frame, in that order.
  auto* group = tips->tip->GetComponent<eng::ui::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  enum Phase { In, Held, Out } phase = In;
  float last = group->alpha, held = 0;
  const float gone = SecondsUntil([&] {
    // Must come first: group points into the tip object, so its alpha may not be read once the tip
    // is gone.
    if (!tips->tip) return true;
    const float a = group->alpha;
    if (phase == In && a >= 1 - 1e-4f) phase = Held;
    if (phase == Held && a < 1 - 1e-4f) phase = Out;
    if (phase == Held) held += kDt;
    // Opacity may not fall while fading in nor rise while fading out. Equal neighbouring frames
    // are accepted, as an eased curve can start or end flat.
    EXPECT_TRUE(phase == In ? a >= last : phase == Out ? a <= last : true) << "at " << a;
    last = a;
    return false;
  });
  EXPECT_GT(gone, 0) << "the tip goes by itself";
  EXPECT_EQ(phase, Out);
  // With two fades of equal length f and a hold h, the life is 2f + h, so h above a third of it
  // means h is longer than f.
  EXPECT_GT(held, gone / 3) << "held for longer than its fades";
}

// ---------------------------------------------------------------------------------------
// Hints

using Hints = BoardTest;

TEST_F(Hints, AHintPaysAndFliesASparkToTheFirstHiddenLetter) {
  // A hint costs nothing while free ones remain, so they are used up first; otherwise the balance
  // check below would see no payment.
  UseFreeHints();
  CrossGameLevel level = CatLevel();
  Load(level);
  board_->CheckAnswer(u"cat");
  // Lets CAT's pops and its compliment finish, so the animation seen later on the target cell
  // comes from the hint.
  Seconds(1.2f);
  const int balance = CurrencyController::GetBalance();
  const int children = hintButton_->childCount();
  board_->ShowHint();
  EXPECT_EQ(CurrencyController::GetBalance(), balance - 100);
  EXPECT_EQ(eng::Sound::LastEffect(), AudioManager::instance()->hint);
  // COW's O is the first hidden letter in answer order.
  EXPECT_TRUE(Stored(level).shownLetters[1][1]);
  EXPECT_FALSE(Stored(level).shownLetters[1][2]);
  Cell* target = board_->wordViews[1].cells[1];
  // An assertion that stops the test, because GetChild(children) below needs the new last child to
  // exist.
  ASSERT_EQ(hintButton_->childCount(), children + 1) << "the spark copy sits beside the template";
  GameObject* spark = hintButton_->GetChild(children);
  EXPECT_TRUE(spark->activeSelf());
  EXPECT_EQ(target->part.get(), spark);
  // The spark flies, and the letter pops when it lands.
  Frames(2);
  EXPECT_TRUE(target->part) << "on its way";
  // Strictly greater than zero: the spark must take at least one frame, and -1 would mean it never
  // landed.
  ASSERT_GT(SecondsUntil([&] { return !target->part; }), 0) << "the spark is gone when it lands";
  EXPECT_TRUE(target->isAnimating);
  EXPECT_TRUE(target->IsLetterShown());
  ASSERT_GE(SecondsUntil([&] { return !target->isAnimating; }), 0);
  EXPECT_NEAR(target->gameObject()->transform().localScale.x, 1, 1e-4);
  EXPECT_FALSE(board_->GameFinished);
  EXPECT_EQ(TotalCompliments(), 1) << "only the found word earned one";
}

TEST_F(Hints, AHintThatCompletesACrossingAnswerFinishesTheLevelAfterItsFlight) {
  // AB across, BC down from AB's B: once BC is found a hint on A solves AB and the level.
  CrossGameLevel level = Level(2, {u"ab", u"bc"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}, {}, 2, 2);
  Load(level);
  board_->CheckAnswer(u"bc");
  Seconds(1.2f);
  const int compliments = TotalCompliments();
  board_->ShowHint();
  // The state is solved inside ShowHint, but the board finishes later. Code that reads the state
  // during the flight must expect solved and GameFinished to disagree.
  EXPECT_TRUE(Game::levelState.IsSolved(0));
  EXPECT_TRUE(Game::levelState.IsSolved());
  EXPECT_FALSE(board_->GameFinished) << "finished when the flight ends, not at once";
  EXPECT_NE(eng::Sound::LastEffect(), "connect_8");
  Cell* target = board_->wordViews[0].cells[0];
  ASSERT_GT(SecondsUntil([&] { return board_->GameFinished; }), 0);
  EXPECT_FALSE(target->part) << "after the spark landed";
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 4);
  Seconds(1.0f);
  EXPECT_EQ(TotalCompliments(), compliments) << "a hinted answer earns no compliment";
  const int tips = TipController::TipCount();
  // On an unfinished board a repeated answer brings up a tip, so an unchanged tip count shows that
  // the word was turned away.
  board_->CheckAnswer(u"ab");
  EXPECT_EQ(TipController::TipCount(), tips) << "a solved board takes no more words";
  eng::log::Capture log;
  board_->ShowHint();
  EXPECT_TRUE(log.Contains("info: ShowHint"));
  EXPECT_TRUE(log.Contains("info: Completely solved"));
}

TEST_F(Hints, AWordFoundWhileASparkFliesToItsCellTakesTheSparkAway) {
  Load(CatLevel());
  const int children = hintButton_->childCount();
  board_->ShowHint();  // C of CAT and COW
  ASSERT_EQ(hintButton_->childCount(), children + 1);
  Frames(3);
  // COW begins with the very cell the spark is flying to. The cell now has two reasons to open,
  // and the spark must still be removed.
  board_->CheckAnswer(u"cow");
  Seconds(2.f);
  EXPECT_EQ(hintButton_->childCount(), children) << "no spark is left behind";
  for (Cell* c : board_->wordViews[1].cells) {
    EXPECT_TRUE(c->IsLetterShown());
    EXPECT_NEAR(c->gameObject()->transform().localScale.x, 1, 1e-4);
  }
}

TEST_F(Hints, TooFewDiamondsChangeNothing) {
  UseFreeHints();
  CrossGameLevel level = CatLevel();
  Load(level);
  // One diamond below the price of 100, the nearest balance that must be refused.
  CurrencyController::SetBalance(99, true);
  const int children = hintButton_->childCount();
  board_->ShowHint();
  EXPECT_EQ(CurrencyController::GetBalance(), 99);
  // Load itself writes nothing, so a missing key means that the refused hint did not save either.
  EXPECT_FALSE(CPlayerPrefs::HasKey(Game::LevelStateKey(Game::levelState))) << "nothing saved";
  EXPECT_FALSE(Game::levelState.shownLetters[0][0]);
  EXPECT_EQ(hintButton_->childCount(), children);
}

TEST_F(Hints, TheFreeHintCostsNothingAndThePriceLabelFollows) {
  Load(CatLevel());
  auto* label = board_->hintCostText;
  auto* loc = label->GetComponent<eng::ui::LocalizedText>();
  // Stops here if fresh progress has no free hint, since the rest of the test depends on starting
  // with one.
  ASSERT_EQ(Game::GetEffectiveHintCost(), 0);
  board_->UpdateHintLabel();
  EXPECT_EQ(loc->term(), "Free");
  EXPECT_EQ(loc->fontTerm, "main_font");
  const int balance = CurrencyController::GetBalance();
  board_->ShowHint();
  EXPECT_EQ(CurrencyController::GetBalance(), balance);
  EXPECT_EQ(Game::GetEffectiveHintCost(), 100);
  // No frame or UpdateHintLabel call lies in between, so ShowHint itself must have refreshed the
  // label after using the free hint.
  EXPECT_EQ(loc->term(), "num");
  EXPECT_EQ(loc->fontTerm, "font_number");
  EXPECT_EQ(loc->parameters().at("num"), "100");
  EXPECT_EQ(label->color, Game::IsCurrentLevelLight() ? LayoutWords::normal : eng::Color::White());
  // Red as soon as the balance drops below the price (the label follows every frame).
  CurrencyController::SetBalance(99, true);
  Frames(1);
  EXPECT_EQ(label->color, LayoutWords::red);
  // A balance equal to the price is enough, so the label leaves red at exactly 100.
  CurrencyController::SetBalance(100, true);
  Frames(1);
  EXPECT_NE(label->color, LayoutWords::red);
}

TEST_F(Hints, TheDictionaryButtonPopsInOnceThereAreFoundWords) {
  Load(CatLevel());
  GameObject* button = board_->dictionaryButton;
  EXPECT_FALSE(button->activeSelf());
  // An extra word counts as a found word too: TAC is enough to bring up the button, before any
  // answer is solved.
  board_->CheckAnswer(u"tac");
  EXPECT_TRUE(button->activeSelf());
  // Active at once but scaled to zero in x and y, so the pop grows from nothing instead of
  // flashing at full size first.
  EXPECT_EQ(button->transform().localScale, Vec3(0, 0, 1));
  Seconds(0.6f);
  EXPECT_NEAR(button->transform().localScale.x, 1, 1e-4);
  board_->CheckAnswer(u"cat");
  Frames(1);
  EXPECT_NEAR(button->transform().localScale.x, 1, 1e-4) << "a shown button is left alone";
  // A language without a dictionary hides it.
  LanguageUtils::SetSelectedLanguage("fa");
  board_->SetDictionaryButton();
  EXPECT_FALSE(button->activeSelf());
}

// ---------------------------------------------------------------------------------------
// The end of a level

using Finish = BoardTest;

void SolveAllAnswers(LayoutWords* board) {
  // Takes the words from the global state, so the level has to be loaded first. They are released
  // in answer order with no frames between, which makes the last one finish the level at once.
  for (const auto& a : Game::levelState.gameLevel.answers) board->CheckAnswer(a);
}

TEST_F(Finish, ThreeUnpaidExtraWordsPayThreeDiamondsOnceAndTheNextLevelUnlocks) {
  CrossGameLevel level = CatLevel(0);
  Load(level);
  for (const char16_t* w : {u"act", u"ate", u"cot"}) board_->CheckAnswer(w);
  Seconds(0.2f);
  // Read after the extra words are found, so the difference below is the payment at the finish and
  // not something earned earlier.
  const int balance = CurrencyController::GetBalance();
  SolveAllAnswers(board_);
  EXPECT_TRUE(board_->GameFinished);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), 2);
  LevelState stored = Stored(level);
  // ACT, ATE and COT fill the first three places. TAC was not found, so its mark stays false and
  // it can still pay on a later round.
  EXPECT_EQ(stored.gotCoinsAlreadyExtras, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 3) << "credited with the paid marks";
  Seconds(0.4f);
  // Brackets the clear sound between 0.4 and 0.6 seconds after the finish.
  EXPECT_NE(eng::Sound::LastEffect(), AudioManager::instance()->clear);
  Seconds(0.2f);
  EXPECT_EQ(eng::Sound::LastEffect(), AudioManager::instance()->clear);
  Seconds(1.5f);
  // Checked again after the end animations, which must not credit the three diamonds a second
  // time.
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 3);

  // The replay starts with an empty board; its extra words stay found and pay nothing again.
  Game::RemoveSolvedFromLevelState(Game::levelState);
  // Load builds a new state and then overlays the stored one. Letters still marked in the store
  // would therefore appear on the board, while the found and paid extra words must come back from
  // it.
  Load(level, /*restoreSaved=*/true);
  for (Cell* c : board_->Cells()) EXPECT_FALSE(c->IsLetterShown());
  board_->CheckAnswer(u"act");
  EXPECT_EQ(TipController::LastTip(), "You already found this extra word");
  SolveAllAnswers(board_);
  Seconds(3.f);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 3);
}

TEST_F(Finish, TheUnlockedLevelMovesOnlyForward) {
  struct Case {
    const char* what;
    // The index counts from zero and the unlocked values from one. Index 4 is level 5, so 5
    // becomes 6; index 2 is level 3 and leaves 10 alone; index 19 is level 20, the last one
    // installed, with nothing after it to unlock.
    int index, unlockedBefore, unlockedAfter;
  } cases[] = {
      {"the unlocked level", 4, 5, 6},
      {"an earlier level", 2, 10, 10},
      {"the very last level of the game", 19, 20, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Game::SetUnlockedLevelOrdinal(c.unlockedBefore);
    Load(Level(c.index, {u"ab"}, {{0, 0, 1, 0}}, {}, 2, 1));
    board_->CheckAnswer(u"ab");
    EXPECT_TRUE(board_->GameFinished);
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), c.unlockedAfter);
    Seconds(2.f);
  }
}

TEST_F(Finish, TheCelebrationNeedsALongLevelOrManyWords) {
  struct Case {
    const char* what;
    // The cases sit on both sides of each limit: six answers pass without extras and five fail,
    // while four answers pass with five extras and fail with four.
    int answers, extras;
    bool solved, madeIt;
  } cases[] = {
      {"six answers", 6, 0, true, true},
      {"four answers and five extra words", 4, 5, true, true},
      {"four answers and four extra words", 4, 4, true, false},
      {"five answers", 5, 0, true, false},
      {"six answers, not solved", 6, 9, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::u16string> answers, extras;
    std::vector<CrossPosition> positions;
    for (int i = 0; i < c.answers; ++i) {
      // Gives aba, abb, abc and so on: distinct words, each on a row of its own, so finding one
      // cannot complete another through a crossing.
      answers.push_back(std::u16string(u"abc").substr(0, 2) + char16_t(u'a' + i));
      positions.push_back({0, i, 1, 0});
    }
    for (int i = 0; i < c.extras; ++i) extras.push_back(std::u16string(u"x") + char16_t(u'a' + i));
    Load(Level(0, answers, positions, extras, 3, c.answers));
    for (int i = 0; i < c.extras; ++i) Game::levelState.FoundExtra(i);
    // Marks words directly in the state, bypassing CheckAnswer, so nothing animates or finishes.
    // An unsolved case leaves out the last answer: five of six plus nine extras is still refused.
    for (int i = 0; i < c.answers - (c.solved ? 0 : 1); ++i) Game::levelState.FoundAnswer(i);
    EXPECT_EQ(board_->CanShowYouMadeIt(), c.madeIt);
  }
}

TEST_F(Finish, ComplimentsComeTwiceInARowThenSkipOneAcrossLevels) {
  for (int index : {0, 1}) {
    Load(CatLevel(index));
    for (const char16_t* w : {u"cat", u"cow", u"toe"}) {
      board_->CheckAnswer(w);
      // Gives each word time to pop and earn its compliment before the next is released.
      Seconds(0.7f);
    }
    Seconds(2.f);
  }
  // Level 1: Yes, Great, and the solving answer always earns one (Awesome). Level 2: the
  // first answer is skipped (the count carries over), then Great and Awesome.
  EXPECT_EQ(Shown()[0], 1);
  // Great comes once per level, for COW. On level 2 it follows a skipped compliment and is still
  // Great, so the kind goes by the answer's place in the level and not by the run.
  EXPECT_EQ(Shown()[1], 2);
  EXPECT_EQ(Shown()[2], 2);
  // 1 + 2 + 2 makes five, which leaves no room for Amazing or the celebration on these three-word
  // levels.
  EXPECT_EQ(TotalCompliments(), 5);
  EXPECT_EQ(board_->consecutiveComplementShown, 2);
}

TEST_F(Finish, TheSwipeDemonstrationIsDueAfterAnIdleWaitOnTheFirstLevels) {
  int shown = 0, done = 0;
  board_->startShowSwipeToFormAWord = [&] { ++shown; };
  board_->swipeGuideDone = [&] { ++done; };
  struct Case {
    int ordinal;
    // The first wait differs from the repeat on the earliest levels. On level 1 the demonstration
    // is due at 1 s and again at 7 s; on level 4 at 10 s and 20 s.
    float firstAfter;  // seconds from the layout to the first demonstration; < 0: never
    float again;
  } cases[] = {{1, 1, 6}, {3, 1, 6}, {4, 10, 10}, {6, -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ordinal);
    shown = done = 0;
    Load(Level(c.ordinal - 1, {u"cat"}, {{0, 0, 1, 0}}, {}, 3, 1));
    if (c.firstAfter < 0) {
      Seconds(20);
      EXPECT_EQ(shown, 0);
      board_->OnOperationBegan();
      EXPECT_EQ(done, 0) << "the guide belongs to the first five levels";
      continue;
    }
    // Looks a tenth of a second before and after the due time, which pins the moment without
    // depending on an exact frame.
    Seconds(c.firstAfter - 0.1f);
    EXPECT_EQ(shown, 0);
    Seconds(0.2f);
    EXPECT_EQ(shown, 1);
    Seconds(c.again);
    EXPECT_EQ(shown, 2) << "an idle player sees it again";
    // A drag stops the timer and finishes the guide; a release starts it again.
    board_->OnOperationBegan();
    EXPECT_EQ(board_->currentTime, -1);
    EXPECT_EQ(done, 1);
    Seconds(c.again + 1);
    // Longer than a full repeat interval has passed, so an unchanged count shows that the timer
    // really stopped during the drag.
    EXPECT_EQ(shown, 2);
    board_->OnOperationEnded();
    // After a release the shorter first wait applies again, not the repeat: on level 1 the next
    // demonstration comes after 1 s instead of 6.
    Seconds(c.firstAfter + 0.1f);
    EXPECT_EQ(shown, 3);
  }
}

TEST_F(Finish, DevelopmentSolveAllFinishesTheLevel) {
  Load(CatLevel());
  board_->SolveAll();
  // No frame is stepped in this test: finishing, saving and showing the letters must all be
  // complete when SolveAll returns.
  EXPECT_TRUE(board_->GameFinished);
  EXPECT_TRUE(Stored(CatLevel()).IsSolved());
  for (Cell* c : board_->Cells()) EXPECT_TRUE(c->IsLetterShown());
}

}  // namespace
}  // namespace wf::board_test
