/*
 * Two callbacks, installed once, tie links and shares to the system and report by toast: a link
 * speaks only when it fails, a share speaks either way.
 */
#include "scenes/desktop_bridge.h"

#include "content/utils.h"
#include "core/toast.h"
#include "dialogs/game/frame_dialogs.h"
#include "engine/services/settings.h"
#include "engine/services/system.h"

namespace wf::scenes {

void InstallDesktopBridge() {
  MiscUtils::SetUrlOpener([](const std::string& url) {
    eng::System::Open(url, [url](bool opened) {
      if (opened) return;
      // Searching backwards from position 0 can match only there, so this tests the prefix.
      if (url.rfind("mailto:", 0) == 0)
        Toast::Show(kNoMailTip, {{"num", eng::Settings::GetString("support_email", "")}});
      else
        Toast::Show(kNoPageTip);
    });
  });
  FrameActions::SetSharer([](const std::string& text) {
    Toast::Show(eng::System::CopyToClipboard(text) ? kSharedTip : kNoShareTip);
  });
}

}  // namespace wf::scenes
