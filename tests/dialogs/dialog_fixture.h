#pragma once
// A small dialog world: the controller and the registry on one object, dialog templates that
// the test registers (a canvas root with a fading group and a main panel), and a record of the
// dialog events on the bus. Frames are stepped by the test with a fixed delta.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/reg.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"

namespace wf::dialog_test {

using eng::GameObject;

inline constexpr float kDt = 1.f / 60;

// A dialog that counts its shows and can refuse the back key or take it itself.
class TestDialog : public Dialog {
 public:
  int shows = 0;
  int escapes = 0;
  bool canEscape = true;
  bool forwardsEscape = true;  // false: behaves like a dialog without its own handler
  bool CanResponseEscape() override { return canEscape; }
  void OnEscapeButtonClick() override {
    if (!forwardsEscape) return Dialog::OnEscapeButtonClick();
    ++escapes;
  }

 protected:
  void OnShow() override {
    ++shows;
    Dialog::OnShow();
  }
};

// The template of a test dialog: "<name>" with a canvas, a fading group and a child "panel".
inline eng::Template DialogTemplate(std::string name, bool withPanel = true) {
  return [name, withPanel](GameObject* parent) {
    GameObject* root = GameObject::Create(name, parent);
    eng::ui::RectOf(root)->Stretch();
    root->AddComponent<eng::ui::Canvas>();
    auto* group = root->AddComponent<eng::ui::CanvasGroup>();
    auto* dialog = root->AddComponent<TestDialog>();
    dialog->canvasGroup = group;
    if (withPanel) {
      GameObject* panel = GameObject::Create("panel", root);
      auto* rt = eng::ui::RectOf(panel);
      rt->SetSizeDelta({800, 600});
      panel->AddComponent<eng::ui::Image>();
      dialog->mainPanel = rt;
    }
    return root;
  };
}

// Every dialog event on the bus, as "name:Type" ("LoadLevelInDialog:0.5" for the float one).
inline std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}
inline void OnOpened(AppEventOf<DialogType>& e) { Events().push_back("dialogOpened:" + DialogTypeName(e.data)); }
inline void OnCleared(AppEventOf<DialogType>& e) { Events().push_back("dialogCleared:" + DialogTypeName(e.data)); }
inline void OnAllCleared(AppEventOf<DialogType>& e) {
  Events().push_back("dialogsCleared:" + DialogTypeName(e.data));
}
inline void OnLoadLevel(AppEventOf<float>& e) {
  Events().push_back("LoadLevelInDialog:" + std::to_string(e.data).substr(0, 3));
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    Events().clear();
    auto& bus = Reg::EventDispatcher();
    bus.AddEventListener("dialogOpened", &OnOpened);
    bus.AddEventListener("dialogCleared", &OnCleared);
    bus.AddEventListener("dialogsCleared", &OnAllCleared);
    bus.AddEventListener("LoadLevelInDialog", &OnLoadLevel);
    GameObject* host = GameObject::Create("dialogs");
    controller = host->AddComponent<DialogController>();
    registry = host->AddComponent<DialogRegistry>();
  }
  void TearDown() override {
    auto& bus = Reg::EventDispatcher();
    bus.RemoveEventListener("dialogOpened", &OnOpened);
    bus.RemoveEventListener("dialogCleared", &OnCleared);
    bus.RemoveEventListener("dialogsCleared", &OnAllCleared);
    bus.RemoveEventListener("LoadLevelInDialog", &OnLoadLevel);
    DialogRegistry::SetPathLoader(nullptr);
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
  }

  // Registers a test template for each type, named after the type.
  void RegisterAll(std::initializer_list<DialogType> types) {
    for (DialogType t : types) registry->Register(t, DialogTemplate(DialogTypeName(t)));
  }
  TestDialog* Show(DialogType type, DialogShow mode, DialogParamPtr param = nullptr) {
    controller->ShowDialog(type, mode, std::move(param));
    auto* cur = dynamic_cast<TestDialog*>(controller->GetCurrentDialog());
    return cur && cur->dialogType == type ? cur : nullptr;
  }
  // The live stack entries, bottom first, by type name.
  std::vector<std::string> Stack() const {
    std::vector<std::string> out;
    for (Dialog* d : controller->LiveDialogs()) out.push_back(DialogTypeName(d->dialogType));
    return out;
  }
  // Objects at the scene root named like a dialog (live, not being destroyed).
  static int CountObjects(const std::string& name) {
    int n = 0;
    for (GameObject* root : eng::SceneManager::AllRoots())
      if (root->name() == name && !root->IsDestroying()) ++n;
    return n;
  }
  static void Frames(int n) { eng::Engine::RunFrames(n, kDt); }
  static std::vector<std::string> TakeEvents() {
    auto out = Events();
    Events().clear();
    return out;
  }

  DialogController* controller = nullptr;
  DialogRegistry* registry = nullptr;
};

}  // namespace wf::dialog_test
