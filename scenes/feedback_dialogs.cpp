/*
 * Builds four dialogs as object trees in code: the feedback menu, the two word submission dialogs
 * and the full-screen landmark picture. Each Make function creates a fresh tree under the given
 * parent, adds the dialog component, stores in it pointers to the parts it works with and returns
 * the root. The submission dialogs share SubmitParts for their list, submit pill and close button,
 * while the picture dialog builds its own root without the panel shell. Listeners hold a Handle to
 * the dialog and test it first, so a press that arrives after the dialog is gone does nothing. The
 * last two functions pair the builders with their dialog types and register them.
 */
#include "scenes/feedback_dialogs.h"

#include <string>

#include "dialogs/game/feedback_dialogs.h"
#include "dialogs/game/image_dialog.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/letter.h"
#include "play/landmark_picture.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"
#include "scenes/preview_pill.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;
using parts::At;
using parts::CloseButton;
using parts::kMuted;
using parts::Shell;
using parts::TermLabel;

namespace {

constexpr const char* kNoWordsYet = "No words found in this level yet";

namespace glyph = art::icon;

constexpr Color kWell = Color::Hex(0xF4F6FA);
constexpr Color kLine = Color::Hex(0xDDE2EC);
// The feedback dialogs' titles and pills are a little smaller than the other dialogs'.
constexpr parts::TitleLook kTitle{.cut = 260, .fontSize = 62};
constexpr parts::PillLook kPill{.iconX = 66, .iconScale = 0.95f, .textX = 46, .textCut = 190, .labelCut = 24};
constexpr float kPillFont = 46;

// Fixes the font size and look shared by the pills built here, leaving callers to choose place,
// term, colours and icon. Pass label to get the pill's text object back for further changes, as
// the feedback options do to let it wrap.
eng::ui::Button* PillButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term,
                            Color face, Color face2, const char* icon = nullptr, Text** label = nullptr) {
  return parts::PillButton(parent, name, pos, size, term, face, face2, icon, kPillFont, kPill, label);
}

// Adds a component of type D to the shared shell and applies this file's smaller title. The
// builders hang their parts on out.panel and return out.root.
template <class D>
D* MakeShell(GameObject* parent, const std::string& name, Vec2 size, const std::string& title, Shell& out) {
  return parts::MakeShell<D>(parent, name, size, 0, title, out, kTitle);
}

// The banner of a submission dialog's answers.
GameObject* MakeTipBanner(GameObject* parent) {
  GameObject* root = art::Node(parent, "tip", {0, 0}, {880, 150});
  root->AddComponent<eng::ui::CanvasGroup>();
  art::Shadow(root, "shadow", {0, 0}, {880, 150}, 75, 0.25f);
  // The radius of 75 is half the height of 150, so both ends are full half circles. A change of
  // height needs the same change here and in the shadow.
  art::Panel(root, "bg", {0, 0}, {880, 150}, Color(0.08f, 0.1f, 0.18f, 0.92f), 75);
  Text* t = TermLabel(root, "text", {0, 2}, {800, 130}, "", 44, Color::White(), true);
  t->wrap = true;
  return root;
}

// A word of a submission list: a pill that is a button.
GameObject* MakeWordItem(GameObject* parent) {
  GameObject* go = art::Node(parent, "word", {0, 0}, {244, 88});
  art::Shadow(go, "shadow", {0, 0}, {244, 88}, 44, 0.12f);
  auto* bg = art::Panel(go, "bg", {0, 0}, {244, 88}, Color::White(), 44);
  // The face takes the touch for the button; the rim drawn over it opts out so that it is not hit
  // in its place.
  bg->raycastTarget = true;
  auto* rim = art::Panel(go, "rim", {0, 0}, {244, 88}, kLine, 44);
  rim->outline = 4;
  rim->raycastTarget = false;
  Text* t = art::Label(go, "text", {0, 2}, {210, 70}, "", 42, pal::kInk, true);
  t->font = art::LanguageFont();
  t->minFontSize = 18;
  // A word stays on one line and shrinks from 42 down to 18 if it is long. Rich text is off, so
  // any character of the word shows as it is.
  t->wrap = false;
  t->richText = false;
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = bg;
  button->pressedScale = 0.94f;
  return go;
}

// A rounded well holding the scrolling list of words; returns the container.
eng::ui::RectTransform* WordList(GameObject* panel, Vec2 pos, Vec2 size) {
  GameObject* list = art::Node(panel, "list", pos, size);
  auto* bg = list->AddComponent<Image>();
  bg->shape = eng::ui::ImageShape::RoundedRect;
  bg->cornerRadius = 28;
  bg->color = kWell;
  // Clips the words to the well while they scroll.
  list->AddComponent<eng::ui::RectMask>();
  auto* scroll = list->AddComponent<eng::ui::ScrollRect>();
  scroll->movementType = eng::ui::ScrollRect::MovementType::Elastic;
  // The container is 24 narrower than the well and starts 14 below its top. As the scroll's
  // content, its height decides how far the list can move; 10 is only the starting height.
  GameObject* container = art::TopBox(list, "words", {size.x - 24, 10}, {0, -14});
  auto* rt = RectOf(container);
  scroll->content = rt;
  return rt;
}

// Wires what both submission dialogs have in common, so D must have all the fields set here and an
// OnCloseClicked. The banner and word templates are handed over as functions, which lets the
// dialog make as many copies as it needs. The size must be the one given to MakeShell, since the
// submit pill is placed from it.
template <class D>
void SubmitParts(D* d, const Shell& s, Vec2 size, Vec2 listPos, Vec2 listSize) {
  d->tipTemplate = MakeTipBanner;
  d->itemTemplate = MakeWordItem;
  // The item is 20 wider and 16 higher than the 244 by 88 pill, which leaves gaps between
  // neighbouring words.
  d->itemSize = {264, 104};
  d->itemTextColor = pal::kInk;
  d->extraWordsContainerRectTransform = WordList(s.panel, listPos, listSize);
  Text* label = nullptr;
  // Positions count from the panel's centre, so this keeps the pill 120 above the bottom edge: at
  // -500 in a panel 1240 high and at -710 in one 1660 high.
  d->submitButton = PillButton(s.panel, "submit", {0, -size.y / 2 + 120}, {500, 124}, "Close", pal::kGreen,
                               pal::kGreenDeep, nullptr, &label);
  d->submitButtonLabel = label;
  eng::Handle<D> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
}

}  // namespace

GameObject* MakeFeedBackOptionsDialog(GameObject* parent) {
  const Vec2 size{880, 880};
  Shell s;
  auto* d = MakeShell<FeedBackOptionsDialog>(parent, "FeedBackOptionsDialog", size, "Feedback", s);
  Text* intro = TermLabel(s.panel, "intro", {0, 240}, {size.x - 140, 130}, "Tell us about this level", 44, kMuted);
  intro->wrap = true;
  eng::Handle<FeedBackOptionsDialog> self(d);
  // Makes one pill and binds it to a member function of the dialog. The lambda may capture by
  // reference because it runs only inside this builder, but the listener it adds outlives the
  // builder and so copies self and action.
  auto option = [&](const std::string& name, float y, const std::string& term, const char* icon, Color a, Color b,
                    void (FeedBackOptionsDialog::*action)()) {
    Text* label = nullptr;
    auto* button = PillButton(s.panel, name, {0, y}, {700, 136}, term, a, b, icon, &label);
    label->wrap = true;  // a long label takes two lines before it shrinks
    button->onClick.AddListener([self, action] {
      if (FeedBackOptionsDialog* me = self.get()) (me->*action)();
    });
  };
  option("missing", 70, "A word is missing", glyph::kSearch, pal::kAccent, pal::kAccentDeep,
         &FeedBackOptionsDialog::OnMissinWordClicked);
  option("difficult", -100, "Some words are too difficult", glyph::kList, Color::Hex(0x5AC8FA), Color::Hex(0x3A8DDE),
         &FeedBackOptionsDialog::OnDifficultWordClicked);
  option("contact", -270, "Write to us", glyph::kEnvelope, Color::Hex(0x8E7CF0), Color::Hex(0x6D5BD8),
         &FeedBackOptionsDialog::OnContactButtonClick);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  return s.root;
}

// From the top, the intro spans 510 to 390, the well 380 to -340 and the submit pill -438 to -562.
// Little room is left between them, so enlarging one means moving its neighbours.
GameObject* MakeSubmitDifficultWordsDialog(GameObject* parent) {
  const Vec2 size{920, 1240};
  Shell s;
  auto* d = MakeShell<SubmitDifficultWordsDialog>(parent, "SubmitDifficultWordsDialog", size, "Difficult words", s);
  Text* intro =
      TermLabel(s.panel, "intro", {0, 450}, {size.x - 140, 120}, "Tap the words that are too difficult", 42, kMuted);
  intro->wrap = true;
  SubmitParts(d, s, size, {0, 20}, {size.x - 80, 720});
  // Before any word of the level is found there is nothing to mark.
  Text* empty = TermLabel(s.panel, "empty", {0, 20}, {size.x - 200, 200}, kNoWordsYet, 42, kMuted);
  empty->wrap = true;
  // The note belongs to the panel, not to the list, so it neither scrolls nor counts among the
  // words.
  d->emptyNote = empty->gameObject();
  return s.root;
}

// Stacks the list, the preview and the wheel in one tall panel and connects them. The well is only
// 232 high here, ending at 384, because the preview takes 350 to 250 and the wheel 230 to -590,
// just above the submit pill.
GameObject* MakeSubmitMissingWordsDialog(GameObject* parent) {
  const Vec2 size{960, 1660};
  Shell s;
  auto* d = MakeShell<SubmitMissingWordsDialog>(parent, "SubmitMissingWordsDialog", size, "Missing words", s);
  Text* intro = TermLabel(s.panel, "intro", {0, 680}, {size.x - 140, 110}, "Swipe the words this level is missing",
                          42, kMuted);
  intro->wrap = true;
  SubmitParts(d, s, size, {0, 500}, {size.x - 80, 232});

  // The preview pill above the wheel.
  GameObject* previewGo = art::Node(s.panel, "preview", {0, 300}, {900, 100});
  auto* preview = previewGo->AddComponent<TextPreviewMissingWords>();
  MakePreviewPill(preview, previewGo, {.height = 100, .pill = 96, .text = 92, .fontSize = 60});

  // The wheel: a disc in the level's look (the letters take the level's colour), the line and
  // the boxes around the centre.
  GameObject* wheel = art::Node(s.panel, "wheel", {0, -180}, {900, 820});
  wheel->SetTag("Pan");
  // An image with zero alpha draws nothing but gives the whole 900 by 820 area something to hit.
  // The disc is no raycast target, so touches on it reach the wheel as well.
  wheel->AddComponent<Image>()->color = Color(1, 1, 1, 0);
  const bool light = WheelLevelIsLight();
  auto* disc = art::Circle(wheel, "disc", {0, 0}, 760, light ? Color::Hex(0xF4F6FA) : pal::kNight);
  disc->gradient = true;
  disc->gradientColor = light ? Color::Hex(0xE8ECF4) : pal::kNightDeep;
  disc->raycastTarget = false;
  GameObject* lineGo = art::Node(wheel, "line", {0, 0}, {10, 10});
  auto* line = lineGo->AddComponent<eng::ui::LineRenderer>();
  line->width = 22;
  lineGo->AddComponent<LineDrawerMissingWords>()->originalColor = pal::kAccent;
  GameObject* centre = art::Node(wheel, "center", {0, 0}, {10, 10});
  // Empty markers placed relative to the centre, so they follow it if it moves. With a disc radius
  // of 380, the top one lies inside the disc's edge and the left one outside it.
  GameObject* top = art::Node(centre, "top", {0, 350}, {1, 1});
  GameObject* left = art::Node(centre, "left", {-420, 0}, {1, 1});
  auto* pan = wheel->AddComponent<PanMissingWords>();
  pan->centerPoint = RectOf(centre);
  pan->topPoint = RectOf(top);
  pan->leftPoint = RectOf(left);
  pan->canvas = RectOf(s.root);
  pan->preview = preview;
  pan->line = line;
  pan->dialog = d;
  // The link runs both ways: the pan component knows the dialog and the dialog knows the pan
  // component.
  d->pan = pan;
  return s.root;
}

GameObject* MakeImageDialog(GameObject* parent) {
  GameObject* root = GameObject::Create("ImageDialog", parent);
  RectOf(root)->Stretch();
  root->AddComponent<eng::ui::Canvas>();
  auto* group = root->AddComponent<eng::ui::CanvasGroup>();
  auto* d = root->AddComponent<ImageDialog>();
  d->canvasGroup = group;
  GameObject* picture = art::Fill(root, "picture");
  auto* image = picture->AddComponent<Image>();
  image->raycastTarget = true;  // takes the touches behind it
  d->canvasBG = RectOf(picture);
  // The landmark itself: covering the screen, or whole over its blurred copy on a window of
  // another shape.
  auto* fit = picture->AddComponent<PictureFit>();
  GameObject* backdrop = art::Fill(picture, "backdrop");
  fit->backdrop = backdrop->AddComponent<Image>();
  fit->backdrop->raycastTarget = false;
  GameObject* whole = art::Node(picture, "landmark", {0, 0}, {10, 10});
  fit->picture = whole->AddComponent<Image>();
  fit->picture->raycastTarget = false;
  // Both start inactive, so until they are switched on only the plain picture image shows.
  backdrop->SetActive(false);
  whole->SetActive(false);
  d->pictureFit = fit;
  d->defaultBG = {Color::Hex(0xBFE3FF), true, Color::Hex(0xFFE9C7), nullptr};
  d->defaultBGForDarkMode = {Color::Hex(0x2A3470), true, Color::Hex(0x10152E), nullptr};

  GameObject* content = art::Fill(root, "content");
  content->AddComponent<eng::ui::SafeArea>();
  // Soft shades behind the title and the buttons.
  auto shade = [&](const std::string& name, float anchorY, float pivotY, Color a, Color b) {
    GameObject* go = GameObject::Create(name, root);
    auto* rt = RectOf(go);
    // Anchors from 0 to 1 with a width of 0 stretch the strip over the screen's width. Anchor and
    // pivot share the same y, so the strip extends 360 inwards from its edge.
    rt->SetAnchors({0, anchorY}, {1, anchorY});
    rt->SetPivot({0.5f, pivotY});
    rt->SetSizeDelta({0, 360});
    auto* img = go->AddComponent<Image>();
    img->color = a;
    img->gradient = true;
    img->gradientColor = b;
    img->raycastTarget = false;
    // Index 1 puts the shade just above the picture and below the content. Left at the end, where
    // it was created, it would darken the title and the buttons.
    go->SetSiblingIndex(1);
  };
  shade("top shade", 1, 1, Color(0, 0, 0, 0.45f), Color(0, 0, 0, 0));
  shade("bottom shade", 0, 0, Color(0, 0, 0, 0), Color(0, 0, 0, 0.5f));

  GameObject* topBar = art::TopRow(content, "top", {0, 200}, {0, 0});
  art::Glyph(topBar, "icon", At(-430, -100), 56, glyph::kImage, Color::White());
  Text* title = TermLabel(topBar, "title", At(-20, -100), {680, 100}, "num", 54, Color::White(), true);
  d->titleText = title;
  eng::Handle<ImageDialog> self(d);
  art::IconButton(topBar, "close", At(440, -100), 110, glyph::kClose, Color(1, 1, 1, 0.92f), pal::kInk)
      ->onClick.AddListener([self] {
        if (self) self->OnCloseClicked();
      });

  // A child of content, so it stays within the safe area, while the shades are children of the
  // root and reach the screen's edges.
  GameObject* bottom = GameObject::Create("bottom", content);
  {
    auto* rt = RectOf(bottom);
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 0});
    rt->SetSizeDelta({0, 260});
  }
  PillButton(bottom, "levels", {0, 130}, {520, 130}, "Levels", pal::kAccent, pal::kAccentDeep, glyph::kList)
      ->onClick.AddListener([self] {
        if (self) self->OnLevelListClicked();
      });
  return root;
}

std::vector<DialogRegistryPair> FeedbackDialogTemplates() {
  return {
      {DialogType::FeedBackOptionsDialog, MakeFeedBackOptionsDialog},
      {DialogType::SubmitMissingWords, MakeSubmitMissingWordsDialog},
      {DialogType::SubmitDifficultWordsDialog, MakeSubmitDifficultWordsDialog},
      {DialogType::ImageDialog, MakeImageDialog},
  };
}

// Only functions are stored, so registering builds no dialog. Each pair goes into baseDialogs for
// a registry that has yet to wake and through Register for one already awake. The list grows with
// every call, so call this once per registry.
void RegisterFeedbackDialogs(DialogRegistry& registry) {
  for (auto& pair : FeedbackDialogTemplates()) {
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

}  // namespace wf::scenes
