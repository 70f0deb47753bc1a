/*
 * Checks how the game language is chosen and what follows from it: code tables, dictionary
 * support, text direction, capitals and tile glyphs. The device language comes from a replaceable
 * source, or from environment variables once that source is set to null, and a valid stored choice
 * overrides it. Source and choice live outside the test object, so a test sets them before it
 * queries, and later checks depend on what earlier steps left behind. LetterOnTile needs neither
 * and is tested without the fixture.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/languages.h"
#include "content/player_prefs.h"
#include "tests/content_progress/progress_env.h"

namespace wf {
namespace {

using testing::ProgressEnv;
namespace LU = LanguageUtils;

class LanguagesTest : public ProgressEnv {
 protected:
  // The lambda keeps its own copy of the name, because it is called long after this parameter is
  // gone.
  void SetDevice(std::string name) {
    LU::SetDeviceLanguageSource([name] { return name; });
  }
};

TEST_F(LanguagesTest, TablesInTheirFixedOrder) {
  const std::vector<std::string_view> expected{"en", "es", "tr", "ru", "pt", "ar", "fa"};
  EXPECT_EQ(std::vector<std::string_view>(LU::codes.begin(), LU::codes.end()), expected);
  EXPECT_EQ(LU::GetLanguageTextFromCode("tr"), "Türkçe");
  EXPECT_EQ(LU::GetLanguageTextFromCode("fa"), "فارسی");
  EXPECT_EQ(LU::GetLanguageTextFromCode("xx"), "");
  EXPECT_TRUE(LU::RequireFix("ar"));
  EXPECT_TRUE(LU::RequireFix("fa"));
  EXPECT_FALSE(LU::RequireFix("ru"));
}

TEST_F(LanguagesTest, DeviceLanguageDecidesUntilThePlayerChooses) {
  struct Case {
    const char* device;
    const char* code;
  };
  // A device name without a matching code falls back to English: "German" and the empty name both
  // give "en". No choice may be stored before this loop, or the device would not decide.
  for (Case c : std::vector<Case>{{"Spanish", "es"}, {"German", "en"}, {"Turkish", "tr"}, {"Arabic", "ar"},
                                  {"Russian", "ru"}, {"Portuguese", "pt"}, {"", "en"}}) {
    SetDevice(c.device);
    EXPECT_EQ(LU::GetGameLanguageCode(), c.code) << c.device;
    EXPECT_FALSE(LU::DidManuallySelectLanguage());
  }
  SetDevice("Spanish");
  EXPECT_EQ(LU::GetLanguageForTranslation(), "Spanish");
  EXPECT_TRUE(LU::DoesSupportDictionary());

  LU::SetSelectedLanguage("fa");
  for (const char* device : {"Spanish", "English", "Turkish"}) {
    SetDevice(device);
    EXPECT_EQ(LU::GetGameLanguageCode(), "fa");
  }
  EXPECT_TRUE(LU::DidManuallySelectLanguage());
  EXPECT_TRUE(LU::IsRightToLeft());
  EXPECT_TRUE(LU::IsPersian());
  EXPECT_FALSE(LU::IsArabic());
  EXPECT_FALSE(LU::DoesSupportDictionary());
  // The last device set was Turkish, so "Persian" can only come from the stored choice.
  EXPECT_EQ(LU::GetLanguageForTranslation(), "Persian");
  // The dictionary follows the languages whose content ships one.
  for (const auto& [code, has] : std::vector<std::pair<const char*, bool>>{
           {"en", true}, {"es", true}, {"tr", true}, {"ru", true}, {"pt", true}, {"ar", true}, {"fa", false}}) {
    LU::SetSelectedLanguage(code);
    EXPECT_EQ(LU::DoesSupportDictionary(), has) << code;
  }
  // A valid choice stands before the loop below, so "ru" there shows that the bad value displaced
  // it and the device decided again.
  LU::SetSelectedLanguage("fa");

  // A stored choice that is not one of the seven codes is ignored.
  for (const char* bad : {"xx", "EN", "de", " en"}) {
    // Written straight to the preference, past SetSelectedLanguage. "EN" and " en" show that the
    // match is exact, with no case folding or trimming.
    CPlayerPrefs::SetString("selected_language", bad);
    SetDevice("Russian");
    EXPECT_FALSE(LU::DidManuallySelectLanguage()) << bad;
    EXPECT_EQ(LU::GetGameLanguageCode(), "ru") << bad;
  }
}

TEST_F(LanguagesTest, DesktopLocaleNamesTheDeviceLanguage) {
  struct Case {
    const char* locale;
    const char* name;
  };
  // Case, separator, region, encoding and modifier do not matter: "RU" gives Russian and
  // "es_ES@euro" gives Spanish. German has a name here although the game has no code for it.
  for (Case c : std::vector<Case>{{"tr_TR.UTF-8", "Turkish"},
                                  {"pt-BR", "Portuguese"},
                                  {"es_ES@euro", "Spanish"},
                                  {"RU", "Russian"},
                                  {"fa_IR", "Unknown"},  // Persian is only chosen, never detected
                                  {"de_DE.UTF-8", "German"},
                                  {"C", "Unknown"},
                                  {"POSIX", "Unknown"},
                                  {"", "Unknown"}}) {
    EXPECT_EQ(LU::EnglishNameOfLocale(c.locale), c.name) << c.locale;
  }

  // The real environment path: LC_ALL wins over LANG; an unknown locale reads as English.
  auto keep = [](const char* var) -> std::optional<std::string> {
    // The value is copied because a later setenv may invalidate getenv's pointer; nullopt keeps an
    // unset variable apart from an empty one.
    const char* v = std::getenv(var);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto restore = [](const char* var, const std::optional<std::string>& v) {
    if (v)
      ::setenv(var, v->c_str(), 1);
    else
      ::unsetenv(var);
  };
  // Saved before the first change. Failed EXPECTs do not leave the test, so the restores at the
  // end still run; an ASSERT in between could skip them and leak the changes into later tests.
  const auto lcAll = keep("LC_ALL"), lcMessages = keep("LC_MESSAGES"), lang = keep("LANG");
  LU::SetDeviceLanguageSource(nullptr);
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", "tr_TR.UTF-8", 1);
  EXPECT_EQ(LU::GetDeviceLanguageName(), "Turkish");
  EXPECT_EQ(LU::GetGameLanguageCode(), "tr");
  ::setenv("LC_ALL", "es_ES.UTF-8", 1);
  EXPECT_EQ(LU::GetGameLanguageCode(), "es");
  ::setenv("LC_ALL", "C.UTF-8", 1);
  // "C" alone maps to "Unknown", which this call turns into "English". LANG still says Turkish, so
  // it is not consulted as a second choice.
  EXPECT_EQ(LU::GetDeviceLanguageName(), "English");
  restore("LC_ALL", lcAll);
  restore("LC_MESSAGES", lcMessages);
  restore("LANG", lang);
}

TEST_F(LanguagesTest, CultureUpperCasing) {
  struct Case {
    const char* lang;
    std::u16string in;
    std::u16string out;
  };
  const std::vector<Case> cases{
      {"tr", u"i", u"\u0130"},
      {"tr", u"\u0131", u"I"},
      {"tr", u"çiğdem ışık", u"ÇİĞDEM IŞIK"},
      {"en", u"i", u"I"},
      {"en", u"tea", u"TEA"},
      {"es", u"ñandú", u"ÑANDÚ"},
      {"pt", u"ação é", u"AÇÃO É"},
      {"ru", u"привет ёжик", u"ПРИВЕТ ЁЖИК"},
      {"ru", u"ABC", u"ABC"},
      {"ar", u"مرحبا", u"مرحبا"},
      {"fa", u"سلام گچ", u"سلام گچ"},
      {"en", u"ÿ", u"Ÿ"},
      {"en", u"ß", u"ß"},  // no one-unit capital: unchanged
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LU::GetCultureUpper(c.in, c.lang), c.out) << c.lang;
    EXPECT_EQ(LU::GetCultureUpper(c.in, c.lang).size(), c.in.size()) << "one unit stays one unit";
  }
  // The one-argument forms follow the game language.
  LU::SetSelectedLanguage("tr");
  EXPECT_EQ(LU::GetCultureUpper(u'i'), u'\u0130');
  EXPECT_EQ(LU::GetCultureUpper(std::u16string_view(u"kim")), u"K\u0130M");
  LU::SetSelectedLanguage("en");
  // The same letter gave U+0130 under "tr", so the language is looked up at each call.
  EXPECT_EQ(LU::GetCultureUpper(u'i'), u'I');
}

TEST_F(LanguagesTest, LanguageDialogFlag) {
  EXPECT_FALSE(LU::IsShownLanguageDialog());
  LU::SetShownLanguageDialog(1);
  EXPECT_TRUE(LU::IsShownLanguageDialog());
  EXPECT_EQ(CPlayerPrefs::GetInt("IsShownLanguageDialog", 0), 1);
  LU::SetShownLanguageDialog(0);
  EXPECT_FALSE(LU::IsShownLanguageDialog());
}

// Alone on a tile, the Arabic script's heh would read as the digit five: it is shown joined.
TEST(LetterOnTile, HehIsShownJoinedEveryOtherLetterAsItIs) {
  // U+0640 is the joining stroke (tatweel); after heh it makes the font draw the letter's initial
  // form.
  EXPECT_EQ(LanguageUtils::LetterOnTile(u'\u0647'), u"\u0647\u0640");
  for (char16_t c : {u'\u0628', u'\u06CC', u'A', u'\u0130', u'\u0416'})
    EXPECT_EQ(LanguageUtils::LetterOnTile(c), std::u16string(1, c));
}

}  // namespace
}  // namespace wf
