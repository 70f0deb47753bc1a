#include "play/landmark_picture.h"

#include <algorithm>

#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf {

std::pair<int, int> LandmarkPictureSize() {
  return {std::max(eng::ui::Screen::width(), ServerUtils::kThumbnailWidth),
          std::max(eng::ui::Screen::height(), ServerUtils::kThumbnailHeight)};
}

void LoadLandmarkPicture(const std::string& url, PictureDone done, const LoadDownloadedPicture& loadDownloaded) {
  const auto [width, height] = LandmarkPictureSize();
  std::optional<eng::Pixels> picture = MyUtils::GetTextureFromResourceText(url.substr(0, url.find('.')), width, height);
  if (picture) {
    eng::log::Info("image exist in resource folder");
    if (done) done(std::move(picture));
    return;
  }
  if (loadDownloaded)
    loadDownloaded(url, width, height, std::move(done));
  else
    ServerUtils::LoadDownloadedPicture(url, width, height, std::move(done));
}

}  // namespace wf
