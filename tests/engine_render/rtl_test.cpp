// Right-to-left display forms: joined letters, visual order, numbers and Latin kept readable.
#include <gtest/gtest.h>

#include "engine/render/rtl.h"

namespace {

using namespace eng::render;

std::u32string Display(std::string_view s) { return DecodeUtf8(ShapeForDisplay(s)); }

TEST(RenderRtl, ArabicAndPersianWordsAreJoinedAndReversed) {
  const struct {
    const char* text;
    std::u32string display;
  } cases[] = {
      // alef (isolated), lam (initial), ain (medial), reh (final), beh (initial), yeh (medial),
      // teh marbuta (final); shown from the last letter on the left.
      {"العربية", {0xFE94, 0xFEF4, 0xFE91, 0xFEAE, 0xFECC, 0xFEDF, 0xFE8D}},
      // feh (initial), alef (final), reh (isolated), seen (initial), Farsi yeh (final).
      {"فارسی", {0xFBFD, 0xFEB3, 0xFEAD, 0xFE8E, 0xFED3}},
      // lam + alef become one ligature.
      {"لا", {0xFEFB}},
      // A number inside Arabic text keeps its digits left to right.
      {"عدد 12", {U'1', U'2', U' ', 0xFEA9, 0xFEAA, 0xFECB}},
      // Brackets are mirrored in a right-to-left line.
      {"(ب)", {U'(', 0xFE8F, U')'}},
  };
  for (const auto& c : cases) EXPECT_EQ(Display(c.text), c.display) << c.text;
}

TEST(RenderRtl, ShapingTwiceChangesNothing) {
  for (const char* s : {"العربية", "فارسی", "عدد 12", "Level عربي 5", "لا\nبا"}) {
    const std::string once = ShapeForDisplay(s);
    EXPECT_EQ(ShapeForDisplay(once), once) << s;
  }
}

TEST(RenderRtl, LeftToRightTextIsLeftAlone) {
  for (const char* s : {"Hello", "İstanbul", "Журнал", "Level 12", "", "a\nb"})
    EXPECT_EQ(ShapeForDisplay(s), s);
}

TEST(RenderRtl, EveryLineIsOrderedOnItsOwn) {
  // beh (initial) + alef (final), then the lam-alef ligature on the next line.
  EXPECT_EQ(Display("با\nلا"), (std::u32string{0xFE8E, 0xFE91, U'\n', 0xFEFB}));
}

TEST(RenderRtl, DirectionOfAText) {
  const struct {
    const char* text;
    bool isRtl, hasRtl;
  } cases[] = {
      {"العربية", true, true},  {"Hello", false, false},     {"123", false, false},
      {"Hello عربي", false, true}, {"عربي hello", true, true}, {"", false, false},
      {"12 فارسی", true, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsRtl(c.text), c.isRtl) << c.text;
    EXPECT_EQ(HasRtl(c.text), c.hasRtl) << c.text;
  }
}

TEST(RenderRtl, VisualPositionsMapBackToTheLetters) {
  const std::u32string logical = DecodeUtf8("ab عدد");
  const ShapedLine line = ShapeLine(logical);
  EXPECT_FALSE(line.rtl);
  ASSERT_EQ(line.visual.size(), logical.size());
  // "ab " stays in front; the Arabic word is reversed behind it.
  EXPECT_EQ(line.visualToLogical, (std::vector<int>{0, 1, 2, 5, 4, 3}));
  // Forced base direction: the Latin word goes to the right end.
  const ShapedLine rtl = ShapeLine(logical, BaseDirection::Rtl);
  EXPECT_TRUE(rtl.rtl);
  EXPECT_EQ(rtl.visualToLogical, (std::vector<int>{5, 4, 3, 2, 0, 1}));
}

TEST(RenderRtl, Utf8CodingReplacesBrokenBytes) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"), (std::u32string{U'a', 0xE9, 0x20AC, 0x1F600}));
  EXPECT_EQ(DecodeUtf8("\xFF" "a"), (std::u32string{0xFFFD, U'a'}));
  EXPECT_EQ(DecodeUtf8("\xC3"), (std::u32string{0xFFFD}));       // cut short
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80").front(), 0xFFFDu);          // a surrogate
  const std::string s = "İstanbul Ж العربية 😀";
  EXPECT_EQ(EncodeUtf8(DecodeUtf8(s)), s);
}

}  // namespace
