#pragma once
// The line through the selected letters of the wheel; after a word it shows the result colour
// and fades out over half a second.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/ui/graphics.h"

namespace wf {

class LineDrawer : public eng::Component {
 public:
  static LineDrawer* instance;

  eng::Color originalColor = eng::Color::White();  // colour while dragging (scene data)
  eng::ui::LineRenderer* line = nullptr;           // on the same object when not wired

  // Line colour = originalColor, tint opaque white, no points.
  void Begin();
  // Stops a running fade and removes every point.
  void Clear();
  void Draw(const std::vector<eng::Vec3>& points);
  // Shows the line in `color` and fades it out (0.5 s), then clears it.
  void End(eng::Color color);
  void StopFading();
  bool IsFading() const;

  LineDrawer();
  ~LineDrawer() override;
  void Awake() override;

 private:
  eng::ui::LineRenderer* Line();
  static eng::Routine StartFading(LineDrawer* self, eng::Color color);
  eng::RoutineId fading = 0;
};

}  // namespace wf
