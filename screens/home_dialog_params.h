#pragma once
// What the home screen hands the dialogs and the server client it opens: the parameters of the
// first-run language chooser and of the shop opened from the play flow, and the development
// build's "like" preference report.
#include <functional>

#include "dialogs/dialog_param.h"

namespace wf {

// The language chooser's parameter with isShowingForTheFirstTime set; `then` runs once the
// player has chosen.
DialogParamPtr MakeFirstRunLanguageParam(std::function<void()> then = {});
// The shop's parameter with the source "play".
DialogParamPtr MakeShopParamPlay();
// Development builds: sends the preference "like" to the server.
void SendPreferLike();

}  // namespace wf
