/*
 * Turns taps on the ships and on the ad box into screens. Each handler first lets MakeWayForShip
 * put away the map tool in use, and gives up if that reports photo mode. The trade ship has its
 * own screen, the bulldozer first shows its site on the map, and the other event ships go straight
 * to the offer window.
 */
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "events/visitors/event_view_manager.h"
#include "events/visitors/screens/ui_ship_event_layout.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/map_tools.h"
#include "ui/framework/text_pop_up.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

constexpr float kSecondsToSeeTheSite = 0.5f;

// Ends the map tool in hand. False in photo mode, where a ship is only scenery.
bool MakeWayForShip() {
  GameController& game = *GameController::Instance();
  // Read once, so that the tests below all judge the tool that was in hand at the tap, even if a
  // step among them changes the state.
  const ControlState tool = game.CurrentControlState();
  if (tool == ControlState::ECS_Snapshot) return false;
  if (tool == ControlState::ECS_CombineGound) UI().CloseIfShown(UITAG::CombineGroundSelect);
  if (tool == ControlState::ECS_ControlRain) game.WateringInterrupted.Emit();
  if (tool != ControlState::ECS_None) LeaveMapTool();
  return true;
}

void OpenOffer(ShipEventType type) { UI().Open<UIShipEventLayout>(UITAG::ShipEventLayout).SetPage(type); }

}  // namespace

void EventViewManager::OnClickEventShip() {
  if (!MakeWayForShip()) return;
  if (_CurrentEventShip == ShipEventType::EventStore) {
    UI().Open(UITAG::EventStore);
  } else if (_CurrentEventShip == ShipEventType::Bulldozer) {
    Run(PresentBulldozer());
  } else {
    OpenOffer(_CurrentEventShip);
  }
}

Sequence EventViewManager::PresentBulldozer() {
  const EventRef offer = Player::Instance()->_EventManager._EventDataCache;
  if (TileGround* target = offer ? offer->Tile() : nullptr) {
    // The target joins its neighbours as the last tile, which is where ShowSite looks for the tile
    // to place the grid by.
    CombineGroundData site{.TileList = target->GetNearGrounds()};
    site.TileList.push_back(target);
    UIShipEventLayout::ShowSite(site, target->Object().Position());
  }
  co_await Seconds(kSecondsToSeeTheSite);
  // The player can act during the pause, so both conditions are tested after it: the same ship
  // must still be there and no other screen may have opened.
  const bool isStillDue = _CurrentEventShip == ShipEventType::Bulldozer && UI().CurrentOpenedNormalUI == UITAG::None;
  if (isStillDue) {
    OpenOffer(ShipEventType::Bulldozer);
  } else if (!UI().IsShown(UITAG::ShipEventLayout)) {
    ShowGrid(false);
  }
}

void EventViewManager::OnClickDecompositionShip() {
  if (MakeWayForShip()) UI().Open(UITAG::DecompositionPanel);
}

void EventViewManager::OnClickGoodShip() {
  if (!MakeWayForShip()) return;
  // The ship can be tapped when it has nothing to give, in which case a message takes the place of
  // the offer.
  if (Player::Instance()->_EventManager.isGoodShipReady()) {
    OpenOffer(ShipEventType::GoodShip);
  } else {
    ShowMessage(Localize(Text::ShipHasNothing));
  }
}

void EventViewManager::OnClickEventADBox() {
  if (MakeWayForShip()) UI().Open(UITAG::EventAD);
}

}  // namespace pallidora
