// The off-screen backend: SDL's software renderer drawing into a surface of our own, so that
// the common case, axis-aligned quads, can be drawn by the tight loops of quad_raster.h
// straight into the same pixels; everything else goes to SDL's triangle rasteriser.
#include <SDL.h>

#include <algorithm>


#include "engine/core/log.h"
#include "engine/render/headless/quad_raster.h"
#include "engine/render/sdl/renderer_backend.h"

namespace eng::render {
namespace {

class HeadlessBackend final : public detail::RendererBackend {
 public:
  explicit HeadlessBackend(HeadlessOptions options) : options_(options) {}

  bool Start(int width, int height) {
    if (width <= 0 || height <= 0) {
      log::Error("render: headless size must be positive");
      return false;
    }
    frame_.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    surface_ = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), width, height, 32, width * 4,
                                                  SDL_PIXELFORMAT_ARGB8888);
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
    SetKeepTexels(options_.ownQuads);
    size_ = {width, height};
    return true;
  }

  ~HeadlessBackend() override {
    Detach();
    if (surface_) SDL_FreeSurface(surface_);
  }

  bool Headless() const override { return true; }
  std::string Name() const override { return "headless"; }
  SizeI OutputSize() const override { return size_; }

  void SetOutputSize(int width, int height) override {
    if (width == size_.width && height == size_.height) return;
    if (width <= 0 || height <= 0) {
      log::Error("render: headless size must be positive");
      return;
    }
    // The renderer keeps drawing into the same surface (and keeps its textures); only the
    // surface's pixels and size change under it.
    frame_.assign(static_cast<size_t>(width) * height, 0xFF000000u);
    surface_->pixels = frame_.data();
    surface_->w = width;
    surface_->h = height;
    surface_->pitch = width * 4;
    SDL_SetClipRect(surface_, nullptr);
    SDL_RenderSetViewport(Renderer(), nullptr);
    ApplyClip(clips_.empty() ? nullptr : &clips_.back());
    size_ = {width, height};
    input_.Push(input::Event::OfResize(width, height));
  }

  void EndFrame() override { SDL_RenderFlush(Renderer()); }
  void PollEvents() override {}
  void StartTextInput() override { textInput_ = true; }
  void StopTextInput() override { textInput_ = false; }
  bool TextInputActive() const override { return textInput_; }

 protected:
  void Clear(Color clear) override {
    if (!options_.ownQuads) {
      RendererBackend::Clear(clear);
      return;
    }
    // SDL fills with streaming stores, which leave the frame out of the cache just before
    // everything is blended onto it; plain stores keep it there.
    const std::uint32_t word = static_cast<std::uint32_t>(clear.a) << 24 |
                               static_cast<std::uint32_t>(clear.r) << 16 |
                               static_cast<std::uint32_t>(clear.g) << 8 | clear.b;
    SDL_RenderFlush(Renderer());
    std::fill(frame_.begin(), frame_.end(), word);
  }

  void DrawChecked(const detail::SdlTexture* texture, std::span<const Vertex> vertices,
                   std::span<const int> indices) override {
    if (!options_.ownQuads || indices.size() % 3 != 0) {
      RendererBackend::DrawChecked(texture, vertices, indices);
      return;
    }
    ToSdl(vertices, sdl_);
    detail::QuadTexture tex;  // without a copy of its texels a texture is left to SDL
    if (texture && !texture->Texels().empty())
      tex = {texture->Texels().data(), texture->Width(), texture->Height()};
    detail::Target target{frame_.data(), size_.width, size_.height, Clip()};
    // Triangles SDL has not drawn yet start at `pending`; each pair that makes a quad we can
    // draw ourselves first lets SDL draw what came before it, keeping the order.
    size_t pending = 0, i = 0;
    while (i + 6 <= indices.size()) {
      detail::Quad q;
      if (detail::FindQuad(sdl_, indices.subspan(i, 6), texture ? &tex : nullptr, q)) {
        if (i > pending) {
          RenderSdl(texture, sdl_, indices.subspan(pending, i - pending));
          // Drawn by now unless something turned SDL's batching on; then this draws it.
          SDL_RenderFlush(Renderer());
        }
        detail::DrawQuad(target, q, texture ? &tex : nullptr);
        i += 6;
        pending = i;
      } else if (!texture && detail::OwnTriangle(sdl_[indices[i]], sdl_[indices[i + 1]], sdl_[indices[i + 2]])) {
        if (i > pending) {
          RenderSdl(texture, sdl_, indices.subspan(pending, i - pending));
          SDL_RenderFlush(Renderer());
        }
        detail::DrawTriangle(target, sdl_[indices[i]], sdl_[indices[i + 1]], sdl_[indices[i + 2]]);
        i += 3;
        pending = i;
      } else {
        i += 3;
      }
    }
    // A last lone triangle (fewer than six indices left) may be ours too.
    if (!texture && pending + 3 == indices.size() &&
        detail::OwnTriangle(sdl_[indices[pending]], sdl_[indices[pending + 1]], sdl_[indices[pending + 2]])) {
      detail::DrawTriangle(target, sdl_[indices[pending]], sdl_[indices[pending + 1]], sdl_[indices[pending + 2]]);
      return;
    }
    RenderSdl(texture, sdl_, indices.subspan(pending));
  }

 private:
  // The clip in force within the target (the whole target without one).
  RectI Clip() const {
    const RectI all{0, 0, size_.width, size_.height};
    return clips_.empty() ? all : Intersect(all, clips_.back());
  }

  HeadlessOptions options_;
  std::vector<std::uint32_t> frame_;  // 0xAARRGGBB, row after row
  SDL_Surface* surface_ = nullptr;
  std::vector<SDL_Vertex> sdl_;
  SizeI size_;
  bool textInput_ = false;
};

}  // namespace

std::unique_ptr<Backend> MakeHeadlessBackend(int width, int height, HeadlessOptions options) {
  auto backend = std::make_unique<HeadlessBackend>(options);
  if (!backend->Start(width, height)) return nullptr;
  return backend;
}

}  // namespace eng::render
