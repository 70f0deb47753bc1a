/*
 * Gives each UI test its own engine world and small helpers to build elements, inject input and
 * read pixels. Set-up clears the global engine and screen state, then makes the backend and fonts,
 * attaches the UI to them and creates a root canvas. Input is pushed to the backend's queue and
 * takes effect when a frame is run. Attached frames do not draw, so pixel checks go through a
 * separate direct draw.
 */
#pragma once
// Shared set-up of the UI tests: a fresh world, a headless target, the real fonts, a root
// canvas, and small builders for elements.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/ui/graphics.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets.h"
#include "tests/engine_render/test_assets.h"

namespace wf_ui_test {

using wf_test::AssetsDir;
using wf_test::ChannelDistance;
using wf_test::FontsDir;
using wf_test::PixelAt;
inline std::filesystem::path ScratchDir() { return wf_test::ScratchDirFor("ui"); }

// An element with a rect transform under `parent`, centred anchors, at `pos` with `size`.
inline eng::GameObject* Element(eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                                eng::Vec2 size) {
  eng::GameObject* go = eng::GameObject::Create(name, parent);
  auto* rt = eng::ui::RectOf(go);
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

inline eng::ui::Image* Panel(eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                             eng::Vec2 size, eng::Color color, float radius = 0) {
  eng::GameObject* go = Element(parent, name, pos, size);
  auto* img = go->AddComponent<eng::ui::Image>();
  img->color = color;
  // A radius of 0 keeps the image's default shape and corner radius.
  if (radius > 0) {
    img->shape = eng::ui::ImageShape::RoundedRect;
    img->cornerRadius = radius;
  }
  return img;
}

// Leaves raycastTarget at its default, so a test that lays a label over a control turns it off
// itself.
inline eng::ui::Text* Label(eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                            eng::Vec2 size, const std::string& text, float fontSize = 40,
                            eng::Color color = eng::Color::Black()) {
  eng::GameObject* go = Element(parent, name, pos, size);
  auto* t = go->AddComponent<eng::ui::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  return t;
}

inline eng::ui::Button* MakeButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos,
                                   eng::Vec2 size, eng::Color color, int* clicks) {
  auto* img = Panel(parent, name, pos, size, color, 24);
  auto* b = img->gameObject()->AddComponent<eng::ui::Button>();
  b->targetGraphic = img;
  // The listener holds the raw pointer, so the counter must outlive the button; a null pointer
  // adds no listener.
  if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
  return b;
}

// A fresh world with a headless target of the given size and a root canvas.
class UiTest : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
    backend_ = eng::render::MakeHeadlessBackend(width, height);
    ASSERT_NE(backend_, nullptr);
    fonts_ = std::make_unique<eng::render::FontLibrary>(FontsDir());
    eng::ui::UiOptions options;
    options.drawFrames = false;  // the tests that look at pixels draw with Shot()
    // The UI gets raw pointers here while the fixture keeps ownership, so both objects must live
    // until Detach().
    eng::ui::Ui::Attach(backend_.get(), fonts_.get(), options);
    canvas_ = MakeCanvas("Canvas");
  }
  void SetUp() override { Open(540, 960); }
  void TearDown() override {
    // Detach comes first, while backend_ and fonts_ still exist; they are freed later, with the
    // fixture itself.
    eng::ui::Ui::Detach();
    eng::Engine::Reset();
    eng::ui::Screen::Reset();
  }

  eng::GameObject* MakeCanvas(const std::string& name, const std::string& layer = "Default",
                              int order = 0) {
    eng::GameObject* go = eng::GameObject::Create(name);
    auto* c = go->AddComponent<eng::ui::Canvas>();
    c->sortingLayerName = layer;
    c->sortingOrder = order;
    return go;
  }

  // Steps are a fixed 1/60 s, so Frame(30) advances half a second whatever the real time taken.
  void Frame(int n = 1) { eng::Engine::RunFrames(n, 1.f / 60); }
  void Push(eng::input::Event e) { backend_->Input().Push(std::move(e)); }
  // Screen point of a canvas point (y up from the screen centre).
  eng::Vec2 At(eng::Vec2 canvasPoint) { return eng::ui::WorldToScreenPoint({canvasPoint.x, canvasPoint.y, 0}); }
  // Press and release are queued together at one point and handled by a single frame.
  void Click(eng::Vec2 canvasPoint) {
    eng::Vec2 p = At(canvasPoint);
    Push(eng::input::Event::Down(p.x, p.y));
    Push(eng::input::Event::Up(p.x, p.y));
    Frame();
  }
  // Runs no engine step, so time and queued input stay as they were. The clear colour is read from
  // the live options, so a test can change it after set-up.
  eng::Pixels Shot() {
    backend_->BeginFrame(eng::ui::ToRender(eng::ui::Ui::options().clearColor));
    eng::ui::Ui::DrawCanvases();
    eng::Pixels p = backend_->ReadFrame();
    backend_->EndFrame();
    return p;
  }

  std::unique_ptr<eng::render::Backend> backend_;
  std::unique_ptr<eng::render::FontLibrary> fonts_;
  // Not owned by the fixture: the object belongs to the engine's world, which TearDown() resets.
  eng::GameObject* canvas_ = nullptr;
};

}  // namespace wf_ui_test
