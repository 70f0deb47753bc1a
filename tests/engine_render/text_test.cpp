// Fonts, layout, rich-text colours and the text texture cache, with the real fonts.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/rtl.h"
#include "tests/engine_render/helpers.h"

namespace {

using namespace eng::render;
using wf_test::PixelAt;

class RenderText : public ::testing::Test {
 protected:
  FontLibrary fonts{wf_test::FontsDir()};

  static TextStyle Style(float size = 32) {
    TextStyle s;
    s.size = size;
    return s;
  }
  // Rows (top to bottom) that hold any visible ink.
  static std::pair<int, int> InkRows(const eng::Pixels& p) {
    int top = -1, bottom = -1;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (p.At(x, y)[3] > 64) {
          if (top < 0) top = y;
          bottom = y;
        }
    return {top, bottom};
  }
};

TEST(RenderRichText, ParsesColourSpans) {
  const struct {
    const char* in;
    const char* plain;
    std::vector<ColorSpan> spans;
  } cases[] = {
      {"plain", "plain", {}},
      {"a<color=#FF0000>b</color>c", "abc", {{1, 2, {255, 0, 0, 255}}}},
      {"<color=#00000084>x</color>", "x", {{0, 1, {0, 0, 0, 0x84}}}},
      {"<color=#112233>a<color=#445566>b</color>c</color>", "abc",
       {{0, 3, {0x11, 0x22, 0x33, 255}}, {1, 2, {0x44, 0x55, 0x66, 255}}}},
      {"open <color=#ABCDEF>to the end", "open to the end", {{5, 15, {0xAB, 0xCD, 0xEF, 255}}}},
      {"stray</color> close", "stray close", {}},
      // Not colour tags: kept as written.
      {"<color=red>x</color>", "<color=red>x", {}},
      {"a < b <color=#12>", "a < b <color=#12>", {}},
      {"<color=#FF0000", "<color=#FF0000", {}},
      {"<b>bold</b>", "<b>bold</b>", {}},
  };
  for (const auto& c : cases) {
    const RichText r = ParseRichText(c.in);
    EXPECT_EQ(r.plain, c.plain) << c.in;
    ASSERT_EQ(r.spans.size(), c.spans.size()) << c.in;
    for (size_t i = 0; i < r.spans.size(); ++i) {
      EXPECT_EQ(r.spans[i].begin, c.spans[i].begin) << c.in;
      EXPECT_EQ(r.spans[i].end, c.spans[i].end) << c.in;
      EXPECT_EQ(r.spans[i].color, c.spans[i].color) << c.in;
    }
  }
}

TEST_F(RenderText, ColourTagsDoNotChangeTheMeasure) {
  const struct {
    const char* tagged;
    const char* plain;
    float wrap;
  } cases[] = {
      {"1. (noun) a word <color=#00000084>\"An example.\"  Synonyms: term,name.</color>",
       "1. (noun) a word \"An example.\"  Synonyms: term,name.", 0},
      {"1. (noun) a word <color=#00000084>\"An example.\"  Synonyms: term,name.</color>",
       "1. (noun) a word \"An example.\"  Synonyms: term,name.", 300},
      {"Wa<color=#FF0000>V</color>e AV<color=#00FF00>A</color>", "WaVe AVA", 0},
      {"<color=#FF0000>العر</color>بية 12", "العربية 12", 0},
      {"Ж<color=#123456>ж</color>\n<color=#FF0000FF>İi</color>", "Жж\nİi", 0},
  };
  for (const auto& c : cases) {
    TextStyle rich = Style(30);
    rich.richText = true;
    rich.wrapWidth = c.wrap;
    TextStyle plain = rich;
    plain.richText = false;
    const SizeF a = fonts.Measure(c.tagged, rich);
    const SizeF b = fonts.Measure(c.plain, plain);
    EXPECT_EQ(a, b) << c.tagged;
    EXPECT_GT(a.width, 0) << c.tagged;
    // Without rich text the tags are letters like any other.
    EXPECT_GT(fonts.Measure(c.tagged, plain).width, b.width) << c.tagged;
  }
}

TEST_F(RenderText, SpansAreDrawnInTheirColours) {
  TextStyle s = Style(40);
  s.richText = true;
  s.color = Color::Rgb(0, 0, 255);
  const eng::Pixels p = fonts.Rasterise("<color=#FF0000>MMM</color>MMM", s);
  int redLeft = 0, blueLeft = 0, redRight = 0, blueRight = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const Color c = PixelAt(p, x, y);
      if (c.a < 200) continue;
      const bool left = x < p.width / 2;
      if (c.r > 200 && c.b < 50) ++(left ? redLeft : redRight);
      if (c.b > 200 && c.r < 50) ++(left ? blueLeft : blueRight);
    }
  EXPECT_GT(redLeft, 50);
  EXPECT_GT(blueRight, 50);
  EXPECT_EQ(redRight, 0);
  EXPECT_EQ(blueLeft, 0);
}

TEST_F(RenderText, TextureIsOnlyRedrawnWhenTextOrStyleChange) {
  auto backend = MakeHeadlessBackend(64, 64);
  ASSERT_NE(backend, nullptr);
  TextTexture t;
  TextStyle s = Style();
  const Texture* first = t.Update(*backend, fonts, "Hint", s);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(fonts.RasteriseCount(), 1u);
  for (int frame = 0; frame < 10; ++frame) EXPECT_EQ(t.Update(*backend, fonts, "Hint", s), first);
  EXPECT_EQ(fonts.RasteriseCount(), 1u);
  t.Update(*backend, fonts, "Hints", s);
  EXPECT_EQ(fonts.RasteriseCount(), 2u);
  s.color = Color::Rgb(200, 0, 0);
  t.Update(*backend, fonts, "Hints", s);
  EXPECT_EQ(fonts.RasteriseCount(), 3u);
  s.bold = true;
  t.Update(*backend, fonts, "Hints", s);
  t.Update(*backend, fonts, "Hints", s);
  EXPECT_EQ(fonts.RasteriseCount(), 4u);
  EXPECT_EQ(t.Size(), fonts.Measure("Hints", s));
  // Empty text has no texture but still a line's height (for input fields and layout).
  EXPECT_EQ(t.Update(*backend, fonts, "", s), nullptr);
  EXPECT_EQ(t.Size().width, 0);
  EXPECT_GT(t.Size().height, 0);
  EXPECT_EQ(fonts.RasteriseCount(), 4u);
}

TEST_F(RenderText, WrapsAtSpacesAndBreaksOverlongWords) {
  TextStyle s = Style(28);
  const TextLayout one = fonts.Layout("the quick brown fox jumps over the lazy dog", s);
  ASSERT_EQ(one.lines.size(), 1u);
  s.wrapWidth = 150;
  const TextLayout wrapped = fonts.Layout("the quick brown fox jumps over the lazy dog", s);
  EXPECT_GT(wrapped.lines.size(), 2u);
  for (const TextLine& l : wrapped.lines) EXPECT_LE(l.width, 150);
  EXPECT_FLOAT_EQ(wrapped.height, (wrapped.lines.size() - 1) * wrapped.lineHeight +
                                      fonts.Measure("x", Style(28)).height);
  // Nothing is lost and the break spaces are not drawn.
  std::string joined;
  for (const TextLine& l : wrapped.lines) {
    for (const TextRun& r : l.runs) joined += r.text;
    joined += '|';
  }
  EXPECT_EQ(joined.find(" |"), std::string::npos) << joined;
  EXPECT_EQ(joined.find("| "), std::string::npos) << joined;
  std::replace(joined.begin(), joined.end(), '|', ' ');
  EXPECT_EQ(joined, "the quick brown fox jumps over the lazy dog ");

  const TextLayout longWord = fonts.Layout("Antidisestablishmentarianism", s);
  EXPECT_GT(longWord.lines.size(), 1u);
  for (const TextLine& l : longWord.lines) EXPECT_LE(l.width, 150);

  s.wrapWidth = 1;  // narrower than any letter: one letter a line, never an endless loop
  EXPECT_EQ(fonts.Layout("abc", s).lines.size(), 3u);
  EXPECT_EQ(fonts.Layout("two\n\nbreaks", Style()).lines.size(), 3u);
}

TEST_F(RenderText, AlignmentAndRightToLeftStart) {
  TextStyle s = Style(28);
  s.wrapWidth = 200;
  const char* words = "one two three four five six seven";
  auto xs = [&](TextAlign a) {
    s.align = a;
    const TextLayout l = fonts.Layout(words, s);
    std::vector<float> out;
    for (const TextLine& line : l.lines) out.push_back(line.x);
    return std::make_pair(l, out);
  };
  const auto [left, lx] = xs(TextAlign::Left);
  for (float x : lx) EXPECT_EQ(x, 0);
  const auto [right, rx] = xs(TextAlign::Right);
  for (size_t i = 0; i < right.lines.size(); ++i)
    EXPECT_FLOAT_EQ(rx[i] + right.lines[i].width, right.width);
  const auto [center, cx] = xs(TextAlign::Center);
  for (size_t i = 0; i < center.lines.size(); ++i)
    EXPECT_NEAR(cx[i] * 2 + center.lines[i].width, center.width, 1.0);
  const auto [start, sx] = xs(TextAlign::Start);
  EXPECT_FALSE(start.rtl);
  EXPECT_EQ(sx, lx);

  TextStyle ar = Style(28);
  ar.font = kArabicFont;
  ar.wrapWidth = 120;
  const TextLayout rtl = fonts.Layout("مرحبا بك في اللعبة الجديدة", ar);
  EXPECT_TRUE(rtl.rtl);
  ASSERT_GT(rtl.lines.size(), 1u);
  for (const TextLine& l : rtl.lines) EXPECT_FLOAT_EQ(l.x + l.width, rtl.width);
  // Text shaped beforehand lays out the same as the plain text.
  TextStyle one = ar;
  one.wrapWidth = 0;
  const TextLayout pre = fonts.Layout(ShapeForDisplay("مرحبا بك"), one);
  EXPECT_EQ(pre.width, fonts.Layout("مرحبا بك", one).width);
  EXPECT_EQ(pre.lines[0].runs[0].text, ShapeForDisplay("مرحبا بك"));
  EXPECT_TRUE(pre.rtl);
  // The first words of a right-to-left text are on the first line, at its right end.
  const std::u32string firstLine = DecodeUtf8(rtl.lines[0].runs.back().text);
  EXPECT_EQ(firstLine.back(), 0xFEE3u);  // meem, initial form: the first letter of the text
}

// A line of Arabic script is as high as its letters are, not as the font's line (drawn for
// marks the game never shows): a word of it needs about the height a Latin word of the same
// size does, and none of its letters is cut.
TEST_F(RenderText, ArabicScriptTakesTheHeightOfItsLetters) {
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    TextStyle latin = Style(100), arabic = Style(100);
    latin.bold = arabic.bold = bold;
    arabic.font = kArabicFont;
    const float latinHeight = fonts.Measure("Play", latin).height;
    for (const char* word : {"العب", "أين", "بازی", "پیچ", "ستحصل على", "کشور ۱ از ۳۰"}) {
      SCOPED_TRACE(word);
      const float h = fonts.Measure(word, arabic).height;
      EXPECT_LT(h, latinHeight * 1.2f);
      EXPECT_GT(h, latinHeight * 0.8f);
      const eng::Pixels p = fonts.Rasterise(word, arabic);
      const auto ink = InkRows(p);
      EXPECT_GT(ink.first, 0) << "room over the highest letter";
      EXPECT_LT(ink.second, p.height - 1) << "room under the lowest letter";
    }
  }
}

TEST_F(RenderText, TurkishRussianArabicAndIconsRender) {
  // Dotted capital I: the dot is ink above the top of a plain I.
  const auto dotted = InkRows(fonts.Rasterise("İ", Style(48)));
  const auto plain = InkRows(fonts.Rasterise("I", Style(48)));
  ASSERT_GE(dotted.first, 0);
  EXPECT_LT(dotted.first, plain.first - 3);
  EXPECT_EQ(dotted.second, plain.second);

  // Zhe is drawn from the font, not as the missing-letter box.
  const eng::Pixels zhe = fonts.Rasterise("Ж", Style(48));
  const eng::Pixels missing = fonts.Rasterise("\xCD\xB8", Style(48));  // U+0378, unassigned
  EXPECT_GE(InkRows(zhe).first, 0);
  EXPECT_NE(zhe.rgba, missing.rgba);

  // Arabic letters in a Latin-font text come from the Arabic font, on the same line.
  const TextLayout mixed = fonts.Layout("Level عربي 5", Style(32));
  ASSERT_EQ(mixed.lines.size(), 1u);
  std::set<int> faces;
  for (const TextRun& r : mixed.lines[0].runs) faces.insert(r.font);
  EXPECT_EQ(faces.size(), 2u);

  // The taller Arabic letters are not cut by the Latin font's shorter line.
  TextStyle arabicOnly = Style(40);
  arabicOnly.font = kArabicFont;
  const eng::Pixels mixedPicture = fonts.Rasterise("Level عربي", Style(40));
  const eng::Pixels alonePicture = fonts.Rasterise("عربي", arabicOnly);
  const auto inMixed = InkRows(mixedPicture);
  const auto alone = InkRows(alonePicture);
  // The lowest ink (a descending Arabic letter) as far above the bottom edge in both.
  EXPECT_EQ(mixedPicture.height - inMixed.second, alonePicture.height - alone.second);
  EXPECT_GT(fonts.Measure("Level عربي", Style(40)).height, fonts.Measure("Level", Style(40)).height);

  TextStyle icons = Style(48);
  icons.font = kIconFont;
  EXPECT_TRUE(fonts.HasFont(kIconFont));
  const eng::Pixels heart = fonts.Rasterise("\xEF\x80\x84", icons);  // U+F004
  EXPECT_GE(InkRows(heart).first, 0);
  EXPECT_GT(heart.width, 20);

  TextStyle regular = Style(40), bold = Style(40);
  bold.bold = true;
  EXPECT_GT(fonts.Measure("Wordfarer", bold).width, fonts.Measure("Wordfarer", regular).width);
}

TEST_F(RenderText, OverlongTextIsCutToADrawableSize) {
  eng::log::Capture log;
  const std::string longLine(2000, 'W');
  const eng::Pixels p = fonts.Rasterise(longLine, Style(40));
  EXPECT_EQ(p.width, 4096);
  EXPECT_GT(fonts.Measure(longLine, Style(40)).width, 4096);
  EXPECT_TRUE(log.Contains("is cut"));
}

TEST_F(RenderText, UnknownOrUnsafeFontNamesFallBackToTheDefault) {
  eng::log::Capture log;
  const SizeF expected = fonts.Measure("Hello", Style());
  for (const char* name : {"NoSuchFont", "../fonts/NotoSans", "/etc/passwd", ""}) {
    TextStyle s = Style();
    s.font = name;
    EXPECT_EQ(fonts.Measure("Hello", s), expected) << name;
    EXPECT_FALSE(fonts.HasFont(name)) << name;
  }
  EXPECT_TRUE(log.Contains("cannot open font") || log.Contains("bad font name"));

  // With no fonts at all text still lays out (as nothing) rather than failing.
  FontLibrary none(wf_test::ScratchDir() / "no-fonts-here");
  const SizeF s = none.Measure("Hello", Style());
  EXPECT_EQ(s.width, 0);
  EXPECT_GT(s.height, 0);
  EXPECT_EQ(none.Rasterise("Hello", Style()).width, 1);
}

// The widths measured in one run come back from the width file in the next, without asking the
// font library again, and lay the texts out to the same sizes. A file that is cut short, not a
// width file, or measured with other fonts is not used: the texts are measured again.
class WidthFile : public ::testing::Test {
 protected:
  std::filesystem::path dir = wf_test::ScratchDirFor("width_file");
  // One file per test: CTest runs the tests of this fixture side by side.
  std::filesystem::path file = dir / (std::string("text-widths-") +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  const std::vector<std::pair<std::string, TextStyle>> texts = [] {
    std::vector<std::pair<std::string, TextStyle>> t;
    const char* words[] = {"Level 21", "Grand Canyon", "600", "\xd8\xa7\xd9\x84\xd9\x85\xd8\xb3\xd8\xaa\xd9\x88\xd9\x89 7",
                           "Bölüm tamamlandı!", "<color=#E04040>Free</color> hint"};
    for (const char* w : words)
      for (float size : {24.f, 40.f, 57.f}) {
        TextStyle s;
        s.size = size;
        s.bold = size > 50;
        s.richText = true;
        t.emplace_back(w, s);
      }
    // Lines of the Arabic font take the height of its letters, which is kept in the file too.
    for (float size : {24.f, 57.f}) {
      TextStyle s;
      s.size = size;
      s.font = kArabicFont;
      t.emplace_back(words[3], s);
    }
    return t;
  }();
  void SetUp() override { std::filesystem::remove(file); }
  std::vector<SizeF> MeasureAll(FontLibrary& fonts) const {
    std::vector<SizeF> out;
    for (const auto& [text, style] : texts) out.push_back(fonts.Measure(text, style));
    return out;
  }
};

TEST_F(WidthFile, KeepsTheWidthsForTheNextRun) {
  std::vector<SizeF> first;
  {
    FontLibrary fonts(wf_test::FontsDir());
    fonts.UseWidthFile(file);
    first = MeasureAll(fonts);
    EXPECT_GT(fonts.WidthsMeasured(), 0u);
    ASSERT_TRUE(fonts.SaveWidthFile());
  }
  ASSERT_TRUE(std::filesystem::exists(file));
  FontLibrary again(wf_test::FontsDir());
  again.UseWidthFile(file);
  EXPECT_GT(again.WidthsKept(), 0u);
  const std::vector<SizeF> second = MeasureAll(again);
  EXPECT_EQ(again.WidthsMeasured(), 0u) << "every width came from the file";
  ASSERT_EQ(second.size(), first.size());
  for (size_t i = 0; i < first.size(); ++i) {
    EXPECT_EQ(second[i].width, first[i].width) << texts[i].first;
    EXPECT_EQ(second[i].height, first[i].height) << texts[i].first;
  }
  // Nothing new: nothing to write.
  const auto written = std::filesystem::last_write_time(file);
  EXPECT_TRUE(again.SaveWidthFile());
  EXPECT_EQ(std::filesystem::last_write_time(file), written);
}

TEST_F(WidthFile, AFileThatIsNotRightIsNotUsed) {
  std::string good;
  {
    FontLibrary fonts(wf_test::FontsDir());
    fonts.UseWidthFile(file);
    MeasureAll(fonts);
    ASSERT_TRUE(fonts.SaveWidthFile());
    std::ifstream in(file, std::ios::binary);
    good.assign(std::istreambuf_iterator<char>(in), {});
  }
  FontLibrary plain(wf_test::FontsDir());
  const std::vector<SizeF> want = MeasureAll(plain);
  // Cut short, something else, and widths of other fonts (the regular face's widths filed under
  // a font file of another size and checksum).
  std::string foreign = good;
  const std::string name = "NotoSans-Regular.ttf|";
  for (size_t at = foreign.find(name); at != std::string::npos; at = foreign.find(name, at + 1))
    foreign[at + name.size()] = foreign[at + name.size()] == '9' ? '8' : '9';
  for (const std::string& bad : {good.substr(0, good.size() / 2), std::string("not a width file at all"), foreign}) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bad;
    FontLibrary fonts(wf_test::FontsDir());
    fonts.UseWidthFile(file);
    const std::vector<SizeF> got = MeasureAll(fonts);
    EXPECT_GT(fonts.WidthsMeasured(), 0u);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].width, want[i].width) << texts[i].first;
    // And a good file takes its place.
    ASSERT_TRUE(fonts.SaveWidthFile());
    FontLibrary next(wf_test::FontsDir());
    next.UseWidthFile(file);
    MeasureAll(next);
    EXPECT_EQ(next.WidthsMeasured(), 0u);
  }
}

}  // namespace
