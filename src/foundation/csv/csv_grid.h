#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pallidora {

// The fields of one line. A quoted field keeps its commas, a final comma adds no field, and a carriage return makes
// an empty one. Doubled quotes are still doubled.
std::vector<std::string> SplitCsvLine(std::string_view line);

// Every line of a table's text, header included. A cell past the end of its line has no value.
using CsvGrid = std::vector<std::vector<std::string>>;

CsvGrid SplitCsvGrid(std::string_view text);
// Logs how a table was split.
void DebugOutputGrid(const CsvGrid& grid);

}  // namespace pallidora
