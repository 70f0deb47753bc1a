#pragma once
// Landmark pictures, painted by our own code after the art direction in ART.md.
#include <string>

#include "engine/core/pixels.h"
#include "tools/levelgen/world.h"

namespace wf::levelgen {

inline constexpr int kPictureWidth = 1080;
inline constexpr int kPictureHeight = 1920;

// Paints one landmark. Deterministic: the same landmark gives the same pixels every run.
eng::Pixels PaintLandmark(const CountryInfo&, const LandmarkInfo&, int width, int height);
// Whether the landmark has a drawing of its own (else it gets a plain town by a river).
bool HasOwnDrawing(const std::string& file);

// Writes the built-in copies (<out>/assets/countries/<C>/finals/<file>.txt holding JPEG bytes,
// for the built-in countries) and the server's statics folder
// (<out>/server/statics/countries/<C>/finals/<file>.jpg and <file>.png, plus
// <out>/server/statics/countries/order.json) into outDir. Throws std::runtime_error on failure.
void WritePictures(const std::string& outDir, int threads);

}  // namespace wf::levelgen
