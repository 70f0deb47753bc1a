// Landmark pictures: decoding a built-in picture (1080 x 1920 JPEG) whole through SDL_image, as
// the game did, next to our decoder whole and at the size it is shown (a 540 x 960 window, the
// headless one, and a 1080 x 1920 phone); and scaling to the 225 x 450 thumbnail with a
// floating-point rounding call per channel, as before, next to the fixed-point scalers.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/services/images.h"
#include "engine/services/resources.h"
#include "server_client/texture_scale.h"

namespace {

// The file is read at the first call and kept for the life of the process. A missing file gives an
// empty string, which Have tests for; as Have runs ahead of the timed loops, the disk read stays
// out of the decode times.
const std::string& Landmark() {
  static const std::string bytes = [] {
    auto b = eng::Resources::ReadText("countries/France/finals/eiffel_tower");
    return b ? *b : std::string();
  }();
  return bytes;
}

// SkipWithError only marks the run and does not leave the benchmark, so a caller must return when
// this gives false.
bool Have(benchmark::State& state) {
  if (!Landmark().empty()) return true;
  state.SkipWithError("no built-in landmark picture (run from the build's bin folder)");
  return false;
}

// The previous decode: SDL_image's whole surface, converted to RGBA and copied out.
eng::Pixels SdlDecode(const std::string& bytes) {
  // The stream reads straight from the string's memory without a copy, so `bytes` must outlive the
  // decode. The 1 passed to IMG_Load_RW makes that call close the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* loaded = IMG_Load_RW(rw, 1);
  // RGBA32 means the bytes lie in memory as R, G, B, A on little and big endian machines alike,
  // the order the copy below relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  eng::Pixels out = eng::Pixels::Make(rgba->w, rgba->h);
  // Copied row by row because a surface's pitch may be larger than width * 4; one single copy
  // would then shift each row after the first.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(out.At(0, y), static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                static_cast<size_t>(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  return out;
}

void BM_Landmark_DecodeWhole_SdlImageBefore(benchmark::State& state) {
  if (!Have(state)) return;
  // Loads the codecs ahead of the loop, so that their set-up is not counted in the first decode.
  IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG);
  for (auto _ : state) benchmark::DoNotOptimize(SdlDecode(Landmark()).rgba.data());
}
BENCHMARK(BM_Landmark_DecodeWhole_SdlImageBefore)->Unit(benchmark::kMillisecond);

void BM_Landmark_DecodeWhole(benchmark::State& state) {
  if (!Have(state)) return;
  for (auto _ : state) benchmark::DoNotOptimize(eng::Images::Decode(Landmark().data(), Landmark().size()));
}
BENCHMARK(BM_Landmark_DecodeWhole)->Unit(benchmark::kMillisecond);

void BM_Landmark_DecodeAtShownSize(benchmark::State& state) {
  if (!Have(state)) return;
  // Starts from the limits for outside pictures and changes only the two fit values, which come
  // from the pair given in Args.
  eng::DecodeLimits limits = eng::Images::OutsideLimits();
  limits.fitWidth = static_cast<int>(state.range(0));
  limits.fitHeight = static_cast<int>(state.range(1));
  for (auto _ : state) benchmark::DoNotOptimize(eng::Images::Decode(Landmark().data(), Landmark().size(), nullptr, limits));
}
BENCHMARK(BM_Landmark_DecodeAtShownSize)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// Decoded once and shared by the four scaling benchmarks. Without the built-in picture a buffer of
// 1080 x 1920 takes its place, so these still run and need no Have.
const eng::Pixels& Picture() {
  static const eng::Pixels p = [] {
    auto d = eng::Images::Decode(Landmark().data(), Landmark().size());
    return d ? *d : eng::Pixels::Make(1080, 1920);
  }();
  return p;
}

// The previous Images::Scale: floats, and a rounding call per channel.
eng::Pixels FloatScale(const eng::Pixels& src, int width, int height) {
  eng::Pixels out = eng::Pixels::Make(width, height);
  // Source pixels per output pixel: 1080 / 225 = 4.8 across and 1920 / 450 = 4.27 down.
  const float sx = static_cast<float>(src.width) / width;
  const float sy = static_cast<float>(src.height) / height;
  for (int y = 0; y < height; ++y) {
    // Maps pixel centres to pixel centres. Going across, x = 0 gives 0.5 * 4.8 - 0.5 = 1.9, a
    // blend of columns 1 and 2 with weight 0.9 on column 2. The clamp matters when enlarging,
    // where the first centre falls below 0.
    float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, static_cast<float>(src.height - 1));
    int y0 = static_cast<int>(fy);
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
        float top = a[k] + (b[k] - a[k]) * tx;
        float bottom = c[k] + (d[k] - c[k]) * tx;
        // Blends of bytes with weights from 0 to 1 stay within 0 to 255, so rounding is enough and
        // no clamp is needed.
        o[k] = static_cast<std::uint8_t>(std::lround(top + (bottom - top) * ty));
      }
    }
  }
  return out;
}

// The previous TextureScale::Bilinear: float colours, lerps, a clamp and a rounding call per
// channel (rows from the bottom, steps of (w - 1) / newWidth).
eng::Pixels FloatBilinear(const eng::Pixels& src, int newWidth, int newHeight) {
  struct C {
    float r, g, b, a;
  };
  // Row 0 is the bottom row here, while Pixels stores the top row first, hence the flip; the
  // output pointer is flipped the same way.
  auto at = [&](int row, int x) {
    const std::uint8_t* p = src.At(x, src.height - 1 - row);
    return C{float(p[0]), float(p[1]), float(p[2]), float(p[3])};
  };
  auto lerp = [](const C& x, const C& y, float t) {
    return C{x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  };
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); };
  const int w = src.width, h = src.height;
  // With w - 1 in the step, x * rx stays below w - 1, so column fx + 1 exists for a picture at
  // least two wide: 1079 / 225 = 4.796, and x = 224 lands at 1074.2, between columns 1074 and
  // 1075.
  const float rx = static_cast<float>(w - 1) / newWidth, ry = static_cast<float>(h - 1) / newHeight;
  eng::Pixels dest = eng::Pixels::Make(newWidth, newHeight);
  for (int y = 0; y < newHeight; ++y) {
    const int fy = static_cast<int>(std::floor(y * ry));
    const int row2 = std::min(fy + 1, h - 1);
    const float ty = y * ry - fy;
    std::uint8_t* out = dest.At(0, newHeight - 1 - y);
    for (int x = 0; x < newWidth; ++x, out += 4) {
      const int fx = static_cast<int>(std::floor(x * rx));
      const float tx = x * rx - fx;
      const C c = lerp(lerp(at(fy, fx), at(fy, fx + 1), tx), lerp(at(row2, fx), at(row2, fx + 1), tx), ty);
      out[0] = byte(c.r), out[1] = byte(c.g), out[2] = byte(c.b), out[3] = byte(c.a);
    }
  }
  return dest;
}

// One thumbnail is 225 * 450 = 101,250 pixels, so 405,000 rounding calls at four channels each.
void BM_Scale_Thumbnail_FloatBefore(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FloatScale(Picture(), 225, 450).rgba.data());
}
BENCHMARK(BM_Scale_Thumbnail_FloatBefore)->Unit(benchmark::kMicrosecond);

void BM_Scale_Thumbnail_FixedPoint(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(eng::Images::Scale(Picture(), 225, 450).rgba.data());
}
BENCHMARK(BM_Scale_Thumbnail_FixedPoint)->Unit(benchmark::kMicrosecond);

void BM_TextureScale_Thumbnail_FloatBefore(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FloatBilinear(Picture(), 225, 450).rgba.data());
}
BENCHMARK(BM_TextureScale_Thumbnail_FloatBefore)->Unit(benchmark::kMicrosecond);

void BM_TextureScale_Thumbnail_FixedPoint(benchmark::State& state) {
  for (auto _ : state) {
    // A fresh target each time, so that no buffer is carried over from the iteration before.
    eng::Pixels out;
    wf::TextureScale::Bilinear(out, Picture(), 225, 450);
    benchmark::DoNotOptimize(out.rgba.data());
  }
}
BENCHMARK(BM_TextureScale_Thumbnail_FixedPoint)->Unit(benchmark::kMicrosecond);

}  // namespace
