#pragma once
// The UI system: ties the canvases to a drawing backend and the main loop.
//
//   eng::ui::Ui::Attach(backend.get(), &fonts);   // installs the frame hooks
//   eng::Engine::Step(dt);                        // input in BeforeUpdate, drawing in Render
//
// Per frame: BeforeUpdate polls the backend (when pollEvents), drains its input queue and
// dispatches the events (events.h); Render draws every canvas by drawing layer ("Default",
// "Dialogs", "Transition"), sorting order and then the order the canvases were found in, each
// canvas's tree depth first (children over parents, later siblings over earlier ones).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/backend.h"
#include "engine/render/text.h"
#include "engine/ui/events.h"
#include "engine/ui/graphics.h"

namespace eng::ui {

struct UiOptions {
  bool pollEvents = true;  // call backend->PollEvents() each frame
  bool drawFrames = true;  // BeginFrame / draw / EndFrame in the Render phase
  Color clearColor = Color::Hex(0xF4F7FB);
  float dragThreshold = 10;  // pixels before a press becomes a drag
  // Pictures drawn scaled come from a copy scaled once, gradient shapes from a picture with the
  // gradient baked in (graphics.h). Off: both are drawn as they are every frame (to compare).
  bool drawCaches = true;
  // A frame that would look as the last one drawn is not drawn (nor shown) again; a window
  // keeps showing it. For the real-time loop; tests that read frames leave it off.
  bool skipUnchangedFrames = false;
};

struct FrameStats {
  std::uint64_t graphicsDrawn = 0;
  std::uint64_t graphicsCulled = 0;  // out of sight (off screen or outside a mask)
  std::uint64_t drawCalls = 0;
  std::uint64_t triangles = 0;
  std::uint64_t textRasterisations = 0;
  bool skipped = false;  // the frame looked as the last one drawn and was not drawn again
};

class Ui {
 public:
  // Backend and fonts must outlive the attachment (or Detach first). The screen takes the
  // backend's output size. Both may be null (fonts: texts measure 0; backend: nothing drawn).
  static void Attach(render::Backend* backend, render::FontLibrary* fonts, UiOptions options = {});
  static void Detach();
  static render::Backend* backend();
  static render::FontLibrary* fonts();
  static UiOptions& options();
  // Changes each time a backend is attached (textures made for an earlier one are remade).
  static std::uint64_t epoch();

  // One frame's input: drain the backend's queue and dispatch (the BeforeUpdate hook).
  static void ProcessInput();
  // Dispatches one event now (tests may also push into backend->Input()).
  static void Dispatch(const input::Event& e);

  // Draws every canvas through the backend (no BeginFrame / EndFrame).
  static FrameStats DrawCanvases();
  // BeginFrame, DrawCanvases, the after-draw hook, EndFrame (the Render hook).
  static void RenderFrame();
  // Called between drawing and EndFrame (e.g. to read the frame for a screenshot).
  static void SetAfterDraw(std::function<void(render::Backend&)> fn);
  static const FrameStats& lastFrame();
  // Seconds of the unscaled clock since the last input event other than a pointer moving with
  // nothing pressed (very large before the first).
  static double SecondsSinceInput();

  // The top-most raycast target under a screen point, or nullptr.
  static GameObject* RaycastTop(Vec2 screen);
  // Every raycast target under the point, top-most first.
  static std::vector<GameObject*> RaycastAll(Vec2 screen);

  // Rect transforms of every canvas brought up to date (run before input and drawing).
  static void SyncLayout();
  // The canvases in drawing order.
  static std::vector<Canvas*> CanvasesInOrder();
};

}  // namespace eng::ui
