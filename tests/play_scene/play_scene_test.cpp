// The real play scene, driven through the wheel and the buttons with pointer events, for what
// crosses the parts of the screen: words judged through the wheel, the shuffle button, hints
// from the hint button (a crossing answer completed, too few diamonds), the level finish with
// its diamond flight, the compliment rhythm over two levels and the light and dark looks.
//
// Most tests play a small fixture level installed as the current level (the real content stays
// loaded for everything else):
//
//     T E N        TEN across, TOE down from its T, NET down from its N;
//     O   E        extra words ONE, EON, NOT, NOTE; wheel letters T O N E.
//     E   T
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/text_utils.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "dialogs/help/language_dialog.h"
#include "engine/ui/graphics.h"
#include "play/animate_text.h"
#include "play/cell.h"
#include "play/compliment.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/text_preview.h"
#include "play/tip_controller.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;

constexpr int kOrdinal = 5;  // past the first levels' tutorial rules

CrossGameLevel FixtureLevel(int ordinal) {
  CrossGameLevel level;
  level.index = ordinal - 1;
  level.letters = u"tone";
  level.answers = {u"ten", u"toe", u"net"};
  level.positions = {{0, 0, 1, 0}, {0, 0, 0, 1}, {2, 0, 0, 1}};
  level.extraWords = {u"one", u"eon", u"not", u"note"};
  level.numX = 3;
  level.numY = 3;
  return level;
}

class PlayScene : public ::testing::Test {
 protected:
  void SetUp() override {
    TipController::ResetHistory();
    ASSERT_TRUE(world_.Start("en", TmpRoot() / ("play_scene_" + std::to_string(::getpid()))));
    Install(kOrdinal);
  }
  void TearDown() override { world_.Stop(); }

  // Makes the fixture the current (and unlocked) level and sets the screen up for it.
  void Install(int ordinal) {
    Game::SetUnlockedLevelOrdinal(ordinal);
    Game::currentLevelOrdinal = ordinal;
    Game::levelState = LevelState(FixtureLevel(ordinal));
    MainController::instance->SetGame();
    ScenePlayer::Frames(3);
    ASSERT_TRUE(LayoutWords::instance->levelShown);
  }

  static GameObject* Named(const std::string& path) {
    for (GameObject* root : eng::SceneManager::AllRoots())
      if (GameObject* g = root->FindInChildren(path)) return g;
    return nullptr;
  }
  static GameObject* HintButton() { return LayoutWords::instance->part->parent(); }
  static int Children(GameObject* go, const std::string& name) {
    int n = 0;
    for (auto& c : go->children())
      if (c->name() == name && !c->IsDestroying()) ++n;
    return n;
  }
  static int LiveRoots() {
    int n = 0;
    for (GameObject* root : eng::SceneManager::AllRoots())
      if (!root->IsDestroying()) ++n;
    return n;
  }
  // The shop's own screen comes with the store; a plain dialog stands in for it.
  static void StandInShop() {
    DialogRegistry::Instance()->Register(DialogType::Shop, [](GameObject* parent) {
      GameObject* root = GameObject::Create("shop", parent);
      eng::ui::RectOf(root)->Stretch();
      root->AddComponent<eng::ui::Canvas>();
      root->AddComponent<Dialog>()->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
      return root;
    });
  }
  static int Balance() { return CurrencyController::GetBalance(); }
  static bool Solved(int i) { return Game::levelState.IsSolved(i); }
  static bool Extra(int i) { return Game::levelState.extraSolved.at(static_cast<std::size_t>(i)); }
  static int Index(char16_t c) { return static_cast<int>(Game::levelState.gameLevel.letters.find(c)); }

  SceneWorld world_;
  ScenePlayer player_{world_};
};

// --- words through the wheel

TEST_F(PlayScene, EachKindOfWordGetsItsAnswerThroughTheWheel) {
  struct Step {
    std::u16string word;  // formed on the wheel, or one/two letters
    const char* tip;      // the tip asked for on this release ("" none)
    eng::Color line;      // the colour the line fades in
  };
  const eng::Color correct = LayoutWords::kCorrectColor, already = LayoutWords::kAlreadyColor,
                   wrong = LayoutWords::kWrongColor;
  const std::vector<Step> steps = {
      {u"ten", "", correct},
      {u"ten", "You already found this word", already},
      {u"one", "", correct},
      {u"one", "You already found this extra word", already},
      {u"nto", "", wrong},
      {u"t", "", wrong},
      {u"t", "", wrong},
      {u"t", "Please swipe the letters", wrong},  // the third one-letter release, after level 3
      {u"to", "", wrong},
      {u"to", "Min_Length_3_Tip", wrong},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(TextUtils::Utf16ToUtf8(s.word));
    const int tipsBefore = TipController::TipCount();
    player_.Swipe(s.word);
    auto* line = LineDrawer::instance->line;
    EXPECT_EQ(line->startColor, s.line);
    if (*s.tip) {
      EXPECT_EQ(TipController::TipCount(), tipsBefore + 1);
      EXPECT_EQ(TipController::LastTip(), s.tip);
    } else {
      EXPECT_EQ(TipController::TipCount(), tipsBefore);
    }
    ScenePlayer::Seconds(1.2f);
  }
  EXPECT_TRUE(Solved(0));
  EXPECT_FALSE(Solved(1));
  EXPECT_TRUE(Extra(0));
  EXPECT_FALSE(Extra(2));
  // The found answer's cells show their letters on the board.
  for (int j = 0; j < 3; ++j) EXPECT_TRUE(LayoutWords::instance->CellAt(0, j)->IsLetterShown());
  EXPECT_FALSE(LayoutWords::instance->CellAt(1, 1)->IsLetterShown());
}

TEST_F(PlayScene, ANewExtraWordFliesFromThePreviewToItsButton) {
  player_.Swipe(u"eon");
  EXPECT_TRUE(Extra(1));
  EXPECT_EQ(MainController::instance->bonusFlightsRunning(), 1);
  ScenePlayer::Seconds(1.5f);
  EXPECT_EQ(MainController::instance->bonusFlightsRunning(), 0);
  // Extra words are paid at the finish, not when found.
  EXPECT_EQ(Balance(), 600);
}

TEST_F(PlayScene, ADragShowsTheLineAndThePreviewAndMovingBackUndoesOneLetter) {
  const std::vector<eng::Vec2> boxes = scenes::PlayBot::BoxScreenPositions(u"not");
  player_.Drag(boxes, false);
  EXPECT_TRUE(Pan::instance->isDragging);
  EXPECT_EQ(TextPreview::instance->actualText, u"not");
  EXPECT_EQ(TextPreview::instance->text->text, "NOT");
  EXPECT_TRUE(TextPreview::instance->content->activeInHierarchy());
  EXPECT_GE(LineDrawer::instance->line->positionCount(), 2);
  // Back onto the O: the T goes.
  player_.Move(boxes[1], 3);
  EXPECT_EQ(TextPreview::instance->actualText, u"no");
  player_.Move(boxes[2], 3);
  player_.Up(boxes[2]);
  EXPECT_TRUE(Extra(2));
  EXPECT_FALSE(Pan::instance->isDragging);
}

TEST_F(PlayScene, TheShuffleButtonBlocksTouchWhileItRunsThenWordsUseTheNewPlaces) {
  const std::vector<eng::Vec2> before = Pan::instance->letterPoses;
  const eng::Vec2 firstBox = player_.BoxScreen(0);
  player_.Tap(Named("shuffle"));
  ASSERT_TRUE(Pan::instance->isShuffling);
  player_.Down(firstBox, 2);
  EXPECT_FALSE(Pan::instance->isDragging);
  player_.Up(firstBox);
  ScenePlayer::Seconds(1.0f);
  ASSERT_FALSE(Pan::instance->isShuffling);
  // The seeded shuffle moves at least one box; the boxes' places are the new ones.
  EXPECT_NE(Pan::instance->letterPoses, before);
  for (std::size_t i = 0; i < Pan::instance->letters.size(); ++i) {
    const eng::Vec3 w = Pan::instance->letters[i]->transform().position();
    EXPECT_NEAR(w.x, Pan::instance->letterPoses[i].x, 0.5f);
    EXPECT_NEAR(w.y, Pan::instance->letterPoses[i].y, 0.5f);
  }
  player_.Swipe(u"toe");
  EXPECT_TRUE(Solved(1));
}

// --- hints

TEST_F(PlayScene, HintsFromTheButtonCompleteACrossingAnswerAndFinishTheLevel) {
  player_.Swipe(u"ten");
  ScenePlayer::Seconds(1.2f);
  player_.Swipe(u"toe");
  ScenePlayer::Seconds(1.2f);
  ASSERT_FALSE(Solved(2));
  // NET shares its N with TEN: two letters are left, two hints finish it.
  for (int i = 0; i < 2; ++i) {
    player_.Tap(HintButton());
    ScenePlayer::Seconds(1.2f);
  }
  EXPECT_TRUE(Solved(2));
  EXPECT_TRUE(LayoutWords::instance->GameFinished);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), kOrdinal + 1);
  for (Cell* c : LayoutWords::instance->Cells()) EXPECT_TRUE(c->IsLetterShown());
}

TEST_F(PlayScene, AHintWithTooFewDiamondsOpensTheShopAndChangesNothing) {
  StandInShop();
  for (int i = 0; i < 20 && Game::GetEffectiveHintCost() == 0; ++i) Game::IncreaseFreeHintsUsed();
  ASSERT_GT(Game::GetEffectiveHintCost(), 0);
  CurrencyController::SetBalance(Game::GetEffectiveHintCost() - 1, true);
  const int balance = Balance();
  const int roots = LiveRoots();
  player_.Tap(HintButton());
  ScenePlayer::Seconds(1.0f);
  EXPECT_EQ(Balance(), balance);
  for (Cell* c : LayoutWords::instance->Cells()) EXPECT_FALSE(c->IsLetterShown());
  // The price label turns red below the price.
  EXPECT_EQ(LayoutWords::instance->hintCostText->color, LayoutWords::red);
  EXPECT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::Shop));
  EXPECT_EQ(LiveRoots(), roots + 1);
}

// The top bar: a tap anywhere on the diamond counter (not only its "+") opens the shop, and the
// home button leads to the home screen.
TEST_F(PlayScene, TheDiamondCounterOpensTheShopAndTheHomeButtonGoesHome) {
  StandInShop();
  GameObject* counter = Named("diamonds");
  ASSERT_NE(counter, nullptr);
  player_.Tap(counter->Find("amount"));
  ScenePlayer::Seconds(0.5f);
  EXPECT_TRUE(DialogController::Instance()->IsDialogShowing(DialogType::Shop)) << "the number opens the shop";
  DialogController::Instance()->CloseCurrentDialog();
  ScenePlayer::Seconds(1.0f);
  ASSERT_FALSE(DialogController::Instance()->IsDialogShowing(DialogType::Shop));
  player_.Tap(Named("home"));
  EXPECT_TRUE(eng::Engine::RunUntil(
      [] {
        eng::Scene* scene = eng::SceneManager::GetActiveScene();
        return scene && scene->name() == SceneHelper::kHome;
      },
      kDt, 60 * 5))
      << "the home button leads home";
}

// --- the finish

TEST_F(PlayScene, TheFinishFliesOneDiamondPerUnpaidExtraWordAndPaysThemOnce) {
  for (const char16_t* w : {u"one", u"eon", u"not"}) {
    player_.Swipe(w);
    ScenePlayer::Seconds(1.2f);
  }
  const int before = Balance();
  player_.Swipe(u"ten");
  ScenePlayer::Seconds(1.2f);
  player_.Swipe(u"toe");
  ScenePlayer::Seconds(1.2f);
  player_.Swipe(u"net");
  ASSERT_TRUE(LayoutWords::instance->GameFinished);
  EXPECT_EQ(Game::GetUnlockedLevelOrdinal(), kOrdinal + 1);

  GameObject* effects = Named("effects");
  ASSERT_NE(effects, nullptr);
  int most = 0;
  for (int f = 0; f < 60 * 6 && !MainController::instance->showNextLandmark; ++f) {
    ScenePlayer::Frames(1);
    most = std::max(most, Children(effects, "flying diamond"));
  }
  EXPECT_EQ(most, 3);
  EXPECT_TRUE(MainController::instance->showNextLandmark) << "the clear dialog was not asked for";
  EXPECT_EQ(Balance(), before + 3);
  EXPECT_EQ(DialogController::Instance()->GetCurrentDialog()->dialogType, DialogType::LevelClear);
  ScenePlayer::Seconds(1.0f);
  EXPECT_EQ(Children(effects, "flying diamond"), 0);
  // The counter came to the new balance; the level's own reward is paid by its dialog, which
  // counts it into the dialog's own counter.
  EXPECT_EQ(MainController::instance->coinGroup->curAmount, before + 3);
  EXPECT_EQ(Balance(), before + 3 + 5);
  // Playing the level again pays nothing more for the same words.
  Install(kOrdinal);
  EXPECT_EQ(Game::levelState.GetUnleashedExtraCount(), 0);
}

TEST_F(PlayScene, ComplimentsComeTwiceInARowThenSkipOneAcrossTwoLevels) {
  // Each copy of a compliment template is counted as it is made.
  std::vector<int> made;
  for (auto& t : Compliment::instance->compliments) {
    t.prefab = [inner = t.prefab, type = static_cast<int>(t.type), &made](GameObject* parent) {
      made.push_back(type);
      return inner(parent);
    };
  }
  std::vector<int> shown;  // per answer: the compliment type shown after it, or -1
  auto play = [&](const std::u16string& word) {
    const std::size_t before = made.size();
    player_.Swipe(word);
    ScenePlayer::Seconds(1.5f);
    ASSERT_LE(made.size(), before + 1);
    shown.push_back(made.size() > before ? made.back() : -1);
  };
  for (const char16_t* w : {u"ten", u"toe", u"net"}) play(w);
  ScenePlayer::Seconds(4.0f);  // the finish
  DialogController::Instance()->GetCurrentDialog()->Close();  // the clear dialog
  Install(kOrdinal + 1);
  for (const char16_t* w : {u"toe", u"net", u"ten"}) play(w);
  // Yes, Great, then the solving answer always gets one (Awesome); on the next level the
  // counter carried over skips the first, then Great and the solving one.
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, -1, 1, 2}));
}

// --- what overlaps

// The graphics of a subtree in the order they are drawn (a parent before its children, the
// children in order), active ones only.
void DrawOrder(GameObject* go, std::vector<eng::ui::Graphic*>& out) {
  if (!go->activeSelf()) return;
  for (eng::ui::Graphic* g : go->GetComponents<eng::ui::Graphic>()) out.push_back(g);
  for (auto& c : go->children()) DrawOrder(c.get(), out);
}

TEST_F(PlayScene, EveryComplimentsSparksAreDrawnBehindItsWords) {
  GameObject* container = Compliment::instance->container->gameObject();
  for (const auto& t : Compliment::instance->compliments) {
    SCOPED_TRACE(static_cast<int>(t.type));
    GameObject* copy = eng::Instantiate(t.prefab, container);
    std::vector<eng::ui::Graphic*> order;
    DrawOrder(copy, order);
    int lastSparks = -1, firstText = static_cast<int>(order.size());
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
      if (dynamic_cast<eng::ui::ParticleBurst*>(order[static_cast<std::size_t>(i)])) lastSparks = i;
      auto* text = dynamic_cast<eng::ui::Text*>(order[static_cast<std::size_t>(i)]);
      // The words (not the star glyphs of the corners).
      if (text && text->font != eng::render::kIconFont) firstText = std::min(firstText, i);
    }
    EXPECT_LT(firstText, static_cast<int>(order.size())) << "no words";
    EXPECT_LT(lastSparks, firstText) << "sparks drawn over the words";
    eng::Destroy(copy);
    ScenePlayer::Frames(1);
  }
}

TEST_F(PlayScene, TheLastAnswersComplimentAndATipEndWithTheirLevel) {
  GameObject* container = Compliment::instance->container->gameObject();
  // The compliments on screen that praise a solved level (the burst and the celebration).
  auto shown = [&] {
    int n = 0;
    for (ComplimentItemBase* c : container->GetComponentsInChildren<ComplimentItemBase>(true))
      if (!c->isDestroyed && c->type >= Compliment::ComplimentType::Awesome) ++n;
    return n;
  };
  player_.Swipe(u"ten");
  ScenePlayer::Seconds(2.5f);
  player_.Swipe(u"toe");
  ScenePlayer::Seconds(2.5f);
  player_.Swipe(u"ten");  // found again: a tip
  player_.Swipe(u"net");  // the last answer: the level's compliment
  for (int i = 0; i < 180 && shown() == 0; ++i) ScenePlayer::Frames(1);
  ASSERT_GE(shown(), 1);
  ASSERT_NE(TipController::instance->tip.get(), nullptr);
  if (Dialog* d = DialogController::Instance()->GetCurrentDialog()) d->Close();
  Install(kOrdinal + 1);  // the next level is laid out while both would still animate
  EXPECT_EQ(shown(), 0);
  EXPECT_EQ(TipController::instance->tip.get(), nullptr);
}

TEST_F(PlayScene, TheHintPriceFitsItsPillBesideTheDiamondOrAloneWhenFree) {
  GameObject* hint = HintButton();
  auto* price = hint->Find("price text")->GetComponent<eng::ui::Text>();
  GameObject* diamond = hint->Find("price diamond");
  auto apart = [](GameObject* a, GameObject* b) {
    const auto ra = eng::ui::RectOf(a)->ScreenRect(), rb = eng::ui::RectOf(b)->ScreenRect();
    return !(ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h && rb.y < ra.y + ra.h);
  };
  auto within = [](GameObject* inner, GameObject* outer) {
    const auto ri = eng::ui::RectOf(inner)->ScreenRect(), ro = eng::ui::RectOf(outer)->ScreenRect();
    return ri.x >= ro.x - 0.5f && ri.x + ri.w <= ro.x + ro.w + 0.5f;
  };
  ASSERT_EQ(Game::GetEffectiveHintCost(), 0);
  ScenePlayer::Frames(2);
  EXPECT_FALSE(diamond->activeSelf()) << "a diamond beside the free hint";
  EXPECT_TRUE(within(price->gameObject(), hint->Find("price")));
  EXPECT_TRUE(price->FitsBox()) << price->text;
  player_.Tap(hint);  // the free hint is used: the price shows
  ScenePlayer::Seconds(1.0f);
  ASSERT_GT(Game::GetEffectiveHintCost(), 0);
  EXPECT_TRUE(diamond->activeSelf());
  EXPECT_TRUE(apart(price->gameObject(), diamond)) << "the price is drawn over the diamond";
  EXPECT_TRUE(within(price->gameObject(), hint->Find("price")));
  EXPECT_TRUE(price->FitsBox()) << price->text;
}

// --- looks

TEST_F(PlayScene, ADarkChapterTurnsTheScreenDarkAndShowsItsLandmark) {
  int ordinal = 0;
  for (int chapter = 1; chapter <= Game::GetTotalChapters() && !ordinal; ++chapter)
    if (Game::GetLandmark(chapter).lighttype() == 2) ordinal = Game::GetLevelOrdinal(chapter, 1);
  ASSERT_GT(ordinal, 0) << "no dark chapter in the content";
  auto* panBg = Named("pan bg")->GetComponent<eng::ui::Image>();
  auto* bgSetter = panBg->GetComponent<BGSetter>();
  const eng::Color lightPan = panBg->color;
  EXPECT_EQ(lightPan, bgSetter->light.color);
  auto* background = Named("background")->GetComponent<eng::ui::Image>();
  const auto lightPicture = background->sprite;
  ASSERT_NE(lightPicture, nullptr);

  Game::SetUnlockedLevelOrdinal(ordinal);
  Game::currentLevelOrdinal = ordinal;
  Game::LoadCurrentLevelState();
  MainController::instance->SetGame();
  ScenePlayer::Frames(3);
  ASSERT_FALSE(Game::IsCurrentLevelLight());
  EXPECT_EQ(panBg->color, bgSetter->dark.color);
  for (Letter* l : Pan::instance->letters) EXPECT_EQ(l->charText->color, eng::Color::White());
  EXPECT_EQ(MainController::instance->levelText->color, eng::Color::White());
  // The landmark of the dark chapter, not the one before.
  ASSERT_NE(background->sprite, nullptr);
  EXPECT_NE(background->sprite, lightPicture);
  // A word's letters show white on the selection as on light levels.
  const std::u16string word = Game::levelState.gameLevel.answers.at(0);
  player_.Swipe(word, false);
  for (int i : Pan::instance->currentIndexes)
    EXPECT_EQ(Pan::instance->letters[static_cast<std::size_t>(i)]->charText->color, eng::Color::White());
  EXPECT_EQ(TextPreview::instance->backgroundImage->color, TextPreview::instance->NormalSelectedDark.color);
}

}  // namespace
}  // namespace wf::scene_test

namespace wf::scene_test {
namespace {

// The game's --demo: the play scene with the bot, going on from level to level by itself.
TEST(PlayDemo, PlaysLevelAfterLevelByItself) {
  SceneWorld world;
  ASSERT_TRUE(world.Start("en", TmpRoot() / ("play_demo_" + std::to_string(::getpid()))));
  scenes::StartDemo();
  ScenePlayer::Frames(3);
  ASSERT_NE(eng::FindObjectOfType<scenes::PlayBot>(), nullptr);
  const bool twoLevels = eng::Engine::RunUntil([] { return Game::currentLevelOrdinal >= 3; }, kDt, 60 * 240);
  EXPECT_TRUE(twoLevels) << "the demo is still on level " << Game::currentLevelOrdinal;
  EXPECT_GE(Game::GetUnlockedLevelOrdinal(), 3);
  EXPECT_FALSE(eng::FindObjectOfType<scenes::PlayBot>()->stuck);
  world.Stop();
}

}  // namespace
}  // namespace wf::scene_test

namespace wf::scene_test {
namespace {

// Layout checks by object name, over every root of the scene.
GameObject* FindAnywhere(const std::string& name) {
  for (GameObject* root : eng::SceneManager::AllRoots())
    if (GameObject* g = root->FindInChildren(name)) return g;
  return nullptr;
}
eng::render::RectF ScreenRectOf(const std::string& name) {
  GameObject* g = FindAnywhere(name);
  EXPECT_NE(g, nullptr) << name;
  return g ? eng::ui::RectOf(g)->ScreenRect() : eng::render::RectF{};
}
void ExpectOnScreen(const std::string& name, int w, int h) {
  const auto r = ScreenRectOf(name);
  EXPECT_GE(r.x, -0.5f) << name;
  EXPECT_GE(r.y, -0.5f) << name;
  EXPECT_LE(r.x + r.w, w + 0.5f) << name;
  EXPECT_LE(r.y + r.h, h + 0.5f) << name;
}
void ExpectApart(const std::string& a, const std::string& b) {
  const auto ra = ScreenRectOf(a), rb = ScreenRectOf(b);
  const bool overlap = ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h && rb.y < ra.y + ra.h;
  EXPECT_FALSE(overlap) << a << " overlaps " << b;
}

// The screen's parts keep apart and on screen, on a 9:16 phone, a taller one and a tablet,
// with the largest wheel (the level of the content with the most letters among the first
// hundred).
TEST(PlaySceneLayout, PartsStayOnScreenAndApartOnEveryShape) {
  struct Shape {
    int w, h;
  };
  for (const Shape shape : {Shape{540, 960}, Shape{540, 1170}, Shape{768, 1024}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    SceneWorld world;
    world.width = shape.w;
    world.height = shape.h;
    ASSERT_TRUE(world.Start("en", TmpRoot() / ("play_layout_" + std::to_string(::getpid()))));
    int widest = 1;
    for (int o = 1; o <= 100 && o <= Game::GetTotalLevelsOrdinal(); ++o)
      if (Game::GetLevelAt(o).letters.size() > Game::GetLevelAt(widest).letters.size()) widest = o;
    Game::SetUnlockedLevelOrdinal(widest);
    Game::currentLevelOrdinal = widest;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(3);

    auto find = FindAnywhere;
    auto rect = ScreenRectOf;
    auto inside = [&](const std::string& name) { ExpectOnScreen(name, shape.w, shape.h); };
    auto apart = ExpectApart;
    for (const char* n : {"pause", "title", "diamonds", "board area", "pan bg", "shuffle", "extra words", "hint",
                          "dictionary", "price"})
      inside(n);
    apart("title", "board area");
    apart("diamonds", "board area");
    apart("board area", "pan bg");
    // A tip stays clear of the board and on screen.
    TipController::ShowTip("You already found this extra word");
    ScenePlayer::Frames(2);
    inside("tip");
    apart("tip", "board area");
    // The preview pill at its widest (the level's longest word) stays between board and wheel.
    GameObject* preview = find("preview");
    const auto rp = eng::ui::RectOf(preview)->ScreenRect();
    const auto rb = rect("board area"), rw = rect("pan bg");
    EXPECT_LE(rb.y + rb.h, rp.y + 0.5f);
    EXPECT_LE(rp.y + rp.h, rw.y + rw.h * 0.02f + 0.5f);
    // Round buttons beside the wheel stay off its circle.
    const float r = rw.w / 2;
    const eng::Vec2 c{rw.x + r, rw.y + r};
    for (const char* n : {"shuffle", "extra words", "hint", "dictionary"}) {
      const auto rbn = rect(n);
      const eng::Vec2 bc{rbn.x + rbn.w / 2, rbn.y + rbn.h / 2};
      EXPECT_GT(eng::Vec2::Distance(bc, c), r + rbn.w / 2 - 2) << n << " covers the wheel";
    }
    // Every cell lies on the board's panel.
    const auto panel = rect("panel");
    for (Cell* cell : LayoutWords::instance->Cells()) {
      const auto rc = eng::ui::RectOf(cell->gameObject())->ScreenRect();
      EXPECT_GE(rc.x, panel.x - 0.5f);
      EXPECT_LE(rc.x + rc.w, panel.x + panel.w + 0.5f);
      EXPECT_GE(rc.y, panel.y - 0.5f);
      EXPECT_LE(rc.y + rc.h, panel.y + panel.h + 0.5f);
    }
    world.Stop();
  }
}

// On a window wider than tall the board stands in a column beside the wheel: a tip stays clear of it too.
TEST(PlaySceneLayout, ATipStaysClearOfTheBoardInLandscape) {
  SceneWorld world;
  world.width = 960;
  world.height = 540;
  ASSERT_TRUE(world.Start("en", TmpRoot() / ("play_landscape_tip_" + std::to_string(::getpid()))));
  TipController::ShowTip("You already found this extra word");
  ScenePlayer::Frames(2);
  auto rect = [](const std::string& name) {
    for (GameObject* root : eng::SceneManager::AllRoots())
      if (GameObject* g = root->FindInChildren(name)) return eng::ui::RectOf(g)->ScreenRect();
    ADD_FAILURE() << "no " << name;
    return eng::render::RectF{};
  };
  const auto tip = rect("tip"), board = rect("board area");
  EXPECT_GE(tip.x, -0.5f);
  EXPECT_LE(tip.x + tip.w, 960.5f);
  EXPECT_GE(tip.y, -0.5f);
  EXPECT_LE(tip.y + tip.h, 540.5f);
  const bool overlap = tip.x < board.x + board.w && board.x < tip.x + tip.w && tip.y < board.y + board.h &&
                       board.y < tip.y + tip.h;
  EXPECT_FALSE(overlap) << "the tip covers the board";
  world.Stop();
}

// A wide window keeps every button of the portrait screen (not the free-hint video, which the
// landscape screen leaves out) and shows the landmark whole beside the board, over its blurred
// copy. Turned back to portrait, the banner keeps its height.
TEST(PlaySceneLayout, LandscapeKeepsEveryButtonAndTheWholeLandmark) {
  struct Shape {
    int w, h;
  };
  for (const Shape shape : {Shape{1920, 1080}, Shape{1024, 768}}) {
    SCOPED_TRACE(std::to_string(shape.w) + "x" + std::to_string(shape.h));
    SceneWorld world;
    world.width = shape.w;
    world.height = shape.h;
    ASSERT_TRUE(world.Start("en", TmpRoot() / ("play_landscape_" + std::to_string(::getpid()))));
    ScenePlayer player(world);
    // A level far enough on for the banner; a word found for the dictionary.
    Game::SetUnlockedLevelOrdinal(21);
    Game::currentLevelOrdinal = 21;
    Game::LoadCurrentLevelState();
    MainController::instance->SetGame();
    ScenePlayer::Frames(3);
    ASSERT_EQ(eng::SceneManager::GetActiveScene()->name(), "Main Landscape");
    player.Swipe(Game::levelState.gameLevel.answers.at(0));
    ScenePlayer::Seconds(1.5f);

    auto find = FindAnywhere;
    auto rect = ScreenRectOf;
    auto shown = [&](const std::string& name, int w, int h) {
      GameObject* g = find(name);
      ASSERT_NE(g, nullptr) << name;
      EXPECT_TRUE(g->activeInHierarchy()) << name << " is hidden";
      ExpectOnScreen(name, w, h);
    };
    auto apart = ExpectApart;
    for (const char* n : {"pause", "home", "title", "diamonds", "board area", "pan bg", "shuffle", "extra words",
                          "feedback", "dictionary", "hint", "price", "picture"})
      shown(n, shape.w, shape.h);
    EXPECT_FALSE(find("free hint")->activeSelf()) << "no free-hint video in landscape";
    apart("picture", "board area");
    apart("board area", "pan bg");
    apart("board area", "shuffle");
    apart("title", "board area");
    // The picture whole (its own shape), the background its small blurred copy.
    auto* picture = find("picture")->GetComponent<eng::ui::Image>();
    ASSERT_NE(picture->sprite, nullptr);
    const auto rp = rect("picture");
    EXPECT_NEAR(rp.w / rp.h, picture->sprite->width() / picture->sprite->height(), 0.01f);
    auto* background = find("background")->GetComponent<eng::ui::Image>();
    ASSERT_NE(background->sprite, nullptr);
    EXPECT_LT(background->sprite->width(), picture->sprite->width() / 4);

    // The banner comes, then the window turns to portrait: the bar is as high as before.
    GameObject* bar = find("BannerBar")->FindInChildren("bar");
    ASSERT_TRUE(eng::Engine::RunUntil([&] { return bar->activeInHierarchy(); }, kDt, 60 * 20)) << "no banner";
    ScenePlayer::Frames(2);
    const float barHeight = eng::ui::RectOf(bar)->ScreenRect().h;
    EXPECT_GT(barHeight, 10);
    world.backend()->SetOutputSize(shape.h, shape.w);
    ASSERT_TRUE(eng::Engine::RunUntil(
        [] {
          eng::Scene* scene = eng::SceneManager::GetActiveScene();
          return scene && scene->name() == "Main" && !ScenesController::Instance()->IsSceneLoading &&
                 LayoutWords::instance && LayoutWords::instance->levelShown;
        },
        kDt, 240));
    ScenePlayer::Frames(3);
    EXPECT_NEAR(eng::ui::RectOf(bar)->ScreenRect().h, barHeight, 1.f);
    const auto banner = eng::ui::RectOf(bar)->ScreenRect();
    for (const char* n : {"pan bg", "price", "hint"}) {
      const auto r = rect(n);
      EXPECT_LE(r.y + r.h, banner.y + 0.5f) << "the banner covers the " << n;
    }
    world.Stop();
  }
}

// In Arabic and Persian the play screen reads from the right: the top bar and the buttons
// around the wheel change sides (and in landscape the columns turn round), and a
// change of language on the screen turns it at once.
TEST(PlaySceneLayout, RightToLeftMirrorsTheBarAndTheButtonsAroundTheWheel) {
  struct Case {
    const char* lang;
    int w, h;
    bool rtl;
  };
  for (const Case c : {Case{"en", 540, 960, false}, Case{"ar", 540, 960, true}, Case{"fa", 540, 960, true},
                       Case{"ar", 960, 540, true}}) {
    SCOPED_TRACE(std::string(c.lang) + " " + std::to_string(c.w) + "x" + std::to_string(c.h));
    SceneWorld world;
    world.width = c.w;
    world.height = c.h;
    ASSERT_TRUE(world.Start(c.lang, TmpRoot() / ("play_rtl_" + std::to_string(::getpid()))));
    ScenePlayer::Frames(3);
    auto centreX = [](const std::string& name) {
      for (GameObject* root : eng::SceneManager::AllRoots())
        if (GameObject* g = root->FindInChildren(name)) {
          const auto r = eng::ui::RectOf(g)->ScreenRect();
          return r.x + r.w / 2;
        }
      ADD_FAILURE() << "no " << name;
      return 0.f;
    };
    auto check = [&](bool rtl) {
      // Sides: -1 left of the line, 1 right of it; what is on the left for left to right.
      auto side = [](float x, float line) { return x < line ? -1 : 1; };
      const int start = rtl ? 1 : -1;
      const float middle = static_cast<float>(c.w) / 2, wheel = centreX("pan bg");
      EXPECT_EQ(side(centreX("pause"), middle), start);
      EXPECT_EQ(side(centreX("home"), middle), start);
      EXPECT_EQ(side(centreX("diamonds"), middle), -start);
      for (const char* n : {"shuffle", "extra words", "feedback"}) EXPECT_EQ(side(centreX(n), wheel), start) << n;
      for (const char* n : {"hint", "dictionary"}) EXPECT_EQ(side(centreX(n), wheel), -start) << n;
      if (c.w > c.h) {
        // The columns in reading order: the picture, the board, the wheel.
        const float picture = centreX("picture column"), board = centreX("board area");
        EXPECT_EQ(side(picture, board), start) << "the picture beside the board";
        EXPECT_EQ(side(board, wheel), start) << "the board before the wheel";
      }
    };
    check(c.rtl);
    if (!c.rtl) {
      // A change of language on the play screen turns it.
      ASSERT_TRUE(ChangeGameLanguage("ar"));
      ScenePlayer::Frames(3);
      check(true);
      ASSERT_TRUE(ChangeGameLanguage("en"));
      ScenePlayer::Frames(3);
      check(false);
    }
    world.Stop();
  }
}

}  // namespace
}  // namespace wf::scene_test
