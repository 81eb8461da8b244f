#pragma once

#include "core/items/item_bag_manager.h"
#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "map/cloud/cloud_manager.h"
#include "map/creatures/animal_reaction.h"
#include "map/creatures/monster_view.h"
#include "map/creatures/monster_view_manager.h"
#include "map/map_tools.h"
#include "support/game_test.h"

namespace pallidora {

// A test on the barren shipped planet, looking at the middle of the island, with the cloud parked out of the way.
class MapTest : public GameTest {
 protected:
  static constexpr int kHedgehog = 1;
  static constexpr Vec2 kScreenCentre{667, 375};

  void SetUp() override {
    game.StartPlaying();
    Cloud().AutoMove = false;
    Cloud().MoveTo({-100, -100, CloudManager::kDepth}, 0, false);
    game.LookAt(PlaceOf(Meadow()), 4);
  }

  static TileGround& Tile(int column, int row) { return *Player::Instance()->GetTileByCoordinate(column, row); }
  static TileGround& Meadow() { return Tile(10, 5); }
  static Vec2 PlaceOf(const Component& thing) { return thing.Object().Position(); }
  static CloudManager& Cloud() { return *CloudManager::Instance(); }
  static MonsterViewManager& Views() { return *MonsterViewManager::Instance(); }
  static ControlState Mode() { return GameController::Instance()->CurrentControlState(); }
  static int Count(AchievementCounter counter) { return Player::Data().AchievementCounter(counter); }
  static int InBag(int item) { return ItemBagManager::Instance()->CheckItemQuantity(item); }
  static void Give(int item) { ItemBagManager::Instance()->UpdateBag(item, 1); }

  // As a search leaves it: on its tile, and shown.
  static MonsterView& Spawn(int species, TileGround& tile, int look = 0) {
    const MonsterRef creature = MonsterData::CreateWithID(species, &tile);
    creature->_ViewIndex = look;
    tile.AddMonster(creature);
    Player::Instance()->CreaturePlaced.Emit(creature);
    return *Handle(Views().GetMonsterViewByMonsterData(creature));
  }
  void LetCreaturesSettle() { game.RunFor(3.2f, 0.1f); }
  // Past whatever chance has left lying there, such as a mission's litter.
  void TapTile(const TileGround& tile) {
    game.LookAt(PlaceOf(tile));
    for (Collider* front; (front = Collider::FrontmostAt(PlaceOf(tile)))->Object().Name() != "Taps";) {
      front->SetEnabled(false);
    }
    game.TapWorld(PlaceOf(tile));
  }
  void TapCreature(const MonsterView& view) { game.TapWorld(PlaceOf(view.Reaction())); }
};

}  // namespace pallidora
