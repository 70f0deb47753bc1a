/*
 * Finds a landmark's thumbnail by trying its sources in order: the stored thumbnail, then the
 * picture at hand, then a download. A requested download ends the call, so the caller has to ask
 * again later.
 */
#include "screens/landmark_thumbnail.h"

#include <string>
#include <utility>

#include "content/catalogue.h"
#include "engine/services/resources.h"
#include "play/landmark_picture.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf {

void FetchLandmarkThumbnail(int chapter, ThumbnailDone done) {
  const auto* landmark = Game::FindLandmark(chapter);
  if (!landmark) {
    done(std::nullopt, false);
    return;
  }
  const std::string url = landmark->url();
  if (ServerUtils::ThumbnailExists(url)) {
    done(ServerUtils::LoadThumbnail(url), false);
    return;
  }
  // Resources are looked up without the extension: "a/b.jpg" is tested as "a/b".
  const bool builtIn = eng::Resources::Exists(url.substr(0, url.find('.')));
  if (!builtIn && !ServerUtils::IsAlreadyDownloaded(chapter)) {
    ServerUtils::DownloadImageIfNeeded(chapter);
    done(std::nullopt, true);
    return;
  }
  LoadLandmarkPicture(url, [chapter, url, done = std::move(done)](std::optional<eng::Pixels> picture) {
    if (!picture) {
      done(std::nullopt, false);
      return;
    }
    // Stored first, because the result is read back from the store.
    ServerUtils::saveThumbnail(*picture, chapter);
    done(ServerUtils::LoadThumbnail(url), false);
  });
}

}  // namespace wf
