#pragma once
// The templates of the two dialogs that move a journey to another phone (the code shown, the
// code entered with its confirmation), drawn like the other dialogs of the game.
#include <vector>

#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakeTransferCodeDialog(eng::GameObject* parent);
eng::GameObject* MakeEnterCodeDialog(eng::GameObject* parent);

std::vector<DialogRegistryPair> TransferDialogTemplates();

}  // namespace wf::scenes
