#pragma once

#include <vector>

#include "core/tiles/tile_ground_data.h"
#include "engine/scene/component.h"
#include "foundation/hex_grid.h"
#include "foundation/tables/world_rows.h"

namespace pallidora {

// The outcome of an action on a tile. A refused action changes nothing.
enum class ERROR_CODE {
  SUCCESS,
  NOT_FOUND,
  ENERGY_NOT_ENOUGH,
  WRONG_STATE,
  HOTEL_EFFECT,
  UPPERBOUND,
  LOWERBOUND,
  RESERVE,
  NOT_CENTER,
  UNKNOW
};

// Tiles last as long as their run, so lists of them hold plain pointers.
using TileList = std::vector<TileGround*>;

// A merge on offer. The tile it grows from comes last.
struct CombineGroundData {
  GroundType CombineType = GroundType::EGT_None;
  pallidora::TileList TileList;
};

// One hexagon of the planet. Its water decides its rank, its rank its ground, and its ground who can live on it.
class TileGround : public Component {
 public:
  // Seconds after a rain in which sun may draw a rainbow.
  static constexpr float RainbowInterval = 3;

  TileGround(TileCell cell, int height, TileSeries series);

  GroundType Ground() const { return _TileGroundData._CurrentGroundType; }
  bool isUnderSea() const { return series == TileSeries::Coral; }
  const TileList& GetNearGrounds() const { return _nearGrounds; }
  void SetNearGrounds(TileList tiles) { _nearGrounds = std::move(tiles); }
  int DistanceTo(int x, int y) const;
  void LoadRecord(TileGroundData record);

  bool HasEffect(TileGroundEffectType effect) const;
  void AddEffect(TileGroundEffectType effect);
  void RemoveEffect(TileGroundEffectType effect);
  // Wipes out the tile's water, food, toxicity and creatures.
  void DestroyGround();
  // Adds to the toxicity, or takes from it, within its bounds.
  void AddToxic(int amount);

  void SetGroundWaterDirty() { _GroundWaterDirty = true; }
  bool isGroundWaterDirty() const { return _GroundWaterDirty; }
  void SetDisplayGroundDirty() { _DisplayGroundDirty = true; }
  void SetGroundFoodDirty();

  // Water (tile_water.cpp).
  ERROR_CODE Rain();
  ERROR_CODE Sun();
  const WaterThresholds& GetWaterRankArray() const;
  int GetNewWaterRank() const;
  bool IsTopWaterRank() const;
  // Whether there is no rank but the top one left to reach.
  bool isTop() const;
  int GetRainWaterRequirement() const;
  int GetSunWaterRequirement() const;
  int GetRainEnergyRequirement() const;
  int GetSunEnergyRequirement() const;
  // Keeps the water within its bounds. The ground follows in the next simulation step.
  void SetWater(double water);
  void waterConsume();

  // Ground (tile_ground_change.cpp).
  const GroundList& GetGrounds() const;
  // True when the ground has changed.
  bool changeGround();

  // Food and creatures (tile_life.cpp).
  void FoodUpdate();
  // The food left for creatures; -1 where apes have eaten it all.
  int GetRestFoodOnGround() const;
  void ToxicConsume();
  void MonsterUpdate(int ticks);
  void CheckMonsterDying();
  const std::vector<MonsterRef>& GetMonsterData() const { return _TileGroundData._monsters; }
  MonsterRef GetMonsterData(int ID) const;
  bool HasMonster(int ID) const { return GetMonsterData(ID) != nullptr; }
  void AddMonster(const MonsterRef& creature);
  void RemoveMonster(MonsterRef creature);
  void KillMonsterByData(MonsterRef data);
  void KillMonsterByID(int ID);
  // The steps to the nearest tile with that species; -1 when it lives nowhere.
  int GetSameMonsterDistance(int MonsterID) const;

  // Birth (creatures/birth.cpp). The creature is chosen, but not yet added; null when none can be born.
  MonsterRef MonsterBorn(bool IsAutoSearch);
  std::vector<int> GetMonsterBornList() const;
  int GetMonsterBornRate(const MonsterTableData& data) const;
  int GetMonsterViewIndex(const MonsterData& monData) const;
  float getSkinConditionRate(const MonsterSkinData& skin) const;
  bool IsSpecialConditionMatch(int condition) const;
  // Whether the species lives at this height and on this ground.
  bool Suits(const MonsterTableData& species) const;

  // Combined areas (tile_combining.cpp).
  bool IsAreaCentre() const { return _TileGroundData.IsCombineGround && _TileGroundData.IsCombineCenter; }
  bool IsAreaMember() const { return _TileGroundData.IsCombineGround && !_TileGroundData.IsCombineCenter; }
  bool BelongsToAreaAt(int x, int y) const;
  // The centre of a member's area; the tile itself for every other tile.
  TileGround& AreaCentre() const;
  bool IsCombineAvailable() const;
  bool IsCombineRootAvailable(GroundType type) const;
  std::vector<CombineGroundData> GetCombineList();
  static int GetCombineWaterRequirement(const TileList& list, GroundType type);
  static int GetCombineEnergyRequirement(const TileList& list, GroundType type);
  ERROR_CODE Combine(const TileList& list, GroundType type);

  const int _CoorX;
  const int _CoorY;
  const int _AreaTag;
  int _Height;
  const TileSeries series;
  TileGroundData _TileGroundData;
  TileList _nearGrounds;
  int _CurrentWaterRank = 0;
  float rainbowCountDown = 0;

  // The tile's view clears the flag once it shows the ground, and notes which ground that is.
  bool _DisplayGroundDirty = true;
  GroundType _DisplayGroundType = GroundType::EGT_None;

 private:
  void Update() override;

  ERROR_CODE MoveWater(bool raise);
  ERROR_CODE CheckCanWorkOn(int energyCost) const;
  void KillAllMonsters();
  // Leaves bare land: no water, no food and no creatures, not even those that cannot die.
  void Wipe();
  void UpdateAreaMembership();
  void LeaveArea();

  bool _GroundWaterDirty = true;
  bool _GroundFoodDirty = false;
};

}  // namespace pallidora
