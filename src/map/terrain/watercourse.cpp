/*
 * Turns a handful of waypoints into a river line of evenly spaced points, so that a distance along
 * the river maps straight to an index in `points`. The constructor rounds the corners, lays the
 * points and finds the lake; the two queries rely on that even spacing.
 */
#include "map/terrain/watercourse.h"

namespace pallidora {
namespace {

constexpr int kRoundings = 4;
constexpr float kBrookHalfWidth = 0.24f;
constexpr float kRiverHalfWidth = 0.33f;
constexpr float kWideningPerUnit = 0.014f;

// Each pass trades every inner corner for points a quarter and three quarters along each stretch,
// and keeps both ends. The count doubles: 5 points become 10, and 80 after four passes.
std::vector<Vec2> CutCorners(const std::vector<Vec2>& line) {
  std::vector<Vec2> cut{line.front()};
  for (size_t i = 1; i < line.size(); ++i) {
    cut.push_back(glm::mix(line[i - 1], line[i], 0.25f));
    cut.push_back(glm::mix(line[i - 1], line[i], 0.75f));
  }
  cut.push_back(line.back());
  return cut;
}

}  // namespace

Watercourse::Watercourse(int sourceTag, std::vector<Vec2> waypoints, int lakeIndex)
    : sourceTag(sourceTag), points{waypoints.front()} {
  // Read before the rounding, which replaces the waypoints and makes the index meaningless.
  const Vec2 lake = waypoints[lakeIndex];
  for (int i = 0; i < kRoundings; ++i) waypoints = CutCorners(waypoints);
  for (const Vec2 next : waypoints) {
    while (glm::distance(points.back(), next) >= kStep) {
      points.push_back(points.back() + glm::normalize(next - points.back()) * kStep);
    }
  }
  const auto nearest = std::ranges::min_element(points, {}, [&](Vec2 point) { return glm::distance(point, lake); });
  lakeDistance = kStep * static_cast<float>(nearest - points.begin());
}

Vec2 Watercourse::PointAt(float distance) const {
  const float place = std::clamp(distance, 0.f, Length()) / kStep;
  // At the far end this picks the last pair with a fraction of 1, so `index + 1` stays within the
  // points.
  const size_t index = std::min(static_cast<size_t>(place), points.size() - 2);
  return glm::mix(points[index], points[index + 1], place - static_cast<float>(index));
}

float Watercourse::HalfWidthAt(float distance) const {
  return distance < lakeDistance ? kBrookHalfWidth : kRiverHalfWidth + kWideningPerUnit * (distance - lakeDistance);
}

}  // namespace pallidora
