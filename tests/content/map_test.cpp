/*
 * Tests what the shipped map can grow and house. MapTest's set-up does the work: it puts tiles and
 * merged areas through their ranks and records the grounds, the species that find food and those
 * whose condition is met, and the tests then only read those sets. The remaining tests look at an
 * untouched planet, its weather and its rivers.
 */
#include <set>

#include "content/content_test.h"

namespace pallidora {
namespace {

// Takes every tile, and an area of every kind, through all of its ranks while the land around it is at its richest.
class MapTest : public ContentTest {
 protected:
  // All tiles reach their top rank before the first survey, so the neighbours are already rich
  // when a tile is judged. Survey ends at the top rank again, which keeps this true for the tiles
  // that follow.
  void SetUp() override {
    const TileList tiles = player().GetAllTileGround();
    for (TileGround* tile : tiles) SetRank(*tile, TopRank(*tile));
    for (TileGround* tile : tiles) Survey(*tile);

    // Shared by all roots, so each kind of area is merged once on the whole map.
    std::set<GroundType> merged;
    for (TileGround* root : tiles) {
      while (MergeNewKind(*root, merged)) Survey(root->AreaCentre());
    }
  }

  std::set<GroundType> grounds;
  std::set<int> housed;  // species that some tile can feed
  std::set<int> born;    // those whose special condition that tile meets too

 private:
  static int TopRank(const TileGround& tile) {
    const WaterThresholds& thresholds = tile.GetWaterRankArray();
    // Counts the thresholds before the first unreachable one. With 100, 300, MaxWater, MaxWater
    // the top rank is 2; with no MaxWater entry it is the number of thresholds.
    return std::ranges::find(thresholds, GlobalDefine::MaxWater) - thresholds.begin();
  }

  static void SetRank(TileGround& tile, int rank) {
    // Rank r begins at threshold r - 1: in the same example rank 1 gets 100 water and rank 2 gets
    // 300.
    tile.SetWater(rank == 0 ? 0 : tile.GetWaterRankArray().at(rank - 1));
    tile.changeGround();
    tile.FoodUpdate();
  }

  static bool MergeNewKind(TileGround& root, std::set<GroundType>& merged) {
    for (const CombineGroundData& offer : root.GetCombineList()) {
      if (!merged.insert(offer.CombineType).second) continue;
      // Refilled each time, so that the cost of earlier merges cannot make this one fail.
      data().SetEnergy(GlobalDefine::MaxEnergy);
      EXPECT_EQ(root.Combine(offer.TileList, offer.CombineType), ERROR_CODE::SUCCESS);
      for (TileGround* tile : offer.TileList) tile->changeGround();
      // Returns after one merge, because the other offers were computed for the land before it;
      // the caller's loop asks for fresh ones.
      return true;
    }
    return false;
  }

  void Survey(TileGround& tile) {
    // An area breaks up at rank 0.
    for (int rank = tile.IsAreaCentre() ? 1 : 0; rank <= TopRank(tile); ++rank) {
      SetRank(tile, rank);
      grounds.insert(tile.Ground());
      for (const MonsterTableData& species : Tables()._MonsterTable) {
        // Food must be left over: with 20 on the ground, a species that needs 19 fits and one that
        // needs 20 does not.
        if (species.Food >= tile.GetRestFoodOnGround() || !tile.Suits(species)) continue;
        housed.insert(species.id);
        if (tile.IsSpecialConditionMatch(species.SpecialCondition)) born.insert(species.id);
      }
    }
  }
};

TEST_F(MapTest, EveryGroundGrowsSomewhere) {
  for (int value = 1; value < kGroundTypeCount; ++value) {
    const auto ground = static_cast<GroundType>(value);
    EXPECT_TRUE(grounds.contains(ground)) << GroundTypeName(ground);
  }
}

TEST_F(MapTest, EverySpeciesHasAHome) {
  // These come by ship or item, or wait for a crowd or a rainbow, none of which water brings.
  const int snowman = Tables()._ItemTable.at(Item::Snowman).AnimalTableID;
  const std::set needMoreThanWater{Species::Ape, Species::Moai,   Species::Nian,
                                   snowman,      Species::Kraken, Species::Unicorn};
  for (const MonsterTableData& species : Tables()._MonsterTable) {
    EXPECT_TRUE(housed.contains(species.id)) << species.Name;
    // The two must differ, so each species is either born or listed. A listed species that water
    // does bring fails too, which keeps the list current.
    EXPECT_NE(born.contains(species.id), needMoreThanWater.contains(species.id)) << species.Name;
  }
}

using NewPlanetTest = ContentTest;

TEST_F(NewPlanetTest, StaysBarrenThroughADayOfStorms) {
  PlayThroughStartUp();
  FixWeather(WeatherType::THUNDERSTORM);
  Wait(std::chrono::days(1));
  for (const TileGround* tile : player().GetAllTileGround()) {
    EXPECT_EQ(tile->_TileGroundData._Water, 0) << tile->_AreaTag;
    EXPECT_TRUE(tile->GetMonsterBornList().empty()) << tile->_AreaTag;
  }
}

TEST_F(NewPlanetTest, EachRiverRunsFromALakeBasinToTheCoast) {
  constexpr size_t kNeighboursInland = 6;
  for (const std::vector<int>& tags : {GlobalDefine::Instance()->_River1, GlobalDefine::Instance()->_River2}) {
    const TileGround* tile = player().GetTileByTag(tags.at(0));
    EXPECT_EQ(tile->GetGrounds().back(), GroundType::EGT_Lake);
    for (size_t i = 1; i < tags.size(); ++i) {
      const TileGround* next = player().GetTileByTag(tags[i]);
      EXPECT_EQ(next->DistanceTo(tile->_CoorX, tile->_CoorY), 1) << next->_AreaTag;
      // Level stretches are allowed; only a climb fails.
      EXPECT_LE(next->_Height, tile->_Height) << next->_AreaTag;
      tile = next;
    }
    EXPECT_LT(tile->GetNearGrounds().size(), kNeighboursInland);
  }
}

}  // namespace
}  // namespace pallidora
