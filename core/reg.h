#pragma once
// Process-wide values. The one event bus of the process lives here; every part of the game
// sends and listens through Reg::EventDispatcher().
#include "core/app_event_dispatcher.h"

namespace wf {

class Reg {
 public:
  // Created on first use and never replaced.
  static AppEventDispatcher& EventDispatcher();
};

}  // namespace wf
