// Screenshots of the journey screens in a real window (run it under xvfb-run): the home screen
// on the first run and on a later one, the level list with its current chapter unfolded and
// the countries map with a landmark open, in each of the seven languages.
// Usage: journey_shots [OUT_DIR] [--headless] [--only NAME]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/languages.h"
#include "content/progress.h"
#include "engine/core/log.h"
#include "engine/services/settings.h"
#include "screens/countries_controller.h"
#include "screens/home_controller.h"
#include "screens/level_list_controller.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

struct JourneyShot {
  std::string name, lang, kind;  // kind: the level scene ("map" or "list")
  bool firstRun = false;
  int unlocked = 1;      // the unlocked level (the real content's)
  std::string scene;     // "Home" or "Level"
  int width = 540, height = 960;
};

bool Take(const JourneyShot& js) {
  if (!args.Wanted(js.name)) return true;
  Shot shot{.lang = js.lang,
            .data = TmpRoot() / ("journey_shots_" + js.name),
            .file = args.out / ("journey_" + js.name + ".png"),
            .width = js.width,
            .height = js.height,
            .playScreen = false};
  bool ok = false;
  shot.setup = [&](ScenePlayer&) {
    eng::Settings::Set("level_scene", js.kind);
    if (!js.firstRun) {
      LanguageUtils::SetShownLanguageDialog(1);
      Game::SetContentLanguageOverride(js.lang);
      int unlocked = js.unlocked;
      if (unlocked < 0) {
        // Into the last level of the chapter with the most levels.
        Game::ReadGameData();
        int longest = 1;
        for (int c = 1; c <= Game::GetTotalChapters(); ++c)
          if (Game::GetLevelNumInChapters(c) > Game::GetLevelNumInChapters(longest)) longest = c;
        unlocked = Game::GetThisChaptersFirstLevelIndex(longest) + Game::GetLevelNumInChapters(longest) - 1;
      }
      Game::SetUnlockedLevelOrdinal(unlocked);
      Game::SetXP(unlocked * 10 - 10);
      Game::SetContentLanguageOverride("");
    }
    scenes::LoadFirstScene();
    ok = WaitForScene("Home");
    ScenePlayer::Seconds(1.0f);
    if (ok && js.scene == "Level") {
      SceneHelper::GotoLevelListScene(true);
      ok = WaitForScene("Level");
      ScenePlayer::Seconds(1.2f);
    }
  };
  shot.ready = [&] { return ok; };
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv);
  eng::log::SetMinLevel(eng::log::Level::Warning);
  // Every screen in each of the seven languages.
  std::vector<JourneyShot> shots;
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    const std::string l = lang;
    shots.push_back({"home_first_" + l, l, "map", true, 1, "Home"});
    shots.push_back({"home_" + l, l, "map", false, 45, "Home"});
    shots.push_back({"list_" + l, l, "list", false, 45, "Level"});
    shots.push_back({"map_" + l, l, "map", false, 45, "Level"});
  }
  // Wide windows: the home screen and the map laid out across them.
  for (const auto& [w, h] : {std::pair{1920, 1080}, std::pair{1024, 768}}) {
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    shots.push_back({"home_" + size, "en", "map", false, 45, "Home", w, h});
    shots.push_back({"map_" + size, "en", "map", false, 45, "Level", w, h});
  }
  // The longest chapter of the journey open on the map, every level of it shown.
  {
    JourneyShot longest{"map_long_chapter", "en", "map", false, 0, "Level"};
    longest.unlocked = -1;  // found in the content below
    shots.push_back(longest);
  }
  int failed = 0;
  for (const JourneyShot& s : shots) failed += Take(s) ? 0 : 1;
  return failed == 0 ? 0 : 1;
}
