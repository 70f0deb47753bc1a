#pragma once
// The landscape play screen's columns, side by side below the top bar: the landmark picture,
// the board and the wheel (with its preview and buttons). The wheel keeps its width, the
// board gets at least kMinBoard and the picture what is left up to its own shape; a window
// too narrow for a picture beside them gives the board everything. Right to left the order
// turns round (wheel, board, picture). Laid out again whenever the area's width changes.
#include "engine/core/game_object.h"
#include "engine/ui/layout.h"

namespace wf {

class LandscapeColumns : public eng::Component {
 public:
  static constexpr float kWheelWidth = 1080;  // the wheel's own width, buttons round it included
  static constexpr float kMinBoard = 900;
  // A picture column narrower than this is left out (a postcard-sized landmark says little).
  static constexpr float kMinPicture = 420;
  // The picture's shape (width over height) and the room above and below it in its column.
  static constexpr float kPictureAspect = 9.f / 16.f;
  static constexpr float kTopRoom = 214, kBottomRoom = 70, kSideRoom = 35;

  eng::GameObject* picture = nullptr;  // each stretched to the area's height
  eng::GameObject* board = nullptr;
  eng::GameObject* wheel = nullptr;

  // The widths for an area (canvas units): picture, board, wheel.
  struct Widths {
    float picture = 0, board = 0, wheel = 0;
  };
  static Widths For(eng::Vec2 area);

  void Layout();
  void Awake() override { Layout(); }
  void LateUpdate() override;

 private:
  eng::Vec2 laidOutFor_{-1, -1};
  bool laidOutRtl_ = false;
};

}  // namespace wf
