/*
 * Lets the rules ask about rainbows, hints and creatures without knowing the map's views.
 * MapScenery keeps nothing itself and passes each question to the manager concerned, so an answer
 * reflects that manager's state at the moment of the call.
 */
#include "core/player/scenery.h"

#include "app/wiring.h"
#include "core/player/player.h"
#include "map/creatures/monster_view.h"
#include "map/creatures/monster_view_manager.h"
#include "map/hints/rainbow_manager.h"
#include "map/hints/special_monster_hint_manager.h"

namespace pallidora {
namespace {

// Answers the rules from what is drawn on the map.
class MapScenery final : public Scenery {
 public:
  bool HasRainbow(const TileGround& tile) const override {
    // Rainbows are looked up by the tile's coordinates, not by the tile object.
    return RainbowManager::Instance()->CheckList(tile._CoorX, tile._CoorY);
  }
  void DrawRainbow(TileGround& tile) override { RainbowManager::Instance()->DrawRainbow(tile._CoorX, tile._CoorY); }

  bool IsHinted(const TileGround& tile, int species) const override {
    return Hints().IsSpecialMonsterViewExist(tile, species);
  }
  void RenewHints() override { Hints().SetDirty(); }
  // Compares addresses, so a copy of the tile would not match, and with no shadow tile set the
  // answer is false.
  bool HasNianShadow(const TileGround& tile) const override { return Hints().nianShadowTile.Get() == &tile; }

  std::vector<MonsterRef> CreaturesNear(Vec2 point, float distance) const override {
    std::vector<MonsterRef> creatures;
    for (const MonsterView* view : MonsterViewManager::Instance()->MonsterOnArea(point, distance)) {
      // The creature's own data is handed out in place of its view, which keeps views out of the
      // rules.
      creatures.push_back(view->_monsterData);
    }
    return creatures;
  }

 private:
  static SpecialMonsterHintManager& Hints() { return *SpecialMonsterHintManager::Instance(); }
};

}  // namespace

void WireScenery() { Player::Instance()->scenery = std::make_unique<MapScenery>(); }

}  // namespace pallidora
