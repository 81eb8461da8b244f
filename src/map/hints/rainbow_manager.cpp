/*
 * Draws rainbows by chance, at most one to a tile, and keeps the unicorn hints in step with
 * rainbowList. A rainbow ends itself: when its animator enters the end state, the tile is given
 * back through RemoveRainbow and the object is destroyed.
 */
#include "map/hints/rainbow_manager.h"

#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"
#include "foundation/species_ids.h"
#include "map/hints/special_monster_hint_manager.h"

namespace pallidora {
namespace {

// The tile that a rainbow stands on.
struct RainbowObject final : Component {
  int xCoor = 0;
  int yCoor = 0;
};

struct OnEnterEndRainbow final : StateBehaviour {
  void OnStateEnter(Animator& animator) const override {
    const RainbowObject& rainbow = animator.Get<RainbowObject>();
    RainbowManager::Instance()->RemoveRainbow(rainbow.xCoor, rainbow.yCoor);
    animator.Object().Destroy();
  }
};

}  // namespace

PALLIDORA_COMPONENT(RainbowManager);
PALLIDORA_COMPONENT(RainbowObject);
PALLIDORA_STATE_BEHAVIOUR(OnEnterEndRainbow);

void RainbowManager::Bind(TemplateBinder& bind) { bind("rainbow", rainbow); }

void RainbowManager::DrawRainbow(int xCoordinate, int yCoordinate) {
  if (CheckList(xCoordinate, yCoordinate) || !Random::Chance(GlobalDefine::RainbowProbability())) return;
  const TileGround& tile = *Player::Instance()->GetTileByCoordinate(xCoordinate, yCoordinate);
  RainbowObject& made = rainbow.Instantiate(Object(), tile.Object().Position()).Get<RainbowObject>();
  // The end state finds its tile through these two, so they must be set before the animation gets
  // there.
  made.xCoor = xCoordinate;
  made.yCoor = yCoordinate;
  rainbowList.push_back({xCoordinate, yCoordinate});
  SpecialMonsterHintManager::Instance()->AddTile(tile, Species::Unicorn);
  Player::Instance()->AdvanceAchievement(AchievementCounter::Rainbow);
}

void RainbowManager::RemoveRainbow(int xCoordinate, int yCoordinate) {
  // The list is shortened before RemoveTile, which drops the unicorn only when the list is empty:
  // of two rainbows, the first to end leaves it hinted and the second clears it. Without a rainbow
  // on the tile nothing happens.
  if (std::erase(rainbowList, Coordinate{xCoordinate, yCoordinate}) == 0) return;
  const TileGround& tile = *Player::Instance()->GetTileByCoordinate(xCoordinate, yCoordinate);
  SpecialMonsterHintManager::Instance()->RemoveTile(tile, Species::Unicorn);
}

bool RainbowManager::CheckList(int xCoordinate, int yCoordinate) const {
  return std::ranges::count(rainbowList, Coordinate{xCoordinate, yCoordinate}) > 0;
}

}  // namespace pallidora
