/*
 * Holds a tile's basic state: its saved record, its effects, its toxicity and the ways to lay it
 * bare. Changes mostly raise dirty flags, which the water, ground and food code and the tile's
 * view act on later. Both a hotel and DestroyGround go through Wipe, which clears water, food and
 * creatures.
 */
#include "core/tiles/tile_ground.h"

#include <algorithm>

#include "core/player/player.h"
#include "foundation/saturate.h"

namespace pallidora {

TileGround::TileGround(TileCell cell, int height, TileSeries series)
    : _CoorX(cell.column),
      _CoorY(cell.row),
      _AreaTag(TileTag(cell.column, cell.row)),
      _Height(height),
      series(series),
      _TileGroundData{._AreaTag = _AreaTag} {}

void TileGround::Update() {
  if (rainbowCountDown > 0) rainbowCountDown -= FrameTime();
}

int TileGround::DistanceTo(int x, int y) const { return GlobalDefine::DistanceOfTile(_CoorX, _CoorY, x, y); }

void TileGround::LoadRecord(TileGroundData record) {
  _TileGroundData = std::move(record);
  // Loaded creatures must be tied to this tile again. The flags below then bring the rank up to
  // date, as the record does not hold it.
  for (const MonsterRef& creature : GetMonsterData()) creature->SetDataFromRecord(this);
  SetDisplayGroundDirty();
  SetGroundWaterDirty();
}

bool TileGround::HasEffect(TileGroundEffectType effect) const {
  return std::ranges::find(_TileGroundData._Effects, effect) != _TileGroundData._Effects.end();
}

void TileGround::AddEffect(TileGroundEffectType effect) {
  if (HasEffect(effect)) return;
  // The desert stays for as long as the hotel does, because changeGround returns early on such a
  // tile.
  if (effect == TileGroundEffectType::Hotel) {
    _DisplayGroundType = _TileGroundData._CurrentGroundType = GroundType::EGT_Desert_1;
    Wipe();
  }
  _TileGroundData._Effects.push_back(effect);
  SetDisplayGroundDirty();
}

void TileGround::RemoveEffect(TileGroundEffectType effect) {
  if (std::erase(_TileGroundData._Effects, effect) > 0) SetDisplayGroundDirty();
}

void TileGround::DestroyGround() {
  Player& player = *Player::Instance();
  AddToxic(-_TileGroundData._Toxic);
  // Victims are counted before Wipe empties the list.
  for (const MonsterRef& creature : GetMonsterData()) player.CountMeteorVictim(*creature);
  player.achievementChecker(AchievementCounter::The_Executioner);
  Wipe();
}

void TileGround::Wipe() {
  SetWater(0);
  _TileGroundData._Food = 0;
  SetGroundFoodDirty();
  while (!GetMonsterData().empty()) KillMonsterByData(GetMonsterData().back());
  Player::Instance()->CreaturesChanged.Emit();
}

void TileGround::AddToxic(int amount) {
  const int before = _TileGroundData._Toxic;
  // Added as double so that the sum cannot overflow. A level of 3 with -5 becomes 0 and emits; 0
  // with -1 stays 0 and emits nothing.
  _TileGroundData._Toxic = std::max(SaturateToInt(static_cast<double>(before) + amount), 0);
  if (_TileGroundData._Toxic != before) Player::Instance()->ToxicityChanged.Emit();
}

// An area's food is read from its centre, so the centre must be recalculated too.
void TileGround::SetGroundFoodDirty() { _GroundFoodDirty = AreaCentre()._GroundFoodDirty = true; }

}  // namespace pallidora
