/*
 * Animates interface elements in two ways: pops, slides and bounces are built once as tween
 * sequences and handed to the tween engine, while scaling, spinning and opacity advance a little
 * in each Update by the frame's delta time. Start and Awake set the state these depend on, such as
 * the resting x that the slides return to. The rest adjusts layout: mirroring and text shaping
 * happen once at Start, whereas the safe area and the followed size are compared again on later
 * updates and written only when they differ.
 */
#include "core/ui_effects.h"

#include <cmath>
#include <string>

#include "content/languages.h"
#include "core/ads_status.h"
#include "core/timer.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/rtl.h"
#include "engine/tween/ease.h"
#include "engine/ui/ui_tweens.h"

namespace wf {

namespace tw = eng::tween;
namespace uit = eng::ui::tweens;
using eng::Vec3;

// --- PopAnim -------------------------------------------------------------------------------

void PopAnim::Awake() { transform().localScale = Vec3{0, 0, 0}; }

void PopAnim::Start() {
  transform().localScale = Vec3{startScale, startScale, startScale};
  auto seq = tw::Sequence::Create();
  // The object holds startScale during this wait, so a non-zero startScale is visible before the
  // pop begins.
  seq->AppendInterval(delayTime);
  seq->Append(tw::Scale(gameObject(), Vec3{1.1f * scaleValue, 1.1f * scaleValue, 1.1f * scaleValue}, duration));
  seq->Append(tw::Scale(gameObject(), Vec3{scaleValue, scaleValue, 1}, 1.5f * duration));
  seq->SetLink(eng::ObjectHandle(gameObject()));
}

// --- BounceLeftAnim / BounceRightAnim ------------------------------------------------------

eng::ui::RectTransform* BounceLeftAnim::rect() const { return eng::ui::RectOf(gameObject()); }

// Slides are measured from this captured x, so the element must already be in its resting place; a
// later move is undone by the next Show.
void BounceLeftAnim::Awake() { originX = rect()->anchoredPosition().x; }

tw::SequencePtr BounceLeftAnim::ShowFrom(float sign) {
  auto* rt = rect();
  auto seq = tw::Sequence::Create();
  seq->Append(uit::AnchorPosX(rt, originX + sign * distance, 0.5f * delayTime)->SetEase(tw::Ease::OutQuart));
  seq->Append(uit::AnchorPosX(rt, originX - sign * distance / 3, 0.25f * delayTime)->SetEase(tw::Ease::InOutCubic));
  seq->Append(uit::AnchorPosX(rt, originX, 0.25f * delayTime)->SetEase(tw::Ease::InQuad));
  // The element leaves its place at once, before the first frame of the slide.
  rt->SetAnchoredPosition({originX - sign * length, rt->anchoredPosition().y});
  return seq;
}

// Starts from wherever the element is now, so it can follow an unfinished slide.
tw::SequencePtr BounceLeftAnim::DismissTo(float sign, std::function<void()> callback) {
  auto seq = tw::Sequence::Create();
  seq->Append(uit::AnchorPosX(rect(), originX - sign * length, delayTime));
  if (callback) seq->OnComplete(std::move(callback));
  return seq;
}

void BounceLeftAnim::Show() { ShowFrom(1); }
void BounceLeftAnim::Dismiss(std::function<void()> callback) { DismissTo(1, std::move(callback)); }

void BounceRightAnim::Show() {
  // Killed before the replacement is built, so two sequences never pull the same x in different
  // directions.
  if (seq) seq->Kill();
  seq = ShowFrom(-1);
}

void BounceRightAnim::Dismiss(std::function<void()> callback) {
  if (seq) seq->Kill();
  seq = DismissTo(-1, std::move(callback));
}

// --- BounceScaleAnim -----------------------------------------------------------------------

void BounceScaleAnim::Start() {
  // The wait may run on another host and outlast this component, so the closure holds a handle and
  // checks it instead of capturing this.
  eng::Handle<BounceScaleAnim> self(this);
  auto bounce = [self] {
    BounceScaleAnim* b = self.get();
    if (!b || b->isDestroyed) return;
    eng::GameObject* go = b->gameObject();
    auto seq = tw::Sequence::Create();
    seq->AppendCallback([h = eng::Handle<eng::GameObject>(go)] {
      if (eng::GameObject* g = h.get()) g->transform().localScale = Vec3{1, 1, 1};
    });
    seq->Append(tw::Scale(go, 1.15f, 0.15f));
    seq->Append(tw::Scale(go, 0.9f, 0.2f));
    seq->Append(tw::Scale(go, 1.05f, 0.15f));
    seq->Append(tw::Scale(go, 0.98f, 0.1f));
    seq->Append(tw::Scale(go, 1.f, 0.05f));
    // Read once when the sequence is built: with the default 2 s a loop lasts 2.65 s, and changing
    // interval afterwards has no effect on it.
    seq->AppendInterval(b->interval);
    seq->SetLoops(-1);
    seq->SetLink(eng::ObjectHandle(go));
    b->seq_ = seq;
    ++started_;
  };
  // The default host keeps the wait going even while this object is inactive.
  Timer::Schedule(kFirstDelay, bounce, Timer::DefaultHost() ? nullptr : this);
}

// The flag stops a bounce still waiting for its first delay; the kill ends one already looping.
void BounceScaleAnim::OnDestroy() {
  isDestroyed = true;
  if (seq_) seq_->Kill();
}

// --- ScaleAnimate2D ------------------------------------------------------------------------

void ScaleAnimate2D::Awake() {
  if (!targetTransform) targetTransform = &transform();
}

void ScaleAnimate2D::Run() {
  // A second Run while running does not rewind the curve; after Stop, Run begins again at
  // startTime.
  if (isRunning) return;
  isRunning = true;
  time = startTime;
}

void ScaleAnimate2D::Update() {
  if (!isRunning) return;
  time += eng::Time::deltaTime();
  // Without a curve the factor is 1, which holds the object at its plain scale.
  const float v = animationCurve ? animationCurve(time) : 1.f;
  transform().localScale = Vec3{scale * v, scale * v, 1};
}

// --- RotateAnimate / Rotate ----------------------------------------------------------------

void RotateAnimate::Update() {
  if (!isRunning) return;
  eng::Transform& t = targetTransform ? *targetTransform : transform();
  // Scaling by the frame time keeps the speed independent of frame rate: 45 degrees per second
  // over 0.02 s turns 0.9 degrees.
  const float step = speed * eng::Time::deltaTime();
  switch (axis) {
    case Axis::X: t.localEulerAngles.x += step; break;
    case Axis::Y: t.localEulerAngles.y += step; break;
    case Axis::Z: t.localEulerAngles.z += step; break;
  }
}

void Rotate::Update() {
  eng::Transform& t = myTransform ? *myTransform : transform();
  t.localEulerAngles.z += speed * eng::Time::deltaTime();
}

// --- AlphaAnimate --------------------------------------------------------------------------

void AlphaAnimate::Update() {
  if (!isRunning) return;
  float a = GetAlphaValue() + eng::Time::deltaTime() * speed;
  if (a >= maxAlpha) {
    a = maxAlpha;
    // The sign of speed is the direction. Forcing it, rather than negating it, means a repeated
    // hit on the same end cannot flip it back. From 0.99 at speed 1, a 0.02 s frame gives 1.01,
    // which is clamped to 1 with speed -1.
    speed = -std::fabs(speed);
  } else if (a <= minAlpha) {
    a = minAlpha;
    speed = std::fabs(speed);
  }
  SetAlphaValue(a);
}

eng::ui::Image* ImageAlphaAnimate::image() { return targetImage ? targetImage : GetComponent<eng::ui::Image>(); }

float ImageAlphaAnimate::GetAlphaValue() {
  eng::ui::Image* img = image();
  return img ? img->color.a : 0.f;
}

void ImageAlphaAnimate::SetAlphaValue(float alpha) {
  if (eng::ui::Image* img = image()) img->color.a = alpha;
}

// --- XScaler / fixer -----------------------------------------------------------------------

void XScaler::Start() {
  float& x = transform().localScale.x;
  // Taking the absolute value first makes the result depend on the language alone, whatever sign x
  // had, and keeps its magnitude.
  x = LanguageUtils::IsRightToLeft() ? -std::fabs(x) : std::fabs(x);
}

void fixer::Start() {
  if (!t) return;
  t->text = eng::render::ShapeForDisplay(t->text);
  t->shapeRtl = false;  // already in display form
}

// --- ChangeTopPosForIPhoneX ----------------------------------------------------------------

eng::ui::Rect ChangeTopPosForIPhoneX::GetMySafeArea() {
  const eng::render::RectF safe = eng::ui::Screen::safeArea();  // top-left origin, y down
  const float height = static_cast<float>(eng::ui::Screen::height());
  const float banner = AdsStatus::GetBannerHeight();
  const float y = height - (safe.y + safe.h);  // from the bottom
  // Raising the bottom and shortening the height by the same banner leaves the top edge in place.
  // For height 2000, safe y 100 and h 1850, y is 50; a banner of 150 gives y 200 and height 1700,
  // so the top stays at 1900.
  return {safe.x, y + banner, safe.w, safe.h - banner};
}

void ChangeTopPosForIPhoneX::Update() {
  const eng::ui::Rect area = GetMySafeArea();
  if (area == lastSafeArea) return;
  const float w = static_cast<float>(eng::ui::Screen::width());
  const float h = static_cast<float>(eng::ui::Screen::height());
  // Returns before lastSafeArea is stored, so the area is tried again on the next update once the
  // screen has a size.
  if (w <= 0 || h <= 0) return;
  eng::log::Info("Applying safe area " + std::to_string(area.x) + "," + std::to_string(area.y) + " " +
                  std::to_string(area.width) + "x" + std::to_string(area.height));
  eng::ui::RectTransform* rt = panel ? panel : eng::ui::RectOf(gameObject());
  // Pixels become fractions of the screen; with the size delta and position zeroed below, the
  // anchors alone define the panel's edges.
  rt->SetAnchors({area.x / w, area.y / h}, {(area.x + area.width) / w, (area.y + area.height) / h});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  lastSafeArea = area;
}

void FollowSize::LateUpdate() {
  if (!target) return;
  auto* rt = eng::ui::RectOf(gameObject());
  const eng::Vec2 want = target->sizeDelta() + grow;
  if (!(rt->sizeDelta() == want)) rt->SetSizeDelta(want);
}

}  // namespace wf
