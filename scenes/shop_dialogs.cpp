/*
 * Builds the object trees of the diamond shop, the purchase success dialog and the test store's
 * purchase sheet, and hands their parts to the components that drive them. The two dialogs are
 * builder functions put into a DialogRegistry; the shop gets its rows as templates, so no row is
 * built along with the dialog. The purchase sheet takes another path: the store calls the
 * installed presenter, which raises a card tied to that sheet by its serial. The card's answer
 * goes back through eng::Store::AnswerSheet, and the card polls the store each frame to learn when
 * to go.
 */
#include "scenes/shop_dialogs.h"

#include <cmath>
#include <string>

#include "content/languages.h"
#include "dialogs/shop/payment_success_dialog.h"
#include "dialogs/shop/shop_dialog.h"
#include "engine/core/time.h"
#include "engine/render/text.h"
#include "engine/services/store.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/animate_text.h"
#include "monetisation/payment_controller.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"
#include "scenes/play_scene.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;
using parts::At;
using parts::Dir;
using parts::kBackdrop;
using parts::kMuted;
using parts::Pill;
using parts::TermLabel;

namespace {

constexpr Color kRowFace = Color::Hex(0xF5F7FB);
constexpr Color kBadge = Color::Hex(0xFF5A7A);

// A number in the number font (no translation of its letters, only of its digits' term).
eng::ui::LocalizedText* NumberLabel(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize,
                                    Color color) {
  Text* t = art::Label(parent, name, pos, size, "", fontSize, color, true);
  // Wrapping is off, so a long number has to fit on one line; the font may go down to half its
  // size for that, 68 to 34 for a row's diamonds.
  t->minFontSize = fontSize * 0.5f;
  t->wrap = false;
  return art::Localize(t, "num", "font_number");
}

// A pile of `n` diamonds, the bigger packs the higher.
eng::Template Pile(int n) {
  // Returns a builder, not an object: n is captured by value, so the template can be kept and
  // called later, and each call makes a new pile.
  return [n](GameObject* parent) {
    GameObject* pile = art::Node(parent, "pile", {0, 0}, {170, 170});
    struct Spot {
      float x, y, size;
    };
    // Spot 0 is the large centre diamond; the others surround it in the order in which a growing
    // pile takes them.
    static const Spot spots[] = {{0, 0, 96},    {-34, -20, 72}, {34, -20, 72}, {0, 34, 64},
                                 {-52, 22, 56}, {52, 22, 56},   {0, -44, 60}};
    // Counts down so that spot 0 is made last and lies over the rest: Pile(3) places spots 2, 1,
    // 0. Only spot 0 gets the full diamond colour. Above 7 the modulo would use the same spots
    // again, and 0 gives an empty node.
    for (int i = n - 1; i >= 0; --i) {
      const Spot& s = spots[i % 7];
      art::Glyph(pile, "diamond", {s.x, s.y}, s.size, art::icon::kDiamond,
                 i == 0 ? pal::kDiamond : Color::Hex(0x7FD8F7));
    }
    return pile;
  };
}

// Replays its burst while it is shown: a few sparkles leaving a diamond pile.
class SparkleLoop : public eng::Component {
 public:
  // Set by RowSparkles after the component is added; while it is null, Sparkle does nothing.
  eng::ui::ParticleBurst* burst = nullptr;
  float period = 0.7f;
  void OnEnable() override {
    // Starts the count afresh and plays at once, so a row that comes into view does not wait a
    // whole period for its first burst.
    wait_ = 0;
    Sparkle();
  }
  void Update() override {
    wait_ += eng::Time::deltaTime();
    if (wait_ < period) return;
    // Goes back to zero instead of subtracting the period, so a long frame gives one burst and not
    // a run of them to catch up.
    wait_ = 0;
    Sparkle();
  }

 private:
  void Sparkle() {
    if (!burst) return;
    if (!seeded_) {  // each row its own pattern: seeded by its place in the list
      // The utils component sits on the direct parent, the "sparkles" node. If it or its row is
      // not there yet, nothing plays and seeded_ stays false, so the lookup is tried again a
      // period later.
      auto* utils = gameObject()->parent() ? gameObject()->parent()->GetComponent<ShopParticleUtils>() : nullptr;
      GameObject* row = utils ? utils->row() : nullptr;
      if (!row) return;
      // Rows at places 0, 1 and 2 get the seeds 7, 38 and 69. The seed is set once, so a row that
      // later changes its place keeps its pattern.
      burst->seed = 7 + 31 * static_cast<std::uint32_t>(row->GetSiblingIndex());
      seeded_ = true;
    }
    burst->Play();
  }
  float wait_ = 0;
  bool seeded_ = false;
};

// The row's sparkles (played while the row is near the middle of the screen).
void RowSparkles(GameObject* picture) {
  GameObject* holder = art::Node(picture, "sparkles", {0, 0}, {170, 170});
  auto* utils = holder->AddComponent<ShopParticleUtils>();
  // Has to be a direct child of the holder, because SparkleLoop looks for ShopParticleUtils
  // exactly one level up.
  GameObject* system = art::Node(holder, "Particle System", {0, 0}, {10, 10});
  auto* p = system->AddComponent<eng::ui::ParticleBurst>();
  p->count = 7;
  p->speedMin = 60;
  p->speedMax = 100;
  // Without gravity the sparkles drift straight out: at 60 to 100 units a second for 1.2 seconds
  // they cover 72 to 120 units, while the picture reaches 85 from its centre to its side.
  p->gravity = 0;
  p->lifetime = 1.2f;
  p->sizeStart = 16;
  p->sizeEnd = 20;
  p->colorStart = Color::Hex(0xFFC21F);
  p->colorEnd = Color::Hex(0xFFE27A).WithAlpha(0);
  auto* loop = system->AddComponent<SparkleLoop>();
  loop->burst = p;
  utils->particle = system;
}

// Builds one pack row with its number texts still empty and gives the pieces to the row's
// ShopItem, which holds all that is needed to fill it for a pack.
GameObject* ShopRow(GameObject* parent) {
  const Vec2 size{860, 200};
  GameObject* row = art::Node(parent, "pack", {0, 0}, size);
  auto* item = row->AddComponent<ShopItem>();
  art::Panel(row, "face", {0, 0}, size, kRowFace, 40);
  GameObject* picture = art::Node(row, "picture", At(-320, 0), {170, 170});
  art::Circle(picture, "glow", {0, 0}, 160, Color(0.6f, 0.88f, 1, 0.35f));
  RowSparkles(picture);  // behind the pile: they show as they leave it
  GameObject* holder = art::Node(picture, "holder", {0, 0}, {170, 170});
  Pile(1)(holder);
  item->diamondImage = holder;
  // Pile(1) already stands in the holder, so the list starts at two diamonds: index 0 is Pile(2)
  // and index 5 is Pile(7). Seven is the number of spots in Pile, so the largest pile uses each
  // spot once.
  for (int n = 2; n <= 7; ++n) item->diamondSprites.push_back(Pile(n));
  item->diamondText = NumberLabel(row, "diamonds", At(-60, 22), {300, 90}, 68, pal::kInk);
  // The text starts at the side where reading starts: left when Dir() is positive, otherwise
  // right. It is chosen here, as the row is built.
  item->diamondText->gameObject()->GetComponent<Text>()->alignment =
      Dir() > 0 ? eng::render::TextAlign::Left : eng::render::TextAlign::Right;
  // The bonus badge under the amount.
  GameObject* badge = art::Node(row, "extra", At(-90, -50), {240, 56});
  art::Panel(badge, "face", {0, 0}, {240, 56}, kBadge);
  Text* extra = art::Label(badge, "label", {0, 2}, {220, 50}, "", 34, Color::White(), true);
  extra->minFontSize = 16;
  extra->wrap = false;
  item->extraText = art::Localize(extra, "{[num]}% more", "main_font_bold");
  item->extraGroup = badge;
  item->statusContainer = art::Node(row, "status", At(130, 60), {100, 50});
  auto* buy = Pill(row, "buy", At(270, 0), {260, 112}, pal::kGreen, pal::kGreenDeep);
  item->priceText = NumberLabel(buy->gameObject(), "price", {0, 3}, {230, 90}, 50, Color::White());
  // No click listener is added here; the button is passed on to ShopItem, unlike in WatchAdRow,
  // which connects its own.
  item->toggleButton = buy;
  return row;
}

// Why the shop opened: a hint the balance could not pay for.
GameObject* ReasonRow(GameObject* parent) {
  const Vec2 size{860, 110};
  GameObject* row = art::Node(parent, "reason", {0, 0}, size);
  art::Panel(row, "face", {0, 0}, size, Color::Hex(0xFFF1D6), 40);
  art::Glyph(row, "diamond", At(-370, 0), 48, art::icon::kDiamond, pal::kDiamond);
  Text* text = art::Label(row, "Text", At(30, 2), {700, 90}, "", 46, pal::kAccentDeep, true);
  text->minFontSize = 24;
  // The term is taken from ShopDialog, so the row and the dialog share one definition of it.
  art::Localize(text, ShopDialog::kReasonTerm, "main_font_bold");
  return row;
}

// Builds the row that offers diamonds for a video. The button has two faces in the same place,
// "on" and "off", and WatchAd receives both along with the button and the label.
GameObject* WatchAdRow(GameObject* parent) {
  const Vec2 size{860, 210};
  GameObject* row = art::Node(parent, "watch ad", {0, 0}, size);
  auto* watch = row->AddComponent<WatchAd>();
  art::Panel(row, "face", {0, 0}, size, Color::Hex(0xEAF7EF), 40);
  GameObject* icon = art::Node(row, "icon", At(-320, 0), {150, 150});
  art::Circle(icon, "disc", {0, 0}, 140, pal::kGreen);
  // The shift follows the reading direction: 6 units to the right for a Dir() of 1, 6 to the left
  // for -1.
  art::Glyph(icon, "play", {6 * Dir(), 0}, 64, art::icon::kPlay, Color::White());
  TermLabel(row, "title", At(-60, 40), {320, 70}, "Free diamonds", 46, pal::kInk, true)->alignment =
      Dir() > 0 ? eng::render::TextAlign::Left : eng::render::TextAlign::Right;
  Text* what = art::Label(row, "label", At(-60, -36), {320, 70}, "", 36, kMuted);
  what->minFontSize = 16;
  what->alignment = Dir() > 0 ? eng::render::TextAlign::Left : eng::render::TextAlign::Right;
  watch->label = art::Localize(what, "Watch a video: {[num]}", "main_font");
  GameObject* button = art::Node(row, "button", At(270, 0), {260, 112});
  GameObject* on = art::Node(button, "on", {0, 0}, {260, 112});
  auto* onFace = art::Panel(on, "face", {0, 0}, {260, 112}, pal::kAccent);
  onFace->gradient = true;
  onFace->gradientColor = pal::kAccentDeep;
  art::Glyph(on, "play", {0, 0}, 52, art::icon::kPlay, Color::White());
  GameObject* off = art::Node(button, "off", {0, 0}, {260, 112});
  art::Panel(off, "face", {0, 0}, {260, 112}, Color::Hex(0xC9CED9));
  art::Glyph(off, "play", {0, 0}, 52, art::icon::kPlay, Color(1, 1, 1, 0.8f));
  // An invisible image on the parent of both faces takes the presses, so the press area does not
  // depend on which face is shown.
  auto* hit = button->AddComponent<Image>();
  hit->color = Color(1, 1, 1, 0);
  hit->raycastTarget = true;
  auto* b = button->AddComponent<eng::ui::Button>();
  b->targetGraphic = onFace;
  b->pressedScale = 0.95f;
  watch->button = b;
  watch->onImage = on;
  watch->offImage = off;
  // The listener holds a handle, not the bare pointer, so a click that comes after the component
  // is gone finds null and does nothing.
  eng::Handle<WatchAd> self(watch);
  b->onClick.AddListener([self] {
    if (WatchAd* w = self.get()) w->OnClick();
  });
  return row;
}

// Where the top bar's diamond sits (for a dialog without its own bar).
GameObject* TopDiamondAnchor(GameObject* content) {
  GameObject* anchor = GameObject::Create("top diamond", content);
  auto* rt = RectOf(anchor);
  rt->SetAnchors({1, 1}, {1, 1});
  rt->SetSizeDelta({70, 70});
  // The offsets add up to -262 and -109, counted from the top right corner of the content. As the
  // content has a SafeArea, the anchor moves with that corner.
  rt->SetAnchoredPosition({-170 - 92, -24 - 85});
  return anchor;
}

// Sets up a burst without playing it. Gravity takes 700 * 0.6 = 420 off the upward speed over a
// particle's life, which equals speedMax, so even the fastest one has stopped rising by the time
// it fades out. The fixed seed keeps the pattern the same.
eng::ui::ParticleBurst* Burst(GameObject* parent, Color color) {
  GameObject* go = art::Node(parent, "arrival", {0, 0}, {10, 10});
  auto* p = go->AddComponent<eng::ui::ParticleBurst>();
  p->count = 16;
  p->speedMin = 150;
  p->speedMax = 420;
  p->gravity = -700;
  p->lifetime = 0.6f;
  p->sizeStart = 20;
  p->sizeEnd = 4;
  p->colorStart = color;
  p->colorEnd = color.WithAlpha(0);
  p->seed = 41;
  return p;
}

}  // namespace

GameObject* MakeShopDialog(GameObject* parent) {
  GameObject* root = GameObject::Create("ShopDialog", parent);
  RectOf(root)->Stretch();
  root->AddComponent<eng::ui::Canvas>();
  auto* group = root->AddComponent<eng::ui::CanvasGroup>();
  auto* d = root->AddComponent<ShopDialog>();
  d->canvasGroup = group;
  // A child of the root and not of the content, so the safe area does not shrink it; made before
  // the content, so it lies behind the panel. As a raycast target it keeps presses from what is
  // under the dialog.
  auto* backdrop = art::Fill(root, "backdrop")->AddComponent<Image>();
  backdrop->color = kBackdrop;
  backdrop->raycastTarget = true;
  GameObject* content = art::Fill(root, "content");
  content->AddComponent<eng::ui::SafeArea>();
  d->topParent = content;
  d->coinGroup = parts::MakeTopCopy(content).counter;

  const Vec2 size{960, 1290};
  GameObject* panel = art::Node(content, "panel", {0, -80}, size);
  art::Shadow(panel, "shadow", {0, 0}, size, 64, 0.22f);
  art::Panel(panel, "face", {0, 0}, size, Color::White(), 64);
  // The panel's top edge measured from its centre: 1290 / 2 = 645. The ribbon is centred on that
  // edge, so 70 of its 140 units stand out above the panel.
  const float y = size.y / 2;
  auto* ribbon = art::Panel(panel, "ribbon", {0, y}, {size.x - 200, 140}, pal::kAccent, 70);
  ribbon->gradient = true;
  ribbon->gradientColor = pal::kAccentDeep;
  TermLabel(panel, "title", {0, y + 4}, {size.x - 280, 112}, "Diamond Shop", 66, Color::White(), true);
  d->mainPanel = RectOf(panel);
  auto* close = parts::CloseButton({root, content, panel}, size);
  eng::Handle<ShopDialog> self(d);
  close->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });

  // The list: a clipped viewport with the rows, scrolled vertically.
  GameObject* scroll = art::Node(panel, "scroll", {0, -35}, {900, 1100});
  // Invisible, but a raycast target, so a drag that starts in a gap between rows still reaches the
  // ScrollRect on this object.
  auto* viewportImg = scroll->AddComponent<Image>();
  viewportImg->color = Color(1, 1, 1, 0);
  viewportImg->raycastTarget = true;
  // Rows scrolled past the viewport are cut off here. It spans 515 to -585 in the panel, which
  // leaves 60 units below the ribbon's lower edge at 575 and 60 above the panel's bottom at -645.
  scroll->AddComponent<eng::ui::RectMask>();
  GameObject* list = art::TopBox(scroll, "content", {900, 1100}, {0, 0});
  auto* lrt = RectOf(list);
  auto* sr = scroll->AddComponent<eng::ui::ScrollRect>();
  sr->content = lrt;
  sr->movementType = eng::ui::ScrollRect::MovementType::Elastic;
  d->itemsContainer = list;
  d->contentTransform = lrt;
  // The same object as contentTransform, just as the two viewport fields below share the scroll's
  // rect: a size set through one field of a pair is seen through the other.
  d->contentLayoutElement = lrt;
  d->scrollLayoutElement = RectOf(scroll);
  d->viewPortLayoutElement = RectOf(scroll);
  // From here on the dialog gets builder functions, not objects; calling one with a parent makes a
  // new row under it.
  d->itemTemplate = ShopRow;
  d->watchAdTemplate = WatchAdRow;
  d->reasonTemplate = ReasonRow;
  return root;
}

// Builds the full-screen thanks for a purchase. The number place stays empty: the dialog gets the
// builders and glyphs to compose the amount itself.
GameObject* MakePaymentSuccessDialog(GameObject* parent) {
  GameObject* root = GameObject::Create("PaymentSuccessDialog", parent);
  RectOf(root)->Stretch();
  root->AddComponent<eng::ui::Canvas>();
  auto* d = root->AddComponent<PaymentSuccessDialog>();
  d->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
  GameObject* content = art::Fill(root, "content");
  content->AddComponent<eng::ui::SafeArea>();

  GameObject* dim = art::Fill(content, "succeed");
  auto* dimImg = dim->AddComponent<Image>();
  dimImg->color = Color(0.02f, 0.03f, 0.08f, PaymentSuccessDialog::kScrimAlpha);
  dimImg->raycastTarget = true;
  auto* tap = dim->AddComponent<eng::ui::Button>();
  tap->targetGraphic = dimImg;
  // Title, diamond and number are all children of this button, so any other scale would shrink the
  // whole picture at a press.
  tap->pressedScale = 1;
  d->succeedImage = dimImg;

  // What shows over the dimmed screen: the title, the diamond with its glow, the amount.
  GameObject* diamond = art::Node(dim, "Diamond", {0, 90}, {520, 520});
  art::Circle(diamond, "glow", {0, 0}, 520, Color(0.55f, 0.88f, 1, 0.30f));
  art::Circle(diamond, "halo", {0, 0}, 360, Color(1, 1, 1, 0.92f));
  art::Glyph(diamond, "diamond", {0, 12}, 230, art::icon::kDiamond, pal::kDiamond);
  for (int i = 0; i < 6; ++i) {
    // Six stars, 60 degrees apart, turned by half a radian: the first lands near (202, 110). Their
    // radius of 230 lies between the edge of the halo at 180 and that of the glow at 260, and the
    // sizes alternate between 48 and 34.
    const float a = static_cast<float>(i) * 3.14159265f / 3 + 0.5f;
    art::Glyph(diamond, "sparkle", {230 * std::cos(a), 230 * std::sin(a)}, i % 2 ? 34 : 48, art::icon::kStar,
               Color::Hex(0xFFE27A));
  }
  Text* title = TermLabel(dim, "title", {0, 440}, {940, 120}, "Purchase successful!", 70, Color::White(), true);
  title->wrap = false;
  GameObject* numbers = art::Node(dim, "number place", {0, -260}, {700, 160});
  d->numParent = numbers;
  // One builder makes a small anchor node and the other an empty one-line text, so the dialog can
  // make as many of each as the amount needs.
  d->numPos = [](GameObject* p) { return art::Node(p, "number", {0, 0}, {10, 10}); };
  d->emptyObj = [](GameObject* p) {
    Text* t = art::Label(p, "glyph", {0, 0}, {60, 140}, "", 88, Color::White(), true);
    t->font = eng::render::kDefaultFont;
    t->wrap = false;
    return t->gameObject();
  };
  // The order matters: index d holds the digit d and the sign that follows lands at index 10. An
  // entry put in front would shift every digit.
  for (int i = 0; i < 10; ++i) d->numSpriteList.push_back(std::to_string(i));
  d->numSpriteList.push_back("\xc3\x97");  // the multiplication sign
  TermLabel(dim, "tap", {0, -450}, {900, 80}, "Tap to collect", 44, Color(1, 1, 1, 0.9f));

  d->DimondAnimImage = MakeFlyingDiamond;
  d->diamondIcon = TopDiamondAnchor(content);
  // The burst becomes a child of the anchor, so the anchor has to be made first, and the sparks
  // start where it sits.
  d->coinEffect = Burst(d->diamondIcon, pal::kDiamond);
  return root;
}

// Each pair goes both into the baseDialogs list and through Register. A second call on the same
// registry would append both pairs to the list again.
void RegisterShopDialogs(DialogRegistry& registry) {
  const DialogRegistryPair pairs[] = {{DialogType::Shop, MakeShopDialog},
                                      {DialogType::PaymentSuccessDialog, MakePaymentSuccessDialog}};
  for (const auto& pair : pairs) {
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

// --- the sandbox purchase sheet --------------------------------------------------------------

namespace {

constexpr const char* kPackTitle = "{[num]} diamonds";

// False when no sheet is open and also when a different one is: a card with serial 4 gets false
// once the store shows serial 5, so an old card cannot answer a newer sheet.
bool SheetOpen(int serial) {
  auto open = eng::Store::OpenSheet();
  return open && open->serial == serial;
}

// Goes away once the store no longer shows this sheet (answered, or the store was reset).
// While it is up it takes the back key, which cancels it as its Cancel button does; the screen
// and the dialogs under it do not hear the key.
class SheetCard : public eng::Component {
 public:
  // Has to be set right after the component is added; Update compares it with the store's open
  // sheet and removes the card on a mismatch.
  int serial = 0;
  void TakeBackKey() {
    eng::Handle<SheetCard> self(this);
    backTaker_ = eng::ui::AppInput::AddBackTaker([self] {
      SheetCard* card = self.get();
      if (!card) return;
      // Copied first because nothing of the card is used after Dismiss. Dismissing before
      // answering means the back key is already released when the store acts on the answer.
      const int serial = card->serial;
      card->Dismiss();
      if (SheetOpen(serial)) eng::Store::AnswerSheet(false);
    });
  }
  void Update() override {
    if (!SheetOpen(serial)) Dismiss();
  }
  // Covers a card destroyed some other way, for example together with its root, which would
  // otherwise leave its back taker registered.
  void OnDestroy() override { ReleaseBackKey(); }

 private:
  void Dismiss() {
    ReleaseBackKey();
    // The check keeps a second Dismiss from destroying an object that is already on its way out.
    if (!gameObject()->IsDestroying()) eng::Destroy(gameObject());
  }
  void ReleaseBackKey() {
    // An id of -1 means no taker is held. Resetting it makes repeated calls harmless, which is
    // needed since Dismiss and OnDestroy both come through here.
    if (backTaker_ >= 0) eng::ui::AppInput::Remove(backTaker_);
    backTaker_ = -1;
  }
  int backTaker_ = -1;
};

void ShowSheet(eng::Handle<GameObject> rootHandle, const eng::PurchaseSheet& sheet) {
  // The root may have been destroyed since the presenter was installed; then no card is built.
  GameObject* root = rootHandle.get();
  if (!root) return;
  GameObject* card = GameObject::Create("PurchaseSheet", root);
  auto* canvas = card->AddComponent<eng::ui::Canvas>();
  canvas->sortingLayerName = "Transition";
  canvas->sortingOrder = 250;  // over the busy overlay and the curtain, under an ad
  auto* sheetCard = card->AddComponent<SheetCard>();
  sheetCard->serial = sheet.serial;
  sheetCard->TakeBackKey();
  auto* dim = art::Fill(card, "backdrop")->AddComponent<Image>();
  dim->color = Color(0.02f, 0.03f, 0.08f, 0.55f);
  dim->raycastTarget = true;  // the game under it takes no presses

  // A sheet from the bottom edge, as stores show theirs.
  GameObject* sheetGo = GameObject::Create("sheet", card);
  auto* srt = RectOf(sheetGo);
  srt->SetAnchors({0, 0}, {1, 0});
  srt->SetPivot({0.5f, 0});
  srt->SetSizeDelta({0, 880});
  // The pivot is on the bottom edge, so the sheet hangs 60 units below the screen. That equals the
  // corner radius and hides the lower round corners; 820 of the 880 units stay visible.
  srt->SetAnchoredPosition({0, -60});
  auto* face = sheetGo->AddComponent<Image>();
  face->shape = eng::ui::ImageShape::RoundedRect;
  face->cornerRadius = 60;
  face->color = Color::White();
  face->raycastTarget = true;
  art::Panel(sheetGo, "grip", {0, 370}, {140, 14}, Color::Hex(0xD5DAE3));
  // The marking: this is the game's test store.
  auto* tag = art::Panel(sheetGo, "tag", {0, 290}, {560, 84}, Color::Hex(0xFFF1D6));
  (void)tag;
  art::Glyph(sheetGo, "lock", At(-235, 290), 40, art::icon::kLock, pal::kAccentDeep);
  TermLabel(sheetGo, "kind", At(20, 292), {460, 70}, "Test purchase", 42, pal::kAccentDeep, true);
  // The product and its price.
  GameObject* pic = art::Node(sheetGo, "picture", At(-300, 140), {170, 170});
  art::Circle(pic, "glow", {0, 0}, 160, Color(0.6f, 0.88f, 1, 0.35f));
  Pile(3)(pic);
  // The pack's title as the shop shows it (its store id only for a product the catalogue lacks).
  Text* product = art::Label(sheetGo, "product", At(80, 175), {580, 70}, sheet.productId, 46, pal::kInk, true);
  product->minFontSize = 18;
  product->wrap = false;
  product->alignment = Dir() > 0 ? eng::render::TextAlign::Left : eng::render::TextAlign::Right;
  // Set before the lookup, so that Localize can still put its own font on a known pack's title; an
  // id that matches no pack stays as it is.
  product->font = eng::render::kDefaultFont;
  for (const SkuInfo& pack : PaymentController::SkuInfos())
    if (pack.Pack == sheet.productId) {
      art::Localize(product, kPackTitle, "main_font_bold")->SetParameter("num", std::to_string(pack.Diamond));
      break;
    }
  // The price is shown just as the store passed it, without a term to translate.
  Text* price = art::Label(sheetGo, "price", At(80, 95), {580, 90}, sheet.price, 72, pal::kInk, true);
  price->font = eng::render::kDefaultFont;
  price->wrap = false;
  price->alignment = product->alignment;
  Text* note = TermLabel(sheetGo, "note", {0, -40}, {900, 120}, "This is the game's test store: no money is charged.",
                         38, kMuted);
  note->wrap = true;
  auto* cancel = Pill(sheetGo, "cancel", At(-220, -230), {380, 130}, Color::Hex(0xC9CED9), Color::Hex(0xAEB5C4));
  TermLabel(cancel->gameObject(), "label", {0, 3}, {330, 100}, "Cancel", 50, Color::White(), true);
  auto* buy = Pill(sheetGo, "buy", At(220, -230), {380, 130}, pal::kGreen, pal::kGreenDeep);
  TermLabel(buy->gameObject(), "label", {0, 3}, {330, 100}, "Buy", 50, Color::White(), true);
  // The listeners outlive this call, so they keep a copy of the number and not the reference to
  // the sheet.
  const int serial = sheet.serial;
  auto answer = [serial](bool confirmed) {
    // The buttons do not remove the card: SheetCard::Update does, once the store no longer shows
    // this sheet. Until then a further press fails this check if the sheet is already closed.
    if (SheetOpen(serial)) eng::Store::AnswerSheet(confirmed);
  };
  cancel->onClick.AddListener([answer] { answer(false); });
  buy->onClick.AddListener([answer] { answer(true); });
}

}  // namespace

void InstallPurchaseSheetPresenter(GameObject* root) {
  // The presenter stays with the store and may outlast the root, so it captures a handle, which
  // ShowSheet checks each time a sheet is to be shown.
  eng::Handle<GameObject> handle(root);
  eng::Store::SetSheetPresenter([handle](const eng::PurchaseSheet& sheet) { ShowSheet(handle, sheet); });
}

}  // namespace wf::scenes
