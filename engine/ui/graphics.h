#pragma once
// Interface elements that draw: images (colour, rounded rectangle, circle, gradient, sprite),
// texts, line renderers and particle bursts; canvas groups (opacity down the tree, raycast
// blocking) and rect masks (clipping of the subtree).
//
// Colours are eng::Color (0..1 floats). An element draws its rect transform's rectangle.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/pixels.h"
#include "engine/render/backend.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "engine/ui/layout.h"

namespace eng::ui {

render::Color ToRender(Color c, float alphaFactor = 1.f);
Color FromRender(render::Color c);

// What a graphic draws with during the draw pass.
struct DrawContext {
  render::Backend* backend = nullptr;
  render::FontLibrary* fonts = nullptr;
  float alpha = 1;  // product of the canvas groups above
  // What can still show (the screen within the masks above), in screen pixels.
  render::RectF visible;
  // Plain (untextured) triangles collect here and are drawn when a texture or clip comes.
  render::Mesh plain;
  std::uint64_t drawCalls = 0;
  std::uint64_t triangles = 0;

  void Flush();
  void DrawTextured(render::Mesh& mesh);
};

// Decoded pixels with a crop rectangle (in pixels, top-left origin; empty: the whole picture).
// The texture is made on first draw and kept.
struct Sprite {
  std::shared_ptr<const Pixels> pixels;
  render::RectF crop;
  bool smooth = true;

  static std::shared_ptr<Sprite> FromPixels(Pixels pixels, render::RectF crop = {});
  // Picture size of the (cropped) sprite in pixels.
  float width() const;
  float height() const;
  // The backend texture (made when missing or when the backend changed).
  const render::Texture* Texture(render::Backend& backend) const;
  // The part `crop` of the picture scaled to w x h pixels, as a texture of exactly that size:
  // a software renderer draws a texture fast only at one texel per pixel, so a picture drawn
  // scaled frame after frame (a full-screen background) is scaled once instead. One such copy
  // is kept. The first size ever asked for is made at once; a different size only when it is
  // asked for twice in a row (a size that changes every frame, an animation, is not worth it):
  // until then nullptr, and the caller draws the full texture scaled.
  const render::Texture* ScaledTexture(render::Backend& backend, render::RectF crop, int w,
                                       int h) const;
  // Textures made so far (full size and scaled; for tests).
  int texturesMade() const { return texturesMade_; }

 private:
  mutable render::TexturePtr texture_;
  mutable std::uint64_t epoch_ = 0;
  struct Scaled {
    render::RectF crop;
    int w = 0, h = 0;
  };
  mutable Scaled scaledKey_, wanted_;
  mutable render::TexturePtr scaled_;
  mutable std::uint64_t scaledEpoch_ = 0;
  mutable int texturesMade_ = 0;
};

// The part `crop` (pixels, top-left origin) of a picture resampled to w x h: the average of
// the covered area where it shrinks, bilinear where it grows; colours weighted by alpha, so
// clear pixels do not darken the edges.
Pixels ScalePixels(const Pixels& source, render::RectF crop, int w, int h);
using SpritePtr = std::shared_ptr<Sprite>;

class CanvasGroup;

// The base of drawing elements.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  Canvas* canvas() const;
  // Colour multiplier set by selectables (pressed / disabled look); not the element's colour.
  void SetStateTint(Color tint) { stateTint_ = tint; }
  Color stateTint() const { return stateTint_; }
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }

  // Draws the element; `toScreen` maps the element's local space (y up) to screen pixels.
  virtual void Draw(DrawContext& ctx, const render::Affine& toScreen) = 0;
  // Whether a local point hits the element (the rectangle by default).
  virtual bool HitTest(Vec2 local) const;
  // True when the element never draws outside its rectangle (so the draw pass may skip it
  // when the rectangle is out of sight).
  virtual bool DrawsWithinRect() const { return false; }

  void Awake() override { RectOf(gameObject()); }

 protected:
  Color EffectiveColor(float alphaFactor) const;
  Color stateTint_ = Color::White();
};

enum class ImageShape { Rect, RoundedRect, Circle };
enum class AspectMode { Stretch, Fit, Cover };

class Image : public Graphic {
 public:
  ImageShape shape = ImageShape::Rect;
  float cornerRadius = 0;  // RoundedRect
  // A second colour for a gradient from `color` to `gradientColor` (top to bottom or left to
  // right). Off when unset.
  bool gradient = false;
  Color gradientColor = Color::White();
  render::GradientDirection gradientDirection = render::GradientDirection::Vertical;
  // > 0: only an outline this thick (RoundedRect, Circle).
  float outline = 0;
  // A sprite replaces the shape; `color` tints it.
  SpritePtr sprite;
  AspectMode aspect = AspectMode::Stretch;
  // Horizontal fill from the left, 0..1.
  float fillAmount = 1;

  void Draw(DrawContext& ctx, const render::Affine& toScreen) override;
  bool HitTest(Vec2 local) const override;
  bool DrawsWithinRect() const override { return true; }
};

enum class VerticalAlign { Top, Middle, Bottom };

class Text : public Graphic {
 public:
  std::string text;
  std::string font = render::kDefaultFont;
  float fontSize = 40;
  bool bold = false;
  render::TextAlign alignment = render::TextAlign::Center;
  VerticalAlign verticalAlignment = VerticalAlign::Middle;
  bool wrap = true;  // break lines at the rectangle's width
  bool richText = true;
  bool shapeRtl = true;
  float lineSpacing = 1;
  // > 0: the text fits its rectangle: the size steps down (to this size at the least) until
  // the text fits, and a text that is still too big at that size is cut with an ellipsis
  // (unless `ellipsis` is off, or the text carries colour spans).
  float minFontSize = 0;
  bool ellipsis = true;

  Text() { color = Color::Black(); }

  // The size the text needs (canvas units), measured with the real font: width without
  // wrapping, height wrapped at the current width.
  float preferredWidth() const;
  float preferredHeight() const;
  Vec2 preferredSize() const { return {preferredWidth(), preferredHeight()}; }
  // The style used for measuring at `scale` screen pixels per unit.
  render::TextStyle Style(float scale, bool wrapped) const;
  // The font size in use after shrinking to fit.
  float FittedFontSize() const;
  // Whether the whole text fits the rectangle at that size (without an ellipsis). A text
  // that does not fit its rectangle is told here too (whether it shrinks or not).
  bool FitsBox() const;
  // What is drawn: the text, or the part of it that fits followed by an ellipsis.
  const std::string& ShownText() const;
  // Rasterisations of this element's texture so far (for tests).
  std::uint64_t rasterCount() const { return rasterCount_; }

  void Draw(DrawContext& ctx, const render::Affine& toScreen) override;

 private:
  render::TextTexture texture_;
  std::uint64_t rasterCount_ = 0;
  // The last fit and what it was made for (measuring is not free).
  void Fit() const;
  mutable std::string fitText_, fitShown_;
  mutable render::TextStyle fitStyle_;
  mutable Vec2 fitRect_{-1, -1};
  mutable float fitMin_ = -1, fitSize_ = 0;
  mutable bool fitEllipsis_ = false, fitFits_ = true, fitValid_ = false;
};

// Opacity of a whole subtree, multiplied down through nested groups.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
};

// Clips the drawing and the raycasts of its subtree to its rectangle (screen-aligned bounds).
class RectMask : public Component {};

// A thick polyline through points (world points, or local ones when useWorldSpace is off).
// Colour runs from startColor to endColor; `color` is the material tint.
class LineRenderer : public Graphic {
 public:
  std::vector<Vec3> positions;
  bool useWorldSpace = true;
  float width = 20;  // canvas units
  Color startColor = Color::White();
  Color endColor = Color::White();

  LineRenderer() { raycastTarget = false; }
  void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
  int positionCount() const { return static_cast<int>(positions.size()); }

  void Draw(DrawContext& ctx, const render::Affine& toScreen) override;
  bool HitTest(Vec2) const override { return false; }
};

// A short burst of sprites (or soft dots) that fly out, fall and fade. Simulated on scaled
// time in Update; positions are in the local space of the object.
class ParticleBurst : public Graphic {
 public:
  int count = 24;
  float speedMin = 300, speedMax = 700;  // units per second
  float angleMin = 0, angleMax = 360;    // degrees, 0 = right, counter-clockwise
  float gravity = -900;                  // units per second squared along y
  float lifetime = 0.8f;                 // seconds
  float sizeStart = 28, sizeEnd = 6;
  Color colorStart = Color::White();
  Color colorEnd = Color(1, 1, 1, 0);
  float spin = 180;  // degrees per second (sprites)
  SpritePtr sprite;  // nullptr: round dots
  bool playOnEnable = false;
  std::uint32_t seed = 12345;

  ParticleBurst() { raycastTarget = false; }
  void Play();
  void Stop();  // removes every particle at once
  bool isPlaying() const { return !particles_.empty(); }
  int aliveCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void Update() override;
  void Draw(DrawContext& ctx, const render::Affine& toScreen) override;
  bool HitTest(Vec2) const override { return false; }

 private:
  struct Particle {
    Vec2 pos, vel;
    float age = 0, rotation = 0;
  };
  std::vector<Particle> particles_;
  std::mt19937 rng_{12345};
  bool seeded_ = false;
};

}  // namespace eng::ui
