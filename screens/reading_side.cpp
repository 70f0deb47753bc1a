/*
 * Keeps the left-to-right x and z angle of registered elements and places them for either reading
 * direction from those stored values, so repeated switches never add up. ApplyAll and Follow take
 * the direction from the game language and hand it to Apply.
 */
#include "screens/reading_side.h"

#include "engine/services/localization.h"
#include "engine/ui/layout.h"

namespace wf {

void ReadingSide::Add(eng::GameObject* go) {
  if (!go) return;
  const float x = eng::ui::RectOf(go)->anchoredPosition().x;
  // Once the side is mirrored, the x just read counts as mirrored and is negated back: 300 is
  // stored as -300.
  places_.push_back({eng::Handle<eng::GameObject>(go), rtl_ ? -x : x});
}

void ReadingSide::AddTurn(eng::GameObject* go) {
  if (!go) return;
  const float z = go->transform().localEulerAngles.z;
  turns_.push_back({eng::Handle<eng::GameObject>(go), rtl_ ? z - 180 : z});
}

void ReadingSide::Apply(bool rightToLeft) {
  if (rightToLeft == rtl_) return;
  rtl_ = rightToLeft;
  for (const Place& p : places_)
    if (eng::GameObject* go = p.go.get()) {
      auto* rt = eng::ui::RectOf(go);
      // Only x is replaced; y is read afresh, so a move up or down since registration stays.
      rt->SetAnchoredPosition({rtl_ ? -p.x : p.x, rt->anchoredPosition().y});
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
