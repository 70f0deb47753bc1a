#pragma once
// Fonts, text layout and rasterised text. The same code lays out and rasterises text for
// both backends (the result is plain pixels), so a text measures the same headless and in a
// window.
//
// Fonts are looked up by name in a fonts folder: "<name>-Regular.ttf" and "<name>-Bold.ttf"
// (bold falls back to an emboldened regular). The build ships "NotoSans" (Latin, Turkish,
// Cyrillic), "NotoSansArabic" and "FontAwesome" (icons). Letters missing from the chosen font
// are drawn with the first fallback font that has them (by default NotoSans, then
// NotoSansArabic), so Arabic strings with Latin digits or names render whole.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/pixels.h"
#include "engine/render/backend.h"
#include "engine/render/types.h"

namespace eng::render {

inline constexpr const char* kDefaultFont = "NotoSans";
inline constexpr const char* kArabicFont = "NotoSansArabic";
inline constexpr const char* kIconFont = "FontAwesome";

// Start: left for left-to-right text, right for right-to-left text.
enum class TextAlign { Start, Left, Center, Right };

struct TextStyle {
  std::string font = kDefaultFont;
  float size = 32;         // pixel size of the em
  bool bold = false;
  Color color = Color::Black();
  TextAlign align = TextAlign::Start;
  float wrapWidth = 0;     // > 0: lines are broken at spaces to fit this many pixels
  bool richText = false;   // <color=#RRGGBB[AA]>...</color> spans
  bool shapeRtl = true;    // run right-to-left text through the shaper (off for text that
                           // already is in display form)
  float lineSpacing = 1;   // multiplies the font's line distance

  bool operator==(const TextStyle&) const = default;
};

// Rich text: the plain text and one colour span per run. Tags that are not well formed stay
// in the text as they are. Spans nest; an unmatched </color> is dropped.
struct ColorSpan {
  std::size_t begin = 0, end = 0;  // byte offsets into `plain`
  Color color;
};
struct RichText {
  std::string plain;
  std::vector<ColorSpan> spans;  // inner spans come after the spans that hold them
};
RichText ParseRichText(std::string_view text);

// The result of laying a text out: lines top to bottom, each a list of runs in visual order
// (left to right), each run one font and one colour.
struct TextRun {
  std::string text;  // UTF-8 in display order
  int font = 0;      // index into FontLibrary's loaded faces (internal)
  Color color;
  float x = 0, width = 0;
};
struct TextLine {
  std::vector<TextRun> runs;
  float x = 0, y = 0, width = 0;
};
struct TextLayout {
  float width = 0, height = 0;  // the block; the rasterised picture has this size (rounded up)
  float lineHeight = 0;
  bool rtl = false;             // base direction of the first line
  std::vector<TextLine> lines;
};

class FontLibrary {
 public:
  // Fonts are opened on first use from this folder.
  explicit FontLibrary(std::filesystem::path fontsDir);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  const std::filesystem::path& Folder() const;
  // Whether the regular face of the named font exists and opens.
  bool HasFont(std::string_view name);
  // Fonts tried, in order, for letters the chosen font lacks.
  void SetFallbacks(std::vector<std::string> names);

  TextLayout Layout(std::string_view text, const TextStyle& style);
  SizeF Measure(std::string_view text, const TextStyle& style);
  // The distance between two lines' baselines at this style.
  float LineHeight(const TextStyle& style);
  // The text drawn in its colours on transparent pixels, the size of its layout (at least
  // 1 x 1).
  Pixels Rasterise(std::string_view text, const TextStyle& style);
  // How many times Rasterise ran (for the cache's tests and statistics).
  std::uint64_t RasteriseCount() const;

  // Texts measure with the font library's own shaping and hinting, which costs a few
  // microseconds a letter, at start-up most of all (every text is new there). The widths one
  // font file at one size measured can be kept in a file for the next run: UseWidthFile reads
  // it (a file of other fonts or other versions of the font libraries is not used), and widths
  // are then taken from it; SaveWidthFile writes it back when new ones were measured (true when
  // there was nothing to write). Call before the first text is measured.
  void UseWidthFile(std::filesystem::path file);
  bool SaveWidthFile();
  std::size_t WidthsKept() const;  // in the width file, read or measured
  std::uint64_t WidthsMeasured() const;  // asked of the font library (not found in a cache)

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

SizeF MeasureText(FontLibrary& fonts, std::string_view text, const TextStyle& style);

// A text's texture, redrawn only when the text or the style changes.
class TextTexture {
 public:
  // The texture for this text and style (null for empty text). Rasterises and uploads only
  // when text or style differ from the previous call.
  const Texture* Update(Backend& backend, FontLibrary& fonts, std::string_view text,
                        const TextStyle& style);
  const Texture* Get() const { return texture_.get(); }
  // The size of the laid-out text in pixels (the texture may be larger by rounding).
  SizeF Size() const { return size_; }
  bool Rtl() const { return rtl_; }
  void Reset();

 private:
  TexturePtr texture_;
  std::string text_;
  TextStyle style_;
  SizeF size_;
  bool rtl_ = false;
  bool valid_ = false;
};

}  // namespace eng::render
