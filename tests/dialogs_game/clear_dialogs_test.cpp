// The level clear and chapter clear dialogs in the real play scene: asked for by the play
// screen as a solved level asks for them, pressed with pointer events. Rewards are checked
// against the stored balance, marks and XP; times against the dialog's timeline.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/level_state.h"
#include "content/owed_rewards.h"
#include "content/player_prefs.h"
#include "content/progress.h"
#include "core/ads_status.h"
#include "dialogs/game/clear_dialogs.h"
#include "play/add_dimonds_ani.h"
#include "play/animate_text.h"
#include "engine/services/prefs.h"
#include "dialogs/rating/rating_dialogs.h"
#include "flow/scenes_controller.h"
#include "tests/dialogs_game/dialog_scene.h"

namespace wf::scene_test {
namespace {

using T = DialogType;

class ClearDialogs : public DialogScene {
 protected:
  // Opens `ordinal` as the journey would (unlocked, its saved state loaded) and asks for its
  // clear dialog as a solved level does.
  static void ClearLevel(int ordinal) {
    if (Game::GetUnlockedLevelOrdinal() < ordinal + 1) Game::SetUnlockedLevelOrdinal(ordinal + 1);
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(1);
    MainController::instance->ShowClearDialog();
    ScenePlayer::Frames(1);
  }
  static int Answers() { return static_cast<int>(Game::levelState.gameLevel.answers.size()); }
  // Seconds until the continue button appears (at most `limit`); then waits for its pop.
  static float UntilContinue(ClearDialogBase* d, float limit = 8) {
    float t = 0;
    while (!d->continueButton->gameObject()->activeInHierarchy() && t < limit) {
      ScenePlayer::Frames(1);
      t += kDt;
    }
    ScenePlayer::Seconds(ClearDialogBase::kPopDuration + 0.05f);
    return t;
  }
  // A preference prompt that came over `d` by chance (one clear in ten) goes, and is gone.
  static void CloseAPrompt(Dialog* d) {
    while (Current() && Current() != d) Dialogs()->CloseCurrentDialog();
    ScenePlayer::Seconds(1);
    ASSERT_EQ(Current(), d);
  }
  // The first level of chapter 1 that is not its last, and the chapter's last level.
  static int LastOfChapter1() { return Game::GetLevelNumInChapters(1); }
};

TEST_F(ClearDialogs, AFirstClearPaysTheLevelRewardOnceCountsXpAndContinueOpensTheNextLevel) {
  const int balance = CurrencyController::GetBalance();
  const int xp = Game::GetXP();
  ClearLevel(1);
  const int gain = 5 * Answers();
  auto* d = CurrentAs<LevelClearDialog>();
  ASSERT_NE(d, nullptr) << "level 1 of a chapter opens the level clear dialog";
  EXPECT_FALSE(d->continueButton->gameObject()->activeSelf());
  EXPECT_EQ(d->xpValue->text, std::to_string(xp));

  // Paid with its mark at the reward step, before the buttons; the flight only shows it.
  float shownFor = 0;
  while (CurrencyController::GetBalance() == balance && shownFor < 3) {
    ScenePlayer::Frames(1);
    shownFor += kDt;
  }
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
  EXPECT_TRUE(Game::IsLevelRewarded(1));
  EXPECT_EQ(d->levelRewardPaid(), 5);
  EXPECT_FALSE(d->continueButton->gameObject()->activeSelf());

  // The buttons come when the dialog's timeline says (the diamonds' flight and the fireworks
  // first), and pop in.
  const float firstAt = shownFor + UntilContinue(d);
  EXPECT_NEAR(firstAt, d->buttonsAt(), 2 * kDt);
  EXPECT_TRUE(d->continueButton->gameObject()->activeSelf());
  ScenePlayer::Seconds(1.2f);
  EXPECT_FLOAT_EQ(d->continueButton->transform().localScale.x, 1.f);
  EXPECT_EQ(Game::GetXP(), xp + gain) << "stored when the count-up completed";
  EXPECT_EQ(d->xpValue->text, std::to_string(xp + gain));
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5) << "the flight's arrival pays nothing more";

  Tap(d->continueButton);
  ScenePlayer::Frames(2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(Game::currentLevelOrdinal, 2);

  // The same level solved again: nothing paid, no XP, and with no diamonds to fly the buttons
  // come sooner.
  ClearLevel(1);
  auto* again = CurrentAs<LevelClearDialog>();
  ASSERT_NE(again, nullptr);
  const float at = UntilContinue(again);
  EXPECT_NEAR(at, again->buttonsAt(), 2 * kDt);
  EXPECT_LT(at, firstAt);
  EXPECT_EQ(again->levelRewardPaid(), 0);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
  EXPECT_EQ(Game::GetXP(), xp + gain);
  EXPECT_EQ(again->xpValue->text, std::to_string(xp + gain));
}

TEST_F(ClearDialogs, TheProgressBarRunsFromTheLevelBeforeToThisOne) {
  struct Case {
    int level, levels;
    float from, to;
  };
  int ordinal = 100;  // first clears of levels not played before
  for (const Case& c : {Case{3, 10, 0.2f, 0.3f}, Case{1, 8, 0.f, 0.125f}, Case{7, 8, 0.75f, 0.875f}}) {
    Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                          std::make_shared<LevelClearDialogParam>(1, c.levels, c.level, ++ordinal, 0));
    ScenePlayer::Frames(1);
    auto* d = CurrentAs<LevelClearDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->progressSlider->value(), c.from) << c.level << "/" << c.levels;
    UntilContinue(d);
    ScenePlayer::Seconds(0.6f);
    EXPECT_NEAR(d->progressSlider->value(), c.to, 1e-4) << c.level << "/" << c.levels;
    d->Close();
    ScenePlayer::Frames(1);
  }
}

TEST_F(ClearDialogs, TheDictionaryButtonPopsOnlyWithWordsInALanguageWithADictionary) {
  for (bool words : {false, true}) {
    Game::wordsForDict.clear();
    if (words) Game::wordsForDict = {u"tea", u"eat"};
    Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                          std::make_shared<LevelClearDialogParam>(1, 8, 2, 2, 0));
    ScenePlayer::Frames(1);
    auto* d = CurrentAs<LevelClearDialog>();
    ASSERT_NE(d, nullptr);
    UntilContinue(d);
    ScenePlayer::Seconds(0.6f);
    EXPECT_FLOAT_EQ(d->dictionaryButton->transform().localScale.x, words ? 1.f : 0.f) << words;
    d->Close();
    ScenePlayer::Frames(1);
  }
}

TEST_F(ClearDialogs, ARatingDueAtTheLevelOpensNoInterstitial) {
  int asked = 0;
  AdsStatus::canShowIntestial = [&] {
    ++asked;
    return true;
  };
  int shown = 0;
  bool shownOverTheDialog = false;
  AdsStatus::showInterstial = [&] {
    ++shown;
    shownOverTheDialog = Dialogs()->IsDialogShowing(T::LevelClear);
  };
  Game::currentLevelOrdinal = 27;  // a level at which the rating prompt is due
  Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                        std::make_shared<LevelClearDialogParam>(4, 8, 3, 27, 0));
  ScenePlayer::Frames(1);
  auto* d = CurrentAs<LevelClearDialog>();
  ASSERT_NE(d, nullptr);
  UntilContinue(d);
  EXPECT_EQ(d->followUp(), "rate");
  EXPECT_EQ(asked, 0);
  auto* rate = CurrentAs<RateUsDialog>();
  ASSERT_NE(rate, nullptr) << "the star dialog opened over the clear dialog";
  EXPECT_TRUE(d->IsShowing());
  rate->OnCloseClicked();
  EXPECT_EQ(Current(), d);
  d->Close();
  ScenePlayer::Frames(1);

  // At another level the interstitial comes next.
  Game::currentLevelOrdinal = 28;
  Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                        std::make_shared<LevelClearDialogParam>(4, 8, 4, 28, 0));
  ScenePlayer::Frames(1);
  d = CurrentAs<LevelClearDialog>();
  ASSERT_NE(d, nullptr);
  UntilContinue(d);
  EXPECT_EQ(d->followUp(), "interstitial");
  EXPECT_EQ(asked, 1);
  // Decided with the buttons, shown when the player goes on: never over the level's result.
  ScenePlayer::Seconds(1);
  EXPECT_EQ(shown, 0);
  Tap(d->continueButton);
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(shownOverTheDialog);
  AdsStatus::canShowIntestial = nullptr;
  AdsStatus::showInterstial = nullptr;
}

// A prompt (rating or opinion) rests ten levels after one was shown, and a player who rated
// is not asked for an opinion: no two prompts in two levels.
TEST_F(ClearDialogs, PromptsRestAfterOneWasShownAndNoOpinionIsAskedOfAPlayerWhoRated) {
  struct Case {
    int shownAt;  // 0: none yet
    int level;
    bool rated;
    bool rests;
  };
  const Case cases[] = {{0, 27, false, false}, {26, 27, false, true}, {17, 27, false, false}, {58, 60, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.shownAt) + " -> " + std::to_string(c.level));
    CPlayerPrefs::DeleteKey(PrefKeys::LAST_PROMPT_LEVEL);
    Game::SetDidRate(c.rated);
    if (c.shownAt > 0) {
      Game::currentLevelOrdinal = c.shownAt;
      Game::SetPromptShown();
    }
    Game::currentLevelOrdinal = c.level;
    EXPECT_EQ(Game::PromptRested(), !c.rests);
    if (c.level == 27) {
      EXPECT_EQ(Game::CanShowReviewAlert(), !c.rests);
    }
  }
  // Rated: never an opinion prompt, whatever the draw.
  CPlayerPrefs::DeleteKey(PrefKeys::LAST_PROMPT_LEVEL);
  Game::SetDidRate(true);
  Game::currentLevelOrdinal = 40;
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(Game::ShouldShowPreferDialog());
  // The clear dialog's rating prompt is counted as shown.
  Game::SetDidRate(false);
  Game::currentLevelOrdinal = 27;
  Dialogs()->ShowDialog(T::LevelClear, DialogShow::REPLACE_CURRENT,
                        std::make_shared<LevelClearDialogParam>(4, 8, 3, 27, 0));
  ScenePlayer::Frames(1);
  auto* d = CurrentAs<LevelClearDialog>();
  ASSERT_NE(d, nullptr);
  UntilContinue(d);
  EXPECT_EQ(d->followUp(), "rate");
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::LAST_PROMPT_LEVEL, 0), 27);
  Game::currentLevelOrdinal = 28;
  EXPECT_FALSE(Game::PromptRested());
  for (int i = 0; i < 50; ++i) EXPECT_FALSE(Game::ShouldShowPreferDialog()) << "not the level after";
}

TEST_F(ClearDialogs, TheChapterGiftOpensOnATapIsPaidOnceAndTheNextChapterWaitsForContinue) {
  const int last = LastOfChapter1();
  ASSERT_GT(last, 1);
  const int balance = CurrencyController::GetBalance();
  const int xp = Game::GetXP();
  ASSERT_FALSE(CPlayerPrefs::HasKey(PrefKeys::CHAPTER_PROGRESS));
  ClearLevel(last);
  const int gain = 5 * Answers();
  auto* d = CurrentAs<ChapterClearDialog>();
  ASSERT_NE(d, nullptr) << "the last level of a chapter opens the chapter clear dialog";
  EXPECT_GE(d->clearRewardNum, 25);
  EXPECT_LE(d->clearRewardNum, 34);
  const int gift = d->clearRewardNum;
  EXPECT_FLOAT_EQ(d->progressSlider->value(), static_cast<float>(last - 1) / static_cast<float>(last));

  UntilContinue(d);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CHAPTER_PROGRESS, 0), 1);
  EXPECT_TRUE(d->hasReward);
  EXPECT_TRUE(d->rewardObject->activeInHierarchy());
  EXPECT_TRUE(d->collectGiftText->activeInHierarchy());
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5) << "only the level reward so far";
  EXPECT_EQ(d->rewardAmount->text, "+5") << "the level's diamonds shown where they are paid";
  EXPECT_EQ(Game::GetXP(), xp + gain);

  // A tap on the gift opens it (twice: paid once).
  Tap(d->rewardObject->Find("glyph"));
  Tap(d->collectGiftText);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5 + gift);
  EXPECT_TRUE(Game::IsChapterRewarded(1));
  EXPECT_EQ(d->giftAmount->text, std::string("+").append(std::to_string(gift)));
  int flying = 0;
  for (const auto& child : d->effectLayer->gameObject()->children()) flying += child->activeSelf() ? 1 : 0;
  EXPECT_EQ(flying, ChapterClearDialog::kGiftDiamonds);
  Tap(d->continueButton);  // while the diamonds fly: nothing
  EXPECT_TRUE(d->IsShowing());

  // The diamonds land; the dialog waits with the amount shown until the player goes on.
  ScenePlayer::Seconds(3.f);
  EXPECT_TRUE(d->IsShowing()) << "the next chapter starts when the player asks";
  EXPECT_TRUE(d->giftValue->activeInHierarchy());
  EXPECT_EQ(Game::currentLevelOrdinal, last);
  Tap(d->continueButton);
  ScenePlayer::Frames(2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(Game::currentLevelOrdinal, last + 1);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5 + gift);

  // The chapter cleared again: no gift, continue closes at once, XP again, progress + 1; as a
  // replay it leads back to the journey's level.
  ClearLevel(last);
  d = CurrentAs<ChapterClearDialog>();
  ASSERT_NE(d, nullptr);
  UntilContinue(d);
  EXPECT_FALSE(d->hasReward);
  EXPECT_FALSE(d->rewardObject->activeInHierarchy());
  EXPECT_FALSE(d->rewardValue->activeSelf()) << "nothing paid, nothing shown";
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::CHAPTER_PROGRESS, 0), 2);
  EXPECT_EQ(Game::GetXP(), xp + 2 * gain);
  Tap(d->continueButton);
  ScenePlayer::Frames(1);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5 + gift);
  EXPECT_EQ(Game::currentLevelOrdinal, last + 1);
}

// Continue on a closed gift opens it (it is never skipped unseen); the next continue goes on.
TEST_F(ClearDialogs, ContinueOnAClosedGiftOpensItFirst) {
  const int last = LastOfChapter1();
  const int balance = CurrencyController::GetBalance();
  ClearLevel(last);
  auto* d = CurrentAs<ChapterClearDialog>();
  ASSERT_NE(d, nullptr);
  UntilContinue(d);
  const int gift = d->clearRewardNum;
  Tap(d->continueButton);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 5 + gift);
  ScenePlayer::Seconds(3.f);
  EXPECT_TRUE(d->IsShowing());
  Tap(d->continueButton);
  ScenePlayer::Frames(2);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());
  EXPECT_EQ(Game::currentLevelOrdinal, last + 1);
}

// A tap during the celebration goes straight to the buttons; the reward is paid exactly as it
// would have been (once, the XP counted and stored), and the counter shows the balance.
TEST_F(ClearDialogs, ATapDuringTheCountUpSkipsToTheButtons) {
  struct Case {
    int ordinal;
    float tapAt;  // seconds after the show: before the reward step, during the flight
  };
  const int last = LastOfChapter1();
  for (const Case c : {Case{1, 0.1f}, Case{2, 1.0f}, Case{last, 0.1f}}) {
    SCOPED_TRACE(c.ordinal);
    const int balance = CurrencyController::GetBalance();
    const int xp = Game::GetXP();
    ClearLevel(c.ordinal);
    const int gain = 5 * Answers();
    auto* d = dynamic_cast<ClearDialogBase*>(Current());
    ASSERT_NE(d, nullptr);
    ScenePlayer::Seconds(c.tapAt);
    ASSERT_FALSE(d->continueButton->gameObject()->activeSelf());
    Tap(d->mainPanel->gameObject());
    EXPECT_TRUE(d->continueButton->gameObject()->activeSelf()) << "the buttons at once";
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
    EXPECT_EQ(Game::GetXP(), xp + gain);
    EXPECT_EQ(d->coinGroup->amountLabel->text, std::to_string(balance + 5));
    Tap(d->mainPanel->gameObject());  // a second tap changes nothing
    ScenePlayer::Seconds(4);
    EXPECT_EQ(CurrencyController::GetBalance(), balance + 5);
    EXPECT_EQ(Game::GetXP(), xp + gain);
    if (auto* chapter = dynamic_cast<ChapterClearDialog*>(d)) {
      chapter->OnGiftClicked();
      ScenePlayer::Seconds(3);
    }
    CloseAPrompt(d);
    Tap(d->continueButton);
    ScenePlayer::Frames(2);
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
  }
}

// A replay of a level of a finished chapter: the bar shows the chapter as it is (full, not the
// replayed level's place), nothing flies or is shown as paid, and continue leads back to where
// the player is in the journey rather than to the next solved level.
TEST_F(ClearDialogs, AReplayShowsTheChaptersRealProgressPaysNothingAndContinuesTheJourney) {
  const int last = LastOfChapter1();
  ASSERT_GE(last, 4);
  const int journey = last + 3;
  Game::SetUnlockedLevelOrdinal(journey);
  for (int o = 1; o < journey; ++o) Game::SetLevelRewarded(o, 1);
  Game::SetChapterRewarded(1, 1);
  const int balance = CurrencyController::GetBalance();
  for (const int ordinal : {3, last}) {
    SCOPED_TRACE(ordinal);
    ClearLevel(ordinal);
    auto* d = dynamic_cast<ClearDialogBase*>(Current());
    ASSERT_NE(d, nullptr);
    EXPECT_FLOAT_EQ(d->progressSlider->value(), 1.f) << "the chapter is finished";
    UntilContinue(d);
    ScenePlayer::Seconds(1.f);
    EXPECT_FLOAT_EQ(d->progressSlider->value(), 1.f);
    EXPECT_EQ(d->levelRewardPaid(), 0);
    EXPECT_FALSE(d->rewardValue->activeSelf());
    EXPECT_EQ(d->coin->gameObject()->children().size(), 0u) << "no diamonds fly";
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    CloseAPrompt(d);
    Tap(d->continueButton);
    ScenePlayer::Frames(2);
    EXPECT_FALSE(Dialogs()->IsDialogShowing());
    EXPECT_EQ(Game::currentLevelOrdinal, journey) << "back to the journey";
    ScenePlayer::Seconds(2);
  }
  // A replay of a level of the chapter in progress: its bar shows the levels solved so far.
  ClearLevel(last + 1);
  auto* d = dynamic_cast<ClearDialogBase*>(Current());
  ASSERT_NE(d, nullptr);
  const int levels = Game::GetLevelNumInChapters(2);
  EXPECT_FLOAT_EQ(d->progressSlider->value(), 2.f / static_cast<float>(levels));
}

// Another process holding the store's write lock while it lives: every write of this one fails.
class StoreLocked {
 public:
  explicit StoreLocked(const std::filesystem::path& file) {
    EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  ~StoreLocked() {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
  }

 private:
  sqlite3* db_ = nullptr;
};

// The level's diamonds and the chapter's gift, paid while the store cannot be written: the
// dialog shows no flight and no gift for what was not saved, and the reward stays owed; the next
// start pays it, once.
TEST_F(ClearDialogs, ARewardThatCannotBeSavedIsNotShownAndStaysOwed) {
  const int balance = CurrencyController::GetBalance();
  const int last = LastOfChapter1();
  for (const int ordinal : {1, last}) {
    SCOPED_TRACE(ordinal);
    const bool chapterEnd = ordinal == last;
    Game::currentLevelOrdinal = ordinal;
    Game::RecordOwedReward(Game::OwedForFinish(ordinal));  // as the finish records it
    const auto owed = Game::OwedRewardOf(ordinal);
    ASSERT_TRUE(owed);
    ASSERT_EQ(owed->diamonds, 5);
    ASSERT_EQ(owed->gift > 0, chapterEnd);
    {
      StoreLocked lock(dataDir_ / "prefs.sqlite");
      ClearLevel(ordinal);
      auto* d = dynamic_cast<ClearDialogBase*>(Current());
      ASSERT_NE(d, nullptr);
      UntilContinue(d);
      if (Current() != d) Dialogs()->CloseCurrentDialog();  // a preference prompt, by chance
      ScenePlayer::Frames(1);
      ASSERT_EQ(Current(), d);
      EXPECT_EQ(d->levelRewardPaid(), 0) << "no flight for diamonds that were not saved";
      EXPECT_EQ(CurrencyController::GetBalance(), balance);
      EXPECT_FALSE(Game::IsLevelRewarded(ordinal));
      if (auto* chapter = dynamic_cast<ChapterClearDialog*>(d)) {
        EXPECT_EQ(chapter->clearRewardNum, owed->gift) << "the gift the finish recorded";
        chapter->OnContinueClick();  // as the button does; what it shows, before the frame ends
        EXPECT_FALSE(chapter->giftValue->activeSelf()) << "no gift shown that was not saved";
        int flying = 0;
        for (const auto& child : chapter->effectLayer->gameObject()->children()) flying += child->activeSelf() ? 1 : 0;
        EXPECT_EQ(flying, 0);
        EXPECT_FALSE(Game::IsChapterRewarded(1));
      } else {
        Tap(d->continueButton);
      }
      ScenePlayer::Frames(2);
      EXPECT_FALSE(Dialogs()->IsDialogShowing()) << "the dialog goes on to the next level";
      EXPECT_EQ(CurrencyController::GetBalance(), balance);
      EXPECT_EQ(Game::OwedRewardOf(ordinal), owed) << "still owed";
    }
  }
  // The next start pays both, once.
  EXPECT_EQ(Game::PayOwedRewards(), 5 + 5 + Game::OwedRewardOf(last).value_or(Game::OwedReward{}).gift);
  EXPECT_TRUE(Game::OwedRewards().empty());
  EXPECT_TRUE(Game::IsLevelRewarded(1));
  EXPECT_TRUE(Game::IsLevelRewarded(last));
  EXPECT_TRUE(Game::IsChapterRewarded(1));
  const int paid = CurrencyController::GetBalance();
  EXPECT_GE(paid - balance, 10 + 25);
  EXPECT_LE(paid - balance, 10 + 34);
  EXPECT_EQ(Game::PayOwedRewards(), 0);
  eng::Prefs::Close();
  ASSERT_TRUE(eng::Prefs::Open(dataDir_ / "prefs.sqlite"));
  EXPECT_EQ(CurrencyController::GetBalance(), paid) << "on disk";
}

TEST_F(ClearDialogs, TheBackKeyNeverClosesAClearDialogAndTakesThePlayerHome) {
  for (int ordinal : {1, LastOfChapter1()}) {
    ClearLevel(ordinal);
    Dialog* d = Current();
    ASSERT_NE(d, nullptr);
    for (float t : {0.1f, 4.0f}) {  // during the celebration and with the buttons up
      ScenePlayer::Seconds(t);
      EXPECT_FALSE(Dialogs()->TryCloseCurrentDialog()) << ordinal;
      EXPECT_EQ(Current(), d) << ordinal;
      EXPECT_TRUE(d->IsShowing());
    }
    if (ordinal == 1) {
      d->Close();
      ScenePlayer::Frames(1);
      continue;
    }
    // The key goes on to the play screen, which leaves for the home screen.
    ASSERT_FALSE(ScenesController::Instance()->IsSceneLoading);
    eng::ui::AppInput::FireBack();
    EXPECT_TRUE(ScenesController::Instance()->IsSceneLoading);
  }
}

}  // namespace
}  // namespace wf::scene_test
