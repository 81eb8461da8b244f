/*
 * Splits table text into lines at newline characters, before quotes are looked at, and then into
 * fields. SplitCsvLine eats its line from the front until nothing is left, and SplitCsvGrid then
 * halves the doubled quotes of the fields in place.
 */
#include "foundation/csv/csv_grid.h"

#include <algorithm>

#include "engine/base/log.h"

namespace pallidora {
namespace {

constexpr std::string_view kFieldEnds = ",\r\n";
constexpr std::string_view kDoubledQuote = "\"\"";
constexpr size_t kNotFound = std::string_view::npos;

// Where the quoted field that opens `text` closes. It holds at least one character, and if it is never closed, its
// last doubled quote closes it.
size_t FindClosingQuote(std::string_view text) {
  if (!text.starts_with('"')) return kNotFound;
  size_t closing = kNotFound;
  // In `"a""b",c` the pair at 2 is stepped over and the lone quote at 5 closes the field.
  for (size_t quote = text.find('"', 1); quote != kNotFound; quote = text.find('"', quote + kDoubledQuote.size())) {
    if (quote > 1) closing = quote;
    if (!text.substr(quote).starts_with(kDoubledQuote)) break;
  }
  return closing;
}

void UndoubleQuotes(std::string& field) {
  // Searching on from at + 1 keeps the remaining quote from pairing with the next one, so four
  // quotes become two.
  for (size_t at = field.find(kDoubledQuote); at != kNotFound; at = field.find(kDoubledQuote, at + 1)) {
    field.erase(at, 1);
  }
}

}  // namespace

std::vector<std::string> SplitCsvLine(std::string_view line) {
  std::vector<std::string> fields;
  while (!line.empty()) {
    if (kFieldEnds.find(line.front()) != kNotFound) {
      fields.emplace_back();
      line.remove_prefix(1);
      continue;
    }
    if (const size_t closing = FindClosingQuote(line); closing != kNotFound) {
      fields.emplace_back(line.substr(1, closing - 1));
      line.remove_prefix(closing + 1);
    } else {
      fields.emplace_back(line.begin(), std::ranges::find_first_of(line, kFieldEnds));
      line.remove_prefix(fields.back().size());
    }
    if (line.starts_with(',')) line.remove_prefix(1);
  }
  return fields;
}

CsvGrid SplitCsvGrid(std::string_view text) {
  CsvGrid grid;
  // The `<=` keeps an empty last line, so "a\n" gives two lines, the second without cells. Blank
  // lines stay as well, because CSVReader takes a line's number from its place in the grid.
  for (size_t start = 0; start <= text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    for (std::string& field : grid.emplace_back(SplitCsvLine(text.substr(start, end - start)))) UndoubleQuotes(field);
    start = end + 1;
  }
  return grid;
}

void DebugOutputGrid(const CsvGrid& grid) {
  std::string text;
  for (const auto& line : grid) {
    for (const std::string& cell : line) text += cell + '|';
    text += '\n';
  }
  Log(LogLevel::Info, text);
}

}  // namespace pallidora
