// Purchases through the local store, without screens: the catalogue and its numbers, and a
// purchase whose process is killed (SIGKILL of a forked child) at each moment between the
// store's record and the payout: the next start pays it exactly once.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "content/currency.h"
#include "engine/core/engine.h"
#include "engine/services/prefs.h"
#include "engine/services/store.h"
#include "monetisation/payment_controller.h"
#include "platform/config_controller.h"
#include "platform/report_helper.h"
#include "tests/content/test_dir.h"
#include "tests/engine_services/child_process.h"

namespace wf {
namespace {

constexpr const char* kShop = R"({"shop": {"config": [
  {"pack": "gems_100", "price": "0.99", "diamond": 100, "extra": 0},
  {"pack": "gems_1200", "price": "2.5", "diamond": 1200, "extra": 20},
  {"pack": "gems_welcome", "price": "3.5", "diamond": 500, "extra": 0, "is_special": true},
  {"pack": "gems_5000", "price": "9.99", "diamond": 5000, "extra": 0}
]}})";

eng::StoreBehaviour Instant() {
  eng::StoreBehaviour b;
  b.initSeconds = 0;
  b.purchaseSeconds = 0;
  return b;
}

// One start of the game as far as purchases go: the settings, the payment controller, the
// store initialised.
struct Start {
  explicit Start(const std::filesystem::path& prefs, eng::StoreBehaviour behaviour = Instant()) {
    eng::Engine::Reset();
    eng::Store::Reset();
    eng::Store::SetBehaviour(behaviour);
    PaymentController::ResetCatalogueForTests();
    eng::Prefs::Open(prefs);
    ReportHelper::Initiazlize("1.0");
    root = eng::GameObject::Create("root");
    config = eng::GameObject::Create("config", root)->AddComponent<ConfigController>();
    config->OnInit();
    config->LoadLocal(kShop);
    payment = eng::GameObject::Create("payment", root)->AddComponent<PaymentController>();
    payment->OnInit();
    eng::Engine::RunFrames(2, 0.02f);
  }
  ~Start() {
    eng::Engine::Reset();
    eng::Store::Reset();
    eng::Prefs::Close();
  }
  // Buys a pack through the sheet, confirmed.
  void Buy(const std::string& sku) {
    payment->GotoPayment(sku);
    eng::Store::AnswerSheet(true);
    eng::Engine::RunFrames(2, 0.02f);
  }
  eng::GameObject* root = nullptr;
  ConfigController* config = nullptr;
  PaymentController* payment = nullptr;
};

class Purchase : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestDir("monetisation"); }
  std::filesystem::path Prefs() const { return dir_ / "prefs.sqlite"; }
  std::filesystem::path dir_;
};

TEST_F(Purchase, TheCatalogueAndItsNumbers) {
  Start start(Prefs());
  const auto& packs = PaymentController::SkuInfos();
  ASSERT_EQ(packs.size(), 4u);
  EXPECT_EQ(packs[0].Pack, "gems_1002");
  EXPECT_EQ(packs[0].Price, "0.99");
  EXPECT_EQ(packs[0].Diamond, 100);
  EXPECT_EQ(packs[0].Extra, 0);
  EXPECT_FALSE(packs[0].IsSpecial);
  EXPECT_TRUE(packs[2].IsSpecial);
  // Missing members read as empty, 0 or false; what is not a pack list gives no packs.
  const SkuInfo bare = SkuInfo::CreateWithJSON(nlohmann::json::object());
  EXPECT_EQ(bare.Pack, "2");
  EXPECT_EQ(bare.Diamond, 0);
  EXPECT_FALSE(bare.IsSpecial);
  EXPECT_TRUE(PaymentController::ReadCatalogue(nlohmann::json::parse(R"({"config": 3})")).empty());
  // A malformed element ends the list: no empty pack for sale, nothing read after it.
  for (const char* broken : {"5", R"("gems")", "null", "[1]", R"({"price": "0.99", "diamond": 100})", R"({"pack": 7})"}) {
    auto list = PaymentController::ReadCatalogue(nlohmann::json::parse(
        std::string(R"({"config": [{"pack": "gems_100", "price": "0.99", "diamond": 100}, )") + broken +
        R"(, {"pack": "gems_500", "price": "3.99", "diamond": 500}]})"));
    ASSERT_EQ(list.size(), 1u) << broken;
    EXPECT_EQ(list[0].Pack, "gems_1002");
  }
  EXPECT_TRUE(PaymentController::ReadCatalogue(std::nullopt).empty());
}

// Two purchases: each pays its pack once, counts in the profile (2.5 rounds to 2) and leaves
// no record behind.
TEST_F(Purchase, ACompletedPurchasePaysItsPackOnceAndLeavesNoRecord) {
  Start start(Prefs());
  ASSERT_TRUE(start.payment->IsInitialized());
  const int before = CurrencyController::GetBalance();
  start.Buy("gems_12002");
  EXPECT_EQ(CurrencyController::GetBalance(), before + 1200);
  EXPECT_EQ(ReportHelper::Strategy.purchase_count, 1);
  EXPECT_EQ(ReportHelper::Strategy.purchase_amount, 2);
  EXPECT_TRUE(eng::Store::PendingPurchases().empty());
  EXPECT_FALSE(start.payment->sku.has_value());
  eng::Engine::RunFrames(10, 0.02f);
  EXPECT_EQ(CurrencyController::GetBalance(), before + 1200);
}

// A store that failed to start fails every purchase at once; a purchase of an id the shop does
// not sell credits nothing.
TEST_F(Purchase, NothingIsPaidWithoutAStoreOrForAnUnknownPack) {
  eng::StoreBehaviour failing = Instant();
  failing.initFails = true;
  Start start(Prefs(), failing);
  EXPECT_FALSE(start.payment->IsInitialized());
  const int before = CurrencyController::GetBalance();
  start.payment->GotoPayment("gems_1002");
  EXPECT_FALSE(eng::Store::OpenSheet().has_value());
  EXPECT_FALSE(start.payment->sku.has_value());
  eng::Product unknown;
  unknown.id = "gems_9992";
  EXPECT_EQ(start.payment->ProcessPurchase(unknown), eng::PurchaseProcessingResult::Complete);
  EXPECT_EQ(CurrencyController::GetBalance(), before);
  EXPECT_EQ(ReportHelper::Strategy.purchase_count, 0);
}

// The moments a kill can come: right after the store recorded the purchase, inside the payout
// step before it is on disk, and right after it is on disk.
TEST_F(Purchase, AKilledPurchaseIsPaidAtTheNextStartExactlyOnce) {
  struct Case {
    const char* name;
    const char* stopAt;  // "recorded", or the preference write hook's "commit" / "committed"
  } const cases[] = {
      {"after the record, before the payout", "recorded"},
      {"inside the payout step", "commit"},
      {"after the payout step", "committed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(Prefs());
    int before = 0;
    {
      Start start(Prefs());
      before = CurrencyController::GetBalance();
    }
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(ready[0]);
      const std::string stopAt = c.stopAt;
      auto stop = [fd = ready[1]] {
        char one = '1';
        (void)!::write(fd, &one, 1);
        for (;;) ::pause();
      };
      Start start(Prefs());
      bool recorded = false;
      eng::Store::SetRecordedHookForTests([&] {
        recorded = true;
        if (stopAt == "recorded") stop();
      });
      // The payout's step is the first one to commit after the record.
      eng::Prefs::SetWriteHookForTests([&](std::string_view what) {
        if (recorded && what == stopAt) stop();
      });
      start.Buy("gems_1002");
      ::_exit(3);  // not reached: the parent kills the child while it waits
    }
    ASSERT_NO_FATAL_FAILURE(wf_test::KillWhenReady(pid, ready));

    {
      Start next(Prefs());
      EXPECT_EQ(CurrencyController::GetBalance(), before + 100);
      EXPECT_TRUE(eng::Store::PendingPurchases().empty());
    }
    {
      Start third(Prefs());
      EXPECT_EQ(CurrencyController::GetBalance(), before + 100);
    }
  }
}

// A record that cannot be read is kept aside, never dropped, and does not stop purchases.
TEST_F(Purchase, AnUnreadableRecordIsKeptAside) {
  {
    Start start(Prefs());
    eng::Prefs::SetString(eng::Store::kPendingKey, "[{\"tx\": ");
  }
  Start start(Prefs());
  EXPECT_EQ(eng::Prefs::GetString("store.pending_purchases.unreadable"), "[{\"tx\": ");
  const int before = CurrencyController::GetBalance();
  start.Buy("gems_1002");
  EXPECT_EQ(CurrencyController::GetBalance(), before + 100);
}

}  // namespace
}  // namespace wf
