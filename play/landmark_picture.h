#pragma once
// The landmark picture behind the play screen, the home screen and the picture dialog, loaded
// the one way all three show it, at the size it is shown: the built-in picture of the landmark
// (its file name up to the first "."; "image exist in resource folder" in the log), decoded at
// once at the nearest scale that covers the screen, else the copy that its download stored in
// the data folder, decoded off the frame path within the limits for pictures from outside (a
// copy that fails is removed and not downloaded again for a day).
//
//   LoadLandmarkPicture(url, [self](std::optional<eng::Pixels> picture) {
//     if (auto* me = self.get(); me && picture) me->Show(std::move(*picture));
//   });
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/pixels.h"
#include "engine/ui/graphics.h"

namespace wf {

using PictureDone = std::function<void(std::optional<eng::Pixels>)>;
// Decodes the stored copy of `url` at (at least) width x height and hands it, or nothing, to
// `done` on the main thread (ServerUtils::LoadDownloadedPicture).
using LoadDownloadedPicture =
    std::function<void(const std::string& url, int width, int height, PictureDone done)>;

// The size a landmark picture is decoded at: the screen, and at least the thumbnail's size.
std::pair<int, int> LandmarkPictureSize();

// Loads the picture of the landmark whose file name is `url` into `done`: at once for a
// built-in picture, later for a stored copy (nothing when neither can be had). `loadDownloaded`
// loads the stored copy (unset: ServerUtils::LoadDownloadedPicture). A caller that may be gone
// by the time `done` runs checks its handle there.
void LoadLandmarkPicture(const std::string& url, PictureDone done, const LoadDownloadedPicture& loadDownloaded = nullptr);

// A blurred, darkened copy of a picture, small (a screen draws it scaled up smoothly): the
// backdrop around a whole picture on a wide window.
eng::ui::SpritePtr BlurredBackdrop(const eng::Pixels& picture);

// A landmark picture in a box (its object's rect): covering the box while the box has about
// the picture's shape; whole (contained) when the box is much wider or taller, over the
// blurred copy that fills the rest, so that on a wide window the landmark still reads as
// itself rather than as an upscaled fragment. It follows the box: a window that turns lays it
// out again.
class PictureFit : public eng::Component {
 public:
  // From how much wider (or taller) than the picture a box shows it whole.
  static constexpr float kWideRatio = 1.25f;

  eng::ui::Image* picture = nullptr;   // a child, placed and sized by this component
  eng::ui::Image* backdrop = nullptr;  // the blurred copy over the whole box (may be null)
  bool alwaysWhole = false;            // never covered (a picture beside the board)
  float alignX = 0.5f;                 // where a whole picture stands in a wider box: 0 left
  // Sized to a whole picture plus `frameGrow` and placed with it (a rim, a shadow); shown only
  // with a whole picture. May be null.
  eng::GameObject* frame = nullptr;
  eng::Vec2 frameGrow;
  // What stands beside a whole picture (a screen's column, as wide as the box and centred on
  // it): moved into the room beside the picture when that room is at least `besideWidth`;
  // otherwise the picture stands in the middle and this stays centred. May be null.
  eng::ui::RectTransform* beside = nullptr;
  float besideWidth = 0;

  // Shows `sprite` (with its blurred copy, made from the picture when first needed unless
  // given) / nothing.
  void Show(eng::ui::SpritePtr sprite, eng::ui::SpritePtr blurred = nullptr);
  void Clear();
  // The picture is shown whole (not covering the box); `beside` stands beside it.
  bool whole() const { return whole_; }
  bool besideThePicture() const { return besideShifted_; }
  void LateUpdate() override;

 private:
  void Layout();
  eng::ui::SpritePtr sprite_, blurred_;
  eng::Vec2 laidOutFor_{-1, -1};
  float laidOutAlign_ = -1;
  bool whole_ = false, besideShifted_ = false;
};

}  // namespace wf
