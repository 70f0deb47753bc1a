#pragma once
// The game's scenes, registered with the engine's scene manager by name.
namespace wf::scenes {

// Registers every scene builder ("Splash", "Main", ...) and the persistent root template.
// Call once after the engine is reset.
void RegisterScenes();

// The scene the game opens on.
inline constexpr const char* kFirstScene = "Splash";

// Loads the first scene and runs the frame that builds it without drawing, so that the first
// frame drawn is the splash screen's.
void LoadFirstScene();

}  // namespace wf::scenes
