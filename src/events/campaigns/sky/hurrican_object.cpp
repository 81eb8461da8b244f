/*
 * Drifts in a straight line to a target tile, saddening creatures near each mapped tile it enters,
 * and asks its owner for a new target on arrival. A press starts the end animation, whose finish
 * reports the catch.
 */
#include "events/campaigns/sky/hurrican_object.h"

#include "core/player/player.h"
#include "engine/animation/animator.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

// Two columns in eight seconds.
constexpr float kSpeed = 2 * kColumnSpacing / 8;
constexpr float kFrightRadius = 1;

}  // namespace

PALLIDORA_COMPONENT(HurricanObject);

void HurricanObject::Bind(TemplateBinder& bind) {
  bind.Action("OnPress", &HurricanObject::OnPress);
  bind.Action("OnFinishPlayEndAnimation", &HurricanObject::OnFinishPlayEndAnimation);
}

void HurricanObject::MoveToTile(TileGround& target) {
  targetTile = target;
  const Vec2 way = target.Object().Position() - Object().Position();
  // A target at the present position gives no direction to normalise, so the speed stays zero and
  // Update reports arrival.
  movingDistance = way == Vec2{0, 0} ? way : glm::normalize(way) * kSpeed;
}

void HurricanObject::Update() {
  if (!targetTile) return;
  const Vec2 place = Vec2{Object().Position()} + movingDistance * FrameTime();
  Object().SetPosition(Vec3{place, place.y});

  const TileCell cell = GlobalDefine::PointToCoordinate(place.x, place.y);
  const Player& player = *Player::Instance();
  const TileGround* tile = player.GetTileByCoordinate(cell.column, cell.row);
  // Creatures are frightened once on entering a cell, not on every frame spent in it.
  if (std::exchange(lastGrid, cell) != cell && tile) {
    for (const MonsterRef& creature : player.scenery->CreaturesNear(tile->Object().Position(), kFrightRadius)) {
      player.CreatureSaddened.Emit(creature);
    }
  }
  if (tile == targetTile.Get()) {
    // Cleared before the callback, which may set a new target that would otherwise be wiped.
    targetTile = nullptr;
    moveCallback();
  }
}

void HurricanObject::OnPress() { Get<Animator>().SetTrigger("End"); }

}  // namespace pallidora
