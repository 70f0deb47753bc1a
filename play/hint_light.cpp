/*
 * Counts idle time in Update and plays a single tween sequence on the hint button when the wait
 * runs out. Start records the button's resting position and angles, and StopLight puts them back,
 * so a glow that is cut short does not leave the button displaced. PlayLight goes through
 * StopLight first, which means two sequences never pull at the button together.
 */
#include "play/hint_light.h"

#include "content/catalogue.h"
#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"
#include "play/layout_words.h"

namespace wf {

namespace tw = eng::tween;
using eng::Vec3;

void HintLight::Start() {
  restPosition_ = transform().localPosition;
  restAngles_ = transform().localEulerAngles;
  haveRest_ = true;
  if (lightImage) lightImage->SetAlpha(0);
  if (LayoutWords* board = LayoutWords::instance) {
    eng::Handle<HintLight> self(this);
    board->resetHintIdle = [self] {
      if (HintLight* h = self.get()) h->ResetCurrentTime();
    };
  }
}

void HintLight::OnDestroy() {
  StopLight();
  if (LayoutWords* board = LayoutWords::instance) board->resetHintIdle = nullptr;
}

void HintLight::ResetCurrentTime() {
  addTime = 0;
  currentTime = 0;
}

void HintLight::Update() {
  if (currentTime < waitTime + addTime) {
    currentTime += eng::Time::deltaTime();
    return;
  }
  // On levels 1-5 the count stays at its limit, so without a reset the glow comes on the first
  // update above level 5.
  if (Game::currentLevelOrdinal > 5) {
    currentTime = 0;
    PlayLight();
  }
}

bool HintLight::IsGlowing() const { return tweener && tweener->IsActive(); }

void HintLight::StopLight() {
  if (tweener) tweener->Kill();
  tweener.reset();
  if (haveRest_) {
    transform().localPosition = restPosition_;
    transform().localEulerAngles = restAngles_;
  }
}

void HintLight::PlayLight() {
  addTime += kGrowth;
  StopLight();
  ++glowCount_;
  tweener = tw::Sequence::Create();
  tw::Sequence& seq = *tweener;
  if (lightImage) {
    lightImage->SetAlpha(0);
    float at = 0;
    // Five steps of 0.2 s last 1 s, the same as the rise and fall of 0.5 s each.
    for (float a : {1.f, 0.5f, 1.f, 0.5f, 0.f}) {
      seq.Insert(at, eng::ui::tweens::Fade(lightImage, a, kStep));
      at += kStep;
    }
  }
  eng::GameObject* button = gameObject();
  seq.Insert(0, tw::LocalMoveY(button, restPosition_.y + kRise, kRiseTime));
  seq.Insert(kRiseTime, tw::LocalMoveY(button, restPosition_.y, kRiseTime));
  float at = 0;
  for (float z : {15.f, -12.f, 9.f, -6.f, 0.f}) {
    seq.Insert(at, tw::LocalRotate(button, Vec3{restAngles_.x, restAngles_.y, z}, kStep));
    at += kStep;
  }
  seq.SetLink(eng::ObjectHandle(button));
}

}  // namespace wf
