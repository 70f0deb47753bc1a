// The off-screen backend: SDL's software renderer drawing into a target texture. No display,
// no window; the frame is read back like a window's.
#include <SDL.h>

#include "engine/core/log.h"
#include "engine/render/sdl/renderer_backend.h"

namespace eng::render {
namespace {

class HeadlessBackend final : public detail::RendererBackend {
 public:
  bool Start(int width, int height) {
    // The renderer needs a surface of its own; everything is drawn into the target texture.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface_) {
      log::Error(std::string("render: no off-screen surface: ") + SDL_GetError());
      return false;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
    if (!r) {
      log::Error(std::string("render: no software renderer: ") + SDL_GetError());
      return false;
    }
    Attach(r);
    SetSnapToPixels(true);
    return MakeTarget(width, height);
  }

  ~HeadlessBackend() override {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    Detach();
    if (surface_) SDL_FreeSurface(surface_);
  }

  bool Headless() const override { return true; }
  std::string Name() const override { return "headless"; }
  SizeI OutputSize() const override { return size_; }

  void SetOutputSize(int width, int height) override {
    if (width == size_.width && height == size_.height) return;
    if (MakeTarget(width, height)) input_.Push(input::Event::OfResize(width, height));
  }

  void EndFrame() override { SDL_RenderFlush(Renderer()); }
  void PollEvents() override {}
  void StartTextInput() override { textInput_ = true; }
  void StopTextInput() override { textInput_ = false; }
  bool TextInputActive() const override { return textInput_; }

 private:
  bool MakeTarget(int width, int height) {
    if (width <= 0 || height <= 0) {
      log::Error("render: headless size must be positive");
      return false;
    }
    SDL_Texture* t = SDL_CreateTexture(Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
      log::Error(std::string("render: no off-screen target: ") + SDL_GetError());
      return false;
    }
    SDL_SetRenderTarget(Renderer(), t);
    if (target_) SDL_DestroyTexture(target_);
    target_ = t;
    size_ = {width, height};
    SDL_SetRenderDrawColor(Renderer(), 0, 0, 0, 255);
    SDL_RenderClear(Renderer());
    return true;
  }

  SDL_Surface* surface_ = nullptr;
  SDL_Texture* target_ = nullptr;
  SizeI size_;
  bool textInput_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height) {
  auto backend = std::make_unique<HeadlessBackend>();
  if (!backend->Start(width, height)) return nullptr;
  return backend;
}

}  // namespace eng::render
