#pragma once
// What the window and the headless backend share: both draw through an SDL_Renderer (GPU or
// software in a window, software off screen), so textures, triangles, clipping and read-back
// are one piece of code.
//
// A software target is a picture of our own (0xAARRGGBB words) that SDL's software renderer
// draws into, with the common case, axis-aligned quads, drawn by the tight loops of
// quad_raster.h straight into the same pixels; everything else goes to SDL's triangle
// rasteriser. The headless backend always draws so, a window when the GPU is not worth it.
// On a software target a replayed recording redraws only the regions that differ from the
// frame drawn before it (DrawnRegions).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/backend.h"

namespace eng::render::detail {

// The renderer a texture was made on. Textures keep it (not the renderer itself) so that a
// texture released after its backend does not touch a destroyed renderer.
struct Device {
  SDL_Renderer* renderer = nullptr;
  bool alive = true;
};

class SdlTexture final : public Texture {
 public:
  SdlTexture(std::shared_ptr<Device> device, SDL_Texture* texture, int w, int h, bool smooth)
      : device_(std::move(device)), texture_(texture), width_(w), height_(h), smooth_(smooth) {}
  ~SdlTexture() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  // SDL's texture; on a software target made only when SDL first draws with it (Ensure).
  SDL_Texture* Raw() const { return texture_; }
  const Device* Owner() const { return device_.get(); }
  bool Smooth() const { return smooth_; }
  // A copy of the pixels as 0xAARRGGBB words (straight alpha), row after row; kept only for a
  // backend that draws some textures itself (see RendererBackend::SetKeepTexels), else null.
  const std::uint32_t* Texels() const { return texels_.get(); }
  void SetTexels(std::unique_ptr<std::uint32_t[]> texels) { texels_ = std::move(texels); }
  // SDL's texture, made from the texels when there is none yet (null when it cannot be).
  SDL_Texture* Ensure() const;
  // The pixels changed.
  void Changed() { Touch(); }

 private:
  std::shared_ptr<Device> device_;
  mutable SDL_Texture* texture_;
  int width_, height_;
  bool smooth_;
  std::unique_ptr<std::uint32_t[]> texels_;
};

class RendererBackend : public Backend {
 public:
  ~RendererBackend() override;

  void BeginFrame(Color clear) override;
  TexturePtr CreateTexture(const Pixels& pixels, bool smooth) override;
  TexturePtr CreateTextureFromTexels(std::unique_ptr<std::uint32_t[]> texels, int width, int height,
                                     bool smooth) override;
  bool UpdateTexture(Texture& texture, const Pixels& pixels) override;
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices) override;
  Pixels ReadFrame() override;
  void BeginRecording() override;
  bool EndRecording() override;
  void ReplayRecording() override;

  std::vector<RectI> DrawnRegions() const override { return drawn_; }
  // At most this many regions are redrawn one by one; more are joined.
  static constexpr int kMaxRegions = 8;

 protected:
  // Takes the renderer; the subclass creates it.
  void Attach(SDL_Renderer* renderer);
  // Destroys the renderer (and with it every texture on it).
  void Detach();
  void ApplyClip(const RectI* rect) override;
  SDL_Renderer* Renderer() const { return device_ ? device_->renderer : nullptr; }
  // Rounds every vertex to a whole pixel. SDL's software rasteriser keeps positions only to
  // half a pixel and truncates rectangles' positions and sizes separately (so two rectangles
  // that touch could leave a gap); on whole pixels it agrees with a GPU's pixel-centre rule.
  void SetSnapToPixels(bool snap) { snap_ = snap; }
  bool SnapToPixels() const { return snap_; }
  // Textures keep a copy of their pixels (SdlTexture::Texels).
  void SetKeepTexels(bool keep) { keepTexels_ = keep; }

  // A software target of width x height instead of Attach (see above); ownQuads off leaves
  // every triangle to SDL. Vertices are put on whole pixels (SetSnapToPixels).
  bool AttachSoftwareTarget(int width, int height, bool ownQuads);
  // New pixels of another size under the same renderer (its textures stay); the next replay
  // draws the whole target.
  void ResizeSoftwareTarget(int width, int height);
  bool HasSoftwareTarget() const { return surface_ != nullptr; }
  SizeI SoftwareTargetSize() const { return targetSize_; }
  // The target's pixels as a surface (0xAARRGGBB), for copying them on.
  SDL_Surface* SoftwareTargetSurface() const { return surface_; }
  const std::vector<RectI>& drawnRegions() const { return drawn_; }
  // The next replay draws everything (the picture on show was lost, say).
  void ForgetShownFrame() { shown_.Clear(); }

  // Fills the whole target, or one region of it, with one colour (at the start of a frame).
  void Clear(Color clear, const RectI* region = nullptr);
  // Draws triangles whose texture (if any) and indices have been checked: on a software target
  // with its own quads, the quads it can draw itself, the rest (everywhere else, all of them)
  // through SDL_RenderGeometry.
  void DrawChecked(const SdlTexture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices);
  // Vertices as SDL takes them, on whole pixels when snapping is on.
  void ToSdl(std::span<const Vertex> vertices, std::vector<SDL_Vertex>& out) const;
  // SDL_RenderGeometry over the given triangles of already converted vertices.
  void RenderSdl(const SdlTexture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices);

 private:
  const SdlTexture* Own(const Texture* texture) const;
  bool Upload(SdlTexture& texture, const Pixels& pixels);
  // The software target's own drawing (ownQuads).
  void DrawOwn(const SdlTexture* texture, std::span<const Vertex> vertices, std::span<const int> indices);
  RectI TargetClip() const;

  // One recorded frame (see Backend::BeginRecording).
  struct Recording {
    struct Draw {
      const SdlTexture* texture = nullptr;
      std::uint64_t serial = 0;
      bool clipped = false;
      RectI clip;
      std::size_t vertex0 = 0, vertices = 0, index0 = 0, indices = 0;
    };
    Color clear;
    bool begun = false;
    std::vector<Draw> draws;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
      begun = false;
      draws.clear();
      vertices.clear();
      indices.clear();
    }
    bool SameAs(const Recording& o) const;
    // The pixels one draw can touch (its clip applied), within `target`.
    RectI Bounds(const Draw& d, const RectI& target) const;
  };
  // Where `now` looks different from `before` (a frame drawn from it): the bounds, in both, of
  // the draws that differ; several regions joined until at most kMaxRegions remain. `all`
  // when the two differ throughout (another clear colour, nothing drawn before).
  static std::vector<RectI> ChangedRegions(const Recording& before, const Recording& now, const RectI& target,
                                           bool& all);
  void Replay(const Recording& r, const RectI* region);
  bool recording_ = false;
  Recording recorded_, shown_;
  std::vector<RectI> drawn_;

  std::shared_ptr<Device> device_;
  std::vector<SDL_Vertex> scratch_;
  bool clipEmpty_ = false;
  bool snap_ = false;
  bool keepTexels_ = false;
  // The software target.
  std::vector<std::uint32_t> frame_;  // 0xAARRGGBB, row after row
  SDL_Surface* surface_ = nullptr;
  SizeI targetSize_;
  bool ownQuads_ = false;
};

}  // namespace eng::render::detail
