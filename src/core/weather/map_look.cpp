/*
 * Chooses the map's look from the hour and the rain, night winning over rain, and emits
 * LookChanged only when the choice differs.
 */
#include "core/player/player.h"

namespace pallidora {
namespace {

MapLook LookOfSky() {
  if (WeatherManager::DayAndNight() == DayAndNightType::NIGHT) return MapLook::Night;
  return WeatherManager::IsRaining() ? MapLook::RainAtDay : MapLook::Plain;
}

}  // namespace

void Player::CheckLutsCondition() {
  const MapLook wanted = _playerData.isWeatherOn ? LookOfSky() : MapLook::Plain;
  if (std::exchange(look, wanted) != wanted) LookChanged.Emit(look);
}

}  // namespace pallidora
