#pragma once

#include <vector>

#include "engine/base/clock.h"
#include "engine/base/handle.h"
#include "foundation/game_enums.h"

namespace pallidora {

class TileGround;

// The queue of missions. One runs at a time, and each uses up one of the few in store, which refill with time.
struct MissionData {
  static constexpr int kMostStored = 5;

  // `None` while there is no mission in store.
  MissionType missionType() const;
  // Seconds until another mission is in store.
  float GetNextMissionTime() const;

  void UpdateMission(int ticks);
  // Issues the next mission when one is due, and says whether it did.
  bool CheckNewMission();
  void GetNextMissionType();
  void CheckMissionQuantity(MissionType checkType, int targetID);
  void MissionComplete();
  void GetReward();
  void SetGiveUpMission();
  void CleanMission();
  void InitNormalMissionID() { CurrentMissionID = 1; }
  void InitSeasonMissionID() { SeasonMissionID = 1; }
  // Whether people have left enough of a mark on the planet for the ending.
  bool IsFinalAvalible() const;
  void RemoveRecycleContent(int itemID);
  // A save keeps only the number of a wildfire's tiles, so a load has to find them again.
  void RelinkTargetGround();

  int missionTicks = 0;  // until the next one is in store; 0 while the store is full
  int StoredMissionCount = 0;
  int CurrentMissionID = 0;
  int TargetID = 0;
  int TargetQuantities = 0;  // what is left to do
  bool IsMissionComplete = false;
  bool IsGetReward = false;
  bool hasReadMission = false;
  std::vector<Handle<TileGround>> TargetGround;
  bool HotelCondition = false;
  bool ApeCondition = false;

  // Unused, but part of the save format.
  int SeasonMissionID = 0;
  int ConchTick = 43'200;
  DateTime RecycleMaxLastUpdateTime = kMinDateTime;

  // Not saved.
  std::vector<int> RecycleMaxContentList;
  bool showResultUI = false;
  bool isRenew = false;  // the last mission was given up

 private:
  bool IsOpen() const { return missionType() != MissionType::None && !IsMissionComplete; }
  void StartWildfire();
};

}  // namespace pallidora
