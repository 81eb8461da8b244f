/*
 * Checks how real time becomes ticks, and what must hold however much time arrives at once.
 * Frames, time in the background and time between launches feed the same clock, with 1.5 seconds
 * to a tick. The energy earned serves as the count of ticks. Other tests watch when saves happen,
 * and that amounts stop at their limits.
 */
#include <climits>

#include "core/save/save_system.h"
#include "support/planet_test.h"

namespace pallidora {
namespace {

struct PlayerClock : PlanetTest {
  // The first windmill makes one energy a tick.
  int TicksIn(const auto& action) {
    data().SetEnergy(0);
    action();
    return data().Energy();
  }
};

TEST_F(PlayerClock, WholeTicksRunAndTheRestIsCarried) {
  EXPECT_EQ(TicksIn([&] { Frame(1.4f); }), 0);
  // 1.4 and 0.2 seconds make 1.6: one tick runs and 0.1 is carried.
  EXPECT_EQ(TicksIn([&] { Frame(0.2f); }), 1);
  EXPECT_NEAR(data().GameUpdateTimer, 0.1, 1e-5);
  player().setPauseUpdate(true);
  EXPECT_EQ(TicksIn([&] { Frame(15); }), 0);
  player().setPauseUpdate(false);
  // Time that passes during a pause is kept: the 15 seconds now run as ten ticks.
  EXPECT_EQ(TicksIn([&] { Frame(); }), 10);
}

TEST_F(PlayerClock, TimeAwayCountsForAtMostADayAndNeverBackwards) {
  constexpr int kLoadingTicks = 3;
  // 72 hours are cut to 24, which is 57600 ticks.
  EXPECT_EQ(TicksIn([&] { SpendInBackground(72h); }), 57'600);
  EXPECT_EQ(TicksIn([&] { SpendInBackground(-10s); }), 0);
  EXPECT_EQ(data().GameUpdateTimer, -1);
  EXPECT_EQ(TicksIn([&] { Restart(-5h); }), kLoadingTicks);
  EXPECT_EQ(TicksIn([&] { Restart(72h); }), 57'600 + kLoadingTicks);
}

TEST_F(PlayerClock, ASaveMadeWhileCatchingUpDoesNotHoldTheTimeAwayAgain) {
  data().NextWeatherUpdateTime = Now() + 1h;  // A change of weather saves.
  SpendInBackground(24h);
  const PlayerData saved = *SaveSystem::load(SaveSystem::LocalText()).playerData;
  // Had the save still held the time being caught up, the next launch would run it a second time.
  EXPECT_EQ(saved.GameUpdateTimer, 0);
  EXPECT_EQ(saved.Energy(), data().Energy());
  EXPECT_EQ(saved.NextWeatherUpdateTime, Now() + 8h);
}

TEST_F(PlayerClock, CreaturesAdvanceInBatchesAndLoseNoTick) {
  const MonsterRef stray = Spawn(Small::Rabbit, Tile(5, 5));
  RunTicks(2400);
  RunTicks(1);
  EXPECT_FALSE(stray->_isDying);
  RunTicks(1);
  // All 2402 ticks are taken off, including those that passed before the batch ran.
  EXPECT_EQ(stray->_DeadCount, 57'600 - 2402);
}

TEST_F(PlayerClock, SavesEveryMinuteAndAfterEveryChangeOfDiamonds) {
  // Resets the counter and keeps a reference to it, so later reads see new flushes.
  int& flushes = platform.preferences.flushes = 0;
  Frame(58);
  EXPECT_EQ(flushes, 0);
  Frame(1);
  EXPECT_EQ(flushes, 1);
  player().gainGameCoin(1);
  Frame();
  EXPECT_EQ(flushes, 2);
}

TEST_F(PlayerClock, CurrenciesAndCountersSaturate) {
  // The second round adds to amounts already at their limit, where a plain int sum would overflow.
  for (int i = 0; i < 2; ++i) {
    player().gainEnergy(3e38f);
    player().gainGameCoin(INT_MAX);
    player().AdvanceAchievement(AchievementCounter::Loner, INT_MAX);
    bag().UpdateBag(Small::Can, INT_MAX);
  }
  EXPECT_EQ(data().Energy(), 100'000'000.f);
  EXPECT_EQ(data().GameCoin, INT_MAX);
  EXPECT_EQ(Count(AchievementCounter::Loner), INT_MAX);
  EXPECT_EQ(bag().CheckItemQuantity(Small::Can), INT_MAX);
}

}  // namespace

}  // namespace pallidora
