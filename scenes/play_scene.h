#pragma once
// The play scene "Main": the landmark picture with its overlay, the top bar (pause, level and
// chapter, diamond counter), the board on its panel, the compliments and tips over it, the
// preview pill, the wheel with its letter boxes and the four buttons around it (shuffle,
// extra words, dictionary, hint with its price), the flying diamonds and the dialog stack.
// Laid out for the 1080 x 1920 portrait canvas (y up, origin at the centre).
#include <string>
#include <unordered_map>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf::scenes {

// Builds the play scene's objects into the active scene (the scene builder of "Main").
void BuildMainScene();

// The templates of the scene, each a fresh copy under `parent`.
eng::GameObject* MakeCell(eng::GameObject* parent);
eng::GameObject* MakeLetterBox(eng::GameObject* parent);
eng::GameObject* MakeHintSpark(eng::GameObject* parent);
eng::GameObject* MakeFlyingDiamond(eng::GameObject* parent);

// A board cell's look: the filled tile shows exactly while its letter does.
class CellLook : public eng::Component {
 public:
  eng::GameObject* charObject = nullptr;
  eng::GameObject* filled = nullptr;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

// Keeps its rectangle as large as another one (plus `grow`): the wheel's shadow follows the
// wheel background, which the wheel sizes for each level.
class FollowSize : public eng::Component {
 public:
  eng::ui::RectTransform* target = nullptr;
  eng::Vec2 grow;
  void LateUpdate() override;
  void Start() override { LateUpdate(); }
};

// The landmark picture of the current chapter behind the play screen. It follows level changes
// (checked each frame: one integer compare) and keeps the decoded pictures it has shown.
class LandmarkBackground : public eng::Component {
 public:
  eng::ui::Image* image = nullptr;  // nullptr: the Image on the same object
  // The picture of the current chapter now (also when the chapter did not change).
  void Refresh();
  void Update() override;
  void Start() override { Refresh(); }

  // The built-in resource name of a landmark url ("countries/USA/finals/x.jpg" -> without
  // its extension).
  static std::string ResourceName(const std::string& url);

 private:
  int shownOrdinal_ = -1;
  std::string shownUrl_;
  std::unordered_map<std::string, eng::ui::SpritePtr> cache_;
};

}  // namespace wf::scenes
