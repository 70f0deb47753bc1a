// The world: scenes, the object tree, the component lifecycle and the main loop.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/internal.h"
#include "engine/core/log.h"

namespace eng {

// Keeps the scenes and their object trees, drives component callbacks and steps the frame. State
// sits in one World reached through W(); a component enters its registry when attached, and
// Engine::Step walks that registry by index, guided by LiveBits, for starts, fixed steps, updates
// and late updates. WorldAccess holds the lifecycle steps that the classes and free functions
// share. Destroy and LoadSceneAsync only queue work, which Step carries out after the passes,
// routines and hooks; compaction follows, so slots keep their index while a pass walks them. Step
// and Reset refuse to run inside a frame.
struct WorldAccess {
  static void Awaken(Component* c);
  static void Refresh(GameObject* go);
  static void DestroyNow(GameObject* go);
  static void DestroyComponentNow(Component* c);
  static void CallDisable(GameObject* go);
  static void CallDestroy(GameObject* go);
  static void Collect(GameObject* go, std::vector<Object*>& out);
  static std::unique_ptr<GameObject> Extract(GameObject* go);
  static void MarkDestroying(GameObject* go);
  static void SetIndex(Component* c, std::size_t i) { c->registryIndex_ = i; }
  static void SetDestroying(Component* c) { c->destroying_ = true; }
  static bool IsPendingBuild(const Component* c) { return c->pendingBuild_; }
  static void ClearPendingBuild(Component* c) { c->pendingBuild_ = false; }
  static void AddRoot(Scene* s, std::unique_ptr<GameObject> g) { s->roots_.push_back(std::move(g)); }
  static void SetPersistent(GameObject* g, Scene* s) {
    g->persistent_ = true;
    g->scene_ = s;
  }
  // enabledState_ and its copy in the world's flag array (the passes read the flags first, so
  // disabled and inactive components cost one byte each per pass).
  static void SetEnabledState(Component* c, bool on);
  static void StartPass();
  static void UpdatePass(bool late);
  static void FixedPass();
  static bool ShouldBeEnabled(const Component* c) {
    return c->gameObject_ && c->gameObject_->activeInHierarchy_ && c->enabled_;
  }
};

namespace {

struct Hook {
  HookId id;
  Phase phase;
  std::function<void()> fn;
  // Set by RemoveFrameHook instead of erasing, because RunHooks may be walking the list by index;
  // Step erases flagged hooks at the end of the frame.
  bool removed = false;
};

struct PendingLoad {
  std::string name;
  std::shared_ptr<AsyncOperation> op;
};

// One bit per registry slot: its component is enabled and active. The passes skip 64 slots of
// switched-off components (a hidden part of a screen) at a time.
class LiveBits {
 public:
  void push_back(bool on) {
    // A new word is needed whenever the size is a multiple of 64: slot 64 opens the second word,
    // slots 65 to 127 reuse it.
    if (size_ % 64 == 0) words_.push_back(0);
    ++size_;
    set(size_ - 1, on);
  }
  void set(std::size_t i, bool on) {
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    if (on)
      words_[i / 64] |= bit;
    else
      words_[i / 64] &= ~bit;
  }
  bool operator[](std::size_t i) const { return (words_[i / 64] >> (i % 64)) & 1; }
  // Shrinks the flags to n slots and clears the bits past the end of the last word. For n = 70 two
  // words stay and the mask (1 << 6) - 1 keeps slots 64 to 69. A multiple of 64 has no partial
  // word to mask.
  void resize(std::size_t n) {
    words_.resize((n + 63) / 64);
    size_ = n;
    if (n % 64) words_.back() &= (std::uint64_t{1} << (n % 64)) - 1;
  }
  std::size_t size() const { return size_; }
  // f(i) for every set bit below limit() in order, limit read again after each call; bits
  // set or cleared by f ahead of the current one are seen, as in a plain walk.
  template <class Limit, class F>
  void ForEach(Limit limit, F f) const {
    // Both bounds are read again for each word, since f may add components and so grow the words.
    // A word of zero costs one test for its 64 slots.
    for (std::size_t w = 0; w < words_.size() && w * 64 < limit(); ++w) {
      std::uint64_t bits = words_[w];
      while (bits) {
        const int b = std::countr_zero(bits);
        const std::size_t i = w * 64 + static_cast<std::size_t>(b);
        if (i >= limit()) return;
        f(i);
        // After bit 63 the shift below would be by 64, which is undefined, so the walk moves to
        // the next word. The size test covers a call that shrank the words.
        if (b == 63 || w >= words_.size()) break;
        // The word is read afresh, not taken from the old copy, so changes made by f count. After
        // b = 5 the mask keeps bits 6 to 63, so a bit set at or behind the current slot is not
        // visited in this walk.
        bits = words_[w] & (~std::uint64_t{0} << (b + 1));
      }
    }
  }

 private:
  std::vector<std::uint64_t> words_;
  std::size_t size_ = 0;
};

struct World {
  bool fullRateAsked = false;
  bool startsPending = false;  // components made since the last start pass began
  std::unique_ptr<Scene> active = std::make_unique<Scene>("");
  std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  // In order of attachment, which is also the order of the passes. A destroyed component leaves a
  // null slot until CompactRegistry runs; each component stores its own index.
  std::vector<Component*> registry;
  LiveBits live;  // registry[i]->enabledState_, kept beside it
  // Null slots in the registry; zero lets CompactRegistry return at once.
  std::size_t registryHoles = 0;
  // Handles rather than pointers: an entry whose object went away with its ancestor, or a
  // component that went with its object, reads as null and is skipped.
  std::vector<Handle<GameObject>> destroyObjects;
  std::vector<Handle<Component>> destroyComponents;
  // Number of open BuildScopes. Above zero, Attach puts components in buildPending instead of
  // waking them.
  int buildDepth = 0;
  std::vector<Handle<Component>> buildPending;
  std::map<std::string, SceneBuilder> builders;
  std::vector<PendingLoad> loads;
  std::vector<Hook> hooks;
  // Not set back by Reset, so an id kept from before a Reset cannot match a newer hook.
  HookId nextHook = 1;
  bool hooksDirty = false;
  // Scaled and unscaled seconds of the current frame, and the factor between them.
  float dt = 0, udt = 0, scale = 1;
  float fixedStep = 0.02f;
  // Scaled time not yet consumed by fixed steps; carried from frame to frame.
  double fixedAccumulator = 0;
  double time = 0, utime = 0;
  std::uint64_t frame = 0;
  bool inFrame = false;
  // Goes up by one with each completed Reset, so a holder of world state can tell that the world
  // was replaced.
  std::uint64_t generation = 0;
};

// The world is allocated on first use and never deleted, so component destructors that run during
// program exit can still reach the registry.
World& W() {
  static World* w = new World;
  return *w;
}

// Kept outside World because Reset calls these hooks and does not clear them: they stay registered
// across resets.
std::vector<std::function<void()>>& ResetHooks() {
  static auto* v = new std::vector<std::function<void()>>;
  return *v;
}


// Gives the component the next slot. Its live bit starts clear and is set through SetEnabledState,
// so the passes skip it until then.
void Register(Component* c, std::size_t& index) {
  W().startsPending = true;
  index = W().registry.size();
  W().registry.push_back(c);
  W().live.push_back(false);  // not enabled before it wakes
}

// Runs the phase's hooks in order of addition. The size is read on each turn, so a hook added to
// the running phase runs in the same call, and one removed earlier in the call is skipped.
void RunHooks(Phase phase) {
  auto& w = W();
  for (std::size_t i = 0; i < w.hooks.size(); ++i) {
    if (w.hooks[i].removed || w.hooks[i].phase != phase) continue;
    // Called through a copy, since AddFrameHook may reallocate the list and move the stored
    // function while it is executing.
    auto fn = w.hooks[i].fn;  // the list may grow while it runs
    fn();
  }
}

// A 2-D affine map (rotation about z and scale) with z carried along.
struct Affine {
  float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0, sz = 1, tz = 0;
  // Scales first, then rotates, then translates; the x and y Euler angles play no part. With scale
  // 2, rotation 90 degrees and position (10, 0), m10 is 2 and m01 is -2, so the local point (1, 0)
  // lands on (10, 2).
  static Affine Local(const Transform& t) {
    float r = t.localEulerAngles.z * kDeg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Affine a;
    a.m00 = c * t.localScale.x;
    a.m01 = -s * t.localScale.y;
    a.m10 = s * t.localScale.x;
    a.m11 = c * t.localScale.y;
    a.tx = t.localPosition.x;
    a.ty = t.localPosition.y;
    a.sz = t.localScale.z;
    a.tz = t.localPosition.z;
    return a;
  }
  // The product applies b first and then this map, so a parent stands on the left of its child.
  Affine operator*(const Affine& b) const {
    Affine o;
    o.m00 = m00 * b.m00 + m01 * b.m10;
    o.m01 = m00 * b.m01 + m01 * b.m11;
    o.m10 = m10 * b.m00 + m11 * b.m10;
    o.m11 = m10 * b.m01 + m11 * b.m11;
    o.tx = m00 * b.tx + m01 * b.ty + tx;
    o.ty = m10 * b.tx + m11 * b.ty + ty;
    o.sz = sz * b.sz;
    o.tz = sz * b.tz + tz;
    return o;
  }
  Vec3 Apply(Vec3 p) const { return {m00 * p.x + m01 * p.y + tx, m10 * p.x + m11 * p.y + ty, sz * p.z + tz}; }
  // Undoes Apply by subtracting the translation and inverting the 2x2 part. For the map with scale
  // 2, 90 degrees and position (10, 0), the world point (10, 2) leaves (0, 2), the determinant is
  // 4, and the result is (1, 0). A zero determinant skips the division for x and y.
  Vec3 Inverse(Vec3 w) const {
    float det = m00 * m11 - m01 * m10;
    float x = w.x - tx, y = w.y - ty;
    Vec3 out;
    if (det != 0) {
      out.x = (m11 * x - m01 * y) / det;
      out.y = (-m10 * x + m00 * y) / det;
    }
    out.z = sz != 0 ? (w.z - tz) / sz : 0;
    return out;
  }
};

// Composes the maps from the transform up to its root. Nothing is cached, so each call costs one
// step per ancestor and sees the current local values.
Affine WorldOf(const Transform& t) {
  Affine a = Affine::Local(t);
  for (Transform* p = t.parent(); p; p = p->parent()) a = Affine::Local(*p) * a;
  return a;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Transform

Transform* Transform::parent() const {
  // The hierarchy is held by the game objects alone; a transform finds its parent through its
  // owner, so reparenting needs no second link to update.
  return owner_ && owner_->parent() ? &owner_->parent()->transform() : nullptr;
}
Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}
// Converts through the parent's inverse map, so the parent's current position, rotation and scale
// decide which local position is stored.
void Transform::SetPosition(Vec3 world) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(world) : world;
}
// Multiplies the scales axis by axis and leaves rotation out, so below a rotated, unevenly scaled
// parent it differs from what TransformPoint applies.
Vec3 Transform::lossyScale() const {
  Vec3 s = localScale;
  for (Transform* p = parent(); p; p = p->parent()) s = Vec3::Scale(s, p->localScale);
  return s;
}
// A plain sum of the z angles up the chain, not wrapped: 350 under a parent at 20 gives 370.
float Transform::worldRotationZ() const {
  float z = localEulerAngles.z;
  for (Transform* p = parent(); p; p = p->parent()) z += p->localEulerAngles.z;
  return z;
}
Vec3 Transform::eulerAngles() const {
  return {localEulerAngles.x, localEulerAngles.y, worldRotationZ()};
}
// Mirrors eulerAngles: only z is taken relative to the parents, while x and y are stored as given.
void Transform::SetEulerAngles(Vec3 world) {
  Transform* p = parent();
  localEulerAngles = {world.x, world.y, world.z - (p ? p->worldRotationZ() : 0.f)};
}
Vec3 Transform::TransformPoint(Vec3 local) const { return WorldOf(*this).Apply(local); }
Vec3 Transform::InverseTransformPoint(Vec3 world) const { return WorldOf(*this).Inverse(world); }

// ---------------------------------------------------------------------------------------------
// Lifecycle internals

void WorldAccess::Awaken(Component* c) {
  c->pendingBuild_ = false;
  if (!c->awoken_) {
    // Set before the call, so SetEnabled used inside Awake takes effect at once and a nested
    // Awaken does not call Awake again.
    c->awoken_ = true;
    c->Awake();
  }
  // Tested after Awake, which may have disabled the component, deactivated its object or already
  // caused OnEnable. The state is written before the callback, so nested calls see it and do not
  // repeat OnEnable.
  if (ShouldBeEnabled(c) && !c->enabledState_) {
    SetEnabledState(c, true);
    c->OnEnable();
  }
}

// Recomputes whether the object is active in its tree and, on a change, sends the callbacks and
// descends. An unchanged object ends the descent, as its children depend only on this value and
// their own flag.
void WorldAccess::Refresh(GameObject* go) {
  bool parentActive = go->parent_ ? go->parent_->activeInHierarchy_ : true;
  bool now = parentActive && go->activeSelf_;
  if (now == go->activeInHierarchy_) return;
  go->activeInHierarchy_ = now;
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    // The nested Refresh has already brought the components to the newer state, so going on would
    // apply the outdated one.
    if (go->activeInHierarchy_ != now) return;  // a callback changed it again
    Component* c = go->components_[i].get();
    if (!now) {
      if (c->enabledState_) {
        SetEnabledState(c, false);
        c->OnDisable();
      }
      c->StopAllRoutines();
    } else {
      // Components still being built are left to the closing BuildScope, which wakes them once the
      // whole tree exists.
      if (c->pendingBuild_ || c->destroying_) continue;
      Awaken(c);
    }
  }
  // The children are copied first because a callback may add, reorder or reparent them; one that
  // has moved to another parent is skipped below.
  std::vector<GameObject*> kids;
  kids.reserve(go->children_.size());
  for (auto& ch : go->children_) kids.push_back(ch.get());
  for (GameObject* ch : kids)
    if (ch->parent_ == go) Refresh(ch);
}

void WorldAccess::MarkDestroying(GameObject* go) {
  go->destroying_ = true;
  for (auto& ch : go->children_) MarkDestroying(ch.get());
}

// Disables the whole subtree before DestroyNow sends any OnDestroy, parents before children. Walks
// by index because a callback may add components or children.
void WorldAccess::CallDisable(GameObject* go) {
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->enabledState_) {
      SetEnabledState(c, false);
      c->OnDisable();
    }
    c->StopAllRoutines();
  }
  for (std::size_t i = 0; i < go->children_.size(); ++i) CallDisable(go->children_[i].get());
}

void WorldAccess::CallDestroy(GameObject* go) {
  for (std::size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    c->destroying_ = true;
    // A component that never woke, for example on an object that was never active, gets no
    // OnDestroy.
    if (c->awoken_) c->OnDestroy();
    // Stops routines again, since OnDestroy may have started new ones after CallDisable.
    c->StopAllRoutines();
  }
  for (std::size_t i = 0; i < go->children_.size(); ++i) CallDestroy(go->children_[i].get());
}

void WorldAccess::Collect(GameObject* go, std::vector<Object*>& out) {
  out.push_back(go);
  for (auto& c : go->components_) out.push_back(c.get());
  for (auto& ch : go->children_) Collect(ch.get(), out);
}

// Takes the object out of its parent's or scene's list and hands over ownership, with both links
// cleared. The caller must put it into another list or let it die. Null means it was in no list,
// and nothing was changed.
std::unique_ptr<GameObject> WorldAccess::Extract(GameObject* go) {
  std::vector<std::unique_ptr<GameObject>>* list = nullptr;
  if (go->parent_)
    list = &go->parent_->children_;
  else if (go->scene_)
    list = &go->scene_->roots_;
  if (!list) return nullptr;
  for (auto it = list->begin(); it != list->end(); ++it)
    if (it->get() == go) {
      auto owned = std::move(*it);
      list->erase(it);
      go->parent_ = nullptr;
      go->scene_ = nullptr;
      return owned;
    }
  return nullptr;
}

// Destroys a tree in fixed steps: disable callbacks, destroy callbacks, handles emptied, then
// deletion. Handles still resolve during the callbacks but are null for all of the tree before the
// first destructor runs.
void WorldAccess::DestroyNow(GameObject* go) {
  MarkDestroying(go);
  CallDisable(go);
  CallDestroy(go);
  // Gathered after the callbacks, so components and children they added have their handles emptied
  // too.
  std::vector<Object*> all;
  Collect(go, all);
  for (Object* o : all) o->InvalidateHandles();
  auto owned = Extract(go);
  owned.reset();  // destructors unregister the components
}

void WorldAccess::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject_;
  c->destroying_ = true;
  if (c->enabledState_) {
    SetEnabledState(c, false);
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->StopAllRoutines();
  c->InvalidateHandles();
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == c) {
      // Moved out of the list before deletion, so the object's component list no longer holds it
      // when the destructor runs.
      auto owned = std::move(*it);
      list.erase(it);
      owned.reset();
      return;
    }
}

namespace {

// Callbacks may queue further destruction, so the queues are moved out and handled in rounds.
// Objects go before components in each round. The limit of 64 rounds keeps callbacks that queue
// more each time from holding up the frame; what is left waits for the next call.
void ProcessDestroyQueue() {
  auto& w = W();
  for (int round = 0; round < 64 && (!w.destroyObjects.empty() || !w.destroyComponents.empty());
       ++round) {
    auto objects = std::move(w.destroyObjects);
    w.destroyObjects.clear();
    for (auto& h : objects)
      if (GameObject* g = h.get()) WorldAccess::DestroyNow(g);
    auto comps = std::move(w.destroyComponents);
    w.destroyComponents.clear();
    for (auto& h : comps)
      if (Component* c = h.get()) WorldAccess::DestroyComponentNow(c);
  }
}

// Repeats because a destroy callback may create new roots in the scene. Roots already marked are
// passed over by Destroy but are in the queue processed here.
void DestroyAllIn(Scene* scene) {
  for (int round = 0; round < 64 && !scene->roots().empty(); ++round) {
    for (GameObject* g : scene->GetRootGameObjects()) Destroy(g);
    ProcessDestroyQueue();
  }
}

// Carries out the queued loads in order, so with two in the queue the first scene is built and
// then torn down for the second. A load requested by a callback here is taken in a later round, up
// to 16. The persistent scene is left alone.
void ProcessLoads() {
  auto& w = W();
  for (int round = 0; round < 16 && !w.loads.empty(); ++round) {
    auto loads = std::move(w.loads);
    w.loads.clear();
    for (auto& load : loads) {
      DestroyAllIn(w.active.get());
      w.active = std::make_unique<Scene>(load.name);
      auto it = w.builders.find(load.name);
      if (it != w.builders.end()) {
        // Copied so that the builder may register or remove its own name while it runs. Declared
        // before the scope, it also outlives the wake-up callbacks sent when the scope closes,
        // which happens before isDone is set.
        SceneBuilder builder = it->second;
        BuildScope scope;
        builder();
      }
      load.op->progress = 1;
      load.op->isDone = true;
    }
  }
}

// Closes the gaps while keeping the order, moving flag and stored index along with each component.
// It must not run during a pass, which relies on fixed slots. Example: slots A, null, C become A,
// C, and C's index changes from 2 to 1.
void CompactRegistry() {
  auto& w = W();
  if (w.registryHoles == 0) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < w.registry.size(); ++i) {
    Component* c = w.registry[i];
    if (!c) continue;
    w.registry[out] = c;
    w.live.set(out, w.live[i]);
    WorldAccess::SetIndex(c, out);
    ++out;
  }
  w.registry.resize(out);
  w.live.resize(out);
  w.registryHoles = 0;
}

}  // namespace

void WorldAccess::SetEnabledState(Component* c, bool on) {
  c->enabledState_ = on;
  auto& w = W();
  const std::size_t i = c->registryIndex_;
  // The flag is written only if the slot really belongs to this component.
  if (i < w.registry.size() && w.registry[i] == c) w.live.set(i, on);
}

// Calls Start once on each live component that has not had it. One that is disabled now is picked
// up by the pass of a later frame, after it has been enabled.
void WorldAccess::StartPass() {
  auto& w = W();
  // Cleared before the walk, so a component made by a Start sets it again and HasWorkForNextFrame
  // reports it.
  w.startsPending = false;
  // Components made by a Start are started in the same pass.
  w.live.ForEach([&w] { return w.registry.size(); },
                 [&w](std::size_t i) {
                   Component* c = w.registry[i];
                   if (!c || c->started_ || !c->enabledState_ || c->IsDestroying()) return;
                   c->started_ = true;
                   c->Start();
                 });
}

// Turns the frame's scaled time into whole fixed steps. At a step of 0.02, a frame of 0.05 gives
// two steps and carries about 0.01 over. The small tolerance lets a step run when rounding leaves
// the sum just short.
void WorldAccess::FixedPass() {
  auto& w = W();
  w.fixedAccumulator += w.dt;
  for (int steps = 0; steps < 50 && w.fixedAccumulator >= w.fixedStep - 1e-7; ++steps) {
    w.fixedAccumulator -= w.fixedStep;
    const std::size_t n = w.registry.size();
    w.live.ForEach([n] { return n; },
                   [&w](std::size_t i) {
                     Component* c = w.registry[i];
                     if (c && c->started_ && c->enabledState_ && !c->IsDestroying()) c->FixedUpdate();
                   });
  }
  // Reached after 50 steps with more than one step left: at 0.02 a frame of 3 seconds runs about 1
  // second of steps and drops the rest, so the delay does not build up.
  if (w.fixedAccumulator > w.fixedStep) w.fixedAccumulator = 0;  // too far behind: drop it
}

void WorldAccess::UpdatePass(bool late) {
  auto& w = W();
  // The count is fixed at the start, so components attached during the pass are not visited; they
  // get Start on the next frame first.
  const std::size_t n = w.registry.size();
  w.live.ForEach([n] { return n; },
                 [&w, late](std::size_t i) {
                   Component* c = w.registry[i];
                   if (!c || !c->started_ || !c->enabledState_ || c->IsDestroying()) return;
                   if (late)
                     c->LateUpdate();
                   else
                     c->Update();
                 });
}

// ---------------------------------------------------------------------------------------------
// GameObject

GameObject::GameObject(std::string name) : name_(std::move(name)) { transform_.owner_ = this; }

// Children are destroyed before this object's own components, so the parent's components still
// exist while the children go.
GameObject::~GameObject() {
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
  GameObject* go = owned.get();
  if (parent) {
    go->parent_ = parent;
    go->activeInHierarchy_ = parent->activeInHierarchy_;
    // A child made under an object that is being destroyed shares its fate, and its components
    // will not wake.
    go->destroying_ = parent->destroying_;
    parent->children_.push_back(std::move(owned));
  } else {
    Scene* scene = W().active.get();
    go->scene_ = scene;
    go->activeInHierarchy_ = true;
    scene->roots_.push_back(std::move(owned));
  }
  return go;
}

// Registers the component, then decides when it wakes: at the close of the outermost BuildScope,
// at once on an active object, or, on an inactive one, when Refresh activates it.
void GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  Register(raw, raw->registryIndex_);
  components_.push_back(std::move(c));
  if (destroying_) raw->destroying_ = true;
  if (W().buildDepth > 0) {
    raw->pendingBuild_ = true;
    W().buildPending.emplace_back(raw);
  } else if (activeInHierarchy_ && !destroying_) {
    WorldAccess::Awaken(raw);
  }
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  WorldAccess::Refresh(this);
}

// Moves the object to a new parent, or to the roots when parent is null, at the end of the list.
// World position, scale and z rotation are read before the move and turned into local values after
// it.
void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf also holds for the object itself, so this refuses both a cycle and self-parenting.
  if (parent && parent->IsChildOf(this)) {
    log::Error("SetParent: '" + parent->name_ + "' is below '" + name_ + "'");
    return;
  }
  Vec3 pos, scale;
  float rotZ = 0;
  if (worldPositionStays) {
    pos = transform_.position();
    scale = transform_.lossyScale();
    rotZ = transform_.worldRotationZ();
  }
  // Looked up before Extract clears the links. A detached object thus stays in its own scene, and
  // one marked persistent returns to the persistent scene.
  Scene* scene = this->scene();
  if (persistent_) scene = W().persistent.get();
  auto owned = WorldAccess::Extract(this);
  if (!owned) return;
  if (parent) {
    parent_ = parent;
    if (parent->destroying_) WorldAccess::MarkDestroying(this);
    parent->children_.push_back(std::move(owned));
  } else {
    if (!scene) scene = W().active.get();
    scene_ = scene;
    scene->roots_.push_back(std::move(owned));
  }
  if (worldPositionStays) {
    transform_.SetPosition(pos);
    Vec3 ps = parent ? parent->transform_.lossyScale() : Vec3{1, 1, 1};
    // A zero parent scale gives a local scale of 0 instead of a division by zero. Otherwise a
    // world scale of 2 under a parent of 4 gives 0.5.
    auto div = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    transform_.localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    transform_.localEulerAngles.z = rotZ - (parent ? parent->transform_.worldRotationZ() : 0.f);
  }
  // Done last, when tree and transform are final, because the new parent may be active where the
  // old one was not, and callbacks may follow.
  WorldAccess::Refresh(this);
}

int GameObject::GetSiblingIndex() const {
  const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return 0;
  for (std::size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == this) return static_cast<int>(i);
  return 0;
}

void GameObject::SetSiblingIndex(int index) {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (!list) return;
  int from = GetSiblingIndex();
  // The target is the index after the move. In A, B, C, D, moving A to 2 first leaves B, C, D and
  // then gives B, C, A, D. Values out of range go to the nearest end.
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto owned = std::move((*list)[from]);
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(owned));
}

void GameObject::SetAsLastSibling() {
  auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
  if (list) SetSiblingIndex(static_cast<int>(list->size()) - 1);
}

// Follows a path of names through direct children, inactive ones included. Empty parts are
// skipped, so "a//b" equals "a/b", and an empty path gives null. The first sibling with a matching
// name is taken, without trying later ones if the rest of the path fails.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& ch : cur->children_)
      if (ch->name_ == part) {
        next = ch.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

// Searches depth first: a child's whole subtree comes before its next sibling. Inactive objects
// are found too.
GameObject* GameObject::FindInChildren(std::string_view name) const {
  for (auto& ch : children_) {
    if (ch->name_ == name) return ch.get();
    if (auto* g = ch->FindInChildren(name)) return g;
  }
  return nullptr;
}

bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (g == ancestor) return true;
  return false;
}

GameObject* GameObject::root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

namespace {
// Walks parents before children and leaves out inactive subtrees. With first set, the walk stops
// as soon as out holds a match.
void CollectTag(GameObject* g, std::string_view tag, std::vector<GameObject*>& out, bool first) {
  if (!g->activeInHierarchy() || (first && !out.empty())) return;
  if (g->CompareTag(tag)) {
    out.push_back(g);
    if (first) return;
  }
  for (auto& ch : g->children()) CollectTag(ch.get(), tag, out, first);
}
}  // namespace

GameObject* GameObject::FindWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : SceneManager::AllRoots()) {
    CollectTag(r, tag, out, true);
    if (!out.empty()) return out.front();
  }
  return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  for (GameObject* r : SceneManager::AllRoots()) CollectTag(r, tag, out, false);
  return out;
}

// ---------------------------------------------------------------------------------------------
// Component

Component::~Component() {
  // Routines end while the component still exists, since they are hosted by it.
  detail::KillRoutinesOf(this);
  auto& w = W();
  if (registryIndex_ < w.registry.size() && w.registry[registryIndex_] == this) {
    // The slot is emptied rather than erased, so the indices of the other components stay valid
    // until CompactRegistry.
    w.registry[registryIndex_] = nullptr;
    w.live.set(registryIndex_, false);
    ++w.registryHoles;
  }
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the wish is stored; Awaken reads it later. Once destruction is marked, no
  // more enable or disable callbacks come from here.
  if (!awoken_ || destroying_) return;
  bool should = WorldAccess::ShouldBeEnabled(this);
  if (should && !enabledState_) {
    WorldAccess::SetEnabledState(this, true);
    OnEnable();
  } else if (!should && enabledState_) {
    WorldAccess::SetEnabledState(this, false);
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const { return enabledState_ && !IsDestroying(); }

bool Component::IsDestroying() const {
  return destroying_ || (gameObject_ && gameObject_->IsDestroying());
}

// ---------------------------------------------------------------------------------------------
// Destruction, building, broadcast

void Destroy(GameObject* object) {
  if (!object || object->IsDestroying()) return;
  WorldAccess::MarkDestroying(object);
  W().destroyObjects.emplace_back(object);
}

void Destroy(Component* component) {
  if (!component || component->IsDestroying()) return;
  W().destroyComponents.emplace_back(component);
  WorldAccess::SetDestroying(component);
}

// Acts on the root, so a call on a child moves the entire tree. Active states do not depend on the
// scene, so no callbacks are sent.
void DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->root();
  auto& w = W();
  if (root->scene() == w.persistent.get()) return;
  auto owned = WorldAccess::Extract(root);
  if (!owned) return;
  WorldAccess::SetPersistent(root, w.persistent.get());
  WorldAccess::AddRoot(w.persistent.get(), std::move(owned));
}

BuildScope::BuildScope() { ++W().buildDepth; }

// Closing an inner scope does nothing but count down; the outermost one wakes the pending
// components in the order they were attached, when the whole tree is in place.
BuildScope::~BuildScope() {
  auto& w = W();
  if (--w.buildDepth > 0) return;
  // Components added by these callbacks join the loop (they are built outside any scope).
  for (std::size_t i = 0; i < w.buildPending.size(); ++i) {
    Component* c = w.buildPending[i].get();
    if (!c || !WorldAccess::IsPendingBuild(c)) continue;
    if (c->IsDestroying() || !c->gameObject()->activeInHierarchy()) {
      // The flag must go even though the component does not wake now, or Refresh would pass over
      // it when its object is activated later.
      WorldAccess::ClearPendingBuild(c);
      continue;
    }
    WorldAccess::Awaken(c);
  }
  w.buildPending.clear();
}

GameObject* Instantiate(const Template& tmpl, GameObject* parent) {
  if (!tmpl) return nullptr;
  // Closes after the template has returned its object, so Awake and OnEnable have run on active
  // parts by the time the caller gets the result, unless an outer scope is open.
  BuildScope scope;
  return tmpl(parent);
}

// Calls OnInit on an active object's receivers and then on its active children, parents first.
void BroadcastInit(GameObject* object) {
  if (!object || !object->activeInHierarchy()) return;
  for (std::size_t i = 0; i < object->components().size(); ++i)
    if (auto* r = dynamic_cast<IInitReceiver*>(object->components()[i].get())) r->OnInit();
  // Held as handles in a separate list, so changes to the child list made by OnInit do not disturb
  // the walk.
  std::vector<Handle<GameObject>> kids;
  for (auto& ch : object->children()) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.get()) BroadcastInit(g);
}

// ---------------------------------------------------------------------------------------------
// Scenes

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() { roots_.clear(); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

// Builders are looked up when the load is carried out, so replacing one also affects a load
// already queued under that name.
void SceneManager::Register(const std::string& name, SceneBuilder builder) {
  if (!builder) {
    W().builders.erase(name);
    return;
  }
  W().builders[name] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) { return W().builders.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  if (!IsRegistered(name)) {
    log::Error("scene '" + name + "' cannot be loaded: it is not registered");
    op->failed = true;
    op->isDone = true;
    return op;
  }
  W().loads.push_back({name, op});
  return op;
}

Scene* SceneManager::GetActiveScene() { return W().active.get(); }
Scene* SceneManager::PersistentScene() { return W().persistent.get(); }

std::vector<GameObject*> SceneManager::AllRoots() {
  auto out = W().active->GetRootGameObjects();
  for (auto& r : W().persistent->roots()) out.push_back(r.get());
  return out;
}

bool SceneManager::IsLoading() { return !W().loads.empty(); }

// ---------------------------------------------------------------------------------------------
// Time

float Time::deltaTime() { return W().dt; }
float Time::unscaledDeltaTime() { return W().udt; }
float Time::timeScale() { return W().scale; }
// Not-a-number and infinite values become 0 as well. The new scale is applied when the next Step
// computes its delta.
void Time::SetTimeScale(float scale) { W().scale = std::isfinite(scale) && scale > 0 ? scale : 0.f; }
double Time::time() { return W().time; }
double Time::unscaledTime() { return W().utime; }
std::uint64_t Time::frameCount() { return W().frame; }
float Time::fixedDeltaTime() { return W().fixedStep; }
void Time::SetFixedDeltaTime(float step) {
  if (std::isfinite(step) && step > 0) W().fixedStep = step;
}

// ---------------------------------------------------------------------------------------------
// Engine

void Engine::Step(float realDelta) {
  auto& w = W();
  if (w.inFrame) {
    log::Error("Engine::Step called inside a frame");
    return;
  }
  // Clears inFrame on leaving by any route, including an exception from a callback; otherwise
  // later calls to Step would be refused.
  struct FrameGuard {
    ~FrameGuard() { W().inFrame = false; }
  } guard;
  w.inFrame = true;
  // The request lasts for one frame, so whoever needs the full rate must ask again in each.
  w.fullRateAsked = false;
  ++w.frame;
  // A negative, infinite or not-a-number delta counts as 0. With 0.016 and a scale of 0.5, udt is
  // 0.016 and dt is 0.008. Both clocks move before the first hook, so all phases see the same
  // time.
  w.udt = std::isfinite(realDelta) && realDelta > 0 ? realDelta : 0.f;
  w.dt = w.udt * w.scale;
  w.time += w.dt;
  w.utime += w.udt;

  RunHooks(Phase::BeforeUpdate);
  // Starts come before the fixed and normal updates, so a component has had Start before its first
  // update of either kind. They also come before the routines, so those waiting for a scene load
  // find its live components started.
  WorldAccess::StartPass();
  WorldAccess::FixedPass();
  WorldAccess::UpdatePass(false);
  detail::ResumeFrameRoutines();
  RunHooks(Phase::AfterUpdate);
  WorldAccess::UpdatePass(true);
  RunHooks(Phase::LateUpdate);
  RunHooks(Phase::Render);
  detail::ResumeEndOfFrameRoutines();
  RunHooks(Phase::EndOfFrame);
  // Destruction comes before the loads, and compaction after both, so the slots freed by either
  // are closed before the next frame.
  ProcessDestroyQueue();
  ProcessLoads();
  CompactRegistry();
  detail::CompactRoutines();
  if (w.hooksDirty) {
    w.hooks.erase(std::remove_if(w.hooks.begin(), w.hooks.end(), [](const Hook& h) { return h.removed; }),
                  w.hooks.end());
    w.hooksDirty = false;
  }
}

void Engine::RunFrames(int n, float dt) {
  for (int i = 0; i < n; ++i) Step(dt);
}

// Tests the condition before each step and once more after the last, so with maxFrames 0 it is
// tested once without stepping.
bool Engine::RunUntil(const std::function<bool()>& condition, float dt, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (condition()) return true;
    Step(dt);
  }
  return condition();
}

bool Engine::InFrame() { return W().inFrame; }

HookId Engine::AddFrameHook(Phase phase, std::function<void()> hook) {
  auto& w = W();
  HookId id = w.nextHook++;
  w.hooks.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveFrameHook(HookId id) {
  for (auto& h : W().hooks)
    if (h.id == id) {
      h.removed = true;
      W().hooksDirty = true;
    }
}

double Engine::SecondsUntilRoutinesNeedAFrame(double poll) { return detail::SecondsUntilRoutineWake(poll); }

void Engine::AskForFullRate() { W().fullRateAsked = true; }
bool Engine::HasWorkForNextFrame() { return W().startsPending || !W().loads.empty(); }
bool Engine::FullRateAsked() { return W().fullRateAsked; }

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

std::uint64_t Engine::Generation() { return W().generation; }

// Returns the world to its first state. Objects are destroyed with their callbacks while the old
// scenes, builders and hooks still exist; the rest is cleared afterwards. The reset hooks run last
// and so find an empty world with the new generation number.
void Engine::Reset() {
  auto& w = W();
  if (w.inFrame) {
    log::Error("Engine::Reset called inside a frame");
    return;
  }
  // Dropped first, so requests made before the reset do not carry over into the new world.
  w.loads.clear();
  DestroyAllIn(w.active.get());
  DestroyAllIn(w.persistent.get());
  // Takes what is still queued after both scenes were emptied, before the remaining routines are
  // ended.
  ProcessDestroyQueue();
  detail::KillAllRoutines();
  w.active = std::make_unique<Scene>("");
  w.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
  w.buildPending.clear();
  w.buildDepth = 0;
  w.builders.clear();
  w.hooks.clear();
  w.hooksDirty = false;
  CompactRegistry();
  w.dt = w.udt = 0;
  w.scale = 1;
  w.fixedStep = 0.02f;
  w.fixedAccumulator = 0;
  w.time = w.utime = 0;
  w.frame = 0;
  ++w.generation;
  for (auto& h : ResetHooks()) h();
}

}  // namespace eng
