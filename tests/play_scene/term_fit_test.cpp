// Every shipped term, in each of the seven languages, measured with the real fonts in the box
// it is drawn in. The boxes come from the screens themselves: while the game runs, each
// localised text records its term and its Text (the box, the size, the smallest size it may
// shrink to, the language's font); the home screen, the level screen and the play screen are
// visited, and the play screen's compliments, tips and every registered dialog template are
// built as well. A term fails when it does not fit its box even at its smallest size (it
// would be cut with an ellipsis, or overflow when it does not shrink).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dialogs/daily/daily_dialogs.h"
#include "core/toast.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/services/ads.h"
#include "engine/services/settings.h"
#include "engine/ui/localized_text.h"
#include "play/compliment.h"
#include "scenes/desktop_bridge.h"
#include "screens/countries_controller.h"
#include "screens/home_controller.h"
#include "screens/level_list_controller.h"
#include "play/tip_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;
using eng::ui::TermBox;
using eng::ui::TermBoxes;

// The messages the play screen shows as tips.
const char* const kTips[] = {"You already found this word", "You already found this extra word",
                             "Please swipe the letters", "Min_Length_3_Tip", TipController::kCannotSaveTip};

// Parameter names of a translation ("Levels {[x]} - {[y]}": x, y).
std::vector<std::string> ParamNames(const std::string& text) {
  std::vector<std::string> names;
  for (std::size_t at = text.find("{["); at != std::string::npos; at = text.find("{[", at + 2)) {
    const std::size_t end = text.find("]}", at);
    if (end == std::string::npos) break;
    names.push_back(text.substr(at + 2, end - at - 2));
  }
  return names;
}

struct Checker {
  std::string lang;
  std::set<std::string> seen;      // terms found in a box
  std::vector<std::string> fails;  // one line per term and box that does not fit
  std::set<std::string> told;
  int measured = 0;

  // Every live entry: its parameters filled in where the screen left them empty (wide numbers,
  // the worst case), then measured as it would be drawn.
  // Texts out of sight are left alone (a bar of no height while nothing shows in it), except
  // those built into `hidden` for this check.
  void CheckLive(GameObject* hidden = nullptr) {
    auto under = [hidden](GameObject* go) {
      for (; go && hidden; go = go->parent())
        if (go == hidden) return true;
      return false;
    };
    for (const TermBox& box : TermBoxes::Live()) {
      eng::ui::Text* text = box.text.get();
      if (!text) continue;
      if (!text->gameObject()->activeInHierarchy() && !under(text->gameObject())) continue;
      seen.insert(box.term);
      ++measured;
      if (auto* loc = text->GetComponent<eng::ui::LocalizedText>(); loc && loc->term() == box.term) {
        for (const std::string& name : ParamNames(eng::Localization::Translate(box.term)))
          if (!loc->parameters().count(name) || loc->parameters().at(name).empty()) loc->SetParameter(name, "8888");
      }
      if (text->FitsBox()) continue;
      auto* shownLoc = text->GetComponent<eng::ui::LocalizedText>();
      const std::string term = shownLoc && !shownLoc->term().empty() ? shownLoc->term() : box.term;
      const std::string key = term + "|" + text->text + "|" + box.path;
      if (!told.insert(key).second) continue;
      const eng::ui::Rect r = text->rectTransform()->rect();
      eng::render::TextStyle st = text->Style(1, text->wrap);
      st.size = text->minFontSize > 0 ? text->minFontSize : text->fontSize;
      const eng::render::SizeF need = eng::ui::Ui::fonts()->Measure(text->text, st);
      std::ostringstream line;
      line << "\"" << term << "\" in " << lang << " (\"" << text->text << "\", font " << text->font << ") does not fit "
           << box.path << ": box " << r.width << " x " << r.height << " at size " << text->fontSize << " (smallest "
           << (text->minFontSize > 0 ? text->minFontSize : text->fontSize) << ", " << (text->wrap ? "wrapped" : "one line")
           << ") needs " << need.width << " x " << need.height;
      fails.push_back(line.str());
    }
  }
};

// Terms the screens put into a box of another term in a state these visits do not reach: the
// term shown in that box in place of the recorded one (`asParam`: as the value of its
// parameter "num", translated).
struct SharedBox {
  const char* term;
  const char* recorded;
  bool asParam;
  const char* word = nullptr;  // the value of the parameter "word", when the term has one
};
const SharedBox kSharedBoxes[] = {
    {"Collect your reward", "You will get", false},  // the extra words' dialog once a reward is due
    {"Not registered", "Player ID: {[num]}", true},  // the settings' player line before sign-up
    {"Solved!", "Play", false},                      // the calendar's play button, today solved
    // The lucky reward as a thank-you for words the player sent (the widest wheel's word, two words).
    {"Thank you!", "Lucky Reward", false},
    {"Your word {[word]} is in the game now", "You got free diamonds!", false, "MMMMMMMMM"},
    {"Your words {[word]} are in the game now", "You got free diamonds!", false, "MMMMMM, MMMMMM"},
};

// Each shared term is measured in its box before the next one takes the box.
void CheckSharedBoxes(Checker& check, GameObject* hidden) {
  for (const SharedBox& shared : kSharedBoxes) {
    for (const TermBox& box : TermBoxes::Live()) {
      if (box.term != shared.recorded) continue;
      auto* loc = box.text.get() ? box.text->GetComponent<eng::ui::LocalizedText>() : nullptr;
      if (!loc) continue;
      if (shared.word) loc->SetParameter("word", shared.word);
      if (shared.asParam)
        loc->SetParameter("num", eng::Localization::Translate(shared.term));
      else
        loc->SetTerm(shared.term);
      check.seen.insert(shared.term);
    }
    check.CheckLive(hidden);
  }
}

bool RunUntilScene(const char* name) {
  return eng::Engine::RunUntil(
      [name] {
        ScenesController* sc = ScenesController::Instance();
        return sc && !sc->IsSceneLoading && eng::SceneManager::GetActiveScene() &&
               eng::SceneManager::GetActiveScene()->name() == name;
      },
      kDt, 600);
}

TEST(TermFit, EveryTermOfEveryLanguageFitsTheBoxItIsDrawnIn) {
  const std::vector<std::string> langs = {"en", "es", "tr", "ru", "pt", "ar", "fa"};
  std::vector<std::string> fails;
  std::set<std::string> seen;
  for (const std::string& lang : langs) {
    SCOPED_TRACE(lang);
    SceneWorld world;
    const auto data = TmpRoot() / ("term_fit_" + lang + "_" + std::to_string(::getpid()));
    TermBoxes::Clear();
    TermBoxes::SetRecording(true);
    ASSERT_TRUE(world.Prepare(lang, data));
    Checker check;
    scenes::LoadFirstScene();
    ASSERT_TRUE(RunUntilScene(SceneHelper::kHome)) << "no home screen";
    check.lang = eng::Localization::CurrentLanguage();  // the game has taken its language by now
    ASSERT_EQ(eng::Localization::IsRightToLeft(), lang == "ar" || lang == "fa") << check.lang;
    ScenePlayer::Frames(30);
    check.CheckLive();
    // The home screen's tips.
    ASSERT_NE(HomeController::instance, nullptr);
    HomeController::instance->OnXpClicked();
    ScenePlayer::Frames(2);
    check.CheckLive();

    // The level screen in both its kinds (the countries map, the chapter list), with its tips;
    // two chapters done, so the list shows their "CLEAR".
    Game::SetUnlockedLevelOrdinal(Game::GetLevelNumInChapters(1) + Game::GetLevelNumInChapters(2) + 1);
    for (const char* kind : {"map", "list"}) {
      SCOPED_TRACE(kind);
      eng::Settings::Set("level_scene", kind);
      SceneHelper::LoadScene(SceneHelper::kLevel, false);
      ScenePlayer::Frames(2);
      ASSERT_TRUE(RunUntilScene(SceneHelper::kLevel)) << "no level screen";
      ScenePlayer::Frames(30);
      check.CheckLive();
      for (const char* tip : {LevelListController::kChapterLockedTip, LevelListController::kLevelLockedTip}) {
        // The longest landmark name of the content, and a long address.
        std::string longest;
        for (int c = 1; c <= Game::GetTotalChapters(); ++c) {
          const std::string name = Game::FindChapterName(c).value_or("");
          if (name.size() > longest.size()) longest = name;
        }
        const eng::LocalizationParams params{
            {"num", tip == LevelListController::kChapterLockedTip ? longest : std::string("8888")}};
        for (GameObject* root : eng::SceneManager::AllRoots()) {
          for (auto* list : root->GetComponentsInChildren<LevelListController>()) list->ShowTip(tip, params);
          for (auto* map : root->GetComponentsInChildren<CountriesController>()) map->ShowTip(tip, params);
        }
        ScenePlayer::Frames(2);
        check.CheckLive();
      }
    }

    SceneHelper::GotoMainScene(false);
    ASSERT_TRUE(eng::Engine::RunUntil(
        [] { return MainController::instance && LayoutWords::instance && LayoutWords::instance->levelShown; }, kDt,
        600))
        << "no play screen";
    ScenePlayer::Frames(10);
    check.CheckLive();
    // The messages over the screen of the desktop's ways out, each in its box.
    for (const char* toast : {scenes::kNoMailTip, scenes::kNoPageTip, scenes::kSharedTip, scenes::kNoShareTip}) {
      Toast::Show(toast, {{"num", "wordfarer.support@example.com"}});
      ScenePlayer::Frames(2);
      check.CheckLive();
    }
    // The dialogs that open without parameters, shown as the game shows them (their texts are
    // set as they open).
    for (DialogType type : {DialogType::Pause, DialogType::Setting, DialogType::PromptQuit, DialogType::Shop,
                            DialogType::ExtraWordBonus, DialogType::HowToPlay, DialogType::FreeHintDialog}) {
      SCOPED_TRACE(static_cast<int>(type));
      DialogController::Instance()->ShowDialog(type, DialogShow::REPLACE_CURRENT);
      ScenePlayer::Seconds(1.0f);
      check.CheckLive();
      if (Dialog* d = DialogController::Instance()->GetCurrentDialog()) d->Close();
      ScenePlayer::Seconds(0.6f);
    }

    // The daily puzzle's calendar through the twelve months, its offer of a missed day open
    // with each month's date, and the solved day's dialog and the gallery.
    DialogController::Instance()->ShowDialog(DialogType::DailyCalendarDialog, DialogShow::REPLACE_CURRENT);
    ScenePlayer::Seconds(1.0f);
    if (auto* calendar = dynamic_cast<DailyCalendarDialog*>(DialogController::Instance()->GetCurrentDialog())) {
      calendar->buyPanel->SetActive(true);
      calendar->noteText->gameObject()->SetActive(true);
      for (int month = 1; month <= 12; ++month) {
        calendar->ShowMonth(2026, month);
        calendar->buyPanel->SetActive(true);
        calendar->buyDateText->GetComponent<eng::ui::LocalizedText>()->SetTerm(DateTerm(month));
        calendar->buyDateText->GetComponent<eng::ui::LocalizedText>()->SetParameter("num", "28");
        ScenePlayer::Frames(1);
        check.CheckLive();
      }
      for (const char* note : {"You already solved this day", "This day has not come yet", "This day is over",
                               "Not enough diamonds"}) {
        calendar->noteText->GetComponent<eng::ui::LocalizedText>()->SetTerm(note);
        ScenePlayer::Frames(1);
        check.CheckLive();
      }
      calendar->Close();
      ScenePlayer::Seconds(0.6f);
    }
    for (DialogType type : {DialogType::DailyClearDialog, DialogType::DailyGalleryDialog}) {
      DialogController::Instance()->ShowDialog(type, DialogShow::REPLACE_CURRENT);
      ScenePlayer::Seconds(1.0f);
      check.CheckLive();
      if (auto* clear = dynamic_cast<DailyClearDialog*>(DialogController::Instance()->GetCurrentDialog())) {
        clear->completeText->gameObject()->SetActive(true);
        ScenePlayer::Frames(1);
        check.CheckLive();
      }
      if (Dialog* d = DialogController::Instance()->GetCurrentDialog()) d->Close();
      ScenePlayer::Seconds(0.6f);
    }

    // The ad service's cards (an interstitial and a video), as they show over the game.
    for (eng::AdKind kind : {eng::AdKind::Interstitial, eng::AdKind::RewardedVideo}) {
      eng::FullScreenAd ad(kind, "term-fit");
      ad.Load();
      if (!eng::Engine::RunUntil([&] { return ad.IsLoaded(); }, kDt, 900)) continue;  // no fill here
      ad.Show();
      ScenePlayer::Frames(3);
      check.CheckLive();
      eng::Engine::RunUntil([&] { return !ad.IsShowing(); }, kDt, 2400);
      ScenePlayer::Frames(2);
    }

    // What the play screen builds on demand, built once each in a hidden holder (laid out as on
    // the screen, nothing runs).
    GameObject* canvas = MainController::instance->gameObject()->parent();
    GameObject* holder = GameObject::Create("term fit holder", canvas);
    eng::ui::RectOf(holder)->Stretch();
    holder->SetActive(false);
    GameObject* complimentHolder = GameObject::Create("compliments", holder);
    {
      auto* rt = eng::ui::RectOf(complimentHolder);
      auto* like = Compliment::instance->container;
      rt->SetSizeDelta(like->sizeDelta());
    }
    for (const auto& t : Compliment::instance->compliments) eng::Instantiate(t.prefab, complimentHolder);
    for (const char* term : kTips) {
      GameObject* tip = eng::Instantiate(TipController::instance->tipTemplate, holder);
      ASSERT_NE(tip, nullptr);
      auto* text = tip->GetComponentInChildren<eng::ui::Text>(true);
      ASSERT_NE(text, nullptr);
      text->gameObject()->AddComponent<eng::ui::LocalizedText>()->SetTerm(term);
    }
    if (DialogRegistry* registry = DialogRegistry::Instance())
      for (const auto& [type, dialog] : registry->dialogDicts) {
        if (!dialog) continue;
        eng::Instantiate(dialog, holder);
      }
    check.CheckLive(holder);
    CheckSharedBoxes(check, holder);
    std::printf("%s: %d boxes measured\n", check.lang.c_str(), check.measured);
    world.Stop();
    TermBoxes::SetRecording(false);
    TermBoxes::Clear();
    std::filesystem::remove_all(data);
    fails.insert(fails.end(), check.fails.begin(), check.fails.end());
    seen.insert(check.seen.begin(), check.seen.end());
  }
  for (const std::string& f : fails) ADD_FAILURE() << f;
  // The places the players saw crowded are among the boxes.
  for (const char* term : {"Free", "Awesome!", "Amazing!", "You already found this extra word", "Level {[num]}"})
    EXPECT_TRUE(seen.count(term)) << "\"" << term << "\" was not found in any box";
  // Terms no screen showed in a box here (drawn only in states these screens do not reach):
  // listed, to be looked at.
  std::string unseen;
  for (const auto& entry : std::filesystem::directory_iterator(eng::Resources::Root() / "localization")) {
    if (entry.path().extension() != ".tsv") continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      const std::string term = line.substr(0, line.find('\t'));
      if (term.empty() || term[0] == '#' || term == "Term" || term == "num" || term.find("font") != std::string::npos)
        continue;
      if (!seen.count(term)) unseen += "\n  " + term;
    }
  }
  std::printf("terms measured in their boxes: %zu; not met in a box:%s\n", seen.size(), unseen.c_str());
}

}  // namespace
}  // namespace wf::scene_test
