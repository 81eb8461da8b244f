#include "core/player/player.h"
#include "support/game_test.h"

namespace pallidora {
namespace {

struct FramePacingTest : GameTest {
  // The planet time that passes during `action`: the ticks that run, and what is added to the time that waits.
  static double PlanetSecondsIn(const std::function<void()>& action) {
    PlayerData& data = Player::Data();
    data.SetEnergy(0);
    const float waiting = data.GameUpdateTimer;
    action();
    const double ticks = data.Energy() / Player::Instance()->CurrentWindmill().EnergyPerTick;
    return ticks * GlobalDefine::SecondPerTick + data.GameUpdateTimer - waiting;
  }
};

TEST_F(FramePacingTest, AFrozenGameLosesNoPlanetTimeAndALongFreezeIsCaughtUpOnceAsAStayAway) {
  game.StartPlaying();
  // Two copies side by side, one of them frozen twice for 6 s.
  const double smooth = PlanetSecondsIn([&] { game.RunFor(36); });
  const double frozen = PlanetSecondsIn([&] {
    for (int freeze = 0; freeze < 2; ++freeze) {
      game.RunFor(12);
      game.Freeze(6);
    }
  });
  EXPECT_NEAR(smooth, 36, 0.01);
  EXPECT_NEAR(frozen, smooth, 0.01);

  // Longer than that, the freeze counts as a time in the background.
  const int opened = game.platform.analytics.Count(AnalyticsEvent::AppOpen());
  EXPECT_NEAR(PlanetSecondsIn([&] {
                game.Freeze(40);
                game.Frame();
              }),
              40, 0.05);
  EXPECT_EQ(game.platform.analytics.Count(AnalyticsEvent::AppOpen()), opened + 1);
}

}  // namespace
}  // namespace pallidora
