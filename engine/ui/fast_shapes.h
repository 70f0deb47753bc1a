#pragma once
// Rounded rectangles and circles tessellated for a software rasteriser, in screen pixels: the
// inside as horizontal slabs (so no triangle's bounding box is much larger than what it
// covers) and a one-pixel soft edge as a thin band around it. Used by Image for elements that
// are not rotated; rotated ones go through the general shape helpers.
#include "engine/render/shapes.h"
#include "engine/render/types.h"

namespace eng::ui::detail {

// Colour from `from` to `to` across `bounds` (vertically or horizontally); equal colours for
// a flat fill.
struct Fill {
  render::Color from, to;
  render::GradientDirection direction = render::GradientDirection::Vertical;
  render::RectF bounds;
};

void SlabRoundedRect(render::Mesh& mesh, const render::RectF& rect, float radius, const Fill& fill,
                     float feather = 1.f);
void SlabCircle(render::Mesh& mesh, render::Vec2 center, float radius, const Fill& fill,
                float feather = 1.f);

}  // namespace eng::ui::detail
