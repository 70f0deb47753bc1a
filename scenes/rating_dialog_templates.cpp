/*
 * Builds the rating dialogs as object trees and connects their buttons. Each maker asks MakeShell
 * for the common frame and a dialog component, adds the contents to the shell's panel, stores in
 * the component the parts it works with later, and returns the shell's root. Clicks reach the
 * component's own handlers through a weak handle, so the layout lives here and the behaviour in
 * the dialog classes. RatingDialogTemplates pairs each maker with its dialog type.
 */
#include "scenes/rating_dialog_templates.h"

#include <string>

#include "core/ui_effects.h"
#include "dialogs/rating/rating_dialogs.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::RectOf;
using eng::ui::Text;
using namespace parts;
namespace pal = art::palette;

namespace {

constexpr const char* kThumbsUp = "\xef\x85\xa4";    // U+F164
constexpr const char* kThumbsDown = "\xef\x85\xa5";  // U+F165
constexpr Color kSoft = Color::Hex(0xF2F4F8);
constexpr Color kGold = Color::Hex(0xFFC940);

// A grey pill for declining.
eng::ui::Button* DeclineButton(GameObject* panel, Vec2 pos, Vec2 size) {
  auto* b = PillButton(panel, "no thanks", pos, size, "No, thanks", Color::Hex(0xC3C9D6), Color::Hex(0xA4ACBD),
                       nullptr, 44);
  return b;
}

// A row of five star glyphs.
void StarRow(GameObject* panel, float y, float size, float step, Color color,
             RateUsDialog* dialog /* nullable: stars that are buttons */) {
  // Offsets count from the middle star, so `i - 2` centres the row only while kStars is five: a
  // step of 150 gives -300, -150, 0, 150 and 300.
  for (int i = 0; i < RateUsDialog::kStars; ++i) {
    const std::string name = "star " + std::to_string(i + 1);
    // The first star is on the reading side: right in right-to-left languages.
    GameObject* go = art::Node(panel, name, At((i - 2) * step, y), {size, size});
    Text* glyph = art::Glyph(go, "glyph", {0, 0}, size * 0.82f, art::icon::kStar, color);
    Pop(go, 0.15f + 0.06f * static_cast<float>(i));  // one after another, in reading order
    if (!dialog) continue;
    // The glyph fills only 0.82 of the star's size, so a fully transparent circle of the whole
    // size takes the touches.
    auto* hit = art::Circle(go, "hit", {0, 0}, size, Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    auto* b = go->AddComponent<eng::ui::Button>();
    b->targetGraphic = hit;
    b->pressedScale = 0.9f;
    // Button and glyph share one index, 0 for the first star in reading order, so the dialog can
    // go from a tapped star to its picture.
    dialog->stars[static_cast<std::size_t>(i)] = b;
    dialog->starImages[static_cast<std::size_t>(i)] = glyph;
  }
}

}  // namespace

GameObject* MakeRateUsDialog(GameObject* parent) {
  // The card grows downwards from 560 to 900 units when a star below five is chosen.
  const Vec2 size{880, RateUsDialog::kGrownHeight};
  const float top = size.y / 2;
  Shell s;
  auto* d = MakeShell<RateUsDialog>(parent, "RateUsDialog", size, 0, "", s);
  // The shell's own background has the full grown height. It is switched off because the resizable
  // card below draws the background instead.
  for (const char* name : {"face", "shadow"})
    if (GameObject* go = s.panel->Find(name)) go->SetActive(false);

  GameObject* card = art::Node(s.panel, "card", {0, top}, {size.x, 560});
  auto* cardRt = RectOf(card);
  // With the pivot on the top edge, a change of height moves only the bottom edge. The anchored
  // position refers to the pivot, so it is set again to put that edge at `top`.
  cardRt->SetPivot({0.5f, 1});
  cardRt->SetAnchoredPosition({0, top});
  auto* shade = art::Panel(card, "shadow", {0, 0}, size, Color(0, 0, 0, 0.22f), 64);
  // Shadow and face stretch with the card and follow its height. The size delta then leaves the
  // shadow 6 units larger than the card in each direction.
  RectOf(shade->gameObject())->Stretch();
  RectOf(shade->gameObject())->SetSizeDelta({6, 6});
  RectOf(shade->gameObject())->SetAnchoredPosition({0, -8});
  auto* face = art::Panel(card, "face", {0, 0}, size, kPanel, 64);
  RectOf(face->gameObject())->Stretch();
  d->container = cardRt;
  Ribbon(s.panel, size, "Rate Us");

  Text* message = TermLabel(s.panel, "message", {0, top - 190}, {size.x - 140, 140},
                            "Do you enjoy the game? Tap a star to rate it.", 44, pal::kInk, true);
  message->wrap = true;
  // Stars and buttons hang on the panel, not on the card, so they stay put while it grows. The
  // stars end at top - 458, inside the 560 card; the centres of the two buttons, at top - 610 and
  // top - 765, lie below it and need the grown card.
  StarRow(s.panel, top - 390, 136, 150, d->greyStar, d);

  d->submitButton = PillButton(s.panel, "submit", {0, top - 610}, {520, 124}, "Submit", pal::kGreen, pal::kGreenDeep);
  d->noThanksButton = DeclineButton(s.panel, {0, top - 765}, {520, 110});

  // The listeners hold a handle instead of the raw pointer, so a click that arrives after the
  // dialog is gone does nothing.
  eng::Handle<RateUsDialog> self(d);
  d->submitButton->onClick.AddListener([self] {
    if (self) self->OnSubmitButtonClicked();
  });
  d->noThanksButton->onClick.AddListener([self] {
    if (self) self->OnNoThanksClicked();
  });
  RoundButton(s.panel, "close", At(size.x / 2 - 40, top + 20), 104, "\xef\x80\x8d", kSoft, pal::kInk)
      ->onClick.AddListener([self] {
        if (self) self->OnCloseClicked();
      });
  return s.root;
}

GameObject* MakeRateUsSubmitDialog(GameObject* parent) {
  const Vec2 size{880, 820};
  Shell s;
  auto* d = MakeShell<RateUsSubmitDialog>(parent, "RateUsSubmitDialog", size, 0, "Thank you!", s);
  // No dialog is passed, so these stars are decoration without buttons.
  StarRow(s.panel, 210, 120, 132, kGold, nullptr);
  Text* message = TermLabel(s.panel, "message", {0, 40}, {size.x - 140, 150},
                            "We are glad you like the game! Would you rate it in the store?", 44, pal::kInk, true);
  message->wrap = true;
  auto* rate = PillButton(s.panel, "rate", {0, -140}, {700, 128}, "Rate 5 stars in Google Play", pal::kGreen,
                          pal::kGreenDeep, art::icon::kStar, 46);
  rate->gameObject()->AddComponent<BounceScaleAnim>();
  // The dialog gets the button's text to work with. This relies on PillButton naming that child
  // "label" and giving it a Text.
  d->rate = rate->gameObject()->Find("label")->GetComponent<Text>();
  auto* decline = DeclineButton(s.panel, {0, -290}, {520, 110});

  eng::Handle<RateUsSubmitDialog> self(d);
  rate->onClick.AddListener([self] {
    if (self) self->OnSubmitButtonClicked();
  });
  decline->onClick.AddListener([self] {
    if (self) self->OnNoThanksClicked();
  });
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  return s.root;
}

GameObject* MakePreferDialog(GameObject* parent) {
  const Vec2 size{860, 660};
  Shell s;
  auto* d = MakeShell<PreferDialog>(parent, "PreferDialog", size, 0, "Your Opinion", s);
  TermLabel(s.panel, "message", {0, 170}, {size.x - 140, 90}, "Do you like the game?", 52, pal::kInk, true);

  eng::Handle<PreferDialog> self(d);
  // Makes one answer: a round button, its gradient and the caption beneath. It captures by
  // reference because it runs only inside this function.
  auto answer = [&](const std::string& name, float x, const char* icon, Color a, Color b, const std::string& term,
                    void (PreferDialog::*action)()) {
    auto* button = art::IconButton(s.panel, name, At(x, -30), 210, icon, a, Color::White());
    // The sign of x sets the delay, so "like" at -180 pops in at 0.12 and "dislike" at 180 follows
    // at 0.2.
    Pop(button->gameObject(), x < 0 ? 0.12f : 0.2f);
    // Only an Image has a gradient; with another target graphic the button keeps the plain colour
    // `a`.
    if (auto* img = button->targetGraphic ? dynamic_cast<eng::ui::Image*>(button->targetGraphic) : nullptr) {
      img->gradient = true;
      img->gradientColor = b;
    }
    TermLabel(s.panel, name + " label", At(x, -195), {330, 70}, term, 44, pal::kInk, true);
    // This listener outlives the function, so it copies the handle and the member pointer instead
    // of referring to the locals.
    button->onClick.AddListener([self, action] {
      if (PreferDialog* me = self.get()) (me->*action)();
    });
  };
  answer("like", -180, kThumbsUp, pal::kGreen, pal::kGreenDeep, "Like", &PreferDialog::OnLikeClicked);
  answer("dislike", 180, kThumbsDown, pal::kRed, pal::kRedDeep, "Dislike", &PreferDialog::OnDislikeClicked);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });

  // The thank-you tip shows where the panel was, once the panel is gone.
  d->tipContainer = RectOf(art::Node(s.content, "tips", {0, 0}, {900, 200}));
  // Captures nothing, so it can be called long after this function returns; each call builds a new
  // tip under the parent it is given. The radius of 75 is half the height of 150, which makes the
  // ends fully round.
  d->tipTemplate = [](GameObject* parent) {
    GameObject* go = art::Node(parent, "tip", {0, 0}, {820, 150});
    // Gives the whole tip, shadow and text included, a single alpha.
    go->AddComponent<eng::ui::CanvasGroup>();
    art::Shadow(go, "shadow", {0, 0}, {820, 150}, 75, 0.25f);
    art::Panel(go, "face", {0, 0}, {820, 150}, pal::kNight, 75);
    TermLabel(go, "text", {0, 2}, {740, 110}, "Thank you for your feedback", 46, Color::White(), true);
    return go;
  };
  return s.root;
}

std::vector<DialogRegistryPair> RatingDialogTemplates() {
  return {
      {DialogType::RateUs, MakeRateUsDialog},
      {DialogType::RateUsSubmit, MakeRateUsSubmitDialog},
      {DialogType::PreferDialog, MakePreferDialog},
  };
}

}  // namespace wf::scenes
