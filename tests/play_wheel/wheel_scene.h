#pragma once
// A small play screen for the wheel's tests and benchmarks: a root canvas, the wheel with its
// centre and room markers, the letter box template, the preview, the line, the sound manager
// and a board that judges the submitted words. The caller provides the world (a headless
// target, the real fonts, a preference store) and pushes the pointer events.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/catalogue.h"
#include "content/game_data.h"
#include "content/level_state.h"
#include "content/languages.h"
#include "content/utils.h"
#include "core/audio_manager.h"
#include "engine/core/engine.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/services/prefs.h"
#include "engine/services/sound.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "play/cell.h"
#include "play/layout_words.h"
#include "play/letter.h"
#include "play/line_drawer.h"
#include "play/pan.h"
#include "play/text_preview.h"
#include "play/wheel_and_board.h"

namespace wf_wheel_test {

inline std::filesystem::path AssetsDir() {
  const char* env = std::getenv("WF_ASSETS");
  return env ? std::filesystem::path(env) : std::filesystem::path("assets");
}
inline std::filesystem::path ScratchDir() {
  const char* env = std::getenv("WF_TEST_TMP");
  auto dir = (env ? std::filesystem::path(env) : std::filesystem::temp_directory_path()) /
             ("play_wheel_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline eng::GameObject* Element(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  auto* rt = eng::ui::RectOf(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

// The letter box: a round panel tagged "Letter" (the raycast target) with `what`, the
// selection `circle` and the "char" text.
inline eng::GameObject* MakeLetterBox(eng::GameObject* parent) {
  eng::GameObject* box = Element(parent, "letter", {0, 0}, {140, 140});
  box->SetTag("Letter");
  auto* face = box->AddComponent<eng::ui::Image>();
  face->shape = eng::ui::ImageShape::Circle;
  face->color = eng::Color(1, 1, 1, 0.01f);
  // The parts keep their default raycast flags: the box turns them off itself.
  auto* what = Element(box, "what", {0, 0}, {140, 140})->AddComponent<eng::ui::Image>();
  auto* circle = Element(box, "circle", {0, 0}, {140, 140})->AddComponent<eng::ui::Image>();
  circle->shape = eng::ui::ImageShape::Circle;
  circle->color = eng::Color::Hex(0xF28C28);
  circle->gameObject()->SetActive(false);
  auto* ch = Element(box, "char", {0, 0}, {140, 140})->AddComponent<eng::ui::Text>();
  ch->fontSize = 80;
  auto* burst = Element(box, "burst", {0, 0}, {10, 10})->AddComponent<eng::ui::ParticleBurst>();
  burst->gameObject()->SetActive(false);
  auto* letter = box->AddComponent<wf::Letter>();
  letter->what = what;
  letter->circle = circle;
  letter->explodeSystem = burst;
  return box;
}

// A board cell: a panel with its "char" text.
inline eng::GameObject* MakeCell(eng::GameObject* parent) {
  eng::GameObject* go = Element(parent, "cell", {0, 0}, {100, 100});
  go->AddComponent<eng::ui::Image>()->raycastTarget = false;
  auto* ch = Element(go, "char", {0, 0}, {100, 100})->AddComponent<eng::ui::Text>();
  ch->raycastTarget = false;
  auto* cell = go->AddComponent<wf::Cell>();
  cell->charText = ch;
  return go;
}

// A level of answers laid in rows one under the other (a plain fixture; the wheel does not
// care about the board's shape, the board only needs to show it).
inline wf::CrossGameLevel MakeLevel(const std::u16string& letters, const std::vector<std::u16string>& answers,
                                    const std::vector<std::u16string>& extras = {}) {
  wf::CrossGameLevel level;
  level.index = 19;
  level.letters = letters;
  level.answers = answers;
  level.extraWords = extras;
  int width = 0;
  for (std::size_t i = 0; i < answers.size(); ++i) {
    level.positions.emplace_back(0, static_cast<int>(2 * i), 1, 0);
    width = std::max(width, static_cast<int>(answers[i].size()));
  }
  level.numX = width;
  level.numY = static_cast<int>(2 * answers.size() - 1);
  return level;
}

struct WheelScene {
  static void Frame(int n = 1) { eng::Engine::RunFrames(n, 1.f / 60); }

  // Builds the screen; the room markers give the circle its radius (280 unless smaller).
  void Build(float roomAbove = 420, float roomSide = 420) {
    eng::BuildScope scope;
    canvasObject_ = eng::GameObject::Create("Canvas");
    canvasObject_->AddComponent<eng::ui::Canvas>();
    eng::GameObject* audio = eng::GameObject::Create("audio", canvasObject_);
    audio->AddComponent<wf::AudioManager>();

    eng::GameObject* boardObject = Element(canvasObject_, "board", {0, 500}, {900, 700});
    board_ = boardObject->AddComponent<wf::LayoutWords>();
    board_->cellObject = [](eng::GameObject* parent) { return MakeCell(parent); };

    eng::GameObject* previewObject = Element(canvasObject_, "preview", {0, 40}, {600, 110});
    preview_ = previewObject->AddComponent<wf::TextPreview>();
    eng::GameObject* content = Element(previewObject, "content", {0, 0}, {600, 110});
    preview_->content = content;
    preview_->canvasGroup = content->AddComponent<eng::ui::CanvasGroup>();
    eng::GameObject* bg = Element(content, "bg", {0, 0}, {0, 100});
    preview_->backgroundRT = eng::ui::RectOf(bg);
    preview_->backgroundImage = bg->AddComponent<eng::ui::Image>();
    eng::GameObject* textObject = Element(content, "text", {0, 0}, {600, 100});
    preview_->textRT = eng::ui::RectOf(textObject);
    preview_->text = textObject->AddComponent<eng::ui::Text>();
    preview_->text->fontSize = 64;
    preview_->text->wrap = false;
    preview_->NormalSelected.color = eng::Color::Hex(0xF28C28);
    preview_->CorrectSelected.color = eng::Color::Hex(0x2EB872);
    preview_->WrongSelected.color = eng::Color::Hex(0xE45D4A);
    preview_->NormalSelectedDark.color = eng::Color::Hex(0x9A5A1C);
    preview_->CorrectSelectedDark.color = eng::Color::Hex(0x1D7A4B);
    preview_->WrongSelectedDark.color = eng::Color::Hex(0x97392C);

    eng::GameObject* lineObject = Element(canvasObject_, "line", {0, 0}, {10, 10});
    lineRenderer_ = lineObject->AddComponent<eng::ui::LineRenderer>();
    line_ = lineObject->AddComponent<wf::LineDrawer>();
    line_->originalColor = eng::Color::Hex(0xF28C28);

    eng::GameObject* wheel = Element(canvasObject_, "wheel", {0, -480}, {1000, 900});
    wheel->SetTag("Pan");
    wheel->AddComponent<eng::ui::Image>()->color = eng::Color(1, 1, 1, 0.02f);
    eng::GameObject* bgCircle = Element(wheel, "pan bg", {0, 0}, {100, 100});
    auto* bgImage = bgCircle->AddComponent<eng::ui::Image>();
    bgImage->shape = eng::ui::ImageShape::Circle;  // untagged: the wheel tags it
    eng::GameObject* centre = Element(wheel, "center", {0, 0}, {10, 10});
    eng::GameObject* top = Element(centre, "top", {0, roomAbove}, {1, 1});
    eng::GameObject* left = Element(centre, "left", {-roomSide, 0}, {1, 1});
    eng::GameObject* outside = Element(canvasObject_, "outside", {0, 850}, {300, 100});
    outside->AddComponent<eng::ui::Image>();  // untagged, not under the wheel
    eng::GameObject* shuffle = Element(wheel, "shuffle", {-420, -380}, {100, 100});
    shuffleIcon_ = shuffle->AddComponent<eng::ui::Image>();
    pan_ = wheel->AddComponent<wf::Pan>();
    pan_->letterObject = [](eng::GameObject* parent) { return MakeLetterBox(parent); };
    pan_->centerPoint = eng::ui::RectOf(centre);
    pan_->topPoint = eng::ui::RectOf(top);
    pan_->leftPoint = eng::ui::RectOf(left);
    pan_->canvas = eng::ui::RectOf(canvasObject_);
    pan_->shuffleImage = shuffleIcon_;
    wf::JoinWheelAndBoard(*pan_, *board_);
  }

  // Sets the level as the current one and loads the wheel and the board, as the screen does.
  void Load(const wf::CrossGameLevel& level) {
    wf::Game::levelState = wf::LevelState(level);
    line_->Clear();
    pan_->LoadLevel();
    board_->LoadLevel();
    preview_->DeActive();
    Frame();
  }

  eng::GameObject* canvasObject_ = nullptr;
  wf::Pan* pan_ = nullptr;
  wf::TextPreview* preview_ = nullptr;
  wf::LineDrawer* line_ = nullptr;
  eng::ui::LineRenderer* lineRenderer_ = nullptr;
  wf::LayoutWords* board_ = nullptr;
  eng::ui::Image* shuffleIcon_ = nullptr;
};

}  // namespace wf_wheel_test
