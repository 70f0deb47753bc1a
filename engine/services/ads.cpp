/*
 * Simulates ads with timers: loading and showing are flags that flip at once or on a later frame.
 * Load and Show queue a step through After, tied to the ad's State by a weak reference, and RunDue
 * runs the due steps from a frame hook. All ads share one AdsState, which holds the behaviour, the
 * presenter, the show counts and the queue. A full-screen ad goes from loading to loaded to
 * showing, and needs a new load before each show.
 */
#include "engine/services/ads.h"

#include <map>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/services/due_actions.h"
#include "engine/services/settings.h"

namespace eng {
namespace {

struct Pending {
  double due;  // unscaled seconds
  // Tested just before the action runs; once it has expired the step is dropped.
  std::weak_ptr<void> owner;
  std::function<void()> action;
};

struct AdsState {
  bool initialized = false;
  std::string appId;
  AdsBehaviour behaviour;
  bool behaviourSet = false;  // by SetBehaviour: the settings no longer apply
  std::function<void(const AdShow&)> presenter;
  std::map<AdKind, int> shows;
  std::vector<Pending> pending;
  // Engine generation the frame hook was added in; the start value makes the first After add it.
  std::uint64_t hookGeneration = UINT64_MAX;
};
AdsState& St() {
  static AdsState s;
  return s;
}

// Runs what has come due, once a frame.
void RunDue() {
  RunDueSteps(St().pending, Time::unscaledTime(), [](const Pending& p) { return !p.owner.expired(); });
}

void After(double seconds, const std::shared_ptr<void>& owner, std::function<void()> action) {
  // A new engine generation needs the hook added again. Steps queued under the earlier one are
  // dropped rather than run late.
  if (St().hookGeneration != Engine::Generation()) {
    St().pending.clear();
    Engine::AddFrameHook(Phase::BeforeUpdate, RunDue);
    St().hookGeneration = Engine::Generation();
  }
  St().pending.push_back({Time::unscaledTime() + seconds, owner, std::move(action)});
}

}  // namespace

void Ads::Initialize(const std::string& appId) {
  AdsState& s = St();
  s.appId = appId;
  s.initialized = true;
  AdsBehaviour b;
  b.fill = Settings::GetBool("ads.stand_in.fill", b.fill);
  // A value that is not a number leaves the default in place.
  if (auto v = Settings::Get("ads.stand_in.load_seconds"); v.is_number()) b.loadSeconds = v.get<double>();
  if (auto v = Settings::Get("ads.stand_in.show_seconds"); v.is_number()) b.showSeconds = v.get<double>();
  b.closeBeforeReward = Settings::GetBool("ads.stand_in.close_before_reward", b.closeBeforeReward);
  b.bannerHeightPx = static_cast<int>(Settings::GetInt("ads.stand_in.banner_height_px", b.bannerHeightPx));
  // Behaviour set through SetBehaviour wins, whether it was set before or after an earlier
  // Initialize.
  if (!s.behaviourSet) s.behaviour = b;
  log::Info("ads: initialised for " + appId + (b.fill ? "" : " (no fill)"));
}

bool Ads::Initialized() { return St().initialized; }
const std::string& Ads::AppId() { return St().appId; }
void Ads::SetBehaviour(const AdsBehaviour& behaviour) {
  St().behaviour = behaviour;
  St().behaviourSet = true;
}
const AdsBehaviour& Ads::Behaviour() { return St().behaviour; }
void Ads::SetPresenter(std::function<void(const AdShow&)> presenter) { St().presenter = std::move(presenter); }
// Indexing the map adds a 0 entry for a kind not shown yet.
int Ads::ShowCount(AdKind kind) { return St().shows[kind]; }
// Replacing the whole state also empties the queue, so loads and closes still waiting will not
// happen.
void Ads::Reset() { St() = AdsState{}; }

struct FullScreenAd::State {
  AdKind kind;
  std::string unitId;
  bool loading = false, loaded = false, showing = false;
  // The way back to the ad's callbacks; null once the ad is destroyed, which a running step can
  // still see because it holds the state itself.
  FullScreenAd* owner = nullptr;
};

FullScreenAd::FullScreenAd(AdKind kind, std::string unitId) : state_(std::make_shared<State>()) {
  state_->kind = kind;
  state_->unitId = std::move(unitId);
  state_->owner = this;
}
FullScreenAd::~FullScreenAd() { state_->owner = nullptr; }

AdKind FullScreenAd::kind() const { return state_->kind; }
bool FullScreenAd::IsLoaded() const { return state_->loaded; }
bool FullScreenAd::IsShowing() const { return state_->showing; }

void FullScreenAd::Load() {
  State& s = *state_;
  if (s.loading || s.loaded || s.showing) return;
  s.loading = true;
  if (!Ads::Behaviour().fill) return;  // no fill: it stays unloaded
  // Weak, so that a queued step does not keep a destroyed ad's state alive.
  std::weak_ptr<State> weak = state_;
  After(Ads::Behaviour().loadSeconds, state_, [weak] {
    if (auto st = weak.lock()) {
      st->loading = false;
      st->loaded = true;
    }
  });
}

void FullScreenAd::Show() {
  State& s = *state_;
  if (!s.loaded || s.showing) return;
  s.loaded = false;
  s.showing = true;
  ++St().shows[s.kind];
  const AdsBehaviour& b = Ads::Behaviour();
  // Decided when the show starts and captured below, so a later change of behaviour does not
  // affect an ad already on screen.
  const bool rewards = s.kind == AdKind::RewardedVideo && !b.closeBeforeReward;
  // Closing early halves the time for both kinds: 5 seconds become 2.5. The presenter is told the
  // same length that the close is timed by.
  const double seconds = b.closeBeforeReward ? b.showSeconds / 2 : b.showSeconds;
  if (St().presenter) St().presenter({s.kind, s.unitId, seconds});
  std::weak_ptr<State> weak = state_;
  After(seconds, state_, [weak, rewards] {
    auto st = weak.lock();
    if (!st) return;
    // Cleared before the notifications, so that onClosed can already load the next ad.
    st->showing = false;
    // The owner may go away in either notification: keep the state alive and check again.
    if (rewards && st->owner && st->owner->onRewarded) st->owner->onRewarded(1, "coins");
    if (st->owner && st->owner->onClosed) st->owner->onClosed();
  });
}

struct BannerAd::State {
  std::string unitId;
  bool loading = false, loaded = false;
};

BannerAd::BannerAd(std::string unitId) : state_(std::make_shared<State>()) { state_->unitId = std::move(unitId); }
BannerAd::~BannerAd() = default;

void BannerAd::Load() {
  if (state_->loading || state_->loaded) return;
  state_->loading = true;
  if (!Ads::Behaviour().fill) return;
  std::weak_ptr<State> weak = state_;
  After(Ads::Behaviour().loadSeconds, state_, [weak] {
    // Neither flag is cleared afterwards, so further loads of this banner do nothing.
    if (auto st = weak.lock()) st->loaded = true;
  });
}

bool BannerAd::IsLoaded() const { return state_->loaded; }
float BannerAd::HeightInPixels() const {
  // Uses the current behaviour, so a changed height applies to a banner that is already loaded.
  return state_->loaded ? static_cast<float>(Ads::Behaviour().bannerHeightPx) : 0.0f;
}

}  // namespace eng
