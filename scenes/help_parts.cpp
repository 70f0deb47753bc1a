/*
 * Builds the help parts of the play screen onto objects the caller passes in. AddGuides and
 * AddHintLight pair a drawing with a component and store the drawn objects in the component's
 * fields, while the free-hint button reacts through a static click handler. All three parts start
 * out unseen, so adding them changes nothing on screen.
 */
#include "scenes/help_parts.h"

#include "dialogs/help/free_hint.h"
#include "play/guide.h"
#include "play/hint_light.h"
#include "scenes/art.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;

GuideController* AddGuides(GameObject* wheel) {
  GameObject* root = art::Fill(wheel, "guides");
  auto* controller = root->AddComponent<GuideController>();

  GameObject* swipeGo = art::Fill(root, "swipe guide");
  auto* swipe = swipeGo->AddComponent<SwipeToFormAWord>();
  GameObject* content = art::Fill(swipeGo, "content");
  // The hand's object sits where the fingertip points; the glyph hangs below and right of it.
  GameObject* hand = art::Node(content, "hand", {0, 0}, {10, 10});
  art::Glyph(hand, "shadow", {22, -66}, 120, art::icon::kHand, Color(0, 0, 0, 0.22f));
  art::Glyph(hand, "glyph", {16, -58}, 120, art::icon::kHand, art::palette::kInk);
  hand->SetActive(false);
  // Only the content is switched off: the object that carries SwipeToFormAWord stays active above
  // it.
  content->SetActive(false);
  swipe->content = content;
  swipe->hand = hand;
  controller->guides.push_back(swipe);
  return controller;
}

HintLight* AddHintLight(GameObject* hintButton, float diameter) {
  // The extra 44 puts the ring 22 outside the face on each side.
  auto* glow = art::Circle(hintButton, "light", {0, 0}, diameter + 44, Color::Hex(0xFFE066));
  glow->outline = 14;
  glow->SetAlpha(0);
  auto* light = hintButton->AddComponent<HintLight>();
  light->lightImage = glow;
  return light;
}

GameObject* AddFreeHintButton(GameObject* parent, eng::Vec2 pos) {
  auto* b = art::IconButton(parent, "free hint", pos, 100, "\xef\x80\xbd", art::palette::kGreen, Color::White());
  b->gameObject()->AddComponent<FreeHintButton>();
  b->onClick.AddListener([] { FreeHintButton::OnFreeHintButtonClick(); });
  b->gameObject()->SetActive(false);
  return b->gameObject();
}

}  // namespace wf::scenes
