#pragma once
// The PNG and JPEG decoders behind Images::Decode, on libpng and libjpeg (images.cpp checks the
// input's kind and header first).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/pixels.h"
#include "engine/services/images.h"

namespace eng::image_decode {

bool IsPng(const std::uint8_t* p, std::size_t n);
bool IsJpeg(const std::uint8_t* p, std::size_t n);

// Decodes a PNG (by its signature) or else a JPEG within `limits` into `out` (rows top to
// bottom, RGBA). False with the reason in `error`.
bool Decode(const std::uint8_t* data, std::size_t size, const DecodeLimits& limits, Pixels& out, std::string& error);

}  // namespace eng::image_decode
