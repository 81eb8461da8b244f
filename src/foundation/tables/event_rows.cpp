/*
 * Parses the rows behind campaigns, missions, the event box and the trading ship. Each loadTable
 * reads its cells by fixed column number, so the layout of the csv files and the numbers here must
 * change together. Lists of varying length end at their first empty cell, and ids that name a row
 * of another table are read through IdOf together with that table's name.
 */
#include "foundation/tables/event_rows.h"

#include <algorithm>

#include "foundation/csv/csv_row.h"

namespace pallidora {
namespace {

// Mission and reward groups both take five cells. Mission groups count from 0, so group 2 starts
// at column 11; reward groups count from 1, so group 2 starts at column 6.
constexpr int kGroupWidth = 5;

// Pictures are in columns 1, 3 and 5, each followed by its text id. Both lists grow together, so
// one index serves the two.
void ReadTutorial(const CsvRow& cells, CampaignTutorial& tutorial) {
  for (int column = 1; column <= 5 && cells.IsFilled(column); column += 2) {
    tutorial.TutorialImage.push_back(cells.String(column));
    tutorial.TutorialText.push_back(cells.Integer(column + 1));
  }
}

// The last column is that of the final quantity: 1 to 8 reads pairs at 1, 3, 5 and 7, four at
// most. The first empty item cell ends the list, even if later ones are filled.
std::vector<PlayerItem> ReadBoxRewards(const CsvRow& cells, int firstColumn, int lastColumn) {
  std::vector<PlayerItem> rewards;
  for (int column = firstColumn; column < lastColumn && cells.IsFilled(column); column += 2) {
    const PlayerItem reward = ReadPlayerItem(cells, column);
    if (std::ranges::count(rewards, reward.id, &PlayerItem::id) > 0) cells.Fail(column, "is listed twice");
    rewards.push_back(reward);
  }
  return rewards;
}

}  // namespace

void MissionTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  // Groups are numbered by position, so an empty type cell cuts off all groups after it.
  for (int group = 0, column = 1; cells.IsFilled(column); ++group, column += kGroupWidth) {
    const MissionType type = cells.Name<MissionType>(column);
    // An empty cell must not become 0, which is the id of a real item.
    const int item = cells.IsFilled(column + 1) ? cells.Integer(column + 1) : MissionTableDataSturcture::kNoItem;
    const int quantity = cells.Integer(column + 2);
    const PlayerItem reward = ReadPlayerItem(cells, column + 3);
    missions[group] = {type, item, quantity, reward.id, reward.quantity};
  }
}

void EventControlTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  EventNameTID = cells.Integer(1);
  EventDescTID = cells.Integer(2);
  Type = cells.Name<SeasonalEventType>(3);
  EventID = cells.Integer(4);
  // Column 4 is read again to tie the id to the table that Type selects. The result is dropped, as
  // EventID already holds it; campaigns of other types keep an id tied to no table.
  if (Type == SeasonalEventType::Merge) cells.IdOf(MergeEventTableData::kTable, 4);
  if (Type == SeasonalEventType::Collect) cells.IdOf(CollectEventTableData::kTable, 4);
  StartDate = cells.Date(5);
  // The cell names the last day, and CurrentEvent compares with a moment. Adding a day less one
  // second turns midnight at the start of the 5th into 23:59:59 on the 5th, so the whole day
  // counts.
  EndDate = cells.Date(6) + std::chrono::days(1) - std::chrono::seconds(1);
}

void MergeEventTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  ReadTutorial(cells, *this);
  GachaNameID = cells.Integer(7);
  GachaID = cells.IdOf(ProbabilityTableData::kTable, 8);
  GachaMaterialID = cells.IdOf(ItemTableData::kTable, 9);
  MergeNameID = cells.Integer(10);
  // Holds at most ten recipes. The columns from 21 on stay where they are however many are filled.
  for (int column = 11; column <= 20 && cells.IsFilled(column); ++column) {
    MergeID.push_back(cells.IdOf(CombinationTableData::kTable, column));
  }
  UIGiftPrefab = cells.String(21);
  GiftMessengerPrefab = cells.String(22);
  GiftPrefab = cells.String(23);
  MissionGroupID = cells.Integer(24);
}

void CollectEventTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  ReadTutorial(cells, *this);
  MissionGroupID = cells.Integer(7);
  RewardGroupID = cells.Integer(8);
}

void CollectEventRewardTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  for (int group = 1, column = 1; cells.IsFilled(column); ++group, column += kGroupWidth) {
    const int points = cells.Integer(column);
    const PlayerItem reward = ReadPlayerItem(cells, column + 1);
    const PlayerItem vipReward = ReadPlayerItem(cells, column + 3);
    rewards[group] = {points, reward.id, reward.quantity, vipReward.id, vipReward.quantity};
  }
}

void EventADTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  NormalRewardDic = ReadBoxRewards(cells, 1, 8);
  NewYearRewardDic = ReadBoxRewards(cells, 9, 16);
}

void EventStoreTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  // The list of products is itself the loop counter, so it must be empty at the start. Three cells
  // make one product, which puts the eighth at column 22 with its price in 23 and 24; none may be
  // left out.
  for (int column = 1; std::ssize(ProductItemID) < kProductCount; column += 3) {
    ProductItemID.push_back(cells.IdOf(ItemTableData::kTable, column));
    const PlayerItem price = ReadPlayerItem(cells, column + 1);
    PriceItemID.push_back(price.id);
    PriceCount.push_back(price.quantity);
  }
}

}  // namespace pallidora
