#pragma once

#include <vector>

#include "core/startup/game_controller.h"
#include "foundation/hex_grid.h"

// The steps of taking up a map tool and of putting it away.
namespace pallidora {

// Roughly the tile in the middle of the screen: the grid ripples from it, and the music listens to it.
TileCell CameraCentreTile();
void ShowGrid(bool visible);

// Each clears the map for one kind of target. Of the HUD only the rain button stays, to cancel the tool.
void AimAtTiles();
void AimAtCreatures();
void AimAtListedTiles(const std::vector<int>& tags);
// Aims at tiles, and sets the mode.
void EnterMapTool(ControlState mode);

// Gives the map and the HUD back, but leaves the mode to an effect that is still playing.
void PutMapToolAway();
void LeaveMapTool();

}  // namespace pallidora
