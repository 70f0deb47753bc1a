// The UI draw pass in the software renderer at 540 x 960: 300 images (panels, rounded panels,
// circles) and 100 texts that do not change between frames, so no text is rasterised again.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"

namespace {

using namespace eng;
using namespace eng::ui;

std::filesystem::path FontsDir() {
  const char* env = std::getenv("WF_ASSETS");
  return (env ? std::filesystem::path(env) : std::filesystem::path("bin/assets")) / "fonts";
}

// A backend that takes the triangles and draws nothing: what the UI's own walk and mesh
// building cost, without the rasteriser.
class NullBackend final : public render::Backend {
 public:
  class Tex final : public render::Texture {
   public:
    Tex(int w, int h) : w_(w), h_(h) {}
    int Width() const override { return w_; }
    int Height() const override { return h_; }

   private:
    int w_, h_;
  };
  bool Headless() const override { return true; }
  std::string Name() const override { return "null"; }
  render::SizeI OutputSize() const override { return {540, 960}; }
  void SetOutputSize(int, int) override {}
  void BeginFrame(render::Color) override {}
  void EndFrame() override {}
  render::TexturePtr CreateTexture(const Pixels& p, bool) override {
    return std::make_shared<Tex>(p.width, p.height);
  }
  bool UpdateTexture(render::Texture&, const Pixels&) override { return true; }
  void DrawGeometry(const render::Texture*, std::span<const render::Vertex> v,
                    std::span<const int>) override {
    vertices += v.size();
  }
  Pixels ReadFrame() override { return {}; }
  void PollEvents() override {}
  void StartTextInput() override {}
  void StopTextInput() override {}
  bool TextInputActive() const override { return false; }
  std::uint64_t vertices = 0;

 protected:
  void ApplyClip(const render::RectI*) override {}
};

struct Scene {
  std::unique_ptr<render::Backend> backend;
  std::unique_ptr<render::FontLibrary> fonts;
  std::vector<Text*> texts;

  // side: the images' size in canvas units (64 x 88 fills most of the screen at 540 x 960).
  // ownQuads false: the off-screen backend hands every triangle to SDL's rasteriser.
  explicit Scene(float width = 64, float height = 88, bool null = false, bool ownQuads = true) {
    Engine::Reset();
    Screen::Reset();
    if (null)
      backend = std::make_unique<NullBackend>();
    else
      backend = render::MakeHeadlessBackend(540, 960, {.ownQuads = ownQuads});
    fonts = std::make_unique<render::FontLibrary>(FontsDir());
    UiOptions options;
    options.drawFrames = false;
    Ui::Attach(backend.get(), fonts.get(), options);
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // 300 images on a 15 x 20 grid of 72 x 96 cells; 100 texts on every third cell.
    for (int i = 0; i < 300; ++i) {
      int col = i % 15, row = i / 15;
      GameObject* go = GameObject::Create("img" + std::to_string(i), canvas);
      auto* rt = RectOf(go);
      rt->SetSizeDelta({width, height});
      rt->SetAnchoredPosition({-504.f + col * 72, 912.f - row * 96});
      auto* img = go->AddComponent<Image>();
      img->color = Color(0.3f + 0.02f * col, 0.5f, 0.9f - 0.03f * row, 1);
      if (i % 3 == 1) {
        img->shape = ImageShape::RoundedRect;
        img->cornerRadius = 16;
      } else if (i % 3 == 2) {
        img->shape = ImageShape::Circle;
      }
      if (i % 3 == 0) {
        GameObject* t = GameObject::Create("txt" + std::to_string(i), go);
        RectOf(t)->SetSizeDelta({width, height});
        auto* text = t->AddComponent<Text>();
        text->text = std::to_string(i);
        text->fontSize = 30;
        texts.push_back(text);
      }
    }
    Frame();  // first frame rasterises every text once
  }
  ~Scene() {
    Ui::Detach();
    Engine::Reset();
  }
  FrameStats Frame() {
    backend->BeginFrame(render::Color::White());
    FrameStats s = Ui::DrawCanvases();
    backend->EndFrame();
    return s;
  }
};

// Arg 1: the backend draws quads itself (as always); 0: every triangle through SDL, side by
// side for the ratio.
void BM_DrawPass300Images100Texts(benchmark::State& state) {
  Scene scene(64, 88, false, state.range(0) != 0);
  std::uint64_t rasterised = 0, calls = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.backend->BeginFrame(render::Color::White());
    state.ResumeTiming();
    FrameStats s = Ui::DrawCanvases();
    state.PauseTiming();
    scene.backend->EndFrame();
    state.ResumeTiming();
    rasterised += s.textRasterisations;
    calls = s.drawCalls;
  }
  state.counters["texts_rasterised"] = static_cast<double>(rasterised);
  state.counters["draw_calls"] = static_cast<double>(calls);
  state.counters["triangles"] = static_cast<double>(Ui::lastFrame().triangles);
}
BENCHMARK(BM_DrawPass300Images100Texts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// One kind of element at a time, to see what each costs (0: rects, 1: rounded, 2: circles,
// 3: texts only).
void BM_Kind(benchmark::State& state) {
  Scene scene;
  int kind = static_cast<int>(state.range(0));
  for (GameObject* root : SceneManager::AllRoots())
    for (auto* img : root->GetComponentsInChildren<Image>()) {
      if (kind == 3) img->SetEnabled(false);
      else if (kind == 0) img->shape = ImageShape::Rect;
      else if (kind == 1) { img->shape = ImageShape::RoundedRect; img->cornerRadius = 16; }
      else img->shape = ImageShape::Circle;
    }
  if (kind != 3) for (auto* t : scene.texts) t->SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    scene.backend->BeginFrame(render::Color::White());
    state.ResumeTiming();
    Ui::DrawCanvases();
    state.PauseTiming();
    scene.backend->EndFrame();
    state.ResumeTiming();
  }
  state.counters["triangles"] = static_cast<double>(Ui::lastFrame().triangles);
}
BENCHMARK(BM_Kind)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// The same frame with icon-sized images (40 x 40 units, 20 x 20 pixels): the cost follows the
// pixels blended and the triangles drawn.
void BM_DrawPassIconSized(benchmark::State& state) {
  Scene scene(40, 40);
  std::uint64_t rasterised = 0;
  for (auto _ : state) {
    state.PauseTiming();
    scene.backend->BeginFrame(render::Color::White());
    state.ResumeTiming();
    rasterised += Ui::DrawCanvases().textRasterisations;
    state.PauseTiming();
    scene.backend->EndFrame();
    state.ResumeTiming();
  }
  state.counters["texts_rasterised"] = static_cast<double>(rasterised);
  state.counters["triangles"] = static_cast<double>(Ui::lastFrame().triangles);
}
BENCHMARK(BM_DrawPassIconSized)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The UI's own share of the first benchmark: the same scene into a backend that draws nothing.
void BM_DrawPassWithoutRasteriser(benchmark::State& state) {
  Scene scene(64, 88, true);
  for (auto _ : state) benchmark::DoNotOptimize(Ui::DrawCanvases());
  state.counters["triangles"] = static_cast<double>(Ui::lastFrame().triangles);
}
BENCHMARK(BM_DrawPassWithoutRasteriser)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole frame for comparison: clear, draw pass, end.
void BM_FullFrame300Images100Texts(benchmark::State& state) {
  Scene scene(64, 88, false, state.range(0) != 0);
  std::uint64_t rasterised = 0;
  for (auto _ : state) rasterised += scene.Frame().textRasterisations;
  state.counters["texts_rasterised"] = static_cast<double>(rasterised);
}
BENCHMARK(BM_FullFrame300Images100Texts)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
