#pragma once
// The home screen (scene "Home"): the diamond balance and XP, the big play button that
// continues with the next unsolved level, the way to the level list or map, settings, shop and
// the landmark picture of the journey's current chapter. On the very first run it opens the
// language chooser. The back key closes the top dialog or, with none, quits.
#include <string>

#include "core/app_event.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/widgets.h"
#include "play/animate_text.h"
#include "screens/base_controller.h"

namespace wf {

class HomeController : public BaseController {
 public:
  static inline HomeController* instance = nullptr;

  // --- scene wiring
  eng::ui::Button* playButton = nullptr;
  AnimateText* coinGroup = nullptr;
  eng::ui::Text* xpValue = nullptr;
  // The journey at a glance (any may be null): the play button's level, the chapter's
  // landmark and country, how far into the chapter and the whole journey the player is.
  eng::ui::Text* playLevelText = nullptr;
  eng::ui::Text* landmarkText = nullptr;
  eng::ui::Text* countryText = nullptr;
  eng::ui::Text* chapterProgressText = nullptr;
  eng::ui::Image* chapterProgressFill = nullptr;
  eng::ui::Text* journeyText = nullptr;
  // The daily puzzle's button (hidden when the content has no dailies): today's state ("New
  // puzzle!", "In progress", "Solved!"), the streak, a badge while today's is new, and the
  // month's picture as far as it is uncovered.
  eng::ui::Button* dailyButton = nullptr;
  eng::ui::Text* dailyStateText = nullptr;
  eng::ui::Text* dailyStreakText = nullptr;
  eng::GameObject* dailyNewBadge = nullptr;
  eng::GameObject* dailySolvedMark = nullptr;
  class DailyPicture* dailyPicture = nullptr;
  // Tips (a template whose child "Text" shows a term) go under tipPanel.
  eng::Template tipTemplate;
  eng::ui::RectTransform* tipPanel = nullptr;

  void Awake() override;
  void Initialize() override;
  void Deinitialize() override;
  void Start() override;
  void WillLoad() override {}
  void DidLoad() override {}
  void OnDestroy() override;

  eng::Routine SetGameInNextFrame();
  void SetGame();
  void OnAnimateCurrency(AppEventOf<float>& evt);
  void OnCurrencyChanged(int oldValue, int newValue);
  // Another game language: its progress, landmark and texts at once.
  void OnLanguageChanged(AppEventOf<std::string, std::string>& evt);
  void PlayButtonClicked();
  void GoToCurrentGame();
  void OnChaptersClicked();
  void SettingButtonClicked();
  void ShopButtonClicked();
  void OnCoinsClicked();
  void OnImageTitleClicked();
  // The daily button: the calendar; a day chosen there is played.
  void OnDailyClicked();
  void GoToDaily(int day);
  // Today's state on the daily button (looked at again twice a second: a bought or solved day,
  // a day that turns while the screen shows).
  void RefreshDaily();
  void Update() override;
  static constexpr float kDailyCheckSeconds = 0.5f;
  // The XP counter: a tip says what it counts.
  void OnXpClicked();

  // The tip the XP counter explains itself with.
  static constexpr const char* kXpTip = "Experience points: 10 to start with, and 5 for every word of each level you solve.";

 private:
  int balanceListener_ = -1;
  bool listening_ = false;
  float dailyCheckAt_ = 0;  // the daily button is looked at again twice a second
};

// The play button's call for attention: 5 s after start, then a bounce with a flashing star
// and a light streak sweeping across, every 5 s.
class PlayButtonAnim : public eng::Component {
 public:
  eng::GameObject* playButton = nullptr;
  eng::GameObject* flashStar = nullptr;
  eng::GameObject* flashShadow = nullptr;
  eng::ui::Image* flashShadowImage = nullptr;  // found on flashShadow at start
  float startFlashShadowX = 0;

  static constexpr float kFirstWait = 5;
  static constexpr float kPause = 5;

  void Start() override;
  // The looping sequence, once it runs.
  eng::tween::SequencePtr sequence() const { return sequence_; }

 private:
  eng::Routine Run();
  eng::tween::SequencePtr sequence_;
};

}  // namespace wf
