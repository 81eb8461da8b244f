/*
 * Rolls the weather, stores it in the player's data and reports it. A check that is due goes
 * through WeatherChangeByItem, which sets the time of the next change, and then SetCurrentWeather,
 * which announces, shows and saves. The other methods read the stored value back, so it must be
 * set before anything is emitted.
 */
#include "core/weather/weather_manager.h"

#include <array>
#include <numeric>

#include "core/player/player.h"
#include "engine/base/log.h"
#include "foundation/saturate.h"
#include "foundation/text/text_ids.h"

namespace pallidora {
namespace {

// In the order of WeatherType, from SCORCHING.
constexpr std::array kWeights{GlobalDefine::WeightOfScorching, GlobalDefine::WeightOfSun, GlobalDefine::WeightOfCloudy,
                              GlobalDefine::WeightOfRain, GlobalDefine::WeightOfHeavyRain};
constexpr int kTotalWeight = std::accumulate(kWeights.begin(), kWeights.end(), 0);

constexpr int kDawnHour = 6;
constexpr int kDuskHour = 18;
constexpr double kExtremeWeatherFactor = 1.5;

int PositionOf(WeatherType weather) { return static_cast<int>(weather) - static_cast<int>(WeatherType::SCORCHING); }

}  // namespace

WeatherType WeatherManager::CurrentWeather() { return Player::Data().CurrentWeather; }

void WeatherManager::SetCurrentWeather(WeatherType weather) {
  Player& player = *Player::Instance();
  player._playerData.CurrentWeather = weather;
  player.WeatherReported.Emit();
  ChangeWeatherEffect();
  player.SaveRecord();
}

DayAndNightType WeatherManager::DayAndNight() {
  const int hour = Calendar(Now()).hour;
  // Hour 6 is already day, and hour 18 is already night.
  return hour >= kDawnHour && hour < kDuskHour ? DayAndNightType::DAY : DayAndNightType::NIGHT;
}

bool WeatherManager::IsRaining() {
  return CurrentWeather() == WeatherType::RAINY || CurrentWeather() == WeatherType::THUNDERSTORM;
}

void WeatherManager::CheckIfChangeWeather() {
  if (Now() <= Player::Data().NextWeatherUpdateTime) {
    Player::Instance()->WeatherReported.Emit();
    return;
  }
  // The top roll is one below the total, because a roll equal to the total would carry
  // WeatherOfRoll past the last weight.
  const WeatherType weather = WeatherOfRoll(Random::Between(0, kTotalWeight - 1));
  LogInfo("Weather : {}", PositionOf(weather));
  WeatherChangeByItem(weather, GlobalDefine::WeatherUpdateInterval);
}

void WeatherManager::WeatherChangeByItem(WeatherType targetWeather, Duration lastingTime) {
  // Set before SetCurrentWeather, so that its SaveRecord comes after both the new time and the new
  // weather.
  Player::Data().NextWeatherUpdateTime = Now() + lastingTime;
  SetCurrentWeather(targetWeather);
}

void WeatherManager::ChangeWeatherEffect() {
  const bool showsRain = Player::Data().isWeatherOn && IsRaining();
  Player::Instance()->WeatherEffectChanged.Emit(showsRain ? CurrentWeather() : WeatherType::NONE);
}

// A consumption of 10 becomes 15 when scorching, 10 in sun, -10 in rain and -15 in a thunderstorm;
// rain flips the sign, and other weather gives 0.
int WeatherManager::WaterEffectByWeather(int waterConsumption) {
  switch (CurrentWeather()) {
    case WeatherType::SCORCHING:
      return SaturateToInt(waterConsumption * kExtremeWeatherFactor);
    case WeatherType::SUNNY:
      return waterConsumption;
    case WeatherType::RAINY:
      // Negating as a double avoids int overflow for the lowest int.
      return SaturateToInt(-static_cast<double>(waterConsumption));
    case WeatherType::THUNDERSTORM:
      return SaturateToInt(waterConsumption * -kExtremeWeatherFactor);
    default:
      return 0;
  }
}

int WeatherManager::TransferWeatherToTextID(WeatherType t) {
  const int position = PositionOf(t);
  return position >= 0 && position < std::ssize(kWeights) ? Text::WeatherScorching + position : Text::None;
}

WeatherType WeatherManager::WeatherOfRoll(int roll) {
  int weather = static_cast<int>(WeatherType::SCORCHING);
  for (const int weight : kWeights) {
    // If the first weights were 10 and 20, a roll of 15 would drop to 5, then to -15, and stop one
    // past SCORCHING.
    roll -= weight;
    if (roll < 0) break;
    ++weather;
  }
  return static_cast<WeatherType>(weather);
}

}  // namespace pallidora
