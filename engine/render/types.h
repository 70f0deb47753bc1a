#pragma once
// Plain value types of the drawing layer: colours, points, rectangles, vertices and meshes.
// Coordinates are output pixels (the window's drawable pixels), origin top left, y down.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace eng::render {

struct Color {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {255, 255, 255, 255}; }
  static constexpr Color Black() { return {0, 0, 0, 255}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) { return {r, g, b, 255}; }
  // From channels in 0..1 (clamped).
  static Color FromFloat(float r, float g, float b, float a = 1.f);
  // "#RRGGBB" or "#RRGGBBAA" (the '#' is optional); nullopt for anything else.
  static std::optional<Color> Parse(std::string_view hex);
  constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  // This colour with its alpha multiplied by f in 0..1 (a fade).
  Color Faded(float f) const;
  // Channel-wise product (tinting), in 0..255 arithmetic.
  Color Modulate(Color other) const;
};

// t in 0..1 from a to b, every channel.
Color Lerp(Color a, Color b, float t);

struct Vec2 {
  float x = 0, y = 0;
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
};

struct SizeI {
  int width = 0, height = 0;
  constexpr bool operator==(const SizeI&) const = default;
};

struct SizeF {
  float width = 0, height = 0;
  constexpr bool operator==(const SizeF&) const = default;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectF&) const = default;
  constexpr float Right() const { return x + w; }
  constexpr float Bottom() const { return y + h; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

struct RectI {
  int x = 0, y = 0, w = 0, h = 0;
  constexpr bool operator==(const RectI&) const = default;
  constexpr bool Empty() const { return w <= 0 || h <= 0; }
};

// The overlap of two rectangles (empty when they do not meet).
RectI Intersect(const RectI& a, const RectI& b);

// A 2-D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Affine Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine Rotate(float degrees);  // clockwise on screen (y down)
  // Rotation and scale about a pivot point.
  static Affine About(Vec2 pivot, float degrees, float sx = 1, float sy = 1);
  Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // (this * o): o first, then this.
  Affine operator*(const Affine& o) const;
};

// One corner of a triangle: position, colour (multiplied with the texture) and texture
// coordinates in 0..1 (ignored without a texture).
struct Vertex {
  Vec2 pos;
  Color color;
  Vec2 uv;
};

class Texture;

// Triangles that share one texture (or none). Shape helpers in shapes.h append to it.
struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  const Texture* texture = nullptr;

  bool Empty() const { return indices.empty(); }
  void Clear() {
    vertices.clear();
    indices.clear();
  }
  // Maps every vertex from index `first` on through m.
  void Transform(const Affine& m, std::size_t first = 0);
  // Multiplies the alpha of every vertex from `first` on by f in 0..1.
  void Fade(float f, std::size_t first = 0);
};

}  // namespace eng::render
