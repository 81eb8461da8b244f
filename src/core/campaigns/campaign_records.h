#pragma once

#include <map>

#include "engine/base/clock.h"
#include "foundation/game_enums.h"

namespace pallidora {

struct CollectEventTableData;
struct MergeEventTableData;

// The steps of a reward track that have been taken, by their row id.
using RewardFlags = std::map<int, bool>;

// The saved state of one merge campaign.
struct MergeEventData {
  const MergeEventTableData& EventDataCache() const;

  int EventID = 0;
  int GiftPerDay = 0;  // gifts left today
  DateTime LastGiftTime = kMinDateTime;
};

// The saved progress of one collect campaign.
struct CollectEventData {
  const CollectEventTableData& EventDataCache() const;
  void AddCollectCount(int value);
  int GetCollectCount() const { return CollectCount; }
  RewardFlags& GetCollectRewardFlag() { return CollectRewardFlag; }
  RewardFlags& GetCollectVipRewardFlag() { return VipCollectRewardFlag; }

  int EventID = 0;
  RewardFlags CollectRewardFlag;
  RewardFlags VipCollectRewardFlag;
  int CollectCount = 0;
};

// The saved state of all fixed-date campaigns.
struct SeasonEventData {
  int GetCollectCount(CollectEvent collectEvent) { return CollectCount[collectEvent]; }
  void AddCollectCount(CollectEvent collectEvent, int count);
  // Null for a value that is no campaign.
  RewardFlags* GetCollectRewardFlag(CollectEvent collectEvent);
  RewardFlags* GetCollectVipRewardFlag(CollectEvent collectEvent);
  void ResetEventScore(CollectEvent collectEvent);
  // These campaigns have no reward track any more, so there is never a reward to take.
  bool IsCollectRewardAvaiable(CollectEvent collectEvent, bool isVip);

  // Christmas.
  int GiftPerDay = 0;
  DateTime LastGiftTime = kMinDateTime;
  bool IsHedgehogComplete = false;
  bool IsYakComplete = false;
  bool IsStegosaurusComplete = false;
  bool IsSnowmanComplete = false;

  int RedEnvelpeLimit = 0;
  bool isGetEarthHourPolarBear = false;

  // Meteors and hurricanes. The timers count seconds.
  DateTime LastMeteorCollectTime = kMinDateTime;
  int MeteorCollectTimes = 5;
  float NormalHurricanTimer = 0;
  float GiftHurricanTimer = 0;
  int HurricanCount = 0;

  std::map<CollectEvent, int> CollectCount;
  RewardFlags MeteorCollectRewardFlag, MeteorVipCollectRewardFlag;
  RewardFlags EarthDayCollectRewardFlag, EarthDayVipCollectRewardFlag;
  RewardFlags NewYearCollectRewardFlag, NewYearVipCollectRewardFlag;
  RewardFlags EarthHourCollectRewardFlag, EarthHourVipCollectRewardFlag;
  RewardFlags SummerEventCollectRewardFlag, SummerEventVipCollectRewardFlag;
  RewardFlags FourthAnniversaryCollectRewardFlag, FourthAnniversaryVipCollectRewardFlag;

  // Unused, but part of the save format.
  DateTime lastNianAppearTime = kMinDateTime;
  int nianHP = 40;
  bool IsEarthDayFirstLogin = false;
  bool isGetPrideGift = false;
};

}  // namespace pallidora
