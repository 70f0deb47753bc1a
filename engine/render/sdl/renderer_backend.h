#pragma once
// What the window and the headless backend share: both draw through an SDL_Renderer (GPU or
// software in a window, software off screen), so textures, triangles, clipping and read-back
// are one piece of code.
#include <SDL.h>

#include <memory>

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

 private:
  std::shared_ptr<Device> device_;
  SDL_Texture* texture_;
  int width_, height_;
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

 private:
  const SdlTexture* Own(const Texture* texture) const;
  bool Upload(SDL_Texture* texture, const Pixels& pixels);

  std::shared_ptr<Device> device_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<std::uint8_t> upload_;
  bool clipEmpty_ = false;
  bool snap_ = false;
};

}  // namespace eng::render::detail
