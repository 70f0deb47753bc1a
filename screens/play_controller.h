#pragma once
// The play screen's controller (scenes "Main" and "Main Landscape"): sets each level up on the
// board and the wheel, moves on to the next level or chapter behind the blind, shows the clear
// dialog of a finished level, keeps the landmark picture behind the board, the light or dark
// look of the level, the diamond counter, the flight of a found extra word to its button, the
// buttons around the board, and lays the level out again when the usable area changes.
//
// Scene wiring: coinGroup (the diamond counter), levelText and titleText (texts with a
// LocalizedText taking the parameter "num"), bonusBeginPoint and bonusEndPoint (where a found
// extra word starts and the extra-words button it flies to), effectLayer (BaseController:
// where flying objects are moved), canvasBG (the full-screen background image), extraStar
// (kept hidden), freeHintButton, defaultBG / defaultBGForDarkMode (drawn defaults when there is
// no landmark picture), bGSetters and textColorSetters (the parts that follow the light/dark
// look; every setter of the loaded scenes is found by itself as well).
//
// The variant is the active scene's name: "Main" (portrait), "Main Landscape" (board and
// wheel side by side; the screen switches between the two when the window turns, keeping the
// level's state), "Slider Scene" and "Slider Scene2" (presentation scenes with fixed answers).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/landmark_picture.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/pixels.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "play/compliment.h"
#include "play/level_look.h"
#include "screens/base_controller.h"

namespace wf {

class CoinGroup;
class LayoutWords;
class Pan;
class TransitionBase;

class MainController : public BaseController {
 public:
  // The controller of the loaded play scene, or nullptr.
  static MainController* instance;

  static constexpr const char* kPortraitScene = "Main";
  static constexpr const char* kLandscapeScene = "Main Landscape";
  static constexpr const char* kSliderScene = "Slider Scene";
  static constexpr const char* kSliderScene2 = "Slider Scene2";
  // The play scene for the window's shape: "Main Landscape" when it is wider than tall.
  static const char* SceneForWindow();  // as SceneHelper::MainSceneForWindow

  // Extra-word flight.
  static constexpr float kBonusGrowDuration = 0.3f;
  static constexpr float kBonusFlyDuration = 0.5f;
  // Clicks this soon after a video was closed are ignored.
  static constexpr double kClickGuardSeconds = 0.3;

  // Where landmark pictures come from. The built-in pictures are read here; the download
  // client installs the rest (until then a chapter whose picture is not built in shows the
  // default background).
  struct LandmarkImages {
    // Whether the chapter's picture is at hand (ServerUtils.IsAlreadyDownloaded).
    std::function<bool(int chapter)> IsAlreadyDownloaded;
    // Decodes the downloaded picture of a landmark url off the frame path and hands it, or
    // nothing, to its callback on the main thread (unset: ServerUtils::LoadDownloadedPicture).
    LoadDownloadedPicture LoadDownloaded;
    // Starts the download of the chapter's picture; "OnImageDownloaded" (the chapter) follows.
    std::function<void(int chapter)> DownloadImageIfNeeded;
    // Stores a thumbnail of a picture shown for the chapter.
    std::function<void(int chapter, const eng::Pixels& picture)> SaveThumbnail;
    // Fetches the next missing picture of the chapters just ahead (at most one per call).
    std::function<void()> DownloadNextLandmarkIfNeeded;
  };
  static LandmarkImages& Landmarks();

  // --- scene wiring
  CoinGroup* coinGroup = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::GameObject* freeHintButton = nullptr;
  eng::ui::RectTransform* bonusBeginPoint = nullptr;
  eng::ui::RectTransform* bonusEndPoint = nullptr;
  eng::ui::RectTransform* canvasBG = nullptr;
  // Landscape: the landmark shown whole beside the board; canvasBG then shows its blurred copy.
  PictureFit* landscapePicture = nullptr;
  eng::GameObject* extraStar = nullptr;
  eng::GameObject* dailyBadge = nullptr;  // shown beside the titles while a daily puzzle is played
  BGSetter::Look defaultBG, defaultBGForDarkMode;
  eng::ui::SpritePtr spriteForAd;
  // The label that flies a collected extra-word bonus (an ExtraWordBonus) to the counter.
  eng::Template extraWordBonusTemplate;
  std::vector<BGSetter*> bGSetters;
  std::vector<TextColorSetter*> textColorSetters;

  // --- state
  std::string lastUsedPath;
  int whatBGIsUsed = -1;  // -1 none yet, 0 light default, 1 dark default, 2 landmark picture
  std::string loadingUrl;  // the landmark picture being loaded off the frame path
  eng::ui::Rect lastSafeArea;
  bool showNextLandmark = false;  // set once a clear dialog was asked for
  int totalCostDiamonds = 0;      // handed to the level clear dialog

  // --- presentation scenes
  static inline int curIndexOfBG = 0;
  static inline std::u16string choosenText;
  static const std::vector<std::u16string> answers;
  static const std::vector<std::string> correctAnswers;
  static const std::vector<std::string> allCountries;
  std::vector<eng::ui::SpritePtr> choosenBG;
  std::vector<eng::ui::Text*> countryNames;
  int correctAnswerIndex = -1;
  eng::ui::Image* showing = nullptr;
  eng::ui::Image* hidden = nullptr;

  // Hands the board and the wheel their neighbours: each other, the dialog stack (whether a
  // dialog shows, the shop, the dictionary) and this controller (the extra word's flight, the
  // clear dialog, the next level). Awake calls it with the screen's board and wheel.
  void LinkPieces(LayoutWords* board, Pan* wheel);
  // Sets up the level that Game::currentLevelOrdinal and Game::levelState describe.
  void SetGame();
  // The next level (after the last one, level 1 again) behind the blind.
  void TransitionToNextLevel();
  // What a clear dialog's continue leads to: the next level, or, after a replay (the next level
  // is solved already), back to the journey's level.
  void ContinueTheJourney();
  // The first level of the next chapter behind the blind ("Chapters finished" past the last).
  void TransitionToNextChapter();
  // Clears the finished level's revealed letters, then asks for the chapter clear dialog (last
  // level of a chapter) or the level clear dialog.
  void ShowClearDialog();
  // Flies a copy of `object` (the preview's word) from bonusBeginPoint to bonusEndPoint.
  void AnimateBonus(eng::GameObject* object);
  // The back key: the dialogs first; when none takes it, the home screen.
  void OnEscape() override;
  // Whether a dialog took the back key (OnEscape without the way home).
  bool CloseTopDialog();
  // Applies the level's look to every registered setter.
  void SetDynamicBGs();
  // Counter = balance, without animation.
  void ShowBalance();
  // The landmark picture of the current chapter (or the default background).
  void SetLandmarkBG();
  // Shows a landmark picture just loaded for `chapter` (its thumbnail made, kept for the
  // chapter's next level).
  void ShowLandmarkPicture(int chapter, const std::string& url, eng::Pixels picture);
  void SetDefaultBGIfNeeded();
  // The usable area: the safe area with the banner's height taken off its bottom.
  static eng::ui::Rect UsableArea();

  // Buttons.
  void OnPauseClicked();
  void OnHomeClicked();
  void OnCoinsClicked();
  void OnBonusClicked();
  void OnFreeHintButtonClick();
  void OnFeedbackClicked();
  void OnImageTitleClicked();
  // "Slider Scene2": one of the four country buttons.
  void CountryClicked(eng::GameObject* button);

  // The variant of the loaded scene.
  bool IsLandscape() const;
  bool IsSliderScene() const;
  bool IsSliderScene2() const;

  // For tests: the running extra-word flights, the blind between two levels (nullptr when none),
  // how often the level was set up.
  int bonusFlightsRunning() const { return bonusFlights_; }
  // The last extra-word bonus flight (nullptr when none ran).
  eng::tween::SequencePtr lastBonusFlight() const { return bonusFlight_; }
  TransitionBase* runningTransition() const;
  int setGameCount() const { return setGames_; }

  MainController();
  ~MainController() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Initialize() override;
  void Deinitialize() override;
  void WillLoad() override {}
  void DidLoad() override {}

 private:
  void OnCurrencyChanged(int oldBalance, int newBalance);
  void OnAnimateCurrency(AppEventOf<float>& e);
  void OnImageDownloaded(AppEventOf<int>& e);
  // An extra-word bonus was paid: its label and diamonds fly from the rectangle to the counter,
  // which then runs to the balance.
  void OnAddExtraWordBonus(AppEventOf<int, eng::ui::RectTransform*>& e);
  // "+N" over `where` for diamonds just paid: it pops, is read, and fades as it rises. The
  // label object (nullptr without the template).
  eng::GameObject* ShowRewardLabel(int diamonds, eng::Vec3 where);
  // The game language changed: the new language's level is set up.
  void OnGameLanguageChanged(AppEventOf<std::string, std::string>& e);
  void DoTransition();
  void ShowTitles();
  void ShowDailyClearDialog();
  std::string levelTerm_, titleTerm_;  // the titles' terms of the journey, kept for a daily's return
  void ApplyFreeHintRule();
  bool ClickGuarded() const;
  void SetGameAtEndOfFrame();
  void ShowPicture(const eng::ui::SpritePtr& sprite);
  void SliderSetUp();
  void SetAnswers();
  void SliderAnswered();
  void ChangeBG();
  void SwipeBG();
  void ShowInShowing();
  Compliment::ComplimentType ComplimentForPicture() const;
  bool listening_ = false;
  int balanceListener_ = -1;
  int bonusFlights_ = 0;
  eng::tween::SequencePtr bonusFlight_;
  int setGames_ = 0;
  bool setGamePending_ = false;
  bool switchingVariant_ = false;
  eng::Handle<eng::Component> transition_;
  std::string sceneName_;
};

}  // namespace wf
