// The extra-words dialog and the free-hint dialogs on the real play scene.
#include <string>
#include <vector>

#include "content/currency.h"
#include "content/game_data.h"
#include "content/text_utils.h"
#include "core/reg.h"
#include "dialogs/help/extra_word_bonus_dialog.h"
#include "dialogs/help/free_hint.h"
#include "engine/ui/localized_text.h"
#include "play/animate_text.h"
#include "tests/dialogs_help/help_fixture.h"

namespace wf::help_test {
namespace {

std::string Num(eng::ui::Text* t) {
  auto* loc = t->GetComponent<eng::ui::LocalizedText>();
  auto it = loc->parameters().find("num");
  return it == loc->parameters().end() ? "" : it->second;
}
std::string Term(eng::ui::Text* t) { return t->GetComponent<eng::ui::LocalizedText>()->term(); }

class ExtraWordsScene : public HelpScene {
 protected:
  // A level from `from` on with at least `n` extra words the wheel can spell.
  static int LevelWithExtras(int from, size_t n) {
    for (int o = from; o <= Game::GetTotalLevelsOrdinal(); ++o)
      if (Game::GetLevelAt(o).extraWords.size() >= n) return o;
    return from;
  }
  ExtraWordBonusDialog* Open() {
    player.Tap(LayoutWords::instance->extraWord);
    ScenePlayer::Frames(2);
    return Current<ExtraWordBonusDialog>();
  }
  static std::vector<std::string> Rows(ExtraWordBonusDialog* d) {
    std::vector<std::string> out;
    for (ExtraWordItem* item : d->Items())
      out.push_back(Num(item->wordText) + (item->coin->activeSelf() ? " +" : ""));
    return out;
  }
};

TEST_F(ExtraWordsScene, ListsTheFoundExtraWordsOfTheLevelWithTheirMarks) {
  ASSERT_TRUE(Start("en", "extra_list"));
  GoTo(LevelWithExtras(12, 3));
  // Nothing found yet: an empty list.
  ExtraWordBonusDialog* d = Open();
  ASSERT_NE(d, nullptr) << "the extra-words button opens its dialog";
  EXPECT_TRUE(d->Items().empty());
  ASSERT_NE(d->emptyNote, nullptr);
  EXPECT_TRUE(d->emptyNote->activeInHierarchy()) << "an empty list says so";
  EXPECT_EQ(Num(d->countLabel), "0/5");
  d->OnCloseClicked();
  ScenePlayer::Frames(2);

  // Two extra words through the wheel, the later one of the level's list first.
  const auto extras = Game::levelState.gameLevel.extraWords.Strings();
  player.Swipe(extras[2]);
  ScenePlayer::Seconds(1.5f);
  player.Swipe(extras[0]);
  ScenePlayer::Seconds(1.5f);
  ASSERT_EQ(Game::levelState.GetNumExtraSolved(), 2);
  // One of them was paid in an earlier attempt at the level.
  Game::levelState.gotCoinsAlreadyExtras.assign(Game::levelState.extraSolved.size(), false);
  Game::levelState.gotCoinsAlreadyExtras[2] = true;
  d = Open();
  ASSERT_NE(d, nullptr);
  // As the words are written (a word spelt "cafe" on the wheel is listed as CAFÉ).
  auto upper = [](const std::u16string& w) {
    return TextUtils::Utf16ToUtf8(LanguageUtils::GetCultureUpper(Game::WrittenWord(w)));
  };
  EXPECT_EQ(Rows(d), (std::vector<std::string>{upper(extras[0]) + " +", upper(extras[2])}));
  EXPECT_FALSE(d->emptyNote->activeSelf());
  EXPECT_EQ(Num(d->countLabel), "2/5");

  // Asked for while another dialog is showing, it is not shown.
  d->OnCollectClicked();
  ScenePlayer::Frames(2);
  LayoutWords::instance->OnDictionaryClicked();
  ASSERT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::DictionaryDialog));
  MainController::instance->OnBonusClicked();
  EXPECT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::DictionaryDialog));
  EXPECT_EQ(DialogController::Instance()->LiveDialogs().size(), 1u);
}

TEST_F(ExtraWordsScene, ProgressTowardsTheNextBonus) {
  ASSERT_TRUE(Start("en", "extra_progress"));
  struct Case {
    int count, unlocked;
    std::string label;
    float bar;
    std::string line, button;
    int bonus;
  };
  const Case cases[] = {
      {7, 20, "7/5", 1, "Collect your reward", "Collect", 100},
      {12, 20, "12/5", 1, "Collect your reward", "Collect", 200},
      {3, 20, "3/5", 0.6f, "You will get", "Close", 100},
      {0, 20, "0/5", 0, "You will get", "Close", 100},
      // The threshold follows the progress over all languages.
      {12, 61, "12/20", 0.6f, "You will get", "Close", 100},
      {50, 150, "50/25", 1, "Collect your reward", "Collect", 200},
  };
  for (const Case& c : cases) {
    Game::SetUnlockedLevelOrdinal(c.unlocked);
    Game::SetExtraWordsCount(c.count);
    DialogController::Instance()->ShowDialog(DialogType::ExtraWordBonus, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
    auto* d = Current<ExtraWordBonusDialog>();
    ASSERT_NE(d, nullptr) << c.label;
    EXPECT_EQ(Num(d->countLabel), c.label);
    EXPECT_NEAR(d->progressSlider->value(), c.bar, 1e-5) << c.label;
    EXPECT_EQ(Term(d->youWillGet), c.line) << c.label;
    EXPECT_EQ(Term(d->collectButtonLabel), c.button) << c.label;
    std::string bonus(1, '+');
    bonus += std::to_string(c.bonus);
    EXPECT_EQ(Num(d->bonusTextNumber), bonus) << c.label;
    const bool collectable = d->collectable;
    EXPECT_EQ(collectable, c.line == "Collect your reward");
    // The main button closes it; "Collect" pays the full thresholds and keeps the rest of the
    // count, "Close" keeps all of it.
    const int balance = CurrencyController::GetBalance();
    const int threshold = Game::GetExtraWordThresHold();
    ScenePlayer::Seconds(0.6f);
    eng::Handle<ExtraWordBonusDialog> shown(d);
    player.Tap(d->collectButton->gameObject());
    if (Current<ExtraWordBonusDialog>()) {
      if (shown) shown->OnCollectClicked();
      ADD_FAILURE() << "the main button did not close the dialog";
    }
    ScenePlayer::Frames(2);
    EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), collectable ? c.count % threshold : c.count) << c.label;
    EXPECT_EQ(CurrencyController::GetBalance(), balance + (collectable ? c.bonus : 0)) << c.label;
    ScenePlayer::Seconds(2.5f);  // the flight, if any
  }
}

// Collect (or the gift) pays once and flies the bonus to the play screen's counter, which
// then shows the new balance.
TEST_F(ExtraWordsScene, CollectPaysTheBonusOnceAndFliesIt) {
  ASSERT_TRUE(Start("en", "extra_collect"));
  GoTo(12);
  struct Case {
    const char* how;  // "button" or "gift"
    int count, paid, left;
  };
  for (const Case c : {Case{"button", 7, 100, 2}, Case{"gift", 12, 200, 2}, Case{"gift", 4, 0, 4}}) {
    SCOPED_TRACE(std::string(c.how) + " " + std::to_string(c.count));
    Game::SetExtraWordsCount(c.count);
    const int before = CurrencyController::GetBalance();
    ExtraWordBonusDialog* d = Open();
    ASSERT_NE(d, nullptr);
    ScenePlayer::Seconds(0.6f);
    eng::GameObject* target = std::string(c.how) == "gift" ? d->gift->gameObject()->parent()->Find("glyph") : d->collectButton->gameObject();
    if (c.paid == 0) {
      // The gift of an incomplete bonus does nothing: the dialog stays, the count too.
      player.Tap(target);
      EXPECT_EQ(Current<ExtraWordBonusDialog>(), d);
      EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), c.left);
      d->OnCloseClicked();
      ScenePlayer::Frames(2);
      continue;
    }
    // The press (on the button or the gift), then more presses while it closes: paid once.
    eng::Handle<ExtraWordBonusDialog> shown(d);
    player.Tap(target);
    if (shown) {
      shown->OnCollectClicked();
      shown->OnGiftClicked();
    }
    EXPECT_EQ(CurrencyController::GetBalance(), before + c.paid);
    EXPECT_EQ(Game::GetAllUnreceivedExtraWordsCount(), c.left);
    ASSERT_TRUE(MainController::instance->lastBonusFlight()) << "the bonus flies to the counter";
    ScenePlayer::Frames(6);
    EXPECT_TRUE(MainController::instance->lastBonusFlight()->IsActive());
    ScenePlayer::Seconds(3);
    EXPECT_EQ(MainController::instance->coinGroup->amountLabel->text, std::to_string(before + c.paid))
        << "the counter shows the new balance once the bonus has landed";
    EXPECT_EQ(Current<ExtraWordBonusDialog>(), nullptr);
  }
}

// --- free hints

int hideFreeHints = 0;
void OnHideFreeHint(AppEvent&) { ++hideFreeHints; }

TEST_F(ExtraWordsScene, FreeHintDialogThenStraightToTheVideo) {
  ASSERT_TRUE(Start("en", "free_hint"));
  hideFreeHints = 0;
  Reg::EventDispatcher().AddEventListener("hideFreeHint", &OnHideFreeHint);
  // No video on this machine: the play screen keeps the button hidden.
  ScenePlayer::Frames(2);
  EXPECT_FALSE(MainController::instance->freeHintButton->activeSelf());

  MainController::instance->OnFreeHintButtonClick();
  auto* d = Current<FreeHintDialog>();
  ASSERT_NE(d, nullptr);
  ScenePlayer::Seconds(0.6f);
  EXPECT_FALSE(d->reminderCheckImage->activeSelf());
  player.Tap(d->reminderCheckImage->parent());
  EXPECT_TRUE(d->reminderCheckImage->activeSelf());
  player.Tap(d->panel->FindInChildren("WatchVideoButton"));
  ScenePlayer::Frames(2);
  EXPECT_EQ(Current<FreeHintDialog>(), nullptr);
  EXPECT_EQ(hideFreeHints, 1);
  EXPECT_TRUE(FreeHint::IsNotShowHintDialog());

  // Once ticked, the button goes to the video at once (nothing to show without one).
  MainController::instance->OnFreeHintButtonClick();
  EXPECT_FALSE(DialogController::Instance()->IsDialogShowing());
  EXPECT_EQ(hideFreeHints, 2);
  Reg::EventDispatcher().RemoveEventListener("hideFreeHint", &OnHideFreeHint);
}

TEST_F(ExtraWordsScene, CollectDialogPaysOnEveryWayOut) {
  ASSERT_TRUE(Start("en", "free_collect"));
  const int before = CurrencyController::GetBalance();
  enum Way { kButton, kClose, kBack };
  int paid = 0;
  for (Way way : {kButton, kClose, kBack}) {
    DialogController::Instance()->ShowDialog(DialogType::FreeHintCollectDialog, DialogShow::REPLACE_CURRENT,
                                             std::make_shared<FreeHintCollectDialogParam>(55));
    auto* d = Current<FreeHintCollectDialog>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->initCountText->text, "+55");
    ScenePlayer::Seconds(0.6f);
    if (way == kButton) player.Tap(d->gameObject()->FindInChildren("CollectButton"));
    if (way == kClose) player.Tap(d->gameObject()->FindInChildren("close"));
    if (way == kBack) {
      EXPECT_TRUE(DialogController::Instance()->TryCloseCurrentDialog());
    }
    paid += 55;
    ScenePlayer::Seconds(3);  // the diamonds fly in
    EXPECT_EQ(Current<FreeHintCollectDialog>(), nullptr) << way;
    EXPECT_EQ(CurrencyController::GetBalance(), before + paid) << way;
  }
}

}  // namespace
}  // namespace wf::help_test
