#pragma once

#include <memory>
#include <vector>

namespace pallidora {

// A visit in progress, and the offer of a moored ship. They number the same visitors differently.
enum class IslandEventType {
  None,
  TourGroup,
  Hotel,
  MeteorFire,
  Ape,
  MonsterHunter,
  Gardener,
  Decomposition,
  EventStore,
  Bulldozer
};
enum class ShipEventType {
  None,
  TourGroup,
  Hotel,
  Ape,
  MonsterHunter,
  MonsterAdopt,
  GoodShip,
  Gardener,
  Decomposition,
  EventStore,
  Bulldozer
};

// What the good ship pays for one offer.
enum class ADRewardType { Diamond, Energy, SuperEnergy, BonusEnergy, RedEnvelope };

enum class TourGroupDestination {
  None,
  SmallIsland,
  LeftBeach,
  LeftPlain,
  MiddleLack,
  MiddlePlain,
  RightBeach,
  RightPlain
};

class TileGround;

// One visit, or the plan of one that is still on offer.
struct EventData {
  // Null when the map has no such tile.
  TileGround* Tile() const;
  void SetTile(const TileGround& tile);

  bool _Expired = false;  // the next update removes it
  int _Ticks = 0;         // how long a meteor's fire has burnt
  IslandEventType _Type = IslandEventType::None;
  int Coordinate_x = 0;
  int Coordinate_y = 0;
  // A hotel's waiting diamonds, the species to hunt or adopt, or the store's row.
  int Parameter = 0;
  bool hasReward = false;               // the ape has been announced, or the hunter still has his present
  std::vector<bool> EventShopProducts;  // which of the store's goods are sold
};

using EventRef = std::shared_ptr<EventData>;

}  // namespace pallidora
