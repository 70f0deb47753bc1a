/*
 * Turns PNG and JPEG bytes into RGBA pixels and back through SDL_image, and resamples pixel
 * blocks. Decode first reads the size from the header by hand, so an oversized picture is refused
 * before SDL_image allocates its pixels, and the decoded surface must then match that size.
 * Encoding goes through EncodeWith, which wraps the pixels in a surface and lets SDL_image write
 * into VectorSink, a stream that grows a byte vector. Apart from the one-time SDL_image setup, no
 * state is kept between calls.
 */
#include "engine/services/images.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace eng {
namespace {

void SetError(std::string* error, std::string message) {
  if (error) *error = std::move(message);
}

std::uint32_t Be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
         p[3];
}
int Be16(const std::uint8_t* p) { return (p[0] << 8) | p[1]; }

bool IsPng(const std::uint8_t* p, size_t n) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return n >= 8 && std::memcmp(p, sig, 8) == 0;
}
bool IsJpeg(const std::uint8_t* p, size_t n) { return n >= 3 && p[0] == 0xFF && p[1] == 0xD8; }

std::optional<std::pair<int, int>> PngSize(const std::uint8_t* p, size_t n) {
  // Signature, then the IHDR chunk: length, "IHDR", width, height.
  if (n < 24 || std::memcmp(p + 12, "IHDR", 4) != 0) return std::nullopt;
  std::uint32_t w = Be32(p + 16), h = Be32(p + 20);
  // Reported as INT32_MAX on both sides, so Decode's side limit refuses it instead of meeting a
  // negative int.
  if (w > 0x7fffffff || h > 0x7fffffff) return std::pair<int, int>{INT32_MAX, INT32_MAX};
  return std::pair<int, int>{static_cast<int>(w), static_cast<int>(h)};
}

// Walks the marker segments from just after the start marker until a frame header gives the size.
// A segment at offset 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
std::optional<std::pair<int, int>> JpegSize(const std::uint8_t* p, size_t n) {
  size_t i = 2;
  while (i + 4 <= n) {
    if (p[i] != 0xFF) return std::nullopt;
    std::uint8_t marker = p[i + 1];
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    // These markers stand alone, with no length field to skip.
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      i += 2;
      continue;
    }
    if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // no frame header before data
    int len = Be16(p + i + 2);
    // The length counts its own two bytes, so a smaller value is malformed.
    if (len < 2) return std::nullopt;
    // C4, C8 and CC fall in the frame range but are not frame headers.
    bool sof = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
               marker != 0xCC;
    if (sof) {
      if (i + 9 > n) return std::nullopt;
      // Height comes before width, after the marker, the length and one precision byte.
      int h = Be16(p + i + 5), w = Be16(p + i + 7);
      return std::pair<int, int>{w, h};
    }
    i += 2 + static_cast<size_t>(len);
  }
  return std::nullopt;
}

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
  // May move past the end; the next Write then grows the vector and resize zeroes the gap.
  static Sint64 Seek(SDL_RWops* rw, Sint64 offset, int whence) {
    auto& pos = Pos(rw);
    Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? pos : Size(rw);
    Sint64 next = base + offset;
    if (next < 0) return -1;
    pos = next;
    return pos;
  }
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* rw, const void* data, size_t size, size_t num) {
    auto& v = Vec(rw);
    auto& pos = Pos(rw);
    size_t bytes = size * num;
    // Grows only when the write passes the end: 10 bytes held, position 9 and 3 new bytes give 12,
    // while position 4 overwrites in place.
    if (v.size() < static_cast<size_t>(pos) + bytes) v.resize(static_cast<size_t>(pos) + bytes);
    std::memcpy(v.data() + pos, data, bytes);
    pos += static_cast<Sint64>(bytes);
    return num;
  }
  // Frees only the stream; the vector and the position belong to EncodeWith.
  static int Close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
  static std::vector<std::uint8_t>& Vec(SDL_RWops* rw) {
    return *static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
  }
  static Sint64& Pos(SDL_RWops* rw) { return *static_cast<Sint64*>(rw->hidden.unknown.data2); }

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

// The surface borrows the pixel memory, so px must outlive it. The const_cast is there because SDL
// takes a non-const pointer.
SDL_Surface* ToSurface(const Pixels& px) {
  return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(px.rgba.data()), px.width,
                                            px.height, 32, px.width * 4, SDL_PIXELFORMAT_RGBA32);
}

bool Valid(const Pixels& px, std::string* error) {
  // The cast makes the product size_t, so large sides do not overflow int. A 2 x 3 block needs 24
  // bytes.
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
  SDL_FreeSurface(s);
  if (rc != 0 || out.empty()) {
    SetError(error, std::string("cannot encode ") + format + ": " + IMG_GetError());
    return std::nullopt;
  }
  return out;
}
}  // namespace

// Reports the size as found, without the kMaxImageSide check, so zero or huge sides can come back.
std::optional<std::pair<int, int>> Images::PeekSize(const void* data, size_t size) {
  auto* p = static_cast<const std::uint8_t*>(data);
  if (!p) return std::nullopt;
  if (IsPng(p, size)) return PngSize(p, size);
  if (IsJpeg(p, size)) return JpegSize(p, size);
  return std::nullopt;
}

std::optional<Pixels> Images::Decode(const void* data, size_t size, std::string* error) {
  auto* p = static_cast<const std::uint8_t*>(data);
  if (!p || size == 0) {
    SetError(error, "no image data");
    return std::nullopt;
  }
  // Keeps other formats that SDL_image can read away from the loader.
  if (!IsPng(p, size) && !IsJpeg(p, size)) {
    SetError(error, "not a PNG or JPEG image");
    return std::nullopt;
  }
  auto dims = PeekSize(data, size);
  if (!dims) {
    SetError(error, "the image header is broken");
    return std::nullopt;
  }
  // Tested before the load so that an oversized header costs no pixel memory; the largest accepted
  // picture takes 8192 * 8192 * 4 bytes, 256 MiB, as RGBA.
  if (dims->first <= 0 || dims->second <= 0 || dims->first > kMaxImageSide ||
      dims->second > kMaxImageSide) {
    SetError(error, "the image is " + std::to_string(dims->first) + " x " +
                        std::to_string(dims->second) + " pixels; at most " +
                        std::to_string(kMaxImageSide) + " on a side is accepted");
    return std::nullopt;
  }
  if (size > static_cast<size_t>(INT32_MAX)) {
    SetError(error, "the image data is too large");
    return std::nullopt;
  }
  EnsureInit();
  SDL_RWops* rw = SDL_RWFromConstMem(p, static_cast<int>(size));
  // The 1 hands the stream to SDL_image, which closes it on failure as well.
  SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
  if (!loaded) {
    SetError(error, std::string("cannot decode the image: ") + IMG_GetError());
    return std::nullopt;
  }
  if (loaded->w != dims->first || loaded->h != dims->second || loaded->w > kMaxImageSide ||
      loaded->h > kMaxImageSide) {
    SDL_FreeSurface(loaded);
    SetError(error, "the decoded image does not match its header");
    return std::nullopt;
  }
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    SetError(error, std::string("cannot convert the image: ") + SDL_GetError());
    return std::nullopt;
  }
  Pixels out = Pixels::Make(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because pitch may be wider than width * 4.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return out;
}

std::optional<std::vector<std::uint8_t>> Images::EncodePng(const Pixels& pixels,
                                                           std::string* error) {
  return EncodeWith(pixels, "PNG", error,
                    [](SDL_Surface* s, SDL_RWops* rw) { return IMG_SavePNG_RW(s, rw, 1); });
}

std::optional<std::vector<std::uint8_t>> Images::EncodeJpeg(const Pixels& pixels, int quality,
                                                            std::string* error) {
  const int q = std::clamp(quality, 1, 100);
  return EncodeWith(pixels, "JPEG", error,
                    [q](SDL_Surface* s, SDL_RWops* rw) { return IMG_SaveJPG_RW(s, rw, 1, q); });
}

Pixels Images::Scale(const Pixels& src, int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  Pixels out = Pixels::Make(width, height);
  if (src.Empty()) return out;
  // Sample at pixel centres so that scaling keeps the picture centred.
  const float sx = static_cast<float>(src.width) / width;
  const float sy = static_cast<float>(src.height) / height;
  for (int y = 0; y < height; ++y) {
    // Halving 4 rows to 2 gives sy 2, so row 0 samples at 0.5, midway between source rows 0 and 1.
    // Doubling 2 to 4 gives -0.25 for row 0, which the clamp lifts to 0.
    float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(src.height - 1));
    int y0 = static_cast<int>(fy);
    // On the last row both neighbours are the same, so nothing is read past the end.
    int y1 = std::min(y0 + 1, src.height - 1);
    float ty = fy - y0;
    for (int x = 0; x < width; ++x) {
      float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, static_cast<float>(src.width - 1));
      int x0 = static_cast<int>(fx);
      int x1 = std::min(x0 + 1, src.width - 1);
      float tx = fx - x0;
      const std::uint8_t* a = src.At(x0, y0);
      const std::uint8_t* b = src.At(x1, y0);
      const std::uint8_t* c = src.At(x0, y1);
      const std::uint8_t* d = src.At(x1, y1);
      std::uint8_t* o = out.At(x, y);
      for (int k = 0; k < 4; ++k) {
        // Blends along x, then along y: 100 and 200 with tx 0.25 give 125. The result lies between
        // the four inputs, so it fits a byte after rounding.
        float top = a[k] + (b[k] - a[k]) * tx;
        float bottom = c[k] + (d[k] - c[k]) * tx;
        o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

}  // namespace eng
