/*
 * Checks how long a search for a creature lasts, what it costs to cut it short and what becomes of
 * its find. The remaining wait is NextMonsterTick, and a tick that finds it used up turns
 * NextMonsterState from Wait to Answer. The tests alter the wait or the find directly, then run
 * ticks or restart.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

struct SearchClock : PlanetTest {
  // The wait is written last because SetNextMonsterTime sets its own, 40 ticks on an empty planet.
  void SearchFor(int ticks) {
    player().SetNextMonster(Soak(5, 5, 150).MonsterBorn(false));
    player().SetNextMonsterTime();
    data().NextMonsterTick = ticks;
  }
};

TEST_F(SearchClock, TheWaitGrowsWithThePlanetAndShrinksUnderATimeGlass) {
  for (const auto& [creatures, ticks] : {std::pair(0, 40), {3, 240}, {10, 884}, {20, 2721}, {100, 18'331}}) {
    while (player().CountMonsters() < creatures) Spawn(Small::Statue, Tile(1, 1));
    EXPECT_EQ(player().GetMonsterTickFormula(), ticks);
    if (creatures == 3) {
      // A tick is 1.5 seconds, so 240 ticks are six minutes.
      EXPECT_EQ(player().GetMonsterTime(), "06:00");
    }
  }
  EXPECT_EQ(player().GetMonsterTime(), "07:38:16");
  player().SetCurrentMagnifierType(Small::TimeGlass);
  // Thirty percent of 18331 is 5499.3, and whole ticks are taken off: 12832 remain.
  EXPECT_EQ(player().GetMonsterTickFormula(), 18'331 - 5499);
}

TEST_F(SearchClock, BoostsArePaidForEveryStartedTenMinutes) {
  SearchFor(400);
  EXPECT_EQ(player().GetBoostMonsterCost(), 1);
  // 400 ticks fill ten minutes exactly; one more starts the next ten and doubles the price.
  SearchFor(401);
  data().GameCoin = 1;
  data().SetEnergy(24'697);
  EXPECT_FALSE(player().BoostMonsterWithDiamond());
  EXPECT_FALSE(player().BoostMonsterWithEnergy());
  EXPECT_EQ(data().NextMonsterTick, 401);

  data().GameCoin = 5;
  EXPECT_TRUE(player().BoostMonsterWithDiamond());
  EXPECT_EQ(platform.analytics.Count(AnalyticsEvent::SpendDiamonds("BoostMonster", "2", 3)), 1);
  EXPECT_EQ(data().NextMonsterState, SearchMonsterState::Wait);
  RunTicks(1);
  EXPECT_EQ(data().NextMonsterState, SearchMonsterState::Answer);
}

TEST_F(SearchClock, AnAutomaticSearchUsesUpOverrunTicksButWaitsToBeCollected) {
  Soak(18, 5, 150);  // locked
  data().AutoSearch = true;
  player().AutoSearchUpdate(300);
  EXPECT_EQ(data().NextMonsterState, SearchMonsterState::None);

  Soak(5, 5, 150);
  player().AutoSearchUpdate(10'000);
  // Of the 10000 ticks, 300 pass before the search starts; the other 9700 come off its 40-tick
  // wait.
  EXPECT_EQ(data().NextMonsterTick, 40 - 9700);
  EXPECT_EQ(player().GetBoostMonsterCost(), 0);
  const MonsterRef found = data().NextMonsterData;
  player().AutoSearchUpdate(1);
  // An uncollected find must not be replaced by a further search.
  player().AutoSearchUpdate(10'000);
  EXPECT_EQ(data().NextMonsterState, SearchMonsterState::Answer);
  EXPECT_EQ(data().NextMonsterData, found);
}

TEST_F(SearchClock, ATileTakesOneCreatureOfEachLookEvenAfterARestart) {
  for (const auto& [look, creatures] : {std::pair(0, 1), {0, 1}, {1, 2}}) {
    SearchFor(1);
    data().NextMonsterData->_ViewIndex = look;
    Restart();
    player().OnAnswerBornAnimal();
    EXPECT_THAT(Tile(5, 5).GetMonsterData(), SizeIs(creatures));
  }
  EXPECT_EQ(Count(AchievementCounter::Stylist), 1);
}

TEST_F(SearchClock, TheCreatureFoundIsAlwaysAmongTheEightCandidates) {
  for (int id = 10; id < 20; ++id) content.Add("monster", SpeciesLine{.id = id}.Text());
  StartAfresh();
  // Species 19 is the last one added, so a list cut off after the first eight would lack it.
  const CountMap candidates = player().GetNextMonsterCandidateList(19, Soak(5, 5, 150));
  EXPECT_THAT(candidates, SizeIs(8));
  EXPECT_EQ(candidates.front(), std::pair(19, 300));
}

}  // namespace

}  // namespace pallidora
