// The level list and the countries map: the flows of a player over the real English content,
// the edge cases of the layout over small content made here, and the pools while scrolling
// through everything.
#include <cmath>
#include <cctype>
#include <set>

#include "play/letter.h"
#include "tests/screens/journey_fixture.h"

namespace wf::journey_test {
namespace {

using eng::GameObject;
using eng::ui::RectOf;

// The rows of the list, by chapter.
ChapterItem* RowOf(int chapter) {
  // A row counts for a chapter by the data it carries at the moment, and only while it is active,
  // so the same row object can answer for another chapter after a scroll.
  for (ChapterItem* row : LevelListController::Instance->chapterItems)
    if (row->itemData.chapter == chapter && row->gameObject()->activeInHierarchy()) return row;
  // Chapters outside the live rows give nullptr. Many callers use the result without a check, so
  // they must first scroll the chapter into view.
  return nullptr;
}

std::string GlyphOf(GameObject* button) {
  GameObject* g = button->Find("ClickButtonImage/Glyph");
  return g ? g->GetComponent<eng::ui::Text>()->text : "";
}

// Live tips under the tip panel and their texts.
std::vector<std::string> Tips(eng::ui::RectTransform* panel) {
  std::vector<std::string> out;
  // Children already marked for destruction may still hang under the panel, so they are skipped.
  // An empty result therefore means that no tip is left alive.
  for (const auto& child : panel->gameObject()->children())
    if (!child->IsDestroying()) out.push_back(TextOf(child->Find("Text")));
  return out;
}

// Scrolls the list's content to `y` and lets the frame run (the scroll view reports the move).
void ScrollTo(eng::ui::RectTransform* content, float y) {
  // Only y changes, and nothing here clamps it: 0 shows the top of the list and larger values go
  // further down. Rows are to be looked up again after this call, since they may then carry other
  // chapters.
  content->SetAnchoredPosition({content->anchoredPosition().x, y});
  ScenePlayer::Frames(1);
}

// Both fixtures add nothing to JourneyTest. The separate names group the results by screen and let
// a test filter run one screen alone.
class LevelList : public JourneyTest {};
class CountriesMap : public JourneyTest {};

TEST_F(LevelList, FromHomeUnfoldsTheCurrentChapterLocksReplaysAndGoesBack) {
  Prepare("list");
  LanguageUtils::SetShownLanguageDialog(1);
  // The ordinal is set while the English override is in force, and the override is cleared before
  // StartGame, so the start itself runs without it.
  Game::SetContentLanguageOverride("en");
  Game::SetUnlockedLevelOrdinal(12);
  Game::SetContentLanguageOverride("");
  ASSERT_TRUE(StartGame());
  player_.Tap(FindInScene("chapters"));
  ASSERT_TRUE(WaitForScene("Level"));
  ScenePlayer::Frames(2);
  LevelListController* list = LevelListController::Instance;
  ASSERT_TRUE(list);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home", "Level"}));
  // The ordinal counts levels through the whole journey, while `level` counts from 1 inside its
  // chapter. So levelButtonList[level - 1] is the button that reads "Level 12", and
  // levelButtonList[level] is the first locked one, which needs a chapter with a level after the
  // unlocked one.
  const int chapter = Game::GetUnlockedChapter(), level = Game::GetUnlockedLevel();
  ASSERT_GT(level, 1) << "the fixture wants a chapter with levels before the unlocked one";
  EXPECT_EQ(list->currentUnfurledChapter, chapter);
  EXPECT_TRUE(list->isExpanding);
  ASSERT_EQ(static_cast<int>(list->levelButtonList.size()), Game::GetLevelNumInChapters(chapter));
  ASSERT_TRUE(RowOf(chapter)) << "the unlocked chapter is in view";
  EXPECT_EQ(list->levelButtonList[0]->transform().parent(), &RowOf(chapter)->gameObject()->transform());
  EXPECT_EQ(TextOf(list->levelButtonList[level - 1]->Find("LevelText")), "Level 12");

  // A locked level says what opens it (the journey's level) and opens nothing.
  GameObject* locked = list->levelButtonList[level];
  // The target follows the layout: 256 for each row above, then about 226 to the first button and
  // 185 for each further button. With position 0 and level 3 this gives 226 + 555 = 781. The
  // button must be in view before the tap.
  list->CenterToSelected(RowOf(chapter)->itemData.position * 256.f + 226 + 185.f * level, false);
  ScenePlayer::Frames(2);
  player_.Tap(locked->Find("Image"));
  EXPECT_EQ(Tips(list->tipPanelTransform),
            (std::vector<std::string>{"Locked: solve level " + std::to_string(Game::GetUnlockedLevelOrdinal()) + " first"}));
  ScenePlayer::Seconds(2.8f);
  EXPECT_TRUE(Tips(list->tipPanelTransform).empty()) << "the tip fades out and goes";
  EXPECT_EQ(ActiveScene(), "Level");

  // The back key returns home along the stack.
  Back();
  ASSERT_TRUE(WaitForScene("Home"));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"Home"}));

  // A solved level replays it.
  player_.Tap(FindInScene("chapters"));
  ASSERT_TRUE(WaitForScene("Level"));
  ScenePlayer::Frames(2);
  // The scene was left and loaded again, so the controller and the buttons held from the first
  // visit are not to be used; everything is fetched anew from Instance.
  list = LevelListController::Instance;
  GameObject* solved = list->levelButtonList[0];
  // The same sum as for the locked button, with index 0: the chapter's first button needs no 185
  // step.
  list->CenterToSelected(RowOf(chapter)->itemData.position * 256.f + 226, false);
  ScenePlayer::Frames(2);
  player_.Tap(solved->Find("Image"));
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Game::currentLevelOrdinal, Game::GetThisChaptersFirstLevelIndex(chapter));

  // Opened from the play screen, the list goes back to the play screen.
  SceneHelper::GotoLevelListScene(true);
  ASSERT_TRUE(WaitForScene("Level"));
  ScenePlayer::Frames(2);
  Back();
  ASSERT_TRUE(WaitForScene("Main"));
}

TEST_F(LevelList, ButtonsShowPassedCurrentAndLockedLevels) {
  Prepare("list");
  // Chapter 1 takes ordinals 1 to 4, so ordinal 7 is the third of the six levels in chapter 2: two
  // levels are solved before it and three are locked after it.
  ASSERT_TRUE(OpenLevelScene(MakeJourney({4, 6, 5}, 3), /*unlocked=*/4 + 3));
  LevelListController* list = LevelListController::Instance;
  ASSERT_TRUE(list);
  ASSERT_EQ(list->currentUnfurledChapter, 2);
  ASSERT_EQ(list->levelButtonList.size(), 6u);
  struct Want {
    const char* glyph;
    bool finished;
    float size;
  };
  // These strings own the characters that Want::glyph points to, so they must outlive the table.
  // Taking the glyphs from the controller keeps the test independent of which characters they are.
  const std::string start = list->levelStartSprite.glyph, replay = list->levelRestartSprite.glyph,
                    lock = list->levelLockedSprite.glyph;
  const std::vector<std::pair<std::string, Want>> want = {
      {"level 1", {replay.c_str(), true, 126}}, {"level 2", {replay.c_str(), true, 126}},
      {"level 3 (unlocked)", {start.c_str(), false, 126}}, {"level 4", {lock.c_str(), false, 100}},
      {"level 5", {lock.c_str(), false, 100}}, {"level 6", {lock.c_str(), false, 100}},
  };
  for (size_t j = 0; j < want.size(); ++j) {
    SCOPED_TRACE(want[j].first);
    GameObject* b = list->levelButtonList[j];
    EXPECT_EQ(GlyphOf(b), want[j].second.glyph);
    EXPECT_EQ(b->Find("FinishedImage")->activeSelf(), want[j].second.finished);
    EXPECT_EQ(RectOf(b->Find("ClickButtonImage"))->sizeDelta().x, want[j].second.size);
    // The index j starts at 0, so the first button lies at -225.5 and the third at -225.5 - 370 =
    // -595.5, measured inside the chapter's row.
    EXPECT_FLOAT_EQ(RectOf(b)->anchoredPosition().y, -185.f * j - 225.5f);
  }
  // Rows: the finished chapter "CLEAR", the current "2/6", the later one "0/5".
  EXPECT_EQ(TextOf(RowOf(1)->progressText->gameObject()), "CLEAR");
  // The badge counts solved levels and leaves out the current one: ordinal 7 less the four levels
  // of chapter 1 less itself gives 2 of 6.
  EXPECT_EQ(TextOf(RowOf(2)->progressText->gameObject()), "2/6");
  EXPECT_EQ(TextOf(RowOf(3)->progressText->gameObject()), "0/5");
  EXPECT_EQ(TextOf(RowOf(3)->nameText->gameObject()), "Chapter 3");
  // The rows after the unfolded chapter move down by its levels.
  EXPECT_FLOAT_EQ(RectOf(RowOf(3)->gameObject())->anchoredPosition().y, -256.f * 2 - 20 - (6 * 185 + 30.5f));
  // The scrollable height is 768 for three rows plus the same 1140.5, which makes 1908.5. The
  // offset of 20 is part of a row's position and not of this height.
  EXPECT_FLOAT_EQ(list->contentTransform->sizeDelta().y, 3 * 256 + 6 * 185 + 30.5f);
}

TEST_F(LevelList, FoldingKeepsTheButtonsAndLockedChaptersStayShut) {
  Prepare("list");
  ASSERT_TRUE(OpenLevelScene(MakeJourney({4, 6, 5}, 3), 4 + 3));
  LevelListController* list = LevelListController::Instance;
  // A copy of the pointers, compared later by identity: buttons that were destroyed and rebuilt
  // with the same look would fail the comparison.
  const std::vector<GameObject*> before = list->levelButtonList;
  player_.Tap(RowOf(2)->toggleButton->gameObject());
  EXPECT_FALSE(list->isExpanding);
  for (GameObject* b : list->levelButtonList) EXPECT_FALSE(b->activeSelf());
  // Folded, the levels add nothing to the height, not even the extra 30.5: three rows of 256 make
  // 768.
  EXPECT_FLOAT_EQ(list->contentTransform->sizeDelta().y, 3 * 256);
  player_.Tap(RowOf(2)->toggleButton->gameObject());
  EXPECT_TRUE(list->isExpanding);
  EXPECT_EQ(list->levelButtonList, before) << "the same buttons unfold again";
  for (GameObject* b : list->levelButtonList) EXPECT_TRUE(b->activeSelf());

  // A locked chapter says which landmark to finish first, and nothing else.
  ScrollTo(list->contentTransform, 900);
  player_.Tap(RowOf(3)->toggleButton->gameObject());
  EXPECT_EQ(list->currentUnfurledChapter, 2);
  EXPECT_TRUE(list->isExpanding);
  EXPECT_EQ(Tips(list->tipPanelTransform),
            (std::vector<std::string>{"Locked: finish " + Game::FindChapterName(2).value_or("?") + " first"}));

  // Another unlocked chapter: its own buttons, from the pool.
  ScrollTo(list->contentTransform, 0);
  // The row of chapter 1 is at the top of the list, so the scroll goes back before the tap.
  player_.Tap(RowOf(1)->toggleButton->gameObject());
  EXPECT_EQ(list->currentUnfurledChapter, 1);
  EXPECT_EQ(list->levelButtonList.size(), 4u);
  // Chapter 2 had six buttons made and chapter 1 needs only four, so the number made must stay at
  // 6.
  EXPECT_EQ(list->levelButtonsMade(), 6) << "no new buttons while the pool has some";
}

TEST_F(LevelList, ThreeHundredChaptersOnAViewOf1280MakeSevenRowsAndReachTheEnd) {
  Prepare("list");
  ASSERT_TRUE(OpenLevelScene(MakeJourney(std::vector<int>(300, 3), 4), 1, 1280));
  LevelListController* list = LevelListController::Instance;
  ASSERT_FLOAT_EQ(list->ViewHeight(), 1280);
  // A view of 1280 holds five rows of 256, and two spare rows cover the partly visible ones while
  // scrolling: 5 + 2 = 7.
  EXPECT_EQ(list->chapterItems.size(), 7u);
  // Fold the first chapter and go to the very end.
  player_.Tap(RowOf(1)->toggleButton->gameObject());
  // This sum for the end holds only with everything folded: 300 * 256 = 76800, less the view of
  // 1280, gives 75520. An unfolded chapter would push the end further down.
  ScrollTo(list->contentTransform, 300 * 256 - 1280);
  ScenePlayer::Frames(2);
  std::vector<float> ys;
  std::set<int> shown;
  for (ChapterItem* row : list->chapterItems) {
    shown.insert(row->itemData.chapter);
    ys.push_back(RectOf(row->gameObject())->anchoredPosition().y);
  }
  // At 75520 exactly 295 rows lie above the view, so chapters 296 to 300 fill it and the two spare
  // rows hold 294 and 295.
  EXPECT_EQ(shown, (std::set<int>{294, 295, 296, 297, 298, 299, 300}));
  // The rows are reused, so their order in chapterItems need not follow the chapters. Sorted
  // upwards, the most negative y comes first, which is the bottom row: chapter 300 at -76564.
  std::sort(ys.begin(), ys.end());
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_FLOAT_EQ(ys[i] - ys[i - 1], 256) << "no gaps";
  EXPECT_FLOAT_EQ(ys.front(), -256.f * 299 - 20);
  // The way back to the unfolded chapter points up.
  EXPECT_TRUE(list->goToCurrentChapterButton->gameObject()->activeSelf());
}

TEST_F(LevelList, FewerChaptersThanAScreenfulMakeOneRowEach) {
  Prepare("list");
  ASSERT_TRUE(OpenLevelScene(MakeJourney({3, 3}, 2), 1));
  LevelListController* list = LevelListController::Instance;
  ASSERT_EQ(list->chapterItems.size(), 2u);
  EXPECT_TRUE(RowOf(1) && RowOf(2));
  // The current chapter is already in view, so there is nowhere to lead the player back to.
  EXPECT_FALSE(list->goToCurrentChapterButton->gameObject()->activeSelf());
}

// Scrolling through every chapter with the current one unfolded keeps a fixed set of rows and
// never makes more level buttons than one chapter has.
void ScrollThroughList(int expectRows) {
  // The list must be open already. A failed ASSERT here returns from this helper only, and the
  // calling test goes on.
  LevelListController* list = LevelListController::Instance;
  ASSERT_TRUE(list);
  const int rows = static_cast<int>(list->chapterItems.size());
  EXPECT_EQ(rows, expectRows);
  // Only one chapter is unfolded at a time, so the longest chapter sets the upper limit for the
  // level buttons ever made.
  int most = 0;
  for (const auto& d : list->chapterItemDataSource) most = std::max(most, d.levelCount);
  const float end = list->contentTransform->sizeDelta().y;
  std::set<int> seen;
  // The loop runs up to the full content height and not to the height less the view, so the last
  // steps also try positions beyond the normal end of the scroll.
  for (float y = 0; y < end; y += 700) {
    ScrollTo(list->contentTransform, y);
    for (ChapterItem* row : list->chapterItems) seen.insert(row->itemData.chapter);
    ASSERT_EQ(static_cast<int>(list->chapterItems.size()), rows);
    ASSERT_LE(list->levelButtonsMade(), most);
  }
  // The steps are coarse, so a tenth of the chapters may go unseen. The product comes before the
  // integer division: 25 chapters ask for 225 / 10 = 22.
  EXPECT_GE(static_cast<int>(seen.size()), list->chapterButtonNum * 9 / 10) << "the rows showed the chapters";
  // Level buttons hang under their chapter's row and not directly under the content, so its child
  // count is the number of rows alone. A row that was added or left behind would show here.
  EXPECT_EQ(list->contentTransform->gameObject()->childCount(), rows);
}

TEST_F(LevelList, PoolsStayBoundedThroughEveryEnglishChapterAndTenTimesThat) {
  Prepare("list");
  Game::SetContentLanguageOverride("en");
  DataStuff::GameData english = Game::ReadGameData();
  for (int times : {1, 10}) {
    SCOPED_TRACE(times);
    DataStuff::GameData data = english;
    // `data` starts as one whole copy, so the loop adds times - 1 more: none for 1 and nine for
    // 10. It reads from `english` and appends to `data`, because appending to the field being
    // walked would change it under the loop.
    for (int t = 1; t < times; ++t) {
      for (const auto& country : english.countries()) *data.add_countries() = country;
      for (const auto& level : english.levels()) *data.add_levels() = level;
    }
    ASSERT_TRUE(OpenLevelScene(data, 40));
    // The same rule as for the view of 1280: the rows that fit, rounded up, plus two. The number
    // of chapters plays no part, so both passes must give the same count.
    ScrollThroughList(static_cast<int>(std::ceil(LevelListController::Instance->ViewHeight() / 256)) + 2);
    int chapters = 0;  // every chapter of the English journey
    for (const auto& country : english.countries()) chapters += country.landmarks_size();
    EXPECT_EQ(LevelListController::Instance->chapterButtonNum, chapters * times);
    // Each pass opens its scene in a freshly prepared world, so the running one is stopped first.
    world_.Stop();
    Prepare("list");
  }
}

// --- the map ------------------------------------------------------------------------------

CountryItem* PanelOf(int chapter) {
  for (CountryItem* item : CountriesController::Instance->countryItems)
    if (item->HoldsChapter(chapter)) return item;
  return nullptr;
}

GameObject* TileOf(int chapter) {
  // `chapters` and `landmarksList` run in parallel: entry i of one belongs to entry i of the
  // other. The panel is used without a check, so the chapter must exist in the open journey.
  CountryItem* item = PanelOf(chapter);
  for (size_t i = 0; i < item->chapters.size(); ++i)
    if (item->chapters[i] == chapter) return item->landmarksList[i];
  return nullptr;
}

std::vector<GameObject*> LevelCircles(CountryItem* item) {
  std::vector<GameObject*> out;
  // Circles of a chapter just closed may still be listed while they await destruction, so they are
  // left out. The pointers are borrowed from the hierarchy and are to be fetched again after a
  // landmark closes or opens.
  for (const auto& child : item->LevelsRoot()->children())
    if (!child->IsDestroying()) out.push_back(child.get());
  return out;
}

TEST_F(CountriesMap, OpensTheUnlockedLandmarkClosesItAndPlaysItsLevels) {
  Prepare("map");
  LanguageUtils::SetShownLanguageDialog(1);
  Game::SetContentLanguageOverride("en");
  // A chapter of the second country, a few levels in.
  int chapter = 1;
  {
    // The result is dropped: the call is made for its effect, before the chapter lookups below ask
    // about the English content.
    Game::ReadGameData();
    while (Game::GetCountryIndex(chapter) < 1) ++chapter;
    // First level plus 2 makes the third level current. The circles checked later follow from it:
    // index 1 is solved, 2 is marked as current and 3 is locked.
    Game::SetUnlockedLevelOrdinal(Game::GetThisChaptersFirstLevelIndex(chapter) + 2);
  }
  Game::SetContentLanguageOverride("");
  ASSERT_TRUE(StartGame());
  player_.Tap(FindInScene("chapters"));
  ASSERT_TRUE(WaitForScene("Level"));
  ScenePlayer::Seconds(0.6f);
  CountriesController* map = CountriesController::Instance;
  ASSERT_TRUE(map);
  EXPECT_EQ(GameManagerScript::style, 3);
  // Despite its name, openChapterIndex holds the chapter number that counts from 1, and -1 when no
  // landmark is open.
  EXPECT_EQ(map->openChapterIndex, chapter);
  ASSERT_EQ(static_cast<int>(map->countryItems.size()), Game::GetTotalCountries());
  CountryItem* panel = PanelOf(chapter);
  EXPECT_FLOAT_EQ(RectOf(panel->gameObject())->sizeDelta().y, panel->OpenHeight(Game::GetLevelNumInChapters(chapter)));
  // Closed panels are 560 tall and only this one is open, so those above it take 560 each. The
  // second country has countryIndex 1 and lies at 560.
  EXPECT_FLOAT_EQ(map->contentTransform->anchoredPosition().y, 560.f * panel->countryIndex) << "its panel at the top";
  EXPECT_TRUE(TileOf(chapter)->Find("frame")->activeSelf());
  ASSERT_EQ(static_cast<int>(LevelCircles(panel).size()), Game::GetLevelNumInChapters(chapter));

  // A locked landmark opens nothing and says which landmark to finish first.
  GameObject* lockedTile = TileOf(chapter + 1);
  ASSERT_TRUE(lockedTile->Find("lock_bg")->activeSelf());
  player_.Tap(lockedTile);
  EXPECT_EQ(map->openChapterIndex, chapter);
  EXPECT_EQ(Tips(map->tipPanelTransform),
            (std::vector<std::string>{"Locked: finish " + Game::FindChapterName(chapter).value_or("?") + " first"}));

  // The open landmark closes: every panel 560, the map to the top.
  player_.Tap(TileOf(chapter));
  ScenePlayer::Seconds(0.7f);
  EXPECT_EQ(map->openChapterIndex, -1);
  for (CountryItem* item : map->countryItems) EXPECT_FLOAT_EQ(RectOf(item->gameObject())->sizeDelta().y, 560);
  EXPECT_NEAR(map->contentTransform->anchoredPosition().y, 0, 1.01f);
  EXPECT_TRUE(LevelCircles(panel).empty());
  // And opens again.
  player_.Tap(TileOf(chapter));
  ScenePlayer::Seconds(0.7f);
  EXPECT_EQ(map->openChapterIndex, chapter);
  // Closing the landmark removed its circles, so the list is read again after the second opening.
  std::vector<GameObject*> circles = LevelCircles(panel);
  ASSERT_GE(circles.size(), 4u);
  // A locked level does nothing; an unlocked one opens.
  EXPECT_TRUE(circles[3]->Find("circle/lock")->activeSelf());
  EXPECT_TRUE(circles[2]->Find("frame")->activeSelf()) << "the unlocked level is marked";
  player_.Tap(circles[3]);
  // A few frames give a wrong change of scene time to happen before the check that the map is
  // still there.
  ScenePlayer::Frames(3);
  EXPECT_EQ(ActiveScene(), "Level");
  player_.Tap(circles[1]);
  ASSERT_TRUE(WaitForScene("Main"));
  EXPECT_EQ(Game::currentLevelOrdinal, Game::GetThisChaptersFirstLevelIndex(chapter) + 1);
  // From the play screen the map's back key leads back to the play screen.
  SceneHelper::GotoLevelListScene(true);
  ASSERT_TRUE(WaitForScene("Level"));
  Back();
  ASSERT_TRUE(WaitForScene("Main"));
}

// An open panel is as tall as its rows of levels: every level shows (a chapter of 26 too), and
// a short chapter leaves no half-empty panel. A wide window lays the levels out across it.
TEST_F(CountriesMap, PanelHeightsFollowTheOpenChaptersRowsOfLevels) {
  struct Case {
    int levels;
    int width, height;
    int rows;
  };
  // At a width of 540 six levels fit in a row: 6 give one row, 12 give two, 20 give four and 26
  // give five, the last with two levels. At 1920 at least thirteen fit, so 26 need only two rows.
  for (const Case c : {Case{1, 540, 960, 1}, Case{5, 540, 960, 1}, Case{6, 540, 960, 1}, Case{12, 540, 960, 2},
                       Case{20, 540, 960, 4}, Case{26, 540, 960, 5}, Case{26, 1920, 1080, 2}}) {
    SCOPED_TRACE(std::to_string(c.levels) + " levels at " + std::to_string(c.width));
    // The window size is set before the world is prepared and the scene opened, so that the panels
    // are laid out for it from the start.
    world_.width = c.width;
    world_.height = c.height;
    Prepare("map");
    // Two chapters go to each country, so the first panel holds chapters 1 and 2 and the second
    // holds chapter 3. Ordinal 4 is the first level of chapter 2, which makes that chapter the
    // open one whatever its length.
    ASSERT_TRUE(OpenLevelScene(MakeJourney({3, c.levels, 4}, 2), 3 + 1));
    CountriesController* map = CountriesController::Instance;
    ASSERT_TRUE(map);
    ASSERT_EQ(map->openChapterIndex, 2);
    CountryItem* item = map->countryItems[0];
    const float h = RectOf(item->gameObject())->sizeDelta().y;
    EXPECT_FLOAT_EQ(h, item->OpenHeight(c.levels));
    EXPECT_FLOAT_EQ(RectOf(map->countryItems[1]->gameObject())->sizeDelta().y, 560);
    EXPECT_FLOAT_EQ(RectOf(map->countryItems[1]->gameObject())->anchoredPosition().y, -h);
    EXPECT_FLOAT_EQ(map->contentTransform->sizeDelta().y, h + 560);
    const std::vector<GameObject*> circles = LevelCircles(item);
    ASSERT_EQ(static_cast<int>(circles.size()), c.levels);
    // Every level within the panel, the last row less than a row above its bottom; the rows as
    // many as the width asks.
    const auto panel = RectOf(item->gameObject()->Find("bg"))->ScreenRect();
    // Screen y grows downwards here, so the lowest edge is the largest y + height.
    float lowest = 0;
    std::set<int> rows;
    for (GameObject* circle : circles) {
      const auto r = RectOf(circle)->ScreenRect();
      EXPECT_GE(r.x, panel.x - 0.5f);
      EXPECT_LE(r.x + r.w, panel.x + panel.w + 0.5f);
      EXPECT_LE(r.y + r.h, panel.y + panel.h + 0.5f) << "a level below its panel";
      lowest = std::max(lowest, r.y + r.h);
      // Rounding to whole pixels makes circles of one row count once even if their positions
      // differ by a small float error.
      rows.insert(static_cast<int>(std::lround(r.y)));
    }
    // levelSpacingY is in canvas units while the rectangles above are in screen pixels, so it is
    // scaled before the two are compared.
    const float rowOnScreen = item->levelSpacingY * eng::ui::Screen::scaleFactor();
    EXPECT_LT(panel.y + panel.h - lowest, rowOnScreen) << "a panel left half empty";
    EXPECT_EQ(static_cast<int>(rows.size()), c.rows);
    world_.Stop();
  }
}

TEST_F(CountriesMap, LettersSitOnTheirLittleWheelFirstAtTheTop) {
  for (const std::string letters : {"abcdefg", "tea", "abcdefghi"}) {
    SCOPED_TRACE(letters);
    Prepare("map");
    ASSERT_TRUE(OpenLevelScene(MakeJourney({2}, 1, letters), 1));
    CountryItem* panel = CountriesController::Instance->countryItems[0];
    GameObject* circle = LevelCircles(panel).at(0);
    GameObject* centre = circle->Find("center");
    const int n = static_cast<int>(letters.size());
    ASSERT_EQ(centre->childCount(), n);
    for (int k = 0; k < n; ++k) {
      GameObject* letter = centre->GetChild(k);
      // The first letter stands at 90 degrees, the top, and the next ones follow counter-clockwise
      // in equal steps. For "tea" the angles are 90, 210 and 330, so "E" lies at about (-60.6,
      // -35) on the radius of 70.
      const float a = (90.f + k * 360.f / n) * 3.14159265f / 180.f;
      const eng::Vec2 p = RectOf(letter)->anchoredPosition();
      EXPECT_NEAR(p.x, 70 * std::cos(a), 1e-3);
      EXPECT_NEAR(p.y, 70 * std::sin(a), 1e-3);
      EXPECT_EQ(RectOf(letter)->sizeDelta().x, 30);
      EXPECT_EQ(TextOf(letter->Find("char")), std::string(1, static_cast<char>(std::toupper(letters[k]))));
    }
    world_.Stop();
  }
}

TEST_F(CountriesMap, RightToLeftLanguagesStartTheTilesAndLevelsOnTheRight) {
  for (const char* language : {"English", "Arabic", "Persian"}) {
    SCOPED_TRACE(language);
    Prepare("map");
    // The language is set after Prepare and before the scene opens, so the tiles and circles are
    // built in its direction.
    ASSERT_TRUE(eng::Localization::SetLanguage(language));
    const bool rtl = std::string(language) != "English";
    ASSERT_TRUE(OpenLevelScene(MakeJourney({3, 4, 2}, 3), 1));
    CountryItem* panel = CountriesController::Instance->countryItems[0];
    const float first = RectOf(panel->landmarksList.front())->anchoredPosition().x;
    const float last = RectOf(panel->landmarksList.back())->anchoredPosition().x;
    // Comparing the two truth values checks both directions at once: the first tile must be
    // further right in Arabic and Persian, and must not be in English.
    EXPECT_EQ(first > last, rtl);
    const std::vector<GameObject*> circles = LevelCircles(panel);
    ASSERT_EQ(circles.size(), 3u);
    // Ordinal 1 opens the first chapter, whose three levels are compared by their first and last
    // circle in the same way as the tiles.
    EXPECT_EQ(RectOf(circles[0])->anchoredPosition().x > RectOf(circles[2])->anchoredPosition().x, rtl);
    world_.Stop();
  }
}

TEST_F(LevelList, RightToLeftLanguagesAlignTheRowsToTheRight) {
  for (const char* language : {"English", "Arabic"}) {
    SCOPED_TRACE(language);
    Prepare("list");
    ASSERT_TRUE(eng::Localization::SetLanguage(language));
    ASSERT_TRUE(OpenLevelScene(MakeJourney({3, 4}, 2), 2));
    const bool rtl = std::string(language) == "Arabic";
    ChapterItem* row = RowOf(1);
    EXPECT_EQ(row->nameText->alignment == eng::render::TextAlign::Right, rtl);
    // The name starts on the reading side, the progress badge on the other.
    EXPECT_EQ(RectOf(row->nameText->gameObject())->anchoredPosition().x > 0, rtl);
    EXPECT_EQ(RectOf(row->clearBgImage->gameObject())->anchoredPosition().x < 0, rtl);
    // The word is translated, but the chapter number keeps the digit "1" in Arabic too.
    EXPECT_EQ(TextOf(row->nameText->gameObject()), rtl ? "\u0627\u0644\u0641\u0635\u0644 1" : "Chapter 1");
    world_.Stop();
  }
}

TEST_F(CountriesMap, LivePanelsAndLevelButtonsStayBoundedThroughEveryCountry) {
  Prepare("map");
  Game::SetContentLanguageOverride("en");
  DataStuff::GameData english = Game::ReadGameData();
  DataStuff::GameData data = english;
  for (int t = 1; t < 10; ++t) {
    for (const auto& country : english.countries()) *data.add_countries() = country;
    for (const auto& level : english.levels()) *data.add_levels() = level;
  }
  ASSERT_TRUE(OpenLevelScene(data, 40));
  CountriesController* map = CountriesController::Instance;
  ASSERT_EQ(static_cast<int>(map->countryItems.size()), 10 * english.countries_size());
  const float end = map->contentTransform->sizeDelta().y;
  // Unlike the rows of the list, every country keeps its own panel, and scrolling only switches
  // panels on and off. So the child count must not change while the number of active ones stays
  // small.
  const int children = map->contentTransform->gameObject()->childCount();
  // Panels within a screen of the view are on, the others off.
  const float view = map->contentTransform->parentRect()->rect().height;
  // The view plus one screen above and one below makes three views, divided by the closed height
  // of 560, with two more for panels cut at the edges. A view of 960 gives 2880 / 560, rounded up
  // to 6, plus 2 = 8.
  const int most = static_cast<int>(std::ceil(3 * view / 560)) + 2;
  for (float y = 0; y < end; y += 900) {
    ScrollTo(map->contentTransform, y);
    ASSERT_EQ(map->contentTransform->gameObject()->childCount(), children);
    ASSERT_LE(map->activePanels(), most);
    ASSERT_GE(map->activePanels(), 3);
  }
  // Opening chapters one after another keeps one chapter's level buttons alive.
  for (int chapter : {1, 2, 3, 1}) {
    // The handler is called directly, so the tile need not be in view for a tap. Going back to
    // chapter 1 at the end also covers a landmark that was opened and closed before.
    map->LandmarkClicked(chapter);
    ScenePlayer::Frames(2);
    int live = 0;
    // The circles are summed over all panels, so any left behind in another country's panel would
    // raise the count above that of the open chapter.
    for (CountryItem* item : map->countryItems) live += static_cast<int>(LevelCircles(item).size());
    EXPECT_EQ(live, Game::GetLevelNumInChapters(chapter));
  }
}

}  // namespace
}  // namespace wf::journey_test
