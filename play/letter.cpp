/*
 * Builds the letter boxes of the wheel and keeps the text colour and highlight of each in step
 * with its selection. PlaceLetterBox copies the template, stores the character and has SetSprite
 * draw it, while WheelSpot computes an offset from the centre. Awake reads the level's look into
 * originalColor, the colour SetIsSelected returns to on deselection.
 */
#include "play/letter.h"

#include <cmath>

#include "content/catalogue.h"
#include "content/languages.h"
#include "content/text_utils.h"
#include "engine/ui/layout.h"

namespace wf {

bool WheelLevelIsLight() { return Game::IsCurrentLevelLightOrNone(); }

// A found text is cached in charText; a failed search is repeated on the next call, so callers
// test for null each time.
eng::ui::Text* Letter::CharText() {
  if (!charText) {
    if (eng::GameObject* go = gameObject()->FindInChildren("char")) charText = go->GetComponent<eng::ui::Text>();
  }
  return charText;
}

void Letter::Awake() {
  // Presses must hit the box itself (tagged "Letter"), not the parts drawn on it.
  if (eng::ui::Text* t = CharText()) t->raycastTarget = false;
  if (what) what->raycastTarget = false;
  if (circle) circle->raycastTarget = false;
  originalColor = WheelLevelIsLight() ? eng::Color::Black() : eng::Color::White();
  if (eng::ui::Text* t = CharText()) t->color = isSelected ? eng::Color::White() : originalColor;
  if (circle) circle->gameObject()->SetActive(isSelected);
}

void Letter::SetSprite() {
  // A zero value leaves the box as the template drew it, with `what` still in place.
  if (value == 0) return;
  if (what) what->gameObject()->SetActive(false);
  if (eng::ui::Text* t = CharText()) {
    t->text = TextUtils::Utf16ToUtf8(LanguageUtils::LetterOnTile(LanguageUtils::GetCultureUpper(value)));
  }
}

void Letter::SetIsSelected(bool selected) {
  isSelected = selected;
  if (circle) circle->gameObject()->SetActive(selected);
  if (eng::ui::Text* t = CharText()) t->color = selected ? eng::Color::White() : originalColor;
}

void Letter::SetSpriteWithWhite() {
  // Leaves isSelected and originalColor alone, so the next SetIsSelected(false) undoes the white.
  if (eng::ui::Text* t = CharText()) t->color = eng::Color::White();
}

void Letter::Explode() {
  // The box shrinks away with the burst: its letter goes at once rather than being squeezed
  // into an ellipsis.
  if (eng::ui::Text* t = CharText()) t->gameObject()->SetActive(false);
  if (!explodeSystem) return;
  explodeSystem->gameObject()->SetActive(true);
  explodeSystem->Play();
}

eng::Vec2 WheelSpot(int i, int n, float rx, float ry) {
  // Angles grow from pi/2, so with n = 4 the spots run (0, ry), (-rx, 0), (0, -ry), (rx, 0). n
  // must not be zero.
  const float theta = eng::kPi / 2 + static_cast<float>(i) * 2.f * eng::kPi / static_cast<float>(n);
  return {rx * std::cos(theta), ry * std::sin(theta)};
}

Letter* PlaceLetterBox(const eng::Template& box, eng::GameObject* centre, char16_t value, eng::Vec2 pos, float size) {
  eng::GameObject* go = eng::Instantiate(box, centre);
  if (!go) return nullptr;
  go->SetActive(true);
  Letter* letter = go->GetComponent<Letter>();
  if (!letter) letter = go->AddComponent<Letter>();
  letter->value = value;
  letter->SetSprite();
  go->transform().localEulerAngles = eng::Vec3();
  go->transform().localScale = eng::Vec3::One();
  eng::ui::RectTransform* rt = eng::ui::RectOf(go);
  rt->SetSize({size, size});
  rt->SetAnchoredPosition(pos);
  return letter;
}

}  // namespace wf
