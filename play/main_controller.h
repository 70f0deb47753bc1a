#pragma once
// The play screen's controller (scene "Main"): sets a level up on the board and the wheel,
// moves on to the next level, shows the clear dialog of a finished level, flies a found extra
// word to its button, keeps the diamond counter and the light or dark look of the level.
//
// Scene wiring: coinGroup (the diamond counter), levelText and titleText (texts with a
// LocalizedText taking the parameter "num"), bonusBeginPoint and bonusEndPoint (where a found
// extra word starts and the extra-words button it flies to), effectLayer (where flying
// objects are moved), extraStar (kept hidden), bGSetters and textColorSetters (the parts that
// follow the light/dark look; every setter of the loaded scenes is found by itself as well).
//
// When the controller starts it shows the balance and sets the level up at the end of that
// first frame (SetGame).
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class CoinGroup;

// An image that follows the level's look: `light` on light levels, `dark` on dark ones.
class BGSetter : public eng::Component {
 public:
  // A drawn look: a colour, an optional gradient, an optional picture.
  struct Look {
    eng::Color color = eng::Color::White();
    bool gradient = false;
    eng::Color gradientColor = eng::Color::White();
    eng::ui::SpritePtr sprite;
  };
  Look light, dark;
  bool isDynamic = true;
  eng::ui::Image* image = nullptr;  // nullptr: the Image on the same object

  void SetBG();
  void Start() override { SetBG(); }
};

// A text that follows the level's look: `black` on light levels and `white` on dark ones
// (the other way round with `reverse`).
class TextColorSetter : public eng::Component {
 public:
  eng::Color black = eng::Color::Hex(0x323A4D);
  eng::Color white = eng::Color::White();
  eng::Color green = eng::Color::Hex(0x2EB872);
  bool isDynamic = true;
  bool reverse = false;
  eng::ui::Text* text = nullptr;  // nullptr: the Text on the same object

  void SetColor();
  void Start() override { SetColor(); }
};

class MainController : public eng::Component {
 public:
  // The controller of the loaded play scene, or nullptr.
  static MainController* instance;

  // Extra-word flight.
  static constexpr float kBonusGrowDuration = 0.3f;
  static constexpr float kBonusFlyDuration = 0.5f;

  // --- scene wiring
  CoinGroup* coinGroup = nullptr;
  eng::ui::Text* levelText = nullptr;
  eng::ui::Text* titleText = nullptr;
  eng::ui::RectTransform* bonusBeginPoint = nullptr;
  eng::ui::RectTransform* bonusEndPoint = nullptr;
  eng::GameObject* effectLayer = nullptr;
  eng::GameObject* extraStar = nullptr;
  std::vector<BGSetter*> bGSetters;
  std::vector<TextColorSetter*> textColorSetters;

  // --- state
  bool showNextLandmark = false;  // set once a clear dialog was asked for
  int totalCostDiamonds = 0;      // handed to the level clear dialog

  // Sets up the level that Game::currentLevelOrdinal and Game::levelState describe.
  void SetGame();
  // The next level (after the last one, level 1 again), then SetGame.
  void TransitionToNextLevel();
  // Clears the finished level's revealed letters, then asks for the chapter clear dialog (last
  // level of a chapter) or the level clear dialog.
  void ShowClearDialog();
  // Flies a copy of `object` (the preview's word) from bonusBeginPoint to bonusEndPoint.
  void AnimateBonus(eng::GameObject* object);
  // The back key (the controller listens to it while enabled): the dialogs first. Returns
  // whether something took it.
  bool OnEscape();
  // Applies the level's look to every registered setter.
  void SetDynamicBGs();
  // Counter = balance, without animation.
  void ShowBalance();

  // The running extra-word flights (for tests).
  int bonusFlightsRunning() const { return bonusFlights_; }

  MainController();
  ~MainController() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCurrencyChanged(int oldBalance, int newBalance);
  int balanceListener_ = -1;
  int backListener_ = -1;
  int bonusFlights_ = 0;
};

}  // namespace wf
