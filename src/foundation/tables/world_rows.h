#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/game_enums.h"
#include "foundation/ground_type.h"
#include "foundation/tables/table.h"

namespace pallidora {

inline constexpr int GROUND_COUNT = 25;
// Both are indexed by water rank.
using WaterThresholds = std::array<int, GROUND_COUNT>;
using GroundList = std::array<GroundType, GROUND_COUNT>;

// One look of a species beside its base look. A `SkinIndex` of 0 marks an unused entry.
struct MonsterSkinData {
  int SkinIndex = 0;
  MonsterSkinType SkinType = MonsterSkinType::None;
  int RelatedEventID = 0;
  float Probability = 0;
};

// A species: where it is born, what it needs, and its looks.
struct MonsterTableData final : baseTable {
  static constexpr std::string_view kTable = "monster";
  static constexpr int kSkinCount = 6;
  void loadTable(const CsvRow& cells) override;

  bool LivesOn(GroundType ground) const { return GroundCondition[static_cast<int>(ground)]; }
  bool LivesAtHeight(int height) const { return height >= HeightLowerBound && height <= HeightUpperBound; }
  // The entry of look 1 to 6; null for the base look and for any other number.
  const pallidora::MonsterSkinData* Skin(int look) const;
  // The base look and every skin in use.
  int LookCount() const;

  std::string Name;
  int Rank = 0;
  int Food = 0;
  bool Deadable = false;
  bool DNAable = false;
  int SpecialCondition = 0;
  int HeightLowerBound = 0;
  int HeightUpperBound = 0;
  int Rate = 0;
  bool Group = false;
  std::vector<pallidora::MonsterSkinData> MonsterSkinData;
  DayAndNightType DayAndNight = DayAndNightType::NONE;
  WeatherType Weather = WeatherType::NONE;
  MagnifierType MagnifierType1 = MagnifierType::None;
  MagnifierType MagnifierType2 = MagnifierType::None;
  std::array<bool, kGroundTypeCount + 1> GroundCondition{};
};

// The grounds of the tiles of one height, which is the row's id.
struct GroundTableData final : baseTable {
  static constexpr std::string_view kTable = "ground";
  void loadTable(const CsvRow& cells) override;

  int displayHeight = 0;
  GroundList grounds{};
};

// The water thresholds of the tiles of one height, which is the row's id.
struct WaterRankData final : baseTable {
  static constexpr std::string_view kTable = "water_rank";
  void loadTable(const CsvRow& cells) override;

  WaterThresholds WaterRank{};
};

// What a ground type, which is the row's id, drinks and yields.
struct GroundInfoTableData final : baseTable {
  static constexpr std::string_view kTable = "ground_info";
  void loadTable(const CsvRow& cells) override;

  int Water = 0;
  int SelfFood = 0;
  int NearFood = 0;
};

// The grounds of the centre of a combined area.
struct CombineGroundTableData final : baseTable {
  static constexpr std::string_view kTable = "combine_ground";
  void loadTable(const CsvRow& cells) override;

  GroundType type = GroundType::EGT_None;
  GroundList grounds{};
};

// The water thresholds of the centre of a combined area.
struct CombineWaterRankData final : baseTable {
  static constexpr std::string_view kTable = "combine_water_rank";
  void loadTable(const CsvRow& cells) override;

  GroundType type = GroundType::EGT_None;
  WaterThresholds WaterRank{};
};

}  // namespace pallidora
