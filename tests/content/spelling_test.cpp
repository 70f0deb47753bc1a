// How each language's words are written and spelt on the wheel: the folding that the content
// builder, the game and the game server share.
#include <gtest/gtest.h>

#include <string>

#include "content/spelling.h"
#include "content/text_utils.h"

namespace wf {
namespace {

std::string U8(const std::u16string& s) { return TextUtils::Utf16ToUtf8(s); }

struct Case {
  const char* lang;
  std::u16string written;  // as a word list or a player writes it
  std::u16string wheel;    // its letters on the wheel (empty: not a word of the language)
  std::u16string shown;    // how the game writes it out
};

TEST(Spelling, EachLanguageFoldsWhatItsPlayersDoNotTellApart) {
  const Case cases[] = {
      {"en", u"Café", u"cafe", u"café"},
      {"en", u"don't", u"", u""},
      {"es", u"MÁS", u"mas", u"más"},
      {"es", u"año", u"año", u"año"},  // ñ is a letter of its own: año is not ano
      {"es", u"pingüino", u"pinguino", u"pingüino"},
      {"es", u"ma\u0301s", u"mas", u"más"},  // decomposed accent
      {"es", u"an\u0303o", u"año", u"año"},
      {"pt", u"Coração", u"coracao", u"coração"},
      {"pt", u"não", u"nao", u"não"},
      {"tr", u"IŞIK", u"ışık", u"ışık"},  // I is ı, İ is i
      {"tr", u"İyi", u"iyi", u"iyi"},
      {"tr", u"kâr", u"kar", u"kâr"},
      {"tr", u"wifi", u"", u""},  // no w in Turkish
      {"ru", u"Ёлка", u"елка", u"ёлка"},
      {"ru", u"мое\u0308", u"мое", u"моё"},
      {"ru", u"и\u0306од", u"йод", u"йод"},  // й stays a letter
      {"ru", u"hello", u"", u""},
      {"ar", u"أنت", u"انت", u"أنت"},
      {"ar", u"إلى", u"الى", u"إلى"},
      {"ar", u"الآن", u"الان", u"الآن"},
      {"ar", u"كَتَبَ", u"كتب", u"كتب"},  // harakat are left off
      {"ar", u"مرة", u"مرة", u"مرة"},  // ة and ى stay letters
      {"ar", u"حتى", u"حتى", u"حتى"},
      {"fa", u"مي", u"می", u"می"},  // Arabic yeh is Persian yeh
      {"fa", u"كتاب", u"کتاب", u"کتاب"},
      {"fa", u"می\u200cخواهم", u"میخواهم", u"می\u200cخواهم"},  // one word at the non-joiner
      {"fa", u"\u200cمی\u200c\u200cروم\u200c", u"میروم", u"می\u200cروم"},
      {"fa", u"مسئله", u"مسئله", u"مسئله"},
      {"fa", u"سؤال", u"سوال", u"سؤال"},
      {"fa", u"آب", u"آب", u"آب"},  // آ is a letter of Persian
      {"xx", u"word", u"", u""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U8(Spelling::WheelForm(c.written, c.lang)), U8(c.wheel)) << c.lang << " " << U8(c.written);
    EXPECT_EQ(U8(Spelling::WrittenForm(c.written, c.lang)), U8(c.shown)) << c.lang << " " << U8(c.written);
    // A wheel form is its own wheel form, and only wheel letters make it.
    EXPECT_EQ(U8(Spelling::WheelForm(c.wheel, c.lang)), U8(c.wheel)) << c.lang;
    for (char16_t ch : c.wheel) EXPECT_TRUE(Spelling::IsWheelLetter(ch, c.lang)) << c.lang << " " << U8(c.wheel);
  }
  EXPECT_EQ(Spelling::WheelFormUtf8("Está", "es"), "esta");
}

TEST(Spelling, EveryWheelLetterIsItsOwnWheelForm) {
  for (const char* lang : {"en", "es", "tr", "ru", "pt", "ar", "fa"}) {
    const auto letters = Spelling::WheelLetters(lang);
    ASSERT_FALSE(letters.empty()) << lang;
    for (char16_t ch : letters) {
      const std::u16string one(1, ch);
      EXPECT_EQ(Spelling::WheelForm(one, lang), one) << lang << " " << U8(one);
      EXPECT_FALSE(Spelling::HasUpper(one, lang)) << lang << " " << U8(one);
    }
  }
}

}  // namespace
}  // namespace wf
