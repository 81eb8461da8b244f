#pragma once

#include <string_view>

#include "core/creatures/monster_data.h"
#include "engine/scene/component.h"
#include "map/creatures/creature_catalogue.h"

namespace pallidora {

class AnimalReaction;
class Animator;
class Body;
class Collider;

// One creature on the map. For its first seconds it jostles its neighbours for room and takes no taps.
class MonsterView final : public Component {
 public:
  // Each takes effect once the creature has found its place.
  void setBodyColliderEnable(bool enable);
  void setTouchColliderEnable(bool enable);
  void AnimalAnimatorTrigger(std::string_view trigger);
  AnimalReaction& Reaction() const;

  void Bind(TemplateBinder& bind) override;

  EMonsterLocationType _monsterLoactionType = EMonsterLocationType::Ground;
  MonsterRef _monsterData;

 private:
  void OnCreate() override;
  void Update() override;
  void ApplyColliders();
  void FitCullRadii(Animator& gait);

  Handle<AnimalReaction> reaction;
  Handle<Collider> _TouchCollider;
  // Creatures that stand on anchors have none.
  Handle<Body> _BodyCollider;
  bool _BodyEnable = true;
  bool _TouchEnable = false;
  float _ZorderUpdateDeltatime = 0;
};

}  // namespace pallidora
