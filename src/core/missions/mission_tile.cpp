/*
 * Picks a random tile by shuffling the map's tiles and taking the first one that is allowed,
 * combinable and on an available island.
 */
#include "core/missions/mission_tile.h"

#include <algorithm>

#include "core/player/player.h"

namespace pallidora {

TileGround* GetMissionTile(const std::vector<TileSeries>& exceptArea, const TileList& exceptTile) {
  Player& player = *Player::Instance();
  const TileList tiles = player.ShuffleTiles();
  for (TileGround* tile : tiles) {
    const bool isExcepted =
        std::ranges::count(exceptArea, tile->series) > 0 || std::ranges::count(exceptTile, tile) > 0;
    if (!isExcepted && tile->IsCombineAvailable() && player.CheckIslandAvailable(tile->series)) return tile;
  }
  // This fallback ignores both exception lists.
  return tiles.empty() ? nullptr : tiles.front();
}

}  // namespace pallidora
