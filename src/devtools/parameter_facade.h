#pragma once

#include <vector>

#include "core/tiles/tile_ground.h"
#include "foundation/singleton.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

// All that the balance tools see of the game. Where there is no tile, a getter gives 0 and a setter does nothing.
class ParameterFacade final : public Singleton<ParameterFacade> {
 public:
  static float GetEnergy();
  static void SetEnergy(float energy);

  // There is a tile, and the player may work on it.
  static bool IsTileValid(int x, int y);
  static std::vector<TileCell> GetAllValidCoordinates();
  static bool IsTileReachTopState(int x, int y);
  static int GetTileWater(int x, int y);
  static void SetTileWater(int x, int y, int water);
  static int GetTileHeight(int x, int y);
  // Changes the rules that hold on the tile; its terrace is drawn as before.
  static void SetTileHeight(int x, int y, int height);
  static int GetTileFood(int x, int y);
  static void SetTileFood(int x, int y, int food);
  static GroundType GetTileGroundType(int x, int y);
  static ERROR_CODE RainByCoordinate(int x, int y);

  static void SetGameUpdatePause(bool pause);
  static void GameUpdate(int ticks);

  static const Table<MonsterTableData>& GetMonsterTable() { return Tables()._MonsterTable; }
  static const Table<GroundTableData>& GetGroundTableTable() { return Tables()._GroundTable; }
  static const Table<GroundInfoTableData>& GetGroundInfoTable() { return Tables()._GroundInfoTable; }
  // Each replaces the row of that id, for the rest of the run.
  static void SetMonsterTable(MonsterTableData row);
  static void SetGroundTableTable(GroundTableData row);
  static void SetGroundInfoTable(GroundInfoTableData row);
};

}  // namespace pallidora
