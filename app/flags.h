#pragma once
// The game's command line.
#include <optional>
#include <string>
#include <vector>

namespace wf {

struct Flags {
  bool help = false;
  bool headless = false;
  bool demo = false;
  bool dev = false;
  std::string dataDir;     // empty: the platform's persistent data directory
  std::string lang;        // empty: the saved or the device language
  std::string server;      // empty: the server base address from the settings
  int frames = -1;         // < 0: run until the player quits
  std::string screenshot;  // write the last frame as PNG here, then exit
  std::string open;        // a screen to go to after the start (scenes/screen_opener.h)
};

struct FlagsResult {
  std::optional<Flags> flags;  // empty when the command line is wrong
  std::string error;           // what was wrong
};

FlagsResult ParseFlags(const std::vector<std::string>& args);
std::string Usage();

}  // namespace wf
