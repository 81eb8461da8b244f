#pragma once

#include <vector>

#include "engine/base/math.h"

namespace pallidora {

class TileGround;

// Where the map has water, or room for it: the two rivers' courses and the basins that can become lakes.
struct Waterways {
  struct River {
    const TileGround* source;
    std::vector<Vec2> course;  // closely spaced, from the source out into the sea
  };

  static const Waterways& Current();
  Waterways();

  bool IsNearWater(Vec2 point) const;

  std::vector<River> rivers;
  std::vector<Vec2> basins;
};

}  // namespace pallidora
