/*
 * Runs the rules in a bare scene, with a manual clock and a fake platform that are kept from one
 * run to the next. Launch replaces the scene, and PlayThroughStartUp then steps it into gameplay.
 * Frame moves clock, platform and scene by the same time, in that order. The tile and creature
 * helpers change the current planet directly.
 */
#include "support/headless_planet.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/planet.h"

namespace pallidora {

void HeadlessPlanet::Launch() {
  scene.reset();
  platform.EndProcess();
  messages.clear();
  // The seed grows with each launch, so a restart draws other random numbers than the run before
  // it: 1, then 2.
  scene.emplace(clock, seed++);
  AssemblePlanet([this](std::string_view table) { return content.tables.at(std::string(table)); }, content.tiles);
  player().MessagePosted.Connect(this, [this](std::string message) { messages.push_back(std::move(message)); });
}

void HeadlessPlanet::PlayThroughStartUp() {
  constexpr int kMostFrames = 50;
  constexpr float kLoadingFrameSeconds = 1.5f;
  for (int frame = 0; !game().IsInGameplay(); ++frame) {
    if (frame == kMostFrames) throw std::runtime_error("Start-up does not reach gameplay");
    // Loading frames last 1.5 s and the others no time, so start-up moves the clock by its loading
    // frames alone.
    Frame(game().CurrentGameState() == GameState::EGS_Load ? kLoadingFrameSeconds : 0);
  }
  Frame();
}

void HeadlessPlanet::Start() {
  Launch();
  PlayThroughStartUp();
}

void HeadlessPlanet::Restart(Duration away) {
  player().SaveRecord();
  clock.Advance(away);
  Start();
}

void HeadlessPlanet::Frame(float seconds) {
  clock.Advance(FromSeconds(seconds));
  platform.Pump(seconds);
  scene->Step(seconds);
}

void HeadlessPlanet::SpendInBackground(Duration away) {
  scene->NotifyPause(true);
  clock.Advance(away);
  scene->NotifyPause(false);
  Frame();
}

void HeadlessPlanet::FixWeather(WeatherType weather) {
  data().CurrentWeather = weather;
  data().NextWeatherUpdateTime = kMaxDateTime;
}

TileGround& HeadlessPlanet::Tile(int column, int row) {
  TileGround* tile = player().GetTileByCoordinate(column, row);
  if (!tile) throw std::out_of_range(fmt::format("No tile at {}, {}", column, row));
  return *tile;
}

TileGround& HeadlessPlanet::Soak(int column, int row, int water) {
  TileGround& tile = Tile(column, row);
  tile.SetWater(water);
  tile.changeGround();
  for (TileGround* other : player().GetAllTileGround()) other->FoodUpdate();
  return tile;
}

MonsterRef HeadlessPlanet::Spawn(int species, TileGround& tile, int look) {
  const MonsterRef creature = MonsterData::CreateWithID(species, &tile);
  creature->_ViewIndex = look;
  tile.AddMonster(creature);
  return creature;
}

}  // namespace pallidora
