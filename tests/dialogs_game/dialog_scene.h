#pragma once
// The real play scene with the game's dialogs, for tests that show a dialog directly or reach
// it through play, and press its buttons with pointer events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "dialogs/dialog_controller.h"
#include "engine/ui/events.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {

class DialogScene : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = TmpRoot() / ("game_dialogs_" + std::to_string(::getpid()) + "_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    ASSERT_TRUE(world_.Start(Lang(), dataDir_));
  }
  void TearDown() override {
    world_.Stop();
    std::filesystem::remove_all(dataDir_);
  }
  virtual std::string Lang() const { return "en"; }

  static DialogController* Dialogs() { return DialogController::Instance(); }
  static Dialog* Current() { return Dialogs()->GetCurrentDialog(); }
  template <class D>
  static D* CurrentAs() {
    return dynamic_cast<D*>(Current());
  }
  // A tap on an object of a dialog (its centre on screen).
  void Tap(eng::GameObject* go) {
    ASSERT_NE(go, nullptr);
    player_.Tap(go);
  }
  void Tap(eng::Component* c) {
    ASSERT_NE(c, nullptr);
    player_.Tap(c->gameObject());
  }
  // The object under the dialog's main panel at a path ("music", "YesButton", ...).
  static eng::GameObject* Part(Dialog* d, std::string_view name) {
    if (!d || !d->mainPanel) return nullptr;
    eng::GameObject* panel = d->mainPanel->gameObject();
    if (eng::GameObject* go = panel->Find(name)) return go;
    return panel->FindInChildren(name);
  }
  static void Back() {
    eng::ui::AppInput::FireBack();
    ScenePlayer::Frames(1);
  }

  SceneWorld world_;
  ScenePlayer player_{world_};
  std::filesystem::path dataDir_;
};

}  // namespace wf::scene_test
