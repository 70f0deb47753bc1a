#pragma once
// The real play scene for the help features: a running game (scene_fixture.h) with helpers to
// go to a level, find words through the wheel and reach the current dialog.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/catalogue.h"
#include "content/dictionary.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "dialogs/dialog_controller.h"
#include "play/layout_words.h"
#include "screens/play_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::help_test {

using scene_test::ScenePlayer;
using scene_test::SceneWorld;

class HelpScene : public ::testing::Test {
 protected:
  void TearDown() override {
    if (started_) world.Stop();
    Game::dictDef.clear();
    std::filesystem::remove_all(data_);
  }

  // Starts the game in `lang` on a fresh data folder.
  bool Start(const std::string& lang, const std::string& name) {
    data_ = scene_test::TmpRoot() / ("help_" + name);
    Game::dictDef.clear();
    started_ = world.Start(lang, data_);
    return started_;
  }
  // Unlocks and shows a level.
  static void GoTo(int ordinal) {
    Game::SetUnlockedLevelOrdinal(std::max(ordinal, Game::GetUnlockedLevelOrdinal()));
    Game::currentLevelOrdinal = ordinal;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(5);
  }
  // The first level from `from` on with at least `answers` answers.
  static int LevelWithAnswers(int from, int answers) {
    for (int o = from; o <= Game::GetTotalLevelsOrdinal(); ++o)
      if (static_cast<int>(Game::GetLevelAt(o).answers.size()) >= answers) return o;
    return from;
  }
  // Forms `count` unsolved answers of the current level, shortest last, through the wheel.
  void FindAnswers(int count) {
    const auto answers = Game::levelState.gameLevel.answers;
    for (std::size_t i = 0; i < answers.size() && count > 0; ++i) {
      if (Game::levelState.IsSolved(static_cast<int>(i))) continue;
      player.Swipe(answers[i]);
      ScenePlayer::Seconds(1.2f);
      --count;
    }
  }
  template <class D>
  static D* Current() {
    DialogController* c = DialogController::Instance();
    return c ? dynamic_cast<D*>(c->GetCurrentDialog()) : nullptr;
  }

  SceneWorld world;
  ScenePlayer player{world};

 private:
  std::filesystem::path data_;
  bool started_ = false;
};

}  // namespace wf::help_test
