/*
 * Plays the shipped game with the bot, three visits a day from a fixed date and seed, and checks
 * when the planet's stages open. Each visit is preceded by background time up to its hour; after
 * the day's last visit the progress is printed and the milestones are noted. The loop stops early
 * once prehistory is open and inhabited, and the bounds are checked after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "content/bot.h"

namespace pallidora {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr DateTime kFirstDay = MakeDateTime(2027, 1, 4);
constexpr std::chrono::hours kVisitTimes[] = {8h, 13h, 20h};
constexpr std::uint32_t kSeed = 2;
constexpr int kMostDays = 100;
constexpr int kMostDaysWithoutNews = 10;

// The days, counted from 1, on which the bot first reached something; 0 until it does.
struct Milestones {
  int sun = 0;
  int reef = 0;
  int prehistory = 0;
  int firstPrehistoricCreature = 0;
};

// Keeps the first day only, though it is called each day: once the milestone is no longer 0, later
// calls change nothing.
void Note(int& milestone, bool isReached, int day) {
  if (isReached && milestone == 0) milestone = day;
}

bool HasPrehistoricCreature(const Player& player) {
  return !player
              .TilesWhere([](const TileGround& tile) {
                return tile.series == TileSeries::Prehistory && !tile.GetMonsterData().empty() &&
                       tile._CurrentWaterRank > 0;
              })
              .empty();
}

// Prints the whole curve, for whoever tunes the tables.
TEST(PacingTest, ThreeShortVisitsADayOpenThePlanetOnSchedule) {
  HeadlessPlanet planet(ShippedWorld(), kSeed);
  const DateTime start = kFirstDay + kVisitTimes[0];
  planet.clock.Set(start);
  planet.Start();
  const Player& player = planet.player();
  const PlayerData& data = planet.data();
  Bot bot(planet);

  Milestones reached;
  int species = 0;
  int lastDayWithNews = 0;
  fmt::print("day species creatures windmill diamonds   energy\n");
  for (int day = 1; day <= kMostDays && !(reached.prehistory && reached.firstPrehistoricCreature); ++day) {
    for (const std::chrono::hours time : kVisitTimes) {
      // A visit itself moves the clock, so the gap is measured from now: after a visit from 8:00
      // to 8:05, 4 hours and 55 minutes remain until 13:00.
      planet.SpendInBackground(kFirstDay + std::chrono::days(day - 1) + time - planet.clock.Now());
      bot.Visit();
      ASSERT_EQ(data.NextMonsterState, SearchMonsterState::Wait) << "nothing to search for on day " << day;
      ASSERT_GE(data.Energy(), 0);
      ASSERT_GE(data.GameCoin, 0);
    }
    // Compares the old count with the current one while storing the latter, which the lines below
    // print.
    if (std::exchange(species, player.GetCollectMonsterCount()) < player.GetCollectMonsterCount())
      lastDayWithNews = day;
    fmt::print("{:3} {:7} {:9} {:8} {:8} {:8.0f}\n", day, species, player.CountMonsters(), data.WindmillLevel,
               data.GameCoin, data.Energy());
    // Ten days without a new species pass and the eleventh fails. With no species at all, that is
    // day 11.
    ASSERT_LE(day - lastDayWithNews, kMostDaysWithoutNews) << "stuck at " << species << " species";
    Note(reached.sun, data.SunAvailable, day);
    Note(reached.reef, data.CoralPurchased, day);
    Note(reached.prehistory, data.PrehistoryPurcahsed, day);
    // Comes after the prehistory note, so a purchase and a creature on the same day both count for
    // that day.
    Note(reached.firstPrehistoricCreature, reached.prehistory && HasPrehistoricCreature(player), day);
  }

  const double firstCreatureSeconds = ToSeconds(bot.firstCreatureTime.value() - start);
  fmt::print("first creature after {:.0f} s; sun on day {}, reef on day {}, prehistory on day {}\n",
             firstCreatureSeconds, reached.sun, reached.reef, reached.prehistory);
  EXPECT_LE(firstCreatureSeconds, ToSeconds(5min));
  // A stage that was never reached is still 0, so the lower bounds catch that as well as one that
  // opens too early.
  EXPECT_THAT(reached.sun, AllOf(Ge(1), Le(3)));
  EXPECT_THAT(reached.reef, AllOf(Ge(14), Le(35)));
  EXPECT_THAT(reached.prehistory, AllOf(Ge(35), Le(90)));
  EXPECT_GT(reached.firstPrehistoricCreature, 0);
}

}  // namespace
}  // namespace pallidora
