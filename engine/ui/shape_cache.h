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

std::size_t ShapeMaskCount();
void ClearShapeMasks();

}  // namespace eng::ui::detail
