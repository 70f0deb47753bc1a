#pragma once
// What the screens ask of the ads controller: whether a rewarded video is ready, the height of
// the banner at the bottom of the screen, and when the last video was closed. The ads
// controller fills these in when it starts; until then there is no video and no banner.
#include <functional>

namespace wf::AdsStatus {

// AdsManager.IsVideoReady()
inline std::function<bool()> isVideoReady;
// AdsManager.GetBannerHeight(), in screen pixels.
inline std::function<float()> bannerHeight;
// AdsManager.closedVideoTime: the real time (seconds, eng::Time::unscaledTime) at which
// a video was last closed; negative: never.
inline double closedVideoTime = -1;

inline bool IsVideoReady() { return isVideoReady && isVideoReady(); }
inline float GetBannerHeight() { return bannerHeight ? bannerHeight() : 0.f; }

}  // namespace wf::AdsStatus
