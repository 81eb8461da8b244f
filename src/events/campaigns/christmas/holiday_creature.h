#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/campaigns/campaign_records.h"
#include "foundation/item_ids.h"
#include "foundation/tables/item_rows.h"

namespace pallidora {

// A creature that is made on the Christmas screen from a recipe, a spirit and ingredients.
struct HolidayCreature {
  // All that the bag must hold, in the order in which a lack is reported.
  std::vector<PlayerItem> Needs() const;
  // Turns the needs into the product. The recipe stays in the bag.
  void Combine() const;
  bool IsReadyToPlace() const;
  // The stegosaurus has nowhere to live until the prehistoric island opens.
  bool IsHomeOpen() const;

  std::string_view name;
  int recipe;
  int combination;
  int product;
  bool SeasonEventData::*isComplete;
};

inline constexpr std::array<HolidayCreature, 4> kHolidayCreatures{{
    {"Hedgehog", Item::HedgehogRecipe, 17, Item::SnowHedgehog, &SeasonEventData::IsHedgehogComplete},
    {"Yak", Item::YakRecipe, 18, Item::SnowYak, &SeasonEventData::IsYakComplete},
    {"Stegosaurus", Item::StegosaurusRecipe, 19, Item::SnowStegosaurus, &SeasonEventData::IsStegosaurusComplete},
    {"Snowman", Item::SnowmanManual, 1, Item::Snowman, &SeasonEventData::IsSnowmanComplete},
}};

}  // namespace pallidora
