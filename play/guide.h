#pragma once
// Tutorial guides of the play screen. The one guide with behaviour is the swipe demonstration:
// on levels 1-5, while the player is idle, a hand swipes across the wheel spelling the shortest
// unsolved answer, with the line and the preview showing what such a swipe does; two passes,
// then it finishes by itself, or as soon as its word is found (a hint can complete it). A
// shuffle stops a pass while the boxes move; the pass starts again over their new places. The
// board (LayoutWords) times it: it asks for it through its
// startShowSwipeToFormAWord hook and finishes it through swipeGuideDone (first touch on a
// letter, level end); the GuideController of the scene fills both hooks when it starts.
//
// Every guide type has a stored done flag "is_guide_<TypeName>_done"; the swipe guide writes
// it when it finishes (the board does not read it).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/player_prefs.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace wf {

class Letter;
class LevelState;

// What a guide is shown with.
class GuideContext {
 public:
  virtual ~GuideContext() = default;
};

class SwipeToFormAWordContext : public GuideContext {
 public:
  std::u16string word;
  // The wheel boxes that spell a word (Pan::GetLetterBoxesWithWord).
  std::function<std::vector<Letter*>(const std::u16string&)> GetLetterBoxesWithWord;
};

// Timing of a point moving at constant speed along a polyline.
class PathCalculator {
 public:
  std::vector<eng::Vec3> positions;
  int positionCount = 0;
  float speed = 1;
  std::vector<float> pathLengths;  // distance from the first point to each point
  std::vector<float> costTime;     // time to reach each point
  float duration = 0;              // time to reach the last point (0 without points)

  void Reset(float speed, std::vector<eng::Vec3> positions);
  // The points passed by `time`: the first point, every point reached, and the point inside
  // the segment being travelled. callback(i) gets that segment's index (the number of
  // segments once the end is passed).
  std::vector<eng::Vec3> CalculatePath(float time, const std::function<void(int)>& callback = nullptr) const;
  bool isFinished(float time) const;
};

class Guide : public eng::Component {
 public:
  using GuideType = PrefKeys::GuideType;
  enum class BottomButtonGuideType { ShuffleButton = 0, HintTipButton = 1 };

  GuideType type = GuideType::SwipeToFormAWord;
  eng::GameObject* content = nullptr;  // shown while the guide runs
  float autoHideInTime = 0;            // > 0: finishes by itself that long after Show

  virtual void Initialize() {}
  virtual void Deinitialize() {}
  // Shows the content, then OnShow; schedules AutoHide when autoHideInTime > 0.
  void Show(const GuideContext& context);
  // Cancels a scheduled AutoHide, OnHide, stores the done flag, hides the content.
  void Done();
  void AutoHide() { Done(); }

  static bool IsDone(GuideType type);
  static void SetDone(GuideType type, bool done);

 protected:
  virtual void OnShow(const GuideContext&) {}
  virtual void OnHide() {}

 private:
  int autoHideGeneration_ = 0;
};

class GuideController : public eng::Component {
 public:
  // The controller of the play screen (set when created, cleared when destroyed).
  static GuideController* instance;

  std::vector<Guide*> guides;

  void Initialize();
  void Deinitialize();
  void Show(Guide::GuideType type, const GuideContext& context);
  void Done(Guide::GuideType type);
  // Whether the first guide of the type has its content shown.
  bool IsShowing(Guide::GuideType type) const;

  // The board's demonstration: the word (below) over the wheel's boxes; nothing without one.
  void StartShowSwipeToFormAWord();
  // The word to demonstrate: the shortest unsolved answer (equal lengths in character order);
  // empty when the level is finished or every answer is solved.
  static std::u16string GetGuideWord(const LevelState& state, bool finished);

  GuideController();
  ~GuideController() override;
  void Awake() override;
  void Start() override;  // fills the board's hooks
  void OnDestroy() override;
};

class SwipeToFormAWord : public Guide {
 public:
  // The hand's speed: 3 units per second of a camera showing the 1920-unit-tall reference
  // canvas as 10 units.
  static constexpr float kSpeed = 3 * 1920.f / 10;
  static constexpr float kStartDelay = 0.15f;
  static constexpr float kEndDelay = 0.1f;
  static constexpr float kPassPause = 1.f;

  eng::GameObject* hand = nullptr;
  eng::Vec3 targetPosition;
  bool isShowing = false;
  std::vector<Letter*> letterBoxes;
  std::u16string currentWord;
  PathCalculator path;
  float moveTime = 0;
  int playCount = 0;
  bool isScheduleKilled = false;
  std::function<void()> scheduledTask;

  SwipeToFormAWord() { type = GuideType::SwipeToFormAWord; }
  void Update() override;
  void OnDestroy() override;

  // One delayed action at a time (a newer one replaces a pending one).
  void ScheduleAfter(float delay, std::function<void()> action);
  void KillScheduledTask();

 protected:
  void OnShow(const GuideContext& context) override;
  void OnHide() override;

 private:
  void ShowStartTween();
  void TakePathFromBoxes();
  bool WordIsFound() const;
  void OnStartTweenComplete();
  void ShowEndTween();
  void DrawPathCallback(int index);
  void SetHandVisible(bool visible);
  int scheduleGeneration_ = 0;
  bool waitingForWheel_ = false;  // a pass stopped for a shuffle, to start again after it
  // The boxes as handles: when the wheel is rebuilt under a running demonstration (a level set
  // up again), the demonstration stops without counting as done.
  std::vector<eng::Handle<Letter>> boxHandles_;
};

}  // namespace wf
