#pragma once
// Praise over the board after a found answer. Compliment holds one template per type; each
// compliment on screen is a fresh copy that animates once and destroys itself.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf {

class ComplimentItemBase;

class Compliment : public eng::Component {
 public:
  enum class ComplimentType { Yes = 0, Great = 1, Awesome = 2, Amazing = 3, MakeIt = 4 };

  // A template of the scene: the type it shows and the function that builds a copy (whose top
  // object carries a ComplimentItemBase).
  struct Template {
    ComplimentType type = ComplimentType::Yes;
    eng::Template prefab;
  };

  // The compliment layer of the play screen; null when there is none.
  static Compliment* instance;

  eng::ui::RectTransform* container = nullptr;  // null: this object's own rectangle
  std::vector<Template> compliments;
  eng::Handle<ComplimentItemBase> item;  // the copy shown last

  void Show(ComplimentType type) { ShowWithType(type); }
  void ShowWithType(ComplimentType type);
  void Hide();
  // Ends every copy on screen (the level they praised is over).
  void HideAll();

  Compliment();
  ~Compliment() override;
  void OnDestroy() override;
};

// The base of every compliment template.
class ComplimentItemBase : public eng::Component {
 public:
  Compliment::ComplimentType type = Compliment::ComplimentType::Yes;
  eng::ui::RectTransform* container = nullptr;  // null: its own rectangle
  std::string action;                           // reward label
  int diamonds = 0;                             // reward amount (0: none)
  eng::tween::SequencePtr tween;
  bool isDestroyed = false;

  // Activates the copy; subclasses start their animation.
  virtual void Show();
  void Hide() { DestroySelf(); }
  // Stops the sequence and destroys the copy (once).
  void DestroySelf();
  // Dispatches "addDiamondsAction" (action, diamonds) when diamonds > 0.
  void AddDiamonds();

  void Awake() override;
  void OnDestroy() override;

 protected:
  eng::ui::RectTransform* Container();
};

// The general template: a pop with a curve set in the scene.
class ComplimentItem : public ComplimentItemBase {
 public:
  eng::tween::EaseCurve curve;  // null: out-back
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::Image* backgroundImage = nullptr;
  eng::ui::Text* complimentText = nullptr;
  eng::ui::ParticleBurst* particles = nullptr;

  static constexpr float kDuration = 1.5f;
  void Show() override;
};

// A burst: the compliment image, a background and one corner image mirrored into four corners.
class Awesome : public ComplimentItemBase {
 public:
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::Image* backgroundImage = nullptr;
  eng::GameObject* complimentImage = nullptr;
  eng::GameObject* leftUpImage = nullptr;
  eng::GameObject* leftDownImage = nullptr;
  eng::GameObject* rightUpImage = nullptr;
  eng::GameObject* rightDownImage = nullptr;
  eng::ui::ParticleBurst* particles = nullptr;

  static constexpr float kDuration = 2.05f;
  void Show() override;
};

// Behaves as Awesome.
class Amazing : public Awesome {};

// The celebration of a solved long level; it animates as soon as it becomes active.
class YouMadeIt : public ComplimentItemBase {
 public:
  eng::ui::Canvas* canvas = nullptr;
  eng::ui::CanvasGroup* canvasGroup = nullptr;
  eng::ui::Image* backgroundImage = nullptr;
  eng::GameObject* complimentImage = nullptr;
  eng::GameObject* leftImage = nullptr;
  eng::GameObject* rightImage = nullptr;

  static constexpr float kDuration = 2.05f;
  void Show() override;
  void OnEnable() override;

 private:
  void Play();
  bool played_ = false;
};

}  // namespace wf
