#pragma once
// The curved paths that diamonds and hint sparks fly along, and the smoothing of the lines
// drawn through the wheel's letters.
#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace wf {

// The shape of a flight.
enum class ParticleMoveType { LeftUp = 0, Circle = 1 };

struct GetMovePath {
  static constexpr int kPoints = 100;
  // 100 points of a quadratic Bezier curve from start to end through a random control point
  // near the midpoint; the curve reaches the end after 25 to 50 points and stays there. The
  // list starts one step after the start and ends with the end point twice. Only x and y are
  // used; every point has z = 0.
  static std::vector<eng::Vec3> GetDiamondMovePath(eng::Vec3 start, eng::Vec3 end,
                                                   ParticleMoveType type);
};

struct PathGenerator {
  // A uniform Catmull-Rom spline through the points, `smooth` samples per (padded) control
  // point. A closed path (first point equal to the last) loops.
  static std::vector<eng::Vec3> GetSmoothPoints(const std::vector<eng::Vec3>& points, int smooth);
};

// One diamond of a reward flight: a copy of `image` under `layer`, tiny at a random place near
// the layer's centre, flying to `target` (world) along a diamond path in 1.2 to 1.6 s while it
// grows, and removed when it lands. Null when no copy could be made; `seconds`, when given,
// receives the flight's length.
eng::tween::SequencePtr FlyDiamond(const eng::Template& image, eng::GameObject* layer, eng::Vec3 target,
                                   float* seconds = nullptr);
// The same from near `from` (world) instead of the layer's centre, when given.
eng::tween::SequencePtr FlyDiamondFrom(const eng::Template& image, eng::GameObject* layer,
                                       std::optional<eng::Vec3> from, eng::Vec3 target,
                                       float* seconds = nullptr);

}  // namespace wf
