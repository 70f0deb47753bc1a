/*
 * Turns text from the order it is stored in into the order it is painted in, using FriBidi.
 * ShapeForDisplay decodes UTF-8, passes one line at a time to ShapeLine and encodes the joined
 * result. ShapeLine works out the embedding levels first, because joining, shaping and reordering
 * all take them as input, and finally drops the characters that draw nothing. Its index map is
 * reordered along with the letters, so a painted letter can be traced back to its source. No state
 * is kept between calls.
 */
#include "engine/render/rtl.h"

#include <fribidi/fribidi.h>

#include <numeric>

namespace eng::render {
namespace {

bool IsRtlType(FriBidiCharType t) { return t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL; }

// Marks that steer the algorithm but draw nothing; dropped from the display form, like the
// fillers left behind where two letters became one ligature.
bool Invisible(char32_t c) {
  return c == FRIBIDI_CHAR_FILL || c == 0x200E || c == 0x200F || c == 0x061C ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// Arabic text that is already in display form: presentation forms and no plain letters.
// Source texts never use presentation forms, so such a line has been through the shaper once
// and must not be reversed a second time.
bool AlreadyDisplayed(std::u32string_view line) {
  // One character from the plain blocks is enough to answer false. Without any, at least one
  // presentation form is still needed, so pure Latin text or digits take the normal path too.
  bool forms = false;
  for (char32_t c : line) {
    if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFB4F)) return false;
    if ((c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC)) forms = true;
  }
  return forms;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  std::size_t i = 0;
  // The lead byte gives the length and the top bits, and each further byte adds six bits. E2 82 AC
  // starts as 0x02, becomes 0x82 and ends as 0x20AC.
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    int len = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      len = 2;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      len = 3;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      len = 4;
    }
    // A stray continuation byte leaves len at 0, and a sequence cut short by the end of the text
    // fails here before anything past the end is read.
    bool ok = len > 0 && i + len <= s.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values past the last code point are not letters.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
      ok = false;
    // Only one byte is skipped, so a good character right after a broken sequence is still found:
    // C3 41 gives U+FFFD and then "A".
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    // Replaced before the length is chosen, so a bad value comes out as the three bytes EF BF BD.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

bool HasRtl(std::string_view utf8) {
  for (char32_t c : DecodeUtf8(utf8))
    if (IsRtlType(fribidi_get_bidi_type(c))) return true;
  return false;
}

bool IsRtl(std::string_view utf8) {
  for (char32_t c : DecodeUtf8(utf8)) {
    const FriBidiCharType t = fribidi_get_bidi_type(c);
    if (IsRtlType(t)) return true;
    // The first strong letter decides; digits, spaces and punctuation before it are passed over.
    if (t == FRIBIDI_TYPE_LTR) return false;
  }
  return false;
}

ShapedLine ShapeLine(std::u32string_view logical, BaseDirection base) {
  ShapedLine out;
  const auto n = static_cast<FriBidiStrIndex>(logical.size());
  if (n == 0) {
    out.rtl = base == BaseDirection::Rtl;
    return out;
  }
  if (AlreadyDisplayed(logical)) {
    out.visual.assign(logical);
    out.visualToLogical.resize(logical.size());
    std::iota(out.visualToLogical.begin(), out.visualToLogical.end(), 0);
    out.rtl = base != BaseDirection::Ltr;
    return out;
  }
  std::vector<FriBidiChar> str(logical.begin(), logical.end());
  std::vector<FriBidiCharType> types(n);
  fribidi_get_bidi_types(str.data(), n, types.data());
  std::vector<FriBidiBracketType> brackets(n);
  fribidi_get_bracket_types(str.data(), n, types.data(), brackets.data());
  // dir is both input and output: ON asks the library to find the direction, and the resolved one
  // is read back for out.rtl.
  FriBidiParType dir = base == BaseDirection::Ltr   ? FRIBIDI_PAR_LTR
                       : base == BaseDirection::Rtl ? FRIBIDI_PAR_RTL
                                                    : FRIBIDI_PAR_ON;
  std::vector<FriBidiLevel> levels(n);
  std::vector<FriBidiStrIndex> map(n);
  std::iota(map.begin(), map.end(), 0);
  const FriBidiFlags flags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
  if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &dir, levels.data()) ==
      0) {
    // Out of memory inside the library: show the letters as they are rather than nothing.
    out.visual.assign(logical);
    out.visualToLogical.assign(map.begin(), map.end());
    return out;
  }
  std::vector<FriBidiArabicProp> arabic(n);
  fribidi_get_joining_types(str.data(), n, arabic.data());
  fribidi_join_arabic(types.data(), n, levels.data(), arabic.data());
  fribidi_shape(flags, levels.data(), n, arabic.data(), str.data());
  const FriBidiLevel reordered =
      fribidi_reorder_line(flags, types.data(), n, 0, dir, levels.data(), str.data(), map.data());
  // str already holds shaped letters here, so the fallback is built from the untouched logical
  // line with a fresh identity map.
  if (reordered == 0) {
    out.visual.assign(logical);
    std::iota(map.begin(), map.end(), 0);
    out.visualToLogical.assign(map.begin(), map.end());
    return out;
  }
  out.rtl = FRIBIDI_IS_RTL(dir);
  out.visual.reserve(n);
  out.visualToLogical.reserve(n);
  for (FriBidiStrIndex v = 0; v < n; ++v) {
    // Skipping the letter and its map entry together keeps both outputs the same length. A lam and
    // alef joined into one ligature leave a filler, so two code points end as one entry.
    if (Invisible(str[v])) continue;
    out.visual.push_back(str[v]);
    out.visualToLogical.push_back(map[v]);
  }
  return out;
}

std::string ShapeForDisplay(std::string_view utf8) {
  // Returned byte for byte, so invalid UTF-8 survives on this path, while decoded text gets
  // U+FFFD.
  if (!HasRtl(utf8)) return std::string(utf8);
  const std::u32string text = DecodeUtf8(utf8);
  std::u32string out;
  out.reserve(text.size());
  std::size_t start = 0;
  while (true) {
    // A closing line break leaves one last empty line, which adds nothing, so the break itself is
    // kept.
    const std::size_t nl = text.find(U'\n', start);
    const std::u32string_view line(text.data() + start,
                                   (nl == std::u32string::npos ? text.size() : nl) - start);
    out += ShapeLine(line).visual;
    if (nl == std::u32string::npos) break;
    out.push_back(U'\n');
    start = nl + 1;
  }
  return EncodeUtf8(out);
}

}  // namespace eng::render
