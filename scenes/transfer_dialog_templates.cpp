/*
 * Builds the widget trees of the two transfer dialogs and ties them to their components. Each Make
 * function gets a shell with a panel and a dialog component, fills the panel through the helpers
 * above it, and stores in the component the texts, input field and panels that it will write or
 * switch later. Parts that belong to a later step start inactive. Button presses go back to the
 * component through handles, so a press after the dialog is gone does nothing.
 */
#include "scenes/transfer_dialog_templates.h"

#include <string>

#include "core/ui_effects.h"
#include "dialogs/game/transfer_dialogs.h"
#include "engine/render/text.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Text;
namespace pal = art::palette;
namespace glyph = art::icon;
using namespace parts;

namespace {

constexpr Color kWell = Color::Hex(0xF2F4F8);       // the pale box of the code
constexpr Color kWellEdge = Color::Hex(0xD5DBE6);
constexpr Color kGrey = Color::Hex(0x8E9AB5);
constexpr Color kGreyDeep = Color::Hex(0x6B7794);
constexpr Color kTrouble = Color::Hex(0xC7402F);

// An icon in a soft round badge, the dialog's picture.
void Badge(GameObject* parent, Vec2 pos, const char* icon, Color color) {
  GameObject* go = art::Node(parent, "badge", pos, {170, 170});
  art::Circle(go, "glow", {0, 0}, 170, color.WithAlpha(0.16f));
  art::Glyph(go, "icon", {0, 0}, 92, icon, color);
  Pop(go, 0.1f);
}

// A wrapped paragraph of a term.
Text* Paragraph(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term,
                float fontSize, Color color) {
  Text* t = TermLabel(parent, name, pos, size, term, fontSize, color);
  t->wrap = true;
  return t;
}

// A spinning ring with a line under it, over the whole card (it takes the presses meanwhile).
GameObject* Busy(GameObject* panel, Vec2 panelSize, const std::string& term) {
  GameObject* go = art::Node(panel, "busy", {0, 0}, panelSize);
  auto* veil = art::Panel(go, "veil", {0, 0}, panelSize, Color(1, 1, 1, 0.92f), 64);
  veil->raycastTarget = true;
  GameObject* spinner = art::Node(go, "spinner", {0, 60}, {110, 110});
  auto* ring = art::Circle(spinner, "ring", {0, 0}, 110, pal::kAccent);
  ring->outline = 14;
  // The ring is an outline of one even colour, on which turning would not show. This near white
  // disc reaches from 31 to 61 from the centre, across the ring's edge at 55, and so cuts a gap
  // that turns with the spinner.
  art::Circle(spinner, "gap", {0, 46}, 30, Color(1, 1, 1, 0.96f));
  spinner->AddComponent<RotateAnimate>()->Run();
  TermLabel(go, "label", {0, -70}, {panelSize.x - 160, 70}, term, 44, kMuted);
  // Off until the dialog that stores the returned object turns it on.
  go->SetActive(false);
  return go;
}

// The field the code is typed into: a pale well with the letters large, a placeholder of the
// code's shape.
eng::ui::InputField* CodeField(GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* box = art::Node(parent, "code field", pos, size);
  art::Panel(box, "edge", {0, 0}, size, kWellEdge, 36);
  // Eight less in each direction leaves 4 units of the edge colour showing all round.
  auto* well = art::Panel(box, "well", {0, 0}, {size.x - 8, size.y - 8}, kWell, 32);
  well->raycastTarget = true;
  auto* field = box->AddComponent<eng::ui::InputField>();
  field->targetGraphic = well;
  field->characterLimit = 16;
  // The code is Latin letters and digits in every language, left to right.
  field->textComponent = art::Label(box, "text", {0, 2}, {size.x - 60, size.y - 30}, "", 68, pal::kInk, true);
  field->textComponent->font = eng::render::kDefaultFont;
  field->textComponent->minFontSize = 30;
  // Neither the typed text nor the placeholder takes presses, so that a tap on the letters reaches
  // the well, the field's target graphic.
  field->textComponent->raycastTarget = false;
  Text* hint = art::Label(box, "placeholder", {0, 2}, {size.x - 60, size.y - 30}, "ABCDE-12345", 60,
                          kMuted.WithAlpha(0.45f), true);
  hint->font = eng::render::kDefaultFont;
  hint->raycastTarget = false;
  field->placeholder = hint;
  return field;
}

// --- the code shown ----------------------------------------------------------------------------

GameObject* CodeBox(TransferCodeDialog* d, GameObject* panel, Vec2 size) {
  GameObject* box = art::Node(panel, "code box", {0, 0}, size);
  TermLabel(box, "your code", {0, 170}, {size.x - 160, 60}, "Your code", 42, kMuted, true);
  art::Panel(box, "edge", {0, 60}, {640, 150}, kWellEdge, 40);
  art::Panel(box, "well", {0, 60}, {632, 142}, kWell, 36);
  // Left to right in every language, in the font of Latin letters.
  d->codeText = art::Label(box, "code", {0, 62}, {600, 130}, "", 84, pal::kInk, true);
  d->codeText->font = eng::render::kDefaultFont;
  d->codeText->minFontSize = 40;
  Paragraph(box, "how", {0, -110}, {size.x - 140, 170},
            "On your new phone, open Settings and tap \"I have a code\". The code works once, for 24 hours.", 38,
            pal::kInk);
  // A handle instead of d: it tests false once the dialog component is destroyed, where a raw
  // pointer would dangle.
  eng::Handle<TransferCodeDialog> self(d);
  PillButton(box, "ok", {0, -300}, {420, 124}, "OK", pal::kGreen, pal::kGreenDeep)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return box;
}

// --- the code entered --------------------------------------------------------------------------

GameObject* EntryPanel(EnterCodeDialog* d, GameObject* panel, Vec2 size) {
  GameObject* go = art::Node(panel, "entry", {0, 0}, size);
  Badge(go, {0, 290}, glyph::kKey, pal::kAccent);
  Paragraph(go, "ask", {0, 150}, {size.x - 140, 110}, "Enter the code from your other phone.", 42, pal::kInk);
  d->codeInput = CodeField(go, {0, 10}, {660, 150});
  // Starts empty but has its own fixed place, so a message appearing does not move the field or
  // the button.
  d->message = Paragraph(go, "message", {0, -130}, {size.x - 140, 110}, "", 36, kTrouble);
  eng::Handle<EnterCodeDialog> self(d);
  PillButton(go, "next", {0, -300}, {420, 124}, "Next", pal::kGreen, pal::kGreenDeep)->onClick.AddListener([self] {
    if (self) self->OnNextClick();
  });
  return go;
}

GameObject* ConfirmPanel(EnterCodeDialog* d, GameObject* panel, Vec2 size) {
  GameObject* go = art::Node(panel, "confirm", {0, 0}, size);
  TermLabel(go, "will have", {0, 350}, {size.x - 140, 64}, "This phone will have:", 44, pal::kInk, true);
  GameObject* diamonds = art::Node(go, "diamonds", {0, 262}, {460, 100});
  art::Glyph(diamonds, "diamond", At(-140, 0), 70, art::icon::kDiamond, pal::kDiamond);
  d->diamondsText = art::Label(diamonds, "amount", At(50, 2), {300, 96}, "", 70, pal::kDiamond, true);
  d->diamondsText->font = eng::render::kDefaultFont;
  d->diamondsText->minFontSize = 30;
  // Up to seven languages, their block centred in the space between the diamonds and the note.
  d->rowsCenterY = -10;
  d->rowSpacing = 64;
  // Rows go down 64 at a time: 182, 118, 54, -10, -74, -138, -202. The fourth sits at rowsCenterY,
  // so this starting layout agrees with the centre and spacing given to the dialog; change these
  // numbers together.
  for (int i = 0; i < 7; ++i) {
    Text* row = TermLabel(go, "level " + std::to_string(i), {0, 182.f - 64.f * static_cast<float>(i)},
                          {size.x - 200, 66}, "", 40, pal::kInk);
    // Rows stay off and without text until the dialog has levels to show; levelRows keeps them in
    // order from the top.
    row->gameObject()->SetActive(false);
    d->levelRows.push_back(row);
  }
  Paragraph(go, "note", {0, -260}, {size.x - 140, 90},
            "Where this phone is further along, its own progress stays.", 32, kMuted);
  eng::Handle<EnterCodeDialog> self(d);
  // Restore is 340 wide and Cancel 240, with 360 between their centres, which leaves a gap of 70.
  PillButton(go, "restore", At(150, -385), {340, 120}, "Restore", pal::kGreen, pal::kGreenDeep)
      ->onClick.AddListener([self] {
        if (self) self->OnRestoreClick();
      });
  PillButton(go, "cancel", At(-210, -385), {240, 120}, "Cancel", kGrey, kGreyDeep)->onClick.AddListener([self] {
    if (self) self->OnCancelClick();
  });
  return go;
}

GameObject* DonePanel(EnterCodeDialog* d, GameObject* panel, Vec2 size) {
  GameObject* go = art::Node(panel, "done", {0, 0}, size);
  Badge(go, {0, 220}, glyph::kCheck, pal::kGreen);
  d->doneText = Paragraph(go, "result", {0, 20}, {size.x - 140, 200}, "", 44, pal::kInk);
  eng::Handle<EnterCodeDialog> self(d);
  PillButton(go, "ok", {0, -260}, {420, 124}, "OK", pal::kGreen, pal::kGreenDeep)->onClick.AddListener([self] {
    if (self) self->OnDoneClick();
  });
  return go;
}

}  // namespace

GameObject* MakeTransferCodeDialog(GameObject* parent) {
  const Vec2 size{880, 940};
  Shell s;
  // MakeShell fills s with the root and the panel, so nothing may use s before this call; the
  // component it returns is what the parts are wired to.
  auto* d = MakeShell<TransferCodeDialog>(parent, "TransferCodeDialog", size, 0, "Move to another phone", s);
  Badge(s.panel, {0, 320}, glyph::kMobile, pal::kAccent);
  d->codeBox = CodeBox(d, s.panel, size);
  // The code box and the message both start off. They share the middle of the card, the code at 60
  // and the message at 40, so showing both would print one over the other.
  d->codeBox->SetActive(false);
  d->message = Paragraph(s.panel, "message", {0, 40}, {size.x - 140, 240}, "", 42, pal::kInk);
  d->message->gameObject()->SetActive(false);
  // Added after the contents it has to cover. The close button is made later and outside this
  // object, so switching busy on or off does not switch the button.
  d->busy = Busy(s.panel, size, "Making your code...");
  eng::Handle<TransferCodeDialog> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return s.root;
}

GameObject* MakeEnterCodeDialog(GameObject* parent) {
  const Vec2 size{880, 1040};
  Shell s;
  auto* d = MakeShell<EnterCodeDialog>(parent, "EnterCodeDialog", size, 0, "I have a code", s);
  // The three panels fill the same area, so one at a time is to be active. The dialog opens on the
  // entry panel; the other two are switched off below.
  d->entryPanel = EntryPanel(d, s.panel, size);
  d->confirmPanel = ConfirmPanel(d, s.panel, size);
  d->donePanel = DonePanel(d, s.panel, size);
  d->confirmPanel->SetActive(false);
  d->donePanel->SetActive(false);
  d->busy = Busy(s.panel, size, "Asking the server...");
  eng::Handle<EnterCodeDialog> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return s.root;
}

std::vector<DialogRegistryPair> TransferDialogTemplates() {
  // The pairs hold the Make functions themselves, not finished dialogs: building the list creates
  // no objects, and each call of a function makes a new dialog under the parent it is given.
  return {{DialogType::TransferCode, MakeTransferCodeDialog}, {DialogType::EnterTransferCode, MakeEnterCodeDialog}};
}

}  // namespace wf::scenes
