/*
 * Computes a reward's prize, price and state from the tables and the player's record on each call,
 * so a copied TrackReward doesn't hold stale progress. Buy only adds the missing points; Receive
 * has to follow to hand over the prize.
 */
#include "events/campaigns/collect/reward_track.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"

namespace pallidora {

CollectEventData& TrackReward::Record() const { return *Player::Instance()->GetCollectEventData(eventID); }

RewardFlags& TrackReward::Flags() const {
  return track == RewardTrack::Vip ? Record().GetCollectVipRewardFlag() : Record().GetCollectRewardFlag();
}

const CollectRewardDataSturcture& TrackReward::Values() const {
  return step->rewards.at(Record().EventDataCache().RewardGroupID);
}

PlayerItem TrackReward::Prize() const {
  const CollectRewardDataSturcture& values = Values();
  return track == RewardTrack::Vip ? PlayerItem{values.VipRewardItem, values.VipRewardQuantity}
                                   : PlayerItem{values.RewardItem, values.RewardQuantity};
}

bool TrackReward::IsTaken() const { return Flags().contains(step->id) && Flags().at(step->id); }

int TrackReward::MissingPoints() const {
  // The clamp keeps surplus points from going negative: with a requirement of 100, 70 points leave
  // 30 missing and 130 leave 0.
  return Requirement() - std::clamp(Record().GetCollectCount(), 0, Requirement());
}

int TrackReward::DiamondRequire() const {
  constexpr int kDiamondsPerPoint = 5;
  return IsTaken() ? 0 : MissingPoints() * kDiamondsPerPoint;
}

void TrackReward::Buy() const {
  if (IsTaken() || Player::Data().GameCoin < DiamondRequire()) return;
  // Paid before the points are added, since adding them brings DiamondRequire down to 0.
  Player::Instance()->gainGameCoin(-DiamondRequire());
  Record().AddCollectCount(MissingPoints());
}

bool TrackReward::Receive() const {
  if (IsTaken() || MissingPoints() > 0) return false;
  Flags()[step->id] = true;  // Before the bag saves, so that no save has the prize without the mark.
  ItemBagManager::Instance()->UpdateBag(Prize().id, Prize().quantity);
  return true;
}

}  // namespace pallidora
