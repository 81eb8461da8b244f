/*
 * Stages the visitors who come by ship or walk the map, and the screens that deal with them. Moor
 * sets which ship is in port and is called while the planet is being shaped, before any screen
 * opens. Offer builds the stagings for the pages of the ship's layout, while the others open their
 * panels or look at the map directly.
 */
#include "core/player/player.h"
#include "events/visitors/screens/ui_ship_event_layout.h"
#include "support/planets.h"
#include "support/staging.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

EventManager& Visitors() { return Player::Instance()->_EventManager; }

void Moor(ShipEventType type) {
  // The type and the cached data describe the same ship, so they are changed together.
  Visitors()._CurrentShipEventType = type;
  Visitors().SetCacheData(type);
}

Staging Offer(std::string name, ShipEventType type) {
  const auto stage = [type](GameHarness& game) {
    StartStaged(game, [type] {
      // For GoodShip no ship is moored, and only the page is chosen.
      if (type != ShipEventType::GoodShip) Moor(type);
    });
    UI().Open<UIShipEventLayout>(UITAG::ShipEventLayout).SetPage(type);
    game.RunFor(1.5f, 0.1f);
  };
  return {std::move(name), stage};
}

void EveryoneIsHere() {
  LushPlanet();
  Populate(60);
  Visitors().AddHotelEvent();
  const auto visit = [](IslandEventType type, int column, int row) {
    // Visitors are appended to the list directly, which puts each on a chosen tile.
    Visitors()._EventDataList.push_back(
        std::make_shared<EventData>(EventData{._Type = type, .Coordinate_x = column, .Coordinate_y = row}));
  };
  visit(IslandEventType::TourGroup, 9, 4);
  visit(IslandEventType::MonsterHunter, 12, 4);
  visit(IslandEventType::Bulldozer, 14, 5);
  Moor(ShipEventType::EventStore);
}

const Stagings kStagings{
    Offer("ShipEventLayout", ShipEventType::TourGroup),
    Offer("ShipEventLayout-adopt", ShipEventType::MonsterAdopt),
    Offer("ShipEventLayout-gardener", ShipEventType::Gardener),
    Offer("ShipEventLayout-good-ship", ShipEventType::GoodShip),
    Offer("ShipEventLayout-hotel", ShipEventType::Hotel),
    Offer("ShipEventLayout-hunter", ShipEventType::MonsterHunter),
    {"EventSelect",
     [](GameHarness& game) {
       StartStaged(game);
       UI().Open(UITAG::EventSelect);
     }},
    {"ShipEventResultLayout",
     [](GameHarness& game) {
       StartStaged(game);
       Visitors().ResultList = {IslandEventType::MonsterHunter};
       UI().Open(UITAG::ShipEventResultLayout);
     }},
    {"EventStore",
     [](GameHarness& game) {
       StartStaged(game, [] {
         Moor(ShipEventType::EventStore);
         // These write through _EventDataCache, so they must follow Moor, which sets the cache up
         // for the store.
         Visitors()._EventDataCache->Parameter = 1;
         Visitors()._EventDataCache->EventShopProducts[2] = true;
       });
       UI().Open(UITAG::EventStore);
     }},
    {"map-visitors",
     [](GameHarness& game) {
       game.StartPlaying(EveryoneIsHere);
       game.LookAt({17.5f, 5.6f}, 6.2f);
       game.RunFor(4, 1.f / 30);
     },
     true},
};

}  // namespace
}  // namespace pallidora
