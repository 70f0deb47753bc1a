/*
 * Builds the home screen, the level list and the countries map in code: each scene builder lays
 * out a canvas, adds a controller to its safe area and fills the controller's fields with the
 * elements and templates it works with. Taps go from a button's listener through a handle to the
 * controller. Small helpers make the anchored elements, pills and counters, and BuildFrame gives
 * the list and the map one common frame. Elements are made from back to front, so the order of
 * creation is part of the layout. A setting decides whether the level scene is the list or the
 * map.
 */
#include "scenes/screens_scenes.h"

#include <exception>
#include <string>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/progress.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/render/text.h"
#include "engine/services/files.h"
#include "engine/services/localization.h"
#include "engine/services/settings.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/animate_text.h"
#include "play/landmark_picture.h"
#include "play/letter.h"
#include "scenes/art.h"
#include "scenes/dialog_stack.h"
#include "screens/countries_controller.h"
#include "screens/home_background.h"
#include "screens/home_controller.h"
#include "screens/landmark_thumbnail.h"
#include "screens/level_list_controller.h"
#include "screens/reading_side.h"
#include "server_client/thumbnails.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;

namespace {

namespace glyph = art::icon;

constexpr Color kSky = Color::Hex(0x6FB7F2);
constexpr Color kPaper = Color::Hex(0xFFFFFF);
constexpr Color kMuted = Color::Hex(0x8A93A8);
constexpr Color kLockedFace = Color::Hex(0xD9DEE8);
constexpr Color kHomeSkyBottom = Color::Hex(0xE0C3FC);

// An element anchored at anchor (both corners), with its pivot, position and size.
GameObject* Anchored(GameObject* parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject* go = GameObject::Create(name, parent);
  auto* rt = RectOf(go);
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  // With both anchors on one point the parent's size adds nothing, so the size delta is the
  // element's own size on any screen.
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

GameObject* MakeCanvas() {
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<eng::ui::Canvas>();
  return canvasGo;
}

Image* Gradient(GameObject* go, Color top, Color bottom) {
  auto* img = go->AddComponent<Image>();
  img->color = top;
  img->gradient = true;
  img->gradientColor = bottom;
  // Gradients serve mostly as backgrounds and veils, so they let taps through. A caller that wants
  // one to be tapped turns this on again afterwards, as the landmark tile does.
  img->raycastTarget = false;
  return img;
}

// A pill button with a glyph and a label.
eng::ui::Button* PillButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, Color face, Color face2,
                            const char* icon, const std::string& term, float fontSize) {
  GameObject* go = art::Node(parent, name, pos, size);
  art::Shadow(go, "shadow", {0, 0}, size, size.y / 2, 0.2f);
  auto* bg = art::Panel(go, "face", {0, 0}, size, face, size.y / 2);
  bg->gradient = true;
  bg->gradientColor = face2;
  bg->raycastTarget = true;
  // Icon and label are placed in proportion to the height. For a pill of 446 by 140 the icon's
  // centre is at -223 + 77 = -146 with a size of 56, and the label moves 35 to the right in a box
  // 264 wide, which leaves the icon its room. Without an icon the label stays centred.
  Text* iconText = icon ? art::Glyph(go, "icon", {-size.x / 2 + size.y * 0.55f, 0}, size.y * 0.4f, icon, Color::White())
                        : nullptr;
  auto* label = art::Label(go, "label", {icon ? size.y * 0.25f : 0, 2}, {size.x - size.y * 1.3f, size.y * 0.8f}, term,
                           fontSize, Color::White(), true);
  art::Localize(label, term, "main_font_bold");
  // Right to left the icon stands at the other end.
  auto* reading = go->AddComponent<ReadingSide>();
  if (iconText) reading->Add(iconText->gameObject());
  reading->Add(label->gameObject());
  // The parts are added before Apply, which is given the reading direction as it is while the
  // button is being built. The positions above are for left to right and need no second version
  // for the other direction.
  reading->Apply(eng::Localization::IsRightToLeft());
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = bg;
  button->pressedScale = 0.95f;
  return button;
}

// The diamond counter: a pill with the diamond, the amount and a plus.
CoinGroup* DiamondCounter(GameObject* parent, Vec2 anchor, Vec2 pos, eng::ui::RectTransform** icon,
                          eng::ui::Button** plusOut, eng::ui::Button** pillOut) {
  GameObject* counter = Anchored(parent, "diamonds", anchor, {0.5f, 0.5f}, pos, {270, 96});
  art::Shadow(counter, "shadow", {0, 0}, {270, 96}, 48, 0.14f);
  auto* pill = art::Panel(counter, "pill", {0, 0}, {270, 96}, Color(1, 1, 1, 0.94f), 48);
  pill->raycastTarget = true;
  // The pill and the plus are two separate buttons, so a tap on the amount and a tap on the plus
  // can do different things: the home screen sends the first to OnCoinsClicked and the second to
  // ShopButtonClicked.
  auto* pillButton = counter->AddComponent<eng::ui::Button>();
  pillButton->targetGraphic = pill;
  GameObject* diamondIcon = art::Node(counter, "diamond", {-92, 0}, {70, 70});
  art::Glyph(diamondIcon, "glyph", {0, 0}, 50, art::icon::kDiamond, pal::kDiamond);
  auto* amount = art::Label(counter, "amount", {8, 2}, {150, 80}, "0", 48, pal::kInk, true);
  // The amount is set in the default font, not the language's, so the counter looks the same in
  // every language.
  amount->font = eng::render::kDefaultFont;
  auto* coinGroup = amount->gameObject()->AddComponent<CoinGroup>();
  coinGroup->amountLabel = amount;
  coinGroup->isDynamic = false;  // the pill stays white whatever the landmark's light
  auto* plus = art::IconButton(counter, "plus", {106, 0}, 64, art::icon::kPlus, pal::kGreen, Color::White());
  // Each out pointer may be null when the caller has no use for that part.
  if (icon) *icon = RectOf(diamondIcon);
  if (plusOut) *plusOut = plus;
  if (pillOut) *pillOut = pillButton;
  return coinGroup;
}

// A template, not an element of the screen: WireRewardFlight stores the function itself in the
// controller, so a diamond exists only once the controller calls it with a parent.
GameObject* MakeFlyingDiamondHere(GameObject* parent) {
  GameObject* go = art::Node(parent, "flying diamond", {0, 0}, {80, 80});
  art::Circle(go, "glow", {0, 0}, 72, Color(0.6f, 0.9f, 1, 0.35f));
  art::Glyph(go, "diamond", {0, 0}, 50, art::icon::kDiamond, pal::kDiamond);
  return go;
}

// Gives a controller what it needs for flying rewards: a layer to fly in, a place to land and a
// template for the diamond. Call it after the rest of the canvas is built: the layer is then the
// canvas's last child and lies over the screen. It hangs on the canvas, not in the safe area, so
// it covers the whole window.
void WireRewardFlight(BaseController* c, GameObject* canvas, eng::ui::RectTransform* target) {
  GameObject* effects = art::Fill(canvas, "effects");
  c->effectLayer = RectOf(effects);
  c->extraWordFlyTarget = target;
  c->DimondAnimImage = MakeFlyingDiamondHere;
}

bool Rtl() { return eng::Localization::IsRightToLeft(); }

}  // namespace

// --- the home screen --------------------------------------------------------------------------

namespace {

// A tip of two lines at most: a dark pill with white text.
GameObject* MakeHomeTip(GameObject* parent) {
  GameObject* root = art::Node(parent, "tip", {0, 0}, {940, 170});
  // The tip lies over other elements, so it must not catch the taps meant for them.
  root->AddComponent<eng::ui::CanvasGroup>()->blocksRaycasts = false;
  art::Panel(root, "bg", {0, 0}, {940, 170}, Color(0.08f, 0.1f, 0.18f, 0.9f), 48);
  auto* t = art::Label(root, "Text", {0, 2}, {860, 150}, "", 42, Color::White());
  t->font = art::LanguageFont();
  t->wrap = true;
  // A long translation wraps first and may then shrink from 42 down to 26 to stay inside the
  // pill's 860 by 150 text box.
  t->minFontSize = 26;
  t->gameObject()->AddComponent<eng::ui::LocalizedText>();
  return root;
}

// The home screen's top bar: settings and XP on the left, diamonds on the right (the other way
// round right to left). Returns the counter's diamond, where the reward flights land.
eng::ui::RectTransform* BuildHomeTopBar(GameObject* safe, HomeController* controller) {
  // The listeners capture a handle, not the bare pointer, and ask it for the controller at each
  // tap. Once the controller is gone the handle gives null and the tap does nothing.
  eng::Handle<HomeController> self(controller);
  // The slot carries the anchor to the screen's corner and the button sits in its middle. That is
  // why the reading side below is given the button's parent: moving the button alone would only
  // shift it inside its slot.
  auto* settings = art::IconButton(Anchored(safe, "settings slot", {0, 1}, {0.5f, 0.5f}, {96, -96}, {120, 120}),
                                   "settings", {0, 0}, 112, glyph::kGear, Color(1, 1, 1, 0.94f), pal::kInk);
  settings->onClick.AddListener([self] {
    if (auto* c = self.get()) c->SettingButtonClicked();
  });
  GameObject* xp = Anchored(safe, "xp", {0, 1}, {0.5f, 0.5f}, {310, -96}, {230, 96});
  art::Shadow(xp, "shadow", {0, 0}, {230, 96}, 48, 0.14f);
  auto* xpPill = art::Panel(xp, "pill", {0, 0}, {230, 96}, Color(1, 1, 1, 0.94f), 48);
  xpPill->raycastTarget = true;
  // A tap says what the stars count.
  auto* xpButton = xp->AddComponent<eng::ui::Button>();
  xpButton->targetGraphic = xpPill;
  xpButton->pressedScale = 0.96f;
  xpButton->onClick.AddListener([self] {
    if (auto* c = self.get()) c->OnXpClicked();
  });
  art::Glyph(xp, "star", {-72, 0}, 50, art::icon::kStar, Color::Hex(0xFFB21E));
  auto* xpText = art::Label(xp, "value", {22, 2}, {140, 80}, "0", 46, pal::kInk, true);
  xpText->font = eng::render::kDefaultFont;
  controller->xpValue = xpText;

  eng::ui::RectTransform* diamondIcon = nullptr;
  eng::ui::Button *plus = nullptr, *pill = nullptr;
  controller->coinGroup = DiamondCounter(safe, {1, 1}, {-170, -96}, &diamondIcon, &plus, &pill);
  plus->onClick.AddListener([self] {
    if (auto* c = self.get()) c->ShopButtonClicked();
  });
  pill->onClick.AddListener([self] {
    if (auto* c = self.get()) c->OnCoinsClicked();
  });
  // Right to left the bar changes sides, as the play screen's does.
  auto* reading = safe->AddComponent<ReadingSide>();
  // All three groups must be in place before Apply. The pill's button sits on the counter's root,
  // so pill->gameObject() takes the diamond, the amount and the plus along as one piece.
  for (GameObject* go : {settings->gameObject()->parent(), xp, pill->gameObject()}) reading->Add(go);
  reading->Apply(Rtl());
  return diamondIcon;
}

// The game's name.
void BuildGameName(GameObject* safe) {
  GameObject* title = Anchored(safe, "title", {0.5f, 1}, {0.5f, 0.5f}, {0, -330}, {900, 200});
  // The same word is drawn twice. The dark copy comes first, 4 to the right and 6 down, so that
  // the white one lies over it and the name stays readable on a bright picture.
  art::Label(title, "shadow", {4, -6}, {900, 180}, "Wordfarer", 130, Color(0, 0, 0, 0.25f), true)->font =
      eng::render::kDefaultFont;
  art::Label(title, "name", {0, 0}, {900, 180}, "Wordfarer", 130, Color::White(), true)->font = eng::render::kDefaultFont;
  GameObject* plane = art::Node(title, "plane", {300, 100}, {80, 80});
  art::Glyph(plane, "glyph", {0, 0}, 56, glyph::kPlane, Color::White());
}

// Where the journey is: the landmark (a tap opens its picture) and the progress card.
void BuildJourneyCard(GameObject* safe, HomeController* controller) {
  eng::Handle<HomeController> self(controller);
  // The lower elements are all measured up from the bottom of the column: the bottom row covers
  // 250 to 410, the play button 450 to 670 and this card 735 to 1065. Changing one height or
  // position means checking its neighbours, since nothing here moves them apart by itself.
  GameObject* card = Anchored(safe, "journey", {0.5f, 0}, {0.5f, 0.5f}, {0, 900}, {860, 330});
  art::Shadow(card, "shadow", {0, 0}, {860, 330}, 48, 0.18f);
  art::Panel(card, "panel", {0, 0}, {860, 330}, Color(1, 1, 1, 0.9f), 48);
  GameObject* imageTitle = art::Node(card, "image title", {0, 92}, {800, 120});
  auto* imageTitleHit = imageTitle->AddComponent<Image>();
  // The image is fully transparent and only gives the button an area to be tapped: the whole 800
  // by 120 strip with both names, not just the small picture glyph.
  imageTitleHit->color = Color(1, 1, 1, 0);
  auto* imageTitleButton = imageTitle->AddComponent<eng::ui::Button>();
  imageTitleButton->targetGraphic = imageTitleHit;
  imageTitleButton->onClick.AddListener([self] {
    if (auto* c = self.get()) c->OnImageTitleClicked();
  });
  auto* picture = art::Glyph(imageTitle, "picture", {-350, 0}, 54, glyph::kImage, pal::kAccent);
  auto* imageTitleSide = imageTitle->AddComponent<ReadingSide>();
  imageTitleSide->Add(picture->gameObject());
  // Only the glyph changes sides. The two names are centred on the strip and stand right in both
  // directions.
  imageTitleSide->Apply(Rtl());
  auto* landmark = art::Label(imageTitle, "landmark", {0, 18}, {600, 70}, "", 54, pal::kInk, true);
  art::Localize(landmark, "num", "main_font_bold");
  auto* country = art::Label(imageTitle, "country", {0, -40}, {600, 50}, "", 36, kMuted);
  art::Localize(country, "num");
  controller->landmarkText = landmark;
  controller->countryText = country;

  auto* chapterLine = art::Label(card, "chapter progress", {0, -28}, {760, 60}, "", 40, pal::kInk, true);
  art::Localize(chapterLine, "num", "main_font_bold");
  controller->chapterProgressText = chapterLine;
  // The bar fills from the side the text is read from (the home screen turns it).
  GameObject* bar = art::Node(card, "progress", {0, -90}, {720, 30});
  art::Panel(bar, "bar", {0, 0}, {720, 30}, Color::Hex(0xE6EAF2), 15);
  auto* fill = art::Panel(bar, "bar fill", {0, 0}, {720, 30}, pal::kGreen, 15);
  fill->gradient = true;
  fill->gradientColor = pal::kGreenDeep;
  // The colours run along the bar rather than from top to bottom, which would hardly show on a
  // strip 30 high.
  fill->gradientDirection = eng::render::GradientDirection::Horizontal;
  controller->chapterProgressFill = fill;
  auto* journey = art::Label(card, "journey", {0, -138}, {760, 50}, "", 34, kMuted);
  art::Localize(journey, "num");
  controller->journeyText = journey;
}

// The play button, with its level, its bounce and its flash.
void BuildPlayButton(GameObject* safe, HomeController* controller) {
  GameObject* playSlot = Anchored(safe, "play slot", {0.5f, 0}, {0.5f, 0.5f}, {0, 560}, {700, 220});
  // The button is a child of its slot, and the animation below sits on the slot with the button as
  // its target. The slot keeps the place on the screen, so the button can be moved or scaled
  // without losing it.
  GameObject* playGo = art::Node(playSlot, "PlayButton", {0, 0}, {700, 220});
  art::Shadow(playGo, "shadow", {0, 0}, {700, 220}, 110, 0.25f);
  auto* playFace = art::Panel(playGo, "face", {0, 0}, {700, 220}, Color::Hex(0x4CD97B), 110);
  playFace->gradient = true;
  playFace->gradientColor = pal::kGreenDeep;
  playFace->raycastTarget = true;
  GameObject* streakMask = art::Node(playGo, "streak mask", {0, 0}, {640, 220});
  streakMask->AddComponent<eng::ui::RectMask>();
  // At rest the streak is out of sight. It is 90 by 300 and tilted by 20 degrees, so it reaches
  // about 94 to each side of its centre: its right edge is near -326, while the mask starts at
  // -320. A wider streak or mask needs a new resting place.
  GameObject* streak = art::Node(streakMask, "streak", {-420, 0}, {90, 300});
  streak->transform().localEulerAngles = {0, 0, -20};
  auto* streakImage = streak->AddComponent<Image>();
  // The streak also starts with no opacity, so even inside the mask nothing shows until its colour
  // is changed.
  streakImage->color = Color(1, 1, 1, 0);
  streakImage->raycastTarget = false;
  auto* playLabel = art::Label(playGo, "label", {40, 26}, {480, 110}, "Play", 84, Color::White(), true);
  art::Localize(playLabel, "Play", "main_font_bold");
  auto* playLevel = art::Label(playGo, "level", {40, -52}, {480, 60}, "", 40, Color(1, 1, 1, 0.9f));
  art::Localize(playLevel, "Level {[num]}");
  controller->playLevelText = playLevel;
  art::Circle(playGo, "icon bg", {-250, 0}, 130, Color(1, 1, 1, 0.25f));
  art::Glyph(playGo, "icon", {-244, 0}, 66, glyph::kPlay, Color::White());
  GameObject* star = art::Node(playGo, "flash star", {300, 80}, {90, 90});
  art::Glyph(star, "glyph", {0, 0}, 80, art::icon::kStar, Color::Hex(0xFFE27A));
  // Scaled to nothing in x and y, the star is there but can't be seen until something scales it
  // up.
  star->transform().localScale = {0, 0, 1};
  // Right to left the icon stands at the other end.
  auto* playSide = playGo->AddComponent<ReadingSide>();
  // The parts are looked up by the names given above, so renaming one there means renaming it
  // here. The streak's mask is left out, since it is centred on the button.
  for (const char* part : {"label", "level", "icon bg", "icon", "flash star"}) playSide->Add(playGo->Find(part));
  playSide->Apply(Rtl());
  auto* playButton = playGo->AddComponent<eng::ui::Button>();
  playButton->targetGraphic = playFace;
  playButton->pressedScale = 0.96f;
  // The button is handed over without a listener, unlike the settings and chapters buttons, which
  // are wired where they are built.
  controller->playButton = playButton;
  auto* anim = playSlot->AddComponent<PlayButtonAnim>();
  anim->playButton = playGo;
  anim->flashStar = star;
  anim->flashShadow = streak;
}

// The daily puzzle's button: the calendar on its face, its name and today's state, a red dot
// while today's puzzle is new, a check once it is solved, the streak on a flame at its corner.
GameObject* BuildDailyButton(GameObject* parent, HomeController* controller, Vec2 pos) {
  const Vec2 size{446, 140};
  GameObject* go = art::Node(parent, "DailyButton", pos, size);
  art::Shadow(go, "shadow", {0, 0}, size, size.y / 2, 0.2f);
  auto* face = art::Panel(go, "face", {0, 0}, size, pal::kAccent, size.y / 2);
  face->gradient = true;
  face->gradientColor = pal::kAccentDeep;
  face->raycastTarget = true;
  // The icon's centre is at -223 + 74 = -149, so its circle of 100 begins 24 inside the left end
  // of the pill.
  GameObject* icon = art::Node(go, "icon", {-size.x / 2 + 74, 0}, {100, 100});
  art::Circle(icon, "bg", {0, 0}, 100, Color(1, 1, 1, 0.25f));
  art::Glyph(icon, "calendar", {0, 2}, 50, glyph::kCalendar, Color::White());
  GameObject* dot = art::Node(icon, "new", {34, 34}, {30, 30});
  art::Circle(dot, "dot", {0, 0}, 30, pal::kRed);
  // The dot and the check are children of the icon and go with it when it changes sides. They sit
  // at its upper and lower right, so they don't cover each other. Both are active when built, and
  // the controller gets a pointer to each to show the one that fits today's state.
  controller->dailyNewBadge = dot;
  GameObject* check = art::Node(icon, "solved", {34, -34}, {40, 40});
  art::Circle(check, "bg", {0, 0}, 40, pal::kGreen);
  art::Glyph(check, "check", {0, 0}, 22, glyph::kCheck, Color::White());
  controller->dailySolvedMark = check;
  auto* name = art::Label(go, "label", {36, 22}, {256, 66}, "Daily Puzzle", 44, Color::White(), true);
  art::Localize(name, "Daily Puzzle", "main_font_bold");
  auto* state = art::Label(go, "state", {36, -30}, {256, 50}, "", 34, Color(1, 1, 1, 0.92f));
  art::Localize(state, "New puzzle!");
  controller->dailyStateText = state;
  // The badge hangs over the button's corner on purpose. Its centre is at 207, 58 and its radius
  // is 42, so it ends 26 beyond the right edge and 30 above the top. Whatever stands next to the
  // button has to leave that room.
  GameObject* streak = art::Node(go, "streak", {size.x / 2 - 16, size.y / 2 - 12}, {84, 84});
  art::Shadow(streak, "shadow", {0, 0}, {84, 84}, 42, 0.2f);
  art::Circle(streak, "bg", {0, 0}, 84, Color::White());
  art::Glyph(streak, "flame", {0, 10}, 34, glyph::kFire, Color::Hex(0xFF7A1A));
  auto* streakText = art::Label(streak, "value", {0, -20}, {76, 34}, "0", 28, pal::kInk, true);
  art::Localize(streakText, "num", "font_number");
  controller->dailyStreakText = streakText;
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.95f;
  controller->dailyButton = button;
  auto* reading = go->AddComponent<ReadingSide>();
  // The label and the state have to move with the icon: their boxes are shifted by 36 to clear it,
  // and would run under it if the icon alone changed sides.
  for (GameObject* part : {icon, name->gameObject(), state->gameObject(), streak}) reading->Add(part);
  reading->Apply(Rtl());
  return go;
}

// The way to the level list or the map, and the daily puzzle beside it (the sides change in
// right-to-left languages).
void BuildWayToTheLevels(GameObject* safe, HomeController* controller) {
  eng::Handle<HomeController> self(controller);
  GameObject* row = Anchored(safe, "bottom row", {0.5f, 0}, {0.5f, 0.5f}, {0, 330}, {960, 160});
  auto* rowSide = row->AddComponent<ReadingSide>();
  // The choice is read while the scene is built and sets only the glyph, a globe or a list. The
  // label's term is the same for both.
  const bool map = LevelSceneKind() == "map";
  // Two buttons of 446 at -242 and 242 cover -465 to -19 and 19 to 465, which leaves a gap of 38
  // between them and 15 at each end of the row.
  auto* chapters = PillButton(row, "chapters", {-242, 0}, {446, 140}, Color::Hex(0x5AC8FA), Color::Hex(0x3A8DDE),
                              map ? glyph::kGlobe : glyph::kList, "Level List", 50);
  chapters->onClick.AddListener([self] {
    if (auto* c = self.get()) c->OnChaptersClicked();
  });
  rowSide->Add(chapters->gameObject());
  rowSide->Add(BuildDailyButton(row, controller, {242, 0}));
  // The row's reading side swaps the two whole buttons. The inside of each one is turned by its
  // own reading side, already applied when the button was made.
  rowSide->Apply(Rtl());
}

}  // namespace

// The widest part of the home screen's column (the way to the levels with the daily puzzle).
constexpr float kHomeColumnWidth = 1000;

// Sets up the home scene from back to front: sky, picture, overlay, then the safe area with the
// controller and the controls. The top bar hangs directly in the safe area, while the name, card
// and buttons share a column that can be moved aside on a wide window.
void BuildHomeScene() {
  BuildDialogStack();
  GameObject* canvasGo = MakeCanvas();

  // The sky, and over it the landmark: covering the screen, or on a wide window whole at the
  // reading side over its blurred copy, the column of buttons beside it.
  GameObject* bg = art::Fill(canvasGo, "background");
  Gradient(bg, kSky, kHomeSkyBottom);
  GameObject* backdrop = art::Fill(bg, "backdrop");
  auto* backdropImage = backdrop->AddComponent<Image>();
  backdropImage->raycastTarget = false;
  // The backdrop and the picture both start inactive, so the plain sky shows until there is a
  // landmark to display.
  backdrop->SetActive(false);
  GameObject* pictureGo = art::Fill(bg, "landmark picture");
  auto* picture = pictureGo->AddComponent<Image>();
  picture->raycastTarget = false;
  pictureGo->SetActive(false);
  auto* fit = bg->AddComponent<PictureFit>();
  fit->picture = picture;
  fit->backdrop = backdropImage;
  // The width covers the widest row with a little to spare. Its buttons reach 465 from the centre
  // and the daily puzzle's streak badge reaches 491, so half of 1000 just holds them.
  fit->besideWidth = kHomeColumnWidth;
  auto* homePicture = bg->AddComponent<HomeBackground>();
  homePicture->image = picture;
  homePicture->fit = fit;
  // The same two sky colours as in the gradient above are handed over, so both places agree on the
  // look without a picture.
  homePicture->sky = kSky;
  homePicture->skyBottom = kHomeSkyBottom;
  // Light at the top for the bar, darker at the bottom so the buttons stand out.
  Gradient(art::Fill(canvasGo, "overlay"), Color(0.05f, 0.08f, 0.2f, 0.05f), Color(0.05f, 0.08f, 0.2f, 0.55f));

  GameObject* safe = art::Fill(canvasGo, "safe area");
  safe->AddComponent<eng::ui::SafeArea>();
  auto* controller = safe->AddComponent<HomeController>();

  eng::ui::RectTransform* diamondIcon = BuildHomeTopBar(safe, controller);
  // The name, the card and the buttons in one column under the bar.
  GameObject* column = art::Fill(safe, "column");
  // The fit was made with the background, before the column existed, so this field can only be
  // filled here. The column has to be a separate element from the safe area: the bar keeps to the
  // window's corners when the column is moved.
  fit->beside = RectOf(column);
  BuildGameName(column);
  BuildJourneyCard(column, controller);
  BuildPlayButton(column, controller);
  BuildWayToTheLevels(column, controller);
  // The flights land on the diamond in the counter, which is why the top bar's builder returns it.
  // The canvas is passed, not the safe area, so that the layer comes after everything built so
  // far.
  WireRewardFlight(controller, canvasGo, diamondIcon);
  // Tips under the top bar.
  controller->tipTemplate = MakeHomeTip;
  // A tip of 170 centred 250 below the column's top covers 165 to 335. That clears the bar, whose
  // tallest slot ends at 156, and lies over the upper part of the game's name for as long as it
  // shows.
  controller->tipPanel = RectOf(Anchored(column, "tips", {0.5f, 1}, {0.5f, 0.5f}, {0, -250}, {940, 170}));
}

// --- the level list ---------------------------------------------------------------------------

// Two lines at most: a locked landmark names the one to finish first.
GameObject* MakeListTip(GameObject* parent) {
  GameObject* root = art::Node(parent, "tip", {0, 0}, {900, 150});
  root->AddComponent<eng::ui::CanvasGroup>()->blocksRaycasts = false;
  art::Panel(root, "bg", {0, 0}, {900, 150}, Color(0.08f, 0.1f, 0.18f, 0.88f), 55);
  auto* t = art::Label(root, "Text", {0, 2}, {840, 136}, "", 44, Color::White());
  t->wrap = true;
  // Landmark names can be long in some languages. The text may shrink from 44 to 24 before it no
  // longer fits two lines in the pill.
  t->minFontSize = 24;
  t->font = art::LanguageFont();
  t->gameObject()->AddComponent<eng::ui::LocalizedText>();
  return root;
}

// A template for one chapter of the list. It lays the row out once and stores its changing parts
// in the ChapterItem, together with the looks for each state, so that the item can switch between
// open, closed and locked without building anything again.
GameObject* MakeChapterRow(GameObject* parent) {
  GameObject* row = Anchored(parent, "chapter", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1000, 236});
  auto* item = row->AddComponent<ChapterItem>();
  // Laid out for left to right: thumbnail and names at the start, badge and arrow at the end.
  constexpr float side = 1;
  art::Shadow(row, "shadow", {0, -118}, {980, 220}, 40, 0.12f);
  // The face is 220 high in a row of 236, so rows stacked edge to edge show a gap of 16 between
  // their faces.
  GameObject* toggle = art::Node(row, "toggle", {0, -118}, {980, 220});
  auto* face = toggle->AddComponent<Image>();
  face->shape = eng::ui::ImageShape::RoundedRect;
  face->cornerRadius = 40;
  auto* button = toggle->AddComponent<eng::ui::Button>();
  button->targetGraphic = face;
  button->pressedScale = 0.98f;
  item->toggleButton = button;
  item->toggleImage = face;

  // Along the row the thumbnail covers -458 to -362 and the names begin at -340, with the badge
  // around 250 and the arrow at 415. The names' boxes end close to where the badge begins, so a
  // wider box would run under it.
  GameObject* thumbFrame = art::Node(toggle, "thumbnail", {side * -410, 0}, {96, 192});
  auto* thumb = thumbFrame->AddComponent<Image>();
  thumb->shape = eng::ui::ImageShape::RoundedRect;
  thumb->cornerRadius = 18;
  thumb->color = kSky;
  thumb->gradient = true;
  thumb->gradientColor = Color::Hex(0xE0C3FC);
  thumb->raycastTarget = false;
  item->thumbnailImage = thumb;
  // While the landmark's picture downloads, the thumbnail's place says so.
  GameObject* coming = art::Node(thumbFrame, "coming", {0, 0}, {92, 188});
  art::Glyph(coming, "glyph", {0, 50}, 40, glyph::kImage, Color(1, 1, 1, 0.9f));
  Text* comingText = art::Label(coming, "Text", {0, -30}, {90, 110}, "", 20, Color::White(), true);
  comingText->wrap = true;
  comingText->minFontSize = 11;
  art::Localize(comingText, kPictureComingTerm, "main_font_bold");
  // Hidden at first; the item gets the pointer, so it can show the note just while a picture is on
  // its way.
  coming->SetActive(false);
  item->pictureComing = coming;

  auto* name = art::Label(toggle, "name", {side * -90, 34}, {500, 76}, "", 52, pal::kInk, true);
  name->alignment = eng::render::TextAlign::Left;
  art::Localize(name, "Chapter {[num]}", "main_font_bold");
  item->nameText = name;
  auto* landmark = art::Label(toggle, "landmark", {side * -90, -38}, {500, 60}, "", 38, kMuted);
  // Taken from the name rather than written again, so the two lines can't end up aligned
  // differently.
  landmark->alignment = name->alignment;
  art::Localize(landmark, "num");
  item->landmarkText = landmark;

  auto* badge = art::Panel(toggle, "clear bg", {side * 250, 0}, {190, 80}, pal::kGreen, 40);
  item->clearBgImage = badge;
  // The glyph is empty here because it depends on the state: the looks below bring a check for a
  // cleared chapter and a lock for one that isn't.
  item->clearGlyph = art::Glyph(badge->gameObject(), "glyph", {-62, 0}, 34, "", Color::White());
  auto* progress = art::Label(badge->gameObject(), "progress", {18, 2}, {130, 64}, "", 38, Color::White(), true);
  progress->font = eng::render::kDefaultFont;
  art::Localize(progress, "num", "font_number");
  item->progressText = progress;

  item->toggleGlyph = art::Glyph(toggle, "arrow", {side * 415, 0}, 46, "", pal::kInk);
  GameObject* mask = art::Fill(toggle, "mask");
  // Both colours are the same, so this is an even white veil of 40 percent over the whole face. As
  // a gradient it is no tap target, and the button under it can still be pressed.
  Gradient(mask, Color(1, 1, 1, 0.4f), Color(1, 1, 1, 0.4f));
  mask->SetActive(false);
  item->maskBgImage = mask;
  // The lock has the same place as the arrow, so the two are meant to replace each other. It
  // starts hidden.
  GameObject* lock = art::Node(toggle, "lock", {side * 415, 0}, {60, 60});
  art::Glyph(lock, "glyph", {0, 0}, 46, glyph::kLock, kMuted);
  lock->SetActive(false);
  item->lockImage = lock;

  // Each look holds two face colours, a glyph and the glyph's colour. Open, closed and locked are
  // looks of the row's face and arrow; clear and unclear are looks of the badge.
  item->openSprite = {Color::Hex(0xFFF4E2), Color::Hex(0xFFE7C4), true, glyph::kChevronUp, pal::kAccentDeep};
  item->closeSprite = {kPaper, Color::Hex(0xF2F5FA), true, glyph::kChevronDown, pal::kInk};
  item->lockedBGSprite = {Color::Hex(0xE9ECF2), Color::Hex(0xDDE2EA), true, glyph::kLock, kMuted};
  item->clearSprite = {pal::kGreen, pal::kGreenDeep, true, glyph::kCheck, Color::White()};
  item->unclearSprite = {Color::Hex(0xB5BDCC), Color::Hex(0xA3ACBE), true, glyph::kLock, Color::White()};
  auto* reading = row->AddComponent<ReadingSide>();
  // The arrow and the lock must both be in this list. If one were left out, they would part in a
  // right-to-left language, one at each end of the row.
  for (GameObject* go : {thumbFrame, name->gameObject(), landmark->gameObject(), badge->gameObject(),
                         item->toggleGlyph->gameObject(), lock})
    reading->Add(go);
  reading->Apply(Rtl());
  return row;
}

// A template for one level of an unfolded chapter. Unlike the chapter row it has no component with
// pointers to its parts, so code that gets the button has only their names to find them by. Keep
// the names when changing the layout.
GameObject* MakeLevelButton(GameObject* parent) {
  GameObject* go = Anchored(parent, "level", {0.5f, 1}, {0.5f, 1}, {0, 0}, {860, 170});
  constexpr float side = 1;  // laid out for left to right
  art::Shadow(go, "shadow", {0, -85}, {860, 160}, 80, 0.12f);
  auto* bg = art::Panel(go, "Image", {0, -85}, {860, 160}, kPaper, 80);
  bg->raycastTarget = true;
  auto* text = art::Label(go, "LevelText", {side * -60, -83}, {560, 90}, "", 52, pal::kInk, true);
  text->alignment = eng::render::TextAlign::Left;
  art::Localize(text, "Level {[num]}", "main_font_bold");
  GameObject* finished = art::Node(go, "FinishedImage", {side * 230, -85}, {80, 80});
  art::Glyph(finished, "glyph", {0, 0}, 56, art::icon::kStar, Color::Hex(0xFFB21E));
  GameObject* icon = art::Node(go, "ClickButtonImage", {side * 340, -85}, {126, 126});
  // The disc gets no colour and its glyph no sign here. Both depend on whether the level is to be
  // started, played again or still locked, and those looks are kept by the list's controller.
  auto* iconImage = icon->AddComponent<Image>();
  iconImage->shape = eng::ui::ImageShape::Circle;
  iconImage->raycastTarget = false;
  art::Glyph(icon, "Glyph", {0, 0}, 52, "", Color::White());
  GameObject* mask = art::Node(go, "MaskImage", {0, -85}, {860, 160});
  art::Panel(mask, "veil", {0, 0}, {860, 160}, Color(1, 1, 1, 0.45f), 80);
  // The veil is built last so that it lies over the text, the star and the icon, and is hidden
  // until it is wanted.
  mask->SetActive(false);
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = bg;
  button->pressedScale = 0.97f;
  auto* reading = go->AddComponent<ReadingSide>();
  for (GameObject* part : {text->gameObject(), finished, icon}) reading->Add(part);
  reading->Apply(Rtl());
  return go;
}

namespace {

// Carries the parts of the shared frame from BuildFrame to the two scene builders, which hand them
// on to their controllers. It is only a bundle of pointers to elements in the scene and can be
// dropped once the wiring is done.
struct LevelSceneFrame {
  GameObject* canvas;
  GameObject* safe;
  eng::ui::ScrollRect* scroll;
  eng::ui::RectTransform* view;
  eng::ui::RectTransform* content;
  eng::ui::RectTransform* tips;
  eng::ui::Text* title;
  eng::ui::Button* back;
  eng::ui::Button* home;
};

// The frame shared by the list and the map: background, top bar, the scroll view, tips.
LevelSceneFrame BuildFrame(Color top, Color bottom, bool darkBar) {
  BuildDialogStack();
  LevelSceneFrame f{};
  f.canvas = MakeCanvas();
  Gradient(art::Fill(f.canvas, "background"), top, bottom);
  f.safe = art::Fill(f.canvas, "safe area");
  f.safe->AddComponent<eng::ui::SafeArea>();

  constexpr float kBar = 190;
  GameObject* viewGo = GameObject::Create("scroll view", f.safe);
  {
    auto* rt = RectOf(viewGo);
    rt->SetAnchors({0, 0}, {1, 1});
    // The view fills the safe area except for the bar. It is 190 lower than its parent and its
    // centre is moved down by 95, so in a safe area 1920 high it is 1730 high: its top is 190
    // below the top edge and its bottom is on the lower edge.
    rt->SetSizeDelta({0, -kBar});
    rt->SetAnchoredPosition({0, -kBar / 2});
  }
  auto* viewHit = viewGo->AddComponent<Image>();
  // An invisible image over the whole view, so that a drag can also start in the gaps between the
  // rows.
  viewHit->color = Color(1, 1, 1, 0);
  // Cuts off rows that are scrolled beyond the view, which would otherwise show under the partly
  // transparent bar.
  viewGo->AddComponent<eng::ui::RectMask>();
  GameObject* contentGo = art::TopRow(viewGo, "content", {0, 100}, {0, 0});
  auto* scroll = viewGo->AddComponent<eng::ui::ScrollRect>();
  scroll->content = RectOf(contentGo);
  scroll->vertical = true;
  scroll->horizontal = false;
  f.scroll = scroll;
  f.view = RectOf(viewGo);
  f.content = RectOf(contentGo);

  // Across the whole width (a wide window too), back at its start and home at its end.
  GameObject* bar = GameObject::Create("top bar", f.safe);
  {
    auto* rt = RectOf(bar);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, kBar});
    rt->SetAnchoredPosition({0, 0});
  }
  Gradient(art::Fill(bar, "bg"), darkBar ? Color(0.06f, 0.08f, 0.2f, 0.85f) : Color(1, 1, 1, 0.92f),
           darkBar ? Color(0.06f, 0.08f, 0.2f, 0.6f) : Color(1, 1, 1, 0.75f));
  const Color ink = darkBar ? Color::White() : pal::kInk;
  f.back = art::IconButton(bar, "back", {0, -4}, 112, glyph::kBack, darkBar ? Color(1, 1, 1, 0.16f) : Color::White(), ink);
  f.home = art::IconButton(bar, "home", {0, -4}, 112, art::icon::kHome, darkBar ? Color(1, 1, 1, 0.16f) : Color::White(), ink);
  // Both buttons are made at the bar's centre and then tied to its ends, so they keep 100 from the
  // edge to their centre at any width. At 112 wide they stand 44 in from the edge.
  for (auto [button, edge] : {std::pair{f.back, 0.f}, std::pair{f.home, 1.f}}) {
    auto* rt = RectOf(button->gameObject());
    rt->SetAnchors({edge, 0.5f}, {edge, 0.5f});
    rt->SetAnchoredPosition({edge == 0 ? 100.f : -100.f, -4});
  }
  // Right to left: back on the right pointing right, home on the left.
  auto* reading = bar->AddComponent<ReadingSide>();
  reading->Add(f.back->gameObject());
  reading->Add(f.home->gameObject());
  // Only the back arrow is turned, because it points in a direction. The home sign changes sides
  // but looks the same both ways.
  reading->AddTurn(f.back->gameObject()->Find("icon"));
  reading->Apply(Rtl());
  f.title = art::Label(bar, "title", {0, -4}, {640, 100}, "", 60, ink, true);
  // The map gets this title too, since the frame sets it for both scenes; each controller receives
  // the label and can change it.
  art::Localize(f.title, "Level List", "main_font_bold");

  GameObject* tips = Anchored(f.safe, "tips", {0.5f, 0}, {0.5f, 0.5f}, {0, 260}, {900, 140});
  f.tips = RectOf(tips);
  return f;
}

}  // namespace

// Fills the shared frame with the folding list of chapters. The controller gets functions for the
// rows, buttons and tips, not finished elements, and makes as many as it needs inside the content.
void BuildLevelListScene() {
  LevelSceneFrame f = BuildFrame(Color::Hex(0xEAF3FF), Color::Hex(0xF6EEFF), false);
  auto* c = f.safe->AddComponent<LevelListController>();
  c->chapterTemplate = MakeChapterRow;
  c->levelTemplate = MakeLevelButton;
  c->titleTemplate = MakeListTip;
  c->scrollRect = f.scroll;
  c->scrollRectTransform = f.view;
  c->contentTransform = f.content;
  c->tipPanelTransform = f.tips;
  c->titleText = f.title;
  // The first three looks are for the icon at the end of a level button, the next three for the
  // button's face. The face looks have an empty glyph because the sign belongs to the icon.
  c->levelStartSprite = {pal::kAccent, pal::kAccentDeep, true, glyph::kPlay, Color::White()};
  c->levelRestartSprite = {pal::kGreen, pal::kGreenDeep, true, glyph::kRedo, Color::White()};
  c->levelLockedSprite = {kLockedFace, kLockedFace, false, glyph::kLock, kMuted};
  c->levelNormalBGSprite = {kPaper, Color::Hex(0xF4F6FB), true, "", Color::White()};
  c->levelActiveBGSprite = {Color::Hex(0xFFF1DC), Color::Hex(0xFFE3BA), true, "", Color::White()};
  c->levelLockedBGSprite = {Color::Hex(0xEEF0F5), Color::Hex(0xE6E9F0), true, "", Color::White()};

  // The arrow back to the unfolded chapter.
  auto* arrow = art::IconButton(f.safe, "to current chapter", {0, 0}, 120, glyph::kArrowUp, pal::kAccent, Color::White());
  {
    auto* rt = RectOf(arrow->gameObject());
    rt->SetAnchors({1, 0}, {1, 0});
    // The arrow is tied to the lower right corner. It is in no reading side, so it stays there in
    // right-to-left languages as well.
    rt->SetAnchoredPosition({-110, 130});
  }
  c->goToCurrentChapterButton = RectOf(arrow->gameObject());
  eng::Handle<LevelListController> self(c);
  arrow->onClick.AddListener([self] {
    if (auto* l = self.get()) l->OnGoToCurrentChapterButtonClick();
  });
  // The frame's buttons are wired here and not in BuildFrame, because the list and the map have
  // different controller types.
  f.back->onClick.AddListener([self] {
    if (auto* l = self.get()) l->OnBackButtonClick();
  });
  f.home->onClick.AddListener([self] {
    if (auto* l = self.get()) l->OnHomeButtonClick();
  });
  // This screen has no diamond counter, so the flying diamonds head for the title in the bar.
  WireRewardFlight(c, f.canvas, RectOf(f.title->gameObject()));
}

// --- the countries map ------------------------------------------------------------------------

GameObject* MakeMapLetter(GameObject* parent) {
  GameObject* go = art::Node(parent, "letter", {0, 0}, {30, 30});
  // Arabic script's letters are mostly low (the shape of a Latin lower case): a little more
  // room for them, so that a small wheel of them reads as one of Latin capitals does.
  const bool arabic = art::LanguageFont() == eng::render::kArabicFont;
  // A negative margin makes the text's box larger than its element: the 30 by 30 letter gets 44 by
  // 44 in Arabic script and 34 by 34 otherwise. The element keeps its size, so the wheel is spaced
  // alike for both.
  GameObject* ch = art::Fill(go, "char", arabic ? -7.f : -2.f);
  auto* t = ch->AddComponent<Text>();
  t->fontSize = arabic ? 38 : 30;
  t->minFontSize = 10;
  t->bold = true;
  t->wrap = false;
  t->font = art::LanguageFont();
  t->raycastTarget = false;
  // The letter must show as it is and never be read as markup.
  t->richText = false;
  auto* letter = go->AddComponent<Letter>();
  letter->charText = t;
  return go;
}

GameObject* MakeLevelCircle(GameObject* parent) {
  GameObject* go = Anchored(parent, "level", {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {160, 160});
  auto* hit = go->AddComponent<Image>();
  hit->shape = eng::ui::ImageShape::Circle;
  // A transparent circle over the whole 160, slightly wider than the visible disc, so the tap area
  // is a little more generous than the picture.
  hit->color = Color(1, 1, 1, 0);
  // The ring's 166 against the disc's 152 leaves 7 showing all round. It is made before the disc,
  // so its inner rim is covered and no gap appears between them.
  GameObject* frame = art::Node(go, "frame", {0, 0}, {166, 166});
  auto* ring = frame->AddComponent<Image>();
  ring->shape = eng::ui::ImageShape::Circle;
  ring->outline = 8;
  ring->color = Color::Hex(0xFFD34D);
  ring->raycastTarget = false;
  auto* disc = art::Circle(go, "disc", {0, 0}, 152, pal::kAccent);
  disc->gradient = true;
  disc->gradientColor = pal::kAccentDeep;
  // No image, only a place: the LevelCircle gets it as the centre point for the letters it makes
  // with the letter template.
  GameObject* centre = art::Node(go, "center", {0, 0}, {10, 10});
  auto* number = art::Label(go, "Text", {0, 0}, {90, 56}, "", 40, Color::White(), true);
  number->font = eng::render::kDefaultFont;
  GameObject* circle = art::Node(go, "circle", {0, 0}, {152, 152});
  // The lock's face is as large as the disc and hides it completely. It would hide the number as
  // well, which is why the number is attached to the button again below and so becomes the last
  // child.
  GameObject* lock = art::Node(circle, "lock", {0, 0}, {152, 152});
  art::Circle(lock, "face", {0, 0}, 152, Color::Hex(0x3B4470));
  art::Glyph(lock, "glyph", {0, 36}, 40, glyph::kLock, Color(1, 1, 1, 0.6f));
  // The number stays readable over the lock.
  number->gameObject()->SetParent(go, false);
  auto* lc = go->AddComponent<LevelCircle>();
  lc->letterObject = MakeMapLetter;
  lc->centerPoint = RectOf(centre);
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = disc;
  button->pressedScale = 0.93f;
  return go;
}

GameObject* MakeLandmarkTile(GameObject* parent) {
  GameObject* go = Anchored(parent, "landmark", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, 390});
  art::Shadow(go, "shadow", {0, 0}, {220, 390}, 28, 0.25f);
  GameObject* bgGo = art::Fill(go, "bg");
  auto* bg = Gradient(bgGo, kSky, Color::Hex(0xE0C3FC));
  bg->shape = eng::ui::ImageShape::RoundedRect;
  bg->cornerRadius = 28;
  bg->raycastTarget = true;
  // The name on a dark pill at the foot of the picture (the pill goes with the picture).
  auto* pill = art::Panel(bgGo, "name pill", {0, -150}, {204, 74}, Color(0.05f, 0.07f, 0.18f, 0.7f), 22);
  pill->raycastTarget = false;
  // While the landmark's picture downloads (one not built in, not at hand yet), the sky says so.
  GameObject* coming = art::Node(go, "coming", {0, 40}, {200, 220});
  art::Glyph(coming, "glyph", {0, 40}, 64, glyph::kImage, Color(1, 1, 1, 0.9f));
  Text* comingText = art::Label(coming, "Text", {0, -50}, {190, 100}, "", 26, Color::White(), true);
  comingText->wrap = true;
  comingText->minFontSize = 14;
  art::Localize(comingText, kPictureComingTerm, "main_font_bold");
  // The note starts hidden, but the frame and the lock cover made below start active. Code that
  // fills a tile has to switch off the ones that don't apply to it.
  coming->SetActive(false);
  auto* name = art::Label(go, "Text", {0, -149}, {192, 66}, "", 30, Color::White(), true);
  name->wrap = true;
  name->minFontSize = 14;
  name->lineSpacing = 0.9f;
  // The negative margin puts the frame 8 outside the tile on each side, 236 by 406 around 220 by
  // 390. The corner radius grows from 28 to 34 so that the curves still run together.
  GameObject* frame = art::Fill(go, "frame", -8);
  auto* ring = frame->AddComponent<Image>();
  ring->shape = eng::ui::ImageShape::RoundedRect;
  ring->cornerRadius = 34;
  ring->outline = 8;
  ring->color = Color::Hex(0xFFD34D);
  ring->raycastTarget = false;
  // Made after the picture, the name and the frame, so that it hides the landmark and its name
  // while the tile is locked. It has the same corners as the picture, or the picture would show at
  // the edges.
  GameObject* lockGo = art::Fill(go, "lock_bg");
  auto* lockBg = Gradient(lockGo, Color::Hex(0x4A5380), Color::Hex(0x2D3458));
  lockBg->shape = eng::ui::ImageShape::RoundedRect;
  lockBg->cornerRadius = 28;
  lockBg->raycastTarget = true;
  art::Glyph(lockGo, "glyph", {0, 0}, 70, glyph::kLock, Color(1, 1, 1, 0.55f));
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = bg;
  button->pressedScale = 0.96f;
  return go;
}

GameObject* MakeCountryPanel(GameObject* parent) {
  GameObject* go = Anchored(parent, "country", {0.5f, 1}, {0.5f, 1}, {0, 0}, {1040, 560});
  auto* item = go->AddComponent<CountryItem>();
  const bool rtl = Rtl();
  // The panel: its own background (inset from the gap to the next panel).
  GameObject* bgGo = GameObject::Create("bg", go);
  {
    auto* rt = RectOf(bgGo);
    rt->SetAnchors({0, 0}, {1, 1});
    // The background is 24 lower than the panel and centred in it: 536 of 560, with 12 free above
    // and below. Panels stacked edge to edge so stand 24 apart.
    rt->SetSizeDelta({0, -24});
    rt->SetAnchoredPosition({0, 0});
  }
  auto* bg = bgGo->AddComponent<Image>();
  bg->shape = eng::ui::ImageShape::RoundedRect;
  bg->cornerRadius = 44;
  bg->raycastTarget = false;
  item->background = bg;
  // Five colour pairs, so that neighbouring countries can differ. They have no glyphs, because
  // only the panel's face uses them.
  item->countryBGs = {
      {Color::Hex(0x3A8DDE), Color::Hex(0x2B63B8), true, "", Color::White()},
      {Color::Hex(0x27AE60), Color::Hex(0x1C8048), true, "", Color::White()},
      {Color::Hex(0xF0782A), Color::Hex(0xC9541B), true, "", Color::White()},
      {Color::Hex(0x9B59B6), Color::Hex(0x6E3B8A), true, "", Color::White()},
      {Color::Hex(0xE0457B), Color::Hex(0xB02E5C), true, "", Color::White()},
  };
  // The direction goes straight into the positions here, with no reading side: the globe is at
  // -450 or at 450, and the names move and align to match. A panel keeps the direction it was
  // built with, so it must be built again if the language's direction changes.
  const float side = rtl ? -1.f : 1.f;
  GameObject* header = Anchored(go, "header", {0.5f, 1}, {0.5f, 1}, {0, -26}, {960, 110});
  art::Glyph(header, "globe", {side * -450, 12}, 44, glyph::kGlobe, Color(1, 1, 1, 0.85f));
  auto* name = art::Label(header, "name", {side * 20, 22}, {860, 66}, "", 52, Color::White(), true);
  name->alignment = rtl ? eng::render::TextAlign::Right : eng::render::TextAlign::Left;
  art::Localize(name, "num", "main_font_bold");
  item->countryName = name;
  auto* range = art::Label(header, "range", {side * 20, -32}, {860, 48}, "", 34, Color(1, 1, 1, 0.85f));
  range->alignment = name->alignment;
  art::Localize(range, "Levels {[x]} - {[y]}");
  item->levelRange = range;
  // From the panel's top the header covers 26 to 136 and the landmarks 140 to 530, exactly one
  // tile high. The background ends at 548, so the folded panel has just room for them.
  GameObject* landmarks = Anchored(go, "landmarks", {0.5f, 1}, {0.5f, 0.5f}, {0, -335}, {990, 390});
  (void)landmarks;
  // The circles' area begins at 545, right at the foot of the folded panel, and stays hidden while
  // it is folded. To show it the panel must grow; the background follows, since it is stretched to
  // the panel's size.
  GameObject* levels = Anchored(go, "levels", {0.5f, 1}, {0.5f, 1}, {0, -545}, {1000, 600});
  levels->SetActive(false);
  // The item is told the direction too, so that the tiles and circles it places run the same way
  // as the header.
  item->mirrored = rtl;
  // Side by side, the letters of two neighbouring wheels would touch: the buttons a little
  // smaller than their spacing.
  item->levelScale = 0.9f;
  item->landmarkTemplate = MakeLandmarkTile;
  item->levelCircleTemplate = MakeLevelCircle;
  return go;
}

void BuildCountriesScene() {
  // The map uses the dark frame, so the bar's ink and its two buttons turn light to stand out.
  LevelSceneFrame f = BuildFrame(Color::Hex(0x1B2450), Color::Hex(0x0E1330), true);
  auto* c = f.safe->AddComponent<CountriesController>();
  c->countryItemTemplate = MakeCountryPanel;
  // The list's tip serves the map as well; its dark pill is slightly transparent and its text is
  // white, so it can be read on either background.
  c->titleTemplate = MakeListTip;
  c->tipPanelTransform = f.tips;
  c->contentTransform = f.content;
  c->scrollRect = f.scroll;
  c->titleText = f.title;
  eng::Handle<CountriesController> self(c);
  f.back->onClick.AddListener([self] {
    if (auto* m = self.get()) m->OnBackButtonClick();
  });
  f.home->onClick.AddListener([self] {
    if (auto* m = self.get()) m->OnHomeButtonClick();
  });
  WireRewardFlight(c, f.canvas, RectOf(f.title->gameObject()));
}

// Anything but an exact "list" counts as the map, whether the setting is absent, misspelt or in
// capitals. Callers can therefore rely on getting one of two values.
std::string LevelSceneKind() {
  const std::string kind = eng::Settings::GetString("level_scene", "map");
  return kind == "list" ? "list" : "map";
}

void BuildLevelScene() {
  // The setting is read at each build, so a change takes effect the next time the scene is loaded.
  // The home screen's button asks the same function, which keeps its glyph in step with the scene
  // it leads to.
  if (LevelSceneKind() == "list")
    BuildLevelListScene();
  else
    BuildCountriesScene();
}

}  // namespace wf::scenes
