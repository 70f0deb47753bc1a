// A level's reward and an extra-word bonus are never lost. A child process plays the last word of a level on the real
// play scene and lets the clear dialog pay (pressing continue for a chapter's gift); it stops
// itself after write 1, 2, ... of the preference store from that word on and is killed there
// with SIGKILL. The next start finds the level either not finished (the board's word was the
// last thing saved) or finished with its reward paid exactly once; a start after that pays
// nothing more.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/owed_rewards.h"
#include "content/player_prefs.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/help/extra_word_bonus_dialog.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

namespace fs = std::filesystem;

// What the store says after a start.
struct Progress {
  int balance = 0;
  int unlocked = 0;
  bool levelRewarded = false;
  bool chapterRewarded = false;
  std::size_t owed = 0;
};

class RewardKill : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = TmpRoot() / ("reward_kill_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // A data folder where level `ordinal` (of chapter `chapter`) waits for its last answer.
  void Prepare(int ordinal) {
    SceneWorld world;
    ASSERT_TRUE(world.Start("en", Seed()));
    Game::SetUnlockedLevelOrdinal(ordinal);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(2);
    const auto& answers = Game::levelState.gameLevel.answers;
    for (std::size_t k = 0; k + 1 < answers.size(); ++k) LayoutWords::instance->CheckAnswer(answers[k]);
    ASSERT_FALSE(Game::levelState.IsSolved());
    lastAnswer_ = answers.back();
    world.Stop();
  }

  fs::path Seed() const { return root_ / "seed"; }
  fs::path Round() const { return root_ / "round"; }

  // Starts the game on `dir` (as it is) and reads what the store holds for level `ordinal`.
  static Progress StartAndRead(const fs::path& dir, int ordinal, int chapter) {
    SceneWorld world;
    Progress p;
    EXPECT_TRUE(world.Start("en", dir, /*fresh=*/false));
    p.balance = CurrencyController::GetBalance();
    p.unlocked = CPlayerPrefs::GetInt(PrefKeys::UnlockedLevelKey("en"), 1);
    p.levelRewarded = CPlayerPrefs::GetInt(PrefKeys::LevelRewardedKey(ordinal, "en"), 0) == 1;
    p.chapterRewarded = CPlayerPrefs::GetInt(PrefKeys::ChapterRewardedKey(chapter, "en"), 0) == 1;
    p.owed = Game::OwedRewards().size();
    world.Stop();
    return p;
  }

  // In the child: the last word, then the clear dialog until it has paid; stops itself at
  // write `stopAt`. Exits 7 when it got through without reaching that write.
  [[noreturn]] void PlayToTheReward(int ordinal, bool chapterEnd, int stopAt) {
    SceneWorld world;
    if (!world.Start("en", Round(), /*fresh=*/false)) ::_exit(3);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(2);
    int calls = 0;
    eng::Prefs::SetWriteHookForTests([&](std::string_view) {
      if (++calls == stopAt) ::raise(SIGSTOP);
    });
    LayoutWords::instance->CheckAnswer(lastAnswer_);
    ScenePlayer::Seconds(8);  // the finish's burst, the dialog, its reward step and buttons
    if (chapterEnd) {
      auto* dialog = dynamic_cast<ChapterClearDialog*>(DialogController::Instance()->GetCurrentDialog());
      if (!dialog) ::_exit(4);
      dialog->OnContinueClick();
      ScenePlayer::Seconds(3);  // the gift's flight
    }
    ::_exit(7);
  }

  void KillAtEveryWrite(int ordinal, int chapter, bool chapterEnd) {
    ASSERT_NO_FATAL_FAILURE(Prepare(ordinal));
    const Progress before = StartAndRead(Seed(), ordinal, chapter);
    ASSERT_EQ(before.unlocked, ordinal);
    ASSERT_FALSE(before.levelRewarded);
    ASSERT_EQ(before.chapterRewarded, false);
    const int reward = Game::GetLevelReward();
    int kills = 0, finishedKills = 0, paidByStart = 0;
    for (int stopAt = 1; stopAt < 200; ++stopAt) {
      SCOPED_TRACE("stopped at write " + std::to_string(stopAt));
      fs::remove_all(Round());
      fs::copy(Seed(), Round(), fs::copy_options::recursive);
      const pid_t pid = ::fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) PlayToTheReward(ordinal, chapterEnd, stopAt);
      int status = 0;
      ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
      const bool stopped = WIFSTOPPED(status);
      if (stopped) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
      } else {
        ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
        ASSERT_EQ(WEXITSTATUS(status), 7) << "the child could not play the level";
      }
      // What the killed run left, before the next start pays anything.
      std::size_t owedLeft = 0;
      {
        eng::Prefs::Open(Round() / "prefs.sqlite");
        const std::string text = CPlayerPrefs::GetString(Game::kOwedRewardsKey, "");
        owedLeft = text.empty() ? 0 : 1;
        eng::Prefs::Close();
      }
      const Progress next = StartAndRead(Round(), ordinal, chapter);
      if (next.unlocked == before.unlocked) {
        // Stopped before the finish was saved: nothing finished, nothing paid.
        EXPECT_EQ(next.balance, before.balance);
        EXPECT_FALSE(next.levelRewarded);
        EXPECT_FALSE(next.chapterRewarded);
      } else {
        EXPECT_EQ(next.unlocked, ordinal + 1);
        EXPECT_TRUE(next.levelRewarded);
        EXPECT_EQ(next.chapterRewarded, chapterEnd);
        const int gift = next.balance - before.balance - reward;
        if (chapterEnd) {
          EXPECT_GE(gift, 25);
          EXPECT_LE(gift, 34);
        } else {
          EXPECT_EQ(gift, 0);
        }
        if (stopped) ++finishedKills;
        if (owedLeft) ++paidByStart;
      }
      EXPECT_EQ(next.owed, 0u) << "the start leaves nothing owed";
      const Progress third = StartAndRead(Round(), ordinal, chapter);
      EXPECT_EQ(third.balance, next.balance) << "paid once";
      if (!stopped) break;
      ++kills;
    }
    // The kills came before the finish, between the finish and the dialog's payment (paid by
    // the next start), and after it.
    EXPECT_GE(kills, 5);
    EXPECT_GE(finishedKills, 3);
    EXPECT_GE(paidByStart, 1);
  }

  fs::path root_;
  std::u16string lastAnswer_;
};

TEST_F(RewardKill, TheLevelsDiamondsArePaidOnceWhateverTheMomentOfTheKill) {
  KillAtEveryWrite(/*ordinal=*/2, /*chapter=*/1, /*chapterEnd=*/false);
}

TEST_F(RewardKill, TheChaptersGiftIsPaidOnceWhateverTheMomentOfTheKill) {
  int chapter = 0, level = 0, last = 0;
  {
    SceneWorld world;
    ASSERT_TRUE(world.Start("en", Seed()));
    Game::GetLevelChapterAndLevel(1, chapter, level);
    last = Game::GetLevelNumInChapters(chapter);
    world.Stop();
  }
  KillAtEveryWrite(/*ordinal=*/last, chapter, /*chapterEnd=*/true);
}

// The extra-word bonus: a child opens the extra-words dialog at 7/5 and collects; it stops
// itself after write 1, 2, ... from the press on and is killed there. The next start finds the
// count at 7 and the balance as it was, or the count at 2 and the balance 100 higher; never
// one without the other.
TEST_F(RewardKill, TheExtraWordBonusAndItsCountAreSavedTogether) {
  constexpr int kOrdinal = 12;
  {
    SceneWorld world;
    ASSERT_TRUE(world.Start("en", Seed()));
    Game::SetUnlockedLevelOrdinal(kOrdinal);
    Game::SetExtraWordsCount(7);
    world.Stop();
  }
  auto read = [](const fs::path& dir) {
    SceneWorld world;
    EXPECT_TRUE(world.Start("en", dir, /*fresh=*/false));
    const std::pair<int, int> r{CurrencyController::GetBalance(), Game::GetAllUnreceivedExtraWordsCount()};
    world.Stop();
    return r;
  };
  const auto [balance, count] = read(Seed());
  ASSERT_EQ(count, 7);
  ASSERT_EQ(Game::GetExtraWordThresHold(), 5);
  int before = 0, after = 0;
  for (int stopAt = 1; stopAt < 100; ++stopAt) {
    SCOPED_TRACE("stopped at write " + std::to_string(stopAt));
    fs::remove_all(Round());
    fs::copy(Seed(), Round(), fs::copy_options::recursive);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      SceneWorld world;
      if (!world.Start("en", Round(), /*fresh=*/false)) ::_exit(3);
      MainController::instance->OnBonusClicked();
      ScenePlayer::Seconds(0.6f);
      auto* dialog = dynamic_cast<ExtraWordBonusDialog*>(DialogController::Instance()->GetCurrentDialog());
      if (!dialog || !dialog->collectable) ::_exit(4);
      int calls = 0;
      eng::Prefs::SetWriteHookForTests([&](std::string_view) {
        if (++calls == stopAt) ::raise(SIGSTOP);
      });
      dialog->OnCollectClicked();
      ScenePlayer::Seconds(3);  // the flight, and the 5 s save of the screen
      ScenePlayer::Seconds(5);
      ::_exit(7);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    const bool stopped = WIFSTOPPED(status);
    if (stopped) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    } else {
      ASSERT_TRUE(WIFEXITED(status)) << "the child crashed";
      ASSERT_EQ(WEXITSTATUS(status), 7) << "the child could not collect";
    }
    const auto next = read(Round());
    if (next.second == count) {
      EXPECT_EQ(next.first, balance) << "the count kept, so no diamonds";
      ++before;
    } else {
      EXPECT_EQ(next.second, 2);
      EXPECT_EQ(next.first, balance + 100) << "the count taken, so its diamonds paid";
      ++after;
    }
    if (!stopped) break;
  }
  EXPECT_GE(before, 1) << "a kill before the step was written";
  EXPECT_GE(after, 1);
}

}  // namespace
}  // namespace wf::scene_test
