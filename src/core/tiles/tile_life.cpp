/*
 * Runs the food, toxicity and creatures of a tile. Food is recalculated when flagged dirty, from
 * the ground, its surroundings and the toxicity. CheckMonsterDying compares it, along with the
 * recent grounds, with what each species needs and marks creatures as dying, and MonsterUpdate
 * then advances them. Members of an area share the food, rank and grounds of its centre.
 */
#include <algorithm>
#include <cmath>
#include <ranges>
#include <span>

#include "core/player/player.h"
#include "foundation/saturate.h"
#include "foundation/species_ids.h"

namespace pallidora {
namespace {

constexpr double kFoodPerToxicLevel = 0.95;
// A creature keeps its home while the ground of one of so many ranks below the current one suits it.
constexpr int kRanksRemembered = 3;

const GroundInfoTableData& InfoOf(const TileGround& tile) {
  return Tables().GetGroundInfoTableByID(static_cast<int>(tile.Ground()));
}

// Collects each tile around the area once, even if it touches several members. A three-tile area
// away from the map's edge has 12 outward contacts but 9 neighbours, and counting contacts would
// inflate the food.
TileList TilesAroundArea(const TileGround& centre) {
  TileList around;
  for (const TileGround* tile : Player::Instance()->GetCombineTileArea(centre._CoorX, centre._CoorY)) {
    for (TileGround* neighbour : tile->GetNearGrounds()) {
      const bool isOutside = !neighbour->BelongsToAreaAt(centre._CoorX, centre._CoorY);
      if (isOutside && std::ranges::count(around, neighbour) == 0) around.push_back(neighbour);
    }
  }
  return around;
}

double FoodFrom(const TileList& neighbours) {
  double food = 0;
  for (const TileGround* neighbour : neighbours) food += InfoOf(*neighbour).NearFood;
  return food;
}

}  // namespace

void TileGround::FoodUpdate() {
  if (!_GroundFoodDirty) return;
  _GroundFoodDirty = false;
  const double food =
      InfoOf(*this).SelfFood + (IsAreaCentre() ? FoodFrom(TilesAroundArea(*this)) : FoodFrom(_nearGrounds));
  // Each toxic level leaves 95% of the food: 100 at level 2 comes to about 90.
  _TileGroundData._Food = SaturateToInt(food * std::pow(kFoodPerToxicLevel, _TileGroundData._Toxic));
}

// One ape bares the whole area. The result is -1 rather than 0 so that even a mortal species
// needing 0 food counts as hungry.
int TileGround::GetRestFoodOnGround() const {
  const auto hasApe = [](const TileGround* tile) { return tile->HasEffect(TileGroundEffectType::Ape); };
  const TileGround& centre = AreaCentre();
  const bool isEatenBare =
      hasApe(this) ||
      (centre.IsAreaCentre() &&
       std::ranges::any_of(Player::Instance()->GetCombineTileArea(centre._CoorX, centre._CoorY), hasApe));
  return isEatenBare ? -1 : centre._TileGroundData._Food;
}

void TileGround::ToxicConsume() {
  // The level drops on the call after the count reaches 0, so a ToxicConsumeTick of 3 means one
  // level every four calls.
  if (_TileGroundData._ToxicTickCount > 0) {
    --_TileGroundData._ToxicTickCount;
    return;
  }
  AddToxic(-1);
  _TileGroundData._ToxicTickCount = GlobalDefine::ToxicConsumeTick;
  SetGroundFoodDirty();
  SetDisplayGroundDirty();
}

void TileGround::MonsterUpdate(int ticks) {
  CheckMonsterDying();
  // A copy, so that a creature leaving the tile during its update cannot upset the loop.
  const std::vector<MonsterRef> creatures = GetMonsterData();
  for (const MonsterRef& creature : std::views::reverse(creatures)) creature->UpdateMonsterData(ticks);
}

void TileGround::CheckMonsterDying() {
  if (GetMonsterData().empty()) return;
  const int restFood = GetRestFoodOnGround();
  const TileGround& centre = AreaCentre();
  const int oldestRank = std::max(centre._CurrentWaterRank - kRanksRemembered, 0);
  // Rank 5 looks at the grounds of ranks 2 to 5, rank 1 at those of 0 and 1.
  const auto recentGrounds = std::span(centre.GetGrounds()).first(centre._CurrentWaterRank + 1).subspan(oldestRank);

  for (const MonsterRef& creature : GetMonsterData()) {
    const MonsterTableData& species = *creature->_MonsterTableData;
    // An ape is measured against the tile's own food, as its presence turns restFood into -1 and
    // would starve it.
    const int food = species.id == Species::Ape ? _TileGroundData._Food : restFood;
    creature->_hungry = species.Deadable && food < species.Food;
    creature->_homeless = species.Deadable && std::ranges::none_of(recentGrounds, [&](GroundType ground) {
                            return species.LivesOn(ground);
                          });
    creature->SetDying(creature->_hungry || creature->_homeless);
  }
}

MonsterRef TileGround::GetMonsterData(int ID) const {
  const auto creature = std::ranges::find(GetMonsterData(), ID, &MonsterData::_MonsterID);
  return creature == GetMonsterData().end() ? nullptr : *creature;
}

void TileGround::AddMonster(const MonsterRef& creature) {
  // The creature is tied to the tile before it joins the list.
  creature->SetDataFromRecord(this);
  _TileGroundData._monsters.push_back(creature);
  Player::Instance()->ForceUpdateMonsterIllustration();
}

// Taken by value: a reference into the list being erased from would not stay valid. The signal
// goes out just for a creature that was on the tile.
void TileGround::RemoveMonster(MonsterRef creature) {
  if (std::erase(_TileGroundData._monsters, creature) > 0) Player::Instance()->CreatureRemoved.Emit(creature);
}

void TileGround::KillMonsterByData(MonsterRef data) {
  RemoveMonster(data);
  data->Die();
}

// Ends when no creature with that ID is left, so duplicates die too.
void TileGround::KillMonsterByID(int ID) {
  while (const MonsterRef creature = GetMonsterData(ID)) KillMonsterByData(creature);
}

// Gives 0 when the species lives on this very tile.
int TileGround::GetSameMonsterDistance(int MonsterID) const {
  int nearest = -1;
  for (const MonsterRef& creature : Player::Instance()->GetMonsterDataByID(MonsterID)) {
    const int distance = creature->_Parent->DistanceTo(_CoorX, _CoorY);
    if (nearest < 0 || distance < nearest) nearest = distance;
  }
  return nearest;
}

void TileGround::KillAllMonsters() {
  // Copied first, so that Die may alter the tile's list.
  const std::vector<MonsterRef> creatures = GetMonsterData();
  for (const MonsterRef& creature : std::views::reverse(creatures)) creature->Die();
}

}  // namespace pallidora
