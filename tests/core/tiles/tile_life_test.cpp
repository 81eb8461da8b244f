/*
 * Follows creatures and their food on single tiles as water, toxicity and effects change. Soak
 * sets the water, Spawn places a creature, and the tile's own update or check then decides who is
 * homeless, starves or is removed. Most results are read from the tile, and the last case also
 * listens to the player's removal signal.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using Effect = TileGroundEffectType;
using TileLife = PlanetTest;

TEST_F(TileLife, FoodComesFromTheTileAndItsNeighboursLessToxicity) {
  TileGround& tile = Soak(5, 5, 150);
  Soak(5, 6, 150);
  EXPECT_EQ(tile.GetRestFoodOnGround(), 25);
  tile.AddToxic(2);
  Soak(5, 4, 150);
  EXPECT_EQ(tile.GetRestFoodOnGround(), 27);
}

TEST_F(TileLife, ACreatureStaysAtHomeForThreeRanksAboveItsGround) {
  const MonsterRef rabbit = Spawn(Small::Rabbit, Tile(5, 5));
  // The rabbit is at home at 150 and 450, and homeless above that at 550 and below it at 50.
  for (const auto& [water, isHomeless] : {std::pair(150, false), {450, false}, {550, true}, {50, true}}) {
    Soak(5, 5, water).CheckMonsterDying();
    EXPECT_EQ(rabbit->_homeless, isHomeless) << water;
  }
}

TEST_F(TileLife, ApesStarveOthersWhoseCountdownRestartsAfterARecovery) {
  TileGround& tile = Soak(5, 5, 150);
  const MonsterRef rabbit = Spawn(Small::Rabbit, tile);
  const MonsterRef ape = Spawn(Species::Ape, tile);
  const MonsterRef statue = Spawn(Small::Statue, tile);
  tile.AddEffect(Effect::Ape);
  // The two starving stretches add up to 115,198, far beyond the limit of 57,600. The rabbit
  // survives them because the recovery in between restarts its count, and one more unit then kills
  // it.
  tile.MonsterUpdate(57'599);
  tile.RemoveEffect(Effect::Ape);
  tile.MonsterUpdate(100);
  tile.AddEffect(Effect::Ape);
  tile.MonsterUpdate(57'599);
  EXPECT_TRUE(rabbit->_hungry);
  EXPECT_FALSE(rabbit->_isDead);
  tile.MonsterUpdate(1);
  EXPECT_THAT(tile.GetMonsterData(), ElementsAre(ape, statue));
}

TEST_F(TileLife, ARiverThatChangesLosesItsCreatures) {
  Spawn(Small::Deer, Soak(5, 5, 550));
  EXPECT_TRUE(Soak(5, 5, 650).HasMonster(Small::Deer));
  // Rising from 550 to 650 kept the deer, but falling back to 550 removes it.
  EXPECT_FALSE(Soak(5, 5, 550).HasMonster(Small::Deer));
}

TEST_F(TileLife, WhateverAHotelOrMeteorTakesOffATileIsAnnouncedEvenIfItCannotDie) {
  std::vector<MonsterRef> removed;
  player().CreatureRemoved.Connect(this, [&](MonsterRef creature) { removed.push_back(creature); });
  for (const bool isHotel : {true, false}) {
    TileGround& tile = Soak(5, isHotel ? 2 : 8, 550);
    const MonsterRef statue = Spawn(Small::Statue, tile);
    const MonsterRef deer = Spawn(Small::Deer, tile);
    isHotel ? tile.AddEffect(Effect::Hotel) : tile.DestroyGround();
    // The exchange empties the list, so the second round sees just its own removals.
    EXPECT_THAT(std::exchange(removed, {}), ElementsAre(deer, statue));
    EXPECT_EQ(WaterOf(tile), 0);
  }
  // The hotel still stands here, so even 550 water leaves the ground a desert.
  EXPECT_EQ(Soak(5, 2, 550).Ground(), GroundType::EGT_Desert_1);
  EXPECT_EQ(Count(AchievementCounter::The_Executioner), 2);
  EXPECT_EQ(Count(AchievementCounter::ExtictAgain), 1);
}

}  // namespace

}  // namespace pallidora
