/*
 * Builds interface pieces from drawn shapes and texts. Node is the base: the shape and text
 * builders add one graphic to a new node and return that graphic, and Glyph and IconButton are put
 * together from them. Panels, circles and labels start with presses turned off, so a caller that
 * wants one to take or block presses must set raycastTarget itself.
 */
#include "scenes/art.h"

#include "engine/render/text.h"
#include "engine/services/localization.h"
#include "engine/ui/localized_text.h"

namespace wf::art {

using eng::GameObject;
using eng::Vec2;

GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = eng::ui::RectOf(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

GameObject* Fill(GameObject* parent, const std::string& name, float inset) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = eng::ui::RectOf(go);
  rt->Stretch();
  // On a stretched rect the size delta is added to the parent's size: an inset of 8 gives -16,
  // which is 8 off each side.
  rt->SetSizeDelta({-2 * inset, -2 * inset});
  return go;
}

namespace {
GameObject* HangFromTop(GameObject* parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax, Vec2 size,
                        Vec2 pos) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = eng::ui::RectOf(go);
  rt->SetAnchors(anchorMin, anchorMax);
  // With the pivot on the top edge a taller element grows downwards, and a negative pos.y moves it
  // down from the parent's top.
  rt->SetPivot({0.5f, 1});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}
}  // namespace

GameObject* TopRow(GameObject* parent, const std::string& name, Vec2 size, Vec2 pos) {
  return HangFromTop(parent, name, {0, 1}, {1, 1}, size, pos);
}

GameObject* TopBox(GameObject* parent, const std::string& name, Vec2 size, Vec2 pos) {
  return HangFromTop(parent, name, {0.5f, 1}, {0.5f, 1}, size, pos);
}

eng::ui::Image* Panel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, eng::Color color,
                      float radius) {
  auto* img = Node(parent, name, pos, size)->AddComponent<eng::ui::Image>();
  img->shape = eng::ui::ImageShape::RoundedRect;
  // A 420 x 96 panel with the default radius gets corners of 48, so its short ends are half
  // circles.
  img->cornerRadius = radius < 0 ? size.y / 2 : radius;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

eng::ui::Image* Circle(GameObject* parent, const std::string& name, Vec2 pos, float diameter, eng::Color color) {
  auto* img = Node(parent, name, pos, {diameter, diameter})->AddComponent<eng::ui::Image>();
  img->shape = eng::ui::ImageShape::Circle;
  img->color = color;
  img->raycastTarget = false;
  return img;
}

eng::ui::Text* Label(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                     float fontSize, eng::Color color, bool bold) {
  auto* t = Node(parent, name, pos, size)->AddComponent<eng::ui::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->wrap = false;
  t->raycastTarget = false;
  // The text may shrink to half its size to fit the box, as it does not wrap: 44 goes down to 22.
  t->minFontSize = fontSize * 0.5f;
  return t;
}

eng::ui::LocalizedText* Localize(eng::ui::Text* t, const std::string& term, const std::string& fontTerm) {
  auto* loc = t->gameObject()->AddComponent<eng::ui::LocalizedText>();
  // Set before the term, so the font is already known when SetTerm runs.
  loc->fontTerm = fontTerm;
  loc->SetTerm(term);
  return loc;
}

eng::ui::Text* Glyph(GameObject* parent, const std::string& name, Vec2 pos, float size, const char* glyph,
                     eng::Color color) {
  auto* t = Label(parent, name, pos, {size * 1.4f, size * 1.4f}, glyph, size, color);
  t->font = eng::render::kIconFont;
  // The glyph is an icon code, not language text, so markup and right-to-left shaping stay off,
  // and the half-size minimum from Label is dropped.
  t->richText = false;
  t->shapeRtl = false;
  t->minFontSize = 0;
  return t;
}

eng::ui::Button* IconButton(GameObject* parent, const std::string& name, Vec2 pos, float diameter,
                            const char* glyph, eng::Color face, eng::Color iconColor) {
  GameObject* go = Node(parent, name, pos, {diameter, diameter});
  // A soft shadow below the face.
  auto* shadow = Circle(go, "shadow", {0, -6}, diameter, eng::Color(0, 0, 0, 0.16f));
  shadow->raycastTarget = false;
  auto* faceImg = Circle(go, "face", {0, 0}, diameter, face);
  // Circle turned presses off; the face has to take them for the button on its parent.
  faceImg->raycastTarget = true;
  Glyph(go, "icon", {0, 0}, diameter * 0.46f, glyph, iconColor);
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = faceImg;
  button->pressedScale = 0.92f;
  button->pressedColor = eng::Color(0.85f, 0.85f, 0.85f, 1);
  return button;
}

eng::ui::Image* Shadow(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float radius,
                       float alpha) {
  // Being 6 larger and 8 lower, it shows 3 units at the sides and 11 below, and its top edge lies
  // 5 under the panel's.
  return Panel(parent, name, {pos.x, pos.y - 8}, {size.x + 6, size.y + 6}, eng::Color(0, 0, 0, alpha), radius);
}

std::string LanguageFont() {
  std::string file = eng::Localization::Font("main_font");
  // A missing font term and a file that yields no font name both end in the default font.
  if (file.empty()) return eng::render::kDefaultFont;
  std::string name = eng::ui::FontNameFromFile(file);
  return name.empty() ? std::string(eng::render::kDefaultFont) : name;
}

}  // namespace wf::art
