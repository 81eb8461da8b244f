/*
 * Sums the weights of a probability row, rolls a number from 1 to that sum, and puts the entry the
 * roll falls into in the bag.
 */
#include "core/items/gacha_manager.h"

#include "core/items/item_bag_manager.h"
#include "foundation/saturate.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {

PlayerItem GachaManager::Draw(int id) {
  const std::vector<ItemProbability>& entries = Tables()._ProbabilityTable.at(id).probabilityList;
  const PlayerItem prize = PrizeOfRoll(entries, Random::Between(1, GetTotalWeight(entries)));
  ItemBagManager::Instance()->UpdateBag(prize.id, prize.quantity);
  return prize;
}

int GachaManager::GetTotalWeight(const std::vector<ItemProbability>& entries) {
  int total = 0;
  for (const ItemProbability& entry : entries) AddSaturating(total, entry.Probability);
  return total;
}

PlayerItem GachaManager::PrizeOfRoll(const std::vector<ItemProbability>& entries, int roll) {
  // With weights 10, 30 and 60, a roll of 35 drops to 25, then to -5, and gives the second entry.
  for (const ItemProbability& entry : entries) {
    roll -= entry.Probability;
    if (roll <= 0) return entry.ItemData;
  }
  return entries.back().ItemData;
}

}  // namespace pallidora
