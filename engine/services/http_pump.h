#pragma once
// Ties the process-wide HTTP client (Http()) to the main loop: it is pumped once per frame in
// the BeforeUpdate phase, so routines that wait for a request see it done in the same frame's
// routine step. The pump survives Engine::Reset.
//
//   auto req = eng::Http().Get("/register?" + query);
//   co_await eng::WaitForHttp(req);
//   if (req->Succeeded()) ...
#include <memory>

#include "engine/core/routine.h"
#include "engine/services/http.h"

namespace eng {

// Installs the frame hook (once; further calls do nothing).
void InstallHttpPump();

// Sets Http()'s options from the loaded settings: server_base_url, http.ca_file,
// http.connect_timeout_ms, http.timeout_ms.
void ConfigureHttpFromSettings();

// Resumes the routine once `request` is done. Pass a named request (not a temporary): the
// awaitable keeps its own reference.
inline WaitUntil WaitForHttp(const std::shared_ptr<HttpRequest>& request) {
  auto done = [request] { return !request || request->IsDone(); };
  return WaitUntil{done};
}

}  // namespace eng
