#pragma once
// The real play scene in the headless backend: the game starts as `wordfarer --headless` does
// (settings, a real SQLite preference store in a private data folder, the localisation terms,
// the real fonts, then the scene "Splash" whose persistent root reads the built-in content of
// the language and goes on to the play screen), and frames are stepped by the test with a
// fixed delta. Pointer events are
// pushed into the backend's input queue at screen positions, as a finger would touch.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/game_data.h"
#include "content/game_init.h"
#include "content/languages.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/services/clock.h"
#include "engine/services/files.h"
#include "engine/services/localization.h"
#include "engine/services/prefs.h"
#include "engine/services/resources.h"
#include "engine/services/settings.h"
#include "engine/services/sound.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "play/cell.h"
#include "play/layout_words.h"
#include "play/pan.h"
#include "scenes/play_bot.h"
#include "scenes/scenes.h"
#include "screens/play_controller.h"

namespace wf::scene_test {

inline constexpr float kDt = 1.f / 60;

// Steps frames until `scene` is the active scene and the screen loader is done with it
// (at most 300 frames).
inline bool WaitForScene(const std::string& scene) {
  return eng::Engine::RunUntil(
      [&] {
        ScenesController* sc = ScenesController::Instance();
        eng::Scene* s = eng::SceneManager::GetActiveScene();
        return s && s->name() == scene && sc && !sc->IsSceneLoading;
      },
      kDt, 300);
}

inline std::filesystem::path TmpRoot() {
  const char* env = std::getenv("WF_TEST_TMP");
  return env ? std::filesystem::path(env) : std::filesystem::temp_directory_path();
}

// The board as the player sees it: the current ordinal, then every cell with its grid place
// and its letter ("_" while hidden), sorted.
inline std::string BoardSnapshot() {
  std::vector<std::string> cells;
  for (Cell* c : LayoutWords::instance->Cells()) {
    const Pair p = c->levelState->GetXYOfLetter(c->wordIndex, c->letterIndex);
    cells.push_back(std::to_string(p.x) + "," + std::to_string(p.y) + "=" +
                    (c->IsLetterShown() ? TextUtils::Utf16ToUtf8(c->Letter()) : std::string("_")));
  }
  std::sort(cells.begin(), cells.end());
  std::string out = std::to_string(Game::currentLevelOrdinal) + "|";
  for (const auto& s : cells) out += s + " ";
  return out;
}

// One running game with its play scene.
class SceneWorld {
 public:
  // Starts the game in `lang` with the data folder `dataDir` (kept as it is unless `fresh`).
  // Returns false (with a test failure) when the scene did not come up.
  // `window`: a real window (SDL) instead of the headless target, e.g. under Xvfb.
  bool Start(const std::string& lang, const std::filesystem::path& dataDir, bool fresh = true, bool draw = false,
             bool window = false) {
    if (!Prepare(lang, dataDir, fresh, draw, window)) return false;
    scenes::LoadFirstScene();
    // The start ends on the home screen; from there straight on to the play screen.
    const bool up = eng::Engine::RunUntil(
        [] {
          ScenesController* sc = ScenesController::Instance();
          if (sc && !sc->IsSceneLoading && eng::SceneManager::GetActiveScene() &&
              eng::SceneManager::GetActiveScene()->name() == SceneHelper::kHome)
            SceneHelper::GotoMainScene(false);
          return sc && !sc->IsSceneLoading && MainController::instance && LayoutWords::instance &&
                 LayoutWords::instance->levelShown;
        },
        kDt, 180);
    EXPECT_TRUE(up) << "the play scene did not show its level";
    return up;
  }

  // Everything of Start up to loading the first scene (the scenes are registered).
  bool Prepare(const std::string& lang, const std::filesystem::path& dataDir, bool fresh = true, bool draw = false,
               bool window = false) {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    // A fixed wall clock: what depends on the date or on seconds since the start (the
    // interstitial's first 30 s, rewards of the day) does not depend on how fast the machine is.
    eng::Clock::SetNow(eng::Clock::FromLocal(2026, 12, 24, 12));
    eng::Random::Seed(17);
    MyUtils::SetShuffleSeed(5u);
    if (fresh) std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    eng::Files::SetDataDir(dataDir);
    eng::Settings::LoadDefault();
    eng::Prefs::Open(dataDir / "prefs.sqlite");
    LanguageUtils::SetSelectedLanguage(lang);
    EXPECT_TRUE(eng::Localization::LoadDefault());
    eng::Sound::Init(false);
    backend_ = window ? eng::render::MakeSdlBackend(width, height, "Wordfarer")
                      : eng::render::MakeHeadlessBackend(width, height);
    if (!backend_) {
      ADD_FAILURE() << "no drawing target";
      return false;
    }
    fonts_ = std::make_unique<eng::render::FontLibrary>(eng::Resources::Root() / "fonts");
    eng::ui::UiOptions options;
    options.drawFrames = draw;
    eng::ui::Ui::Attach(backend_.get(), fonts_.get(), options);
    scenes::RegisterScenes();
    return true;
  }

  void Stop() {
    eng::ui::Ui::Detach();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    eng::Sound::Shutdown();
    eng::Prefs::Close();
    eng::Clock::Reset();
    MyUtils::SetShuffleSeed(std::nullopt);
    Game::levelState = LevelState();
    backend_.reset();
    fonts_.reset();
  }

  eng::render::Backend* backend() const { return backend_.get(); }

  // The window (or target) size, set before Start: a phone-shaped 9:16 by default.
  int width = 540;
  int height = 960;

 private:
  std::unique_ptr<eng::render::Backend> backend_;
  std::unique_ptr<eng::render::FontLibrary> fonts_;
};

// Pointer and frame helpers over a SceneWorld.
class ScenePlayer {
 public:
  explicit ScenePlayer(SceneWorld& world) : world_(world) {}

  SceneWorld& world() const { return world_; }
  static void Frames(int n) { eng::Engine::RunFrames(n, kDt); }
  // One frame drawn, also in a world started without drawing (a screenshot program steps the
  // game undrawn and draws only the frames it takes pictures of).
  static void DrawnFrame() {
    bool& draw = eng::ui::Ui::options().drawFrames;
    const bool was = draw;
    draw = true;
    Frames(1);
    draw = was;
  }
  // Draws one frame (as DrawnFrame) and writes it to `file` as a PNG; `look`, when given, sees
  // the drawn frame right after it is written. False when the file could not be written.
  static bool WriteDrawnFrame(const std::filesystem::path& file,
                              const std::function<void(eng::render::Backend&)>& look = {}) {
    bool written = false;
    eng::ui::Ui::SetAfterDraw([&](eng::render::Backend& b) {
      if (written) return;
      written = b.SaveFramePng(file.string());
      if (look) look(b);
    });
    DrawnFrame();
    eng::ui::Ui::SetAfterDraw(nullptr);
    return written;
  }
  static void Seconds(float s) { Frames(static_cast<int>(s / kDt + 0.5f)); }
  static eng::Vec2 ScreenOf(eng::Vec3 world) { return eng::ui::WorldToScreenPoint(world); }
  static eng::Vec2 ScreenOf(eng::GameObject* go) { return ScreenOf(go->transform().position()); }
  eng::Vec2 BoxScreen(int i) const {
    const eng::Vec2 w = Pan::instance->letterPoses.at(static_cast<std::size_t>(i));
    return ScreenOf(eng::Vec3{w.x, w.y, 0});
  }

  void Down(eng::Vec2 s, int frames = 1) {
    world_.backend()->Input().Push(eng::input::Event::Down(s.x, s.y));
    Frames(frames);
  }
  void Move(eng::Vec2 s, int frames = 3) {
    world_.backend()->Input().Push(eng::input::Event::Move(s.x, s.y));
    Frames(frames);
  }
  void Up(eng::Vec2 s, int frames = 1) {
    world_.backend()->Input().Push(eng::input::Event::Up(s.x, s.y));
    Frames(frames);
  }
  // A tap on an object (its centre).
  void Tap(eng::GameObject* go) {
    const eng::Vec2 s = ScreenOf(go);
    Down(s);
    Up(s);
  }
  // Press on the first screen point, pass over the others (half-way first), release on the last.
  void Drag(const std::vector<eng::Vec2>& points, bool release = true) {
    ASSERT_FALSE(points.empty());
    Down(points[0], 2);
    for (std::size_t i = 1; i < points.size(); ++i) {
      Move((points[i - 1] + points[i]) * 0.5f, 1);
      Move(points[i], 3);
    }
    if (release) Up(points.back());
  }
  // Forms a word on the wheel (the boxes that spell it) and releases.
  void Swipe(const std::u16string& word, bool release = true) {
    std::vector<eng::Vec2> boxes = scenes::PlayBot::BoxScreenPositions(word);
    ASSERT_EQ(boxes.size(), word.size()) << "the wheel cannot spell the word";
    Drag(boxes, release);
  }

 private:
  SceneWorld& world_;
};

}  // namespace wf::scene_test
