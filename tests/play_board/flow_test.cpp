// The board with the parts of the play screen it calls: the dialog stack (through the links
// that the play screen's controller hands it), the wheel's letters and the diamond flight.
#include <sqlite3.h>

#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/shop/shop_dialog_param.h"
#include "play/add_dimonds_ani.h"
#include "play/letter.h"
#include "play/pan.h"
#include "play/wheel_and_board.h"
#include "screens/play_controller.h"
#include "tests/play_board/board_fixture.h"

namespace wf::board_test {
namespace {

class BoardFlow : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    GameObject* dialogs = GameObject::Create("dialogs");
    controller_ = dialogs->AddComponent<DialogController>();
    registry_ = dialogs->AddComponent<DialogRegistry>();
  }
  // A plain dialog template for a type.
  void RegisterDialog(DialogType type) {
    registry_->Register(type, [](GameObject* parent) {
      GameObject* go = GameObject::Create("dialog", parent);
      go->AddComponent<eng::ui::Canvas>();
      go->AddComponent<Dialog>();
      return go;
    });
  }
  // A wheel of n letter boxes (without its drag handling).
  Pan* MakeWheel(int n) {
    GameObject* go = GameObject::Create("pan", canvas_);
    go->SetTag("Pan");
    Pan* pan = go->AddComponent<Pan>();
    for (int k = 0; k < n; ++k) {
      GameObject* box = GameObject::Create("letter", go);
      eng::ui::RectOf(box)->SetSizeDelta({150, 150});
      Letter* letter = box->AddComponent<Letter>();
      GameObject* burst = GameObject::Create("burst", box);
      letter->explodeSystem = burst->AddComponent<eng::ui::ParticleBurst>();
      burst->SetActive(false);
      pan->letters.push_back(letter);
    }
    JoinWheelAndBoard(*pan, *board_);
    return pan;
  }
  AddDimondsAni* MakeCoin() {
    GameObject* go = GameObject::Create("coin", canvas_);
    auto* coin = go->AddComponent<AddDimondsAni>();
    coin->effectLayer = eng::ui::RectOf(canvas_);
    coin->DimondAnimImage = [](GameObject* parent) {
      GameObject* d = GameObject::Create("flying diamond", parent);
      d->AddComponent<eng::ui::Image>();
      return d;
    };
    board_->coin = coin;
    board_->bonusStartAnimationPosition = GameObject::Create("bonus start", canvas_);
    board_->bonusStartAnimationPosition->transform().localPosition = Vec3(-400, -800, 0);
    board_->diamondImage = GameObject::Create("diamond icon", canvas_);
    board_->diamondImage->transform().localPosition = Vec3(-450, 900, 0);
    return coin;
  }
  // The play screen's controller, which links the board to the dialog stack and to itself; it
  // sets a level up at the end of its first frame, which is let pass.
  void AddController() {
    GameObject::Create("controller", canvas_)->AddComponent<MainController>();
    Frames(2);
  }
  int FlyingDiamonds() const {
    int n = 0;
    for (auto& c : canvas_->children())
      if (c->name() == "flying diamond" && !c->IsDestroying()) ++n;
    return n;
  }

  DialogController* controller_ = nullptr;
  DialogRegistry* registry_ = nullptr;
};

TEST_F(BoardFlow, AHintWithTooFewDiamondsAsksForTheShopForAHint) {
  AddController();
  UseFreeHints();
  Load(CatLevel());
  CurrencyController::SetBalance(40, true);
  RegisterDialog(DialogType::Shop);
  board_->ShowHint();
  ASSERT_TRUE(controller_->IsDialogShowing(DialogType::Shop));
  EXPECT_EQ(CurrencyController::GetBalance(), 40);
  auto param = DialogParamAs<ShopDialogParam>(controller_->GetCurrentDialog()->dialogParam());
  ASSERT_NE(param, nullptr);
  EXPECT_EQ(param->Source, "hint") << "the shop says why it opened";
  // Not over another dialog.
  board_->ShowHint();
  Frames(1);
  EXPECT_EQ(controller_->LiveDialogs().size(), 1u);
  EXPECT_FALSE(Game::levelState.shownLetters[0][0]);

  // While a dialog shows, the board's frame step rests: the label keeps its colour.
  const eng::Color before = board_->hintCostText->color;
  CurrencyController::SetBalance(5000, true);
  Frames(2);
  EXPECT_EQ(board_->hintCostText->color, before);
  controller_->CloseCurrentDialog();
  Frames(2);
  EXPECT_NE(board_->hintCostText->color, LayoutWords::red);
}

// The hint at the edges of its price: exactly the price buys it, a free hint needs no diamonds,
// one diamond short opens the shop and changes nothing.
TEST_F(BoardFlow, TheHintAtTheEdgesOfItsPrice) {
  AddController();
  RegisterDialog(DialogType::Shop);
  struct Case {
    const char* name;
    bool free;
    int balance;
    bool buys;
    int balanceAfter;
  } const cases[] = {
      {"exactly the price", false, 100, true, 0},
      {"free with nothing", true, 0, true, 0},
      {"one short", false, 99, false, 99},
      {"free with plenty", true, 150, true, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CPlayerPrefs::SetInt(PrefKeys::NUM_FREE_HINT_USED, c.free ? 0 : 10);
    CurrencyController::SetBalance(c.balance, true);
    Load(CatLevel());
    board_->ShowHint();
    int shown = 0;
    for (const auto& w : Game::levelState.shownLetters)
      for (bool b : w) shown += b ? 1 : 0;
    EXPECT_EQ(shown > 0, c.buys);
    EXPECT_EQ(CurrencyController::GetBalance(), c.balanceAfter);
    EXPECT_EQ(controller_->IsDialogShowing(DialogType::Shop), !c.buys);
    EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0), c.free ? 1 : 10);
    if (controller_->IsDialogShowing()) controller_->CloseCurrentDialog();
    Frames(2);
  }
}

TEST_F(BoardFlow, TheDictionaryOpensOverTheCurrentDialogWithTheNewestWordFirst) {
  AddController();
  RegisterDialog(DialogType::DictionaryDialog);
  Load(CatLevel());
  board_->OnDictionaryClicked();
  EXPECT_FALSE(controller_->IsDialogShowing()) << "nothing while no word was found";
  board_->CheckAnswer(u"cat");
  board_->CheckAnswer(u"act");
  board_->OnDictionaryClicked();
  ASSERT_TRUE(controller_->IsDialogShowing(DialogType::DictionaryDialog));
  auto param = DialogParamAs<DictionaryDialogParam>(controller_->GetCurrentDialog()->dialogParam());
  ASSERT_NE(param, nullptr);
  ASSERT_EQ(param->Words.size(), 2u);
  EXPECT_EQ(param->Words[0].Word, u"act");
  EXPECT_EQ(param->Words[1].Word, u"cat");
  EXPECT_TRUE(param->Words[0].Definition.empty());
}

// After the clear sound the letters burst one after another, each shrinking away.
TEST_F(BoardFlow, TheFinishBurstsTheWheelLettersOneAfterAnother) {
  Pan* pan = MakeWheel(4);
  Load(Level(0, {u"ab"}, {{0, 0, 1, 0}}, {}, 2, 1));
  board_->CheckAnswer(u"ab");
  ASSERT_TRUE(board_->GameFinished);
  auto size = [&](int k) { return eng::ui::RectOf(pan->letters[k]->gameObject())->sizeDelta().x; };
  auto burst = [&](int k) { return pan->letters[k]->explodeSystem->gameObject()->activeSelf(); };
  // The frame of the clear sound and of each letter's burst.
  int frame = 0, soundAt = -1;
  int burstAt[4] = {-1, -1, -1, -1};
  const float took = SecondsUntil([&] {
    if (soundAt < 0 && eng::Sound::LastEffect() == AudioManager::instance()->clear) soundAt = frame;
    for (int k = 0; k < 4; ++k) {
      if (burstAt[k] < 0 && burst(k)) burstAt[k] = frame;
      if (burstAt[k] < 0) {
        EXPECT_EQ(size(k), 150) << "letter " << k << " before its burst";
      }
    }
    ++frame;
    return burstAt[3] >= 0 && size(3) < 1e-3f;
  });
  ASSERT_GT(took, 0);
  EXPECT_GT(soundAt, 0) << "the burst waits a moment after the last word";
  EXPECT_LE(soundAt, burstAt[0]);
  for (int k = 1; k < 4; ++k) EXPECT_LT(burstAt[k - 1], burstAt[k]) << "letter " << k;
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(size(k), 0, 1e-3) << "letter " << k;
}

// The diamonds are credited and saved with their paid marks at the finish; the flight shows
// them afterwards.
TEST_F(BoardFlow, UnpaidExtraWordsArePaidAtTheFinishAndThenFlyAsDiamonds) {
  AddDimondsAni* coin = MakeCoin();
  MakeWheel(3);
  Load(CatLevel());
  for (const char16_t* w : {u"act", u"ate", u"cot"}) board_->CheckAnswer(w);
  Seconds(0.3f);
  const int balance = CurrencyController::GetBalance();
  for (const char16_t* w : {u"cat", u"cow", u"toe"}) board_->CheckAnswer(w);
  ASSERT_TRUE(board_->GameFinished);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 3);
  const LevelState stored = Stored(Game::levelState.gameLevel);
  int paid = 0;
  for (std::size_t k = 0; k < stored.extraSolved.size(); ++k)
    if (stored.extraSolved[k]) paid += stored.gotCoinsAlreadyExtras[k] ? 1 : 100;
  EXPECT_EQ(paid, 3) << "the paid marks are saved with the diamonds";
  // The wheel's burst runs first, then three diamonds fly.
  ASSERT_GT(SecondsUntil([&] { return FlyingDiamonds() > 0; }), 0);
  for (Letter* l : Pan::instance->letters)
    EXPECT_TRUE(l->explodeSystem->gameObject()->activeSelf()) << "every letter burst before the flight";
  EXPECT_EQ(FlyingDiamonds(), 3);
  EXPECT_EQ(coin->willAddDiamonds, 3);
  Seconds(3.f);
  EXPECT_EQ(FlyingDiamonds(), 0);
  EXPECT_EQ(coin->willAddDiamonds, 0);
  EXPECT_EQ(CurrencyController::GetBalance(), balance + 3);
}

TEST_F(BoardFlow, TheClearDialogOpensAfterTheBurstAndTheChapterEndGetsItsOwn) {
  AddController();
  RegisterDialog(DialogType::LevelClear);
  RegisterDialog(DialogType::ChapterClear);
  MakeWheel(3);
  struct Case {
    int index;
    DialogType expected;
  } cases[] = {{4, DialogType::LevelClear}, {19, DialogType::ChapterClear}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    CrossGameLevel level = Level(c.index, {u"ab"}, {{0, 0, 1, 0}}, {}, 2, 1);
    Load(level);
    for (Letter* l : Pan::instance->letters) eng::ui::RectOf(l->gameObject())->SetSizeDelta({150, 150});
    board_->CheckAnswer(u"ab");
    // Not before the last letter has burst and shrunk away.
    Letter* last = Pan::instance->letters.back();
    ASSERT_GT(SecondsUntil([&] { return eng::ui::RectOf(last->gameObject())->sizeDelta().x < 1e-3f; }), 0);
    EXPECT_FALSE(controller_->IsDialogShowing());
    ASSERT_GT(SecondsUntil([&] { return controller_->IsDialogShowing(); }), 0);
    EXPECT_TRUE(controller_->IsDialogShowing(c.expected));
    EXPECT_FALSE(Stored(level).shownLetters[0][0]) << "the replay starts with an empty board";
    controller_->CloseCurrentDialog();
    Frames(2);
  }
}

TEST_F(BoardFlow, WithARewardTheClearDialogWaitsForTheDiamondsToLand) {
  AddController();
  RegisterDialog(DialogType::LevelClear);
  AddDimondsAni* coin = MakeCoin();
  Load(CatLevel());
  board_->CheckAnswer(u"act");
  Seconds(0.2f);
  const int balance = CurrencyController::GetBalance();
  for (const char16_t* w : {u"cat", u"cow", u"toe"}) board_->CheckAnswer(w);
  ASSERT_EQ(CurrencyController::GetBalance(), balance + 1);
  int frames = 0;
  while (coin->willAddDiamonds == 0 && frames < 600) {  // the flight starts
    Frames(1);
    ++frames;
  }
  while (coin->willAddDiamonds != 0 && frames < 600) {  // and lands
    Frames(1);
    ++frames;
  }
  ASSERT_LT(frames, 600);
  EXPECT_FALSE(controller_->IsDialogShowing()) << "not before the diamonds have landed";
  Frames(1);
  EXPECT_FALSE(controller_->IsDialogShowing()) << "a moment after them";
  ASSERT_GT(SecondsUntil([&] { return controller_->IsDialogShowing(); }), 0);
  EXPECT_TRUE(controller_->IsDialogShowing(DialogType::LevelClear));
}

// Once the last word is found the board takes nothing more until the next level is laid out:
// no word, no hint (free or paid), no development key; also after the clear step has emptied
// the stored board for a replay while the solved board is still on screen.
TEST_F(BoardFlow, ASolvedLevelTakesNoMoreWordsHintsOrDiamonds) {
  AddController();
  Game::isDevelopmentBuild = true;
  eng::ui::AppInput::SetDevKeysEnabled(true);
  Load(CatLevel());
  for (const char16_t* w : {u"cat", u"cow", u"toe"}) board_->CheckAnswer(w);
  ASSERT_TRUE(board_->GameFinished);
  Seconds(3.f);  // the finish has run; without a clear dialog the solved board stays
  CurrencyController::SetBalance(250, true);
  const int freeHints = CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0);
  const std::string stored = CPlayerPrefs::GetString(Game::LevelStateKey(Game::levelState), "");
  const int tips = TipController::TipCount();
  for (int round = 0; round < 2; ++round) {
    board_->ShowHint();
    board_->CheckAnswer(u"act");
    board_->CheckAnswer(u"cat");
    eng::ui::AppInput::FireDevKey(eng::input::Key::H);
    eng::ui::AppInput::FireDevKey(eng::input::Key::S);
    Frames(2);
  }
  EXPECT_EQ(CurrencyController::GetBalance(), 250);
  EXPECT_EQ(CPlayerPrefs::GetInt(PrefKeys::NUM_FREE_HINT_USED, 0), freeHints);
  EXPECT_EQ(CPlayerPrefs::GetString(Game::LevelStateKey(Game::levelState), ""), stored);
  EXPECT_EQ(Game::levelState.GetNumExtraSolved(), 0);
  EXPECT_EQ(TipController::TipCount(), tips);
  // The next level is laid out: the board takes words again.
  Load(CatLevel(1));
  EXPECT_FALSE(board_->GameFinished);
  board_->CheckAnswer(u"act");
  EXPECT_EQ(Game::levelState.GetNumExtraSolved(), 1);
  Game::isDevelopmentBuild = false;
}

// A found word that cannot be saved (another process holds the store's write lock) stays in
// the run and is saved with the next write; the player is told once per run.
TEST_F(BoardFlow, AWordThatCannotBeSavedIsKeptAndThePlayerIsToldOnce) {
  Load(CatLevel());
  Frames(2);
  EXPECT_NE(TipController::LastTip(), TipController::kCannotSaveTip);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(PrefsFile().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA busy_timeout=0; BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  board_->CheckAnswer(u"cat");
  Frames(2);
  EXPECT_EQ(TipController::LastTip(), TipController::kCannotSaveTip);
  const int tips = TipController::TipCount();
  board_->CheckAnswer(u"cow");
  Frames(2);
  EXPECT_EQ(TipController::TipCount(), tips) << "once per run";
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(eng::Prefs::HasUnsavedChanges());
  eng::Prefs::Save();  // the next save takes both words with it
  EXPECT_FALSE(eng::Prefs::HasUnsavedChanges());
  eng::Prefs::Close();
  eng::Prefs::Open(PrefsFile());
  const LevelState stored = Stored(CatLevel());
  EXPECT_TRUE(stored.IsSolved(0));
  EXPECT_TRUE(stored.IsSolved(1));
}

// The board's per-frame step colours the hint price by the chapter's look; a level that maps
// to no chapter (content shorter than the level) must not end the frame with an exception.
TEST_F(BoardFlow, TheHintPriceOfALevelWithoutAChapterIsDrawnInTheLightLook) {
  Load(CatLevel(24));  // the content has 20 levels in its one chapter
  EXPECT_NO_THROW(Frames(2));
  EXPECT_EQ(board_->hintCostText->color, LayoutWords::normal);
}

}  // namespace
}  // namespace wf::board_test
