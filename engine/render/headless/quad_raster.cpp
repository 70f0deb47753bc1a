/*
 * Draws axis-aligned quads, and untextured triangles with a large enough bounding box, straight
 * into 0xAARRGGBB pixels. FindQuad turns six indices into a Quad or declines; DrawQuad clips that
 * Quad and runs a span routine on its rows, choosing the arithmetic by the fill kind and the
 * sdlRect flag FindQuad set. OwnTriangle and DrawTriangle are the matching pair for single
 * triangles. The span routines exist in scalar, SSE2 and AVX2 forms with equal results, the wider
 * ones passing the tail of a row to the next narrower. The target's clip must lie inside the
 * target, since rows and columns are checked against the clip alone.
 */
#include "engine/render/headless/quad_raster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#define WF_QUAD_SSE2 1
#endif

namespace eng::render::detail {
namespace {

// x / 255 rounded down, for x up to 65535.
constexpr std::uint32_t Div255(std::uint32_t x) { return (x * 0x8081u) >> 23; }

// Tries every 16-bit input at compile time, so a changed multiplier or shift stops the build
// instead of putting colours off by one. At the first step, 254 * 0x8081 >> 23 is 0 and 255 *
// 0x8081 >> 23 is 1.
constexpr bool Div255Exact() {
  for (std::uint32_t x = 0; x <= 65535; ++x)
    if (Div255(x) != x / 255) return false;
  return true;
}
static_assert(Div255Exact());

bool SameColor(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Decides whether two vertices at one corner can stand for each other. The floats are compared
// exactly, so texture coordinates that are merely close make FindQuad decline the quad.
bool SameLook(const SDL_Vertex& a, const SDL_Vertex& b) {
  return SameColor(a.color, b.color) && a.tex_coord.x == b.tex_coord.x &&
         a.tex_coord.y == b.tex_coord.y;
}

// Alpha must land in the top byte, because the blend routines read it back with >> 24.
std::uint32_t Pack(SDL_Color c) {
  return static_cast<std::uint32_t>(c.a) << 24 | static_cast<std::uint32_t>(c.r) << 16 |
         static_cast<std::uint32_t>(c.g) << 8 | c.b;
}

// A straight-alpha source pixel over the target, as SDL blends a surface with per-pixel alpha
// (copies of untinted textures, and triangles, which it draws through a scratch surface): each
// channel, alpha too, s * a / 256 + d * (255 - a) / 256 rounded down apiece; an opaque source
// replaces the pixel, a clear one leaves it alone.
inline std::uint32_t BlendPixelAlpha(std::uint32_t d, std::uint32_t s) {
  // For a channel of 200 at alpha 128 over 100: 200 * 128 >> 8 is 100, 100 * 127 >> 8 is 49,
  // together 149.
  const std::uint32_t a = s >> 24, inv = 255 - a;
  auto ch = [&](int shift, std::uint32_t sv) {
    const std::uint32_t v = ((sv * a) >> 8) + ((((d >> shift) & 0xff) * inv) >> 8);
    return std::min(v, 255u) << shift;
  };
  // The alpha channel uses 255 as its source value, not the source alpha. At alpha 128 over an
  // opaque target it gives 127 + 126 = 253, so an opaque target does not stay quite opaque.
  const std::uint32_t blended =
      ch(24, 255) | ch(16, (s >> 16) & 0xff) | ch(8, (s >> 8) & 0xff) | ch(0, s & 0xff);
  // The two end cases have to bypass the formula: 200 * 255 >> 8 is 199, so it would darken the
  // target under a clear source and the source itself when opaque.
  return a == 0 ? d : a == 255 ? s : blended;
}

void PixelAlphaSpanScalar(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  // The two rows must not overlap; __restrict promises the compiler as much.
  for (int i = 0; i < n; ++i) d[i] = BlendPixelAlpha(d[i], s[i]);
}

// A texture row tinted by (mr, mg, mb, ma) and blended, as SDL copies a tinted texture.
void ModulateSpanScalar(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                        std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  for (int i = 0; i < n; ++i) {
    const std::uint32_t t = s[i], p = d[i];
    // The order of the roundings is part of the result: tint first, then premultiply, then add the
    // scaled target. Texel red 200 with an untinted red, texel alpha 255 and ma 128 gives sa 128
    // and sr 100; over a target red of 100 that adds Div255(127 * 100) = 49, so 149. Merging two
    // of the multiplications could change a channel by one.
    const std::uint32_t sa = Div255((t >> 24) * ma);
    std::uint32_t sr = Div255(((t >> 16) & 0xff) * mr);
    std::uint32_t sg = Div255(((t >> 8) & 0xff) * mg);
    std::uint32_t sb = Div255((t & 0xff) * mb);
    // Premultiplying by 255 changes nothing, so it needs no test for opaque texels.
    sr = Div255(sr * sa);
    sg = Div255(sg * sa);
    sb = Div255(sb * sa);
    const std::uint32_t inv = 255 - sa;
    // sr is at most sa and the second term at most 255 - sa, so a sum cannot pass 255 and spill
    // into the neighbouring channel; no clamp is needed.
    const std::uint32_t r = sr + Div255(inv * ((p >> 16) & 0xff));
    const std::uint32_t g = sg + Div255(inv * ((p >> 8) & 0xff));
    const std::uint32_t b = sb + Div255(inv * (p & 0xff));
    const std::uint32_t a = sa + Div255(inv * (p >> 24));
    d[i] = a << 24 | r << 16 | g << 8 | b;
  }
}

void FillBlendSpanScalar(std::uint32_t* __restrict row, int n, SDL_Color c) {
  // The colour's share is the same for the whole span and is worked out once. Unlike
  // BlendPixelAlpha, this keeps an opaque target opaque: at alpha 128 the target's 255 becomes
  // 127, and adding 128 gives 255 again.
  const std::uint32_t inv = 255 - c.a;
  const std::uint32_t pr = Div255(c.r * c.a), pg = Div255(c.g * c.a), pb = Div255(c.b * c.a);
  for (int x = 0; x < n; ++x) {
    const std::uint32_t p = row[x];
    const std::uint32_t rr = Div255(inv * ((p >> 16) & 0xff)) + pr;
    const std::uint32_t gg = Div255(inv * ((p >> 8) & 0xff)) + pg;
    const std::uint32_t bb = Div255(inv * (p & 0xff)) + pb;
    const std::uint32_t aa = Div255(inv * (p >> 24)) + c.a;
    row[x] = aa << 24 | rr << 16 | gg << 8 | bb;
  }
}

// The same loops four pixels at a time, each channel in a 16-bit lane (B, G, R, A of two
// pixels per register); the arithmetic is the same to the bit.
#if WF_QUAD_SSE2
inline __m128i Div255x8(__m128i x) {
  // mulhi keeps the upper 16 bits of the product, which is a shift by 16; the further 7 make up
  // the 23 of Div255. The lanes are treated as unsigned, so the cast to short merely carries the
  // bit pattern.
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(static_cast<short>(0x8081))), 7);
}
// Ones in lanes 3 and 7, where the alphas of the two pixels sit once their bytes are widened.
inline __m128i AlphaLanes() { return _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0); }
// The selector 0xFF picks lane 3 of four for all four places, first in the lower pixel, then in
// the upper one.
inline __m128i BroadcastAlpha(__m128i x) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
}
// Unaligned, because a span may begin at any pixel of a row.
inline __m128i Load(const std::uint32_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}
inline void Store(std::uint32_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Two pixels of texture t over d, tinted by m, as in ModulateSpanScalar.
inline __m128i Modulate2(__m128i t, __m128i d, __m128i m) {
  const __m128i c255 = _mm_set1_epi16(255);
  // The largest product, 255 * 255 = 65025, fits an unsigned 16-bit lane, so taking the low half
  // loses nothing.
  const __m128i s = Div255x8(_mm_mullo_epi16(t, m));
  const __m128i sa = BroadcastAlpha(s);
  // Colours are multiplied by the tinted source alpha, but alpha itself by 255, which Div255x8
  // undoes. With sa in that lane too, alpha would be squared.
  const __m128i mul = _mm_or_si128(_mm_andnot_si128(AlphaLanes(), sa), _mm_and_si128(AlphaLanes(), c255));
  const __m128i pm = Div255x8(_mm_mullo_epi16(s, mul));
  return _mm_add_epi16(pm, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(c255, sa), d)));
}

void ModulateSpanSse2(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                      std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  const __m128i zero = _mm_setzero_si128();
  // _mm_set_epi16 lists the highest lane first, so mb ends up in lane 0, beside the texel's blue.
  const __m128i m = _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mr), static_cast<short>(mg),
                                  static_cast<short>(mb), static_cast<short>(ma), static_cast<short>(mr),
                                  static_cast<short>(mg), static_cast<short>(mb));
  const __m128i opaque = _mm_set1_epi32(255);
  const bool tintOpaque = ma == 255;
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i t = Load(s + i);
    // Four clear texels leave the target as it is; four opaque ones under an opaque tint
    // cover it without reading it.
    const __m128i ta = _mm_srli_epi32(t, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(ta, zero)) == 0xFFFF) continue;
    if (tintOpaque && _mm_movemask_epi8(_mm_cmpeq_epi32(ta, opaque)) == 0xFFFF) {
      // With source alpha 255 the premultiplication changes nothing and the target's factor is 0,
      // so the tinted texel is the whole result.
      Store(d + i, _mm_packus_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(t, zero), m)),
                                    Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(t, zero), m))));
      continue;
    }
    const __m128i p = Load(d + i);
    const __m128i lo = Modulate2(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(p, zero), m);
    const __m128i hi = Modulate2(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(p, zero), m);
    // lo holds pixels 0 and 1, hi holds 2 and 3; packing puts them back in order. The lanes are at
    // most 255, so the saturation does not alter them.
    Store(d + i, _mm_packus_epi16(lo, hi));
  }
  // Finishes the last one to three pixels, or the whole span when it is shorter than four.
  ModulateSpanScalar(d + i, s + i, n - i, mr, mg, mb, ma);
}

// Just the formula for partly transparent pixels. The caller has to put clear and opaque pixels
// right afterwards, as the shift by 8 would darken them by a step.
inline __m128i PixelAlpha2(__m128i t, __m128i d) {
  const __m128i c255 = _mm_set1_epi16(255);
  const __m128i a = BroadcastAlpha(t);
  // The source value is the texel's own for the colours and 255 for alpha, as in BlendPixelAlpha.
  const __m128i sv = _mm_or_si128(_mm_andnot_si128(AlphaLanes(), t), _mm_and_si128(AlphaLanes(), c255));
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sv, a), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a)), 8));
}

void PixelAlphaSpanSse2(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i opaque = _mm_set1_epi32(255);
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i t = Load(s + i);
    const __m128i ta = _mm_srli_epi32(t, 24);
    // Besides saving work, these two shortcuts give exactly what the per-pixel selection below
    // would give for such a group.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(ta, zero)) == 0xFFFF) continue;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(ta, opaque)) == 0xFFFF) {
      Store(d + i, t);
      continue;
    }
    const __m128i p = Load(d + i);
    const __m128i blended = _mm_packus_epi16(PixelAlpha2(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(p, zero)),
                                             PixelAlpha2(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(p, zero)));
    // In a mixed group the choice is made per pixel: opaque texels replace the blended value,
    // clear ones bring back the old target pixel, and the others keep the blend.
    const __m128i clear = _mm_cmpeq_epi32(ta, zero), full = _mm_cmpeq_epi32(ta, opaque);
    const __m128i src = _mm_or_si128(_mm_and_si128(full, t), _mm_andnot_si128(full, blended));
    Store(d + i, _mm_or_si128(_mm_and_si128(clear, p), _mm_andnot_si128(clear, src)));
  }
  PixelAlphaSpanScalar(d + i, s + i, n - i);
}

void FillBlendSpanSse2(std::uint32_t* __restrict row, int n, SDL_Color c) {
  const __m128i zero = _mm_setzero_si128();
  const short pr = static_cast<short>(Div255(c.r * c.a)), pg = static_cast<short>(Div255(c.g * c.a)),
              pb = static_cast<short>(Div255(c.b * c.a)), pa = static_cast<short>(c.a);
  // The alpha lane adds c.a as it stands, while the colour lanes add their premultiplied values,
  // as in the scalar loop.
  const __m128i add = _mm_set_epi16(pa, pr, pg, pb, pa, pr, pg, pb);
  const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - c.a));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i p = Load(row + i);
    const __m128i lo = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), inv)), add);
    const __m128i hi = _mm_add_epi16(Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), inv)), add);
    Store(row + i, _mm_packus_epi16(lo, hi));
  }
  FillBlendSpanScalar(row + i, n - i, c);
}

// Eight pixels at a time where the processor has AVX2 (chosen once, at the first span). The
// 256-bit unpacks and packs work within each 128-bit half, so every step is the SSE2 one on
// two halves, to the bit; what is left of a row goes to the SSE2 loops.
#if defined(__GNUC__) && defined(__x86_64__)
#define WF_QUAD_AVX2 1
// Allows AVX2 instructions in the marked functions while the rest is compiled for the ordinary
// target. Such a function may run only after HasAvx2 has returned true; a processor without AVX2
// would stop at an illegal instruction.
#define WF_AVX2 __attribute__((target("avx2")))

WF_AVX2 inline __m256i Div255x16(__m256i x) {
  return _mm256_srli_epi16(_mm256_mulhi_epu16(x, _mm256_set1_epi16(static_cast<short>(0x8081))), 7);
}
WF_AVX2 inline __m256i AlphaLanes256() {
  return _mm256_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0);
}
WF_AVX2 inline __m256i BroadcastAlpha256(__m256i x) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(x, 0xFF), 0xFF);
}
WF_AVX2 inline __m256i Load256(const std::uint32_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
WF_AVX2 inline void Store256(std::uint32_t* p, __m256i v) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
// The comparison mask yields 32 bits, one per byte; all of them set reads as -1 in an int.
WF_AVX2 inline bool All(__m256i mask) { return _mm256_movemask_epi8(mask) == -1; }

// Modulate2 on four pixels, two in each 128-bit half; a change to the arithmetic of one has to be
// made in the other and in ModulateSpanScalar.
WF_AVX2 inline __m256i Modulate4(__m256i t, __m256i d, __m256i m) {
  const __m256i c255 = _mm256_set1_epi16(255);
  const __m256i s = Div255x16(_mm256_mullo_epi16(t, m));
  const __m256i sa = BroadcastAlpha256(s);
  const __m256i mul = _mm256_or_si256(_mm256_andnot_si256(AlphaLanes256(), sa), _mm256_and_si256(AlphaLanes256(), c255));
  const __m256i pm = Div255x16(_mm256_mullo_epi16(s, mul));
  return _mm256_add_epi16(pm, Div255x16(_mm256_mullo_epi16(_mm256_sub_epi16(c255, sa), d)));
}

WF_AVX2 void ModulateSpanAvx2(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                              std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  const __m256i zero = _mm256_setzero_si256();
  const short r = static_cast<short>(mr), g = static_cast<short>(mg), b = static_cast<short>(mb),
              a = static_cast<short>(ma);
  // The tint pattern is repeated for four pixels, so both halves line up with the unpacked texels.
  const __m256i m = _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
  const __m256i opaque = _mm256_set1_epi32(255);
  const bool tintOpaque = ma == 255;
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i t = Load256(s + i);
    const __m256i ta = _mm256_srli_epi32(t, 24);
    if (All(_mm256_cmpeq_epi32(ta, zero))) continue;
    if (tintOpaque && All(_mm256_cmpeq_epi32(ta, opaque))) {
      Store256(d + i, _mm256_packus_epi16(Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(t, zero), m)),
                                          Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(t, zero), m))));
      continue;
    }
    const __m256i p = Load256(d + i);
    const __m256i lo = Modulate4(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(p, zero), m);
    const __m256i hi = Modulate4(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(p, zero), m);
    // lo holds pixels 0, 1, 4 and 5, hi holds 2, 3, 6 and 7. Packing within the halves restores
    // the order 0 to 7, so no permute across the halves is needed.
    Store256(d + i, _mm256_packus_epi16(lo, hi));
  }
  // Up to seven pixels are left: the SSE2 loop takes four if it can, and the scalar loop the
  // remaining three or fewer.
  ModulateSpanSse2(d + i, s + i, n - i, mr, mg, mb, ma);
}

// Like PixelAlpha2, leaves clear and opaque pixels for the caller to select.
WF_AVX2 inline __m256i PixelAlpha4(__m256i t, __m256i d) {
  const __m256i c255 = _mm256_set1_epi16(255);
  const __m256i a = BroadcastAlpha256(t);
  const __m256i sv = _mm256_or_si256(_mm256_andnot_si256(AlphaLanes256(), t), _mm256_and_si256(AlphaLanes256(), c255));
  return _mm256_add_epi16(_mm256_srli_epi16(_mm256_mullo_epi16(sv, a), 8),
                          _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(c255, a)), 8));
}

WF_AVX2 void PixelAlphaSpanAvx2(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i opaque = _mm256_set1_epi32(255);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i t = Load256(s + i);
    const __m256i ta = _mm256_srli_epi32(t, 24);
    const __m256i clear = _mm256_cmpeq_epi32(ta, zero), full = _mm256_cmpeq_epi32(ta, opaque);
    // Clear groups are dropped before the target is loaded, so the empty parts of a texture cost
    // no access to the frame.
    if (All(clear)) continue;
    if (All(full)) {
      Store256(d + i, t);
      continue;
    }
    const __m256i p = Load256(d + i);
    const __m256i blended =
        _mm256_packus_epi16(PixelAlpha4(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(p, zero)),
                            PixelAlpha4(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(p, zero)));
    // Opaque texels are put in first and clear target pixels last; the two masks cannot both be
    // set for one pixel.
    const __m256i src = _mm256_or_si256(_mm256_and_si256(full, t), _mm256_andnot_si256(full, blended));
    Store256(d + i, _mm256_or_si256(_mm256_and_si256(clear, p), _mm256_andnot_si256(clear, src)));
  }
  PixelAlphaSpanSse2(d + i, s + i, n - i);
}

WF_AVX2 void FillBlendSpanAvx2(std::uint32_t* __restrict row, int n, SDL_Color c) {
  const __m256i zero = _mm256_setzero_si256();
  const short pr = static_cast<short>(Div255(c.r * c.a)), pg = static_cast<short>(Div255(c.g * c.a)),
              pb = static_cast<short>(Div255(c.b * c.a)), pa = static_cast<short>(c.a);
  // Four copies of the premultiplied colour, with the plain alpha in the alpha lanes.
  const __m256i add = _mm256_set_epi16(pa, pr, pg, pb, pa, pr, pg, pb, pa, pr, pg, pb, pa, pr, pg, pb);
  const __m256i inv = _mm256_set1_epi16(static_cast<short>(255 - c.a));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m256i p = Load256(row + i);
    const __m256i lo = _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), inv)), add);
    const __m256i hi = _mm256_add_epi16(Div255x16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), inv)), add);
    Store256(row + i, _mm256_packus_epi16(lo, hi));
  }
  FillBlendSpanSse2(row + i, n - i, c);
}

bool HasAvx2() {
  // A function-local static is initialised once even when several threads arrive together; later
  // calls just read the answer.
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has;
}
#endif

// The drawing code below goes through this function and its two siblings, which keep the same
// signatures in the build without SSE2. The choice between AVX2 and SSE2 is made per span and
// affects speed alone.
void ModulateSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                  std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
#if WF_QUAD_AVX2
  if (HasAvx2()) return ModulateSpanAvx2(d, s, n, mr, mg, mb, ma);
#endif
  ModulateSpanSse2(d, s, n, mr, mg, mb, ma);
}
void PixelAlphaSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
#if WF_QUAD_AVX2
  if (HasAvx2()) return PixelAlphaSpanAvx2(d, s, n);
#endif
  PixelAlphaSpanSse2(d, s, n);
}
void FillBlendSpan(std::uint32_t* __restrict row, int n, SDL_Color c) {
#if WF_QUAD_AVX2
  if (HasAvx2()) return FillBlendSpanAvx2(row, n, c);
#endif
  FillBlendSpanSse2(row, n, c);
}
#else
void ModulateSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n,
                  std::uint32_t mr, std::uint32_t mg, std::uint32_t mb, std::uint32_t ma) {
  ModulateSpanScalar(d, s, n, mr, mg, mb, ma);
}
void PixelAlphaSpan(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
  PixelAlphaSpanScalar(d, s, n);
}
void FillBlendSpan(std::uint32_t* __restrict row, int n, SDL_Color c) { FillBlendSpanScalar(row, n, c); }
#endif

// Blends one colour over n pixels with the rounding of BlendPixelAlpha, whereas FillBlendSpan
// rounds as SDL's rectangle fill does. The two are not interchangeable.
void PixelAlphaFill(std::uint32_t* __restrict d, std::uint32_t s, int n) {
  const std::uint32_t alpha = s >> 24;
  if (alpha == 0) return;
  if (alpha == 255) {
    std::fill(d, d + n, s);
    return;
  }
  // The row of repeated colour is kept per thread, so a solid quad builds it once for all its
  // rows.
  thread_local std::vector<std::uint32_t> row;
  // The row is uniform, so its first element tells the colour of all. n must be at least 1: the
  // size test then comes out true for an empty row, and front() is not reached.
  if (row.size() < static_cast<size_t>(n) || row.front() != s) row.assign(static_cast<size_t>(n), s);
  PixelAlphaSpan(d, row.data(), n);
}

// The gradient colour of pixel j of n along the gradient, as SDL interpolates a triangle's
// vertex colours at pixel centres.
SDL_Color GradientAt(SDL_Color from, SDL_Color to, int j, int n) {
  // The centre of pixel j lies at (2j + 1) / 2n of the way. From 0 to 255 over 4 pixels the
  // weights are 1/8, 3/8, 5/8 and 7/8, giving 31, 95, 159 and 223; the end colours themselves are
  // not reached. The 64-bit type is needed because a quad may be up to 2^25 pixels long, and 255
  // times twice that exceeds 32 bits.
  const std::int64_t w = 2 * j + 1, all = 2 * static_cast<std::int64_t>(n);
  auto ch = [&](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * (all - w) + b * w) / all);
  };
  return {ch(from.r, to.r), ch(from.g, to.g), ch(from.b, to.b), ch(from.a, to.a)};
}

// For rectangles that SDL would fill as one. r must already be clipped, since the rows are
// addressed without further checks.
void FillSolid(const Target& t, const RectI& r, SDL_Color c) {
  if (c.a == 0) return;
  if (c.a == 255) {
    const std::uint32_t word = Pack(c);
    for (int y = r.y; y < r.y + r.h; ++y) {
      std::uint32_t* row = t.pixels + static_cast<size_t>(y) * t.width + r.x;
      std::fill(row, row + r.w, word);
    }
    return;
  }
  // SDL's blended rectangle fill: the colour premultiplied, the target scaled by 1 - alpha.
  for (int y = r.y; y < r.y + r.h; ++y)
    FillBlendSpan(t.pixels + static_cast<size_t>(y) * t.width + r.x, r.w, c);
}

}  // namespace

// Accepts two triangles when they form one axis-aligned rectangle that DrawQuad can draw with
// SDL's result. q may be partly written when the answer is false, so it counts only after true.
// The indices must be valid for the vertices; they are not checked here.
bool FindQuad(std::span<const SDL_Vertex> vertices, std::span<const int> idx,
              const QuadTexture* texture, Quad& q) {
  if (idx.size() != 6) return false;
  if (texture && !texture->texels) return false;
  const SDL_Vertex* v[6];
  for (int k = 0; k < 6; ++k) v[k] = &vertices[static_cast<size_t>(idx[k])];
  float fx0 = v[0]->position.x, fx1 = fx0, fy0 = v[0]->position.y, fy1 = fy0;
  for (const SDL_Vertex* p : v) {
    fx0 = std::min(fx0, p->position.x);
    fx1 = std::max(fx1, p->position.x);
    fy0 = std::min(fy0, p->position.y);
    fy1 = std::max(fy1, p->position.y);
  }
  constexpr float kFar = 1 << 24;
  // A NaN in the first vertex survives min and max and fails this test; one in a later vertex is
  // skipped by them and fails the corner test below. The limit also keeps the conversions to int
  // in range.
  if (!(fx0 > -kFar && fx1 < kFar && fy0 > -kFar && fy1 < kFar)) return false;  // also NaN
  if (!(fx1 > fx0 && fy1 > fy0)) return false;
  // Corners 0 top left, 1 top right, 2 bottom left, 3 bottom right; each triangle takes three
  // different ones and the two leave out opposite corners, so together they cover the
  // rectangle once.
  const SDL_Vertex* corner[4] = {};
  int mask[2] = {0, 0};
  for (int k = 0; k < 6; ++k) {
    const float x = v[k]->position.x, y = v[k]->position.y;
    // Bit 0 of c means the right side, bit 1 the bottom. A vertex that is not exactly on two sides
    // of the bounding box ends the search, which rules out rotated and slanted shapes.
    int c = 0;
    if (x == fx1) c = 1;
    else if (x != fx0) return false;
    if (y == fy1) c |= 2;
    else if (y != fy0) return false;
    // A corner used twice would make the triangle degenerate.
    if (mask[k / 3] & (1 << c)) return false;
    mask[k / 3] |= 1 << c;
    // Both triangles touch the shared corners, possibly through different indices; colour and
    // texture coordinates must then agree, as one vertex is kept per corner.
    if (!corner[c]) corner[c] = v[k];
    else if (!SameLook(*corner[c], *v[k])) return false;
  }
  // Triangles on corners 0, 1, 2 and 1, 2, 3 have masks 0111 and 1110; they leave out 3 and 0, so
  // missing is 1001 and the quad passes. Leaving out the same corner twice, or two neighbours,
  // gives another pattern and fails.
  const int missing = (15 & ~mask[0]) | (15 & ~mask[1]);
  if (missing != 0b1001 && missing != 0b0110) return false;
  // SDL takes two triangles for a rectangle (and fills or copies it as one) when they share
  // two indices and these are the top left and bottom right corners, the top left first when
  // following the second triangle round from its other corner. Other quads it draws as
  // triangles, which blend differently.
  q.sdlRect = false;
  // Sharing is judged by index, not by position: two equal vertices stored separately do not
  // count, and the quad is then treated as triangles.
  int unshared = -1, shared = 0;
  for (int k = 3; k < 6; ++k) {
    if (idx[k] == idx[0] || idx[k] == idx[1] || idx[k] == idx[2]) ++shared;
    else unshared = k - 3;
  }
  if (shared == 2) {
    // With indices 0, 1, 2 and 0, 2, 3 running round from the top left, 3 is unshared at place 2,
    // so a is index 0 (top left) and b index 2 (bottom right): a rectangle. With top left, top
    // right, bottom left and then top right, bottom left, bottom right, the shared pair is the
    // other diagonal, so it is not.
    const SDL_Vertex* a = v[3 + (unshared + 1) % 3];
    const SDL_Vertex* b = v[3 + (unshared + 2) % 3];
    auto at = [](const SDL_Vertex* p, float x, float y) {
      return p->position.x == x && p->position.y == y;
    };
    q.sdlRect = at(a, fx0, fy0) && at(b, fx1, fy1);
    // The same diagonal the other way round: SDL fills it as a rectangle too, but a texture
    // would be copied turned over; leave those to SDL.
    q.sdlRect = q.sdlRect || (!texture && at(a, fx1, fy1) && at(b, fx0, fy0));
  }

  // Vertices on whole pixels convert exactly; x1 and y1 are exclusive ends.
  q.x0 = static_cast<int>(fx0);
  q.y0 = static_cast<int>(fy0);
  q.x1 = static_cast<int>(fx1);
  q.y1 = static_cast<int>(fy1);
  const SDL_Color tl = corner[0]->color, tr = corner[1]->color, bl = corner[2]->color,
                  br = corner[3]->color;
  // Tested before the gradients, since one colour would also match both of those. It is the one
  // fill a textured quad may have, and from is then the tint.
  if (SameColor(tl, tr) && SameColor(tl, bl) && SameColor(tl, br)) {
    q.fill = Quad::Fill::Solid;
    q.from = q.to = tl;
  } else if (texture) {
    return false;  // tinted with a gradient: SDL samples those triangle by triangle
  } else if (SameColor(tl, tr) && SameColor(bl, br)) {
    q.fill = Quad::Fill::Vertical;
    q.from = tl;
    q.to = bl;
  } else if (SameColor(tl, bl) && SameColor(tr, br)) {
    q.fill = Quad::Fill::Horizontal;
    q.from = tl;
    q.to = tr;
  } else {
    // Colours that vary along both axes cannot be described by from and to.
    return false;
  }
  if (!texture) return true;
  if (!q.sdlRect) return false;  // SDL samples those triangle by triangle

  // Texture coordinates along the axes and one texel per pixel, with the texel rectangle
  // found as SDL finds it for a copy.
  const SDL_FPoint u0 = corner[0]->tex_coord, u1 = corner[3]->tex_coord;
  // The left corners must share one u and the right ones another, and likewise v for top and
  // bottom. A texture that is turned or sheared on the quad fails here.
  if (corner[2]->tex_coord.x != u0.x || corner[1]->tex_coord.y != u0.y ||
      corner[1]->tex_coord.x != u1.x || corner[2]->tex_coord.y != u1.y)
    return false;
  const float tw = static_cast<float>(texture->width), th = static_cast<float>(texture->height);
  const float fsx = u0.x * tw, fsy = u0.y * th, fex = u1.x * tw, fey = u1.y * th;
  // Coordinates outside the texture are declined, and so is NaN, because the comparison is
  // negated.
  if (!(fsx >= 0 && fsy >= 0 && fex <= tw && fey <= th)) return false;
  const int sx = static_cast<int>(fsx), sy = static_cast<int>(fsy);
  // In a texture 64 wide, u from 0.25 to 0.5 gives fsx 16 and fex 32, so sx is 16 and sw 16, which
  // suits a quad 16 pixels wide.
  const int sw = static_cast<int>(fex - static_cast<float>(sx));
  const int sh = static_cast<int>(fey - static_cast<float>(sy));
  // Any scaling makes the sizes differ. A mirrored texture has its end before its start, which
  // gives a size of zero or less and fails as well.
  if (sw != q.x1 - q.x0 || sh != q.y1 - q.y0) return false;
  // DrawQuad reads texels without bounds checks and relies on this.
  if (sx + sw > texture->width || sy + sh > texture->height) return false;
  q.sx = sx;
  q.sy = sy;
  return true;
}

// q must come from a FindQuad call that returned true, and texture must be the same as there:
// without a texture sx and sy are not set, and with one the fill is Solid.
void DrawQuad(const Target& t, const Quad& q, const QuadTexture* texture) {
  const int x0 = std::max(q.x0, t.clip.x), x1 = std::min(q.x1, t.clip.x + t.clip.w);
  const int y0 = std::max(q.y0, t.clip.y), y1 = std::min(q.y1, t.clip.y + t.clip.h);
  if (x0 >= x1 || y0 >= y1) return;
  const RectI r{x0, y0, x1 - x0, y1 - y0};
  if (!texture) {
    switch (q.fill) {
      case Quad::Fill::Solid:
        if (q.sdlRect) {
          FillSolid(t, r, q.from);
        } else {
          // SDL draws this one as triangles, so the other blend applies; at alpha 128 an opaque
          // target ends with alpha 253 here and 255 through FillSolid.
          for (int y = y0; y < y1; ++y)
            PixelAlphaFill(t.pixels + static_cast<size_t>(y) * t.width + x0, Pack(q.from), r.w);
        }
        return;
      case Quad::Fill::Vertical:
        // The position in the gradient is counted from the quad's own top, not the clipped one, so
        // clipping hides rows without shifting the colours.
        for (int y = y0; y < y1; ++y)
          PixelAlphaFill(t.pixels + static_cast<size_t>(y) * t.width + x0,
                         Pack(GradientAt(q.from, q.to, y - q.y0, q.y1 - q.y0)), r.w);
        return;
      case Quad::Fill::Horizontal: {
        // The colours differ by column but repeat in all rows, so one row is computed and blended
        // down the quad. The buffer is kept per thread to avoid allocating it anew for each quad.
        thread_local std::vector<std::uint32_t> colors;
        colors.resize(static_cast<size_t>(r.w));
        for (int x = x0; x < x1; ++x)
          colors[static_cast<size_t>(x - x0)] = Pack(GradientAt(q.from, q.to, x - q.x0, q.x1 - q.x0));
        for (int y = y0; y < y1; ++y)
          PixelAlphaSpan(t.pixels + static_cast<size_t>(y) * t.width + x0, colors.data(), r.w);
        return;
      }
    }
    return;
  }
  const SDL_Color c = q.from;
  if (c.a == 0) return;
  // This chooses between two kinds of arithmetic, not just a faster path: SDL copies untinted and
  // tinted textures with different rounding.
  const bool plain = c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* d = t.pixels + static_cast<size_t>(y) * t.width + x0;
    // Clipping skips as many texels as pixels: with q.x0 10, a clip starting at 13 and sx 16,
    // reading begins at texel column 19.
    const std::uint32_t* s = texture->texels +
                             static_cast<size_t>(q.sy + y - q.y0) * texture->width +
                             (q.sx + x0 - q.x0);
    if (plain)
      PixelAlphaSpan(d, s, r.w);
    else
      ModulateSpan(d, s, r.w, c.r, c.g, c.b, c.a);
  }
}

bool OwnTriangle(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const float x0 = std::min({a.position.x, b.position.x, c.position.x});
  const float x1 = std::max({a.position.x, b.position.x, c.position.x});
  const float y0 = std::min({a.position.y, b.position.y, c.position.y});
  const float y1 = std::max({a.position.y, b.position.y, c.position.y});
  constexpr float kFar = 1 << 24;
  if (!(x0 > -kFar && x1 < kFar && y0 > -kFar && y1 < kFar)) return false;  // also NaN
  // The area is that of the bounding box, so a long thin diagonal triangle counts as large too.
  return (x1 - x0) * (y1 - y0) >= kOwnTriangleArea;
}

// Works row by row: the three edges narrow the row to a span, the colour is evaluated at its first
// pixel centre, and from there it advances by a constant step, since the corner weights are linear
// in x.
void DrawTriangle(const Target& t, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c) {
  const double ax = a.position.x, ay = a.position.y, bx = b.position.x, by = b.position.y,
               cx = c.position.x, cy = c.position.y;
  const double area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  // Skips corners on one line, which would make the division for inv blow up; the negated test
  // catches NaN as well.
  if (!(std::fabs(area) > 1e-9)) return;
  // Edge functions E(x, y) = A x + B y + C, positive inside for either winding.
  const double sign = area > 0 ? 1 : -1;
  struct Edge {
    double A, B, C;
    bool inclusive;  // a left or top edge owns the pixel centres on it
  } e[3];
  const double px[3] = {ax, bx, cx}, py[3] = {ay, by, cy};
  for (int k = 0; k < 3; ++k) {
    const int i = (k + 1) % 3, j = (k + 2) % 3;  // the edge opposite corner k, from i to j
    Edge& E = e[k];
    // For corners (0,0), (4,0), (0,4) the edge opposite the first gets A = -4, B = -4, C = 16:
    // that is 16 at the first corner and 0 along the edge. The sign factor gives the same for the
    // opposite winding.
    E.A = -(py[j] - py[i]) * sign;
    E.B = (px[j] - px[i]) * sign;
    E.C = -(E.A * px[i] + E.B * py[i]);
    // A > 0 means the inside lies to the right, so this is a left edge; A == 0 with B > 0 means it
    // lies below, a top edge. Where two triangles share an edge, one owns the centres on it, so
    // they are neither blended twice nor left out.
    E.inclusive = E.A > 0 || (E.A == 0 && E.B > 0);
  }
  // An edge function at its opposite corner equals twice the triangle's area, for all three edges,
  // so this one factor serves w0 and w1 alike.
  const double inv = 1.0 / (e[0].A * ax + e[0].B * ay + e[0].C);  // weight of corner a at a
  const SDL_Color col[3] = {a.color, b.color, c.color};
  // The range may include a row whose centre line misses the triangle; its span comes out empty
  // below.
  const int y0 = std::max(t.clip.y, static_cast<int>(std::floor(std::min({ay, by, cy}))));
  const int y1 = std::min(t.clip.y + t.clip.h, static_cast<int>(std::ceil(std::max({ay, by, cy}))));
  const int cx0 = t.clip.x, cx1 = t.clip.x + t.clip.w;
  for (int y = y0; y < y1; ++y) {
    const double yc = y + 0.5;
    double lo = cx0, hi = cx1;  // pixel centres x + 0.5 in [lo, hi)
    bool empty = false;
    for (const Edge& E : e) {
      const double rest = E.B * yc + E.C;  // E = A x + rest
      if (E.A == 0) {
        // On a horizontal edge the function does not change along the row, so the whole row is in
        // or out.
        if (rest < 0 || (rest == 0 && !E.inclusive)) empty = true;
        continue;
      }
      const double x = -rest / E.A;
      if (E.A > 0) lo = std::max(lo, x);  // inside for xc >= x (> when not inclusive)
      else hi = std::min(hi, x);
    }
    if (empty) continue;
    // Rounding up makes the left end inclusive and the right end exclusive: lo = 2.5 gives xs 2,
    // whose centre is on the edge, while hi = 2.5 gives xe 2 and leaves that pixel out. Sloping
    // edges therefore need no look at inclusive.
    int xs = static_cast<int>(std::ceil(lo - 0.5));
    int xe = static_cast<int>(std::ceil(hi - 0.5));  // exclusive
    xs = std::max(xs, cx0);
    xe = std::min(xe, cx1);
    if (xs >= xe) continue;
    std::uint32_t* row = t.pixels + static_cast<size_t>(y) * t.width;
    // The colour at the first centre and its step along x (straight channels, 0..255).
    float cur[4], step[4];
    const double w0 = (e[0].A * (xs + 0.5) + e[0].B * yc + e[0].C) * inv;
    const double w1 = (e[1].A * (xs + 0.5) + e[1].B * yc + e[1].C) * inv;
    // The weights add up to 1, so the third follows from the others; the same holds for the steps,
    // which add up to 0.
    const double w2 = 1 - w0 - w1;
    const double d0 = e[0].A * inv, d1 = e[1].A * inv, d2 = -d0 - d1;
    // The order r, g, b, a fixes the meaning of cur[0] to cur[3] in the pixel loop.
    const std::uint8_t SDL_Color::*chan[4] = {&SDL_Color::r, &SDL_Color::g, &SDL_Color::b, &SDL_Color::a};
    for (int k = 0; k < 4; ++k) {
      const double v0 = col[0].*chan[k], v1 = col[1].*chan[k], v2 = col[2].*chan[k];
      // The added 0.5 turns the later truncation into rounding to nearest: 99.6 becomes 100.1 and
      // then 100.
      cur[k] = static_cast<float>(w0 * v0 + w1 * v1 + w2 * v2) + 0.5f;
      step[k] = static_cast<float>(d0 * v0 + d1 * v1 + d2 * v2);
    }
    const bool opaque = a.color.a == 255 && b.color.a == 255 && c.color.a == 255;
    // Repeated float additions can drift slightly past either end. Without the clamp a negative
    // value would have no defined conversion to unsigned, and 256 would spill into the next
    // channel.
    auto at = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.f, 255.f)); };
    for (int x = xs; x < xe; ++x) {
      const std::uint32_t src = at(cur[0]) << 16 | at(cur[1]) << 8 | at(cur[2]);
      // With three opaque corners the old pixel is not read; otherwise the blend is the one used
      // for quads that SDL draws as triangles.
      row[x] = opaque ? (0xFF000000u | src) : BlendPixelAlpha(row[x], at(cur[3]) << 24 | src);
      for (int k = 0; k < 4; ++k) cur[k] += step[k];
    }
  }
}

}  // namespace eng::render::detail
