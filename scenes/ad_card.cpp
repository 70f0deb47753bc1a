#include "scenes/ad_card.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ads_status.h"
#include "engine/core/time.h"
#include "engine/services/ads.h"
#include "engine/ui/events.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/ui.h"
#include "scenes/art.h"

namespace wf::scenes {
namespace {

using eng::Color;
using eng::GameObject;


// Counts the card's seconds down and removes it at the end (real time: ads ignore the time
// scale). While it shows it takes the back key, which does nothing: the ad runs to its end, and
// the screen and the dialogs under it do not hear the key.
class AdCard : public eng::Component {
 public:
  double endsAt = 0;
  eng::ui::LocalizedText* countdown = nullptr;
  int shown = -1;
  void Awake() override { backTaker_ = eng::ui::AppInput::AddBackTaker([] {}); }
  void OnDestroy() override {
    if (backTaker_ >= 0) eng::ui::AppInput::Remove(backTaker_);
    backTaker_ = -1;
  }
  void Update() override {
    const double left = endsAt - eng::Time::unscaledTime();
    if (left <= 0) {
      eng::Destroy(gameObject());
      return;
    }
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds != shown && countdown) {
      shown = seconds;
      countdown->SetParameter("num", std::to_string(seconds));
    }
  }

 private:
  int backTaker_ = -1;
};

void ShowCard(eng::Handle<GameObject> rootHandle, const eng::AdShow& show) {
  GameObject* root = rootHandle.get();
  if (!root) return;
  GameObject* card = GameObject::Create("AdCard", root);
  auto* canvas = card->AddComponent<eng::ui::Canvas>();
  canvas->sortingLayerName = "Transition";
  canvas->sortingOrder = 300;  // above the curtain and every dialog
  GameObject* back = art::Fill(card, "backdrop");
  auto* dim = back->AddComponent<eng::ui::Image>();
  dim->color = Color::Hex(0x1B1F2E);
  dim->raycastTarget = true;  // the game under it takes no presses while the ad shows
  const bool video = show.kind == eng::AdKind::RewardedVideo;
  art::Shadow(card, "shadow", {0, 0}, {860, 900}, 48);
  art::Panel(card, "panel", {0, 0}, {860, 900}, Color::White(), 48);
  art::Panel(card, "tag", {0, 330}, {420, 96}, video ? art::palette::kGreen : art::palette::kAccent);
  art::Localize(art::Label(card, "kind", {0, 330}, {400, 90}, "", 44, Color::White(), true),
            video ? "Rewarded video" : "Advertisement");
  art::Circle(card, "mark", {0, 90}, 260, Color::Hex(0xEEF1F7));
  art::Glyph(card, "icon", {0, 90}, 120, video ? art::icon::kPlay : art::icon::kImage, art::palette::kInk);
  art::Localize(art::Label(card, "what", {0, -130}, {760, 120}, "", 40, art::palette::kInk), "A sample ad from the game's local ad service");
  auto* counter = card->AddComponent<AdCard>();
  counter->endsAt = eng::Time::unscaledTime() + show.seconds;
  counter->countdown = art::Localize(art::Label(card, "countdown", {0, -300}, {600, 80}, "", 40, Color::Hex(0x8A93A8)),
                                 "Closes in {[num]} s");
  counter->Update();
}

// The banner: a thin, clearly marked bar along the bottom of the screen, as high as the banner
// the ad service reports (the screens keep that height free, with a small gap above it). It
// shows while the ads controller reports a banner and hides when it reports none.
class BannerBar : public eng::Component {
 public:
  GameObject* bar = nullptr;
  float shownHeight = -1, shownForScreen = -1;
  void Update() override {
    const float reserved = AdsStatus::GetBannerHeight();
    const float height = reserved > 0 ? std::max(0.f, reserved - kGap) : 0.f;
    // Its anchors are a share of the screen's height: a window that turns needs another share.
    const float screenH = static_cast<float>(eng::ui::Screen::height());
    if (height == shownHeight && screenH == shownForScreen) return;
    shownHeight = height;
    shownForScreen = screenH;
    bar->SetActive(height > 0 && screenH > 0);
    if (!bar->activeSelf()) return;
    auto* rt = eng::ui::RectOf(bar);
    rt->SetAnchors({0, 0}, {1, height / screenH});
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
  }
  static constexpr float kGap = 8;
};

}  // namespace

void InstallBannerBar(GameObject* root) {
  GameObject* holder = GameObject::Create("BannerBar", root);
  auto* canvas = holder->AddComponent<eng::ui::Canvas>();
  canvas->sortingLayerName = "Transition";
  canvas->sortingOrder = 250;  // over the screens and dialogs, under the ad cards
  GameObject* bar = GameObject::Create("bar", holder);
  auto* back = bar->AddComponent<eng::ui::Image>();
  back->color = Color::Hex(0xE4E8F0);
  back->raycastTarget = true;  // a press on the banner does not reach the game under it
  GameObject* label = GameObject::Create("label", bar);
  {
    auto* rt = eng::ui::RectOf(label);
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({-24, 0});
    auto* t = label->AddComponent<eng::ui::Text>();
    t->fontSize = 30;
    t->minFontSize = 12;
    t->wrap = false;
    t->color = Color::Hex(0x8A93A8);
    t->raycastTarget = false;
    art::Localize(t, "Advertisement");
  }
  bar->SetActive(false);
  holder->AddComponent<BannerBar>()->bar = bar;
}

void InstallAdCardPresenter(GameObject* root) {
  eng::Handle<GameObject> handle(root);
  eng::Ads::SetPresenter([handle](const eng::AdShow& show) { ShowCard(handle, show); });
}

}  // namespace wf::scenes
