#pragma once

#include "core/campaigns/campaign_records.h"
#include "foundation/tables/event_rows.h"
#include "foundation/tables/item_rows.h"

namespace pallidora {

// Each step has a reward on both tracks. They share the step's threshold and are taken separately.
enum class RewardTrack { Normal, Vip };

// One reward of a collect campaign, seen with the player's progress.
class TrackReward {
 public:
  TrackReward(int eventID, const CollectEventRewardTableData& step, RewardTrack track)
      : eventID(eventID), step(&step), track(track) {}

  RewardTrack Track() const { return track; }
  PlayerItem Prize() const;
  int Requirement() const { return Values().CollectRequirement; }
  bool IsTaken() const;
  int MissingPoints() const;
  // What the missing points cost; 0 when none is missing or the reward is taken.
  int DiamondRequire() const;

  // Pays for the missing points, which then count for every other reward too.
  void Buy() const;
  // False when the reward is taken already or not yet reached.
  bool Receive() const;

 private:
  CollectEventData& Record() const;
  RewardFlags& Flags() const;
  const CollectRewardDataSturcture& Values() const;

  int eventID;
  const CollectEventRewardTableData* step;
  RewardTrack track;
};

}  // namespace pallidora
