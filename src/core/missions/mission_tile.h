#pragma once

#include <vector>

#include "core/tiles/tile_ground.h"

namespace pallidora {

// A random free tile for a mission's litter or fire; any tile when none is free. Null only on a map without tiles.
TileGround* GetMissionTile(const std::vector<TileSeries>& exceptArea = {}, const TileList& exceptTile = {});

}  // namespace pallidora
