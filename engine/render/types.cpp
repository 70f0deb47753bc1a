/*
 * Arithmetic for colours, rectangles, affine maps and meshes. Colour channels are computed in
 * float or int and rounded back to bytes, so blending with a neutral factor leaves them unchanged.
 * The mesh edits run Affine::Apply or Color::Faded over the tail of the vertex list, in place, and
 * leave the indices alone.
 */
#include "engine/render/types.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::render {
namespace {

std::uint8_t ToByte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromFloat(float r, float g, float b, float a) {
  return {ToByte(r), ToByte(g), ToByte(b), ToByte(a)};
}

std::optional<Color> Color::Parse(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits give an opaque colour.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one channel: "80" gives 8 * 16 + 0 = 128.
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

Color Color::Faded(float f) const {
  if (f >= 1.f) return *this;
  // Written as a negation so that NaN also ends here, fully transparent, and does not reach the
  // cast below.
  if (!(f > 0.f)) return {r, g, b, 0};
  return {r, g, b, static_cast<std::uint8_t>(a * f + 0.5f)};
}

Color Color::Modulate(Color o) const {
  // Adding 127 rounds to the nearest value: 128 * 255 + 127 = 32767, and 32767 / 255 = 128, so
  // white changes nothing.
  auto mul = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
  return {mul(r, o.r), mul(g, o.g), mul(b, o.b), mul(a, o.a)};
}

Color Lerp(Color a, Color b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto mix = [t](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround(x + (static_cast<float>(y) - x) * t));
  };
  return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}

RectI Intersect(const RectI& a, const RectI& b) {
  const int x0 = std::max(a.x, b.x);
  const int y0 = std::max(a.y, b.y);
  const int x1 = std::min(a.x + a.w, b.x + b.w);
  const int y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that merely share an edge count as not meeting, since right and bottom edges are
  // exclusive.
  if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
  return {x0, y0, x1 - x0, y1 - y0};
}

Affine Affine::Rotate(float degrees) {
  const float rad = degrees * std::numbers::pi_v<float> / 180.f;
  const float c = std::cos(rad), s = std::sin(rad);
  return {c, s, -s, c, 0, 0};
}

Affine Affine::About(Vec2 pivot, float degrees, float sx, float sy) {
  // Read from the right: pivot to the origin, scale, rotate, move back. The pivot itself stays
  // where it is.
  return Translate(pivot.x, pivot.y) * Rotate(degrees) * Scale(sx, sy) *
         Translate(-pivot.x, -pivot.y);
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b,          b * o.a + d * o.b,          a * o.c + c * o.d,
          b * o.c + d * o.d,          a * o.tx + c * o.ty + tx,   b * o.tx + d * o.ty + ty};
}

// To move just the newest shape, pass the vertex count from before it was appended; a `first` past
// the end changes nothing.
void Mesh::Transform(const Affine& m, std::size_t first) {
  for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].pos = m.Apply(vertices[i].pos);
}

void Mesh::Fade(float f, std::size_t first) {
  for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].color = vertices[i].color.Faded(f);
}

}  // namespace eng::render
