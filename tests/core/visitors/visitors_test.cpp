/*
 * Sends ships and visitors to the planet and checks where they settle, what they change and when
 * they leave. A Call method reports whether a visitor can come, and the matching Add method places
 * it and yields its event. NextDay lets the events act, and running ticks clears away the finished
 * ones. ResultList, the bag and the tile effects show the outcome.
 */
#include <set>

#include "support/planet_test.h"

namespace pallidora {
namespace {

using Effect = TileGroundEffectType;
using Ship = ShipEventType;
using Visit = IslandEventType;

struct Visitors : PlanetTest {
  // Passes no elapsed time, just the flag, so a day turns without any ticks running.
  static void NextDay() { visitors().UpdateEvent(0, true); }
  static size_t TilesWith(Effect effect) {
    return player().TilesWhere([&](const TileGround& tile) { return tile.HasEffect(effect); }).size();
  }
};

TEST_F(Visitors, EachWeekdayHasItsShips) {
  using enum ShipEventType;
  const std::set<Ship> week[] = {{Ape, MonsterAdopt, Gardener, Hotel},
                                 {Ape, Gardener},
                                 {Bulldozer},
                                 {EventStore},
                                 {None},
                                 {MonsterAdopt},
                                 {EventStore}};
  // 12 May 2024 is a Sunday, so the table starts with Sunday's ships. The hundred draws per day
  // make it unlikely that one of the possible ships never turns up.
  for (int day = 12; const std::set<Ship>& expected : week) {
    clock.Set(MakeDateTime(2024, 5, day++));
    std::set<Ship> offered;
    for (int i = 0; i < 100; ++i) {
      NextDay();
      offered.insert(visitors()._CurrentShipEventType);
    }
    EXPECT_EQ(offered, expected) << day;
  }
}

TEST_F(Visitors, TouristsSeekTheDirtiestTileAndLeaveItDirtier) {
  ASSERT_TRUE(visitors().CallTourGroup());
  // The group starts from (9, 4). It moves to (9, 6) with toxicity 2 and not to the far dirtier
  // (9, 7), which it cannot reach.
  visitors()._EventDataCache->SetTile(Tile(9, 4));
  Tile(9, 6).AddToxic(2);
  Tile(9, 7).AddToxic(9);  // out of reach
  EXPECT_EQ(visitors().AddTourGroupEvent()->Tile(), &Tile(9, 6));
  EXPECT_EQ(data().GameCoin, 10);
  EXPECT_FALSE(visitors().CallTourGroup());
  NextDay();
  RunTicks(1);
  EXPECT_EQ(Tile(9, 6)._TileGroundData._Toxic, 3);
  EXPECT_EQ(Tile(9, 5)._TileGroundData._Toxic, 1);
  EXPECT_THAT(visitors().ResultList, ElementsAre(Visit::TourGroup));
  EXPECT_THAT(visitors()._EventDataList, IsEmpty());
}

TEST_F(Visitors, AHotelPaysThreeADayUntilAMeteorBurnsOutBesideIt) {
  const EventRef hotel = visitors().AddHotelEvent();
  EXPECT_EQ(visitors().AddHotelEvent(), hotel);
  EXPECT_EQ(TilesWith(Effect::Hotel), 19u);
  NextDay();
  EXPECT_EQ(visitors().GetHotelDiamond(), 3);
  // Collecting empties the till, so asking again on the same day yields nothing.
  EXPECT_EQ(visitors().GetHotelDiamond(), 0);

  visitors().AddMeteorEvent(17, 5);
  // The meteor burns for three ticks and takes the hotel with it on the third. The expired events
  // leave the list one tick later.
  RunTicks(2);
  EXPECT_FALSE(hotel->_Expired);
  RunTicks(1);
  EXPECT_EQ(TilesWith(Effect::Hotel) + TilesWith(Effect::MeteorFire), 0u);
  RunTicks(1);
  EXPECT_THAT(visitors()._EventDataList, IsEmpty());
}

TEST_F(Visitors, AMeteorAlsoKillsWhoeverStandsInItsBlast) {
  struct Wanderer : Scenery {
    // Reports the deer of row 8 wherever the blast is. Row 7 dies with its tile, row 8 as a
    // creature nearby, and row 9 survives.
    std::vector<MonsterRef> CreaturesNear(Vec2, float) const override { return Tile(5, 8).GetMonsterData(); }
  };
  player().scenery = std::make_unique<Wanderer>();
  for (const int row : {7, 8, 9}) Spawn(Small::Deer, Tile(5, row));
  visitors().AddMeteorEvent(5, 5);
  EXPECT_THAT(player().GetAllMonsterData(), ElementsAre(Tile(5, 9).GetMonsterData(Small::Deer)));
  EXPECT_EQ(Count(AchievementCounter::ExtictAgain), 2);
}

TEST_F(Visitors, TheApeTakesTheRichestTileOffTheSmallIslandAndStaysWhileItLives) {
  // An ape needs a tile with 80 food before it can be called, so 79 is just too little.
  Tile(4, 1)._TileGroundData._Food = 79;
  EXPECT_FALSE(visitors().CallApe());
  Tile(4, 1)._TileGroundData._Food = 80;
  EXPECT_TRUE(visitors().CallApe());
  Tile(7, 7)._TileGroundData._Food = 20;
  // The tile at (4, 1) has 80 food against 20 here, but the ape does not settle on the small
  // island.
  EXPECT_EQ(visitors().AddApeEvent()->Tile(), &Tile(7, 7));
  NextDay();
  NextDay();
  // Two days have passed, yet the visit is reported once while its effect stays on seven tiles.
  EXPECT_THAT(visitors().ResultList, ElementsAre(Visit::Ape));
  EXPECT_EQ(TilesWith(Effect::Ape), 7u);
  Tile(7, 7).GetMonsterData(Species::Ape)->Die();
  RunTicks(1);
  EXPECT_EQ(TilesWith(Effect::Ape), 0u);
}

TEST_F(Visitors, AnAdoptedCreatureFindsAHomeEvenOnABarrenPlanet) {
  visitors().SetCacheData(Ship::MonsterAdopt);
  EXPECT_EQ(visitors().AddMonsterAdoptEvent()->Tile(), &Tile(12, 6));
  EXPECT_TRUE(Tile(12, 6).HasMonster(Small::Rabbit));
  EXPECT_THAT(visitors()._EventDataList, IsEmpty());
}

TEST_F(Visitors, AHunterTakesHisPreyFromOneTileOrLeavesEmptyHanded) {
  for (const int row : {1, 2}) Spawn(Small::Deer, Tile(5, row));
  Spawn(Small::Statue, Tile(5, 3));
  const auto camp = [] { return visitors().CallMonsterHunter() && visitors().AddMonsterHunterEvent(); };
  ASSERT_TRUE(camp());
  NextDay();
  // The two deer stand on different tiles and the hunter empties just one, so one deer is left.
  EXPECT_EQ(player().GetMonsterCount(Small::Deer), 1);

  RunTicks(1);
  ASSERT_TRUE(camp());
  // The last prey dies after the camp is set up. The hunter still finishes his visit and leaves a
  // ghost instead.
  player().GetMonsterDataByID(Small::Deer).at(0)->Die();
  NextDay();
  EXPECT_EQ(bag().CheckItemQuantity(Item::Ghost), 1);
  EXPECT_THAT(visitors().ResultList, ElementsAre(Visit::MonsterHunter));
}

TEST_F(Visitors, TheBulldozerLevelsLivingGroundForWood) {
  Soak(5, 5, 150);
  Soak(5, 6, 99);
  visitors().CallBulldozer();
  EXPECT_EQ(visitors().AddBulldozerEvent()->Tile(), &Tile(5, 5));
  NextDay();
  // Only (5, 5) was wet enough to be chosen, but its neighbour is levelled too. Water is not
  // negative, so a sum of zero means both are dry.
  EXPECT_EQ(WaterOf(Tile(5, 5)) + WaterOf(Tile(5, 6)), 0);
  EXPECT_EQ(TilesWith(Effect::Bulldozer), 0u);
  EXPECT_EQ(bag().CheckItemQuantity(Item::Wood), 2);
}

TEST_F(Visitors, TheGoodShipPaysFromACapitalThatComesBackWithTime) {
  data().SetEnergy(0);
  EXPECT_TRUE(visitors().isSuperGoodShipReady());
  visitors().OnConsumeAD(ADRewardType::SuperEnergy);
  EXPECT_FALSE(visitors().isSuperGoodShipReady());
  for (int i = 0; i < 12; ++i) visitors().OnConsumeAD(ADRewardType::Energy);
  // Twelve rewards are asked for and nine are paid: 300 + 900 = 1,200. The last three find the
  // capital used up.
  EXPECT_EQ(data().Energy(), 300 + 9 * 100);

  RunTicks(1198);  // One tick has passed already.
  EXPECT_FALSE(visitors().isGoodShipReady());
  // The tick already passed, the 1,198 and this one make 1,200, which restores one unit of
  // capital.
  RunTicks(1);
  EXPECT_EQ(visitors()._GoodShipCapital, 1);
  Restart(1h);
  EXPECT_EQ(visitors()._GoodShipCapital, 3);
  Restart(24h);
  // An hour away restored two units. At that pace a day would bring 48, so 15 is the ceiling.
  EXPECT_EQ(visitors()._GoodShipCapital, 15);
}

}  // namespace

}  // namespace pallidora
