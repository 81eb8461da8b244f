/*
 * Places a tile's water between thresholds and works out how much to add or take to reach the
 * neighbouring rank. Both amounts start from WaterRankOf, with the differences taken in double so
 * that SaturateToInt, not int arithmetic, meets any overflow.
 */
#include "core/tiles/water_rank.h"

#include <algorithm>

#include "foundation/global_define.h"
#include "foundation/saturate.h"

namespace pallidora {

int WaterRankOf(const WaterThresholds& thresholds, int water) {
  const auto above = std::ranges::find_if(thresholds, [water](int threshold) { return water < threshold; });
  return above == thresholds.end() ? 0 : static_cast<int>(above - thresholds.begin());
}

int WaterToRaise(const WaterThresholds& thresholds, int water) {
  const auto threshold = [&](int rank) -> double {
    if (rank < 0) return 0;
    return rank < GROUND_COUNT ? thresholds[rank] : GlobalDefine::MaxWater;
  };
  const auto isTop = [&](int rank) { return threshold(rank) == GlobalDefine::MaxWater; };
  // The top rank has no ceiling, so it counts as being as wide as the rank below it.
  const auto brimOfTop = [&](int rank) { return 2 * threshold(rank - 1) - threshold(rank - 2); };

  const int rank = WaterRankOf(thresholds, water);
  if (isTop(rank) && rank < 2) return 0;
  const int next = isTop(rank) ? rank : rank + 1;
  // With thresholds 10, 30 and then MaxWater, water 5 needs 24 to reach 29, while water 35,
  // already at the top, needs 15 to reach 2 * 30 - 10 = 50.
  return std::max(SaturateToInt((isTop(next) ? brimOfTop(next) : threshold(next) - 1) - water), 0);
}

int WaterToLower(const WaterThresholds& thresholds, int water) {
  const int rank = WaterRankOf(thresholds, water);
  return water <= 0 || rank == 0 ? 0 : SaturateToInt(1.0 + water - thresholds[rank - 1]);
}

}  // namespace pallidora
