#pragma once
// Short shakes of an object around its resting place: a few sine swings along x or y, run as a
// routine on a host component (the board starts them).
//
//   board->StartRoutine(wf::MoveAnims::tilting(cell, 2, 0.3f, 10));
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace wf {

class MoveAnims {
 public:
  // Swings the target's local position `cycle` times along x, `size` units each way, over
  // `time` seconds of scaled time, then puts it back where it was. A target that is destroyed
  // meanwhile is left alone.
  static eng::Routine tilting(eng::Handle<eng::GameObject> target, int cycle, float time, float size);
  // The same along y.
  static eng::Routine VerticalTilting(eng::Handle<eng::GameObject> target, int cycle, float time, float size);

  // The offset of the shake after t seconds (sin(t / time * pi * cycle * 2) * size).
  static float Offset(float t, int cycle, float time, float size);
};

}  // namespace wf
