#pragma once
// The seven game languages: their tables, the game language (chosen or the device's), and
// the culture-aware upper-casing the board and the wheel use. Letters are UTF-16 code units.
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace wf::LanguageUtils {

// Language codes in their fixed order; the other tables follow this order.
inline constexpr std::array<std::string_view, 7> codes{"en", "es", "tr", "ru", "pt", "ar", "fa"};
// English names: the localisation package's language names, and what the platform calls
// the device language.
inline constexpr std::array<std::string_view, 7> supportedLanguagesName{
    "English", "Spanish", "Turkish", "Russian", "Portuguese", "Arabic", "Persian"};
// Native names (UTF-8).
inline constexpr std::array<std::string_view, 7> langugaesText{
    "English", "Español", "Türkçe", "Русский", "Português", "العربية", "فارسی"};

// Index of code in `codes`, or -1.
int IndexOfCode(std::string_view code);
bool IsSupportedCode(std::string_view code);

// GetSelectedLanguage() when the player chose one of the seven codes, else the device's.
std::string GetGameLanguageCode();
bool DidManuallySelectLanguage();
std::string GetSelectedLanguage();
void SetSelectedLanguage(const std::string& lang);
// The code whose English name equals the device language name; "en" when none does.
std::string GetSystemLanguageCode();
std::string GetLanguageForTranslation();
// Native name of code; empty for an unknown code.
std::string GetLanguageTextFromCode(std::string_view code);
bool RequireFix(std::string_view lang);
bool IsRightToLeft();
bool IsArabic();
bool IsPersian();
bool DoesSupportDictionary();

// Upper-casing with the rules of the game language's culture (Turkish: i -> İ, ı -> I).
std::u16string GetCultureUpper(std::u16string_view s);
char16_t GetCultureUpper(char16_t ch);
// The same for an explicit language code.
std::u16string GetCultureUpper(std::u16string_view s, std::string_view lang);
char16_t CultureUpperUnit(char16_t ch, std::string_view lang);
// A letter as a tile of the wheel or the board shows it on its own: as it is, except the Arabic
// script's heh, which alone looks like the digit five and is shown in its joining form (هـ).
std::u16string LetterOnTile(char16_t letter);

bool IsShownLanguageDialog();
void SetShownLanguageDialog(int value);

// The device language as the platform names it in English ("Turkish"). On a desktop this
// comes from the locale (LC_ALL, LC_MESSAGES, LANG: "tr_TR.UTF-8" gives "Turkish"); an
// unknown or missing locale gives "English". Tests may replace the source.
using DeviceLanguageSource = std::function<std::string()>;
std::string GetDeviceLanguageName();
// nullptr restores the locale-based source. Returns the previous one.
DeviceLanguageSource SetDeviceLanguageSource(DeviceLanguageSource source);
// English language name of an ISO 639-1 code or locale string ("tr_TR.UTF-8" -> "Turkish");
// "Unknown" when it is not recognised.
std::string EnglishNameOfLocale(std::string_view locale);

}  // namespace wf::LanguageUtils
