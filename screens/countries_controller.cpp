/*
 * Shows the journey as one long scrolling column of country panels, with the panel of the open
 * chapter grown to hold its level circles. MakeCountries destroys and rebuilds the panels, Layout
 * sizes and stacks them around openChapterIndex, and CullPanels keeps on just those near the view.
 * Taps on tiles and levels come back through the static Instance. A language change or a new safe
 * area rebuilds the panels, while a tap on an unlocked landmark only lays them out again.
 * Thumbnails wait in a queue that CreateLandmarks fills and Update empties.
 */
#include "screens/countries_controller.h"
#include "screens/landmark_thumbnail.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "core/ads_status.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "play/letter.h"
#include "screens/reading_side.h"
#include "screens/screen_helpers.h"
#include "server_client/thumbnails.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec2;
using eng::ui::RectOf;
using screen_helpers::LocalizedOf;
using screen_helpers::PlayButtonSound;
using screen_helpers::SetActiveIfChanged;

namespace {

void SetParam(eng::ui::Text* text, const std::string& term, const std::string& name, const std::string& value) {
  if (!text) return;
  auto* loc = LocalizedOf(text->gameObject());
  if (loc->term() != term) loc->SetTerm(term);
  loc->SetParameter(name, value);
}

void DestroyChildren(GameObject* go) {
  if (!go) return;
  // This walks the live child list, so it relies on Destroy marking the child and leaving the list
  // as it is for now; those already marked are skipped.
  for (const auto& child : go->children())
    if (!child->IsDestroying()) eng::Destroy(child.get());
}

}  // namespace

// --- LevelCircle ------------------------------------------------------------------------------

void LevelCircle::SetData(int levelOrdinal) {
  // Letters are added without removing earlier ones, so call this once per circle;
  // CountryItem::SetData makes new circles for each rebuild.
  if (!centerPoint) return;
  const CrossGameLevel level = Game::GetLevelAt(levelOrdinal);
  const int n = static_cast<int>(level.letters.size());
  for (int k = 0; k < n; ++k) {
    GameObject* go = eng::Instantiate(letterObject, centerPoint->gameObject());
    if (!go) return;
    go->SetActive(true);
    // The first letter is at the top and the rest follow anticlockwise in equal steps: four
    // letters stand at 90, 180, 270 and 360 degrees, that is top, left, bottom, right. A level
    // without letters never enters the loop, so n is not 0 here.
    const float angle = (90.f + k * 360.f / n) * 3.14159265f / 180.f;
    auto* rt = RectOf(go);
    rt->SetSizeDelta({kLetterSize, kLetterSize});
    rt->SetAnchoredPosition({kRadius * std::cos(angle), kRadius * std::sin(angle)});
    go->transform().localScale = {1, 1, 1};
    if (auto* letter = go->GetComponent<Letter>()) {
      letter->value = level.letters[k];
      letter->SetSprite();
      letter->SetSpriteWithWhite();
    }
  }
}

// --- CountryItem ------------------------------------------------------------------------------

bool CountryItem::HoldsChapter(int chapter) const {
  return std::find(chapters.begin(), chapters.end(), chapter) != chapters.end();
}

void CountryItem::CreateLandmarks() {
  // Backgrounds repeat in turn: with 3 of them, country 4 gets number 1. This method appends to
  // landmarksList, so it runs once for each new panel, after countryIndex is set.
  if (!countryBGs.empty()) countryBGs[static_cast<size_t>(countryIndex) % countryBGs.size()].Apply(background);
  SetParam(countryName, "num", "num", Game::GetCountryName(countryIndex));
  const std::vector<int> levels = Game::GetLevelIndexes(countryIndex);
  if (levelRange && !levels.empty()) {
    auto* loc = LocalizedOf(levelRange->gameObject());
    if (loc->term() != "Levels {[x]} - {[y]}") loc->SetTerm("Levels {[x]} - {[y]}");
    loc->SetParameters({{"x", std::to_string(levels.front())}, {"y", std::to_string(levels.back())}});
  }
  chapters = Game::GetChapterIndexes(countryIndex);
  GameObject* grid = LandmarksRoot();
  // With no unlocked chapter this is 0, so chapters from 1 up are shown locked.
  const int unlocked = Game::FindUnlockedChapter().value_or(0);
  const float count = static_cast<float>(chapters.size());
  // The tiles share the width of the grid; a country of many landmarks gets narrower ones.
  const float gridWidth = grid ? RectOf(grid)->rect().width : 0;
  // For a tileSpacing of 160 and a grid 640 wide, 4 tiles keep 160, while 5 would need 800 and get
  // 128 each; the same ratio, 0.8, then shrinks the tiles.
  const float spacing = count * tileSpacing > gridWidth && count > 0 ? gridWidth / count : tileSpacing;
  for (size_t i = 0; i < chapters.size(); ++i) {
    const int c = chapters[i];
    GameObject* tile = eng::Instantiate(landmarkTemplate, grid);
    if (!tile) break;
    landmarksList.push_back(tile);
    tile->transform().localScale = {1, 1, 1};
    auto* rt = RectOf(tile);
    // Centres the row on the grid: three tiles 160 apart stand at -160, 0 and 160. Mirrored, the
    // first is on the right.
    const float x = (static_cast<float>(i) - (count - 1) / 2) * spacing;
    rt->SetAnchoredPosition({mirrored ? -x : x, 0});
    if (spacing < tileSpacing) {
      const Vec2 s = rt->sizeDelta();
      const float scale = spacing / tileSpacing;
      rt->SetSizeDelta({s.x * scale, s.y * scale});
    }
    GameObject* text = tile->Find("Text");
    if (text) SetParam(text->GetComponent<eng::ui::Text>(), "num", "num", Game::FindChapterName(c).value_or(""));
    SetActiveIfChanged(tile->Find("frame"), false);
    if (c > unlocked) {
      SetActiveIfChanged(tile->Find("bg"), false);
      SetActiveIfChanged(text, false);
      SetActiveIfChanged(tile->Find("lock_bg"), true);
      // Tapped, it says what opens it.
      if (auto* button = tile->GetComponent<eng::ui::Button>()) {
        // The bg is off for a locked tile, so the button takes the lock picture as its target
        // graphic instead.
        if (GameObject* lock = tile->Find("lock_bg")) button->targetGraphic = lock->GetComponent<eng::ui::Image>();
        button->onClick.AddListener([] {
          if (CountriesController* map = CountriesController::Instance) {
            screen_helpers::PlayButtonSound();
            map->ShowTip(LevelListController::kChapterLockedTip, LevelListController::LockedChapterParams());
          }
        });
      }
    } else {
      SetActiveIfChanged(tile->Find("lock_bg"), false);
      SetActiveIfChanged(text, true);
      if (auto* button = tile->GetComponent<eng::ui::Button>())
        button->onClick.AddListener([c] {
          if (CountriesController::Instance) CountriesController::Instance->LandmarkClicked(c);
        });
      const auto* landmark = Game::FindLandmark(c);
      const std::string url = landmark ? landmark->url() : std::string();
      if (landmark) {
        // The check serves the log only; the tile is queued either way.
        eng::log::Info(ServerUtils::ThumbnailExists(url) ? "thumbnail exist" : "thumbnail doesn't exist");
        // Read (or made from the picture) later, one per frame, so that opening the map stays
        // quick.
        if (CountriesController::Instance)
          CountriesController::Instance->pendingThumbnails.push_back({eng::Handle<GameObject>(tile), url, c});
      }
    }
    tile->transform().localPosition.z = 0;
  }
}

void CountryItem::SetData(int openChapterIndex) {
  // Needs CreateLandmarks and FitWidth before it, for the tiles and for levelColumns. An
  // openChapterIndex of -1 matches no chapter, so it clears the frames and hides the levels.
  for (size_t i = 0; i < landmarksList.size() && i < chapters.size(); ++i)
    SetActiveIfChanged(landmarksList[i]->Find("frame"), chapters[i] == openChapterIndex);
  GameObject* levels = LevelsRoot();
  if (!levels) return;
  DestroyChildren(levels);
  if (!HoldsChapter(openChapterIndex)) {
    SetActiveIfChanged(levels, false);
    return;
  }
  SetActiveIfChanged(levels, true);
  const int unlocked = Game::GetUnlockedLevelOrdinal();
  const std::vector<int> ordinals = Game::GetLevelIndexesFromChapter(openChapterIndex);
  // The row length used for centring. Four levels in six columns are centred as a row of 4; with 8
  // levels it is 6, so the second row starts in line with the first. The 1 covers an empty list.
  const int columns = std::max(1, std::min(levelColumns, static_cast<int>(ordinals.size())));
  for (size_t i = 0; i < ordinals.size(); ++i) {
    const int o = ordinals[i];
    GameObject* button = eng::Instantiate(levelCircleTemplate, levels);
    if (!button) break;
    button->transform().localScale = {levelScale, levelScale, 1};
    // With six columns, i = 7 is row 1, column 1, and its centre lies 1.5 row spacings down.
    const int row = static_cast<int>(i) / levelColumns, col = static_cast<int>(i) % levelColumns;
    const float x = (static_cast<float>(col) - (columns - 1) / 2.f) * levelSpacingX;
    RectOf(button)->SetAnchoredPosition({mirrored ? -x : x, -levelSpacingY * (row + 0.5f)});
    if (GameObject* text = button->Find("Text"))
      if (auto* t = text->GetComponent<eng::ui::Text>()) t->text = std::to_string(o);
    GameObject* lock = button->Find("circle/lock");
    if (o <= unlocked) {
      if (auto* b = button->GetComponent<eng::ui::Button>())
        b->onClick.AddListener([o] {
          if (CountriesController::Instance) CountriesController::Instance->LevelClicked(o);
        });
      if (auto* circle = button->GetComponent<LevelCircle>()) circle->SetData(o);
      SetActiveIfChanged(lock, false);
    } else {
      SetActiveIfChanged(lock, true);
    }
    SetActiveIfChanged(button->Find("frame"), o == unlocked);
  }
}

float CountryItem::OpenHeight(int levels) const {
  // Rounds up: 26 levels in 6 columns give (26 + 5) / 6 = 5 rows. levelColumns must already be set
  // by FitWidth.
  const int rows = levels > 0 ? (levels + levelColumns - 1) / levelColumns : 0;
  return levelsTop + levelSpacingY * static_cast<float>(rows) + levelsBottomMargin;
}

void CountryItem::FitWidth(float width) {
  auto* rt = RectOf(gameObject());
  // Remembered on the first call, before the width is overwritten, so later calls still measure
  // against the template and not against the last fitted width.
  if (templateWidth_ <= 0) templateWidth_ = rt->sizeDelta().x;
  width = std::max(width, templateWidth_);
  rt->SetSizeDelta({width, rt->sizeDelta().y});
  // The template's six columns of levels, and as many more as the width holds.
  levelColumns = std::max(6, static_cast<int>((width - 40) / levelSpacingX));
  if (GameObject* levels = LevelsRoot()) {
    auto* lrt = RectOf(levels);
    lrt->SetSizeDelta({width - 40, lrt->sizeDelta().y});
  }
  // The name and the range keep to the panel's reading edge.
  if (GameObject* header = gameObject()->Find("header")) {
    auto* hrt = RectOf(header);
    // A centred panel grows by half the gain on each side: from 1000 to 1400 its edge moves 200,
    // and the header moves with it.
    const float shift = (width - templateWidth_) / 2;
    hrt->SetAnchoredPosition({mirrored ? shift : -shift, hrt->anchoredPosition().y});
  }
}

// --- CountriesController ----------------------------------------------------------------------

eng::render::RectF CountriesController::GetMySafeArea() {
  eng::render::RectF area = eng::ui::Screen::safeArea();
  // The banner takes its height off the area, never below 0, so a banner appearing or going away
  // changes the area that Update compares and, once the screen is up, causes a rebuild.
  area.h = std::max(0.f, area.h - AdsStatus::GetBannerHeight());
  return area;
}

void CountriesController::Initialize() {
  lastSafeArea = GetMySafeArea();
  auto* manager = GameManagerScript::instance;
  if (manager) manager->sceneStack.push_back(SceneHelper::kLevel);
  Instance = this;
  BaseController::Initialize();
  ReadProgress();
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(events::kGameLanguageChanged, this, &CountriesController::OnLanguageChanged);
    listening_ = true;
  }
  // A size of 1 is this screen's own push, so the stack was empty before it; then, or without a
  // manager, the controller starts its own loading phase. Otherwise that is left to the screen
  // loader.
  if (!manager || manager->sceneStack.size() == 1) StartRoutine(StartAsyncAction());
  GameManagerScript::SetStatusBar(3);
  if (titleText) {
    auto* loc = LocalizedOf(titleText->gameObject());
    loc->SetTerm("Level List");
  }
}

void CountriesController::ReadProgress() {
  currentChapter = Game::GetUnlockedChapter();
  currentLevel = Game::GetUnlockedLevel();
  chapterButtonNum = Game::GetTotalChapters();
  currentUnfurledChapter = currentChapter;
}

void CountriesController::OnLanguageChanged(AppEventOf<std::string, std::string>&) {
  // Progress has to be read again first, since the open chapter is taken from it. Before DidLoad
  // there are no panels to rebuild; DidLoad makes them itself.
  ReadProgress();
  openChapterIndex = currentChapter;
  ReadingSide::ApplyAll(gameObject());
  if (loaded_) MakeCountries();
}

void CountriesController::Deinitialize() {
  if (listening_) {
    Reg::EventDispatcher().RemoveEventListener(events::kGameLanguageChanged, this, &CountriesController::OnLanguageChanged);
    listening_ = false;
  }
  loaded_ = false;
  if (tweener) tweener->Kill();
  tweener.reset();
  levelButtonList.clear();
  chapterItems.clear();
  if (levelPooler) levelPooler->Clear();
  levelPooler.reset();
  BaseController::Deinitialize();
  // Another controller may have become Instance by now; it is left alone.
  if (Instance == this) Instance = nullptr;
}

void CountriesController::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  BaseController::OnDestroy();
}

void CountriesController::DidLoad() {
  loaded_ = true;
  openChapterIndex = Game::GetUnlockedChapter();
  if (AudioManager* audio = AudioManager::instance()) audio->ChangeMusicClipIfNeeded(true);
  MakeCountries();
}

void CountriesController::Update() {
  const eng::render::RectF area = GetMySafeArea();
  if (!(area == lastSafeArea)) {
    eng::log::Info("Safe Area changed!");
    lastSafeArea = area;
    // isEscActive is true from just before DidLoad until Dispose, so a change outside that span
    // only updates lastSafeArea.
    if (isEscActive) MakeCountries();
  }
  CullPanels();
  // One thumbnail read or made per frame.
  while (!pendingThumbnails.empty()) {
    PendingThumb next = pendingThumbnails.front();
    pendingThumbnails.pop_front();
    GameObject* tile = next.tile.get();
    // Tiles destroyed since they were queued are passed over without using up this frame's turn;
    // the break comes after the first live one.
    if (!tile || tile->IsDestroying()) continue;
    // The pixels may arrive after the tile is gone, hence a handle, checked again in the callback.
    eng::Handle<GameObject> h = next.tile;
    FetchLandmarkThumbnail(next.chapter, [h](std::optional<eng::Pixels> pixels, bool coming) {
      GameObject* t = h.get();
      if (!t || t->IsDestroying()) return;
      SetActiveIfChanged(t->Find("coming"), !pixels && coming);
      if (!pixels) return;
      if (GameObject* bg = t->Find("bg"))
        if (auto* image = bg->GetComponent<eng::ui::Image>()) {
          image->sprite = eng::ui::Sprite::FromPixels(std::move(*pixels));
          image->aspect = eng::ui::AspectMode::Cover;
          image->color = eng::Color::White();
          image->gradient = false;
        }
    });
    break;
  }
}

void CountriesController::CullPanels() {
  if (!contentTransform || countryItems.size() != panelTops_.size()) return;
  const auto* view = contentTransform->parentRect();
  const float viewHeight = view ? view->rect().height : 0;
  // One view height of margin on each side: scrolled to 1000 in a view of 800, panels within 200
  // to 2600 stay on, so a short scroll does not uncover an inactive panel.
  const float top = contentTransform->anchoredPosition().y - viewHeight;
  const float bottom = contentTransform->anchoredPosition().y + 2 * viewHeight;
  // The panels are in order from the top: the near ones are one run [first, last). Only the
  // panels that enter or leave it are switched, so a frame costs the same however long the
  // journey is.
  const size_t n = panelTops_.size();
  size_t first = 0, last = n;
  {
    // Finds the first panel whose lower edge lies past top. Halving works because each panel
    // starts where the one before it ends; if none reaches that far, first is n and the run is
    // empty.
    size_t lo = 0, hi = n;
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (panelTops_[mid] + panelHeights_[mid] > top)
        hi = mid;
      else
        lo = mid + 1;
    }
    first = lo;
    last = static_cast<size_t>(std::lower_bound(panelTops_.begin() + static_cast<std::ptrdiff_t>(first), panelTops_.end(), bottom) -
                               panelTops_.begin());
  }
  auto set = [this](size_t i, bool on) {
    GameObject* go = countryItems[i]->gameObject();
    if (go->activeSelf() != on) go->SetActive(on);
  };
  const size_t oldFirst = std::min(shownFirst_, n), oldLast = std::min(shownLast_, n);
  for (size_t i = oldFirst; i < oldLast; ++i)
    if (i < first || i >= last) set(i, false);
  for (size_t i = first; i < last; ++i)
    if (i < oldFirst || i >= oldLast) set(i, true);
  shownFirst_ = first;
  shownLast_ = last;
}

int CountriesController::activePanels() const {
  int n = 0;
  for (CountryItem* item : countryItems) n += item->gameObject()->activeSelf() ? 1 : 0;
  return n;
}

void CountriesController::MakeCountries() {
  eng::log::Info("creating countries");
  GameObject* content = contentTransform ? contentTransform->gameObject() : nullptr;
  DestroyChildren(content);
  countryItems.clear();
  // Emptied before the panels are made, because CreateLandmarks refills it with the new tiles.
  pendingThumbnails.clear();
  if (!content) return;
  const int countries = Game::GetTotalCountries();
  for (int i = 0; i < countries; ++i) {
    GameObject* go = eng::Instantiate(countryItemTemplate, content);
    auto* item = go ? go->GetComponent<CountryItem>() : nullptr;
    if (!item) break;
    go->SetActive(true);
    item->countryIndex = i;
    item->CreateLandmarks();
    countryItems.push_back(item);
  }
  // Every panel is on until the first cull.
  shownFirst_ = 0;
  shownLast_ = countryItems.size();
  Layout(false);
}

void CountriesController::Layout(bool animated) {
  ++layouts_;
  // y runs down from 0 for placing, while sum counts up for the tops and the scroll position. With
  // heights 300, 900 and 300 the tops are 0, 300 and 1200 and the content is 1500 high. open takes
  // the top of the first panel that holds the open chapter.
  float y = 0, sum = 0, open = -1;
  panelTops_.clear();
  panelHeights_.clear();
  // As wide as the view, within limits: on a wide window the map is laid out across it.
  const float viewWidth = contentTransform ? contentTransform->rect().width : 0;
  const float panelWidth = std::min(kMaxPanelWidth, viewWidth - 40);
  for (CountryItem* item : countryItems) {
    // The order matters: FitWidth sets levelColumns, SetData places the levels by it, and
    // OpenHeight counts rows with it.
    item->FitWidth(panelWidth);
    item->SetData(openChapterIndex);
    auto* rt = RectOf(item->gameObject());
    rt->SetAnchoredPosition({rt->anchoredPosition().x, y});
    float h = kPanelHeight;
    if (item->HoldsChapter(openChapterIndex)) {
      // Tall enough for every row of the chapter's levels (the panel heights of 860 and 1160
      // cut a chapter of 26 levels and left one of 12 half empty).
      h = item->OpenHeight(Game::FindLevelNumInChapters(openChapterIndex).value_or(0));
      if (open < 0) open = sum;
    }
    rt->SetSizeDelta({rt->sizeDelta().x, h});
    panelTops_.push_back(sum);
    panelHeights_.push_back(h);
    sum += h;
    y -= h;
  }
  eng::log::Info("Scroll pos is " + std::to_string(static_cast<int>(open)));
  if (!contentTransform) return;
  contentTransform->SetSizeDelta({contentTransform->sizeDelta().x, sum});
  // An earlier scroll tween or leftover scroll movement would pull against the new position, so
  // both stop first.
  if (tweener) tweener->Kill();
  tweener.reset();
  if (scrollRect) scrollRect->StopMovement();
  if (!animated) {
    contentTransform->SetAnchoredPosition({contentTransform->anchoredPosition().x, open});
    // Culled at once, so panels that a rebuild has just switched on do not wait for the next
    // Update. The animated case leaves it to Update, which culls again each frame on the way.
    CullPanels();
  } else {
    tweener = eng::ui::tweens::AnchorPosY(contentTransform, open, 0.5f);
    tweener->SetLink(eng::ObjectHandle(this));
  }
}

void CountriesController::LandmarkClicked(int chapter) {
  eng::log::Info("LandmarkClicked " + std::to_string(chapter));
  PlayButtonSound();
  // A tap on the open landmark closes it: -1 matches no chapter.
  openChapterIndex = chapter == openChapterIndex ? -1 : chapter;
  Layout(true);
}

void CountriesController::LevelClicked(int levelOrdinal) {
  eng::log::Info("LevelClicked " + std::to_string(levelOrdinal));
  PlayButtonSound();
  if (levelOrdinal > Game::GetUnlockedLevelOrdinal()) {
    ShowTip(LevelListController::kLevelLockedTip, LevelListController::LockedLevelParams());
    return;
  }
  Game::currentLevelOrdinal = levelOrdinal;
  Game::LoadCurrentLevelState();
  SceneHelper::GotoMainScene(true);
}

void CountriesController::ShowTip(const std::string& text, const eng::LocalizationParams& params) {
  screen_helpers::ShowFadingTip(titleTemplate, tipPanelTransform, text, params, 1.5f);
}

void CountriesController::OnBackButtonClick() {
  PlayButtonSound();
  PlatformUtils::ReportEvent("level_list", "back", "");
  auto* manager = GameManagerScript::instance;
  // PopBackTarget is asked just when the stack holds something; with nothing to return to, the
  // play screen is the fallback.
  if (!manager || manager->sceneStack.empty()) {
    SceneHelper::GotoMainScene(true);
  } else if (LevelListController::PopBackTarget() == SceneHelper::kHome) {
    SceneHelper::GotoHomeScene(true);
  } else {
    SceneHelper::GotoMainScene(true);
  }
  UserBehaviorUtil::TrackUserBehavior("level_list", "back");
}

void CountriesController::OnHomeButtonClick() {
  PlayButtonSound();
  PlatformUtils::ReportEvent("level_list", "home", "");
  SceneHelper::GotoHomeScene(true);
  UserBehaviorUtil::TrackUserBehavior("level_list", "back_home");
}

void CountriesController::OnEscape() {
  // The back key is ignored until the start-up phase has run its async action, and again after
  // Dispose.
  if (!isEscActive) return;
  // An open dialog takes the back key first; with none, the screen is left.
  if (DialogController* dialogs = DialogController::Instance(); dialogs && dialogs->TryCloseCurrentDialog()) return;
  if (LevelListController::PopBackTarget() == SceneHelper::kHome)
    SceneHelper::GotoHomeScene(true);
  else
    SceneHelper::GotoMainScene(true);
}

}  // namespace wf
