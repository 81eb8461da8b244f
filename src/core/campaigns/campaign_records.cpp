/*
 * Reads and changes the progress that the save keeps for campaigns. Merge and collect records find
 * their table row by event id, while the seasonal data keeps a count for each campaign and two
 * sets of reward flags for some of them. TracksOf is the one place that ties a campaign to its
 * flags, and both getters and the reset go through it.
 */
#include "core/campaigns/campaign_records.h"

#include "foundation/saturate.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

// Points into the season data that was passed in, so it is valid only as long as that data.
struct RewardTracks {
  RewardFlags* normal = nullptr;
  RewardFlags* vip = nullptr;
};

RewardTracks TracksOf(SeasonEventData& data, CollectEvent campaign) {
  switch (campaign) {
    case CollectEvent::MeteorEvent:
      return {&data.MeteorCollectRewardFlag, &data.MeteorVipCollectRewardFlag};
    case CollectEvent::EarthDay:
      return {&data.EarthDayCollectRewardFlag, &data.EarthDayVipCollectRewardFlag};
    case CollectEvent::NewYear:
      return {&data.NewYearCollectRewardFlag, &data.NewYearVipCollectRewardFlag};
    case CollectEvent::EarthHour:
      return {&data.EarthHourCollectRewardFlag, &data.EarthHourVipCollectRewardFlag};
    case CollectEvent::SummerEvent:
      return {&data.SummerEventCollectRewardFlag, &data.SummerEventVipCollectRewardFlag};
    case CollectEvent::FourthAnniversary:
      return {&data.FourthAnniversaryCollectRewardFlag, &data.FourthAnniversaryVipCollectRewardFlag};
  }
  // A campaign without tracks yields two null pointers, which callers of the two getters have to
  // expect.
  return {};
}

}  // namespace

// An id that the table lacks makes `at` throw; no empty row is handed out.
const MergeEventTableData& MergeEventData::EventDataCache() const { return Tables()._MergeEventTable.at(EventID); }

const CollectEventTableData& CollectEventData::EventDataCache() const {
  return Tables()._CollectEventTable.at(EventID);
}

void CollectEventData::AddCollectCount(int value) { AddSaturating(CollectCount, value); }

void SeasonEventData::AddCollectCount(CollectEvent collectEvent, int count) {
  // The index creates a missing entry at zero, so a first addition of 5 leaves 5.
  AddSaturating(CollectCount[collectEvent], count);
}

RewardFlags* SeasonEventData::GetCollectRewardFlag(CollectEvent collectEvent) {
  return TracksOf(*this, collectEvent).normal;
}

RewardFlags* SeasonEventData::GetCollectVipRewardFlag(CollectEvent collectEvent) {
  return TracksOf(*this, collectEvent).vip;
}

void SeasonEventData::ResetEventScore(CollectEvent collectEvent) {
  using enum CollectEvent;
  // A campaign with no entry is left wholly alone, its flags included.
  if (!CollectCount.contains(collectEvent)) return;
  CollectCount[collectEvent] = 0;
  if (collectEvent == EarthHour) isGetEarthHourPolarBear = false;
  // Only these three lose their reward flags; the others keep theirs and have just the count set
  // to zero. All three have tracks in TracksOf, so the pointers below are not null. One added here
  // needs a case there too.
  if (collectEvent == EarthDay || collectEvent == EarthHour || collectEvent == NewYear) {
    GetCollectRewardFlag(collectEvent)->clear();
    GetCollectVipRewardFlag(collectEvent)->clear();
  }
}

bool SeasonEventData::IsCollectRewardAvaiable(CollectEvent collectEvent, bool /*isVip*/) {
  CollectCount.try_emplace(collectEvent);
  return false;
}

}  // namespace pallidora
