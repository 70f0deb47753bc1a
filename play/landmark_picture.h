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

#include "engine/core/pixels.h"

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

}  // namespace wf
