/*
 * Fills two tables on waking, one of ready templates and one of resource paths, and answers a
 * lookup from the first before it tries the second. A template found by path is loaded anew
 * through the shared loader at each lookup and is not stored here.
 */
#include "dialogs/dialog_registry.h"

#include "engine/core/log.h"

namespace wf {

namespace {
DialogRegistry::PathLoader& Loader() {
  // Built on first use, so a loader can be set before any registry exists.
  static DialogRegistry::PathLoader loader;
  return loader;
}
}  // namespace

void DialogRegistry::SetPathLoader(PathLoader loader) { Loader() = std::move(loader); }

void DialogRegistry::Awake() {
  SetInstance(this);
  // Templates registered before waking are dropped here. If a type is listed twice, the later
  // entry wins in both tables, but only Register logs a warning.
  dialogDicts.clear();
  for (const auto& pair : baseDialogs) Register(pair.dialogType, pair.dialog);
  dialogPathDicts.clear();
  for (const auto& pair : basePathDialogs) dialogPathDicts[pair.dialogType] = pair.path;
}

void DialogRegistry::Register(DialogType type, eng::Template dialog) {
  if (dialogDicts.count(type))
    eng::log::Warning("DialogRegistry=> " + DialogTypeName(type) + " has already registered!");
  dialogDicts[type] = std::move(dialog);
}

void DialogRegistry::Deregister(DialogType type) { dialogDicts.erase(type); }

bool DialogRegistry::TryGetDialog(DialogType type, eng::Template& dialog) const {
  if (auto it = dialogDicts.find(type); it != dialogDicts.end()) {
    dialog = it->second;
    return true;
  }
  if (auto it = dialogPathDicts.find(type); it != dialogPathDicts.end()) {
    dialog = nullptr;
    if (!Loader()) return true;  // nothing provides templates by path: nothing is there
    try {
      dialog = Loader()(it->second);
    } catch (...) {
      // A template that fails to load shows nothing, like a missing one.
      dialog = nullptr;
      return false;
    }
    return true;
  }
  dialog = nullptr;
  return false;
}

}  // namespace wf
