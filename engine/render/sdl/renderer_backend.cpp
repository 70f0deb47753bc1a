/*
 * Draws triangle meshes through an SDL_Renderer, either at once or by way of a recording.
 * DrawGeometry checks texture and indices, then draws directly or appends the mesh to recorded_.
 * For a recorded frame the order is BeginRecording, BeginFrame, the draws, then EndRecording,
 * which tells whether the frame differs from shown_, and ReplayRecording, which sends it to SDL
 * and makes it the new shown_. Textures hold on to the shared device record, so they can outlive
 * the renderer and still know whether their SDL handle is valid.
 */
#include "engine/render/sdl/renderer_backend.h"

#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace eng::render::detail {

SdlTexture::~SdlTexture() {
  // Destroying a renderer also frees its textures, so after Detach the handle is gone already and
  // must not be freed again.
  if (device_->alive && texture_) SDL_DestroyTexture(texture_);
}

RendererBackend::~RendererBackend() { Detach(); }

void RendererBackend::Attach(SDL_Renderer* renderer) {
  // A new record for each renderer makes textures of an earlier one fail the owner check in Own.
  device_ = std::make_shared<Device>();
  device_->renderer = renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

void RendererBackend::Detach() {
  if (!device_) return;
  if (device_->renderer) SDL_DestroyRenderer(device_->renderer);
  device_->renderer = nullptr;
  // Textures still held elsewhere read this flag through their own reference, so it must be set
  // before the backend lets go of the record.
  device_->alive = false;
  device_.reset();
}

void RendererBackend::BeginFrame(Color clear) {
  SDL_Renderer* r = Renderer();
  if (!r) return;
  // While recording, nothing reaches SDL. Beginning again drops the draws recorded so far, so only
  // the last frame begun is kept.
  if (recording_) {
    clips_.clear();
    recorded_.Clear();
    recorded_.begun = true;
    recorded_.clear = clear;
    return;
  }
  shown_.Clear();  // drawn directly: what was recorded last is no longer what shows
  if (!clips_.empty()) log::Warning("render: a clip was still pushed at the start of the frame");
  clips_.clear();
  ApplyClip(nullptr);
  Clear(clear);
  // Meshes without a texture blend by the renderer's draw mode; textured ones use the mode set on
  // the texture.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

void RendererBackend::Clear(Color clear) {
  SDL_Renderer* r = Renderer();
  SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
  SDL_RenderClear(r);
}

TexturePtr RendererBackend::CreateTexture(const Pixels& pixels, bool smooth) {
  SDL_Renderer* r = Renderer();
  // Four bytes a pixel are required: a 2 x 3 picture needs at least 24, or the conversion would
  // read past the buffer.
  if (!r || pixels.Empty() ||
      pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    log::Error("render: cannot make a texture from empty pixels");
    return nullptr;
  }
  // ARGB8888 is the layout both SDL's GPU and software paths blend fastest.
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                     pixels.width, pixels.height);
  if (!t) {
    log::Error(std::string("render: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  auto texture = std::make_shared<SdlTexture>(device_, t, pixels.width, pixels.height);
  Upload(*texture, pixels);
  return texture;
}

bool RendererBackend::Upload(SdlTexture& texture, const Pixels& pixels) {
  // Converted into a buffer of its own that the texture keeps when it needs its texels, and
  // that is freed otherwise (a kept scratch buffer would hold on to the largest picture ever).
  std::vector<std::uint32_t> texels(static_cast<size_t>(pixels.width) * pixels.height);
  if (SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                        pixels.width * 4, SDL_PIXELFORMAT_ARGB8888, texels.data(),
                        pixels.width * 4) != 0 ||
      SDL_UpdateTexture(texture.Raw(), nullptr, texels.data(), pixels.width * 4) != 0) {
    log::Error(std::string("render: cannot fill a texture: ") + SDL_GetError());
    // Old texels are dropped on failure, so they cannot pass for the contents of a texture whose
    // update failed.
    texture.SetTexels({});
    return false;
  }
  texture.SetTexels(keepTexels_ ? std::move(texels) : std::vector<std::uint32_t>{});
  return true;
}

// Null for a null texture, for one of another class and for one made on another device, so callers
// that allow plain colour must test for null beforehand.
const SdlTexture* RendererBackend::Own(const Texture* texture) const {
  const auto* t = dynamic_cast<const SdlTexture*>(texture);
  if (!t || t->Owner() != device_.get()) return nullptr;
  return t;
}

bool RendererBackend::UpdateTexture(Texture& texture, const Pixels& pixels) {
  auto* t = dynamic_cast<SdlTexture*>(&texture);
  if (!t || t->Owner() != device_.get()) {
    log::Error("render: texture of another backend");
    return false;
  }
  // The SDL texture keeps the size it was created with, so a picture of another size is refused;
  // it needs a new texture.
  if (pixels.width != t->Width() || pixels.height != t->Height() ||
      pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
    return false;
  t->Changed();
  return Upload(*t, pixels);
}

void RendererBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  SDL_Renderer* r = Renderer();
  // clipEmpty_ is not updated while recording, so it is ignored then; ReplayRecording skips draws
  // with an empty clip itself.
  if (!r || vertices.empty() || indices.empty() || (clipEmpty_ && !recording_)) return;
  const SdlTexture* t = nullptr;
  if (texture) {
    t = Own(texture);
    if (!t) {
      log::Error("render: texture of another backend");
      return;
    }
  }
  // Checked once here, before recording or drawing, so neither DrawChecked nor the replay has to
  // check again. One bad index drops the whole mesh.
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      log::Error("render: triangle index out of range");
      return;
    }
  }
  if (recording_) {
    // Vertices and indices are copied, but the texture is kept as a bare pointer, so it must stay
    // alive until the replay. Indices stay relative to their own draw: after a first quad of 4
    // vertices and 6 indices, the next has vertex0 4 and index0 6, and its indices still start
    // from 0.
    Recording::Draw d;
    d.texture = t;
    d.serial = t ? t->Serial() : 0;
    d.clipped = !clips_.empty();
    if (d.clipped) d.clip = clips_.back();
    d.vertex0 = recorded_.vertices.size();
    d.vertices = vertices.size();
    d.index0 = recorded_.indices.size();
    d.indices = indices.size();
    recorded_.vertices.insert(recorded_.vertices.end(), vertices.begin(), vertices.end());
    recorded_.indices.insert(recorded_.indices.end(), indices.begin(), indices.end());
    recorded_.draws.push_back(d);
    return;
  }
  DrawChecked(t, vertices, indices);
}

bool RendererBackend::Recording::SameAs(const Recording& o) const {
  // The cheap comparisons come first. Equal sizes also make the later loops safe to index in both
  // recordings.
  if (begun != o.begun || !(clear == o.clear) || draws.size() != o.draws.size() ||
      vertices.size() != o.vertices.size() || indices.size() != o.indices.size())
    return false;
  for (size_t i = 0; i < draws.size(); ++i) {
    // Start offsets need no comparison: draws are appended back to back, so equal counts give
    // equal offsets. The serial is compared besides the pointer, so the same address alone does
    // not count as the same picture.
    const Draw &a = draws[i], &b = o.draws[i];
    if (a.texture != b.texture || a.serial != b.serial || a.clipped != b.clipped ||
        (a.clipped && !(a.clip == b.clip)) || a.vertices != b.vertices || a.indices != b.indices)
      return false;
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex &a = vertices[i], &b = o.vertices[i];
    if (a.pos.x != b.pos.x || a.pos.y != b.pos.y || !(a.color == b.color) || a.uv.x != b.uv.x ||
        a.uv.y != b.uv.y)
      return false;
  }
  return indices == o.indices;
}

void RendererBackend::BeginRecording() {
  recording_ = true;
  recorded_.Clear();
}

bool RendererBackend::EndRecording() {
  recording_ = false;
  // False means the frame matches what was last replayed, so the caller may leave the screen as it
  // is.
  return !recorded_.SameAs(shown_);
}

void RendererBackend::ReplayRecording() {
  // Recording must be off first, or BeginFrame would clear recorded_ and ApplyClip would do
  // nothing.
  if (recording_) EndRecording();
  if (!recorded_.begun) return;
  BeginFrame(recorded_.clear);
  for (const Recording::Draw& d : recorded_.draws) {
    // Here clips_ holds at most the one clip in force, so consecutive draws under the same clip do
    // not set it again.
    const bool same = d.clipped ? (!clips_.empty() && clips_.back() == d.clip) : clips_.empty();
    if (!same) {
      clips_.clear();
      if (d.clipped) clips_.push_back(d.clip);
      ApplyClip(d.clipped ? &clips_.back() : nullptr);
    }
    if (clipEmpty_) continue;
    DrawChecked(d.texture, std::span(recorded_.vertices).subspan(d.vertex0, d.vertices),
                std::span(recorded_.indices).subspan(d.index0, d.indices));
  }
  if (!clips_.empty()) {
    clips_.clear();
    ApplyClip(nullptr);
  }
  // Swapped only after drawing, since BeginFrame clears shown_. The swap also hands the old
  // buffers back for the next recording.
  std::swap(shown_, recorded_);
  recorded_.Clear();
}

void RendererBackend::DrawChecked(const SdlTexture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  ToSdl(vertices, scratch_);
  RenderSdl(texture, scratch_, indices);
}

void RendererBackend::ToSdl(std::span<const Vertex> vertices, std::vector<SDL_Vertex>& out) const {
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
    // With snapping, halves go away from zero: 10.4 becomes 10 and 10.5 becomes 11. Corners at
    // equal positions round alike, so meshes that share an edge still meet. Texture coordinates
    // are left as they are.
    out[i].position = snap_ ? SDL_FPoint{std::round(v.pos.x), std::round(v.pos.y)}
                            : SDL_FPoint{v.pos.x, v.pos.y};
    out[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
    out[i].tex_coord = {v.uv.x, v.uv.y};
  }
}

void RendererBackend::RenderSdl(const SdlTexture* texture, std::span<const SDL_Vertex> vertices,
                                std::span<const int> indices) {
  SDL_Renderer* r = Renderer();
  if (!r || indices.empty()) return;
  if (SDL_RenderGeometry(r, texture ? texture->Raw() : nullptr, vertices.data(),
                         static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    log::Error(std::string("render: drawing failed: ") + SDL_GetError());
}

void RendererBackend::ApplyClip(const RectI* rect) {
  SDL_Renderer* r = Renderer();
  if (!r || recording_) return;  // a recording keeps the clip with each draw
  // An empty clip is not passed to SDL; the flag makes the draw calls skip instead, and SDL's own
  // clip is switched off.
  clipEmpty_ = rect && rect->Empty();
  if (!rect || clipEmpty_) {
    SDL_RenderSetClipRect(r, nullptr);
    return;
  }
  const SDL_Rect sr{rect->x, rect->y, rect->w, rect->h};
  SDL_RenderSetClipRect(r, &sr);
}

Pixels RendererBackend::ReadFrame() {
  const SizeI size = OutputSize();
  SDL_Renderer* r = Renderer();
  if (!r || size.width <= 0 || size.height <= 0) return {};
  Pixels out = Pixels::Make(size.width, size.height);
  // Read-back sees the whole target, whatever the clip.
  SDL_RenderSetClipRect(r, nullptr);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.width * 4) !=
      0) {
    log::Error(std::string("render: cannot read the frame: ") + SDL_GetError());
    out = {};
  }
  // Puts back the clip that was in force, so reading in the middle of a frame does not change how
  // later draws are cut.
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
  return out;
}

}  // namespace eng::render::detail
