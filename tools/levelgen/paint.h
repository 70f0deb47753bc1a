#pragma once
// Landmark pictures, painted by our own code: sky, light, land and a silhouette of the place.
#include <string>

#include "engine/core/pixels.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {

inline constexpr int kPictureWidth = 1080;
inline constexpr int kPictureHeight = 1920;

// Paints one landmark. Deterministic: the same landmark gives the same pixels every run.
eng::Pixels PaintLandmark(const CountryInfo&, const LandmarkInfo&, int width, int height);

// Writes the built-in copies (<out>/assets/countries/<C>/finals/<file>.txt holding JPEG bytes,
// for the built-in countries) and the server's statics folder
// (<out>/server/statics/countries/<C>/finals/<file>.jpg and <file>.png, plus
// <out>/server/statics/countries/order.json) into outDir. Throws std::runtime_error on failure.
void WritePictures(const std::string& outDir, int threads);

}  // namespace wf::levelgen
