/*
 * Runs the tutorial guides, above all the one in which a hand swipes an unsolved word on the
 * letter wheel. GuideController hooks itself into the board, picks the word and passes it to the
 * matching guides in a context. SwipeToFormAWord then cycles through a start delay, a pass driven
 * by Update and an end delay, using PathCalculator for the position over time. One scheduled task
 * at a time moves it between these phases, and generation counters make outdated timer callbacks
 * do nothing. Done ends a guide and records it in the preferences.
 */
#include "play/guide.h"

#include <algorithm>
#include <cmath>

#include "content/catalogue.h"
#include "content/level_state.h"
#include "core/timer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "play/flight_paths.h"
#include "play/layout_words.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/pan.h"
#include "play/text_preview.h"

namespace wf {

using eng::Vec3;

// ---------------------------------------------------------------------------------------
// PathCalculator

void PathCalculator::Reset(float s, std::vector<Vec3> points) {
  // A speed of zero or less becomes 1, since the times below divide by it.
  speed = s > 0 ? s : 1;
  positions = std::move(points);
  positionCount = static_cast<int>(positions.size());
  pathLengths.assign(positions.size(), 0.f);
  costTime.assign(positions.size(), 0.f);
  // Both lists are running totals from the first point: legs of 100 and 200 at speed 100 give
  // costTime 0, 1, 3.
  for (size_t i = 1; i < positions.size(); ++i) {
    const Vec3 d = positions[i] - positions[i - 1];
    pathLengths[i] = pathLengths[i - 1] + std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    costTime[i] = pathLengths[i] / speed;
  }
  duration = costTime.empty() ? 0 : costTime.back();
}

// Returns the part of the line drawn by the given time: the points passed so far, then the current
// position. With costTime 0, 1, 3 and time 2, the result is point 0, point 1 and the middle of the
// second leg, and the callback gets 1, the index of the last point reached. Past the end it
// returns all points and reports the last index.
std::vector<Vec3> PathCalculator::CalculatePath(float time, const std::function<void(int)>& callback) const {
  std::vector<Vec3> out;
  if (positions.empty()) {
    if (callback) callback(0);
    return out;
  }
  out.push_back(positions[0]);
  int i = 0;
  const int segments = static_cast<int>(positions.size()) - 1;
  for (; i < segments; ++i) {
    const float t0 = costTime[static_cast<size_t>(i)], t1 = costTime[static_cast<size_t>(i) + 1];
    if (time <= t1) {
      // Two boxes at the same place give a leg of no duration; it counts as complete instead of
      // dividing by zero.
      const float f = t1 > t0 ? (time - t0) / (t1 - t0) : 1.f;
      const Vec3 a = positions[static_cast<size_t>(i)], b = positions[static_cast<size_t>(i) + 1];
      out.push_back(a + (b - a) * std::clamp(f, 0.f, 1.f));
      break;
    }
    out.push_back(positions[static_cast<size_t>(i) + 1]);
  }
  if (callback) callback(i);
  return out;
}

// An empty path is finished from time 0 on.
bool PathCalculator::isFinished(float time) const { return time >= (costTime.empty() ? 0.f : costTime.back()); }

// ---------------------------------------------------------------------------------------
// Guide

void Guide::Show(const GuideContext& context) {
  if (content) content->SetActive(true);
  OnShow(context);
  if (autoHideInTime > 0) {
    // The timer keeps the number of this showing; a later Show or Done raises the counter, so an
    // old timer cannot hide a newer showing.
    const int generation = ++autoHideGeneration_;
    eng::Handle<Guide> self(this);
    Timer::Schedule(
        autoHideInTime,
        [self, generation] {
          if (Guide* g = self.get(); g && g->autoHideGeneration_ == generation) g->AutoHide();
        },
        this);
  }
}

void Guide::Done() {
  ++autoHideGeneration_;  // a scheduled AutoHide no longer runs
  OnHide();
  SetDone(type, true);
  if (content) content->SetActive(false);
}

bool Guide::IsDone(GuideType t) { return CPlayerPrefs::GetBool(PrefKeys::GetGuideKey(t), false); }
void Guide::SetDone(GuideType t, bool done) { CPlayerPrefs::SetBool(PrefKeys::GetGuideKey(t), done); }

// ---------------------------------------------------------------------------------------
// GuideController

GuideController* GuideController::instance = nullptr;

GuideController::GuideController() { instance = this; }
// Clears the pointer only if no newer controller has replaced it.
GuideController::~GuideController() {
  if (instance == this) instance = nullptr;
}
void GuideController::Awake() { instance = this; }

void GuideController::Start() {
  // The board calls these hooks later, perhaps when the controller is gone, so they hold a handle.
  // OnDestroy takes them off again.
  if (LayoutWords* board = LayoutWords::instance) {
    eng::Handle<GuideController> self(this);
    board->startShowSwipeToFormAWord = [self] {
      if (GuideController* c = self.get()) c->StartShowSwipeToFormAWord();
    };
    board->swipeGuideDone = [self] {
      if (GuideController* c = self.get()) c->Done(Guide::GuideType::SwipeToFormAWord);
    };
  }
}

void GuideController::OnDestroy() {
  if (LayoutWords* board = LayoutWords::instance) {
    board->startShowSwipeToFormAWord = nullptr;
    board->swipeGuideDone = nullptr;
  }
  if (instance == this) instance = nullptr;
}

void GuideController::Initialize() {
  for (Guide* g : guides)
    if (g) g->Initialize();
}
void GuideController::Deinitialize() {
  for (Guide* g : guides)
    if (g) g->Deinitialize();
}

void GuideController::Show(Guide::GuideType type, const GuideContext& context) {
  for (Guide* g : guides)
    if (g && g->type == type) g->Show(context);
}

void GuideController::Done(Guide::GuideType type) {
  for (Guide* g : guides)
    if (g && g->type == type) g->Done();
}

// Only the first guide of the type is asked, whereas Show and Done reach each one of that type.
bool GuideController::IsShowing(Guide::GuideType type) const {
  for (Guide* g : guides)
    if (g && g->type == type) return g->content && g->content->activeSelf();
  return false;
}

// Picks the shortest unsolved answer, equal lengths in code unit order. For "tea", "at", "cat" the
// order is "at", "cat", "tea", so once "at" is solved "cat" is next. Empty when the level is
// finished or all is solved.
std::u16string GuideController::GetGuideWord(const LevelState& state, bool finished) {
  if (finished) return {};
  const auto& answers = state.gameLevel.answers;
  std::vector<std::u16string> sorted = answers;
  std::stable_sort(sorted.begin(), sorted.end(), [](const std::u16string& a, const std::u16string& b) {
    if (a.size() != b.size()) return a.size() < b.size();
    return a < b;
  });
  for (const auto& word : sorted) {
    // Solved state is kept by position in the level's own list, so the sorted word is looked up
    // there again.
    const int first = static_cast<int>(std::find(answers.begin(), answers.end(), word) - answers.begin());
    if (!state.IsSolved(first)) return word;
  }
  return {};
}

void GuideController::StartShowSwipeToFormAWord() {
  const LayoutWords* board = LayoutWords::instance;
  SwipeToFormAWordContext context;
  context.word = GetGuideWord(Game::levelState, board ? board->GameFinished : false);
  // The wheel is looked up when the guide asks for the boxes, not here; without a wheel the list
  // is empty.
  context.GetLetterBoxesWithWord = [](const std::u16string& w) {
    return Pan::instance ? Pan::instance->GetLetterBoxesWithWord(w) : std::vector<Letter*>{};
  };
  if (!context.word.empty()) Show(Guide::GuideType::SwipeToFormAWord, context);
}

// ---------------------------------------------------------------------------------------
// SwipeToFormAWord

void SwipeToFormAWord::ScheduleAfter(float delay, std::function<void()> action) {
  // Replaces any task still waiting: the raised generation makes the earlier timer return without
  // running anything. The action may capture a raw this, because it runs only after the handle has
  // proved the guide alive.
  scheduledTask = std::move(action);
  isScheduleKilled = false;
  const int generation = ++scheduleGeneration_;
  eng::Handle<SwipeToFormAWord> self(this);
  Timer::Schedule(
      delay,
      [self, generation] {
        SwipeToFormAWord* g = self.get();
        if (!g || g->isScheduleKilled || g->scheduleGeneration_ != generation || !g->scheduledTask) return;
        // The task is moved out before it runs, because it may schedule the next one or end the
        // guide, and both overwrite scheduledTask.
        auto task = std::move(g->scheduledTask);
        g->scheduledTask = nullptr;
        task();
      },
      this);
}

void SwipeToFormAWord::KillScheduledTask() {
  scheduledTask = nullptr;
  isScheduleKilled = true;
  ++scheduleGeneration_;
}

void SwipeToFormAWord::SetHandVisible(bool visible) {
  if (hand) hand->SetActive(visible);
}

// A context of another type leaves the word empty, and Update then does nothing.
void SwipeToFormAWord::OnShow(const GuideContext& context) {
  KillScheduledTask();
  const auto* swipe = dynamic_cast<const SwipeToFormAWordContext*>(&context);
  currentWord = swipe ? swipe->word : std::u16string();
  letterBoxes = swipe && swipe->GetLetterBoxesWithWord ? swipe->GetLetterBoxesWithWord(currentWord)
                                                       : std::vector<Letter*>{};
  // Handles are kept beside the raw pointers so Update can notice when a box has been destroyed.
  boxHandles_.clear();
  for (Letter* box : letterBoxes)
    if (box) boxHandles_.emplace_back(box);
  playCount = 0;
  waitingForWheel_ = false;
  ShowStartTween();
}

void SwipeToFormAWord::TakePathFromBoxes() {
  // Where the boxes stand now: a shuffle between two passes moves them.
  std::vector<Vec3> points;
  for (const auto& box : boxHandles_)
    if (Letter* l = box.get()) points.push_back(l->transform().position());
  path.Reset(kSpeed, points);
  moveTime = 0;
  targetPosition = points.empty() ? Vec3() : points.front();
}

// Starts one pass, the first or a repeat: the hand waits hidden on the first box, and isShowing
// stays false so Update does not advance until the delay is over.
void SwipeToFormAWord::ShowStartTween() {
  isShowing = false;
  TakePathFromBoxes();
  if (LineDrawer* line = LineDrawer::instance) line->Begin();
  if (hand) hand->transform().SetPosition(targetPosition);
  SetHandVisible(false);
  ScheduleAfter(kStartDelay, [this] { OnStartTweenComplete(); });
}

void SwipeToFormAWord::OnStartTweenComplete() {
  isShowing = true;
  if (TextPreview* preview = TextPreview::instance) {
    preview->SetIndexes({});
    preview->SetNormalSprite();
  }
  SetHandVisible(true);
  // Shows the first letter at once, as if the hand had just reached the first box.
  DrawPathCallback(0);
}

void SwipeToFormAWord::DrawPathCallback(int index) {
  TextPreview* preview = TextPreview::instance;
  if (!preview) return;
  const std::u16string& letters = Game::levelState.gameLevel.letters;
  std::vector<int> indexes;
  // The index is that of the last box reached, so one more letter is shown: index 1 gives two
  // letters. The word's length is the upper limit.
  const size_t shown = std::min(currentWord.size(), static_cast<size_t>(std::max(index, 0)) + 1);
  for (size_t k = 0; k < shown; ++k) {
    const size_t at = letters.find(currentWord[k]);
    if (at != std::u16string::npos) indexes.push_back(static_cast<int>(at));
  }
  preview->SetIndexes(indexes);
}

bool SwipeToFormAWord::WordIsFound() const {
  const LevelState& state = Game::levelState;
  const auto& answers = state.gameLevel.answers;
  const auto it = std::find(answers.begin(), answers.end(), currentWord);
  return it != answers.end() && state.IsSolved(static_cast<int>(it - answers.begin()));
}

// The checks run in order of weight: lost boxes, a solved word, a shuffling wheel, and only then
// the movement. A pass advances by frame time and draws the whole line anew each frame.
void SwipeToFormAWord::Update() {
  if (currentWord.empty()) return;
  for (const auto& box : boxHandles_) {
    if (box.get() && !box->IsDestroying()) continue;
    // The guide is hidden but not marked as done, so it can be shown again, unlike the solved case
    // below.
    OnHide();
    if (content) content->SetActive(false);
    return;
  }
  // A word found meanwhile (a hint can reveal its last letter) needs no more showing.
  if (WordIsFound()) {
    Done();
    return;
  }
  // While the wheel shuffles its boxes are on the move: the pass stops, and starts again over
  // their new places once they stand.
  const bool shuffling = Pan::instance && Pan::instance->isShuffling;
  // Runs once when the shuffle starts. Killing the task matters, as a pending start or end step
  // would otherwise go on over moving boxes.
  if (shuffling && !waitingForWheel_) {
    waitingForWheel_ = true;
    KillScheduledTask();
    isShowing = false;
    if (LineDrawer* line = LineDrawer::instance) line->Clear();
    if (TextPreview* preview = TextPreview::instance) preview->DeActive();
    SetHandVisible(false);
    return;
  }
  if (waitingForWheel_) {
    if (shuffling) return;
    waitingForWheel_ = false;
    // The pass starts from the beginning with fresh box positions; playCount is kept, so an
    // interrupted pass is not counted.
    ShowStartTween();
    return;
  }
  if (!isShowing) return;
  if (path.isFinished(moveTime)) {
    moveTime = 0;
    ++playCount;
    ShowEndTween();
    return;
  }
  moveTime += eng::Time::deltaTime();
  const std::vector<Vec3> points = path.CalculatePath(moveTime, [this](int i) { DrawPathCallback(i); });
  const std::vector<Vec3> smooth = PathGenerator::GetSmoothPoints(points, 8);
  if (LineDrawer* line = LineDrawer::instance) line->Draw(smooth);
  // The last smoothed point is the path's current position, so the hand stays at the tip of the
  // line.
  if (hand && !smooth.empty()) hand->transform().SetPosition(smooth.back());
}

// The finished line stays visible for kEndDelay before it is cleared. playCount was raised just
// before, so the first pass leads to another after kPassPause and the second calls Done.
void SwipeToFormAWord::ShowEndTween() {
  isShowing = false;
  ScheduleAfter(kEndDelay, [this] {
    if (LineDrawer* line = LineDrawer::instance) line->Clear();
    if (TextPreview* preview = TextPreview::instance) preview->SetSpriteWithAnimation(PreviewKind::Normal);
    SetHandVisible(false);
    if (playCount > 1)
      Done();
    else
      ScheduleAfter(kPassPause, [this] { ShowStartTween(); });
  });
}

// Brings the guide back to idle from any phase. Emptying currentWord is what stops Update, and it
// must come after wasRunning has been read from it.
void SwipeToFormAWord::OnHide() {
  KillScheduledTask();
  const bool wasRunning = isShowing || !currentWord.empty();
  isShowing = false;
  waitingForWheel_ = false;
  currentWord.clear();
  letterBoxes.clear();
  boxHandles_.clear();
  // The line belongs to the wheel as well: only a demonstration that ran clears it.
  if (wasRunning)
    if (LineDrawer* line = LineDrawer::instance) line->Clear();
  SetHandVisible(false);
}

void SwipeToFormAWord::OnDestroy() { KillScheduledTask(); }

}  // namespace wf
