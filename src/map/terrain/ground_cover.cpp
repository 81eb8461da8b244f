/*
 * Looks up what a ground type paints, and moves one cover step by step towards another. Of finds
 * the ground's family in a sorted table and adds green for each stage past the family's first.
 * Approach can then be called repeatedly with that result as the target, until it returns false.
 */
#include "map/terrain/ground_cover.h"

#include <algorithm>
#include <array>
#include <ranges>

namespace pallidora {
namespace {

using enum GroundType;

// One row stands for every ground type from firstStage up to the next row's; greenPerStage is what
// each later stage adds to the cover's green.
struct Family {
  GroundType firstStage;
  GroundCover cover;
  float greenPerStage = 0;
};

// In the order of the ground types.
constexpr Family kFamilies[] = {
    {EGT_None, {}},
    {EGT_Lake, {.green = 3.4f, .water = 1}},
    {EGT_Seaside_1, {.green = 1.2f}, 0.6f},
    {EGT_Desert_1, {}, 0.36f},
    {EGT_Rainforest_1, {.green = 4.8f}, 0.1f},
    {EGT_Grassland_1, {.green = 1.9f}, 0.3f},
    {EGT_HighGrassland_1, {.green = 2.2f}, 0.3f},
    {EGT_Bush_1, {.green = 3}, 0.1f},
    {EGT_SmallForest_1, {.green = 3.3f}, 0.15f},
    {EGT_Forest_1, {.green = 3.9f}, 0.1f},
    {EGT_Snow, {.green = 2.5f, .snow = 1}},
    {EGT_Rock, {.rock = 1}},
    {EGT_IceMountain_1, {}, 1},
    {EGT_SacredForest_1, {.green = 4, .sacred = 1}},
    {EGT_Savanna_1, {.green = 2, .savanna = 1}},
    {EGT_Swamp_1, {.green = 6}},
    {EGT_Oasis_1, {.green = 0.2f}, 1},
    {EGT_SnowField_1, {.green = 2.5f, .snow = 1}},
    {EGT_Volcanic_1, {.rock = 1, .ash = 1}},
    {EGT_Coral_0, {}, 1},
    {EGT_PrehistoryDessert_1, {}},
    {EGT_PrehistoryGrassLand_1, {.green = 1.5f}, 0.4f},
    {EGT_PrehistoryHighGrassLand_1, {.green = 2.2f}, 0.35f},
    {EGT_PrehistoryForest_1, {.green = 3.8f}, 0.35f},
    {EGT_PrehistoryVolcano_1, {.ash = 1}},
    {EGT_PrehistoryBeach_1, {.green = 1.2f}, 0.6f},
    {EGT_PrehistoryLake_1, {.green = 3, .water = 1}, 0.3f},
};

// Pointers to members, so that Approach can treat these alike. Green is left out because it moves
// at its own pace.
constexpr std::array kCoats{&GroundCover::rock,    &GroundCover::snow,   &GroundCover::water,
                            &GroundCover::savanna, &GroundCover::sacred, &GroundCover::ash};

bool MoveTowards(float& value, float target, float step) {
  if (value == target) return false;
  // Clamping the target to the reach of one step prevents overshooting: from 0.9 towards 1 with a
  // step of 0.25 gives exactly 1. The call that arrives still returns true; the next returns
  // false.
  value = std::clamp(target, value - step, value + step);
  return true;
}

}  // namespace

GroundCover GroundCover::Of(GroundType ground) {
  // The last row whose firstStage is not above `ground`. This needs the table in ascending order,
  // and a first row that no ground type comes before.
  const Family& family = *(std::ranges::upper_bound(kFamilies, ground, {}, &Family::firstStage) - 1);
  GroundCover cover = family.cover;
  // A grassland two above EGT_Grassland_1 gets 1.9 + 2 * 0.3 = 2.5, so the stages of a family must
  // be numbered in sequence.
  cover.green +=
      family.greenPerStage * static_cast<float>(static_cast<int>(ground) - static_cast<int>(family.firstStage));
  return cover;
}

bool GroundCover::Approach(const GroundCover& target, float step) {
  constexpr float kGreenPace = 2;
  // Green spans a wider range than the coats, so it may move by twice `step`.
  bool moved = MoveTowards(green, target.green, kGreenPace * step);
  for (const auto coat : kCoats) moved |= MoveTowards(this->*coat, target.*coat, step);
  return moved;
}

}  // namespace pallidora
