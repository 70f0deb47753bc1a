/*
 * Lays out arbitrary bytes as text and traps on a negative width or height. The markup parser and
 * the display shaper also get the same bytes on their own.
 */
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/render/rtl.h"
#include "engine/render/text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and shared by the later ones.
  static eng::render::FontLibrary fonts(WF_FUZZ_FONTS);
  if (size < 1) return 0;
  // The first byte picks the style; the rest is the text.
  const std::uint8_t flags = data[0];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  eng::render::TextStyle style;
  // Flags of 0x53 give size 8 + 3 = 11, rich text, no bold, wrapping at 60 and the default font.
  style.size = 8 + (flags & 0x0F);
  style.richText = flags & 0x10;
  style.bold = flags & 0x20;
  style.wrapWidth = (flags & 0x40) ? 60 : 0;
  style.font = (flags & 0x80) ? eng::render::kArabicFont : eng::render::kDefaultFont;
  (void)eng::render::ParseRichText(text);
  (void)eng::render::ShapeForDisplay(text);
  const eng::render::TextLayout layout = fonts.Layout(text, style);
  if (layout.width < 0 || layout.height < 0) __builtin_trap();
  if (size < 256) (void)fonts.Rasterise(text, style);
  return 0;
}
