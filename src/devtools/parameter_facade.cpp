/*
 * Lets tools read and change the running game: energy, single tiles, the update clock and three
 * balance tables. Calls find their tile by coordinate and go on to the tile or the player; nothing
 * is stored here. After a change to a height or a ground table, the tiles concerned are marked
 * dirty, so that results worked out under the old rules do not linger.
 */
#include "devtools/parameter_facade.h"

#include "core/player/player.h"

namespace pallidora {
namespace {

TileGround* TileAt(int x, int y) { return Player::Instance()->GetTileByCoordinate(x, y); }

// Creatures point at their rows, so a table must not grow.
template <typename Row>
void Replace(Table<Row>& table, Row row) {
  // An unknown id throws before the table is touched, which leaves Put nothing to do but overwrite
  // an existing row.
  if (!table.contains(row.id)) ThrowMissingRow(Row::kTable, row.id);
  table.Put(std::move(row));
}

// One ground row can govern many tiles and the callers do not work out which, so the whole planet
// is marked, for water and food alike.
void ReviseEveryTile() {
  for (TileGround* tile : Player::Instance()->GetAllTileGround()) {
    tile->SetGroundWaterDirty();
    tile->SetGroundFoodDirty();
  }
}

}  // namespace

float ParameterFacade::GetEnergy() { return Player::Data().Energy(); }

void ParameterFacade::SetEnergy(float energy) {
  Player::Data().SetEnergy(energy);
  Player::Instance()->EnergyChanged.Emit();
}

bool ParameterFacade::IsTileValid(int x, int y) {
  const TileGround* tile = TileAt(x, y);
  // The pointer is tested first because series is read through it. A tile that exists on an
  // unavailable island is still not valid.
  return tile && Player::Instance()->CheckIslandAvailable(tile->series);
}

std::vector<TileCell> ParameterFacade::GetAllValidCoordinates() {
  std::vector<TileCell> cells;
  for (const TileGround* tile : Player::Instance()->GetAllTileGround()) {
    if (IsTileValid(tile->_CoorX, tile->_CoorY)) cells.push_back({tile->_CoorX, tile->_CoorY});
  }
  return cells;
}

bool ParameterFacade::IsTileReachTopState(int x, int y) { return TileAt(x, y) && TileAt(x, y)->IsTopWaterRank(); }

int ParameterFacade::GetTileWater(int x, int y) { return TileAt(x, y) ? TileAt(x, y)->_TileGroundData._Water : 0; }

void ParameterFacade::SetTileWater(int x, int y, int water) {
  if (TileGround* tile = TileAt(x, y)) tile->SetWater(water);
}

int ParameterFacade::GetTileHeight(int x, int y) { return TileAt(x, y) ? TileAt(x, y)->_Height : 0; }

void ParameterFacade::SetTileHeight(int x, int y, int height) {
  TileGround* tile = TileAt(x, y);
  // The height serves as a row id in both tables. If either lacks that row, the call is dropped
  // and the tile keeps its old height.
  if (!tile || !Tables()._GroundTable.contains(height) || !Tables()._WaterRankTable.contains(height)) return;
  tile->_Height = height;
  tile->SetGroundWaterDirty();
}

int ParameterFacade::GetTileFood(int x, int y) { return TileAt(x, y) ? TileAt(x, y)->_TileGroundData._Food : 0; }

void ParameterFacade::SetTileFood(int x, int y, int food) {
  if (TileGround* tile = TileAt(x, y)) tile->_TileGroundData._Food = food;
}

GroundType ParameterFacade::GetTileGroundType(int x, int y) {
  return TileAt(x, y) ? TileAt(x, y)->Ground() : GroundType::EGT_None;
}

// Makes no tile check of its own; callers learn of a refusal from the returned code.
ERROR_CODE ParameterFacade::RainByCoordinate(int x, int y) { return Player::Instance()->RainByCoordinate(x, y); }

void ParameterFacade::SetGameUpdatePause(bool pause) { Player::Instance()->setPauseUpdate(pause); }

void ParameterFacade::GameUpdate(int ticks) { Player::Instance()->GameUpdate(ticks); }

void ParameterFacade::SetMonsterTable(MonsterTableData row) { Replace(Tables()._MonsterTable, std::move(row)); }

void ParameterFacade::SetGroundTableTable(GroundTableData row) {
  Replace(Tables()._GroundTable, std::move(row));
  ReviseEveryTile();
}

void ParameterFacade::SetGroundInfoTable(GroundInfoTableData row) {
  Replace(Tables()._GroundInfoTable, std::move(row));
  ReviseEveryTile();
}

}  // namespace pallidora
