/*
 * Shows a long list of chapters with a small set of reused rows, one chapter at a time unfolded
 * into its level buttons. Initialize reads the progress and makes the button pool; DidLoad then
 * collects the chapter data, makes the rows, and unfolds the unlocked chapter. From there
 * scrolling and taps change the scroll position, currentUnfurledChapter or isExpanding, and Layout
 * derives from these which chapter each row shows and where rows and buttons stand. Update fills
 * in the pictures separately through the thumbnails_ cache. Deinitialize hands the buttons back
 * before the pool goes.
 */
#include "screens/level_list_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "screens/reading_side.h"
#include "screens/landmark_thumbnail.h"
#include "screens/screen_helpers.h"
#include "server_client/thumbnails.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::ui::RectOf;
using screen_helpers::PlayButtonSound;
using screen_helpers::SetActiveIfChanged;

namespace {

// Accepts a null text and passes null on; callers test the result before using it.
eng::ui::LocalizedText* Loc(eng::ui::Text* text) {
  return screen_helpers::LocalizedOf(text ? text->gameObject() : nullptr);
}

// A counting builder over the level template, so the pool's size can be watched.
class CountingBuilder : public TemplateObjectBuilder {
 public:
  CountingBuilder(eng::Template tmpl, int* made) : TemplateObjectBuilder(std::move(tmpl)), made_(made) {}
  GameObject* BuildItem() override {
    // Counts only buttons really built; one reused from the pool does not come through here.
    ++*made_;
    return TemplateObjectBuilder::BuildItem();
  }

 private:
  // Points at the controller's buttonsMade_, so the builder must not outlive the controller;
  // Deinitialize drops the pool that holds it.
  int* made_;
};

}  // namespace

// --- ChapterItem ------------------------------------------------------------------------------

void ChapterItem::SetData(const ChapterItemData& data, bool expanding) {
  itemData = data;
  isExpanding = expanding;
  // Layout calls this for its rows on each scroll step, so the texts are rewritten only when the
  // row has moved to another chapter. Invalidate forces the rewrite when the chapter number stays
  // but its texts change.
  if (shownChapter_ != data.chapter) {
    shownChapter_ = data.chapter;
    if (auto* loc = Loc(nameText)) {
      if (loc->term() != "Chapter {[num]}") loc->SetTerm("Chapter {[num]}");
      loc->SetParameter("num", std::to_string(data.chapter));
    }
    if (landmarkText) {
      const std::string name = Game::FindChapterName(data.chapter).value_or("");
      if (auto* loc = Loc(landmarkText)) {
        if (loc->term() != "num") loc->SetTerm("num");
        loc->SetParameter("num", name);
      }
    }
    // -2 is neither "CLEAR" (-1) nor a level count, so the comparison below is sure to fail and
    // the progress text is written for the new chapter.
    shownProgress_ = -2;
  }

  (expanding ? openSprite : closeSprite).Apply(toggleImage, toggleGlyph);
  // progress: -1 "CLEAR", otherwise levels done (the later chapters show 0 of their count).
  int progress = 0;
  // With chapter 3, level 4 unlocked, chapter 2 shows "CLEAR", chapter 3 shows 3 of its count,
  // since level 4 is still to be solved, and chapter 5 shows 0 of its count.
  if (data.chapter < data.currentUnlockedChapter) {
    progress = -1;
    clearSprite.Apply(clearBgImage, clearGlyph);
  } else if (data.chapter == data.currentUnlockedChapter) {
    progress = data.currentUnlockedLevel - 1;
    clearSprite.Apply(clearBgImage, clearGlyph);
  } else {
    // Has to come after the open or close sprite above, which it replaces on the same toggle
    // image.
    lockedBGSprite.Apply(toggleImage, toggleGlyph);
    unclearSprite.Apply(clearBgImage, clearGlyph);
  }
  if (clearBgImage) {
    if (!clearBgImage->enabled()) clearBgImage->SetEnabled(true);
    SetActiveIfChanged(clearBgImage->gameObject(), true);
  }
  if (progressText) SetActiveIfChanged(progressText->gameObject(), true);
  SetActiveIfChanged(maskBgImage, false);
  SetActiveIfChanged(lockImage, false);
  if (progress != shownProgress_) {
    shownProgress_ = progress;
    if (auto* loc = Loc(progressText)) {
      if (progress < 0) {
        loc->SetTerm("CLEAR");
      } else {
        if (loc->term() != "num") loc->SetTerm("num");
        loc->SetParameter("num", std::to_string(progress) + "/" + std::to_string(data.levelCount));
      }
    }
  }
}

// Forgets what the row shows. No chapter is numbered -1, so the next SetData writes the name and
// progress again and the next Update sets the thumbnail again, even if the row keeps its chapter.
void ChapterItem::Invalidate() {
  shownChapter_ = -1;
  shownProgress_ = -2;
  thumbChapter_ = -1;
}

void ChapterItem::SetThumbnail(const eng::ui::SpritePtr& sprite, bool coming) {
  // Recorded even when the sprite is null, so that Update counts the row as settled and leaves it
  // alone until it shows another chapter or is invalidated.
  thumbChapter_ = itemData.chapter;
  SetActiveIfChanged(pictureComing, coming);
  if (!thumbnailImage) return;
  thumbnailImage->sprite = sprite;
  thumbnailImage->aspect = eng::ui::AspectMode::Cover;
}

// --- LevelListController ----------------------------------------------------------------------

void LevelListController::Initialize() {
  auto* manager = GameManagerScript::instance;
  // Pushed before the size test further down: a stack of exactly one entry then means that no
  // other screen came before this one.
  if (manager) manager->sceneStack.push_back(SceneHelper::kLevel);
  Instance = this;
  BaseController::Initialize();
  ReadProgress();
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(events::kGameLanguageChanged, this, &LevelListController::OnLanguageChanged);
    listening_ = true;
  }
  // The pool has to exist before DidLoad runs, because ExpandChapterAt does nothing without it.
  levelPooler = std::make_unique<ObjectPooler<GameObject*>>(std::make_shared<CountingBuilder>(levelTemplate, &buttonsMade_));
  // The first screen of the process (no loader ran it): start up by itself.
  if (!manager || manager->sceneStack.size() == 1) StartRoutine(StartAsyncAction());
  if (auto* loc = Loc(titleText)) loc->SetTerm("Level List");
}

void LevelListController::ReadProgress() {
  currentChapter = Game::GetUnlockedChapter();
  currentLevel = Game::GetUnlockedLevel();
  chapterButtonNum = Game::GetTotalChapters();
  // The unlocked chapter is the one to unfold, so any other choice the player made is dropped when
  // progress is read again.
  currentUnfurledChapter = currentChapter;
}

void LevelListController::DidLoad() {
  loaded_ = true;
  // 1.
  FillChapterData();
  // 2.
  MakeRows();

  // 3. Lay out again whenever the list moves.
  if (scrollRect) {
    // The listener holds a handle instead of `this`, so a scroll reported after the controller is
    // gone finds null and does nothing.
    eng::Handle<LevelListController> self(this);
    scrollListener_ = scrollRect->onValueChanged.AddListener([self](eng::Vec2 v) {
      if (auto* c = self.get()) c->OnScroll(v);
    });
  }

  // 4. The unlocked chapter unfolded and in view.
  if (chapterButtonNum > 0) {
    // ExpandChapterAt only prepares the buttons. The unanimated GotoCurrentChapter after it sets
    // the scroll position and runs the first Layout, which places them.
    ExpandChapterAt(currentUnfurledChapter);
    GotoCurrentChapter(false);
  }

  // 5.
  PlatformUtils::ReportEvent("level_list", "open", "");
  if (AudioManager* audio = AudioManager::instance()) audio->ChangeMusicClipIfNeeded(true);
}

void LevelListController::OnLanguageChanged(AppEventOf<std::string, std::string>&) {
  if (tweener) tweener->Kill();
  tweener.reset();
  // The buttons carry click handlers and labels for the old language's levels, so they go back to
  // the pool before the chapters are counted afresh.
  ReturnLevelButtons();
  ReadProgress();
  if (!loaded_) return;  // the start-up still to come reads the new language
  // The cache is keyed by chapter number, and the same number can stand for another landmark in
  // the new content.
  thumbnails_.clear();
  FillChapterData();
  MakeRows();
  for (ChapterItem* item : chapterItems) item->Invalidate();
  ReadingSide::ApplyAll(gameObject());
  // Starts folded, because ExpandChapterAt sets this only when it accepts the chapter; with no
  // chapters the list stays folded and Layout adds no space for levels.
  isExpanding = false;
  if (chapterButtonNum > 0) {
    ExpandChapterAt(currentUnfurledChapter);
    GotoCurrentChapter(false);
  } else {
    SetContentY(0);
    Layout();
  }
}

// The data of every chapter, in one walk over the content.
void LevelListController::FillChapterData() {
  chapterItemDataSource.clear();
  chapterItemDataSource.reserve(chapterButtonNum);
  const int playingChapter = Game::GetCurrentChapter(), playingLevel = Game::GetCurrentLevel();
  int start = 1;
  for (const auto& country : Game::gameData().countries()) {
    for (const auto& landmark : country.landmarks()) {
      // Leaves only the inner loop; the remaining countries then stop at their first landmark, so
      // no more than chapterButtonNum entries are made.
      if (static_cast<int>(chapterItemDataSource.size()) >= chapterButtonNum) break;
      ChapterItemData d;
      d.currentChapter = playingChapter;
      d.currentLevel = playingLevel;
      d.currentUnlockedChapter = currentChapter;
      d.currentUnlockedLevel = currentLevel;
      d.chapter = static_cast<int>(chapterItemDataSource.size()) + 1;
      d.levelCount = landmark.numlevelperchapter();
      // Ordinals run through the whole journey: chapters of 5, 8 and 6 levels start at 1, 6 and
      // 14.
      d.startLevelOrdinal = start;
      d.position = d.chapter - 1;
      start += d.levelCount;
      chapterItemDataSource.push_back(d);
    }
  }
  // Lowers the count to the landmarks really found, which keeps chapterItemDataSource[chapter - 1]
  // valid for each chapter up to chapterButtonNum. MakeRows and Layout rely on this, so the data
  // is filled before either runs.
  chapterButtonNum = static_cast<int>(chapterItemDataSource.size());
}

// A screenful of rows and two more (never more rows than chapters); the rows already made are
// kept.
void LevelListController::MakeRows() {
  // A view 1000 high with rows 300 apart gives 4 + 2 = 6 rows; with only 3 chapters it gives 3.
  const int rows = std::min(chapterButtonNum, static_cast<int>(std::ceil(ViewHeight() / CHAPTER_SPACE)) + 2);
  while (static_cast<int>(chapterItems.size()) > rows) {
    ChapterItem* extra = chapterItems.back();
    chapterItems.pop_back();
    if (extra->toggleButton) extra->toggleButton->onClick.RemoveAllListeners();
    eng::Destroy(extra->gameObject());
  }
  GameObject* content = contentTransform ? contentTransform->gameObject() : nullptr;
  for (int i = static_cast<int>(chapterItems.size()); i < rows && content; ++i) {
    GameObject* go = eng::Instantiate(chapterTemplate, content);
    auto* item = go ? go->GetComponent<ChapterItem>() : nullptr;
    if (!item) break;
    item->Initialize();
    // Both handles are checked on a click, since either the controller or this row may be gone by
    // then. The row is passed rather than a chapter number, because the chapter it shows changes
    // as the list scrolls.
    eng::Handle<LevelListController> self(this);
    eng::Handle<ChapterItem> row(item);
    if (item->toggleButton)
      item->toggleButton->onClick.AddListener([self, row] {
        if (self.get() && row.get()) self.get()->OnChaptersButtonClick(row.get());
      });
    chapterItems.push_back(item);
  }
}

void LevelListController::Deinitialize() {
  if (tweener) tweener->Kill();
  tweener.reset();
  // Must come before the pool is cleared and released, as Put needs it.
  ReturnLevelButtons();
  levelButtonList.shrink_to_fit();
  for (ChapterItem* item : chapterItems)
    if (item->toggleButton) item->toggleButton->onClick.RemoveAllListeners();
  // Only the pointers are dropped; the row objects themselves are not destroyed here.
  chapterItems.clear();
  if (levelPooler) levelPooler->Clear();
  levelPooler.reset();
  if (scrollRect && scrollListener_ >= 0) scrollRect->onValueChanged.RemoveListener(scrollListener_);
  scrollListener_ = -1;
  if (listening_) {
    Reg::EventDispatcher().RemoveEventListener(events::kGameLanguageChanged, this, &LevelListController::OnLanguageChanged);
    listening_ = false;
  }
  loaded_ = false;
  BaseController::Deinitialize();
  // Cleared only if it still points here, so that a newer list screen that has already registered
  // itself is kept.
  if (Instance == this) Instance = nullptr;
}

void LevelListController::OnDestroy() {
  // The objects of the list go with the scene; only the static entry must not dangle.
  if (Instance == this) Instance = nullptr;
  BaseController::OnDestroy();
}

float LevelListController::ViewHeight() const {
  return scrollRectTransform ? scrollRectTransform->rect().height : 0.f;
}

float LevelListController::ContentY() const { return contentTransform ? contentTransform->anchoredPosition().y : 0.f; }

void LevelListController::SetContentY(float y) {
  if (!contentTransform) return;
  eng::Vec2 p = contentTransform->anchoredPosition();
  // Writing only a changed position avoids needless updates of the content; x is left as it was.
  if (p.y != y) contentTransform->SetAnchoredPosition({p.x, y});
}

void LevelListController::ReturnLevelButtons() {
  for (GameObject* button : levelButtonList) {
    // A button in the pool must not keep the handler of the level it last stood for.
    if (auto* b = button->GetComponent<eng::ui::Button>()) b->onClick.RemoveAllListeners();
    if (levelPooler) levelPooler->Put(button);
  }
  levelButtonList.clear();
}

void LevelListController::OnScroll(eng::Vec2) {
  // A scroll of our own (the centring tween) lays the rows out as it moves; the player's drag
  // takes over from it.
  if (tweener && scrollRect && scrollRect->isDragging()) {
    tweener->Kill();
    tweener.reset();
  }
  Layout();
}

// Takes one pooled button per level and sets its label, handler and look, but not its position,
// which Layout gives it. The buttons are appended to levelButtonList, so those of an earlier
// chapter have to be returned first. An out-of-range chapter leaves the state untouched.
void LevelListController::ExpandChapterAt(int chapter) {
  if (chapter < 1 || chapter > chapterButtonNum || !levelPooler) return;
  isExpanding = true;
  currentUnfurledChapter = chapter;
  const ChapterItemData& d = chapterItemDataSource[chapter - 1];
  for (int i = 1; i <= d.levelCount; ++i) {
    // In a chapter starting at ordinal 6, the third level is 6 + 3 - 1 = 8: the label says 8,
    // while the click handler carries the chapter and 3.
    const int ordinal = d.startLevelOrdinal + i - 1;
    GameObject* button = levelPooler->Get();
    ReadingSide::Follow(button);
    levelButtonList.push_back(button);
    if (auto* text = button->Find("LevelText")) {
      if (auto* loc = Loc(text->GetComponent<eng::ui::Text>())) {
        if (loc->term() != "Level {[num]}") loc->SetTerm("Level {[num]}");
        loc->SetParameter("num", std::to_string(ordinal));
      }
    }
    if (auto* b = button->GetComponent<eng::ui::Button>()) {
      b->onClick.RemoveAllListeners();
      eng::Handle<LevelListController> self(this);
      // chapter and i are captured by value, because the loop variable moves on long before the
      // click.
      b->onClick.AddListener([self, chapter, i] {
        if (auto* c = self.get()) c->OnLevelButtonClick(chapter, i);
      });
    }
    GameObject* mask = button->Find("MaskImage");
    GameObject* finished = button->Find("FinishedImage");
    GameObject* icon = button->Find("ClickButtonImage");
    auto* bg = button->Find("Image") ? button->Find("Image")->GetComponent<eng::ui::Image>() : nullptr;
    auto* iconImage = icon ? icon->GetComponent<eng::ui::Image>() : nullptr;
    GameObject* glyphGo = icon ? icon->Find("Glyph") : nullptr;
    auto* glyph = glyphGo ? glyphGo->GetComponent<eng::ui::Text>() : nullptr;
    // Takes a missing icon, as SetActiveIfChanged is also handed the looked-up children without a
    // check.
    auto iconSize = [&](float s) {
      if (icon) RectOf(icon)->SetSizeDelta({s, s});
    };
    // With chapter 3, level 4 unlocked, chapters 1 and 2 and levels 1 to 3 of chapter 3 are
    // passed, level 4 is current, and the rest of chapter 3 is locked.
    const bool current = chapter == currentChapter && i == currentLevel;
    const bool passed = chapter < currentChapter || (chapter == currentChapter && i < currentLevel);
    if (passed) {
      SetActiveIfChanged(mask, false);
      levelNormalBGSprite.Apply(bg);
      // Being passed is not taken as being solved: the mark depends on the level's own record.
      SetActiveIfChanged(finished, Game::DidSolve(ordinal));
      SetActiveIfChanged(icon, true);
      levelRestartSprite.Apply(iconImage, glyph);
      iconSize(126);
    } else if (current) {
      SetActiveIfChanged(mask, false);
      levelActiveBGSprite.Apply(bg);
      SetActiveIfChanged(finished, false);
      SetActiveIfChanged(icon, true);
      levelStartSprite.Apply(iconImage, glyph);
      iconSize(126);
    } else {
      SetActiveIfChanged(finished, false);
      levelLockedBGSprite.Apply(bg);
      iconSize(100);
      levelLockedSprite.Apply(iconImage, glyph);
      SetActiveIfChanged(icon, true);
    }
  }
}

// Assigns chapters to the reused rows for the present scroll position, places them and the level
// buttons, and resizes the content. It can be called at any time and reads all it needs from the
// current state. If its own changes to the content are reported as a scroll, OnScroll's nested
// call returns at the guard.
void LevelListController::Layout() {
  if (inLayout_ || !contentTransform) return;
  inLayout_ = true;
  const int rows = static_cast<int>(chapterItems.size());
  const float viewHeight = ViewHeight();
  // 1.
  const float scrolled = ContentY();
  // y is a working copy used to choose the rows; the real position stays in `scrolled`.
  float y = scrolled;
  // 2.
  float extra = 0;
  if (isExpanding && currentUnfurledChapter >= 1 && currentUnfurledChapter <= chapterButtonNum) {
    // The height that the unfolded levels add below their chapter's row.
    extra = chapterItemDataSource[currentUnfurledChapter - 1].levelCount * LEVEL_SPACE + LEVEL_START_SPACE;
    // Once the unfolded chapter's row is scrolled past, its levels are taken out of y, so the
    // division below can treat the list as folded. With rows 100 apart, chapter 2 open and 500 of
    // extra height, a scroll of 750 becomes 250, and first is 2: chapter 3, which really starts at
    // 700.
    if ((currentUnfurledChapter - 1) * CHAPTER_SPACE < y) y -= extra;
  }
  // 3.
  int first = 0;
  // At the end of the list the last rows are used: 40 chapters and 6 rows give first = 34, that is
  // chapters 35 to 40.
  if (y + viewHeight >= chapterButtonNum * CHAPTER_SPACE)
    first = chapterButtonNum - rows;
  else if (y > CHAPTER_SPACE)
    first = std::max(0, static_cast<int>(std::floor(y / CHAPTER_SPACE)));
  // Keeps first + k within the chapters for each row, also when y has become negative or there are
  // as many rows as chapters.
  first = std::clamp(first, 0, std::max(0, chapterButtonNum - rows));
  // 4.
  ChapterItem* unfurledRow = nullptr;
  for (int k = 0; k < rows; ++k) {
    ChapterItem* item = chapterItems[k];
    if (first + k >= static_cast<int>(chapterItemDataSource.size())) {
      eng::log::Error("Error in setting chapter item: no chapter for row " + std::to_string(first + k));
      continue;
    }
    const ChapterItemData& data = chapterItemDataSource[static_cast<size_t>(first + k)];
    const bool open = data.chapter == currentUnfurledChapter;
    item->SetData(data, open ? isExpanding : false);
    // Positions go downwards as negative y and depend on the chapter, not on the row object: with
    // rows 100 apart, chapter 3 lies at -200 plus the start offset. Chapters after the unfolded
    // one move down by its levels as well.
    float rowY = -CHAPTER_SPACE * (first + k) + CHAPTER_START_POS;
    if (isExpanding && data.chapter > currentUnfurledChapter) rowY -= extra;
    auto* rt = RectOf(item->gameObject());
    const eng::Vec2 p = rt->anchoredPosition();
    if (p.y != rowY) rt->SetAnchoredPosition({p.x, rowY});
    if (open) unfurledRow = item;
  }
  // 5.
  if (unfurledRow && isExpanding) {
    GameObject* row = unfurledRow->gameObject();
    for (size_t j = 0; j < levelButtonList.size(); ++j) {
      GameObject* button = levelButtonList[j];
      SetActiveIfChanged(button, true);
      // Scrolling can hand the unfolded chapter to another row object, so the buttons move over to
      // whichever row shows it now. Their positions below are relative to that row.
      if (button->transform().parent() != &row->transform()) button->SetParent(row, false);
      auto* rt = RectOf(button);
      const float by = -LEVEL_SPACE * static_cast<float>(j) + levelStartPos;
      const eng::Vec2 p = rt->anchoredPosition();
      if (p.y != by) rt->SetAnchoredPosition({p.x, by});
    }
  } else {
    // Hidden but kept in levelButtonList, so that unfolding the same chapter again needs no new
    // setup.
    for (GameObject* button : levelButtonList) SetActiveIfChanged(button, false);
  }
  // 6.
  if (goToCurrentChapterButton) {
    // Goes by whether a row holds the last unfolded chapter; folding that chapter does not bring
    // the button up.
    SetActiveIfChanged(goToCurrentChapterButton->gameObject(), unfurledRow == nullptr);
    goToCurrentChapterButton->transform().localEulerAngles = {0, 0, first < currentChapter ? 180.f : 0.f};
  }
  // 7.
  const float height = extra + chapterButtonNum * CHAPTER_SPACE;
  const eng::Vec2 size = contentTransform->sizeDelta();
  if (size.y != height) contentTransform->SetSizeDelta({size.x, height});
  // Puts the content back where it was in case the resize has moved it.
  SetContentY(scrolled);
  inLayout_ = false;
}

void LevelListController::GotoCurrentChapter(bool animated) {
  if (tweener) tweener->Kill();
  tweener.reset();
  // The target is measured from the top of the content. With rows 100 apart, levels 50 apart, a
  // level start space of 20, and chapter 4, level 3 unlocked, it is 300 when folded, 300 + 2 * 50
  // + 20 = 420 when chapter 4 is open, and 300 + 6 * 50 + 20 = 620 when chapter 2 is open with 6
  // levels.
  float target = (currentChapter - 1) * CHAPTER_SPACE;
  if (isExpanding && currentUnfurledChapter < currentChapter)
    target += chapterItemDataSource[currentUnfurledChapter - 1].levelCount * LEVEL_SPACE + LEVEL_START_SPACE;
  else if (isExpanding && currentUnfurledChapter == currentChapter)
    target += (currentLevel - 1) * LEVEL_SPACE + LEVEL_START_SPACE;
  CenterToSelected(target, animated);
}

void LevelListController::CenterToSelected(float targetY, bool animated) {
  const float half = ViewHeight() / 2;
  float to = 0;
  // A target in the first half view needs no scroll: in a view 600 high, 250 gives 0, while 420
  // far from the end gives 120.
  if (targetY > half) {
    const float end = chapterButtonNum * CHAPTER_SPACE;
    to = (half + targetY >= end ? end : targetY) - half;
  }
  // The tween's length in seconds at 5000 units per second, held between 0.1 and 3: 10000 units
  // take 2 s, 100 units take 0.1 s and 20000 units take 3 s.
  const float distance = std::fabs(ContentY() - to) / 5000;
  if (distance > 0 && animated) {
    tweener = eng::ui::tweens::AnchorPosY(contentTransform, to, std::max(0.1f, std::min(distance, 3.f)));
    tweener->SetLink(eng::ObjectHandle(this));
  } else {
    // Without a tween the layout is run directly, because SetContentY does nothing when the
    // position is already right, and no scroll would then be reported.
    SetContentY(to);
    Layout();
  }
}

void LevelListController::OnChaptersButtonClick(ChapterItem* item) {
  PlayButtonSound();
  // A tap ends a running centring, which would otherwise go on moving the list towards a target
  // worked out for the old layout.
  if (tweener) tweener->Kill();
  tweener.reset();
  if (!item) return;
  const int chapter = item->itemData.chapter;
  if (chapter > currentChapter) {
    ShowTip(kChapterLockedTip, LockedChapterParams());
    return;
  }
  if (chapter == currentUnfurledChapter) {
    // The same chapter only folds or unfolds; its buttons are still in levelButtonList, and Layout
    // hides or shows them.
    isExpanding = !isExpanding;
  } else {
    // Returned first, so that the new chapter can reuse the old one's buttons and the list holds a
    // single chapter's levels.
    ReturnLevelButtons();
    ExpandChapterAt(chapter);
  }
  Layout();
}

void LevelListController::OnLevelButtonClick(int chapter, int level) {
  PlayButtonSound();
  if (chapter < currentChapter || (chapter == currentChapter && level <= currentLevel)) {
    // Neither of the next two calls is given the level; the choice travels through
    // currentLevelOrdinal, so it is set first.
    Game::currentLevelOrdinal = Game::GetLevelOrdinal(chapter, level);
    Game::LoadCurrentLevelState();
    SceneHelper::GotoMainScene(true);
  } else {
    ShowTip(kLevelLockedTip, LockedLevelParams());
  }
}

void LevelListController::ShowTip(const std::string& text, const eng::LocalizationParams& params) {
  screen_helpers::ShowFadingTip(titleTemplate, tipPanelTransform, text, params, 1.5f);
}

eng::LocalizationParams LevelListController::LockedLevelParams() {
  // A journey-wide ordinal, the same numbering as on the level buttons.
  return {{"num", std::to_string(Game::GetUnlockedLevelOrdinal())}};
}

eng::LocalizationParams LevelListController::LockedChapterParams() {
  const std::optional<int> chapter = Game::FindUnlockedChapter();
  // Falls back to an empty name when there is no unlocked chapter or it has no name.
  return {{"num", chapter ? Game::FindChapterName(*chapter).value_or("") : std::string()}};
}

// Takes this screen's entry and the one below it off the stack, and names the scene to go to. With
// home below, the answer is home; with anything else, or nothing, it is the main scene. Since it
// changes the stack, it must be called just once per departure.
std::string LevelListController::PopBackTarget() {
  auto* manager = GameManagerScript::instance;
  if (!manager) return SceneHelper::kMain;
  auto& stack = manager->sceneStack;
  if (!stack.empty()) stack.pop_back();
  std::string below = SceneHelper::kMain;
  if (!stack.empty()) {
    below = stack.back();
    stack.pop_back();
  }
  return below == SceneHelper::kHome ? SceneHelper::kHome : SceneHelper::kMain;
}

namespace {
void GoTo(const std::string& scene) {
  if (scene == SceneHelper::kHome)
    SceneHelper::GotoHomeScene(true);
  else
    SceneHelper::GotoMainScene(true);
}
}  // namespace

// Leaves for the screen below this one on the stack, or for the main scene when there is no
// manager or the stack is empty.
void LevelListController::OnBackButtonClick() {
  PlayButtonSound();
  PlatformUtils::ReportEvent("level_list", "back", "");
  auto* manager = GameManagerScript::instance;
  if (!manager || manager->sceneStack.empty())
    SceneHelper::GotoMainScene(true);
  else
    GoTo(PopBackTarget());
  UserBehaviorUtil::TrackUserBehavior("level_list", "back");
}

void LevelListController::OnHomeButtonClick() {
  PlayButtonSound();
  PlatformUtils::ReportEvent("level_list", "home", "");
  SceneHelper::GotoHomeScene(true);
  UserBehaviorUtil::TrackUserBehavior("level_list", "back_home");
}

void LevelListController::OnGoToCurrentChapterButtonClick() {
  PlayButtonSound();
  GotoCurrentChapter(true);
}

void LevelListController::OnEscape() {
  if (!isEscActive) return;
  // An open dialog takes the back key first (a reward offered here is not swept away with
  // the screen); with none, the screen is left.
  if (DialogController* dialogs = DialogController::Instance(); dialogs && dialogs->TryCloseCurrentDialog()) return;
  GoTo(PopBackTarget());
}

void LevelListController::Update() {
  // Thumbnails of the unlocked chapters in view, one file read per frame at most.
  bool readOne = false;
  for (ChapterItem* item : chapterItems) {
    const int chapter = item->itemData.chapter;
    // Skips rows not yet given a chapter and rows whose picture is already settled, so an
    // unchanged list costs little per frame.
    if (chapter < 1 || item->thumbnailChapter() == chapter) continue;
    if (chapter > currentChapter) {
      // A locked chapter gets no picture, and nothing is looked up for it.
      item->SetThumbnail(nullptr);
      continue;
    }
    auto it = thumbnails_.find(chapter);
    if (it == thumbnails_.end()) {
      // Only the fetch is limited to one per frame; the loop goes on, so rows whose picture is
      // already cached are still served.
      if (readOne) continue;
      readOne = true;
      if (!Game::FindLandmark(chapter)) eng::log::Warning("no thumbnail for chapter: no such chapter");
      // Read, or made from the picture at hand; a picture on its way is said so (and asked
      // for again the next time the list opens).
      thumbnails_.emplace(chapter, Thumb{});
      eng::Handle<LevelListController> self(this);
      FetchLandmarkThumbnail(chapter, [self, chapter](std::optional<eng::Pixels> pixels, bool coming) {
        LevelListController* list = self.get();
        if (!list) return;
        // Looked up by chapter again instead of keeping a reference, because the cache may have
        // been cleared since the request.
        Thumb& t = list->thumbnails_[chapter];
        t.ready = true;
        t.coming = !pixels && coming;
        if (pixels) t.sprite = eng::ui::Sprite::FromPixels(std::move(*pixels));
      });
      continue;
    }
    // The row stays unsettled and is tried again on the next frame, until the callback has marked
    // the entry ready.
    if (!it->second.ready) continue;
    item->SetThumbnail(it->second.sprite, it->second.coming);
  }
}

}  // namespace wf
