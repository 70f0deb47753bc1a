/*
 * Draws the wheel's line and runs its closing fade as a routine. Begin resets the colours and
 * points, Draw replaces the points, and End starts the fade, whose id is kept in `fading` so that
 * a new Begin, Clear or End can stop it first.
 */
#include "play/line_drawer.h"

#include "engine/core/time.h"

namespace wf {

LineDrawer* LineDrawer::instance = nullptr;

LineDrawer::LineDrawer() { instance = this; }
LineDrawer::~LineDrawer() {
  if (instance == this) instance = nullptr;
}

void LineDrawer::Awake() { instance = this; }

eng::ui::LineRenderer* LineDrawer::Line() {
  if (!line) line = GetComponent<eng::ui::LineRenderer>();
  return line;
}

void LineDrawer::Begin() {
  if (eng::ui::LineRenderer* l = Line()) {
    l->startColor = originalColor;
    l->endColor = originalColor;
    l->color = eng::Color::White();
  }
  Clear();
}

void LineDrawer::Clear() {
  StopFading();
  if (eng::ui::LineRenderer* l = Line()) l->positions.clear();
}

void LineDrawer::Draw(const std::vector<eng::Vec3>& points) {
  if (eng::ui::LineRenderer* l = Line()) l->positions = points;
}

void LineDrawer::End(eng::Color color) {
  StopFading();
  // An inactive object gets no fade, so the points are removed at once.
  if (!IsActiveAndEnabled()) {
    Clear();
    return;
  }
  fading = StartRoutine(StartFading(this, color));
}

void LineDrawer::StopFading() {
  if (fading != 0) {
    StopRoutine(fading);
    fading = 0;
  }
}

bool LineDrawer::IsFading() const { return fading != 0 && IsRoutineRunning(fading); }

eng::Routine LineDrawer::StartFading(LineDrawer* self, eng::Color color) {
  eng::ui::LineRenderer* l = self->Line();
  if (l) {
    l->startColor = color;
    l->endColor = color;
  }
  float a = 1;
  for (;;) {
    if (l) l->color = eng::Color::White().WithAlpha(a);
    // Alpha falls by 2 per second: at 0.1 s a frame it goes 1, 0.8, 0.6 and so on, whatever the
    // frame rate.
    a -= 2 * eng::Time::deltaTime();
    if (a < 0) break;
    co_await eng::NextFrame{};
  }
  // Clear() would stop this very routine: forget it first.
  self->fading = 0;
  self->Clear();
}

}  // namespace wf
