// The play-through: for every language the bot plays the first levels and levels spread over
// the rest of the journey through the real play scene, word by word, dragging over the letter
// boxes as a finger would. Each level must finish and unlock the next one, and after every
// word a fresh process (forked, with its own connection to the same preference store) must
// restore the same board from what was saved. Every level is left through its clear dialog's
// continue button, and the balance at the end is what the rewards add up to: 600 to start,
// 5 for each level cleared the first time, 1 for each new extra word, and each chapter gift as
// the dialog showed it (25 to 34).
//
// The number of levels: WF_PLAY_BOT_LEVELS="first,spread" (default 15,15).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/currency.h"
#include "content/text_utils.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/clear_dialogs.h"
#include "play/cell.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

struct Plan {
  int first = 15;
  int spread = 15;
};

Plan LevelsToPlay() {
  Plan p;
  if (const char* env = std::getenv("WF_PLAY_BOT_LEVELS")) {
    int a = 0, b = 0;
    if (std::sscanf(env, "%d,%d", &a, &b) == 2 && a >= 1 && b >= 0) {
      p.first = a;
      p.spread = b;
    }
  }
  return p;
}

// The first levels, then `spread` ordinals spread evenly over the rest, the last level last,
// plus levels 2,500 and 5,000 where the journey is that long.
std::vector<int> Ordinals(int total, const Plan& plan) {
  std::vector<int> out;
  for (int i = 1; i <= std::min(plan.first, total); ++i) out.push_back(i);
  const int from = plan.first + 1;
  for (int k = 1; k <= plan.spread && from <= total; ++k) {
    const int o = from + static_cast<int>(static_cast<long long>(k) * (total - from) / plan.spread);
    if (out.empty() || o > out.back()) out.push_back(o);
  }
  // And the long journey's milestones, where the latest levels were added.
  for (int o : {2500, 5000})
    if (o <= total) out.push_back(o);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// What a fresh process shows after starting on the same preference store: it opens its own
// connection, takes the unlocked level with its saved state, as the start of the game does,
// and sets the play scene up again.
std::string RestoredInFreshProcess(const std::filesystem::path& prefsFile) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t pid = fork();
  if (pid < 0) return "fork failed";
  if (pid == 0) {
    close(fds[0]);
    eng::Prefs::Open(prefsFile);
    Game::currentLevelOrdinal = Game::GetUnlockedLevelOrdinal();
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    const std::string snap = BoardSnapshot();
    const char* p = snap.data();
    std::size_t left = snap.size();
    while (left > 0) {
      const ssize_t n = write(fds[1], p, left);
      if (n <= 0) break;
      p += n;
      left -= static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    out.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the fresh process failed";
  return out;
}

class PlayThrough : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override { world_.Stop(); }
  SceneWorld world_;
};

TEST_P(PlayThrough, LevelsFinishThroughTheWheelAndEveryWordSurvivesARestart) {
  const std::string lang = GetParam();
  const auto dataDir = TmpRoot() / ("play_bot_" + lang + "_" + std::to_string(::getpid()));
  ASSERT_TRUE(world_.Start(lang, dataDir));
  const auto prefsFile = eng::Prefs::Path();
  const std::vector<int> plan = Ordinals(Game::GetTotalLevelsOrdinal(), LevelsToPlay());
  ASSERT_FALSE(plan.empty());

  auto* bot = eng::GameObject::Create("bot")->AddComponent<scenes::PlayBot>();
  bot->autoAdvance = false;
  bot->framesPerLetter = 3;
  // Long enough for the word's cells to pop (0.5 s + 0.55 s) before the board is compared.
  bot->framesBetweenWords = 70;
  bot->extraWordsPerLevel = 1;
  int pendingFrames = -1;  // frames since the last word, while its check is due
  int lastFinished = 0;
  int restoreChecks = 0;
  // The balance as the rewards should make it, counted here from what the player did and saw.
  long long expectedBalance = 600;
  int gifts = 0;
  int giftCountedAt = 0;  // the level whose gift was counted last
  bot->onWordPlayed = [&](const std::u16string& word) {
    pendingFrames = 0;
    const auto& answers = Game::levelState.gameLevel.answers;
    if (std::find(answers.begin(), answers.end(), word) == answers.end()) expectedBalance += 1;  // a new extra word
  };
  bot->onLevelFinished = [&](int ordinal) { lastFinished = ordinal; };
  bot->onStuck = [&](const std::u16string& word, const std::string& why) {
    ADD_FAILURE() << lang << " level " << Game::currentLevelOrdinal << ": " << TextUtils::Utf16ToUtf8(word) << ": "
                  << why;
  };

  for (std::size_t k = 0; k < plan.size(); ++k) {
    const int ordinal = plan[k];
    if (Game::currentLevelOrdinal != ordinal) {
      // A level further on: the journey got there (its ordinal is the unlocked one).
      Game::SetUnlockedLevelOrdinal(ordinal);
      Game::currentLevelOrdinal = ordinal;
      Game::LoadCurrentLevelState();
      MainController::instance->SetGame();
    }
    ASSERT_EQ(Game::GetUnlockedLevelOrdinal(), ordinal);
    ASSERT_TRUE(LayoutWords::instance->levelShown) << lang << " level " << ordinal << " is not shown";
    const int answers = static_cast<int>(Game::levelState.gameLevel.answers.size());
    const int before = bot->levelsFinished;
    const int maxFrames = (answers + 2) * 200 + 600;
    const int continuedBefore = bot->clearDialogsContinued;
    for (int f = 0; f < maxFrames + 900 && bot->levelsFinished == before && !bot->stuck; ++f) {
      ScenePlayer::Frames(1);
      // A chapter gift, read off the dialog as the player sees it while it is collected.
      auto* chapter = dynamic_cast<ChapterClearDialog*>(DialogController::Instance()->GetCurrentDialog());
      if (chapter && giftCountedAt != ordinal && chapter->giftValue && chapter->giftValue->activeInHierarchy()) {
        giftCountedAt = ordinal;
        const std::string shown = chapter->giftAmount->text;
        ASSERT_EQ(shown.substr(0, 1), "+") << shown;
        const int gift = std::atoi(shown.c_str() + 1);
        EXPECT_GE(gift, 25) << lang << " level " << ordinal;
        EXPECT_LE(gift, 34) << lang << " level " << ordinal;
        expectedBalance += gift;
        ++gifts;
      }
      if (pendingFrames >= 0 && ++pendingFrames >= 66) {
        pendingFrames = -1;
        ++restoreChecks;
        const std::string restored = RestoredInFreshProcess(prefsFile);
        if (LayoutWords::instance->GameFinished) {
          // The last word unlocked the next level: that is where a restart opens.
          const int next = ordinal + 1 > Game::GetTotalLevelsOrdinal() ? ordinal : ordinal + 1;
          EXPECT_EQ(restored.substr(0, restored.find('|')), std::to_string(next))
              << lang << " level " << ordinal << ": " << restored;
        } else {
          EXPECT_EQ(restored, BoardSnapshot()) << lang << " level " << ordinal;
        }
      }
    }
    ASSERT_FALSE(bot->stuck);
    ASSERT_EQ(bot->levelsFinished, before + 1) << lang << " level " << ordinal << " did not finish";
    EXPECT_EQ(lastFinished, ordinal);
    // Every level here is cleared for the first time: its reward is paid.
    expectedBalance += 5;
    ASSERT_EQ(bot->clearDialogsContinued, continuedBefore + 1) << lang << " level " << ordinal
                                                               << " was not left through its clear dialog";
    EXPECT_FALSE(DialogController::Instance()->IsDialogShowing()) << lang << " level " << ordinal;
    const int next = ordinal + 1 > Game::GetTotalLevelsOrdinal() ? 1 : ordinal + 1;
    EXPECT_EQ(Game::currentLevelOrdinal, next) << "continue moves on to the next level";
    EXPECT_TRUE(Game::levelState.gameLevel.answers.size() > 0);
    if (ordinal < Game::GetTotalLevelsOrdinal()) {
      EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), ordinal + 1) << lang << " level " << ordinal;
    }
  }
  EXPECT_GE(restoreChecks, static_cast<int>(plan.size()));
  EXPECT_GE(gifts, 1) << "the plan crosses at least one chapter's end";
  EXPECT_EQ(CurrencyController::GetBalance(), expectedBalance) << lang;
  std::filesystem::remove_all(dataDir);
}

INSTANTIATE_TEST_SUITE_P(Languages, PlayThrough, ::testing::Values("en", "es", "tr", "ru", "pt", "ar", "fa"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace wf::scene_test
