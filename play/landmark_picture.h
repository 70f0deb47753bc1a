#pragma once
// The landmark picture behind the play screen, the home screen and the picture dialog, read
// the one way all three show it: the built-in picture of the landmark (its file name up to the
// first "."; "image exist in resource folder" in the log), else the copy that its download
// stored in the data folder.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/pixels.h"

namespace wf {

using ReadDownloadedPicture = std::function<std::optional<eng::Pixels>(const std::string& url)>;

// The picture of the landmark whose file name is `url`, or nothing when neither the built-in
// picture nor the stored copy can be read. `readDownloaded` reads the stored copy (unset: the
// file in the data folder, MyUtils::GetTextureFromDownloadedFile).
std::optional<eng::Pixels> ReadLandmarkPicture(const std::string& url,
                                               const ReadDownloadedPicture& readDownloaded = nullptr);

}  // namespace wf
