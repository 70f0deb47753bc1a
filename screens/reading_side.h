#pragma once
// Elements laid out for left-to-right reading that change sides in a right-to-left language:
// their place is mirrored across the parent's middle (the anchored x, and the anchors and pivot
// of an element held at an edge) and arrows turn half a circle.
// (Left-aligned localised texts take the right side by themselves.) Templates are built for
// left to right, register what follows the reading direction, and Apply the game language's;
// a screen applies it again when the language changes.
#include <vector>

#include "engine/core/game_object.h"

namespace wf {

class ReadingSide : public eng::Component {
 public:
  // Call while the element still has its left-to-right place.
  void Add(eng::GameObject* go);
  void AddTurn(eng::GameObject* go);  // turned by 180 degrees

  // Lays the elements out for that reading direction (nothing to do when already so).
  void Apply(bool rightToLeft);
  bool rightToLeft() const { return rtl_; }

  // The current game language's direction, on every ReadingSide under `root` (inactive ones too).
  static void ApplyAll(eng::GameObject* root);
  // The current game language's direction on the ReadingSide of `go`, if it has one.
  static void Follow(eng::GameObject* go);

 private:
  struct Place {
    eng::Handle<eng::GameObject> go;
    float x = 0;  // the left-to-right anchored x, anchors and pivot
    eng::Vec2 anchorMin, anchorMax, pivot;
  };
  struct Turn {
    eng::Handle<eng::GameObject> go;
    float z = 0;
  };
  std::vector<Place> places_;
  std::vector<Turn> turns_;
  bool rtl_ = false;
};

}  // namespace wf
