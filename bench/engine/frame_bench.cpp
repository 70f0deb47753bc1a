// One headless frame of a scene: 2,000 objects in a tree (a component on each) and 500 running
// tweens. Goal: median under 0.25 ms per frame.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace {

// A light per-frame component, like a spinner or a counter on screen.
class Spinner : public eng::Component {
 public:
  float speed = 0;
  void Update() override { transform().localEulerAngles.z += speed * eng::Time::deltaTime(); }
};

void BuildScene(int objects, int tweens) {
  eng::Engine::Reset();
  std::vector<eng::GameObject*> all;
  all.reserve(objects);
  const int roots = 50;
  for (int i = 0; i < objects; ++i) {
    eng::GameObject* parent = i < roots ? nullptr : all[(i - roots) / 4];  // a wide tree
    std::string name = std::to_string(i);
    name.insert(name.begin(), 'o');
    eng::GameObject* go = eng::GameObject::Create(std::move(name), parent);
    go->transform().localPosition = {static_cast<float>(i % 40), static_cast<float>(i / 40), 0};
    go->AddComponent<Spinner>()->speed = static_cast<float>(i % 7);
    all.push_back(go);
  }
  for (int i = 0; i < tweens; ++i) {
    eng::GameObject* go = all[(i * 4) % objects];
    switch (i % 3) {
      case 0:
        eng::tween::LocalMove(go, {100, 50, 0}, 1.5f)->SetEase(eng::tween::Ease::InOutQuad).SetLoops(-1, eng::tween::LoopType::Yoyo);
        break;
      case 1:
        eng::tween::Scale(go, 1.2f, 0.8f)->SetEase(eng::tween::Ease::OutBack).SetLoops(-1, eng::tween::LoopType::Yoyo);
        break;
      default: {
        auto seq = eng::tween::Sequence::Create();
        seq->Append(eng::tween::LocalMoveY(go, 30, 0.5f))
            .Append(eng::tween::LocalMoveY(go, 0, 0.5f))
            .InsertCallback(0.25f, [] {})
            .SetLoops(-1);
        break;
      }
    }
  }
  eng::Engine::RunFrames(2, 1 / 60.f);  // Starts done, tweens running
}

void BM_Frame(benchmark::State& state) {
  BuildScene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) eng::Engine::Step(1 / 60.f);
  state.counters["tweens"] = eng::tween::Manager::ActiveCount();
  eng::Engine::Reset();
}

}  // namespace

BENCHMARK(BM_Frame)->Args({2000, 500})->Args({2000, 0})->Unit(benchmark::kMicrosecond);
