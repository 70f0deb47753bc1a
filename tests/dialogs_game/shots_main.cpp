// Screenshots of the game's dialogs in a real window (run it under xvfb-run): the level clear
// dialog after a level played through the wheel, the chapter clear dialog with its gift in
// flight, the log-in reward, the thank-you for words a player sent, pause, settings, the quit prompt, the level clear in Arabic,
// the level and chapter clear in Turkish;
// the rating prompt (as shown and with three stars chosen), its five-star follow-up and the
// preference prompt (with its thank-you tip) in English, Russian and Arabic; the settings with
// the journey's move, the transfer code shown and the restore's confirmation in English and
// Arabic.
// Usage: game_dialogs_shots [OUT_DIR] [--headless] [--only NAME]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "content/catalogue.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/game/reward_dialog_params.h"
#include "dialogs/game/transfer_dialogs.h"
#include "dialogs/rating/prefer_dialog_param.h"
#include "dialogs/rating/rating_dialogs.h"
#include "play/layout_words.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

void GoTo(int ordinal) {
  OpenLevel(ordinal, ordinal);
  ScenePlayer::Seconds(1.5f);  // the blind, if any
}

// Plays every answer of the level through the wheel; the clear dialog follows.
void SolveLevel(ScenePlayer& player) {
  const auto answers = Game::levelState.gameLevel.answers;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    if (Game::levelState.IsSolved(static_cast<int>(i))) continue;
    player.Swipe(answers[i]);
    ScenePlayer::Seconds(1.3f);
  }
}

ClearDialogBase* ClearDialog() {
  return dynamic_cast<ClearDialogBase*>(DialogController::Instance()->GetCurrentDialog());
}

// Until the clear dialog's buttons have popped in.
void UntilButtons() {
  for (int i = 0; i < 600; ++i) {
    ClearDialogBase* d = ClearDialog();
    if (d && d->continueButton->gameObject()->activeInHierarchy()) break;
    ScenePlayer::Frames(1);
  }
  ScenePlayer::Seconds(1.2f);
}

void Show(DialogType type, DialogParamPtr param = nullptr, DialogShow mode = DialogShow::REPLACE_CURRENT) {
  DialogController::Instance()->ShowDialog(type, mode, std::move(param));
  ScenePlayer::Seconds(0.8f);
}

// What every picture must show: the window's size, something drawn, and a dialog on top whose
// white card is drawn where its panel is (a light majority in the middle of the panel; a
// dialog whose panel has given way to its tip only needs to be showing). Empty when it does.
std::string CheckShot(const eng::Pixels& f, int w, int h, const Dialog* d, eng::render::RectF panel) {
  if (f.width != w || f.height != h)
    return "size " + std::to_string(f.width) + "x" + std::to_string(f.height) + ", not " + std::to_string(w) + "x" +
           std::to_string(h);
  long other = 0;
  const std::uint8_t* corner = f.At(0, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = f.At(x, y);
      other += std::abs(p[0] - corner[0]) + std::abs(p[1] - corner[1]) + std::abs(p[2] - corner[2]) > 24 ? 1 : 0;
    }
  if (other < static_cast<long>(w) * h / 50) return "blank: one colour almost everywhere";
  if (!d || !d->IsShowing()) return "no dialog shows";
  if (panel.w <= 0) return {};
  const int x0 = std::clamp(static_cast<int>(panel.x + panel.w * 0.2f), 0, w - 1);
  const int x1 = std::clamp(static_cast<int>(panel.Right() - panel.w * 0.2f), 0, w - 1);
  const int y0 = std::clamp(static_cast<int>(panel.y + panel.h * 0.2f), 0, h - 1);
  const int y1 = std::clamp(static_cast<int>(panel.Bottom() - panel.h * 0.2f), 0, h - 1);
  long light = 0, total = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x, ++total) {
      const std::uint8_t* p = f.At(x, y);
      light += (p[0] > 215 && p[1] > 215 && p[2] > 215) ? 1 : 0;
    }
  if (total == 0 || light * 10 < total * 3) return "the dialog's card is not drawn where its panel is";
  return {};
}

bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  Shot shot{.lang = lang,
            .data = TmpRoot() / ("dialog_shots_" + name),
            .file = args.out / (name + ".png"),
            .setup = setup};
  const Dialog* d = nullptr;
  eng::render::RectF panel;
  shot.beforeDraw = [&] {
    d = DialogController::Instance() ? DialogController::Instance()->GetCurrentDialog() : nullptr;
    if (d && d->mainPanel && d->mainPanel->gameObject()->activeInHierarchy()) panel = d->mainPanel->ScreenRect();
  };
  shot.check = [&](const eng::Pixels& f) { return CheckShot(f, shot.width, shot.height, d, panel); };
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv);
  bool ok = true;
  ok &= Shoot("en", "level_clear", [](ScenePlayer& p) {
    GoTo(3);
    SolveLevel(p);
    UntilButtons();
  });
  ok &= Shoot("en", "chapter_clear", [](ScenePlayer& p) {
    GoTo(Game::GetLevelNumInChapters(1));
    SolveLevel(p);
    UntilButtons();
  });
  ok &= Shoot("en", "chapter_clear_gift_in_flight", [](ScenePlayer& p) {
    GoTo(Game::GetLevelNumInChapters(1));
    SolveLevel(p);
    UntilButtons();
    p.Tap(ClearDialog()->continueButton->gameObject());
    ScenePlayer::Frames(6);  // the gift's diamonds on their way (the flight starts five times faster)
  });
  ok &= Shoot("en", "login_reward", [](ScenePlayer&) {
    auto param = std::make_shared<LoginRewardDialogParam>();
    param->normalDiamond = 66;
    param->from = "home";
    Show(DialogType::LoginRewardDialog, param, DialogShow::OVER_CURRRENT);
  });
  // The lucky reward as the thank-you for words a player sent (one word, two words).
  for (const auto& [lang, words] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"en", {"SELFIE"}}, {"tr", {"İNEK", "IŞIK"}}, {"ar", {"انت"}}, {"fa", {"میروم", "کتابی"}}}) {
    ok &= Shoot(lang, "thanks_" + lang, [words = words](ScenePlayer&) {
      auto param = std::make_shared<LuckyRewardDialogParam>();
      param->normalDiamond = 10;
      param->from = "home";
      param->words = words;
      Show(DialogType::LuckyRewardDialog, param, DialogShow::OVER_CURRRENT);
    });
  }
  ok &= Shoot("en", "pause", [](ScenePlayer&) { Show(DialogType::Pause); });
  ok &= Shoot("en", "settings", [](ScenePlayer&) { Show(DialogType::Setting); });
  ok &= Shoot("en", "quit_prompt", [](ScenePlayer&) { Show(DialogType::PromptQuit); });
  ok &= Shoot("ar", "arabic_level_clear", [](ScenePlayer& p) {
    GoTo(3);
    SolveLevel(p);
    UntilButtons();
  });
  ok &= Shoot("ar", "arabic_pause", [](ScenePlayer&) { Show(DialogType::Pause); });
  // Turkish names a level and a chapter apart (Seviye, Bölüm).
  ok &= Shoot("tr", "turkish_level_clear", [](ScenePlayer& p) {
    GoTo(3);
    SolveLevel(p);
    UntilButtons();
  });
  ok &= Shoot("tr", "turkish_chapter_clear", [](ScenePlayer& p) {
    GoTo(Game::GetLevelNumInChapters(1));
    SolveLevel(p);
    UntilButtons();
  });
  for (const char* lang : {"en", "ru", "ar", "es", "tr", "pt", "fa"}) {
    const std::string l = lang;
    // Every language with "--only rate_us_xx" and so on; the run shoots three of them.
    const bool listed = l == "en" || l == "ru" || l == "ar";
    if (!listed && args.only.empty()) continue;
    ok &= Shoot(l, "rate_us_" + l, [](ScenePlayer& p) {
      Show(DialogType::RateUs, nullptr, DialogShow::OVER_CURRRENT);
      if (auto* d = dynamic_cast<RateUsDialog*>(DialogController::Instance()->GetCurrentDialog()))
        p.Tap(d->stars[2]->gameObject());
      ScenePlayer::Seconds(0.3f);
    });
    ok &= Shoot(l, "rate_us_submit_" + l, [](ScenePlayer&) {
      Show(DialogType::RateUsSubmit, nullptr, DialogShow::OVER_CURRRENT);
    });
    ok &= Shoot(l, "prefer_" + l, [](ScenePlayer&) {
      Show(DialogType::PreferDialog, std::make_shared<PreferDialogParam>("Main"), DialogShow::OVER_CURRRENT);
    });
  }
  for (const char* lang : {"en", "ar"}) {
    const std::string l = lang;
    ok &= Shoot(l, "settings_" + l, [](ScenePlayer&) { Show(DialogType::Setting); });
    // The code as the server hands it out (this world has no server: the answer is given).
    ok &= Shoot(l, "transfer_code_" + l, [](ScenePlayer&) {
      Show(DialogType::Setting);
      Show(DialogType::TransferCode, nullptr, DialogShow::OVER_CURRRENT);
      if (auto* d = dynamic_cast<TransferCodeDialog*>(DialogController::Instance()->GetCurrentDialog())) {
        BackupClient::CodeResult code;
        code.kind = BackupClient::CodeResult::Ok;
        code.code = "7KQ2M-XD4PA";
        d->ShowCode(code);
      }
      ScenePlayer::Seconds(0.3f);
    });
    ok &= Shoot(l, "restore_confirm_" + l, [](ScenePlayer&) {
      Show(DialogType::Setting);
      Show(DialogType::EnterTransferCode, nullptr, DialogShow::OVER_CURRRENT);
      if (auto* d = dynamic_cast<EnterCodeDialog*>(DialogController::Instance()->GetCurrentDialog())) {
        d->codeInput->SetText("7KQ2M-XD4PA");
        BackupClient::Preview preview;
        preview.kind = BackupClient::Preview::Ok;
        preview.levels = {{"en", 57}, {"es", 12}, {"ar", 3}};
        preview.diamonds = 1534;
        d->ShowPreview(preview);
      }
      ScenePlayer::Seconds(0.3f);
    });
    ok &= Shoot(l, "enter_code_" + l, [](ScenePlayer&) {
      Show(DialogType::Setting);
      Show(DialogType::EnterTransferCode, nullptr, DialogShow::OVER_CURRRENT);
      if (auto* d = dynamic_cast<EnterCodeDialog*>(DialogController::Instance()->GetCurrentDialog())) {
        d->codeInput->SetText("7KQ2M-XD4P");
        d->ShowPreview({BackupClient::Preview::Invalid, {}, {}, 0});
      }
      ScenePlayer::Seconds(0.3f);
    });
  }
  ok &= Shoot("en", "rate_us_fresh_en", [](ScenePlayer&) {
    Show(DialogType::RateUs, nullptr, DialogShow::OVER_CURRRENT);
  });
  ok &= Shoot("en", "prefer_thanks_en", [](ScenePlayer& p) {
    Show(DialogType::PreferDialog, std::make_shared<PreferDialogParam>("Main"), DialogShow::OVER_CURRRENT);
    if (auto* d = dynamic_cast<PreferDialog*>(DialogController::Instance()->GetCurrentDialog()))
      p.Tap(d->mainPanel->gameObject()->Find("like"));
    ScenePlayer::Seconds(0.6f);
  });
  return ok ? 0 : 1;
}
