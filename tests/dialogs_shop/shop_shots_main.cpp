// Screenshots of the shop in a real window (run it under xvfb-run): the shop opened from the
// play screen's "+" (at the top of its list and scrolled to the watch-ad row), the store's
// sandbox purchase sheet over it, and the success dialog after the purchase, in every language;
// the shop left open by the back key on the sheet, the success dialog of a purchase delivered at
// the start on the home screen, the local ad service's interstitial and video cards, in English
// and Arabic.
// Usage: shop_shots [OUT_DIR] [--headless] [--only NAME] [--lang CODE]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "content/languages.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/shop/payment_success_dialog.h"
#include "dialogs/shop/shop_dialog.h"
#include "engine/services/prefs.h"
#include "engine/services/store.h"
#include "engine/ui/events.h"
#include "monetisation/ads_manager.h"
#include "monetisation/payment_controller.h"
#include "content/currency.h"
#include "content/progress.h"
#include "play/layout_words.h"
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

template <class D>
bool Showing() {
  DialogController* dialogs = DialogController::Instance();
  return dialogs && dynamic_cast<D*>(dialogs->GetCurrentDialog());
}

// A purchase paid in a run killed before its payout (the store still holds its record), then
// the start up to the home screen.
void StartWithADeliveredPurchase(ScenePlayer&) {
  eng::Prefs::SetString(eng::Store::kPendingKey, R"([{"tx": "sandbox-1", "product": "wf_diamonds_20002"}])");
  LanguageUtils::SetShownLanguageDialog(1);
  scenes::LoadFirstScene();
  eng::Engine::RunUntil(
      [] {
        ScenesController* sc = ScenesController::Instance();
        eng::Scene* s = eng::SceneManager::GetActiveScene();
        return sc && !sc->IsSceneLoading && s && s->name() == SceneHelper::kHome;
      },
      kDt, 240);
  ScenePlayer::Seconds(1.0f);
}

void Bought(ScenePlayer& p) {
  OpenSheet(p);
  if (eng::GameObject* sheet = Named("PurchaseSheet"))
    if (eng::GameObject* buy = sheet->FindInChildren("buy")) p.Tap(buy);
  ScenePlayer::Seconds(1.6f);
}

// `toHome`: the game only prepared; the set-up starts it and waits for the home screen.
bool Shoot(const std::string& lang, const std::string& name, const std::function<void(ScenePlayer&)>& setup,
           const std::function<bool()>& ready = {}, bool toHome = false) {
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
            .file = args.out / (name + "_" + lang + ".png"),
            .playScreen = !toHome,
            .ready = ready};
  shot.setup = [&](ScenePlayer& p) {
    if (!toHome) ScenePlayer::Seconds(0.3f);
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
    // Out of diamonds: the hint opens the shop, which says why and offers the video first.
    ok &= Shoot(lang, "shop_out_of_diamonds", [](ScenePlayer& p) {
      ScenePlayer::Seconds(1.0f);  // a video is filled
      for (int i = 0; i < 20 && Game::GetEffectiveHintCost() == 0; ++i) Game::IncreaseFreeHintsUsed();
      CurrencyController::SetBalance(Game::GetEffectiveHintCost() - 1, true);
      p.Tap(LayoutWords::instance->part->parent());
      ScenePlayer::Seconds(1.0f);
    });
  }
  for (const char* lang : {"en", "ar"}) {
    // The back key on the sheet cancels it and leaves the shop open.
    ok &= Shoot(
        lang, "purchase_sheet_back",
        [](ScenePlayer& p) {
          OpenSheet(p);
          eng::ui::AppInput::FireBack();
          ScenePlayer::Seconds(0.5f);
        },
        [] { return Showing<ShopDialog>() && !eng::Store::OpenSheet() && !Named("PurchaseSheet"); });
    ok &= Shoot(lang, "purchase_delivered_at_start", StartWithADeliveredPurchase, Showing<PaymentSuccessDialog>, true);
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
