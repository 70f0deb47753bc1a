// Diamonds and what they pay for are saved as one step: a child process plays one move and is
// stopped after each write of the store (and at the commit), then killed with SIGKILL there;
// the store it leaves holds both halves of the move or neither.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "content/daily.h"
#include "engine/services/prefs.h"
#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

// What the store says about the move's two halves.
struct Saved {
  int balance = 0;
  int shownLetters = 0;  // letters shown in the stored state of the level
  int paidExtras = 0;    // extra words of the level marked paid
  int freeHintsUsed = 0;
  int unlocked = 0;
  bool operator==(const Saved&) const = default;
};

std::string Describe(const Saved& s) {
  return "balance " + std::to_string(s.balance) + " letters " + std::to_string(s.shownLetters) + " paid " +
         std::to_string(s.paidExtras) + " free hints " + std::to_string(s.freeHintsUsed) + " unlocked " +
         std::to_string(s.unlocked);
}

// A daily puzzle's finish: its day, its diamonds (the day's and the extra words'), its state.
struct DailySaved {
  int balance = 0;
  bool solved = false;
  bool stateKept = false;
  int unlocked = 0;
  bool operator==(const DailySaved&) const = default;
};
std::string Describe(const DailySaved& s) {
  return "balance " + std::to_string(s.balance) + " solved " + std::to_string(s.solved) + " state " +
         std::to_string(s.stateKept) + " unlocked " + std::to_string(s.unlocked);
}

class StepKill : public BoardTest {
 protected:
  Saved Read() {
    Saved s;
    s.balance = CurrencyController::GetBalance();
    LevelState stored = Stored(Game::levelState.gameLevel);
    for (const auto& word : stored.shownLetters)
      for (bool shown : word) s.shownLetters += shown ? 1 : 0;
    for (std::size_t k = 0; k < stored.gotCoinsAlreadyExtras.size(); ++k)
      s.paidExtras += stored.gotCoinsAlreadyExtras[k] ? 1 : 0;
    s.freeHintsUsed = CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0);
    s.unlocked = Game::GetUnlockedLevelOrdinal();
    return s;
  }

  // Runs `move` in a child that stops after write number 1, 2, ... in turn and is killed
  // there; `prepare` sets the store up before each round. After each kill the store must read
  // as one of `allowed` (the move undone or done whole; never a mix); once the child runs
  // through without stopping it must read as `after`.
  void KillAtEveryPoint(const std::function<void()>& prepare, const std::function<void()>& move,
                        const std::vector<Saved>& allowed, const Saved& after, int minPoints) {
    KillAtEveryPoint<Saved>([this] { return Read(); }, prepare, move, allowed, after, minPoints);
  }
  // The same over what `read` says about the store.
  template <class S>
  void KillAtEveryPoint(const std::function<S()>& read, const std::function<void()>& prepare,
                        const std::function<void()>& move, const std::vector<S>& allowed, const S& after,
                        int minPoints) {
    int points = 0;
    bool sawAfter = false;
    for (int stopAt = 1; stopAt < 50; ++stopAt) {
      SCOPED_TRACE(stopAt);
      prepare();
      eng::Prefs::Close();
      pid_t pid = ::fork();
      if (pid == 0) {
        eng::Prefs::Open(PrefsFile());
        int calls = 0;
        eng::Prefs::SetWriteHookForTests([&](std::string_view) {
          if (++calls == stopAt) ::raise(SIGSTOP);
        });
        move();
        ::_exit(calls >= stopAt ? 0 : 7);
      }
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
      const bool stopped = WIFSTOPPED(status);
      if (stopped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
      }
      eng::Prefs::Open(PrefsFile());
      const S now = read();
      if (!stopped) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 7) << "the child failed";
        EXPECT_EQ(now, after) << "the move done whole";
        break;
      }
      ++points;
      sawAfter = sawAfter || now == after;
      EXPECT_TRUE(now == after || std::find(allowed.begin(), allowed.end(), now) != allowed.end()) << Describe(now);
    }
    EXPECT_GE(points, minPoints);
    EXPECT_TRUE(sawAfter) << "a kill after the commit keeps the move";
  }
};

TEST_F(StepKill, AHintAndItsLetter) {
  const CrossGameLevel level = CatLevel();
  struct Case {
    const char* name;
    bool free;
    int balance;
  } const cases[] = {{"paid hint", false, 250}, {"free hint", true, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Saved before, after;
    auto prepare = [&] {
      CPlayerPrefs::SetInt(PrefKeys::NUM_FREE_HINT_USED, c.free ? 0 : 10);
      CurrencyController::SetBalance(c.balance, false);
      Load(level);
      Game::SaveLevelState(Game::levelState);
    };
    prepare();
    before = Read();
    board_->ShowHint();  // the move in this process: what a whole move leaves
    after = Read();
    EXPECT_EQ(after.balance, c.free ? c.balance : c.balance - 100);
    EXPECT_GT(after.shownLetters, before.shownLetters);  // a crossing letter counts twice
    EXPECT_EQ(after.freeHintsUsed, c.free ? 1 : 10);
    KillAtEveryPoint(prepare, [&] { board_->ShowHint(); }, {before}, after, c.free ? 4 : 3);
  }
}

TEST_F(StepKill, TheExtraWordsDiamondsTheirPaidMarksAndTheUnlockAtTheFinish) {
  const CrossGameLevel level = CatLevel();
  auto prepare = [&] {
    CurrencyController::SetBalance(40, false);
    Game::SetUnlockedLevelOrdinal(1);
    Load(level);
    for (const char16_t* w : {u"act", u"ate", u"cot", u"cat", u"cow"}) board_->CheckAnswer(w);
  };
  prepare();
  const Saved before = Read();
  ASSERT_EQ(before.paidExtras, 0);
  ASSERT_EQ(before.unlocked, 1);
  board_->CheckAnswer(u"toe");  // the move in this process: what a whole move leaves
  const Saved after = Read();
  EXPECT_EQ(after.balance, 43);
  EXPECT_EQ(after.paidExtras, 3);
  EXPECT_EQ(after.unlocked, 2);
  // The found word itself is saved first, as every found word is; the finish follows as a step.
  Saved solvedUnpaid = before;
  solvedUnpaid.shownLetters = after.shownLetters;
  KillAtEveryPoint(prepare, [&] { board_->CheckAnswer(u"toe"); }, {before, solvedUnpaid}, after, 5);
}

TEST_F(StepKill, ADailysDayItsDiamondsAndItsExtraWordsAtTheFinish) {
  CrossGameLevel level = CatLevel();
  level.index = -1;
  level.dailyDay = Daily::Today();
  const int day = *level.dailyDay;
  const std::string stateKey = PrefKeys::DailyStateKey(Daily::DateText(Daily::DateOfDay(day)), "en");
  auto read = [&] {
    return DailySaved{CurrencyController::GetBalance(), Daily::IsSolved(day), CPlayerPrefs::HasKey(stateKey),
                      Game::GetUnlockedLevelOrdinal()};
  };
  auto prepare = [&] {
    eng::Prefs::DeleteAll();
    CurrencyController::SetBalance(40, false);
    Game::SetUnlockedLevelOrdinal(1);
    Load(level);
    for (const char16_t* w : {u"act", u"ate", u"cot", u"cat", u"cow"}) board_->CheckAnswer(w);
  };
  prepare();
  const DailySaved before = read();
  ASSERT_EQ(before, (DailySaved{40, false, true, 1}));
  board_->CheckAnswer(u"toe");  // the move in this process: what a whole move leaves
  const DailySaved after = read();
  EXPECT_EQ(after, (DailySaved{40 + 3 + Daily::Reward(), true, false, 1}))
      << "the day and its diamonds, the extra words' three, the state dropped, the journey as it was";
  // The found word itself is saved first, as every found word is; the finish follows as a step.
  KillAtEveryPoint<DailySaved>(read, prepare, [&] { board_->CheckAnswer(u"toe"); }, {before}, after, 4);
}

}  // namespace
}  // namespace wf::board_test
