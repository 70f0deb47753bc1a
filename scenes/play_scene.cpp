/*
 * Builds the play screen in code, for portrait and landscape alike, as a tree of objects with
 * their components wired together. Small helpers and templates make single elements such as a
 * cell, a letter box or a compliment; the board, the wheel and the controller receive the
 * templates as functions and can create copies when they need them. BuildPlayScene runs the part
 * builders over one PlayScene record, where each part leaves the pieces that later parts connect,
 * so their order matters. The order of creation also decides what is drawn on top and what takes a
 * touch first. Button handlers look their target up through a static instance at the moment of the
 * press, since the controller is built last.
 */
#include "scenes/play_scene.h"

#include <exception>
#include <memory>
#include <string>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "core/audio_manager.h"
#include "core/ui_effects.h"
#include "engine/core/log.h"
#include "engine/render/text.h"
#include "engine/services/localization.h"
#include "engine/services/resources.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/add_dimonds_ani.h"
#include "play/animate_text.h"
#include "play/cell.h"
#include "play/compliment.h"
#include "play/extra_word_bonus.h"
#include "play/landmark_picture.h"
#include "play/landscape_columns.h"
#include "play/layout_words.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/pan.h"
#include "play/price_pill.h"
#include "play/text_preview.h"
#include "play/tip_controller.h"
#include "scenes/art.h"
#include "scenes/dialog_stack.h"
#include "scenes/help_parts.h"
#include "scenes/preview_pill.h"
#include "screens/play_controller.h"
#include "screens/reading_side.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;

namespace {

// An element whose rectangle is a fraction of its parent's, centred (inset 0.1: 80 %).
GameObject* Inset(GameObject* parent, const std::string& name, float frac, Vec2 offset = {0, 0}) {
  GameObject* go = GameObject::Create(name, parent);
  // The anchors carry the size and the size delta is zero, so the element keeps its proportion
  // when the parent is resized. With frac 0.12 it spans 0.12 to 0.88 of the parent, 76 %.
  auto* rt = RectOf(go);
  rt->SetAnchors({frac, frac}, {1 - frac, 1 - frac});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition(offset);
  return go;
}

// Stores one colour for light levels and one for dark ones on a BGSetter. The image is not painted
// here, so a colour given to it elsewhere is just its starting value.
BGSetter* Look(GameObject* go, Color light, Color dark) {
  auto* s = go->AddComponent<BGSetter>();
  s->light.color = light;
  s->dark.color = dark;
  return s;
}
// Builds on Look and adds the second colour of the gradient for both looks; the first colours go
// through Look unchanged.
BGSetter* LookGradient(GameObject* go, Color light, Color light2, Color dark, Color dark2) {
  auto* s = Look(go, light, dark);
  s->light.gradient = true;
  s->light.gradientColor = light2;
  s->dark.gradient = true;
  s->dark.gradientColor = dark2;
  return s;
}
// Gives a text the usual pair of inks, the palette's dark ink and white. Texts that need softer
// shades add their own TextColorSetter, as the chapter line in the top bar does.
void InkFollowsLook(Text* t) {
  auto* s = t->gameObject()->AddComponent<TextColorSetter>();
  s->black = pal::kInk;
  s->white = Color::White();
}

// A soft, short burst of round sparks.
eng::ui::ParticleBurst* Sparks(GameObject* parent, const std::string& name, Color color, int count, float speed,
                               float size) {
  GameObject* go = art::Fill(parent, name);
  // The single speed and size arguments are spread into ranges: a speed of 700 gives sparks
  // between 280 and 700, and a size of 26 shrinks to 5.2 over the 0.6 seconds. The end colour is
  // the same colour at alpha 0, so the sparks fade without a change of hue.
  auto* p = go->AddComponent<eng::ui::ParticleBurst>();
  p->count = count;
  p->speedMin = speed * 0.4f;
  p->speedMax = speed;
  p->gravity = -500;
  p->lifetime = 0.6f;
  p->sizeStart = size;
  p->sizeEnd = size * 0.2f;
  p->colorStart = color;
  p->colorEnd = color.WithAlpha(0);
  // The burst is handed over switched off. Whoever holds the pointer has to activate the object
  // before the sparks can show.
  go->SetActive(false);
  return p;
}

// --- compliment templates --------------------------------------------------------------------

// "Good!" / "Great!": a word on a ribbon that pops.
eng::Template PopCompliment(Compliment::ComplimentType type, std::string term, Color ribbon, Color ribbon2) {
  // The template runs long after this function has returned, so the type, the term and the colours
  // are captured by value. A capture by reference would dangle.
  return [=](GameObject* parent) {
    GameObject* root = art::Node(parent, "compliment " + term, {0, 0}, {760, 200});
    auto* item = root->AddComponent<ComplimentItem>();
    item->type = type;
    item->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    // The compliment lies over the board while the player may already be dragging the next word,
    // so its whole group lets touches through.
    item->canvasGroup->blocksRaycasts = false;
    // The sparks fly out from behind the ribbon: drawn first, they never cover the word.
    item->particles = Sparks(root, "sparks", Color::Hex(0xFFE27A), 26, 700, 26);
    // Sparks returns its object inactive; here it belongs to the compliment's own appearance, so
    // it is switched on within the template.
    item->particles->gameObject()->SetActive(true);
    art::Shadow(root, "shadow", {0, 0}, {600, 150}, 75, 0.2f);
    auto* bg = art::Panel(root, "ribbon", {0, 0}, {600, 150}, ribbon, 75);
    bg->gradient = true;
    bg->gradientColor = ribbon2;
    item->backgroundImage = bg;
    auto* text = art::Label(root, "word", {0, 4}, {560, 130}, term, 92, Color::White(), true);
    // The English word serves twice, as the label's first text and as the term passed to Localize.
    // Changing its spelling therefore changes the lookup too.
    art::Localize(text, term, "main_font_bold");
    item->complimentText = text;
    return root;
  };
}

// "Awesome!" / "Amazing!": a burst with a star in each corner.
eng::Template BurstCompliment(Compliment::ComplimentType type, std::string term, Color ribbon, Color ribbon2) {
  // Differs from PopCompliment in its parts: a glow as the background image, the ribbon and text
  // grouped under one node, and four separate corner stars. The captures are by value for the same
  // reason as there.
  return [=](GameObject* parent) {
    GameObject* root = art::Node(parent, "compliment " + term, {0, 0}, {900, 400});
    // Amazing is held through an Awesome pointer, so the fields below are filled once for both.
    // The component's class has to match the type, which is why the type decides which one is
    // added.
    Awesome* item = type == Compliment::ComplimentType::Amazing ? root->AddComponent<Amazing>()
                                                                 : root->AddComponent<Awesome>();
    item->type = type;
    item->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    item->canvasGroup->blocksRaycasts = false;
    auto* glow = art::Circle(root, "glow", {0, 0}, 420, Color(1, 0.93f, 0.6f, 0.55f));
    item->backgroundImage = glow;
    // Behind the ribbon (drawn before it), so the burst never hides the word.
    item->particles = Sparks(root, "sparks", Color::Hex(0xFFE27A), 40, 900, 30);
    item->particles->gameObject()->SetActive(true);
    GameObject* word = art::Node(root, "word", {0, 0}, {760, 170});
    art::Shadow(word, "shadow", {0, 0}, {700, 160}, 80, 0.2f);
    auto* bg = art::Panel(word, "ribbon", {0, 0}, {700, 160}, ribbon, 80);
    bg->gradient = true;
    bg->gradientColor = ribbon2;
    art::Localize(art::Label(word, "text", {0, 4}, {660, 140}, term, 100, Color::White(), true), term,
             "main_font_bold");
    // The node holds the shadow, the ribbon and the text, so whatever is done to it moves or
    // scales the three together.
    item->complimentImage = word;
    // The reference capture is fine here because the helper is called before the template returns.
    // A star node of 90 units at (380, 150) reaches 425 and 195, just inside the root's half size
    // of 450 by 200.
    auto corner = [&](const char* name, Vec2 pos) {
      GameObject* c = art::Node(root, name, pos, {90, 90});
      art::Glyph(c, "star", {0, 0}, 70, art::icon::kStar, Color::Hex(0xFFD34D));
      return c;
    };
    item->leftUpImage = corner("left up", {-380, 150});
    item->leftDownImage = corner("left down", {-380, -150});
    item->rightUpImage = corner("right up", {380, 150});
    item->rightDownImage = corner("right down", {380, -150});
    return root;
  };
}

// Takes no arguments because this compliment exists in one form. It sets no particles and has one
// star on either side, held in their own nodes so that left and right can be moved apart from the
// word.
eng::Template MadeItCompliment() {
  return [](GameObject* parent) {
    GameObject* root = art::Node(parent, "compliment you made it", {0, 0}, {1000, 420});
    auto* item = root->AddComponent<YouMadeIt>();
    item->type = Compliment::ComplimentType::MakeIt;
    item->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    item->canvasGroup->blocksRaycasts = false;
    item->backgroundImage = art::Circle(root, "glow", {0, 0}, 460, Color(1, 0.93f, 0.6f, 0.6f));
    GameObject* word = art::Node(root, "word", {0, 0}, {820, 180});
    art::Shadow(word, "shadow", {0, 0}, {780, 170}, 85, 0.2f);
    auto* bg = art::Panel(word, "ribbon", {0, 0}, {780, 170}, Color::Hex(0xB36BFF), 85);
    bg->gradient = true;
    bg->gradientColor = Color::Hex(0x7B4DFF);
    art::Localize(art::Label(word, "text", {0, 4}, {740, 150}, "You made it!", 96, Color::White(), true),
             "You made it!", "main_font_bold");
    item->complimentImage = word;
    // The star nodes are 100 wide and centred 440 from the middle, so they end at 490, within the
    // root's half width of 500, and start at 390, where the word's ribbon has just ended.
    GameObject* left = art::Node(root, "left", {-440, 0}, {100, 100});
    art::Glyph(left, "star", {0, 0}, 84, art::icon::kStar, Color::Hex(0xFFD34D));
    GameObject* right = art::Node(root, "right", {440, 0}, {100, 100});
    art::Glyph(right, "star", {0, 0}, 84, art::icon::kStar, Color::Hex(0xFFD34D));
    item->leftImage = left;
    item->rightImage = right;
    return root;
  };
}

// A tip: a dark pill with white text.
GameObject* MakeTip(GameObject* parent) {
  GameObject* root = art::Node(parent, "tip", {0, 0}, {860, 110});
  art::Panel(root, "bg", {0, 0}, {860, 110}, Color(0.08f, 0.1f, 0.18f, 0.95f), 55);
  // The label starts empty, as the text differs from tip to tip. It is 60 units narrower than the
  // pill, which leaves 30 at each end, and a long sentence shrinks from size 46 down to 26.
  auto* t = art::Label(root, "text", {0, 2}, {800, 96}, "", 46, Color::White());
  t->font = art::LanguageFont();
  t->minFontSize = 26;
  return root;
}

// The letter of a cell or a wheel tile: one bold line in the language's font that shrinks to fit
// and lets touches through.
Text* LetterText(GameObject* go, float fontSize, float minFontSize) {
  auto* text = go->AddComponent<Text>();
  text->fontSize = fontSize;
  text->minFontSize = minFontSize;
  text->bold = true;
  text->wrap = false;
  text->font = art::LanguageFont();
  text->raycastTarget = false;
  // The letter is shown as it is: with rich text off, a character that could open a tag is not
  // read as markup.
  text->richText = false;
  return text;
}

}  // namespace

// --- templates --------------------------------------------------------------------------------

GameObject* MakeCell(GameObject* parent) {
  // The children are made from back to front: shadow, face, filled, what, char. The filled square
  // can therefore cover the face when it is switched on while the letter stays visible above it.
  // The component pointers are set at the end, once the children exist.
  GameObject* go = art::Node(parent, "cell", {0, 0}, {100, 100});
  go->SetTag("Letter");
  // Cells overlap by a fifth of their size: the drawn square is inset so neighbours keep a gap.
  GameObject* shadow = Inset(go, "shadow", 0.12f, {0, -4});
  auto* shadowImg = shadow->AddComponent<Image>();
  shadowImg->shape = eng::ui::ImageShape::RoundedRect;
  shadowImg->cornerRadius = 16;
  shadowImg->color = Color(0, 0, 0, 0.14f);
  shadowImg->raycastTarget = false;

  // The face uses the shadow's inset so the two match. With a cell of 100 units and a step of 80
  // between neighbours, faces of 76 units leave a gap of 4.
  GameObject* face = Inset(go, "face", 0.12f);
  auto* faceImg = face->AddComponent<Image>();
  faceImg->shape = eng::ui::ImageShape::RoundedRect;
  faceImg->cornerRadius = 16;
  faceImg->raycastTarget = false;
  LookGradient(face, Color(1, 1, 1, 0.96f), Color::Hex(0xEEF1F7), Color(0.27f, 0.32f, 0.56f, 0.88f),
               Color(0.18f, 0.22f, 0.44f, 0.88f));

  GameObject* filled = Inset(go, "filled", 0.12f);
  auto* fillImg = filled->AddComponent<Image>();
  fillImg->shape = eng::ui::ImageShape::RoundedRect;
  fillImg->cornerRadius = 16;
  fillImg->color = pal::kAccent;
  fillImg->gradient = true;
  fillImg->gradientColor = pal::kAccentDeep;
  fillImg->raycastTarget = false;
  // The accent square starts hidden, so a new cell shows its plain face. CellLook gets the object
  // below and can switch it.
  filled->SetActive(false);

  GameObject* what = Inset(go, "what", 0.12f);
  auto* whatImg = what->AddComponent<Image>();
  // Fully transparent from the start: the image takes its place between the squares and the letter
  // but shows nothing until its colour is changed.
  whatImg->color = Color(1, 1, 1, 0);
  whatImg->raycastTarget = false;

  GameObject* ch = Inset(go, "char", 0.05f, {0, 2});
  // The size of 200 is far more than fits; it is an upper bound, and the text shrinks to the cell.
  // The minimum of 8 leaves room for the tiny cells of a large grid.
  Text* text = LetterText(ch, 200, 8);
  text->color = Color::White();

  auto* cell = go->AddComponent<Cell>();
  cell->what = whatImg;
  cell->shadowImage = shadowImg;
  cell->charText = text;
  // Both bursts are made after the letter, so they are drawn over it. They are inactive until they
  // are played.
  cell->system = Sparks(go, "sparks", Color::Hex(0xFFD66B), 14, 520, 18);
  cell->systemSphere = Sparks(go, "sphere", Color(1, 1, 1, 0.9f), 8, 260, 26);
  // The letter's object and the filled square are given to a second component, apart from Cell,
  // which gets the text, the images and the bursts.
  auto* look = go->AddComponent<CellLook>();
  look->charObject = ch;
  look->filled = filled;
  return go;
}

// Template for a tile on the wheel. It carries the same tag as a board cell, so a lookup by the
// tag "Letter" finds both kinds; the component, Cell or Letter, tells them apart.
GameObject* MakeLetterBox(GameObject* parent) {
  GameObject* box = art::Node(parent, "letter", {0, 0}, {140, 140});
  box->SetTag("Letter");
  auto* hit = box->AddComponent<Image>();
  hit->shape = eng::ui::ImageShape::Circle;
  // Invisible but needed: the other images and the text in the box have their raycast target
  // turned off, so this circle is what a finger touches. Removing it for being transparent would
  // leave the tile without a touch area.
  hit->color = Color(1, 1, 1, 0);

  auto* what = art::Fill(box, "what")->AddComponent<Image>();
  what->color = Color(1, 1, 1, 0);
  what->raycastTarget = false;

  GameObject* circleGo = Inset(box, "circle", 0.04f);
  auto* circle = circleGo->AddComponent<Image>();
  circle->shape = eng::ui::ImageShape::Circle;
  circle->color = pal::kAccent;
  circle->gradient = true;
  circle->gradientColor = pal::kAccentDeep;
  circle->raycastTarget = false;
  // The accent disc behind the letter starts hidden, so a new tile looks unselected. Letter gets
  // the image and can bring it up.
  circleGo->SetActive(false);

  GameObject* ch = Inset(box, "char", 0.06f, {0, 3});
  Text* text = LetterText(ch, 150, 20);

  auto* letter = box->AddComponent<Letter>();
  letter->what = what;
  letter->circle = circle;
  letter->charText = text;
  // The burst is the last child and so lies over the letter. It is kept inactive like the bursts
  // of a cell.
  letter->explodeSystem = Sparks(box, "burst", pal::kAccent, 18, 650, 24);
  return box;
}

// Used in two ways: the board gets this function as its template for parts, and the hint button
// holds one ready-made spark of its own. A change to its look or size shows in both.
GameObject* MakeHintSpark(GameObject* parent) {
  GameObject* go = art::Node(parent, "hint spark", {0, 0}, {70, 70});
  art::Circle(go, "glow", {0, 0}, 70, Color(1, 0.9f, 0.45f, 0.55f));
  art::Circle(go, "core", {0, 0}, 34, Color(1, 0.98f, 0.85f, 1));
  art::Glyph(go, "star", {0, 0}, 30, art::icon::kStar, Color::Hex(0xFFB21E));
  return go;
}

GameObject* MakeExtraWordBonusLabel(GameObject* parent) {
  GameObject* go = art::Node(parent, "extra word bonus", {0, 0}, {300, 110});
  // The label travels across the screen during play, so its group is kept from catching touches.
  go->AddComponent<eng::ui::CanvasGroup>()->blocksRaycasts = false;
  art::Shadow(go, "shadow", {0, 0}, {300, 110}, 55, 0.2f);
  auto* pill = art::Panel(go, "pill", {0, 0}, {300, 110}, Color::Hex(0xFFF4D6), 55);
  pill->raycastTarget = false;
  art::Glyph(go, "diamond", {-92, 0}, 54, art::icon::kDiamond, pal::kDiamond);
  auto* value = art::Label(go, "value", {36, 2}, {190, 90}, "", 60, pal::kInk, true);
  // The value is a number, so it uses the default font and not the language's one. It starts empty
  // and is filled through counterLabel.
  value->font = eng::render::kDefaultFont;
  value->raycastTarget = false;
  auto* bonus = go->AddComponent<ExtraWordBonus>();
  bonus->counterLabel = value;
  return go;
}

// Shared by AddDimondsAni and MainController, so diamonds from either source look the same. It has
// no component of its own; the code that creates it has to move it and remove it.
GameObject* MakeFlyingDiamond(GameObject* parent) {
  GameObject* go = art::Node(parent, "flying diamond", {0, 0}, {80, 80});
  art::Circle(go, "glow", {0, 0}, 72, Color(0.6f, 0.9f, 1, 0.35f));
  art::Glyph(go, "diamond", {0, 0}, 50, art::icon::kDiamond, pal::kDiamond);
  return go;
}

// --- the scene --------------------------------------------------------------------------------

void BuildMainScene() { BuildPlayScene(false); }
void BuildMainLandscapeScene() { BuildPlayScene(true); }

namespace {

// The pieces of the play scene that one part of its builder makes and another wires.
struct PlayScene {
  // Set before the first builder runs, since several of them branch on it. The pointers below stay
  // null until the builder that makes the piece has run.
  bool landscape = false;
  GameObject* canvasGo = nullptr;
  eng::ui::RectTransform* canvasRect = nullptr;
  GameObject* bg = nullptr;  // the landmark picture
  GameObject* safe = nullptr;
  GameObject* boardSide = nullptr;  // the safe area, or its column in landscape
  GameObject* wheelSide = nullptr;  // the safe area, or its column in landscape
  PictureFit* postcard = nullptr;   // landscape: the landmark whole beside the board
  Text* levelText = nullptr;
  Text* titleText = nullptr;
  GameObject* dailyLook = nullptr;  // the title's daily puzzle look
  CoinGroup* coinGroup = nullptr;
  GameObject* diamondIcon = nullptr;
  eng::ui::ParticleBurst* arrival = nullptr;  // where the flying diamonds land
  LayoutWords* board = nullptr;
  GameObject* previewGo = nullptr;
  GameObject* wheel = nullptr;
  GameObject* centre = nullptr;
  GameObject* topMark = nullptr;
  GameObject* leftMark = nullptr;
  Image* spinImage = nullptr;
  eng::ui::Button* extra = nullptr;
  GameObject* extraStar = nullptr;
  eng::ui::Button* dictionary = nullptr;
  Text* price = nullptr;
  GameObject* spark = nullptr;
  GameObject* freeHint = nullptr;
  GameObject* effects = nullptr;
  AddDimondsAni* coin = nullptr;
  // What changes sides in a right-to-left language.
  ReadingSide* reading = nullptr;
};

// Landscape: the landmark's picture whole in its column, on a white rim with a shadow, and a tap
// on it shows it full screen.
void BuildPostcard(PlayScene& s, GameObject* column) {
  using C = LandscapeColumns;
  GameObject* postcard = art::Fill(column, "postcard");
  {
    auto* rt = RectOf(postcard);
    // The negative size delta cuts the two rooms off the stretched rectangle, and the offset
    // shares them out unevenly. If the top room were 200 and the bottom room 60, the height would
    // shrink by 260 and the centre move down by 70, leaving exactly 200 above and 60 below.
    rt->SetSizeDelta({-2 * C::kSideRoom, -(C::kTopRoom + C::kBottomRoom)});
    rt->SetAnchoredPosition({0, (C::kBottomRoom - C::kTopRoom) / 2});
  }
  // The frame comes before the picture, so the rim and the shadow are drawn behind it.
  GameObject* frame = GameObject::Create("frame", postcard);
  GameObject* shadow = art::Fill(frame, "shadow", -4);
  RectOf(shadow)->SetAnchoredPosition({0, -10});
  auto* shadowImage = shadow->AddComponent<Image>();
  shadowImage->shape = eng::ui::ImageShape::RoundedRect;
  shadowImage->cornerRadius = 30;
  shadowImage->color = Color(0, 0, 0, 0.22f);
  shadowImage->raycastTarget = false;
  GameObject* rim = art::Fill(frame, "rim");
  auto* rimImage = rim->AddComponent<Image>();
  rimImage->shape = eng::ui::ImageShape::RoundedRect;
  rimImage->cornerRadius = 26;
  rimImage->color = Color(1, 1, 1, 0.95f);
  rimImage->raycastTarget = false;
  GameObject* pictureGo = GameObject::Create("picture", postcard);
  auto* picture = pictureGo->AddComponent<Image>();
  // The picture itself has to receive the tap, because it is the target graphic of the button on
  // the postcard and the frame's images let touches through.
  picture->raycastTarget = true;
  auto* fit = postcard->AddComponent<PictureFit>();
  fit->picture = picture;
  fit->frame = frame;
  fit->frameGrow = {28, 28};
  fit->alwaysWhole = true;
  auto* button = postcard->AddComponent<eng::ui::Button>();
  button->targetGraphic = picture;
  button->pressedScale = 0.98f;
  // MainController does not exist yet when this listener is added. Nothing is captured; the
  // instance is looked up on the press, and a press without one does nothing.
  button->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnImageTitleClicked();
  });
  // There is no landmark picture at this point, so both the picture and its frame stay hidden.
  // PictureFit holds them for the moment one arrives.
  pictureGo->SetActive(false);
  frame->SetActive(false);
  s.postcard = fit;
}

// The canvas, the background (the landmark picture and a soft overlay) and the safe area, in
// columns in landscape.
void BuildFrame(PlayScene& s) {
  const bool landscape = s.landscape;
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<eng::ui::Canvas>();
  auto* canvasRect = RectOf(canvasGo);

  // Background: the landmark picture and a soft overlay that keeps the board readable.
  GameObject* bg = art::Fill(canvasGo, "background");
  auto* bgImage = bg->AddComponent<Image>();
  bgImage->raycastTarget = false;
  // Cover fills the whole screen and crops what does not fit, so no empty bands appear whatever
  // the picture's proportions. The landscape postcard is where the picture is shown uncropped.
  bgImage->aspect = eng::ui::AspectMode::Cover;
  GameObject* overlay = art::Fill(canvasGo, "overlay");
  overlay->AddComponent<Image>()->raycastTarget = false;
  LookGradient(overlay, Color(1, 1, 1, 0.05f), Color(1, 1, 1, 0.32f), Color(0.04f, 0.05f, 0.12f, 0.18f),
               Color(0.04f, 0.05f, 0.12f, 0.5f));

  GameObject* safe = art::Fill(canvasGo, "safe area");
  // The usable area: the safe area less the banner at the bottom.
  safe->AddComponent<ChangeTopPosForIPhoneX>();
  // Portrait: the board above the wheel. Landscape: the landmark's picture whole, the board,
  // and the preview with the wheel, in columns below the top bar (turned round right to left).
  GameObject* boardSide = safe;
  // In portrait both sides are the safe area itself. The later builders can therefore use
  // boardSide and wheelSide without asking whether there are columns.
  GameObject* wheelSide = safe;
  // Right to left the top bar and the buttons round the wheel change sides (the board mirrors
  // its own grid, the columns turn round by themselves).
  s.reading = canvasGo->AddComponent<ReadingSide>();
  if (landscape) {
    GameObject* pictureSide = GameObject::Create("picture column", safe);
    boardSide = GameObject::Create("board column", safe);
    wheelSide = GameObject::Create("wheel column", safe);
    auto* columns = safe->AddComponent<LandscapeColumns>();
    columns->picture = pictureSide;
    columns->board = boardSide;
    columns->wheel = wheelSide;
    // The columns are laid out straight away, after the three of them are known, so they have
    // their rectangles before the postcard, the board and the wheel are placed in them.
    columns->Layout();
    BuildPostcard(s, pictureSide);
  }
  s.canvasGo = canvasGo;
  s.canvasRect = canvasRect;
  s.bg = bg;
  s.safe = safe;
  s.boardSide = boardSide;
  s.wheelSide = wheelSide;
}

// The top bar: pause, the level and the chapter (a tap shows the landmark's picture), the
// diamond counter with its "+".
void BuildTopBar(PlayScene& s) {
  // Needs the ReadingSide made in BuildFrame: the elements that swap sides are added to it one by
  // one as they are built here.
  GameObject* safe = s.safe;
  GameObject* top = art::TopRow(safe, "top bar", {0, 170}, {0, -24});
  // Pause and the way home on the left.
  auto leftButton = [&](const std::string& name, float x, const char* glyph) {
    // The button sits inside a slot. The entry bounce and the change of sides act on the slot,
    // while the press effect acts on the button, so the movements do not overwrite one another.
    GameObject* slot = GameObject::Create(name + " slot", top);
    auto* rt = RectOf(slot);
    // Anchored to the middle of the left edge, so x is the distance from that edge. Pause at 88
    // covers 33 to 143 and home at 212 covers 157 to 267, which leaves 14 between the slots.
    rt->SetAnchors({0, 0.5f}, {0, 0.5f});
    rt->SetSizeDelta({110, 110});
    rt->SetAnchoredPosition({x, 0});
    slot->AddComponent<BounceLeftAnim>()->showOnStart = true;
    auto* b = art::IconButton(slot, name, {0, 0}, 104, glyph, Color::White(), pal::kInk);
    // Relies on the children named "face" and "icon" that IconButton makes. If those names change
    // there, the lookups here and in sideButton have to follow.
    Look(b->gameObject()->Find("face"), Color(1, 1, 1, 0.92f), Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.88f));
    InkFollowsLook(b->gameObject()->Find("icon")->GetComponent<Text>());
    s.reading->Add(slot);
    return b;
  };
  leftButton("pause", 88, art::icon::kPause)->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnPauseClicked();
  });
  leftButton("home", 212, art::icon::kHome)->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnHomeClicked();
  });

  GameObject* title = art::Node(top, "title", {-10, 0}, {480, 146});
  s.reading->Add(title);
  art::Shadow(title, "shadow", {0, 0}, {480, 146}, 44, 0.12f);
  Look(art::Panel(title, "pill", {0, 0}, {480, 146}, Color::White(), 44)->gameObject(), Color(1, 1, 1, 0.88f),
       Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.85f));
  auto* levelText = art::Label(title, "level", {0, 24}, {440, 84}, "", 52, pal::kInk, true);
  // The term holds a placeholder for the number, so the label has nothing to show until the number
  // is supplied. The controller receives the label for that purpose.
  art::Localize(levelText, "Level {[num]}", "main_font_bold");
  InkFollowsLook(levelText);
  auto* titleText = art::Label(title, "chapter", {0, -38}, {440, 60}, "", 34, pal::kInk);
  art::Localize(titleText, "{[num]}");
  // The second line has its own pair of greys, one for light and one for dark levels, so that it
  // stays quieter than the level number above it.
  auto* titleInk = titleText->gameObject()->AddComponent<TextColorSetter>();
  titleInk->black = Color::Hex(0x6B7387);
  titleInk->white = Color::Hex(0xC9D1E8);
  // The daily puzzle's look: an orange rim round the title and the calendar at its corner.
  GameObject* dailyLook = art::Node(title, "daily", {0, 0}, {480, 146});
  // The rim is 8 units larger than the pill in both directions, so it stands out by 4 on each
  // side. It is an outline without a raycast target, which leaves the title readable and the tap
  // free to reach the pill.
  auto* dailyRim = art::Panel(dailyLook, "rim", {0, 0}, {488, 154}, pal::kAccent, 48);
  dailyRim->outline = 6;
  dailyRim->raycastTarget = false;
  GameObject* calendar = art::Node(dailyLook, "calendar", {-232, 52}, {72, 72});
  auto* calendarFace = art::Circle(calendar, "face", {0, 0}, 72, pal::kAccent);
  calendarFace->gradient = true;
  calendarFace->gradientColor = pal::kAccentDeep;
  calendarFace->raycastTarget = false;
  art::Glyph(calendar, "glyph", {0, 2}, 34, art::icon::kCalendar, Color::White());
  // An ordinary level shows no trace of the daily look. The controller gets this one node as its
  // dailyBadge and can switch the rim and the calendar together.
  dailyLook->SetActive(false);
  s.dailyLook = dailyLook;
  // A tap on the title shows the landmark's picture.
  auto* titleButton = title->AddComponent<eng::ui::Button>();
  // The button is on the title but its graphic is the pill, found by the name given above. The
  // pill's raycast target is switched on here because without it the tap would have nothing to
  // hit.
  titleButton->targetGraphic = title->Find("pill")->GetComponent<Image>();
  titleButton->targetGraphic->raycastTarget = true;
  titleButton->pressedScale = 0.97f;
  titleButton->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnImageTitleClicked();
  });

  GameObject* counter = GameObject::Create("diamonds", top);
  {
    auto* rt = RectOf(counter);
    // Anchored to the right edge: the counter is 270 wide with its centre 170 in from the edge, so
    // it ends 35 short of it.
    rt->SetAnchors({1, 0.5f}, {1, 0.5f});
    rt->SetSizeDelta({270, 96});
    rt->SetAnchoredPosition({-170, 0});
  }
  counter->AddComponent<BounceRightAnim>()->showOnStart = true;
  s.reading->Add(counter);
  art::Shadow(counter, "shadow", {0, 0}, {270, 96}, 48, 0.14f);
  // The counter and the price turn white on dark levels: their pills follow the look.
  auto* counterPill = art::Panel(counter, "pill", {0, 0}, {270, 96}, Color::White(), 48);
  Look(counterPill->gameObject(), Color(1, 1, 1, 0.94f), Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.9f));
  // The whole counter opens the shop, not only its "+".
  counterPill->raycastTarget = true;
  auto* counterButton = counter->AddComponent<eng::ui::Button>();
  counterButton->targetGraphic = counterPill;
  counterButton->pressedScale = 0.97f;
  counterButton->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnCoinsClicked();
  });
  GameObject* diamondIcon = art::Node(counter, "diamond", {-92, 0}, {70, 70});
  art::Glyph(diamondIcon, "glyph", {0, 0}, 50, art::icon::kDiamond, pal::kDiamond);
  auto* amount = art::Label(counter, "amount", {8, 2}, {150, 80}, "0", 48, pal::kInk, true);
  amount->font = eng::render::kDefaultFont;
  // CoinGroup sits on the label's own object and writes to that label. The same component is later
  // given to the diamond flights and to the controller, so they share one counter.
  auto* coinGroup = amount->gameObject()->AddComponent<CoinGroup>();
  coinGroup->amountLabel = amount;
  auto* plus = art::IconButton(counter, "plus", {106, 0}, 64, art::icon::kPlus, pal::kGreen, Color::White());
  plus->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnCoinsClicked();
  });
  // Now and then the plus bounces: the shop is there.
  plus->gameObject()->AddComponent<BounceScaleAnim>()->interval = 8;
  // The burst is a child of the counter's icon, so it plays where the diamonds land, also after
  // the counter has changed sides. The flights and the controller both receive this same burst.
  auto* arrival = Sparks(diamondIcon, "arrival", pal::kDiamond, 16, 420, 20);
  s.levelText = levelText;
  s.titleText = titleText;
  s.coinGroup = coinGroup;
  s.diamondIcon = diamondIcon;
  s.arrival = arrival;
}

// The board on its panel, and the compliments over it.
void BuildBoard(PlayScene& s) {
  const bool landscape = s.landscape;
  GameObject* boardSide = s.boardSide;
  // The board fills the room between the top bar and the preview: taller phones get a taller
  // board (the grid is fitted into it).
  const float kBoardTop = 214, kBoardBottom = landscape ? 70 : 905;  // from the top and from the bottom
  GameObject* boardArea = GameObject::Create("board area", boardSide);
  {
    auto* rt = RectOf(boardArea);
    rt->SetAnchors({0, 0}, {1, 1});
    // The area is stretched over its parent and then cut. In portrait the rooms are 214 and 905,
    // so a parent 1920 high gives a board area of 801, with its centre raised by 345.5. In
    // landscape the bottom room is 70, so the centre moves down by 72 instead.
    rt->SetSizeDelta({-70, -(kBoardTop + kBoardBottom)});
    rt->SetAnchoredPosition({0, (kBoardBottom - kBoardTop) / 2});
  }
  GameObject* boardShadow = art::Fill(boardArea, "shadow", -3);
  RectOf(boardShadow)->SetAnchoredPosition({0, -8});
  auto* boardShadowImage = boardShadow->AddComponent<Image>();
  boardShadowImage->shape = eng::ui::ImageShape::RoundedRect;
  boardShadowImage->cornerRadius = 52;
  boardShadowImage->color = Color(0, 0, 0, 0.10f);
  boardShadowImage->raycastTarget = false;
  GameObject* boardPanel = art::Fill(boardArea, "panel");
  auto* boardPanelImage = boardPanel->AddComponent<Image>();
  boardPanelImage->shape = eng::ui::ImageShape::RoundedRect;
  boardPanelImage->cornerRadius = 52;
  boardPanelImage->raycastTarget = false;
  Look(boardPanel, Color(1, 1, 1, 0.42f), Color(pal::kNightDeep.r, pal::kNightDeep.g, pal::kNightDeep.b, 0.45f));
  GameObject* boardGo = art::Fill(boardArea, "board", 35);
  auto* board = boardGo->AddComponent<LayoutWords>();
  // The board is given functions, not finished objects, because the number of cells depends on the
  // level. Its other references are filled in by BuildFlights, as the pieces do not exist yet.
  board->cellObject = MakeCell;
  board->partTemplate = MakeHintSpark;

  // Made after the board in the same area, so a compliment is drawn over the cells. The node also
  // serves as the container in which they appear.
  GameObject* complimentGo = art::Node(boardArea, "compliments", {0, 0}, {1080, 600});
  auto* compliment = complimentGo->AddComponent<Compliment>();
  compliment->container = RectOf(complimentGo);
  using CT = Compliment::ComplimentType;
  // The type appears twice in the entries made with a parameter, as the key and as the argument
  // that ends up in the item. Both have to name the same compliment. MadeItCompliment sets MakeIt
  // itself.
  compliment->compliments = {
      {CT::Yes, PopCompliment(CT::Yes, "Good!", Color::Hex(0x5AC8FA), Color::Hex(0x3A8DDE))},
      {CT::Great, PopCompliment(CT::Great, "Great!", Color::Hex(0x4CD97B), Color::Hex(0x27AE60))},
      {CT::Awesome, BurstCompliment(CT::Awesome, "Awesome!", Color::Hex(0xFFB347), Color::Hex(0xFF7E3A))},
      {CT::Amazing, BurstCompliment(CT::Amazing, "Amazing!", Color::Hex(0xFF6F91), Color::Hex(0xE0457B))},
      {CT::MakeIt, MadeItCompliment()},
  };
  s.board = board;
}

// The preview pill (anchored to the bottom, above the wheel) and the tips where it is.
void BuildPreview(PlayScene& s) {
  const bool landscape = s.landscape;
  GameObject* wheelSide = s.wheelSide;
  GameObject* previewGo = GameObject::Create("preview", wheelSide);
  {
    auto* rt = RectOf(previewGo);
    // Portrait measures from the bottom edge, landscape from the middle of the wheel's column. In
    // portrait the pill covers 780 to 890: it starts where the wheel's rectangle ends and stays 15
    // below the board area, which begins at 905. A change to one of the three heights concerns the
    // others.
    rt->SetAnchors({0.5f, landscape ? 0.5f : 0}, {0.5f, landscape ? 0.5f : 0});
    rt->SetSizeDelta({900, 110});
    rt->SetAnchoredPosition({0, landscape ? 250.f : 835.f});
  }
  auto* preview = previewGo->AddComponent<TextPreview>();
  auto* previewText = MakePreviewPill(preview, previewGo, {});
  // MakePreviewPill returns the text it made, and the preview also needs that text's rectangle.
  // The dark looks are set after that call, so the values here are the ones that stand.
  preview->textRT = RectOf(previewText->gameObject());
  preview->NormalSelectedDark = PreviewLook(Color::Hex(0xF08A3C), Color::Hex(0xC9621F));
  preview->CorrectSelectedDark = PreviewLook(Color::Hex(0x27A862), Color::Hex(0x16804A));
  preview->WrongSelectedDark = PreviewLook(Color::Hex(0xD04B3A), Color::Hex(0xA3321F));

  // Tips show where the preview is, above it: clear of the board (a tip answers the word just
  // formed, which the preview showed).
  GameObject* tipsGo = GameObject::Create("tips", wheelSide);
  {
    auto* rt = RectOf(tipsGo);
    // Same anchors and offsets as the preview. If the preview is moved, these have to move with
    // it, in both orientations.
    rt->SetAnchors({0.5f, landscape ? 0.5f : 0}, {0.5f, landscape ? 0.5f : 0});
    rt->SetSizeDelta({1000, 140});
    rt->SetAnchoredPosition({0, landscape ? 250.f : 835.f});
  }
  auto* tips = tipsGo->AddComponent<TipController>();
  tips->tipTemplate = MakeTip;
  s.previewGo = previewGo;
}

// The wheel's face: its round background and rim, the line of a drag, the centre and the
// marks of the room around it.
void BuildWheel(PlayScene& s) {
  const bool landscape = s.landscape;
  GameObject* wheelSide = s.wheelSide;
  GameObject* wheel = GameObject::Create("wheel", wheelSide);
  {
    auto* rt = RectOf(wheel);
    // In portrait the rectangle is 780 high and centred 390 above the bottom, so it rests exactly
    // on the edge of the usable area. In landscape it spans from 690 below the column's middle to
    // 90 above it, clear of the preview that starts at 195.
    rt->SetAnchors({0.5f, landscape ? 0.5f : 0}, {0.5f, landscape ? 0.5f : 0});
    rt->SetSizeDelta({1080, 780});
    rt->SetAnchoredPosition({0, landscape ? -300.f : 390.f});
  }
  wheel->SetTag("Pan");
  // A transparent image over the full rectangle lets the wheel receive touches outside the visible
  // disc as well, so a drag may begin or wander beyond it.
  wheel->AddComponent<Image>()->color = Color(1, 1, 1, 0);
  GameObject* panShadow = art::Node(wheel, "pan shadow", {0, -12}, {720, 720});
  auto* panShadowImage = panShadow->AddComponent<Image>();
  panShadowImage->shape = eng::ui::ImageShape::Circle;
  panShadowImage->color = Color(0, 0, 0, 0.12f);
  panShadowImage->raycastTarget = false;
  GameObject* panBg = art::Node(wheel, "pan bg", {0, 0}, {700, 700});
  // The shadow has to be created before the disc to lie under it, but it takes its size from the
  // disc. So the follower is added here, once its target exists, and the shadow keeps up when the
  // disc is resized.
  auto* follow = panShadow->AddComponent<FollowSize>();
  follow->target = RectOf(panBg);
  follow->grow = {16, 16};
  auto* panBgImage = panBg->AddComponent<Image>();
  panBgImage->shape = eng::ui::ImageShape::Circle;
  panBgImage->raycastTarget = false;
  LookGradient(panBg, Color(1, 1, 1, 0.9f), Color(0.95f, 0.96f, 1, 0.9f), Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.78f),
               Color(pal::kNightDeep.r, pal::kNightDeep.g, pal::kNightDeep.b, 0.82f));
  GameObject* rim = art::Fill(panBg, "rim", -8);
  auto* rimImage = rim->AddComponent<Image>();
  rimImage->shape = eng::ui::ImageShape::Circle;
  // With an outline the circle is drawn as a ring, so the disc inside keeps its own colours.
  rimImage->outline = 8;
  rimImage->raycastTarget = false;
  Look(rim, Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.16f));

  // The line comes after the disc and its rim, so the drag's trace is drawn over them.
  // LineRenderer does the drawing; LineDrawer holds it together with the colour to use.
  GameObject* lineGo = art::Node(wheel, "line", {0, 0}, {10, 10});
  auto* lineRenderer = lineGo->AddComponent<eng::ui::LineRenderer>();
  lineRenderer->width = 24;
  auto* line = lineGo->AddComponent<LineDrawer>();
  line->originalColor = pal::kAccent;
  line->line = lineRenderer;

  // These nodes draw nothing and are there for their positions. AddLetterWheel hands them to Pan
  // as centre, top and left points. The top mark at 335 lies 15 inside the edge of the disc, whose
  // radius is 350.
  GameObject* centre = art::Node(wheel, "center", {0, 0}, {10, 10});
  GameObject* topMark = art::Node(centre, "top", {0, 335}, {1, 1});
  GameObject* leftMark = art::Node(centre, "left", {-400, 0}, {1, 1});
  s.wheel = wheel;
  s.centre = centre;
  s.topMark = topMark;
  s.leftMark = leftMark;
}

// The buttons around the wheel (shuffle, extra words, feedback, dictionary, the hint with its
// price and light, the free hint) and the swipe guides.
void BuildWheelButtons(PlayScene& s) {
  GameObject* wheel = s.wheel;
  // Buttons around the wheel (later siblings: they take presses before the wheel).
  auto sideButton = [&](const std::string& name, Vec2 pos, const char* glyph) {
    auto* b = art::IconButton(wheel, name, pos, 116, glyph, Color::White(), pal::kInk);
    Look(b->gameObject()->Find("face"), Color(1, 1, 1, 0.92f), Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.88f));
    InkFollowsLook(b->gameObject()->Find("icon")->GetComponent<Text>());
    return b;
  };
  // The glyph is empty because a spinning icon replaces it below. The button still goes through
  // sideButton to get the common face, size and looks.
  auto* shuffle = sideButton("shuffle", {-436, 250}, "");
  // The icon spun by a shuffle: a holder image with the glyph inside it.
  GameObject* spin = art::Node(shuffle->gameObject(), "spin", {0, 0}, {70, 70});
  // Pan turns an Image, while the icon is a text glyph. The invisible image is the part that Pan
  // holds, and the glyph turns along as its child.
  auto* spinImage = spin->AddComponent<Image>();
  spinImage->color = Color(1, 1, 1, 0);
  spinImage->raycastTarget = false;
  auto* shuffleGlyph = art::Glyph(spin, "glyph", {0, 0}, 54, art::icon::kShuffle, pal::kInk);
  InkFollowsLook(shuffleGlyph);
  // The standard icon can go only now: sideButton looks it up to attach its ink setter, so it has
  // to exist until that call has returned.
  eng::Destroy(shuffle->gameObject()->Find("icon"));
  shuffle->onClick.AddListener([] {
    if (Pan::instance) Pan::instance->ShuffleTouched();
  });

  auto* extra = sideButton("extra words", {-436, -250}, art::icon::kBookmark);
  GameObject* extraStar = art::Node(extra->gameObject(), "star", {40, 40}, {40, 40});
  art::Glyph(extraStar, "glyph", {0, 0}, 34, art::icon::kStar, Color::Hex(0xFFC83D));
  extra->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnBonusClicked();
  });

  // Feedback about the level: a missing word, words too difficult, a mail.
  auto* feedback = sideButton("feedback", {-436, 0}, "\xef\x81\xb5");  // U+F075, a speech bubble
  feedback->onClick.AddListener([] {
    if (MainController::instance) MainController::instance->OnFeedbackClicked();
  });

  auto* dictionary = sideButton("dictionary", {436, 250}, art::icon::kBook);
  dictionary->onClick.AddListener([] {
    if (LayoutWords::instance) LayoutWords::instance->OnDictionaryClicked();
  });
  // Hidden at first. The board receives the object in BuildFlights and decides when there is
  // something to look up.
  dictionary->gameObject()->SetActive(false);

  // Built by hand and not through sideButton, because it is larger, keeps its accent gradient on
  // light and dark levels, and carries the price and the light.
  GameObject* hintGo = art::Node(wheel, "hint", {436, -250}, {130, 130});
  art::Circle(hintGo, "shadow", {0, -6}, 130, Color(0, 0, 0, 0.16f));
  auto* hintFace = art::Circle(hintGo, "face", {0, 0}, 130, pal::kAccent);
  hintFace->gradient = true;
  hintFace->gradientColor = pal::kAccentDeep;
  // Of the parts of this button the face is the one made to take the press, so its raycast target
  // is switched on explicitly.
  hintFace->raycastTarget = true;
  art::Glyph(hintGo, "icon", {0, 6}, 62, art::icon::kBulb, Color::White());
  auto* hintButton = hintGo->AddComponent<eng::ui::Button>();
  hintButton->targetGraphic = hintFace;
  hintButton->pressedScale = 0.92f;
  hintButton->onClick.AddListener([] {
    if (LayoutWords::instance) LayoutWords::instance->HintTouched();
  });
  // Shadow, pill, diamond and number are siblings in the order in which they are drawn, not nested
  // in one another. PricePill gets all four below, so it can fit them to the number; a fifth part
  // would have to be given to it as well.
  auto* priceShadow = art::Shadow(hintGo, "price shadow", {0, -74}, {132, 52}, 26, 0.14f);
  auto* pricePill = art::Panel(hintGo, "price", {0, -74}, {132, 52}, Color::White(), 26);
  Look(pricePill->gameObject(), Color::White(), Color(pal::kNight.r, pal::kNight.g, pal::kNight.b, 0.95f));
  auto* priceDiamond = art::Glyph(hintGo, "price diamond", {-40, -74}, 26, art::icon::kDiamond, pal::kDiamond);
  auto* price = art::Label(hintGo, "price text", {20, -72}, {80, 46}, "", 34, LayoutWords::normal, true);
  price->minFontSize = 22;
  // Sets a font term but no text term: the font may change with the language while the number is
  // written by the board through hintCostText.
  price->gameObject()->AddComponent<eng::ui::LocalizedText>()->fontTerm = "font_number";
  auto* pillLook = hintGo->AddComponent<PricePill>();
  pillLook->price = price;
  pillLook->diamond = priceDiamond->gameObject();
  pillLook->pill = RectOf(pricePill->gameObject());
  pillLook->shadow = RectOf(priceShadow->gameObject());
  // The light gets the diameter of the hint's face. The two numbers have to be changed together.
  AddHintLight(hintGo, 130);
  // Stands in the right-hand column between the dictionary at 250 and the hint at -250.
  GameObject* freeHint = AddFreeHintButton(wheel, {436, -40});
  // This spark belongs to the hint button, so it starts from the button's centre. It stays hidden
  // until the board, which gets it as its part, uses it.
  GameObject* spark = MakeHintSpark(hintGo);
  spark->SetActive(false);

  AddGuides(wheel);
  // A button missing from this list would stay on its side in a right-to-left language while the
  // others swap. The dictionary is included although it is hidden now, so it is in the right place
  // when it appears.
  for (GameObject* go : {shuffle->gameObject(), extra->gameObject(), feedback->gameObject(), dictionary->gameObject(),
                         hintGo, freeHint})
    s.reading->Add(go);
  s.spinImage = spinImage;
  s.extra = extra;
  s.extraStar = extraStar;
  s.dictionary = dictionary;
  s.price = price;
  s.spark = spark;
  s.freeHint = freeHint;
}

// The letter wheel itself, on the wheel's object after its buttons.
void AddLetterWheel(PlayScene& s) {
  GameObject* wheel = s.wheel;
  GameObject* centre = s.centre;
  GameObject* topMark = s.topMark;
  GameObject* leftMark = s.leftMark;
  eng::ui::RectTransform* canvasRect = s.canvasRect;
  Image* spinImage = s.spinImage;
  // Uses the marks from BuildWheel and the spin image from BuildWheelButtons, so it has to run
  // after both. The fields are set right after the component is added, in the same call.
  auto* pan = wheel->AddComponent<Pan>();
  pan->letterObject = MakeLetterBox;
  pan->centerPoint = RectOf(centre);
  pan->topPoint = RectOf(topMark);
  pan->leftPoint = RectOf(leftMark);
  pan->canvas = canvasRect;
  pan->shuffleImage = spinImage;
}

// The diamond flights' layer, and what the board points at: the hint spark and price, the
// buttons, the flight.
void BuildFlights(PlayScene& s) {
  GameObject* canvasGo = s.canvasGo;
  CoinGroup* coinGroup = s.coinGroup;
  eng::ui::ParticleBurst* arrival = s.arrival;
  LayoutWords* board = s.board;
  GameObject* spark = s.spark;
  Text* price = s.price;
  eng::ui::Button* extra = s.extra;
  eng::ui::Button* dictionary = s.dictionary;
  GameObject* diamondIcon = s.diamondIcon;
  // Added to the canvas after the safe area, so the flights are drawn over the top bar, the board
  // and the wheel they cross.
  GameObject* effects = art::Fill(canvasGo, "effects");
  auto* coin = effects->AddComponent<AddDimondsAni>();
  // One template fills both fields, so the two kinds of flight made by this component look alike.
  coin->DimondAnimImage = MakeFlyingDiamond;
  coin->coinPre = MakeFlyingDiamond;
  coin->coinGroup = coinGroup;
  coin->effectLayer = RectOf(effects);
  coin->effect = arrival;

  // Completes the board begun in BuildBoard: the spark, the price, the buttons and the counter's
  // icon were made by other builders in the meantime. Running this earlier would store null
  // pointers.
  board->part = spark;
  board->hintCostText = price;
  board->extraWord = extra->gameObject();
  board->coin = coin;
  // The extra-words button is used a second time, now as the point where the bonus animation
  // starts, so the diamonds come out of the button itself.
  board->bonusStartAnimationPosition = extra->gameObject();
  board->diamondImage = diamondIcon;
  board->dictionaryButton = dictionary->gameObject();
  s.effects = effects;
  s.coin = coin;
}

// The play screen's controller and its wiring.
void BuildController(PlayScene& s) {
  GameObject* canvasGo = s.canvasGo;
  CoinGroup* coinGroup = s.coinGroup;
  Text* levelText = s.levelText;
  Text* titleText = s.titleText;
  GameObject* previewGo = s.previewGo;
  eng::ui::Button* extra = s.extra;
  GameObject* effects = s.effects;
  GameObject* extraStar = s.extraStar;
  GameObject* freeHint = s.freeHint;
  GameObject* bg = s.bg;
  GameObject* diamondIcon = s.diamondIcon;
  eng::ui::ParticleBurst* arrival = s.arrival;
  // The last object to be built, because its component refers to pieces from nearly all the
  // builders before it.
  GameObject* controllerGo = GameObject::Create("MainController", canvasGo);
  auto* controller = controllerGo->AddComponent<MainController>();
  controller->coinGroup = coinGroup;
  controller->levelText = levelText;
  controller->titleText = titleText;
  controller->dailyBadge = s.dailyLook;
  // A bonus word runs from the preview, where it was just formed, to the extra-words button. The
  // points are live rectangles, so the way stays right in landscape and after the sides are
  // swapped.
  controller->bonusBeginPoint = RectOf(previewGo);
  controller->bonusEndPoint = RectOf(extra->gameObject());
  controller->effectLayer = RectOf(effects);
  controller->extraStar = extraStar;
  controller->freeHintButton = freeHint;
  controller->canvasBG = RectOf(bg);
  // Null in portrait, where BuildFrame makes no postcard, so the controller has to allow for that.
  controller->landscapePicture = s.postcard;
  controller->DimondAnimImage = MakeFlyingDiamond;
  controller->extraWordBonusTemplate = MakeExtraWordBonusLabel;
  // The bonus label's target is the counter's icon, the same place where the arrival burst below
  // plays.
  controller->extraWordFlyTarget = RectOf(diamondIcon);
  controller->effect = arrival;
  // Without a landmark picture (not built in, not downloaded yet): a calm sky, a night sky.
  controller->defaultBG.color = Color::Hex(0x8EC5FC);
  controller->defaultBG.gradient = true;
  controller->defaultBG.gradientColor = Color::Hex(0xE0C3FC);
  controller->defaultBGForDarkMode.color = Color::Hex(0x1B2550);
  controller->defaultBGForDarkMode.gradient = true;
  controller->defaultBGForDarkMode.gradientColor = Color::Hex(0x3A2E6B);
}

}  // namespace

// The dialog stack is made first, before the canvas of the play screen. After that each builder
// uses only what earlier ones stored, and the record holds plain pointers: it goes away at the end
// while the objects stay in the scene.
void BuildPlayScene(bool landscape) {
  BuildDialogStack();
  PlayScene s;
  s.landscape = landscape;
  BuildFrame(s);
  BuildTopBar(s);
  BuildBoard(s);
  BuildPreview(s);
  BuildWheel(s);
  BuildWheelButtons(s);
  AddLetterWheel(s);
  BuildFlights(s);
  BuildController(s);
  // Comes last because it acts on the elements registered with Add. In a left-to-right language it
  // is called with false.
  s.reading->Apply(eng::Localization::IsRightToLeft());
}

}  // namespace wf::scenes
