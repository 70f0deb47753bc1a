#pragma once
// The templates of the dialogs that help the player: the dictionary, the language chooser, the
// extra-words progress, the free-hint offer and its collect dialog, and how to play.
//
// RegisterHelpDialogs enters them into a scene's DialogRegistry (its scene list, and its
// table for a registry that has woken already); every scene that carries a registry and may open one of
// these dialogs calls it once while it is built.
#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

void RegisterHelpDialogs(DialogRegistry& registry);

eng::GameObject* MakeDictionaryDialog(eng::GameObject* parent);
eng::GameObject* MakeLanguageDialog(eng::GameObject* parent);
eng::GameObject* MakeExtraWordBonusDialog(eng::GameObject* parent);
eng::GameObject* MakeFreeHintDialog(eng::GameObject* parent);
eng::GameObject* MakeFreeHintCollectDialog(eng::GameObject* parent);
eng::GameObject* MakeHowToPlayDialog(eng::GameObject* parent);

}  // namespace wf::scenes
