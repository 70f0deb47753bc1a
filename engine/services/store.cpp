/*
 * Runs a store on the main loop from one StoreState, reached through St(). Timed steps queued by
 * After fire from a frame hook and end in a call to the listener, if there is one. Initialize has
 * to succeed first; then InitiatePurchase opens a sheet, and AnswerSheet leads to Fail or, after
 * the wait, to Complete. Complete writes a record to Prefs before Deliver hands it to the
 * listener, and records left from earlier go the same way after initialisation. One purchase runs
 * at a time, guarded by the purchasing flag.
 */
#include "engine/services/store.h"

#include <algorithm>
#include <memory>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/json/json.h"
#include "engine/services/due_actions.h"
#include "engine/json/json_limits.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"

namespace eng {
namespace {

constexpr std::size_t kMaxPendingText = 64 * 1024;
constexpr const char* kCounterKey = "store.transaction_counter";
constexpr const char* kBrokenKey = "store.pending_purchases.unreadable";

// ToString indexes this by the enum's value and ReasonSetting casts the index back, so the order
// must match InitializationFailureReason.
constexpr std::string_view kInitReasons[] = {"PurchasingUnavailable", "NoProductsAvailable", "AppNotKnown"};
// Must keep the order of PurchaseFailureReason: UserCancelled has the value 4 and stands at index
// 4.
constexpr std::string_view kPurchaseReasons[] = {"PurchasingUnavailable", "ExistingPurchasePending",
                                                 "ProductUnavailable",    "SignatureInvalid",
                                                 "UserCancelled",         "PaymentDeclined",
                                                 "DuplicateTransaction",  "Unknown"};

// Finds the setting's text in names and turns its index into the enum: "AppNotKnown" is found at 2
// and becomes that enumerator. The match is exact, case included. An empty text gives the fallback
// silently, an unknown one gives it with a warning.
template <class E, std::size_t N>
E ReasonSetting(const char* key, E fallback, const std::string_view (&names)[N]) {
  const std::string text = Settings::GetString(key);
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) return static_cast<E>(i);
  if (!text.empty()) log::Warning(std::string("store: unknown ") + key + " '" + text + "'");
  return fallback;
}

struct Record {
  std::string tx, product;
};

struct Pending {
  double due;
  std::uint64_t generation;  // of the store's state: a Reset drops what is pending
  std::function<void()> action;
};

struct StoreState {
  bool initialized = false, initializing = false;
  std::vector<ProductDefinition> products;
  StoreListener* listener = nullptr;
  StoreBehaviour behaviour;
  bool behaviourSet = false;
  std::function<void(const PurchaseSheet&)> presenter;
  std::optional<PurchaseSheet> sheet;
  bool purchasing = false;  // from the sheet to the outcome
  int sheetSerial = 0;
  std::set<std::string> delivered;  // transactions handed to the listener in this run
  std::function<void()> recordedHook;
  std::vector<Pending> pending;
  // The engine generation in which the frame hook was added; UINT64_MAX marks none, so the first
  // After adds it.
  std::uint64_t hookGeneration = UINT64_MAX;
  std::uint64_t generation = 0;
};
StoreState& St() {
  static StoreState s;
  return s;
}

void RunDue() {
  RunDueSteps(St().pending, Time::unscaledTime(), [](const Pending& p) { return p.generation == St().generation; });
}

// Queues the action for the present time plus seconds. The frame hook is added here on demand,
// once per engine generation; steps queued under an earlier generation are discarded at that
// point.
void After(double seconds, std::function<void()> action) {
  if (St().hookGeneration != Engine::Generation()) {
    St().pending.clear();
    Engine::AddFrameHook(Phase::BeforeUpdate, RunDue);
    St().hookGeneration = Engine::Generation();
  }
  St().pending.push_back({Time::unscaledTime() + seconds, St().generation, std::move(action)});
}

// The recorded purchases. A record text that cannot be read is kept aside under its own key
// (never dropped) and the list starts empty.
std::vector<Record> ReadRecords() {
  std::vector<Record> out;
  const std::string text = Prefs::GetString(Store::kPendingKey);
  if (text.empty()) return out;
  nlohmann::json doc;
  if (text.size() <= kMaxPendingText && JsonDepthWithin(text, 3)) doc = nlohmann::json::parse(text, nullptr, false);
  // A text over 64 KiB or nested deeper than 3 is not parsed at all, so doc stays null and ends
  // here, together with malformed text (parse is told not to throw) and JSON whose top level is no
  // array.
  if (!doc.is_array()) {
    log::Error("store: the recorded purchases cannot be read; kept under " + std::string(kBrokenKey));
    // The copy and the deletion share a transaction, so that the text does not leave its old key
    // without standing under the new one.
    Prefs::Transaction tx;
    Prefs::SetString(kBrokenKey, text);
    Prefs::DeleteKey(Store::kPendingKey);
    tx.Commit();
    return out;
  }
  for (const auto& item : doc) {
    if (!item.is_object()) continue;
    auto tx = item.find("tx");
    auto product = item.find("product");
    // A malformed entry is passed over alone; the rest of the list still counts.
    if (tx == item.end() || product == item.end() || !tx->is_string() || !product->is_string()) continue;
    out.push_back({tx->get<std::string>(), product->get<std::string>()});
  }
  return out;
}

void WriteRecords(const std::vector<Record>& records) {
  // An empty list is stored as no key at all rather than as "[]".
  if (records.empty()) {
    Prefs::DeleteKey(Store::kPendingKey);
    return;
  }
  nlohmann::json doc = nlohmann::json::array();
  for (const Record& r : records) doc.push_back({{"tx", r.tx}, {"product", r.product}});
  Prefs::SetString(Store::kPendingKey, doc.dump());
}

// The pointer leads into St().products, so it holds only until AddProduct appends or Reset
// replaces the state.
const ProductDefinition* Find(std::string_view id) {
  for (const auto& p : St().products)
    if (p.id == id) return &p;
  return nullptr;
}

// An unregistered id still gives a Product, unavailable and without a price, so that a failure or
// an old record can be reported by its id alone.
Product ProductFor(std::string_view id, std::string tx = {}) {
  Product p;
  p.id = std::string(id);
  if (const ProductDefinition* def = Find(id)) {
    p.type = def->type;
    p.price = def->price;
    const auto& off = St().behaviour.unavailableProducts;
    p.availableToPurchase = std::find(off.begin(), off.end(), p.id) == off.end();
  }
  p.transactionID = std::move(tx);
  return p;
}

void Fail(const Product& product, PurchaseFailureReason reason) {
  if (StoreListener* l = St().listener) l->OnPurchaseFailed(product, reason);
}

// Hands one recorded purchase to the listener; a Complete answer clears the record in the
// listener's own step.
void Deliver(const Record& record) {
  StoreState& s = St();
  if (!s.listener || s.delivered.count(record.tx)) return;
  // Marked before the listener is called, so a second Deliver of this transaction returns at once,
  // even from inside ProcessPurchase. After a Pending answer it is not offered again until the set
  // is emptied by Reset or a new run.
  s.delivered.insert(record.tx);
  Prefs::Transaction tx;
  const PurchaseProcessingResult result = s.listener->ProcessPurchase(ProductFor(record.product, record.tx));
  if (result == PurchaseProcessingResult::Complete) {
    // Read afresh after the call, because the listener may have changed the list meanwhile, for
    // example with ConfirmPendingPurchase.
    std::vector<Record> records = ReadRecords();
    std::erase_if(records, [&](const Record& r) { return r.tx == record.tx; });
    WriteRecords(records);
  }
  if (!tx.Commit()) log::Error("store: the delivery of " + record.tx + " is not on disk yet; it is kept in memory");
}

void DeliverRecorded() {
  // The loop walks a list read once, so Deliver can rewrite the stored one on the way.
  for (const Record& r : ReadRecords()) Deliver(r);
}

// A confirmed purchase has gone through: record it durably, then report it.
void Complete(const std::string& productId) {
  StoreState& s = St();
  Record record;
  {
    // The counter and the record go into one transaction, so that a number used in a record is not
    // given out again. A counter of 7 becomes 8 and the record "sandbox-8". The block closes this
    // transaction before the hook and the listener run.
    Prefs::Transaction tx;
    const int n = Prefs::GetInt(kCounterKey, 0) + 1;
    Prefs::SetInt(kCounterKey, n);
    record = {"sandbox-" + std::to_string(n), productId};
    std::vector<Record> records = ReadRecords();
    // With 64 records present the first, which is the oldest, makes room for the new one.
    if (records.size() >= Store::kMaxPending) records.erase(records.begin());
    records.push_back(record);
    WriteRecords(records);
    if (!tx.Commit()) log::Error("store: the purchase " + record.tx + " could not be recorded on disk yet");
  }
  log::Info("store: purchase completed " + record.tx + " (" + productId + ")");
  // Cleared before the delivery, so the listener can start another purchase from within
  // ProcessPurchase.
  s.purchasing = false;
  if (s.recordedHook) s.recordedHook();
  Deliver(record);
}

}  // namespace

std::string_view ToString(InitializationFailureReason reason) { return kInitReasons[static_cast<int>(reason)]; }
std::string_view ToString(PurchaseFailureReason reason) { return kPurchaseReasons[static_cast<int>(reason)]; }

// Registering a known id replaces its definition in place, which keeps ids unique for Find.
void Store::AddProduct(const ProductDefinition& product) {
  for (auto& p : St().products)
    if (p.id == product.id) {
      p = product;
      return;
    }
  St().products.push_back(product);
}

void Store::Initialize(StoreListener* listener) {
  StoreState& s = St();
  // Set ahead of the early return, so a call during a running initialisation also swaps the
  // listener. The queued step looks the listener up when it fires and answers the new one.
  s.listener = listener;
  if (s.initialized || s.initializing) return;
  if (!s.behaviourSet) {
    // Starts from the defaults; a number or list setting of another JSON type leaves its default
    // standing.
    StoreBehaviour b;
    b.initFails = Settings::GetBool("store.stand_in.init_fails", b.initFails);
    b.initFailureReason = ReasonSetting("store.stand_in.init_failure_reason", b.initFailureReason, kInitReasons);
    if (auto v = Settings::Get("store.stand_in.init_seconds"); v.is_number()) b.initSeconds = v.get<double>();
    if (auto v = Settings::Get("store.stand_in.purchase_seconds"); v.is_number()) b.purchaseSeconds = v.get<double>();
    b.purchaseFails = Settings::GetBool("store.stand_in.purchase_fails", b.purchaseFails);
    b.purchaseFailureReason =
        ReasonSetting("store.stand_in.purchase_failure_reason", b.purchaseFailureReason, kPurchaseReasons);
    if (auto v = Settings::Get("store.stand_in.unavailable_products"); v.is_array())
      for (const auto& id : v)
        if (id.is_string()) b.unavailableProducts.push_back(id.get<std::string>());
    s.behaviour = b;
  }
  s.initializing = true;
  After(s.behaviour.initSeconds, [] {
    StoreState& st = St();
    // Cleared on either outcome. After a failure both flags are false, so Initialize can be called
    // again for another try.
    st.initializing = false;
    if (st.behaviour.initFails) {
      log::Info("store: initialisation failed (" + std::string(ToString(st.behaviour.initFailureReason)) + ")");
      if (st.listener) st.listener->OnInitializeFailed(st.behaviour.initFailureReason);
      return;
    }
    // Set before the callback, so OnInitialized can already initiate purchases. Recorded purchases
    // follow only after it has returned.
    st.initialized = true;
    log::Info("store: initialised with " + std::to_string(st.products.size()) + " products");
    if (st.listener) st.listener->OnInitialized();
    DeliverRecorded();
  });
}

bool Store::Initialized() { return St().initialized; }

void Store::RemoveListener(StoreListener* listener) {
  // A listener that has since been replaced does not disconnect its successor.
  if (St().listener == listener) St().listener = nullptr;
}

void Store::SetBehaviour(const StoreBehaviour& behaviour) {
  St().behaviour = behaviour;
  St().behaviourSet = true;
}
const StoreBehaviour& Store::Behaviour() { return St().behaviour; }

std::optional<Product> Store::WithID(std::string_view id) {
  if (!Find(id)) return std::nullopt;
  return ProductFor(id);
}

void Store::InitiatePurchase(std::string_view id) {
  StoreState& s = St();
  // Built before the checks because each failure has to name a product. The first failing check
  // decides the reason: an unknown id during a running purchase reports ExistingPurchasePending.
  const Product product = ProductFor(id);
  if (!s.initialized) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
  if (s.purchasing || s.sheet) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
  if (!Find(id) || !product.availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
  s.sheet = PurchaseSheet{++s.sheetSerial, product.id, product.price};
  s.purchasing = true;
  if (s.presenter) s.presenter(*s.sheet);
}

bool Store::PurchaseInProgress() { return St().purchasing; }

void Store::SetSheetPresenter(std::function<void(const PurchaseSheet&)> presenter) {
  St().presenter = std::move(presenter);
}

std::optional<PurchaseSheet> Store::OpenSheet() { return St().sheet; }

void Store::AnswerSheet(bool confirmed) {
  StoreState& s = St();
  if (!s.sheet) return;
  const std::string id = s.sheet->productId;
  // With the sheet gone a second answer does nothing. On a confirmed sheet purchasing stays true
  // through the wait, so InitiatePurchase keeps refusing until the outcome.
  s.sheet.reset();
  if (!confirmed) {
    s.purchasing = false;
    return Fail(ProductFor(id), PurchaseFailureReason::UserCancelled);
  }
  // The wait is fixed now, but whether the purchase fails is read when the step fires, so
  // SetBehaviour can still change it in between.
  After(s.behaviour.purchaseSeconds, [id] {
    StoreState& st = St();
    if (st.behaviour.purchaseFails) {
      st.purchasing = false;
      return Fail(ProductFor(id), st.behaviour.purchaseFailureReason);
    }
    Complete(id);
  });
}

bool Store::ConfirmPendingPurchase(std::string_view transactionID) {
  Prefs::Transaction tx;
  std::vector<Record> records = ReadRecords();
  const std::size_t before = records.size();
  std::erase_if(records, [&](const Record& r) { return r.tx == transactionID; });
  // An unchanged size means that no record carries this id. False is also the answer when the
  // commit fails.
  if (records.size() == before) return false;
  WriteRecords(records);
  return tx.Commit();
}

std::vector<Product> Store::PendingPurchases() {
  std::vector<Product> out;
  for (const Record& r : ReadRecords()) out.push_back(ProductFor(r.product, r.tx));
  return out;
}

void Store::SetRecordedHookForTests(std::function<void()> hook) { St().recordedHook = std::move(hook); }

void Store::Reset() {
  // The raised generation makes steps queued before the reset fail the test in RunDue. The hook's
  // generation is carried over because the engine still holds the hook; without it After would add
  // a second one.
  const std::uint64_t generation = St().generation + 1;
  const std::uint64_t hookGeneration = St().hookGeneration;
  St() = StoreState{};
  St().generation = generation;
  St().hookGeneration = hookGeneration;
}

}  // namespace eng
