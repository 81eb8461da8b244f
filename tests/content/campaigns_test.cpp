/*
 * Checks the shipped campaign tables against the calendar and against each other. One test walks
 * the clock through the years day by day, and the others follow ids from campaigns to their rows,
 * skins, recipes, prizes and reward steps.
 */
#include "content/content_test.h"

namespace pallidora {
namespace {

using CampaignsTest = ContentTest;

TEST_F(CampaignsTest, ExactlyOneRunsOnEveryDayUntilTheEndOf2030) {
  // Samples each day at noon, from 1 December 2026 to 31 December 2030.
  for (clock.Set(MakeDateTime(2026, 12, 1, 12)); clock.Now() < MakeDateTime(2031, 1, 1);
       clock.Advance(std::chrono::days(1))) {
    const Calendar date(clock.Now());
    ASSERT_EQ(tables.CurrentEvent().size(), 1u) << date.year << "-" << date.month << "-" << date.day;
  }
}

TEST_F(CampaignsTest, EachHasItsOwnRowUnderItsOwnId) {
  for (const EventControlTableData& campaign : tables._EventControlTable) {
    EXPECT_EQ(campaign.EventID, campaign.id);
    // Comparing the two booleans tests both directions: a merge campaign without a row fails, and
    // so does a row whose campaign is of another type.
    EXPECT_EQ(tables._MergeEventTable.contains(campaign.id), campaign.Type == SeasonalEventType::Merge) << campaign.id;
    EXPECT_EQ(tables._CollectEventTable.contains(campaign.id), campaign.Type == SeasonalEventType::Collect)
        << campaign.id;
  }
  for (const MonsterTableData& species : tables._MonsterTable) {
    for (const MonsterSkinData& skin : species.MonsterSkinData) {
      EXPECT_TRUE(skin.RelatedEventID == 0 || tables._EventControlTable.contains(skin.RelatedEventID)) << species.Name;
    }
  }
}

// The merge panel jumps to the crafting page through a recipe's first material.
TEST_F(CampaignsTest, AMergeRecipeBeginsWithItsOwnBookWhichTheDrawHolds) {
  for (const MergeEventTableData& campaign : tables._MergeEventTable) {
    EXPECT_FALSE(campaign.MergeID.empty()) << campaign.id;
    const auto& prizes = tables._ProbabilityTable.at(campaign.GachaID).probabilityList;
    for (int recipe : campaign.MergeID) {
      const ItemTableData& book = tables._ItemTable.at(tables._CombinationTable.at(recipe).CombinationList.at(0).id);
      EXPECT_EQ(book.FunctionType, ItemFunctionType::CombinationBook) << "recipe " << recipe;
      // The link must hold both ways: the recipe names the book, and the book names the recipe.
      EXPECT_EQ(book.CombinationTableID, recipe);
      EXPECT_TRUE(std::ranges::any_of(prizes, [&](const auto& prize) { return prize.ItemData.id == book.id; }))
          << book.id;
    }
  }
}

TEST_F(CampaignsTest, EachStepOfARewardTrackNeedsMorePointsThanTheLast) {
  for (const CollectEventTableData& campaign : tables._CollectEventTable) {
    // Starting from 0 also makes the first step need at least one point.
    int previous = 0;
    for (const CollectEventRewardTableData& step : tables._CollectEventRewardTable) {
      const int points = step.rewards.at(campaign.RewardGroupID).CollectRequirement;
      // The exchange hands over the last step's points while storing this one's. Points of 10, 20
      // and 20 fail at the third step, as equal is not enough.
      EXPECT_GT(points, std::exchange(previous, points)) << "step " << step.id;
    }
  }
}

}  // namespace
}  // namespace pallidora
