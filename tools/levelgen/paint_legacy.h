#pragma once
// The first painter's pictures, for the landmarks the new painter has no drawing of.
#include "engine/core/pixels.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen::legacy {

eng::Pixels PaintLandmark(const CountryInfo&, const LandmarkInfo&, int width, int height);

}  // namespace wf::levelgen::legacy
