/*
 * Computes curved flight paths and smoothed lines, and flies a diamond copy along such a path.
 * FlyDiamondFrom first places the copy, then asks GetDiamondMovePath for a curve from there, and
 * returns a sequence that destroys the copy on landing. GetSmoothPoints stands apart and works on
 * any list of points.
 */
#include "play/flight_paths.h"

#include <algorithm>
#include <cmath>

#include "engine/services/clock.h"

namespace wf {

std::vector<eng::Vec3> GetMovePath::GetDiamondMovePath(eng::Vec3 start, eng::Vec3 end,
                                                       ParticleMoveType type) {
  const eng::Vec3 from(start.x, start.y, 0), to(end.x, end.y, 0);
  const float d = eng::Vec3::Distance(from, to);
  const eng::Vec3 mid = (from + to) * 0.5f;
  float ox, oy;
  if (type == ParticleMoveType::Circle) {
    ox = eng::Random::Range(-d / 4, d / 4);
    oy = eng::Random::Range(-d / 4, d / 4);
  } else {
    // The control point lies left of and above the midpoint: for a distance of 800 it is 100 to
    // 400 units away on each axis.
    ox = eng::Random::Range(-d / 2, -d / 8);
    oy = eng::Random::Range(d / 8, d / 2);
  }
  const eng::Vec3 control = mid + eng::Vec3(ox, oy, 0);
  // k is the number of steps to the end point. With k = 40, index 40 and later have t = 1, so the
  // copy covers the curve early in the list and then rests.
  const float k = eng::Random::Range(25.f, 50.f);
  std::vector<eng::Vec3> points(kPoints);
  for (int i = 0; i < kPoints; ++i) {
    float t = std::min(static_cast<float>(i) / k, 1.f);
    // Blending the two control legs and then their results by the same t gives the quadratic
    // Bezier point.
    points[i] = eng::Lerp(eng::Lerp(from, control, t), eng::Lerp(control, to, t), t);
    points[i].z = 0;
  }
  // Drops the start point, where the flying object already is.
  for (int i = 0; i + 1 < kPoints; ++i) points[i] = points[i + 1];
  return points;
}

std::vector<eng::Vec3> PathGenerator::GetSmoothPoints(const std::vector<eng::Vec3>& points,
                                                      int smooth) {
  if (points.size() <= 1 || smooth <= 0) return points;
  std::vector<eng::Vec3> padded;
  padded.reserve(points.size() + 2);
  const eng::Vec3 first = points.front(), last = points.back();
  const bool closed = first == last && points.size() > 2;
  // Each section needs a neighbour on both sides. An open line gets mirrored end points; a closed
  // one borrows the points across the seam, so the join is smooth.
  padded.push_back(closed ? points[points.size() - 2] : first + (first - points[1]));
  padded.insert(padded.end(), points.begin(), points.end());
  padded.push_back(closed ? points[1] : last + (last - points[points.size() - 2]));

  const int n = static_cast<int>(padded.size());
  const int sections = n - 3;
  // Samples are spread evenly over the sections: 4 points pad to 6, and smooth = 8 gives 48
  // samples, 16 for each of the 3 sections.
  const int total = smooth * n;
  std::vector<eng::Vec3> out;
  out.reserve(total);
  for (int i = 1; i <= total; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(total);
    // At t = 1 the floor would give one section too many; the cap makes u = 1 there, so the last
    // sample lands on the last point.
    const int c = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - c;
    const eng::Vec3& a = padded[c];
    const eng::Vec3& b = padded[c + 1];
    const eng::Vec3& cc = padded[c + 2];
    const eng::Vec3& d = padded[c + 3];
    out.push_back(((-a + b * 3 - cc * 3 + d) * (u * u * u) + (a * 2 - b * 5 + cc * 4 - d) * (u * u) +
                   (-a + cc) * u + b * 2) *
                  0.5f);
  }
  return out;
}

eng::tween::SequencePtr FlyDiamond(const eng::Template& image, eng::GameObject* layer, eng::Vec3 target,
                                   float* seconds) {
  return FlyDiamondFrom(image, layer, std::nullopt, target, seconds);
}

eng::tween::SequencePtr FlyDiamondFrom(const eng::Template& image, eng::GameObject* layer,
                                       std::optional<eng::Vec3> from, eng::Vec3 target, float* seconds) {
  namespace tw = eng::tween;
  eng::GameObject* d = eng::Instantiate(image, layer);
  if (!d) return nullptr;
  d->SetActive(true);
  d->transform().localScale = eng::Vec3{0.05f, 0.05f, 0.05f};
  const eng::Vec3 offset{eng::Random::Range(-100.f, 100.f), eng::Random::Range(-100.f, 100.f), 0};
  if (from)
    d->transform().SetPosition(*from + offset);
  else
    d->transform().localPosition = offset;
  const float t = eng::Random::Range(1.2f, 1.6f);
  if (seconds) *seconds = t;
  // The position must be set before this, because the path begins at the copy's world position.
  std::vector<eng::Vec3> path =
      GetMovePath::GetDiamondMovePath(d->transform().position(), target, ParticleMoveType::LeftUp);
  auto sub = tw::Sequence::Create();
  sub->Insert(0, tw::Scale(d, 0.25f, eng::Random::Range(0.2f, 0.8f)));
  sub->Insert(0, tw::Path(d, std::move(path), t));
  eng::Handle<eng::GameObject> h(d);
  sub->OnComplete([h] {
    if (eng::GameObject* g = h.get()) eng::Destroy(g);
  });
  return sub;
}

}  // namespace wf
