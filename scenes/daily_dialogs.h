#pragma once
// The templates of the daily puzzle's dialogs: the calendar (the month's days, its picture with
// the tiles, the streak, today's play button, the offer of a missed day), the solved day and
// the gallery of whole pictures. Drawn like the other dialogs, mirrored in right-to-left.
#include <vector>

#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf {
class DailyPicture;
}

namespace wf::scenes {

eng::GameObject* MakeDailyCalendarDialog(eng::GameObject* parent);
eng::GameObject* MakeDailyClearDialog(eng::GameObject* parent);
eng::GameObject* MakeDailyGalleryDialog(eng::GameObject* parent);

// A month's picture of `size` with its tile covers under `parent` (the home button shows one
// too).
DailyPicture* MakeDailyPicture(eng::GameObject* parent, const char* name, eng::Vec2 pos, eng::Vec2 size);

std::vector<DialogRegistryPair> DailyDialogTemplates();
// Registers them with a registry, awake or not.
void RegisterDailyDialogs(DialogRegistry& registry);

}  // namespace wf::scenes
