#include "engine/services/images.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
using eng::Images;
using eng::Pixels;

Pixels Gradient(int w, int h) {
  Pixels p = Pixels::Make(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* px = p.At(x, y);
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
  for (size_t i = 40; i < corruptPng.size() - 12; ++i) corruptPng[i] ^= 0x5A;
  std::vector<std::uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x11, 0x08,
                                        0x27, 0x10, 0x27, 0x10, 0x03};  // 10000 x 10000
  std::vector<std::uint8_t> tinyJpg(goodJpg.begin(), goodJpg.begin() + 4);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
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
  EXPECT_FALSE(Images::Decode(nullptr, 10).has_value());
  std::string error;
  EXPECT_FALSE(Images::EncodePng(Pixels{}, &error).has_value());
  EXPECT_FALSE(error.empty());
  Pixels mismatched;
  mismatched.width = 10;
  mismatched.height = 10;
  mismatched.rgba.resize(12);
  EXPECT_FALSE(Images::EncodeJpeg(mismatched).has_value());
}

TEST(ImageCodec, EdgeSizesAreAccepted) {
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
  EXPECT_EQ(Images::Scale(two, 1, 1).At(0, 0)[0], 100);
  Pixels up = Images::Scale(two, 4, 1);
  EXPECT_EQ(up.At(0, 0)[0], 0);
  EXPECT_EQ(up.At(3, 0)[0], 200);
  EXPECT_LT(up.At(1, 0)[0], up.At(2, 0)[0]);
  EXPECT_EQ(Images::Scale(Pixels{}, 0, -3).width, 1);
}

}  // namespace
