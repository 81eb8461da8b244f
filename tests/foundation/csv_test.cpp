/*
 * Feeds small CSV texts to the line splitter, the reader and the row types, and compares the
 * fields, rows or error messages that come out. Most tests go through Read, which puts a header
 * line in front of the given rows, or through ErrorOf, which runs Read and turns a DataError into
 * its text. The splitter is also compared with a regular expression on random lines.
 */
#include <gmock/gmock.h>

#include <regex>

#include "engine/base/data_error.h"
#include "engine/base/random.h"
#include "foundation/csv/csv_reader.h"
#include "foundation/tables/event_rows.h"
#include "foundation/tables/text_rows.h"
#include "foundation/tables/world_rows.h"

namespace pallidora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Fields = std::vector<std::string>;

template <class Row>
Table<Row> Read(const std::string& lines) {
  return CSVReader<Row>().loadTable("header\n" + lines);
}

template <class Row>
std::string ErrorOf(const std::string& lines) {
  try {
    Read<Row>(lines);
  } catch (const DataError& error) {
    return error.what();
  }
  // Returned as text, so that a missing error fails the caller's comparison with a readable
  // message.
  return "no error";
}

TEST(Csv, SplitsLinesIntoFields) {
  // A comma at the end adds no field, but a carriage return there adds an empty one. Doubled
  // quotes come out as one, and a closing quote ends its field even without a comma.
  const std::pair<std::string, Fields> cases[] = {
      {"a,,c", {"a", "", "c"}},
      {",b", {"", "b"}},
      {"a,b,", {"a", "b"}},
      {"a,b\r", {"a", "b", ""}},
      {"", {}},
      {R"("x,y",z)", {"x,y", "z"}},
      {R"("He said ""hi""")", {R"(He said "hi")"}},
      {R"("")", {R"(")"}},
      {R"("ab"cd)", {"ab", "cd"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_THAT(SplitCsvGrid(line), ElementsAre(fields)) << line;
}

TEST(Csv, SplitsOddLinesAsTheFieldPatternDoes) {
  // A field is empty before a comma or carriage return, or quoted, or a plain run, and takes one
  // following comma with it.
  const std::regex pattern(R"re((?:(?=[,\r])|"((?:[^"]|"")+)"|([^,\r]+)),?)re");
  const Random random(1);
  for (int i = 0; i < 2000; ++i) {
    std::string line(Random::Between(0, 9), ' ');
    // The quote stands twice among the five characters, to make quoted and half-quoted fields
    // frequent.
    for (char& c : line) c = Random::Pick(std::string_view("\"\",a\r"));
    Fields expected;
    std::smatch match;
    // Before a carriage return the match is empty, so the search must step over that character or
    // it would find the same place forever.
    for (auto at = line.cbegin(); std::regex_search(at, line.cend(), match, pattern);
         at = match[0].second + (match.length() == 0)) {
      expected.push_back(match.str(1) + match.str(2));
    }
    ASSERT_EQ(SplitCsvLine(line), expected) << line;
  }
}

TEST(Csv, KeepsRowsInFileOrderAndReplacesARepeatedIdInPlace) {
  // The second row 5 changes Water from 1 to 3 but keeps the first place. Spaces and a plus sign
  // around 7 are accepted.
  const auto table = Read<GroundInfoTableData>("5,1,0,0\r\n-2, +7 ,0,0\r\n5,3,0,0");
  std::vector<std::pair<int, int>> rows;
  for (const auto& row : table) rows.emplace_back(row.id, row.Water);
  EXPECT_THAT(rows, ElementsAre(std::pair(5, 3), std::pair(-2, 7)));
  EXPECT_THROW(table.at(6), DataError);
}

TEST(Csv, OnlyTheTextTablesAcceptEmptyLines) {
  EXPECT_EQ(Read<DEArticleFormat>("\nDative,2,dem,der,dem,\n").at(2).DeDictionary.at("Femininum"), "der");
  EXPECT_EQ(ErrorOf<GroundInfoTableData>("1,1,1,1\n"),
            "ground_info.csv, line 3, column 0: a missing cell is not an integer");
}

TEST(Csv, AnErrorNamesTableLineColumnAndText) {
  // Columns count from 0, so the third cell is column 2.
  EXPECT_EQ(ErrorOf<GroundInfoTableData>("1,1,1,1\n2,1,1.5,1"),
            R"(ground_info.csv, line 3, column 2: "1.5" is not an integer)");
  EXPECT_THAT(ErrorOf<GroundInfoTableData>("1,99999999999,1,1"), HasSubstr("column 1"));
  EXPECT_THAT(ErrorOf<MonsterTableData>("1,Name,0"), HasSubstr(R"(column 2: "0" is below 1)"));
  EXPECT_THAT(ErrorOf<MonsterTableData>("1,Name,1,1,1"), HasSubstr("neither true nor false"));
  EXPECT_THAT(ErrorOf<MissionTableData>("0,recycle,,1,1,1"), HasSubstr(R"("recycle" is not a known name)"));
  EXPECT_THAT(ErrorOf<WindmillUpgradeTableData>("1,nan"), HasSubstr("is not a number"));
  EXPECT_THAT(ErrorOf<EventControlTableData>("1,0,0,Login,0,2023-02-29,2023-03-01"), HasSubstr("is not a date"));
  EXPECT_THAT(ErrorOf<EventADTableData>("1,4,1,4,2"), HasSubstr("listed twice"));
  EXPECT_THAT(ErrorOf<LocalizationText>("1,a,b,c"), HasSubstr("column 4"));
  // A list that ends at once and one whose only entry closes with 0 both count as having no prize.
  for (const char* draw : {"1,-1", "1,101,1,0"})
    EXPECT_THAT(ErrorOf<ProbabilityTableData>(draw), HasSubstr("no prize"));
}

TEST(TableRows, OpenEndedListsStopOrSkipAtEmptyCells) {
  // The -1 ends the list before x is read as a number; row 6 simply runs out of cells.
  const auto draws = Read<ProbabilityTableData>("5,101,1,50,102,2,50,-1,x\n6,101,1,50");
  EXPECT_EQ(draws.at(5).probabilityList.size(), 2u);
  EXPECT_EQ(draws.at(6).probabilityList.size(), 1u);

  const auto recipe = Read<CombinationTableData>("1,x,9,1,4,2,,,5,3,4,7").at(1);
  EXPECT_THAT(recipe.CombinationList, ElementsAre(PlayerItem{4, 2}, PlayerItem{5, 3}, PlayerItem{4, 7}));
  // The first entry for item 4 counts, not the sum of 2 and 7.
  EXPECT_EQ(recipe.ItemRequirement(4), 2);
  EXPECT_EQ(recipe.ItemRequirement(6), 0);

  const auto missions = Read<MissionTableData>("0,Recycle,,5,10,1,2,7,1,1,1,,,,,,Conch,,1,1,1").at(0).missions;
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions.at(0).MissionItemID, -1);
  EXPECT_EQ(missions.at(1).MissionType, MissionType::Conch);

  EXPECT_EQ(Read<CollectEventRewardTableData>("1,3,4,1,5,2,6,7,1,8,9").at(1).rewards.at(2).VipRewardQuantity, 9);
  EXPECT_THAT(Read<CollectEventTableData>("1,a,11,b,12,,13,2,1").at(1).TutorialText, ElementsAre(11, 12));
  // The fraction is cut off towards zero, so -2.9 gives -2 and not -3.
  EXPECT_EQ(Read<ItemTableData>("1,1,None,,1,,,,,NONE,,None,,,,,,,,-2.9").at(1).Value, -2);
}

}  // namespace

}  // namespace pallidora
