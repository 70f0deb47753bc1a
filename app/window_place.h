#pragma once
// The window's size and place, remembered in the data folder ("window.json") from one run to
// the next, so that the game opens where the player left it.
#include <optional>

#include "engine/render/types.h"

namespace wf {

// The place saved by the last run; none when there is none or the file is not one of ours
// (a damaged file is only logged: the window then opens at its default place).
std::optional<eng::render::RectI> LoadWindowPlace();
// Saves the window's size and place (logged on failure).
void SaveWindowPlace(const eng::render::RectI& rect);

}  // namespace wf
