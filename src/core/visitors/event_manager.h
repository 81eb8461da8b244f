#pragma once

#include <vector>

#include "core/tiles/tile_ground.h"
#include "core/visitors/event_data.h"
#include "foundation/species_ids.h"

namespace pallidora {

// The saved state of the island's visitors: the visits in progress, the ship on offer and the good ship's capital.
class EventManager {
 public:
  static constexpr int APE_ID = Species::Ape;
  static constexpr int kMostGoodShipCapital = 15;
  static constexpr int kTicksPerGoodShipCapital = 1200;
  static constexpr float kSuperEnergyFactor = 3;
  static constexpr int kMeteorReach = 2;

  // The course of the visits (event_manager.cpp).
  void UpdateEvent(int ticks, bool NextDay);
  // The first visit of a kind, expired or not.
  EventRef GetEventData(IslandEventType type) const;
  bool HasEvent(IslandEventType type) const { return GetEventData(type) != nullptr; }
  static void SpreadTourGroupPostion(int x, int y, int distance);
  int CurrentHotelDiamond() const;
  // Collects them.
  int GetHotelDiamond();

  // The good ship (good_ship.cpp).
  bool isGoodShipReady() const { return _GoodShipCapital > 0; }
  bool isSuperGoodShipReady() const;
  bool OnConsumeAD(ADRewardType type);

  // The ship on offer (ship_offers.cpp). A summons says whether the ship comes.
  void CheckCurrentShip();
  void SetCacheData(ShipEventType type);
  void ResetOnAnswer();
  static TourGroupDestination RandomTourGroupDestination();
  static TileCell CellOf(TourGroupDestination destination);
  bool isGardenerReady() const;
  bool isMonsterHunterReady() const;
  bool isDecompositionReady() const;
  bool CallTourGroup();
  bool CallHotel();
  bool CallMonsterHunter();
  bool CallGardener();
  bool CallApe();
  bool CallDecomposition();
  bool CallEventStore();
  bool CallBulldozer();

  // Arrivals (visitor_arrivals.cpp). Each gives its visit, or null when nobody came.
  EventRef AddTourGroupEvent();
  EventRef AddHotelEvent();
  EventRef AddApeEvent();
  EventRef AddMonsterAdoptEvent();
  EventRef AddMonsterHunterEvent();
  ERROR_CODE AddGardenerEvent(const CombineGroundData& data);
  EventRef AddBulldozerEvent();
  void AddMeteorEvent(int x, int y);
  // Starts the visit of an ape that lives on the tile already.
  EventRef SettleApe(TileGround& tile);

  std::vector<EventRef> _EventDataList;
  int _GoodShipCooldown = 0;  // ticks until the next unit of capital; 0 while none is due
  int _GoodShipCapital = 10;
  DateTime _SuperGoodShipLastTime = kMinDateTime;
  ShipEventType _CurrentShipEventType = ShipEventType::None;
  EventRef _EventDataCache;  // the visit prepared for the offer, where it needs one
  int DecompositionRemainTimes = 0;
  std::vector<IslandEventType> ResultList;  // still to be announced, oldest first
  bool isPlayerOrder = false;               // unused, but part of the save format
  bool isEventEnable = true;                // not saved

 private:
  void BeginDay(EventData& visit);
  void BurnMeteorFire(EventData& fire, int ticks);
  void EndHunt(const EventData& hunt);
  void RefillGoodShip(int ticks);
  void Moor(ShipEventType type);
  bool MoorIf(bool comes, ShipEventType type);
  bool CanHunt(int fewestCreatures) const;
  EventRef AddVisit(IslandEventType type, TileCell cell);
};

}  // namespace pallidora
