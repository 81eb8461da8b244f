/*
 * Decides which ship is on offer and prepares what it brings. A new day picks from the weekday's
 * ships through CheckCurrentShip, and a summons asks for its own through MoorIf; both end in Moor,
 * which sets the type and the cached visit together. Arrivals that need a prepared visit read that
 * cache, so they have to run before ResetOnAnswer, which moors None and thereby empties it. The
 * readiness tests look at the state without mooring anything.
 */
#include <algorithm>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"

namespace pallidora {
namespace {

enum Weekday { kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday };

constexpr float kSundayApeChance = 0.2f;
constexpr int kFewestCreaturesForThursdayHunter = 3;
constexpr int kFewestCreaturesToCallHunter = 2;
constexpr int kFewestCreaturesToHunt = 10;
constexpr int kFoodToCallApe = 80;
constexpr int kHighestAdoptedRank = 3;
constexpr int kHighestBulldozedHeight = 8;

struct Range {
  int first;
  int last;
};
constexpr Range kStoreRows{1, 20};
constexpr Range kNewYearStoreRows{21, 23};
constexpr Range kRanksWorthHunting{3, 5};
constexpr Range kTrophyRanks{4, 5};
constexpr Range kLesserTrophyRanks{2, 3};

// Passes the ranks just outside each end, so kTrophyRanks asks with 3 and 6.
std::vector<MonsterRef> CreaturesOfRanks(Range ranks) {
  return Player::Instance()->GetMonsterDataByRankRange(ranks.first - 1, ranks.last + 1);
}

bool CanCombine(TileGround* tile) { return !tile->GetCombineList().empty(); }

bool HoldsRecyclables() {
  const CountMap items = ItemBagManager::Instance()->GetFunctionTypeItem(ItemFunctionType::Decomposition);
  return std::any_of(items.begin(), items.end(), [](const auto& entry) { return entry.second > 0; });
}

// 0 when there is nothing to hunt.
int ChoosePrey() {
  // The lesser ranks get their turn only when ranks 4 and 5 hold no creature with Deadable set. If
  // both come up empty, the hunter is planned with prey 0, which EndHunt rewards without a kill.
  for (const Range ranks : {kTrophyRanks, kLesserTrophyRanks}) {
    std::vector<MonsterRef> prey = CreaturesOfRanks(ranks);
    std::erase_if(prey, [](const MonsterRef& creature) { return !creature->_MonsterTableData->Deadable; });
    if (!prey.empty()) return Random::Pick(prey)->_MonsterID;
  }
  return 0;
}

int ChooseSpeciesToAdopt() {
  std::vector<int> ids;
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    if (species.Rank <= kHighestAdoptedRank) ids.push_back(species.id);
  }
  return ids.empty() ? 0 : Random::Pick(ids);
}

bool IsWorthLevelling(const TileGround* tile) {
  // A tile that has never been drawn shows nothing yet.
  const bool isDrawn = tile->_DisplayGroundType != GroundType::EGT_None;
  return !IsDesert(isDrawn ? tile->_DisplayGroundType : tile->Ground()) &&
         !tile->HasEffect(TileGroundEffectType::Hotel);
}

// Prefers a low tile on an available island that is worth levelling itself, in shuffled order.
// Failing that it takes a neighbour worth levelling, the last one noted during the loop, and
// failing that the first shuffled tile. The result is null only for a map without tiles.
const TileGround* ChooseBulldozerTarget() {
  Player& player = *Player::Instance();
  const TileList tiles = player.ShuffleTiles();
  const TileGround* neighbour = nullptr;
  for (const TileGround* tile : tiles) {
    if (tile->_Height > kHighestBulldozedHeight || !player.CheckIslandAvailable(tile->series)) continue;
    if (IsWorthLevelling(tile)) return tile;
    const auto found = std::ranges::find_if(tile->GetNearGrounds(), IsWorthLevelling);
    if (found != tile->GetNearGrounds().end()) neighbour = *found;
  }
  return neighbour || tiles.empty() ? neighbour : tiles.front();
}

const TileGround* ChooseGardenerTile() {
  const TileList tiles = Player::Instance()->ShuffleTiles();
  const auto tile = std::ranges::find_if(tiles, CanCombine);
  return tile == tiles.end() ? nullptr : *tile;
}

EventRef VisitAt(IslandEventType type, const TileGround* tile) {
  const EventRef visit = std::make_shared<EventData>(EventData{._Type = type});
  if (tile) visit->SetTile(*tile);
  return visit;
}

// Fixes the random choices when the ship moors, so that whoever reads the cache afterwards finds
// the same cell, species or store row. Offers without such a choice, Hotel among them, get null.
EventRef PrepareVisit(ShipEventType offer) {
  switch (offer) {
    case ShipEventType::TourGroup: {
      const TileCell cell = EventManager::CellOf(EventManager::RandomTourGroupDestination());
      return std::make_shared<EventData>(
          EventData{._Type = IslandEventType::TourGroup, .Coordinate_x = cell.column, .Coordinate_y = cell.row});
    }
    case ShipEventType::Ape:
      return std::make_shared<EventData>(EventData{.Parameter = EventManager::APE_ID});
    case ShipEventType::MonsterHunter:
      return std::make_shared<EventData>(EventData{._Type = IslandEventType::MonsterHunter, .Parameter = ChoosePrey()});
    case ShipEventType::MonsterAdopt:
      return std::make_shared<EventData>(EventData{.Parameter = ChooseSpeciesToAdopt()});
    case ShipEventType::EventStore: {
      const Range rows = GlobalDefine::IsDuringNewYearCampaigh() ? kNewYearStoreRows : kStoreRows;
      // A fresh vector<bool> holds false throughout, so none of the goods counts as sold yet.
      return std::make_shared<EventData>(
          EventData{.Parameter = Random::Between(rows.first, rows.last),
                    .EventShopProducts = std::vector<bool>(EventStoreTableData::kProductCount)});
    }
    case ShipEventType::Gardener:
      return VisitAt(IslandEventType::None, ChooseGardenerTile());
    case ShipEventType::Bulldozer:
      return VisitAt(IslandEventType::Bulldozer, ChooseBulldozerTarget());
    default:
      return nullptr;
  }
}

// Every branch gives at least one entry, since CheckCurrentShip passes the list to Random::Pick. A
// Thursday with fewer than 3 creatures gives None, which clears the offer; Wednesday and Saturday
// fall to the default, the store.
std::vector<ShipEventType> ShipsOfToday(const EventManager& visitors) {
  using enum ShipEventType;
  const auto withGardener = [&](std::vector<ShipEventType> ships) {
    if (visitors.isGardenerReady()) ships.push_back(Gardener);
    return ships;
  };
  switch (Calendar(Now()).weekday) {
    case kSunday:
      return withGardener({Random::Chance(kSundayApeChance) ? Ape : MonsterAdopt, Hotel});
    case kMonday:
      return withGardener({Ape});
    case kTuesday:
      return {Bulldozer};
    case kThursday:
      return {Player::Instance()->CountMonsters() >= kFewestCreaturesForThursdayHunter ? MonsterHunter : None};
    case kFriday:
      return {MonsterAdopt};
    default:
      return {EventStore};
  }
}

}  // namespace

void EventManager::CheckCurrentShip() {
  const std::vector<ShipEventType> ships = ShipsOfToday(*this);
  Moor(Random::Pick(ships));
}

void EventManager::SetCacheData(ShipEventType type) { _EventDataCache = PrepareVisit(type); }

void EventManager::ResetOnAnswer() { Moor(ShipEventType::None); }

// Replacing the cache drops this reference only: a visit already pushed into _EventDataList lives
// on through its own shared pointer.
void EventManager::Moor(ShipEventType type) {
  _CurrentShipEventType = type;
  SetCacheData(type);
}

// A refused summons leaves the ship already on offer, and its cached visit, as they are.
bool EventManager::MoorIf(bool comes, ShipEventType type) {
  if (comes) Moor(type);
  return comes;
}

TourGroupDestination EventManager::RandomTourGroupDestination() {
  using enum TourGroupDestination;
  // The right beach is kept for the hotel.
  static constexpr TourGroupDestination kDestinations[] = {SmallIsland, LeftBeach,   LeftPlain,
                                                           MiddleLack,  MiddlePlain, RightPlain};
  return Random::Pick(kDestinations);
}

TileCell EventManager::CellOf(TourGroupDestination destination) {
  // In the order of TourGroupDestination.
  constexpr TileCell kCells[] = {{9, 4}, {4, 1}, {9, 4}, {8, 7}, {12, 7}, {12, 4}, {17, 3}, {17, 7}};
  // The enum value is the index: LeftPlain is 3 and gives {8, 7}. A new destination needs its cell
  // at the same position, or the later ones shift.
  return kCells[static_cast<int>(destination)];
}

bool EventManager::isGardenerReady() const {
  return isEventEnable && std::ranges::any_of(Player::Instance()->GetAllTileGround(), CanCombine);
}

// An expired hunter still counts as present until the next update removes him. The two callers
// differ in the count they demand: 10 creatures for readiness, 2 for a summons.
bool EventManager::CanHunt(int fewestCreatures) const {
  return !HasEvent(IslandEventType::MonsterHunter) && Player::Instance()->CountMonsters() >= fewestCreatures &&
         !CreaturesOfRanks(kRanksWorthHunting).empty();
}

bool EventManager::isMonsterHunterReady() const { return CanHunt(kFewestCreaturesToHunt); }

bool EventManager::isDecompositionReady() const {
  return isEventEnable && DecompositionRemainTimes > 0 && HoldsRecyclables();
}

bool EventManager::CallTourGroup() {
  return MoorIf(isEventEnable && !HasEvent(IslandEventType::TourGroup), ShipEventType::TourGroup);
}

// Comes even while a hotel stands; AddHotelEvent then hands back the standing one.
bool EventManager::CallHotel() { return MoorIf(true, ShipEventType::Hotel); }

bool EventManager::CallMonsterHunter() {
  return MoorIf(CanHunt(kFewestCreaturesToCallHunter), ShipEventType::MonsterHunter);
}

bool EventManager::CallGardener() {
  return MoorIf(std::ranges::any_of(Player::Instance()->GetAllTileGround(), CanCombine), ShipEventType::Gardener);
}

bool EventManager::CallApe() {
  const auto feedsApe = [](const TileGround* tile) { return tile->_TileGroundData._Food >= kFoodToCallApe; };
  const bool hasFood = std::ranges::any_of(Player::Instance()->GetAllTileGround(), feedsApe);
  return MoorIf(hasFood && !HasEvent(IslandEventType::Ape), ShipEventType::Ape);
}

// A summons asks only for recyclables, whereas isDecompositionReady also wants isEventEnable and a
// remaining turn.
bool EventManager::CallDecomposition() { return MoorIf(HoldsRecyclables(), ShipEventType::Decomposition); }

bool EventManager::CallEventStore() { return MoorIf(true, ShipEventType::EventStore); }

bool EventManager::CallBulldozer() { return MoorIf(true, ShipEventType::Bulldozer); }

}  // namespace pallidora
