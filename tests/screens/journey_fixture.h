#pragma once
// The journey screens in the headless backend. Two ways in:
//  - the whole game (JourneyWorld::StartGame): splash, persistent root, Game::Init of the real
//    content, the home screen; the test then taps its way around;
//  - one screen over content made by the test (OpenLevelScene): no persistent root, the
//    "Level" scene loaded directly, its controller starting itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/languages.h"
#include "content/progress.h"
#include "dialogs/dialog.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/services/settings.h"
#include "engine/ui/layout.h"
#include "engine/ui/localized_text.h"
#include "flow/game_manager_script.h"
#include "flow/scene_helper.h"
#include "flow/scenes_controller.h"
#include "scenes/screens_scenes.h"
#include "screens/countries_controller.h"
#include "screens/home_controller.h"
#include "screens/level_list_controller.h"
#include "tests/content/test_dir.h"
#include "tests/play_scene/scene_fixture.h"

namespace wf::journey_test {

using scene_test::kDt;
using scene_test::ScenePlayer;

inline std::string ActiveScene() {
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  return s ? s->name() : std::string();
}

// Every frame until the named scene shows and no screen change runs (at most 4 s).
inline bool WaitForScene(const std::string& name) {
  return eng::Engine::RunUntil(
      [&] {
        ScenesController* sc = ScenesController::Instance();
        return ActiveScene() == name && (!sc || !sc->IsSceneLoading);
      },
      kDt, 240);
}

inline eng::GameObject* FindInScene(const std::string& name) {
  eng::Scene* s = eng::SceneManager::GetActiveScene();
  if (!s) return nullptr;
  for (eng::GameObject* root : s->GetRootGameObjects())
    if (eng::GameObject* go = root->name() == name ? root : root->FindInChildren(name)) return go;
  return nullptr;
}

// A dialog template standing in for a dialog of another area (so the test sees it open).
inline eng::Template StubDialog(const std::string& name) {
  return [name](eng::GameObject* parent) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    eng::ui::RectOf(root)->Stretch();
    root->AddComponent<eng::ui::Canvas>();
    root->AddComponent<Dialog>()->canvasGroup = root->AddComponent<eng::ui::CanvasGroup>();
    return root;
  };
}

inline std::string TextOf(eng::GameObject* go) {
  auto* t = go ? go->GetComponent<eng::ui::Text>() : nullptr;
  return t ? t->text : std::string("<no text>");
}

class JourneyTest : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::FreshTestDir("journey"); }
  void TearDown() override {
    world_.Stop();
    Game::SetContentLanguageOverride("");
    std::filesystem::remove_all(dir_);
  }

  // Everything before the first scene: settings ("level_scene" = kind), store, fonts. The
  // stand-in dialogs are registered on every screen that is built.
  void Prepare(const std::string& kind, const std::string& lang = "en", bool fresh = true) {
    ASSERT_TRUE(world_.Prepare(lang, dir_ / "data", fresh));
    eng::Settings::Set("level_scene", kind);
    for (const char* scene : {"Home", "Level"}) {
      const std::string name = scene;
      eng::SceneManager::Register(name, [this, name] {
        if (name == "Home")
          scenes::BuildHomeScene();
        else
          scenes::BuildLevelScene();
        // Into the scene's list: the registry reads it when it wakes.
        if (auto* registry = DialogRegistry::Instance())
          for (auto [type, stub] : {std::pair{DialogType::LanguageDialog, "language dialog"}, std::pair{DialogType::Shop, "shop"},
                                    std::pair{DialogType::Setting, "settings"}, std::pair{DialogType::ImageDialog, "image dialog"}})
            if (!(type == DialogType::LanguageDialog && realLanguageDialog_)) registry->baseDialogs.push_back({type, StubDialog(stub)});
      });
    }
  }

  // The game up to its home screen.
  bool StartGame() {
    scenes::LoadFirstScene();
    const bool up = WaitForScene("Home") && HomeController::instance;
    EXPECT_TRUE(up) << "the home screen did not come up";
    ScenePlayer::Frames(3);
    return up;
  }

  // Content of the test, then the "Level" scene alone, `viewHeight` > 0 resizing its view.
  bool OpenLevelScene(DataStuff::GameData data, int unlocked, float viewHeight = 0) {
    Game::SetContentLanguageOverride("en");
    if (!Game::UseGameData(std::move(data))) return false;
    Game::SetUnlockedLevelOrdinal(unlocked);
    Game::currentLevelOrdinal = unlocked;
    eng::SceneManager::LoadSceneAsync("Level");
    if (!eng::Engine::RunUntil([] { return LevelListController::Instance || CountriesController::Instance; }, kDt, 30))
      return false;
    if (viewHeight > 0 && LevelListController::Instance) {
      auto* view = LevelListController::Instance->scrollRectTransform;
      const float parent = view->parentRect()->rect().height;
      view->SetSizeDelta({view->sizeDelta().x, viewHeight - parent});
      view->SetAnchoredPosition({0, 0});
    }
    ScenePlayer::Frames(3);
    return true;
  }

  void Back() {
    world_.backend()->Input().Push(eng::input::Event::Of(eng::input::EventType::Back));
    ScenePlayer::Frames(1);
  }

  std::vector<std::string> Stack() const {
    return GameManagerScript::instance ? GameManagerScript::instance->sceneStack : std::vector<std::string>{};
  }

  // The game's own language chooser instead of a stand-in (set before Prepare).
  bool realLanguageDialog_ = false;
  std::filesystem::path dir_;
  scene_test::SceneWorld world_;
  ScenePlayer player_{world_};
};

// Content of `chapters` landmarks of `levelsEach` levels, `perCountry` to a country; each level
// the letters of `letters` (a small valid crossword: the letters in one row).
inline DataStuff::GameData MakeJourney(const std::vector<int>& chapterSizes, int perCountry,
                                       const std::string& letters = "tea") {
  DataStuff::GameData data;
  data.set_version(1);
  int levels = 0;
  for (int s : chapterSizes) levels += s;
  for (int i = 0; i < levels; ++i) {
    auto* level = data.add_levels();
    level->set_index(i);
    level->set_letters(letters);
    level->add_answers(letters);
    level->set_numx(static_cast<int>(letters.size()));
    level->set_numy(1);
    auto* p = level->add_positions();
    p->set_posx(0), p->set_posy(0), p->set_dx(1), p->set_dy(0);
  }
  DataStuff::GameData::Country* country = nullptr;
  for (size_t c = 0; c < chapterSizes.size(); ++c) {
    if (c % perCountry == 0) {
      country = data.add_countries();
      country->set_name("Country " + std::to_string(c / perCountry + 1));
    }
    auto* landmark = country->add_landmarks();
    landmark->set_shortname("Landmark " + std::to_string(c + 1));
    landmark->set_url("countries/test/finals/l" + std::to_string(c + 1) + ".jpg");
    landmark->set_numlevelperchapter(chapterSizes[c]);
    landmark->set_lighttype(1);
  }
  return data;
}

}  // namespace wf::journey_test
