/*
 * Turns a decoded landmark picture into a small PNG in the data folder and decodes it again on
 * request. saveThumbnail finds the url for a chapter index and hands over to SaveThumbnailForUrl,
 * which scales, encodes and writes; LoadThumbnail reads the result back. Both sides take the file
 * name from ThumbnailFile, so they agree on it. Saving goes through TextureScale::Bilinear, which
 * sets shared ratios, so it must stay on the main thread.
 */
#include "server_client/thumbnails.h"

#include <chrono>
#include <exception>
#include <stdexcept>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "engine/services/images.h"
#include "server_client/texture_scale.h"

namespace wf::ServerUtils {
namespace {

using Clock = std::chrono::steady_clock;

std::string Millis(Clock::time_point since) {
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - since).count();
  char text[32];
  std::snprintf(text, sizeof text, "%.1f ms", ms);
  return text;
}

}  // namespace

std::string ThumbnailFile(const std::string& url) { return Game::GetPersistantThumbnailFileName(url); }

bool ThumbnailExists(const std::string& url) { return eng::Files::DataExists(ThumbnailFile(url)); }

std::optional<eng::Pixels> LoadThumbnail(const std::string& url) {
  // Having no bytes to read gives nothing silently; only bytes that fail to decode log a warning.
  const auto bytes = eng::Files::ReadData(ThumbnailFile(url));
  if (!bytes) return std::nullopt;
  std::string error;
  // A file in the data folder: held to the limits of a picture from outside (a thumbnail is
  // 225 x 450; anything put in its place must not take the memory or the time).
  auto pixels = eng::Images::Decode(bytes->data(), bytes->size(), &error, eng::Images::OutsideLimits());
  if (!pixels) eng::log::Warning("thumbnail unreadable: " + ThumbnailFile(url) + ": " + error);
  return pixels;
}

bool SaveThumbnailForUrl(const eng::Pixels& bg, const std::string& url) {
  const auto started = Clock::now();
  // Checked before any scaling, so showing the same landmark again costs no scaling or encoding.
  if (ThumbnailExists(url)) {
    eng::log::Info("thumbnail alreay exist");
    return false;
  }
  try {
    const auto scaleStarted = Clock::now();
    eng::Pixels result;
    // The whole picture is fitted without cropping, so another shape is stretched: 900 x 900
    // shrinks four times across but only twice down.
    TextureScale::Bilinear(result, bg, kThumbnailWidth, kThumbnailHeight);
    // Bilinear signals unusable input only by an empty result; throwing sends it down the same
    // reporting path as a failed encode or write.
    if (result.Empty()) throw std::runtime_error("the picture has no pixels");
    eng::log::Info("Bilinear took " + Millis(scaleStarted));
    std::string error;
    const auto png = eng::Images::EncodePng(result, &error);
    result = eng::Pixels{};  // the scaled picture is not needed once it is encoded
    if (!png) throw std::runtime_error("PNG encoding failed: " + error);
    // This is a view into `png`, which must stay alive until WriteData returns.
    const std::string_view bytes(reinterpret_cast<const char*>(png->data()), png->size());
    if (!eng::Files::WriteData(ThumbnailFile(url), bytes))
      throw std::runtime_error("cannot write " + ThumbnailFile(url));
    eng::log::Info("Saved thumbnail");
    eng::log::Info("it took " + Millis(started) + " to save the thumbnail");
    return true;
  } catch (const std::exception& e) {
    eng::log::Error("Error happened in saving thumbnail");
    eng::log::Error(e.what());
    EventHooks::SendCustomEvent("saveThumbnailException",
                                EventHooks::EventParams{{"message", std::string(e.what())}});
    return false;
  }
}

bool saveThumbnail(const eng::Pixels& bg, int chapterIndex) {
  std::string url;
  // The lookup needs its own try because SaveThumbnailForUrl catches only what happens inside it;
  // calling that after the block keeps one failure from being reported twice.
  try {
    url = Game::GetLandmark(chapterIndex).url();
  } catch (const std::exception& e) {
    eng::log::Error("Error happened in saving thumbnail");
    eng::log::Error(e.what());
    EventHooks::SendCustomEvent("saveThumbnailException",
                                EventHooks::EventParams{{"message", std::string(e.what())}});
    return false;
  }
  return SaveThumbnailForUrl(bg, url);
}

}  // namespace wf::ServerUtils
