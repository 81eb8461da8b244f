#pragma once

#include "foundation/ground_type.h"

namespace pallidora {

// What a ground paints on the land. Between tiles, and while a tile changes, these numbers blend; terrain.frag cuts
// the patches from the blend.
struct GroundCover {
  static GroundCover Of(GroundType ground);

  // Moves every number towards the target's by at most `step`. False when it was there already.
  bool Approach(const GroundCover& target, float step);

  // 0 sand, 1 pale, 2 lime, 3 grass, 4 forest, 5 rainforest, 6 swamp. On the reef and the ice: how well they thrive.
  float green = 0;
  // The rest are 0 or 1.
  float rock = 0;
  float snow = 0;
  float water = 0;
  float savanna = 0;
  float sacred = 0;
  float ash = 0;
};

}  // namespace pallidora
