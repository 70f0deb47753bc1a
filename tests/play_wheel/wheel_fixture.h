#pragma once
// The wheel's test fixture: a fresh world around WheelScene, pointer helpers that step frames.
#include <gtest/gtest.h>

#include "tests/play_wheel/wheel_scene.h"

namespace wf_wheel_test {

class WheelTest : public ::testing::Test, public WheelScene {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Sound::Init(false);
    eng::Prefs::Open(ScratchDir() / "prefs.sqlite");
    eng::Prefs::DeleteAll();
    wf::LanguageUtils::SetSelectedLanguage("en");
    wf::MyUtils::SetShuffleSeed(7u);
    wf::Game::currentLevelOrdinal = 20;
    backend_ = eng::render::MakeHeadlessBackend(540, 960);
    ASSERT_NE(backend_, nullptr);
    fonts_ = std::make_unique<eng::render::FontLibrary>(AssetsDir() / "fonts");
    eng::ui::UiOptions options;
    options.drawFrames = false;
    eng::ui::Ui::Attach(backend_.get(), fonts_.get(), options);
  }
  void TearDown() override {
    eng::ui::Ui::Detach();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    wf::MyUtils::SetShuffleSeed(std::nullopt);
    wf::Game::levelState = wf::LevelState();
    eng::Prefs::Close();
  }

  void Push(eng::input::Event e) { backend_->Input().Push(std::move(e)); }
  eng::Vec2 ScreenOf(eng::Vec2 world) { return eng::ui::WorldToScreenPoint({world.x, world.y, 0}); }
  eng::Vec2 BoxWorld(int i) { return pan_->letterPoses.at(static_cast<std::size_t>(i)); }

  // Pointer helpers in world (canvas) units; each steps one frame.
  void Down(eng::Vec2 world) {
    eng::Vec2 s = ScreenOf(world);
    Push(eng::input::Event::Down(s.x, s.y));
    Frame();
  }
  void MoveTo(eng::Vec2 world) {
    eng::Vec2 s = ScreenOf(world);
    Push(eng::input::Event::Move(s.x, s.y));
    Frame();
  }
  void Up(eng::Vec2 world) {
    eng::Vec2 s = ScreenOf(world);
    Push(eng::input::Event::Up(s.x, s.y));
    Frame();
  }
  // Presses on the first box, drags over the others and releases on the last.
  void Swipe(const std::vector<int>& boxes) {
    ASSERT_FALSE(boxes.empty());
    Down(BoxWorld(boxes[0]));
    for (std::size_t i = 1; i < boxes.size(); ++i) {
      // Half-way first, as a finger would pass.
      const eng::Vec2 a = BoxWorld(boxes[i - 1]), b = BoxWorld(boxes[i]);
      MoveTo((a + b) * 0.5f);
      MoveTo(b);
    }
    Up(BoxWorld(boxes.back()));
  }

  std::unique_ptr<eng::render::Backend> backend_;
  std::unique_ptr<eng::render::FontLibrary> fonts_;
};

}  // namespace wf_wheel_test
