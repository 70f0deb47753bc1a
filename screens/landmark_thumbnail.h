#pragma once
// The thumbnail of an unlocked chapter's landmark on the journey screens (the level list's rows,
// the map's tiles). The stored one when the play screen has shown the picture; otherwise one is
// made now from the picture when it is at hand (built in, or downloaded) and stored, so that no
// unlocked chapter shows a blank sky; when the picture is not at hand its download is asked for
// and the screen says that it is on its way.
#include <functional>
#include <optional>

#include "engine/core/pixels.h"

namespace wf {

// What `done` is told (on this frame, or a later one when the picture is decoded off the frame
// path): the thumbnail, or none with `coming` true while the picture is being downloaded (false
// for a chapter the content does not have).
using ThumbnailDone = std::function<void(std::optional<eng::Pixels> thumbnail, bool coming)>;
void FetchLandmarkThumbnail(int chapter, ThumbnailDone done);

// The term a screen shows while a landmark's picture is on its way.
inline constexpr const char* kPictureComingTerm = "Downloading the picture…";

}  // namespace wf
