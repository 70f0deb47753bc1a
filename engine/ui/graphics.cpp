/*
 * Turns interface elements into triangles: a Draw method takes the element's geometry, places it
 * in screen pixels and hands it to a DrawContext. Untextured triangles gather in ctx.plain across
 * elements and go out in one call, while a textured mesh flushes that batch first, so things are
 * painted in the order they were drawn. Shapes are mostly built with y down and then mapped
 * through a flipped transform. Sprite keeps its textures between frames for as long as Ui::epoch()
 * stays the same, and Text keeps the result of its size search until one of its inputs changes.
 */
#include "engine/ui/graphics.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/rtl.h"
#include "engine/ui/fast_shapes.h"
#include "engine/ui/shape_cache.h"
#include "engine/ui/ui.h"

namespace eng::ui {

// Only the opacity takes alphaFactor; the colour channels pass unchanged, so the result is not
// premultiplied.
render::Color ToRender(Color c, float alphaFactor) {
  return render::Color::FromFloat(c.r, c.g, c.b, c.a * alphaFactor);
}

Color FromRender(render::Color c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

namespace {

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Local space of an element (y up) to screen, for shapes built with y down.
render::Affine FlipY(const render::Affine& toScreen) {
  // A point built at (x, -y) lands where toScreen puts (x, y), so Down() and this must be used
  // together.
  return toScreen * render::Affine::Scale(1, -1);
}

float PixelScale(const render::Affine& m) {
  // The square root of the area factor: scales of 2 and 8 give 4. Callers pass both flipped and
  // unflipped transforms, whose determinants have opposite signs, hence the absolute value.
  return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

// A rectangle of the element (y up) as a rectangle of the y-down building space.
render::RectF Down(const Rect& r) { return {r.x, -(r.y + r.height), r.width, r.height}; }

// Segments per quarter circle for a radius given in local units: about one per 3 pixels of
// arc on the screen (tessellating by the local radius would over-draw on small screens).
int Segments(float radius, float scale) {
  float px = radius * scale;
  // A radius of 20 at scale 1 has a quarter arc of about 31.4 pixels, which gives 11 segments. The
  // limits keep tiny corners from collapsing to one edge and huge ones from growing without bound.
  return std::clamp(static_cast<int>(std::ceil(px * kPi / 2.f / 3.f)), 2, 64);
}

bool AxisAligned(const render::Affine& m) {
  // Mirrored elements fail this too, so code behind the test may take m.a and m.d as positive
  // widths and heights per unit.
  return std::fabs(m.b) < 1e-4f && std::fabs(m.c) < 1e-4f && m.a > 0 && m.d > 0;
}

}  // namespace

// ---- DrawContext ----

void DrawContext::Flush() {
  // Without a backend the batch is dropped rather than kept, otherwise it would grow from frame to
  // frame.
  if (plain.Empty() || !backend) {
    plain.Clear();
    return;
  }
  backend->Draw(plain);
  triangles += plain.indices.size() / 3;
  plain.Clear();
  ++drawCalls;
}

void DrawContext::DrawTextured(render::Mesh& mesh) {
  // The waiting plain triangles belong to elements drawn earlier and must reach the backend first,
  // or this mesh would end up underneath them. This happens even when the mesh itself turns out to
  // be empty.
  Flush();
  if (!backend || mesh.Empty()) return;
  backend->Draw(mesh);
  triangles += mesh.indices.size() / 3;
  ++drawCalls;
}

// ---- Sprite ----

std::shared_ptr<Sprite> Sprite::FromPixels(Pixels pixels, render::RectF crop) {
  auto s = std::make_shared<Sprite>();
  s->pixels = std::make_shared<const Pixels>(std::move(pixels));
  s->crop = crop;
  return s;
}

float Sprite::width() const {
  if (crop.w > 0) return crop.w;
  return pixels ? static_cast<float>(pixels->width) : 0.f;
}

float Sprite::height() const {
  if (crop.h > 0) return crop.h;
  return pixels ? static_cast<float>(pixels->height) : 0.f;
}

const render::Texture* Sprite::Texture(render::Backend& backend) const {
  if (!pixels || pixels->Empty()) return nullptr;
  // A texture made under another epoch is replaced, not returned. The value of smooth is read only
  // here, so changing it later has no effect until the texture is made again.
  if (!texture_ || epoch_ != Ui::epoch()) {
    texture_ = backend.CreateTexture(*pixels, smooth);
    epoch_ = Ui::epoch();
    ++texturesMade_;
  }
  return texture_.get();
}

// Returns a copy of the crop at exactly w by h pixels, or nullptr to tell the caller to draw from
// the full-size texture for now. Just one scaled copy is held at a time.
const render::Texture* Sprite::ScaledTexture(render::Backend& backend, render::RectF crop, int w,
                                             int h) const {
  if (!pixels || pixels->Empty() || w <= 0 || h <= 0) return nullptr;
  const bool alive = scaled_ && scaledEpoch_ == Ui::epoch();
  // The crop compared here is the parameter, already trimmed for fill and aspect, and not the
  // sprite's member of the same name.
  auto same = [&](const Scaled& k) { return k.crop == crop && k.w == w && k.h == h; };
  if (alive && same(scaledKey_)) return scaled_.get();
  // A new size must be asked for twice running before a copy is made. A picture growing through
  // 100, 101 and 102 pixels therefore gets nullptr at each step, and gets its copy once the size
  // holds still.
  const bool repeated = same(wanted_);
  wanted_ = {crop, w, h};
  // When this epoch has neither a scaled nor a full-size texture, waiting would only force the
  // full-size one to be made, so the copy is made on the first request.
  const bool first = !alive && !(texture_ && epoch_ == Ui::epoch());
  if (!first && !repeated) return nullptr;
  render::TexturePtr made = backend.CreateTexture(ScalePixels(*pixels, crop, w, h), smooth);
  // On failure the previous copy and its key are left as they were.
  if (!made) return nullptr;
  ++texturesMade_;
  scaled_ = std::move(made);
  scaledKey_ = {crop, w, h};
  scaledEpoch_ = Ui::epoch();
  // The full-size texture is made again only if something draws the picture that way.
  texture_.reset();
  return scaled_.get();
}

namespace {

// For each output pixel along one axis: the source pixels it takes and their weights.
struct Taps {
  // Output pixel o owns the entries from first[o] up to first[o] + count[o] in index and weight;
  // its weights add up to 1.
  std::vector<int> first, count;
  std::vector<int> index;
  std::vector<float> weight;
};

Taps MakeTaps(float start, float length, int outSize, int sourceSize) {
  Taps t;
  t.first.resize(static_cast<size_t>(outSize));
  t.count.resize(static_cast<size_t>(outSize));
  // Source pixels per output pixel; above 1 the picture shrinks along this axis.
  const float step = length / static_cast<float>(outSize);
  const int last = sourceSize - 1;
  for (int o = 0; o < outSize; ++o) {
    t.first[static_cast<size_t>(o)] = static_cast<int>(t.index.size());
    if (step > 1.f) {
      // Shrinking: every source pixel the output pixel covers, by how much it covers it.
      const float a = start + o * step, b = a + step;
      float total = 0;
      for (int i = static_cast<int>(std::floor(a)); i < static_cast<int>(std::ceil(b)); ++i) {
        // With 5 source pixels going to 2, the first output pixel covers 0 to 2.5: pixels 0, 1 and
        // 2 are covered by 1, 1 and 0.5, which become weights 0.4, 0.4 and 0.2.
        const float cover = std::min(b, i + 1.f) - std::max(a, static_cast<float>(i));
        if (cover <= 0) continue;
        // A crop reaching past the picture repeats the edge pixel instead of reading outside the
        // row.
        t.index.push_back(std::clamp(i, 0, last));
        t.weight.push_back(cover);
        total += cover;
      }
      // Only the entries just added for this output pixel are normalised; earlier ones are already
      // done.
      for (size_t k = static_cast<size_t>(t.first[static_cast<size_t>(o)]); k < t.weight.size(); ++k)
        t.weight[k] /= total;
    } else {
      // Growing: the two nearest source pixels, sampled at the output pixel's centre.
      const float c = std::clamp(start + (o + 0.5f) * step - 0.5f, start, start + length - 1.f);
      // Going from 2 pixels to 4, output pixel 1 samples at 0.25 and takes 0.75 of pixel 0 and
      // 0.25 of pixel 1. The sample point was held inside the crop, so with a crop on whole pixels
      // its neighbours in an atlas do not bleed in.
      const int i0 = std::clamp(static_cast<int>(std::floor(c)), 0, last);
      const int i1 = std::min(i0 + 1, last);
      const float f = std::clamp(c - static_cast<float>(i0), 0.f, 1.f);
      t.index.push_back(i0);
      t.weight.push_back(1 - f);
      t.index.push_back(i1);
      t.weight.push_back(f);
    }
    t.count[static_cast<size_t>(o)] = static_cast<int>(t.index.size()) - t.first[static_cast<size_t>(o)];
  }
  return t;
}

}  // namespace

// Scales in two passes, each needed source row across and then the rows down, which costs far less
// than weighing a full block of pixels per output pixel. A size below 1 becomes 1, and a crop
// without area means the whole picture.
Pixels ScalePixels(const Pixels& src, render::RectF crop, int w, int h) {
  w = std::max(1, w);
  h = std::max(1, h);
  Pixels out = Pixels::Make(w, h);
  if (src.Empty()) return out;
  if (crop.w <= 0 || crop.h <= 0) crop = {0, 0, static_cast<float>(src.width), static_cast<float>(src.height)};
  const Taps tx = MakeTaps(crop.x, crop.w, w, src.width);
  const Taps ty = MakeTaps(crop.y, crop.h, h, src.height);
  // Each source row the output needs is scaled across first (premultiplied floats), kept only
  // while output rows still take it: the rows an output row takes only move down, so a few
  // rows are held at a time rather than a copy of the whole picture.
  std::deque<std::pair<int, std::vector<float>>> window;
  // Returns the scaled row sy, making it if the window does not hold it. The pointer stays good
  // until that row is popped, since adding to the end of a deque does not move its other elements.
  auto across = [&](int sy) -> const float* {
    for (auto& [row, v] : window)
      if (row == sy) return v.data();
    std::vector<float> v(static_cast<size_t>(w) * 4);
    const std::uint8_t* line = src.At(0, sy);
    float* o = v.data();
    for (int x = 0; x < w; ++x, o += 4) {
      float r = 0, g = 0, b = 0, a = 0;
      const int f = tx.first[static_cast<size_t>(x)], n = tx.count[static_cast<size_t>(x)];
      for (int k = f; k < f + n; ++k) {
        const std::uint8_t* p = line + static_cast<size_t>(tx.index[static_cast<size_t>(k)]) * 4;
        // Colour is weighted by opacity as well as by cover, so the hidden colour of transparent
        // pixels does not leave a fringe along the edges.
        const float wa = tx.weight[static_cast<size_t>(k)] * p[3];
        r += wa * p[0];
        g += wa * p[1];
        b += wa * p[2];
        a += wa;
      }
      o[0] = r, o[1] = g, o[2] = b, o[3] = a;
    }
    window.emplace_back(sy, std::move(v));
    return window.back().second.data();
  };
  std::vector<const float*> rows;
  for (int y = 0; y < h; ++y) {
    std::uint8_t* line = out.At(0, y);
    const int f = ty.first[static_cast<size_t>(y)], n = ty.count[static_cast<size_t>(y)];
    // Starts above every valid row index, so the first tap always lowers it. Rows must be popped
    // before the pointers below are collected, never between collecting and using them.
    int lowest = src.height;
    for (int k = f; k < f + n; ++k) lowest = std::min(lowest, ty.index[static_cast<size_t>(k)]);
    while (!window.empty() && window.front().first < lowest) window.pop_front();
    rows.clear();
    for (int k = f; k < f + n; ++k) rows.push_back(across(ty.index[static_cast<size_t>(k)]));
    for (int x = 0; x < w; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int k = 0; k < n; ++k) {
        const float* p = rows[static_cast<size_t>(k)] + static_cast<size_t>(x) * 4;
        const float wt = ty.weight[static_cast<size_t>(f + k)];
        r += wt * p[0];
        g += wt * p[1];
        b += wt * p[2];
        a += wt * p[3];
      }
      std::uint8_t* q = line + static_cast<size_t>(x) * 4;
      // Nothing visible contributed, and dividing by a would be a division by zero.
      if (a <= 0) {
        q[0] = q[1] = q[2] = q[3] = 0;
        continue;
      }
      // Undoes the premultiplying. An opaque red pixel averaged with a transparent black one has r
      // / a = 255 and a = 127.5, so it stays full red at opacity 128 instead of turning dark.
      q[0] = static_cast<std::uint8_t>(std::clamp(std::lround(r / a), 0l, 255l));
      q[1] = static_cast<std::uint8_t>(std::clamp(std::lround(g / a), 0l, 255l));
      q[2] = static_cast<std::uint8_t>(std::clamp(std::lround(b / a), 0l, 255l));
      q[3] = static_cast<std::uint8_t>(std::clamp(std::lround(a), 0l, 255l));
    }
  }
  return out;
}

// ---- Graphic ----

RectTransform* Graphic::rectTransform() const { return RectOf(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::HitTest(Vec2 local) const { return rectTransform()->rect().Contains(local); }

// The state tint is multiplied in at draw time, so the colour set on the element is never
// overwritten. The factor passed in by Draw is the context's opacity.
Color Graphic::EffectiveColor(float alphaFactor) const {
  Color c = Mul(color, stateTint_);
  c.a *= alphaFactor;
  return c;
}

// ---- Image ----

bool Image::HitTest(Vec2 local) const {
  Rect r = rectTransform()->rect();
  // A box without area goes to the plain rectangle test, which avoids dividing by zero below.
  if (shape != ImageShape::Circle || r.width <= 0 || r.height <= 0) return r.Contains(local);
  Vec2 c = r.center();
  // Scaled so that the inscribed ellipse becomes the unit circle. In a 100 by 100 box a point 40
  // right and 40 up of the centre gives 0.64 + 0.64 = 1.28 and misses.
  float dx = (local.x - c.x) / (r.width / 2), dy = (local.y - c.y) / (r.height / 2);
  return dx * dx + dy * dy <= 1.f;
}

// A sprite takes over completely: shape, gradient and outline are then ignored. Otherwise the
// shape goes the first way that suits it: a cached texture on one quad, slabs in screen pixels, or
// general geometry that is transformed at the end.
void Image::Draw(DrawContext& ctx, const render::Affine& toScreen) {
  Rect r = rectTransform()->rect();
  float fill = Clamp01(fillAmount);
  if (r.width <= 0 || r.height <= 0 || fill <= 0) return;
  Color c = EffectiveColor(ctx.alpha);
  if (c.a <= 0) return;
  render::Affine m = FlipY(toScreen);
  float scale = PixelScale(m);
  // The width of one screen pixel in local units: at scale 2 the soft edge is 0.5 units wide.
  float feather = scale > 0 ? 1.f / scale : 1.f;

  if (sprite) {
    if (!ctx.backend || !sprite->pixels || sprite->pixels->Empty()) return;
    render::RectF crop = sprite->crop;
    if (crop.w <= 0 || crop.h <= 0)
      crop = {0, 0, static_cast<float>(sprite->pixels->width), static_cast<float>(sprite->pixels->height)};
    render::RectF dst = Down(r);
    float sa = crop.w / crop.h, da = dst.w / dst.h;
    // Fit shrinks the destination: a 200 by 100 picture in a 100 by 100 box is drawn 50 high and
    // moved 25 down.
    if (aspect == AspectMode::Fit) {
      if (sa > da) {
        float h = dst.w / sa;
        dst.y += (dst.h - h) / 2;
        dst.h = h;
      } else {
        float w = dst.h * sa;
        dst.x += (dst.w - w) / 2;
        dst.w = w;
      }
    } else if (aspect == AspectMode::Cover) {
      // Cover trims the source instead: the same picture keeps its full height and loses 50 pixels
      // on each side.
      if (sa > da) {
        float w = crop.h * da;
        crop.x += (crop.w - w) / 2;
        crop.w = w;
      } else {
        float h = crop.w / da;
        crop.y += (crop.h - h) / 2;
        crop.h = h;
      }
    }
    // Destination and source are cut by the same share, so a partial fill uncovers the picture
    // from the left instead of squeezing it.
    dst.w *= fill;
    crop.w *= fill;
    if (AxisAligned(m) && Ui::options().drawCaches) {
      // Drawn scaled and not turned: from a copy at the size it shows, on whole pixels.
      const render::Vec2 p0 = m.Apply({dst.x, dst.y}), p1 = m.Apply({dst.x + dst.w, dst.y + dst.h});
      const float x0 = std::round(p0.x), y0 = std::round(p0.y);
      // The size comes from the rounded edges, not from rounding the size: 10.4 to 20.6 becomes 10
      // to 21, 11 pixels wide. Elements that share an edge thus still meet without a gap.
      const int iw = static_cast<int>(std::round(p1.x) - x0), ih = static_cast<int>(std::round(p1.y) - y0);
      const bool oneToOne = std::fabs(iw - crop.w) < 0.5f && std::fabs(ih - crop.h) < 0.5f;
      if (iw > 0 && ih > 0 && !oneToOne) {
        // With nullptr the code falls through to the full-size texture below, so the picture is
        // still shown while its size is changing.
        if (const render::Texture* scaled = sprite->ScaledTexture(*ctx.backend, crop, iw, ih)) {
          render::Mesh quad;
          quad.texture = scaled;
          render::AddTexturedQuad(quad, {x0, y0, static_cast<float>(iw), static_cast<float>(ih)},
                                  {0, 0, 1, 1}, ToRender(c));
          ctx.DrawTextured(quad);
          return;
        }
      }
    }
    const render::Texture* tex = sprite->Texture(*ctx.backend);
    if (!tex) return;
    render::Mesh mesh;
    mesh.texture = tex;
    render::AddTexturedQuad(mesh, dst, render::UvRect(crop, tex->Width(), tex->Height()),
                            ToRender(c));
    mesh.Transform(m);
    ctx.DrawTextured(mesh);
    return;
  }

  render::RectF d = Down(r);
  d.w *= fill;
  // The batch already holds other elements' vertices in screen pixels; the Transform at the end
  // must start here or it would move those too.
  std::size_t first = ctx.plain.vertices.size();
  render::Color rc = ToRender(c);
  render::Color rc2 = ToRender(Mul(gradientColor, stateTint_), ctx.alpha);
  float canvasScale = Screen::scaleFactor();
  // Needs the element to be at the canvas's own scale. One scaled by an animation goes to the
  // slabs below, so it does not ask for a mask of a new size at each step.
  if (shape != ImageShape::Rect && outline <= 0 && AxisAligned(m) && ctx.backend &&
      std::fabs(m.a - canvasScale) < 1e-3f && std::fabs(m.d - canvasScale) < 1e-3f) {
    // At its own size: a cached mask on whole pixels, one quad.
    render::Vec2 p0 = m.Apply({d.x, d.y});
    float w = d.w * m.a, h = d.h * m.d;
    float radius = cornerRadius * m.a;
    if (shape == ImageShape::Circle) {
      // A circle takes the shorter side and is centred: in a 120 by 80 box it is 80 across and
      // starts 20 further right.
      float side = std::min(w, h);
      p0 = {p0.x + (w - side) / 2, p0.y + (h - side) / 2};
      w = h = side;
      radius = side / 2;
    }
    float x0 = std::round(p0.x), y0 = std::round(p0.y);
    int iw = static_cast<int>(std::round(p0.x + w) - x0), ih = static_cast<int>(std::round(p0.y + h) - y0);
    if (gradient && !(rc == rc2) && Ui::options().drawCaches) {
      // The gradient baked into the shape; only the canvas groups' opacity tints it.
      const render::Texture* baked = detail::GradientShape(
          *ctx.backend, iw, ih, radius, ToRender(EffectiveColor(1)), ToRender(Mul(gradientColor, stateTint_)),
          gradientDirection != render::GradientDirection::Horizontal);
      // The colours baked in leave out ctx.alpha, so they stay the same while a canvas group
      // fades; the white tint brings the opacity in. Without a baked texture the mask below is
      // tinted at its corners instead.
      if (baked) {
        render::Mesh quad;
        quad.texture = baked;
        render::AddTexturedQuad(quad, {x0, y0, static_cast<float>(iw), static_cast<float>(ih)}, {0, 0, 1, 1},
                                render::Color::White().WithAlpha(static_cast<std::uint8_t>(
                                    std::lround(std::clamp(ctx.alpha, 0.f, 1.f) * 255))));
        ctx.DrawTextured(quad);
        return;
      }
    }
    const render::Texture* mask = detail::ShapeMask(*ctx.backend, iw, ih, radius);
    if (!mask) return;
    render::Mesh quad;
    quad.texture = mask;
    // The gradient over a mask comes from the corner colours alone. Vertical uses the top and
    // bottom pair, horizontal the left and right pair; a flat fill has the same colour in all
    // four.
    render::Color top = rc, bottom = gradient ? rc2 : rc, left = rc, right = rc;
    if (gradient && gradientDirection == render::GradientDirection::Horizontal) {
      top = bottom = rc;
      left = rc;
      right = rc2;
    }
    bool vertical = !(gradient && gradientDirection == render::GradientDirection::Horizontal);
    float fx = static_cast<float>(iw), fy = static_cast<float>(ih);
    quad.vertices = {{{x0, y0}, vertical ? top : left, {0, 0}},
                     {{x0 + fx, y0}, vertical ? top : right, {1, 0}},
                     {{x0 + fx, y0 + fy}, vertical ? bottom : right, {1, 1}},
                     {{x0, y0 + fy}, vertical ? bottom : left, {0, 1}}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    ctx.DrawTextured(quad);
    return;
  }
  if (shape != ImageShape::Rect && outline <= 0 && AxisAligned(m)) {
    // Not rotated: tessellate in screen pixels, in slabs (cheap for a software rasteriser).
    render::Vec2 p0 = m.Apply({d.x, d.y});
    // Width and height can be scaled directly because AxisAligned has ruled out rotation and
    // mirroring.
    render::RectF px{p0.x, p0.y, d.w * m.a, d.h * m.d};
    detail::Fill f{rc, gradient ? rc2 : rc, gradientDirection, px};
    if (shape == ImageShape::RoundedRect)
      detail::SlabRoundedRect(ctx.plain, px, cornerRadius * std::min(m.a, m.d), f);
    else
      detail::SlabCircle(ctx.plain, {px.x + px.w / 2, px.y + px.h / 2}, std::min(px.w, px.h) / 2, f);
    // These vertices are already in screen pixels, so this must return before the Transform at the
    // end of the method.
    return;
  }
  switch (shape) {
    case ImageShape::Rect:
      if (gradient && !AxisAligned(m)) {
        // Turned: one quad with its colours at the corners (bands, which an upright rectangle
        // draws fastest as, would each be a long thin triangle pair to rasterise).
        const bool vertical = gradientDirection == render::GradientDirection::Vertical;
        // Indices count from the start of the shared batch, so they are offset by the vertices
        // already in it.
        const auto base = static_cast<int>(ctx.plain.vertices.size());
        ctx.plain.vertices.push_back({{d.x, d.y}, rc, {}});
        ctx.plain.vertices.push_back({{d.x + d.w, d.y}, vertical ? rc : rc2, {}});
        ctx.plain.vertices.push_back({{d.x + d.w, d.y + d.h}, rc2, {}});
        ctx.plain.vertices.push_back({{d.x, d.y + d.h}, vertical ? rc2 : rc, {}});
        for (int k : {0, 1, 2, 0, 2, 3}) ctx.plain.indices.push_back(base + k);
      } else if (gradient)
        render::AddGradientRect(ctx.plain, d, rc, rc2, gradientDirection);
      else
        render::AddRect(ctx.plain, d, rc);
      break;
    case ImageShape::RoundedRect: {
      // Corners may not be wider than half the shorter side or they would overlap: a radius of 20
      // in a 100 by 30 box becomes 15.
      float radius = std::min(cornerRadius, std::min(d.w, d.h) / 2);
      int segs = Segments(radius, scale);
      // An outline wins over a gradient and is drawn in the main colour only.
      if (outline > 0)
        render::AddRoundedRectOutline(ctx.plain, d, radius, outline, rc, feather, segs);
      else if (gradient)
        render::AddRoundedRect(ctx.plain, d, radius, rc, rc2, feather, segs);
      else
        render::AddRoundedRect(ctx.plain, d, radius, rc, feather, segs);
      break;
    }
    case ImageShape::Circle: {
      float radius = std::min(d.w, d.h) / 2;
      render::Vec2 center{d.x + d.w / 2, d.y + d.h / 2};
      int segs = Segments(radius, scale);
      if (outline > 0)
        render::AddRing(ctx.plain, center, radius, outline, rc, feather, segs);
      else
        render::AddCircle(ctx.plain, center, radius, rc, feather, segs);
      break;
    }
  }
  ctx.plain.Transform(m, first);
}

// ---- Text ----

render::TextStyle Text::Style(float scale, bool wrapped) const {
  // Measuring uses scale 1, so its results are in the element's own units; Draw passes the canvas
  // scale to get pixels.
  render::TextStyle st;
  st.font = font;
  st.size = fontSize * scale;
  st.bold = bold;
  st.align = alignment;
  // A width of 0 turns wrapping off, so a wrapped text in an empty box gets at least 1.
  st.wrapWidth = wrapped ? std::max(1.f, rectTransform()->rect().width * scale) : 0.f;
  st.richText = richText;
  st.shapeRtl = shapeRtl;
  st.lineSpacing = lineSpacing;
  // A fixed colour, replaced in Draw. Fit compares whole styles, so taking the real colour here
  // would repeat the size search whenever it changed.
  st.color = render::Color::Black();
  return st;
}

float Text::preferredWidth() const {
  render::FontLibrary* fonts = Ui::fonts();
  if (!fonts || text.empty()) return 0;
  return fonts->Measure(text, Style(1, false)).width;
}

float Text::preferredHeight() const {
  render::FontLibrary* fonts = Ui::fonts();
  if (!fonts || text.empty()) return 0;
  // For wrapped text the height depends on the current width of the rectangle, so that width has
  // to be set before asking.
  return fonts->Measure(text, Style(1, wrap)).height;
}

float Text::FittedFontSize() const {
  Fit();
  return fitSize_;
}

bool Text::FitsBox() const {
  Fit();
  return fitFits_;
}

// The reference points to the cached string, which a later fit may replace.
const std::string& Text::ShownText() const {
  Fit();
  return fitShown_;
}

// Finds the font size, the string to show and whether it fits, and caches all three. The accessors
// call it freely because unchanged inputs return at once. Any new property that affects measuring
// must join both the comparison and the copies below.
void Text::Fit() const {
  render::FontLibrary* fonts = Ui::fonts();
  Rect r = rectTransform()->rect();
  render::TextStyle key = Style(1, wrap);
  if (fitValid_ && fitText_ == text && fitStyle_ == key && fitRect_ == r.size() && fitMin_ == minFontSize &&
      fitEllipsis_ == ellipsis)
    return;
  fitValid_ = true;
  fitText_ = text;
  fitShown_ = text;
  fitStyle_ = key;
  fitRect_ = r.size();
  fitMin_ = minFontSize;
  fitEllipsis_ = ellipsis;
  fitSize_ = fontSize;
  fitFits_ = true;
  if (!fonts || text.empty()) return;
  // A wrapped text fits at a size where its lines break between words (at spaces and after
  // hyphens), not inside one: it rather shrinks than cuts a word in two.
  auto wordsFit = [&](float size) {
    if (!wrap) return true;
    render::TextStyle st = key;
    // Each word is measured alone and unwrapped, since with a wrap width a long word could be
    // broken and appear to fit.
    st.size = size;
    st.wrapWidth = 0;
    std::size_t b = 0;
    while (b < text.size()) {
      while (b < text.size() && (text[b] == ' ' || text[b] == '\n')) ++b;
      std::size_t e = b;
      while (e < text.size() && text[e] != ' ' && text[e] != '\n') {
        ++e;
        // The hyphen stays with the part before it, so "well-known" is measured as "well-" and
        // "known".
        if (text[e - 1] == '-') break;
      }
      if (e > b && fonts->Measure(std::string_view(text).substr(b, e - b), st).width > r.width + 0.5f) return false;
      b = e;
    }
    return true;
  };
  bool wholeWords = wrap;  // off when even the smallest size cannot keep every word whole
  auto fitsAt = [&](std::string_view s, float size) {
    render::TextStyle st = key;
    st.size = size;
    render::SizeF m = fonts->Measure(s, st);
    // Half a unit of slack absorbs rounding in the measurement. The word check comes last because
    // it measures every word, and it applies only to the full text.
    return m.width <= r.width + 0.5f && m.height <= r.height + 0.5f && (!wholeWords || s != text || wordsFit(size));
  };
  if (fitsAt(text, fontSize)) return;
  const bool shrinks = minFontSize > 0 && minFontSize < fontSize;
  // If even the smallest size fails with whole words, the rule is dropped, and the search below
  // may then accept a size that breaks a word.
  if (shrinks && wholeWords && !fitsAt(text, minFontSize)) wholeWords = false;
  if (!shrinks) {
    // As below: one line too tall only for its line box fits while its letters do.
    render::TextStyle st = key;
    fitFits_ = !wrap && fonts->Measure(text, st).width <= r.width + 0.5f && fontSize <= r.height + 0.5f;
    return;
  }
  // The largest whole size from minFontSize to fontSize that fits; a small search per change.
  float lo = minFontSize, hi = fontSize;
  if (fitsAt(text, lo)) {
    // Here lo is always a size that fits. From 10 to 24 with 18 the largest that fits, it tries
    // 17, 20, 18 and 19 and ends with 18.
    while (hi - lo > 1) {
      float mid = std::floor((lo + hi) / 2);
      if (fitsAt(text, mid))
        lo = mid;
      else
        hi = mid;
    }
    fitSize_ = lo;
    return;
  }
  fitSize_ = minFontSize;
  // Still too big at the smallest size. One line that is only too tall for its line box
  // (fonts with tall lines, as the Arabic one) is kept whole: cutting letters off would not
  // make it lower; it fits while its letters (the em) do.
  render::TextStyle atMin = key;
  atMin.size = minFontSize;
  const render::SizeF m = fonts->Measure(text, atMin);
  if (!wrap && m.width <= r.width + 0.5f) {
    fitFits_ = minFontSize <= r.height + 0.5f;
    return;
  }
  // (A single line that is too wide is cut to its width; one that is also too tall for its
  // letters does not fit either way.)
  fitFits_ = false;
  // Text with colour spans is left whole, because a cut could fall inside a tag or before its end.
  if (!ellipsis || (richText && text.find("<color") != std::string::npos)) return;
  // The longest beginning that fits with an ellipsis (in width for one line).
  auto fitsCut = [&](std::string_view cutText) {
    render::SizeF c = fonts->Measure(cutText, atMin);
    return c.width <= r.width + 0.5f && (!wrap || c.height <= r.height + 0.5f);
  };
  // Cutting works on code points, so a character of several bytes is never split.
  const std::u32string letters = render::DecodeUtf8(text);
  auto cut = [&](std::size_t n) {
    std::u32string head = letters.substr(0, n);
    while (!head.empty() && (head.back() == U' ' || head.back() == U'\n')) head.pop_back();
    return render::EncodeUtf8(head) + "\u2026";
  };
  // A cut of good letters is taken to fit and one of bad letters not to. With 10 letters of which
  // 6 fit, it tries 5, 7 and 6 and keeps 6. If nothing fits, good stays 0 and only the ellipsis is
  // shown.
  std::size_t good = 0, bad = letters.size();
  while (bad - good > 1) {
    std::size_t mid = (good + bad) / 2;
    if (fitsCut(cut(mid)))
      good = mid;
    else
      bad = mid;
  }
  fitShown_ = cut(good);
}

void Text::Draw(DrawContext& ctx, const render::Affine& toScreen) {
  if (!ctx.fonts || !ctx.backend || text.empty()) return;
  Color c = EffectiveColor(ctx.alpha);
  if (c.a <= 0) return;
  Rect r = rectTransform()->rect();
  float scale = Screen::scaleFactor();
  render::TextStyle st = Style(scale, wrap);
  // The fit is found in the element's own units and then scaled, so it does not depend on the
  // screen size. With minFontSize at 0 neither shrinking nor the ellipsis applies.
  if (minFontSize > 0) st.size = FittedFontSize() * scale;
  const std::string& shown = minFontSize > 0 ? ShownText() : text;
  // Plain text is drawn in white and tinted, so colour and fades need no new picture; text
  // with colour spans carries its own colours.
  bool spans = richText && text.find("<color") != std::string::npos;
  render::Color tint;
  if (spans) {
    st.color = ToRender(color.WithAlpha(1));
    // The text colour is already in the picture, so the tint carries just the state tint and the
    // combined opacity; including the colour again would apply it twice.
    tint = ToRender({stateTint_.r, stateTint_.g, stateTint_.b, 1}, color.a * stateTint_.a * ctx.alpha);
  } else {
    st.color = render::Color::White();
    tint = ToRender(c);
  }
  std::uint64_t before = ctx.fonts->RasteriseCount();
  const render::Texture* tex = texture_.Update(*ctx.backend, *ctx.fonts, shown, st);
  // The library's counter is shared by all texts, so only the difference across this Update is
  // added.
  rasterCount_ += ctx.fonts->RasteriseCount() - before;
  if (!tex) return;
  float tw = tex->Width() / scale, th = tex->Height() / scale;
  render::SizeF sz = texture_.Size();
  // Alignment goes by the text's size and the quad by the texture's own size; the two need not be
  // equal.
  float bw = sz.width / scale, bh = sz.height / scale;

  render::TextAlign a = alignment;
  // Start depends on the direction found in the text itself, so it is known only after Update.
  if (a == render::TextAlign::Start) a = texture_.Rtl() ? render::TextAlign::Right : render::TextAlign::Left;
  float x = r.x;
  if (a == render::TextAlign::Center)
    x = r.x + (r.width - bw) / 2;
  else if (a == render::TextAlign::Right)
    x = r.x + r.width - bw;
  // This is the upper edge in y-up units, and is negated when the quad is built in y-down space.
  float top = r.y + r.height;
  if (verticalAlignment == VerticalAlign::Middle)
    top = r.y + r.height / 2 + bh / 2;
  else if (verticalAlignment == VerticalAlign::Bottom)
    top = r.y + bh;

  render::Mesh mesh;
  mesh.texture = tex;
  render::AddTexturedQuad(mesh, {x, -top, tw, th}, {0, 0, 1, 1}, tint);
  render::Affine m = FlipY(toScreen);
  mesh.Transform(m);
  if (AxisAligned(m) && std::fabs(m.a - scale) < 1e-3f && std::fabs(m.d - scale) < 1e-3f &&
      !mesh.vertices.empty()) {
    // Whole pixels keep the text sharp.
    float dx = std::round(mesh.vertices[0].pos.x) - mesh.vertices[0].pos.x;
    // One shift for all four corners, taken from the first: a corner at 10.3 moves the whole quad
    // by -0.3, so its size does not change.
    float dy = std::round(mesh.vertices[0].pos.y) - mesh.vertices[0].pos.y;
    for (auto& v : mesh.vertices) {
      v.pos.x += dx;
      v.pos.y += dy;
    }
  }
  ctx.DrawTextured(mesh);
}

// ---- LineRenderer ----

void LineRenderer::Draw(DrawContext& ctx, const render::Affine& toScreen) {
  if (positions.size() < 2) return;
  std::vector<render::Vec2> pts;
  pts.reserve(positions.size());
  float thickness;
  if (useWorldSpace) {
    for (const Vec3& p : positions) {
      Vec2 s = WorldToScreenPoint(p);
      pts.push_back({s.x, s.y});
    }
    thickness = width * Screen::scaleFactor();
  } else {
    // The points go straight through toScreen without a flip and are then in screen pixels, so the
    // batch needs no Transform afterwards.
    for (const Vec3& p : positions) pts.push_back(toScreen.Apply({p.x, p.y}));
    thickness = width * PixelScale(toScreen);
  }
  Color tint = EffectiveColor(ctx.alpha);
  render::AddPolyline(ctx.plain, pts, thickness, ToRender(Mul(startColor, tint)),
                      ToRender(Mul(endColor, tint)), 1.f);
}

// ---- ParticleBurst ----

void ParticleBurst::OnEnable() {
  if (playOnEnable) Play();
}

void ParticleBurst::Play() {
  // Seeded once per component: the first burst is repeatable for a given seed, and later ones
  // continue the sequence and so look different.
  if (!seeded_) {
    rng_.seed(seed);
    seeded_ = true;
  }
  std::uniform_real_distribution<float> angle(angleMin, angleMax), speed(speedMin, speedMax),
      rot(0, 360);
  for (int i = 0; i < count; ++i) {
    float a = angle(rng_) * kDeg2Rad, s = speed(rng_);
    Particle p;
    // Angles are in degrees with y up: 0 flies right and 90 flies up. New particles join those
    // still alive from an earlier burst.
    p.vel = {std::cos(a) * s, std::sin(a) * s};
    p.rotation = rot(rng_);
    particles_.push_back(p);
  }
}

void ParticleBurst::Stop() { particles_.clear(); }

void ParticleBurst::Update() {
  if (particles_.empty()) return;
  // Asked for only while particles are alive, since an empty list has returned above.
  Engine::AskForFullRate();  // a burst is short and quick: smooth, not cheap
  float dt = Time::deltaTime();
  for (auto& p : particles_) {
    p.age += dt;
    // Velocity changes before position: at 100 units per second with gravity -200 and a step of
    // 0.1, it drops to 80 and the particle rises by 8.
    p.vel.y += gravity * dt;
    p.pos += p.vel * dt;
    p.rotation += spin * dt;
  }
  float life = lifetime;
  std::erase_if(particles_, [life](const Particle& p) { return p.age >= life; });
}

void ParticleBurst::Draw(DrawContext& ctx, const render::Affine& toScreen) {
  if (particles_.empty()) return;
  render::Affine m = FlipY(toScreen);
  float scale = PixelScale(m);
  Color tint = EffectiveColor(ctx.alpha);
  // Without a texture the particles are drawn as soft circles in the shared batch, where rotation
  // makes no difference.
  const render::Texture* tex = (sprite && ctx.backend) ? sprite->Texture(*ctx.backend) : nullptr;
  render::Mesh spriteMesh;
  spriteMesh.texture = tex;
  std::size_t first = ctx.plain.vertices.size();
  for (const auto& p : particles_) {
    // A lifetime of 0 shows the end size and colour, avoiding a division by zero.
    float t = lifetime > 0 ? Clamp01(p.age / lifetime) : 1.f;
    float size = Lerp(sizeStart, sizeEnd, t);
    Color c = Mul(Lerp(colorStart, colorEnd, t), tint);
    if (c.a <= 0 || size <= 0) continue;
    // Particles move with y up, while the geometry is built with y down.
    render::Vec2 center{p.pos.x, -p.pos.y};
    if (tex) {
      render::RectF uv{0, 0, 1, 1};
      if (sprite->crop.w > 0) uv = render::UvRect(sprite->crop, tex->Width(), tex->Height());
      render::AddRotatedQuad(spriteMesh, center, {size, size}, p.rotation, ToRender(c), uv);
    } else {
      render::AddCircle(ctx.plain, center, size / 2, ToRender(c), scale > 0 ? 1.f / scale : 1.f,
                        Segments(size / 2, scale));
    }
  }
  if (tex) {
    spriteMesh.Transform(m);
    ctx.DrawTextured(spriteMesh);
  } else {
    // Only the circles added here are moved to the screen; the sprite quads have their own mesh
    // and are transformed whole.
    ctx.plain.Transform(m, first);
  }
}

}  // namespace eng::ui
