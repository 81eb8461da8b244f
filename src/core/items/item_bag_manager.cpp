/*
 * Reads and changes the item counts inside the player's saved data, and holds no copy of them.
 * Gains and losses go through UpdateBag, which uses the item's function type to choose between
 * energy, diamonds and the bag, and then saves. The queries leave the counts alone, and an item
 * without an entry counts as zero.
 */
#include "core/items/item_bag_manager.h"

#include <algorithm>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/saturate.h"

namespace pallidora {

CountMap& ItemBagManager::bag() const { return Player::Data().ItemBag; }

int ItemBagManager::CheckItemQuantity(int id) const { return bag().contains(id) ? bag().at(id) : 0; }

void ItemBagManager::UpdateBag(int id, int quantity) {
  Player& player = *Player::Instance();
  const ItemFunctionType function = Tables()._ItemTable.at(id).FunctionType;
  if (function == ItemFunctionType::Energy) {
    if (quantity < 0) LogError("Get minus energy form gacha , check for the situation");
    player.gainEnergy(quantity);
  } else if (function == ItemFunctionType::Diamond) {
    if (quantity < 0) LogError("Get minus diamond form gacha , check for the situation");
    player.gainGameCoin(quantity);
  } else if (quantity > 0 || (bag().contains(id) && bag().at(id) + quantity >= 0)) {
    // A first gain creates the entry at 0 before adding. With 3 held, a change of -3 leaves an
    // entry of 0, and -4 does not get here.
    AddSaturating(bag()[id], quantity);
  }
  player.SaveRecord();
}

CountMap ItemBagManager::GetFunctionTypeItem(ItemFunctionType type) const {
  CountMap items;
  for (const auto& [id, count] : bag()) {
    if (Tables()._ItemTable.at(id).FunctionType == type) items.emplace(id, count);
  }
  return items;
}

bool ItemBagManager::CheckCompositionAvailable(int id) const {
  const CombinationTableData& recipe = Tables()._CombinationTable.at(Tables()._ItemTable.at(id).CombinationTableID);
  return std::ranges::all_of(recipe.CombinationList, [this](PlayerItem material) {
    return CheckItemQuantity(material.id) >= material.quantity;
  });
}

bool ItemBagManager::OnUseADSkipItem() {
  if (CheckItemQuantity(Item::AdSkip) <= 0) return false;
  UpdateBag(Item::AdSkip, -1);
  return true;
}

void ItemBagManager::RecycleInventoryAmount() {
  PlayerData& data = Player::Data();
  const auto moveIn = [this](int item, int count) {
    // A species without a DNA item arrives here as kNoItem, which must not reach the table lookup
    // in UpdateBag.
    if (count > 0 && item != kNoItem) UpdateBag(item, count);
  };
  // The counter is zeroed before UpdateBag saves, so a repeated call finds nothing left to move.
  moveIn(Item::Poison, std::exchange(data.PoisonInvetory, 0));
  moveIn(Item::Meteor, std::exchange(data.MeteorInvetory, 0));
  moveIn(Item::Cleaner, std::exchange(data.CleanerInvetory, 0));
  moveIn(Item::DnaBottle, std::exchange(data.DNAStoreInvetory, 0));
  for (const auto& [species, count] : std::exchange(data.DNAStorage, {}))
    moveIn(TranslateCreatureToItem(species, 0), count);
}

}  // namespace pallidora
