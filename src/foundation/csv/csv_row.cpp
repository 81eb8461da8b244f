/*
 * Converts the text of single cells into numbers, flags, dates and ids, and reports what does not
 * convert. The conversions read the cell through Trimmed, which gives an empty text for a missing
 * cell, and try to parse it without throwing. Only then do they call Fail, which goes through
 * Locate to build the position and text for the DataError.
 */
#include "foundation/csv/csv_row.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/data_error.h"

namespace pallidora {
namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
  // from_chars takes no leading plus, so it is removed here. The plus of "+-5" stays, which makes
  // that text fail instead of reading as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // The number must use up the whole text: "12a" stops early and is refused, as are an empty text
  // and a value too large for the type.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](unsigned char a, char b) { return std::tolower(a) == b; });
}

std::optional<DateTime> ParseDate(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  const std::string full = std::string(text) + (text.size() < kShape.size() ? " 00:00:00" : "");
  const auto fits = [](unsigned char c, char shape) { return shape == '0' ? std::isdigit(c) != 0 : c == shape; };
  if (!std::ranges::equal(full, kShape, fits)) return std::nullopt;

  const auto number = [&](size_t start, size_t length = 2) { return std::stoi(full.substr(start, length)); };
  const DateTime date = MakeDateTime(number(0, 4), number(5), number(8), number(11), number(14), number(17));
  // A field out of range spills into the next one, so the date would read back differently.
  const Calendar read(date);
  // For "2021-02-30" the month reads back as 3 instead of 2. Seconds need no test of their own,
  // since 60 to 99 already move the minute.
  const bool exists =
      read.month == number(5) && read.day == number(8) && read.hour == number(11) && read.minute == number(14);
  return exists ? std::optional(date) : std::nullopt;
}

}  // namespace

void CellLocation::Fail(std::string_view problem) const {
  const std::string subject = text ? fmt::format("\"{}\"", *text) : "a missing cell";
  throw DataError("{}.csv, line {}, column {}: {} {}", table, line, column, subject, problem);
}

int CsvRow::Integer(int column) const {
  const auto value = TryInteger(column);
  if (!value) Fail(column, "is not an integer");
  return *value;
}

int CsvRow::IntegerIn(int column, int lowest, int highest) const {
  const int value = Integer(column);
  if (value < lowest) Fail(column, fmt::format("is below {}", lowest));
  if (value > highest) Fail(column, fmt::format("is above {}", highest));
  return value;
}

int CsvRow::IntegerFrom(int column, int lowest) const {
  return IntegerIn(column, lowest, std::numeric_limits<int>::max());
}

double CsvRow::Decimal(int column) const {
  const auto value = Parse<double>(Trimmed(column));
  // Written as a negated `<=` so that NaN, which compares false, is refused along with infinity.
  // The float limit lets a caller narrow the result without overflow.
  if (!value || !(std::abs(*value) <= std::numeric_limits<float>::max())) Fail(column, "is not a number");
  return *value;
}

bool CsvRow::Flag(int column) const {
  if (EqualsIgnoringCase(Trimmed(column), "true")) return true;
  // A cell past the end of the line counts as false, but one that is present and empty fails.
  if (HasValue(column) && !EqualsIgnoringCase(Trimmed(column), "false")) Fail(column, "is neither true nor false");
  return false;
}

DateTime CsvRow::Date(int column) const {
  const auto date = ParseDate(Trimmed(column));
  if (!date) Fail(column, "is not a date");
  return *date;
}

int CsvRow::IdOf(std::string_view targetTable, int column) const {
  const int id = Integer(column);
  if (references) references->push_back({Locate(column), targetTable, id});
  return id;
}

CellLocation CsvRow::Locate(int column) const {
  // Table name and text are copied, because a CellReference that holds this location can outlive
  // the row and its grid.
  return {std::string(table), line, column, HasValue(column) ? std::optional(cells[column]) : std::nullopt};
}

std::string_view CsvRow::Trimmed(int column) const {
  std::string_view text = HasValue(column) ? cells[column] : std::string_view();
  while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
  while (text.ends_with(' ') || text.ends_with('\t')) text.remove_suffix(1);
  return text;
}

std::optional<int> CsvRow::TryInteger(int column) const { return Parse<int>(Trimmed(column)); }

}  // namespace pallidora
