// The letter wheel driven like a player: presses, drags and releases at the boxes' screen
// positions, frames stepped by the test.
#include <cmath>
#include <string>
#include <vector>

#include "content/game_data.h"
#include "content/text_utils.h"
#include "play/animate_text.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/core/log.h"
#include "engine/render/rtl.h"
#include "engine/services/sound.h"
#include "play/flight_paths.h"
#include "tests/content/content_env.h"
#include "tests/play_wheel/wheel_fixture.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using wf::Pan;
using wf_wheel_test::MakeLevel;
using wf_wheel_test::WheelTest;

std::string Utf8(const std::u16string& s) { return wf::TextUtils::Utf16ToUtf8(s); }

// A point `d` canvas units from box i, straight out from the wheel's centre (so box i stays
// the nearest one).
Vec2 Outward(const Pan& pan, int i, float d) {
  const Vec2 centre = pan.centerPoint->transform().position().xy();
  const Vec2 box = pan.letterPoses.at(static_cast<std::size_t>(i));
  const Vec2 dir = (box - centre) / (box - centre).Length();
  return box + dir * d;
}

// ---- building the wheel

struct GeometryCase {
  int n;
  int box;
  float radiusCap;
  float radius2;
  float radiusBig;
};

TEST(PanGeometry, BoxSizeRadiusAndSelectionRadiiFollowTheLetterCount) {
  const GeometryCase cases[] = {
      {2, 160, 250, 113.14f, 148.49f}, {3, 160, 250, 113.14f, 148.49f}, {4, 160, 260, 113.14f, 148.49f},
      {5, 140, 270, 98.99f, 134.35f},  {6, 140, 280, 79.20f, 134.35f},  {7, 125, 280, 61.38f, 123.74f},
      {8, 125, 280, 52.61f, 123.74f},  {9, 125, 280, 43.84f, 123.74f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("n = " + std::to_string(c.n));
    const Pan::Geometry g = Pan::ComputeGeometry(c.n, 1000, 1000);
    EXPECT_EQ(g.boxSize, c.box);
    EXPECT_EQ(g.half, c.box / 2);
    EXPECT_FLOAT_EQ(g.radius, c.radiusCap);
    EXPECT_NEAR(g.radius2, c.radius2, 0.01f);
    EXPECT_NEAR(g.radiusBig, c.radiusBig, 0.01f);
  }
  // The room above and to the side caps the radius (minus half a box).
  EXPECT_FLOAT_EQ(Pan::ComputeGeometry(7, 300, 1000).radius, 300 - 62);
  EXPECT_FLOAT_EQ(Pan::ComputeGeometry(7, 1000, -1).radius, -1 - 62);  // caller passes |x|
  EXPECT_FLOAT_EQ(Pan::ComputeGeometry(4, 1000, 320).radius, 320 - 80);
}

TEST_F(WheelTest, BoxesSitOnTheCircleFromTheTopCounterClockwise) {
  Build(/*roomAbove=*/330, /*roomSide=*/420);
  Load(MakeLevel(u"abcde", {u"bead", u"cab"}));
  ASSERT_EQ(pan_->letters.size(), 5u);
  const float R = 330 - 70;  // the room above is the tightest limit
  const Vec2 centre = pan_->centerPoint->transform().position().xy();
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const float theta = eng::kPi / 2 + static_cast<float>(i) * 2 * eng::kPi / 5;
    const Vec2 expected = centre + Vec2{R * std::cos(theta), R * std::sin(theta)};
    EXPECT_NEAR(pan_->letterPoses[static_cast<std::size_t>(i)].x, expected.x, 0.01f);
    EXPECT_NEAR(pan_->letterPoses[static_cast<std::size_t>(i)].y, expected.y, 0.01f);
    EXPECT_EQ(pan_->letters[static_cast<std::size_t>(i)]->value, u"abcde"[i]);
    EXPECT_EQ(eng::ui::RectOf(pan_->letters[static_cast<std::size_t>(i)]->gameObject())->size(), Vec2(140, 140));
    EXPECT_EQ(pan_->letters[static_cast<std::size_t>(i)]->charText->text, std::string(1, "ABCDE"[i]));
    EXPECT_FALSE(pan_->letters[static_cast<std::size_t>(i)]->what->gameObject()->activeSelf());
  }
  // Box 1 is to the left of box 0: counter-clockwise.
  EXPECT_LT(pan_->letterPoses[1].x, pan_->letterPoses[0].x);
  EXPECT_NEAR(eng::ui::RectOf(pan_->gameObject()->Find("pan bg"))->size().x, 1.2f * 140 + 2 * R, 0.01f);
  EXPECT_NEAR(Pan::RADIUSBIG, 134.35f, 0.01f);
  EXPECT_NEAR(Pan::RADIUS2, 98.99f, 0.01f);
  // The burst of a finished level.
  pan_->letters[2]->Explode();
  EXPECT_TRUE(pan_->letters[2]->explodeSystem->gameObject()->activeSelf());
  EXPECT_TRUE(pan_->letters[2]->explodeSystem->isPlaying());

  // A new level replaces every box; a level without letters has none.
  Load(MakeLevel(u"xyz", {u"xyz"}));
  Frame();
  EXPECT_EQ(pan_->letters.size(), 3u);
  EXPECT_EQ(pan_->centerPoint->gameObject()->GetComponentsInChildren<wf::Letter>().size(), 3u);
  Load(MakeLevel(u"", {u"xyz"}));
  Frame();
  EXPECT_TRUE(pan_->letters.empty());
  EXPECT_EQ(pan_->GetNearestPosition({0, 0, 0}), -1);
  Down({0, -200});
  EXPECT_FALSE(pan_->isDragging);
}

// ---- selecting

TEST_F(WheelTest, DraggingSelectsInOrderAndMovingBackUndoesOneLetter) {
  Build();
  Load(MakeLevel(u"abcd", {u"abc", u"bad"}));
  const int played0 = eng::Sound::EffectsPlayed();
  Down(BoxWorld(0));
  ASSERT_TRUE(pan_->isDragging);
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_1");
  MoveTo(BoxWorld(1));
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_2");
  MoveTo(BoxWorld(2));
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_3");
  EXPECT_EQ(eng::Sound::EffectsPlayed(), played0 + 3);
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(Utf8(preview_->actualText), "abc");
  EXPECT_EQ(preview_->text->text, "ABC");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(pan_->letters[static_cast<std::size_t>(i)]->isSelected, i < 3) << i;
  EXPECT_TRUE(pan_->letters[0]->circle->gameObject()->activeSelf());
  EXPECT_EQ(pan_->letters[0]->charText->color, eng::Color::White());
  EXPECT_EQ(pan_->letters[3]->charText->color, eng::Color::Black());

  // Onto the first letter while three are selected: nothing changes.
  MoveTo(BoxWorld(0));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0, 1, 2}));
  // Back onto the second-to-last letter removes the last one, with the cancel sound.
  MoveTo(BoxWorld(2));
  MoveTo(BoxWorld(1));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0, 1}));
  EXPECT_EQ(eng::Sound::LastEffect(), "cancel");
  EXPECT_FALSE(pan_->letters[2]->isSelected);
  EXPECT_EQ(Utf8(preview_->actualText), "ab");
  MoveTo(BoxWorld(0));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  // One letter never undoes itself; staying on it keeps it.
  MoveTo(BoxWorld(0));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  // A letter undone may be taken again.
  MoveTo(BoxWorld(3));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0, 3}));
  EXPECT_EQ(eng::Sound::LastEffect(), "connect_2");
}

TEST_F(WheelTest, FirstLetterNeedsTheBigRadiusLaterLettersTheSmallOne) {
  Build();
  Load(MakeLevel(u"abcdefg", {u"bad", u"face"}));  // 7 letters: RADIUS2 61.38, RADIUSBIG 123.74
  ASSERT_NEAR(Pan::RADIUSBIG, 123.74f, 0.01f);
  ASSERT_NEAR(Pan::RADIUS2, 61.38f, 0.01f);

  // A press too far from every box starts nothing.
  Down(Outward(*pan_, 0, 128));
  EXPECT_FALSE(pan_->isDragging);
  Up(Outward(*pan_, 0, 128));
  // Within the big radius: the drag starts and the next frame takes the letter.
  Down(Outward(*pan_, 0, 118));
  ASSERT_TRUE(pan_->isDragging);
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  // The second letter needs the small radius: 66 units off is not enough, 56 is.
  MoveTo(Outward(*pan_, 1, 66));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  MoveTo(Outward(*pan_, 1, 56));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0, 1}));
  Up(Outward(*pan_, 1, 56));
}

TEST_F(WheelTest, APressOnlyCountsOnTheWheelsTaggedObjects) {
  Build();
  Load(MakeLevel(u"abc", {u"abc", u"cab"}));
  Swipe({0, 1});
  Down(BoxWorld(0));
  MoveTo(BoxWorld(1));
  ASSERT_EQ(pan_->currentIndexes.size(), 2u);
  eng::log::Capture log;
  // A second finger off the wheel: the press goes elsewhere and the selection stays.
  const Vec2 off = ScreenOf({0, 850});
  Push(eng::input::Event::Down(off.x, off.y, 1));
  Frame();
  Push(eng::input::Event::Up(off.x, off.y, 1));
  Frame();
  EXPECT_FALSE(log.Contains("Tag is"));
  EXPECT_TRUE(pan_->isDragging);
  EXPECT_EQ(pan_->currentIndexes.size(), 2u);
  Up(BoxWorld(1));
  // On the wheel's background but far from every box: logged, reset, no drag.
  Down({460, -900});
  EXPECT_TRUE(log.Contains("Tag is Pan"));
  EXPECT_FALSE(pan_->isDragging);
  EXPECT_TRUE(pan_->currentIndexes.empty());
  EXPECT_TRUE(lineRenderer_->positions.empty());
  Down(BoxWorld(2));
  EXPECT_TRUE(log.Contains("Tag is Letter"));  // the letter's text does not take the press
  EXPECT_TRUE(pan_->isDragging);
  Up(BoxWorld(2));
  // On the round background, beside a box: a press on the wheel, within reach of the box.
  const Vec2 beside = Outward(*pan_, 0, -100);
  ASSERT_EQ(eng::ui::Ui::RaycastTop(ScreenOf(beside))->name(), "pan bg");
  log.Clear();
  Down(beside);
  EXPECT_TRUE(log.Contains("Tag is Pan"));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  Up(beside);
  // Every press logs its tag, at debug level (not shown at the normal level).
  EXPECT_TRUE(log.Contains("debug: Tag is Pan")) << log.Text();
  EXPECT_FALSE(log.Contains("info: Tag is")) << log.Text();
}

TEST_F(WheelTest, DuplicateLettersAreSeparateBoxesEachUsedOnce) {
  Build();
  Load(MakeLevel(u"noon", {u"noon", u"on"}));
  Down(BoxWorld(0));
  MoveTo(BoxWorld(1));
  MoveTo(BoxWorld(2));
  MoveTo(BoxWorld(3));
  EXPECT_EQ(Utf8(preview_->actualText), "noon");
  Up(BoxWorld(3));
  EXPECT_TRUE(wf::Game::levelState.IsSolved(0));

  auto boxes = [&](const std::u16string& word) {
    std::vector<int> out;
    for (wf::Letter* l : pan_->GetLetterBoxesWithWord(word))
      out.push_back(static_cast<int>(std::find(pan_->letters.begin(), pan_->letters.end(), l) - pan_->letters.begin()));
    return out;
  };
  EXPECT_EQ(boxes(u"noon"), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(boxes(u"on"), (std::vector<int>{1, 0}));
  EXPECT_EQ(boxes(u"ono"), (std::vector<int>{1, 0, 2}));
  EXPECT_EQ(boxes(u"ooox"), (std::vector<int>{1, 2}));  // no third o, no x
  EXPECT_TRUE(boxes(u"").empty());
}

TEST_F(WheelTest, TouchAndDragStepsWaitWhileADialogShows) {
  Build();
  eng::GameObject* dialogs = eng::GameObject::Create("dialogs");
  auto* registry = dialogs->AddComponent<wf::DialogRegistry>();
  auto* controller = dialogs->AddComponent<wf::DialogController>();
  // A dialog without a panel: presses still reach the wheel, which must hold back by itself.
  registry->Register(wf::DialogType::Pause, [](eng::GameObject* parent) {
    eng::GameObject* root = eng::GameObject::Create("pause", parent);
    root->AddComponent<eng::ui::Canvas>();
    auto* dialog = root->AddComponent<wf::Dialog>();
    dialog->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    return root;
  });
  // As the play screen's controller links the wheel to the dialog stack.
  pan_->links.isDialogShowing = [controller] { return controller->IsDialogShowing(); };
  Load(MakeLevel(u"abcd", {u"abc", u"bad"}));
  Down(BoxWorld(0));
  ASSERT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
  controller->ShowDialog(wf::DialogType::Pause, wf::DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  Frame();
  ASSERT_TRUE(controller->IsDialogShowing());
  MoveTo(BoxWorld(1));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));  // the drag does not grow
  Up(BoxWorld(1));
  Down(BoxWorld(2));
  EXPECT_FALSE(pan_->isDragging);  // and no new one starts
  Up(BoxWorld(2));
  controller->CloseCurrentDialog();
  Frame(30);
  ASSERT_FALSE(controller->IsDialogShowing());
  Down(BoxWorld(2));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{2}));
  Up(BoxWorld(2));
}

// ---- the line

TEST_F(WheelTest, TheLineReachesTheFingerExceptNearTheLastOfSeveralLetters) {
  Build();
  Load(MakeLevel(u"abcd", {u"abc", u"bad"}));
  const float r2 = Pan::RADIUS2;  // 113.14 for four letters
  Down(BoxWorld(0));
  // One letter: the line always runs to the finger, even right next to the box.
  MoveTo(BoxWorld(0) + Vec2{10, -20});
  std::vector<Vec3> pts = pan_->BuildPoints();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_NEAR(pts[1].x, BoxWorld(0).x + 10, 0.5f);
  EXPECT_NEAR(pts[1].y, BoxWorld(0).y - 20, 0.5f);
  ASSERT_FALSE(lineRenderer_->positions.empty());
  EXPECT_NEAR(lineRenderer_->positions.back().x, pts.back().x, 0.5f);
  EXPECT_NEAR(lineRenderer_->positions.back().y, pts.back().y, 0.5f);

  MoveTo(BoxWorld(1));
  // Two letters with the finger on the last one: the line ends at its centre.
  pts = pan_->BuildPoints();
  ASSERT_EQ(pts.size(), 2u);
  EXPECT_NEAR(pts[1].x, BoxWorld(1).x, 0.01f);
  EXPECT_EQ(pan_->GetNearestPosition(Vec3(BoxWorld(1))), 1);
  // The drawn line is the smoothed polyline: 8 samples per padded point, ending on the box.
  EXPECT_EQ(lineRenderer_->positions.size(), 8u * 4u);
  EXPECT_NEAR(lineRenderer_->positions.back().x, BoxWorld(1).x, 0.01f);
  EXPECT_NEAR(lineRenderer_->positions.back().y, BoxWorld(1).y, 0.01f);
  EXPECT_EQ(lineRenderer_->startColor, line_->originalColor);

  // Just inside / outside RADIUS2 from the last box, towards the centre (no box there).
  const Vec2 centre = pan_->centerPoint->transform().position().xy();
  const Vec2 dir = (centre - BoxWorld(1)) / (centre - BoxWorld(1)).Length();
  MoveTo(BoxWorld(1) + dir * (r2 - 4));
  EXPECT_EQ(pan_->BuildPoints().size(), 2u);
  MoveTo(BoxWorld(1) + dir * (r2 + 4));
  pts = pan_->BuildPoints();
  ASSERT_EQ(pts.size(), 3u);
  EXPECT_NEAR(pts[2].x, (BoxWorld(1) + dir * (r2 + 4)).x, 0.5f);
  Up(BoxWorld(1));
  EXPECT_TRUE(pan_->BuildPoints().empty());
}

TEST_F(WheelTest, LineShowsTheResultColourAndFadesOutInHalfASecond) {
  Build();
  Load(MakeLevel(u"abc", {u"abc"}));
  line_->Begin();
  line_->Draw({{0, 0, 0}, {100, 0, 0}});
  const eng::Color green{0, 1, 0, 1};
  line_->End(green);
  EXPECT_EQ(lineRenderer_->startColor, green);
  EXPECT_EQ(lineRenderer_->endColor, green);
  Frame(12);  // 0.2 s
  EXPECT_TRUE(line_->IsFading());
  EXPECT_NEAR(lineRenderer_->color.a, 1 - 2 * 12.f / 60, 0.05f);
  EXPECT_EQ(lineRenderer_->positions.size(), 2u);
  Frame(20);  // past 0.5 s
  EXPECT_FALSE(line_->IsFading());
  EXPECT_TRUE(lineRenderer_->positions.empty());

  // Begin stops a running fade and restores the drag colour and an opaque tint.
  line_->Draw({{0, 0, 0}, {100, 0, 0}});
  line_->End(green);
  Frame(3);
  line_->Begin();
  EXPECT_FALSE(line_->IsFading());
  EXPECT_EQ(lineRenderer_->startColor, line_->originalColor);
  EXPECT_EQ(lineRenderer_->color, eng::Color::White());
  line_->Draw({{0, 0, 0}, {100, 0, 0}});
  Frame(40);
  EXPECT_EQ(lineRenderer_->positions.size(), 2u);  // nothing fades it any more
}

// ---- releasing

TEST_F(WheelTest, ReleaseSubmitsTheFormedWordOnlyWhenThereIsOne) {
  Build();
  Load(MakeLevel(u"abc", {u"abc", u"cab"}));
  // A press and release in the same frame: the drag started but no letter was taken.
  const eng::Vec2 s = ScreenOf(BoxWorld(0));
  Push(eng::input::Event::Down(s.x, s.y));
  Push(eng::input::Event::Up(s.x, s.y));
  board_->currentTime = -1;
  Frame();
  EXPECT_FALSE(pan_->isDragging);
  EXPECT_EQ(board_->cntOneLetterDetected, 0);
  EXPECT_GE(board_->currentTime, 0);  // the board heard the end of the operation
  EXPECT_TRUE(lineRenderer_->positions.empty());

  // One letter: a one-letter word goes to the board.
  Swipe({1});
  EXPECT_EQ(board_->cntOneLetterDetected, 1);
  EXPECT_FALSE(pan_->isDragging);
  EXPECT_TRUE(pan_->currentIndexes.empty());

  // An answer: it is found on the board; the selection is emptied.
  Swipe({2, 0, 1});
  EXPECT_TRUE(wf::Game::levelState.IsSolved(1));
  EXPECT_FALSE(wf::Game::levelState.IsSolved(0));
  EXPECT_FALSE(pan_->letters[0]->isSelected);
  Swipe({0, 1, 2});
  EXPECT_TRUE(wf::Game::levelState.IsSolved());

  // Once the level is solved, a drag no longer grows.
  Down(BoxWorld(0));
  Frame();
  EXPECT_TRUE(pan_->currentIndexes.empty());
  Up(BoxWorld(0));
}

// ---- shuffling

TEST_F(WheelTest, ShuffleBlocksTouchAndMovesTheBoxesToAPermutation) {
  Build();
  Load(MakeLevel(u"abcdef", {u"bad", u"face", u"cab"}));
  const std::vector<Vec2> before = pan_->letterPoses;
  const std::vector<Vec2> anchoredBefore = pan_->lettersAnchoredPositions;
  const int played = eng::Sound::EffectsPlayed();
  pan_->ShuffleTouched();
  EXPECT_TRUE(pan_->isShuffling);
  EXPECT_EQ(eng::Sound::LastEffect(), "whoosh");
  pan_->ShuffleTouched();  // ignored while one runs
  EXPECT_EQ(eng::Sound::EffectsPlayed(), played + 1);

  Frame(6);
  Down(before[0]);  // ignored: no drag
  EXPECT_FALSE(pan_->isDragging);
  Up(before[0]);
  Frame(24);  // 0.5 s: collapsed, expanding
  EXPECT_TRUE(pan_->isShuffling);
  Frame(30);
  ASSERT_FALSE(pan_->isShuffling);
  EXPECT_NEAR(shuffleIcon_->transform().localEulerAngles.z, -360, 0.01f);

  // The same set of places, in a new order (the seed is fixed), letters kept.
  std::vector<Vec2> after = pan_->letterPoses;
  bool moved = false;
  for (std::size_t i = 0; i < after.size(); ++i) {
    moved = moved || !(std::fabs(after[i].x - before[i].x) < 0.01f && std::fabs(after[i].y - before[i].y) < 0.01f);
    bool found = false;
    for (const Vec2& b : before) found = found || (std::fabs(after[i].x - b.x) < 0.01f && std::fabs(after[i].y - b.y) < 0.01f);
    EXPECT_TRUE(found) << i;
    EXPECT_EQ(pan_->letters[i]->value, u"abcdef"[i]);
    EXPECT_NEAR(pan_->letters[i]->transform().localEulerAngles.z, 0, 0.01f);
    const Vec2 anchored = eng::ui::RectOf(pan_->letters[i]->gameObject())->anchoredPosition();
    EXPECT_NEAR(anchored.x, pan_->lettersAnchoredPositions[i].x, 0.01f);
    EXPECT_NEAR(anchored.y, pan_->lettersAnchoredPositions[i].y, 0.01f);
  }
  EXPECT_TRUE(moved);
  EXPECT_NE(pan_->lettersAnchoredPositions, anchoredBefore);

  // The new places are the ones the drag uses: pressing where box 2 now is takes box 2.
  int where = -1;
  for (std::size_t i = 0; i < before.size(); ++i)
    if (std::fabs(before[i].x - after[2].x) < 0.01f && std::fabs(before[i].y - after[2].y) < 0.01f) where = static_cast<int>(i);
  ASSERT_GE(where, 0);
  Down(after[2]);
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{2}));
  EXPECT_EQ(Utf8(preview_->actualText), "c");
  Up(after[2]);
}

TEST_F(WheelTest, LoadingALevelDuringAShuffleLeavesTheWheelUsable) {
  Build();
  Load(MakeLevel(u"abcd", {u"abc", u"bad"}));
  pan_->ShuffleTouched();
  Frame(10);
  Load(MakeLevel(u"xyz", {u"xyz"}));
  Frame(60);
  EXPECT_FALSE(pan_->isShuffling);
  Down(BoxWorld(0));
  EXPECT_EQ(pan_->currentIndexes, (std::vector<int>{0}));
}

// ---- the preview

struct PreviewCase {
  const char* lang;
  std::u16string formed;
  std::string shown;  // "" : the right-to-left display form of the word
};

TEST_F(WheelTest, PreviewShowsTheCultureUpperCaseOrTheRightToLeftForm) {
  Build();
  const PreviewCase cases[] = {
      {"en", u"cat", "CAT"},
      {"tr", u"kiş", "KİŞ"},
      {"ru", u"кот", "КОТ"},
      {"es", u"año", "AÑO"},
      {"ar", u"كتب", ""},
      {"fa", u"کتاب", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lang);
    wf::LanguageUtils::SetSelectedLanguage(c.lang);
    preview_->word = c.formed;
    std::vector<int> all;
    for (std::size_t i = 0; i < c.formed.size(); ++i) all.push_back(static_cast<int>(i));
    preview_->SetIndexes(all);
    EXPECT_EQ(preview_->actualText, c.formed);
    if (c.shown.empty()) {
      const std::string display = eng::render::ShapeForDisplay(Utf8(c.formed));
      EXPECT_NE(display, Utf8(c.formed));
      EXPECT_EQ(preview_->text->text, display);
    } else {
      EXPECT_EQ(preview_->text->text, c.shown);
    }
    EXPECT_GT(preview_->text->preferredWidth(), 20);
    EXPECT_NEAR(preview_->backgroundRT->size().x, preview_->text->preferredWidth() + 140, 0.5f);
    EXPECT_NEAR(preview_->backgroundRT->size().y, 100, 0.01f);  // height kept
    preview_->SetIndexes({});
    EXPECT_TRUE(preview_->actualText.empty());
    EXPECT_NEAR(preview_->backgroundRT->size().x, 0, 0.01f);
  }
  // Indexes pick letters of the level's word in selection order.
  wf::LanguageUtils::SetSelectedLanguage("en");
  preview_->word = u"abcd";
  preview_->SetIndexes({3, 0, 1});
  EXPECT_EQ(Utf8(preview_->actualText), "dab");
}

TEST_F(WheelTest, PreviewFlashesAResultThenHidesItself) {
  Build();
  Load(MakeLevel(u"abc", {u"abc"}));
  EXPECT_FALSE(preview_->content->activeSelf());
  preview_->SetNormalSprite();
  EXPECT_TRUE(preview_->content->activeSelf());
  EXPECT_EQ(preview_->backgroundImage->color, preview_->NormalSelected.color);

  preview_->SetSpriteWithAnimation(wf::PreviewKind::Correct);
  EXPECT_EQ(preview_->backgroundImage->color, preview_->CorrectSelected.color);
  Frame(27);  // 0.45 s: still fully shown
  EXPECT_TRUE(preview_->content->activeSelf());
  EXPECT_FLOAT_EQ(preview_->canvasGroup->alpha, 1);
  Frame(18);  // 0.75 s: fading
  EXPECT_LT(preview_->canvasGroup->alpha, 0.9f);
  EXPECT_GT(preview_->canvasGroup->alpha, 0.f);
  Frame(20);  // past 1 s: hidden, opacity restored for the next word
  EXPECT_FALSE(preview_->content->activeSelf());
  EXPECT_FLOAT_EQ(preview_->canvasGroup->alpha, 1);

  // A new drag during the flash takes the preview back at once.
  preview_->SetSpriteWithAnimation(wf::PreviewKind::Wrong);
  EXPECT_EQ(preview_->backgroundImage->color, preview_->WrongSelected.color);
  Frame(40);
  Down(BoxWorld(0));
  EXPECT_TRUE(preview_->content->activeSelf());
  EXPECT_FLOAT_EQ(preview_->canvasGroup->alpha, 1);
  EXPECT_EQ(preview_->backgroundImage->color, preview_->NormalSelected.color);
  Frame(60);
  EXPECT_TRUE(preview_->content->activeSelf());
  Up(BoxWorld(0));

  preview_->FadeOut();
  Frame(15);  // 0.25 s
  EXPECT_TRUE(preview_->content->activeSelf());
  Frame(20);
  EXPECT_FALSE(preview_->content->activeSelf());
  preview_->SetNormalSprite();
  preview_->DeActive();
  EXPECT_FALSE(preview_->content->activeSelf());
  EXPECT_FLOAT_EQ(preview_->canvasGroup->alpha, 1);
}

// Content of one country with a light and a dark landmark of one level each.
void UseLightAndDarkContent() { ASSERT_TRUE(wf::Game::UseGameData(wf::testing::MakeContent({{1, 1}}, 2))); }

TEST_F(WheelTest, DarkLevelsUseWhiteLettersAndTheDarkBackgrounds) {
  UseLightAndDarkContent();
  Build();
  auto* coins = eng::GameObject::Create("coins", canvasObject_)->AddComponent<wf::CoinGroup>();
  auto* coinLabel = coins->gameObject()->AddComponent<eng::ui::Text>();
  for (int ordinal : {1, 2}) {
    SCOPED_TRACE(ordinal);
    const bool dark = ordinal == 2;
    wf::Game::currentLevelOrdinal = ordinal;
    ASSERT_EQ(wf::Game::IsCurrentLevelLight(), !dark);
    Load(MakeLevel(u"abc", {u"abc"}));
    const eng::Color letterColour = dark ? eng::Color::White() : eng::Color::Black();
    EXPECT_EQ(pan_->letters[1]->originalColor, letterColour);
    EXPECT_EQ(pan_->letters[1]->charText->color, letterColour);
    Down(BoxWorld(1));
    EXPECT_EQ(preview_->backgroundImage->color,
              (dark ? preview_->NormalSelectedDark : preview_->NormalSelected).color);
    EXPECT_EQ(pan_->letters[1]->charText->color, eng::Color::White());  // selected
    Up(BoxWorld(1));
    EXPECT_EQ(pan_->letters[1]->charText->color, letterColour);
    preview_->SetSpriteWithAnimation(wf::PreviewKind::Wrong);
    EXPECT_EQ(preview_->backgroundImage->color, (dark ? preview_->WrongSelectedDark : preview_->WrongSelected).color);
    preview_->SetSpriteWithAnimation(wf::PreviewKind::Correct);
    EXPECT_EQ(preview_->backgroundImage->color,
              (dark ? preview_->CorrectSelectedDark : preview_->CorrectSelected).color);
    // The counter: red below the hint price whatever the look, else white on dark levels.
    coins->Init(99);
    EXPECT_EQ(coinLabel->color, wf::CoinGroup::red);
    coins->Init(100);
    EXPECT_EQ(coinLabel->color, dark ? eng::Color::White() : wf::CoinGroup::normal);
  }
  coins->isDynamic = false;
  coins->Init(500);
  EXPECT_EQ(coinLabel->color, wf::CoinGroup::normal);
  wf::Game::gameData().Clear();
  wf::Game::hasGameData = false;
}

}  // namespace
