/*
 * Applies the rules for when a banner, an interstitial or a rewarded video may appear, and passes
 * the ads' notifications back into the game. Awake() sets the clocks and listens for focus,
 * Start() creates the full-screen ads and fills the hooks in AdsStatus, Update() requests the
 * banner once, and OnDestroy() takes the hooks away. CanShowIntestial() reads the counters and
 * clocks that ShowInterstial() moves, so the question has to come before the showing. The
 * callbacks hold a handle instead of a plain pointer and do nothing once the manager is gone.
 * UserStrategy keeps its few values in the preferences.
 */
#include "monetisation/ads_manager.h"

#include <algorithm>
#include <sstream>

#include "content/progress.h"
#include "core/ads_status.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/analytics.h"
#include "engine/services/prefs.h"
#include "engine/services/settings.h"
#include "engine/ui/events.h"
#include "platform/report_helper.h"

namespace wf {
namespace {

using Seconds = std::chrono::duration<double>;

// Looked up on each call and not cached here, so a rule uses the value the remote settings hold at
// that moment.
int Remote(const char* key, int defaultValue) {
  return static_cast<int>(eng::RemoteSettings::GetInt(key, defaultValue));
}

// Keeps the fraction of a second: 29.9 s does not pass a limit of 30.
double SecondsSince(AdsManager::TimePoint t) {
  return std::chrono::duration_cast<Seconds>(eng::Clock::Now() - t).count();
}

}  // namespace

void AdsManager::Awake() {
  levelPlayedWithoutAds = 0;
  const TimePoint now = eng::Clock::Now();
  // Three hours back is far beyond the default intervals, so until an ad is shown the wait is
  // measured from focusTime. 40 s after the launch the smaller of 10840 and 40 is 40, which passes
  // the first limit of 30.
  lastTimeAdsShow = now - std::chrono::hours(3);
  focusTime = now;
  eng::Handle<AdsManager> self(this);
  focusListener_ = eng::ui::AppInput::AddFocusListener([self](bool focused) {
    if (AdsManager* m = self.get(); m && focused) m->OnFocusGained();
  });
}

void AdsManager::Start() {
  eng::Ads::Initialize(eng::Settings::GetString("ads.app_id"));
  LoadInterstitial();
  rewardBasedVideo = std::make_unique<eng::FullScreenAd>(eng::AdKind::RewardedVideo,
                                                         eng::Settings::GetString("ads.rewarded_id"));
  eng::Handle<AdsManager> self(this);
  rewardBasedVideo->onRewarded = [self](double amount, const std::string& type) {
    if (AdsManager* m = self.get()) m->OnVideoRewarded(amount, type);
  };
  // When the reward was notified first, OnVideoRewarded() has already taken pendingReward_ and the
  // clearing here changes nothing. The same video object is loaded again, while an interstitial is
  // replaced by a new object.
  rewardBasedVideo->onClosed = [self] {
    eng::log::Info("HandleRewardBasedVideoClosed event received");
    // The screens' buttons ignore a press that comes right after a video closed.
    AdsStatus::closedVideoTime = eng::Time::unscaledTime();
    if (AdsManager* m = self.get()) {
      m->pendingReward_ = nullptr;  // closed before its end: the caller's reward is not given
      m->rewardBasedVideo->Load();
    }
  };
  rewardBasedVideo->Load();
  // What the screens ask of the ads, and the free-hint button's video.
  AdsStatus::bannerHeight = [self] { return self.get() ? static_cast<float>(self.get()->GetBannerHeight()) : 0.f; };
  AdsStatus::isVideoReady = [self] { return self.get() && self.get()->IsVideoReady(); };
  AdsStatus::showVideo = [self] {
    if (AdsManager* m = self.get()) m->ShowVideo();
  };
  AdsStatus::showVideoFor = [self](std::function<void()> rewarded) {
    if (AdsManager* m = self.get()) m->ShowVideoFor(std::move(rewarded));
  };
  // And what the clear dialogs ask.
  AdsStatus::canShowIntestial = [self] { return self.get() && self.get()->CanShowIntestial(); };
  AdsStatus::showInterstial = [self] {
    if (AdsManager* m = self.get()) m->ShowInterstial();
  };
}

// An empty std::function throws when called, so whoever uses these hooks after this point has to
// test them first. A focusListener_ of -1 means that none was registered.
void AdsManager::OnDestroy() {
  if (focusListener_ >= 0) eng::ui::AppInput::Remove(focusListener_);
  AdsStatus::canShowIntestial = nullptr;
  AdsStatus::showInterstial = nullptr;
  AdsStatus::isVideoReady = nullptr;
  AdsStatus::bannerHeight = nullptr;
  AdsStatus::showVideo = nullptr;
  AdsStatus::showVideoFor = nullptr;
}

void AdsManager::LoadInterstitial() {
  interstitial = std::make_unique<eng::FullScreenAd>(eng::AdKind::Interstitial,
                                                     eng::Settings::GetString("ads.interstitial_id"));
  eng::Handle<AdsManager> self(this);
  interstitial->onClosed = [self] {
    // The closed ad is replaced by a new one, loaded at once (after this notification returns).
    // The closed ad is kept until the next close: this notification runs inside it.
    if (AdsManager* m = self.get()) {
      // Destroying the ad here would destroy the callback that is still running, so it is moved
      // aside. The assignment frees the ad that was closed before it, so at most one closed ad is
      // held.
      m->closedInterstitial_ = std::move(m->interstitial);
      m->LoadInterstitial();
    }
  };
  interstitial->Load();
}

void AdsManager::Update() {
  if (didRequestedBannerAlready) return;
  // Either condition is enough: the third run, or unlocked level 11 by default. Both are checked
  // again each frame until the banner has been requested.
  if (Game::GetNumberOfRuns() >= minNumberOfRunToShowAds ||
      Game::GetUnlockedLevelOrdinal() >= Remote("WillShowBannerFromThisLevel", 11)) {
    bannerView = std::make_unique<eng::BannerAd>(eng::Settings::GetString("ads.banner_id"));
    bannerView->Load();
    didRequestedBannerAlready = true;
  }
}

int AdsManager::GetBannerHeight() {
  if (!bannerView) return 0;
  // A height of 30 or less is not taken as final and is asked for again on the next call; a larger
  // one is kept. A banner of 50 pixels gives 58 with the margin, one of 0 gives 0 without it.
  if (bannerHeightSaved == -1 || bannerHeightSaved <= 30)
    bannerHeightSaved = static_cast<int>(bannerView->HeightInPixels());
  return bannerHeightSaved > 0 ? bannerHeightSaved + 8 : 0;
}

bool AdsManager::CanShowIntestial() {
  const int fromLevel = Remote("WillShowAdFromThisLevel", 26);
  const int firstLimit = Remote("ads_first_time_limit_time", 30);
  const int interval = Remote("adIntervalTime", 120);
  const int levelsBetween = Remote("levelsBetweenAds", 2);
  const int minLevelsBetween = Remote("minLevelBetweenAds", 2);
  const int longInterval = Remote("willShowAdInThisInterval", 240);
  const int maxPerSession = Remote("maximumNumberOfTimeCanShowAdsForASession", 5);

  // Refuses only when both are too low: on the third run a player at level 5 passes, and so does a
  // first run that has reached level 26.
  if (Game::GetNumberOfRuns() < minNumberOfRunToShowAds && Game::GetUnlockedLevelOrdinal() < fromLevel) return false;
  if (!interstitial || !interstitial->IsLoaded()) {
    eng::log::Info("interstial null or not loaded");
    return false;
  }
  // The smaller time counts, so coming back to the game restarts the wait. With the last ad 200 s
  // ago and the focus gained 50 s ago, d is 50 and an interval of 120 is not met.
  const double d = std::min(SecondsSince(lastTimeAdsShow), SecondsSince(focusTime));
  // The first ad of a session depends on time alone; the levels played are not looked at.
  if (numberOfTimesAdsShownForThisSession == 0) {
    if (d >= firstLimit) return true;
    eng::log::Info("too soon to show ads for first time");
    return false;
  }
  // Reaching the maximum does not end the ads, it makes them rarer: from then on the long interval
  // is needed as well as the minimum of levels.
  if (numberOfTimesAdsShownForThisSession >= maxPerSession) {
    const bool can = d >= longInterval && levelPlayedWithoutAds >= minLevelsBetween;
    if (can) eng::log::Info("still can show ad");
    return can;
  }
  if (d < interval) eng::log::Info("not enough time between ads");
  else if (levelPlayedWithoutAds < levelsBetween) eng::log::Info("not enough levels played between ads");
  // The second half lets a long wait make up for fewer levels. With levelsBetweenAds at 4 and
  // minLevelBetweenAds at 2, 130 s needs four levels but 250 s only two. With the defaults both
  // are 2 and the first half decides.
  return (d >= interval && levelPlayedWithoutAds >= levelsBetween) ||
         (levelPlayedWithoutAds >= minLevelsBetween && d >= longInterval);
}

// Meant to follow a yes from CanShowIntestial(): the counters and the clock move on each call,
// before the ad's state is looked at.
void AdsManager::ShowInterstial() {
  levelPlayedWithoutAds = 0;
  ++numberOfTimesAdsShownForThisSession;
  lastTimeAdsShow = eng::Clock::Now();
  if (interstitial && interstitial->IsLoaded()) {
    eng::log::Info("showing ad");
    interstitial->Show();
    ReportHelper::SendEvent("ShowInterstial");
  } else {
    eng::log::Info("ad is not loaded");
  }
}

bool AdsManager::IsInterstialReady() const { return interstitial && interstitial->IsLoaded(); }
bool AdsManager::IsVideoReady() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }

void AdsManager::ShowVideo() {
  if (IsVideoReady()) rewardBasedVideo->Show();
}

// When no video is ready, `rewarded` is dropped without being called. Otherwise it is stored
// before the video is shown, so that it is in place when the reward is notified.
void AdsManager::ShowVideoFor(std::function<void()> rewarded) {
  if (!IsVideoReady()) return;
  pendingReward_ = std::move(rewarded);
  ShowVideo();
}

void AdsManager::OnVideoRewarded(double amount, const std::string& type) {
  std::ostringstream line;
  line << "HandleRewardBasedVideoRewarded event received for " << amount << " " << type;
  eng::log::Info(line.str());
  if (pendingReward_) {
    // Taken out and cleared before the call, so a reward that itself asks for another video can
    // store a new pendingReward_ without losing it here. A moved-from std::function has no
    // specified content, hence the explicit nullptr.
    std::function<void()> reward = std::move(pendingReward_);
    pendingReward_ = nullptr;
    reward();
  } else if (onVideoRewarded) {
    onVideoRewarded();
  }
  ReportHelper::SendEvent("video_rewared");
}

void AdsManager::OnFocusGained() {
  // The gap runs from the last interstitial, not from the moment the game was left: ten seconds
  // away are enough if that ad was 180 s ago. With the count back at 0, the rule for a session's
  // first ad applies again.
  if (SecondsSince(lastTimeAdsShow) >= kSessionGapSeconds) numberOfTimesAdsShownForThisSession = 0;
  focusTime = eng::Clock::Now();
}

namespace UserStrategy {
namespace {
bool& Used() {
  static bool used = false;
  return used;
}
int& LuckySpinned() {
  static int value = 0;
  return value;
}
// The first use in a run counts the launch; the first launch also keeps its time as ticks
// (100 ns since the start of year 1).
void FirstUse() {
  if (Used()) return;
  Used() = true;
  const int count = eng::Prefs::GetInt("us_launch_count", 0) + 1;
  eng::Prefs::SetInt("us_launch_count", count);
  if (count == 1) {
    // Unix time 0 becomes 621355968000000000, too large for a 32-bit integer, so the sum is done
    // in long long and stored as text.
    const long long ticks = (static_cast<long long>(eng::Clock::UnixSeconds()) + 62135596800LL) * 10000000LL;
    eng::Prefs::SetString("us_first_launch_time", std::to_string(ticks));
  }
  eng::Prefs::Save();
  LuckySpinned() = eng::Prefs::GetInt("us_lucky_spinned", 0);
}
}  // namespace

bool isShowHintDialog() {
  FirstUse();
  return eng::Prefs::GetInt(PrefKeys::NOT_SHOW_HINT_DIALOG, 0) != 1;
}
void setIsNotShowHintDialog() {
  FirstUse();
  eng::Prefs::SetInt(PrefKeys::NOT_SHOW_HINT_DIALOG, 1);
  eng::Prefs::Save();
}
// FirstUse() runs before the read, so the current launch is already counted and the very first one
// gives 1.
int LaunchCount() {
  FirstUse();
  return eng::Prefs::GetInt("us_launch_count", 0);
}
// The stored count stays, so the next use raises it by one as a new launch would.
void ResetForTests() { Used() = false; }
}  // namespace UserStrategy

void VideoRewardUtil::OnInit() {
  Count = 0;
  countingDown = false;
  recoveryInterval = 60;
}

}  // namespace wf
