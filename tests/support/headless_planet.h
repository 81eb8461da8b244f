#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "support/fake_platform.h"
#include "support/small_world.h"

namespace pallidora {

// The game's rules with no window, on a fake device that outlives each run.
//   HeadlessPlanet planet(ShippedWorld());
//   planet.Start();
//   planet.Tile(9, 5).Rain();
//   planet.Wait(std::chrono::minutes(5));
class HeadlessPlanet : public Tracked {
 public:
  // A Wednesday morning outside every fixed-date campaign.
  static constexpr DateTime kFirstDay = MakeDateTime(2024, 5, 15, 10);

  explicit HeadlessPlanet(WorldContent content = SmallWorld(), std::uint32_t seed = 1)
      : content(std::move(content)), seed(seed) {}

  // Begins a new run, as after a kill, and stops before its first frame.
  void Launch();
  // Runs frames until the game is in play.
  void PlayThroughStartUp();
  void Start();
  // Saves, and starts again after a time away.
  void Restart(Duration away = {});

  // One frame of that length, on the wall clock too.
  void Frame(float seconds = 0);
  // Lets time pass in a single frame.
  void Wait(Duration time) { Frame(ToSeconds(time)); }
  void RunTicks(int ticks) { Frame(ticks * GlobalDefine::SecondPerTick); }
  void SpendInBackground(Duration away);

  // Sets the weather for good.
  static void FixWeather(WeatherType weather);
  static TileGround& Tile(int column, int row);
  // Sets a tile's water, and lets its ground and the food around it follow, while no time passes.
  static TileGround& Soak(int column, int row, int water);
  static MonsterRef Spawn(int species, TileGround& tile, int look = 0);

  static Player& player() { return *Player::Instance(); }
  static PlayerData& data() { return Player::Data(); }
  static ItemBagManager& bag() { return *ItemBagManager::Instance(); }
  static GameController& game() { return *GameController::Instance(); }
  static EventManager& visitors() { return player()._EventManager; }

  WorldContent content;
  std::uint32_t seed;
  FakePlatform platform;
  ManualClock clock{kFirstDay};
  // What the player has been told in this run.
  std::vector<std::string> messages;
  std::optional<Scene> scene;
};

}  // namespace pallidora
