/*
 * Drives the play screen: sets up a level, picks the picture behind it, flies rewards and bonus
 * words, and leads from a solved level to the next. Moving on changes Game's ordinal and level
 * state first and then reaches SetGame, behind a blind if the scene offers one. The board and the
 * wheel report back through callbacks linked in Awake; these, like the tween and event callbacks,
 * hold a handle to the controller because they may run after it is gone. The same class serves
 * portrait, landscape and two slider scenes, told apart by the scene name read in Awake.
 */
#include "screens/play_controller.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <random>
#include <string>

#include "content/catalogue.h"
#include "content/currency.h"
#include "content/daily.h"
#include "content/level_state.h"
#include "content/progress.h"
#include "content/text_utils.h"
#include "content/utils.h"
#include "core/ads_status.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "core/ui_effects.h"
#include "dialogs/daily/daily_dialog_params.h"
#include "dialogs/daily/daily_dialogs.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/clear_dialog_params.h"
#include "dialogs/help/free_hint.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/shop/shop_dialog_param.h"
#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/resources.h"
#include "engine/tween/ease.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "flow/transitions.h"
#include "platform/report_helper.h"
#include "play/animate_text.h"
#include "play/compliment.h"
#include "play/extra_word_bonus.h"
#include "play/flight_paths.h"
#include "play/guide.h"
#include "play/landmark_picture.h"
#include "play/layout_words.h"
#include "play/line_drawer.h"
#include "play/pan.h"
#include "play/text_preview.h"
#include "play/wheel_and_board.h"
#include "screens/reading_side.h"

namespace wf {

using eng::GameObject;
using eng::Vec3;
namespace tw = eng::tween;

namespace {

// Shows `value` in the parameter "num" of a text's LocalizedText, or as the text itself.
void SetNum(eng::ui::Text* text, const std::string& value) {
  if (!text) return;
  // With a LocalizedText only the parameter changes, so the wording around the number stays with
  // its term.
  if (auto* loc = text->GetComponent<eng::ui::LocalizedText>()) {
    loc->SetParameter("num", value);
    return;
  }
  text->text = value;
}

std::string ActiveSceneName() {
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  return s ? s->name() : std::string();
}

// The last landmark picture shown, kept across the two variants of the screen.
struct PictureCache {
  // The landmark that sprite belongs to. SetLandmarkBG compares it before it loads anything, so
  // turning the window does not decode the same picture again.
  std::string url;
  eng::ui::SpritePtr sprite;
  // The blurred copy behind a landscape screen, and the picture it was made of.
  eng::ui::SpritePtr blurred;
  // Weak, so that the blur does not keep its source alive. It is compared by identity: once the
  // source is gone it locks to null, and the next picture gets a blur of its own.
  std::weak_ptr<eng::ui::Sprite> blurredOf;
};
// Allocated on first use and never deleted, so it outlives the controllers that share it and does
// not depend on the order in which statics are destroyed at exit.
PictureCache& LastPicture() {
  static PictureCache* c = new PictureCache;
  return *c;
}

// A copy of what an object draws (rect, images, texts, canvas groups, children), for flights.
GameObject* CloneVisual(const GameObject* src, GameObject* parent) {
  // Copies this object, then its children by recursion. Only drawing components are carried over,
  // so the clone has none of the source's behaviour.
  GameObject* go = GameObject::Create(src->name(), parent);
  go->SetActive(src->activeSelf());
  go->transform().localScale = src->transform().localScale;
  go->transform().localEulerAngles = src->transform().localEulerAngles;
  if (auto* srt = src->GetComponent<eng::ui::RectTransform>()) {
    auto* rt = eng::ui::RectOf(go);
    rt->SetAnchors(srt->anchorMin(), srt->anchorMax());
    rt->SetPivot(srt->pivot());
    rt->SetSizeDelta(srt->sizeDelta());
    // The clone's parent may be of another size than the source's, and with stretched anchors the
    // delta alone would then give another rectangle. The resolved size is therefore set last.
    rt->SetSize(srt->size());
  }
  if (auto* s = src->GetComponent<eng::ui::CanvasGroup>()) {
    auto* g = go->AddComponent<eng::ui::CanvasGroup>();
    g->alpha = s->alpha;
    // A flying copy must not take the taps meant for what lies under it; the images and texts
    // below turn off their raycasts for the same reason.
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
    // Positions are copied for children only. The root keeps whatever it was created with, so the
    // caller has to place it, as AnimateBonus does.
    c->transform().localPosition = child->transform().localPosition;
  }
  return go;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Controller

MainController* MainController::instance = nullptr;

// The words of the first slider scene, indexed by curIndexOfBG like the pictures in choosenBG.
// Their number also decides when that scene ends, see SliderAnswered.
const std::vector<std::u16string> MainController::answers = {u"brasil", u"egito", u"rússia", u"américa"};
// The right country for each picture of the second slider scene, in the order of choosenBG.
const std::vector<std::string> MainController::correctAnswers = {"España", "Egipto", "Rusia", "Francia", "America"};
// The pool for the wrong choices. SetAnswers needs at least three names here besides the right one
// to fill four buttons; six names leave five to draw from.
const std::vector<std::string> MainController::allCountries = {"Alemania", "España", "Egipto",
                                                                "Rusia",    "Francia", "America"};

// The hooks through which pictures are downloaded, read and stored. Any of them may be unset, so
// the callers here test each one before calling it.
MainController::LandmarkImages& MainController::Landmarks() {
  static LandmarkImages* images = new LandmarkImages;
  return *images;
}

const char* MainController::SceneForWindow() { return SceneHelper::MainSceneForWindow(); }

MainController::MainController() { instance = this; }

MainController::~MainController() {
  // Another controller may have been created before this one goes, and instance then points to
  // that one. It must not be cleared by the old screen; Deinitialize and OnDestroy test for the
  // same reason.
  if (instance == this) instance = nullptr;
}

void MainController::Awake() {
  instance = this;
  // Read before IsSliderScene is asked below: the scene tests compare this stored name and not the
  // active scene.
  sceneName_ = ActiveSceneName();
  LinkPieces(LayoutWords::instance, Pan::instance);
  if (IsSliderScene()) SliderSetUp();
}

// Either piece may be null. A wheel without a board still learns whether a dialog is showing; all
// the other links belong to the board.
void MainController::LinkPieces(LayoutWords* board, Pan* wheel) {
  // Captures nothing and looks the dialog controller up on each call, so it stays valid whichever
  // controller is alive. Without a dialog controller the answer is no.
  auto dialogShowing = [] {
    DialogController* dialogs = DialogController::Instance();
    return dialogs && dialogs->IsDialogShowing();
  };
  if (wheel) wheel->links.isDialogShowing = dialogShowing;
  if (!board) return;
  if (wheel) JoinWheelAndBoard(*wheel, *board);
  BoardLinks& links = board->links;
  links.isDialogShowing = dialogShowing;
  // A hint the balance cannot pay for: the shop says why, and offers the free video first.
  links.openShop = [] {
    if (DialogController* dialogs = DialogController::Instance())
      dialogs->ShowDialog(DialogType::Shop, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, ShopDialogParam::Hint());
  };
  links.openDictionary = [](const std::vector<std::u16string>& words) {
    auto param = MakeDictionaryParam(words);
    if (DialogController* dialogs = DialogController::Instance())
      dialogs->ShowDialog(DialogType::DictionaryDialog, DialogShow::OVER_CURRRENT, param);
  };
  // The board can outlive this controller, so the links below look it up through the handle and do
  // nothing, or only log, when it is gone.
  eng::Handle<MainController> self(this);
  links.flyBonus = [self](GameObject* word) {
    if (MainController* c = self.get()) c->AnimateBonus(word);
  };
  links.showClearDialog = [self] {
    if (MainController* c = self.get())
      c->ShowClearDialog();
    else
      eng::log::Info("Level finished without a play-screen controller: no clear dialog");
  };
  links.nextLevel = [self] {
    if (MainController* c = self.get()) c->TransitionToNextLevel();
  };
  links.showReward = [self](int diamonds, GameObject* where) {
    MainController* c = self.get();
    if (!c || !where) return;
    if (GameObject* label = c->ShowRewardLabel(diamonds, where->transform().position())) {
      auto seq = tw::Sequence::Create();
      seq->SetLink(eng::ObjectHandle(label));
      // The 0.9 s include the label's 0.3 s pop. It then rises by 120 while it fades, and is
      // destroyed after 1.5 s in all.
      seq->AppendInterval(0.9f);
      seq->Append(tw::Move(label, label->transform().position() + Vec3{0, 120, 0}, 0.6f));
      if (auto* group = label->GetComponent<eng::ui::CanvasGroup>()) seq->Join(eng::ui::tweens::Fade(group, 0, 0.6f));
      eng::Handle<GameObject> h(label);
      seq->OnComplete([h] {
        if (GameObject* g = h.get()) eng::Destroy(g);
      });
    }
  };
}

// Creates the reward label and starts its pop; returns null without a template or for an amount of
// zero or less. The label does not remove itself: the caller has to move it away and destroy it.
GameObject* MainController::ShowRewardLabel(int diamonds, Vec3 where) {
  if (!extraWordBonusTemplate || diamonds <= 0) return nullptr;
  GameObject* layer = effectLayer ? effectLayer->gameObject() : gameObject();
  GameObject* label = eng::Instantiate(extraWordBonusTemplate, layer);
  if (!label) return nullptr;
  label->SetActive(true);
  label->transform().SetPosition(where);
  // Starts at a fifth of its size. The OutBack ease overshoots full size a little before it
  // settles, which makes the pop.
  label->transform().localScale = Vec3{0.2f, 0.2f, 1};
  if (auto* bonus = label->GetComponent<ExtraWordBonus>()) bonus->SetValue(diamonds);
  auto pop = tw::Scale(label, Vec3{1, 1, 1}, 0.3f);
  pop->SetEase(tw::Ease::OutBack);
  pop->SetLink(eng::ObjectHandle(label));
  return label;
}

bool MainController::IsLandscape() const { return sceneName_ == kLandscapeScene; }
bool MainController::IsSliderScene() const { return sceneName_ == kSliderScene; }
bool MainController::IsSliderScene2() const { return sceneName_ == kSliderScene2; }

void MainController::Initialize() {
  BaseController::Initialize();
  // A second call must not register the listeners twice, or each event would be handled twice.
  // Deinitialize lowers the flag, so the pair can be run again.
  if (listening_) return;
  listening_ = true;
  auto& bus = Reg::EventDispatcher();
  bus.AddEventListener(events::kAnimateCurrency, this, &MainController::OnAnimateCurrency);
  bus.AddEventListener(events::kOnImageDownloaded, this, &MainController::OnImageDownloaded);
  bus.AddEventListener(events::kGameLanguageChanged, this, &MainController::OnGameLanguageChanged);
  bus.AddEventListener(events::kAddExtraWordBonus, this, &MainController::OnAddExtraWordBonus);
  if (GuideController::instance) GuideController::instance->Initialize();
  eng::Handle<MainController> self(this);
  // The id is kept because the callback is a lambda and can only be removed by it, unlike the bus
  // listeners, which are removed by object and method.
  balanceListener_ = CurrencyController::AddOnBalanceChanged([self](int oldBalance, int newBalance) {
    if (MainController* c = self.get()) c->OnCurrencyChanged(oldBalance, newBalance);
  });
}

void MainController::Deinitialize() {
  BaseController::Deinitialize();
  // OnDestroy calls this again even if the screen was closed before; the flag makes the second
  // pass skip the removals.
  if (listening_) {
    auto& bus = Reg::EventDispatcher();
    bus.RemoveEventListener(events::kAnimateCurrency, this, &MainController::OnAnimateCurrency);
    bus.RemoveEventListener(events::kOnImageDownloaded, this, &MainController::OnImageDownloaded);
    bus.RemoveEventListener(events::kGameLanguageChanged, this, &MainController::OnGameLanguageChanged);
    bus.RemoveEventListener(events::kAddExtraWordBonus, this, &MainController::OnAddExtraWordBonus);
    if (balanceListener_ >= 0) CurrencyController::RemoveOnBalanceChanged(balanceListener_);
    // Back to the value that means no listener, so a stale id is not removed later.
    balanceListener_ = -1;
    listening_ = false;
    if (GuideController::instance) GuideController::instance->Deinitialize();
  }
  if (instance == this) instance = nullptr;
}

void MainController::OnDestroy() {
  Deinitialize();
  BaseController::OnDestroy();
  if (instance == this) instance = nullptr;
}

void MainController::Start() {
  BaseController::Start();
  // The portrait name is pushed in landscape too, so the stack does not tell the two variants of
  // the screen apart.
  if (GameManagerScript::instance) GameManagerScript::instance->sceneStack.push_back(kPortraitScene);
  ShowBalance();
  if (extraStar) extraStar->SetActive(false);
  ApplyFreeHintRule();
  StartRoutine([](MainController* self) -> eng::Routine {
    co_await eng::WaitSeconds{1};
    self->ApplyFreeHintRule();
  }(this));
  if (AudioManager* audio = AudioManager::instance()) audio->ChangeMusicClipIfNeeded(false);
  // The level is set up once the whole scene has had its first frame.
  SetGameAtEndOfFrame();
  // Taken now so that the first Update does not mistake the starting area for a change and ask for
  // another layout.
  lastSafeArea = UsableArea();
}

eng::ui::Rect MainController::UsableArea() { return ChangeTopPosForIPhoneX::GetMySafeArea(); }

void MainController::SetGameAtEndOfFrame() {
  // Several requests within one frame, say from Start and from a changed safe area, end in a
  // single SetGame.
  if (setGamePending_) return;
  setGamePending_ = true;
  StartRoutine([](MainController* self) -> eng::Routine {
    co_await eng::EndOfFrame{};
    // Lowered before SetGame runs, so that a request made during the setup starts a new routine
    // and is not dropped.
    self->setGamePending_ = false;
    self->SetGame();
  }(this));
}

void MainController::Update() {
  const eng::ui::Rect area = UsableArea();
  if (!(area == lastSafeArea)) {
    eng::log::Info("Safe Area changed!");
    lastSafeArea = area;
    // A solved level is not laid out again: that would reload it and lose its way to the clear
    // dialog (the banner can appear just as the last word unlocks the next level). The next
    // level is laid out for the new area anyway.
    if (!(LayoutWords::instance && LayoutWords::instance->GameFinished)) SetGameAtEndOfFrame();
  }
  // Asked each frame, as a video can become ready, or be used up, at any moment.
  ApplyFreeHintRule();

  // The window turned: the other variant of the screen, once nothing is in the middle of a
  // step that a new screen could not take over (a dialog, a finished level, a transition).
  if ((sceneName_ == kPortraitScene || sceneName_ == kLandscapeScene) && !switchingVariant_) {
    // The wanted variant is worked out anew each frame. A turn that comes while the screen is busy
    // is therefore only put off, and is acted on in the first frame that is free.
    const std::string want = SceneForWindow();
    ScenesController* sc = ScenesController::Instance();
    DialogController* dialogs = DialogController::Instance();
    // The transition handle turns empty when the blind destroys itself, which ends that part of
    // the wait without any reset here.
    const bool busy = !sc || sc->IsSceneLoading || (dialogs && dialogs->IsDialogShowing()) ||
                      (LayoutWords::instance && LayoutWords::instance->GameFinished) || transition_.get() ||
                      !isEscActive;
    if (want != sceneName_ && !busy) {
      // Raised before the load is asked for, so the following frames do not ask again while it is
      // under way.
      switchingVariant_ = true;
      eng::log::Info("the window turned: " + want);
      SceneHelper::LoadScene(want, false);
    }
  }
}

void MainController::ApplyFreeHintRule() {
  if (!freeHintButton) return;
  const bool show = AdsStatus::IsVideoReady() && !IsLandscape();
  // Compared first, so that the object is switched only when the answer changes and not on every
  // frame.
  if (freeHintButton->activeSelf() != show) freeHintButton->SetActive(show);
}

void MainController::OnCurrencyChanged(int /*oldBalance*/, int newBalance) {
  if (coinGroup) coinGroup->SetAmountDur(newBalance, 0.3f);
}

void MainController::OnAnimateCurrency(AppEventOf<float>& e) {
  // The event carries the duration of the count, not the amount. The amount is read from the
  // balance, so the counter ends on the true number however late the event arrives.
  if (coinGroup) coinGroup->SetAmountDur(CurrencyController::GetBalance(), e.data);
}

void MainController::OnImageDownloaded(AppEventOf<int>& e) {
  eng::log::Info("OnImageDownloaded");
  // The event carries the chapter's number, as the landmark lookups take it.
  if (!Game::IsCurrentChapter(e.data)) return;
  eng::log::Info("it's the same chapter, try to set");
  SetLandmarkBG();
}

// One sequence times the whole reward: the label pops at 0 s, the diamonds leave at 0.2 s, the
// sound plays at 0.5 s, the label leaves at 0.9 s and lands at 1.5 s, when the counter starts to
// climb. Changing one of these times means checking the others.
void MainController::OnAddExtraWordBonus(AppEventOf<int, eng::ui::RectTransform*>& e) {
  const int amount = e.first;
  if (amount <= 0) return;
  GameObject* layer = effectLayer ? effectLayer->gameObject() : gameObject();
  const Vec3 start = e.second ? e.second->transform().position() : Vec3{};
  // Without a target the label and the diamonds end where they started, so the reward is still
  // seen.
  const Vec3 target = extraWordFlyTarget ? extraWordFlyTarget->transform().position() : start;
  auto seq = tw::Sequence::Create();
  seq->SetLink(eng::ObjectHandle(this));
  // The label: it pops where the gift was, waits a moment to be read, then follows the
  // diamonds into the counter.
  {
    if (GameObject* label = ShowRewardLabel(amount, start)) {
      auto fly = tw::Move(label, target, 0.6f);
      fly->SetEase(tw::Ease::InQuad);
      seq->Insert(0.9f, fly);
      // Inserted at the same 0.9 s as the move, so the label shrinks on its way; both end at 0.9 +
      // 0.6 = 1.5 s, when it is destroyed.
      seq->Insert(0.9f, tw::Scale(label, Vec3{0.3f, 0.3f, 1}, 0.6f));
      eng::Handle<GameObject> h(label);
      seq->InsertCallback(1.5f, [h] {
        if (GameObject* g = h.get()) eng::Destroy(g);
      });
    }
  }
  // The diamonds (credited already: they only show it).
  for (int i = 0; i < kFlightDiamonds && DimondAnimImage; ++i)
    if (auto sub = FlyDiamondFrom(DimondAnimImage, layer, start, target)) seq->Insert(0.2f, sub);
  seq->InsertCallback(0.5f, [] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->DiamandCollect);
  });
  eng::Handle<MainController> self(this);
  seq->InsertCallback(1.5f, [self] {
    if (MainController* c = self.get()) {
      // Reads the balance and does not add the amount: the sum is already in it, and adding would
      // count it twice.
      if (c->coinGroup) c->coinGroup->SetAmountDur(CurrencyController::GetBalance(), 0.5f);
      if (c->effect) c->effect->Play();
    }
  });
  bonusFlight_ = seq;
}

// The new language has its own level, texts and reading side, and SetGame refreshes all of them.
void MainController::OnGameLanguageChanged(AppEventOf<std::string, std::string>&) { SetGame(); }

void MainController::ShowBalance() {
  if (coinGroup) coinGroup->SetAmount(CurrencyController::GetBalance(), false);
}

// Joins the setters wired in the scene with those found under every root. The search before each
// push keeps a setter that is in both from being applied twice, and null entries in the wired
// lists are passed over.
void MainController::SetDynamicBGs() {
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

// Sets the screen up for whatever level Game holds now, so callers must change Game's state first.
// It can run any number of times on one screen: for a new level, a new language or a changed safe
// area.
void MainController::SetGame() {
  ++setGames_;
  // Runs before the wheel and the board load, because it writes the shuffled letters into Game's
  // level state.
  if (IsSliderScene() || IsSliderScene2()) SliderSetUp();
  if (IsSliderScene2()) {
    ShowInShowing();
    SetAnswers();
  }
  if (IsSliderScene() && !choosenBG.empty())
    ShowPicture(choosenBG[static_cast<std::size_t>(curIndexOfBG) % choosenBG.size()]);
  SetDynamicBGs();
  // The sides follow the game language (it may have changed since the screen was built).
  for (GameObject* root : eng::SceneManager::AllRoots()) ReadingSide::ApplyAll(root);

  ShowTitles();

  // The line goes before the wheel and the board reload, so that no stroke of the old level is
  // left over the new one.
  if (LineDrawer::instance) LineDrawer::instance->Clear();
  if (Pan::instance) Pan::instance->LoadLevel();
  if (LayoutWords::instance) LayoutWords::instance->LoadLevel();
  if (TextPreview::instance) TextPreview::instance->DeActive();

  ShowBalance();
  GameManagerScript::SetStatusBar(LevelIsLight() ? 1 : 3);
  SetLandmarkBG();
  if (IsSliderScene()) {
    if (!choosenBG.empty()) ShowPicture(choosenBG[static_cast<std::size_t>(curIndexOfBG) % choosenBG.size()]);
    if (LayoutWords::instance) {
      // Set after LoadLevel and picked with the same index as the letters in SliderSetUp, so the
      // answer can be spelt on the wheel: index 1 gives the letters of egito and egito as the
      // answer.
      LayoutWords::instance->fixedAnswer = answers[static_cast<std::size_t>(curIndexOfBG) % answers.size()];
      eng::Handle<MainController> self(this);
      LayoutWords::instance->onFixedAnswer = [self] {
        if (MainController* c = self.get()) c->SliderAnswered();
      };
    }
  }
  if (IsSliderScene2()) {
    ShowInShowing();
    SetAnswers();
  }
}

// The level's number and chapter; a daily puzzle's name and date instead (its look: the
// daily badge beside them).
void MainController::ShowTitles() {
  auto* levelLoc = levelText ? levelText->GetComponent<eng::ui::LocalizedText>() : nullptr;
  auto* titleLoc = titleText ? titleText->GetComponent<eng::ui::LocalizedText>() : nullptr;
  // Keeps the scene's own term the first time through, because a daily puzzle overwrites it and a
  // journey level played later on this screen needs it back. The test for empty stops a daily's
  // term from being stored in its place.
  if (levelLoc && levelTerm_.empty()) levelTerm_ = levelLoc->term();
  if (titleLoc && titleTerm_.empty()) titleTerm_ = titleLoc->term();
  const bool daily = Daily::IsPlayingDaily();
  if (dailyBadge) dailyBadge->SetActive(daily);
  if (daily) {
    // Relies on dailyDay being set whenever a daily puzzle is being played; it is read without a
    // test.
    const CalendarDate d = Daily::DateOfDay(*Game::levelState.gameLevel.dailyDay);
    if (levelLoc) levelLoc->SetTerm("Daily Puzzle");
    if (titleLoc) {
      titleLoc->SetTerm(DateTerm(d.month));
      // The month is part of the term and the day its parameter, so each language can put the two
      // in its own order.
      titleLoc->SetParameter("num", std::to_string(d.day));
    }
    return;
  }
  // Undoes what a daily puzzle left here; on an ordinary change of level the term is already right
  // and is left alone.
  if (levelLoc && levelLoc->term() != levelTerm_) levelLoc->SetTerm(levelTerm_);
  if (titleLoc && titleLoc->term() != titleTerm_) titleLoc->SetTerm(titleTerm_);
  SetNum(levelText, VersionUtils::GetLocalizedNumber(std::to_string(Game::currentLevelOrdinal)));
  if (titleText && Game::hasGameData) {
    if (const std::optional<std::string> name = Game::FindCurrentChapterName())
      SetNum(titleText, *name);
    else
      eng::log::Error("No chapter for the current level: no such chapter");
  }
}

// --- backgrounds ---------------------------------------------------------------------------

void MainController::ShowPicture(const eng::ui::SpritePtr& sprite) {
  // Everything below depends on the image: without one the landscape picture is not changed
  // either.
  eng::ui::Image* image = canvasBG ? canvasBG->GetComponent<eng::ui::Image>() : nullptr;
  if (!image) return;
  eng::ui::SpritePtr background = sprite;
  if (landscapePicture) {
    // The picture whole beside the board, its blurred copy behind everything (made once for
    // each picture: the two variants of the screen share it).
    PictureCache& cache = LastPicture();
    // Blurring needs the pixels and is costly, so it is done only when this sprite is not the one
    // the stored blur was made of.
    if (sprite && sprite->pixels && cache.blurredOf.lock() != sprite) {
      cache.blurred = BlurredBackdrop(*sprite->pixels);
      cache.blurredOf = sprite;
    }
    landscapePicture->Show(sprite, nullptr);
    if (sprite && cache.blurred) background = cache.blurred;
  }
  image->sprite = background;
  image->aspect = eng::ui::AspectMode::Cover;
  // The default backgrounds are applied to this same image, so a gradient or tint they set has to
  // be taken off before a picture is shown.
  image->gradient = false;
  image->color = eng::Color::White();
}

// Tries the sources from cheap to dear: the picture already up, the cached one, then a load. What
// is not on the device yet is asked for while the default shows, and OnImageDownloaded comes back
// here when it arrives.
void MainController::SetLandmarkBG() {
  if (IsSliderScene() || IsSliderScene2()) return;  // their pictures are their own
  // showNextLandmark is raised when a level is cleared; landscape then shows the picture for the
  // landmark to come beside the clear dialog.
  if (IsLandscape() && showNextLandmark && spriteForAd) {
    ShowPicture(spriteForAd);
    return;
  }
  if (!Game::hasGameData || Game::currentLevelOrdinal < 1) {
    SetDefaultBGIfNeeded();
    return;
  }
  int chapter = 0;
  std::string url;
  if (!Game::CurrentLandmark(chapter, url)) {
    SetDefaultBGIfNeeded();
    return;
  }
  // Already on screen. The path is emptied whenever the default is set, so this never holds back a
  // picture that the default has replaced.
  if (url == lastUsedPath) return;

  // Resources are looked up without the extension: "tower.jpg" becomes "tower". A url with no dot
  // is kept whole, since find then returns npos.
  const std::string name = url.substr(0, url.find('.'));
  LandmarkImages& images = Landmarks();
  const bool builtIn = eng::Resources::Exists(name);
  // A picture shipped with the game needs no download, so the hook is asked only for the others.
  const bool available = builtIn || (images.IsAlreadyDownloaded && images.IsAlreadyDownloaded(chapter));
  if (!available) {
    SetDefaultBGIfNeeded();
    if (images.DownloadImageIfNeeded) images.DownloadImageIfNeeded(chapter);
    return;
  }
  PictureCache& cache = LastPicture();
  if (cache.url == url && cache.sprite) {
    ShowPicture(cache.sprite);
    lastUsedPath = url;
    whatBGIsUsed = 2;
    return;
  }
  // The running load will show it; a second one would only decode the same picture twice.
  if (loadingUrl == url) return;  // on its way
  // Set before the call, because the callback compares it and may run before LoadLandmarkPicture
  // returns.
  loadingUrl = url;
  eng::Handle<MainController> self(this);
  LoadLandmarkPicture(
      url,
      [self, chapter, url](std::optional<eng::Pixels> picture) {
        MainController* c = self.get();
        // The level may have moved to another landmark during the load. A late picture is then
        // dropped, or it would cover the newer one.
        if (!c || c->loadingUrl != url) return;  // gone, or moved on to another landmark
        // Emptied before the result is shown. The check after the load relies on this: a url still
        // in place there means the picture has yet to come, and the default is needed for now.
        c->loadingUrl.clear();
        if (picture)
          c->ShowLandmarkPicture(chapter, url, std::move(*picture));
        else
          c->SetDefaultBGIfNeeded();
      },
      images.LoadDownloaded);
  // A downloaded picture is decoded off the frame path: the default shows meanwhile.
  if (loadingUrl == url) SetDefaultBGIfNeeded();
}

void MainController::ShowLandmarkPicture(int chapter, const std::string& url, eng::Pixels picture) {
  LandmarkImages& images = Landmarks();
  // Has to come first: the pixels are moved into the sprite below and are gone from here
  // afterwards.
  if (images.SaveThumbnail) images.SaveThumbnail(chapter, picture);
  PictureCache& cache = LastPicture();
  cache.url = url;
  cache.sprite = eng::ui::Sprite::FromPixels(std::move(picture));
  ShowPicture(cache.sprite);
  lastUsedPath = url;
  // 2 stands for a landmark picture, 0 for the light default and 1 for the dark one.
  // SetDefaultBGIfNeeded uses it to see whether its background is already up.
  whatBGIsUsed = 2;
}

void MainController::SetDefaultBGIfNeeded() {
  eng::log::Info("SetDefaultBG");
  eng::ui::Image* image = canvasBG ? canvasBG->GetComponent<eng::ui::Image>() : nullptr;
  const bool light = LevelIsLight();
  // Only a real change is applied. After a landmark (2), a light level sets its default and stores
  // 0; the next call for a light level then leaves the image as it is.
  if (light && whatBGIsUsed != 0) {
    BGSetter::Apply(image, defaultBG);
    whatBGIsUsed = 0;
  } else if (!light && whatBGIsUsed != 1) {
    BGSetter::Apply(image, defaultBGForDarkMode);
    whatBGIsUsed = 1;
  }
  if (image) image->aspect = eng::ui::AspectMode::Cover;
  if (landscapePicture) landscapePicture->Clear();
  // The next landmark picture is shown even when it has the name shown before the default.
  lastUsedPath.clear();
}

// --- levels --------------------------------------------------------------------------------

void MainController::TransitionToNextLevel() {
  // Counts on from the level on screen, not from the furthest one reached; ContinueTheJourney
  // makes that choice. With 300 levels, 300 + 1 is past the end and becomes 1.
  int next = Game::currentLevelOrdinal + 1;
  if (next > Game::GetTotalLevelsOrdinal()) next = 1;  // after the last level the game starts over
  Game::currentLevelOrdinal = next;
  // The state is loaded before the transition starts, because SetGame reads it as soon as the
  // blind is closed.
  Game::LoadCurrentLevelState();
  DoTransition();
}

void MainController::ContinueTheJourney() {
  const int journey = Game::GetJourneyLevelOrdinal();
  // Tells a replay from the journey. With the journey at 12, finishing 11 or 12 simply goes on to
  // the next level, while finishing 5 gives 6, which is less than 12, and jumps back to 12.
  if (Game::currentLevelOrdinal + 1 >= journey) {
    TransitionToNextLevel();
    return;
  }
  eng::log::Info("a replay ends: back to level " + std::to_string(journey));
  Game::currentLevelOrdinal = journey;
  Game::LoadCurrentLevelState();
  DoTransition();
}

void MainController::TransitionToNextChapter() {
  const int next = Game::GetCurrentChapter() + 1;
  if (next > Game::GetTotalChapters()) {
    eng::log::Error("Chapters finished");
    return;
  }
  const std::vector<int> levels = Game::GetLevelIndexesFromChapter(next);
  // A chapter without levels changes nothing: the current level stays, and no transition starts.
  if (levels.empty()) return;
  Game::currentLevelOrdinal = levels.front();
  Game::LoadCurrentLevelState();
  DoTransition();
}

TransitionBase* MainController::runningTransition() const {
  // The handle is kept as a plain component, so the cast gives the type back. The result is null
  // when no transition has run or the last one has destroyed itself.
  return dynamic_cast<TransitionBase*>(transition_.get());
}

void MainController::DoTransition() {
  TransController* trans = TransController::Instance();
  TransitionBase* t = trans ? trans->OnTransition(TransitionType::Blind) : nullptr;
  if (!t) {
    // No blind in this screen: the next level at once.
    SetGame();
    return;
  }
  // Remembered so that Update does not swap the screen's variant while the blind is moving.
  transition_ = eng::Handle<eng::Component>(t);
  eng::Handle<MainController> self(this);
  // Runs once the blind has entered, so the new level is built behind it. OnExit is called even
  // when the controller is gone, or the blind would stay closed.
  t->OnEnterCallback = [self](TransitionBase* tr) {
    if (MainController* c = self.get()) c->SetGame();
    tr->OnExit();
  };
  t->OnExitCallback = [](TransitionBase* tr) { tr->DestroySelf(); };
}

void MainController::ShowClearDialog() {
  if (Daily::IsPlayingDaily()) {
    ShowDailyClearDialog();
    return;
  }
  // A replay starts with an empty board; the found extra words and their reward marks stay.
  Game::RemoveSolvedFromLevelState(Game::levelState);
  showNextLandmark = true;
  if (Landmarks().DownloadNextLandmarkIfNeeded) Landmarks().DownloadNextLandmarkIfNeeded();

  const int chapter = Game::GetCurrentChapter();
  const int level = Game::GetCurrentLevel();
  const int levelsInChapter = Game::GetLevelNumInChapters(chapter);
  // Captured by value for the event below: by the time someone looks at Game again,
  // ContinueTheJourney may have changed the current level.
  const int ordinal = Game::currentLevelOrdinal;
  DialogController* dialogs = DialogController::Instance();
  // Continue takes the play screen on in the journey.
  eng::Handle<MainController> self(this);
  auto next = [self, ordinal] {
    // Sent before the journey goes on, so listeners still find the cleared level as the current
    // one.
    Reg::EventDispatcher().DispatchEventWith(events::kLevelCleared, ordinal);
    if (MainController* c = self.get()) c->ContinueTheJourney();
  };
  // The last level of a chapter gets the chapter's dialog: level 20 of 20 does, 19 of 20 gets the
  // plain one. Both continue in the same way.
  if (level == levelsInChapter) {
    auto param = std::make_shared<ChapterClearDialogParam>(false, 0, chapter, level, ordinal, std::string(),
                                                           true, 0);
    param->onContinue = next;
    if (dialogs) dialogs->ShowDialog(DialogType::ChapterClear, DialogShow::REPLACE_CURRENT, param);
  } else {
    auto param = std::make_shared<LevelClearDialogParam>(chapter, levelsInChapter, level, ordinal,
                                                         totalCostDiamonds);
    param->onContinue = next;
    if (dialogs) dialogs->ShowDialog(DialogType::LevelClear, DialogShow::REPLACE_CURRENT, param);
  }
  // Fetching the next landmark's picture belongs to the content sync.
}

// A solved daily puzzle (already paid with its solve, its state dropped): its own dialog, whose
// continue goes home.
void MainController::ShowDailyClearDialog() {
  showNextLandmark = true;
  auto param = std::make_shared<DailyClearDialogParam>();
  param->day = *Game::levelState.gameLevel.dailyDay;
  // The last solve is used only if it was this very day's. Otherwise the tiles are counted from
  // the month's progress, and the reward keeps the default of the parameter.
  if (Daily::lastSolve && Daily::lastSolve->day == param->day) {
    param->reward = Daily::lastSolve->reward;
    param->tilesBefore = Daily::lastSolve->tilesBefore;
  } else {
    const CalendarDate d = Daily::DateOfDay(param->day);
    param->tilesBefore = Daily::TilesUncovered(d.year, d.month);
  }
  param->onContinue = [] { SceneHelper::GotoHomeScene(true); };
  if (DialogController* dialogs = DialogController::Instance())
    dialogs->ShowDialog(DialogType::DailyClearDialog, DialogShow::REPLACE_CURRENT, param);
}

// Flies a copy, so the word itself stays on the board. The copy grows to three times its size,
// settles back, then moves to the end point while it shrinks to nothing.
void MainController::AnimateBonus(GameObject* object) {
  if (!object) return;
  GameObject* layer = effectLayer ? effectLayer->gameObject() : object->parent();
  GameObject* clone = CloneVisual(object, layer);
  // The clone takes over the source's active flag, so the copy of a hidden word has to be switched
  // on.
  clone->SetActive(true);
  clone->transform().SetPosition(bonusBeginPoint ? bonusBeginPoint->transform().position()
                                                 : object->transform().position());
  // Last among its siblings, so that the copy is drawn over the rest of its layer.
  clone->SetAsLastSibling();

  // Without an end point the copy shrinks away where it stands.
  const Vec3 end = bonusEndPoint ? bonusEndPoint->transform().position() : clone->transform().position();
  auto seq = tw::Sequence::Create();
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
    // The button's pulse sits at fixed times, 1.0 s to grow and 1.2 s to go back. It does not
    // follow the flight's duration constants, so a change to those means moving these too.
    seq->Insert(1.0f, grow);
    seq->Insert(1.2f, back);
  }
  // Raised once for each flight and lowered when it completes, so the count holds while several
  // words fly at once.
  ++bonusFlights_;
  eng::Handle<MainController> self(this);
  eng::Handle<GameObject> cloneHandle(clone);
  seq->OnComplete([self, cloneHandle] {
    if (GameObject* c = cloneHandle.get()) eng::Destroy(c);
    if (MainController* m = self.get()) {
      --m->bonusFlights_;
      if (m->extraStar) m->extraStar->SetActive(false);
    }
  });
}

// Tells whether a dialog was really closed; false also when there is no dialog controller.
// OnEscape relies on this to take only one step back at a time.
bool MainController::CloseTopDialog() {
  DialogController* dialogs = DialogController::Instance();
  return dialogs && dialogs->TryCloseCurrentDialog();
}

void MainController::OnEscape() {
  if (CloseTopDialog()) return;
  SceneHelper::GotoHomeScene(true);
}

// --- buttons -------------------------------------------------------------------------------

bool MainController::ClickGuarded() const {
  // A negative time means that no video has been closed yet, so there is nothing to guard against.
  if (AdsStatus::closedVideoTime < 0) return false;
  // Taps just after a video closes are dropped, as they were likely meant for the video. Unscaled
  // time is used, so slowing or pausing the game does not stretch the guard.
  if (eng::Time::unscaledTime() - AdsStatus::closedVideoTime < kClickGuardSeconds) {
    eng::log::Info("ingoring click");
    return true;
  }
  return false;
}

void MainController::OnPauseClicked() {
  if (ClickGuarded()) return;
  if (DialogController* d = DialogController::Instance()) d->ShowDialog(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  UserBehaviorUtil::TrackUserBehavior("game", "pause", true);
}

void MainController::OnHomeClicked() {
  // The sound comes before the guard, so it is heard even for a tap that is then dropped.
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
  if (ClickGuarded()) return;
  SceneHelper::GotoHomeScene(true);
}

void MainController::OnCoinsClicked() {
  if (ClickGuarded()) return;
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::Shop, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, ShopDialogParam::Play());
}

void MainController::OnBonusClicked() {
  // In a development build the button skips to the next chapter and the dialog is not opened.
  if (Game::isDevelopmentBuild) {
    TransitionToNextChapter();
    return;
  }
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::ExtraWordBonus, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  UserBehaviorUtil::TrackUserBehavior("game", "extra_word", true);
}

void MainController::OnFreeHintButtonClick() { FreeHintButton::OnFreeHintButtonClick(); }

void MainController::OnFeedbackClicked() {
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::FeedBackOptionsDialog, DialogShow::OVER_CURRRENT, std::make_shared<DialogBaseParam>("Main"));
}

void MainController::OnImageTitleClicked() {
  if (Daily::IsPlayingDaily()) {
    // The daily's title opens its calendar; another day chosen there is set up behind the blind.
    auto param = std::make_shared<DailyCalendarDialogParam>();
    param->from = "play";
    eng::Handle<MainController> self(this);
    param->onPlay = [self](int day) {
      // The day is started before the blind, so SetGame finds it in Game's state when the blind is
      // closed.
      Daily::StartDay(day, Daily::Today());
      if (MainController* c = self.get()) c->DoTransition();
    };
    if (DialogController* d = DialogController::Instance())
      d->ShowDialog(DialogType::DailyCalendarDialog, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING, param);
    return;
  }
  if (DialogController* d = DialogController::Instance())
    d->ShowDialog(DialogType::ImageDialog, DialogShow::OVER_CURRRENT, std::make_shared<DialogBaseParam>("Main"));
}

// --- presentation scenes -------------------------------------------------------------------

void MainController::SliderSetUp() {
  // Called from Awake and again by each SetGame, so the letters come in a new order every time a
  // picture's level is set up.
  if (answers.empty()) return;
  std::u16string letters = answers[static_cast<std::size_t>(curIndexOfBG) % answers.size()];
  std::random_device rd;
  std::mt19937 gen(rd());
  // A Fisher-Yates shuffle, which makes every order equally likely. For the five letters of egito,
  // i runs from 5 to 2: position 4 swaps with one of 0 to 4, then position 3 with one of 0 to 3,
  // and so on, four swaps in all.
  for (std::size_t i = letters.size(); i > 1; --i) {
    std::uniform_int_distribution<std::size_t> pick(0, i - 1);
    std::swap(letters[i - 1], letters[pick(gen)]);
  }
  choosenText = letters;
  Game::levelState.gameLevel.letters = letters;
}

void MainController::SetAnswers() {
  // All four labels must be wired; with fewer, the old texts and the old right index stay as they
  // are.
  if (countryNames.size() < 4 || correctAnswers.empty()) return;
  const std::string right = correctAnswers[static_cast<std::size_t>(curIndexOfBG) % correctAnswers.size()];
  std::vector<std::string> others = allCountries;
  std::random_device rd;
  std::mt19937 gen(rd());
  std::shuffle(others.begin(), others.end(), gen);
  // The right name goes in first and the loop adds the first three others from the shuffled pool.
  // The second shuffle is needed because the right name would otherwise always be on the first
  // button.
  std::vector<std::string> four{right};
  for (const std::string& c : others)
    if (c != right && four.size() < 4) four.push_back(c);
  std::shuffle(four.begin(), four.end(), gen);
  for (std::size_t i = 0; i < 4; ++i) {
    SetNum(countryNames[i], four[i]);
    // Stored for CountryClicked, which compares the index of the label and not its text.
    if (four[i] == right) correctAnswerIndex = static_cast<int>(i);
  }
}

void MainController::CountryClicked(GameObject* button) {
  if (!button) return;
  GameObject* text = button->Find("Text");
  // Stays -1 when the button's text is none of the four labels. The test for a negative index
  // below refuses such a button even if correctAnswerIndex were -1 as well.
  int index = -1;
  for (std::size_t i = 0; i < countryNames.size(); ++i)
    if (text && countryNames[i] && countryNames[i]->gameObject() == text) index = static_cast<int>(i);
  if (index != correctAnswerIndex || index < 0) {
    eng::log::Error("incorrect answer");
    return;
  }
  eng::log::Info("correct answer");
  StartRoutine([](MainController* self) -> eng::Routine {
    co_await eng::WaitSeconds{0.3f};
    if (Compliment::instance) Compliment::instance->Show(self->ComplimentForPicture());
    // One clip for each picture, rising with the index; past the end of the list the last clip is
    // repeated.
    if (AudioManager* audio = AudioManager::instance(); audio && !audio->scoreCollect.empty())
      audio->PlayClip(audio->scoreCollect[std::min<std::size_t>(static_cast<std::size_t>(curIndexOfBG),
                                                                audio->scoreCollect.size() - 1)]);
    co_await eng::WaitSeconds{1.0f};
    // Here the number of pictures ends the round, while SliderAnswered goes by the number of
    // answers.
    if (curIndexOfBG + 1 < static_cast<int>(self->choosenBG.size())) {
      self->SwipeBG();
    } else {
      if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->clear);
      self->ShowClearDialog();
    }
  }(this));
}

Compliment::ComplimentType MainController::ComplimentForPicture() const {
  // The index becomes the enum value directly, so the first five enumerators follow the order of
  // the pictures. From the sixth picture on, index 5 is held at 4.
  return static_cast<Compliment::ComplimentType>(std::clamp(curIndexOfBG, 0, 4));
}

void MainController::SliderAnswered() {
  if (AudioManager* audio = AudioManager::instance(); audio && !audio->scoreCollect.empty()) {
    const int count = static_cast<int>(audio->scoreCollect.size());
    // Picks a clip by position and stays on the last one: with three clips, index 0 plays the
    // first, while index 2 and index 5 both play the third.
    audio->PlayClip(audio->scoreCollect[static_cast<std::size_t>(std::min(curIndexOfBG + 1, count) - 1)]);
  }
  StartRoutine([](MainController* self) -> eng::Routine {
    co_await eng::WaitSeconds{0.5f};
    if (Compliment::instance) Compliment::instance->Show(self->ComplimentForPicture());
    co_await eng::WaitSeconds{0.5f};
    // With four answers, indexes 0 to 2 lead on to the next picture, and index 3 ends the round
    // with the clear dialog.
    if (curIndexOfBG + 1 < static_cast<int>(answers.size())) {
      self->ChangeBG();
    } else {
      self->ShowClearDialog();
      if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->clear);
    }
  }(this));
}

void MainController::ChangeBG() {
  if (choosenBG.empty()) return;
  // Advanced before the fade starts, so the callbacks below already work with the new index. The
  // remainder keeps it inside choosenBG, which is why they can use it directly.
  curIndexOfBG = (curIndexOfBG + 1) % static_cast<int>(choosenBG.size());
  eng::ui::Image* image = canvasBG ? canvasBG->GetComponent<eng::ui::Image>() : nullptr;
  if (!image) {
    SetGame();
    return;
  }
  auto seq = tw::Sequence::Create();
  // Half a second of rest, half a second out and half a second in: the next level is set up after
  // 1.5 s, and the old one stays on the board until then.
  seq->AppendInterval(0.5f);
  seq->Append(eng::ui::tweens::Fade(image, 0, 0.5f));
  eng::Handle<MainController> self(this);
  // The picture is exchanged between the two fades, when the old one has gone.
  seq->AppendCallback([self] {
    if (MainController* c = self.get()) c->ShowPicture(c->choosenBG[static_cast<std::size_t>(curIndexOfBG)]);
  });
  seq->Append(eng::ui::tweens::Fade(image, 1, 0.5f));
  seq->OnComplete([self] {
    if (MainController* c = self.get()) c->SetGame();
  });
}

// Puts the current picture in the image on view without any movement; SwipeBG handles the change
// from one picture to the next.
void MainController::ShowInShowing() {
  if (!showing || choosenBG.empty()) return;
  const auto& sprite = choosenBG[static_cast<std::size_t>(curIndexOfBG) % choosenBG.size()];
  showing->sprite = sprite;
  showing->aspect = eng::ui::AspectMode::Cover;
  const eng::Vec2 size = eng::ui::RectOf(showing->gameObject())->size();
  eng::log::Info("width " + std::to_string(static_cast<int>(size.x)) + " height " +
                 std::to_string(static_cast<int>(size.y)));
}

void MainController::SwipeBG() {
  if (!showing || !hidden || choosenBG.empty()) return;
  curIndexOfBG = (curIndexOfBG + 1) % static_cast<int>(choosenBG.size());
  // Filled before it moves, so the incoming image already carries the next picture as it slides
  // in.
  hidden->sprite = choosenBG[static_cast<std::size_t>(curIndexOfBG)];
  hidden->aspect = eng::ui::AspectMode::Cover;
  auto seq = tw::Sequence::Create();
  // Both slides run together for half a second: the old picture leaves to the left while the next
  // one arrives at 0.
  seq->Append(tw::LocalMoveX(showing->gameObject(), -1288.3f, 0.5f));
  seq->Join(tw::LocalMoveX(hidden->gameObject(), 0, 0.5f));
  eng::Handle<MainController> self(this);
  seq->OnComplete([self] {
    MainController* c = self.get();
    if (!c) return;
    // After the swap, hidden names the image that has just left and showing the one now in view.
    std::swap(c->showing, c->hidden);
    // 2576.6 is twice 1288.3, so the image that left at -1288.3 lands at +1288.3, ready to come in
    // from the right on the next swipe.
    c->hidden->transform().localPosition.x += 2576.6f;
    // The names change only once the new picture has arrived, together with the index of the right
    // one.
    c->SetAnswers();
  });
}

}  // namespace wf
