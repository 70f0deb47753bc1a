#include "play/move_anims.h"

#include <cmath>

#include "engine/core/time.h"

namespace wf {

float MoveAnims::Offset(float t, int cycle, float time, float size) {
  if (time <= 0) return 0;
  return std::sin(t / time * eng::kPi * static_cast<float>(cycle) * 2.f) * size;
}

namespace {

eng::Routine Shake(eng::Handle<eng::GameObject> target, int cycle, float time, float size, bool vertical) {
  eng::GameObject* go = target.get();
  if (!go) co_return;
  const eng::Vec3 rest = go->transform().localPosition;
  float t = 0;
  while (t < time) {
    go = target.get();
    if (!go || go->IsDestroying()) co_return;
    float offset = MoveAnims::Offset(t, cycle, time, size);
    eng::Vec3 p = rest;
    (vertical ? p.y : p.x) += offset;
    go->transform().localPosition = p;
    co_await eng::NextFrame{};
    t += eng::Time::deltaTime();
  }
  go = target.get();
  if (go && !go->IsDestroying()) go->transform().localPosition = rest;
}

}  // namespace

eng::Routine MoveAnims::tilting(eng::Handle<eng::GameObject> target, int cycle, float time, float size) {
  return Shake(std::move(target), cycle, time, size, false);
}

eng::Routine MoveAnims::VerticalTilting(eng::Handle<eng::GameObject> target, int cycle, float time, float size) {
  return Shake(std::move(target), cycle, time, size, true);
}

}  // namespace wf
