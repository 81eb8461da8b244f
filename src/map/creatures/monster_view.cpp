#include "map/creatures/monster_view.h"

#include "engine/animation/animator.h"
#include "engine/input/collider.h"
#include "engine/templates/template_binder.h"
#include "engine/world/body.h"
#include "engine/world/graphic.h"
#include "engine/world/puppet.h"
#include "foundation/enum_names.h"
#include "map/creatures/animal_reaction.h"

namespace pallidora {
namespace {

constexpr float kJostleSeconds = 3;
// A gait moves, turns and stretches the parts a little: none of them, by this share of how far the picture reaches.
constexpr float kGaitRoom = 1.1f;
// How far a bubble reaches from its point, across or up, as it swells and rises.
constexpr float kBubbleReach = 0.9f;

// How far what is drawn at and below `top`, active or not and each part where it rests, reaches from the point of
// `top`: across or up, whichever is the larger, in its own units.
float ReachAtRest(const SceneObject& top) {
  const Affine toTop = top.WorldTransform().Inverse();
  float reach = 0;
  for (const SceneObject* part : top.Descendants()) {
    const Graphic* graphic = part->OwnGraphic();
    if (!graphic) continue;
    const Rect bounds = (toTop * part->WorldTransform()).Apply(graphic->LocalBounds());
    reach = std::max({reach, -bounds.x, -bounds.y, bounds.x + bounds.width, bounds.y + bounds.height});
  }
  return reach;
}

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
  FitCullRadii(picture->Get<Animator>());
  // Creatures start out of step, and each at a pace of its own so that they never fall into step.
  picture->Get<Animator>().speed = Random::Range(0.85f, 1.15f);
}

AnimalReaction& MonsterView::Reaction() const { return *reaction; }

// Each creature is culled by how far it reaches itself, rather than all by the largest, which reaches more than twice
// as far as most: the map and the animators then pass over those just out of view. Creatures are drawn at most at their
// own size, so what holds in their units holds in the world's.
void MonsterView::FitCullRadii(Animator& gait) {
  gait.SetCullRadius(ReachAtRest(gait.Object()) * kGaitRoom);
  const Vec2 bubble = (Object().WorldTransform().Inverse() * reaction->EmotionRoot->WorldTransform()).origin;
  const float bubbleReach = std::max(std::abs(bubble.x), std::abs(bubble.y)) + kBubbleReach;
  Object().SetCullRadius(std::max(ReachAtRest(Object()) * kGaitRoom, bubbleReach));
}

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
