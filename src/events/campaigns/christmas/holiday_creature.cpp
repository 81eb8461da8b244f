/*
 * Works out what a creature needs, exchanges it for the product and tells whether that product can
 * be placed. Needs serves both the screen's check and the deduction in Combine.
 */
#include "events/campaigns/christmas/holiday_creature.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"

namespace pallidora {

std::vector<PlayerItem> HolidayCreature::Needs() const {
  std::vector<PlayerItem> needs{{recipe, 1}, {Item::Ghost, 1}};
  std::ranges::copy(Tables()._CombinationTable.at(combination).CombinationList, std::back_inserter(needs));
  return needs;
}

// Takes the quantities without checking the bag, so the caller has to compare it with Needs first.
void HolidayCreature::Combine() const {
  ItemBagManager& items = *ItemBagManager::Instance();
  for (const PlayerItem& need : Needs()) {
    if (need.id != recipe) items.UpdateBag(need.id, -need.quantity);
  }
  // Set first, so that it is saved with the product.
  Player::Data().seasonEventData.*isComplete = true;
  items.UpdateBag(product, 1);
}

bool HolidayCreature::IsReadyToPlace() const {
  return Player::Data().seasonEventData.*isComplete && ItemBagManager::Instance()->CheckItemQuantity(product) > 0;
}

bool HolidayCreature::IsHomeOpen() const {
  return product != Item::SnowStegosaurus || Player::Data().PrehistoryPurcahsed;
}

}  // namespace pallidora
