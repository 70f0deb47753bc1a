// Screenshots of the help dialogs and the swipe guide on the play scene in a real window (run
// it under xvfb-run): the dictionary in every language that has one, the language chooser on the
// first run, the swipe guide in motion, an extra-word bonus on its way to the counter, and in
// each of the seven languages the language
// chooser, the extra-words dialog, how to play, the free-hint offer and its reward.
// Usage: help_shots [OUT_DIR] [--headless] [--only NAME]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "content/catalogue.h"
#include "content/dictionary.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/extra_word_bonus_dialog.h"
#include "dialogs/help/help_dialog_params.h"
#include "play/guide.h"
#include "play/layout_words.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;

void GoTo(int ordinal) {
  OpenLevel(ordinal, std::max(ordinal, Game::GetUnlockedLevelOrdinal()));
  ScenePlayer::Frames(5);
}

int LevelWith(int from, size_t answers, size_t extras) {
  for (int o = from; o <= Game::GetTotalLevelsOrdinal(); ++o) {
    const CrossGameLevel l = Game::GetLevelAt(o);
    if (l.answers.size() >= answers && l.extraWords.size() >= extras) return o;
  }
  return from;
}

void FindAnswers(ScenePlayer& p, int count) {
  const auto answers = Game::levelState.gameLevel.answers;
  for (std::size_t i = 0; i < answers.size() && count > 0; ++i) {
    if (Game::levelState.IsSolved(static_cast<int>(i))) continue;
    p.Swipe(answers[i]);
    ScenePlayer::Seconds(1.6f);
    --count;
  }
}

void Show(DialogType type, DialogShow mode, DialogParamPtr param = nullptr) {
  DialogController::Instance()->ShowDialog(type, mode, std::move(param));
  ScenePlayer::Seconds(1.0f);
}

bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  Shot shot{.lang = lang,
            .data = TmpRoot() / ("help_shots_" + name),
            .file = args.out / (name + ".png"),
            .setup = setup};
  return TakeShot(args, shot);
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv);
  bool ok = true;
  // The dictionary in every language that has one.
  for (const char* lang : {"en", "es", "pt", "tr", "ru", "ar"}) {
    const std::string l = lang;
    ok &= Shoot(l, "dictionary_" + l, [l](ScenePlayer& p) {
      // A level whose words found here have entries (the page shows the last one found).
      Game::ReadDefDict();
      const int found = l == "en" ? 3 : 2;
      int ordinal = LevelWith(12, 5, 0);
      for (int o = ordinal; o < ordinal + 200 && o <= Game::GetTotalLevelsOrdinal(); ++o) {
        const CrossGameLevel level = Game::GetLevelAt(o);
        if (level.answers.size() < 5) continue;
        const std::string last = TextUtils::Utf16ToUtf8(level.answers[static_cast<std::size_t>(found - 1)]);
        if (Game::GetWordDefintion(last) != Game::kNoDefinition) {
          ordinal = o;
          break;
        }
      }
      GoTo(ordinal);
      FindAnswers(p, found);
      p.Tap(LayoutWords::instance->dictionaryButton);
      ScenePlayer::Seconds(1.0f);
    });
  }
  ok &= Shoot("en", "language_first_run", [](ScenePlayer&) {
    Show(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT, std::make_shared<LanguageUtilsDialogParam>(true));
  });
  // The extra-word bonus collected: its "+100" and diamonds on their way to the counter.
  ok &= Shoot("en", "extra_words_bonus_paid", [](ScenePlayer& p) {
    GoTo(LevelWith(12, 4, 6));
    Game::SetExtraWordsCount(5);
    p.Tap(LayoutWords::instance->extraWord);
    ScenePlayer::Seconds(1.0f);
    if (auto* d = dynamic_cast<ExtraWordBonusDialog*>(DialogController::Instance()->GetCurrentDialog()))
      p.Tap(d->collectButton->gameObject());
    ScenePlayer::Seconds(0.75f);
  });
  ok &= Shoot("en", "swipe_guide", [](ScenePlayer&) {
    ScenePlayer::Seconds(1.15f + 0.45f);  // the hand half-way through its first pass
  });
  // The dialogs with texts, in each of the seven languages.
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    const std::string l = lang;
    ok &= Shoot(l, "language_" + l, [](ScenePlayer&) {
      GoTo(8);
      Show(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT, std::make_shared<LanguageUtilsDialogParam>(false));
    });
    ok &= Shoot(l, "extra_words_" + l, [](ScenePlayer& p) {
      GoTo(LevelWith(12, 4, 6));
      const auto extras = Game::levelState.gameLevel.extraWords.Strings();
      for (size_t i = 0; i < 5 && i < extras.size(); ++i) {
        p.Swipe(extras[i]);
        ScenePlayer::Seconds(1.6f);
      }
      p.Tap(LayoutWords::instance->extraWord);
      ScenePlayer::Seconds(1.0f);
    });
    ok &= Shoot(l, "how_to_play_" + l,
                [](ScenePlayer&) { Show(DialogType::HowToPlay, DialogShow::REPLACE_CURRENT); });
    ok &= Shoot(l, "free_hint_" + l, [](ScenePlayer&) {
      GoTo(8);
      Show(DialogType::FreeHintDialog, DialogShow::REPLACE_CURRENT);
    });
    ok &= Shoot(l, "free_hint_collect_" + l, [](ScenePlayer&) {
      GoTo(8);
      Show(DialogType::FreeHintCollectDialog, DialogShow::REPLACE_CURRENT, std::make_shared<FreeHintCollectDialogParam>(25));
    });
  }
  return ok ? 0 : 1;
}
