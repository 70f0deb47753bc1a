/*
 * Builds one object that holds both the stack and the registry, then passes that registry to five
 * families of templates in turn.
 */
#include "scenes/dialog_stack.h"

#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/core/game_object.h"
#include "scenes/daily_dialogs.h"
#include "scenes/dialog_templates.h"
#include "scenes/feedback_dialogs.h"
#include "scenes/help_dialogs.h"
#include "scenes/shop_dialogs.h"

namespace wf::scenes {

void BuildDialogStack() {
  eng::GameObject* systems = eng::GameObject::Create("Systems");
  systems->AddComponent<DialogController>();
  auto* registry = systems->AddComponent<DialogRegistry>();
  // The game family writes to the registry's list and its table, so AddComponent may have woken
  // the registry already.
  RegisterHelpDialogs(*registry);
  RegisterGameDialogs(*registry);
  RegisterShopDialogs(*registry);
  RegisterFeedbackDialogs(*registry);
  RegisterDailyDialogs(*registry);
}

}  // namespace wf::scenes
