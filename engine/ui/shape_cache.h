#pragma once
// Rounded rectangles and circles as cached pictures: a white coverage mask of the exact pixel
// size (with a one-pixel soft edge), drawn as one textured quad tinted with the element's
// colours. Drawing a quad is far cheaper for a software rasteriser than the many small
// triangles of a tessellated outline. Masks are kept per backend, the least recently used
// dropped beyond a limit.
#include <cstddef>

#include "engine/render/backend.h"

namespace eng::ui::detail {

// The mask of a w x h pixel rounded rectangle with corner radius `radius` (clamped to half the
// shorter side, which makes a circle of a square). nullptr when w or h is below 1.
const render::Texture* ShapeMask(render::Backend& backend, int w, int h, float radius);

// The same shape with a two-colour gradient baked in (top to bottom when `vertical`, else left
// to right), to be drawn untinted: a software renderer blends an untinted texture fast, but
// samples a texture tinted with a gradient triangle by triangle. Kept like the masks, within a
// budget of pixels.
const render::Texture* GradientShape(render::Backend& backend, int w, int h, float radius,
                                     render::Color from, render::Color to, bool vertical);

// The pixels of the mask ShapeMask makes (white, the coverage in alpha).
Pixels ShapeMaskPixels(int w, int h, float radius);

std::size_t ShapeMaskCount();
std::size_t GradientShapeCount();
void ClearShapeMasks();

}  // namespace eng::ui::detail
