#include "play/price_pill.h"

#include "engine/ui/localized_text.h"

namespace wf {

using eng::Vec2;

void PricePill::LateUpdate() {
  if (!price || !pill) return;
  auto* loc = price->GetComponent<eng::ui::LocalizedText>();
  const bool free = loc && loc->term() == "Free";
  const float width = free ? kFreeWidth : kPricedWidth;
  if (pill->sizeDelta().x == width) return;
  pill->SetSizeDelta({width, kHeight});
  if (shadow) shadow->SetSizeDelta({width + 6, kHeight + 6});
  if (diamond) diamond->SetActive(!free);
  auto* rt = eng::ui::RectOf(price->gameObject());
  // Priced: the number right of the diamond. Free: the word across the pill.
  rt->SetSizeDelta(free ? Vec2{width - 20, 46} : Vec2{80, 46});
  rt->SetAnchoredPosition(free ? Vec2{0, -72} : Vec2{20, -72});
}

}  // namespace wf
