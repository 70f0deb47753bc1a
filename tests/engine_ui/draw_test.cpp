// The draw pass and the elements' pictures: opacity down the tree, clipping, layers, texts
// (measuring, colour spans, caching, scripts), sprites, lines, particle bursts, the localised
// text component, the interface tweens, and the showcase scene written as a PNG.
#include <cmath>
#include <cstring>

#include "engine/render/rtl.h"
#include "engine/services/localization.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/shape_cache.h"
#include "engine/ui/ui_tweens.h"
#include "tests/engine_ui/showcase.h"
#include "tests/engine_ui/ui_fixture.h"

namespace {

using namespace eng;
using namespace eng::ui;
using wf_ui_test::ChannelDistance;
using wf_ui_test::Element;
using wf_ui_test::Label;
using wf_ui_test::Panel;
using wf_ui_test::PixelAt;
using wf_ui_test::UiTest;

class Drawing : public UiTest {
 protected:
  // The pixel under a canvas point.
  render::Color Under(const Pixels& p, Vec2 canvasPoint) {
    Vec2 s = At(canvasPoint);
    return PixelAt(p, static_cast<int>(s.x), static_cast<int>(s.y));
  }
};

TEST_F(Drawing, GroupOpacityMultipliesDownTheTreeAndZeroSkipsTheSubtree) {
  Ui::options().clearColor = Color::White();
  auto* outer = Element(canvas_, "outer", {0, 0}, {800, 800});
  outer->AddComponent<CanvasGroup>()->alpha = 0.5f;
  auto* inner = Element(outer, "inner", {0, 0}, {800, 800});
  inner->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Panel(outer, "half", {-200, 0}, {300, 300}, Color(1, 0, 0, 1));
  Panel(inner, "quarter", {200, 0}, {300, 300}, Color(1, 0, 0, 1));
  Pixels p = Shot();
  // Red at 50% over white: (255, 128, 128); at 25%: (255, 191, 191).
  EXPECT_LE(ChannelDistance(Under(p, {-200, 0}), {255, 128, 128, 255}), 2);
  EXPECT_LE(ChannelDistance(Under(p, {200, 0}), {255, 191, 191, 255}), 2);
  inner->GetComponent<CanvasGroup>()->alpha = 0;
  Pixels q = Shot();
  EXPECT_EQ(Under(q, {200, 0}), (render::Color{255, 255, 255, 255}));
  EXPECT_EQ(Ui::lastFrame().graphicsDrawn, 1u);
}

TEST_F(Drawing, RoundedPanelsAndCirclesHaveSoftRoundCornersAtAnyScale) {
  Ui::options().clearColor = Color::White();
  auto* panel = Panel(canvas_, "panel", {-250, 0}, {400, 300}, Color(0, 0, 1, 1), 60);
  auto* dot = Element(canvas_, "dot", {250, 0}, {300, 400})->AddComponent<Image>();
  dot->shape = ImageShape::Circle;  // a circle in the middle of a tall rectangle
  dot->color = Color(1, 0, 0, 1);
  const render::Color blue{0, 0, 255, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
  for (float scale : {1.f, 0.5f}) {  // as laid out, and while a pop animation shrinks them
    SCOPED_TRACE(scale);
    panel->gameObject()->transform().localScale = {scale, scale, 1};
    dot->gameObject()->transform().localScale = {scale, scale, 1};
    Pixels p = Shot();
    float s = scale;
    EXPECT_EQ(Under(p, {-250, 0}), blue);
    EXPECT_EQ(Under(p, {-250 + 190 * s, 0}), blue);                // the straight edge is full
    EXPECT_EQ(Under(p, {-250 - 196 * s, 146 * s}), white);         // the corner is cut
    EXPECT_EQ(Under(p, {250, 0}), red);
    EXPECT_EQ(Under(p, {250 + 115 * s, 115 * s}), white);          // outside the circle
    EXPECT_EQ(Under(p, {250, 180 * s}), white);                    // the rect is taller
    EXPECT_EQ(Under(p, {250 + 140 * s, 0}), red);
  }
  // Unchanged shapes keep their cached pictures.
  panel->gameObject()->transform().localScale = {1, 1, 1};
  Shot();
  std::size_t masks = eng::ui::detail::ShapeMaskCount();
  Shot();
  Shot();
  EXPECT_EQ(eng::ui::detail::ShapeMaskCount(), masks);
}

TEST_F(Drawing, AMaskClipsItsSubtreeAndLayersDrawInOrder) {
  Ui::options().clearColor = Color::White();
  auto* box = Panel(canvas_, "box", {0, 0}, {400, 400}, Color(0, 0, 1, 1));
  box->gameObject()->AddComponent<RectMask>();
  Panel(box->gameObject(), "wide", {0, 0}, {1000, 200}, Color(0, 1, 0, 1));
  GameObject* dialogs = MakeCanvas("dialogs", "Dialogs");
  Panel(dialogs, "dialog", {300, 300}, {200, 200}, Color(1, 0, 0, 1));
  GameObject* later = MakeCanvas("later");  // Default again, created after the dialog layer
  Panel(later, "under", {300, 300}, {200, 200}, Color(0, 0, 0, 1));
  Pixels p = Shot();
  EXPECT_EQ(Under(p, {0, 0}), (render::Color{0, 255, 0, 255}));       // inside the mask
  EXPECT_EQ(Under(p, {0, 150}), (render::Color{0, 0, 255, 255}));     // the box itself
  EXPECT_EQ(Under(p, {400, 0}), (render::Color{255, 255, 255, 255}));  // clipped away
  EXPECT_EQ(Under(p, {300, 300}), (render::Color{255, 0, 0, 255}));    // Dialogs over Default
  EXPECT_EQ(backend_->ClipDepth(), 0);
}

TEST_F(Drawing, TextWithAColourSpanMeasuresTheSameAsWithoutTheTags) {
  auto* plain = Label(canvas_, "plain", {0, 0}, {900, 200}, "Hello word farer");
  auto* rich = Label(canvas_, "rich", {0, 0}, {900, 200},
                     "Hello <color=#00000084>word</color> farer");
  EXPECT_GT(plain->preferredWidth(), 100);
  EXPECT_FLOAT_EQ(rich->preferredWidth(), plain->preferredWidth());
  EXPECT_FLOAT_EQ(rich->preferredHeight(), plain->preferredHeight());
  rich->richText = false;  // the tags are then plain letters
  EXPECT_GT(rich->preferredWidth(), plain->preferredWidth());
  // Wrapped at a narrow width the text needs more lines.
  plain->rectTransform()->SetSizeDelta({200, 200});
  EXPECT_GT(plain->preferredHeight(), 2 * Label(canvas_, "one", {0, 0}, {900, 200}, "Hello")->preferredHeight() - 1);
  // The same measure at any window size (canvas units).
  float w = plain->preferredWidth();
  Open(1080, 1920);
  auto* again = Label(canvas_, "plain", {0, 0}, {900, 200}, "Hello word farer");
  EXPECT_FLOAT_EQ(again->preferredWidth(), w);
}

TEST_F(Drawing, ALongTextShrinksToFitItsRectangleButNotBelowTheMinimum) {
  auto* t = Label(canvas_, "t", {0, 0}, {300, 100}, "A rather long chapter name", 60);
  t->wrap = false;
  EXPECT_EQ(t->FittedFontSize(), 60);  // no minimum: no shrinking
  t->minFontSize = 10;
  float fitted = t->FittedFontSize();
  EXPECT_LT(fitted, 60);
  EXPECT_GE(fitted, 10);
  render::TextStyle st = t->Style(1, false);
  st.size = fitted;
  EXPECT_LE(fonts_->Measure(t->text, st).width, 300.5f);
  st.size = fitted + 1;
  EXPECT_GT(fonts_->Measure(t->text, st).width, 300);  // the largest size that fits
  t->minFontSize = 50;
  EXPECT_EQ(t->FittedFontSize(), 50);
  t->text = "Short";
  EXPECT_EQ(t->FittedFontSize(), 60);
}

// A wrapped name breaks between its words (at spaces and after hyphens) and shrinks rather
// than cut a word in two; a word too long even at the smallest size is broken.
TEST_F(Drawing, AWrappedNameBreaksBetweenWordsAndShrinksRatherThanCutAWord) {
  struct Case {
    const char* text;
    bool whole;  // every line ends between words
  };
  for (const Case c : {Case{"Mont-Saint-Michel", true}, Case{"Neuschwanstein Castle", true},
                       Case{"Бранденбургские ворота", true}, Case{"Pneumonoultramicroscopicsilicovolcanoconiosis", false}}) {
    SCOPED_TRACE(c.text);
    auto* t = Label(canvas_, "t", {0, 0}, {192, 66}, c.text, 30);
    t->wrap = true;
    t->minFontSize = 14;
    t->lineSpacing = 0.9f;
    render::TextStyle st = t->Style(1, true);
    st.size = t->FittedFontSize();
    const render::TextLayout layout = fonts_->Layout(t->ShownText(), st);
    std::string joined;
    bool between = true;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
      std::string line;
      for (const auto& run : layout.lines[i].runs) line += run.text;
      joined += line;
      if (i + 1 < layout.lines.size() && !line.empty() && line.back() != '-') {
        // The next line starts a word only if the text had a space here.
        const std::size_t at = std::string(c.text).find(line);
        const std::size_t end = at == std::string::npos ? std::string::npos : at + line.size();
        between = between && end != std::string::npos && end < std::strlen(c.text) && c.text[end] == ' ';
      }
    }
    EXPECT_EQ(between, c.whole) << t->FittedFontSize();
  }
}

// Past its minimum size a text is cut to what fits, with an ellipsis; what fits stays whole.
TEST_F(Drawing, ATextTooLongAtItsMinimumIsCutWithAnEllipsis) {
  struct Case {
    const char* text;
    bool wrap;
    bool ellipsis;
    bool fits;
    bool cut;
  };
  const Case cases[] = {
      {"Free", false, true, true, false},
      {"A rather long chapter name that runs on", false, true, false, true},
      {"A rather long chapter name that runs on", false, false, false, false},
      {"Words of a wrapped text that still do not fit into two short lines of the box", true, true, false, true},
      {"\xd9\x84\xd9\x82\xd8\xaf \xd9\x88\xd8\xac\xd8\xaf\xd8\xaa \xd9\x87\xd8\xb0\xd9\x87 "
       "\xd8\xa7\xd9\x84\xd9\x83\xd9\x84\xd9\x85\xd8\xa9 \xd8\xa7\xd9\x84\xd8\xa5\xd8\xb6\xd8\xa7\xd9\x81"
       "\xd9\x8a\xd8\xa9 \xd8\xa8\xd8\xa7\xd9\x84\xd9\x81\xd8\xb9\xd9\x84",
       false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* t = Label(canvas_, "t", {0, 0}, {200, 60}, c.text, 40);
    t->font = std::string(c.text).find('\xd9') != std::string::npos ? render::kArabicFont : render::kDefaultFont;
    t->wrap = c.wrap;
    t->minFontSize = 20;
    t->ellipsis = c.ellipsis;
    EXPECT_EQ(t->FitsBox(), c.fits);
    const std::string& shown = t->ShownText();
    const std::string dots = "\u2026";
    const bool cut = shown.size() >= dots.size() && shown.compare(shown.size() - dots.size(), dots.size(), dots) == 0;
    EXPECT_EQ(cut, c.cut) << shown;
    if (!c.cut) {
      EXPECT_EQ(shown, c.text);
      continue;
    }
    EXPECT_EQ(t->FittedFontSize(), 20);
    // The cut text is a beginning of the text and fits the box at the minimum.
    EXPECT_EQ(std::string(c.text).compare(0, shown.size() - dots.size(), shown, 0, shown.size() - dots.size()), 0);
    render::TextStyle st = t->Style(1, c.wrap);
    st.size = 20;
    render::SizeF m = fonts_->Measure(shown, st);
    EXPECT_LE(m.width, 200.5f);
    if (c.wrap) {
      EXPECT_LE(m.height, 60.5f);
    }
    EXPECT_GT(shown.size(), dots.size() + 3);  // not cut to nothing
    eng::Destroy(t->gameObject());
    Shot();
  }
}

// The localised texts enter their term and their box while recording is on.
TEST_F(Drawing, LocalizedTextsRecordTheBoxTheirTermIsDrawnIn) {
  ASSERT_TRUE(Localization::LoadTable("Term\tEnglish\nHello\tHello there\nBye\tSee you\n"));
  auto* before = Label(canvas_, "before", {0, 0}, {300, 80}, "", 40);
  before->gameObject()->AddComponent<LocalizedText>()->SetTerm("Hello");
  TermBoxes::Clear();
  TermBoxes::SetRecording(true);
  auto* holder = Element(canvas_, "holder", {0, 0}, {600, 600});
  auto* a = Label(holder, "a", {0, 100}, {300, 80}, "", 40);
  auto* loc = a->gameObject()->AddComponent<LocalizedText>();
  loc->fontTerm = "";
  loc->SetTerm("Hello");
  loc->SetTerm("Hello");  // once per object and term
  auto* b = Label(holder, "b", {0, -100}, {200, 50}, "", 30);
  b->gameObject()->AddComponent<LocalizedText>()->SetTerm("Bye");
  std::vector<TermBox> live = TermBoxes::Live();
  ASSERT_EQ(live.size(), 2u);
  EXPECT_EQ(live[0].term, "Hello");
  EXPECT_EQ(live[0].text.get(), a);
  EXPECT_EQ(live[0].fontTerm, "");
  EXPECT_EQ(live[1].term, "Bye");
  EXPECT_EQ(live[1].path, ObjectPath(b->gameObject()));
  EXPECT_NE(live[1].path.find("holder/b"), std::string::npos);
  eng::Destroy(b->gameObject());
  eng::Engine::RunFrames(1, 1.f / 60);  // destruction happens at the end of the frame
  EXPECT_EQ(TermBoxes::Live().size(), 1u);
  TermBoxes::SetRecording(false);
  TermBoxes::Clear();
  Localization::Reset();
}

TEST_F(Drawing, UnchangedTextsAreNotRasterisedAgainAndColourChangesNeedNoNewPicture) {
  auto* a = Label(canvas_, "a", {0, 200}, {600, 100}, "Level 12");
  auto* b = Label(canvas_, "b", {0, -200}, {600, 100}, "Score <color=#FF0000>99</color>");
  Shot();
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 2u);
  Shot();
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 0u);
  a->color = Color(0.2f, 0.6f, 1, 0.5f);  // plain text: a tint
  Shot();
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 0u);
  a->text = "Level 13";
  b->color = Color::Hex(0x00AA00);  // text with spans carries its colours
  Shot();
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 2u);
  EXPECT_EQ(a->rasterCount(), 2u);
}

TEST_F(Drawing, ScriptsOfEveryLanguageDrawInk) {
  Ui::options().clearColor = Color::White();
  const char* samples[] = {"İstanbul", "Жизнь", "العربية", "فارسی", "Ñandú"};
  for (const char* s : samples) {
    SCOPED_TRACE(s);
    Open(540, 960);
    Ui::options().clearColor = Color::White();
    auto* t = Label(canvas_, "t", {0, 0}, {1000, 300}, s, 120);
    EXPECT_GT(t->preferredWidth(), 100);
    Pixels p = Shot();
    int dark = 0;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x) dark += p.At(x, y)[0] < 128;
    EXPECT_GT(dark, 300);
  }
  // Arabic and Persian come out in joined presentation forms, right to left.
  std::u32string shaped = render::DecodeUtf8(render::ShapeForDisplay("فارسی"));
  ASSERT_FALSE(shaped.empty());
  EXPECT_NE(shaped, render::DecodeUtf8("فارسی"));
  EXPECT_TRUE(render::IsRtl("العربية"));
}

TEST_F(Drawing, SpritesDrawTheirCropTintedAndLinesAndBurstsDraw) {
  Ui::options().clearColor = Color::White();
  Pixels pic = Pixels::Make(4, 2);  // left half red, right half blue
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) {
      auto* c = pic.At(x, y);
      c[0] = x < 2 ? 255 : 0;
      c[2] = x < 2 ? 0 : 255;
      c[3] = 255;
    }
  auto* img = Element(canvas_, "img", {-300, 600}, {300, 300})->AddComponent<Image>();
  img->sprite = Sprite::FromPixels(pic, {2, 0, 2, 2});  // only the blue half
  auto* tinted = Element(canvas_, "tinted", {300, 600}, {300, 300})->AddComponent<Image>();
  tinted->sprite = img->sprite;
  tinted->color = Color(1, 1, 1, 0.5f);

  auto* line = Element(canvas_, "line", {0, 0}, {10, 10})->AddComponent<LineRenderer>();
  line->SetPositions({{-400, 0, 0}, {400, 0, 0}});
  line->width = 40;
  line->startColor = Color(1, 0, 0, 1);
  line->endColor = Color(0, 0, 1, 1);

  auto* burst = Element(canvas_, "burst", {0, -500}, {10, 10})->AddComponent<ParticleBurst>();
  burst->count = 40;
  burst->gravity = 0;
  burst->speedMin = burst->speedMax = 400;
  burst->lifetime = 0.5f;
  burst->colorStart = burst->colorEnd = Color(0, 0.6f, 0, 1);
  burst->sizeStart = burst->sizeEnd = 30;
  burst->Play();
  EXPECT_EQ(burst->aliveCount(), 40);
  Frame(15);  // 0.25 s: a ring of sparks 100 units out
  Pixels p = Shot();
  EXPECT_LE(ChannelDistance(Under(p, {-300, 600}), {0, 0, 255, 255}), 1);
  EXPECT_LE(ChannelDistance(Under(p, {300, 600}), {128, 128, 255, 255}), 2);
  render::Color left = Under(p, {-380, 0}), right = Under(p, {380, 0});
  EXPECT_GT(left.r, 200);
  EXPECT_LT(left.b, 60);
  EXPECT_GT(right.b, 200);
  EXPECT_LT(right.r, 60);
  EXPECT_EQ(Under(p, {0, 100}), (render::Color{255, 255, 255, 255}));
  int green = 0;
  for (int a = 0; a < 360; a += 10) {
    float r = a * kDeg2Rad;
    render::Color c = Under(p, {100 * std::cos(r), -500 + 100 * std::sin(r)});
    green += c.g > 100 && c.r < 100;
  }
  EXPECT_GT(green, 8);
  Frame(20);
  EXPECT_FALSE(burst->isPlaying());
  burst->Play();
  burst->Stop();
  EXPECT_EQ(burst->aliveCount(), 0);
}

TEST_F(Drawing, TweensMoveResizeFadeAndStopWithTheirTarget) {
  auto* img = Panel(canvas_, "img", {0, 0}, {100, 100}, Color::White());
  auto* rt = img->rectTransform();
  auto* group = img->gameObject()->AddComponent<CanvasGroup>();
  tweens::AnchorPos(rt, {200, -100}, 0.5f)->SetEase(tween::Ease::Linear);
  tweens::SizeDelta(rt, {300, 50}, 0.5f)->SetEase(tween::Ease::Linear);
  tweens::Fade(group, 0, 0.5f)->SetEase(tween::Ease::Linear);
  tweens::ColorTo(img, Color(1, 0, 0, 1), 0.5f)->SetEase(tween::Ease::Linear);
  Frame(60);
  EXPECT_NEAR(rt->anchoredPosition().x, 200, 0.01f);
  EXPECT_NEAR(rt->anchoredPosition().y, -100, 0.01f);
  EXPECT_NEAR(rt->sizeDelta().x, 300, 0.01f);
  EXPECT_NEAR(group->alpha, 0, 1e-4f);
  EXPECT_EQ(img->color, Color(1, 0, 0, 1));
  auto t = tweens::AnchorPosY(rt, 500, 1);
  Frame(10);
  Destroy(img->gameObject());
  Frame(10);  // the tween notices its target is gone and stops
  EXPECT_FALSE(t->IsActive());
}

TEST_F(Drawing, LocalisedTextFollowsTheLanguageWithParametersFontAndDirection) {
  Localization::Reset();
  ASSERT_TRUE(Localization::LoadTable(
      "Term\tEnglish\tSpanish\tTurkish\tRussian\tPortuguese\tArabic\tPersian\n"
      "Level {[num]}\tLevel {[num]}\tNivel {[num]}\tSeviye {[num]}\tУровень {[num]}\tNível {[num]}\tالمستوى {[num]}\tمرحله {[num]}\n"
      "main_font\tNotoSans-Regular.ttf\t\t\t\t\tNotoSansArabic-Regular.ttf\tNotoSansArabic-Regular.ttf\n"));
  auto* text = Label(canvas_, "title", {0, 0}, {800, 100}, "");
  text->alignment = render::TextAlign::Left;
  auto* loc = text->gameObject()->AddComponent<LocalizedText>();
  loc->SetTerm("Level {[num]}");
  loc->SetParameter("num", "7");
  EXPECT_EQ(text->text, "Level 7");
  EXPECT_EQ(text->font, "NotoSans");
  ASSERT_TRUE(Localization::SetLanguage("Russian"));
  EXPECT_EQ(text->text, "Уровень 7");
  ASSERT_TRUE(Localization::SetLanguage("Arabic"));
  EXPECT_EQ(text->text, "المستوى 7");
  EXPECT_EQ(text->font, "NotoSansArabic");
  EXPECT_EQ(text->alignment, render::TextAlign::Right);
  Pixels p = Shot();  // draws with the Arabic font without trouble
  EXPECT_EQ(Ui::lastFrame().textRasterisations, 1u);
  // Switched off, it misses changes; switched on again, it catches up.
  text->gameObject()->SetActive(false);
  ASSERT_TRUE(Localization::SetLanguage("Spanish"));
  EXPECT_EQ(text->text, "المستوى 7");
  text->gameObject()->SetActive(true);
  EXPECT_EQ(text->text, "Nivel 7");
  EXPECT_EQ(text->alignment, render::TextAlign::Left);
  Localization::Reset();
}

TEST_F(Drawing, TheShowcaseSceneDrawsEveryElementAndIsWrittenAsAPng) {
  wf_ui_test::BuildShowcase();
  Frame(6);
  Pixels p = Shot();
  ASSERT_TRUE(render::SavePng(p, wf_ui_test::ScratchDir() / "showcase-headless.png"));
  // The header card is white, the sky behind it is blue-ish, the play button is green.
  EXPECT_EQ(Under(p, {-460, 830}), (render::Color{255, 255, 255, 255}));
  render::Color sky = Under(p, {-530, 940});
  EXPECT_GT(sky.b, sky.r);
  render::Color play = Under(p, {270 - 150, 480 + 180});
  EXPECT_GT(play.g, play.r + 60);
  EXPECT_GT(Ui::lastFrame().graphicsDrawn, 60u);
  EXPECT_EQ(backend_->ClipDepth(), 0);
}

}  // namespace
