#pragma once
// What the screenshot programs share: their command line ([OUT_DIR] [--headless] [--only NAME]
// and options of their own) and the shape of one picture (a fresh game in a private data
// folder, the moment set up by the program, one drawn frame written as a PNG and looked at).
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {

struct ShotArgs {
  std::filesystem::path out = "shots";
  bool window = true;  // --headless: the headless target instead of a real window
  std::string only;    // --only NAME: that one picture (empty: all)

  bool Wanted(const std::string& name) const { return only.empty() || only == name; }
};

// Reads the command line: OUT_DIR, --headless, --only NAME, and the program's own `flags`
// (set to true when given) and `options` (each followed by its value). Creates OUT_DIR.
inline ShotArgs ParseShotArgs(int argc, char** argv, const std::map<std::string, bool*>& flags = {},
                              const std::map<std::string, std::string*>& options = {}) {
  ShotArgs args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless") {
      args.window = false;
    } else if (a == "--only" && i + 1 < argc) {
      args.only = argv[++i];
    } else if (auto f = flags.find(a); f != flags.end()) {
      *f->second = true;
    } else if (auto o = options.find(a); o != options.end() && i + 1 < argc) {
      *o->second = argv[++i];
    } else {
      args.out = a;
    }
  }
  std::filesystem::create_directories(args.out);
  return args;
}

// One picture.
struct Shot {
  std::string lang = "en";
  std::filesystem::path data = {};  // the game's private data folder (made fresh, removed after)
  std::filesystem::path file = {};  // the PNG
  int width = 540, height = 960;
  bool playScreen = true;  // start up to the play screen (SceneWorld::Start), else only Prepare
  // Takes the game to the moment of the picture.
  std::function<void(ScenePlayer&)> setup = {};
  // After the set-up: false when the moment was not reached (no picture, the shot failed).
  std::function<bool()> ready = {};
  // Right before the frame is drawn, e.g. to note where something stands on the screen.
  std::function<void()> beforeDraw = {};
  // What the drawn frame must show: empty when it does, else the problem (the shot fails).
  std::function<std::string(const eng::Pixels&)> check = {};
};

// Opens the level `ordinal` on the play screen, with `unlocked` as the player's furthest level.
inline void OpenLevel(int ordinal, int unlocked) {
  Game::SetUnlockedLevelOrdinal(unlocked);
  Game::currentLevelOrdinal = ordinal;
  Game::LoadCurrentLevelState();
  MainController::instance->SetGame();
}

// Two answers through the wheel (the last ones not found yet), then one hint from the hint
// button.
inline void TwoWordsAndAHint(ScenePlayer& player) {
  const auto answers = Game::levelState.gameLevel.answers;
  int played = 0;
  for (std::size_t i = answers.size(); i-- > 0 && played < 2;) {
    if (Game::levelState.IsSolved(static_cast<int>(i))) continue;
    player.Swipe(answers[i]);
    ScenePlayer::Seconds(1.4f);
    ++played;
  }
  player.Tap(LayoutWords::instance->part->parent());
  ScenePlayer::Seconds(2.0f);
}

// Takes the picture and says "wrote FILE" or "FAILED FILE" (and "BAD FILE: problem" when the
// check finds one). True when the picture was written and passed its check.
inline bool TakeShot(const ShotArgs& args, const Shot& shot) {
  SceneWorld world;
  world.width = shot.width;
  world.height = shot.height;
  const bool up = shot.playScreen ? world.Start(shot.lang, shot.data, true, false, args.window)
                                  : world.Prepare(shot.lang, shot.data, true, false, args.window);
  bool written = false;
  std::string problem;
  if (up) {
    ScenePlayer player(world);
    if (shot.setup) shot.setup(player);
    if (!shot.ready || shot.ready()) {
      if (shot.beforeDraw) shot.beforeDraw();
      written = ScenePlayer::WriteDrawnFrame(shot.file, [&](eng::render::Backend& b) {
        if (shot.check) problem = shot.check(b.ReadFrame());
      });
    }
  }
  world.Stop();
  std::filesystem::remove_all(shot.data);
  if (written && !problem.empty()) std::printf("BAD %s: %s\n", shot.file.string().c_str(), problem.c_str());
  std::printf("%s %s\n", written ? "wrote" : "FAILED", shot.file.string().c_str());
  return written && problem.empty();
}

}  // namespace wf::scene_test
