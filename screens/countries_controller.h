#pragma once
// The countries map (scene "Level" when the settings choose it): a panel per country with its
// name, its range of levels and a tile per landmark. Tapping an unlocked landmark opens it in
// its panel, which grows to list the chapter's levels as little wheels of their letters;
// tapping it again closes it.
//
// The panels hang from the top of the scrolled content (anchored at the top, pivot at the
// top), so the content's anchored y is how far the map is scrolled.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app_event.h"
#include "core/object_pooler.h"
#include "engine/core/game_object.h"
#include "engine/render/types.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/widgets.h"
#include "screens/base_controller.h"
#include "screens/level_list_controller.h"
#include "screens/screen_look.h"

namespace wf {

// The letters of a level on a little wheel: letter k of n at 90 + k * 360 / n degrees
// (counter-clockwise from the top), 70 units from the centre.
class LevelCircle : public eng::Component {
 public:
  static constexpr float kRadius = 70;
  static constexpr float kLetterSize = 30;
  eng::Template letterObject;                   // a Letter
  eng::ui::RectTransform* centerPoint = nullptr;
  void SetData(int levelOrdinal);
};

class CountryItem : public eng::Component {
 public:
  // --- scene wiring
  eng::ui::Text* countryName = nullptr;  // parameter "num"
  eng::ui::Text* levelRange = nullptr;   // parameters "x" and "y"
  eng::ui::Image* background = nullptr;  // takes countryBGs in turn
  std::vector<ScreenSprite> countryBGs;
  eng::Template landmarkTemplate;
  eng::Template levelCircleTemplate;
  // How the tiles and level buttons are laid out in "landmarks" and "levels".
  float tileSpacing = 246, levelSpacingX = 166, levelSpacingY = 165;
  int levelColumns = 6;
  // Where the levels begin below the panel's top, and the room left under their last row.
  float levelsTop = 545, levelsBottomMargin = 60;
  float levelScale = 1;  // of each level button (its little wheel keeps its own measures)
  // Right-to-left languages: the first tile and the first level on the right.
  bool mirrored = false;

  // --- state
  int countryIndex = -1;
  std::vector<eng::GameObject*> landmarksList;
  std::vector<int> chapters;  // the chapter of each tile

  void CreateLandmarks();
  void SetData(int openChapterIndex);
  // The panel's height with a chapter of `levels` levels open: every row of them shows.
  float OpenHeight(int levels) const;
  // Lays the panel out `width` wide (at least its template's): a wider panel takes more levels
  // in a row.
  void FitWidth(float width);
  bool HoldsChapter(int chapter) const;
  eng::GameObject* LandmarksRoot() const { return gameObject()->Find("landmarks"); }
  eng::GameObject* LevelsRoot() const { return gameObject()->Find("levels"); }

 private:
  float templateWidth_ = 0;
};

class CountriesController : public BaseController {
 public:
  // The level list's constants, with the same values.
  static constexpr float CHAPTER_SPACE = LevelListController::CHAPTER_SPACE;
  static constexpr float CHAPTER_START_POS = LevelListController::CHAPTER_START_POS;
  static constexpr float LEVEL_SPACE = LevelListController::LEVEL_SPACE;
  static constexpr float LEVEL_START_SPACE = LevelListController::LEVEL_START_SPACE;
  static constexpr float levelStartPos = LevelListController::levelStartPos;
  static constexpr const char* CHAPTER = LevelListController::CHAPTER;
  static constexpr const char* LEVEL = LevelListController::LEVEL;

  static constexpr float kPanelHeight = 560;
  // A panel is as wide as the view allows up to this (a wide window lays the map out across).
  static constexpr float kMaxPanelWidth = 2240;

  static inline CountriesController* Instance = nullptr;

  // --- scene wiring
  eng::Template countryItemTemplate;
  eng::Template titleTemplate;
  eng::ui::RectTransform* tipPanelTransform = nullptr;
  eng::ui::RectTransform* contentTransform = nullptr;
  eng::ui::ScrollRect* scrollRect = nullptr;
  eng::ui::Text* titleText = nullptr;

  // --- state
  std::vector<CountryItem*> countryItems;
  int openChapterIndex = 1;
  eng::render::RectF lastSafeArea;
  int currentChapter = 0, currentLevel = 0, chapterButtonNum = 0, currentUnfurledChapter = 0;
  std::unique_ptr<ObjectPooler<eng::GameObject*>> levelPooler;
  std::vector<eng::GameObject*> levelButtonList;
  std::vector<ChapterItem*> chapterItems;
  eng::tween::TweenPtr tweener;

  void Initialize() override;
  void Deinitialize() override;
  void WillLoad() override {}
  void DidLoad() override;
  void OnEscape() override;
  void Update() override;
  void OnDestroy() override;

  void MakeCountries();
  void Layout(bool animated);
  void LandmarkClicked(int chapter);
  void LevelClicked(int levelOrdinal);
  void ShowTip(const std::string& text, const eng::LocalizationParams& params = {});
  void OnBackButtonClick();
  void OnHomeButtonClick();
  // Another game language: its countries, landmarks and progress at once, the unlocked
  // chapter open and in view again.
  void OnLanguageChanged(AppEventOf<std::string, std::string>& evt);

  // The screen's safe area with the banner's height taken off its bottom.
  static eng::render::RectF GetMySafeArea();
  // Thumbnails waiting to be read or made (one per frame): the tile's "bg" image, the url and
  // the chapter. A tile whose picture is not at hand shows its child "coming" instead.
  struct PendingThumb {
    eng::Handle<eng::GameObject> tile;
    std::string url;
    int chapter = 0;
  };
  std::deque<PendingThumb> pendingThumbnails;
  int layoutsDone() const { return layouts_; }
  // Panels further than a screen from the view are switched off (their objects cost nothing
  // per frame then); the number of panels switched on.
  int activePanels() const;

 private:
  void CullPanels();
  void ReadProgress();
  int layouts_ = 0;
  bool loaded_ = false;
  bool listening_ = false;
  std::vector<float> panelTops_, panelHeights_;  // from the top of the content, per country
  size_t shownFirst_ = 0, shownLast_ = 0;         // the panels switched on: [first, last)
};

}  // namespace wf
