/*
 * Turns an accepted offer into something on the map: a tile is found, effects or a creature are
 * put there, and a visit that lasts is added to _EventDataList. Tour group, adoption, hunter and
 * bulldozer start from _EventDataCache and give null without it; a plan that is pushed stays the
 * same object as the cached one. Hotel, ape and meteor visits are built anew by AddVisit.
 * UpdateEvent later ends the visits that begin here.
 */
#include <algorithm>

#include "core/player/player.h"

namespace pallidora {
namespace {

constexpr TileCell kHotelCell{17, 3};
constexpr int kHotelReach = 2;
constexpr int kTourGroupReach = 2;
constexpr float kMeteorBlastRadius = 4;
// Where a newcomer goes when no tile has food for it.
constexpr TileCell kFallbackHome{12, 6};
constexpr int kApeHeights[] = {3, 4, 6, 7};
constexpr int kSmallIslandTags[] = {TileTag(3, 1), TileTag(4, 1), TileTag(5, 1)};

// The first tile with the most of something; null when none has any.
TileGround* TileWithMost(const TileList& tiles, int TileGroundData::*amount) {
  const auto amountOf = [amount](const TileGround* tile) { return tile->_TileGroundData.*amount; };
  // max_element gives the first of equal tiles, and an amount of 0 counts as none, so tiles
  // without food yield null rather than an arbitrary one.
  const auto best = std::ranges::max_element(tiles, {}, amountOf);
  return best != tiles.end() && amountOf(*best) > 0 ? *best : nullptr;
}

// Puts a creature on the richest tile that it accepts, and gives that tile.
TileGround* MoveIn(int species, const auto& accepts) {
  Player& player = *Player::Instance();
  const TileList tiles = player.TilesWhere(
      [&](const TileGround& tile) { return accepts(tile) && !tile.HasEffect(TileGroundEffectType::Hotel); });
  TileGround* home = TileWithMost(tiles, &TileGroundData::_Food);
  // The fallback is taken as it is, without asking accepts or looking for the hotel's effect.
  if (!home) home = player.GetTileByCoordinate(kFallbackHome.column, kFallbackHome.row);
  if (!home) return nullptr;
  home->AddMonster(MonsterData::CreateWithID(species, home));
  player.CreaturesChanged.Emit();
  return home;
}

void AddEffectAround(TileCell cell, int distance, TileGroundEffectType effect) {
  for (TileGround* tile : Player::Instance()->GetTileAreaByCoordinate(cell.column, cell.row, distance))
    tile->AddEffect(effect);
}

}  // namespace

EventRef EventManager::AddVisit(IslandEventType type, TileCell cell) {
  const EventData visit{._Type = type, .Coordinate_x = cell.column, .Coordinate_y = cell.row};
  return _EventDataList.emplace_back(std::make_shared<EventData>(visit));
}

EventRef EventManager::AddTourGroupEvent() {
  const EventRef visit = _EventDataCache;
  if (!visit) return nullptr;
  Player& player = *Player::Instance();
  const TileList area = player.GetTileAreaByCoordinate(visit->Coordinate_x, visit->Coordinate_y, kTourGroupReach);
  // The group moves to the most toxic tile within reach; where none has any, it stays at the
  // planned cell.
  if (const TileGround* dirtiest = TileWithMost(area, &TileGroundData::_Toxic)) visit->SetTile(*dirtiest);
  _EventDataList.push_back(visit);
  player.gainGameCoin(GlobalDefine::DiamondPerTourGroupShip);
  player.AdvanceAchievement(AchievementCounter::TourGuide);
  return visit;
}

EventRef EventManager::AddHotelEvent() {
  // A standing hotel is returned untouched, so a second arrival neither refills its diamonds nor
  // advances the achievement.
  if (EventRef standing = GetEventData(IslandEventType::Hotel)) return standing;
  AddEffectAround(kHotelCell, kHotelReach, TileGroundEffectType::Hotel);
  const EventRef visit = AddVisit(IslandEventType::Hotel, kHotelCell);
  visit->Parameter = GlobalDefine::DiamondPerDayByHotel;
  Player::Data().missionData.HotelCondition = true;
  Player::Instance()->AdvanceAchievement(AchievementCounter::Chairman);
  return visit;
}

EventRef EventManager::AddApeEvent() {
  TileGround* home = MoveIn(APE_ID, [](const TileGround& tile) {
    return std::ranges::count(kApeHeights, tile._Height) > 0 &&
           std::ranges::count(kSmallIslandTags, tile._AreaTag) == 0;
  });
  return home ? SettleApe(*home) : nullptr;
}

EventRef EventManager::SettleApe(TileGround& tile) {
  const TileCell cell{tile._CoorX, tile._CoorY};
  // Must not reach further than the distance of 1 that EndIfApeIsGone clears, or the effect would
  // outlast the ape.
  AddEffectAround(cell, 1, TileGroundEffectType::Ape);
  return AddVisit(IslandEventType::Ape, cell);
}

EventRef EventManager::AddMonsterAdoptEvent() {
  const MonsterTableData* species = _EventDataCache ? Tables()._MonsterTable.Find(_EventDataCache->Parameter) : nullptr;
  if (!species) return nullptr;
  const TileGround* home =
      MoveIn(species->id, [&](const TileGround& tile) { return species->LivesAtHeight(tile._Height); });
  if (!home) return nullptr;
  // The result only tells the caller who moved in and where; it is not added to the list, so
  // HasEvent and UpdateEvent do not see it.
  const EventRef adoption = std::make_shared<EventData>(EventData{.Parameter = species->id});
  adoption->SetTile(*home);
  return adoption;
}

EventRef EventManager::AddMonsterHunterEvent() {
  if (!_EventDataCache) return nullptr;
  const Player& player = *Player::Instance();
  const int species = _EventDataCache->Parameter;
  // Species 0 opens the hunt to any creature. With no prey left the cache is cleared as well, so a
  // repeated call gives null too.
  const std::vector<MonsterRef> prey = species > 0 ? player.GetMonsterDataByID(species) : player.GetAllMonsterData();
  if (prey.empty()) return _EventDataCache = nullptr;
  // The prey's tile is fixed on arrival, and EndHunt kills only what it finds on this tile at the
  // end.
  _EventDataCache->SetTile(*Random::Pick(prey)->_Parent);
  _EventDataCache->hasReward = true;
  return _EventDataList.emplace_back(_EventDataCache);
}

ERROR_CODE EventManager::AddGardenerEvent(const CombineGroundData& data) {
  return data.TileList.empty() ? ERROR_CODE::NOT_FOUND
                               : data.TileList.front()->Combine(data.TileList, data.CombineType);
}

EventRef EventManager::AddBulldozerEvent() {
  if (!_EventDataCache) return nullptr;
  if (TileGround* tile = _EventDataCache->Tile()) tile->AddEffect(TileGroundEffectType::Bulldozer);
  return _EventDataList.emplace_back(_EventDataCache);
}

void EventManager::AddMeteorEvent(int x, int y) {
  Player& player = *Player::Instance();
  AddVisit(IslandEventType::MeteorFire, {x, y});
  // BurnMeteorFire clears the effect over the same kMeteorReach, so the two must stay equal.
  // Creatures are struck by their distance from the tile's centre instead.
  for (TileGround* tile : player.GetTileAreaByCoordinate(x, y, kMeteorReach)) {
    tile->DestroyGround();
    tile->AddEffect(TileGroundEffectType::MeteorFire);
  }
  for (const MonsterRef& creature : player.scenery->CreaturesNear(TileCentre(x, y), kMeteorBlastRadius)) {
    // The victim is counted before Die, so the count does not depend on what dying changes.
    player.CountMeteorVictim(*creature);
    creature->Die();
  }
}

}  // namespace pallidora
