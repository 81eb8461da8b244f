/*
 * Upgrades the windmill with items, energy and diamonds, and checks the price, the last level and
 * the energy it then makes.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using Windmill = PlanetTest;

TEST_F(Windmill, DiamondsMakeUpForMissingItemsAndEnergy) {
  bag().UpdateBag(Small::Can, 1);
  data().SetEnergy(59'000);
  ASSERT_EQ(player().CheckWindmillLackValue(), 21);
  // One diamond short of the price of 21, so nothing is upgraded. With 25, four remain.
  data().GameCoin = 20;
  player().UpgradeWindmill(21);
  EXPECT_EQ(data().WindmillLevel, 1);

  data().GameCoin = 25;
  player().UpgradeWindmill(21);
  EXPECT_EQ(data().WindmillLevel, 2);
  EXPECT_EQ(data().GameCoin, 4);
  EXPECT_EQ(bag().CheckItemQuantity(Small::Can), 0);
  RunTicks(10);
  // The upgrade used up the energy, and ten ticks at level 2 bring 2 each.
  EXPECT_EQ(data().Energy(), 20);
}

TEST_F(Windmill, TheLastLevelCannotBePassedOrPaidFor) {
  player().SetWindmillLevel(99);
  const float energy = data().Energy();
  player().UpgradeWindmill(player().CheckWindmillLackValue());
  EXPECT_EQ(data().WindmillLevel, 3);
  EXPECT_EQ(data().Energy(), energy);
}

}  // namespace

}  // namespace pallidora
