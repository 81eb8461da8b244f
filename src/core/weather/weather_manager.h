#pragma once

#include "engine/base/clock.h"
#include "foundation/game_enums.h"

namespace pallidora {

// The colours in which the map is drawn.
enum class MapLook { Plain, Night, RainAtDay };

// The rules of the weather. The weather itself is kept in the player's record.
class WeatherManager {
 public:
  static WeatherType CurrentWeather();
  static void SetCurrentWeather(WeatherType weather);
  static DayAndNightType DayAndNight();
  static bool IsRaining();

  static void CheckIfChangeWeather();
  static void WeatherChangeByItem(WeatherType targetWeather, Duration lastingTime);
  // Tells the map which rain to show under the current weather and setting.
  static void ChangeWeatherEffect();

  // A tile's water use under the current weather; below zero when the rain waters it.
  static int WaterEffectByWeather(int waterConsumption);
  static int TransferWeatherToTextID(WeatherType t);
  // The weather of a roll from 0 to 99.
  static WeatherType WeatherOfRoll(int roll);
};

}  // namespace pallidora
