// A change of game language while the home screen, the level list or the countries map shows:
// each screen shows the new language's progress, chapters, landmarks and texts at once (and a
// right-to-left language mirrors them), with the game's own language chooser.
#include "content/player_prefs.h"
#include "core/reg.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/help/language_dialog.h"
#include "engine/services/localization.h"
#include "screens/home_background.h"
#include "tests/screens/journey_fixture.h"

namespace wf::journey_test {
namespace {

using eng::GameObject;
using eng::ui::RectOf;

struct Target {
  const char* code;
  int unlocked;          // the unlocked level of that language
  const char* chapter;   // "Chapter {[num]}" without the number
  const char* level;     // "Level {[num]}" without the number
  const char* levels;    // "Level List"
  bool rtl;
};
const Target kTargets[] = {
    {"es", 20, "Cap\u00edtulo ", "Nivel ", "Niveles", false},
    {"ar", 30, "\u0627\u0644\u0641\u0635\u0644 ", "\u0627\u0644\u0645\u0633\u062a\u0648\u0649 ",
     "\u0627\u0644\u0645\u0633\u062a\u0648\u064a\u0627\u062a", true},
};

class LanguageChange : public JourneyTest {
 protected:
  // English at level 45, the other languages at their own levels; the real chooser.
  void StartAt(const std::string& kind) {
    realLanguageDialog_ = true;
    Prepare(kind);
    LanguageUtils::SetShownLanguageDialog(1);
    for (auto [code, unlocked] : {std::pair{"en", 45}, std::pair{"es", 20}, std::pair{"ar", 30}})
      CPlayerPrefs::SetInt(PrefKeys::UnlockedLevelKey(code), unlocked);
    ASSERT_TRUE(StartGame());
  }

  // Through the chooser, as from the settings.
  void Choose(const std::string& code) {
    DialogController::Instance()->ShowDialog(DialogType::LanguageDialog, DialogShow::REPLACE_CURRENT,
                                             std::make_shared<LanguageUtilsDialogParam>(false));
    auto* d = dynamic_cast<LanguageDialog*>(DialogController::Instance()->GetCurrentDialog());
    ASSERT_NE(d, nullptr);
    ScenePlayer::Seconds(0.5f);
    GameObject* button = nullptr;
    for (size_t i = 0; i < d->langsOrder.size(); ++i)
      if (d->langsOrder[i] == code) button = d->languagePanel->Find(std::to_string(i));
    ASSERT_NE(button, nullptr);
    player_.Tap(button);
    ScenePlayer::Frames(3);
    ASSERT_EQ(LanguageUtils::GetGameLanguageCode(), code);
    ASSERT_EQ(DialogController::Instance()->GetCurrentDialog(), nullptr);
  }

  static float X(GameObject* go) { return RectOf(go)->anchoredPosition().x; }
  // Whether the object stands on the right half of the screen.
  static bool OnTheRight(GameObject* go) {
    const auto r = RectOf(go)->ScreenRect();
    return r.x + r.w / 2 > static_cast<float>(eng::ui::Screen::width()) / 2;
  }
};

TEST_F(LanguageChange, TheHomeScreenShowsTheNewLanguagesJourneyAtOnce) {
  StartAt("map");
  HomeController* home = HomeController::instance;
  EXPECT_EQ(TextOf(home->playLevelText->gameObject()), "Level 45");
  const std::string englishLandmark = TextOf(home->landmarkText->gameObject());
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.code);
    Choose(t.code);
    ASSERT_EQ(HomeController::instance, home) << "the same screen, refreshed";
    const int chapter = Game::GetUnlockedChapter();
    EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), t.unlocked);
    EXPECT_EQ(TextOf(home->playLevelText->gameObject()), t.level + std::to_string(t.unlocked));
    EXPECT_EQ(TextOf(home->landmarkText->gameObject()), Game::GetChapterName(chapter));
    EXPECT_NE(TextOf(home->landmarkText->gameObject()), englishLandmark);
    EXPECT_EQ(TextOf(home->countryText->gameObject()), Game::GetCountryName(Game::GetCountryIndex(chapter)));
    EXPECT_EQ(TextOf(home->chapterProgressText->gameObject()),
              t.chapter + std::to_string(chapter) + ": " + std::to_string(Game::GetUnlockedLevel() - 1) + "/" +
                  std::to_string(Game::GetLevelNumInChapters(chapter)));
    EXPECT_FLOAT_EQ(home->chapterProgressFill->fillAmount,
                    static_cast<float>(Game::GetUnlockedLevel() - 1) / Game::GetLevelNumInChapters(chapter));
    EXPECT_EQ(Game::currentLevelOrdinal, t.unlocked);
    // The picture of the new language's landmark; the picture button on the reading side.
    auto* background = FindInScene("background")->GetComponent<HomeBackground>();
    EXPECT_EQ(background->shownUrl(), Game::GetLandmark(chapter).url());
    EXPECT_EQ(X(FindInScene("picture")) > 0, t.rtl);
  }
  // Play goes on in the new language's level.
  player_.Tap(FindInScene("PlayButton"));
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Game::currentLevelOrdinal, 30);
}

TEST_F(LanguageChange, TheLevelListShowsTheNewLanguagesChaptersAtOnce) {
  StartAt("list");
  player_.Tap(FindInScene("chapters"));
  ASSERT_TRUE(WaitForScene("Level"));
  LevelListController* list = LevelListController::Instance;
  ASSERT_NE(list, nullptr);
  const int englishChapter = list->currentChapter;
  const int rows = static_cast<int>(list->chapterItems.size());
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.code);
    Choose(t.code);
    ScenePlayer::Frames(2);
    ASSERT_EQ(LevelListController::Instance, list);
    const int chapter = Game::GetUnlockedChapter();
    EXPECT_NE(chapter, englishChapter);
    EXPECT_EQ(list->currentChapter, chapter);
    EXPECT_EQ(list->currentLevel, Game::GetUnlockedLevel());
    EXPECT_EQ(list->chapterButtonNum, Game::GetTotalChapters());
    EXPECT_EQ(static_cast<int>(list->chapterItems.size()), rows);
    EXPECT_EQ(TextOf(list->titleText->gameObject()), t.levels);
    // The unlocked chapter unfolded, in view, with the new language's names and progress.
    ChapterItem* row = nullptr;
    for (ChapterItem* r : list->chapterItems)
      if (r->itemData.chapter == chapter) row = r;
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->isExpanding);
    EXPECT_EQ(TextOf(row->nameText->gameObject()), t.chapter + std::to_string(chapter));
    EXPECT_EQ(TextOf(row->landmarkText->gameObject()), Game::GetChapterName(chapter));
    EXPECT_EQ(TextOf(row->progressText->gameObject()),
              std::to_string(Game::GetUnlockedLevel() - 1) + "/" + std::to_string(Game::GetLevelNumInChapters(chapter)));
    // Every row names its own chapter's landmark in the new language.
    for (ChapterItem* r : list->chapterItems)
      EXPECT_EQ(TextOf(r->landmarkText->gameObject()), Game::GetChapterName(r->itemData.chapter));
    ASSERT_EQ(static_cast<int>(list->levelButtonList.size()), Game::GetLevelNumInChapters(chapter));
    const int first = Game::GetThisChaptersFirstLevelIndex(chapter);
    EXPECT_EQ(TextOf(list->levelButtonList[0]->Find("LevelText")), t.level + std::to_string(first));
    const float y = list->ContentY();
    const float rowTop = -RectOf(row->gameObject())->anchoredPosition().y;
    EXPECT_LE(y, rowTop);
    EXPECT_GE(y + list->ViewHeight(), rowTop);
    // The reading side: names at the start, the badge at the end, back on the start's side.
    EXPECT_EQ(X(row->nameText->gameObject()) > 0, t.rtl);
    EXPECT_EQ(X(row->clearBgImage->gameObject()) < 0, t.rtl);
    EXPECT_EQ(X(list->levelButtonList[0]->Find("LevelText")) > 0, t.rtl);
    EXPECT_EQ(OnTheRight(FindInScene("back")), t.rtl);
  }
  // The new language's current level opens from the list.
  player_.Tap(list->levelButtonList.at(Game::GetUnlockedLevel() - 1)->Find("Image"));
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Game::currentLevelOrdinal, 30);
}

TEST_F(LanguageChange, TheCountriesMapShowsTheNewLanguagesCountriesAtOnce) {
  StartAt("map");
  player_.Tap(FindInScene("chapters"));
  ASSERT_TRUE(WaitForScene("Level"));
  CountriesController* map = CountriesController::Instance;
  ASSERT_NE(map, nullptr);
  for (const Target& t : kTargets) {
    SCOPED_TRACE(t.code);
    Choose(t.code);
    ScenePlayer::Frames(2);
    ASSERT_EQ(CountriesController::Instance, map);
    const int chapter = Game::GetUnlockedChapter();
    EXPECT_EQ(map->openChapterIndex, chapter);
    EXPECT_EQ(map->currentChapter, chapter);
    ASSERT_EQ(static_cast<int>(map->countryItems.size()), Game::GetTotalCountries());
    EXPECT_EQ(map->contentTransform->gameObject()->childCount(), Game::GetTotalCountries()) << "the old panels gone";
    EXPECT_EQ(TextOf(map->titleText->gameObject()), t.levels);
    for (CountryItem* panel : map->countryItems) {
      EXPECT_EQ(TextOf(panel->countryName->gameObject()), Game::GetCountryName(panel->countryIndex));
      EXPECT_EQ(panel->chapters, Game::GetChapterIndexes(panel->countryIndex));
    }
    CountryItem* open = map->countryItems[Game::GetCountryIndex(chapter)];
    ASSERT_TRUE(open->HoldsChapter(chapter));
    const std::vector<int> levels = Game::GetLevelIndexes(open->countryIndex);
    EXPECT_EQ(TextOf(open->levelRange->gameObject()), std::string(t.levels) + " " + std::to_string(levels.front()) +
                                                          " - " + std::to_string(levels.back()));
    EXPECT_EQ(open->LevelsRoot()->childCount(), Game::GetLevelNumInChapters(chapter));
    // The open panel at the top of the view.
    EXPECT_FLOAT_EQ(map->contentTransform->anchoredPosition().y, -RectOf(open->gameObject())->anchoredPosition().y);
    EXPECT_TRUE(open->gameObject()->activeSelf());
    // Tiles start on the reading side; back on the start's side.
    if (open->landmarksList.size() > 1) {
      EXPECT_EQ(X(open->landmarksList.front()) > X(open->landmarksList.back()), t.rtl);
    }
    EXPECT_EQ(OnTheRight(FindInScene("back")), t.rtl);
  }
}

}  // namespace
}  // namespace wf::journey_test
