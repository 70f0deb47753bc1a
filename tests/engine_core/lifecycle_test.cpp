/*
 * Checks the order and timing the engine promises to its components, from Awake to OnDestroy, and
 * how objects, handles, transforms and the clock behave around them. The tests build small object
 * trees, advance time with Engine::Step or RunFrames, and compare the result. Many attach a
 * Recorder, which writes each callback as a line such as "a.Update" into the shared Journal. Tests
 * clear the Journal between stages so that each comparison covers one stage only. Where a Recorder
 * is not enough, a test declares its own small component.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "tests/engine_core/recorder.h"

using namespace eng;
using enginetest::EngineTest;
using enginetest::Journal;
using enginetest::Recorder;
using Lines = std::vector<std::string>;

class LifecycleTest : public EngineTest {};

TEST_F(LifecycleTest, CallsHappenInOrderOverFrames) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // On an active object Awake and OnEnable run inside AddComponent, before any frame. Start waits
  // for the first step.
  EXPECT_EQ(Journal(), (Lines{"r.Awake", "r.OnEnable"}));
  Journal().clear();

  Engine::Step(kDt);
  EXPECT_EQ(Journal(), (Lines{"r.Start", "r.Update", "r.LateUpdate"}));
  Journal().clear();
  Engine::Step(kDt);
  EXPECT_EQ(Journal(), (Lines{"r.Update", "r.LateUpdate"}));
  Journal().clear();

  go->SetActive(false);
  Engine::Step(kDt);
  go->SetActive(true);
  // Both lines come from the SetActive calls themselves. The step between them adds nothing while
  // the object is off, and switching on again repeats neither Awake nor Start.
  EXPECT_EQ(Journal(), (Lines{"r.OnDisable", "r.OnEnable"}));
  Journal().clear();

  Destroy(go);
  // The mark is set at once, although the object lives on until the step below ends.
  EXPECT_TRUE(go->IsDestroying());
  Engine::Step(kDt);
  // No Update once destroyed; OnDisable and OnDestroy at the end of the frame.
  EXPECT_EQ(Journal(), (Lines{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  auto* rc = child->AddComponent<Recorder>("child");
  Handle<GameObject> hp(parent), hc(child);
  Handle<Recorder> hr(rc);
  Handle<Component> hbase = hr;  // converted handles share the object's life

  // Destroys its victim in the middle of an Update pass and then looks at it again in the same
  // call, to prove that the object is still whole until the frame ends.
  struct Killer : Component {
    GameObject* victim = nullptr;
    bool sawAlive = false;
    void Update() override {
      if (!victim) return;
      Destroy(victim);
      sawAlive = Handle<GameObject>(victim) && victim->name() == "parent";
      // Cleared so that a later Update cannot touch the freed object.
      victim = nullptr;
    }
  };
  auto* killer = GameObject::Create("killer")->AddComponent<Killer>();
  killer->victim = parent;
  Engine::Step(kDt);  // starts everything
  EXPECT_TRUE(killer->sawAlive);
  EXPECT_FALSE(hp);
  // Only the parent was destroyed; the child and its component go with it.
  EXPECT_FALSE(hc);
  EXPECT_FALSE(hr);
  EXPECT_FALSE(hbase);
  EXPECT_EQ(hr.get(), nullptr);
  // Only the killer's object is left at the top of the scene.
  EXPECT_EQ(SceneManager::GetActiveScene()->roots().size(), 1u);
}

TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  GameObject* go = GameObject::Create("a");
  auto* a = go->AddComponent<Recorder>("a");
  go->AddComponent<Recorder>("b");
  Handle<Recorder> ha(a);
  Destroy(a);
  Destroy(a);  // a second call does nothing
  Engine::Step(kDt);
  EXPECT_FALSE(ha);
  EXPECT_EQ(go->components().size(), 1u);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "b.Update"), 1);
}

TEST_F(LifecycleTest, ActiveFlagIsInheritedAndAwakeWaitsForActivation) {
  GameObject* root = GameObject::Create("root");
  GameObject* mid = GameObject::Create("mid", root);
  GameObject* leaf = GameObject::Create("leaf", mid);
  root->SetActive(false);
  leaf->AddComponent<Recorder>("leaf");
  // The leaf's own flag stays on while an inactive ancestor keeps it off in the hierarchy, so the
  // two queries differ.
  EXPECT_TRUE(leaf->activeSelf());
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());  // no Awake while inactive

  // Switched off before the root comes on, so the leaf still has one inactive ancestor. Awake must
  // wait until the whole chain is active.
  mid->SetActive(false);
  root->SetActive(true);
  EXPECT_FALSE(leaf->activeInHierarchy());
  EXPECT_TRUE(Journal().empty());
  mid->SetActive(true);
  EXPECT_TRUE(leaf->activeInHierarchy());
  EXPECT_EQ(Journal(), (Lines{"leaf.Awake", "leaf.OnEnable"}));
  Journal().clear();

  // Moving under an inactive parent deactivates; disabled components skip OnEnable.
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  leaf->SetParent(off);
  EXPECT_EQ(Journal(), (Lines{"leaf.OnDisable"}));
  auto* rec = leaf->GetComponent<Recorder>();
  // Disabled while the object is inactive, so that activating the object afterwards has nothing to
  // enable.
  rec->SetEnabled(false);
  Journal().clear();
  off->SetActive(true);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(rec->IsActiveAndEnabled());
  rec->SetEnabled(true);
  // Only OnEnable is recorded: Awake already ran at the first activation and is not repeated.
  EXPECT_EQ(Journal(), (Lines{"leaf.OnEnable"}));
}

TEST_F(LifecycleTest, BuildScopeRunsAwakeAfterTheBuilderWiredFields) {
  struct Wired : Component {
    int* target = nullptr;
    // The value -1 stands both for an Awake that has not run and for one that found no target, so
    // 7 proves that it ran after the wiring.
    int seenInAwake = -1;
    void Awake() override { seenInAwake = target ? *target : -1; }
  };
  int value = 7;
  Wired* w = nullptr;
  GameObject* hidden = nullptr;
  {
    BuildScope scope;
    GameObject* go = GameObject::Create("a");
    w = go->AddComponent<Wired>();
    w->target = &value;
    hidden = GameObject::Create("hidden", go);
    hidden->AddComponent<Recorder>("hidden");
    // Switched off inside the scope, before any Awake has run, so closing the scope must pass it
    // over.
    hidden->SetActive(false);
    EXPECT_EQ(w->seenInAwake, -1);
  }
  EXPECT_EQ(w->seenInAwake, 7);
  EXPECT_TRUE(Journal().empty());  // the inactive child waits for activation
  hidden->SetActive(true);
  EXPECT_EQ(Journal(), (Lines{"hidden.Awake", "hidden.OnEnable"}));
}

TEST_F(LifecycleTest, TemplatesBuildFreshCopies) {
  Template tmpl = [](GameObject* parent) {
    GameObject* go = GameObject::Create("item", parent);
    GameObject::Create("label", go)->SetTag("Label");
    go->AddComponent<Recorder>("item");
    return go;
  };
  GameObject* list = GameObject::Create("list");
  GameObject* a = Instantiate(tmpl, list);
  GameObject* b = Instantiate(tmpl, list);
  EXPECT_NE(a, b);
  EXPECT_EQ(list->childCount(), 2);
  EXPECT_EQ(a->Find("label")->tag(), "Label");
  // An empty template gives null instead of calling an empty function.
  EXPECT_EQ(Instantiate(Template{}, list), nullptr);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "item.Awake"), 2);
}

TEST_F(LifecycleTest, FindTagsAndComponentQueries) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* b = GameObject::Create("b", a);
  b->SetTag("Player");
  b->AddComponent<Recorder>("b");
  GameObject* c = GameObject::Create("c", root);
  c->AddComponent<Recorder>("c");
  c->SetActive(false);

  EXPECT_EQ(root->Find("a/b"), b);
  // Find follows a path from the direct children, so a grandchild needs "a/b". FindInChildren
  // searches deeper by name alone.
  EXPECT_EQ(root->Find("b"), nullptr);
  EXPECT_EQ(root->Find("a/x"), nullptr);
  EXPECT_EQ(root->FindInChildren("b"), b);
  EXPECT_EQ(GameObject::FindWithTag("Player"), b);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
  // The recorder on the inactive c is left out unless the argument is true, which gives 1 and then
  // 2.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 2u);
  // The search upwards starts at the object itself, so b finds its own recorder.
  EXPECT_EQ(b->GetComponentInParent<Recorder>(), b->GetComponent<Recorder>());
  EXPECT_EQ(FindObjectOfType<Recorder>(), b->GetComponent<Recorder>());
  c->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), c);
  // Moving c to the front pushes a from index 0 to 1.
  EXPECT_EQ(a->GetSiblingIndex(), 1);
}

TEST_F(LifecycleTest, ReparentingUnderItsOwnChildIsRefused) {
  log::Capture cap;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  // Accepting this would make a cycle in the tree, so the call leaves both parents as they were
  // and logs a message.
  a->SetParent(b);
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_EQ(b->parent(), a);
  EXPECT_TRUE(cap.Contains("SetParent"));
}

TEST_F(LifecycleTest, WorldTransformsFollowTheParentChain) {
  GameObject* p = GameObject::Create("p");
  p->transform().localPosition = {100, 50, 0};
  p->transform().localScale = {2, 2, 1};
  p->transform().localEulerAngles = {0, 0, 90};
  GameObject* c = GameObject::Create("c", p);
  c->transform().localPosition = {10, 0, 0};
  // The local (10, 0) is scaled by 2 to (20, 0), turned by 90 degrees to (0, 20) and moved by
  // (100, 50), which gives (100, 70).
  Vec3 w = c->transform().position();
  EXPECT_NEAR(w.x, 100, 1e-3);
  EXPECT_NEAR(w.y, 70, 1e-3);  // rotated by 90 degrees, scaled by 2
  EXPECT_FLOAT_EQ(c->transform().lossyScale().x, 2);
  EXPECT_FLOAT_EQ(c->transform().worldRotationZ(), 90);

  // The target is the parent's own origin, so the local position must come out as zero.
  c->transform().SetPosition({100, 50, 0});
  EXPECT_NEAR(c->transform().localPosition.x, 0, 1e-4);
  EXPECT_NEAR(c->transform().localPosition.y, 0, 1e-4);

  // Leaving the parent keeps the world position, scale and rotation by default.
  c->transform().localPosition = {10, 0, 0};
  c->SetParent(nullptr);
  EXPECT_NEAR(c->transform().localPosition.x, 100, 1e-3);
  EXPECT_NEAR(c->transform().localPosition.y, 70, 1e-3);
  EXPECT_FLOAT_EQ(c->transform().localScale.x, 2);
  EXPECT_FLOAT_EQ(c->transform().localEulerAngles.z, 90);
  // With false the local values stay as they are, so here the world position is what changes.
  c->SetParent(p, false);
  EXPECT_NEAR(c->transform().localPosition.x, 100, 1e-3);
}

TEST_F(LifecycleTest, BroadcastInitReachesActiveSubtreeOnly) {
  // Receivers are found through the interface they implement. The four below differ in place and
  // state: the root, a disabled component, an inactive object and a separate tree.
  struct Receiver : Component, IInitReceiver {
    int calls = 0;
    void OnInit() override { ++calls; }
  };
  GameObject* root = GameObject::Create("root");
  auto* r0 = root->AddComponent<Receiver>();
  GameObject* kid = GameObject::Create("kid", root);
  auto* r1 = kid->AddComponent<Receiver>();
  r1->SetEnabled(false);  // disabled components still receive it
  GameObject* off = GameObject::Create("off", root);
  auto* r2 = off->AddComponent<Receiver>();
  off->SetActive(false);
  auto* other = GameObject::Create("other")->AddComponent<Receiver>();
  BroadcastInit(root);
  EXPECT_EQ(r0->calls, 1);
  EXPECT_EQ(r1->calls, 1);
  EXPECT_EQ(r2->calls, 0);
  EXPECT_EQ(other->calls, 0);
}

TEST_F(LifecycleTest, ClockScalesAndHooksRunInTheirPhases) {
  std::vector<std::string> order;
  // Registered out of order on purpose, so the sequence below can come only from the phases.
  Engine::AddFrameHook(Phase::EndOfFrame, [&] { order.push_back("end"); });
  Engine::AddFrameHook(Phase::BeforeUpdate, [&] { order.push_back("before"); });
  Engine::AddFrameHook(Phase::Render, [&] { order.push_back("render"); });
  HookId after = Engine::AddFrameHook(Phase::AfterUpdate, [&] { order.push_back("after"); });
  struct U : Component {
    std::vector<std::string>* order;
    void Update() override { order->push_back("update"); }
    void LateUpdate() override { order->push_back("late"); }
  };
  GameObject::Create("u")->AddComponent<U>()->order = &order;
  Time::SetTimeScale(0.5f);
  Engine::Step(0.1f);
  EXPECT_EQ(order, (Lines{"before", "update", "after", "late", "render", "end"}));
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_EQ(Time::frameCount(), 1u);
  Engine::RemoveFrameHook(after);
  order.clear();
  // A negative scale acts as zero. Scaled time stays at the first step's 0.1 * 0.5 = 0.05, while
  // unscaled time goes on to 0.1 + 2 * 0.1 = 0.3.
  Time::SetTimeScale(-3);
  Engine::RunFrames(2, 0.1f);
  EXPECT_EQ(std::count(order.begin(), order.end(), "after"), 0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.f);
  EXPECT_NEAR(Time::time(), 0.05, 1e-6);
  EXPECT_NEAR(Time::unscaledTime(), 0.3, 1e-6);

  // The hooks and the component refer to the local vector, so the reset also drops them before it
  // goes out of scope.
  Engine::Reset();
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
  order.clear();
  Engine::Step(kDt);
  EXPECT_TRUE(order.empty());  // hooks are cleared by a reset
}

TEST_F(LifecycleTest, FixedUpdateRunsOncePerFixedStepOfScaledTime) {
  struct Physics : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  auto* p = GameObject::Create("p")->AddComponent<Physics>();
  // The fixed step is 0.02 s of scaled time. What is left over carries on to the next frame, so
  // two steps of 0.01 make one call.
  Engine::Step(0.01f);  // Start; half a step
  EXPECT_EQ(p->steps, 0);
  Engine::Step(0.01f);
  EXPECT_EQ(p->steps, 1);
  Engine::Step(0.05f);  // two and a half steps
  // 0.05 s holds two whole steps, which brings the total from 1 to 3.
  EXPECT_EQ(p->steps, 3);
  Time::SetTimeScale(0);
  // Half a second passes unscaled, enough for 25 fixed steps, but a scale of zero adds nothing to
  // the scaled time.
  Engine::RunFrames(10, 0.05f);
  EXPECT_EQ(p->steps, 3);
}

// The passes over many components, most of them switched off in runs (a screen's hidden
// parts): every live one is called once, in order, and changes made during the pass to
// components further on are seen (across the 64-slot runs the passes skip at once).
TEST_F(LifecycleTest, PassesOverLongRunsOfSwitchedOffComponentsMissNothing) {
  struct Counter : Component {
    int updates = 0, starts = 0;
    std::vector<GameObject*> toggleOff, toggleOn;
    bool spawnInStart = false;
    Counter* spawned = nullptr;
    void Start() override {
      ++starts;
      // The new component joins the list while the pass that calls Start is still going through
      // it.
      if (spawnInStart) spawned = GameObject::Create("spawned")->AddComponent<Counter>();
    }
    void Update() override {
      ++updates;
      for (GameObject* g : toggleOff) g->SetActive(false);
      for (GameObject* g : toggleOn) g->SetActive(true);
      // The lists are emptied after use, so the switches happen in one pass only.
      toggleOff.clear();
      toggleOn.clear();
    }
  };
  std::vector<Counter*> all;
  for (int i = 0; i < 300; ++i) all.push_back(GameObject::Create("counter")->AddComponent<Counter>());
  // Every counter starts here while it is active, so later start counts show whether reactivation
  // starts one again.
  Engine::Step(kDt);
  // Off: 10 .. 199 (whole runs of 64 and ragged ends), and 250.
  for (int i = 10; i < 200; ++i) all[i]->gameObject()->SetActive(false);
  all[250]->gameObject()->SetActive(false);
  // During the next pass: 5 switches 6 (same run) and 280 (a later run) off, and 150 (in the
  // middle of the switched-off runs) and 250 on; 299 makes a component in its Start.
  all[5]->toggleOff = {all[6]->gameObject(), all[280]->gameObject()};
  all[5]->toggleOn = {all[150]->gameObject(), all[250]->gameObject()};
  // Set back to zero so that the loop below counts the calls of one pass only.
  for (Counter* c : all) c->updates = 0;
  Engine::Step(kDt);
  for (int i = 0; i < 300; ++i) {
    // Counters 6 and 280 come after 5, so they are already off when the pass reaches them. 150 and
    // 250 are on again in time to get their call.
    const bool off = (i >= 10 && i < 200 && i != 150) || i == 6 || i == 280;
    EXPECT_EQ(all[i]->updates, off ? 0 : 1) << i;
  }
  EXPECT_EQ(all[150]->starts, 1);
  // A component made by a Start is started in the same pass.
  GameObject* late = GameObject::Create("late");
  auto* maker = late->AddComponent<Counter>();
  maker->spawnInStart = true;
  Engine::Step(kDt);
  ASSERT_NE(maker->spawned, nullptr);
  EXPECT_EQ(maker->spawned->starts, 1);
  // The component was made during this step's Start pass and still gets its first Update in the
  // same step.
  EXPECT_EQ(maker->spawned->updates, 1);
}
