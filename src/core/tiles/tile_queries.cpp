/*
 * Finds tiles for the player, by coordinate, tag, screen point, distance, area or height.
 * SetWorldMap must run first, as it fills the tag index and hands each tile its neighbours.
 * Lookups of a single tile give null when there is none, and those of several give a list that may
 * be empty.
 */
#include "core/player/player.h"

namespace pallidora {

void Player::SetWorldMap(SceneObject& map) {
  _WorldMap = map;
  _tileGrounds = map.AllInChildren<TileGround>();
  // emplace keeps an existing entry, so without this a tag could still lead to a tile of the
  // previous map.
  tilesByTag.clear();
  for (TileGround* tile : _tileGrounds) {
    tilesByTag.emplace(tile->_AreaTag, tile);
    tile->SetNearGrounds(GetNearTileByCoordinate(tile->_CoorX, tile->_CoorY));
  }
}

TileList Player::ShuffleTiles() { return GlobalDefine::ShuffleList(_tileGrounds); }

TileGround* Player::GetTileByCoordinate(int x, int y) const {
  // Checked before the tag is built, as a row out of range could yield the tag of a tile in
  // another column.
  const auto fitsInTag = [](int value) { return value >= 0 && value < kTagsPerColumn; };
  return fitsInTag(x) && fitsInTag(y) ? GetTileByTag(TileTag(x, y)) : nullptr;
}

TileGround* Player::TileAt(Vec2 point) const {
  const TileCell cell = GlobalDefine::PointToCoordinate(point.x, point.y);
  return GetTileByCoordinate(cell.column, cell.row);
}

TileGround* Player::GetTileByTag(int tag) const {
  const auto tile = tilesByTag.find(tag);
  return tile == tilesByTag.end() ? nullptr : tile->second;
}

TileList Player::GetTileAreaByCoordinate(int x, int y, int distance) const {
  // Includes the tile at (x, y) itself, at distance 0.
  return TilesWhere([&](const TileGround& tile) { return tile.DistanceTo(x, y) <= distance; });
}

TileList Player::GetNearTileByCoordinate(int x, int y) const {
  return TilesWhere([&](const TileGround& tile) { return tile.DistanceTo(x, y) == 1; });
}

TileList Player::GetCombineTileArea(int x, int y) const {
  // Includes the centre, whose record points to itself.
  return TilesWhere([&](const TileGround& tile) { return tile.BelongsToAreaAt(x, y); });
}

TileList Player::GetCerainHeightTileList(int Height) const {
  return TilesWhere([&](const TileGround& tile) { return tile._Height == Height; });
}

ERROR_CODE Player::RainByCoordinate(int x, int y) {
  TileGround* tile = GetTileByCoordinate(x, y);
  return tile ? tile->Rain() : ERROR_CODE::NOT_FOUND;
}

bool Player::CheckIslandAvailable(TileSeries targetSeries) const {
  if (targetSeries == TileSeries::Coral) return _playerData.CoralPurchased;
  return targetSeries != TileSeries::Prehistory || _playerData.PrehistoryPurcahsed;
}

// True just on the call that unlocks the sun, false before and after. A sum of 150 is not enough;
// 151 is.
bool Player::UpdateSunAvailable() {
  constexpr int kRanksWithoutSun = 150;
  if (_playerData.SunAvailable) return false;
  int ranks = 0;
  for (const TileGround* tile : _tileGrounds) ranks += tile->_CurrentWaterRank;
  return _playerData.SunAvailable = ranks > kRanksWithoutSun;
}

}  // namespace pallidora
