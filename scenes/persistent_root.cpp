/*
 * Builds in code the root that carries the app's services, the overlays those services use and the
 * splash scene. MakePersistentRoot creates the services first and then hands them builders and
 * callbacks: the curtain and loading panel go to ScenesController, the slatted transition to
 * TransController, and the dialog openers to the payment and ads controllers. These run later, so
 * the callbacks look up the current controllers when called instead of keeping pointers. Overlays
 * share the "Transition" sorting layer, where sortingOrder decides what covers what: loading panel
 * 50, curtain 100, toast 260. BuildSplashScene is a separate entry point with its own canvas.
 */
#include "scenes/persistent_root.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "content/progress.h"
#include "core/audio_manager.h"
#include "core/frame_timer.h"
#include "core/toast.h"
#include "core/ui_effects.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/help/help_dialog_params.h"
#include "dialogs/shop/payment_success_dialog.h"
#include "engine/core/scene.h"
#include "engine/render/text.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui_tweens.h"
#include "engine/ui/widgets.h"
#include "flow/game_manager_script.h"
#include "flow/loading_panel.h"
#include "flow/scenes_controller.h"
#include "flow/transitions.h"
#include "monetisation/ads_manager.h"
#include "monetisation/payment_controller.h"
#include "platform/config_controller.h"
#include "scenes/ad_card.h"
#include "scenes/art.h"
#include "scenes/play_bot.h"
#include "scenes/screen_opener.h"
#include "scenes/shop_dialogs.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::Vec2;
using eng::ui::Image;
using eng::ui::RectOf;
using eng::ui::Text;

namespace {

constexpr const char* kLeaf = "\xef\x81\xac";  // U+F06C

constexpr Color kLeafDark = Color::Hex(0x1E7A46);
constexpr Color kLeafMid = Color::Hex(0x2FA35C);
constexpr Color kLeafLight = Color::Hex(0x7FD37A);

// A service object below the root.
template <class T>
T* Service(GameObject* root, const std::string& name) {
  // Returns the component rather than its object, so that the caller can go on to wire its fields.
  return GameObject::Create(name, root)->template AddComponent<T>();
}

// One side of the curtain: a deep green panel whose inner edge is a column of leaves.
// pivotX 1: the panel lies left of its position (TopLeft); 0: right of it (TopRight).
GameObject* CurtainSide(GameObject* parent, const std::string& name, float pivotX, Vec2 canvas) {
  GameObject* side = GameObject::Create(name, parent);
  auto* rt = RectOf(side);
  rt->SetPivot({pivotX, 0.5f});
  // The spare 260 keeps the screen covered when the curtain is shut. On a canvas 1080 wide a side
  // is 800 wide; with its inner edge at the centre it still reaches 260 past the screen's border.
  // The extra 400 in height leaves 200 above and below.
  rt->SetSizeDelta({canvas.x / 2 + 260, canvas.y + 400});
  auto* panel = side->AddComponent<Image>();
  panel->color = kLeafMid;
  panel->gradient = true;
  panel->gradientColor = kLeafDark;
  panel->gradientDirection = eng::render::GradientDirection::Horizontal;
  // Mirrors the shading on the right side, so that both panels have the same green at their inner
  // edges.
  if (pivotX < 0.5f) std::swap(panel->color, panel->gradientColor);
  panel->raycastTarget = false;
  // Leaves along the inner edge, alternating in size and shade, and a few on the panel.
  const float edge = pivotX > 0.5f ? canvas.x / 4 + 130 : -(canvas.x / 4 + 130);
  // The inner edge lies half the panel's width from its centre, to the right on the left panel and
  // to the left on the right one. dir points from the panel towards the opening, so one set of
  // offsets serves both sides.
  const float dir = pivotX > 0.5f ? 1.f : -1.f;
  int k = 0;
  // Starts and ends beyond the canvas so that the column has no visible end. At a height of 1920 y
  // runs from -1110 to 990 in steps of 150, which makes 15 leaves.
  for (float y = -(canvas.y / 2 + 150); y <= canvas.y / 2 + 150; y += 150, ++k) {
    const bool big = k % 2 == 0;
    auto* leaf = art::Glyph(side, "leaf", {edge + dir * (big ? 10.f : -40.f), y}, big ? 230 : 170, kLeaf,
                            big ? kLeafMid : kLeafLight);
    // The tilt is mirrored by dir but the k % 3 part is not, so the two sides are not exact mirror
    // images. On the left the first three leaves stand at -35, 32 and -11 degrees, and the pattern
    // repeats after six.
    leaf->gameObject()->transform().localEulerAngles.z = dir * (big ? -35.f : 20.f) + static_cast<float>(k % 3) * 12;
  }
  for (int i = 0; i < 6; ++i) {
    // Minus dir goes back from the edge into the panel. With the edge at 400, the three columns
    // lie at 220, 60 and -100.
    const float x = edge - dir * (180.f + static_cast<float>(i % 3) * 160);
    // Spreads the six leaves evenly between 240 above the bottom and 240 below the top: at a
    // height of 1920 from -720 to 720, 288 apart.
    const float y = -canvas.y / 2 + 240 + static_cast<float>(i) * (canvas.y - 480) / 5;
    auto* leaf = art::Glyph(side, "leaf", {x, y}, 150, kLeaf, Color(1, 1, 1, 0.10f));
    // Gives a scattered look that is the same on every run: the angles are -45, 2, -41, 6, -37 and
    // 10.
    leaf->gameObject()->transform().localEulerAngles.z = static_cast<float>(i * 47 % 90) - 45;
  }
  return side;
}

// A fixed cluster of leaves in a bottom corner (it does not move with the curtain).
GameObject* CornerLeaves(GameObject* parent, const std::string& name, float sx, Vec2 canvas) {
  // sx is -1 for the left corner and 1 for the right. It flips the cluster's place, the leaves' x
  // offsets and their angles, so one table describes both corners: the first leaf is at -60 with
  // 30 degrees on the right, and at 60 with -30 on the left.
  GameObject* c = art::Node(parent, name, {sx * (canvas.x / 2 - 120), -canvas.y / 2 + 110}, {360, 260});
  const struct {
    Vec2 pos;
    float size, angle;
    Color color;
  } leaves[] = {{{-60, -20}, 210, 30, kLeafDark}, {{50, 10}, 190, -20, kLeafMid}, {{0, 70}, 150, 5, kLeafLight}};
  for (const auto& l : leaves) {
    auto* g = art::Glyph(c, "leaf", {sx * l.pos.x, l.pos.y}, l.size, kLeaf, l.color);
    g->gameObject()->transform().localEulerAngles.z = sx * l.angle;
  }
  return c;
}

}  // namespace

GameObject* MakeLeaves(GameObject* parent) {
  const Vec2 canvas = eng::ui::Screen::canvasSize();
  GameObject* root = art::Fill(parent, "Leaves");
  // Presses do not reach the screen while the curtain is up.
  auto* blocker = root->AddComponent<Image>();
  // Fully transparent: the image is there to catch presses, which the curtain panels themselves
  // let through.
  blocker->color = Color(1, 1, 1, 0);
  GameObject* left = CurtainSide(root, "TopLeft", 1, canvas);
  // The curtain is built open. The pivot is on the inner edge, so this puts that edge 20 outside
  // the screen's border; moving x to 0 would bring it to the centre.
  left->transform().localPosition = {-canvas.x / 2 - 20, 0, 0};
  GameObject* right = CurtainSide(root, "TopRight", 0, canvas);
  right->transform().localPosition = {canvas.x / 2 + 20, 0, 0};
  CornerLeaves(root, "BottomLeft", -1, canvas);
  CornerLeaves(root, "BottomRight", 1, canvas);
  return root;
}

GameObject* MakeLoadingPanel(GameObject* parent) {
  GameObject* root = GameObject::Create("LoadingPanel", parent);
  auto* canvas = root->AddComponent<eng::ui::Canvas>();
  canvas->sortingLayerName = "Transition";
  // Below the curtain's canvas, which has 100 in the same layer, so the leaves cover this panel
  // when both are up.
  canvas->sortingOrder = 50;
  GameObject* dim = art::Fill(root, "dim");
  dim->AddComponent<Image>()->color = Color(0.05f, 0.07f, 0.14f, 0.55f);  // takes every press
  GameObject* card = art::Panel(root, "card", {0, 40}, {620, 330}, Color(1, 1, 1, 0.96f), 48)->gameObject();
  card->AddComponent<PopAnim>()->delayTime = 0.1f;
  // A spinning ring above the letters.
  GameObject* spinner = art::Node(card, "spinner", {0, 70}, {90, 90});
  auto* ring = art::Circle(spinner, "ring", {0, 0}, 90, art::palette::kAccent);
  ring->outline = 12;
  // A dot in the card's colour laid over the ring's line. Without this break an even ring would
  // look still while it turns.
  art::Circle(spinner, "gap", {0, 38}, 26, Color(1, 1, 1, 0.96f));
  spinner->AddComponent<RotateAnimate>()->Run();
  auto* panel = root->AddComponent<LoadingPanel>();
  panel->frameTimer = root->AddComponent<FrameTimer>();
  panel->frameTimer->frameTime = 0.18f;
  const std::string word = "LOADING";
  for (std::size_t i = 0; i < word.size(); ++i) {
    // Centres the row on the card. For seven letters x runs from -198 to 198 in steps of 66, which
    // leaves 8 between tiles 58 wide.
    const float x = (static_cast<float>(i) - static_cast<float>(word.size() - 1) / 2) * 66;
    auto* tile = art::Panel(card, std::string("letter ") + word[i], {x, -40}, {58, 72}, art::palette::kAccent, 12);
    art::Label(tile->gameObject(), "char", {0, 2}, {58, 72}, std::string(1, word[i]), 44, Color::White(), true);
    // Pushed in reading order, so an index in letters is the letter's place in the word.
    panel->letters.push_back(tile->gameObject());
  }
  return root;
}

GameObject* MakeBlindTransition(GameObject* parent) {
  GameObject* root = GameObject::Create("BlindTransition", parent);
  root->AddComponent<eng::ui::Canvas>()->sortingLayerName = "Transition";
  GameObject* container = art::Fill(root, "container");
  auto* blind = root->AddComponent<BlindTransition>();
  blind->container = RectOf(container);
  blind->rotation = 12;
  // Makes one slat below the given parent and sets only its look; size and position are left to
  // the caller. It captures nothing, so it does not depend on the objects built here.
  blind->cellTemplate = [](GameObject* p) {
    GameObject* slat = GameObject::Create("slat", p);
    auto* img = slat->AddComponent<Image>();
    img->color = Color::Hex(0x5B8DEF);
    img->gradient = true;
    img->gradientColor = Color::Hex(0x3F5BD9);
    img->gradientDirection = eng::render::GradientDirection::Horizontal;
    // A soft edge line so that neighbouring slats read as slats.
    GameObject* edge = GameObject::Create("edge", slat);
    auto* ert = RectOf(edge);
    // Anchored along the slat's whole right side: the line follows the slat's height whatever it
    // is, and the right-hand pivot keeps its width of 10 inside the slat.
    ert->SetAnchors({1, 0}, {1, 1});
    ert->SetPivot({1, 0.5f});
    ert->SetSizeDelta({10, 0});
    auto* e = edge->AddComponent<Image>();
    e->color = Color(1, 1, 1, 0.18f);
    e->raycastTarget = false;
    return slat;
  };
  return root;
}

namespace {

// A settled screen with a dialog stack: not the splash screen, and no change of screen running
// (a dialog shown on the screen being left would go with it).
DialogController* DialogsOnASettledScreen() {
  // Returns null when no dialog should be opened now, and callers must check for it. An instance
  // that is already being destroyed counts as none; a missing ScenesController counts as no change
  // of screen.
  DialogController* dialogs = DialogController::Instance();
  if (!dialogs || dialogs->gameObject()->IsDestroying()) return nullptr;
  if (ScenesController* scenes = ScenesController::Instance(); scenes && scenes->IsSceneLoading) return nullptr;
  return dialogs;
}

// The purchases' and the ads' ways into the screens: the screen loader's busy overlay, and the
// dialogs that a purchase and a watched video open.
// Messages over everything (core/toast.h) show at the top of the screen for a few seconds.
void InstallToastPresenter(GameObject* root) {
  // The presenter is kept outside this function and may be called after the root is gone. The
  // handle then yields null and the message is dropped.
  eng::Handle<GameObject> handle(root);
  Toast::presenter() = [handle](const std::string& term, const eng::LocalizationParams& params) {
    GameObject* parent = handle.get();
    if (!parent) return;
    // One toast at a time: a new message replaces the old one at once instead of waiting for its
    // fade.
    if (GameObject* old = parent->Find("Toast")) eng::Destroy(old);
    GameObject* card = GameObject::Create("Toast", parent);
    auto* canvas = card->AddComponent<eng::ui::Canvas>();
    canvas->sortingLayerName = "Transition";
    canvas->sortingOrder = 260;  // over the dialogs, the curtain and the sheet
    auto* group = card->AddComponent<eng::ui::CanvasGroup>();
    // Presses go through the message to whatever lies under it.
    group->blocksRaycasts = false;
    GameObject* safe = art::Fill(card, "safe");
    safe->AddComponent<eng::ui::SafeArea>();
    GameObject* pill = GameObject::Create("pill", safe);
    {
      auto* rt = RectOf(pill);
      // Hangs from the middle of the safe area's top edge, 200 below it, so a notch does not cover
      // it.
      rt->SetAnchors({0.5f, 1}, {0.5f, 1});
      rt->SetPivot({0.5f, 1});
      rt->SetSizeDelta({960, 190});
      rt->SetAnchoredPosition({0, -200});
    }
    art::Panel(pill, "bg", {0, 0}, {960, 190}, Color(0.08f, 0.1f, 0.18f, 0.94f), 48)->raycastTarget = false;
    Text* text = art::Label(pill, "Text", {0, 2}, {880, 166}, "", 44, Color::White());
    text->wrap = true;
    text->minFontSize = 24;
    art::Localize(text, "", "main_font")->SetParameters(params);
    // Set after the parameters, so that they are already in place when the term arrives.
    text->GetComponent<eng::ui::LocalizedText>()->SetTerm(term);
    eng::Handle<GameObject> h(card);
    auto seq = eng::tween::Sequence::Create();
    seq->AppendInterval(3.f);
    seq->Append(eng::ui::tweens::Fade(group, 0, 0.6f));
    seq->OnComplete([h] {
      if (GameObject* g = h.get()) eng::Destroy(g);
    });
    // Ties the sequence to the card. If a newer toast destroys this one early, the fade must not
    // go on with a CanvasGroup that no longer exists.
    seq->SetLink(eng::ObjectHandle(card));
  };
}

void LinkMonetisation(PaymentController& payment, AdsManager& ads) {
  payment.screens.showBusy = [](bool shown) {
    ScenesController* scenes = ScenesController::Instance();
    if (!scenes) return;
    if (shown)
      scenes->ShowLoadingPanel();
    else
      scenes->HideLoadingPanel();
  };
  // The result tells the caller whether the dialog was opened: false means there was no settled
  // screen and nothing was shown.
  payment.screens.showSuccess = [](int diamonds, int flyingDiamonds) {
    DialogController* dialogs = DialogsOnASettledScreen();
    if (!dialogs) return false;
    dialogs->ShowDialog(DialogType::PaymentSuccessDialog, DialogShow::OVER_CURRRENT,
                        std::make_shared<PaymentSuccessDialogParam>(diamonds, flyingDiamonds));
    return true;
  };
  // The reward amount is read when the video has been watched, not when this callback is
  // installed.
  ads.onVideoRewarded = [] {
    if (DialogController* dialogs = DialogController::Instance())
      dialogs->ShowDialog(DialogType::FreeHintCollectDialog, DialogShow::REPLACE_CURRENT,
                          std::make_shared<FreeHintCollectDialogParam>(Game::GetVideoReward()));
  };
}

}  // namespace

GameObject* MakePersistentRoot(GameObject* parent) {
  GameObject* root = GameObject::Create("PersistentRoot", parent);
  root->AddComponent<GameManagerScript>();
  // Services that answer the start-up broadcast, one line each.
  Service<ConfigController>(root, "ConfigController");
  Service<VideoRewardUtil>(root, "VideoRewardUtil");
  auto* payment = Service<PaymentController>(root, "PaymentController");

  Service<AudioManager>(root, "Audio");
  auto* ads = Service<AdsManager>(root, "AdsManager");
  // Needs both services, so it comes after their creation. It only stores callbacks; none of them
  // runs here.
  LinkMonetisation(*payment, *ads);
  InstallAdCardPresenter(root);
  InstallBannerBar(root);
  InstallPurchaseSheetPresenter(root);
  InstallToastPresenter(root);

  GameObject* leavesCanvas = GameObject::Create("LeavesCanvas", root);
  auto* lc = leavesCanvas->AddComponent<eng::ui::Canvas>();
  lc->sortingLayerName = "Transition";
  lc->sortingOrder = 100;
  auto* scenes = Service<ScenesController>(root, "ScenesController");
  // The builders are stored, not called, so no curtain or loading panel exists until the
  // controller makes one.
  scenes->leavesTemplate = MakeLeaves;
  scenes->loadingTemplate = MakeLoadingPanel;
  scenes->leavesCanvas = leavesCanvas;

  auto* trans = Service<TransController>(root, "TransController");
  // Pairs a transition type with its builder; a further transition needs its own entry here.
  trans->transitions.push_back({TransitionType::Blind, MakeBlindTransition});

  AddDemoPlayerIfWanted(root);
  AddScreenOpenerIfWanted(root);
  return root;
}

GameObject* MakeSplashLook(GameObject* parent) {
  GameObject* root = art::Fill(parent, "splash");
  auto* bg = root->AddComponent<Image>();
  bg->color = Color::Hex(0x8EC5FC);
  bg->gradient = true;
  bg->gradientColor = Color::Hex(0xE0C3FC);
  // The name on a white card with the wheel's orange ring, and a leaf.
  GameObject* logo = art::Node(root, "logo", {0, 180}, {760, 760});
  art::Circle(logo, "halo", {0, 0}, 640, Color(1, 1, 1, 0.35f));
  // A slow wheel of sparkles behind the ring.
  GameObject* sparkles = art::Node(logo, "sparkles", {0, 0}, {700, 700});
  for (int i = 0; i < 8; ++i) {
    // Steps of 45 degrees on a circle of radius 300, large and small sparkles in turn. The second
    // one is at about (212, 212) with size 34.
    const float a = static_cast<float>(i) * 3.14159265f / 4;
    art::Glyph(sparkles, "sparkle", {300 * std::cos(a), 300 * std::sin(a)}, i % 2 ? 34 : 48, art::icon::kStar,
               Color(1, 1, 1, 0.8f));
  }
  // Turns the parent of the sparkles only; the ring, the disc and the letters hang on the logo and
  // stay upright.
  sparkles->AddComponent<Rotate>()->speed = -20;
  auto* ring = art::Circle(logo, "ring", {0, 0}, 460, art::palette::kAccent);
  ring->outline = 26;
  art::Circle(logo, "disc", {0, 0}, 400, Color(1, 1, 1, 0.95f));
  const char* letters[] = {"W", "O", "R", "D"};
  for (int i = 0; i < 4; ++i) {
    // Begins at the top and goes clockwise by 90 degrees: W at the top, O right, R at the bottom,
    // D left. At radius 130 a tile reaches out to 190, just inside the disc's radius of 200, and
    // leaves the middle free for the leaf.
    const float a = 3.14159265f / 2 - static_cast<float>(i) * 3.14159265f / 2;
    auto* tile = art::Circle(logo, std::string("letter ") + letters[i], {130 * std::cos(a), 130 * std::sin(a)}, 120,
                             art::palette::kAccent);
    tile->gradient = true;
    tile->gradientColor = art::palette::kAccentDeep;
    art::Label(tile->gameObject(), "char", {0, 3}, {120, 120}, letters[i], 70, Color::White(), true);
  }
  // The leaf points the way the language reads.
  art::Glyph(logo, "leaf", {0, 0}, 90, kLeaf, kLeafMid)->gameObject()->AddComponent<XScaler>();
  auto* name = art::Label(root, "name", {0, -330}, {1000, 170}, "Wordfarer", 136, Color::White(), true);
  name->font = eng::render::kDefaultFont;
  // The name swells softly once, on a curve.
  auto* swell = name->gameObject()->AddComponent<ScaleAnimate2D>();
  swell->animationCurve = [](float t) {
    // Half a sine wave between 0.3 and 0.9, highest at t = 0.6 with a scale of 1.06. It is zero at
    // both ends, so the scale joins the resting 1 without a jump.
    return t > 0.3f && t < 0.9f ? 1 + 0.06f * std::sin((t - 0.3f) / 0.6f * 3.14159265f) : 1.f;
  };
  swell->Run();
  // The seven languages of the journey, each in its own script.
  auto* tagline = art::Label(root, "languages", {0, -450}, {1040, 80},
                             "English \xc2\xb7 Espa\xc3\xb1ol \xc2\xb7 T\xc3\xbcrk\xc3\xa7" "e \xc2\xb7 "
                             "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9 \xc2\xb7 "
                             "Portugu\xc3\xaas \xc2\xb7 "
                             "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9 \xc2\xb7 "
                             "\xd9\x81\xd8\xa7\xd8\xb1\xd8\xb3\xdb\x8c",
                             40, Color(1, 1, 1, 0.92f));
  tagline->minFontSize = 20;
  // Keeps the languages on a single line, with 20 as the smallest font size.
  tagline->wrap = false;
  tagline->gameObject()->AddComponent<fixer>()->t = tagline;
  return root;
}

void BuildSplashScene() {
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<eng::ui::Canvas>();
  MakeSplashLook(canvasGo);
  // The busy indicator: three dots that breathe.
  GameObject* busy = art::Node(canvasGo, "activity", {0, -720}, {300, 80});
  for (int i = 0; i < 3; ++i) {
    auto* dot = art::Circle(busy, "dot", {static_cast<float>(i - 1) * 70, 0}, 40, Color(1, 1, 1, 0.9f));
    auto* breathe = dot->gameObject()->AddComponent<ImageAlphaAnimate>();
    breathe->minAlpha = 0.25f;
    breathe->speed = 2.5f;
    // Replaces the 0.9 given above. The dots start at 0.25, 0.55 and 0.85, none below minAlpha,
    // and this is set before Run so that they begin out of step.
    dot->color.a = 0.25f + 0.3f * static_cast<float>(i);  // one after the other
    breathe->Run();
  }
  GameObject* controller = GameObject::Create("SpalshController", canvasGo);
  controller->AddComponent<SpalshController>()->activityIndicator = busy;
  // Created without a parent, so it is a root object of its own and not part of the splash canvas.
  GameObject* keeper = GameObject::Create("DonotDestroyOnLoad");
  keeper->AddComponent<DonotDestroyOnLoad>();
}

}  // namespace wf::scenes
