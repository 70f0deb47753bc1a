#include "engine/services/http_pump.h"

#include "engine/core/engine.h"

namespace eng {

void InstallHttpPump() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto add = [] { Engine::AddFrameHook(Phase::BeforeUpdate, [] { Http().Pump(); }); };
  add();
  // Reset clears the frame hooks; put the pump back.
  Engine::AddResetHook(add);
}

}  // namespace eng
