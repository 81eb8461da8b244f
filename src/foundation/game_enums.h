#pragma once

namespace pallidora {

// The enumerations that tables name. Tables and saves hold their names and numbers, so neither ever changes.

enum class MonsterSkinType {
  None,
  Mutation,
  Winter,
  Xmas,
  Rainbow,
  NewYear,
  Summer,
  StarrySky,
  Anniversary,
  EarthDay,
  MothersDay,
  SummerFes,
  Special
};

enum class DayAndNightType { NONE, DAY, NIGHT };

enum class WeatherType { NONE, SCORCHING, SUNNY, OVERCAST, RAINY, THUNDERSTORM };

enum class MagnifierType { None, Time, HighRank, Winter, Mutation, Rainbow, Newyear, Xmas, Summer, MothersDay };

enum class ItemFunctionType {
  None,
  Poison,
  Meteor,
  DNARestore,
  DNARecover,
  Cleaner,
  Gacha,
  FireWorks_Fierytree,
  FireWorks_Firecracker,
  FireWorks,
  Diamond,
  Energy,
  Letter,
  Conch,
  Decoration,
  XmasDecoration,
  XmasSouls,
  CombinationBook,
  WeatherControl,
  Decomposition,
  Magnifier,
  RevivableDecoration,
  ADSkip
};

// A recycling material. Each value is also the id of that material's item.
enum class DecompositionType {
  None = 0,
  Metal = 101,
  Glass,
  Plastic,
  Paper,
  Battery,
  ElectronicComponent,
  Leftovers,
  Leather,
  Wood
};

enum class MissionType {
  None,
  Recycle,
  Conch,
  GoodShip,
  MonsterSearch,
  SnapShot,
  UpgradeWindmill,
  TradeShip,
  TourGroup,
  Decomposition,
  Wildfire
};

enum class SeasonalEventType { None, Login, Merge, Collect };

// The fixed-date campaigns that count points.
enum class CollectEvent { MeteorEvent, EarthDay, NewYear, EarthHour, SummerEvent, FourthAnniversary };

// Each value is also the id of that achievement's row.
enum class AchievementCounter {
  None,
  Geologist,
  Biologist,
  Historian,
  Geneticist,
  Power_With_Love,
  TourGuide,
  Chairman,
  The_Executioner,
  Loner,
  Breeder,
  Gardener,
  Photographer,
  Journalist,
  Anchorperson,
  Trader,
  Public_Servant,
  Mirage,
  Mountain_Top,
  Blizzard,
  Deep_Forest,
  RainForest,
  Reflection,
  Ocean_Current,
  The_Origin,
  Stylist,
  Ragpicker,
  Rainbow,
  Unicorn,
  ExtictAgain
};

}  // namespace pallidora
