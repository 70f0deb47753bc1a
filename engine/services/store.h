#pragma once
// A local stand-in for an in-app store service (consumable products), with the shape of one:
// products are registered by id, the store is initialised with a listener, a purchase opens the
// store's purchase sheet, and the listener hears of the outcome: a completed purchase
// (ProcessPurchase) or a failure with its reason. Everything happens on the main loop, timed in
// real seconds.
//
// The sandbox sheet is drawn by the game (a presenter, like the ads' card); its buttons answer
// it with AnswerSheet(confirmed). Cancelling fails the purchase with UserCancelled; confirming
// completes or fails it after the purchase time.
//
// What it does is set by the settings "store.stand_in.*" (or by tests through SetBehaviour):
//   init_fails (false)                   initialisation fails
//   init_failure_reason ("PurchasingUnavailable")
//   init_seconds (0.2)                   time from Initialize to the answer
//   purchase_seconds (1)                 time from the confirmed sheet to the outcome
//   purchase_fails (false)               a confirmed purchase fails
//   purchase_failure_reason ("PaymentDeclined")
//   unavailable_products ([])            registered ids the store does not sell
//
// Delivery. A completed purchase is first recorded in the preference store (one durable
// transaction) and only then reported. ProcessPurchase runs inside a preference transaction:
// when it answers Complete, the record is cleared in that same transaction, so whatever the
// listener saved for the purchase (the diamonds) and the clearing of the record reach the disk
// together or not at all. A purchase whose record is still there at the next start (the game
// was killed before it was delivered) is delivered again right after a successful
// initialisation, once. A listener that answers Pending confirms later with
// ConfirmPendingPurchase, inside its own transaction.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ProductType { Consumable, NonConsumable };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

enum class PurchaseProcessingResult { Complete, Pending };

std::string_view ToString(InitializationFailureReason reason);
std::string_view ToString(PurchaseFailureReason reason);

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
  std::string price;  // as the sheet shows it ("$0.99"); may be empty
};

struct Product {
  std::string id;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  std::string price;
  std::string transactionID;  // set for a purchased product
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

struct StoreBehaviour {
  bool initFails = false;
  InitializationFailureReason initFailureReason = InitializationFailureReason::PurchasingUnavailable;
  double initSeconds = 0.2;
  double purchaseSeconds = 1;
  bool purchaseFails = false;
  PurchaseFailureReason purchaseFailureReason = PurchaseFailureReason::PaymentDeclined;
  std::vector<std::string> unavailableProducts;
};

// What the sandbox sheet shows.
struct PurchaseSheet {
  int serial = 0;  // changes with every sheet
  std::string productId;
  std::string price;
};

class Store {
 public:
  // The preference key of the recorded, not yet delivered purchases.
  static constexpr const char* kPendingKey = "store.pending_purchases";
  static constexpr std::size_t kMaxPending = 64;

  static void AddProduct(const ProductDefinition& product);
  // Answers the listener on a later frame (initialised or failed). The listener must stay
  // alive until RemoveListener. A second Initialize while initialised only changes the
  // listener.
  static void Initialize(StoreListener* listener);
  static bool Initialized();
  static void RemoveListener(StoreListener* listener);

  // The behaviour: read from the settings at Initialize unless set here first (tests).
  static void SetBehaviour(const StoreBehaviour& behaviour);
  static const StoreBehaviour& Behaviour();

  // A registered product (available unless the behaviour says otherwise), or nothing.
  static std::optional<Product> WithID(std::string_view id);
  // Opens the sheet for the product; a failure is reported to the listener instead when the
  // store is not initialised, the product is unknown or unavailable, or another purchase runs.
  static void InitiatePurchase(std::string_view id);
  static bool PurchaseInProgress();

  // The sheet: the presenter is told of each one; it (or a test) answers it.
  static void SetSheetPresenter(std::function<void(const PurchaseSheet&)> presenter);
  static std::optional<PurchaseSheet> OpenSheet();
  static void AnswerSheet(bool confirmed);

  // Clears the record of a purchase that ProcessPurchase left Pending (one transaction).
  static bool ConfirmPendingPurchase(std::string_view transactionID);
  // The recorded purchases not yet delivered, oldest first (as products with their
  // transaction ids).
  static std::vector<Product> PendingPurchases();

  // Tests only: called right after a completed purchase is recorded, before it is reported.
  static void SetRecordedHookForTests(std::function<void()> hook);
  // Uninitialised, no products, behaviour from defaults, no presenter, no listener.
  static void Reset();
};

}  // namespace eng
