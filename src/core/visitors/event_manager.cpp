/*
 * Carries the visits in progress from one update to the next. UpdateEvent first drops the visits
 * marked as _Expired, then runs the day change, fires and ape checks on the rest, refills the good
 * ship and, on a new day, moors the next ship. Ending a visit means setting its flag, so
 * GetEventData and HasEvent still find it until the following update. Results to announce collect
 * in ResultList, while rewards are paid at once.
 */
#include "core/visitors/event_manager.h"

#include <algorithm>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "foundation/saturate.h"

namespace pallidora {
namespace {

constexpr int kMeteorFireTicks = 3;
constexpr int kRecyclingsPerDay = 3;
constexpr int kWoodPerBulldozer = 2;

TileList TilesAround(const EventData& visit, int distance) {
  return Player::Instance()->GetTileAreaByCoordinate(visit.Coordinate_x, visit.Coordinate_y, distance);
}

void RemoveEffectFrom(const TileList& tiles, TileGroundEffectType effect) {
  for (TileGround* tile : tiles) tile->RemoveEffect(effect);
}

// A tile that does not exist counts as an ape gone. The radius of 1 matches the one SettleApe
// marks with the effect, so both must change together.
void EndIfApeIsGone(EventData& visit) {
  const TileGround* tile = visit.Tile();
  if (tile && tile->HasMonster(EventManager::APE_ID)) return;
  visit._Expired = true;
  RemoveEffectFrom(TilesAround(visit, 1), TileGroundEffectType::Ape);
}

void LevelGround(const EventData& visit) {
  if (!visit.Tile()) return;
  visit.Tile()->RemoveEffect(TileGroundEffectType::Bulldozer);
  for (TileGround* tile : TilesAround(visit, 1)) {
    tile->SetWater(0);
    tile->SetDisplayGroundDirty();
  }
}

}  // namespace

TileGround* EventData::Tile() const { return Player::Instance()->GetTileByCoordinate(Coordinate_x, Coordinate_y); }

void EventData::SetTile(const TileGround& tile) {
  Coordinate_x = tile._CoorX;
  Coordinate_y = tile._CoorY;
}

void EventManager::UpdateEvent(int ticks, bool NextDay) {
  if (std::erase_if(_EventDataList, [](const EventRef& visit) { return visit->_Expired; }) > 0) {
    Player::Instance()->VisitorsChanged.Emit();
  }
  // Visits are flagged rather than erased here, because changing the vector's size inside this
  // loop could invalidate its iterators.
  for (const EventRef& visit : _EventDataList) {
    if (NextDay) BeginDay(*visit);
    if (visit->_Type == IslandEventType::MeteorFire) BurnMeteorFire(*visit, ticks);
    if (visit->_Type == IslandEventType::Ape) EndIfApeIsGone(*visit);
  }
  RefillGoodShip(ticks);
  if (NextDay) {
    CheckCurrentShip();
    DecompositionRemainTimes = kRecyclingsPerDay;
    Player::Instance()->VisitorsChanged.Emit();
  }
}

void EventManager::BeginDay(EventData& visit) {
  switch (visit._Type) {
    case IslandEventType::TourGroup:
      visit._Expired = true;
      SpreadTourGroupPostion(visit.Coordinate_x, visit.Coordinate_y, 1);
      ResultList.push_back(visit._Type);
      break;
    case IslandEventType::Hotel:
      // Set rather than added, so diamonds left uncollected yesterday do not pile up.
      visit.Parameter = GlobalDefine::DiamondPerDayByHotel;
      break;
    case IslandEventType::Ape:
      // The exchange makes hasReward remember the announcement, so the ape is reported on its
      // first new day and not again.
      if (!std::exchange(visit.hasReward, true)) ResultList.push_back(visit._Type);
      break;
    case IslandEventType::MonsterHunter:
      visit._Expired = true;
      EndHunt(visit);
      break;
    case IslandEventType::EventStore:
      visit._Expired = true;
      break;
    case IslandEventType::Bulldozer:
      visit._Expired = true;
      LevelGround(visit);
      ResultList.push_back(visit._Type);
      ItemBagManager::Instance()->UpdateBag(Item::Wood, kWoodPerBulldozer);
      break;
    default:
      break;
  }
}

void EventManager::BurnMeteorFire(EventData& fire, int ticks) {
  AddSaturating(fire._Ticks, ticks);
  // A fire at 1 tick that gets 2 more reaches 3 and ends in this update.
  if (fire._Ticks < kMeteorFireTicks) return;
  fire._Expired = true;
  const auto endIfNear = [&](IslandEventType type) {
    const EventRef visit = GetEventData(type);
    const bool isNear = visit && GlobalDefine::DistanceOfTile(visit->Coordinate_x, visit->Coordinate_y,
                                                              fire.Coordinate_x, fire.Coordinate_y) <= kMeteorReach;
    if (isNear) visit->_Expired = true;
    return isNear;
  };
  // The hotel's effect is cleared from the whole map, whereas the fire's own goes from the tiles
  // within kMeteorReach.
  if (endIfNear(IslandEventType::Hotel))
    RemoveEffectFrom(Player::Instance()->GetAllTileGround(), TileGroundEffectType::Hotel);
  endIfNear(IslandEventType::TourGroup);
  RemoveEffectFrom(TilesAround(fire, kMeteorReach), TileGroundEffectType::MeteorFire);
}

void EventManager::EndHunt(const EventData& hunt) {
  const Player& player = *Player::Instance();
  // A prey of 0 means no particular species: nothing is killed here and the Ghost is still paid.
  // Otherwise the hunt yields nothing if GetMonsterCount finds none, and only prey standing on the
  // hunt's own tile is killed.
  if (const int prey = hunt.Parameter; prey != 0) {
    if (player.GetMonsterCount(prey) == 0) return;
    for (const MonsterRef& creature : player.GetAllMonsterData()) {
      if (creature->_MonsterID == prey && creature->_Parent.Get() == hunt.Tile()) creature->Die();
    }
  }
  ResultList.push_back(IslandEventType::MonsterHunter);
  ItemBagManager::Instance()->UpdateBag(Item::Ghost, 1);
}

EventRef EventManager::GetEventData(IslandEventType type) const {
  const auto visit = std::ranges::find(_EventDataList, type, &EventData::_Type);
  return visit == _EventDataList.end() ? nullptr : *visit;
}

void EventManager::SpreadTourGroupPostion(int x, int y, int distance) {
  for (TileGround* tile : Player::Instance()->GetTileAreaByCoordinate(x, y, distance)) tile->AddToxic(1);
}

int EventManager::CurrentHotelDiamond() const {
  const EventRef hotel = GetEventData(IslandEventType::Hotel);
  return hotel ? hotel->Parameter : 0;
}

int EventManager::GetHotelDiamond() {
  const EventRef hotel = GetEventData(IslandEventType::Hotel);
  if (!hotel) return 0;
  // Emptying the hotel while reading it makes a second call before the next new day pay 0.
  const int diamonds = std::exchange(hotel->Parameter, 0);
  Player::Instance()->gainGameCoin(diamonds);
  return diamonds;
}

}  // namespace pallidora
