/*
 * Checks how water moves in a tile: by the rank arithmetic, by the player's rain and sun, and by
 * daily use. The first case feeds plain thresholds to the rank functions without a planet. The
 * others act on real tiles, where Rain and Sun return an error code and change water and energy on
 * success. waterConsume applies weather, neighbours and toxicity, and coral turns several of these
 * rules round.
 */
#include <climits>

#include "core/tiles/water_rank.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum ERROR_CODE;
using enum GroundType;
using Effect = TileGroundEffectType;
using TileWater = PlanetTest;

TEST(WaterRank, EachActionAimsAtTheTopOfTheNeighbouringRank) {
  WaterThresholds thresholds;
  // Fill first, then copy: the other order would wipe out the three real thresholds.
  thresholds.fill(GlobalDefine::MaxWater);
  std::ranges::copy(std::array{100, 250, 450}, thresholds.begin());
  // From 100, rain adds 349 to reach 449, one below the next threshold, and sun takes 1 to reach
  // 99. Where no further threshold follows, the aim is 650, as in 300 + 350 and 450 + 200, so 700
  // cannot be raised.
  const struct {
    int water, rank, raise, lower;
  } cases[] = {{0, 0, 249, 0},
               {99, 0, 150, 0},
               {100, 1, 349, 1},
               {300, 2, 350, 51},
               {450, 3, 200, 1},
               {700, 3, 0, 251},
               {GlobalDefine::MaxWater, 0, 0, 0}};
  for (const auto& [water, rank, raise, lower] : cases) {
    SCOPED_TRACE(water);
    EXPECT_EQ(WaterRankOf(thresholds, water), rank);
    EXPECT_EQ(WaterToRaise(thresholds, water), raise);
    EXPECT_EQ(WaterToLower(thresholds, water), lower);
  }
}

TEST_F(TileWater, RefusalsComeInOrderAndChangeNothing) {
  TileGround& tile = Tile(5, 5);
  EXPECT_EQ(tile.Sun(), LOWERBOUND);
  EXPECT_EQ(Soak(1, 1, 800).Rain(), UPPERBOUND);
  EXPECT_EQ(player().RainByCoordinate(4, 1005), NOT_FOUND);

  tile.AddEffect(Effect::Reserve);
  tile.AddEffect(Effect::Hotel);
  // Rain here needs 199 water at 40 energy each, 7,960 in total. One less is refused for energy
  // although a hotel and a reserve also stand in the way, which fixes the order of the checks.
  data().SetEnergy(199 * 40 - 1);
  EXPECT_EQ(tile.Rain(), ENERGY_NOT_ENOUGH);
  data().SetEnergy(199 * 40);
  EXPECT_EQ(tile.Rain(), HOTEL_EFFECT);
  tile.RemoveEffect(Effect::Hotel);
  EXPECT_EQ(tile.Rain(), RESERVE);

  tile.AddEffect(Effect::Fire);
  // With a fire burning, the reserve no longer refuses. The rain puts the fire out and adds no
  // water.
  EXPECT_EQ(tile.Rain(), SUCCESS);
  EXPECT_FALSE(tile.HasEffect(Effect::Fire));
  EXPECT_EQ(WaterOf(tile), 0);

  tile.RemoveEffect(Effect::Reserve);
  EXPECT_EQ(tile.Rain(), SUCCESS);
  // The energy covered exactly one rain, so ending at zero shows that the refusals and the fire
  // cost nothing.
  EXPECT_EQ(data().Energy(), 0);
}

TEST_F(TileWater, RainAndSunTradePlacesUnderTheSea) {
  TileGround& coral = Tile(19, 5);
  EXPECT_EQ(coral.Rain(), LOWERBOUND);
  // Sun raises coral and rain lowers it, so at zero water it is rain that gets refused.
  EXPECT_EQ(coral.Sun(), SUCCESS);
  EXPECT_EQ(WaterOf(coral), 199);
  EXPECT_EQ(coral.Rain(), SUCCESS);
  EXPECT_EQ(WaterOf(coral), 99);
}

TEST_F(TileWater, SunSoonAfterRainTriesForOneRainbow) {
  struct Sky : Scenery {
    void DrawRainbow(TileGround&) override { ++draws; }
    int draws = 0;
  };
  player().scenery = std::make_unique<Sky>();
  const int& draws = static_cast<Sky&>(*player().scenery).draws;
  TileGround& tile = Soak(5, 5, 399);
  // The count is not reset between the rounds. It stays at 1 after the second because a wait of 3
  // is already too long, and the repeated Sun in the first adds nothing.
  for (const float delay : {2.9f, 3.f}) {
    tile.Rain();
    Frame(delay);
    tile.Sun();
    tile.Sun();
    EXPECT_EQ(draws, 1);
  }
}

TEST_F(TileWater, WaterUseFollowsWeatherNeighboursAndToxicity) {
  TileGround& tile = Tile(1, 9);  // beside the river
  // Soaks the tile to 400 anew and returns what it lost. A negative result is a gain.
  const auto use = [&](WeatherType weather) {
    FixWeather(weather);
    Soak(1, 9, 400).waterConsume();
    return 400 - WaterOf(tile);
  };
  using enum WeatherType;
  EXPECT_EQ(use(SUNNY), 15);
  // The river alone cuts the use from 15 to 7, river and living neighbours together to 5, and the
  // neighbours alone to 10.
  Soak(0, 11, 700);
  EXPECT_EQ(use(SUNNY), 7);
  for (const TileGround* neighbour : tile.GetNearGrounds()) Soak(neighbour->_CoorX, neighbour->_CoorY, 150);
  EXPECT_EQ(use(SUNNY), 5);
  Soak(0, 11, 150);
  for (const auto& [weather, used] :
       {std::pair(SCORCHING, 15), {SUNNY, 10}, {OVERCAST, 0}, {RAINY, -10}, {THUNDERSTORM, -15}})
    EXPECT_EQ(use(weather), used);

  tile.AddToxic(7);
  EXPECT_EQ(use(SUNNY), 10);
  tile.AddToxic(1);
  EXPECT_EQ(use(SUNNY), 20);
  // This sum no longer fits an int, yet the loss stops at the 400 in the tile and the gain at
  // MaxWater.
  tile.AddToxic(INT_MAX);
  EXPECT_EQ(use(SCORCHING), 400);
  EXPECT_EQ(use(THUNDERSTORM), 400 - GlobalDefine::MaxWater);
}

TEST_F(TileWater, CoralKeepsItsWaterWhileLockedAndThenGainsWhatOthersLose) {
  TileGround& coral = Soak(19, 5, 150);
  coral.waterConsume();
  EXPECT_EQ(WaterOf(coral), 150);
  data().CoralPurchased = true;
  coral.waterConsume();
  EXPECT_EQ(WaterOf(coral), 165);
}

TEST_F(TileWater, ACostBeyondAnIntIsUnaffordableRatherThanNegative) {
  // Raising a dry tile to 94,999,999 at 40 each costs 3,799,999,960. That is beyond the int limit
  // of 2,147,483,647 and, if it wrapped, would look like a negative price.
  std::string row = "3,1,90000000,95000000";
  for (int rank = 3; rank < GROUND_COUNT; ++rank) row += ",99999999";
  content.Add("water_rank", row);
  StartAfresh();
  data().SetEnergy(1e9);
  EXPECT_EQ(Tile(5, 5).Rain(), ENERGY_NOT_ENOUGH);
}

}  // namespace

}  // namespace pallidora
