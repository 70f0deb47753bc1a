/*
 * Reads the shop's packs, offers them to the store and turns the store's answers into diamonds,
 * events and dialogs. OnInit() registers the catalogue, GotoPayment() starts a purchase, and the
 * store answers through ProcessPurchase() or OnPurchaseFailed(); either way the busy overlay is
 * hidden and `sku` is cleared. The catalogue is one list shared by the whole process, read on
 * first use. Success dialogs go through a queue that Update() keeps trying to empty, so crediting
 * never waits for a screen.
 */
#include "monetisation/payment_controller.h"

#include <charconv>
#include <cstdlib>

#include "content/backup_prefs.h"
#include "content/catalogue.h"
#include "content/currency.h"
#include "core/events.h"
#include "core/reg.h"
#include "engine/core/log.h"
#include "engine/services/clock.h"
#include "platform/config_controller.h"
#include "platform/report_helper.h"

namespace wf {
namespace {

// The optional tells "not read yet" from "read and empty", so an empty shop is not read again on
// each call.
std::optional<std::vector<SkuInfo>>& Catalogue() {
  static std::optional<std::vector<SkuInfo>> list;
  return list;
}

// Takes the number at the start of the text, whatever the locale: "4.99 USD" gives 4.99, while
// "$4.99" gives 0 because it does not start with a number. from_chars does not skip blanks itself,
// hence the loop.
double PriceValue(const std::string& price) {
  double value = 0;
  const char* begin = price.data();
  const char* end = begin + price.size();
  while (begin < end && *begin == ' ') ++begin;
  std::from_chars(begin, end, value);
  return value;
}

}  // namespace

SkuInfo SkuInfo::CreateWithJSON(const nlohmann::json& node) {
  SkuInfo info;
  if (!node.is_object()) return info;
  auto text = [&](const char* key) {
    auto it = node.find(key);
    return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  // Numbers are read as double and clamped first, because converting a double outside the range of
  // int is undefined. 3000000000 becomes 2147483647, 4.9 becomes 4, and a missing or non-numeric
  // value becomes 0.
  auto integer = [&](const char* key) {
    auto it = node.find(key);
    if (it == node.end() || !it->is_number()) return 0;
    const double v = it->get<double>();
    if (v >= 2147483647.0) return 2147483647;
    // Written as a subtraction because 2147483648 does not fit an int: the literal would have a
    // wider type, and all returns of this lambda must deduce the same one.
    if (v <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(v);
  };
  info.Pack = text("pack") + "2";
  info.Price = text("price");
  info.Diamond = integer("diamond");
  info.Extra = integer("extra");
  auto special = node.find("is_special");
  // Only a JSON true counts; the number 1 or the text "true" leaves the pack an ordinary one.
  info.IsSpecial = special != node.end() && special->is_boolean() && special->get<bool>();
  return info;
}

std::vector<SkuInfo> PaymentController::ReadCatalogue(const std::optional<nlohmann::json>& shop) {
  std::vector<SkuInfo> list;
  if (!shop || !shop->is_object()) return list;
  auto config = shop->find("config");
  if (config == shop->end() || !config->is_array()) return list;
  // A malformed element (not a pack object, or one without its "pack" id) ends the list there:
  // what came before it is kept, nothing after it is read.
  for (const auto& element : *config) {
    auto pack = element.is_object() ? element.find("pack") : element.end();
    if (!element.is_object() || pack == element.end() || !pack->is_string() || pack->get<std::string>().empty())
      break;
    list.push_back(SkuInfo::CreateWithJSON(element));
  }
  return list;
}

const std::vector<SkuInfo>& PaymentController::SkuInfos() {
  auto& list = Catalogue();
  if (!list) {
    // The ConfigController has to exist before the first call: without it an empty list is stored
    // and kept for the run.
    ConfigController* config = ConfigController::Instance();
    list = ReadCatalogue(config ? config->GetTrigger("shop") : std::nullopt);
  }
  return *list;
}

void PaymentController::ResetCatalogueForTests() { Catalogue().reset(); }

// The result points into the shared catalogue and is valid until ResetCatalogueForTests(). If two
// packs have the same id, the first one is found.
const SkuInfo* PaymentController::FindSku(const std::string& id) {
  for (const SkuInfo& info : SkuInfos())
    if (info.IsPackEqualTo(id)) return &info;
  return nullptr;
}

// Products are added before Initialize(), which also makes this object the store's listener. The
// two checks keep a repeated broadcast from registering the packs twice.
void PaymentController::OnInit() {
  if (initialized_ || eng::Store::Initialized()) return;
  initialized_ = true;
  for (const SkuInfo& info : SkuInfos())
    eng::Store::AddProduct({info.Pack, eng::ProductType::Consumable, "$" + info.Price});
  eng::Store::Initialize(this);
}

void PaymentController::OnDestroy() { eng::Store::RemoveListener(this); }

void PaymentController::Update() {
  if (!waitingSuccess_.empty()) ShowWaitingSuccess();
}

// The new success joins the end of the queue before anything is shown, so older ones that still
// wait come first.
void PaymentController::ShowSuccess(Success success) {
  waitingSuccess_.push_back(success);
  ShowWaitingSuccess();
}

void PaymentController::ShowWaitingSuccess() {
  if (!screens.showSuccess) return;
  std::size_t shown = 0;
  // Stops at the first refusal and removes only what was shown: if the second of three is refused,
  // one is erased and two wait for the next frame.
  while (shown < waitingSuccess_.size() &&
         screens.showSuccess(waitingSuccess_[shown].diamonds, waitingSuccess_[shown].flyingDiamonds))
    ++shown;
  waitingSuccess_.erase(waitingSuccess_.begin(), waitingSuccess_.begin() + static_cast<std::ptrdiff_t>(shown));
}

bool PaymentController::IsInitialized() const { return eng::Store::Initialized(); }

void PaymentController::ShowLoading(bool show) {
  if (screens.showBusy) screens.showBusy(show);
}

// `sku` and the overlay are set before the purchase starts, because BuyProductID() can fail at
// once and PaymentFailure() then undoes both.
void PaymentController::GotoPayment(const std::string& id, const std::optional<std::string>& from) {
  sku = id;
  source = from;
  ShowLoading(true);
  BuyProductID(id);
}

void PaymentController::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    eng::log::Info("BuyProductID FAIL. Not initialized.");
    // Refusals before the store's sheet send an empty message; a failure reported by the store
    // sends the product's id.
    PaymentFailure("");
    return;
  }
  const std::optional<eng::Product> product = eng::Store::WithID(productId);
  if (!product || !product->availableToPurchase) {
    eng::log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    PaymentFailure("");
    return;
  }
  eng::log::Info("Purchasing product asychronously: '" + product->id + "'");
  eng::Store::InitiatePurchase(product->id);
}

void PaymentController::PaymentFailure(const std::string& msg) {
  ShowLoading(false);
  sku.reset();
  Reg::EventDispatcher().DispatchEventWith(events::kPaymentFailed, msg);
}

void PaymentController::ChangeDiamond(int value) {
  eng::log::Info("changing diamonds by " + std::to_string(value));
  ReportHelper::BalanceChange("purchase", value);
  CurrencyController::ChangeBalanceBy(value, false);
}

// Four bonus percentages have a fixed number of flying diamonds. Other packs use a whole division:
// 1200 diamonds give 5, and fewer than 240 give 0.
int PaymentController::GetAnimDiamandNum(const SkuInfo& skuInfo) {
  switch (skuInfo.Extra) {
    case 10: return 5;
    case 20: return 7;
    case 30: return 9;
    case 50: return 11;
    default: return skuInfo.Diamond / 240;
  }
}

void PaymentController::OnInitialized() { eng::log::Info("OnInitialized: PASS"); }

void PaymentController::OnInitializeFailed(eng::InitializationFailureReason reason) {
  eng::log::Info("OnInitializeFailed InitializationFailureReason:" + std::string(eng::ToString(reason)));
}

eng::PurchaseProcessingResult PaymentController::ProcessPurchase(const eng::Product& product) {
  // The store runs this inside one preference step with the clearing of its record.
  ShowLoading(false);
  sku.reset();
  // Looked up by the store's product id and not by `sku`, so a purchase begun in an earlier run is
  // credited too.
  const SkuInfo* pack = FindSku(product.id);
  if (!pack) {
    eng::log::Warning("a purchase of " + product.id + " that the shop does not sell: nothing credited");
    return eng::PurchaseProcessingResult::Complete;
  }
  ReportHelper::RecordPurchase(PriceValue(pack->Price), Game::currentLevelOrdinal);
  // Part of the player's journey: the backup carries what was delivered.
  BackupPrefs::RecordDeliveredPurchase(product.transactionID, product.id, pack->Diamond, eng::Clock::UnixSeconds());
  // A pack without diamonds is still recorded above, but sends no event and shows no dialog. The
  // event goes out before the balance changes, so a listener must not count on finding the new
  // diamonds already there.
  if (pack->Diamond > 0) {
    Reg::EventDispatcher().DispatchEventWith(events::kPaymentSuccessed, pack->Pack);
    ChangeDiamond(pack->Diamond);
    ShowSuccess({pack->Diamond, GetAnimDiamandNum(*pack)});
  }
  return eng::PurchaseProcessingResult::Complete;
}

void PaymentController::OnPurchaseFailed(const eng::Product& product, eng::PurchaseFailureReason reason) {
  eng::log::Info("OnPurchaseFailed: FAIL. Product: '" + product.id +
                 "', PurchaseFailureReason: " + std::string(eng::ToString(reason)));
  PaymentFailure(product.id);
}

}  // namespace wf
