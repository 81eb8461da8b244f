/*
 * Finds creatures near a map point by taking the player's whole list and dropping those at
 * `distance` or beyond, measured without height.
 */
#include "core/player/scenery.h"

#include "core/player/player.h"

namespace pallidora {

std::vector<MonsterRef> Scenery::CreaturesNear(Vec2 point, float distance) const {
  std::vector<MonsterRef> creatures = Player::Instance()->GetAllMonsterData();
  std::erase_if(creatures, [&](const MonsterRef& creature) {
    return glm::distance(Vec2(creature->_Parent->Object().Position()), point) >= distance;
  });
  return creatures;
}

}  // namespace pallidora
