/*
 * Shows the current chapter's landmark picture, or a default background for a light or dark level
 * while there is none to show. Opening the dialog and the arrival of a downloaded image both lead
 * to SetLandmarkBG, which keeps the picture, starts a download or starts a load. Its choices rest
 * on three shared fields: the address on display, the address being loaded, and a code for the
 * background in use (0 light default, 1 dark default, 2 landmark).
 */
#include "dialogs/game/image_dialog.h"

#include <chrono>
#include <exception>

#include "content/catalogue.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "engine/ui/localized_text.h"
#include "flow/scene_helper.h"
#include "platform/platform_utils.h"
#include "play/landmark_picture.h"
#include "play/letter.h"
#include "server_client/server_utils.h"
#include "server_client/thumbnails.h"

namespace wf {

namespace {
void PlayButton() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->button);
}
}  // namespace

void ImageDialog::Awake() {
  Dialog::Awake();
  // The dispatcher is given `this`, so the listener has to be removed before the dialog is
  // destroyed; OnDestroy does that through StopListening, where isCleaned turns a second call into
  // a no-op.
  Reg::EventDispatcher().AddEventListener(events::kOnImageDownloaded, this, &ImageDialog::OnImageDownloaded);
}

void ImageDialog::StopListening() {
  if (isCleaned) return;
  isCleaned = true;
  Reg::EventDispatcher().RemoveEventListener(events::kOnImageDownloaded, this, &ImageDialog::OnImageDownloaded);
}

void ImageDialog::OnDestroy() {
  StopListening();
  Dialog::OnDestroy();
}

void ImageDialog::OnShow() {
  Dialog::OnShow();
  if (isInited) return;
  isInited = true;
  PlayButton();
  PlatformUtils::ReportEvent("image_dialog", "open", "");
  if (titleText) {
    if (const std::optional<std::string> name = Game::FindCurrentChapterName()) {
      if (auto* loc = titleText->GetComponent<eng::ui::LocalizedText>())
        loc->SetParameter("num", *name);
      else
        titleText->text = *name;
    } else {
      // Without a chapter name the title is hidden, so the template's own text does not show.
      titleText->gameObject()->SetActive(false);
    }
  }
  SetLandmarkBG();
}

eng::ui::Image* ImageDialog::Area() const { return canvasBG ? canvasBG->GetComponent<eng::ui::Image>() : nullptr; }

void ImageDialog::OnImageDownloaded(AppEventOf<int>& e) {
  eng::log::Info("OnImageDownloaded");
  // The event carries the chapter whose image arrived. Downloads for other chapters are ignored.
  if (!Game::IsCurrentChapter(e.data)) return;
  eng::log::Info("it's the same chapter, try to set");
  SetLandmarkBG();
}

void ImageDialog::SetLandmarkBG() {
  int chapter = 0;
  std::string url;
  if (!Game::CurrentLandmark(chapter, url)) {
    SetDefaultBGIfNeeded();
    return;
  }
  if (url == lastUsedPath) return;
  if (!ServerUtils::IsAlreadyDownloaded(chapter)) {
    // The default shows during the download. When the image arrives, OnImageDownloaded calls this
    // method again, and it then gets past this check.
    SetDefaultBGIfNeeded();
    ServerUtils::DownloadImageIfNeeded(chapter);
    return;
  }
  if (loadingUrl_ == url) return;  // on its way
  loadingUrl_ = url;
  eng::Handle<ImageDialog> self(this);
  // Should the callback run before this call returns, loadingUrl_ is already empty, and the check
  // after the call leaves the new picture alone.
  LoadLandmarkPicture(url, [self, chapter, url](std::optional<eng::Pixels> bg) {
    ImageDialog* me = self.get();
    // A result counts only if the dialog still exists and still waits for this address. If A is
    // loading and the chapter changes to B, loadingUrl_ becomes B and A's late picture is dropped.
    if (!me || me->loadingUrl_ != url) return;
    // Cleared on failure too, so a later call can try the same address again.
    me->loadingUrl_.clear();
    if (!bg) {
      me->SetDefaultBGIfNeeded();
      return;
    }
    // The thumbnail has to be saved first, since the next line moves the pixels away.
    ServerUtils::saveThumbnail(*bg, chapter);
    me->setSprite(std::move(*bg));
    me->lastUsedPath = url;
    me->whatBGIsUsed = 2;
  });
  // A downloaded picture is decoded off the frame path: the default shows meanwhile.
  if (loadingUrl_ == url) SetDefaultBGIfNeeded();
}

// Applies a default only when the code shows another background in use: after a landmark (2)
// either default is applied, while a light level already at 0 changes nothing.
void ImageDialog::SetDefaultBGIfNeeded() {
  if (pictureFit) pictureFit->Clear();
  const bool light = WheelLevelIsLight();
  if (light && whatBGIsUsed != 0) {
    BGSetter::Apply(Area(), defaultBG);
    whatBGIsUsed = 0;
  } else if (!light && whatBGIsUsed != 1) {
    BGSetter::Apply(Area(), defaultBGForDarkMode);
    whatBGIsUsed = 1;
  }
  // Forgets the landmark's address; otherwise SetLandmarkBG would take that picture as still on
  // display and return early.
  lastUsedPath.clear();
}

void ImageDialog::setSprite(eng::Pixels bg) {
  const auto start = std::chrono::steady_clock::now();
  eng::ui::Image* image = Area();
  // A non-null image also means canvasBG is set, which the code below relies on.
  if (!image) return;
  if (pictureFit) {
    // The whole picture, laid out for the window's shape whenever it changes.
    eng::ui::SpritePtr blurred = BlurredBackdrop(bg);
    // The backdrop is made in its own statement because this one moves the pixels out of bg, and
    // C++ does not fix the order in which arguments are evaluated.
    pictureFit->Show(eng::ui::Sprite::FromPixels(std::move(bg)), std::move(blurred));
    eng::log::Info("width " + std::to_string(canvasBG->rect().width) + " height " + std::to_string(canvasBG->rect().height));
    return;
  }
  const eng::ui::Rect area = canvasBG->rect();
  eng::log::Info("width " + std::to_string(area.width) + " height " + std::to_string(area.height));
  const ServerUtils::Crop c = ServerUtils::CenteredCrop(area.width, area.height, static_cast<float>(bg.width),
                                                        static_cast<float>(bg.height));
  auto sprite = eng::ui::Sprite::FromPixels(std::move(bg), {c.x, c.y, c.width, c.height});
  if (image->sprite && image->sprite != defaultBG.sprite && image->sprite != defaultBGForDarkMode.sprite)
    eng::log::Info("Destroing current texture");
  // The same Image also carries the default backgrounds, so its aspect, colour and gradient are
  // set along with the sprite.
  image->sprite = sprite;
  image->aspect = eng::ui::AspectMode::Stretch;
  image->color = eng::Color::White();
  image->gradient = false;
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  eng::log::Info("it took " + std::to_string(took) + " to set the sprite");
}

void ImageDialog::OnCloseClicked() {
  PlayButton();
  PlatformUtils::ReportEvent("image_dialog", "close", "");
  // Lets go of a landmark sprite on closing; the two default sprites stay, as the dialog holds
  // them for reuse.
  if (eng::ui::Image* image = Area())
    if (image->sprite && image->sprite != defaultBG.sprite && image->sprite != defaultBGForDarkMode.sprite)
      image->sprite = nullptr;
  Close();
}

void ImageDialog::OnLevelListClicked() {
  PlayButton();
  Close();
  SceneHelper::GotoLevelListScene(true);
}

}  // namespace wf
