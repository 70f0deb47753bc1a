#pragma once
// What the local ad service shows: a plain, clearly marked full-screen card with a countdown,
// over everything, for the length of the ad.
#include "engine/core/game_object.h"

namespace wf::scenes {

// The ad service draws its shown ads as cards under `root` (the persistent root) from now on.
void InstallAdCardPresenter(eng::GameObject* root);

// The banner's thin bar along the bottom of the screen, under `root`.
void InstallBannerBar(eng::GameObject* root);

}  // namespace wf::scenes
