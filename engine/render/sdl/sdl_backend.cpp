// The window backend: an SDL2 window with its renderer, and the window's events turned into
// engine input. The renderer is the GPU's when there is a GPU; otherwise (and when the GPU
// driver only rasterises in software itself) the window shows a software target of ours
// (renderer_backend.h), copying on only the regions that changed.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/sdl/renderer_backend.h"
#include "engine/render/sdl/sdl_input.h"
#include "engine/render/sdl/window_manager.h"

namespace eng::render {
namespace {

// A window at `r` moved and shrunk into the usable area of the display that shows most of
// it; none when no display shows enough of it to be found (a display that is gone).
std::optional<RectI> OntoADisplay(const RectI& r) {
  // A failed count is negative, so the loop does not run and the result stays empty.
  const int n = SDL_GetNumVideoDisplays();
  std::optional<RectI> best;
  long long bestArea = 0;
  for (int i = 0; i < n; ++i) {
    SDL_Rect b{};
    // Falls back to the full bounds when the usable ones can't be had; a display that gives
    // neither is skipped.
    if (SDL_GetDisplayUsableBounds(i, &b) != 0 && SDL_GetDisplayBounds(i, &b) != 0) continue;
    const RectI area{b.x, b.y, b.w, b.h};
    const RectI inside = Intersect(r, area);
    // At least 120 units must show each way, or the whole side if the window is smaller. A 400
    // wide window with 100 columns on this display is turned down.
    if (inside.w < std::min(r.w, 120) || inside.h < std::min(r.h, 120)) continue;
    const long long shown = static_cast<long long>(inside.w) * inside.h;
    if (shown <= bestArea) continue;
    bestArea = shown;
    RectI fit = r;
    fit.w = std::min(fit.w, area.w);
    fit.h = std::min(fit.h, area.h);
    // Shrinking came first, so the upper limit is never below the lower one, which std::clamp
    // requires. On an area 1920 wide at x 0, a 400 wide window at x 1700 moves to 1520.
    fit.x = std::clamp(fit.x, area.x, area.x + area.w - fit.w);
    fit.y = std::clamp(fit.y, area.y, area.y + area.h - fit.h);
    best = fit;
  }
  return best;
}

// The renderer asked for in WF_RENDERER: "software", "accelerated", or the choice below.
enum class RendererWanted { Choose, Software, Accelerated };
RendererWanted WantedRenderer() {
  const char* v = std::getenv("WF_RENDERER");
  const std::string value = v ? v : "";
  if (value == "software") return RendererWanted::Software;
  if (value == "accelerated") return RendererWanted::Accelerated;
  if (!value.empty() && value != "auto")
    log::Warning("render: WF_RENDERER is software, accelerated or auto, not '" + value + "'; choosing");
  return RendererWanted::Choose;
}

// A Linux desktop without a GPU device node: Mesa can only rasterise in software there, so
// there is no need to make a GL context to find out.
bool NoGpuDevice() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string name = driver ? driver : "";
  if (name != "x11" && name != "wayland") return false;
  std::error_code ec;
  if (std::filesystem::exists("/dev/nvidiactl", ec)) return false;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec))
    if (entry.path().filename().string().rfind("renderD", 0) == 0) return false;
  return true;
}

// The GL_RENDERER string of a renderer on OpenGL (empty for other renderers).
std::string GlRendererOf(SDL_Renderer* r) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string(info.name).rfind("opengl", 0) != 0) return {};
  if (!SDL_GL_GetCurrentContext()) return {};
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* text = get ? get(0x1F01 /* GL_RENDERER */) : nullptr;
  return text ? reinterpret_cast<const char*>(text) : "";
}

class SdlBackend final : public detail::RendererBackend {
 public:
  // A window manager adds the frame when it shows the window, and may have put the window's
  // inside where the display began, the frame pushing its bottom off the screen: once the
  // frame is known (a short wait; none without a window manager), the window and its frame
  // are moved (and shrunk) into the display's usable area.
  void KeepFrameOnTheDisplay(const WindowPlace& place) {
    if (detail::NoWindowManager(window_)) {
      log::Debug("window: no window manager, so no frame to wait for");
      return;
    }
    FrameSize frame;
    for (int i = 0; i < 20; ++i) {
      SDL_PumpEvents();
      if (SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
      if (frame.top > 0) break;
      SDL_Delay(5);
    }
    if (frame.top <= 0 && frame.left <= 0 && frame.bottom <= 0 && frame.right <= 0) return;
    int display = SDL_GetWindowDisplayIndex(window_);
    SDL_Rect area{};
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) return;
    RectI at{};
    SDL_GetWindowPosition(window_, &at.x, &at.y);
    SDL_GetWindowSize(window_, &at.w, &at.h);
    const bool restored = place.last.has_value();
    const RectI fit = KeepFrameInside(at, frame, {area.x, area.y, area.w, area.h}, restored ? 0 : place.shapeWidth,
                                      restored ? 0 : place.shapeHeight);
    if (fit.w != at.w || fit.h != at.h) SDL_SetWindowSize(window_, fit.w, fit.h);
    if (fit.x != at.x || fit.y != at.y) SDL_SetWindowPosition(window_, fit.x, fit.y);
    if (!(fit.x == at.x && fit.y == at.y && fit.w == at.w && fit.h == at.h))
      log::Info("window: moved inside the usable area with its frame (" + std::to_string(fit.x) + "," +
                std::to_string(fit.y) + " " + std::to_string(fit.w) + "x" + std::to_string(fit.h) + ")");
  }

  // The centring marker travels in x and y as if it were a position. Passing exact keeps it away
  // from OntoADisplay, which would take it for real coordinates and find no display there.
  bool Start(int width, int height, std::string_view title) {
    return Start(WindowPlace{RectI{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                                   width, height}},
                 title, /*exact=*/true);
  }

  bool Start(const WindowPlace& place, std::string_view title, bool exact = false) {
    // Touches are read as fingers; mouse clicks must not come back as extra touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      log::Error(std::string("render: no video: ") + SDL_GetError());
      return false;
    }
    videoUp_ = true;
    // Made hidden, so that it can be placed once its frame is known, then shown.
    std::optional<RectI> last;
    if (place.last && place.last->w > 0 && place.last->h > 0)
      last = exact ? place.last : OntoADisplay(*place.last);
    const bool keep = last.has_value();
    const RectI at = keep ? *last : RectI{0, 0, 540, 960};
    window_ = SDL_CreateWindow(std::string(title).c_str(), keep ? at.x : SDL_WINDOWPOS_CENTERED,
                               keep ? at.y : SDL_WINDOWPOS_CENTERED, at.w, at.h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!window_) {
      log::Error(std::string("render: no window: ") + SDL_GetError());
      return false;
    }
    if (!keep) {
      int display = SDL_GetWindowDisplayIndex(window_);
      SDL_Rect area{};
      if (display < 0 || SDL_GetDisplayUsableBounds(display, &area) != 0) {
        display = 0;
        SDL_GetDisplayUsableBounds(0, &area);
      }
      int top = 0, left = 0, bottom = 0, right = 0;
      SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right);  // 0s without a frame
      const RectI inner{area.x + left, area.y + top, area.w - left - right, area.h - top - bottom};
      if (inner.w > 0 && inner.h > 0) {
        const RectI fit = FitShape(inner, place.shapeWidth, place.shapeHeight);
        SDL_SetWindowSize(window_, fit.w, fit.h);
        SDL_SetWindowPosition(window_, fit.x, fit.y);
      }
    }
    SDL_ShowWindow(window_);
    if (!exact) KeepFrameOnTheDisplay(place);
    const RendererWanted wanted = WantedRenderer();
    bool software = wanted == RendererWanted::Software;
    std::string why = software ? "WF_RENDERER=software" : "";
    if (wanted == RendererWanted::Choose && NoGpuDevice()) {
      software = true;
      why = "no GPU device";
    }
    if (!software) {
      SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
      const std::string gl = r && wanted == RendererWanted::Choose ? GlRendererOf(r) : "";
      if (!r) {
        software = true;
        why = std::string("no accelerated renderer: ") + SDL_GetError();
      } else if (IsSoftwareRasteriser(gl)) {
        // GL drawn by the CPU: our own software target does the same work in less time.
        SDL_DestroyRenderer(r);
        software = true;
        why = "the GL driver is " + gl;
      } else {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(r, &info);
        name_ = std::string("sdl:") + (info.name ? info.name : "?");
        Attach(r);
      }
    }
    if (software && !StartSoftware()) return false;
    SDL_StopTextInput();
    UpdateSizes();
    log::Info("render: window " + std::to_string(size_.width) + "x" + std::to_string(size_.height) + " on " + name_ +
              (why.empty() ? "" : " (" + why + ")"));
    return true;
  }

  ~SdlBackend() override {
    // Reverse order of creation: the renderer draws into the window, and the window needs the
    // video subsystem.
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

  void EndFrame() override {
    if (!software_) {
      SDL_RenderPresent(Renderer());
      return;
    }
    // The regions drawn go to the window's own surface and on to the screen.
    SDL_RenderFlush(Renderer());
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) return;
    const SizeI target = SoftwareTargetSize();
    if (screen->w != target.width || screen->h != target.height) {
      // Resized before the event came: the next frame is drawn at the new size.
      UpdateSizes();
      return;
    }
    rects_.clear();
    for (const RectI& r : drawnRegions()) {
      SDL_Rect area{r.x, r.y, r.w, r.h};
      SDL_Rect to = area;
      SDL_BlitSurface(SoftwareTargetSurface(), &area, screen, &to);
      rects_.push_back(area);
    }
    if (!rects_.empty()) SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
  }

  void PollEvents() override {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      if (e.type == SDL_WINDOWEVENT &&
          (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED ||
           e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
        redraw_ = true;
        ForgetShownFrame();  // all of it, not only what changed
      }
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
    // PollEvents hands this flag to the translator, where it decides whether keys edit text or act
    // as shortcuts.
    textInput_ = true;
  }
  void StopTextInput() override {
    SDL_StopTextInput();
    textInput_ = false;
  }
  bool TextInputActive() const override { return textInput_; }

  std::optional<RectI> WindowRect() const override {
    RectI r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.w, &r.h);
    return r;
  }

  bool TakeRedrawRequest() override { return std::exchange(redraw_, false); }

  void WaitForEvents(double seconds) override {
    if (seconds <= 0) return;
    // Waits one second at most, so a caller asking for 5 gets control back after 1000 ms. Below a
    // millisecond the value truncates to 0 and there is no wait.
    const int ms = static_cast<int>(std::min(seconds, 1.0) * 1000);
    if (ms > 0) SDL_WaitEventTimeout(nullptr, ms);  // the event stays queued for PollEvents
  }

 private:
  // The window shows a software target through its own surface (SDL's window framebuffer,
  // not a GL texture: that would bring the GL driver back).
  bool StartSoftware() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (!screen) {
      log::Error(std::string("render: no window surface: ") + SDL_GetError());
      return false;
    }
    if (!AttachSoftwareTarget(screen->w, screen->h, /*ownQuads=*/true)) return false;
    SDL_SetSurfaceBlendMode(SoftwareTargetSurface(), SDL_BLENDMODE_NONE);
    software_ = true;
    name_ = "sdl:software";
    return true;
  }

  bool redraw_ = true;
  void UpdateSizes() {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    if (software_) {
      SDL_GetWindowSizeInPixels(window_, &ow, &oh);
      ResizeSoftwareTarget(ow, oh);
    } else if (SDL_GetRendererOutputSize(Renderer(), &ow, &oh) != 0) {
      ow = ww;
      oh = wh;
    }
    size_ = {ow, oh};
    translator_.SetSizes({ww, wh}, size_);
  }

  SDL_Window* window_ = nullptr;
  bool videoUp_ = false;
  bool software_ = false;
  std::vector<SDL_Rect> rects_;
  bool textInput_ = false;
  std::string name_ = "sdl";
  SizeI size_;
  detail::SdlInputTranslator translator_;
};

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
  std::string lower(glRenderer);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (lower.find(name) != std::string::npos) return true;
  return false;
}

// Takes the full height first and falls back to the full width if that is too wide, then centres
// the result. Shape 9:16 in 1920x1010 gives 568x1010, 676 in from the left; in 400x1000 the width
// would be 562, so it becomes 400x711.
RectI FitShape(const RectI& area, int shapeWidth, int shapeHeight) {
  if (area.w <= 0 || area.h <= 0 || shapeWidth <= 0 || shapeHeight <= 0) return {area.x, area.y, 0, 0};
  // The products are formed in 64 bits, as height times shape width could overflow an int.
  const long long sw = shapeWidth, sh = shapeHeight;
  int h = area.h;
  int w = static_cast<int>(h * sw / sh);
  if (w > area.w) {
    w = area.w;
    h = static_cast<int>(w * sh / sw);
  }
  return {area.x + (area.w - w) / 2, area.y + (area.h - h) / 2, w, h};
}

RectI KeepFrameInside(const RectI& window, const FrameSize& frame, const RectI& area, int shapeWidth,
                      int shapeHeight) {
  const RectI inner{area.x + frame.left, area.y + frame.top, area.w - frame.left - frame.right,
                    area.h - frame.top - frame.bottom};
  if (inner.w <= 0 || inner.h <= 0) return window;
  RectI r = window;
  if (r.w > inner.w || r.h > inner.h) {
    if (shapeWidth > 0 && shapeHeight > 0) {
      const RectI fit = FitShape({0, 0, std::min(r.w, inner.w), std::min(r.h, inner.h)}, shapeWidth, shapeHeight);
      r.w = fit.w;
      r.h = fit.h;
    } else {
      r.w = std::min(r.w, inner.w);
      r.h = std::min(r.h, inner.h);
    }
  }
  r.x = std::clamp(r.x, inner.x, inner.x + inner.w - r.w);
  r.y = std::clamp(r.y, inner.y, inner.y + inner.h - r.h);
  return r;
}

std::unique_ptr<Backend> MakeSdlBackend(const WindowPlace& place, std::string_view title) {
  auto backend = std::make_unique<SdlBackend>();
  // On failure the half-started backend is destroyed here, which releases whatever Start had
  // acquired.
  if (!backend->Start(place, title)) return nullptr;
  return backend;
}

std::unique_ptr<Backend> MakeSdlBackend(int width, int height, std::string_view title) {
  auto backend = std::make_unique<SdlBackend>();
  if (!backend->Start(width, height, title)) return nullptr;
  return backend;
}

}  // namespace eng::render
