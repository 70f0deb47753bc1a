// The play screen through the real start and controller: level after level behind the blind,
// the light and dark looks following the chapter, the chapter jump, and the landscape variant
// with a turn of the window in the middle of a level that keeps every found word and revealed
// letter.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/text_utils.h"
#include "core/reg.h"
#include "core/timer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/resources.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "flow/transitions.h"
#include "play/cell.h"
#include "play/letter.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;

std::string Num(eng::ui::Text* text) {
  const auto& params = text->GetComponent<eng::ui::LocalizedText>()->parameters();
  auto it = params.find("num");
  return it == params.end() ? "" : it->second;
}

class PlayFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(world_.Start("en", TmpRoot() / ("play_flow_" + std::to_string(::getpid()))));
  }
  void TearDown() override { world_.Stop(); }
  static std::string ActiveScene() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s ? s->name() : "";
  }
  static void GoTo(int ordinal) {
    Game::SetUnlockedLevelOrdinal(std::max(ordinal, Game::GetUnlockedLevelOrdinal()));
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(2);
  }
  SceneWorld world_;
  ScenePlayer player_{world_};
};

TEST_F(PlayFlow, TheBlindHasSixteenSlatsOnAPhoneAndClosesInPointEightSeconds) {
  EXPECT_EQ(BlindTransition::SlatCount({1080, 1920}, 200), 16);
  EXPECT_NEAR(BlindTransition::Duration(16), 0.8f, 1e-6);
  // The play screen's default host of delayed calls is the transition controller.
  ASSERT_NE(TransController::Instance(), nullptr);
  EXPECT_EQ(Timer::DefaultHost(), TransController::Instance());
  // A type without an entry gives nothing.
  TransController* trans = TransController::Instance();
  auto saved = trans->transitions;
  trans->transitions.clear();
  EXPECT_EQ(trans->OnTransition(TransitionType::Blind), nullptr);
  trans->transitions = saved;
}

TEST_F(PlayFlow, LevelAfterLevelBehindTheBlind) {
  MainController* c = MainController::instance;
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    const int from = Game::currentLevelOrdinal;
    const int setGames = c->setGameCount();
    c->TransitionToNextLevel();
    EXPECT_EQ(Game::currentLevelOrdinal, from + 1);
    auto* blind = dynamic_cast<BlindTransition*>(c->runningTransition());
    ASSERT_NE(blind, nullptr);
    EXPECT_EQ(blind->cellList.size(), 16u);
    EXPECT_EQ(blind->gameObject()->layer(), "Default");  // until it starts
    // Closing: the first slat turns first; the old level stays until the blind is closed.
    ScenePlayer::Seconds(0.4f);
    EXPECT_EQ(blind->gameObject()->layer(), "Transition");
    const float first = blind->cellList.front()->gameObject()->transform().localEulerAngles.y;
    const float last = blind->cellList.back()->gameObject()->transform().localEulerAngles.y;
    EXPECT_LT(first, last);
    EXPECT_EQ(c->setGameCount(), setGames);
    EXPECT_EQ(Num(c->levelText), std::to_string(from));
    // Closed after 0.5 + 15 x 0.02 s: the next level is laid out and the blind opens.
    const double closing = eng::Time::time() - 0.4;
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return c->setGameCount() == setGames + 1; }, kDt, 60));
    EXPECT_NEAR(eng::Time::time() - closing, BlindTransition::Duration(16), 1.5 * kDt);
    EXPECT_EQ(Num(c->levelText), std::to_string(from + 1));
    for (auto* slat : blind->cellList) EXPECT_LT(slat->gameObject()->transform().localEulerAngles.y, 0.5f);
    eng::Handle<GameObject> overlay(blind->gameObject());
    ScenePlayer::Seconds(0.85f);
    ScenePlayer::Frames(2);
    EXPECT_FALSE(overlay);
    EXPECT_EQ(c->runningTransition(), nullptr);
    EXPECT_TRUE(LayoutWords::instance->levelShown);
    EXPECT_EQ(Game::levelState.gameLevel.index, from);
  }
}

TEST_F(PlayFlow, TheLookFollowsTheChapterAcrossTheBlind) {
  int dark = 0;
  for (int chapter = 1; chapter <= Game::GetTotalChapters() && !dark; ++chapter)
    if (Game::GetLandmark(chapter).lighttype() == 2) dark = Game::GetLevelOrdinal(chapter, 1);
  ASSERT_GT(dark, 1) << "no dark chapter after the first level";
  GoTo(dark - 1);
  ASSERT_TRUE(Game::IsCurrentLevelLight());
  MainController* c = MainController::instance;
  EXPECT_EQ(c->levelText->color, eng::Color::Hex(0x323A4D));
  EXPECT_EQ(GameManagerScript::style, 1);
  c->TransitionToNextLevel();
  ScenePlayer::Seconds(2);
  ASSERT_FALSE(Game::IsCurrentLevelLight());
  EXPECT_EQ(c->levelText->color, eng::Color::White());
  EXPECT_EQ(GameManagerScript::style, 3);
  for (Letter* l : Pan::instance->letters) EXPECT_EQ(l->charText->color, eng::Color::White());
  EXPECT_EQ(c->whatBGIsUsed, 2);
  // Next chapter (the development jump): its first level.
  const int chapter = Game::GetCurrentChapter();
  c->TransitionToNextChapter();
  ScenePlayer::Seconds(2);
  EXPECT_EQ(Game::GetCurrentChapter(), chapter + 1);
  EXPECT_EQ(Game::GetCurrentLevel(), 1);
}

TEST_F(PlayFlow, PastTheLastChapterTheJumpIsRefused) {
  const int total = Game::GetTotalLevelsOrdinal();
  GoTo(total);
  MainController::instance->TransitionToNextChapter();
  EXPECT_EQ(Game::currentLevelOrdinal, total);
  EXPECT_EQ(MainController::instance->runningTransition(), nullptr);
  // Past the last level the game starts over.
  MainController::instance->TransitionToNextLevel();
  EXPECT_EQ(Game::currentLevelOrdinal, 1);
}

// The window turns wide in the middle of a level: the landscape screen, with every found word
// and revealed letter; and back.
TEST_F(PlayFlow, TurningTheWindowKeepsTheLevelsState) {
  GoTo(12);
  const std::u16string word = Game::levelState.gameLevel.answers.at(0);
  player_.Swipe(word);
  ScenePlayer::Seconds(1.5f);
  LayoutWords::instance->HintTouched();
  ScenePlayer::Seconds(1.5f);
  ASSERT_TRUE(Game::levelState.IsSolved(0));
  const std::string before = BoardSnapshot();
  const int balance = CurrencyController::GetBalance();

  world_.backend()->SetOutputSize(1920, 1080);
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] {
        return ActiveScene() == "Main Landscape" && !ScenesController::Instance()->IsSceneLoading &&
               MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown;
      },
      kDt, 120));
  EXPECT_TRUE(MainController::instance->IsLandscape());
  EXPECT_EQ(BoardSnapshot(), before);
  EXPECT_EQ(CurrencyController::GetBalance(), balance);
  // Side by side: the board, then the wheel, both on the screen.
  const auto board = eng::ui::RectOf(LayoutWords::instance->gameObject())->ScreenRect();
  const auto wheel = eng::ui::RectOf(Pan::instance->gameObject())->ScreenRect();
  EXPECT_LE(board.x + board.w, wheel.x + 0.5f);
  EXPECT_GE(board.x, 0);
  EXPECT_LE(wheel.x + wheel.w, 1920.5f);
  EXPECT_GE(wheel.y, 0);
  EXPECT_LE(wheel.y + wheel.h, 1080.5f);
  // The words still play: the second answer through the wheel.
  const std::u16string second = Game::levelState.gameLevel.answers.at(1);
  player_.Swipe(second);
  ScenePlayer::Seconds(1.5f);
  EXPECT_TRUE(Game::levelState.IsSolved(1));
  const std::string wide = BoardSnapshot();

  world_.backend()->SetOutputSize(540, 960);
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] {
        return ActiveScene() == "Main" && !ScenesController::Instance()->IsSceneLoading && MainController::instance &&
               LayoutWords::instance && LayoutWords::instance->levelShown;
      },
      kDt, 120));
  EXPECT_EQ(BoardSnapshot(), wide);
}

// A chapter whose picture is not built in: the default background at once and its download
// asked for; the picture when it arrives while the player is still in that chapter; set up
// twice in the chapter, it is read once; arriving after the player left, it changes nothing.
TEST_F(PlayFlow, ALandmarkPictureThatArrivesLaterReplacesTheDefault) {
  std::vector<int> missing;
  for (int chapter = 1; chapter <= Game::GetTotalChapters() && missing.size() < 2; ++chapter) {
    const std::string url = Game::GetLandmark(chapter).url();
    if (!eng::Resources::Exists(url.substr(0, url.find('.')))) missing.push_back(chapter);
  }
  ASSERT_EQ(missing.size(), 2u) << "every landmark picture is built in";
  const std::string firstUrl = Game::GetLandmark(1).url();
  std::vector<int> asked;
  std::vector<int> arrived;
  int reads = 0;
  std::vector<PictureDone> decoding;  // the downloaded pictures being decoded off the frame path
  std::pair<int, int> size;
  auto& images = MainController::Landmarks();
  images.IsAlreadyDownloaded = [&](int chapter) {
    return std::find(arrived.begin(), arrived.end(), chapter) != arrived.end();
  };
  images.DownloadImageIfNeeded = [&](int chapter) { asked.push_back(chapter); };
  images.LoadDownloaded = [&](const std::string&, int width, int height, PictureDone done) {
    ++reads;
    size = {width, height};
    decoding.push_back(std::move(done));
  };
  MainController* c = MainController::instance;
  GoTo(Game::GetLevelOrdinal(missing[0], 1));
  EXPECT_TRUE(c->whatBGIsUsed == 0 || c->whatBGIsUsed == 1);
  EXPECT_EQ(asked, std::vector<int>{missing[0]});
  arrived.push_back(missing[0]);
  Reg::EventDispatcher().DispatchEventWith("OnImageDownloaded", missing[0]);
  // Decoded off the frame path, at the size of the screen: the default until it is done.
  ASSERT_EQ(decoding.size(), 1u);
  EXPECT_EQ(size, (std::pair<int, int>{eng::ui::Screen::width(), eng::ui::Screen::height()}));
  EXPECT_TRUE(c->whatBGIsUsed == 0 || c->whatBGIsUsed == 1);
  Reg::EventDispatcher().DispatchEventWith("OnImageDownloaded", missing[0]);
  EXPECT_EQ(decoding.size(), 1u) << "one decode at a time for a picture";
  decoding.front()(eng::Resources::ReadImage(firstUrl.substr(0, firstUrl.find('.'))));
  decoding.clear();
  EXPECT_EQ(c->whatBGIsUsed, 2);
  EXPECT_EQ(c->lastUsedPath, Game::GetLandmark(missing[0]).url());
  EXPECT_EQ(reads, 1);
  GoTo(Game::GetLevelOrdinal(missing[0], 2));
  EXPECT_EQ(reads, 1);  // same picture: not read again

  GoTo(Game::GetLevelOrdinal(missing[1], 1));
  const int look = c->whatBGIsUsed;
  EXPECT_TRUE(look == 0 || look == 1);
  arrived.push_back(missing[0]);
  Reg::EventDispatcher().DispatchEventWith("OnImageDownloaded", missing[0]);  // the chapter left
  EXPECT_EQ(c->whatBGIsUsed, look);
  EXPECT_EQ(reads, 1);
  images = {};
}

// The presentation scenes: a fixed answer per picture on the wheel; four countries to choose.
TEST_F(PlayFlow, TheSliderScenesPlayTheirFixedSeries) {
  MainController::curIndexOfBG = 0;
  SceneHelper::LoadScene("Slider Scene", false);
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] { return ActiveScene() == "Slider Scene" && !ScenesController::Instance()->IsSceneLoading; }, kDt, 120));
  MainController* c = MainController::instance;
  ASSERT_TRUE(c->IsSliderScene());
  ASSERT_EQ(c->choosenBG.size(), 4u);
  std::u16string letters = Game::levelState.gameLevel.letters, want = u"brasil";
  std::sort(letters.begin(), letters.end());
  std::sort(want.begin(), want.end());
  EXPECT_EQ(letters, want);
  EXPECT_EQ(MainController::choosenText.size(), 6u);
  // Another word only fades the line; the answer moves on to the next picture.
  player_.Swipe(u"bras");
  ScenePlayer::Seconds(1.5f);
  EXPECT_EQ(MainController::curIndexOfBG, 0);
  player_.Swipe(u"brasil");
  ScenePlayer::Seconds(2.8f);
  EXPECT_EQ(MainController::curIndexOfBG, 1);
  letters = Game::levelState.gameLevel.letters;
  std::sort(letters.begin(), letters.end());
  want = u"egito";
  std::sort(want.begin(), want.end());
  EXPECT_EQ(letters, want);

  MainController::curIndexOfBG = 0;
  SceneHelper::LoadScene("Slider Scene2", false);
  ASSERT_TRUE(eng::Engine::RunUntil(
      [] { return ActiveScene() == "Slider Scene2" && !ScenesController::Instance()->IsSceneLoading; }, kDt, 120));
  c = MainController::instance;
  ASSERT_TRUE(c->IsSliderScene2());
  ASSERT_EQ(c->countryNames.size(), 4u);
  ASSERT_GE(c->correctAnswerIndex, 0);
  EXPECT_EQ(Num(c->countryNames[static_cast<std::size_t>(c->correctAnswerIndex)]), "España");
  const int wrong = (c->correctAnswerIndex + 1) % 4;
  EXPECT_NE(Num(c->countryNames[static_cast<std::size_t>(wrong)]), "España");
  c->CountryClicked(c->countryNames[static_cast<std::size_t>(wrong)]->gameObject()->parent());
  ScenePlayer::Seconds(2);
  EXPECT_EQ(MainController::curIndexOfBG, 0);
  eng::ui::Image* first = c->showing;
  c->CountryClicked(c->countryNames[static_cast<std::size_t>(c->correctAnswerIndex)]->gameObject()->parent());
  ScenePlayer::Seconds(2);
  EXPECT_EQ(MainController::curIndexOfBG, 1);
  EXPECT_NE(c->showing, first);  // the next picture slid in
  EXPECT_NEAR(c->showing->gameObject()->transform().localPosition.x, 0, 0.5f);
  EXPECT_EQ(Num(c->countryNames[static_cast<std::size_t>(c->correctAnswerIndex)]), "Egipto");
  MainController::curIndexOfBG = 0;
}

}  // namespace
}  // namespace wf::scene_test
