#pragma once
// What the operating system offers the game beyond the window: its name, opening a link with
// the system's handler (a mail link in the mail program, a web page in the browser), and the
// clipboard.
#include <functional>
#include <string>

namespace eng::System {

// The platform's name as the game tells it (the subject of a support mail): "Linux",
// "Windows", "Mac OS X", "Android", ...
std::string PlatformName();

// Hands `target` (a URL: mailto:, https:, ...) to the system's opener: on Linux and the BSDs
// `xdg-open`, started directly (no shell sees the target). `done` learns on a later frame
// whether it was opened: false when there is no opener, or the opener found nothing to open it
// with. At most kOpenSeconds are waited for the answer (an opener still running by then is
// taken to have opened it).
inline constexpr double kOpenSeconds = 10;
void Open(const std::string& target, std::function<void(bool opened)> done);

// Puts text on the system's clipboard; false when there is no clipboard (no window).
bool CopyToClipboard(const std::string& text);

}  // namespace eng::System
