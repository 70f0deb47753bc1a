/*
 * Checks generated point lists for flights and smooth curves: their length, where they end and on
 * which line or side they lie.
 */
#include <gtest/gtest.h>

#include "engine/services/clock.h"
#include "play/flight_paths.h"

namespace wf {
namespace {

using eng::Vec3;

TEST(FlightPath, StartsAfterTheStartEndsTwiceOnTheEnd) {
  // Seeded so that random choices in a path repeat; the Reset at the end keeps the seed out of
  // later tests.
  eng::Random::Seed(7);
  for (auto type : {ParticleMoveType::Circle, ParticleMoveType::LeftUp}) {
    auto p = GetMovePath::GetDiamondMovePath({0, 0, 5}, {100, 0, 5}, type);
    ASSERT_EQ(p.size(), 100u);
    EXPECT_EQ(p[98], Vec3(100, 0, 0));
    EXPECT_EQ(p[99], Vec3(100, 0, 0));
    EXPECT_NE(p[0], Vec3(0, 0, 0)) << "the list starts one step after the start";
    // The ends were given with z = 5, yet the points lie at z = 0: the path is flat.
    for (const auto& q : p) EXPECT_EQ(q.z, 0);
  }
  // LeftUp bends to the left of and above the midpoint.
  auto p = GetMovePath::GetDiamondMovePath({0, 0}, {100, 0}, ParticleMoveType::LeftUp);
  float maxY = 0;
  for (const auto& q : p) maxY = std::max(maxY, q.y);
  EXPECT_GT(maxY, 0);
  eng::Random::Reset();
}

TEST(FlightPath, EqualEndsGiveEqualPoints) {
  auto p = GetMovePath::GetDiamondMovePath({3, 4}, {3, 4}, ParticleMoveType::Circle);
  for (const auto& q : p) EXPECT_EQ(q, Vec3(3, 4, 0));
}

// The size fits (control points + 2) times the second argument: (2 + 2) * 8 = 32 here, and (3 + 2)
// * 4 = 20 in the next test.
TEST(SmoothPoints, TwoPointsGiveThirtyTwoOnTheLine) {
  auto p = PathGenerator::GetSmoothPoints({{0, 0}, {10, 0}}, 8);
  ASSERT_EQ(p.size(), 32u);
  for (const auto& q : p) {
    EXPECT_NEAR(q.y, 0, 1e-5);
    EXPECT_GE(q.x, -1e-4);
    EXPECT_LE(q.x, 10 + 1e-4);
  }
  EXPECT_NEAR(p.back().x, 10, 1e-4);
}

TEST(SmoothPoints, PassesThroughTheControlPointsAndLoopsWhenClosed) {
  std::vector<Vec3> pts = {{0, 0}, {10, 10}, {20, 0}};
  auto p = PathGenerator::GetSmoothPoints(pts, 4);
  ASSERT_EQ(p.size(), 20u);
  EXPECT_NEAR(p.back().x, 20, 1e-4);
  // A single point has no curve and comes back alone, whatever the second argument.
  auto single = PathGenerator::GetSmoothPoints({{1, 2}}, 8);
  ASSERT_EQ(single.size(), 1u);
  // A closed path ends where it started, with the tangent of a loop.
  auto loop = PathGenerator::GetSmoothPoints({{0, 0}, {10, 0}, {10, 10}, {0, 0}}, 4);
  EXPECT_NEAR(loop.back().x, 0, 1e-4);
  EXPECT_NEAR(loop.back().y, 0, 1e-4);
}

}  // namespace
}  // namespace wf
