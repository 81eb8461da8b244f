/*
 * Prices and carries out windmill upgrades from the table row of the player's current level.
 * CheckWindmillLackValue turns whatever is missing into diamonds, and UpgradeWindmill takes a
 * diamond sum together with the energy and items on hand.
 */
#include <algorithm>
#include <cmath>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "foundation/saturate.h"

namespace pallidora {

const WindmillUpgradeTableData& Player::CurrentWindmill() const {
  return Tables()._WindmillUpgradeTable.at(_playerData.WindmillLevel);
}

bool Player::IsWindmillAtLastLevel() const {
  return _playerData.WindmillLevel >= Tables()._WindmillUpgradeTable.size();
}

void Player::SetWindmillLevel(int level) {
  _playerData.WindmillLevel = std::clamp(level, 1, Tables()._WindmillUpgradeTable.size());
}

// Missing items count at their table value and missing energy is rounded up to whole diamonds:
// with 3 of 5 items held at value 4, the items add 8. A surplus counts as 0, so it does not
// cheapen the rest. Doubles let a huge price saturate instead of overflowing.
int Player::CheckWindmillLackValue() const {
  if (IsWindmillAtLastLevel()) return 0;
  const WindmillUpgradeTableData& level = CurrentWindmill();
  double diamonds = 0;
  for (const PlayerItem& cost : level.UpgradeList) {
    const double missing = std::max(cost.quantity - ItemBagManager::Instance()->CheckItemQuantity(cost.id), 0);
    diamonds += missing * Tables()._ItemTable.at(cost.id).Value;
  }
  const double missingEnergy = std::max(static_cast<double>(level.EnergyUpgrade) - _playerData.Energy(), 0.0);
  return SaturateToInt(diamonds + std::ceil(missingEnergy / GlobalDefine::BoostEnergyCostPerDiamond));
}

void Player::UpgradeWindmill(int lackDiamond) {
  if (IsWindmillAtLastLevel() || _playerData.GameCoin < lackDiamond) return;
  // This row is fetched before the level rises, so the costs taken below are those of the level
  // being left.
  const WindmillUpgradeTableData& level = CurrentWindmill();
  // Taking an item saves the game, so the level is raised first: no save holds the price without the upgrade.
  SetWindmillLevel(_playerData.WindmillLevel + 1);
  gainEnergy(-std::min<float>(_playerData.Energy(), level.EnergyUpgrade));
  gainGameCoin(SaturateToInt(-static_cast<double>(lackDiamond)));
  ItemBagManager& bag = *ItemBagManager::Instance();
  for (const PlayerItem& cost : level.UpgradeList)
    bag.UpdateBag(cost.id, -std::min(bag.CheckItemQuantity(cost.id), cost.quantity));
  WindmillUpgraded.Emit();
  UpdateMissionProgress(MissionType::UpgradeWindmill);
}

}  // namespace pallidora
