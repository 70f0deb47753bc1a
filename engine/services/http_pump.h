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

// Resumes the routine once `request` is done.
inline WaitUntil WaitForHttp(std::shared_ptr<HttpRequest> request) {
  return WaitUntil{[request] { return !request || request->IsDone(); }};
}

}  // namespace eng
