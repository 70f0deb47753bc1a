#pragma once
// The start of the process: Game::Init reads the content of the game language and sets up
// the current level. Throws ContentError (content/game_data.h) when the built-in content of
// the game language cannot be used; the caller reports the message and stops.
namespace wf::Game {

// True when this process is the first run on the device; the start-up object reads it and
// sets it back to false.
inline bool firstRunFlag = false;

void Init();

}  // namespace wf::Game
