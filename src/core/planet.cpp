/*
 * Builds the scene objects that hold the rules of a run, then loads the map into them.
 */
#include "core/planet.h"

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "core/startup/game_controller.h"
#include "core/tiles/world_map.h"
#include "engine/base/files.h"

namespace pallidora {

std::string ShippedTiles() { return ReadAsset(AssetFolder() / "scene" / "tiles.csv"); }

void AssemblePlanet(TableSource tables, std::string_view tilesCsv) {
  SceneObject& root = Scene::Current().Root();
  // The order matters: Player::OnCreate reads the tables and GlobalDefine, so both are added
  // before the player.
  root.CreateChild("TableManager").Add<TableManager>(std::move(tables));
  root.CreateChild("GlobalDefine").Add<GlobalDefine>();
  root.CreateChild("Player").Add<Player>();
  root.CreateChild("ItemBagManager").Add<ItemBagManager>();
  root.CreateChild("GameController").Add<GameController>();
  LoadWorldMap(tilesCsv);
}

}  // namespace pallidora
