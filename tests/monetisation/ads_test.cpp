// The ads: the interstitial policy over an injected clock (as a table, and by playing levels),
// the banner's request and height, rewarded videos watched to the end or closed early, and the
// small preference rules. The ads service is the local stand-in with no delays.
#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "content/progress.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/ads.h"
#include "engine/services/analytics.h"
#include "engine/services/clock.h"
#include "engine/services/prefs.h"
#include "core/ads_status.h"
#include "monetisation/ads_manager.h"
#include "tests/content/content_env.h"
#include "tests/content/test_dir.h"

namespace wf {
namespace {

using std::chrono::milliseconds;
using std::chrono::seconds;

class Ads : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::Ads::Reset();
    eng::RemoteSettings::Clear();
    dir_ = testing::FreshTestDir("monetisation");
    ASSERT_TRUE(eng::Prefs::Open(dir_ / "prefs.sqlite"));
    eng::Clock::SetNow(eng::Clock::FromLocal(2026, 12, 24, 12));
    UserStrategy::ResetForTests();
    ASSERT_TRUE(Game::UseGameData(testing::MakeContent({{50, 50}}, 100)));  // levels to unlock
  }
  void TearDown() override {
    eng::Engine::Reset();
    eng::Ads::Reset();
    eng::Prefs::Close();
    eng::Clock::Reset();
    testing::ResetGameContent();
  }

  // An ads manager that has started, with `runs` starts of the game and `unlocked` levels.
  AdsManager* StartManager(int runs, int unlocked, eng::AdsBehaviour behaviour = NoDelays()) {
    Game::SetNumberOfRuns(runs);
    Game::SetUnlockedLevelOrdinal(unlocked);
    eng::Ads::SetBehaviour(behaviour);
    auto* object = eng::GameObject::Create("ads");
    auto* ads = object->AddComponent<AdsManager>();
    Frames(3);  // Start: initialise and load; the loads complete
    return ads;
  }
  static eng::AdsBehaviour NoDelays() {
    eng::AdsBehaviour b;
    b.loadSeconds = 0;
    b.showSeconds = 0;
    return b;
  }
  static void Frames(int n) { eng::Engine::RunFrames(n, 0.02f); }
  static void Wait(double s) { eng::Clock::Advance(milliseconds(static_cast<long long>(s * 1000))); }

  std::filesystem::path dir_;
};

// The policy's rules, each from a prepared state: shows so far in the session, seconds since
// the last one (and since focus), levels since the last one.
TEST_F(Ads, InterstitialPolicyTable) {
  struct Case {
    const char* name;
    int runs, unlocked;
    int shownInSession;
    double sinceLastShow, sinceFocus;
    int levels;
    bool expected;
  };
  const Case cases[] = {
      {"early player, second start: never", 2, 25, 0, 1e4, 1e4, 9, false},
      {"second start from level 26", 2, 26, 0, 1e4, 1e4, 0, true},
      {"third start, level 1", 3, 1, 0, 1e4, 1e4, 0, true},
      {"first of a session 29 s after focus", 3, 1, 0, 1e4, 29, 0, false},
      {"first of a session 30 s after focus", 3, 1, 0, 1e4, 30, 0, true},
      {"after 2, 100 s and 3 levels", 3, 1, 2, 100, 1e4, 3, false},
      {"after 2, 130 s and 3 levels", 3, 1, 2, 130, 1e4, 3, true},
      {"after 2, 130 s and 1 level", 3, 1, 2, 130, 1e4, 1, false},
      {"after 2, 100 s since focus", 3, 1, 2, 1e4, 100, 3, false},
      {"after 5, 200 s and 5 levels", 3, 1, 5, 200, 1e4, 5, false},
      {"after 5, 250 s and 2 levels", 3, 1, 5, 250, 1e4, 2, true},
      {"after 5, 250 s and 1 level", 3, 1, 5, 250, 1e4, 1, false},
  };
  for (const Case& c : cases) {
    eng::Engine::Reset();
    AdsManager* ads = StartManager(c.runs, c.unlocked);
    ASSERT_TRUE(ads->IsInterstialReady()) << c.name;
    const auto now = eng::Clock::Now();
    ads->numberOfTimesAdsShownForThisSession = c.shownInSession;
    ads->lastTimeAdsShow = now - milliseconds(static_cast<long long>(c.sinceLastShow * 1000));
    ads->focusTime = now - milliseconds(static_cast<long long>(c.sinceFocus * 1000));
    ads->levelPlayedWithoutAds = c.levels;
    EXPECT_EQ(ads->CanShowIntestial(), c.expected) << c.name;
  }
}

// Levels cleared every 40 s from the moment the game came to the front: the interstitials fall
// exactly where the numbers put them, and never more often.
TEST_F(Ads, PlayingLevelsShowsInterstitialsAtTheirPlaces) {
  AdsManager* ads = StartManager(3, 30);
  std::vector<int> shownAt;
  for (int level = 1; level <= 31; ++level) {
    Wait(40);
    if (ads->CanShowIntestial()) {
      ads->ShowInterstial();
      shownAt.push_back(level);
      Frames(3);  // closes, and the next one loads
    } else {
      ++ads->levelPlayedWithoutAds;
    }
  }
  // First after 40 s (>= 30 s); then every 120 s with 2 levels between (levels 4, 7, 10, 13);
  // after five in the session only every 240 s (levels 19, 25, 31).
  EXPECT_EQ(shownAt, (std::vector<int>{1, 4, 7, 10, 13, 19, 25, 31}));
  EXPECT_EQ(eng::Ads::ShowCount(eng::AdKind::Interstitial), 8);
}

TEST_F(Ads, ComingBackStartsANewSessionOnlyAfterThreeMinutes) {
  AdsManager* ads = StartManager(3, 30);
  ads->numberOfTimesAdsShownForThisSession = 5;
  ads->lastTimeAdsShow = eng::Clock::Now();
  Wait(100);
  ads->OnFocusGained();
  EXPECT_EQ(ads->numberOfTimesAdsShownForThisSession, 5);
  Wait(100);  // 200 s after the last one
  ads->OnFocusGained();
  EXPECT_EQ(ads->numberOfTimesAdsShownForThisSession, 0);
  // The return is the new focus time: the first of the new session waits 30 s from it.
  EXPECT_FALSE(ads->CanShowIntestial());
  Wait(30);
  EXPECT_TRUE(ads->CanShowIntestial());
}

TEST_F(Ads, NoFillShowsNothing) {
  eng::AdsBehaviour noFill = NoDelays();
  noFill.fill = false;
  AdsManager* ads = StartManager(3, 30, noFill);
  Wait(1000);
  eng::log::Capture log;
  EXPECT_FALSE(ads->CanShowIntestial());
  EXPECT_TRUE(log.Contains("interstial null or not loaded"));
  EXPECT_FALSE(ads->IsVideoReady());
  ads->ShowVideo();
  ads->ShowInterstial();  // counts, shows nothing
  EXPECT_TRUE(log.Contains("ad is not loaded"));
  EXPECT_EQ(ads->numberOfTimesAdsShownForThisSession, 1);
  EXPECT_EQ(eng::Ads::ShowCount(eng::AdKind::Interstitial) + eng::Ads::ShowCount(eng::AdKind::RewardedVideo), 0);
}

TEST_F(Ads, BannerFromTheThirdStartOrLevelEleven) {
  struct Case {
    int runs, unlocked;
    bool banner;
  };
  for (const Case& c : {Case{3, 5, true}, Case{2, 5, false}, Case{1, 5, false}, Case{1, 11, true}}) {
    eng::Engine::Reset();
    AdsManager* ads = StartManager(c.runs, c.unlocked);
    EXPECT_EQ(ads->didRequestedBannerAlready, c.banner)
        << c.runs << " " << c.unlocked;
    EXPECT_EQ(ads->GetBannerHeight() > 0, c.banner);
  }
}

TEST_F(Ads, BannerHeightIsMeasuredUntilKnownAndKeepsEightPixels) {
  eng::AdsBehaviour slow = NoDelays();
  slow.loadSeconds = 1;
  slow.bannerHeightPx = 50;
  Game::SetNumberOfRuns(3);
  eng::Ads::SetBehaviour(slow);
  auto* ads = eng::GameObject::Create("ads")->AddComponent<AdsManager>();
  Frames(1);  // the banner is requested
  ASSERT_TRUE(ads->bannerView);
  EXPECT_EQ(ads->GetBannerHeight(), 0) << "not loaded yet";
  Frames(60);
  EXPECT_EQ(ads->GetBannerHeight(), 58) << "0 was measured again once loaded";
  EXPECT_EQ(AdsStatus::GetBannerHeight(), 58.f) << "the screens keep the banner's height free";
  eng::Destroy(ads->gameObject());
  Frames(1);
  EXPECT_EQ(AdsStatus::GetBannerHeight(), 0.f) << "no ads controller, no banner";
}

TEST_F(Ads, AVideoWatchedToTheEndRewardsOnceAndOneClosedEarlyNever) {
  for (bool early : {false, true}) {
    eng::Engine::Reset();
    eng::AdsBehaviour b = NoDelays();
    b.showSeconds = 2;
    b.closeBeforeReward = early;
    AdsManager* ads = StartManager(3, 30, b);
    ASSERT_TRUE(ads->IsVideoReady());
    eng::log::Capture log;
    ads->ShowVideo();
    ads->ShowVideo();  // a second tap while it shows starts nothing
    Frames(200);
    EXPECT_EQ(eng::Ads::ShowCount(eng::AdKind::RewardedVideo), 1) << early;
    const std::string text = log.Text();
    size_t rewards = 0;
    for (size_t at = text.find("HandleRewardBasedVideoRewarded event received for"); at != std::string::npos;
         at = text.find("HandleRewardBasedVideoRewarded event received for", at + 1))
      ++rewards;
    EXPECT_EQ(rewards, early ? 0u : 1u) << early;
    EXPECT_TRUE(log.Contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_TRUE(ads->IsVideoReady()) << "the next video is loaded after the close";
    EXPECT_TRUE(AdsStatus::IsVideoReady()) << "the screens see it";
    EXPECT_GE(AdsStatus::closedVideoTime, 0);
    eng::Ads::Reset();
  }
}

TEST_F(Ads, UserStrategyCountsLaunchesAndKeepsTheHintChoice) {
  EXPECT_TRUE(UserStrategy::isShowHintDialog());
  EXPECT_EQ(UserStrategy::LaunchCount(), 1) << "counted once per run";
  EXPECT_FALSE(eng::Prefs::GetString("us_first_launch_time").empty());
  UserStrategy::setIsNotShowHintDialog();
  EXPECT_FALSE(UserStrategy::isShowHintDialog());
  UserStrategy::ResetForTests();  // the next run
  EXPECT_EQ(UserStrategy::LaunchCount(), 2);
}

}  // namespace
}  // namespace wf
