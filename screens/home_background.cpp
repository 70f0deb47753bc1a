#include "screens/home_background.h"

#include <exception>
#include <optional>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/files.h"
#include "play/landmark_picture.h"
#include "server_client/thumbnails.h"

namespace wf {

namespace {
// The stored copy, read only when the data folder has one.
std::optional<eng::Pixels> ReadStoredCopy(const std::string& url) {
  if (!eng::Files::DataExists(Game::GetPersistantBGFileName(url))) return std::nullopt;
  return MyUtils::GetTextureFromDownloadedFile(url);
}
}  // namespace

void HomeBackground::Refresh() {
  if (!image) image = GetComponent<eng::ui::Image>();
  if (!image || !Game::hasGameData || Game::GetTotalLevelsOrdinal() == 0) return;
  const std::optional<int> unlocked = Game::FindUnlockedChapter();
  const auto* landmark = unlocked ? Game::FindLandmark(*unlocked) : nullptr;
  if (!landmark) {
    eng::log::Warning("home picture: no such chapter");
    return;
  }
  const int chapter = *unlocked;
  const std::string url = landmark->url();
  if (chapter == shownChapter_ && url == shownUrl_) return;
  shownChapter_ = chapter;
  shownUrl_ = url;
  std::optional<eng::Pixels> pixels = ReadLandmarkPicture(url, ReadStoredCopy);
  if (!pixels) {  // the sky gradient of the scene
    image->sprite = nullptr;
    image->gradient = true;
    image->color = sky;
    image->gradientColor = skyBottom;
    return;
  }
  ServerUtils::saveThumbnail(*pixels, chapter);
  image->sprite = eng::ui::Sprite::FromPixels(std::move(*pixels));
  image->aspect = eng::ui::AspectMode::Cover;
  image->gradient = false;
  image->color = eng::Color::White();
}

void HomeBackground::Start() {
  if (!listening_) {
    Reg::EventDispatcher().AddEventListener(events::kGameLanguageChanged, this, &HomeBackground::OnLanguageChanged);
    listening_ = true;
  }
  Refresh();
}

void HomeBackground::OnDestroy() {
  if (listening_) Reg::EventDispatcher().RemoveEventListener(events::kGameLanguageChanged, this, &HomeBackground::OnLanguageChanged);
  listening_ = false;
}

void HomeBackground::OnLanguageChanged(wf::AppEventOf<std::string, std::string>&) { Refresh(); }

}  // namespace wf
