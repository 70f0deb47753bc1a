#pragma once
// Bilinear scaling of a picture, the way the landmark thumbnails are made.
//
// The sampling counts rows from the bottom of the picture and steps (w - 1) / newWidth source
// pixels per output pixel (and (h - 1) / newHeight per row), so the output starts exactly on
// the bottom-left source pixel and never samples past the last row or column. Positions are
// exact fractions (x * (w - 1) / newWidth in whole numbers), the weights are in 1/256, and each
// channel is blended in integers and rounded once at the end.
//
//   eng::Pixels thumb = eng::Pixels::Make(225, 450);
//   TextureScale::Bilinear(thumb, picture, 225, 450);
//
// The scaler works output row by output row straight from the source's bytes and keeps no
// working arrays (nothing the size of the picture besides the picture); `ratioX` / `ratioY`
// are shared, so it runs on the main thread only.
#include <cstddef>

#include "engine/core/pixels.h"

namespace wf::TextureScale {

// The step ratios of the last scaling (source pixels per output pixel).
inline float ratioX = 0;
inline float ratioY = 0;

// Fills `dest` with `src` scaled to newWidth x newHeight (dest is resized to that size).
// An empty source or a size below 1 leaves `dest` empty.
void Bilinear(eng::Pixels& dest, const eng::Pixels& src, int newWidth, int newHeight);

}  // namespace wf::TextureScale
