// Screenshots of the feedback dialogs and the landmark picture dialog in a real window (run it
// under xvfb-run), in every language: the options, the missing words with two words listed and
// a word being swiped, the difficult words with one ticked, a tip banner, and the picture.
// Usage: feedback_dialogs_shots [OUT_DIR] [--headless] [--only NAME] [--lang CODE]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "content/level_state.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/feedback_dialogs.h"
#include "play/letter.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

void Show(DialogType type) {
  DialogController::Instance()->ShowDialog(type, DialogShow::REPLACE_CURRENT, std::make_shared<DialogBaseParam>("Main"));
  ScenePlayer::Seconds(0.8f);
}

// A level behind the player's progress, so that every answer is listed.
void GoTo(int ordinal) {
  OpenLevel(ordinal, ordinal + 1);
  ScenePlayer::Seconds(1.5f);
}

template <class D>
D* Current() {
  return dynamic_cast<D*>(DialogController::Instance()->GetCurrentDialog());
}

// Presses on the dialog wheel's boxes `indexes` (and keeps the finger down).
void Hold(ScenePlayer& p, const std::vector<int>& indexes) {
  auto* d = Current<SubmitMissingWordsDialog>();
  if (!d || !d->pan) return;
  std::vector<eng::Vec2> points;
  for (int i : indexes)
    if (i < static_cast<int>(d->pan->letterPoses.size()))
      points.push_back(ScenePlayer::ScreenOf(eng::Vec3{d->pan->letterPoses[static_cast<std::size_t>(i)].x,
                                                       d->pan->letterPoses[static_cast<std::size_t>(i)].y, 0}));
  if (!points.empty()) p.Drag(points, false);
}

bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  Shot shot{.lang = lang,
            .data = TmpRoot() / ("feedback_shots_" + lang + "_" + name),
            .file = args.out / (lang + "_" + name + ".png"),
            .setup = setup};
  const bool ok = TakeShot(args, shot);
  Game::SwipeWordsToSubmit.clear();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::string lang;
  args = ParseShotArgs(argc, argv, {}, {{"--lang", &lang}});
  std::vector<std::string> langs = {"en", "es", "tr", "ru", "pt", "ar", "fa"};
  if (!lang.empty()) langs = {lang};
  bool ok = true;
  for (const std::string& lang : langs) {
    ok &= Shoot(lang, "feedback_options", [](ScenePlayer&) {
      MainController::instance->OnFeedbackClicked();
      ScenePlayer::Seconds(0.8f);
    });
    ok &= Shoot(lang, "missing_words", [](ScenePlayer& p) {
      GoTo(6);
      const std::u16string& l = Game::levelState.gameLevel.letters;
      Game::SwipeWordsToSubmit = {l.substr(0, 3), std::u16string{l[2], l[1], l[0], l.size() > 3 ? l[3] : l[0]}};
      Show(DialogType::SubmitMissingWords);
      Hold(p, {0, 1, 2});
    });
    ok &= Shoot(lang, "missing_words_tip", [](ScenePlayer& p) {
      GoTo(6);
      Show(DialogType::SubmitMissingWords);
      Hold(p, {0, 1});
      auto* d = Current<SubmitMissingWordsDialog>();
      if (d && d->pan && !d->pan->letterPoses.empty()) {
        const auto w = d->pan->letterPoses[1];
        p.Up(ScenePlayer::ScreenOf(eng::Vec3{w.x, w.y, 0}));
      }
      ScenePlayer::Seconds(0.4f);
    });
    ok &= Shoot(lang, "difficult_words", [](ScenePlayer& p) {
      GoTo(6);
      Show(DialogType::SubmitDifficultWordsDialog);
      auto* d = Current<SubmitDifficultWordsDialog>();
      if (d && !d->Items().empty()) p.Tap(d->Items()[0]->FindInChildren("bg"));
      ScenePlayer::Seconds(0.3f);
    });
    ok &= Shoot(lang, "image", [](ScenePlayer&) {
      MainController::instance->OnImageTitleClicked();
      ScenePlayer::Seconds(0.5f);
    });
  }
  return ok ? 0 : 1;
}
