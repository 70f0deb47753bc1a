/*
 * Registers scenes as builder functions, loads them by name and checks when the switch happens,
 * what survives it and what a reset removes. Loader runs the load from a routine on a persistent
 * object, so the routine outlives the scene being replaced. Recorder components and Loader write
 * into the same journal, which lets a test read the order of their calls from the positions of the
 * entries.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine_core/recorder.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Stands in for a screen loader: loads a scene and notes when it sees the load done.
class Loader : public Component {
 public:
  std::vector<std::string>* journal = nullptr;
  void Load(const std::string& name) {
    // Taking the name by value puts a copy in the coroutine frame, since the caller's string may
    // be gone when the routine resumes.
    StartRoutine([](Loader* self, std::string name) -> Routine {
      auto op = SceneManager::LoadSceneAsync(name);
      auto loaded = [op] { return op->isDone; };
      co_await WaitUntil{loaded};
      self->journal->push_back("loader.done " + SceneManager::GetActiveScene()->name());
    }(this, name));
  }
};

}  // namespace

class SceneTest : public EngineTest {};

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsPersistentObjects) {
  SceneManager::Register("Home", [] { GameObject::Create("home")->AddComponent<Recorder>("home"); });
  SceneManager::Register("Main", [] { GameObject::Create("main")->AddComponent<Recorder>("main"); });

  GameObject* root = GameObject::Create("persistent");
  DontDestroyOnLoad(root);
  auto* loader = root->AddComponent<Loader>();
  loader->journal = &Journal();
  Engine::Step(kDt);

  loader->Load("Home");
  // Load has already run up to its wait, so loading is pending while the unnamed starting scene
  // stays active until the step.
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "");
  EXPECT_TRUE(SceneManager::IsLoading());
  Engine::Step(kDt);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Home");
  // Drops what the load itself noted, so index 0 is the first entry of the next frame.
  Journal().clear();
  Engine::Step(kDt);
  // The new screen's Start runs before the loader notices that loading is done.
  ASSERT_GE(Journal().size(), 2u);
  EXPECT_EQ(Journal()[0], "home.Start");
  EXPECT_EQ(Journal()[2], "loader.done Home");

  // The handle turns false once the object is destroyed, which a raw pointer could not tell. Index
  // 0 is "home" because the persistent root belongs to another scene.
  Handle<GameObject> home(SceneManager::GetActiveScene()->roots()[0].get());
  Journal().clear();
  loader->Load("Main");
  Engine::Step(kDt);
  EXPECT_FALSE(home);
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "home.OnDestroy"), Journal().end());
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
  EXPECT_EQ(root->scene(), SceneManager::PersistentScene());
  EXPECT_EQ(SceneManager::AllRoots().size(), 2u);  // "main" and "persistent"
}

TEST_F(SceneTest, UnknownSceneFailsClearly) {
  log::Capture cap;
  auto op = SceneManager::LoadSceneAsync("Nowhere");
  // The failed operation is done at once, so a routine waiting on isDone would not hang; the
  // failed flag tells the two outcomes apart.
  EXPECT_TRUE(op->isDone);
  EXPECT_TRUE(op->failed);
  EXPECT_TRUE(cap.Contains("Nowhere"));
  EXPECT_FALSE(SceneManager::IsLoading());
}

TEST_F(SceneTest, ResetGivesAFreshWorld) {
  GameObject::Create("a")->AddComponent<Recorder>("a");
  GameObject* p = GameObject::Create("p");
  DontDestroyOnLoad(p);
  SceneManager::Register("X", [] {});
  Engine::Reset();
  EXPECT_TRUE(SceneManager::GetActiveScene()->roots().empty());
  EXPECT_TRUE(SceneManager::PersistentScene()->roots().empty());
  EXPECT_FALSE(SceneManager::IsRegistered("X"));
  // Reset destroys objects through their normal OnDestroy and leaves the journal alone.
  EXPECT_NE(std::find(Journal().begin(), Journal().end(), "a.OnDestroy"), Journal().end());
}
