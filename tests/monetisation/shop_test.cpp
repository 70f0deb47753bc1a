// The shop in the real play scene (headless), pressed with pointer events: opened from the
// diamond counter's "+" and from the hint button, a pack bought through the store's sandbox
// sheet (paid once, the success dialog and its flight), and purchases that fail or are
// cancelled (nothing paid, the busy overlay gone).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/currency.h"
#include "core/reg.h"
#include "dialogs/game/frame_dialogs.h"
#include "engine/services/store.h"
#include "monetisation/ads_manager.h"
#include "monetisation/payment_controller.h"
#include "monetisation/payment_success_dialog.h"
#include "monetisation/shop_dialog.h"
#include "play/animate_text.h"
#include "platform/report_helper.h"
#include "tests/game_dialogs/dialog_scene.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;

struct Heard {
  std::vector<std::string> texts;
  void On(AppEventOf<std::string>& e) { texts.push_back(e.data); }
};

class Shop : public DialogScene {
 protected:
  void SetUp() override {
    eng::Store::Reset();
    eng::StoreBehaviour b;
    b.initSeconds = 0.1;
    b.purchaseSeconds = 0.5;
    eng::Store::SetBehaviour(b);
    PaymentController::ResetCatalogueForTests();
    DialogScene::SetUp();
    ScenePlayer::Seconds(0.3f);
    Reg::EventDispatcher().AddEventListener("paymentSuccessed", &paid_, &Heard::On);
    Reg::EventDispatcher().AddEventListener("paymentFailed", &failed_, &Heard::On);
  }
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener("paymentSuccessed", &paid_, &Heard::On);
    Reg::EventDispatcher().RemoveEventListener("paymentFailed", &failed_, &Heard::On);
    DialogScene::TearDown();
    eng::Store::Reset();
  }

  static GameObject* Named(const std::string& name) {
    for (GameObject* root : eng::SceneManager::AllRoots())
      if (GameObject* g = root->FindInChildren(name); g && !g->IsDestroying()) return g;
    return nullptr;
  }
  // A button of the store's sheet ("buy" or "cancel").
  static GameObject* SheetButton(const std::string& name) {
    GameObject* sheet = Named("PurchaseSheet");
    return sheet ? sheet->FindInChildren(name) : nullptr;
  }
  ShopDialog* OpenShopWithPlus() {
    Tap(Named("plus"));
    ScenePlayer::Seconds(0.7f);
    return CurrentAs<ShopDialog>();
  }
  static bool Busy() { return ScenesController::Instance()->IsLoading(); }

  Heard paid_, failed_;
};

TEST_F(Shop, OpensFromThePlusAndFromTheHintButtonAsThePlayShop) {
  ASSERT_TRUE(PaymentController::Instance()->IsInitialized());
  ScenePlayer::Seconds(1.0f);  // the local ad service fills a video
  ShopDialog* shop = OpenShopWithPlus();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentSource, "play");
  int listed = 0;
  for (const SkuInfo& s : PaymentController::SkuInfos()) listed += s.IsSpecial ? 0 : 1;
  ASSERT_GT(listed, 0);
  EXPECT_EQ(static_cast<int>(shop->goodsItems.size()), listed);
  ASSERT_NE(shop->watchAd, nullptr);
  // The first row shows the first pack as its price, its diamonds and its bonus.
  const SkuInfo& first = PaymentController::SkuInfos().front();
  EXPECT_EQ(shop->goodsItems[0]->priceText->gameObject()->GetComponent<eng::ui::Text>()->text, "$" + first.Price);
  EXPECT_EQ(shop->goodsItems[0]->diamondText->gameObject()->GetComponent<eng::ui::Text>()->text,
            std::to_string(first.Diamond));
  EXPECT_EQ(shop->goodsItems[0]->extraGroup->activeSelf(), first.Extra > 0);
  // The copy of the top bar keeps the counter only.
  EXPECT_FALSE(shop->topParent->Find("Top/CoinGroup/AddImage")->activeSelf());
  // A video is ready (the local ad service has filled one): the watch-ad row is on, and its
  // first use explains the offer in place of the shop.
  ASSERT_TRUE(AdsManager::Instance()->IsVideoReady());
  EXPECT_TRUE(shop->watchAd->IsOn());
  shop->watchAd->OnClick();
  ScenePlayer::Seconds(0.7f);
  EXPECT_TRUE(Dialogs()->IsDialogShowing(DialogType::FreeHintDialog));
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u);
  Back();
  ScenePlayer::Seconds(0.3f);
  EXPECT_FALSE(Dialogs()->IsDialogShowing());

  // Not over another dialog.
  Dialogs()->ShowDialog(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ScenePlayer::Seconds(0.6f);
  MainController::instance->OnCoinsClicked();
  ScenePlayer::Frames(2);
  EXPECT_TRUE(Dialogs()->IsDialogShowing(DialogType::Pause));
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 1u);
  Back();
  ScenePlayer::Seconds(0.3f);

  // The hint button with too few diamonds.
  for (int i = 0; i < 20 && Game::GetEffectiveHintCost() == 0; ++i) Game::IncreaseFreeHintsUsed();
  ASSERT_GT(Game::GetEffectiveHintCost(), 0);
  CurrencyController::SetBalance(Game::GetEffectiveHintCost() - 1, true);
  Tap(LayoutWords::instance->part->parent());
  ScenePlayer::Seconds(0.7f);
  shop = CurrentAs<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->currentSource, "play");
}

TEST_F(Shop, APurchaseCompletedPaysOnceAndShowsTheSuccessDialog) {
  ShopDialog* shop = OpenShopWithPlus();
  ASSERT_NE(shop, nullptr);
  const SkuInfo pack = shop->goodsItems[0]->skuInfo;
  const int before = CurrencyController::GetBalance();
  const int purchasesBefore = ReportHelper::Strategy.purchase_count;

  Tap(shop->goodsItems[0]->toggleButton);
  EXPECT_TRUE(Busy());
  ASSERT_TRUE(eng::Store::OpenSheet().has_value());
  EXPECT_EQ(eng::Store::OpenSheet()->productId, pack.Pack);
  ScenePlayer::Frames(2);
  Tap(SheetButton("buy"));
  ScenePlayer::Seconds(0.3f);
  EXPECT_EQ(CurrencyController::GetBalance(), before);  // not before the store says so
  ScenePlayer::Seconds(0.5f);

  EXPECT_EQ(CurrencyController::GetBalance(), before + pack.Diamond);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(Named("PurchaseSheet"), nullptr);
  EXPECT_EQ(paid_.texts, std::vector<std::string>{pack.Pack});
  EXPECT_TRUE(failed_.texts.empty());
  EXPECT_EQ(ReportHelper::Strategy.purchase_count, purchasesBefore + 1);
  EXPECT_TRUE(eng::Store::PendingPurchases().empty());
  auto* success = CurrentAs<PaymentSuccessDialog>();
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->currentParam->Diamond, pack.Diamond);
  EXPECT_EQ(Dialogs()->LiveDialogs().size(), 2u);  // over the shop
  ScenePlayer::Seconds(1.0f);
  EXPECT_EQ(success->newNumObj->children().size(), PaymentSuccessDialog::GlyphsOf(pack.Diamond).size());

  // A tap: the diamonds fly to the counter, the dialog closes, the shop is current again.
  Tap(success->succeedImage->gameObject());
  EXPECT_FALSE(success->succeedImage->gameObject()->activeSelf());
  ScenePlayer::Seconds(2.0f);
  EXPECT_EQ(CurrentAs<ShopDialog>(), shop);
  EXPECT_EQ(shop->coinGroup->amount, before + pack.Diamond);
  ScenePlayer::Seconds(1.0f);
  EXPECT_EQ(CurrencyController::GetBalance(), before + pack.Diamond);
  EXPECT_EQ(paid_.texts.size(), 1u);
}

TEST_F(Shop, AFailedOrCancelledPurchasePaysNothingAndHidesTheBusyOverlay) {
  ShopDialog* shop = OpenShopWithPlus();
  ASSERT_NE(shop, nullptr);
  const int before = CurrencyController::GetBalance();
  const std::string id = shop->goodsItems[0]->skuInfo.Pack;
  struct Case {
    const char* name;
    const char* sheetButton;  // nullptr: no sheet comes up
    void (*arrange)(const std::string& id);
  } const cases[] = {
      {"cancelled on the sheet", "cancel", [](const std::string&) {}},
      {"declined after the sheet", "buy",
       [](const std::string&) {
         eng::StoreBehaviour b = eng::Store::Behaviour();
         b.purchaseFails = true;
         eng::Store::SetBehaviour(b);
       }},
      {"a pack the store does not sell", nullptr,
       [](const std::string& pack) {
         eng::StoreBehaviour b = eng::Store::Behaviour();
         b.purchaseFails = false;
         b.unavailableProducts = {pack};
         eng::Store::SetBehaviour(b);
       }},
      {"the store not initialised", nullptr, [](const std::string&) { eng::Store::Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange(id);
    const std::size_t failures = failed_.texts.size();
    Tap(shop->goodsItems[0]->toggleButton);
    if (c.sheetButton) {
      EXPECT_TRUE(Busy());
      ScenePlayer::Frames(2);
      Tap(SheetButton(c.sheetButton));
    }
    ScenePlayer::Seconds(0.8f);
    EXPECT_FALSE(Busy());
    EXPECT_EQ(Named("PurchaseSheet"), nullptr);
    EXPECT_EQ(failed_.texts.size(), failures + 1);
    EXPECT_EQ(CurrencyController::GetBalance(), before);
    EXPECT_EQ(CurrentAs<ShopDialog>(), shop);
    EXPECT_FALSE(PaymentController::Instance()->sku.has_value());
  }
  EXPECT_TRUE(paid_.texts.empty());
}

}  // namespace
}  // namespace wf::scene_test
