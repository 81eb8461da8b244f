/*
 * Tests which creature a tile brings forth, on a small world to which each test adds its own
 * species. StartWith builds that world and waters one tile, on which the tests then read the
 * candidates, their weights, the outcome of many draws, or the look.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

struct Birth : PlanetTest {
  void StartWith(const std::vector<SpeciesLine>& species) {
    // The rows must be in place before StartAfresh, so that the new planet begins with them.
    for (const SpeciesLine& line : species) content.Add("monster", line.Text());
    StartAfresh();
    Soak(5, 5, 150);
  }

  double ShareOf(int species, bool isAutoSearch = true) {
    constexpr int kDraws = 1000;
    int born = 0;
    // Needs a tile with at least one candidate, since MonsterBorn can return null and its result
    // is used at once.
    for (int i = 0; i < kDraws; ++i) born += Tile(5, 5).MonsterBorn(isAutoSearch)->_MonsterID == species;
    return static_cast<double>(born) / kDraws;
  }
};

TEST_F(Birth, ASpeciesNeedsSpareFoodItsGroundAndItsCondition) {
  StartWith({{.id = 10, .food = 19},
             {.id = 11, .food = 20},
             {.id = 12, .condition = 4},
             {.id = 13, .condition = 10},
             {.id = 14, .condition = 11}});
  EXPECT_THAT(Tile(5, 5).GetMonsterBornList(), ElementsAre(Small::Rabbit, 10, 12));
  EXPECT_EQ(Tile(1, 1).MonsterBorn(false), nullptr);
}

TEST_F(Birth, TheWeightFollowsRankWeatherDaylightAndMagnifier) {
  StartWith({{.id = 10, .rank = 3, .rate = 7, .favours = "DAY,SUNNY,None,None"},
             {.id = 11, .rank = 4, .favours = "NIGHT,RAINY,None,Winter"}});
  const auto weight = [](int id) { return Tile(5, 5).GetMonsterBornRate(Tables().GetMonsterTableByID(id)); };
  // The steps fit factors of 1.5, 1.25 and 1.25 with the fraction dropped each time: 131.25
  // becomes 131, and 163.75 becomes 163. Rounding down only at the end would give 164.
  EXPECT_EQ(weight(10), 163);  // 70, 105, 131, 163
  EXPECT_EQ(weight(11), 75);
  player().SetCurrentMagnifierType(Small::RankGlass);
  EXPECT_EQ(weight(10), 163);
  // The rank glass triples 75 for the species of rank 4 and leaves rank 3 alone. The winter glass
  // below replaces it, and doubles 75 instead of adding to 225.
  EXPECT_EQ(weight(11), 225);
  player().SetCurrentMagnifierType(Small::WinterGlass);
  EXPECT_EQ(weight(11), 150);
}

TEST_F(Birth, CrowdingThinsASpeciesAndAHintBoostsASearchByHand) {
  StartWith({{.id = 10}});
  // With 1000 draws the standard deviation at a share of one half is about 0.016, so the tolerance
  // is roughly three of them.
  EXPECT_NEAR(ShareOf(10), 0.5, 0.05);
  for (int i = 0; i < 5; ++i) Spawn(10, Tile(1, 1));
  // A share of 0.2 against one rival means a quarter of the rival's weight.
  EXPECT_NEAR(ShareOf(10), 0.2, 0.05);

  struct Hints : Scenery {
    bool IsHinted(const TileGround&, int species) const override { return species == 10; }
  };
  player().scenery = std::make_unique<Hints>();
  EXPECT_NEAR(ShareOf(10, true), 0.2, 0.05);
  EXPECT_GT(ShareOf(10, false), 0.9);

  // The roll never reaches a last candidate of weight 1.
  for (int i = 0; i < 2; ++i) Spawn(10, Tile(1, 1));
  EXPECT_EQ(ShareOf(10), 0);
}

TEST_F(Birth, ASpecialMagnifierFindsOnlyItsGroupInTheGroupsLook) {
  // The high rate would let species 10 win nearly every draw if the magnifier did not exclude it,
  // so a share of exactly 1 for the other is telling.
  StartWith({{.id = 10, .rate = 1000}});
  player().SetCurrentMagnifierType(Small::WinterGlass);
  EXPECT_EQ(Tile(5, 5).MonsterBorn(false), nullptr);
  player().SetCurrentMagnifierType(Small::MutationGlass);
  EXPECT_EQ(ShareOf(Small::Rabbit), 1);
  EXPECT_EQ(Tile(5, 5).MonsterBorn(false)->_ViewIndex, 1);
}

TEST_F(Birth, LooksDependOnToxicityAndCampaigns) {
  // Added before StartWith, which starts the planet afresh. The campaign's id 7 is the one that
  // the skin below names, and the clock is later set between its two dates.
  content.Add("event_control", "7,0,0,Login,0,2024-06-01,2024-07-01");
  StartWith({{.id = 10, .firstSkin = "101,Xmas,7,1"}});
  const auto look = [](int id) { return Tile(5, 5).GetMonsterViewIndex(*MonsterData::CreateWithID(id, nullptr)); };
  EXPECT_EQ(look(Small::Rabbit), 0);
  EXPECT_EQ(look(10), 0);
  Tile(5, 5).AddToxic(2);
  clock.Set(MakeDateTime(2024, 6, 15));
  EXPECT_EQ(look(Small::Rabbit), 1);
  EXPECT_EQ(look(10), 1);
}

}  // namespace

}  // namespace pallidora
