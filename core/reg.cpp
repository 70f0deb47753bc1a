#include "core/reg.h"

namespace wf {

AppEventDispatcher& Reg::EventDispatcher() {
  // Lives for the whole process (never destroyed, so no listener outlives it).
  static AppEventDispatcher* bus = new AppEventDispatcher;
  return *bus;
}

}  // namespace wf
