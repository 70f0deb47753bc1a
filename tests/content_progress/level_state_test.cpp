/*
 * Checks the progress kept for a level: letters shown, extra words found and extras already paid,
 * through saving, restoring and a killed process. A LevelState is built from level content,
 * changed by finding words or revealing letters, and stored as JSON in a preference keyed by level
 * index and language. Restoring needs a state built from matching content: flags of another shape,
 * or flags that would solve the level, leave it fresh. Finding and restoring words also fills the
 * shared list Game::wordsForDict, which has to be emptied between tests. The second fixture runs
 * Game::Init on content read from a folder.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_init.h"
#include "content/level_state.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "tests/content_progress/progress_env.h"
#include "tests/engine_services/child_process.h"

namespace wf {
namespace {

using testing::MakeLevel;
using testing::ProgressEnv;

// CAT across from (0,0); COW down from (0,0), crossing at its first letter; TOE down from
// (2,0), crossing CAT's T; two extra words.
CrossGameLevel CrossLevel(int index = 0) {
  // A position is start column, start row, column step and row step, and letter n sits at start +
  // n * step. TOE at {2, 0, 0, 1} therefore has its last letter at (2,2).
  return MakeLevel(index, {u"cat", u"cow", u"toe"}, {{0, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 1}}, {u"act", u"ate"});
}

class LevelStateTest : public ProgressEnv {
 protected:
  // wordsForDict outlives a test object; words left by an earlier test would break the exact list
  // comparisons below.
  void SetUp() override {
    ProgressEnv::SetUp();
    Game::wordsForDict.clear();
  }
  // Returns the raw stored text, or an empty string when nothing was saved, so the format can be
  // checked without going through a restore.
  std::string Stored(const LevelState& s) { return CPlayerPrefs::GetString(Game::LevelStateKey(s), ""); }
};

TEST_F(LevelStateTest, FreshStateHasOneFlagPerLetterAndExtra) {
  LevelState s(CrossLevel());
  ASSERT_EQ(s.shownLetters.size(), 3u);
  for (const auto& flags : s.shownLetters) EXPECT_EQ(flags, std::vector<bool>(3, false));
  EXPECT_EQ(s.extraSolved, std::vector<bool>(2, false));
  EXPECT_EQ(s.gotCoinsAlreadyExtras, std::vector<bool>(2, false));
  EXPECT_FALSE(s.IsSolved());
  EXPECT_EQ(s.GetNumSolvedPlusExtra(), 0);
  // A level without extra words has empty flag lists, and the count over them is 0.
  LevelState none(MakeLevel(0, {u"ab"}, {{0, 0, 1, 0}}));
  EXPECT_EQ(none.GetNumExtraSolved(), 0);
}

TEST_F(LevelStateTest, RevealingALetterShowsItOnEveryCrossingAnswer) {
  LevelState s(CrossLevel());
  s.RevealLetter(0, 0);
  EXPECT_EQ(s.shownLetters[0], (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.shownLetters[1], (std::vector<bool>{true, false, false})) << "COW starts where CAT starts";
  EXPECT_EQ(s.shownLetters[2], (std::vector<bool>{false, false, false}));
  EXPECT_EQ(s.GetXYOfLetter(2, 2), Pair(2, 2));
  s.FoundAnswer(0);
  EXPECT_TRUE(s.IsSolved(0));
  EXPECT_EQ(s.shownLetters[2], (std::vector<bool>{true, false, false})) << "CAT's T is TOE's T";
  // COW and TOE have one of three letters shown each; an answer counts only when all its letters
  // are.
  EXPECT_EQ(s.GetNumSolved(), 1);
}

TEST_F(LevelStateTest, AnAnswerShownByCrossingsAndHintsCountsAsSolved) {
  // AB across, and B shown by the crossing BC down: a hint on A solves AB.
  LevelState s(MakeLevel(0, {u"ab", u"bc"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}));
  // BC shows B at (1,0), which is also AB's second letter. AB then stands at [false, true] and
  // lacks only its A.
  s.FoundAnswer(1);
  EXPECT_FALSE(s.IsSolved(0));
  // This Pair holds an answer index and a letter index, not a grid cell, and so can be passed on
  // to RevealLetter.
  Pair next = s.GetLetterToReveal();
  EXPECT_EQ(next, Pair(0, 0));
  s.RevealLetter(next.x, next.y);
  EXPECT_TRUE(s.IsSolved(0));
  EXPECT_TRUE(s.IsSolved());
  // With no hidden letter left there is nothing to return, so callers have to check IsSolved
  // first.
  EXPECT_THROW(s.GetLetterToReveal(), std::logic_error);
}

TEST_F(LevelStateTest, AnAnswerWithoutAPositionIsShownWithoutCrossings) {
  // Downloaded content is outside input: a level may list fewer positions than answers.
  LevelState s(MakeLevel(0, {u"ab", u"bc", u"cd"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}));
  // Answer 2 is the one without a position. Its C is also the last letter of BC, but with no cell
  // to compare, BC stays as it was and only one answer is solved.
  s.FoundAnswer(2);
  EXPECT_TRUE(s.IsSolved(2));
  EXPECT_EQ(s.GetNumSolved(), 1);
  s.FoundAnswer(0);
  EXPECT_TRUE(s.shownLetters[1][0]);
  Game::SaveLevelState(s);
  // The restore fills in crossings too, so it must also cope with the shorter position list.
  LevelState again(MakeLevel(0, {u"ab", u"bc", u"cd"}, {{0, 0, 1, 0}, {1, 0, 0, 1}}));
  Game::UpdateLevelStateWithSavedObject(again);
  EXPECT_EQ(again.shownLetters, s.shownLetters);
}

TEST_F(LevelStateTest, CellsAtTheEdgeOfTheIntegersWrapInsteadOfOverflowing) {
  // Downloaded content is outside input: an answer may start at the largest column or step by
  // the largest int. Its cells wrap round; nothing overflows and no false crossing appears.
  LevelState s(MakeLevel(0, {u"abc", u"xyz"}, {{INT_MAX, 0, 1, 0}, {0, 0, INT_MAX, 1}}));
  // INT_MAX + 1 wraps to INT_MIN, and two steps of INT_MAX make 4294967294, which is -2 in 32
  // bits. Signed overflow is undefined in C++, so the cell arithmetic must not be done in plain
  // int.
  EXPECT_EQ(s.GetXYOfLetter(0, 1), Pair(INT_MIN, 0));
  EXPECT_EQ(s.GetXYOfLetter(1, 2), Pair(-2, 2));
  s.FoundAnswer(0);
  EXPECT_TRUE(s.IsSolved(0));
  // ABC covers columns INT_MAX, INT_MIN and INT_MIN + 1 of row 0. XYZ also reaches column INT_MAX,
  // but in row 1, so the two share no cell.
  EXPECT_EQ(s.shownLetters[1], (std::vector<bool>{false, false, false}));
  Game::SaveLevelState(s);
  LevelState again(s.gameLevel);
  Game::UpdateLevelStateWithSavedObject(again);
  EXPECT_EQ(again.shownLetters, s.shownLetters);
}

TEST_F(LevelStateTest, WordsForDictHoldEachFoundWordOnceNewestFirst) {
  LevelState s(CrossLevel());
  s.FoundAnswer(1);  // COW
  s.FoundExtra(1);   // ATE
  s.FoundAnswer(0);  // CAT
  // A repeated find must not add a second "cat".
  s.FoundAnswer(0);
  EXPECT_EQ(Game::wordsForDict, (std::vector<std::u16string>{u"cat", u"ate", u"cow"}));
  // ATE is found and unpaid. The state is a local object that is not saved here, so FoundExtra
  // itself has to update what this count reads.
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 1);
}

TEST_F(LevelStateTest, StoredFormIsCompactJsonInFixedOrder) {
  LevelState s(MakeLevel(0, {u"abc", u"defg"}, {{0, 0, 1, 0}, {0, 2, 1, 0}}, {u"cab"}));
  s.FoundAnswer(0);
  Game::SaveLevelState(s);
  // Compared byte for byte: another key order or a single space would fail, even though the JSON
  // would mean the same.
  EXPECT_EQ(Stored(s),
            R"({"extraSolved":[false],"shownLetters":[[true,true,true],[false,false,false,false]],)"
            R"("gotCoinsAlreadyExtras":[false]})");
  LevelState none(MakeLevel(5, {u"ab"}, {{0, 0, 1, 0}}));
  Game::SaveLevelState(none);
  // The key holds the level index, 5, followed by the language code. Empty flag lists are written
  // as [] and not left out.
  EXPECT_EQ(CPlayerPrefs::GetString("LevelState cross5_en", ""),
            R"({"extraSolved":[],"shownLetters":[[false,false]],"gotCoinsAlreadyExtras":[]})");
}

TEST_F(LevelStateTest, StatesAreKeptPerLanguage) {
  LevelState s(CrossLevel(3));
  s.FoundAnswer(0);
  Game::SaveLevelState(s);
  EXPECT_FALSE(CPlayerPrefs::GetString("LevelState cross3_en", "").empty());
  // The language is part of the key, so the same level index finds no entry under "ru" and the new
  // state stays fresh.
  LanguageUtils::SetSelectedLanguage("ru");
  LevelState other(CrossLevel(3));
  Game::UpdateLevelStateWithSavedObject(other);
  EXPECT_EQ(other.GetNumSolved(), 0);
}

TEST_F(LevelStateTest, RestoreShowsTheCrossingsTheStoredFlagsLack) {
  // CAT is stored as fully shown, yet COW lacks its C and TOE its T. Copying the flags alone would
  // show a shared cell in one word and hide it in the other.
  CPlayerPrefs::SetString("LevelState cross0_en",
                          R"({"extraSolved":[true,false],"shownLetters":[[true,true,true],[false,false,false],)"
                          R"([false,false,false]],"gotCoinsAlreadyExtras":[true,false]})");
  LevelState s(CrossLevel());
  Game::UpdateLevelStateWithSavedObject(s);
  EXPECT_TRUE(s.IsSolved(0));
  EXPECT_EQ(s.shownLetters[1], (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.shownLetters[2], (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.extraSolved, (std::vector<bool>{true, false}));
  // This counts extras that are found but not yet paid; "act" is both, which leaves 0.
  EXPECT_EQ(s.GetUnleashedExtraCount(), 0);
  // The list is rebuilt from the flags, in the same newest-first form, with the extra behind the
  // answer.
  EXPECT_EQ(Game::wordsForDict, (std::vector<std::u16string>{u"cat", u"act"}));
  // Restored words are not new finds, so nothing may be added here.
  EXPECT_TRUE(Game::SwipeWordsToSubmit.empty());
}

TEST_F(LevelStateTest, MissingPaidFlagsMeanNothingWasPaid) {
  CPlayerPrefs::SetString("LevelState cross0_en",
                          R"({"extraSolved":[true,true],"shownLetters":[[false,false,false],[false,false,false],)"
                          R"([false,false,false]]})");
  LevelState s(CrossLevel());
  // Created before the restore so that it catches the messages. The text searched for must match
  // the logged wording, or the negative check would hold no matter what happened.
  eng::log::Capture log;
  Game::UpdateLevelStateWithSavedObject(s);
  EXPECT_FALSE(log.Contains("incosistent"));
  // An absent list of paid flags is accepted as all false, whereas one of the wrong length makes
  // the whole state be rejected, as the next test shows.
  EXPECT_EQ(s.gotCoinsAlreadyExtras, (std::vector<bool>{false, false}));
  EXPECT_EQ(s.GetUnleashedExtraCount(), 2);
}

TEST_F(LevelStateTest, AStateThatDoesNotFitStartsFresh) {
  // These flags fit CrossLevel, and the shared C is shown in both CAT and COW, so a case that uses
  // them is rejected for the reason it names and not for its letters.
  const std::string shown3 = R"([[true,false,false],[true,false,false],[false,false,false]])";
  struct Case {
    const char* why;
    std::string text;
    const char* message;
  };
  // The message tells which check refused the state. Unreadable or misshapen data gives the first
  // wording, flags that are all true as stored give the second, and flags that become all true
  // through crossings give the third: COW gains its C and TOE its T from CAT. The deeply nested
  // text guards against a parser that recurses without limit and runs out of stack.
  std::vector<Case> cases{
      {"one extra word more in the content",
       R"({"extraSolved":[true],"shownLetters":)" + shown3 + R"(,"gotCoinsAlreadyExtras":[false]})", "incosistent"},
      {"paid flags of another length",
       R"({"extraSolved":[true,false],"shownLetters":)" + shown3 + R"(,"gotCoinsAlreadyExtras":[false]})",
       "incosistent"},
      {"an answer fewer", R"({"extraSolved":[false,false],"shownLetters":[[true,false,false],[true,false,false]]})",
       "incosistent"},
      {"an answer of another length",
       R"({"extraSolved":[false,false],"shownLetters":[[true,false],[true,false,false],[false,false,false]]})",
       "incosistent"},
      {"already solved",
       R"({"extraSolved":[false,false],"shownLetters":[[true,true,true],[true,true,true],[true,true,true]]})",
       "level is solved, this shoudn't happen"},
      {"not JSON", "{\"extraSolved\":[tru", "incosistent"},
      {"not an object", "[1,2,3]", "incosistent"},
      {"no extraSolved", R"({"shownLetters":)" + shown3 + "}", "incosistent"},
      {"no shownLetters", R"({"extraSolved":[false,false]})", "incosistent"},
      {"flags that are not booleans", R"({"extraSolved":[0,1],"shownLetters":)" + shown3 + "}", "incosistent"},
      {"inner arrays that are not arrays", R"({"extraSolved":[false,false],"shownLetters":[true,true,true]})",
       "incosistent"},
      // CAT fully shown, COW and TOE without the letters they share with it: the crossings
      // fill those in on restore and the level would come back solved.
      {"nested 100,000 deep", std::string(100000, '[') + std::string(100000, ']'), "incosistent"},
      {"crossings that solve the level",
       R"({"extraSolved":[false,false],"shownLetters":[[true,true,true],[false,true,true],[false,true,true]]})",
       "cannot be laid out"},
  };
  // Every answer is checked, not only the first: each in turn one letter short, then one long.
  for (int k = 0; k < 3; ++k) {
    for (const char* odd : {"[true,false]", "[true,false,false,false]"}) {
      std::string shown = "[";
      // Only answer k gets the odd length. For k = 1 and the short form the result is
      // [[false,false,false],[true,false],[false,false,false]]; three answers with two lengths add
      // six cases.
      for (int w = 0; w < 3; ++w) shown += std::string(w ? "," : "") + (w == k ? odd : "[false,false,false]");
      shown += "]";
      cases.push_back({"answer of another length", R"({"extraSolved":[false,false],"shownLetters":)" + shown + "}",
                       "incosistent"});
    }
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.why) + ": " + c.text);
    CPlayerPrefs::SetString("LevelState cross0_en", c.text);
    LevelState s(CrossLevel());
    s.FoundAnswer(2);  // whatever was in memory is replaced
    // One capture per case, so that a message from an earlier case cannot satisfy this one.
    eng::log::Capture log;
    Game::UpdateLevelStateWithSavedObject(s);
    EXPECT_TRUE(log.Contains(c.message)) << log.Text();
    EXPECT_EQ(s.GetNumSolved(), 0);
    for (const auto& flags : s.shownLetters) EXPECT_EQ(flags, std::vector<bool>(3, false));
    EXPECT_EQ(s.extraSolved, std::vector<bool>(2, false));
    EXPECT_EQ(s.gotCoinsAlreadyExtras, std::vector<bool>(2, false));
    EXPECT_EQ(CPlayerPrefs::GetString("LevelState cross0_en", ""), c.text) << "kept until the next save";
  }
}

TEST_F(LevelStateTest, AFinishedLevelReopensEmptyWithItsExtrasPaid) {
  InstallContent(10);
  LevelState s(CrossLevel());
  s.FoundExtra(0);
  s.FoundAnswer(0);
  s.FoundAnswer(1);
  s.FoundAnswer(2);
  Game::SaveLevelState(s);
  ASSERT_TRUE(s.IsSolved());
  EXPECT_EQ(s.GetUnleashedExtraCount(), 1);
  // The extras are marked as paid before the answers are cleared, so that the stored form carries
  // the paid flags. Nothing saves s afterwards, yet the state below reads the cleared form, so
  // RemoveSolvedFromLevelState has to store it; a solved state left in the store would be refused
  // on restore and the extras lost with it.
  s.SetGotCoinsForExtras();
  Game::RemoveSolvedFromLevelState(s);

  LevelState again(CrossLevel());
  eng::log::Capture log;
  Game::UpdateLevelStateWithSavedObject(again);
  EXPECT_FALSE(log.Contains("incosistent"));
  EXPECT_EQ(again.GetNumSolved(), 0);
  EXPECT_EQ(again.extraSolved, (std::vector<bool>{true, false}));
  EXPECT_EQ(again.GetUnleashedExtraCount(), 0) << "no diamonds paid again";
  // The Game functions below look at this shared state, so the restored copy has to be put there
  // first.
  Game::levelState = again;
  EXPECT_EQ(Game::GetCurrentLevelExtraWords(), (std::vector<std::u16string>{u"act"}));
  EXPECT_TRUE(Game::GotCoinForThisExtraWord(u"act"));
  EXPECT_FALSE(Game::GotCoinForThisExtraWord(u"ate"));
  // "ate" belongs to the level but was not found, and "dog" is no extra word at all; both give
  // false without an error.
  EXPECT_FALSE(Game::GotCoinForThisExtraWord(u"dog"));
}

TEST_F(LevelStateTest, SolvedWordsForTheDifficultWordsDialog) {
  InstallContent(10);
  LevelState s(CrossLevel(4));  // ordinal 5
  s.FoundAnswer(1);
  // Level 5 is the newest unlocked one, so it is still being played and only found words are
  // listed.
  Game::SetUnlockedLevelOrdinal(5);
  EXPECT_EQ(s.GetSolvedWordsForDifficultWordsDialog(), (std::vector<std::u16string>{u"cow"}));
  // With level 6 unlocked, level 5 counts as finished and all its answers are listed, although s
  // still has only COW solved.
  Game::SetUnlockedLevelOrdinal(6);
  EXPECT_EQ(s.GetSolvedWordsForDifficultWordsDialog(), (std::vector<std::u16string>{u"cat", u"cow", u"toe"}));
}

TEST_F(LevelStateTest, LoadCurrentLevelStateRestoresTheCurrentLevel) {
  InstallContent(10);
  // Ordinals start at 1 and indexes at 0, so ordinal 3 loads the level with index 2.
  Game::currentLevelOrdinal = 3;
  Game::LoadCurrentLevelState();
  EXPECT_EQ(Game::levelState.gameLevel.index, 2);
  // Stops the test here, because answers[0] is read further down.
  ASSERT_FALSE(Game::levelState.gameLevel.answers.empty());
  Game::levelState.FoundAnswer(0);
  Game::SaveLevelState(Game::levelState);
  // The load must replace the list and not append to it, so this entry has to disappear.
  Game::wordsForDict = {u"stale"};
  Game::LoadCurrentLevelState();
  EXPECT_TRUE(Game::levelState.IsSolved(0));
  EXPECT_EQ(Game::wordsForDict, (std::vector<std::u16string>{Game::levelState.gameLevel.answers[0]}));
  // Five points for each answer of the level, whether it has been found or not.
  EXPECT_EQ(Game::GetXPValueForCurrentLevel(), 5 * static_cast<int>(Game::levelState.gameLevel.answers.size()));
}

// A player who kills the game right after finding a word finds it again at the next start.
TEST_F(LevelStateTest, AFoundWordSurvivesAKillOfTheProcess) {
  eng::Prefs::Close();  // the child opens its own connection
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(ready[0]);
    eng::Prefs::Open(PrefsFile());
    LevelState s(CrossLevel());
    s.FoundAnswer(1);
    Game::SaveLevelState(s);
    s.FoundExtra(1);
    Game::SaveLevelState(s);
    // No other word crosses TOE's E at (2,2), so after the restart this letter can only come from
    // the stored hint.
    s.RevealLetter(2, 2);  // a hint
    Game::SaveLevelState(s);
    // Sent after the last save, so a parent that waits for this byte cannot kill the child before
    // all three saves have returned.
    char one = '1';
    (void)!::write(ready[1], &one, 1);
    // The child must never return from here, or it would go on running the test program as a
    // second copy. Being killed in pause, it runs no destructors and closes nothing, so only what
    // the saves had already written survives.
    for (;;) ::pause();
  }
  // If the helper fails, the test ends here, since the checks below make sense only once the child
  // is gone.
  ASSERT_NO_FATAL_FAILURE(wf_test::KillWhenReady(pid, ready));

  eng::Prefs::Open(PrefsFile());
  LevelState restarted(CrossLevel());
  Game::UpdateLevelStateWithSavedObject(restarted);
  EXPECT_TRUE(restarted.IsSolved(1));
  EXPECT_EQ(restarted.extraSolved, (std::vector<bool>{false, true}));
  EXPECT_TRUE(restarted.shownLetters[2][2]);
  // The unpaid ATE is counted in a process that never found it itself, so the find was stored and
  // not just held in memory.
  EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), 1);
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

// Game::Init on built-in content written to a private assets folder.
class GameInitTest : public testing::ProgressEnv {
 protected:
  void SetUp() override {
    ProgressEnv::SetUp();
    assets_ = Dir() / "assets";
    std::filesystem::create_directories(assets_ / "game_data");
    InstallContent(20);
    std::string bytes;
    // The content installed in memory is written out as the asset file that Init is to load.
    ASSERT_TRUE(Game::gameData().SerializeToString(&bytes));
    ASSERT_TRUE(eng::Files::WriteFileAtomic(assets_ / "game_data" / "en", bytes));
    // Marks the content as not loaded, so that Init has to fetch it from the assets folder.
    Game::hasGameData = false;
    eng::Resources::SetRoot(assets_);
  }
  // The resource root is shared by the whole process; it is reset so that later tests do not look
  // into this test's folder.
  void TearDown() override {
    eng::Resources::SetRoot({});
    ProgressEnv::TearDown();
  }
  std::filesystem::path assets_;
};

TEST_F(GameInitTest, StartRecordsTheDayAndRestoresTheUnlockedLevel) {
  Game::Init();
  EXPECT_TRUE(Game::firstRunFlag);
  EXPECT_EQ(Game::GetNumberOfRuns(), 1);
  // The default -1 is no day of the year, so a key that was never written fails the check.
  EXPECT_EQ(CPlayerPrefs::GetInt("FirstDateLogin", -1), eng::Clock::DayOfYear());
  EXPECT_EQ(CPlayerPrefs::GetInt("LastDateLogin", -1), eng::Clock::DayOfYear());
  EXPECT_EQ(Game::currentLevelOrdinal, 1);
  EXPECT_EQ(Game::levelState.gameLevel.index, 0);

  // Mid-level on level 4: one word found, then the process ends without anything else.
  Game::SetUnlockedLevelOrdinal(4);
  Game::currentLevelOrdinal = 4;
  Game::LoadCurrentLevelState();
  Game::levelState.FoundAnswer(1);
  Game::SaveLevelState(Game::levelState);
  // Drops what a real process end would lose. The preferences stay, so whatever the second Init
  // shows must come from them.
  Game::levelState = LevelState();
  Game::wordsForDict.clear();

  // Init records the login day, so the new date has to be in place before it runs.
  eng::Clock::SetNow(eng::Clock::FromLocal(2026, 3, 11));
  Game::Init();
  EXPECT_FALSE(Game::firstRunFlag);
  EXPECT_EQ(Game::GetNumberOfRuns(), 2);
  // The current level comes from the stored unlocked ordinal, not from the variable left over in
  // memory.
  EXPECT_EQ(Game::currentLevelOrdinal, 4);
  EXPECT_TRUE(Game::levelState.IsSolved(1));
  EXPECT_FALSE(Game::levelState.IsSolved(0));
  // The list was cleared above, so its single word came back through the restore of level 4.
  EXPECT_EQ(Game::wordsForDict.size(), 1u);
  EXPECT_TRUE(Game::ShouldRewardToday());
}

}  // namespace
}  // namespace wf
