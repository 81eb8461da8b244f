#pragma once

#include "engine/base/math.h"

namespace pallidora {

class TileGround;

// Does what the tool in hand does with a tap that began on `tile` and ended at `point`. Gives the tile that the tap
// stands for, which with the rain in hand is the centre of a combined area.
TileGround& ActOnTile(TileGround& tile, Vec2 point);

}  // namespace pallidora
