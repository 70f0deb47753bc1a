/*
 * Checks the PlatformUtils layer that turns game calls into named native calls. Without a handle,
 * operations return fixed fallbacks; with one, the tests look at the method name, the argument
 * order and the way the answer is converted. The fixture installs recording handlers that append
 * to one shared list, which the tests then compare. Handles, the device identifier and the Android
 * flag outlive a single test, hence the reset on both sides.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/currency.h"
#include "platform/platform_utils.h"
#include "platform/report_helper.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

namespace PU = PlatformUtils;

class PlatformUtilsTest : public testing::ProgressEnv {
 protected:
  void SetUp() override {
    ProgressEnv::SetUp();
    PU::ResetState();
  }
  // The handlers from Attach capture this fixture, so they must be gone before it is destroyed.
  void TearDown() override {
    PU::ResetState();
    ProgressEnv::TearDown();
  }
  struct Call {
    // An owned copy, since the handler only receives a view of the name.
    std::string method;
    PU::NativeArgs args;
  };
  // A native class that records its calls and answers with `answer`.
  void Attach(PU::NativeClass cls, PU::NativeValue answer = std::monostate{}) {
    // The same answer goes back whatever the method is, so its type has to suit the operation
    // under test.
    PU::SetHandle(cls, [this, answer](std::string_view method, const PU::NativeArgs& args) {
      calls_.push_back({std::string(method), args});
      return answer;
    });
  }
  // Calls in the order they arrived, from whichever classes are attached. The class is not
  // recorded, and Attach does not clear the list.
  std::vector<Call> calls_;
};

TEST_F(PlatformUtilsTest, EveryOperationTakesItsFallbackWithoutHandles) {
  EXPECT_EQ(PU::GetCachedPath(), eng::Files::DataDir().string());
  EXPECT_EQ(PU::getConfigString(), std::nullopt);
  EXPECT_EQ(PU::getConfigString(true), std::nullopt);
  EXPECT_EQ(PU::GetServerConfig("k"), std::nullopt);
  EXPECT_EQ(PU::GetHomeConfigString(), std::nullopt);
  EXPECT_EQ(PU::GetViewConfig(3), std::nullopt);
  EXPECT_EQ(PU::GetTestUserGroup("t"), std::nullopt);
  EXPECT_EQ(PU::GetLevelInfoString(5, 3, 12), std::nullopt);
  EXPECT_EQ(PU::GetReferKeyword(), std::nullopt);
  EXPECT_EQ(PU::getLevelsString(4), "") << "the empty string, not null";
  EXPECT_EQ(PU::getLoginRewardDiamond(), 0);
  EXPECT_EQ(PU::GetNewGameMode(), 0);
  EXPECT_EQ(PU::GetBuildNumber(), 0);
  for (bool b : {PU::IsFirstDay(), PU::ShowRatingIfNecessary(), PU::IsHangmanEnabled(), PU::IsAppInstalled("x"),
                 PU::OpenInMarket("x"), PU::IsLaunchFromNotification(), PU::ShouldLaunchLuckySpin(),
                 PU::IsTestLevel(), PU::IsReplaceLevel(2)})
    EXPECT_FALSE(b);
  // These two fall back to true, unlike the flags above.
  EXPECT_TRUE(PU::IsShopStyleList());
  EXPECT_TRUE(PU::IsLevelGroupB());
  // The void operations do nothing and do not throw.
  PU::RecordAppEvent("e");
  PU::HideBanner();
  PU::recordLoginRewardShown();
  PU::RecordGameWinForRating();
  PU::TrackTrVideoAdClickLog("a", "p");
  PU::ReportFirstOperation();
  PU::ReportCurrentMiss(1, "x", 2);
  PU::requsetLevelData(3, true);
  PU::ReportDebugEvent("compliment", "Great", "5");
  PU::ContactUs();
  PU::ShareApp();
  PU::RequestNotification();
  // The cast relies on the enumerators running from 0 to kNativeClassCount - 1 without gaps.
  for (int i = 0; i < PU::kNativeClassCount; ++i)
    EXPECT_FALSE(PU::CallNative(static_cast<PU::NativeClass>(i), "anything").has_value());
  // The path is plain concatenation, so the caller supplies the leading slash.
  EXPECT_EQ(PathUtil::GetPath("/go.dat"), eng::Files::DataDir().string() + "/go.dat");
  EXPECT_EQ(PathUtil::GetPersistentPath("/go.dat"), eng::Files::DataDir().string() + "/go.dat");
}

TEST_F(PlatformUtilsTest, LastDigitOfTheDeviceIdentifier) {
  struct Case {
    const char* uuid;
    int number;
  };
  // The last character is read as one hexadecimal digit in either case, so F and f both give 15.
  // Anything else gives 0: "null" ends in l, and an empty string has no last character.
  for (Case c : std::vector<Case>{{"null", 0},
                                  {"3f2a-00F", 15},
                                  {"3f2a-00f", 15},
                                  {"abc9", 9},
                                  {"abc0", 0},
                                  {"abcA", 10},
                                  {"abcg", 0},
                                  {"abc-", 0},
                                  {"", 0}}) {
    EXPECT_EQ(PU::parseLastUUidNumber(c.uuid), c.number) << c.uuid;
  }
  // With no identifier set, the text is the word "null", so its last digit is 0 and it can be
  // matched like a real identifier.
  EXPECT_EQ(PU::androidUuid(), "null");
  EXPECT_EQ(PU::lastUuidNumber(), 0);
  EXPECT_TRUE(PU::IsPercentExtra());
  // The comparison ignores case but covers the whole string, so the prefix "nul" does not match.
  EXPECT_TRUE(PU::IsEqualToUUid("NULL"));
  EXPECT_TRUE(PU::IsEqualToUUid("null"));
  EXPECT_FALSE(PU::IsEqualToUUid("nul"));
  PU::SetAndroidUuid("ABCDEF-8");
  EXPECT_EQ(PU::lastUuidNumber(), 8);
  EXPECT_FALSE(PU::IsPercentExtra());
  EXPECT_TRUE(PU::IsEqualToUUid("abcdef-8"));
}

// The first win is remembered, so the second Recordwin makes no native call.
TEST_F(PlatformUtilsTest, FirstWinReachesTheNativeSideOnce) {
  Attach(PU::NativeClass::activityClass);
  PU::Recordwin();
  PU::Recordwin();
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].method, "recordFirstWin");
  EXPECT_TRUE(PU::hasWon());
}

TEST_F(PlatformUtilsTest, NativeCallsCarryTheirArgumentsInOrder) {
  Attach(PU::NativeClass::userNotificationManagerClass);
  CurrencyController::SetBalance(321, false);
  // With an empty word the first argument is sent as 0 instead of the 3 passed in; with "tea" the
  // 2 goes through. The currency balance, 321, is appended last.
  PU::ReportCurrentMiss(3, "", 12);
  PU::ReportCurrentMiss(2, "tea", 7);
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].method, "recordCurrentMiss");
  EXPECT_EQ(calls_[0].args, (PU::NativeArgs{0, std::string(), 12, 321}));
  EXPECT_EQ(calls_[1].args, (PU::NativeArgs{2, std::string("tea"), 7, 321}));

  // The calls above are dropped so that the indexes below start again at 0.
  calls_.clear();
  Attach(PU::NativeClass::activityClass, std::string("{\"level\":{}}"));
  // Distinct values make a swapped field visible. The list sent is upgrade (1), the balance (321),
  // the fields 2 to 8, then the flag as "0" or "1"; the version "1.0" is not in it.
  ReportHelper::Strategy = ReportHelper::StrategyFields{"1.0", 1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(PU::getConfigString(), std::string("{\"level\":{}}"));
  EXPECT_EQ(PU::getConfigString(true), std::string("{\"level\":{}}"));
  ASSERT_EQ(calls_.size(), 2u);
  EXPECT_EQ(calls_[0].method, "getConfigString");
  const std::vector<std::string> expected{"1", "321", "2", "3", "4", "5", "6", "7", "8", "0"};
  // All the values travel as a single argument, a vector of strings, not as ten separate ones.
  EXPECT_EQ(calls_[0].args, (PU::NativeArgs{expected}));
  EXPECT_EQ(std::get<std::vector<std::string>>(calls_[1].args[0]).back(), "1");
  // Strategy is global and this fixture does not reset it.
  ReportHelper::Strategy = {};
}

TEST_F(PlatformUtilsTest, AndroidOnlyOperationsSkipTheCallElsewhere) {
  Attach(PU::NativeClass::androidUtility, true);
  // The handler would answer true, so false here means that the platform check came first and the
  // native side was not asked.
  EXPECT_FALSE(PU::IsFirstDay());
  EXPECT_FALSE(PU::ShowRatingIfNecessary());
  EXPECT_TRUE(PU::IsHangmanEnabled()) << "not Android-only";
  ASSERT_EQ(calls_.size(), 2u);  // getVersionCode at start, then isFuncSwitchOn
  EXPECT_EQ(calls_[0].method, "getVersionCode");
  EXPECT_EQ(calls_[1].method, "isFuncSwitchOn");
  EXPECT_EQ(calls_[1].args, (PU::NativeArgs{std::string("hang_man")}));
  // With the handle unchanged, turning the flag on is enough to let the call through.
  PU::SetIsAndroid(true);
  EXPECT_TRUE(PU::IsFirstDay());
  EXPECT_EQ(calls_.back().method, "isFirstDay");
}

TEST_F(PlatformUtilsTest, BuildNumberComesFromTheVersionCode) {
  Attach(PU::NativeClass::androidUtility, 345);
  EXPECT_EQ(PU::GetBuildNumber(), 345);
  Attach(PU::NativeClass::activityClass, std::string("/native/files"));
  EXPECT_EQ(PathUtil::GetPath("/go.dat"), "/native/files/go.dat");
}

TEST_F(PlatformUtilsTest, TheContractNamesEveryNativeMethodOnce) {
  std::vector<std::string_view> methods;
  for (const auto& m : PU::kNativeMethods) methods.push_back(m.method);
  // Sorting puts equal names side by side, which adjacent_find needs; reaching the end means there
  // are no duplicates.
  std::sort(methods.begin(), methods.end());
  EXPECT_EQ(std::adjacent_find(methods.begin(), methods.end()), methods.end());
  int androidOnly = 0;
  for (const auto& m : PU::kNativeMethods) androidOnly += m.androidOnly ? 1 : 0;
  // Adding or removing an Android-only method in the table means changing this count too.
  EXPECT_EQ(androidOnly, 6);
}

}  // namespace
}  // namespace wf
