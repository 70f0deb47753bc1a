#pragma once
// The drawing backend: a window through SDL2, or an off-screen software target for headless
// runs and tests. Both draw the same triangles and the same text pictures, so a frame looks
// the same in either; only edges differ by a pixel here and there (the off-screen target puts
// vertices on whole pixels, a window keeps them where they are). Text quads look sharpest at
// whole-pixel positions.
//
// One frame:
//   backend.PollEvents();                 // platform input into backend.Input()
//   backend.BeginFrame(clearColour);
//   backend.Draw(mesh); ...               // triangles, optionally clipped
//   Pixels shot = backend.ReadFrame();    // optional, before EndFrame
//   backend.EndFrame();                   // shows the frame (window)
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pixels.h"
#include "engine/render/input.h"
#include "engine/render/types.h"

namespace eng::render {

// A picture on the drawing target. Made by Backend::CreateTexture; released when the last
// shared pointer goes (safe even after the backend itself is gone).
class Texture {
 public:
  virtual ~Texture() = default;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  // Unique to this texture and its current pixels: a new one on every change of the pixels
  // (and never the same for two textures, even at the same address one after the other).
  std::uint64_t Serial() const { return serial_; }

 protected:
  void Touch() { serial_ = NextSerial(); }

 private:
  static std::uint64_t NextSerial();
  std::uint64_t serial_ = NextSerial();
};
using TexturePtr = std::shared_ptr<Texture>;

class Backend {
 public:
  virtual ~Backend() = default;

  virtual bool Headless() const = 0;
  virtual std::string Name() const = 0;  // "headless" or "sdl:<renderer>"
  // The drawable size in pixels; pointer events use the same pixels.
  virtual SizeI OutputSize() const = 0;
  // Window: asks the window for a new size. Headless: replaces the target. Either way a
  // Resize event is queued once the size has changed.
  virtual void SetOutputSize(int width, int height) = 0;

  virtual void BeginFrame(Color clear) = 0;
  virtual void EndFrame() = 0;

  // Textures from straight (not premultiplied) RGBA pixels. `smooth`: linear filtering when
  // drawn scaled, else the nearest pixel.
  virtual TexturePtr CreateTexture(const Pixels& pixels, bool smooth = true) = 0;
  // The same from `width` x `height` packed words, 0xAARRGGBB (straight alpha), row after row,
  // which a backend that keeps texels itself takes over without a copy. The default turns them
  // into pixels for CreateTexture.
  virtual TexturePtr CreateTextureFromTexels(std::unique_ptr<std::uint32_t[]> texels, int width, int height,
                                             bool smooth = true);
  // Replaces the pixels of a texture of the same size; false when the size differs.
  virtual bool UpdateTexture(Texture& texture, const Pixels& pixels) = 0;

  // Indexed triangles, alpha-blended; texture may be null (plain vertex colours).
  virtual void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                            std::span<const int> indices) = 0;
  void Draw(const Mesh& mesh) { DrawGeometry(mesh.texture, mesh.vertices, mesh.indices); }

  // Nested clipping: each push intersects with the clip in force.
  void PushClip(const RectI& rect);
  void PopClip();
  int ClipDepth() const { return static_cast<int>(clips_.size()); }

  // The pixels drawn so far in this frame (call it before EndFrame).
  virtual Pixels ReadFrame() = 0;
  // ReadFrame written as a PNG file.
  bool SaveFramePng(const std::filesystem::path& path);

  // Moves pending platform events (window: SDL events; headless: none) into Input().
  virtual void PollEvents() = 0;
  input::EventQueue& Input() { return input_; }

  // Frames that look as the last one drawn need not be drawn again. Between BeginRecording and
  // EndRecording nothing is drawn: BeginFrame, the triangles and the clips in force are kept as
  // a list. EndRecording says whether the list differs from that of the last frame drawn (the
  // same triangles, colours, clips and textures with the same pixels look the same);
  // ReplayRecording then draws it as the calls would have. Backends without recording draw
  // at once and always report a change.
  virtual void BeginRecording() {}
  virtual bool EndRecording() { return true; }
  virtual void ReplayRecording() {}
  // What the last frame drew, in output pixels: the whole output, or, when a software target
  // replayed a recording, only the regions where it differs from the frame before it (none
  // when it does not). A window shows only these again.
  virtual std::vector<RectI> DrawnRegions() const { return {RectI{0, 0, OutputSize().width, OutputSize().height}}; }
  // True once after the platform asked for the window to be drawn again (uncovered, restored).
  virtual bool TakeRedrawRequest() { return false; }
  // Sleeps until a platform event is pending or `seconds` have passed (headless: sleeps).
  virtual void WaitForEvents(double seconds);
  // A window's size and place on the desktop (its inside, screen coordinates); none headless.
  virtual std::optional<RectI> WindowRect() const { return std::nullopt; }

  // On-screen keyboard / IME text for input fields; Text events flow while it is on.
  virtual void StartTextInput() = 0;
  virtual void StopTextInput() = 0;
  virtual bool TextInputActive() const = 0;

 protected:
  // Applies the clip in force (nullptr: none) to the target.
  virtual void ApplyClip(const RectI* rect) = 0;

  input::EventQueue input_;
  std::vector<RectI> clips_;
};

// A window of width x height pixels. Logs the reason and returns nullptr when no display
// (or no renderer) can be had.
std::unique_ptr<Backend> MakeSdlBackend(int width, int height, std::string_view title);

// Where a window opens.
struct WindowPlace {
  // The size and place the player left the window at last (screen coordinates of the desktop,
  // the window's inside without its frame); used when it still lies on one of the displays.
  std::optional<RectI> last;
  // Otherwise: the largest window of this width : height shape that fits the usable area of
  // the display (without task bars and the window's own frame), centred on it.
  int shapeWidth = 9, shapeHeight = 16;
};
std::unique_ptr<Backend> MakeSdlBackend(const WindowPlace& place, std::string_view title);
// How a window draws. SDL's accelerated renderer when there is a GPU; else a software target of
// ours (as headless, copying on to the window only what changed), also when the GPU driver is
// itself a software rasteriser: a Linux desktop (X11, Wayland) without a GPU device node
// (/dev/dri/renderD*, /dev/nvidiactl) is taken to be one without asking; elsewhere the
// accelerated renderer is made and its GL_RENDERER read (IsSoftwareRasteriser). The
// environment variable WF_RENDERER=software or =accelerated forces either; Backend::Name says
// which ("sdl:software", "sdl:opengl", ...).
bool IsSoftwareRasteriser(std::string_view glRenderer);
// The largest w x h of the given shape within `area`, centred in it.
RectI FitShape(const RectI& area, int shapeWidth, int shapeHeight);
// The window's own frame (title bar and borders) around its inside, in pixels.
struct FrameSize {
  int top = 0, left = 0, bottom = 0, right = 0;
};
// Where the inside `window` goes so that it and its frame lie within `area` (a display's
// usable area): moved in, and made smaller when it does not fit (keeping the width : height
// shape given, when both are above 0).
RectI KeepFrameInside(const RectI& window, const FrameSize& frame, const RectI& area, int shapeWidth = 0,
                      int shapeHeight = 0);
// How an off-screen target draws. ownQuads: axis-aligned quads (plain colour, a two-colour
// gradient along one axis, a texture at one texel per pixel with one tint) are drawn by the
// backend's own loops, with SDL's arithmetic; off, SDL's rasteriser draws every triangle (to
// compare the two).
struct HeadlessOptions {
  bool ownQuads = true;
};
// An off-screen target; needs no display.
std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height, HeadlessOptions options = {});

// PNG files of pixels (SDL_image). SavePng returns false (and logs) on failure.
bool SavePng(const Pixels& pixels, const std::filesystem::path& path);
// Decodes a PNG or JPEG file / bytes into RGBA pixels; Empty() pixels (and a log line) on
// failure.
Pixels LoadImageFile(const std::filesystem::path& path);
Pixels DecodeImage(std::span<const std::uint8_t> bytes);

}  // namespace eng::render
