/*
 * Checks how ConfigController answers trigger lookups from two sources: a JSON document held
 * locally and text returned by the native getConfigString method. The tests load a local document
 * or install a native handler, then read values through the trigger getters and the static
 * readers. The engine and the native handles are process-wide state, so the fixture resets both
 * around each test. A lookup prefers a remote document that parses and otherwise uses the local
 * one.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/reg.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/services/resources.h"
#include "platform/config_controller.h"
#include "platform/platform_utils.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

namespace PU = PlatformUtils;

class ConfigControllerTest : public testing::ProgressEnv {
 protected:
  // The reset must come before the root is created, because it would otherwise discard the object
  // that root_ and config_ point to.
  void SetUp() override {
    ProgressEnv::SetUp();
    PU::ResetState();
    eng::Engine::Reset();
    root_ = eng::GameObject::Create("Root");
    config_ = root_->AddComponent<ConfigController>();
  }
  void TearDown() override {
    eng::Engine::Reset();
    PU::ResetState();
    ProgressEnv::TearDown();
  }
  // The text is captured by value because the handler outlives this call. With nullopt, or for a
  // method other than getConfigString, the handler answers monostate, which stands for a native
  // null.
  void SetRemote(std::optional<std::string> text) {
    PU::SetHandle(PU::NativeClass::activityClass, [text](std::string_view method, const PU::NativeArgs&) {
      if (method == "getConfigString" && text) return PU::NativeValue(*text);
      return PU::NativeValue(std::monostate{});
    });
  }
  eng::GameObject* root_ = nullptr;
  ConfigController* config_ = nullptr;
};

TEST_F(ConfigControllerTest, TheBuiltInDocumentAnswersWithoutANativeSide) {
  ASSERT_TRUE(eng::Resources::Exists("Configs/Global")) << "assets/Configs/Global.json in the build's assets";
  eng::BroadcastInit(root_);
  ASSERT_TRUE(config_->IsInited());
  EXPECT_EQ(ConfigController::Instance(), config_);
  auto level = config_->GetTrigger("level");
  ASSERT_TRUE(level.has_value());
  // A level object without watch_ad_bonus would read as 0, so this 25 comes from the document
  // itself and not from the default.
  EXPECT_EQ(ConfigController::GetWatchAdBonus(level), 25);
  auto shop = config_->GetServerTrigger("shop");
  ASSERT_TRUE(shop.has_value());
  ASSERT_TRUE((*shop)["config"].is_array());
  EXPECT_GE((*shop)["config"].size(), 3u);
  for (const auto& pack : (*shop)["config"]) {
    EXPECT_TRUE(pack["pack"].is_string());
    EXPECT_TRUE(pack["price"].is_string());
    EXPECT_TRUE(pack["diamond"].is_number_integer());
  }
  EXPECT_FALSE(config_->GetTrigger("nothing").has_value());

  Reg::EventDispatcher().DispatchEventWith("claimNewbieGiftPack", 1);
  EXPECT_EQ(config_->newbieGiftPacksClaimed(), 1);
  // Destroying the root and stepping one frame must unsubscribe the controller. Nothing may read
  // config_ after that.
  eng::Destroy(root_);
  eng::Engine::Step(1.0f / 60);
  Reg::EventDispatcher().DispatchEventWith("claimNewbieGiftPack", 1);  // nobody listens any more
}

TEST_F(ConfigControllerTest, WatchAdBonusDefaultsOnlyForAnAbsentKey) {
  ASSERT_TRUE(config_->LoadLocal(R"({"shop":{"config":[]}})"));
  EXPECT_EQ(ConfigController::GetWatchAdBonus(config_->GetTrigger("level")), 25);
  ASSERT_TRUE(config_->LoadLocal(R"({"level":{"other":3}})"));
  EXPECT_EQ(ConfigController::GetWatchAdBonus(config_->GetTrigger("level")), 0);
  ASSERT_TRUE(config_->LoadLocal(R"({"level":{"watch_ad_bonus":40},"level":{"watch_ad_bonus":45}})"));
  EXPECT_EQ(ConfigController::GetWatchAdBonus(config_->GetTrigger("level")), 45) << "the later member wins";
  // A failed load leaves the previous document in place, so the last check still reads 45. The
  // text [1] is valid JSON but is refused because its top level is not an object.
  EXPECT_FALSE(config_->LoadLocal("not json"));
  EXPECT_FALSE(config_->LoadLocal("[1]"));
  EXPECT_EQ(ConfigController::GetWatchAdBonus(config_->GetTrigger("level")), 45);
}

TEST_F(ConfigControllerTest, RemoteDocumentWinsWhenItParses) {
  ASSERT_TRUE(config_->LoadLocal(R"({"level":{"watch_ad_bonus":30}})"));
  struct Case {
    std::optional<std::string> remote;
    int bonus;
  };
  const std::vector<Case> cases{
      {R"({"level":{"watch_ad_bonus":70}})", 70},
      {"{}", 25},  // every key absent, even with a local value
      {"{not json", 30},
      {"", 30},
      {std::nullopt, 30},
  };
  // The handler is replaced on each pass and the controller stays the same, so a lookup must not
  // reuse an earlier remote answer. The third case shows it: bad text after {} gives the local 30,
  // not the 25 that {} gave.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote.value_or("(null)"));
    SetRemote(c.remote);
    EXPECT_EQ(ConfigController::GetWatchAdBonus(config_->GetTrigger("level")), c.bonus);
  }
}

TEST_F(ConfigControllerTest, IntegersReadAsTheGameReadsThem) {
  // A missing value or a string reads as 0, even when the string holds digits. Fractions are cut,
  // so 7.9 gives 7, and 1e12 is clamped to the largest 32-bit int.
  nlohmann::json big = 1e12, text = "12", frac = 7.9;
  EXPECT_EQ(ConfigController::ReadInt(nullptr), 0);
  EXPECT_EQ(ConfigController::ReadInt(&text), 0);
  EXPECT_EQ(ConfigController::ReadInt(&frac), 7);
  EXPECT_EQ(ConfigController::ReadInt(&big), 2147483647);
}

}  // namespace
}  // namespace wf
