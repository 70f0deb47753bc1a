#pragma once
// The in-process event bus. Listeners are stored per event name in the order they were added
// and called synchronously. A listener is identified by its owner and its method, so the same
// pair added twice is called twice and removing it takes out the last occurrence. All
// listeners of a name take the same record type; dispatching another record type under that
// name is skipped silently. Lists are replaced on every change, so a dispatch that is running
// calls exactly the listeners it looked up.
//
// Owners that are engine objects (components, game objects) are held by handle: once the
// owner is destroyed its listeners are skipped and dropped, never called.
//
//   bus.AddEventListener(events::kAddSomeRewards, this, &HomeController::AddSomeRewards);
//   // void HomeController::AddSomeRewards(wf::AppEventOf<int>& e);
//   bus.DispatchEventWith(events::kAddSomeRewards, 50);
// The names of the game's events are in core/events.h.
#include <array>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/app_event.h"
#include "engine/core/object.h"

namespace wf {

namespace detail {
template <class M>
struct MethodTraits;
template <class A>
struct MethodTraits<void(A)> {
  using Arg = A;
};
template <class A>
struct MethodTraits<void(A) const> {
  using Arg = A;
};
template <class A>
struct MethodTraits<void(A) noexcept> {
  using Arg = A;
};
template <class A>
struct MethodTraits<void(A) const noexcept> {
  using Arg = A;
};
template <class M>
using RecordOf = std::remove_cvref_t<typename MethodTraits<M>::Arg>;
}  // namespace detail

class AppEventDispatcher {
 public:
  AppEventDispatcher() = default;
  ~AppEventDispatcher() { Dispose(); }
  AppEventDispatcher(const AppEventDispatcher&) = delete;
  AppEventDispatcher& operator=(const AppEventDispatcher&) = delete;

  // A method of an owner: void (C::*)(Record&) (or const Record&).
  // The owner may be of a class derived from the method's class.
  template <class O, class C, class M>
    requires std::is_base_of_v<C, O>
  void AddEventListener(std::string_view type, O* owner, M C::*method) {
    using E = detail::RecordOf<M>;
    static_assert(std::is_base_of_v<AppEvent, E>, "event records derive from wf::AppEvent");
    Add(type, MakeMethod<E, C, M>(static_cast<C*>(owner), method));
  }
  template <class O, class C, class M>
    requires std::is_base_of_v<C, O>
  void RemoveEventListener(std::string_view type, O* owner, M C::*method) {
    using E = detail::RecordOf<M>;
    Remove(type, MakeMethod<E, C, M>(static_cast<C*>(owner), method));
  }
  // A free function: void (*)(Record&).
  template <class A>
  void AddEventListener(std::string_view type, void (*fn)(A)) {
    Add(type, MakeFunction<std::remove_cvref_t<A>, A>(fn));
  }
  template <class A>
  void RemoveEventListener(std::string_view type, void (*fn)(A)) {
    Remove(type, MakeFunction<std::remove_cvref_t<A>, A>(fn));
  }

  void RemoveAllListeners() { lists_.clear(); }

  // Calls every listener of evt.type whose record type is E, in order of addition.
  template <class E>
    requires std::is_base_of_v<AppEvent, E>
  void DispatchEvent(E& evt) {
    Dispatch(evt.type, std::type_index(typeid(E)), static_cast<void*>(&evt));
  }
  template <class E>
    requires(std::is_base_of_v<AppEvent, E> && !std::is_lvalue_reference_v<E>)
  void DispatchEvent(E&& evt) {
    DispatchEvent(static_cast<E&>(evt));
  }
  void DispatchEvent(std::string_view type) {
    AppEvent evt{std::string(type)};
    DispatchEvent(evt);
  }
  // Wraps `data` in AppEventOf<T> (T may also be a std::vector of values). Text payloads
  // (string literals, string views) always travel as std::string.
  template <class T>
  void DispatchEventWith(std::string_view type, T data) {
    using P = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;
    AppEventOf<P> evt{std::string(type), P(std::move(data))};
    DispatchEvent(evt);
  }

  // Removes every listener and drops the map; later calls do nothing. A second call does
  // nothing.
  void Dispose() {
    if (disposed_) return;
    lists_.clear();
    disposed_ = true;
  }
  bool disposed() const { return disposed_; }
  bool HasListeners(std::string_view type) const;
  int ListenerCount(std::string_view type) const;

 private:
  struct Listener {
    std::type_index record = typeid(void);  // the event record type it takes
    std::type_index method = typeid(void);  // type of the method pointer
    std::array<unsigned char, 2 * sizeof(void*)> bits{};
    void* owner = nullptr;
    eng::ObjectHandle ownerHandle;  // set when the owner is an engine object
    bool bound = false;
    void (*invoke)(const Listener&, void* evt) = nullptr;
    bool SameAs(const Listener& o) const {
      return owner == o.owner && method == o.method && bits == o.bits;
    }
    bool Alive() const { return !bound || static_cast<bool>(ownerHandle); }
  };
  struct List {
    std::type_index record = typeid(void);
    std::vector<Listener> items;
  };
  using ListPtr = std::shared_ptr<const List>;

  template <class E, class C, class M>
  static Listener MakeMethod(C* owner, M C::*method) {
    using P = M C::*;
    static_assert(sizeof(P) <= 2 * sizeof(void*), "unexpected member pointer size");
    Listener l;
    l.record = std::type_index(typeid(E));
    l.method = std::type_index(typeid(P));
    std::memcpy(l.bits.data(), &method, sizeof(P));
    l.owner = const_cast<void*>(static_cast<const void*>(owner));
    if constexpr (std::is_base_of_v<eng::Object, C>) {
      l.ownerHandle = eng::ObjectHandle(static_cast<eng::Object*>(const_cast<std::remove_const_t<C>*>(owner)));
      l.bound = owner != nullptr;
    }
    l.invoke = [](const Listener& self, void* evt) {
      P m;
      std::memcpy(&m, self.bits.data(), sizeof(P));
      (static_cast<C*>(self.owner)->*m)(*static_cast<E*>(evt));
    };
    return l;
  }
  template <class E, class A>
  static Listener MakeFunction(void (*fn)(A)) {
    using P = void (*)(A);
    Listener l;
    l.record = std::type_index(typeid(E));
    l.method = std::type_index(typeid(P));
    std::memcpy(l.bits.data(), &fn, sizeof(P));
    l.invoke = [](const Listener& self, void* evt) {
      P f;
      std::memcpy(&f, self.bits.data(), sizeof(P));
      f(*static_cast<E*>(evt));
    };
    return l;
  }
  void Add(std::string_view type, Listener l);
  void Remove(std::string_view type, const Listener& l);
  void Dispatch(std::string_view type, std::type_index record, void* evt);
  void DropDead(const std::string& type);

  std::map<std::string, ListPtr, std::less<>> lists_;
  bool disposed_ = false;
};

}  // namespace wf
