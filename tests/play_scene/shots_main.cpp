// Screenshots of the play scene in a real window (run it under xvfb-run): a level in progress
// with two words found and one hint in a light chapter and in a dark one, a drag in progress
// with its line and preview, and an Arabic level.
// Usage: play_scene_shots [OUT_DIR] [--headless] [--tall] [--only NAME]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "content/catalogue.h"
#include "engine/core/log.h"
#include "play/layout_words.h"
#include "tests/play_scene/scene_fixture.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

bool window = true;
std::string only;  // one shot by name (empty: all)
int height = 960;  // --tall: a phone taller than 9:16 (540 x 1170)

// The first level from `from` on with at least `answers` answers that matches `light`.
int FindLevel(int from, int answers, bool light) {
  const int total = Game::GetTotalLevelsOrdinal();
  for (int o = from; o <= total; ++o) {
    int chapter = 0, level = 0;
    Game::GetLevelChapterAndLevel(o, chapter, level);
    const bool isLight = Game::GetLandmark(chapter).lighttype() != 2;
    if (isLight != light) continue;
    if (static_cast<int>(Game::GetLevelAt(o).answers.size()) >= answers) return o;
  }
  return from;
}

void GoTo(int ordinal) {
  Game::SetUnlockedLevelOrdinal(ordinal);
  Game::currentLevelOrdinal = ordinal;
  Game::LoadCurrentLevelState();
  MainController::instance->SetGame();
  ScenePlayer::Frames(5);
}

// Two answers through the wheel, then one hint from the hint button.
void TwoWordsAndAHint(ScenePlayer& player) {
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

bool Shoot(const std::string& lang, const fs::path& out, const std::string& name,
           const std::function<void(ScenePlayer&)>& setup) {
  if (!only.empty() && only != name) return true;
  SceneWorld world;
  world.height = height;
  const fs::path data = TmpRoot() / ("play_shots_" + name);
  if (!world.Start(lang, data, true, true, window)) return false;
  ScenePlayer player(world);
  setup(player);
  bool written = false;
  const fs::path file = out / (name + (height != 960 ? "_tall" : "") + ".png");
  eng::ui::Ui::SetAfterDraw([&](eng::render::Backend& b) {
    if (!written) written = b.SaveFramePng(file.string());
  });
  ScenePlayer::Frames(1);
  eng::ui::Ui::SetAfterDraw(nullptr);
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
    else if (a == "--tall")
      height = 1170;
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else
      out = a;
  }
  fs::create_directories(out);
  bool ok = true;
  ok &= Shoot("en", out, "light_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("en", out, "dark_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(1, 5, false));
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("en", out, "drag_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(20, 5, true));
    const auto& answers = Game::levelState.gameLevel.answers;
    std::u16string longest;
    for (const auto& a : answers)
      if (a.size() > longest.size()) longest = a;
    p.Swipe(longest, false);
    // Past the last letter towards the centre, as a finger still looking for the next one.
    const eng::Vec2 centre = ScenePlayer::ScreenOf(Pan::instance->centerPoint->gameObject());
    const eng::Vec2 last = scenes::PlayBot::BoxScreenPositions(longest).back();
    p.Move((last + centre) * 0.5f, 2);
  });
  // Not asked for, but worth a look: a compliment over the board, then a tip.
  ok &= Shoot("en", out, "compliment", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(1.1f);
  });
  ok &= Shoot("en", out, "tip", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(2.5f);
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(0.4f);
  });
  ok &= Shoot("ar", out, "arabic_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    TwoWordsAndAHint(p);
  });
  return ok ? 0 : 1;
}
