#pragma once
// The table from dialog type to dialog template, placed in the scene. The last registry
// created is DialogRegistry::Instance().
//
// baseDialogs and basePathDialogs are set by the scene before the component wakes; when it
// wakes they are entered into dialogDicts and dialogPathDicts. Templates can also be added at
// any time with Register.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/component_singleton.h"
#include "dialogs/dialog_type.h"
#include "engine/core/game_object.h"

namespace wf {

struct DialogRegistryPair {
  DialogType dialogType;
  eng::Template dialog;
};

struct DialogRegistryPathPair {
  DialogType dialogType;
  std::string path;  // a dialog template among the built-in resources
};

class DialogRegistry : public ComponentSingleton<DialogRegistry> {
 public:
  // Turns a resource path into a dialog template (an empty template when nothing is there);
  // it may throw. Set by whoever provides templates by path; without one nothing loads.
  using PathLoader = std::function<eng::Template(const std::string& path)>;
  static void SetPathLoader(PathLoader loader);

  std::vector<DialogRegistryPair> baseDialogs;
  std::vector<DialogRegistryPathPair> basePathDialogs;
  std::map<DialogType, eng::Template> dialogDicts;
  std::map<DialogType, std::string> dialogPathDicts;

  // A second registration of a type logs "DialogRegistry=> {type} has already registered!"
  // and replaces the template.
  void Register(DialogType type, eng::Template dialog);
  void Deregister(DialogType type);
  // The template of a type: registered ones first, then by path (a path that fails to load
  // gives false; one that finds nothing gives true with an empty template).
  bool TryGetDialog(DialogType type, eng::Template& dialog) const;

  void Awake() override;
};

}  // namespace wf
