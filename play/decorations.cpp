/*
 * Drives three independent decorations. LightBreathing builds a looping fade once and afterwards
 * just plays or pauses it as the component is enabled and disabled. Floating recomputes its
 * position from a stored origin at each fixed step while running. ProgressDotGroup rebuilds a
 * centred row of dots and moves the highlight between them; InitDotCount has to come before
 * SetIndex, which works on the dots it made.
 */
#include "play/decorations.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"

namespace wf {

namespace tw = eng::tween;

void LightBreathing::Awake() {
  if (!image) image = GetComponent<eng::ui::Image>();
  seq = tw::Sequence::Create();
  if (image) {
    seq->Append(eng::ui::tweens::Fade(image, 0.1f, 0.8f));
    seq->Append(eng::ui::tweens::Fade(image, 1.f, 0.8f));
  } else {
    // Without an image the loop still needs a length; 1.6 s equals the two 0.8 s fades.
    seq->AppendInterval(1.6f);
  }
  seq->SetLoops(-1);
  seq->SetLink(eng::ObjectHandle(this));
  seq->Pause();
}

void LightBreathing::OnEnable() {
  // A delayed start left from an earlier enable is dropped, so at most one is pending.
  if (pendingStart_) pendingStart_->Kill();
  eng::Handle<LightBreathing> self(this);
  pendingStart_ = tw::DelayedCall(delayTime, [self] {
    if (LightBreathing* me = self.get(); me && me->seq) me->seq->Play();
  });
  pendingStart_->SetLink(eng::ObjectHandle(this));
}

void LightBreathing::OnDisable() {
  if (pendingStart_) pendingStart_->Kill();
  pendingStart_.reset();
  // Pausing keeps the place in the loop, so the next enable resumes from there after its delay.
  if (seq) seq->Pause();
}

void LightBreathing::OnDestroy() {
  if (pendingStart_) pendingStart_->Kill();
  if (seq) seq->Kill();
}

void Floating::Start() {
  originPosition = transform().position();
  haveOrigin_ = true;
}

void Floating::Run() {
  // Run may come before Start, so it records the origin itself if none is known yet.
  if (!haveOrigin_) {
    originPosition = transform().position();
    haveOrigin_ = true;
  }
  isRunning = true;
  time = startTime;
}

void Floating::Stop() { isRunning = false; }

void Floating::FixedUpdate() {
  if (!isRunning) return;
  time += eng::Time::fixedDeltaTime();
  const float offset = animationCurve ? scale * animationCurve(time) : 0.f;
  // The offset is added to the fixed origin, not to the current position, so steps cannot
  // accumulate drift. With scale 10 and a curve value of 0.5 the object sits 5 above its origin.
  transform().SetPosition(originPosition + eng::Vec3{0, offset, 0});
}

void ProgressDotGroup::Look(eng::ui::Image* img, bool current) {
  if (!img) return;
  const eng::ui::SpritePtr& sprite = current ? currentDot : normalDot;
  // A missing sprite leaves the picture the dot already has; the colour alone then marks the
  // current one.
  if (sprite) img->sprite = sprite;
  img->color = current ? currentColor : normalColor;
}

void ProgressDotGroup::InitDotCount(int n) {
  for (eng::ui::Image* d : dots)
    if (d) eng::Destroy(d->gameObject());
  dots.clear();
  currentIndex = -1;
  n = std::clamp(n, 0, 12);
  if (!dot) return;
  // Centred on this object: a whole number of spaces left of the middle, half a space more
  // for an even count.
  float a = -static_cast<float>(n / 2) * space;
  // With space 48, three dots start at -48 and give -48, 0, 48; four start at -96 + 24 = -72 and
  // give -72, -24, 24, 72.
  if (n % 2 == 0) a += space / 2;
  for (int i = 0; i < n; ++i) {
    eng::GameObject* go = eng::Instantiate(dot, gameObject());
    if (!go) continue;
    go->SetActive(true);
    auto* img = go->GetComponent<eng::ui::Image>();
    if (!img) img = go->AddComponent<eng::ui::Image>();
    eng::ui::RectOf(go)->SetAnchoredPosition({a + space * static_cast<float>(i), 0});
    Look(img, false);
    dots.push_back(img);
  }
}

void ProgressDotGroup::SetIndex(int i) {
  // The old dot is unmarked before the range check, so an index beyond the row, such as a 13th
  // page, leaves no dot lit.
  if (currentIndex >= 0 && currentIndex < static_cast<int>(dots.size())) Look(dots[static_cast<std::size_t>(currentIndex)], false);
  if (i < 0 || i >= static_cast<int>(dots.size())) return;
  Look(dots[static_cast<std::size_t>(i)], true);
  currentIndex = i;
}

}  // namespace wf
