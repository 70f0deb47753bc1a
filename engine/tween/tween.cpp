/*
 * Moves values along eased curves, frame by frame. The manager's frame hook calls Advance on each
 * running tween; Advance turns elapsed time into a Goto, which finds the loop cycle and passes a
 * time within it to ApplyCycle, where the value is written. A Sequence is a tween whose ApplyCycle
 * drives its children, so nested tweens leave the manager's list. Startup runs once the delay is
 * over and has to precede ApplyCycle. Tweens that finish, are killed or lose their target are
 * marked killed, and Update sweeps them out after its pass.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace eng::tween {
namespace {

// Slack in seconds for comparing summed frame times, so that rounding does not push the end of a
// cycle or a callback into the next frame.
constexpr double kEps = 1e-6;
// The length of an endless tween: out of reach for elapsed time in practice, yet finite, so sums
// and comparisons with it stay ordinary.
constexpr double kEndless = 1e30;

struct ManagerState {
  std::vector<TweenPtr> active;
  std::uint64_t hookGeneration = std::numeric_limits<std::uint64_t>::max();
  bool resetHookInstalled = false;
};

ManagerState& M() {
  // Never freed, so tweens still active at exit, with the callbacks they hold, are not destroyed
  // among the other statics.
  static ManagerState* m = new ManagerState;
  return *m;
}

void EnsureHook() {
  auto& m = M();
  // The reset hook is installed once, the frame hook once per engine generation. A reset puts the
  // marker back to the maximum, so the next registration adds the frame hook again.
  if (!m.resetHookInstalled) {
    m.resetHookInstalled = true;
    Engine::AddResetHook([] {
      Manager::KillAll();
      M().hookGeneration = std::numeric_limits<std::uint64_t>::max();
    });
  }
  if (m.hookGeneration != Engine::Generation()) {
    m.hookGeneration = Engine::Generation();
    Engine::AddFrameHook(Phase::AfterUpdate, [] { Manager::Update(); });
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tween

Tween::~Tween() = default;

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  // The curve has to go, because EaseValue prefers it to the enum. In the other overload ease_
  // stays, and an empty curve falls back to it.
  curve_ = nullptr;
  return *this;
}
Tween& Tween::SetEase(EaseCurve curve) {
  curve_ = std::move(curve);
  return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
  // Any negative count means endless and is held as -1; 0 is raised to 1.
  loops_ = loops < 0 ? -1 : std::max(1, loops);
  loopType_ = type;
  return *this;
}
Tween& Tween::SetDelay(float seconds) {
  delay_ = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::SetTimeScale(float scale) {
  // NaN, infinity, zero and negative scales all become 0, which holds the tween where it is
  // without pausing it.
  timeScale_ = std::isfinite(scale) && scale > 0 ? scale : 0.0;
  return *this;
}
Tween& Tween::SetUpdate(bool unscaled) {
  unscaled_ = unscaled;
  return *this;
}
Tween& Tween::SetRelative(bool relative) {
  relative_ = relative;
  return *this;
}
Tween& Tween::SetLink(ObjectHandle target) {
  // Remembers that a link was given at all, so that TargetsAlive can tell a dead link from none.
  hasLink_ = target.WasSet();
  link_ = std::move(target);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
  onUpdate_ = std::move(callback);
  return *this;
}

Tween& Tween::SetAmbient(bool ambient) {
  ambient_ = ambient;
  return *this;
}

double Tween::QuietAt(double t) const {
  if (onUpdate_) return 0;  // the callback runs every frame
  const double lt = t - delay_;
  return lt < 0 ? -lt : 0;
}

// The delay counts once, not per loop: delay 1, duration 2 and 3 loops give 7.
double Tween::FullDuration() const {
  if (loops_ < 0) return kEndless;
  return delay_ + duration_ * loops_;
}

float Tween::EaseValue(float u) const {
  u = std::clamp(u, 0.f, 1.f);
  return curve_ ? curve_(u) : Evaluate(ease_, u);
}

bool Tween::TargetsAlive() const {
  if (hasLink_ && !link_) return false;
  if (hasTarget_ && !target_) return false;
  return true;
}

// Puts the target at its final value without stepping through the cycles between. A tween still
// waiting in its delay is started first, because ApplyCycle relies on what Startup prepares.
void Tween::JumpToEnd() {
  if (!TargetsAlive()) return;
  if (!started_) {
    started_ = true;
    Startup();
  }
  // An even number of yoyo loops finishes where it began, so 2 loops apply time 0 and 3 loops
  // apply the full duration.
  bool backwards = loopType_ == LoopType::Yoyo && !isSequence_ && loops_ > 0 && loops_ % 2 == 0;
  ApplyCycle(backwards ? 0 : duration_, !backwards);
}

// Brings the tween to time t, counted from before the delay. False means that a target is gone; a
// wait in the delay or a kill by a callback still gives true.
bool Tween::Goto(double t) {
  if (!TargetsAlive()) return false;
  double lt = t - delay_;
  // Nothing is started during the delay, so Startup sees the target as it is when the delay ends.
  if (lt < 0) return true;
  if (!started_) {
    started_ = true;
    Startup();
  }
  const double d = duration_;
  if (d <= 0) return ApplyCycle(0, true);
  const bool endless = loops_ < 0;
  const long long loops = endless ? std::numeric_limits<long long>::max() : loops_;
  long long target;
  double local;
  // The very end belongs to the last cycle: with duration 2 and 3 loops, time 6 gives cycle 2 at
  // 2, where the division below would give cycle 3 at 0.
  if (!endless && lt >= d * static_cast<double>(loops) - kEps) {
    target = loops - 1;
    local = d;
  } else {
    target = static_cast<long long>(std::floor((lt + kEps) / d));
    local = std::max(0.0, lt - static_cast<double>(target) * d);
  }
  const bool yoyo = loopType_ == LoopType::Yoyo && !isSequence_;
  // Each cycle passed since the last call is brought to its end before the next begins, so a long
  // frame does not skip a sequence's callbacks. With duration 1, a step from 0.9 to 3.2 finishes
  // cycles 0, 1 and 2 here and leaves 0.2 for cycle 3.
  while (cycle_ < target) {
    bool back = yoyo && (cycle_ % 2 == 1);
    if (!ApplyCycle(back ? 0 : d, !back)) return false;
    if (killed_) return true;
    ++cycle_;
    Rewind();
  }
  // Odd yoyo cycles run from the end: with duration 2, half a second into cycle 1 applies 1.5.
  // Sequences do not yoyo, they start over.
  bool back = yoyo && (cycle_ % 2 == 1);
  return ApplyCycle(back ? d - local : local, !back);
}

void Tween::Advance(double dt) {
  // A nested tween gets its time from its sequence through Goto; advancing it here as well would
  // move it twice.
  if (killed_ || paused_ || nested_) return;
  if (hasLink_ && !link_) {
    Kill(false);
    return;
  }
  elapsed_ += dt * timeScale_;
  const double full = FullDuration();
  // Keep a handle to ourselves: callbacks may drop the last outside reference.
  TweenPtr self = shared_from_this();
  // Time is capped at the full length, so the last step lands on the end value. A lost target
  // kills the tween without its completion callback.
  if (!Goto(std::min(elapsed_, full))) {
    Kill(false);
    return;
  }
  // The setter or a callback run by Goto may have killed the tween, and then neither the update
  // nor the completion is due.
  if (killed_) return;
  if (onUpdate_) onUpdate_();
  if (loops_ >= 0 && elapsed_ >= full - kEps) Finish();
}

void Tween::Finish() {
  if (killed_) return;
  // Both flags are set before the callback runs, so a Kill from inside it does nothing. The
  // callback is moved out and called from a local.
  completed_ = true;
  killed_ = true;
  if (onComplete_) {
    auto cb = std::move(onComplete_);
    onComplete_ = nullptr;
    cb();
  }
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    // The end value's setter or the completion callback may release the last outside reference, so
    // one is held here until both are done.
    TweenPtr self = shared_from_this();
    JumpToEnd();
    Finish();
  } else {
    killed_ = true;
  }
}

void Tween::Pause() { paused_ = true; }
void Tween::Play() { paused_ = false; }

void Tween::Restart() {
  elapsed_ = 0;
  cycle_ = 0;
  paused_ = false;
  // A tween that never started has nothing to rewind, and ApplyCycle would lack what Startup
  // prepares: PathTween, for one, would have no lengths yet.
  if (started_) {
    Rewind();
    if (TargetsAlive()) ApplyCycle(0, true);
  }
  if (killed_ && !nested_) {
    killed_ = false;
    completed_ = false;
    Manager::Register(shared_from_this());
  }
}

// ---------------------------------------------------------------------------------------------
// Sequence

SequencePtr Sequence::Create() {
  auto s = std::make_shared<Sequence>();
  Manager::Register(s);
  return s;
}

bool Sequence::Add(Tween& t, double at) {
  // Only a fresh tween can be placed: one that has started already follows its own clock, and one
  // that is nested belongs to another sequence.
  if (&t == this || t.nested_ || t.started_ || t.killed_) {
    log::Warning("tween not added to the sequence: it is already running, nested or killed");
    return false;
  }
  if (t.loops_ < 0) {
    log::Warning("an endless tween inside a sequence plays one cycle");
    // An endless child would stretch the sequence to 1e30 seconds, and nothing appended after it
    // would get its turn.
    t.loops_ = 1;
  }
  // From now on the manager leaves the child alone and drops it from its list in its next Update.
  t.nested_ = true;
  entries_.push_back({at, t.shared_from_this(), nullptr});
  sorted_ = false;
  // Appending a 2 second tween to a sequence of 3 places it at 3 and makes the length 5; a Join
  // after that also starts at 3. An early insert that ends inside the present length leaves it
  // unchanged.
  duration_ = std::max(duration_, at + t.FullDuration());
  lastInsert_ = at;
  return true;
}

Sequence& Sequence::Append(Tween& t) {
  Add(t, duration_);
  return *this;
}
Sequence& Sequence::Join(Tween& t) {
  Add(t, lastInsert_);
  return *this;
}
Sequence& Sequence::Insert(float at, Tween& t) {
  Add(t, std::max(0.f, at));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  // Only the length grows, so the next Append starts after the gap, while Join still refers to the
  // last tween added.
  duration_ += std::max(0.f, seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  double s = std::max(0.f, seconds);
  // All entries shift by the same amount, so their order holds and no new sort is needed.
  for (auto& e : entries_) e.at += s;
  duration_ += s;
  lastInsert_ += s;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  // Fires at the present end of the sequence. lastInsert_ is left alone, so a later Join still
  // pairs with the last tween.
  entries_.push_back({duration_, nullptr, std::move(callback)});
  sorted_ = false;
  return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  double a = std::max(0.f, at);
  entries_.push_back({a, nullptr, std::move(callback)});
  sorted_ = false;
  duration_ = std::max(duration_, a);
  return *this;
}

// Entries in time order; equal times keep the order in which they were added.
void Sequence::SortEntries() {
  if (sorted_) return;
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.at < b.at; });
  sorted_ = true;
}

bool Sequence::TargetsAlive() const { return Tween::TargetsAlive(); }

bool Sequence::ApplyCycle(double t, bool /*forward*/) {
  SortEntries();
  // The position reached by the previous call. A callback fires when its time lies after prev and
  // not after t: going from 1.0 to 1.5, one at 1.0 has already fired and one at 1.2 fires now. A
  // negative prev means a fresh cycle, so that an entry at 0 fires too.
  const double prev = position_;
  TweenPtr self = shared_from_this();
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (killed_) return true;
    Entry& e = entries_[i];
    if (!e.tween) {
      // Fired once: when the clock first reaches its time (within a small tolerance).
      if (e.callback && e.at <= t + kEps && (prev < 0 || e.at > prev + kEps)) {
        auto cb = e.callback;  // the entry list may change inside
        cb();
      }
      continue;
    }
    Tween& c = *e.tween;
    const double local = t - e.at;
    // Skips children whose time has not come and those already finished in this cycle; Rewind
    // clears ended_ for the next one.
    if (local < -kEps || c.ended_ || c.killed_) continue;
    if (!c.TargetsAlive()) return false;
    // One child with a lost target ends the whole sequence, because Advance kills it on false.
    if (!c.Goto(std::max(0.0, local))) return false;
    if (local >= c.FullDuration() - kEps) {
      // Marked before the callback, which is copied rather than moved, so that it can run again
      // each time the sequence loops.
      c.ended_ = true;
      if (c.onComplete_) {
        auto cb = c.onComplete_;
        cb();
      }
    }
  }
  position_ = t;
  return true;
}

// Looks for the nearest moment at which this sequence or a child has something to do. In a cycle
// of 4 seconds with a lone callback at 3, position 1 gives 2.
double Sequence::QuietAt(double t) const {
  if (onUpdate_) return 0;
  const double lt = t - delay_;
  if (lt < 0) return -lt;
  const double d = duration_;
  if (d <= kEps || (loops_ >= 0 && lt >= d * loops_ - kEps)) return 0;
  const double p = std::fmod(lt, d);
  double quiet = d - p;  // the cycle ends: the sequence completes or starts again
  for (const Entry& e : entries_) {
    const double local = p - e.at;
    if (!e.tween) {
      if (local < -kEps) quiet = std::min(quiet, -local);
    } else if (local < 0) {
      // A child yet to begin adds its own delay: 1 second ahead with a delay of 0.5 gives 1.5.
      quiet = std::min(quiet, -local + e.tween->QuietAt(0));
    } else if (local < e.tween->FullDuration() - kEps) {
      quiet = std::min(quiet, e.tween->QuietAt(local));
    }
    if (quiet <= 0) return 0;
  }
  return quiet;
}

void Sequence::Rewind() {
  // Goes from last to first, so when several children drive the same value the earliest one writes
  // its start last, and that is what remains.
  for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
    if (!it->tween) continue;
    Tween& c = *it->tween;
    if (c.started_ && c.TargetsAlive()) {
      c.cycle_ = 0;
      c.Rewind();
      c.ApplyCycle(0, true);
    }
    c.ended_ = false;
  }
  position_ = -1;
}

void Sequence::JumpToEnd() {
  SortEntries();
  // Children go to their ends in time order, so for a value driven by several the latest wins.
  // Callback entries and the children's completion callbacks are not called here.
  for (auto& e : entries_)
    if (e.tween && !e.tween->ended_ && !e.tween->killed_) {
      e.tween->JumpToEnd();
      e.tween->ended_ = true;
    }
  started_ = true;
  position_ = duration_;
}

// ---------------------------------------------------------------------------------------------
// Value tweens and helpers

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(T)> set, T end,
                                  float duration, ObjectHandle target) {
  auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration,
                                           std::move(target));
  Manager::Register(t);
  return t;
}
// To is defined in this source file, so these four instantiations are the types other files can
// link against.
template std::shared_ptr<ValueTween<float>> To(std::function<float()>, std::function<void(float)>,
                                               float, float, ObjectHandle);
template std::shared_ptr<ValueTween<Vec2>> To(std::function<Vec2()>, std::function<void(Vec2)>,
                                              Vec2, float, ObjectHandle);
template std::shared_ptr<ValueTween<Vec3>> To(std::function<Vec3()>, std::function<void(Vec3)>,
                                              Vec3, float, ObjectHandle);
template std::shared_ptr<ValueTween<Color>> To(std::function<Color()>, std::function<void(Color)>,
                                               Color, float, ObjectHandle);

// The getters and setters below run only while the target is alive (the tween checks first).
std::shared_ptr<ValueTween<Vec3>> Move(GameObject* go, Vec3 worldEnd, float duration) {
  return To<Vec3>([go] { return go->transform().position(); },
                  [go](Vec3 v) { go->transform().SetPosition(v); }, worldEnd, duration,
                  Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<Vec3>> LocalMove(GameObject* go, Vec3 end, float duration) {
  return To<Vec3>([go] { return go->transform().localPosition; },
                  [go](Vec3 v) { go->transform().localPosition = v; }, end, duration,
                  Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<float>> LocalMoveX(GameObject* go, float end, float duration) {
  // Writes x alone, so it can run beside a LocalMoveY on the same object without either undoing
  // the other.
  return To<float>([go] { return go->transform().localPosition.x; },
                   [go](float v) { go->transform().localPosition.x = v; }, end, duration,
                   Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<float>> LocalMoveY(GameObject* go, float end, float duration) {
  return To<float>([go] { return go->transform().localPosition.y; },
                   [go](float v) { go->transform().localPosition.y = v; }, end, duration,
                   Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* go, Vec3 end, float duration) {
  return To<Vec3>([go] { return go->transform().localScale; },
                  [go](Vec3 v) { go->transform().localScale = v; }, end, duration,
                  Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* go, float uniform, float duration) {
  return Scale(go, Vec3{uniform, uniform, uniform}, duration);
}
std::shared_ptr<ValueTween<Vec3>> LocalRotate(GameObject* go, Vec3 end, float duration) {
  return To<Vec3>([go] { return go->transform().localEulerAngles; },
                  [go](Vec3 v) { go->transform().localEulerAngles = v; }, end, duration,
                  Handle<GameObject>(go));
}
std::shared_ptr<ValueTween<Vec3>> Rotate(GameObject* go, Vec3 worldEnd, float duration) {
  return To<Vec3>([go] { return go->transform().eulerAngles(); },
                  [go](Vec3 v) { go->transform().SetEulerAngles(v); }, worldEnd, duration,
                  Handle<GameObject>(go));
}

PathTween::PathTween(GameObject* go, std::vector<Vec3> points, float duration, bool local)
    : Tween(duration), go_(go), points_(std::move(points)), local_(local) {
  // Makes TargetsAlive watch the object, which Startup relies on when it uses the pointer
  // unchecked.
  hasTarget_ = true;
  target_ = Handle<GameObject>(go);
}

void PathTween::Startup() {
  GameObject* go = go_.get();
  Vec3 start = local_ ? go->transform().localPosition : go->transform().position();
  // The object's position at the start becomes the first point, so the path leaves from wherever
  // the object stands when the delay ends.
  points_.insert(points_.begin(), start);
  // Running distance from the start: legs of 3 and 4 give 0, 3, 7.
  lengths_.assign(points_.size(), 0.f);
  for (std::size_t i = 1; i < points_.size(); ++i)
    lengths_[i] = lengths_[i - 1] + Vec3::Distance(points_[i - 1], points_[i]);
}

bool PathTween::ApplyCycle(double t, bool /*forward*/) {
  GameObject* go = go_.get();
  if (!go) return false;
  float u = duration_ > 0 ? EaseValue(static_cast<float>(t / duration_)) : 1.f;
  // The last point serves for a path without length and for a curve that overshoots 1; one that
  // dips below 0 is held at the start.
  Vec3 p = points_.back();
  const float total = lengths_.back();
  if (total > 0 && u < 1) {
    const float dist = std::max(0.f, u) * total;
    // Finds the first point beyond the distance, whose leg holds the position. With lengths 0, 3,
    // 7 and u at 0.5 the distance is 3.5, the point is number 2 and f is 0.5 / 4 = 0.125, so speed
    // does not change from leg to leg.
    auto it = std::upper_bound(lengths_.begin(), lengths_.end(), dist);
    std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
    if (i == 0) {
      p = points_.front();
    } else if (i < points_.size()) {
      float seg = lengths_[i] - lengths_[i - 1];
      float f = seg > 0 ? (dist - lengths_[i - 1]) / seg : 1.f;
      p = Lerp(points_[i - 1], points_[i], f);
    }
  }
  if (local_)
    go->transform().localPosition = p;
  else
    go->transform().SetPosition(p);
  return true;
}

std::shared_ptr<PathTween> Path(GameObject* go, std::vector<Vec3> points, float duration) {
  auto t = std::make_shared<PathTween>(go, std::move(points), duration, false);
  Manager::Register(t);
  return t;
}
std::shared_ptr<PathTween> LocalPath(GameObject* go, std::vector<Vec3> points, float duration) {
  auto t = std::make_shared<PathTween>(go, std::move(points), duration, true);
  Manager::Register(t);
  return t;
}

TweenPtr Delay(float seconds) {
  auto s = Sequence::Create();
  s->AppendInterval(seconds);
  return s;
}

SequencePtr DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
  auto s = Sequence::Create();
  // The callback is appended after the interval because it takes the length reached so far as its
  // time.
  s->AppendInterval(seconds).AppendCallback(std::move(callback)).SetUpdate(unscaled);
  return s;
}

// ---------------------------------------------------------------------------------------------
// Manager

int Manager::ActiveCount() {
  int n = 0;
  // Killed and nested tweens may still be listed until the next sweep, so they are left out;
  // paused ones count.
  for (auto& t : M().active)
    if (!t->killed_ && !t->nested_) ++n;
  return n;
}

Manager::Activity Manager::CurrentActivity() {
  Activity a;
  // Stays infinite when no tween is running.
  a.quietFor = std::numeric_limits<double>::infinity();
  const std::uint64_t frame = Time::frameCount();
  for (const TweenPtr& t : M().active) {
    if (t->killed_ || t->nested_ || t->paused_) continue;
    // Tween seconds per real second: 3 quiet seconds at rate 2 last 1.5 real ones. A rate of 0
    // means that the tween stands still and asks for no frame.
    const double rate = t->timeScale_ * (t->unscaled_ ? 1.0 : Time::timeScale());
    if (rate <= 0) continue;
    // One made during this frame starts in the next.
    const double at = t->createdInFrame_ && t->createdFrame_ == frame ? 0.0 : t->elapsed_;
    const double quiet = t->QuietAt(at) / rate;
    if (quiet <= kEps) (t->IsAmbient() ? a.ambient : a.foreground) = true;
    a.quietFor = std::min(a.quietFor, std::max(0.0, quiet));
  }
  return a;
}

void Manager::Register(const TweenPtr& t) {
  EnsureHook();
  t->registered_ = true;
  // Lets Update pass over a tween made within the running frame, which would otherwise take a step
  // for time before it existed.
  t->createdFrame_ = Time::frameCount();
  t->createdInFrame_ = Engine::InFrame();
  M().active.push_back(t);
}

void Manager::Update() {
  auto& m = M();
  const std::uint64_t frame = Time::frameCount();
  const float dt = Time::deltaTime();
  const float udt = Time::unscaledDeltaTime();
  // Callbacks may register tweens while the loop runs. Those land past n and wait for the next
  // frame, and access by index survives the list growing.
  const std::size_t n = m.active.size();
  bool dirty = false;
  for (std::size_t i = 0; i < n && i < m.active.size(); ++i) {  // KillAll may empty it
    TweenPtr t = m.active[i];  // kept alive while its callbacks run
    if (t->killed_ || t->nested_) {
      dirty = true;
      continue;
    }
    if (t->createdInFrame_ && t->createdFrame_ == frame) continue;
    if (t->paused_) continue;
    t->Advance(t->unscaled_ ? udt : dt);
    if (t->killed_) dirty = true;
  }
  // Erasing waits until the loop is over, so that indices do not shift under it.
  if (dirty) {
    auto& v = m.active;
    v.erase(std::remove_if(v.begin(), v.end(),
                           [](const TweenPtr& t) {
                             if (!t->killed_ && !t->nested_) return false;
                             t->registered_ = false;
                             return true;
                           }),
            v.end());
  }
}

void Manager::KillAll() {
  // The list is taken out first, so the manager is already empty when the tweens are marked and
  // released. No completion callback runs.
  auto v = std::move(M().active);
  M().active.clear();
  for (auto& t : v) {
    t->killed_ = true;
    t->registered_ = false;
  }
}

}  // namespace eng::tween
