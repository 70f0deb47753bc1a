#pragma once
// The game's scenes, registered with the engine's scene manager by name.
namespace wf::scenes {

// Registers every scene builder ("Main", ...). Call once after the engine is reset.
void RegisterScenes();

// The scene the game opens on.
inline constexpr const char* kFirstScene = "Main";

}  // namespace wf::scenes
