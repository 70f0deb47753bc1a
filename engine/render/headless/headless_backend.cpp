// The off-screen backend: a software target (renderer_backend.h) and nothing else.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sdl/renderer_backend.h"

namespace eng::render {
namespace {

// Construction only stores the options; Start must succeed before there is a target to draw into.
// PollEvents reads nothing from the platform, and the one event this class queues itself is the
// Resize from SetOutputSize.
class HeadlessBackend final : public detail::RendererBackend {
 public:
  explicit HeadlessBackend(HeadlessOptions options) : options_(options) {}

  bool Start(int width, int height) {
    if (width <= 0 || height <= 0) {
      log::Error("render: headless size must be positive");
      return false;
    }
    return AttachSoftwareTarget(width, height, options_.ownQuads);
  }

  bool Headless() const override { return true; }
  std::string Name() const override { return "headless"; }
  SizeI OutputSize() const override { return SoftwareTargetSize(); }

  void SetOutputSize(int width, int height) override {
    // An unchanged size returns before the push, so it queues no Resize event.
    if (width == OutputSize().width && height == OutputSize().height) return;
    if (width <= 0 || height <= 0) {
      log::Error("render: headless size must be positive");
      return;
    }
    // The target changes first, so whoever drains the event finds the new size already in force.
    ResizeSoftwareTarget(width, height);
    input_.Push(input::Event::OfResize(width, height));
  }

  void EndFrame() override { SDL_RenderFlush(Renderer()); }
  void PollEvents() override {}
  void StartTextInput() override { textInput_ = true; }
  void StopTextInput() override { textInput_ = false; }
  bool TextInputActive() const override { return textInput_; }

 private:
  HeadlessOptions options_;
  bool textInput_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height, HeadlessOptions options) {
  auto backend = std::make_unique<HeadlessBackend>(options);
  // When Start fails the new backend is destroyed here and the caller gets null, so the result
  // must be tested.
  if (!backend->Start(width, height)) return nullptr;
  return backend;
}

}  // namespace eng::render
