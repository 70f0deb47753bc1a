/*
 * Update runs a small state machine once per frame. It serves the home screen first, then, with a
 * board and a wheel present and no transition running, picks a word, feeds its drag to the input
 * queue point by point and reads the level state to see whether the word was taken. A finished
 * level takes another path: MainController's showNextLandmark starts it, and PassClearDialog holds
 * it until the dialogs are gone. Presses are sent blind, so continuePressed_ and the frame
 * counters carry what was pressed, and how long ago, from one frame to the next. The demo
 * functions at the end put such a player on the persistent root.
 */
#include "scenes/play_bot.h"

#include <algorithm>

#include "content/catalogue.h"
#include "content/daily.h"
#include "content/level_state.h"
#include "content/text_utils.h"
#include "dialogs/daily/daily_dialogs.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/help/language_dialog.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/input.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "flow/game_manager_script.h"
#include "flow/scenes_controller.h"
#include "play/layout_words.h"
#include "play/letter.h"
#include "play/pan.h"
#include "scenes/play_scene.h"
#include "scenes/scenes.h"
#include "screens/play_controller.h"

namespace wf::scenes {

using eng::Vec2;

// Finds each box's index in the wheel's letters and reads the position from letterPoses at that
// index, not from the box's own transform. An empty result stands for failure in general: no
// wheel, an empty word, or a box without a pose. NextWord and BeginWord both test for it.
std::vector<Vec2> PlayBot::BoxScreenPositions(const std::u16string& word) {
  Pan* pan = Pan::instance;
  if (!pan || word.empty()) return {};
  std::vector<Letter*> boxes = pan->GetLetterBoxesWithWord(word);
  // The wheel must supply one box per UTF-16 unit. A partial match, such as three boxes for a word
  // of four letters, counts as not playable.
  if (boxes.size() != word.size()) return {};
  std::vector<Vec2> out;
  for (Letter* box : boxes) {
    auto it = std::find(pan->letters.begin(), pan->letters.end(), box);
    if (it == pan->letters.end()) return {};
    const auto i = static_cast<std::size_t>(it - pan->letters.begin());
    if (i >= pan->letterPoses.size()) return {};
    const Vec2 world = pan->letterPoses[i];
    out.push_back(eng::ui::WorldToScreenPoint({world.x, world.y, 0}));
  }
  return out;
}

// Offers extra words while the level's quota lasts, then the first unsolved answer in list order.
// It changes nothing itself, so an answer that was not taken comes back on the next call, which is
// how retries work.
std::u16string PlayBot::NextWord() const {
  const LevelState& state = Game::levelState;
  const auto& level = state.gameLevel;
  if (extrasTried_ < extraWordsPerLevel) {
    for (std::size_t i = 0; i < level.extraWords.size(); ++i) {
      const std::u16string w(level.extraWords[i]);
      if (w.size() < 3) continue;
      // extraSolved may be shorter than extraWords; an index past its end counts as not solved
      // yet.
      if (i < state.extraSolved.size() && state.extraSolved[i]) continue;
      if (std::find(triedExtras_.begin(), triedExtras_.end(), w) != triedExtras_.end()) continue;
      // BeginWord tells answers from extras by looking in the answer list, so a word in both lists
      // must not be offered here as an extra.
      if (std::find(level.answers.begin(), level.answers.end(), w) != level.answers.end()) continue;
      if (BoxScreenPositions(w).empty()) continue;
      return w;
    }
  }
  for (std::size_t i = 0; i < level.answers.size(); ++i)
    if (!state.IsSolved(static_cast<int>(i))) return level.answers[i];
  return {};
}

// Type 0 is a press, 1 a move and 2 a release; another value sends nothing, and so does a missing
// backend.
void PlayBot::Push(int type, Vec2 at) {
  eng::render::Backend* backend = eng::ui::Ui::backend();
  if (!backend) return;
  using eng::input::Event;
  if (type == 0) backend->Input().Push(Event::Down(at.x, at.y));
  if (type == 1) backend->Input().Push(Event::Move(at.x, at.y));
  if (type == 2) backend->Input().Push(Event::Up(at.x, at.y));
}

void PlayBot::BeginWord() {
  word_ = NextWord();
  if (word_.empty()) return;
  const LevelState& state = Game::levelState;
  const auto& answers = state.gameLevel.answers;
  const bool isAnswer = std::find(answers.begin(), answers.end(), word_) != answers.end();
  // The extra is recorded before it is judged, so NextWord does not offer it again even if the
  // board refuses it.
  if (!isAnswer && attempts_ == 0) {
    ++extrasTried_;
    triedExtras_.push_back(word_);
  }
  std::vector<Vec2> boxes = BoxScreenPositions(word_);
  // NextWord checks the wheel for extras but not for answers, so an answer that cannot be spelled
  // is found here. Setting stuck ends the bot's work, because Update returns at once from then on.
  if (boxes.empty()) {
    stuck = true;
    const std::string why = "the wheel has no boxes that spell it";
    eng::log::Error("Play bot: cannot play " + TextUtils::Utf16ToUtf8(word_) + ": " + why);
    if (onStuck) onStuck(word_, why);
    return;
  }
  path_.clear();
  // Boxes at x 100, 200 and 300 give the path 100, 150, 200, 250, 300. Even indexes are boxes and
  // odd ones half-way points, which the Dragging phase relies on when it chooses how long to wait.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i > 0) path_.push_back((boxes[i - 1] + boxes[i]) * 0.5f);
    path_.push_back(boxes[i]);
  }
  step_ = 0;
  // The press uses path_[0] at once, so Dragging advances step_ before it sends its first move.
  Push(0, path_[0]);
  wait_ = framesPerLetter;
  phase_ = Phase::Dragging;
}

// Returns true on every path while "Home" is the active scene, so Update goes no further there.
// Leaving the scene resets the frame counter, which gives the next visit its own wait.
bool PlayBot::PressPlayButton() {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!scene || scene->name() != "Home") {
    playPressFrames_ = 0;
    return false;
  }
  if (ScenesController* sc = ScenesController::Instance(); sc && sc->IsSceneLoading) return true;
  eng::GameObject* button = nullptr;
  // The first-run language chooser over the home screen: keep the language it offers (the one
  // given on the command line) and press its own play button.
  DialogController* dialogs = DialogController::Instance();
  if (auto* chooser = dynamic_cast<LanguageDialog*>(dialogs ? dialogs->GetCurrentDialog() : nullptr)) {
    if (!chooser->playButton) return true;
    button = chooser->playButton->gameObject();
  }
  if (!button)
    for (eng::GameObject* root : scene->GetRootGameObjects())
      if ((button = root->FindInChildren("PlayButton"))) break;
  if (!button || !button->activeInHierarchy()) return true;
  // Let the screen settle for a second, as a player would look at it first.
  if (++playPressFrames_ == 60) {
    const Vec2 at = eng::ui::WorldToScreenPoint(button->transform().position());
    Push(0, at);
    Push(2, at);
  }
  return true;
}

// Sets its counter back after a tap, so a caller that keeps asking taps again after another
// `settle` frames. That covers a tap that had no effect.
void PlayBot::TapWhenSettled(eng::GameObject* go, int settle) {
  if (++playPressFrames_ < settle) return;
  playPressFrames_ = 0;
  const Vec2 at = eng::ui::WorldToScreenPoint(go->transform().position());
  Push(0, at);
  Push(2, at);
}

bool PlayBot::PressDailyButtons() {
  eng::Scene* scene = eng::SceneManager::GetActiveScene();
  if (!scene || scene->name() != "Home") return false;
  if (ScenesController* sc = ScenesController::Instance(); sc && sc->IsSceneLoading) return true;
  // A daily puzzle's continue leaves the play scene, so Update's own finished-level branch does
  // not complete for it. The counting and the onLevelFinished call happen here instead, and
  // finishedOrdinal_ returns to -1 so the next finished level stores its own number.
  if (continuePressed_) {
    // Home again from a solved day's dialog.
    continuePressed_ = false;
    lastLevelContinued = true;
    ++dailiesContinued;
    ++levelsFinished;
    finishedOrdinal_ = -1;
    if (onLevelFinished) onLevelFinished(Game::currentLevelOrdinal);
  }
  DialogController* dialogs = DialogController::Instance();
  Dialog* current = dialogs ? dialogs->GetCurrentDialog() : nullptr;
  if (auto* calendar = dynamic_cast<DailyCalendarDialog*>(current)) {
    eng::ui::Button* play = calendar->playButton;
    // While the calendar's opening sequence runs or its button cannot be pressed, the frame is
    // spent waiting and the settle counter stands still.
    if (calendar->openSequence() || !play || !play->gameObject()->activeInHierarchy() || !play->IsInteractable())
      return true;
    TapWhenSettled(play->gameObject(), 30);
    return true;
  }
  if (current) return true;
  if (Daily::GetTodayState(Daily::Today()) == Daily::TodayState::Solved) return true;
  eng::GameObject* button = nullptr;
  for (eng::GameObject* root : scene->GetRootGameObjects())
    if ((button = root->FindInChildren("DailyButton"))) break;
  if (!button || !button->activeInHierarchy()) return true;
  TapWhenSettled(button, 60);
  return true;
}

// Returns true while Update must hold the finished level, and false in two cases: the dialog is
// gone after a press, or none has appeared by the third call. The prompts are tested first because
// they lie on top of the clear dialog.
bool PlayBot::PassClearDialog() {
  DialogController* dialogs = DialogController::Instance();
  Dialog* current = dialogs ? dialogs->GetCurrentDialog() : nullptr;
  // A rating or opinion prompt over the clear dialog: the bot closes it with its cross.
  if (current && current->IsShowing() &&
      (current->dialogType == DialogType::RateUs || current->dialogType == DialogType::RateUsSubmit ||
       current->dialogType == DialogType::PreferDialog)) {
    eng::GameObject* close = current->mainPanel ? current->mainPanel->gameObject()->Find("close") : nullptr;
    if (!close || !close->activeInHierarchy() || current->openSequence()) return true;
    if (++promptWait_ == 20) {
      const Vec2 at = eng::ui::WorldToScreenPoint(close->transform().position());
      Push(0, at);
      Push(2, at);
      ++promptsClosed;
      promptWait_ = 0;
    }
    return true;
  }
  if (auto* daily = dynamic_cast<DailyClearDialog*>(current)) {
    // Its continue goes home, where the bot counts it (PressDailyButtons).
    if (continuePressed_) return true;
    eng::ui::Button* button = daily->continueButton;
    if (!button || !button->gameObject()->activeInHierarchy() || daily->openSequence()) return true;
    if (++promptWait_ < 90) return true;  // the diamonds count and the tile comes off
    promptWait_ = 0;
    // The callback runs before the tap is queued, so a listener still sees the dialog as it was
    // shown.
    if (onClearDialogContinue) onClearDialogContinue(daily->gameObject(), finishedOrdinal_);
    const Vec2 at = eng::ui::WorldToScreenPoint(button->transform().position());
    Push(0, at);
    Push(2, at);
    continuePressed_ = true;
    return true;
  }
  auto* clear = dynamic_cast<ClearDialogBase*>(current);
  if (continuePressed_) {
    if (clear && clear->IsShowing()) {
      // A chapter's gift opened with the first press: once its diamonds have landed, the
      // bot goes on as a player does, with continue again.
      auto* chapter = dynamic_cast<ChapterClearDialog*>(clear);
      if (chapter && !chapter->hasReward && !chapter->isShowRewardAnim && ++promptWait_ >= 30) {
        promptWait_ = 0;
        const Vec2 at = eng::ui::WorldToScreenPoint(chapter->continueButton->transform().position());
        Push(0, at);
        Push(2, at);
      }
      return true;
    }
    // The pressed dialog is gone and moves the game on by itself. lastLevelContinued tells Update
    // not to start a second transition.
    continuePressed_ = false;
    lastLevelContinued = true;
    ++clearDialogsContinued;
    return false;
  }
  if (!clear) {
    // The dialog is asked for in the frame the level finishes; give it a few frames to show.
    if (++dialogWait_ < 3) return true;
    return false;
  }
  eng::ui::Button* button = clear->continueButton;
  // The button pops in by scaling up, so a scale under 0.999 means it is still growing. The press
  // also waits while canShowOtherDialogs is set.
  if (!button || !button->gameObject()->activeInHierarchy() || button->transform().localScale.x < 0.999f ||
      clear->canShowOtherDialogs)
    return true;
  if (onClearDialogContinue) onClearDialogContinue(clear->gameObject(), finishedOrdinal_);
  const Vec2 at = eng::ui::WorldToScreenPoint(button->transform().position());
  Push(0, at);
  Push(2, at);
  continuePressed_ = true;
  return true;
}

void PlayBot::Update() {
  if (stuck) return;
  LayoutWords* board = LayoutWords::instance;
  Pan* pan = Pan::instance;
  MainController* controller = MainController::instance;
  if (pressesPlayButton && PressPlayButton()) return;
  if (playsDaily && PressDailyButtons()) return;
  if (!board || !pan) return;
  // Nothing to play while the screen changes or the blind covers it.
  if (ScenesController* sc = ScenesController::Instance(); sc && sc->IsSceneLoading) return;
  if (controller && controller->runningTransition()) return;
  if (Game::currentLevelOrdinal != levelOrdinal_) {
    levelOrdinal_ = Game::currentLevelOrdinal;
    extrasTried_ = 0;
    triedExtras_.clear();
  }

  switch (phase_) {
    case Phase::Idle: {
      if (wait_ > 0) {
        --wait_;
        return;
      }
      if (controller && controller->showNextLandmark) {
        // The ordinal is stored on the first frame of the finished level, because
        // currentLevelOrdinal may have moved on by the time the dialog is gone and the callbacks
        // need the level that was played.
        if (finishedOrdinal_ < 0) {
          finishedOrdinal_ = Game::currentLevelOrdinal;
          lastLevelContinued = false;
          dialogWait_ = 0;
        }
        if (PassClearDialog()) return;
        // Clearing the flag makes this branch run to its end once per finished level.
        controller->showNextLandmark = false;
        ++levelsFinished;
        const int finished = finishedOrdinal_;
        finishedOrdinal_ = -1;
        if (onLevelFinished) onLevelFinished(finished);
        if (autoAdvance && !lastLevelContinued && MainController::instance)
          MainController::instance->TransitionToNextLevel();
        wait_ = framesBetweenWords;
        return;
      }
      // A finished level waits for its diamonds and its clear dialog.
      if (board->GameFinished || pan->isShuffling || !board->levelShown) return;
      BeginWord();
      return;
    }
    case Phase::Dragging: {
      if (--wait_ > 0) return;
      ++step_;
      if (step_ < path_.size()) {
        Push(1, path_[step_]);
        // A half-way point is held for one frame, a box for framesPerLetter. With 4, a
        // three-letter word is pressed on frame 0, moved on frames 4, 5, 9 and 10, and released on
        // frame 14.
        wait_ = (step_ % 2 == 1) ? 1 : framesPerLetter;
      } else {
        Push(2, path_.back());
        phase_ = Phase::Settling;
      }
      return;
    }
    case Phase::Settling: {
      // The release was judged at the start of this frame.
      const LevelState& state = Game::levelState;
      const auto& level = state.gameLevel;
      // The result is read from the level state, not from the wheel: the word counts as taken when
      // its answer or extra entry is now marked solved.
      bool taken = false;
      for (std::size_t i = 0; i < level.answers.size(); ++i)
        if (level.answers[i] == word_ && state.IsSolved(static_cast<int>(i))) taken = true;
      for (std::size_t i = 0; i < level.extraWords.size() && i < state.extraSolved.size(); ++i)
        if (level.extraWords[i] == word_ && state.extraSolved[i]) taken = true;
      phase_ = Phase::Idle;
      wait_ = framesBetweenWords;
      if (taken) {
        attempts_ = 0;
        ++wordsPlayed;
        if (onWordPlayed) onWordPlayed(word_);
        return;
      }
      // With the default of 3, the first two refusals just fall back to Idle, where NextWord
      // chooses again. The third stops the bot if the word is an answer.
      if (++attempts_ >= maxAttemptsPerWord) {
        const bool isAnswer = std::find(level.answers.begin(), level.answers.end(), word_) != level.answers.end();
        attempts_ = 0;
        if (!isAnswer) return;  // an extra word the board does not count: play on
        stuck = true;
        const std::string why = "the board did not take it";
        eng::log::Error("Play bot: " + TextUtils::Utf16ToUtf8(word_) + ": " + why);
        if (onStuck) onStuck(word_, why);
      }
      return;
    }
    case Phase::Finishing:
      return;
  }
}

namespace {
// The wish is kept outside the scenes, so StartDemo can be called before a persistent root exists
// and the root's template can still read it later.
bool& DemoWanted() {
  static bool wanted = false;
  return wanted;
}

// The demo's own player on the persistent root: it plays on the play screen and, on the home
// screen, presses its play button (the object named "PlayButton").
void AddDemoPlayer(eng::GameObject* root) {
  // Both StartDemo and the root's template may come here for the same root; the lookup by name
  // keeps it to one player.
  if (!root || root->Find("Demo player")) return;
  eng::GameObject* go = eng::GameObject::Create("Demo player", root);
  auto* bot = go->AddComponent<PlayBot>();
  bot->framesPerLetter = 14;
  bot->framesBetweenWords = 45;
  bot->extraWordsPerLevel = 1;
  bot->pressesPlayButton = true;
  bot->onLevelFinished = [](int ordinal) { eng::log::Info("Demo: level " + std::to_string(ordinal) + " done"); };
}
}  // namespace

// The flag is set first, so when there is no root yet, and AddDemoPlayer returns on null, the root
// built later still gets its player.
void StartDemo() {
  DemoWanted() = true;
  AddDemoPlayer(DonotDestroyOnLoad::PersistentRoot());
}

void AddDemoPlayerIfWanted(eng::GameObject* persistentRoot) {
  if (DemoWanted()) AddDemoPlayer(persistentRoot);
}

}  // namespace wf::scenes
