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
#include "tests/play_scene/scene_fixture.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

bool window = true;
std::string only;

bool WaitFor(const std::string& scene) {
  return eng::Engine::RunUntil(
      [&] {
        ScenesController* sc = ScenesController::Instance();
        eng::Scene* s = eng::SceneManager::GetActiveScene();
        return s && s->name() == scene && sc && !sc->IsSceneLoading;
      },
      kDt, 300);
}

struct Shot {
  std::string name, lang, kind;  // kind: the level scene ("map" or "list")
  bool firstRun = false;
  int unlocked = 1;      // the unlocked level (the real content's)
  std::string scene;     // "Home" or "Level"
};

bool Take(const Shot& shot, const fs::path& out) {
  if (!only.empty() && only != shot.name) return true;
  SceneWorld world;
  const fs::path data = TmpRoot() / ("journey_shots_" + shot.name);
  if (!world.Prepare(shot.lang, data, true, false, window)) return false;
  eng::Settings::Set("level_scene", shot.kind);
  if (!shot.firstRun) {
    LanguageUtils::SetShownLanguageDialog(1);
    Game::SetContentLanguageOverride(shot.lang);
    Game::SetUnlockedLevelOrdinal(shot.unlocked);
    Game::SetXP(shot.unlocked * 10 - 10);
    Game::SetContentLanguageOverride("");
  }
  scenes::LoadFirstScene();
  bool ok = WaitFor("Home");
  ScenePlayer::Seconds(1.0f);
  if (ok && shot.scene == "Level") {
    SceneHelper::GotoLevelListScene(true);
    ok = WaitFor("Level");
    ScenePlayer::Seconds(1.2f);
  }
  bool written = false;
  const fs::path file = out / ("journey_" + shot.name + ".png");
  if (ok) written = ScenePlayer::WriteDrawnFrame(file);
  world.Stop();
  fs::remove_all(data);
  std::printf("%s %s\n", written ? "wrote" : "FAILED", file.string().c_str());
  return written;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path out = "shots";
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--headless")
      window = false;
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else
      out = a;
  }
  fs::create_directories(out);
  eng::log::SetMinLevel(eng::log::Level::Warning);
  // Every screen in each of the seven languages.
  std::vector<Shot> shots;
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    const std::string l = lang;
    shots.push_back({"home_first_" + l, l, "map", true, 1, "Home"});
    shots.push_back({"home_" + l, l, "map", false, 45, "Home"});
    shots.push_back({"list_" + l, l, "list", false, 45, "Level"});
    shots.push_back({"map_" + l, l, "map", false, 45, "Level"});
  }
  int failed = 0;
  for (const Shot& s : shots) failed += Take(s, out) ? 0 : 1;
  return failed == 0 ? 0 : 1;
}
