/*
 * Turns lists of triangles into pixels through an SDL renderer, which either is handed in or draws
 * in software into frame_. DrawGeometry checks its input and then draws at once or, between
 * BeginRecording and EndRecording, stores the draw in recorded_. ReplayRecording compares that
 * recording with shown_, the one drawn last, and on a software target repaints only the regions
 * that differ. With ownQuads_ set, quads and large plain triangles are written straight into
 * frame_ and the rest goes to SDL, so SDL's queue has to be flushed before such a write to keep
 * the order.
 */
#include "engine/render/sdl/renderer_backend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"
#include "engine/render/headless/quad_raster.h"

namespace eng::render::detail {

// Destroying a renderer also frees its textures, so once Detach has cleared alive the handle must
// not be destroyed again. Sharing device_ is what lets a texture outlive its backend and still
// find this out.
SdlTexture::~SdlTexture() {
  if (device_->alive && texture_) SDL_DestroyTexture(texture_);
}

namespace {

// Gives back null after logging when SDL refuses. The new texture has no defined contents until
// SDL_UpdateTexture fills it.
SDL_Texture* MakeSdlTexture(SDL_Renderer* r, int w, int h, bool smooth) {
  // ARGB8888 is the layout both SDL's GPU and software paths blend fastest.
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) {
    log::Error(std::string("render: cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return t;
}

}  // namespace

// Makes the SDL copy on the first draw that needs it, from the kept texels, and hands back the
// same one afterwards. With a dead device or no texels nothing is made. The pitch is in bytes, so
// a texture 100 texels wide passes 400.
SDL_Texture* SdlTexture::Ensure() const {
  if (texture_ || !device_->alive || !device_->renderer || !texels_) return texture_;
  texture_ = MakeSdlTexture(device_->renderer, width_, height_, smooth_);
  if (texture_ && SDL_UpdateTexture(texture_, nullptr, texels_.get(), width_ * 4) != 0)
    log::Error(std::string("render: cannot fill a texture: ") + SDL_GetError());
  return texture_;
}

RendererBackend::~RendererBackend() { Detach(); }

// Each call makes a new Device, so a texture created for an earlier one fails the pointer
// comparison in Own.
void RendererBackend::Attach(SDL_Renderer* renderer) {
  device_ = std::make_shared<Device>();
  device_->renderer = renderer;
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

// The order matters: the software renderer draws into surface_, and surface_ points into frame_,
// so they go in that sequence. alive is cleared on the shared Device before this backend lets go
// of it, for textures that still hold it. Handles are nulled as they are freed, so a second call
// does nothing harmful.
void RendererBackend::Detach() {
  if (device_) {
    if (device_->renderer) SDL_DestroyRenderer(device_->renderer);
    device_->renderer = nullptr;
    device_->alive = false;
    device_.reset();
  }
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  frame_.clear();
  shown_.Clear();
}

bool RendererBackend::AttachSoftwareTarget(int width, int height, bool ownQuads) {
  if (width <= 0 || height <= 0) {
    log::Error("render: a software target's size must be positive");
    return false;
  }
  // Opaque black. The cast comes before the multiplication so that the product is computed in
  // size_t and not in int.
  frame_.assign(static_cast<size_t>(width) * height, 0xFF000000u);
  // The surface borrows frame_'s memory and SDL_FreeSurface does not release it. Anything that
  // reallocates frame_ must also update surface_->pixels, as ResizeSoftwareTarget does.
  surface_ = SDL_CreateRGBSurfaceWithFormatFrom(frame_.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    log::Error(std::string("render: no software target: ") + SDL_GetError());
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface_);
  if (!r) {
    log::Error(std::string("render: no software renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    return false;
  }
  Attach(r);
  // FindQuad needs vertices on whole pixels; ToSdl rounds them when snapping is on.
  SetSnapToPixels(true);
  SetKeepTexels(ownQuads);
  ownQuads_ = ownQuads;
  targetSize_ = {width, height};
  return true;
}

// A size that is not positive or has not changed leaves the target and its picture as they are.
void RendererBackend::ResizeSoftwareTarget(int width, int height) {
  if (!surface_ || width <= 0 || height <= 0 || (width == targetSize_.width && height == targetSize_.height)) return;
  // The renderer keeps drawing into the same surface (and keeps its textures); only the
  // surface's pixels and size change under it.
  SDL_RenderFlush(Renderer());
  // assign may move the buffer and has already blackened it, hence the flush before it, while
  // queued commands still have the old pixels to draw into, and the new pointer, size and pitch
  // after it.
  frame_.assign(static_cast<size_t>(width) * height, 0xFF000000u);
  surface_->pixels = frame_.data();
  surface_->w = width;
  surface_->h = height;
  surface_->pitch = width * 4;
  SDL_SetClipRect(surface_, nullptr);
  SDL_RenderSetViewport(Renderer(), nullptr);
  targetSize_ = {width, height};
  // The clip and viewport were just reset to the whole surface, so the clip still on the stack has
  // to be set again.
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
  // The frame is black now. Compared with the old recording, unchanged parts would be skipped and
  // stay black, so the next replay must draw everything.
  shown_.Clear();
}

// While recording, this only notes the clear colour and sets begun, without which ReplayRecording
// draws nothing. A second call within one recording throws away the draws stored so far.
void RendererBackend::BeginFrame(Color clear) {
  SDL_Renderer* r = Renderer();
  if (!r) return;
  if (recording_) {
    clips_.clear();
    recorded_.Clear();
    recorded_.begun = true;
    recorded_.clear = clear;
    return;
  }
  shown_.Clear();  // drawn directly: what was recorded last is no longer what shows
  drawn_.assign(1, surface_ ? RectI{0, 0, targetSize_.width, targetSize_.height}
                            : RectI{0, 0, OutputSize().width, OutputSize().height});
  if (!clips_.empty()) log::Warning("render: a clip was still pushed at the start of the frame");
  clips_.clear();
  ApplyClip(nullptr);
  Clear(clear);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Replaces the pixels of the region, or of the whole target when region is null, without blending.
void RendererBackend::Clear(Color clear, const RectI* region) {
  SDL_Renderer* r = Renderer();
  if (surface_ && ownQuads_) {
    // SDL fills with streaming stores, which leave the frame out of the cache just before
    // everything is blended onto it; plain stores keep it there.
    const std::uint32_t word = static_cast<std::uint32_t>(clear.a) << 24 | static_cast<std::uint32_t>(clear.r) << 16 |
                               static_cast<std::uint32_t>(clear.g) << 8 | clear.b;
    // Commands still queued in SDL would otherwise run after the fill and paint over the cleared
    // pixels.
    SDL_RenderFlush(r);
    if (!region) {
      std::fill(frame_.begin(), frame_.end(), word);
      return;
    }
    // The fill below writes through bare pointers, so the region is cut to the target first.
    const RectI area = Intersect(*region, {0, 0, targetSize_.width, targetSize_.height});
    for (int y = area.y; y < area.y + area.h; ++y) {
      std::uint32_t* row = frame_.data() + static_cast<size_t>(y) * targetSize_.width + area.x;
      std::fill(row, row + area.w, word);
    }
    return;
  }
  SDL_SetRenderDrawColor(r, clear.r, clear.g, clear.b, clear.a);
  if (!region) {
    SDL_RenderClear(r);
    return;
  }
  // SDL's clear ignores the clip: a region is filled, the colour replacing what was there.
  const SDL_Rect sr{region->x, region->y, region->w, region->h};
  // With blending left on, a translucent clear colour would mix with the old pixels. Blending is
  // restored afterwards because later drawing relies on it.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(r, &sr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Needs at least width * height * 4 bytes of RGBA, 16 for a 2 x 2 picture; less is logged and
// gives null, as does a backend without a renderer.
TexturePtr RendererBackend::CreateTexture(const Pixels& pixels, bool smooth) {
  SDL_Renderer* r = Renderer();
  if (!r || pixels.Empty() ||
      pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4) {
    log::Error("render: cannot make a texture from empty pixels");
    return nullptr;
  }
  // A software target draws nearly every texture itself, from the texels: SDL's own copy is
  // made when SDL first draws with it (a rotated sprite, say), and most textures never have one.
  SDL_Texture* t = nullptr;
  if (!keepTexels_ && !(t = MakeSdlTexture(r, pixels.width, pixels.height, smooth))) return nullptr;
  auto texture = std::make_shared<SdlTexture>(device_, t, pixels.width, pixels.height, smooth);
  if (!Upload(*texture, pixels) && keepTexels_) return nullptr;
  return texture;
}

// Takes over texels that are already packed as 0xAARRGGBB. The length of the buffer cannot be
// checked here: it must hold at least width * height words.
TexturePtr RendererBackend::CreateTextureFromTexels(std::unique_ptr<std::uint32_t[]> texels, int width, int height,
                                                    bool smooth) {
  SDL_Renderer* r = Renderer();
  if (!r || !texels || width < 1 || height < 1) {
    log::Error("render: cannot make a texture from empty pixels");
    return nullptr;
  }
  SDL_Texture* t = nullptr;
  if (!keepTexels_ && !(t = MakeSdlTexture(r, width, height, smooth))) return nullptr;
  auto texture = std::make_shared<SdlTexture>(device_, t, width, height, smooth);
  if (t && SDL_UpdateTexture(t, nullptr, texels.get(), width * 4) != 0) {
    log::Error(std::string("render: cannot fill a texture: ") + SDL_GetError());
    if (keepTexels_) return nullptr;
  }
  // Without keepTexels_ SDL has its own copy by now, and the buffer is freed when this function
  // returns.
  texture->SetTexels(keepTexels_ ? std::move(texels) : nullptr);
  return texture;
}

// The caller must have checked that pixels.rgba is long enough, since the loop reads it unchecked.
// Bytes 10 20 30 FF (hex, in RGBA order) become the word 0xFF102030.
bool RendererBackend::Upload(SdlTexture& texture, const Pixels& pixels) {
  // Converted into a buffer of its own that the texture keeps when it needs its texels, and
  // that is freed otherwise (a kept scratch buffer would hold on to the largest picture ever).
  // (A plain loop: SDL's converter takes each pixel apart through its format tables.)
  const std::size_t n = static_cast<size_t>(pixels.width) * pixels.height;
  auto texels = std::make_unique_for_overwrite<std::uint32_t[]>(n);
  const std::uint8_t* in = pixels.rgba.data();
  for (std::size_t i = 0; i < n; ++i, in += 4)
    texels[i] = static_cast<std::uint32_t>(in[3]) << 24 | static_cast<std::uint32_t>(in[0]) << 16 |
                static_cast<std::uint32_t>(in[1]) << 8 | in[2];
  // Raw() is null while SDL has no copy; then only the texels are stored and Ensure uploads them
  // later. If a copy exists, both are brought up to date together.
  if (texture.Raw() && SDL_UpdateTexture(texture.Raw(), nullptr, texels.get(), pixels.width * 4) != 0) {
    log::Error(std::string("render: cannot fill a texture: ") + SDL_GetError());
    texture.SetTexels(nullptr);
    return false;
  }
  texture.SetTexels(keepTexels_ ? std::move(texels) : nullptr);
  return true;
}

// Gives null for another Texture type and for a texture of another Device, whose SDL handle would
// belong to a different renderer.
const SdlTexture* RendererBackend::Own(const Texture* texture) const {
  const auto* t = dynamic_cast<const SdlTexture*>(texture);
  if (!t || t->Owner() != device_.get()) return nullptr;
  return t;
}

// The size is fixed at creation: pixels of another size, or too few of them, are refused without a
// log message and the texture keeps its contents.
bool RendererBackend::UpdateTexture(Texture& texture, const Pixels& pixels) {
  auto* t = dynamic_cast<SdlTexture*>(&texture);
  if (!t || t->Owner() != device_.get()) {
    log::Error("render: texture of another backend");
    return false;
  }
  if (pixels.width != t->Width() || pixels.height != t->Height() ||
      pixels.rgba.size() < static_cast<size_t>(pixels.width) * pixels.height * 4)
    return false;
  t->Changed();
  return Upload(*t, pixels);
}

// Checks every index before anything is stored or drawn, because the later steps read vertices
// without bounds checks. One bad index drops the whole call. clipEmpty_ is ignored while
// recording, since ApplyClip does not update it then.
void RendererBackend::DrawGeometry(const Texture* texture, std::span<const Vertex> vertices,
                                   std::span<const int> indices) {
  SDL_Renderer* r = Renderer();
  if (!r || vertices.empty() || indices.empty() || (clipEmpty_ && !recording_)) return;
  const SdlTexture* t = nullptr;
  if (texture) {
    t = Own(texture);
    if (!t) {
      log::Error("render: texture of another backend");
      return;
    }
  }
  for (int i : indices) {
    if (i < 0 || static_cast<size_t>(i) >= vertices.size()) {
      log::Error("render: triangle index out of range");
      return;
    }
  }
  if (recording_) {
    Recording::Draw d;
    // This is a bare pointer, so the texture must stay alive until ReplayRecording has drawn it.
    d.texture = t;
    // The serial is compared along with the pointer, so the same texture with a different serial
    // counts as a changed draw.
    d.serial = t ? t->Serial() : 0;
    d.clipped = !clips_.empty();
    if (d.clipped) d.clip = clips_.back();
    // Offsets stay valid when the shared vectors grow, as pointers would not. Indices remain
    // relative to the draw's own vertices: with vertex0 = 4, index 2 means recorded_.vertices[6].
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

namespace {

// Floats are compared exactly. A NaN never equals itself, so a vertex that has one counts as
// changed and is redrawn.
bool SameVertex(const Vertex& a, const Vertex& b) {
  return a.pos.x == b.pos.x && a.pos.y == b.pos.y && a.color == b.color && a.uv.x == b.uv.x && a.uv.y == b.uv.y;
}

// Draw `i` of `a` and draw `j` of `b` put the same pixels on the same picture below them.
template <class R>
bool SameDraw(const R& a, std::size_t i, const R& b, std::size_t j) {
  // vertex0 and index0 are left out of the comparison, because they shift whenever an earlier draw
  // grows or shrinks. The equal counts tested here also keep the loops below within both draws.
  const auto &x = a.draws[i], &y = b.draws[j];
  if (x.texture != y.texture || x.serial != y.serial || x.clipped != y.clipped || (x.clipped && !(x.clip == y.clip)) ||
      x.vertices != y.vertices || x.indices != y.indices)
    return false;
  for (std::size_t k = 0; k < x.vertices; ++k)
    if (!SameVertex(a.vertices[x.vertex0 + k], b.vertices[y.vertex0 + k])) return false;
  return std::equal(a.indices.begin() + static_cast<std::ptrdiff_t>(x.index0),
                    a.indices.begin() + static_cast<std::ptrdiff_t>(x.index0 + x.indices),
                    b.indices.begin() + static_cast<std::ptrdiff_t>(y.index0));
}

// An empty rectangle must not take part, or its position would stretch the result. {2, 3, 4, 5}
// and {10, 1, 2, 2} give {2, 1, 10, 7}.
RectI Union(const RectI& a, const RectI& b) {
  if (a.Empty()) return b;
  if (b.Empty()) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

// Widened before multiplying, so that a large width times height does not overflow an int.
long long Area(const RectI& r) { return r.Empty() ? 0 : static_cast<long long>(r.w) * r.h; }

}  // namespace

// Draws are matched by position, so the same draws in another order count as different; with
// blending, order can change the picture.
bool RendererBackend::Recording::SameAs(const Recording& o) const {
  if (begun != o.begun || !(clear == o.clear) || draws.size() != o.draws.size() ||
      vertices.size() != o.vertices.size() || indices.size() != o.indices.size())
    return false;
  for (size_t i = 0; i < draws.size(); ++i)
    if (!SameDraw(*this, i, o, i)) return false;
  return true;
}

namespace {

// The pixels a set of points can touch: their bounding box with a pixel of margin on every
// side (rounding to whole pixels, the rasteriser's edges), within `limit`.
struct Box {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // Until the first Add the zeros above are no real corner, and a box without points yields an
  // empty rectangle.
  bool any = false;
  void Add(Vec2 p) {
    if (!any) {
      x0 = x1 = p.x;
      y0 = y1 = p.y;
      any = true;
      return;
    }
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  // For x from 10.4 to 20.2, lo gives 9 and hi gives 22, so the box is 13 wide and covers pixels 9
  // to 21.
  RectI Pixels(const RectI& limit) const {
    if (!any) return {};
    // An infinite or NaN corner has no valid conversion to int, so the whole limit is taken
    // instead. The clamps below serve the same end for huge finite values and keep the differences
    // within int.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return limit;
    const auto lo = [](float v) { return static_cast<int>(std::clamp(std::floor(v) - 1, -1e6f, 1e6f)); };
    const auto hi = [](float v) { return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e6f, 1e6f)); };
    return Intersect({lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)}, limit);
  }
};

}  // namespace

// Uses all the vertices of the draw, including any that no index refers to, so the box may be
// larger than what is painted but not smaller.
RectI RendererBackend::Recording::Bounds(const Draw& d, const RectI& target) const {
  Box box;
  for (std::size_t k = 0; k < d.vertices; ++k) box.Add(vertices[d.vertex0 + k].pos);
  return box.Pixels(d.clipped ? Intersect(d.clip, target) : target);
}

namespace {

// Where two draws of the same texture and clip differ, triangle by triangle (a batch of many
// shapes in which one moved): the boxes of the triangles that differ, in both.
template <class R, class D>
void AddChangedTriangles(const R& a, const D& x, const R& b, const D& y, const RectI& limit, std::vector<RectI>& out) {
  // The caller has already found texture, serial and clip equal, so only the corners are compared.
  const std::size_t na = x.indices / 3, nb = y.indices / 3;
  auto corner = [](const R& r, const D& d, std::size_t t, int k) -> const Vertex& {
    return r.vertices[d.vertex0 + static_cast<std::size_t>(r.indices[d.index0 + 3 * t + k])];
  };
  // Compares the corner vertices and not the index values, so triangles still match when vertices
  // inserted ahead of them have renumbered theirs.
  auto same = [&](std::size_t i, std::size_t j) {
    for (int k = 0; k < 3; ++k)
      if (!SameVertex(corner(a, x, i, k), corner(b, y, j, k))) return false;
    return true;
  };
  auto add = [&](Box& box, const R& r, const D& d, std::size_t t) {
    for (int k = 0; k < 3; ++k) box.Add(corner(r, d, t, k).pos);
  };
  auto flush = [&](Box& box) {
    const RectI px = box.Pixels(limit);
    if (!px.Empty()) out.push_back(px);
    box = {};
  };
  // Neighbouring triangles that differ share one box, which ends at the next equal triangle. Both
  // the old and the new corners go in: the old place must be repainted without the shape, the new
  // one with it.
  Box run;
  if (na == nb) {
    for (std::size_t t = 0; t < na; ++t) {
      if (same(t, t)) {
        if (run.any) flush(run);
        continue;
      }
      add(run, a, x, t);
      add(run, b, y, t);
    }
    if (run.any) flush(run);
    return;
  }
  // With 10 triangles before and 12 now, two of them inserted after the fourth, head is 4 and tail
  // is 6: nothing is added from a, and triangles 4 and 5 from b.
  std::size_t head = 0, tail = 0;
  while (head < na && head < nb && same(head, head)) ++head;
  while (tail < na - head && tail < nb - head && same(na - 1 - tail, nb - 1 - tail)) ++tail;
  for (std::size_t t = head; t < na - tail; ++t) add(run, a, x, t);
  flush(run);
  for (std::size_t t = head; t < nb - tail; ++t) add(run, b, y, t);
  flush(run);
}

}  // namespace

// When all comes back true the list is empty and the whole target must be drawn; an empty list
// with all false means that nothing needs drawing. Without an earlier frame, or with another clear
// colour, nothing can be kept.
std::vector<RectI> RendererBackend::ChangedRegions(const Recording& before, const Recording& now, const RectI& target,
                                                   bool& all) {
  all = false;
  std::vector<RectI> out;
  if (!before.begun || !(before.clear == now.clear)) {
    all = true;
    return out;
  }
  auto add = [&](const Recording& r, std::size_t i) {
    const RectI b = r.Bounds(r.draws[i], target);
    if (!b.Empty()) out.push_back(b);
  };
  const std::size_t nb = before.draws.size(), nn = now.draws.size();
  if (nb == nn) {
    for (std::size_t i = 0; i < nn; ++i) {
      if (SameDraw(before, i, now, i)) continue;
      const Recording::Draw &x = before.draws[i], &y = now.draws[i];
      // In the same state, only the triangles that differ are repainted. Otherwise the whole draw
      // may look different, so its old and new bounds are both added.
      if (x.texture == y.texture && x.serial == y.serial && x.clipped == y.clipped && (!x.clipped || x.clip == y.clip)) {
        AddChangedTriangles(before, x, now, y, x.clipped ? Intersect(x.clip, target) : target, out);
      } else {
        add(before, i);
        add(now, i);
      }
    }
  } else {
    // Draws came or went: what is the same at both ends stays, the middle of each is redrawn.
    std::size_t head = 0, tail = 0;
    while (head < nb && head < nn && SameDraw(before, head, now, head)) ++head;
    while (tail < nb - head && tail < nn - head && SameDraw(before, nb - 1 - tail, now, nn - 1 - tail)) ++tail;
    // If one draw was inserted as number 2 among five, head is 2 and tail is 3: this loop adds
    // nothing, and the next adds the bounds of the new draw.
    for (std::size_t i = head; i < nb - tail; ++i) add(before, i);
    for (std::size_t i = head; i < nn - tail; ++i) add(now, i);
  }
  // Regions that overlap or touch become one; then the pair that grows least when joined is
  // joined until few enough are left.
  for (bool joined = true; joined;) {
    // The search starts over after each join, because the larger box may now touch a region
    // already passed over. Each join removes one region, so it ends.
    joined = false;
    for (std::size_t i = 0; i < out.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        const RectI& a = out[i];
        const RectI& b = out[j];
        // The comparisons include equality, so {0, 0, 10, 10} and {10, 0, 5, 10}, which share an
        // edge, become {0, 0, 15, 10}.
        if (a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h) {
          out[i] = Union(a, b);
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
          break;
        }
      }
  }
  while (out.size() > static_cast<std::size_t>(kMaxRegions)) {
    std::size_t bi = 0, bj = 1;
    long long best = -1;
    for (std::size_t i = 0; i < out.size(); ++i)
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        // For regions that lie apart, this is the number of extra pixels the joined box repaints:
        // {0, 0, 10, 10} and {20, 0, 10, 10} join to 300 pixels, 100 more than their sum.
        const long long grow = Area(Union(out[i], out[j])) - Area(out[i]) - Area(out[j]);
        if (best < 0 || grow < best) best = grow, bi = i, bj = j;
      }
    out[bi] = Union(out[bi], out[bj]);
    // bj is larger than bi, so erasing it does not move the joined region.
    out.erase(out.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  long long area = 0;
  for (const RectI& r : out) area += Area(r);
  // Most of the picture: one pass over all of it costs less than the regions one by one.
  if (area * 2 > Area(target)) {
    all = true;
    out.clear();
  }
  return out;
}

void RendererBackend::BeginRecording() {
  recording_ = true;
  recorded_.Clear();
}

// True when the recording differs from the picture last replayed. recorded_ is left intact, so
// ReplayRecording can still follow.
bool RendererBackend::EndRecording() {
  recording_ = false;
  return !recorded_.SameAs(shown_);
}

// Clears and redraws either the region or, with null, the whole target. As the region is cleared
// first, painting over pixels that were already drawn does not blend them twice.
void RendererBackend::Replay(const Recording& rec, const RectI* region) {
  SDL_Renderer* r = Renderer();
  clips_.clear();
  if (region) clips_.push_back(*region);
  ApplyClip(region);
  Clear(rec.clear, region);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  const RectI target = surface_ ? RectI{0, 0, targetSize_.width, targetSize_.height}
                                : RectI{0, 0, OutputSize().width, OutputSize().height};
  bool haveClip = region != nullptr;
  RectI inForce = region ? *region : RectI{};
  for (const Recording::Draw& d : rec.draws) {
    // A draw whose bounds miss the region cannot change it, so its triangles are not walked at
    // all.
    if (region && Intersect(rec.Bounds(d, target), *region).Empty()) continue;
    // The draw's own clip, within the region being redrawn.
    bool clip = d.clipped || region;
    // A clip of {0, 0, 50, 50} within the region {40, 40, 20, 20} leaves {40, 40, 10, 10}.
    RectI want = d.clipped ? (region ? Intersect(d.clip, *region) : d.clip) : (region ? *region : RectI{});
    if (clip != haveClip || (clip && !(want == inForce))) {
      // clips_ and SDL's clip have to agree: DrawOwn takes its clip from clips_ through
      // TargetClip, while SDL uses what ApplyClip set.
      clips_.clear();
      if (clip) clips_.push_back(want);
      ApplyClip(clip ? &clips_.back() : nullptr);
      haveClip = clip;
      inForce = want;
    }
    // For an empty clip ApplyClip switches SDL's clipping off, so drawing now would not be held
    // back by any clip.
    if (clipEmpty_) continue;
    DrawChecked(d.texture, std::span(rec.vertices).subspan(d.vertex0, d.vertices),
                std::span(rec.indices).subspan(d.index0, d.indices));
  }
  if (!clips_.empty()) {
    clips_.clear();
    ApplyClip(nullptr);
  }
}

void RendererBackend::ReplayRecording() {
  // ApplyClip does nothing while recording_ is set, so the recording must end before Replay sets
  // its clips.
  if (recording_) EndRecording();
  drawn_.clear();
  // Without a BeginFrame in the recording nothing is drawn, shown_ is kept, and drawn_ stays
  // empty.
  if (!recorded_.begun) return;
  const RectI target = surface_ ? RectI{0, 0, targetSize_.width, targetSize_.height}
                                : RectI{0, 0, OutputSize().width, OutputSize().height};
  bool all = true;
  std::vector<RectI> regions;
  // Only a software target keeps the last frame's pixels for certain (a GPU's back buffer
  // need not); there, what did not change is not drawn again.
  if (surface_) regions = ChangedRegions(shown_, recorded_, target, all);
  if (all) {
    Replay(recorded_, nullptr);
    drawn_.push_back(target);
  } else {
    for (const RectI& region : regions) Replay(recorded_, &region);
    drawn_ = std::move(regions);
  }
  // The recording just drawn becomes the one that the next frame is compared with.
  std::swap(shown_, recorded_);
  recorded_.Clear();
}

// Expects indices already checked by DrawGeometry. DrawOwn walks in steps of three, so a list that
// is not made of whole triangles goes to SDL.
void RendererBackend::DrawChecked(const SdlTexture* texture, std::span<const Vertex> vertices,
                                  std::span<const int> indices) {
  if (surface_ && ownQuads_ && indices.size() % 3 == 0) {
    DrawOwn(texture, vertices, indices);
    return;
  }
  ToSdl(vertices, scratch_);
  RenderSdl(texture, scratch_, indices);
}

// Pixels written straight into frame_ bypass SDL's clipping, so the clip handed to DrawQuad and
// DrawTriangle must itself lie inside the target.
RectI RendererBackend::TargetClip() const {
  const RectI all{0, 0, targetSize_.width, targetSize_.height};
  return clips_.empty() ? all : Intersect(all, clips_.back());
}

void RendererBackend::DrawOwn(const SdlTexture* texture, std::span<const Vertex> vertices,
                              std::span<const int> indices) {
  ToSdl(vertices, scratch_);
  const std::vector<SDL_Vertex>& sdl = scratch_;
  QuadTexture tex;  // without a copy of its texels a texture is left to SDL
  // A texture without texels still passes &tex below, with null texels in it; a null pointer would
  // make FindQuad treat the mesh as plain colour.
  if (texture && texture->Texels()) tex = {texture->Texels(), texture->Width(), texture->Height()};
  const Target target{frame_.data(), targetSize_.width, targetSize_.height, TargetClip()};
  // Triangles SDL has not drawn yet start at `pending`; each pair that makes a quad we can
  // draw ourselves first lets SDL draw what came before it, keeping the order.
  size_t pending = 0, i = 0;
  // Take two small triangles followed by a quad, 12 indices in all: i moves from 0 to 3 to 6,
  // where the quad is found. SDL draws indices 0 to 5, the quad is written, and i and pending both
  // become 12.
  while (i + 6 <= indices.size()) {
    Quad q;
    if (FindQuad(sdl, indices.subspan(i, 6), texture ? &tex : nullptr, q)) {
      if (i > pending) {
        RenderSdl(texture, sdl, indices.subspan(pending, i - pending));
        // Drawn by now unless something turned SDL's batching on; then this draws it.
        SDL_RenderFlush(Renderer());
      }
      DrawQuad(target, q, texture ? &tex : nullptr);
      i += 6;
      pending = i;
    } else if (!texture && OwnTriangle(sdl[indices[i]], sdl[indices[i + 1]], sdl[indices[i + 2]])) {
      if (i > pending) {
        RenderSdl(texture, sdl, indices.subspan(pending, i - pending));
        // Triangles still queued in SDL would otherwise be painted over the one written next.
        SDL_RenderFlush(Renderer());
      }
      DrawTriangle(target, sdl[indices[i]], sdl[indices[i + 1]], sdl[indices[i + 2]]);
      i += 3;
      pending = i;
    } else {
      // Moves on by one triangle and not two, since a quad may begin with the second triangle of
      // the six just tried.
      i += 3;
    }
  }
  // A last lone triangle (fewer than six indices left) may be ours too.
  if (!texture && pending + 3 == indices.size() &&
      OwnTriangle(sdl[indices[pending]], sdl[indices[pending + 1]], sdl[indices[pending + 2]])) {
    // pending is this triangle's own first index, so nothing before it is still waiting for SDL.
    DrawTriangle(target, sdl[indices[pending]], sdl[indices[pending + 1]], sdl[indices[pending + 2]]);
    return;
  }
  RenderSdl(texture, sdl, indices.subspan(pending));
}

// Snapping rounds halves away from zero: 10.4 becomes 10, 10.5 becomes 11 and -0.5 becomes -1.
// Callers here pass scratch_, whose contents last until the next call.
void RendererBackend::ToSdl(std::span<const Vertex> vertices, std::vector<SDL_Vertex>& out) const {
  out.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const Vertex& v = vertices[i];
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
  SDL_Texture* raw = texture ? texture->Ensure() : nullptr;
  // Passing SDL a null texture would draw the triangles in plain colour, so the draw is skipped.
  if (texture && !raw) return;
  if (SDL_RenderGeometry(r, raw, vertices.data(),
                         static_cast<int>(vertices.size()), indices.data(),
                         static_cast<int>(indices.size())) != 0)
    log::Error(std::string("render: drawing failed: ") + SDL_GetError());
}

void RendererBackend::ApplyClip(const RectI* rect) {
  SDL_Renderer* r = Renderer();
  if (!r || recording_) return;  // a recording keeps the clip with each draw
  // SDL's clip is lifted for an empty rectangle too; it is this flag that makes DrawGeometry and
  // Replay drop their draws.
  clipEmpty_ = rect && rect->Empty();
  if (!rect || clipEmpty_) {
    SDL_RenderSetClipRect(r, nullptr);
    return;
  }
  const SDL_Rect sr{rect->x, rect->y, rect->w, rect->h};
  SDL_RenderSetClipRect(r, &sr);
}

// The rows come back as bytes in R, G, B, A order, tightly packed. Without a renderer, with an
// empty output or after a failed read, the result is an empty Pixels.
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
  ApplyClip(clips_.empty() ? nullptr : &clips_.back());
  return out;
}

}  // namespace eng::render::detail
