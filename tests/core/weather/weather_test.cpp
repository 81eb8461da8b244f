/*
 * Checks how weather is rolled, how long it lasts and how it shows on the map. The cases fix the
 * clock and the weather, let time or a frame pass, and read the manager, the stored update time or
 * the look that the player signals.
 */
#include "support/planet_test.h"

namespace pallidora {
namespace {

using enum WeatherType;
using Weather = PlanetTest;

TEST_F(Weather, RollsMapToWeathersByWeight) {
  // Rolls up to 4 are scorching, and the 60 values from 5 to 64 are sunny.
  for (const auto& [roll, weather] :
       {std::pair(4, SCORCHING), {5, SUNNY}, {64, SUNNY}, {65, OVERCAST}, {94, RAINY}, {99, THUNDERSTORM}}) {
    EXPECT_EQ(WeatherManager::WeatherOfRoll(roll), weather) << roll;
  }
}

TEST_F(Weather, AnItemsWeatherOutlastsTheUsualEightHours) {
  bag().UpdateBag(Small::RainSpell, 1);
  bag().ExecuteItemFunction(Small::RainSpell);
  EXPECT_EQ(bag().CheckItemQuantity(Small::RainSpell), 0);
  // Well past eight hours the rain still holds. It ends with the 24th hour, and the usual interval
  // starts from there.
  Restart(23h);
  EXPECT_EQ(WeatherManager::CurrentWeather(), RAINY);
  Wait(1h);
  EXPECT_EQ(data().NextWeatherUpdateTime, Now() + 8h);
}

TEST_F(Weather, TheMapsLookFollowsDaylightRainAndTheSetting) {
  using enum MapLook;
  // Day runs from hour 6 to 17. Night hides the rain, and switching the setting off gives the
  // plain look even at hour 18.
  const struct {
    int hour;
    WeatherType weather;
    bool isOn;
    MapLook look;
  } cases[] = {{5, RAINY, true, Night},
               {6, RAINY, true, RainAtDay},
               {17, OVERCAST, true, Plain},
               {18, SUNNY, true, Night},
               {18, RAINY, false, Plain}};
  MapLook shown = Plain;
  player().LookChanged.Connect(this, [&](MapLook look) { shown = look; });
  for (const auto& [hour, weather, isOn, look] : cases) {
    clock.Set(MakeDateTime(2024, 5, 15, hour));
    FixWeather(weather);
    data().isWeatherOn = isOn;
    Frame();
    EXPECT_EQ(shown, look) << hour;
  }
}

}  // namespace

}  // namespace pallidora
