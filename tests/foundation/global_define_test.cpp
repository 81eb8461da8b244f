/*
 * Checks the hexagonal tile grid and the campaign dates in GlobalDefine. Distances are compared
 * with a flood over touching tiles, and points with the tiles they lie in. The campaign test moves
 * a manual clock that the scene was given, and the date checks follow it.
 */
#include "foundation/global_define.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace pallidora {
namespace {

TEST(HexGrid, DistanceCountsStepsBetweenTouchingTiles) {
  // Flood outwards from each tile through the tiles whose centres touch.
  constexpr int kSize = 7;
  std::vector<TileCell> cells;
  for (int i = 0; i < kSize * kSize; ++i) cells.push_back({i / kSize, i % kSize});
  const auto touch = [](TileCell a, TileCell b) {
    return glm::distance(TileCentre(a.column, a.row), TileCentre(b.column, b.row)) < 2;
  };
  for (const TileCell from : cells) {
    std::vector<std::pair<TileCell, int>> reached{{from, 0}};
    // Tiles not reached yet; taking a tile out when it is reached keeps its first, shortest step
    // count.
    std::vector<TileCell> left = cells;
    std::erase(left, from);
    // The list grows inside the loop, so it is walked by index and its entry is copied. Entries
    // are added in order of steps.
    for (size_t i = 0; i < reached.size(); ++i) {
      const auto [cell, steps] = reached[i];
      ASSERT_EQ(GlobalDefine::DistanceOfTile(from.column, from.row, cell.column, cell.row), steps);
      // Walks a copy, because the erase below changes the list itself.
      for (const TileCell next : std::vector(left)) {
        if (touch(cell, next) && std::erase(left, next)) reached.emplace_back(next, steps + 1);
      }
    }
  }
}

TEST(HexGrid, APointFindsItsTile) {
  EXPECT_EQ(GlobalDefine::PointToCoordinate(1.5f, 1.0f), (TileCell{1, 0}));
  EXPECT_EQ(GlobalDefine::PointToCoordinate(2.99f, 1.72f), (TileCell{2, 1}));
  EXPECT_EQ(GlobalDefine::PointToCoordinate(-0.5f, 0.5f), (TileCell{0, 0}));
  const glm::vec2 centre = TileCentre(37, 12);
  EXPECT_EQ(GlobalDefine::PointToCoordinate(centre.x, centre.y), (TileCell{37, 12}));
}

TEST(CampaignWindows, ExcludeBothOfTheirDatesAllDayLong) {
  ManualClock clock(kMinDateTime);
  const Scene scene(clock, 1);
  // The hours just before and after midnight show that 15 December and 14 January are both
  // outside.
  for (const auto& [now, isXmas] : {std::pair(MakeDateTime(2021, 12, 15, 23), false),
                                    {MakeDateTime(2021, 12, 16), true},
                                    {MakeDateTime(2022, 1, 13, 23), true},
                                    {MakeDateTime(2022, 1, 14), false}}) {
    clock.Set(now);
    EXPECT_EQ(GlobalDefine::IsDuringXmasCampaign(), isXmas);
  }
  EXPECT_TRUE(GlobalDefine::IsDuringNewYearCampaigh());
  EXPECT_EQ(GlobalDefine::RainbowProbability(), 0.1f);
  clock.Set(MakeDateTime(2021, 10, 25));
  EXPECT_EQ(GlobalDefine::RainbowProbability(), 1);
}

}  // namespace

}  // namespace pallidora
