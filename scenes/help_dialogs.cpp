/*
 * Builds the help dialogs as object trees: the dictionary, the extra word bonus, the two free
 * diamond dialogs, the rules page and the language list. Each builder starts with MakeFrame, which
 * makes the root, the backdrop, the banded panel and the dialog component. It then adds its own
 * parts, stores pointers to them in the component and returns the root. Listeners call the
 * component through a raw pointer, which relies on buttons and component living in the same tree.
 * The reading direction is read while building, so a tree that is already built keeps its side
 * when the language changes.
 */
#include "scenes/help_dialogs.h"

#include <string>

#include "content/languages.h"
#include "dialogs/help/dictionary_dialog.h"
#include "dialogs/help/extra_word_bonus_dialog.h"
#include "dialogs/help/free_hint.h"
#include "dialogs/help/how_to_play_dialog.h"
#include "dialogs/help/language_dialog.h"
#include "engine/render/text.h"
#include "engine/services/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/decorations.h"
#include "scenes/art.h"
#include "screens/reading_side.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;

namespace {

namespace glyph = art::icon;

constexpr Color kPanel = Color::Hex(0xFFFFFF);
constexpr Color kPanelBand = Color::Hex(0xFFB347);

// The frame every help dialog shares: a root stretched over the screen with its canvas and
// fading group, a dim backdrop that takes the presses behind the dialog, and the rounded main
// panel with a coloured band at its top that holds the title.
struct Frame {
  GameObject* root = nullptr;
  GameObject* panel = nullptr;
  // Starts empty. A builder localises it or, as the dictionary does, leaves the text to its
  // dialog.
  eng::ui::Text* title = nullptr;
};

// Fills f and returns the new component, so D needs canvasGroup and mainPanel fields. Children
// draw in the order they are made: the dim lies behind the panel, then come shadow, face, band,
// strip and title. With scaleUp false, mainPanel is null and the dialog gets no panel to scale.
template <class D>
D* MakeFrame(GameObject* parent, const std::string& name, Vec2 panelSize, Frame& f, bool scaleUp = true) {
  f.root = GameObject::Create(name, parent);
  RectOf(f.root)->Stretch();
  f.root->AddComponent<eng::ui::Canvas>();
  auto* group = f.root->AddComponent<eng::ui::CanvasGroup>();
  auto* dim = art::Fill(f.root, "dim")->AddComponent<eng::ui::Image>();
  dim->color = Color(0.03f, 0.04f, 0.1f, 0.62f);
  dim->raycastTarget = true;
  f.panel = art::Node(f.root, "panel", {0, 0}, panelSize);
  art::Shadow(f.panel, "shadow", {0, 0}, panelSize, 56, 0.25f);
  auto* face = art::Panel(f.panel, "face", {0, 0}, panelSize, kPanel, 56);
  // The face takes presses too, so a press on an empty part of the panel does not fall through to
  // the backdrop.
  face->raycastTarget = true;
  // The band is 160 high and centred 80 below the panel's top, so the two top edges meet and their
  // equal corner radii match. In a panel 1440 high it spans 720 to 560.
  auto* band = art::Panel(f.panel, "band", {0, panelSize.y / 2 - 80}, {panelSize.x, 160}, kPanelBand, 56);
  band->gradient = true;
  band->gradientColor = pal::kAccentDeep;
  // The band's lower corners are square: a plain strip covers them.
  auto* strip = art::Panel(f.panel, "band foot", {0, panelSize.y / 2 - 130}, {panelSize.x, 60}, pal::kAccentDeep, 0);
  // The strip covers the lowest 60 of the band, just more than the corner radius of 56, and has
  // the gradient's end colour so that the join does not show.
  strip->raycastTarget = false;
  // Clear of the close button at either end of the band.
  f.title = art::Label(f.panel, "title", {0, panelSize.y / 2 - 80}, {panelSize.x - 320, 120}, "", 64, Color::White(),
                       true);
  f.title->font = art::LanguageFont();
  auto* dialog = f.root->AddComponent<D>();
  dialog->canvasGroup = group;
  dialog->mainPanel = scaleUp ? RectOf(f.panel) : nullptr;
  return dialog;
}

// The right-to-left languages read from the right: -1 there, 1 otherwise (templates are made
// when their dialog opens, in the language of that moment).
float ReadingDir() { return eng::Localization::IsRightToLeft() ? -1.f : 1.f; }

// At the band's end (its start, the right, in right-to-left).
eng::ui::Button* CloseButton(const Frame& f, Vec2 panelSize) {
  // Centred 80 in from the side and from the top, in the middle of the band's height. For a panel
  // 960 wide x is 400, or -400 in right-to-left. The size must be the one given to MakeFrame, and
  // adding a listener is left to the caller.
  return art::IconButton(f.panel, "close", {ReadingDir() * (panelSize.x / 2 - 80), panelSize.y / 2 - 80}, 96,
                         glyph::kClose, Color(1, 1, 1, 0.95f), pal::kAccentDeep);
}

// Template for one progress dot. It sets no colour, because the dot group holds the colours for
// the current and the other dots.
GameObject* MakeDot(GameObject* parent) {
  GameObject* go = art::Node(parent, "dot", {0, 0}, {26, 26});
  auto* img = go->AddComponent<eng::ui::Image>();
  img->shape = eng::ui::ImageShape::Circle;
  img->raycastTarget = false;
  return go;
}

}  // namespace

// A text whose rectangle keeps the text's full height, so that a scroll view can move over all
// of it.
class FitTextHeight : public eng::Component {
 public:
  // While this is null, LateUpdate leaves the rectangle alone.
  Text* text = nullptr;
  // Measures the text late in the frame, after this frame's changes to it, and writes the height
  // only when it differs, so an unchanged text causes no new layout. The width is kept, because
  // the wrapped height depends on it.
  void LateUpdate() override {
    if (!text) return;
    auto* rt = RectOf(gameObject());
    const float h = text->preferredHeight();
    if (rt->sizeDelta().y != h) rt->SetSizeDelta({rt->sizeDelta().x, h});
  }
};

// Builds a page that scrolls between the title band and a bottom row of arrows and dots. The
// dialog receives the page's texts, its content and visible rectangles and the scroll view, which
// it needs to change the word and the scroll position.
GameObject* MakeDictionaryDialog(GameObject* parent) {
  constexpr Vec2 kSize{960, 1440};
  Frame f;
  auto* d = MakeFrame<DictionaryDialog>(parent, "DictionaryDialog", kSize, f);
  d->titleText = f.title;
  // Replaces the language font that MakeFrame has set.
  f.title->font = eng::render::kDefaultFont;
  CloseButton(f, kSize)->onClick.AddListener([d] { d->OnCloseClicked(); });

  // The visible area of the page: from under the band down to the arrows.
  GameObject* area = art::TopBox(f.panel, "definition area", {kSize.x - 90, 1010}, {0, -190});
  // Starting 190 below the panel's top leaves 30 under the band. The height of 1010 ends the area
  // 240 above the bottom edge, while the arrows reach up to 165.
  auto* areaRt = RectOf(area);
  auto* areaBg = area->AddComponent<eng::ui::Image>();
  areaBg->shape = eng::ui::ImageShape::RoundedRect;
  areaBg->cornerRadius = 28;
  areaBg->color = Color::Hex(0xF4F6FA);
  area->AddComponent<eng::ui::RectMask>();
  auto* scroll = area->AddComponent<eng::ui::ScrollRect>();
  scroll->movementType = eng::ui::ScrollRect::MovementType::Elastic;

  // The content starts exactly as high as the visible area, so there is nothing to scroll until
  // its height is changed.
  GameObject* content = art::TopRow(area, "content", {0, 1010}, {0, 0});
  auto* contentRt = RectOf(content);
  scroll->content = contentRt;

  // The row stretches with the content, and -60 makes it 60 narrower. It ends 116 below the
  // content's top, 10 above the definition, so a larger word row needs the definition moved down.
  GameObject* wordGo = art::TopRow(content, "word", {-60, 96}, {0, -20});
  auto* word = wordGo->AddComponent<Text>();
  word->fontSize = 46;
  word->bold = true;
  word->color = pal::kAccentDeep;
  word->alignment = eng::render::TextAlign::Start;  // from the right in right-to-left text
  // The word keeps to one line and shrinks down to 24, since a second line would run into the
  // definition.
  word->wrap = false;
  word->minFontSize = 24;
  word->raycastTarget = false;

  GameObject* defGo = art::TopRow(content, "definition", {-60, 800}, {0, -126});
  auto* def = defGo->AddComponent<Text>();
  def->fontSize = 40;
  def->color = pal::kInk;
  def->alignment = eng::render::TextAlign::Start;
  def->verticalAlignment = eng::ui::VerticalAlign::Top;
  def->wrap = true;
  def->richText = true;
  def->lineSpacing = 1.1f;
  def->raycastTarget = false;
  // The height of 800 given above is provisional; this component replaces it with the height the
  // definition really takes.
  defGo->AddComponent<FitTextHeight>()->text = def;

  d->wordText = word;
  d->definitionText = def;
  d->contentTransform = contentRt;
  d->definitionTransform = areaRt;
  d->scrollRect = scroll;

  auto arrow = [&](const char* name, float x, const char* g) {
    auto* b = art::IconButton(f.panel, name, {x, -kSize.y / 2 + 110}, 110, g, pal::kAccent, Color::White());
    return b;
  };
  // The next word lies the way the text reads.
  const float dir = ReadingDir();
  // Position and glyph flip together. In left-to-right the previous arrow stands at -360 and
  // points left; with dir at -1 it stands at 360 and points right. The next arrow is its mirror
  // image.
  d->prevButton = arrow("previous", dir * (-kSize.x / 2 + 120), dir > 0 ? glyph::kLeft : glyph::kRight);
  d->nextButton = arrow("next", dir * (kSize.x / 2 - 120), dir > 0 ? glyph::kRight : glyph::kLeft);
  d->prevButton->onClick.AddListener([d] { d->OnPrevClicked(); });
  d->nextButton->onClick.AddListener([d] { d->OnNextClicked(); });

  // The row shares the arrows' height. Its half width of 280 keeps it clear of them, as their
  // inner edges are at 305 on either side.
  GameObject* dotsGo = art::Node(f.panel, "dots", {0, -kSize.y / 2 + 110}, {560, 40});
  auto* dots = dotsGo->AddComponent<ProgressDotGroup>();
  dots->dot = MakeDot;
  dots->space = 40;
  dots->currentColor = pal::kAccentDeep;
  dots->normalColor = Color::Hex(0xD5DBE5);
  d->progressGroup = dots;
  return f.root;
}

namespace {

// A wide pill button with a localised label.
eng::ui::Button* PillButton(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term,
                            Color face, Color face2, Text** label = nullptr) {
  GameObject* go = art::Node(parent, name, pos, size);
  art::Shadow(go, "shadow", {0, 0}, size, size.y / 2, 0.18f);
  auto* img = art::Panel(go, "face", {0, 0}, size, face);
  img->gradient = true;
  img->gradientColor = face2;
  img->raycastTarget = true;
  // The font size follows the height: a pill 130 high gets 54.6. The label is 60 narrower than the
  // pill, which keeps the text off the rounded ends.
  auto* t = art::Label(go, "label", {0, 2}, {size.x - 60, size.y - 20}, term, size.y * 0.42f, Color::White(), true);
  art::Localize(t, term, "main_font_bold");
  auto* b = go->AddComponent<eng::ui::Button>();
  b->targetGraphic = img;
  b->pressedScale = 0.95f;
  if (label) *label = t;
  return b;
}

// A wrapped, localised paragraph.
Text* Paragraph(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& term, float fontSize,
                Color color) {
  auto* t = art::Label(parent, name, pos, size, term, fontSize, color);
  t->wrap = true;
  // A long translation may shrink to 60 percent of the size asked for, for example from 40 to 24.
  t->minFontSize = fontSize * 0.6f;
  art::Localize(t, term);
  return t;
}

// Template for one entry of the extra word list. The ExtraWordItem keeps pointers to the word and
// to its diamond mark, so that each entry can be filled on its own.
GameObject* MakeExtraWordRow(GameObject* parent) {
  GameObject* row = art::Node(parent, "extra word", {0, 0}, {290, 82});
  art::Panel(row, "bg", {0, 0}, {280, 76}, Color::Hex(0xF4F6FA), 38);
  auto* word = art::Label(row, "word", {-14, 2}, {210, 64}, "", 38, pal::kInk, true);
  word->font = art::LanguageFont();
  // The term consists of the num parameter alone, so the label shows the value given for it.
  art::Localize(word, "{[num]}");
  GameObject* coin = art::Node(row, "coin", {112, 0}, {50, 50});
  art::Glyph(coin, "diamond", {0, 0}, 34, glyph::kDiamond, pal::kDiamond);
  auto* item = row->AddComponent<ExtraWordItem>();
  item->wordText = word;
  item->coin = coin;
  // Right to left: the word from the right, its diamond mark on the left.
  auto* reading = row->AddComponent<ReadingSide>();
  // The positions above, -14 for the word and 112 for the mark, are the left-to-right ones. Both
  // parts are added before Apply is given the direction.
  reading->Add(word->gameObject());
  reading->Add(coin);
  reading->Apply(eng::Localization::IsRightToLeft());
  return row;
}

}  // namespace

// Lays out, from the top, the gift with its bonus, the progress bar, the words found in the level
// and the collect pill.
GameObject* MakeExtraWordBonusDialog(GameObject* parent) {
  constexpr Vec2 kSize{940, 1320};
  Frame f;
  auto* d = MakeFrame<ExtraWordBonusDialog>(parent, "ExtraWordBonusDialog", kSize, f);
  art::Localize(f.title, "Extra words", "main_font_bold");
  CloseButton(f, kSize)->onClick.AddListener([d] { d->OnCloseClicked(); });

  // The gift and the bonus.
  GameObject* giftGo = art::Node(f.panel, "gift", {-250, 380}, {220, 220});
  auto* halo = art::Circle(giftGo, "halo", {0, 0}, 220, Color::Hex(0xFFF1D6));
  auto* giftGlyph = art::Glyph(giftGo, "glyph", {0, 4}, 120, glyph::kGift, pal::kAccent);
  giftGlyph->raycastTarget = true;
  auto* giftButton = giftGo->AddComponent<eng::ui::Button>();
  giftButton->targetGraphic = giftGlyph;
  giftButton->onClick.AddListener([d] { d->OnGiftClicked(); });
  // The halo behind the gift is warm once the bonus can be collected.
  d->giftActive.color = Color::Hex(0xFFD98A);
  d->giftInActive.color = Color::Hex(0xE6EAF1);
  // The dialog gets the halo's image here, not the glyph's, so the two colours above go to the
  // disc and the gift itself keeps its own.
  d->gift = halo;
  auto* you = Paragraph(f.panel, "you will get", {120, 430}, {520, 80}, "You will get", 40, Color::Hex(0x6B7387));
  d->youWillGet = you;
  GameObject* bonusGo = art::Node(f.panel, "bonus", {120, 350}, {520, 90});
  art::Glyph(bonusGo, "diamond", {-120, 0}, 56, glyph::kDiamond, pal::kDiamond);
  auto* bonus = art::Label(bonusGo, "amount", {30, 2}, {260, 90}, "", 66, pal::kInk, true);
  bonus->font = eng::render::kDefaultFont;
  art::Localize(bonus, "{[num]}", "font_number");
  d->bonusTextNumber = bonus;

  // The progress bar with its count.
  GameObject* bar = art::Node(f.panel, "progress", {0, 200}, {760, 56});
  art::Panel(bar, "track", {0, 0}, {760, 56}, Color::Hex(0xE6EAF1));
  GameObject* fillArea = art::Fill(bar, "fill area", 6);
  GameObject* fill = GameObject::Create("fill", fillArea);
  auto* fillRt = RectOf(fill);
  // The fill starts stretched over the whole inset area; the slider then takes it over as its fill
  // rectangle.
  fillRt->SetAnchors({0, 0}, {1, 1});
  fillRt->SetSizeDelta({0, 0});
  auto* fillImg = fill->AddComponent<eng::ui::Image>();
  fillImg->shape = eng::ui::ImageShape::RoundedRect;
  // The inset of 6 on each side leaves 44 of the track's 56, and half of that gives round ends. A
  // change of bar height or inset needs a new radius.
  fillImg->cornerRadius = 22;
  fillImg->color = pal::kGreen;
  fillImg->gradient = true;
  fillImg->gradientColor = pal::kGreenDeep;
  fillImg->gradientDirection = eng::render::GradientDirection::Horizontal;
  fillImg->raycastTarget = false;
  auto* slider = bar->AddComponent<eng::ui::Slider>();
  slider->fillRect = fillRt;
  // The bar only displays progress, so the player must not be able to drag it.
  slider->SetInteractable(false);
  d->progressSlider = slider;
  auto* count = art::Label(bar, "count", {0, 2}, {400, 50}, "", 36, pal::kInk, true);
  count->font = eng::render::kDefaultFont;
  art::Localize(count, "{[num]}", "font_number");
  d->countLabel = count;

  // The words of this level.
  Paragraph(f.panel, "found here", {0, 100}, {840, 70}, "Extra words found in this level", 40, pal::kInk);
  // The well spans 60 to -420, below the heading and 70 above the top of the collect pill at -490.
  GameObject* list = art::Node(f.panel, "list", {0, -180}, {860, 480});
  auto* listBg = list->AddComponent<eng::ui::Image>();
  listBg->shape = eng::ui::ImageShape::RoundedRect;
  listBg->cornerRadius = 28;
  listBg->color = Color::Hex(0xFAFBFD);
  list->AddComponent<eng::ui::RectMask>();
  auto* scroll = list->AddComponent<eng::ui::ScrollRect>();
  GameObject* container = art::TopBox(list, "words", {840, 10}, {0, -14});
  auto* containerRt = RectOf(container);
  scroll->content = containerRt;
  d->extraWordsContainerRectTransform = containerRt;
  d->itemTemplate = MakeExtraWordRow;
  // Three items of 280 fill the container's width of 840 exactly; a wider item would leave room
  // for only two in a row.
  d->itemSize = {280, 92};
  Text* empty = Paragraph(list, "empty", {0, 0}, {760, 200}, "No extra words found in this level yet", 40,
                          Color::Hex(0x8A93A8));
  // The note is a child of the list but not of the scrolling container, so it stays in place and
  // is not one of the words.
  d->emptyNote = empty->gameObject();

  Text* label = nullptr;
  d->collectButton = PillButton(f.panel, "collect", {0, -kSize.y / 2 + 110}, {460, 120}, "Close", pal::kAccent,
                                pal::kAccentDeep, &label);
  d->collectButtonLabel = label;
  return f.root;
}

GameObject* MakeFreeHintDialog(GameObject* parent) {
  constexpr Vec2 kSize{900, 1000};
  Frame f;
  auto* d = MakeFrame<FreeHintDialog>(parent, "FreeHintDialog", kSize, f);
  art::Localize(f.title, "Free diamonds", "main_font_bold");
  d->titleText = f.title;
  d->panel = f.panel;
  // Draws nothing and only groups the parts below the title. Its centre is 60 below the panel's,
  // so a child at y 0 here is at -60 in the panel.
  GameObject* bg = art::Node(f.panel, "BgImage", {0, -60}, {kSize.x, kSize.y - 120});
  auto* close = CloseButton(f, kSize);
  // The button was placed relative to the panel. Keeping its world position leaves it in the band,
  // where a plain change of parent would shift it down by 60.
  close->gameObject()->SetParent(bg, true);
  close->gameObject()->SetName("CloseButton");
  GameObject* icon = art::Node(bg, "video", {0, 230}, {240, 240});
  art::Circle(icon, "halo", {0, 0}, 240, Color::Hex(0xFFF1D6));
  art::Glyph(icon, "glyph", {0, 0}, 110, glyph::kVideo, pal::kAccent);
  Paragraph(bg, "explain", {0, 20}, {760, 160}, "Watch a short video to get free diamonds for hints!", 42, pal::kInk);
  // The box that stops the dialog from showing again.
  GameObject* check = art::Node(bg, "check", {-250, -120}, {80, 80});
  auto* box = art::Panel(check, "box", {0, 0}, {64, 64}, Color::Hex(0xE6EAF1), 14);
  box->raycastTarget = true;
  GameObject* tick = art::Node(check, "tick", {0, 0}, {64, 64});
  art::Glyph(tick, "glyph", {0, 0}, 44, glyph::kCheck, pal::kGreen);
  // The box starts unticked. Hiding the outer object hides the glyph within it, and that object is
  // what the dialog receives.
  tick->SetActive(false);
  auto* checkButton = check->AddComponent<eng::ui::Button>();
  checkButton->targetGraphic = box;
  checkButton->onClick.AddListener([d] { d->OnCheckClick(); });
  d->reminderCheckImage = tick;
  auto* dont = Paragraph(bg, "dont show", {60, -120}, {520, 70}, "Don't show this again", 36, Color::Hex(0x6B7387));
  dont->alignment = eng::render::TextAlign::Left;
  PillButton(bg, "WatchVideoButton", {0, -290}, {520, 130}, "Watch", pal::kGreen, pal::kGreenDeep);
  return f.root;
}

GameObject* MakeFreeHintCollectDialog(GameObject* parent) {
  constexpr Vec2 kSize{860, 880};
  Frame f;
  auto* d = MakeFrame<FreeHintCollectDialog>(parent, "FreeHintCollectDialog", kSize, f);
  art::Localize(f.title, "Free diamonds", "main_font_bold");
  CloseButton(f, kSize)->onClick.AddListener([d] { d->OnCloseButtonClick(); });
  GameObject* icon = art::Node(f.panel, "diamond", {0, 160}, {260, 260});
  art::Circle(icon, "halo", {0, 0}, 260, Color::Hex(0xDDF6FF));
  art::Glyph(icon, "glyph", {0, 0}, 130, glyph::kDiamond, pal::kDiamond);
  // Shows +0 until another amount is written through initCountText.
  auto* count = art::Label(f.panel, "count", {0, -50}, {500, 110}, "+0", 84, pal::kInk, true);
  count->font = eng::render::kDefaultFont;
  d->initCountText = count;
  PillButton(f.panel, "CollectButton", {0, -kSize.y / 2 + 120}, {460, 130}, "Collect", pal::kGreen, pal::kGreenDeep);
  return f.root;
}

GameObject* MakeHowToPlayDialog(GameObject* parent) {
  constexpr Vec2 kSize{940, 1400};
  Frame f;
  auto* d = MakeFrame<HowToPlayDialog>(parent, "HowToPlayDialog", kSize, f);
  art::Localize(f.title, "How to play", "main_font_bold");
  CloseButton(f, kSize)->onClick.AddListener([d] { d->OnCloseButtonClick(); });
  // A second group on the panel alone, apart from the one on the root: fading it leaves the dimmed
  // backdrop as it is.
  d->fadeGroup = f.panel->AddComponent<eng::ui::CanvasGroup>();
  // One row of the page: an icon, its colour and the localisation term of its text. Plain pointers
  // are enough, as they point to constant strings.
  struct Step {
    const char* glyph;
    Color color;
    const char* term;
  };
  const Step steps[] = {
      {glyph::kHand, pal::kAccent, "Swipe across the letters of the wheel to form a word."},
      {glyph::kCheck, pal::kGreen, "Words that fit the board fill their row or column."},
      {glyph::kBookmark, Color::Hex(0x8E7CF0), "Other real words are extra words: they earn diamonds."},
      {glyph::kBulb, Color::Hex(0xFFB21E), "Stuck? A hint reveals one letter for diamonds."},
  };
  // The rows stand at 400, 160, -80 and -320, with gaps of 40 between their faces. A fifth would
  // stand at -560 and run into the OK pill, which starts at -530, so another step needs a higher
  // panel or lower rows.
  float y = 400;
  for (const Step& s : steps) {
    GameObject* row = art::Node(f.panel, "step", {0, y}, {kSize.x - 80, 220});
    art::Panel(row, "bg", {0, 0}, {kSize.x - 80, 200}, Color::Hex(0xF4F6FA), 36);
    GameObject* icon = art::Node(row, "icon", {-(kSize.x - 80) / 2 + 110, 0}, {150, 150});
    art::Circle(icon, "halo", {0, 0}, 150, Color::White());
    art::Glyph(icon, "glyph", {0, 0}, 76, s.glyph, s.color);
    // The text spans -215 to 395 within the row, which leaves 30 between it and the icon's right
    // edge at -245.
    auto* t = Paragraph(row, "text", {90, 0}, {kSize.x - 330, 180}, s.term, 40, pal::kInk);
    t->alignment = eng::render::TextAlign::Left;
    y -= 240;
  }
  PillButton(f.panel, "ok", {0, -kSize.y / 2 + 110}, {420, 120}, "OK", pal::kAccent, pal::kAccentDeep)
      ->onClick.AddListener([d] { d->OnCloseButtonClick(); });
  return f.root;
}

GameObject* MakeLanguageDialog(GameObject* parent) {
  constexpr Vec2 kSize{900, 1440};
  Frame f;
  auto* d = MakeFrame<LanguageDialog>(parent, "LanguageDialog", kSize, f, /*scaleUp=*/false);
  art::Localize(f.title, "Language", "main_font_bold");
  d->innerBg = RectOf(art::Panel(f.panel, "inner", {0, -30}, {kSize.x - 80, 1040}, Color::Hex(0xF4F6FA), 36)->gameObject());
  // The globe takes the end of the band opposite the close button: x is -360 against 370 in
  // left-to-right, and both signs flip in right-to-left.
  GameObject* globe = art::Node(f.panel, "globe", {ReadingDir() * (-kSize.x / 2 + 90), kSize.y / 2 - 80}, {90, 90});
  art::Glyph(globe, "glyph", {0, 0}, 60, glyph::kGlobe, Color::White());
  // The seven rows within the inner panel (which the first run's play button leaves as it is).
  GameObject* buttons = art::Node(f.panel, "languages", {0, -30}, {kSize.x - 80, 1040});
  d->languagePanel = buttons;
  d->languageButtonNormal = {Color::White(), pal::kInk};
  d->languageButtonSelected = {Color::Hex(0xFFF1D6), pal::kAccentDeep};
  // Rows stand 144 apart from 432 down to -432, each 124 high, so the gaps are 20. Together they
  // span 494 to -494 inside the 1040 high panel; an eighth row would fall outside it. Each row is
  // named by its index, which tells it apart when its object is passed to the handler.
  for (int i = 0; i < 7; ++i) {
    GameObject* b = art::Node(buttons, std::to_string(i), {0, 432 - 144.f * static_cast<float>(i)}, {720, 124});
    auto* face = b->AddComponent<eng::ui::Image>();
    face->shape = eng::ui::ImageShape::RoundedRect;
    face->cornerRadius = 62;
    auto* button = b->AddComponent<eng::ui::Button>();
    button->targetGraphic = face;
    button->pressedScale = 0.96f;
    GameObject* content = art::Fill(b, "content");
    auto* text = art::Label(content, "Text", {0, 2}, {480, 100}, "", 50, pal::kInk);
    (void)text;
    // The tick stands at the row's reading end, so it changes sides with the language's direction.
    GameObject* tick = art::Node(content, "tick", {ReadingDir() * 290, 0}, {80, 80});
    art::Circle(tick, "bg", {0, 0}, 70, pal::kGreen);
    art::Glyph(tick, "glyph", {0, 0}, 40, glyph::kCheck, Color::White());
    eng::Handle<GameObject> self(b);
    // The handle is captured by value, so each listener keeps its own row and looks it up at the
    // press.
    button->onClick.AddListener([d, self] { d->OnLanguageChoosen(self.get()); });
  }
  auto* close = CloseButton(f, kSize);
  close->onClick.AddListener([d] { d->OnCloseButtonClick(); });
  d->closeButton = close;
  // The pill starts at -576, below the inner panel's lower edge at -550, so it can be shown or
  // hidden without moving the rows.
  auto* play = PillButton(f.panel, "play", {0, -kSize.y / 2 + 86}, {460, 116}, "Play", pal::kGreen, pal::kGreenDeep);
  // Uses the same handler as the rows but passes an object named play instead of one named by an
  // index.
  play->onClick.AddListener([d, play] { d->OnLanguageChoosen(play->gameObject()); });
  d->playButton = play;
  return f.root;
}

// Pairs each dialog type with its builder. Only the functions are stored, so no dialog is built by
// registering it.
void RegisterHelpDialogs(DialogRegistry& registry) {
  const DialogRegistryPair pairs[] = {
      {DialogType::DictionaryDialog, MakeDictionaryDialog},
      {DialogType::LanguageDialog, MakeLanguageDialog},
      {DialogType::ExtraWordBonus, MakeExtraWordBonusDialog},
      {DialogType::FreeHintDialog, MakeFreeHintDialog},
      {DialogType::FreeHintCollectDialog, MakeFreeHintCollectDialog},
      {DialogType::HowToPlay, MakeHowToPlayDialog},
  };
  // Both into the scene list (read again when the registry wakes) and into the table now (for
  // a registry that has woken already).
  for (const auto& pair : pairs) {
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

}  // namespace wf::scenes
