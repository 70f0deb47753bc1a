/*
 * Pushes translated text, font and alignment into a Text. Every setter, enabling the component and
 * each language change end in LocalizedText::Refresh(), which rebuilds the result from the stored
 * term, parameters and base alignment. When recording is on, it also enters the Text in a shared
 * static list that TermBoxes::Live() reads back.
 */
#include "engine/ui/localized_text.h"

namespace eng::ui {

namespace {
struct TermBoxState {
  bool recording = false;
  std::vector<TermBox> entries;
};
TermBoxState& Boxes() {
  static TermBoxState s;
  return s;
}
}  // namespace

void TermBoxes::SetRecording(bool on) { Boxes().recording = on; }
bool TermBoxes::Recording() { return Boxes().recording; }
void TermBoxes::Clear() { Boxes().entries.clear(); }

void TermBoxes::Record(const std::string& term, const LocalizationParams& params, const std::string& fontTerm,
                       Text* text) {
  TermBoxState& s = Boxes();
  if (!s.recording || !text || term.empty()) return;
  // A repeated term on the same Text updates its entry in place, which keeps the first-seen order
  // and stops refreshes from growing the list.
  for (TermBox& e : s.entries)
    if (e.text.get() == text && e.term == term) {
      e.params = params;
      e.fontTerm = fontTerm;
      return;
    }
  s.entries.push_back({term, params, fontTerm, Handle<Text>(text), ObjectPath(text->gameObject())});
}

std::vector<TermBox> TermBoxes::Live() {
  std::vector<TermBox> out;
  for (const TermBox& e : Boxes().entries)
    if (e.text.get()) out.push_back(e);
  return out;
}

std::string ObjectPath(const GameObject* go) {
  std::string path;
  // Walks from the leaf upwards and prepends each name: "Button", then "Panel/Button".
  for (; go; go = go->parent()) path = path.empty() ? go->name() : go->name() + "/" + path;
  return path;
}

std::string FontNameFromFile(std::string_view file) {
  std::string name(file);
  if (auto slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
  // The longer endings come before ".ttf"; otherwise "NotoSans-Bold.ttf" would become
  // "NotoSans-Bold".
  for (std::string_view suffix : {"-Regular.ttf", "-Bold.ttf", ".ttf", ".otf"}) {
    if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0) {
      name.resize(name.size() - suffix.size());
      break;
    }
  }
  return name;
}

Text* LocalizedText::Target() {
  if (!target) target = GetComponent<Text>();
  return target;
}

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

void LocalizedText::SetParameter(const std::string& name, std::string value) {
  params_[name] = std::move(value);
  Refresh();
}

void LocalizedText::SetParameters(LocalizationParams params) {
  params_ = std::move(params);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* t = Target();
  if (!t) return;
  // The alignment is captured once, before the first override. Later refreshes start from it, so
  // leaving a right-to-left language restores it, and an alignment set directly on the Text
  // afterwards is overwritten.
  if (!haveAlign_) {
    baseAlign_ = t->alignment;
    haveAlign_ = true;
  }
  if (!term_.empty()) {
    t->text = Localization::Translate(term_, params_);
    TermBoxes::Record(term_, params_, fontTerm, t);
  }
  if (!fontTerm.empty()) {
    std::string name = FontNameFromFile(Localization::Font(fontTerm));
    if (!name.empty()) t->font = name;
  }
  // Centred and right-aligned texts keep their alignment.
  if (Localization::IsRightToLeft() &&
      (baseAlign_ == render::TextAlign::Left || baseAlign_ == render::TextAlign::Start))
    t->alignment = render::TextAlign::Right;
  else
    t->alignment = baseAlign_;
}

void LocalizedText::OnEnable() {
  Handle<LocalizedText> self(this);
  listener_ = Localization::AddListener([self] {
    if (LocalizedText* l = self.get()) l->Refresh();
  });
  // Shows the current language even if it changed while the component was disabled.
  Refresh();
}

void LocalizedText::OnDisable() {
  if (listener_ >= 0) Localization::RemoveListener(listener_);
  listener_ = -1;
}

}  // namespace eng::ui
