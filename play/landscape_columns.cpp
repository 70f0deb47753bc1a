#include "play/landscape_columns.h"

#include <algorithm>

#include "engine/services/localization.h"

namespace wf {

LandscapeColumns::Widths LandscapeColumns::For(eng::Vec2 area) {
  Widths w;
  w.wheel = std::min(kWheelWidth, area.x / 2);
  const float rest = std::max(0.f, area.x - w.wheel);
  // The picture as tall as its column allows, in its own shape, with its side room.
  const float wanted = std::max(0.f, area.y - kTopRoom - kBottomRoom) * kPictureAspect + 2 * kSideRoom;
  const float room = rest - kMinBoard;
  w.picture = std::min(wanted, room);
  if (w.picture < kMinPicture) w.picture = 0;
  w.board = rest - w.picture;
  return w;
}

void LandscapeColumns::Layout() {
  auto* area = eng::ui::RectOf(gameObject());
  const eng::Vec2 size = area->size();
  const bool rtl = eng::Localization::IsRightToLeft();
  laidOutFor_ = size;
  laidOutRtl_ = rtl;
  const Widths w = For(size);
  // Left to right: picture, board, wheel; each column's left edge from the area's left.
  auto place = [&](eng::GameObject* go, float left, float width) {
    if (!go) return;
    if (rtl) left = size.x - left - width;
    auto* rt = eng::ui::RectOf(go);
    rt->SetAnchors({0, 0}, {0, 1});
    rt->SetPivot({0, 0.5f});
    rt->SetSizeDelta({width, 0});
    rt->SetAnchoredPosition({left, 0});
    go->SetActive(width > 0);
  };
  place(picture, 0, w.picture);
  place(board, w.picture, w.board);
  place(wheel, w.picture + w.board, w.wheel);
}

void LandscapeColumns::LateUpdate() {
  const eng::Vec2 size = eng::ui::RectOf(gameObject())->size();
  if (size.x != laidOutFor_.x || size.y != laidOutFor_.y || eng::Localization::IsRightToLeft() != laidOutRtl_) Layout();
}

}  // namespace wf
