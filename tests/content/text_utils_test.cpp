/*
 * Holds the two conversions to fixed pairs of text: sound text must come through unchanged in both
 * directions, while malformed input must turn into U+FFFD without losing the sound characters
 * around it.
 */
#include "content/text_utils.h"

#include <gtest/gtest.h>

namespace wf {
namespace {

using TextUtils::Utf16ToUtf8;
using TextUtils::Utf8ToUtf16;

TEST(TextUtils, RoundTripsEveryScriptOfTheGame) {
  struct Case {
    const char* utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"tea", u"tea"},
      {"Español ñ", u"Español ñ"},
      {"İstanbul ı", u"İstanbul ı"},
      {"Русский", u"Русский"},
      {"العربية", u"العربية"},
      {"فارسی‌ها", u"فارسی‌ها"},
      {"\xf0\x9f\x98\x80", u"\U0001F600"},  // outside the basic plane: two code units
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf8ToUtf16("\xf0\x9f\x98\x80").size(), 2u);
}

TEST(TextUtils, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  // Each bad sequence gives one U+FFFD as a whole, not one for each byte. The last case needs
  // explicit lengths, because a plain literal would end at its null.
  const Case cases[] = {
      {"a\x80z", u"a\uFFFDz"},                 // stray continuation byte
      {"a\xe2\x82z", u"a\uFFFDz"},             // truncated sequence
      {"\xc0\xaf", u"\uFFFD"},                 // overlong
      {"\xed\xa0\x80", u"\uFFFD"},             // encoded surrogate
      {"\xf4\x90\x80\x80", u"\uFFFD"},         // above U+10FFFF
      {"\xff", u"\uFFFD"},
      {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
  // A surrogate without its partner, the high half here and the low half below, becomes the three
  // bytes of U+FFFD.
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800))), "\xef\xbf\xbd");
  EXPECT_EQ(Utf16ToUtf8(u"a\xDC00"), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace wf
