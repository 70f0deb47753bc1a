// The window backend: an SDL2 window with its renderer (GPU when there is one, else SDL's
// software renderer), and the window's events turned into engine input.
#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/sdl/renderer_backend.h"
#include "engine/render/sdl/sdl_input.h"

namespace eng::render {
namespace {

class SdlBackend final : public detail::RendererBackend {
 public:
  bool Start(int width, int height, std::string_view title) {
    // Touches are read as fingers; mouse clicks must not come back as extra touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log::Error(std::string("render: no video: ") + SDL_GetError());
      return false;
    }
    videoUp_ = true;
    window_ = SDL_CreateWindow(std::string(title).c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      log::Error(std::string("render: no window: ") + SDL_GetError());
      return false;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
      log::Error(std::string("render: no renderer: ") + SDL_GetError());
      return false;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(r, &info);
    name_ = std::string("sdl:") + (info.name ? info.name : "?");
    Attach(r);
    SDL_StopTextInput();
    UpdateSizes();
    log::Info("render: window " + std::to_string(size_.width) + "x" + std::to_string(size_.height) +
              " on " + name_);
    return true;
  }

  ~SdlBackend() override {
    Detach();
    if (window_) SDL_DestroyWindow(window_);
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool Headless() const override { return false; }
  std::string Name() const override { return name_; }
  SizeI OutputSize() const override { return size_; }

  void SetOutputSize(int width, int height) override {
    if (width <= 0 || height <= 0) return;
    SDL_SetWindowSize(window_, width, height);
    // The resize event follows through PollEvents once the window manager has agreed.
  }

  void EndFrame() override { SDL_RenderPresent(Renderer()); }

  void PollEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
           e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
        redraw_ = true;
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        const SizeI before = size_;
        UpdateSizes();
        if (!(before == size_)) input_.Push(input::Event::OfResize(size_.width, size_.height));
        continue;
      }
      translator_.Translate(e, textInput_, input_);
    }
  }

  void StartTextInput() override {
    SDL_StartTextInput();
    textInput_ = true;
  }
  void StopTextInput() override {
    SDL_StopTextInput();
    textInput_ = false;
  }
  bool TextInputActive() const override { return textInput_; }

  bool TakeRedrawRequest() override { return std::exchange(redraw_, false); }

  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    const int ms = static_cast<int>(std::min(seconds, 1.0) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);  // the event stays queued for PollEvents
  }

 private:
  bool redraw_ = true;
  void UpdateSizes() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (SDL_GetRendererOutputSize(Renderer(), &ow, &oh) != 0) {
      ow = ww;
      oh = wh;
    }
    size_ = {ow, oh};
    translator_.SetSizes({ww, wh}, size_);
  }

  SDL_Window* window_ = nullptr;
  bool videoUp_ = false;
  bool textInput_ = false;
  std::string name_ = "sdl";
  SizeI size_;
  detail::SdlInputTranslator translator_;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend(int width, int height, std::string_view title) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Start(width, height, title)) return nullptr;
  return backend;
}

}  // namespace eng::render
