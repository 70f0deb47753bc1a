#pragma once
// What the window and the headless backend share: both draw through an SDL_Renderer (GPU or
// software in a window, software off screen), so textures, triangles, clipping and read-back
// are one piece of code.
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
  SdlTexture(std::shared_ptr<Device> device, SDL_Texture* texture, int w, int h)
      : device_(std::move(device)), texture_(texture), width_(w), height_(h) {}
  ~SdlTexture() override;
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  SDL_Texture* Raw() const { return texture_; }
  const Device* Owner() const { return device_.get(); }
  // A copy of the pixels as 0xAARRGGBB words (straight alpha), row after row; kept only for a
  // backend that draws some textures itself (see RendererBackend::SetKeepTexels), else empty.
  const std::vector<std::uint32_t>& Texels() const { return texels_; }
  void SetTexels(std::vector<std::uint32_t> texels) { texels_ = std::move(texels); }
  // The pixels changed.
  void Changed() { Touch(); }

 private:
  std::shared_ptr<Device> device_;
  SDL_Texture* texture_;
  int width_, height_;
  std::vector<std::uint32_t> texels_;
};

class RendererBackend : public Backend {
 public:
  ~RendererBackend() override;

  void BeginFrame(Color clear) override;
  TexturePtr CreateTexture(const Pixels& pixels, bool smooth) override;
  bool UpdateTexture(Texture& texture, const Pixels& pixels) override;
  void DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                    std::span<const int> indices) override;
  Pixels ReadFrame() override;
  void BeginRecording() override;
  bool EndRecording() override;
  void ReplayRecording() override;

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

  // Fills the whole target with one colour (at the start of a frame, no clip in force).
  virtual void Clear(Color clear);
  // Draws triangles whose texture (if any) and indices have been checked. The default hands
  // them all to SDL_RenderGeometry.
  virtual void DrawChecked(const SdlTexture* texture, std::span<const Vertex> vertices,
                           std::span<const int> indices);
  // Vertices as SDL takes them, on whole pixels when snapping is on.
  void ToSdl(std::span<const Vertex> vertices, std::vector<SDL_Vertex>& out) const;
  // SDL_RenderGeometry over the given triangles of already converted vertices.
  void RenderSdl(const SdlTexture* texture, std::span<const SDL_Vertex> vertices,
                 std::span<const int> indices);

 private:
  const SdlTexture* Own(const Texture* texture) const;
  bool Upload(SdlTexture& texture, const Pixels& pixels);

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
  };
  bool recording_ = false;
  Recording recorded_, shown_;

  std::shared_ptr<Device> device_;
  std::vector<SDL_Vertex> scratch_;
  bool clipEmpty_ = false;
  bool snap_ = false;
  bool keepTexels_ = false;
};

}  // namespace eng::render::detail
