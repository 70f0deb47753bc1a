// Screenshots of the play scene in a real window (run it under xvfb-run): a level in progress
// with two words found and one hint in a light chapter and in a dark one, a drag in progress
// with its line and preview, and an Arabic level.
// Usage: play_scene_shots [OUT_DIR] [--headless] [--tall] [--only NAME]
#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "content/catalogue.h"
#include "engine/core/log.h"
#include "play/cell.h"
#include "play/compliment.h"
#include "play/layout_words.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;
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
  OpenLevel(ordinal, ordinal);
  ScenePlayer::Frames(5);
}

// What every picture must show: the window's size, something drawn (not one flat colour), and a
// board where the cells are (the cells' region is not uniform). Empty when it does.
std::string CheckShot(const eng::Pixels& f, int w, int h, float x0, float y0, float x1, float y1) {
  if (f.width != w || f.height != h)
    return "size " + std::to_string(f.width) + "x" + std::to_string(f.height) + ", not " + std::to_string(w) + "x" +
           std::to_string(h);
  auto differ = [](const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 24;
  };
  long other = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) other += differ(f.At(x, y), f.At(0, 0)) ? 1 : 0;
  if (other < static_cast<long>(w) * h / 50) return "blank: one colour almost everywhere";
  if (x1 < x0) return "no cells on the board";
  const int bx0 = std::clamp(static_cast<int>(x0), 0, w - 1), bx1 = std::clamp(static_cast<int>(x1), 0, w - 1);
  const int by0 = std::clamp(static_cast<int>(y0), 0, h - 1), by1 = std::clamp(static_cast<int>(y1), 0, h - 1);
  long inBoard = 0, total = 0;
  const std::uint8_t* ref = f.At(bx0, by0);
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x, ++total) inBoard += differ(f.At(x, y), ref) ? 1 : 0;
  if (total > 0 && inBoard * 20 < total) return "the board region is one flat colour";
  return {};
}

bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  Shot shot{.lang = lang,
            .data = TmpRoot() / ("play_shots_" + name),
            .file = args.out / (name + (height != 960 ? "_tall" : "") + ".png"),
            .height = height,
            .setup = setup};
  // The board's cells on screen: the region the picture must show a board in.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  shot.beforeDraw = [&] {
    for (Cell* c : LayoutWords::instance ? LayoutWords::instance->Cells() : std::vector<Cell*>{}) {
      const eng::Vec2 at = ScenePlayer::ScreenOf(c->gameObject());
      x0 = std::min(x0, at.x), y0 = std::min(y0, at.y), x1 = std::max(x1, at.x), y1 = std::max(y1, at.y);
    }
  };
  shot.check = [&](const eng::Pixels& f) { return CheckShot(f, 540, height, x0, y0, x1, y1); };
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  bool tall = false;
  args = ParseShotArgs(argc, argv, {{"--tall", &tall}});
  if (tall) height = 1170;
  bool ok = true;
  ok &= Shoot("en", "light_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("en", "dark_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(1, 5, false));
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("en", "drag_in_progress", [](ScenePlayer& p) {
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
  ok &= Shoot("en", "compliment", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(1.1f);
  });
  ok &= Shoot("en", "tip", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(2.5f);
    p.Swipe(Game::levelState.gameLevel.answers.back());
    ScenePlayer::Seconds(0.4f);
  });
  ok &= Shoot("ar", "arabic_level_in_progress", [](ScenePlayer& p) {
    GoTo(FindLevel(8, 5, true));
    TwoWordsAndAHint(p);
  });
  // In the four languages the players tried: the burst at its fullest over its sparks (the
  // price pill shows the free hint), a tip for a word found again, the extra-word tip.
  for (const char* lang : {"en", "ru", "tr", "ar"}) {
    const std::string l = lang;
    ok &= Shoot(l, l + "_burst_and_free_price", [](ScenePlayer& p) {
      GoTo(FindLevel(8, 5, true));
      p.Swipe(Game::levelState.gameLevel.answers.back());
      ScenePlayer::Seconds(1.6f);
      Compliment::instance->Show(Compliment::ComplimentType::Amazing);
      ScenePlayer::Seconds(0.5f);
    });
    ok &= Shoot(l, l + "_tip", [](ScenePlayer& p) {
      GoTo(FindLevel(8, 5, true));
      p.Swipe(Game::levelState.gameLevel.answers.back());
      ScenePlayer::Seconds(2.5f);
      p.Swipe(Game::levelState.gameLevel.answers.back());
      ScenePlayer::Seconds(0.4f);
    });
    ok &= Shoot(l, l + "_extra_word_tip", [](ScenePlayer& p) {
      GoTo(FindLevel(8, 5, true));
      const auto extras = Game::levelState.gameLevel.extraWords.Strings();
      if (extras.empty()) return;
      p.Swipe(extras.front());
      ScenePlayer::Seconds(2.5f);
      p.Swipe(extras.front());
      ScenePlayer::Seconds(0.4f);
    });
  }
  return ok ? 0 : 1;
}
