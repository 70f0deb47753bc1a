#pragma once
// Shared bits of the drawing tests: where the fonts and scratch files are, pixel checks,
// and one showcase frame that uses every kind of drawing.
#include <algorithm>
#include <filesystem>

#include "engine/core/pixels.h"
#include "engine/render/backend.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"
#include "tests/engine_render/test_assets.h"

namespace wf_test {

inline std::filesystem::path ScratchDir() { return ScratchDirFor("render"); }

// A checker texture of four colours (2 x 2 pixels).
inline eng::Pixels FourColours() {
  eng::Pixels p = eng::Pixels::Make(2, 2);
  const eng::render::Color c[4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
  for (int i = 0; i < 4; ++i) {
    auto* d = p.At(i % 2, i / 2);
    d[0] = c[i].r;
    d[1] = c[i].g;
    d[2] = c[i].b;
    d[3] = c[i].a;
  }
  return p;
}

// One frame with panels, circles, gradients, a line, a texture and texts in four scripts.
// Draws into a 360 x 640 target.
inline void DrawShowcase(eng::render::Backend& backend, eng::render::FontLibrary& fonts,
                         eng::render::TextTexture (&texts)[6], const eng::render::Texture* picture) {
  using namespace eng::render;
  backend.BeginFrame(Color::Rgb(236, 240, 247));
  Mesh m;
  AddGradientRect(m, {0, 0, 360, 160}, Color::Rgb(64, 132, 230), Color::Rgb(120, 200, 250));
  AddRoundedRect(m, {20, 180, 320, 200}, 28, Color::White(), 1.f);
  AddRoundedRectOutline(m, {20, 180, 320, 200}, 28, 4, Color::Rgb(255, 170, 40));
  AddRoundedRect(m, {40, 400, 130, 60}, 30, Color::Rgb(255, 196, 60), Color::Rgb(240, 130, 20));
  AddCircle(m, {260, 430}, 34, Color::Rgb(90, 190, 110));
  AddRing(m, {260, 430}, 44, 5, Color{40, 40, 60, 160});
  AddRotatedQuad(m, {80, 80}, {60, 20}, 30, Color{255, 255, 255, 200});
  const Vec2 line[] = {{30, 500}, {120, 560}, {200, 510}, {330, 600}};
  AddPolyline(m, line, 10, Color::Rgb(230, 60, 90), Color::Rgb(60, 90, 230));
  backend.Draw(m);

  if (picture) {
    Mesh tex;
    tex.texture = picture;
    AddTexturedQuad(tex, {280, 20, 60, 60}, {0, 0, 1, 1}, Color::White());
    AddTexturedQuad(tex, {280, 90, 60, 30}, UvRect({1, 0, 1, 1}, 2, 2), Color{255, 255, 255, 128});
    backend.Draw(tex);
  }

  const struct {
    const char* text;
    const char* font;
    float y;
    TextAlign align;
  } rows[6] = {
      {"Wordfarer <color=#E04040>İstanbul</color>", kDefaultFont, 196, TextAlign::Left},
      {"Журнал слов", kDefaultFont, 236, TextAlign::Left},
      {"العربية", kArabicFont, 276, TextAlign::Start},
      {"فارسی", kArabicFont, 316, TextAlign::Start},
      {"\xEF\x80\x84 \xEF\x80\x85", kIconFont, 410, TextAlign::Left},  // heart, star
      {"Level 12", kDefaultFont, 20, TextAlign::Left},
  };
  for (int i = 0; i < 6; ++i) {
    TextStyle style;
    style.font = rows[i].font;
    style.size = i == 5 ? 40 : 28;
    style.bold = i == 5;
    style.color = i == 5 ? Color::White() : Color::Rgb(30, 30, 50);
    style.align = rows[i].align;
    style.richText = true;
    const Texture* t = texts[i].Update(backend, fonts, rows[i].text, style);
    if (!t) continue;
    const SizeF size = texts[i].Size();
    // Right-to-left rows sit at the right edge of the panel.
    const float x = texts[i].Rtl() ? 320 - size.width : 40;
    Mesh q;
    q.texture = t;
    AddTexturedQuad(q, {x, rows[i].y, static_cast<float>(t->Width()), static_cast<float>(t->Height())});
    backend.Draw(q);
  }
  // A clipped stripe: only the part inside the clip shows.
  backend.PushClip({40, 470, 100, 20});
  Mesh stripe;
  AddRect(stripe, {0, 470, 360, 20}, Color::Rgb(150, 80, 200));
  backend.Draw(stripe);
  backend.PopClip();
}

// One frame of a small animated screen at step `t`: a gradient sky, a picture, a text, a disc
// that moves, a clipped stripe whose colour changes, a badge that comes at step 4 and a picture
// whose pixels change at step 5. Draws into a 200 x 240 target.
struct AnimatedScreen {
  eng::render::TexturePtr picture, changing;
  eng::render::FontLibrary fonts{FontsDir()};
  eng::render::TextTexture label;

  explicit AnimatedScreen(eng::render::Backend& b) {
    picture = b.CreateTexture(FourColours(), false);
    changing = b.CreateTexture(FourColours(), true);
  }
  void Draw(eng::render::Backend& b, int t) {
    using namespace eng::render;
    if (t == 5) {
      eng::Pixels p = FourColours();
      p.At(0, 0)[1] = 200;
      b.UpdateTexture(*changing, p);
    }
    b.BeginFrame(Color::Rgb(236, 240, 247));
    Mesh m;
    AddGradientRect(m, {0, 0, 200, 80}, Color::Rgb(64, 132, 230), Color::Rgb(120, 200, 250));
    AddCircle(m, {40.f + 7.5f * static_cast<float>(std::min(t, 3)), 120}, 18, Color::Rgb(90, 190, 110));
    b.Draw(m);
    Mesh q;
    q.texture = picture.get();
    AddTexturedQuad(q, {150, 100, 30, 30});
    b.Draw(q);
    Mesh c;
    c.texture = changing.get();
    AddTexturedQuad(c, {20, 160, 40, 40});
    b.Draw(c);
    TextStyle style;
    style.size = 20;
    if (const Texture* tx = label.Update(b, fonts, "Level 7", style)) {
      Mesh l;
      l.texture = tx;
      AddTexturedQuad(l, {80, 20, static_cast<float>(tx->Width()), static_cast<float>(tx->Height())});
      b.Draw(l);
    }
    if (t >= 4) {
      Mesh badge;
      AddRoundedRect(badge, {150, 180, 40, 20}, 10, Color::Rgb(240, 80, 60), 1.f);
      b.Draw(badge);
    }
    b.PushClip({0, 210, 120, 20});
    Mesh stripe;
    AddRect(stripe, {0, 200, 200, 40}, t >= 2 ? Color::Rgb(150, 80, 200) : Color::Rgb(80, 150, 200));
    b.Draw(stripe);
    b.PopClip();
  }
};

}  // namespace wf_test
