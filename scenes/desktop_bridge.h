#pragma once
// The game's ways out to the system on a desktop, where there is no native layer: a link (the
// support mail, the store page) opens with the system's opener, and a share goes to the
// clipboard. What cannot be done is said in a message over the screen.
#include <string>

namespace wf::scenes {

inline constexpr const char* kNoMailTip = "No mail app here: write to {[num]}";
inline constexpr const char* kNoPageTip = "The store page cannot be opened here";
inline constexpr const char* kSharedTip = "Copied to the clipboard: share it wherever you like";
inline constexpr const char* kNoShareTip = "Sharing is not possible here";

// Installs the link opener and the share of the frame dialogs.
void InstallDesktopBridge();

}  // namespace wf::scenes
