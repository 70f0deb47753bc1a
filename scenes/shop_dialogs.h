#pragma once
// The shop's screens: the shop dialog with its pack rows and watch-ad row, the purchase success
// dialog, and the store's sandbox purchase sheet.
#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"

namespace wf::scenes {

eng::GameObject* MakeShopDialog(eng::GameObject* parent);
eng::GameObject* MakePaymentSuccessDialog(eng::GameObject* parent);
// Registers the shop and the success dialog with a scene's registry.
void RegisterShopDialogs(DialogRegistry& registry);

// The store shows its purchase sheets under `root` (the persistent root) from now on: a sheet
// over everything with the product, its price and the buy and cancel buttons.
void InstallPurchaseSheetPresenter(eng::GameObject* root);

}  // namespace wf::scenes
