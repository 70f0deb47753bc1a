/*
 * Turns PNG and JPEG bytes into RGBA pixels, encodes pixels back into either format, and resizes
 * them with integer arithmetic. Decoding passes a row of gates: the signature, the size read
 * straight from the header, the side and pixel limits, then the codec in image_decode, whose
 * result is compared with the header before it is returned. Encoding goes through SDL_image, which
 * writes to a stream that grows a byte vector held by the encoding function. Decode and encode
 * failures return nullopt, with the reason in the caller's error string if it passed one.
 */
#include "engine/services/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "engine/services/images_decode.h"

namespace eng {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

// Each byte is widened to unsigned before its shift: a plain uint8_t promotes to signed int, where
// a top byte of 0x80 or more would reach the sign bit.
std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}
int Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

using image_decode::IsJpeg;
using image_decode::IsPng;

std::optional<std::pair<int, int>> PngSize(const std::uint8_t* p, size_t n) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (n < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
  std::uint32_t w = Be32(p + 16), h = Be32(p + 20);
  // A side too big for int is reported as INT32_MAX rather than cast to a negative number, so
  // Decode refuses it as too large.
  if (w > 0x7fffffff || h > 0x7fffffff) return std::pair<int, int>{INT32_MAX, INT32_MAX};
  return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

// Hops from segment to segment by their length fields until a frame header gives the size; no
// compressed data is read.
std::optional<std::pair<int, int>> JpegSize(const std::uint8_t* p, size_t n) {
  // Starts after the two-byte start-of-image marker that IsJpeg has matched.
  size_t i = 2;
  while (i + 4 <= n) {
    if (p[i] != 0xFF) return std::nullopt;
    std::uint8_t marker = p[i + 1];
    if (marker == 0xFF) {  // fill byte
      // Moves one byte, not two, because the second 0xFF may itself begin the real marker.
      ++i;
      continue;
    }
    // These markers stand alone: the two bytes after them are not a length and must not be read as
    // one.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before data
    int len = Be16(p + i + 2);
    // The length counts its own two bytes, so a smaller value cannot be valid.
    if (len < 2) return std::nullopt;
    // C4, C8 and CC lie within the frame header range but mean other things (C4 is the Huffman
    // tables), so their bytes must not be read as a size.
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC;
    if (sof) {
      // Nine bytes are needed: marker 2, length 2, sample precision 1, height 2, width 2. Height
      // comes before width.
      if (i + 9 > n) return std::nullopt;
      int h = Be16(p + i + 5), w = Be16(p + i + 7);
      return std::pair<int, int>{w, h};
    }
    // A length of 16 moves on 18 bytes, marker included. A false length may land past the end,
    // where the loop condition stops the walk.
    i += 2 + static_cast<size_t>(len);
  }
  return std::nullopt;
}

// The static's initialiser runs once, even when several threads make the first call together.
void EnsureInit() {
  static bool done = [] {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    return true;
  }();
  (void)done;
}

// An SDL_RWops that appends everything written to a byte vector.
struct VectorSink {
  static Sint64 Size(SDL_RWops* rw) { return static_cast<Sint64>(Vec(rw).size()); }
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto& pos = Pos(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : Size(rw);
    Sint64 next = base + offset;
    // Only positions before the start are refused. One past the end is accepted, and the next
    // Write fills the gap with zeros.
    if (next < 0) return -1;
    pos = next;
    return pos;
  }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    auto& v = Vec(rw);
    auto& pos = Pos(rw);
    size_t bytes = size * num;
    // Grows the vector only when the write passes its end, so an encoder can seek back and patch
    // earlier bytes. With 100 bytes held and the position at 90, writing 20 gives 110.
    if (v.size() < static_cast<size_t>(pos) + bytes) v.resize(static_cast<size_t>(pos) + bytes);
    std::memcpy(v.data() + pos, data, bytes);
    pos += static_cast<Sint64>(bytes);
    return num;
  }
  // Frees the stream object alone; the vector and the position belong to whoever called Make.
  static int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
  static std::vector<std::uint8_t>& Vec(SDL_RWops* rw) {
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  }
  static Sint64& Pos(SDL_RWops* rw) { return *static_cast<Sint64*>(rw->hidden.unknown.data2); }

  // The stream keeps both pointers, so `out` and `pos` must outlive it.
  static SDL_RWops* Make(std::vector<std::uint8_t>* out, Sint64* pos) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = Size;
    rw->seek = Seek;
    rw->read = Read;
    rw->write = Write;
    rw->close = Close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = out;
    rw->hidden.unknown.data2 = pos;
    return rw;
  }
};

// The surface borrows the pixel memory without copying, so `px` must outlive it. RGBA32 names the
// byte order R, G, B, A on either endianness.
SDL_Surface* ToSurface(const Pixels& px) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.rgba.data()), px.width,
                                            px.height, 32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
}

// Must pass before ToSurface, since SDL takes the dimensions on trust and would read beyond a
// block that is too short.
bool Valid(const Pixels& px, std::string* error) {
  if (px.Empty() || px.rgba.size() != static_cast<size_t>(px.width) * px.height * 4) {
    SetError(error, "the pixel block is empty or its size does not match");
    return false;
  }
  return true;
}

// Encodes the pixels into a byte vector; `save` writes the surface to the stream and closes it.
template <class Save>
std::optional<std::vector<std::uint8_t>> EncodeWith(const Pixels& pixels, const char* format,
                                                    std::string* error, Save save) {
  if (!Valid(pixels, error)) return std::nullopt;
  EnsureInit();
  SDL_Surface* s = ToSurface(pixels);
  if (!s) {
    SetError(error, SDL_GetError());
    return std::nullopt;
  }
  std::vector<std::uint8_t> out;
  Sint64 pos = 0;
  SDL_RWops* rw = VectorSink::Make(&out, &pos);
  int rc = rw ? save(s, rw) : -1;
  // Frees the surface header but not the borrowed pixels. The stream needs no release here, as
  // `save` has closed it.
  SDL_FreeSurface(s);
  if (rc != 0 || out.empty()) {
    SetError(error, std::string("cannot encode ") + format + ": " + IMG_GetError());
    return std::nullopt;
  }
  return out;
}
}  // namespace

// The size is reported as the header states it, possibly zero or huge; judging it is left to
// Decode.
std::optional<std::pair<int, int>> Images::PeekSize(const void* data, size_t size) {
  auto* p = static_cast<const std::uint8_t*>(data);
  if (!p) return std::nullopt;
  if (IsPng(p, size)) return PngSize(p, size);
  if (IsJpeg(p, size)) return JpegSize(p, size);
  return std::nullopt;
}

DecodeLimits Images::OutsideLimits() {
  DecodeLimits l;
  l.maxSide = kMaxImageSide;
  l.maxPixels = 4096LL * 4096;
  l.maxMemory = 64u << 20;
  l.maxSeconds = 5;
  return l;
}

std::optional<Pixels> Images::Decode(const void* data, size_t size, std::string* error, const DecodeLimits& limits) {
  auto* p = static_cast<const std::uint8_t*>(data);
  if (!p || size == 0) {
    SetError(error, "no image data");
    return std::nullopt;
  }
  if (!IsPng(p, size) && !IsJpeg(p, size)) {
    SetError(error, "not a PNG or JPEG image");
    return std::nullopt;
  }
  // The header first: nothing the size of the picture is taken before its size is known good.
  auto dims = PeekSize(data, size);
  if (!dims) {
    SetError(error, "the image header is broken");
    return std::nullopt;
  }
  // A caller can lower the side limit but not raise it above kMaxImageSide.
  const int maxSide = std::min(limits.maxSide, kMaxImageSide);
  if (dims->first <= 0 || dims->second <= 0 || dims->first > maxSide || dims->second > maxSide) {
    SetError(error, "the image is " + std::to_string(dims->first) + " x " + std::to_string(dims->second) +
                        " pixels; at most " + std::to_string(maxSide) + " on a side is accepted");
    return std::nullopt;
  }
  DecodeLimits l = limits;
  l.maxSide = maxSide;
  // A PNG is decoded whole: one of more pixels than allowed is refused from its header.
  const std::int64_t maxPixels =
      l.maxPixels > 0 ? l.maxPixels : static_cast<std::int64_t>(maxSide) * static_cast<std::int64_t>(maxSide);
  // A JPEG is let through because the decoder can shrink it. Under OutsideLimits (16,777,216
  // pixels), a 5000 x 4000 PNG is refused, while a JPEG of that size comes out at 7/8 scale as
  // 4375 x 3500.
  if (IsPng(p, size) && static_cast<std::int64_t>(dims->first) * dims->second > maxPixels) {
    SetError(error, "the image is " + std::to_string(dims->first) + " x " + std::to_string(dims->second) +
                        " pixels, more than the " + std::to_string(maxPixels) + " it may have");
    return std::nullopt;
  }
  Pixels out;
  std::string why;
  bool decoded = false;
  try {
    decoded = image_decode::Decode(p, size, l, out, why);
  } catch (const std::bad_alloc&) {
    why = "there is not enough memory for it";
  }
  if (!decoded) {
    SetError(error, "cannot decode the image: " + why);
    return std::nullopt;
  }
  // A PNG is decoded whole; a JPEG at one of its scales, never larger than its header says.
  const bool png = IsPng(p, size);
  // Callers index by width and height, so the block must match them exactly. JPEG sides may be
  // smaller because of scaling.
  if (out.Empty() || out.rgba.size() != static_cast<size_t>(out.width) * out.height * 4 ||
      (png ? (out.width != dims->first || out.height != dims->second)
           : (out.width > dims->first || out.height > dims->second))) {
    SetError(error, "the decoded image does not match its header");
    return std::nullopt;
  }
  return out;
}

std::optional<std::vector<std::uint8_t>> Images::EncodePng(const Pixels& pixels,
                                                           std::string* error) {
  // The final 1 makes SDL_image close the stream, as EncodeWith requires; the JPEG encoder does
  // the same.
  return EncodeWith(pixels, "PNG", error,
                    [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::vector<std::uint8_t>> Images::EncodeJpeg(const Pixels& pixels, int quality,
                                                            std::string* error) {
  const int q = std::clamp(quality, 1, 100);
  return EncodeWith(pixels, "JPEG", error,
                    [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, q); });
}

namespace {
// Where each output column (or row) samples the source, at pixel centres: the two source
// columns and the second one's weight out of 256.
struct Tap {
  int a, b, w;
};
// Adding `to` before the division rounds to nearest. From 4 to 2, output 0 gets pos 128: columns 0
// and 1, weight 128 each. From 2 to 4, output 0 would fall at -64 and is held at 0. Equal sizes
// give weight 0 throughout, an exact copy. `from` must be at least 1, or the clamp's bounds would
// cross.
std::vector<Tap> Taps(int from, int to) {
  std::vector<Tap> taps(static_cast<size_t>(to));
  for (int i = 0; i < to; ++i) {
    // (i + 0.5) * from / to - 0.5, in 1/256 of a source pixel, held inside the source.
    const std::int64_t pos = std::clamp<std::int64_t>(
        ((2 * static_cast<std::int64_t>(i) + 1) * from * 256 + to) / (2 * static_cast<std::int64_t>(to)) - 128, 0,
        static_cast<std::int64_t>(from - 1) * 256);
    // At the last source pixel the second index stays on it instead of running past the edge.
    const int a = static_cast<int>(pos >> 8);
    taps[static_cast<size_t>(i)] = {a, std::min(a + 1, from - 1), static_cast<int>(pos & 255)};
  }
  return taps;
}
}  // namespace

Pixels Images::Scale(const Pixels& src, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  Pixels out = Pixels::Make(width, height);
  // Leaves before Taps and the row pointers, which need a non-empty source with all its bytes
  // present.
  if (src.Empty() || src.rgba.size() < static_cast<size_t>(src.width) * src.height * 4) return out;
  // Integer weights out of 256 on both axes: a blend of four pixels is exact in 32 bits and
  // rounded once, instead of a floating-point rounding call per channel.
  const std::vector<Tap> xs = Taps(src.width, width);
  const std::vector<Tap> ys = Taps(src.height, height);
  for (int y = 0; y < height; ++y) {
    const Tap& ty = ys[static_cast<size_t>(y)];
    const std::uint8_t* r0 = src.At(0, ty.a);
    const std::uint8_t* r1 = src.At(0, ty.b);
    const std::uint32_t wy = static_cast<std::uint32_t>(ty.w), vy = 256 - wy;
    std::uint8_t* o = out.At(0, y);
    for (int x = 0; x < width; ++x, o += 4) {
      const Tap& tx = xs[static_cast<size_t>(x)];
      const std::uint32_t wx = static_cast<std::uint32_t>(tx.w), vx = 256 - wx;
      const std::uint8_t* a = r0 + static_cast<size_t>(tx.a) * 4;
      const std::uint8_t* b = r0 + static_cast<size_t>(tx.b) * 4;
      const std::uint8_t* c = r1 + static_cast<size_t>(tx.a) * 4;
      const std::uint8_t* d = r1 + static_cast<size_t>(tx.b) * 4;
      for (int k = 0; k < 4; ++k) {
        const std::uint32_t top = a[k] * vx + b[k] * wx;
        const std::uint32_t bottom = c[k] * vx + d[k] * wx;
        // Each axis's weights sum to 256, so the total is scaled by 65536; 32768 rounds to
        // nearest. The largest sum, 255 * 65536 + 32768, fits in 32 bits and still gives 255.
        // Alpha is blended like the colours.
        o[k] = static_cast<std::uint8_t>((top * vy + bottom * wy + 32768) >> 16);
      }
    }
  }
  return out;
}

}  // namespace eng
