/*
 * Keeps the process-wide HTTP client moving from the frame loop and hands it options read from the
 * settings.
 */
#include "engine/services/http_pump.h"

#include "engine/core/engine.h"
#include "engine/services/settings.h"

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

void ConfigureHttpFromSettings() {
  // Fields not read here, such as lowSpeedSeconds and maxBodyBytes, go back to their HttpOptions
  // defaults on each call.
  HttpOptions o;
  o.baseUrl = Settings::GetString("server_base_url");
  o.caFile = Settings::GetString("http.ca_file");
  o.connectTimeoutMs = static_cast<long>(Settings::GetInt("http.connect_timeout_ms", 10000));
  o.timeoutMs = static_cast<long>(Settings::GetInt("http.timeout_ms", 0));
  Http().SetOptions(o);
}

}  // namespace eng
