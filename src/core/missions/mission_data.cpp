/*
 * Runs the mission queue from refill to reward. UpdateMission fills the store with time,
 * CheckNewMission issues the current mission, and CheckMissionQuantity counts it down until
 * MissionComplete marks it done. GetReward and SetGiveUpMission both end in CleanMission, which
 * moves to the next id and uses up one stored mission. A quantity of 0 on an open mission means
 * that it still has to be issued.
 */
#include "core/missions/mission_data.h"

#include <algorithm>

#include "core/items/item_bag_manager.h"
#include "core/missions/mission_tile.h"
#include "core/player/player.h"
#include "foundation/saturate.h"

namespace pallidora {

MissionType MissionData::missionType() const {
  return StoredMissionCount <= 0 ? MissionType::None : Tables().GetMissionTypeByID(CurrentMissionID);
}

float MissionData::GetNextMissionTime() const { return missionTicks * GlobalDefine::SecondPerTick; }

void MissionData::UpdateMission(int ticks) {
  if (missionTicks > 0) missionTicks -= ticks;
  while (missionTicks <= 0 && StoredMissionCount < kMostStored) {
    // Adding the interval instead of setting it keeps the overrun: with 10 ticks left and 25
    // passed, the next wait is 15 ticks shorter. A long absence can fill several places in one
    // call.
    missionTicks += GlobalDefine::UpdateMissionTick;
    // Only the step from none to one makes a mission current, so later additions send no signal.
    if (++StoredMissionCount == 1) Player::Instance()->MissionChanged.Emit();
  }
  // With a full store the clock stops at 0 and saves up no further time.
  missionTicks = std::max(missionTicks, 0);
}

bool MissionData::CheckNewMission() {
  // This has to be read before the id is set to 1, or a new queue would look like one already
  // under way.
  const bool isFreshQueue = CurrentMissionID <= 0;
  if (isFreshQueue) InitNormalMissionID();
  if (SeasonMissionID <= 0) InitSeasonMissionID();
  const bool isRunning = !isFreshQueue && IsOpen() && TargetQuantities > 0 && !isRenew;
  // A completed mission blocks the next one until its reward is taken.
  if (StoredMissionCount <= 0 || isRunning || (IsMissionComplete && !IsGetReward)) return false;

  // The quantity must be filled in first, because StartWildfire takes its number of fires from it.
  GetNextMissionType();
  if (missionType() == MissionType::Wildfire) StartWildfire();
  IsMissionComplete = IsGetReward = hasReadMission = isRenew = false;
  return true;
}

void MissionData::GetNextMissionType() {
  const MissionTableDataSturcture& mission = Tables().GetMissionOfLastCampaign(CurrentMissionID);
  TargetID = mission.MissionItemID;
  TargetQuantities = mission.MissionQuantity;
}

void MissionData::StartWildfire() {
  // On a map without tiles this gives 0, so the loop never uses the null that GetMissionTile would
  // return.
  const int fires = std::min<int>(TargetQuantities, Player::Instance()->GetAllTileGround().size());
  TileList burning;
  while (std::ssize(burning) < fires) {
    // Passing the tiles chosen so far keeps the fires on different tiles while free ones remain.
    burning.push_back(GetMissionTile({TileSeries::Iceberg, TileSeries::Coral}, burning));
    burning.back()->AddEffect(TileGroundEffectType::Fire);
  }
  TargetGround.assign(burning.begin(), burning.end());
}

void MissionData::RelinkTargetGround() {
  if (TargetGround.empty()) return;
  const TileList burning =
      Player::Instance()->TilesWhere([](const TileGround& tile) { return tile.HasEffect(TileGroundEffectType::Fire); });
  TargetGround.assign(burning.begin(), burning.end());
}

void MissionData::CheckMissionQuantity(MissionType checkType, int targetID) {
  // With nothing left to do, an open mission has not been issued yet.
  if (!IsOpen() || TargetQuantities <= 0 || checkType != missionType()) return;
  // A negative target skips this test, so progress of the right type counts for whatever target
  // the mission has.
  if (targetID >= 0 && targetID != Tables().GetMissionTargetID(CurrentMissionID)) return;
  if (--TargetQuantities == 0) MissionComplete();
}

void MissionData::MissionComplete() {
  // A mission that is already complete stops here, so the achievement counter advances once for
  // each mission.
  if (!IsOpen()) return;
  IsMissionComplete = showResultUI = true;
  Player& player = *Player::Instance();
  player.MissionChanged.Emit();
  player.AdvanceAchievement(AchievementCounter::Ragpicker);
}

void MissionData::GetReward() {
  if (!IsMissionComplete) return;
  Player& player = *Player::Instance();
  // The reward has to be looked up before CleanMission moves CurrentMissionID on.
  const PlayerItem reward = Tables().GetMissionReward(CurrentMissionID);
  ItemBagManager::Instance()->UpdateBag(reward.id, reward.quantity);
  for (const EventControlTableData* campaign : player.CurrentEvent()) {
    if (campaign->Type != SeasonalEventType::Collect) continue;
    if (CollectEventData* record = player.GetCollectEventData(campaign->EventID)) record->AddCollectCount(1);
  }
  IsGetReward = true;
  CleanMission();
}

void MissionData::SetGiveUpMission() {
  isRenew = true;
  CleanMission();
}

void MissionData::CleanMission() {
  // Ids run from 1 to one below the table size: with a size of 4 the order is 1, 2, 3, 1.
  if (++CurrentMissionID >= Tables()._MissionQueueTable.size()) CurrentMissionID = 1;
  if (StoredMissionCount > 0) --StoredMissionCount;
  IsMissionComplete = IsGetReward = false;
  // `isRenew` is not saved, so this is what tells a later run that the next mission is still to be issued.
  TargetQuantities = 0;
  // The list is emptied before the fires go out, and handles whose tile no longer exists are
  // skipped.
  for (const Handle<TileGround>& tile : std::exchange(TargetGround, {})) {
    if (tile) tile->RemoveEffect(TileGroundEffectType::Fire);
  }
  Player& player = *Player::Instance();
  player.MissionChanged.Emit();
  player.SaveRecord();
}

bool MissionData::IsFinalAvalible() const {
  constexpr int kToxicityForEnding = 60;
  int toxicity = 0;
  for (const TileGround* tile : Player::Instance()->GetAllTileGround())
    AddSaturating(toxicity, tile->_TileGroundData._Toxic);
  // The limit applies to the sum over the whole map, so three tiles of 20 are enough once either
  // condition is set.
  return (HotelCondition || ApeCondition) && toxicity >= kToxicityForEnding;
}

void MissionData::RemoveRecycleContent(int itemID) {
  std::erase(RecycleMaxContentList, itemID);
  Player::Instance()->SaveRecord();
}

}  // namespace pallidora
