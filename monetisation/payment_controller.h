#pragma once
// Diamond packs for real money: the shop's catalogue (from the settings key "shop") and the
// purchase flow through the store service (engine/services/store.h).
//
// PaymentController lives on the persistent root. On the start-up broadcast it registers every
// pack of the catalogue as a consumable and initialises the store. A tapped pack goes
// GotoPayment -> the busy overlay -> the store's sheet -> ProcessPurchase (the diamonds, the
// analytics profile, "paymentSuccessed" and the success dialog) or PaymentFailure ("paymentFailed").
// The store clears its record of a purchase in the same preference step that credits the
// diamonds, so a purchase is paid exactly once even when the game is killed in between.
//
// The busy overlay and the success dialog belong to the screens: `screens` hands them in (the
// persistent root's builder sets it). The success dialog needs a screen with a dialog stack. A
// purchase the store hands over while there is none, or while the screens change (a purchase
// of a killed run, delivered at the next start), is credited at once; its dialog waits in
// memory and shows, in order, as soon as a screen has settled.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/component_singleton.h"
#include "engine/core/game_object.h"
#include "engine/json/json.h"
#include "engine/services/store.h"

namespace wf {

// One pack of the catalogue.
struct SkuInfo {
  std::string Pack;  // the store's product id: the settings' "pack" followed by "2"
  std::string Price;  // as shown, and counted for the analytics profile
  int Diamond = 0;
  int Extra = 0;  // bonus percentage shown on the row; 0 or less: none
  bool IsSpecial = false;  // not listed in the shop

  static SkuInfo CreateWithJSON(const nlohmann::json& node);
  bool IsPackEqualTo(const std::string& sku) const { return Pack == sku; }
};

class PaymentController : public ComponentSingleton<PaymentController>,
                          public eng::IInitReceiver,
                          public eng::StoreListener {
 public:
  // The catalogue, read from the settings key "shop" on first use and kept for the run.
  static const std::vector<SkuInfo>& SkuInfos();
  // The packs of a "shop" value (its "config" array), in order; whatever cannot be read ends
  // the list there.
  static std::vector<SkuInfo> ReadCatalogue(const std::optional<nlohmann::json>& shop);
  static void ResetCatalogueForTests();
  // The pack with that id, or nullptr.
  static const SkuInfo* FindSku(const std::string& sku);

  // What the purchase flow asks of the screens. Unset: no overlay, and the success dialogs wait.
  struct Screens {
    // The screen loader's busy overlay, shown while the store's sheet is up.
    std::function<void(bool shown)> showBusy;
    // Shows the success dialog of a credited purchase of `diamonds`, with `flyingDiamonds` in
    // its flight; false when no settled screen with a dialog stack can show it now.
    std::function<bool(int diamonds, int flyingDiamonds)> showSuccess;
  };
  Screens screens;

  std::optional<std::string> sku;
  std::optional<std::string> source;

  void OnInit() override;
  void OnDestroy() override;
  void Update() override;

  bool IsInitialized() const;
  void GotoPayment(const std::string& sku, const std::optional<std::string>& source = std::nullopt);
  void BuyProductID(const std::string& productId);
  void PaymentFailure(const std::string& msg);
  void ChangeDiamond(int value);
  static int GetAnimDiamandNum(const SkuInfo& skuInfo);

  // The store's answers.
  void OnInitialized() override;
  void OnInitializeFailed(eng::InitializationFailureReason reason) override;
  eng::PurchaseProcessingResult ProcessPurchase(const eng::Product& product) override;
  void OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) override;

 private:
  struct Success {
    int diamonds = 0;
    int flyingDiamonds = 0;
  };
  void ShowLoading(bool show);
  void ShowSuccess(Success success);
  void ShowWaitingSuccess();
  bool initialized_ = false;
  // Success dialogs of credited purchases still waiting for a screen that can show them.
  std::vector<Success> waitingSuccess_;
};

}  // namespace wf
