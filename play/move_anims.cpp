#include "play/move_anims.h"

#include <cmath>
#include <vector>

#include "engine/core/time.h"

namespace wf {

float MoveAnims::Offset(float t, int cycle, float time, float size) {
  if (time <= 0) return 0;
  return std::sin(t / time * eng::kPi * static_cast<float>(cycle) * 2.f) * size;
}

namespace {

// The resting place of every target that is being shaken. A shake that starts while another
// one still swings its target takes the resting place from it: taking the swung position
// instead would leave the target off its place for good.
struct Resting {
  eng::Handle<eng::GameObject> target;
  eng::Vec3 rest;
  int shakes = 0;
};
std::vector<Resting>& RestingPlaces() {
  static std::vector<Resting> places;
  return places;
}

// One shake's hold on its target's resting place, let go when the shake ends or is stopped.
class RestHold {
 public:
  explicit RestHold(eng::GameObject* go) : go_(go) {
    auto& places = RestingPlaces();
    std::erase_if(places, [](const Resting& r) { return !r.target; });
    for (Resting& r : places)
      if (r.target.get() == go) {
        ++r.shakes;
        rest_ = r.rest;
        return;
      }
    rest_ = go->transform().localPosition;
    places.push_back(Resting{eng::Handle<eng::GameObject>(go), rest_, 1});
  }
  ~RestHold() {
    auto& places = RestingPlaces();
    std::erase_if(places, [](const Resting& r) { return !r.target; });
    for (auto it = places.begin(); it != places.end(); ++it)
      if (it->target.get() == go_) {
        if (--it->shakes <= 0) places.erase(it);
        return;
      }
  }
  RestHold(const RestHold&) = delete;
  RestHold& operator=(const RestHold&) = delete;
  eng::Vec3 rest() const { return rest_; }

 private:
  eng::GameObject* go_;
  eng::Vec3 rest_;
};

eng::Routine Shake(eng::Handle<eng::GameObject> target, int cycle, float time, float size, bool vertical) {
  eng::GameObject* go = target.get();
  if (!go) co_return;
  const RestHold hold(go);
  const eng::Vec3 rest = hold.rest();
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
