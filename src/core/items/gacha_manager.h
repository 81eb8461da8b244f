#pragma once

#include <vector>

#include "foundation/singleton.h"
#include "foundation/tables/item_rows.h"

namespace pallidora {

// Draws weighted prizes.
class GachaManager : public Singleton<GachaManager> {
 public:
  // Draws from a row of the probability table, and puts the prize into the bag.
  static PlayerItem Draw(int id);
  static int GetTotalWeight(const std::vector<ItemProbability>& entries);
  // The prize of a roll from 1 to the total weight.
  static PlayerItem PrizeOfRoll(const std::vector<ItemProbability>& entries, int roll);
};

}  // namespace pallidora
