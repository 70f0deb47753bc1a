#pragma once
// Scenes: named object trees built by a registered function, loaded one at a time over frames.
// Objects marked with DontDestroyOnLoad live in a separate, persistent scene.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  const std::string& name() const { return name_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class GameObject;
  friend struct WorldAccess;
  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// The progress of an asynchronous scene load.
struct AsyncOperation {
  bool isDone = false;
  float progress = 0;
  bool failed = false;  // the scene name is not registered
  std::string sceneName;
};

// Builds a scene's objects; runs inside a BuildScope with the new scene active.
using SceneBuilder = std::function<void()>;

class SceneManager {
 public:
  // A builder for the name (an empty builder removes the name).
  static void Register(const std::string& name, SceneBuilder builder);
  static bool IsRegistered(const std::string& name);
  // Starts loading. At the end of the current frame the active scene's objects are destroyed
  // and the new scene is built and made active; then isDone turns true. Starts of the new
  // components run on the next frame, before any routine that waits for isDone resumes.
  // An unknown name logs an error and gives an operation that is done and failed.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static Scene* GetActiveScene();
  // The scene of the objects that survive scene changes.
  static Scene* PersistentScene();
  // Roots of the active scene, then of the persistent scene, in order.
  static std::vector<GameObject*> AllRoots();
  static bool IsLoading();
};

}  // namespace eng
