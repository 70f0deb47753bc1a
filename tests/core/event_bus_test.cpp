/*
 * Checks the event bus by having listeners write to a shared list of calls, so that both who was
 * called and in what order can be compared. A listener is an owner plus a method, or a free
 * function, kept under an event name together with the record type it accepts. Dispatching hands
 * the sender's record to the listeners of that name in order of addition. The later tests cover
 * what happens when a listener changes the list, throws, or has been destroyed, the last with
 * engine components on the shared bus.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/reg.h"
#include "engine/core/engine.h"

using namespace wf;

namespace {

// A listener owner that is not an engine object.
struct Plain {
  // Points to the list of the fixture, so that calls to different owners end up in one sequence.
  std::vector<std::string>* calls;
  std::string id;
  void OnEvent(AppEvent& e) { calls->push_back(id + ":" + e.type); }
  void OnInt(AppEventOf<int>& e) { calls->push_back(id + ":" + std::to_string(e.data)); }
  void OnPair(AppEventOf<std::string, int>& e) {
    calls->push_back(id + ":" + e.first + "=" + std::to_string(e.second));
  }
};

class BusTest : public ::testing::Test {
 protected:
  AppEventDispatcher bus;
  std::vector<std::string> calls;
  Plain a{&calls, "a"}, b{&calls, "b"};
};

}  // namespace

TEST_F(BusTest, ListenersRunInOrderOfAdditionWithTheirPayloads) {
  bus.DispatchEvent("hideFreeHint");  // nobody listens: nothing happens
  bus.AddEventListener("AddSomeRewards", &a, &Plain::OnInt);
  bus.AddEventListener("AddSomeRewards", &b, &Plain::OnInt);
  bus.AddEventListener("addDiamondsAction", &a, &Plain::OnPair);
  bus.DispatchEventWith("AddSomeRewards", 50);
  AppEventOf<std::string, int> pair{"addDiamondsAction", "compliment", 3};
  bus.DispatchEvent(pair);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:50", "b:50", "a:compliment=3"}));
  EXPECT_EQ(bus.ListenerCount("AddSomeRewards"), 2);

  // A text payload given as a literal reaches string listeners.
  struct Text {
    std::string got;
    void OnText(AppEventOf<std::string>& e) { got = e.data; }
  } text;
  bus.AddEventListener("paymentFailed", &text, &Text::OnText);
  // The literal has to be turned into a std::string record: under its own pointer type it would
  // not match the listener and would be skipped without a word.
  bus.DispatchEventWith("paymentFailed", "card declined");
  EXPECT_EQ(text.got, "card declined");
}

TEST_F(BusTest, AddingTwiceCallsTwiceAndRemovingTakesTheLastOccurrence) {
  bus.AddEventListener("hideFreeHint", &a, &Plain::OnEvent);
  bus.AddEventListener("hideFreeHint", &b, &Plain::OnEvent);
  bus.AddEventListener("hideFreeHint", &a, &Plain::OnEvent);
  // The list is a, b, a. Taking the last a leaves a, b; taking the first would leave b, a, which
  // the expected order below tells apart.
  bus.RemoveEventListener("hideFreeHint", &a, &Plain::OnEvent);
  bus.DispatchEvent("hideFreeHint");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:hideFreeHint", "b:hideFreeHint"}));

  // Never added (other owner, other method, other name): nothing changes.
  Plain c{&calls, "c"};
  bus.RemoveEventListener("hideFreeHint", &c, &Plain::OnEvent);
  bus.RemoveEventListener("nothing", &a, &Plain::OnEvent);
  EXPECT_EQ(bus.ListenerCount("hideFreeHint"), 2);

  bus.RemoveEventListener("hideFreeHint", &a, &Plain::OnEvent);
  bus.RemoveEventListener("hideFreeHint", &b, &Plain::OnEvent);
  EXPECT_FALSE(bus.HasListeners("hideFreeHint"));
  calls.clear();
  bus.DispatchEvent("hideFreeHint");
  EXPECT_TRUE(calls.empty());
}

TEST_F(BusTest, EmptyNamesAreIgnored) {
  bus.AddEventListener("", &a, &Plain::OnEvent);
  EXPECT_EQ(bus.ListenerCount(""), 0);
  bus.RemoveEventListener("", &a, &Plain::OnEvent);
  bus.DispatchEvent("");
  EXPECT_TRUE(calls.empty());
}

// The first listener fixes the record type of a name. Adding one of another type throws and leaves
// the list as it was, whereas sending another type is silent: 0.5f is not converted to int.
TEST_F(BusTest, RecordTypesMustMatch) {
  bus.AddEventListener("animateCurrency", &a, &Plain::OnInt);
  EXPECT_THROW(bus.AddEventListener("animateCurrency", &b, &Plain::OnEvent), std::invalid_argument);
  EXPECT_EQ(bus.ListenerCount("animateCurrency"), 1);
  // Another record type under that name is skipped silently.
  bus.DispatchEventWith("animateCurrency", 0.5f);
  bus.DispatchEvent("animateCurrency");
  EXPECT_TRUE(calls.empty());
  bus.DispatchEventWith("animateCurrency", 2);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2"}));
}

namespace {
// Changes the list while it is being walked: it removes the victim once and adds it twice, so the
// current dispatch and the next one must give different counts.
struct Remover {
  AppEventDispatcher* bus;
  Plain* victim;
  std::vector<std::string>* calls;
  void OnEvent(AppEvent&) {
    calls->push_back("remover");
    bus->RemoveEventListener("clearDialogClosed", victim, &Plain::OnEvent);
    bus->AddEventListener("clearDialogClosed", victim, &Plain::OnEvent);
    bus->AddEventListener("clearDialogClosed", victim, &Plain::OnEvent);
  }
};
}  // namespace

TEST_F(BusTest, ChangesDuringADispatchTakeEffectOnTheNextOne) {
  Remover r{&bus, &b, &calls};
  bus.AddEventListener("clearDialogClosed", &r, &Remover::OnEvent);
  bus.AddEventListener("clearDialogClosed", &b, &Plain::OnEvent);
  bus.DispatchEvent("clearDialogClosed");
  // b was removed by the first listener and is still called in this dispatch only once.
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b:clearDialogClosed"}));
  // Without this the remover would run again in the next dispatch and change the list once more.
  // What is left is b twice, from its two additions.
  bus.RemoveEventListener("clearDialogClosed", &r, &Remover::OnEvent);
  calls.clear();
  bus.DispatchEvent("clearDialogClosed");
  EXPECT_EQ(calls, (std::vector<std::string>{"b:clearDialogClosed", "b:clearDialogClosed"}));
}

namespace {
struct Thrower {
  void OnEvent(AppEvent&) { throw std::runtime_error("listener failed"); }
};
void FreeListener(AppEventOf<int>& e) { e.data += 100; }
}  // namespace

// The exception passes through the dispatch to the caller. The listener before the thrower has run
// by then, and the one after it is not called.
TEST_F(BusTest, AListenerFailureReachesTheSenderAndStopsTheRest) {
  Thrower t;
  bus.AddEventListener("x", &a, &Plain::OnEvent);
  bus.AddEventListener("x", &t, &Thrower::OnEvent);
  bus.AddEventListener("x", &b, &Plain::OnEvent);
  EXPECT_THROW(bus.DispatchEvent("x"), std::runtime_error);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:x"}));

  // Free functions work too, and payloads are read-write.
  bus.AddEventListener("y", &FreeListener);
  // The listener gets this very record and not a copy, so the sender reads back 1 + 100.
  AppEventOf<int> e{"y", 1};
  bus.DispatchEvent(e);
  EXPECT_EQ(e.data, 101);
  bus.RemoveEventListener("y", &FreeListener);
  EXPECT_FALSE(bus.HasListeners("y"));
}

// A second Dispose does no harm, and a listener added afterwards is never called.
TEST_F(BusTest, DisposeEmptiesTheBusOnce) {
  bus.AddEventListener("x", &a, &Plain::OnEvent);
  bus.Dispose();
  bus.Dispose();
  EXPECT_TRUE(bus.disposed());
  bus.AddEventListener("x", &a, &Plain::OnEvent);
  bus.DispatchEvent("x");
  EXPECT_TRUE(calls.empty());
}

namespace {
// Being an engine component, unlike Plain, it can be destroyed by the engine while the bus still
// lists it.
class Screen : public eng::Component {
 public:
  int rewards = 0;
  void AddSomeRewards(AppEventOf<int>& e) { rewards += e.data; }
};
// Registers the base class's handler with its own pointer.
class HomeScreen : public Screen {};
}  // namespace

TEST(BusOwnerTest, ListenersOfADestroyedOwnerAreSkippedAndDropped) {
  eng::Engine::Reset();
  auto& bus = Reg::EventDispatcher();
  // This bus is shared by the whole process, so listeners left by other code would upset the count
  // below.
  bus.RemoveAllListeners();
  auto* keep = eng::GameObject::Create("keep")->AddComponent<Screen>();
  eng::GameObject* doomed = eng::GameObject::Create("doomed");
  auto* gone = doomed->AddComponent<Screen>();
  bus.AddEventListener("AddSomeRewards", gone, &Screen::AddSomeRewards);
  bus.AddEventListener("AddSomeRewards", keep, &Screen::AddSomeRewards);
  auto* home = eng::GameObject::Create("home")->AddComponent<HomeScreen>();
  bus.AddEventListener("AddSomeRewards", home, &Screen::AddSomeRewards);
  // Added through a HomeScreen pointer and removed through a Screen pointer: both must be taken as
  // the same owner, or home would still receive the 5.
  bus.RemoveEventListener("AddSomeRewards", static_cast<Screen*>(home), &Screen::AddSomeRewards);
  bus.DispatchEventWith("AddSomeRewards", 5);
  EXPECT_EQ(home->rewards, 0);
  eng::Destroy(doomed);  // never removes its listener
  // Runs a frame so that the destruction has taken effect before the next dispatch.
  eng::Engine::Step(0.02f);
  // A call into the freed component would be caught by the address sanitizer.
  bus.DispatchEventWith("AddSomeRewards", 7);
  // 5 from the first dispatch and 7 from the second: the dead listener ahead of it in the list
  // does not stop it from being called.
  EXPECT_EQ(keep->rewards, 12);
  // The dead entry has been dropped from the list, not merely passed over.
  EXPECT_EQ(bus.ListenerCount("AddSomeRewards"), 1);
  EXPECT_EQ(&Reg::EventDispatcher(), &bus);
  bus.RemoveAllListeners();
  eng::Engine::Reset();
}
