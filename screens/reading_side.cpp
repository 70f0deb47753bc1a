/*
 * Mirrors registered UI elements between left-to-right and right-to-left layouts. Add and AddTurn
 * record an element's left-to-right place or angle, and Apply computes from those records, so
 * repeated switches don't build on each other. ApplyAll and Follow pass it the current language's
 * direction. Registering moves nothing by itself.
 */
#include "screens/reading_side.h"

#include "engine/services/localization.h"
#include "engine/ui/layout.h"

namespace wf {

namespace {
// The x range [a, b] of a unit interval, mirrored.
eng::Vec2 MirrorX(eng::Vec2 v) { return {1 - v.x, v.y}; }
}  // namespace

void ReadingSide::Add(eng::GameObject* go) {
  if (!go) return;
  auto* rt = eng::ui::RectOf(go);
  Place p{eng::Handle<eng::GameObject>(go), rt->anchoredPosition().x, rt->anchorMin(), rt->anchorMax(), rt->pivot()};
  if (rtl_) {
    // Registered while mirrored: what it is for left to right.
    p.x = -p.x;
    // Mirroring swaps the ends, so the new min comes from the old max: anchors 0.75 to 1 are
    // stored as 0 to 0.25.
    const eng::Vec2 min = MirrorX(rt->anchorMax()), max = MirrorX(rt->anchorMin());
    p.anchorMin = {min.x, rt->anchorMin().y};
    p.anchorMax = {max.x, rt->anchorMax().y};
    p.pivot = MirrorX(rt->pivot());
  }
  places_.push_back(p);
}

void ReadingSide::AddTurn(eng::GameObject* go) {
  if (!go) return;
  const float z = go->transform().localEulerAngles.z;
  // While mirrored, an arrow at 180 is stored as 0.
  turns_.push_back({eng::Handle<eng::GameObject>(go), rtl_ ? z - 180 : z});
}

void ReadingSide::Apply(bool rightToLeft) {
  // rtl_ starts false, so a first Apply(false) leaves the elements untouched.
  if (rightToLeft == rtl_) return;
  rtl_ = rightToLeft;
  for (const Place& p : places_)
    if (eng::GameObject* go = p.go.get()) {
      auto* rt = eng::ui::RectOf(go);
      // The current y is kept, so vertical moves made since Add survive; x goes back to the
      // recorded value.
      const float y = rt->anchoredPosition().y;
      if (rtl_) {
        rt->SetAnchors({1 - p.anchorMax.x, p.anchorMin.y}, {1 - p.anchorMin.x, p.anchorMax.y});
        rt->SetPivot(MirrorX(p.pivot));
      } else {
        rt->SetAnchors(p.anchorMin, p.anchorMax);
        rt->SetPivot(p.pivot);
      }
      rt->SetAnchoredPosition({rtl_ ? -p.x : p.x, y});
    }
  for (const Turn& t : turns_)
    if (eng::GameObject* go = t.go.get()) {
      eng::Vec3 e = go->transform().localEulerAngles;
      e.z = rtl_ ? t.z + 180 : t.z;
      go->transform().localEulerAngles = e;
    }
}

void ReadingSide::ApplyAll(eng::GameObject* root) {
  if (!root) return;
  const bool rtl = eng::Localization::IsRightToLeft();
  for (ReadingSide* side : root->GetComponentsInChildren<ReadingSide>(true)) side->Apply(rtl);
}

void ReadingSide::Follow(eng::GameObject* go) {
  if (!go) return;
  if (auto* side = go->GetComponent<ReadingSide>()) side->Apply(eng::Localization::IsRightToLeft());
}

}  // namespace wf
