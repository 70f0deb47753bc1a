#pragma once
// Tweens and sequences, advanced once per frame by the main loop (after Update).
//
//   auto seq = eng::tween::Sequence::Create();
//   seq->Append(eng::tween::Scale(go, {1.2f, 1.2f, 1}, 0.35f))
//       .Append(eng::tween::Scale(go, {1, 1, 1}, 0.2f)->SetEase(Ease::OutBack))
//       .InsertCallback(0.3f, [] { ... })
//       .OnComplete([] { ... });
//
// A tween or sequence starts playing by itself on the frame after it was created (a tween
// added to a sequence is driven by that sequence instead). Start values are read when a tween
// first runs, so tweens appended one after another on the same property chain naturally.
// A tween whose target is destroyed stops at once (its sequence with it, without completing);
// SetLink ties a tween or sequence to any object in the same way. Kill() stops without
// completing; Kill(true) jumps to the end values and calls OnComplete.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace eng {
class GameObject;
}

namespace eng::tween {

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween();

  Tween& SetEase(Ease ease);
  Tween& SetEase(EaseCurve curve);
  // Number of cycles; -1 loops for ever. Yoyo plays every second cycle backwards (sequences
  // always restart).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  // The speed of this tween's own clock; may be changed while it runs.
  Tween& SetTimeScale(float scale);
  // true: advance with the real (unscaled) frame time, ignoring Time::timeScale.
  Tween& SetUpdate(bool unscaled);
  // The end value is taken as an offset from the start value.
  Tween& SetRelative(bool relative = true);
  Tween& SetLink(ObjectHandle target);
  Tween& OnComplete(std::function<void()> callback);
  Tween& OnUpdate(std::function<void()> callback);

  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Restarts from the beginning (start values are kept from the first run).
  void Restart();
  bool IsActive() const { return !killed_; }  // not killed and not completed
  bool IsPlaying() const { return !killed_ && !paused_; }
  bool IsComplete() const { return completed_; }
  float timeScale() const { return static_cast<float>(timeScale_); }
  float Duration() const { return static_cast<float>(duration_); }  // one cycle
  // Delay plus all cycles; a very large number for endless loops.
  double FullDuration() const;
  double Elapsed() const { return elapsed_; }  // own clock since the start, delay included

  // Advances a top-level tween; used by the tween manager (and tests).
  void Advance(double dt);
  // Ambient motion (a glow that breathes, a button that bounces now and then) may be shown at
  // a lower frame rate than motion the player caused. Tweens that loop for ever are ambient.
  Tween& SetAmbient(bool ambient = true);
  bool IsAmbient() const { return ambient_ || loops_ < 0; }
  // Seconds of its own clock, from `t` seconds since its start (delay included), during which
  // it changes nothing: in a delay, or in a sequence between the tweens and callbacks it
  // holds. 0 while it changes something.
  virtual double QuietAt(double t) const;

 protected:
  Tween() = default;
  explicit Tween(double duration) : duration_(duration) {}
  // Reads the start values (first run).
  virtual void Startup() {}
  // Shows the state at `t` seconds into the current cycle (0..duration). Returns false when a
  // target is gone.
  virtual bool ApplyCycle(double t, bool forward) = 0;
  // Back to the start of a cycle.
  virtual void Rewind() {}
  // For a nested tween: its targets, checked before each step.
  virtual bool TargetsAlive() const;
  // Applies the end state without callbacks (for Kill(true)).
  virtual void JumpToEnd();
  float EaseValue(float u) const;

  // Goes to `t` seconds since the start (delay included). Returns false when a target is gone.
  bool Goto(double t);

  double duration_ = 0;
  ObjectHandle target_;
  bool hasTarget_ = false;
  bool relative_ = false;

 private:
  friend class Sequence;
  friend class Manager;
  void Finish();
  Ease ease_ = DefaultEase();
  EaseCurve curve_;
  int loops_ = 1;
  LoopType loopType_ = LoopType::Restart;
  double delay_ = 0;
  double timeScale_ = 1;
  bool unscaled_ = false;
  ObjectHandle link_;
  bool hasLink_ = false;
  std::function<void()> onComplete_;
  std::function<void()> onUpdate_;
  double elapsed_ = 0;
  int cycle_ = 0;
  bool started_ = false;
  bool killed_ = false;
  bool completed_ = false;
  bool paused_ = false;
  bool nested_ = false;
  bool registered_ = false;
  bool ended_ = false;  // nested: the end state has been applied
  bool ambient_ = false;
  bool isSequence_ = false;
  std::uint64_t createdFrame_ = 0;
  bool createdInFrame_ = false;
};

class Sequence final : public Tween {
 public:
  static SequencePtr Create();

  // At the end of the sequence.
  Sequence& Append(Tween& t);
  Sequence& Append(const TweenPtr& t) { return Append(*t); }
  // At the start time of the last tween added.
  Sequence& Join(Tween& t);
  Sequence& Join(const TweenPtr& t) { return Join(*t); }
  Sequence& Insert(float at, Tween& t);
  Sequence& Insert(float at, const TweenPtr& t) { return Insert(at, *t); }
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float at, std::function<void()> callback);

  // Chainable forms of the base settings.
  Sequence& SetLoops(int loops, LoopType type = LoopType::Restart) {
    Tween::SetLoops(loops, type);
    return *this;
  }
  Sequence& SetTimeScale(float s) {
    Tween::SetTimeScale(s);
    return *this;
  }
  Sequence& SetUpdate(bool unscaled) {
    Tween::SetUpdate(unscaled);
    return *this;
  }
  Sequence& SetDelay(float s) {
    Tween::SetDelay(s);
    return *this;
  }
  Sequence& SetLink(ObjectHandle h) {
    Tween::SetLink(std::move(h));
    return *this;
  }
  Sequence& OnComplete(std::function<void()> cb) {
    Tween::OnComplete(std::move(cb));
    return *this;
  }

  Sequence() { isSequence_ = true; }

 double QuietAt(double t) const override;

 protected:
  bool ApplyCycle(double t, bool forward) override;
  void Rewind() override;
  bool TargetsAlive() const override;
  void JumpToEnd() override;

 private:
  struct Entry {
    double at = 0;
    TweenPtr tween;                  // or
    std::function<void()> callback;  // a callback at `at`
  };
  bool Add(Tween& t, double at);
  std::vector<Entry> entries_;
  void SortEntries();
  double lastInsert_ = 0;
  double position_ = -1;
  bool sorted_ = true;  // last applied time in the cycle (-1: before the start)
};

// A tween between two values of type T (float, Vec2, Vec3, Color) through a getter and a setter.
// `target` (optional) is the object it belongs to: the tween stops when it is destroyed.
template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> get, std::function<void(T)> set, T end, float duration,
             ObjectHandle target)
      : Tween(duration), get_(std::move(get)), set_(std::move(set)), end_(end) {
    hasTarget_ = target.WasSet();
    target_ = std::move(target);
  }
  // Uses this start value instead of reading the current one.
  ValueTween& From(T start) {
    start_ = start;
    hasStart_ = true;
    return *this;
  }

 protected:
  void Startup() override {
    if (!hasStart_) start_ = get_();
    if (relative_) end_ = start_ + end_;
  }
  bool ApplyCycle(double t, bool /*forward*/) override {
    if (!TargetsAlive()) return false;
    float u = duration_ > 0 ? static_cast<float>(t / duration_) : 1.f;
    set_(Lerp(start_, end_, EaseValue(u)));
    return true;
  }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
  bool hasStart_ = false;
};

template <class T>
std::shared_ptr<ValueTween<T>> To(std::function<T()> get, std::function<void(T)> set, T end,
                                  float duration, ObjectHandle target = {});
extern template std::shared_ptr<ValueTween<float>> To(std::function<float()>,
                                                      std::function<void(float)>, float, float,
                                                      ObjectHandle);
extern template std::shared_ptr<ValueTween<Vec2>> To(std::function<Vec2()>,
                                                     std::function<void(Vec2)>, Vec2, float,
                                                     ObjectHandle);
extern template std::shared_ptr<ValueTween<Vec3>> To(std::function<Vec3()>,
                                                     std::function<void(Vec3)>, Vec3, float,
                                                     ObjectHandle);
extern template std::shared_ptr<ValueTween<Color>> To(std::function<Color()>,
                                                      std::function<void(Color)>, Color, float,
                                                      ObjectHandle);

// A plain float.
inline std::shared_ptr<ValueTween<float>> Float(std::function<float()> get,
                                                std::function<void(float)> set, float end,
                                                float duration, ObjectHandle target = {}) {
  return To<float>(std::move(get), std::move(set), end, duration, std::move(target));
}

// Typed helpers on an object's transform.
std::shared_ptr<ValueTween<Vec3>> Move(GameObject* go, Vec3 worldEnd, float duration);
std::shared_ptr<ValueTween<Vec3>> LocalMove(GameObject* go, Vec3 end, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveX(GameObject* go, float end, float duration);
std::shared_ptr<ValueTween<float>> LocalMoveY(GameObject* go, float end, float duration);
std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* go, Vec3 end, float duration);
std::shared_ptr<ValueTween<Vec3>> Scale(GameObject* go, float uniform, float duration);
// Euler angles in degrees, interpolated component-wise without wrapping (so -360 turns once).
std::shared_ptr<ValueTween<Vec3>> LocalRotate(GameObject* go, Vec3 end, float duration);
std::shared_ptr<ValueTween<Vec3>> Rotate(GameObject* go, Vec3 worldEnd, float duration);

// Follows the points with straight segments at even speed, starting from where the object is
// when the tween starts (world or local position).
class PathTween final : public Tween {
 public:
  PathTween(GameObject* go, std::vector<Vec3> points, float duration, bool local);

 protected:
  void Startup() override;
  bool ApplyCycle(double t, bool forward) override;

 private:
  Handle<GameObject> go_;
  std::vector<Vec3> points_;
  std::vector<float> lengths_;  // cumulative
  bool local_;
};
std::shared_ptr<PathTween> Path(GameObject* go, std::vector<Vec3> points, float duration);
std::shared_ptr<PathTween> LocalPath(GameObject* go, std::vector<Vec3> points, float duration);

// A tween that only waits (useful as a sequence filler or a delayed call).
TweenPtr Delay(float seconds);
// Calls `callback` once after `seconds` (of real time when unscaled); link it to an owner with
// SetLink so that it is dropped with that owner.
SequencePtr DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);

// The running tweens (top level).
class Manager {
 public:
  static int ActiveCount();
  // What the playing tweens do: whether any changes something now (ambient or not), and how
  // long (seconds of the frame clock) all of them stay quiet (infinity when none plays).
  struct Activity {
    bool foreground = false;  // a tween that is not ambient changes something
    bool ambient = false;     // an ambient one does
    double quietFor = 0;
  };
  static Activity CurrentActivity();
  // Advances every playing top-level tween; installed as a frame hook automatically.
  static void Update();
  // Kills every tween (without completing).
  static void KillAll();
  static void Register(const TweenPtr& t);
};

}  // namespace eng::tween
