#pragma once
// The animated letters of the busy overlay: they fill up one per timer tick, from none to all,
// then start again from none (with three letters the shown count runs 0, 1, 2, 3, 0, ...).
#include <vector>

#include "core/frame_timer.h"
#include "engine/core/game_object.h"

namespace wf {

class LoadingPanel : public eng::Component {
 public:
  // --- scene wiring
  FrameTimer* frameTimer = nullptr;
  std::vector<eng::GameObject*> letters;

  int currIndex = 0;  // letters shown

  void Restart();
  void OnFrameUpdated(float frameTime);
  void UpdateFrame();
  // The number of letters shown now.
  int ShownCount() const;

  void Awake() override;
  // The overlay restarts its letters each time it is shown.
  void OnEnable() override { Restart(); }
};

}  // namespace wf
