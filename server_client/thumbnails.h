#pragma once
// Thumbnails of the landmark pictures for the chapter lists: a 225 x 450 PNG per landmark in
// the data directory (Game::GetPersistantThumbnailFileName of its url), made once, the first time
// the landmark's picture is shown, and read back by the level list and the countries map.
//
//   // right after a landmark picture went on screen:
//   ServerUtils::saveThumbnail(picture, chapter);
//   // a chapter list:
//   if (auto thumb = ServerUtils::LoadThumbnail(url)) ...
#include <optional>
#include <string>

#include <cstddef>

#include "engine/core/pixels.h"

namespace wf::ServerUtils {

inline constexpr int kThumbnailWidth = 225;
inline constexpr int kThumbnailHeight = 450;

// Writes the thumbnail of the chapter's landmark from its decoded picture, unless it exists
// already ("thumbnail alreay exist"). Failures are logged and reported ("saveThumbnailException")
// and otherwise ignored. True when a thumbnail was written.
bool saveThumbnail(const eng::Pixels& bg, int chapterIndex);
// The same for a landmark url.
bool SaveThumbnailForUrl(const eng::Pixels& bg, const std::string& url);

// The data-directory name of a landmark's thumbnail, and whether it is stored.
std::string ThumbnailFile(const std::string& url);
bool ThumbnailExists(const std::string& url);
// The stored thumbnail, decoded; nothing when it is missing or unreadable.
std::optional<eng::Pixels> LoadThumbnail(const std::string& url);

}  // namespace wf::ServerUtils
