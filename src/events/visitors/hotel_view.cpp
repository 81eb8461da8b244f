/*
 * Matches the icon and the collider to the waiting diamonds on each update, and turns a tap into a
 * payout or, with the meteor tool in hand, into a strike on the hotel's own tile.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/widgets/canvas.h"
#include "events/visitors/event_view_manager.h"
#include "foundation/item_ids.h"
#include "map/map_tools.h"
#include "ui/framework/ui_manager.h"

namespace pallidora {
namespace {

// The hotel. It takes taps only while its diamonds wait; otherwise they reach the tile beneath it.
class HotelView final : public Component {
 public:
  void Bind(TemplateBinder& bind) override {
    bind("DiamondIcon", DiamondIcon);
    bind.Action("OnTap", &HotelView::OnTap);
  }

 private:
  void Update() override {
    const bool hasDiamonds = Player::Instance()->_EventManager.CurrentHotelDiamond() > 0;
    DiamondIcon->SetActive(hasDiamonds);
    Get<Collider>().SetEnabled(hasDiamonds);
  }

  void OnTap() {
    if (GameController::Instance()->CurrentControlState() == ControlState::ECS_ControlMeteor) {
      CallDownMeteor();
    } else {
      UI().PlayCoinEffect(Canvas::FromWorld(DiamondIcon->Position()),
                          Player::Instance()->_EventManager.GetHotelDiamond());
    }
  }

  static void CallDownMeteor() {
    ItemBagManager& bag = *ItemBagManager::Instance();
    const EventRef hotel = Player::Instance()->_EventManager.GetEventData(IslandEventType::Hotel);
    // Everything is checked before the count and the bag change: there may be no visit, it may
    // have no tile, or the last meteor may be gone.
    if (!hotel || !hotel->Tile() || bag.CheckItemQuantity(Item::Meteor) <= 0) return;
    ++Player::Data().UsedMeteor;
    // Taken here because the effect itself leaves the bag alone.
    bag.UpdateBag(Item::Meteor, -1);
    EventViewManager::Instance()->onPerformMeteorEffect(*hotel->Tile());
    PutMapToolAway();
  }

  Handle<SceneObject> DiamondIcon;
};

}  // namespace

PALLIDORA_COMPONENT(HotelView);

}  // namespace pallidora
