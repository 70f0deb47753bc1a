#pragma once
// The templates of the rating prompt, its five-star follow-up and the preference prompt, in the
// family of the game's other dialogs (scenes/dialog_parts.h).
#include <vector>

#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakeRateUsDialog(eng::GameObject* parent);
eng::GameObject* MakeRateUsSubmitDialog(eng::GameObject* parent);
eng::GameObject* MakePreferDialog(eng::GameObject* parent);

std::vector<DialogRegistryPair> RatingDialogTemplates();

}  // namespace wf::scenes
