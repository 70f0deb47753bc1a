#include "play/landmark_picture.h"

#include "content/utils.h"
#include "engine/core/log.h"

namespace wf {

std::optional<eng::Pixels> ReadLandmarkPicture(const std::string& url, const ReadDownloadedPicture& readDownloaded) {
  std::optional<eng::Pixels> picture = MyUtils::GetTextureFromResourceText(url.substr(0, url.find('.')));
  if (picture) {
    eng::log::Info("image exist in resource folder");
    return picture;
  }
  return readDownloaded ? readDownloaded(url) : MyUtils::GetTextureFromDownloadedFile(url);
}

}  // namespace wf
