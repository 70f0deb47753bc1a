#include "content/spelling.h"

#include <array>

#include "content/text_utils.h"

namespace wf::Spelling {

namespace {

// The base letter of each Latin-1 and Latin Extended-A letter from U+00E0 to U+017F, upper
// and lower case alike; '-' where there is none (a sign, a ligature such as æ, ð, þ, ĸ).
constexpr char16_t kLatinBaseFrom = 0xE0;
constexpr std::u16string_view kLatinBase =
    u"aaaaaa-ceeeeiiii"   // à .. ï
    u"-nooooo-ouuuuy-y"   // ð .. ÿ
    u"aaaaaaccccccccdd"   // Ā .. ď
    u"ddeeeeeeeeeegggg"   // Đ .. ğ
    u"gggghhhhiiiiiiii"   // Ġ .. į
    u"ii--jjkk-lllllll"   // İ .. Ŀ
    u"lllnnnnnn---oooo"   // ŀ .. ŏ
    u"oo--rrrrrrssssss"   // Ő .. ş
    u"ssttttttuuuuuuuu"   // Š .. ů
    u"uuuuwwyyyzzzzzz-";  // Ű .. ſ

char16_t LatinBase(char16_t c) {
  if (c >= u'a' && c <= u'z') return c;
  if (c < kLatinBaseFrom || c >= kLatinBaseFrom + kLatinBase.size()) return 0;
  const char16_t b = kLatinBase[c - kLatinBaseFrom];
  return b == u'-' ? 0 : b;
}

bool IsCombiningMark(char16_t c) { return c >= 0x300 && c <= 0x36F; }
// Harakat, Quranic marks, the dagger alif and tatweel: left off in everyday writing.
bool IsArabicMark(char16_t c) {
  return (c >= 0x64B && c <= 0x65F) || c == 0x670 || c == 0x640 || (c >= 0x6D6 && c <= 0x6ED);
}
// Joiners and direction marks: invisible, never a letter.
bool IsInvisible(char16_t c) { return c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0xFEFF; }

// A lower-case letter followed by a combining mark, as one precomposed letter (0: none).
char16_t Compose(char16_t base, char16_t mark) {
  struct Pair {
    char16_t base, mark, composed;
  };
  static constexpr Pair kPairs[] = {
      {u'a', 0x300, u'à'}, {u'e', 0x300, u'è'}, {u'i', 0x300, u'ì'}, {u'o', 0x300, u'ò'}, {u'u', 0x300, u'ù'},
      {u'a', 0x301, u'á'}, {u'e', 0x301, u'é'}, {u'i', 0x301, u'í'}, {u'o', 0x301, u'ó'}, {u'u', 0x301, u'ú'},
      {u'y', 0x301, u'ý'}, {u'c', 0x301, u'ć'}, {u'n', 0x301, u'ń'}, {u's', 0x301, u'ś'}, {u'z', 0x301, u'ź'},
      {u'a', 0x302, u'â'}, {u'e', 0x302, u'ê'}, {u'i', 0x302, u'î'}, {u'o', 0x302, u'ô'}, {u'u', 0x302, u'û'},
      {u'a', 0x303, u'ã'}, {u'n', 0x303, u'ñ'}, {u'o', 0x303, u'õ'},
      {u'g', 0x306, u'ğ'}, {u'a', 0x306, u'ă'}, {u'u', 0x306, u'ŭ'}, {u'и', 0x306, u'й'},
      {u'ı', 0x307, u'i'}, {u'z', 0x307, u'ż'},
      {u'a', 0x308, u'ä'}, {u'e', 0x308, u'ë'}, {u'i', 0x308, u'ï'}, {u'o', 0x308, u'ö'}, {u'u', 0x308, u'ü'},
      {u'y', 0x308, u'ÿ'}, {u'е', 0x308, u'ё'},
      {u'a', 0x30A, u'å'},
      {u'c', 0x30C, u'č'}, {u's', 0x30C, u'š'}, {u'z', 0x30C, u'ž'}, {u'e', 0x30C, u'ě'}, {u'r', 0x30C, u'ř'},
      {u'n', 0x30C, u'ň'},
      {u'c', 0x327, u'ç'}, {u's', 0x327, u'ş'}, {u't', 0x327, u'ţ'},
  };
  for (const auto& p : kPairs)
    if (p.base == base && p.mark == mark) return p.composed;
  return 0;
}

enum class Script { Latin, Cyrillic, Arabic, Persian, None };

Script ScriptOf(std::string_view lang) {
  if (lang == "en" || lang == "es" || lang == "pt" || lang == "tr") return Script::Latin;
  if (lang == "ru") return Script::Cyrillic;
  if (lang == "ar") return Script::Arabic;
  if (lang == "fa") return Script::Persian;
  return Script::None;
}

// One lower-case, precomposed letter as the wheel has it; 0 when the language has no such
// letter.
char16_t FoldLetter(char16_t c, std::string_view lang, Script script) {
  switch (script) {
    case Script::Latin: {
      if (lang == "es" && c == u'ñ') return c;
      if (lang == "tr" && (c == u'ç' || c == u'ğ' || c == u'ı' || c == u'ö' || c == u'ş' || c == u'ü')) return c;
      const char16_t base = LatinBase(c);
      return base && IsWheelLetter(base, lang) ? base : 0;
    }
    case Script::Cyrillic:
      if (c == u'ё') return u'е';
      return c >= 0x430 && c <= 0x44F ? c : 0;
    case Script::Arabic:
      if (c == u'أ' || c == u'إ' || c == u'آ' || c == u'ٱ') return u'ا';
      if (c == u'ی') return u'ي';  // a Persian yeh or kaf in an Arabic word
      if (c == u'ک') return u'ك';
      break;
    case Script::Persian:
      if (c == u'ي' || c == u'ى') return u'ی';
      if (c == u'ك') return u'ک';
      if (c == u'ة' || c == u'ۀ') return u'ه';
      if (c == u'أ' || c == u'إ' || c == u'ٱ') return u'ا';
      if (c == u'ؤ') return u'و';
      break;
    case Script::None:
      return 0;
  }
  return IsWheelLetter(c, lang) ? c : 0;
}

// The letter as written: Persian's own yeh and kaf in Persian, Arabic's in Arabic.
char16_t WrittenLetter(char16_t c, Script script) {
  if (script == Script::Persian) {
    if (c == u'ي' || c == u'ى') return u'ی';
    if (c == u'ك') return u'ک';
  } else if (script == Script::Arabic) {
    if (c == u'ی') return u'ي';
    if (c == u'ک') return u'ك';
  }
  return c;
}

// Lower case, precomposed, marks and invisible characters handled as the script wants: the
// letters of the written word, before folding. `joiners` receives, per letter, whether a
// non-joiner stood right before it (for the Persian written form).
std::u16string Letters(std::u16string_view word, std::string_view lang, Script script,
                       std::u16string* joiners = nullptr) {
  std::u16string out;
  out.reserve(word.size());
  bool joinerPending = false;
  for (char16_t c : word) {
    if (IsCombiningMark(c)) {
      if (!out.empty())
        if (char16_t k = Compose(out.back(), c)) out.back() = k;
      continue;  // a mark that makes no letter of ours is left off
    }
    if (script == Script::Arabic || script == Script::Persian) {
      if (IsArabicMark(c)) continue;
    }
    if (IsInvisible(c)) {
      joinerPending = joinerPending || c == 0x200C;
      continue;
    }
    out.push_back(Lower(c, lang));
    if (joiners) joiners->push_back(joinerPending && out.size() > 1 ? u'1' : u'0');
    joinerPending = false;
  }
  return out;
}

}  // namespace

std::u16string_view WheelLetters(std::string_view lang) {
  if (lang == "en" || lang == "pt") return u"abcdefghijklmnopqrstuvwxyz";
  if (lang == "es") return u"abcdefghijklmnopqrstuvwxyzñ";
  if (lang == "tr") return u"abcçdefgğhıijklmnoöprsştuüvyz";
  if (lang == "ru") return u"абвгдежзийклмнопрстуфхцчшщъыьэюя";
  if (lang == "ar") return u"ءؤئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي";
  if (lang == "fa") return u"آائبپتثجچحخدذرزژسشصضطظعغفقکگلمنوهی";
  return {};
}

bool IsWheelLetter(char16_t c, std::string_view lang) {
  return WheelLetters(lang).find(c) != std::u16string_view::npos;
}

char16_t Lower(char16_t c, std::string_view lang) {
  if (lang == "tr") {
    if (c == u'I') return u'ı';
    if (c == u'İ') return u'i';
  }
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 0x20);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 0x20);
  if (c == 0x178) return 0xFF;  // Ÿ
  // Latin Extended-A pairs (Ğ ğ, Ş ş, ...): upper case at even code points up to U+0137 and
  // from U+014A to U+0177, at odd ones from U+0139 to U+0148 and from U+0179 to U+017E.
  if (c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 && c != 0x17F) {
    const bool evenUpper = (c < 0x139) || (c >= 0x14A && c < 0x179);
    if (evenUpper) return (c % 2 == 0) ? static_cast<char16_t>(c + 1) : c;
    return (c % 2 == 1) ? static_cast<char16_t>(c + 1) : c;
  }
  if (c == 0x130) return u'i';
  if (c >= 0x410 && c <= 0x42F) return static_cast<char16_t>(c + 0x20);
  if (c >= 0x400 && c <= 0x40F) return static_cast<char16_t>(c + 0x50);
  return c;
}

std::u16string Lower(std::u16string_view s, std::string_view lang) {
  std::u16string out(s);
  for (auto& c : out) c = Lower(c, lang);
  return out;
}

bool HasUpper(std::u16string_view s, std::string_view lang) {
  for (char16_t c : s)
    if (Lower(c, lang) != c) return true;
  return false;
}

std::u16string WheelForm(std::u16string_view word, std::string_view lang) {
  const Script script = ScriptOf(lang);
  std::u16string out = Letters(word, lang, script);
  for (char16_t& c : out) {
    c = FoldLetter(c, lang, script);
    if (!c) return {};
  }
  return out;
}

std::string WheelFormUtf8(std::string_view word, std::string_view lang) {
  return TextUtils::Utf16ToUtf8(WheelForm(TextUtils::Utf8ToUtf16(word), lang));
}

std::u16string WrittenForm(std::u16string_view word, std::string_view lang) {
  const Script script = ScriptOf(lang);
  std::u16string joiners;
  std::u16string letters = Letters(word, lang, script, &joiners);
  std::u16string out;
  out.reserve(letters.size() + 2);
  for (size_t i = 0; i < letters.size(); ++i) {
    const char16_t c = letters[i];
    if (!FoldLetter(c, lang, script)) return {};
    if (script == Script::Persian && joiners[i] == u'1') out.push_back(0x200C);
    out.push_back(WrittenLetter(c, script));
  }
  return out;
}

}  // namespace wf::Spelling
