// The home screen over the real English content: the language chooser on the first run only,
// the play button, the way to the list or the map, the dialogs its buttons ask for.
#include "content/player_prefs.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/help/language_dialog.h"
#include "play/landmark_picture.h"
#include "screens/play_controller.h"
#include "tests/screens/journey_fixture.h"

namespace wf::journey_test {
namespace {

DialogType CurrentDialogType() {
  DialogController* d = DialogController::Instance();
  Dialog* cur = d ? d->GetCurrentDialog() : nullptr;
  return cur ? cur->dialogType : static_cast<DialogType>(-1);
}

TEST_F(JourneyTest, TheLanguageChooserOpensOnTheVeryFirstRunOnly) {
  struct Case {
    const char* name;
    int shownBefore;  // the chooser was closed once
    int unlocked;     // unlocked level of English
    bool opens;
  };
  const Case cases[] = {
      {"fresh installation", 0, 1, true},
      {"closed once before", 1, 1, false},
      {"a level solved, chooser never closed", 0, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare("map");
    LanguageUtils::SetShownLanguageDialog(c.shownBefore);
    Game::SetContentLanguageOverride("en");
    Game::SetUnlockedLevelOrdinal(c.unlocked);
    Game::SetContentLanguageOverride("");
    ASSERT_TRUE(StartGame());
    if (c.opens) {
      ASSERT_EQ(CurrentDialogType(), DialogType::LanguageDialog);
      auto param = DialogParamAs<LanguageUtilsDialogParam>(DialogController::Instance()->GetCurrentDialog()->dialogParam());
      ASSERT_TRUE(param);
      EXPECT_TRUE(param->isShowingForTheFirstTime);
    } else {
      EXPECT_NE(CurrentDialogType(), DialogType::LanguageDialog);
    }
    world_.Stop();
  }
}

// The first run's choice goes to the play screen through the screen loader, as every other
// change does: behind the curtain, with the screen's start-up phase, and in the variant of the
// window's shape.
TEST_F(JourneyTest, TheFirstRunChoiceGoesToThePlayScreenThroughTheLoader) {
  struct Case {
    int width, height;
    const char* scene;
  };
  for (const Case c : {Case{540, 960, "Main"}, Case{1920, 1080, "Main Landscape"}}) {
    SCOPED_TRACE(c.scene);
    realLanguageDialog_ = true;
    world_.width = c.width;
    world_.height = c.height;
    Prepare("map");
    ASSERT_TRUE(StartGame());
    auto* chooser = dynamic_cast<LanguageDialog*>(DialogController::Instance()->GetCurrentDialog());
    ASSERT_NE(chooser, nullptr) << "the first run's chooser";
    ScenesController* loader = ScenesController::Instance();
    const int changes = loader->changesStarted();
    chooser->OnLanguageChoosen(chooser->playButton->gameObject());
    ScenePlayer::Frames(2);
    EXPECT_EQ(loader->changesStarted(), changes + 1) << "the change went through the loader";
    EXPECT_TRUE(loader->IsSceneLoading);
    EXPECT_NE(loader->leavesPanel(), nullptr) << "behind the curtain";
    ASSERT_TRUE(WaitForScene(c.scene));
    ASSERT_NE(MainController::instance, nullptr);
    EXPECT_TRUE(MainController::instance->isEscActive) << "the screen's start-up phase ran";
    EXPECT_EQ(loader->currentController(), static_cast<ISceneController*>(MainController::instance));
    world_.Stop();
  }
}

// Arabic and Persian read the home screen from the right: the bar's settings and XP change
// sides with the diamonds, and the pills' icons stand at the end their labels start from.
TEST_F(JourneyTest, TheHomeScreenReadsFromTheRightInArabicAndPersian) {
  for (const char* lang : {"en", "ar", "fa"}) {
    SCOPED_TRACE(lang);
    const bool rtl = std::string(lang) != "en";
    Prepare("map", lang);
    LanguageUtils::SetShownLanguageDialog(1);
    ASSERT_TRUE(StartGame());
    ScenePlayer::Frames(3);
    auto centreX = [](eng::GameObject* go) {
      EXPECT_NE(go, nullptr);
      if (!go) return 0.f;
      const auto r = eng::ui::RectOf(go)->ScreenRect();
      return r.x + r.w / 2;
    };
    // +1: the first stands left of the second.
    auto order = [](float a, float b) { return a < b ? 1 : -1; };
    const int reading = rtl ? -1 : 1;
    EXPECT_EQ(order(centreX(FindInScene("settings")), centreX(FindInScene("diamonds"))), reading) << "settings, diamonds";
    EXPECT_EQ(order(centreX(FindInScene("xp")), centreX(FindInScene("diamonds"))), reading) << "xp, diamonds";
    for (const char* pill : {"PlayButton", "chapters"}) {
      eng::GameObject* go = FindInScene(pill);
      ASSERT_NE(go, nullptr) << pill;
      EXPECT_EQ(order(centreX(go->Find("icon")), centreX(go->Find("label"))), reading) << pill << ": icon, label";
    }
    world_.Stop();
  }
}

// The landmark reads as itself on every window: covering a phone's screen; on a wide window
// whole at the reading side, over its blurred copy, the buttons beside it and on the screen.
TEST_F(JourneyTest, HomeFitsTheLandmarkToTheWindow) {
  struct Case {
    const char* lang;
    int width, height;
    bool whole;
  };
  for (const Case c : {Case{"en", 540, 960, false}, Case{"en", 1920, 1080, true}, Case{"en", 1024, 768, true},
                       Case{"ar", 1920, 1080, true}}) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    world_.width = c.width;
    world_.height = c.height;
    Prepare("map", c.lang);
    LanguageUtils::SetShownLanguageDialog(1);
    ASSERT_TRUE(StartGame());
    ScenePlayer::Frames(3);
    auto rect = [](const std::string& name) {
      eng::GameObject* go = FindInScene(name);
      EXPECT_NE(go, nullptr) << name;
      return go ? eng::ui::RectOf(go)->ScreenRect() : eng::render::RectF{};
    };
    auto* fit = FindInScene("background")->GetComponent<PictureFit>();
    ASSERT_NE(fit, nullptr);
    auto* picture = FindInScene("landmark picture")->GetComponent<eng::ui::Image>();
    ASSERT_TRUE(picture->gameObject()->activeInHierarchy());
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_EQ(fit->whole(), c.whole);
    EXPECT_EQ(FindInScene("backdrop")->activeInHierarchy(), c.whole);
    const auto p = rect("landmark picture");
    if (!c.whole) {
      EXPECT_GE(p.w, c.width - 0.5f) << "covers the screen";
      EXPECT_GE(p.h, c.height - 0.5f) << "covers the screen";
      world_.Stop();
      continue;
    }
    EXPECT_NEAR(p.w / p.h, picture->sprite->width() / picture->sprite->height(), 0.01f) << "in its own shape";
    EXPECT_NEAR(p.h, c.height, 1.f) << "as tall as the window";
    const bool rtl = std::string(c.lang) == "ar";
    EXPECT_NEAR(rtl ? p.x + p.w : p.x, rtl ? c.width : 0, 1.f) << "at the reading side";
    for (const char* n : {"title", "journey", "PlayButton", "chapters", "DailyButton", "settings", "xp", "diamonds"}) {
      const auto r = rect(n);
      EXPECT_GE(r.x, -0.5f) << n;
      EXPECT_LE(r.x + r.w, c.width + 0.5f) << n;
      if (std::string(n) == "settings" || std::string(n) == "xp" || std::string(n) == "diamonds") continue;
      const bool overlap = r.x < p.x + p.w && p.x < r.x + r.w;
      EXPECT_FALSE(overlap) << n << " stands on the picture";
    }
    world_.Stop();
  }
}

TEST_F(JourneyTest, HomeShowsTheJourneyAndPlayContinuesTheNextUnsolvedLevel) {
  Prepare("map");
  LanguageUtils::SetShownLanguageDialog(1);
  Game::SetContentLanguageOverride("en");
  Game::SetUnlockedLevelOrdinal(12);
  Game::SetXP(340);
  Game::SetContentLanguageOverride("");
  ASSERT_TRUE(StartGame());
  HomeController* home = HomeController::instance;
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"}));
  EXPECT_EQ(home->xpValue->text, "340");
  EXPECT_EQ(TextOf(home->playLevelText->gameObject()), "Level 12");
  const int chapter = Game::GetUnlockedChapter();
  EXPECT_EQ(TextOf(home->landmarkText->gameObject()), Game::GetChapterName(chapter));
  EXPECT_EQ(TextOf(home->chapterProgressText->gameObject()),
            "Chapter " + std::to_string(chapter) + ": " + std::to_string(Game::GetUnlockedLevel() - 1) + "/" +
                std::to_string(Game::GetLevelNumInChapters(chapter)));
  EXPECT_EQ(TextOf(home->countryText->gameObject()), Game::GetCountryName(Game::GetCountryIndex(chapter)));

  // The buttons that open dialogs of other areas, each with its mode.
  player_.Tap(FindInScene("settings"));
  EXPECT_EQ(CurrentDialogType(), DialogType::Setting);
  DialogController::Instance()->TryCloseCurrentDialog();
  ScenePlayer::Seconds(1);
  player_.Tap(FindInScene("image title"));
  EXPECT_EQ(CurrentDialogType(), DialogType::ImageDialog);
  DialogController::Instance()->TryCloseCurrentDialog();
  ScenePlayer::Seconds(1);
  player_.Tap(FindInScene("plus"));
  EXPECT_EQ(CurrentDialogType(), DialogType::Shop);
  DialogController::Instance()->TryCloseCurrentDialog();
  ScenePlayer::Seconds(1);

  Game::currentLevelOrdinal = 3;  // whatever was played last, play goes on at the unlocked level
  player_.Tap(FindInScene("PlayButton"));
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Game::currentLevelOrdinal, 12);
  EXPECT_EQ(Stack().front(), "Home");
}

// A stored level below the first (damaged, edited by hand) reads as level 1, as one beyond
// the content reads as its last: home shows level 1 and play opens it.
TEST_F(JourneyTest, AStoredLevelBelowTheFirstIsLevelOne) {
  for (const int stored : {0, -1, -2147483647 - 1}) {
    SCOPED_TRACE(stored);
    Prepare("map");
    LanguageUtils::SetShownLanguageDialog(1);
    CPlayerPrefs::SetInt(PrefKeys::UnlockedLevelKey("en"), stored);
    ASSERT_TRUE(StartGame());
    HomeController* home = HomeController::instance;
    EXPECT_EQ(TextOf(home->playLevelText->gameObject()), "Level 1");
    EXPECT_EQ(TextOf(home->chapterProgressText->gameObject()),
              "Chapter 1: 0/" + std::to_string(Game::GetLevelNumInChapters(1)));
    EXPECT_EQ(Game::currentLevelOrdinal, 1);
    player_.Tap(FindInScene("PlayButton"));
    ASSERT_TRUE(WaitForScene("Main"));
    EXPECT_EQ(Game::currentLevelOrdinal, 1);
    ASSERT_NE(LayoutWords::instance, nullptr);
    EXPECT_TRUE(LayoutWords::instance->levelShown);
    EXPECT_EQ(Game::levelState.gameLevel.index, 0);
    world_.Stop();
  }
}

TEST_F(JourneyTest, ThePlayButtonBouncesFiveSecondsAfterTheStartAndEveryCycle) {
  Prepare("map");
  LanguageUtils::SetShownLanguageDialog(1);
  ASSERT_TRUE(StartGame());
  eng::GameObject* button = FindInScene("PlayButton");
  auto* anim = FindInScene("play slot")->GetComponent<PlayButtonAnim>();
  ScenePlayer::Seconds(4.8f);
  EXPECT_FALSE(anim->sequence());
  EXPECT_FLOAT_EQ(button->transform().localScale.x, 1);
  ScenePlayer::Seconds(0.5f);
  ASSERT_TRUE(anim->sequence());
  EXPECT_GT(button->transform().localScale.x, 1.01f) << "bouncing";
  // One cycle: the bounce (0.882 s) and 5 s of rest; the next starts at 5 + 5.882 s.
  ScenePlayer::Seconds(2);  // 7.3 s
  EXPECT_NEAR(button->transform().localScale.x, 1, 1e-3);
  ScenePlayer::Seconds(3.4f);  // 10.7 s
  EXPECT_NEAR(button->transform().localScale.x, 1, 1e-3) << "still resting";
  ScenePlayer::Seconds(0.45f);  // 11.15 s
  EXPECT_GT(button->transform().localScale.x, 1.01f) << "the second bounce";
}

TEST_F(JourneyTest, TheBackKeyOnHomeClosesTheTopDialogFirst) {
  Prepare("map");
  LanguageUtils::SetShownLanguageDialog(1);
  ASSERT_TRUE(StartGame());
  int quits = 0;
  eng::ui::AppInput::AddQuitListener([&] { ++quits; });
  player_.Tap(FindInScene("settings"));
  ASSERT_EQ(CurrentDialogType(), DialogType::Setting);
  Back();
  ScenePlayer::Seconds(1);
  EXPECT_NE(CurrentDialogType(), DialogType::Setting);
  EXPECT_EQ(quits, 0);
  Back();
  EXPECT_EQ(quits, 1);
}

TEST_F(JourneyTest, TheBackKeyLeavesTheFirstRunLanguageChooserOpenAndClosesItLater) {
  realLanguageDialog_ = true;
  Prepare("map");
  ASSERT_TRUE(StartGame());
  int quits = 0;
  eng::ui::AppInput::AddQuitListener([&] { ++quits; });
  auto* chooser = dynamic_cast<LanguageDialog*>(DialogController::Instance()->GetCurrentDialog());
  ASSERT_NE(chooser, nullptr);
  ASSERT_TRUE(chooser->firstTime());
  // The very first start: the player has to choose; the back key neither closes nor quits.
  for (int i = 0; i < 3; ++i) {
    Back();
    ScenePlayer::Seconds(0.5f);
  }
  EXPECT_EQ(DialogController::Instance()->GetCurrentDialog(), chooser);
  EXPECT_TRUE(chooser->isShowing);
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(LanguageUtils::IsShownLanguageDialog());
  EXPECT_EQ(ActiveScene(), "Home");
  // Play chooses the language shown and goes on to the level.
  player_.Tap(chooser->playButton->gameObject());
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_TRUE(LanguageUtils::IsShownLanguageDialog());

  // A later use (from the settings): the back key closes it as usual.
  DialogController::Instance()->ShowDialog(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT,
                                           std::make_shared<LanguageUtilsDialogParam>(false));
  ScenePlayer::Seconds(0.5f);
  auto* later = dynamic_cast<LanguageDialog*>(DialogController::Instance()->GetCurrentDialog());
  ASSERT_NE(later, nullptr);
  Back();
  ScenePlayer::Seconds(0.5f);
  EXPECT_EQ(DialogController::Instance()->GetCurrentDialog(), nullptr);
  EXPECT_EQ(ActiveScene(), "Main");
  EXPECT_EQ(quits, 0);
}

}  // namespace
}  // namespace wf::journey_test
