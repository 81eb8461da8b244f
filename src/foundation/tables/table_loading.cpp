/*
 * Fills the tables of TableManager from a TableSource and refuses data that the rest of the code
 * could not run on. OnCreate loads all tables before it checks any reference, because a row may
 * name one in a table that comes later. Only then are the special monsters grouped and the rules
 * that span whole tables checked.
 */
#include <algorithm>

#include "engine/base/data_error.h"
#include "engine/base/files.h"
#include "foundation/csv/csv_reader.h"
#include "foundation/tables/table_manager.h"

namespace pallidora {
namespace {

// Loads tables one by one, and then checks the ids by which they name each other's rows.
class TableLoader {
 public:
  // Keeps a reference, so the source must outlive the loader.
  explicit TableLoader(const TableSource& source) : source(source) {}

  template <class Row>
  void Load(Table<Row>& table) {
    // The same list of references is passed to each reader, so it gathers those of all tables.
    table = CSVReader<Row>(&references).loadTable(source(Row::kTable));
    // The check holds the table's address and looks into it only when called, so the table must
    // stay in place until CheckReferences is done.
    hasRow[Row::kTable] = [&table](int id) { return table.contains(id); };
  }

  void CheckReferences() const {
    for (const CellReference& reference : references) {
      // A target that was never passed to Load has no entry, and at throws for it.
      if (!hasRow.at(reference.targetTable)(reference.id)) {
        reference.cell.Fail(fmt::format("is not an id of {}.csv", reference.targetTable));
      }
    }
  }

 private:
  const TableSource& source;
  std::vector<CellReference> references;
  std::map<std::string_view, std::function<bool(int)>> hasRow;
};

template <class Row>
void RequireIdsWithoutGaps(const Table<Row>& table, int firstId, int fewestRows) {
  // Ids in a table are unique, so if as many consecutive ids as there are rows are found, no
  // others exist. Ids 0, 1 and 3 make three rows, and the lookup of 2 throws DataError. The
  // minimum makes a table that is too short fail in the same way.
  for (int i = 0; i < std::max(table.size(), fewestRows); ++i) table.at(firstId + i);
}

}  // namespace

TableSource TablesInFolder(std::filesystem::path folder) {
  // The folder is captured by value because the function outlives this call. The table "item" is
  // read from item.csv in it.
  return [folder](std::string_view table) { return ReadAsset(folder / fmt::format("{}.csv", table)); };
}

TableSource ShippedTables() { return TablesInFolder(AssetFolder() / "tables"); }

void TableManager::OnCreate() {
  TableLoader loader(source);
  // Calls Load for each table from left to right.
  const auto loadAll = [&](auto&... tables) { (loader.Load(tables), ...); };
  loadAll(_MonsterTable, _GroundTable, _GroundInfoTable, _WaterRankTable, _LocalizationTextTable, _AchievementTable,
          _ItemTable, _ProbabilityTable, _DeArticleFormatTable, _CombineWaterRankTable, _CombineGroundTable,
          _DailyRewardsTable, _CombinationTable, _DecompositionTable, _SpecialMonsterTable, _MissionQueueTable,
          _EventStoreTable, _WindmillUpgradeTable, _CollectEventRewardTable, _CollectEventTable, _EventADTable,
          _EventControlTable, _MergeEventTable);
  loader.CheckReferences();
  GroupSpecialMonsters();
  CheckConsistency();
}

void TableManager::GroupSpecialMonsters() {
  for (const SpecialMonsterTableData& row : _SpecialMonsterTable) {
    // The species alone is the key, so a second row for it in the same group is refused even when
    // its look differs.
    if (!specialMonsters[row.Group].emplace(row.MonsterID, row.ViewIndex).second) {
      throw DataError("{}.csv, row {}: species {} is in \"{}\" twice", row.kTable, row.id, row.MonsterID, row.Group);
    }
  }
}

void TableManager::CheckConsistency() const {
  // Row 0 is only a fallback, so the queue needs a second row to run on.
  RequireIdsWithoutGaps(_MissionQueueTable, 0, 2);
  // Windmill levels start at 1, and at least that one must exist.
  RequireIdsWithoutGaps(_WindmillUpgradeTable, 1, 1);
  // A new tile has no ground, and a hotel leaves desert, whatever the ground tables say.
  _GroundInfoTable.at(static_cast<int>(GroundType::EGT_None));
  _GroundInfoTable.at(static_cast<int>(GroundType::EGT_Desert_1));

  for (const CombineWaterRankData& row : _CombineWaterRankTable) {
    if (std::ranges::count(_CombineGroundTable, row.type, &CombineGroundTableData::type) == 0) {
      throw DataError("{}.csv has no row for {}", CombineGroundTableData::kTable, GroundTypeName(row.type));
    }
  }

  // Group 0 serves when no campaign runs. Campaigns that are not running now are included too, so
  // a mission lookup does not start to fail on the day one begins.
  std::vector<int> groups{0};
  for (const EventControlTableData& campaign : _EventControlTable) groups.push_back(MissionGroupOf(campaign));
  for (const MissionTableData& row : _MissionQueueTable) {
    for (int group : groups) {
      if (!row.missions.contains(group))
        throw DataError("{}.csv, row {}: no mission for group {}", row.kTable, row.id, group);
    }
  }
}

}  // namespace pallidora
