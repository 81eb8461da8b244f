#pragma once

#include "foundation/tables/world_rows.h"

namespace pallidora {

// The first rank whose threshold lies above the water; 0 when none does.
int WaterRankOf(const WaterThresholds& thresholds, int water);
// The water that lifts a tile to the top of the next rank; 0 when it can rise no further.
int WaterToRaise(const WaterThresholds& thresholds, int water);
// The water whose loss brings a tile to the top of the rank below; 0 when it can sink no further.
int WaterToLower(const WaterThresholds& thresholds, int water);

}  // namespace pallidora
