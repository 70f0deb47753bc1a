#pragma once
// Axis-aligned quads drawn straight into a 0xAARRGGBB target: plain colour, a two-colour
// gradient along one axis, or a texture at one texel per pixel with a tint. The arithmetic is
// the one SDL's software renderer uses for the same quads (filled rectangles, copies of
// textures, triangles blended through a scratch surface), so a frame looks as it does when SDL
// draws everything; only much faster, since rows are walked as spans.
#include <SDL.h>

#include <cstdint>
#include <span>

#include "engine/render/types.h"

namespace eng::render::detail {

struct Target {
  std::uint32_t* pixels = nullptr;  // width * height words
  int width = 0, height = 0;
  RectI clip;  // inside the target
};

struct QuadTexture {
  const std::uint32_t* texels = nullptr;  // 0xAARRGGBB, straight alpha; null: not drawable here
  int width = 0, height = 0;
};

struct Quad {
  enum class Fill { Solid, Vertical, Horizontal };
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the pixels [x0, x1) x [y0, y1)
  Fill fill = Fill::Solid;
  SDL_Color from{}, to{};  // Solid: from; gradients: top to bottom / left to right
  int sx = 0, sy = 0;      // with a texture: the texel drawn at (x0, y0)
  bool sdlRect = false;    // SDL would fill or copy it as a rectangle, not as two triangles
};

// Whether the six indices (two triangles) make a quad drawable here, and which. Vertices must be
// on whole pixels. texture: the mesh's texture, or null for plain colour.
bool FindQuad(std::span<const SDL_Vertex> vertices, std::span<const int> sixIndices,
              const QuadTexture* texture, Quad& quad);

void DrawQuad(const Target& target, const Quad& quad, const QuadTexture* texture);

// Triangles this large (in pixels of their bounding box) and untextured are drawn here row by
// row (the turned slats of a transition, large rotated panels); SDL's general rasteriser takes
// about a tenth of a microsecond a pixel for them. Smaller ones are left to SDL.
inline constexpr float kOwnTriangleArea = 20000;
// Whether the triangle is untextured-drawable here: large enough and with finite positions.
bool OwnTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);
// Covers the pixels whose centres lie inside (left and top edges inclusive), colours
// interpolated between the corners, blended as SDL blends a triangle.
void DrawTriangle(const Target& target, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c);

}  // namespace eng::render::detail
