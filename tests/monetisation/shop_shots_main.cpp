// Screenshots of the shop in a real window (run it under xvfb-run): the shop opened from the
// play screen's "+" (at the top of its list and scrolled to the watch-ad row), the store's
// sandbox purchase sheet over it, and the success dialog after the purchase, in every language;
// the local ad service's interstitial and video cards in English and Arabic.
// Usage: shop_shots [OUT_DIR] [--headless] [--only NAME] [--lang CODE]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/dialog_controller.h"
#include "engine/services/store.h"
#include "monetisation/ads_manager.h"
#include "monetisation/payment_controller.h"
#include "monetisation/shop_dialog.h"
#include "tests/play_scene/shot_program.h"

namespace fs = std::filesystem;
using namespace wf;
using namespace wf::scene_test;

namespace {

ShotArgs args;
std::string onlyLang;

eng::GameObject* Named(const std::string& name) {
  for (eng::GameObject* root : eng::SceneManager::AllRoots())
    if (eng::GameObject* g = root->FindInChildren(name); g && !g->IsDestroying()) return g;
  return nullptr;
}

ShopDialog* OpenShop(ScenePlayer& p) {
  p.Tap(Named("plus"));
  ScenePlayer::Seconds(1.0f);
  return dynamic_cast<ShopDialog*>(DialogController::Instance()->GetCurrentDialog());
}

// The second pack (with a bonus) tapped: the sheet comes up.
void OpenSheet(ScenePlayer& p) {
  ShopDialog* shop = OpenShop(p);
  if (!shop || shop->goodsItems.size() < 2) return;
  p.Tap(shop->goodsItems[1]->toggleButton->gameObject());
  ScenePlayer::Seconds(0.3f);
}

void Bought(ScenePlayer& p) {
  OpenSheet(p);
  if (eng::GameObject* sheet = Named("PurchaseSheet"))
    if (eng::GameObject* buy = sheet->FindInChildren("buy")) p.Tap(buy);
  ScenePlayer::Seconds(1.6f);
}

bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup) {
  if (!args.Wanted(name)) return true;
  if (!onlyLang.empty() && onlyLang != lang) return true;
  eng::Store::Reset();
  eng::StoreBehaviour b;
  b.initSeconds = 0.1;
  b.purchaseSeconds = 0.5;
  eng::Store::SetBehaviour(b);
  PaymentController::ResetCatalogueForTests();
  Shot shot{.lang = lang,
            .data = TmpRoot() / ("shop_shots_" + name + "_" + lang),
            .file = args.out / (name + "_" + lang + ".png")};
  shot.setup = [&](ScenePlayer& p) {
    ScenePlayer::Seconds(0.3f);
    setup(p);
  };
  const bool ok = TakeShot(args, shot);
  eng::Store::Reset();
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  args = ParseShotArgs(argc, argv, {}, {{"--lang", &onlyLang}});
  bool ok = true;
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    ok &= Shoot(lang, "shop", [](ScenePlayer& p) { OpenShop(p); });
    ok &= Shoot(lang, "shop_bottom", [](ScenePlayer& p) {
      ScenePlayer::Seconds(1.0f);  // a video is filled: the watch-ad button is on
      ShopDialog* shop = OpenShop(p);
      if (!shop) return;
      if (auto* scroll = shop->contentTransform->gameObject()->parent()->GetComponent<eng::ui::ScrollRect>())
        scroll->SetVerticalNormalizedPosition(0);
      ScenePlayer::Seconds(0.3f);
    });
    ok &= Shoot(lang, "purchase_sheet", OpenSheet);
    ok &= Shoot(lang, "purchase_success", Bought);
  }
  // The local ad service's cards: an interstitial and a rewarded video, a second into them.
  for (const char* lang : {"en", "ar"}) {
    ok &= Shoot(lang, "interstitial_card", [](ScenePlayer&) {
      ScenePlayer::Seconds(1.0f);  // loaded
      if (AdsManager* ads = AdsManager::Instance(); ads && ads->interstitial) ads->interstitial->Show();
      ScenePlayer::Seconds(1.0f);
    });
    ok &= Shoot(lang, "video_card", [](ScenePlayer&) {
      ScenePlayer::Seconds(1.0f);
      if (AdsManager* ads = AdsManager::Instance()) ads->ShowVideo();
      ScenePlayer::Seconds(1.0f);
    });
  }
  return ok ? 0 : 1;
}
