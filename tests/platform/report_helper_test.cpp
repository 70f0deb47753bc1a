/*
 * Checks the reporting profile, ReportHelper::Strategy, and its saved copy under "report_fields"
 * in the player preferences. Initiazlize loads that record, compares its version with the running
 * one to set upgrade, and saves the result, so calling it again stands for another start of the
 * game. RecordPurchase updates the same profile and saves it. The remaining tests cover the event
 * sink and the hooks that send nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game_data.h"
#include "content/player_prefs.h"
#include "platform/report_helper.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

namespace RH = ReportHelper;

class ReportHelperTest : public testing::ProgressEnv {
 protected:
  void SetUp() override {
    ProgressEnv::SetUp();
    // This clears only the profile in memory; the saved record is separate, which the purchase
    // test relies on.
    RH::Strategy = {};
  }
  void TearDown() override {
    RH::Strategy = {};
    ProgressEnv::TearDown();
  }
};

TEST_F(ReportHelperTest, UpgradeAcrossStarts) {
  RH::Initiazlize("1.2");
  EXPECT_EQ(RH::Strategy.upgrade, 0) << "first start after installation";
  EXPECT_EQ(RH::Strategy.version, "1.2");
  // The text is compared exactly, so field order and the compact form without spaces are part of
  // the check.
  EXPECT_EQ(CPlayerPrefs::GetString("report_fields", ""),
            R"({"version":"1.2","upgrade":0,"ad_fill":0,"ad_impression":0,"ad_complete":0,"ad_click":0,)"
            R"("purchase_amount":0,"purchase_count":0,"last_purchase_level":0})");
  RH::Initiazlize("1.2");
  EXPECT_EQ(RH::Strategy.upgrade, 1) << "second start of the same version";
  RH::Initiazlize("1.3");
  EXPECT_EQ(RH::Strategy.upgrade, 0) << "updated";
  RH::Initiazlize("1.2");
  EXPECT_EQ(RH::Strategy.upgrade, 2) << "downgraded";
  // An unreadable running version counts as 2, the same code as a downgrade, yet it still becomes
  // the current version.
  RH::Initiazlize("one.two");
  EXPECT_EQ(RH::Strategy.upgrade, 2) << "not a version";
  EXPECT_EQ(RH::Strategy.version, "one.two");
}

TEST_F(ReportHelperTest, VersionComparison) {
  struct Case {
    const char* stored;
    const char* running;
    int upgrade;
  };
  // Parts compare as numbers, so 1.9 to 1.10 is an update (0), and 1.0 comes before 1.0.1. A
  // version needs two to four numeric parts: "1", five parts, an empty part, a sign or a trailing
  // space all give 2. An empty stored version means a first start (0), but an empty running one
  // gives 2.
  const std::vector<Case> cases{
      {"", "1.0", 0},          {"1.0", "1.0", 1},       {"1.0", "1.0.1", 0},   {"1.0.1", "1.0", 2},
      {"1.9", "1.10", 0},      {"1.10", "1.9", 2},      {"2.0.0.1", "2.0.0.1", 1}, {"1.2.3.4", "1.2.3.5", 0},
      {"1", "1.0", 2},         {"1.0", "1", 2},         {"1.0.0.0.0", "1.0", 2}, {"1.a", "1.0", 2},
      {"1..2", "1.2", 2},      {"1.2", "", 2},          {"-1.2", "1.2", 2},     {"1.2 ", "1.2", 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RH::ComputeUpgrade(c.stored, c.running), c.upgrade) << c.stored << " vs " << c.running;
}

TEST_F(ReportHelperTest, UnreadableRecordStartsFresh) {
  // These fail in different ways: broken JSON, an array at the top level, a number as the version,
  // text as a count, and a number too large for a 32-bit int.
  for (const char* bad : {"not json", "[1,2]", R"({"version":3})", R"({"purchase_count":"many"})",
                          R"({"ad_fill":99999999999})"}) {
    SCOPED_TRACE(bad);
    CPlayerPrefs::SetString("report_fields", bad);
    // A leftover value in memory shows that a bad record resets the profile and does not merely
    // fail to load over it.
    RH::Strategy.purchase_count = 42;
    RH::Initiazlize("2.0");
    EXPECT_EQ(RH::Strategy.purchase_count, 0);
    EXPECT_EQ(RH::Strategy.upgrade, 0);
    EXPECT_EQ(RH::Strategy.version, "2.0");
  }
}

TEST_F(ReportHelperTest, PurchasesRoundHalvesToEven) {
  struct Case {
    double price;
    int rounded;
  };
  // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Other prices go to the
  // nearest whole number.
  for (Case c : std::vector<Case>{{2.5, 2}, {3.5, 4}, {0.5, 0}, {1.5, 2}, {0.99, 1}, {4.49, 4}, {19.99, 20}, {-2.5, -2}})
    EXPECT_EQ(RH::RoundHalfToEven(c.price), c.rounded) << c.price;
  RH::Initiazlize("1.0");
  // The amounts are added as 2 + 4 = 6; rounding halves up would give 7. The second argument
  // replaces the last purchase level, so 20 remains.
  RH::RecordPurchase(2.5, 14);
  RH::RecordPurchase(3.5, 20);
  EXPECT_EQ(RH::Strategy.purchase_amount, 6);
  EXPECT_EQ(RH::Strategy.purchase_count, 2);
  EXPECT_EQ(RH::Strategy.last_purchase_level, 20);
  // Saved: the next start reads the same profile.
  RH::Strategy = {};
  // Memory was just cleared, so the 6 can only come from the saved record. The version was saved
  // as well, hence upgrade 1.
  RH::Initiazlize("1.0");
  EXPECT_EQ(RH::Strategy.purchase_amount, 6);
  EXPECT_EQ(RH::Strategy.upgrade, 1);
}

TEST_F(ReportHelperTest, CustomEventsAndHooks) {
  std::vector<std::string> names;
  // The sink notes the parameter count after a colon, and no colon when there are no parameters.
  // Setting it returns the previous sink.
  auto previous = EventHooks::SetCustomEventSink(
      [&](const std::string& name, const std::optional<EventHooks::EventParams>& params) {
        std::string entry = name;
        if (params) entry.append(":").append(std::to_string(params->size()));
        names.push_back(entry);
      });
  RH::SendEvent("Close5Stars");
  RH::SendEvent("CloseRateUsDialog", {{"numStars", 0}});
  // The hooks send nothing.
  RH::NewFreeHint("open");
  RH::Quit("yes");
  RH::ExtraWordsCollect("no");
  RH::Compliment("Great", 5);
  RH::BalanceChange("Daily_clear", 25);
  RH::LevelClear("show");
  RH::CharpterClear("replay");
  UserBehaviorUtil::TrackUserBehavior("setting", "music_on");
  UserBehaviorUtil::TrackUserBehavior("level_clear", "continue", UserBehaviorUtil::GetLevelName(3, 7));
  // The lambda refers to the local names vector, so the earlier sink has to be back before this
  // test ends.
  EventHooks::SetCustomEventSink(previous);
  EXPECT_EQ(names, (std::vector<std::string>{"Close5Stars", "CloseRateUsDialog:1"}));
  EXPECT_EQ(UserBehaviorUtil::GetLevelName(3, 7), "3_7");
}

}  // namespace
}  // namespace wf

namespace wf {
namespace {

TEST_F(ReportHelperTest, RunningVersionIsTheApplicationVersion) {
  Game::SetApplicationVersionOverride("3.1.4");
  // Without an argument the version comes from the application. The first call saves 3.1.4, so the
  // second sees the same version and sets upgrade to 1.
  ReportHelper::Initiazlize();
  EXPECT_EQ(ReportHelper::Strategy.version, "3.1.4");
  ReportHelper::Initiazlize();
  EXPECT_EQ(ReportHelper::Strategy.upgrade, 1);
  Game::SetApplicationVersionOverride("");
}

}  // namespace
}  // namespace wf
