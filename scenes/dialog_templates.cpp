/*
 * Builds the game's own dialogs as trees of nodes, and lists the builders by dialog type for the
 * registry. A builder calls MakeShell for the canvas, the card and the dialog component, fills the
 * card with parts, stores in the component's fields the parts it must reach later, connects the
 * buttons and returns the root. Behaviour stays in the dialog classes: the listeners here mostly
 * forward to a method through a handle. Order matters within a builder, since later siblings are
 * drawn over earlier ones and take the touches first.
 */
#include "scenes/dialog_templates.h"

#include <string>
#include <type_traits>

#include "content/languages.h"
#include "core/ui_effects.h"
#include "dialogs/game/clear_dialogs.h"
#include "dialogs/game/frame_dialogs.h"
#include "dialogs/game/reward_dialogs.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/add_dimonds_ani.h"
#include "play/animate_text.h"
#include "scenes/art.h"
#include "scenes/dialog_parts.h"
#include "scenes/play_scene.h"
#include "scenes/rating_dialog_templates.h"
#include "scenes/transfer_dialog_templates.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;
namespace pal = art::palette;
using namespace parts;

namespace {

namespace glyph = art::icon;

constexpr Color kTrack = Color::Hex(0xE4E8F0);
constexpr Color kOffGrey = Color::Hex(0xB8BECC);
constexpr Color kSun = Color::Hex(0xFFC940);
constexpr Color kSunDeep = Color::Hex(0xFF9F1C);

// A soft burst of sparks for fireworks and pops.
eng::ui::ParticleBurst* Burst(GameObject* parent, const std::string& name, Vec2 pos, Color color, int count,
                              float speed, float size, std::uint32_t seed) {
  GameObject* go = art::Node(parent, name, pos, {10, 10});
  auto* p = go->AddComponent<eng::ui::ParticleBurst>();
  p->count = count;
  // Sparks leave at speeds between 35 and 100 percent of the given one, so a burst of 950 spreads
  // from about 333 to 950 and fills its middle as well as its rim. They shrink to a fifth and fade
  // to the same colour at zero alpha.
  p->speedMin = speed * 0.35f;
  p->speedMax = speed;
  p->gravity = -700;
  p->lifetime = 1.0f;
  p->sizeStart = size;
  p->sizeEnd = size * 0.2f;
  p->colorStart = color;
  p->colorEnd = color.WithAlpha(0);
  p->seed = seed;
  return p;
}


// The top bar's copy with the diamond's arrival burst: the flight of a reward lands there.
struct TopCopyWithArrival {
  GameObject* diamond = nullptr;
  CoinGroup* counter = nullptr;
  eng::ui::ParticleBurst* arrival = nullptr;
};
TopCopyWithArrival MakeTopCopyWithArrival(GameObject* content) {
  const TopCopy top = MakeTopCopy(content);
  TopCopyWithArrival out{top.diamond, top.counter, nullptr};
  // The burst is a child of the diamond and so moves and hides with it. Its life is cut from
  // Burst's usual 1 second to 0.6.
  out.arrival = Burst(top.diamond, "arrival", {0, 0}, pal::kDiamond, 16, 420, 20, 31);
  out.arrival->lifetime = 0.6f;
  return out;
}

// The chapter progress bar (filling right to left in right-to-left languages, mirrored by its
// XScaler).
eng::ui::Slider* ProgressBar(GameObject* parent, Vec2 pos, Vec2 size) {
  GameObject* go = art::Node(parent, "progress", pos, size);
  // The scaler mirrors the whole bar, so nothing inside it may use At or Dir, or it would be
  // flipped twice.
  go->AddComponent<XScaler>();
  art::Panel(go, "track", {0, 0}, size, kTrack);
  GameObject* area = art::Fill(go, "fill area");
  GameObject* fill = art::Fill(area, "fill");
  auto* fillImg = fill->AddComponent<Image>();
  fillImg->shape = eng::ui::ImageShape::RoundedRect;
  fillImg->cornerRadius = size.y / 2;
  fillImg->color = pal::kGreen;
  fillImg->gradient = true;
  fillImg->gradientColor = pal::kGreenDeep;
  fillImg->raycastTarget = false;
  auto* slider = go->AddComponent<eng::ui::Slider>();
  // The slider shows its value by resizing this rect inside the fill area, which covers the whole
  // track.
  slider->fillRect = RectOf(fill);
  slider->SetInteractable(false);  // it shows progress; it is not dragged
  return slider;
}

// What both clear dialogs carry: top bar copy, fireworks, level and chapter, progress bar,
// continue, feedback and dictionary.
void FillClearCommon(ClearDialogBase* d, const Shell& s, Vec2 panelSize, float barY, float flightY, Vec2 rewardAt) {
  // The top bar copy comes first because the reward flight below needs its counter and its arrival
  // burst as targets.
  TopCopyWithArrival top = MakeTopCopyWithArrival(s.content);
  d->diamondImage = top.diamond;
  d->coinGroup = top.counter;

  // The level reward's diamonds spread from the middle of the card and fly to the counter
  // (drawn over the top bar once they leave the spread).
  GameObject* flight = art::Node(s.content, "reward flight", {0, flightY}, {10, 10});
  auto* coin = flight->AddComponent<AddDimondsAni>();
  // Both fields receive the function that makes a diamond, not a finished object, so the flight
  // can make as many as it needs.
  coin->coinPre = MakeFlyingDiamond;
  coin->DimondAnimImage = MakeFlyingDiamond;
  coin->coinGroup = top.counter;
  coin->effect = top.arrival;
  coin->initDuration = 0.6f;
  coin->moveDuration = 0.6f;
  d->coin = coin;

  d->systemRed = Burst(s.content, "fireworks red", At(-260, 620), Color::Hex(0xFF5A5F), 44, 950, 26, 7);
  // The two fireworks stand on opposite sides, at slightly different heights and with different
  // seeds, so they do not look like copies of each other.
  d->systemBlue = Burst(s.content, "fireworks blue", At(260, 660), Color::Hex(0x4FA3FF), 44, 950, 26, 11);

  d->levelText = TermLabel(s.panel, "level", {0, panelSize.y / 2 - 150}, {panelSize.x - 120, 70}, "Level {[num]}",
                           46, kMuted, true);
  // The chapter line is placed from the bar, 70 above its centre, so moving barY moves both
  // together.
  d->chapterText = TermLabel(s.panel, "chapter", {0, barY + 70}, {panelSize.x - 160, 60}, "{[num]}", 40, pal::kInk);
  d->progressSlider = ProgressBar(s.panel, {0, barY}, {620, 44});

  // The level's diamonds, shown as a number where they are paid.
  GameObject* reward = art::Node(s.panel, "reward value", rewardAt, {200, 84});
  art::Shadow(reward, "shadow", {0, 0}, {200, 84}, 42, 0.16f);
  art::Panel(reward, "pill", {0, 0}, {200, 84}, Color::Hex(0xEAF7FF), 42);
  art::Glyph(reward, "diamond", At(-56, 0), 44, art::icon::kDiamond, pal::kDiamond);
  d->rewardAmount = art::Label(reward, "amount", At(26, 2), {120, 74}, "+0", 50, pal::kInk, true);
  // The number is set in the default font and not through a term, as it is the same in every
  // language.
  d->rewardAmount->font = eng::render::kDefaultFont;
  // Built hidden; the dialog holds the node in rewardValue and can show it when the reward is
  // paid.
  reward->SetActive(false);
  d->rewardValue = reward;

  // The row stands 150 above the card's bottom edge: at -380 on a card 1060 high, at -410 on one
  // of 1120. Continue reaches 240 to each side and the round buttons begin at 269, which leaves a
  // gap of 29.
  const float rowY = -panelSize.y / 2 + 150;
  d->continueButton = PillButton(s.panel, "continue", {0, rowY}, {480, 128}, "Continue", pal::kGreen, pal::kGreenDeep);
  d->continueButtonSystem = Burst(d->continueButton->gameObject(), "burst", {0, 0}, Color::Hex(0xFFE27A), 30, 700, 22, 5);
  d->feedbackButton = RoundButton(s.panel, "feedback", At(-325, rowY), 112, glyph::kComment, Color::Hex(0xF2F4F8),
                                  pal::kInk);
  auto* dictionary = RoundButton(s.panel, "dictionary", At(325, rowY), 112, art::icon::kBook, Color::Hex(0xF2F4F8),
                                 pal::kInk);
  d->dictionaryButton = dictionary->gameObject();

  // The listeners hold a handle instead of the raw pointer, so a click that arrives after the
  // dialog is destroyed finds it empty and does nothing.
  eng::Handle<ClearDialogBase> self(d);
  d->continueButton->onClick.AddListener([self] {
    if (self) self->OnContinueClick();
  });
  d->feedbackButton->onClick.AddListener([self] {
    if (self) self->OnFeedbackClicked();
  });
  dictionary->onClick.AddListener([self] {
    if (self) self->OnDictionaryClicked();
  });
}

// Over the whole dialog until its buttons are up: a tap skips the celebration to them.
void SkipCatcher(ClearDialogBase* d, const Shell& s) {
  // Placed on the root after the content, so it lies over the card and takes the taps meant for
  // the buttons below. A builder must therefore call this last: a node added to the root later
  // would lie over the catcher.
  GameObject* go = art::Fill(s.root, "skip");
  auto* hit = go->AddComponent<Image>();
  // Fully transparent, yet still a raycast target: the image is there only to be hit.
  hit->color = Color(1, 1, 1, 0);
  hit->raycastTarget = true;
  auto* button = go->AddComponent<eng::ui::Button>();
  button->targetGraphic = hit;
  // No press scale, since the whole screen is the button.
  button->pressedScale = 1;
  eng::Handle<ClearDialogBase> self(d);
  button->onClick.AddListener([self] {
    if (self) self->SkipToButtons();
  });
  // The dialog needs this pointer to take the catcher away; while it is active the buttons under
  // it cannot be reached.
  d->skipButton = button;
}

// The two switches of the pause and settings dialogs.
void Switches(OptionsDialogBase* d, GameObject* panel, float y) {
  // Builds one switch and hands its three nodes back through the reference parameters, which are
  // the dialog's own fields. The Button is returned so that the caller can add the listener.
  auto make = [&](const std::string& name, float x, const char* icon, const std::string& term, GameObject*& button,
                  GameObject*& on, GameObject*& off) {
    GameObject* go = art::Node(panel, name, At(x, y), {180, 180});
    art::Circle(go, "shadow", {0, -8}, 176, Color(0, 0, 0, 0.14f));
    // The press area is a transparent circle apart from both faces, so the switch can still be
    // pressed whichever of them is hidden.
    auto* hit = art::Circle(go, "hit", {0, 0}, 176, Color(1, 1, 1, 0));
    hit->raycastTarget = true;
    on = art::Node(go, "on", {0, 0}, {176, 176});
    auto* onFace = art::Circle(on, "face", {0, 0}, 176, pal::kGreen);
    onFace->gradient = true;
    onFace->gradientColor = pal::kGreenDeep;
    art::Glyph(on, "icon", {0, 0}, 78, icon, Color::White());
    off = art::Node(go, "off", {0, 0}, {176, 176});
    art::Circle(off, "face", {0, 0}, 176, kOffGrey);
    art::Glyph(off, "icon", {0, 0}, 78, icon, Color(1, 1, 1, 0.85f));
    GameObject* slash = art::Node(off, "slash", {0, 0}, {150, 16});
    // A flat bar 150 by 16 turned by 45 degrees crosses the icon out; it belongs to the off face
    // and disappears with it.
    slash->transform().localEulerAngles = {0, 0, -45};
    auto* slashImg = slash->AddComponent<Image>();
    slashImg->shape = eng::ui::ImageShape::RoundedRect;
    slashImg->cornerRadius = 8;
    slashImg->color = pal::kRed;
    slashImg->raycastTarget = false;
    // Starts in the on state. The dialog has both faces and sets the real state by switching them.
    off->SetActive(false);
    // The label hangs on the panel and not on the switch, so it keeps still while the switch pops
    // in.
    TermLabel(panel, name + " label", At(x, y - 130), {260, 60}, term, 40, pal::kInk, true);
    auto* b = go->AddComponent<eng::ui::Button>();
    b->targetGraphic = hit;
    b->pressedScale = 0.93f;
    // The test uses x before mirroring, so music pops in before sound in both reading directions.
    Pop(go, x < 0 ? 0.1f : 0.16f);
    button = go;
    return b;
  };
  eng::Handle<OptionsDialogBase> self(d);
  make("music", -150, glyph::kMusic, "Music", d->musicImage, d->musicOn, d->musicOff)->onClick.AddListener([self] {
    if (self) self->OnMusicButtonClick();
  });
  make("sound", 150, glyph::kVolume, "Sound", d->soundImage, d->soundOn, d->soundOff)->onClick.AddListener([self] {
    if (self) self->OnSoundButtonClick();
  });
}

// The row of small buttons: language, contact, share, rate, quit.
void IconRow(OptionsDialogBase* d, GameObject* panel, float y) {
  struct Item {
    const char* name;
    const char* icon;
    Color face;
    void (OptionsDialogBase::*action)();
  };
  // Each entry pairs a button with the dialog method it calls. The loop places entries in this
  // order, so reordering the table reorders the row and its animation.
  const Item items[] = {
      {"language", glyph::kGlobe, Color::Hex(0x5AC8FA), &OptionsDialogBase::OnChangeLanguageClick},
      {"contact", glyph::kEnvelope, Color::Hex(0x8E7CF0), &OptionsDialogBase::OnContactButtonClick},
      {"share", glyph::kShare, Color::Hex(0x4CD97B), &OptionsDialogBase::OnShareButtonClick},
      {"rate", art::icon::kStar, Color::Hex(0xFFB347), &OptionsDialogBase::OnReviewButtonClick},
      {"quit", glyph::kPower, pal::kRed, &OptionsDialogBase::OnQuitButtonClick},
  };
  eng::Handle<OptionsDialogBase> self(d);
  float x = -300;
  for (const Item& item : items) {
    auto* b = RoundButton(panel, item.name, At(x, y), 120, item.icon, item.face, Color::White());
    // The delay grows by 0.05 for each button: x runs from -300 to 300 in steps of 150, which
    // gives 0.18, 0.23, 0.28, 0.33 and 0.38. The unmirrored x is used, so the wave follows the
    // reading direction.
    Pop(b->gameObject(), 0.18f + 0.05f * ((x + 300) / 150));
    // Copied out of the table because items is local to this function, while the listener lives on
    // with the button.
    auto action = item.action;
    b->onClick.AddListener([self, action] {
      if (OptionsDialogBase* me = self.get()) (me->*action)();
    });
    x += 150;
  }
}

Text* PlayerId(GameObject* panel, float y) {
  // The placeholder is filled in later by the dialog, so the caller must keep the returned text in
  // userIDValue.
  return TermLabel(panel, "player id", {0, y}, {700, 56}, "Player ID: {[num]}", 34, kMuted);
}

}  // namespace

// --- clear dialogs ------------------------------------------------------------------------------

GameObject* MakeLevelClearDialog(GameObject* parent) {
  const Vec2 size{900, 1060};
  Shell s;
  auto* d = MakeShell<LevelClearDialog>(parent, "LevelClearDialog", size, -20, "Level Complete!", s);
  // The flight starts at 90 in the content, which is the sun's centre: 110 on the card, less the
  // 20 the card is lowered by. Move the sun or the card and this number has to follow.
  FillClearCommon(d, s, size, -170, 90, At(250, 230));

  // The sun with the XP in it; a tap on it (once the buttons are up) makes it pulse.
  GameObject* sun = art::Node(s.panel, "sun", {0, 110}, {300, 300});
  art::Circle(sun, "glow", {0, 0}, 300, Color(1, 0.86f, 0.4f, 0.35f));
  auto* face = art::Circle(sun, "face", {0, 0}, 230, kSun);
  face->gradient = true;
  face->gradientColor = kSunDeep;
  face->raycastTarget = true;
  d->xpValue = art::Label(sun, "xp", {0, 22}, {200, 90}, "0", 72, Color::White(), true);
  d->xpValue->font = eng::render::kDefaultFont;
  TermLabel(sun, "xp label", {0, -52}, {180, 50}, "XP", 38, Color(1, 1, 1, 0.92f), true);
  d->sun = sun;
  auto* tap = sun->AddComponent<eng::ui::Button>();
  tap->targetGraphic = face;
  // The sun gets its own handle because this listener animates the node directly, without going
  // through the dialog.
  eng::Handle<GameObject> sunHandle(sun);
  tap->onClick.AddListener([sunHandle] {
    GameObject* g = sunHandle.get();
    if (!g) return;
    // Grows to 1.12 in 0.12 seconds and returns to exactly 1 in 0.18. The end value is absolute,
    // so quick repeated taps do not add up to a larger sun.
    auto seq = eng::tween::Sequence::Create();
    seq->Append(eng::tween::Scale(g, 1.12f, 0.12f)).Append(eng::tween::Scale(g, 1.f, 0.18f));
    // Links the sequence to the sun, so that it does not go on animating a destroyed object.
    seq->SetLink(eng::ObjectHandle(g));
  });
  d->tapButton = tap;

  // The chapter's gift waits at the end of the bar until the chapter is rewarded.
  GameObject* gift = art::Node(s.panel, "gift", At(350, -170), {90, 90});
  // The bar ends at 310 and this circle begins at 305, so the gift just overlaps the bar's end.
  // Its x goes through At because the bar is mirrored too.
  art::Circle(gift, "bg", {0, 0}, 90, Color::White());
  art::Glyph(gift, "glyph", {0, 0}, 56, glyph::kGift, Color::Hex(0xFF6F61));
  SkipCatcher(d, s);
  return s.root;
}

GameObject* MakeChapterClearDialog(GameObject* parent) {
  const Vec2 size{900, 1120};
  Shell s;
  auto* d = MakeShell<ChapterClearDialog>(parent, "ChapterClearDialog", size, -20, "Chapter Complete!", s);
  FillClearCommon(d, s, size, -215, 130, At(280, 300));
  // The chapter line takes over the level line's place at 410, so the level line is hidden to keep
  // the two from overlapping. It still exists, and levelText stays valid for the shared code.
  d->levelText->gameObject()->SetActive(false);
  RectOf(d->chapterText->gameObject())->SetAnchoredPosition({0, size.y / 2 - 150});
  d->chapterText->fontSize = 50;
  d->chapterText->bold = true;

  // A warm glow behind the gift.
  GameObject* stage = art::Node(s.panel, "stage", {0, 150}, {340, 340});
  // The glow has a node of its own, separate from the gift box, so hiding the box leaves it
  // breathing. The colour's alpha of 0.3 lies inside the range it breathes in.
  Breathe(art::Circle(stage, "glow", {0, 0}, 340, Color(1, 0.86f, 0.4f, 0.3f)), 0.15f, 0.45f);

  GameObject* box = art::Node(s.panel, "gift box", {0, 150}, {260, 260});
  auto* boxGlyph = art::Glyph(box, "glyph", {0, 0}, 190, glyph::kGift, Color::Hex(0xFF6F61));
  d->rewardObject = box;

  Text* invite = TermLabel(s.panel, "collect", {0, -60}, {size.x - 140, 70}, "Collect your gift!", 48, pal::kInk, true);
  d->collectGiftText = invite->gameObject();
  // The gift opens on a tap, on the box or its invitation.
  eng::Handle<ChapterClearDialog> self(d);
  for (Text* t : {boxGlyph, invite}) {
    // Both texts are made targets here so that their buttons can be pressed; the two lead to the
    // same method.
    t->raycastTarget = true;
    auto* b = t->gameObject()->AddComponent<eng::ui::Button>();
    b->targetGraphic = t;
    b->pressedScale = 0.94f;
    b->onClick.AddListener([self] {
      if (self) self->OnGiftClicked();
    });
  }

  // Shares its centre with the gift box, so the amount appears where the gift was.
  GameObject* value = art::Node(s.panel, "gift value", {0, 150}, {420, 160});
  art::Glyph(value, "diamond", At(-120, 0), 96, art::icon::kDiamond, pal::kDiamond);
  d->giftAmount = art::Label(value, "amount", At(60, 4), {260, 140}, "+0", 110, pal::kDiamond, true);
  d->giftAmount->font = eng::render::kDefaultFont;
  d->giftValue = value;

  d->system = Burst(s.content, "confetti", {0, 150}, Color::Hex(0xFFD34D), 60, 1100, 24, 19);

  // The layer is on the root, after the content, so the flying diamonds pass over the card and the
  // top bar. Its y of 130 is the box's centre: 150 on the card, less the card's shift of 20.
  GameObject* flights = art::Node(s.root, "gift flights", {0, 130}, {10, 10});
  d->effectLayer = RectOf(flights);
  // Drawn large: the flight shows it at a twentieth to a quarter of its size.
  d->DimondAnimImage = [](GameObject* parent) {
    // At a twentieth to a quarter of 320 the diamond is seen 16 to 80 wide, so it is only ever
    // scaled down from this size.
    GameObject* go = art::Node(parent, "gift diamond", {0, 0}, {320, 320});
    art::Circle(go, "glow", {0, 0}, 300, Color(0.6f, 0.9f, 1, 0.35f));
    art::Glyph(go, "diamond", {0, 0}, 200, art::icon::kDiamond, pal::kDiamond);
    return go;
  };
  // Comes after the flight layer so that the catcher covers that too.
  SkipCatcher(d, s);
  return s.root;
}

// --- pause, settings, quit ----------------------------------------------------------------------

GameObject* MakePauseDialog(GameObject* parent) {
  const Vec2 size{880, 1300};
  Shell s;
  auto* d = MakeShell<PauseDialog>(parent, "PauseDialog", size, 0, "Paused", s);
  Switches(d, s.panel, 380);
  eng::Handle<PauseDialog> self(d);
  // The three pills slide in from alternate sides.
  int row = 0;
  // Makes one navigation pill and connects it to the given method. The listener copies self and
  // action, as both are gone when this function returns.
  auto nav = [&](const std::string& name, float y, const std::string& term, const char* icon, Color a, Color b,
                 void (PauseDialog::*action)()) {
    auto* pill = PillButton(s.panel, name, {0, y}, {620, 120}, term, a, b, icon, 48);
    pill->onClick.AddListener([self, action] {
      if (PauseDialog* me = self.get()) (me->*action)();
    });
    // The counter goes up with each call, so home comes from the left, levels from the right and
    // settings from the left, with the sides swapped in right-to-left.
    SlideIn(pill->gameObject(), row++ % 2 == 0);
  };
  nav("home", 120, "Home", art::icon::kHome, pal::kAccent, pal::kAccentDeep, &PauseDialog::OnHomeButtonClick);
  nav("levels", -20, "Levels", glyph::kList, Color::Hex(0x5AC8FA), Color::Hex(0x3A8DDE),
      &PauseDialog::OnChaptersButtonClick);
  nav("settings", -160, "Settings", glyph::kGear, Color::Hex(0x8E9AB5), Color::Hex(0x6B7794),
      &PauseDialog::OnSettingButtonClick);
  // The settings pill ends at -220 and the 120 high icons begin at -270, which leaves 50 between
  // the two groups.
  IconRow(d, s.panel, -330);
  d->userIDValue = PlayerId(s.panel, -500);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return s.root;
}

// The journey's move to another phone: a line, and a pill for each way.
void JourneyRows(SettingDialog* d, GameObject* panel, float y) {
  // All rows hang from y. With the settings dialog's -80 the heading is at -80 and the pills at
  // -185 and -325; the lower one ends at -383, clear of the player id at -480.
  TermLabel(panel, "journey", {0, y}, {640, 56}, "Your journey", 38, kMuted, true);
  eng::Handle<SettingDialog> self(d);
  PillLook look;
  // Enlarges the icons from 0.9 to 1.3 times the font size, so at 42 they are about 55 instead of
  // 38.
  look.iconScale = 1.3f;
  auto* move = PillButton(panel, "move", {0, y - 105}, {640, 116}, "Move to another phone", Color::Hex(0x5AC8FA),
                          Color::Hex(0x3A8DDE), glyph::kMobile, 42, look);
  move->onClick.AddListener([self] {
    if (self) self->OnMoveButtonClick();
  });
  auto* code = PillButton(panel, "have code", {0, y - 245}, {640, 116}, "I have a code", Color::Hex(0x8E7CF0),
                          Color::Hex(0x6F5BD6), glyph::kKey, 42, look);
  code->onClick.AddListener([self] {
    if (self) self->OnHaveCodeButtonClick();
  });
  SlideIn(move->gameObject(), true);
  SlideIn(code->gameObject(), false);
}

GameObject* MakeSettingDialog(GameObject* parent) {
  const Vec2 size{880, 1280};
  Shell s;
  auto* d = MakeShell<SettingDialog>(parent, "SettingDialog", size, 0, "Settings", s);
  Switches(d, s.panel, 370);
  IconRow(d, s.panel, 70);
  JourneyRows(d, s.panel, -80);
  d->userIDValue = PlayerId(s.panel, -480);
  eng::Handle<SettingDialog> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return s.root;
}

GameObject* MakeQuitDialog(GameObject* parent) {
  const Vec2 size{840, 620};
  Shell s;
  auto* d = MakeShell<QuitDialog>(parent, "QuitDialog", size, 0, "Quit", s);
  Text* message = TermLabel(s.panel, "message", {0, 90}, {size.x - 120, 160}, "Do you really want to quit?", 50,
                            pal::kInk, true);
  // Wrapping lets a long translation use the second line that the box of 160 leaves room for,
  // before the text has to shrink.
  message->wrap = true;
  // "YesButton" and "NoButton" are bound by the dialog itself on every show.
  Pop(PillButton(s.panel, "YesButton", At(-190, -150), {330, 124}, "Yes", pal::kRed, pal::kRedDeep)->gameObject(),
      0.12f);
  // No listener is added to either answer here. The names are what the dialog binds by, so
  // renaming a node means changing the dialog as well.
  Pop(PillButton(s.panel, "NoButton", At(190, -150), {330, 124}, "No", pal::kGreen, pal::kGreenDeep)->gameObject(),
      0.18f);
  eng::Handle<QuitDialog> self(d);
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseClicked();
  });
  return s.root;
}

// --- rewards -----------------------------------------------------------------------------------

namespace {

// A reward card: a glowing diamond with the amount, a line of text, claim and close.
template <class D>
GameObject* RewardDialog(GameObject* parent, const std::string& name, const std::string& title,
                         const std::string& message) {
  // Shared by both reward dialogs. D needs the fields MakeShell fills, an initCountText, and
  // methods for the claim and the close.
  const Vec2 size{840, 900};
  Shell s;
  D* d = MakeShell<D>(parent, name, size, 0, title, s);
  GameObject* prize = art::Node(s.panel, "prize", {0, 150}, {360, 360});
  Breathe(art::Circle(prize, "glow", {0, 0}, 360, Color(0.55f, 0.88f, 1, 0.35f)), 0.2f, 0.5f);
  Pop(prize, 0.15f);
  art::Circle(prize, "halo", {0, 0}, 250, Color(1, 1, 1, 0.9f));
  art::Glyph(prize, "diamond", {0, 16}, 150, art::icon::kDiamond, pal::kDiamond);
  Text* amount = art::Label(s.panel, "amount", {0, -70}, {500, 120}, "", 96, pal::kDiamond, true);
  d->initCountText = amount;
  // Localized by hand and not through TermLabel, because the amount uses the number font's term
  // instead of the main font. The text starts empty until a value is supplied.
  auto* loc = amount->gameObject()->AddComponent<eng::ui::LocalizedText>();
  loc->fontTerm = "font_number";
  loc->SetTerm("num");
  Text* text = TermLabel(s.panel, "message", {0, -175}, {size.x - 140, 110}, message, 40, kMuted);
  text->wrap = true;
  // The branch is compiled only for the lucky reward, so the other dialog does not need these
  // fields. Through them the lucky dialog can change its texts after it is built.
  if constexpr (std::is_same_v<D, LuckyRewardDialog>) {
    d->messageText = text;
    // Ribbon returns nothing, so the title is looked up by the node name given there. If that name
    // changed, titleText would quietly stay unset.
    if (GameObject* title = s.panel->Find("title")) d->titleText = title->GetComponent<Text>();
  }
  auto* claim = PillButton(s.panel, "claim", {0, -330}, {480, 128}, "Claim", pal::kGreen, pal::kGreenDeep);
  claim->gameObject()->AddComponent<BounceScaleAnim>();
  eng::Handle<D> self(d);
  claim->onClick.AddListener([self] {
    if (self) self->OnClaimButtonClick();
  });
  CloseButton(s, size)->onClick.AddListener([self] {
    if (self) self->OnCloseButtonClick();
  });
  return s.root;
}

}  // namespace

GameObject* MakeLoginRewardDialog(GameObject* parent) {
  return RewardDialog<LoginRewardDialog>(parent, "LoginRewardDialog", "Daily Reward",
                                         "Welcome back! Here is your daily gift.");
}

GameObject* MakeLuckyRewardDialog(GameObject* parent) {
  return RewardDialog<LuckyRewardDialog>(parent, "LuckyRewardDialog", "Lucky Reward", "You got free diamonds!");
}

std::vector<DialogRegistryPair> GameDialogTemplates() {
  // Maps each dialog type to the function that builds it. Nothing is built here; a new dialog of
  // this family needs an entry, or the registry will not learn of it.
  std::vector<DialogRegistryPair> all = {
      {DialogType::LevelClear, MakeLevelClearDialog}, {DialogType::ChapterClear, MakeChapterClearDialog},
      {DialogType::Pause, MakePauseDialog},           {DialogType::Setting, MakeSettingDialog},
      {DialogType::PromptQuit, MakeQuitDialog},       {DialogType::LoginRewardDialog, MakeLoginRewardDialog},
      {DialogType::LuckyRewardDialog, MakeLuckyRewardDialog},
  };
  // The temporary vector lives until its loop ends, and push_back copies each pair, so nothing in
  // the result refers back to it.
  for (auto& pair : RatingDialogTemplates()) all.push_back(pair);
  for (auto& pair : TransferDialogTemplates()) all.push_back(pair);
  return all;
}

void RegisterGameDialogs(DialogRegistry& registry) {
  // Into the scene's list (read when the registry wakes) and into its table at once (in case
  // it is awake already).
  for (auto& pair : GameDialogTemplates()) {
    // Repeats are not checked for, so each call with the same registry appends the whole family to
    // its list again. Call this once per registry, as BuildDialogStack does.
    registry.baseDialogs.push_back(pair);
    registry.Register(pair.dialogType, pair.dialog);
  }
}

}  // namespace wf::scenes
