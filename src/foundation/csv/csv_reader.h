#pragma once

#include <string_view>
#include <vector>

#include "foundation/csv/csv_grid.h"
#include "foundation/csv/csv_row.h"
#include "foundation/tables/table.h"

namespace pallidora {

// Turns the text of a table into its rows.
template <class Row>
class CSVReader {
 public:
  // Cells that name rows of other tables are added to `references`, when given.
  explicit CSVReader(std::vector<CellReference>* references = nullptr) : references(references) {}

  Table<Row> loadTable(std::string_view text) const {
    Table<Row> table;
    mapping(SplitCsvGrid(text), table);
    return table;
  }

  void mapping(const CsvGrid& grid, Table<Row>& table) const {
    constexpr int kFirstLineAfterHeader = 2;
    for (int line = kFirstLineAfterHeader; line <= std::ssize(grid); ++line) {
      const CsvRow cells(Row::kTable, line, grid[line - 1], references);
      if (Row::kAllowsEmptyLines && !cells.HasValue(0)) continue;
      Row row;
      row.loadTable(cells);
      table.Put(std::move(row));
    }
  }

 private:
  std::vector<CellReference>* references;
};

}  // namespace pallidora
