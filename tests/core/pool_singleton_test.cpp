/*
 * Checks two pieces of core code: the instance pointer that ComponentSingleton keeps per type, and
 * ObjectPooler, which hands out idle items before it builds new ones. The pooler does its work
 * through a builder, so the tests read the builder's counters to tell whether a Get built an item
 * or reused one. The fixture resets the engine before and after each test so that scene objects do
 * not carry over.
 */
#include <gtest/gtest.h>

#include "core/component_singleton.h"
#include "core/object_pooler.h"
#include "engine/core/engine.h"

using namespace wf;

namespace {

class Dialogs : public ComponentSingleton<Dialogs> {};
class Sounds : public ComponentSingleton<Sounds> {};

class PoolTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::Engine::Reset(); }
  void TearDown() override { eng::Engine::Reset(); }
};

// Counts builder calls around plain ints.
struct CountingBuilder : IObjectBuilder<int> {
  int built = 0, resets = 0, recycles = 0;
  // Items are numbered from 1 in build order, so a value tells which build it came from.
  int BuildItem() override { return ++built; }
  void ResetItem(int) override { ++resets; }
  void RecycleItem(int) override { ++recycles; }
};

}  // namespace

TEST_F(PoolTest, SingletonFollowsTheLatestComponentOfItsType) {
  EXPECT_EQ(Dialogs::Instance(), nullptr);
  eng::GameObject* first = eng::GameObject::Create("a");
  auto* d1 = first->AddComponent<Dialogs>();
  EXPECT_EQ(Dialogs::Instance(), d1);
  EXPECT_EQ(Sounds::Instance(), nullptr);  // one instance per type
  auto* d2 = eng::GameObject::Create("b")->AddComponent<Dialogs>();
  EXPECT_EQ(Dialogs::Instance(), d2);
  Dialogs::SetInstance(d1);
  EXPECT_EQ(Dialogs::Instance(), d1);
  eng::Destroy(first);
  // Destruction is deferred, so a step is needed before the instance clears. The pointer becomes
  // null although d2 is still alive; it does not fall back to it.
  eng::Engine::Step(0.02f);
  EXPECT_EQ(Dialogs::Instance(), nullptr);  // never a dangling pointer
}

TEST_F(PoolTest, PoolBuildsResetsRecyclesInStackOrder) {
  auto builder = std::make_shared<CountingBuilder>();
  ObjectPooler<int> pool(builder);
  int a = pool.Get();
  EXPECT_EQ(builder->built, 1);
  EXPECT_EQ(builder->resets, 1);  // a new item is reset too
  int b = pool.Get();
  pool.Put(a);
  pool.Put(b);
  EXPECT_EQ(builder->recycles, 2);
  EXPECT_EQ(pool.Get(), b);  // last put, first out
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(builder->built, 2);
  pool.Put(a);
  pool.Clear();
  EXPECT_EQ(pool.IdleCount(), 0);
  // Clear dropped the idle item, so this Get has to build number 3.
  pool.Get();
  EXPECT_EQ(builder->built, 3);
}

TEST_F(PoolTest, TemplatePoolClonesAtTheSceneRootAndTogglesActivity) {
  int clones = 0;
  auto builder = std::make_shared<TemplateObjectBuilder>([&clones](eng::GameObject* parent) {
    ++clones;
    auto* go = eng::GameObject::Create("LevelButton", parent);
    eng::GameObject::Create("Label", go);
    return go;
  });
  ObjectPooler<eng::GameObject*> pool(builder);
  eng::GameObject* item = pool.Get();
  EXPECT_EQ(item->parent(), nullptr);
  EXPECT_TRUE(item->activeSelf());
  pool.Put(item);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(pool.Get(), item);
  EXPECT_TRUE(item->activeSelf());
  EXPECT_EQ(clones, 1);
  pool.Dispose();
  EXPECT_NE(item->Find("Label"), nullptr);  // items are left as they are
}
