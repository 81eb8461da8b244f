/*
 * Plays the chores that need no gardening: it opens gifts, gathers energy, answers ships, recycles
 * litter, works through missions and upgrades the windmill. The methods share the player, its bag
 * and its event manager, so one chore can advance another: a ship offer taken or a piece recycled
 * also counts towards a mission. WorkOnMissions takes ship offers itself, through
 * TakeGoodShipOffer, while the others do not call each other.
 */
#include "content/bot.h"

namespace pallidora {
namespace {

constexpr int kWindmillTaps = 30;
constexpr float kSecondsPerTap = 0.25f;
constexpr int kMissionsPerVisit = 3;

}  // namespace

void Bot::CollectGifts() {
  // The exchange sets the flag and yields its old value, so a second call gives no gift until the
  // flag is cleared elsewhere.
  if (!std::exchange(data.IsGetLoginRewards, true)) {
    // Wraps a day count that starts at 1 onto rows that start at 1: with a bound of 7, day 7 takes
    // row 7 and day 8 takes row 1.
    const auto& gift = Tables()._DailyRewardsTable.at((data.LoginRewardsDays - 1) % GlobalDefine::DailyRewardBound + 1);
    bag.UpdateBag(gift.itemID, gift.quantity);
  }
  for (const auto& [id, count] : bag.GetFunctionTypeItem(ItemFunctionType::Gacha)) {
    for (int i = 0; i < count; ++i) bag.ExecuteItemFunction(id);
  }
}

void Bot::TapWindmill() {
  player.gainEnergy(kWindmillTaps * player.CurrentWindmill().EnergyPerClick);
  planet.Frame(kWindmillTaps * kSecondsPerTap);
}

void Bot::TakeGoodShipOffer() {
  EventManager& visitors = player._EventManager;
  if (visitors.OnConsumeAD(visitors.isSuperGoodShipReady() ? ADRewardType::SuperEnergy : ADRewardType::Energy)) {
    player.UpdateMissionProgress(MissionType::GoodShip);
  }
}

// Welcomes the ships that bring something, and sends the others away.
void Bot::AnswerShip() {
  EventManager& visitors = player._EventManager;
  if (visitors._CurrentShipEventType == ShipEventType::MonsterAdopt) visitors.AddMonsterAdoptEvent();
  if (visitors._CurrentShipEventType == ShipEventType::Gardener) {
    const auto offers = visitors._EventDataCache->Tile()->GetCombineList();
    // Without the energy for it the ship stays unanswered, so a later call can try again. With no
    // offers the call is skipped and the ship is sent off below.
    if (!offers.empty() && visitors.AddGardenerEvent(Random::Pick(offers)) == ERROR_CODE::ENERGY_NOT_ENOUGH) return;
  }
  visitors.ResetOnAnswer();
}

// Turns each piece of litter into the material that it holds most of.
void Bot::Recycle() {
  // A reference, so the countdown below is written back to the event manager.
  int& timesLeft = player._EventManager.DecompositionRemainTimes;
  for (const auto& [litter, count] : bag.GetFunctionTypeItem(ItemFunctionType::Decomposition)) {
    // One piece of each kind goes per call, however many the bag holds, until no turns are left.
    if (count == 0 || timesLeft == 0) continue;
    const auto& yields = Tables()._DecompositionTable.at(litter).ProductDic;
    const auto [material, yield] =
        *std::ranges::max_element(yields, {}, [](const auto& entry) { return entry.second; });
    bag.UpdateBag(static_cast<int>(material), yield);
    bag.UpdateBag(litter, -1);
    --timesLeft;
    player.UpdateMissionProgress(MissionType::Decomposition);
  }
}

// Does what takes only a few taps, leaves what its other chores will finish, and gives up the rest.
void Bot::WorkOnMissions() {
  using enum MissionType;
  MissionData& mission = data.missionData;
  for (int i = 0; i < kMissionsPerVisit; ++i) {
    mission.CheckNewMission();
    const MissionType type = mission.missionType();
    for (int left = mission.TargetQuantities; left > 0; --left) {
      if (type == Recycle || type == SnapShot) player.UpdateMissionProgress(type, mission.TargetID);
      // Counting down visits the targets from last to first: three targets give the indices 2, 1
      // and 0.
      if (type == Wildfire) mission.TargetGround.at(left - 1)->Rain();
      if (type == GoodShip) TakeGoodShipOffer();
    }
    if (mission.IsMissionComplete) {
      mission.GetReward();
    } else if (type == None || type == MonsterSearch) {
      // This mission stays open for later visits, and no further one can be started before it
      // ends.
      break;
    } else {
      mission.SetGiveUpMission();
    }
  }
  // A third reward or give-up ends the loop before its next check, so the check is made here.
  mission.CheckNewMission();
}

void Bot::UpgradeWindmill() {
  const bool hasEnergy = data.Energy() >= player.CurrentWindmill().EnergyUpgrade;
  if (hasEnergy) player.UpgradeWindmill(player.CheckWindmillLackValue());
}

}  // namespace pallidora
