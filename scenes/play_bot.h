#pragma once
// A player made of code: it plays the current level of the play scene through the wheel, word
// by word, the way a finger would: a press on the first letter box, a move over each next box
// (half-way first, then onto it, held for a few frames), and a release on the last one. Events
// go into the backend's input queue, so they take the same way as a real player's touches.
//
// When the level is finished, the bot waits for its clear dialog and presses its continue button
// once it has popped in (the dialog moves the play screen to the next level; with a chapter gift
// the bot waits for the gift's flight to end); a rating or opinion prompt that opens over the
// clear dialog is closed with its cross first. Without a clear dialog it moves on to the next
// level itself when `autoAdvance` is set.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace wf::scenes {

class PlayBot : public eng::Component {
 public:
  int framesPerLetter = 4;   // frames held on each letter box
  int framesBetweenWords = 10;
  int extraWordsPerLevel = 0;  // extra words played before the answers (when the level has them)
  bool autoAdvance = true;
  int maxAttemptsPerWord = 3;
  // On the home screen: press its play button (the object named "PlayButton").
  bool pressesPlayButton = false;
  // On the home screen: press the daily button (the object named "DailyButton") and, in the
  // calendar it opens, today's play button; a solved day's dialog is left by its continue.
  // Nothing is pressed while today's puzzle is solved (the test moves the clock on).
  bool playsDaily = false;
  int dailiesContinued = 0;  // daily puzzles left through their dialog's continue

  // After the release of each word (the answer was judged on that frame).
  std::function<void(const std::u16string& word)> onWordPlayed;
  // When the level's clear dialog was asked for (before moving on); the ordinal finished.
  std::function<void(int ordinal)> onLevelFinished;
  // A word the wheel could not form or that the board did not take after every attempt.
  std::function<void(const std::u16string& word, const std::string& why)> onStuck;

  // Counters (for tests and the log).
  int wordsPlayed = 0;
  int levelsFinished = 0;
  int promptsClosed = 0;  // rating and opinion prompts closed over a clear dialog
  int clearDialogsContinued = 0;  // levels left through their clear dialog's continue
  bool lastLevelContinued = false;  // the last finished level was left through its dialog
  bool stuck = false;
  // When the continue button of a clear dialog is pressed: the dialog (for reading what it
  // shows) and the ordinal it was shown for.
  std::function<void(eng::GameObject* dialog, int ordinal)> onClearDialogContinue;

  // The screen positions (pixels) of the boxes that spell a word, or empty when the wheel
  // cannot form it.
  static std::vector<eng::Vec2> BoxScreenPositions(const std::u16string& word);
  // The next word the bot would play on the current level ("" when none is left).
  std::u16string NextWord() const;

  void Update() override;

 private:
  enum class Phase { Idle, Dragging, Settling, Finishing };
  // Handles the clear dialog of a finished level; true while the bot must wait for it.
  bool PassClearDialog();
  void BeginWord();
  // On the home screen (true: nothing else to do this frame).
  bool PressPlayButton();
  bool PressDailyButtons();
  // A tap on an object once the screen has settled for `settle` frames.
  void TapWhenSettled(eng::GameObject* go, int settle);
  int playPressFrames_ = 0;
  void Push(int type, eng::Vec2 at);
  Phase phase_ = Phase::Idle;
  std::u16string word_;
  std::vector<eng::Vec2> path_;  // screen points: the boxes with half-way points between
  std::size_t step_ = 0;
  int wait_ = 0;
  int attempts_ = 0;
  int extrasTried_ = 0;
  int levelOrdinal_ = -1;
  std::vector<std::u16string> triedExtras_;
  bool continuePressed_ = false;
  int finishedOrdinal_ = -1;
  int dialogWait_ = 0;
  int promptWait_ = 0;
};

// The game's --demo: a bot on the persistent root that plays slowly enough to watch and goes
// on from level to level; on the home screen it presses the play button. Call before the first
// scene loads (or at any time: it joins the persistent root at once when there is one).
void StartDemo();
// Called by the persistent root template: adds the demo's player when StartDemo asked for it.
void AddDemoPlayerIfWanted(eng::GameObject* persistentRoot);

}  // namespace wf::scenes
