#pragma once
// Tessellation of the shapes the interface is drawn from. Every function appends vertices and
// indices to a mesh; edges of rounded shapes fade out over `feather` pixels (anti-aliasing).
// Draw the mesh with Backend::Draw; a mesh holds one texture at most, so keep textured quads
// and plain shapes in separate meshes (or use a null texture for both plain ones).
#include <span>

#include "engine/render/types.h"

namespace eng::render {

enum class GradientDirection { Vertical, Horizontal };  // top to bottom / left to right

void AddRect(Mesh& mesh, const RectF& rect, Color color);
// Corner colours clockwise from the top left.
void AddRect(Mesh& mesh, const RectF& rect, Color topLeft, Color topRight, Color bottomRight,
             Color bottomLeft);
void AddGradientRect(Mesh& mesh, const RectF& rect, Color from, Color to,
                     GradientDirection direction = GradientDirection::Vertical);

// radius is clamped to half the shorter side. `segments` per quarter circle: 0 picks one
// from the radius.
void AddRoundedRect(Mesh& mesh, const RectF& rect, float radius, Color color,
                    float feather = 1.f, int segments = 0);
// The same with a top-to-bottom gradient.
void AddRoundedRect(Mesh& mesh, const RectF& rect, float radius, Color top, Color bottom,
                    float feather = 1.f, int segments = 0);
// A ring along the rounded rectangle's edge, `thickness` pixels wide inside the rect.
void AddRoundedRectOutline(Mesh& mesh, const RectF& rect, float radius, float thickness,
                           Color color, float feather = 1.f, int segments = 0);

void AddCircle(Mesh& mesh, Vec2 center, float radius, Color color, float feather = 1.f,
               int segments = 0);
// A ring between radius - thickness and radius.
void AddRing(Mesh& mesh, Vec2 center, float radius, float thickness, Color color,
             float feather = 1.f, int segments = 0);

// A textured quad. uv: the part of the texture in 0..1 (see UvRect); tint multiplies.
void AddTexturedQuad(Mesh& mesh, const RectF& dst, const RectF& uv = {0, 0, 1, 1},
                     Color tint = Color::White());
// A crop rectangle in texture pixels as 0..1 texture coordinates.
RectF UvRect(const RectF& cropPixels, int textureWidth, int textureHeight);

// A quad of `size` centred on `center`, turned by `degrees` clockwise.
void AddRotatedQuad(Mesh& mesh, Vec2 center, SizeF size, float degrees, Color color,
                    const RectF& uv = {0, 0, 1, 1});

// A thick line through the points; colour runs from `start` to `end` along its length.
// Joints are mitred (bevelled when sharp); a soft edge of `feather` pixels on both sides.
void AddPolyline(Mesh& mesh, std::span<const Vec2> points, float thickness, Color start,
                 Color end, float feather = 1.f);

}  // namespace eng::render
