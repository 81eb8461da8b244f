/*
 * Stages wide views of the whole map, each made from a camera position, a function that shapes the
 * planet and an hour of the day.
 */
#include "core/player/player.h"
#include "support/planets.h"
#include "support/staging.h"

namespace pallidora {
namespace {

Staging Map(std::string name, Vec2 center, float size, std::function<void()> shape, int hour = 12) {
  const auto stage = [=](GameHarness& game) {
    // The clock is set before play starts, so the game begins at that hour: noon by default, 22
    // for map-night. Only the hour changes; the day stays the harness's own.
    game.clock.Set(StartOfDay(game.clock.Now()) + std::chrono::hours{hour});
    game.StartPlaying(shape);
    game.LookAt(center, size);
    game.RunFor(4, 1.f / 30);
  };
  return {std::move(name), stage, true};
}

void LushAndAlive() {
  LushPlanet();
  Populate(110);
}

void InTheRain() {
  GrowingPlanet();
  WeatherManager::SetCurrentWeather(WeatherType::RAINY);
}

const Stagings kStagings{
    Map("map-barren", {15, 9}, 8, {}),
    Map("map-growing", {14, 7.5f}, 5.5f, GrowingPlanet),
    Map("map-lush", {19, 13}, 8, LushAndAlive),
    Map("map-close", {19, 10.5f}, 3, LushAndAlive),
    Map("map-night", {14, 7.5f}, 5.5f, LushAndAlive, 22),
    Map("map-rain", {14, 7.5f}, 5.5f, InTheRain),
    Map("map-reef", {38.5f, 7}, 5, LushAndAlive),
    Map("map-iceberg", {36, 22.5f}, 4, LushAndAlive),
    Map("map-prehistory", {52.5f, 20}, 6.5f, LushAndAlive),
};

}  // namespace
}  // namespace pallidora
