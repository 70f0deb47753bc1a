/*
 * Loads a landmark picture and fits it into a box. A built-in picture reaches the callback before
 * the loading call returns; otherwise the callback is passed on to the loader of stored copies.
 * The component keeps the sprites it is given and decides in one layout step whether to cover the
 * box or show the picture whole; backdrop, frame and neighbouring column all follow that decision.
 * The layout runs when a sprite is shown and again after a change of box size or horizontal
 * alignment.
 */
#include "play/landmark_picture.h"

#include <algorithm>

#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/images.h"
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
  // The name ends at the first dot, so "rome.v2.jpg" looks up "rome"; a name without a dot is used
  // entire.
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

eng::ui::SpritePtr BlurredBackdrop(const eng::Pixels& picture) {
  if (picture.Empty()) return nullptr;
  // Halved again and again (each step averages neighbours) down to a couple of dozen pixels:
  // colours and light, no shapes that would read as a ghost of the picture.
  eng::Pixels small = picture;
  // Stops as soon as one side is 24 or less: 1080x1920 goes through 540x960, 270x480, 135x240,
  // 67x120 and 33x60 to 16x30.
  while (small.width > 24 && small.height > 24)
    small = eng::Images::Scale(small, std::max(1, small.width / 2), std::max(1, small.height / 2));
  // Darker, so that what stands on it reads.
  for (std::size_t i = 0; i + 3 < small.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k) small.rgba[i + k] = static_cast<std::uint8_t>(small.rgba[i + k] * 3 / 4);
  return eng::ui::Sprite::FromPixels(std::move(small));
}

// Both sprites are replaced together, so a blurred copy made for the previous picture cannot stay
// behind the new one.
void PictureFit::Show(eng::ui::SpritePtr sprite, eng::ui::SpritePtr blurred) {
  sprite_ = std::move(sprite);
  blurred_ = std::move(blurred);
  laidOutFor_ = {-1, -1};
  Layout();
}

void PictureFit::Clear() { Show(nullptr, nullptr); }

void PictureFit::LateUpdate() {
  const eng::Vec2 size = eng::ui::RectOf(gameObject())->size();
  if (size.x != laidOutFor_.x || size.y != laidOutFor_.y || alignX != laidOutAlign_) Layout();
}

void PictureFit::Layout() {
  const eng::Vec2 box = eng::ui::RectOf(gameObject())->size();
  laidOutFor_ = box;
  laidOutAlign_ = alignX;
  if (picture) {
    picture->sprite = sprite_;
    picture->gameObject()->SetActive(sprite_ != nullptr);
  }
  const bool hasPicture = sprite_ && sprite_->width() > 0 && sprite_->height() > 0 && box.x > 0 && box.y > 0;
  const float pictureAspect = hasPicture ? sprite_->width() / sprite_->height() : 1;
  const float boxAspect = box.y > 0 ? box.x / box.y : 1;
  // Both quotients are taken so that too tall counts like too wide. A 9:16 picture (0.5625) in a
  // 1600x900 box (1.78) gives 3.16 and is shown whole; in a 1080x1920 box it gives 1 and covers.
  const float ratio = hasPicture ? std::max(boxAspect / pictureAspect, pictureAspect / boxAspect) : 1;
  whole_ = hasPicture && (alwaysWhole || ratio >= kWideRatio);
  besideShifted_ = false;
  // Made on the first whole layout and kept, so later resizes reuse it.
  if (whole_ && backdrop && !blurred_ && sprite_->pixels) blurred_ = BlurredBackdrop(*sprite_->pixels);
  if (backdrop) {
    backdrop->sprite = blurred_;
    backdrop->aspect = eng::ui::AspectMode::Cover;
    backdrop->gameObject()->SetActive(whole_ && blurred_ != nullptr);
  }
  if (frame) frame->SetActive(whole_ && picture);
  // Undoes an earlier shift first, because the paths below may return without placing the column.
  if (beside) beside->SetAnchoredPosition({0, beside->anchoredPosition().y});
  if (!picture || !hasPicture) return;
  auto* rt = eng::ui::RectOf(picture->gameObject());
  rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt->SetPivot({0.5f, 0.5f});
  picture->color = eng::Color::White();
  picture->gradient = false;
  if (!whole_) {
    rt->SetSizeDelta(box);
    rt->SetAnchoredPosition({0, 0});
    picture->aspect = eng::ui::AspectMode::Cover;
    return;
  }
  // Whole: as large as the box holds, at alignX across it (centred up and down).
  eng::Vec2 size{box.x, box.x / pictureAspect};
  // A 9:16 picture in a 1600x900 box would be 2844 tall at full width, so the height limits it:
  // 506.25x900.
  if (size.y > box.y) size = {box.y * pictureAspect, box.y};
  rt->SetSizeDelta(size);
  float align = alignX;
  if (beside) {
    besideShifted_ = box.x - size.x >= besideWidth;
    if (besideShifted_) {
      // The column in the middle of the room on the other side.
      const float side = alignX < 0.5f ? 1.f : -1.f;
      // With alignX 0 in that box the free room runs from -293.75 to 800; its middle is 253.125,
      // half the picture's width.
      beside->SetAnchoredPosition({side * size.x / 2, beside->anchoredPosition().y});
    } else {
      align = 0.5f;
    }
  }
  rt->SetAnchoredPosition({(align - 0.5f) * (box.x - size.x), 0});
  picture->aspect = eng::ui::AspectMode::Stretch;
  if (frame) {
    auto* frt = eng::ui::RectOf(frame);
    frt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    frt->SetPivot({0.5f, 0.5f});
    frt->SetSizeDelta({size.x + frameGrow.x, size.y + frameGrow.y});
    frt->SetAnchoredPosition(rt->anchoredPosition());
  }
}

}  // namespace wf
