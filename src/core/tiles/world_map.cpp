/*
 * Builds the map from CSV text: each filled line after the first becomes a child object with a
 * TileGround, and its tag goes into a set that catches duplicates and, where a river is named,
 * into that river's course. The rivers and the player are handed over only after the loop, so a
 * line that throws leaves them untouched by this load.
 */
#include "core/tiles/world_map.h"

#include <fmt/format.h>

#include <array>
#include <map>
#include <ranges>
#include <set>

#include "core/player/player.h"
#include "foundation/csv/csv_grid.h"
#include "foundation/csv/csv_row.h"

namespace pallidora {
namespace {

enum Column { kColumn, kRow, kHeight, kSeries, kRiver, kRiverOrder };

// Tile tags by their distance from the source.
using RiverCourse = std::map<int, int>;

// std::map keeps its keys ascending, so the tags run from the source onwards whatever the order of
// the lines.
std::vector<int> TagsOf(const RiverCourse& course) {
  const auto tags = std::views::values(course);
  return {tags.begin(), tags.end()};
}

TileGround& CreateTile(SceneObject& map, const CsvRow& cells) {
  const TileCell cell{cells.IntegerIn(kColumn, 0, kTagsPerColumn - 1), cells.IntegerIn(kRow, 0, kTagsPerColumn - 1)};
  const int height = cells.Integer(kHeight);
  if (!Tables()._GroundTable.contains(height) || !Tables()._WaterRankTable.contains(height)) {
    cells.Fail(kHeight, "is a height without grounds or water ranks");
  }
  SceneObject& object = map.CreateChild(fmt::format("Tile {} {}", cell.column, cell.row));
  const Vec2 centre = TileCentre(cell.column, cell.row);
  object.SetLocalPosition(Vec3{centre, centre.y});
  return object.Add<TileGround>(cell, height, cells.Name<TileSeries>(kSeries));
}

}  // namespace

SceneObject& LoadWorldMap(std::string_view tilesCsv) {
  SceneObject& map = Scene::Current().Root().CreateChild("WorldMap");
  std::array<RiverCourse, 2> rivers;
  std::set<int> tags;
  const CsvGrid grid = SplitCsvGrid(tilesCsv);
  // The first line is skipped, and index + 1 gives CsvRow a line number that counts from one.
  for (int index = 1; index < std::ssize(grid); ++index) {
    if (grid[index].empty()) continue;
    const CsvRow cells("tiles", index + 1, grid[index]);
    const int tag = CreateTile(map, cells)._AreaTag;
    if (!tags.insert(tag).second) cells.Fail(kRow, "is taken already in this column");
    // River 2 with order 5 lands in rivers[1][5]; an empty river cell skips this.
    if (cells.IsFilled(kRiver)) rivers[cells.IntegerIn(kRiver, 1, rivers.size()) - 1][cells.Integer(kRiverOrder)] = tag;
  }
  GlobalDefine::Instance()->_River1 = TagsOf(rivers[0]);
  GlobalDefine::Instance()->_River2 = TagsOf(rivers[1]);
  Player::Instance()->SetWorldMap(map);
  return map;
}

}  // namespace pallidora
