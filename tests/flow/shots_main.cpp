// Screenshots of the start and the screen changes in a real window (run it under xvfb-run): the
// splash screen, the curtain half closed, the blind half closed between two levels, the play
// screen in landscape (1920 x 1080) and on a tablet (1024 x 768 and 768 x 1024), the landmark
// full screen on both wide windows, and the play screen turned upright after a wide start.
// Usage: screens_shots [OUT_DIR] [--headless] [--only NAME]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "content/catalogue.h"
#include "core/ads_status.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "play/layout_words.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

void GoTo(int ordinal) {
  OpenLevel(ordinal, ordinal);
  ScenePlayer::Frames(5);
}

// `play`: start as the game does up to the play screen; else only up to the first scene.
bool Shoot(const std::string& name, int w, int h, bool play, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  Shot shot{.data = TmpRoot() / ("screens_shots_" + name),
            .file = args.out / (name + ".png"),
            .width = w,
            .height = h,
            .playScreen = play,
            .setup = setup};
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv);
  bool ok = true;
  ok &= Shoot("splash", 540, 960, false, [](ScenePlayer&) {
    scenes::LoadFirstScene();
    ScenePlayer::Frames(4);  // the busy indicator shows after the first frame
  });
  ok &= Shoot("curtain_half_closed", 540, 960, true, [](ScenePlayer&) {
    GoTo(21);
    SceneHelper::GotoMainScene(true);
    ScenePlayer::Seconds(ScenesController::ANIM_DURATION / 2);
  });
  ok &= Shoot("blind_half_closed", 540, 960, true, [](ScenePlayer& p) {
    GoTo(21);
    TwoWordsAndAHint(p);
    MainController::instance->TransitionToNextLevel();
    ScenePlayer::Seconds(0.45f);
  });
  ok &= Shoot("landscape_1920x1080", 1920, 1080, true, [](ScenePlayer& p) {
    GoTo(21);
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("tablet_1024x768", 1024, 768, true, [](ScenePlayer& p) {
    GoTo(28);
    TwoWordsAndAHint(p);
  });
  ok &= Shoot("tablet_768x1024", 768, 1024, true, [](ScenePlayer& p) {
    GoTo(21);
    TwoWordsAndAHint(p);
  });
  // The landmark full screen on a wide window: whole over its blurred copy.
  for (const auto& [name, w, h] : {std::tuple{"picture_1920x1080", 1920, 1080}, std::tuple{"picture_1024x768", 1024, 768}}) {
    ok &= Shoot(name, w, h, true, [](ScenePlayer&) {
      GoTo(21);
      MainController::instance->OnImageTitleClicked();
      ScenePlayer::Seconds(1.0f);
    });
  }
  // Started wide with the banner up, then turned upright: the banner as high as before, clear
  // of the wheel and the hint's price.
  ok &= Shoot("portrait_after_landscape", 1920, 1080, true, [](ScenePlayer& p) {
    GoTo(21);
    eng::Engine::RunUntil([] { return AdsStatus::GetBannerHeight() > 0; }, kDt, 60 * 20);
    ScenePlayer::Seconds(0.5f);
    p.world().backend()->SetOutputSize(540, 960);
    eng::Engine::RunUntil(
        [] {
          eng::Scene* scene = eng::SceneManager::GetActiveScene();
          return scene && scene->name() == SceneHelper::kMain && !ScenesController::Instance()->IsSceneLoading &&
                 LayoutWords::instance && LayoutWords::instance->levelShown;
        },
        kDt, 60 * 5);
    ScenePlayer::Seconds(1.0f);
  });
  return ok ? 0 : 1;
}
