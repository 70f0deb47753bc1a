#pragma once
// What the screens and dialogs ask of the ads controller: whether a rewarded video is ready and
// to show it, the height of the banner at the bottom of the screen, when the last video was
// closed, and the interstitial between levels. The ads controller fills these in when it
// starts (and empties them when it goes); until then there is no video, no banner and no
// interstitial (the clear dialogs still make their decision and log it).
#include <functional>
#include <utility>

namespace wf::AdsStatus {

// AdsManager.IsVideoReady()
inline std::function<bool()> isVideoReady;
// AdsManager.GetBannerHeight(), in screen pixels.
inline std::function<float()> bannerHeight;
// AdsManager.closedVideoTime: the real time (seconds, eng::Time::unscaledTime) at which
// a video was last closed; negative: never.
inline double closedVideoTime = -1;

// AdsManager.ShowVideo(): the rewarded video (only asked for while one is ready).
inline std::function<void()> showVideo;
// The rewarded video for a reward of the caller's own (a missed day of the daily puzzle):
// when it grants its reward, `rewarded` runs instead of the free diamonds; a video closed
// before its end gives nothing. Only asked for while one is ready.
inline std::function<void(std::function<void()> rewarded)> showVideoFor;
// AdsManager.CanShowIntestial() and ShowInterstial(), asked by the clear dialogs once per level.
inline std::function<bool()> canShowIntestial;
inline std::function<void()> showInterstial;
// AdsManager.levelPlayedWithoutAds: the levels finished since the last interstitial. The clear
// dialogs count them; the ads controller reads them and starts again from 0 with each one.
inline int levelPlayedWithoutAds = 0;

inline bool IsVideoReady() { return isVideoReady && isVideoReady(); }
inline float GetBannerHeight() { return bannerHeight ? bannerHeight() : 0.f; }
inline void ShowVideo() {
  if (showVideo) showVideo();
}
inline void ShowVideoFor(std::function<void()> rewarded) {
  if (showVideoFor) showVideoFor(std::move(rewarded));
}
inline bool CanShowIntestial() { return canShowIntestial && canShowIntestial(); }
inline void ShowInterstial() {
  if (showInterstial) showInterstial();
}

}  // namespace wf::AdsStatus
