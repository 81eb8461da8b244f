/*
 * Builds the rows of the world's tables from CSV cells at fixed columns. Local helpers read a
 * ground cell and the 25-cell lists that the plain and the combined tables share. The look-ups on
 * a monster then work on the skin list that its row has filled.
 */
#include "foundation/tables/world_rows.h"

#include <algorithm>

#include "foundation/csv/csv_row.h"

namespace pallidora {
namespace {

GroundType ReadGround(const CsvRow& cells, int column) {
  // The result is dropped: this call is for the range check, which comes before the number is cast
  // to the enum.
  cells.IntegerIn(column, 0, kGroundTypeCount - 1);
  return static_cast<GroundType>(cells.IdOf(GroundInfoTableData::kTable, column));
}

GroundList ReadGrounds(const CsvRow& cells, int column) {
  GroundList grounds;
  // Moves one column per water rank, so a list that starts at column 2 ends at column 26.
  for (GroundType& ground : grounds) ground = ReadGround(cells, column++);
  return grounds;
}

WaterThresholds ReadThresholds(const CsvRow& cells, int column) {
  WaterThresholds thresholds;
  for (int& threshold : thresholds) threshold = cells.Integer(column++);
  return thresholds;
}

}  // namespace

void MonsterTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  Name = cells.String(1);
  Rank = cells.IntegerFrom(2, 1);
  Food = cells.Integer(3);
  Deadable = cells.Flag(4);
  DNAable = cells.Flag(5);
  SpecialCondition = cells.Integer(6);
  HeightLowerBound = cells.Integer(7);
  HeightUpperBound = cells.Integer(8);
  Rate = cells.Integer(9);
  Group = cells.Integer(10) == 1;
  // Six entries of four cells take columns 11 to 34. The growing list is itself the counter, so it
  // has to start empty.
  for (int column = 11; std::ssize(MonsterSkinData) < kSkinCount; column += 4) {
    MonsterSkinData.push_back({cells.Integer(column), cells.Name<MonsterSkinType>(column + 1),
                               cells.Integer(column + 2), static_cast<float>(cells.Decimal(column + 3))});
  }
  DayAndNight = cells.Name<DayAndNightType>(35);
  Weather = cells.Name<WeatherType>(36);
  MagnifierType1 = cells.Name<MagnifierType>(37);
  MagnifierType2 = cells.Name<MagnifierType>(38);
  // Ground 1 is in column 39. Slot 0 has no column and stays false.
  for (int ground = 1; ground < kGroundTypeCount; ++ground) GroundCondition[ground] = cells.Integer(38 + ground) == 1;
}

const MonsterSkinData* MonsterTableData::Skin(int look) const {
  // Look 1 is element 0 and look 6 is element 5.
  return look >= 1 && look <= std::ssize(MonsterSkinData) ? &MonsterSkinData[look - 1] : nullptr;
}

int MonsterTableData::LookCount() const {
  // Unused entries stay in the list, so its size would be too high a count: two skins in use give
  // 3.
  return 1 + static_cast<int>(std::ranges::count_if(MonsterSkinData, [](auto& skin) { return skin.SkinIndex != 0; }));
}

void GroundTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  displayHeight = cells.Integer(1);
  grounds = ReadGrounds(cells, 2);
}

void WaterRankData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  WaterRank = ReadThresholds(cells, 1);
}

void GroundInfoTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  Water = cells.Integer(1);
  SelfFood = cells.Integer(2);
  NearFood = cells.Integer(3);
}

void CombineGroundTableData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  type = ReadGround(cells, 2);
  grounds = ReadGrounds(cells, 3);
}

void CombineWaterRankData::loadTable(const CsvRow& cells) {
  id = cells.Integer(0);
  type = ReadGround(cells, 2);
  WaterRank = ReadThresholds(cells, 3);
}

}  // namespace pallidora
