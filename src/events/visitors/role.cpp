/*
 * Moves a character by alternating walks and rests on one timer. Update spends the timer and, once
 * it runs out, draws the next action, which sets it anew. A walk is stored as a velocity and a
 * duration that together end at its goal, so no arrival test is needed.
 */
#include "events/visitors/role.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "engine/templates/template_binder.h"

namespace pallidora {
namespace {

constexpr float kStrollChance = 0.6f;
constexpr float kShortestRest = 1;
constexpr float kLongestRest = 10;
constexpr float kNoDistance = 1e-5f;

}  // namespace

PALLIDORA_COMPONENT(Role);

void Role::Bind(TemplateBinder& bind) {
  bind("figure", _RoleAnimator);
  bind.Value("speed", _Speed);
}

void Role::Update() {
  if (_MoveType == RoleActionType::Move) Walk();
  // Walk comes first because it needs the time left before this frame: with 0.1 s left and a 0.3 s
  // frame it walks for 0.1 s.
  _ActionTimer -= FrameTime();
  if (_ActionTimer <= 0) ChooseNextAction();
}

void Role::Walk() {
  // A long frame must not carry it past its goal.
  const Vec2 place = Vec2{Object().Position()} + _MoveDistancePerSecond * std::min(FrameTime(), _ActionTimer);
  Object().SetPosition(Vec3{place, place.y});
  const Vec2 scale = Object().Scale();
  // Unlike signs mean that it faces away from its course. A purely vertical walk gives 0 and keeps
  // the facing.
  if (_MoveDistancePerSecond.x * scale.x < 0) Object().SetScale({-scale.x, scale.y});
}

void Role::ChooseNextAction() {
  const bool strolls = glm::length(_CenterPosition) > kNoDistance && Random::Chance(kStrollChance);
  _MoveType = strolls ? RoleActionType::Move : RoleActionType::Idle;
  _RoleAnimator->SetInteger("State", static_cast<int>(_MoveType));
  if (!strolls) {
    _ActionTimer = Random::Range(kShortestRest, kLongestRest);
    return;
  }
  const Vec2 goal = _CenterPosition + Vec2{Random::Range(-kReach.x, kReach.x), Random::Range(-kReach.y, kReach.y)};
  const Vec2 way = goal - Vec2{Object().Position()};
  const float distance = glm::length(way);
  // A goal at its very feet would divide by zero.
  _MoveDistancePerSecond = distance > kNoDistance ? way / distance * _Speed : Vec2{0, 0};
  _ActionTimer = distance / _Speed;
}

}  // namespace pallidora
