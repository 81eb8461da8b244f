/*
 * Keeps the good ship's capital: OnConsumeAD spends one unit per offer and pays the reward, and
 * RefillGoodShip earns units back over time up to kMostGoodShipCapital.
 */
#include "core/items/item_bag_manager.h"
#include "core/player/player.h"

namespace pallidora {

bool EventManager::isSuperGoodShipReady() const {
  return isGoodShipReady() && !IsSameDayOfMonth(_SuperGoodShipLastTime, Now());
}

bool EventManager::OnConsumeAD(ADRewardType type) {
  if (!isGoodShipReady()) return false;
  --_GoodShipCapital;
  Player& player = *Player::Instance();
  switch (type) {
    case ADRewardType::Diamond:
      player.gainGameCoin(GlobalDefine::DiamondPerADReward);
      break;
    case ADRewardType::Energy:
      player.gainEnergy(player.CurrentWindmill().EnergyPerAD);
      break;
    case ADRewardType::SuperEnergy:
      player.gainEnergy(kSuperEnergyFactor * player.CurrentWindmill().EnergyPerAD);
      _SuperGoodShipLastTime = Now();
      break;
    case ADRewardType::RedEnvelope:
      ItemBagManager::Instance()->UpdateBag(Item::RedEnvelope, 1);
      break;
    case ADRewardType::BonusEnergy:
      break;
  }
  return true;
}

void EventManager::RefillGoodShip(int ticks) {
  const bool wasAway = !isGoodShipReady();
  if (_GoodShipCooldown <= 0) _GoodShipCooldown = kTicksPerGoodShipCapital;
  _GoodShipCooldown -= ticks;
  // One long step can earn several units: with 100 ticks to go and 1300 passed, the cooldown falls
  // to -1200, and two units bring it back to 1200.
  while (_GoodShipCooldown <= 0 && _GoodShipCapital < kMostGoodShipCapital) {
    ++_GoodShipCapital;
    _GoodShipCooldown += kTicksPerGoodShipCapital;
  }
  // A full ship drops the leftover ticks, so the first unit after a spending takes the whole
  // interval.
  if (_GoodShipCapital >= kMostGoodShipCapital) _GoodShipCooldown = 0;
  if (wasAway && isGoodShipReady()) Player::Instance()->VisitorsChanged.Emit();
}

}  // namespace pallidora
