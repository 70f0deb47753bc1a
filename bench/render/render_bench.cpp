// What text and shapes cost per frame: a cached text texture against drawing the text anew,
// measuring, tessellation, and a full headless frame of a phone-sized screen.
// Run from the build folder: WF_ASSETS=bin/assets bin/render_bench
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/backend.h"
#include "engine/render/rtl.h"
#include "engine/render/shapes.h"
#include "engine/render/text.h"

namespace {

using namespace eng::render;

std::filesystem::path Fonts() {
  const char* env = std::getenv("WF_ASSETS");
  return (env ? std::filesystem::path(env) : std::filesystem::path("bin/assets")) / "fonts";
}

TextStyle Label() {
  TextStyle s;
  s.size = 48;
  s.richText = true;
  return s;
}

constexpr const char* kLabel = "Level <color=#E04040>12</color> of İstanbul";

void BM_TextTextureUnchanged(benchmark::State& state) {
  FontLibrary fonts(Fonts());
  auto backend = MakeHeadlessBackend(64, 64);
  TextTexture t;
  for (auto _ : state) benchmark::DoNotOptimize(t.Update(*backend, fonts, kLabel, Label()));
  state.counters["rasterised"] = static_cast<double>(fonts.RasteriseCount());
}
BENCHMARK(BM_TextTextureUnchanged);

void BM_TextRasteriseEveryTime(benchmark::State& state) {
  FontLibrary fonts(Fonts());
  auto backend = MakeHeadlessBackend(64, 64);
  TextTexture t;
  int i = 0;
  for (auto _ : state) {
    TextStyle s = Label();
    s.color = Color::Rgb(0, 0, static_cast<std::uint8_t>(++i));  // a new style each frame
    benchmark::DoNotOptimize(t.Update(*backend, fonts, kLabel, s));
  }
}
BENCHMARK(BM_TextRasteriseEveryTime);

constexpr const char* kDefinition =
    "1. (noun) a journey from one place to another <color=#00000084>\"A long voyage.\"  "
    "Synonyms: trip,travel.</color>";

TextStyle Definition() {
  TextStyle s = Label();
  s.size = 36;
  s.wrapWidth = 600;
  return s;
}

// A full layout (line breaking, shaping, runs) against the remembered measure that layout
// code asks for frame after frame.
void BM_LayoutWrapped(benchmark::State& state) {
  FontLibrary fonts(Fonts());
  for (auto _ : state) benchmark::DoNotOptimize(fonts.Layout(kDefinition, Definition()));
}
BENCHMARK(BM_LayoutWrapped);

void BM_MeasureWrappedAgain(benchmark::State& state) {
  FontLibrary fonts(Fonts());
  for (auto _ : state) benchmark::DoNotOptimize(fonts.Measure(kDefinition, Definition()));
}
BENCHMARK(BM_MeasureWrappedAgain);

void BM_ShapeArabic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ShapeForDisplay("مرحبا بك في اللعبة 12"));
}
BENCHMARK(BM_ShapeArabic);

void BM_TessellatePanelSet(benchmark::State& state) {
  Mesh m;
  for (auto _ : state) {
    m.Clear();
    for (int i = 0; i < 20; ++i) {
      AddRoundedRect(m, {10.f + i, 20, 300, 120}, 40, Color::White());
      AddCircle(m, {100.f + i, 300}, 60, Color::Rgb(90, 190, 110));
    }
    benchmark::DoNotOptimize(m.vertices.data());
  }
  state.counters["vertices"] = static_cast<double>(m.vertices.size());
}
BENCHMARK(BM_TessellatePanelSet);

// One 1080 x 1920 frame: background gradient, six panels, a wheel of seven letter circles,
// a line through them and eight labels, drawn by the software target.
void BM_HeadlessFullFrame(benchmark::State& state) {
  FontLibrary fonts(Fonts());
  auto backend = MakeHeadlessBackend(1080, 1920);
  TextTexture labels[8];
  for (auto _ : state) {
    backend->BeginFrame(Color::Black());
    Mesh m;
    AddGradientRect(m, {0, 0, 1080, 1920}, Color::Rgb(64, 132, 230), Color::Rgb(120, 200, 250));
    for (int i = 0; i < 6; ++i) AddRoundedRect(m, {60, 120.f + i * 160, 960, 130}, 30, Color::White());
    for (int i = 0; i < 7; ++i) AddCircle(m, {540.f + 250 * std::cos(i * 0.9f), 1500.f + 250 * std::sin(i * 0.9f)}, 70, Color::Rgb(255, 196, 60));
    const Vec2 line[] = {{400, 1400}, {600, 1450}, {700, 1600}};
    AddPolyline(m, line, 24, Color::Rgb(230, 60, 90), Color::Rgb(60, 90, 230));
    backend->Draw(m);
    for (int i = 0; i < 8; ++i) {
      const Texture* t = labels[i].Update(*backend, fonts, kLabel, Label());
      Mesh q;
      q.texture = t;
      AddTexturedQuad(q, {100, 140.f + i * 160, static_cast<float>(t->Width()), static_cast<float>(t->Height())});
      backend->Draw(q);
    }
    backend->EndFrame();
  }
}
BENCHMARK(BM_HeadlessFullFrame)->Unit(benchmark::kMillisecond);

}  // namespace
