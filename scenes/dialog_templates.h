#pragma once
// The templates of the game's dialogs (level clear, chapter clear, log-in and lucky rewards,
// pause, settings, quit): drawn like the play screen (rounded white panels with an orange
// ribbon, the same type and colours) over a dimmed backdrop, laid out right to left for
// Arabic and Persian. Each template is a function building a fresh copy.
#include <vector>

#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakeLevelClearDialog(eng::GameObject* parent);
eng::GameObject* MakeChapterClearDialog(eng::GameObject* parent);
eng::GameObject* MakePauseDialog(eng::GameObject* parent);
eng::GameObject* MakeSettingDialog(eng::GameObject* parent);
eng::GameObject* MakeQuitDialog(eng::GameObject* parent);
eng::GameObject* MakeLoginRewardDialog(eng::GameObject* parent);
eng::GameObject* MakeLuckyRewardDialog(eng::GameObject* parent);

// Every template of this file (and the rating prompts and the transfer dialogs) with its type, for a scene's
// DialogRegistry.
std::vector<DialogRegistryPair> GameDialogTemplates();
// Registers them with a registry, awake or not (a later registration of a type replaces this
// one).
void RegisterGameDialogs(DialogRegistry& registry);

}  // namespace wf::scenes
