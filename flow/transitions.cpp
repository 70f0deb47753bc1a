/*
 * Animates overlays in and out, here as a row of slats that turn between edge-on and flat.
 * TransController clones the template for a type and calls Initialize before OnEnter, because the
 * animation runs over the slats that Initialize builds. Each animation is held in `tweener`, which
 * is killed before the next one begins, and its end is reported through the enter or exit
 * callback. LateUpdate turns the slats' angles into widths.
 */
#include "flow/transitions.h"

#include <cmath>

#include "core/audio_manager.h"
#include "core/timer.h"
#include "engine/core/log.h"

namespace wf {

namespace tw = eng::tween;
using eng::GameObject;
using eng::Vec3;

// --- TransitionBase ------------------------------------------------------------------------

void TransitionBase::OnEnterComplete() {
  if (OnEnterCallback) OnEnterCallback(this);
}

void TransitionBase::OnExitComplete() {
  if (OnExitCallback) OnExitCallback(this);
}

void TransitionBase::KillTween() {
  if (tweener) tweener->Kill();
  tweener.reset();
}

void TransitionBase::DestroySelf() { eng::Destroy(gameObject()); }

void TransitionBase::SetActive(bool active) { gameObject()->SetActive(active); }

void TransitionBase::Start() {
  gameObject()->SetLayer("Transition");
  if (auto* canvas = GetComponent<eng::ui::Canvas>()) canvas->sortingLayerName = "Transition";
}

// Stops the animation and drops the callbacks, so their owners are not called for an object that
// is going away.
void TransitionBase::OnDestroy() {
  KillTween();
  OnEnterCallback = nullptr;
  OnExitCallback = nullptr;
}

// --- BlindTransition -----------------------------------------------------------------------

int BlindTransition::SlatCount(eng::Vec2 size, float cell) {
  // Measured along the diagonal so that the row still covers the container when it is rotated: 300
  // by 400 gives 500, plus kExtraLength, divided by the slat width and rounded up. A width of zero
  // or less gives no slats instead of a division by zero.
  const float d = std::sqrt(size.x * size.x + size.y * size.y) + kExtraLength;
  return cell > 0 ? static_cast<int>(std::ceil(d / cell)) : 0;
}

void BlindTransition::Initialize() {
  TransitionBase::Initialize();
  if (!container) container = eng::ui::RectOf(gameObject());
  const eng::Vec2 size = container->size();
  const float d = std::sqrt(size.x * size.x + size.y * size.y) + kExtraLength;
  const int n = SlatCount(size, cellSize);
  cellList.clear();
  for (int i = 0; i < n; ++i) {
    GameObject* slat = eng::Instantiate(cellTemplate, container->gameObject());
    if (!slat) break;
    auto* rt = eng::ui::RectOf(slat);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta({cellSize, d});
    // Centres the row on the container: four slats of width 100 sit at -150, -50, 50 and 150.
    rt->SetAnchoredPosition({(static_cast<float>(i) + 0.5f) * cellSize - cellSize * static_cast<float>(n) / 2, 0});
    auto* image = slat->GetComponent<eng::ui::Image>();
    if (!image) image = slat->GetComponentInChildren<eng::ui::Image>(true);
    // A slat without an image is stored as null to keep its place; the loops over cellList skip
    // it.
    cellList.push_back(image);
  }
  // Tilts the whole row at once, which is why each slat is as long as the padded diagonal.
  container->transform().localEulerAngles.z = rotation;
}

void BlindTransition::OnEnter() {
  KillTween();
  SetActive(true);
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->transtionIn);
  tweener = tw::Sequence::Create();
  for (std::size_t i = 0; i < cellList.size(); ++i) {
    if (!cellList[i]) continue;
    GameObject* slat = cellList[i]->gameObject();
    slat->transform().localEulerAngles = Vec3{0, 90, 0};
    // Each slat starts kSlatStagger after the one before it, and the turns overlap if a turn lasts
    // longer than that.
    tweener->Insert(static_cast<float>(i) * kSlatStagger, tw::LocalRotate(slat, Vec3{0, 0, 0}, kSlatTurn));
  }
  // Applies the widths for the starting angles now, so the slats are not drawn at their former
  // width before the first regular update.
  LateUpdate();
  eng::Handle<BlindTransition> self(this);
  tweener->OnComplete([self] {
    if (BlindTransition* b = self.get()) b->OnEnterComplete();
  });
}

void BlindTransition::OnExit() {
  KillTween();
  if (AudioManager* audio = AudioManager::instance()) audio->PlayClip(audio->transtionOut);
  tweener = tw::Sequence::Create();
  // Counts only the slats that are animated, from the last to the first, so a missing one leaves
  // no gap in the timing. OnEnter uses the list index and does leave one.
  int k = 0;
  for (std::size_t j = cellList.size(); j-- > 0;) {
    if (!cellList[j]) continue;
    GameObject* slat = cellList[j]->gameObject();
    slat->transform().localEulerAngles = Vec3{0, 0, 0};
    tweener->Insert(static_cast<float>(k) * kSlatStagger, tw::LocalRotate(slat, Vec3{0, 90, 0}, kSlatTurn));
    ++k;
  }
  LateUpdate();
  eng::Handle<BlindTransition> self(this);
  tweener->OnComplete([self] {
    if (BlindTransition* b = self.get()) b->OnExitComplete();
  });
}

void BlindTransition::OnExitComplete() {
  // Hidden before the callback runs, so the callback already finds the object inactive and may
  // show or destroy it.
  SetActive(false);
  if (OnExitCallback) OnExitCallback(this);
}

void BlindTransition::LateUpdate() {
  constexpr float kDegToRad = 3.14159265358979f / 180.f;
  for (eng::ui::Image* image : cellList) {
    if (!image) continue;
    eng::Transform& t = image->gameObject()->transform();
    // The cosine gives the visible width of a turned slat: 1 at 0 degrees, 0.5 at 60, about 0 at
    // 90. The absolute value keeps the scale from going negative and mirroring the image past 90.
    const float w = std::fabs(std::cos(t.localEulerAngles.y * kDegToRad));
    // Edge-on slats vanish; a sliver of a pixel would show as a line.
    t.localScale.x = w < 0.002f ? 0.f : w;
  }
}

// --- TransController -----------------------------------------------------------------------

void TransController::Awake() { Timer::SetDefaultHost(this); }

void TransController::OnDestroy() {
  // Another object may have become the default host since Awake; only this one's own entry is
  // withdrawn.
  if (Timer::DefaultHost() == this) Timer::SetDefaultHost(nullptr);
}

// The first entry of the type decides. The result is null when there is no such entry, when
// cloning fails or when the template has no transition component, so callers have to check it.
// OnEnter has already run on return, and callbacks can be set on the result then.
TransitionBase* TransController::OnTransition(TransitionType type) {
  for (const Pair& p : transitions) {
    if (p.type != type) continue;
    GameObject* go = eng::Instantiate(p.transition, nullptr);
    if (!go) return nullptr;
    auto* t = go->GetComponent<TransitionBase>();
    if (!t) {
      eng::log::Error("a transition template without a transition component");
      eng::Destroy(go);
      return nullptr;
    }
    t->Initialize();
    t->OnEnter();
    return t;
  }
  return nullptr;
}

}  // namespace wf
