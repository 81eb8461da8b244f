#pragma once

#include <optional>

#include "core/tiles/tile_ground.h"
#include "core/visitors/event_data.h"
#include "ui/framework/basic_ui_controller.h"

namespace pallidora {

class Image;
class Label;

// What a ship offers, on one page for each kind. For an offer that concerns certain tiles the window stands aside.
class UIShipEventLayout final : public BasicUIController {
 public:
  // Outlines the tiles, and brings them into the part of the screen that the window leaves free.
  static void ShowSite(const CombineGroundData& site, Vec2 centre);

  // Call it once the screen is open.
  void SetPage(ShipEventType type);
  bool CloseUI() override;
  void Bind(TemplateBinder& bind) override;

 private:
  // The pages (ship_offer_pages.cpp).
  void ShowPage(SceneObject& page, int titleId, std::string_view words);
  void ShowTourGroup(const EventData* offer);
  void ShowHotel();
  void ShowGoodShip();
  void ShowGardener(const EventData* offer);
  void StandAside(bool aside);

  void OnClickConfirm();
  void onClickClose() { CloseUI(); }
  static int GetHotelPrice();
  static void BuyHotelBack();

  Handle<SceneObject> TourGroupLayout, HotelLayout, HotelContractLayout, ApeLayout, MonsterHunterLayout,
      MonsterAdoptLayout, GoodShipLayout, GardenerLayout, BulldozerLayout;
  Handle<SceneObject> GoodShipEnergyGroup, GoodShipRedEnvelopeGroup, frame, backdrop;
  Handle<Label> title, Content, FunctionbuttonText;
  Handle<Image> TourGroupImage, HunterTargetImage, AdoptImage, CombineTargetSprite, GardenerImage;
  float asideX = 0;

  ShipEventType CurrentShowType = ShipEventType::None;
  std::optional<CombineGroundData> CombineDataCache;
};

}  // namespace pallidora
