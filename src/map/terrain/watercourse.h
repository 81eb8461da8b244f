#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace pallidora {

// A river's line: from a spring in the hills, through its lake, to the sea.
struct Watercourse {
  static constexpr float kStep = 0.12f;

  // A smooth line past the waypoints, of which the one at `lakeIndex` lies in the lake.
  Watercourse(int sourceTag, std::vector<Vec2> waypoints, int lakeIndex);

  float Length() const { return kStep * static_cast<float>(points.size() - 1); }
  Vec2 PointAt(float distance) const;
  float HalfWidthAt(float distance) const;

  int sourceTag;
  // From the spring on, `kStep` apart.
  std::vector<Vec2> points;
  // How far from the spring the lake is.
  float lakeDistance = 0;
};

}  // namespace pallidora
