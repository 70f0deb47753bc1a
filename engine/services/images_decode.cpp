// PNG and JPEG decoding within limits, straight on libpng and libjpeg: each library reads from
// memory through a source of ours that stops at the end of the data (a read past it is an
// error, never a loop over stale bytes), is told the largest picture it may meet, and checks
// the clock as it goes. Errors come back through longjmp, so nothing with a destructor lives
// between a setjmp and the library calls that may jump to it.
#include "engine/services/images_decode.h"

#include <cstddef>
#include <cstdio>  // jpeglib.h needs size_t and FILE declared first
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstring>

namespace eng::image_decode {
namespace {

using Clock = std::chrono::steady_clock;

// What a decode may use, and the clock it is held to.
struct Budget {
  DecodeLimits limits;
  Clock::time_point deadline = Clock::time_point::max();
  explicit Budget(const DecodeLimits& l) : limits(l) {
    if (l.maxSeconds > 0)
      deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(l.maxSeconds));
  }
  bool Late() const { return deadline != Clock::time_point::max() && Clock::now() > deadline; }
  std::int64_t MaxPixels() const {
    return limits.maxPixels > 0 ? limits.maxPixels
                                : static_cast<std::int64_t>(limits.maxSide) * static_cast<std::int64_t>(limits.maxSide);
  }
};

const char* const kLate = "the picture took longer to decode than it may";

// --- PNG ------------------------------------------------------------------------------------

struct PngRead {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at;
  const Budget* budget;
  char message[256];
};

void PngError(png_structp png, png_const_charp msg) {
  auto* r = static_cast<PngRead*>(png_get_error_ptr(png));
  if (msg != r->message) std::snprintf(r->message, sizeof r->message, "%s", msg ? msg : "PNG error");
  png_longjmp(png, 1);
}

void PngWarning(png_structp, png_const_charp) {}  // a damaged ancillary chunk is dropped quietly

void PngReadData(png_structp png, png_bytep out, png_size_t length) {
  auto* r = static_cast<PngRead*>(png_get_io_ptr(png));
  if (r->budget->Late()) png_error(png, kLate);
  if (length > r->size - r->at) png_error(png, "the data ends before the picture does");
  std::memcpy(out, r->data + r->at, length);
  r->at += length;
}

// Walks the chunks before libpng sees them: each must end inside the data, up to the end
// marker. (libpng takes memory for a text chunk as long as its header says, 2 GB for a 44-byte
// file, before it finds the data missing.)
bool ChunksFit(const std::uint8_t* data, std::size_t size, std::string& error) {
  std::size_t at = 8;
  while (at + 12 <= size) {
    const std::uint32_t length = (std::uint32_t{data[at]} << 24) | (std::uint32_t{data[at + 1]} << 16) |
                                 (std::uint32_t{data[at + 2]} << 8) | data[at + 3];
    if (length > size - at - 12) {
      error = "a chunk runs past the end of the data";
      return false;
    }
    if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
    at += 12 + length;
  }
  error = "the data ends before the picture does";
  return false;
}

bool DecodePng(const std::uint8_t* data, std::size_t size, const Budget& budget, Pixels& out, std::string& error) {
  if (!ChunksFit(data, size, error)) return false;
  PngRead read{data, size, 0, &budget, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &read, PngError, PngWarning);
  if (!png) {
    error = "cannot start the PNG decoder";
    return false;
  }
  png_infop info = png_create_info_struct(png);
  // Kept outside the jump's reach: the rows are written into `out`, sized before the jump can
  // come back.
  if (!info || setjmp(png_jmpbuf(png))) {
    error = info ? read.message : "cannot start the PNG decoder";
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    return false;
  }
  png_set_read_fn(png, &read, PngReadData);
  png_set_user_limits(png, static_cast<png_uint_32>(budget.limits.maxSide),
                      static_cast<png_uint_32>(budget.limits.maxSide));
  png_set_chunk_cache_max(png, 128);           // ancillary chunks kept
  png_set_chunk_malloc_max(png, 8u << 20);     // and the memory one of them may take
  png_read_info(png, info);
  const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
  if (static_cast<std::int64_t>(w) * h > budget.MaxPixels()) {
    std::snprintf(read.message, sizeof read.message, "the picture is %u x %u pixels, more than the %lld it may have", w,
                  h, static_cast<long long>(budget.MaxPixels()));
    png_error(png, read.message);
  }
  // Everything to 8-bit RGBA.
  const int type = png_get_color_type(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<png_size_t>(w) * 4) png_error(png, "unexpected PNG pixel layout");
  out.width = static_cast<int>(w);
  out.height = static_cast<int>(h);
  out.rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
  for (int pass = 0; pass < passes; ++pass)
    for (png_uint_32 y = 0; y < h; ++y) {
      if (budget.Late()) png_error(png, kLate);
      png_read_row(png, out.rgba.data() + static_cast<std::size_t>(y) * w * 4, nullptr);
    }
  png_read_end(png, nullptr);  // the chunks after the picture, up to its end marker, checked too
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

// --- JPEG -----------------------------------------------------------------------------------

struct JpegRead {
  jpeg_error_mgr err;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  const Budget* budget;
  char message[JMSG_LENGTH_MAX + 64];
};

[[noreturn]] void JpegFail(j_common_ptr cinfo, const char* message) {
  auto* r = reinterpret_cast<JpegRead*>(cinfo->err);
  if (message != r->message) std::snprintf(r->message, sizeof r->message, "%s", message);
  std::longjmp(r->jump, 1);
}

[[noreturn]] void JpegErrorExit(j_common_ptr cinfo) {
  auto* r = reinterpret_cast<JpegRead*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, r->message);
  std::longjmp(r->jump, 1);
}

// A warning means damaged data (a premature end is filled with grey, bad bytes are skipped):
// such a picture is refused rather than shown half made up.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level >= 0) return;  // trace messages
  auto* r = reinterpret_cast<JpegRead*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, r->message);
  std::longjmp(r->jump, 1);
}

// Called as the decoder works through its passes: the clock, and the number of scans (a
// progressive picture of thousands of scans would take minutes).
void JpegProgress(j_common_ptr cinfo) {
  auto* r = reinterpret_cast<JpegRead*>(cinfo->err);
  if (r->budget->Late()) JpegFail(cinfo, kLate);
  if (cinfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > 1000)
    JpegFail(cinfo, "the picture has more than 1000 scans");
}

// The smallest scale M/8 whose picture covers fitW x fitH (8 when nothing is asked), then
// smaller while it holds more pixels than allowed.
int ChooseScale(std::int64_t w, std::int64_t h, const DecodeLimits& limits, std::int64_t maxPixels) {
  auto side = [](std::int64_t s, int m) { return (s * m + 7) / 8; };
  int m = 8;
  if (limits.fitWidth > 0 || limits.fitHeight > 0) {
    m = 1;
    while (m < 8 && (side(w, m) < limits.fitWidth || side(h, m) < limits.fitHeight)) ++m;
  }
  while (m > 1 && side(w, m) * side(h, m) > maxPixels) --m;
  return m;
}

bool DecodeJpeg(const std::uint8_t* data, std::size_t size, const Budget& budget, Pixels& out, std::string& error) {
  jpeg_decompress_struct cinfo;
  JpegRead read{};
  read.budget = &budget;
  cinfo.err = jpeg_std_error(&read.err);
  read.err.error_exit = JpegErrorExit;
  read.err.emit_message = JpegMessage;
  if (setjmp(read.jump)) {
    error = read.message;
    jpeg_destroy_decompress(&cinfo);
    return false;
  }
  jpeg_create_decompress(&cinfo);
  read.progress.progress_monitor = JpegProgress;
  cinfo.progress = &read.progress;
  if (budget.limits.maxMemory > 0) cinfo.mem->max_memory_to_use = static_cast<long>(budget.limits.maxMemory);
  jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  const std::int64_t w = cinfo.image_width, h = cinfo.image_height;
  if (w > budget.limits.maxSide || h > budget.limits.maxSide) {
    std::snprintf(read.message, sizeof read.message, "the picture is %lld x %lld pixels; at most %d on a side is accepted",
                  static_cast<long long>(w), static_cast<long long>(h), budget.limits.maxSide);
    JpegFail(reinterpret_cast<j_common_ptr>(&cinfo), read.message);
  }
  const bool cmyk = cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK;
  cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  cinfo.scale_num = static_cast<unsigned>(ChooseScale(w, h, budget.limits, budget.MaxPixels()));
  cinfo.scale_denom = 8;
  jpeg_calc_output_dimensions(&cinfo);
  const std::int64_t ow = cinfo.output_width, oh = cinfo.output_height;
  if (ow * oh > budget.MaxPixels()) {
    std::snprintf(read.message, sizeof read.message, "the picture is %lld x %lld pixels, more than the %lld it may have",
                  static_cast<long long>(w), static_cast<long long>(h), static_cast<long long>(budget.MaxPixels()));
    JpegFail(reinterpret_cast<j_common_ptr>(&cinfo), read.message);
  }
  out.width = static_cast<int>(ow);
  out.height = static_cast<int>(oh);
  out.rgba.assign(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh) * 4, 0);
  jpeg_start_decompress(&cinfo);
  if (cinfo.output_components != 4) JpegFail(reinterpret_cast<j_common_ptr>(&cinfo), "unexpected JPEG pixel layout");
  while (cinfo.output_scanline < cinfo.output_height) {
    if (budget.Late()) JpegFail(reinterpret_cast<j_common_ptr>(&cinfo), kLate);
    JSAMPROW row = out.rgba.data() + static_cast<std::size_t>(cinfo.output_scanline) * static_cast<std::size_t>(ow) * 4;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  if (cmyk) {
    // Adobe's inverted CMYK, as JPEG files carry it: red = C' x K' / 255 and so on.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
      std::uint8_t* p = out.rgba.data() + i;
      const unsigned k = p[3];
      p[0] = static_cast<std::uint8_t>(p[0] * k / 255);
      p[1] = static_cast<std::uint8_t>(p[1] * k / 255);
      p[2] = static_cast<std::uint8_t>(p[2] * k / 255);
      p[3] = 255;
    }
  }
  return true;
}

}  // namespace

bool IsPng(const std::uint8_t* p, std::size_t n) {
  static const std::uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  return n >= 8 && std::memcmp(p, sig, 8) == 0;
}
bool IsJpeg(const std::uint8_t* p, std::size_t n) { return n >= 3 && p[0] == 0xFF && p[1] == 0xD8; }

bool Decode(const std::uint8_t* data, std::size_t size, const DecodeLimits& limits, Pixels& out, std::string& error) {
  const Budget budget(limits);
  if (IsPng(data, size)) return DecodePng(data, size, budget, out, error);
  return DecodeJpeg(data, size, budget, out, error);
}

}  // namespace eng::image_decode
