#pragma once

#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace pallidora {

class CsvRow;

// The base of every row type. Each one names its file in `kTable` and parses its own cells.
struct baseTable {
  static constexpr bool kAllowsEmptyLines = false;

  virtual void loadTable(const CsvRow& cells) = 0;

  int id = 0;

 protected:
  ~baseTable() = default;
};

[[noreturn]] void ThrowMissingRow(std::string_view table, int id);

// Rows by id. A walk yields them in the order in which their ids first appear in the file.
template <class Row>
class Table {
 public:
  // Throws DataError when there is no such row.
  const Row& at(int id) const {
    const Row* row = Find(id);
    if (!row) ThrowMissingRow(Row::kTable, id);
    return *row;
  }
  const Row* Find(int id) const {
    const auto position = positions.find(id);
    return position == positions.end() ? nullptr : &rows[position->second];
  }
  bool contains(int id) const { return positions.contains(id); }
  int size() const { return static_cast<int>(rows.size()); }

  auto begin() const { return rows.begin(); }
  auto end() const { return rows.end(); }

  // A repeated id replaces its row in place.
  void Put(Row row) {
    const auto [position, isNew] = positions.try_emplace(row.id, rows.size());
    if (isNew) rows.emplace_back();
    rows[position->second] = std::move(row);
  }

 private:
  friend class TableManager;

  std::vector<Row> rows;
  std::unordered_map<int, size_t> positions;
};

}  // namespace pallidora
