// The shop in the real play scene (headless), pressed with pointer events: opened from the
// diamond counter's "+" and from the hint button, the rows' sparkles, a pack bought through the
// store's sandbox sheet (paid once, the success dialog and its flight), purchases that fail or
// are cancelled (nothing paid, the busy overlay gone), and a purchase of a killed run delivered
// at the next start (its success dialog on the screen the player sees); the back key under an
// ad card. And the numbers of the shop's rows and of the success dialog's flight.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/currency.h"
#include "content/languages.h"
#include "core/reg.h"
#include "dialogs/game/frame_dialogs.h"
#include "dialogs/shop/payment_success_dialog.h"
#include "dialogs/shop/shop_dialog.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/services/prefs.h"
#include "engine/services/store.h"
#include "monetisation/ads_manager.h"
#include "monetisation/payment_controller.h"
#include "platform/report_helper.h"
#include "play/animate_text.h"
#include "tests/dialogs_game/dialog_scene.h"

namespace wf::scene_test {
namespace {

using eng::GameObject;

struct Heard {
  std::vector<std::string> texts;
  void On(AppEventOf<std::string>& e) { texts.push_back(e.data); }
};

// The rows' room, the scroll view's height, the success dialog's digits and the diamonds its
// flight shows for a pack.
TEST(ShopNumbers, TheRowsTheScrollAndTheSuccessFlight) {
  struct Flight {
    int diamond, extra, flies;
  } const flights[] = {{1200, 20, 7}, {5000, 0, 10}, {100, 0, 1}, {999, 10, 5}, {999, 30, 9}, {999, 50, 10}};
  for (const Flight& f : flights) {
    SkuInfo info;
    info.Diamond = f.diamond;
    info.Extra = f.extra;
    PaymentSuccessDialogParam param(f.diamond, PaymentController::GetAnimDiamandNum(info));
    EXPECT_EQ(param.AnimDiamondNum, f.flies) << f.diamond << " with " << f.extra;
  }

  EXPECT_EQ(ShopDialog::ContentHeight(4), 1170);
  EXPECT_EQ(ShopDialog::ScrollHeight(1080, 1920), 1100);
  EXPECT_EQ(ShopDialog::ScrollHeight(1536, 2048), 900);
  EXPECT_EQ(PaymentSuccessDialog::GlyphsOf(1200), (std::vector<int>{10, 1, 2, 0, 0}));
  EXPECT_EQ(PaymentSuccessDialog::GlyphXs(1200), (std::vector<float>{0, 50, 100, 150, 200}));
}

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

TEST_F(Shop, OpensFromThePlusAsThePlayShopAndFromTheHintSayingWhy) {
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
  // It says why it opened, and the free video comes first, above the packs.
  EXPECT_EQ(shop->currentSource, "hint");
  eng::GameObject* reason = shop->itemsContainer->Find("reason");
  ASSERT_NE(reason, nullptr);
  EXPECT_EQ(reason->Find("Text")->GetComponent<eng::ui::LocalizedText>()->term(), ShopDialog::kReasonTerm);
  ASSERT_NE(shop->watchAd, nullptr);
  auto top = [](eng::GameObject* go) { return eng::ui::RectOf(go)->ScreenRect().y; };
  EXPECT_LT(top(reason), top(shop->watchAd->gameObject()));
  EXPECT_LT(top(shop->watchAd->gameObject()), top(shop->goodsItems.front()->gameObject()));
  EXPECT_FLOAT_EQ(shop->contentTransform->sizeDelta().y,
                  ShopDialog::ContentHeight(static_cast<int>(shop->goodsItems.size())) + ShopDialog::kReasonHeight);
}

// The rows' sparkles start hidden, and then play only for rows near the middle of the screen:
// at the top of the list the first rows sparkle and the last does not; scrolled to the end, the
// other way round.
TEST_F(Shop, RowSparklesPlayOnlyForRowsNearTheMiddleOfTheScreen) {
  Tap(Named("plus"));
  ScenePlayer::Frames(2);
  auto* shop = CurrentAs<ShopDialog>();
  ASSERT_NE(shop, nullptr);
  ASSERT_GE(shop->goodsItems.size(), 5u);
  auto sparkles = [](ShopItem* item) {
    GameObject* holder = item->gameObject()->FindInChildren("sparkles");
    return holder ? holder->GetComponent<ShopParticleUtils>() : nullptr;
  };
  for (ShopItem* item : shop->goodsItems) {
    ShopParticleUtils* s = sparkles(item);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->particle, nullptr);
    EXPECT_FALSE(s->particle->activeSelf());
  }
  ScenePlayer::Seconds(0.7f);
  auto* scroll = shop->contentTransform->gameObject()->parent()->GetComponent<eng::ui::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  auto on = [&](std::size_t i) {
    ShopParticleUtils* s = sparkles(shop->goodsItems[i]);
    EXPECT_EQ(s->scrollArea(), scroll->gameObject());
    EXPECT_EQ(s->row(), shop->goodsItems[i]->gameObject());
    EXPECT_FLOAT_EQ(s->height, ShopDialog::ScrollHeight(540, 960) / 2);
    // Shown exactly while the row's centre is within `height` of the middle of the screen.
    const float middle = ScenePlayer::ScreenOf(eng::Vec3{0, 0, 0}).y;
    const eng::ui::Rect box = eng::ui::RectOf(s->row())->rect();
    const float y = ScenePlayer::ScreenOf(s->row()->transform().TransformPoint({0, box.center().y, 0})).y;
    EXPECT_EQ(s->particle->activeSelf(), std::abs(y - middle) <= s->height * eng::ui::Screen::scaleFactor()) << i;
    return s->particle->activeSelf() && s->particle->activeInHierarchy();
  };
  const std::size_t last = shop->goodsItems.size() - 1;
  EXPECT_TRUE(on(0));
  EXPECT_TRUE(on(1));
  EXPECT_FALSE(on(last));
  scroll->SetVerticalNormalizedPosition(0);
  ScenePlayer::Seconds(0.3f);
  EXPECT_FALSE(on(0));
  EXPECT_TRUE(on(last));
  for (std::size_t i = 0; i <= last; ++i) on(i);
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
    const char* sheetButton;  // nullptr: no sheet comes up; "back": the back key on the sheet
    void (*arrange)(const std::string& id);
  } const cases[] = {
      {"cancelled on the sheet", "cancel", [](const std::string&) {}},
      // The sheet is over the shop: the key cancels the sheet and leaves the shop open.
      {"the back key on the sheet", "back", [](const std::string&) {}},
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
      if (std::string(c.sheetButton) == "back")
        Back();
      else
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
  // With no sheet up the back key is the shop's again: it closes.
  Back();
  ScenePlayer::Seconds(0.5f);
  EXPECT_FALSE(Dialogs()->IsDialogShowing(DialogType::Shop));
}

// An ad card over the play screen with its pause dialog: the back key does nothing while the
// card shows (the dialog stays, the screen stays); once the card is gone the key closes the
// dialog again.
TEST_F(Shop, TheBackKeyDoesNothingWhileAnAdCardShows) {
  ScenePlayer::Seconds(1.0f);  // the local ad service has loaded an interstitial
  AdsManager* ads = AdsManager::Instance();
  ASSERT_TRUE(ads && ads->interstitial && ads->interstitial->IsLoaded());
  Dialogs()->ShowDialog(DialogType::Pause, DialogShow::DONT_SHOW_IF_OTHERS_SHOWING);
  ScenePlayer::Seconds(0.6f);
  ASSERT_TRUE(Dialogs()->IsDialogShowing(DialogType::Pause));
  ads->interstitial->Show();
  ScenePlayer::Seconds(0.5f);
  ASSERT_NE(Named("AdCard"), nullptr);
  for (int i = 0; i < 2; ++i) {
    Back();
    ScenePlayer::Seconds(0.5f);
  }
  EXPECT_NE(Named("AdCard"), nullptr);
  EXPECT_TRUE(Dialogs()->IsDialogShowing(DialogType::Pause));
  EXPECT_FALSE(ScenesController::Instance()->IsSceneLoading);
  EXPECT_NE(MainController::instance, nullptr);
  ASSERT_TRUE(eng::Engine::RunUntil([] { return Named("AdCard") == nullptr; }, kDt, 900));
  Back();
  ScenePlayer::Seconds(0.5f);
  EXPECT_FALSE(Dialogs()->IsDialogShowing(DialogType::Pause));
}

// A purchase paid in a run that was killed before its diamonds were credited: the store hands it
// over again once it has started, which may be while the first screen comes up or while the
// player is already changing screens. The diamonds are credited once, and the success dialog
// shows on the screen the player then looks at.
class StartUpPurchase : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir_ = TmpRoot() / ("startup_purchase_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir_);
    Reg::EventDispatcher().AddEventListener("paymentSuccessed", this, &StartUpPurchase::OnPaid);
  }
  void TearDown() override {
    Reg::EventDispatcher().RemoveEventListener("paymentSuccessed", this, &StartUpPurchase::OnPaid);
    world_.Stop();
    eng::Store::Reset();
    std::filesystem::remove_all(dataDir_);
  }
  void OnPaid(AppEventOf<std::string>&) {
    ScenesController* sc = ScenesController::Instance();
    paidDuringAChange_.push_back(sc && sc->IsSceneLoading);
  }

  static std::string ActiveScene() {
    eng::Scene* s = eng::SceneManager::GetActiveScene();
    return s ? s->name() : std::string();
  }
  static bool Settled(const char* scene) {
    ScenesController* sc = ScenesController::Instance();
    return sc && !sc->IsSceneLoading && ActiveScene() == scene;
  }
  // One start of the game up to its home screen; `pending` purchases are left in the store's
  // record first, as a killed run leaves them, and the store answers `initSeconds` after it
  // is asked to start (`initAt`: when that was).
  bool StartToHome(const std::vector<std::string>& pending, double initSeconds) {
    eng::Store::Reset();
    eng::StoreBehaviour b;
    b.initSeconds = initSeconds;
    eng::Store::SetBehaviour(b);
    PaymentController::ResetCatalogueForTests();
    paidDuringAChange_.clear();
    if (!world_.Prepare("en", dataDir_, false)) return false;
    LanguageUtils::SetShownLanguageDialog(1);
    if (!pending.empty()) {
      nlohmann::json records = nlohmann::json::array();
      for (std::size_t i = 0; i < pending.size(); ++i)
        records.push_back({{"tx", "sandbox-" + std::to_string(i + 1)}, {"product", pending[i]}});
      eng::Prefs::SetString(eng::Store::kPendingKey, records.dump());
    }
    scenes::LoadFirstScene();
    initAt_ = -1;
    const bool up = eng::Engine::RunUntil(
        [this] {
          if (initAt_ < 0 && PaymentController::Instance()) initAt_ = eng::Time::unscaledTime();
          return Settled(SceneHelper::kHome);
        },
        kDt, 240);
    EXPECT_TRUE(up) << "the home screen did not come up";
    return up;
  }
  static std::vector<PaymentSuccessDialog*> SuccessDialogs() {
    std::vector<PaymentSuccessDialog*> out;
    if (DialogController* d = DialogController::Instance())
      for (Dialog* dialog : d->LiveDialogs())
        if (auto* s = dynamic_cast<PaymentSuccessDialog*>(dialog)) out.push_back(s);
    return out;
  }

  SceneWorld world_;
  ScenePlayer player_{world_};
  std::filesystem::path dataDir_;
  double initAt_ = -1;
  std::vector<bool> paidDuringAChange_;
};

TEST_F(StartUpPurchase, IsCreditedOnceAndItsSuccessDialogShowsOnTheScreenThePlayerSees) {
  ASSERT_TRUE(StartToHome({}, 0));
  const std::vector<SkuInfo> packs = PaymentController::SkuInfos();
  ASSERT_GE(packs.size(), 2u);
  const std::vector<std::string> left = {packs[0].Pack, packs[1].Pack};
  const int paid = packs[0].Diamond + packs[1].Diamond;
  int balance = CurrencyController::GetBalance();
  world_.Stop();

  struct Case {
    const char* name;
    double initSeconds;
    bool toPlay;  // the player goes on to the play screen and the store answers during the change
    const char* shownOn;
  } const cases[] = {
      {"the store answers while the first screen comes up", 0, false, SceneHelper::kHome},
      {"the store answers on the home screen", 0.2, false, SceneHelper::kHome},
      {"the store answers while the player goes to the play screen", 3, true, SceneHelper::kMain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(StartToHome(left, c.initSeconds));
    if (c.toPlay) {
      // Just before the answer: the curtain is still closing when it comes.
      ASSERT_TRUE(eng::Engine::RunUntil(
          [&] { return eng::Time::unscaledTime() >= initAt_ + c.initSeconds - 0.1; }, kDt, 600));
      ASSERT_TRUE(eng::Store::PendingPurchases().size() == 2u && !eng::Store::Initialized());
      SceneHelper::GotoMainScene(true);
      ASSERT_TRUE(eng::Engine::RunUntil([] { return Settled(SceneHelper::kMain); }, kDt, 600));
      EXPECT_EQ(paidDuringAChange_, (std::vector<bool>{true, true}));
    }
    ScenePlayer::Seconds(1.5f);
    balance += paid;
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    EXPECT_TRUE(eng::Store::PendingPurchases().empty());
    EXPECT_EQ(ActiveScene(), c.shownOn);
    // Each purchase shows its dialog, the later over the earlier; each tap collects one.
    std::vector<PaymentSuccessDialog*> shown = SuccessDialogs();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->currentParam->Diamond, packs[0].Diamond);
    EXPECT_EQ(shown[1]->currentParam->Diamond, packs[1].Diamond);
    EXPECT_EQ(DialogController::Instance()->GetCurrentDialog(), shown[1]);
    for (int i = 0; i < 2; ++i) {
      auto* top = dynamic_cast<PaymentSuccessDialog*>(DialogController::Instance()->GetCurrentDialog());
      ASSERT_NE(top, nullptr);
      player_.Tap(top->succeedImage->gameObject());
      ScenePlayer::Seconds(3.0f);
    }
    EXPECT_TRUE(SuccessDialogs().empty());
    EXPECT_EQ(CurrencyController::GetBalance(), balance);
    world_.Stop();
  }

  // The next start has nothing more to credit or to show.
  ASSERT_TRUE(StartToHome({}, 0));
  ScenePlayer::Seconds(1.5f);
  EXPECT_EQ(CurrencyController::GetBalance(), balance);
  EXPECT_TRUE(SuccessDialogs().empty());
}

}  // namespace
}  // namespace wf::scene_test
