#pragma once
// A local stand-in for a mobile ads service, with the shape of one: initialise with an
// application id, then ad objects per ad unit: interstitials and rewarded videos (load, loaded
// state, show, "closed" and, for videos, "rewarded" notifications) and a banner (load, height in
// pixels). Everything happens on the main loop: loads complete and shown ads finish on later
// frames, timed in real seconds.
//
// What it does is set by the settings "ads.stand_in.*" (or by tests through SetBehaviour):
//   fill (true)               a load succeeds; false: no ad is ever loaded ("no fill")
//   load_seconds (0.5)        time from a load to the loaded state
//   show_seconds (5)          how long a shown interstitial or video stays before it closes
//   close_before_reward (false)  a video closes before its end and grants nothing
//   banner_height_px (50)     the banner's height once loaded
// An Android build puts the real SDK behind the same interface.
//
// What a shown ad looks like is the game's: a presenter, when set, is told of each show (with
// its kind and length) and may draw a card for it; without one the ad still runs its time.
#include <functional>
#include <memory>
#include <string>

namespace eng {

struct AdsBehaviour {
  bool fill = true;
  double loadSeconds = 0.5;
  double showSeconds = 5;
  bool closeBeforeReward = false;
  int bannerHeightPx = 50;
};

enum class AdKind { Interstitial, RewardedVideo };

struct AdShow {
  AdKind kind;
  std::string unitId;
  double seconds;  // until it closes by itself
};

class Ads {
 public:
  static void Initialize(const std::string& appId);
  static bool Initialized();
  static const std::string& AppId();
  // The behaviour: read from the settings at Initialize unless set here first (tests).
  static void SetBehaviour(const AdsBehaviour& behaviour);
  static const AdsBehaviour& Behaviour();
  static void SetPresenter(std::function<void(const AdShow&)> presenter);
  // Shown ads so far (tests).
  static int ShowCount(AdKind kind);
  static void Reset();  // uninitialised, behaviour from defaults, no presenter, counts 0
};

// An interstitial or a rewarded video for one ad unit. Destroying it drops what is pending.
class FullScreenAd {
 public:
  FullScreenAd(AdKind kind, std::string unitId);
  ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdKind kind() const;
  // Loads with an empty request; the loaded state follows after the load time (or never
  // without fill). A load while loaded or showing does nothing.
  void Load();
  bool IsLoaded() const;
  bool IsShowing() const;
  // Shows a loaded ad (else nothing); it is no longer loaded once shown.
  void Show();

  std::function<void()> onClosed;
  // Videos: the reward, with the amount and type the service reports.
  std::function<void(double amount, const std::string& type)> onRewarded;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// A banner at the bottom of the screen, full width.
class BannerAd {
 public:
  explicit BannerAd(std::string unitId);
  ~BannerAd();
  BannerAd(const BannerAd&) = delete;
  BannerAd& operator=(const BannerAd&) = delete;
  void Load();
  bool IsLoaded() const;
  // Pixels; 0 until loaded.
  float HeightInPixels() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace eng
