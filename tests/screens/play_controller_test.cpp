// The play screen's controller: the clear dialog request at the end of a level, the next level,
// the level's texts and look, the counter, the extra-word flight and the back key. Content is
// two small chapters (a light one and a dark one) in a real preference store.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/level_state.h"
#include "dialogs/game/clear_dialog_params.h"
#include "engine/core/log.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui.h"
#include "play/animate_text.h"
#include "play/cell.h"
#include "play/layout_words.h"
#include "screens/play_controller.h"
#include "tests/content_progress/progress_env.h"
#include "tests/dialogs/dialog_fixture.h"

namespace wf::dialog_test {
namespace {

using eng::Vec3;
using T = DialogType;
using S = DialogShow;

// Two chapters of three levels each: "Bright Tower" (light) and "Night Gate" (dark).
void InstallTwoChapters() {
  // Six levels for two landmarks of three: ordinals 1 to 3 fall in the first chapter and 4 to 6 in
  // the second. The count passed here and both numlevelperchapter values must change together,
  // because the tests below spell out the resulting chapters and ordinals.
  DataStuff::GameData data;
  data.set_version(1);
  wf::testing::AddTeaLevels(data, 6);
  auto* country = data.add_countries();
  country->set_name("Testland");
  auto* bright = country->add_landmarks();
  bright->set_name("The Bright Tower of Testland");
  bright->set_shortname("Bright Tower");
  bright->set_lighttype(1);
  bright->set_numlevelperchapter(3);
  auto* night = country->add_landmarks();
  night->set_name("The Night Gate of Testland");
  night->set_shortname("Night Gate");
  night->set_lighttype(2);
  night->set_numlevelperchapter(3);
  // The data goes straight into the global game state instead of through a load, so the flag that
  // says it is present has to be set by hand as well.
  Game::gameData() = data;
  Game::hasGameData = true;
}

// Cell factory for the board, called by the layout through its cellObject pointer. The image on
// the cell itself doubles as the shadow image, while the child "what" carries a separate one, so
// the two can change colour independently.
GameObject* MakeCell(GameObject* parent) {
  GameObject* go = GameObject::Create("cell", parent);
  eng::ui::RectOf(go)->SetSizeDelta({100, 100});
  auto* bg = go->AddComponent<eng::ui::Image>();
  GameObject* what = GameObject::Create("what", go);
  what->AddComponent<eng::ui::Image>();
  GameObject* ch = GameObject::Create("char", go);
  ch->AddComponent<eng::ui::Text>();
  Cell* cell = go->AddComponent<Cell>();
  cell->what = what->GetComponent<eng::ui::Image>();
  cell->shadowImage = bg;
  return go;
}

// A dialog template that keeps the parameter of its latest show.
DialogParamPtr& LastParam() {
  // One holder for the whole test process. It outlives each fixture, so SetUp and TearDown both
  // reset it; otherwise a test could read the parameter of a dialog shown by the test before it.
  static DialogParamPtr param;
  return param;
}
class ParamDialog : public TestDialog {
 protected:
  void OnShow() override {
    // Stored before the base class reacts to the show, so the parameter is there for the test as
    // soon as the show call has run this hook.
    LastParam() = dialogParam();
    TestDialog::OnShow();
  }
};
eng::Template ParamTemplate(std::string name) {
  // The name is captured by value because the template runs later, when the dialog is shown, and
  // by then the argument is gone.
  return [name](GameObject* parent) {
    GameObject* root = GameObject::Create(name, parent);
    root->AddComponent<eng::ui::Canvas>();
    root->AddComponent<ParamDialog>();
    return root;
  };
}

// Builds a small play scene by hand around the controller. The raw pointers kept here refer to
// objects that live in the engine, so they are valid until TearDown resets it. A test that
// destroys one of those objects, as two do below, must not touch its pointer afterwards.
class MainControllerTest : public wf::testing::ProgressEnv {
 protected:
  // Order matters: the engine is emptied before objects are created, and the chapters are
  // installed before GoTo, which loads a level from them. Level 2 is current before the controller
  // exists, so its first set-up finds a level to show.
  void SetUp() override {
    ProgressEnv::SetUp();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::ui::AppInput::Reset();
    LastParam().reset();
    InstallTwoChapters();
    GoTo(2);

    GameObject* host = GameObject::Create("dialogs");
    dialogs = host->AddComponent<DialogController>();
    registry = host->AddComponent<DialogRegistry>();

    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<eng::ui::Canvas>();
    GameObject* board = GameObject::Create("board", canvas);
    eng::ui::RectOf(board)->SetSizeDelta({900, 700});
    layout = board->AddComponent<LayoutWords>();
    layout->cellObject = MakeCell;

    GameObject* top = GameObject::Create("top", canvas);
    background = top->AddComponent<eng::ui::Image>();
    auto* bg = top->AddComponent<BGSetter>();
    bg->light.color = eng::Color::Hex(0xFFF4E0);
    bg->dark.color = eng::Color::Hex(0x1B2233);
    // The dark look has a gradient and the light one has none, so the look test can tell them
    // apart by the flag as well as by the colour.
    bg->dark.gradient = true;
    bg->dark.gradientColor = eng::Color::Hex(0x2C3A55);
    levelText = MakeText(top, "level", "Level {num}");
    titleText = MakeText(top, "title", "{num}");
    // The title follows the look directly, while the hint's setter below is reversed. One chapter
    // change therefore checks both directions: when the title turns white the hint must turn
    // black.
    titleText->gameObject()->AddComponent<TextColorSetter>();
    GameObject* hint = GameObject::Create("hint", top);
    hintText = hint->AddComponent<eng::ui::Text>();
    hint->AddComponent<TextColorSetter>()->reverse = true;
    GameObject* counter = GameObject::Create("counter", top);
    counter->AddComponent<eng::ui::Text>();
    coinGroup = counter->AddComponent<CoinGroup>();

    effectLayer = GameObject::Create("effects", canvas);
    eng::ui::RectOf(effectLayer)->Stretch();
    GameObject* begin = GameObject::Create("bonus begin", canvas);
    beginPoint = eng::ui::RectOf(begin);
    // The begin and end points lie far apart, so a flight that starts or finishes at the wrong one
    // shows up in the position checks.
    beginPoint->SetAnchoredPosition({-200, 300});
    GameObject* button = GameObject::Create("extra words button", canvas);
    endPoint = eng::ui::RectOf(button);
    endPoint->SetAnchoredPosition({400, -600});
    extraStar = GameObject::Create("extra star", button);

    GameObject* controllerGo = GameObject::Create("controller", canvas);
    {
      // The references are filled in while the scope is open and before a frame runs, so the
      // controller's first set-up finds them in place. A new reference the controller needs
      // belongs inside this block too.
      eng::BuildScope scope;
      controller = controllerGo->AddComponent<MainController>();
      controller->levelText = levelText;
      controller->titleText = titleText;
      controller->coinGroup = coinGroup;
      controller->effectLayer = eng::ui::RectOf(effectLayer);
      controller->bonusBeginPoint = beginPoint;
      controller->bonusEndPoint = endPoint;
      controller->extraStar = extraStar;
    }
  }
  void TearDown() override {
    // The parameter is dropped before the engine is reset. The level state and word list are
    // static and survive the scene, so they are cleared by hand to keep them from leaking into the
    // next test.
    LastParam().reset();
    eng::ui::AppInput::Reset();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    Game::levelState = LevelState();
    Game::wordsForDict.clear();
    ProgressEnv::TearDown();
  }

  static eng::ui::Text* MakeText(GameObject* parent, const char* name, const char* term) {
    GameObject* go = GameObject::Create(name, parent);
    auto* text = go->AddComponent<eng::ui::Text>();
    go->AddComponent<eng::ui::LocalizedText>()->SetTerm(term);
    return text;
  }
  static std::string Num(eng::ui::Text* text) {
    const auto& params = text->GetComponent<eng::ui::LocalizedText>()->parameters();
    auto it = params.find("num");
    return it == params.end() ? "<none>" : it->second;
  }
  // Changes the game state and nothing on the screen: the labels and board keep the old level
  // until the controller is told to move on. The ordinal comes first because the load takes no
  // argument and goes by the current level.
  static void GoTo(int ordinal) {
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
  }
  // Every letter of the current level shown and saved, as at the end of a level.
  static void SolveCurrent() {
    for (int i = 0; i < static_cast<int>(Game::levelState.gameLevel.answers.size()); ++i)
      Game::levelState.FoundAnswer(i);
    // The solved board goes to the store as well. Without this, a reload after the clear step
    // would find an empty board even if that step had forgotten to save.
    Game::SaveLevelState(Game::levelState);
  }
  // Stops at the first shown letter. A state without words also counts as nothing shown.
  static bool AnyShown(const LevelState& s) {
    for (const auto& word : s.shownLetters)
      for (bool b : word)
        if (b) return true;
    return false;
  }
  static void Frames(int n) { eng::Engine::RunFrames(n, kDt); }

  DialogController* dialogs = nullptr;
  DialogRegistry* registry = nullptr;
  GameObject* canvas = nullptr;
  LayoutWords* layout = nullptr;
  eng::ui::Image* background = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::ui::Text* hintText = nullptr;
  CoinGroup* coinGroup = nullptr;
  GameObject* effectLayer = nullptr;
  eng::ui::RectTransform* beginPoint = nullptr;
  eng::ui::RectTransform* endPoint = nullptr;
  GameObject* extraStar = nullptr;
  MainController* controller = nullptr;
};

TEST_F(MainControllerTest, StartSetsTheLevelUpAtTheEndOfTheFirstFrame) {
  EXPECT_EQ(MainController::instance, controller);
  // Switched on by hand so that the first frame's set-up has something to switch off.
  extraStar->SetActive(true);
  EXPECT_TRUE(layout->wordViews.empty());
  Frames(1);
  EXPECT_FALSE(extraStar->activeSelf());
  EXPECT_EQ(layout->wordViews.size(), 2u);
  EXPECT_EQ(Num(levelText), "2");
  EXPECT_EQ(Num(titleText), "Bright Tower");
  EXPECT_EQ(coinGroup->curAmount, CurrencyController::GetBalance());
}

TEST_F(MainControllerTest, ClearDialogOfALevelAndOfAChapter) {
  registry->Register(T::LevelClear, ParamTemplate("LevelClear"));
  registry->Register(T::ChapterClear, ParamTemplate("ChapterClear"));
  registry->Register(T::Pause, ParamTemplate("Pause"));
  Frames(1);
  // A value other than zero, to show that the level dialog receives the running cost while the
  // chapter dialog gets 0.
  controller->totalCostDiamonds = 7;

  struct Case {
    int ordinal;
    bool chapterClear;
    int chapter, level;
  };
  // With three levels per chapter, ordinal 4 is chapter (4 - 1) / 3 + 1 = 2 and level (4 - 1) % 3
  // + 1 = 1. Ordinals 3 and 6 are the last of their chapters and so expect the chapter dialog.
  for (const Case& c : {Case{2, false, 1, 2}, Case{3, true, 1, 3}, Case{4, false, 2, 1}, Case{6, true, 2, 3}}) {
    SCOPED_TRACE(c.ordinal);
    GoTo(c.ordinal);
    SolveCurrent();
    // The previous round left the flag true, so it is lowered again to prove that this call raises
    // it.
    controller->showNextLandmark = false;
    // A dialog that happens to be open is replaced.
    dialogs->ShowDialog(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
    controller->ShowClearDialog();

    EXPECT_TRUE(controller->showNextLandmark);
    EXPECT_FALSE(AnyShown(Game::levelState));
    // Saved at once: the replay starts with an empty board.
    GoTo(c.ordinal);
    EXPECT_FALSE(AnyShown(Game::levelState));

    EXPECT_FALSE(controller->CloseTopDialog());  // the clear dialogs ignore the back key
    if (c.chapterClear) {
      ASSERT_TRUE(dialogs->IsDialogShowing(T::ChapterClear));
      auto p = DialogParamAs<ChapterClearDialogParam>(LastParam());
      ASSERT_NE(p, nullptr);
      EXPECT_FALSE(p->ShouldShowHangman);
      EXPECT_EQ(p->HangmanRewardNum, 0);
      EXPECT_EQ(p->CurrentChapter, c.chapter);
      EXPECT_EQ(p->CurrentLevel, c.level);
      EXPECT_EQ(p->CurrentLevelOrdinal, c.ordinal);
      EXPECT_TRUE(p->IsInLastUnlockedLevel);
      EXPECT_EQ(p->CostOfDiamonds, 0);
    } else {
      ASSERT_TRUE(dialogs->IsDialogShowing(T::LevelClear));
      auto p = DialogParamAs<LevelClearDialogParam>(LastParam());
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->CurrentChapter, c.chapter);
      EXPECT_EQ(p->CurrentLevel, c.level);
      EXPECT_EQ(p->CurrentLevelOrdinal, c.ordinal);
      EXPECT_EQ(p->NumberOfLevelsInChapter, 3);
      EXPECT_EQ(p->CostOfDiamonds, 7);
    }
    EXPECT_EQ(dialogs->LiveDialogs().size(), 1u);  // the pause dialog was replaced
    // Closed directly, since the back key was refused above. Left open, it would still be on the
    // screen when the next case shows its pause dialog.
    dialogs->CloseCurrentDialog();
    Frames(1);
  }
}

// The clear step empties the stored board for a replay also in a scene without a dialog
// controller, and says nothing went wrong.
TEST_F(MainControllerTest, WithoutADialogControllerTheClearStepStillEmptiesTheBoard) {
  Frames(1);
  GoTo(3);
  // The registry sits on the same object, so both go. The frame that follows lets the destruction
  // finish before the clear step looks for a controller.
  eng::Destroy(dialogs->gameObject());
  Frames(1);
  SolveCurrent();
  // Capturing starts after the board is solved, so just the messages of the clear step are judged.
  // The fragment "rror" checked below matches both "Error" and "error".
  eng::log::Capture log;
  controller->ShowClearDialog();
  EXPECT_FALSE(AnyShown(Game::levelState));
  GoTo(3);
  EXPECT_FALSE(AnyShown(Game::levelState)) << "saved at once";
  EXPECT_FALSE(log.Contains("rror"));
}

TEST_F(MainControllerTest, NextLevelThenWrapsToTheFirst) {
  Frames(1);
  GoTo(5);
  // No frame runs between this call and the checks, so in this scene the level, labels and board
  // must all be changed by the time it returns.
  controller->TransitionToNextLevel();
  EXPECT_EQ(Game::currentLevelOrdinal, 6);
  // The ordinal counts from 1 and the index from 0, so level 6 has index 5 and the wrap to level 1
  // gives index 0.
  EXPECT_EQ(Game::levelState.gameLevel.index, 5);
  EXPECT_EQ(Num(levelText), "6");
  EXPECT_EQ(Num(titleText), "Night Gate");
  controller->TransitionToNextLevel();  // past the last level
  EXPECT_EQ(Game::currentLevelOrdinal, 1);
  EXPECT_EQ(Game::levelState.gameLevel.index, 0);
  EXPECT_EQ(Num(levelText), "1");
  EXPECT_EQ(Num(titleText), "Bright Tower");
  // Still two after two changes of level: the views are replaced, not added to those of the level
  // before.
  EXPECT_EQ(layout->wordViews.size(), 2u);
  EXPECT_FALSE(layout->GameFinished);
}

TEST_F(MainControllerTest, NextLevelRestoresItsSavedState) {
  Frames(1);
  GoTo(4);
  Game::levelState.FoundAnswer(0);
  Game::SaveLevelState(Game::levelState);
  // Loading level 3 replaces the level state in memory, so the answer found in level 4 can come
  // back only from the store.
  GoTo(3);
  controller->TransitionToNextLevel();
  EXPECT_TRUE(Game::levelState.IsSolved(0));
  EXPECT_FALSE(Game::levelState.IsSolved(1));
}

TEST_F(MainControllerTest, LightAndDarkLookFollowTheChapter) {
  Frames(1);
  EXPECT_EQ(background->color, eng::Color::Hex(0xFFF4E0));
  EXPECT_FALSE(background->gradient);
  // A bare setter, attached to nothing, supplies the default black and white to compare with.
  TextColorSetter defaults;
  EXPECT_EQ(titleText->color, defaults.black);
  EXPECT_EQ(hintText->color, defaults.white);  // reversed

  // Level 3 ends the light chapter, so the next one is level 4, the first dark level.
  GoTo(3);
  controller->TransitionToNextLevel();  // into the dark chapter
  EXPECT_EQ(background->color, eng::Color::Hex(0x1B2233));
  EXPECT_TRUE(background->gradient);
  EXPECT_EQ(background->gradientColor, eng::Color::Hex(0x2C3A55));
  EXPECT_EQ(titleText->color, defaults.white);
  EXPECT_EQ(hintText->color, defaults.black);

  // A setter that is not dynamic keeps its look.
  titleText->GetComponent<TextColorSetter>()->isDynamic = false;
  // Green belongs to neither look, so any recolouring by the setter would be noticed.
  titleText->color = eng::Color::Hex(0x00FF00);
  // From the last level the game wraps to level 1, which is light again. The background check
  // below proves that the new look was applied while the title was left alone.
  GoTo(6);
  controller->TransitionToNextLevel();
  EXPECT_EQ(titleText->color, eng::Color::Hex(0x00FF00));
  EXPECT_EQ(background->color, eng::Color::Hex(0xFFF4E0));
}

TEST_F(MainControllerTest, CounterShowsTheBalanceAndFollowsItsChanges) {
  Frames(1);
  const int start = CurrencyController::GetBalance();
  EXPECT_EQ(coinGroup->curAmount, start);
  CurrencyController::SetBalance(start - 100, true);
  // The counter must be strictly between the two balances here, so a jump straight to the new
  // value fails as surely as no movement at all.
  Frames(9);  // about 0.15 s: on its way
  EXPECT_LT(coinGroup->curAmount, start);
  EXPECT_GT(coinGroup->curAmount, start - 100);
  // That makes 24 frames, about 0.4 s, by which time the count has to have landed exactly on the
  // new balance.
  Frames(15);
  EXPECT_EQ(coinGroup->curAmount, start - 100);
  // A change while no controller listens any more leaves the counter alone.
  eng::Destroy(controller->gameObject());
  Frames(1);
  CurrencyController::SetBalance(start, true);
  // Longer than the 24 frames that were enough for the first count, so a count wrongly started now
  // would have reached its end and been seen.
  Frames(30);
  EXPECT_EQ(coinGroup->curAmount, start - 100);
  EXPECT_EQ(MainController::instance, nullptr);
}

TEST_F(MainControllerTest, ExtraWordFliesToItsButton) {
  Frames(1);
  GameObject* preview = GameObject::Create("preview", canvas);
  eng::ui::RectOf(preview)->SetSizeDelta({300, 90});
  preview->transform().SetPosition({0, -100});
  GameObject* word = GameObject::Create("content", preview);
  eng::ui::RectOf(word)->SetSizeDelta({300, 90});
  word->AddComponent<eng::ui::Image>()->color = eng::Color::Hex(0x4CAF50);
  GameObject* label = GameObject::Create("text", word);
  label->AddComponent<eng::ui::Text>()->text = "ATE";
  extraStar->SetActive(true);

  // The controller flies a copy placed in the effect layer. It is already at the begin point when
  // the call returns, before a frame has run, and the original stays in the preview.
  controller->AnimateBonus(word);
  ASSERT_EQ(effectLayer->childCount(), 1);
  GameObject* clone = effectLayer->GetChild(0);
  EXPECT_NE(clone, word);
  EXPECT_EQ(clone->transform().position(), beginPoint->transform().position());
  ASSERT_NE(clone->Find("text"), nullptr);
  EXPECT_EQ(clone->Find("text")->GetComponent<eng::ui::Text>()->text, "ATE");
  EXPECT_EQ(controller->bonusFlightsRunning(), 1);

  float maxScale = 0, maxButton = 0;
  double buttonPeakAt = 0;
  const Vec3 end = endPoint->transform().position();
  // The flight destroys the copy when it ends. The handle turns false then, whereas the raw
  // pointer would dangle, so the loop goes through the handle.
  eng::Handle<GameObject> cloneHandle(clone);
  // The bound of 100 frames, about 1.7 s, keeps a flight that never ends from hanging the test;
  // the handle check after the loop then fails instead.
  for (int f = 0; f < 100 && cloneHandle; ++f) {
    Frames(1);
    if (!cloneHandle || cloneHandle->IsDestroying()) break;
    maxScale = std::max(maxScale, cloneHandle->transform().localScale.x);
    float b = endPoint->transform().localScale.x;
    // Strictly greater, so the time kept is that of the first frame with the largest scale.
    if (b > maxButton) maxButton = b, buttonPeakAt = eng::Time::time();
    // In this window the word has arrived and shrunk to nothing but still exists, while the button
    // makes its pulse.
    if (eng::Time::time() > 1.15 && eng::Time::time() < 1.3) {
      EXPECT_NEAR(Vec3::Distance(cloneHandle->transform().position(), end), 0, 0.5f);
      EXPECT_NEAR(cloneHandle->transform().localScale.x, 0, 1e-3);
    }
  }
  EXPECT_NEAR(maxScale, 3, 0.1);
  EXPECT_NEAR(maxButton, 1.1, 0.01);
  // The clock already stood at one frame when the flight began, hence the added kDt. The peak is
  // expected near 1.2 + 0.017 = 1.217 s, give or take two and a half frames.
  EXPECT_NEAR(buttonPeakAt, 1.2 + kDt, 2.5 * kDt);
  Frames(2);
  EXPECT_FALSE(cloneHandle);
  EXPECT_EQ(effectLayer->childCount(), 0);
  EXPECT_EQ(endPoint->transform().localScale, (Vec3{1, 1, 1}));
  EXPECT_FALSE(extraStar->activeSelf());
  EXPECT_EQ(controller->bonusFlightsRunning(), 0);
  // The preview's own word stays where it was.
  EXPECT_EQ(word->parent(), preview);
  EXPECT_TRUE(word->activeSelf());
  EXPECT_EQ(word->transform().localScale, (Vec3{1, 1, 1}));
}

TEST_F(MainControllerTest, BackKeyGoesToTheDialogsFirst) {
  // (The key itself reaches the current screen's controller through the start-up component:
  // the screen flow tests follow it from the key to the home screen.)
  Frames(1);
  // False covers two situations: nothing is open, as here, or the open dialog refuses the key, as
  // the payment dialog does below. True means that a dialog was closed.
  EXPECT_FALSE(controller->CloseTopDialog());
  registry->Register(T::Pause, ParamTemplate("Pause"));
  registry->Register(T::PaymentSuccessDialog, ParamTemplate("Paid"));
  dialogs->ShowDialog(T::Pause, S::DONT_SHOW_IF_OTHERS_SHOWING);
  EXPECT_TRUE(controller->CloseTopDialog());
  EXPECT_FALSE(dialogs->IsDialogShowing());
  dialogs->ShowDialog(T::PaymentSuccessDialog, S::OVER_CURRRENT);
  EXPECT_FALSE(controller->CloseTopDialog());
  EXPECT_TRUE(dialogs->IsDialogShowing(T::PaymentSuccessDialog));
  // The key leaves this dialog open, so the test closes it itself.
  dialogs->CloseCurrentDialog();
}

}  // namespace
}  // namespace wf::dialog_test
