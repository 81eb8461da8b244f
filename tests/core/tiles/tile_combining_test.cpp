/*
 * Joins neighbouring tiles into triangles and rings and checks their shape, water, cost and food.
 * Merge takes the first offer of a tile, hands it to the visitors as a gardener event and runs the
 * tick that carries it out. Later steps then read the area through its centre or its member tiles.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum GroundType;

struct Combining : PlanetTest {
  CombineGroundData Merge(int column, int row) {
    // Energy is reset for each merge, so the price can be measured from a known million.
    data().SetEnergy(1e6);
    const CombineGroundData offer = Tile(column, row).GetCombineList().at(0);
    EXPECT_EQ(visitors().AddGardenerEvent(offer), ERROR_CODE::SUCCESS);
    RunTicks(1);
    return offer;
  }
};

TEST_F(Combining, AreasGrowOnlyFromTheirRootsAndOverFreeTiles) {
  EXPECT_THAT(Tile(5, 5).GetCombineList(), IsEmpty());
  EXPECT_THAT(Tile(9, 5).GetCombineList(), SizeIs(6));
  Tile(9, 6).AddEffect(TileGroundEffectType::Ape);
  EXPECT_THAT(Tile(9, 5).GetCombineList(), SizeIs(4));
  EXPECT_THAT(Tile(15, 6).GetCombineList(), SizeIs(1));
  Tile(15, 5).AddEffect(TileGroundEffectType::Hotel);
  EXPECT_THAT(Tile(15, 6).GetCombineList(), IsEmpty());
}

TEST_F(Combining, ATrianglePoolsItsWaterOnTheTileAloneInItsColumn) {
  Soak(10, 10, 100);
  Soak(10, 9, 250);
  Merge(10, 10);
  TileGround& centre = Tile(11, 9);
  EXPECT_TRUE(centre.IsAreaCentre());
  EXPECT_FALSE(centre._TileGroundData.DirectRight);
  EXPECT_EQ(WaterOf(centre), 899);
  // The two soaked tiles bring 350 of the 899 water. The other 549 cost 40 each, 21,960 in total,
  // and the tick adds 1 energy back.
  EXPECT_EQ(data().Energy(), 1e6 - (899 - 350) * 40 + 1);
  EXPECT_EQ(centre.Ground(), EGT_Volcanic_2);
  EXPECT_EQ(Tile(10, 10).Ground(), EGT_Volcanic_1);
  EXPECT_EQ(Tile(10, 10).Rain(), ERROR_CODE::NOT_CENTER);

  // A tile that touches two of the area's feeds it once, and an ape on any of them starves them all.
  Soak(9, 9, 150);
  EXPECT_EQ(Tile(10, 10).GetRestFoodOnGround(), 25);
  Tile(10, 9).AddEffect(TileGroundEffectType::Ape);
  EXPECT_EQ(Tile(10, 10).GetRestFoodOnGround(), -1);
}

TEST_F(Combining, ARingGrowsOverATriangleAndSharesItsWaterWhenItDriesOut) {
  Merge(9, 5);
  const CombineGroundData ring = Merge(9, 5);
  EXPECT_EQ(ring.CombineType, EGT_SacredForest7_1);
  EXPECT_THAT(player().GetCombineTileArea(9, 5), SizeIs(7));
  EXPECT_EQ(WaterOf(Tile(9, 5)), 899);

  // Sharing 299 among seven tiles gives 42 each, and the remainder of 5 is lost.
  Tile(9, 5).SetWater(299);
  RunTicks(1);
  RunTicks(1);
  for (const TileGround* tile : ring.TileList) {
    EXPECT_FALSE(tile->_TileGroundData.IsCombineGround);
    EXPECT_EQ(WaterOf(*tile), 42);
  }
  EXPECT_EQ(Tile(9, 6).Ground(), EGT_Desert_1);
}

}  // namespace

}  // namespace pallidora
