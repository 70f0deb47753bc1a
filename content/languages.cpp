#include "content/languages.h"

#include <cstdlib>
#include <utility>

#include "content/player_prefs.h"

namespace wf::LanguageUtils {

namespace {

constexpr std::string_view kSelectedLanguage = PrefKeys::SELECTED_LANGUAGE;
constexpr std::string_view kIsShownLanguageDialog = PrefKeys::IS_SHOWN_LANGUAGE_DIALOG;

// ISO 639-1 codes of the languages a device may report, with their English names. Like the
// phone platforms' own lists of system languages, it has no Persian: a Persian device reads as
// an unknown language, and Persian is reached only by choosing it.
constexpr std::pair<std::string_view, std::string_view> kIsoNames[] = {
    {"en", "English"},   {"es", "Spanish"},  {"tr", "Turkish"},   {"ru", "Russian"},
    {"pt", "Portuguese"}, {"ar", "Arabic"},  {"de", "German"},
    {"fr", "French"},    {"it", "Italian"},  {"nl", "Dutch"},     {"pl", "Polish"},
    {"uk", "Ukrainian"}, {"ja", "Japanese"}, {"ko", "Korean"},    {"zh", "Chinese"},
    {"sv", "Swedish"},   {"da", "Danish"},   {"fi", "Finnish"},   {"nb", "Norwegian"},
    {"no", "Norwegian"}, {"cs", "Czech"},    {"el", "Greek"},     {"he", "Hebrew"},
    {"hi", "Hindi"},     {"id", "Indonesian"}, {"th", "Thai"},    {"vi", "Vietnamese"},
    {"hu", "Hungarian"}, {"ro", "Romanian"}, {"bg", "Bulgarian"}, {"ca", "Catalan"},
};

std::string LocaleLanguageName() {
  // The same precedence the C library uses for messages.
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* v = std::getenv(var);
    if (v != nullptr && *v != '\0') {
      std::string name = EnglishNameOfLocale(v);
      return name == "Unknown" ? std::string("English") : name;
    }
  }
  return "English";
}

DeviceLanguageSource& Source() {
  static DeviceLanguageSource source;
  return source;
}

// Simple (one unit to one unit) upper-case mapping of the scripts our languages use:
// Latin (with its extensions), Greek and Cyrillic. Arabic and Persian letters have no case
// and pass through unchanged, as does every other unit.
char16_t SimpleUpper(char16_t c) {
  if (c < 0x80) return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 0x20) : c;
  if (c == 0x00B5) return 0x039C;  // micro sign
  if ((c >= 0x00E0 && c <= 0x00FE) && c != 0x00F7) return static_cast<char16_t>(c - 0x20);
  if (c == 0x00FF) return 0x0178;
  if (c >= 0x0100 && c <= 0x017F) {
    if (c == 0x0131) return u'I';     // dotless i
    if (c == 0x017F) return u'S';     // long s
    if (c == 0x0138 || c == 0x0149) return c;
    // Pairs are even/odd up to U+0137, odd/even from U+0139 to U+0148, even/odd from U+014A
    // to U+0177, odd/even from U+0179.
    if (c <= 0x0137 || (c >= 0x014A && c <= 0x0177)) return (c & 1) ? static_cast<char16_t>(c - 1) : c;
    if (c == 0x0178) return c;
    return (c & 1) ? c : static_cast<char16_t>(c - 1);
  }
  if (c == 0x0180) return 0x0243;
  if (c >= 0x01CD && c <= 0x01DC) return (c & 1) ? c : static_cast<char16_t>(c - 1);
  if (c >= 0x01DE && c <= 0x01EF) return (c & 1) ? static_cast<char16_t>(c - 1) : c;
  if (c >= 0x01F8 && c <= 0x021F) return (c & 1) ? static_cast<char16_t>(c - 1) : c;
  if (c >= 0x0222 && c <= 0x0233) return (c & 1) ? static_cast<char16_t>(c - 1) : c;
  if (c == 0x01C6 || c == 0x01C9 || c == 0x01CC || c == 0x01F3) return static_cast<char16_t>(c - 2);
  if (c == 0x01C5 || c == 0x01C8 || c == 0x01CB || c == 0x01F2) return static_cast<char16_t>(c - 1);
  // Greek
  if (c == 0x03AC) return 0x0386;
  if (c >= 0x03AD && c <= 0x03AF) return static_cast<char16_t>(c - 0x25);
  if (c >= 0x03B1 && c <= 0x03CB) {
    if (c == 0x03C2) return 0x03A3;  // final sigma
    return static_cast<char16_t>(c - 0x20);
  }
  if (c == 0x03CC) return 0x038C;
  if (c == 0x03CD || c == 0x03CE) return static_cast<char16_t>(c - 0x3F);
  // Cyrillic
  if (c >= 0x0430 && c <= 0x044F) return static_cast<char16_t>(c - 0x20);
  if (c >= 0x0450 && c <= 0x045F) return static_cast<char16_t>(c - 0x50);
  if ((c >= 0x0460 && c <= 0x0481) || (c >= 0x048A && c <= 0x04BF) || (c >= 0x04D0 && c <= 0x052F))
    return (c & 1) ? static_cast<char16_t>(c - 1) : c;
  if (c >= 0x04C1 && c <= 0x04CE) return (c & 1) ? c : static_cast<char16_t>(c - 1);
  if (c == 0x04CF) return 0x04C0;
  // Latin Extended Additional (Vietnamese and others)
  if (c >= 0x1E00 && c <= 0x1EFF && !(c >= 0x1E96 && c <= 0x1E9F))
    return (c & 1) ? static_cast<char16_t>(c - 1) : c;
  // Full-width Latin
  if (c >= 0xFF41 && c <= 0xFF5A) return static_cast<char16_t>(c - 0x20);
  return c;
}

}  // namespace

int IndexOfCode(std::string_view code) {
  for (size_t i = 0; i < codes.size(); ++i)
    if (codes[i] == code) return static_cast<int>(i);
  return -1;
}

bool IsSupportedCode(std::string_view code) { return IndexOfCode(code) >= 0; }

std::string GetGameLanguageCode() {
  std::string selected = GetSelectedLanguage();
  if (IsSupportedCode(selected)) return selected;
  return GetSystemLanguageCode();
}

bool DidManuallySelectLanguage() { return IsSupportedCode(GetSelectedLanguage()); }

std::string GetSelectedLanguage() { return CPlayerPrefs::GetString(kSelectedLanguage, ""); }

void SetSelectedLanguage(const std::string& lang) {
  CPlayerPrefs::SetString(kSelectedLanguage, lang);
  CPlayerPrefs::Save();
}

std::string GetSystemLanguageCode() {
  const std::string device = GetDeviceLanguageName();
  for (size_t i = 0; i < supportedLanguagesName.size(); ++i)
    if (supportedLanguagesName[i] == device) return std::string(codes[i]);
  return "en";
}

std::string GetLanguageForTranslation() {
  int i = IndexOfCode(GetGameLanguageCode());
  return std::string(supportedLanguagesName[i < 0 ? 0 : i]);
}

std::string GetLanguageTextFromCode(std::string_view code) {
  int i = IndexOfCode(code);
  return i < 0 ? std::string() : std::string(langugaesText[i]);
}

bool RequireFix(std::string_view lang) { return lang == "ar" || lang == "fa"; }
bool IsRightToLeft() { return RequireFix(GetGameLanguageCode()); }
bool IsArabic() { return GetGameLanguageCode() == "ar"; }
bool IsPersian() { return GetGameLanguageCode() == "fa"; }
bool DoesSupportDictionary() {
  // The languages whose content ships a dictionary (English from WordNet; Spanish,
  // Portuguese, Turkish and Arabic from FreeDict's dictionaries into English, Russian from its
  // English–Russian one read the other way round).
  std::string lang = GetGameLanguageCode();
  return lang == "en" || lang == "es" || lang == "pt" || lang == "tr" || lang == "ar" || lang == "ru";
}

char16_t CultureUpperUnit(char16_t ch, std::string_view lang) {
  if (lang == "tr") {
    if (ch == u'i') return 0x0130;  // İ
    if (ch == 0x0131) return u'I';  // ı
  }
  return SimpleUpper(ch);
}

std::u16string GetCultureUpper(std::u16string_view s, std::string_view lang) {
  std::u16string out(s);
  for (char16_t& ch : out) ch = CultureUpperUnit(ch, lang);
  return out;
}

std::u16string GetCultureUpper(std::u16string_view s) {
  return GetCultureUpper(s, GetGameLanguageCode());
}

char16_t GetCultureUpper(char16_t ch) {
  std::u16string one(1, ch);
  return GetCultureUpper(std::u16string_view(one))[0];
}

std::u16string LetterOnTile(char16_t letter) {
  if (letter == u'\u0647') return u"\u0647\u0640";
  return std::u16string(1, letter);
}

bool IsShownLanguageDialog() { return CPlayerPrefs::GetInt(kIsShownLanguageDialog, 0) == 1; }

void SetShownLanguageDialog(int value) {
  CPlayerPrefs::SetInt(kIsShownLanguageDialog, value);
  CPlayerPrefs::Save();
}

std::string GetDeviceLanguageName() {
  const DeviceLanguageSource& source = Source();
  return source ? source() : LocaleLanguageName();
}

DeviceLanguageSource SetDeviceLanguageSource(DeviceLanguageSource source) {
  DeviceLanguageSource previous = std::move(Source());
  Source() = std::move(source);
  return previous;
}

std::string EnglishNameOfLocale(std::string_view locale) {
  // "tr_TR.UTF-8@euro" -> "tr"; "pt-BR" -> "pt"; LANGUAGE-style lists take the first entry.
  size_t end = locale.find_first_of("_-.@:");
  std::string_view lang = locale.substr(0, end);
  std::string lower;
  for (char c : lang) lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
  for (const auto& [iso, name] : kIsoNames)
    if (iso == lower) return std::string(name);
  return "Unknown";
}

}  // namespace wf::LanguageUtils
