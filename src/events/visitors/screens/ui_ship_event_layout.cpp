/*
 * Ties the offer window to its template and carries out the player's answer. Confirming closes the
 * window and then calls the EventViewManager method that fits the page shown, except that buying
 * back a hotel is settled here. Refusals are bound from a table and reach EventViewManager before
 * the window closes. ShowSite turns the camera to a group of tiles and outlines them, and CloseUI
 * takes the outline away again.
 */
#include "events/visitors/screens/ui_ship_event_layout.h"

#include "core/player/player.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "events/visitors/event_view_manager.h"
#include "foundation/text/localize.h"
#include "foundation/text/text_ids.h"
#include "map/audio/audio_manager.h"
#include "map/camera/move_camera.h"
#include "map/map_tools.h"
#include "map/tiles/world_map_grid.h"
#include "ui/framework/text_pop_up.h"

namespace pallidora {
namespace {

// In diamonds. It must stay above 0, because GetHotelPrice uses 0 to say that there is no hotel.
constexpr int kHotelPrice = 50;
constexpr float kHotelViewSize = 3.4f;
// The camera aims 5 units to the left of the site, which therefore appears right of the middle:
// for a site at x = 12 the view centres on x = 7.
constexpr Vec2 kCameraBesideSite{-5, 0};
constexpr float kSiteViewSize = 7;
constexpr float kFocusSeconds = 1.5f;

// The names are the ones by which the template calls these actions, so a changed spelling must
// change in both places.
constexpr std::pair<const char*, void (EventViewManager::*)()> kRefusals[] = {
    {"OnCancelTourGroup", &EventViewManager::OnCancelTourGroup},
    {"OnCancelHotel", &EventViewManager::OnCancelHotel},
    {"OnCancelApe", &EventViewManager::OnCancelApe},
    {"OnCancelMonsterAdmopt", &EventViewManager::OnCancelMonsterAdmopt},
    {"OnCancelMonsterHunter", &EventViewManager::OnCancelMonsterHunter},
    {"OnCancelGardener", &EventViewManager::OnCancelGardener},
    {"OnCancelBulldozer", &EventViewManager::OnCancelBulldozer},
    {"OnCancelGoodShip", &EventViewManager::OnCancelGoodShip},
};

}  // namespace

PALLIDORA_COMPONENT(UIShipEventLayout);

void UIShipEventLayout::Bind(TemplateBinder& bind) {
  BasicUIController::Bind(bind);
  bind("TourGroupLayout", TourGroupLayout);
  bind("HotelLayout", HotelLayout);
  bind("HotelContractLayout", HotelContractLayout);
  bind("ApeLayout", ApeLayout);
  bind("MonsterHunterLayout", MonsterHunterLayout);
  bind("MonsterAdoptLayout", MonsterAdoptLayout);
  bind("GoodShipLayout", GoodShipLayout);
  bind("GardenerLayout", GardenerLayout);
  bind("BulldozerLayout", BulldozerLayout);
  bind("GoodShipEnergyGroup", GoodShipEnergyGroup);
  bind("GoodShipRedEnvelopeGroup", GoodShipRedEnvelopeGroup);
  bind("frame", frame);
  bind("backdrop", backdrop);
  bind("windowTitle", title);
  bind("Content", Content);
  bind("confirm/label", FunctionbuttonText);
  bind("TourGroupLayout/landscape", TourGroupImage);
  bind("GardenerLayout/landscape", GardenerImage);
  bind("HunterTargetImage", HunterTargetImage);
  bind("AdoptImage", AdoptImage);
  bind("CombineTargetSprite", CombineTargetSprite);
  bind.Required("aside-x", asideX);
  bind.Action("OnClickConfirm", &UIShipEventLayout::OnClickConfirm);
  bind.Action("onClickClose", &UIShipEventLayout::onClickClose);
  for (const auto& [name, refusal] : kRefusals) {
    // The action outlives the loop, so the method pointer is copied into it under its own name
    // instead of being captured by reference.
    bind.Action(name, [this, refusal = refusal] {
      (EventViewManager::Instance()->*refusal)();
      CloseUI();
    });
  }
}

void UIShipEventLayout::ShowSite(const CombineGroundData& site, Vec2 centre) {
  MoveCamera& camera = *MoveCamera::Instance();
  camera.CameraFocus(centre + kCameraBesideSite, kSiteViewSize, kFocusSeconds);
  // At a closer zoom the site would lie beyond the edge of the screen.
  camera.targetSize = kSiteViewSize;
  // The last tile in the list is the one the grid is placed by, so the list must not be empty and
  // its order matters. PresentBulldozer, for example, appends its target last.
  WorldMapGrid::Instance()->DisplayAreaGrid(site.TileList.back()->_CoorX, site.TileList.back()->_CoorY, site);
}

// The outline lies on the map and not in the window, so it has to be removed separately. This runs
// for pages without a site too.
bool UIShipEventLayout::CloseUI() {
  ShowGrid(false);
  return BasicUIController::CloseUI();
}

void UIShipEventLayout::OnClickConfirm() {
  EventViewManager& ships = *EventViewManager::Instance();
  // First, so that a video may take the screen.
  CloseUI();
  // The kind and the gardener's plan are read after the window has closed, so closing must not
  // reset them.
  switch (CurrentShowType) {
    case ShipEventType::TourGroup:
      ships.OnConfirmTourGroup();
      Player::Instance()->UpdateMissionProgress(MissionType::TourGroup);
      break;
    case ShipEventType::Hotel:
      // The same test as in ShowHotel, so that the button does what the page has offered.
      return GetHotelPrice() > 0 ? BuyHotelBack() : ships.OnConfirmHotel();
    case ShipEventType::Ape:
      return ships.OnConfirmApe();
    case ShipEventType::MonsterHunter:
      return ships.OnConfirmMonsterHunter();
    case ShipEventType::MonsterAdopt:
      return ships.OnConfirmMonsterAdopt();
    case ShipEventType::GoodShip:
      return ships.OnConfirmGoodShip();
    case ShipEventType::Bulldozer:
      return ships.OnConfirmBulldozer();
    case ShipEventType::Gardener:
      // Empty until ShowGardener has stored a plan.
      if (CombineDataCache) ships.OnConfirmGardenerEvent(*CombineDataCache);
      break;
    default:
      break;
  }
}

int UIShipEventLayout::GetHotelPrice() {
  return Player::Instance()->_EventManager.HasEvent(IslandEventType::Hotel) ? kHotelPrice : 0;
}

void UIShipEventLayout::BuyHotelBack() {
  Player& player = *Player::Instance();
  // Payment comes first, so that a refused one leaves the hotel and its effects as they are.
  if (!player.PayDiamonds("BuyHotelBack", GetHotelPrice(), PriceReport::AsText)) {
    ShowMessage(Localize(Text::NotEnoughDiamonds));
    return;
  }
  AudioManager::Instance()->PlayPurchaseSoundEffect();
  // All tiles are gone through, not just the hotel's own, so that the effect is left on none of
  // them.
  for (TileGround* tile : player.GetAllTileGround()) tile->RemoveEffect(TileGroundEffectType::Hotel);
  // There is an event to find: OnClickConfirm comes this way only after HasEvent has reported a
  // hotel.
  const EventRef hotel = player._EventManager.GetEventData(IslandEventType::Hotel);
  hotel->_Expired = true;
  if (const TileGround* tile = hotel->Tile())
    MoveCamera::Instance()->CameraFocus(tile->Object(), kHotelViewSize, kFocusSeconds);
  // This and the next call do what SendShipAway does for the other answers.
  player._EventManager.ResetOnAnswer();
  EventViewManager::Instance()->SetViewDirty();
  ShowMessage(Localize(Text::PurchaseComplete));
}

}  // namespace pallidora
