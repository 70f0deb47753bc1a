#include "app/signals.h"

#include <SDL_hints.h>

#include <csignal>

namespace wf {
namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

std::chrono::steady_clock::time_point& Start() {
  static std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
  return start;
}

}  // namespace

std::chrono::steady_clock::time_point StartTime() { return Start(); }

void InstallStopSignals() {
  Start();
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  stop.sa_flags = 0;  // no SA_RESTART: a sleeping wait returns early
  sigaction(SIGINT, &stop, nullptr);
  sigaction(SIGTERM, &stop, nullptr);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGPIPE, &ignore, nullptr);

  // SDL would otherwise turn the two signals into a quit event of its own queue.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

bool StopRequested() { return stopSignal != 0; }
int StopSignal() { return static_cast<int>(stopSignal); }

}  // namespace wf
