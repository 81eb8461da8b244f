#include "map/creatures/monster_view.h"

#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/world/body.h"
#include "engine/world/puppet.h"
#include "foundation/enum_names.h"
#include "map/creatures/animal_reaction.h"

namespace pallidora {
namespace {

constexpr float kJostleSeconds = 3;

}  // namespace

PALLIDORA_COMPONENT(MonsterView);

void MonsterView::Bind(TemplateBinder& bind) {
  std::string name;
  bind.Required("habitat", name);
  const auto habitat = EnumFromName<EMonsterLocationType>(name);
  if (!habitat) bind.Node().Fail("there is no habitat \"{}\"", name);
  _monsterLoactionType = *habitat;

  Handle<Puppet> picture;
  bind("picture", picture);
  bind("touch", reaction);
  bind("touch", _TouchCollider);
  _BodyCollider = Object().TryGet<Body>();
  reaction->FitTo(picture->Whole()->BoundsAboutPivot());
  // Creatures start out of step, and each at a pace of its own so that they never fall into step.
  picture->Get<Animator>().speed = Random::Range(0.85f, 1.15f);
}

AnimalReaction& MonsterView::Reaction() const { return *reaction; }

void MonsterView::OnCreate() { ApplyColliders(); }

void MonsterView::Update() {
  if (_monsterLoactionType == EMonsterLocationType::Ground || _monsterLoactionType == EMonsterLocationType::Lake) {
    const Vec3 place = Object().Position();
    if (place.z != place.y) Object().SetPosition(Vec3{place.x, place.y, place.y});
  }
  if ((_ZorderUpdateDeltatime += FrameTime()) < kJostleSeconds) return;
  if (_BodyCollider) _BodyCollider->SetFixed(true);
  ApplyColliders();
  SetEnabled(false);  // A creature that has found its place needs no more steps.
}

void MonsterView::setBodyColliderEnable(bool enable) {
  _BodyEnable = enable;
  ApplyColliders();
}

void MonsterView::setTouchColliderEnable(bool enable) {
  _TouchEnable = enable;
  ApplyColliders();
}

void MonsterView::ApplyColliders() {
  const bool isJostling = _ZorderUpdateDeltatime < kJostleSeconds;
  _TouchCollider->SetEnabled(_TouchEnable && !isJostling);
  if (_BodyCollider) _BodyCollider->SetEnabled(_BodyEnable || isJostling);
}

void MonsterView::AnimalAnimatorTrigger(std::string_view trigger) {
  if (Animator* animator = Object().TryGet<Animator>()) animator->SetTrigger(trigger);
}

}  // namespace pallidora
