// The language chooser: the order of its buttons, the first-run mode, and a change of language
// on the real play scene (content, progress and texts of the new language at once; each
// language keeps its own level state).
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/languages.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/help/language_dialog.h"
#include "engine/services/localization.h"
#include "tests/dialogs_help/help_fixture.h"

namespace wf::help_test {
namespace {

using Order = std::array<std::string, 7>;

TEST(LanguageOrder, DeviceLanguageFirstThenEnglish) {
  const Order codes{"en", "es", "tr", "ru", "pt", "ar", "fa"};
  struct Case {
    const char* device;
    Order want;
  };
  const Case cases[] = {
      {"tr", {"tr", "en", "es", "ru", "pt", "ar", "fa"}},
      {"en", codes},
      {"ar", {"ar", "en", "es", "tr", "ru", "pt", "fa"}},
      {"de", codes},  // not one of ours
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageDialog::SortedOrder(codes, c.device), c.want) << c.device;
  // The order computed last is the base of the next sort.
  const Order turkish = LanguageDialog::SortedOrder(codes, "tr");
  EXPECT_EQ(LanguageDialog::SortedOrder(turkish, "ru"), (Order{"ru", "en", "tr", "es", "pt", "ar", "fa"}));
}

std::vector<std::string> changes;
void OnChanged(AppEventOf<std::string, std::string>& e) { changes.push_back(e.first + ">" + e.second); }

class LanguageScene : public HelpScene {
 protected:
  void SetUp() override {
    changes.clear();
    Reg::EventDispatcher().AddEventListener(events::kGameLanguageChanged, &OnChanged);
  }
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener(events::kGameLanguageChanged, &OnChanged);
    LanguageUtils::SetDeviceLanguageSource(nullptr);
    LanguageDialog::goToPlayScene = nullptr;
    HelpScene::TearDown();
  }
  LanguageDialog* Open(bool firstTime) {
    DialogController::Instance()->ShowDialog(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT,
                                             std::make_shared<LanguageUtilsDialogParam>(firstTime));
    auto* d = Current<LanguageDialog>();
    ScenePlayer::Seconds(0.5f);
    return d;
  }
  // The button of a language (by its position in the dialog's order).
  static eng::GameObject* ButtonOf(LanguageDialog* d, const std::string& code) {
    for (size_t i = 0; i < d->langsOrder.size(); ++i)
      if (d->langsOrder[i] == code) return d->languagePanel->Find(std::to_string(i));
    return nullptr;
  }
  static std::vector<std::string> Shown(LanguageDialog* d) {
    std::vector<std::string> out;
    for (int i = 0; i < 7; ++i) {
      eng::GameObject* content = d->languagePanel->Find(std::to_string(i))->Find("content");
      out.push_back(content->Find("Text")->GetComponent<eng::ui::Text>()->text +
                    (content->Find("tick")->activeSelf() ? " *" : ""));
    }
    return out;
  }
};

TEST_F(LanguageScene, ChangeReloadsAndComesBackToTheLevelAsItWasLeft) {
  ASSERT_TRUE(Start("en", "lang_change"));
  const int ordinal = LevelWithAnswers(10, 4);
  GoTo(ordinal);
  FindAnswers(2);
  const LevelState english = Game::levelState;
  ASSERT_EQ(english.GetNumSolved(), 2);

  LanguageDialog* d = Open(false);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->closeButton->gameObject()->activeSelf());
  EXPECT_FALSE(d->playButton->gameObject()->activeSelf());
  EXPECT_EQ(Shown(d), (std::vector<std::string>{"English *", "Español", "Türkçe", "Русский", "Português", "العربية",
                                                "فارسی"}));
  player.Tap(ButtonOf(d, "es"));
  ScenePlayer::Frames(3);
  // The Spanish game at once: content, progress, texts, the board, and the event.
  EXPECT_EQ(LanguageUtils::GetGameLanguageCode(), "es");
  EXPECT_EQ(eng::Localization::CurrentLanguage(), "Spanish");
  EXPECT_EQ(changes, (std::vector<std::string>{"en>es"}));
  EXPECT_EQ(Current<LanguageDialog>(), nullptr);
  EXPECT_TRUE(LanguageUtils::IsShownLanguageDialog());
  EXPECT_EQ(Game::currentLevelOrdinal, Game::GetUnlockedLevelOrdinal());
  EXPECT_EQ(Game::currentLevelOrdinal, 1);
  EXPECT_EQ(Game::levelState.GetNumSolved(), 0);
  EXPECT_EQ(Game::levelState.gameLevel.answers, Game::GetLevelAt(1).answers);
  EXPECT_TRUE(LayoutWords::instance->levelShown);
  EXPECT_EQ(LayoutWords::instance->wordViews.size(), Game::levelState.gameLevel.answers.size());
  const std::u16string spanishFirst = Game::levelState.gameLevel.answers.at(0);

  // Back to English: the level as it was left.
  d = Open(false);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Shown(d)[1], "Español *");
  player.Tap(ButtonOf(d, "en"));
  ScenePlayer::Frames(3);
  EXPECT_EQ(LanguageUtils::GetGameLanguageCode(), "en");
  EXPECT_EQ(changes, (std::vector<std::string>{"en>es", "es>en"}));
  EXPECT_EQ(Game::currentLevelOrdinal, ordinal);
  EXPECT_EQ(Game::levelState.gameLevel.answers, english.gameLevel.answers);
  EXPECT_EQ(Game::levelState.shownLetters, english.shownLetters);
  EXPECT_NE(Game::levelState.gameLevel.answers.at(0), spanishFirst);
  EXPECT_EQ(LayoutWords::instance->wordViews.size(), english.gameLevel.answers.size());

  // The language already in use only closes the dialog.
  d = Open(false);
  player.Tap(ButtonOf(d, "en"));
  ScenePlayer::Frames(2);
  EXPECT_EQ(Current<LanguageDialog>(), nullptr);
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(LanguageScene, FirstRunOnATurkishDevice) {
  LanguageUtils::SetDeviceLanguageSource([] { return std::string("Turkish"); });
  ASSERT_TRUE(Start("tr", "lang_first"));
  int played = 0;
  LanguageDialog::goToPlayScene = [&played] { ++played; };
  LanguageDialog* d = Open(true);
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(d->closeButton->gameObject()->activeSelf());
  EXPECT_TRUE(d->playButton->gameObject()->activeSelf());
  EXPECT_EQ(Shown(d), (std::vector<std::string>{"Türkçe *", "English", "Español", "Русский", "Português", "العربية",
                                                "فارسی"}));
  // A close request is ignored: only a language or play leaves it.
  d->OnCloseButtonClick();
  ScenePlayer::Frames(2);
  EXPECT_EQ(Current<LanguageDialog>(), d);
  EXPECT_FALSE(LanguageUtils::IsShownLanguageDialog());
  // Play keeps the language and goes on to the play scene.
  player.Tap(d->playButton->gameObject());
  ScenePlayer::Frames(2);
  EXPECT_EQ(Current<LanguageDialog>(), nullptr);
  EXPECT_EQ(LanguageUtils::GetGameLanguageCode(), "tr");
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(LanguageUtils::IsShownLanguageDialog());
  EXPECT_EQ(played, 1);
}

}  // namespace
}  // namespace wf::help_test
