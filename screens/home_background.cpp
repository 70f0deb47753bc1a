/*
 * Puts the picture of the chapter the player has reached behind the home screen. Start and a
 * change of game language both end in Refresh, which compares chapter and url with what it last
 * asked for, shows the plain sky or a cleared fit, and requests the picture. The answer may come
 * later, so the callback checks that it still matches before touching the image.
 */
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
#include "engine/services/localization.h"
#include "play/landmark_picture.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf {

namespace {
// The stored copy, decoded off the frame path only when the data folder has one.
void LoadStoredCopy(const std::string& url, int width, int height, PictureDone done) {
  // A url with no stored copy is answered at once with an empty result, before this function
  // returns; otherwise done is handed on to the loader.
  if (!eng::Files::DataExists(Game::GetPersistantBGFileName(url))) {
    if (done) done(std::nullopt);
    return;
  }
  ServerUtils::LoadDownloadedPicture(url, width, height, std::move(done));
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
  // Both values are compared because another language can have the same chapter number with a
  // different url. They are recorded before the load begins, so calling Refresh again meanwhile
  // starts no second load.
  if (chapter == shownChapter_ && url == shownUrl_) return;
  shownChapter_ = chapter;
  shownUrl_ = url;
  // The sky of the scene until the picture is there (a downloaded one is decoded off the
  // frame path), and when there is none.
  if (fit) {
    fit->alignX = eng::Localization::IsRightToLeft() ? 1.f : 0.f;
    fit->Clear();
  } else {
    image->sprite = nullptr;
    image->gradient = true;
    image->color = sky;
    image->gradientColor = skyBottom;
  }
  eng::Handle<HomeBackground> self(this);
  LoadLandmarkPicture(
      url,
      [self, chapter, url](std::optional<eng::Pixels> pixels) {
        HomeBackground* me = self.get();
        // An empty result leaves the sky showing. If chapter 3 was requested and then chapter 4,
        // the late picture of 3 differs from shownChapter_ and is dropped.
        if (!me || !me->image || !pixels || me->shownUrl_ != url || me->shownChapter_ != chapter) return;
        // The thumbnail comes first because both branches below move the pixels away into a
        // sprite.
        ServerUtils::saveThumbnail(*pixels, chapter);
        if (me->fit) {
          me->fit->Show(eng::ui::Sprite::FromPixels(std::move(*pixels)));
          return;
        }
        me->image->sprite = eng::ui::Sprite::FromPixels(std::move(*pixels));
        me->image->aspect = eng::ui::AspectMode::Cover;
        me->image->gradient = false;
        me->image->color = eng::Color::White();
      },
      LoadStoredCopy);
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

void HomeBackground::OnLanguageChanged(wf::AppEventOf<std::string, std::string>&) {
  // The picture changes sides with the reading direction even when the landmark stays.
  if (fit) fit->alignX = eng::Localization::IsRightToLeft() ? 1.f : 0.f;
  Refresh();
}

}  // namespace wf
