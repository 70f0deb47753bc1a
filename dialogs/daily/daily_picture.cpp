/*
 * Shows a month's picture under a grid of covers and takes covers off in the month's own order.
 * SetMonth has to come first: it loads the picture, stores the order and sets each cover on or off
 * at once. Uncover then animates a range of positions in that stored order and does nothing
 * visible while the order is empty. Both share one sequence, so starting either one stops an
 * animation still running.
 */
#include "dialogs/daily/daily_picture.h"

#include <optional>

#include "content/daily.h"
#include "content/game_data.h"
#include "content/utils.h"
#include "engine/core/log.h"
#include "engine/services/files.h"

namespace wf {

namespace tw = eng::tween;

void DailyPicture::SetMonth(int year, int month, int uncovered) {
  const Daily::MonthPicture p = Daily::PictureOfMonth(year, month);
  ShowPicture(p.url, p.lightType);
  order_ = Daily::TileOrder(year, month);
  if (uncovered < 0) uncovered = Daily::TilesUncovered(year, month);
  // A sequence left running would go on fading and hiding covers that now belong to the new month.
  if (uncover_) uncover_->Kill();
  uncover_.reset();
  for (size_t k = 0; k < order_.size(); ++k) {
    const size_t tile = static_cast<size_t>(order_[k]);
    if (tile >= covers.size() || !covers[tile]) continue;
    // The position in the order decides, not the place in the grid: with 3 uncovered, the tiles at
    // order positions 0, 1 and 2 are off.
    covers[tile]->gameObject()->SetActive(static_cast<int>(k) >= uncovered);
    covers[tile]->SetAlpha(1);
  }
}

void DailyPicture::Uncover(int from, int to) {
  if (uncover_) uncover_->Kill();
  uncover_ = tw::Sequence::Create();
  uncover_->SetLink(gameObject());
  float at = 0;
  for (int k = std::max(0, from); k < to && k < static_cast<int>(order_.size()); ++k) {
    const size_t tile = static_cast<size_t>(order_[static_cast<size_t>(k)]);
    if (tile >= covers.size() || !covers[tile]) continue;
    eng::ui::Image* cover = covers[tile];
    eng::Handle<eng::ui::Image> h(cover);
    cover->gameObject()->SetActive(true);
    // Alpha is restored in case an interrupted fade left the cover partly transparent.
    cover->SetAlpha(1);
    uncover_->Insert(at, tw::Float([h] { return h ? h->alpha() : 0.f; },
                                   [h](float a) {
                                     if (h) h->SetAlpha(a);
                                   },
                                   0.f, kUncoverDuration, eng::ObjectHandle(cover->gameObject())));
    uncover_->InsertCallback(at + kUncoverDuration, [h] {
      if (h) h->gameObject()->SetActive(false);
    });
    // Each tile starts 0.27 s after the one before, while its fade lasts 0.45 s, so they overlap:
    // three tiles start at 0, 0.27 and 0.54 and end at 0.99.
    at += kUncoverDuration * 0.6f;
  }
}

// A cover still fading counts as covered until its callback deactivates it.
int DailyPicture::coveredCount() const {
  int n = 0;
  for (const auto* c : covers)
    if (c && c->gameObject()->activeSelf()) ++n;
  return n;
}

void DailyPicture::OnDestroy() {
  if (uncover_) uncover_->Kill();
  uncover_.reset();
}

void DailyPicture::ShowPicture(const std::string& url, int lightType) {
  // The same url is skipped only if a sprite was really set, so a picture that was missing is
  // looked for again on the next call.
  if (!picture || (url == shownUrl_ && picture->sprite)) return;
  shownUrl_ = url;
  std::optional<eng::Pixels> pixels;
  if (!url.empty()) {
    // The built-in resource is looked up without its extension, "lake.jpg" as "lake"; a name with
    // no dot is used whole. The downloaded file is tried only when that finds nothing.
    pixels = MyUtils::GetTextureFromResourceText(url.substr(0, url.find('.')));
    if (!pixels && eng::Files::DataExists(Game::GetPersistantBGFileName(url)))
      pixels = MyUtils::GetTextureFromDownloadedFile(url);
  }
  if (!pixels) {
    // Not built in and not downloaded yet: the tone of the landmark, the tiles over it.
    if (!url.empty()) eng::log::Info("the month's picture " + url + " is not at hand");
    picture->sprite = nullptr;
    picture->color = lightType == 2 ? darkBlank : lightBlank;
    return;
  }
  picture->sprite = eng::ui::Sprite::FromPixels(std::move(*pixels));
  picture->aspect = eng::ui::AspectMode::Cover;
  picture->color = eng::Color::White();
}

}  // namespace wf
