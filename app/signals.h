#pragma once
// How the platform asks the game to stop: SIGINT (Ctrl+C) and SIGTERM set a flag that the main
// loop reads every frame (and at least every few hundredths of a second while it sleeps), so
// the game ends at once and through its normal exit. Progress is saved as it happens, so there
// is nothing to flush. SIGPIPE is ignored: a closed log pipe must not kill the game (the log
// stops writing to it instead).
#include <chrono>

namespace wf {

// Installs the handlers; call once, before any library (SDL) installs its own.
void InstallStopSignals();
// True once SIGINT or SIGTERM arrived.
bool StopRequested();
// The number of the signal that asked to stop (0: none).
int StopSignal();
// When main() began (InstallStopSignals records it).
std::chrono::steady_clock::time_point StartTime();

}  // namespace wf
