#pragma once
// Right-to-left text (Arabic, Persian): the display form of a string. Letters are joined into
// their contextual presentation forms (lam-alef ligatures included) and each line is put into
// visual order (left to right on screen), with digits and Latin runs kept readable.
#include <string>
#include <string_view>
#include <vector>

namespace eng::render {

// True when the first strongly directional letter of the text is right-to-left.
bool IsRtl(std::string_view utf8);
// True when any letter of the text is right-to-left.
bool HasRtl(std::string_view utf8);

// The display form of UTF-8 text; line breaks are kept and every line is ordered on its own.
// Text without right-to-left letters comes back unchanged, and so does a line that already is
// in display form (Arabic presentation forms only), so shaping twice does no harm. Texts drawn
// through text.h are shaped there: give them the plain string.
std::string ShapeForDisplay(std::string_view utf8);

// The same for one line of code points, with the map from each visual position to the
// logical index it came from (for colouring spans).
enum class BaseDirection { Auto, Ltr, Rtl };  // Auto: from the first strong letter
struct ShapedLine {
  std::u32string visual;
  std::vector<int> visualToLogical;
  bool rtl = false;  // the line's base direction
};
ShapedLine ShapeLine(std::u32string_view logical, BaseDirection base = BaseDirection::Auto);

// UTF-8 <-> code points (invalid bytes become U+FFFD).
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace eng::render
