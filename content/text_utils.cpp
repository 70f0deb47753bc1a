/*
 * Converts text between UTF-8 and UTF-16 by decoding one code point at a time and appending it in
 * the other form. The string-returning functions only reserve room and call the appending ones,
 * which leave the existing contents of out in place.
 */
#include "content/text_utils.h"

#include <cstdint>

namespace wf::TextUtils {

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}

void AppendUtf16(std::u16string& out, std::string_view utf8) {
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  // Never more code units than bytes: write into room made once, then trim.
  const size_t at = out.size();
  // One to three bytes give one unit, four bytes give two, and a malformed run gives one, so n
  // units are enough.
  out.resize(at + n);
  char16_t* const begin = out.data() + at;
  char16_t* d = begin;
  size_t i = 0;
  while (i < n) {
    const unsigned char b0 = s[i];
    if (b0 < 0x80) {  // ASCII
      *d++ = static_cast<char16_t>(b0);
      ++i;
      continue;
    }
    // Leads C0 and C1 are left out because they could only encode ASCII in two bytes. C3 A9 gives
    // (3 << 6) | 0x29, which is E9.
    if (b0 >= 0xC2 && b0 <= 0xDF && i + 1 < n && (s[i + 1] & 0xC0) == 0x80) {  // two bytes
      *d++ = static_cast<char16_t>(((b0 & 0x1F) << 6) | (s[i + 1] & 0x3F));
      i += 2;
      continue;
    }
    // A len of 0 marks a byte that cannot start a longer sequence, such as a stray continuation
    // byte, or a two-byte lead whose second byte failed the test above.
    int len = 0;
    std::uint32_t cp = 0;
    std::uint32_t min = 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
      len = 3, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
      len = 4, cp = b0 & 0x07, min = 0x10000;
    }
    // The length is tested before the loop reads ahead, so a sequence cut off at the end is not
    // read past n.
    bool ok = len > 0 && i + static_cast<size_t>(len) <= n;
    for (int k = 1; ok && k < len; ++k) {
      const unsigned char b = s[i + static_cast<size_t>(k)];
      if ((b & 0xC0) != 0x80) ok = false;
      else cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 would give 0, below 0x800), surrogates, and values above
    // the Unicode range, such as F4 90 80 80.
    if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      // Skip the lead byte and any continuation bytes that follow it.
      *d++ = kReplacement;
      ++i;
      while (i < n && (s[i] & 0xC0) == 0x80) ++i;
      continue;
    }
    if (cp < 0x10000) {
      *d++ = static_cast<char16_t>(cp);
    } else {
      // For 1F600 the remainder is F600, which splits into D83D and DE00.
      cp -= 0x10000;
      *d++ = static_cast<char16_t>(0xD800 + (cp >> 10));
      *d++ = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
    i += static_cast<size_t>(len);
  }
  out.resize(at + static_cast<size_t>(d - begin));
}

void AppendUtf8(std::string& out, std::u16string_view utf16) {
  const size_t n = utf16.size();
  for (size_t i = 0; i < n; ++i) {
    std::uint32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < n && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
      // Reverses the split: D83D and DE00 give 10000 + F400 + 200 = 1F600 in hex. The extra step
      // of i consumes the low half.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      cp = kReplacement;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  AppendUtf16(out, utf8);
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Only a first guess: a single unit can need three bytes, and the string then grows as usual.
  out.reserve(utf16.size() * 2);
  AppendUtf8(out, utf16);
  return out;
}

}  // namespace wf::TextUtils
