/*
 * Numbers the kinds of ground and tests which family a number belongs to. Most families hold four
 * stages in a row, and IsStageOf relies on that by measuring the distance from the first stage.
 * The numbers run from 0 to 103 without a gap, which lets IsGroundType check a range alone.
 */
#pragma once

#include <string_view>

namespace pallidora {

// What covers a tile. Saves and tables hold these numbers, so they never change.
// clang-format off
enum class GroundType {
  // The explicit number at the head of a row fixes where it starts. An extra member in the desert
  // row would silently share 12 with EGT_Rainforest_1.
  EGT_None = 0, EGT_Ocean, EGT_Lake, EGT_River,
  EGT_Seaside_1 = 4, EGT_Seaside_2, EGT_Seaside_3, EGT_Seaside_4,
  EGT_Desert_1 = 8, EGT_Desert_2, EGT_Desert_3, EGT_Desert_4,
  EGT_Rainforest_1 = 12, EGT_Rainforest_2, EGT_Rainforest_3, EGT_Rainforest_4,
  EGT_Grassland_1 = 16, EGT_Grassland_2, EGT_Grassland_3, EGT_Grassland_4,
  EGT_HighGrassland_1 = 20, EGT_HighGrassland_2, EGT_HighGrassland_3, EGT_HighGrassland_4,
  EGT_Bush_1 = 24, EGT_Bush_2, EGT_Bush_3, EGT_Bush_4,
  EGT_SmallForest_1 = 28, EGT_SmallForest_2, EGT_SmallForest_3, EGT_SmallForest_4,
  EGT_Forest_1 = 32, EGT_Forest_2, EGT_Forest_3, EGT_Forest_4,
  EGT_Snow = 36,
  EGT_Rock = 37,
  EGT_IceMountain_1 = 38, EGT_IceMountain_2, EGT_IceMountain_3, EGT_IceMountain_4,
  EGT_SacredForest_1 = 42, EGT_SacredForest_2, EGT_SacredForest_3, EGT_SacredForest_4,
  EGT_SacredForest7_1 = 46, EGT_SacredForest7_2, EGT_SacredForest7_3, EGT_SacredForest7_4,
  EGT_Savanna_1 = 50, EGT_Savanna_2, EGT_Savanna_3, EGT_Savanna_4,
  EGT_Savanna7_1 = 54, EGT_Savanna7_2, EGT_Savanna7_3, EGT_Savanna7_4,
  EGT_Swamp_1 = 58, EGT_Swamp_2, EGT_Swamp_3, EGT_Swamp_4,
  EGT_Oasis_1 = 62, EGT_Oasis_2, EGT_Oasis_3, EGT_Oasis_4,
  EGT_SnowField_1 = 66, EGT_SnowField_2, EGT_SnowField_3, EGT_SnowField_4,
  EGT_Volcanic_1 = 70, EGT_Volcanic_2, EGT_Volcanic_3, EGT_Volcanic_4,
  // Five stages, from 74 to 78, so IsStageOf counted from EGT_Coral_0 would leave out EGT_Coral_4.
  EGT_Coral_0 = 74, EGT_Coral_1, EGT_Coral_2, EGT_Coral_3, EGT_Coral_4,
  // A family of one: IsStageOf counted from here would also take in the first three prehistoric
  // grasslands.
  EGT_PrehistoryDessert_1 = 79,
  EGT_PrehistoryGrassLand_1 = 80, EGT_PrehistoryGrassLand_2, EGT_PrehistoryGrassLand_3, EGT_PrehistoryGrassLand_4,
  EGT_PrehistoryHighGrassLand_1 = 84, EGT_PrehistoryHighGrassLand_2, EGT_PrehistoryHighGrassLand_3, EGT_PrehistoryHighGrassLand_4,
  EGT_PrehistoryForest_1 = 88, EGT_PrehistoryForest_2, EGT_PrehistoryForest_3, EGT_PrehistoryForest_4,
  EGT_PrehistoryVolcano_1 = 92, EGT_PrehistoryVolcano_2, EGT_PrehistoryVolcano_3, EGT_PrehistoryVolcano_4,
  EGT_PrehistoryBeach_1 = 96, EGT_PrehistoryBeach_2, EGT_PrehistoryBeach_3, EGT_PrehistoryBeach_4,
  EGT_PrehistoryLake_1 = 100, EGT_PrehistoryLake_2, EGT_PrehistoryLake_3, EGT_PrehistoryLake_4,
};
// clang-format on

inline constexpr int kGroundTypeCount = 104;

constexpr bool IsGroundType(int value) { return value >= 0 && value < kGroundTypeCount; }

// Whether `ground` is one of the four stages of the family that begins with `firstStage`.
constexpr bool IsStageOf(GroundType ground, GroundType firstStage) {
  constexpr int kStageCount = 4;
  // Counted from EGT_Desert_1, which is 8, EGT_Desert_3 gives 2 and belongs, while
  // EGT_Rainforest_1 gives 4 and EGT_River gives -5, so neither does.
  const int stage = static_cast<int>(ground) - static_cast<int>(firstStage);
  return stage >= 0 && stage < kStageCount;
}

// Covers 8 to 11 only; EGT_PrehistoryDessert_1 is not included.
constexpr bool IsDesert(GroundType ground) { return IsStageOf(ground, GroundType::EGT_Desert_1); }

// The member's name, such as "EGT_Desert_1".
std::string_view GroundTypeName(GroundType ground);

}  // namespace pallidora
