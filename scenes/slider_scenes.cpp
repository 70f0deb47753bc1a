/*
 * Fills two demonstration scenes with the landmark pictures that are built in. The first takes the
 * whole play screen and hands its controller the pictures; the second builds its own systems,
 * canvas, two picture layers, compliment area and answer buttons, then wires them into a
 * controller. Control comes back through the buttons, whose presses go to whatever
 * MainController::instance is at that moment. Both get their pictures from one helper, with the
 * length of a MainController answer list as the limit.
 */
#include "scenes/slider_scenes.h"

#include <exception>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "dialogs/dialog_controller.h"
#include "dialogs/dialog_registry.h"
#include "engine/core/log.h"
#include "engine/services/resources.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/widgets.h"
#include "play/compliment.h"
#include "scenes/art.h"
#include "scenes/play_scene.h"
#include "screens/play_controller.h"

namespace wf::scenes {

using eng::Color;
using eng::GameObject;
using eng::ui::Image;
using eng::ui::RectOf;

namespace {

// The pictures of the first landmarks that are built in, one per answer of the series.
std::vector<eng::ui::SpritePtr> Pictures(std::size_t count) {
  std::vector<eng::ui::SpritePtr> out;
  if (!Game::hasGameData) return out;
  // Chapters that are missing or whose picture cannot be read do not count towards the total, so
  // later ones move up; the list is shorter than asked when the chapters run out.
  for (int chapter = 1; chapter <= Game::GetTotalChapters() && out.size() < count; ++chapter) {
    const auto* landmark = Game::FindLandmark(chapter);
    if (!landmark) {
      eng::log::Warning("slider picture: no such chapter");
      continue;
    }
    const std::string url = landmark->url();
    // The resource name is the url up to its first dot, so "a/b.jpg" is read as "a/b"; without a
    // dot the whole url is used.
    if (auto pixels = eng::Resources::ReadImage(url.substr(0, url.find('.'))))
      out.push_back(eng::ui::Sprite::FromPixels(std::move(*pixels)));
  }
  return out;
}

}  // namespace

void BuildSliderScene() {
  BuildPlayScene(false);
  if (MainController* c = MainController::instance) c->choosenBG = Pictures(MainController::answers.size());
}

void BuildSliderScene2() {
  GameObject* systems = GameObject::Create("Systems");
  systems->AddComponent<DialogController>();
  systems->AddComponent<DialogRegistry>();
  GameObject* canvasGo = GameObject::Create("Canvas");
  canvasGo->AddComponent<eng::ui::Canvas>();
  GameObject* pictures = art::Fill(canvasGo, "pictures");
  auto picture = [&](const char* name, float x) {
    GameObject* go = art::Fill(pictures, name);
    go->transform().localPosition.x = x;
    auto* img = go->AddComponent<Image>();
    img->raycastTarget = false;
    img->aspect = eng::ui::AspectMode::Cover;
    return img;
  };
  Image* showing = picture("showing", 0);
  Image* hidden = picture("hidden", 1288.3f);

  GameObject* complimentGo = art::Node(canvasGo, "compliments", {0, 300}, {1080, 600});
  auto* compliment = complimentGo->AddComponent<Compliment>();
  compliment->container = RectOf(complimentGo);

  GameObject* controllerGo = GameObject::Create("MainController", canvasGo);
  auto* controller = controllerGo->AddComponent<MainController>();
  controller->showing = showing;
  controller->hidden = hidden;
  controller->choosenBG = Pictures(MainController::correctAnswers.size());

  // Four answers in a column at the foot of the picture.
  for (int i = 0; i < 4; ++i) {
    // The centres lie at y = -380, -530, -680 and -830; at 120 high that leaves 30 between two
    // buttons.
    auto* button = art::IconButton(canvasGo, "country " + std::to_string(i), {0, -380.f - 150.f * static_cast<float>(i)},
                                   120, "", Color(1, 1, 1, 0.94f), art::palette::kInk);
    GameObject* go = button->gameObject();
    RectOf(go)->SetSizeDelta({760, 120});
    // The button was made at size 120, so both its layers are stretched along with the root; a
    // radius of 60, half the height, makes the ends half circles.
    for (const char* part : {"shadow", "face"}) {
      GameObject* piece = go->Find(part);
      if (!piece) continue;
      RectOf(piece)->SetSizeDelta({760, 120});
      if (auto* img = piece->GetComponent<Image>()) {
        img->shape = eng::ui::ImageShape::RoundedRect;
        img->cornerRadius = 60;
      }
    }
    auto* text = art::Label(go, "Text", {0, 2}, {700, 100}, "", 56, art::palette::kInk, true);
    auto* loc = text->gameObject()->AddComponent<eng::ui::LocalizedText>();
    // The term is nothing but the parameter, so the label shows whatever num is set to.
    loc->SetTerm("{[num]}");
    controller->countryNames.push_back(text);
    eng::Handle<GameObject> self(go);
    button->onClick.AddListener([self] {
      if (MainController::instance) MainController::instance->CountryClicked(self.get());
    });
  }
}

}  // namespace wf::scenes
