/*
 * Small builders that a dialog template calls to dress its card. They stack: Pill makes the
 * pressable shape, PillButton adds an icon and a label to it through TermLabel, and CloseButton
 * goes through RoundButton. Nothing is kept between calls; a caller reaches the parts by returned
 * pointer or by node name. Positions passed in are used as given, so the caller mirrors them with
 * At. The reading direction is asked for while building, so a finished dialog keeps the layout it
 * was built with.
 */
#include "scenes/dialog_parts.h"

#include "play/animate_text.h"

#include "content/languages.h"
#include "core/ui_effects.h"

namespace wf::scenes::parts {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Text;
namespace pal = art::palette;

// Right-to-left languages mirror the layout: x positions flip.
float Dir() { return LanguageUtils::IsRightToLeft() ? -1.f : 1.f; }
Vec2 At(float x, float y) { return {x * Dir(), y}; }

// A text of a term in the language's font, shrinking to fit its box.
Text* TermLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term,
                float fontSize, Color color, bool bold) {
  Text* t = art::Label(parent, name, pos, size, term, fontSize, color, bold);
  // Shrinking stops at 40 percent of the wanted size: a label of 50 goes down to 20 at the least.
  t->minFontSize = fontSize * 0.4f;
  art::Localize(t, term, bold ? "main_font_bold" : "main_font");
  return t;
}

// A pill that is a button: its shadow and its gradient face, which takes the presses.
eng::ui::Button* Pill(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color face, Color face2) {
  GameObject* go = art::Node(parent, name, pos, size);
  art::Shadow(go, "shadow", {0, 0}, size, size.y / 2, 0.16f);
  auto* faceImg = art::Panel(go, "face", {0, 0}, size, face);
  faceImg->gradient = true;
  faceImg->gradientColor = face2;
  faceImg->raycastTarget = true;
  auto* button = go->AddComponent<eng::ui::Button>();
  // The face is the button's target graphic, so the pressed tint falls on it and not on the
  // shadow.
  button->targetGraphic = faceImg;
  button->pressedScale = 0.95f;
  button->pressedColor = Color(0.88f, 0.88f, 0.88f, 1);
  return button;
}

// A pill button with a label (and an optional icon before it, after it in right-to-left).
eng::ui::Button* PillButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term,
                            Color face, Color face2, const char* icon, float fontSize, const PillLook& look,
                            Text** label) {
  eng::ui::Button* button = Pill(parent, name, pos, size, face, face2);
  GameObject* go = button->gameObject();
  // Without an icon the label is centred, with 30 free on each side. With one, a pill 620 wide in
  // the default look has its icon at -240 and a label 440 wide centred at 40, so the text spans
  // -180 to 260; in right-to-left both centres change sign.
  float textX = 0, textW = size.x - 60;
  if (icon) {
    art::Glyph(go, "icon", At(-size.x / 2 + look.iconX, 0), fontSize * look.iconScale, icon, Color::White());
    textX = look.textX * Dir();
    textW = size.x - look.textCut;
  }
  Text* t = TermLabel(go, "label", {textX, 3}, {textW, size.y - look.labelCut}, term, fontSize, Color::White(), true);
  if (label) *label = t;
  return button;
}

eng::ui::Button* RoundButton(GameObject* parent, const std::string& name, Vec2 pos, float d, const char* icon,
                             Color face, Color iconColor) {
  return art::IconButton(parent, name, pos, d, icon, face, iconColor);
}


void Ribbon(GameObject* panel, Vec2 panelSize, const std::string& title, const TitleLook& look) {
  // The ribbon is centred on the card's top edge, half of its 140 above it. The title is a child
  // of the panel, not of the ribbon, and RewardDialog finds it there by its name.
  const float y = panelSize.y / 2;
  art::Shadow(panel, "ribbon shadow", {0, y}, {panelSize.x - 160, 140}, 70, 0.18f);
  auto* ribbon = art::Panel(panel, "ribbon", {0, y}, {panelSize.x - 160, 140}, pal::kAccent, 70);
  ribbon->gradient = true;
  ribbon->gradientColor = pal::kAccentDeep;
  TermLabel(panel, "title", {0, y + 4}, {panelSize.x - look.cut, 112}, title, look.fontSize, Color::White(), true);
}

void Pop(GameObject* go, float delay) {
  auto* pop = go->AddComponent<PopAnim>();
  pop->delayTime = delay;
}

void SlideIn(GameObject* go, bool fromLeft) {
  // In left-to-right the side is taken as asked; in right-to-left the comparison swaps it, so
  // fromLeft gives the right-hand animation.
  if (fromLeft == (Dir() > 0))
    go->AddComponent<BounceLeftAnim>()->showOnStart = true;
  else
    go->AddComponent<BounceRightAnim>()->showOnStart = true;
}

void Breathe(eng::ui::Image* image, float minAlpha, float maxAlpha) {
  auto* breathe = image->gameObject()->AddComponent<ImageAlphaAnimate>();
  breathe->minAlpha = minAlpha;
  breathe->maxAlpha = maxAlpha;
  breathe->speed = 0.5f;
  breathe->Run();
}

// The close cross at the panel's top corner (top left in right-to-left).
eng::ui::Button* CloseButton(const Shell& s, Vec2 panelSize) {
  return RoundButton(s.panel, "close", At(panelSize.x / 2 - 40, panelSize.y / 2 + 20), 104, art::icon::kClose,
                     Color::Hex(0xF2F4F8), pal::kInk);
}

TopCopy MakeTopCopy(eng::GameObject* content) {
  eng::GameObject* top = art::TopRow(content, "Top", {0, 170}, {0, -24});
  art::Node(top, "LevelHudGroup", {0, 0}, {480, 146});
  art::Node(top, "title button", {0, 0}, {480, 146});
  eng::GameObject* group = eng::GameObject::Create("CoinGroup", top);
  auto* grt = eng::ui::RectOf(group);
  // Anchored to the middle of the bar's right end in both reading directions, so the counter keeps
  // its distance from that edge at any bar width.
  grt->SetAnchors({1, 0.5f}, {1, 0.5f});
  grt->SetSizeDelta({270, 96});
  grt->SetAnchoredPosition({-170, 0});
  art::Shadow(group, "shadow", {0, 0}, {270, 96}, 48, 0.14f);
  art::Panel(group, "pill", {0, 0}, {270, 96}, eng::Color(1, 1, 1, 0.96f), 48);
  eng::GameObject* diamond = art::Node(group, "diamond", {-92, 0}, {70, 70});
  art::Glyph(diamond, "glyph", {0, 0}, 50, art::icon::kDiamond, pal::kDiamond);
  eng::ui::Text* amount = art::Label(group, "amount", {8, 2}, {150, 80}, "0", 48, pal::kInk, true);
  amount->font = eng::render::kDefaultFont;
  auto* counter = amount->gameObject()->AddComponent<CoinGroup>();
  counter->amountLabel = amount;
  eng::GameObject* add = art::Node(group, "AddImage", {106, 0}, {64, 64});
  art::Circle(add, "face", {0, 0}, 64, pal::kGreen);
  art::Glyph(add, "glyph", {0, 0}, 30, art::icon::kPlus, eng::Color::White());
  return {diamond, counter};
}

}  // namespace wf::scenes::parts
