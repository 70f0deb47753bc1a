/*
 * Checks decoding, encoding and scaling of pictures held as RGBA bytes, with test pictures made in
 * memory. Good pictures go through a round trip and are compared with their source; damaged or
 * oversized files are built byte by byte and must come back as an error with a telling reason.
 * Decode limits are passed in per call, so a test can tighten one of them without affecting
 * another test. Scaling is compared with hand-worked values and with a floating-point blend
 * computed beside it.
 */
#include "engine/services/images.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
using eng::Images;
using eng::Pixels;

// Red grows from 0 to 255 across and green from 0 to 255 down, so a swapped axis or a shifted row
// shows up. Alpha runs from 255 down to 192, which makes a lost alpha channel visible in a
// lossless round trip.
Pixels Gradient(int w, int h) {
  Pixels p = Pixels::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = p.At(x, y);
      // The divisor is held at 1 or more, so a picture one pixel wide does not divide by zero.
      px[0] = static_cast<std::uint8_t>(x * 255 / std::max(1, w - 1));
      px[1] = static_cast<std::uint8_t>(y * 255 / std::max(1, h - 1));
      px[2] = 128;
      px[3] = static_cast<std::uint8_t>(255 - (x + y) % 64);
    }
  return p;
}

std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// A PNG whose header claims the given size (and nothing else valid after it).
std::vector<std::uint8_t> PngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                 'I',  'H', 'D', 'R'};
  // PNG stores its numbers with the highest byte first: 8193 is written as 00 00 20 01.
  for (std::uint32_t v : {w, h})
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
  for (std::uint8_t v : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(v);
  return b;
}

TEST(ImageCodec, PngRoundTripIsExact) {
  Pixels src = Gradient(37, 21);
  auto png = Images::EncodePng(src);
  ASSERT_TRUE(png);
  auto size = Images::PeekSize(png->data(), png->size());
  ASSERT_TRUE(size);
  EXPECT_EQ(*size, std::make_pair(37, 21));
  auto back = Images::Decode(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 37);
  EXPECT_EQ(back->height, 21);
  EXPECT_EQ(back->rgba, src.rgba);
}

TEST(ImageCodec, JpegRoundTripIsClose) {
  Pixels src = Gradient(64, 48);
  for (auto& a : src.rgba) (void)a;
  auto jpg = Images::EncodeJpeg(src, 95);
  ASSERT_TRUE(jpg);
  EXPECT_EQ((*jpg)[0], 0xFF);
  EXPECT_EQ((*jpg)[1], 0xD8);
  EXPECT_EQ(*Images::PeekSize(jpg->data(), jpg->size()), std::make_pair(64, 48));
  auto back = Images::Decode(*jpg);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->width, 64);
  // Holds the largest difference in red, green and blue. Alpha is left out because JPEG does not
  // store it.
  long worst = 0;
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x)
      for (int k = 0; k < 3; ++k)
        worst = std::max(worst, std::labs(long{back->At(x, y)[k]} - long{src.At(x, y)[k]}));
  EXPECT_LT(worst, 24);
  EXPECT_EQ(back->At(5, 5)[3], 255) << "JPEG has no alpha: opaque";
}

TEST(ImageCodec, BadInputIsAClearErrorNeverACrash) {
  auto goodPng = *Images::EncodePng(Gradient(16, 16));
  auto goodJpg = *Images::EncodeJpeg(Gradient(16, 16));
  std::vector<std::uint8_t> truncatedPng(goodPng.begin(), goodPng.begin() + goodPng.size() / 2);
  std::vector<std::uint8_t> corruptPng = goodPng;
  // The signature and the header chunk take 33 bytes and the end chunk takes the last 12, so both
  // stay intact. The size check passes and the failure has to come from the picture data.
  for (size_t i = 40; i < corruptPng.size() - 12; ++i) corruptPng[i] ^= 0x5A;
  std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                                        0x27, 0x10, 0x27, 0x10, 0x03};  // 10000 x 10000
  // Four bytes are enough to recognise a JPEG but end before its size is given.
  std::vector<std::uint8_t> tinyJpg(goodJpg.begin(), goodJpg.begin() + 4);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // The claim of 0xFFFFFFFF would read as -1 in a signed int and slip under an upper limit, so it
  // has a case of its own.
  const Case cases[] = {
      {"empty", {}, "no image data"},
      {"text", Bytes("<html>not found</html>"), "not a PNG or JPEG"},
      {"gif", Bytes("GIF89a\x01\x00\x01\x00"), "not a PNG or JPEG"},
      {"png too wide", PngHeader(8193, 10), "at most 8192"},
      {"png too tall", PngHeader(10, 100000), "at most 8192"},
      {"png zero size", PngHeader(0, 10), "8192"},
      {"png huge claim", PngHeader(0xFFFFFFFF, 0xFFFFFFFF), "at most 8192"},
      {"jpeg too large", hugeJpeg, "at most 8192"},
      {"jpeg cut short", tinyJpg, "header is broken"},
      {"png truncated", truncatedPng, "decode"},
      {"png corrupt", corruptPng, "decode"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto px = Images::Decode(c.bytes.data(), c.bytes.size(), &error);
    EXPECT_FALSE(px.has_value()) << c.name;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
  }
  // A null pointer is refused even with a length that is not zero, and the error text may be left
  // out.
  EXPECT_FALSE(Images::Decode(nullptr, 10).has_value());
  std::string error;
  EXPECT_FALSE(Images::EncodePng(Pixels{}, &error).has_value());
  EXPECT_FALSE(error.empty());
  Pixels mismatched;
  mismatched.width = 10;
  mismatched.height = 10;
  // 10 x 10 pixels need 400 bytes; an encoder that trusted the width and height would read far
  // past these 12.
  mismatched.rgba.resize(12);
  EXPECT_FALSE(Images::EncodeJpeg(mismatched).has_value());
}

TEST(ImageCodec, EdgeSizesAreAccepted) {
  // 8192 is the longest side allowed; 8193 is refused in the test above.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{8192, 1}, std::pair{1, 8192}}) {
    auto png = Images::EncodePng(Pixels::Make(w, h));
    ASSERT_TRUE(png);
    std::string error;
    auto back = Images::Decode(*png, &error);
    ASSERT_TRUE(back) << w << "x" << h << ": " << error;
    EXPECT_EQ(back->width, w);
  }
}

TEST(ImageCodec, ScaleKeepsFlatColourAndAveragesDown) {
  // Neither side shrinks by a whole factor (4.8 and about 4.27), so the blend weights vary from
  // pixel to pixel. A flat colour still has to come out unchanged, which fails if the weights do
  // not add up to one.
  Pixels flat = Pixels::Make(1080, 1920);
  for (size_t i = 0; i < flat.rgba.size(); i += 4) {
    flat.rgba[i] = 10;
    flat.rgba[i + 1] = 200;
    flat.rgba[i + 2] = 30;
    flat.rgba[i + 3] = 255;
  }
  Pixels thumb = Images::Scale(flat, 225, 450);
  ASSERT_EQ(thumb.width, 225);
  ASSERT_EQ(thumb.height, 450);
  ASSERT_EQ(thumb.rgba.size(), 225u * 450 * 4);
  EXPECT_EQ(thumb.At(0, 0)[1], 200);
  EXPECT_EQ(thumb.At(224, 449)[0], 10);

  Pixels two = Pixels::Make(2, 1);
  two.At(0, 0)[0] = 0;
  two.At(1, 0)[0] = 200;
  // The single target pixel has its centre midway between the two source pixels: (0 + 200) / 2 =
  // 100.
  EXPECT_EQ(Images::Scale(two, 1, 1).At(0, 0)[0], 100);
  // The four centres fall at -0.25, 0.25, 0.75 and 1.25 in the source. The outer two are clamped
  // to the edge pixels, and the inner ones blend to about 50 and 150.
  Pixels up = Images::Scale(two, 4, 1);
  EXPECT_EQ(up.At(0, 0)[0], 0);
  EXPECT_EQ(up.At(3, 0)[0], 200);
  EXPECT_LT(up.At(1, 0)[0], up.At(2, 0)[0]);
  // A target side of zero or less is raised to 1, even for an empty source.
  EXPECT_EQ(Images::Scale(Pixels{}, 0, -3).width, 1);
}

}  // namespace

namespace {

using eng::DecodeLimits;

// CRC-32 worked out bit by bit over the bytes from `from` to the end, as PNG uses it for its
// chunks.
std::uint32_t Crc(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i) {
    c ^= bytes[i];
    // 0 - (c & 1) is all ones when the low bit is set and zero otherwise, so the polynomial is
    // mixed in without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}
void Be32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}
// The signature and a whole IHDR of w x h (8-bit RGB), then `tail` as it is.
std::vector<std::uint8_t> PngWithIhdr(std::uint32_t w, std::uint32_t h, const std::vector<std::uint8_t>& tail) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Be32(b, 13);
  // A chunk's checksum covers its type and data but not its length, so the place where the type
  // begins is remembered.
  const std::size_t type = b.size();
  for (char c : std::string("IHDR")) b.push_back(static_cast<std::uint8_t>(c));
  Be32(b, w);
  Be32(b, h);
  for (std::uint8_t v : {8, 2, 0, 0, 0}) b.push_back(v);
  // The checksum is right, so a decoder gets past the header and on to `tail`, which is what the
  // tests are about.
  Be32(b, Crc(b, type));
  b.insert(b.end(), tail.begin(), tail.end());
  return b;
}
// A chunk header whose length runs past the end of the data, and three bytes of it.
std::vector<std::uint8_t> ChunkPastTheEnd(const char* type, std::uint32_t length) {
  std::vector<std::uint8_t> b;
  Be32(b, length);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(type[i]));
  for (std::uint8_t v : {'a', 'b', 'c'}) b.push_back(v);
  return b;
}

// A chunk whose length runs past the end of the data made the old decoder read stale bytes for
// ever (a 44-byte PNG froze the game at 100 % CPU): every such file is now an error, at once.
TEST(ImageDecode, AChunkRunningPastTheEndIsAnErrorNotALoop) {
  // The types mix known chunks with an unknown one. 0x7ffffff0 is 16 below 2^31, so adding it to a
  // position in the file overflows a signed 32-bit number, and a bounds check done that way would
  // pass.
  struct Case {
    const char* type;
    std::uint32_t length;
  } const cases[] = {{"tEXt", 100}, {"zTXt", 1000}, {"tEXt", 0x7ffffff0}, {"abCd", 0x7ffffff0},
                     {"IDAT", 1000}, {"iCCP", 0x10000}};
  for (const Case& c : cases) {
    const auto bytes = PngWithIhdr(16, 16, ChunkPastTheEnd(c.type, c.length));
    SCOPED_TRACE(std::string(c.type) + " of " + std::to_string(c.length) + " bytes in a file of " +
                 std::to_string(bytes.size()));
    for (const DecodeLimits& limits : {DecodeLimits{}, Images::OutsideLimits()}) {
      std::string error;
      EXPECT_FALSE(Images::Decode(bytes, &error, limits).has_value());
      EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
    }
  }
  // 8 bytes of signature, 25 of header chunk, then 4 of length, 4 of type and 3 of data make 44.
  EXPECT_EQ(PngWithIhdr(16, 16, ChunkPastTheEnd("tEXt", 100)).size(), 44u) << "the tester's file";
}

// The header's size decides before anything the picture's size is allocated: a PNG of more
// pixels than a picture from outside may have is refused at once; a JPEG is decoded at a scale
// that fits, and one whose data is missing is refused.
TEST(ImageDecode, TheHeaderDecidesBeforeThePictureIsAllocated) {
  std::string error;
  // Each side is within 8192, but 8192 x 8192 is 67108864 pixels. The file holds no picture data,
  // so getting the size message and not a decode error shows that the header was judged first.
  EXPECT_FALSE(Images::Decode(PngWithIhdr(8192, 8192, {}), &error, Images::OutsideLimits()));
  EXPECT_NE(error.find("is 8192 x 8192 pixels, more than the 16777216"), std::string::npos) << error;
  DecodeLimits tight;
  tight.maxSide = 1000;
  EXPECT_FALSE(Images::Decode(*Images::EncodePng(Gradient(1001, 4)), &error, tight));
  EXPECT_NE(error.find("at most 1000 on a side"), std::string::npos) << error;
  // A JPEG header claiming 8000 x 8000, and no picture data.
  const std::vector<std::uint8_t> claim = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08, 0x1F, 0x40, 0x1F, 0x40, 0x03,
                                           0x01, 0x22, 0x00, 0x02, 0x11, 0x00, 0x03, 0x11, 0x00, 0xFF, 0xD9};
  EXPECT_EQ(Images::PeekSize(claim.data(), claim.size()), (std::pair<int, int>{8000, 8000}));
  // 64 million pixels are over the outside limit too, but a JPEG can be decoded smaller, so it
  // fails for its missing data and not for its size.
  EXPECT_FALSE(Images::Decode(claim, &error, Images::OutsideLimits()));
  EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
}

// A JPEG is decoded at the smallest of its eight scales that still covers the size it is shown
// at, and within the pixel count it may have; a PNG always whole.
TEST(ImageDecode, AJpegIsDecodedAtTheSizeItIsShown) {
  const auto jpeg = *Images::EncodeJpeg(Gradient(1080, 1920), 90);
  // The scales are eighths. For 541 x 960, 4/8 gives a width of 540, one too few, so 5/8 gives 675
  // x 1200. For 300 x 300, 2/8 gives 270 and 3/8 gives 405 x 720. A larger fit does not enlarge
  // the picture. With one pixel fewer allowed than the whole has, 7/8 gives 945 x 1680. Zero sets
  // no fit and no pixel limit.
  struct Case {
    int fitW, fitH;
    std::int64_t maxPixels;
    int w, h;
  } const cases[] = {
      {0, 0, 0, 1080, 1920},        {540, 960, 0, 540, 960},   {541, 960, 0, 675, 1200},
      {300, 300, 0, 405, 720},      {1, 1, 0, 135, 240},       {2000, 4000, 0, 1080, 1920},
      {0, 0, 1080 * 1920 - 1, 945, 1680},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.fitW) + " x " + std::to_string(c.fitH) + ", " + std::to_string(c.maxPixels));
    DecodeLimits limits;
    limits.fitWidth = c.fitW;
    limits.fitHeight = c.fitH;
    limits.maxPixels = c.maxPixels;
    std::string error;
    auto px = Images::Decode(jpeg, &error, limits);
    ASSERT_TRUE(px) << error;
    EXPECT_EQ(px->width, c.w);
    EXPECT_EQ(px->height, c.h);
  }
  // The half-size picture is the whole one, halved.
  DecodeLimits half;
  half.fitWidth = 540;
  half.fitHeight = 960;
  const Pixels small = *Images::Decode(jpeg, nullptr, half);
  const Pixels whole = Images::Scale(*Images::Decode(jpeg), 540, 960);
  long worst = 0;
  for (std::size_t i = 0; i < small.rgba.size(); ++i)
    worst = std::max(worst, std::labs(long{small.rgba[i]} - long{whole.rgba[i]}));
  // The two pictures are reduced by different methods, so they may differ a little, but not as
  // much as a shifted or wrongly scaled one would.
  EXPECT_LT(worst, 16);
  const auto png = *Images::EncodePng(Gradient(64, 32));
  EXPECT_EQ(Images::Decode(png, nullptr, half)->width, 64);
}

// Damaged JPEG data is refused, not shown with grey filled in.
TEST(ImageDecode, ADamagedJpegIsRefused) {
  const auto jpeg = *Images::EncodeJpeg(Gradient(64, 64), 90);
  std::vector<std::uint8_t> cut(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() * 2 / 3));
  std::string error;
  EXPECT_FALSE(Images::Decode(cut, &error));
  EXPECT_NE(error.find("cannot decode"), std::string::npos) << error;
  // The same bytes uncut do decode, which ties the refusal above to the missing third.
  EXPECT_TRUE(Images::Decode(jpeg, &error)) << error;
}

// A decode that runs past its time is stopped, with a reason that says so.
TEST(ImageDecode, TheTimeBoundStopsADecode) {
  DecodeLimits limits;
  // A nanosecond is over before any real work is done, so both decoders have to look at the clock
  // at least once within a 300 x 300 picture.
  limits.maxSeconds = 1e-9;
  for (const auto& bytes : {*Images::EncodePng(Gradient(300, 300)), *Images::EncodeJpeg(Gradient(300, 300))}) {
    std::string error;
    EXPECT_FALSE(Images::Decode(bytes, &error, limits));
    EXPECT_NE(error.find("took longer to decode than it may"), std::string::npos) << error;
  }
}

// Scaling in fixed point gives the bilinear blend at pixel centres within one step of the
// exact (floating-point) value, on a picture of noise.
TEST(ImageDecode, FixedPointScalingIsTheExactBlendWithinOne) {
  Pixels src = Pixels::Make(97, 61);
  std::uint32_t seed = 12345;
  for (auto& v : src.rgba) {
    // A linear congruential generator with a fixed seed, so the noise is the same on each run. The
    // top byte is taken because the low bits of such a generator repeat after short periods.
    seed = seed * 1664525u + 1013904223u;
    v = static_cast<std::uint8_t>(seed >> 24);
  }
  // The sizes shrink both sides, enlarge both, keep both, and shrink one while stretching the
  // other.
  for (auto [w, h] : {std::pair{40, 30}, std::pair{225, 450}, std::pair{97, 61}, std::pair{13, 200}}) {
    const Pixels out = Images::Scale(src, w, h);
    int worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Maps the centre of a target pixel into the source and clamps it to the edge pixels. At a
        // width of 40, x = 0 falls at 0.5 x 97 / 40 - 0.5 = 0.7125, so it takes about 71 % of
        // column 1 and the rest of column 0.
        const double fy = std::clamp((y + 0.5) * src.height / h - 0.5, 0.0, src.height - 1.0);
        const double fx = std::clamp((x + 0.5) * src.width / w - 0.5, 0.0, src.width - 1.0);
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        // On the last row or column the neighbour is the pixel itself, which keeps the reads
        // inside the picture.
        const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
        for (int k = 0; k < 4; ++k) {
          const double top = src.At(x0, y0)[k] + (src.At(x1, y0)[k] - src.At(x0, y0)[k]) * (fx - x0);
          const double bottom = src.At(x0, y1)[k] + (src.At(x1, y1)[k] - src.At(x0, y1)[k]) * (fx - x0);
          const double exact = top + (bottom - top) * (fy - y0);
          // Adding 0.5 before the cut to int rounds to the nearest step: a difference of 1.4
          // counts as 1, and 1.5 counts as 2 and fails.
          worst = std::max(worst, static_cast<int>(std::abs(out.At(x, y)[k] - exact) + 0.5));
        }
      }
    EXPECT_LE(worst, 1) << w << " x " << h;
  }
}

}  // namespace
