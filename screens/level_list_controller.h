#pragma once
// The level list (scene "Level"): one row per chapter, one chapter unfolded at a time with its
// levels as buttons. Only a screenful of rows exists: they are re-filled as the list scrolls,
// and the level buttons come from a pool, so a list of a thousand chapters costs what a list
// of ten does.
//
// Coordinates are the list's own: the content is anchored to the top of the view with its
// pivot at the top, so its anchored y is how far the list is scrolled; rows and buttons are
// anchored to the top of their parent and placed at negative y.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/app_event.h"
#include "core/object_pooler.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "screens/base_controller.h"
#include "screens/screen_look.h"

namespace wf {

// What a chapter row shows.
struct ChapterItemData {
  int currentChapter = 0;          // Game::GetCurrentChapter()
  int currentLevel = 0;            // Game::GetCurrentLevel()
  int currentUnlockedChapter = 0;  // the list's currentChapter
  int currentUnlockedLevel = 0;    // the list's currentLevel
  int chapter = 0;                 // from 1
  int levelCount = 0;              // Game::GetLevelNumInChapters(chapter)
  int startLevelOrdinal = 0;       // Game::GetThisChaptersFirstLevelIndex(chapter)
  int position = 0;
};

class ChapterItem : public eng::Component {
 public:
  // --- scene wiring
  eng::ui::Button* toggleButton = nullptr;
  eng::ui::Image* toggleImage = nullptr;      // the look that openSprite / closeSprite / lockedBGSprite set
  eng::ui::Text* toggleGlyph = nullptr;       // their glyph
  eng::ui::Text* nameText = nullptr;          // "Chapter {0}"
  eng::ui::Text* landmarkText = nullptr;      // the landmark's name (may be null)
  eng::ui::Text* progressText = nullptr;      // "CLEAR" or "3/20"
  eng::ui::Image* clearBgImage = nullptr;
  eng::ui::Text* clearGlyph = nullptr;        // the glyph of clearSprite / unclearSprite
  eng::GameObject* maskBgImage = nullptr;
  eng::GameObject* lockImage = nullptr;
  eng::ui::Image* thumbnailImage = nullptr;   // the landmark's thumbnail (may be null)
  eng::GameObject* pictureComing = nullptr;   // shown while the landmark's picture downloads
  ScreenSprite openSprite, closeSprite, lockedBGSprite, unclearSprite, clearSprite;

  ChapterItemData itemData;
  bool isExpanding = false;

  void SetData(const ChapterItemData& data, bool expanding);
  void Initialize() {}
  // The thumbnail shown for itemData.chapter (null: the template's picture).
  void SetThumbnail(const eng::ui::SpritePtr& sprite, bool coming = false);
  int thumbnailChapter() const { return thumbChapter_; }
  // Forgets what the row shows (another language: the same chapter number names another
  // landmark), so the next SetData fills it in again.
  void Invalidate();

 private:
  int shownChapter_ = -1;
  int shownProgress_ = -2;
  int thumbChapter_ = -1;
};

class LevelListController : public BaseController {
 public:
  static constexpr float CHAPTER_SPACE = 256;
  static constexpr float CHAPTER_START_POS = -20;
  static constexpr float LEVEL_SPACE = 185;
  static constexpr float LEVEL_START_SPACE = 30.5f;
  static constexpr float levelStartPos = -225.5f;
  static constexpr const char* CHAPTER = "Chapter";
  static constexpr const char* LEVEL = "Level";

  static inline LevelListController* Instance = nullptr;

  // --- scene wiring
  eng::Template chapterTemplate;  // a ChapterItem row
  eng::Template levelTemplate;    // a level button
  eng::Template titleTemplate;    // the tip
  ScreenSprite levelStartSprite, levelRestartSprite, levelLockedBGSprite, levelNormalBGSprite, levelLockedSprite,
      levelActiveBGSprite;
  eng::ui::ScrollRect* scrollRect = nullptr;
  eng::ui::RectTransform* scrollRectTransform = nullptr;
  eng::ui::RectTransform* contentTransform = nullptr;
  eng::ui::RectTransform* tipPanelTransform = nullptr;
  eng::ui::RectTransform* goToCurrentChapterButton = nullptr;
  eng::ui::Text* titleText = nullptr;

  // --- state
  int currentChapter = 0, currentLevel = 0, chapterButtonNum = 0;
  int currentUnfurledChapter = 0;
  bool isExpanding = false;
  std::vector<ChapterItemData> chapterItemDataSource;
  std::vector<ChapterItem*> chapterItems;
  std::vector<eng::GameObject*> levelButtonList;
  std::unique_ptr<ObjectPooler<eng::GameObject*>> levelPooler;
  eng::tween::TweenPtr tweener;

  void Initialize() override;
  void Deinitialize() override;
  void WillLoad() override {}
  void DidLoad() override;
  void OnEscape() override;
  void Update() override;
  void OnDestroy() override;

  void OnScroll(eng::Vec2 value);
  void ExpandChapterAt(int chapter);
  void Layout();
  void GotoCurrentChapter(bool animated);
  void CenterToSelected(float targetY, bool animated);
  void OnChaptersButtonClick(ChapterItem* item);
  void OnLevelButtonClick(int chapter, int level);
  void ShowTip(const std::string& text, const eng::LocalizationParams& params = {});
  // What a locked level or landmark says when tapped: what opens it.
  static constexpr const char* kLevelLockedTip = "Locked: solve level {[num]} first";
  static constexpr const char* kChapterLockedTip = "Locked: finish {[num]} first";
  // Its parameters: the journey's level, and its landmark's name.
  static eng::LocalizationParams LockedLevelParams();
  static eng::LocalizationParams LockedChapterParams();
  void OnBackButtonClick();
  void OnHomeButtonClick();
  void OnGoToCurrentChapterButtonClick();
  // Another game language: its chapters, progress and texts at once, the unlocked chapter
  // unfolded and in view again.
  void OnLanguageChanged(AppEventOf<std::string, std::string>& evt);

  // Buttons made by the pool so far (tests: the pool stays bounded).
  int levelButtonsMade() const { return buttonsMade_; }
  float ViewHeight() const;
  float ContentY() const;

  // The back navigation over the screen stack shared by the list and the map: pops this
  // screen's entry, takes the one below ("Main" when none is left) and pops it too; the
  // screen to go to ("Home" or "Main").
  static std::string PopBackTarget();

 private:
  void ReturnLevelButtons();
  void SetContentY(float y);
  void ReadProgress();
  void FillChapterData();
  void MakeRows();
  bool loaded_ = false;
  bool listening_ = false;
  int scrollListener_ = -1;
  int buttonsMade_ = 0;
  bool inLayout_ = false;
  // Decoded thumbnails by chapter (null: none stored); at most one is read per frame.
  struct Thumb {
    eng::ui::SpritePtr sprite;
    bool coming = false;  // the picture is being downloaded
    bool ready = false;   // read or made (or found missing)
  };
  std::unordered_map<int, Thumb> thumbnails_;
};

}  // namespace wf
