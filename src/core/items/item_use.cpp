/*
 * Carries out what happens when the player uses an item from the bag. ExecuteItemFunction first
 * checks the stock that the item needs, then either reports a shortage or hands over to Use, which
 * picks the action by function type. Map tools only set the control state, while a gift is spent
 * at once and a weather item after a yes. What the player sees goes through the presenter.
 */
#include "core/items/gacha_manager.h"
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "foundation/text/localize.h"

namespace pallidora {
namespace {

using enum ItemFunctionType;

// What the bag must hold for an item to be used; kNoItem for items whose use takes nothing.
int RequiredItem(const ItemTableData& item) {
  // The first four kinds are checked against one fixed item, whichever item id was asked for.
  // Kinds that are not listed need at least one of themselves.
  switch (item.FunctionType) {
    case Poison:
      return Item::Poison;
    case Meteor:
      return Item::Meteor;
    case Cleaner:
      return Item::Cleaner;
    case DNARestore:
      return Item::DnaBottle;
    case None:
    case Diamond:
    case Energy:
    case Letter:
    case CombinationBook:
    case Decomposition:
    case ADSkip:
      return ItemBagManager::kNoItem;
    default:
      return item.id;
  }
}

}  // namespace

void ItemBagManager::ExecuteItemFunction(int itemId) {
  const ItemTableData& item = Tables()._ItemTable.at(itemId);
  const int required = RequiredItem(item);
  if (required != kNoItem && CheckItemQuantity(required) <= 0) {
    ItemNotEnough(itemId);
  } else {
    Use(item);
  }
  // This runs after a refusal as well as after a use, and it is what updates a gift's own entry,
  // since OpenGift refreshes only the prize.
  presenter->RefreshBagEntry(itemId);
}

void ItemBagManager::ItemNotEnough(int itemId) {
  presenter->ShowMessage(Localize(Text::NotEnoughOfItem, ItemName(itemId)));
}

// A tool is only taken in hand here. It leaves the bag when it acts on the map.
void ItemBagManager::Use(const ItemTableData& item) {
  using enum ControlState;
  // The item id and the tool are stored before the aiming view opens, so that view can already
  // rely on both. Calling through the member pointer still reaches the override of a derived
  // presenter.
  const auto takeUp = [&](ControlState tool, void (ItemUsePresenter::*aim)()) {
    GameController& game = *GameController::Instance();
    presenter->CloseBag();
    game.ControlParameter = item.id;
    game.SetCurrentControlState(tool);
    (*presenter.*aim)();
  };
  switch (item.FunctionType) {
    case Poison:
      return takeUp(ECS_Poison, &ItemUsePresenter::AimAtCreatures);
    case DNARestore:
      return takeUp(ECS_ControlStoreDNA, &ItemUsePresenter::AimAtCreatures);
    case Meteor:
      return takeUp(ECS_ControlMeteor, &ItemUsePresenter::AimAtTiles);
    case Cleaner:
      return takeUp(ECS_ControlCleaner, &ItemUsePresenter::AimAtTiles);
    case XmasSouls:
      return takeUp(ECS_UseGhost, &ItemUsePresenter::AimAtTiles);
    // The three firework kinds share one control state, so only ControlParameter tells which item
    // was taken up.
    case FireWorks_Fierytree:
    case FireWorks_Firecracker:
    case FireWorks:
      return takeUp(ECS_Fireworks, &ItemUsePresenter::AimAtTiles);
    case DNARecover:
      return BeginRecovery(item);
    case Gacha:
      return OpenGift(item);
    case WeatherControl:
      return AskToChangeWeather(item);
    case Conch:
      presenter->CloseBag();
      return presenter->OpenShipSelection();
    case Decoration:
    case XmasDecoration:
    case RevivableDecoration:
      return presenter->PlaceDecoration(item.id);
    case CombinationBook:
      return presenter->OpenRecipe(item.id);
    case Magnifier:
      return presenter->OpenSearchClock(item.id);
    default:
      return;
  }
}

void ItemBagManager::OpenGift(const ItemTableData& item) {
  // The prize is drawn before the gift is taken, so an exception from the draw leaves the gift in
  // the bag.
  const PlayerItem prize = GachaManager::Draw(item.ProbabilityTableID);
  UpdateBag(item.id, -1);
  presenter->RefreshBagEntry(prize.id);
  presenter->ShowPrize(prize);
}

void ItemBagManager::AskToChangeWeather(const ItemTableData& item) {
  const std::string weather = Localize(WeatherManager::TransferWeatherToTextID(item.WeatherType));
  // The answer may come after this method has returned. Capturing the item by reference relies on
  // it being a table row and not a local copy.
  const auto change = [this, &item] {
    WeatherManager::WeatherChangeByItem(item.WeatherType, std::chrono::hours(item.EffectLastingTime));
    UpdateBag(item.id, -1);
    // The refresh in ExecuteItemFunction may have run before the answer came, so the entry is
    // refreshed again once the item is spent.
    presenter->RefreshBagEntry(item.id);
  };
  presenter->Ask(Localize(Text::AskChangeWeather, ItemName(item.id), weather), {this, change});
}

}  // namespace pallidora
