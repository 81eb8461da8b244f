/*
 * Parses the rows about items and what is done with them: draws, recipes, recycling, gifts,
 * windmill levels and achievements. An item with a quantity recurs in many of them and is read by
 * ReadPlayerItem, directly or through ReadItemPairs, which event_rows.cpp shares in the case of
 * the former. Cells are addressed by fixed column, and the loadTable methods fill a row that
 * starts out with its default values.
 */
#include "foundation/tables/item_rows.h"

#include <algorithm>

#include "foundation/csv/csv_row.h"
#include "foundation/saturate.h"
#include "foundation/tables/world_rows.h"

namespace pallidora {
namespace {

// Upper limit for EffectLastingTime, 8760 hours or one year.
constexpr int kLongestEffectHours = 24 * 365;

// An empty pair is passed over, and the later ones are still read.
std::vector<PlayerItem> ReadItemPairs(const CsvRow& cells, int firstColumn, int lastColumn) {
  // The last column is that of the final quantity: 4 to 19 holds eight pairs, the last at 18 and
  // 19, and 4 to 15 holds six.
  std::vector<PlayerItem> items;
  for (int column = firstColumn; column < lastColumn; column += 2) {
    if (cells.IsFilled(column)) items.push_back(ReadPlayerItem(cells, column));
  }
  return items;
}

}  // namespace

// The quantity is read with a lower bound of 0.
PlayerItem ReadPlayerItem(const CsvRow& cells, int column) {
  return {cells.IdOf(ItemTableData::kTable, column), cells.IntegerFrom(column + 1, 0)};
}

void ItemTableData::loadTable(const CsvRow& cells) {
  using enum ItemFunctionType;
  // A cell that names a row of another table matters only to the items of one function.
  const auto idFor = [&](ItemFunctionType function, std::string_view table, int column) {
    // For an item of another function the cell may be empty, and a number in it is kept without
    // being tied to the table.
    return FunctionType == function ? cells.IdOf(table, column) : cells.OptionalInteger(column);
  };
  id = cells.Integer(0);
  NameID = cells.Integer(1);
  // Must be read before the first use of idFor, which compares this field with the function it is
  // given.
  FunctionType = cells.Name<ItemFunctionType>(2);
  ImageName = cells.String(3);
  IntroID = cells.Integer(4);
  PrefabName = cells.String(5);
  PrefabLastingDay = cells.OptionalInteger(6);
  ProbabilityTableID = idFor(Gacha, ProbabilityTableData::kTable, 7);
  MissionTextID = cells.OptionalInteger(8);
  WeatherType = cells.Name<pallidora::WeatherType>(9);
  EffectLastingTime = cells.IsFilled(10) ? cells.IntegerIn(10, 0, kLongestEffectHours) : 0;
  MagnifierType = cells.Name<pallidora::MagnifierType>(11);
  ReduceSearchTime = cells.OptionalInteger(12);
  RankCondition = cells.OptionalInteger(13);
  SearchMultiplier = static_cast<float>(cells.OptionalDecimal(14));
  ADTextID = cells.OptionalInteger(15);
  CombinationTableID = idFor(CombinationBook, CombinationTableData::kTable, 16);
  AnimalTableID = idFor(DNARecover, MonsterTableData::kTable, 17);
  AnimalTableViewIndex = cells.OptionalInteger(18);
  // Drops the fraction and stays within int: 12.9 becomes 12, and 3000000000 becomes 2147483647.
  Value = SaturateToInt(cells.OptionalDecimal(19));
}

void ProbabilityTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  // A prize takes three cells: item, quantity and weight. An empty cell or the text "-1" ends the
  // list, and it is tested first so that -1 is not read as an item id.
  for (int column = 1; cells.IsFilled(column) && cells.String(column) != "-1"; column += 3) {
    probabilityList.push_back({ReadPlayerItem(cells, column), cells.IntegerFrom(column + 2, 0)});
  }
  // Weights are tested as true or false, so this catches an empty list as well as one where each
  // weight is 0. A draw can therefore count on a total above 0.
  if (std::ranges::none_of(probabilityList, &ItemProbability::Probability)) cells.Fail(0, "has no prize to draw");
}

void CombinationTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  // Column 1 is passed over; the product is in 2 and 3, and the materials follow from 4.
  Product = ReadPlayerItem(cells, 2);
  CombinationList = ReadItemPairs(cells, 4, 19);
}

int CombinationTableData::ItemRequirement(int ItemID) const {
  const auto material = std::ranges::find(CombinationList, ItemID, &PlayerItem::id);
  return material == CombinationList.end() ? 0 : material->quantity;
}

void DecompositionTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  int column = 1;
  // Columns follow the numeric order of the enum, with Metal in column 1. A material added between
  // Metal and Wood shifts the columns of those after it, so the enum and the csv must change
  // together.
  for (int material = static_cast<int>(DecompositionType::Metal); material <= static_cast<int>(DecompositionType::Wood);
       ++material) {
    ProductDic[static_cast<DecompositionType>(material)] = cells.Integer(column++);
  }
}

void DailyRewardsTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  itemID = cells.IdOf(ItemTableData::kTable, 1);
  quantity = cells.Integer(2);
  bigDay = cells.Integer(3);
}

void WindmillUpgradeTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  EnergyPerTick = static_cast<float>(cells.Decimal(1));
  EnergyPerClick = static_cast<float>(cells.Decimal(2));
  EnergyPerAD = static_cast<float>(cells.Decimal(3));
  UpgradeList = ReadItemPairs(cells, 4, 15);
  EnergyUpgrade = cells.Integer(16);
  ImageName = cells.String(17);
}

void AchievementTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  Name = cells.String(1);
  Icon = cells.Integer(2);
  Title = cells.Integer(3);
  Content = cells.Integer(4);
  // The tiers sit in columns 5 to 9.
  for (int tier = 0; tier < kTierCount; ++tier) Target[tier] = cells.Integer(5 + tier);
}

void SpecialMonsterTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  Group = cells.String(1);
  MonsterID = cells.IdOf(MonsterTableData::kTable, 2);
  ViewIndex = cells.IntegerIn(3, 0, MonsterTableData::kSkinCount);
}

}  // namespace pallidora
