/*
 * Lays a level out on the play screen and keeps the display around it in step. SetGame is the hub:
 * it reads the level from the Game statics, recolours the setters, fills the texts, then has the
 * line, wheel, board and preview take the level up. Start reaches it after one frame and
 * TransitionToNextLevel after changing the ordinal and loading the state, so those statics must be
 * right before it runs. Balance changes and the back key arrive through listeners held between
 * OnEnable and OnDisable. Bonus flights run on tween sequences of their own, so several can
 * overlap.
 */
#include "play/main_controller.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/level_state.h"
#include "content/utils.h"
#include "dialogs/clear_dialog_params.h"
#include "dialogs/dialog_controller.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/tween/ease.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "play/animate_text.h"
#include "play/layout_words.h"
#include "play/line_drawer.h"
#include "play/pan.h"
#include "play/text_preview.h"

namespace wf {

using eng::GameObject;
using eng::Vec3;
namespace tw = eng::tween;

namespace {

// Whether the current level has the light look (light when there is no content to ask).
bool LevelIsLight() {
  if (!Game::hasGameData) return true;
  try {
    // An exception from this lookup counts as light, so one failed lookup does not stop
    // SetDynamicBGs half way through its setters.
    return Game::IsCurrentLevelLight();
  } catch (const std::exception&) {
    return true;
  }
}

// Shows `value` in the parameter "num" of a text's LocalizedText, or as the text itself.
void SetNum(eng::ui::Text* text, const std::string& value) {
  if (!text) return;
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>()) {
    loc->SetParameter("num", value);
    return;
  }
  text->text = value;
}

// A copy of what an object draws (rect, images, texts, canvas groups, children), for flights.
GameObject* CloneVisual(const GameObject* src, GameObject* parent) {
  GameObject* go = GameObject::Create(src->name(), parent);
  // Hidden children stay hidden in the copy. The root is switched on by AnimateBonus, whatever
  // state its source was in.
  go->SetActive(src->activeSelf());
  go->transform().localScale = src->transform().localScale;
  go->transform().localEulerAngles = src->transform().localEulerAngles;
  if (auto* srt = src->GetComponent<eng::ui::RectTransform>()) {
    auto* rt = eng::ui::RectOf(go);
    rt->SetAnchors(srt->anchorMin(), srt->anchorMax());
    rt->SetPivot(srt->pivot());
    rt->SetSizeDelta(srt->sizeDelta());
    // The source's resolved size is applied last, after anchors, pivot and size delta, because the
    // copy may hang under a different parent.
    rt->SetSize(srt->size());
  }
  if (auto* s = src->GetComponent<eng::ui::CanvasGroup>()) {
    auto* g = go->AddComponent<eng::ui::CanvasGroup>();
    g->alpha = s->alpha;
    // The copy is only for show: here and in the image and text below, raycasts are switched off
    // so it cannot take a press meant for what lies under it.
    g->blocksRaycasts = false;
  }
  if (auto* s = src->GetComponent<eng::ui::Image>()) {
    auto* img = go->AddComponent<eng::ui::Image>();
    img->color = s->color;
    img->shape = s->shape;
    img->cornerRadius = s->cornerRadius;
    img->gradient = s->gradient;
    img->gradientColor = s->gradientColor;
    img->gradientDirection = s->gradientDirection;
    img->outline = s->outline;
    img->sprite = s->sprite;
    img->aspect = s->aspect;
    img->fillAmount = s->fillAmount;
    img->raycastTarget = false;
  }
  if (auto* s = src->GetComponent<eng::ui::Text>()) {
    auto* t = go->AddComponent<eng::ui::Text>();
    t->text = s->text;
    t->font = s->font;
    t->fontSize = s->fontSize;
    t->bold = s->bold;
    t->alignment = s->alignment;
    t->verticalAlignment = s->verticalAlignment;
    t->wrap = s->wrap;
    t->richText = s->richText;
    t->shapeRtl = s->shapeRtl;
    t->lineSpacing = s->lineSpacing;
    t->minFontSize = s->minFontSize;
    t->color = s->color;
    t->raycastTarget = false;
  }
  for (const auto& child : src->children()) {
    GameObject* c = CloneVisual(child.get(), go);
    // Children keep their local places, but the root's own position is left to the caller, since
    // it may get another parent than its source has.
    c->transform().localPosition = child->transform().localPosition;
  }
  return go;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Light and dark look

void BGSetter::SetBG() {
  if (!isDynamic) return;
  eng::ui::Image* target = image ? image : GetComponent<eng::ui::Image>();
  if (!target) return;
  const Look& look = LevelIsLight() ? light : dark;
  target->color = look.color;
  target->gradient = look.gradient;
  target->gradientColor = look.gradientColor;
  target->sprite = look.sprite;
}

void TextColorSetter::SetColor() {
  if (!isDynamic) return;
  eng::ui::Text* target = text ? text : GetComponent<eng::ui::Text>();
  if (!target) return;
  const bool light = LevelIsLight();
  // The test works as an exclusive or: light without reverse and dark with reverse give black,
  // while the other two pairs give white.
  target->color = (light != reverse) ? black : white;
}

// ---------------------------------------------------------------------------------------------
// Controller

MainController* MainController::instance = nullptr;

MainController::MainController() { instance = this; }

MainController::~MainController() {
  // The pointer is cleared only while it still names this object, so a controller that has already
  // taken over stays registered.
  if (instance == this) instance = nullptr;
}

void MainController::Awake() { instance = this; }

void MainController::OnEnable() {
  eng::Handle<MainController> self(this);
  // An id of -1 means not registered, so enabling twice cannot add a second listener. The
  // callbacks hold a handle instead of a bare pointer and do nothing once the controller is gone.
  if (balanceListener_ < 0)
    balanceListener_ = CurrencyController::AddOnBalanceChanged([self](int oldBalance, int newBalance) {
      if (MainController* c = self.get()) c->OnCurrencyChanged(oldBalance, newBalance);
    });
  if (backListener_ < 0)
    backListener_ = eng::ui::AppInput::AddBackListener([self] {
      if (MainController* c = self.get()) c->OnEscape();
    });
}

void MainController::OnDisable() {
  if (balanceListener_ >= 0) CurrencyController::RemoveOnBalanceChanged(balanceListener_);
  balanceListener_ = -1;
  if (backListener_ >= 0) eng::ui::AppInput::Remove(backListener_);
  backListener_ = -1;
}

void MainController::OnDestroy() {
  // This may run after an ordinary disable. The ids are then already -1 and nothing is removed
  // twice.
  OnDisable();
  if (instance == this) instance = nullptr;
}

void MainController::Start() {
  ShowBalance();
  if (extraStar) extraStar->SetActive(false);
  // The level is set up once the whole scene has had its first frame.
  StartRoutine([](MainController* self) -> eng::Routine {
    // The controller comes in as a parameter, which is copied into the coroutine frame. A captured
    // pointer would sit in the temporary lambda, which no longer exists when the routine resumes
    // here.
    co_await eng::EndOfFrame{};
    self->SetGame();
  }(this));
}

void MainController::OnCurrencyChanged(int /*oldBalance*/, int newBalance) {
  if (coinGroup) coinGroup->SetAmountDur(newBalance, 0.3f);
}

void MainController::ShowBalance() {
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
}

void MainController::SetDynamicBGs() {
  // Works on copies, so the wired lists do not grow with each call. Setters found in the scenes
  // are added only if not yet listed, and null entries in the wiring are skipped when the look is
  // applied.
  std::vector<BGSetter*> bgs = bGSetters;
  std::vector<TextColorSetter*> texts = textColorSetters;
  for (GameObject* root : eng::SceneManager::AllRoots()) {
    for (BGSetter* s : root->GetComponentsInChildren<BGSetter>(true))
      if (std::find(bgs.begin(), bgs.end(), s) == bgs.end()) bgs.push_back(s);
    for (TextColorSetter* s : root->GetComponentsInChildren<TextColorSetter>(true))
      if (std::find(texts.begin(), texts.end(), s) == texts.end()) texts.push_back(s);
  }
  for (BGSetter* s : bgs)
    if (s) s->SetBG();
  for (TextColorSetter* s : texts)
    if (s) s->SetColor();
}

void MainController::SetGame() {
  SetDynamicBGs();

  SetNum(levelText, VersionUtils::GetLocalizedNumber(std::to_string(Game::currentLevelOrdinal)));
  if (titleText && Game::hasGameData) {
    try {
      // A failed chapter lookup is logged and leaves the title as it was; the rest of the level is
      // still set up.
      SetNum(titleText, Game::GetCurrentChapterName());
    } catch (const std::exception& e) {
      eng::log::Error(std::string("No chapter for the current level: ") + e.what());
    }
  }

  // The old line goes before the boxes it ran through are replaced. The preview is deactivated
  // last, because Pan::LoadLevel has just written the new letters into it.
  if (LineDrawer::instance) LineDrawer::instance->Clear();
  if (Pan::instance) Pan::instance->LoadLevel();
  if (LayoutWords::instance) LayoutWords::instance->LoadLevel();
  if (TextPreview::instance) TextPreview::instance->DeActive();

  ShowBalance();
  // The status bar style and the landmark picture behind the board come with the start-up
  // flow and the content sync.
}

void MainController::TransitionToNextLevel() {
  int next = Game::currentLevelOrdinal + 1;
  if (next > Game::GetTotalLevelsOrdinal()) next = 1;  // after the last level the game starts over
  // The ordinal is stored before the state is loaded, since the load takes no argument. With 40
  // levels, 39 leads to 40, while 40 gives 41, which is past the total and becomes 1.
  Game::currentLevelOrdinal = next;
  Game::LoadCurrentLevelState();
  SetGame();
}

void MainController::ShowClearDialog() {
  // A replay starts with an empty board; the found extra words and their reward marks stay.
  Game::RemoveSolvedFromLevelState(Game::levelState);
  showNextLandmark = true;

  const int chapter = Game::GetCurrentChapter();
  const int level = Game::GetCurrentLevel();
  const int levelsInChapter = Game::GetLevelNumInChapters(chapter);
  const int ordinal = Game::currentLevelOrdinal;
  DialogController* dialogs = DialogController::Instance();
  // Level numbers count within the chapter: in a chapter of 12, level 12 brings the chapter dialog
  // and level 5 the level dialog. Without a dialog controller nothing shows, but the solved
  // letters are cleared and the flag is set all the same.
  if (level == levelsInChapter) {
    auto param = std::make_shared<ChapterClearDialogParam>(false, 0, chapter, level, ordinal, std::string(),
                                                           true, 0);
    if (dialogs) dialogs->ShowDialog(DialogType::ChapterClear, DialogShow::REPLACE_CURRENT, param);
  } else {
    // The level count stands between chapter and level here, unlike in the chapter parameter
    // above. All five arguments are plain ints, so a swapped pair would still compile.
    auto param = std::make_shared<LevelClearDialogParam>(chapter, levelsInChapter, level, ordinal,
                                                         totalCostDiamonds);
    if (dialogs) dialogs->ShowDialog(DialogType::LevelClear, DialogShow::REPLACE_CURRENT, param);
  }
  // Fetching the next landmark's picture belongs to the content sync, which is not here yet.
}

void MainController::AnimateBonus(GameObject* object) {
  if (!object) return;
  GameObject* layer = effectLayer ? effectLayer : object->parent();
  GameObject* clone = CloneVisual(object, layer);
  clone->SetActive(true);
  clone->transform().SetPosition(bonusBeginPoint ? bonusBeginPoint->transform().position()
                                                 : object->transform().position());
  clone->SetAsLastSibling();

  // Without an end point the copy stays where it started and only shrinks away.
  const Vec3 end = bonusEndPoint ? bonusEndPoint->transform().position() : clone->transform().position();
  auto seq = tw::Sequence::Create();
  // Timeline in seconds: grow 0 to 0.3, shrink back 0.3 to 0.6, then fly and vanish together 0.6
  // to 1.1.
  seq->Append(tw::Scale(clone, Vec3{3, 3, 1}, kBonusGrowDuration));
  seq->Append(tw::Scale(clone, Vec3{1, 1, 1}, kBonusGrowDuration));
  seq->Append(tw::Move(clone, end, kBonusFlyDuration));
  seq->Join(tw::Scale(clone, Vec3{0, 0, 1}, kBonusFlyDuration));
  if (bonusEndPoint) {
    GameObject* button = bonusEndPoint->gameObject();
    auto grow = tw::Scale(button, Vec3{1.1f, 1.1f, 1}, 0.2f);
    grow->SetEase(tw::Ease::InQuad);
    auto back = tw::Scale(button, Vec3{1, 1, 1}, 0.2f);
    back->SetEase(tw::Ease::OutQuad);
    // These are absolute times: the button starts to swell at 1.0, just before the copy lands at
    // 1.1, and is back to size at 1.4. Changing the flight durations means moving these two as
    // well.
    seq->Insert(1.0f, grow);
    seq->Insert(1.2f, back);
  }
  ++bonusFlights_;
  eng::Handle<MainController> self(this);
  eng::Handle<GameObject> cloneHandle(clone);
  // Either object can be destroyed during the flight, so both are looked up again through handles.
  // The count drops here by the one added above for this flight.
  seq->OnComplete([self, cloneHandle] {
    if (GameObject* c = cloneHandle.get()) eng::Destroy(c);
    if (MainController* m = self.get()) {
      --m->bonusFlights_;
      if (m->extraStar) m->extraStar->SetActive(false);
    }
  });
}

bool MainController::OnEscape() {
  DialogController* dialogs = DialogController::Instance();
  // True means a dialog took the key. The listener added in OnEnable ignores the result, so it
  // matters only to direct callers.
  if (dialogs && dialogs->TryCloseCurrentDialog()) return true;
  // Leaving for the home screen comes with the screen flow.
  return false;
}

}  // namespace wf
