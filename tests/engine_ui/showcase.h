#pragma once
// A test scene with every kind of element, in the game's bright, clean look: a gradient sky,
// rounded cards, buttons (normal, pressed, disabled), a toggle, a slider, a clipped scroll
// list, input fields, texts in the seven languages' scripts with a colour span and icons, a
// letter wheel with a line through three letters, a sprite with a crop, a half-transparent
// group, a particle burst, and cards on the "Dialogs" and "Transition" layers.
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"

namespace wf_ui_test {

namespace showcase_detail {
using namespace eng;
using namespace eng::ui;

inline GameObject* Node(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = RectOf(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}
inline Image* Card(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                   float radius) {
  auto* img = Node(parent, name, pos, size)->AddComponent<Image>();
  img->color = color;
  img->shape = radius > 0 ? ImageShape::RoundedRect : ImageShape::Rect;
  img->cornerRadius = radius;
  return img;
}
inline Text* Words(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                   const std::string& text, float fontSize, Color color, bool bold = false,
                   const std::string& font = render::kDefaultFont) {
  auto* t = Node(parent, name, pos, size)->AddComponent<Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->bold = bold;
  t->font = font;
  t->raycastTarget = false;
  return t;
}
inline Button* PillButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size,
                          Color color, const std::string& label) {
  auto* img = Card(parent, name, pos, size, color, size.y / 2);
  img->gradient = true;
  img->gradientColor = Color(color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1);
  auto* b = img->gameObject()->AddComponent<Button>();
  b->targetGraphic = img;
  Words(img->gameObject(), "label", {0, 0}, size, label, size.y * 0.42f, Color::White(), true);
  return b;
}

// A 64 x 32 picture of two halves (a sun over a hill) to show a sprite with a crop.
inline Pixels Picture() {
  Pixels p = Pixels::Make(64, 32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) {
      auto* c = p.At(x, y);
      bool hill = y > 20 + 6 * std::sin(x / 10.f);
      float dx = x - 44.f, dy = y - 10.f;
      bool sun = dx * dx + dy * dy < 36;
      c[0] = hill ? 76 : sun ? 255 : 135;
      c[1] = hill ? 175 : sun ? 204 : 206;
      c[2] = hill ? 80 : sun ? 64 : 250;
      c[3] = 255;
    }
  return p;
}
}  // namespace showcase_detail

// Builds the scene in the active scene; the frames that follow play its animations.
inline void BuildShowcase() {
  using namespace showcase_detail;
  const Color ink = Color::Hex(0x2B3A55), soft = Color::Hex(0x8A97AD), white = Color::White();
  const Color blue = Color::Hex(0x3D8BFF), pink = Color::Hex(0xFF5C8A), green = Color::Hex(0x2EC27E),
              amber = Color::Hex(0xFFB020);

  GameObject* root = GameObject::Create("Canvas");
  root->AddComponent<Canvas>();
  auto* sky = Node(root, "sky", {0, 0}, {0, 0})->AddComponent<Image>();
  sky->rectTransform()->Stretch();
  sky->color = Color::Hex(0xBFE3FF);
  sky->gradient = true;
  sky->gradientColor = Color::Hex(0xFFF6EC);
  sky->raycastTarget = false;

  // Header with a title in two colours and icon glyphs.
  auto* header = Card(root, "header", {0, 830}, {1000, 160}, white, 40)->gameObject();
  Words(header, "title", {-40, 0}, {700, 120},
        "Word<color=#FF5C8AFF>farer</color>", 72, ink, true);
  Words(header, "star", {380, 0}, {100, 100}, "\uf005", 64, amber, false, render::kIconFont);
  Words(header, "gear", {-420, 0}, {100, 100}, "\uf013", 60, soft, false, render::kIconFont);

  // Languages card.
  auto* langs = Card(root, "languages", {-250, 480}, {500, 500}, white, 36)->gameObject();
  const char* names[] = {"English", "Español", "Türkçe İstanbul", "Русский Ж", "Português",
                         "العربية", "فارسی"};
  for (int i = 0; i < 7; ++i)
    Words(langs, std::string("lang") + std::to_string(i), {0, 195.f - i * 65.f}, {460, 64},
          names[i], 44, i % 2 ? ink : blue, i == 0);

  // Controls card: buttons, toggle, slider, input fields.
  auto* controls = Card(root, "controls", {270, 480}, {460, 500}, white, 36)->gameObject();
  PillButton(controls, "play", {0, 180}, {380, 100}, green, "Play");
  auto* pressed = PillButton(controls, "pressed", {-95, 65}, {180, 80}, blue, "Hint");
  pressed->targetGraphic->SetStateTint(pressed->pressedColor);  // the pressed look
  auto* off = PillButton(controls, "disabled", {95, 65}, {180, 80}, pink, "Shop");
  off->SetInteractable(false);
  auto* toggleBg = Card(controls, "toggle", {-150, -40}, {90, 90}, Color::Hex(0xE8EEF7), 22)->gameObject();
  auto* toggle = toggleBg->AddComponent<Toggle>();
  toggle->graphic = Card(toggleBg, "check", {0, 0}, {56, 56}, green, 14);
  toggle->SetIsOnWithoutNotify(true);
  Words(controls, "toggleLabel", {60, -40}, {280, 80}, "Sound", 40, ink);
  auto* track = Card(controls, "slider", {0, -130}, {380, 24}, Color::Hex(0xE1E7F0), 12)->gameObject();
  auto* slider = track->AddComponent<Slider>();
  auto* fill = Card(track, "fill", {0, 0}, {0, 0}, blue, 12);
  auto* knob = Node(track, "handle", {0, 0}, {56, 56})->AddComponent<Image>();
  knob->shape = ImageShape::Circle;
  knob->color = white;
  auto* knobRing = Node(knob->gameObject(), "ring", {0, 0}, {56, 56})->AddComponent<Image>();
  knobRing->shape = ImageShape::Circle;
  knobRing->outline = 4;
  knobRing->color = blue;
  slider->fillRect = fill->rectTransform();
  slider->handleRect = knob->rectTransform();
  slider->SetValueWithoutNotify(0.6f);
  auto* fieldBg = Card(controls, "field", {0, -205}, {380, 80}, Color::Hex(0xF1F4F9), 20)->gameObject();
  auto* field = fieldBg->AddComponent<InputField>();
  field->textComponent = Words(fieldBg, "text", {0, 0}, {340, 70}, "", 36, ink);
  field->placeholder = Words(fieldBg, "placeholder", {0, 0}, {340, 70}, "Type a word…", 36, soft);
  field->textComponent->alignment = render::TextAlign::Left;
  static_cast<Text*>(field->placeholder)->alignment = render::TextAlign::Left;

  // A scroll list of chapters, clipped by its view.
  auto* view = Card(root, "list", {-250, 20}, {500, 380}, white, 36)->gameObject();
  view->AddComponent<RectMask>();
  auto* scroll = view->AddComponent<ScrollRect>();
  auto* content = RectOf(Node(view, "content", {0, 0}, {0, 1200}));
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  content->SetSizeDelta({0, 1200});
  content->SetAnchoredPosition({0, 60});
  scroll->content = content;
  const Color rows[] = {Color::Hex(0xE3F0FF), Color::Hex(0xFFE6EE), Color::Hex(0xE2F7EC), Color::Hex(0xFFF1D6)};
  for (int i = 0; i < 8; ++i) {
    auto* row = Card(content->gameObject(), "row" + std::to_string(i), {0, 0}, {440, 110}, rows[i % 4], 24);
    row->rectTransform()->SetAnchors({0.5f, 1}, {0.5f, 1});
    row->rectTransform()->SetAnchoredPosition({0, -70.f - i * 130.f});
    Words(row->gameObject(), "name", {-40, 0}, {320, 80}, "Chapter " + std::to_string(i + 1), 40, ink, true);
    Words(row->gameObject(), "count", {170, 0}, {100, 80}, std::to_string(i * 3) + "/12", 32, soft);
  }

  // The sprite with a crop, tinted, and a half-transparent group.
  auto* picture = Node(root, "picture", {270, 100}, {460, 230})->AddComponent<Image>();
  picture->sprite = Sprite::FromPixels(Picture(), {8, 0, 56, 32});
  picture->aspect = AspectMode::Cover;
  auto* faded = Node(root, "faded", {270, -70}, {460, 90});
  faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Card(faded, "strip", {0, 0}, {460, 90}, ink, 45);
  Words(faded, "caption", {0, 0}, {440, 80}, "50% opacity", 40, white, true);

  // A letter wheel with a line through three letters and a burst of sparks.
  auto* wheel = Node(root, "wheel", {0, -480}, {640, 640})->AddComponent<Image>();
  wheel->shape = ImageShape::Circle;
  wheel->color = Color(1, 1, 1, 0.85f);
  const char* letters[] = {"W", "O", "R", "D", "S"};
  Vec3 centers[5];
  for (int i = 0; i < 5; ++i) {
    float a = kPi / 2 + i * 2 * kPi / 5;
    Vec2 p{220 * std::cos(a), 220 * std::sin(a)};
    auto* box = Node(wheel->gameObject(), std::string("letter") + letters[i], p, {140, 140})->AddComponent<Image>();
    box->shape = ImageShape::Circle;
    box->color = i < 3 ? amber : Color::Hex(0xF3F6FB);
    Words(box->gameObject(), "char", {0, 0}, {140, 140}, letters[i], 72, i < 3 ? white : ink, true);
    centers[i] = box->gameObject()->transform().position();
  }
  // Under the letters, over the wheel's disc.
  auto* line = Node(wheel->gameObject(), "line", {0, 0}, {10, 10})->AddComponent<LineRenderer>();
  line->SetPositions({centers[0], centers[1], centers[2]});
  line->width = 26;
  line->startColor = amber;
  line->endColor = pink;
  line->color = Color(1, 1, 1, 0.8f);
  line->gameObject()->SetAsFirstSibling();
  auto* burst = Node(root, "burst", {0, -480}, {10, 10})->AddComponent<ParticleBurst>();
  burst->count = 30;
  burst->colorStart = Color::Hex(0xFFD24D);
  burst->colorEnd = Color(1, 0.4f, 0.6f, 0);
  burst->Play();

  // A dialog card on the "Dialogs" layer and a thin curtain on the "Transition" layer.
  GameObject* dialogs = GameObject::Create("DialogCanvas");
  dialogs->AddComponent<Canvas>()->sortingLayerName = "Dialogs";
  auto* card = Card(dialogs, "dialog", {250, -800}, {460, 200}, white, 32)->gameObject();
  Card(card, "shadowline", {0, -92}, {400, 8}, Color::Hex(0xE8EEF7), 4);
  Words(card, "message", {0, 20}, {420, 140}, "Well done!", 56, green, true);
  GameObject* transition = GameObject::Create("TransitionCanvas");
  transition->AddComponent<Canvas>()->sortingLayerName = "Transition";
  auto* curtain = Card(transition, "curtain", {-250, -800}, {460, 200}, blue, 32);
  curtain->color.a = 0.9f;
  Words(curtain->gameObject(), "word", {0, 0}, {420, 140}, "Transition", 52, white, true);
}

}  // namespace wf_ui_test
