/*
 * Process entry: prints the help, reports a bad command line on stderr with status 2, or returns
 * the status of RunGame.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/flags.h"
#include "app/game_app.h"
#include "app/signals.h"

int main(int argc, char** argv) {
  // Comes first because it also records the start time.
  wf::InstallStopSignals();
  std::vector<std::string> args(argv + 1, argv + argc);
  wf::FlagsResult parsed = wf::ParseFlags(args);
  if (!parsed.flags) {
    std::fprintf(stderr, "wordfarer: %s\n\n%s", parsed.error.c_str(), wf::Usage().c_str());
    return 2;
  }
  if (parsed.flags->help) {
    std::fputs(wf::Usage().c_str(), stdout);
    return 0;
  }
  return wf::RunGame(*parsed.flags);
}
