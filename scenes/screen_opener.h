#pragma once
// The game's --open: after the start, the game goes by itself to one screen and leaves it
// alone there, so that the screen can be looked at or measured (scripts/measure-idle-cpu.sh):
//
//   home       the home screen without a dialog (a first run's language chooser is closed
//              unanswered)
//   chooser    the home screen with the first-run language chooser (a fresh data folder)
//   level:N    the play screen on level N, as the home screen's play button opens it
//   pause:N    the same with the pause dialog open, as the pause button opens it
//
// It acts once, then removes itself. Nothing is stored for it: the level is this run's only
// (the unlocked level stays), and the chooser stays unanswered.
#include <optional>
#include <string>

#include "engine/core/game_object.h"

namespace wf::scenes {

struct ScreenToOpen {
  enum class Kind { Home, Chooser, Level, Pause };
  Kind kind = Kind::Home;
  int level = 1;  // Level, Pause
};

// "home", "chooser", "level:N", "pause:N"; none for anything else.
std::optional<ScreenToOpen> ParseScreenToOpen(const std::string& text);

// Call once the preference store is open and before the first scene loads.
void OpenScreenAfterStart(const ScreenToOpen& screen);
// Called by the persistent root template: adds the opener when OpenScreenAfterStart asked.
void AddScreenOpenerIfWanted(eng::GameObject* persistentRoot);

}  // namespace wf::scenes
