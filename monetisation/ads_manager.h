#pragma once
// The game's ads: the banner at the bottom, interstitials between levels and rewarded videos
// for diamonds, through the ads service (engine/services/ads.h).
//
// AdsManager lives on the persistent root for the whole run. It owns the three ad objects and
// the counters and clocks of the interstitial policy; the clear dialogs ask CanShowIntestial()
// once per cleared level and then ShowInterstial(), through AdsStatus (core/ads_status.h),
// which it fills in when it starts. The policy's numbers are remote settings
// (defaults in brackets): "WillShowAdFromThisLevel" (26), "WillShowBannerFromThisLevel" (11),
// "ads_first_time_limit_time" (30 s), "adIntervalTime" (120 s), "levelsBetweenAds" (2),
// "minLevelBetweenAds" (2), "willShowAdInThisInterval" (240 s),
// "maximumNumberOfTimeCanShowAdsForASession" (5). A session ends when the game comes back to
// the foreground 180 s or more after the last interstitial. Times come from eng::Clock.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "core/ads_status.h"
#include "core/component_singleton.h"
#include "engine/core/game_object.h"
#include "engine/services/ads.h"
#include "engine/services/clock.h"

namespace wf {

class AdsManager : public ComponentSingleton<AdsManager> {
 public:
  using TimePoint = eng::Clock::TimePoint;

  static constexpr int kSessionGapSeconds = 180;

  // Levels cleared since the last interstitial: the clear dialogs count them (in AdsStatus,
  // which they share with the ads).
  int& levelPlayedWithoutAds = AdsStatus::levelPlayedWithoutAds;
  int numberOfTimesAdsShownForThisSession = 0;
  TimePoint lastTimeAdsShow{};
  TimePoint focusTime{};
  int minNumberOfRunToShowAds = 3;
  int bannerHeightSaved = -1;
  bool didRequestedBannerAlready = false;
  TimePoint closedVideoTime = TimePoint::min();
  std::unique_ptr<eng::FullScreenAd> interstitial;
  std::unique_ptr<eng::FullScreenAd> rewardBasedVideo;
  std::unique_ptr<eng::BannerAd> bannerView;
  // What a video watched to the end leads to: the free hint's collect dialog with the video's
  // reward (Game::GetVideoReward). Set by whoever puts the ads on the persistent root; unset,
  // the reward is only logged and reported.
  std::function<void()> onVideoRewarded;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  bool CanShowIntestial();
  void ShowInterstial();
  bool IsInterstialReady() const;
  bool IsVideoReady() const;
  void ShowVideo();
  // The video for a reward of the caller's (AdsStatus::showVideoFor): `rewarded` replaces the
  // free diamonds of this one video.
  void ShowVideoFor(std::function<void()> rewarded);
  int GetBannerHeight();
  // The game came back to the foreground.
  void OnFocusGained();

 private:
  void LoadInterstitial();
  void OnVideoRewarded(double amount, const std::string& type);
  std::unique_ptr<eng::FullScreenAd> closedInterstitial_;
  int focusListener_ = -1;
  std::function<void()> pendingReward_;  // the caller's reward of the video now showing
};

// Small rules kept in the preference store: the free-hint explanation's "don't show again" and
// a launch counter.
namespace UserStrategy {
bool isShowHintDialog();
void setIsNotShowHintDialog();
int LaunchCount();
void ResetForTests();  // the next use counts as the first of a run again
}  // namespace UserStrategy

// On the persistent root: answers the start-up broadcast and otherwise stays idle.
class VideoRewardUtil : public eng::Component, public eng::IInitReceiver {
 public:
  int Count = 0;
  bool countingDown = false;
  float recoveryInterval = 60;
  void OnInit() override;
  void Update() override {}
};

}  // namespace wf
