#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/clock.h"
#include "foundation/enum_names.h"

namespace pallidora {

// A cell, as an error names it. Lines count from 1, as in an editor; columns from 0, as in the code.
struct CellLocation {
  std::string table;
  int line = 0;
  int column = 0;
  std::optional<std::string> text;

  [[noreturn]] void Fail(std::string_view problem) const;
};

// A cell that holds the id of a row of another table. It is checked once every table is loaded.
struct CellReference {
  CellLocation cell;
  std::string_view targetTable;
  int id = 0;
};

// One line of a table, with the conversions of its cells. A cell that does not convert throws DataError.
class CsvRow {
 public:
  CsvRow(std::string_view table, int line, const std::vector<std::string>& cells,
         std::vector<CellReference>* references = nullptr)
      : table(table), line(line), cells(cells), references(references) {}

  bool HasValue(int column) const { return column < std::ssize(cells); }
  bool IsFilled(int column) const { return HasValue(column) && !cells[column].empty(); }

  std::string String(int column) const { return HasValue(column) ? cells[column] : std::string(); }
  int Integer(int column) const;
  int IntegerIn(int column, int lowest, int highest) const;
  int IntegerFrom(int column, int lowest) const;
  double Decimal(int column) const;
  bool Flag(int column) const;
  // YYYY-MM-DD, optionally followed by HH:MM:SS.
  DateTime Date(int column) const;
  // An integer that must be an id of `targetTable`.
  int IdOf(std::string_view targetTable, int column) const;

  int OptionalInteger(int column) const { return IsFilled(column) ? Integer(column) : 0; }
  double OptionalDecimal(int column) const { return IsFilled(column) ? Decimal(column) : 0; }

  // A member, by name or by value.
  template <class Enum>
  Enum Name(int column) const {
    if (const auto member = EnumFromName<Enum>(Trimmed(column))) return *member;
    const auto value = TryInteger(column);
    if (!value || !IsMember(static_cast<Enum>(*value))) Fail(column, "is not a known name");
    return static_cast<Enum>(*value);
  }

  [[noreturn]] void Fail(int column, std::string_view problem) const { Locate(column).Fail(problem); }

 private:
  CellLocation Locate(int column) const;
  std::string_view Trimmed(int column) const;
  std::optional<int> TryInteger(int column) const;

  std::string_view table;
  int line;
  const std::vector<std::string>& cells;
  std::vector<CellReference>* references;
};

}  // namespace pallidora
