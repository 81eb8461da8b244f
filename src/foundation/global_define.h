/*
 * Gathers constants, campaign dates and small helpers that need no object, plus a few settings
 * that do. The water effects and the river lists are ordinary members of the Singleton's instance
 * and can change at run time, while the rest is static. The campaign tests pass their two dates to
 * IsTodayBetween, except IsDuringEarthDay, which asks for one exact date. Spans counted in ticks
 * turn into seconds through SecondPerTick.
 */
#pragma once

#include <array>
#include <chrono>
#include <utility>
#include <vector>

#include "foundation/hex_grid.h"
#include "foundation/item_ids.h"
#include "foundation/singleton.h"

namespace pallidora {

// The game's constants, the windows of the fixed-date campaigns and the helpers of the hex grid.
class GlobalDefine : public Singleton<GlobalDefine> {
 public:
  // Time, water and energy.
  static constexpr float SecondPerTick = 1.5f;
  static constexpr int MaxWater = 99'999'999;
  static constexpr int MaxEnergy = 99'999'999;
  // At 1.5 seconds a tick this is 10,800 seconds, or three hours. The next two come to 48 and 24
  // hours, so a change to SecondPerTick stretches or shrinks them all.
  static constexpr int ConsumeTicks = 7200;
  static constexpr int ToxicConsumeTick = 115'200;
  static constexpr int MonsterDyingTicks = 57'600;
  static constexpr int EnergyInitNewPlayer = 50'000;
  static constexpr int EnergyConsumeRainingPerWater = 40;
  static constexpr int EnergyConsumeSunPerWater = 40;

  // Visitors and rewarded offers.
  static constexpr int DiamondPerADReward = 1;
  static constexpr int ADPassItemID = Item::AdSkip;
  static constexpr int DiamondPerTourGroupShip = 10;
  static constexpr int DiamondPerDayByHotel = 3;

  // Birth and the search clock.
  static constexpr float SecondsPerDiamond = 600;
  static constexpr int BoostEnergyCostPerDiamond = 12'349;
  // Five entries, valid for indexes 0 to 4 only, and operator[] does not check them. The factor
  // falls from 3 to 1, and the last two entries are equal.
  static constexpr std::array<float, 5> BornRateOnRankEffect{3, 2, 1.5f, 1, 1};
  static constexpr float increaseAmount = 1.25f;
  static constexpr float decreaseAmount = 0.75f;
  // The array takes its length from the list, so adding an entry changes its type and the range of
  // valid indexes. The ten waits run from 40 ticks, one minute, to 840 ticks, 21 minutes.
  static constexpr std::array MonsterBornTick{40, 80, 160, 240, 320, 440, 560, 640, 720, 840};
  // One hour at 1.5 seconds a tick.
  static constexpr int VideoAccelerateTick = 2400;

  // The guide cloud and the creatures' bubbles.
  static constexpr int cloudTipsCount = 15;
  // Together with the count of 15 this spans 7001 to 7015, so the two have to change together. The
  // reaction pair below spans 2062 and 2063 in the same way.
  static constexpr int cloudTipsStart = 7001;
  static constexpr int cloudReactionCount = 2;
  static constexpr int cloudReactionStart = 2062;
  static constexpr int animalEmotionTagAmount = 6;

  // Prices in diamonds.
  static constexpr int DiamondOfSmallEnergy = 10;
  static constexpr int DiamondOfMediumEnergy = 55;
  static constexpr int DiamondOfLargeEnergy = 80;
  // Ten prices, for indexes 0 to 9; the length again follows the list.
  static constexpr std::array DiamondOfWindmillLevel{20, 30, 50, 80, 100, 130, 150, 180, 200, 250};
  static constexpr int DiamondOfMeteor = 88;
  static constexpr int DiamondOfCleaner = 20;
  static constexpr int DiamondOfStoreDNA = 25;
  static constexpr int DiamondOfPoison = 2;
  static constexpr int DiamondOfConch = 20;
  static constexpr int DiamondOfGiftBox = 20;
  static constexpr int XmasForestTreeCost = 3;
  static constexpr int XmasRainForestTreeCost = 3;
  static constexpr int XmasFlowerCost = 3;

  // Progress.
  static constexpr int CoralUnlockCondition = 60;
  static constexpr int PrehistoryUnlockCondition = 85;
  // Ten minutes at 1.5 seconds a tick.
  static constexpr int UpdateMissionTick = 400;
  static constexpr int DailyRewardBound = 100;

  // Weather.
  static constexpr int WeightOfScorching = 5;
  // The five weights add up to 100, so each can be read as a percentage, 60 for this one. Changing
  // one alone shifts the share of the others.
  static constexpr int WeightOfSun = 60;
  static constexpr int WeightOfCloudy = 15;
  static constexpr int WeightOfRain = 15;
  static constexpr int WeightOfHeavyRain = 5;
  static constexpr Duration WeatherUpdateInterval = std::chrono::hours(8);
  static constexpr Duration GiftHurricanCooldown = std::chrono::minutes(40);
  static constexpr Duration NormalHurricanCooldown = std::chrono::minutes(5);

  // Names of stored things and of template folders.
  static constexpr const char* CloudSaveFileName = "Save";
  static constexpr const char* AndroidResignString = "AndroidReSignIn";
  static constexpr const char* TermOfUseSaveName = "TermOfUse";
  static constexpr const char* DecorationPrefabPath = "DecorationPrefab/";
  static constexpr const char* EventManagerPrefabPath = "EventManager/";

  // A campaign runs on the days strictly between its two dates.
  static constexpr DateTime SummerEventStart = MakeDateTime(2021, 6, 30);
  // Both ends are left out, so the summer campaign covers 1 to 31 July. To include a last day, the
  // end has to be the day after it. The dates carry their year, so a window does not come round
  // again by itself.
  static constexpr DateTime SummerEventEnd = MakeDateTime(2021, 8, 1);
  static constexpr DateTime XmasEventStart = MakeDateTime(2021, 12, 15);
  static constexpr DateTime XmasEventEnd = MakeDateTime(2022, 1, 14);
  // This start lies one day before XmasEventEnd, yet the campaigns share no day: Christmas runs to
  // 13 January and New Year begins on the 14th.
  static constexpr DateTime NewYearEventStart = MakeDateTime(2022, 1, 13);
  static constexpr DateTime NewYearEventEnd = MakeDateTime(2022, 2, 21);
  static constexpr DateTime EarthDayEventStart = MakeDateTime(2023, 4, 15);
  static constexpr DateTime EarthDayEventEnd = MakeDateTime(2023, 5, 15);
  static constexpr DateTime PrideEventStart = MakeDateTime(2021, 10, 21);
  static constexpr DateTime PrideEventLimit = MakeDateTime(2021, 11, 1);
  static constexpr DateTime PrideStarEventStart = MakeDateTime(2019, 10, 20);
  static constexpr DateTime PrideStarEventLimit = MakeDateTime(2019, 10, 28);
  static constexpr DateTime EarthHourEventStart = MakeDateTime(2022, 2, 23);
  static constexpr DateTime EarthHourEventEnd = MakeDateTime(2022, 4, 1);
  static constexpr DateTime MeteorEventStart = MakeDateTime(2020, 10, 30);
  static constexpr DateTime MeteorEventLimit = MakeDateTime(2020, 1, 1);  // before its start, so it never runs
  static constexpr DateTime MothersDayStart = MakeDateTime(2021, 5, 6);
  static constexpr DateTime MothersDayEnd = MakeDateTime(2021, 6, 1);
  static constexpr DateTime FourthAnniversaryStart = MakeDateTime(2021, 10, 31);
  // With both ends left out, this campaign begins the day after the Pride one finishes and stops
  // the day before Christmas starts. Moving one of these dates opens a gap or an overlap.
  static constexpr DateTime FourthAnniversaryEnd = MakeDateTime(2021, 12, 16);
  static constexpr DateTime EarthDay = MakeDateTime(2021, 4, 22);

  static bool IsDuringSummerCampaign() { return IsTodayBetween(SummerEventStart, SummerEventEnd); }
  static bool IsDuringXmasCampaign() { return IsTodayBetween(XmasEventStart, XmasEventEnd); }
  static bool IsDuringNewYearCampaigh() { return IsTodayBetween(NewYearEventStart, NewYearEventEnd); }
  static bool IsDuringEarthDayCampaign() { return IsTodayBetween(EarthDayEventStart, EarthDayEventEnd); }
  static bool IsDuringPrideCampaign() { return IsTodayBetween(PrideEventStart, PrideEventLimit); }
  static bool IsDuringPrideStarCampaign() { return IsTodayBetween(PrideStarEventStart, PrideStarEventLimit); }
  static bool IsDuringEarthHourCampaigh() { return IsTodayBetween(EarthHourEventStart, EarthHourEventEnd); }
  static bool IsDuringMeteorCampaign() { return IsTodayBetween(MeteorEventStart, MeteorEventLimit); }
  static bool IsDuringMothersDayCampaign() { return IsTodayBetween(MothersDayStart, MothersDayEnd); }
  static bool IsDuringFourthAnniversaryCampaign() {
    return IsTodayBetween(FourthAnniversaryStart, FourthAnniversaryEnd);
  }
  static bool IsDuringEarthDay() { return Today() == EarthDay; }

  static float RainbowProbability();
  // The end of a table-driven campaign; the zero date when there is no such campaign.
  static DateTime GetEventEndTime(int eventID);

  static TileCell PointToCoordinate(float x, float y);
  // The number of steps between two tiles.
  static int DistanceOfTile(int x1, int y1, int x2, int y2);

  template <typename T>
  static std::vector<T>& ShuffleList(std::vector<T>& list) {
    // The size is cast before the subtraction, so an empty list gives -1 and the loop is skipped;
    // unsigned arithmetic would wrap round to a huge number.
    const int last = static_cast<int>(list.size()) - 1;
    // The partner is drawn from position i onwards, so places already filled are not disturbed.
    // The list is shuffled in place, and the reference returned is the caller's own list.
    for (int i = 0; i <= last; ++i) std::swap(list[i], list[Random::Between(i, last)]);
    return list;
  }

  // What a river or a desert next door does to a tile's water use. The balance panel may change these.
  int WaterConsumeSubtractionRiverEffect = 0;
  // By default only the two multipliers have an effect, halving the use or raising it by half,
  // since the subtraction and the addend start at zero.
  float WaterConsumeMultiplierRiverEffect = 0.5f;
  int WaterConsumeAddendDesertEffect = 0;
  float WaterConsumeMultiplierDesertEffect = 1.5f;

  // The tags of each river's tiles, source first.
  std::vector<int> _River1;
  // Tags are built as in TileTag: column 12, row 7 is 12007, and CellOfTag splits it again. This
  // works for rows 0 to 999.
  std::vector<int> _River2;

 private:
  // Both comparisons are strict, so a window whose end is not after its start is never open.
  static bool IsTodayBetween(DateTime start, DateTime end) { return start < Today() && Today() < end; }
};

// Daily allowances compare nothing but the day of the month.
bool IsSameDayOfMonth(DateTime a, DateTime b);

}  // namespace pallidora
