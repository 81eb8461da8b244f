#pragma once

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/templates/template.h"
#include "support/game_test.h"

namespace pallidora {

// A test of a fixed-date campaign, on the shipped planet.
class SeasonTest : public GameTest {
 protected:
  static SeasonEventData& Record() { return Player::Data().seasonEventData; }
  static int InBag(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }
  static void Give(int item, int count) { ItemBagManager::Instance()->UpdateBag(item, count); }

  // The lowland tile in the middle of the island.
  static TileGround& Meadow() { return *Player::Instance()->GetTileByCoordinate(10, 5); }

  // Waters the meadow and its neighbours until the species can live there.
  static void GrowHomeFor(int species) {
    for (TileGround* tile : Player::Instance()->GetTileAreaByCoordinate(Meadow()._CoorX, Meadow()._CoorY, 1)) {
      for (const int water : tile->GetWaterRankArray()) {
        if (tile->Suits(Tables().GetMonsterTableByID(species)) || water == GlobalDefine::MaxWater) break;
        tile->SetWater(water + 10);
        tile->changeGround();
      }
    }
  }

  // Puts a creature on the tile.
  static MonsterRef Settle(TileGround& tile) {
    const MonsterRef creature = MonsterData::CreateWithID(1, &tile);
    tile.AddMonster(creature);
    Player::Instance()->CreaturePlaced.Emit(creature);
    return creature;
  }

  // Takes the item in hand, as its button in the bag does, and taps the map with it.
  void UseAt(int item, Vec2 point) {
    game.LookAt(point);
    ItemBagManager::Instance()->ExecuteItemFunction(item);
    game.Settle();
    game.TapWorld(point);
  }

  static SceneObject& Place(std::string_view prefab, const TileGround& tile) {
    return Template(prefab).Instantiate(Scene::Current().Root(), tile.Object().Position());
  }
};

}  // namespace pallidora
