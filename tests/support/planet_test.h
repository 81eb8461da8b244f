#pragma once

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "support/headless_planet.h"

namespace pallidora {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A new player's first tick on the small world, under a sun that never changes.
class PlanetTest : public testing::Test, public HeadlessPlanet {
 protected:
  PlanetTest() { StartAfresh(); }

  // Begins again as a new player, with the content as it is now.
  void StartAfresh() {
    ForgetEverything();
    Start();
    FixWeather(WeatherType::SUNNY);
    RunTicks(1);
  }
  void ForgetEverything() {
    platform.preferences.stored.clear();
    platform.preferences.LoseUnflushedChanges();
  }

  static int Count(AchievementCounter counter) { return data().AchievementCounter(counter); }
  static int WaterOf(const TileGround& tile) { return tile._TileGroundData._Water; }
};

}  // namespace pallidora
