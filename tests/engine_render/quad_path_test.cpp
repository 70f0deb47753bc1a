// The off-screen backend draws axis-aligned quads with its own loops; SDL's rasteriser draws
// everything else. Both must give the same picture: each case is drawn by a backend with its
// own quads and by one that sends every triangle to SDL, over a busy background, and the two
// frames compared pixel by pixel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>

#include "tests/engine_render/helpers.h"

namespace {

using namespace eng::render;
using wf_test::ChannelDistance;
using wf_test::PixelAt;

constexpr int kW = 160, kH = 120;

// A 48 x 40 picture with every kind of alpha: clear, opaque and in between, in bands.
eng::Pixels Pattern() {
  eng::Pixels p = eng::Pixels::Make(48, 40);
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      auto* d = p.At(x, y);
      d[0] = static_cast<std::uint8_t>(x * 5 + y * 3);
      d[1] = static_cast<std::uint8_t>(255 - x * 4);
      d[2] = static_cast<std::uint8_t>(y * 6 + 17);
      const int band = (x / 6 + y / 5) % 4;
      d[3] = band == 0 ? 0 : band == 1 ? 255 : static_cast<std::uint8_t>((x * 37 + y * 11) % 256);
    }
  return p;
}

struct Scene {
  Backend& backend;
  const Texture* pattern;
  void Quads(const Texture* tex, std::initializer_list<std::function<void(Mesh&)>> adds) {
    Mesh m;
    m.texture = tex;
    for (const auto& add : adds) add(m);
    backend.Draw(m);
  }
};

struct Case {
  const char* name;
  std::function<void(Scene&)> draw;
};

const Case kCases[] = {
    {"opaque rectangles",
     [](Scene& s) {
       s.Quads(nullptr, {[](Mesh& m) { AddRect(m, {10, 10, 50, 30}, Color::Rgb(200, 40, 90)); },
                         [](Mesh& m) { AddRect(m, {30, 20, 70, 60}, Color::Rgb(20, 240, 90)); }});
     }},
    {"partly transparent rectangles",
     [](Scene& s) {
       s.Quads(nullptr, {[](Mesh& m) { AddRect(m, {5, 5, 120, 80}, Color{250, 120, 10, 100}); },
                         [](Mesh& m) { AddRect(m, {40, 30, 100, 70}, Color{10, 60, 250, 1}); },
                         [](Mesh& m) { AddRect(m, {60, 50, 30, 30}, Color{90, 90, 90, 254}); },
                         [](Mesh& m) { AddRect(m, {0, 0, 160, 120}, Color{255, 255, 255, 0}); }});
     }},
    {"gradients along either axis",
     [](Scene& s) {
       s.Quads(nullptr, {[](Mesh& m) {
                           AddRect(m, {8, 8, 70, 90}, Color{255, 0, 0, 255}, Color{255, 0, 0, 255},
                                   Color{0, 30, 255, 60}, Color{0, 30, 255, 60});
                         },
                         [](Mesh& m) {
                           AddRect(m, {50, 20, 101, 37}, Color{10, 200, 30, 40},
                                   Color{250, 250, 0, 255}, Color{250, 250, 0, 255},
                                   Color{10, 200, 30, 40});
                         },
                         [](Mesh& m) {
                           AddRect(m, {20, 70, 130, 3}, Color::Rgb(0, 0, 0),
                                   Color::Rgb(255, 255, 255), Color::Rgb(255, 255, 255),
                                   Color::Rgb(0, 0, 0));
                         }});
     }},
    {"four corner colours (drawn by SDL)",
     [](Scene& s) {
       s.Quads(nullptr, {[](Mesh& m) {
                 AddRect(m, {8, 8, 90, 90}, Color::Rgb(255, 0, 0), Color::Rgb(0, 255, 0),
                         Color::Rgb(0, 0, 255), Color{255, 255, 0, 90});
               }});
     }},
    {"textures at one texel per pixel",
     [](Scene& s) {
       const Texture* t = s.pattern;
       s.Quads(t, {[](Mesh& m) { AddTexturedQuad(m, {4, 6, 48, 40}); },
                   [](Mesh& m) { AddTexturedQuad(m, {30, 30, 48, 40}); },
                   [](Mesh& m) {  // a crop of 20 x 16 texels from (12, 8)
                     AddTexturedQuad(m, {100, 70, 20, 16}, UvRect({12, 8, 20, 16}, 48, 40));
                   }});
     }},
    {"tinted textures",
     [](Scene& s) {
       s.Quads(s.pattern,
               {[](Mesh& m) { AddTexturedQuad(m, {4, 6, 48, 40}, {0, 0, 1, 1}, Color::Rgb(255, 128, 20)); },
                [](Mesh& m) { AddTexturedQuad(m, {40, 20, 48, 40}, {0, 0, 1, 1}, Color{255, 255, 255, 130}); },
                [](Mesh& m) { AddTexturedQuad(m, {70, 50, 48, 40}, {0, 0, 1, 1}, Color{30, 200, 90, 200}); },
                [](Mesh& m) { AddTexturedQuad(m, {90, 10, 48, 40}, {0, 0, 1, 1}, Color{30, 200, 90, 0}); }});
     }},
    {"scaled, flipped and gradient-tinted textures (drawn by SDL)",
     [](Scene& s) {
       s.Quads(s.pattern, {[](Mesh& m) { AddTexturedQuad(m, {4, 6, 96, 80}); },
                           [](Mesh& m) { AddTexturedQuad(m, {60, 60, 48, 40}, {1, 0, -1, 1}); },
                           [](Mesh& m) {
                             const std::size_t first = m.vertices.size();
                             AddTexturedQuad(m, {100, 10, 48, 40});
                             m.vertices[first + 2].color = Color{0, 0, 255, 128};
                             m.vertices[first + 3].color = Color{0, 0, 255, 128};
                           }});
     }},
    {"clipped",
     [](Scene& s) {
       s.backend.PushClip({20, 15, 90, 60});
       s.Quads(nullptr, {[](Mesh& m) { AddRect(m, {0, 0, 160, 120}, Color{200, 100, 50, 180}); }});
       s.Quads(s.pattern, {[](Mesh& m) { AddTexturedQuad(m, {90, 50, 48, 40}, {0, 0, 1, 1}, Color{255, 255, 255, 220}); }});
       s.backend.PushClip({0, 0, 40, 40});
       s.Quads(nullptr, {[](Mesh& m) {
                 AddRect(m, {10, 10, 60, 60}, Color{0, 0, 0, 255}, Color{0, 0, 0, 255},
                         Color{255, 255, 255, 100}, Color{255, 255, 255, 100});
               }});
       s.backend.PopClip();
       s.backend.PopClip();
     }},
    {"partly off the target",
     [](Scene& s) {
       s.Quads(nullptr, {[](Mesh& m) { AddRect(m, {-30, -20, 80, 60}, Color{30, 160, 220, 200}); },
                         [](Mesh& m) { AddRect(m, {130, 100, 80, 60}, Color::Rgb(250, 200, 0)); },
                         [](Mesh& m) { AddRect(m, {-500, 40, 2000, 10}, Color::Rgb(0, 0, 0)); }});
       s.Quads(s.pattern, {[](Mesh& m) { AddTexturedQuad(m, {-20, 90, 48, 40}, {0, 0, 1, 1}, Color{200, 255, 255, 255}); },
                           [](Mesh& m) { AddTexturedQuad(m, {140, -10, 48, 40}); }});
     }},
    {"corners between pixels, other windings and shared meshes",
     [](Scene& s) {
       Mesh m;
       AddRect(m, {10.4f, 9.6f, 40.3f, 20.2f}, Color{90, 20, 200, 220});
       AddCircle(m, {80, 60}, 25, Color{250, 250, 250, 160});  // triangles for SDL in between
       AddRect(m, {60, 40, 50, 50}, Color{255, 0, 60, 120});
       // The other diagonal, wound the other way.
       const int b = static_cast<int>(m.vertices.size());
       for (Vec2 p : {Vec2{100, 10}, Vec2{150, 10}, Vec2{150, 40}, Vec2{100, 40}})
         m.vertices.push_back({p, Color{0, 120, 30, 170}, {}});
       for (int i : {b + 1, b + 0, b + 3, b + 1, b + 3, b + 2}) m.indices.push_back(i);
       // Corners repeated instead of shared, and the diagonal from the bottom right.
       const int c = static_cast<int>(m.vertices.size());
       for (Vec2 p : {Vec2{5, 50}, Vec2{45, 50}, Vec2{45, 90}, Vec2{5, 50}, Vec2{45, 90},
                      Vec2{5, 90}})
         m.vertices.push_back({p, Color{200, 200, 0, 140}, {}});
       for (int i = 0; i < 6; ++i) m.indices.push_back(c + i);
       const int e = static_cast<int>(m.vertices.size());
       for (Vec2 p : {Vec2{20, 60}, Vec2{60, 60}, Vec2{60, 110}, Vec2{20, 110}})
         m.vertices.push_back({p, Color{255, 255, 255, 90}, {}});
       for (int i : {e + 2, e + 0, e + 1, e + 2, e + 3, e + 0}) m.indices.push_back(i);
       // Thinner than a pixel once on whole pixels: nothing of it is drawn by either.
       AddRect(m, {20, 100, 30, 0.3f}, Color::Rgb(0, 0, 0));
       s.backend.Draw(m);
     }},
};

eng::Pixels Render(bool ownQuads, const Case& c) {
  auto backend = MakeHeadlessBackend(kW, kH, {.ownQuads = ownQuads});
  if (!backend) return {};
  auto pattern = backend->CreateTexture(Pattern(), false);
  backend->BeginFrame(Color{40, 90, 160, 255});
  // A background with every level of each channel, drawn by SDL in both (a rotated quad).
  Mesh bg;
  bg.texture = pattern.get();
  AddRotatedQuad(bg, {80, 60}, {200, 200}, 0.5f, Color::White());
  backend->Draw(bg);
  Scene s{*backend, pattern.get()};
  c.draw(s);
  return backend->ReadFrame();
}

// The largest channel difference between two frames of the same size, and how many pixels
// differ at all.
std::pair<int, int> Compare(const eng::Pixels& a, const eng::Pixels& b) {
  int worst = 0, differing = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      const int d = ChannelDistance(PixelAt(a, x, y), PixelAt(b, x, y));
      worst = std::max(worst, d);
      differing += d > 0;
    }
  return {worst, differing};
}

// The arithmetic is SDL's own, so with this SDL the frames agree exactly; one step of rounding
// is allowed for another build of it. Two steps already show a wrong rule (keeping the
// target's alpha under opaque texels, say).
constexpr int kTolerance = 1;

TEST(HeadlessQuads, OwnLoopsDrawWhatSdlDraws) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const eng::Pixels own = Render(true, c), sdl = Render(false, c);
    ASSERT_EQ(own.width, kW);
    ASSERT_EQ(sdl.width, kW);
    const auto [worst, differing] = Compare(own, sdl);
    std::printf("%-60s worst %d, pixels differing %d\n", c.name, worst, differing);
    EXPECT_LE(worst, kTolerance);
  }
}

// A whole frame of panels, gradients, lines, pictures and texts in four scripts.
TEST(HeadlessQuads, ShowcaseFrameIsTheSameEitherWay) {
  FontLibrary fonts(wf_test::FontsDir());
  eng::Pixels frames[2];
  for (int own = 0; own < 2; ++own) {
    auto backend = MakeHeadlessBackend(360, 640, {.ownQuads = own == 1});
    ASSERT_NE(backend, nullptr);
    TextTexture texts[6];
    auto picture = backend->CreateTexture(wf_test::FourColours(), false);
    wf_test::DrawShowcase(*backend, fonts, texts, picture.get());
    frames[own] = backend->ReadFrame();
    backend->EndFrame();
    ASSERT_EQ(frames[own].width, 360);
  }
  const auto [worst, differing] = Compare(frames[0], frames[1]);
  std::printf("showcase: worst %d, pixels differing %d\n", worst, differing);
  EXPECT_LE(worst, kTolerance);
}

}  // namespace

namespace {

// Large untextured triangles (a turned gradient panel, the slats of a transition) are drawn by
// the backend's own row loop. Inside they agree with SDL within rounding; only pixels on the
// edges may fall to the other side (SDL keeps vertex positions to fixed point), so the pixels
// that differ by more than rounding stay within about one edge's length.
TEST(HeadlessQuads, LargeTurnedTrianglesLookAsSdlDrawsThem) {
  struct Turned {
    const char* name;
    Color a, b, c, d;
  };
  const Turned cases[] = {
      {"opaque gradient", Color::Rgb(250, 30, 30), Color::Rgb(30, 30, 250), Color::Rgb(30, 250, 30),
       Color::Rgb(250, 250, 30)},
      {"translucent gradient", Color{250, 30, 30, 90}, Color{30, 30, 250, 200}, Color{30, 250, 30, 140},
       Color{250, 250, 30, 30}},
  };
  for (const Turned& t : cases) {
    SCOPED_TRACE(t.name);
    eng::Pixels frames[2];
    for (int own = 0; own < 2; ++own) {
      auto backend = MakeHeadlessBackend(kW * 2, kH * 2, {.ownQuads = own == 1});
      ASSERT_NE(backend, nullptr);
      backend->BeginFrame(Color{40, 90, 160, 255});
      Mesh m;
      // A 260 x 180 quad turned by about 17 degrees about the middle of the target.
      const float c = std::cos(0.3f), s = std::sin(0.3f);
      auto at = [&](float x, float y) { return Vec2{160 + c * x - s * y, 120 + s * x + c * y}; };
      m.vertices = {{at(-130, -90), t.a, {}}, {at(130, -90), t.b, {}}, {at(130, 90), t.c, {}}, {at(-130, 90), t.d, {}}};
      m.indices = {0, 1, 2, 0, 2, 3};
      backend->Draw(m);
      frames[own] = backend->ReadFrame();
      backend->EndFrame();
    }
    int off = 0;
    for (int y = 0; y < frames[0].height; ++y)
      for (int x = 0; x < frames[0].width; ++x)
        off += ChannelDistance(PixelAt(frames[0], x, y), PixelAt(frames[1], x, y)) > 2;
    std::printf("%-60s pixels off by more than 2: %d\n", t.name, off);
    EXPECT_LE(off, 2 * (260 + 180)) << "more than the edges differ";
  }
}

}  // namespace
