#pragma once
// The pieces every dialog template of the game is made of: the shell (a canvas with a fading
// group, a dimmed backdrop that takes the touches behind it, a white rounded card with an
// orange ribbon title), labels of terms that shrink to fit, pill and round buttons, the close
// cross. Right-to-left languages mirror the x positions.
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "scenes/art.h"

namespace wf {
class CoinGroup;
}

namespace wf::scenes::parts {

inline constexpr eng::Color kBackdrop{0.03f, 0.04f, 0.10f, 0.62f};
inline constexpr eng::Color kPanel{1, 1, 1, 1};
inline constexpr eng::Color kMuted = eng::Color::Hex(0x6B7387);

// -1 in right-to-left languages, else 1.
float Dir();
// An x position mirrored in right-to-left languages.
eng::Vec2 At(float x, float y);

// A text of a term in the language's font, shrinking to fit its box.
eng::ui::Text* TermLabel(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                         const std::string& term, float fontSize, eng::Color color, bool bold = false);
// Where a pill button's icon and label stand (the feedback dialogs' pills set their own).
struct PillLook {
  float iconX = 70;        // the icon's centre from the pill's start edge
  float iconScale = 0.9f;  // the icon's size to the label's font size
  float textX = 40;        // beside an icon: the label's shift away from it
  float textCut = 180;     // beside an icon: the label box is this much narrower than the pill
  float labelCut = 20;     // the label box is this much lower than the pill
};
// A pill that is a button: its shadow and its gradient face, which takes the presses.
eng::ui::Button* Pill(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size, eng::Color face,
                      eng::Color face2);
// A pill button with a label (and an optional icon before it, after it in right-to-left);
// `label`, when given, receives the label.
eng::ui::Button* PillButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                            const std::string& term, eng::Color face, eng::Color face2, const char* icon = nullptr,
                            float fontSize = 52, const PillLook& look = {}, eng::ui::Text** label = nullptr);
eng::ui::Button* RoundButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, float d,
                             const char* icon, eng::Color face, eng::Color iconColor);

// The title's box and font on the ribbon (the feedback dialogs' titles are a little smaller).
struct TitleLook {
  float cut = 240;  // the title box is this much narrower than the card
  float fontSize = 66;
};
// The orange ribbon with the title across the top edge of a card of `panelSize`.
void Ribbon(eng::GameObject* panel, eng::Vec2 panelSize, const std::string& title, const TitleLook& look = {});

struct Shell {
  eng::GameObject* root = nullptr;
  eng::GameObject* content = nullptr;  // the main panel's parent (the top bar copy lives here too)
  eng::GameObject* panel = nullptr;
};

// The frame every dialog shares: a canvas with a fading group, a dimmed backdrop that takes
// the touches behind it, and the main panel (a white rounded card with an orange ribbon title).
template <class D>
D* MakeShell(eng::GameObject* parent, const std::string& name, eng::Vec2 panelSize, float panelY, const std::string& title,
             Shell& out, const TitleLook& titleLook = {}) {
  eng::GameObject* root = eng::GameObject::Create(name, parent);
  eng::ui::RectOf(root)->Stretch();
  root->AddComponent<eng::ui::Canvas>();
  auto* group = root->AddComponent<eng::ui::CanvasGroup>();
  D* dialog = root->AddComponent<D>();
  dialog->canvasGroup = group;

  auto* backdrop = art::Fill(root, "backdrop")->AddComponent<eng::ui::Image>();
  backdrop->color = kBackdrop;
  backdrop->raycastTarget = true;

  eng::GameObject* content = art::Fill(root, "content");
  content->AddComponent<eng::ui::SafeArea>();
  eng::GameObject* panel = art::Node(content, "panel", {0, panelY}, panelSize);
  art::Shadow(panel, "shadow", {0, 0}, panelSize, 64, 0.22f);
  art::Panel(panel, "face", {0, 0}, panelSize, kPanel, 64);
  if (!title.empty()) Ribbon(panel, panelSize, title, titleLook);
  dialog->mainPanel = eng::ui::RectOf(panel);
  out = {root, content, panel};
  return dialog;
}


// The copy of the play screen's top bar that a full-screen dialog carries: the diamond counter
// (its "+" and the parts DialogUtils::ModifyTop hides) in the bar's place.
struct TopCopy {
  eng::GameObject* diamond = nullptr;
  CoinGroup* counter = nullptr;
};
TopCopy MakeTopCopy(eng::GameObject* content);

// The effects the templates put on their parts (core/ui_effects.h): a pop-in after `delay`
// seconds of the dialog's first frame, a slide-in from the left (or the right; mirrored in
// right-to-left languages), a breathing opacity between two values.
void Pop(eng::GameObject* go, float delay);
void SlideIn(eng::GameObject* go, bool fromLeft);
void Breathe(eng::ui::Image* image, float minAlpha, float maxAlpha);

// The close cross at the panel's top corner (top left in right-to-left).
eng::ui::Button* CloseButton(const Shell& s, eng::Vec2 panelSize);

}  // namespace wf::scenes::parts
