#pragma once
// The base of components that exist once and are reached through T::Instance().
#include "engine/core/game_object.h"

namespace wf {

template <class T>
class ComponentSingleton : public eng::Component {
 public:
  // The latest created component of type T; null once that component is destroyed (a later
  // component of the same type replaces it).
  static T* Instance() { return static_cast<T*>(instance().get()); }
  static void SetInstance(T* value) { instance() = eng::Handle<eng::Component>(value); }

 protected:
  ComponentSingleton() { instance() = eng::Handle<eng::Component>(this); }

 private:
  static eng::Handle<eng::Component>& instance() {
    static eng::Handle<eng::Component> h;
    return h;
  }
};

}  // namespace wf
