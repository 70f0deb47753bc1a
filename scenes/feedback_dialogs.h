#pragma once
// The templates of the feedback dialogs (options, missing words with its small wheel, difficult
// words) and of the landmark picture dialog, drawn like the game's other dialogs and laid out
// right to left for Arabic and Persian.
#include <vector>

#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakeFeedBackOptionsDialog(eng::GameObject* parent);
eng::GameObject* MakeSubmitMissingWordsDialog(eng::GameObject* parent);
eng::GameObject* MakeSubmitDifficultWordsDialog(eng::GameObject* parent);
eng::GameObject* MakeImageDialog(eng::GameObject* parent);

std::vector<DialogRegistryPair> FeedbackDialogTemplates();
// Registers them with a registry, awake or not.
void RegisterFeedbackDialogs(DialogRegistry& registry);

}  // namespace wf::scenes
