/*
 * Plays whole stretches of the game through several systems at once: rain, ground, search,
 * encyclopaedia, energy and a day's absence. The first two tests use the small test world and
 * compare a creature left on drying ground with one on well-watered ground. The last runs the
 * shipped tables.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using PlanetStory = PlanetTest;

TEST_F(PlanetStory, ANewPlayerRainsFindsACreatureAndMeetsItAgainADayLater) {
  TileGround& tile = Tile(5, 5);
  ASSERT_EQ(tile.Ground(), GroundType::EGT_Desert_1);
  data().SetEnergy(50'000);

  ASSERT_EQ(tile.Rain(), ERROR_CODE::SUCCESS);
  RunTicks(1);
  EXPECT_EQ(tile.Ground(), GroundType::EGT_Grassland_1);
  // Raising the tile to 199 water costs 40 energy a unit, 7960 in all, and the one tick earns 1
  // back.
  EXPECT_EQ(data().Energy(), 50'000 - 199 * 40 + 1);

  player().SetNextMonster(tile.MonsterBorn(false));
  player().SetNextMonsterTime();
  // With no creatures on the planet the search takes 40 ticks.
  RunTicks(40);
  ASSERT_EQ(data().NextMonsterState, SearchMonsterState::Answer);
  player().OnAnswerBornAnimal();
  RunTicks(1);
  const float energy = data().Energy();

  Restart(24h);

  // Eight passes of 10 water, and half as much again beside the desert, leave 79: desert, where a rabbit starves.
  EXPECT_EQ(Tile(5, 5)._TileGroundData._Water, 199 - 8 * 15);
  EXPECT_EQ(Tile(5, 5).Ground(), GroundType::EGT_Desert_1);
  EXPECT_EQ(player().CountMonsters(), 0);
  EXPECT_EQ(player().monsterIllustration.at(Small::Rabbit).GetCompositeState(), MonsterState::Disappear);
  // A day is 86400 seconds, or 57600 ticks of 1.5 seconds, each worth one energy.
  EXPECT_EQ(data().Energy(), energy + 57'600 + 3);  // The loading screen stands for three ticks.
  EXPECT_EQ(data().continousLoginDays, 2);
  EXPECT_FALSE(data().IsGetLoginRewards);
}

TEST_F(PlanetStory, AWellWateredCreatureSurvivesADayAway) {
  // Losing 120 water, as in the story above, would leave 279, still grassland.
  Spawn(Small::Rabbit, Soak(5, 5, 399));
  Restart(24h);
  EXPECT_EQ(Tile(5, 5).Ground(), GroundType::EGT_Grassland_2);
  ASSERT_TRUE(Tile(5, 5).HasMonster(Small::Rabbit));
  EXPECT_FALSE(Tile(5, 5).GetMonsterData(Small::Rabbit)->_isDying);
}

TEST_F(PlanetStory, TheShippedContentLoadsRunsAndSaves) {
  // Created before the content is loaded, so warnings from loading count too.
  const LogRecorder problems(LogLevel::Warning);
  content = ShippedWorld();
  StartAfresh();
  Restart(24h);
  EXPECT_THAT(problems.lines, IsEmpty());
}

}  // namespace

}  // namespace pallidora
