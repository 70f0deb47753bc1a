#pragma once
// The board of the play screen: it lays out the crossword of the current level, judges the
// words the wheel submits, reveals hints, shows compliments and finishes the level.
//
// Wired by the scene: cellObject (the cell template), part (the hint spark placed at the hint
// button, usually inactive) and partTemplate (builds a copy of it), hintCostText, extraWord,
// coin, bonusStartAnimationPosition, diamondImage, dictionaryButton. The board's own rect
// transform is the space the grid is fitted into. Its neighbours on the screen come as `links`.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "play/word_view.h"

namespace wf {

class AddDimondsAni;
class Cell;
class LevelState;

// The board's neighbours on its screen, handed in by whoever puts the screen together (the play
// screen's controller, see MainController::LinkPieces; the wheel's part by JoinWheelAndBoard).
// Each may be unset (a test board, a screen without that part): the board goes on without it.
struct BoardLinks {
  // A dialog shows: the board's frame step and the development keys rest.
  std::function<bool()> isDialogShowing;
  // A hint the balance cannot pay for.
  std::function<void()> openShop;
  // The words found in the level, the newest first.
  std::function<void(const std::vector<std::u16string>& words)> openDictionary;
  // A new extra word flies from the preview (`word`, the preview's content) to its button.
  std::function<void(eng::GameObject* word)> flyBonus;
  // The level is solved and its burst (and diamond flight) is over.
  std::function<void()> showClearDialog;
  // The level after Game::currentLevelOrdinal, set up behind the blind. Unset: the board loads
  // it itself at once.
  std::function<void()> nextLevel;
  // The wheel's letter boxes, burst one after another when the level is solved.
  std::function<std::vector<eng::GameObject*>()> wheelLetters;
  // Diamonds just paid (already credited), shown as a number ("+2") over `where`.
  std::function<void(int diamonds, eng::GameObject* where)> showReward;
};

class LayoutWords : public eng::Component {
 public:
  // The board of the play screen (set when the component is created, cleared with it).
  static LayoutWords* instance;

  // Line colours of a result.
  static constexpr eng::Color kCorrectColor{0.f, 1.f, 0.1412f, 1.f};
  static constexpr eng::Color kAlreadyColor{1.f, 0.60785f, 0.f, 1.f};
  static constexpr eng::Color kWrongColor{0.894f, 0.365f, 0.29f, 1.f};
  // Hint price label colours.
  static constexpr eng::Color red{0.9764706f, 0.29803923f, 0.29803923f, 1.f};
  static constexpr eng::Color normal{0.1960784f, 0.227451f, 0.3019608f, 1.f};
  // A word found again swells its cells to this scale, one after another.
  static constexpr float kFoundPulse = 1.18f;

  BoardLinks links;

  // --- scene wiring
  eng::Template cellObject;
  eng::GameObject* part = nullptr;  // the hint spark where flights start
  eng::Template partTemplate;       // builds a flying copy of it
  eng::ui::Text* hintCostText = nullptr;  // with a LocalizedText on the same object
  eng::GameObject* extraWord = nullptr;
  AddDimondsAni* coin = nullptr;
  eng::GameObject* bonusStartAnimationPosition = nullptr;
  eng::GameObject* diamondImage = nullptr;
  eng::GameObject* dictionaryButton = nullptr;
  // Resets the hint button's idle glow (set by the hint light when there is one).
  std::function<void()> resetHintIdle;
  // Starts the swipe demonstration of the tutorial (set by the guides when there are some).
  std::function<void()> startShowSwipeToFormAWord;
  // Marks the swipe guide as done (set by the guides when there are some).
  std::function<void()> swipeGuideDone;
  // The presentation scenes: the one word that counts (others only fade the line) and what
  // follows when it is formed.
  std::optional<std::u16string> fixedAnswer;
  std::function<void()> onFixedAnswer;

  // --- state
  std::vector<WordView> wordViews;
  bool GameFinished = false;
  int consecutiveComplementShown = 0;
  int skippedInARow_ = 0;  // levels skipped one after another because they cannot be shown
  int cntOneLetterDetected = 0;
  int cntTwoLetterDetected = 0;
  float currentTime = -1;  // idle timer of the swipe demonstration; -1: stopped
  // Whether the last layout succeeded (content that breaks the board's rules is not shown).
  bool levelShown = false;

  // Sets a level up on the board: layout, tutorial timer, dictionary button, hint label.
  void LoadLevel();
  // Skips the current level, which the board refuses, for the next one (logged).
  void SkipUnshowableLevel();
  // Removes the previous cells and lays out Game::levelState. Returns false (with an error in
  // the log, and no cells) when the level cannot be laid out as a crossword.
  bool LayWords();
  void RemoveCurrentLetters();
  // The error that stops the layout of `state` ("" when it can be laid out).
  static std::string CheckBoardRules(const LevelState& state);

  // The cell size and the centre of cell (0, 0) for a grid in a W x H board.
  struct Grid {
    float size = 0, step = 0, x0 = 0, y0 = 0;
  };
  static Grid ComputeGrid(float width, float height, int numX, int numY);

  void PlayTilt(int index);
  void CheckAnswer(std::u16string text);
  void ShowCompliment();
  bool CanShowYouMadeIt() const;
  void ShowHint();
  void HintTouched() { ShowHint(); }
  void FinishGame(LevelState& state);
  void SolveAll();  // development builds
  void SetDictionaryButton();
  void OnDictionaryClicked();
  void UpdateHintLabel();
  void OnOperationBegan();
  void OnOperationEnded();
  static float GetWaitTime();

  // The cell of an answer letter (nullptr when there is none).
  Cell* CellAt(int wordIndex, int letterIndex) const;
  // Every cell of the board (each once).
  std::vector<Cell*> Cells() const;

  LayoutWords();
  ~LayoutWords() override;
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsDialogShowing() const;
  void ShowClearDialog();
  void FinishSwipeGuide();
  void ShakeExtraWordButton();
  void ShowLine(eng::Color color);
  void PlayClip(const std::string& clip);
  int devKeyListener_ = -1;
  eng::tween::SequencePtr finishSequence_;
  eng::tween::TweenPtr dictionaryPop_;
};

}  // namespace wf
