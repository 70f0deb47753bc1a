#pragma once
// Game objects in a tree, with components and their lifecycle.
//
// Lifecycle of a component (all on the main thread):
//   Awake      once, when its object is first active in the hierarchy (at AddComponent, or -
//              inside a BuildScope - when the outermost scope closes, so that the builder has
//              wired the fields first);
//   OnEnable   each time it becomes active and enabled (right after Awake the first time);
//   Start      once, before its first Update, at the start of the next frame's update pass;
//   Update / LateUpdate   every frame while active and enabled;
//   FixedUpdate  at each fixed step of scaled time that the frame covers (before Update);
//   OnDisable  each time it stops being active and enabled (also before destruction);
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed, if it
//              was ever awoken.
// Handles to a destroyed object or component turn empty once it is really gone.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace eng {

class GameObject;
class Component;
class Scene;
namespace detail {
void KillRoutinesOf(Component* host);
}

// Position, scale and rotation of an object relative to its parent. World values follow the
// parents' chain: translation, then rotation about z, then scale. Rotations about x and y are
// kept (in localEulerAngles) for the drawing side and do not take part in world positions.
class Transform {
 public:
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles;  // degrees

  GameObject* gameObject() const { return owner_; }
  Transform* parent() const;

  Vec3 position() const;  // world position
  void SetPosition(Vec3 world);
  Vec3 lossyScale() const;       // world scale (product of the chain)
  float worldRotationZ() const;  // degrees
  Vec3 eulerAngles() const;      // world rotation: z summed over the chain, x and y local
  void SetEulerAngles(Vec3 world);
  Vec3 TransformPoint(Vec3 local) const;         // local point -> world
  Vec3 InverseTransformPoint(Vec3 world) const;  // world point -> local

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

class GameObject final : public Object {
 public:
  // Creates an object under `parent`, or at the root of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }
  // A free-form drawing layer name ("Default", "Dialogs", "Transition", ...).
  const std::string& layer() const { return layer_; }
  void SetLayer(std::string l) { layer_ = std::move(l); }

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // True once Destroy was called on this object or one of its parents.
  bool IsDestroying() const { return destroying_; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves the object under `parent` (nullptr: to the root of its scene). With
  // worldPositionStays the world position, z rotation and scale are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const { return children_.at(index).get(); }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A child by name, or a path of names "a/b/c"; nullptr if there is none.
  GameObject* Find(std::string_view path) const;
  // The first object named `name` in the subtree below (depth first), inactive ones included.
  GameObject* FindInChildren(std::string_view name) const;
  bool IsChildOf(const GameObject* ancestor) const;  // true also for itself
  GameObject* root();
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from eng::Component");
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // This object first, then its children depth first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->template GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // The first active object with the tag in the loaded scenes, or nullptr.
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

 private:
  friend class Component;
  friend class Scene;
  friend struct WorldAccess;
  explicit GameObject(std::string name);

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : children_) ch->template CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);

  std::string name_;
  std::string tag_ = "Untagged";
  std::string layer_ = "Default";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  bool persistent_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // for roots
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform& transform() const { return gameObject_->transform(); }
  const std::string& name() const { return gameObject_->name(); }
  const std::string& tag() const { return gameObject_->tag(); }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy, enabled, and not being destroyed.
  bool IsActiveAndEnabled() const;
  bool IsDestroying() const;

  template <class T>
  T* GetComponent() const {
    return gameObject_->GetComponent<T>();
  }

  // Starts a routine hosted by this component; it runs at once up to its first wait.
  // Refused (with a warning) while the object is inactive or being destroyed.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId id) const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}  // at every fixed step of scaled time (Time::fixedDeltaTime)
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend struct WorldAccess;
  friend struct detail::RoutineState;
  friend void detail::KillRoutinesOf(Component* host);
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledState_ = false;  // OnEnable called and OnDisable not since
  bool started_ = false;
  bool destroying_ = false;
  bool pendingBuild_ = false;
  std::size_t registryIndex_ = 0;
  std::vector<detail::RoutineState*> routines_;
};

// Schedules the object (with its subtree) or the component for destruction at the end of the
// frame. Null is ignored; a second call does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Keeps the object's root alive across scene changes.
void DontDestroyOnLoad(GameObject* object);

// While a scope lives, Awake and OnEnable of new components wait; when the outermost scope
// closes they run in creation order for the components whose object is active. Scene builders
// and Instantiate run inside one, so a builder can wire fields before Awake sees them.
class BuildScope {
 public:
  BuildScope();
  ~BuildScope();
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

// A template (prefab): a function that builds a fresh copy of an object tree under `parent`
// (nullptr: at the scene root) and returns its top object.
using Template = std::function<GameObject*(GameObject* parent)>;
// Builds a copy of the template inside a BuildScope. A null template gives nullptr.
GameObject* Instantiate(const Template& tmpl, GameObject* parent = nullptr);

// The start-up broadcast: components that want the start-up call implement this.
class IInitReceiver {
 public:
  virtual ~IInitReceiver() = default;
  virtual void OnInit() = 0;
};
// Calls OnInit on every IInitReceiver component of the object and of its active subtree
// (inactive objects are skipped), parents before children, in component order.
void BroadcastInit(GameObject* object);

// The first component of type T in the loaded scenes (active objects only), or nullptr.
template <class T>
T* FindObjectOfType();

}  // namespace eng

#include "engine/core/scene.h"

namespace eng {
template <class T>
T* FindObjectOfType() {
  for (GameObject* root : SceneManager::AllRoots())
    if (auto* t = root->GetComponentInChildren<T>()) return t;
  return nullptr;
}
}  // namespace eng
