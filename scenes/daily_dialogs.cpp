/*
 * Builds the object trees of the three daily puzzle dialogs and the tiled picture they share, and
 * hands the builders to the dialog registry. A builder first has MakeShell create the dialog
 * component and its panel, then adds the drawn pieces and stores pointers to them in the
 * component's fields, through which the component reaches them later. Button listeners hold a
 * handle to the component and only forward to its methods, so a press after the dialog is gone
 * does nothing. Horizontal places that follow the reading direction go through At, which mirrors
 * them in right-to-left languages.
 */
#include "scenes/daily_dialogs.h"

#include <string>

#include "content/daily.h"
#include "dialogs/daily/daily_dialogs.h"
#include "dialogs/daily/daily_picture.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/animate_text.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::Text;
namespace pal = art::palette;
namespace glyph = art::icon;
using namespace parts;

namespace {

constexpr Color kCellFace = Color::Hex(0xF2F4F8);
constexpr Color kCover = Color::Hex(0xE9EDF5);
constexpr Color kCoverEdge = Color::Hex(0xD5DCE8);
constexpr Color kFuture = Color::Hex(0xB8BECC);
constexpr Color kGold = Color::Hex(0xFFB020);

// A text whose words are set by the dialog (a term with parameters), shrinking to fit.
Text* Words(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, float fontSize, Color color,
            bool bold = false) {
  return TermLabel(parent, name, pos, size, "num", fontSize, color, bold);
}

DailyCalendarDialog::DayLook Look(Color face, Color number, const char* mark, Color markColor) {
  DailyCalendarDialog::DayLook l;
  l.face = face;
  l.number = number;
  l.mark = mark;
  l.markColor = markColor;
  return l;
}

// The offer of a missed day: over the calendar's grid, on a dimmed layer that takes the
// touches behind it (a touch there closes the offer).
void MakeOffer(DailyCalendarDialog* d, GameObject* panel, Vec2 panelSize) {
  GameObject* offer = art::Node(panel, "offer", {0, 0}, panelSize);
  auto* dim = art::Panel(offer, "dim", {0, 0}, panelSize, Color(0.03f, 0.04f, 0.10f, 0.45f), 64);
  // Panel leaves presses off; without this the calendar's buttons behind the offer could still be
  // pressed.
  dim->raycastTarget = true;
  auto* dimButton = dim->gameObject()->AddComponent<eng::ui::Button>();
  dimButton->targetGraphic = dim;
  const Vec2 size{760, 560};
  // The card reaches from y -20 down to -580, over the weekday line and the day cells below it.
  GameObject* card = art::Node(offer, "card", {0, -300}, size);
  art::Shadow(card, "shadow", {0, 0}, size, 48, 0.22f);
  // The face takes presses itself, so a touch on the card beside its buttons does not fall through
  // to the dim layer and close the offer.
  art::Panel(card, "face", {0, 0}, size, kPanel, 48)->raycastTarget = true;
  TermLabel(card, "title", {0, 200}, {size.x - 200, 70}, "Play a missed day", 48, pal::kInk, true);
  d->buyDateText = Words(card, "date", {0, 120}, {size.x - 120, 60}, 40, kMuted);
  Text* price = nullptr;
  // PillButton hands its label back through the last argument; the dialog needs it to show the
  // price.
  d->buyDiamondsButton = PillButton(card, "diamonds", {0, -10}, {520, 120}, "num", pal::kDiamond,
                                    Color::Hex(0x22A6D6), glyph::kDiamond, 56, {}, &price);
  d->buyPriceText = price;
  d->buyVideoButton = PillButton(card, "video", {0, -165}, {520, 120}, "Watch", pal::kGreen, pal::kGreenDeep,
                                 glyph::kVideo, 52);
  // The centre is 30 in from the card's side and 10 under its top, so the 92 wide button sticks
  // out 16 at the side and 36 above.
  d->buyCloseButton = RoundButton(card, "close", At(size.x / 2 - 30, size.y / 2 - 10), 92, glyph::kClose,
                                  kCellFace, pal::kInk);
  d->buyPanel = offer;
  // The offer starts hidden and stays so until the dialog activates buyPanel.
  offer->SetActive(false);
  eng::Handle<DailyCalendarDialog> self(d);
  d->buyDiamondsButton->onClick.AddListener([self] {
    if (self) self->OnBuyWithDiamonds();
  });
  d->buyVideoButton->onClick.AddListener([self] {
    if (self) self->OnBuyWithVideo();
  });
  // The close button and the dim layer around the card do the same thing.
  for (eng::ui::Button* b : {d->buyCloseButton, dimButton})
    b->onClick.AddListener([self] {
      if (self) self->CloseOffer();
    });
}

}  // namespace

// Layers a shadow, a white frame, the picture and a grid of cover tiles under one node. Only the
// tiles' images go into `covers`; what is uncovered is decided by DailyPicture. The callers' sizes
// (337 x 600, 382 x 680, 260 x 462) all stay close to 9:16, so a new size should keep that shape.
DailyPicture* MakeDailyPicture(GameObject* parent, const char* name, Vec2 pos, Vec2 size) {
  GameObject* go = art::Node(parent, name, pos, size);
  art::Shadow(go, "shadow", {0, 0}, size, 24, 0.18f);
  auto* frame = art::Panel(go, "frame", {0, 0}, size, Color::White(), 24);
  frame->raycastTarget = false;
  auto* p = go->AddComponent<DailyPicture>();
  GameObject* pictureNode = art::Fill(go, "picture", 8);
  auto* picture = pictureNode->AddComponent<Image>();
  picture->raycastTarget = false;
  p->picture = picture;
  // Must match the inset of 8 given to the picture above, twice per axis, or the tiles would not
  // line up with its edges: 382 x 680 leaves 366 x 664 to divide.
  const Vec2 inner{size.x - 16, size.y - 16};
  const float w = inner.x / DailyPicture::kTileColumns, h = inner.y / DailyPicture::kTileRows;
  for (int r = 0; r < DailyPicture::kTileRows; ++r) {
    for (int c = 0; c < DailyPicture::kTileColumns; ++c) {
      // Row by row from the top, left to right (mirrored with the layout in right-to-left).
      const Vec2 at = At(-inner.x / 2 + w * (static_cast<float>(c) + 0.5f), inner.y / 2 - h * (static_cast<float>(r) + 0.5f));
      // The number in the name equals the tile's index in `covers`, because the loops run row by
      // row and push one entry per tile.
      GameObject* tile = art::Node(go, "tile " + std::to_string(r * DailyPicture::kTileColumns + c), at, {w, h});
      auto* edge = tile->AddComponent<Image>();
      edge->color = kCoverEdge;
      edge->raycastTarget = false;
      // The face is 4 smaller than the tile, which leaves a rim of 2 in the edge colour on every
      // side.
      auto* face = art::Panel(tile, "face", {0, 0}, {w - 4, h - 4}, kCover, 6);
      face->raycastTarget = false;
      art::Glyph(tile, "mark", {0, 0}, std::min(w, h) * 0.34f, glyph::kStar, Color(1, 1, 1, 0.9f));
      // The edge image sits on the tile object itself, with the face and the star as its children,
      // so this one entry gives access to the whole tile.
      p->covers.push_back(edge);
    }
  }
  return p;
}

// Lays out the calendar from top to bottom: month line, picture with the streak column, weekday
// names, day cells and play button, with the offer on top. Cells are made once and reused: the
// dialog fills in numbers, marks and looks for the month it shows.
GameObject* MakeDailyCalendarDialog(GameObject* parent) {
  const Vec2 size{980, 1700};
  Shell s;
  auto* d = MakeShell<DailyCalendarDialog>(parent, "DailyCalendarDialog", size, -20, "Daily Puzzle", s);
  eng::Handle<DailyCalendarDialog> self(d);
  GameObject* panel = s.panel;

  // The month and the arrows (mirrored: the earlier month is on the reading side's start).
  d->monthText = Words(panel, "month", {0, 660}, {580, 80}, 52, pal::kInk, true);
  // At moves the button but does not turn its icon, so the arrow is chosen by direction: in
  // right-to-left the earlier month sits at +390 and points right.
  d->prevButton = RoundButton(panel, "prev", At(-390, 660), 96, Dir() > 0 ? glyph::kLeft : glyph::kRight, kCellFace,
                              pal::kInk);
  d->nextButton = RoundButton(panel, "next", At(390, 660), 96, Dir() > 0 ? glyph::kRight : glyph::kLeft, kCellFace,
                              pal::kInk);
  d->prevButton->onClick.AddListener([self] {
    if (self) self->OnPrevClicked();
  });
  d->nextButton->onClick.AddListener([self] {
    if (self) self->OnNextClicked();
  });

  // The picture and, beside it, the streak, the tiles and the gallery.
  d->picture = MakeDailyPicture(panel, "picture", At(-215, 295), {337, 600});
  GameObject* side = art::Node(panel, "side", At(235, 295), {400, 600});
  art::Circle(side, "flame halo", {0, 210}, 150, Color::Hex(0xFFF1D6));
  art::Glyph(side, "flame", {0, 212}, 84, glyph::kFire, Color::Hex(0xFF7A1A));
  d->streakText = Words(side, "streak", {0, 95}, {390, 64}, 46, pal::kInk, true);
  d->bestText = Words(side, "best", {0, 35}, {390, 52}, 36, kMuted);
  d->tilesText = Words(side, "tiles", {0, -40}, {390, 56}, 38, pal::kInk);
  d->galleryButton = PillButton(side, "gallery", {0, -150}, {360, 104}, "Gallery", pal::kAccent, pal::kAccentDeep,
                                glyph::kImage, 42);
  d->galleryButton->onClick.AddListener([self] {
    if (self) self->OnGalleryClicked();
  });
  d->noteText = Words(side, "note", {0, -258}, {390, 90}, 32, pal::kRed);
  // Unlike the one-line texts above it, the note may break into lines within its 390 x 90 box; it
  // is hidden until there is something to say.
  d->noteText->wrap = true;
  d->noteText->gameObject()->SetActive(false);

  // The week's days and the month's grid.
  const float step = 124, cellW = 114, cellH = 88, rowStep = 98;
  const float gridTop = -40;
  for (int i = 0; i < 7; ++i) {
    d->weekdayTexts[static_cast<size_t>(i)] =
        Words(panel, "weekday " + std::to_string(i), At(-3 * step + step * static_cast<float>(i), gridTop),
              {cellW, 48}, 32, kMuted, true);
  }
  for (int i = 0; i < DailyCalendarDialog::kCells; ++i) {
    // Cell 9 is row 1, column 2: x is -372 + 248 = -124 and y is -120 - 98 = -218.
    const int row = i / 7, col = i % 7;
    const Vec2 at = At(-3 * step + step * static_cast<float>(col), gridTop - 80 - rowStep * static_cast<float>(row));
    GameObject* go = art::Node(panel, "day " + std::to_string(i), at, {cellW, cellH});
    auto* face = art::Panel(go, "face", {0, 0}, {cellW, cellH}, kCellFace, 20);
    face->raycastTarget = true;
    auto* button = go->AddComponent<eng::ui::Button>();
    button->targetGraphic = face;
    button->pressedScale = 0.92f;
    DailyCalendarDialog::DayCell& cell = d->cells[static_cast<size_t>(i)];
    cell.button = button;
    cell.face = face;
    cell.number = art::Label(go, "number", {0, 6}, {cellW - 10, 56}, "", 38, pal::kInk, true);
    // The mark goes in the lower right corner at (35, -24). It does not pass through At, so it
    // stays on the right in right-to-left languages too.
    cell.mark = art::Glyph(go, "mark", {cellW / 2 - 22, -cellH / 2 + 20}, 24, "", Color::White());
    // `i` is captured by value, so each button keeps its own cell index. It is a place in the
    // grid, not a day of the month.
    button->onClick.AddListener([self, i] {
      if (self) self->OnDayClicked(i);
    });
  }
  // Today and bought days share the play mark and differ in colour; a missed day carries the lock.
  d->solvedLook = Look(pal::kGreen, Color::White(), glyph::kCheck, Color::White());
  d->todayLook = Look(pal::kAccent, Color::White(), glyph::kPlay, Color::White());
  d->missedLook = Look(Color::Hex(0xFBE3DF), pal::kRedDeep, glyph::kLock, pal::kRed);
  d->boughtLook = Look(Color::Hex(0xD9F1FB), Color::Hex(0x1B7FA8), glyph::kPlay, pal::kDiamond);
  // An empty mark draws no icon, so future and gone days show just a pale number.
  d->futureLook = Look(kCellFace, kFuture, "", kFuture);
  d->goneLook = Look(Color::Hex(0xEEF0F4), kFuture, "", kFuture);

  // Today's puzzle.
  Text* playLabel = nullptr;
  d->playButton = PillButton(panel, "play", {0, -755}, {480, 118}, "Play", pal::kGreen, pal::kGreenDeep, glyph::kPlay,
                             52, {}, &playLabel);
  d->playLabel = playLabel;
  d->playButton->onClick.AddListener([self] {
    if (self) self->OnPlayClicked();
  });
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  // Comes last so that the offer lies over the controls already placed on the panel.
  MakeOffer(d, panel, size);
  return s.root;
}

// Shows the solved puzzle's date, picture, tile count, reward and streak above one continue
// button. There is no close button here, so Continue is the only control this builder wires up.
GameObject* MakeDailyClearDialog(GameObject* parent) {
  const Vec2 size{900, 1380};
  Shell s;
  auto* d = MakeShell<DailyClearDialog>(parent, "DailyClearDialog", size, -40, "Puzzle solved!", s);
  const TopCopy top = MakeTopCopy(s.content);
  d->coinGroup = top.counter;
  d->dateText = Words(s.panel, "date", {0, 530}, {size.x - 160, 70}, 46, kMuted, true);
  d->picture = MakeDailyPicture(s.panel, "picture", {0, 120}, {382, 680});
  d->tilesText = Words(s.panel, "tiles", {0, -265}, {size.x - 160, 60}, 40, pal::kInk);
  d->completeText = TermLabel(s.panel, "complete", {0, -330}, {size.x - 120, 60}, "The month's picture is complete!",
                              38, kGold, true);
  // The group and the pieces inside it are both mirrored, which keeps the diamond at the reading
  // side's start of its amount. The reward spans -320 to -20 and the streak 20 to 360, so they do
  // not touch.
  GameObject* reward = art::Node(s.panel, "reward", At(-170, -420), {300, 100});
  art::Glyph(reward, "diamond", At(-95, 0), 64, glyph::kDiamond, pal::kDiamond);
  d->rewardText = Words(reward, "amount", At(35, 0), {190, 90}, 64, pal::kDiamond, true);
  // Swaps the font term for the number font; this relies on Words having put a LocalizedText on
  // the object.
  d->rewardText->gameObject()->GetComponent<eng::ui::LocalizedText>()->fontTerm = "font_number";
  GameObject* streak = art::Node(s.panel, "streak", At(190, -420), {340, 100});
  art::Glyph(streak, "flame", At(-130, 0), 56, glyph::kFire, Color::Hex(0xFF7A1A));
  d->streakText = Words(streak, "text", At(30, 0), {260, 80}, 44, pal::kInk, true);
  d->continueButton = PillButton(s.panel, "continue", {0, -560}, {480, 128}, "Continue", pal::kGreen, pal::kGreenDeep);
  eng::Handle<DailyClearDialog> self(d);
  d->continueButton->onClick.AddListener([self] {
    if (self) self->OnContinueClick();
  });
  return s.root;
}

// Builds a fixed set of frames, three to a row, for the dialog to fill with months. Frame 4 is row
// 1, column 1 and sits at (0, -170).
GameObject* MakeDailyGalleryDialog(GameObject* parent) {
  const Vec2 size{960, 1500};
  Shell s;
  auto* d = MakeShell<DailyGalleryDialog>(parent, "DailyGalleryDialog", size, 0, "Gallery", s);
  const Vec2 frame{260, 462};
  for (int i = 0; i < DailyGalleryDialog::kShown; ++i) {
    const int row = i / 3, col = i % 3;
    GameObject* root = art::Node(s.panel, "month " + std::to_string(i), At(-300 + 300 * static_cast<float>(col),
                                                                           390 - 560 * static_cast<float>(row)),
                                 {frame.x, frame.y + 70});
    DailyGalleryDialog::Frame& f = d->frames[static_cast<size_t>(i)];
    f.root = root;
    f.picture = MakeDailyPicture(root, "picture", {0, 35}, frame);
    f.name = Words(root, "name", {0, -frame.y / 2 - 10}, {frame.x + 20, 50}, 32, pal::kInk, true);
  }
  d->emptyText = TermLabel(s.panel, "empty", {0, 0}, {size.x - 200, 200}, "Complete a month's picture to keep it here.",
                           44, kMuted);
  d->emptyText->wrap = true;
  eng::Handle<DailyGalleryDialog> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  return s.root;
}

// The builders are passed as functions and not called here, so no dialog is built by making this
// list.
std::vector<DialogRegistryPair> DailyDialogTemplates() {
  return {{DialogType::DailyCalendarDialog, MakeDailyCalendarDialog},
          {DialogType::DailyClearDialog, MakeDailyClearDialog},
          {DialogType::DailyGalleryDialog, MakeDailyGalleryDialog}};
}

void RegisterDailyDialogs(DialogRegistry& registry) {
  for (auto& pair : DailyDialogTemplates()) {
    // Each pair goes both into the base list and through Register. A second call on the same
    // registry would append the pairs to baseDialogs again.
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

}  // namespace wf::scenes
